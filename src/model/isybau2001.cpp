/*
 * Reads the damage catalogue from an XML resource through ModelUtils::loadSharedCatalogue. It
 * turns the catalogue into the list of codes, and answers the code questions of the observation
 * dialog for an inspection coded after ISYBAU 2001 or ATV M-143-2. m_catalog and the three option
 * maps filled from the catalogue's "texte" section are the state every lookup reads. The
 * constructor must fill them before the code index is built. Most code lookups go through
 * matchingEntry, which splits a four-character code into type, name, condition and position.
 * Descriptions join catalogue and option texts with the observation's fields, and convert switches
 * variant, saves and only then removes the old file.
 */
#include "model/isybau2001.h"

#include "model/modellog.h"
#include "model/sharedcatalogue.h"

#include "foundation/filehelper.h"
#include "foundation/reporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace {

// The ":/" prefix reads the catalogue from the Qt resource system, so it ships with the program
// rather than being a user file.
const QString kCatalogPath = QStringLiteral(":/norm/ATV.xml");
// The catalogue type whose entries are control codes; these are matched as whole codes, never
// split into name, condition and position.
const QString kControlType = QStringLiteral("X");

// A number of a description: two decimals when it has a fractional part of at least 0.01.
QString descriptionNumber(double value)
{
    // 2.5 gives fraction 0.5 and prints "2.50", 3.004 gives 0.004 and prints "3", and -2.5 gives
    // 0.5 through fabs. The 1e-9 margin keeps a value such as 1.01, whose fraction may compute
    // just below 0.01, at two decimals.
    const double fraction = std::fabs(value - std::trunc(value));
    return QString::number(value, 'f', fraction >= 0.01 - 1e-9 ? 2 : 0);
}

} // namespace

// The order matters: buildCodeIndex reads m_catalog, so the catalogue has to be loaded first.
Isybau2001::Isybau2001()
{
    loadCatalog();
    buildCodeIndex();
    createCompleter();
    setNormKind(NormATV);
}

// --- catalogue

void Isybau2001::loadCatalog()
{
    // Hands over the map to fill, the option maps the "texte" section fills, and readCatalogFile
    // as the reader of the file.
    ModelUtils::loadSharedCatalogue(kCatalogPath, m_catalog, optionLists(), [this] { readCatalogFile(); });
}

QHash<QString, OptionMap *> Isybau2001::optionLists()
{
    // The keys are element names inside "texte"; readCatalogTexts looks each child up here. The
    // values point into this object and its options(), so the hash is only valid while the object
    // lives.
    return {
        {QStringLiteral("condition"), &m_conditionOptions},
        {QStringLiteral("position"), &m_positionOptions},
        {QStringLiteral("snum"), &m_snumOptions},
        {QStringLiteral("profil"), &options().profile},
        {QStringLiteral("material"), &options().material},
        {QStringLiteral("system"), &options().system},
        {QStringLiteral("direction"), &options().direction},
    };
}

void Isybau2001::readCatalogFile()
{
    // Cleared first, so a file that cannot be opened leaves an empty catalogue rather than stale
    // entries; lookups then give null, false or empty texts.
    m_catalog.clear();
    QFile file(kCatalogPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcModel) << "cannot open" << kCatalogPath;
        return;
    }
    QXmlStreamReader reader(&file);
    // Only a root element named ATV_ISYBAU is read. Any other root leaves the catalogue empty, and
    // only malformed XML raises the warning below.
    if (reader.readNextStartElement() && reader.name() == QLatin1String("ATV_ISYBAU")) {
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("type"))
                readCatalogType(reader);
            else if (reader.name() == QLatin1String("texte"))
                readCatalogTexts(reader);
            else
                reader.skipCurrentElement();
        }
    }
    // Types read before a parse error stay in the catalogue; the warning gives the position of the
    // error.
    if (reader.hasError())
        qCWarning(lcModel) << kCatalogPath << reader.errorString() << reader.lineNumber() << reader.columnNumber();
}

