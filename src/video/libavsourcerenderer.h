#pragma once

#include "video/vlcsourcerenderer.h"

#include <QMutex>
#include <QWaitCondition>

#include <thread>
#include <vector>

class StillDecoder;

// Plays a video file into the memory output as a libvlc player does (setupSmem, the output's
// size and chroma, then start, pause, seek and stop; playing, paused, the end and an error
// reported to the watcher), but decoded by libavcodec on a thread of its own, on the clock the
// file's still pictures are read on (see StillDecoder): the pictures of a stream whose clock
// starts anew count on across the restart, those an edit list hides are left out, and a file
// whose index is missing is read whole, once. Each picture is scaled to the output's size (which
// must be set) in its chroma ("I420" or "RV32") and handed over with its display time in µs from
// the start of the file as its stamp, as fast as the callbacks take the pictures.
class LibavSourceRenderer : public VLCSourceRenderer
{
public:
    LibavSourceRenderer(const QString &path, VLCRendererEventWatcher *watcher);
    // Stops the decoding thread.
    ~LibavSourceRenderer() override;

    void start() override;
    void stop() override;
    void setPause(bool pause) override;
    void setTime(qint64 ms) override;

private:
    // The decoding thread.
    void run();
    // Hands the picture the decoder read last to the memory output; false when it cannot be scaled.
    bool deliver(StillDecoder &decoder, qint64 timeUs);

    QString m_path;
    std::thread m_thread;
    QMutex m_lock;
    QWaitCondition m_resumed;
    bool m_stopping = false;
    bool m_paused = false;
    // A seek asked for and not taken yet (ms); -1: none.
    qint64 m_seekMs = -1;
    // The picture is scaled before the memory output's buffer is taken: the receiver holds its
    // lock from handing out the buffer until the picture is reported.
    std::vector<quint8> m_scaled;
};
