/*
 * Reads, writes and checks one sewer pipe inspection in an XML exchange format whose root element
 * is "Identifikation". Field tables in file order drive both directions. For a whole file,
 * writeDocument opens the elements down to "Inspektionsdaten", writeObservation writes one
 * "RZustand" per observation and writeFilms closes them and adds the film. writeKept instead edits
 * a parsed copy of the file that was read, finding its elements by the character offsets the
 * reader noted as anchors. load streams the file through readContent, readObject and readFilm into
 * a ReadState, keeping the first pipe object (else the first object) and the film that shows it;
 * schemaProblems checks what would be written against the format's lengths, codes and digit
 * counts.
 */
#include "model/isybau2006.h"

#include "model/exchangevaluereader.h"
#include "model/headerfields.h"
#include "model/keptwriting.h"
#include "model/keptxml.h"
#include "model/observationfields.h"
#include "model/sharedcatalogue.h"
#include "model/xmlbytereader.h"

#include "foundation/reporter.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace ModelUtils;

namespace {

// Written for the creation date, the processing state and the order date in writeDocument; reading
// takes dates through the header table's own format.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// Video positions are frames at this rate.
constexpr int kFramesPerSecond = 25;

// How deep the reader looks into elements it does not know.
constexpr int kMaxDepth = 32;

// Shown in the full header list wherever protection, lining or the pipe unit length is absent.
QString noneText()
{
    return QStringLiteral("keine Angabe");
}

// Compares a reader's element name with an ASCII literal; every element test of the reading
// functions below goes through it.
bool isNamed(const QStringRef &name, const char *text)
{
    return name == QLatin1String(text);
}

namespace hf = HeaderFields;

// A lining code counts only where it reads as a positive number: "0", an empty text and any code
// that is no number all give 0 from toInt, so "ArtAuskleidung" is then neither written nor held.
bool hasLining(const InspectionHeader &h)
{
    return h.lining.toInt() > 0;
}

// The header fields of the inspected object, one table per element that holds them, each in
// file order.
const hf::Field kObjectRows[] = {
    hf::text("Objektbezeichnung", &InspectionHeader::sectionName),
    hf::text("Anlagentyp", &InspectionHeader::installationType),
};
const hf::Field kLocationRows[] = { // "Lage"
    hf::text("Strassenname", &InspectionHeader::street),
    hf::text("Ortsteilname", &InspectionHeader::town),
};
const hf::Field kOpticalInspectionRows[] = { // "OptischeInspektion"
    hf::text("Auftragskennung", &InspectionHeader::orderNumber),
    hf::date("Inspektionsdatum", "yyyy-MM-dd"),
    hf::text("Inspektionsverfahren", &InspectionHeader::inspectionMethod),
    hf::text("NameUntersucher", &InspectionHeader::inspector),
    hf::time("Uhrzeit", "hh:mm:ss"),
    hf::flag("Reinigung", &InspectionHeader::cleaning),
    hf::text("Wasserhaltung", &InspectionHeader::flowControl),
    hf::text("VideoSpeichermedium", &InspectionHeader::videoMedium),
    hf::text("Videoablagereferenz", &InspectionHeader::videoReference),
};
const hf::Field kPipeRows[] = { // "Rohrleitung"
    hf::text("Rohrleitungstyp", &InspectionHeader::pipeType),
    hf::text("Inspektionsrichtung", &InspectionHeader::direction),
    hf::text("BezugspunktLage", &InspectionHeader::startPosition),
    hf::number("Inspektionslaenge", &InspectionHeader::inspectionLength, 2),
    hf::text("Inspektionsart", &InspectionHeader::inspectionKind),
    // This program's videos are always referenced the same way; what a file holds is kept.
    hf::fixed("ArtVideoreferenz", "2", &InspectionHeader::videoReferenceKind),
};
const hf::Field kPipeDataRows[] = { // "RGrunddaten"
    hf::text("KnotenZulauf", &InspectionHeader::startNode),
    hf::text("KnotenZulaufTyp", &InspectionHeader::startNodeType),
    hf::text("KnotenAblauf", &InspectionHeader::endNode),
    hf::text("KnotenAblaufTyp", &InspectionHeader::endNodeType),
    hf::text("HerkunftProfilmasse", &InspectionHeader::profileSource),
    hf::profileSize("Profilhoehe", &InspectionHeader::height),
    hf::profileSize("Profilbreite", &InspectionHeader::width),
    hf::text("Profilart", &InspectionHeader::profile),
    hf::text("HerkunftMaterial", &InspectionHeader::materialSource),
    hf::text("Material", &InspectionHeader::material),
    hf::text("Innenschutz", &InspectionHeader::protection),
    hf::number("Regeleinzelrohrlaenge", &InspectionHeader::pipeUnitLength, 2),
    hf::onlyWhen(hf::text("ArtAuskleidung", &InspectionHeader::lining), hasLining),
    hf::text("Kanalart", &InspectionHeader::sewerKind),
};
// The same five tables serve reading (objectField), whole writing, the header compared by save,
// kept writing (objectPart) and held values, so a row added to an array above reaches every one of
// these paths.
const hf::Table kObjectFields(kObjectRows);
const hf::Table kLocationFields(kLocationRows);
const hf::Table kOpticalInspectionFields(kOpticalInspectionRows);
const hf::Table kPipeFields(kPipeRows);
const hf::Table kPipeDataFields(kPipeDataRows);

// The row of a header element of the inspected object, wherever it stands in the object.
const hf::Field *objectField(const QStringRef &name)
{
    // The tables are searched in this order and the first match wins, so an element name placed in
    // two tables would only ever be read into the earlier table's field. A name found in none
    // returns null, and readObject then looks inside the element instead.
    for (const hf::Table &table : {kObjectFields, kLocationFields, kOpticalInspectionFields, kPipeFields, kPipeDataFields}) {
        if (const hf::Field *field = table.find(name))
            return field;
    }
    return nullptr;
}

// The photo storage medium written for a video storage medium; empty for none.
QString photoMedium(const QString &videoMedium)
{
    // A medium code that is no number reads as 0 and falls to the default, as do codes the switch
    // does not list; for example "3" gives "CDR", while "7" or "" gives an empty text and no
    // "FotoSpeichermedium" is written.
    switch (videoMedium.toInt()) {
    case 1:
    case 2:
    case 6:
        return QStringLiteral("WDT");
    case 3:
        return QStringLiteral("CDR");
    case 4:
        return QStringLiteral("DVD");
    case 5:
        return QStringLiteral("MOD");
    default:
        return QString();
    }
}

// The reason of an abandoned inspection as the format codes it, from the characterisation 2 of
// "BDC"; empty where the format has no such reason.
QString abandonReason(const QString &character2)
{
    // Built once; value() returns an empty text for any letter not in the map, and the
    // "GrundAbbruch" writer then writes nothing.
    static const QHash<QString, QString> reasons{{QStringLiteral("A"), QStringLiteral("ZE")}, // objective reached
                                                 {QStringLiteral("B"), QStringLiteral("AV")}, // client waives the rest
                                                 {QStringLiteral("C"), QStringLiteral("GE")}, // opposite end reached
                                                 {QStringLiteral("D"), QStringLiteral("GN")}}; // opposite end not reached
    return reasons.value(character2);
}

// The class as the user picks it: the observation dialog offers "C", "B" and "A", which the file
// numbers 1, 2 and 3. A number other programs wrote outside these stays a number.
QString damageClassText(int damageClass)
{
    // For example a stored class 3 is shown as "A" and 1 as "C"; observationDescription calls this
    // only for a nonzero class, so 0 never reaches the default branch from there.
    switch (damageClass) {
    case 1:
        return QStringLiteral("C");
    case 2:
        return QStringLiteral("B");
    case 3:
        return QStringLiteral("A");
    default:
        return QString::number(damageClass);
    }
}

// Where the reader notes the inspected object and its film, and how the file numbers continuous
// defects (see Investigation::readAnchor).
enum Anchor { ObjectAnchor, FilmAnchor, DefectsFromZero };

namespace of = ObservationFields;
using O = ObservationRecord;

// Only the first three characters count, so "BAKX" is a lining code too. These records keep
// characterisation 2 and quantification 1 in the repaired-state elements, and the observation
// table and schemaProblems both switch on this test.
bool isRenovation(const O &o)
{
    const QString code = o.code.left(3);
    return code == QLatin1String("BAK") || code == QLatin1String("BAL");
}

// An observation's element "RZustand", in file order.
const of::Field kObservationRows[] = {
    of::number("Station", &O::distance, 2),
    // Whole seconds, as every other video time of an inspection: the 3D pipe course finds its
    // stored bends, branches and labels by whole-second times. Written as read.
    of::custom(
        "Frame", "videoTime",
        [](const O &o, const of::Context &) {
            // Milliseconds are dropped before the frames are counted: a video time of 00:01:02.600
            // gives 62600 / 1000 = 62 seconds, times 25 = 1550 frames. An invalid time writes
            // frame 0.
            return QString::number(o.videoTime.isValid() ? o.videoTime.msecsSinceStartOfDay() / 1000 * kFramesPerSecond : 0);
        },
        [](ExchangeValueReader &values, O &o) {
            // Read back, 1550 frames / 25 = 62 seconds, i.e. 00:01:02; frames 0 to 24 all give
            // second 0, since the division is whole-numbered.
            const int frame = values.integer("Frame");
            // The upper bound keeps the time within one day: 24 * 3600 seconds is 2160000 frames,
            // and a frame at or above that, like any negative frame, is reported and read as
            // midnight.
            if (frame >= 0 && frame / kFramesPerSecond < 24 * 3600) {
                o.videoTime = QTime(0, 0).addSecs(frame / kFramesPerSecond);
            } else {
                values.badValue("Frame", QString::number(frame));
                o.videoTime = QTime(0, 0);
            }
        }),
    of::merging(of::videoTime("Timecode", of::Alternative), of::mergeVideoTime),
    // The code is stored with at most three characters.
    of::custom(
        "InspektionsKode", "code",
        [](const O &o, const of::Context &) { return o.code.trimmed().isEmpty() ? QString() : o.code.left(3); },
        [](ExchangeValueReader &values, O &o) { o.code = values.text(); }),
    of::text("Charakterisierung1", &O::character1),
    // The lining and repair codes keep their characterisation 2 and quantification 1 in the
    // elements of the repaired state below.
    of::onlyWhen(of::text("Charakterisierung2", &O::character2), [](const O &o) { return !isRenovation(o); }),
    of::custom(
        "Verbindung", "joint", [](const O &o, const of::Context &) { return o.joint == 1 ? QStringLiteral("1") : QString(); },
        [](ExchangeValueReader &values, O &o) {
            // Reading accepts "true" and "false" in any case, an empty text as 0, and otherwise a
            // whole number; a text such as "ja" fails toInt, leaves ok false, and is reported with
            // joint set to 0. Writing gives "1" only for joint 1, so a read 2 stays in memory but
            // is written as nothing.
            const QString text = values.text();
            bool ok = true;
            if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                o.joint = 1;
            else if (text.isEmpty() || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                o.joint = 0;
            else
                o.joint = text.toInt(&ok);
            if (!ok) {
                o.joint = 0;
                values.badValue("Verbindung", text);
            }
        }),
    of::onlyWhen(of::number("Quantifizierung1Numerisch", &O::quantity1, 2, of::NonZero), [](const O &o) { return !isRenovation(o); }),
    of::number("Quantifizierung2Numerisch", &O::quantity2, 2, of::NonZero),
    of::text("Streckenschaden", &O::continuousDefect),
    of::custom(
        "StreckenschadenLfdNr", "continuousDefectNumber",
        [](const O &o, const of::Context &context) {
            // No number is written without a continuous-defect marker or for the marker "R".
            if (o.continuousDefect.isEmpty() || o.continuousDefect == QLatin1String("R"))
                return QString();
            // The stored numbers run from 0; a file that numbered its defects from 0 gets them
            // back unchanged, any other file gets them plus one. For example stored 0 is written
            // as 1, or as 0 where the read anchor DefectsFromZero is set.
            return QString::number(o.continuousDefectNumber + (context.defectsFromZero ? 0 : 1));
        },
        [](ExchangeValueReader &values, O &o) { o.continuousDefectNumber = values.integer("StreckenschadenLfdNr"); }),
    of::clock("PositionVon", &O::clockFrom, of::NonZero),
    of::onlyWhen(of::clock("PositionBis", &O::clockTo), [](const O &o) { return o.clockFrom > 0; }),
    of::custom(
        "GrundAbbruch", "abandonReason",
        [](const O &o, const of::Context &) {
            // Derived on each write and never read: a reason is given only for a code starting
            // with "BDC" whose characterisation 1 is "Z", and then characterisation 2 picks it,
            // e.g. "C" gives "GE".
            if (o.code.left(3) != QLatin1String("BDC") || o.character1 != QLatin1String("Z"))
                return QString();
            const QString reason = abandonReason(o.character2);
            return reason.isEmpty() ? QString() : reason;
        },
        nullptr, of::Derived),
    of::onlyWhen(of::text("BAKZustandSanierung", &O::character2), [](const O &o) { return o.code.left(3) == QLatin1String("BAK"); }),
    of::onlyWhen(of::text("BALZustandSanierung", &O::character2), [](const O &o) { return o.code.left(3) == QLatin1String("BAL"); }),
    // The format holds this quantification as a whole number.
    of::onlyWhen(of::custom(
                     "QZustandSanierung", "quantity1",
                     [](const O &o, const of::Context &) {
                         // Nothing where the whole number is 0: an empty value reads back as 0.
                         const int whole = qRound(qBound(-1e9, o.quantity1, 1e9));
                         // The clamp to plus or minus 1e9 keeps qRound within int for any stored
                         // value. For example 2.4 writes "2", while 0.4 rounds to 0 and writes
                         // nothing, which reads back as 0 anyway.
                         return whole != 0 ? QString::number(whole) : QString();
                     },
                     [](ExchangeValueReader &values, O &o) { o.quantity1 = values.number("QZustandSanierung"); }),
                 isRenovation),
    of::photo("Fotodatei"),
    of::custom(
        "FotoSpeichermedium", "photoMedium",
        [](const O &o, const of::Context &context) {
            // The medium follows from the header's video medium through photoMedium, and needs a
            // header in the context; an observation without a photo file, or a medium photoMedium
            // does not map, writes nothing.
            const QString medium = context.header ? photoMedium(context.header->videoMedium) : QString();
            return o.photoFile.isEmpty() || medium.isEmpty() ? QString() : medium;
        },
        nullptr, of::Derived),
    of::custom(
        "Fotonummer", "photoNumber",
        [](const O &o, const of::Context &context) { return o.photoFile.isEmpty() ? QString() : QString::number(context.photoNumber); },
        nullptr, of::Derived),
    of::text("Kommentar", &O::remark),
    // The format requires the classes and damage numbers of its automatic assessment, which this
    // program does not compute: the class the user gave stands for the automatic classes, and the
    // damage numbers are 0 (none computed). The manual class is the one read, wherever it stands
    // among the classes.
    of::custom(
        "Klassifizierung/Betriebssicherheit/SKBvAuto", "automaticClass",
        [](const O &o, const of::Context &) { return o.damageClass > 0 ? QString::number(o.damageClass) : QString(); },
        nullptr, of::Derived),
    of::integer("Klassifizierung/Betriebssicherheit/SKBvManu", &O::damageClass, of::NonZero),
    of::custom(
        "Klassifizierung/Betriebssicherheit/SZBvAuto", "automaticNumber",
        [](const O &o, const of::Context &) { return o.damageClass > 0 ? QStringLiteral("0") : QString(); }, nullptr,
        of::Derived),
    of::custom(
        "Klassifizierung/Betriebssicherheit/SZBeAuto", "automaticNumber",
        [](const O &o, const of::Context &) { return o.damageClass > 0 ? QStringLiteral("0") : QString(); }, nullptr,
        of::Derived),
    of::custom(
        "Klassifizierung/Betriebssicherheit/SKBeAuto", "automaticClass",
        [](const O &o, const of::Context &) { return o.damageClass > 0 ? QString::number(o.damageClass) : QString(); },
        nullptr, of::Derived),
};
// One table for reading, whole writing, held values and kept writing; its rows are in the element
// order an "RZustand" holds, and onlyWhen rows drop elements per record, e.g. "PositionBis" where
// "PositionVon" is 0.
const of::Table kObservationFields(kObservationRows);

} // namespace

// The default namespace writeDocument declares on the root element.
const char *const Isybau2006::NamespaceUri = "http://www.ofd-hannover.la/Identifikation";

// One inspected object of the file, read before it is known whether it is the one loaded.
struct Isybau2006::InspectedObject
{
    // Filled by readObject from header elements found anywhere inside the object, including inside
    // "Rohrleitung".
    InspectionHeader header;
    QVector<ObservationRecord> observations;
    // Index i belongs to observation i; both vectors grow together through
    // ObservationFields::appendRead, and load hands them on together.
    QVector<qint64> places; // where each observation's start tag ends
    qint64 place = -1;      // where the object's start tag ends
    // Set only where the object's own "Auftragskennung" was read; without it load takes the first
    // order number found outside the objects.
    bool hasOrderNumber = false;
    bool isPipe = false; // holds a pipe inspection ("Rohrleitung")
};

// One "Film" of "Filme": its start offset becomes FilmAnchor for kept writing, and its object
// names are matched against the loaded object's name to pick the film that shows it.
struct Isybau2006::Film
{
    qint64 place = -1;   // where the film's start tag ends
    QStringList objects; // the objects the film shows
    // The frame read from "Frame/Ende"; load copies it into the header only where hasEnd is set,
    // so a film without an end leaves the header's value alone.
    int endFrame = 0;
    bool hasEnd = false;
};

// Shared by every level of readContent's recursion for one load, then read out by load.
struct Isybau2006::ReadState
{
    // Counts every inspected object met, including those skipped once a pipe was found; 0 fails
    // the load and more than 1 notes that only one was read.
    int objects = 0;
    bool haveObject = false;
    // Once set, readContent skips each further object without reading it.
    bool havePipe = false;
    InspectedObject object; // the first pipe object, else the first object
    QString orderNumber;    // of the first order, for an object that names none
    // Only the first order number found is taken; later ones are read but ignored.
    bool hasOrderNumber = false;
    QVector<Film> films;
};

// The option maps are filled from the catalogue before the code index and the completer are built,
// then the norm kind is set.
Isybau2006::Isybau2006()
{
    loadCatalog();
    buildCodeIndex();
    createCompleter();
    setNormKind(NormIsybau2006);
}

void Isybau2006::loadCatalog()
{
    // One catalogue resource fills all the option lists below, each under the list name the
    // catalogue uses.
    const QString path = QStringLiteral(":/norm/Isybau2006.xml");
    const OptionLists lists{{QStringLiteral("system"), &options().system},
                            {QStringLiteral("material"), &options().material},
                            {QStringLiteral("protection"), &options().protection},
                            {QStringLiteral("section"), &options().profile},
                            {QStringLiteral("node_types"), &options().nodeType},
                            {QStringLiteral("pipe_types"), &options().pipeType},
                            {QStringLiteral("installation_types"), &options().installationType},
                            {QStringLiteral("direction"), &options().direction},
                            {QStringLiteral("start_position"), &options().startPosition},
                            {QStringLiteral("hold_back"), &options().flowControl},
                            {QStringLiteral("video_medium"), &options().videoMedium},
                            {QStringLiteral("lining"), &options().lining},
                            {QStringLiteral("section_source"), &options().profileSource},
                            {QStringLiteral("material_source"), &options().materialSource}};
    // readCatalogFile is handed over as a callback; when it runs is left to loadSharedCatalogue,
    // which also receives m_catalogue and the lists to fill.
    loadSharedCatalogue(path, m_catalogue, lists, [&] { readCatalogFile(path, lists); });
    // The cleaning codes are not among the catalogue lists and are added after it; insert replaces
    // an existing key, so the map holds these two entries however often this runs.
    options().cleaning.insert(QStringLiteral("1"), QStringLiteral("gereinigt"));
    options().cleaning.insert(QStringLiteral("0"), QStringLiteral("nicht gereinigt"));
}

bool Isybau2006::isReverseDirection() const
{
    // Any direction other than "O", an empty one included, counts as reverse and selects print
    // variant 1 in both print jobs below.
    return header().direction != QLatin1String("O");
}

// Profiles "0" and "4" are given by their diameter; a code that is no number counts as "0".
bool Isybau2006::isCircularProfile() const
{
    // For example "4" and "0" are circular, and so are "" and "X", which toInt reads as 0; "1" is
    // not.
    const int profile = header().profile.toInt();
    return profile == 0 || profile == 4;
}

// --- texts

QString Isybau2006::observationDescription(const ObservationRecord &o) const
{
    // For example an observation of class 2 ends in ", Schadensklasse B"; class 0 adds nothing
    // after the catalogue and quantity texts.
    const QString text = catalogueDescription(o) + quantityDescription(o);
    const QString damage = o.damageClass != 0 ? QStringLiteral(", Schadensklasse %1").arg(damageClassText(o.damageClass)) : QString();
    return text + descriptionTail(o, germanDescriptionWords(), damage);
}

int Isybau2006::headerTextLength(QString InspectionHeader::*field) const
{
    using H = InspectionHeader;
    // The same limits schemaProblems checks with longest() for these fields; any field not listed
    // gives 0.
    static const std::pair<QString H::*, int> lengths[] = {
        {&H::sectionName, 30}, {&H::startNode, 30}, {&H::endNode, 30}, {&H::videoReference, 30},
        {&H::street, 40},      {&H::town, 40},      {&H::inspector, 40}, {&H::client, 60},
        {&H::orderNumber, 6}};
    for (const auto &length : lengths) {
        if (length.first == field)
            return length.second;
    }
    return 0;
}

QVector<QString InspectionHeader::*> Isybau2006::requiredHeaderFields() const
{
    using H = InspectionHeader;
    // The nine header fields schemaProblems reports when empty; the order number is checked there
    // by a pattern as well.
    return {&H::sectionName, &H::orderNumber,   &H::installationType, &H::pipeType,   &H::direction,
            &H::startNode,   &H::startNodeType, &H::endNode,          &H::endNodeType};
}

QString Isybau2006::addStartNode(const QTime &videoTime)
{
    // Inserts the start node observation at the given video time with the code "XP".
    return insertStartNode(videoTime, QStringLiteral("XP"));
}

int Isybau2006::systemText() const
{
    // The three words in this order are handed to sewerClass with the option text of the header's
    // sewer kind; the result is whatever sewerClass makes of them.
    static const char *const words[3] = {"Regen", "Schmutz", "Misch"};
    return sewerClass(optionText(options().system, header().sewerKind), words);
}


// Builds the report's header as a series of small tables; the town line is left out when empty, an
// empty object name is shown as a single space, and protection and lining appear only when
// present.
TextTable Isybau2006::mainDataTable() const
{
    const InspectionHeader &h = header();
    TextTable table;

    table.beginTable();
    table.beginRow();
    table.addPair(QStringLiteral("Kennung:"), h.orderNumber);
    table.addPair(QStringLiteral("Operator:"), h.inspector);
    table.addPair(QStringLiteral("Objekt:"), h.sectionName.isEmpty() ? QStringLiteral(" ") : h.sectionName);
    if (!h.town.isEmpty())
        table.addPair(QStringLiteral("Ort:"), h.town);
    table.addPair(QStringLiteral("Straße:"), h.street);
    table.endRow();
    table.addEmptyLine();
    table.beginRow();
    table.addDate(QStringLiteral("Datum:"), h.date, QStringLiteral("dd.MM.yyyy"));
    table.addTime(QStringLiteral("Uhrzeit:"), h.time, QStringLiteral("hh:mm"));
    table.endRow();
    table.endTable();

    table.beginTable();
    table.addPair(QStringLiteral("Anlagentyp: "), optionText(options().installationType, h.installationType));
    table.endTable();

    table.beginTable();
    table.addPair(QStringLiteral("Reinigung: "), optionText(options().cleaning, h.cleaning));
    table.addEmptyLine();
    table.addPair(QStringLiteral("Wasserhaltung: "), optionText(options().flowControl, h.flowControl));
    table.endTable();

    table.beginTable();
    table.addPair(QStringLiteral("Richtung: "), optionText(options().direction, h.direction));
    table.addEmptyLine();
    table.addPair(QStringLiteral("Startpunkt: "), optionText(options().startPosition, h.startPosition));
    table.endTable();

    table.beginTable();
    table.beginRow();
    table.addPair(QStringLiteral("Zulaufknoten:"), h.startNode);
    table.addPair(QStringLiteral("Typ:"), optionText(options().nodeType, h.startNodeType));
    table.addPair(QStringLiteral(" "), QStringLiteral(" "));
    table.addPair(QStringLiteral("Ablaufknoten:"), h.endNode);
    table.addPair(QStringLiteral("Typ:"), optionText(options().nodeType, h.endNodeType));
    table.endRow();
    table.addEmptyLine();
    table.addLine(QStringLiteral("Profil"));
    table.beginRow();
    table.addPair(QStringLiteral("Art:"), optionText(options().profile, h.profile));
    // A circular profile shows only its height as the diameter; on reading, completeHeader copies
    // the height into the width for these profiles.
    if (isCircularProfile()) {
        table.addInt(QStringLiteral("Durchmesser:"), truncatedMillimetres(h.height));
    } else {
        table.addInt(QStringLiteral("Höhe:"), truncatedMillimetres(h.height));
        table.addInt(QStringLiteral("Breite:"), truncatedMillimetres(h.width));
    }
    table.endRow();
    table.endTable();

    table.beginTable();
    table.addPair(QStringLiteral("Material: "), optionText(options().material, h.material));
    table.endTable();

    if (!h.protection.isEmpty()) {
        table.beginTable();
        table.addPair(QStringLiteral("Innenschutz: "), optionText(options().protection, h.protection));
        table.endTable();
    }
    // The same test as hasLining, so the report shows a lining exactly where the file would write
    // one.
    if (h.lining.toInt() > 0) {
        table.beginTable();
        table.addPair(QStringLiteral("Auskleidung: "), optionText(options().lining, h.lining));
        table.endTable();
    }

    table.beginTable();
    table.addPair(QStringLiteral("Kanalart: "), optionText(options().system, h.sewerKind));
    table.endTable();

    table.beginTable();
    table.beginRow();
    table.addPair(QStringLiteral("Videoreferenz: "), h.videoReference);
    // The label stands with an empty value; the medium's option text follows on a line of its own.
    table.addPair(QStringLiteral("Speichermedium:"), QString());
    table.endRow();
    table.addLine(optionText(options().videoMedium, h.videoMedium));
    table.endTable();
    return table;
}

QStringList Isybau2006::mainDataList() const
{
    return shortHeaderList(QStringLiteral("ISYBAU2006"), optionText(options().system, header().sewerKind));
}

QStringList Isybau2006::mainDataListFull() const
{
    const InspectionHeader &h = header();
    // A fixed order of 31 texts. For the pipe unit length anything within 0.01 of zero counts as
    // absent: 0.005 gives "keine Angabe", 0.02 gives its metre text.
    return {QStringLiteral("ISYBAU2006"),
            h.orderNumber,
            h.date.toString(QStringLiteral("dd.MM.yyyy")),
            h.time.toString(QStringLiteral("hh:mm")),
            h.inspector,
            h.client,
            h.town,
            h.street,
            h.startNode,
            optionText(options().nodeType, h.startNodeType),
            h.endNode,
            optionText(options().nodeType, h.endNodeType),
            optionText(options().pipeType, h.pipeType),
            optionText(options().installationType, h.installationType),
            optionText(options().direction, h.direction),
            optionText(options().system, h.sewerKind),
            optionText(options().material, h.material),
            optionText(options().materialSource, h.materialSource),
            optionText(options().profile, h.profile),
            optionText(options().profileSource, h.profileSource),
            millimetreText(h.width),
            millimetreText(h.height),
            h.videoReference,
            optionText(options().videoMedium, h.videoMedium),
            optionText(options().cleaning, h.cleaning),
            optionText(options().flowControl, h.flowControl),
            optionText(options().startPosition, h.startPosition),
            h.protection.isEmpty() ? noneText() : optionText(options().protection, h.protection),
            h.lining.toInt() == 0 ? noneText() : optionText(options().lining, h.lining),
            metreText(inspectedLength()),
            std::fabs(h.pipeUnitLength) <= 0.01 ? noneText() : metreText(h.pipeUnitLength)};
}

QVector<PrintJob> Isybau2006::inspectionPrintJob()
{
    // Direction picks the job variant: 1 for a reverse inspection, 0 for "O".
    return makeInspectionJobs(isReverseDirection() ? 1 : 0);
}

QVector<PrintJob> Isybau2006::photoPrintJob()
{
    return makePhotoJobs(isReverseDirection() ? 1 : 0);
}

// --- writing

bool Isybau2006::save()
{
    // The base class writes the file first; a failed write returns false before any check, while
    // schema problems never make a written save fail.
    if (!EN135082Investigation::save())
        return false;
    const QStringList problems = schemaProblems();
    if (problems.isEmpty()) {
        // A clean save clears the remembered notice, so a later problem counts as new again.
        m_schemaNotice = SchemaNotice();
        return true;
    }
    // Every photo saves the inspection at once: the same notice after each would stop the next
    // photo. It is said again once the file or the header changes or a problem is new; problems
    // mended since (the first observation of a new inspection) are no reason.
    const QString path = filePath();
    const QString header = headerAsWritten();
    // For example a notice told problems {A, B}: a save with {A} stays quiet, one with {A, C}
    // tells again, as does any save after the path or the written header changed.
    const bool news = path != m_schemaNotice.path || header != m_schemaNotice.header
                      || std::any_of(problems.cbegin(), problems.cend(), [this](const QString &problem) {
                             return !m_schemaNotice.problems.contains(problem);
                         });
    // Stored before deciding whether to tell, so the current problems become the baseline even
    // when nothing is shown.
    m_schemaNotice = SchemaNotice{path, header, problems};
    if (!news)
        return true;
    Reporter::notice(tr("Die Datei %1 wurde gespeichert, aber andere Programme lehnen sie möglicherweise ab:\n%2")
                         .arg(QDir::toNativeSeparators(filePath()), problems.join(QLatin1Char('\n'))));
    return true;
}

void Isybau2006::setSchemaProblemsTold()
{
    // Records the present path, header and problems as already told, so the next save stays quiet
    // unless one of them changes.
    m_schemaNotice = SchemaNotice{filePath(), headerAsWritten(), schemaProblems()};
}

// The header as the file holds it: a video the inspection has found is its own storage
// reference when the header names none.
InspectionHeader Isybau2006::writtenHeader() const
{
    // The header all writing and checking use; header() itself is left unchanged.
    return writtenHeader(header());
}

InspectionHeader Isybau2006::writtenHeader(InspectionHeader h) const
{
    return namingFoundVideo(h, 30);
}

// The header fields the file holds, as they are written; compared to tell a changed header.
QString Isybau2006::headerAsWritten() const
{
    QString text;
    // Serialises the five header tables and the client under one element into a string; save
    // compares this text with the last notice's to tell whether the header changed.
    QXmlStreamWriter writer(&text);
    writer.writeStartElement(QStringLiteral("Kopf"));
    for (const HeaderFields::Table &table : {kObjectFields, kLocationFields, kOpticalInspectionFields, kPipeFields, kPipeDataFields})
        HeaderFields::write(writer, header(), table);
    writeTextElement(writer, QStringLiteral("Auftragnehmer"), header().client);
    writer.writeEndElement();
    return text;
}

QStringList Isybau2006::schemaProblems() const
{
    // Checks the header as written, so a video reference filled in from a found video counts as
    // present.
    const InspectionHeader h = writtenHeader();
    QStringList problems;
    const auto required = [&](const QString &value, const QString &label) {
        if (value.trimmed().isEmpty())
            problems << tr("%1 fehlt.").arg(label);
    };
    const auto longest = [&](const QString &value, int length, const QString &label) {
        if (value.size() > length)
            problems << tr("%1 ist länger als %2 Zeichen.").arg(label).arg(length);
    };
    const auto known = [&](const QString &value, const QMap<QString, QString> &options, const QString &label) {
        if (!value.trimmed().isEmpty() && !options.contains(value))
            problems << tr("%1 \"%2\" ist kein Code des Formats.").arg(label, value);
    };

    required(h.sectionName, tr("Die Haltungsbezeichnung"));
    longest(h.sectionName, 30, tr("Die Haltungsbezeichnung"));
    // The trimmed order number must be one to six digits: "12345" passes, while "1234567", "12a"
    // and an empty number each add a problem.
    static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]{1,6}$"));
    if (!wholeNumber.match(h.orderNumber.trimmed()).hasMatch())
        problems << tr("Die Auftragskennung \"%1\" ist keine ganze Zahl mit höchstens sechs Ziffern.").arg(h.orderNumber);
    required(h.installationType, tr("Der Anlagentyp"));
    required(h.pipeType, tr("Der Rohrleitungstyp"));
    required(h.direction, tr("Die Inspektionsrichtung"));
    required(h.startNode, tr("Der Anfangsknoten"));
    longest(h.startNode, 30, tr("Der Anfangsknoten"));
    required(h.startNodeType, tr("Der Typ des Anfangsknotens"));
    required(h.endNode, tr("Der Endknoten"));
    longest(h.endNode, 30, tr("Der Endknoten"));
    required(h.endNodeType, tr("Der Typ des Endknotens"));
    longest(h.inspector, 40, tr("Der Name des Untersuchers"));
    longest(h.videoReference, 30, tr("Die Videoablagereferenz"));
    longest(h.client, 60, tr("Der Auftragnehmer"));
    // The film record names its video by the file name and the storage reference, both required.
    const QString video = videoFile();
    // Only an inspection with a video writes a film, so only then are the reference and the film
    // name required. The name is the part after the last '/': "/a/b/run.mpg" gives "run.mpg", and
    // a path ending in '/' gives an empty name.
    if (!video.isEmpty()) {
        if (h.videoReference.trimmed().isEmpty())
            problems << tr("Die Videoablagereferenz fehlt; der Film der Inspektion braucht sie.");
        const QString filmName = video.mid(video.lastIndexOf(QLatin1Char('/')) + 1);
        if (filmName.trimmed().isEmpty())
            problems << tr("Der Name der Videodatei fehlt.");
        longest(filmName, 255, tr("Der Name der Videodatei"));
    }

