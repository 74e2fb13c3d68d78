/*
 * Reads and writes DWA-M 149-2 sewer inspections stored as XML with the root "DATA", and renders
 * their header and observations as German text. Three field tables (section "HG", inspection "HI",
 * observation "HZ") drive both directions: HeaderFields and ObservationFields read element values
 * into InspectionHeader and ObservationRecord, and write them back in table order. While loading,
 * readContent walks the file recursively and records character offsets as anchors: where the first
 * HG and HI start tags end, and where each HZ start tag ends. writeKept later uses those anchors
 * to edit the kept original bytes in place. writeDocument leaves DATA, HG and HI open and
 * writeFilms closes them, so every writeObservation call must fall between the two.
 */
#include "model/dwam1492.h"

#include "model/exchangevaluereader.h"
#include "model/headerfields.h"
#include "model/keptwriting.h"
#include "model/keptxml.h"
#include "model/observationfields.h"
#include "model/sharedcatalogue.h"
#include "model/xmlbytereader.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

using namespace ModelUtils;

namespace {

// How deep the reader looks into elements it does not know.
constexpr int kMaxDepth = 32;

// The codes whose characterisation 2 the file carries in "HZ017" instead of "HZ015".
bool hasSecondCharacterApart(const QString &code)
{
    // Only these four codes move characterisation 2 to "HZ017". Every other code, including an
    // empty one, uses "HZ015".
    return code == QLatin1String("BAK") || code == QLatin1String("BAL") || code == QLatin1String("BDC")
           || code == QLatin1String("BCB");
}

namespace hf = HeaderFields;

// The condition onlyWhen attaches to HG308 and HG309, so the lining and its material are tied to a
// non-empty lining code.
bool hasLining(const InspectionHeader &h)
{
    return !h.lining.isEmpty();
}

// The section record "HG", in file order.
const hf::Field kSectionRows[] = {
    hf::text("HG001", &InspectionHeader::sectionName),
    hf::text("HG003", &InspectionHeader::startNode),
    hf::text("HG004", &InspectionHeader::endNode),
    hf::text("HG102", &InspectionHeader::street),
    hf::text("HG104", &InspectionHeader::town),
    hf::text("HG301", &InspectionHeader::sewerKind),
    hf::text("HG302", &InspectionHeader::pipeType),
    hf::text("HG304", &InspectionHeader::material),
    hf::text("HG305", &InspectionHeader::profile),
    hf::profileSize("HG306", &InspectionHeader::height),
    hf::profileSize("HG307", &InspectionHeader::width),
    hf::onlyWhen(hf::text("HG308", &InspectionHeader::lining), hasLining),
    hf::onlyWhen(hf::text("HG309", &InspectionHeader::liningMaterial), hasLining),
    hf::number("HG310", &InspectionHeader::inspectionLength, 2),
    hf::fixed("HG313", "A"),
    hf::number("HG314", &InspectionHeader::pipeUnitLength, 3),
    hf::fixed("HG315", "K"),
    hf::fixed("HG316", "0"),
    hf::fixed("HG401", "B"),
    hf::fixed("HG404", "0"),
    hf::fixed("HG407", "K"),
};
// readHeaderValue looks up element names in this table, and HeaderFields::write emits it in row
// order.
const hf::Table kSectionFields(kSectionRows);

// The inspection record "HI", in file order; the video file and the photo kind follow.
const hf::Field kInspectionRows[] = {
    hf::text("HI001", &InspectionHeader::client),
    hf::text("HI002", &InspectionHeader::orderNumber),
    hf::text("HI004", &InspectionHeader::reason),
    hf::fixed("HI005", "DWAM149-2:2013"), // the edition the catalogue follows
    hf::fixed("HI007", "B"),
    hf::text("HI101", &InspectionHeader::direction),
    hf::text("HI102", &InspectionHeader::startPosition),
    hf::fixed("HI103", "KTV"),
    hf::date("HI104", "yyyy-MM-dd"),
    hf::time("HI105", "hh:mm:ss"),
    hf::text("HI107", &InspectionHeader::cleaning),
    hf::text("HI109", &InspectionHeader::flowControl),
    hf::text("HI111", &InspectionHeader::company),
    hf::text("HI112", &InspectionHeader::inspector),
    hf::text("HI114", &InspectionHeader::videoMedium),
    hf::text("HI115", &InspectionHeader::videoReference),
};
// readHeaderValue searches this table only when the section table has no row of that name.
const hf::Table kInspectionFields(kInspectionRows);

// Where the reader notes the records of the header and how the file numbers continuous defects
// (see Investigation::readAnchor).
enum Anchor { SectionAnchor, InspectionAnchor, DefectsFromZero };

namespace of = ObservationFields;
using O = ObservationRecord;

// HZ015 uses the negation of this predicate and HZ017 uses it as it stands, so each observation's
// character2 is tied to exactly one of the two elements, chosen by its code.
bool secondApart(const O &o)
{
    return hasSecondCharacterApart(o.code);
}

// The observation record "HZ", in file order.
const of::Field kObservationRows[] = {
    of::custom(
        "HZ001", "distance", [](const O &o, const of::Context &) { return DWAM1492::distanceText(o.distance); },
        [](ExchangeValueReader &values, O &o) { o.distance = values.number("HZ001"); }),
    of::text("HZ002", &O::code),
    of::text("HZ014", &O::character1),
    of::onlyWhen(of::text("HZ015", &O::character2), [](const O &o) { return !secondApart(o); }),
    of::number("HZ003", &O::quantity1, 2),
    of::number("HZ004", &O::quantity2, 2),
    of::custom(
        "HZ005", "continuousDefect",
        [](const O &o, const of::Context &context) {
            // Counted from 1 in the file, unless the file counts from 0 (see takeFileDefectNumbers).
            return o.continuousDefect.isEmpty()
                       ? QString()
                       : o.continuousDefect + QString::number(o.continuousDefectNumber + (context.defectsFromZero ? 0 : 1));
        },
        [](ExchangeValueReader &values, O &o) {
            // Example: "A3" gives continuousDefect "A" and number 3. "A" alone gives number -1,
            // and empty text gives an empty letter and -1.
            const QString text = values.text();
            o.continuousDefect = text.left(1);
            const QString number = text.mid(1);
            bool ok = true;
            // Taken to the records' count with the others, see takeFileDefectNumbers.
            o.continuousDefectNumber = number.isEmpty() ? -1 : number.toInt(&ok);
            // A non-numeric tail such as "Ax" leaves the number at -1 and reports the whole text
            // through badValue. The letter is kept.
            if (!ok) {
                o.continuousDefectNumber = -1;
                values.badValue("HZ005", text);
            }
        }),
    of::clock("HZ006", &O::clockFrom),
    of::clock("HZ007", &O::clockTo),
    of::merging(of::videoTime("HZ008"), of::mergeVideoTime),
    of::photo("HZ009"),
    of::custom(
        "HZ011", "joint", [](const O &o, const of::Context &) { return o.joint != 0 ? QStringLiteral("A") : QString(); },
        [](ExchangeValueReader &values, O &o) { o.joint = values.text().startsWith(QLatin1Char('A')) ? 1 : 0; }),
    of::onlyWhen(of::text("HZ017", &O::character2), secondApart),
    of::integer("HZ208", &O::damageClass, of::NonZero),
    of::text("HZ999", &O::remark),
};
// Both ObservationFields::write and ObservationFields::read take this table, as do the
// kept-writing calls.
const of::Table kObservationFields(kObservationRows);

// Stands in mainDataListFull for an empty lining, an empty lining material, and a pipe unit length
// of about zero.
QString noneText()
{
    return QStringLiteral("keine Angabe");
}

} // namespace

