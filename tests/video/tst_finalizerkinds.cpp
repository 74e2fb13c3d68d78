#include "support/finalizerun.h"
#include "support/testshard.h"
#include "support/testvideos.h"
#include "video/videofinalyzer.h"
#include "video/vlcbackend.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

// The video finalizer over every kind of video cameras write (see TestVideos::sourceKinds).
class TestFinalizerKinds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void copiesEveryKindOfVideo_data();
    void copiesEveryKindOfVideo();
};

void TestFinalizerKinds::initTestCase()
{
    VLCBackend::getInstance();
}

void TestFinalizerKinds::copiesEveryKindOfVideo_data()
{
    QTest::addColumn<TestVideos::SourceKind>("kind");
    const QList<TestVideos::SourceKind> kinds = TestVideos::sourceKinds();
    for (int i = 0; i < kinds.size(); ++i) {
        if (TestShard::isMine(i))
            QTest::newRow(qPrintable(kinds.at(i).name)) << kinds.at(i);
    }
}

// Whatever a camera wrote, the copy shows at each 1/25 s the picture the source shows then:
// every picture of a 25 fps source once and in order (its first and last ones too, across a clock
// that starts anew, from the first one an edit list shows, up to where a file without its index
// was cut off), of 30 and 29.97 fps sources one in six left out evenly, of a variable rate the
// slow pictures repeated, and black where the picture starts after the sound; upright where the
// file is stored turned.
// A source whose picture starts with its sound, give or take the half second audio and video are
// often apart, starts with its picture.
void TestFinalizerKinds::copiesEveryKindOfVideo()
{
    QFETCH(TestVideos::SourceKind, kind);
    QTemporaryDir dir;
    const QString video = TestVideos::numberedSource(dir.path(), kind);
    QVERIFY(!video.isEmpty());
    QList<double> times = TestVideos::frameTimes(video);
    const QList<int> numbers = TestVideos::frameNumbers(video);
    QVERIFY(!numbers.isEmpty() && times.size() == numbers.size());
    // A picture that starts within half a second of the sound starts the copy.
    const double start = times.first();
    if (start < 0.5) {
        for (double &time : times)
            time -= start;
    }
    const QList<int> pictures = TestVideos::expectedAt25(times, numbers);

    const FinalizeRun run = finalizeAndWait(video);
    QVERIFY2(run.succeeded, qPrintable(run.errorString));
    QString errors;
    const QList<int> copied = TestVideos::frameNumbers(VideoFinalyzer::outputPath(video), &errors);
    QCOMPARE(errors, QString());
    QCOMPARE(copied, pictures);
}

QTEST_MAIN(TestFinalizerKinds)
#include "tst_finalizerkinds.moc"
