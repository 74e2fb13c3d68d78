#include "foundation/filehelper.h"

#include "foundation/global.h"
#include "foundation/platform/mediainfo.h"
#include "foundation/platform/platform.h"
#include "foundation/reporter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QTemporaryFile>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

// Large enough that the per-block work (signal, progress, event pass, system call) is negligible
// against the copying itself, small enough that the window repaints and a cancel is noticed
// several times per second even on slow media. 4 KB blocks made a folder copy several times
// slower than the system's cp; bench/ measures it.
const int FileHelper::kCopyBlockSize = 1024 * 1024;

namespace {

const QDir::Filters kCopyListing = QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot;
// Links whose target is gone are "system" entries for QDir; they are listed so that they can be
// deleted like any other link. Hidden entries go too: a folder keeping one could never be removed.
const QDir::Filters kDeleteListing = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;

// QDir lists an unreadable folder as empty; this tells the two apart.
bool canListFolder(const QString &folder)
{
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    ::closedir(dir);
    return true;
}

// The text a symbolic link holds, as written (a relative target stays relative).
QByteArray readLinkText(const QString &link)
{
    QByteArray buffer(4096, Qt::Uninitialized);
    const ssize_t length = ::readlink(QFile::encodeName(link).constData(), buffer.data(), buffer.size());
    if (length <= 0 || length >= buffer.size())
        return QByteArray();
    buffer.truncate(static_cast<int>(length));
    return buffer;
}

// The system's text for errno as the last call left it.
QString systemError()
{
    return qt_error_string(errno);
}

// Empty when the link was recreated, else why not.
QString copyLink(const QString &link, const QString &target)
{
    const QByteArray text = readLinkText(link);
    if (text.isEmpty())
        return FileHelper::tr("Die Verknüpfung %1 kann nicht gelesen werden.").arg(link);
    const QFileInfo existing(target);
    if (existing.isSymLink())
        QFile::remove(target);
    else if (existing.exists())
        return FileHelper::tr("Eine Datei oder ein Ordner dieses Namens ist im Weg."); // never replaced by a link
    if (::symlink(text.constData(), QFile::encodeName(target).constData()) != 0)
        return FileHelper::tr("Die Verknüpfung kann nicht angelegt werden: %1").arg(systemError());
    return QString();
}

// The absolute path with its nearest existing ancestor resolved through links; the parts
// below it, which do not exist yet, as written.
QString resolvedPath(const QString &path)
{
    QString existing = QFileInfo(path).absoluteFilePath();
    QString rest;
    while (!QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            break;
        rest.prepend(existing.mid(slash));
        existing.truncate(slash);
    }
    return QFileInfo(existing).canonicalFilePath() + rest;
}

bool isInside(const QString &path, const QString &folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    // The target may not exist yet: resolve its nearest existing ancestor.
    const QString canonicalPath = resolvedPath(path);
    return !canonicalFolder.isEmpty()
           && (canonicalPath == canonicalFolder || canonicalPath.startsWith(canonicalFolder + QLatin1Char('/')));
}

// Whether path starts with folder followed by more than a separator; both clean and absolute.
bool isBelow(const QString &path, const QString &folder)
{
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.size() > prefix.size() && path.startsWith(prefix);
}

QStringList collectEntries(const QString &folder, FileProgress &progress)
{
    // Listed as empty, the folder would only fail later as "not empty", hiding the reason.
    if (!canListFolder(folder))
        progress.fail(folder, FileHelper::tr("Der Ordner kann nicht gelesen werden: %1").arg(systemError()));
    const QFileInfoList listed = QDir(folder).entryInfoList(kDeleteListing, QDir::DirsFirst | QDir::Name);
    QStringList entries;
    QStringList folders;
    entries.reserve(listed.size());
    for (const QFileInfo &info : listed) {
        entries.append(info.absoluteFilePath());
        if (info.isDir() && !info.isSymLink())
            folders.append(info.absoluteFilePath());
    }
    for (const QString &sub : folders)
        entries.append(collectEntries(sub, progress));
    return entries;
}

bool removeFile(const QString &path, FileProgress &progress)
{
    QFile file(path);
    if (file.remove())
        return true;
    progress.fail(path, FileHelper::tr("Die Datei kann nicht gelöscht werden: %1").arg(file.errorString()));
    return false;
}

void deleteEntry(const QString &path, FileProgress &progress)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        // The link itself, never what it points to.
        removeFile(path, progress);
        return;
    }
    if (!info.exists())
        return;
    if (info.isFile()) {
        removeFile(path, progress);
        return;
    }
    if (info.isDir()) {
        const QString name = info.fileName();
        const QByteArray encoded = QFile::encodeName(info.absoluteFilePath());
        for (int attempt = 1; ::rmdir(encoded.constData()) != 0; ++attempt) {
            // Entries inside may still be in the hands of other tasks.
            if (attempt >= 100) {
                progress.fail(path, FileHelper::tr("Der Ordner kann nicht gelöscht werden: %1").arg(systemError()));
                qDebug("Exiting after 100 tries without success.");
                return;
            }
            QThread::msleep(10);
            qDebug().noquote() << QStringLiteral("Try %1 to delete %2").arg(attempt).arg(name);
        }
        return;
    }
    progress.fail(path, FileHelper::tr("Weder Datei noch Ordner."));
    qDebug().noquote() << "Invalid path:" << info.absoluteFilePath();
}

// Lets tests take every copy through the plain reads and writes.
std::atomic<bool> s_kernelCopyAllowed{true};

// Copies one open file into another, one block per step, at both files' current offsets. The
// kernel copies the data itself where it can (no trip through this process, and a file system
// may share the blocks); where it cannot for this pair of files, the bytes are read and written
// through a buffer instead.
class BlockCopier
{
public:
    BlockCopier(int in, int out) : m_in(in), m_out(out), m_kernel(s_kernelCopyAllowed) {}