// Scratch state of one load call. A fresh instance is created on each load, so counts never carry
// over between files.
struct DWAM1492::ReadState
{
    int sections = 0;    // "HG" elements met
    int inspections = 0; // "HI" elements met
    // Once set, it stays set, and every later element at any depth is skipped.
    bool further = false; // a second section or inspection began: the rest is not read
    QVector<ObservationRecord> observations;
    // Runs parallel to observations, one entry per kept record. The offsets come from
    // characterOffset taken just after the HZ start tag was read.
    QVector<qint64> places; // where each observation's start tag ends
};

DWAM1492::DWAM1492()
{
    // The catalogue is loaded first, ahead of the code index and the completer.
    loadCatalog();
    buildCodeIndex();
    createCompleter();
    setNormKind(NormDWAM1492);
}

void DWAM1492::loadCatalog()
{
    // The catalogue is a Qt resource. The lists below name which option map each of the
    // catalogue's lists fills.
    const QString path = QStringLiteral(":/norm/DWAM1492.xml");
    const OptionLists lists{{QStringLiteral("pipe_use"), &options().pipeType},
                            {QStringLiteral("pipe_types"), &options().system},
                            {QStringLiteral("material"), &options().material},
                            {QStringLiteral("section"), &options().profile},
                            {QStringLiteral("lining"), &options().lining},
                            {QStringLiteral("reasons"), &options().reason},
                            {QStringLiteral("start_position"), &options().startPosition},
                            {QStringLiteral("video_medium"), &options().videoMedium}};
    // readCatalogFile is passed as a lambda capturing path and lists by reference. Both outlive
    // the call, since they are locals of this function.
    loadSharedCatalogue(path, m_catalogue, lists, [&] { readCatalogFile(path, lists); });
    // Direction, cleaning and flow-control options are fixed here rather than taken from the
    // catalogue file.
    options().direction.insert(QStringLiteral("I"), QStringLiteral("in Fließrichtung"));
    options().direction.insert(QStringLiteral("G"), QStringLiteral("gegen Fließrichtung"));
    options().cleaning.insert(QStringLiteral("J"), QStringLiteral("gereinigt"));
    options().cleaning.insert(QStringLiteral("N"), QStringLiteral("nicht gereinigt"));
    options().flowControl.insert(QStringLiteral("J"), QStringLiteral("mit Vorflutsicherung"));
    options().flowControl.insert(QStringLiteral("N"), QStringLiteral("ohne Vorflutsicherung"));
}

