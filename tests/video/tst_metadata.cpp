#include "support/testenv.h"
#include "support/testvideos.h"
#include "video/clip.h"
#include "video/cliphelper.h"
#include "video/media.h"
#include "video/metadatamanager.h"
#include "video/vlcmedia.h"
#include "video/vlcsource.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <numeric>

namespace {

// Generous: a pre-parse takes well under a second here and at most about ten anywhere.
const int kWatchdogMs = 60000;

// Waits until media has its result, whichever it is.
bool waitForResult(Media *media)
{
    // Polls every 10 ms. QTest::qWait also runs the event loop, so queued reports are delivered
    // while it waits.
    QDeadlineTimer watchdog(kWatchdogMs);
    while (media->metaDataState() == Media::Pending && !watchdog.hasExpired())
        QTest::qWait(10);
    // The state can change on the reading thread before its queued signals reach this one. One
    // pass delivers those already posted; tests that count reports still retry with QTRY.
    QCoreApplication::processEvents(); // the queued reports of that result
    // False only when the 60 s watchdog ran out with the media still Pending.
    return media->metaDataState() != Media::Pending;
}

} // namespace

class TestMetaData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void preparseReadsTheVideo_data();
    void preparseReadsTheVideo();
    void everyKindOfVideoOpens_data();
    void everyKindOfVideoOpens();
    void unreadableFileFails();
    void queuedMediaAreReadInOrder();
    void oddNamesOpen_data();
    void oddNamesOpen();
    void clipMadeBeforeTheMetadataTakesTheWholeMedia();
    void clipHelperStaysInsideItsClip();
    void mediaGivenUpWhileRead();

private:
    TestEnvironment m_env;
    // Holds the three shared videos made in initTestCase; they go when the test object goes.
    QTemporaryDir m_dir;
    QString m_pal;
    QString m_cif;
    QString m_short;
};

void TestMetaData::initTestCase()
{
    // A failed QVERIFY in initTestCase stops the whole run, so no later test sees an empty path.
    QVERIFY(m_dir.isValid());
    m_pal = TestVideos::pal(m_dir.path());
    m_cif = TestVideos::cif30(m_dir.path());
    // A 1.5 s program stream, used wherever any readable file will do.
    m_short = TestVideos::shortPal(m_dir.path(), QStringLiteral("short.mpg"), 1.5);
    QVERIFY(!m_pal.isEmpty() && !m_cif.isEmpty() && !m_short.isEmpty());
}

void TestMetaData::preparseReadsTheVideo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<unsigned>("width");
    QTest::addColumn<unsigned>("height");
    QTest::addColumn<float>("fps");
    QTest::addColumn<qint64>("shortestMs");
    QTest::addColumn<qint64>("longestMs");
    QTest::addColumn<qint64>("frames");

    // Frames: the length libvlc reads times the rate, to the nearest frame: the 113 frames of the
    // 4.5 s program stream, the last one included.
    QTest::newRow("PAL program stream") << "pal.mpg" << 720u << 576u << 25.0f << qint64(4500) << qint64(4560) << qint64(113);
    // 3 s at 30 fps gives 90 frames. The length may lie 100 ms either side.
    QTest::newRow("CIF at 30 fps") << "cif30.avi" << 352u << 288u << 30.0f << qint64(2900) << qint64(3100) << qint64(90);
}

