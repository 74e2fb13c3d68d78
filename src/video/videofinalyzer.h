#pragma once

#include "foundation/global.h"
#include "model/overlaypages.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QString>

#include <memory>

class BlendingThread;
class QEventLoop;
class Clip;
class ClipWorkflow;
class VideoClipWorkflow;
class ClipHelper;
class MainWorkflow;
class WorkflowFileRenderer;
class WorkProgress;

// Writes a finalized copy of an inspection video beside it: "<name>_finalized.avi", MPEG-4
// video at 720 x 576, 25 frames per second, 200 kbit/s, showing at each 1/25 s the picture the
// video shows then: every picture of a 25 fps video once, of other rates repeated or left out
// evenly (see VideoClipWorkflow::setWholeFileCopy). A video whose pictures end well before the
// length it announces (a file cut off) is reported as unreadable, one shorter than a second as too
// short, and one that changes while it is copied (a recording still being written) as such.
// finalize() reads the video's properties (running a local event loop meanwhile), starts the
// encode and returns; positionChanged reports the percentage done, and finished comes exactly
// once, always from the event loop, whether the run succeeded or not. The copy is encoded under a
// temporary name and replaces an earlier one only when a player finds every frame in it. A run
// that follows a WorkProgress reports its percentage there too and stops when that is cancelled:
// its players stop, the temporary file goes, and what the folder held stays as it was.
class VideoFinalyzer : public QObject
{
    Q_OBJECT

public:
    VideoFinalyzer(const QString &path, const OverlayPages &overlay, QObject *parent = nullptr);
    ~VideoFinalyzer() override;

    // "%1/%2_finalized.avi": the source's absolute folder and its name without the last suffix.
    static QString outputPath(const QString &path);
    // frame as percent of nbFrames (64-bit integer division), within 0 to 100.
    static int progress(qint64 frame, qint64 nbFrames);

    // The progress the next runs report to and whose cancel stops them (null: none). It must
    // outlive them.
    void setWorkProgress(WorkProgress *work);

    // After finished: whether the finalized file was written, and if not, why (German), and
    // whether that was because the run was cancelled.
    bool succeeded() const { return m_succeeded; }
    QString errorString() const { return m_errorString; }
    bool wasCancelled() const { return m_cancelled; }
    // The encoder of the running or last run (null before); for tests that inject failures.
    WorkflowFileRenderer *renderer() const { return m_renderer.get(); }
    // The decoder of the running or last run (null before); for the same tests.
    ClipWorkflow *clipWorkflow() const;

signals:
    void positionChanged(int pos);
    void finished();

public slots:
    void finalize();
    void renderFrameChanged(qint64 frame, Global::FrameChangedReason reason);

private slots:
    void renderComplete();

private:
    // A file's size and when it was last written.
    struct FileState
    {
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const FileState &other) const { return size == other.size && modified == other.modified; }
    };
    static FileState fileState(const QString &path);
    static QString tooShort();
    static QString cancelledReason();
    // Why the temporary file does not hold every frame the encoder was handed; empty when it does.
    QString checkWritten() const;
    void fail(const QString &reason);
    void finish();
    // Stops the run when its progress was cancelled; true when it did or is doing so.
    bool stopIfCancelled();
    void report(int position);
    void release();
    void removeTemporary();

    QString m_path;
    // The source as the run found it.
    FileState m_sourceState;
    qint64 m_nbFrames = 1;
    int m_lastPosition = -1;
    bool m_running = false;
    bool m_succeeded = false;
    bool m_clipFailed = false;
    bool m_cancelled = false;
    WorkProgress *m_work = nullptr;
    // While the video's properties are read: the loop that waits for them.
    QEventLoop *m_metadataLoop = nullptr;
    QString m_errorString;
    QString m_outputFile;
    QString m_temporaryFile;
    // A child of this object.
    BlendingThread *m_blendingThread;
    // Not owned: the main workflow's track holds it.
    VideoClipWorkflow *m_clipWorkflow = nullptr;
    qint64 m_length = 0;
    // From near the file's end until the copy is through: see ClipWorkflow::wakeDecoderInput.
    QTimer m_wakeTimer;
    std::unique_ptr<WorkflowFileRenderer> m_renderer;
    std::unique_ptr<MainWorkflow> m_mainWorkflow;
    std::unique_ptr<ClipHelper> m_clipHelper;
    std::unique_ptr<Clip> m_clip;
};
