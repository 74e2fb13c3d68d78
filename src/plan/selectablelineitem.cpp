/*
 * Draws a straight wall line whose start is the item's position and whose end m_end is stored
 * relative to it, so moving the start changes both pos and m_end. Two LineCornerGrabber children,
 * index 0 at the start and 1 at the end, are put back in place by placeHandles after each change
 * of either point. Dragging a handle reaches handleDragged through filterHandleEvent, and with
 * Ctrl held the dragged point turns to the nearest 15-degree step. The snap methods move one end
 * onto the first target within SnapDistance, using perpendicular feet for lines. Changes of length
 * emit sizeChanged with the length as width.
 */
#include "plan/selectablelineitem.h"

#include "plan/grabbers.h"
#include "plan/planxml.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QVector2D>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// The feet of the perpendiculars from p on the infinite lines through the lines, in their
// order; a line without direction has none.
QList<QPointF> feet(const QPointF &p, const QList<QLineF> &lines)
{
    QList<QPointF> found;
    for (const QLineF &line : lines) {
        // normalVector is perpendicular to the line, so a line from p in that direction meets it
        // at the foot; the lines are treated as infinite, so feet beyond the segment's ends count
        // too.
        const QLineF normal = line.normalVector();
        const QLineF toLine(p, p + (normal.p2() - normal.p1()));
        QPointF foot;
        if (toLine.intersects(line, &foot) != QLineF::NoIntersection)
            found << foot;
    }
    return found;
}

bool withinSnap(const QPointF &a, const QPointF &b)
{
    // Strictly less: a point exactly SnapDistance away does not snap.
    return QVector2D(a - b).length() < SelectableLineItem::SnapDistance;
}

} // namespace

SelectableLineItem::SelectableLineItem(const QPointF &end, QGraphicsItem *parent)
    : SelectableItem(parent)
    , m_end(end)
{
    // The start is (0,0) in item coordinates, so only the end is stored.
    createHandles();
}

SelectableLineItem::SelectableLineItem(const QDomElement &element, QGraphicsItem *parent)
    : SelectableItem(element, parent)
{
    // With several End children the last one wins; readNumber is given m_readProblems for its
    // doubts.
    for (const QDomElement &end : PlanXml::children(element, QStringLiteral("End")))
        m_end = QPointF(PlanXml::readNumber(end, QStringLiteral("x"), 0.0, &m_readProblems),
                        PlanXml::readNumber(end, QStringLiteral("y"), 0.0, &m_readProblems));
    createHandles();
}

void SelectableLineItem::createHandles()
{
    m_startHandle = new LineCornerGrabber(this, 0);
    m_endHandle = new LineCornerGrabber(this, 1);
    placeHandles();
}

void SelectableLineItem::placeHandles()
{
    m_startHandle->setPos(0, 0);
    // Handles are children, so they sit in item coordinates: the start at the origin, the end at
    // m_end.
    m_endHandle->setPos(m_end);
}

QList<QGraphicsItem *> SelectableLineItem::handles() const
{
    return {m_startHandle, m_endHandle};
}

void SelectableLineItem::setLength(double length)
{
    prepareGeometryChange();
    // Keeps the direction and rescales; example: end (3,4) with length 10 becomes (6,8). A zero
    // end has no direction and stays at the start.
    const QVector2D direction = QVector2D(m_end).normalized();
    m_end = (direction * float(length)).toPointF();
    placeHandles();
    update();
}

QSizeF SelectableLineItem::size() const
{
    // The width carries the length; example: end (3,4) gives 5 x 0.
    return QSizeF(QVector2D(m_end).length(), 0);
}

QRectF SelectableLineItem::boundingRect() const
{
    const double e = std::max(m_thickness, 5.0);
    // normalized makes the rectangle valid when the end lies left of or above the start.
    return QRectF(QPointF(0, 0), m_end).normalized().adjusted(-e, -e, e, e);
}

// The line widened by the thickness (at least 10) on each side and lengthened as much at each
// end, so that thin walls are easy to hit. A line without length has a point for a shape.
QPainterPath SelectableLineItem::shape() const
{
    // a is the direction scaled to w, and p is a turned by a right angle. Example: end (100,0)
    // with thickness 1 gives w 10, a (10,0), p (0,-10) and corners (-10,-10), (110,-10), (110,10),
    // (-10,10).
    const QVector2D direction = QVector2D(m_end).normalized();
    const float w = float(std::max(m_thickness, 10.0));
    const QPointF a = (direction * w).toPointF();
    const QPointF p(a.y(), -a.x());
    QPainterPath path;
    path.addPolygon(QPolygonF({-a + p, m_end + a + p, m_end + a - p, -a - p}));
    path.closeSubpath();
    return path;
}

void SelectableLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // A thickness of 0 or less paints with width 0, which QPainter draws as a cosmetic one-pixel
    // line.
    m_pen.setWidthF(penThickness(m_thickness));
    m_pen.setColor(Qt::black);
    m_pen.setStyle(Qt::SolidLine);
    painter->setPen(m_pen);
    painter->drawLine(QPointF(0, 0), m_end);
}

