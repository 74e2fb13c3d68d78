// Files of other programs come back whole: generated cases of real-world-shaped files with
// unknown elements, attributes, namespaces, comments, further objects and manhole groups put in
// at random places; one value changed through the model's operations; the saved file compared
// with the original leaf by leaf.
//
// The number of cases per file is ZZ_KEPT_CASES (the suite runs a few; a long run takes
// thousands), the seed ZZ_KEPT_SEED; a failing case names both, so that it can be run alone.

#include "model/standards.h"
#include "support/model/fixedcolumnentry.h"
#include "support/model/foreignfiles.h"
#include "support/model/headerhelpers.h"
#include "support/model/inspections.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include "foundation/filehelper.h"
#include "foundation/reporter.h"
#include "support/testsource.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

using namespace ForeignFiles;
using namespace TestFiles;
using HeaderHelpers::headerFields;

namespace {

using Rng = QRandomGenerator;

// --- values

QString someText(Rng &rng)
{
    // The words mix characters XML must escape (&, <, >) with letters outside ASCII, so each value
    // written tests escaping and encoding on the way out and back. The number added, 0 to 999,
    // makes two draws seldom equal, as in "Riss 417".
    static const char *const words[] = {"Süd", "Straße", "a & b", "<x>", "Riss", "Muffe", "Øst", "Łódź"};
    return QString::fromUtf8(words[rng.bounded(int(std::size(words)))]) + QLatin1Char(' ') + QString::number(rng.bounded(1000));
}

double someNumber(Rng &rng, double low, double high)
{
    // Draws evenly between low and high, then rounds to two decimals. For example, low 0.5, high
    // 900 and a draw of 0.25 give 225.375, which rounds to 225.38. A model value set this way is
    // one a file with two decimals can hold.
    return std::round((low + rng.generateDouble() * (high - low)) * 100.0) / 100.0;
}

template<class T>
T pick(Rng &rng, const QList<T> &list)
{
    // bounded(n) gives 0 to n-1, so any element can be picked. Every caller here first makes sure
    // the list is not empty.
    return list.at(rng.bounded(list.size()));
}

// One header field a case may change, with the elements that hold it.
struct HeaderField
{
    // The tag names of the leaves that may differ after the change. The test passes them to
    // differences() as its allowed names. A name listed twice, as a profile's size element, lets
    // either change.
    QStringList elements;
    // Sets a new value; false where the field cannot take one in this inspection.
    std::function<bool(InspectionHeader &, Rng &, const Investigation &)> change;
    // Whether the inspection read back holds the value set.
    std::function<bool(const InspectionHeader &set, const InspectionHeader &back)> holds;
    // A text field's member, and further elements of the file that hold it only where they hold
    // the value read (another element takes the value where the two differ): they change with
    // it only there, and go when it is cleared.
    QString InspectionHeader::*text = nullptr;
    // Empty for most fields. The test adds each name only when every leaf of that name held the
    // value read, or when the new value is empty.
    QStringList whereSame = {};
};

// One observation field, with the elements that hold it.
struct ObservationField
{
    // The leaf names that may differ after the change. They count only inside the changed
    // observation's own element.
    QStringList elements;
    // Sets a new value; low and high bound the distance (the neighbours'), so that the
    // observation keeps its place. False where it cannot take one.
    std::function<bool(ObservationRecord &, Rng &, const Investigation &, double low, double high)> change;
    // Compares the record as set with the one read back from the saved file, only in the fields
    // this change touched.
    std::function<bool(const ObservationRecord &set, const ObservationRecord &back)> holds;
};

using Text = QString InspectionHeader::*;
using Number = double InspectionHeader::*;
using Options = std::function<QStringList(const Investigation &)>;

// Now and then a text is cleared, as the user empties a field.
bool clears(Rng &rng, const QString &text)
{
    // One draw in five clears a text that holds something. An empty text is never "cleared", so a
    // clear is always a real change.
    return !text.isEmpty() && rng.bounded(5) == 0;
}

// length cuts the drawn text; for example, length 8 turns "Straße 123" into "Straße 1". The set
// value is compared trimmed, so one that ends in a blank after the cut still counts as held when
// it is read back without the blank.
HeaderField textField(QStringList elements, Text field, int length = 30, QStringList whereSame = {})
{
    // The last two members, the text member and whereSame, let the test work out which further
    // elements may change with the value and which must stay as they were.
    return {elements,
            [field, length](InspectionHeader &h, Rng &rng, const Investigation &) {
                h.*field = clears(rng, h.*field) ? QString() : someText(rng).left(length);
                return true;
            },
            [field](const InspectionHeader &set, const InspectionHeader &back) { return (set.*field).trimmed() == back.*field; },
            field, whereSame};
}

// An option field takes a code other than its own from the investigation's list, or is cleared now
// and then. It is compared exactly, since codes are not trimmed.
HeaderField optionField(QStringList elements, Text field, Options options)
{
    return {elements,
            [field, options](InspectionHeader &h, Rng &rng, const Investigation &inv) {
                if (clears(rng, h.*field)) {
                    h.*field = QString();
                    return true;
                }
                // The current code is removed first, so a value that is set always differs from
                // the one read. If the field holds the only code the list offers, nothing is left,
                // and the attempt is refused.
                QStringList codes = options(inv);
                codes.removeAll(h.*field);
                if (codes.isEmpty())
                    return false;
                h.*field = pick(rng, codes);
                return true;
            },
            [field](const InspectionHeader &set, const InspectionHeader &back) { return set.*field == back.*field; }, field};
}

// Number fields have no text member, so whereSame plays no part for them. The value is compared
// with a small tolerance, because the file writes it as decimal text.
HeaderField numberField(QStringList elements, Number field, double low, double high, int decimals = 2)
{
    return {elements,
            [field, low, high, decimals](InspectionHeader &h, Rng &rng, const Investigation &) {
                // someNumber already rounds to two decimals; this rounds again to the field's
                // decimals. For example, decimals 0 turns 1234.56 into 1235. With 3 decimals the
                // two-decimal number stays as it is.
                const double scale = std::pow(10.0, decimals);
                h.*field = std::round(someNumber(rng, low, high) * scale) / scale;
                return true;
            },
            [field](const InspectionHeader &set, const InspectionHeader &back) { return std::fabs(set.*field - back.*field) < 1e-9; }};
}

// A profile size of a profile that is not given by one diameter.
HeaderField widthField(QStringList elements, std::function<bool(const InspectionHeader &)> circular)
{
    // A profile the format's test counts as circular has one diameter, so no separate width can be
    // set on it. The change is refused, and the attempt loop draws another field.
    return {elements,
            [circular](InspectionHeader &h, Rng &rng, const Investigation &) {
                if (circular(h))
                    return false;
                // bounded(2000) gives 0 to 1999, so the width is a whole number from 100 to 2099.
                h.width = double(100 + rng.bounded(2000));
                return true;
            },
            [](const InspectionHeader &set, const InspectionHeader &back) { return set.width == back.width; }};
}

HeaderField dateField(QStringList elements)
{
    return {elements,
            [](InspectionHeader &h, Rng &rng, const Investigation &) {
                // Any day up to 9999 days after the fixed first day, so the date almost never
                // equals the one read.
                h.date = QDate(2000, 1, 1).addDays(rng.bounded(10000));
                return true;
            },
            [](const InspectionHeader &set, const InspectionHeader &back) { return set.date == back.date; }};
}

HeaderField timeField(QStringList elements, bool seconds)
{
    return {elements,
            [seconds](InspectionHeader &h, Rng &rng, const Investigation &) {
                // With seconds false the seconds stay 0, so the time set has whole minutes only.
                // EN 13508-2 asks for that here.
                h.time = QTime(rng.bounded(24), rng.bounded(60), seconds ? rng.bounded(60) : 0);
                return true;
            },
            [](const InspectionHeader &set, const InspectionHeader &back) { return set.time == back.time; }};
}

using OText = QString ObservationRecord::*;

ObservationField observationText(QStringList elements, OText field)
{
    // Any text, compared exactly on the way back. Unlike the header's textField there is no cut
    // and no trim.
    return {elements,
            [field](ObservationRecord &o, Rng &rng, const Investigation &, double, double) {
                o.*field = someText(rng);
                return true;
            },
            [field](const ObservationRecord &set, const ObservationRecord &back) { return set.*field == back.*field; }};
}

// A code that takes its characterisation 2 and quantities in the same elements as the one it
// replaces (sameKind tells them).
ObservationField codeField(QStringList elements, std::function<bool(const QString &, const QString &)> sameKind)
{
    // Only the code changes; the characterisations and quantities stay. So candidates must be of
    // the same kind by sameKind, and only codes the investigation lists count.
    return {elements,
            [sameKind](ObservationRecord &o, Rng &rng, const Investigation &inv, double, double) {
                QStringList codes;
                for (const QString &code : inv.codes()) {
                    // Both the current code and codes of another kind are left out. An empty list
                    // means the attempt is refused.
                    if (code != o.code && sameKind(code, o.code))
                        codes << code;
                }
                if (codes.isEmpty())
                    return false;
                o.code = pick(rng, codes);
                return true;
            },
            [](const ObservationRecord &set, const ObservationRecord &back) { return set.code == back.code; }};
}

// The two codes counted as nodes. recodeTo gives them a manhole name instead of quantities under
// EN 13508-2, and the EN quantity fields refuse them.
bool isNode(const QString &code)
{
    return code == QLatin1String("BCD") || code == QLatin1String("BCE");
}

// The code as the observation dialog changes it: with the characterisations and quantities the
// catalogue asks of it, and none it does not ask.
void recodeTo(ObservationRecord &o, const QString &code, Rng &rng, const Investigation &inv)
{
    // Casting a reference throws std::bad_cast if the investigation is not an EN135082Structur.
    // The catalogue queries below need that type.
    const auto &catalogue = dynamic_cast<const EN135082Structur &>(inv);
    // index starts at -1 and is handed to findSubtype by reference. Every catalogue query below is
    // then asked with it.
    int index = -1;
    catalogue.findSubtype(code, index);
    // Picks one of the catalogue's tokens, or gives an empty string when the catalogue offers
    // none. A code without characterisations then keeps none.
    const auto token = [&](const QStringList &tokens) { return tokens.isEmpty() ? QString() : pick(rng, tokens); };
    o.code = code;
    o.character1 = token(catalogue.character1Tokens(code, index));
    // Characterisation 2 is asked only for the character1 just chosen; otherwise it is cleared, so
    // no value of the old code stays behind.
    o.character2 = catalogue.hasCharacter2(code, index, o.character1) ? token(catalogue.character2Tokens(code, index, o.character1))
                                                                       : QString();
    const bool one = catalogue.hasQuantity1(code, index, o.character1, o.character2);
    // Quantity 2 is set only where quantity 1 is asked as well. Quantities not asked become 0,
    // those asked a whole number from 1 to 900.
    const bool two = one && catalogue.hasQuantity2(code, index, o.character1, o.character2);
    o.quantity1 = one ? double(1 + rng.bounded(900)) : 0.0;
    o.quantity2 = two ? double(1 + rng.bounded(900)) : 0.0;
    // The texts are cleared so that no text of the old code takes the place of the new numbers.
    o.quantity1Text.clear();
    o.quantity2Text.clear();
    if (isNode(code) && inv.normKind() == NormEN135082) {
        // The nodes of EN 13508-2 name the manhole where the others measure.
        o.quantity1 = o.quantity2 = 0.0;
        // bounded(100) gives 0 to 99, so the node's text runs from "S0" to "S99".
        o.quantity1Text = QStringLiteral("S%1").arg(rng.bounded(100));
    }
}

// The codes a recode may give: every one of the catalogue (as the file stores them).
QStringList recodes(const Investigation &inv)
{
    // Same cast as in recodeTo: the catalogue queries need an EN135082Structur.
    const auto &catalogue = dynamic_cast<const EN135082Structur &>(inv);
    QStringList codes;
    for (const QString &code : inv.codes()) {
        int index = -1;
        catalogue.findSubtype(code, index);
        // Only codes the catalogue finds (index not -1) and that are exactly three characters long
        // are kept.
        if (index >= 0 && code.size() == 3)
            codes << code;
    }
    // Each code is kept once, so everyRecodeSavesAndComesBack tries it once, even when the
    // investigation lists it more than once.
    codes.removeDuplicates();
    return codes;
}

// The coding is the code, both characterisations, both quantities and the node text. quantity2Text
// is not compared. The numbers are compared exactly, as recodeTo sets only whole numbers or 0.
bool sameCoding(const ObservationRecord &set, const ObservationRecord &back)
{
    return set.code == back.code && set.character1 == back.character1 && set.character2 == back.character2
           && set.quantity1 == back.quantity1 && set.quantity2 == back.quantity2 && set.quantity1Text == back.quantity1Text;
}

// A code changed to any other of the catalogue; the new code may keep a value in another element
// than the old one did.
ObservationField recodeField(QStringList elements)
{
    // Unlike codeField, this may move to a code of any kind, so recodeTo sets every coding field
    // anew. The format's recode elements all become allowed leaves.
    return {elements,
            [](ObservationRecord &o, Rng &rng, const Investigation &inv, double, double) {
                // The current code is removed so that the change is real. A catalogue with only
                // one code refuses.
                QStringList codes = recodes(inv);
                codes.removeAll(o.code);
                if (codes.isEmpty())
                    return false;
                recodeTo(o, pick(rng, codes), rng, inv);
                return true;
            },
            sameCoding};
}

ObservationField distanceField(QStringList elements)
{
    return {elements,
            [](ObservationRecord &o, Rng &rng, const Investigation &, double low, double high) {
                // Neighbours less than 0.05 apart leave no room for a distance strictly between
                // them on a two-decimal grid.
                if (high - low < 0.05)
                    return false;
                // The draw keeps 0.01 from each neighbour. For example, neighbours at 12.30 and
                // 20.00 give 12.31 to 19.99. The check after it keeps the observation's place even
                // where rounding meets a bound.
                o.distance = someNumber(rng, low + 0.01, high - 0.01);
                return o.distance > low && o.distance < high;
            },
            [](const ObservationRecord &set, const ObservationRecord &back) { return std::fabs(set.distance - back.distance) < 1e-9; }};
}

ObservationField quantityField(QStringList elements, double ObservationRecord::*field, std::function<bool(const ObservationRecord &)> applies)
{
    return {elements,
            [field, applies](ObservationRecord &o, Rng &rng, const Investigation &, double, double) {
                // applies refuses records whose quantity is not held as a number. Node codes under
                // EN 13508-2 are an example.
                if (!applies(o))
                    return false;
                // From 0.5 to 900 with two decimals, so a file writing two decimals keeps the
                // value exactly.
                o.*field = someNumber(rng, 0.5, 900.0);
                return true;
            },
            [field](const ObservationRecord &set, const ObservationRecord &back) { return std::fabs(set.*field - back.*field) < 1e-9; }};
}

ObservationField clockField(QStringList elements)
{
    return {elements,
            [](ObservationRecord &o, Rng &rng, const Investigation &, double, double) {
                // Both hours run from 1 to 12 and are drawn apart, so clockFrom may be past
                // clockTo, as a position running over 12 o'clock.
                o.clockFrom = 1 + rng.bounded(12);
                o.clockTo = 1 + rng.bounded(12);
                return true;
            },
            [](const ObservationRecord &set, const ObservationRecord &back) {
                return set.clockFrom == back.clockFrom && set.clockTo == back.clockTo;
            }};
}

ObservationField videoTimeField(QStringList elements)
{
    return {elements,
            [](ObservationRecord &o, Rng &rng, const Investigation &, double, double) {
                // Whole seconds within the first three hours: 00:00:00 to 02:59:59.
                o.videoTime = QTime(0, 0).addSecs(rng.bounded(3 * 3600));
                return true;
            },
            [](const ObservationRecord &set, const ObservationRecord &back) { return set.videoTime == back.videoTime; }};
}

ObservationField photoField(QStringList elements)
{
    return {elements,
            [](ObservationRecord &o, Rng &rng, const Investigation &, double, double) {
                // The name is built from the video time and a number from 1 to 99. For example,
                // video 00:03:12 and a draw of 4 give "img_000312_5.jpg".
                o.photoFile = QStringLiteral("img_%1_%2.jpg").arg(o.videoTime.toString(QStringLiteral("hhmmss"))).arg(1 + rng.bounded(99));
                return true;
            },
            [](const ObservationRecord &set, const ObservationRecord &back) { return set.photoFile == back.photoFile; }};
}

// A continuous defect begun or ended, with its number.
ObservationField defectField(QStringList elements, const QStringList &markers)
{
    return {elements,
            [markers](ObservationRecord &o, Rng &rng, const Investigation &, double, double) {
                // The marker comes from the format's list, and the defect number is 0 to 8.
                o.continuousDefect = pick(rng, markers);
                o.continuousDefectNumber = rng.bounded(9);
                return true;
            },
            [](const ObservationRecord &set, const ObservationRecord &back) {
                return set.continuousDefect == back.continuousDefect && set.continuousDefectNumber == back.continuousDefectNumber;
            }};
}

ObservationField integerField(QStringList elements, int ObservationRecord::*field, int low, int high)
{
    return {elements,
            [field, low, high](ObservationRecord &o, Rng &rng, const Investigation &, double, double) {
                // Low to high, both included. A draw equal to the current value is refused. For
                // example, joint 0..1 at 1 refuses half the draws, and the attempt loop tries
                // again.
                const int value = low + rng.bounded(high - low + 1);
                if (value == o.*field)
                    return false;
                o.*field = value;
                return true;
            },
            [field](const ObservationRecord &set, const ObservationRecord &back) { return set.*field == back.*field; }};
}

QStringList keys(const OptionMap &map)
{
    // The option codes are the map's keys; the texts they show are not used.
    return map.keys();
}

// One file of a format, what is put in at random places, and the values a case may change.
struct Format
{
    QString name;
    // Passed to Standards::create, which picks the reader and writer for the file.
    NormKind kind;
    // The file's content as another program writes it. Empty means the test builds the file with
    // programFile.
    QByteArray fixture;
    QString observationElement;     // the elements of the observations
    QString observationScope;       // the element that holds them
    QStringList headerScopes;       // the elements whose contents a header change may change
    QVector<QByteArray> further;    // further objects, manhole groups: markup for further
    QString furtherParent;          // the element they go into
    QStringList forbiddenParents;   // elements nothing is put into (their reader takes any child)
    // The fields a case may change, one drawn for each header case.
    QVector<HeaderField> header;
    QVector<ObservationField> observation;
    // Used as the allowed leaves by recodeField and by everyRecodeSavesAndComesBack. Formats that
    // leave it empty get no recode rows.
    QStringList recodeElements; // the elements a change of the code may change
    // Elements the reader knows outside the inspection that hold its values again, each with the
    // element it goes into.
    QVector<QPair<QString, QByteArray>> copies;
    // Changes of the fixture before anything is put in: values that one element holds apart from
    // another that holds them too.
    std::function<QByteArray(const QByteArray &, Rng &)> vary;
};

QVector<Format> formats()
{
    QVector<Format> list;
    // Taken as circular when the profile code is "A"; widthField then refuses a width.
    const auto circularEN = [](const InspectionHeader &h) { return h.profile == QLatin1String("A"); };
    {
        Format f;
        f.name = QStringLiteral("EN 13508-2");
        f.kind = NormEN135082;
        f.fixture = kRibx;
        f.observationElement = QStringLiteral("ZC");
        f.observationScope = QStringLiteral("ZB_A");
        f.headerScopes = QStringList{QStringLiteral("ZB_A")};
        // Each fragment is parsed on its own by injected() and put as a whole element into
        // furtherParent.
        f.further = {"<ZB_C><CAA>S12</CAA><CBF>2024-03-06</CBF><CDA>2.10</CDA></ZB_C>",
                     "<ZB_G><GAA>H-0815</GAA><ZC><A>GBA</A><I>1.00</I></ZC></ZB_G>",
                     "<ZB_J><JAA>S10</JAA></ZB_J>"};
        f.furtherParent = QStringLiteral("DATA");
        // Both carry the start node; the file's may differ, and the one read is the second.
        f.vary = [](const QByteArray &fixture, Rng &rng) {
            // When the draw is 0, the fixture's AAB no longer holds the value read. The test must
            // then find that a change of the start node leaves AAB alone unless it is cleared.
            return rng.bounded(2) ? fixture : QByteArray(fixture).replace("<AAB>S10</AAB>", "<AAB>S9</AAB>");
        };
        // Two makers are needed because the option lists differ in return type: some give the map
        // by value and others by const reference, so their member pointers have different types.
        const auto options = [](OptionMap (Investigation::*list)() const) {
            return [list](const Investigation &inv) { return keys((inv.*list)()); };
        };
        const auto refOptions = [](const OptionMap &(Investigation::*list)() const) {
            return [list](const Investigation &inv) { return keys((inv.*list)()); };
        };
        using H = InspectionHeader;
        // The start node's further element is AAB: it changes with AAD only where it held the
        // value read.
        f.header = {textField({"AAA"}, &H::sectionName),
                    textField({"AAD"}, &H::startNode, 30, {"AAB"}),
                    textField({"AAF"}, &H::endNode),
                    textField({"AAI"}, &H::street),
                    textField({"AAJ"}, &H::town),
                    optionField({"AAK"}, &H::direction, options(&Investigation::directionOptions)),
                    textField({"AAM"}, &H::client),
                    optionField({"ABC"}, &H::startPosition, refOptions(&Investigation::startPositionOptions)),
                    dateField({"ABF"}),
                    timeField({"ABG"}, false),
                    textField({"ABH"}, &H::inspector),
                    textField({"ABJ"}, &H::orderNumber),
                    textField({"ABK"}, &H::videoReference),
                    optionField({"ABP"}, &H::reason, refOptions(&Investigation::reasonOptions)),
                    optionField({"ACA", "ACC"}, &H::profile, refOptions(&Investigation::profileOptions)),
                    numberField({"ACB", "ACC"}, &H::height, 100, 3000, 0),
                    widthField({"ACC"}, circularEN),
                    optionField({"ACD"}, &H::material, options(&Investigation::materialOptions)),
                    optionField({"ACE"}, &H::lining, refOptions(&Investigation::liningOptions)),
                    optionField({"ACK"}, &H::sewerKind, refOptions(&Investigation::systemOptions)),
                    optionField({"ACM"}, &H::cleaning, refOptions(&Investigation::cleaningOptions)),
                    optionField({"ADC"}, &H::flowControl, refOptions(&Investigation::flowControlOptions))};
        using O = ObservationRecord;
        // The code, both characterisations and both quantities: a recode may move values among
        // these elements.
        f.recodeElements = QStringList{"A", "B", "C", "D", "E"};
        // A node code is swapped only for a node code, and any other code only for a non-node. The
        // quantities then stay in the elements the old code used.
        f.observation = {codeField({"A"}, [](const QString &a, const QString &b) { return isNode(a) == isNode(b); }),
                         recodeField(f.recodeElements),
                         observationText({"B"}, &O::character1),
                         observationText({"C"}, &O::character2),
                         quantityField({"D"}, &O::quantity1, [](const O &o) { return !isNode(o.code); }),
                         quantityField({"E"}, &O::quantity2, [](const O &o) { return !isNode(o.code); }),
                         observationText({"F"}, &O::remark),
                         clockField({"G", "H"}),
                         distanceField({"I"}),
                         defectField({"J"}, {QStringLiteral("A"), QStringLiteral("B")}),
                         integerField({"K"}, &O::joint, 0, 1),
                         photoField({"M"}),
                         videoTimeField({"N"})};
        // The list takes a copy, so the changes below build a second entry without touching the
        // first.
        list << f;
        // The same format as this program writes it.
        f.name = QStringLiteral("EN 13508-2 as this program writes it");
        // An empty fixture makes the test build the file with programFile. That file holds its
        // observations under ZB, so both scopes change. The fields, further objects and vary stay
        // those of the entry above.
        f.fixture.clear();
        f.observationScope = QStringLiteral("ZB");
        f.headerScopes = QStringList{QStringLiteral("ZB")};
        list << f;
    }
    {
        Format f;
        f.name = QStringLiteral("DWA-M 149-2");
        f.kind = NormDWAM1492;
        f.fixture = kDwa;
        f.observationElement = QStringLiteral("HZ");
        f.observationScope = QStringLiteral("HI");
        // A header change may touch only leaves inside HG elements. Any other difference is
        // reported.
        f.headerScopes = QStringList{QStringLiteral("HG")};
        f.further = {"<KG><KG001>S12</KG001><KI><KI001>Stadt</KI001><KZ><KZ001>1.00</KZ001><KZ002>DCA</KZ002></KZ></KI></KG>",
                     "<GO><GO001>S12</GO001><GP><GP001>S12</GP001><GP003>3450100.000</GP003></GP></GO>"};
        f.furtherParent = QStringLiteral("DATA");
        using H = InspectionHeader;
        const auto refOptions = [](const OptionMap &(Investigation::*list)() const) {
            return [list](const Investigation &inv) { return keys((inv.*list)()); };
        };
        const auto options = [](OptionMap (Investigation::*list)() const) {
            return [list](const Investigation &inv) { return keys((inv.*list)()); };
        };
        f.header = {textField({"HG001"}, &H::sectionName),
                    textField({"HG003"}, &H::startNode),
                    textField({"HG004"}, &H::endNode),
                    textField({"HG102"}, &H::street),
                    textField({"HG104"}, &H::town),
                    optionField({"HG301"}, &H::sewerKind, refOptions(&Investigation::systemOptions)),
                    optionField({"HG302"}, &H::pipeType, refOptions(&Investigation::pipeTypeOptions)),
                    optionField({"HG304"}, &H::material, options(&Investigation::materialOptions)),
                    optionField({"HG305", "HG307"}, &H::profile, refOptions(&Investigation::profileOptions)),
                    numberField({"HG306", "HG307"}, &H::height, 100, 3000, 0),
                    widthField({"HG307"}, [](const H &h) { return h.profile.startsWith(QLatin1String("DN")); }),
                    numberField({"HG310"}, &H::inspectionLength, 1, 900),
                    numberField({"HG314"}, &H::pipeUnitLength, 0.5, 9, 3),
                    textField({"HI001"}, &H::client),
                    textField({"HI002"}, &H::orderNumber, 8),
                    optionField({"HI004"}, &H::reason, refOptions(&Investigation::reasonOptions)),
                    optionField({"HI101"}, &H::direction, options(&Investigation::directionOptions)),
                    optionField({"HI102"}, &H::startPosition, refOptions(&Investigation::startPositionOptions)),
                    dateField({"HI104"}),
                    timeField({"HI105"}, true),
                    optionField({"HI107"}, &H::cleaning, refOptions(&Investigation::cleaningOptions)),
                    optionField({"HI109"}, &H::flowControl, refOptions(&Investigation::flowControlOptions)),
                    textField({"HI111"}, &H::company),
                    textField({"HI112"}, &H::inspector),
                    optionField({"HI114"}, &H::videoMedium, refOptions(&Investigation::videoMediumOptions)),
                    textField({"HI115"}, &H::videoReference)};
        using O = ObservationRecord;
        // The codes in this group are swapped only among themselves, and the others only among the
        // others.
        const auto apart = [](const QString &code) {
            return code == QLatin1String("BAK") || code == QLatin1String("BAL") || code == QLatin1String("BDC")
                   || code == QLatin1String("BCB");
        };
        // The code, the characterisations and the two quantities: a recode may move values among
        // these six elements.
        f.recodeElements = QStringList{"HZ002", "HZ014", "HZ015", "HZ017", "HZ003", "HZ004"};
        f.observation = {distanceField({"HZ001"}),
                         codeField({"HZ002"}, [apart](const QString &a, const QString &b) { return apart(a) == apart(b); }),
                         recodeField(f.recodeElements),
                         observationText({"HZ014"}, &O::character1),
                         observationText({"HZ015", "HZ017"}, &O::character2),
                         quantityField({"HZ003"}, &O::quantity1, [](const O &) { return true; }),
                         quantityField({"HZ004"}, &O::quantity2, [](const O &) { return true; }),
                         defectField({"HZ005"}, {QStringLiteral("A"), QStringLiteral("B")}),
                         clockField({"HZ006", "HZ007"}),
                         videoTimeField({"HZ008"}),
                         photoField({"HZ009"}),
                         integerField({"HZ011"}, &O::joint, 0, 1),
                         integerField({"HZ208"}, &O::damageClass, 1, 5),
                         observationText({"HZ999"}, &O::remark)};
        list << f;
    }
    {
        Format f;
        f.name = QStringLiteral("ISYBAU 2006");
        f.kind = NormIsybau2006;
        f.fixture = kIsybau;
        f.observationElement = QStringLiteral("RZustand");
        f.observationScope = QStringLiteral("Inspektionsdaten");
        // Header values may live in any of these three groups, since the order and the film hold
        // some of them too.
        f.headerScopes = QStringList{QStringLiteral("InspizierteAbwassertechnischeAnlage"), QStringLiteral("Filme"),
                                     QStringLiteral("Auftraege")};
        // The order the object names, and the film that shows it, hold its number again.
        f.copies = {{QStringLiteral("Zustandsdatenkollektiv"),
                     "<Auftraege><Auftrag><Auftragsbezeichnung>Nord</Auftragsbezeichnung><Auftragskennung>240017</Auftragskennung>"
                     "<Auftragsart>1</Auftragsart></Auftrag></Auftraege>"},
                    {QStringLiteral("Film"), "<Auftragskennung>240017</Auftragskennung>"}};
        f.further = {"<AbwassertechnischeAnlage><Objektbezeichnung>S11</Objektbezeichnung><Objektart>2</Objektart>"
                     "<Knoten><KnotenTyp>0</KnotenTyp><Schacht><Schachttiefe>3.10</Schachttiefe></Schacht></Knoten>"
                     "</AbwassertechnischeAnlage>",
                     "<AbwassertechnischeAnlage><Objektbezeichnung>10001</Objektbezeichnung><Objektart>1</Objektart>"
                     "<Kante><KantenTyp>0</KantenTyp><KnotenZulauf>S10</KnotenZulauf><KnotenAblauf>S11</KnotenAblauf>"
                     "<Laenge>42.30</Laenge></Kante></AbwassertechnischeAnlage>"};
        f.furtherParent = QStringLiteral("Stammdatenkollektiv");
        using H = InspectionHeader;
        const auto refOptions = [](const OptionMap &(Investigation::*list)() const) {
            return [list](const Investigation &inv) { return keys((inv.*list)()); };
        };
        const auto options = [](OptionMap (Investigation::*list)() const) {
            return [list](const Investigation &inv) { return keys((inv.*list)()); };
        };
        // An option list that does not depend on the investigation: the codes given are used as
        // they stand.
        const auto fixed = [](QStringList codes) { return [codes](const Investigation &) { return codes; }; };
        // The same four codes serve the inspection method and the inspection kind.
        const QStringList methods{"0", "1", "2", "3"};
        f.header = {textField({"Objektbezeichnung"}, &H::sectionName),
                    optionField({"Anlagentyp"}, &H::installationType, refOptions(&Investigation::installationTypeOptions)),
                    textField({"Strassenname"}, &H::street, 40),
                    textField({"Ortsteilname"}, &H::town, 40),
                    optionField({"Auftragskennung"}, &H::orderNumber, fixed({"1", "17", "4711", "240018", "999999"})),
                    dateField({"Inspektionsdatum"}),
                    optionField({"Inspektionsverfahren"}, &H::inspectionMethod, fixed(methods)),
                    textField({"NameUntersucher"}, &H::inspector, 40),
                    timeField({"Uhrzeit"}, true),
                    optionField({"Reinigung"}, &H::cleaning, refOptions(&Investigation::cleaningOptions)),
                    optionField({"Wasserhaltung"}, &H::flowControl, refOptions(&Investigation::flowControlOptions)),
                    optionField({"VideoSpeichermedium"}, &H::videoMedium, refOptions(&Investigation::videoMediumOptions)),
                    textField({"Videoablagereferenz"}, &H::videoReference),
                    optionField({"Rohrleitungstyp"}, &H::pipeType, refOptions(&Investigation::pipeTypeOptions)),
                    optionField({"Inspektionsrichtung"}, &H::direction, options(&Investigation::directionOptions)),
                    optionField({"BezugspunktLage"}, &H::startPosition, refOptions(&Investigation::startPositionOptions)),
                    numberField({"Inspektionslaenge"}, &H::inspectionLength, 1, 900),
                    optionField({"Inspektionsart"}, &H::inspectionKind, fixed(methods)),
                    textField({"KnotenZulauf"}, &H::startNode),
                    optionField({"KnotenZulaufTyp"}, &H::startNodeType, refOptions(&Investigation::nodeTypeOptions)),
                    textField({"KnotenAblauf"}, &H::endNode),
                    optionField({"KnotenAblaufTyp"}, &H::endNodeType, refOptions(&Investigation::nodeTypeOptions)),
                    optionField({"HerkunftProfilmasse"}, &H::profileSource, refOptions(&Investigation::profileSourceOptions)),
                    numberField({"Profilhoehe", "Profilbreite"}, &H::height, 100, 3000, 0),
                    widthField({"Profilbreite"}, [](const H &h) { return h.profile == QLatin1String("0") || h.profile == QLatin1String("4"); }),
                    optionField({"Profilart", "Profilbreite"}, &H::profile, refOptions(&Investigation::profileOptions)),
                    optionField({"HerkunftMaterial"}, &H::materialSource, refOptions(&Investigation::materialSourceOptions)),
                    optionField({"Material"}, &H::material, options(&Investigation::materialOptions)),
                    optionField({"Innenschutz"}, &H::protection, refOptions(&Investigation::protectionOptions)),
                    numberField({"Regeleinzelrohrlaenge"}, &H::pipeUnitLength, 0.5, 9),
                    optionField({"Kanalart"}, &H::sewerKind, refOptions(&Investigation::systemOptions))};
        // The film names the object: its name in the film changes with the object's.
        f.header[0].elements << QStringLiteral("Objektbezeichnung");
        using O = ObservationRecord;
        // Codes beginning with BAK or BAL form one group for codeField.
        const auto renovation = [](const QString &code) {
            return code.startsWith(QLatin1String("BAK")) || code.startsWith(QLatin1String("BAL"));
        };
        // Besides the code, characterisations and quantities, a recode may write or drop the
        // renovation elements.
        f.recodeElements = QStringList{"InspektionsKode", "Charakterisierung1", "Charakterisierung2", "Quantifizierung1Numerisch",
                                      "Quantifizierung2Numerisch", "BAKZustandSanierung", "BALZustandSanierung",
                                      "QZustandSanierung"};
        f.observation = {distanceField({"Station"}),
                         videoTimeField({"Frame", "Timecode"}),
                         codeField({"InspektionsKode"},
                                   [renovation](const QString &a, const QString &b) {
                                       // Candidates of the same group, no longer than three
                                       // characters, and BDC only for BDC. So an observation coded
                                       // BDC never gets another code here, and BDC is never given
                                       // to another.
                                       return renovation(a) == renovation(b) && a.size() <= 3 && (a == QLatin1String("BDC")) == (b == QLatin1String("BDC"));
                                   }),
                         recodeField(f.recodeElements),
                         observationText({"Charakterisierung1"}, &O::character1),
                         integerField({"Verbindung"}, &O::joint, 0, 1),
                         quantityField({"Quantifizierung2Numerisch"}, &O::quantity2, [](const O &) { return true; }),
                         clockField({"PositionVon", "PositionBis"}),
                         photoField({"Fotodatei"}),
                         observationText({"Kommentar"}, &O::remark),
                         integerField({"SKBvManu", "SKBvAuto", "SZBvAuto", "SZBeAuto", "SKBeAuto"}, &O::damageClass, 1, 5)};
        list << f;
    }
    {
        Format f;
        f.name = QStringLiteral("DanDas");
        f.kind = NormDanDas;
        f.fixture = kDanDas;
        f.observationElement = QStringLiteral("DZC");
        f.observationScope = QStringLiteral("DATA");
        f.headerScopes = QStringList{QStringLiteral("DZB")};
        f.further = {"<DZD><BA1>B1202</BA1><BA2>Brønd</BA2></DZD>", "<DZE><XY>1</XY></DZE>"};
        f.furtherParent = QStringLiteral("DATA");
        // Its header reader takes the "AA" elements wherever they stand before the group ends.
        f.forbiddenParents = QStringList{QStringLiteral("DZA")};
        using H = InspectionHeader;
        const auto refOptions = [](const OptionMap &(Investigation::*list)() const) {
            return [list](const Investigation &inv) { return keys((inv.*list)()); };
        };
        const auto options = [](OptionMap (Investigation::*list)() const) {
            return [list](const Investigation &inv) { return keys((inv.*list)()); };
        };
        f.header = {textField({"AAA"}, &H::sectionName),
                    textField({"AAB"}, &H::startNode),
                    optionField({"AAC"}, &H::startNodeType, refOptions(&Investigation::nodeTypeOptions)),
                    textField({"AAD"}, &H::endNode),
                    textField({"AAF"}, &H::town),
                    textField({"AAG"}, &H::street),
                    optionField({"AAH"}, &H::direction, options(&Investigation::directionOptions)),
                    textField({"AAI"}, &H::client),
                    optionField({"AAJ", "AAL"}, &H::profile, refOptions(&Investigation::profileOptions)),
                    numberField({"AAK", "AAL"}, &H::height, 100, 3000),
                    widthField({"AAL"}, [](const H &h) { return h.profile.startsWith(QLatin1Char('A')); }),
                    dateField({"AAM"}),
                    textField({"AAN"}, &H::reason),
                    optionField({"AAO"}, &H::material, options(&Investigation::materialOptions)),
                    optionField({"AAP"}, &H::cleaning, refOptions(&Investigation::cleaningOptions)),
                    textField({"AAQ"}, &H::inspector),
                    optionField({"AAR"}, &H::sewerKind, refOptions(&Investigation::systemOptions)),
                    textField({"AAS"}, &H::videoReference),
                    textField({"AAT"}, &H::videoMedium),
                    optionField({"AAU"}, &H::pipeType, refOptions(&Investigation::pipeTypeOptions)),
                    optionField({"AAV"}, &H::inspectionKind, refOptions(&Investigation::inspectionKindOptions)),
                    optionField({"AAW"}, &H::weather, refOptions(&Investigation::weatherOptions))};
        using O = ObservationRecord;
        // DanDas accepts any other code of the investigation, since its quantities stay in D
        // whatever the code.
        f.observation = {codeField({"A"}, [](const QString &, const QString &) { return true; }),
                         videoTimeField({"B"}),
                         distanceField({"C"}),
                         quantityField({"D"}, &O::quantity1, [](const O &) { return true; }),
                         observationText({"F"}, &O::character1),
                         integerField({"E"}, &O::damageClass, 0, 4),
                         observationText({"G"}, &O::remark),
                         photoField({"H"})};
        list << f;
    }
    return list;
}

// --- putting things in at random places

QVector<QDomElement> elements(const QDomElement &root)
{
    // Depth first with a stack, so the list is not in document order: for root with children a and
    // b, it is root, b, a. The order only has to be the same for the same document, so a seed
    // repeats a case.
    QVector<QDomElement> all;
    QVector<QDomElement> open{root};
    while (!open.isEmpty()) {
        const QDomElement e = open.takeLast();
        all << e;
        // Every element child goes on the stack; text and comment nodes are not elements and are
        // skipped.
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            open << c;
    }
    return all;
}

bool hasChildElements(const QDomElement &e)
{
    // True for an element holding at least one element. Such an element is a container, not a
    // value.
    return !e.firstChildElement().isNull();
}

void insertAt(QDomElement parent, const QDomNode &node, Rng &rng)
{
    // Only element children serve as anchors. A node goes right before one of them or after the
    // last child, never in the middle of a text.
    const QDomNodeList children = parent.childNodes();
    QVector<QDomNode> places;
    for (int i = 0; i < children.size(); ++i) {
        if (children.at(i).isElement())
            places << children.at(i);
    }
    // n element children give n + 1 places. For example, 3 children give draws 0 to 3, and 3
    // appends.
    const int at = rng.bounded(places.size() + 1);
    if (at == places.size())
        parent.appendChild(node);
    else
        parent.insertBefore(node, places.at(at));
}

// The fixture with unknown elements (some in a namespace of their own), attributes, comments,
// further objects and manhole groups put in at random places: never into a value (a reader
// takes the text of all it holds) or an element whose reader takes any child.
QByteArray injected(const Format &format, const QByteArray &fixture, Rng &rng)
{
    QDomDocument document;
    // Parsed without namespace processing, so "zz:Note" is just a tag name. An unreadable fixture
    // gives an empty result, and the test's check on the original then fails.
    if (!document.setContent(fixture, false))
        return QByteArray();
    QDomElement root = document.documentElement();
    // Declares the zz prefix on the root, so the zz elements and attributes put in stay
    // namespace-correct for a reader that processes namespaces.
    root.setAttribute(QStringLiteral("xmlns:zz"), QStringLiteral("urn:zz-extra"));
    QVector<QDomElement> containers;
    QVector<QDomElement> all = elements(root);
    for (const QDomElement &e : qAsConst(all)) {
        // Only elements that already hold elements take new children. A value's element never gets
        // one, because its reader would take the child's text into the value.
        if (hasChildElements(e) && !format.forbiddenParents.contains(e.tagName()))
            containers << e;
    }
    // 0 to 3 unknown elements. The unprefixed ones carry i in their name, so two in one parent do
    // not share a name.
    const int unknown = rng.bounded(4);
    for (int i = 0; i < unknown; ++i) {
        const bool namespaced = rng.bounded(2) == 0;
        QDomElement extra = document.createElement(namespaced ? QStringLiteral("zz:Note") : QStringLiteral("Zusatz%1").arg(i));
        // One in three holds a child element instead of plain text, so readers meet nested unknown
        // content too.
        if (rng.bounded(3) == 0) {
            QDomElement inner = document.createElement(QStringLiteral("ZusatzWert"));
            inner.appendChild(document.createTextNode(someText(rng)));
            extra.appendChild(inner);
        } else {
            extra.appendChild(document.createTextNode(someText(rng)));
        }
        insertAt(containers.at(rng.bounded(containers.size())), extra, rng);
    }
    const int attributes = rng.bounded(4);
    // Attributes may go on any element, values included. Their names carry i, so a second
    // attribute never overwrites the first on the same element. The value holds characters
    // attributes must escape.
    for (int i = 0; i < attributes; ++i) {
        QDomElement e = all.at(rng.bounded(all.size()));
        e.setAttribute(rng.bounded(2) ? QStringLiteral("zz:id%1").arg(i) : QStringLiteral("herkunft%1").arg(i), someText(rng));
    }
    const int comments = rng.bounded(3);
    // 0 to 2 comments, each put among the element children of a container.
    for (int i = 0; i < comments; ++i)
        insertAt(containers.at(rng.bounded(containers.size())), document.createComment(QStringLiteral(" Anmerkung %1 ").arg(i)), rng);
    for (const auto &copy : format.copies) {
        QDomElement holder;
        // The holder is the last element of that name in the traversal order above.
        for (const QDomElement &e : qAsConst(all)) {
            if (e.tagName() == copy.first)
                holder = e;
        }
        // Each copy goes in only half the time, and never where the fixture lacks the element that
        // takes it.
        if (holder.isNull() || rng.bounded(2) == 0)
            continue;
        QDomDocument element;
        element.setContent(copy.second, false);
        insertAt(holder, document.importNode(element.documentElement(), true), rng);
    }
    const int further = rng.bounded(3);
    // The parent is the root when its tag matches; the loop below prefers any element inside that
    // matches.
    QDomElement parent = root.tagName() == format.furtherParent ? root : QDomElement();
    for (const QDomElement &e : qAsConst(all)) {
        if (e.tagName() == format.furtherParent)
            parent = e;
    }
    // 0 to 2 further objects, each drawn from the format's fragments. None when no furtherParent
    // is found.
    for (int i = 0; i < further && !parent.isNull(); ++i) {
        QDomDocument object;
        object.setContent(format.further.at(rng.bounded(format.further.size())), false);
        insertAt(parent, document.importNode(object.documentElement(), true), rng);
    }
    // The whole document is written anew with an indent of 2 or 4. So the original the test
    // compares with is this output, not the fixture's bytes.
    return document.toByteArray(rng.bounded(2) ? 2 : 4);
}

// --- comparing leaf by leaf

// Each leaf of a document by its path (every step with its index among the siblings of its
// name), each element's attributes and namespace declarations, each comment.
struct Leaves
{
    // Keyed by path. Keys ending in "@" hold an element's sorted attributes and namespace
    // declarations; keys with "#" hold comments.
    QMap<QString, QString> values;
    QStringList order; // the keys of values in document order
    QStringList observations; // the paths of the observation elements, in order
};

// observationScope: the element whose observation elements are the inspection's.
Leaves leaves(const QByteArray &bytes, const QString &observationElement, const QString &observationScope)
{
    Leaves result;
    QXmlStreamReader reader(bytes);
    QStringList path;
    // One entry for the document and one for each open element. Each entry counts the names of
    // that element's children and records whether it has a child element.
    QVector<QHash<QString, int>> counts{{}};
    QVector<bool> hasChildren{false};
    QString text;
    int comment = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // The parent now holds an element, so no text leaf is recorded for it.
            hasChildren.last() = true;
            const QString name = reader.qualifiedName().toString();
            // The index is the count before this element. The first "ZC" gets 0 and the next 1.
            const int index = counts.last()[name]++;
            path << name + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
            counts.append(QHash<QString, int>());
            hasChildren.append(false);
            // Text before a child is dropped. Only elements without child elements get their text
            // recorded.
            text.clear();
            const QString key = path.join(QLatin1Char('/'));
            QStringList attributes;
            for (const QXmlStreamAttribute &a : reader.attributes())
                attributes << a.qualifiedName().toString() + QLatin1Char('=') + a.value().toString();
            for (const QXmlStreamNamespaceDeclaration &n : reader.namespaceDeclarations())
                attributes << QStringLiteral("xmlns:") + n.prefix().toString() + QLatin1Char('=') + n.namespaceUri().toString();
            // Sorting makes the order of attributes in the file irrelevant: only their names and
            // values count.
            attributes.sort();
            if (!attributes.isEmpty()) {
                result.values.insert(key + QLatin1Char('@'), attributes.join(QLatin1Char(' ')));
                result.order << key + QLatin1Char('@');
            }
            // reader.name() is the local name. Requiring the parent step to begin with the scope
            // and "[" keeps a longer name, as ZB_AB, from matching ZB_A.
            if (reader.name() == observationElement && path.size() >= 2
                && path.at(path.size() - 2).startsWith(observationScope + QLatin1Char('[')))
                result.observations << key;
            break;
        }
        case QXmlStreamReader::Characters:
            // CDATA sections and character references arrive as characters too. A value read
            // through them has the same text as plain markup.
            text += reader.text();
            break;
        case QXmlStreamReader::Comment: {
            // Comments are numbered across the whole document. A comment added or dropped shifts
            // the keys of all later ones, and differences() reports them.
            const QString key = path.join(QLatin1Char('/')) + QStringLiteral("#") + QString::number(comment++);
            result.values.insert(key, reader.text().toString());
            result.order << key;
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!hasChildren.last()) {
                // The text is trimmed, so a change of indentation alone does not show. An empty
                // element gives an empty value.
                result.values.insert(path.join(QLatin1Char('/')), text.trimmed());
                result.order << path.join(QLatin1Char('/'));
            }
            path.removeLast();
            counts.removeLast();
            hasChildren.removeLast();
            text.clear();
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        result.values.insert(QStringLiteral("ERROR"), reader.errorString());
    return result;
}