void Isybau2001::readCatalogType(QXmlStreamReader &reader)
{
    // Maps each child element name of a "subtype" to the AtvEntry member it fills, so one loop
    // reads every field. Names are compared exactly, case included.
    const QMap<QString, QString AtvEntry::*> fields{
        {QStringLiteral("name"), &AtvEntry::name},
        {QStringLiteral("text"), &AtvEntry::text},
        {QStringLiteral("condition"), &AtvEntry::condition},
        {QStringLiteral("position"), &AtvEntry::position},
        {QStringLiteral("numadd1"), &AtvEntry::numadd1},
        {QStringLiteral("numadd1Text"), &AtvEntry::numadd1Text},
        {QStringLiteral("numadd2"), &AtvEntry::numadd2},
        {QStringLiteral("numadd2Text"), &AtvEntry::numadd2Text},
        {QStringLiteral("snumadd1"), &AtvEntry::snumadd1},
        {QStringLiteral("snumadd2"), &AtvEntry::snumadd2},
    };
    AtvCatalogType type;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("name")) {
            ModelUtils::readTextElement(reader, type.name);
        } else if (reader.name() == QLatin1String("text")) {
            ModelUtils::readTextElement(reader, type.text);
        } else if (reader.name() == QLatin1String("subtype")) {
            // Each "subtype" becomes one entry, in file order, which findEntry relies on when
            // several entries would match.
            AtvEntry entry;
            while (reader.readNextStartElement()) {
                const auto field = fields.constFind(reader.name().toString());
                if (field != fields.constEnd())
                    ModelUtils::readTextElement(reader, entry.*(field.value()));
                else
                    reader.skipCurrentElement(); // "section" and anything unknown
            }
            type.entries.append(entry);
        } else {
            reader.skipCurrentElement();
        }
    }
    // Keyed by name: a later type of the same name replaces an earlier one, and a type without a
    // "name" element is stored under an empty key.
    m_catalog.insert(type.name, type);
}

void Isybau2001::readCatalogTexts(QXmlStreamReader &reader)
{
    const QHash<QString, OptionMap *> lists = optionLists();
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        // value() gives null for a name not in optionLists, so unknown lists are skipped whole.
        if (OptionMap *map = lists.value(name))
            ModelUtils::readOptionList(reader, name, *map);
        else
            reader.skipCurrentElement();
    }
}

void Isybau2001::buildCodeIndex()
{
    // Some thousands of codes (each name with each of its conditions and positions), made from
    // the catalogue, which is the program's resource and the same for every inspection: made
    // once and shared like the catalogue, as opening a project builds an inspection per section.
    static const QStringList codes = [](const QMap<QString, AtvCatalogType> &catalog) {
        QStringList list;
        for (const AtvCatalogType &type : catalog) {
            for (const AtvEntry &e : type.entries) {
                if (type.name == kControlType) {
                    list << e.name;
                    continue;
                }
                const QStringList conditions = ModelUtils::charactersExceptCommas(e.condition);
                const QStringList positions = ModelUtils::charactersExceptCommas(e.position);
                for (const QString &c : conditions) {
                    for (const QString &p : positions)
                        list << e.name.toUpper() + c + p;
                }
            }
        }
        return list;
    }(m_catalog);
    // Cleared first, so calling this again replaces the codes rather than adding duplicates.
    clearCodes();
    addCodes(codes);
}

// --- lookups

const AtvEntry *Isybau2001::findEntry(const QString &typeName, const QString &name, const QString &condition,
                                      const QString &position) const
{
    // The pointer returned points into m_catalog and stays valid only while the catalogue is not
    // reloaded. The first entry in file order that matches wins.
    const auto type = m_catalog.constFind(typeName);
    if (type == m_catalog.constEnd())
        return nullptr;
    for (const AtvEntry &e : type->entries) {
        if (e.name == name && ModelUtils::charactersExceptCommas(e.condition).contains(condition)
            && ModelUtils::charactersExceptCommas(e.position).contains(position))
            return &e;
    }
    return nullptr;
}

bool Isybau2001::isControlCode(const QString &code) const
{
    // A linear search over the control codes; a catalogue without an "X" type has none.
    const auto type = m_catalog.constFind(kControlType);
    if (type == m_catalog.constEnd())
        return false;
    for (const AtvEntry &e : type->entries) {
        if (e.name == code)
            return true;
    }
    return false;
}

