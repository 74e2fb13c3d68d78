#pragma once

#include "foundation/filestamp.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The one way the stores put a file of the user's data (a project, its 3D network, a site plan,
// an inspection and its side file) on the disk, so that every rule of it holds for all of them:
// the first version kept as a backup where the store keeps one; what saves cut short left
// beside the file cleared away; nothing written through a link (the file's own name is replaced,
// a folder on the way that leads elsewhere refuses the save); the content whole on the disk before
// it takes the old file's place (see AtomicFile); the user asked before another's changes to
// the file are written over; and a failure reported in the store's own words.
namespace FileSave {

struct Request
{
    QString path;
    QByteArray content;
    // Why the content could not be made whole: the file is then not written, and the reason
    // is reported.
    QString contentProblem;
    // Keeps the first version of the file as "path.bak" (FileHelper::backUpFirstVersion).
    bool backUp = false;
    // When given, the file is written only where it lies strictly inside this folder with no
    // link among the folders on the way (FileHelper::isStrictlyInside).
    QString within;
    // The store's messages, %1 the file and %2 the reason: the file could not be made, or
    // could not be written.
    QString cannotOpen;
    QString cannotWrite;
    // Asked right before the file takes the old one's place; false keeps the old file and ends
    // the save without a further message. None: the file is replaced.
    std::function<bool(const QString &path)> mayReplace;
    // When given, why the save failed goes here and nothing is reported: for a caller that says
    // it in its own words.
    QString *reason = nullptr;
    // Whether the content may be saved, asked on this thread while another writes it to the
    // disk beside the file: false keeps the old file and ends the save without a message (the
    // caller says why). None: it may.
    std::function<bool()> check;
};

// True once the file is in place; stamp (when given) then notes the file as written.
[[nodiscard]] bool save(const Request &request, FileStamp *stamp = nullptr);

// A store's own file (a project, a 3D network, a site plan): its first version kept as a
// backup, replaced while it is as stamp noted it (or the user says so); stamp then notes it as
// written.
[[nodiscard]] bool saveStoreFile(const QString &path, const QByteArray &content, const QString &cannotOpen,
                                 const QString &cannotWrite, FileStamp &stamp);

} // namespace FileSave