QString lastName(const QString &key)
{
    // The last step of the path without its index and prefix. For example, "DATA[0]/zz:Note[1]"
    // and "X[0]/AAI[0]@" give "Note" and "AAI".
    QString name = key.mid(key.lastIndexOf(QLatin1Char('/')) + 1);
    name = name.left(name.indexOf(QLatin1Char('[')));
    return name.mid(name.indexOf(QLatin1Char(':')) + 1);
}

// Where the two documents differ, other than in leaves named allowed inside one of scopes.
QStringList differences(const Leaves &before, const Leaves &after, const QStringList &allowed, const QStringList &scopes)
{
    QStringList found;
    QSet<QString> keys;
    for (auto it = before.values.cbegin(); it != before.values.cend(); ++it)
        keys.insert(it.key());
    for (auto it = after.values.cbegin(); it != after.values.cend(); ++it)
        keys.insert(it.key());
    // Every key either document holds is checked. A key in only one of them shows "(none)" for the
    // other side.
    for (const QString &key : qAsConst(keys)) {
        const bool was = before.values.contains(key);
        const bool is = after.values.contains(key);
        if (was && is && before.values.value(key) == after.values.value(key))
            continue;
        // Only keys below a scope element count as inside; the scope's own leaf and attributes do
        // not.
        const bool inScope = std::any_of(scopes.cbegin(), scopes.cend(), [&](const QString &scope) {
            return key.startsWith(scope + QLatin1Char('/'));
        });
        // Comments are never allowed to differ. An allowed leaf inside a scope may change, appear
        // or go. Its attributes may differ only when the element itself went, so a changed
        // attribute on an element that stays is reported.
        if (inScope && !key.contains(QLatin1Char('#')) && allowed.contains(lastName(key))) {
            if (!key.endsWith(QLatin1Char('@')))
                continue;
            // The attributes of a value the change removed go with it.
            if (!is && !after.values.contains(key.chopped(1)))
                continue;
        }
        found << QStringLiteral("%1: \"%2\" -> \"%3\"").arg(key, was ? before.values.value(key) : QStringLiteral("(none)"),
                                                         is ? after.values.value(key) : QStringLiteral("(none)"));
    }
    // Sorted, so a failure prints the same list on every run.
    found.sort();
    // What both hold stands in the same order.
    QStringList first;
    // Keys found in both documents, in each one's order. For example, a, b, c before and b, a, c
    // after gives two different lists, and the order is reported. Keys added or removed play no
    // part here.
    for (const QString &key : before.order) {
        if (after.values.contains(key))
            first << key;
    }
    QStringList second;
    for (const QString &key : after.order) {
        if (before.values.contains(key))
            second << key;
    }
    if (first != second)
        found << QStringLiteral("The order changed:\n%1\n%2").arg(first.join(QLatin1Char(' ')), second.join(QLatin1Char(' ')));
    return found;
}

