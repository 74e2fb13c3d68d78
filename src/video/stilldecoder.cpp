#include "video/stilldecoder.h"

#include <QFile>
#include <QFileInfo>
#include <QTransform>

#include <cmath>
#include <limits>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace {

// The pictures decoded last that are kept: steps of a frame back and forth need no decoding.
const std::size_t kRecentFrames = 12;
// A position this far past the pictures decoded last is reached by decoding on rather than by
// going back to its key picture: cheaper for short jumps, and a key picture may not be nearer.
const qint64 kDecodeOnUs = 3000000;
// Going to a position, the pictures no other picture is decoded from are left undecoded where
// the codec allows it, up to this many pictures before the position: those after are kept for
// steps back, with a few to spare for the pictures shown in another order than decoded.
const qint64 kKeepDecodedFrames = kRecentFrames + 4;
// The first step back when the key picture met lies after the time asked for; it doubles.
const qint64 kFirstStepBackUs = 1000000;
// The end of a stream is looked for in its last bytes.
const int64_t kEndBytes = 1 << 20;
// Past the time asked for by this much without a key picture, none lies between the place the
// reader was sent to and the time: it has to go further back.
const qint64 kKeySearchSlackUs = 1000000;

// A decoding stamp this much before the one before: the clock has started anew.
const qint64 kRestartUs = 500000;
// The places in a program or transport stream where its clock is read to find restarts.
const int kClockSamples = 64;
// A restart is looked for packet by packet once it lies within this many bytes.
const int64_t kRestartScanBytes = 256 * 1024;
// How far the first stamped video packet after a place in a stream is looked for.
const int64_t kStampSearchBytes = 1 << 20;
// The first pictures of a stretch, in decoding order, among which its first shown one lies.
const int kReorderedPackets = 16;

const AVRational kMicroseconds{1, 1000000};

qint64 toUs(int64_t timestamp, AVRational timeBase)
{
    return av_rescale_q_rnd(timestamp, timeBase, kMicroseconds,
                            static_cast<AVRounding>(AV_ROUND_UP | AV_ROUND_PASS_MINMAX));
}

// The full-range formats libswscale only knows under their old names.
AVPixelFormat withoutRange(AVPixelFormat format, bool *fullRange)
{
    *fullRange = true;
    switch (format) {
    case AV_PIX_FMT_YUVJ420P:
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
        return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P:
        return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P:
        return AV_PIX_FMT_YUV411P;
    default:
        *fullRange = false;
        return format;
    }
}

// libavformat reads a name that starts like one of its protocols ("concat:", "pipe:") as that
// protocol: a file is named as a file.
QByteArray fileUrl(const QString &path)
{
    return "file:" + QFile::encodeName(QFileInfo(path).absoluteFilePath());
}

// The average of two RGB32 pixels, channel by channel, rounded up.
inline quint32 average(quint32 a, quint32 b)
{
    return (a | b) - (((a ^ b) & 0xfefefefeu) >> 1);
}

// An interlaced picture holds two fields taken a moment apart, line by line: moving edges would
// show combs. The first field is kept and the lines of the second are made from their neighbours.
void deinterlace(QImage &image, bool topFieldFirst)
{
    const int height = image.height();
    const int width = image.width();
    for (int y = topFieldFirst ? 1 : 0; y < height; y += 2) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        const int aboveRow = y > 0 ? y - 1 : y + 1;
        const int belowRow = y + 1 < height ? y + 1 : y - 1;
        if (aboveRow < 0 || aboveRow >= height || belowRow < 0)
            continue;
        const auto *above = reinterpret_cast<const quint32 *>(image.constScanLine(aboveRow));
        const auto *below = reinterpret_cast<const quint32 *>(image.constScanLine(belowRow));
        for (int x = 0; x < width; ++x)
            line[x] = average(above[x], below[x]);
    }
}

} // namespace

StillDecoder::StillDecoder(const QString &path)
    : m_path(path)
{
    if (!open())
        close();
}

StillDecoder::~StillDecoder()
{
    close();
}

