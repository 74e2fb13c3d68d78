/*
 * Drives a timeline held by a TrackHandler. startRender builds a black frame in the chosen chroma
 * and starts the tracks. After that, getOutput asks the tracks for the picture at the current
 * frame and falls back to the black frame. The current frame sits behind a read-write lock, and
 * frameChanged is emitted after the lock is dropped. The tracks' end and length signals are
 * forwarded, the length only when it differs from the last one reported.
 */
#include "video/mainworkflow.h"

#include "video/trackhandler.h"
#include "video/videoframe.h"

#include <QDebug>

#include <cstring>

MainWorkflow::MainWorkflow(quint32 trackCount, QObject *parent)
    : QObject(parent)
    , m_trackHandler(new TrackHandler(trackCount, this))
{
    qRegisterMetaType<Global::FrameChangedReason>("Global::FrameChangedReason");
    connect(m_trackHandler, &TrackHandler::tracksEndReached, this, &MainWorkflow::tracksEndReached);
    connect(m_trackHandler, &TrackHandler::lengthChanged, this, &MainWorkflow::lengthUpdated);
}

MainWorkflow::~MainWorkflow()
{
    // The tracks stop their clips before the black frame goes.
    delete m_trackHandler;
}

void MainWorkflow::startRender(quint32 width, quint32 height, double fps)
{
    m_width = width;
    m_height = height;
    std::unique_ptr<VideoFrame> black;
    if (m_chroma == QLatin1String("I420")) {
        // Black in YUV: no light, no colour (the colour planes at their middle).
        const quint32 luma = width * height;
        // For 4 x 2 pixels, luma is 8 bytes set to 16, then 4 bytes set to 128 for the two
        // quarter-size colour planes, 12 bytes in all.
        black = std::make_unique<VideoFrame>(width, height, luma + luma / 2);
        std::memset(black->buffer.get(), 16, luma);
        std::memset(black->buffer.get() + luma, 128, luma / 2);
    } else {
        // Any other chroma is zeroed across the frame's nbBytes.
        black = std::make_unique<VideoFrame>(width, height);
        std::memset(black->buffer.get(), 0, black->nbBytes);
    }
    m_blackFrame = std::move(black);
    // Set only after m_blackFrame is in place, so getOutput on the renderer's thread never sees
    // the flag without a black frame.
    m_renderStarted = true;
    m_trackHandler->startRender(width, height, fps);
    takeLength();
}

void MainWorkflow::takeLength()
{
    // A negative track length counts as 0 (-1 gives 0), and lengthChanged goes out only when that
    // differs from m_lengthFrame.
    const qint64 length = qMax<qint64>(0, m_trackHandler->getLength());
    if (length == m_lengthFrame)
        return;
    m_lengthFrame = length;
    emit lengthChanged(length);
}

VideoFrame *MainWorkflow::getOutput(bool paused)
{
    if (!m_renderStarted)
        return nullptr;
    const qint64 frame = getCurrentFrame();
    VideoFrame *output = m_trackHandler->getOutput(frame, frame, paused);
    return output ? output : m_blackFrame.get();
}

void MainWorkflow::nextFrame()
{
    setCurrentFrame(getCurrentFrame() + 1, Global::RendererAdvanced);
}

void MainWorkflow::previousFrame()
{
    setCurrentFrame(getCurrentFrame() - 1, Global::RendererAdvanced);
}

void MainWorkflow::renderOneFrame()
{
    m_trackHandler->renderOneFrame();
    nextFrame();
}

void MainWorkflow::setCurrentFrame(qint64 frame, Global::FrameChangedReason reason)
{
    {
        QWriteLocker lock(&m_currentFrameLock);
        m_currentFrame = frame;
    }
    // Outside the lock: a receiver on this thread may read the frame.
    emit frameChanged(frame, reason);
}

qint64 MainWorkflow::getCurrentFrame(bool lock) const
{
    if (!lock)
        return m_currentFrame;
    QReadLocker locker(&m_currentFrameLock);
    return m_currentFrame;
}

void MainWorkflow::setFullSpeedRender(bool value)
{
    m_trackHandler->setFullSpeedRender(value);
}

void MainWorkflow::pause()
{
    m_trackHandler->pause();
}

void MainWorkflow::stop()
{
    // Cleared first, so getOutput returns null while the tracks stop.
    m_renderStarted = false;
    m_trackHandler->stop();
    {
        QWriteLocker lock(&m_currentFrameLock);
        m_currentFrame = 0;
    }
    // Emitted outside the lock, as in setCurrentFrame.
    emit frameChanged(0, Global::RendererAdvanced);
}

void MainWorkflow::clear()
{
    m_trackHandler->clear();
    emit cleared();
}

TrackWorkflow *MainWorkflow::getTrack(quint32 id) const
{
    return m_trackHandler->getTrack(id);
}

bool MainWorkflow::isEndReached() const
{
    return m_trackHandler->endIsReached();
}

void MainWorkflow::tracksEndReached()
{
    qDebug() << "end reached";
    // Checked again, so mainWorkflowEndReached goes out only while the end still holds.
    if (m_trackHandler->endIsReached())
        emit mainWorkflowEndReached();
}

void MainWorkflow::lengthUpdated(qint64)
{
    takeLength();
}
