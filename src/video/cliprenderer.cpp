#include "video/cliprenderer.h"

#include "video/clip.h"
#include "video/media.h"
#include "video/stillview.h"
#include "video/vlcrenderereventwatcher.h"
#include "video/vlcsource.h"
#include "video/vlcsourcerenderer.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// libvlc renews its time four times a second while it plays; at the end of the input it stands
// while the pictures read last are still shown.
const qint64 kMaxCarryMs = 750;
// How often the frame on screen is reported while playing.
const int kPlayingReportMs = 100;
// A picture that has not come by then shows a busy cursor.
const int kBusyAfterMs = 150;

} // namespace

ClipRenderer::ClipRenderer(QObject *parent)
    : GenericRenderer(parent)
{
    // The watcher's signals come from libvlc's threads and run here, queued; connected once,
    // whichever player reports to the watcher.
    connect(m_eventWatcher.get(), &VLCRendererEventWatcher::endReached, this, &ClipRenderer::videoStopped);
    connect(m_eventWatcher.get(), &VLCRendererEventWatcher::stopped, this, &ClipRenderer::videoStopped);
    connect(m_eventWatcher.get(), &VLCRendererEventWatcher::playing, this, &ClipRenderer::videoPlaying);
    connect(m_eventWatcher.get(), &VLCRendererEventWatcher::errorEncountered, this, &ClipRenderer::videoFailed);
    connect(m_eventWatcher.get(), &VLCRendererEventWatcher::timeChanged, this, &ClipRenderer::reportPlayingFrame);
    m_playingTimer.setInterval(kPlayingReportMs);
    connect(&m_playingTimer, &QTimer::timeout, this, &ClipRenderer::reportPlayingFrame);
    connect(&m_stills, &StillFrames::pictureReady, this, &ClipRenderer::showStill);
    m_busyTimer.setSingleShot(true);
    m_busyTimer.setInterval(kBusyAfterMs);
    connect(&m_busyTimer, &QTimer::timeout, this, [this] { setBusy(m_stills.isPending()); });
}

ClipRenderer::~ClipRenderer()
{
    setBusy(false);
    // No reports of the stop below to an object on its way out.
    m_eventWatcher->disconnect(this);
    if (m_clipLoaded && m_isRendering)
        m_sourceRenderer->stop();
    delete m_stillView;
}

void ClipRenderer::setStillFile(const QString &path)
{
    m_stills.setFile(path);
    // Black until the new video's first picture comes, and black without a video: the window
    // libvlc drew in keeps the last picture of the video before.
    if (StillView *view = stillView())
        view->showPicture(QImage());
    if (!path.isEmpty())
        m_stills.requestFirst();
}

StillView *ClipRenderer::stillView()
{
    if (!m_stillView && m_renderWidget)
        m_stillView = new StillView(m_renderWidget);
    return m_stillView;
}

void ClipRenderer::setClip(Clip *clip)
{
    if (!clip || !m_selectedClip || clip->getUuid() != m_selectedClip->getUuid()) {
        stop();
        // A closed video keeps no player, nor the memory of its threads.
        m_sourceRenderer.reset();
        if (m_selectedClip)
            disconnect(m_selectedClip, &Clip::unloaded, this, &ClipRenderer::clipUnloaded);
        m_clipLoaded = false;
        m_isRendering = false;
        m_paused = false;
        m_selectedClip = nullptr;
    }
    if (!clip)
        return;
    if (clip != m_selectedClip)
        connect(clip, &Clip::unloaded, this, &ClipRenderer::clipUnloaded, Qt::UniqueConnection);
    m_selectedClip = clip;
    const QString path = clip->getMedia()->getFileInfo().absoluteFilePath();
    if (QFileInfo(m_stills.file()).absoluteFilePath() != path)
        setStillFile(path);
    if (clip->getLength() == 0)
        return;
    updateInfos(clip);
}

void ClipRenderer::updateInfos(Clip *clip)
{
    m_begin = clip->begin();
    m_end = clip->end();
    if (m_isRendering)
        m_mediaChanged = true;
    else
        m_clipLoaded = false;
}

void ClipRenderer::startPreview()
{
    startAt(0);
}

void ClipRenderer::startAt(qint64 fromMs)
{
    if (!m_selectedClip || m_selectedClip->getLength() == 0)
        return;
    const bool sameClip = m_clipLoaded && m_sourceRenderer && !m_mediaChanged;
    updateInfos(m_selectedClip);
    m_stills.cancel();
    if (sameClip) {
        m_sourceRenderer->playAnewAt(fromMs);
    } else {
        VLCSource *source = m_selectedClip->getMedia()->getSource();
        // The previous player goes before the next one attaches to the same event watcher.
        m_sourceRenderer.reset();
        m_sourceRenderer = source->createRenderer(m_eventWatcher.get());
        bindRenderWidget();
        m_sourceRenderer->setStartTime(fromMs);
        m_sourceRenderer->start();
        if (fromMs <= 0 && m_begin > 0 && source->getNbFrames() > 0)
            m_sourceRenderer->setPosition(static_cast<float>(m_begin) / source->getNbFrames());
    }
    // A new player starts at normal speed; the speed chosen stays.
    if (m_rate != 1.0f)
        m_sourceRenderer->setRate(m_rate);
    m_clipLoaded = true;
    m_isRendering = true;
    m_paused = false;
    m_inputEnded = false;
    m_mediaChanged = false;
    m_reportedFrame = -1;
    m_starting = true;
    m_startedAtMs = fromMs;
}