    // Bytes copied by this step, 0 at the end of the input, -1 on failure (errno tells why and
    // failedReading() which side).
    qint64 next()
    {
        if (m_kernel) {
            const ssize_t copied = ::copy_file_range(m_in, nullptr, m_out, nullptr, FileHelper::kCopyBlockSize, 0);
            // Files of /proc and the like claim no size, so the kernel copies nothing of them:
            // an empty first step is confirmed by a read.
            if (copied > 0 || (copied == 0 && m_copied > 0))
                return advanced(copied);
            // Any error sends this and the following steps through the buffer: either the
            // kernel cannot copy between these files (another file system, an old kernel, a
            // special file), or the buffered step meets the same fault and tells whether reading
            // or writing failed.
            m_kernel = false;
        }
        return advanced(copyThroughBuffer());
    }

    bool failedReading() const { return m_failedReading; }

private:
    qint64 advanced(qint64 copied)
    {
        if (copied > 0)
            m_copied += copied;
        return copied;
    }

    qint64 copyThroughBuffer()
    {
        if (!m_buffer)
            m_buffer.reset(new char[FileHelper::kCopyBlockSize]);
        ssize_t length;
        do
            length = ::read(m_in, m_buffer.get(), FileHelper::kCopyBlockSize);
        while (length < 0 && errno == EINTR);
        if (length < 0) {
            m_failedReading = true;
            return -1;
        }
        // A write may stop part way (a full disk): the rest is written again, which either
        // succeeds or fails with the system's reason.
        for (ssize_t done = 0; done < length;) {
            const ssize_t written = ::write(m_out, m_buffer.get() + done, size_t(length - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                if (written == 0)
                    errno = ENOSPC;
                m_failedReading = false;
                return -1;
            }
            done += written;
        }
        return length;
    }

    const int m_in;
    const int m_out;
    bool m_kernel;
    bool m_failedReading = false;
    qint64 m_copied = 0;
    std::unique_ptr<char[]> m_buffer;
};

QString cancelledText()
{
    return FileHelper::tr("Das Kopieren wurde abgebrochen.");
}

// Brings the file or folder at path to the disk, opened with the flags given beside reading;
// empty when that worked or the file system keeps no such thing, else why not.
QString flushEntry(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0)
        return systemError();
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    const int code = errno;
    ::close(fd);
    if (result != 0 && code != EINVAL)
        return qt_error_string(code);
    return QString();
}

// Brings the folder's entries (names made, replaced or removed in it) to the disk.
QString flushFolder(const QString &folder)
{
    return flushEntry(folder, O_DIRECTORY);
}

} // namespace

bool FileHelper::entryAt(const QString &path, mode_t *mode)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    if (mode)
        *mode = info.st_mode;
    return true;
}

namespace {

QString linkInTheWayText()
{
    return FileHelper::tr("Hier steht eine Verknüpfung; durch sie wird nicht geschrieben.");
}

} // namespace

bool FileHelper::isStrictlyInside(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    // As written: ".." steps are taken by the text, as the file system takes them below a
    // folder that is no link.
    const QString cleanFolder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString cleanPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!isBelow(cleanPath, cleanFolder))
        return false;
    // As the file system resolves the folders on the way, so that a link among them does not
    // lead elsewhere; the last part stays as named.
    const QString canonicalFolder = QFileInfo(cleanFolder).canonicalFilePath();
    if (canonicalFolder.isEmpty())
        return false;
    const int slash = cleanPath.lastIndexOf(QLatin1Char('/'));
    QString parent = resolvedPath(slash > 0 ? cleanPath.left(slash) : QStringLiteral("/"));
    if (!parent.endsWith(QLatin1Char('/')))
        parent += QLatin1Char('/');
    return isBelow(parent + cleanPath.mid(slash + 1), canonicalFolder);
}

bool FileHelper::renameWithin(const QString &from, const QString &to, const QString &within, QString *error)
{
    const auto fail = [error](const QString &reason) {
        qDebug().noquote() << "renameWithin:" << reason;
        if (error)
            *error = reason;
        return false;
    };
    if (!isStrictlyInside(from, within) || !isStrictlyInside(to, within))
        return fail(tr("%1 oder %2 liegt nicht im Ordner %3.").arg(from, to, within));
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        return fail(tr("%1 existiert bereits.").arg(to));
    if (!QDir().rename(from, to))
        return fail(tr("%1 kann nicht in %2 umbenannt werden.").arg(from, to));
    if (error)
        error->clear();
    return true;
}

QString FileHelper::keepAside(const QString &path, const QString &tag, QString *error)
{
    const QFileInfo info(path);
    const QByteArray from = QFile::encodeName(path);
    for (int n = 0;; ++n) {
        const QString kept = info.absolutePath() + QStringLiteral("/.") + info.fileName() + tag
                             + (n > 0 ? QString::number(n) : QString());
        const QByteArray to = QFile::encodeName(kept);
        if (::link(from.constData(), to.constData()) == 0)
            return kept;
        if (errno == EEXIST || entryAt(kept))
            continue;
        if (::rename(from.constData(), to.constData()) == 0)
            return kept;
        *error = systemError();
        return QString();
    }
}

