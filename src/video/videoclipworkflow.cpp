#include "video/videoclipworkflow.h"

#include "video/clip.h"
#include "video/cliphelper.h"
#include "video/libavsourcerenderer.h"
#include "video/media.h"
#include "video/videoframe.h"
#include "video/vlcbackend.h"
#include "video/vlcmedia.h"
#include "video/stilldecoder.h"
#include "video/vlcsource.h"
#include "video/vlcsourcerenderer.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A picture counts for an output frame that begins up to this much before it.
const qint64 kToleranceUs = 1000;
// The length of an output frame.
const qint64 kOutputFrameUs = static_cast<qint64>(1000000 / ClipWorkflow::kOutputFps);
// A picture that starts after the sound by less than this starts with the copy: decoders and
// muxers offset the two by a few pictures anyway.
const qint64 kLeastOffsetUs = 500000;

// Whether libvlc's decoding chain reads the file otherwise than its clock says: it drops the
// recordings after the first restart of a stream's clock, shows the pictures an edit list hides
// (garbled), and reads an AVI file without its index only in part when it is decoded twice.
bool libvlcMisreads(const VLCSource *source)
{
    return source->clockRestarts() > 0 || source->hiddenPictures() > 0 || source->indexMissing();
}

} // namespace

VideoClipWorkflow::VideoClipWorkflow(ClipHelper *clipHelper)
    : ClipWorkflow(clipHelper)
{
}

VideoClipWorkflow::~VideoClipWorkflow()
{
    stop();
    if (m_offsetProbe.valid())
        m_offsetProbe.wait();
    // The player goes before the buffers it may still be writing into.
    m_renderer.reset();
    releasePrealocated();
}

void VideoClipWorkflow::setWholeFileCopy(qint64 lengthMs)
{
    m_wholeFileCopy = true;
    m_copyLengthUs = lengthMs * 1000;
}

qint64 VideoClipWorkflow::copyEndMs() const
{
    QMutexLocker lock(&m_renderLock);
    if (m_copyEndUs < 0)
        return -1;
    return (m_copyEndUs + qMax<qint64>(0, m_offsetUs)) / 1000;
}

qint64 VideoClipWorkflow::copiedPictures() const
{
    QMutexLocker lock(&m_renderLock);
    return m_copiedPictures;
}

bool VideoClipWorkflow::copyEndFound() const
{
    QMutexLocker lock(&m_renderLock);
    return m_copyEndFound;
}

std::unique_ptr<VLCSourceRenderer> VideoClipWorkflow::createRenderer(VLCRendererEventWatcher *watcher)
{
    m_decodedOnce = false;
    if (!m_wholeFileCopy)
        return ClipWorkflow::createRenderer(watcher);
    const QString path = m_clipHelper->getClip()->getMedia()->getFileInfo().absoluteFilePath();
    if (libvlcMisreads(source())) {
        // Decoded once, on the clock of the file's still pictures; its end is where the decoder
        // has handed out its last picture.
        m_decodedOnce = true;
        return std::make_unique<LibavSourceRenderer>(path, watcher);
    }
    // A program stream is read whole by libvlc's own reader (libavformat's loses its last
    // picture, also from a list).
    if (isProgramStream(path))
        return ClipWorkflow::createRenderer(watcher);
    if (m_concatLocation.isEmpty()) {
        // The file twice in a row, under a plain name (libavformat reads only such names from a
        // list): a link to it in a folder of our own.
        auto folder = std::make_unique<QTemporaryDir>();
        const QString list = folder->filePath(QStringLiteral("twice.ffconcat"));
        QFile file(list);
        if (folder->isValid() && QFile::link(path, folder->filePath(QStringLiteral("v")))
            && file.open(QIODevice::WriteOnly)
            && file.write("ffconcat version 1.0\nfile v\nfile v\n") > 0 && file.flush()) {
            m_concatFolder = std::move(folder);
            m_concatLocation = VLCMedia::fileLocation(list);
        } else {
            qDebug() << "Clip workflow: no list to decode" << path << "twice; its last pictures may be missing";
        }
    }
    std::unique_ptr<VLCSourceRenderer> renderer =
        m_concatLocation.isEmpty()
            ? ClipWorkflow::createRenderer(watcher)
            : std::make_unique<VLCSourceRenderer>(VLCBackend::getInstance(), m_concatLocation, watcher);
    // libavformat's readers hand over MPEG-4 pictures whole, stamped as ffmpeg stamps them.
    // libvlc's MPEG-4 packetizer works out the stamps an AVI file leaves out (those of the
    // pictures B-pictures refer to) anew from the pictures' time codes, and stamps a key picture
    // that follows two B-pictures into a new second before the picture shown ahead of it;
    // libvlc's conversion into raw pictures then drops it as one from the past. The pictures
    // pass as they come.
    if (source()->videoCodec() == QLatin1String("mpeg4"))
        renderer->getMedia()->addOption(QStringLiteral(":packetizer=copy"));
    return renderer;
}

