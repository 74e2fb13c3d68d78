#pragma once

#include "foundation/fileprogress.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QString>

#include <functional>

#include <sys/types.h>

// File-system work of the program: folder copy with progress, folder size, parallel folder
// deletion, free space, suffix replacement, finding an inspection's video and the video-format
// compatibility test.
//
// Symbolic links are never descended into: a copy takes a linked file's content and recreates a
// linked folder as a link, the size leaves links out, and a deletion removes the link itself.
// Hidden entries (names starting with ".") are not copied; a deletion removes them with the rest.
//
// Copy and deletion report to a FileProgress, which also says which file failed and why; they
// know no widget and handle no events of the program: a window that should repaint while they
// work follows the FileProgress (or a WorkProgress it counts towards) with a ProgressDialog.
class FileHelper : public QObject
{
    Q_OBJECT

public:
    // Bytes copied per step of a file copy; progress is reported after every step, and a
    // cancelled copy stops before the next one.
    static const int kCopyBlockSize;

    // Whether path lies strictly below folder: never folder itself, its parent or a place
    // outside it, however the path is written ("P/..", a link among the folders leading to it).
    // The last part of path is taken as named, so a link inside folder counts as inside even
    // where it points elsewhere. False when folder does not exist or either is empty.
    static bool isStrictlyInside(const QString &path, const QString &folder);
    // Whether something stands at path, a link too (also one whose target is gone), as the file
    // system names it; its mode (a link's own) in *mode.
    static bool entryAt(const QString &path, mode_t *mode = nullptr);

    // Copies the folder tree source into target, creating target and its missing parents.
    // target must lie strictly inside within (isStrictlyInside), else nothing is touched; so
    // is nothing when checkCopy finds entries the target's file system cannot hold. A link
    // where the copy would write into a folder is never passed through: that folder fails.
    // Every file and folder written is on the disk (flushed) when the copy returns, each file
    // also after it took its name, which a file system keeping the size in the name's entry
    // (FAT) writes only with the file.
    // Returns true only when every entry was copied; a missing or unreadable source, a file that
    // could not be read or written, or a target inside the source gives false (what could be
    // copied is there).
    // failures (when given) gets every entry that could not be copied, with the reason.
    [[nodiscard]] static bool copyDirectory(const QString &source, const QString &target, const QString &within,
                                            QVector<FileProgress::Failure> *failures = nullptr);
    // The same copy; progress gets the source's size in bytes as total and every block copied.
    // A cancelled progress stops the copy (false): the file being written is removed, files
    // already copied stay.
    [[nodiscard]] static bool copyDirectory(const QString &source, const QString &target, const QString &within,
                                            FileProgress &progress);

    // Copies one file, overwriting target (a link there is replaced, never written through).
    // The new content is written beside the target, flushed to the disk and moved into place
    // at the end, so a failed copy leaves an existing target as it was. progress gets every
    // block copied and the reason of a failure, and may cancel the copy (false, the target as
    // before).
    [[nodiscard]] static bool copyFile(const QString &source, const QString &target, FileProgress &progress);
    // Files are copied by the kernel where it can; otherwise, and with the kernel's copy turned
    // off (for tests of the other way), read and written through a buffer. Returns the previous
    // setting.
    static bool setKernelCopyAllowed(bool allowed);

    // Size of all files below the folder in kilobytes (bytes / 1024).
    static double folderSizeKB(const QString &folder);

    // Deletes the folder tree, one task per entry on the global thread pool, while the calling
    // thread processes events. True when the folder itself is gone at the end. A folder that does not lie strictly
    // inside within, and an empty path, are refused (false, nothing touched): a name read from a
    // file can never make it delete the folder holding it or anything above. A trailing separator
    // names the folder itself.
    static bool removeDirectory(const QString &folder, const QString &within);
    // The same deletion; progress gets the number of entries as total and every entry removed,
    // and records each entry that could not be removed.
    static bool removeDirectory(const QString &folder, const QString &within, FileProgress &progress);