bool StillDecoder::open()
{
    const QByteArray name = fileUrl(m_path);
    if (avformat_open_input(&m_format, name.constData(), nullptr, nullptr) < 0) {
        m_error = QStringLiteral("the file cannot be read as a video");
        return false;
    }
    // An AVI file names its pictures in an index after them, read with its head; reading the
    // packets adds entries of their own, so the index is looked at before any are read.
    m_indexMissing = QByteArray(m_format->iformat->name) == "avi";
    for (unsigned i = 0; i < m_format->nb_streams; ++i)
        m_indexMissing = m_indexMissing && avformat_index_get_entries_count(m_format->streams[i]) == 0;
    if (avformat_find_stream_info(m_format, nullptr) < 0) {
        m_error = QStringLiteral("the file's streams cannot be read");
        return false;
    }
    const AVCodec *decoder = nullptr;
    const int video = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (video < 0 || !decoder) {
        m_error = video == AVERROR_DECODER_NOT_FOUND ? QStringLiteral("no decoder for the video")
                                                     : QStringLiteral("the file holds no video");
        return false;
    }
    AVStream *stream = m_format->streams[video];
    m_codec = avcodec_alloc_context3(decoder);
    m_packet = av_packet_alloc();
    if (!m_codec || !m_packet || avcodec_parameters_to_context(m_codec, stream->codecpar) < 0) {
        m_error = QStringLiteral("out of memory");
        return false;
    }
    m_codec->pkt_timebase = stream->time_base;
    // As many threads as cores, on frames: measured quicker for a still than one thread, two, or
    // threads on slices, though a flush after a seek costs each frame thread its tables.
    m_codec->thread_count = 0;
    if (avcodec_open2(m_codec, decoder, nullptr) < 0) {
        m_error = QStringLiteral("the video's decoder cannot be opened");
        return false;
    }
    m_video = video;
    m_originUs = m_format->start_time != AV_NOPTS_VALUE ? m_format->start_time : 0;
    AVRational rate = stream->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = stream->r_frame_rate;
    if (rate.num > 0 && rate.den > 0 && av_q2d(rate) >= 0.1)
        m_frameUs = av_rescale(1000000, rate.den, rate.num);
    if (const uint8_t *matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr)) {
        const double turn = -av_display_rotation_get(reinterpret_cast<const int32_t *>(matrix));
        if (!std::isnan(turn))
            m_rotation = static_cast<int>(((std::lround(turn / 90.0) % 4) + 4) % 4) * 90;
    }
    // The decoders that leave out the pictures no other is decoded from, on their own stamps.
    m_skippable = stream->codecpar->codec_id == AV_CODEC_ID_H264 || stream->codecpar->codec_id == AV_CODEC_ID_HEVC;
    m_endUs = m_format->duration > 0 ? m_originUs + m_format->duration : AV_NOPTS_VALUE;
    const QByteArray format(m_format->iformat->name);
    m_keyIndex = format.startsWith("mov,") || format.startsWith("matroska") || (format == "avi" && !m_indexMissing);
    m_stretches.clear();
    if (m_format->iformat->flags & AVFMT_TS_DISCONT) {
        findRestarts();
        // Read from the start again.
        av_seek_frame(m_format, -1, 0, AVSEEK_FLAG_BYTE);
    }
    return true;
}

StillDecoder::Stamp StillDecoder::stampAfter(int64_t bytePos)
{
    if (av_seek_frame(m_format, -1, bytePos, AVSEEK_FLAG_BYTE) < 0)
        return {};
    while (readPacket()) {
        if (m_packet->pos >= 0 && m_packet->pos - bytePos > kStampSearchBytes)
            break;
        const int64_t stamp = m_packet->dts != AV_NOPTS_VALUE ? m_packet->dts : m_packet->pts;
        if (stamp != AV_NOPTS_VALUE && m_packet->pos >= bytePos)
            return {m_packet->pos, toUs(stamp, m_format->streams[m_video]->time_base)};
    }
    return {};
}

void StillDecoder::findRestarts()
{
    const int64_t size = avio_size(m_format->pb);
    if (size <= 0)
        return;
    // The clock read at places spread over the file; a restart lies between two places whose
    // stamps go back. (A restart that jumps forward cannot be told from a stretch of few bytes.)
    std::vector<Stamp> places;
    for (int i = 0; i <= kClockSamples; ++i) {
        const Stamp stamp = stampAfter(size * i / kClockSamples);
        if (stamp.pos >= 0 && (places.empty() || stamp.pos > places.back().pos))
            places.push_back(stamp);
    }
    std::vector<std::pair<Stretch, qint64>> restarts;
    for (std::size_t i = 1; i < places.size(); ++i) {
        if (places[i].us >= places[i - 1].us - kRestartUs)
            continue;
        Stretch next;
        qint64 endUs = 0;
        if (findRestart(places[i - 1], places[i], &next, &endUs))
            restarts.push_back({next, endUs});
    }
    if (restarts.empty())
        return;
    m_stretches.push_back({0, m_originUs, m_originUs});
    for (const auto &[next, endUs] : restarts) {
        Stretch placed = next;
        const Stretch &before = m_stretches.back();
        placed.clockUs = before.clockUs + (endUs - before.stampUs);
        m_stretches.push_back(placed);
    }
}