bool FileHelper::putBack(const QString &kept, const QString &path)
{
    const QByteArray former = QFile::encodeName(kept);
    if (::rename(former.constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    // Still the same file as at the path (nothing came in its place): the rename left both names.
    return !entryAt(kept) || ::unlink(former.constData()) == 0;
}

bool FileHelper::copyDirectory(const QString &source, const QString &target, const QString &within,
                               QVector<FileProgress::Failure> *failures)
{
    FileProgress progress;
    const bool copied = copyDirectory(source, target, within, progress);
    if (failures)
        *failures += progress.failures();
    return copied;
}

bool FileHelper::copyDirectory(const QString &source, const QString &target, const QString &within,
                               FileProgress &progress)
{
    if (!isStrictlyInside(target, within)) {
        qDebug().noquote() << "copyDirectory: target" << target << "lies outside" << within;
        progress.fail(target, tr("Das Ziel liegt nicht im Ordner %1.").arg(within));
        return false;
    }
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isDir()) {
        qDebug().noquote() << "copyDirectory: no folder" << source;
        progress.fail(source, sourceInfo.exists() ? tr("Das ist kein Ordner.") : tr("Der Ordner existiert nicht."));
        return false;
    }
    if (isInside(target, source)) {
        // The copy would find itself in the source and grow without end.
        qDebug().noquote() << "copyDirectory: target" << target << "lies inside" << source;
        progress.fail(target, tr("Das Ziel liegt im Ordner %1, der kopiert werden soll.").arg(source));
        return false;
    }
    // What the target cannot hold is known before anything is written, so that no part of a
    // copy lies there that merged two entries or is bound to fail.
    if (!checkCopy(source, fileSystemRules(target), progress))
        return false;
    // Exact: the size is a sum of multiples of 1/1024.
    progress.setTotal(static_cast<qint64>(folderSizeKB(source) * 1024.0));
    const bool complete = copyTree(source, target, progress);
    // Cancelled between two files, no file copy has said so.
    const QVector<FileProgress::Failure> failures = progress.failures();
    if (progress.isCancelled() && (failures.isEmpty() || failures.constLast().reason != cancelledText()))
        progress.fail(target, cancelledText());
    return complete && !progress.isCancelled();
}

bool FileHelper::copyTree(const QString &source, const QString &target, FileProgress &progress)
{
    // A link in the target's place would take the copy into the folder it names, which may lie
    // anywhere.
    mode_t mode = 0;
    if (entryAt(target, &mode) && S_ISLNK(mode)) {
        progress.fail(target, linkInTheWayText());
        return false;
    }
    if (!QDir().mkpath(target)) {
        qDebug().noquote() << "copyDirectory: cannot create" << target;
        progress.fail(target, tr("Der Ordner kann nicht angelegt werden."));
        return false;
    }
    if (!canListFolder(source)) {
        progress.fail(source, tr("Der Ordner kann nicht gelesen werden: %1").arg(systemError()));
        qDebug().noquote() << "copyDirectory: cannot read" << source;
        return false;
    }
    bool complete = true;
    const QFileInfoList entries = QDir(source).entryInfoList(kCopyListing, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (progress.isCancelled())
            return false;
        const QString from = source + QLatin1Char('/') + entry.fileName();
        const QString to = target + QLatin1Char('/') + entry.fileName();
        if (entry.isSymLink() && !entry.isFile()) {
            const QString reason = copyLink(from, to);
            if (!reason.isEmpty()) {
                qDebug().noquote() << "copyDirectory: cannot recreate the link" << to;
                progress.fail(to, reason);
                complete = false;
            }
        } else if (entry.isDir()) {
            complete = copyTree(from, to, progress) && complete;
        } else {
            complete = copyOneFile(from, to, progress, false) && complete;
        }
    }
    // The names of the files placed here reach the disk with the folder.
    const QString unflushed = flushFolder(target);
    if (!unflushed.isEmpty()) {
        progress.fail(target, tr("Schreibfehler: %1").arg(unflushed));
        return false;
    }
    return complete;
}

bool FileHelper::setKernelCopyAllowed(bool allowed)
{
    return s_kernelCopyAllowed.exchange(allowed);
}

bool FileHelper::copyFile(const QString &source, const QString &target, FileProgress &progress)
{
    return copyOneFile(source, target, progress, true);
}

bool FileHelper::copyOneFile(const QString &source, const QString &target, FileProgress &progress, bool flushFolder)
{
    progress.beginFile(source);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qDebug().noquote() << "copyFile: cannot read" << source << in.errorString();
        progress.fail(source, tr("Die Datei kann nicht gelesen werden: %1").arg(in.errorString()));
        return false;
    }
    const QFileInfo targetInfo(target);
    // Hidden, so that no copy takes it along; short, so that a file whose name takes all a file
    // system allows can still be copied where no unnamed file can be made (FAT).
    QTemporaryFile out(targetInfo.absolutePath() + QStringLiteral("/.kopie.XXXXXX"));
    if (!out.open()) {
        qDebug().noquote() << "copyFile: cannot write" << target << out.errorString();
        progress.fail(target, tr("Die Datei kann nicht geschrieben werden: %1").arg(out.errorString()));
        return false;
    }

    BlockCopier copier(in.handle(), out.handle());
    qint64 copied = 0;
    for (;;) {
        if (progress.isCancelled()) {
            qDebug().noquote() << "copyFile: cancelled" << target;
            progress.fail(target, cancelledText());
            return false; // the temporary file goes with `out`
        }
        const qint64 length = copier.next();
        if (length < 0) {
            const bool reading = copier.failedReading();
            qDebug().noquote() << "copyFile:" << (reading ? "read error in" : "write error in")
                               << (reading ? source : target) << systemError();
            if (reading)
                progress.fail(source, tr("Lesefehler: %1").arg(systemError()));
            else
                progress.fail(target, tr("Schreibfehler: %1").arg(systemError()));
            return false;
        }
        if (length == 0)
            break;
        copied += length;
        progress.advance(length);
    }
    // What the disk holds, not what the writes claimed.
    if (out.size() != copied) {
        qDebug().noquote() << "copyFile: incomplete" << target;
        progress.fail(target, tr("Schreibfehler: %1")
                                  .arg(QCoreApplication::translate("AtomicFile", "Nur %1 von %2 Bytes wurden geschrieben.")
                                           .arg(out.size())
                                           .arg(copied)));
        return false;
    }

    // The permission bits of the source, as QFile's permissions would carry them over.
    struct stat status;
    if (::fstat(in.handle(), &status) == 0)
        ::fchmod(out.handle(), status.st_mode & 0777);
    // The content is on the disk before its name: a medium pulled after the copy said it was
    // done, or the power gone, leaves the whole file or the old one, never an empty one.
    int flushed;
    do
        flushed = ::fsync(out.handle());
    while (flushed != 0 && errno == EINTR);
    if (flushed != 0 && errno != EINVAL) {
        qDebug().noquote() << "copyFile: cannot flush" << target;
        progress.fail(target, tr("Schreibfehler: %1").arg(systemError()));
        return false;
    }
    // The name is a new entry, and FAT writes the file's size into it only with the file: the
    // file is flushed again once it has its name, else a stick pulled after the copy said it was
    // done holds an empty file.
    const auto placed = [&] {
        QString unflushed = flushEntry(target, O_NOFOLLOW);
        if (unflushed.isEmpty() && flushFolder)
            unflushed = ::flushFolder(targetInfo.absolutePath());
        if (unflushed.isEmpty())
            return true;
        progress.fail(target, tr("Schreibfehler: %1").arg(unflushed));
        return false;
    };
    const QByteArray encodedTarget = QFile::encodeName(target);
    struct stat existing;
    if (::lstat(encodedTarget.constData(), &existing) != 0 && errno == ENOENT) {
        // A new file gets its name in one step (the unnamed temporary file is linked under it);
        // the rename that replaces an existing file would cost a second one. Asking an unnamed
        // file for its name would link it under one: only a file that had a name and failed to
        // move is removed by that name.
        out.setAutoRemove(false); // after the rename, the file removed would be the target
        if (!out.rename(target)) {
            progress.fail(target, tr("Die Datei kann nicht ersetzt werden: %1").arg(out.errorString()));
            qDebug().noquote() << "copyFile: cannot place" << target;
            const QString leftover = out.fileName(); // closed by now: empty when it had no name
            if (!leftover.isEmpty() && leftover != target)
                QFile::remove(leftover);
            return false;
        }
        return placed();
    }
    // An existing file (or a link, which is replaced, not followed) gives way in one rename.
    out.close();
    if (std::rename(QFile::encodeName(out.fileName()).constData(), encodedTarget.constData()) != 0) {
        progress.fail(target, tr("Die Datei kann nicht ersetzt werden: %1").arg(systemError()));
        qDebug().noquote() << "copyFile: cannot replace" << target;
        return false;
    }
    out.setAutoRemove(false);
    return placed();
}

