/*
 * Makes a media's source through the VLC backend, sets its thumbnail origin and queues it with the
 * MetaDataManager. When the pre-parse ends, the metadata thread wraps the source's snapshot pixels
 * in an image and publishes Computed, or publishes Failed.
 */
#include "video/media.h"

#include "video/metadatamanager.h"
#include "video/vlcbackend.h"
#include "video/vlcmedia.h"
#include "video/vlcsource.h"

#include <QImage>

Media::Media(const QString &path, Thumbnail thumbnail)
    : m_fileName(QFileInfo(path).fileName())
    , m_fileInfo(path)
    , m_mrl(VLCMedia::fileLocation(path))
{
    m_source = VLCBackend::getInstance()->createSource(path);
    m_source->setThumbnail(thumbnail);
    MetaDataManager::getInstance()->computeMediaMetadata(this);
}

Media::~Media()
{
    MetaDataManager::getInstance()->remove(this);
}

void Media::emitMetaDataComputed()
{
    // The thumbnail is in place before anyone hears of the result.
    if (m_source->hasVideo() && m_source->getSnapshot()) {
        m_snapshotImage = QImage(m_source->getSnapshot(), VLCSource::kThumbnailWidth, VLCSource::kThumbnailHeight,
                                 QImage::Format_RGB32);
    }
    // The release store pairs with metaDataState's acquire load, so a thread that sees Computed
    // also sees m_snapshotImage.
    m_state.storeRelease(Computed);
    emit metaDataComputed();
    if (!m_snapshotImage.isNull())
        emit snapshotAvailable();
}

void Media::setFailed()
{
    m_state.storeRelease(Failed);
}
