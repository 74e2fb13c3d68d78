#pragma once

#include <QList>
#include <QMutex>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QVector>
#include <QtGlobal>

#include <atomic>
#include <thread>

// What a player plays, heard and seen from outside it as the user hears and sees it: the sound
// from a sound server's silent output, the pictures from the X server. Both are timed on the
// monotonic clock (the clock libvlc and QElapsedTimer read), so that a beep and the picture shown
// with it can be lined up.
namespace PlaybackWatch {

// Microseconds on the monotonic clock.
qint64 nowUs();

// A sound server of the test's own: one silent output ("heard", 48 kHz stereo) whose sound can be
// recorded, its socket and runtime files in a temporary folder, no daemon, no configuration of the
// machine's read. While it runs, libvlc (and every client of libpulse in this process) plays into
// it; the machine's own server, if there is one, hears nothing. It ends with the object.
class SoundServer
{
public:
    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer &) = delete;
    SoundServer &operator=(const SoundServer &) = delete;

    // Empty when it runs, otherwise why it does not.
    QString failure() const { return m_failure; }
    // The address clients are given (PULSE_SERVER).
    QString address() const;

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_failure;
    QByteArray m_savedServer;
    bool m_hadServer = false;
};

// The onset of a beep in the recording: when it was played (on the monotonic clock) and its pitch.
struct Beep
{
    qint64 atUs = 0;
    double hz = 0;
};

// Records what the server's output plays, as 48 kHz mono, from construction until stop() or the
// end of the object, on a thread of its own. Each piece is timed as it arrives: a sample is
// played at the latest when the piece holding it arrives, and the output plays its samples at a
// steady rate, so the earliest arrival (less the samples before it) nearby dates every sample.
class SoundRecording
{
public:
    explicit SoundRecording(const SoundServer &server);
    ~SoundRecording();
    SoundRecording(const SoundRecording &) = delete;
    SoundRecording &operator=(const SoundRecording &) = delete;

    bool isRecording() const { return m_reader.joinable(); }
    // How much has been recorded, in ms: the recorder takes a moment to connect.
    qint64 recordedMs() const;
    void stop();
    // The beeps recorded between fromUs and toUs: sound after at least 300 ms of silence. The
    // pitch is counted over the first 50 ms.
    QList<Beep> beeps(qint64 fromUs, qint64 toUs) const;

private:
    struct Piece
    {
        qint64 arrivedUs;
        qint64 endSample;
    };
    void read(int fd);
    // The time the sample was played at, dated by the pieces that arrived near it.
    qint64 timeOfSample(qint64 sample) const;

    qint64 m_recorderPid = 0;
    std::thread m_reader;
    mutable QMutex m_lock;
    QVector<qint16> m_samples;
    QVector<Piece> m_pieces;
};

// A picture the window showed from atUs on: the number of a numbered video (-1: none readable).
struct Shown
{
    qint64 atUs = 0;
    int number = -1;
};

// Watches one row of a window on the X server, through a connection of its own, every 2 ms on a
// thread of its own, and notes each change of the numbered picture it shows (see
// TestVideos::pictureNumber). The row crosses the window's middle, where the stripes are read.
class PictureWatch
{
public:
    explicit PictureWatch(unsigned long window);
    ~PictureWatch();
    PictureWatch(const PictureWatch &) = delete;
    PictureWatch &operator=(const PictureWatch &) = delete;

    bool isWatching() const { return m_watcher.joinable(); }
    // Each change, in order.
    QList<Shown> changes() const;

private:
    void watch(unsigned long window);

    std::thread m_watcher;
    std::atomic<bool> m_stopping{false};
    mutable QMutex m_lock;
    QList<Shown> m_changes;
};

} // namespace PlaybackWatch
