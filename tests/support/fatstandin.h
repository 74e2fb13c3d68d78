#pragma once

#include <QString>
#include <QStringList>

// A folder of the test's disk that behaves, for this process, as a stick's file system would:
// the system calls that make, open, find and rename entries below it are answered as that file
// system answers them. The program is told nothing: whatever it knows of the folder it must ask
// the folder itself.
//
// CaseFolding: one entry for names that differ only in case (a share, a folder that folds case,
// exFAT through FUSE); every name is taken.
// Fat: the same, and what a FAT directory entry keeps: a character Windows forbids (and a control
// character) is refused, a trailing dot or blank dropped, links are refused and no unnamed file
// can be made. A file's size and first cluster live in its entry, written with the file itself:
// an entry that a rename (or a link) made holds no size until the file is flushed after it, or
// the whole file system is. pull() shows what the stick then holds.
//
// Paths are taken as the program passes them, absolute; one stand-in at a time.
class FatStandIn
{
public:
    enum class Kind { CaseFolding, Fat };

    FatStandIn(const QString &folder, Kind kind);
    ~FatStandIn();
    FatStandIn(const FatStandIn &) = delete;
    FatStandIn &operator=(const FatStandIn &) = delete;

    // The stick pulled now: every file whose entry holds no size yet is left empty, as the device
    // would hold it. Those files, relative to the folder.
    QStringList pull();
};
