#include "video/videofinalyzer.h"

#include "video/avifile.h"
#include "video/blendingthread.h"
#include "video/clip.h"
#include "video/cliphelper.h"
#include "video/mainworkflow.h"
#include "video/media.h"
#include "video/metadatamanager.h"
#include "video/trackworkflow.h"
#include "video/videoclipworkflow.h"
#include "video/vlcbackend.h"
#include "video/vlcsource.h"
#include "video/workflowfilerenderer.h"

#include "foundation/workprogress.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QTime>
#include <QTimer>

#include <cmath>
#include <cstdio>

#include <sys/stat.h>

namespace {

// Reading a video's properties ends within a few seconds, and the reader gives up by itself
// after a good minute and a quarter where libvlc shows nothing (see VLCSource::preparse); this
// is only a last resort beyond that.
const int kMetadataTimeoutMs = 120000;
// An encode never has to wait for a frame that is merely slow to decode.
const int kFrameWaitMs = 10000;
// How much earlier than the length the file announces its pictures may end: its sound may run
// on a little, and the length libvlc reads from a stream's stamps is a few pictures off.
const qint64 kShortfallToleratedMs = 1000;
// The shortest video that is copied (give or take a picture). The end of a file is told apart
// from its second pass by the pictures it begins with, which a decoder still holding pictures at
// the end of so short a file never hands out; and a video this short holds nothing to inspect.
const qint64 kShortestMs = 1000;
// An index entry of an AVI file: what its index needs for each frame.
const qint64 kIndexEntryBytes = 16;
// The decoder runs ahead of the encoder by up to its buffers and what libvlc queues: from this
// many frames before the announced end on, it may reach the file's end at any moment.
const qint64 kWakeLeadFrames = 2 * VideoClipWorkflow::kMaxComputedBuffers;
// How often the decoder is asked to look whether it is through, from then on.
const int kWakeMs = 4;
// The frames' pixel format from decoder to encoder: MPEG decoders and the MPEG-4 encoder work in it.
const QLatin1String kChroma("I420");

// The process's file creation mask, read without changing it (umask() can only set it, and
// another thread might create a file meanwhile).
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:"))
                return static_cast<mode_t>(line.mid(6).trimmed().toUInt(nullptr, 8));
        }
    }
    return 022;
}

// ms as "hh:mm:ss".
QString timeText(qint64 ms)
{
    return QTime(0, 0).addMSecs(static_cast<int>(ms)).toString(QStringLiteral("hh:mm:ss"));
}

} // namespace

