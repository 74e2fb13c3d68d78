/*
 * Paints boxed text over the 3D picture at the projection of a point in space, and decides which
 * labels of a picture may be painted and clicked. The box size is measured lazily from the wrapped
 * line count. paint keeps the laid-out outline (box plus pointer triangle) and text until the
 * text, font, offset, look or scale change, and at a one-to-one transform draws them from a cached
 * image. LabelPlacement is to be asked about each label in painting order before it is painted. It
 * records the placed boxes in a coarse grid and marks later overlapping labels as crowded, which
 * contains then reads.
 */
#include "view3d/label3d.h"

#include "foundation/config.h"
#include "foundation/global.h"
#include "view3d/camera.h"
#include "view3d/domnumbers.h"
#include "view3d/manipulatedsystem3d.h"
#include "view3d/object3d.h"
#include "view3d/system3d.h"
#include "view3d/window3d.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

// Words are joined while the pair stays below this width; wrapped text gets a box this wide.
const int WrapWidth = 150;
const int WrappedBoxWidth = 160;

} // namespace

Label3D::Label3D(Object3D *owner) : m_owner(owner), m_frame(new System3D)
{
    // A configured size below 1 gives a 1-point font.
    m_font.setPointSize(std::max(1, Global::instance()->config()->labelFontSize()));
    if (owner)
        m_frame->setReferenceSystem(owner->system());
    forgetSize();
}

Label3D::~Label3D()
{
    delete m_frame;
}

void Label3D::setText(const QString &text)
{
    m_text = text;
    forgetSize();
}

void Label3D::setFontSize(double size)
{
    m_font.setPointSize(std::max(1, int(size)));
    forgetSize();
}

void Label3D::setOffset(const QPointF &offset)
{
    m_x = offset.x();
    m_y = offset.y();
}

int Label3D::wrappedLineCount(const QString &text, const QFont &font)
{
    // Joining is greedy: each word absorbs its neighbour while the pair is narrower than 150
    // pixels and the word does not end in a line break, and then the next word is tried. Words are
    // split only at spaces, so a break inside a word does not split it. Empty text gives 0 lines.
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QFontMetrics metrics(font);
    int i = 0;
    while (i < words.size() - 1) {
        const QString joined = words[i] + QLatin1Char(' ') + words[i + 1];
        if (!words[i].endsWith(QLatin1Char('\n')) && metrics.horizontalAdvance(joined) < WrapWidth) {
            words[i] = joined;
            words.removeAt(i + 1);
        } else {
            ++i;
        }
    }
    return words.size();
}

QRectF Label3D::box() const
{
    if (!m_boxValid) {
        const QFontMetrics metrics(m_font);
        const int lines = wrappedLineCount(m_text, m_font);
        const int spacing = metrics.lineSpacing();
        // One line gives the text's width plus 6 by two line spacings. Any other count, 0
        // included, gets 160 pixels and one spacing more than the lines: three lines at a spacing
        // of 15 make a box 60 high.
        if (lines == 1)
            m_box = QRectF(0, 0, metrics.horizontalAdvance(m_text) + 6, 2 * spacing);
        else
            m_box = QRectF(0, 0, WrappedBoxWidth, spacing * (lines + 1));
        m_boxValid = true;
    }
    return m_box;
}

QPointF Label3D::anchorPoint(const Camera *camera, bool *inFront) const
{
    const Vector3D projected = camera->projectedCoordinatesOf(m_frame->position());
    if (inFront)
        *inFront = projected.z < 1.0;
    return QPointF(m_x + projected.x, m_y + projected.y);
}

bool Label3D::contains(const QPoint &pos, const Camera *camera) const
{
    return !m_crowded && box().translated(anchorPoint(camera, nullptr)).contains(pos);
}