const AtvEntry *Isybau2001::matchingEntry(const QString &code) const
{
    // Control codes are tried first and whole, so a control code of four characters is never split
    // as a damage code.
    const auto control = m_catalog.constFind(kControlType);
    if (control != m_catalog.constEnd()) {
        for (const AtvEntry &e : control->entries) {
            if (e.name == code)
                return &e;
        }
    }
    // Only the first four characters take part below, so "BAAOX" would find the entry of "BAAO";
    // isKnownCode demands exactly four characters.
    if (code.size() < 4)
        return nullptr;
    // The sanitation names are Ks, Kn, Kb ...: the code list and the user write them in
    // capitals ("KSAO"), the files as the catalogue does ("KsAO"); both name the same entry.
    QString name = code.left(2);
    if (name.startsWith(QLatin1Char('K')))
        name[1] = name.at(1).toLower();
    // "KSAO" becomes type "K", name "Ks", condition "A", position "O". "BAAO" becomes type "B",
    // name "BA". The first character must equal the type's name in the catalogue.
    return findEntry(code.left(1), name, code.mid(2, 1), code.mid(3, 1));
}

bool Isybau2001::isKnownCode(const QString &code) const
{
    // An empty code counts as known.
    return code.isEmpty() || isControlCode(code) || (code.size() == 4 && matchingEntry(code));
}

int Isybau2001::positionKind(const QString &code) const
{
    // "K" gets 2 even when the catalogue lists it as a control code.
    if (code == QLatin1String("K"))
        return 2;
    return isControlCode(code) ? 0 : 2;
}

QString Isybau2001::numAdd1Text(const QString &code) const
{
    const AtvEntry *e = matchingEntry(code);
    return e ? e->numadd1 : QString();
}

QString Isybau2001::numAdd2Text(const QString &code) const
{
    const AtvEntry *e = matchingEntry(code);
    return e ? e->numadd2 : QString();
}

bool Isybau2001::hasNumAdd1(const QString &code) const
{
    // These two codes never take number 1 whatever their catalogue unit, and every code beginning
    // "K-" always does.
    if (code == QLatin1String("W--F") || code == QLatin1String("W--G"))
        return false;
    if (code.startsWith(QLatin1String("K-")))
        return true;
    const QString unit = numAdd1Text(code);
    // "-" in the catalogue means no unit, the same as an empty field.
    return !unit.isEmpty() && unit != QLatin1String("-");
}

bool Isybau2001::hasNumAdd2(const QString &code) const
{
    const QString unit = numAdd2Text(code);
    return !unit.isEmpty() && unit != QLatin1String("-");
}

// Units "mm" and "mm" give one measure, and so does a code without a second unit; "mm" and "%"
// give two.
bool Isybau2001::hasOneMeasure(const QString &code) const
{
    // A second number of the same unit is the first one again.
    return hasNumAdd1(code) && !(hasNumAdd2(code) && numAdd2Text(code) != numAdd1Text(code));
}

QStringList Isybau2001::snumKeys(const QString &code) const
{
    if (isControlCode(code)) {
        // The QVG control codes get the four fixed keys 0 to 3, and every other control code has
        // no coded values.
        if (code.startsWith(QLatin1String("QVG")))
            return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        return {};
    }
    const AtvEntry *e = matchingEntry(code);
    if (!e)
        return {};
    QStringList keys;
    // Parts are trimmed and empty ones dropped: " 1, 2,,3" gives "1", "2", "3".
    const QStringList parts = e->snumadd1.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (!part.trimmed().isEmpty())
            keys << part.trimmed();
    }
    return keys;
}

QString Isybau2001::snumAdd1Value(const QString &code, int index) const
{
    const QStringList keys = snumKeys(code);
    // An index past the end gives an empty text silently; only a negative one is logged.
    if (index < 0 || index >= keys.size()) {
        if (index < 0)
            qCDebug(lcModel) << "snumAdd1Value: no coded value at" << index << "for" << code;
        return QString();
    }
    return keys.at(index);
}

QStringList Isybau2001::snumAdd1List(const QString &code) const
{
    QStringList texts;
    const QStringList keys = snumKeys(code);
    for (const QString &key : keys)
        texts << m_snumOptions.value(key);
    return texts;
}

bool Isybau2001::hasSnumAdd1(const QString &code) const
{
    // True exactly when the code has at least one key, since keys are never empty.
    return !snumAdd1Value(code, 0).isEmpty();
}

QString Isybau2001::snumText(int key) const
{
    return m_snumOptions.value(QString::number(key));
}

// --- descriptions and header texts

