/*
 * Holds what every plan element shares: reading and writing the common Position and Pen XML,
 * keeping its own selected and hovered flags, and moving the element by dragging it. The kinds'
 * handles reach the element in two steps. showHandles installs the element as their scene event
 * filter, and filterHandleEvent turns press, move and release into grabber states and passes moves
 * to the virtual handleDragged. penThickness and wholeThickness clamp a thickness for painting.
 * setThickness warns the scene and the grabbers before the geometry grows.
 */
#include "plan/selectableitem.h"

#include "plan/grabbers.h"
#include "plan/planxml.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>

#include <cmath>

namespace {
// Thicker walls than this are no site plan; keeps pens and handles paintable.
constexpr double MaxThickness = 10000.0;
} // namespace

double penThickness(double thickness)
{
    // The negated comparison also sends NaN to 0, because NaN > 0 is false; example: -3 and NaN
    // give 0, 20000 gives 10000, and 2.5 stays 2.5.
    if (!(thickness > 0))
        return 0;
    return std::min(thickness, MaxThickness);
}

int wholeThickness(double thickness)
{
    // Truncates toward zero after clamping: 2.9 gives 2, 20000 gives 10000.
    return int(penThickness(thickness));
}

SelectableItem::SelectableItem(QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
    init();
    // Flat caps end a painted line exactly at its two points, and miter joins keep corners sharp.
    m_pen.setCapStyle(Qt::FlatCap);
    m_pen.setJoinStyle(Qt::MiterJoin);
}

SelectableItem::SelectableItem(const QDomElement &element, QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
    init();
    // With several Position children each one sets the position in turn, so the last wins;
    // readNumber is given m_readProblems to add its doubts to.
    for (const QDomElement &position : PlanXml::children(element, QStringLiteral("Position")))
        setPos(PlanXml::readNumber(position, QStringLiteral("x"), 0.0, &m_readProblems),
               PlanXml::readNumber(position, QStringLiteral("y"), 0.0, &m_readProblems));
    // As with Position, the last Pen child wins; m_pen is reset first, so a damaged pen leaves the
    // default pen rather than an earlier child's pen.
    for (const QDomElement &pen : PlanXml::children(element, QStringLiteral("Pen"))) {
        const QString data = pen.attribute(QStringLiteral("main"));
        m_pen = QPen();
        if (!data.isEmpty() && !PlanXml::readPen(data, &m_pen))
            m_readProblems << tr("Der Stift eines Elements ist beschädigt.");
        double thickness = PlanXml::readNumber(pen, QStringLiteral("thickness"), 1.0, &m_readProblems);
        // A negative or oversized thickness is reported and replaced by 1.0; example: 20000 is
        // reported and becomes 1.0, while exactly 10000 is kept.
        if (thickness < 0 || thickness > MaxThickness) {
            m_readProblems << tr("Die Stärke %1 eines Elements ist unbrauchbar.").arg(thickness);
            thickness = 1.0;
        }
        m_thickness = thickness;
    }
}

void SelectableItem::init()
{
    // Handles and content are children, so they are clipped to the element's shape.
    setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    // Hover events drive m_hovered and, in the line kind, whether handles show.
    setAcceptHoverEvents(true);
}

SelectableItem *SelectableItem::fromItem(QGraphicsItem *item)
{
    // qobject_cast yields null for any graphics object of another class, and items that are not
    // graphics objects give null from toGraphicsObject.
    return item ? qobject_cast<SelectableItem *>(item->toGraphicsObject()) : nullptr;
}

QDomElement SelectableItem::toElement(const QString &tag, QDomDocument &document) const
{
    // Only the common part; the kinds call this first and then add their Type attribute and
    // children.
    QDomElement element = document.createElement(tag);
    QDomElement position = document.createElement(QStringLiteral("Position"));
    position.setAttribute(QStringLiteral("x"), PlanXml::number(pos().x()));
    position.setAttribute(QStringLiteral("y"), PlanXml::number(pos().y()));
    element.appendChild(position);
    QDomElement pen = document.createElement(QStringLiteral("Pen"));
    pen.setAttribute(QStringLiteral("main"), PlanXml::penData(m_pen));
    pen.setAttribute(QStringLiteral("thickness"), PlanXml::number(m_thickness));
    element.appendChild(pen);
    return element;
}

// Does nothing here; only kinds that turn override it.
void SelectableItem::rotate(double)
{
}

void SelectableItem::setThickness(double thickness)
{
    // The outline and the handles grow with the thickness.
    prepareGeometryChange();
    // Each child that is a Grabber gets aboutToResize before m_thickness changes; other children
    // are skipped.
    for (QGraphicsItem *child : childItems()) {
        if (auto *grabber = dynamic_cast<Grabber *>(child))
            grabber->aboutToResize();
    }
    m_thickness = thickness;
}

void SelectableItem::showHandles(const QList<QGraphicsItem *> &handles, bool show)
{
    for (QGraphicsItem *handle : handles) {
        handle->setVisible(show);
        // While a handle is shown, its scene events pass through this element's sceneEventFilter;
        // a hidden handle is detached again.
        if (show)
            handle->installSceneEventFilter(this);
        else
            handle->removeSceneEventFilter(this);
    }
    update();
}

bool SelectableItem::filterHandleEvent(Grabber *grabber, QEvent *event)
{
    // Hover and other events pass through here too; only mouse events are cast.
    const auto mouse = [event] { return static_cast<QGraphicsSceneMouseEvent *>(event); };
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
        // The down position is stored in the handle's own coordinates, and later moves of the same
        // handle are measured against it.
        grabber->setMouseState(Grabber::Pressed);
        grabber->setMouseDownPos(mouse()->pos());
        m_selected = true;
        emit selected();
        // The press is accepted and taken, so the element itself never receives it and does not
        // start a move of its own.
        event->accept();
        return true;
    case QEvent::GraphicsSceneMouseRelease:
        grabber->setMouseState(Grabber::Released);
        // The release only resets the state; nothing is emitted.
        return true;
    case QEvent::GraphicsSceneMouseMove:
        grabber->setMouseState(Grabber::Moving);
        handleDragged(grabber, mouse());
        return true;
    default:
        // Other events, such as hover, go on to the handle.
        return false;
    }
}

void SelectableItem::handleDragged(Grabber *, QGraphicsSceneMouseEvent *)
{
}

void SelectableItem::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    // Only the flag changes here; the line kind shows its handles after calling this.
    m_hovered = true;
}

void SelectableItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    m_hovered = false;
}

void SelectableItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepting the press makes this item the mouse grabber, so later moves and the release come
    // here.
    event->accept();
    m_selected = true;
    m_mouseDownPos = event->pos();
    emit selected();
}

void SelectableItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // event->pos() is in item coordinates, which move with the item, so adding the offset from the
    // press point keeps that point under the cursor; example: pressed at (10,10) with the mouse
    // now at (13,14), the item moves by (3,4).
    setPos(pos() + (event->pos() - m_mouseDownPos));
    emit moved();
}

void SelectableItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepted so the release ends the grab here; no state changes.
    event->accept();
}