void TestMetaData::preparseReadsTheVideo()
{
    QFETCH(QString, name);
    QFETCH(unsigned, width);
    QFETCH(unsigned, height);
    QFETCH(float, fps);
    QFETCH(qint64, shortestMs);
    QFETCH(qint64, longestMs);
    QFETCH(qint64, frames);

    // Nothing is called on the media before the wait: constructing it is enough to have it read.
    Media media(m_dir.filePath(name));
    QVERIFY(waitForResult(&media));
    QCOMPARE(media.metaDataState(), Media::Computed);

    const VLCSource *source = media.getSource();
    QVERIFY(source->isParsed());
    QVERIFY(source->hasVideo());
    QCOMPARE(source->getWidth(), width);
    QCOMPARE(source->getHeight(), height);
    // The rate is compared exactly as a float; 25 and 30 are exact in binary.
    QCOMPARE(source->getFps(), fps);
    QVERIFY2(source->getLength() >= shortestMs && source->getLength() <= longestMs,
             qPrintable(QString::number(source->getLength())));
    QCOMPARE(source->getNbFrames(), frames);

    const QImage snapshot = media.getSnapshotImage();
    QVERIFY(!snapshot.isNull());
    // The thumbnail size is fixed whatever the source's own size, whether 720×576 or 352×288.
    QCOMPARE(snapshot.size(), QSize(320, 180));
    QVERIFY(TestVideos::mostlyNonBlack(snapshot));
}

void TestMetaData::everyKindOfVideoOpens_data()
{
    // TestVideos supplies the rows, with the kind and seconds columns fetched below.
    TestVideos::addKindAndLengthRows();
}

// Whatever a camera wrote opens: its picture size and rate, a length that ends with its last
// picture, its frame count and a thumbnail.
void TestMetaData::everyKindOfVideoOpens()
{
    QFETCH(TestVideos::SourceKind, kind);
    QFETCH(double, seconds);
    QTemporaryDir dir;
    const QString video = TestVideos::numberedSource(dir.path(), kind, seconds);
    QVERIFY(!video.isEmpty());
    const QList<double> times = TestVideos::frameTimes(video);
    QVERIFY(!times.isEmpty());
    // The last picture ends one picture after it begins.
    const qint64 end = std::llround((times.last() + 1.0 / kind.rate) * 1000);

    Media media(video);
    QVERIFY(waitForResult(&media));
    QCOMPARE(media.metaDataState(), Media::Computed);
    const VLCSource *source = media.getSource();
    QVERIFY(source->hasVideo());
    QCOMPARE(source->getWidth(), unsigned(kind.storedWidth()));
    QCOMPARE(source->getHeight(), unsigned(kind.storedHeight()));
    // A picture stored turned is known as such, and shown in its upright shape.
    QCOMPARE(PictureTurn::swapsSides(source->orientation()), kind.rotated);
    if (kind.rotated) {
        // The ratio is reduced to lowest terms: a width of 1920 and a height of 1080 share 120,
        // giving "16/9".
        const int divisor = std::gcd(kind.width, kind.height);
        QCOMPARE(source->displayAspectRatio(), QStringLiteral("%1/%2").arg(kind.width / divisor).arg(kind.height / divisor));
    }
    QCOMPARE(qRound(source->getFps() * 100), qRound(kind.rate * 100));
    // The sound may run on a little past the picture.
    QVERIFY2(source->getLength() >= end - 25 && source->getLength() <= end + 150,
             qPrintable(QStringLiteral("length %1 ms, pictures end at %2 ms").arg(source->getLength()).arg(end)));
    // The frame count must match what frameCount derives from the length actually read, not the
    // number of pictures generated.
    QCOMPARE(source->getNbFrames(), VLCSource::frameCount(source->getLength(), source->getFps()));
    const QImage thumbnail = media.getSnapshotImage();
    QVERIFY(!thumbnail.isNull());
    QCOMPARE(thumbnail.size(), QSize(320, 180));
}

void TestMetaData::unreadableFileFails()
{
    const QString path = TestVideos::randomBytes(m_dir.path());
    // Failures are reported by the singleton manager, not by the media.
    QSignalSpy failed(MetaDataManager::getInstance(), &MetaDataManager::failedToCompute);
    Media media(path);
    int computed = 0;
    connect(&media, &Media::metaDataComputed, this, [&] { ++computed; });
    QVERIFY(waitForResult(&media));
    QCOMPARE(media.metaDataState(), Media::Failed);
    // The state is set before the report goes out.
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().value<Media *>(), &media);
    // A failed read never emits metaDataComputed.
    QCOMPARE(computed, 0);
    // The source keeps zero values and the media has no thumbnail.
    QCOMPARE(media.getSource()->getWidth(), 0u);
    QCOMPARE(media.getSource()->getFps(), 0.0f);
    QVERIFY(media.getSnapshotImage().isNull());
}

