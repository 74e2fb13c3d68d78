/*
 * Implements the DanDas inspection format. The constructor loads the catalogue from a Qt resource,
 * indexes its codes and sets the norm kind, and every lookup then searches that catalogue by code.
 * Loading reads the whole file once and re-encodes it from Windows-1252 when it is not valid
 * UTF-8. readMainData then takes the header group DZB, and readObservations takes the DZC records
 * and the character offset of each. Saving either writes a fresh document, through writeDocument,
 * writeObservation and writeFilms in that order, or goes through writeKept, which patches the
 * bytes as they were read so that elements this class does not model stay in the file.
 */
#include "model/dandas.h"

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
#include <QRegularExpression>
#include <QTextCodec>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstring>
#include <iterator>
#include <utility>

namespace {

// The leading ":/" makes this a Qt resource path, so the catalogue comes from inside the program,
// not from a file beside it.
const QString kCatalogPath = QStringLiteral(":/norm/DanDas_da.xml");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// Codes that the lookups and the description treat as having no characterisation, class or
// quantity although the catalogue does not list them.
bool isSpecialCode(const QString &code)
{
    return code == QLatin1String("SI") || code == QLatin1String("EI") || code == QLatin1String("CO");
}

namespace hf = HeaderFields;

// The header group "DZB", in file order. Its last element, "AAW", ends the header. The reader
// takes the rows' kinds but reports bad values in this format's own words.
const hf::Field kHeaderRows[] = {
    hf::text("AAA", &InspectionHeader::sectionName),
    hf::text("AAB", &InspectionHeader::startNode),
    hf::text("AAC", &InspectionHeader::startNodeType),
    hf::text("AAD", &InspectionHeader::endNode),
    hf::text("AAE", &InspectionHeader::endNodeType),
    hf::text("AAF", &InspectionHeader::town),
    hf::text("AAG", &InspectionHeader::street),
    hf::text("AAH", &InspectionHeader::direction),
    hf::text("AAI", &InspectionHeader::client),
    hf::text("AAJ", &InspectionHeader::profile),
    hf::profileSize("AAK", &InspectionHeader::height, 2),
    hf::profileSize("AAL", &InspectionHeader::width, 2),
    hf::date("AAM", "yyyy-MM-dd"),
    hf::text("AAN", &InspectionHeader::reason),
    hf::text("AAO", &InspectionHeader::material),
    hf::text("AAP", &InspectionHeader::cleaning),
    hf::text("AAQ", &InspectionHeader::inspector),
    hf::text("AAR", &InspectionHeader::sewerKind),
    hf::text("AAS", &InspectionHeader::videoReference),
    hf::text("AAT", &InspectionHeader::videoMedium),
    hf::text("AAU", &InspectionHeader::pipeType),
    hf::text("AAV", &InspectionHeader::inspectionKind),
    hf::text("AAW", &InspectionHeader::weather),
};
// Fresh writing, kept writing, held values and readMainData's lookups all share this table.
// readMainData also stops at the table's last row.
const hf::Table kHeaderFields(kHeaderRows);

// Where the reader notes the header group (see Investigation::readAnchor).
enum Anchor { HeaderAnchor };

namespace of = ObservationFields;
using O = ObservationRecord;

// An observation "DZC", in file order. The reader takes the rows' kinds but reports bad values in
// this format's own words.
const of::Field kObservationRows[] = {
    of::text("A", &O::code),
    of::videoTime("B"),
    of::number("C", &O::distance, 2),
    of::number("D", &O::quantity1, 2),
    of::text("F", &O::character1),
    of::onlyWhen(of::integer("E", &O::damageClass), [](const O &o) { return o.damageClass >= 0; }),
    of::text("G", &O::remark),
    of::photo("H"),
};
// Reading, fresh writing, kept writing and held-value comparison all use this one table, so a row
// added here reaches all four.
const of::Table kObservationFields(kObservationRows);

// The row of an element; null for one no row reads.
const of::Field *observationField(const char *element)
{
    // Linear search over the rows, compared by element name.
    for (const of::Field *field = kObservationFields.begin; field != kObservationFields.end; ++field) {
        if (std::strcmp(element, field->element) == 0)
            return field;
    }
    return nullptr;
}

QString location(const QXmlStreamReader &reader)
{
    // The reader's line and column, e.g. "12:7"; every read-problem message quotes it.
    return QStringLiteral("%1:%2").arg(reader.lineNumber()).arg(reader.columnNumber());
}

} // namespace