    // Renames or moves the file or folder from to the new path to, both strictly inside within;
    // an existing entry at to is never replaced. False, with the reason in *error when given,
    // when either lies elsewhere or the system refuses.
    static bool renameWithin(const QString &from, const QString &to, const QString &within, QString *error = nullptr);

    // Keeps the file or link at path under a hidden name beside it, "." and its name followed by
    // tag (and a number where that is taken), which no copy takes along: as a second name of the
    // same file where the file system has them, so that the file stays in its place meanwhile,
    // else moved there. The hidden name, or empty with the reason in *error.
    static QString keepAside(const QString &path, const QString &tag, QString *error);
    // Puts what keepAside kept back at path, over whatever stands there now; false when it cannot.
    static bool putBack(const QString &kept, const QString &path);

    // Removes what saves of the file at path that were cut short (the program killed, the power
    // gone) left beside it: files named as the program's saves name their temporary files, the
    // file's name followed by "." and six random letters, alone or with ".lock" or a second such
    // part. Names a person would give ("H1.xml.backup") are kept, and so are files written to in
    // the last minutes, which may belong to a save still running; one dated in the future (a
    // clock set wrong, a copy from another machine) is taken as left. Returns how many were
    // removed.
    // Each folder is listed once per session (what another program leaves in it later is found
    // in the next), so saving many files into one folder costs no more than into an empty one.
    static int removeStaleSaveFiles(const QString &path);
    // Keeps the first version of the file at path as "path.bak": copies it there when path is a
    // regular file and no backup exists yet. A copy that fails (a full disk) is reported and
    // leaves no part of a backup behind; false then. The save that follows goes on either way.
    static bool backUpFirstVersion(const QString &path);
    // The temporary file of a save at path was made (exists) or is gone: keeps what
    // removeStaleSaveFiles knows of an already listed folder true.
    static void noteSaveFile(const QString &path, bool exists);

    // What the file system holding a path takes. FAT and exFAT (the file systems of sticks and
    // cards) hold one name for names that differ only in case, refuse some characters, drop a
    // trailing dot or blank and, FAT, files of 4 GiB; every file takes whole clusters.
    struct FileSystemRules
    {
        bool foldsCase = false;
        // Refuses " * / : < > ? \ | and control characters, drops trailing dots and blanks.
        bool windowsNames = false;
        bool holdsLinks = true;
        // The largest file in bytes; -1 for no limit below the disk's size.
        qint64 largestFile = -1;
        // The longest name, in bytes of UTF-8 (in UTF-16 units where windowsNames holds).
        int longestName = 255;
        // What a file takes at least and is rounded up to.
        qint64 clusterSize = 4096;
    };
    // The rules of the file system that holds path (or would hold it: its nearest existing
    // folder counts), asked of the file system itself: in a hidden folder made there for a
    // moment, a name and its case twin, a name with a trailing dot, one with a character Windows
    // forbids and a link show what it does with them, whatever kind it says it is (a stick
    // through FUSE, a share, a folder that folds case). The kind (FAT, exFAT) adds what no quick
    // probe shows, the largest file, and answers alone where nothing can be made there. Asked
    // once per folder and session.
    static FileSystemRules fileSystemRules(const QString &path);
    // The rules of a FAT file system with the given cluster size.
    static FileSystemRules fatRules(qint64 clusterSize = 32768);
    // Lets tests answer fileSystemRules for a plain folder (a FAT stick everywhere); an empty
    // function restores the real query. Returns the previous one.
    using FileSystemQuery = std::function<FileSystemRules(const QString &path)>;
    static FileSystemQuery setFileSystemQuery(FileSystemQuery query);

    // Why a file system of these rules cannot hold an entry of that name; empty when it can.
    static QString nameProblem(const QString &name, const FileSystemRules &rules);
    // The name as a file system of these rules stores and compares it: two names with the same
    // folded name are one entry there.
    static QString foldedName(const QString &name, const FileSystemRules &rules);
    // Why an entry cannot go where another of these names is, or goes: they would be one.
    static QString twinProblem(const QString &others);

