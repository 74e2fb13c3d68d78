#pragma once

#include "video/genericrenderer.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QUuid>

class Clip;

// Plays one clip straight from its file into the render widget: play, pause, stop, single
// frames, seeks and rate. Frames are counted at the clip source's rate; seeks land on whole
// seconds. The play state follows the player's events, which arrive queued on this thread.
//
// libvlc tells the time of no picture on screen: the position is reckoned from its time reports
// (see VLCSourceRenderer::timeNow). A paused player is therefore never moved by a seek or a step
// of libvlc's own, which show a picture elsewhere than the time they report (or none, or an old
// one): the player plays, muted, from a little before the target up to it and pauses there, so
// that the position is reckoned as after any pause. Until it has landed, the position is the
// target (waitUntilSettled waits for the landing).
class ClipRenderer : public GenericRenderer
{
    Q_OBJECT

public:
    // How far before its target a move while paused starts to play: long enough for libvlc's
    // first time report after the seek. In MPEG program and transport streams it starts a
    // little before the key picture before the target: decoding starts where the seek lands.
    static constexpr qint64 kRunInMs = 500;

    explicit ClipRenderer(QObject *parent = nullptr);
    // Stops the player when it plays.
    ~ClipRenderer() override;

    Clip *selectedClip() const { return m_selectedClip; }
    bool isClipLoaded() const { return m_clipLoaded; }

    qint64 getLengthFrame() const override;
    qint64 getLengthMs() const override;
    qint64 getCurrentFrame() const override;
    float getFps() const override;

    // Playback speed (1 normal); kept for the next player too.
    void setRate(float rate);
    // Writes the current picture as PNG at its own size (see VLCMediaPlayer::takeSnapshot).
    bool takeSnapshot(const QString &path);

    // Whether the picture is still on its way to where a pause, a seek or a step sends it.
    bool isSettling() const { return m_landingTarget >= 0 || m_pausePending || m_restCheckTimer.isActive(); }
    // Runs the event loop (user input excluded) until the picture has come to rest, at most
    // timeoutMs; false when it has not by then.
    bool waitUntilSettled(int timeoutMs);
    // Whether the picture may have moved on since the player came to rest: libvlc's video output
    // left out a late picture since, which it does only before it has taken the pause. The player
    // then moves back to the position it shows (true); settle again before a photo is taken.
    bool restDisturbed();

signals:
    // The player stopped: asked to, at the end of the media, or for another clip.
    void stopped();

public slots:
    // Selects the clip to play (null: none). Another clip stops what plays; the same clip only
    // takes over its boundaries.
    void setClip(Clip *clip);
    // Plays the selected clip from its beginning in a new player.
    void startPreview();
    // Starts, pauses or resumes.
    void togglePlayPause() override;
    // One frame on, and paused there.
    void nextFrame() override;
    // One frame back, and paused there.
    void previousFrame() override;
    void stop() override;
    // Moves to the start of the whole second the frame lies in; a paused player stays paused.
    void previewWidgetCursorChanged(qint64 newFrame) override;
    void clipUnloaded(const QUuid &uuid);
    void updateInfos(Clip *clip);

private slots:
    // Reports the frame on screen while playing, when it has changed.
    void reportPlayingFrame();
    void videoStopped();
    void videoPaused();
    void videoPlaying();
    // While a move runs: pauses once the picture has reached the target.
    void checkLanding();
    // A while after a pause: reports where it came to rest, or moves there again when libvlc
    // left out the picture it should show.
    void checkRest();
    // For a while after the player came to rest: see restDisturbed.
    void watchRest();

private:
    // The rate frames are counted with; never 0, also before the source's rate is known.
    double countingFps() const;
    // The time in ms of the start of the frame on screen (the target while a move runs).
    qint64 currentTime() const;
    // ms rounded to the start of the frame it lies in.
    qint64 frameStart(qint64 ms) const;
    // Moves the picture to ms (within the video) and pauses there.
    void landAt(qint64 ms);
    // Runs a move to target (a frame's start within the video).
    void runLanding(qint64 target);
    // Whether libvlc left out a late picture at most beforeMs before the last pause asked for,
    // or since.
    bool pictureLeftOutBeforePause(qint64 beforeMs) const;
    // The move has come to rest (or was given up): sound and speed as before, position reported.
    void finishLanding();
    // The player has come to rest: from now on, for a while, a late picture left out moves it back.
    void startRestWatch();
    void cancelLanding();

    bool m_clipLoaded = false;
    // Not owned.
    Clip *m_selectedClip = nullptr;
    qint64 m_begin = 0;
    qint64 m_end = -1;
    bool m_mediaChanged = false;
    float m_rate = 1.0f;
    // While playing: reports the frame on screen between libvlc's time reports and on through
    // the end of the input, where libvlc's time stands.
    QTimer m_playingTimer;
    qint64 m_reportedFrame = -1;
    // A pause asked for whose Paused report has not come yet.
    bool m_pausePending = false;
    // A move while paused: its target in ms (-1: none), whether its pause was asked, since when it runs.
    qint64 m_landingTarget = -1;
    bool m_landingPauseAsked = false;
    // A move that started the player anew: its Stopped report is no stop.
    bool m_landingRestart = false;
    QElapsedTimer m_landingClock;
    QTimer m_landingTimer;
    // Since the move last looked whether it has reached its target; whether those looks were held
    // up as by a stall of the whole process.
    QElapsedTimer m_landingCheckClock;
    bool m_landingStalled = false;
    // Whether the run has reported a time before its target, and whether it should have.
    bool m_landingSeenBefore = false;
    bool m_landingExpectsBefore = false;
    // How often the move has been made again since it was asked for.
    int m_landingRepeats = 0;
    // Since the last pause was asked for (of the user's or of a move).
    QElapsedTimer m_pauseAsked;
    QTimer m_restCheckTimer;
    // Since the player last came to rest, and the timer that watches it for a while.
    QElapsedTimer m_restClock;
    QTimer m_restWatchTimer;
};
