#include "foundation/filestamp.h"

#include "foundation/readguard.h"
#include "foundation/reporter.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>

#include <sys/stat.h>

namespace {

// Side files and the like are read for their checksum when taken; larger ones are noted by
// what the system says of them only.
const qint64 kSmallFile = 1024 * 1024;

QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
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
    stamp.takeFrom(info);
    return stamp;
}

FileStamp FileStamp::ofContentAt(const QString &path)
{
    FileStamp stamp = of(path);
    QByteArray bytes;
    // Taken after the look at the file: a change in between shows as a change, never the other
    // way round.
    QString refused;
    if (stamp.m_exists && stamp.m_size <= kSmallFile && ReadGuard::readFile(path, kSmallFile, bytes, refused))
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
    stamp.m_path = absolute(path);
    stamp.takeFrom(info);
    return stamp;
}

FileStamp FileStamp::ofStatus(const struct stat &info, const QString &path)
{
    FileStamp stamp;
    stamp.m_known = true;
    stamp.m_path = absolute(path);
    stamp.takeFrom(info);
    return stamp;
}

void FileStamp::takeFrom(const struct stat &info)
{
    m_exists = true;
    m_device = quint64(info.st_dev);
    m_inode = quint64(info.st_ino);
    m_size = qint64(info.st_size);
    m_modifiedSeconds = qint64(info.st_mtim.tv_sec);
    m_modifiedNanoseconds = qint64(info.st_mtim.tv_nsec);
}

void FileStamp::setContent(const QByteArray &content)
{
    m_checksum = checksumOf(content);
}

QByteArray FileStamp::checksumOf(const QByteArray &content)
{
    Checksum checksum;
    checksum.addData(content.constData(), content.size());
    return checksum.result();
}

namespace {

// A bijection of the state for a given word, so that content that differs in one word always
// leaves its lane in another state; a word is read in little-endian order on every machine.
inline quint64 mixWord(quint64 state, quint64 word)
{
    state = (state ^ word) * 0xff51afd7ed558ccdull;
    return state ^ (state >> 32);
}

} // namespace

void FileStamp::Checksum::addBlock(const uchar *block)
{
    for (int lane = 0; lane < Lanes; ++lane)
        m_lanes[lane] = mixWord(m_lanes[lane], qFromLittleEndian<quint64>(block + 8 * lane));
}

void FileStamp::Checksum::addData(const char *data, qint64 size)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data);
    int pending = int(m_length % BlockSize);
    m_length += quint64(size);
    if (pending > 0) {
        const int taken = int(std::min<qint64>(size, BlockSize - pending));
        std::memcpy(m_pending + pending, bytes, size_t(taken));
        bytes += taken;
        size -= taken;
        pending += taken;
        if (pending < BlockSize)
            return;
        addBlock(m_pending);
    }
    for (; size >= BlockSize; size -= BlockSize, bytes += BlockSize)
        addBlock(bytes);
    std::memcpy(m_pending, bytes, size_t(size));
}

QByteArray FileStamp::Checksum::result() const
{
    // The lanes one after another, then the unfinished block's words (the last one filled up
    // with zeros) and the length, so that content that differs only in its end differs too.
    quint64 state = m_lanes[0];
    for (int lane = 1; lane < Lanes; ++lane)
        state = mixWord(state * 0xc4ceb9fe1a85ec53ull, m_lanes[lane]);
    const int pending = int(m_length % BlockSize);
    for (int at = 0; at < pending; at += 8) {
        uchar word[8] = {};
        std::memcpy(word, m_pending + at, size_t(std::min(8, pending - at)));
        state = mixWord(state, qFromLittleEndian<quint64>(word));
    }
    state = (state ^ m_length) * 0xff51afd7ed558ccdull;
    state ^= state >> 29;
    QByteArray out(8, Qt::Uninitialized);
    qToLittleEndian(state, out.data());
    return out;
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
    const bool sameLook = sameFile && qint64(info.st_size) == m_size && qint64(info.st_mtim.tv_sec) == m_modifiedSeconds
                          && qint64(info.st_mtim.tv_nsec) == m_modifiedNanoseconds;
    // A file changed in place within the clock's step (or a file system's two seconds), or
    // given its old time back, looks the same: a small one is read to be sure.
    if (sameLook && (m_checksum.isEmpty() || m_size > kSmallFile))
        return false;
    if (qint64(info.st_size) != m_size || m_checksum.isEmpty())
        return true;
    QByteArray bytes;
    QString refused;
    return !ReadGuard::readFile(path, m_size, bytes, refused) || checksumOf(bytes) != m_checksum;
}

bool FileStamp::mayReplace(const QString &path) const
{
    return !changedOnDisk(path) || Reporter::overwriteChanged(path);
}

QByteArray FileStamp::toBytes() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(17);
    out << m_known << m_exists << m_path << m_device << m_inode << m_size << m_modifiedSeconds
        << m_modifiedNanoseconds << m_checksum;
    return bytes;
}

FileStamp FileStamp::fromBytes(const QByteArray &bytes)
{
    FileStamp stamp;
    QDataStream in(bytes);
    in.setVersion(17);
    in >> stamp.m_known >> stamp.m_exists >> stamp.m_path >> stamp.m_device >> stamp.m_inode >> stamp.m_size
        >> stamp.m_modifiedSeconds >> stamp.m_modifiedNanoseconds >> stamp.m_checksum;
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return FileStamp();
    return stamp;
}
