#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

// How far a long operation has come, and whether whoever waits for it asked it to stop. The
// operation reports here and knows no widget; a ProgressDialog follows it (see
// ProgressDialog::follow): it shows the progress, offers "Abbrechen", and keeps the program
// answering while the operation works on the GUI thread, so that the operation itself never
// handles events.
//
// An operation that finds itself cancelled stops before its next step and undoes what it had
// begun: nothing is left half-written (a file in the making is removed, a half-built preview is
// emptied), and it says that it was cancelled rather than that it failed.
//
// Thread rules: setTotal, advance, setStep and cancel may be called on any thread; the report
// handler runs on the thread that reported.
class WorkProgress
{
public:
    WorkProgress() = default;
    virtual ~WorkProgress() = default;
    WorkProgress(const WorkProgress &) = delete;
    WorkProgress &operator=(const WorkProgress &) = delete;

    // For the operation: how much there is to do (0 while unknown), and each step done. The
    // units are the operation's (bytes, pages, entries).
    void setTotal(qint64 total);
    void advance(qint64 amount = 1);
    // What the operation does now, in the user's words ("Exportiere Projekt 2 von 5."); the
    // window that follows shows it as its caption.
    void setStep(const QString &text);
    QString step() const;

    // Asks the operation to stop before its next step, and tells it through its cancel handler.
    void cancel();
    bool isCancelled() const { return m_cancelled; }

    qint64 total() const { return m_total; }
    qint64 done() const { return m_done; }

    // Called after every report, for whoever follows the operation (one at a time).
    void setReportHandler(std::function<void()> handler) { m_reportHandler = std::move(handler); }
    // Called by cancel(), on the thread that cancels, for an operation that waits for events
    // rather than looking between its steps (one at a time).
    void setCancelHandler(std::function<void()> handler) { m_cancelHandler = std::move(handler); }
    // Expires when this progress is destroyed: a follower made before it (and so destroyed after
    // it) lets go of it only while it still lives.
    std::weak_ptr<const void> lifetime() const { return m_lifetime; }

protected:
    // For a kind of progress that keeps more; called before the follower hears of the change.
    virtual void totalSet(qint64 total) { Q_UNUSED(total) }
    virtual void advanced(qint64 amount) { Q_UNUSED(amount) }

private:
    std::atomic<qint64> m_total{0};
    std::atomic<qint64> m_done{0};
    std::atomic<bool> m_cancelled{false};
    mutable std::mutex m_stepMutex;
    QString m_step;
    std::function<void()> m_reportHandler;
    std::function<void()> m_cancelHandler;
    std::shared_ptr<const void> m_lifetime = std::make_shared<char>(0);
};
