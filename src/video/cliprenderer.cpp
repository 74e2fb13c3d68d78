#include "video/cliprenderer.h"

#include "video/clip.h"
#include "video/media.h"
#include "video/mpegstreams.h"
#include "video/vlcrenderereventwatcher.h"
#include "video/vlcsource.h"
#include "video/vlcsourcerenderer.h"

#include <QDebug>
#include <QEventLoop>

#include <algorithm>
#include <cmath>

namespace {

// libvlc renews its time four times a second while it plays; at the end of the input it stands
// while the pictures read last are still shown.
const qint64 kMaxCarryMs = 750;
// How often the frame on screen is reported while playing.
const int kPlayingReportMs = 100;
// How often a move while paused looks whether it has reached its target.
const int kLandingCheckMs = 5;
// A move pauses once the reckoned time is this close to its target: the pause takes effect a few
// milliseconds later, and the frame on screen is counted to the nearest frame.
const qint64 kLandingLeadMs = 15;
// A move that has not reached its target by then (no time reports) pauses where it is.
const qint64 kLandingLimitMs = 5000;
// How close to the end a move may aim: it must pause before the player runs out of pictures.
const qint64 kEndMarginMs = 250;
// A move starts this far before the key picture it needs, so that a seek lands before it.
const qint64 kKeyLeadMs = 300;
// A picture libvlc left out this shortly before a move paused, or after, may be the one the
// pause should have shown: the picture on screen is then an older one, while libvlc's clock,
// which the position is reckoned from, ran on. Shorter than a move's run-in, whose first
// pictures may come late while the decoder catches up after the seek.
const qint64 kLateBeforePauseMs = 200;
// The same for a pause while playing, where no seek went before: a decoder that fell so far
// behind that it left out pictures was seen to show a picture 5 to 6 frames behind the clock
// when the pause came up to half a second later.
const qint64 kLateBeforePlayingPauseMs = 1000;
// A move whose checks were held up this long was stalled with the rest of the process: libvlc's
// clock ran on meanwhile while no picture was shown, and a pause right after shows the picture of
// the moment the stall began (seen 12 frames behind the position).
const qint64 kLandingStallMs = 300;
// How often a move is made again when it ran past its target or a picture was left out as it
// paused; a machine that cannot keep up even then shows the picture it has, and its position.
const int kMaxLandingRepeats = 3;
// A move that finds itself this many frames past its target is made again.
const int kOvershootFrames = 3;
// How long after libvlc reports a pause its video output is given to take it.
const int kRestCheckMs = 100;
// libvlc's video output takes a pause only once its decoder has passed it on, which waits for a
// free picture buffer while the output is behind: on a machine too busy it was seen to leave out
// a dozen late pictures and show a newer one 130 ms after the player had come to rest there. For
// this long after it came to rest, a late picture left out moves it back (see restDisturbed).
const qint64 kRestWatchMs = 2000;
const int kRestWatchIntervalMs = 20;

} // namespace

ClipRenderer::ClipRenderer(QObject *parent)
    : GenericRenderer(parent)
{
    // The watcher's signals come from libvlc's threads and run here, queued; connected once,
    // whichever player reports to the watcher.
    connect(m_eventWatcher.get(), &VLCRendererEventWatcher::stopped, this, &ClipRenderer::videoStopped);
    connect(m_eventWatcher.get(), &VLCRendererEventWatcher::paused, this, &ClipRenderer::videoPaused);
    connect(m_eventWatcher.get(), &VLCRendererEventWatcher::playing, this, &ClipRenderer::videoPlaying);
    connect(m_eventWatcher.get(), &VLCRendererEventWatcher::timeChanged, this, &ClipRenderer::reportPlayingFrame);
    m_playingTimer.setInterval(kPlayingReportMs);
    connect(&m_playingTimer, &QTimer::timeout, this, &ClipRenderer::reportPlayingFrame);
    m_landingTimer.setInterval(kLandingCheckMs);
    connect(&m_landingTimer, &QTimer::timeout, this, &ClipRenderer::checkLanding);
    m_restCheckTimer.setSingleShot(true);
    m_restCheckTimer.setInterval(kRestCheckMs);
    connect(&m_restCheckTimer, &QTimer::timeout, this, &ClipRenderer::checkRest);
    m_restWatchTimer.setInterval(kRestWatchIntervalMs);
    connect(&m_restWatchTimer, &QTimer::timeout, this, &ClipRenderer::watchRest);
}

