#include "video/vlcsourcerenderer.h"

#include "video/vlcbackend.h"
#include "video/vlcinstance.h"
#include "video/vlcmedia.h"
#include "video/vlcmediaplayer.h"
#include "video/vlcmemorysource.h"
#include "video/vlcrenderereventwatcher.h"
#include "video/vlcsource.h"

#include <QDebug>
#include <QDeadlineTimer>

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
    m_location = source->getMedia()->mrl();
    m_media = std::make_unique<VLCMedia>(backend->vlcInstance(), m_location);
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
    m_location = location;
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
    if (m_handOver.joinable()) {
        {
            QMutexLocker lock(&m_reportLock);
            m_quitHandOver = true;
            m_handOverWake.wakeAll();
        }
        // An input being handed over is in its place first.
        m_handOver.join();
    }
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

namespace {

const QString kStartTimeOption = QStringLiteral(":start-time=");
// The longest the handing-over thread waits for the first report of an input it opened before it
// takes the next place: the start of an input was seen to take 2.4 s on a loaded machine.
const int kFirstReportLimitMs = 3000;
// Places asked for while an input opened come from a drag of the slider (or keys held): the next
// place is opened once none has been asked for this long, so that a drag opens its first and its
// last place only. A slider dragged by hand asks every 10-60 ms.
const int kDragRestMs = 150;

} // namespace

void VLCSourceRenderer::setStartTime(qint64 ms)
{
    m_startTime = qMax<qint64>(0, ms);
    if (m_startTime > 0)
        addLoggedOption(kStartTimeOption + QString::number(m_startTime / 1000.0, 'f', 3));
}

QStringList VLCSourceRenderer::optionsFrom(qint64 ms) const
{
    QStringList options;
    for (const QString &option : m_options) {
        if (!option.startsWith(kStartTimeOption))
            options << option;
    }
    if (ms > 0)
        options << kStartTimeOption + QString::number(ms / 1000.0, 'f', 3);
    return options;
}

void VLCSourceRenderer::playAnewAt(qint64 ms)
{
    if (!m_player)
        return;
    const qint64 fromMs = qMax<qint64>(0, ms);
    const QStringList options = optionsFrom(fromMs);
    {
        QMutexLocker lock(&m_reportLock);
        ++m_inputAsked;
        m_sinceAsked.start();
        m_askedFromMs = fromMs;
        m_askedOptions = options;
        // The new input plays; a pause asked for the one it replaces is done with it.
        m_pauseAsked = false;
        m_pauseDone = false;
        // Until the new input reports, the place asked for is the time (libvlc is not asked: it
        // would wait for the input lock the handing over holds).
        forgetTimeReportsLocked(true, fromMs);
        m_handOverWake.wakeAll();
    }
    if (!m_handOver.joinable())
        m_handOver = std::thread([this] { handOver(); });
}

bool VLCSourceRenderer::hasWork() const
{
    return m_inputPlayed != m_inputAsked || m_pauseAsked != m_pauseDone || m_rateAsked != m_rateDone;
}

void VLCSourceRenderer::handOver()
{
    QMutexLocker lock(&m_reportLock);
    for (;;) {
        while (!m_quitHandOver && !hasWork())
            m_handOverWake.wait(&m_reportLock);
        if (m_quitHandOver)
            return;
        m_handingOver = true;
        if (m_inputPlayed != m_inputAsked && m_placesWhileOpening) {
            m_placesWhileOpening = false;
            while (!m_quitHandOver && !m_interruptWait && m_pauseAsked == m_pauseDone
                   && m_sinceAsked.elapsed() < kDragRestMs) {
                m_handOverWake.wait(&m_reportLock, QDeadlineTimer(kDragRestMs - m_sinceAsked.elapsed()));
            }
            // What is asked for now, a pause or a stop among it.
            m_handingOver = false;
            m_handOverWake.wakeAll();
            continue;
        }
        if (m_inputPlayed != m_inputAsked) {
            const quint64 input = m_inputAsked;
            const qint64 fromMs = m_askedFromMs;
            const QStringList options = m_askedOptions;
            const float rate = m_rateAsked;
            m_inputTaken = input;
            m_interruptWait = false;
            // libvlc's calls are made without the lock: its event thread takes it in each report.
            lock.unlock();
            qDebug() << "playing anew from" << fromMs << "ms";
            VLCMedia media(m_backend->vlcInstance(), m_location);
            for (const QString &option : options)
                media.addOption(option);
            // Stops the input played so far: once it has shown its first picture, if it has not.
            m_player->setMedia(&media);
            lock.relock();
            // No report of the input replaced comes from here on.
            m_inputPlayed = input;
            m_awaitingFirstReport = true;
            m_firstReportAfterMs = fromMs;
            lock.unlock();
            m_player->play();
            // A new input plays at the player's rate; libvlc is told again all the same.
            if (rate != 1.0f)
                m_player->setRate(rate);
            lock.relock();
            m_rateDone = rate;
            m_pauseDone = false;
            // Stopping an input before its first picture would hold this thread as long: places
            // asked for until then replace each other, and only the latest is opened. A pause or
            // a stop does not wait.
            const QDeadlineTimer deadline(kFirstReportLimitMs);
            while (m_awaitingFirstReport && !m_interruptWait && !m_quitHandOver && m_pauseAsked == m_pauseDone) {
                if (!m_handOverWake.wait(&m_reportLock, deadline))
                    break;
            }
            m_awaitingFirstReport = false;
            m_placesWhileOpening = m_inputAsked != input;
        }
        // Tells libvlc a pause or a rate asked for and not done yet.
        const auto bringAbout = [&](auto asked, auto &done, auto tell) {
            if (m_quitHandOver || asked == done)
                return;
            lock.unlock();
            tell(asked);
            lock.relock();
            done = asked;
        };
        bringAbout(m_pauseAsked, m_pauseDone, [this](bool pause) { m_player->setPause(pause); });
        bringAbout(m_rateAsked, m_rateDone, [this](float rate) { m_player->setRate(rate); });
        m_handingOver = false;
        m_handOverWake.wakeAll();
    }
}

