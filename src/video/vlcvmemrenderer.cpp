#include "video/vlcvmemrenderer.h"

#include "video/vlcmedia.h"
#include "video/vlcmediaplayer.h"

#include <QDeadlineTimer>

#include <cstring>

namespace {

// How often a wait for a picture looks whether the player has ended meanwhile.
const int kPollMs = 20;

} // namespace

VLCVmemRenderer::VLCVmemRenderer(VLCBackend *backend, VLCSource *source, VLCRendererEventWatcher *watcher)
    : VLCSourceRenderer(backend, source, watcher)
    , m_image(kWidth, kHeight, QImage::Format_RGB32)
{
    // A thumbnail needs no sound; without this the file would be heard for a moment.
    getMedia()->addOption(QStringLiteral(":no-audio"));
    setName(QStringLiteral("VmemRenderer"));
    m_image.fill(Qt::black);
    getPlayer()->setVideoCallbacks(&VLCVmemRenderer::lockCallback, &VLCVmemRenderer::unlockCallback, nullptr, this);
    getPlayer()->setVideoFormatCallbacks(&VLCVmemRenderer::formatCallback, nullptr);
}

VLCVmemRenderer::~VLCVmemRenderer()
{
    getPlayer()->stop();
}

unsigned VLCVmemRenderer::formatCallback(void **opaque, char *chroma, unsigned *width, unsigned *height,
                                         unsigned *pitches, unsigned *lines)
{
    auto *self = static_cast<VLCVmemRenderer *>(*opaque);
    {
        QMutexLocker lock(&self->m_mutex);
        self->m_decodedWidth = *width;
        self->m_decodedHeight = *height;
    }
    // Whatever comes in, libvlc scales it into the one RGB32 buffer of the thumbnail.
    memcpy(chroma, "RV32", 4);
    *width = kWidth;
    *height = kHeight;
    pitches[0] = static_cast<unsigned>(self->m_image.bytesPerLine());
    lines[0] = kHeight;
    return 1;
}

void VLCVmemRenderer::decodedSize(unsigned *width, unsigned *height)
{
    QMutexLocker lock(&m_mutex);
    *width = m_decodedWidth;
    *height = m_decodedHeight;
}

void *VLCVmemRenderer::lockCallback(void *opaque, void **planes)
{
    auto *self = static_cast<VLCVmemRenderer *>(opaque);
    self->m_bufferFree.acquire();
    planes[0] = self->m_image.bits();
    return nullptr;
}

void VLCVmemRenderer::unlockCallback(void *opaque, void *, void *const *)
{
    auto *self = static_cast<VLCVmemRenderer *>(opaque);
    {
        QMutexLocker lock(&self->m_mutex);
        // The only copy, taken while libvlc cannot write the buffer.
        self->m_latest = self->m_image.copy();
        ++self->m_pictures;
        self->m_pictureDone.wakeAll();
    }
    self->m_bufferFree.release();
}

int VLCVmemRenderer::pictureCount()
{
    QMutexLocker lock(&m_mutex);
    return m_pictures;
}

bool VLCVmemRenderer::waitForPicturesAfter(int count, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&m_mutex);
    while (m_pictures <= count) {
        if (deadline.hasExpired())
            return false;
        // The end or an error reports nothing here: looked at between short waits. A picture
        // completed just before the end still counts.
        if (getPlayer()->hasEnded())
            return m_pictures > count;
        m_pictureDone.wait(&m_mutex, QDeadlineTimer(qMin<qint64>(kPollMs, deadline.remainingTime())));
    }
    return true;
}

QImage VLCVmemRenderer::latestPicture()
{
    QMutexLocker lock(&m_mutex);
    return m_latest;
}
