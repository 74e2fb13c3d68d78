#pragma once

#include "video/stillpicture.h"

#include <QString>

#include <cstddef>
#include <deque>
#include <limits>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

// Decodes single pictures of a video file, as a player at rest shows them: the picture due at a
// position, or the one after or before the picture last given. libvlc plays the video but names
// no picture it shows, so the picture of a paused player, its position and its photo come from
// here.
//
// A picture is found by going to the key picture at or before its time and decoding forward.
// Files with an index (MP4, Matroska, AVI) name their key pictures; program and transport streams
// have none, so the reader looks further back until the first key picture it meets lies at or
// before the time. The pictures decoded last are kept, so steps of a frame and short jumps
// forward take little work. Not thread-safe: one thread at a time.
class StillDecoder
{
public:
    explicit StillDecoder(const QString &path);
    ~StillDecoder();
    StillDecoder(const StillDecoder &) = delete;
    StillDecoder &operator=(const StillDecoder &) = delete;

    bool isOpen() const { return m_video >= 0; }
    // Why the file could not be opened (English, for the debug log); empty when it was.
    QString errorString() const { return m_error; }

    // The picture due at positionMs (see FramePosition): the first picture when the position
    // lies before it, the last when it lies past the end. Null when nothing can be decoded.
    StillPicture pictureAt(qint64 positionMs);
    // The first picture shown from positionMs on (at or after it), as a jump there shows it; the
    // last one when none is.
    StillPicture pictureFrom(qint64 positionMs);
    StillPicture firstPicture() { return pictureAt(0); }
    // The picture after the last one given (that one again at the end), or before it (that one
    // again at the start); the first picture when none was given yet.
    StillPicture nextPicture();
    StillPicture previousPicture();

    // Reading pictures without making images, as a copy of the whole file reads them: the picture
    // due at positionMs (as pictureAt() names it), or the one after the picture read or given
    // last (the first when none was). False where there is none: past the last picture, or where
    // nothing more can be decoded. timeUs receives its display time in µs from the start of the
    // file, on the clock of the stills; scaleInto() gives the picture.
    bool readAt(qint64 positionMs, qint64 *timeUs);
    bool readNext(qint64 *timeUs);
    // The picture read or given last, as stored (neither turned nor deinterlaced), scaled to
    // width x height pixels into buffer, packed without padding: "I420" (three planes, the colour
    // ones half as wide and high) or "RV32" (four bytes a pixel, as QImage::Format_RGB32). False,
    // writing nothing, for another chroma or without a picture.
    bool scaleInto(quint8 *buffer, int width, int height, const QString &chroma);
    // The bytes scaleInto() writes for that size and chroma; 0 for another chroma.
    static std::size_t scaledBytes(int width, int height, const QString &chroma);

    // The picture's size as shown (display shape, turned upright); invalid before the first picture.
    QSize displaySize() const { return m_displaySize; }
    // Degrees the file asks its pictures to be turned clockwise to stand upright (0, 90, 180, 270).
    int rotation() const { return m_rotation; }

    // What the file says of its video, on the clock of the pictures this decoder gives.
    struct Facts
    {
        // The picture's size as stored, and the shape of its pixels (1:1 where it names none).
        QSize storedSize;
        int sampleAspectNum = 1;
        int sampleAspectDen = 1;
        // The nominal rate (0 where the file names none) and the video codec, by libavcodec's name.
        double fps = 0;
        QString codec;
        // Where the last picture ends, in ms from the start of the file; -1 where that cannot be read.
        qint64 lengthMs = -1;
        // How often the clock starts anew (recordings joined into one stream), and how many
        // pictures the file holds before its start that an edit list hides (a file cut out of a
        // longer one by copying keeps those from the key picture before the cut).
        int clockRestarts = 0;
        qint64 hiddenBefore = 0;
        // The file has no index where its kind keeps one (an AVI file whose recording was cut off
        // before its index was written).
        bool indexMissing = false;
    };
    // The facts of an open file (reads its end where the file does not say how long it is).
    Facts facts();

    // When the last picture ends, in ms from the start of the file, on the clock the pictures
    // are given on; -1 where it cannot be read. (The length a stream's stamps tell ends where its
    // last picture begins, and what other containers say may be a picture off.)
    static qint64 streamEndMs(const QString &path);

private:
    // A decoded picture and its display time in µs on the file's own clock.
    struct Frame
    {
        AVFrame *frame = nullptr;
        qint64 us = 0;
    };
    // A stretch of a stream whose clock starts anew at its first byte (recordings joined into
    // one file): its stamps are counted on from where the stretch before ended.
    struct Stretch
    {
        int64_t bytePos = 0;
        // The stamp its first picture carries, and where that picture lies on the file's clock.
        qint64 stampUs = 0;
        qint64 clockUs = 0;
    };
    // A video packet's place in the file and its decoding stamp in µs (as it carries it).
    struct Stamp
    {
        int64_t pos = -1;
        qint64 us = 0;
    };

