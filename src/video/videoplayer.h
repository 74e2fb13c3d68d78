#pragma once

#include "foundation/global.h"
#include "video/stillpicture.h"

#include <QObject>
#include <QPointer>
#include <QTime>

#include <memory>

class Clip;
class ClipRenderer;
class QWidget;

// Plays an inspection video into a widget: shows its first picture and reads its properties as
// soon as it is set (under the busy cursor, and a busy window where that takes a while), so that
// its length is known and it can be moved in before it plays; then play and pause,
// stop, faster and slower, absolute and relative seeks, single frames, position and length, and
// photos. At rest the position, the picture shown and the photo are one decoded picture (see
// ClipRenderer). Times are QTime values counted from 00:00:00 (see FramePosition); they are
// invalid while there is no picture and no video loaded.
class VideoPlayer : public QObject
{
    Q_OBJECT

public:
    // The longest a load waits for a file's properties before it gives up.
    static const int kLoadLimitMs = 30000;
    // A video whose properties take longer than this to be read shows a busy window.
    static const int kLoadWindowAfterMs = 400;

    VideoPlayer(QWidget *videoWidget, QObject *parent = nullptr);
    ~VideoPlayer() override;

    // The video to play; unloads the current one, and reads the new one's properties (a local
    // event loop runs meanwhile). A path that does not exist leaves none.
    void setFile(const QString &path);
    QString file() const { return m_filePath; }
    // True once the file's properties were read.
    bool isLoaded() const { return m_clip != nullptr; }

    double rate() const { return m_rate; }
    // Jumps to the start of the whole second of time; the position follows with the picture.
    void seek(const QTime &time);
    // Jumps to the picture shown at time, to the millisecond: an observation's picture.
    void seekToPicture(const QTime &time);
    // Jumps by ms from the current position (or from where a jump under way goes), not past the
    // beginning or the end, and plays at normal speed again.
    void seekRelative(qint64 ms);
    // One picture on or back, and at rest there (a playing video pauses first).
    void nextFrame();
    void previousFrame();
    // At rest: the position of the picture shown, once the picture of the last pause, move or
    // step has come (it waits for it, see still()). While playing: the position reckoned now.
    QTime position();
    // Waits (the event loop not running, the busy cursor showing) until the picture of the last
    // pause, move or step has been decoded and is shown.
    void settle();
    QTime length() const;
    // The picture shown and its position, as one: what an observation takes its time and its
    // photo from. At rest it waits for the picture of the last pause, move or step (as settle());
    // while playing it is the picture due now. Null when there is no picture.
    StillPicture still();
    // Saves the picture shown (while playing: the one due now) as savePicture() does.
    bool snapshot(const QString &path, QString *failure = nullptr);
    // Saves picture at the video's full size, in its display shape, in the format the file's
    // suffix names (PNG when it names none Qt writes). False when there is no picture or the
    // file cannot be written (failure, when given, then says why it could not be written); an
    // existing file is replaced only by a complete one, a link at its name by the file.
    static bool savePicture(const StillPicture &picture, const QString &path, QString *failure = nullptr);

    ClipRenderer *clipRenderer() const { return m_clipRenderer.get(); }

signals:
    void positionChanged(const QTime &position);
    void lengthChanged(const QTime &length);
    // A play found the file unreadable (its properties could not be read, it holds no video, or
    // it is gone): nothing plays.
    void loadFailed(const QString &path);
    // Playback stopped: asked to, or at the end of the video (the next play starts again).
    void stopped();

public slots:
    void updatePosition();
    // Plays (from where a move before it went), pauses or resumes; a file whose properties could
    // not be read is tried once more.
    void play();
    void pause();
    void stop();
    // One step up in speed, to at most 16 times.
    void faster();
    // One step down, to normal speed at least.
    void slower();
    void frameChanged(qint64 newFrame, Global::FrameChangedReason reason);

private:
    bool load();
    QTime timeOf(qint64 ms) const;

    double m_rate = 1.0;
    std::unique_ptr<Clip> m_clip;
    // Declared after the clip, so that it goes first.
    std::unique_ptr<ClipRenderer> m_clipRenderer;
    QString m_filePath;
    QPointer<QWidget> m_videoWidget;
    bool m_loading = false;
};
