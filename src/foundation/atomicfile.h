#pragma once

#include "foundation/filestamp.h"

#include <QByteArray>
#include <QString>

// Replaces a file so that it is either the complete new content or, after any failure (a full
// disk, a quota, a read-only medium, the program killed), the old file as it was.
//
// The content goes into a temporary file beside the target, named as the target followed by "."
// and six random letters (what FileHelper::removeStaleSaveFiles clears away after a crash). Every
// write is checked, the file's size on disk must equal the bytes written, the file is flushed to
// the disk, and only then does it take the target's place in one rename. A buffered writer can
// lose its last block without a word (Qt's QSaveFile does on a full disk); nothing here buffers.
//
// Like QSaveFile, an existing target keeps its permissions and a read-only target or a folder
// is refused. Read-only is what the target's mode bits say for this user, even for root, which
// the system would let replace (and so take over) any file. A symbolic link at the target's
// name is replaced by the file, and what it points to, wherever that is, stays as it was: a
// link put where the program writes never leads a write elsewhere. Link::Follow replaces the
// file the link points to instead, for a caller that means to write there.
//
// After the rename the file is flushed once more, and its folder with it: the rename made a new
// entry for the file, and a file system that keeps a file's size in its entry (FAT) writes that
// only with the file. A stick pulled right after a save then holds the whole new file.
class AtomicFile
{
public:
    enum class Link { Follow, Replace };

    explicit AtomicFile(const QString &path, Link link = Link::Replace);
    // Removes the temporary file unless commit() succeeded.
    ~AtomicFile();
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // The whole sequence for content made in memory. False when the target was not replaced;
    // error (if given) then says why, without the file's name, which the caller's message holds.
    [[nodiscard]] static bool writeFile(const QString &path, const QByteArray &content, QString *error = nullptr);

    // Creates the temporary file.
    [[nodiscard]] bool open();
    // The temporary file, for writers that open a file by its name (a printer, QSettings). What
    // they write is checked by the caller before commit.
    QString temporaryPath() const { return m_temporaryPath; }
    // Writes all of data to the temporary file.
    [[nodiscard]] bool write(const QByteArray &data);
    // Flushes what write() took to the disk ahead of commit(), which then finds it there: for a
    // caller that writes on another thread while it does other work (nothing else of the file
    // is used until this returns).
    [[nodiscard]] bool flush();
    // Moves the temporary file into place when it holds what write() took.
    [[nodiscard]] bool commit();
    // The same for a file another writer filled: it must hold exactly expectedSize bytes.
    [[nodiscard]] bool commit(qint64 expectedSize);

    // The target after symbolic links were followed (with Link::Follow).
    QString targetPath() const { return m_targetPath; }
    // After a commit, the target as this file put it there: what a store checks a later save
    // against (see FileStamp).
    FileStamp stamp() const { return m_stamp; }
    // Why the last step failed; empty while none did.
    QString errorString() const { return m_errorString; }

private:
    bool fail(const QString &reason);
    void discard();

    QString m_targetPath;
    QString m_temporaryPath;
    QString m_errorString;
    int m_fd = -1;
    qint64 m_written = 0;
    FileStamp::Checksum m_checksum;
    FileStamp m_stamp;
    bool m_committed = false;
    Link m_link = Link::Follow;
};
