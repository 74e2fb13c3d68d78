#include "support/filesizelimit.h"
#include "support/finalizerun.h"
#include "support/testshard.h"
#include "support/testvideos.h"
#include "video/avifile.h"
#include "video/clipworkflow.h"
#include "video/videofinalyzer.h"
#include "video/vlcbackend.h"
#include "video/vlcrenderereventwatcher.h"
#include "video/workflowfilerenderer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <csignal>

#include <sys/resource.h>
#include <cmath>

#include <sys/stat.h>

namespace {

// What ffprobe reads from a video's first video stream; the frame count is the container's.
struct Probe
{
    QString codec;
    int width = 0;
    int height = 0;
    QString rate;
    QString aspect;
    int frames = -1;
};

Probe probe(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                   QStringLiteral("-show_entries"),
                   QStringLiteral("stream=codec_name,width,height,r_frame_rate,nb_frames,display_aspect_ratio"), QStringLiteral("-of"),
                   QStringLiteral("default=noprint_wrappers=1"), path});
    ffprobe.waitForFinished(60000);
    Probe result;
    const QStringList lines = QString::fromUtf8(ffprobe.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString value = line.section(QLatin1Char('='), 1);
        if (line.startsWith(QLatin1String("codec_name=")))
            result.codec = value;
        else if (line.startsWith(QLatin1String("width=")))
            result.width = value.toInt();
        else if (line.startsWith(QLatin1String("height=")))
            result.height = value.toInt();
        else if (line.startsWith(QLatin1String("r_frame_rate=")))
            result.rate = value;
        else if (line.startsWith(QLatin1String("nb_frames=")))
            result.frames = value.toInt();
        else if (line.startsWith(QLatin1String("display_aspect_ratio=")))
            result.aspect = value;
    }
    return result;
}

// Every frame of a video, shrunk to 90 x 72 RGB (ffmpeg decodes).
QList<QImage> frames(const QString &path, const QString &extraFilter = QString())
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-vf"),
                  extraFilter + QStringLiteral("scale=90:72"), QStringLiteral("-f"), QStringLiteral("rawvideo"),
                  QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), QStringLiteral("-")});
    ffmpeg.waitForFinished(60000);
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    const int frameBytes = 90 * 72 * 3;
    QList<QImage> result;
    for (int offset = 0; offset + frameBytes <= bytes.size(); offset += frameBytes)
        result << QImage(reinterpret_cast<const uchar *>(bytes.constData() + offset), 90, 72, 90 * 3, QImage::Format_RGB888).copy();
    return result;
}

// Mean absolute difference of two pictures of the same size, per channel (0..255).
double difference(const QImage &a, const QImage &b)
{
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return double(sum) / (a.width() * a.height() * 3);
}

// The finalized copies, finished or not, in folder.
QStringList finalizedFiles(const QString &folder)
{
    return QDir(folder).entryList(QStringList{QStringLiteral("*finalized*")}, QDir::Files | QDir::Hidden);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file in folder, hidden ones too, by name, with its content.
QMap<QString, QByteArray> folderContents(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        files.insert(name, contents(folder + QLatin1Char('/') + name));
    return files;
}

// The threads the process runs, by their ids.
QSet<QString> threadIds()
{
    const QStringList ids = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return QSet<QString>(ids.begin(), ids.end());
}

quint32 u32At(const QByteArray &bytes, qint64 pos)
{
    return qFromLittleEndian<quint32>(bytes.constData() + pos);
}

void setU32At(QByteArray &bytes, qint64 pos, quint32 value)
{
    qToLittleEndian(value, bytes.data() + pos);
}

// Where the chunks of an intact AVI file lie, as its top level and its "idx1" index tell: the
// position of the "movi" list, of the index, and of every indexed chunk.
struct AviLayout
{
    qint64 movi = -1;
    qint64 index = -1;
    QList<qint64> chunks;
};

AviLayout layoutOf(const QByteArray &bytes)
{
    AviLayout layout;
    for (qint64 pos = 12; pos + 8 <= bytes.size(); pos += 8 + ((u32At(bytes, pos + 4) + 1) & ~1u)) {
        if (bytes.mid(int(pos), 4) == "LIST" && bytes.mid(int(pos) + 8, 4) == "movi")
            layout.movi = pos;
        else if (bytes.mid(int(pos), 4) == "idx1")
            layout.index = pos;
    }
    if (layout.movi < 0 || layout.index < 0)
        return layout;
    for (qint64 entry = layout.index + 8; entry + 16 <= layout.index + 8 + u32At(bytes, layout.index + 4); entry += 16)
        layout.chunks << layout.movi + 8 + u32At(bytes, entry + 8);
    return layout;
}

bool nonDecreasing(const QList<int> &values)
{
    for (int i = 1; i < values.size(); ++i) {
        if (values.at(i) < values.at(i - 1))
            return false;
    }
    return true;
}

} // namespace