bool DWAM1492::isReverseDirection() const
{
    // Any value other than "I", including an empty direction, counts as reverse. The print jobs
    // then get 1 instead of 0.
    return header().direction != QLatin1String("I");
}

// --- texts

QString DWAM1492::observationDescription(const ObservationRecord &o) const
{
    QString damage;
    // Only classes 1, 3 and 5 produce a text: 1 is C, 3 is B and 5 is A. Any other value, 0
    // included, adds nothing.
    switch (o.damageClass) {
    case 1:
        damage = QStringLiteral(", Schadensklasse C");
        break;
    case 3:
        damage = QStringLiteral(", Schadensklasse B");
        break;
    case 5:
        damage = QStringLiteral(", Schadensklasse A");
        break;
    default:
        break;
    }
    return catalogueDescription(o) + quantityDescription(o) + descriptionTail(o, germanDescriptionWords(), damage);
}

QString DWAM1492::addStartNode(const QTime &videoTime)
{
    // The inserted start-node observation carries the code "XP".
    return insertStartNode(videoTime, QStringLiteral("XP"));
}

int DWAM1492::systemText() const
{
    // The order of these three words is what sewerClass receives together with the pipe type's
    // option text.
    static const char *const words[3] = {"Regen", "Schmutz", "Misch"};
    return sewerClass(optionText(options().pipeType, header().pipeType), words);
}


