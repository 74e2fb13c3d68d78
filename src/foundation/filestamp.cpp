#include "foundation/filestamp.h"

#include "foundation/reporter.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Side files and the like are read for their checksum when taken; larger ones are noted by
// what the system says of them only.
const qint64 kSmallFile = 1024 * 1024;

QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

// The content of the regular file at path when it holds at most limit bytes; false otherwise
// or when it cannot be read. Never waits for a writer (a FIFO in the file's place).
bool readRegular(const QString &path, qint64 limit, QByteArray &bytes)
{
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat info;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= limit;
    if (ok) {
        bytes.resize(int(info.st_size));
        qint64 done = 0;
        while (ok && done < info.st_size) {
            const ssize_t got = ::read(fd, bytes.data() + done, size_t(info.st_size - done));
            if (got < 0 && errno == EINTR)
                continue;
            ok = got > 0;
            done += ok ? got : 0;
        }
        // More than the size said: the file grows while it is read.
        char extra;
        ok = ok && ::read(fd, &extra, 1) == 0;
    }
    ::close(fd);
    return ok;
}

} // namespace

FileStamp FileStamp::of(const QString &path)
{
    FileStamp stamp;
    stamp.m_known = true;
    stamp.m_path = absolute(path);
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return stamp;
    stamp.m_exists = true;
    stamp.m_device = quint64(info.st_dev);
    stamp.m_inode = quint64(info.st_ino);
    stamp.m_size = qint64(info.st_size);
    stamp.m_modifiedSeconds = qint64(info.st_mtim.tv_sec);
    stamp.m_modifiedNanoseconds = qint64(info.st_mtim.tv_nsec);
    return stamp;
}

FileStamp FileStamp::ofContentAt(const QString &path)
{
    FileStamp stamp = of(path);
    QByteArray bytes;
    // Taken after the look at the file: a change in between shows as a change, never the other
    // way round.
    if (stamp.m_exists && stamp.m_size <= kSmallFile && readRegular(path, kSmallFile, bytes))
        stamp.setContent(bytes);
    return stamp;
}

FileStamp FileStamp::ofDescriptor(int fd, const QString &path)
{
    FileStamp stamp;
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return stamp;
    stamp.m_known = true;
    stamp.m_exists = true;
    stamp.m_path = absolute(path);
    stamp.m_device = quint64(info.st_dev);
    stamp.m_inode = quint64(info.st_ino);
    stamp.m_size = qint64(info.st_size);
    stamp.m_modifiedSeconds = qint64(info.st_mtim.tv_sec);
    stamp.m_modifiedNanoseconds = qint64(info.st_mtim.tv_nsec);
    return stamp;
}

void FileStamp::setContent(const QByteArray &content)
{
    m_checksum = checksumOf(content);
}

QByteArray FileStamp::checksumOf(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha1);
}

bool FileStamp::changedOnDisk(const QString &path) const
{
    if (!m_known)
        return false;
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    const bool sameFile = m_exists && quint64(info.st_dev) == m_device && quint64(info.st_ino) == m_inode;
    if (!sameFile && absolute(path) != m_path)
        return false;
    if (!m_exists)
        return true; // made since it was found missing
    if (sameFile && qint64(info.st_size) == m_size && qint64(info.st_mtim.tv_sec) == m_modifiedSeconds
        && qint64(info.st_mtim.tv_nsec) == m_modifiedNanoseconds)
        return false;
    if (qint64(info.st_size) != m_size || m_checksum.isEmpty())
        return true;
    QByteArray bytes;
    return !readRegular(path, m_size, bytes) || checksumOf(bytes) != m_checksum;
}

bool FileStamp::mayReplace(const QString &path) const
{
    return !changedOnDisk(path) || Reporter::overwriteChanged(path);
}
