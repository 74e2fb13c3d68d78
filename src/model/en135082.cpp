#include "model/en135082.h"

#include "model/exchangevaluereader.h"
#include "model/headerfields.h"
#include "model/keptwriting.h"
#include "model/keptxml.h"
#include "model/observationfields.h"
#include "model/modellog.h"
#include "model/sharedcatalogue.h"
#include "model/xmlbytereader.h"

#include "foundation/readguard.h"
#include "foundation/reporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtDebug>

#include <cmath>
#include <map>
#include <memory>
#include <mutex>

using namespace ModelUtils;

namespace {

bool isNodeCode(const QString &code)
{
    return code == QLatin1String("BCD") || code == QLatin1String("BCE");
}

// Whether the program holds the catalogue resource at path. The resources cannot change while
// the program runs, and every inspection made asks (a project of hundreds of them), which looked
// the path up in the resource tree each time: the answers are kept, for as many languages as
// files plausibly name (the language comes from the file).
bool hasCatalogueResource(const QString &path)
{
    static std::mutex mutex;
    static QHash<QString, bool> held;
    const int kept = 64;
    const std::lock_guard<std::mutex> lock(mutex);
    const auto found = held.constFind(path);
    if (found != held.constEnd())
        return *found;
    const bool exists = QFile::exists(path);
    if (held.size() < kept)
        held.insert(path, exists);
    return exists;
}


// The group of a pipe inspection: "ZB" as this program writes it, "ZB_A" in files from the field.
// Groups with other suffixes hold other objects (manholes "ZB_C", cleaning records "ZB_G",
// "ZB_J"); a file keeps them, an inspection does not read them.
bool isGroup(const QStringRef &name)
{
    return name.startsWith(QLatin1String("ZB"));
}

bool isPipeGroup(const QStringRef &name)
{
    return name == QLatin1String("ZB") || name == QLatin1String("ZB_A");
}

bool isObservation(const QStringRef &name)
{
    return name.startsWith(QLatin1String("ZC"));
}

// Where the reader notes the group of the inspection (see Investigation::readAnchor).
enum Anchor { GroupAnchor };

namespace of = ObservationFields;
using O = ObservationRecord;

// The quantifications are node names for the node codes and numbers otherwise; which one is
// known only once the code has been read, wherever it stands in the record: the reader keeps the
// text, and finishObservation() takes it.
QString quantityText(const O &o, double O::*number, QString O::*text)
{
    if (isNodeCode(o.code))
        return (o.*text).trimmed().isEmpty() ? QString() : o.*text;
    return std::fabs(o.*number) > 1e-12 ? QString::number(o.*number, 'f', 2) : QString();
}

const of::Field kObservationRows[] = {
    of::text("A", &O::code),
    of::text("B", &O::character1),
    of::text("C", &O::character2),
    of::custom(
        "D", "quantity1", [](const O &o, const of::Context &) { return quantityText(o, &O::quantity1, &O::quantity1Text); },
        [](ExchangeValueReader &values, O &o) { o.quantity1Text = values.text(); }),
    of::custom(
        "E", "quantity2", [](const O &o, const of::Context &) { return quantityText(o, &O::quantity2, &O::quantity2Text); },
        [](ExchangeValueReader &values, O &o) { o.quantity2Text = values.text(); }),
    of::text("F", &O::remark),
    of::clock("G", &O::clockFrom, of::NonZero),
    of::onlyWhen(of::clock("H", &O::clockTo, of::NonZero), [](const O &o) { return o.clockFrom > 0; }),
    of::number("I", &O::distance, 2),
    of::custom(
        "J", "continuousDefect",
        [](const O &o, const of::Context &) {
            return o.continuousDefect.isEmpty() ? QString() : o.continuousDefect + QString::number(o.continuousDefectNumber);
        },
        [](ExchangeValueReader &values, O &o) {
            const QString text = values.text();
            o.continuousDefect = text.left(1);
            const QString number = text.mid(1);
            bool ok = true;
            o.continuousDefectNumber = number.isEmpty() ? 0 : number.toInt(&ok);
            if (!ok) {
                o.continuousDefectNumber = 0;
                values.badValue("J", text);
            }
        }),
    of::custom(
        "K", "joint", [](const O &o, const of::Context &) { return o.joint == 1 ? QStringLiteral("A") : QString(); },
        [](ExchangeValueReader &values, O &o) { o.joint = values.text() == QLatin1String("A") ? 1 : 0; }),
    of::photo("M"),
    // Some programs write the video with the time: "file.mpg|hh:mm:ss"; a changed time keeps it.
    of::merging(of::custom(
                    "N", "videoTime",
                    [](const O &o, const of::Context &) {
                        return o.videoTime.isValid() ? ModelUtils::videoTimeText(o.videoTime) : QString();
                    },
                    [](ExchangeValueReader &values, O &o) {
                        const QString text = values.text();
                        o.videoTime = ExchangeValueReader::parseVideoPosition(text.mid(text.lastIndexOf(QLatin1Char('|')) + 1));
                        if (!o.videoTime.isValid()) {
                            o.videoTime = QTime(0, 0);
                            if (!text.isEmpty())
                                values.badValue("N", text);
                        }
                    }),
                of::mergeVideoTime),
};
const of::Table kObservationFields(kObservationRows);

namespace hf = HeaderFields;

// The header group "ZB", in file order.
const hf::Field kHeaderRows[] = {
    hf::text("AAA", &InspectionHeader::sectionName),
    // Both carry the start node; a file with only the first one keeps it.
    hf::firstText("AAB", &InspectionHeader::startNode),
    hf::text("AAD", &InspectionHeader::startNode),
    hf::text("AAF", &InspectionHeader::endNode),
    hf::text("AAI", &InspectionHeader::street),
    hf::text("AAJ", &InspectionHeader::town),
    hf::text("AAK", &InspectionHeader::direction),
    hf::text("AAM", &InspectionHeader::client),
    hf::fixed("ABA", "EN13508-2:2003 A1"),
    hf::text("ABC", &InspectionHeader::startPosition),
    hf::fixed("ABE", "B"),
    hf::date("ABF", "yyyy-MM-dd"),
    hf::time("ABG", "hh:mm"),
    hf::text("ABH", &InspectionHeader::inspector),
    hf::text("ABJ", &InspectionHeader::orderNumber),
    hf::text("ABK", &InspectionHeader::videoReference),
    hf::text("ABP", &InspectionHeader::reason),
    hf::text("ACA", &InspectionHeader::profile),
    hf::profileSize("ACB", &InspectionHeader::height),
    hf::profileSize("ACC", &InspectionHeader::width),
    hf::text("ACD", &InspectionHeader::material),
    hf::text("ACE", &InspectionHeader::lining),
    hf::fixed("ACJ", "A"),
    hf::text("ACK", &InspectionHeader::sewerKind),
    hf::text("ACM", &InspectionHeader::cleaning),
    hf::text("ADC", &InspectionHeader::flowControl),
};
const hf::Table kHeaderFields(kHeaderRows);

// The program's translation into a catalogue language, loaded once per language: a description
// has the language of its catalogue, whatever language the user interface has. Null for German,
// the language of the program's texts, and for a language without a translation file.
const QTranslator *catalogueTranslator(const QString &language)
{
    static std::mutex mutex;
    static std::map<QString, std::unique_ptr<QTranslator>> translators;
    const std::lock_guard<std::mutex> lock(mutex);
    const auto found = translators.find(language);
    if (found != translators.end())
        return found->second.get();
    std::unique_ptr<QTranslator> translator;
    if (language != QLatin1String("de")) {
        translator = std::make_unique<QTranslator>();
        // Used from any thread, owned by none.
        translator->moveToThread(nullptr);
        if (!translator->load(QCoreApplication::applicationDirPath() + QStringLiteral("/data/ZOZOrure_%1.qm").arg(language)))
            translator.reset();
    }
    return translators.emplace(language, std::move(translator)).first->second.get();
}

} // namespace

