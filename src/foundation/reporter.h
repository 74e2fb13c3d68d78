#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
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

struct Message
{
    Kind kind;
    QString text;
};

// Hands each message on in order, as notice() and error() would.
void report(const QVector<Message> &messages);

// Takes the messages reported on the thread that made it, while it lives, before any handler
// or hold sees them: a load that may turn out not to concern the user keeps its messages to
// itself, and loads on several threads at once each keep their own, to be handed on in the
// order of their files. Collectors on one thread nest: the innermost one takes the messages.
// Made, finished and destroyed on one thread, the inner one before the outer.
class Collector
{
public:
    Collector();
    ~Collector();
    Collector(const Collector &) = delete;
    Collector &operator=(const Collector &) = delete;

    // Stops taking messages and gives those taken; later messages go where they went before.
    QVector<Message> finish();
    // finish(), and the messages handed on (to an enclosing collector, if there is one).
    void pass() { report(finish()); }

private:
    QVector<Message> m_messages;
    QVector<Message> *m_outer = nullptr; // the messages of the enclosing collector
    bool m_collecting = true;
};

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
