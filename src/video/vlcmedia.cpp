/*
 * Wraps one libvlc media, made only from an instance that started; otherwise every call skips
 * libvlc, though options are still recorded. The static helpers read a media's track list through
 * anyTrack, which fetches the list, asks a lambda about each track until one is accepted and
 * releases the list, so whatever the lambda writes comes from that single accepted track.
 */
#include "video/vlcmedia.h"

#include "video/vlcinstance.h"

#include <QFileInfo>
#include <QUrl>

#include <vlc/vlc.h>

namespace {

// Whether found(track) holds for one of the tracks media lists so far, asked in their order up to
// the first it holds for.
template <typename Found>
bool anyTrack(libvlc_media_t *media, Found found)
{
    libvlc_media_track_t **tracks = nullptr;
    const unsigned count = libvlc_media_tracks_get(media, &tracks);
    bool any = false;
    // The loop stops at the first accepted track, so later tracks never overwrite the outputs.
    for (unsigned i = 0; i < count && !any; ++i)
        any = found(*tracks[i]);
    // With no list handed back, tracks stays null and count is 0, so nothing is released.
    if (tracks)
        libvlc_media_tracks_release(tracks, count);
    return any;
}

} // namespace

VLCMedia::VLCMedia(VLCInstance *instance, const QString &mrl)
{
    // Without a started instance m_media stays null, and every other method leaves libvlc alone.
    if (instance && instance->handle())
        m_media = libvlc_media_new_location(instance->handle(), mrl.toUtf8().constData());
}

VLCMedia::~VLCMedia()
{
    if (m_media)
        libvlc_media_release(m_media);
}

QString VLCMedia::fileLocation(const QString &path)
{
    // A file named "a b#.mp4" in the working folder becomes a file URL ending in "a%20b%23.mp4".
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
}

void VLCMedia::addOption(const QString &option)
{
    // Recorded before the null check, so options() lists an option even when there is no media to
    // take it.
    m_options << option;
    if (m_media)
        libvlc_media_add_option_flag(m_media, option.toUtf8().constData(), libvlc_media_option_trusted);
}

QString VLCMedia::mrl()
{
    // An empty answer is not kept, so a media libvlc gives no location for is asked again on every
    // call.
    if (m_mrl.isEmpty() && m_media) {
        if (char *mrl = libvlc_media_get_mrl(m_media)) {
            m_mrl = QString::fromUtf8(mrl);
            libvlc_free(mrl);
        }
    }
    return m_mrl;
}

bool VLCMedia::sampleAspectRatio(libvlc_media_t *media, unsigned *num, unsigned *den)
{
    return anyTrack(media, [num, den](const libvlc_media_track_t &track) {
        // A track with a zero numerator or denominator is passed over, so a later video track with
        // a full ratio can still answer; on false the outputs are left untouched.
        if (track.i_type != libvlc_track_video || !track.video || track.video->i_sar_num == 0
            || track.video->i_sar_den == 0)
            return false;
        *num = track.video->i_sar_num;
        *den = track.video->i_sar_den;
        return true;
    });
}

bool VLCMedia::videoCoding(libvlc_media_t *media, QString *codec, int *orientation)
{
    return anyTrack(media, [codec, orientation](const libvlc_media_track_t &track) {
        if (track.i_type != libvlc_track_video || !track.video)
            return false;
        // The code's bytes are taken lowest first; trimmed drops the blanks that pad a name
        // shorter than four characters.
        const quint32 fourcc = track.i_codec;
        const char name[4] = {char(fourcc & 0xff), char((fourcc >> 8) & 0xff), char((fourcc >> 16) & 0xff),
                              char((fourcc >> 24) & 0xff)};
        *codec = QString::fromLatin1(name, 4).trimmed();
        *orientation = track.video->i_orientation;
        return true;
    });
}
