#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Investigation;

// Copies of unsaved inspections, written when the session ends under the program (a logout, a
// signal) with no one left to answer whether to save them, and offered at the next start. They
// lie in "recovery/" of the data directory: one folder per inspection with the inspection file
// and its side file as a save writes them, and a list "index.txt" of "original<TAB>copy" lines.
namespace Recovery {

QString folder();

// Writes the copies of the inspections (free-text ones hold nothing to write) in place of
// those an earlier end left. True when every one was written.
bool write(const QList<Investigation *> &inspections);

// The files that copies are waiting for; empty when there are none.
QStringList pending();

// Puts every copy in place of its file (written as a save writes it, a link at its name
// replaced). The copies go once all are in place; those that could not be placed are reported
// and stay. True when all were placed.
bool restore();

// Removes the copies.
void discard();

} // namespace Recovery
