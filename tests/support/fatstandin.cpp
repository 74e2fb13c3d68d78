/*
 * Redirects the C library's path calls from anywhere in the process so that paths below one
 * registered folder behave as on a case-folding or FAT file system. Each extern "C" definition
 * maps its path through mapped() and then calls the real function that ZZ_REAL finds. mapped()
 * respells each component as the existing entry it case-folds onto and, for FAT, refuses forbidden
 * characters and strips trailing dots and blanks. On FAT, a rename into the folder records the new
 * entry in the shared unsized map; fsync, fdatasync, syncfs and sync remove records, and pull()
 * empties whatever is still recorded. The FatStandIn constructor publishes the single StandIn
 * through an atomic pointer that every call reads, and the destructor withdraws it.
 */
#include "support/fatstandin.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The calls below are defined in the test program, so that they stand before the C library's
// for every caller in the process, Qt included; each hands on to the C library's own.

namespace {

struct StandIn
{
    QByteArray root; // absolute, without a trailing "/"
    FatStandIn::Kind kind = FatStandIn::Kind::Fat;
    // Device of root as stat saw it at construction, 0 when that stat failed; a syncfs clears the
    // records only when its descriptor lies on this device.
    dev_t device = 0;
    std::mutex mutex;
    // Files whose entry a rename or link made and that were not flushed since, by (device,
    // inode), with the path of that entry.
    std::map<std::pair<dev_t, ino_t>, QByteArray> unsized;
};

std::atomic<StandIn *> s_standIn{nullptr};

// The C library's function, or in a sanitizer build the sanitizer's check of it (which the
// definitions here stand in front of, as they stand in front of the C library's).
void *realFunction(const char *name)
{
    // Holds the prefix plus any of the function names used here; snprintf truncates a longer name
    // rather than overrunning the buffer.
    char checked[64];
    std::snprintf(checked, sizeof checked, "__interceptor_%s", name);
    // RTLD_DEFAULT finds the sanitizer's wrapper when one is linked in; otherwise RTLD_NEXT skips
    // this program's definitions and finds the next one, the C library's.
    void *function = ::dlsym(RTLD_DEFAULT, checked);
    if (!function)
        function = ::dlsym(RTLD_NEXT, name);
    if (!function) {
        std::fprintf(stderr, "fat stand-in: no %s in the C library\n", name);
        // Without the real function no redirected call could proceed, so the process stops at
        // once.
        std::abort();
    }
    return function;
}

// Looks the function up once per call site and keeps it in cache; two threads racing on an empty
// cache both look up and store the same address, so no lock is needed.
template<typename Function>
Function real(const char *name, std::atomic<void *> &cache)
{
    void *function = cache.load(std::memory_order_acquire);
    if (!function) {
        function = realFunction(name);
        cache.store(function, std::memory_order_release);
    }
    return reinterpret_cast<Function>(function);
}

// Each use expands to its own lambda with its own static cache, so each named function is resolved
// at its first call and typed by the declaration of ::name.
#define ZZ_REAL(name)                                                                                                  \
    ([] {                                                                                                              \
        static std::atomic<void *> cache{nullptr};                                                                     \
        return real<decltype(&::name)>(#name, cache);                                                                  \
    }())

// A component is refused when it holds a control character (below 0x20, or DEL) or any character
// of the strchr set.
bool forbiddenOnFat(const QByteArray &name)
{
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || std::strchr("\"*:<>?\\|", c))
            return true;
    }
    return false;
}

