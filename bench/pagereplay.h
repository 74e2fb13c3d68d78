#pragma once

// The floor of the PDF benches: report pages recorded once beforehand and replayed by a bare
// QPdfWriter. The replay does the same work as the report: every page's images are drawn from
// the very images the pages hold, so that the PDF embeds each of them once, as the report's
// does; everything else replays from a picture.

#include "foundation/records/printpage.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QProcess>

#include <algorithm>

namespace PageReplay {

// One page as the replay keeps it: its images (with the groups around them, so that each lands
// where the page puts it) and a picture of everything else.
struct RecordedPage
{
    QVector<PrintElement> images;
    QPicture rest;
};

inline bool holdsImage(const PrintElement &element)
{
    if (element.kind() == PrintElement::Image)
        return true;
    const QVector<PrintElement> &children = *element.children();
    return std::any_of(children.cbegin(), children.cend(), holdsImage);
}

// The element with only its images, in groups of its groups' places without their frames or
// grounds; the images stay the very ones the page holds, so that a PDF knows them for the same.
inline PrintElement onlyImages(const PrintElement &element)
{
    if (element.kind() == PrintElement::Image)
        return element;
    PrintElement group = PrintElement::makeGroup(element.rect(), false);
    for (const PrintElement &child : *element.children()) {
        if (holdsImage(child))
            group.addChild(onlyImages(child));
    }
    return group;
}

// The element with its images left out, groups included.
inline PrintElement withoutImages(const PrintElement &element)
{
    PrintElement copy = element;
    copy.children()->clear();
    for (const PrintElement &child : *element.children()) {
        if (child.kind() != PrintElement::Image)
            copy.addChild(withoutImages(child));
    }
    return copy;
}

inline RecordedPage record(const PrintPage &page, int firstNumberedPage)
{
    RecordedPage recorded;
    PrintPage bare(page.width(), page.height());
    bare.setPageNumber(page.pageNumber());
    for (const PrintElement &element : page.elements()) {
        // A group's frame and ground stay with the picture; its images come first.
        if (holdsImage(element))
            recorded.images.append(onlyImages(element));
        if (element.kind() != PrintElement::Image)
            bare.addElement(withoutImages(element));
    }
    recorded.rest = bare.toPicture(firstNumberedPage);
    return recorded;
}

// Starts painting on a bare PDF writer of A4 pages without margins, whose pixels are page pixels,
// 1/96 inch as on the printer, with the report's render hints.
inline void beginPdf(QPdfWriter &writer, QPainter &painter)
{
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(96);
    painter.begin(&writer);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

// The same pages replayed by a bare PDF writer. The images lie under everything else on report
// pages (the letterhead's ground and logo, the flow icon, the photos), so drawing them first
// gives the same page.
inline int replayToPdf(const QVector<RecordedPage> &pages, const QString &path)
{
    QPdfWriter writer(path);
    QPainter painter;
    beginPdf(writer, painter);
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        const RecordedPage &page = pages.at(i);
        for (const PrintElement &images : page.images)
            images.paint(&painter);
        // A picture replays scaled by the target's resolution over its own; undone, a page pixel
        // stays 1/96 inch.
        painter.save();
        painter.scale(page.rest.logicalDpiX() / 96.0, page.rest.logicalDpiY() / 96.0);
        painter.drawPicture(0, 0, page.rest);
        painter.restore();
    }
    painter.end();
    return pages.size();
}

// The pages painted as they are onto a bare PDF writer, each straight from its drawing records:
// the same drawing as a report's PDF, without its dialog, its printer or its file handling.
inline int paintToPdf(const QVector<PrintPage> &pages, int firstNumberedPage, const QString &path)
{
    QPdfWriter writer(path);
    QPainter painter;
    beginPdf(writer, painter);
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        pages.at(i).paint(&painter, firstNumberedPage);
    }
    painter.end();
    return pages.size();
}

// What poppler says of a PDF file: its page count, -1 when it cannot read the file (or pdfinfo
// is missing). A bench checks with it that each PDF it timed is whole.
inline int pdfPageCount(const QString &path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (!info.waitForFinished(120000) || info.exitStatus() != QProcess::NormalExit || info.exitCode() != 0)
        return -1;
    for (const QByteArray &line : info.readAllStandardOutput().split('\n')) {
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when it cannot be read.
inline long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace PageReplay
