#include "video/videoplayer.h"

#include "foundation/busycursor.h"
#include "foundation/filesave.h"
#include "foundation/progressdialog.h"
#include "video/clip.h"
#include "video/cliprenderer.h"
#include "video/media.h"
#include "video/metadatamanager.h"

#include <QBuffer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImageWriter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

const double kMaxRate = 16.0;
// How long the picture at rest is waited for. Far from a key picture in a long stream without an
// index, or in a 4K video with key pictures seconds apart, it takes seconds on a busy machine;
// the limit only keeps a decoder that hangs from holding the window for good.
const int kStillLimitMs = 120000;

} // namespace

VideoPlayer::VideoPlayer(QWidget *videoWidget, QObject *parent)
    : QObject(parent)
    , m_clipRenderer(std::make_unique<ClipRenderer>())
    , m_videoWidget(videoWidget)
{
    m_clipRenderer->setRenderWidget(videoWidget);
    connect(m_clipRenderer.get(), &ClipRenderer::frameChanged, this, &VideoPlayer::frameChanged);
    connect(m_clipRenderer.get(), &ClipRenderer::stopped, this, &VideoPlayer::stopped);
    connect(m_clipRenderer.get(), &ClipRenderer::failed, this, [this] { emit loadFailed(m_filePath); });
}

// The renderer goes before the clip it plays: the members in reverse order.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setFile(const QString &path)
{
    m_clipRenderer->setClip(nullptr);
    m_clip.reset();
    m_filePath.clear();
    if (QFileInfo(path).isFile())
        m_filePath = path;
    // Its first picture shows (and can be photographed) before anything plays.
    m_clipRenderer->setStillFile(m_filePath);
    // Its length is known, and it can be moved in, before it plays. A file that cannot be read is
    // reported when it is to be played.
    if (!m_filePath.isEmpty())
        load();
}

bool VideoPlayer::load()
{
    const QString path = m_filePath;
    QPointer<VideoPlayer> self(this);
    // Reading the properties takes a moment; a window says so where it takes longer (a file on
    // a slow drive).
    BusyCursor busy;
    QPointer<ProgressDialog> dialog;
    QTimer slow;
    slow.setSingleShot(true);
    connect(&slow, &QTimer::timeout, this, [this, &dialog] {
        dialog = new ProgressDialog(m_videoWidget ? m_videoWidget->window() : nullptr);
        dialog->hideFineProgress();
        dialog->setMaximum(0);
        dialog->setText(tr("Video wird geladen..."));
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->show();
    });
    slow.start(kLoadWindowAfterMs);

    m_loading = true;
    auto media = std::make_unique<Media>(path, Media::Thumbnail::None);
    QEventLoop loop;
    connect(media.get(), &Media::metaDataComputed, &loop, &QEventLoop::quit);
    connect(MetaDataManager::getInstance(), &MetaDataManager::failedToCompute, &loop,
            [&loop, loading = media.get()](Media *failed) {
                if (failed == loading)
                    loop.quit();
            });
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(kLoadLimitMs);
    // Connected first, then asked: the result may have come before the connections. What the
    // user does meanwhile waits until the video is read.
    if (media->metaDataState() == Media::Pending)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    slow.stop();

    // A child of the window (null if that went meanwhile) that must close now, not with the window.
    delete dialog;
    if (!self) {
        MetaDataManager::getInstance()->discard(std::move(media));
        return false;
    }
    m_loading = false;
    // Failed, timed out, or another file was chosen meanwhile.
    if (media->metaDataState() != Media::Computed || path != m_filePath || m_clip) {
        MetaDataManager::getInstance()->discard(std::move(media));
        return false;
    }
    Media *loaded = media.get();
    m_clip = std::make_unique<Clip>(std::move(media), 0, -1);
    loaded->setBaseClip(m_clip.get());
    m_clipRenderer->setClip(m_clip.get());
    emit lengthChanged(length());
    return true;
}

