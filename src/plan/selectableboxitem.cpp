/*
 * Implements a box element of the plan: an outer rectangle from the item's origin, holding an
 * inner rectangle at m_innerOffset that is drawn, snapped to and resized. Eight grabber children,
 * four corners and four sides, sit on the inner rectangle and show while the box is hovered. The
 * box filters their events, so a drag reaches handleDragged(). Every size change goes through
 * setSize(), which derives the inner size as the outer size less m_margin and puts the handles
 * back. The file form keeps the outer size and three style integers that decide how paint() draws
 * the box.
 */
#include "plan/selectableboxitem.h"

#include "plan/grabbers.h"
#include "plan/planxml.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

SelectableBoxItem::SelectableBoxItem(QGraphicsItem *parent)
    : SelectableItem(parent)
{
    createHandles();
}

SelectableBoxItem::SelectableBoxItem(const QDomElement &element, QGraphicsItem *parent)
    : SelectableItem(element, parent)
    , m_outerWidth(200)
    , m_outerHeight(100)
    , m_showBox(0)
    , m_drawBox(0)
    , m_box(0)
{
    // With several Size children the last one wins, and the same holds for Style below.
    for (const QDomElement &size : PlanXml::children(element, QStringLiteral("Size"))) {
        m_outerWidth = PlanXml::readNumber(size, QStringLiteral("width"), 200, &m_readProblems);
        m_outerHeight = PlanXml::readNumber(size, QStringLiteral("height"), 100, &m_readProblems);
    }
    // A box without extent could be neither seen nor grabbed: it gets the size of a box whose
    // file gives none.
    if (!(m_outerWidth > 0) || !(m_outerHeight > 0)) {
        m_readProblems << tr("Ein Element hat die unbrauchbare Größe %1 × %2; es wurde auf die Standardgröße gesetzt.")
                              .arg(PlanXml::number(m_outerWidth), PlanXml::number(m_outerHeight));
        // Written as !(x > 0), so a NaN is replaced along with zero and negatives; only the bad
        // dimension is reset, so 0 × 50 becomes 200 × 50.
        if (!(m_outerWidth > 0))
            m_outerWidth = 200;
        if (!(m_outerHeight > 0))
            m_outerHeight = 100;
    }
    for (const QDomElement &style : PlanXml::children(element, QStringLiteral("Style"))) {
        m_showBox = PlanXml::readInteger(style, QStringLiteral("showBox"), &m_readProblems);
        m_drawBox = PlanXml::readInteger(style, QStringLiteral("drawBox"), &m_readProblems);
        m_box = PlanXml::readInteger(style, QStringLiteral("box"), &m_readProblems);
    }
    // The inner size follows from the outer one read, so the file's sizes are outer sizes,
    // matching what toElement() writes.
    m_innerWidth = m_outerWidth - m_margin.width();
    m_innerHeight = m_outerHeight - m_margin.height();
    createHandles();
}

void SelectableBoxItem::createHandles()
{
    // Each index i names both kinds: corners clockwise from top-left, sides top, right, bottom,
    // left, the order in which handleDragged() reads its factors.
    for (int i = 0; i < 4; ++i) {
        m_corners[i] = new CornerGrabber(this, i);
        m_sides[i] = new SideGrabber(this, i);
    }
    placeHandles();
}

QList<QGraphicsItem *> SelectableBoxItem::handles() const
{
    QList<QGraphicsItem *> all;
    for (CornerGrabber *corner : m_corners)
        all << corner;
    for (SideGrabber *side : m_sides)
        all << side;
    return all;
}

void SelectableBoxItem::placeHandles()
{
    const double x0 = m_innerOffset.x();
    const double y0 = m_innerOffset.y();
    const double iw = m_innerWidth;
    const double ih = m_innerHeight;
    // Corners lie on the inner rectangle's corners; sides lie at the middle of their edge, moved 3
    // along it.
    m_corners[0]->setPos(x0, y0);
    m_corners[1]->setPos(x0 + iw, y0);
    m_corners[2]->setPos(x0 + iw, y0 + ih);
    m_corners[3]->setPos(x0, y0 + ih);
    m_sides[0]->setPos(x0 + iw / 2 + 3, y0);
    m_sides[1]->setPos(x0 + iw, y0 + ih / 2 + 3);
    m_sides[2]->setPos(x0 + iw / 2 + 3, y0 + ih);
    // The left handle sits 3.5 higher than the right one; plans place it there.
    m_sides[3]->setPos(x0, ih / 2 + 3);
}

