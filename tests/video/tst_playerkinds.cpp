// test-needs: x11
#include "support/testenv.h"
#include "support/testshard.h"
#include "support/testvideos.h"
#include "support/videotestmain.h"
#include "video/cliprenderer.h"
#include "video/stillview.h"
#include "video/videoplayer.h"

#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTime>
#include <QWidget>

namespace {

const int kWatchdogMs = 30000;

qint64 msOf(const QTime &time)
{
    return QTime(0, 0).msecsTo(time);
}

} // namespace

// The player over every kind of video cameras write (see TestVideos::sourceKinds), driven the
// way an inspector drives it: whatever was done, the picture shown, the time an observation
// stores and its photo are one frame of the video.
class TestPlayerKinds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void shownStoredAndPhotographedAreOneFrame_data();
    void shownStoredAndPhotographedAreOneFrame();
    void playResumesWhereThePlayerRests_data();
    void playResumesWhereThePlayerRests();

private:
    // Takes the time and the photo as the main window takes them for an observation (the
    // photo written to the folder as shot<shots>.jpg), and checks that they, the position
    // shown and the picture on screen are one frame of the video of these frames; done names
    // what was done, stored gets the time taken.
    void checkOneFrame(const QString &folder, const QList<double> &times, const QList<int> &numbers,
                       const QString &done, qint64 *stored);
    int m_shots = 0;
    TestEnvironment m_env;
    QWidget *m_widget = nullptr;
    VideoPlayer *m_player = nullptr;
};

void TestPlayerKinds::initTestCase()
{
    m_widget = new QWidget;
    m_widget->resize(360, 288);
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget));
}

void TestPlayerKinds::cleanupTestCase()
{
    delete m_widget;
}

void TestPlayerKinds::init()
{
    m_player = new VideoPlayer(m_widget);
}

void TestPlayerKinds::cleanup()
{
    delete m_player;
    m_player = nullptr;
}

void TestPlayerKinds::shownStoredAndPhotographedAreOneFrame_data()
{
    QTest::addColumn<TestVideos::SourceKind>("kind");
    const QList<TestVideos::SourceKind> kinds = TestVideos::sourceKinds();
    for (int i = 0; i < kinds.size(); ++i) {
        if (TestShard::isMine(i))
            QTest::newRow(qPrintable(kinds.at(i).name)) << kinds.at(i);
    }
}

void TestPlayerKinds::checkOneFrame(const QString &folder, const QList<double> &times, const QList<int> &numbers,
                                    const QString &done, qint64 *stored)
{
    // As the main window takes them: the time and the photo of one picture.
    const StillPicture still = m_player->still();
    QVERIFY2(!still.isNull(), qPrintable(done));
    *stored = still.positionMs();
    const QString path = QDir(folder).filePath(QStringLiteral("shot%1.jpg").arg(++m_shots));
    QVERIFY2(VideoPlayer::savePicture(still, path), qPrintable(done));
    const int photographed = TestVideos::pictureNumber(QImage(path));
    const int frame = TestVideos::frameAt(times, *stored);
    QVERIFY2(frame >= 0, qPrintable(QStringLiteral("%1: stored %2 ms, before the first frame").arg(done).arg(*stored)));
    QVERIFY2(photographed == numbers.at(frame),
             qPrintable(QStringLiteral("%1: stored %2 ms, the time of frame %3, photo of frame %4")
                            .arg(done).arg(*stored).arg(numbers.at(frame)).arg(photographed)));
    // The position shown and the picture on screen are that picture's too.
    const qint64 position = msOf(m_player->position());
    QVERIFY2(position == *stored, qPrintable(QStringLiteral("%1: position %2 ms, stored %3 ms").arg(done).arg(position).arg(*stored)));
    const auto *view = m_widget->findChild<StillView *>();
    QVERIFY2(view && view->isVisible(), qPrintable(done));
    QVERIFY2(TestVideos::pictureNumber(view->picture()) == photographed, qPrintable(done));
}