class TestVideoFinalyzer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void outputPath_data();
    void outputPath();
    void progress_data();
    void progress();
    void finalizesThePalVideo();
    void copiesEveryFrameOnce_data();
    void copiesEveryFrameOnce();
    void convertsOtherSizesAndRates();
    void aCutOffVideoIsReported();
    void aGrowingVideoIsRefused();
    void aDeletedVideoIsReported();
    void aVideoShorterThanASecondIsRefused_data();
    void aVideoShorterThanASecondIsRefused();
    void keepsTheShapeOfThePicture_data();
    void sharesTheFileLikeANewOne_data();
    void sharesTheFileLikeANewOne();
    void keepsTheShapeOfThePicture();
    void failuresAreReported_data();
    void failuresAreReported();
    void aPlayerErrorKeepsTheEarlierFile_data();
    void aPlayerErrorKeepsTheEarlierFile();
    void aFullDiskKeepsTheEarlierFile();
    void aCancelLeavesTheFolderAsItWas_data();
    void aCancelLeavesTheFolderAsItWas();
    void readsWhatAnAviFileHolds_data();
    void readsWhatAnAviFileHolds();

private:
    // A copy of the PAL video made once, named name, in folder.
    QString palCopy(const QString &folder, const QString &name) const;

    QTemporaryDir m_dir;
    QString m_pal;
    QString m_shortPal;
};

void TestVideoFinalyzer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    VLCBackend::getInstance();
    // The videos several tests finalize, made once.
    const QString sources = m_dir.filePath(QStringLiteral("sources"));
    QVERIFY(QDir().mkpath(sources));
    m_pal = TestVideos::pal(sources);
    m_shortPal = TestVideos::shortPal(sources, QStringLiteral("short.mpg"), 1.5);
    QVERIFY(!m_pal.isEmpty() && !m_shortPal.isEmpty());
}

void TestVideoFinalyzer::init()
{
    if (!TestShard::isCurrentFunctionMine())
        QSKIP("tested by the other part");
}

QString TestVideoFinalyzer::palCopy(const QString &folder, const QString &name) const
{
    const QString path = folder + QLatin1Char('/') + name;
    return QFile::copy(m_pal, path) ? path : QString();
}

void TestVideoFinalyzer::outputPath_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("output");
    QTest::newRow("inspection video") << "/v/run1.mpg" << "/v/run1_finalized.avi";
    QTest::newRow("only the last suffix goes") << "/d/a.b.mpg" << "/d/a.b_finalized.avi";
    QTest::newRow("relative") << "x/y.mpg" << QDir::currentPath() + "/x/y_finalized.avi";
}

void TestVideoFinalyzer::outputPath()
{
    QFETCH(QString, video);
    QFETCH(QString, output);
    QCOMPARE(VideoFinalyzer::outputPath(video), output);
}

void TestVideoFinalyzer::progress_data()
{
    QTest::addColumn<qint64>("frame");
    QTest::addColumn<qint64>("nbFrames");
    QTest::addColumn<int>("percent");
    QTest::newRow("half") << qint64(125) << qint64(250) << 50;
    QTest::newRow("truncated") << qint64(2) << qint64(250) << 0;
    QTest::newRow("frame after the last") << qint64(251) << qint64(250) << 100;
    QTest::newRow("nothing to render") << qint64(3) << qint64(0) << 0;
}

void TestVideoFinalyzer::progress()
{
    QFETCH(qint64, frame);
    QFETCH(qint64, nbFrames);
    QFETCH(int, percent);
    QCOMPARE(VideoFinalyzer::progress(frame, nbFrames), percent);
}

