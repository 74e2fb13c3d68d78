#include "video/vlcmedia.h"

#include "video/vlcinstance.h"

#include <QFileInfo>
#include <QUrl>

#include <vlc/vlc.h>

VLCMedia::VLCMedia(VLCInstance *instance, const QString &mrl)
{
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
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
}

void VLCMedia::addOption(const QString &option)
{
    m_options << option;
    if (m_media)
        libvlc_media_add_option_flag(m_media, option.toUtf8().constData(), libvlc_media_option_trusted);
}

QString VLCMedia::mrl()
{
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
    libvlc_media_track_t **tracks = nullptr;
    const unsigned count = libvlc_media_tracks_get(media, &tracks);
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) {
        const libvlc_media_track_t *track = tracks[i];
        if (track->i_type != libvlc_track_video || !track->video || track->video->i_sar_num == 0
            || track->video->i_sar_den == 0)
            continue;
        *num = track->video->i_sar_num;
        *den = track->video->i_sar_den;
        found = true;
    }
    if (tracks)
        libvlc_media_tracks_release(tracks, count);
    return found;
}

bool VLCMedia::listsSound(libvlc_media_t *media)
{
    libvlc_media_track_t **tracks = nullptr;
    const unsigned count = libvlc_media_tracks_get(media, &tracks);
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i)
        found = tracks[i]->i_type == libvlc_track_audio;
    if (tracks)
        libvlc_media_tracks_release(tracks, count);
    return found;
}
