/*
 * A 10 ms timer polls for the active modal widget and matches it against the queue of expected
 * steps, running the front step's action or rejecting the widget when it was not expected. m_last
 * keeps a widget from being handled twice while it stays visible, and MessageDialogs that are
 * answered or watched record their text and whether any button showed.
 */
#include "modalanswerer.h"

#include "foundation/messagedialog.h"
#include "foundation/progressdialog.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>

ModalAnswerer::ModalAnswerer(QObject *parent)
    : QObject(parent)
{
    m_timer = startTimer(10);
    // Modal widgets already visible belong to the test, not to the action it will trigger.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isModal() && w->isVisible())
            m_ignored << w;
    }
}

ModalAnswerer::~ModalAnswerer()
{
    killTimer(m_timer);
}

void ModalAnswerer::expect(const char *className, Action action)
{
    m_steps.push({QString::fromLatin1(className), std::move(action)});
}

void ModalAnswerer::message(int button)
{
    expect("MessageDialog", [this, button](QWidget *w) {
        auto *box = static_cast<MessageDialog *>(w);
        record(box);
        box->done(button);
    });
}

void ModalAnswerer::watchMessage()
{
    expect("MessageDialog", [this](QWidget *w) { record(static_cast<MessageDialog *>(w)); });
}

void ModalAnswerer::record(MessageDialog *box)
{
    m_texts << box->text();
    bool shown = false;
    for (QPushButton *b : box->findChildren<QPushButton *>())
        shown = shown || b->isVisible();
    m_buttonsShown << shown;
}

void ModalAnswerer::reject(const char *className)
{
    expect(className, [](QWidget *w) {
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
        else
            w->close();
    });
}

void ModalAnswerer::poll()
{
    // Once the widget last handled is hidden or deleted, a later modal widget can be handled
    // again.
    if (m_last && !m_last->isVisible())
        m_last = nullptr;
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == m_last || !modal->isVisible() || m_ignored.contains(modal))
        return;
    // Uses inherits(), so a subclass of the expected class also satisfies the step.
    const bool expected = !m_steps.empty() && modal->inherits(m_steps.front().className.toLatin1().constData());
    // A progress window asks nothing: it goes when its work ends (rejecting it would cancel the
    // work), and a busy one (a video read slowly on a loaded machine) shows only for a while.
    if (qobject_cast<ProgressDialog *>(modal) && !expected)
        return;
    // Set before acting or rejecting, so the timer ticks that follow while this widget is still
    // visible leave it alone.
    m_last = modal;
    if (!expected) {
        m_unexpected << QString::fromLatin1(modal->metaObject()->className());
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        return;
    }
    // The step leaves the queue before its action runs, so a modal widget the action opens is
    // matched against the next step.
    Step step = std::move(m_steps.front());
    m_steps.pop();
    step.action(modal);
}
