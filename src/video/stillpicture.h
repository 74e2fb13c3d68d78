#pragma once

#include <QImage>
#include <QTime>
#include <QtGlobal>

// Positions in a video and the picture that belongs to each.
//
// A position counts from the start of the file: the earliest stamp of any of its streams, so a
// recording whose sound starts before its picture has its first picture a little after 0. The
// frame of a position is the picture whose display time is at or before it (the last such); a
// picture is reported at its display time rounded up to the millisecond, so that the frame of
// the position reported is the picture itself. The position label, the time an observation
// stores, the photo and the tests all go by this rule.
namespace FramePosition {

// The position (ms) a picture shown from pictureUs (µs from the start of the file) is reported at.
constexpr qint64 msOf(qint64 pictureUs)
{
    return pictureUs >= 0 ? (pictureUs + 999) / 1000 : -((-pictureUs) / 1000);
}

// Whether a picture shown from pictureUs on is due by positionMs.
constexpr bool isDueBy(qint64 pictureUs, qint64 positionMs)
{
    return pictureUs <= positionMs * 1000;
}

} // namespace FramePosition

// One picture of a video as the program decoded it: upright, deinterlaced where the source is
// interlaced, at the source's full resolution in its display shape; and when it is shown.
struct StillPicture
{
    QImage image;
    // Display time in µs from the start of the file (rounded up to the µs); -1 with no picture.
    qint64 timeUs = -1;

    bool isNull() const { return image.isNull(); }
    // The position this picture is reported at.
    qint64 positionMs() const { return FramePosition::msOf(timeUs); }
    // That position as a time from 00:00:00; invalid without a picture.
    QTime time() const { return isNull() ? QTime() : QTime(0, 0).addMSecs(static_cast<int>(positionMs())); }
};
