// Random round trips of every coding standard: inspections built from what the entry dialogs offer
// (the header through the header dialog itself, the observations from the catalogue queries the
// observation dialogs make, within the limits of their fields) are saved and read back into a fresh
// inspection, saved into a project and opened with it, and printed; what comes back must be what
// was entered, except where the table of format rules below says the format changes a value on
// purpose. What the dialogs let through must save: a refused save fails the case with the
// program's message, as a silent change does.
//
// ZZ_ROUNDTRIP_CASES sets the number of cases per standard (the suite runs a few hundred; a long
// run also needs QTEST_FUNCTION_TIMEOUT, in milliseconds, above the five minutes of the default),
// ZZ_ROUNDTRIP_SEED the seed they are drawn from. A failure names the seed and the case and
// prints the case shrunk to what still fails.

#include "entry/endamagedatadialog.h"
#include "entry/enmaindatadialog.h"
#include "entry/isybau2001damagedialog.h"
#include "entry/isybau2001maindialog.h"
#include "entry/observationentry.h"
#include "foundation/global.h"
#include "foundation/messagedialog.h"
#include "project/project.h"
#include "reports/printer.h"
#include "reports/printjobs.h"
#include "support/formaccess.h"
#include "support/modalanswerer.h"
#include "support/model/fixedcolumnentry.h"
#include "support/model/inspections.h"
#include "support/model/recordfields.h"
#include "support/reportpdf.h"
#include "support/testenv.h"
#include "support/testshard.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QValidator>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>
#include <random>

namespace {

// --- the formats' own rules

enum class TimeKept { Minute, Second };

// What each format changes on purpose: the one place where a value may come back other than
// entered. Everything not named here must come back exactly. Every format keeps the video time to
// the whole second ("hhmmss", frames counted back to seconds, "hhmmss00").
struct FormatRule
{
    NormKind kind;
    const char *fileName;
    int distanceDecimals;       // the distance is kept rounded to this many decimals
    int quantity1Decimals;      // likewise the quantities
    int quantity2Decimals;
    bool keepsDamageClass;      // EN 13508-2 has no damage class
    TimeKept headerTime;        // the inspection's time of day
    bool trimsTexts;            // texts are read from their elements without blanks around them,
    const char *wholeTexts;     // except these header texts, which the side file keeps whole
    bool fixedColumns;          // a remark in fixed columns: line breaks become blanks, and the
                                // blanks that end it are lost; header texts in columns of their
                                // own are read without blanks around them
    bool clockToNeedsFrom;      // a clock "to" is kept only beside a clock "from"
    bool sanitationLowerCase;   // a sanitation code "KSAO" is written and read as "KsAO"
    const char *unnumbered;     // continuous-defect markers stored without their number
    const char *keptOnlyWith;   // "field:other": the header field is kept only while other is set
    const char *storedAsNone;   // "field=code": the option code is the format's "none"
};

const char *const kSideFileTexts = "client inspector town street startNode endNode sectionName sewerKind "
                                   "sewerKindText materialText";

const FormatRule kFormatRules[] = {
    // kind          file      dist q1 q2 class time              trim   whole           fixed  clock  K      unnumbered kept only with   stored as none
    {NormEN135082,   "H1.xml", 2, 2, 2, false, TimeKept::Minute, true,  "client",       false, true,  false, "",  "", ""},
    {NormDWAM1492,   "H1.xml", 2, 2, 2, true,  TimeKept::Second, true,  "client",       false, false, false, "",  "liningMaterial:lining", ""},
    {NormIsybau2006, "H1.xml", 2, 2, 2, true,  TimeKept::Second, true,  "client",       false, true,  false, "R", "",  "lining=0"},
    {NormDanDas,     "H1.xml", 2, 2, 2, true,  TimeKept::Minute, true,  "client",       false, true,  false, "",  "", ""},
    {NormIsybau2001, "H1.lh",  2, 2, 1, true,  TimeKept::Minute, false, kSideFileTexts, true,  true,  true,  "",  "", ""},
    {NormATV,        "H1.h",   2, 2, 1, true,  TimeKept::Minute, false, kSideFileTexts, true,  true,  true,  "",  "", ""},
};

const FormatRule &ruleOf(NormKind kind)
{
    for (const FormatRule &rule : kFormatRules) {
        if (rule.kind == kind)
            return rule;
    }
    qFatal("no format rule for kind %d", kind);
}

// --- random choices

class Random
{
public:
    explicit Random(quint64 seed)
        : m_engine(seed)
    {
    }
    int below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_engine); }
    int between(int low, int high) { return low >= high ? low : std::uniform_int_distribution<int>(low, high)(m_engine); }
    bool chance(int percent) { return below(100) < percent; }
    template<class T>
    T pick(const QList<T> &list) { return list.isEmpty() ? T() : list.at(below(list.size())); }
    // A number of a field: its bounds, zero, a small value or anything between, with its decimals.
    double number(double low, double high, int decimals)
    {
        const double scale = std::pow(10.0, decimals);
        double value;
        switch (below(6)) {
        case 0: value = low; break;
        case 1: value = high; break;
        case 2: value = qBound(low, 0.0, high); break;
        case 3: value = qBound(low, double(below(100)) / scale, high); break;
        default: value = std::uniform_real_distribution<double>(low, high)(m_engine); break;
        }
        return qBound(low, std::round(value * scale) / scale, high);
    }

