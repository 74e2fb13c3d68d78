#include "video/videoplatform.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

#include <atomic>

#include <malloc.h>

namespace VideoPlatform {

namespace {

std::atomic<bool> compaction{true};
std::atomic<int> releases{0};

} // namespace

void initThreads()
{
    XInitThreads();
}

bool isHeadless()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return true;
    return QGuiApplication::platformName() != QLatin1String("xcb");
}

// One arena made two threads that work at once (a project read on two threads) wait for one lock
// at nearly every allocation: reading on two threads then gained little over reading on one. The
// C library hands each new thread the next arena in turn, so with three the window's thread keeps
// the first and two busy threads mostly allocate from one each. A closed video then leaves up to
// what the two further arenas hold (bench_videomemory: about 18 MB after 20 videos, against none
// with one arena), which stays the same however many videos are played.
constexpr int kArenas = 3;

void limitAllocatorArenas()
{
#ifdef __GLIBC__
    if (compaction)
        mallopt(M_ARENA_MAX, kArenas);
#endif
}

void releaseFreedMemory()
{
#ifdef __GLIBC__
    if (compaction) {
        malloc_trim(0);
        ++releases;
    }
#endif
}

int memoryReleases()
{
    return releases;
}

void setMemoryCompaction(bool enabled)
{
    compaction = enabled;
}

} // namespace VideoPlatform
