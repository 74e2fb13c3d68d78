#pragma once

#include "video/vlcsourcerenderer.h"

#include <QImage>
#include <QMutex>
#include <QSemaphore>
#include <QWaitCondition>

// A renderer that decodes a file straight into a small picture in memory, for thumbnails and for
// reading a video's properties. libvlc scales every picture to 320 x 180 and writes it into one
// buffer; each completed picture is counted and kept.
class VLCVmemRenderer : public VLCSourceRenderer
{
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    VLCVmemRenderer(VLCBackend *backend, VLCSource *source, VLCRendererEventWatcher *watcher);
    // Stops the player before the picture buffer goes.
    ~VLCVmemRenderer() override;

    // The pictures completed so far.
    int pictureCount();
    // Waits until more than count pictures were completed; false when none more came within
    // timeoutMs, or the player reached its end or failed first.
    bool waitForPicturesAfter(int count, int timeoutMs);
    // A copy of the picture completed last (null before the first).
    QImage latestPicture();

    // The size of the decoded pictures (before scaling to the thumbnail), 0 x 0 until the first
    // picture was on its way. May include the codec's padding rows.
    void decodedSize(unsigned *width, unsigned *height);

private:
    static unsigned formatCallback(void **opaque, char *chroma, unsigned *width, unsigned *height,
                                   unsigned *pitches, unsigned *lines);
    static void *lockCallback(void *opaque, void **planes);
    static void unlockCallback(void *opaque, void *picture, void *const *planes);

    QImage m_image;
    // Held while libvlc writes the buffer (its lock and unlock may come on different threads).
    QSemaphore m_bufferFree{1};
    QMutex m_mutex;
    QWaitCondition m_pictureDone;
    int m_pictures = 0;
    QImage m_latest;
    unsigned m_decodedWidth = 0;
    unsigned m_decodedHeight = 0;
};