DanDas::DanDas()
{
    // buildCodeIndex walks m_catalog, so the catalogue must be loaded first.
    loadCatalog();
    buildCodeIndex();
    createCompleter();
    setNormKind(NormDanDas);
}

// --- catalogue

void DanDas::loadCatalog()
{
    // readCatalogFile is passed as the callback that fills m_catalog and the maps named by
    // optionLists().
    ModelUtils::loadSharedCatalogue(kCatalogPath, m_catalog, optionLists(), [this] { readCatalogFile(); });
}

QHash<QString, OptionMap *> DanDas::optionLists()
{
    // Maps element names inside "texte" to the option maps they fill. readCatalogTexts skips any
    // name not listed here.
    return {
        {QStringLiteral("node_type"), &options().nodeType},
        {QStringLiteral("direction"), &options().direction},
        {QStringLiteral("section"), &options().profile},
        {QStringLiteral("sectionsrc"), &options().profileSource},
        {QStringLiteral("material"), &options().material},
        {QStringLiteral("materialsrc"), &options().materialSource},
        {QStringLiteral("system"), &options().system},
        {QStringLiteral("cleaning"), &options().cleaning},
        {QStringLiteral("pipe_use"), &options().pipeType},
        {QStringLiteral("methode"), &options().inspectionKind},
        {QStringLiteral("weather"), &options().weather},
    };
}

void DanDas::readCatalogFile()
{
    // Cleared first, so a failed open leaves an empty catalogue rather than types from an earlier
    // read.
    m_catalog.clear();
    QFile file(kCatalogPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcModel) << "cannot open" << kCatalogPath;
        return;
    }
    QXmlStreamReader reader(&file);
    // One root element; reading on after its end would count as a broken document.
    if (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("DANDAS"))
            readCatalogRoot(reader);
        else
            qCDebug(lcModel) << "loadDandasData false name" << reader.name();
    }
    // Any XML error, including one met inside readCatalogRoot, is logged with its position.
    // Whatever was read before the error stays in m_catalog.
    if (reader.hasError())
        qCWarning(lcModel) << kCatalogPath << reader.errorString() << location(reader);
}

void DanDas::readCatalogRoot(QXmlStreamReader &reader)
{
    while (reader.readNextStartElement()) {
        qCDebug(lcModel) << "loadDandasdata name" << reader.name();
        if (reader.name() == QLatin1String("texte")) {
            readCatalogTexts(reader);
        } else if (reader.name() == QLatin1String("type")) {
            readCatalogType(reader);
        } else {
            qCDebug(lcModel) << "loadDandasdata weird Entry" << reader.name();
            reader.skipCurrentElement();
        }
    }
}

void DanDas::readCatalogTexts(QXmlStreamReader &reader)
{
    const QHash<QString, OptionMap *> lists = optionLists();
    qCDebug(lcModel) << "in loadTexte";
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        qCDebug(lcModel) << "in loadTexte name" << name;
        // value() yields null for a name not in the list, and that element is skipped whole.
        if (OptionMap *map = lists.value(name))
            ModelUtils::readOptionList(reader, name, *map);
        else
            reader.skipCurrentElement();
    }
}

void DanDas::readCatalogType(QXmlStreamReader &reader)
{
    // Filled completely from its children before it is inserted under its token. A type without a
    // token element is inserted under an empty token.
    DanDasCatalogType type;
    while (reader.readNextStartElement()) {
        qCDebug(lcModel) << "loadDandasEntry name" << reader.name();
        if (reader.name() == QLatin1String("token")) {
            ModelUtils::readTextElement(reader, type.token);
        } else if (reader.name() == QLatin1String("text")) {
            ModelUtils::readTextElement(reader, type.text);
        } else if (reader.name() == QLatin1String("subtype")) {
            DanDasEntry entry;
            readCatalogSubtype(reader, entry);
            type.entries.append(entry);
        } else {
            reader.skipCurrentElement();
        }
    }
    m_catalog.insert(type.token, type);
}