bool StillDecoder::findRestart(Stamp from, Stamp to, Stretch *next, qint64 *endUs)
{
    // A place whose stamp is not before from's lies in from's stretch (stamps only grow within
    // one); one before it lies in a later one.
    while (to.pos - from.pos > kRestartScanBytes) {
        const Stamp middle = stampAfter(from.pos + (to.pos - from.pos) / 2);
        if (middle.pos < 0 || middle.pos >= to.pos)
            break;
        if (middle.us >= from.us - kRestartUs)
            from = middle;
        else
            to = middle;
    }
    if (av_seek_frame(m_format, -1, from.pos, AVSEEK_FLAG_BYTE) < 0)
        return false;
    const AVRational timeBase = m_format->streams[m_video]->time_base;
    qint64 latest = from.us;
    qint64 shownLast = AV_NOPTS_VALUE;
    int after = -1;
    while (readPacket()) {
        const int64_t stamp = m_packet->dts != AV_NOPTS_VALUE ? m_packet->dts : m_packet->pts;
        const qint64 shown = m_packet->pts != AV_NOPTS_VALUE ? toUs(m_packet->pts, timeBase) : AV_NOPTS_VALUE;
        if (after < 0) {
            if (stamp == AV_NOPTS_VALUE || m_packet->pos < from.pos)
                continue;
            const qint64 us = toUs(stamp, timeBase);
            if (us >= latest - kRestartUs) {
                latest = std::max(latest, us);
                if (shown != AV_NOPTS_VALUE)
                    shownLast = shownLast == AV_NOPTS_VALUE ? shown : std::max(shownLast, shown);
                continue;
            }
            // The first packet of the next stretch.
            after = 0;
            next->bytePos = m_packet->pos;
            next->stampUs = shown != AV_NOPTS_VALUE ? shown : us;
        } else if (shown != AV_NOPTS_VALUE) {
            // Its first picture shown is the earliest of its first ones.
            next->stampUs = std::min(next->stampUs, shown);
        }
        if (++after >= kReorderedPackets)
            break;
    }
    if (after < 0)
        return false;
    *endUs = (shownLast != AV_NOPTS_VALUE ? shownLast : latest) + m_frameUs;
    return true;
}

int StillDecoder::stretchAt(int64_t bytePos) const
{
    int index = 0;
    for (int i = 1; i < static_cast<int>(m_stretches.size()); ++i) {
        if (m_stretches[i].bytePos <= bytePos)
            index = i;
    }
    return index;
}

qint64 StillDecoder::onClock(qint64 stampUs, int64_t bytePos) const
{
    if (m_stretches.empty() || stampUs == AV_NOPTS_VALUE)
        return stampUs;
    const Stretch &stretch = m_stretches[stretchAt(bytePos >= 0 ? bytePos : m_lastPacketPos)];
    return stampUs - stretch.stampUs + stretch.clockUs;
}

bool StillDecoder::seekStretches(qint64 clockUs)
{
    int index = 0;
    for (int i = 1; i < static_cast<int>(m_stretches.size()); ++i) {
        if (m_stretches[i].clockUs <= clockUs)
            index = i;
    }
    const Stretch &stretch = m_stretches[index];
    const qint64 stampUs = clockUs - stretch.clockUs + stretch.stampUs;
    // Within the stretch its stamps grow with its bytes: the last place found whose stamp is not
    // after the one wanted.
    int64_t low = stretch.bytePos;
    int64_t high = index + 1 < static_cast<int>(m_stretches.size()) ? m_stretches[index + 1].bytePos
                                                                     : avio_size(m_format->pb);
    while (high - low > kRestartScanBytes) {
        const Stamp middle = stampAfter(low + (high - low) / 2);
        if (middle.pos < 0 || middle.pos >= high || middle.us > stampUs)
            high = low + (high - low) / 2;
        else
            low = middle.pos;
    }
    return av_seek_frame(m_format, -1, low, AVSEEK_FLAG_BYTE) >= 0;
}