private:
    std::mt19937_64 m_engine;
};

// Words of every catalogue: the code texts of EN 13508-2 in each of its languages and of the other
// standards, so that texts carry the letters of every catalogue language.
QStringList catalogueWords()
{
    QStringList texts;
    const QStringList files = QDir(QStringLiteral(":/norm")).entryList({QStringLiteral("EN_135082_*.xml")});
    for (const QString &file : files) {
        const QString language = file.mid(10, file.size() - 14);
        EN135082 en(language);
        for (const NormCatalogType &type : en.catalogue())
            for (const NormCatalogSubtype &sub : type.subtypes)
                texts << sub.text;
    }
    Isybau2001 atv;
    for (const AtvCatalogType &type : atv.catalog())
        for (const AtvEntry &entry : type.entries)
            texts << entry.text;
    DanDas dandas;
    for (const DanDasCatalogType &type : dandas.catalog())
        for (const DanDasEntry &entry : type.entries)
            texts << entry.text;
    QStringList words;
    for (const QString &text : qAsConst(texts)) {
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("[\\s,;()/]+")), Qt::SkipEmptyParts)) {
            if (word.size() >= 2 && word.size() <= 14)
                words << word;
        }
    }
    words.removeDuplicates();
    return words;
}

const QStringList &words()
{
    static const QStringList list = catalogueWords();
    return list;
}

// A text as typed: words of the catalogues, now and then blanks around it or a second line.
QString randomText(Random &random, int maxWords, bool lines)
{
    const int count = random.between(1, maxWords);
    QString text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += lines && random.chance(10) ? QStringLiteral("\n") : QStringLiteral(" ");
        text += random.pick(words());
    }
    if (random.chance(10))
        text.prepend(QLatin1Char(' '));
    if (random.chance(10))
        text.append(QLatin1Char(' '));
    return text;
}

// --- the header fields and the observations' fields by name

struct HeaderField
{
    const char *name;
    QString InspectionHeader::*text = nullptr;
    double InspectionHeader::*number = nullptr;
};

#define TEXT(f) {#f, &InspectionHeader::f, nullptr}
#define NUMBER(f) {#f, nullptr, &InspectionHeader::f}
const HeaderField kHeaderFields[] = {
    TEXT(client), TEXT(company), TEXT(inspector), TEXT(town), TEXT(street), TEXT(sectionName), TEXT(orderNumber),
    TEXT(startNode), TEXT(endNode), TEXT(startNodeType), TEXT(endNodeType), TEXT(profile), TEXT(profileSource),
    NUMBER(height), NUMBER(width), TEXT(material), TEXT(materialSource), TEXT(liningMaterial), TEXT(lining),
    TEXT(protection), TEXT(inspectionMethod), TEXT(weather), TEXT(sewerKind), TEXT(pipeType), TEXT(installationType),
    TEXT(inspectionKind), TEXT(videoReference), TEXT(videoMedium), TEXT(videoReferenceKind), TEXT(startPosition),
    TEXT(reason), TEXT(cleaning), TEXT(flowControl), TEXT(direction), NUMBER(inspectionLength),
    NUMBER(pipeUnitLength), TEXT(sewerKindText), TEXT(materialText)};
#undef TEXT
#undef NUMBER

QString headerValue(const InspectionHeader &h, const QString &name)
{
    if (name == QLatin1String("date"))
        return h.date.toString(Qt::ISODate);
    if (name == QLatin1String("time"))
        return h.time.toString(QStringLiteral("hh:mm:ss.zzz"));
    for (const HeaderField &f : kHeaderFields) {
        if (name == QLatin1String(f.name))
            return f.text ? h.*f.text : QString::number(h.*f.number, 'g', 17);
    }
    return QString();
}

QStringList headerNames()
{
    QStringList names{QStringLiteral("date"), QStringLiteral("time")};
    for (const HeaderField &f : kHeaderFields)
        names << QLatin1String(f.name);
    return names;
}

// Sets a header field back to what an untouched dialog stores.
void resetHeaderField(InspectionHeader &h, const InspectionHeader &initial, const QString &name)
{
    if (name == QLatin1String("date"))
        h.date = initial.date;
    else if (name == QLatin1String("time"))
        h.time = initial.time;
    for (const HeaderField &f : kHeaderFields) {
        if (name == QLatin1String(f.name)) {
            if (f.text)
                h.*f.text = initial.*f.text;
            else
                h.*f.number = initial.*f.number;
        }
    }
}

// --- one standard as the user meets it

struct Standard
{
    QString name;
    NormKind kind;
    QString language; // EN 13508-2 only

    std::unique_ptr<Investigation> make() const
    {
        if (kind == NormEN135082)
            return std::make_unique<EN135082>(language);
        return makeInspection(kind);
    }
};

