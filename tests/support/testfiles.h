#pragma once

#include <QByteArray>
#include <QDomElement>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Small file helpers shared by the tests.
namespace TestFiles {

using Elements = QList<QPair<QString, QString>>;

// The leaf elements of an XML file as "path" and text, in document order: the file as parsed, so
// that indentation does not matter. A parse error adds a last entry "ERROR". declaration, when
// given, receives the version, encoding and standalone flag of the XML declaration.
Elements parse(const QString &path, QString *declaration = nullptr);

// The whole file; empty when it cannot be read.
QByteArray readAll(const QString &path);

// Every entry below root, links not followed, sorted: "d name", "f name <md5>" or
// "l name -> text", the names relative to root.
QStringList describeTree(const QString &root);

// Writes the file anew, making its folder first; a file that cannot be written fails the running
// test.
void writeFile(const QString &path, const QByteArray &bytes);

// The root element of an XML file; null when the file cannot be read or parsed.
QDomElement xmlRoot(const QString &path);

// What a save of target killed midway leaves beside it, named as the program's saves name their
// temporary files and last written an hour ago: "<target>.XXXXXX" with part of the content, its
// lock file and the temporary file of a save of that one. The paths made.
QStringList leaveStaleSaveFiles(const QString &target);
// Writes the file with a modification time an hour back.
void writeOldFile(const QString &path, const QByteArray &bytes);

// Puts at path what a reader must refuse without waiting or reading on for ever: "pipe" (a FIFO
// no one writes to), "device" (a link to /dev/zero), "sparse" (a file of 1.5 GB that takes no
// room on the disk) or "folder". A failure to make it fails the running test.
void placeNoReadableFile(const QString &path, const QString &kind);
// The kinds placeNoReadableFile() makes, as rows of a test table with a column "kind".
void addNoReadableFileRows();

// XML that only the document tree's parser reads to its end: after start, a processing
// instruction holding endTags end tags, then a character reference to NUL (where Qt's stream
// reader stops), then levels nested elements named element, and end.
QByteArray deepPastTheStreamReader(const QByteArray &start, int endTags, const QByteArray &element, int levels,
                                   const QByteArray &end);

} // namespace TestFiles
