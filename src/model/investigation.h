#pragma once

#include "model/modelutils.h"
#include "model/overlaypages.h"
#include "model/records.h"
#include "foundation/filesave.h"
#include "foundation/filestamp.h"
#include "foundation/records/reportrecords.h"

#include <QIODevice>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class KeptXml;
class QCompleter;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace KeptWriting {
struct ObservationPlace;
}

using OptionMap = QMap<QString, QString>;

// The option lists (code -> text) of the header fields, filled by each standard from its
// catalogue; a list the standard does not have stays empty.
struct HeaderOptions
{
    OptionMap pipeType;
    OptionMap system;
    OptionMap material;
    OptionMap protection;
    OptionMap profile;
    OptionMap nodeType;
    OptionMap installationType;
    OptionMap direction;
    OptionMap startPosition;
    OptionMap flowControl;
    OptionMap videoMedium;
    OptionMap lining;
    OptionMap profileSource;
    OptionMap materialSource;
    OptionMap reason;
    OptionMap inspectionKind;
    OptionMap weather;
    OptionMap cleaning;
};

// One inspected pipe section under one coding standard: header, observations, option lists,
// code completion, overlay pages, its files, and the print jobs it yields. Each standard is a
// subclass; loading and saving go through the virtual readers and writers below.
class Investigation : public QObject
{
    Q_OBJECT

public:
    Investigation();
    ~Investigation() override;

    // What the last load gave (see loadResult()).
    enum class LoadResult {
        Failed,  // nothing: the file cannot be opened or holds no inspection this class reads
        Partial, // an inspection, with what could not be read reported
        Loaded   // the whole file
    };

    // --- the interface every standard fills in
    // Each line says who calls the function and which subclasses override it.