QVector<Standard> standards()
{
    QVector<Standard> list;
    const QStringList files = QDir(QStringLiteral(":/norm")).entryList({QStringLiteral("EN_135082_*.xml")});
    for (const QString &file : files) {
        const QString language = file.mid(10, file.size() - 14);
        list.append({QStringLiteral("EN 13508-2 ") + language, NormEN135082, language});
    }
    list.append({QStringLiteral("DWA-M 149-2"), NormDWAM1492, QString()});
    list.append({QStringLiteral("ISYBAU 2006"), NormIsybau2006, QString()});
    list.append({QStringLiteral("ISYBAU 2001"), NormIsybau2001, QString()});
    list.append({QStringLiteral("ATV M-143-2"), NormATV, QString()});
    list.append({QStringLiteral("DanDas"), NormDanDas, QString()});
    // Free-text inspections are kept in memory only: they have no file to go through.
    return list;
}

struct Case
{
    InspectionHeader header;
    QVector<ObservationRecord> observations;
};

// Whether the user can reach a field of a form: not hidden (a page of a tab widget counts as
// shown) and enabled.
bool reachable(QWidget *widget, QWidget *form)
{
    if (!widget->isEnabled())
        return false;
    for (QWidget *w = widget; w && w != form; w = w->parentWidget()) {
        if (w->isHidden() && !qobject_cast<QStackedWidget *>(w->parentWidget()))
            return false;
    }
    return true;
}

void fillTime(QDateTimeEdit *edit, Random &random)
{
    const QString format = edit->displayFormat();
    const QTime time(random.below(24), format.contains(QLatin1Char('m')) ? random.below(60) : 0,
                     format.contains(QLatin1Char('s')) ? random.below(60) : 0);
    edit->setTime(time);
}

// Fills every field of a header dialog the user can reach with a random value it accepts, and
// takes it as the user does with the dialog's accept button.
void fillHeaderDialog(QDialog &dialog, Random &random)
{
    // The choices first, twice: they show and hide other fields.
    for (int pass = 0; pass < 2; ++pass) {
        for (QComboBox *box : dialog.findChildren<QComboBox *>()) {
            if (box->isEditable() || box->count() == 0 || !reachable(box, &dialog))
                continue;
            const int index = random.below(box->count());
            box->setCurrentIndex(index);
            emit box->activated(index);
        }
    }
    for (QAbstractSpinBox *field : dialog.findChildren<QAbstractSpinBox *>()) {
        if (!reachable(field, &dialog))
            continue;
        if (auto *spin = qobject_cast<QSpinBox *>(field)) {
            spin->setValue(int(random.number(spin->minimum(), spin->maximum(), 0)));
        } else if (auto *spin = qobject_cast<QDoubleSpinBox *>(field)) {
            spin->setValue(random.number(spin->minimum(), spin->maximum(), spin->decimals()));
        } else if (auto *edit = qobject_cast<QDateTimeEdit *>(field)) {
            if (edit->displayFormat().contains(QLatin1Char('y')))
                edit->setDate(QDate(random.between(1990, 2035), random.between(1, 12), random.between(1, 28)));
            else
                fillTime(edit, random);
        }
    }
    for (QLineEdit *edit : dialog.findChildren<QLineEdit *>()) {
        QWidget *parent = edit->parentWidget();
        if (qobject_cast<QAbstractSpinBox *>(parent) || qobject_cast<QComboBox *>(parent) || !reachable(edit, &dialog))
            continue;
        QString text = random.chance(15) ? QString() : randomText(random, 4, false).left(edit->maxLength());
        if (const QValidator *validator = edit->validator()) {
            int position = 0;
            if (validator->validate(text, position) != QValidator::Acceptable) {
                text.clear();
                const int digits = random.below(qMin(edit->maxLength(), 9) + 1);
                for (int i = 0; i < digits; ++i)
                    text += QChar(QLatin1Char('0' + random.below(10)));
            }
        }
        edit->setText(text);
    }
    bool accepted = false;
    const QMetaObject::Connection connection = QObject::connect(&dialog, &QDialog::accepted, [&] { accepted = true; });
    const auto accept = [&] {
        ModalAnswerer answer;
        answer.message(MessageDialog::Ok);
        formChild<QPushButton>(dialog, "accept")->click();
    };
    accept();
    if (!accepted) {
        // A dialog that refuses letters its file cannot hold names them; the user replaces them.
        for (QLineEdit *edit : dialog.findChildren<QLineEdit *>()) {
            QString text = edit->text();
            text.remove(QRegularExpression(QStringLiteral("[^\\x{0}-\\x{ff}]")));
            edit->setText(text);
        }
        accept();
    }
    QObject::disconnect(connection);
    QVERIFY2(accepted, "the header dialog refused what was typed");
}

std::unique_ptr<QDialog> headerDialog(Investigation *inspection)
{
    if (inspection->normKind() == NormIsybau2001 || inspection->normKind() == NormATV)
        return std::make_unique<Isybau2001MainDialog>(inspection);
    return std::make_unique<ENMainDataDialog>(inspection);
}

// The limits of the observation dialog's fields for one standard, read from the dialog.
struct ObservationLimits
{
    double distanceMin = 0;
    double distanceMax = 0;
    int distanceDecimals = 2;
    int clockMax = 12;
    int numberMax = 99;        // continuous defects, as shown (1-based) in the EN family
    QStringList classTexts;    // the damage class choices
    int markerCount = 0;       // continuous-defect choices, the first "none"
    int value1Decimals = 2, value2Decimals = 2;
    QHash<QString, QPair<double, double>> quantityMax; // EN family: by code
    QHash<QString, QPair<int, int>> quantityDecimals;   // EN family: by code
};