double FileHelper::folderSizeKB(const QString &folder)
{
    double size = 0.0;
    const QFileInfoList entries = QDir(folder).entryInfoList(kCopyListing, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink())
            continue;
        if (entry.isFile())
            size += static_cast<double>(entry.size()) * (1.0 / 1024.0);
        else
            size += folderSizeKB(entry.absoluteFilePath());
    }
    return size;
}

bool FileHelper::removeDirectory(const QString &folder, const QString &within)
{
    FileProgress progress;
    return removeDirectory(folder, within, progress);
}

bool FileHelper::removeDirectory(const QString &folder, const QString &within, FileProgress &progress)
{
    // An empty path would stand for the working folder.
    if (folder.isEmpty()) {
        progress.fail(folder, tr("Kein Ordner angegeben."));
        return false;
    }
    if (!isStrictlyInside(folder, within)) {
        qDebug().noquote() << "removeDirectory:" << folder << "lies outside" << within;
        progress.fail(folder, tr("Der Ordner liegt nicht im Ordner %1 und wird nicht gelöscht.").arg(within));
        return false;
    }
    // Without a trailing separator, so that the folder itself goes and not only its contents.
    const QFileInfo folderInfo(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    if (folderInfo.isSymLink())
        return removeFile(folderInfo.filePath(), progress);
    if (!folderInfo.isDir()) {
        progress.fail(folderInfo.filePath(), folderInfo.exists() ? tr("Das ist kein Ordner.") : tr("Der Ordner existiert nicht."));
        return false;
    }

    QStringList entries = collectEntries(folderInfo.filePath(), progress);
    // A folder's contents before the folder.
    std::reverse(entries.begin(), entries.end());
    progress.setTotal(entries.size());

    QFutureWatcher<void> watcher;
    // Finished entries as the watcher reports them, on this thread.
    connect(&watcher, &QFutureWatcher<void>::progressValueChanged, &watcher,
            [&progress](int finished) { progress.advance(finished - progress.done()); });

    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    const QFuture<void> future = QtConcurrent::map(entries, [&progress](const QString &path) { deleteEntry(path, progress); });
    watcher.setFuture(future);
    const bool haveApplication = QCoreApplication::instance() != nullptr;
    if (haveApplication && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        if (!future.isFinished())
            loop.exec();
        else
            watcher.waitForFinished();
    } else {
        watcher.waitForFinished();
    }

    if (::rmdir(QFile::encodeName(folderInfo.filePath()).constData()) != 0) {
        progress.fail(folderInfo.filePath(), tr("Der Ordner kann nicht gelöscht werden: %1").arg(systemError()));
        return false;
    }
    return true;
}

namespace {

// Six letters as Qt's temporary files get them: drawn at random from both cases, so that all
// lower, all upper or only the first letter upper is what a person names a file.
bool isRandomPart(const QStringRef &part)
{
    if (part.size() != 6)
        return false;
    bool upperAfterFirst = false;
    bool lower = false;
    for (int i = 0; i < part.size(); ++i) {
        const ushort c = part.at(i).unicode();
        if (c >= 'a' && c <= 'z')
            lower = true;
        else if (c >= 'A' && c <= 'Z')
            upperAfterFirst = upperAfterFirst || i > 0;
        else
            return false;
    }
    return upperAfterFirst && lower;
}

bool isSaveFileOf(const QString &candidate, const QString &name)
{
    if (!candidate.startsWith(name + QLatin1Char('.')))
        return false;
    const QVector<QStringRef> parts = candidate.midRef(name.size() + 1).split(QLatin1Char('.'));
    if (parts.size() == 1)
        return isRandomPart(parts.at(0));
    return parts.size() == 2 && isRandomPart(parts.at(0))
           && (parts.at(1) == QLatin1String("lock") || isRandomPart(parts.at(1)));
}

// Whether a save of some file may have left this name: it ends in "." and a random part, or in
// such a part and ".lock". Every name isSaveFileOf accepts for any file passes.
bool mayBeSaveFile(const QString &candidate)
{
    const QVector<QStringRef> parts = candidate.splitRef(QLatin1Char('.'));
    if (parts.size() < 2)
        return false;
    if (isRandomPart(parts.last()))
        return true;
    return parts.size() >= 3 && parts.last() == QLatin1String("lock") && isRandomPart(parts.at(parts.size() - 2));
}

// The names in each folder that saves may have left, learnt from one listing of the folder per
// session and kept up to date by the saves of this process (see FileHelper::noteSaveFile).
// Saving hundreds of inspections into one folder would otherwise list it for each of them,
// and the time to save them all would grow with the square of their number. What another
// program leaves behind in a folder already listed is found in the next session.
class SaveFileRegister
{
public:
    static SaveFileRegister &instance()
    {
        static SaveFileRegister the;
        return the;
    }

    // The candidates for name in folder (listed first if need be), removed from the register
    // while the caller looks at them; the caller hands back those that stay.
    QStringList take(const QString &folder, const QString &name)
    {
        struct stat info;
        if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
            return QStringList();
        QMutexLocker lock(&m_mutex);
        Folder &entry = m_folders[folder];
        // Another folder now stands under that name (moved, or removed and made anew).
        if (!entry.listed || entry.device != info.st_dev || entry.inode != info.st_ino) {
            entry = Folder();
            entry.device = info.st_dev;
            entry.inode = info.st_ino;
            entry.listed = list(folder, &entry.names);
        }
        QStringList taken;
        for (auto it = entry.names.begin(); it != entry.names.end();) {
            if (isSaveFileOf(*it, name)) {
                taken << *it;
                it = entry.names.erase(it);
            } else {
                ++it;
            }
        }
        return taken;
    }

    void note(const QString &folder, const QString &fileName, bool exists)
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_folders.find(folder);
        // A folder not listed yet is listed whole when first asked about.
        if (it == m_folders.end() || !it->listed)
            return;
        if (exists)
            it->names.insert(fileName);
        else
            it->names.remove(fileName);
    }

private:
    struct Folder
    {
        bool listed = false;
        dev_t device = 0;
        ino_t inode = 0;
        QSet<QString> names;
    };

    static bool list(const QString &folder, QSet<QString> *names)
    {
        DIR *dir = ::opendir(QFile::encodeName(folder).constData());
        if (!dir)
            return false;
        while (const dirent *entry = ::readdir(dir)) {
            const QString name = QFile::decodeName(entry->d_name);
            if (mayBeSaveFile(name))
                names->insert(name);
        }
        ::closedir(dir);
        return true;
    }

    QMutex m_mutex;
    QHash<QString, Folder> m_folders;
};

} // namespace