void StillDecoder::close()
{
    forgetRecent();
    sws_freeContext(m_scaler);
    m_scaler = nullptr;
    av_packet_free(&m_packet);
    avcodec_free_context(&m_codec);
    avformat_close_input(&m_format);
    m_video = -1;
}

void StillDecoder::forgetRecent()
{
    for (Frame &frame : m_recent)
        av_frame_free(&frame.frame);
    m_recent.clear();
    m_given = -1;
    m_draining = false;
    m_drained = false;
    m_skipBeforeUs = AV_NOPTS_VALUE;
    m_skippedUpToUs = AV_NOPTS_VALUE;
}

qint64 StillDecoder::packetUs(const AVPacket *packet) const
{
    const int64_t timestamp = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
    if (timestamp == AV_NOPTS_VALUE)
        return AV_NOPTS_VALUE;
    return onClock(toUs(timestamp, m_format->streams[m_video]->time_base), packet->pos);
}

qint64 StillDecoder::frameUs(const AVFrame *frame)
{
    const qint64 previous = m_recent.empty() ? AV_NOPTS_VALUE : m_recent.back().us;
    qint64 us = AV_NOPTS_VALUE;
    if (frame->best_effort_timestamp != AV_NOPTS_VALUE)
        us = onClock(toUs(frame->best_effort_timestamp, m_format->streams[m_video]->time_base), frame->pkt_pos);
    // A picture without a stamp, or with one that does not move on, follows the one before.
    if (previous != AV_NOPTS_VALUE && (us == AV_NOPTS_VALUE || us <= previous))
        us = previous + m_frameUs;
    // The first picture of the file begins it; the first one decoded after a jump into the file
    // has no time to follow, and is left undated (the jump goes further back).
    if (us == AV_NOPTS_VALUE && m_fromStart && m_recent.empty())
        us = m_originUs;
    return us;
}

bool StillDecoder::readPacket()
{
    for (;;) {
        av_packet_unref(m_packet);
        if (av_read_frame(m_format, m_packet) < 0)
            return false;
        if (m_packet->stream_index == m_video) {
            if (m_packet->pos >= 0)
                m_lastPacketPos = m_packet->pos;
            return true;
        }
    }
}

bool StillDecoder::decodeNext()
{
    if (m_drained)
        return false;
    AVFrame *frame = av_frame_alloc();
    if (!frame)
        return false;
    for (;;) {
        const int received = avcodec_receive_frame(m_codec, frame);
        if (received == 0)
            break;
        if (received != AVERROR(EAGAIN) || m_draining) {
            // The end, or a decoder that cannot go on.
            m_drained = true;
            av_frame_free(&frame);
            return false;
        }
        if (readPacket()) {
            m_codec->skip_frame = skipsPacket() ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
            // A damaged packet is left out; the decoder goes on with the next one.
            avcodec_send_packet(m_codec, m_packet);
            av_packet_unref(m_packet);
        } else {
            avcodec_send_packet(m_codec, nullptr);
            m_draining = true;
        }
    }
    const qint64 us = frameUs(frame);
    m_recent.push_back({frame, us});
    // A picture left undecoded may lie between those up to the latest one left out: they are no
    // neighbours to step between. The last one stays to date the next picture from.
    while (m_recent.size() > kRecentFrames
           || (m_recent.size() > 1 && mayPrecedeSkipped(m_recent.front().us))) {
        av_frame_free(&m_recent.front().frame);
        m_recent.pop_front();
        if (m_given >= 0)
            --m_given;
    }
    return true;
}

bool StillDecoder::mayPrecedeSkipped(qint64 us) const
{
    return m_skippedUpToUs != AV_NOPTS_VALUE && us <= m_skippedUpToUs;
}

bool StillDecoder::skipsPacket()
{
    if (m_skipBeforeUs == AV_NOPTS_VALUE || m_packet->pts == AV_NOPTS_VALUE)
        return false;
    const qint64 us = packetUs(m_packet);
    if (us >= m_skipBeforeUs)
        return false;
    m_skippedUpToUs = std::max(m_skippedUpToUs, us);
    return true;
}

