#pragma once

#include <QImage>
#include <QWidget>

// The picture of a player at rest, drawn over the video area in its shape, black around it.
// libvlc draws the playing video into the area's native window; this widget covers it (as a
// native window of its own above libvlc's) whenever it is shown.
class StillView : public QWidget
{
    Q_OBJECT

public:
    // A child of videoArea that always fills it; hidden until it shows a picture.
    explicit StillView(QWidget *videoArea);

    // Shows image above whatever plays beneath.
    void showPicture(const QImage &image);
    QImage picture() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QImage m_image;
};
