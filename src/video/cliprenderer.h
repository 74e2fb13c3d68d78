#pragma once

#include "video/genericrenderer.h"
#include "video/stillframes.h"

#include <QPointer>
#include <QTimer>
#include <QUuid>

class Clip;
class StillView;

// Plays one clip straight from its file into the render widget: play, pause, stop, single
// frames, seeks and rate. The play state follows the player's events, which arrive queued on
// this thread.
//
// libvlc plays the picture and the sound, but names no picture it shows. A renderer at rest
// (paused, stopped, or not started yet) therefore shows a picture it decoded itself (see
// StillFrames) over libvlc's, and its position is that picture's: a pause, a seek or a step
// while paused, and a stop each ask for the picture due there, and position and picture change
// together once it has been decoded. libvlc is not moved while paused; a resume, like a move
// while playing, has libvlc open its input anew at the place (see startAt()). While playing, the
// position is reckoned from libvlc's time reports (see VLCSourceRenderer::timeNow).
class ClipRenderer : public GenericRenderer
{
    Q_OBJECT

public:
    explicit ClipRenderer(QObject *parent = nullptr);
    // Stops the player when it plays.
    ~ClipRenderer() override;

    Clip *selectedClip() const { return m_selectedClip; }
    bool isClipLoaded() const { return m_clipLoaded; }

    // The video whose pictures are shown at rest; its first picture comes at once, before
    // anything plays (empty: none). A clip played later must be of the same file.
    void setStillFile(const QString &path);

    qint64 getLengthFrame() const override;
    qint64 getLengthMs() const override;
    qint64 getCurrentFrame() const override;
    float getFps() const override;

    // Whether libvlc plays (not paused, not stopped).
    bool isPlaying() const { return m_isRendering && !m_paused; }
    // The position in ms: at rest that of the picture shown (see FramePosition), while playing
    // reckoned from libvlc; -1 at rest before any picture has come.
    qint64 currentTimeMs() const;
    // currentTimeMs(), at rest once the picture of the last move has come (waiting for it at
    // most timeoutMs, the busy cursor showing).
    qint64 settledTimeMs(int timeoutMs);
    // Where the position is going: the position a move while at rest asked for, until its
    // picture has come; otherwise currentTimeMs(). Waits for pictures of steps under way.
    qint64 targetTimeMs();
    // The picture shown at rest, or, while playing, the one due at the position now (waits for
    // it to be decoded, at most timeoutMs); null when there is none.
    StillPicture pictureNow(int timeoutMs);

    // Playback speed (1 normal); kept for the next player too.
    void setRate(float rate);

    // Whether the picture of a move while at rest is still being decoded.
    bool isSettling() const { return m_stills.isPending(); }
    // Waits (the event loop not running, the busy cursor showing) until that picture has come
    // and is shown, at most timeoutMs; false when it has not by then.
    bool waitUntilSettled(int timeoutMs);

    // Whether the next play makes libvlc open the file: it has not, it stopped, or it is paused (a
    // resume opens the file anew at the picture shown).
    bool needsToOpen() const;

signals:
    // The player stopped: asked to, at the end of the media, or for another clip.
    void stopped();
    // libvlc could not read the file: the player rests at the start.
    void failed();

public slots:
    // Selects the clip to play (null: none). Another clip stops what plays; the same clip only
    // takes over its boundaries.
    void setClip(Clip *clip);
    // Plays the selected clip from its beginning in a new player.
    void startPreview();
    // Starts, pauses or resumes.
    void togglePlayPause() override;
    // The picture after the one shown, and at rest there (a playing player pauses first).
    void nextFrame() override;
    // The picture before the one shown, and at rest there.
    void previousFrame() override;
    void stop() override;
    // Moves to the start of the whole second the frame lies in; a paused player stays paused, and
    // one that does not play (not yet, or stopped) shows the picture there and starts there.
    void previewWidgetCursorChanged(qint64 newFrame) override;
    // Moves to the picture shown at positionMs (see FramePosition), as a stored observation names
    // it; otherwise as previewWidgetCursorChanged().
    void moveToPicture(qint64 positionMs);
    void clipUnloaded(const QUuid &uuid);
    void updateInfos(Clip *clip);

private slots:
    // Reports the frame on screen while playing, when it has changed.
    void reportPlayingFrame();
    // libvlc reported that its input ended or stopped (see VLCSourceRenderer::takeEndReport).
    void videoStopped();
    void videoPlaying();
    void videoFailed();
    // A picture asked for at rest has come: shown, and its position reported.
    void showStill();

private:
    // The rate frames are counted with; never 0, also before the source's rate is known.
    double countingFps() const;
    // libvlc's reckoned time, within the video.
    qint64 playingTimeMs() const;
    // Pauses libvlc and asks for the picture due where it paused.
    void pauseHere();
    // The player no longer plays: at rest at the first picture.
    void restAtStart();
    // Where a play that opens the file starts: where a move at rest went, else the beginning.
    qint64 startingPointMs();
    // Plays from fromMs at the rate set: libvlc's input opens there, so that picture and sound
    // start together (see VLCSourceRenderer::playAnewAt). The player of this clip plays anew,
    // otherwise a new one starts.
    void startAt(qint64 fromMs);
    // A move to ms: at rest the picture request asks for shows, while playing libvlc goes there.
    void moveTo(qint64 ms, void (StillFrames::*request)(qint64));
    void setBusy(bool busy);
    StillView *stillView();
    // A player just started: the picture at rest stands in for libvlc's window until libvlc's
    // time runs from the place it started at.
    void showPlayerOnceItRuns();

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
    StillFrames m_stills;
    // A child of the render widget.
    QPointer<StillView> m_stillView;
    // libvlc's input ended while paused (it had read to the end before the pause took effect):
    // a resume starts it anew from the picture shown.
    bool m_inputEnded = false;
    // Moved while not playing (before the first play, or after a stop): the play starts there.
    bool m_movedAtRest = false;
    // libvlc was started at m_startedAtMs and has not reported a time past it yet: its window
    // shows no picture from there until then, so the picture at rest stays.
    bool m_starting = false;
    qint64 m_startedAtMs = 0;
    // A picture that takes a while shows a busy cursor until it has come.
    QTimer m_busyTimer;
    bool m_busy = false;
};