QString Isybau2001::observationDescription(const ObservationRecord &o) const
{
    const QString &code = o.code;
    QString text;
    if (isControlCode(code)) {
        const AtvEntry *e = matchingEntry(code);
        text = e ? e->text : QString();
    } else {
        // A non-control code shorter than four characters has no condition or position to
        // describe.
        if (code.size() < 4)
            return QStringLiteral("ERROR: ") + code;
        const AtvEntry *e = matchingEntry(code);
        if (e)
            text = e->text;
        // The third and fourth characters are condition and position; "-" means none and adds no
        // text.
        const QString condition = code.mid(2, 1);
        const QString position = code.mid(3, 1);
        if (condition != QLatin1String("-"))
            text += QStringLiteral(", ") + m_conditionOptions.value(condition);
        if (position != QLatin1String("-"))
            text += QStringLiteral(", ") + m_positionOptions.value(position);
    }

    const QString unit1 = numAdd1Text(code);
    if (hasNumAdd1(code))
        text += QStringLiteral(", ") + descriptionNumber(o.quantity1) + unit1;
    const QString unit2 = numAdd2Text(code);
    // A second number with the same unit is the first one again and is not repeated.
    if (hasNumAdd2(code) && unit2 != unit1)
        text += QStringLiteral(", ") + descriptionNumber(o.quantity2) + unit2;
    if (hasSnumAdd1(code))
        text += QStringLiteral(", ") + m_snumOptions.value(QString::number(o.quantity1, 'f', 0));
    // The words between the catalogue texts are German as the catalogue, whatever the UI language.
    if (o.damageClass > 0)
        text += QStringLiteral(", Schadensklasse %1").arg(o.damageClass);
    if (!o.continuousDefect.isEmpty()) {
        const QChar marker = o.continuousDefect.at(0);
        // Shown counting from one: a continuousDefectNumber of 0 prints "Nr. 1".
        const int number = o.continuousDefectNumber + 1;
        // Sanitation codes get the begin, end or whole-pipe text without a number. A marker other
        // than A, E or G on a damage code falls through to the whole-pipe text.
        if (code.startsWith(QLatin1Char('K'))) {
            if (marker == QLatin1Char('A'))
                text += QStringLiteral(", Sanierungsmaßnahme Anfang");
            else if (marker == QLatin1Char('E'))
                text += QStringLiteral(", Sanierungsmaßnahme Ende");
            else
                text += QStringLiteral(", Sanierungsmaßnahme über die gesamte Baulänge des Rohres");
        } else if (marker == QLatin1Char('A')) {
            text += QStringLiteral(", Schadensanfang Nr. %1").arg(number);
        } else if (marker == QLatin1Char('E')) {
            text += QStringLiteral(", Schadensende Nr. %1").arg(number);
        } else if (marker == QLatin1Char('G')) {
            text += QStringLiteral(", Schaden in der gesamten Haltung Nr. %1").arg(number);
        } else {
            text += QStringLiteral(", Schaden über die gesamte Baulänge des Rohres Nr. %1").arg(number);
        }
    }
    // A clockFrom of 0 means no clock position. A clockTo of 0 gives one position, "bei 3Uhr", and
    // otherwise a range, "von 3 bis 9Uhr".
    if (o.clockFrom > 0) {
        if (o.clockTo == 0)
            text += QStringLiteral(", bei %1Uhr").arg(o.clockFrom);
        else
            text += QStringLiteral(", von %1 bis %2Uhr").arg(o.clockFrom).arg(o.clockTo);
    }
    if (!o.remark.isEmpty())
        text += QStringLiteral(", ") + o.remark;
    // The photo note is left off the "FOTO" code itself.
    if (!o.photoFile.isEmpty() && code != QLatin1String("FOTO"))
        text += QStringLiteral(", Foto angelegt");
    return text;
}

QString Isybau2001::materialDisplayText() const
{
    const QString text = optionText(options().material, header().material);
    // The free text replaces the option only when the option's text starts with "son", case
    // included, and the free text is not empty.
    if (text.startsWith(QLatin1String("son")) && !header().materialText.isEmpty())
        return header().materialText;
    return text;
}

QString Isybau2001::systemDisplayText() const
{
    const QString text = optionText(options().system, header().sewerKind);
    if (text.startsWith(QLatin1String("Sonder")) && !header().sewerKindText.isEmpty())
        return header().sewerKindText;
    return text;
}

int Isybau2001::headerTextLength(QString InspectionHeader::*field) const
{
    // Every field other than the video reference gets 0.
    return field == &InspectionHeader::videoReference ? 3 : 0;
}