VideoFinalyzer::VideoFinalyzer(const QString &path, const OverlayPages &overlay, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_blendingThread(new BlendingThread(overlay, this))
{
    m_wakeTimer.setInterval(kWakeMs);
    connect(&m_wakeTimer, &QTimer::timeout, this, [this] {
        if (m_clipWorkflow)
            m_clipWorkflow->wakeDecoderInput();
    });
}

VideoFinalyzer::~VideoFinalyzer()
{
    setWorkProgress(nullptr);
    release();
    removeTemporary();
}

void VideoFinalyzer::setWorkProgress(WorkProgress *work)
{
    if (m_work)
        m_work->setCancelHandler(nullptr);
    m_work = work;
    if (!work)
        return;
    // The cancel may come from any thread, and while the players report: the run stops from
    // the event loop.
    work->setCancelHandler(
        [this] { QMetaObject::invokeMethod(this, [this] { stopIfCancelled(); }, Qt::QueuedConnection); });
}

QString VideoFinalyzer::outputPath(const QString &path)
{
    const QFileInfo info(path);
    return QStringLiteral("%1/%2_finalized.avi").arg(info.absolutePath(), info.completeBaseName());
}

ClipWorkflow *VideoFinalyzer::clipWorkflow() const
{
    return m_clipWorkflow;
}

int VideoFinalyzer::progress(qint64 frame, qint64 nbFrames)
{
    if (nbFrames <= 0)
        return 0;
    return static_cast<int>(qBound<qint64>(0, frame * 100 / nbFrames, 100));
}

void VideoFinalyzer::release()
{
    m_wakeTimer.stop();
    // The encoder stops the clips first; the clip and its media go last.
    m_renderer.reset();
    m_clipWorkflow = nullptr;
    m_mainWorkflow.reset();
    m_clipHelper.reset();
    m_clip.reset();
}

void VideoFinalyzer::removeTemporary()
{
    if (!m_temporaryFile.isEmpty())
        QFile::remove(m_temporaryFile);
    m_temporaryFile.clear();
}

void VideoFinalyzer::fail(const QString &reason)
{
    qDebug() << "finalize failed:" << reason;
    m_succeeded = false;
    m_errorString = reason;
    // An earlier finalized file stays as it was.
    removeTemporary();
    finish();
}

void VideoFinalyzer::finish()
{
    m_running = false;
    m_wakeTimer.stop();
    // From the event loop: the caller starts waiting for it only after finalize() returns.
    QMetaObject::invokeMethod(this, &VideoFinalyzer::finished, Qt::QueuedConnection);
}

void VideoFinalyzer::finalize()
{
    if (m_running)
        return;
    m_running = true;
    m_succeeded = false;
    m_errorString.clear();
    m_clipFailed = false;
    m_cancelled = false;
    m_lastPosition = -1;
    release();
    removeTemporary();
    if (m_work) {
        m_work->setTotal(100);
        if (stopIfCancelled())
            return;
    }
    if (m_path.isNull() || !QFileInfo(m_path).isFile()) {
        fail(tr("Die Videodatei wurde nicht gefunden."));
        return;
    }
    m_sourceState = fileState(m_path);
    m_outputFile = outputPath(m_path);

    // A name of our own beside the target, which also shows that the folder can be written.
    QTemporaryFile temporary(QStringLiteral("%1/.%2.XXXXXX.avi").arg(QFileInfo(m_outputFile).absolutePath(),
                                                                     QFileInfo(m_outputFile).completeBaseName()));
    temporary.setAutoRemove(false);
    if (!temporary.open()) {
        fail(tr("Im Ordner des Videos kann nicht geschrieben werden."));
        return;
    }
    m_temporaryFile = temporary.fileName();
    temporary.close();

    // Only the properties are wanted; nobody sees the thumbnail.
    auto media = std::make_unique<Media>(m_path, Media::Thumbnail::FirstPicture);
    {
        QEventLoop loop;
        m_metadataLoop = &loop;
        connect(media.get(), &Media::metaDataComputed, &loop, &QEventLoop::quit);
        connect(MetaDataManager::getInstance(), &MetaDataManager::failedToCompute, &loop,
                [&loop, reading = media.get()](Media *failed) {
                    if (failed == reading)
                        loop.quit();
                });
        QTimer::singleShot(kMetadataTimeoutMs, &loop, &QEventLoop::quit);
        // The result may have come before the connections existed.
        if (media->metaDataState() == Media::Pending)
            loop.exec();
        m_metadataLoop = nullptr;
    }
    if (m_cancelled) {
        MetaDataManager::getInstance()->discard(std::move(media));
        fail(cancelledReason());
        return;
    }
    if (media->metaDataState() != Media::Computed) {
        // A file of a picture or two may end before libvlc shows one.
        const qint64 announcedMs = media->metaDataState() == Media::Failed ? media->getSource()->getLength() : 0;
        MetaDataManager::getInstance()->discard(std::move(media));
        if (announcedMs > 0 && announcedMs < kShortestMs)
            fail(tooShort());
        else
            fail(tr("Die Videodatei kann nicht gelesen werden."));
        return;
    }
    VLCSource *source = media->getSource();
    if (source->getFps() < 0.1f) {
        media.reset();
        fail(tr("Die Bildrate der Videodatei ist unbekannt."));
        return;
    }
    // The length of a stream read from its stamps may lack its last picture.
    if (source->getLength() + std::llround(1000.0 / source->getFps()) < kShortestMs) {
        media.reset();
        fail(tooShort());
        return;
    }
    Media *clipMedia = media.get();
    m_clip = std::make_unique<Clip>(std::move(media), 0, -1);
    clipMedia->setBaseClip(m_clip.get());
    // The frames expected at 25 frames per second, for the progress. The copy holds every
    // picture the file holds, also past that estimate.
    m_length = source->getLength();
    m_nbFrames = VLCSource::frameCount(m_length, VideoClipWorkflow::kOutputFps);

    m_clipHelper = std::make_unique<ClipHelper>(m_clip.get(), -1, -1);
    auto clipWorkflow = std::make_unique<VideoClipWorkflow>(m_clipHelper.get());
    clipWorkflow->setFrameWaitMs(kFrameWaitMs);
    clipWorkflow->setRunsToDecoderEnd(true);
    clipWorkflow->setWholeFileCopy(m_length);
    // No effect is drawn on the frames: they pass in the decoder's own format.
    clipWorkflow->setChroma(kChroma);
    connect(clipWorkflow.get(), &ClipWorkflow::error, this, [this] { m_clipFailed = true; });
    m_clipWorkflow = clipWorkflow.get();
    m_mainWorkflow = std::make_unique<MainWorkflow>(1);
    m_mainWorkflow->setChroma(kChroma);
    m_mainWorkflow->getTrack(0)->addClip(std::move(clipWorkflow), 0);

    m_renderer = std::make_unique<WorkflowFileRenderer>(VLCBackend::getInstance(), m_mainWorkflow.get());
    connect(m_renderer.get(), &WorkflowFileRenderer::renderComplete, this, &VideoFinalyzer::renderComplete);
    connect(m_renderer.get(), &GenericRenderer::frameChanged, this, &VideoFinalyzer::renderFrameChanged);
    connect(m_renderer.get(), &GenericRenderer::frameChanged, m_blendingThread, &BlendingThread::renderFrameChanged);
    if (!m_blendingThread->isRunning())
        m_blendingThread->start(QThread::InheritPriority);
    // The clip workflow delivers 720 x 576 at 25 fps whatever the source's size and rate, so that
    // is what the memory input declares, shown in the source's shape.
    m_renderer->setDisplayAspectRatio(source->displayAspectRatio());
    m_renderer->setChroma(kChroma);
    m_renderer->run(m_temporaryFile, VideoClipWorkflow::kWidth, VideoClipWorkflow::kHeight,
                    VideoClipWorkflow::kOutputFps, 200, false, nullptr);
}

QString VideoFinalyzer::checkWritten() const
{
    // libvlc writes no more than it was handed, and reports a write that fails only in its log:
    // what a player will find in the file is what counts. Its AVI muxer holds each frame until
    // the next one comes and drops the one it holds at the end, the closing frame.
    const qint64 expected = qMax<qint64>(0, m_renderer->framesHanded() - 1);
    const AviFile written = AviFile::read(m_temporaryFile);
    if (written.indexWithinFile() && written.indexFrames == expected
        && written.chunkFrames == expected)
        return QString();
    // What the copy still lacked: its missing frames, at the size of those written, and its index.
    const qint64 readable = written.readableFrames();
    const qint64 size = QFileInfo(m_temporaryFile).size();
    const qint64 lacking = qMax<qint64>(0, expected - readable) * (size / qMax<qint64>(1, readable))
                           + kIndexEntryBytes * (expected + 1);
    const QStorageInfo storage(QFileInfo(m_temporaryFile).absolutePath());
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < lacking)
        return tr("Das Video konnte nicht vollständig geschrieben werden: Auf dem Datenträger ist kein Platz mehr.");
    if (readable < expected)
        return tr("Das Video konnte nicht vollständig geschrieben werden: Die Datei enthält nur %1 von %2 Bildern.")
            .arg(readable)
            .arg(expected);
    return tr("Das Video wurde fehlerhaft geschrieben: Die Datei enthält %1 Bilder, ihr Index %2, erwartet waren %3.")
        .arg(written.chunkFrames)
        .arg(written.indexFramesInFile)
        .arg(expected);
}

