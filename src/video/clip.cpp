/*
 * Keeps a stretch of a media in frames, with its length in frames and in rounded seconds; a clip
 * made with end 0 takes the whole media once the media reports its metadata.
 */
#include "video/clip.h"

#include "video/media.h"
#include "video/vlcsource.h"

#include <cmath>

Clip::Clip(std::unique_ptr<Media> media, qint64 begin, qint64 end, const QString &uuidText)
    : m_media(std::move(media))
    , m_begin(begin)
    , m_end(end == -1 ? m_media->getSource()->getNbFrames() : end)
    , m_uuid(uuidText.isEmpty() ? QUuid::createUuid() : QUuid(uuidText))
{
    computeLength();
    connect(m_media.get(), &Media::metaDataComputed, this, &Clip::mediaMetadataUpdated);
}

Clip::~Clip()
{
    emit unloaded(m_uuid);
    m_media.reset();
}

void Clip::computeLength()
{
    const float fps = static_cast<float>(VLCSource::usableFps(m_media->getSource()->getFps()));
    m_length = m_end - m_begin;
    // For example, 250 frames at 25 fps give 10 seconds.
    m_lengthSeconds = std::lround(m_length / fps);
}

void Clip::mediaMetadataUpdated()
{
    // Only an unknown end (0) is replaced; a clip given an end keeps its boundaries.
    if (m_end != 0)
        return;
    m_begin = 0;
    m_end = m_media->getSource()->getNbFrames();
    computeLength();
}
