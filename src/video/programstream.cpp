#include "video/programstream.h"

#include <QFile>

#include <algorithm>
#include <vector>

namespace {

const int kPackHeader = 0xBA;
const int kProgramEnd = 0xB9;
// Read around the position: a few hundred packs of 2 KB.
const qint64 kWindowBytes = 512 * 1024;
// Clock references and presentation times count 90,000 per second in 33 bits.
const qint64 kClockRate = 90000;
const qint64 kClockWrap = qint64(1) << 33;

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

// The presentation time of the video packet at index (header included), or -1 without one.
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

qint64 deliveryDelayMs(const QByteArray &bytes)
{
    std::vector<qint64> delays;
    qint64 packClock = -1;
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
            break;
        if (id >= 0xE0 && id <= 0xEF && packClock >= 0) {
            const qint64 stamp = presentationTime(bytes, index, end);
            if (stamp >= 0) {
                // Modulo the 33-bit wrap, as the signed distance.
                qint64 delay = (stamp - packClock + kClockWrap) % kClockWrap;
                if (delay > kClockWrap / 2)
                    delay -= kClockWrap;
                delays.push_back(delay);
            }
        }
        index = end;
    }
    if (delays.empty())
        return -1;
    auto middle = delays.begin() + static_cast<std::ptrdiff_t>(delays.size() / 2);
    std::nth_element(delays.begin(), middle, delays.end());
    return *middle * 1000 / kClockRate;
}

qint64 deliveryDelayMs(const QString &path, double fraction)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    if (!isProgramStream(file.read(16)))
        return 0;
    const qint64 size = file.size();
    const qint64 middle = static_cast<qint64>(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(size));
    const qint64 start = std::clamp<qint64>(middle - kWindowBytes / 2, 0, std::max<qint64>(0, size - kWindowBytes));
    if (!file.seek(start))
        return -1;
    return deliveryDelayMs(file.read(kWindowBytes));
}

} // namespace ProgramStream
