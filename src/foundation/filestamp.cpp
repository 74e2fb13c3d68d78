#include "foundation/filestamp.h"

#include "foundation/readguard.h"
#include "foundation/reporter.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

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

// Each step is a bijection of the state for a given word, so content that differs in one word
// always gives another result; a word is read in little-endian order on every machine.
void FileStamp::Checksum::addWord(quint64 word)
{
    m_state = (m_state ^ word) * 0xff51afd7ed558ccdull;
    m_state ^= m_state >> 32;
}

void FileStamp::Checksum::addData(const char *data, qint64 size)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data);
    while (size > 0 && m_length % 8 != 0) {
        m_pending |= quint64(*bytes++) << (8 * (m_length % 8));
        --size;
        if (++m_length % 8 == 0) {
            addWord(m_pending);
            m_pending = 0;
        }
    }
    for (; size >= 8; size -= 8, bytes += 8, m_length += 8)
        addWord(qFromLittleEndian<quint64>(bytes));
    for (; size > 0; --size, ++m_length)
        m_pending |= quint64(*bytes++) << (8 * (m_length % 8));
}

QByteArray FileStamp::Checksum::result() const
{
    quint64 state = m_state;
    state = (state ^ m_pending) * 0xc4ceb9fe1a85ec53ull;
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
    if (sameFile && qint64(info.st_size) == m_size && qint64(info.st_mtim.tv_sec) == m_modifiedSeconds
        && qint64(info.st_mtim.tv_nsec) == m_modifiedNanoseconds)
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
