#pragma once

#include "plan/selectablelineitem.h"
#include "support/dialoganswers.h"
#include "support/modalanswerer.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>
#include <QImage>

#include <cmath>

// A picture with a red 20 x 20 mark in its top-left corner on blue, to see where it went.
inline QImage markedImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    return image;
}

using DialogAnswers::chooseFile;

// How wide an element's stroke is drawn, in scene units: its scene rendered at pixelsPerUnit
// without antialiasing, the black pixels across the element's middle counted; a column for a
// line (lying horizontally), a row for a box, whose two walls it crosses.
inline double drawnStrokeWidth(QGraphicsItem *element, double pixelsPerUnit)
{
    const QRectF area = element->sceneBoundingRect();
    const QRectF target(QPointF(0, 0), area.size() * pixelsPerUnit);
    QImage image(int(std::ceil(target.width())), int(std::ceil(target.height())), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    element->scene()->render(&painter, target, area, Qt::IgnoreAspectRatio);
    painter.end();
    const auto isBlack = [&image](int x, int y) {
        const QRgb pixel = image.pixel(x, y);
        return qRed(pixel) < 100 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
    };
    const bool line = dynamic_cast<SelectableLineItem *>(element) != nullptr;
    int black = 0;
    if (line) {
        for (int y = 0; y < image.height(); ++y)
            black += isBlack(image.width() / 2, y);
    } else {
        for (int x = 0; x < image.width(); ++x)
            black += isBlack(x, image.height() / 2);
    }
    return (line ? black : black / 2.0) / pixelsPerUnit;
}
