#include "video/avifile.h"

#include "foundation/readguard.h"

#include <QFile>

#include <cstring>
#include <limits>

namespace {

// A chunk: four letters, the size of its data (32 bits, little-endian), the data, and a pad byte
// when the size is odd. A list: a chunk whose data begins with four more letters, its kind.
const qint64 kChunkHeader = 8;
const qint64 kListHeader = 12;
// avih: the total frames follow the time per frame, the data rate, the padding and the flags.
const qint64 kAvihTotalFramesAt = 16;
// strh: the length follows the type, the handler, flags, priority, language, initial frames,
// scale, rate and start.
const qint64 kStrhLengthAt = 32;
const qint64 kIndexEntry = 16;
const qint64 kWrap = qint64(1) << 32;

// The file's bytes, read only where they exist.
class Bytes
{
public:
    Bytes(const uchar *data, qint64 size)
        : m_data(data)
        , m_size(size)
    {
    }

    qint64 size() const { return m_size; }
    bool has(qint64 pos, qint64 length) const
    {
        return pos >= 0 && length >= 0 && pos <= m_size && length <= m_size - pos;
    }
    bool isFourcc(qint64 pos, const char *fourcc) const
    {
        return has(pos, 4) && std::memcmp(m_data + pos, fourcc, 4) == 0;
    }
    bool sameFourcc(qint64 pos, qint64 other) const
    {
        return has(pos, 4) && has(other, 4) && std::memcmp(m_data + pos, m_data + other, 4) == 0;
    }
    // 0 past the end.
    qint64 u32(qint64 pos) const
    {
        if (!has(pos, 4))
            return 0;
        const uchar *p = m_data + pos;
        return qint64(p[0]) | qint64(p[1]) << 8 | qint64(p[2]) << 16 | qint64(p[3]) << 24;
    }

private:
    const uchar *m_data;
    qint64 m_size;
};

bool isList(const Bytes &bytes, qint64 pos, const char *kind)
{
    return bytes.isFourcc(pos, "LIST") && bytes.isFourcc(pos + kChunkHeader, kind);
}

// Where the chunk at pos ends (its pad byte included) within a parent that ends at limit.
// libvlc writes a single RIFF chunk however large the file, and for one of 4 GiB or more it
// writes the sizes of that chunk and of its "movi" list modulo 2^32: these two reach as far as
// whole multiples of 4 GiB more allow.
qint64 chunkEnd(const Bytes &bytes, qint64 pos, qint64 size, qint64 limit)
{
    qint64 end = pos + kChunkHeader + size + (size & 1);
    if (bytes.isFourcc(pos, "RIFF") || isList(bytes, pos, "movi")) {
        while (end + kWrap <= limit)
            end += kWrap;
    }
    return end;
}

// Calls visit(pos, end) for each chunk whose header lies before limit, in order, with the end
// the chunk claims, for as long as visit returns true. Every step moves on by at least a chunk
// header, so a walk ends whatever the sizes say.
template <typename Visit>
void forEachChunk(const Bytes &bytes, qint64 begin, qint64 limit, Visit visit)
{
    qint64 pos = begin;
    while (pos + kChunkHeader <= limit && bytes.has(pos, kChunkHeader)) {
        const qint64 end = chunkEnd(bytes, pos, bytes.u32(pos + 4), limit);
        if (!visit(pos, end))
            return;
        pos = end;
    }
}

} // namespace