void DanDas::readCatalogSubtype(QXmlStreamReader &reader, DanDasEntry &entry)
{
    while (reader.readNextStartElement()) {
        const QStringRef name = reader.name();
        if (name == QLatin1String("token")) {
            ModelUtils::readTextElement(reader, entry.token);
        } else if (name == QLatin1String("text")) {
            ModelUtils::readTextElement(reader, entry.text);
        } else if (name == QLatin1String("character")) {
            // Each "sub" yields a token–text pair stored under its token. Children other than
            // "sub" are skipped, and so are children of "sub" other than token and text.
            while (reader.readNextStartElement()) {
                if (reader.name() != QLatin1String("sub")) {
                    qCDebug(lcModel) << "readCharacter name" << reader.name();
                    reader.skipCurrentElement();
                    continue;
                }
                QString token;
                QString text;
                while (reader.readNextStartElement()) {
                    if (reader.name() == QLatin1String("token"))
                        ModelUtils::readTextElement(reader, token);
                    else if (reader.name() == QLatin1String("text"))
                        ModelUtils::readTextElement(reader, text);
                    else
                        reader.skipCurrentElement();
                }
                entry.characters.insert(token, qMakePair(token, text));
            }
        } else if (name == QLatin1String("class")) {
            // Each text inside "class" holds "min,max", e.g. "1,5" sets classMin 1 and classMax 5.
            // A later well-formed text overwrites earlier bounds, and a non-numeric part becomes
            // 0. A text with fewer than two comma parts sets done, and every text after it is
            // skipped.
            bool done = false;
            while (reader.readNextStartElement()) {
                if (done || reader.name() != QLatin1String("text")) {
                    reader.skipCurrentElement();
                    continue;
                }
                QString text;
                ModelUtils::readTextElement(reader, text);
                const QStringList parts = text.split(QLatin1Char(','));
                if (parts.size() < 2) {
                    done = true;
                    continue;
                }
                entry.classMin = parts.at(0).trimmed().toInt();
                entry.classMax = parts.at(1).trimmed().toInt();
            }
        } else if (name == QLatin1String("quantify")) {
            while (reader.readNextStartElement()) {
                if (reader.name() != QLatin1String("sub")) {
                    qCDebug(lcModel) << "quantify weird entry" << reader.name();
                    reader.skipCurrentElement();
                    continue;
                }
                // Every text under any quantify sub overwrites entry.unit, so the last one read
                // wins.
                while (reader.readNextStartElement()) {
                    if (reader.name() == QLatin1String("text")) {
                        ModelUtils::readTextElement(reader, entry.unit);
                    } else {
                        qCDebug(lcModel) << "subquantify weird entry" << reader.name();
                        reader.skipCurrentElement();
                    }
                }
            }
        } else {
            reader.skipCurrentElement();
        }
    }
}

void DanDas::buildCodeIndex()
{
    clearCodes();
    QStringList tokens;
    // Collects the subtype tokens of every catalogue type and hands them to addCodes in one list.
    for (const DanDasCatalogType &type : qAsConst(m_catalog)) {
        for (const DanDasEntry &e : type.entries)
            tokens << e.token;
    }
    addCodes(tokens);
}

const DanDasEntry &DanDas::entry(const QString &code) const
{
    // A static empty entry stands for an unknown code, so callers always get a reference: empty
    // text, no characters, empty unit. The search is linear over all types on each call, and the
    // first matching token wins.
    static const DanDasEntry none;
    for (const DanDasCatalogType &type : m_catalog) {
        for (const DanDasEntry &e : type.entries) {
            if (e.token == code)
                return e;
        }
    }
    return none;
}

bool DanDas::isKnownCode(const QString &code) const
{
    // An empty code and the special codes count as known, so load() does not list them as unknown.
    return code.isEmpty() || isSpecialCode(code) || codes().contains(code);
}

// --- lookups

QStringList DanDas::characterTexts(const QString &code) const
{
    QStringList texts;
    for (const auto &pair : entry(code).characters)
        texts << pair.second;
    return texts;
}

QStringList DanDas::characterTokens(const QString &code) const
{
    QStringList tokens;
    for (const auto &pair : entry(code).characters)
        tokens << pair.first;
    return tokens;
}

