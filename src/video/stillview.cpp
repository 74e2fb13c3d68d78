/*
 * Draws one image over its parent's whole area, scaled to fit and centred on black, and follows
 * the parent's size through an event filter; showPicture stores the image and brings the widget to
 * the top.
 */
#include "video/stillview.h"

#include "video/videoplatform.h"

#include <QEvent>
#include <QPainter>

StillView::StillView(QWidget *videoArea)
    : QWidget(videoArea)
{
    // Above the window libvlc makes inside the area, a window of its own is needed.
    if (!VideoPlatform::isHeadless())
        setAttribute(Qt::WA_NativeWindow);
    // paintEvent fills every pixel black first, so nothing needs erasing beforehand; mouse events
    // pass through to the video area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(videoArea->rect());
    videoArea->installEventFilter(this);
    hide();
}

void StillView::showPicture(const QImage &image)
{
    m_image = image;
    setGeometry(parentWidget()->rect());
    show();
    raise();
    update();
}

bool StillView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void StillView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_image.isNull())
        return;
    QSize size = m_image.size();
    // Example: a 1920x1080 image in an 800x600 view scales to 800x450 and is drawn from y 75.
    size.scale(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_image);
}
