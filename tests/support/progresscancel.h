#pragma once

#include <QObject>
#include <QTimer>

class ProgressDialog;

namespace ProgressCancel {

// The progress window of the work that runs now, once it shows; null when none does.
ProgressDialog *runningProgress();

} // namespace ProgressCancel

// Presses "Abbrechen" in the progress window of the work that runs as soon as that window lets
// events through, and notes the cursor shown meanwhile.
class CancelWhenShown : public QObject
{
public:
    CancelWhenShown();
    bool pressed = false;
    Qt::CursorShape cursor_ = Qt::ArrowCursor;

private:
    QTimer m_timer;
};