void VLCSourceRenderer::settleHandOver()
{
    QMutexLocker lock(&m_reportLock);
    // The input playing, or the one being handed over, stays the one asked for.
    m_inputAsked = m_inputTaken;
    m_interruptWait = true;
    m_handOverWake.wakeAll();
    while (m_handingOver || hasWork()) {
        if (!m_handOver.joinable())
            break;
        m_handOverWake.wait(&m_reportLock);
    }
}

bool VLCSourceRenderer::takeEndReport()
{
    QMutexLocker lock(&m_reportLock);
    if (m_endTaken || m_endedInput != m_inputAsked)
        return false;
    m_endTaken = true;
    return true;
}

qint64 VLCSourceRenderer::reportedTimeMs() const
{
    QMutexLocker lock(&m_reportLock);
    return m_inputPlayed == m_inputAsked ? m_reportedTime : -1;
}

void VLCSourceRenderer::start()
{
    // Until libvlc reports from the place it starts at, that place is the time.
    forgetTimeReports(m_startTime > 0, m_startTime > 0 ? m_startTime : -1);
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
    if (m_handOver.joinable())
        settleHandOver();
    forgetTimeReports();
    {
        // The stop asked for is reported, also where the input had ended before.
        QMutexLocker lock(&m_reportLock);
        m_endTaken = false;
    }
    m_player->stop();
}

void VLCSourceRenderer::togglePause()
{
    m_player->pause();
}

void VLCSourceRenderer::setPause(bool pause)
{
    if (!m_handOver.joinable()) {
        m_player->setPause(pause);
        return;
    }
    QMutexLocker lock(&m_reportLock);
    // Paused before the place asked for was taken: the input playing pauses instead, and the
    // resume opens the place anew anyway.
    if (pause && m_inputTaken != m_inputAsked) {
        m_inputAsked = m_inputTaken;
        m_pauseDone = false;
    }
    m_pauseAsked = pause;
    m_handOverWake.wakeAll();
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
        m_rateAsked = rate;
        if (m_handOver.joinable()) {
            m_handOverWake.wakeAll();
            return;
        }
        m_rateDone = rate;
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
    forgetTimeReportsLocked(seeking, soughtMs);
}

void VLCSourceRenderer::forgetTimeReportsLocked(bool seeking, qint64 soughtMs)
{
    m_reportedTime = -1;
    m_reportedSince.invalidate();
    m_pausedAfterMs = -1;
    // Under the same lock as the rest: a report of the old place must not come in between.
    m_seekPending = seeking;
    m_soughtTime = seeking ? soughtMs : -1;
}

bool VLCSourceRenderer::noteTimeEvent(const libvlc_event_t *event)
{
    QMutexLocker lock(&m_reportLock);
    if (m_awaitingFirstReport) {
        const bool ended = event->type == libvlc_MediaPlayerStopped || event->type == libvlc_MediaPlayerEndReached
                           || event->type == libvlc_MediaPlayerEncounteredError;
        if (ended
            || (event->type == libvlc_MediaPlayerTimeChanged
                && event->u.media_player_time_changed.new_time > m_firstReportAfterMs)) {
            m_awaitingFirstReport = false;
            m_handOverWake.wakeAll();
        }
    }
    // An input asked for is on its way: what the one it replaces reports no longer counts.
    if (m_inputPlayed != m_inputAsked)
        return false;
    if ((event->type == libvlc_MediaPlayerEndReached || event->type == libvlc_MediaPlayerStopped)
        && m_endedInput != m_inputPlayed) {
        m_endedInput = m_inputPlayed;
        m_endTaken = false;
    }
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
    return true;
}

void VLCSourceRenderer::setWindow(WId window)
{
    m_player->setWindow(window);
}

void VLCSourceRenderer::eventCallback(const libvlc_event_t *event, void *data)
{
    auto *renderer = static_cast<VLCSourceRenderer *>(data);
    if (!renderer->noteTimeEvent(event))
        return;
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