int Isybau2001::systemText() const
{
    // Reads the option text directly; the first of "Regen", "Schmutz", "Misch" found decides. A
    // text holding none of them, or a key with no option, gives 0.
    const QString text = options().system.value(header().sewerKind);
    if (text.contains(QLatin1String("Regen")))
        return 1;
    if (text.contains(QLatin1String("Schmutz")))
        return 2;
    if (text.contains(QLatin1String("Misch")))
        return 3;
    return 0;
}

ModelUtils::TextTable Isybau2001::mainDataTable() const
{
    const InspectionHeader &h = header();
    ModelUtils::TextTable table;
    table.beginTable();
    table.beginRow();
    table.addPair(tr("Operator: "), h.inspector);
    table.addPair(tr("Kunde: "), h.client);
    table.addPair(tr("Ort: "), h.town);
    table.addPair(tr("Straße: "), h.street);
    table.addPair(tr("Haltung: "), h.sectionName);
    table.endRow();
    table.beginRow();
    table.addPair(tr("oben: "), h.startNode);
    table.addPair(tr("unten: "), h.endNode);
    table.endRow();
    table.addLine(optionText(options().direction, h.direction));
    table.beginRow();
    table.addPair(tr("Profil: "), optionText(options().profile, h.profile));
    // Profile key "0" shows the height as the diameter; every other profile shows height and
    // width.
    if (h.profile == QLatin1String("0")) {
        table.addInt(tr("Durchmesser: "), ModelUtils::truncatedInt(h.height));
    } else {
        table.addInt(tr("Höhe: "), ModelUtils::truncatedInt(h.height));
        table.addInt(tr("Breite: "), ModelUtils::truncatedInt(h.width));
    }
    table.addPair(tr("Material: "), materialDisplayText());
    table.addPair(tr("System: "), systemDisplayText());
    table.endRow();
    table.addEmptyLine();
    table.beginRow();
    table.addPair(tr("VideoNr: "), h.videoReference);
    table.endRow();
    table.endTable();
    return table;
}

QStringList Isybau2001::mainDataList() const
{
    const InspectionHeader &h = header();
    // A fixed order that readers of the list depend on; width comes before height. Sizes are
    // rounded to whole millimetres (299.6 gives "300mm") and the length keeps two decimals.
    return {QStringLiteral("ISYBAU2001"),
            h.date.toString(QStringLiteral("dd.MM.yyyy")),
            h.inspector,
            h.client,
            h.town,
            h.street,
            h.startNode,
            h.endNode,
            materialDisplayText(),
            optionText(options().profile, h.profile),
            QStringLiteral("%1mm").arg(h.width, 0, 'f', 0),
            QStringLiteral("%1mm").arg(h.height, 0, 'f', 0),
            systemDisplayText(),
            optionText(options().direction, h.direction),
            h.videoReference,
            QStringLiteral("%1m").arg(inspectedLength(), 0, 'f', 2)};
}

QStringList Isybau2001::mainDataListFull() const
{
    return {};
}

TocEntry Isybau2001::summaryRow()
{
    // Passes the display texts, so a chosen "special" option shows the free text.
    return makeSummaryRow(0, materialDisplayText(), systemDisplayText());
}

int Isybau2001::codeGroup(const QString &code) const
{
    // Group 0 holds control codes and the codes beginning "A--" or "AU-". Every other code is
    // group 1, an empty code included.
    if (isControlCode(code) || code.startsWith(QLatin1String("A--")) || code.startsWith(QLatin1String("AU-")))
        return 0;
    return 1;
}

bool Isybau2001::hasStructuralDamage() const
{
    // True as soon as one observation's code is in group 1.
    return std::any_of(observations().cbegin(), observations().cend(),
                       [this](const ObservationRecord &o) { return codeGroup(o.code) == 1; });
}

QList<PipeMarker> Isybau2001::pipeMarkers() const
{
    QList<PipeMarker> markers;
    // Walks the observations in the order distanceOrder gives, so markers come out in that order
    // rather than in list order.
    for (const int i : distanceOrder()) {
        const ObservationRecord &o = observations().at(i);
        const QString &code = o.code;
        int kind = -1;
        if (code == QLatin1String("IAB")) {
            kind = 7;
        } else if (!code.isEmpty() && !isControlCode(code)) {
            switch (code.at(0).toLatin1()) {
            case 'A':
                // An "A" code ending in L or U gets kind 0, and any other "A" code kind 1.
                kind = (code.endsWith(QLatin1Char('L')) || code.endsWith(QLatin1Char('U'))) ? 0 : 1;
                break;
            case 'R': kind = 2; break;
            case 'D': kind = 3; break;
            case 'B': kind = 4; break;
            case 'H': kind = 5; break;
            case 'L': kind = 6; break;
            case 'K': kind = 8; break;
            default: break;
            }
        }
        // Control codes other than "IAB", empty codes and codes of other first letters produce no
        // marker.
        if (kind >= 0)
            markers << PipeMarker(kind, o.distance);
    }
    return markers;
}