void VideoPlayer::play()
{
    if (m_loading)
        return;
    if (!m_clip && !m_filePath.isEmpty()) {
        const QString path = m_filePath;
        QPointer<VideoPlayer> self(this);
        const bool loaded = load();
        if (!self)
            return;
        if (!loaded) {
            emit loadFailed(path);
            return;
        }
    }
    if (!m_clip)
        return;
    // libvlc would not find a file gone since it was opened, and rest without a word.
    if (m_clipRenderer->needsToOpen() && !QFileInfo(m_filePath).isFile()) {
        emit loadFailed(m_filePath);
        return;
    }
    m_clipRenderer->togglePlayPause();
}

void VideoPlayer::pause()
{
    if (m_clip)
        m_clipRenderer->togglePlayPause();
}

void VideoPlayer::stop()
{
    if (m_clip)
        m_clipRenderer->stop();
}

void VideoPlayer::faster()
{
    if (!m_clip)
        return;
    m_rate = std::min(m_rate + 1.0, kMaxRate);
    m_clipRenderer->setRate(static_cast<float>(m_rate));
}

void VideoPlayer::slower()
{
    if (!m_clip)
        return;
    m_rate = std::max(m_rate - 1.0, 1.0);
    m_clipRenderer->setRate(static_cast<float>(m_rate));
}

void VideoPlayer::seek(const QTime &time)
{
    if (!m_clip || !time.isValid())
        return;
    const qint64 wholeSeconds = QTime(0, 0).secsTo(time);
    // The first frame of that second: rounded up, so the renderer, which counts the frame back
    // into whole seconds, lands on the same second at rates such as 29.97 too.
    m_clipRenderer->previewWidgetCursorChanged(static_cast<qint64>(std::ceil(wholeSeconds * m_clipRenderer->getFps())));
}

void VideoPlayer::seekToPicture(const QTime &time)
{
    if (m_clip && time.isValid())
        m_clipRenderer->moveToPicture(QTime(0, 0).msecsTo(time));
}

void VideoPlayer::seekRelative(qint64 ms)
{
    if (!m_clip)
        return;
    m_rate = 1.0;
    m_clipRenderer->setRate(1.0f);
    // In milliseconds: a QTime would wrap from before midnight to the end of the day.
    const qint64 current = qMax<qint64>(0, m_clipRenderer->targetTimeMs());
    const qint64 target = std::clamp<qint64>(current + ms, 0, m_clipRenderer->getLengthMs());
    seek(timeOf(target));
}

void VideoPlayer::nextFrame()
{
    if (m_clip)
        m_clipRenderer->nextFrame();
}

void VideoPlayer::previousFrame()
{
    if (m_clip)
        m_clipRenderer->previousFrame();
}

QTime VideoPlayer::timeOf(qint64 ms) const
{
    return QTime(0, 0).addMSecs(static_cast<int>(ms));
}

QTime VideoPlayer::position()
{
    const qint64 ms = m_clipRenderer->settledTimeMs(kStillLimitMs);
    if (ms < 0)
        return m_clip ? timeOf(0) : QTime();
    return timeOf(ms);
}

QTime VideoPlayer::length() const
{
    if (!m_clip)
        return QTime();
    return timeOf(m_clipRenderer->getLengthMs());
}

void VideoPlayer::updatePosition()
{
    emit positionChanged(position());
    emit lengthChanged(length());
}

void VideoPlayer::frameChanged(qint64, Global::FrameChangedReason)
{
    // The frame counted at the nominal rate would round the time: the position is exact.
    emit positionChanged(position());
}

void VideoPlayer::settle()
{
    m_clipRenderer->waitUntilSettled(kStillLimitMs);
}

StillPicture VideoPlayer::still()
{
    return m_clipRenderer->pictureNow(kStillLimitMs);
}

bool VideoPlayer::snapshot(const QString &path, QString *failure)
{
    return savePicture(still(), path, failure);
}

bool VideoPlayer::savePicture(const StillPicture &picture, const QString &path, QString *failure)
{
    if (picture.isNull() || !QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return false;
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(format))
        format = "png";
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(picture.image))
        return false;
    // A photo is the user's data like the inspection that names it: written as the stores
    // write, a link at its name replaced, never written through.
    FileSave::Request request;
    request.path = path;
    request.content = bytes;
    QString reason;
    request.reason = &reason;
    if (FileSave::save(request))
        return true;
    if (failure)
        *failure = reason;
    return false;
}
