// test-needs: x11
#include "support/testenv.h"
#include "support/testvideos.h"
#include "support/videotestmain.h"
#include "video/cliprenderer.h"
#include "video/videoplayer.h"

#include <QTemporaryDir>
#include <QTime>
#include <QWidget>

#include <cmath>

#include <csignal>
#include <ctime>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const int kWatchdogMs = 30000;
// How long a frame of TestVideos::numbered() lasts: it runs at 25 frames a second.
const int kFrameMs = 40;

// The whole process gets no processor for a while, as on a machine far too busy, from afterMs on:
// a child stops it and lets it go on (only calls a child of a threaded process may make). Returns
// the child, to be waited for.
pid_t stallThisProcess(int afterMs, int forMs)
{
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child != 0)
        return child;
    const auto sleepMs = [](int ms) {
        timespec span{ms / 1000, (ms % 1000) * 1000000L};
        nanosleep(&span, nullptr);
    };
    sleepMs(afterMs);
    kill(parent, SIGSTOP);
    sleepMs(forMs);
    kill(parent, SIGCONT);
    _exit(0);
}

// How many times the usual distance between picture and position is allowed: more where the
// build decodes slower than real time (the sanitizers), as on a machine too busy to keep up.
int slack()
{
    return qEnvironmentVariableIsSet("ZZ_SLOW_DECODING") ? 3 : 1;
}

} // namespace

// The player over every kind of video cameras write (see TestVideos::sourceKinds).
class TestPlayerKinds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void everyKindOfVideoShowsWhereItSays_data();
    void everyKindOfVideoShowsWhereItSays();
    void aFastRunAfterAJumpShowsWholePictures();
    void aStallAsItComesToRestStillShowsWhereItSays();

private:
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

void TestPlayerKinds::everyKindOfVideoShowsWhereItSays_data()
{
    QTest::addColumn<TestVideos::SourceKind>("kind");
    for (const TestVideos::SourceKind &kind : TestVideos::sourceKinds())
        QTest::newRow(qPrintable(kind.name)) << kind;
}

// Whatever the user does while paused (a pause, a jump by the slider or the buttons, another
// speed, a single frame, a fast run), the position the player shows and the picture a photo takes
// are the same frame, give or take the few frames libvlc's time reports allow, and the picture is
// a decoded one. The numbered frames tell which picture it is; the source's frame times, where
// it lies.
void TestPlayerKinds::everyKindOfVideoShowsWhereItSays()
{
    QFETCH(TestVideos::SourceKind, kind);
    QTemporaryDir dir;
    const QString video = TestVideos::numberedSource(dir.path(), kind);
    QVERIFY(!video.isEmpty());
    const QList<double> times = TestVideos::frameTimes(video);
    const QList<int> numbers = TestVideos::frameNumbers(video);
    QVERIFY(!numbers.isEmpty() && times.size() == numbers.size());
    const int toleranceMs = slack() * qMax(100, int(std::lround(3000.0 / kind.rate)));
    int shots = 0;
    // The picture a photo takes now, and where the player says it is.
    const auto check = [&](const char *step) {
        m_player->settle();
        const qint64 position = QTime(0, 0).msecsTo(m_player->position());
        const QString shot = dir.filePath(QStringLiteral("shot%1.png").arg(++shots));
        QVERIFY2(m_player->snapshot(shot), step);
        const QList<int> shown = TestVideos::frameNumbers(shot);
        QCOMPARE(shown.size(), 1);
        const int index = numbers.indexOf(shown.first());
        QVERIFY2(index >= 0, qPrintable(QStringLiteral("%1: a picture that is no frame of the video (%2) at %3 ms")
                                            .arg(QLatin1String(step)).arg(shown.first()).arg(position)));
        const qint64 shownMs = std::llround(times.at(index) * 1000);
        QVERIFY2(qAbs(position - shownMs) <= toleranceMs,
                 qPrintable(QStringLiteral("%1: position %2 ms, picture %3 at %4 ms")
                                .arg(QLatin1String(step)).arg(position).arg(shown.first()).arg(shownMs)));
    };
    m_player->setFile(video);
    m_player->play();
    QVERIFY(m_player->isLoaded());
    const qint64 first = std::llround(times.first() * 1000);
    QTRY_VERIFY_WITH_TIMEOUT(QTime(0, 0).msecsTo(m_player->position()) >= first + 1200, kWatchdogMs);
    m_player->pause();
    check("paused");
    m_player->seek(QTime(0, 0).addMSecs(int(first + 2000)));
    check("sought while paused");
    m_player->faster();
    m_player->seekRelative(-1000);
    check("one second back at another speed");
    m_player->clipRenderer()->nextFrame();
    check("one frame on");
    // From the start, at three times the speed: the decoder falls behind, but never leaves out a
    // picture others are decoded from.
    m_player->seek(QTime(0, 0));
    m_player->faster();
    m_player->faster();
    m_player->play();
    QTRY_VERIFY_WITH_TIMEOUT(QTime(0, 0).msecsTo(m_player->position()) >= first + 1500, kWatchdogMs);
    m_player->pause();
    check("run fast, then paused");
}

