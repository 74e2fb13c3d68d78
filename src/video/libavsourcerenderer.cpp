/*
 * Stands in for a libvlc player by decoding a file with StillDecoder on a thread of its own and
 * handing each picture, scaled to the requested output, through the memory-output callbacks. It
 * reports playing, pause, end and errors through the watcher. start, stop, setPause and setTime
 * change shared flags under m_lock, and the thread reads them between pictures.
 */
#include "video/libavsourcerenderer.h"

#include "video/stilldecoder.h"
#include "video/vlcrenderereventwatcher.h"

#include <QDebug>

#include <cstring>
#include <utility>

LibavSourceRenderer::LibavSourceRenderer(const QString &path, VLCRendererEventWatcher *watcher)
    : VLCSourceRenderer(watcher)
    , m_path(path)
{
}

LibavSourceRenderer::~LibavSourceRenderer()
{
    stop();
}

void LibavSourceRenderer::start()
{
    // Joins any running thread first. stop leaves m_stopping set, so it is cleared here, or the
    // new thread would return at once.
    stop();
    {
        QMutexLocker lock(&m_lock);
        m_stopping = false;
        m_paused = false;
        m_seekMs = -1;
    }
    m_thread = std::thread([this] { run(); });
}

void LibavSourceRenderer::stop()
{
    {
        QMutexLocker lock(&m_lock);
        m_stopping = true;
        m_resumed.wakeAll();
    }
    // The thread itself only asks: the one that owns the renderer waits for it.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void LibavSourceRenderer::setPause(bool pause)
{
    {
        QMutexLocker lock(&m_lock);
        m_paused = pause;
        m_resumed.wakeAll();
    }
    // The pause or resume is reported at once from the calling thread, as no decoder has to
    // confirm it.
    if (VLCRendererEventWatcher *events = watcher()) {
        if (pause)
            emit events->paused();
        else
            emit events->playing();
    }
}

void LibavSourceRenderer::setTime(qint64 ms)
{
    QMutexLocker lock(&m_lock);
    // -1 means no seek is pending. A negative time clamps to 0, and a later call before the thread
    // reads it replaces the earlier one.
    m_seekMs = qMax<qint64>(0, ms);
    m_resumed.wakeAll();
}

void LibavSourceRenderer::run()
{
    VLCRendererEventWatcher *events = watcher();
    StillDecoder decoder(m_path);
    if (!decoder.isOpen()) {
        qDebug() << "libav renderer:" << m_path << decoder.errorString();
        if (events)
            emit events->errorEncountered();
        return;
    }
    if (events)
        emit events->playing();
    for (;;) {
        qint64 seekMs = -1;
        {
            QMutexLocker lock(&m_lock);
            while (m_paused && !m_stopping)
                m_resumed.wait(&m_lock);
            if (m_stopping)
                return;
            // Taken and cleared under the lock, so each seek is applied once.
            seekMs = std::exchange(m_seekMs, -1);
        }
        qint64 timeUs = 0;
        // A failed read ends the loop and counts as the end of the file.
        if (!(seekMs >= 0 ? decoder.readAt(seekMs, &timeUs) : decoder.readNext(&timeUs)))
            break;
        if (!deliver(decoder, timeUs)) {
            qDebug() << "libav renderer:" << m_path << "a picture cannot be scaled to" << outputWidth() << "x"
                     << outputHeight() << outputVideoCodec();
            if (events)
                emit events->errorEncountered();
            return;
        }
    }
    bool stopping = false;
    {
        QMutexLocker lock(&m_lock);
        stopping = m_stopping;
    }
    // stop may have come after the last read: no end is reported then.
    if (!stopping && events)
        emit events->endReached();
}

bool LibavSourceRenderer::deliver(StillDecoder &decoder, qint64 timeUs)
{
    const int width = static_cast<int>(outputWidth());
    const int height = static_cast<int>(outputHeight());
    const QString chroma = outputVideoCodec();
    const std::size_t bytes = StillDecoder::scaledBytes(width, height, chroma);
    m_scaled.resize(bytes);
    if (bytes == 0 || !smemPrerender() || !decoder.scaleInto(m_scaled.data(), width, height, chroma))
        return false;
    uint8_t *buffer = nullptr;
    smemPrerender()(smemData(), &buffer, bytes);
    std::memcpy(buffer, m_scaled.data(), bytes);
    // For example, 640x480 in 614400 bytes gives 16 bits per pixel.
    const int bitsPerPixel = static_cast<int>(bytes * 8 / (static_cast<std::size_t>(width) * height));
    smemPostrender()(smemData(), buffer, width, height, bitsPerPixel, bytes, timeUs);
    return true;
}