    // The video's text pages (header, then observations); the video overlay calls it. Free
    // text overrides it.
    virtual void buildOverlayPages(int headerSeconds, int observationSeconds);
    // Reads the inspection from its file. A file that cannot be opened or read completely is
    // reported, the result is false, and this inspection will not be saved over that file;
    // loadResult() tells a failed load from a partial one. The project and the open commands
    // call it. The default reads an XML file through readMainData, readObservations and
    // readSideFile; every standard overrides it (DanDas around the default).
    virtual bool load(const QString &path);
    // The same for a file whose bytes the caller holds already (read without text mode): the
    // load reads them in place of the file. Opening a project reads each file once to tell its
    // kind. stamp: what the system said of the file as the caller opened it for those bytes
    // (FileStamp::ofStatus), which the load then notes instead of looking at the file again.
    bool loadContent(const QString &path, const QByteArray &content, const FileStamp *stamp = nullptr);
    // Writes the inspection to folder() + fileName() (and its side file), each replacing the old
    // file only once written whole. False, with a report, when it could not be written or when
    // the file failed to load (see allowOverwrite()). The project and the editors call it. The
    // default writes XML through writeDocument, writeObservation and writeFilms; ISYBAU 2001
    // (fixed columns) overrides it, ISYBAU 2006 around the default.
    [[nodiscard]] virtual bool save();
    // The reports' pages of the inspection, of its photos, and both. The defaults forward to
    // inspectionPrintJob() and photoPrintJob(); free text overrides them.
    virtual QVector<PrintJob> inspectionJobs();
    virtual QVector<PrintJob> photoJobs();
    virtual QVector<PrintJob> printJobs();
    // The photos of the observations found in the folder, for copying and listing them. Free
    // text overrides it.
    virtual QStringList photoFiles() const;
    // The observations as report rows in distance order (stable: equal distances keep the
    // list's order); each row's index names its observation in observations(). Reads only:
    // the list keeps its order. The print jobs and the main window's table call it; ISYBAU 2001
    // and free text override it. The window's table shows only the rows in view: with Later
    // the rows' texts stay empty, for the table to ask observationText() for the rows it shows,
    // and opening a long inspection does not describe every observation first.
    enum class RowTexts { Described, Later };
    virtual QVector<ObservationRow> observationRows(RowTexts texts = RowTexts::Described) const;
    // The markers of the pipe graphic in the reports, in distance order; empty by default. The
    // EN family, ISYBAU 2001 and free text override it.
    virtual QList<PipeMarker> pipeMarkers() const;
    // The inspection's row of the project's table of contents; the project calls it. Every
    // standard implements it, mostly through makeSummaryRow().
    virtual TocEntry summaryRow() = 0;
    // Whether an observation names structural damage (the row is marked red); summaryRow uses it.
    virtual bool hasStructuralDamage() const = 0;
    // The group of a code (its colour in lists and reports); the observation rows and the entry
    // dialogs call it. Every standard implements it.
    virtual int codeGroup(const QString &code) const = 0;
    // The header as a label/value table for the overlay and the reports. Every standard.
    virtual ModelUtils::TextTable mainDataTable() const = 0;
    // Puts the standard's start node observation in front; data entry calls it. Every standard.
    virtual QString addStartNode(const QTime &videoTime) = 0;
    // Class of the sewer kind: 1 storm water, 2 foul water, 3 combined, 0 unknown. The reports
    // colour the flow with it. Every standard overrides it.
    virtual int systemText() const;
    // The observation in words, in the catalogue's language; lists, dialogs, the 3D view and
    // the reports call it. Every standard implements it.
    virtual QString observationDescription(const ObservationRecord &observation) const = 0;
    // Fills the code list for completion and lookups; the subclass constructors call it. The
    // EN family, DanDas, ISYBAU 2001 and free text override it.
    virtual void buildCodeIndex();
    // The short and the full header lists of the reports and the project list. Every standard.
    virtual QStringList mainDataList() const = 0;
    virtual QStringList mainDataListFull() const = 0;
    // What inspectionJobs() and photoJobs() give by default; every standard implements them,
    // mostly through makeInspectionJobs() and makePhotoJobs().
    virtual QVector<PrintJob> inspectionPrintJob() = 0;
    virtual QVector<PrintJob> photoPrintJob() = 0;
    // The images and captions of the photos among paths that belong to observations, in the
    // order of the observation rows (along the pipe); the photo jobs call it. Free text
    // overrides it.
    virtual void photoList(const QStringList &paths, QVector<QImage> &images, QStringList &texts) const;
    // The length shown and printed: the stored length, stretched to the farthest observation
    // and by an observation before the start. Reports, lists and the 3D view call it; free text
    // overrides it.
    virtual double inspectedLength() const;
    // The highest photo number among the observations' photo names; data entry numbers the next
    // photo after it. Free text overrides it.
    virtual int lastPhotoNumber() const;
    // The language of the inspection's catalogue, where its standard has several (EN 13508-2);
    // empty for the others.
    virtual QString catalogueLanguage() const { return QString(); }
    // A new, empty inspection of this one's standard and catalogue language (see Standards);
    // the check of a save reads what it wrote back into one.
    virtual std::unique_ptr<Investigation> newOfItsStandard() const;
    // The most characters the exchange file keeps of a header text (0: the whole text); the
    // header editors stop typing there. ISYBAU 2006 and ISYBAU 2001 override it.
    virtual int headerTextLength(QString InspectionHeader::*field) const;
    // The header texts and codes the exchange file cannot be written without (none: every one
    // may stay empty); the header editors mark them and ask for them. ISYBAU 2006 overrides it.
    virtual QVector<QString InspectionHeader::*> requiredHeaderFields() const;

