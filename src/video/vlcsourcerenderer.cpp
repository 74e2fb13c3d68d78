#include "video/vlcsourcerenderer.h"

#include "video/vlcbackend.h"
#include "video/vlcinstance.h"
#include "video/vlcmedia.h"
#include "video/vlcmediaplayer.h"
#include "video/vlcmemorysource.h"
#include "video/vlcrenderereventwatcher.h"
#include "video/vlcsource.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Callback and data pointers travel in option text as decimal numbers of full pointer width;
// libvlc 3.0 reads them back as 64-bit integers.
QString pointerText(const void *pointer)
{
    return QString::number(reinterpret_cast<qintptr>(pointer));
}

template <typename Function>
QString functionText(Function function)
{
    return QString::number(reinterpret_cast<qintptr>(function));
}

// A value inside double quotes of a libvlc option chain: backslash and quote are escaped.
QString quotedChainValue(const QString &value)
{
    QString escaped = value;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace

VLCSourceRenderer::VLCSourceRenderer(VLCBackend *backend, VLCSource *source, VLCRendererEventWatcher *watcher)
    : m_backend(backend)
    , m_watcher(watcher)
{
    m_media = std::make_unique<VLCMedia>(backend->vlcInstance(), source->getMedia()->mrl());
    initPlayer();
    addLoggedOption(fileDemuxOption());
    // A decoder that falls behind (a run at several times the speed) must not drop pictures
    // others are decoded from: those after them would come out garbled until the next key
    // picture, which in camera recordings may be seconds away.
    addLoggedOption(QStringLiteral(":avcodec-hurry-up=0"));
}

VLCSourceRenderer::VLCSourceRenderer(VLCBackend *backend, const QString &location, VLCRendererEventWatcher *watcher,
                                     const QString &demuxOption)
    : m_backend(backend)
    , m_watcher(watcher)
{
    m_media = std::make_unique<VLCMedia>(backend->vlcInstance(), location);
    initPlayer();
    addLoggedOption(demuxOption.isNull() ? fileDemuxOption() : demuxOption);
}

VLCSourceRenderer::VLCSourceRenderer(VLCBackend *backend, VLCMemorySource *memorySource,
                                     VLCRendererEventWatcher *watcher)
    : m_backend(backend)
    , m_watcher(watcher)
{
    m_media = std::make_unique<VLCMedia>(backend->vlcInstance(),
                                         imemLocation(memorySource->getWidth(), memorySource->getHeight(),
                                                      memorySource->getAspectRatio(), memorySource->getFps(),
                                                      memorySource->getChroma()));
    initPlayer();
}

VLCSourceRenderer::VLCSourceRenderer(VLCRendererEventWatcher *watcher)
    : m_backend(nullptr)
    , m_watcher(watcher)
{
}

void VLCSourceRenderer::initPlayer()
{
    m_player = std::make_unique<VLCMediaPlayer>(m_backend->vlcInstance());
    m_player->registerEvents(&VLCSourceRenderer::eventCallback, this);
    m_player->disableTitleDisplay();
}

VLCSourceRenderer::~VLCSourceRenderer()
{
    if (!m_player)
        return;
    m_player->unregisterEvents(&VLCSourceRenderer::eventCallback, this);
    m_media.reset();
    m_player->stop();
    m_player.reset();
}

QString VLCSourceRenderer::fileDemuxOption()
{
    // libavformat's readers, through libvlc, stamp pictures as ffmpeg does: libvlc's own MP4
    // reader stamps the first pictures of H.264 with B-frames out of order and ignores where a
    // video starts after its sound, and with libvlc's program and transport stream readers its
    // time is that of what was read, up to a second off the picture. Files no reader of
    // libavformat takes go to libvlc's own.
    return QStringLiteral(":demux=avformat,any");
}

QString VLCSourceRenderer::imemLocation(unsigned width, unsigned height, const QString &aspectRatio, float fps,
                                        const QString &chroma)
{
    return QStringLiteral("imem://width=%1:height=%2:dar=%3:fps=%4/1:cookie=0:codec=%5:cat=2:caching=0")
        .arg(width)
        .arg(height)
        .arg(aspectRatio)
        .arg(QString::number(fps, 'g'))
        .arg(chroma);
}

void VLCSourceRenderer::addLoggedOption(const QString &option)
{
    qDebug() << "option:" << option;
    m_options << option;
    if (m_media)
        m_media->addOption(option);
}

void VLCSourceRenderer::setupImem(void *data, ImemGetCallback getCallback, ImemReleaseCallback releaseCallback)
{
    m_optionFlags |= ImemInput;
    // libvlc takes the first without the colon as well; the order is the one it documents.
    for (const QString &option : {QStringLiteral("imem-get=%1").arg(functionText(getCallback)),
                                  QStringLiteral(":imem-release=%1").arg(functionText(releaseCallback)),
                                  QStringLiteral(":imem-data=%1").arg(pointerText(data))}) {
        m_options << option;
        if (m_media)
            m_media->addOption(option);
    }
}

void VLCSourceRenderer::setupSmem(void *data, SmemPrerenderCallback prerenderCallback,
                                  SmemPostrenderCallback postrenderCallback, bool timeSync)
{
    setSmemChain(data, prerenderCallback, postrenderCallback, timeSync);
    addLoggedOption(QStringLiteral(":no-audio"));
    addLoggedOption(QStringLiteral(":no-sout-audio"));
}

void VLCSourceRenderer::setSmemChain(void *data, SmemPrerenderCallback prerenderCallback,
                                     SmemPostrenderCallback postrenderCallback, bool timeSync)
{
    m_optionFlags |= SmemOutput;
    m_smemData = data;
    m_smemPrerender = prerenderCallback;
    m_smemPostrender = postrenderCallback;
    m_smemOptions = QStringLiteral(":smem{%1,video-data=%2,video-prerender-callback=%3,video-postrender-callback=%4}")
                        .arg(timeSync ? QStringLiteral("time-sync") : QStringLiteral("no-time-sync"), pointerText(data),
                             functionText(prerenderCallback), functionText(postrenderCallback));
}

void VLCSourceRenderer::setOutputFile(const QString &path)
{
    m_optionFlags |= FileOutput;
    m_outputFile = path;
}

QString VLCSourceRenderer::soutOption() const
{
    if (m_optionFlags == 0 || m_optionFlags == ImemInput)
        return QString();
    QString option = QStringLiteral(":sout=#transcode{");
    if (m_optionFlags & (SmemOutput | FileOutput)) {
        if (!m_outputVideoCodec.isNull())
            option += QLatin1String(",vcodec=") + m_outputVideoCodec;
        if (m_outputVideoBitrate > 0)
            option += QLatin1String(",vb=") + QString::number(m_outputVideoBitrate);
        if (m_outputFps > 0.1f)
            option += QLatin1String(",fps=") + QString::number(m_outputFps, 'g', 6);
        if (m_outputWidth > 0)
            option += QLatin1String(",width=") + QString::number(m_outputWidth);
        if (m_outputHeight > 0)
            option += QLatin1String(",height=") + QString::number(m_outputHeight);
        if (!m_outputVideoEncoderOptions.isEmpty())
            option += QLatin1String(",venc=avcodec{") + m_outputVideoEncoderOptions + QLatin1Char('}');
        // One encoding thread beside the one that reads the input (the encoder's own threads,
        // if it is given any, come on top).
        if (m_outputEncodedApart)
            option += QLatin1String(",threads=1");
    }
    option += QLatin1Char('}');
    if (m_optionFlags & FileOutput)
        option += QLatin1String(":standard{access=file,mux=avi,dst=") + quotedChainValue(m_outputFile) + QLatin1Char('}');
    option += m_smemOptions;
    return option;
}

void VLCSourceRenderer::start()
{
    forgetTimeReports();
    if (m_media) {
        const QString sout = soutOption();
        if (!sout.isEmpty())
            addLoggedOption(sout);
        m_player->setMedia(m_media.get());
    }
    m_player->play();
    // The player holds its own reference to the media.
    m_media.reset();
}

void VLCSourceRenderer::stop()
{
    forgetTimeReports();
    m_player->stop();
}

void VLCSourceRenderer::togglePause()
{
    m_player->pause();
}

void VLCSourceRenderer::setPause(bool pause)
{
    m_player->setPause(pause);
}

void VLCSourceRenderer::nextFrame()
{
    forgetTimeReports();
    m_player->nextFrame();
}

void VLCSourceRenderer::setTime(qint64 ms)
{
    forgetTimeReports(true, ms);
    m_player->setTime(ms);
}

void VLCSourceRenderer::setPosition(float position)
{
    forgetTimeReports(true);
    m_player->setPosition(position);
}

void VLCSourceRenderer::setRate(float rate)
{
    {
        // The picture goes on from where it is now, at the new speed.
        QMutexLocker lock(&m_reportLock);
        const qint64 now = carriedTime(std::numeric_limits<qint64>::max());
        if (now >= 0) {
            m_reportedTime = now;
            m_reportedSince.start();
            if (m_pausedAfterMs >= 0)
                m_pausedAfterMs = 0;
        }
        m_rate = rate;
    }
    m_player->setRate(rate);
}

qint64 VLCSourceRenderer::getTime()
{
    return m_player->time();
}

qint64 VLCSourceRenderer::carriedTime(qint64 maxCarryMs) const
{
    if (m_reportedTime < 0)
        return -1;
    const qint64 carried = m_pausedAfterMs >= 0 ? m_pausedAfterMs : m_reportedSince.elapsed();
    return m_reportedTime + std::llround(static_cast<double>(std::min(carried, maxCarryMs)) * m_rate);
}

qint64 VLCSourceRenderer::timeNow(qint64 maxCarryMs)
{
    {
        QMutexLocker lock(&m_reportLock);
        const qint64 time = carriedTime(maxCarryMs);
        if (time >= 0)
            return time;
        if (m_soughtTime >= 0)
            return m_soughtTime;
    }
    return getTime();
}

void VLCSourceRenderer::forgetTimeReports(bool seeking, qint64 soughtMs)
{
    QMutexLocker lock(&m_reportLock);
    m_reportedTime = -1;
    m_reportedSince.invalidate();
    m_pausedAfterMs = -1;
    // Under the same lock as the rest: a report of the old place must not come in between.
    m_seekPending = seeking;
    m_soughtTime = seeking ? soughtMs : -1;
}

void VLCSourceRenderer::noteTimeEvent(const libvlc_event_t *event)
{
    QMutexLocker lock(&m_reportLock);
    switch (event->type) {
    case libvlc_MediaPlayerTimeChanged: {
        // A report that repeats the time keeps the moment the time was first reported: at the
        // end of the input the time stands while the last pictures are still shown. A paused
        // player's picture stands where the pause took effect.
        const qint64 time = event->u.media_player_time_changed.new_time;
        if (time != m_reportedTime && m_pausedAfterMs < 0 && !m_seekPending) {
            m_soughtTime = -1;
            m_reportedTime = time;
            m_reportedSince.start();
        }
        break;
    }
    case libvlc_MediaPlayerBuffering:
        // libvlc takes a seek a moment after it was asked for, and reports the time it played
        // until then; as it takes it, it reports the time sought once and then fills its buffers
        // anew from the new place, which it says before it reports the time played from there.
        m_seekPending = false;
        break;
    case libvlc_MediaPlayerPaused:
        if (m_reportedTime >= 0 && m_pausedAfterMs < 0)
            m_pausedAfterMs = m_reportedSince.elapsed();
        break;
    case libvlc_MediaPlayerPlaying:
        // A resume goes on from the picture the pause held; a start waits for libvlc's reports.
        if (m_pausedAfterMs >= 0) {
            m_reportedTime = carriedTime(std::numeric_limits<qint64>::max());
            m_reportedSince.start();
            m_pausedAfterMs = -1;
        }
        break;
    default:
        break;
    }
}

void VLCSourceRenderer::setWindow(WId window)
{
    m_player->setWindow(window);
}

void VLCSourceRenderer::eventCallback(const libvlc_event_t *event, void *data)
{
    auto *renderer = static_cast<VLCSourceRenderer *>(data);
    renderer->noteTimeEvent(event);
    VLCRendererEventWatcher *watcher = renderer->m_watcher;
    if (!watcher)
        return;
    switch (event->type) {
    case libvlc_MediaPlayerPlaying:
        emit watcher->playing();
        break;
    case libvlc_MediaPlayerPaused:
        emit watcher->paused();
        break;
    case libvlc_MediaPlayerStopped:
        emit watcher->stopped();
        break;
    case libvlc_MediaPlayerEndReached:
        emit watcher->endReached();
        break;
    case libvlc_MediaPlayerEncounteredError:
        emit watcher->errorEncountered();
        break;
    case libvlc_MediaPlayerTimeChanged:
        emit watcher->timeChanged(event->u.media_player_time_changed.new_time);
        break;
    case libvlc_MediaPlayerPositionChanged:
        emit watcher->positionChanged(event->u.media_player_position_changed.new_position);
        break;
    case libvlc_MediaPlayerLengthChanged:
        emit watcher->lengthChanged(event->u.media_player_length_changed.new_length);
        break;
    default:
        break;
    }
}
