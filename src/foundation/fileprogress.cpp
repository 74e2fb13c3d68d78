/*
 * FileProgress is a WorkProgress for file operations. Its totalSet and advanced hooks pass each
 * amount on to the handlers the caller set, and advanced also adds the amount to the count for the
 * current file, which beginFile starts again at zero. Failures are collected under a mutex, so any
 * thread may record one; readers get a copy of the list.
 */
#include "foundation/fileprogress.h"

#include <QDir>
#include <QStringList>

void FileProgress::totalSet(qint64 total)
{
    if (m_totalHandler)
        m_totalHandler(total);
}

void FileProgress::beginFile(const QString &path)
{
    m_currentFile = path;
    m_currentFileDone = 0;
}

void FileProgress::advanced(qint64 amount)
{
    m_currentFileDone += amount;
    if (m_advanceHandler)
        m_advanceHandler(amount);
}

void FileProgress::countTowards(WorkProgress &work)
{
    // The handler keeps a reference to work, so work must outlive every later advance.
    setAdvanceHandler([this, &work](qint64 amount) {
        work.advance(amount);
        if (work.isCancelled())
            cancel();
    });
    // A cancel that happened before the link is seen at once, not only at the first advance.
    if (work.isCancelled())
        cancel();
}

void FileProgress::fail(const QString &path, const QString &reason)
{
    QMutexLocker lock(&m_failureMutex);
    m_failures.append({path, reason});
}

bool FileProgress::hasFailed() const
{
    QMutexLocker lock(&m_failureMutex);
    return !m_failures.isEmpty();
}

QVector<FileProgress::Failure> FileProgress::failures() const
{
    QMutexLocker lock(&m_failureMutex);
    return m_failures;
}

QString FileProgress::errorString() const
{
    // failures() takes the lock and hands back a copy, so the text is built without holding the
    // lock.
    return lines(failures());
}

QString FileProgress::lines(const QVector<Failure> &failures)
{
    QStringList lines;
    for (const Failure &failure : failures)
        lines.append(QDir::toNativeSeparators(failure.path) + QStringLiteral(": ") + failure.reason);
    return lines.join(QLatin1Char('\n'));
}
