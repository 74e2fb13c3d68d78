// The site-plan page: the pipe-network plan over the page, the letterhead at a chosen corner or
// edge, and a legend with the customer, the title, a scale bar and the date.

#include "reports/printer.h"

#include <QFontMetricsF>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// Converts millimetres to page pixels; every length below is given in these units.
constexpr double Mm = Printer::PixelsPerMm;
constexpr double Margin = 20 * Mm;
constexpr double LetterheadWidth = 170 * Mm;
constexpr double LetterheadHeight = 30 * Mm;
constexpr double LegendWidth = 170 * Mm;
// The legend is twelve line heights tall, which gives each legend part room for three cells of
// four lines.
constexpr int LegendLines = 12;
constexpr double BarHeight = 2 * Mm;
// The bar is at most 7 cm long and has at most five segments.
constexpr double BarMaxCentimetres = 7;
constexpr int BarMaxSegments = 5;

// Uses the fewest digits that still read back as the same value, so 500 prints as "500" and 0.5 as
// "0.5".
QString shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The text wrapped to the width in at most maxLines lines; what does not fit is cut off with
// an ellipsis, so that the legend's boxes stay closed.
QStringList fittedLines(const QString &text, double width, const QFont &font, int maxLines)
{
    const QFontMetricsF metrics(font);
    QStringList lines = Printer::wrapLines(text, width, font);
    // Extra lines are joined onto the last kept line rather than dropped, so that its elision
    // shows text was cut. With maxLines 1, every line merges into one and is then elided to the
    // width.
    if (lines.size() > maxLines) {
        const QString rest = lines.mid(maxLines - 1).join(QLatin1Char(' '));
        lines = lines.mid(0, maxLines - 1);
        lines << rest;
    }
    for (QString &line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    return lines;
}

void addLines(PrintElement &group, const QStringList &lines, double x, double y, double width, double lineHeight,
              const QFont &font, int alignment)
{
    for (int i = 0; i < lines.size(); ++i) {
        group.addChild(PrintElement::makeText(QRectF(x, y + i * lineHeight, width, lineHeight), lines.at(i), font,
                                              alignment, Qt::black, false));
    }
}

// One part of the legend: a framed column of label/value cells, each four lines high, with a
// rule between them.
PrintElement legendPart(double x, double width, double lineHeight, const QVector<QPair<QString, QString>> &cells)
{
    const QFont label = Printer::font(10, true);
    const QFont value = Printer::font(10);
    const double inner = width - 2 * Mm;
    PrintElement part = PrintElement::makeGroup(QRectF(x, 0, width, LegendLines * lineHeight), true);
    for (int k = 0; k < cells.size(); ++k) {
        addLines(part, {cells.at(k).first}, 1 * Mm, (4 * k + 0.5) * lineHeight, inner, lineHeight, label,
                 Qt::AlignLeft);
        addLines(part, fittedLines(cells.at(k).second, inner, value, 1), 1 * Mm, (4 * k + 2) * lineHeight, inner,
                 lineHeight, value, Qt::AlignRight);
    }
    for (const double y : {4 * lineHeight, 8 * lineHeight})
        part.addChild(PrintElement::makePolyline({QPointF(0, y), QPointF(width, y)}));
    return part;
}

} // namespace

// These values are only stored here; sitePlanHeader reads them, so they must be set before
// createSitePlanPage builds the legend.
void Printer::setPlanData(double scale, const QString &customer, const QString &place, const QString &street,
                          const QString &title, const QString &commentary, const QString &date)
{
    m_planScale = scale;
    m_planCustomer = customer;
    m_planPlace = place;
    m_planStreet = street;
    m_planTitle = title;
    m_planCommentary = commentary;
    m_planDate = date;
}

void Printer::createSitePlanPage(const QImage &plan, const QString &elementId, int paperSize, int orientation,
                                 int letterheadPosition, int legendPosition)
{
    const QSize size = planPageSize(paperSize, orientation);
    const int width = size.width();
    const int height = size.height();
    PrintPage page(width, height);

    // The plan fills the page inside the 20 mm margins, which is the same area planAreaSize
    // reports.
    PrintElement image =
        PrintElement::makeImage(QRectF(Margin, Margin, width - 2 * Margin, height - 2 * Margin), plan, true, false);
    image.setId(elementId);
    page.addElement(image);

    // Positions 1 to 3 keep the letterhead's own top and 4 to 6 move it to the bottom margin,
    // while (position - 1) % 3 picks the column. For example, 5 gives column 1 and is centred at
    // the bottom. Column 0 keeps the letterhead's own left. Any other position, or a null
    // letterhead rectangle, leaves the letterhead out.
    if (letterheadPosition >= 1 && letterheadPosition <= 6 && !m_letterhead.rect().isNull()) {
        PrintElement letterhead = m_letterhead;
        QRectF rect = letterhead.rect();
        const int column = (letterheadPosition - 1) % 3; // left, centre, right
        if (column == 1)
            rect.moveLeft(width / 2.0 - LetterheadWidth / 2);
        else if (column == 2)
            rect.moveLeft(width - Margin - LetterheadWidth);
        if (letterheadPosition >= 4)
            rect.moveTop(height - Margin - LetterheadHeight);
        letterhead.setRect(rect);
        page.addElement(letterhead);
    }

    // Any nonzero value places the legend at the bottom right, inside the margins.
    if (legendPosition != 0) {
        PrintElement legend = sitePlanHeader();
        QRectF rect = legend.rect();
        rect.moveTopLeft(QPointF(width - rect.width() - Margin, height - rect.height() - Margin));
        legend.setRect(rect);
        page.addElement(legend);
    }
    addPage(page);
}