void TestVideoFinalyzer::finalizesThePalVideo()
{
    const QString pal = palCopy(m_dir.path(), QStringLiteral("run1.mpg"));
    QVERIFY(!pal.isEmpty());
    const FinalizeRun run = finalizeAndWait(pal);
    QCOMPARE(run.finishedCount, 1);
    QVERIFY2(run.succeeded, qPrintable(run.errorString));
    QVERIFY(run.errorString.isEmpty());
    QVERIFY(!run.positions.isEmpty());
    QVERIFY(nonDecreasing(run.positions));
    QCOMPARE(run.positions.last(), 100);

    const QString output = m_dir.filePath(QStringLiteral("run1_finalized.avi"));
    const Probe result = probe(output);
    QCOMPARE(result.codec, QStringLiteral("mpeg4"));
    QCOMPARE(result.width, 720);
    QCOMPARE(result.height, 576);
    QCOMPARE(result.rate, QStringLiteral("25/1"));
    // All 113 frames of its 4.5 s.
    QCOMPARE(result.frames, 113);
    // Nothing else was left in the folder.
    const QStringList left = QDir(m_dir.path()).entryList(QStringList{QStringLiteral("*run1*")}, QDir::Files | QDir::Hidden);
    QCOMPARE(left, (QStringList{QStringLiteral("run1.mpg"), QStringLiteral("run1_finalized.avi")}));
}

void TestVideoFinalyzer::copiesEveryFrameOnce_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("frames");
    // ffmpeg's output options; none: a PAL program stream.
    QTest::addColumn<QStringList>("encoding");
    QTest::newRow("four seconds") << 4.0 << 100 << QStringList();
    QTest::newRow("not whole seconds") << 2.6 << 65 << QStringList();
    QTest::newRow("one second, the shortest copied") << 1.0 << 25 << QStringList();
    // Long enough for the rate control to squeeze pictures hard.
    QTest::newRow("twelve seconds") << 12.0 << 300 << QStringList();
    // B-frames, and the pictures after the first group stamped from a key picture 10 s in.
    QTest::newRow("MPEG-4 in AVI, key pictures 10 s apart")
        << 12.0 << 300 << QStringList{"-c:v", "mpeg4", "-q:v", "4", "-bf", "2", "-g", "250", "-f", "avi"};
    // A key picture 1.08 s in, after two B-pictures in the same second, and key pictures where
    // the picture changes much: the file leaves their stamps out.
    QTest::newRow("MPEG-4 in AVI, a key picture just into a new second")
        << 4.0 << 100 << QStringList{"-c:v", "mpeg4", "-q:v", "4", "-bf", "2", "-g", "27", "-f", "avi"};
}

// Every frame of a 25 fps source comes out exactly once and in order, the last ones too, and
// decodes without a fault.
void TestVideoFinalyzer::copiesEveryFrameOnce()
{
    QFETCH(double, seconds);
    QFETCH(int, frames);
    QFETCH(QStringList, encoding);
    QTemporaryDir dir;
    const QString name = encoding.isEmpty() ? QStringLiteral("numbered.mpg") : QStringLiteral("numbered.avi");
    const QString video = TestVideos::numbered(dir.path(), name, seconds, encoding);
    QCOMPARE(TestVideos::frameNumbers(video), TestVideos::countingTo(frames));
    const FinalizeRun run = finalizeAndWait(video);
    QVERIFY2(run.succeeded, qPrintable(run.errorString));
    QString errors;
    const QList<int> numbers = TestVideos::frameNumbers(VideoFinalyzer::outputPath(video), &errors);
    QCOMPARE(errors, QString());
    QCOMPARE(numbers, TestVideos::countingTo(frames));
}

// A 352 x 288 video at 30 fps comes out as 720 x 576 at 25 fps, as long as it was, every
// frame its own picture: none black, none garbled.
void TestVideoFinalyzer::convertsOtherSizesAndRates()
{
    const QString video = TestVideos::cif30(m_dir.path(), QStringLiteral("cif.avi"), 3.5);
    const FinalizeRun run = finalizeAndWait(video);
    QVERIFY2(run.succeeded, qPrintable(run.errorString));
    const QString output = m_dir.filePath(QStringLiteral("cif_finalized.avi"));
    const Probe result = probe(output);
    QCOMPARE(result.width, 720);
    QCOMPARE(result.height, 576);
    QCOMPARE(result.rate, QStringLiteral("25/1"));
    // Each frame of the copy shows the source frame due at its time, one in six left out.
    const QList<double> times = TestVideos::frameTimes(video);
    const QList<int> shown = TestVideos::expectedAt25(times, TestVideos::countingTo(times.size()));
    QCOMPARE(result.frames, shown.size());

    const QList<QImage> written = frames(output);
    const QList<QImage> original = frames(video);
    QCOMPARE(written.size(), shown.size());
    QCOMPARE(original.size(), times.size());
    // At 200 kbit/s the picture blurs towards the end of each group of pictures (differences up
    // to about 27 measured); a picture read at the wrong size differs everywhere.
    double total = 0;
    for (int i = 0; i < written.size(); ++i) {
        QVERIFY2(TestVideos::mostlyNonBlack(written.at(i)), qPrintable(QString::number(i)));
        const double differs = difference(written.at(i), original.at(shown.at(i)));
        total += differs;
        QVERIFY2(differs < 40, qPrintable(QStringLiteral("frame %1 differs by %2").arg(i).arg(differs)));
    }
    QVERIFY2(total / written.size() < 15, qPrintable(QString::number(total / written.size())));
}