ObservationLimits readLimits(Investigation *inspection)
{
    ObservationLimits limits;
    if (auto *atv = qobject_cast<Isybau2001 *>(inspection)) {
        Q_UNUSED(atv)
        Isybau2001DamageDialog dialog(inspection);
        // The fields of the numbers change with the code: the entry rules give them by code.
        auto *meter = formChild<QDoubleSpinBox>(dialog, "meter");
        limits.distanceMin = meter->minimum();
        limits.distanceMax = meter->maximum();
        limits.distanceDecimals = meter->decimals();
        limits.clockMax = formChild<QSpinBox>(dialog, "posClock1")->maximum();
        limits.classTexts = comboItems(formChild<QComboBox>(dialog, "damageClass"));
        limits.markerCount = formChild<QComboBox>(dialog, "sectionDamage")->count();
        limits.numberMax = formChild<QComboBox>(dialog, "sectionDamageNumber")->count();
        return limits;
    }
    ENDamageDataDialog dialog(inspection);
    auto *meter = formChild<QDoubleSpinBox>(dialog, "meterEdit");
    limits.distanceMin = meter->minimum();
    limits.distanceMax = meter->maximum();
    limits.distanceDecimals = meter->decimals();
    limits.clockMax = formChild<QSpinBox>(dialog, "posClock1")->maximum();
    limits.numberMax = formChild<QSpinBox>(dialog, "sectionDamageNumber")->maximum();
    limits.classTexts = comboItems(formChild<QComboBox>(dialog, "damage_class_2"));
    limits.markerCount = formChild<QComboBox>(dialog, "sectionDamage")->count();
    limits.value1Decimals = formChild<QDoubleSpinBox>(dialog, "quanti1")->decimals();
    limits.value2Decimals = formChild<QDoubleSpinBox>(dialog, "quanti2")->decimals();
    // The quantity limits may depend on the code.
    for (const QString &code : inspection->codes()) {
        if (!inspection->containsCode(code, true))
            continue;
        ENDamageDataDialog byCode(inspection);
        ObservationRecord record;
        record.code = code;
        byCode.setDamage(record);
        limits.quantityMax.insert(code, {formChild<QDoubleSpinBox>(byCode, "quanti1")->maximum(),
                                         formChild<QDoubleSpinBox>(byCode, "quanti2")->maximum()});
        limits.quantityDecimals.insert(code, {formChild<QDoubleSpinBox>(byCode, "quanti1")->decimals(),
                                              formChild<QDoubleSpinBox>(byCode, "quanti2")->decimals()});
    }
    return limits;
}

QStringList completeCodes(const Investigation &inspection)
{
    QStringList codes;
    for (const QString &code : inspection.codes()) {
        if (inspection.containsCode(code, true))
            codes << code;
    }
    codes.removeDuplicates();
    return codes;
}

// One observation of the EN family as its dialog lets it be entered: the characterisations the
// catalogue lists for the code, the quantities it asks for (for "BAK" and "BAL" by the
// characterisation 2), the clock positions, the continuous defect and the joint where the code
// has them.
void enObservation(Investigation &inspection, const ObservationLimits &limits, Random &random, ObservationRecord &o)
{
    const auto &catalogue = dynamic_cast<const EN135082Structur &>(inspection);
    const QString &code = o.code;
    int index = -1;
    if (catalogue.findSubtype(code, index))
        o.character1 = random.pick(catalogue.character1Tokens(code, index));
    if (catalogue.hasCharacter2(code, index, o.character1))
        o.character2 = random.pick(catalogue.character2Tokens(code, index, o.character1));
    const bool named = inspection.normKind() == NormEN135082
        && (code.startsWith(QLatin1String("BCD")) || code.startsWith(QLatin1String("BCE")));
    if (named) {
        if (random.chance(70))
            o.quantity1Text = randomText(random, 2, false);
        if (random.chance(50))
            o.quantity2Text = randomText(random, 2, false);
    } else {
        const QPair<double, double> largest = limits.quantityMax.value(code);
        if (catalogue.hasQuantity1(code, index, o.character1, o.character2)) {
            const QPair<int, int> decimals = limits.quantityDecimals.value(code, {limits.value1Decimals, limits.value2Decimals});
            o.quantity1 = random.number(0, largest.first, decimals.first);
            if (catalogue.hasQuantity2(code, index, o.character1, o.character2))
                o.quantity2 = random.number(0, largest.second, decimals.second);
        }
    }
    switch (catalogue.positionKind(code, index, o.character1)) {
    case 0:
        break;
    case 1:
        o.clockFrom = random.between(0, limits.clockMax);
        break;
    default:
        o.clockFrom = random.between(0, limits.clockMax);
        o.clockTo = random.between(0, limits.clockMax);
        break;
    }
    if (catalogue.isExtendable(code, index)) {
        static const char *const markers[] = {"", "A", "B", "R"};
        const int marker = random.below(qMin(limits.markerCount, 4));
        o.continuousDefect = QLatin1String(markers[marker]);
        o.continuousDefectNumber = marker == 0 ? 0 : random.between(1, limits.numberMax) - 1;
        o.joint = random.below(2);
    }
    switch (inspection.normKind()) {
    case NormDWAM1492: {
        static const int classes[] = {0, 1, 3, 5};
        o.damageClass = classes[random.below(qMin(limits.classTexts.size(), 4))];
        break;
    }
    case NormIsybau2006:
        o.damageClass = random.below(limits.classTexts.size());
        break;
    default:
        break;
    }
}

