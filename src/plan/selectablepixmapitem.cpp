/*
 * Makes a box element whose content is an AutoPixmapItem child holding the picture. Each setSize
 * applies sizeOrFallback, hands the size to the box, and then calls placeContent, which gives the
 * content the content rectangle less m_contentInset. A picture comes from the constructor, from
 * the element's Image child, or by double click from a file picked through chooseFile. chooseFile
 * remembers the chosen folder in the settings. toElement writes the current picture back along
 * with the box.
 */
#include "plan/selectablepixmapitem.h"

#include "foundation/global.h"
#include "foundation/messagedialog.h"
#include "foundation/platform/platform.h"
#include "plan/autoitems.h"
#include "plan/planxml.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QImageReader>
#include <QSettings>

#include <cmath>

SelectablePixmapItem::SelectablePixmapItem(const QImage &image, QGraphicsItem *parent)
    : SelectableBoxItem(parent)
{
    // The content exists before setSize runs, so setSize places it.
    createContent(image);
    setSize(QSizeF(image.width(), image.height()));
    m_showBox = 1;
    m_drawBox = 1;
}

SelectablePixmapItem::SelectablePixmapItem(const QDomElement &element, QGraphicsItem *parent)
    : SelectableBoxItem(element, parent)
{
    QImage image;
    // The last Image child wins; image is reset first, so a damaged one ends as an empty image,
    // and no Image child also gives an empty one.
    for (const QDomElement &child : PlanXml::children(element, QStringLiteral("Image"))) {
        const QString data = child.attribute(QStringLiteral("Data"));
        image = QImage();
        if (!data.isEmpty() && !PlanXml::readImage(data, &image))
            m_readProblems << tr("Ein Bild des Plans ist beschädigt oder zu groß.");
    }
    createContent(image);
    // Sizing again now places the content, which did not exist while the box part was built.
    setSize(QSizeF(m_outerWidth, m_outerHeight));
}

void SelectablePixmapItem::createContent(const QImage &image)
{
    m_content = new AutoPixmapItem(image, this);
    // The picture moves only with its element, never on its own.
    m_content->setFlag(QGraphicsItem::ItemIsMovable, false);
    placeContent();
}

QString SelectablePixmapItem::imageFilePatterns()
{
    return QStringLiteral("*.jpg *.png *.tiff *.bmp *.gif");
}

QString SelectablePixmapItem::chooseFile(QWidget *parent, const QString &caption, const QString &filter,
                                         const QString &fallbackFolder)
{
    QSettings *settings = Global::instance()->settings().data();
    const QString key = QStringLiteral("file/image");
    // The remembered folder is offered before fallbackFolder.
    const QString start = Platform::startFolder({settings->value(key).toString(), fallbackFolder});
    const QString name = QFileDialog::getOpenFileName(parent, caption, start, filter);
    // A cancelled dialog leaves the remembered folder as it was.
    if (!name.isEmpty())
        settings->setValue(key, QFileInfo(name).absolutePath());
    return name;
}

QImage SelectablePixmapItem::image() const
{
    return m_content->image();
}

void SelectablePixmapItem::showAtPixelSize()
{
    const QImage picture = image();
    // The content area is 2 units inside the inner rectangle and loses the inset besides.
    const double extraWidth = m_margin.width() + 2 + m_contentInset;
    const double extraHeight = m_margin.height() + 2 + m_contentInset;
    // Example: a 100 x 50 picture with margins of 7 x 7 gives 119 x 69.
    setSize(QSizeF(picture.width() + extraWidth, picture.height() + extraHeight));
}

void SelectablePixmapItem::placeContent()
{
    const QRectF r = contentRect();
    // Truncated to whole units; example: a content area 120.7 wide gives a picture rectangle 110
    // wide.
    m_content->setRect(QRectF(0, 0, std::trunc(r.width() - m_contentInset), std::trunc(r.height() - m_contentInset)));
    m_content->moveBy(r.x(), r.y());
}

void SelectablePixmapItem::setSize(const QSizeF &size)
{
    SelectableBoxItem::setSize(sizeOrFallback(size, m_minimumSize));
    // The content is placed only once it exists.
    if (m_content)
        placeContent();
    update();
}

void SelectablePixmapItem::rotate(double degrees)
{
    // Width and height swap before the turn, so the content area matches the turned picture.
    setSize(QSizeF(m_outerHeight, m_outerWidth));
    placeHandles();
    m_content->rotate(degrees >= 0 ? 90.0 : -90.0);
    const QRectF r = contentRect();
    m_content->moveBy(r.x(), r.y());
    update();
}

// The picture's own corners and edges, from the pixmap's size without the fitting scale.
QList<QPointF> SelectablePixmapItem::snapPoints() const
{
    // The content's position is in item coordinates, so adding pos gives the picture's corner in
    // the element's parent.
    const QPointF p = pos() + m_content->pos();
    const QRectF b = m_content->boundingRect();
    return {p, p + QPointF(b.width(), 0), p + QPointF(b.width(), b.height()), p + QPointF(0, b.height())};
}

QList<QLineF> SelectablePixmapItem::snapLines() const
{
    const QList<QPointF> p = snapPoints();
    // The four edges go around the rectangle, and the last closes back to the first corner.
    return {QLineF(p[0], p[1]), QLineF(p[1], p[2]), QLineF(p[2], p[3]), QLineF(p[3], p[0])};
}

QDomElement SelectablePixmapItem::toElement(const QString &tag, QDomDocument &document) const
{
    QDomElement element = SelectableBoxItem::toElement(tag, document);
    element.setAttribute(QStringLiteral("Type"), QStringLiteral("IMAGE"));
    QDomElement image = document.createElement(QStringLiteral("Image"));
    // The picture is written as it is now, turned if the element was turned.
    image.setAttribute(QStringLiteral("Data"), PlanXml::imageData(m_content->image()));
    element.appendChild(image);
    return element;
}

void SelectablePixmapItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    // Other buttons are accepted but do nothing.
    if (event->button() != Qt::LeftButton)
        return;
    // The dialog gets the scene's first view as its parent when there is one; otherwise it has no
    // parent.
    QWidget *view = scene() && !scene()->views().isEmpty() ? scene()->views().constFirst() : nullptr;
    const QString path = chooseFile(view, tr("Bild laden"), tr("Bilder (%1)").arg(imageFilePatterns()));
    // A cancelled dialog keeps the current picture.
    if (path.isEmpty())
        return;
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        // Keep the picture the element has rather than leave it empty.
        MessageDialog(tr("Das Bild %1 konnte nicht gelesen werden.\n%2").arg(QDir::toNativeSeparators(path), reader.errorString()),
                      MessageDialog::Ok, MessageDialog::NoTimeout, view)
            .exec();
        return;
    }
    // The new picture takes the existing content area; the element's size does not change.
    m_content->setImage(image);
    const QRectF r = contentRect();
    m_content->moveBy(r.x(), r.y());
    update();
}