// A file cut off after two thirds of its bytes still announces its whole length (an MP4 file whose index
// comes first): the finalize fails and says how far the video could be read, rather than passing
// black frames for the rest.
void TestVideoFinalyzer::aCutOffVideoIsReported()
{
    QTemporaryDir dir;
    const QString video = TestVideos::numbered(dir.path(), QStringLiteral("cut.mp4"), 8,
                                               {"-c:v", "mpeg4", "-q:v", "5", "-f", "mp4", "-movflags", "+faststart"});
    QVERIFY(!video.isEmpty());
    {
        QFile file(video);
        QVERIFY(file.resize(file.size() * 2 / 3));
    }
    const FinalizeRun run = finalizeAndWait(video);
    QCOMPARE(run.finishedCount, 1);
    QVERIFY(!run.succeeded);
    QVERIFY2(run.errorString.contains(QStringLiteral("nicht vollständig")), qPrintable(run.errorString));
    QVERIFY2(run.errorString.contains(QStringLiteral("von 00:00:08")), qPrintable(run.errorString));
    QCOMPARE(finalizedFiles(dir.path()), QStringList());
}

// A recording still being written: the finalize is refused, saying so, rather than copying
// whatever the recorder had written by the end, and leaves no file behind.
void TestVideoFinalyzer::aGrowingVideoIsRefused()
{
    QTemporaryDir dir;
    const QString whole = TestVideos::numbered(dir.path(), QStringLiteral("whole.mpg"), 8);
    QVERIFY(!whole.isEmpty());
    const QByteArray bytes = contents(whole);
    const QString video = dir.filePath(QStringLiteral("recording.mpg"));
    QFile recording(video);
    QVERIFY(recording.open(QIODevice::WriteOnly));
    // A fifth of it when the finalize starts; the rest comes while it runs, as a recorder writes.
    int written = bytes.size() / 5;
    QCOMPARE(recording.write(bytes.left(written)), qint64(written));
    QVERIFY(recording.flush());
    const auto writeOn = [&] {
        const int chunk = qMin(bytes.size() - written, 64 * 1024);
        if (chunk > 0 && recording.write(bytes.constData() + written, chunk) == chunk && recording.flush())
            written += chunk;
    };
    QTimer recorder;
    QObject::connect(&recorder, &QTimer::timeout, writeOn);
    const FinalizeRun run = finalizeAndWait(video, [&](VideoFinalyzer &) {
        writeOn();
        recorder.start(20);
    });
    recorder.stop();
    QCOMPARE(run.finishedCount, 1);
    QVERIFY(!run.succeeded);
    QVERIFY2(run.errorString.contains(QStringLiteral("wird noch geschrieben")), qPrintable(run.errorString));
    QCOMPARE(finalizedFiles(dir.path()), QStringList());
}

// A video deleted while it is finalized is reported as gone, not as a recording still written.
void TestVideoFinalyzer::aDeletedVideoIsReported()
{
    QTemporaryDir dir;
    const QString video = TestVideos::numbered(dir.path(), QStringLiteral("deleted.mpg"), 2);
    QVERIFY(!video.isEmpty());
    const FinalizeRun run = finalizeAndWait(video, [&](VideoFinalyzer &) { QVERIFY(QFile::remove(video)); });
    QCOMPARE(run.finishedCount, 1);
    QVERIFY(!run.succeeded);
    QVERIFY2(run.errorString.contains(QStringLiteral("gelöscht oder verschoben")), qPrintable(run.errorString));
    QCOMPARE(finalizedFiles(dir.path()), QStringList());
}

void TestVideoFinalyzer::aVideoShorterThanASecondIsRefused_data()
{
    QTest::addColumn<TestVideos::SourceKind>("kind");
    QTest::addColumn<double>("seconds");
    const QList<TestVideos::SourceKind> kinds = TestVideos::sourceKinds();
    const auto kindNamed = [&kinds](const char *name) {
        for (const TestVideos::SourceKind &kind : kinds) {
            if (kind.name == QLatin1String(name))
                return kind;
        }
        return TestVideos::SourceKind();
    };
    const TestVideos::SourceKind pal = kindNamed("MPEG-2 PAL program stream, interlaced");
    const TestVideos::SourceKind mpeg4 = kindNamed("MPEG-4 in AVI");
    const TestVideos::SourceKind h264 = kindNamed("H.264 in MP4, 25 fps");
    QTest::newRow("program stream, a single picture") << pal << 0.04;
    QTest::newRow("program stream, half a second") << pal << 0.5;
    // libvlc shows no picture of it at all.
    QTest::newRow("MPEG-4 in AVI, a single picture") << mpeg4 << 0.04;
    QTest::newRow("H.264 in MP4, a single picture") << h264 << 0.04;
    QTest::newRow("H.264 in MP4, 23 pictures") << h264 << 0.92;
}

