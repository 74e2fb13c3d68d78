#pragma once

#include <QtGlobal>

#include <csignal>
#include <functional>

#include <sys/resource.h>

// Runs work in a child process of the test whose files cannot grow beyond limit bytes: a full
// disk in small, without one. A write past the limit fails as on a full disk (the signal the
// system sends for it is ignored), with the part below the limit on the disk. The child ends as
// soon as work returns, without running any destructor of the test, and work's result (0 to 255)
// comes back; -1 when the child did not end normally.
int runWithFileSizeLimit(qint64 limit, const std::function<int()> &work);
// The same with what setUp does in the child first (a limit, a signal); setUp's failure ends the
// child with 254.
int runInChild(const std::function<bool()> &setUp, const std::function<int()> &work);

// Files this process writes cannot grow past limit bytes until restore(), as on a nearly full
// disk: a write past it fails (the signal the system sends for it is ignored), the part below the
// limit on the disk. Child processes started meanwhile would inherit it.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 limit);
    ~FileSizeLimit() { restore(); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool isActive() const { return m_active; }
    void restore();

private:
    struct rlimit m_saved;
    void (*m_previousSignal)(int) = SIG_DFL;
    bool m_active = false;
};