// Builds the German header summary as a sequence of small tables: order and place, date and time,
// reason with cleaning and flow control, direction, section and profile, material, optional
// lining, sewer kind, and video.
TextTable DWAM1492::mainDataTable() const
{
    const InspectionHeader &h = header();
    TextTable table;

    table.beginTable();
    table.beginRow();
    table.addPair(QStringLiteral("Kennung: "), h.orderNumber);
    table.addPair(QStringLiteral("Firma: "), h.company);
    table.addPair(QStringLiteral("Operator: "), h.inspector);
    table.addPair(QStringLiteral("Kunde: "), h.client);
    table.addPair(QStringLiteral("Ort: "), h.town);
    table.addPair(QStringLiteral("Straße: "), h.street);
    table.endRow();
    table.addEmptyLine();
    table.beginRow();
    table.addDate(QStringLiteral("Datum: "), h.date, QStringLiteral("dd.MM.yyyy"));
    table.addTime(QStringLiteral("Uhrzeit: "), h.time, QStringLiteral("hh:mm"));
    table.endRow();
    table.endTable();

    table.beginTable();
    table.addPair(QStringLiteral("Untersuchungsgrund: "), optionText(options().reason, h.reason));
    table.addEmptyLine();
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
    table.addPair(QStringLiteral("Haltung: "), h.sectionName);
    table.addPair(QStringLiteral("Knoten oben: "), h.startNode);
    table.addPair(QStringLiteral("Knoten unten: "), h.endNode);
    table.endRow();
    table.addEmptyLine();
    table.addLine(QStringLiteral("Profil"));
    table.beginRow();
    table.addPair(QStringLiteral("Art: "), optionText(options().profile, h.profile));
    // Only a profile exactly equal to "DN" is shown as one diameter from height. A profile such as
    // "DN150" shows both height and width, and completeHeader has already copied height into width
    // for it.
    if (h.profile == QLatin1String("DN")) {
        table.addDouble(QStringLiteral("Durchmesser: "), h.height, 2);
    } else {
        table.addDouble(QStringLiteral("Höhe: "), h.height, 2);
        table.addDouble(QStringLiteral("Breite: "), h.width, 2);
    }
    table.endRow();
    table.endTable();

    table.beginTable();
    table.addPair(QStringLiteral("Material: "), optionText(options().material, h.material));
    table.endTable();

    // The lining block appears only for a non-empty lining code, the same condition that writing
    // HG308 and HG309 depends on.
    if (!h.lining.isEmpty()) {
        table.beginTable();
        table.beginRow();
        table.addPair(QStringLiteral("Auskleidung: "), optionText(options().lining, h.lining));
        table.addPair(QStringLiteral("Material: "), optionText(options().material, h.liningMaterial));
        table.endRow();
        table.endTable();
    }

    table.beginTable();
    table.beginRow();
    table.addPair(QStringLiteral("Kanalart: "), optionText(options().system, h.sewerKind));
    table.addPair(QStringLiteral(" "), optionText(options().pipeType, h.pipeType));
    table.endRow();
    table.endTable();

    table.beginTable();
    table.beginRow();
    table.addPair(QStringLiteral("Videoreferenz: "), h.videoReference);
    table.addPair(QStringLiteral("Speichermedium: "), optionText(options().videoMedium, h.videoMedium));
    table.endRow();
    table.endTable();
    return table;
}

QStringList DWAM1492::mainDataList() const
{
    // The short list carries the format tag plus one joined text of the sewer kind and pipe type
    // options.
    return shortHeaderList(QStringLiteral("DWA_M149_2"), joinedTexts(optionText(options().system, header().sewerKind), optionText(options().pipeType, header().pipeType)));
}