void TestMetaData::queuedMediaAreReadInOrder()
{
    QStringList order;
    // The manager is a QThread; one start for two media shows both were read in the same run.
    QSignalSpy runs(MetaDataManager::getInstance(), &QThread::started);
    Media first(m_pal);
    Media second(m_short);
    connect(&first, &Media::metaDataComputed, this, [&] { order << QStringLiteral("first"); });
    connect(&second, &Media::metaDataComputed, this, [&] { order << QStringLiteral("second"); });
    // The second media is waited on first; the order checked below is the order of the reports,
    // not of the waits.
    QVERIFY(waitForResult(&second));
    QVERIFY(waitForResult(&first));
    // Reports still queued when the state was read.
    QTRY_COMPARE(order.size(), 2);
    QCOMPARE(order, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    QCOMPARE(runs.count(), 1);
}

void TestMetaData::oddNamesOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("encoded");

    QTest::newRow("blank") << QStringLiteral("mit Leerzeichen.mpg") << QStringLiteral("mit%20Leerzeichen.mpg");
    QTest::newRow("umlaut") << QStringLiteral("Bäume.mpg") << QStringLiteral("B%C3%A4ume.mpg");
    QTest::newRow("hash") << QStringLiteral("Nr#1.mpg") << QStringLiteral("Nr%231.mpg");
    QTest::newRow("percent") << QStringLiteral("100%.mpg") << QStringLiteral("100%25.mpg");
    // "%41" must stay literal: the '%' is encoded as %25 rather than the pair being read as an
    // escape.
    QTest::newRow("percent and digits") << QStringLiteral("a%41.mpg") << QStringLiteral("a%2541.mpg");
}

void TestMetaData::oddNamesOpen()
{
    QFETCH(QString, name);
    QFETCH(QString, encoded);

    const QString path = m_dir.filePath(name);
    // QFile::copy will not overwrite, so any file already at that path is removed first.
    QFile::remove(path);
    QVERIFY(QFile::copy(m_short, path));
    Media media(path);
    // The directory is percent-encoded with '/' kept as is, then the encoded name is appended.
    const QString location = QStringLiteral("file://") + QString::fromLatin1(QUrl::toPercentEncoding(m_dir.path(), "/"))
                             + QLatin1Char('/') + encoded;
    QCOMPARE(media.getMrl(), location);
    // The same location reaches the libvlc media object.
    QCOMPARE(media.getSource()->getMedia()->mrl(), location);
    QVERIFY(waitForResult(&media));
    QCOMPARE(media.metaDataState(), Media::Computed);
    QCOMPARE(media.getSource()->getWidth(), 720u);
}

void TestMetaData::clipMadeBeforeTheMetadataTakesTheWholeMedia()
{
    auto owned = std::make_unique<Media>(m_pal);
    // The clip takes ownership, so a raw pointer is kept for waiting on the media.
    Media *media = owned.get();
    Clip clip(std::move(owned), 0, -1);
    // Nothing known yet: the clip is empty until the media reports.
    QCOMPARE(clip.end(), qint64(0));
    QCOMPARE(clip.getLength(), qint64(0));
    QVERIFY(waitForResult(media));
    // QTRY because the clip picks up the length only through the media's queued report.
    QTRY_COMPARE(clip.end(), qint64(113));
    QCOMPARE(clip.begin(), qint64(0));
    QCOMPARE(clip.getLength(), qint64(113));
    // 113 frames at 25 fps is 4.52 s.
    QCOMPARE(clip.getLengthSeconds(), qint64(5)); // 4.52 s, rounded

    // A clip of the known media keeps its own boundaries.
    Clip part(std::make_unique<Media>(m_short), 10, 35, QStringLiteral("{8c3a4b1e-1111-4a2b-9c3d-123456789abc}"));
    QCOMPARE(part.getUuid(), QUuid(QStringLiteral("{8c3a4b1e-1111-4a2b-9c3d-123456789abc}")));
    QVERIFY(waitForResult(part.getMedia()));
    QCOMPARE(part.begin(), qint64(10));
    QCOMPARE(part.end(), qint64(35));
    // Frames 10 to 35 are 25 frames, one second at 25 fps.
    QCOMPARE(part.getLengthSeconds(), qint64(1));
}