ClipRenderer::~ClipRenderer()
{
    // No reports of the stop below to an object on its way out.
    m_eventWatcher->disconnect(this);
    if (m_clipLoaded && m_isRendering)
        m_sourceRenderer->stop();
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
    if (!m_selectedClip || m_selectedClip->getLength() == 0)
        return;
    updateInfos(m_selectedClip);
    cancelLanding();
    VLCSource *source = m_selectedClip->getMedia()->getSource();
    // The previous player goes before the next one attaches to the same event watcher.
    m_sourceRenderer.reset();
    m_sourceRenderer = source->createRenderer(m_eventWatcher.get());
    bindRenderWidget();
    m_sourceRenderer->start();
    // A new player starts at normal speed; the speed chosen stays.
    if (m_rate != 1.0f)
        m_sourceRenderer->setRate(m_rate);
    if (m_begin > 0 && source->getNbFrames() > 0)
        m_sourceRenderer->setPosition(static_cast<float>(m_begin) / source->getNbFrames());
    m_clipLoaded = true;
    m_isRendering = true;
    m_paused = false;
    m_pausePending = false;
    m_mediaChanged = false;
}

void ClipRenderer::togglePlayPause()
{
    if (!m_clipLoaded) {
        emit frameChanged(0, Global::RendererAdvanced);
        startPreview();
    } else if (!m_isRendering) {
        // A player that ran to the end keeps its finished input and ignores play until stopped.
        m_sourceRenderer->stop();
        m_sourceRenderer->start();
        m_isRendering = true;
        m_paused = false;
        m_pausePending = false;
    } else if (m_landingTarget >= 0) {
        // Play during a move: it plays on from where it has got to.
        cancelLanding();
        m_sourceRenderer->setPause(false);
        m_paused = false;
        m_pausePending = false;
        m_reportedFrame = -1;
        m_playingTimer.start();
    } else if (m_paused) {
        m_sourceRenderer->setPause(false);
        m_paused = false;
        m_pausePending = false;
    } else if (m_rate != 1.0f) {
        // At other speeds libvlc's time reports of some streams fall behind the picture: the
        // player comes to rest by a short run at normal speed up to where it is.
        landAt(currentTime());
    } else {
        m_sourceRenderer->setPause(true);
        m_pauseAsked.start();
        m_landingRepeats = 0;
        m_paused = true;
        m_pausePending = true;
        m_playingTimer.stop();
    }
}

void ClipRenderer::nextFrame()
{
    if (!m_isRendering)
        return;
    landAt(currentTime() + static_cast<qint64>(std::ceil(1000.0 / countingFps())));
}

void ClipRenderer::previousFrame()
{
    if (!m_isRendering)
        return;
    landAt(currentTime() - static_cast<qint64>(std::ceil(1000.0 / countingFps())));
}

qint64 ClipRenderer::frameStart(qint64 ms) const
{
    // The start of the frame, rounded up to the millisecond, so that counting it back gives the
    // same frame.
    const double fps = countingFps();
    const qint64 frame = std::llround(static_cast<double>(ms) * fps / 1000.0);
    return static_cast<qint64>(std::ceil(static_cast<double>(frame) * 1000.0 / fps));
}

qint64 ClipRenderer::currentTime() const
{
    if (m_landingTarget >= 0)
        return m_landingTarget;
    if (!m_sourceRenderer)
        return 0;
    const qint64 time = m_sourceRenderer->timeNow(kMaxCarryMs);
    return frameStart(std::clamp<qint64>(time, 0, getLengthMs()));
}

bool ClipRenderer::pictureLeftOutBeforePause(qint64 beforeMs) const
{
    if (!m_sourceRenderer || !m_pauseAsked.isValid())
        return false;
    const qint64 sinceLate = m_sourceRenderer->msSinceLatePicture();
    return sinceLate >= 0 && sinceLate <= m_pauseAsked.elapsed() + beforeMs;
}

void ClipRenderer::landAt(qint64 ms)
{
    if (!m_isRendering || !m_sourceRenderer)
        return;
    m_landingRepeats = 0;
    runLanding(frameStart(std::clamp<qint64>(ms, 0, qMax<qint64>(0, getLengthMs() - kEndMarginMs))));
}