QString DanDas::characterToken(const QString &code, const QString &text) const
{
    const DanDasEntry &e = entry(code);
    for (const auto &pair : e.characters) {
        if (pair.second == text)
            return pair.first;
    }
    // When no character text matches, the first stored token is returned instead. An entry without
    // characters yields an empty string.
    return e.characters.isEmpty() ? QString() : e.characters.first().first;
}

QStringList DanDas::classValues(const QString &code) const
{
    const DanDasEntry &e = entry(code);
    QStringList values;
    // The upper bound is excluded: bounds 1 and 5 give 1, 2, 3, 4, and equal bounds give an empty
    // list.
    for (int c = e.classMin; c < e.classMax; ++c)
        values << QString::number(c);
    return values;
}

QString DanDas::quantityUnit(const QString &code) const
{
    return entry(code).unit;
}

bool DanDas::hasCharacter(const QString &code) const
{
    // VA carries a quantity instead of a character, OB has a class but no character, and the
    // special codes have neither.
    return code != QLatin1String("VA") && code != QLatin1String("OB") && !isSpecialCode(code);
}

bool DanDas::hasClass(const QString &code) const
{
    return code != QLatin1String("VA") && !isSpecialCode(code);
}

bool DanDas::hasQuantity(const QString &code) const
{
    return code == QLatin1String("VA");
}

// --- texts

QString DanDas::observationDescription(const ObservationRecord &o) const
{
    // Starts with the catalogue text of the code and appends parts by the code's rules. For VA
    // with quantity 3.5 the result is "text, 3.50U", where U is the catalogue unit.
    const DanDasEntry &e = entry(o.code);
    QString text = e.text;
    // An empty string is appended after the comma when character1 is not among the entry's
    // characters.
    if (hasCharacter(o.code))
        text += QStringLiteral(", ") + e.characters.value(o.character1).second;
    if (o.code == QLatin1String("VA"))
        text += QStringLiteral(", %1%2").arg(o.quantity1, 0, 'f', 2).arg(e.unit);
    // The words between the catalogue texts are Danish as they are, whatever the UI language.
    if (o.code != QLatin1String("VA") && !isSpecialCode(o.code))
        text += QStringLiteral(", observation klasse ") + QString::number(o.damageClass);
    if (!o.remark.isEmpty())
        text += QStringLiteral(", ") + o.remark;
    if (!o.photoFile.isEmpty())
        text += QStringLiteral(", foto taget");
    return text;
}

int DanDas::systemText() const
{
    // Maps the option text of the sewer kind to a number by substring, checked in this order: Regn
    // gives 1, Spilde 2, Fælles 3, anything else 0.
    const QString text = options().system.value(header().sewerKind);
    if (text.contains(QLatin1String("Regn")))
        return 1;
    if (text.contains(QLatin1String("Spilde")))
        return 2;
    if (text.contains(QStringLiteral("Fælles")))
        return 3;
    return 0;
}

ModelUtils::TextTable DanDas::mainDataTable() const
{
    const InspectionHeader &h = header();
    ModelUtils::TextTable table;
    table.beginTable();
    table.beginRow();
    table.addPair(tr("Operatør: "), h.inspector);
    table.addPair(tr("Kunden: "), h.client);
    table.addPair(tr("By: "), h.town);
    table.addPair(tr("Vej: "), h.street);
    table.endRow();
    table.beginRow();
    table.addDate(tr("Dato: "), h.date, kDateFormat);
    table.endRow();
    table.beginRow();
    table.addPair(tr("Inspektionsårsag: "), h.reason);
    table.addPair(tr("Spulet: "), optionText(options().cleaning, h.cleaning));
    table.addPair(tr("Inspektionretning: "), optionText(options().direction, h.direction));
    table.addPair(tr("Vejrlig: "), optionText(options().weather, h.weather));
    table.addPair(tr("Inspektionsmetode: "), optionText(options().inspectionKind, h.inspectionKind));
    table.endRow();
    table.beginRow();
    table.addPair(tr("Start Punkt: "), h.startNode);
    table.addPair(QStringLiteral(" "), optionText(options().nodeType, h.startNodeType));
    table.addPair(tr("Slut Punkt: "), h.endNode);
    table.addPair(QStringLiteral(" "), optionText(options().nodeType, h.endNodeType));
    table.endRow();
    table.beginRow();
    table.addPair(tr("Tværsnit: "), optionText(options().profile, h.profile));
    // Only a profile of exactly "A" shows one diameter; any other profile shows height and width.
    // completeHeader, by contrast, treats every profile starting with A as circular.
    if (h.profile == QLatin1String("A")) {
        table.addInt(tr("Diameter: "), ModelUtils::truncatedInt(h.height));
    } else {
        table.addInt(tr("Højde: "), ModelUtils::truncatedInt(h.height));
        table.addInt(tr("Bredde: "), ModelUtils::truncatedInt(h.width));
    }
    table.endRow();
    table.beginRow();
    table.addPair(tr("Materiale: "), optionText(options().material, h.material));
    table.endRow();
    table.beginRow();
    table.addPair(tr("System: "), optionText(options().system, h.sewerKind));
    table.addPair(tr("I Brug: "), optionText(options().pipeType, h.pipeType));
    table.endRow();
    table.beginRow();
    table.addPair(tr("Medie-ID: "), h.videoReference);
    table.addPair(tr("Medie: "), h.videoMedium);
    table.endRow();
    table.endTable();
    return table;
}

