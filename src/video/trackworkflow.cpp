/*
 * Keeps a track's clip workflows in a map ordered by start frame behind a read-write lock: the
 * render thread reads it, while addClip, clipDestroyed, clear and the destructor take the write
 * lock. For each output frame getOutput walks the clips in start order, stopping those far ahead
 * or past their length, starting those within kLookAhead frames, and asking renderClip for a
 * picture from each clip that covers the frame; the clip that starts last and delivers wins, and
 * the track's filters are applied to its frame. m_halted, set by stop and pause and cleared by
 * initRender, keeps clips from being started.
 */
#include "video/trackworkflow.h"

#include "video/clipworkflow.h"
#include "video/cliphelper.h"
#include "video/videoframe.h"

#include <QDebug>

TrackWorkflow::TrackWorkflow(quint32 trackId, QObject *parent)
    : RenderEffectUser(parent)
    , m_trackId(trackId)
{
}

TrackWorkflow::~TrackWorkflow()
{
    // Set before waiting for the write lock: a render thread holding the read lock may be in
    // waitForCompleteInit, which is handed m_halted.
    m_halted = true;
    QWriteLocker lock(&m_clipsLock);
    for (const auto &entry : m_clips)
        stopClip(entry.second.get());
    m_clips.clear();
}

void TrackWorkflow::stopClip(ClipWorkflow *cw)
{
    const ClipWorkflow::State state = cw->getState();
    if (state != ClipWorkflow::Stopped && state != ClipWorkflow::Error)
        cw->stop();
}

void TrackWorkflow::addClip(std::unique_ptr<ClipWorkflow> cw, qint64 start)
{
    ClipWorkflow *added = cw.get();
    std::unique_ptr<ClipWorkflow> replaced;
    {
        QWriteLocker lock(&m_clipsLock);
        // operator[] makes an empty slot when none exists; a clip already at start is moved out
        // and stopped after the lock is released.
        std::unique_ptr<ClipWorkflow> &slot = m_clips[start];
        replaced = std::move(slot);
        slot = std::move(cw);
    }
    if (replaced) {
        stopClip(replaced.get());
        // Cut so a late error or helper destruction from a clip this track no longer holds cannot
        // reach it.
        disconnect(replaced.get(), nullptr, this, nullptr);
        disconnect(replaced->getClipHelper(), nullptr, this, nullptr);
    }
    connect(added, &ClipWorkflow::error, this, &TrackWorkflow::clipWorkflowFailure);
    connect(added->getClipHelper(), &Helper::destroyed, this, &TrackWorkflow::clipDestroyed);
    emit clipAdded(this, added->getClipHelper(), start);
    computeLength();
}

void TrackWorkflow::computeLength()
{
    qint64 length = 0;
    {
        QReadLocker lock(&m_clipsLock);
        if (!m_clips.empty())
            length = m_clips.rbegin()->first + m_clips.rbegin()->second->getLengthFromHelper();
    }
    if (length == m_length)
        return;
    m_length = length;
    emit lengthChanged(length);
}

qint64 TrackWorkflow::getClipPosition(const QUuid &uuid) const
{
    QReadLocker lock(&m_clipsLock);
    for (const auto &entry : m_clips) {
        if (entry.second->getClipHelper()->uuid() == uuid)
            return entry.first;
    }
    return -1;
}

void TrackWorkflow::clipDestroyed(const QUuid &uuid)
{
    // Goes at the end, after the track has reported the removal.
    std::unique_ptr<ClipWorkflow> removed;
    {
        QWriteLocker lock(&m_clipsLock);
        for (auto it = m_clips.begin(); it != m_clips.end(); ++it) {
            if (it->second->getClipHelper()->uuid() == uuid) {
                // Moved out under the lock; stopping and disconnecting then happen without keeping
                // the render thread locked out.
                removed = std::move(it->second);
                m_clips.erase(it);
                break;
            }
        }
    }
    if (!removed)
        return;
    stopClip(removed.get());
    computeLength();
    disconnect(removed.get(), nullptr, this, nullptr);
    disconnect(removed->getClipHelper(), nullptr, this, nullptr);
    emit clipRemoved(this, uuid);
}

void TrackWorkflow::clipWorkflowFailure(ClipWorkflow *cw)
{
    cw->stop();
}

bool TrackWorkflow::hasNoMoreFrameToRender(qint64 currentFrame) const
{
    QReadLocker lock(&m_clipsLock);
    if (m_clips.empty())
        return true;
    const qint64 lastStart = m_clips.rbegin()->first;
    const ClipWorkflow *last = m_clips.rbegin()->second.get();
    if (last->getState() == ClipWorkflow::Error)
        return true;
    // Such a clip has no fixed length: it is done once the frame has passed its start and the clip
    // is exhausted.
    if (last->runsToDecoderEnd())
        return currentFrame > lastStart && last->isExhausted();
    // Example: a last clip at 100 lasting 50 has frames through 150 and none from 151.
    return lastStart + last->getLengthFromHelper() < currentFrame;
}

void TrackWorkflow::initRender(quint32 width, quint32 height, double fps)
{
    QReadLocker lock(&m_clipsLock);
    m_fps = fps;
    m_width = width;
    m_height = height;
    m_initialized = true;
    m_lastFrame = 0;
    m_halted = false;
    for (const auto &entry : m_clips) {
        // Only clips starting at frames 0 to 24 are started here; getOutput starts later ones as
        // the render nears them.
        if (entry.first < kLookAhead + 1 && entry.second->getState() == ClipWorkflow::Stopped)
            entry.second->initialize();
    }
    initFilters();
}

