#include "video/mpegstreams.h"

#include "foundation/readguard.h"

#include <QByteArray>
#include <QFile>
#include <QVector>

#include <algorithm>
#include <limits>

namespace {

const qint64 kWrap = qint64(1) << 33;
const int kPacket = 188;
// The stamps the clock starts from are read from the file's first bytes.
const qint64 kStartBytes = 1 << 20;
// How much a step of the search for a place reads, and how much each step back reads.
const qint64 kProbeBytes = 64 * 1024;
const qint64 kWindowBytes = 256 * 1024;
// Key pictures are looked for this far before the place at most (ten seconds of a high rate).
const qint64 kFurthestBack = 48 * 1024 * 1024;
// The last picture is looked for in the file's last bytes.
const qint64 kEndBytes = 1 << 20;

qint64 timestamp(const uchar *q)
{
    return (qint64(q[0] & 0x0e) << 29) | (qint64(q[1]) << 22) | (qint64(q[2] & 0xfe) << 14) | (qint64(q[3]) << 7)
           | (q[4] >> 1);
}

bool isPes(uchar id)
{
    return id == 0xbd || (id >= 0xc0 && id <= 0xef);
}

bool isVideo(uchar id)
{
    return id >= 0xe0 && id <= 0xef;
}

// The presentation stamp of the PES header at p (p[0..3] = 00 00 01 id), -1 when it has none.
qint64 pesStamp(const uchar *p, qint64 size)
{
    if (size < 9)
        return -1;
    if ((p[6] & 0xc0) == 0x80) {
        // MPEG-2: flags, then the header's length, then the stamp.
        return (p[7] & 0x80) && size >= 14 ? timestamp(p + 9) : -1;
    }
    // MPEG-1: stuffing, an optional buffer size, then the stamp.
    qint64 i = 6;
    while (i < size && i < 6 + 16 && p[i] == 0xff)
        ++i;
    if (i + 2 <= size && (p[i] & 0xc0) == 0x40)
        i += 2;
    if (i + 5 <= size && ((p[i] & 0xf0) == 0x20 || (p[i] & 0xf0) == 0x30))
        return timestamp(p + i);
    return -1;
}

// Where the elementary bytes of the PES header at p begin.
qint64 pesPayload(const uchar *p, qint64 size)
{
    if (size >= 9 && (p[6] & 0xc0) == 0x80)
        return 9 + p[8];
    qint64 i = 6;
    while (i < size && i < 6 + 16 && p[i] == 0xff)
        ++i;
    if (i + 2 <= size && (p[i] & 0xc0) == 0x40)
        i += 2;
    if (i < size && (p[i] & 0xf0) == 0x20)
        return i + 5;
    if (i < size && (p[i] & 0xf0) == 0x30)
        return i + 10;
    return i + 1;
}

// Whether video bytes hold the start of a key picture: an MPEG-1/2 sequence header or group of
// pictures, or an H.264 sequence parameter set or IDR slice.
bool holdsKey(const uchar *p, qint64 size, bool mpeg2)
{
    for (qint64 i = 0; i + 3 < size; ++i) {
        if (p[i] != 0 || p[i + 1] != 0 || p[i + 2] != 1)
            continue;
        const uchar code = p[i + 3];
        if (mpeg2 ? (code == 0xb3 || code == 0xb8) : ((code & 0x80) == 0 && (code & 0x60) != 0 && ((code & 0x1f) == 5 || (code & 0x1f) == 7)))
            return true;
    }
    return false;
}

class Scanner
{
public:
    Scanner(const QString &path, MpegStreams::Kind kind)
        : m_kind(kind)
    {
        QString refusal;
        m_open = ReadGuard::openFile(m_file, path, std::numeric_limits<qint64>::max(), refusal);
        m_size = m_file.size();
    }

    bool start()
    {
        if (!m_open)
            return false;
        const QByteArray bytes = read(0, kStartBytes);
        m_mpeg2 = bytes.contains(QByteArray::fromHex("000001b3"));
        qint64 first = -1;
        walk(bytes, [&first](qint64 stamp, bool, bool) {
            if (first < 0 || before(stamp, first))
                first = stamp;
        }, true);
        m_start = first;
        return m_start >= 0;
    }

