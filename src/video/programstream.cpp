#include "video/programstream.h"

#include <QFile>

#include <algorithm>

namespace {

const int kPackHeader = 0xBA;
const int kProgramEnd = 0xB9;
// Read before the position: some sixty packs of 2 KB, enough to hold timed packets.
const qint64 kWindowBytes = 128 * 1024;
// Clock references and presentation times count 90,000 per second in 33 bits.
const qint64 kClockRate = 90000;
const qint64 kClockWrap = qint64(1) << 33;
// Audio and video packets, the ones libvlc takes times from: MPEG audio and video, and the
// private stream that carries other audio (AC-3, LPCM) on discs.
const unsigned kPrivateStream = 0xBD;
const unsigned kFirstTimedStream = 0xC0;
const unsigned kLastTimedStream = 0xEF;

unsigned byteAt(const QByteArray &bytes, int index)
{
    return static_cast<unsigned char>(bytes.at(index));
}

bool startCodeAt(const QByteArray &bytes, int index)
{
    return index + 3 < bytes.size() && bytes.at(index) == 0 && bytes.at(index + 1) == 0 && bytes.at(index + 2) == 1;
}

// A 33-bit stamp in the layout presentation times and MPEG-1 clock references share.
qint64 stampAt(const QByteArray &bytes, int index)
{
    return (qint64(byteAt(bytes, index) >> 1 & 0x07) << 30) | (qint64(byteAt(bytes, index + 1)) << 22)
           | (qint64(byteAt(bytes, index + 2) >> 1) << 15) | (qint64(byteAt(bytes, index + 3)) << 7)
           | (qint64(byteAt(bytes, index + 4)) >> 1);
}

// The pack header at index: its clock reference and its length, or false when it is cut off.
bool readPackHeader(const QByteArray &bytes, int index, qint64 *clock, int *length)
{
    if (index + 14 > bytes.size())
        return false;
    const unsigned first = byteAt(bytes, index + 4);
    if ((first & 0xC0) == 0x40) { // MPEG-2
        *clock = (qint64(first >> 3 & 0x07) << 30) | (qint64(first & 0x03) << 28)
                 | (qint64(byteAt(bytes, index + 5)) << 20) | (qint64(byteAt(bytes, index + 6) >> 3) << 15)
                 | (qint64(byteAt(bytes, index + 6) & 0x03) << 13) | (qint64(byteAt(bytes, index + 7)) << 5)
                 | (qint64(byteAt(bytes, index + 8)) >> 3);
        *length = 14 + static_cast<int>(byteAt(bytes, index + 13) & 0x07);
        return true;
    }
    if ((first & 0xF0) == 0x20) { // MPEG-1
        *clock = stampAt(bytes, index + 4);
        *length = 12;
        return true;
    }
    return false;
}

// The presentation time of the audio or video packet at index (header included), or -1 without
// one.
qint64 presentationTime(const QByteArray &bytes, int index, int end)
{
    int at = index + 6;
    if (at + 3 > end)
        return -1;
    if ((byteAt(bytes, at) & 0xC0) == 0x80) { // MPEG-2 packet header
        if (!(byteAt(bytes, at + 1) & 0x80) || at + 8 > end)
            return -1;
        return stampAt(bytes, at + 3);
    }
    // MPEG-1: stuffing, an optional buffer size, then the stamps.
    while (at < end && byteAt(bytes, at) == 0xFF)
        ++at;
    if (at + 2 <= end && (byteAt(bytes, at) & 0xC0) == 0x40)
        at += 2;
    if (at + 5 > end || (byteAt(bytes, at) >> 4 != 0x2 && byteAt(bytes, at) >> 4 != 0x3))
        return -1;
    return stampAt(bytes, at);
}

} // namespace

namespace ProgramStream {

bool isProgramStream(const QByteArray &start)
{
    qint64 clock = 0;
    int length = 0;
    return startCodeAt(start, 0) && byteAt(start, 3) == kPackHeader && readPackHeader(start, 0, &clock, &length);
}

qint64 readLeadMs(const QByteArray &bytes)
{
    qint64 packClock = -1;
    qint64 latest = -1;
    int index = 0;
    // Find the first pack header: the bytes may start inside a packet.
    while (index < bytes.size() && !(startCodeAt(bytes, index) && byteAt(bytes, index + 3) == kPackHeader))
        ++index;
    while (startCodeAt(bytes, index)) {
        const unsigned id = byteAt(bytes, index + 3);
        if (id == kPackHeader) {
            int length = 0;
            if (!readPackHeader(bytes, index, &packClock, &length))
                break;
            index += length;
            continue;
        }
        if (id == kProgramEnd) {
            index += 4;
            continue;
        }
        if (id < kProgramEnd || index + 6 > bytes.size())
            break; // lost the packet structure, or the bytes end
        const int end = index + 6 + static_cast<int>(byteAt(bytes, index + 4) << 8 | byteAt(bytes, index + 5));
        if (end > bytes.size())
            break; // a packet not read to its end
        if (id == kPrivateStream || (id >= kFirstTimedStream && id <= kLastTimedStream)) {
            const qint64 stamp = presentationTime(bytes, index, end);
            // Later than the latest so far, modulo the 33-bit wrap.
            if (stamp >= 0 && (latest < 0 || (stamp - latest + kClockWrap) % kClockWrap < kClockWrap / 2))
                latest = stamp;
        }
        index = end;
    }
    if (latest < 0 || packClock < 0)
        return -1;
    qint64 lead = (latest - packClock + kClockWrap) % kClockWrap;
    if (lead > kClockWrap / 2)
        lead -= kClockWrap;
    return lead * 1000 / kClockRate;
}

qint64 readLeadMs(const QString &path, double fraction)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    if (!isProgramStream(file.read(16)))
        return 0;
    const qint64 end = static_cast<qint64>(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(file.size()));
    const qint64 start = std::max<qint64>(0, end - kWindowBytes);
    if (!file.seek(start))
        return -1;
    return readLeadMs(file.read(end - start));
}

} // namespace ProgramStream
