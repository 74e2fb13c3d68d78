#pragma once

#include "foundation/filestamp.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class Investigation;

// Copies of unsaved work, written when the session ends under the program (a logout, a signal)
// with no one left to answer whether to save it, and offered at the next start. They lie in
// "recovery/" of the data directory, in a folder per instance of the program (two instances
// ended together each keep their own) and in it a folder per file: the copy as a save writes
// it (an inspection's with its side file) and a note of where it belongs and of that file as it
// was when the work began, so that a file someone else saved since is not written over unasked.
namespace Recovery {

QString folder();

// A file of a store (a project, its 3D network, its site plan): where it belongs, what a save
// would write there, and that file as the store last read or wrote it.
struct StoreFile
{
    QString original;
    QByteArray content;
    FileStamp stamp;
};

// Writes the copies of the inspections (free-text ones hold nothing to write) and of the store
// files in place of those this instance wrote before; what other instances wrote stays. True
// when every one was written.
bool write(const QList<Investigation *> &inspections, const QList<StoreFile> &files = {});

// The files that copies are waiting for; empty when there are none.
QStringList pending();

// Puts every copy in place of its file (written as a save writes it, a link at its name
// replaced). A file changed on disk since its work began is written over only when the user says
// so; a copy declined so goes. The copies placed go; those that could not be placed are reported
// and stay. True when all were placed or declined.
bool restore();

// Removes the copies pending() lists.
void discard();

} // namespace Recovery