    known(h.installationType, options().installationType, tr("Der Anlagentyp"));
    known(h.pipeType, options().pipeType, tr("Der Rohrleitungstyp"));
    known(h.direction, options().direction, tr("Die Inspektionsrichtung"));
    known(h.startPosition, options().startPosition, tr("Der Bezugspunkt"));
    known(h.flowControl, options().flowControl, tr("Die Wasserhaltung"));
    known(h.videoMedium, options().videoMedium, tr("Das Videospeichermedium"));
    known(h.startNodeType, options().nodeType, tr("Der Typ des Anfangsknotens"));
    known(h.endNodeType, options().nodeType, tr("Der Typ des Endknotens"));
    known(h.profileSource, options().profileSource, tr("Die Herkunft der Profilmaße"));
    known(h.profile, options().profile, tr("Die Profilart"));
    known(h.materialSource, options().materialSource, tr("Die Herkunft des Materials"));
    known(h.material, options().material, tr("Das Material"));
    known(h.protection, options().protection, tr("Der Innenschutz"));
    // Checked only where a lining is written, the same positive-number test as hasLining.
    if (h.lining.toInt() > 0)
        known(h.lining, options().lining, tr("Die Auskleidung"));
    known(h.sewerKind, options().system, tr("Die Kanalart"));
    known(h.cleaning, options().cleaning, tr("Die Reinigung"));
    // Codes the dialogs do not offer but a read file may hold; the format knows 0 to 3.
    static const OptionMap methods{{QStringLiteral("0"), QString()}, {QStringLiteral("1"), QString()},
                                   {QStringLiteral("2"), QString()}, {QStringLiteral("3"), QString()}};
    known(h.inspectionMethod, methods, tr("Das Inspektionsverfahren"));
    known(h.inspectionKind, methods, tr("Die Inspektionsart"));