void VideoFinalyzer::renderFrameChanged(qint64 frame, Global::FrameChangedReason)
{
    if (!m_running || m_cancelled)
        return;
    if (frame >= m_nbFrames - kWakeLeadFrames && !m_wakeTimer.isActive())
        m_wakeTimer.start();
    // The workflow goes back to frame 0 when it stops: progress only grows.
    const int position = progress(frame, m_nbFrames);
    if (position > m_lastPosition)
        report(position);
    // Every frame looks: the last ones may all be written before the stop the cancel queued
    // comes to run.
    stopIfCancelled();
}

void VideoFinalyzer::report(int position)
{
    const int before = qMax(0, m_lastPosition);
    m_lastPosition = position;
    emit positionChanged(position);
    if (m_work)
        m_work->advance(position - before);
}

bool VideoFinalyzer::stopIfCancelled()
{
    if (!m_running || !m_work || !m_work->isCancelled())
        return false;
    // Stopping the players handles events, among them this timer's.
    if (m_cancelled)
        return true;
    m_cancelled = true;
    if (m_metadataLoop) {
        // finalize() ends the run once the loop has returned.
        m_metadataLoop->quit();
        return true;
    }
    // The encoder and the decoder stop here; the encoder reports its end at once, which
    // renderComplete leaves to this.
    if (m_renderer)
        m_renderer->stop();
    fail(cancelledReason());
    return true;
}

