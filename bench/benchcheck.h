#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

// A bench checks what it timed, the program's result and the floor's: a figure for work that was
// not done as meant would mislead. A failed check is printed where it happened and makes the
// bench end with status 1 (see checkedExit).
namespace BenchCheck {

inline int &failures()
{
    static int count = 0;
    return count;
}

// True when ok; otherwise prints what failed.
inline bool check(bool ok, const QString &what)
{
    if (!ok) {
        ++failures();
        std::printf("  CHECK FAILED: %s\n", what.toLocal8Bit().constData());
        std::fflush(stdout);
    }
    return ok;
}

// The bench's exit status: 0 when every check held.
inline int checkedExit()
{
    if (failures() > 0)
        std::printf("%d check(s) failed: the figures above do not show what they claim\n", failures());
    return failures() > 0 ? 1 : 0;
}

} // namespace BenchCheck