bool StillDecoder::rewind()
{
    AVStream *stream = m_format->streams[m_video];
    int sought = -1;
    // Program and transport streams (whose stamps may jump) start at their first byte; the
    // index they build as they are read need not begin there. Files with an index of their own
    // start at its first entry.
    if (m_format->iformat->flags & AVFMT_TS_DISCONT)
        sought = av_seek_frame(m_format, -1, 0, AVSEEK_FLAG_BYTE);
    else if (avformat_index_get_entries_count(stream) > 0)
        sought = av_seek_frame(m_format, m_video, avformat_index_get_entry(stream, 0)->timestamp,
                               AVSEEK_FLAG_BACKWARD);
    if (sought >= 0)
        return true;
    // A reader that cannot go back to its start: the file is read anew.
    close();
    if (open())
        return true;
    close();
    return false;
}

bool StillDecoder::seekFor(qint64 targetUs)
{
    qint64 stepBack = 0;
    for (;;) {
        const qint64 fromUs = targetUs - stepBack;
        const bool atStart = fromUs <= m_originUs;
        forgetRecent();
        m_fromStart = atStart;
        if (atStart) {
            if (!rewind())
                return false;
        } else if (!m_stretches.empty() ? !seekStretches(fromUs)
                                         : av_seek_frame(m_format, m_video,
                                                         av_rescale_q(fromUs, kMicroseconds, m_format->streams[m_video]->time_base),
                                                         AVSEEK_FLAG_BACKWARD) < 0) {
            stepBack = std::max(stepBack * 2, kFirstStepBackUs);
            continue;
        }
        avcodec_flush_buffers(m_codec);
        // Decoding starts at a key picture: what lies before it cannot be decoded whole.
        bool key = false;
        while (readPacket()) {
            if (m_packet->flags & AV_PKT_FLAG_KEY) {
                key = true;
                break;
            }
            const int64_t decodeStamp = m_packet->dts != AV_NOPTS_VALUE ? m_packet->dts : m_packet->pts;
            if (!atStart && decodeStamp != AV_NOPTS_VALUE
                && onClock(toUs(decodeStamp, m_format->streams[m_video]->time_base), m_packet->pos)
                       > targetUs + kKeySearchSlackUs)
                break;
        }
        if (!key && atStart) {
            // A file that marks no key picture at all is decoded from its first byte.
            if (!rewind())
                return false;
            avcodec_flush_buffers(m_codec);
            return true;
        }
        if (key && (atStart || packetUs(m_packet) <= targetUs)) {
            avcodec_send_packet(m_codec, m_packet);
            av_packet_unref(m_packet);
            // The first picture out must be due by the time too (it is where decoding starts),
            // and dated: the pictures after it are dated from it.
            if (atStart
                || (decodeNext() && m_recent.front().us != AV_NOPTS_VALUE && m_recent.front().us <= targetUs))
                return true;
        }
        stepBack = std::max(stepBack * 2, kFirstStepBackUs);
    }
}

StillDecoder::Facts StillDecoder::facts()
{
    Facts facts;
    if (!isOpen())
        return facts;
    AVStream *stream = m_format->streams[m_video];
    facts.storedSize = QSize(stream->codecpar->width, stream->codecpar->height);
    const AVRational shape = av_guess_sample_aspect_ratio(m_format, stream, nullptr);
    if (shape.num > 0 && shape.den > 0) {
        facts.sampleAspectNum = shape.num;
        facts.sampleAspectDen = shape.den;
    }
    // The rate the pictures are made at; the average of a variable rate says less of it.
    AVRational rate = stream->r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = stream->avg_frame_rate;
    if (rate.num > 0 && rate.den > 0)
        facts.fps = av_q2d(rate);
    facts.codec = QString::fromLatin1(avcodec_get_name(stream->codecpar->codec_id));
    facts.lengthMs = lengthMs();
    facts.clockRestarts = m_stretches.empty() ? 0 : static_cast<int>(m_stretches.size()) - 1;
    facts.indexMissing = m_indexMissing;
    if (rewind()) {
        while (readPacket() && (m_packet->flags & AV_PKT_FLAG_DISCARD))
            ++facts.hiddenBefore;
    }
    forgetRecent();
    return facts;
}

qint64 StillDecoder::lengthMs()
{
    // Where the last picture ends on the clock the pictures are given on: what the container
    // says of its length may be a picture or two off that.
    const qint64 endMs = endOfStreamMs();
    forgetRecent();
    if (endMs >= 0)
        return endMs;
    if (m_format->duration != AV_NOPTS_VALUE && m_format->duration > 0)
        return FramePosition::msOf(m_format->duration);
    return -1;
}