bool LabelPlacement::place(const Label3D *label, const Camera *camera)
{
    // These cases return before m_crowded is touched, so the label keeps the flag from its last
    // placement.
    if (!label->isVisible() || label->text().isEmpty())
        return false;
    bool inFront = false;
    const QRectF box = label->box().translated(label->anchorPoint(camera, &inFront));
    if (!inFront || !std::isfinite(box.left()) || !std::isfinite(box.top()))
        return false;
    // Cells of 128 pixels: a box touches a few of them.
    constexpr double Cell = 128.0;
    // Pixel coordinates become cell numbers, clamped to a billion cells either way so the cast to
    // qint64 cannot overflow: x = 300 is cell 2 and x = -10 is cell -1.
    const auto cellOf = [](double v) { return qint64(std::floor(std::clamp(v / Cell, -1e9, 1e9))); };
    const qint64 left = cellOf(box.left());
    const qint64 right = cellOf(box.right());
    const qint64 top = cellOf(box.top());
    const qint64 bottom = cellOf(box.bottom());
    // The low 32 bits of each cell number together make one 64-bit key.
    const auto key = [](qint64 x, qint64 y) { return (quint64(quint32(x)) << 32) | quint32(y); };
    // Every cell the box touches is searched, and one earlier box overlapping it is enough to
    // leave this label out.
    for (qint64 x = left; x <= right; ++x) {
        for (qint64 y = top; y <= bottom; ++y) {
            const auto placed = m_cells.constFind(key(x, y));
            if (placed == m_cells.constEnd())
                continue;
            for (const QRectF &other : *placed) {
                if (other.intersects(box)) {
                    label->m_crowded = true;
                    return false;
                }
            }
        }
    }
    // Only a clear box is recorded, in every cell it touches: a box across two by two cells is
    // stored four times, so any later box meeting it in any of those cells finds it.
    for (qint64 x = left; x <= right; ++x) {
        for (qint64 y = top; y <= bottom; ++y)
            m_cells[key(x, y)].append(box);
    }
    label->m_crowded = false;
    return true;
}

void Label3D::mousePressEvent(QMouseEvent *event)
{
    // The press position is the start of a drag; each move adds the distance from the last
    // position.
    m_lastMouseX = event->pos().x();
    m_lastMouseY = event->pos().y();
}

void Label3D::mouseMoveEvent(QMouseEvent *event, Window3D *view)
{
    // A move with the left button held together with any other button is ignored.
    if (event->buttons() != Qt::LeftButton)
        return;
    m_x += event->pos().x() - m_lastMouseX;
    m_y += event->pos().y() - m_lastMouseY;
    m_lastMouseX = event->pos().x();
    m_lastMouseY = event->pos().y();
    if (view)
        view->renderLater();
}

void Label3D::paint(QPainter *painter, const Camera *camera, double scale) const
{
    // The comparison also rejects a scale that is not a number.
    if (!m_visible || m_text.isEmpty() || !(scale > 0.0))
        return;
    bool inFront = false;
    const QPointF anchor = anchorPoint(camera, &inFront) / scale;
    if (!inFront)
        return;
    // Outline and text only move with the anchor between frames: they are laid out once, relative
    // to it, and laid out again when the text, font, offset, look or scale change.
    const QPointF offset(m_x, m_y);
    if (!m_painted || m_paintedScale != scale || m_paintedOffset != offset
        || m_paintedText != m_text || m_paintedFont != m_font || m_paintedRounded != m_rounded
        || m_paintedPointer != m_pointer) {
        layOut(scale);
        m_painted = true;
        m_paintedScale = scale;
        m_paintedOffset = offset;
        m_paintedText = m_text;
        m_paintedFont = m_font;
        m_paintedRounded = m_rounded;
        m_paintedPointer = m_pointer;
    }
    // Only an identity or translating transform takes the sprite path; a scaled or rotated painter
    // draws the outline and text directly.
    if (painter->transform().type() <= QTransform::TxTranslate) {
        // At one to one, as on screen, a picture of the label made once is far cheaper to draw
        // than its outline and text each frame. Whole pixels keep it sharp.
        if (m_sprite.isNull())
            makeSprite();
        // The sprite's origin, relative to the anchor, may be negative when the pointer reaches
        // above or to the left of the box.
        painter->drawImage(QPointF(std::round(anchor.x()), std::round(anchor.y())) + m_spriteOrigin,
                           m_sprite);
        return;
    }
    painter->save();
    painter->translate(anchor);
    drawLaidOut(painter);
    painter->restore();
}

void Label3D::drawLaidOut(QPainter *painter) const
{
    painter->setBrush(QBrush(m_background));
    QPen pen;
    // The pen thins with scale, like every size in layOut.
    pen.setWidthF(1.0 / m_paintedScale);
    painter->setPen(pen);
    painter->setFont(m_paintedTextFont);
    painter->drawPath(m_outline);
    painter->drawStaticText(m_textPosition, m_staticText);
}