    // --- state
    NormKind normKind() const { return m_normKind; }
    void setNormKind(const NormKind &kind) { m_normKind = kind; }
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &name) { m_fileName = name; }
    QString folder() const { return m_folder; }
    void setFolder(const QString &folder);
    QString filePath() const;
    QString videoFile() const { return m_videoFile; }
    void setVideoFile(const QString &path);
    bool isVideoCompatible() const { return m_videoCompatible; }
    // Made on first use: opening a project builds every inspection, and few are edited.
    QCompleter *completer() const;

    // --- the header and the observations
    // The writers below are the only way to change them from outside the model; each marks the
    // inspection changed (see isChanged()). The list's order is the file's order after a load
    // and is changed only by these writers: reads never reorder it.

    InspectionHeader mainData() const { return m_header; }
    // The whole header: the editors take a copy, change it and hand it back.
    void setMainData(const InspectionHeader &header);
    // One text of the header, for editors that write a field at a time.
    void setMainDataText(QString InspectionHeader::*field, const QString &text);
    const QVector<ObservationRecord> &observations() const { return m_observations; }
    // Inserts the observation after the last one at or before its distance (in a list in
    // distance order that keeps the list in order, behind those at the same distance) and
    // returns its index.
    int addObservation(const ObservationRecord &observation);
    // Replaces the observation at index: in its place when the distance is unchanged, otherwise
    // taken out and put where addObservation() would. Returns its new index; -1 (nothing
    // changed) for an index outside the list.
    int replaceObservation(int index, const ObservationRecord &observation);
    // Puts the observation at index (bounded to the list), whatever its distance; the start
    // nodes of data entry go first. Returns the index.
    int insertObservation(int index, const ObservationRecord &observation);
    // Removes the observation at index; an index outside the list changes nothing.
    void removeObservation(int index);
    // The whole list, in the order given: for writers that build the list as a whole (the
    // new-inspection wizard).
    void setObservations(const QVector<ObservationRecord> &observations);
    QString observationText(int index, bool raw) const;
    bool containsCode(const QString &code, bool complete) const;
    QStringList codes() const { return m_codes; }
    const OverlayPages &overlayPages() const { return m_overlayPages; }

    void clear();
    void setPath(const QString &path);
    // Renames the inspection's folder (when it is named after the inspection) and every file in
    // it whose name begins with the old base name. Names with a path separator, "." and ".."
    // are refused. False when the folder or a file could not be renamed.
    bool rename(const QString &newBaseName);

    // The result of the last load(); Loaded for an inspection that was never loaded.
    LoadResult loadResult() const { return m_loadResult; }
    // Whether the last load failed or was partial; such a file is not saved over, wherever it
    // is moved or renamed, until the user decides to (allowOverwrite()).
    bool loadFailed() const { return m_loadFailed; }
    QString loadError() const { return m_loadError; }
    // The user decided to write over a file that failed to load.
    void allowOverwrite() { m_loadFailed = false; }
    // The folder the inspection's files are written in only where they lie strictly inside it
    // with no link on the way (a project's folder); empty (the default) for no such bound.
    void setWriteFolder(const QString &folder) { m_writeFolder = folder; }
    QString writeFolder() const { return m_writeFolder; }

    // Whether the inspection was edited in memory since it was last loaded or saved successfully.
    // The writers of the header and the observations set it; a successful load() or save()
    // clears it.
    bool isChanged() const { return m_changed; }
    void setChanged(bool changed) { m_changed = changed; }
    // The inspection file and its side file as this inspection last read or wrote them.
    FileStamp fileStamp() const { return m_fileStamp; }
    FileStamp sideFileStamp() const { return m_sideStamp; }
    // Puts back what fileStamp() and sideFileStamp() gave, after a copy was written elsewhere.
    void setFileStamps(const FileStamp &file, const FileStamp &side)
    {
        m_fileStamp = file;
        m_sideStamp = side;
    }

    // --- option lists (code -> text) of the header fields
    const OptionMap &pipeTypeOptions() const { return m_options.pipeType; }
    const OptionMap &systemOptions() const { return m_options.system; }
    OptionMap materialOptions() const { return m_options.material; }
    const OptionMap &protectionOptions() const { return m_options.protection; }
    const OptionMap &profileOptions() const { return m_options.profile; }
    const OptionMap &nodeTypeOptions() const { return m_options.nodeType; }
    const OptionMap &installationTypeOptions() const { return m_options.installationType; }
    OptionMap directionOptions() const { return m_options.direction; }
    const OptionMap &startPositionOptions() const { return m_options.startPosition; }
    const OptionMap &flowControlOptions() const { return m_options.flowControl; }
    const OptionMap &videoMediumOptions() const { return m_options.videoMedium; }
    const OptionMap &liningOptions() const { return m_options.lining; }
    const OptionMap &profileSourceOptions() const { return m_options.profileSource; }
    const OptionMap &materialSourceOptions() const { return m_options.materialSource; }
    const OptionMap &reasonOptions() const { return m_options.reason; }
    const OptionMap &inspectionKindOptions() const { return m_options.inspectionKind; }
    const OptionMap &weatherOptions() const { return m_options.weather; }
    const OptionMap &cleaningOptions() const { return m_options.cleaning; }

    // Orders of the project's sort command.
    static bool lessByDate(const Investigation *a, const Investigation *b);
    static bool lessByFileName(const Investigation *a, const Investigation *b);
    static bool lessBySectionName(const Investigation *a, const Investigation *b);
    static bool lessByVideoNumber(const Investigation *a, const Investigation *b);

    // Which half of the pipe graphic an observation at these clock positions is drawn on.
    static int sideFlag(int clockFrom, int clockTo);

    // The text shown and printed for an option code: the option's text; the code itself where
    // the list has none for it (a file may hold codes its catalogue lacks, or a catalogue
    // language the program has no texts of), so that what the file holds is never a blank.
    static QString optionText(const OptionMap &options, const QString &code);

