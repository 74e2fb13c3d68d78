/*
 * Keeps the counters in atomics and the step caption under a mutex, because a QString cannot be
 * read and written at once from two threads. Each report runs the subclass hook first and the
 * report handler after it, so a follower sees the updated state.
 */
#include "foundation/workprogress.h"

void WorkProgress::setTotal(qint64 total)
{
    m_total = total;
    totalSet(total);
    if (m_reportHandler)
        m_reportHandler();
}

void WorkProgress::cancel()
{
    m_cancelled = true;
    if (m_cancelHandler)
        m_cancelHandler();
}

void WorkProgress::advance(qint64 amount)
{
    m_done += amount;
    advanced(amount);
    if (m_reportHandler)
        m_reportHandler();
}

void WorkProgress::setStep(const QString &text)
{
    {
        const std::lock_guard<std::mutex> lock(m_stepMutex);
        m_step = text;
    }
    if (m_reportHandler)
        m_reportHandler();
}

QString WorkProgress::step() const
{
    const std::lock_guard<std::mutex> lock(m_stepMutex);
    return m_step;
}