void VideoClipWorkflow::initVlcOutput()
{
    initFilters();
    m_renderer->setName(QStringLiteral("VideoClipWorkflow ") + m_clipHelper->uuid().toString());
    m_renderer->setupSmem(this, &VideoClipWorkflow::prerender, &VideoClipWorkflow::postrender, m_timeSync);
    if (m_wholeFileCopy) {
        // The pictures come at the file's own rate and are placed on the output's by their stamps.
        QMutexLocker lock(&m_renderLock);
        m_timeline = std::make_unique<FrameTimeline>(sourceFps(), m_copyLengthUs);
        m_passes = SecondPassFinder();
        m_pictureIndex = 0;
        m_previousTimeUs = 0;
        m_offsetUs = -1;
        if (m_offsetProbe.valid())
            m_offsetProbe.wait();
        // The timeline begins where the file begins: a picture that starts well after its sound
        // lies that far into the copy, as a player shows it. Read on the clock the file's facts
        // and its still pictures are read on (from the start of its earliest stream).
        m_offsetProbe = std::async(std::launch::async, [path = m_clipHelper->getClip()->getMedia()->getFileInfo().absoluteFilePath()] {
            StillDecoder decoder(path);
            const StillPicture first = decoder.isOpen() ? decoder.firstPicture() : StillPicture();
            return first.isNull() ? qint64(0) : first.timeUs;
        }).share();
        recycle(m_shown);
        m_shown = nullptr;
        m_copyEndUs = -1;
        m_copyEndFound = true;
        m_copiedPictures = 0;
    } else {
        // A source at the delivered rate passes unconverted: libvlc's rate conversion repeats the
        // first picture and, going by time stamps that jump where the decoder was paused, drops
        // or repeats pictures there.
        if (!deliveredAsDecoded(sourceFps()))
            m_renderer->setOutputFps(static_cast<float>(kOutputFps));
    }
    // A picture stored turned is decoded in its stored shape and turned upright as it comes.
    m_turn = source()->orientation();
    const bool swapped = PictureTurn::swapsSides(m_turn);
    m_renderer->setOutputWidth(swapped ? m_height : m_width);
    m_renderer->setOutputHeight(swapped ? m_width : m_height);
    m_renderer->setOutputVideoCodec(m_chroma);
}

void VideoClipWorkflow::preallocate()
{
    if (m_width == kWidth && m_height == kHeight)
        return;
    m_width = kWidth;
    m_height = kHeight;
    QMutexLocker lock(&m_renderLock);
    dropFrames(m_availableBuffers);
    m_availableBuffers.clear();
    for (int i = 0; i < kMaxComputedBuffers; ++i)
        m_availableBuffers.append(newFrame(VideoFrame::byteSize(m_width, m_height)));
}

VideoFrame *VideoClipWorkflow::newFrame(quint32 bytes)
{
    if (bytes == VideoFrame::byteSize(m_width, m_height))
        m_frames.push_back(std::make_unique<VideoFrame>(m_width, m_height));
    else
        m_frames.push_back(std::make_unique<VideoFrame>(m_width, m_height, bytes));
    return m_frames.back().get();
}

void VideoClipWorkflow::dropFrames(const QList<VideoFrame *> &frames)
{
    m_frames.erase(std::remove_if(m_frames.begin(), m_frames.end(),
                                  [&frames](const std::unique_ptr<VideoFrame> &frame) { return frames.contains(frame.get()); }),
                   m_frames.end());
}

int VideoClipWorkflow::getNbComputedBuffers() const
{
    QMutexLocker lock(&m_renderLock);
    return m_computedBuffers.size();
}

void VideoClipWorkflow::recycle(VideoFrame *frame)
{
    if (!frame)
        return;
    m_availableBuffers.append(frame);
    m_bufferFreed.wakeAll();
}

void VideoClipWorkflow::releaseDecoder()
{
    ClipWorkflow::releaseDecoder();
    QMutexLocker lock(&m_renderLock);
    m_bufferFreed.wakeAll();
}

void VideoClipWorkflow::flushComputedBuffers()
{
    QMutexLocker lock(&m_renderLock);
    m_availableBuffers.append(m_computedBuffers);
    m_computedBuffers.clear();
    m_bufferFreed.wakeAll();
}

void VideoClipWorkflow::releasePrealocated()
{
    QMutexLocker lock(&m_renderLock);
    m_availableBuffers.clear();
    m_computedBuffers.clear();
    m_lastReturnedBuffer = nullptr;
    m_shown = nullptr;
    m_frames.clear();
}

