#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include <atomic>
#include <functional>
#include <memory>

class BusyCursor;
class QProgressBar;
class QPushButton;
class WorkProgress;

namespace Ui {
class ProgressDialog;
}

// Progress window of long operations: a caption, an item bar for the current step and a total
// bar. Every advance of the item bar is added to the total bar, so a caller can hand the item
// bar to a worker and let it drive both.
//
// A dialog that follows an operation's WorkProgress drives the total bar from it and offers
// "Abbrechen" (Escape does the same), which cancels the operation; the caption follows the
// operation's step where it names one. Long work goes through run(), which keeps it off the GUI
// thread. While an operation still reports on the GUI thread the dialog lets the program handle
// its events now and then (at most every few hundredths of a second), so the window repaints
// and its button answers; the operation itself never does. Reports from other threads reach the
// window through its event loop.
class ProgressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ProgressDialog(QWidget *parent = nullptr);
    ~ProgressDialog() override;

    void setText(const QString &text);
    void setMaximum(int max);

    // The item bar; its range and value belong to whoever drives it.
    QProgressBar *progressBar() const;

    // Leaves only the caption and the total bar.
    void hideFineProgress();

    // Follows the operation that reports to work (which must outlive the following): shows
    // "Abbrechen", makes the window application modal and shows the busy cursor that still
    // lets "Abbrechen" be pressed. follow(nullptr), and the destructor, end the following.
    void follow(WorkProgress *work);
    WorkProgress *followed() const { return m_work; }

    // Runs job on a worker thread while the window shows and follows work (which job reports
    // to), and returns when job has returned; the window is hidden then. Meanwhile the window
    // answers and the program repaints and keeps its timers, but the windows that were there
    // before hold back their input and stay open: no click, key or close starts anything
    // beside the job or pulls away what it works on. job touches no widget and no object of
    // the GUI thread; what it must show or ask goes through GuiThread::call (Reporter does).
    // Objects job makes that live on are moved to the GUI thread by job itself.
    void run(WorkProgress &work, const std::function<void()> &job);
    // run() shows the window only once the job has taken ms, so that short work ends without a
    // window flashing up; the windows there before take no input from the start all the same.
    void setShowDelay(int ms) { m_showDelayMs = ms; }

    // Escape cancels the operation followed instead of closing the window.
    void reject() override;

public slots:
    void setValue(int value);

private slots:
    void fineValueChanged(int value);

private:
    void workReported();
    void showWork();
    void cancelWork();

    Ui::ProgressDialog *ui;
    int fineCarry = 0;
    QPushButton *m_cancel = nullptr;
    WorkProgress *m_work = nullptr;
    std::weak_ptr<const void> m_workLifetime;
    std::unique_ptr<BusyCursor> m_busy;
    QElapsedTimer m_sinceEvents;
    int m_showDelayMs = 0;
    std::atomic<bool> m_updatePosted{false};
    std::atomic<bool> m_runningJob{false};
};
