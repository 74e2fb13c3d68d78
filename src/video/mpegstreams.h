#pragma once

#include <QString>
#include <QtGlobal>

// Times read from the stamps of an MPEG program or transport stream, which have no index.
// libvlc's reader seeks in them by time stamps and starts decoding wherever it lands, often after
// a key picture, and then shows grey or smeared pictures until the next one, which in recordings
// of cameras may come seconds later: knowing the key picture before a place, a player can start
// decoding there. Their length, as libavformat reads it, ends with the last picture's stamp
// rather than after that picture.
namespace MpegStreams {

enum Kind { None, ProgramStream, TransportStream };

// What the file's first bytes show it to be.
Kind kindOf(const QString &path);

// The time of the last key picture at or before timeMs, on a player's clock (milliseconds from
// the earliest stamp at the start of the file); -1 when the file is no such stream or none is
// found there.
qint64 keyframeAtOrBefore(const QString &path, qint64 timeMs);

// When the last picture ends, on the same clock, given how long a picture lasts; -1 when the
// file is no such stream or its end holds no stamped picture.
qint64 videoEndMs(const QString &path, qint64 frameMs);

} // namespace MpegStreams