qint64 StillDecoder::streamEndMs(const QString &path)
{
    StillDecoder decoder(path);
    return decoder.isOpen() ? decoder.endOfStreamMs() : -1;
}

bool StillDecoder::seekLastKey()
{
    if (!(m_format->iformat->flags & AVFMT_TS_DISCONT)) {
        // A file with an index goes to the last key picture it names.
        return av_seek_frame(m_format, m_video, std::numeric_limits<int64_t>::max() / 2, AVSEEK_FLAG_BACKWARD) >= 0;
    }
    // A stream is read from its last bytes, further back while they hold no key picture (key
    // pictures may lie seconds apart).
    const int64_t size = avio_size(m_format->pb);
    for (int64_t tail = kEndBytes; size > 0; tail *= 2) {
        const int64_t from = std::max<int64_t>(0, size - tail);
        if (av_seek_frame(m_format, -1, from, AVSEEK_FLAG_BYTE) < 0)
            return false;
        bool key = false;
        while (!key && readPacket())
            key = m_packet->flags & AV_PKT_FLAG_KEY;
        if (key)
            return av_seek_frame(m_format, -1, from, AVSEEK_FLAG_BYTE) >= 0;
        if (from == 0)
            return false;
    }
    return false;
}

qint64 StillDecoder::endOfStreamMs()
{
    if (!seekLastKey())
        return endOfUnindexedMs();
    // Where every picture from the last key picture on is stamped, the last one shown is the one
    // stamped latest.
    bool key = false;
    bool stamped = true;
    qint64 lastUs = AV_NOPTS_VALUE;
    qint64 latestUs = AV_NOPTS_VALUE;
    while (readPacket()) {
        key = key || (m_packet->flags & AV_PKT_FLAG_KEY);
        if (!key)
            continue;
        stamped = stamped && m_packet->pts != AV_NOPTS_VALUE;
        latestUs = std::max(latestUs, packetUs(m_packet));
        if (m_packet->pts != AV_NOPTS_VALUE)
            lastUs = std::max(lastUs, packetUs(m_packet));
    }
    if (!key)
        return -1;
    if (stamped && lastUs != AV_NOPTS_VALUE)
        return FramePosition::msOf(lastUs + m_frameUs - m_originUs);
    // The stamps of the last pictures are often left out (a reference picture is shown after the
    // pictures decoded behind it, and the reader cannot know how many follow at the end): the
    // last pictures are decoded, and each gets its time as a paused player gives it.
    const int last = locate(latestUs != AV_NOPTS_VALUE ? latestUs + kDecodeOnUs : std::numeric_limits<qint64>::max() / 4);
    const qint64 decodedUs = last < 0 ? AV_NOPTS_VALUE : m_recent[last].us;
    forgetRecent();
    return decodedUs == AV_NOPTS_VALUE ? -1 : FramePosition::msOf(decodedUs + m_frameUs - m_originUs);
}

qint64 StillDecoder::endOfUnindexedMs()
{
    // A file without an index (a recording cut off before its index was written) is read through;
    // its last packet ends it, on the clock of the pictures: they may be dated later than their
    // packets by the decoder's delay, which the first picture shows.
    const StillPicture first = firstPicture();
    if (first.isNull() || !rewind())
        return -1;
    qint64 firstPacketUs = AV_NOPTS_VALUE;
    qint64 lastPacketUs = AV_NOPTS_VALUE;
    while (readPacket()) {
        const qint64 us = packetUs(m_packet);
        if (us == AV_NOPTS_VALUE)
            continue;
        if (firstPacketUs == AV_NOPTS_VALUE)
            firstPacketUs = us;
        lastPacketUs = std::max(lastPacketUs, us);
    }
    forgetRecent();
    if (lastPacketUs == AV_NOPTS_VALUE)
        return -1;
    const qint64 delayUs = std::max<qint64>(0, first.timeUs + m_originUs - firstPacketUs);
    return FramePosition::msOf(lastPacketUs + delayUs + m_frameUs - m_originUs);
}

int StillDecoder::locate(qint64 targetUs)
{
    if (!isOpen())
        return -1;
    const int index = decodeTo(targetUs, true);
    // The picture due may have been one left undecoded (a gap in the pictures before a far
    // position): the way there is decoded whole.
    if (index < 0 || !mayPrecedeSkipped(m_recent[index].us))
        return index;
    forgetRecent();
    return decodeTo(targetUs, false);
}