int caseCount()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("ZZ_KEPT_CASES", &ok);
    // Falls back to 40 when the variable is unset, not a number, or not above 0.
    return ok && count > 0 ? count : 40;
}

quint32 seed()
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("ZZ_KEPT_SEED", &ok);
    // Any int is taken, a negative one wrapping to its unsigned value. The fixed default makes
    // runs without the variable repeat themselves.
    return ok ? quint32(value) : 20261213u;
}

// The file of the format as this program writes it, with observations like the others'.
QByteArray programFile(const QString &folder)
{
    // Builds the file through the model and saves it. This program's own output then serves as the
    // fixture of a format entry without one.
    EN135082 inv(QStringLiteral("de"));
    inv.setFolder(folder);
    inv.setFileName(QStringLiteral("written.xml"));
    InspectionHeader h;
    h.sectionName = QStringLiteral("H-0815");
    h.startNode = QStringLiteral("S10");
    h.endNode = QStringLiteral("S11");
    h.street = QStringLiteral("Hauptstraße");
    h.profile = QStringLiteral("B");
    h.height = 600;
    h.width = 400;
    h.date = QDate(2024, 3, 5);
    h.time = QTime(8, 15);
    inv.setMainData(h);
    QVector<ObservationRecord> list;
    for (int i = 0; i < 4; ++i) {
        ObservationRecord o;
        // Four observations: BCD at 0, BAB at 10 and 20, and BCE at 30, with video times 00:00:05
        // to 00:03:05. Only observation 1 gets a quantity, remark and clock position, so some
        // fields start out empty.
        o.code = i == 0 ? QStringLiteral("BCD") : i == 3 ? QStringLiteral("BCE") : QStringLiteral("BAB");
        o.character1 = QStringLiteral("A");
        o.distance = i * 10.0;
        o.videoTime = QTime(0, i, 5);
        if (i == 1) {
            o.quantity1 = 2.5;
            o.remark = QStringLiteral("Riss");
            o.clockFrom = 3;
        }
        list << o;
    }
    inv.setObservations(list);
    // A failed save gives an empty result, and the test's check on the fixture then fails.
    if (!inv.save())
        return QByteArray();
    return readAll(folder + QStringLiteral("/written.xml"));
}


