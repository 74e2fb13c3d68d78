#include "app/recovery.h"

#include "foundation/atomicfile.h"
#include "foundation/filehelper.h"
#include "foundation/filesave.h"
#include "foundation/global.h"
#include "foundation/platform/platform.h"
#include "foundation/readguard.h"
#include "foundation/reporter.h"
#include "model/investigation.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace Recovery {

namespace {

// Written last into a copy's folder: a folder without it holds a copy that was never finished.
const QString kNote = QStringLiteral("entry");
constexpr quint32 kNoteMark = 0x5a5a5243;
constexpr int kStreamVersion = 17;
// Earlier versions kept one list of copies for all instances: a line of the file and its copy
// each, with no note of the file as it was.
const QString kLegacyIndex = QStringLiteral("index.txt");

struct File
{
    QString original;
    QString copyName; // inside the entry's folder
    FileStamp stamp;
};

struct Entry
{
    QString folder;
    // Store files keep their first version as a backup, as their saves do.
    bool backUp = false;
    QList<File> files;
    // Left by an earlier version: its files carry no stamps.
    bool legacy = false;
};

QString dataDirectory()
{
    return QDir::cleanPath(Global::instance()->dataDirectory());
}

QString instanceFolder()
{
    return folder() + Platform::instanceName() + QLatin1Char('/');
}

bool writeNote(const Entry &entry)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kNoteMark << entry.backUp << qint32(entry.files.size());
    for (const File &file : entry.files)
        out << file.original << file.copyName << file.stamp.toBytes();
    return AtomicFile::writeFile(entry.folder + kNote, bytes);
}

bool readNote(const QString &entryFolder, Entry &entry)
{
    QByteArray bytes;
    QString refusal;
    if (!ReadGuard::readFile(entryFolder + kNote, ReadGuard::SmallFileLimit, bytes, refusal))
        return false;
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    quint32 mark = 0;
    qint32 count = 0;
    entry = Entry{entryFolder, false, {}};
    in >> mark >> entry.backUp >> count;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        File file;
        QByteArray stamp;
        in >> file.original >> file.copyName >> stamp;
        file.stamp = FileStamp::fromBytes(stamp);
        // A copy lies inside its folder, whatever the note says.
        if (file.original.isEmpty() || !FileHelper::isStrictlyInside(entryFolder + file.copyName, entryFolder))
            return false;
        entry.files << file;
    }
    return mark == kNoteMark && in.status() == QDataStream::Ok && !entry.files.isEmpty();
}

// The copies an earlier version listed that are still there.
QList<Entry> readLegacyEntries()
{
    QList<Entry> entries;
    QByteArray bytes;
    QString refusal;
    if (!ReadGuard::readFile(folder() + kLegacyIndex, ReadGuard::SmallFileLimit, bytes, refusal))
        return entries;
    for (const QString &line : QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() != 2 || parts.at(0).isEmpty() || !QFileInfo::exists(parts.at(1)))
            continue;
        // Each copy had a folder of its own inside the recovery folder, which goes with it.
        const QFileInfo copy(parts.at(1));
        if (!FileHelper::isStrictlyInside(copy.absolutePath(), folder()))
            continue;
        Entry entry{copy.absolutePath() + QLatin1Char('/'), false, {}, true};
        entry.files << File{parts.at(0), copy.fileName(), FileStamp()};
        const QString side = FileHelper::replaceSuffix(copy.fileName(), QStringLiteral("dat"));
        if (QFileInfo::exists(entry.folder + side))
            entry.files << File{FileHelper::replaceSuffix(parts.at(0), QStringLiteral("dat")), side, FileStamp()};
        entries << entry;
    }
    return entries;
}

// The list of an earlier version goes with its last copy.
void removeLegacyIndexWhenDone()
{
    if (QFileInfo::exists(folder() + kLegacyIndex) && readLegacyEntries().isEmpty())
        QFile::remove(folder() + kLegacyIndex);
}

// Whether someone else saved the file after the work its copy holds began.
bool changedSince(const Entry &entry, const File &file)
{
    if (!entry.legacy)
        return file.stamp.changedOnDisk(file.original);
    // Without a stamp, a file written after its copy was made is taken as changed.
    const QFileInfo original(file.original);
    return original.exists() && original.lastModified() > QFileInfo(entry.folder + file.copyName).lastModified();
}

// Every finished copy of every instance, oldest first.
QList<Entry> readEntries()
{
    QList<Entry> entries = readLegacyEntries();
    const QDir root(folder());
    for (const QString &instance : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time | QDir::Reversed)) {
        const QDir instanceDir(root.absoluteFilePath(instance));
        QStringList numbers = instanceDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::sort(numbers.begin(), numbers.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        for (const QString &number : qAsConst(numbers)) {
            Entry entry;
            if (readNote(instanceDir.absoluteFilePath(number) + QLatin1Char('/'), entry))
                entries << entry;
        }
    }
    return entries;
}

