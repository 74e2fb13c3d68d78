/*
 * Polls on a zero-interval timer, from construction on, for the progress dialog being followed,
 * then clicks its cancel button once and stops polling.
 */
#include "support/progresscancel.h"

#include "foundation/progressdialog.h"

#include <QApplication>
#include <QPushButton>

namespace ProgressCancel {

ProgressDialog *runningProgress()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // Only a dialog whose followed() is true counts; the first such top-level widget wins.
        if (auto *progress = qobject_cast<ProgressDialog *>(widget); progress && progress->followed())
            return progress;
    }
    return nullptr;
}

} // namespace ProgressCancel

CancelWhenShown::CancelWhenShown()
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        ProgressDialog *progress = ProgressCancel::runningProgress();
        if (!progress)
            return;
        // With no override cursor set, cursor_ keeps its ArrowCursor default.
        if (const QCursor *cursor = QGuiApplication::overrideCursor())
            cursor_ = cursor->shape();
        progress->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
        pressed = true;
        m_timer.stop();
    });
    m_timer.start();
}
