#pragma once

#include "model/investigation.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// One damage name (with its allowed conditions and positions) or one control code of the
// catalogue shared by ISYBAU 2001 and ATV M-143-2.
struct AtvEntry
{
    QString name;        // two-character damage name ("BA", "Ks") or control code ("HA")
    QString text;
    QString condition;   // comma-separated condition characters
    QString position;    // comma-separated position characters
    QString numadd1;     // unit of number 1; empty or "-": none
    QString numadd1Text;
    QString numadd2;
    QString numadd2Text;
    QString snumadd1;    // comma-separated keys of coded values
    QString snumadd2;
};

struct AtvCatalogType
{
    QString name; // one character; "X" holds the control codes
    QString text;
    QList<AtvEntry> entries; // in file order
};

// An inspection coded after ISYBAU 2001 (normKind 2, file suffix ".lh") or ATV M-143-2
// (normKind 1, suffix ".h"). Both are stored in the same fixed-column text file of 80-character
// records, told apart by the normKind alone, with a ten-line side file of the long header texts.
class Isybau2001 : public Investigation
{
    Q_OBJECT

public:
    // Constructs an ATV M-143-2 inspection; set normKind 2 for ISYBAU 2001.
    Isybau2001();

    bool load(const QString &path) override;
    QVector<ObservationRow> observationRows(RowTexts texts = RowTexts::Described) const override;
    QList<PipeMarker> pipeMarkers() const override;
    TocEntry summaryRow() override;
    bool hasStructuralDamage() const override;
    int codeGroup(const QString &code) const override;
    ModelUtils::TextTable mainDataTable() const override;
    QString addStartNode(const QTime &videoTime) override;
    int systemText() const override;
    QString observationDescription(const ObservationRecord &observation) const override;
    // The video reference has three columns in the file; the side file keeps the other texts.
    int headerTextLength(QString InspectionHeader::*field) const override;
    void buildCodeIndex() override;
    QStringList mainDataList() const override;
    QStringList mainDataListFull() const override;
    QVector<PrintJob> inspectionPrintJob() override;
    QVector<PrintJob> photoPrintJob() override;

    // --- lookups of the observation dialog
    bool isControlCode(const QString &code) const;
    // 2 for "K" and every damage code, 0 for the other control codes.
    int positionKind(const QString &code) const;
    QString numAdd1Text(const QString &code) const;
    QString numAdd2Text(const QString &code) const;
    bool hasNumAdd1(const QString &code) const;
    bool hasNumAdd2(const QString &code) const;
    // The code measures one thing (a first number, no second one of another unit): the dialog
    // keeps its value in both numbers, and the file in both columns.
    bool hasOneMeasure(const QString &code) const;
    // The index-th key of the code's coded values; empty when there is none at that index.
    QString snumAdd1Value(const QString &code, int index) const;
    // The texts of the code's coded values, in the order of their keys.
    QStringList snumAdd1List(const QString &code) const;
    bool hasSnumAdd1(const QString &code) const;
    QString snumText(int key) const;

    // The numbers of the fixed-column file. Each stands in a column of a set width with a set
    // number of decimals, which bounds the values it holds; the dialogs offer that range and a
    // save refuses a value beyond it rather than cut its digits. The widths and decimals are
    // the same in both variants. OneMeasure is value 1 of a code with one measure, which value 2
    // repeats: what both columns hold.
    enum class NumberField {
        Distance, Value1, Value2, Clock, DamageClass, DefectNumber, Height, Width, Length, OneMeasure
    };
    struct NumberColumn
    {
        int width;
        int decimals;
        double minimum;
        double maximum;
    };
    static NumberColumn numberColumn(NumberField field);
    // The field's name as messages show it.
    static QString numberFieldName(NumberField field);
    // The characters of a text that the file's encoding (Windows-1252) lacks, each once in the
    // order they come; empty when the file holds the whole text. Characters that no file carries
    // are not listed: every format writes them as blanks. The save refuses to write them
    // as "?" where the side file does not keep the text whole.
    static QStringList charactersOutsideFile(const QString &text);

    // Rewrites the inspection in the other variant (".h" <-> ".lh"). The old file is removed
    // only once the new one is written. False, reported, when nothing was converted.
    bool convert();

    // The catalogue entry a code stands for, or null. Control codes are compared exactly; the
    // sanitation names ("Ks", "Kn", ...) are found whatever the case of their second letter.
    const AtvEntry *matchingEntry(const QString &code) const;
    const QMap<QString, AtvCatalogType> &catalog() const { return m_catalog; }
    const OptionMap &conditionOptions() const { return m_conditionOptions; }
    const OptionMap &positionOptions() const { return m_positionOptions; }
    const OptionMap &snumOptions() const { return m_snumOptions; }