QList<QPointF> SelectableLineItem::snapPoints() const
{
    // The handles sit on the two ends, so their scene positions are the ends in scene coordinates.
    return {mapToScene(m_startHandle->pos()), mapToScene(m_endHandle->pos())};
}

QList<QLineF> SelectableLineItem::snapLines() const
{
    return {QLineF(mapToScene(m_startHandle->pos()), mapToScene(m_endHandle->pos()))};
}

QDomElement SelectableLineItem::toElement(const QString &tag, QDomDocument &document) const
{
    QDomElement element = SelectableItem::toElement(tag, document);
    element.setAttribute(QStringLiteral("Type"), QStringLiteral("LINE"));
    QDomElement end = document.createElement(QStringLiteral("End"));
    end.setAttribute(QStringLiteral("x"), PlanXml::number(m_end.x()));
    end.setAttribute(QStringLiteral("y"), PlanXml::number(m_end.y()));
    element.appendChild(end);
    return element;
}

void SelectableLineItem::moveStart(const QPointF &start)
{
    // m_end is relative to pos, so it shrinks by the start's shift and the end stays put; example:
    // pos (0,0), end (10,0) and new start (2,0) give end (8,0).
    m_end -= start - pos();
    setPos(start);
    placeHandles();
}

bool SelectableLineItem::snapStartToLines(const QList<QLineF> &lines)
{
    return snapTo(Start, feet(pos(), lines));
}

bool SelectableLineItem::snapStartToPoints(const QList<QPointF> &points)
{
    return snapTo(Start, points);
}

bool SelectableLineItem::snapEndToLines(const QList<QLineF> &lines)
{
    // pos() + m_end is the end in the same coordinates as pos.
    return snapTo(End, feet(pos() + m_end, lines));
}

bool SelectableLineItem::snapEndToPoints(const QList<QPointF> &points)
{
    return snapTo(End, points);
}

bool SelectableLineItem::snapTo(Which which, const QList<QPointF> &targets)
{
    prepareGeometryChange();
    const QPointF point = which == Start ? pos() : pos() + m_end;
    // Targets are tried in their order and the first within reach wins, not the nearest.
    for (const QPointF &target : targets) {
        if (!withinSnap(point, target))
            continue;
        if (which == Start) {
            moveStart(target);
        } else {
            // Only the end moves; pos and the start stay.
            m_end = target - pos();
            placeHandles();
        }
        emit sizeChanged(size());
        return true;
    }
    // No target within reach leaves both ends and emits nothing.
    return false;
}

QPointF SelectableLineItem::snapAngle(const QPointF &point, const QPointF &pivot)
{
    const QPointF v = point - pivot;
    double angle;
    // A vector without horizontal part gets a whole multiple of 15 here, so it comes back
    // unchanged.
    if (std::fabs(v.x()) <= 1e-12)
        angle = v.y() >= 0 ? 90.0 : -90.0;
    else
        angle = -qRadiansToDegrees(std::atan2(v.y(), v.x()));
    const double k = std::round(angle / 15.0); // half away from zero
    // Example: pivot (0,0) and point (10,1) give angle about -5.71, k 0 and delta about 5.71, and
    // the turn below yields about (10.05,0), the same length laid flat.
    const double delta = 15.0 * k - angle;
    // An angle already on a step returns the point untouched, free of rounding noise.
    if (std::fabs(delta) <= 1e-12)
        return point;
    const double r = qDegreesToRadians(delta);
    // Turns v by delta about the pivot, in the sense that matches the flipped angle.
    return QPointF(pivot.x() + std::cos(r) * v.x() + std::sin(r) * v.y(),
                   pivot.y() + std::cos(r) * v.y() - std::sin(r) * v.x());
}

void SelectableLineItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    SelectableItem::hoverEnterEvent(event);
    // Handles show only while the line is hovered.
    showHandles(handles(), true);
}

void SelectableLineItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    SelectableItem::hoverLeaveEvent(event);
    showHandles(handles(), false);
}

bool SelectableLineItem::sceneEventFilter(QGraphicsItem *watched, QEvent *event)
{
    // Events of any other watched item pass on unfiltered.
    if (watched->type() != LineCornerGrabber::Type)
        return false;
    return filterHandleEvent(static_cast<Grabber *>(watched), event);
}

void SelectableLineItem::handleDragged(Grabber *grabber, QGraphicsSceneMouseEvent *event)
{
    prepareGeometryChange();
    // The handle is moved with its end after each drag step, so d is the mouse's travel since the
    // handle was last placed.
    const QPointF d = grabber->mouseDownPos() - event->pos();
    // Only Ctrl alone snaps; with Shift or another modifier held as well there is no snapping.
    const bool snap = event->modifiers() == Qt::ControlModifier;
    if (grabber->index() == 1) {
        QPointF end = m_end - d;
        if (snap)
            end = snapAngle(end, QPointF(0, 0));
        m_end = end;
    } else {
        QPointF start = pos() - d;
        // The start turns about the end, both in the same coordinates as pos.
        if (snap)
            start = snapAngle(start, pos() + m_end);
        // moveStart keeps the end where it is in the scene.
        moveStart(start);
    }
    placeHandles();
    update();
    emit cornerMoved();
    emit sizeChanged(size());
}