// A video shorter than a second is refused with a reason that says so, not as unreadable, nor
// copied with pictures missing; nothing is left behind.
void TestVideoFinalyzer::aVideoShorterThanASecondIsRefused()
{
    QFETCH(TestVideos::SourceKind, kind);
    QFETCH(double, seconds);
    QVERIFY(!kind.name.isEmpty());
    QTemporaryDir dir;
    const QString video = TestVideos::numberedSource(dir.path(), kind, seconds);
    QVERIFY(!video.isEmpty());
    const FinalizeRun run = finalizeAndWait(video);
    QCOMPARE(run.finishedCount, 1);
    QVERIFY(!run.succeeded);
    QVERIFY2(run.errorString.contains(QStringLiteral("kürzer als eine Sekunde")), qPrintable(run.errorString));
    QCOMPARE(finalizedFiles(dir.path()), QStringList());
}

void TestVideoFinalyzer::keepsTheShapeOfThePicture_data()
{
    QTest::addColumn<QString>("aspect");
    QTest::newRow("4:3") << "4:3";
    QTest::newRow("16:9") << "16:9";
}

// A PAL source shown at 4:3 or 16:9 keeps its 720 x 576 pixels and is shown in the same shape.
void TestVideoFinalyzer::keepsTheShapeOfThePicture()
{
    QFETCH(QString, aspect);
    QTemporaryDir dir;
    const QString video = TestVideos::numbered(dir.path(), QStringLiteral("shaped.mpg"), 2, {"-aspect", aspect});
    QCOMPARE(probe(video).aspect, aspect);
    const FinalizeRun run = finalizeAndWait(video);
    QVERIFY2(run.succeeded, qPrintable(run.errorString));
    const Probe result = probe(dir.filePath(QStringLiteral("shaped_finalized.avi")));
    QCOMPARE(result.width, 720);
    QCOMPARE(result.height, 576);
    QCOMPARE(result.aspect, aspect);
}

void TestVideoFinalyzer::sharesTheFileLikeANewOne_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("mode");
    QTest::newRow("umask 022") << 022 << 0644;
    QTest::newRow("umask 002") << 002 << 0664;
    QTest::newRow("umask 077") << 077 << 0600;
}

// The finalized file gets the permissions a new file gets under the user's umask, so others in a
// shared project folder can open it.
void TestVideoFinalyzer::sharesTheFileLikeANewOne()
{
    QFETCH(int, mask);
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("shared.mpg"));
    QVERIFY(QFile::copy(m_shortPal, video));
    const mode_t previous = ::umask(static_cast<mode_t>(mask));
    const FinalizeRun run = finalizeAndWait(video);
    ::umask(previous);
    QVERIFY2(run.succeeded, qPrintable(run.errorString));
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(dir.filePath(QStringLiteral("shared_finalized.avi"))).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), mode);
}

void TestVideoFinalyzer::failuresAreReported_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("corrupt") << "corrupt";
    QTest::newRow("null path") << "null";
}

// Each ends with finished once and a reason, without a hang, and leaves no file behind.
void TestVideoFinalyzer::failuresAreReported()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path;
    if (kind == QLatin1String("missing"))
        path = dir.filePath(QStringLiteral("gone.mpg"));
    else if (kind == QLatin1String("corrupt"))
        path = TestVideos::randomBytes(dir.path());
    QElapsedTimer timer;
    timer.start();
    const FinalizeRun run = finalizeAndWait(path);
    QCOMPARE(run.finishedCount, 1);
    QVERIFY(!run.succeeded);
    QVERIFY(!run.errorString.isEmpty());
    QVERIFY(timer.elapsed() < 60000);
    QCOMPARE(finalizedFiles(dir.path()), QStringList());
}

void TestVideoFinalyzer::aPlayerErrorKeepsTheEarlierFile_data()
{
    QTest::addColumn<bool>("decoder");
    QTest::newRow("encoder fails") << false;
    QTest::newRow("decoder fails") << true;
}