bool VideoClipWorkflow::isExhausted() const
{
    if (!m_wholeFileCopy)
        return ClipWorkflow::isExhausted();
    QMutexLocker lock(&m_renderLock);
    return m_copyEndUs >= 0;
}

VideoFrame *VideoClipWorkflow::getOutput(GetMode mode, qint64 currentFrame)
{
    QMutexLocker lock(&m_renderLock);
    if (m_lastReturnedBuffer) {
        m_availableBuffers.append(m_lastReturnedBuffer);
        m_lastReturnedBuffer = nullptr;
    }
    State state = getState();
    if (state == Stopped || state == Error)
        return nullptr;
    if (m_wholeFileCopy)
        return getCopyOutput(lock, currentFrame);
    // A decoder paused with nothing left to hand out would otherwise never be resumed.
    if (resumeWanted(m_computedBuffers.size())) {
        lock.unlock();
        resumeDecoder();
        lock.relock();
    }
    if (m_computedBuffers.isEmpty()) {
        const QDeadlineTimer deadline(m_frameWaitMs);
        while (m_computedBuffers.isEmpty()) {
            // At its end the decoder computes nothing more.
            if (state == EndReached)
                return nullptr;
            if (!m_renderWaitCond.wait(&m_renderLock, deadline)) {
                qDebug() << "Clip workflow" << m_clipHelper->uuid() << "Timed out while waiting for a frame";
                return nullptr;
            }
            state = getState();
            if (state == Stopped || state == Error)
                return nullptr;
        }
    }
    VideoFrame *frame = m_computedBuffers.first();
    if (mode == Pop) {
        m_computedBuffers.removeFirst();
        m_lastReturnedBuffer = frame;
        ++m_deliveredFrames;
    }
    if (std::unique_ptr<quint8[]> filtered = applyFilters(frame, currentFrame, currentFrame * 1000 / kOutputFps))
        frame->setBuffer(std::move(filtered));
    const bool resume = resumeWanted(m_computedBuffers.size());
    lock.unlock();
    if (resume)
        resumeDecoder();
    return frame;
}

qint64 VideoClipWorkflow::pictureOffsetUs(QMutexLocker &lock)
{
    if (m_offsetUs >= 0)
        return m_offsetUs;
    // Awaited on a copy of its own: a new run may start a new measurement meanwhile.
    const std::shared_future<qint64> probe = m_offsetProbe;
    lock.unlock();
    const qint64 offset = probe.valid() ? probe.get() : 0;
    lock.relock();
    m_offsetUs = offset < kLeastOffsetUs ? 0 : offset;
    return m_offsetUs;
}

VideoFrame *VideoClipWorkflow::getCopyOutput(QMutexLocker &lock, qint64 currentFrame)
{
    const QDeadlineTimer deadline(m_frameWaitMs);
    // The first picture has to be there for its place to be known.
    while (m_pictureIndex == 0 && getState() == Ready) {
        if (!m_renderWaitCond.wait(&m_renderLock, deadline))
            break;
    }
    const qint64 target = currentFrame * kOutputFrameUs - pictureOffsetUs(lock);
    for (;;) {
        if (resumeWanted(m_computedBuffers.size())) {
            lock.unlock();
            resumeDecoder();
            lock.relock();
        }
        const State state = getState();
        if (state == Stopped || state == Error)
            return nullptr;
        if (state == EndReached && m_passes.boundary() < 0) {
            // What is computed is all there will be: a second pass that has begun counts.
            m_passes.finish();
            if (m_passes.boundary() < 0 && !m_concatLocation.isEmpty())
                m_copyEndFound = false;
        }
        const qint64 boundary = m_passes.boundary();
        const bool through = state == EndReached || boundary >= 0;
        while (boundary >= 0 && !m_computedBuffers.isEmpty() && m_computedBuffers.last()->index >= boundary)
            recycle(m_computedBuffers.takeLast());
        const qint64 settled = boundary >= 0                        ? boundary
                               : state == EndReached || m_decodedOnce ? m_pictureIndex
                                                                      : m_passes.settledBefore();
        // Every picture due by now; the last of them is shown.
        while (!m_computedBuffers.isEmpty() && m_computedBuffers.first()->index < settled
               && m_computedBuffers.first()->timeUs <= target + kToleranceUs) {
            recycle(m_shown);
            m_shown = m_computedBuffers.takeFirst();
            ++m_copiedPictures;
        }
        // The next picture is due later: the one shown stays.
        if (!m_computedBuffers.isEmpty() && m_computedBuffers.first()->index < settled)
            break;
        if (through && m_computedBuffers.isEmpty()) {
            // The last picture lasts as long as the one before it did; the copy ends with the
            // output frame that begins before half of it is left.
            const qint64 end = m_shown ? m_shown->timeUs + m_shown->ptsDiff : 0;
            if (!m_shown || target + kOutputFrameUs / 2 >= end) {
                m_copyEndUs = end;
                return nullptr;
            }
            break;
        }
        if (!m_renderWaitCond.wait(&m_renderLock, deadline)) {
            qDebug() << "Clip workflow" << m_clipHelper->uuid() << "Timed out while waiting for a frame";
            return nullptr;
        }
    }
    if (!m_shown || m_shown->timeUs > target + kToleranceUs)
        return nullptr; // before the first picture: black
    ++m_deliveredFrames;
    return m_shown;
}

