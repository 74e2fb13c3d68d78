/*
 * Holds a report as an ordered list of parts, each either a section that is laid out again
 * whenever its pages are needed or pages held whole, with each part's first page index fixed when
 * it is added. Parts must be added in page order, because partOf searches them by that first
 * index. at() lays out the section that holds the page and caches a window of up to KeptPages
 * numbered pages in m_kept, which clear() and setApproximateNote() empty. forEach() streams pages
 * by running each section only until the requested range is passed, stopping it by throwing
 * EnoughPages from the sink.
 */
#include "reports/reportpages.h"

#include <algorithm>

namespace {

// Thrown from a section's sink once the pages wanted are all handed on: the section's layout
// ends there rather than lay out the rest of a long section for nothing.
struct EnoughPages
{
};

} // namespace

void ReportPages::clear()
{
    m_parts.clear();
    m_kept.clear();
    m_count = 0;
}

// The section runs once here only to count its pages, and counted sees them without page numbers.
// Its first index is m_count before the add, so a section that yields nothing shares its first
// index with the next part.
int ReportPages::addSection(Section section, const PageSink &counted)
{
    Part part;
    part.first = m_count;
    section([&part, &counted](const PrintPage &page) {
        ++part.count;
        if (counted)
            counted(page);
    });
    part.section = std::move(section);
    m_count += part.count;
    const int count = part.count;
    m_parts.append(std::move(part));
    return count;
}

void ReportPages::addPages(const QVector<PrintPage> &pages)
{
    Part part;
    part.first = m_count;
    part.count = pages.size();
    part.held = pages;
    m_count += part.count;
    m_parts.append(std::move(part));
}

void ReportPages::setApproximateNote(bool show)
{
    m_approximateNote = show;
    m_kept.clear();
}

// For index 4 with parts starting at 0, 3 and 3, where the part at 3 is empty, upper_bound points
// past the end and the result is 2. Among parts sharing a first index, the last one is taken, so
// an empty section is never chosen.
int ReportPages::partOf(int index) const
{
    const auto after = std::upper_bound(m_parts.cbegin(), m_parts.cend(), index,
                                        [](int i, const Part &part) { return i < part.first; });
    return int(after - m_parts.cbegin()) - 1;
}

// Only section pages pass through here; held pages come back exactly as they were added.
PrintPage ReportPages::numbered(PrintPage page, int index) const
{
    page.setPageNumber(index + 1);
    page.setApproximateNote(m_approximateNote);
    return page;
}

PrintPage ReportPages::at(int index) const
{
    if (index < 0 || index >= m_count)
        return PrintPage(PrintPage::A4Width, PrintPage::A4Height);
    const auto kept = m_kept.find(index);
    if (kept != m_kept.end())
        return kept->second;
    const Part &part = m_parts.at(partOf(index));
    if (part.section == nullptr)
        return part.held.at(index - part.first);
    // Scrolling on shows the next pages: those around this one are kept, so that a long section
    // is not laid out again for each of them.
    m_kept.clear();
    // For index 20 in a part spanning pages 0 to 99, from is 16 and to is 32, so pages 16 to 31
    // are kept. The section still runs from its first page and skips those before from.
    const int from = std::max(part.first, index - KeptPages / 4);
    const int to = std::min(part.first + part.count, from + KeptPages);
    int at = part.first;
    try {
        part.section([&](const PrintPage &page) {
            if (at >= to)
                throw EnoughPages();
            if (at >= from)
                m_kept.emplace(at, numbered(page, at));
            ++at;
        });
    } catch (const EnoughPages &) {
    }
    // If the section yields fewer pages than were counted when it was added, a blank A4 page is
    // returned.
    const auto found = m_kept.find(index);
    return found != m_kept.end() ? found->second : PrintPage(PrintPage::A4Width, PrintPage::A4Height);
}

PrintPage *ReportPages::heldPage(int index)
{
    if (index < 0 || index >= m_count)
        return nullptr;
    Part &part = m_parts[partOf(index)];
    return part.section == nullptr ? &part.held[index - part.first] : nullptr;
}

bool ReportPages::forEach(int from, int to, const std::function<bool(const PrintPage &page)> &sink) const
{
    from = std::max(from, 0);
    to = std::min(to, m_count);
    bool going = true;
    // When from is not below to, p starts past the last part, nothing is handed on and true is
    // returned.
    for (int p = from < to ? partOf(from) : int(m_parts.size()); going && p < m_parts.size(); ++p) {
        const Part &part = m_parts.at(p);
        if (part.first >= to)
            break;
        if (part.section == nullptr) {
            for (int i = std::max(from, part.first); going && i < std::min(to, part.first + part.count); ++i)
                going = sink(part.held.at(i - part.first));
            continue;
        }
        int at = part.first;
        try {
            part.section([&](const PrintPage &page) {
                // Throwing once sink has declined ends this section at once, and the loop
                // condition then skips the remaining parts.
                if (!going || at >= to)
                    throw EnoughPages();
                if (at >= from)
                    going = sink(numbered(page, at));
                ++at;
            });
        } catch (const EnoughPages &) {
        }
    }
    return going;
}

QVector<PrintPage> ReportPages::all() const
{
    QVector<PrintPage> pages;
    pages.reserve(m_count);
    forEach(0, m_count, [&pages](const PrintPage &page) {
        pages.append(page);
        return true;
    });
    return pages;
}
