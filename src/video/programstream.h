#pragma once

#include <QByteArray>
#include <QString>

// MPEG program streams (.mpg, .vob: the usual recording of inspection cameras) deliver each
// picture well before it is shown: a pack's clock reference runs ahead of the presentation times
// of the video it carries by the decoder's buffer delay, often half a second or more. libvlc
// reports the time of the latest picture its demultiplexer has read, so in these files its time
// runs ahead of the picture on screen by that delay.
namespace ProgramStream {

// Whether the bytes begin as a program stream: a pack header first.
bool isProgramStream(const QByteArray &start);

// The typical delay in ms between the clock reference of a pack and the presentation time of the
// video that starts in it (the median over the packs in bytes, which may begin anywhere in the
// stream); -1 when the bytes hold no pack with timed video.
qint64 deliveryDelayMs(const QByteArray &bytes);

// The delay around the given fraction of the file's bytes: 0 for a file that is no program
// stream, -1 when it cannot be read or has no timed video there.
qint64 deliveryDelayMs(const QString &path, double fraction);

} // namespace ProgramStream
