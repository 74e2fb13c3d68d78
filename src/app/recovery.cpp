#include "app/recovery.h"

#include "foundation/atomicfile.h"
#include "foundation/filehelper.h"
#include "foundation/filesave.h"
#include "foundation/global.h"
#include "foundation/readguard.h"
#include "model/investigation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Recovery {

namespace {

const QString kIndex = QStringLiteral("index.txt");

struct Entry
{
    QString original;
    QString copy;
};

QList<Entry> readIndex()
{
    QList<Entry> entries;
    QByteArray bytes;
    QString refusal;
    if (!ReadGuard::readFile(folder() + kIndex, ReadGuard::SmallFileLimit, bytes, refusal))
        return entries;
    for (const QString &line : QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        // A copy lies inside the recovery folder, whatever the index says.
        if (parts.size() == 2 && !parts.at(0).isEmpty() && FileHelper::isStrictlyInside(parts.at(1), folder()))
            entries << Entry{parts.at(0), parts.at(1)};
    }
    return entries;
}

// The file and, where it exists, its side file: (copy, original) pairs.
QList<QPair<QString, QString>> filesOf(const Entry &entry)
{
    QList<QPair<QString, QString>> files{{entry.copy, entry.original}};
    const QString sideCopy = FileHelper::replaceSuffix(entry.copy, QStringLiteral("dat"));
    if (QFileInfo::exists(sideCopy))
        files << qMakePair(sideCopy, FileHelper::replaceSuffix(entry.original, QStringLiteral("dat")));
    return files;
}

} // namespace

QString folder()
{
    return QDir::cleanPath(Global::instance()->dataDirectory()) + QStringLiteral("/recovery/");
}

bool write(const QList<Investigation *> &inspections)
{
    discard();
    bool complete = true;
    QString index;
    int number = 0;
    for (Investigation *inspection : inspections) {
        if (!inspection || inspection->normKind() == NormFreetext)
            continue;
        const QString original = QFileInfo(inspection->filePath()).absoluteFilePath();
        const QString copyFolder = folder() + QString::number(++number) + QLatin1Char('/');
        if (!QDir().mkpath(copyFolder)) {
            complete = false;
            continue;
        }
        // The inspection's own writer makes the copy, as its save would make the file; it is
        // pointed back at its own folder at once.
        const QString ownFolder = inspection->folder();
        const QString writeFolder = inspection->writeFolder();
        const bool changed = inspection->isChanged();
        inspection->setWriteFolder(QString());
        inspection->setFolder(copyFolder);
        const bool saved = inspection->save();
        inspection->setFolder(ownFolder);
        inspection->setWriteFolder(writeFolder);
        inspection->setChanged(changed);
        if (!saved) {
            complete = false;
            continue;
        }
        index += original + QLatin1Char('\t') + copyFolder + inspection->fileName() + QLatin1Char('\n');
    }
    if (index.isEmpty())
        return complete;
    return AtomicFile::writeFile(folder() + kIndex, index.toUtf8()) && complete;
}

QStringList pending()
{
    QStringList originals;
    for (const Entry &entry : readIndex())
        originals << entry.original;
    return originals;
}

bool restore()
{
    bool complete = true;
    for (const Entry &entry : readIndex()) {
        for (const auto &file : filesOf(entry)) {
            QByteArray bytes;
            QString refusal;
            FileSave::Request request;
            request.path = file.second;
            request.cannotOpen = QCoreApplication::translate("Recovery", "Die Datei %1 konnte nicht wiederhergestellt werden!\n%2");
            request.cannotWrite = request.cannotOpen;
            if (!ReadGuard::readFile(file.first, ReadGuard::LargeFileLimit, bytes, refusal))
                request.contentProblem = refusal;
            request.content = bytes;
            complete = FileSave::save(request) && complete;
        }
    }
    if (complete)
        discard();
    return complete;
}

void discard()
{
    if (QFileInfo::exists(folder()))
        FileHelper::removeDirectory(folder(), QDir::cleanPath(Global::instance()->dataDirectory()));
}

} // namespace Recovery