void SelectableBoxItem::setSize(const QSizeF &size)
{
    // Needed before the outer size changes, because boundingRect() is built from it; nothing is
    // announced or repainted here, which setWidth() and setHeight() do.
    prepareGeometryChange();
    m_outerWidth = size.width();
    m_outerHeight = size.height();
    m_innerWidth = m_outerWidth - m_margin.width();
    m_innerHeight = m_outerHeight - m_margin.height();
    placeHandles();
}

void SelectableBoxItem::setInnerSize(const QSizeF &size)
{
    setSize(QSizeF(size.width() + m_margin.width(), size.height() + m_margin.height()));
}

void SelectableBoxItem::setInnerPos(const QPointF &pos)
{
    setPos(pos - m_innerOffset);
}

QPointF SelectableBoxItem::innerPos() const
{
    return pos() + m_innerOffset;
}

QRectF SelectableBoxItem::innerRect() const
{
    return QRectF(0, 0, m_innerWidth, m_innerHeight);
}

void SelectableBoxItem::setWidth(double width)
{
    // width is the inner width; the outer height is kept.
    setSize(QSizeF(width + m_margin.width(), m_outerHeight));
    update();
    emit sizeChanged(size());
}

void SelectableBoxItem::setHeight(double height)
{
    setSize(QSizeF(m_outerWidth, height + m_margin.height()));
    update();
    emit sizeChanged(size());
}

QSizeF SelectableBoxItem::sizeOrFallback(const QSizeF &size, const QSize &fallback)
{
    // Falls back when the absolute width and height add up to less than 10: (3, 4) gives the
    // fallback, while (-6, 5) is kept, sign and all.
    return std::fabs(size.width()) + std::fabs(size.height()) < 10 ? QSizeF(fallback) : size;
}

QRectF SelectableBoxItem::contentRect() const
{
    // Starts 2 in from the inner top-left but is only 2 narrower and lower, so it ends on the
    // inner rectangle's right and bottom edges.
    return QRectF(m_innerOffset.x() + 2, m_innerOffset.y() + 2, m_innerWidth - 2, m_innerHeight - 2);
}

QRectF SelectableBoxItem::boundingRect() const
{
    return QRectF(0, 0, m_outerWidth, m_outerHeight);
}

QSizeF SelectableBoxItem::size() const
{
    return QSizeF(m_innerWidth, m_innerHeight);
}

void SelectableBoxItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // showBox 1 draws only while hovered or selected, 0 draws always, and any other value never
    // draws.
    if (m_showBox == 1 && !m_hovered && !m_selected)
        return;
    if (m_showBox != 0 && m_showBox != 1)
        return;
    // Selected but not hovered gets a one-pixel blue frame around the outer rectangle; with
    // showBox 1 that frame is all that is drawn.
    if (m_selected && !m_hovered) {
        m_pen.setWidth(0);
        m_pen.setColor(Qt::blue);
        m_pen.setStyle(Qt::SolidLine);
        painter->setPen(m_pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(boundingRect());
        if (m_showBox != 0)
            return;
    }
    // Drawn as thick as stored: a wall given in millimetres is a fraction of a unit.
    const double width = penThickness(m_thickness);
    m_pen.setWidthF(width);
    // A nonzero drawBox dots the outline; box 1 leaves the box unfilled, and any other value fills
    // it opaque white.
    m_pen.setStyle(m_drawBox != 0 ? Qt::DotLine : Qt::SolidLine);
    m_pen.setColor(Qt::black);
    painter->setPen(m_pen);
    painter->setBrush(m_box != 1 ? QBrush(QColor(255, 255, 255, 255)) : QBrush(Qt::NoBrush));
    // The outline lies inside the inner rectangle, whatever its width.
    const double h = width / 2.0;
    const QPointF offset = m_innerOffset;
    // With a pen 4 wide the rectangle runs from offset + (2, 2) to offset + (innerWidth − 2,
    // innerHeight − 2), so the stroke's outer edge meets the inner rectangle.
    painter->drawRect(QRectF(offset + QPointF(h, h), offset + QPointF(m_innerWidth - h, m_innerHeight - h)));
}