void TrackWorkflow::renderOneFrame()
{
    QMutexLocker lock(&m_renderOneFrameMutex);
    m_renderOneFrame = true;
}

void TrackWorkflow::setFullSpeedRender(bool value)
{
    QReadLocker lock(&m_clipsLock);
    for (const auto &entry : m_clips)
        entry.second->setTimeSync(value);
}

void TrackWorkflow::stop()
{
    m_halted = true;
    QReadLocker lock(&m_clipsLock);
    for (const auto &entry : m_clips)
        stopClip(entry.second.get());
    m_lastFrame = 0;
    m_initialized = false;
}

void TrackWorkflow::pause()
{
    m_halted = true;
    QReadLocker lock(&m_clipsLock);
    for (const auto &entry : m_clips) {
        ClipWorkflow *cw = entry.second.get();
        const ClipWorkflow::State state = cw->getState();
        if (state == ClipWorkflow::Stopped || state == ClipWorkflow::Error)
            break;
        cw->stop();
    }
}

void TrackWorkflow::clear()
{
    QWriteLocker lock(&m_clipsLock);
    for (const auto &entry : m_clips)
        stopClip(entry.second.get());
    m_clips.clear();
    m_length = 0;
}

qint64 TrackWorkflow::clipTime(qint64 currentFrame, qint64 start, qint64 begin, double deliveredFps, double sourceFps)
{
    // Example: frame 60, start 10 at 25 fps gives 2000 ms; begin 50 at a 50 fps source adds 1000,
    // so the clip is sought to 3000 ms.
    return static_cast<qint64>(static_cast<double>(currentFrame - start) / deliveredFps * 1000)
           + static_cast<qint64>(static_cast<double>(begin) / sourceFps * 1000);
}

void TrackWorkflow::adjustClipTime(qint64 currentFrame, qint64 start, ClipWorkflow *cw)
{
    qDebug() << "adjust time" << currentFrame << start;
    const qint64 time = clipTime(currentFrame, start, cw->getClipHelper()->begin(), ClipWorkflow::kOutputFps, cw->sourceFps());
    qDebug() << time;
    cw->setTime(time);
}

VideoFrame *TrackWorkflow::renderClip(ClipWorkflow *cw, qint64 currentFrame, qint64 start, bool needRepositioning,
                                      bool renderOneFrame, bool paused)
{
    // Paused without a step, the clip's frame is only looked at (Get), so the same picture comes
    // again; otherwise it is taken (Pop).
    const ClipWorkflow::GetMode mode = paused && !renderOneFrame ? ClipWorkflow::Get : ClipWorkflow::Pop;
    switch (cw->getState()) {
    case ClipWorkflow::Ready:
    case ClipWorkflow::Paused:
    case ClipWorkflow::Pausing:
    case ClipWorkflow::Unpausing:
        if (cw->takeResyncRequired() || needRepositioning)
            adjustClipTime(currentFrame, start, cw);
        return cw->getOutput(mode, currentFrame - start);
    case ClipWorkflow::Stopped:
        if (m_halted)
            return nullptr;
        cw->initialize();
        Q_FALLTHROUGH();
    case ClipWorkflow::Initializing:
        if (!cw->waitForCompleteInit(&m_halted))
            return nullptr;
        // A clip started at its very first frame needs no seek.
        if (!(qAbs(currentFrame - start) < 2 && cw->getClipHelper()->begin() == 0))
            adjustClipTime(currentFrame, start, cw);
        return cw->getOutput(mode, currentFrame - start);
    case ClipWorkflow::EndReached:
        // The decoder is through, but the frames it computed before are still to be shown.
        return cw->getOutput(mode, currentFrame - start);
    case ClipWorkflow::Error:
        return nullptr;
    }
    return nullptr;
}

VideoFrame *TrackWorkflow::getOutput(qint64 currentFrame, qint64 subFrame, bool paused)
{
    QReadLocker lock(&m_clipsLock);
    if (m_lastFrame == -1)
        m_lastFrame = currentFrame;
    bool renderOneFrame = false;
    {
        QMutexLocker flagLock(&m_renderOneFrameMutex);
        renderOneFrame = m_renderOneFrame;
        m_renderOneFrame = false;
    }
    bool needRepositioning = true;
    // Paused on a new subFrame without a step, a seek is always assumed; otherwise one is needed
    // only for a jump of two or more: 42 after 40 seeks, 41 after 40 does not.
    if (!paused || subFrame == m_lastFrame || renderOneFrame)
        needRepositioning = qAbs(subFrame - m_lastFrame) >= 2;
    VideoFrame *frame = nullptr;
    for (const auto &entry : m_clips) {
        const qint64 start = entry.first;
        ClipWorkflow *cw = entry.second.get();
        if (currentFrame < start) {
            // Example: at frame 100 a clip at 124 is started early, one at 125 is stopped.
            if (start - currentFrame > kLookAhead)
                stopClip(cw);
            else if (cw->getState() == ClipWorkflow::Stopped && !m_halted)
                cw->initialize();
        } else if (currentFrame > start + cw->getLengthFromHelper() && !cw->runsToDecoderEnd()) {
            stopClip(cw);
        } else if (VideoFrame *clipFrame = renderClip(cw, currentFrame, start, needRepositioning, renderOneFrame, paused)) {
            frame = clipFrame;
        }
    }
    if (frame) {
        // The time passed is in ms: frame 50 at 25 fps gives 2000.
        if (std::unique_ptr<quint8[]> filtered = applyFilters(frame, currentFrame, currentFrame * 1000 / m_fps))
            frame->setBuffer(std::move(filtered));
    }
    m_lastFrame = subFrame;
    return frame;
}