QVector<ObservationRow> Isybau2001::observationRows(RowTexts texts) const
{
    QVector<ObservationRow> rows;
    rows.reserve(observations().size());
    for (const int i : distanceOrder()) {
        const ObservationRecord &o = observations().at(i);
        ObservationRow row;
        // Rows are in distanceOrder order, but index keeps the observation's position in the list,
        // so a caller can map a row back.
        row.index = i;
        row.distance = o.distance;
        row.videoTime = o.videoTime;
        row.label = o.code;
        if (texts == RowTexts::Described)
            row.text = observationText(i, false);
        // Side 0 only for four-character codes ending in U or L; everything else, control codes
        // included, is side 1.
        const bool lowerSide = o.code.size() == 4
                               && (o.code.endsWith(QLatin1Char('U')) || o.code.endsWith(QLatin1Char('L')));
        row.side = lowerSide ? 0 : 1;
        row.category = codeGroup(o.code);
        row.damageClass = o.damageClass;
        rows.append(std::move(row));
    }
    return rows;
}

QString Isybau2001::addStartNode(const QTime &videoTime)
{
    ObservationRecord start;
    start.code = QStringLiteral("HA");
    start.distance = 0.0;
    start.videoTime = videoTime;
    // Appended at the end at distance 0, whatever distances the other observations hold.
    insertObservation(observations().size(), start);
    // The text of the observation just added (with an empty list that is also the first one).
    return QStringLiteral("HA ") + observationDescription(start);
}

QVector<PrintJob> Isybau2001::inspectionPrintJob()
{
    // Direction "O" selects job variant 0, any other direction, empty included, variant 1.
    return makeInspectionJobs(header().direction != QLatin1String("O") ? 1 : 0);
}

QVector<PrintJob> Isybau2001::photoPrintJob()
{
    return makePhotoJobs(header().direction != QLatin1String("O") ? 1 : 0);
}

// --- conversion

bool Isybau2001::convert()
{
    // Taken before setFileName below changes filePath, so the old file can still be found and
    // removed.
    const QString oldPath = filePath();
    // A file that did not load completely would be replaced by what was read of it.
    if (!mayWrite(oldPath))
        return false;
    // The other variant is written whole: what only the file held, which that variant has no
    // place for, goes with the old file.
    if (keepsFile()) {
        const QStringList lost = lostWhenWrittenWhole(QByteArray());
        if (!lost.isEmpty() && !Reporter::writeDespiteLoss(oldPath, lost))
            return false;
    }
    const QString oldName = fileName();
    const NormKind oldKind = normKind();
    // Held so that a failed save can restore the kept file after forgetKeptFile drops it.
    const QByteArray kept = keptBytes();
    const bool toAtv = oldKind != NormATV;
    // A current ATV "S1.h" becomes "S1.lh" with NormIsybau2001. Any other kind becomes ".h" with
    // NormATV.
    setFileName(FileHelper::replaceSuffix(oldName, toAtv ? QStringLiteral("h") : QStringLiteral("lh")));
    setNormKind(toAtv ? NormATV : NormIsybau2001);
    // Dropped so the save writes the whole document in the new variant instead of changing the old
    // file's lines.
    forgetKeptFile();
    // On failure, name, kind and kept bytes are put back, so the object describes the file still
    // on disk.
    if (!save()) {
        setFileName(oldName);
        setNormKind(oldKind);
        keepBytes(kept);
        return false;
    }
    // The old file is removed only when the path really changed and the file still exists. A
    // failed removal is reported, yet the conversion counts as done because the new file is
    // written.
    if (filePath() != oldPath && QFile::exists(oldPath) && !QFile::remove(oldPath)) {
        Reporter::error(tr("Die alte Datei %1 konnte nicht gelöscht werden.").arg(QDir::toNativeSeparators(oldPath)));
    }
    return true;
}
