#include "video/pictureoffset.h"

#include "video/vlcmedia.h"
#include "video/vlcmediaplayer.h"
#include "video/vlcrenderereventwatcher.h"
#include "video/vlcsourcerenderer.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>

#include <vlc/vlc.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Without sound by then, the file has none worth waiting for.
const qint64 kSoundlessPictures = 50;

struct Probe
{
    QMutex mutex;
    QWaitCondition changed;
    double frameUs = 40000.0;
    // The clock time the first picture had (from the first stamped one), and the sound's.
    qint64 pictureStartUs = -1;
    qint64 soundStartUs = -1;
    qint64 pictures = 0;
    bool ended = false;
    bool soundless = false;
    std::vector<uint8_t> pictureBuffer;
    std::vector<uint8_t> soundBuffer;

    bool done() const
    {
        return ended || (pictureStartUs >= 0 && (soundStartUs >= 0 || soundless || pictures >= kSoundlessPictures));
    }

    static void prerender(void *data, uint8_t **buffer, size_t size)
    {
        auto *probe = static_cast<Probe *>(data);
        if (probe->pictureBuffer.size() < size)
            probe->pictureBuffer.resize(size);
        *buffer = probe->pictureBuffer.data();
    }
    static void postrender(void *data, uint8_t *, int, int, int, size_t, int64_t pts)
    {
        auto *probe = static_cast<Probe *>(data);
        QMutexLocker lock(&probe->mutex);
        // The first picture's stamp is often missing or wrong: taken back from a later one.
        if (pts > 0 && probe->pictureStartUs < 0 && probe->pictures > 0)
            probe->pictureStartUs = pts - std::llround(static_cast<double>(probe->pictures) * probe->frameUs);
        ++probe->pictures;
        probe->changed.wakeAll();
    }
    static void audioPrerender(void *data, uint8_t **buffer, size_t size)
    {
        auto *probe = static_cast<Probe *>(data);
        if (probe->soundBuffer.size() < size)
            probe->soundBuffer.resize(size);
        *buffer = probe->soundBuffer.data();
    }
    static void audioPostrender(void *data, uint8_t *, unsigned, unsigned, unsigned, unsigned, size_t, int64_t pts)
    {
        auto *probe = static_cast<Probe *>(data);
        QMutexLocker lock(&probe->mutex);
        if (pts > 0 && probe->soundStartUs < 0)
            probe->soundStartUs = pts;
        probe->changed.wakeAll();
    }
};

// Whether player's file lists a sound track so far.
bool listsSound(VLCMediaPlayer *player)
{
    libvlc_media_t *media = libvlc_media_player_get_media(player->handle());
    if (!media)
        return false;
    const bool sound = VLCMedia::listsSound(media);
    libvlc_media_release(media);
    return sound;
}

} // namespace

qint64 PictureOffset::measureUs(VLCBackend *backend, const QString &location, double fps, int timeoutMs)
{
    Probe probe;
    probe.frameUs = 1000000.0 / fps;
    VLCRendererEventWatcher watcher;
    QObject::connect(&watcher, &VLCRendererEventWatcher::endReached, &watcher, [&probe] {
        QMutexLocker lock(&probe.mutex);
        probe.ended = true;
        probe.changed.wakeAll();
    }, Qt::DirectConnection);
    QObject::connect(&watcher, &VLCRendererEventWatcher::errorEncountered, &watcher, [&probe] {
        QMutexLocker lock(&probe.mutex);
        probe.ended = true;
        probe.changed.wakeAll();
    }, Qt::DirectConnection);
    {
        VLCSourceRenderer renderer(backend, location, &watcher);
        renderer.setName(QStringLiteral("PictureOffset"));
        renderer.setupSmemWithAudio(&probe, &Probe::prerender, &Probe::postrender, &Probe::audioPrerender,
                                    &Probe::audioPostrender, false);
        // Small pictures: only their stamps are wanted.
        renderer.setOutputVideoCodec(QStringLiteral("I420"));
        renderer.setOutputWidth(64);
        renderer.setOutputHeight(48);
        // One decoding thread: a decoder of several begins with as many pictures at once, and
        // only the first pictures' stamps are wanted, while the copy's own decoder is at work.
        renderer.getMedia()->addOption(QStringLiteral(":avcodec-threads=1"));
        renderer.start();
        QMutexLocker lock(&probe.mutex);
        const QDeadlineTimer deadline(timeoutMs);
        bool tracksAsked = false;
        while (!probe.done() && !deadline.hasExpired()) {
            // libavformat's readers list every track of a file as they open it: one that lists
            // no sound once pictures come has none to wait for, and one that lists sound keeps
            // it. (A file that only libvlc's own readers take may list its sound later; its
            // pictures then count from their first, as a file's without sound do.)
            if (probe.pictures > 0 && !tracksAsked) {
                tracksAsked = true;
                lock.unlock();
                const bool sound = listsSound(renderer.getPlayer());
                lock.relock();
                probe.soundless = !sound;
                if (probe.done())
                    break;
            }
            probe.changed.wait(&probe.mutex, deadline);
        }
        lock.unlock();
        // The renderer stops its player as it goes, with no lock of the probe held.
    }
    if (probe.pictureStartUs < 0 || probe.soundStartUs < 0)
        return 0;
    return qMax<qint64>(0, probe.pictureStartUs - probe.soundStartUs);
}