void VideoClipWorkflow::placeCopyFrame(VideoFrame *frame, qint64 pts)
{
    if (m_passes.boundary() >= 0) {
        // The second pass: only what it made the decoder hand out was wanted.
        m_computedBuffers.removeLast();
        recycle(frame);
        return;
    }
    if (m_pictureIndex == 0)
        m_firstPtsUs = pts;
    // The decoder is never paused here: its stamps run on one clock. libvlc's are mended by the
    // timeline; a file decoded once comes on the clock of its still pictures, which needs no
    // mending: each picture lies where that clock puts it.
    const qint64 sinceFirstUs = pts - m_firstPtsUs;
    const FrameTimeline::Placement placed = m_decodedOnce ? FrameTimeline::Placement{sinceFirstUs, sinceFirstUs, false}
                                                          : m_timeline->place(pts);
    // A picture lasts until the next one; the last one as long as the one before it did.
    frame->ptsDiff = m_pictureIndex == 0 ? std::llround(m_timeline->frameUs()) : placed.timeUs - m_previousTimeUs;
    m_previousTimeUs = placed.timeUs;
    frame->timeUs = placed.timeUs;
    frame->index = m_pictureIndex++;
    if (m_decodedOnce)
        return;
    const bool hashed = frame->index < SecondPassFinder::kRemembered || placed.pastLength;
    m_passes.add(frame->index, hashed ? SecondPassFinder::hash(frame->buffer.get(), frame->nbBytes) : 0, placed.pastLength);
    if (m_passes.boundary() >= 0) {
        while (!m_computedBuffers.isEmpty() && m_computedBuffers.last()->index >= m_passes.boundary())
            recycle(m_computedBuffers.takeLast());
        // The decoder has handed out the first pass whole; it stops, and then the end counts.
        clipEndReached();
    }
}

void VideoClipWorkflow::turnUpright(VideoFrame *frame)
{
    const bool planar = m_chroma == QLatin1String("I420");
    const std::size_t pixels = std::size_t(m_width) * m_height;
    const std::size_t expected = planar ? pixels * 3 / 2 : pixels * 4;
    if (m_storedPicture.size() == expected && frame->nbBytes == expected
        && PictureTurn::turnUpright(m_storedPicture.data(), frame->buffer.get(), int(m_width), int(m_height), m_turn, m_chroma))
        return;
    // A picture of another size than asked for is passed as it came.
    std::memcpy(frame->buffer.get(), m_storedPicture.data(), std::min<std::size_t>(frame->nbBytes, m_storedPicture.size()));
}

void VideoClipWorkflow::prerender(void *data, uint8_t **buffer, size_t size)
{
    auto *self = static_cast<VideoClipWorkflow *>(data);
    self->m_renderLock.lock();
    // Once the second pass has begun its pictures are dropped, and a stop must never wait.
    while (self->m_wholeFileCopy && self->m_availableBuffers.isEmpty()
           && self->m_computedBuffers.size() >= kMaxComputedBuffers && !self->m_releasingDecoder
           && self->m_passes.boundary() < 0)
        self->m_bufferFreed.wait(&self->m_renderLock);
    VideoFrame *frame = nullptr;
    const auto bytes = static_cast<quint32>(size);
    if (!self->m_availableBuffers.isEmpty()) {
        frame = self->m_availableBuffers.takeFirst();
        frame->resize(bytes);
    } else {
        frame = self->newFrame(bytes);
    }
    self->m_computedBuffers.append(frame);
    if (self->m_turn == PictureTurn::Orientation::Upright) {
        *buffer = frame->buffer.get();
        return;
    }
    self->m_storedPicture.resize(size);
    *buffer = self->m_storedPicture.data();
}

void VideoClipWorkflow::postrender(void *data, uint8_t *, int, int, int, size_t, int64_t pts)
{
    auto *self = static_cast<VideoClipWorkflow *>(data);
    if (self->m_turn != PictureTurn::Orientation::Upright)
        self->turnUpright(self->m_computedBuffers.last());
    if (self->m_wholeFileCopy) {
        self->placeCopyFrame(self->m_computedBuffers.last(), pts);
    } else {
        self->m_computedBuffers.last()->ptsDiff = self->frameSpacing(pts);
        self->pauseIfFull(self->m_computedBuffers.size());
    }
    self->m_renderWaitCond.wakeAll();
    self->m_renderLock.unlock();
}