EN135082::EN135082(const QString &language)
    : m_language(language)
{
    loadCatalog();
    buildCodeIndex();
    createCompleter();
    setNormKind(NormEN135082);
}

void EN135082::loadCatalog()
{
    const QString path = QStringLiteral(":/norm/EN_135082_%1.xml").arg(m_language);
    if (hasCatalogueResource(path)) {
        const OptionLists lists{{QStringLiteral("system"), &options().system},
                                {QStringLiteral("material"), &options().material},
                                {QStringLiteral("section"), &options().profile},
                                {QStringLiteral("direction"), &options().direction},
                                {QStringLiteral("start_position"), &options().startPosition},
                                {QStringLiteral("hold_back"), &options().flowControl},
                                {QStringLiteral("lining"), &options().lining},
                                {QStringLiteral("reasons"), &options().reason}};
        loadSharedCatalogue(path, m_catalogue, lists, [&] { readCatalogFile(path, lists); });
    } else {
        qCDebug(lcModel) << "no EN 13508-2 catalogue for the language" << m_language;
    }
    // Option texts like the catalogue's, in its language.
    options().cleaning.insert(QStringLiteral("A"), word(QT_TRANSLATE_NOOP("EN135082", "durchgeführt")));
    options().cleaning.insert(QStringLiteral("B"), word(QT_TRANSLATE_NOOP("EN135082", "nicht durchgeführt")));
}

