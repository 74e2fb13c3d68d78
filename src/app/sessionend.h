#pragma once

#include <QObject>

class QSocketNotifier;

// The signals that end a session under the program (SIGTERM when the user logs out or the
// system shuts down, SIGHUP when the terminal it was started from goes) reach the event loop as
// requested(), instead of ending the program on the spot with unsaved work lost. One at a time:
// a second one while the first lives is not installed.
class SessionEnd : public QObject
{
    Q_OBJECT

public:
    explicit SessionEnd(QObject *parent = nullptr);
    // Gives the signals their default action back.
    ~SessionEnd() override;

signals:
    void requested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
    bool m_installed = false;
};