int StillDecoder::decodeTo(qint64 targetUs, bool skipping)
{
    const bool decodeOn = !m_recent.empty() && m_recent.front().us <= targetUs
                          && (targetUs - m_recent.back().us <= kDecodeOnUs || keyPassed(targetUs));
    if (!decodeOn && !seekFor(targetUs))
        return -1;
    if (skipping && m_skippable && m_endUs != AV_NOPTS_VALUE)
        m_skipBeforeUs = std::min(targetUs, m_endUs) - kKeepDecodedFrames * m_frameUs;
    while (m_recent.empty() || m_recent.back().us <= targetUs) {
        if (!decodeNext())
            break;
    }
    m_skipBeforeUs = AV_NOPTS_VALUE;
    if (m_recent.empty())
        return -1;
    int index = 0;
    for (int i = 0; i < static_cast<int>(m_recent.size()); ++i) {
        if (m_recent[i].us <= targetUs)
            index = i;
    }
    return index;
}

bool StillDecoder::keyPassed(qint64 targetUs) const
{
    // Only an index read with the file names every key picture; one built while reading knows
    // none past what was read.
    if (!m_keyIndex || m_lastPacketPos < 0)
        return false;
    AVStream *stream = m_format->streams[m_video];
    const int entry = av_index_search_timestamp(
        stream, av_rescale_q(targetUs, kMicroseconds, stream->time_base), AVSEEK_FLAG_BACKWARD);
    return entry >= 0 && avformat_index_get_entry(stream, entry)->pos <= m_lastPacketPos;
}

StillPicture StillDecoder::pictureAt(qint64 positionMs)
{
    const int index = locate(m_originUs + positionMs * 1000);
    return index < 0 ? StillPicture() : answer(index);
}

StillPicture StillDecoder::pictureFrom(qint64 positionMs)
{
    const qint64 targetUs = m_originUs + positionMs * 1000;
    int index = locate(targetUs - 1);
    if (index < 0)
        return StillPicture();
    // The one after the last picture before the position: locate() has decoded it, unless the
    // video ends before.
    if (m_recent[index].us < targetUs && index + 1 < static_cast<int>(m_recent.size()))
        ++index;
    return answer(index);
}

StillPicture StillDecoder::nextPicture()
{
    if (m_given < 0)
        return firstPicture();
    advance();
    return answer(m_given);
}

bool StillDecoder::advance()
{
    if (m_given + 1 < static_cast<int>(m_recent.size())) {
        ++m_given;
        return true;
    }
    if (!decodeNext())
        return false;
    m_given = static_cast<int>(m_recent.size()) - 1;
    return true;
}

bool StillDecoder::readAt(qint64 positionMs, qint64 *timeUs)
{
    const int index = locate(m_originUs + positionMs * 1000);
    if (index < 0)
        return false;
    m_given = index;
    *timeUs = m_recent[index].us - m_originUs;
    return true;
}

bool StillDecoder::readNext(qint64 *timeUs)
{
    if (m_given < 0)
        return readAt(0, timeUs);
    if (!advance())
        return false;
    *timeUs = m_recent[m_given].us - m_originUs;
    return true;
}

std::size_t StillDecoder::scaledBytes(int width, int height, const QString &chroma)
{
    const AVPixelFormat format = chroma == QLatin1String("I420")   ? AV_PIX_FMT_YUV420P
                                 : chroma == QLatin1String("RV32") ? AV_PIX_FMT_RGB32
                                                                   : AV_PIX_FMT_NONE;
    const int bytes = format == AV_PIX_FMT_NONE ? 0 : av_image_get_buffer_size(format, width, height, 1);
    return bytes > 0 ? static_cast<std::size_t>(bytes) : 0;
}

bool StillDecoder::scaleInto(quint8 *buffer, int width, int height, const QString &chroma)
{
    if (m_given < 0 || scaledBytes(width, height, chroma) == 0)
        return false;
    const AVFrame *frame = m_recent[m_given].frame;
    if (frame->width <= 0 || frame->height <= 0)
        return false;
    const AVPixelFormat format = chroma == QLatin1String("I420") ? AV_PIX_FMT_YUV420P : AV_PIX_FMT_RGB32;
    SwsContext *scaler = scalerFor(frame, width, height, format);
    uint8_t *target[4] = {};
    int targetStride[4] = {};
    if (!scaler || av_image_fill_arrays(target, targetStride, buffer, format, width, height, 1) < 0)
        return false;
    sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, target, targetStride);
    return true;
}

