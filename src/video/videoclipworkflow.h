#pragma once

#include "video/clipworkflow.h"
#include "video/frametimeline.h"
#include "video/pictureturn.h"

#include <QList>
#include <QWaitCondition>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <vector>

class QTemporaryDir;

// The clip workflow for pictures: 720 x 576 frames (RGB32 unless another chroma is set), at most
// 75 waiting before the decoder is paused. Its buffers are made before decoding starts and
// recycled.
//
// As a whole-file copy (setWholeFileCopy) it hands out, for each frame of the output (25 a
// second), the picture the file shows at that time: every picture of the file, its last ones
// included, pictures of other rates repeated or left out evenly, gaps of a varying rate kept,
// and black before a picture that starts after the sound. libvlc's decoding chain into memory
// keeps the last pictures it holds at the end of a file; the file is therefore decoded twice in
// a row (through a list of libavformat's "concat" reader), which makes it hand them out, and the
// second pass is recognised and dropped. A file libvlc reads otherwise than its clock says (a
// stream whose clock starts anew, an edit list, an AVI file without its index) is decoded once
// by libavcodec instead (see LibavSourceRenderer), and each picture is placed where the clock of
// the file's still pictures puts it.
class VideoClipWorkflow : public ClipWorkflow
{
    Q_OBJECT

public:
    static const int kMaxComputedBuffers = 75;
    static const quint32 kWidth = 720;
    static const quint32 kHeight = 576;

    explicit VideoClipWorkflow(ClipHelper *clipHelper);
    // Stops the decoder, then frees the buffers.
    ~VideoClipWorkflow() override;

    VideoFrame *getOutput(GetMode mode, qint64 currentFrame) override;
    // The pixel format frames are decoded into: "RV32" (the default) or "I420", the decoders'
    // own, which spares two conversions and more than half the bytes copied. Taken by the next
    // initialize.
    void setChroma(const QString &chroma) { m_chroma = chroma; }
    int getNbComputedBuffers() const override;
    // A whole-file copy is through once its last picture has been shown for its whole length.
    bool isExhausted() const override;
    int getMaxComputedBuffers() const override { return kMaxComputedBuffers; }

    // Makes the workflow a whole-file copy of a clip that begins at the start of its file, which
    // announces lengthMs. Taken by the next initialize.
    void setWholeFileCopy(qint64 lengthMs);
    // After the end of a whole-file copy: where its last picture ends on the output's timeline
    // (ms), and how many pictures of the file it held.
    qint64 copyEndMs() const;
    qint64 copiedPictures() const;
    // After the end of a whole-file copy: false when the end of the file could not be told apart
    // from the second pass (the copy may then hold too much or too little).
    bool copyEndFound() const;

    // The memory output's callbacks (libvlc's decoder thread; data is the workflow). The render
    // lock is held from prerender to postrender, so a frame is never handed out half written.
    static void prerender(void *data, uint8_t **buffer, size_t size);
    static void postrender(void *data, uint8_t *buffer, int width, int height, int bitsPerPixel, size_t size,
                           int64_t pts);

protected:
    void initVlcOutput() override;
    void preallocate() override;
    void flushComputedBuffers() override;
    void releasePrealocated() override;
    std::unique_ptr<VLCSourceRenderer> createRenderer(VLCRendererEventWatcher *watcher) override;
    void releaseDecoder() override;

private:
    // A whole-file copy: places a decoded picture (render lock held).
    void placeCopyFrame(VideoFrame *frame, qint64 pts);
    // A whole-file copy: the picture for output frame currentFrame; null before the first
    // picture and after the last (render lock held, released while waiting).
    VideoFrame *getCopyOutput(QMutexLocker &lock, qint64 currentFrame);
    // A whole-file copy: where the first picture lies on the output's timeline (render lock held,
    // released while it is measured).
    qint64 pictureOffsetUs(QMutexLocker &lock);
    // Hands a buffer back for the decoder to write into (render lock held).
    void recycle(VideoFrame *frame);
    // A new frame of the workflow's size whose buffer holds bytes bytes, kept in m_frames (render
    // lock held).
    VideoFrame *newFrame(quint32 bytes);
    // Frees frames, which are in no list of the workflow any more (render lock held).
    void dropFrames(const QList<VideoFrame *> &frames);
    // Writes the picture decoded into m_storedPicture upright into frame (render lock held).
    void turnUpright(VideoFrame *frame);

    // A whole-file copy does not pause its decoder (a pause moves the decoder's clock, which
    // places the pictures): the decoder waits in prerender until a buffer is free.
    QWaitCondition m_bufferFreed;
    // Every frame the workflow made. Each is at one place at a time: waiting to be written
    // (available), written and waiting to be taken (computed), taken last (m_lastReturnedBuffer)
    // or shown (m_shown); these only point into m_frames.
    std::vector<std::unique_ptr<VideoFrame>> m_frames;
    QList<VideoFrame *> m_computedBuffers;
    QList<VideoFrame *> m_availableBuffers;
    VideoFrame *m_lastReturnedBuffer = nullptr;
    QString m_chroma = QStringLiteral("RV32");
    // How the source's pictures lie against upright, and the decoder's picture in that shape
    // while it is turned (under the render lock).
    PictureTurn::Orientation m_turn = PictureTurn::Orientation::Upright;
    std::vector<quint8> m_storedPicture;

    // The whole-file copy (under the render lock, unless atomic).
    bool m_wholeFileCopy = false;
    // The copy's decoder goes through the file once and hands out every picture (no second pass).
    bool m_decodedOnce = false;
    qint64 m_copyLengthUs = 0;
    std::unique_ptr<QTemporaryDir> m_concatFolder;
    QString m_concatLocation;
    std::unique_ptr<FrameTimeline> m_timeline;
    SecondPassFinder m_passes;
    qint64 m_pictureIndex = 0;
    // The stamp of the first picture, where a file decoded once begins its copy.
    qint64 m_firstPtsUs = 0;
    qint64 m_previousTimeUs = 0;
    // Where the first picture lies on the output's timeline; -1 until measured. The measurement
    // runs beside the decoder from its start.
    qint64 m_offsetUs = -1;
    std::shared_future<qint64> m_offsetProbe;
    // The picture shown now, and the end of the last one once the file is through.
    VideoFrame *m_shown = nullptr;
    qint64 m_copyEndUs = -1;
    bool m_copyEndFound = true;
    qint64 m_copiedPictures = 0;
};