    longest(h.street, 40, tr("Der Straßenname"));
    longest(h.town, 40, tr("Der Ortsteil"));
    // Numbers as written, against the number of digits the format gives them.
    const auto outOfRange = [&](const char *element, const QString &value, const QString &where = QString()) {
        const QString field = QLatin1String(element) + QStringLiteral(" = ") + value;
        problems << (where.isEmpty() ? tr("%1 liegt außerhalb dessen, was das Format erlaubt.").arg(field)
                                     : tr("%1: %2 liegt außerhalb dessen, was das Format erlaubt.").arg(where, field));
    };
    const auto rounded = [](double value) { return QString::number(value, 'f', 2); };
    // Below 10 to the power of the digits before the point, as the two decimals written show it.
    const auto fits = [](double value, int digitsBeforePoint) {
        return std::isfinite(value) && std::fabs(std::round(value * 100.0)) < std::pow(10.0, digitsBeforePoint + 2);
    };
    if (!fits(h.inspectionLength, 3))
        outOfRange("Inspektionslaenge", rounded(h.inspectionLength));
    if (!fits(h.pipeUnitLength, 2))
        outOfRange("Regeleinzelrohrlaenge", rounded(h.pipeUnitLength));
    // Profile sizes are checked as whole millimetres up to four digits, the same truncation the
    // report uses.
    if (std::abs(truncatedMillimetres(h.height)) > 9999)
        outOfRange("Profilhoehe", QString::number(truncatedMillimetres(h.height)));
    if (std::abs(truncatedMillimetres(h.width)) > 9999)
        outOfRange("Profilbreite", QString::number(truncatedMillimetres(h.width)));