void ClipRenderer::runLanding(qint64 target)
{
    m_restCheckTimer.stop();
    m_restWatchTimer.stop();
    const bool running = m_landingTarget >= 0 && !m_landingPauseAsked;
    m_landingTarget = target;
    m_landingPauseAsked = false;
    m_pausePending = false;
    m_paused = true;
    m_playingTimer.stop();
    m_sourceRenderer->setMute(true);
    // The run is made at normal speed (at other speeds libvlc's time reports of MPEG transport
    // streams fall behind the picture), however the user has set it; that speed comes back once
    // it has landed.
    m_sourceRenderer->setRate(1.0f);
    qint64 start = qMax<qint64>(0, target - kRunInMs);
    const qint64 key = MpegStreams::keyframeAtOrBefore(m_selectedClip->getMedia()->getFileInfo().absoluteFilePath(), target);
    if (key >= 0 && key - kKeyLeadMs < start)
        start = key - kKeyLeadMs;
    // A run-in that long has the first time report come before the target.
    m_landingSeenBefore = false;
    m_landingExpectsBefore = target - (start <= kKeyLeadMs ? 0 : start) >= kRunInMs;
    if (start <= kKeyLeadMs) {
        // A seek to the start of such a stream may land after its first key picture (whose
        // decoding stamp lies before its presentation): the player starts anew instead.
        m_landingRestart = true;
        m_sourceRenderer->stop();
        m_sourceRenderer->setMute(true);
        m_sourceRenderer->start();
    } else {
        m_sourceRenderer->setTime(start);
        if (!running)
            m_sourceRenderer->setPause(false);
    }
    m_landingClock.start();
    m_landingCheckClock.start();
    m_landingStalled = false;
    m_landingTimer.start();
}

void ClipRenderer::checkLanding()
{
    if (m_landingTarget < 0 || !m_sourceRenderer) {
        m_landingTimer.stop();
        return;
    }
    if (m_landingPauseAsked) {
        // The Paused report should have come long ago.
        if (m_landingClock.elapsed() > kLandingLimitMs + 1000)
            finishLanding();
        return;
    }
    const qint64 sinceCheck = m_landingCheckClock.restart();
    m_landingStalled = m_landingStalled || sinceCheck > kLandingStallMs;
    bool reached = false;
    const qint64 sinceReport = m_sourceRenderer->msSinceTimeReport();
    if (sinceReport >= 0) {
        // Reports of the run only. A machine too busy to keep up may have run it past the target
        // meanwhile, or stalled it before the report that should have come first: the picture
        // on screen may then lag far behind the time, with no sign of it but that. A report
        // older than the time is carried on for tells of a stall as well: how far the run went
        // meanwhile is unknown.
        const qint64 now = m_sourceRenderer->timeNow(kMaxCarryMs);
        reached = now >= m_landingTarget - kLandingLeadMs;
        m_landingSeenBefore = m_landingSeenBefore || !reached;
        const bool ranOn = now - m_landingTarget > kOvershootFrames * 1000.0 / countingFps();
        const bool unseen = m_landingExpectsBefore && !m_landingSeenBefore;
        const bool stale = sinceReport > kMaxCarryMs;
        if (reached && (ranOn || unseen || stale || m_landingStalled) && m_landingRepeats < kMaxLandingRepeats) {
            ++m_landingRepeats;
            qDebug() << "the move to" << m_landingTarget << "ms was first seen at" << now << "ms, reported"
                     << sinceReport << "ms before," << (m_landingStalled ? "after a stall;" : "") << "once more";
            runLanding(m_landingTarget);
            return;
        }
    }
    if (reached || m_landingClock.elapsed() > kLandingLimitMs) {
        m_sourceRenderer->setPause(true);
        m_pauseAsked.start();
        m_landingPauseAsked = true;
    }
}

void ClipRenderer::cancelLanding()
{
    m_landingTimer.stop();
    m_restCheckTimer.stop();
    m_restWatchTimer.stop();
    if (m_landingTarget < 0)
        return;
    m_landingTarget = -1;
    m_landingPauseAsked = false;
    if (m_sourceRenderer) {
        m_sourceRenderer->setMute(false);
        m_sourceRenderer->setRate(m_rate);
    }
}

void ClipRenderer::finishLanding()
{
    cancelLanding();
    m_paused = true;
    if (m_isRendering && m_selectedClip) {
        emit frameChanged(getCurrentFrame() - m_begin, Global::RendererAdvanced);
        startRestWatch();
    }
}

void ClipRenderer::startRestWatch()
{
    m_restClock.start();
    m_restWatchTimer.start();
}

void ClipRenderer::watchRest()
{
    if (!m_paused || !m_restClock.isValid() || m_restClock.elapsed() > kRestWatchMs) {
        m_restWatchTimer.stop();
        return;
    }
    restDisturbed();
}

bool ClipRenderer::restDisturbed()
{
    if (!m_paused || !m_isRendering || !m_sourceRenderer || !m_restClock.isValid() || isSettling())
        return false;
    const qint64 sinceLate = m_sourceRenderer->msSinceLatePicture();
    if (sinceLate < 0 || sinceLate > m_restClock.elapsed())
        return false;
    m_restClock.invalidate();
    m_restWatchTimer.stop();
    // A machine that cannot keep up even then shows the picture it has, and its position.
    if (m_landingRepeats >= kMaxLandingRepeats)
        return false;
    ++m_landingRepeats;
    const qint64 shown = currentTime();
    qDebug() << "a late picture was left out after the player had come to rest at" << shown << "ms; once more";
    runLanding(shown);
    return true;
}

