#include "video/frametimeline.h"

#include <cmath>
#include <cstring>

FrameTimeline::FrameTimeline(double fps, qint64 lengthUs)
    : m_frameUs(1000000.0 / fps)
    , m_lengthUs(lengthUs)
{
}

void FrameTimeline::reset()
{
    m_last = -1.0;
    m_lastSpacing = -1.0;
    m_lastStamp = -1.0;
    m_firstStamp = -1;
    m_firstStampedAt = 0;
    m_lastStamped = 0;
}

FrameTimeline::Placement FrameTimeline::place(qint64 stampUs)
{
    const bool stamped = stampUs > 0;
    const auto frameUs = std::llround(m_frameUs);
    if (m_last < 0.0) {
        // The first picture's stamp is the one decoders get wrong most (H.264 streams have none
        // there, MPEG-4 in AVI one a picture early): the next picture is taken to follow it at
        // the file's rate.
        m_last = 0.0;
        m_lastSpacing = m_frameUs;
        m_lastStamp = -1.0;
        m_lastStamped = 0;
        return {0, 0, m_lengthUs - 2 * frameUs <= 0};
    }
    // The stamps alone, for telling where the file ends. A clock that starts anew (a stamp that
    // goes back) is counted on from the picture before; a jump forward is kept: a file cut off
    // jumps from its last picture to the second pass.
    const qint64 byStamp = m_firstStampedAt + (stampUs - m_firstStamp);
    const bool restarted = stamped && m_firstStamp >= 0 && byStamp < m_lastStamped - kRestartUs;
    if (stamped && (m_firstStamp < 0 || restarted)) {
        m_firstStamp = stampUs;
        m_firstStampedAt = m_lastStamped + frameUs;
    }
    m_lastStamped = stamped ? m_firstStampedAt + (stampUs - m_firstStamp) : m_lastStamped + frameUs;
    const bool pastLength = m_lastStamped >= m_lengthUs - 2 * frameUs;

    double spacing = m_frameUs;
    if (stamped && m_lastStamp >= 0.0) {
        const double stampedSpacing = static_cast<double>(stampUs) - m_lastStamp;
        const bool gap = stampedSpacing > m_frameUs * 1.5 && stampedSpacing <= static_cast<double>(kMaxGapUs);
        const bool sameAsBefore = std::abs(stampedSpacing - m_lastSpacing) <= m_frameUs / 2;
        if (gap && (!pastLength || sameAsBefore)) {
            spacing = stampedSpacing;
            m_lastStamp = static_cast<double>(stampUs);
        } else if (std::abs(stampedSpacing - m_frameUs) <= m_frameUs / 2) {
            m_lastStamp = static_cast<double>(stampUs);
        } else {
            m_lastStamp += m_frameUs;
        }
    } else if (stamped) {
        m_lastStamp = static_cast<double>(stampUs);
    } else if (m_lastStamp >= 0.0) {
        m_lastStamp += m_frameUs;
    }
    m_last += spacing;
    m_lastSpacing = spacing;
    return {std::llround(m_last), m_lastStamped, pastLength};
}

quint64 SecondPassFinder::hash(const quint8 *bytes, quint32 size)
{
    // FNV-1a over 8-byte words, then the bytes left.
    quint64 value = 14695981039346656037ULL;
    quint32 i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, 8);
        value = (value ^ word) * 1099511628211ULL;
    }
    for (; i < size; ++i)
        value = (value ^ bytes[i]) * 1099511628211ULL;
    return value;
}

bool SecondPassFinder::matchesFrom(int start, int *matched) const
{
    // Each picture from start on repeats one of the first pass's, in order, at most kSkipped
    // after the one before: the decoder may drop a picture of the second pass too.
    *matched = 0;
    int previous = -1;
    for (int m = start; m < m_tail.size(); ++m) {
        const int from = previous + 1;
        if (from >= m_first.size())
            break;
        int found = -1;
        // A picture repeats one shown before it, not itself.
        for (int first = from; first <= previous + 1 + kSkipped && first < m_first.size() && first < m_tail.at(m).index;
             ++first) {
            if (m_first.at(first) == m_tail.at(m).hash) {
                found = first;
                break;
            }
        }
        if (found < 0)
            return false;
        previous = found;
        ++*matched;
    }
    return *matched > 0;
}

int SecondPassFinder::firstCandidate(bool complete) const
{
    const int need = qMin(kMatching, m_first.size());
    for (int start = 0; start < m_tail.size(); ++start) {
        int matched = 0;
        if (need > 0 && matchesFrom(start, &matched) && (!complete || matched >= need))
            return start;
    }
    return -1;
}

void SecondPassFinder::add(qint64 index, quint64 hash, bool pastLength)
{
    if (m_boundary >= 0)
        return;
    m_next = index + 1;
    if (pastLength && index >= 1) {
        m_tail.append({index, hash});
        const int start = firstCandidate(true);
        if (start >= 0) {
            m_boundary = m_tail.at(start).index;
            return;
        }
        // Pictures long past every candidate cannot begin the second pass any more.
        if (m_tail.size() > 4 * kRemembered && firstCandidate(false) < 0)
            m_tail.clear();
    }
    if (index < kRemembered && m_first.size() == index)
        m_first.append(hash);
}

void SecondPassFinder::finish()
{
    if (m_boundary >= 0)
        return;
    const int start = firstCandidate(false);
    if (start >= 0)
        m_boundary = m_tail.at(start).index;
}

qint64 SecondPassFinder::settledBefore() const
{
    if (m_boundary >= 0)
        return m_boundary;
    const int start = firstCandidate(false);
    return start < 0 ? m_next : m_tail.at(start).index;
}