QSize Printer::planPageSize(int paperSize, int orientation)
{
    int width = paperSize == 0 ? PrintPage::A4Width : PrintPage::A4Height;
    int height = paperSize == 0 ? PrintPage::A4Height : 1586;
    // A nonzero orientation swaps the sides, so a landscape page is the portrait size turned.
    if (orientation != 0)
        std::swap(width, height);
    return QSize(width, height);
}

QSize Printer::planAreaSize(int paperSize, int orientation)
{
    const QSize page = planPageSize(paperSize, orientation);
    // Rounding up means the plan image is never smaller than the room it is drawn into.
    return QSize(int(std::ceil(page.width() - 2 * Margin)), int(std::ceil(page.height() - 2 * Margin)));
}

PrintElement Printer::sitePlanHeader() const
{
    const QFont regular = font(10);
    const QFont bold = font(10, true);
    const double ls = QFontMetricsF(regular).lineSpacing();

    PrintElement block = PrintElement::makeGroup(QRectF(0, 0, LegendWidth, LegendLines * ls), true);
    // White, so that the legend reads clearly where it covers the plan.
    block.setBrush(QBrush(Qt::white, Qt::SolidPattern));

    // The three parts are 45, 80 and 45 mm wide, which together fill LegendWidth of 170 mm.
    block.addChild(legendPart(0, 45 * Mm, ls,
                              {{tr("Kunde:"), m_planCustomer}, {tr("Ort:"), m_planPlace},
                               {tr("Straße, Nr.:"), m_planStreet}}));

    const double titleWidth = 80 * Mm;
    const double inner = titleWidth - 2 * Mm;
    PrintElement title = PrintElement::makeGroup(QRectF(45 * Mm, 0, titleWidth, LegendLines * ls), true);
    addLines(title, {tr("Bestandsplan")}, 1 * Mm, 0.5 * ls, inner, ls, bold, Qt::AlignHCenter);
    addLines(title, fittedLines(m_planTitle, inner, regular, 4), 1 * Mm, 2 * ls, inner, ls, regular, Qt::AlignHCenter);
    title.addChild(scaleBar(QRectF(0, 7 * ls, titleWidth, 4 * ls), m_planScale, regular));
    addLines(title, {tr("(alle Angaben ohne Gewähr)")}, 1 * Mm, 11 * ls, inner, ls, regular, Qt::AlignHCenter);
    block.addChild(title);

    PrintElement scale = legendPart(125 * Mm, 45 * Mm, ls,
                                    {{tr("Maßstab:"), QStringLiteral("1 : %1").arg(shortest(m_planScale))},
                                     {tr("Datum:"), m_planDate}});
    // The commentary fills the three free lines under the part's two cells, inset by 1 mm on each
    // side of the 45 mm column.
    addLines(scale, fittedLines(m_planCommentary, 43 * Mm, regular, 3), 1 * Mm, 9 * ls, 43 * Mm, ls, regular,
             Qt::AlignLeft);
    block.addChild(scale);
    return block;
}

PrintElement Printer::scaleBar(const QRectF &rect, double scale, const QFont &font)
{
    const double ls = QFontMetricsF(font).lineSpacing();
    PrintElement bar = PrintElement::makeGroup(rect, false);
    bar.addChild(PrintElement::makeText(QRectF(0, 0, rect.width(), ls),
                                        tr("Maßstab 1 : %1      1cm ≙ %2m").arg(shortest(scale), shortest(scale / 100)),
                                        font, Qt::AlignHCenter, Qt::black, false));

    // A step of a round number of metres, a quarter of what 7 cm show, at least one metre.
    const double step = std::max(1.0, std::floor(scale * BarMaxCentimetres / 100 * 0.25));
    const double centimetres = step * 100 / scale;
    const double segmentWidth = centimetres * 793 / 21;
    // At scale 500, 500 × 7 / 100 × 0.25 is 8.75, so the step is 8 m, one segment is 1.6 cm and 7
    // / 1.6 gives 4 segments. At scale 10 the step is 1 m and one segment is 10 cm, so no segment
    // is drawn. A zero or NaN scale also gives none, through the finiteness and sign test. The
    // 1e-9 keeps an exact quotient such as 7 / 1.4 from rounding down to 4.
    const int segments = centimetres > 0 && std::isfinite(centimetres)
        ? int(std::min(double(BarMaxSegments), BarMaxCentimetres / centimetres + 1e-9))
        : 0;

    // The segments are centred horizontally, with their top at the middle of the bar's rectangle.
    const double left = rect.width() / 2 - segments * segmentWidth / 2;
    const double top = rect.height() / 2;
    for (int i = 0; i < segments; ++i) {
        PrintElement segment = PrintElement::makeRect(QRectF(left + i * segmentWidth, top, segmentWidth, BarHeight));
        segment.setPen(QPen(Qt::black, 0.4));
        // Empty and filled segments alternate, starting with an empty one.
        segment.setBrush(i % 2 == 1 ? QBrush(Qt::black, Qt::SolidPattern) : QBrush(Qt::NoBrush));
        bar.addChild(segment);
        const double end = left + (i + 1) * segmentWidth;
        // Each label is the distance in metres at a segment's right end, centred in a 20 mm box
        // just below the bar.
        bar.addChild(PrintElement::makeText(QRectF(end - 10 * Mm, top + BarHeight + 1 * Mm, 20 * Mm, ls),
                                            QString::number((i + 1) * step, 'g', 6), font, Qt::AlignHCenter,
                                            Qt::black, false));
    }
    return bar;
}