// --- the fixed-column files

// The columns of a line (by its record tag) that an edit may change.
struct LineColumns
{
    // Compared with the start of each line, so "LI 4" marks every observation line.
    QString tag;
    // Counted from 0, as QString::replace takes it.
    int column;
    int width;
};

// One value a user can change through the dialogs of a fixed-column inspection, with the columns
// that hold it in the file (none where only the side file holds it).
struct FixedEdit
{
    // Names the edit in failure messages.
    const char *name;
    std::function<bool(InspectionHeader &, Rng &, const Isybau2001 &)> change;
    std::function<bool(const InspectionHeader &set, const InspectionHeader &back)> holds;
    // The layout depends on the variant: ATV lines start with "HI", the others with "LI", and
    // their columns differ.
    std::function<QVector<LineColumns>(bool atv)> columns;
};

// Letters the file's encoding holds (the observation dialog refuses others), blanks, and
// now and then a line break, as typed into a remark.
QString typedRemark(Rng &rng)
{
    // Some words are empty, a blank or a line break. So a remark may be empty, all blanks, or hold
    // breaks that the file writes another way.
    static const char *const words[] = {"Riss", "Muffe", "Wurzeln", "Süd", "a & b", "<x>", "Øst", "", " ", "\n"};
    QString text;
    const int count = rng.bounded(12);
    for (int i = 0; i < count; ++i)
        text += QString::fromUtf8(words[rng.bounded(int(std::size(words)))]) + (rng.bounded(3) ? QStringLiteral(" ") : QString());
    return text;
}

// The entry rules' draws from the generator: numbers evenly spread between their bounds.
FixedColumnEntry::Draw drawFrom(Rng &rng)
{
    // Both functions hold the generator by reference: the Draw must not outlive rng. The second
    // rounds to the decimals asked, as someNumber does for two.
    return {[&rng](int n) { return int(rng.bounded(n)); },
            [&rng](double low, double high, int decimals) {
                const double scale = std::pow(10.0, decimals);
                return std::round((low + rng.generateDouble() * (high - low)) * scale) / scale;
            }};
}

double inColumn(Rng &rng, Isybau2001::NumberField field, double low, double high)
{
    FixedColumnEntry::Draw draw = drawFrom(rng);
    // The bounds and the field are handed to FixedColumnEntry::inColumn, with a Draw over the same
    // generator.
    return FixedColumnEntry::inColumn(draw, field, low, high);
}