// The entry of folder whose name folds as name does, or name itself when there is none.
QByteArray existingSpelling(const QByteArray &folder, const QByteArray &name)
{
    // Compares by Unicode case folding of the UTF-8 names, so for example "Clip.MP4" finds an
    // existing "clip.mp4" and returns that spelling.
    const QString folded = QString::fromUtf8(name).toCaseFolded();
    // The real opendir, because the redirected one would map folder a second time.
    DIR *dir = ZZ_REAL(opendir)(folder.constData());
    // A folder that cannot be read, such as one not yet made, leaves the name as given.
    if (!dir)
        return name;
    QByteArray found = name;
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        if (QString::fromUtf8(entry->d_name).toCaseFolded() == folded) {
            found = entry->d_name;
            // The first matching entry wins, so on a disk that tells case apart a later entry
            // differing only in case is never reached.
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// The path as the stand-in's file system takes it: each part below the folder spelt as the
// entry it folds onto, and on FAT without a trailing dot or blank. False (with errno set) for a
// name FAT refuses; *mine tells whether the path lies below the folder at all.
bool mapped(const char *path, QByteArray &out, bool *mine = nullptr)
{
    if (mine)
        *mine = false;
    StandIn *standIn = s_standIn.load(std::memory_order_acquire);
    if (!standIn || !path || path[0] != '/')
        return true;
    const QByteArray given(path);
    // The path must lie strictly below root: root itself and a sibling such as root + "x" pass
    // through unchanged.
    if (!given.startsWith(standIn->root + '/'))
        return true;
    if (mine)
        *mine = true;
    QByteArray current = standIn->root;
    // Components are mapped one at a time so each is looked up in the folder already mapped; "."
    // and ".." are kept as written and left for the system to resolve when the next component is
    // looked up.
    const QList<QByteArray> parts = given.mid(standIn->root.size() + 1).split('/');
    for (QByteArray part : parts) {
        // Empty components from doubled or trailing slashes are dropped, so "a//b/" maps as "a/b".
        if (part.isEmpty())
            continue;
        if (part != "." && part != "..") {
            if (standIn->kind == FatStandIn::Kind::Fat) {
                if (forbiddenOnFat(part)) {
                    errno = EINVAL;
                    return false;
                }
                // For example "notes. " becomes "notes", while a component of only dots or blanks
                // such as "..." ends up empty and is refused below.
                while (part.endsWith('.') || part.endsWith(' '))
                    part.chop(1);
                if (part.isEmpty()) {
                    errno = EINVAL;
                    return false;
                }
            }
            // Done for CaseFolding too, so a name that differs from an existing entry only in case
            // lands on that entry.
            part = existingSpelling(current, part);
        }
        current += '/' + part;
    }
    // out is set only on this path, so a non-empty out tells callers the path lay below the
    // folder.
    out = current;
    return true;
}

bool isFat()
{
    StandIn *standIn = s_standIn.load(std::memory_order_acquire);
    return standIn && standIn->kind == FatStandIn::Kind::Fat;
}

// A new entry was made at path for a file: on FAT it holds no size until the file is flushed.
void madeEntry(const QByteArray &path)
{
    // Only regular files are recorded, and lstat is the real one because path is already mapped.
    StandIn *standIn = s_standIn.load(std::memory_order_acquire);
    if (!standIn || standIn->kind != FatStandIn::Kind::Fat)
        return;
    struct stat info;
    if (ZZ_REAL(lstat)(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    std::lock_guard<std::mutex> lock(standIn->mutex);
    // Keyed by device and inode so that a later fsync on any descriptor of the file finds the
    // record; renaming the file again replaces the recorded path.
    standIn->unsized[{info.st_dev, info.st_ino}] = path;
}

// Runs for any descriptor, inside the folder or not; erasing an absent key does nothing.
void flushed(int fd)
{
    StandIn *standIn = s_standIn.load(std::memory_order_acquire);
    struct stat info;
    if (!standIn || ::fstat(fd, &info) != 0)
        return;
    std::lock_guard<std::mutex> lock(standIn->mutex);
    standIn->unsized.erase({info.st_dev, info.st_ino});
}

void flushedAll(int fd)
{
    StandIn *standIn = s_standIn.load(std::memory_order_acquire);
    struct stat info;
    if (!standIn || (fd >= 0 && (::fstat(fd, &info) != 0 || info.st_dev != standIn->device)))
        return;
    std::lock_guard<std::mutex> lock(standIn->mutex);
    standIn->unsized.clear();
}

// Shared by the calls whose only path needs mapping: a refused name returns -1 with errno already
// set by mapped().
template<typename Call>
int onPath(const char *path, Call call)
{
    QByteArray target;
    if (!mapped(path, target))
        return -1;
    return call(target.isEmpty() ? path : target.constData());
}

// dirfd is passed to openat unchanged, and only absolute paths are mapped.
int openMapped(int dirfd, const char *path, int flags, mode_t mode, bool at)
{
    QByteArray target;
    bool mine = false;
    if (!mapped(path, target, &mine))
        return -1;
    // FAT makes no unnamed file: the program makes a named one instead.
    if (mine && isFat() && (flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    // When the path is not below the folder, target is empty and the caller's path goes through as
    // given.
    const char *name = mine ? target.constData() : path;
    return at ? ZZ_REAL(openat)(dirfd, name, flags, mode) : ZZ_REAL(open)(name, flags, mode);
}

// The source is mapped only for its spelling; only a destination below the folder counts as making
// an entry, so a rename out of the folder records nothing.
int renameMapped(int fromDir, const char *from, int toDir, const char *to, unsigned flags)
{
    QByteArray source;
    QByteArray target;
    bool mine = false;
    if (!mapped(from, source) || !mapped(to, target, &mine))
        return -1;
    // Flags such as RENAME_NOREPLACE reach renameat2 unchanged; rename and renameat pass 0.
    const int result = ZZ_REAL(renameat2)(fromDir, source.isEmpty() ? from : source.constData(), toDir,
                                          mine ? target.constData() : to, flags);
    // Recorded only after a successful rename, so the lstat in madeEntry sees the file at its new
    // place.
    if (result == 0 && mine)
        madeEntry(target);
    return result;
}

int linkMapped(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    QByteArray source;
    QByteArray target;
    bool mine = false;
    if (!mapped(from, source) || !mapped(to, target, &mine))
        return -1;
    // On FAT, a new link name below the folder is refused with EPERM before anything is made; a
    // link from inside the folder to a name outside it goes through.
    if (mine && isFat()) {
        errno = EPERM;
        return -1;
    }
    return ZZ_REAL(linkat)(fromDir, source.isEmpty() ? from : source.constData(), toDir, mine ? target.constData() : to,
                           flags);
}

mode_t modeOf(int flags, va_list arguments)
{
    // The mode is read only when the flags say the caller passed one; O_TMPFILE is tested as a
    // whole because it contains the O_DIRECTORY bit, which a plain directory open also sets.
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

} // namespace

extern "C" {

int open(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openMapped(AT_FDCWD, path, flags, mode, false);
}

int open64(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openMapped(AT_FDCWD, path, flags, mode, false);
}

int openat(int dirfd, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openMapped(dirfd, path, flags, mode, true);
}

int openat64(int dirfd, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openMapped(dirfd, path, flags, mode, true);
}

// A refused name returns null with errno set, as a failing opendir does.
DIR *opendir(const char *path)
{
    QByteArray target;
    if (!mapped(path, target))
        return nullptr;
    return ZZ_REAL(opendir)(target.isEmpty() ? path : target.constData());
}

int mkdir(const char *path, mode_t mode) __THROW
{
    return onPath(path, [mode](const char *name) { return ZZ_REAL(mkdir)(name, mode); });
}

int rmdir(const char *path) __THROW
{
    return onPath(path, [](const char *name) { return ZZ_REAL(rmdir)(name); });
}

int unlink(const char *path) __THROW
{
    return onPath(path, [](const char *name) { return ZZ_REAL(unlink)(name); });
}

int access(const char *path, int how) __THROW
{
    return onPath(path, [how](const char *name) { return ZZ_REAL(access)(name, how); });
}

int stat(const char *path, struct stat *info) __THROW
{
    return onPath(path, [info](const char *name) { return ZZ_REAL(stat)(name, info); });
}

int lstat(const char *path, struct stat *info) __THROW
{
    return onPath(path, [info](const char *name) { return ZZ_REAL(lstat)(name, info); });
}

int stat64(const char *path, struct stat64 *info) __THROW
{
    return onPath(path, [info](const char *name) { return ZZ_REAL(stat64)(name, info); });
}

int lstat64(const char *path, struct stat64 *info) __THROW
{
    return onPath(path, [info](const char *name) { return ZZ_REAL(lstat64)(name, info); });
}

int statx(int dirfd, const char *path, int flags, unsigned int mask, struct statx *info) __THROW
{
    return onPath(path, [=](const char *name) { return ZZ_REAL(statx)(dirfd, name, flags, mask, info); });
}

// Only the new link's path is mapped; text is stored as given.
int symlink(const char *text, const char *path) __THROW
{
    bool mine = false;
    QByteArray target;
    if (!mapped(path, target, &mine))
        return -1;
    if (mine && isFat()) {
        errno = EPERM;
        return -1;
    }
    return ZZ_REAL(symlink)(text, mine ? target.constData() : path);
}

int link(const char *from, const char *to) __THROW
{
    return linkMapped(AT_FDCWD, from, AT_FDCWD, to, 0);
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags) __THROW
{
    return linkMapped(fromDir, from, toDir, to, flags);
}

int rename(const char *from, const char *to) __THROW
{
    return renameMapped(AT_FDCWD, from, AT_FDCWD, to, 0);
}

int renameat(int fromDir, const char *from, int toDir, const char *to) __THROW
{
    return renameMapped(fromDir, from, toDir, to, 0);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags) __THROW
{
    return renameMapped(fromDir, from, toDir, to, flags);
}

// Only a successful flush clears the record, so after a failing fsync the file is still emptied by
// pull().
int fsync(int fd)
{
    const int result = ZZ_REAL(fsync)(fd);
    if (result == 0)
        flushed(fd);
    return result;
}

int fdatasync(int fd)
{
    // The entry's new place counts as data to keep: FAT writes it with the file either way.
    const int result = ZZ_REAL(fdatasync)(fd);
    if (result == 0)
        flushed(fd);
    return result;
}

int syncfs(int fd) __THROW
{
    const int result = ZZ_REAL(syncfs)(fd);
    if (result == 0)
        flushedAll(fd);
    return result;
}

// sync reports no failure, so its call always clears every record.
void sync() __THROW
{
    ZZ_REAL(sync)();
    flushedAll(-1);
}

} // extern "C"

FatStandIn::FatStandIn(const QString &folder, Kind kind)
{
    auto *standIn = new StandIn;
    // Made absolute and cleaned so that the prefix test in mapped() matches the absolute paths the
    // program passes.
    standIn->root = QFile::encodeName(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    standIn->kind = kind;
    struct stat info;
    if (ZZ_REAL(stat)(standIn->root.constData(), &info) == 0)
        standIn->device = info.st_dev;
    StandIn *previous = s_standIn.exchange(standIn);
    if (previous)
        qFatal("one FAT stand-in at a time");
}

FatStandIn::~FatStandIn()
{
    // The program's work on the folder has ended with the test that made it.
    delete s_standIn.exchange(nullptr);
}

QStringList FatStandIn::pull()
{
    StandIn *standIn = s_standIn.load();
    QStringList emptied;
    if (!standIn)
        return emptied;
    std::lock_guard<std::mutex> lock(standIn->mutex);
    for (const auto &entry : standIn->unsized) {
        struct stat info;
        const QByteArray &path = entry.second;
        // A record is skipped when its path no longer holds the same file, for example after a
        // delete or another rename onto that path.
        if (ZZ_REAL(lstat)(path.constData(), &info) != 0 || info.st_dev != entry.first.first
            || info.st_ino != entry.first.second)
            continue;
        // truncate is not redirected here, and path is already the mapped spelling.
        if (::truncate(path.constData(), 0) == 0)
            emptied << QFile::decodeName(path.mid(standIn->root.size() + 1));
    }
    // Every record is dropped, whether emptied or not, so a second pull() returns an empty list.
    standIn->unsized.clear();
    emptied.sort();
    return emptied;
}