    qint64 keyAtOrBefore(qint64 timeMs)
    {
        const qint64 target = (m_start + timeMs * 90) % kWrap;
        // Where the video reaches the time: its stamps grow with the bytes, give or take the
        // order of B-pictures.
        qint64 low = 0;
        qint64 high = m_size;
        while (high - low > kWindowBytes) {
            const qint64 middle = (low + high) / 2;
            const qint64 stamp = firstVideoStamp(middle);
            if (stamp >= 0 && !before(target, stamp))
                low = middle;
            else
                high = middle;
        }
        const qint64 end = qMin(m_size, high + kWindowBytes);
        for (qint64 back = 0; back < kFurthestBack; back += kWindowBytes) {
            const qint64 to = end - back;
            const qint64 from = qMax<qint64>(0, to - kWindowBytes);
            qint64 best = -1;
            walk(read(from, to - from), [&](qint64 stamp, bool, bool key) {
                if (key && !before(target, stamp) && (best < 0 || before(best, stamp)))
                    best = stamp;
            }, false);
            if (best >= 0)
                return ((best - m_start + kWrap) % kWrap) / 90;
            if (from == 0)
                break;
        }
        return -1;
    }

    // When the last picture ends, relative to the start, in units of the 90 kHz clock plus
    // pictures (-1 without a stamp). A program stream's packets carry the stamp of the picture
    // that begins first in them, and the last pictures may begin in packets without one: an
    // MPEG-1/2 picture's place in its group (its temporal reference) tells how many come after
    // the last stamped one.
    qint64 lastVideoStamp(int *picturesAfter)
    {
        const QByteArray bytes = read(qMax<qint64>(0, m_size - kEndBytes), kEndBytes);
        qint64 last = -1;
        walk(bytes, [&last](qint64 stamp, bool video, bool) {
            if (video && (last < 0 || before(last, stamp)))
                last = stamp;
        }, false);
        *picturesAfter = 0;
        if (m_kind == MpegStreams::ProgramStream && m_mpeg2 && last >= 0)
            *picturesAfter = picturesAfterStamp(bytes, last);
        return last < 0 ? -1 : (last - m_start + kWrap) % kWrap;
    }

    // In the last group of pictures: how much later than the picture stamped stamp the last one
    // is shown, in pictures.
    int picturesAfterStamp(const QByteArray &bytes, qint64 stamp)
    {
        const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
        const qint64 size = bytes.size();
        int stampedReference = -1;
        int lastReference = -1;
        qint64 pending = -1;
        for (qint64 i = 0; i + 9 <= size; ++i) {
            if (data[i] != 0 || data[i + 1] != 0 || data[i + 2] != 1 || !isVideo(data[i + 3]))
                continue;
            const qint64 length = (data[i + 4] << 8) | data[i + 5];
            const qint64 available = qMin(size - i, 6 + length);
            const qint64 own = pesStamp(data + i, available);
            if (own >= 0)
                pending = own;
            for (qint64 j = i + pesPayload(data + i, available); j + 5 < i + available; ++j) {
                if (data[j] != 0 || data[j + 1] != 0 || data[j + 2] != 1)
                    continue;
                if (data[j + 3] == 0xb8 || data[j + 3] == 0xb3) {
                    // A new group: its pictures count from 0 again.
                    stampedReference = -1;
                    lastReference = -1;
                } else if (data[j + 3] == 0) {
                    const int reference = (data[j + 4] << 2) | (data[j + 5] >> 6);
                    if (pending >= 0) {
                        if (pending == stamp)
                            stampedReference = reference;
                        pending = -1;
                    }
                    lastReference = qMax(lastReference, reference);
                }
            }
            if (length > 0)
                i += 5 + length;
        }
        return stampedReference < 0 ? 0 : qMax(0, lastReference - stampedReference);
    }

private:
    // Whether stamp a comes before stamp b, on a clock that wraps.
    static bool before(qint64 a, qint64 b)
    {
        const qint64 difference = (b - a + kWrap) % kWrap;
        return difference != 0 && difference < kWrap / 2;
    }

    QByteArray read(qint64 offset, qint64 size)
    {
        if (!m_file.seek(offset))
            return QByteArray();
        return m_file.read(size);
    }

    qint64 firstVideoStamp(qint64 offset)
    {
        qint64 found = -1;
        walk(read(offset, kProbeBytes), [&found](qint64 stamp, bool video, bool) {
            if (video && found < 0)
                found = stamp;
        }, false);
        return found;
    }

    // Calls report(stamp, video, key) for every stamped PES header in the bytes (key: the video
    // picture it begins, or one begun in the same PES, is a key picture), of every stream when
    // allStreams, else of the video only.
    template <typename Report>
    void walk(const QByteArray &bytes, Report report, bool allStreams)
    {
        const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
        const qint64 size = bytes.size();
        if (m_kind == MpegStreams::TransportStream)
            walkPackets(data, size, report, allStreams);
        else
            walkPacks(data, size, report, allStreams);
    }