void TestMetaData::clipHelperStaysInsideItsClip()
{
    // On the heap because deleting the clip partway through is part of the test.
    auto *clip = new Clip(std::make_unique<Media>(m_short), 10, 50);
    QVERIFY(waitForResult(clip->getMedia()));
    // QPointer lets the test see the helper delete itself once its clip is gone.
    QPointer<ClipHelper> helper = new ClipHelper(clip);
    QCOMPARE(helper->begin(), qint64(10));
    QCOMPARE(helper->end(), qint64(50));
    QSignalSpy updated(helper.data(), &Helper::lengthUpdated);

    // 9 lies before the clip's begin of 10 and 51 after its end of 50, so neither is taken and no
    // lengthUpdated goes out.
    helper->setBegin(9);
    helper->setEnd(51);
    QCOMPARE(updated.count(), 0);
    helper->setBegin(20);
    helper->setEnd(40);
    QCOMPARE(updated.count(), 2);
    // 40 − 20.
    QCOMPARE(helper->length(), qint64(20));

    // String-based connection: this destroyed carries a QUuid, unlike
    // QObject::destroyed(QObject*).
    QSignalSpy gone(helper.data(), SIGNAL(destroyed(QUuid)));
    const QUuid uuid = helper->uuid();
    delete clip;
    // Emitted while the clip is being deleted, before delete returns.
    QCOMPARE(gone.count(), 1);
    QCOMPARE(gone.first().first().toUuid(), uuid);
    helper->setBegin(30); // after its clip: ignored, no crash
    QCOMPARE(helper->begin(), qint64(20));
    // The helper goes later, not inside the clip's delete.
    QTRY_VERIFY(helper.isNull());
}

// A media given up while queued or while its file is read goes without a report, and what
// comes after it is still read.
void TestMetaData::mediaGivenUpWhileRead()
{
    QSignalSpy failed(MetaDataManager::getInstance(), &MetaDataManager::failedToCompute);
    auto readingMedia = std::make_unique<Media>(m_pal);
    auto queuedMedia = std::make_unique<Media>(m_short);
    QPointer<Media> reading = readingMedia.get();
    QPointer<Media> queued = queuedMedia.get();
    int readingReports = 0;
    connect(reading.data(), &Media::metaDataComputed, this, [&] { ++readingReports; });
    // discard takes ownership. A media still queued is deleted at once, as the next line checks.
    MetaDataManager::getInstance()->discard(std::move(queuedMedia));
    QVERIFY(queued.isNull());
    // The media being read is deleted only once its read ends, which the QTRY below waits for.
    MetaDataManager::getInstance()->discard(std::move(readingMedia));

    // Shows the queue still works after both were given up.
    Media after(m_short);
    QVERIFY(waitForResult(&after));
    QCOMPARE(after.metaDataState(), Media::Computed);
    QTRY_VERIFY(reading.isNull());
    QCOMPARE(readingReports, 0);
    // A discarded media reports neither success nor failure.
    QCOMPARE(failed.count(), 0);

    // Deleting a media outright while its file is read waits for the read and then goes.
    auto *deleted = new Media(m_pal);
    // Gives the worker time to start on the media, so the delete lands during the read.
    QTest::qWait(200);
    delete deleted;
    // The manager still reads new media after a delete during a read.
    Media last(m_short);
    QVERIFY(waitForResult(&last));
    QCOMPARE(last.metaDataState(), Media::Computed);
}

QTEST_MAIN(TestMetaData)
#include "tst_metadata.moc"
