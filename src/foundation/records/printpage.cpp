/*
 * Keeps a report page's drawing elements, number and note flag, and puts them out as a QPicture,
 * onto a painter, or as items in a graphics scene at an offset. toPicture() records through
 * paint(), and both clip to the page rectangle at (75, 75). The scene path places the number and
 * the approximate-dimensions note by the footer constants instead. Every construction and copy
 * raises a process-wide live count and the destructor lowers it, so the peak can be measured.
 */
#include "foundation/records/printpage.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPainter>

#include <atomic>

namespace {

// 20 mm at 793 pixels per 210 mm, and the page height less that: where the preview puts the
// footer texts.
constexpr double FooterLeft = 75.52380952380952;
constexpr double FooterTop = 1047.4761904761904;
// Half of A4Width: 793 / 2 = 396.5.
constexpr double PageCentreX = 396.5;

std::atomic<int> liveCount{0};
std::atomic<int> peakCount{0};

// Lifts the peak with a compare-exchange loop: a failed exchange reloads peak, so the loop ends
// once peak is at least the new live count, even when other threads count at once.
void countPage()
{
    const int live = ++liveCount;
    int peak = peakCount.load();
    while (live > peak && !peakCount.compare_exchange_weak(peak, live)) {
    }
}

} // namespace

PrintPage::PrintPage(int width, int height)
    : m_width(width)
    , m_height(height)
    , m_font(QStringLiteral("DejaVu Sans"))
{
    m_font.setPixelSize(8);
    countPage();
}

PrintPage::PrintPage(const PrintPage &other)
    : m_width(other.m_width)
    , m_height(other.m_height)
    , m_pageNumber(other.m_pageNumber)
    , m_approximateNote(other.m_approximateNote)
    , m_font(other.m_font)
    , m_elements(other.m_elements)
{
    countPage();
}

PrintPage::~PrintPage()
{
    --liveCount;
}

int PrintPage::livePages()
{
    return liveCount.load();
}

int PrintPage::peakLivePages()
{
    return peakCount.load();
}

void PrintPage::resetPeakLivePages()
{
    // The peak starts again from the pages alive now, not from zero.
    peakCount.store(liveCount.load());
}

PrintElement *PrintPage::findElement(const QString &id)
{
    for (PrintElement &element : m_elements) {
        // The pointer is valid only until m_elements changes, since adding an element may
        // reallocate.
        if (element.id() == id)
            return &element;
    }
    return nullptr;
}

QString PrintPage::shownNumber(int firstNumberedPage) const
{
    // With firstNumberedPage 3, page 5 shows "3" and page 2 shows nothing; 0 leaves every page
    // unnumbered.
    if (firstNumberedPage < 1 || m_pageNumber < firstNumberedPage)
        return QString();
    return QString::number(m_pageNumber - firstNumberedPage + 1);
}

QPicture PrintPage::toPicture(int firstNumberedPage) const
{
    QPicture picture;
    picture.setBoundingRect(QRect(75, 75, m_width, m_height));
    QPainter painter(&picture);
    paint(&painter, firstNumberedPage);
    painter.end();
    return picture;
}

void PrintPage::paint(QPainter *painter, int firstNumberedPage) const
{
    if (!painter)
        return;
    painter->save();
    painter->setClipRect(QRect(75, 75, m_width, m_height));
    for (const PrintElement &element : m_elements)
        element.paint(painter);
    const QString number = shownNumber(firstNumberedPage);
    if (!number.isEmpty()) {
        painter->setFont(m_font);
        // Centred in the band from y 1047 to 1121 across the page width.
        painter->drawText(QRect(QPoint(0, 1047), QPoint(792, 1121)), Qt::AlignCenter, number);
    }
    painter->restore();
}

QVector<QGraphicsItem *> PrintPage::addToScene(QGraphicsScene *scene, const QPointF &offset,
                                               int firstNumberedPage) const
{
    QVector<QGraphicsItem *> added;
    if (!scene)
        return added;
    for (const PrintElement &element : m_elements) {
        const QVector<QGraphicsItem *> items = element.toGraphicsItems(scene);
        for (QGraphicsItem *item : items)
            item->moveBy(offset.x(), offset.y());
        added += items;
    }
    const QString number = shownNumber(firstNumberedPage);
    if (!number.isEmpty()) {
        QGraphicsSimpleTextItem *item = scene->addSimpleText(number, m_font);
        const double width = QFontMetricsF(m_font).horizontalAdvance(number);
        // Centred by measured width: a number 10 pixels wide starts at 391.5 plus the offset.
        item->setPos(offset.x() + PageCentreX - width / 2, offset.y() + FooterTop);
        added.append(item);
    }
    // Only the scene gets this note; paint() and toPicture() never draw it.
    if (m_approximateNote) {
        QGraphicsSimpleTextItem *item = scene->addSimpleText(tr("* alle Maße sind ca.-Angaben"), m_font);
        item->setPos(offset.x() + FooterLeft, offset.y() + FooterTop);
        added.append(item);
    }
    return added;
}