void Label3D::makeSprite() const
{
    // The image covers the outline, the pointer and the text, with 2 pixels more on each side for
    // antialiasing.
    const QRectF bounds = m_outline.boundingRect()
                              .united(QRectF(m_textPosition, m_staticText.size()))
                              .adjusted(-2.0, -2.0, 2.0, 2.0);
    // Flooring the origin and rounding the size up keep the image on whole pixels; an empty bound
    // still gets a 1 by 1 image.
    m_spriteOrigin = QPointF(std::floor(bounds.left()), std::floor(bounds.top()));
    const QSize size(int(std::ceil(bounds.right() - m_spriteOrigin.x())),
                     int(std::ceil(bounds.bottom() - m_spriteOrigin.y())));
    m_sprite = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    m_sprite.fill(Qt::transparent);
    QPainter painter(&m_sprite);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(-m_spriteOrigin);
    drawLaidOut(&painter);
}

void Label3D::layOut(double scale) const
{
    QFont font = m_font;
    // Sizes are divided by scale: at scale 2 the font is half its point size, the margin 1.5 and
    // the corner radius 2.5.
    font.setPointSizeF(m_font.pointSizeF() / scale);
    m_paintedTextFont = font;

    const QRectF textBox = Label3D::box();
    const double m = 3.0 / scale;
    const double r = 5.0 / scale;
    // The box's corner is at the anchor plus the offset, so the anchor seen from the corner is
    // minus the offset: an offset of (20, -40) at scale 1 puts the tip at (-20, 40).
    const QPointF tip(-m_x / scale, -m_y / scale);
    const QRectF box(-m, -m, textBox.width() / scale + 2 * m, textBox.height() / scale + 2 * m);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (m_rounded)
        path.addRoundedRect(box, r, r);
    else
        path.addRect(box);
    // The pointer is drawn only for a tip beyond a further margin around the box. It is a triangle
    // from the tip to a base through the box centre, perpendicular to the direction of the tip and
    // 2r wide; simplified merges it with the box into one outline.
    if (m_pointer && !box.adjusted(-m, -m, m, m).contains(tip)) {
        const QPointF c = box.center();
        const QPointF v = tip - c;
        const double length = std::hypot(v.x(), v.y());
        const QPointF n = length > 0.0 ? QPointF(v.y(), -v.x()) / length * r : QPointF();
        QPolygonF triangle;
        triangle << c + n << c - n << tip << c + n;
        path.addPolygon(triangle);
        path = path.simplified();
    }
    m_outline = path;

    // Left-aligned, wrapped to the box and centred in it from top to bottom.
    const double width = int(textBox.width() / scale);
    const double height = int(textBox.height() / scale);
    // Line breaks become line separators so that the plain text still breaks there.
    m_staticText = QStaticText(QString(m_text).replace(QLatin1Char('\n'), QChar::LineSeparator));
    m_staticText.setTextFormat(Qt::PlainText);
    m_staticText.setTextWidth(width);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    m_staticText.setTextOption(option);
    m_staticText.prepare(QTransform(), font);
    m_textPosition = QPointF(m, (height - m_staticText.size().height()) / 2.0);
    // The sprite is dropped so that the next one-to-one paint draws it again from this layout.
    m_sprite = QImage();
}

QDomElement Label3D::domElement(const QString &tagName, QDomDocument &document) const
{
    QDomElement element = document.createElement(tagName);
    setDoubleAttribute(element, QStringLiteral("x"), m_x);
    setDoubleAttribute(element, QStringLiteral("y"), m_y);
    element.setAttribute(QStringLiteral("Visible"), m_visible ? QStringLiteral("true") : QStringLiteral("false"));
    QDomElement text = document.createElement(QStringLiteral("Text"));
    text.appendChild(document.createTextNode(m_text));
    element.appendChild(text);
    return element;
}

void Label3D::initFromDOMElement(const QDomElement &element)
{
    m_x = floatAttribute(element, QStringLiteral("x"));
    m_y = floatAttribute(element, QStringLiteral("y"));
    // A missing Visible attribute means visible; any value other than "true" hides the label.
    m_visible = element.attribute(QStringLiteral("Visible"), QStringLiteral("true")) == QLatin1String("true");
    // With several Text children the last one wins; an empty Text gives empty text.
    for (QDomElement text = element.firstChildElement(QStringLiteral("Text")); !text.isNull();
         text = text.nextSiblingElement(QStringLiteral("Text")))
        m_text = text.firstChild().nodeValue();
    forgetSize();
}