// A player fails during the run: the failure is reported (a decoder that fails ends the
// workflow at once, which would otherwise pass for its end), and the finalized file of an
// earlier run stays as it was.
void TestVideoFinalyzer::aPlayerErrorKeepsTheEarlierFile()
{
    QFETCH(bool, decoder);
    QTemporaryDir dir;
    const QString pal = palCopy(dir.path(), QStringLiteral("again.mpg"));
    QVERIFY(!pal.isEmpty());
    const QString earlier = dir.filePath(QStringLiteral("again_finalized.avi"));
    {
        QFile file(earlier);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an earlier good file");
    }
    const FinalizeRun run = finalizeAndWait(pal, [decoder](VideoFinalyzer &finalyzer) {
        QVERIFY(finalyzer.renderer() && finalyzer.clipWorkflow());
        // Once the encoder has begun to pull frames.
        QSignalSpy progress(&finalyzer, &VideoFinalyzer::positionChanged);
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 30000);
        if (decoder)
            finalyzer.clipWorkflow()->errorEncountered();
        else
            emit finalyzer.renderer()->eventWatcher()->errorEncountered();
    });
    QCOMPARE(run.finishedCount, 1);
    QVERIFY(!run.succeeded);
    QVERIFY(!run.errorString.isEmpty());
    QFile file(earlier);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("an earlier good file"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// The disk fills up while the copy is written: libvlc only logs each write that fails and ends
// as usual, then writes headers at the start of the file that claim every frame. The finalize
// fails and says why, and the finalized copy of an earlier run stays as it was, byte for byte.
void TestVideoFinalyzer::aFullDiskKeepsTheEarlierFile()
{
    QTemporaryDir dir;
    const QString pal = palCopy(dir.path(), QStringLiteral("full.mpg"));
    QVERIFY(!pal.isEmpty());
    const QString finalized = dir.filePath(QStringLiteral("full_finalized.avi"));
    const FinalizeRun good = finalizeAndWait(pal);
    QVERIFY2(good.succeeded, qPrintable(good.errorString));
    const QByteArray earlier = contents(finalized);
    const int frames = probe(finalized).frames;
    QVERIFY2(earlier.size() > 300 * 1024 && frames > 100, qPrintable(QString::number(frames)));
    // The disk itself has room: what fails is the write.
    QVERIFY(QStorageInfo(dir.path()).bytesAvailable() > 100 * 1024 * 1024);

    FileSizeLimit limit(100 * 1024);
    QVERIFY(limit.isActive());
    const FinalizeRun run = finalizeAndWait(pal, [&limit](VideoFinalyzer &finalyzer) {
        QObject::connect(&finalyzer, &VideoFinalyzer::finished, &finalyzer, [&limit] { limit.restore(); });
    });
    limit.restore();

    QCOMPARE(run.finishedCount, 1);
    QVERIFY(!run.succeeded);
    const QRegularExpression message(QStringLiteral(
        "^Das Video konnte nicht vollständig geschrieben werden: Die Datei enthält nur (\\d+) von (\\d+) Bildern\\.$"));
    const QRegularExpressionMatch reason = message.match(run.errorString);
    QVERIFY2(reason.hasMatch(), qPrintable(run.errorString));
    QVERIFY2(reason.captured(1).toInt() > 0 && reason.captured(1).toInt() < frames / 2, qPrintable(run.errorString));
    QCOMPARE(reason.captured(2).toInt(), frames);
    QVERIFY(contents(finalized) == earlier);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("full.mpg"), QStringLiteral("full_finalized.avi")}));
}

void TestVideoFinalyzer::aCancelLeavesTheFolderAsItWas_data()
{
    // The percentage whose report cancels the run; -1: right after finalize() returns, -2: at the
    // first event, while the video's properties are read.
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("earlier");
    // A stream whose clock starts anew, which is decoded otherwise than the PAL video.
    QTest::addColumn<bool>("glued");
    QTest::newRow("while the video is read") << -2 << true << false;
    QTest::newRow("right after the start") << -1 << true << false;
    QTest::newRow("at 30 %") << 30 << true << false;
    QTest::newRow("at 30 %, no earlier copy") << 30 << false << false;
    QTest::newRow("at 90 %") << 90 << true << false;
    QTest::newRow("at 30 %, two recordings glued") << 30 << true << true;
}