void danDasObservation(const DanDas &dandas, const ObservationLimits &limits, Random &random, ObservationRecord &o)
{
    if (dandas.hasCharacter(o.code))
        o.character1 = random.pick(dandas.characterTokens(o.code));
    if (dandas.hasQuantity(o.code))
        o.quantity1 = random.number(0, limits.quantityMax.value(o.code).first, limits.value1Decimals);
    if (dandas.hasClass(o.code))
        o.damageClass = random.pick(dandas.classValues(o.code)).toInt();
}

void atvObservation(const Isybau2001 &atv, const ObservationLimits &limits, Random &random, ObservationRecord &o)
{
    FixedColumnEntry::Draw draw{[&random](int n) { return random.below(n); },
                                [&random](double low, double high, int decimals) { return random.number(low, high, decimals); }};
    FixedColumnEntry::drawValue1(o, atv, draw);
    FixedColumnEntry::drawValue2(o, atv, draw);
    FixedColumnEntry::drawCodedValue(o, atv, draw);
    if (atv.positionKind(o.code) != 0) {
        o.clockFrom = random.between(0, limits.clockMax);
        o.clockTo = random.between(0, limits.clockMax);
    }
    if (atv.codeGroup(o.code) != 0)
        o.damageClass = random.below(limits.classTexts.size());
    FixedColumnEntry::drawContinuousDefect(o, atv, draw, limits.numberMax);
}

// What one standard offers, gathered once.
struct Offer
{
    Standard standard;
    std::unique_ptr<Investigation> entry; // the inspection the dialogs edit
    InspectionHeader initialHeader;       // what the header dialog stores untouched
    QStringList headerFields;             // the header fields the header dialog sets
    QStringList codes;
    QString photoCode;
    ObservationLimits limits;
};

// The header fields the standard's header dialog sets: those that some filled dialog changes.
// Found once per standard and kept for its three ways: it fills forty dialogs, which took as
// long as the file cases themselves.
QStringList dialogHeaderFields(const Standard &standard, const InspectionHeader &initialHeader)
{
    static QHash<QString, QStringList> found;
    const auto known = found.constFind(standard.name);
    if (known != found.constEnd())
        return known.value();
    const std::unique_ptr<Investigation> entry = standard.make();
    QSet<QString> changed;
    for (int i = 0; i < 40; ++i) {
        Random random(quint64(i) + 1);
        entry->setMainData(InspectionHeader());
        auto dialog = headerDialog(entry.get());
        fillHeaderDialog(*dialog, random);
        for (const QString &name : headerNames()) {
            if (headerValue(entry->mainData(), name) != headerValue(initialHeader, name))
                changed.insert(name);
        }
    }
    // The date and the time fall back to today and now: they are the dialog's where it has a
    // field for them.
    changed.remove(QStringLiteral("date"));
    changed.remove(QStringLiteral("time"));
    {
        auto dialog = headerDialog(entry.get());
        for (QDateTimeEdit *edit : dialog->findChildren<QDateTimeEdit *>()) {
            if (reachable(edit, dialog.get()))
                changed.insert(edit->displayFormat().contains(QLatin1Char('y')) ? QStringLiteral("date")
                                                                                 : QStringLiteral("time"));
        }
    }
    QStringList fields;
    for (const QString &name : headerNames()) {
        if (changed.contains(name))
            fields << name;
    }
    found.insert(standard.name, fields);
    return fields;
}

std::unique_ptr<Offer> makeOffer(const Standard &standard)
{
    auto offer = std::make_unique<Offer>();
    offer->standard = standard;
    offer->entry = standard.make();
    offer->entry->setMainData(InspectionHeader());
    {
        auto dialog = headerDialog(offer->entry.get());
        formChild<QPushButton>(*dialog, "accept")->click();
    }
    offer->initialHeader = offer->entry->mainData();
    offer->headerFields = dialogHeaderFields(standard, offer->initialHeader);
    offer->codes = completeCodes(*offer->entry);
    offer->limits = readLimits(offer->entry.get());
    switch (standard.kind) {
    case NormIsybau2001:
    case NormATV:
        offer->photoCode = QStringLiteral("FOTO");
        break;
    case NormDanDas:
        break;
    default:
        offer->photoCode = QStringLiteral("BDA");
        break;
    }
    return offer;
}