    template <typename Report>
    void walkPackets(const uchar *data, qint64 size, Report &report, bool allStreams)
    {
        qint64 offset = 0;
        while (offset + 3 * kPacket <= size
               && !(data[offset] == 0x47 && data[offset + kPacket] == 0x47 && data[offset + 2 * kPacket] == 0x47))
            ++offset;
        qint64 stamp = -1;
        bool key = false;
        const auto flush = [&] {
            if (stamp >= 0)
                report(stamp, true, key);
            stamp = -1;
            key = false;
        };
        for (; offset + kPacket <= size; offset += kPacket) {
            const uchar *packet = data + offset;
            if (packet[0] != 0x47)
                continue;
            const bool unitStart = packet[1] & 0x40;
            const int pid = (packet[1] & 0x1f) << 8 | packet[2];
            const int control = (packet[3] >> 4) & 3;
            qint64 payload = 4;
            bool randomAccess = false;
            if (control & 2) {
                randomAccess = packet[4] > 0 && (packet[5] & 0x40);
                payload = 5 + packet[4];
            }
            if (!(control & 1) || payload >= kPacket)
                continue;
            const uchar *es = packet + payload;
            const qint64 esSize = kPacket - payload;
            if (unitStart && esSize >= 9 && es[0] == 0 && es[1] == 0 && es[2] == 1 && isPes(es[3])) {
                if (!isVideo(es[3])) {
                    const qint64 other = pesStamp(es, esSize);
                    if (allStreams && other >= 0)
                        report(other, false, false);
                    continue;
                }
                if (m_videoPid < 0)
                    m_videoPid = pid;
                if (pid != m_videoPid)
                    continue;
                flush();
                stamp = pesStamp(es, esSize);
                key = randomAccess;
                const qint64 start = pesPayload(es, esSize);
                if (start < esSize)
                    key = key || holdsKey(es + start, esSize - start, m_mpeg2);
            } else if (pid == m_videoPid && stamp >= 0 && !key) {
                key = holdsKey(es, esSize, m_mpeg2);
            }
        }
        flush();
    }

    template <typename Report>
    void walkPacks(const uchar *data, qint64 size, Report &report, bool allStreams)
    {
        for (qint64 i = 0; i + 9 <= size; ++i) {
            if (data[i] != 0 || data[i + 1] != 0 || data[i + 2] != 1 || !isPes(data[i + 3]))
                continue;
            const qint64 length = (data[i + 4] << 8) | data[i + 5];
            const qint64 available = qMin(size - i, 6 + length);
            const qint64 stamp = pesStamp(data + i, available);
            const bool video = isVideo(data[i + 3]);
            if (stamp >= 0 && (video || allStreams)) {
                const qint64 start = pesPayload(data + i, available);
                const bool key = video && start < available && holdsKey(data + i + start, available - start, m_mpeg2);
                report(stamp, video, key);
            }
            if (length > 0)
                i += 5 + length;
        }
    }

    QFile m_file;
    MpegStreams::Kind m_kind;
    bool m_open = false;
    qint64 m_size = 0;
    bool m_mpeg2 = false;
    qint64 m_start = -1;
    int m_videoPid = -1;
};

} // namespace

MpegStreams::Kind MpegStreams::kindOf(const QString &path)
{
    QFile file;
    QString refusal;
    if (!ReadGuard::openFile(file, path, std::numeric_limits<qint64>::max(), refusal))
        return None;
    const QByteArray start = file.read(4 * kPacket);
    if (start.startsWith(QByteArray::fromHex("000001ba")))
        return ProgramStream;
    // A transport stream may begin anywhere in a packet when it was cut out of a longer one.
    for (int offset = 0; offset < kPacket && offset + 2 * kPacket < start.size(); ++offset) {
        if (start.at(offset) == 0x47 && start.at(offset + kPacket) == 0x47 && start.at(offset + 2 * kPacket) == 0x47)
            return TransportStream;
    }
    return None;
}

namespace {

// What read() finds in the stream at path, -1 where it is no MPEG stream or holds no stamped video.
template<typename Read>
qint64 scan(const QString &path, Read read)
{
    const MpegStreams::Kind kind = MpegStreams::kindOf(path);
    if (kind == MpegStreams::None)
        return -1;
    Scanner scanner(path, kind);
    if (!scanner.start())
        return -1;
    return read(scanner);
}

} // namespace

qint64 MpegStreams::keyframeAtOrBefore(const QString &path, qint64 timeMs)
{
    return scan(path, [timeMs](Scanner &scanner) { return scanner.keyAtOrBefore(qMax<qint64>(0, timeMs)); });
}

qint64 MpegStreams::videoEndMs(const QString &path, qint64 frameMs)
{
    return scan(path, [frameMs](Scanner &scanner) {
        int picturesAfter = 0;
        const qint64 last = scanner.lastVideoStamp(&picturesAfter);
        return last < 0 ? -1 : last / 90 + (1 + picturesAfter) * frameMs;
    });
}
