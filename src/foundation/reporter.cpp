#include "foundation/reporter.h"

#include "foundation/guithread.h"
#include "foundation/messagedialog.h"

#include <QApplication>
#include <QDir>
#include <QList>
#include <QMessageBox>
#include <QPair>

namespace {

void showDefault(Reporter::Kind kind, const QString &text)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        qWarning("%s", qPrintable(text));
        return;
    }
    if (kind == Reporter::Kind::Notice) {
        MessageDialog dialog(text, MessageDialog::Ok, MessageDialog::NoTimeout, nullptr);
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
        dialog.exec();
    } else {
        QMessageBox::warning(nullptr, QCoreApplication::translate("Reporter", "Fehler"), text);
    }
}

Reporter::Handler &current()
{
    static Reporter::Handler handler;
    return handler;
}

Reporter::OverwriteQuestion &overwriteQuestion()
{
    static Reporter::OverwriteQuestion question;
    return question;
}

Reporter::LossQuestion &lossQuestion()
{
    static Reporter::LossQuestion question;
    return question;
}

bool held = false;
QList<QPair<Reporter::Kind, QString>> &waiting()
{
    static QList<QPair<Reporter::Kind, QString>> messages;
    return messages;
}

// Where the innermost collector of this thread puts what it takes; null without one.
thread_local QVector<Reporter::Message> *t_collected = nullptr;

// Shown on the GUI thread whoever reports: work running on a worker reports as the GUI thread
// does, and waits until the user has read it.
void show(Reporter::Kind kind, const QString &text)
{
    if (!GuiThread::isCurrent()) {
        GuiThread::call([kind, text] { show(kind, text); });
        return;
    }
    if (held) {
        waiting().append({kind, text});
        return;
    }
    if (current())
        current()(kind, text);
    else
        showDefault(kind, text);
}

// A collector of the thread that reports takes the message first; one of the GUI thread never
// takes what another thread reported.
void deliver(Reporter::Kind kind, const QString &text)
{
    if (t_collected) {
        t_collected->append({kind, text});
        return;
    }
    show(kind, text);
}

} // namespace

namespace Reporter {

Handler setHandler(Handler handler)
{
    Handler previous = current();
    current() = std::move(handler);
    return previous;
}

void notice(const QString &text)
{
    deliver(Kind::Notice, text);
}

void error(const QString &text)
{
    deliver(Kind::Error, text);
}

void report(const QVector<Message> &messages)
{
    for (const Message &message : messages)
        deliver(message.kind, message.text);
}

Collector::Collector()
    : m_outer(t_collected)
{
    t_collected = &m_messages;
}

Collector::~Collector()
{
    finish();
}

QVector<Message> Collector::finish()
{
    if (m_collecting) {
        Q_ASSERT(t_collected == &m_messages);
        t_collected = m_outer;
        m_collecting = false;
    }
    return std::move(m_messages);
}

void hold()
{
    held = true;
}

void release()
{
    held = false;
    // Taken one at a time: a message shown now may open its own event loop, in which further
    // messages come (and are shown at once) or start-up holds again.
    while (!held && !waiting().isEmpty()) {
        const auto message = waiting().takeFirst();
        show(message.first, message.second);
    }
}

bool isHeld()
{
    return held;
}

OverwriteQuestion setOverwriteQuestion(OverwriteQuestion question)
{
    OverwriteQuestion previous = overwriteQuestion();
    overwriteQuestion() = std::move(question);
    return previous;
}

bool overwriteChanged(const QString &path)
{
    if (!GuiThread::isCurrent())
        return GuiThread::call([&path] { return overwriteChanged(path); });
    if (overwriteQuestion())
        return overwriteQuestion()(path);
    error(QCoreApplication::translate("Reporter",
                                      "Die Datei %1 wurde seit dem Öffnen von einem anderen Programm geändert und "
                                      "wurde nicht überschrieben.")
              .arg(QDir::toNativeSeparators(path)));
    return false;
}

LossQuestion setLossQuestion(LossQuestion question)
{
    LossQuestion previous = lossQuestion();
    lossQuestion() = std::move(question);
    return previous;
}

bool writeDespiteLoss(const QString &path, const QStringList &lost)
{
    if (!GuiThread::isCurrent())
        return GuiThread::call([&path, &lost] { return writeDespiteLoss(path, lost); });
    if (lossQuestion())
        return lossQuestion()(path, lost);
    error(QCoreApplication::translate("Reporter",
                                      "Die Datei %1 wurde nicht überschrieben: gespeichert ginge verloren, was sie "
                                      "außerdem enthält:\n%2")
              .arg(QDir::toNativeSeparators(path), lost.mid(0, 10).join(QLatin1Char('\n'))));
    return false;
}

} // namespace Reporter