// A cancel ends the run wherever it comes: once, as cancelled and not as a success, its threads
// gone, and the folder holding what it held before, byte for byte: the video, the finalized copy
// of an earlier run, and nothing more.
void TestVideoFinalyzer::aCancelLeavesTheFolderAsItWas()
{
    QFETCH(int, at);
    QFETCH(bool, earlier);
    QFETCH(bool, glued);
    QTemporaryDir dir;
    const QList<TestVideos::SourceKind> kinds = TestVideos::sourceKinds();
    const auto gluedKind = std::find_if(kinds.begin(), kinds.end(), [](const TestVideos::SourceKind &kind) { return kind.gluedFromTwo; });
    QVERIFY(gluedKind != kinds.end());
    const QString video = glued ? TestVideos::numberedSource(dir.path(), *gluedKind) : palCopy(dir.path(), QStringLiteral("stopped.mpg"));
    QVERIFY(!video.isEmpty());
    if (earlier) {
        QFile file(VideoFinalyzer::outputPath(video));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an earlier good file");
    }
    const QMap<QString, QByteArray> before = folderContents(dir.path());
    const QSet<QString> threads = threadIds();
    WorkProgress work;
    if (at == -2)
        QTimer::singleShot(0, [&work] { work.cancel(); });
    const FinalizeRun run = finalizeAndWait(
        video,
        [&work, at](VideoFinalyzer &finalyzer) {
            if (at == -1)
                work.cancel();
            QObject::connect(&finalyzer, &VideoFinalyzer::positionChanged, &finalyzer, [&work, at](int position) {
                if (at >= 0 && position >= at)
                    work.cancel();
            });
        },
        &work);
    QCOMPARE(run.finishedCount, 1);
    QVERIFY(!run.succeeded);
    QVERIFY(run.cancelled);
    QCOMPARE(run.errorString, QStringLiteral("Das Finalisieren wurde abgebrochen."));
    if (at >= 0) {
        QVERIFY(!run.positions.isEmpty());
        QCOMPARE(run.positions.last(), at);
    }
    QCOMPARE(folderContents(dir.path()), before);
    // Gone with the finalizer, but for a reading of the video's properties it gave up: that
    // ends on its own a moment later, on a loaded machine as late as the reader's own limit.
    // (Idle pooled threads of earlier runs may end meanwhile too.)
    QTRY_VERIFY_WITH_TIMEOUT(threadIds().subtract(threads).isEmpty(), 90000);
}

void TestVideoFinalyzer::readsWhatAnAviFileHolds_data()
{
    // The damage done to a good file of 50 frames, and where: the number of the frame whose chunk
    // or index entry is damaged, or a number of bytes.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("where");
    QTest::addColumn<bool>("isAvi");
    QTest::addColumn<bool>("riffSizeMatches");
    QTest::addColumn<int>("headerFrames");
    QTest::addColumn<int>("streamFrames");
    QTest::addColumn<int>("chunkFrames");
    QTest::addColumn<bool>("hasIndex");
    QTest::addColumn<int>("indexFrames");
    QTest::addColumn<int>("indexFramesInFile");
    QTest::addColumn<int>("readableFrames");

    QTest::newRow("whole") << "none" << 0 << true << true << 50 << 50 << 50 << true << 50 << 50 << 50;
    // A full disk: the headers, written last at the start, claim every frame.
    QTest::newRow("cut in the headers") << "cut at" << 40 << true << false << -1 << -1 << 0 << false << 0 << 0 << 0;
    QTest::newRow("cut before the first frame") << "cut in chunk" << 0 << true << false << 50 << 50 << 0 << false << 0 << 0 << 0;
    QTest::newRow("cut in frame 20") << "cut in chunk" << 20 << true << false << 50 << 50 << 20 << false << 0 << 0 << 20;
    QTest::newRow("cut in the last frame") << "cut in chunk" << 49 << true << false << 50 << 50 << 49 << false << 0 << 0 << 49;
    QTest::newRow("cut before the index") << "cut before index" << 0 << true << false << 50 << 50 << 50 << false << 0 << 0 << 50;
    // The last entry and part of the one before are gone.
    QTest::newRow("cut in the index") << "cut at end" << 20 << true << false << 50 << 50 << 50 << true << 48 << 48 << 48;
    QTest::newRow("chunk size past the end") << "chunk size" << 30 << true << true << 50 << 50 << 30 << true << 50 << 50 << 30;
    QTest::newRow("index entry past the end") << "entry offset" << 40 << true << true << 50 << 50 << 50 << true << 50 << 49 << 49;
    QTest::newRow("zeroed index") << "zero index" << 0 << true << true << 50 << 50 << 50 << true << 0 << 0 << 0;
    QTest::newRow("no AVI file") << "not avi" << 0 << false << false << -1 << -1 << 0 << false << 0 << 0 << 0;
    // As libvlc writes a file of 4 GiB or more: one RIFF chunk, its sizes and the index's offsets
    // modulo 2^32. A file of holes, the frames behind some 4 GiB of filler inside the "movi" list.
    QTest::newRow("past 4 GiB") << "past 4 GiB" << 0 << true << true << 50 << 50 << 50 << true << 50 << 50 << 50;
}