QStringList DWAM1492::mainDataListFull() const
{
    const InspectionHeader &h = header();
    // Positions are fixed: width comes before height. A pipe unit length within 0.01 of zero
    // counts as absent, so 0.005 yields noneText.
    return {QStringLiteral("DWA_M149_2"),
            h.date.toString(QStringLiteral("dd.MM.yyyy")),
            h.time.toString(QStringLiteral("hh:mm")),
            h.orderNumber,
            h.company,
            h.inspector,
            h.client,
            h.town,
            h.street,
            h.startNode,
            h.endNode,
            optionText(options().direction, h.direction),
            optionText(options().system, h.sewerKind),
            optionText(options().pipeType, h.pipeType),
            optionText(options().reason, h.reason),
            optionText(options().cleaning, h.cleaning),
            optionText(options().flowControl, h.flowControl),
            optionText(options().material, h.material),
            optionText(options().profile, h.profile),
            millimetreText(h.width),
            millimetreText(h.height),
            h.videoReference,
            optionText(options().videoMedium, h.videoMedium),
            optionText(options().startPosition, h.startPosition),
            h.lining.isEmpty() ? noneText() : optionText(options().lining, h.lining),
            h.liningMaterial.isEmpty() ? noneText() : optionText(options().material, h.liningMaterial),
            metreText(inspectedLength()),
            std::fabs(h.pipeUnitLength) <= 0.01 ? noneText() : metreText(h.pipeUnitLength)};
}

QVector<PrintJob> DWAM1492::inspectionPrintJob()
{
    // 1 selects the reverse-direction layout and 0 the forward one.
    return makeInspectionJobs(isReverseDirection() ? 1 : 0);
}

QVector<PrintJob> DWAM1492::photoPrintJob()
{
    // Uses the same direction choice as inspectionPrintJob, so photo and inspection prints agree.
    return makePhotoJobs(isReverseDirection() ? 1 : 0);
}

// --- writing

QString DWAM1492::distanceText(double distance)
{
    // The format has decimetres; a distance entered or read to the centimetre keeps its
    // second decimal, so that saving never moves an observation.
    QString text = QString::number(distance, 'f', 2);
    // Only one trailing zero is dropped. 12.3 becomes "12.30" and then "12.3", 12.34 stays
    // "12.34", and 5 becomes "5.0".
    if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

void DWAM1492::writeDocument(QXmlStreamWriter &writer)
{
    writer.setAutoFormatting(true);
    // The second argument marks the document as standalone in the XML declaration.
    writer.writeStartDocument(QStringLiteral("1.0"), true);
    writer.writeStartElement(QStringLiteral("DATA"));
    writer.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));

    writer.writeStartElement(QStringLiteral("FD"));
    // The FD block is always written with these two fixed values; nothing is read into it.
    writeTextElement(writer, QStringLiteral("FD001"), QStringLiteral("04-2010"));
    writeTextElement(writer, QStringLiteral("FD002"), QStringLiteral("B"));
    writer.writeEndElement();

    writer.writeStartElement(QStringLiteral("HG"));
    HeaderFields::write(writer, header(), kSectionFields);
    // HI is written nested inside the open HG, with the observations written later inside HI.
    writer.writeStartElement(QStringLiteral("HI"));
    HeaderFields::write(writer, header(), kInspectionFields);
    const QString video = videoFile();
    // Only the part after the last '/' is written: "/a/b/c.mpg" gives "c.mpg". A name with no
    // slash is kept whole, since lastIndexOf gives -1.
    writeTextElement(writer, QStringLiteral("HI116"), video.mid(video.lastIndexOf(QLatin1Char('/')) + 1));
    writeTextElement(writer, QStringLiteral("HI117"), QStringLiteral("DIGFOTO"));
}

void DWAM1492::writeObservation(QXmlStreamWriter &writer, int index)
{
    // Writes one HZ element into the HI element writeDocument left open. The context decides how
    // continuous-defect numbers are counted.
    ObservationFields::write(writer, QStringLiteral("HZ"), observations().at(index), kObservationFields, context());
}

ObservationFields::Context DWAM1492::context() const
{
    ObservationFields::Context context;
    // True when load stored 1 for DefectsFromZero, that is when takeFileDefectNumbers found the
    // file counting defects from 0.
    context.defectsFromZero = readAnchor(DefectsFromZero) > 0;
    return context;
}

void DWAM1492::writeFilms(QXmlStreamWriter &writer)
{
    // Closes, innermost first, the three elements writeDocument opened.
    writer.writeEndElement(); // HI
    writer.writeEndElement(); // HG
    writer.writeEndElement(); // DATA
    writer.writeEndDocument();
}