    bool open();
    void close();
    qint64 endOfStreamMs();
    qint64 endOfUnindexedMs();
    // Sends the reader to where the packets from the last key picture on can be read.
    bool seekLastKey();
    qint64 lengthMs();
    // Of the recent pictures, the last at or before targetUs (on the file's clock), decoded from
    // wherever that takes least, with the one after it where there is one; -1: none.
    int locate(qint64 targetUs);
    // locate() in one go, leaving out the pictures well before the target where skipping.
    int decodeTo(qint64 targetUs, bool skipping);
    // The key picture at or before targetUs has been read already: decoding on is cheaper than
    // going back to it.
    bool keyPassed(qint64 targetUs) const;
    // Whether the packet read last is to be left undecoded where the decoder can (see
    // m_skipBeforeUs); notes it.
    bool skipsPacket();
    bool mayPrecedeSkipped(qint64 us) const;
    // Sends the reader to the key picture at or before targetUs, and decodes the first picture.
    bool seekFor(qint64 targetUs);
    bool rewind();
    // The next picture the decoder puts out, kept with the recent ones; false at the end.
    bool decodeNext();
    bool readPacket();
    StillPicture answer(int index);
    // Makes the picture after the one given last the one given (decoding it where it is not kept
    // yet); false, giving none, at the end.
    bool advance();
    // The scaler from the frame's size and format to width x height in format, its colours read
    // as the frame names them and written as the target's kind takes them (null where there is none).
    SwsContext *scalerFor(const AVFrame *frame, int width, int height, int format);
    void forgetRecent();
    QImage toImage(const AVFrame *frame);
    // A picture of width x height to convert into: a kept one that nobody else holds any more, or
    // a new one kept in place of one that is free or, failing that, the older of the two.
    QImage &imageToFill(int width, int height);
    qint64 frameUs(const AVFrame *frame);
    qint64 packetUs(const AVPacket *packet) const;
    // Where the clock starts anew in a program or transport stream (see Stretch).
    void findRestarts();
    // The first video packet with a stamp at or after bytePos; pos -1 when there is none near.
    Stamp stampAfter(int64_t bytePos);
    // The byte after which a restart lies between from and to (from's stretch ending before it);
    // fills the stretch that begins there, and the end of the one before on its clock.
    bool findRestart(Stamp from, Stamp to, Stretch *next, qint64 *endUs);
    // A stamp (µs, as the packet at bytePos carries it; -1: the packet read last) on the file's clock.
    qint64 onClock(qint64 stampUs, int64_t bytePos) const;
    int stretchAt(int64_t bytePos) const;
    // Sends the reader of a stream of several stretches to a packet at or before clockUs.
    bool seekStretches(qint64 clockUs);

    QString m_path;
    QString m_error;
    AVFormatContext *m_format = nullptr;
    AVCodecContext *m_codec = nullptr;
    AVPacket *m_packet = nullptr;
    SwsContext *m_scaler = nullptr;
    int m_video = -1;
    // The start of the file on its clock, and how long a picture lasts where the file says nothing.
    qint64 m_originUs = 0;
    qint64 m_frameUs = 40000;
    int m_rotation = 0;
    QSize m_displaySize;
    // The pictures converted into last. Where the allocator maps every large block afresh
    // (pictures of 4K and more; every picture in a build with the address sanitizer), a new
    // picture is new memory from the system each time, and the first writes into fresh pages
    // cost as much as the conversion itself. Two, because a caller stepping on still holds the
    // picture before while it asks for the next.
    QImage m_converted[2];
    int m_olderConverted = 0;
    // One per clock of a stream whose clock starts anew, in the order of their bytes; empty
    // where the file has one clock.
    std::vector<Stretch> m_stretches;
    int64_t m_lastPacketPos = -1;
    // An AVI file without its index (see Facts).
    bool m_indexMissing = false;
    // The pictures decoded last, one after another as the decoder put them out, and which of them
    // was given last (-1: none); since the last seek.
    std::deque<Frame> m_recent;
    int m_given = -1;
    // The decoder has been given every packet and put out every picture: nothing follows m_recent.
    bool m_draining = false;
    bool m_drained = false;
    // No time (libavutil's AV_NOPTS_VALUE).
    static constexpr qint64 kNoTime = std::numeric_limits<qint64>::min();
    // Decoding began at the start of the file (not after a jump into it).
    bool m_fromStart = true;
    // Where the file's index names every key picture (read with the file, not while reading it).
    bool m_keyIndex = false;
    // The decoder can leave out the pictures no other one is decoded from; where the file says
    // its pictures end (on its clock; kNoTime: it does not say).
    bool m_skippable = false;
    qint64 m_endUs = kNoTime;
    // Packets stamped before this are decoded without the pictures no other is decoded from
    // (kNoTime: none); the latest stamp of those since the last seek. The pictures
    // before that have gaps and are not kept as neighbours.
    qint64 m_skipBeforeUs = kNoTime;
    qint64 m_skippedUpToUs = kNoTime;
};
