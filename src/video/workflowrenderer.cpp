/*
 * Feeds the main workflow to libvlc through its memory input. initializeRenderer configures the
 * input and makes a fresh player whose callbacks receive m_esHandler. On each pull from libvlc's
 * input thread, lock asks lockVideo for the current picture with the effects applied, then moves
 * the workflow on unless paused, and unlock frees the effects copy. The pause flag, the stopping
 * flag and the frame count are atomics because that thread reads them while the owning thread
 * writes them.
 */
#include "video/workflowrenderer.h"

#include "video/mainworkflow.h"
#include "video/videoframe.h"
#include "video/vlcbackend.h"
#include "video/vlcmemorysource.h"
#include "video/vlcrenderereventwatcher.h"
#include "video/vlcsourcerenderer.h"

#include <QDebug>

#include <cmath>

WorkflowRenderer::WorkflowRenderer(VLCBackend *backend, MainWorkflow *mainWorkflow, QObject *parent)
    : GenericRenderer(parent)
    , m_mainWorkflow(mainWorkflow)
    , m_memorySource(backend->createMemorySource())
    , m_esHandler{this, 0.0}
{
    connect(mainWorkflow, &MainWorkflow::frameChanged, this, &GenericRenderer::frameChanged);
    connect(mainWorkflow, &MainWorkflow::lengthChanged, this, &WorkflowRenderer::mainWorkflowLenghtChanged);
}

WorkflowRenderer::~WorkflowRenderer()
{
    // What the stop below reports must not reach a subclass that is gone already.
    disconnect(m_mainWorkflow, nullptr, this, nullptr);
    m_eventWatcher->disconnect(this);
    stopRendering();
    // The player goes before the memory input it reads from.
    m_sourceRenderer.reset();
}

void WorkflowRenderer::initializeRenderer(quint32 width, quint32 height, float fps)
{
    m_memorySource->setWidth(width);
    m_memorySource->setHeight(height);
    m_memorySource->setFps(fps);
    m_memorySource->setAspectRatio(m_displayAspectRatio.isEmpty() ? QStringLiteral("5/4") : m_displayAspectRatio);
    m_memorySource->setChroma(m_chroma);
    m_esHandler.fps = fps;
    // The previous player goes before the next one attaches to the same event watcher.
    m_sourceRenderer.reset();
    m_sourceRenderer = m_memorySource->createRenderer(m_eventWatcher.get());
    m_sourceRenderer->setName(QStringLiteral("WorkflowRenderer"));
    // The callbacks get the address of m_esHandler, so the player must go before this object, as
    // the destructor ensures.
    m_sourceRenderer->setupImem(&m_esHandler, getLockCallback(), getUnlockCallback());
    bindRenderWidget();
}

WorkflowRenderer::LockCallback WorkflowRenderer::getLockCallback() const
{
    return &WorkflowRenderer::lock;
}

WorkflowRenderer::UnlockCallback WorkflowRenderer::getUnlockCallback() const
{
    return &WorkflowRenderer::unlock;
}

int WorkflowRenderer::lock(void *data, const char *cookie, int64_t *dts, int64_t *pts, unsigned *flags,
                           size_t *bufferSize, void **buffer)
{
    auto *handler = static_cast<EsHandler *>(data);
    WorkflowRenderer *renderer = handler->renderer;
    // Read once before the pull: whether the workflow advances follows this value, not a toggle
    // made while the frame is fetched.
    const bool paused = renderer->m_pausedFlag;
    *dts = -1;
    *flags = 0;
    // Only a stream whose cookie starts with '0' is served; any other cookie, or none, ends it
    // with 1.
    if (!cookie || cookie[0] != '0') {
        qDebug() << "Invalid imem input cookie";
        return 1;
    }
    const int result = renderer->lockVideo(handler, pts, bufferSize, buffer);
    // This also runs when getOutput gave no frame and lockVideo answered 0 with an empty buffer,
    // so the workflow still moves on.
    if (!paused && result == 0)
        renderer->m_mainWorkflow->nextFrame();
    return result;
}

