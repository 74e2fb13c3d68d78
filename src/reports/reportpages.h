#pragma once

#include "foundation/records/printpage.h"

#include <QVector>

#include <functional>
#include <map>

// The pages of a report, described once and laid out whenever one is shown or printed. A report
// of thousands of inspections would otherwise hold every page at once, photos included, far
// more memory than the project itself; here each section keeps only how to lay it out and how
// many pages it gives, and the pages around the one last shown are kept for the preview.
//
// Sections are laid out on demand, so what they read (inspections, photos) must outlive the
// pages. Pages added whole (the plan page, which the dialog changes in place) are kept as given.
class ReportPages
{
public:
    using PageSink = std::function<void(const PrintPage &page)>;
    // Lays out one section, handing each page to the sink in order; the same pages every run.
    using Section = std::function<void(const PageSink &sink)>;

    // The most laid-out pages kept for the preview: those around the page last asked for.
    static constexpr int KeptPages = 16;

    void clear();
    // Adds a section and lays it out once to count its pages, each handed to counted as well
    // (which may be empty). Returns the section's page count.
    int addSection(Section section, const PageSink &counted = {});
    // Adds pages kept whole, as they are.
    void addPages(const QVector<PrintPage> &pages);

    int size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    // Whether the pages of the sections carry the note that all dimensions are approximate.
    void setApproximateNote(bool show);

    // The page at index (0-based), numbered index + 1; laid out when it is not kept.
    PrintPage at(int index) const;
    PrintPage first() const { return at(0); }
    // A page added whole, changeable in place; null for the pages of a section.
    PrintPage *heldPage(int index);
    // Hands the pages from (inclusive) to to (exclusive) to sink in order, each section laid out
    // once. Once sink returns false no further page is handed; returns false then.
    bool forEach(int from, int to, const std::function<bool(const PrintPage &page)> &sink) const;
    // Every page, laid out; for small reports and tests.
    QVector<PrintPage> all() const;
    // How many laid-out pages are kept for the preview now.
    int keptPages() const { return int(m_kept.size()); }

private:
    struct Part
    {
        Section section;
        QVector<PrintPage> held;
        int first = 0;
        int count = 0;
    };

    int partOf(int index) const;
    PrintPage numbered(PrintPage page, int index) const;

    QVector<Part> m_parts;
    int m_count = 0;
    bool m_approximateNote = true;
    mutable std::map<int, PrintPage> m_kept;
};