QStringList DanDas::mainDataList() const
{
    const InspectionHeader &h = header();
    // Seventeen columns in a fixed order, the last left empty. Sizes are rounded to whole
    // millimetres (width 300.4 gives "300mm"), and the length keeps two decimals, e.g. "12.50m".
    return {QStringLiteral("DANDAS"),
            h.date.toString(QStringLiteral("dd.MM.yyyy")),
            h.inspector,
            h.client,
            h.town,
            h.street,
            h.startNode,
            h.endNode,
            optionText(options().material, h.material),
            optionText(options().profile, h.profile),
            QStringLiteral("%1mm").arg(h.width, 0, 'f', 0),
            QStringLiteral("%1mm").arg(h.height, 0, 'f', 0),
            optionText(options().system, h.sewerKind),
            optionText(options().direction, h.direction),
            h.videoReference,
            QStringLiteral("%1m").arg(inspectedLength(), 0, 'f', 2),
            QString()};
}

QStringList DanDas::mainDataListFull() const
{
    const InspectionHeader &h = header();
    // Twenty-four columns. Beside the fields of mainDataList it adds node types, pipe use, reason,
    // cleaning, medium, method and weather, and it has no trailing empty column.
    return {QStringLiteral("DANDAS"),
            h.date.toString(QStringLiteral("dd.MM.yyyy")),
            h.inspector,
            h.client,
            h.town,
            h.street,
            h.startNode,
            optionText(options().nodeType, h.startNodeType),
            h.endNode,
            optionText(options().nodeType, h.endNodeType),
            optionText(options().direction, h.direction),
            optionText(options().system, h.sewerKind),
            optionText(options().pipeType, h.pipeType),
            h.reason,
            optionText(options().cleaning, h.cleaning),
            optionText(options().material, h.material),
            optionText(options().profile, h.profile),
            QStringLiteral("%1mm").arg(h.width, 0, 'f', 0),
            QStringLiteral("%1mm").arg(h.height, 0, 'f', 0),
            h.videoReference,
            h.videoMedium,
            optionText(options().inspectionKind, h.inspectionKind),
            optionText(options().weather, h.weather),
            QStringLiteral("%1m").arg(inspectedLength(), 0, 'f', 2)};
}

TocEntry DanDas::summaryRow()
{
    return makeSummaryRow(1, optionText(options().material, header().material), optionText(options().system, header().sewerKind));
}

bool DanDas::hasStructuralDamage() const
{
    return false;
}

int DanDas::codeGroup(const QString &) const
{
    return 0;
}

QString DanDas::addStartNode(const QTime &)
{
    return QString();
}

QVector<PrintJob> DanDas::inspectionPrintJob()
{
    // Direction "A" passes 0 and any other direction passes 1; the same choice is made for the
    // photo jobs.
    return makeInspectionJobs(header().direction != QLatin1String("A") ? 1 : 0);
}

QVector<PrintJob> DanDas::photoPrintJob()
{
    return makePhotoJobs(header().direction != QLatin1String("A") ? 1 : 0);
}

// --- exchange file