bool ClipRenderer::needsToOpen() const
{
    return !m_clipLoaded || !m_isRendering || m_paused;
}

qint64 ClipRenderer::startingPointMs()
{
    // Where a move before the play went; the first picture otherwise.
    const qint64 from = m_movedAtRest ? targetTimeMs() : 0;
    m_movedAtRest = false;
    m_stills.cancel();
    return qMax<qint64>(0, from);
}

void ClipRenderer::togglePlayPause()
{
    if (!m_clipLoaded) {
        const qint64 from = startingPointMs();
        emit frameChanged(std::llround(from / 1000.0 * countingFps()), Global::RendererAdvanced);
        startAt(from);
    } else if (!m_isRendering) {
        // A player that ran to the end keeps its finished input and ignores play until stopped.
        startAt(startingPointMs());
    } else if (m_paused) {
        // It plays on from the picture shown, or from where a move still on its way goes.
        const qint64 from = targetTimeMs();
        m_stills.cancel();
        setBusy(false);
        // libvlc takes the place anew rather than resuming its paused input: after a pause, a
        // move or a step, a resumed input let the sound lose a beep or run tens of milliseconds
        // apart from the picture.
        if (from >= 0 || m_inputEnded) {
            startAt(qMax<qint64>(0, from));
        } else {
            m_sourceRenderer->setPause(false);
            m_paused = false;
            m_reportedFrame = -1;
            if (m_stillView)
                m_stillView->hide();
        }
        m_playingTimer.start();
    } else {
        pauseHere();
    }
}

void ClipRenderer::pauseHere()
{
    m_starting = false;
    const qint64 here = playingTimeMs();
    m_sourceRenderer->setPause(true);
    m_playingTimer.stop();
    m_paused = true;
    m_stills.requestAt(here);
    m_busyTimer.start();
}

void ClipRenderer::nextFrame()
{
    if (!m_isRendering)
        return;
    if (!m_paused)
        pauseHere();
    m_stills.requestNext();
    m_busyTimer.start();
}

void ClipRenderer::previousFrame()
{
    if (!m_isRendering)
        return;
    if (!m_paused)
        pauseHere();
    m_stills.requestPrevious();
    m_busyTimer.start();
}

void ClipRenderer::previewWidgetCursorChanged(qint64 newFrame)
{
    if (!m_selectedClip)
        return;
    // The first picture of that second, so that the position stays in it.
    const qint64 wholeSeconds = static_cast<qint64>(newFrame / countingFps());
    moveTo(wholeSeconds * 1000, &StillFrames::requestFrom);
}

void ClipRenderer::moveToPicture(qint64 positionMs)
{
    if (!m_selectedClip)
        return;
    moveTo(qMax<qint64>(0, positionMs), &StillFrames::requestAt);
}

void ClipRenderer::moveTo(qint64 ms, void (StillFrames::*request)(qint64))
{
    if (!m_isRendering) {
        // Before the play (or after a stop): the picture there shows, and the play starts there.
        m_movedAtRest = true;
        (m_stills.*request)(ms);
        m_busyTimer.start();
        return;
    }
    if (m_paused) {
        (m_stills.*request)(ms);
        m_busyTimer.start();
        return;
    }
    startAt(ms);
    // libvlc's window shows nothing from there until its first picture: the picture there stands
    // in for it.
    (m_stills.*request)(ms);
}

void ClipRenderer::stop()
{
    m_playingTimer.stop();
    m_starting = false;
    if (!m_clipLoaded || !m_isRendering)
        return;
    m_isRendering = false;
    m_paused = false;
    m_inputEnded = false;
    m_movedAtRest = false;
    if (m_mediaChanged)
        m_clipLoaded = false;
    restAtStart();
    // Its Stopped report (which libvlc may send before stop() returns) finds it stopped already.
    m_sourceRenderer->stop();
}

void ClipRenderer::restAtStart()
{
    // A picture at rest not on screen (libvlc's window was shown) names no position any more:
    // until the first picture has come, the position is the start, where the player rests.
    if (!m_stillView || !m_stillView->isVisible())
        m_stills.forgetCurrent();
    // The next play starts from the beginning: that is where it rests.
    m_stills.requestFirst();
    m_busyTimer.start();
}

void ClipRenderer::showStill()
{
    setBusy(false);
    const StillPicture &still = m_stills.current();
    if (still.isNull() || (isPlaying() && !m_starting))
        return;
    if (StillView *view = stillView())
        view->showPicture(still.image);
    if (isPlaying())
        return;
    // A stopped player (or one not started) reports no position, it starts from the beginning;
    // unless it was moved.
    if (m_isRendering || m_movedAtRest)
        emit frameChanged(getCurrentFrame() - m_begin, Global::RendererAdvanced);
}