bool ClipRenderer::waitUntilSettled(int timeoutMs)
{
    if (!isSettling())
        return true;
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
        if (!isSettling())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start(kLandingCheckMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return !isSettling();
}

void ClipRenderer::stop()
{
    m_playingTimer.stop();
    cancelLanding();
    m_pausePending = false;
    if (!m_clipLoaded || !m_isRendering)
        return;
    m_sourceRenderer->stop();
    // libvlc has stopped when stop() returns; the Stopped event may still be on its way.
    m_isRendering = false;
    m_paused = false;
    if (m_mediaChanged)
        m_clipLoaded = false;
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
    if (!m_clipLoaded || !m_isRendering || !m_selectedClip)
        return 0;
    return std::llround(currentTime() / 1000.0 * countingFps());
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

void ClipRenderer::previewWidgetCursorChanged(qint64 newFrame)
{
    if (!m_isRendering)
        return;
    const qint64 wholeSeconds = static_cast<qint64>(newFrame / countingFps());
    if (m_paused || m_landingTarget >= 0) {
        landAt(wholeSeconds * 1000);
        return;
    }
    m_sourceRenderer->setTime(wholeSeconds * 1000);
}

void ClipRenderer::setRate(float rate)
{
    m_rate = rate;
    // A move runs at normal speed and takes the new one when it has landed.
    if (m_sourceRenderer && m_landingTarget < 0)
        m_sourceRenderer->setRate(rate);
}

bool ClipRenderer::takeSnapshot(const QString &path)
{
    return m_sourceRenderer && m_sourceRenderer->takeSnapshot(path);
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
    // Reports still queued from before a stop, a pause or a move would move the position away
    // from where it is.
    if (!m_isRendering || !m_selectedClip || m_paused)
        return;
    const qint64 frame = getCurrentFrame();
    if (frame < m_end && frame != m_reportedFrame) {
        m_reportedFrame = frame;
        emit frameChanged(frame - m_begin, Global::RendererAdvanced);
    }
}

void ClipRenderer::videoStopped()
{
    // The stop of a move that starts the player anew.
    if (m_landingRestart) {
        m_landingRestart = false;
        if (m_landingTarget >= 0)
            return;
    }
    m_playingTimer.stop();
    cancelLanding();
    m_pausePending = false;
    m_isRendering = false;
    m_paused = false;
    if (m_mediaChanged)
        m_clipLoaded = false;
    emit frameChanged(0, Global::RendererAdvanced);
    emit stopped();
}

void ClipRenderer::videoPaused()
{
    m_playingTimer.stop();
    m_pausePending = false;
    if (m_landingTarget >= 0 && !m_landingPauseAsked)
        return;
    if (m_landingTarget < 0) {
        // The state, not a flip: togglePlayPause has set it already when it asked for the pause.
        m_paused = true;
        if (!m_isRendering || !m_selectedClip)
            return;
    }
    // libvlc's video output takes the pause a moment after the player reports it, and leaves
    // out late pictures until then: whether it did is looked at once it has.
    m_restCheckTimer.start();
}

void ClipRenderer::checkRest()
{
    const bool leftOut =
        pictureLeftOutBeforePause(m_landingTarget >= 0 ? kLateBeforePauseMs : kLateBeforePlayingPauseMs);
    m_pauseAsked.invalidate();
    if (m_landingTarget >= 0) {
        if (!m_landingPauseAsked)
            return;
        if (leftOut && m_landingRepeats < kMaxLandingRepeats) {
            ++m_landingRepeats;
            qDebug() << "a late picture was left out as the player came to rest at" << m_landingTarget
                     << "ms; once more";
            runLanding(m_landingTarget);
            return;
        }
        finishLanding();
        return;
    }
    // Played on meanwhile.
    if (!m_paused || !m_isRendering || !m_selectedClip)
        return;
    if (leftOut) {
        // The picture on screen may be older than where the clock stopped: it comes to rest
        // there by a move, which sees to the picture.
        landAt(currentTime());
        return;
    }
    // The picture the pause took effect on.
    emit frameChanged(getCurrentFrame() - m_begin, Global::RendererAdvanced);
    startRestWatch();
}

void ClipRenderer::videoPlaying()
{
    // The run of a move is no play the user asked for.
    if (m_landingTarget >= 0)
        return;
    m_reportedFrame = -1;
    m_playingTimer.start();
    m_isRendering = true;
    m_paused = false;
}