// Text that is not UTF-8 although the file declares UTF-8 (or no encoding at all) was written
// by a program that used the Windows code page; it is read as such, and said so. A file that
// states its encoding (a byte-order mark, the zero bytes of UTF-16 or UTF-32, or another
// encoding declared) is left to the XML reader, which decodes it as it does for every standard.
static bool needsWindows1252(const QByteArray &bytes)
{
    if (bytes.startsWith("\xef\xbb\xbf") || bytes.startsWith("\xfe\xff") || bytes.startsWith("\xff\xfe"))
        return false;
    if (bytes.size() >= 2 && (bytes.at(0) == '\0' || bytes.at(1) == '\0'))
        return false;
    // Only the first 200 bytes are searched for the declared encoding. They are read as Latin-1,
    // so each byte maps to exactly one character.
    static const QRegularExpression declaration(QStringLiteral("^<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
    const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(bytes.left(200)));
    if (match.hasMatch()) {
        const QTextCodec *declared = QTextCodec::codecForName(match.captured(1).toLatin1());
        // An encoding name that QTextCodec does not know also returns false, which leaves that
        // file to the XML reader.
        if (!declared || declared->mibEnum() != 106) // 106: UTF-8
            return false; // the reader handles a declared encoding itself
    }
    // Checked in pieces: decoding the whole file at once took twice its size in memory only to
    // throw it away.
    QTextCodec::ConverterState state;
    const QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    const int piece = 1 << 16;
    // The loop stops after the first 64 KiB piece that holds invalid bytes. The converter state
    // carries an unfinished multibyte sequence across piece borders, so a character split at a
    // border is not counted as invalid.
    for (int at = 0; at < bytes.size() && state.invalidChars == 0; at += piece)
        utf8->toUnicode(bytes.constData() + at, qMin(piece, bytes.size() - at), &state);
    // remainingChars counts the bytes of a sequence left unfinished at the file's end, and such a
    // truncated file counts as not UTF-8 as well.
    return state.invalidChars > 0 || state.remainingChars > 0;
}

void DanDas::completeHeader(InspectionHeader &h) const
{
    // A circular section has one dimension.
    if (h.profile.startsWith(QLatin1Char('A')))
        h.width = h.height;
}

bool DanDas::load(const QString &path)
{
    // beginLoad comes before any reading. setPath and finishLoad run even when readInput fails, so
    // every load is finished the same way.
    beginLoad();
    QByteArray bytes;
    // One read serves the check of the encoding and both passes of the reader.
    if (readInput(path, bytes)) {
        if (needsWindows1252(bytes)) {
            noteStructureProblem(tr("Die Datei ist kein gültiges UTF-8; sie wurde als Windows-1252 gelesen."));
            // The re-encoded UTF-8 bytes are handed both to keepBytes and to readXml, in place of
            // the bytes read from disk.
            bytes = QTextCodec::codecForName("Windows-1252")->toUnicode(bytes).toUtf8();
            keepBytes(bytes);
        }
        readXml(path, bytes);
    }
    setPath(path);
    const bool complete = finishLoad(path);

    // Each unknown code is gathered once, in file order, and all of them are named in a single
    // notice. No notice is shown while isReadingBack() holds.
    QStringList unknown;
    for (const ObservationRecord &o : observations()) {
        if (!isKnownCode(o.code) && !unknown.contains(o.code))
            unknown << o.code;
    }
    if (!unknown.isEmpty() && !isReadingBack())
        Reporter::notice(tr("Die Datei %1 enthält Codes, die der Katalog nicht kennt: %2")
                             .arg(QDir::toNativeSeparators(path), unknown.join(QStringLiteral(", "))));
    return complete;
}

void DanDas::writeDocument(QXmlStreamWriter &writer)
{
    writer.setAutoFormatting(true);
    // Writes the version and a standalone declaration; QXmlStreamWriter writes UTF-8 unless told
    // otherwise.
    writer.writeStartDocument(QStringLiteral("1.0"), true);
    writer.writeStartElement(QStringLiteral("DATA"));
    writer.writeStartElement(QStringLiteral("DZA"));
    // DZA holds one child, A2, with the text "da".
    ModelUtils::writeTextElement(writer, QStringLiteral("A2"), QStringLiteral("da"));
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("DZB"));
    HeaderFields::write(writer, header(), kHeaderFields);
    writer.writeEndElement();
}