bool FileHelper::backUpFirstVersion(const QString &path)
{
    const QString backup = path + QStringLiteral(".bak");
    // Only a file has a version to keep: a folder in its place is the save's own failure.
    if (!QFileInfo(path).isFile() || QFileInfo::exists(backup))
        return true;
    FileProgress progress;
    if (copyFile(path, backup, progress))
        return true;
    Reporter::error(tr("Die Sicherungskopie %1 konnte nicht angelegt werden; die Datei wird ohne sie gespeichert.\n%2")
                        .arg(QDir::toNativeSeparators(backup), progress.errorString()));
    return false;
}

int FileHelper::removeStaleSaveFiles(const QString &path)
{
    // A running save writes to its temporary file continuously; one untouched this long is left.
    const qint64 staleMilliseconds = 5 * 60 * 1000;
    const QFileInfo target(path);
    const QString name = target.fileName();
    if (name.isEmpty())
        return 0;
    const QString folder = target.absolutePath();
    const QStringList candidates = SaveFileRegister::instance().take(folder, name);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 before = now - staleMilliseconds;
    const qint64 kFutureSlackMilliseconds = 60 * 1000;
    int removed = 0;
    for (const QString &candidate : candidates) {
        const QByteArray file = QFile::encodeName(folder + QLatin1Char('/') + candidate);
        struct stat info;
        if (::lstat(file.constData(), &info) != 0)
            continue; // gone
        const qint64 modified = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
        // Links and folders are never taken for a save's files; a recent file may be one being
        // written now. A date ahead of the clock by more than a file system's rounding tells
        // nothing of when it was written: a save running now is dated now.
        const bool recent = modified > before && modified <= now + kFutureSlackMilliseconds;
        if (S_ISLNK(info.st_mode) || S_ISDIR(info.st_mode) || recent || ::unlink(file.constData()) != 0)
            SaveFileRegister::instance().note(folder, candidate, true);
        else
            ++removed;
    }
    return removed;
}

void FileHelper::noteSaveFile(const QString &path, bool exists)
{
    const QFileInfo file(path);
    SaveFileRegister::instance().note(file.absolutePath(), file.fileName(), exists);
}

// --- what a file system holds

namespace {

FileHelper::FileSystemQuery &fileSystemQuery()
{
    static FileHelper::FileSystemQuery query;
    return query;
}

// The magic numbers statfs() gives for the file systems of sticks and cards.
const long kFatMagic = 0x4d44;
const long kExFatMagic = 0x2011BAB0;

QString characterName(QChar c)
{
    if (c.unicode() < 0x20 || c.unicode() == 0x7f)
        return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return QString(c);
}

QString tooLargeText(qint64 size, qint64 largest)
{
    return FileHelper::tr("Die Datei ist mit %1 Bytes zu groß für das Dateisystem des Ziels (höchstens %2 Bytes).")
        .arg(size)
        .arg(largest);
}

qint64 clustered(qint64 size, qint64 cluster)
{
    if (cluster <= 0)
        return size;
    return (size + cluster - 1) / cluster * cluster;
}

} // namespace

const int FileHelper::kSaveNameReserve = 12;