    // The observations' list must not be empty once it is written.
    const QVector<ObservationRecord> &list = observations();
    if (list.isEmpty())
        problems << tr("Die Inspektion enthält keine Beobachtung.");
    for (int i = 0; i < list.size(); ++i) {
        const ObservationRecord &o = list.at(i);
        // Names the observation by its place in the list counted from 1, its code and its station
        // with two decimals.
        const QString where = tr("Beobachtung %1 (%2 bei %3 m)").arg(i + 1).arg(o.code, rounded(o.distance));
        const QString code = o.code.left(3);
        const bool renovation = code == QLatin1String("BAK") || code == QLatin1String("BAL");
        if (code.trimmed().isEmpty())
            problems << tr("%1: Der Code fehlt.").arg(where);
        if (!fits(o.distance, 3))
            outOfRange("Station", rounded(o.distance), where);
        if (!renovation && !fits(o.quantity1, 4))
            outOfRange("Quantifizierung1Numerisch", rounded(o.quantity1), where);
        // The same clamp and rounding as the "QZustandSanierung" writer, so the number checked is
        // the number written.
        if (renovation && std::abs(qRound(qBound(-1e9, o.quantity1, 1e9))) > 9999)
            outOfRange("QZustandSanierung", QString::number(qRound(qBound(-1e9, o.quantity1, 1e9))), where);
        if (!fits(o.quantity2, 4))
            outOfRange("Quantifizierung2Numerisch", rounded(o.quantity2), where);
        if (o.character1.size() > 10)
            outOfRange("Charakterisierung1", o.character1, where);
        if (!renovation && o.character2.size() > 10)
            outOfRange("Charakterisierung2", o.character2, where);
        if (renovation && !o.character2.trimmed().isEmpty()) {
            // The repaired state is one of the format's letters: A to R for linings, A to Q for repairs.
            static const QRegularExpression lining(QStringLiteral("^[A-RZ]$"));
            static const QRegularExpression repair(QStringLiteral("^[A-QZ]$"));
            const bool isLining = code == QLatin1String("BAK");
            if (!(isLining ? lining : repair).match(o.character2).hasMatch())
                outOfRange(isLining ? "BAKZustandSanierung" : "BALZustandSanierung", o.character2, where);
        }
        if (o.clockFrom > 99)
            outOfRange("PositionVon", QString::number(o.clockFrom), where);
        // "PositionBis" is written only where "PositionVon" is positive, so only then is it
        // checked; the widening to qint64 keeps std::abs defined for any int.
        if (o.clockFrom > 0 && std::abs(qint64(o.clockTo)) > 99)
            outOfRange("PositionBis", QString::number(o.clockTo), where);
        if (!o.continuousDefect.isEmpty()) {
            static const QStringList markers{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                             QStringLiteral("E"), QStringLiteral("G"), QStringLiteral("R")};
            if (!markers.contains(o.continuousDefect))
                outOfRange("Streckenschaden", o.continuousDefect, where);
            // The stored number plus one is checked: stored 0 gives 1, stored 98 gives 99, both
            // inside, while stored 99 gives 100 and is reported.
            const qint64 number = qint64(o.continuousDefectNumber) + 1;
            if (o.continuousDefect != QLatin1String("R") && (number < 1 || number > 99))
                outOfRange("StreckenschadenLfdNr", QString::number(number), where);
        }
        if (o.photoFile.size() > 255)
            outOfRange("Fotodatei", o.photoFile, where);
        if (o.damageClass > 9)
            outOfRange("SKBvManu", QString::number(o.damageClass), where);
    }
    return problems;
}