void DanDas::writeObservation(QXmlStreamWriter &writer, int index)
{
    // An index outside the observation list writes nothing.
    if (index < 0 || index >= observations().size())
        return;
    ObservationFields::write(writer, QStringLiteral("DZC"), observations().at(index), kObservationFields, {});
}

void DanDas::writeFilms(QXmlStreamWriter &writer)
{
    // Closes the DATA element that writeDocument opened; these three methods must run in order for
    // the document to be well formed.
    writer.writeEndElement(); // DATA
    writer.writeEndDocument();
}

bool DanDas::writeKept(QByteArray &bytes, QStringList &lost)
{
    KeptXml document;
    // When the bytes as read no longer parse, writeKept returns false without touching bytes.
    if (!document.parse(keptBytes()))
        return false;
    // readAnchor holds the offset noted at the first DZB start tag. A negative group means the
    // file as read had no header group.
    const int group = document.elementEndingAt(readAnchor(HeaderAnchor));
    static const KeptWriting::HeaderPart part{"DZB", kHeaderFields, {}, {}};
    if (group >= 0) {
        KeptWriting::header(document, group, part, headerAsRead(), header(), lost);
    } else {
        // A file without a header group gets one before the observations, as this program
        // writes it, once the header holds a value.
        static const KeptWriting::HeaderPart data{"DATA", {}, {part}, {QStringLiteral("DZC")}};
        KeptWriting::header(document, document.root(), data, headerAsRead(), header(), lost);
    }
    // The observations stand beside the header group.
    KeptWriting::ObservationPlace place;
    // The container of the observations comes, in order of preference, from the parent of the
    // first observation read, then from the parent of the header group, then from the document
    // root. A file with neither DZC nor DZB therefore puts new observations directly under the
    // root.
    const int first = readPlaces().isEmpty() ? -1 : document.elementEndingAt(readPlaces().first());
    place.container = first >= 0 ? document.parent(first) : group >= 0 ? document.parent(group) : document.root();
    place.table = kObservationFields;
    place.newElement = observationMarkup(document);
    return writeKeptObservations(document, place, bytes, lost);
}

QVector<Investigation::HeldValue> DanDas::heldHeaderValues(const InspectionHeader &header) const
{
    // The base class's held values come first, followed by one for each row of the header table.
    QVector<HeldValue> held = Investigation::heldHeaderValues(header);
    KeptWriting::appendHeld(held, kHeaderFields, header);
    return held;
}

Investigation::HeldValue DanDas::heldObservationValues(const InspectionHeader &, const ObservationRecord &observation, int index) const
{
    return KeptWriting::held(kObservationFields, observation, index, {});
}

void DanDas::readMainData(QXmlStreamReader &reader)
{
    // What the file does not hold stays empty: a save adds nothing the file did not have.
    readingHeader() = InspectionHeader();
    // Observations from an earlier read are dropped too, so a reload never adds to them.
    takeReadObservations({});
    InspectionHeader &h = readingHeader();
    // Profile sizes in millimetres.
    auto readNumber = [&](double &value) {
        QString text;
        ModelUtils::readTextElement(reader, text);
        value = 0.0;
        if (text.isEmpty())
            return;
        bool ok = false;
        QString problem;
        // The value must lie between 0 and kMaxFileNumber. A text that fails is noted with its
        // element name and position.
        value = ModelUtils::checkedNumber(text, 0.0, ModelUtils::kMaxFileNumber, &ok, &problem);
        if (!ok)
            noteReadProblem(tr("%1 (%2): %3").arg(reader.name().toString(), location(reader), problem));
    };

    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("DZB"))
            return; // the header of a second inspection is never mixed in
        if (!reader.isStartElement())
            continue;
        // Only the first DZB's offset is kept; writeKept looks up the header group there.
        if (reader.name() == QLatin1String("DZB") && readAnchor(HeaderAnchor) < 0)
            setReadAnchor(HeaderAnchor, reader.characterOffset());
        const QStringRef name = reader.name();
        // Header elements are "AA" plus one letter. All others, DZB itself included, are passed
        // over.
        if (name.size() != 3 || !name.startsWith(QLatin1String("AA")))
            continue;
        const hf::Field *field = kHeaderFields.find(name);
        if (!field)
            continue;
        if (field->kind == hf::Kind::ProfileSize) {
            readNumber(h.*field->number);
        } else if (field->kind == hf::Kind::Date) {
            QString text;
            ModelUtils::readTextElement(reader, text);
            // An empty AAM leaves an invalid date without a note. Text that does not match
            // yyyy-MM-dd is noted.
            h.date = QDate::fromString(text, kDateFormat);
            if (!text.isEmpty() && !h.date.isValid())
                noteReadProblem(tr("AAM (%1): \"%2\" ist kein Datum").arg(location(reader), text));
        } else {
            ModelUtils::readTextElement(reader, h.*field->text);
            // AAW is the last row, so reading it ends the header even when the DZB end tag comes
            // later. Size and date rows never end it.
            if (field == std::end(kHeaderRows) - 1)
                return;
        }
    }
}

