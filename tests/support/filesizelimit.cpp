/*
 * Limits how large files may grow, either in a forked child that exits with work's result or in
 * this process until restore(). SIGXFSZ is ignored in both cases, so a write past the limit fails
 * with an error instead of ending the process.
 */
#include "support/filesizelimit.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int runWithFileSizeLimit(qint64 limit, const std::function<int()> &work)
{
    return runInChild(
        [limit] {
            struct rlimit small;
            small.rlim_cur = rlim_t(limit);
            small.rlim_max = rlim_t(limit);
            std::signal(SIGXFSZ, SIG_IGN);
            return ::setrlimit(RLIMIT_FSIZE, &small) == 0;
        },
        work);
}

int runInChild(const std::function<bool()> &setUp, const std::function<int()> &work)
{
    // Flushed before the fork so that buffered output is not written twice, once by each process.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (!setUp())
            ::_exit(254);
        const int result = work();
        std::fflush(nullptr);
        ::_exit(result & 0xff);
    }
    int status = 0;
    // The wait is retried when a signal interrupts it.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

FileSizeLimit::FileSizeLimit(qint64 limit)
{
    if (::getrlimit(RLIMIT_FSIZE, &m_saved) != 0)
        return;
    m_previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered; the hard limit is kept, so restore() can raise the soft
    // limit again without privilege.
    struct rlimit small = m_saved;
    small.rlim_cur = rlim_t(limit);
    m_active = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    if (!m_active)
        std::signal(SIGXFSZ, m_previousSignal);
}

void FileSizeLimit::restore()
{
    if (!m_active)
        return;
    ::setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_previousSignal);
    m_active = false;
}
