#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

struct stat;

// What a store knew of one of its files when it last read or wrote it, so that a save can tell
// whether someone else (another instance of the program on a shared folder, another window)
// replaced the file in the meantime, before writing over that work.
//
// The system's word on the file (which file it is, its size and modification time) answers at
// the cost of one stat() for a large file; when that differs at the same size, and for a small
// file also when it agrees (a change in place keeps both within the clock's step, and a
// program may set the time back), the file is read again and its checksum compared with that
// of the content this program read or wrote, so that a copy put back or a save of the same
// content does not count as a change.
class FileStamp
{
public:
    // Nothing known: no file is ever taken as changed.
    FileStamp() = default;

    // The file at path as it is now; a missing file is noted as missing.
    static FileStamp of(const QString &path);
    // The same, with the checksum of its content read from it when it is a small regular file.
    static FileStamp ofContentAt(const QString &path);
    // The file open at fd, which is to be found at path.
    static FileStamp ofDescriptor(int fd, const QString &path);
    // The file at path as the system described it in info (of a descriptor opened on it).
    static FileStamp ofStatus(const struct stat &info, const QString &path);

    // A checksum of content, taken as it is read or written. It tells one content from another
    // that a person or a program made; it is no defence against a crafted collision, and needs
    // none: a save only asks whether to write over someone's changes. A cryptographic hash took
    // a fifth of the time that loading an inspection spends beyond parsing its file; one chain of
    // multiplications over every word still took a seventh, so four chains run side by side
    // over blocks of four words, which the processor works on at once.
    class Checksum
    {
    public:
        void addData(const char *data, qint64 size);
        QByteArray result() const;
        void reset() { *this = Checksum(); }

    private:
        static constexpr int Lanes = 4;
        static constexpr int BlockSize = 8 * Lanes;
        void addBlock(const uchar *block);
        quint64 m_lanes[Lanes] = {0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full, 0x165667b19e3779f9ull,
                                  0x27d4eb2f165667c5ull};
        quint64 m_length = 0;
        uchar m_pending[BlockSize] = {}; // the bytes of an unfinished block
    };

    // Notes the content this program read from the file or wrote to it.
    void setContent(const QByteArray &content);
    void setChecksum(const QByteArray &checksum) { m_checksum = checksum; }
    static QByteArray checksumOf(const QByteArray &content);

    bool isKnown() const { return m_known; }

    // The stamp as bytes that fromBytes() reads back, for a check in a later run of the
    // program; bytes it cannot read give an unknown stamp.
    QByteArray toBytes() const;
    static FileStamp fromBytes(const QByteArray &bytes);

    // Whether the file at path is no longer the one noted. A file that is gone holds nothing to
    // lose and counts as unchanged; so does another file than the one noted (this store's file
    // moved elsewhere, a copy saved under a new name).
    bool changedOnDisk(const QString &path) const;

    // Whether a save may replace the file at path now: yes while it is unchanged, else the
    // user is asked (see Reporter::overwriteChanged) whether to write over the other changes.
    bool mayReplace(const QString &path) const;

private:
    void takeFrom(const struct stat &info);
    bool m_known = false;
    bool m_exists = false;
    QString m_path;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    qint64 m_size = 0;
    qint64 m_modifiedSeconds = 0;
    qint64 m_modifiedNanoseconds = 0;
    QByteArray m_checksum;
};
