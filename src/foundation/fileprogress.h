#pragma once

#include "foundation/workprogress.h"

#include <QMutex>
#include <QString>
#include <QVector>

#include <functional>

// What a file operation of FileHelper has done so far and, where it failed, why. It knows no
// widget: a caller reads it afterwards, follows it through the handlers, or lets a
// ProgressDialog follow it (which also cancels it). Progress counts bytes for a copy and entries
// for a deletion.
//
// The operation calls setTotal, beginFile and advance on the caller's thread, and the handlers
// run there. Failures may be recorded from any thread.
class FileProgress : public WorkProgress
{
public:
    // One entry that could not be copied or deleted.
    struct Failure
    {
        QString path;
        QString reason;
    };

    FileProgress() = default;

    // Called once the operation knows how much there is to do.
    void setTotalHandler(std::function<void(qint64 total)> handler) { m_totalHandler = std::move(handler); }
    // Called after every step with what that step added.
    void setAdvanceHandler(std::function<void(qint64 amount)> handler) { m_advanceHandler = std::move(handler); }
    // Makes this operation one step of a larger work: what it advances counts there too (this
    // takes the advance handler), and a cancel of the work cancels it, also one that came before.
    void countTowards(WorkProgress &work);

    // For the operations, beside setTotal and advance; a cancelled copy stops before its next
    // step, removes the file it was writing and fails.
    //
    // A file copy starts: currentFileDone() counts from zero again.
    void beginFile(const QString &path);
    void fail(const QString &path, const QString &reason);

    QString currentFile() const { return m_currentFile; }
    qint64 currentFileDone() const { return m_currentFileDone; }

    bool hasFailed() const;
    // In the order they happened (for a deletion, the order of the worker threads).
    QVector<Failure> failures() const;
    // One line "path: reason" per failure; empty when nothing failed.
    QString errorString() const;
    static QString lines(const QVector<Failure> &failures);

protected:
    void totalSet(qint64 total) override;
    void advanced(qint64 amount) override;

private:
    std::function<void(qint64)> m_totalHandler;
    std::function<void(qint64)> m_advanceHandler;
    QString m_currentFile;
    qint64 m_currentFileDone = 0;
    mutable QMutex m_failureMutex;
    QVector<Failure> m_failures;
};