protected:
    // Reads the standard's catalogue and option lists; the subclass constructors call it. Every
    // standard implements it.
    virtual void loadCatalog() = 0;
    // The side file ("*.dat") beside the inspection file: finishSave() writes it and load()
    // reads it. The default holds the client, which the XML files have no place for, on its
    // first line, then one "name=value" line for each other header value the file cannot hold
    // (see fileHoldsInspectionLength); ISYBAU 2001 overrides both with its own list of texts.
    [[nodiscard]] virtual bool writeSideFile(const QString &path) const;
    virtual void readSideFile(const QString &path);
    // Whether the inspection file has a field for the inspection length; where it has none, a
    // length the user entered is kept in the side file.
    virtual bool fileHoldsInspectionLength() const { return true; }
    // The exchange files keep an observation's time in whole seconds, so that a jump to it would
    // land up to a second before its photo: the side file keeps the exact times. The line that
    // holds them (the observations' times in milliseconds, in the list's order), empty where
    // every time is a whole second, so that such side files stay as they were.
    QString exactTimesLine() const;
    // Takes the exact times from a side file's line; false for a line of another kind.
    bool takeExactTimesLine(const QString &line);
    // The XML writer's steps; save() calls them in this order. writeDocument starts the
    // document and writes the header, and leaves open the elements the observations stand in
    // (EN 13508-2: DATA and ZB; DWA-M 149-2: DATA, HG and HI; ISYBAU 2006: from Identifikation
    // down to Inspektionsdaten; DanDas: DATA). writeObservation writes one observation as a
    // whole element inside them. writeFilms writes what follows the observations (the films of
    // ISYBAU 2006), closes every element writeDocument left open and ends the document. The
    // defaults write nothing; every XML standard overrides all three.
    virtual void writeDocument(QXmlStreamWriter &writer);
    virtual void writeFilms(QXmlStreamWriter &writer);
    virtual void writeObservation(QXmlStreamWriter &writer, int index);
    // The XML reader's steps; the default load() calls each with a reader at the start of the
    // file: first the header, then the observations. The defaults read nothing; DanDas
    // overrides both, EN 13508-2 reads everything in readMainData from its own load(), the
    // other standards read in their own load().
    virtual void readMainData(QXmlStreamReader &reader);
    virtual void readObservations(QXmlStreamReader &reader);

    // Subclass constructors call this after building the code index.
    void createCompleter();
    // Readers note what they could not read; load() then reports the file as partly read.
    void noteReadProblem(const QString &problem);
    // A problem with the file as a whole (further inspections in it, a damaged document); these
    // are listed before the problems with single values.
    void noteStructureProblem(const QString &problem);
    // The file yields no inspection at all: the load fails.
    void noteLoadFailure(const QString &problem);
    // The whole file at path for a reader, within the size of inspection files and, for XML,
    // free of entity declarations; otherwise false with the load failure noted. While
    // loadContent() runs, the bytes it was handed stand for the file.
    bool readInput(const QString &path, QByteArray &bytes, bool xml = true);
    // As readInput() for an XML file, for a reader that parses all of the bytes with an
    // XmlByteReader given contentChecksum(): the changed-on-disk stamp's checksum is taken as
    // that reader passes over them, not in a pass of its own. finishLoad() notes it.
    bool readXmlInput(const QString &path, QByteArray &bytes);
    // Where the reader of readXmlInput()'s bytes adds them; null where nothing is stamped (a
    // read back, a file not read).
    FileStamp::Checksum *contentChecksum() { return m_contentSummed ? &m_contentChecksum : nullptr; }
    // The default load's reading of an XML file's bytes, read by readInput() (or taken from
    // them): the header and the observations, each in a pass of its own, then the side file.
    void readXml(const QString &path, const QByteArray &bytes);
    // Starts a load: forgets earlier problems.
    void beginLoad();
    // Ends a load: reports collected problems for the path; true when there were none.
    bool finishLoad(const QString &path);
    // The check every writer makes first: false (reported) when path is the file that failed
    // to load, also after it was renamed or moved.
    bool mayWrite(const QString &path) const;
    // Ends a save whose inspection file was written: writes the side file; true (and the
    // inspection no longer changed) when that succeeded.
    [[nodiscard]] bool finishSave(const QString &path);
    // The check every writer makes right before its file at path takes the old one's place:
    // true while neither that file nor its side file changed on disk since this inspection
    // read or wrote them, or when the user decides to write over the other changes.
    bool mayReplaceFiles(const QString &path) const;
    // A request to save path (the inspection file or its side file) with this inspection's
    // messages and write folder; saveSideFile() saves a side file's bytes with it.
    FileSave::Request saveRequest(const QString &path) const;
    [[nodiscard]] bool saveSideFile(const QString &sidePath, const QByteArray &bytes) const;
    // What a writer notes once it replaced the inspection file or the side file.
    void noteFileWritten(const FileStamp &stamp) { m_fileStamp = stamp; }
    void noteSideFileWritten(const FileStamp &stamp) const { m_sideStamp = stamp; }

    QVector<PrintJob> makeInspectionJobs(int reverseDirection);
    QVector<PrintJob> makePhotoJobs(int reverseDirection);
    TocEntry makeSummaryRow(int kind, const QString &materialText, const QString &sewerText);
    // The indexes of the observations in distance order (stable); the reads that present the
    // observations along the pipe walk through it and leave the list as it is.
    QVector<int> distanceOrder() const;
    // Every "*.jpg" file of the folder, with its folder.
    QStringList folderPhotos() const;
    // The note a description ends with when its observation has a photo (", Foto angelegt" in the
    // description's language); photo captions leave it out. The descriptions and photoList()
    // call it; EN 13508-2 overrides it with the catalogue's language.
    virtual QString descriptionPhotoNote() const;

    // --- what the subclasses read and fill
    const InspectionHeader &header() const { return m_header; }
    // The header a load fills in; only the readers write into it.
    InspectionHeader &readingHeader() { return m_header; }
    // The observations a load read, in file order; places: for each, where its element's start
    // tag ends in the file (see keepsFile), empty for a file of another kind.
    void takeReadObservations(QVector<ObservationRecord> observations, QVector<qint64> places = {});
    // The option lists, filled by loadCatalog.
    HeaderOptions &options() { return m_options; }
    const HeaderOptions &options() const { return m_options; }
    // The codes the completer offers, added to by buildCodeIndex.
    void addCodes(const QStringList &codes);
    void clearCodes() { m_codes.clear(); }

    // --- keeping what another program's file holds
    // A load keeps the file it read (readInput() holds its bytes) with the header and the
    // observations it made of it; a save of such an inspection writes the values changed since
    // into that file and leaves the rest of it as it was (writeKept). Inspections the program
    // made itself are written whole (writeDocument and the steps after it).
    bool keepsFile() const { return !m_keptBytes.isEmpty(); }
    const QByteArray &keptBytes() const { return m_keptBytes; }
    // The header as the file holds it: as the load read it, completed as the values now (a
    // circular profile's width stands for nothing in a file; a profile no longer circular makes
    // it stand for the width now). A save compares the header with it to tell what changed.
    InspectionHeader headerAsRead() const;
    // The observations as the load read them.
    const QVector<ObservationRecord> &observationsAsRead() const { return m_readObservations; }
    // Where each read observation's element starts; the index of the read observation each of
    // the observations now is, -1 for one added since.
    const QVector<qint64> &readPlaces() const { return m_readPlaces; }
    const QVector<int> &observationSources() const { return m_sources; }
    // Places in the file a format's reader notes beyond the observations' (the groups that hold
    // the header), by the format's own numbering.
    void setReadAnchor(int anchor, qint64 place);
    qint64 readAnchor(int anchor) const { return m_readAnchors.value(anchor, -1); }
    // Writes the values changed since the load into the kept file: the file as it is to be
    // saved. lost names what the file held that the save cannot keep (the user is asked before
    // it is written). False when the file cannot be kept at all: then it is written whole, after
    // the user was told what that loses. The default keeps nothing.
    virtual bool writeKept(QByteArray &bytes, QStringList &lost);
    // The values of a header and of an observation as this inspection's file holds them, each
    // with where it stands: a save compares the inspection's with those of its file read back,
    // and refuses a file that would not come back as it is. The header's: the default lists the
    // side file; each format adds its own. An observation's (index its place in the list), under
    // the header given: none by default. Equal records under headers held alike hold alike.
    using HeldValue = QPair<QString, QString>;
    virtual QVector<HeldValue> heldHeaderValues(const InspectionHeader &header) const;
    virtual HeldValue heldObservationValues(const InspectionHeader &header, const ObservationRecord &observation, int index) const;
    // The file as the inspection's own writer writes it whole; null when it cannot be written
    // (characters XML does not allow). The default writes XML through writeDocument,
    // writeObservation and writeFilms; ISYBAU 2001 writes its fixed columns.
    virtual QByteArray writtenDocument();
    // What a file of another program held that writing it whole (the bytes given) does not
    // keep, one line each. The default compares the XML elements and their attributes.
    virtual QStringList lostWhenWrittenWhole(const QByteArray &whole) const;
    // Values the file cannot hold as they are, one line each; a save then writes nothing. None
    // by default.
    virtual QStringList unwritableValues() const;
    // What a load makes of the header it read, where a format's values depend on each other (a
    // circular profile's width is its height). Nothing by default.
    virtual void completeHeader(InspectionHeader &header) const;
    // The side file as writeSideFile writes it for the header.
    virtual QByteArray sideFileBytes(const InspectionHeader &header) const;
    // After a save into the kept file: what a format keeps of it beyond the base's, taken from back,
    // which read the file written. Nothing by default.
    virtual void takeFormatState(const Investigation &back);
    // The side file's bytes: those a read back was handed, else the file's (within the size of
    // side files). False when there is none, or it is refused (refusal then says why).
    bool readSideBytes(const QString &sidePath, QByteArray &bytes, QString &refusal) const;
    // The kept file is let go: the next save writes the inspection whole.
    void forgetKeptFile() { m_keptBytes.clear(); }
    // Whether this inspection only reads back what a save is about to write: it says nothing.
    bool isReadingBack() const { return m_quiet; }
    // The file a reader read, where it read it from other bytes than readInput() gave (DanDas
    // reads a file in the Windows code page as UTF-8).
    void keepBytes(const QByteArray &bytes) { m_keptBytes = bytes; }
    // A new observation as the format writes it, as markup indented as document is, for a save
    // into that kept file.
    std::function<QString(int index)> observationMarkup(const KeptXml &document);
    // Writes the observations into place of document as they changed since the load, and the
    // document then into bytes; false where the observations cannot be kept.
    bool writeKeptObservations(KeptXml &document, const KeptWriting::ObservationPlace &place, QByteArray &bytes,
                               QStringList &lost);