QVector<FixedEdit> fixedHeaderEdits()
{
    using H = InspectionHeader;
    // Text edits are compared exactly. Neither the drawn text nor its comparison is trimmed.
    const auto text = [](const char *name, QString H::*field, std::function<QVector<LineColumns>(bool)> columns) {
        return FixedEdit{name,
                         [field](H &h, Rng &rng, const Isybau2001 &) {
                             h.*field = clears(rng, h.*field) ? QString() : someText(rng);
                             return true;
                         },
                         [field](const H &set, const H &back) { return set.*field == back.*field; }, columns};
    };
    using List = std::function<OptionMap(const Investigation &)>;
    const auto option = [](const char *name, QString H::*field, List list, std::function<QVector<LineColumns>(bool)> columns) {
        return FixedEdit{name,
                         [field, list](H &h, Rng &rng, const Isybau2001 &inv) {
                             // The current code is removed so that the value changes. An empty
                             // list refuses the edit.
                             QStringList codes = list(inv).keys();
                             codes.removeAll(h.*field);
                             if (codes.isEmpty())
                                 return false;
                             h.*field = pick(rng, codes);
                             // The dialog shows the first profile, the circular one, with one size.
                             if (field == &H::profile && h.profile == list(inv).firstKey())
                                 h.width = h.height;
                             return true;
                         },
                         [field](const H &set, const H &back) { return set.*field == back.*field && set.width == back.width; },
                         columns};
    };
    const auto line = [](int n, int atvColumn, int isybauColumn, int width) {
        // For example, line(3, 48, 59, 4) gives {"HI 3", 48, 4} for ATV and {"LI 3", 59, 4} for
        // ISYBAU.
        return [=](bool atv) {
            return QVector<LineColumns>{{QStringLiteral("%1 %2").arg(atv ? "HI" : "LI").arg(n), atv ? atvColumn : isybauColumn, width}};
        };
    };
    // For values held only by the side file: the main file's lines must all stay as they were.
    const auto none = [](bool) { return QVector<LineColumns>(); };
    const auto sizes = [](bool atv) {
        const QString tag = atv ? QStringLiteral("HI 3") : QStringLiteral("LI 3");
        return QVector<LineColumns>{{tag, atv ? 38 : 48, 2}, {tag, atv ? 40 : 50, 4}, {tag, atv ? 44 : 55, 4}};
    };
    // The first key of the profile list is taken as the circular profile, whose width follows its
    // height.
    const auto circular = [](const H &h, const Isybau2001 &inv) { return h.profile == inv.profileOptions().firstKey(); };
    return {
        {"date",
         [](H &h, Rng &rng, const Isybau2001 &) {
             // Any day up to 9999 days after the fixed first day.
             h.date = QDate(2000, 1, 1).addDays(rng.bounded(10000));
             return true;
         },
         [](const H &set, const H &back) { return set.date == back.date; }, line(1, 4, 4, 10)},
        text("town", &H::town, line(1, 14, 14, 30)),
        text("inspector", &H::inspector, line(1, 44, 44, 36)),
        text("section", &H::sectionName,
             [](bool atv) {
                 const QString tag = atv ? QStringLiteral("HI %1") : QStringLiteral("LI %1");
                 return QVector<LineColumns>{{tag.arg(2), 4, atv ? 10 : 14}, {tag.arg(3), 4, atv ? 10 : 14}, {tag.arg(4), 4, atv ? 10 : 14}};
             }),
        text("street", &H::street, line(2, 19, 22, 30)),
        text("start node", &H::startNode, line(3, 14, 18, 14)),
        text("end node", &H::endNode, line(3, 24, 32, 14)),
        text("client", &H::client, none),
        text("free system text", &H::sewerKindText, none),
        text("free material text", &H::materialText, none),
        option("profile", &H::profile, [](const Investigation &inv) { return inv.profileOptions(); }, sizes),
        option("material", &H::material, [](const Investigation &inv) { return inv.materialOptions(); }, line(3, 48, 59, 4)),
        option("system", &H::sewerKind, [](const Investigation &inv) { return inv.systemOptions(); }, none),
        option("direction", &H::direction, [](const Investigation &inv) { return inv.directionOptions(); }, line(3, 62, 72, 1)),
        {"height",
         [circular](H &h, Rng &rng, const Isybau2001 &inv) {
             // The height is fitted to its column and then made a whole number. A circular
             // profile's width follows it, so the file's width columns stay consistent.
             h.height = std::round(inColumn(rng, Isybau2001::NumberField::Height, 0, 10000));
             if (circular(h, inv))
                 h.width = h.height;
             return true;
         },
         [](const H &set, const H &back) { return set.height == back.height && set.width == back.width; }, sizes},
        {"width",
         [circular](H &h, Rng &rng, const Isybau2001 &inv) {
             // A circular profile's width is its height, so a width on its own is refused.
             if (circular(h, inv))
                 return false;
             h.width = std::round(inColumn(rng, Isybau2001::NumberField::Width, 0, 10000));
             return true;
         },
         [](const H &set, const H &back) { return set.width == back.width; }, sizes},
        // Three characters as typed, a blank among them now and then.
        {"video number",
         [](H &h, Rng &rng, const Isybau2001 &) {
             // The last array element is the string's terminating zero; sizeof minus 1 leaves it
             // out, so 13 characters are drawn from.
             static const char characters[] = "0123456789AZ ";
             QString typed;
             // 0 to 3 characters, so the number may be empty or only blanks. The check compares
             // the set value trimmed.
             for (int i = rng.bounded(4); i > 0; --i)
                 typed += QLatin1Char(characters[rng.bounded(int(sizeof characters) - 1)]);
             h.videoReference = typed;
             return true;
         },
         [](const H &set, const H &back) { return set.videoReference.trimmed() == back.videoReference; }, line(3, 71, 73, 3)}};
}

// The observation edits the damage dialog lets through; low and high: the neighbours' distances.
using FixedObservationEdit = std::function<bool(ObservationRecord &, Rng &, const Isybau2001 &, double low, double high)>;

QVector<QPair<const char *, FixedObservationEdit>> fixedObservationEdits()
{
    using F = Isybau2001::NumberField;
    using O = ObservationRecord;
    return {
        // As the dialog takes a code: a control code has no class and is no continuous defect. A
        // photo observation ("FOTO") takes a photo, which a model edit does not.
        {"code",
         [](O &o, Rng &rng, const Isybau2001 &inv, double, double) {
             // The current code is removed upper-cased, so a code the record holds in another case
             // is not drawn again.
             QStringList codes = inv.codes();
             codes.removeAll(o.code.toUpper());
             codes.removeAll(QStringLiteral("FOTO"));
             if (codes.isEmpty())
                 return false;
             o.code = pick(rng, codes);
             // After the code is set, FixedColumnEntry::takeCode is called with the investigation,
             // before the record is saved.
             FixedColumnEntry::takeCode(o, inv);
             return true;
         }},
        {"distance",
         [](O &o, Rng &rng, const Isybau2001 &, double low, double high) {
             // Same rule as distanceField, but the value is fitted to the distance column so that
             // the file can hold it.
             if (high - low < 0.05)
                 return false;
             o.distance = inColumn(rng, F::Distance, low + 0.01, high - 0.01);
             return o.distance > low && o.distance < high;
         }},
        {"value 1",
         [](O &o, Rng &rng, const Isybau2001 &inv, double, double) {
             FixedColumnEntry::Draw draw = drawFrom(rng);
             // Whether the drawn value counts as a change is decided by
             // FixedColumnEntry::drawValue1; the test takes its answer as it stands.
             return FixedColumnEntry::drawValue1(o, inv, draw);
         }},
        {"value 2",
         [](O &o, Rng &rng, const Isybau2001 &inv, double, double) {
             FixedColumnEntry::Draw draw = drawFrom(rng);
             return FixedColumnEntry::drawValue2(o, inv, draw);
         }},
        {"clock",
         [](O &o, Rng &rng, const Isybau2001 &inv, double, double) {
             // Codes with group 0 or position kind 0 take no clock position, and the edit is
             // refused.
             if (inv.codeGroup(o.code) == 0 || inv.positionKind(o.code) == 0)
                 return false;
             o.clockFrom = rng.bounded(13);
             // 0 to 12 each. A clockFrom of 0 forces clockTo to 0, so a record never holds only an
             // end position.
             o.clockTo = o.clockFrom > 0 ? rng.bounded(13) : 0;
             return true;
         }},
        {"remark",
         [](O &o, Rng &rng, const Isybau2001 &, double, double) {
             o.remark = typedRemark(rng);
             // FixedColumnEntry::remarkTaken decides whether the drawn remark goes through.
             return FixedColumnEntry::remarkTaken(o);
         }},
        {"damage class",
         [](O &o, Rng &rng, const Isybau2001 &inv, double, double) {
             if (inv.codeGroup(o.code) == 0)
                 return false;
             // 0 to 5, only for codes in a group.
             o.damageClass = rng.bounded(6);
             return true;
         }},
        {"continuous defect",
         [](O &o, Rng &rng, const Isybau2001 &inv, double, double) {
             FixedColumnEntry::Draw draw = drawFrom(rng);
             return FixedColumnEntry::drawContinuousDefect(o, inv, draw, 10);
         }}};
}

QString fixedObservationText(const ObservationRecord &o)
{
    // Lists every field the fixed-column checks compare, so a failure shows the whole observation
    // on one line.
    return QStringLiteral("%1 %2 m %3, %4 %5, %6-%7 o'clock, class %8, defect %9%10, \"%11\", %12")
        .arg(o.code)
        .arg(o.distance)
        .arg(o.videoTime.toString(QStringLiteral("hh:mm:ss")))
        .arg(o.quantity1)
        .arg(o.quantity2)
        .arg(o.clockFrom)
        .arg(o.clockTo)
        .arg(o.damageClass)
        .arg(o.continuousDefect)
        .arg(o.continuousDefectNumber)
        .arg(o.remark, o.photoFile);
}

QString withoutTrailingBlanks(QString text)
{
    // Only blanks are taken off; other whitespace stays.
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// The header's fields that a fixed-column file holds (the time of day it holds not).
QStringList fixedHeaderFields(const InspectionHeader &h)
{
    QStringList fields = headerFields(h);
    // headerFields entries begin with the field's name and "=", so the time's entry starts with
    // "time=". The rest keep their order, and the test compares three such lists entry by entry.
    fields.erase(std::remove_if(fields.begin(), fields.end(), [](const QString &field) { return field.startsWith(QLatin1String("time=")); }),
                 fields.end());
    return fields;
}

// The lines of a fixed-column file, without their ends and a closing end mark.
QStringList fixedLines(const QByteArray &bytes)
{
    // Latin-1 maps each byte to one character, so UTF-8 text keeps its byte columns and compares
    // byte for byte. Only an end mark at the very end is taken off.
    QString text = QString::fromLatin1(bytes);
    if (text.endsWith(QChar(0x1a)))
        text.chop(1);
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // A file whose last line has an end would give one empty line more; it is dropped.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The end of each line of a fixed-column file, in order.
QStringList fixedLineEnds(const QByteArray &bytes)
{
    QStringList ends;
    // Tries CR LF before CR, so a Windows end counts once, not as two. A last line without an end
    // adds nothing.
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("\r\n|\r|\n")).globalMatch(QString::fromLatin1(bytes));
    while (it.hasNext())
        ends << it.next().captured();
    return ends;
}

// The variants of a fixture that other programs write: their line ends (one kind, or CR LF and
// LF mixed as in a file put together from others), an end mark, blanks after column 80.
QByteArray fixedVariant(const QByteArray &fixture, Rng &rng)
{
    QStringList lines = fixedLines(fixture);
    static const char *const ends[] = {"\r\n", "\n", "\r"};
    // Kinds 0 to 2 give one kind of end for every line. Kind 3 draws CR LF or LF for each line.
    const int kind = rng.bounded(4);
    // One file in four gets its lines padded to 80 columns plus three blanks. Lines already longer
    // than 80 are not cut.
    if (rng.bounded(4) == 0) {
        for (QString &line : lines)
            line = line.leftJustified(80) + QStringLiteral("   ");
    }
    QString text;
    for (const QString &line : qAsConst(lines))
        text += line + QLatin1String(ends[kind < 3 ? kind : rng.bounded(2)]);
    QByteArray bytes = text.toLatin1();
    // One file in four ends with an end mark.
    if (rng.bounded(4) == 0)
        bytes += '\x1a';
    return bytes;
}

// What differs between the lines outside the columns given: empty when nothing.
QStringList fixedDifferences(const QStringList &before, const QStringList &after, const QVector<LineColumns> &allowed)
{
    QStringList found;
    // A line added or dropped is reported alone, because comparing the lines one by one would then
    // mismatch all later ones.
    if (before.size() != after.size())
        return {QStringLiteral("%1 lines became %2").arg(before.size()).arg(after.size())};
    for (int i = 0; i < before.size(); ++i) {
        // Padding both lines to 80 makes every allowed column exist. The trimmed comparison below
        // ignores blanks past the content, so padding added or dropped shows no difference.
        QString a = before.at(i).leftJustified(80);
        QString b = after.at(i).leftJustified(80);
        for (const LineColumns &c : allowed) {
            if (a.startsWith(c.tag)) {
                a.replace(c.column, c.width, QString(c.width, QLatin1Char('#')));
                b.replace(c.column, c.width, QString(c.width, QLatin1Char('#')));
            }
        }
        if (a.trimmed() != b.trimmed())
            found << QStringLiteral("line %1:\n%2\n%3").arg(i + 1).arg(before.at(i), after.at(i));
    }
    return found;
}

// The observation lines' groups by distance and time, in file order: the lines of each
// observation, where no two neighbours share both.
QVector<QPair<int, int>> observationBlocks(const QStringList &lines, bool atv)
{
    const QString tag = atv ? QStringLiteral("HI 4") : QStringLiteral("LI 4");
    // The distance is 6 characters from column 14 (ATV) or 18; the time is 8 from column 24 or 27.
    const int distance = atv ? 14 : 18;
    const int time = atv ? 24 : 27;
    QVector<QPair<int, int>> blocks;
    QString key;
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).startsWith(tag))
            continue;
        const QString now = lines.at(i).mid(distance, 6) + lines.at(i).mid(time, 8);
        // A new block starts at the first observation line, at a new distance and time, or after a
        // line of another record. For example, two lines at 12.30 with the same time form one
        // block unless another line stands between them.
        if (blocks.isEmpty() || now != key || blocks.last().second != i)
            blocks.append({i, i + 1});
        else
            blocks.last().second = i + 1;
        key = now;
    }
    return blocks;
}

} // namespace

