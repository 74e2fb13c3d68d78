/*
 * Describes one video file: preparse() reads its properties and thumbnail through StillDecoder and
 * fills every field the getters return, while the libvlc media is made at construction from the
 * file's URL. setThumbnail must come before preparse(). Frame count, display ratio and fallback
 * rate are worked out from the stored fields alone, and createRenderer passes the backend and this
 * source to a new renderer.
 */
#include "video/vlcsource.h"

#include "video/stilldecoder.h"
#include "video/vlcbackend.h"
#include "video/vlcmedia.h"
#include "video/vlcsourcerenderer.h"

#include <QDebug>
#include <QImage>

#include <cmath>
#include <memory>
#include <numeric>
#include <utility>

VLCSource::VLCSource(VLCBackend *backend, const QString &path)
    : m_backend(backend)
    , m_path(path)
    , m_media(std::make_unique<VLCMedia>(backend->vlcInstance(), VLCMedia::fileLocation(path)))
{
}

VLCSource::~VLCSource() = default;

qint64 VLCSource::frameCount(qint64 lengthMs, double fps)
{
    // 10000 ms at 29.97 fps gives 299.7, rounded to 300 frames.
    return std::llround(static_cast<double>(lengthMs) * fps / 1000.0);
}

QString VLCSource::displayAspectRatio() const
{
    if (m_width == 0 || m_height == 0)
        return QString();
    // The products are 64-bit; 720 x 576 with pixel shape 16/15 gives 11520/8640, divided by their
    // gcd 2880 to "4/3", and a quarter turn makes it "3/4".
    quint64 num = quint64(m_width) * m_sarNum;
    quint64 den = quint64(m_height) * m_sarDen;
    if (PictureTurn::swapsSides(m_orientation))
        std::swap(num, den);
    const quint64 divisor = std::gcd(num, den);
    return QStringLiteral("%1/%2").arg(num / divisor).arg(den / divisor);
}

double VLCSource::usableFps(double fps)
{
    // A rate of 0 or 0.05 counts as 25; 0.1 passes unchanged.
    return fps < 0.1 ? 25.0 : fps;
}

const uchar *VLCSource::getSnapshot() const
{
    // Null before preparse has found video and when the thumbnail was skipped.
    return hasVideo() && !m_snapshot.isNull() ? m_snapshot.constBits() : nullptr;
}

std::unique_ptr<VLCSourceRenderer> VLCSource::createRenderer(VLCRendererEventWatcher *watcher)
{
    return std::make_unique<VLCSourceRenderer>(m_backend, this, watcher);
}

bool VLCSource::preparse()
{
    // Set first, so isParsed reports true even when preparse returns false.
    m_isParsed = true;
    StillDecoder decoder(m_path);
    if (!decoder.isOpen()) {
        qDebug() << "the video" << m_path << "cannot be read:" << decoder.errorString();
        return false;
    }
    const StillDecoder::Facts facts = decoder.facts();
    // A file whose first picture cannot be made shows nothing, whatever it announces; the length
    // it announces tells a caller whether it holds too little to show.
    const StillPicture first = decoder.firstPicture();
    if (first.isNull()) {
        // A negative length counts as 0; m_nbVideoTracks stays 0, so hasVideo stays false.
        m_length = qMax<qint64>(0, facts.lengthMs);
        qDebug() << "the video" << m_path << "shows no picture";
        return false;
    }
    m_width = static_cast<unsigned>(facts.storedSize.width());
    m_height = static_cast<unsigned>(facts.storedSize.height());
    m_sarNum = static_cast<unsigned>(facts.sampleAspectNum);
    m_sarDen = static_cast<unsigned>(facts.sampleAspectDen);
    qDebug() << "fps:" << facts.fps;
    // Set before the frame durations below, so a rate of 0 reaches them as 25.
    m_fps = usableFps(facts.fps);
    m_videoCodec = facts.codec;
    m_clockRestarts = facts.clockRestarts;
    m_hiddenPictures = facts.hiddenBefore;
    m_indexMissing = facts.indexMissing;
    // A tag of 90 counts as turned anticlockwise and 270 as turned clockwise; any other value, 0
    // included, counts as upright.
    switch (decoder.rotation()) {
    case 90:
        m_orientation = PictureTurn::Orientation::TurnedAnticlockwise;
        break;
    case 180:
        m_orientation = PictureTurn::Orientation::UpsideDown;
        break;
    case 270:
        m_orientation = PictureTurn::Orientation::TurnedClockwise;
        break;
    default:
        m_orientation = PictureTurn::Orientation::Upright;
        break;
    }
    // Only after a picture was decoded does the source count one video track, which hasVideo and
    // getSnapshot check.
    m_nbVideoTracks = 1;
    // A video whose end cannot be read lasts at least until its first picture ends.
    const qint64 frameMs = std::llround(1000.0 / m_fps);
    // At 25 fps a frame lasts 40 ms; a file announcing 0 ms whose first picture starts at 0 ms
    // gets a length of 40 ms, one frame.
    m_length = qMax(facts.lengthMs, first.positionMs() + frameMs);
    m_nbFrames = frameCount(m_length, m_fps);
    takeThumbnail(decoder, first);
    return true;
}

void VLCSource::takeThumbnail(StillDecoder &decoder, const StillPicture &first)
{
    // With None, m_snapshot stays null, so getSnapshot returns null.
    if (m_thumbnail == Thumbnail::None)
        return;
    // A picture from a third into the video; the first picture where the video is too short for
    // that, or none can be decoded there.
    StillPicture picture = first;
    const qint64 frameMs = std::llround(1000.0 / m_fps);
    // The third must lie at least two frames in: at 25 fps that is 80 ms, so a video needs 240 ms
    // or more; FirstPicture never seeks.
    if (m_thumbnail == Thumbnail::FromInside && m_length / 3 >= 2 * frameMs) {
        const StillPicture inside = decoder.pictureAt(m_length / 3);
        if (!inside.isNull())
            picture = inside;
    }
    // The aspect ratio is ignored, so every thumbnail fills exactly 320 x 180, and a 4/3 picture
    // is stretched.
    m_snapshot = picture.image.scaled(kThumbnailWidth, kThumbnailHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_RGB32);
}