private:
    NormKind m_normKind = NormFreetext;
    QString m_fileName;
    QString m_folder;
    QString m_videoFile;
    bool m_videoCompatible = false;
    HeaderOptions m_options;
    OverlayPages m_overlayPages;
    InspectionHeader m_header;
    QVector<ObservationRecord> m_observations;
    QStringList m_codes;
    mutable std::unique_ptr<QCompleter> m_completer;

    QByteArray m_keptBytes;
    InspectionHeader m_readHeader;
    QVector<ObservationRecord> m_readObservations;
    QVector<qint64> m_readPlaces;
    QVector<qint64> m_readAnchors;
    QVector<int> m_sources;
    bool m_quiet = false; // a read back: nothing is reported
    const QByteArray *m_loadingSideContent = nullptr;
    // The exact times the side file gave (ms, -1 for none), which finishLoad() puts in place of
    // the whole seconds of the file where these still agree with them.
    QVector<qint64> m_sideTimes;
    void takeExactTimes();

    // The check of a save: the inspection as the bytes would give it back.
    std::unique_ptr<Investigation> readBackOf(const QString &path, const QByteArray &bytes) const;
    void readBack(const QString &path, const QByteArray &bytes, const QByteArray &sideBytes);
    // Where the values of back differ from this inspection's, one line each; empty when back
    // holds them all as they are.
    QStringList differencesTo(const Investigation &back) const;
    // After a save: the file written is the one kept, as back read it.
    void takeKeptState(const Investigation &back);
    void reportNotSaved(const QString &path, const QStringList &problems) const;
    QStringList m_structureProblems;
    QStringList m_readProblems;
    bool m_nothingRead = false;
    LoadResult m_loadResult = LoadResult::Loaded;
    bool m_loadFailed = false;
    bool m_changed = false;
    QString m_loadError;
    // The file that failed to load: its path and its identity on disk, which follows it when it
    // is renamed or its folder is moved.
    QString m_failedPath;
    QString m_failedIdentity;
    const QByteArray *m_loadingContent = nullptr;
    const FileStamp *m_loadingStamp = nullptr;
    // The inspection file and the side file as last read or written, for the check before a
    // save replaces them.
    FileStamp m_fileStamp;
    // The checksum of the bytes readXmlInput() read, taken by their reader.
    FileStamp::Checksum m_contentChecksum;
    bool m_contentSummed = false;
    mutable FileStamp m_sideStamp;
    QString m_writeFolder;
};