Case makeCase(Offer &offer, Random &random)
{
    Case c;
    Investigation &entry = *offer.entry;
    entry.setObservations({});
    entry.setMainData(InspectionHeader());
    {
        auto dialog = headerDialog(&entry);
        fillHeaderDialog(*dialog, random);
    }
    c.header = entry.mainData();

    const int count = random.below(9);
    QTime time(0, random.below(10), random.below(60), random.below(1000));
    double distance = random.number(offer.limits.distanceMin, offer.limits.distanceMax, offer.limits.distanceDecimals);
    for (int i = 0; i < count; ++i) {
        ObservationRecord o;
        // Observations mostly follow each other along the pipe; sometimes two share a place and
        // a time (an observation and its photo, taken at once).
        if (!random.chance(15)) {
            time = time.addMSecs(random.below(120000));
            distance = random.number(offer.limits.distanceMin, offer.limits.distanceMax, offer.limits.distanceDecimals);
        }
        o.videoTime = time;
        o.distance = distance;
        o.code = random.chance(10) && !offer.photoCode.isEmpty() ? offer.photoCode : random.pick(offer.codes);
        if (auto *dandas = qobject_cast<DanDas *>(&entry))
            danDasObservation(*dandas, offer.limits, random, o);
        else if (auto *atv = qobject_cast<Isybau2001 *>(&entry))
            atvObservation(*atv, offer.limits, random, o);
        else
            enObservation(entry, offer.limits, random, o);
        if (random.chance(60)) {
            o.remark = randomText(random, 8, true);
            if (qobject_cast<Isybau2001 *>(&entry))
                o.remark = FixedColumnEntry::takenRemark(o.remark);
        }
        if (qobject_cast<Isybau2001 *>(&entry)) {
            while (!FixedColumnEntry::remarkTaken(o))
                o.remark = FixedColumnEntry::takenRemark(randomText(random, 8, true));
            // A photo or free text at the place of the observation before would be read as part
            // of it: the save refuses that and asks for another distance, which the user gives.
            const QVector<ObservationRecord> before = entry.observations();
            if (!before.isEmpty() && FixedColumnEntry::joinsBefore(before.last(), o))
                o.distance = o.distance + 0.01 <= offer.limits.distanceMax ? o.distance + 0.01 : o.distance - 0.01;
        }
        if (o.code == offer.photoCode || random.chance(30))
            o.photoFile = photoFileName(entry, ObservationRecord(), o.videoTime);
        appendObservations(entry, {o});
    }
    c.observations = entry.observations();
    return c;
}

// --- what must come back

// As a number written with that many decimals reads back.
double rounded(double value, int decimals)
{
    return QString::number(value, 'f', decimals).toDouble();
}

ObservationRecord expectedObservation(ObservationRecord o, const FormatRule &rule)
{
    o.distance = rounded(o.distance, rule.distanceDecimals);
    o.quantity1 = rounded(o.quantity1, rule.quantity1Decimals);
    o.quantity2 = rounded(o.quantity2, rule.quantity2Decimals);
    // The file holds the time's whole second, the side file beside it the milliseconds: the time
    // comes back as entered.
    if (!rule.keepsDamageClass)
        o.damageClass = 0;
    if (rule.fixedColumns) {
        o.remark.replace(QLatin1Char('\n'), QLatin1Char(' '));
        while (o.remark.endsWith(QLatin1Char(' ')))
            o.remark.chop(1);
    }
    if (rule.trimsTexts) {
        o.remark = o.remark.trimmed();
        o.quantity1Text = o.quantity1Text.trimmed();
        o.quantity2Text = o.quantity2Text.trimmed();
    }
    if (rule.clockToNeedsFrom && o.clockFrom == 0)
        o.clockTo = 0;
    if (rule.sanitationLowerCase && o.code.size() > 1 && o.code.startsWith(QLatin1Char('K')))
        o.code[1] = o.code.at(1).toLower();
    if (!o.continuousDefect.isEmpty() && QString::fromLatin1(rule.unnumbered).contains(o.continuousDefect))
        o.continuousDefectNumber = 0;
    return o;
}

QString expectedHeaderValue(const InspectionHeader &h, const QString &name, const FormatRule &rule)
{
    InspectionHeader e = h;
    if (e.time.isValid())
        e.time = rule.headerTime == TimeKept::Minute ? QTime(e.time.hour(), e.time.minute())
                                                     : QTime(e.time.hour(), e.time.minute(), e.time.second());
    const QStringList keptOnlyWith = QString::fromLatin1(rule.keptOnlyWith).split(QLatin1Char(':'));
    if (keptOnlyWith.size() == 2 && name == keptOnlyWith.first() && headerValue(e, keptOnlyWith.last()).isEmpty())
        return QString();
    const QStringList none = QString::fromLatin1(rule.storedAsNone).split(QLatin1Char('='));
    if (none.size() == 2 && name == none.first() && headerValue(e, name) == none.last())
        return QString();
    QString value = headerValue(e, name);
    const bool text = name != QLatin1String("time") && name != QLatin1String("date");
    if (text && (rule.trimsTexts || rule.fixedColumns) && !QString::fromLatin1(rule.wholeTexts).split(QLatin1Char(' ')).contains(name))
        value = value.trimmed();
    return value;
}
// Every difference between what was entered and what came back; empty when there is none.
QStringList differences(const Offer &offer, const Case &c, const Investigation &back)
{
    const FormatRule &rule = ruleOf(offer.standard.kind);
    QStringList problems;
    for (const QString &name : offer.headerFields) {
        const QString want = expectedHeaderValue(c.header, name, rule);
        const QString got = headerValue(back.mainData(), name);
        if (want != got)
            problems << QStringLiteral("header %1: entered \"%2\", came back \"%3\"").arg(name, want, got);
    }
    const QVector<ObservationRecord> got = back.observations();
    if (got.size() != c.observations.size())
        problems << QStringLiteral("%1 observations entered, %2 came back").arg(c.observations.size()).arg(got.size());
    for (int i = 0; i < qMin(got.size(), c.observations.size()); ++i) {
        const QStringList want = recordFields(expectedObservation(c.observations.at(i), rule));
        const QStringList have = recordFields(got.at(i));
        for (int f = 0; f < want.size(); ++f) {
            if (want.at(f) != have.at(f))
                problems << QStringLiteral("observation %1 (%2): entered %3, came back %4")
                                .arg(i + 1)
                                .arg(c.observations.at(i).code, want.at(f), have.at(f));
        }
    }
    return problems;
}