StillPicture StillDecoder::previousPicture()
{
    if (m_given < 0)
        return firstPicture();
    if (m_given > 0)
        return answer(m_given - 1);
    // The earliest picture kept: the one before it lies before what was decoded since the seek.
    const qint64 givenUs = m_recent[m_given].us;
    if (givenUs <= m_originUs)
        return answer(m_given);
    return pictureAt(FramePosition::msOf(givenUs - m_originUs) - 1);
}

StillPicture StillDecoder::answer(int index)
{
    m_given = index;
    const Frame &chosen = m_recent[index];
    StillPicture picture;
    picture.image = toImage(chosen.frame);
    if (picture.image.isNull())
        return {};
    picture.timeUs = chosen.us - m_originUs;
    m_displaySize = picture.image.size();
    return picture;
}

QImage StillDecoder::toImage(const AVFrame *frame)
{
    const int width = frame->width;
    const int height = frame->height;
    if (width <= 0 || height <= 0)
        return QImage();
    SwsContext *scaler = scalerFor(frame, width, height, AV_PIX_FMT_RGB32);
    if (!scaler)
        return QImage();
    QImage &converted = imageToFill(width, height);
    if (converted.isNull())
        return QImage();
    // Written while only this decoder holds it: bits() and scanLine() copy nothing (a picture a
    // caller still holds would be copied first, never written under the caller).
    uint8_t *target[4] = {converted.bits(), nullptr, nullptr, nullptr};
    const int targetStride[4] = {static_cast<int>(converted.bytesPerLine()), 0, 0, 0};
    sws_scale(scaler, frame->data, frame->linesize, 0, height, target, targetStride);
    if (frame->interlaced_frame)
        deinterlace(converted, frame->top_field_first);
    QImage image = converted;
    // Pixels that are not square are drawn wider or taller; no detail is lost.
    const AVRational shape = av_guess_sample_aspect_ratio(m_format, m_format->streams[m_video], const_cast<AVFrame *>(frame));
    if (shape.num > 0 && shape.den > 0 && shape.num != shape.den) {
        const QSize shown = shape.num > shape.den
                                ? QSize(static_cast<int>(av_rescale(width, shape.num, shape.den)), height)
                                : QSize(width, static_cast<int>(av_rescale(height, shape.den, shape.num)));
        image = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (m_rotation != 0)
        image = image.transformed(QTransform().rotate(m_rotation));
    return image;
}

QImage &StillDecoder::imageToFill(int width, int height)
{
    const auto free = [this](int slot) { return m_converted[slot].isDetached(); };
    int slot = -1;
    for (int i = 0; i < 2 && slot < 0; ++i) {
        if (free(i) && m_converted[i].size() == QSize(width, height))
            slot = i;
    }
    if (slot < 0) {
        for (int i = 0; i < 2 && slot < 0; ++i) {
            if (m_converted[i].isNull() || free(i))
                slot = i;
        }
        if (slot < 0)
            slot = m_olderConverted;
        m_converted[slot] = QImage(width, height, QImage::Format_RGB32);
    }
    m_olderConverted = 1 - slot;
    return m_converted[slot];
}

SwsContext *StillDecoder::scalerFor(const AVFrame *frame, int width, int height, int format)
{
    bool fullRange = false;
    const AVPixelFormat from = withoutRange(static_cast<AVPixelFormat>(frame->format), &fullRange);
    const auto to = static_cast<AVPixelFormat>(format);
    m_scaler = sws_getCachedContext(m_scaler, frame->width, frame->height, from, width, height, to, SWS_BICUBIC,
                                    nullptr, nullptr, nullptr);
    if (!m_scaler)
        return nullptr;
    // RGB takes the whole range; YUV for an encoder the range MPEG video keeps.
    const AVPixFmtDescriptor *target = av_pix_fmt_desc_get(to);
    const bool rgb = target && (target->flags & AV_PIX_FMT_FLAG_RGB);
    const int colorSpace = frame->colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT;
    sws_setColorspaceDetails(m_scaler, sws_getCoefficients(colorSpace),
                             fullRange || frame->color_range == AVCOL_RANGE_JPEG, sws_getCoefficients(SWS_CS_DEFAULT),
                             rgb ? 1 : 0, 0, 1 << 16, 1 << 16);
    return m_scaler;
}