QString EN135082::fileLanguage(const QString &path)
{
    QFile file;
    QString refusal;
    if (ReadGuard::openFile(file, path, ReadGuard::LargeFileLimit, refusal)) {
        QXmlStreamReader reader(&file);
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (reader.name() == QLatin1String("A2")) {
                QString language;
                readTextElement(reader, language);
                if (!language.isEmpty())
                    return language;
                break;
            }
            // The language comes before the header and the observations.
            if (isGroup(reader.name()))
                break;
        }
    }
    return QStringLiteral("de");
}

void EN135082::completeHeader(InspectionHeader &h) const
{
    // The profile "A" is circular: one diameter.
    if (h.profile == QLatin1String("A"))
        h.width = h.height;
}

bool EN135082::load(const QString &path)
{
    beginLoad();
    QByteArray bytes;
    if (readXmlInput(path, bytes)) {
        XmlByteReader reader(bytes, contentChecksum());
        readMainData(reader);
        // Read to the end, so that a file cut short is noticed wherever the reading stopped.
        while (!reader.atEnd())
            reader.readNext();
        if (reader.hasError())
            noteStructureProblem(xmlErrorText(reader));
        readSideFile(path);
    }
    setPath(path);
    // A language without a catalogue (Dutch files are common) has no texts for the codes: the
    // observations show their codes with their remarks, which is said once.
    if (!hasCatalogue() && !observations().isEmpty() && !isReadingBack())
        Reporter::notice(tr("Für die Sprache \"%1\" der Datei %2 gibt es keinen Katalog: die Beobachtungen zeigen ihre Codes "
                            "und Bemerkungen ohne Beschreibung.")
                             .arg(m_language, QDir::toNativeSeparators(path)));
    return finishLoad(path);
}

bool EN135082::hasCatalogue() const
{
    return !m_catalogue.isEmpty();
}

QString EN135082::word(const char *german, const char *context) const
{
    const QTranslator *translator = catalogueTranslator(m_language);
    const QString translated = translator ? translator->translate(context, german) : QString();
    return translated.isEmpty() ? QString::fromUtf8(german) : translated;
}

QString EN135082::descriptionPhotoNote() const
{
    return word(QT_TRANSLATE_NOOP("Investigation", ", Foto angelegt"), "Investigation");
}

bool EN135082::isReverseDirection() const
{
    return header().direction != QLatin1String("A");
}

// --- texts

QString EN135082::observationDescription(const ObservationRecord &o) const
{
    if (o.code.isEmpty())
        return QString();
    // A code the catalogue lacks has no text, but its values are shown as the file holds them.
    const bool known = m_catalogue.contains(o.code.left(2));
    QString text = known ? catalogueDescription(o) : QString();
    if (isNodeCode(o.code) || !known) {
        // The start and end nodes carry plain numbers without units.
        if (std::fabs(o.quantity1) > 1e-12)
            text += QStringLiteral(", ") + QString::number(o.quantity1, 'f', 2);
        if (std::fabs(o.quantity2) > 1e-12)
            text += QStringLiteral(", ") + QString::number(o.quantity2, 'f', 2);
    } else {
        text += quantityDescription(o);
    }
    DescriptionWords words;
    words.at = word(QT_TRANSLATE_NOOP("EN135082", "bei"));
    words.from = word(QT_TRANSLATE_NOOP("EN135082", "von"));
    words.to = word(QT_TRANSLATE_NOOP("EN135082", "bis"));
    words.oclock = word(QT_TRANSLATE_NOOP("EN135082", "Uhr"));
    words.joint = word(QT_TRANSLATE_NOOP("EN135082", "Schaden tritt an der Rohrverbindung auf"));
    words.pipeLength = word(QT_TRANSLATE_NOOP("EN135082", "Schaden über die Baulänge eines Rohres"));
    words.continuous = word(QT_TRANSLATE_NOOP("EN135082", "Streckenschaden Nr."));
    words.begin = word(QT_TRANSLATE_NOOP("EN135082", "Anfang"));
    words.end = word(QT_TRANSLATE_NOOP("EN135082", "Ende"));
    words.photo = descriptionPhotoNote();
    text += descriptionTail(o, words, QString());
    // Without a catalogue the description is what the observation itself holds.
    return known || !text.startsWith(QLatin1String(", ")) ? text : text.mid(2);
}