// A series of random actions with a fixed seed per kind: play a while and pause, the slider, the
// jump buttons, single frames either way, a faster run, a jump while playing; and before any of
// them, a photo of a video just opened. After each, the time and the photo are taken as the main
// window takes them for an observation, and the position and the picture on screen are looked at.
void TestPlayerKinds::shownStoredAndPhotographedAreOneFrame()
{
    QFETCH(TestVideos::SourceKind, kind);
    QTemporaryDir dir;
    const QString video = TestVideos::numberedSource(dir.path(), kind);
    QVERIFY(!video.isEmpty());
    const QList<double> times = TestVideos::frameTimes(video);
    const QList<int> numbers = TestVideos::frameNumbers(video);
    QVERIFY(!numbers.isEmpty() && times.size() == numbers.size());
    ClipRenderer *renderer = m_player->clipRenderer();
    QString done;
    const auto check = [&] {
        qint64 stored = -1;
        checkOneFrame(dir.path(), times, numbers, done, &stored);
    };
    const auto playing = [&](bool on) {
        if (renderer->isPlaying() != on)
            m_player->play();
    };

    m_player->setFile(video);
    done = QStringLiteral("opened, not played");
    check();
    if (QTest::currentTestFailed())
        return;
    m_player->play();
    QVERIFY(m_player->isLoaded());
    const int lengthSeconds = int(msOf(m_player->length()) / 1000);

    // A walk of its own for each kind, so that the ends of the videos are met in some.
    QRandomGenerator random(qHash(kind.name));
    for (int action = 0; action < 10; ++action) {
        switch (random.bounded(6)) {
        case 0: {
            const int ms = 200 + random.bounded(700);
            done = QStringLiteral("played %1 ms, paused").arg(ms);
            playing(true);
            QTest::qWait(ms);
            playing(false);
            break;
        }
        case 1: {
            const int second = random.bounded(lengthSeconds + 1);
            done = QStringLiteral("slider to %1 s while paused").arg(second);
            playing(false);
            m_player->seek(QTime(0, 0).addSecs(second));
            break;
        }
        case 2: {
            static const int jumps[] = {-5000, -1000, 1000, 5000};
            const int jump = jumps[random.bounded(4)];
            done = QStringLiteral("jumped %1 ms while paused").arg(jump);
            playing(false);
            m_player->seekRelative(jump);
            break;
        }
        case 3: {
            const int steps = 1 + random.bounded(3);
            const bool back = random.bounded(2) == 1;
            done = QStringLiteral("%1 frames %2").arg(steps).arg(back ? QStringLiteral("back") : QStringLiteral("on"));
            for (int i = 0; i < steps; ++i)
                back ? m_player->previousFrame() : m_player->nextFrame();
            break;
        }
        case 4: {
            const int faster = 1 + random.bounded(3);
            done = QStringLiteral("played %1 times as fast, paused").arg(faster + 1);
            playing(true);
            for (int i = 0; i < faster; ++i)
                m_player->faster();
            QTest::qWait(300 + random.bounded(500));
            playing(false);
            for (int i = 0; i < faster; ++i)
                m_player->slower();
            break;
        }
        default: {
            const int jump = random.bounded(2) == 1 ? 1000 : -1000;
            done = QStringLiteral("jumped %1 ms while playing, paused").arg(jump);
            playing(true);
            m_player->seekRelative(jump);
            QTest::qWait(300);
            playing(false);
            break;
        }
        }
        check();
        if (QTest::currentTestFailed())
            return;
    }
}

void TestPlayerKinds::playResumesWhereThePlayerRests_data()
{
    shownStoredAndPhotographedAreOneFrame_data();
}

// A play after a move while paused goes on from the picture moved to, also once the video was
// played through its end; and each pause comes to rest on one frame.
void TestPlayerKinds::playResumesWhereThePlayerRests()
{
    QFETCH(TestVideos::SourceKind, kind);
    QTemporaryDir dir;
    const QString video = TestVideos::numberedSource(dir.path(), kind);
    QVERIFY(!video.isEmpty());
    const QList<double> times = TestVideos::frameTimes(video);
    const QList<int> numbers = TestVideos::frameNumbers(video);
    QVERIFY(!numbers.isEmpty() && times.size() == numbers.size());
    m_player->setFile(video);
    const qint64 lengthMs = msOf(m_player->length());
    // The second after the one the first picture comes in, which it fills.
    const int second = int(times.first()) + 1;
    QVERIFY(lengthMs >= (second + 1) * 1000);
    ClipRenderer *renderer = m_player->clipRenderer();
    qint64 stored = -1;
    const auto playAndPause = [&](const QString &done) {
        m_player->play();
        QVERIFY2(renderer->isPlaying(), qPrintable(done));
        QTest::qWait(300);
        m_player->pause();
        checkOneFrame(dir.path(), times, numbers, done, &stored);
    };
    const auto moveAndPlay = [&](const QString &when) {
        QString done = QStringLiteral("%1: slider to %2 s while paused").arg(when).arg(second);
        m_player->seek(QTime(0, 0).addSecs(second));
        checkOneFrame(dir.path(), times, numbers, done, &stored);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(stored / 1000 == second, qPrintable(QStringLiteral("%1: stored %2 ms").arg(done).arg(stored)));
        done = QStringLiteral("%1: played from %2 s and paused").arg(when).arg(second);
        playAndPause(done);
        if (QTest::currentTestFailed())
            return;
        // On from there, not anew from the beginning; libvlc's clock may name the picture before
        // the one it went on from.
        QVERIFY2(stored >= second * 1000 - qRound(1000 / kind.rate),
                 qPrintable(QStringLiteral("%1: stored %2 ms").arg(done).arg(stored)));
    };

    playAndPause(QStringLiteral("played and paused"));
    if (QTest::currentTestFailed())
        return;
    moveAndPlay(QStringLiteral("before the end"));
    if (QTest::currentTestFailed())
        return;

    QSignalSpy stopped(m_player, &VideoPlayer::stopped);
    m_player->seek(QTime(0, 0).addSecs(int(lengthMs / 1000)));
    m_player->play();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, kWatchdogMs);
    checkOneFrame(dir.path(), times, numbers, QStringLiteral("played through the end"), &stored);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(TestVideos::frameAt(times, stored), 0);
    playAndPause(QStringLiteral("after the end: played and paused"));
    if (QTest::currentTestFailed())
        return;
    moveAndPlay(QStringLiteral("after the end"));
}

ZZ_VIDEO_X11_TEST_MAIN(TestPlayerKinds)
#include "tst_playerkinds.moc"