namespace {

// What the file system did with the probe's names.
struct ProbeAnswer
{
    bool foldsCase = false;
    bool windowsNames = false;
    bool holdsLinks = true;
};

// Whether a file of that name can be made in folder; errno tells why not.
bool makeFile(const QString &folder, const char *name)
{
    const QByteArray path = QFile::encodeName(folder) + '/' + name;
    int fd;
    do
        fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// The names in folder as the file system keeps them.
QStringList namesIn(const QString &folder)
{
    QStringList names;
    if (DIR *dir = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent *entry = ::readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names << QFile::decodeName(entry->d_name);
        }
        ::closedir(dir);
    }
    return names;
}

// Asks the file system holding folder what it does with names, in a hidden folder made there
// for the purpose and removed again (copies take no hidden entries along). False when nothing
// can be made there (a read-only medium, no permission).
bool probeNames(const QString &folder, ProbeAnswer &answer)
{
    QByteArray pattern = QFile::encodeName(folder) + "/.namensprobe.XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return false;
    const QString probe = QFile::decodeName(pattern);
    bool made = makeFile(probe, "Pq");
    if (made) {
        answer.foldsCase = !makeFile(probe, "pQ") && errno == EEXIST;
        // A trailing dot refused or dropped, a character Windows forbids refused: names as
        // Windows takes them.
        const bool dotKept = makeFile(probe, "punkt.") && namesIn(probe).contains(QStringLiteral("punkt."));
        answer.windowsNames = !dotKept || !makeFile(probe, "a:b");
        answer.holdsLinks = ::symlink("Pq", QFile::encodeName(probe + QStringLiteral("/verweis")).constData()) == 0;
    }
    for (const QString &name : namesIn(probe))
        ::unlink(QFile::encodeName(probe + QLatin1Char('/') + name).constData());
    if (::rmdir(pattern.constData()) != 0)
        qDebug().noquote() << "fileSystemRules: cannot remove the probe" << probe << systemError();
    return made;
}

// Probed rules by folder, for this session: a folder is asked once.
struct ProbedFolder
{
    QString path;
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const ProbedFolder &other) const
    {
        return path == other.path && device == other.device && inode == other.inode;
    }
};

uint qHash(const ProbedFolder &folder, uint seed = 0)
{
    return ::qHash(folder.path, seed) ^ uint(folder.inode);
}

QMutex s_probedMutex;
QHash<ProbedFolder, FileHelper::FileSystemRules> &probedRules()
{
    static QHash<ProbedFolder, FileHelper::FileSystemRules> rules;
    return rules;
}

} // namespace

FileHelper::FileSystemQuery FileHelper::setFileSystemQuery(FileSystemQuery query)
{
    FileSystemQuery previous = std::move(fileSystemQuery());
    fileSystemQuery() = std::move(query);
    // Folders the tests made anew may stand where others were probed.
    QMutexLocker lock(&s_probedMutex);
    probedRules().clear();
    return previous;
}

FileHelper::FileSystemRules FileHelper::fatRules(qint64 clusterSize)
{
    FileSystemRules rules;
    rules.foldsCase = true;
    rules.windowsNames = true;
    rules.holdsLinks = false;
    rules.largestFile = Q_INT64_C(0xFFFFFFFF);
    rules.longestName = 255;
    rules.clusterSize = clusterSize;
    return rules;
}

FileHelper::FileSystemRules FileHelper::fileSystemRules(const QString &path)
{
    if (fileSystemQuery())
        return fileSystemQuery()(path);
    QString existing = QFileInfo(path).absoluteFilePath();
    while (!QFileInfo::exists(existing) && existing.lastIndexOf(QLatin1Char('/')) > 0)
        existing.truncate(existing.lastIndexOf(QLatin1Char('/')));
    FileSystemRules rules;
    struct statfs info;
    struct stat folder;
    const QByteArray encoded = QFile::encodeName(existing);
    if (::statfs(encoded.constData(), &info) != 0 || ::stat(encoded.constData(), &folder) != 0)
        return rules;
    const ProbedFolder key{existing, folder.st_dev, folder.st_ino};
    {
        QMutexLocker lock(&s_probedMutex);
        const auto known = probedRules().constFind(key);
        if (known != probedRules().constEnd())
            return *known;
    }
    // What the kind says: all there is to go by where nothing can be made.
    const qint64 block = info.f_bsize > 0 ? qint64(info.f_bsize) : rules.clusterSize;
    const bool fat = long(info.f_type) == kFatMagic;
    const bool exFat = long(info.f_type) == kExFatMagic;
    if (fat || exFat) {
        rules = fatRules(block);
        if (exFat)
            rules.largestFile = -1;
    } else {
        rules.clusterSize = block;
        if (info.f_namelen > 0)
            rules.longestName = int(info.f_namelen);
    }
    // The file system's own answer: a stick through FUSE, a share or a folder that folds case
    // says nothing of it by its kind.
    ProbeAnswer answer;
    if (S_ISDIR(folder.st_mode) && probeNames(existing, answer)) {
        rules.foldsCase = answer.foldsCase;
        rules.windowsNames = answer.windowsNames;
        rules.holdsLinks = answer.holdsLinks;
        // Names as Windows takes them are counted as Windows counts them.
        if (answer.windowsNames)
            rules.longestName = std::min(rules.longestName, 255);
    }
    QMutexLocker lock(&s_probedMutex);
    probedRules().insert(key, rules);
    return rules;
}

