#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Messages that model and store code shows to the user (notices, error boxes) go through one
// replaceable handler, so that tests and batch code can take them without a modal dialog.
namespace Reporter {

enum class Kind {
    Notice, // an informational MessageDialog with "Ok"
    Error   // a warning box titled "ERROR"
};

using Handler = std::function<void(Kind kind, const QString &text)>;

// Installs a handler and returns the previous one; an empty handler restores the default,
// which shows the program's own dialogs.
Handler setHandler(Handler handler);

void notice(const QString &text);

// While held, messages wait in order instead of reaching the handler; release() hands them on.
// Start-up holds them while the splash screen, which stays on top, would hide a modal notice.
void hold();
void release();
bool isHeld();
void error(const QString &text);

// A file that a save is about to replace was changed by someone else (another instance of the
// program, another window) since this program read or last wrote it. The question answers
// whether to write over it all the same; false keeps the other's file, and the save fails with
// the user's changes kept unsaved. The main window asks the user; without a question installed
// the file is kept and an error says so.
using OverwriteQuestion = std::function<bool(const QString &path)>;
// Installs a question and returns the previous one; an empty one restores the default.
OverwriteQuestion setOverwriteQuestion(OverwriteQuestion question);
bool overwriteChanged(const QString &path);

// A save into a file another program wrote cannot keep all the file holds (lost names it, a
// line each). The question answers whether to write all the same; false keeps the file as it
// is, and the save fails with the user's changes kept unsaved. The main window asks the user;
// without a question installed the file is kept and an error says so.
using LossQuestion = std::function<bool(const QString &path, const QStringList &lost)>;
// Installs a question and returns the previous one; an empty one restores the default.
LossQuestion setLossQuestion(LossQuestion question);
bool writeDespiteLoss(const QString &path, const QStringList &lost);

} // namespace Reporter