    // The material and sewer-kind texts shown: the free text where a "special" option is chosen.
    QString materialDisplayText() const;
    QString systemDisplayText() const;

    // One line of the observation records as the reader takes it (defined beside the reader;
    // named here so that Qt's lists may move rows as their bytes).
    struct Row;

protected:
    void loadCatalog() override;
    QByteArray sideFileBytes(const InspectionHeader &header) const override;
    void readSideFile(const QString &path) override;
    QByteArray writtenDocument() override;
    QStringList unwritableValues() const override;
    bool writeKept(QByteArray &bytes, QStringList &lost) override;
    QStringList lostWhenWrittenWhole(const QByteArray &whole) const override;
    QVector<HeldValue> heldHeaderValues(const InspectionHeader &header) const override;
    HeldValue heldObservationValues(const InspectionHeader &header, const ObservationRecord &observation, int index) const override;
    void takeFormatState(const Investigation &back) override;

private:
    struct Layout;
    const Layout &layout() const;

    // The option lists the catalogue's "texte" section fills, by list name.
    QHash<QString, OptionMap *> optionLists();
    void readCatalogFile();
    void readCatalogType(QXmlStreamReader &reader);
    void readCatalogTexts(QXmlStreamReader &reader);
    const AtvEntry *findEntry(const QString &typeName, const QString &name, const QString &condition,
                              const QString &position) const;
    QStringList snumKeys(const QString &code) const;
    bool isKnownCode(const QString &code) const;

    // The fixed-column file
    QString decode(const QByteArray &bytes);
    void readHeaderLines(const QStringList &lines);
    QVector<Row> readObservationLines(const QStringList &lines);
    void joinRows(QVector<Row> &rows, const QString &folder) const;
    // What the file cannot hold, one line per value; empty when every value fits its column.
    QStringList unwritableNumbers() const;
    // Texts of the main file (Windows-1252) with characters it cannot hold, one line per text;
    // the texts the side file keeps whole are not listed.
    QStringList unwritableTexts() const;
    // Observations that a reload would read as part of another one, as another code, or not at
    // all, one line per observation with why and what to change.
    QStringList unreadableObservations() const;
    // For each observation, whether a save puts it down in the lines it was read from (unchanged,
    // in a file kept, under the same section): those read back as they did, whatever the writer
    // would have made of the record.
    QVector<bool> writtenAsRead() const;
    // Photos the file cannot name again (it holds a photo's number only), one line each.
    QStringList unnamedPhotos() const;
    // Whether a photo's name is one the file gives back: "img_<hhmmss>_<n>.jpg", "img__<n>.jpg".
    static bool isNumberedPhoto(const QString &name);
    // Code, damage class and section marker as the code field holds them.
    QString codeField(const ObservationRecord &observation) const;
    // The lines the writer makes: the header's five, and each observation's.
    QStringList headerLines(const InspectionHeader &header) const;
    void appendObservationLines(QStringList &lines, const ObservationRecord &observation, const QString &sectionName) const;

    // The kinds of line of the file, and the columns of the fields each holds.
    enum class LineKind { FirstHeader, SecondHeader, DateHeader, SectionHeader, PipeHeader, Observation, Remark, Photo, Unknown };
    struct Columns
    {
        int column;
        int width;
    };
    QVector<Columns> fieldColumns(LineKind kind) const;
    QVector<LineKind> observationLineKinds(const ObservationRecord &observation) const;
    void takeChangedFields(QString &line, const QString &before, const QString &after, LineKind kind) const;
    QString unmappedText(const QString &line, LineKind kind) const;

    QMap<QString, AtvCatalogType> m_catalog;
    OptionMap m_conditionOptions;
    OptionMap m_positionOptions;
    OptionMap m_snumOptions;
    QStringList m_loadNotes; // reported once as a notice at the end of a load

    // The file as the last load read it: a save writes the values changed since into its lines.
    struct KeptLines
    {
        QStringList lines;                   // without their line ends
        QVector<QVector<int>> observationLines; // for each observation read, the lines it was read from
        bool utf8 = false;
        QString lineEnd = QStringLiteral("\r\n"); // of the lines the writer makes
        QStringList lineEnds;                // each line's own; the last line's is a CR or nothing
                                             // when no line break follows it
        bool finalLineEnd = true;
        bool endMark = false;                // Ctrl-Z after the last line
    };
    KeptLines m_kept;
};