void DanDas::readObservations(QXmlStreamReader &reader)
{
    int headers = 0;
    int number = 0;
    ExchangeValueReader values(reader, [this](const QString &problem) { noteReadProblem(problem); });
    // The fields are read as in the other exchange files; a problem names the observation.
    values.setWording([&](ExchangeValueReader::Problem problem, const char *element, const QString &text, const QString &detail) {
        // number is captured by reference and already counts the DZC being read, so the message
        // names the current observation, e.g. "Feststellung 3" for the third.
        const QString where = tr("Feststellung %1, %2 (%3)").arg(number).arg(QLatin1String(element), location(reader));
        switch (problem) {
        case ExchangeValueReader::Problem::OutOfRange:
            return tr("%1: %2").arg(where, detail);
        case ExchangeValueReader::Problem::PhotoOutside:
            return tr("%1: der Fotoname \"%2\" führt aus dem Ordner der Untersuchung und wird nicht übernommen").arg(where, text);
        case ExchangeValueReader::Problem::NoValue:
            break;
        }
        // For NoValue the wording follows the row's kind: the video time row reports no time, and
        // any other row, or an element outside the table, reports no number.
        const of::Field *field = observationField(element);
        if (field && field->kind == of::Kind::VideoTime)
            return tr("%1: \"%2\" ist keine Zeit").arg(where, text);
        return tr("%1: \"%2\" ist keine Zahl").arg(where, text);
    });
    QVector<ObservationRecord> read;
    QVector<qint64> places;
    bool complete = true;
    bool root = true;
    while (complete && !reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        // Observations stand inside the document's element: an observation that is the
        // document itself is no DanDas file, and there is no place to keep it in.
        const bool isRoot = std::exchange(root, false);
        // A file whose root element is DZC is read as having no observations; without a DZB it
        // then fails as empty.
        if (isRoot && reader.name() == QLatin1String("DZC"))
            continue;
        if (reader.name() == QLatin1String("DZB")) {
            // A second DZB ends the pass. The observations read before it are kept, and those
            // after it are not read.
            if (++headers > 1) {
                noteStructureProblem(tr("Die Datei enthält weitere Haltungen (%1); nur die erste wurde gelesen.").arg(location(reader)));
                break;
            }
            continue;
        }
        if (reader.name() != QLatin1String("DZC"))
            continue;

        ++number;
        // The character offset of each DZC start tag is stored beside its record, in the places
        // that writeKept later reads through readPlaces.
        const qint64 place = reader.characterOffset();
        ObservationRecord o;
        ObservationFields::read(reader, values, o, kObservationFields);
        if (reader.hasError()) {
            complete = false; // a record cut off by a broken document is not kept
            break;
        }
        ObservationFields::appendRead(read, places, std::move(o), place, reader);
    }
    takeReadObservations(std::move(read), std::move(places));
    // A load fails here only when the pass ended without a cut-off record and found neither DZB
    // nor DZC. If the reader reports an XML error, that error is given as the reason.
    if (complete && headers == 0 && number == 0) {
        if (reader.hasError())
            noteLoadFailure(ModelUtils::xmlErrorText(reader));
        else
            noteLoadFailure(tr("Die Datei enthält keine Haltung (\"DZB\") und keine Feststellung (\"DZC\")."));
    }
}