// MPEG-4 in AVI with a key picture only every 10 s: a jump while paused into the middle of a
// group, then a run at three times the speed, then a pause. A decoder that falls behind must not
// leave out a picture others are decoded from: the photo is a whole picture of the video, where
// the player says it is.
void TestPlayerKinds::aFastRunAfterAJumpShowsWholePictures()
{
    QTemporaryDir dir;
    const QString video = TestVideos::numbered(dir.path(), QStringLiteral("longgroups.avi"), 12,
                                               {"-c:v", "mpeg4", "-q:v", "4", "-bf", "2", "-g", "250", "-f", "avi"});
    QVERIFY(!video.isEmpty());
    m_player->setFile(video);
    m_player->play();
    QVERIFY(m_player->isLoaded());
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() >= QTime(0, 0, 0, 500), kWatchdogMs);
    m_player->pause();
    for (int round = 0; round < 3; ++round) {
        m_player->seek(QTime(0, 0, 4 + round));
        m_player->faster();
        m_player->faster();
        m_player->play();
        QTest::qWait(800);
        m_player->pause();
        m_player->settle();
        const QString shot = dir.filePath(QStringLiteral("shot%1.png").arg(round));
        QVERIFY(m_player->snapshot(shot));
        const QList<int> shown = TestVideos::frameNumbers(shot);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first() >= 0, "a garbled picture");
        const int frame = int(std::lround(QTime(0, 0).msecsTo(m_player->position()) / double(kFrameMs)));
        QVERIFY2(qAbs(frame - shown.first()) <= 3 * slack(), qPrintable(QStringLiteral("position at frame %1, picture %2").arg(frame).arg(shown.first())));
        m_player->slower();
        m_player->slower();
    }
}

// The machine stalls the player just before a jump while paused has reached its target: libvlc's
// clock runs on past it, and the pictures that come too late are left out. The player must still
// come to rest at the time asked for, showing the picture of the position it reports.
void TestPlayerKinds::aStallAsItComesToRestStillShowsWhereItSays()
{
    QTemporaryDir dir;
    const QString video = TestVideos::numbered(dir.path(), QStringLiteral("stall.mpg"), 8);
    QVERIFY(!video.isEmpty());
    m_player->setFile(video);
    m_player->play();
    QVERIFY(m_player->isLoaded());
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() >= QTime(0, 0, 1), kWatchdogMs);
    m_player->pause();
    m_player->settle();
    for (int round = 0; round < 3; ++round) {
        const QTime asked(0, 0, 3 + round);
        m_player->seek(asked);
        const pid_t stall = stallThisProcess(250, 600);
        QVERIFY(stall > 0);
        m_player->settle();
        // The stall is over, also where the player had come to rest before it.
        QCOMPARE(waitpid(stall, nullptr, 0), stall);
        m_player->settle();
        // A move that ran on past its target is made again rather than left where it ran to.
        QVERIFY2(qAbs(asked.msecsTo(m_player->position())) <= 3 * slack() * kFrameMs,
                 qPrintable(m_player->position().toString(QStringLiteral("mm:ss.zzz"))));
        const QString shot = dir.filePath(QStringLiteral("shot%1.png").arg(round));
        QVERIFY(m_player->snapshot(shot));
        const QList<int> shown = TestVideos::frameNumbers(shot);
        QCOMPARE(shown.size(), 1);
        const int frame = int(std::lround(QTime(0, 0).msecsTo(m_player->position()) / double(kFrameMs)));
        QVERIFY2(qAbs(frame - shown.first()) <= 3 * slack(),
                 qPrintable(QStringLiteral("position at frame %1, picture %2").arg(frame).arg(shown.first())));
    }
}

ZZ_VIDEO_X11_TEST_MAIN(TestPlayerKinds)
#include "tst_playerkinds.moc"