// Writes everything up to and including the open "Inspektionsdaten" and leaves seven elements
// open: "Identifikation", "Datenkollektive", "Zustandsdatenkollektiv", the inspected object,
// "OptischeInspektion", "Rohrleitung" and "Inspektionsdaten". The document is balanced only when
// writeFilms follows, after one writeObservation per observation.
void Isybau2006::writeDocument(QXmlStreamWriter &writer)
{
    const InspectionHeader h = writtenHeader();
    // Today's date serves both as the creation date and as the processing state of the collective.
    const QString today = QDate::currentDate().toString(kDateFormat);
    const QString date = h.date.toString(kDateFormat);
    // Photos are numbered in the order of the observations, from 0, anew on every save.
    m_photoNumber = 0;

    writer.setAutoFormatting(true);
    writer.writeStartDocument(QStringLiteral("1.0"), true);
    writer.writeStartElement(QStringLiteral("Identifikation"));
    writer.writeDefaultNamespace(QLatin1String(NamespaceUri));
    writeTextElement(writer, QStringLiteral("Version"), QStringLiteral("2006-10"));

    writer.writeStartElement(QStringLiteral("Admindaten"));
    // The property is not part of an inspection; its two required parts are written empty.
    writer.writeStartElement(QStringLiteral("Liegenschaft"));
    writer.writeTextElement(QStringLiteral("Liegenschaftsnummer"), QString());
    writer.writeTextElement(QStringLiteral("Liegenschaftsbezeichnung"), QString());
    writer.writeEndElement(); // Liegenschaft
    writer.writeStartElement(QStringLiteral("Verwaltung"));
    writeTextElement(writer, QStringLiteral("Zustaendigkeit"), QStringLiteral("4"));
    writer.writeEndElement(); // Verwaltung
    writer.writeEndElement(); // Admindaten

    writer.writeStartElement(QStringLiteral("Datenkollektive"));
    writeTextElement(writer, QStringLiteral("Datenstatus"), QStringLiteral("1"));
    writeTextElement(writer, QStringLiteral("Erstellungsdatum"), today);
    writer.writeStartElement(QStringLiteral("Kennungen"));
    writer.writeStartElement(QStringLiteral("Kollektiv"));
    // The collective's identifier is written again at the start of "Zustandsdatenkollektiv"; the
    // two have to match.
    writeTextElement(writer, QStringLiteral("Kennung"), QStringLiteral("ZUS01"));
    writeTextElement(writer, QStringLiteral("Kollektivart"), QStringLiteral("2"));
    writer.writeStartElement(QStringLiteral("Kollektiveigenschaft"));
    writer.writeStartElement(QStringLiteral("Zustandsdaten"));
    writeTextElement(writer, QStringLiteral("Inspektion"), QStringLiteral("1"));
    writeTextElement(writer, QStringLiteral("Dichtheit"), QStringLiteral("0"));
    // Says "1" exactly when writeFilms writes a "Filme" element, both deciding on whether the
    // inspection has a video file.
    writeTextElement(writer, QStringLiteral("Film"), videoFile().isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    writer.writeEndElement(); // Zustandsdaten
    writer.writeEndElement(); // Kollektiveigenschaft
    writeTextElement(writer, QStringLiteral("Regelwerk"), QStringLiteral("2"));
    writeTextElement(writer, QStringLiteral("Bearbeitungsstand"), today);
    writer.writeEndElement(); // Kollektiv
    writer.writeEndElement(); // Kennungen

    writer.writeStartElement(QStringLiteral("Zustandsdatenkollektiv"));
    writeTextElement(writer, QStringLiteral("Kennung"), QStringLiteral("ZUS01"));
    writer.writeStartElement(QStringLiteral("Auftraege"));
    writer.writeStartElement(QStringLiteral("Auftrag"));
    writeTextElement(writer, QStringLiteral("Auftragsbezeichnung"), h.sectionName);
    writeTextElement(writer, QStringLiteral("Auftragsnummer"), QStringLiteral("1"));
    writeTextElement(writer, QStringLiteral("Auftragskennung"), h.orderNumber);
    writeTextElement(writer, QStringLiteral("Auftragsdatum"), date);
    writeTextElement(writer, QStringLiteral("Auftragsart"), QStringLiteral("1"));
    writeTextElement(writer, QStringLiteral("Kodiersystem"), QStringLiteral("2"));
    writeTextElement(writer, QStringLiteral("Auftragnehmer"), h.client);
    writer.writeEndElement(); // Auftrag
    writer.writeEndElement(); // Auftraege

    writer.writeStartElement(QStringLiteral("InspizierteAbwassertechnischeAnlage"));
    // The tables are written between the start and end tags of their elements, in the nesting the
    // reader and objectPart expect.
    HeaderFields::write(writer, h, kObjectFields);
    writer.writeStartElement(QStringLiteral("Lage"));
    HeaderFields::write(writer, h, kLocationFields);
    writer.writeEndElement(); // Lage

    writer.writeStartElement(QStringLiteral("OptischeInspektion"));
    HeaderFields::write(writer, h, kOpticalInspectionFields);
    writer.writeStartElement(QStringLiteral("Rohrleitung"));
    HeaderFields::write(writer, h, kPipeFields);
    writer.writeStartElement(QStringLiteral("RGrunddaten"));
    HeaderFields::write(writer, h, kPipeDataFields);
    writer.writeEndElement(); // RGrunddaten

    writer.writeStartElement(QStringLiteral("Inspektionsdaten"));
}

void Isybau2006::writeObservation(QXmlStreamWriter &writer, int index)
{
    // The photo number is the count of earlier observations with a photo: with photos at indexes 0
    // and 2, they get 0 and 1, and index 1 writes no photo elements.
    const ObservationRecord &o = observations().at(index);
    ObservationFields::Context context = this->context();
    context.photoNumber = m_photoNumber;
    ObservationFields::write(writer, QStringLiteral("RZustand"), o, kObservationFields, context);
    if (!o.photoFile.isEmpty())
        ++m_photoNumber;
}

ObservationFields::Context Isybau2006::context() const
{
    ObservationFields::Context context;
    context.header = &header();
    // The read anchor is set by load, so a file that numbered continuous defects from 0 is written
    // back the same way.
    context.defectsFromZero = readAnchor(DefectsFromZero) > 0;
    return context;
}

void Isybau2006::writeFilms(QXmlStreamWriter &writer)
{
    // The header is taken as written so the film names the same order number and reference as the
    // object.
    const InspectionHeader h = writtenHeader();
    const QString video = videoFile();
    // Closes, in order, four of the elements writeDocument left open before the film is written
    // outside the inspected object.
    writer.writeEndElement(); // Inspektionsdaten
    writer.writeEndElement(); // Rohrleitung
    writer.writeEndElement(); // OptischeInspektion
    writer.writeEndElement(); // InspizierteAbwassertechnischeAnlage
    if (!video.isEmpty()) {
        writer.writeStartElement(QStringLiteral("Filme"));
        writer.writeStartElement(QStringLiteral("Film"));
        // The film name is the video path after its last '/', as schemaProblems checks it.
        writeTextElement(writer, QStringLiteral("Filmname"), video.mid(video.lastIndexOf(QLatin1Char('/')) + 1));
        writeTextElement(writer, QStringLiteral("Auftragskennung"), h.orderNumber);
        writeTextElement(writer, QStringLiteral("Videoablagereferenz"), h.videoReference);
        writer.writeStartElement(QStringLiteral("Frame"));
        writeTextElement(writer, QStringLiteral("fps"), QString::number(kFramesPerSecond));
        writeTextElement(writer, QStringLiteral("Start"), QStringLiteral("0"));
        // The end frame comes from the header, which load fills from a read film's "Ende".
        writeIntElement(writer, QStringLiteral("Ende"), h.filmEndFrame);
        writer.writeEndElement(); // Frame
        writer.writeStartElement(QStringLiteral("Offsets"));
        writer.writeStartElement(QStringLiteral("Offset"));
        writeTextElement(writer, QStringLiteral("TcFrameNr"), QStringLiteral("0"));
        writeTextElement(writer, QStringLiteral("MPEGFrameNr"), QStringLiteral("0"));
        writer.writeEndElement(); // Offset
        writer.writeEndElement(); // Offsets
        writer.writeStartElement(QStringLiteral("FilmObjekte"));
        writer.writeStartElement(QStringLiteral("FilmObjekt"));
        writeTextElement(writer, QStringLiteral("Objektbezeichnung"), h.sectionName);
        writeTextElement(writer, QStringLiteral("Typ"), h.installationType);
        writeTextElement(writer, QStringLiteral("Inspektionsrichtung"), h.direction);
        writer.writeEndElement(); // FilmObjekt
        writer.writeEndElement(); // FilmObjekte
        writer.writeEndElement(); // Film
        writer.writeEndElement(); // Filme
    }
    writer.writeEndElement(); // Zustandsdatenkollektiv
    writer.writeEndElement(); // Datenkollektive
    writer.writeEndElement(); // Identifikation
    writer.writeEndDocument();
}

namespace {

// The order numbers below element where the reader looks for the order's: outside the inspected
// objects and the films.
QVector<int> orderNumbersOutsideObjects(const KeptXml &document, int element)
{
    // Recurses through every element except the inspected objects and the films, and does not look
    // inside an "Auftragskennung" it collects; the found indexes are in document order.
    QVector<int> found;
    for (const int child : document.children(element)) {
        const QString name = document.localName(child);
        if (name == QLatin1String("Auftragskennung"))
            found << child;
        else if (name != QLatin1String("InspizierteAbwassertechnischeAnlage") && name != QLatin1String("Filme"))
            found += orderNumbersOutsideObjects(document, child);
    }
    return found;
}

} // namespace

bool Isybau2006::writeKept(QByteArray &bytes, QStringList &lost)
{
    KeptXml document;
    // Kept writing needs the bytes read at load; where they no longer parse or the object's anchor
    // matches no element, it returns false without touching bytes.
    if (!document.parse(keptBytes()))
        return false;
    // The anchor is the character offset where the object's start tag ended when read, which is
    // what elementEndingAt looks up.
    const int object = document.elementEndingAt(readAnchor(ObjectAnchor));
    if (object < 0)
        return false;
    // Header fields are written into the kept object along the nesting given by objectPart, from
    // the header as read to the header now; what cannot be kept is added to lost.
    KeptWriting::header(document, object, objectPart(), headerAsRead(), header(), lost);

    // The film that shows the object names it: a renamed object stays the one it shows.
    const int film = document.elementEndingAt(readAnchor(FilmAnchor));
    // Film object names are only rewritten when the object was renamed, and only those equal to
    // the old trimmed name.
    if (film >= 0 && headerAsRead().sectionName != header().sectionName) {
        // Looks for "FilmObjekt" under "FilmObjekte" where the film has one, else directly under
        // the film.
        for (const int filmObject : document.childrenNamed(document.child(film, QStringLiteral("FilmObjekte")) >= 0
                                                               ? document.child(film, QStringLiteral("FilmObjekte"))
                                                               : film,
                                                           QStringLiteral("FilmObjekt"))) {
            for (const int name : document.childrenNamed(filmObject, QStringLiteral("Objektbezeichnung"))) {
                if (document.text(name) == headerAsRead().sectionName.trimmed())
                    document.setText(name, header().sectionName);
            }
        }
    }

    // The order and the film hold the order number again, and where the object names none the
    // reader takes the order's: those that held the number read change with it, and go when it
    // is emptied, so that it comes back as the user left it.
    if (headerAsRead().orderNumber != header().orderNumber) {
        // Both the order's copies outside the objects and those inside the film are candidates.
        QVector<int> copies = orderNumbersOutsideObjects(document, document.root());
        if (film >= 0)
            copies += document.childrenNamed(film, QStringLiteral("Auftragskennung"));
        const QString now = header().orderNumber.trimmed();
        for (const int e : qAsConst(copies)) {
            // Only a copy that held the old number changes: it takes the new trimmed number, or is
            // removed when the number was emptied.
            if (document.text(e) == headerAsRead().orderNumber.trimmed())
                KeptWriting::setOrRemove(document, e, now.isEmpty() ? QString() : now, lost);
        }
    }

    // The observations stand in "Inspektionsdaten" of the pipe's inspection.
    KeptWriting::ObservationPlace place;
    const int optical = document.child(object, QStringLiteral("OptischeInspektion"));
    const int pipe = optical >= 0 ? document.child(optical, QStringLiteral("Rohrleitung")) : -1;
    // The observations' container is the parent of the first observation read; with none read it
    // is the pipe's "Inspektionsdaten", and -1 where there is neither.
    const int first = readPlaces().isEmpty() ? -1 : document.elementEndingAt(readPlaces().first());
    place.container = first >= 0 ? document.parent(first)
                      : pipe >= 0 ? document.child(pipe, QStringLiteral("Inspektionsdaten"))
                                  : -1;
    place.parent = pipe;
    place.containerName = QStringLiteral("Inspektionsdaten");
    // The pipe's child order: its header elements, then "RGrunddaten", then the container, so a
    // container that has to be created lands after them.
    for (const HeaderFields::Field *field = kPipeFields.begin; field != kPipeFields.end; ++field)
        place.order << QLatin1String(field->element);
    place.order << QStringLiteral("RGrunddaten") << place.containerName;
    place.table = kObservationFields;
    // The full element order of an "RZustand", including elements this program does not map, so
    // that those kept from the file stay in place around the written ones.
    place.recordOrder = QStringList{QStringLiteral("Station"), QStringLiteral("Timecode"), QStringLiteral("Frame"),
                                    QStringLiteral("Videozaehler"), QStringLiteral("Parameter"), QStringLiteral("InspektionsKode"),
                                    QStringLiteral("Charakterisierung1"), QStringLiteral("Charakterisierung2"),
                                    QStringLiteral("Verbindung"), QStringLiteral("Quantifizierung1Numerisch"),
                                    QStringLiteral("Quantifizierung1Text"), QStringLiteral("Quantifizierung2Numerisch"),
                                    QStringLiteral("Quantifizierung2Text"), QStringLiteral("Streckenschaden"),
                                    QStringLiteral("StreckenschadenLfdNr"), QStringLiteral("PositionVon"),
                                    QStringLiteral("PositionBis"), QStringLiteral("GrundAbbruch"),
                                    QStringLiteral("BezeichnungSanierung"), QStringLiteral("BAKZustandSanierung"),
                                    QStringLiteral("BALZustandSanierung"), QStringLiteral("QZustandSanierung"),
                                    QStringLiteral("RVerfahrenSanierung"), QStringLiteral("Fotodatei"),
                                    QStringLiteral("FotoSpeichermedium"), QStringLiteral("Fotonummer"), QStringLiteral("Kommentar"),
                                    QStringLiteral("Klassifizierung"), QStringLiteral("Gruppe")};
    // Reading and writing share one context, so the old and new values of a record are compared
    // under the same defect numbering.
    place.readContext = context();
    place.context = context();
    const std::function<QString(int)> markup = observationMarkup(document);
    place.newElement = [this, markup](int index) {
        // Numbered as the photos before it, as a file written whole numbers them.
        const QVector<ObservationRecord> &list = observations();
        // A new element's photo number is counted from the observations before it: inserting at
        // index 3 with photos at 0 and 2 gives 2, as a whole write would.
        m_photoNumber = int(std::count_if(list.cbegin(), list.cbegin() + index,
                                          [](const ObservationRecord &o) { return !o.photoFile.isEmpty(); }));
        return markup(index);
    };
    return writeKeptObservations(document, place, bytes, lost);
}

// Nested header parts of the inspected object; each part's last list is the element order of its
// children in the schema, unmapped ones included, so written fields are inserted among kept
// elements at the right place.
const KeptWriting::HeaderPart &Isybau2006::objectPart()
{
    // The orders of the format's schema, with the elements this program does not map.
    static const KeptWriting::HeaderPart part{
        "InspizierteAbwassertechnischeAnlage",
        kObjectFields,
        {{"Lage",
          kLocationFields,
          {},
          {},
          {QStringLiteral("Strassenschluessel"), QStringLiteral("Strassenname"), QStringLiteral("Ortsteilschluessel"),
           QStringLiteral("Ortsteilname")}},
         {"OptischeInspektion",
          kOpticalInspectionFields,
          {{"Rohrleitung",
            kPipeFields,
            {{"RGrunddaten", kPipeDataFields, {}, {}}},
            {},
            {QStringLiteral("Rohrleitungstyp"), QStringLiteral("Inspektionsrichtung"), QStringLiteral("BezugspunktLage"),
             QStringLiteral("Inspektionslaenge"), QStringLiteral("Inspektionsart"), QStringLiteral("ArtVideoreferenz"),
             QStringLiteral("RGrunddaten"), QStringLiteral("Inspektionsdaten")}}},
          {},
          {QStringLiteral("Auftragskennung"), QStringLiteral("Inspektionsdatum"), QStringLiteral("Inspektionsverfahren"),
           QStringLiteral("NameUntersucher"), QStringLiteral("Uhrzeit"), QStringLiteral("Wetter"), QStringLiteral("Temperatur"),
           QStringLiteral("Reinigung"), QStringLiteral("Wasserhaltung"), QStringLiteral("VideoSpeichermedium"),
           QStringLiteral("Videoablagereferenz"), QStringLiteral("Bemerkung"), QStringLiteral("Rohrleitung"),
           QStringLiteral("Knoten"), QStringLiteral("Bauwerk"), QStringLiteral("Dokumente")}}},
        {},
        {QStringLiteral("Objektbezeichnung"), QStringLiteral("Anlagentyp"), QStringLiteral("Lage"),
         QStringLiteral("OptischeInspektion"), QStringLiteral("Dichtheitspruefungen"), QStringLiteral("Pruefung")}};
    // Built once on first use and shared by every call.
    return part;
}

QVector<Investigation::HeldValue> Isybau2006::heldHeaderValues(const InspectionHeader &header) const
{
    // The base class's values come first, then one held value per field of the five tables, then
    // the film's end.
    QVector<HeldValue> held = EN135082Investigation::heldHeaderValues(header);
    // A file of this program's own names the video it found where the header names none; a file
    // of another program keeps what it held.
    const InspectionHeader written = keepsFile() ? header : writtenHeader(header);
    for (const HeaderFields::Table &table : {kObjectFields, kLocationFields, kOpticalInspectionFields, kPipeFields, kPipeDataFields})
        KeptWriting::appendHeld(held, table, written);
    // The film record, with its end, is written where the inspection has a video.
    held.append({QStringLiteral("Film/Frame/Ende"), QString::number(videoFile().isEmpty() && !keepsFile() ? 0 : header.filmEndFrame)});
    return held;
}

Investigation::HeldValue Isybau2006::heldObservationValues(const InspectionHeader &, const ObservationRecord &observation, int index) const
{
    // Held values of an observation use the same table and context as writing, so the photo number
    // and defect numbering are the ones written.
    return KeptWriting::held(kObservationFields, observation, index, context());
}

// --- reading

void Isybau2006::completeHeader(InspectionHeader &h) const
{
    // Profiles "0" and "4" are given by one diameter.
    if (h.profile == QLatin1String("0") || h.profile == QLatin1String("4"))
        h.width = h.height;
}

// Resets the reading state, reads the file, then hands the chosen object, its observations and
// anchors on; setPath and finishLoad run even when the input could not be read.
bool Isybau2006::load(const QString &path)
{
    beginLoad();
    m_schemaNotice = SchemaNotice(); // another file's content: its problems are news
    // Read as constructed: what the file does not hold stays empty (no date, no time).
    readingHeader() = InspectionHeader();
    // Starts from an empty observation list, so a failed read leaves none from an earlier file.
    takeReadObservations({});

    QByteArray bytes;
    if (readXmlInput(path, bytes)) {
        XmlByteReader reader(bytes, contentChecksum());
        // Bad values met while reading become read problems instead of stopping the load.
        ExchangeValueReader values(reader, [this](const QString &problem) { noteReadProblem(problem); });
        ReadState state;
        if (reader.readNextStartElement()) {
            if (reader.name() != QLatin1String("Identifikation")) {
                noteLoadFailure(tr("Die Datei ist keine ISYBAU-2006-Datei (Wurzelelement \"%1\" statt \"Identifikation\").")
                                    .arg(reader.name().toString()));
            } else {
                readContent(reader, values, state, 0);
                // An XML error is reported below, so "no object" is noted only for a well-formed
                // read that found none.
                if (!reader.hasError() && state.objects == 0)
                    noteLoadFailure(tr("Die Datei enthält keine inspizierte Anlage."));
            }
        }
        // Read to the end, so that a file cut short is noticed wherever the reading stopped.
        while (!reader.atEnd())
            reader.readNext();
        // An error after an object was taken is only a structure problem, so the object read so
        // far still loads; before that it fails the load.
        if (reader.hasError()) {
            if (state.haveObject)
                noteStructureProblem(xmlErrorText(reader));
            else
                noteLoadFailure(xmlErrorText(reader));
        }

        if (state.haveObject) {
            InspectionHeader &h = readingHeader();
            h = state.object.header;
            // takeFileDefectNumbers is given the observations with -1 where a record held no
            // defect number; the anchor is 1 when it reports the file numbered from 0.
            setReadAnchor(DefectsFromZero, takeFileDefectNumbers(state.object.observations) ? 1 : 0);
            setReadAnchor(ObjectAnchor, state.object.place);
            takeReadObservations(std::move(state.object.observations), std::move(state.object.places));
            // An object without its own order number takes the first one found outside the objects
            // and films.
            if (!state.object.hasOrderNumber && state.hasOrderNumber)
                h.orderNumber = state.orderNumber;
            // The film that shows the object; a file of one object and one film needs no name.
            const Film *film = nullptr;
            // The first film listing the object's name wins; only if none does is the sole film
            // taken, and only for a file with a sole object.
            for (const Film &f : qAsConst(state.films)) {
                if (f.objects.contains(h.sectionName)) {
                    film = &f;
                    break;
                }
            }
            if (!film && state.films.size() == 1 && state.objects == 1)
                film = &state.films.first();
            if (film)
                setReadAnchor(FilmAnchor, film->place);
            // The end frame is taken only where the chosen film gave one; otherwise the header
            // keeps its default.
            if (film && film->hasEnd)
                h.filmEndFrame = film->endFrame;
            if (!state.havePipe)
                noteStructureProblem(tr("Die Datei enthält keine Inspektion einer Rohrleitung."));
        }
        if (state.objects > 1)
            noteStructureProblem(tr("Die Datei enthält mehr als eine Inspektion; nur die erste wurde gelesen."));
        readSideFile(path);
    }
    setPath(path);
    return finishLoad(path);
}

// Reads the elements inside the current one, outside the inspected objects: the objects, the
// order the objects refer to, and the films. Elements nested deeper than any real file nests
// them are passed over.
void Isybau2006::readContent(QXmlStreamReader &reader, ExchangeValueReader &values, ReadState &state, int depth)
{
    // Past the depth limit the whole element is skipped unread, so deep nesting cannot deepen the
    // recursion further.
    if (depth > kMaxDepth) {
        reader.skipCurrentElement();
        return;
    }
    while (reader.readNextStartElement()) {
        const QStringRef name = reader.name();
        // Every object is counted, even the skipped ones, so load can warn about more than one.
        if (isNamed(name, "InspizierteAbwassertechnischeAnlage")) {
            ++state.objects;
            if (state.havePipe) {
                reader.skipCurrentElement();
                continue;
            }
            InspectedObject object;
            // Read right after the start tag, so this is the offset where the tag ends, the place
            // writeKept looks up again.
            object.place = reader.characterOffset();
            readObject(reader, values, object, depth + 1);
            // An object cut off by an XML error is dropped, and reading stops at once.
            if (reader.hasError())
                return;
            // The first object is kept, and a later pipe object replaces a non-pipe one. For
            // example with objects [non-pipe, pipe, pipe], the second is kept and the third is
            // counted but skipped.
            if (object.isPipe || !state.haveObject) {
                state.object = std::move(object);
                state.haveObject = true;
                state.havePipe = state.object.isPipe;
            }
        } else if (isNamed(name, "Filme")) {
            // Each "Film" of "Filme" is read; other children are skipped, and the films stay in
            // file order for load's search.
            while (reader.readNextStartElement()) {
                if (!isNamed(reader.name(), "Film")) {
                    reader.skipCurrentElement();
                    continue;
                }
                Film film;
                film.place = reader.characterOffset();
                readFilm(reader, values, film);
                state.films.append(film);
            }
        } else if (isNamed(name, "Auftragskennung")) {
            // The text is always read, so the reader moves past the element, but only the first
            // order number is kept.
            const QString orderNumber = values.text();
            if (!state.hasOrderNumber) {
                state.orderNumber = orderNumber;
                state.hasOrderNumber = true;
            }
        } else {
            // Any other element is looked into, so objects, films and order numbers are found at
            // whatever depth they stand outside an object.
            readContent(reader, values, state, depth + 1);
        }
    }
}

// Reads the elements inside the current one within an inspected object.
void Isybau2006::readObject(QXmlStreamReader &reader, ExchangeValueReader &values, InspectedObject &object, int depth)
{
    // The same depth limit as readContent, the depth counting on from where readContent entered
    // the object.
    if (depth > kMaxDepth) {
        reader.skipCurrentElement();
        return;
    }
    InspectionHeader &h = object.header;
    while (reader.readNextStartElement()) {
        const QStringRef name = reader.name();
        if (isNamed(name, "RZustand")) {
            // Taken after the start tag, so it matches the place writeKept finds an observation
            // by.
            const qint64 place = reader.characterOffset();
            ObservationRecord observation;
            // -1 marks a record without "StreckenschadenLfdNr", which the file reader overwrites
            // where the element exists.
            observation.continuousDefectNumber = -1; // none in the file, see takeFileDefectNumbers
            ObservationFields::read(reader, values, observation, kObservationFields);
            if (reader.hasError())
                return; // a record cut off by a broken file is not kept
            ObservationFields::appendRead(object.observations, object.places, std::move(observation), place, reader);
            continue;
        }
        // Marks the object as a pipe and reads inside it into the same object, so its fields and
        // observations count like those anywhere else in the object.
        if (isNamed(name, "Rohrleitung")) {
            object.isPipe = true;
            readObject(reader, values, object, depth + 1);
            continue;
        }
        // Leak tests and profile surveys of the object are no part of the optical inspection.
        if (isNamed(name, "Dichtheitspruefungen") || isNamed(name, "Profilmasserfassung")) {
            reader.skipCurrentElement();
            continue;
        }
        // Header elements are found by name alone, wherever they stand in the object; e.g.
        // "Auftragskennung" inside "OptischeInspektion" is read as the order number.
        if (const HeaderFields::Field *field = objectField(name)) {
            HeaderFields::read(*field, values, h);
            // The field's member pointer tells the order number apart from the other fields.
            if (field->text == &InspectionHeader::orderNumber)
                object.hasOrderNumber = true;
        } else {
            readObject(reader, values, object, depth + 1); // a container, or an element not read: look inside
        }
    }
}

// Reads only a film's end frame and the names of the objects it shows; every other element is
// skipped whole, so the fixed nesting needs no depth limit.
void Isybau2006::readFilm(QXmlStreamReader &reader, ExchangeValueReader &values, Film &film)
{
    while (reader.readNextStartElement()) {
        const QStringRef name = reader.name();
        if (isNamed(name, "Frame")) {
            while (reader.readNextStartElement()) {
                if (isNamed(reader.name(), "Ende")) {
                    // Should a film hold several "Ende" elements, the last one read is kept.
                    film.endFrame = values.integer("Ende");
                    film.hasEnd = true;
                } else {
                    reader.skipCurrentElement();
                }
            }
        } else if (isNamed(name, "FilmObjekte")) {
            while (reader.readNextStartElement()) {
                if (!isNamed(reader.name(), "FilmObjekt")) {
                    reader.skipCurrentElement();
                    continue;
                }
                while (reader.readNextStartElement()) {
                    // Every "Objektbezeichnung" of every "FilmObjekt" is added, so one film can
                    // show several objects.
                    if (isNamed(reader.name(), "Objektbezeichnung"))
                        film.objects << values.text();
                    else
                        reader.skipCurrentElement();
                }
            }
        } else {
            reader.skipCurrentElement();
        }
    }
}