QString EN135082::addStartNode(const QTime &videoTime)
{
    return insertStartNode(videoTime, QStringLiteral("A"));
}

int EN135082::systemText() const
{
    // Told apart by the option's code, which every catalogue language shares; trade effluent
    // counts as foul water.
    static const QHash<QString, int> classes{{QStringLiteral("A"), 3},
                                             {QStringLiteral("B"), 2},
                                             {QStringLiteral("C"), 1},
                                             {QStringLiteral("D"), 2}};
    return classes.value(header().sewerKind.trimmed(), 0);
}


TextTable EN135082::mainDataTable() const
{
    const InspectionHeader &h = header();
    TextTable table;

    table.beginTable();
    table.beginRow();
    if (!h.inspector.isEmpty())
        table.addPair(tr("Inspekteur: "), h.inspector);
    if (!h.client.isEmpty())
        table.addPair(tr("Kunde: "), h.client);
    table.addPair(tr("Ort: "), h.street);
    table.endRow();
    table.endTable();

    table.beginTable();
    table.beginRow();
    table.addPair(tr("Haltung: "), h.sectionName);
    table.addPair(tr("Zulaufknoten: "), h.startNode);
    table.addPair(tr("Ablaufknoten: "), h.endNode);
    table.endRow();
    table.endTable();

    table.beginTable();
    table.addPair(tr("Reinigung: "), optionText(options().cleaning, h.cleaning));
    table.addEmptyLine();
    table.addPair(tr("Wasserhaltung: "), optionText(options().flowControl, h.flowControl));
    table.addEmptyLine();
    table.addPair(tr("Richtung: "), optionText(options().direction, h.direction));
    table.addEmptyLine();
    table.addPair(tr("Startpunkt: "), optionText(options().startPosition, h.startPosition));
    table.endTable();

    table.beginTable();
    table.beginRow();
    table.addPair(tr("Profil:"), optionText(options().profile, h.profile));
    if (h.profile == QLatin1String("A")) {
        table.addInt(tr("Durchmesser: "), truncatedMillimetres(h.height));
    } else {
        table.addInt(tr("Höhe: "), truncatedMillimetres(h.height));
        table.addInt(tr("Breite: "), truncatedMillimetres(h.width));
    }
    table.endRow();
    table.endTable();

    table.beginTable();
    table.addPair(tr("Material: "), optionText(options().material, h.material));
    table.endTable();

    if (!h.lining.isEmpty()) {
        table.beginTable();
        table.addPair(tr("Auskleidung: "), optionText(options().lining, h.lining));
        table.endTable();
    }
    if (!h.sewerKind.isEmpty()) {
        table.beginTable();
        table.addPair(tr("Abwassertyp: "), optionText(options().system, h.sewerKind));
        table.endTable();
    }
    return table;
}

QStringList EN135082::mainDataList() const
{
    return shortHeaderList(QStringLiteral("EN_13508_2"), optionText(options().system, header().sewerKind));
}

QStringList EN135082::mainDataListFull() const
{
    const InspectionHeader &h = header();
    return {QStringLiteral("EN_13508_2"),
            h.orderNumber,
            h.date.toString(QStringLiteral("dd.MM.yyyy")),
            h.time.toString(QStringLiteral("hh:mm")),
            h.inspector,
            h.client,
            h.town,
            h.street,
            h.startNode,
            h.endNode,
            optionText(options().direction, h.direction),
            optionText(options().system, h.sewerKind),
            optionText(options().material, h.material),
            optionText(options().profile, h.profile),
            millimetreText(h.width),
            millimetreText(h.height),
            optionText(options().cleaning, h.cleaning),
            optionText(options().flowControl, h.flowControl),
            optionText(options().startPosition, h.startPosition),
            optionText(options().reason, h.reason),
            optionText(options().lining, h.lining),
            metreText(inspectedLength())};
}

