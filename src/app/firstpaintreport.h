#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>

// For timing a start from outside: once the window has been painted for the first time, one line
// "painted" goes to the standard output. Reported after the paint event has been handled, when
// the picture has gone to the display; the report then removes itself. Header-only, so that the
// bare program the start-up bench measures against reports the same way.
class FirstPaintReport : public QObject
{
public:
    explicit FirstPaintReport(QWidget *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint) {
            m_window->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    std::fputs("painted\n", stdout);
                    std::fflush(stdout);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget *m_window;
};