QString caseText(const Offer &offer, const Case &c)
{
    QStringList lines;
    for (const QString &name : offer.headerFields) {
        const QString value = headerValue(c.header, name);
        if (value != headerValue(offer.initialHeader, name))
            lines << QStringLiteral("  header %1=\"%2\"").arg(name, value);
    }
    const ObservationRecord blank;
    const QStringList blankFields = recordFields(blank);
    for (int i = 0; i < c.observations.size(); ++i) {
        const QStringList fields = recordFields(c.observations.at(i));
        QStringList shown;
        for (int f = 0; f < fields.size(); ++f) {
            if (fields.at(f) != blankFields.at(f) || f == 0)
                shown << fields.at(f);
        }
        lines << QStringLiteral("  observation %1: %2").arg(i + 1).arg(shown.join(QStringLiteral(", ")));
    }
    return lines.join(QLatin1Char('\n'));
}

// --- the three ways back

enum class Way { File, Project, Report };

// A folder for the cases' files: in memory where the system has such a place, since every save
// waits until its file is on the disk.
QString scratchTemplate()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString root = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    return root + QStringLiteral("/zz-roundtrip-XXXXXX");
}

// The inspection of the case, saved into folder (made for it). refusal: empty when the save
// succeeded, else why it did not, in the program's words.
std::unique_ptr<Investigation> saved(const Offer &offer, const Case &c, const QString &folder, QString &refusal)
{
    auto inspection = offer.standard.make();
    inspection->setFolder(folder);
    inspection->setFileName(QLatin1String(ruleOf(offer.standard.kind).fileName));
    inspection->setMainData(c.header);
    inspection->setObservations(c.observations);
    ReporterCapture capture;
    const bool ok = inspection->save();
    refusal.clear();
    if (!ok || !capture.errors().isEmpty()) {
        const QString message = capture.errors().join(QLatin1Char('\n'));
        refusal = QStringLiteral("the save was refused: ")
            + (message.isEmpty() ? QStringLiteral("(without a message)") : message);
    }
    return inspection;
}

// What went wrong in one way back, a refused save included; empty when the case came back as
// entered.
QString problemsOf(const Offer &offer, const Case &c, Way way)
{
    QTemporaryDir dir(scratchTemplate());
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("ZZ_KEEP"));
    const QString base = QStringLiteral("H1");
    QString refusal;
    if (way == Way::File) {
        const QString folder = dir.filePath(base);
        QDir().mkpath(folder);
        auto inspection = saved(offer, c, folder, refusal);
        if (!refusal.isEmpty())
            return refusal;
        auto back = offer.standard.make();
        ReporterCapture capture;
        back->load(inspection->filePath());
        return differences(offer, c, *back).join(QLatin1Char('\n'));
    }
    if (way == Way::Project) {
        std::unique_ptr<Project> project(Project::create(QStringLiteral("P"), dir.path()));
        if (!project)
            return QStringLiteral("no project");
        const QString folder = project->folder() + QLatin1Char('/') + base;
        QDir().mkpath(folder);
        auto inspection = saved(offer, c, folder, refusal);
        if (!refusal.isEmpty())
            return refusal;
        project->addInspection(inspection.release());
        ReporterCapture capture;
        if (!project->save())
            return QStringLiteral("the project was not saved: ") + capture.errors().join(QLatin1Char(' '));
        const QString path = project->path();
        project.reset();
        Project reopened(path);
        Investigation *back = reopened.inspectionByName(QLatin1String(ruleOf(offer.standard.kind).fileName));
        if (!back)
            return QStringLiteral("the reopened project lacks the inspection");
        return differences(offer, c, *back).join(QLatin1Char('\n'));
    }
    // The report of the inspection as saved: what the file loses is the file's fault, found in
    // the other ways; the report must show what the inspection holds.
    const QString folder = dir.filePath(base);
    QDir().mkpath(folder);
    auto inspection = saved(offer, c, folder, refusal);
    if (!refusal.isEmpty())
        return refusal;
    QVector<PrintPage> pages;
    for (const PrintJob &job : collectInspectionJobs(inspection.get(), true, false))
        pages += Printer::runInspectionPages(job, false);
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    if (!ReportPdf::write(pdf, pages))
        return QStringLiteral("no PDF");
    QString text;
    for (int page = 1; page <= pages.size(); ++page)
        text += ReportPdf::layoutText(pdf, page) + QLatin1Char('\n');
    // The PDF's fonts draw "fi", "fl" and the like as one ligature, which its text gives back as
    // one letter: both sides are compared in their compatibility form.
    text = text.normalized(QString::NormalizationForm_KC).simplified();
    QStringList problems;
    const auto find = [&](const QString &what, const QString &value) {
        for (const QString &word : value.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (!text.contains(word.normalized(QString::NormalizationForm_KC)))
                problems << QStringLiteral("%1: \"%2\" not in the report").arg(what, word);
        }
    };
    for (const QString &name : {QStringLiteral("sectionName"), QStringLiteral("startNode"), QStringLiteral("endNode"),
                                QStringLiteral("town"), QStringLiteral("street"), QStringLiteral("client"),
                                QStringLiteral("inspector")}) {
        if (offer.headerFields.contains(name))
            find(QStringLiteral("header ") + name, headerValue(c.header, name));
    }
    for (int i = 0; i < c.observations.size(); ++i) {
        const ObservationRecord &o = c.observations.at(i);
        const QString what = QStringLiteral("observation %1 (%2)").arg(i + 1).arg(o.code);
        find(what + QStringLiteral(" code"), o.code.left(3));
        find(what + QStringLiteral(" remark"), o.remark);
        find(what + QStringLiteral(" description"), inspection->observationDescription(o));
    }
    return problems.join(QLatin1Char('\n'));
}