    // The longest name, in bytes, that the user may give a folder or file the program writes:
    // a save writes beside it a temporary file whose name is longer by at most this much.
    static int longestGivenName();
    static const int kSaveNameReserve;
    // Why a name the user gives cannot be used for a folder or file; empty when it can.
    static QString givenNameProblem(const QString &name);
    // Whether a name from a file or the user names an entry of the folder it is taken in and no
    // other: not empty, no folder separator of either system, neither "." nor "..". Dots
    // elsewhere ("a..jpg") are part of the name.
    static bool isPlainFileName(const QString &name);

    // Looks through everything a copy of the folder tree source would write into a file system
    // of these rules before anything is written: every entry it cannot hold (a name it forbids
    // or folds onto another entry's, a file too large, a link) is recorded in progress with the
    // reason. neededBytes (when given) gets what the copy takes there, in whole clusters, one
    // for every folder. True when nothing stands in the way.
    static bool checkCopy(const QString &source, const FileSystemRules &rules, FileProgress &progress,
                          qint64 *neededBytes = nullptr);
    // The same for a single file.
    static bool checkFileCopy(const QString &source, const QString &targetName, const FileSystemRules &rules,
                              FileProgress &progress, qint64 *neededBytes = nullptr);

    // Whether this user may enter the folder (look up what it holds). As for writing, the mode
    // bits decide also for root.
    static bool canEnterFolder(const QString &folder);

    // Free megabytes of the file system holding path; 0 when it cannot be determined.
    static double freeSpaceMB(const QString &path);
    // Lets tests of space checks answer freeSpaceMB in place of the file system; an empty
    // function restores the real query. Returns the previous one.
    using FreeSpaceQuery = std::function<double(const QString &path)>;
    static FreeSpaceQuery setFreeSpaceQuery(FreeSpaceQuery query);

    // The path with the suffix of its file name replaced by newSuffix (without dot), or with
    // "." + newSuffix appended when the file name has no suffix. Folder names are never changed.
    static QString replaceSuffix(const QString &path, const QString &newSuffix);

    // The entries of a folder whose names begin with a prefix, as one listing of the folder
    // gives them: files, folders and links to either or to any other existing entry (no sockets,
    // devices or pipes, no broken links), each with whether it is a regular file or a link to
    // one. Several lookups of one inspection's files (its video, its side file) are answered
    // from it without asking the system again.
    class NamedEntries
    {
    public:
        NamedEntries() = default;
        // Lists folder; nothing when it cannot be listed.
        NamedEntries(const QString &folder, const QString &prefix);
        QString folder() const { return m_folder; }
        QString prefix() const { return m_prefix; }
        bool contains(const QString &name) const { return m_entries.contains(name); }
        bool isFile(const QString &name) const { return m_entries.value(name, false); }
        QStringList names() const { return m_entries.keys(); }

    private:
        QString m_folder;
        QString m_prefix;
        QHash<QString, bool> m_entries; // name: a regular file
    };

    // The first suffix of the video filter (with its dot) for which basePath + suffix exists,
    // tried in filter order; a file whose suffix differs only in case is taken when no exact
    // match exists. Empty when none.
    static QString findVideoByBaseName(const QString &basePath);
    // The same, from the entries of basePath's folder that begin with its name, listed before.
    static QString findVideoIn(const NamedEntries &entries);

    // The video belonging to an inspection file (same folder and base name), or empty.
    static QString videoFileFor(const QString &inspectionFile);

    // Whether the video has a container and video format that the program's video pipeline
    // accepts, as read by the MediaInfo library; false when the library is missing or the file
    // cannot be opened.
    static bool isCompatibleVideo(const QString &videoFile);

    // The acceptance rule on the values MediaInfo reports (compared exactly, case-sensitive).
    static bool isCompatibleFormat(const QString &generalFormat, const QString &videoFormat, const QString &width,
                                   const QString &height, const QString &standard);

private:
    [[nodiscard]] static bool copyTree(const QString &source, const QString &target, FileProgress &progress);
    [[nodiscard]] static bool copyOneFile(const QString &source, const QString &target, FileProgress &progress,
                                          bool flushFolder);
};