QString FileHelper::nameProblem(const QString &name, const FileSystemRules &rules)
{
    const int length = rules.windowsNames ? name.size() : QFile::encodeName(name).size();
    if (length > rules.longestName)
        return tr("Der Name ist zu lang für das Dateisystem des Ziels (%1 Zeichen, höchstens %2).")
            .arg(length)
            .arg(rules.longestName);
    if (!rules.windowsNames)
        return QString();
    static const QString forbidden = QStringLiteral("\"*/:<>?\\|");
    for (const QChar c : name) {
        if (forbidden.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return tr("Der Name enthält das Zeichen %1, das das Dateisystem des Ziels nicht erlaubt.").arg(characterName(c));
    }
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return tr("Der Name endet mit einem Punkt oder Leerzeichen, die das Dateisystem des Ziels weglässt.");
    return QString();
}

QString FileHelper::foldedName(const QString &name, const FileSystemRules &rules)
{
    QString folded = name;
    if (rules.windowsNames) {
        while (folded.endsWith(QLatin1Char('.')) || folded.endsWith(QLatin1Char(' ')))
            folded.chop(1);
    }
    return rules.foldsCase ? folded.toCaseFolded() : folded;
}

QString FileHelper::twinProblem(const QString &others)
{
    return tr("Das Dateisystem des Ziels kann den Namen nicht von %1 unterscheiden.").arg(others);
}

int FileHelper::longestGivenName()
{
    return 255 - kSaveNameReserve;
}

QString FileHelper::givenNameProblem(const QString &name)
{
    const int bytes = QFile::encodeName(name).size();
    if (bytes > longestGivenName())
        return tr("Der Name ist zu lang: %1 Bytes, höchstens %2 sind möglich.").arg(bytes).arg(longestGivenName());
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return tr("Der Name enthält das Steuerzeichen %1.").arg(characterName(c));
    }
    return QString();
}

bool FileHelper::isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

namespace {

// One entry a copy would make: its source, its name there and, for a file, its size.
struct PlannedEntry
{
    QString source;
    QString name;
    bool folder = false;
    bool link = false;
    qint64 size = 0;
};

bool checkEntries(const QVector<PlannedEntry> &entries, const FileHelper::FileSystemRules &rules, FileProgress &progress,
                  qint64 *neededBytes)
{
    bool fits = true;
    QHash<QString, QStringList> byFolded;
    for (const PlannedEntry &entry : entries)
        byFolded[FileHelper::foldedName(entry.name, rules)].append(entry.name);
    for (const PlannedEntry &entry : entries) {
        QString reason = FileHelper::nameProblem(entry.name, rules);
        if (reason.isEmpty()) {
            QStringList twins = byFolded.value(FileHelper::foldedName(entry.name, rules));
            twins.removeOne(entry.name);
            if (!twins.isEmpty())
                reason = FileHelper::twinProblem(twins.join(QStringLiteral(", ")));
        }
        if (reason.isEmpty() && entry.link && !rules.holdsLinks)
            reason = FileHelper::tr("Das Dateisystem des Ziels kann keine Verknüpfungen aufnehmen.");
        if (reason.isEmpty() && !entry.folder && rules.largestFile >= 0 && entry.size > rules.largestFile)
            reason = tooLargeText(entry.size, rules.largestFile);
        if (!reason.isEmpty()) {
            progress.fail(entry.source, reason);
            fits = false;
        }
        if (neededBytes)
            *neededBytes += clustered(entry.folder || entry.link ? 1 : entry.size, rules.clusterSize);
    }
    return fits;
}

bool checkTree(const QString &source, const FileHelper::FileSystemRules &rules, FileProgress &progress,
               qint64 *neededBytes)
{
    // What copyTree lists and how it takes each entry.
    const QFileInfoList listed = QDir(source).entryInfoList(kCopyListing, QDir::Name);
    QVector<PlannedEntry> entries;
    QStringList folders;
    entries.reserve(listed.size());
    for (const QFileInfo &info : listed) {
        PlannedEntry entry;
        entry.source = info.absoluteFilePath();
        entry.name = info.fileName();
        entry.link = info.isSymLink() && !info.isFile();
        entry.folder = info.isDir() && !entry.link;
        entry.size = entry.folder || entry.link ? 0 : info.size();
        if (entry.folder)
            folders << entry.source;
        entries << entry;
    }
    bool fits = checkEntries(entries, rules, progress, neededBytes);
    for (const QString &folder : qAsConst(folders))
        fits = checkTree(folder, rules, progress, neededBytes) && fits;
    return fits;
}

} // namespace

bool FileHelper::checkCopy(const QString &source, const FileSystemRules &rules, FileProgress &progress,
                           qint64 *neededBytes)
{
    if (neededBytes)
        *neededBytes = clustered(1, rules.clusterSize); // the target folder itself
    return checkTree(source, rules, progress, neededBytes);
}

bool FileHelper::checkFileCopy(const QString &source, const QString &targetName, const FileSystemRules &rules,
                               FileProgress &progress, qint64 *neededBytes)
{
    PlannedEntry entry;
    entry.source = source;
    entry.name = targetName;
    entry.size = QFileInfo(source).size();
    if (neededBytes)
        *neededBytes = 0;
    return checkEntries({entry}, rules, progress, neededBytes);
}

bool FileHelper::canEnterFolder(const QString &folder)
{
    struct stat info;
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    if (::geteuid() == 0)
        return info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH);
    return ::access(QFile::encodeName(folder).constData(), X_OK) == 0;
}

namespace {
FileHelper::FreeSpaceQuery &freeSpaceQuery()
{
    static FileHelper::FreeSpaceQuery query;
    return query;
}
} // namespace

FileHelper::FreeSpaceQuery FileHelper::setFreeSpaceQuery(FreeSpaceQuery query)
{
    FreeSpaceQuery previous = std::move(freeSpaceQuery());
    freeSpaceQuery() = std::move(query);
    return previous;
}

double FileHelper::freeSpaceMB(const QString &path)
{
    if (freeSpaceQuery())
        return freeSpaceQuery()(path);
    const qint64 bytes = Platform::freeSpaceBytes(path);
    if (bytes < 0)
        return 0.0;
    return static_cast<double>(bytes) / 1024.0 / 1024.0;
}

QString FileHelper::replaceSuffix(const QString &path, const QString &newSuffix)
{
    const int nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString base = dot >= nameStart ? path.left(dot) : path;
    return base + QLatin1Char('.') + newSuffix;
}

