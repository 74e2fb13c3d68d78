#pragma once

#include "model/en135082investigation.h"
#include "model/keptwriting.h"
#include "model/observationfields.h"

class ExchangeValueReader;

// An inspection under ISYBAU 2006: the German catalogue, the header option lists, and the
// exchange file (XML, root "Identifikation": administrative data, the inspected object with
// its optical inspection and one "RZustand" per observation, and the film record).
class Isybau2006 : public EN135082Investigation
{
    Q_OBJECT

public:
    Isybau2006();

    // The namespace of the ISYBAU exchange format, written on the root element.
    static const char *const NamespaceUri;

    // Reads the inspected pipe section of the file with its own observations. Further
    // inspected objects in the file, values that do not parse and a broken file are reported,
    // and the file is then not saved over. Profiles "0" and "4" get their width from their
    // height.
    bool load(const QString &path) override;
    // Saves as the base class does; a header that the format's schema cannot hold (see
    // schemaProblems) is still written, and the save then notes that other programs may reject
    // the file. The note is not repeated by the next saves while the file, the header and the
    // problems stay the same.
    [[nodiscard]] bool save() override;
    // The ways in which the file written now would fail the format's schema: required header
    // values left empty (a video's storage reference is its file name when the header gives none),
    // an order number that is no whole number of up to six digits, texts longer than the format
    // allows, option codes the format does not know, an inspection without observations, an
    // observation without code, and numbers of the header and the observations beyond the
    // digits the format gives them (quantities below 10000, continuous defects numbered 1 to 99).
    QStringList schemaProblems() const;
    // The user has been told of the problems the file written now would have (and chose to write
    // it so): the next saves do not name them again while the file, the header and the problems
    // stay the same.
    void setSchemaProblemsTold();
    ModelUtils::TextTable mainDataTable() const override;
    // Puts a start node "BCD" "XP" at distance 0 in front of the observations.
    QString addStartNode(const QTime &videoTime) override;
    // From the sewer kind: 1 storm water, 2 foul water, 3 combined, 0 unknown.
    int systemText() const override;
    QString observationDescription(const ObservationRecord &observation) const override;
    // The lengths the schema gives the header texts.
    int headerTextLength(QString InspectionHeader::*field) const override;
    // Those schemaProblems names as missing when they are empty; the video's storage reference
    // is not among them, the video's file name stands in for it.
    QVector<QString InspectionHeader::*> requiredHeaderFields() const override;
    QStringList mainDataList() const override;
    QStringList mainDataListFull() const override;
    QVector<PrintJob> inspectionPrintJob() override;
    QVector<PrintJob> photoPrintJob() override;

protected:
    void completeHeader(InspectionHeader &header) const override;
    void loadCatalog() override;
    void writeDocument(QXmlStreamWriter &writer) override;
    void writeFilms(QXmlStreamWriter &writer) override;
    void writeObservation(QXmlStreamWriter &writer, int index) override;
    bool writeKept(QByteArray &bytes, QStringList &lost) override;
    QVector<HeldValue> heldHeaderValues(const InspectionHeader &header) const override;
    HeldValue heldObservationValues(const InspectionHeader &header, const ObservationRecord &observation, int index) const override;

private:
    // The elements of the inspected object that hold the header.
    static const KeptWriting::HeaderPart &objectPart();
    // How the file numbers continuous defects, and the header the photos' storage medium follows.
    ObservationFields::Context context() const;
    // The running number of the photos while the observations are written.
    int m_photoNumber = 0;
    // What the last notice of a save named.
    struct SchemaNotice
    {
        QString path;
        QString header;
        QStringList problems;
    };
    SchemaNotice m_schemaNotice;

    QString headerAsWritten() const;
    InspectionHeader writtenHeader() const;
    // The header as this program writes it: a video it found is the reference where none is named.
    InspectionHeader writtenHeader(InspectionHeader h) const;
    struct InspectedObject;
    struct Film;
    struct ReadState;
    void readContent(QXmlStreamReader &reader, ExchangeValueReader &values, ReadState &state, int depth);
    void readObject(QXmlStreamReader &reader, ExchangeValueReader &values, InspectedObject &object, int depth);
    void readFilm(QXmlStreamReader &reader, ExchangeValueReader &values, Film &film);
    bool isReverseDirection() const;
    bool isCircularProfile() const;
};