// Drops observations, then header fields, one at a time while the case still fails.
Case shrunk(const Offer &offer, Case c, Way way)
{
    // A printed report takes a while: the shrinking stops after a time, with what it has.
    QElapsedTimer timer;
    timer.start();
    const auto fails = [&](const Case &smaller) {
        return timer.elapsed() < (way == Way::Report ? 8000 : 20000) && !problemsOf(offer, smaller, way).isEmpty();
    };
    bool progress = true;
    while (progress) {
        progress = false;
        for (int i = c.observations.size() - 1; i >= 0; --i) {
            Case smaller = c;
            smaller.observations.remove(i);
            if (fails(smaller)) {
                c = smaller;
                progress = true;
            }
        }
        for (const QString &name : offer.headerFields) {
            Case smaller = c;
            resetHeaderField(smaller.header, offer.initialHeader, name);
            if (headerValue(smaller.header, name) != headerValue(c.header, name)
                && fails(smaller)) {
                c = smaller;
                progress = true;
            }
        }
        // Within the observations left, the remark and the photo.
        for (int i = 0; i < c.observations.size(); ++i) {
            for (int field = 0; field < 2; ++field) {
                Case smaller = c;
                ObservationRecord &o = smaller.observations[i];
                QString &value = field == 0 ? o.remark : o.photoFile;
                // A photo observation always has its photo.
                if (value.isEmpty() || (field == 1 && o.code == offer.photoCode))
                    continue;
                value.clear();
                if (qobject_cast<Isybau2001 *>(offer.entry.get()) && !FixedColumnEntry::remarkTaken(o))
                    continue;
                if (fails(smaller)) {
                    c = smaller;
                    progress = true;
                }
            }
        }
    }
    return c;
}

int environmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

class TestRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_env.reset(new TestEnvironment);
        ReporterCapture firstStart; // the first start tells where the projects go
        Global::instance();
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("standard");
        QTest::addColumn<int>("way");
        const QVector<Standard> list = standards();
        for (int s = 0; s < list.size(); ++s) {
            // A standard's three ways stay in one part, which finds the header fields once.
            if (!TestShard::isMine(s))
                continue;
            QTest::newRow(qPrintable(list.at(s).name + QStringLiteral(", file"))) << s << int(Way::File);
            QTest::newRow(qPrintable(list.at(s).name + QStringLiteral(", project"))) << s << int(Way::Project);
            QTest::newRow(qPrintable(list.at(s).name + QStringLiteral(", report"))) << s << int(Way::Report);
        }
    }

    void roundTrip()
    {
        QFETCH(int, standard);
        QFETCH(int, way);
        const Standard st = standards().at(standard);
        const int fileCases = environmentNumber("ZZ_ROUNDTRIP_CASES", 200);
        // A project or a printed report takes far longer than a file: a few cases suffice there.
        const int cases = way == int(Way::File) ? fileCases : way == int(Way::Project) ? qMax(2, fileCases / 10)
                                                                                        : qMax(1, fileCases / 200);
        const quint64 seed = quint64(environmentNumber("ZZ_ROUNDTRIP_SEED", 20240607));

        auto offer = makeOffer(st);
        QVERIFY2(!offer->codes.isEmpty(), qPrintable(st.name + QStringLiteral(" offers no code")));
        QVERIFY(!offer->headerFields.isEmpty());

        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < cases; ++i) {
            Random random(seed * 1000003u + quint64(standard) * 100000u + quint64(i));
            const Case c = makeCase(*offer, random);
            const QString problems = problemsOf(*offer, c, Way(way));
            if (problems.isEmpty())
                continue;
            const Case minimal = shrunk(*offer, c, Way(way));
            QFAIL(qPrintable(QStringLiteral("%1: seed %2, case %3 of %4 (ZZ_ROUNDTRIP_SEED=%2 "
                                            "ZZ_ROUNDTRIP_CASES=%4)\n%5\nshrunk to:\n%6\nwhich gives:\n%7")
                                 .arg(st.name)
                                 .arg(seed)
                                 .arg(i)
                                 .arg(cases)
                                 .arg(problems.left(3000), caseText(*offer, minimal),
                                      problemsOf(*offer, minimal, Way(way)))));
        }
        qInfo("%s: %d cases saved and compared in %lld ms", qPrintable(st.name), cases, timer.elapsed());
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