class TestKeptFiles : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh capture for each test function, so errors from one test never show in the next.
        capture = std::make_unique<ReporterCapture>();
    }
    void cleanup()
    {
        // Dropping the capture after each test ends the catching of reports begun in init.
        capture.reset();
    }

    void fileComesBackWithOnlyTheChangedValue_data()
    {
        QTest::addColumn<int>("format");
        const QVector<Format> list = formats();
        // One row per format entry, named by the format and carrying its index.
        for (int i = 0; i < list.size(); ++i)
            QTest::newRow(qPrintable(list.at(i).name)) << i;
    }
    void fileComesBackWithOnlyTheChangedValue()
    {
        QFETCH(int, format);
        // formats() is built anew, so its fields' functions are the ones used throughout this row.
        const Format f = formats().at(format);
        QTemporaryDir dir;
        QByteArray fixture = f.fixture;
        if (fixture.isEmpty())
            fixture = programFile(dir.path());
        QVERIFY(!fixture.isEmpty());
        const int cases = caseCount();
        // Adding the format's index gives each row its own sequence. A case is repeated by running
        // with the seed its message names.
        Rng rng(seed() + quint32(format));
        int changedHeader = 0;
        int changedObservation = 0;
        for (int n = 0; n < cases; ++n) {
            const QString where = QStringLiteral("%1, case %2 of seed %3").arg(f.name).arg(n).arg(seed());
            // vary runs before injected, and both draw from rng, so every later draw depends on
            // both.
            const QByteArray original = injected(f, f.vary ? f.vary(fixture, rng) : fixture, rng);
            QVERIFY2(!original.isEmpty(), qPrintable(where));
            // Each case saves in a folder of its own, so no case reads another's file.
            const QString path = dir.path() + QStringLiteral("/case%1/H1.xml").arg(n);
            writeFile(path, original);

            capture->clear();
            std::unique_ptr<Investigation> inv = Standards::create(f.kind, QStringLiteral("de"));
            QVERIFY2(inv->load(path), qPrintable(where + QLatin1Char('\n') + capture->errors().join(QLatin1Char('\n'))));

            // One value, changed through the model's operations.
            QStringList allowed;
            QStringList scopes;
            const Leaves before = leaves(original, f.observationElement, f.observationScope);
            // Half the cases change the header; a file without observations always does.
            const bool header = rng.bounded(2) == 0 || inv->observations().isEmpty();
            bool changed = false;
            InspectionHeader h = inv->mainData();
            ObservationRecord o;
            int index = -1;
            const HeaderField *headerField = nullptr;
            const ObservationField *observationField = nullptr;
            // Up to 20 attempts, since a field may refuse: a circular profile's width, say, or an
            // option list with no other code.
            for (int attempt = 0; attempt < 20 && !changed; ++attempt) {
                if (header) {
                    const HeaderField &field = f.header.at(rng.bounded(f.header.size()));
                    // h starts again from the value read at each attempt, so a refused draw leaves
                    // nothing behind.
                    h = inv->mainData();
                    changed = field.change(h, rng, *inv);
                    if (changed) {
                        headerField = &field;
                        allowed = field.elements;
                        // The further elements change only where they held the value read, and
                        // go with it.
                        for (const QString &name : field.whereSame) {
                            // The value as read, not as set: a further element may change only
                            // where it held exactly this.
                            const QString read = inv->mainData().*field.text;
                            const bool same = std::all_of(before.values.keyBegin(), before.values.keyEnd(), [&](const QString &key) {
                                // Their attributes and comments aside.
                                return lastName(key) != name || key.endsWith(QLatin1Char('@')) || key.contains(QLatin1Char('#'))
                                       || before.values.value(key) == read;
                            });
                            // Allowed only if every leaf of that name held the value read, or the
                            // value is being emptied. For example, with AAB at S9 and the start
                            // node read as S10, AAB may not change unless the start node is
                            // cleared.
                            if (same || (h.*field.text).isEmpty())
                                allowed << name;
                        }
                        for (const QString &scope : f.headerScopes) {
                            for (auto it = before.values.cbegin(); it != before.values.cend(); ++it) {
                                // The scope must follow a "/", so the root is never one. The
                                // prefix kept runs to the step's closing bracket, as
                                // "DATA[0]/ZB_A[0]" from "DATA[0]/ZB_A[0]/AAI[0]".
                                const int at = it.key().indexOf(QStringLiteral("/%1[").arg(scope));
                                if (at >= 0)
                                    scopes << it.key().left(it.key().indexOf(QLatin1Char(']'), at) + 1);
                            }
                        }
                        scopes.removeDuplicates();
                    }
                } else {
                    const ObservationField &field = f.observation.at(rng.bounded(f.observation.size()));
                    index = rng.bounded(inv->observations().size());
                    o = inv->observations().at(index);
                    // The neighbours' distances bound the new one. The first and last observations
                    // get -10 and 999, so they can move far.
                    const double low = index > 0 ? inv->observations().at(index - 1).distance : -10.0;
                    const double high = index + 1 < inv->observations().size() ? inv->observations().at(index + 1).distance : 999.0;
                    changed = field.change(o, rng, *inv, low, high);
                    if (changed) {
                        observationField = &field;
                        allowed = field.elements;
                        // The observation element at the same index, so it relies on the model
                        // listing observations in file order. Its leaves are the only ones that
                        // may differ.
                        scopes = QStringList{before.observations.value(index)};
                    }
                }
            }
            // A case without a change after 20 attempts is skipped, and counts toward neither
            // total.
            if (!changed)
                continue;
            if (header) {
                inv->setMainData(h);
                ++changedHeader;
            } else {
                // The distance stays between its neighbours, so the observation keeps its index.
                QCOMPARE(inv->replaceObservation(index, o), index);
                ++changedObservation;
            }

            QVERIFY2(inv->save(), qPrintable(where + QLatin1Char('\n') + capture->errors().join(QLatin1Char('\n'))));
            // A save that succeeds but reports an error still fails the case.
            QVERIFY2(capture->errors().isEmpty(), qPrintable(where + QLatin1Char('\n') + capture->errors().join(QLatin1Char('\n'))));
            const QByteArray saved = readAll(path);
            // The original is the injected document, not the fixture, so all that was put in must
            // come back.
            const QStringList differ = differences(before, leaves(saved, f.observationElement, f.observationScope), allowed, scopes);
            QVERIFY2(differ.isEmpty(), qPrintable(where + QLatin1Char('\n') + differ.join(QLatin1Char('\n')) + QLatin1Char('\n')
                                                  + QString::fromUtf8(saved)));

            // The changed value is what the file now holds.
            std::unique_ptr<Investigation> back = Standards::create(f.kind, QStringLiteral("de"));
            QVERIFY2(back->load(path), qPrintable(where));
            if (header) {
                QVERIFY2(headerField->holds(h, back->mainData()), qPrintable(where + QLatin1Char('\n') + QString::fromUtf8(saved)));
            } else {
                // The count must match too, so a save that drops or doubles an observation cannot
                // pass on the index alone.
                QCOMPARE(back->observations().size(), inv->observations().size());
                QVERIFY2(observationField->holds(o, back->observations().at(index)),
                         qPrintable(where + QLatin1Char('\n') + QString::fromUtf8(saved)));
            }
        }
        // Both kinds of change were made, and most cases changed something.
        QVERIFY(changedHeader > 0 || cases < 4);
        QVERIFY(changedObservation > 0 || cases < 4);
        // At least half the cases must have changed something. For example, 40 cases need 20
        // changes.
        QVERIFY(changedHeader + changedObservation >= cases / 2);
        qInfo("%s: %d cases, %d header and %d observation values changed", qPrintable(f.name), cases, changedHeader,
              changedObservation);
    }


    // A value the file holds in two elements, where the reader takes one of them only where the
    // other is missing: the second changes with the value where it held the value read, keeps a
    // value of its own, and goes when the value is emptied; the value comes back as the user left
    // it.
    void valueHeldTwiceComesBackAsSet_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArrayList>("expected");
        QTest::addColumn<QByteArrayList>("absent");
        // AAB then holds S9 while the start node is read from AAD, as S10.
        const QByteArray differentStart = QByteArray(kRibx).replace("<AAB>S10</AAB>", "<AAB>S9</AAB>");
        // Changed: AAB keeps its own S9 and AAD takes S12. Emptied: both elements go. Where AAB
        // held the value read, both take S12.
        QTest::newRow("EN start node changed, AAB holds another") << int(NormEN135082) << differentStart << "S12"
                                                                  << QByteArrayList{"<AAB>S9</AAB>", "<AAD>S12</AAD>"}
                                                                  << QByteArrayList{};
        QTest::newRow("EN start node emptied, AAB holds another") << int(NormEN135082) << differentStart << ""
                                                                  << QByteArrayList{} << QByteArrayList{"<AAB>", "<AAD>"};
        QTest::newRow("EN start node changed, AAB holds it") << int(NormEN135082) << QByteArray(kRibx) << "S12"
                                                             << QByteArrayList{"<AAB>S12</AAB>", "<AAD>S12</AAD>"}
                                                             << QByteArrayList{};
        const QByteArray order = "<Auftraege><Auftrag><Auftragskennung>240017</Auftragskennung></Auftrag></Auftraege>";
        // The order block goes before the inspected object and the film gains the number. Both
        // replacements match the fixture's exact text and indentation.
        const QByteArray withOrder = QByteArray(kIsybau)
                                         .replace("<Kennung>ZUS01</Kennung>\n      <Inspizierte",
                                                  "<Kennung>ZUS01</Kennung>\n      " + order + "\n      <Inspizierte")
                                         .replace("<Filmname>10001.mpg</Filmname>",
                                                  "<Filmname>10001.mpg</Filmname><Auftragskennung>240017</Auftragskennung>");
        // Emptying the number removes it from the order, the inspection and the film, leaving the
        // order element empty.
        QTest::newRow("ISYBAU 2006 order number emptied, order and film hold it")
            << int(NormIsybau2006) << withOrder << "" << QByteArrayList{"<Auftrag></Auftrag>"}
            << QByteArrayList{"Auftragskennung"};
        QTest::newRow("ISYBAU 2006 order number changed, order and film hold it")
            << int(NormIsybau2006) << withOrder << "17"
            << QByteArrayList{"<Auftrag><Auftragskennung>17</Auftragskennung></Auftrag>",
                              "<Auftragskennung>17</Auftragskennung>\n          <Inspektionsdatum>",
                              "</Filmname><Auftragskennung>17</Auftragskennung>"}
            << QByteArrayList{"240017"};
        // The order holds 6, not the value read, so it keeps 6 while the others take 17.
        QTest::newRow("ISYBAU 2006 order number changed, order holds another")
            << int(NormIsybau2006) << QByteArray(withOrder).replace("<Auftrag><Auftragskennung>240017", "<Auftrag><Auftragskennung>6")
            << "17" << QByteArrayList{"<Auftrag><Auftragskennung>6</Auftragskennung></Auftrag>"} << QByteArrayList{"240017"};
    }
    void valueHeldTwiceComesBackAsSet()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, value);
        QFETCH(QByteArrayList, expected);
        QFETCH(QByteArrayList, absent);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("H1.xml"));
        writeFile(path, content);
        // The EN rows change the start node; the ISYBAU rows change the order number.
        const auto field = kind == NormEN135082 ? &InspectionHeader::startNode : &InspectionHeader::orderNumber;
        std::unique_ptr<Investigation> inv = Standards::create(NormKind(kind), QStringLiteral("de"));
        QVERIFY(inv->load(path));
        InspectionHeader h = inv->mainData();
        h.*field = value;
        inv->setMainData(h);
        QVERIFY2(inv->save(), qPrintable(capture->errors().join(QLatin1Char('\n'))));
        const QByteArray saved = readAll(path);
        for (const QByteArray &text : expected)
            QVERIFY2(saved.contains(text), qPrintable(text + '\n' + saved));
        for (const QByteArray &text : absent)
            QVERIFY2(!saved.contains(text), qPrintable(text + '\n' + saved));
        std::unique_ptr<Investigation> back = Standards::create(NormKind(kind), QStringLiteral("de"));
        QVERIFY(back->load(path));
        // Read back, the value must be exactly what was set, an empty one included.
        QCOMPARE(back->mainData().*field, value);
    }

    // Every code of the catalogue given to an observation that holds values, and its own code
    // given back, in a file of another program and in one of this program's own: the values of the
    // new code go where its format writes them, also where the old code kept them in another
    // element, and nothing else of the file changes.
    void everyRecodeSavesAndComesBack_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("ownFile");
        const QVector<Format> list = formats();
        for (int i = 0; i < list.size(); ++i) {
            // Rows only for formats with recode elements and a fixture of their own. DanDas and
            // the program-written EN entry get none.
            if (list.at(i).recodeElements.isEmpty() || list.at(i).fixture.isEmpty())
                continue;
            // Each format runs twice: on its fixture, and on a file this program wrote from the
            // same inspection.
            QTest::newRow(qPrintable(list.at(i).name)) << i << false;
            QTest::newRow(qPrintable(list.at(i).name + QStringLiteral(" as this program writes it"))) << i << true;
        }
    }
    void everyRecodeSavesAndComesBack()
    {
        QFETCH(int, format);
        QFETCH(bool, ownFile);
        const Format f = formats().at(format);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("H1.xml"));
        writeFile(path, f.fixture);
        std::unique_ptr<Investigation> inv = Standards::create(f.kind, QStringLiteral("de"));
        QVERIFY(inv->load(path));
        QString scope = f.observationScope;
        // The own file is saved under another name from the data read, then opened again, so the
        // recodes run on this program's own output.
        if (ownFile) {
            std::unique_ptr<Investigation> own = Standards::create(f.kind, QStringLiteral("de"));
            own->setFolder(dir.path());
            own->setFileName(QStringLiteral("own.xml"));
            own->setMainData(inv->mainData());
            own->setObservations(inv->observations());
            QVERIFY(own->save());
            path = own->filePath();
            inv = Standards::create(f.kind, QStringLiteral("de"));
            QVERIFY(inv->load(path));
            if (f.kind == NormEN135082)
                scope = QStringLiteral("ZB");
        }
        const int index = 1; // the fixtures' observation with the most values
        const ObservationRecord original = inv->observations().at(index);
        // The seed alone, so the characterisations and quantities drawn are the same in every row.
        Rng rng(seed());
        int recoded = 0;
        // Each code other than the original is given and then taken back. The return trip checks
        // that the old code's values return to their elements.
        for (const QString &code : recodes(*inv)) {
            if (code == original.code)
                continue;
            ObservationRecord there = original;
            recodeTo(there, code, rng, *inv);
            for (const ObservationRecord &o : {there, original}) {
                const QString where = QStringLiteral("%1 to %2/%3/%4").arg(inv->observations().at(index).code, o.code, o.character1, o.character2);
                // Compared with the file as it stood just before this save, so each step is
                // checked on its own.
                const Leaves before = leaves(readAll(path), f.observationElement, scope);
                QCOMPARE(inv->replaceObservation(index, o), index);
                QVERIFY2(inv->save(), qPrintable(where + QLatin1Char('\n') + capture->errors().join(QLatin1Char('\n'))));
                const QByteArray saved = readAll(path);
                const QStringList differ = differences(before, leaves(saved, f.observationElement, scope), f.recodeElements,
                                                       {before.observations.value(index)});
                QVERIFY2(differ.isEmpty(), qPrintable(where + QLatin1Char('\n') + differ.join(QLatin1Char('\n'))));
                std::unique_ptr<Investigation> back = Standards::create(f.kind, QStringLiteral("de"));
                QVERIFY2(back->load(path), qPrintable(where));
                // value() gives an empty record if the observation went missing, and sameCoding
                // then fails.
                QVERIFY2(sameCoding(o, back->observations().value(index)), qPrintable(where + QLatin1Char('\n') + QString::fromUtf8(saved)));
            }
            ++recoded;
        }
        // More than 20 recodes are required, so a catalogue that yields few codes fails instead of
        // passing with little tested.
        QVERIFY(recoded > 20);
        QCOMPARE(capture->errors(), QStringList());
    }

    // Markup around the values that the format readers take as Qt's stream reader reads it: a
    // document type whose internal subset holds brackets and ">" in quoted text and comments,
    // CDATA and an instruction in the observation changed, a character reference in the header.
    // A change of the street, or of that observation's remark, saves with only that change: every
    // other byte stays as it was. (A document type declaring entities is refused when the file is
    // read.)
    void readersMarkupStaysAsItWas_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("header"); // the street changes, else observation 2's remark
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        struct Holder
        {
            const char *name;
            int kind;
            const char *fixture;
            QByteArray root;
            // Wrapped in CDATA and followed by an instruction, so the changed observation holds
            // markup the stream reader reads through.
            QByteArray inRecord; // a value of observation 2 other than its remark
            QByteArray street;
            QByteArray remark;
        };
        const QVector<Holder> holders{
            {"EN 13508-2", NormEN135082, kRibx, "DATA", "<C>A</C>", "<AAI>Hauptstraße</AAI>", "<F>Riss</F>"},
            {"DWA-M 149-2", NormDWAM1492, kDwa, "DATA", "<HZ015>A</HZ015>", "<HG102>Lindenstraße</HG102>", "<HZ999>Riss</HZ999>"},
            {"ISYBAU 2006", NormIsybau2006, kIsybau, "Identifikation", "<Charakterisierung2>B</Charakterisierung2>",
             "<Strassenname>Lindenstraße</Strassenname>\n          <Ortsteilname>", "<Kommentar>Riss</Kommentar>"}};
        // Brackets and ">" inside quotes and a comment, which a scan for "]>" would mistake for
        // the end of the subset. No entities are declared.
        const QVector<QPair<const char *, QByteArray>> subsets{
            {"a bracket quoted", "<!ATTLIST Zusatz art CDATA \"[alt\">"},
            {"brackets and > quoted and in a comment", "<!-- ]> [ --><!ATTLIST Zusatz art CDATA ']>'><!ELEMENT Zusatz ANY>"}};
        for (const Holder &h : holders) {
            QByteArray marked = h.fixture;
            // Only a value of exactly "A" or "B" is wrapped: its text goes into a CDATA section,
            // and the reader still reads the same value.
            const QByteArray inRecord = QByteArray(h.inRecord).replace(">A<", "><![CDATA[A]]><").replace(">B<", "><![CDATA[B]]><");
            // Besides the instruction, a character reference takes the place of part of the
            // header's text "J. ".
            marked.replace(h.inRecord, inRecord + "<?note <x> ?>").replace("J. ", "J&#46; ");
            for (const auto &subset : subsets) {
                QByteArray content = marked;
                // The document type goes right after the first "?>" of the content.
                content.insert(content.indexOf("?>") + 2, "\n<!DOCTYPE " + h.root + " [\n  " + subset.second + "\n]>");
                const QByteArray street = QByteArray(h.street).replace("Hauptstraße", "Am Graben").replace("Lindenstraße", "Am Graben");
                // Two rows per holder and subset, one changing the street and one the remark: 12
                // rows in all.
                QTest::addRow("%s, %s, street changed", h.name, subset.first) << h.kind << content << true << h.street << street;
                QTest::addRow("%s, %s, remark changed", h.name, subset.first)
                    << h.kind << content << false << h.remark << QByteArray(h.remark).replace("Riss", "Spalt");
            }
        }
    }
    void readersMarkupStaysAsItWas()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, content);
        QFETCH(bool, header);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        // The text to replace must appear exactly once, so the expected file is one replacement
        // away from the content.
        QCOMPARE(content.count(from), 1);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("H1.xml"));
        writeFile(path, content);
        std::unique_ptr<Investigation> inv = Standards::create(NormKind(kind), QStringLiteral("de"));
        QVERIFY2(inv->load(path), qPrintable(capture->errors().join(QLatin1Char('\n'))));
        QCOMPARE(inv->loadResult(), Investigation::LoadResult::Loaded);
        QCOMPARE(capture->errors(), QStringList());
        InspectionHeader h = inv->mainData();
        ObservationRecord o = inv->observations().value(1);
        if (header) {
            h.street = QStringLiteral("Am Graben");
            inv->setMainData(h);
        } else {
            o.remark = QStringLiteral("Spalt");
            QCOMPARE(inv->replaceObservation(1, o), 1);
        }
        QVERIFY2(inv->save(), qPrintable(capture->errors().join(QLatin1Char('\n'))));
        QCOMPARE(capture->errors(), QStringList());
        const QByteArray saved = readAll(path);
        // The whole file is compared: every byte outside the changed value must be as it was.
        QCOMPARE(QString::fromUtf8(saved), QString::fromUtf8(QByteArray(content).replace(from, to)));
        std::unique_ptr<Investigation> back = Standards::create(NormKind(kind), QStringLiteral("de"));
        QVERIFY(back->load(path));
        QCOMPARE(back->mainData().street, h.street);
        QCOMPARE(back->observations().value(1).remark, o.remark);
    }

    // Observations added, removed and moved (by a new distance) in a file of another program: a
    // new one is written as this program writes it, in its place among the others; a removed one
    // goes with all it held; a moved one takes along what the program does not read.
    void observationsAddedRemovedAndMoved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("H1.xml"));
        writeFile(path, kRibx);
        EN135082 inv(QStringLiteral("de"));
        QVERIFY(inv.load(path));
        QCOMPARE(inv.observations().size(), 4);
        ObservationRecord added;
        added.code = QStringLiteral("BDB");
        added.distance = 30.0;
        added.remark = QStringLiteral("neu");
        added.videoTime = QTime(0, 7, 0);
        // The fixture holds BCD, BAB at 12.30, BBA at 20.00 and BCE. A new observation at 30 goes
        // before BCE, at index 3.
        QCOMPARE(inv.addObservation(added), 3);
        inv.removeObservation(2); // BBA at 20.00
        ObservationRecord moved = inv.observations().at(1); // BAB at 12.30
        moved.distance = 35.0;
        // After BBA goes, BAB moved to 35 passes BDB at 30, so it leaves index 1 for index 2: BCD,
        // BDB, BAB, BCE.
        QCOMPARE(inv.replaceObservation(1, moved), 2);
        QVERIFY(inv.save());
        QCOMPARE(capture->errors(), QStringList());

        const QByteArray saved = readAll(path);
        QVERIFY(!saved.contains("<A>BBA</A>"));
        // A value of the removed observation: it must go with the observation's element.
        QVERIFY(!saved.contains("video1.mpg|00:05:40"));
        const int bcd = saved.indexOf("<A>BCD</A>");
        const int bdb = saved.indexOf("<A>BDB</A>");
        const int bab = saved.indexOf("<A>BAB</A>");
        const int bce = saved.indexOf("<A>BCE</A>");
        const int manhole = saved.indexOf("<ZB_C>");
        // All observations must stand in their new order, and still before the manhole group ZB_C.
        QVERIFY(bcd >= 0 && bcd < bdb && bdb < bab && bab < bce && bce < manhole);
        // The new observation as this program writes one.
        QVERIFY(saved.contains("<ZC>\n      <A>BDB</A>\n      <F>neu</F>\n      <I>30.00</I>\n      <N>000700</N>\n    </ZC>"));
        // The moved one with all it held.
        const QByteArray movedElement = saved.mid(bab, saved.indexOf("</ZC>", bab) - bab);
        QVERIFY2(movedElement.contains("<I>35.00</I>"), movedElement.constData());
        QVERIFY(movedElement.contains("<M>foto1.jpg</M>"));
        QVERIFY(movedElement.contains("<N>video1.mpg|00:03:12</N>"));

        EN135082 back(QStringLiteral("de"));
        QVERIFY(back.load(path));
        QStringList codes;
        for (const ObservationRecord &o : back.observations())
            codes << o.code;
        QCOMPARE(codes, (QStringList{"BCD", "BDB", "BAB", "BCE"}));
    }

    // A header value a file lacks goes where its format writes it among the elements the file
    // has.
    void addedValueTakesItsFormatsPlace()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("H1.xml"));
        QByteArray content = kDwa;
        // The street element is removed together with its indentation and line end.
        content.replace("    <HG102>Lindenstraße</HG102>\n", "");
        writeFile(path, content);
        DWAM1492 inv;
        QVERIFY(inv.load(path));
        InspectionHeader h = inv.mainData();
        h.street = QStringLiteral("Am Graben");
        inv.setMainData(h);
        QVERIFY(inv.save());
        // The new street goes between HG101 and HG104, with the indentation the file uses.
        QVERIFY2(readAll(path).contains("<HG101>1234</HG101>\n    <HG102>Am Graben</HG102>\n    <HG104>Nordstadt</HG104>"), readAll(path).constData());
    }

    // What an element held besides the value a save changes, and what a file holds that a
    // conversion to the other fixed-column variant has no place for, is named before anything
    // is written; the user may keep the file as it is.
    void whatCannotBeKeptIsAskedFirst_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("keep the file") << false;
        QTest::newRow("write all the same") << true;
    }
    void whatCannotBeKeptIsAskedFirst()
    {
        QFETCH(bool, answer);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("H1.xml"));
        QByteArray content = kRibx;
        // A comment inside the street's value: a save that writes the new street has no place for
        // it.
        content.replace("<AAI>Hauptstraße</AAI>", "<AAI>Hauptstraße<!-- laut Kataster --></AAI>");
        writeFile(path, content);
        QStringList asked;
        struct Question
        {
            Reporter::LossQuestion previous;
            ~Question() { Reporter::setLossQuestion(previous); }
        } question{Reporter::setLossQuestion([&](const QString &file, const QStringList &lost) {
            // The file comes first, then the items that would be lost. Two entries mean one item.
            asked << file << lost;
            return answer;
        })};
        EN135082 inv(QStringLiteral("de"));
        QVERIFY(inv.load(path));
        InspectionHeader h = inv.mainData();
        h.street = QStringLiteral("Ring");
        inv.setMainData(h);
        // The save succeeds only when the answer says to write anyway. Either way the comment is
        // named first.
        QCOMPARE(inv.save(), answer);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.first(), path);
        QVERIFY2(asked.last().contains(QStringLiteral("AAI")), qPrintable(asked.last()));
        QCOMPARE(readAll(path).contains("<AAI>Ring</AAI>"), answer);
        // Keeping the file leaves every byte as it was.
        QCOMPARE(readAll(path) == content, !answer);

        // An ISYBAU 2001 file with a record this program does not read, converted to ATV.
        asked.clear();
        const QString fixed = dir.filePath(QStringLiteral("H2.lh"));
        QByteArray lines = readAll(TestSource::folder() + QStringLiteral("/fixtures/isybau2001/isybau.lh"));
        // A record of a kind this program does not read: the conversion to ATV has no place for
        // it.
        lines += "LI 9HALTUNG-123456 Messprotokoll 17                                            \r\n";
        writeFile(fixed, lines);
        Isybau2001 isybau;
        isybau.setNormKind(NormIsybau2001);
        QVERIFY(isybau.load(fixed));
        QCOMPARE(isybau.convert(), answer);
        QCOMPARE(asked.size(), 2);
        QVERIFY2(asked.last().contains(QStringLiteral("Messprotokoll 17")), qPrintable(asked.last()));
        // Converting replaces the .lh file with a .h one, and only when the answer allows it.
        QCOMPARE(QFileInfo::exists(fixed), !answer);
        QCOMPARE(QFileInfo::exists(dir.filePath(QStringLiteral("H2.h"))), answer);
    }

    // Without a question, nothing is lost: the file stays, and an error says what would go.
    void withoutQuestionTheFileStays()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("H1.xml"));
        QByteArray content = kRibx;
        // A child element inside the street's value: a save that writes the street would lose it.
        content.replace("<AAI>Hauptstraße</AAI>", "<AAI>Hauptstraße<X>1</X></AAI>");
        writeFile(path, content);
        EN135082 inv(QStringLiteral("de"));
        QVERIFY(inv.load(path));
        InspectionHeader h = inv.mainData();
        h.street = QStringLiteral("Ring");
        inv.setMainData(h);
        // With no question to ask, the save refuses, reports one error naming the element, and
        // leaves the file as it was.
        QVERIFY(!inv.save());
        QCOMPARE(capture->errors().size(), 1);
        QVERIFY2(capture->errors().first().contains(QStringLiteral("AAI")), qPrintable(capture->errors().first()));
        QCOMPARE(readAll(path), content);
    }

    // The fixed-column files keep their lines: a changed value replaces the columns of its
    // field, records the program does not read and text in columns no field has stay, the
    // line ends and the encoding of the file too; a new observation's lines go right behind
    // those of the one before it.
    void fixedColumnLinesStay_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("Windows lines, Windows-1252") << QByteArray("\r\n") << false;
        QTest::newRow("Unix lines, UTF-8") << QByteArray("\n") << true;
    }
    void fixedColumnLinesStay()
    {
        QFETCH(QByteArray, lineEnd);
        QFETCH(bool, utf8);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("H1.lh"));
        QString text = QString::fromLatin1(readAll(TestSource::folder() + QStringLiteral("/fixtures/isybau2001/isybau.lh")));
        // The fixture's lines end in CR LF; a last line end leaves an empty item, dropped below.
        QStringList lines = text.split(QStringLiteral("\r\n"));
        if (lines.last().isEmpty())
            lines.removeLast();
        // Text in columns no field has (35 to 47 of an observation line), and a record of a kind
        // this program does not read.
        lines[5] = lines[5].leftJustified(80).replace(35, 11, QStringLiteral("Band 7 Süd"));
        // The unknown record goes right after the first observation's line.
        lines.insert(6, QStringLiteral("LI 9HALTUNG-123456 Messprotokoll 17"));
        text = lines.join(QString::fromLatin1(lineEnd)) + QString::fromLatin1(lineEnd);
        const QByteArray content = utf8 ? text.toUtf8() : text.toLatin1();
        writeFile(path, content);
        Isybau2001 inv;
        inv.setNormKind(NormIsybau2001);
        QVERIFY(inv.load(path));
        QVERIFY(inv.save());
        // A save without any change writes the file back byte for byte, line ends and encoding
        // included.
        QCOMPARE(readAll(path), content);

        InspectionHeader h = inv.mainData();
        h.material = QStringLiteral("STZ");
        inv.setMainData(h);
        ObservationRecord first = inv.observations().first();
        first.videoTime = QTime(0, 0, 7);
        inv.replaceObservation(0, first);
        ObservationRecord added;
        added.code = QStringLiteral("BCAO");
        added.distance = 1.5;
        added.videoTime = QTime(0, 0, 9);
        inv.addObservation(added);
        QVERIFY(inv.save());
        const QByteArray saved = readAll(path);
        const QString written = utf8 ? QString::fromUtf8(saved) : QString::fromLatin1(saved);
        QStringList expected = lines;
        expected[4].replace(59, 4, QStringLiteral("STZ "));
        expected[5].replace(27, 8, QStringLiteral("00000700"));
        expected.insert(6, QStringLiteral("LI 4HALTUNG-123456  1.50   00000900                 BCAO      0.00   0.0        "));
        // The file ends with a line end, so splitting leaves an empty last item.
        QCOMPARE(written.split(QString::fromLatin1(lineEnd)), expected + QStringList{QString()});

        Isybau2001 back;
        back.setNormKind(NormIsybau2001);
        QVERIFY(back.load(path));
        QCOMPARE(back.mainData().material, QStringLiteral("STZ"));
        QCOMPARE(back.observations().at(1).code, QStringLiteral("BCAO"));
    }

    // The fixed-column files of other programs (their line ends, end marks and blanks after the
    // last column) come back whole after one value is changed as the dialogs let the user: every
    // save succeeds, the file's lines differ only in the columns of the value changed (or of the
    // observation changed), and the inspection reopened holds the new value and all the others
    // as before.
    void fixedColumnFileComesBackWithOnlyTheChangedValue_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("fixture");
        QTest::newRow("ISYBAU 2001") << int(NormIsybau2001) << QStringLiteral("isybau.lh");
        QTest::newRow("ATV M-143-2") << int(NormATV) << QStringLiteral("atv.h");
    }
    void fixedColumnFileComesBackWithOnlyTheChangedValue()
    {
        QFETCH(int, kind);
        QFETCH(QString, fixture);
        const bool atv = kind == NormATV;
        const QByteArray original = readAll(TestSource::folder() + QStringLiteral("/fixtures/isybau2001/") + fixture);
        // The side file has the fixture's base name with ".dat". It is written next to each case,
        // since some header values live only there.
        const QByteArray side = readAll(TestSource::folder() + QStringLiteral("/fixtures/isybau2001/")
                                        + QFileInfo(fixture).completeBaseName() + QStringLiteral(".dat"));
        QVERIFY(!original.isEmpty());
        const QVector<FixedEdit> headerEdits = fixedHeaderEdits();
        const auto observationEdits = fixedObservationEdits();
        const int cases = caseCount();
        Rng rng(seed() + quint32(kind));
        QTemporaryDir dir;
        QStringList failures;
        int refused = 0;
        int differing = 0;
        int edits = 0;
        const auto open = [&](const QString &path) {
            auto inv = std::make_unique<Isybau2001>();
            inv->setNormKind(kind);
            // A file that does not load gives a null pointer, and the checks below fail on it.
            return inv->load(path) ? std::move(inv) : nullptr;
        };
        // After 20 failures no more cases are run, so the report stays readable.
        for (int n = 0; n < cases && failures.size() < 20; ++n) {
            const QString where = QStringLiteral("%1, case %2 of seed %3").arg(fixture).arg(n).arg(seed());
            const QString path = dir.path() + QStringLiteral("/case%1/H1").arg(n) + Standards::suffix(NormKind(kind));
            const QByteArray content = fixedVariant(original, rng);
            writeFile(path, content);
            writeFile(FileHelper::replaceSuffix(path, QStringLiteral("dat")), side);
            capture->clear();
            auto inv = open(path);
            QVERIFY2(inv, qPrintable(where + QLatin1Char('\n') + capture->errors().join(QLatin1Char('\n'))));
            const InspectionHeader read = inv->mainData();
            const QVector<ObservationRecord> readObservations = inv->observations();
            const QStringList before = fixedLines(content);
            const QVector<QPair<int, int>> blocks = observationBlocks(before, atv);
            // The test's grouping of observation lines must agree with the model's count, or the
            // line checks below would compare the wrong lines.
            QCOMPARE(blocks.size(), readObservations.size());

            // One value, changed as the dialogs change it.
            QString what;
            QVector<LineColumns> allowed;
            int index = -1;
            const FixedEdit *headerEdit = nullptr;
            InspectionHeader h = read;
            ObservationRecord o;
            bool changed = false;
            for (int attempt = 0; attempt < 20 && !changed; ++attempt) {
                // The kind of edit is drawn anew at each attempt, so a refused header edit may
                // give way to an observation edit.
                if (rng.bounded(2) == 0) {
                    headerEdit = &headerEdits.at(rng.bounded(headerEdits.size()));
                    h = read;
                    // The edit counts only if the header really differs, for example when a video
                    // number drawn equals the one read.
                    changed = headerEdit->change(h, rng, *inv) && headerFields(h) != headerFields(read);
                    what = QLatin1String(headerEdit->name);
                    index = -1;
                } else {
                    const auto &edit = observationEdits.at(rng.bounded(observationEdits.size()));
                    index = rng.bounded(readObservations.size());
                    o = readObservations.at(index);
                    // The first and last observations get -1 and 9999 as bounds, so they can move
                    // far.
                    const double low = index > 0 ? readObservations.at(index - 1).distance : -1.0;
                    const double high = index + 1 < readObservations.size() ? readObservations.at(index + 1).distance : 9999.0;
                    // An observation edit must leave a record different from the one read to
                    // count.
                    changed = edit.second(o, rng, *inv, low, high) && !(o == readObservations.at(index));
                    what = QStringLiteral("%1 of observation %2").arg(QLatin1String(edit.first)).arg(index);
                    headerEdit = nullptr;
                }
            }
            if (!changed)
                continue;
            ++edits;
            if (headerEdit) {
                inv->setMainData(h);
                allowed = headerEdit->columns(atv);
            } else {
                QCOMPARE(inv->replaceObservation(index, o), index);
            }
            // A refusal or a reported error is counted and listed, and the case goes on to the
            // next.
            if (!inv->save() || !capture->errors().isEmpty()) {
                ++refused;
                failures << QStringLiteral("%1, %2 (%3): refused\n%4")
                                .arg(where, what, headerEdit ? QString() : fixedObservationText(o), capture->errors().join(QLatin1Char('\n')));
                continue;
            }
            const QByteArray saved = readAll(path);
            const QStringList after = fixedLines(saved);
            const QStringList endsBefore = fixedLineEnds(content);
            const QStringList endsAfter = fixedLineEnds(saved);
            QStringList differ;
            if (headerEdit) {
                differ = fixedDifferences(before, after, allowed);
                // A header edit may not change any line end.
                if (endsAfter != endsBefore)
                    differ << QStringLiteral("line ends changed");
            } else {
                // Only the changed observation's lines differ: the lines before and after them stay.
                const QPair<int, int> block = blocks.at(index);
                const int tail = before.size() - block.second;
                if (after.size() < block.first + tail || after.mid(0, block.first) != before.mid(0, block.first)
                    || after.mid(after.size() - tail) != before.mid(block.second))
                    differ << QStringLiteral("lines outside the observation's:\n%1\n%2").arg(before.join(QLatin1Char('\n')), after.join(QLatin1Char('\n')));
                else if (endsAfter.mid(0, block.first) != endsBefore.mid(0, block.first)
                         || endsAfter.mid(endsAfter.size() - tail) != endsBefore.mid(endsBefore.size() - tail))
                    differ << QStringLiteral("line ends outside the observation's changed");
            }
            // The inspection reopened holds the value set and every other as it was.
            auto back = open(path);
            if (!back) {
                differ << QStringLiteral("does not open again");
            } else if (headerEdit) {
                if (!headerEdit->holds(h, back->mainData()))
                    differ << QStringLiteral("the value set does not come back");
                const QStringList was = fixedHeaderFields(read);
                const QStringList set = fixedHeaderFields(h);
                const QStringList now = fixedHeaderFields(back->mainData());
                // A field the edit left alone must come back as read. The three lists have the
                // same order, so index i is the same field in each.
                for (int i = 0; i < was.size(); ++i) {
                    if (set.at(i) == was.at(i) && now.at(i) != was.at(i))
                        differ << QStringLiteral("%1 comes back as %2").arg(was.at(i), now.at(i));
                }
                if (back->observations() != readObservations)
                    differ << QStringLiteral("the observations changed");
            } else {
                QVector<ObservationRecord> expected = readObservations;
                expected[index] = o;
                // As the file holds them: a remark's line breaks as blanks, without the blanks that
                // end it; the renovation codes with their second letter small ("KsAO").
                expected[index].remark = withoutTrailingBlanks(expected[index].remark.replace(QLatin1Char('\n'), QLatin1Char(' ')));
                // One measure is kept in both numbers, the second with its column's decimals.
                if (inv->hasOneMeasure(o.code)) {
                    // The second number is rounded to the decimals of its column, as the file
                    // holds it.
                    const int decimals = Isybau2001::numberColumn(Isybau2001::NumberField::Value2).decimals;
                    expected[index].quantity2 = QString::number(expected[index].quantity2, 'f', decimals).toDouble();
                }
                // Only codes starting with "K" and longer than one character, so "KSAO" is
                // expected back as "KsAO".
                if (expected[index].code.startsWith(QLatin1Char('K')) && expected[index].code.size() > 1)
                    expected[index].code[1] = expected[index].code.at(1).toLower();
                const QVector<ObservationRecord> now = back->observations();
                // Runs to the longer list; value() gives an empty record for a missing one, so a
                // lost or extra observation shows.
                for (int i = 0; i < qMax(now.size(), expected.size()); ++i) {
                    if (now.value(i) == expected.value(i))
                        continue;
                    differ << QStringLiteral("observation %1 comes back as\n%2\ninstead of\n%3")
                                  .arg(i).arg(fixedObservationText(now.value(i)), fixedObservationText(expected.value(i)));
                }
                // An observation edit may not change any header field.
                if (fixedHeaderFields(back->mainData()) != fixedHeaderFields(read))
                    differ << QStringLiteral("the header changed:\n%1\n%2").arg(fixedHeaderFields(read).join(QLatin1Char(' ')), fixedHeaderFields(back->mainData()).join(QLatin1Char(' ')));
            }
            if (!differ.isEmpty()) {
                ++differing;
                failures << QStringLiteral("%1, %2:\n%3").arg(where, what, differ.join(QLatin1Char('\n')));
            }
        }
        qInfo("%s: %d edits, %d saves refused, %d with differences", qPrintable(fixture), edits, refused, differing);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("\n\n"))));
        // Every failure is printed at once. At least half the cases must have made an edit, for
        // example 20 of 40.
        QVERIFY(edits >= cases / 2);
    }

private:
    // Created in init and dropped in cleanup. The tests read the errors reported while they run
    // from it.
    std::unique_ptr<ReporterCapture> capture;
};

QTEST_MAIN(TestKeptFiles)
#include "tst_keptfiles.moc"
