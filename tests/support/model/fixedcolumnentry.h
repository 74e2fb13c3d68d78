#pragma once

#include "model/isybau2001.h"
#include "model/records.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <iterator>

// What the observation dialog of ISYBAU 2001 and ATV M-143-2 lets the user enter, for the tests
// that make or change observations as a user could: whatever a save of such values refuses is a
// fault. Header-only, so that tests of the libraries above the model can use it without linking
// the model's test support. The draws come from the test: below(n) gives 0 to n - 1,
// number(low, high, decimals) a value between the bounds with that many decimals.
namespace FixedColumnEntry {

struct Draw
{
    std::function<int(int n)> below;
    std::function<double(double low, double high, int decimals)> number;
};

// A number its column offers, within low and high where they are narrower.
inline double inColumn(Draw &draw, Isybau2001::NumberField field, double low, double high)
{
    const Isybau2001::NumberColumn c = Isybau2001::numberColumn(field);
    return draw.number(std::max(low, c.minimum), std::min(high, c.maximum), c.decimals);
}

// The column the dialog fits value 1 of the code to: a code with one measure keeps it in value 2
// as well, so that value 1 offers only what both columns hold.
inline Isybau2001::NumberField value1Field(const Isybau2001 &inv, const QString &code)
{
    return inv.hasOneMeasure(code) ? Isybau2001::NumberField::OneMeasure : Isybau2001::NumberField::Value1;
}

// As the dialog takes a new code: a control code has no class and is no continuous defect, a
// code without numbers or clock positions keeps none.
inline void takeCode(ObservationRecord &o, const Isybau2001 &inv)
{
    if (inv.codeGroup(o.code) == 0) {
        o.damageClass = 0;
        o.continuousDefect.clear();
    }
    const bool numbers = inv.hasNumAdd1(o.code) || inv.hasSnumAdd1(o.code);
    if (inv.hasOneMeasure(o.code) || !numbers)
        o.quantity2 = 0;
    if (!numbers)
        o.quantity1 = 0;
    if (inv.positionKind(o.code) == 0)
        o.clockFrom = o.clockTo = 0;
}

// Value 1 of a code that measures; one measure is kept in both numbers. False for other codes.
inline bool drawValue1(ObservationRecord &o, const Isybau2001 &inv, Draw &draw)
{
    if (!inv.hasNumAdd1(o.code))
        return false;
    o.quantity1 = inColumn(draw, value1Field(inv, o.code), -1e9, 1e9);
    if (inv.hasOneMeasure(o.code))
        o.quantity2 = o.quantity1;
    return true;
}

// Value 2 of a code with two measures; false for other codes.
inline bool drawValue2(ObservationRecord &o, const Isybau2001 &inv, Draw &draw)
{
    if (!inv.hasNumAdd1(o.code) || inv.hasOneMeasure(o.code))
        return false;
    o.quantity2 = inColumn(draw, Isybau2001::NumberField::Value2, -1e9, 1e9);
    return true;
}

// One of the coded values the code lists, kept in both numbers; false for other codes.
inline bool drawCodedValue(ObservationRecord &o, const Isybau2001 &inv, Draw &draw)
{
    if (!inv.hasSnumAdd1(o.code))
        return false;
    o.quantity1 = inv.snumAdd1Value(o.code, draw.below(inv.snumAdd1List(o.code).size())).toDouble();
    o.quantity2 = o.quantity1;
    return true;
}

// A continuous-defect marker of a damage code, with a number except for the renovation codes
// ("K..."), which count by the begin and end alone. False for a control code.
inline bool drawContinuousDefect(ObservationRecord &o, const Isybau2001 &inv, Draw &draw, int numbers)
{
    if (inv.codeGroup(o.code) == 0)
        return false;
    static const char *const markers[] = {"", "A", "E", "G", "R"};
    o.continuousDefect = QLatin1String(markers[draw.below(int(std::size(markers)))]);
    o.continuousDefectNumber = o.continuousDefect.isEmpty() || o.code.startsWith(QLatin1Char('K')) ? 0 : draw.below(numbers);
    return true;
}

// A remark as the dialog takes it: it refuses letters the file cannot hold, and the user
// replaces them (here: leaves them out).
inline QString takenRemark(QString remark)
{
    for (const QString &letter : Isybau2001::charactersOutsideFile(remark))
        remark.remove(letter);
    return remark;
}

// A free text ("II") is its remark: the dialog's observation without one is no free text.
inline bool remarkTaken(const ObservationRecord &o)
{
    return o.code != QLatin1String("II") || !o.remark.trimmed().isEmpty();
}

// Whether the file would read the observation as part of the one before it: a photo or a free
// text ("FOTO", "II") at the same distance and second of the video. The save refuses that and
// asks the user to change the distance.
inline bool joinsBefore(const ObservationRecord &before, const ObservationRecord &o)
{
    const auto place = [](const ObservationRecord &r) {
        return qMakePair(QString::number(r.distance, 'f', Isybau2001::numberColumn(Isybau2001::NumberField::Distance).decimals),
                         r.videoTime.toString(QStringLiteral("hhmmss")));
    };
    return (o.code == QLatin1String("FOTO") || o.code == QLatin1String("II")) && place(before) == place(o);
}

} // namespace FixedColumnEntry
