#pragma once

#include <QHash>
#include <QList>

// The live items of one kind, in the order they came, for lookups by position, from which any
// item leaves in constant time. A whole scene closing removes thousands of them in another order
// than the one they came in, and a search of the list for each made that quadratic.
//
// An item leaving leaves a gap; the list closes its gaps once they are half of it, and before it
// is handed out, so that its readers never see one.
template <class T>
class LiveRegistry
{
public:
    void add(T *item)
    {
        m_positions.insert(item, m_items.size());
        m_items.append(item);
    }

    void remove(T *item)
    {
        const auto it = m_positions.constFind(item);
        if (it == m_positions.constEnd())
            return;
        m_items[it.value()] = nullptr;
        // By key: erasing by iterator looks for the next entry, a long way in a thinned table.
        m_positions.remove(item);
        ++m_gaps;
        while (!m_items.isEmpty() && !m_items.constLast()) {
            m_items.removeLast();
            --m_gaps;
        }
        if (m_gaps > m_items.size() / 2)
            closeGaps();
    }

    void clear()
    {
        m_items.clear();
        m_positions.clear();
        m_gaps = 0;
    }

    const QList<T *> &items() const
    {
        closeGaps();
        return m_items;
    }

private:
    void closeGaps() const
    {
        if (m_gaps == 0)
            return;
        m_items.removeAll(nullptr);
        for (int i = 0; i < m_items.size(); ++i)
            m_positions[m_items.at(i)] = i;
        m_gaps = 0;
    }

    mutable QList<T *> m_items;
    mutable QHash<T *, int> m_positions;
    mutable int m_gaps = 0;
};
