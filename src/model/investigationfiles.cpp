#include "model/investigation.h"

#include "foundation/filehelper.h"
#include "foundation/reporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// The inspection's files on disk: its photos in the folder, and renaming the folder and files.

QStringList Investigation::folderPhotos() const
{
    QStringList paths;
    if (m_folder.isEmpty())
        return paths;
    const QStringList names = QDir(m_folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Unsorted);
    for (const QString &name : names)
        paths << m_folder + name;
    return paths;
}

QStringList Investigation::photoFiles() const
{
    // A photo belongs to an observation when its file name is the observation's photo name;
    // names from files are compared literally, never as patterns.
    const QStringList listed = folderPhotos();
    QStringList result;
    for (const ObservationRecord &o : m_observations) {
        if (o.photoFile.isEmpty())
            continue;
        for (const QString &path : listed) {
            if (QFileInfo(path).fileName() == o.photoFile) {
                result << path;
                break;
            }
        }
    }
    return result;
}

bool Investigation::rename(const QString &newBaseName)
{
    if (!FileHelper::isPlainFileName(newBaseName)) {
        Reporter::error(QCoreApplication::translate("Investigation", "Der Name \"%1\" ist als Dateiname nicht erlaubt.").arg(newBaseName));
        return false;
    }
    const QFileInfo oldInfo(m_fileName);
    const QString oldBase = oldInfo.completeBaseName();
    const QString suffix = oldInfo.suffix();
    const QString oldFolder = m_folder;
    QDir dir(m_folder);
    bool ok = true;

    // A name whose folder part is no folder of its own ("..", ".") would rename the folder
    // holding the inspection or one above it.
    if (!FileHelper::isPlainFileName(oldBase)) {
        Reporter::error(QCoreApplication::translate("Investigation", "Der Name \"%1\" ist als Dateiname nicht erlaubt.")
                            .arg(oldInfo.fileName()));
        return false;
    }

    // The inspection's folder carries its name; a folder named otherwise stays as it is.
    const QString cleanFolder = QDir::cleanPath(QFileInfo(m_folder).absoluteFilePath());
    // The files of a folder that is a link lie elsewhere, and so would their new names: such an
    // inspection keeps its names, as it would keep its files on a save.
    if (QFileInfo(cleanFolder).isSymLink()
        || (!m_writeFolder.isEmpty() && !FileHelper::isStrictlyInside(cleanFolder + QLatin1Char('/') + oldInfo.fileName(), m_writeFolder))) {
        Reporter::error(QCoreApplication::translate("Investigation", "Der Ordner %1 ist eine Verknüpfung; die Untersuchung wird "
                                                                     "nicht umbenannt.")
                            .arg(QDir::toNativeSeparators(cleanFolder)));
        return false;
    }
    if (QFileInfo(cleanFolder).fileName() == oldBase) {
        const QString parent = QFileInfo(cleanFolder).absolutePath();
        const QString moved = parent + QLatin1Char('/') + newBaseName;
        if (!FileHelper::renameWithin(cleanFolder, moved, parent))
            return false;
        dir.setPath(moved);
        m_folder = dir.absolutePath() + QLatin1Char('/');
    }
    m_fileName = suffix.isEmpty() && !oldInfo.fileName().endsWith(QLatin1Char('.'))
                     ? newBaseName
                     : newBaseName + QLatin1Char('.') + suffix;

    // Only the inspection's own files follow its name: the exchange file, its side file and its
    // video. Other files in the folder may begin with the same letters (the photos "img_..." of an
    // inspection called "img", an "Anhang.pdf" beside "A") and keep their names. Of an own file only
    // the leading old name changes, and only where it stands as a name of its own ("H1_alt.avi"
    // becomes "H2_alt.avi", a video "H10.avi" of the inspection "H1" keeps its name).
    const auto ownRename = [&](const QString &name) -> QString {
        if (!name.startsWith(oldBase))
            return name;
        const QString rest = name.mid(oldBase.size());
        if (!rest.isEmpty() && rest.at(0).isLetterOrNumber())
            return name;
        return newBaseName + rest;
    };
    QStringList ownFiles{oldInfo.fileName(), FileHelper::replaceSuffix(oldInfo.fileName(), QStringLiteral("dat"))};
    // The video, when it lies in the inspection's folder or below it, moves with the folder.
    const QString oldFolderPath = QDir::cleanPath(QFileInfo(oldFolder).absoluteFilePath());
    const QString videoPath = m_videoFile.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(m_videoFile).absoluteFilePath());
    QString videoInFolder;
    if (!oldFolder.isEmpty() && videoPath.startsWith(oldFolderPath + QLatin1Char('/')))
        videoInFolder = videoPath.mid(oldFolderPath.size() + 1);
    const bool videoBeside = !videoInFolder.isEmpty() && !videoInFolder.contains(QLatin1Char('/'));
    if (videoBeside)
        ownFiles << videoInFolder;
    ownFiles.removeDuplicates();
    QStringList renamedFiles;
    for (const QString &name : qAsConst(ownFiles)) {
        const QString renamed = ownRename(name);
        if (renamed == name || !QFileInfo(dir.absoluteFilePath(name)).isFile())
            continue;
        if (FileHelper::renameWithin(dir.absoluteFilePath(name), dir.absoluteFilePath(renamed), dir.absolutePath()))
            renamedFiles << name;
        else
            ok = false;
    }
    if (videoBeside && renamedFiles.contains(videoInFolder))
        videoInFolder = ownRename(videoInFolder);
    if (!videoInFolder.isEmpty())
        m_videoFile = m_folder + videoInFolder;
    // A file that failed to load stays guarded under its new name, also where it did not exist.
    if (m_loadFailed && m_failedPath == QFileInfo(oldFolder + oldInfo.fileName()).absoluteFilePath())
        m_failedPath = QFileInfo(filePath()).absoluteFilePath();
    return ok;
}