// The frames an AVI file holds, counted the ways players find them, whatever its sizes claim.
void TestVideoFinalyzer::readsWhatAnAviFileHolds()
{
    QFETCH(QString, damage);
    QFETCH(int, where);
    const QString good = m_dir.filePath(QStringLiteral("fifty.avi"));
    if (!QFileInfo::exists(good)) {
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                      QStringLiteral("-i"), QStringLiteral("testsrc2=s=720x576:r=25"), QStringLiteral("-frames:v"),
                      QStringLiteral("50"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-f"),
                      QStringLiteral("avi"), good});
        QVERIFY(ffmpeg.waitForFinished(60000));
        QCOMPARE(ffmpeg.exitCode(), 0);
    }
    QByteArray bytes = contents(good);
    const AviLayout layout = layoutOf(bytes);
    QCOMPARE(layout.chunks.size(), 50);
    const qint64 chunk = layout.chunks.at(where);
    const qint64 entry = layout.index + 8 + 16 * where;
    const int indexBytes = int(u32At(bytes, layout.index + 4));
    // What follows the bytes after a hole of gap bytes in the file.
    qint64 gap = 0;
    QByteArray tail;
    if (damage == QLatin1String("cut at"))
        bytes.truncate(where);
    else if (damage == QLatin1String("cut in chunk"))
        bytes.truncate(int(chunk + 8 + u32At(bytes, chunk + 4) / 2));
    else if (damage == QLatin1String("cut before index"))
        bytes.truncate(int(layout.index));
    else if (damage == QLatin1String("cut at end"))
        bytes.chop(where);
    else if (damage == QLatin1String("chunk size"))
        setU32At(bytes, chunk + 4, 0x7ffffff0);
    else if (damage == QLatin1String("entry offset"))
        setU32At(bytes, entry + 8, 0x7fffff00);
    else if (damage == QLatin1String("zero index"))
        bytes.replace(int(layout.index + 8), indexBytes, QByteArray(indexBytes, '\0'));
    else if (damage == QLatin1String("not avi"))
        bytes.replace(8, 4, "WAVE");
    else if (damage == QLatin1String("past 4 GiB")) {
        // A filler chunk as the "movi" list's first, of almost 4 GiB: everything after it lies
        // that much further on.
        const quint32 filler = 0xfffffff0;
        const quint32 moved = filler + 8;
        const qint64 first = layout.movi + 12;
        tail = bytes.mid(int(first));
        bytes.truncate(int(first));
        bytes += QByteArray("JUNK") + QByteArray(4, '\0');
        setU32At(bytes, first + 4, filler);
        gap = filler;
        setU32At(bytes, 4, u32At(bytes, 4) + moved);
        setU32At(bytes, layout.movi + 4, u32At(bytes, layout.movi + 4) + moved);
        const qint64 index = layout.index - first;
        for (qint64 at = index + 8; at + 16 <= tail.size(); at += 16)
            setU32At(tail, at + 8, u32At(tail, at + 8) + moved);
    } else
        QCOMPARE(damage, QStringLiteral("none"));

    const QString damaged = m_dir.filePath(QStringLiteral("damaged.avi"));
    {
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        if (gap > 0) {
            QVERIFY(file.seek(bytes.size() + gap));
            QCOMPARE(file.write(tail), qint64(tail.size()));
            QVERIFY(file.size() > (qint64(1) << 32));
        }
    }
    const AviFile avi = AviFile::read(damaged);
    QFile::remove(damaged);
    QTEST(avi.isAvi, "isAvi");
    QTEST(avi.riffSizeMatches, "riffSizeMatches");
    QTEST(int(avi.headerFrames), "headerFrames");
    QTEST(int(avi.streamFrames), "streamFrames");
    QTEST(int(avi.chunkFrames), "chunkFrames");
    QTEST(avi.hasIndex, "hasIndex");
    QTEST(int(avi.indexFrames), "indexFrames");
    QTEST(int(avi.indexFramesInFile), "indexFramesInFile");
    QTEST(int(avi.readableFrames()), "readableFrames");
}

QTEST_MAIN(TestVideoFinalyzer)
#include "tst_videofinalyzer.moc"