FileHelper::NamedEntries::NamedEntries(const QString &folder, const QString &prefix)
    : m_folder(folder)
    , m_prefix(prefix)
{
    // Only names that begin with the prefix can answer, so the entries are compared with it as
    // the system gives them, and only those that begin with it are made into names; the others
    // cost no more.
    const QByteArray encodedFolder = QFile::encodeName(folder);
    const QByteArray encodedPrefix = QFile::encodeName(prefix);
    // A name the system spells in bytes that are no UTF-8 decodes to replacement characters.
    const bool byBytes = !prefix.contains(QChar::ReplacementCharacter);
    DIR *dir = ::opendir(encodedFolder.constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const char *const entryName = entry->d_name;
        if ((byBytes && std::strncmp(entryName, encodedPrefix.constData(), size_t(encodedPrefix.size())) != 0)
            || std::strcmp(entryName, ".") == 0 || std::strcmp(entryName, "..") == 0)
            continue;
        const QString name = QFile::decodeName(entryName);
        if (!name.startsWith(prefix))
            continue;
        const QByteArray path = encodedFolder + '/' + entryName;
        struct stat info;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            if (::lstat(path.constData(), &info) != 0)
                continue;
            type = S_ISLNK(info.st_mode) ? DT_LNK : S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type == DT_LNK) {
            if (::stat(path.constData(), &info) != 0)
                continue;
            m_entries.insert(name, S_ISREG(info.st_mode));
        } else if (type == DT_REG || type == DT_DIR) {
            m_entries.insert(name, type == DT_REG);
        }
    }
    ::closedir(dir);
}

QString FileHelper::findVideoByBaseName(const QString &basePath)
{
    const QFileInfo base(basePath);
    return findVideoIn(NamedEntries(base.absolutePath(), base.fileName()));
}

QString FileHelper::findVideoIn(const NamedEntries &entries)
{
    static const QStringList suffixes = [] {
        QStringList list;
        const QStringList patterns = Global::standardVideoFilter().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (QString pattern : patterns)
            list.append(pattern.remove(QLatin1Char('*')));
        return list;
    }();

    // One listing of the folder answers both passes: asking for each suffix in turn cost a file
    // system call apiece, and opening a project asks for every inspection.
    const QString prefix = entries.prefix();
    for (const QString &suffix : suffixes) {
        if (entries.contains(prefix + suffix))
            return suffix;
    }

    // Videos copied from other systems often carry upper-case suffixes. Of several spellings,
    // the first in name order; files only, and no hidden ones.
    const QStringList names = entries.names();
    for (const QString &suffix : suffixes) {
        QString found;
        for (const QString &name : names) {
            if (name.size() != prefix.size() + suffix.size() || !name.endsWith(suffix, Qt::CaseInsensitive)
                || !entries.isFile(name) || name.startsWith(QLatin1Char('.')))
                continue;
            const int order = found.compare(name, Qt::CaseInsensitive);
            if (found.isEmpty() || order > 0 || (order == 0 && found > name))
                found = name;
        }
        if (!found.isEmpty())
            return found.mid(prefix.size());
    }
    return QString();
}

QString FileHelper::videoFileFor(const QString &inspectionFile)
{
    const int nameStart = inspectionFile.lastIndexOf(QLatin1Char('/')) + 1;
    const int dot = inspectionFile.lastIndexOf(QLatin1Char('.'));
    const QString base = dot >= nameStart ? inspectionFile.left(dot) : inspectionFile;
    const QString suffix = findVideoByBaseName(base);
    return suffix.isEmpty() ? QString() : base + suffix;
}

bool FileHelper::isCompatibleFormat(const QString &generalFormat, const QString &videoFormat, const QString &width,
                                    const QString &height, const QString &standard)
{
    const bool mpeg4OrAvc = videoFormat == QLatin1String("MPEG-4 Visual") || videoFormat == QLatin1String("AVC");
    const bool pal = width == QLatin1String("720") || height == QLatin1String("576") || standard == QLatin1String("PAL");
    if (generalFormat == QLatin1String("AVI") || generalFormat == QLatin1String("MPEG-4"))
        return mpeg4OrAvc && pal;
    if (generalFormat == QLatin1String("Windows Media"))
        return videoFormat == QLatin1String("MPEG-4 Visual")
               && (width == QLatin1String("320") || height == QLatin1String("240"));
    return false;
}

bool FileHelper::isCompatibleVideo(const QString &videoFile)
{
    Platform::MediaInfo info;
    if (!info.isValid()) {
        qDebug() << "MediaInfo library not available";
        return false;
    }
    qDebug().noquote() << info.option(QStringLiteral("Info_Version"),
                                      QStringLiteral("0.7.13;MediaInfoDLL_Example_MSVC;0.7.13"));
    qDebug().noquote() << "Videoname:" << videoFile;
    if (!info.open(videoFile))
        return false;
    qDebug() << "Opened" << true;

    const auto value = [&info](Platform::MediaInfo::Stream stream, const char *parameter) {
        return info.get(stream, 0, QLatin1String(parameter)).trimmed();
    };
    const QString generalFormat = value(Platform::MediaInfo::General, "Format");
    qDebug().noquote() << "Format" << generalFormat;
    const QString videoFormat = value(Platform::MediaInfo::Video, "Format");
    const QString width = value(Platform::MediaInfo::Video, "Width");
    const QString height = value(Platform::MediaInfo::Video, "Height");
    const QString standard = value(Platform::MediaInfo::Video, "Standard");
    const bool compatible = isCompatibleFormat(generalFormat, videoFormat, width, height, standard);

    qDebug().noquote() << "Format" << videoFormat;
    qDebug().noquote() << "Format-Profil" << value(Platform::MediaInfo::Video, "Format_Profile");
    qDebug().noquote() << "Codec-ID" << value(Platform::MediaInfo::Video, "CodecID");
    qDebug().noquote() << "Breite" << width;
    qDebug().noquote() << "Höhe" << height;
    qDebug().noquote() << "Standard" << standard;
    qDebug() << "Close";
    info.close();
    return compatible;
}