bool DWAM1492::writeKept(QByteArray &bytes, QStringList &lost)
{
    KeptXml document;
    // Returns false, writing nothing, when the kept bytes do not parse or no element ends at the
    // section anchor.
    if (!document.parse(keptBytes()))
        return false;
    const int section = document.elementEndingAt(readAnchor(SectionAnchor));
    const int inspection = document.elementEndingAt(readAnchor(InspectionAnchor));
    if (section < 0)
        return false;
    // The inspection record stands in the section or beside it; a file without one gets it in
    // the section, as this program writes it, once it holds a value.
    KeptWriting::HeaderPart inspectionPart{"HI", kInspectionFields, {}, {QStringLiteral("HZ")}};
    KeptWriting::HeaderPart sectionPart{"HG", kSectionFields, {}, {}};
    // With no HI found at its anchor, the inspection part is handled inside the section, so
    // inspection values can still be added there.
    if (inspection < 0)
        sectionPart.parts.push_back(inspectionPart);
    KeptWriting::header(document, section, sectionPart, headerAsRead(), header(), lost);
    if (inspection >= 0)
        KeptWriting::header(document, inspection, inspectionPart, headerAsRead(), header(), lost);

    KeptWriting::ObservationPlace place;
    // New and changed observations go into the parent of the first HZ read. With no HZ read, the
    // inspection element found above is used.
    const int first = readPlaces().isEmpty() ? -1 : document.elementEndingAt(readPlaces().first());
    place.container = first >= 0 ? document.parent(first) : inspection;
    place.table = kObservationFields;
    // Reading and writing use the same context, so a defect number read as "A1" from a zero-based
    // file is written back as "A1".
    place.readContext = context();
    place.context = context();
    place.newElement = observationMarkup(document);
    return writeKeptObservations(document, place, bytes, lost);
}

QVector<Investigation::HeldValue> DWAM1492::heldHeaderValues(const InspectionHeader &header) const
{
    // Adds every section and inspection field after the base values, so these fields take part in
    // the comparison as well.
    QVector<HeldValue> held = EN135082Investigation::heldHeaderValues(header);
    KeptWriting::appendHeld(held, kSectionFields, header);
    KeptWriting::appendHeld(held, kInspectionFields, header);
    return held;
}

Investigation::HeldValue DWAM1492::heldObservationValues(const InspectionHeader &, const ObservationRecord &observation, int index) const
{
    // The header argument is not used; the observation fields and the defect-count context alone
    // decide what is held.
    return KeptWriting::held(kObservationFields, observation, index, context());
}

// --- reading

void DWAM1492::completeHeader(InspectionHeader &h) const
{
    // A profile "DN..." is given by one nominal diameter.
    if (h.profile.startsWith(QLatin1String("DN")))
        h.width = h.height;
}

bool DWAM1492::load(const QString &path)
{
    beginLoad();
    // What the file does not hold stays empty: a save adds nothing the file did not have.
    readingHeader() = InspectionHeader();
    takeReadObservations({});
    QByteArray bytes;
    ReadState state;
    if (readXmlInput(path, bytes)) {
        XmlByteReader reader(bytes, contentChecksum());
        ExchangeValueReader values(reader, [this](const QString &problem) { noteReadProblem(problem); });
        // The first start element must be "DATA". An empty file skips straight to the error check
        // below.
        const bool hasRoot = reader.readNextStartElement();
        if (hasRoot) {
            if (reader.name() != QLatin1String("DATA")) {
                noteLoadFailure(tr("Die Datei ist keine DWA-M 149-2-Datei (Wurzelelement \"%1\" statt \"DATA\").")
                                    .arg(reader.name().toString()));
            } else {
                readContent(reader, values, state, 0);
                // The missing-section failure is noted only without an XML error, since an error
                // is reported on its own just below.
                if (!reader.hasError() && state.sections == 0)
                    noteLoadFailure(tr("Die Datei enthält keine Haltung (\"HG\") und ist keine DWA-M 149-2-Inspektion."));
                if (state.further)
                    noteStructureProblem(tr("Die Datei enthält mehr als eine Inspektion; nur die erste wurde gelesen."));
            }
        }
        // Read to the end, so that a file cut short is noticed wherever the reading stopped.
        while (!reader.atEnd())
            reader.readNext();
        // An error after at least one section was read is only a structure problem, so the data
        // read so far is kept. Otherwise the load fails.
        if (reader.hasError()) {
            if (hasRoot && state.sections > 0)
                noteStructureProblem(xmlErrorText(reader));
            else
                noteLoadFailure(xmlErrorText(reader));
        }
        // The side file is read only when the input itself could be read.
        readSideFile(path);
    }
    // Runs even when the file could not be read, then on an empty list. The result is stored as 1
    // or 0 for context() to read.
    setReadAnchor(DefectsFromZero, takeFileDefectNumbers(state.observations) ? 1 : 0);
    // Observations and their offsets are handed over together, keeping the two lists aligned index
    // for index.
    takeReadObservations(std::move(state.observations), std::move(state.places));
    setPath(path);
    return finishLoad(path);
}