void removeEntry(const Entry &entry)
{
    FileHelper::removeDirectory(entry.folder, dataDirectory());
    // The instance's folder goes with its last copy.
    const QString instance = QFileInfo(QDir::cleanPath(entry.folder)).absolutePath();
    QDir().rmdir(instance);
}

// A new folder for a copy inside this instance's folder.
QString newEntryFolder(int &number)
{
    do
        ++number;
    while (QFileInfo::exists(instanceFolder() + QString::number(number)));
    const QString made = instanceFolder() + QString::number(number) + QLatin1Char('/');
    return QDir().mkpath(made) ? made : QString();
}

bool writeInspection(Investigation *inspection, int &number)
{
    Entry entry;
    entry.folder = newEntryFolder(number);
    if (entry.folder.isEmpty())
        return false;
    const QString original = QFileInfo(inspection->filePath()).absoluteFilePath();
    const FileStamp stamp = inspection->fileStamp();
    const FileStamp sideStamp = inspection->sideFileStamp();
    // The inspection's own writer makes the copy, as its save would make the file; it is
    // pointed back at its own folder and files at once.
    const QString ownFolder = inspection->folder();
    const QString writeFolder = inspection->writeFolder();
    const bool changed = inspection->isChanged();
    inspection->setWriteFolder(QString());
    inspection->setFolder(entry.folder);
    const bool saved = inspection->save();
    inspection->setFolder(ownFolder);
    inspection->setWriteFolder(writeFolder);
    inspection->setChanged(changed);
    inspection->setFileStamps(stamp, sideStamp);
    if (!saved)
        return false;
    entry.files << File{original, inspection->fileName(), stamp};
    const QString side = FileHelper::replaceSuffix(inspection->fileName(), QStringLiteral("dat"));
    if (QFileInfo::exists(entry.folder + side))
        entry.files << File{FileHelper::replaceSuffix(original, QStringLiteral("dat")), side, sideStamp};
    return writeNote(entry);
}

bool writeStoreFile(const StoreFile &file, int &number)
{
    Entry entry;
    entry.folder = newEntryFolder(number);
    entry.backUp = true;
    const QString name = QFileInfo(file.original).fileName();
    if (entry.folder.isEmpty() || !AtomicFile::writeFile(entry.folder + name, file.content))
        return false;
    entry.files << File{QFileInfo(file.original).absoluteFilePath(), name, file.stamp};
    return writeNote(entry);
}

// Puts the entry's copies in place; false when one could not be. True as well when the user
// keeps the files as they are.
bool place(const Entry &entry)
{
    // One question for the entry's files, as their save asks.
    const bool changed = std::any_of(entry.files.cbegin(), entry.files.cend(),
                                     [&entry](const File &file) { return changedSince(entry, file); });
    if (changed && !Reporter::overwriteChanged(entry.files.first().original))
        return true;
    bool complete = true;
    for (const File &file : entry.files) {
        QByteArray bytes;
        QString refusal;
        FileSave::Request request;
        request.path = file.original;
        request.backUp = entry.backUp;
        request.cannotOpen = QCoreApplication::translate("Recovery", "Die Datei %1 konnte nicht wiederhergestellt werden!\n%2");
        request.cannotWrite = request.cannotOpen;
        if (!ReadGuard::readFile(entry.folder + file.copyName, ReadGuard::LargeFileLimit, bytes, refusal))
            request.contentProblem = refusal;
        request.content = bytes;
        // Changed in the meantime, after the answer above: asked again.
        const FileStamp stamp = file.stamp;
        const bool agreed = changed;
        request.mayReplace = [stamp, agreed](const QString &path) {
            return agreed || !stamp.changedOnDisk(path) || Reporter::overwriteChanged(path);
        };
        complete = FileSave::save(request) && complete;
    }
    return complete;
}

} // namespace

QString folder()
{
    return dataDirectory() + QStringLiteral("/recovery/");
}

bool write(const QList<Investigation *> &inspections, const QList<StoreFile> &files)
{
    // Only what this instance wrote before makes way; the other instances' copies stay.
    if (QFileInfo::exists(instanceFolder()))
        FileHelper::removeDirectory(instanceFolder(), dataDirectory());
    bool complete = true;
    int number = 0;
    for (Investigation *inspection : inspections) {
        if (inspection && inspection->normKind() != NormFreetext)
            complete = writeInspection(inspection, number) && complete;
    }
    for (const StoreFile &file : files)
        complete = writeStoreFile(file, number) && complete;
    return complete;
}

QStringList pending()
{
    QStringList originals;
    for (const Entry &entry : readEntries())
        originals << entry.files.first().original;
    return originals;
}

bool restore()
{
    bool complete = true;
    for (const Entry &entry : readEntries()) {
        if (place(entry))
            removeEntry(entry);
        else
            complete = false;
    }
    removeLegacyIndexWhenDone();
    return complete;
}

void discard()
{
    for (const Entry &entry : readEntries())
        removeEntry(entry);
    removeLegacyIndexWhenDone();
}

} // namespace Recovery