QVector<PrintJob> EN135082::inspectionPrintJob()
{
    return makeInspectionJobs(isReverseDirection() ? 1 : 0);
}

QVector<PrintJob> EN135082::photoPrintJob()
{
    return makePhotoJobs(isReverseDirection() ? 1 : 0);
}

// --- writing

void EN135082::writeDocument(QXmlStreamWriter &writer)
{
    writer.setAutoFormatting(true);
    writer.writeStartDocument(QStringLiteral("1.0"), true);
    writer.writeStartElement(QStringLiteral("DATA"));
    writer.writeStartElement(QStringLiteral("ZA"));
    writeTextElement(writer, QStringLiteral("A2"), m_language);
    writeTextElement(writer, QStringLiteral("A6"), QStringLiteral("2010"));
    writer.writeEndElement();

    writer.writeStartElement(QStringLiteral("ZB"));
    HeaderFields::write(writer, writtenHeader(header()), kHeaderFields);
}

void EN135082::writeObservation(QXmlStreamWriter &writer, int index)
{
    ObservationFields::write(writer, QStringLiteral("ZC"), observations().at(index), kObservationFields, {});
}

void EN135082::writeFilms(QXmlStreamWriter &writer)
{
    writer.writeEndElement(); // ZB
    writer.writeEndElement(); // DATA
    writer.writeEndDocument();
}

bool EN135082::writeKept(QByteArray &bytes, QStringList &lost)
{
    KeptXml document;
    if (!document.parse(keptBytes()))
        return false;
    const int group = document.elementEndingAt(readAnchor(GroupAnchor));
    if (group < 0)
        return false;
    static const KeptWriting::HeaderPart part{"ZB", kHeaderFields, {}, {QStringLiteral("ZC")}};
    KeptWriting::header(document, group, part, headerAsRead(), header(), lost);
    KeptWriting::ObservationPlace place;
    place.container = group;
    place.table = kObservationFields;
    place.newElement = observationMarkup(document);
    return writeKeptObservations(document, place, bytes, lost);
}

QVector<Investigation::HeldValue> EN135082::heldHeaderValues(const InspectionHeader &header) const
{
    QVector<HeldValue> held = EN135082Investigation::heldHeaderValues(header);
    KeptWriting::appendHeld(held, kHeaderFields, writtenHeader(header));
    return held;
}

// A file of this program's own names the video it found where the header names none; a file of
// another program keeps what it held.
InspectionHeader EN135082::writtenHeader(const InspectionHeader &header) const
{
    return keepsFile() ? header : namingFoundVideo(header);
}

Investigation::HeldValue EN135082::heldObservationValues(const InspectionHeader &, const ObservationRecord &observation, int index) const
{
    return KeptWriting::held(kObservationFields, observation, index, {});
}

// --- reading

ExchangeValueReader EN135082::values(QXmlStreamReader &reader)
{
    return ExchangeValueReader(reader, [this](const QString &problem) { noteReadProblem(problem); });
}