// Reads the elements inside the current one. The records may stand nested ("HG" holding "HI"
// holding "HZ") or side by side; everything after the start of a second section or a second
// inspection belongs to that one and is passed over. Elements nested deeper than any real file
// nests them are passed over too.
void DWAM1492::readContent(QXmlStreamReader &reader, ExchangeValueReader &values, ReadState &state, int depth)
{
    // Beyond 32 nested levels the whole element is skipped unread, which bounds the recursion.
    if (depth > kMaxDepth) {
        reader.skipCurrentElement();
        return;
    }
    while (reader.readNextStartElement()) {
        const QStringRef name = reader.name();
        if (name == QLatin1String("HZ")) {
            if (state.further) {
                reader.skipCurrentElement();
                continue;
            }
            // Taken after the HZ start tag has been read, so it is where that tag ends. writeKept
            // finds the element by this offset.
            const qint64 place = reader.characterOffset();
            ObservationRecord observation;
            ObservationFields::read(reader, values, observation, kObservationFields);
            // An error also ends every enclosing call, because readNextStartElement returns false
            // once the reader is in error.
            if (reader.hasError())
                return; // a record cut off by a broken file is not kept
            ObservationFields::appendRead(state.observations, state.places, std::move(observation), place, reader);
            continue;
        }
        const bool section = name == QLatin1String("HG");
        // Example: HG, then HI, then a second HI. The second HI sets further and is skipped, and
        // so is every later HG, HI, HZ or header element.
        if (section || name == QLatin1String("HI")) {
            int &count = section ? state.sections : state.inspections;
            if (count > 0)
                state.further = true;
            if (state.further) {
                reader.skipCurrentElement();
                continue;
            }
            ++count;
            // Only the first HG and the first HI reach this point, so each anchor is written once
            // per load.
            setReadAnchor(section ? SectionAnchor : InspectionAnchor, reader.characterOffset());
            readContent(reader, values, state, depth + 1);
            continue;
        }
        if (state.further) {
            reader.skipCurrentElement();
            continue;
        }
        // Known header fields are consumed here. Any other element, such as a wrapper, is searched
        // for nested HG, HI or HZ records.
        if (!readHeaderValue(name, values))
            readContent(reader, values, state, depth + 1); // an element this reader does not know: look inside
    }
}

bool DWAM1492::readHeaderValue(const QStringRef &name, ExchangeValueReader &values)
{
    // Section and inspection names differ in their prefix, so the search order does not change
    // which row is found.
    const HeaderFields::Field *field = kSectionFields.find(name);
    if (!field)
        field = kInspectionFields.find(name);
    // The fixed texts hold nothing of the inspection; they are read like unknown elements.
    if (!field || !field->readsField())
        return false;
    // The value goes into readingHeader, the header load cleared before reading.
    HeaderFields::read(*field, values, readingHeader());
    return true;
}