void ClipRenderer::setBusy(bool busy)
{
    if (busy == m_busy || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool ClipRenderer::waitUntilSettled(int timeoutMs)
{
    if (!m_stills.isPending())
        return true;
    setBusy(true);
    const bool settled = m_stills.waitForPicture(timeoutMs);
    // Delivered: showStill has put the cursor back; not delivered, the busy timer will.
    if (!settled)
        m_busyTimer.start();
    return settled;
}

qint64 ClipRenderer::settledTimeMs(int timeoutMs)
{
    if (!isPlaying())
        waitUntilSettled(timeoutMs);
    return currentTimeMs();
}

qint64 ClipRenderer::playingTimeMs() const
{
    if (!m_sourceRenderer)
        return 0;
    return std::clamp<qint64>(m_sourceRenderer->timeNow(kMaxCarryMs), 0, getLengthMs());
}

qint64 ClipRenderer::currentTimeMs() const
{
    if (isPlaying())
        return playingTimeMs();
    const StillPicture &still = m_stills.current();
    return still.isNull() ? -1 : still.positionMs();
}

qint64 ClipRenderer::targetTimeMs()
{
    if (isPlaying())
        return playingTimeMs();
    if (m_stills.isPending()) {
        if (m_stills.pendingPositionMs() >= 0)
            return m_stills.pendingPositionMs();
        // A step: where it goes is known once its picture is.
        m_stills.waitForPicture(std::numeric_limits<int>::max());
    }
    return currentTimeMs();
}

StillPicture ClipRenderer::pictureNow(int timeoutMs)
{
    if (isPlaying())
        m_stills.requestAt(playingTimeMs());
    if (!waitUntilSettled(timeoutMs))
        return StillPicture();
    return m_stills.current();
}

qint64 ClipRenderer::getLengthFrame() const
{
    return m_end - m_begin;
}

qint64 ClipRenderer::getLengthMs() const
{
    if (!m_selectedClip)
        return 0;
    return std::llround(m_selectedClip->getLength() / countingFps() * 1000.0);
}

qint64 ClipRenderer::getCurrentFrame() const
{
    const qint64 ms = currentTimeMs();
    if (ms < 0)
        return 0;
    return std::llround(ms / 1000.0 * countingFps());
}

float ClipRenderer::getFps() const
{
    if (!m_selectedClip)
        return 0.0f;
    return m_selectedClip->getMedia()->getSource()->getFps();
}

double ClipRenderer::countingFps() const
{
    return VLCSource::usableFps(getFps());
}

void ClipRenderer::setRate(float rate)
{
    m_rate = rate;
    if (m_sourceRenderer)
        m_sourceRenderer->setRate(rate);
}

void ClipRenderer::clipUnloaded(const QUuid &uuid)
{
    if (!m_selectedClip || m_selectedClip->getUuid() != uuid)
        return;
    stop();
    m_clipLoaded = false;
    m_selectedClip = nullptr;
    m_isRendering = false;
    m_paused = false;
}

void ClipRenderer::reportPlayingFrame()
{
    // Reports still queued from before a stop or a pause would move the position away from
    // where it is.
    if (!isPlaying() || !m_selectedClip)
        return;
    showPlayerOnceItRuns();
    const qint64 frame = getCurrentFrame();
    if (frame < m_end && frame != m_reportedFrame) {
        m_reportedFrame = frame;
        emit frameChanged(frame - m_begin, Global::RendererAdvanced);
    }
}

void ClipRenderer::showPlayerOnceItRuns()
{
    // libvlc reports the place it starts at before its first picture from there has come. Asked
    // of the renderer, not taken from a report: reports of an input replaced since may still be
    // on their way.
    if (!m_starting || !isPlaying() || !m_sourceRenderer || m_sourceRenderer->reportedTimeMs() <= m_startedAtMs)
        return;
    m_starting = false;
    m_stills.cancel();
    if (m_stillView)
        m_stillView->hide();
}

void ClipRenderer::videoStopped()
{
    // The end of an input played anew since is no end, nor the second report of one end.
    if (m_sourceRenderer && !m_sourceRenderer->takeEndReport())
        return;
    m_playingTimer.stop();
    if (m_isRendering && m_paused) {
        // The input ended after a pause (it had been read to its end): the player stays at rest
        // where it is, and plays on from there.
        m_inputEnded = true;
        return;
    }
    // The end of the video, or the stop of a player that was asked to stop (at rest already).
    const bool wasRendering = m_isRendering;
    m_isRendering = false;
    m_paused = false;
    if (m_mediaChanged)
        m_clipLoaded = false;
    if (wasRendering)
        restAtStart();
    emit stopped();
}

void ClipRenderer::videoFailed()
{
    // libvlc could not read the file (gone, or unreadable since): it rests at the start.
    if (!m_isRendering)
        return;
    stop();
    emit failed();
}

void ClipRenderer::videoPlaying()
{
    if (m_paused || !m_isRendering)
        return;
    m_reportedFrame = -1;
    m_playingTimer.start();
}
