// The photo reports: an inspection's photos either as a plain grid, several to a page, or one
// to a row with its texts beside it; by distance and video time (with the short header table)
// or by photo name.

#include "reports/printer.h"

#include <algorithm>

namespace {

constexpr double Mm = Printer::PixelsPerMm;
constexpr double AreaWidth = 170 * Mm;
constexpr double AreaHeight = 151.39 * Mm;
constexpr double TopBelowHeaderTable = 121 * Mm;
// Photos are 5 : 4.
constexpr double Aspect = 1.25;
// Layouts come from the configuration; a count out of all reason is not laid out as asked.
constexpr int MaxCellsPerSide = 20;

} // namespace

// Without texts the photos go into a plain grid; otherwise each photo gets a row with three
// labelled values, taken from texts three at a time in label order (photo i uses entries 3i, 3i+1
// and 3i+2).
void Printer::createFotoPages(const QVector<QImage> &photos, int columns, int rows, const QStringList &texts)
{
    if (texts.isEmpty())
        addPhotoGrid(photos, columns, rows, TopBelowHeaderTable, true);
    else
        addPhotoRows(photos, rows, TopBelowHeaderTable, true, {tr("Timecode"), tr("Meter"), tr("Text")}, texts);
}

// Starts at ContentTop with no short header table, so the photos sit higher on the page; given
// names, each photo takes exactly one of them.
void Printer::createFotoPagesByName(const QVector<QImage> &photos, int columns, int rows, const QStringList &names)
{
    if (names.isEmpty())
        addPhotoGrid(photos, columns, rows, ContentTop, false);
    else
        addPhotoRows(photos, rows, ContentTop, false, {tr("Name")}, names);
}

void Printer::photoCell(PrintPage &page, const QPointF &origin, double photoWidth, double photoHeight,
                        const QImage &photo, const QStringList &labels, const QStringList &values) const
{
    // The texts get whatever is left of 160 mm once the photo's width is taken.
    addLabelGrid(page, origin, {labels, values}, {160 * Mm - photoWidth});
    // The photo stands against the right margin, a little above its texts.
    const QRectF rect(origin.x() + PrintPage::A4Width - photoWidth - 40 * Mm, origin.y() - 5 * Mm, photoWidth,
                      photoHeight);
    page.addElement(PrintElement::makeImage(rect, photo, false, true));
}

PrintPage Printer::photoPage(bool withHeader) const
{
    PrintPage page = startPage(tr("Foto-Bericht"), jobSubtitle());
    if (withHeader)
        addShortHeaderTable(page);
    return page;
}

void Printer::addPhotoGrid(const QVector<QImage> &photos, int columns, int rows, double top, bool withHeader)
{
    // Clamping keeps a zero or negative count from dividing by zero below, and caps the cells on a
    // page.
    columns = std::clamp(columns, 1, MaxCellsPerSide);
    rows = std::clamp(rows, 1, MaxCellsPerSide);
    const double cellWidth = AreaWidth / columns;
    const double cellHeight = AreaHeight / rows;
    double photoWidth = cellWidth - 5 * Mm;
    double photoHeight = photoWidth / Aspect;
    // The size comes from whichever side of the cell limits a 5 : 4 photo. With 2 columns and 4
    // rows, cells are 85 × 37.85 mm (ratio 2.25 > 1.25), so the photo is 35.35 mm high and 44.19
    // mm wide. With 2 × 2, cells are 85 × 75.7 mm, so it is 80 × 64 mm.
    if (cellWidth / cellHeight > Aspect) {
        photoHeight = cellHeight - 2.5 * Mm;
        photoWidth = photoHeight * Aspect;
    }

    const int perPage = columns * rows;
    PrintPage page(PrintPage::A4Width, PrintPage::A4Height);
    for (int i = 0; i < photos.size(); ++i) {
        const int cell = i % perPage;
        // Every perPage photos a page is finished and a fresh one started. The blank page built
        // before the loop is replaced on the first photo and never added.
        if (cell == 0) {
            if (i > 0)
                addPage(page);
            page = photoPage(withHeader);
        }
        const QRectF rect(LeftMargin + cell % columns * cellWidth, top + cell / columns * cellHeight, photoWidth,
                          photoHeight);
        page.addElement(PrintElement::makeImage(rect, photos.at(i), false, true));
    }
    // The last page, full or not, is added here; an empty photo list adds no page at all.
    if (!photos.isEmpty())
        addPage(page);
}

void Printer::addPhotoRows(const QVector<QImage> &photos, int rows, double top, bool withHeader,
                           const QStringList &labels, const QStringList &texts)
{
    rows = std::clamp(rows, 1, MaxCellsPerSide);
    const double rowHeight = AreaHeight / rows;
    // The width is capped at 108 mm. With 3 rows, rowHeight is 50.46 mm, so the photo is 63.08 ×
    // 50.46 mm. With 1 row, 189 mm would be wider than the cap, so it is 108 × 86.4 mm.
    const double photoWidth = std::min(108 * Mm, rowHeight * Aspect);
    const double photoHeight = photoWidth / Aspect;
    const int textsPerPhoto = labels.size();

    PrintPage page(PrintPage::A4Width, PrintPage::A4Height);
    for (int i = 0; i < photos.size(); ++i) {
        const int row = i % rows;
        if (row == 0) {
            if (i > 0)
                addPage(page);
            page = photoPage(withHeader);
        }
        QStringList values;
        for (int k = 0; k < textsPerPhoto; ++k)
            values << texts.value(i * textsPerPhoto + k);
        photoCell(page, QPointF(LeftMargin, top + row * (rowHeight + 5 * Mm)), photoWidth, photoHeight, photos.at(i),
                  labels, values);
    }
    if (!photos.isEmpty())
        addPage(page);
}