QList<QPointF> SelectableBoxItem::snapPoints() const
{
    QList<QPointF> points;
    for (CornerGrabber *corner : m_corners)
        points << mapToScene(corner->pos());
    return points;
}

QList<QLineF> SelectableBoxItem::snapLines() const
{
    const QPointF topLeft = innerPos();
    const QPointF topRight = topLeft + QPointF(m_innerWidth, 0);
    const QPointF bottomRight = topLeft + QPointF(m_innerWidth, m_innerHeight);
    const QPointF bottomLeft = topLeft + QPointF(0, m_innerHeight);
    return {QLineF(topLeft, topRight), QLineF(topRight, bottomRight), QLineF(bottomRight, bottomLeft),
            QLineF(topLeft, bottomLeft)};
}

QDomElement SelectableBoxItem::toElement(const QString &tag, QDomDocument &document) const
{
    QDomElement element = SelectableItem::toElement(tag, document);
    element.setAttribute(QStringLiteral("Type"), QStringLiteral("BOX"));
    QDomElement size = document.createElement(QStringLiteral("Size"));
    size.setAttribute(QStringLiteral("width"), PlanXml::number(m_outerWidth));
    size.setAttribute(QStringLiteral("height"), PlanXml::number(m_outerHeight));
    element.appendChild(size);
    QDomElement style = document.createElement(QStringLiteral("Style"));
    style.setAttribute(QStringLiteral("showBox"), QString::number(m_showBox));
    style.setAttribute(QStringLiteral("drawBox"), QString::number(m_drawBox));
    style.setAttribute(QStringLiteral("box"), QString::number(m_box));
    element.appendChild(style);
    return element;
}

void SelectableBoxItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    SelectableItem::hoverEnterEvent(event);
    showHandles(handles(), true);
}

void SelectableBoxItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    SelectableItem::hoverLeaveEvent(event);
    showHandles(handles(), false);
}

bool SelectableBoxItem::sceneEventFilter(QGraphicsItem *watched, QEvent *event)
{
    if (watched->type() != CornerGrabber::Type && watched->type() != SideGrabber::Type)
        return false;
    return filterHandleEvent(static_cast<Grabber *>(watched), event);
}

// Each move resizes by the distance moved since the previous one: the handle moves with its
// corner, so the press point in its coordinates stays under the mouse.
void SelectableBoxItem::handleDragged(Grabber *grabber, QGraphicsSceneMouseEvent *event)
{
    const bool corner = grabber->type() == CornerGrabber::Type;
    prepareGeometryChange();
    // Press point minus the current point, both in the handle's coordinates: dragging 10 to the
    // right gives d.x = -10.
    const QPointF d = grabber->mouseDownPos() - event->pos();
    // Which way the drag grows the box, per corner (clockwise from top-left) and per side
    // (top, right, bottom, left).
    static const QPointF cornerFactors[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    static const QPointF sideFactors[4] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    const int index = grabber->index();
    // The bottom-right corner has factors (-1, -1), so that drag adds 10 to the width; the
    // top-left has (1, 1), so a drag 10 to the left adds 10.
    const QPointF f = corner ? cornerFactors[index] : sideFactors[index];
    const double w = std::max(MinimumOuterSize, m_outerWidth + d.x() * f.x());
    const double h = std::max(MinimumOuterSize, m_outerHeight + d.y() * f.y());
    // The growth after the clamp to MinimumOuterSize, so a box already at its minimum neither
    // shrinks further nor moves.
    const double gw = w - m_outerWidth;
    const double gh = h - m_outerHeight;
    setSize(QSizeF(m_outerWidth + gw, m_outerHeight + gh));

    // The edges opposite the handle stay where they are.
    const bool movesLeft = corner ? (index == 0 || index == 3) : index == 3;
    const bool movesTop = corner ? (index == 0 || index == 1) : index == 0;
    // A top-left drag that adds 10 to the width moves the item 10 to the left, which keeps the
    // right edge in place.
    moveBy(movesLeft ? -gw : 0, movesTop ? -gh : 0);

    placeHandles();
    if (corner)
        emit cornerMoved();
    else
        emit sideMoved();
    emit sizeChanged(size());
}
