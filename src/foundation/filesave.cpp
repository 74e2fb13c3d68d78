/*
 * save runs its steps in a fixed order. It checks the folder, keeps the backup, clears stale save
 * files and opens the temporary AtomicFile. Then it refuses a content problem, writes (beside the
 * check when one is given), asks mayReplace and commits. Each failure goes through failed.
 * saveStoreFile fills in a Request that keeps a backup and guards the replace with the stamp.
 */
#include "foundation/filesave.h"

#include "foundation/atomicfile.h"
#include "foundation/filehelper.h"
#include "foundation/reporter.h"

#include <QCoreApplication>
#include <QDir>

#include <future>

namespace FileSave {

bool save(const Request &request, FileStamp *stamp)
{
    const QString shown = QDir::toNativeSeparators(request.path);
    // With request.reason set, only the reason is stored; otherwise text gets the shown path as %1
    // and the reason as %2.
    const auto failed = [&](const QString &text, const QString &reason) {
        if (request.reason)
            *request.reason = reason;
        else
            Reporter::error(text.arg(shown, reason));
        return false;
    };
    // An empty within skips the check.
    if (!request.within.isEmpty() && !FileHelper::isStrictlyInside(request.path, request.within))
        return failed(request.cannotWrite,
                      QCoreApplication::translate("FileSave", "Ein Ordner auf dem Weg ist eine Verknüpfung oder führt aus "
                                                              "dem Ordner %1 hinaus; durch ihn wird nicht geschrieben.")
                          .arg(QDir::toNativeSeparators(request.within)));
    if (request.backUp)
        FileHelper::backUpFirstVersion(request.path);
    FileHelper::removeStaleSaveFiles(request.path);
    AtomicFile file(request.path, AtomicFile::Link::Replace);
    if (!file.open())
        return failed(request.cannotOpen, file.errorString());
    // This is checked only after the open, so the old file stays: commit never runs.
    if (!request.contentProblem.isEmpty())
        return failed(request.cannotWrite, request.contentProblem);
    bool filled = false;
    if (request.check) {
        // The disk works while the check does: a content it refuses is thrown away with the
        // temporary file.
        std::future<bool> writing = std::async(std::launch::async, [&] { return file.write(request.content) && file.flush(); });
        const bool holds = request.check();
        // The result is taken before the refusal returns, so the writing thread is done with file
        // before file goes out of scope.
        filled = writing.get();
        if (!holds)
            return false;
    } else {
        filled = file.write(request.content);
    }
    // The user may keep another's changes: then nothing is written, and nothing more is said.
    if (filled && request.mayReplace && !request.mayReplace(request.path))
        return false;
    // When the write failed, commit is never tried; both cases report the file's own error text.
    if (!filled || !file.commit())
        return failed(request.cannotWrite, file.errorString());
    if (stamp)
        *stamp = file.stamp();
    return true;
}

bool saveStoreFile(const QString &path, const QByteArray &content, const QString &cannotOpen,
                   const QString &cannotWrite, FileStamp &stamp)
{
    Request request;
    request.path = path;
    request.content = content;
    request.backUp = true;
    request.cannotOpen = cannotOpen;
    request.cannotWrite = cannotWrite;
    // The question uses a copy of the stamp as noted before this save; save overwrites stamp only
    // after a commit.
    const FileStamp known = stamp;
    request.mayReplace = [&known](const QString &file) { return known.mayReplace(file); };
    return save(request, &stamp);
}

} // namespace FileSave