// The inspection of a file is its first pipe group that holds observations; a group without any
// is passed over. A file whose pipe groups hold no observations at all is an inspection without
// observations when one of them holds header data this reader knows. Groups of other objects
// (manholes, cleaning records) are no inspection: a save keeps them as they are. Header and
// observations are read in one pass over the file, and what the file does not hold stays empty:
// a save adds nothing the file did not have.
void EN135082::readMainData(QXmlStreamReader &reader)
{
    readingHeader() = InspectionHeader();
    takeReadObservations({});
    if (!reader.readNextStartElement()) {
        noteLoadFailure(reader.hasError() ? xmlErrorText(reader) : tr("Die Datei ist leer."));
        return;
    }
    if (reader.name() != QLatin1String("DATA")) {
        noteLoadFailure(tr("Die Datei ist keine EN 13508-2-Datei (Wurzelelement \"%1\" statt \"DATA\").")
                            .arg(reader.name().toString()));
        return;
    }
    InspectionHeader withoutObservations;
    qint64 withoutObservationsPlace = -1;
    int knownGroups = 0;       // groups without observations that hold header data
    int observationGroups = 0; // groups with observations
    while (reader.readNextStartElement()) {
        if (!isPipeGroup(reader.name())) {
            reader.skipCurrentElement();
            continue;
        }
        if (observationGroups > 0) {
            if (holdsObservation(reader))
                ++observationGroups;
            continue;
        }
        const qint64 place = reader.characterOffset();
        InspectionHeader header;
        bool known = false;
        if (readHeaderGroup(reader, header, known)) {
            readingHeader() = header;
            setReadAnchor(GroupAnchor, place);
            ++observationGroups;
            if (!readGroupObservations(reader))
                return;
            continue;
        }
        if (known && knownGroups++ == 0) {
            withoutObservations = header;
            withoutObservationsPlace = place;
        }
    }

    int further = 0;
    if (observationGroups > 0) {
        further = observationGroups - 1;
    } else if (knownGroups > 0) {
        readingHeader() = withoutObservations;
        setReadAnchor(GroupAnchor, withoutObservationsPlace);
        further = knownGroups - 1;
        // The whole file was read for the header: a damage is named before the count.
        if (reader.hasError())
            noteStructureProblem(xmlErrorText(reader));
    } else if (reader.hasError()) {
        noteLoadFailure(xmlErrorText(reader));
    } else {
        noteLoadFailure(tr("Die Datei enthält keine Inspektion: keine Kopfgruppe (\"ZB\") mit Haltungsdaten oder Beobachtungen."));
    }
    if (further > 0)
        noteStructureProblem(tr("Die Datei enthält %n weitere Inspektion(en); nur die erste wurde gelesen.", nullptr, further));
}

// Reads the header elements of the group the reader stands on, up to its first observation
// (true; the reader then stands on it) or to its end (false). known tells whether the group held
// a header element of a pipe inspection.
bool EN135082::readHeaderGroup(QXmlStreamReader &reader, InspectionHeader &h, bool &known)
{
    ExchangeValueReader fieldValues = values(reader);
    while (reader.readNextStartElement()) {
        const QStringRef name = reader.name();
        if (isObservation(name))
            return true;
        const HeaderFields::Field *field = kHeaderFields.find(name);
        if (!field) {
            reader.skipCurrentElement();
            continue;
        }
        if (field->readsField())
            known = true;
        HeaderFields::read(*field, fieldValues, h);
    }
    return false;
}

// Reads the observations of the group, from the first one, on whose start the reader stands, to
// the group's end; header elements among them are passed over. False when the file breaks off:
// the record cut off is not kept.
bool EN135082::readGroupObservations(QXmlStreamReader &reader)
{
    QVector<ObservationRecord> read;
    QVector<qint64> places;
    ExchangeValueReader fieldValues = values(reader);
    bool complete = true;
    do {
        if (!isObservation(reader.name())) {
            reader.skipCurrentElement();
            continue;
        }
        const qint64 place = reader.characterOffset();
        ObservationRecord observation;
        ObservationFields::read(reader, fieldValues, observation, kObservationFields);
        if (reader.hasError()) {
            complete = false;
            break;
        }
        finishObservation(observation, fieldValues);
        ObservationFields::appendRead(read, places, std::move(observation), place, reader);
    } while (reader.readNextStartElement());
    takeReadObservations(std::move(read), std::move(places));
    return complete;
}

// Whether the group the reader stands on holds an observation; the reader is left at the
// group's end.
bool EN135082::holdsObservation(QXmlStreamReader &reader)
{
    bool observation = false;
    while (reader.readNextStartElement()) {
        if (isObservation(reader.name()))
            observation = true;
        reader.skipCurrentElement();
    }
    return observation;
}

// The quantifications, read as texts, as the code they came with has them: node names for the
// node codes, numbers for every other.
void EN135082::finishObservation(ObservationRecord &o, ExchangeValueReader &values)
{
    if (isNodeCode(o.code))
        return;
    const struct
    {
        QString O::*text;
        double O::*number;
        const char *element;
    } quantities[] = {{&O::quantity1Text, &O::quantity1, "D"}, {&O::quantity2Text, &O::quantity2, "E"}};
    for (const auto &q : quantities) {
        const QString text = o.*q.text;
        (o.*q.text).clear();
        if (text.isEmpty())
            continue;
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (ok && std::isfinite(value))
            o.*q.number = value;
        else
            values.badValue(q.element, text);
    }
}