AviFile AviFile::read(const QString &path)
{
    AviFile result;
    QFile file;
    QString refusal;
    if (!ReadGuard::openFile(file, path, std::numeric_limits<qint64>::max(), refusal) || file.size() < kListHeader)
        return result;
    const uchar *data = file.map(0, file.size());
    if (!data)
        return result;
    const Bytes bytes(data, file.size());
    if (!bytes.isFourcc(0, "RIFF") || !bytes.isFourcc(8, "AVI "))
        return result;
    result.isAvi = true;
    const qint64 riffEnd = chunkEnd(bytes, 0, bytes.u32(4), bytes.size());
    result.riffSizeMatches = riffEnd == bytes.size();

    // The video stream's chunks are named by its number among the streams: "00dc" for the first.
    char videoChunk[5] = {0, 0, 'd', 'c', 0};
    char videoKeyless[5] = {0, 0, 'd', 'b', 0};
    auto isVideoChunk = [&](qint64 pos) {
        return videoChunk[0] != 0 && (bytes.isFourcc(pos, videoChunk) || bytes.isFourcc(pos, videoKeyless));
    };
    // Where the "movi" list's kind lies: the index counts from there.
    qint64 moviStart = -1;
    forEachChunk(bytes, kListHeader, qMin(riffEnd, bytes.size()), [&](qint64 pos, qint64 end) {
        end = qMin(end, bytes.size());
        if (isList(bytes, pos, "hdrl")) {
            int stream = 0;
            forEachChunk(bytes, pos + kListHeader, end, [&](qint64 header, qint64 headerEnd) {
                if (bytes.isFourcc(header, "avih") && bytes.has(header, kChunkHeader + kAvihTotalFramesAt + 4))
                    result.headerFrames = bytes.u32(header + kChunkHeader + kAvihTotalFramesAt);
                if (!isList(bytes, header, "strl"))
                    return true;
                forEachChunk(bytes, header + kListHeader, qMin(headerEnd, end), [&](qint64 strh, qint64) {
                    if (videoChunk[0] == 0 && stream < 100 && bytes.isFourcc(strh, "strh")
                        && bytes.isFourcc(strh + kChunkHeader, "vids")
                        && bytes.has(strh, kChunkHeader + kStrhLengthAt + 4)) {
                        videoChunk[0] = videoKeyless[0] = static_cast<char>('0' + stream / 10);
                        videoChunk[1] = videoKeyless[1] = static_cast<char>('0' + stream % 10);
                        result.streamFrames = bytes.u32(strh + kChunkHeader + kStrhLengthAt);
                    }
                    return true;
                });
                ++stream;
                return true;
            });
        } else if (isList(bytes, pos, "movi") && moviStart < 0) {
            moviStart = pos + kChunkHeader;
            // Interleaved files group chunks in "rec " lists, which the walk steps into rather
            // than over.
            qint64 chunk = pos + kListHeader;
            while (chunk + kChunkHeader <= end) {
                if (isList(bytes, chunk, "rec ")) {
                    chunk += kListHeader;
                    continue;
                }
                const qint64 chunkSize = bytes.u32(chunk + 4);
                // A chunk cut off ends what can be found in this order.
                if (chunkSize > end - chunk - kChunkHeader)
                    break;
                if (isVideoChunk(chunk))
                    ++result.chunkFrames;
                chunk += kChunkHeader + chunkSize + (chunkSize & 1);
            }
        } else if (bytes.isFourcc(pos, "idx1") && !result.hasIndex) {
            result.hasIndex = true;
            // Offsets count from the "movi" list's kind, or in some files from the start of the
            // file: the first entry that names a chunk there tells which. They grow from entry to
            // entry; one smaller than the one before has passed 4 GiB (see chunkEnd).
            qint64 base = -1;
            qint64 wrapped = 0;
            qint64 previous = 0;
            for (qint64 entry = pos + kChunkHeader; entry + kIndexEntry <= end; entry += kIndexEntry) {
                if (!isVideoChunk(entry))
                    continue;
                ++result.indexFrames;
                qint64 offset = bytes.u32(entry + 8) + wrapped;
                if (offset < previous && bytes.size() > kWrap) {
                    wrapped += kWrap;
                    offset += kWrap;
                }
                previous = offset;
                if (base < 0)
                    base = moviStart >= 0 && bytes.sameFourcc(moviStart + offset, entry) ? moviStart : 0;
                const qint64 chunk = base + offset;
                if (bytes.sameFourcc(chunk, entry) && bytes.has(chunk + kChunkHeader, bytes.u32(entry + 12)))
                    ++result.indexFramesInFile;
            }
        }
        return true;
    });
    return result;
}