int WorkflowRenderer::lockVideo(EsHandler *handler, int64_t *pts, size_t *bufferSize, void **buffer)
{
    // Nothing handed out unless a frame is: libvlc copies size bytes from buffer.
    *bufferSize = 0;
    *buffer = nullptr;
    *pts = m_pts;
    // Even this answer carries the last time stamp, set just above.
    if (m_stopping)
        return 1;
    VideoFrame *frame = m_mainWorkflow->getOutput(m_pausedFlag);
    if (!frame) {
        qDebug() << "WorkflowRenderer::lockVideo" << "error";
        return 0;
    }
    // Past the workflow's end the stream ends, rather than going on with black frames until
    // the end has been handled elsewhere; a closing frame, when one is due, goes first.
    if (m_mainWorkflow->isEndReached() && !m_closingFrameDue.exchange(false))
        return 1;
    // At 25 fps with no measured spacing this is 40000 µs, so the stamps run 40000, 80000, 120000
    // and so on.
    const qint64 ptsDiff = frameDuration(frame, handler->fps);
    const qint64 current = m_mainWorkflow->getCurrentFrame();
    // The effects get the time in milliseconds: frame 50 at 25 fps gives 2000. A null result means
    // the frame is handed out as it came.
    m_effectsBuffer = applyFilters(frame, current, current * 1000 / handler->fps);
    m_pts += ptsDiff;
    *pts = m_pts;
    *buffer = m_effectsBuffer ? m_effectsBuffer.get() : frame->buffer.get();
    *bufferSize = frame->nbBytes;
    ++m_framesHanded;
    return 0;
}

qint64 WorkflowRenderer::frameDuration(const VideoFrame *frame, double fps) const
{
    if (frame->ptsDiff != 0)
        return frame->ptsDiff;
    return static_cast<qint64>(1000000 / fps);
}

void WorkflowRenderer::unlock(void *data, const char *, size_t, void *)
{
    auto *handler = static_cast<EsHandler *>(data);
    // libvlc has copied the bytes by now, so the effects copy of this pull can go; the next pull
    // makes its own.
    handler->renderer->m_effectsBuffer.reset();
}

void WorkflowRenderer::startPreview()
{
    // An empty workflow starts nothing, and the renderer stays not rendering.
    if (m_mainWorkflow->getLengthFrame() < 1)
        return;
    m_outputFps = outputFps();
    m_aspectRatio = QStringLiteral("5/4");
    m_width = outputWidth();
    m_height = outputHeight();
    initFilters();
    initializeRenderer(m_width, m_height, m_outputFps);
    // A preview is paced for playback, unlike a file render, which may choose full speed.
    m_mainWorkflow->setFullSpeedRender(false);
    m_mainWorkflow->startRender(m_width, m_height, m_outputFps);
    m_isRendering = true;
    m_paused = false;
    m_pausedFlag = false;
    m_stopping = false;
    m_pts = 0;
    m_framesHanded = 0;
    // The player starts last, once the workflow renders and the counters are reset, because its
    // first pull may come at once.
    m_sourceRenderer->start();
}

void WorkflowRenderer::togglePlayPause()
{
    if (!m_isRendering) {
        startPreview();
        return;
    }
    m_paused = !m_paused;
    // The input thread reads only m_pausedFlag, so it mirrors m_paused.
    m_pausedFlag = m_paused;
}

void WorkflowRenderer::nextFrame()
{
    // Stepping works only while paused; during playback the pulls move the workflow on.
    if (m_paused)
        m_mainWorkflow->renderOneFrame();
}

void WorkflowRenderer::previousFrame()
{
    if (m_paused)
        m_mainWorkflow->previousFrame();
}

void WorkflowRenderer::stopRendering()
{
    m_isRendering = false;
    m_paused = false;
    m_pausedFlag = false;
    m_stopping = true;
    m_mainWorkflow->pause();
    // Null before the first initializeRenderer.
    if (m_sourceRenderer)
        m_sourceRenderer->stop();
    m_mainWorkflow->stop();
}

void WorkflowRenderer::stop()
{
    stopRendering();
}

qint64 WorkflowRenderer::getCurrentFrame() const
{
    return m_mainWorkflow->getCurrentFrame();
}

qint64 WorkflowRenderer::getLengthMs() const
{
    if (m_outputFps <= 0.0f)
        return 0;
    // 250 frames at 25 fps gives 10000 ms. Before any preview m_outputFps is 0, and the length is
    // 0.
    return static_cast<qint64>(m_mainWorkflow->getLengthFrame() / m_outputFps * 1000);
}

qint64 WorkflowRenderer::getLengthFrame() const
{
    // Turns the milliseconds back into output frames: 10000 ms at 25 fps gives 250.
    return std::llround(getLengthMs() * m_outputFps / 1000);
}

void WorkflowRenderer::timelineCursorChanged(qint64 newFrame)
{
    m_mainWorkflow->setCurrentFrame(newFrame, Global::TimelineCursor);
}

void WorkflowRenderer::previewWidgetCursorChanged(qint64 newFrame)
{
    m_mainWorkflow->setCurrentFrame(newFrame, Global::PreviewWidgetCursor);
}

void WorkflowRenderer::rulerCursorChanged(qint64 newFrame)
{
    m_mainWorkflow->setCurrentFrame(newFrame, Global::RulerCursor);
}

void WorkflowRenderer::mainWorkflowLenghtChanged(qint64)
{
}