QString VideoFinalyzer::cancelledReason()
{
    return tr("Das Finalisieren wurde abgebrochen.");
}

QString VideoFinalyzer::tooShort()
{
    return tr("Das Video ist kürzer als eine Sekunde und wird nicht finalisiert.");
}

VideoFinalyzer::FileState VideoFinalyzer::fileState(const QString &path)
{
    const QFileInfo info(path);
    return {info.size(), info.lastModified()};
}

void VideoFinalyzer::renderComplete()
{
    if (!m_running || m_cancelled)
        return;
    // A recording still being written: the copy would end wherever the recorder had got to, and
    // the player has the length it read at first. What the inspector wants is the whole recording.
    if (!QFileInfo::exists(m_path)) {
        fail(tr("Die Videodatei wurde während des Finalisierens gelöscht oder verschoben."));
        return;
    }
    if (!(fileState(m_path) == m_sourceState)) {
        fail(tr("Die Videodatei wird noch geschrieben: Sie hat sich während des Finalisierens verändert. "
                "Finalisieren Sie das Video, wenn die Aufnahme beendet ist."));
        return;
    }
    if (m_clipFailed) {
        fail(tr("Beim Lesen des Videos ist ein Fehler aufgetreten."));
        return;
    }
    if (!m_clipWorkflow->copyEndFound()) {
        fail(tr("Das Ende der Videodatei konnte nicht sicher erkannt werden."));
        return;
    }
    // A file cut off (a camera card pulled out while it was written) may still announce its
    // whole length; its pictures end early.
    const qint64 end = m_clipWorkflow->copyEndMs();
    if (end < m_length - kShortfallToleratedMs) {
        fail(tr("Die Videodatei konnte nicht vollständig gelesen werden: nur bis %1 von %2.")
                 .arg(timeText(end), timeText(m_length)));
        return;
    }
    if (m_renderer->hasFailed() || QFileInfo(m_temporaryFile).size() <= 0) {
        fail(tr("Beim Schreiben des Videos ist ein Fehler aufgetreten."));
        return;
    }
    const QString writeFault = checkWritten();
    if (!writeFault.isEmpty()) {
        fail(writeFault);
        return;
    }
    // The temporary file is the owner's alone; the finalized one is shared like any new file.
    ::chmod(QFile::encodeName(m_temporaryFile).constData(), 0666 & ~currentUmask());
    // rename() replaces an earlier finalized file in one step.
    if (std::rename(QFile::encodeName(m_temporaryFile).constData(), QFile::encodeName(m_outputFile).constData()) != 0) {
        fail(tr("Das fertige Video kann nicht gespeichert werden."));
        return;
    }
    m_temporaryFile.clear();
    if (m_lastPosition < 100)
        report(100);
    m_succeeded = true;
    finish();
}
