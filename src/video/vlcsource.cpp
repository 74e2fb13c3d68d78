#include "video/vlcsource.h"

#include "video/vlcbackend.h"
#include "video/stilldecoder.h"
#include "video/vlcmedia.h"
#include "video/vlcmediaplayer.h"
#include "video/vlcvmemrenderer.h"

#include <QImage>
#include <QDebug>
#include <QDeadlineTimer>
#include <QThread>

#include <vlc/vlc.h>

#include <cmath>
#include <memory>
#include <numeric>
#include <utility>

namespace {

// How long a file may take to show its first picture: a stream cut from a longer recording is
// read up to its first key picture before anything can be shown.
const int kFirstPictureMs = 10000;
// How much longer a file whose first picture FFmpeg's decoders make may take in libvlc.
const int kDecodedFirstPictureMs = 60000;
// How long the thumbnail at a third of the video may take to come.
const int kThumbnailMs = 3000;
// How long the picture size, shape and rate may take to be known once pictures come out.
const int kSettleMs = 1000;
// The properties are read at this speed: a video whose picture starts after its sound shows its
// first picture only once the sound's time has come to it.
const float kPreparseRate = 8.0f;

} // namespace

VLCSource::VLCSource(VLCBackend *backend, const QString &path)
    : m_backend(backend)
    , m_path(path)
    , m_media(std::make_unique<VLCMedia>(backend->vlcInstance(), VLCMedia::fileLocation(path)))
{
}

VLCSource::~VLCSource() = default;

qint64 VLCSource::frameCount(qint64 lengthMs, double fps)
{
    return std::llround(static_cast<double>(lengthMs) * fps / 1000.0);
}

QString VLCSource::displayAspectRatio() const
{
    if (m_width == 0 || m_height == 0)
        return QString();
    quint64 num = quint64(m_width) * m_sarNum;
    quint64 den = quint64(m_height) * m_sarDen;
    if (PictureTurn::swapsSides(m_orientation))
        std::swap(num, den);
    const quint64 divisor = std::gcd(num, den);
    return QStringLiteral("%1/%2").arg(num / divisor).arg(den / divisor);
}

double VLCSource::usableFps(double fps)
{
    return fps < 0.1 ? 25.0 : fps;
}

const uchar *VLCSource::getSnapshot() const
{
    return hasVideo() && !m_snapshot.isNull() ? m_snapshot.constBits() : nullptr;
}

std::unique_ptr<VLCSourceRenderer> VLCSource::createRenderer(VLCRendererEventWatcher *watcher)
{
    return std::make_unique<VLCSourceRenderer>(m_backend, this, watcher);
}

bool VLCSource::preparse(std::unique_ptr<VLCVmemRenderer> *player)
{
    m_isParsed = true;
    auto renderer = std::make_unique<VLCVmemRenderer>(m_backend, this, nullptr);
    renderer->setRate(kPreparseRate);
    // Only the first picture wanted (a copy is to be made, and its properties are all that
    // counts): one decoding thread gives it soonest. A decoder of several threads begins with as
    // many pictures at once, and sets them all up and down again, which took a 1080p video a
    // second of the copy's time.
    if (m_firstPictureThumbnail)
        renderer->getMedia()->addOption(QStringLiteral(":avcodec-threads=1"));
    renderer->start();
    // A file that shows no picture cannot be played, whatever it announces; the length it
    // announces tells a caller whether it holds too little to show.
    bool shown = renderer->waitForPicturesAfter(0, kFirstPictureMs);
    // Whether libvlc is only slow to show it (a busy machine) or will never show it, its own
    // reports do not say: a file that FFmpeg's decoders make a picture of is a video, and is
    // given longer.
    if (!shown && !renderer->getPlayer()->hasEnded() && !StillDecoder(m_path).firstPicture().isNull())
        shown = renderer->waitForPicturesAfter(0, kDecodedFirstPictureMs);
    if (!shown) {
        // Running fast on a busy machine, libvlc may leave out a picture that comes too late,
        // and a video of a single picture then ends without one: it is looked at once more at
        // normal speed.
        if (!renderer->getPlayer()->hasEnded()) {
            m_length = qMax<qint64>(0, renderer->getPlayer()->length());
            return false;
        }
        renderer->stop();
        renderer->setRate(1.0f);
        renderer->start();
        if (!renderer->waitForPicturesAfter(0, kFirstPictureMs)) {
            m_length = qMax<qint64>(0, renderer->getPlayer()->length());
            return false;
        }
    }
    readProperties(renderer.get());
    takeThumbnail(renderer.get());
    if (player)
        *player = std::move(renderer);
    return true;
}

void VLCSource::readProperties(VLCVmemRenderer *renderer)
{
    VLCMediaPlayer *player = renderer->getPlayer();
    // The pixel shape: the file's description often leaves it out (MPEG program streams do); the
    // decoder knows it once it has decoded a picture, and libvlc hands it on to the track's
    // description with the next data it passes the decoder.
    // Its codec and orientation come with the track from the demultiplexer.
    const auto readTrack = [this, player] {
        libvlc_media_t *playing = libvlc_media_player_get_media(player->handle());
        if (!playing)
            return false;
        unsigned num = 0;
        unsigned den = 0;
        const bool known = VLCMedia::sampleAspectRatio(playing, &num, &den);
        if (known) {
            m_sarNum = num;
            m_sarDen = den;
        }
        int orientation = 0;
        if (VLCMedia::videoCoding(playing, &m_videoCodec, &orientation))
            m_orientation = PictureTurn::fromLibvlc(orientation);
        libvlc_media_release(playing);
        return known;
    };
    // libvlc learns the length, the picture size and the rate from the demultiplexer and the
    // decoder a moment after the first pictures are out; a video of a single picture may end
    // before.
    double fps = 0.0;
    const QDeadlineTimer settled(kSettleMs);
    for (;;) {
        m_length = player->length();
        player->size(&m_width, &m_height);
        fps = player->fps(false);
        const bool shaped = readTrack();
        if ((m_length > 0 && m_width > 0 && fps >= 0.1 && shaped) || settled.hasExpired() || player->hasEnded())
            break;
        QThread::msleep(10);
    }
    // Still unknown: the size of the pictures decoded, and the usual rate.
    if (m_width == 0 || m_height == 0)
        renderer->decodedSize(&m_width, &m_height);
    qDebug() << "fps:" << fps;
    m_fps = usableFps(fps);
    // A video known only by its pictures lasts at least the one it showed; an MPEG stream at
    // least until its last picture ends.
    const qint64 frameMs = std::llround(1000.0 / m_fps);
    m_length = qMax(m_length, qMax(frameMs, StillDecoder::streamEndMs(m_path)));
    // It has shown a picture, whatever libvlc's list of tracks says yet.
    m_nbVideoTracks = qMax(1, player->nbVideoTracks());
    m_nbFrames = frameCount(m_length, m_fps);
}

void VLCSource::takeThumbnail(VLCVmemRenderer *renderer)
{
    // A picture from a third into the video; the first picture where none comes from there (a
    // short video may end before, or a stream may hold no key picture after that place).
    const qint64 frameMs = std::llround(1000.0 / m_fps);
    if (!m_firstPictureThumbnail && m_length / 3 >= 2 * frameMs) {
        const int before = renderer->pictureCount();
        renderer->setTime(m_length / 3);
        // The first picture after the seek may still be one decoded before it.
        renderer->waitForPicturesAfter(before + 1, kThumbnailMs);
    }
    m_snapshot = renderer->latestPicture();
}
