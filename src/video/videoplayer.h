#pragma once

#include "foundation/global.h"

#include <QObject>
#include <QPointer>
#include <QTime>

#include <memory>

class Clip;
class ClipRenderer;
class QWidget;

// Plays an inspection video into a widget: shows its first picture as soon as it is set, loads it
// on the first play (a busy window shows while its properties are read), then play and pause,
// stop, faster and slower, absolute and relative seeks, single frames, position and length, and
// photos. At rest the position, the picture shown and the photo are one decoded picture (see
// ClipRenderer). Times are QTime values counted from 00:00:00 (see FramePosition); they are
// invalid while there is no picture and no video loaded.
class VideoPlayer : public QObject
{
    Q_OBJECT

public:
    // The longest the first play waits for a file's properties before it gives up.
    static const int kLoadLimitMs = 30000;

    VideoPlayer(QWidget *videoWidget, QObject *parent = nullptr);
    ~VideoPlayer() override;

    // The video to play; unloads the current one. A path that does not exist leaves none.
    void setFile(const QString &path);
    QString file() const { return m_filePath; }
    // True once the first play has loaded the file.
    bool isLoaded() const { return m_clip != nullptr; }

    double rate() const { return m_rate; }
    // Jumps to the start of the whole second of time; the position follows with the picture.
    void seek(const QTime &time);
    // Jumps by ms from the current position (or from where a jump under way goes), not past the
    // beginning or the end, and plays at normal speed again.
    void seekRelative(qint64 ms);
    // One picture on or back, and at rest there (a playing video pauses first).
    void nextFrame();
    void previousFrame();
    QTime position() const;
    // Waits (a few seconds at most, the event loop not running) until the picture of a pause,
    // a seek or a step has been decoded and is shown: position() and snapshot() then name it.
    void settle();
    QTime length() const;
    // Saves the picture shown (while playing: the one due now) at the video's full size, in
    // its display shape, in the format the file's suffix names (PNG when it names none Qt
    // writes). False when there is no picture or the file cannot be written (failure, when
    // given, then says why it could not be written); an existing file is replaced only by a
    // complete one, a link at its name by the file.
    bool snapshot(const QString &path, QString *failure = nullptr);

    ClipRenderer *clipRenderer() const { return m_clipRenderer.get(); }

signals:
    void positionChanged(const QTime &position);
    void lengthChanged(const QTime &length);
    // The first play could not read the file: nothing was loaded.
    void loadFailed(const QString &path);
    // Playback stopped: asked to, or at the end of the video (the next play starts again).
    void stopped();

public slots:
    void updatePosition();
    // Loads on the first call, then plays, pauses or resumes.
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
