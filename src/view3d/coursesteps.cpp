/*
 * Turns an investigation's observations into the list of course steps that a 3D course is built
 * from. The norm kind picks which codes count: bends and width changes are kept in observation
 * order, then one End step at the furthest metre, then every branch. Each step carries its
 * observation's code, time to the second, metre and a count of earlier observations with that same
 * key. Positions are degrees on the cross-section, taken from clock hours or from letters in the
 * code or its characters.
 */
#include "view3d/coursesteps.h"

#include "model/investigation.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

bool sameMeter(double a, double b)
{
    // Relative comparison, e.g. 12.0 and 12.0+1e-12 give 1 <= 12 and count as equal; zero equals
    // only zero.
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

QTime courseTime(const QTime &videoTime)
{
    // Drops milliseconds, so 00:01:05.300 becomes 00:01:05; an invalid time passes through
    // unchanged.
    return videoTime.isValid() ? videoTime.addMSecs(-videoTime.msec()) : videoTime;
}

QVector<int> equalKeyIndexes(const QVector<ObservationRecord> &observations)
{
    // The first observation of a key gets 0, its next equal one 1, and so on; the cost is
    // quadratic in the number of observations.
    QVector<int> indexes(observations.size(), 0);
    for (int i = 0; i < observations.size(); ++i) {
        const ObservationRecord &o = observations.at(i);
        for (int k = 0; k < i; ++k) {
            const ObservationRecord &earlier = observations.at(k);
            if (earlier.code == o.code && courseTime(earlier.videoTime) == courseTime(o.videoTime)
                && sameMeter(earlier.distance, o.distance))
                ++indexes[i];
        }
    }
    return indexes;
}

int clockPosition(int hours)
{
    // 3 o'clock gives 0, 12 gives 90, 6 gives 270 and 0 gives 90; 16 gives -30, which the next
    // line turns into 330.
    const int position = ((15 - hours) * 30) % 360;
    return position < 0 ? position + 360 : position;
}

namespace {

// The first character in Latin-1, or a blank when the text is empty or the character is beyond it.
char latinInitial(const QString &text)
{
    if (text.isEmpty() || text.at(0).unicode() > 0xff)
        return ' ';
    return text.at(0).toLatin1();
}

int isybauPosition(const ObservationRecord &o)
{
    // A given clock hour wins; otherwise the fourth character of an A code picks the side.
    if (o.clockFrom != 0)
        return clockPosition(o.clockFrom);
    if (!o.code.startsWith(QLatin1Char('A')) || o.code.size() < 4)
        return 0;
    switch (latinInitial(o.code.mid(3, 1))) {
    case 'O':
        return 90;
    case 'U':
        return 270;
    case 'R':
        return 0;
    case 'L':
        return 180;
    default:
        return 0;
    }
}

int enPosition(const ObservationRecord &o)
{
    // Codes other than BCC use the clock hour, so a clockFrom of 0 yields 90.
    if (o.code != QLatin1String("BCC"))
        return clockPosition(o.clockFrom);
    const char c1 = latinInitial(o.character1);
    const char c2 = latinInitial(o.character2);
    // character2 picks the column (A, B, anything else); character1 then picks the row, and an
    // unknown row gives -1.
    const int column = c2 == 'A' ? 0 : (c2 == 'B' ? 1 : 2);
    static const int table[3][3] = {{135, 225, 180}, {45, 315, 0}, {90, 270, 0}};
    switch (c1) {
    case 'A':
        return table[0][column];
    case 'B':
        return table[1][column];
    case 'Y':
        return table[2][column];
    default:
        return -1;
    }
}

CourseStep stepOf(const Investigation *investigation, int index, const ObservationRecord &o, int kind,
                  double value, int position, int keyIndex)
{
    CourseStep step;
    step.index = keyIndex;
    step.kind = kind;
    step.value = value;
    step.position = position;
    step.code = o.code;
    step.timecode = courseTime(o.videoTime);
    step.meter = o.distance;
    // Only bends and branches get a text: the metre to two decimals, the code and the
    // observation's text.
    if (kind == CourseStep::Bend || kind == CourseStep::Branch)
        step.text = QStringLiteral("%1m %2 %3")
                        .arg(QString::number(o.distance, 'f', 2), o.code,
                             investigation->observationText(index, false));
    return step;
}

} // namespace

QList<CourseStep> buildCourseSteps(const Investigation *investigation)
{
    QList<CourseStep> result;
    if (!investigation)
        return result;
    const int norm = investigation->normKind();
    // Norms past this one yield an empty list, with no End step either.
    if (norm > NormDWAM1492)
        return result;
    const bool en = norm >= NormEN135082;
    // The EN family starts from the length of the header (the stored one, or the observed
    // one where that is longer).
    double furthest = en ? investigation->inspectedLength() : 0.0;
    QList<CourseStep> branches;
    const QVector<ObservationRecord> observations = investigation->observations();
    const QVector<int> keys = equalKeyIndexes(observations);
    for (int i = 0; i < observations.size(); ++i) {
        const ObservationRecord &o = observations.at(i);
        // The End step lies at the largest distance seen; in the non-EN family an HL quantity can
        // push it further.
        furthest = qMax(furthest, o.distance);
        if (en) {
            if (o.code == QLatin1String("BCA"))
                branches.append(stepOf(investigation, i, o, CourseStep::Branch, 60.0, enPosition(o), keys[i]));
            else if (o.code == QLatin1String("BCC"))
                result.append(stepOf(investigation, i, o, CourseStep::Bend, o.quantity1, enPosition(o), keys[i]));
            else if (o.code == QLatin1String("AEC"))
                result.append(stepOf(investigation, i, o, CourseStep::WidthChange, o.quantity1, 0, keys[i]));
        } else {
            // Any code starting with A becomes a branch, with a fixed value of 60.
            if (o.code.startsWith(QLatin1Char('A')))
                branches.append(stepOf(investigation, i, o, CourseStep::Branch, 60.0, isybauPosition(o), keys[i]));
            else if (o.code == QLatin1String("K"))
                result.append(stepOf(investigation, i, o, CourseStep::Bend, o.quantity1, isybauPosition(o), keys[i]));
            else if (o.code == QLatin1String("HL"))
                furthest = qMax(furthest, o.quantity1);
            else if (o.code == QLatin1String("QVN"))
                result.append(stepOf(investigation, i, o, CourseStep::WidthChange, o.quantity1, 0, keys[i]));
        }
    }
    CourseStep end;
    end.kind = CourseStep::End;
    end.meter = furthest;
    result.append(end);
    // Branches follow the End step, so everything before End is the course's own line.
    result.append(branches);
    return result;
}
