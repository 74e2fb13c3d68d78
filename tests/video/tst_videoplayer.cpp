// test-needs: x11
#include "foundation/progressdialog.h"
#include "support/playbackwatch.h"
#include "support/testenv.h"
#include "support/testshard.h"
#include "support/testvideos.h"
#include "support/videotestmain.h"
#include "video/cliprenderer.h"
#include "video/stillview.h"
#include "video/videoplayer.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

const int kWatchdogMs = 30000;

// Whether an operation shows a progress window: looked for as each window is shown and every few
// milliseconds while the operation runs.
class BusyWatcher : public QObject
{
public:
    BusyWatcher()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                m_seen = m_seen || (qobject_cast<ProgressDialog *>(widget) && widget->isVisible());
        });
        m_timer.start();
        qApp->installEventFilter(this);
    }
    bool seen() const { return m_seen; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        m_seen = m_seen || (event->type() == QEvent::Show && qobject_cast<ProgressDialog *>(watched));
        return false;
    }

private:
    QTimer m_timer;
    bool m_seen = false;
};

bool busyWindowOpen()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<ProgressDialog *>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

QTime at(int seconds, int ms = 0)
{
    return QTime(0, 0).addMSecs(seconds * 1000 + ms);
}

// The position once the picture of the last move has come.
QTime settledPosition(VideoPlayer &player)
{
    player.settle();
    return player.position();
}

// What the user does in quick succession while the player plays.
enum class Handling {
    DragWhilePlaying,
    PlayAfterPause,
    MoveAfterPlay,
    PauseWhileMoving,
};

// The kinds of move after which the sound must go on with the picture.
enum class Move {
    BeforeFirstPlay,
    SliderWhilePaused,
    BackWhilePaused,
    OnWhilePaused,
    SliderWhilePlaying,
    BackWhilePlaying,
    OnWhilePlaying,
    PauseOnly,
    StepsOn,
    StepsBack,
};

// What was heard and seen after a move: the whole seconds whose first picture was shown, in order;
// the seconds of the beeps heard meanwhile, in order, with when each was heard; and how far each
// beep lay behind the picture of its second (negative: ahead), in microseconds.
struct SoundOffsets
{
    QList<int> shownSeconds;
    QList<int> heardSeconds;
    QList<qint64> heardAtUs;
    QList<qint64> offsetsUs;
    // The pictures and beeps with their times after the move, for a failure to show.
    QString trace;
};

} // namespace

Q_DECLARE_METATYPE(Move)
Q_DECLARE_METATYPE(Handling)

class TestVideoPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void withoutAVideoNothingHappens();
    void loadsAsItIsSetAndPlays();
    void pausesStopsAndStartsAgain();
    void thePositionFollowsThePlayToTheEnd();
    void rateSteps();
    void seeksInWholeSeconds();
    void relativeSeeksStayInsideTheVideo_data();
    void relativeSeeksStayInsideTheVideo();
    void snapshotsInTheNamedFormat_data();
    void snapshotsInTheNamedFormat();
    void failedSnapshotKeepsTheEarlierPhoto();
    void snapshotNeverWritesThroughALink();
    void thePictureOnScreenIsThePhoto_data();
    void thePictureOnScreenIsThePhoto();
    void unreadableVideoEndsTheFirstPlay();
    void whatCannotPlayIsReportedAtOnce_data();
    void whatCannotPlayIsReportedAtOnce();
    void noPictureOfTheVideoBefore_data();
    void noPictureOfTheVideoBefore();
    void aDialogOverThePausedPictureLeavesItWhole_data();
    void aDialogOverThePausedPictureLeavesItWhole();
    void aLongPlayStartsNoDesktopProgram();
    void quickMovesEndWhereTheLastOneWent_data();
    void quickMovesEndWhereTheLastOneWent();
    void theSoundGoesOnWithThePicture_data();
    void theSoundGoesOnWithThePicture();

private:
    void loadAndPause(int seconds);
    // Plays the beeping video (from fromSecond, moved there before the first play), makes the move
    // once it has played a little over a second, and lines up what is heard and seen from then on.
    SoundOffsets soundAfter(Move move, int fromSecond);

    TestEnvironment m_env;
    QTemporaryDir m_dir;
    QString m_pal;
    QWidget *m_widget = nullptr;
    VideoPlayer *m_player = nullptr;
    // Made as the sound is first listened to, kept to the end.
    std::unique_ptr<PlaybackWatch::SoundServer> m_soundServer;
    std::unique_ptr<PlaybackWatch::SoundRecording> m_recording;
    QString m_beeping;
    // The offsets of plain playing from the start.
    QList<qint64> m_plainOffsetsUs;
};

void TestVideoPlayer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_pal = TestVideos::pal(m_dir.path());
    QVERIFY(!m_pal.isEmpty());
    m_widget = new QWidget;
    m_widget->resize(360, 288);
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget));
}

void TestVideoPlayer::cleanupTestCase()
{
    m_recording.reset();
    m_soundServer.reset();
    delete m_widget;
}

void TestVideoPlayer::init()
{
    if (TestShard::isCurrentFunctionElsewhere())
        QSKIP("runs as a test of its own, with nothing beside it");
    m_player = new VideoPlayer(m_widget);
}

void TestVideoPlayer::cleanup()
{
    delete m_player;
    m_player = nullptr;
}

void TestVideoPlayer::loadAndPause(int seconds)
{
    m_player->setFile(m_pal);
    m_player->play();
    QVERIFY(m_player->isLoaded());
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() > at(0), kWatchdogMs);
    m_player->pause();
    m_player->seek(at(seconds));
    QCOMPARE(settledPosition(*m_player), at(seconds));
}

void TestVideoPlayer::withoutAVideoNothingHappens()
{
    QSignalSpy positions(m_player, &VideoPlayer::positionChanged);
    m_player->setFile(m_dir.filePath(QStringLiteral("missing.mpg")));
    QVERIFY(m_player->file().isEmpty());
    m_player->play();
    m_player->faster();
    m_player->seekRelative(5000);
    m_player->pause();
    m_player->stop();
    QVERIFY(!m_player->isLoaded());
    QVERIFY(!m_player->position().isValid());
    QVERIFY(!m_player->length().isValid());
    QCOMPARE(m_player->rate(), 1.0);
    QVERIFY(!m_player->snapshot(m_dir.filePath(QStringLiteral("none.png"))));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("none.png"))));
    QCOMPARE(positions.count(), 0);
}

// The video's properties are read as it is set, with no busy window unless that takes a while
// (a loaded machine): its length is known, and it plays without loading anything more.
void TestVideoPlayer::loadsAsItIsSetAndPlays()
{
    QSignalSpy lengths(m_player, &VideoPlayer::lengthChanged);
    QSignalSpy positions(m_player, &VideoPlayer::positionChanged);
    {
        BusyWatcher watcher;
        QElapsedTimer reading;
        reading.start();
        m_player->setFile(m_pal);
        QVERIFY(!watcher.seen() || reading.elapsed() >= VideoPlayer::kLoadWindowAfterMs);
    }
    QCOMPARE(m_player->file(), m_pal);
    QVERIFY(!busyWindowOpen());
    QVERIFY(m_player->isLoaded());
    QCOMPARE(lengths.count(), 1);
    QCOMPARE(lengths.first().first().toTime(), at(4, 520)); // 113 frames at 25 fps
    QCOMPARE(m_player->length(), at(4, 520));
    {
        BusyWatcher watcher;
        m_player->play();
        QVERIFY(!watcher.seen());
    }

    // Positions come while it plays, counting up.
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() >= at(1), kWatchdogMs);
    QTRY_VERIFY_WITH_TIMEOUT(positions.count() >= 3, kWatchdogMs);
    QVERIFY(positions.last().first().toTime() > positions.first().first().toTime());
}

void TestVideoPlayer::pausesStopsAndStartsAgain()
{
    QSignalSpy stopped(m_player, &VideoPlayer::stopped);
    m_player->setFile(m_pal);
    m_player->play();
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() >= at(1), kWatchdogMs);
    m_player->pause();
    const QTime paused = settledPosition(*m_player);
    QTest::qWait(300);
    QCOMPARE(m_player->position(), paused);

    m_player->play(); // resumes
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() > paused, kWatchdogMs);

    m_player->stop();
    QCOMPARE(stopped.count(), 1);
    // At rest on the first picture, where the next play starts.
    QCOMPARE(settledPosition(*m_player), at(0));
    m_player->play(); // from the beginning
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() > at(0), kWatchdogMs);
    QVERIFY(m_player->position() < paused);
}

// The position moves on through the last fraction of a second of the 4.5 s video: past the four
// whole seconds where a count of whole seconds stopped it. Positions are sampled, so the last one
// seen may lie a sampling step before the end on a busy machine.
void TestVideoPlayer::thePositionFollowsThePlayToTheEnd()
{
    QSignalSpy stopped(m_player, &VideoPlayer::stopped);
    QSignalSpy positions(m_player, &VideoPlayer::positionChanged);
    m_player->setFile(m_pal);
    m_player->play();
    QVERIFY(stopped.wait(kWatchdogMs));
    QTime latest(0, 0);
    for (const QList<QVariant> &arguments : qAsConst(positions))
        latest = qMax(latest, arguments.at(0).toTime());
    QVERIFY2(latest > at(4), qPrintable(latest.toString(QStringLiteral("ss.zzz"))));
}

void TestVideoPlayer::rateSteps()
{
    m_player->setFile(m_pal);
    m_player->play();
    for (int i = 0; i < 5; ++i)
        m_player->faster();
    QCOMPARE(m_player->rate(), 6.0);
    for (int i = 0; i < 20; ++i)
        m_player->faster();
    QCOMPARE(m_player->rate(), 16.0);
    m_player->slower();
    QCOMPARE(m_player->rate(), 15.0);
    for (int i = 0; i < 20; ++i)
        m_player->slower();
    QCOMPARE(m_player->rate(), 1.0);
    m_player->faster();
    m_player->seekRelative(1000);
    QCOMPARE(m_player->rate(), 1.0);
}

void TestVideoPlayer::seeksInWholeSeconds()
{
    loadAndPause(1);
    // 00:00:02.900 lies in second 2.
    m_player->seek(at(2, 900));
    QCOMPARE(settledPosition(*m_player), at(2));

    // At a rate that is no whole number the seek lands in the same second too (its first frame
    // starts a little after the second's start).
    const QString ntsc = TestVideos::ntsc(m_dir.path());
    m_player->setFile(ntsc);
    m_player->play();
    QVERIFY(m_player->isLoaded());
    QCOMPARE(m_player->clipRenderer()->getFps(), 30000.0f / 1001.0f);
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() > at(0), kWatchdogMs);
    m_player->pause();
    m_player->seek(at(2));
    QCOMPARE(QTime(0, 0).secsTo(settledPosition(*m_player)), 2);
}

void TestVideoPlayer::relativeSeeksStayInsideTheVideo_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("ms");
    QTest::addColumn<QTime>("to");

    QTest::newRow("5 s on, 2 s before the end") << 2 << 5000 << at(4);
    QTest::newRow("5 s back at 00:00:02") << 2 << -5000 << at(0);
    QTest::newRow("1 s back") << 3 << -1000 << at(2);
    QTest::newRow("1 s on") << 1 << 1000 << at(2);
}

void TestVideoPlayer::relativeSeeksStayInsideTheVideo()
{
    QFETCH(int, from);
    QFETCH(int, ms);
    QFETCH(QTime, to);

    loadAndPause(from);
    m_player->faster();
    QSignalSpy positions(m_player, &VideoPlayer::positionChanged);
    m_player->seekRelative(ms);
    QCOMPARE(m_player->rate(), 1.0);
    // The position goes with the picture, the first of that second; reported as it comes.
    QCOMPARE(settledPosition(*m_player), to);
    QVERIFY(!positions.isEmpty());
    QCOMPARE(positions.last().first().toTime(), to);
}

void TestVideoPlayer::snapshotsInTheNamedFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");

    QTest::newRow("png") << QStringLiteral("shot.png") << QByteArray("png");
    QTest::newRow("jpg") << QStringLiteral("img_1_2.jpg") << QByteArray("jpeg");
    QTest::newRow("no known suffix: png") << QStringLiteral("shot.xyz") << QByteArray("png");
}

void TestVideoPlayer::snapshotsInTheNamedFormat()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);

    loadAndPause(2);
    const QString path = m_dir.filePath(name);
    QFile::remove(path);
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    QVERIFY(m_player->snapshot(path));
    // Only the picture is new in the folder: no private copies left beside it.
    const QStringList after = QDir(m_dir.path()).entryList(QDir::Files);
    QCOMPARE(QSet<QString>(after.begin(), after.end()), QSet<QString>(before.begin(), before.end()) + QSet<QString>{name});
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage picture = reader.read();
    QCOMPARE(picture.size(), QSize(720, 576));
    QVERIFY(TestVideos::mostlyNonBlack(picture));

    // A folder that does not exist: nothing written, and the caller hears of it.
    QVERIFY(!m_player->snapshot(m_dir.filePath(QStringLiteral("missing/shot.png"))));
}

// A photo the disk cannot take whole leaves the earlier one of that name as it was: the limit
// stops the photo, an uncompressed bitmap larger than it.
void TestVideoPlayer::failedSnapshotKeepsTheEarlierPhoto()
{
    loadAndPause(2);
    const QString path = m_dir.filePath(QStringLiteral("img_1_1.bmp"));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("die Aufnahme von gestern");
    earlier.close();
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);

    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 1024 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool taken = m_player->snapshot(path);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, previousSignal);

    QVERIFY(!taken);
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("die Aufnahme von gestern"));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);

    // With room the photo replaces it.
    QVERIFY(m_player->snapshot(path));
    QCOMPARE(QImageReader(path).size(), QSize(720, 576));
}

// A link at the photo's name to a file elsewhere gives way to the photo; that file stays as it was.
void TestVideoPlayer::snapshotNeverWritesThroughALink()
{
    loadAndPause(2);
    const QString outside = m_dir.filePath(QStringLiteral("fremd.png"));
    QFile other(outside);
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("nicht meins");
    other.close();
    const QString path = m_dir.filePath(QStringLiteral("img_1_3.png"));
    QFile::remove(path);
    QVERIFY(QFile::link(outside, path));
    QVERIFY(m_player->snapshot(path));
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(QImageReader(path).size(), QSize(720, 576));
    QVERIFY(other.open(QIODevice::ReadOnly));
    QCOMPARE(other.readAll(), QByteArray("nicht meins"));
}

void TestVideoPlayer::thePictureOnScreenIsThePhoto_data()
{
    QTest::addColumn<int>("stepsAfterPause");
    QTest::addColumn<bool>("stop");
    QTest::newRow("paused") << 0 << false;
    QTest::newRow("paused, then two frames on") << 2 << false;
    QTest::newRow("stopped") << 0 << true;
}

// The decoded picture covers libvlc's in the window: what the screen shows at rest is the photo,
// and the position is its time.
void TestVideoPlayer::thePictureOnScreenIsThePhoto()
{
    QFETCH(int, stepsAfterPause);
    QFETCH(bool, stop);
    const QString video = m_dir.filePath(QStringLiteral("numbered.mpg"));
    if (!QFileInfo::exists(video))
        QVERIFY(!TestVideos::numbered(m_dir.path(), QStringLiteral("numbered.mpg"), 6).isEmpty());
    const QList<double> times = TestVideos::frameTimes(video);
    const QList<int> numbers = TestVideos::frameNumbers(video);
    m_player->setFile(video);
    m_player->play();
    QVERIFY(m_player->isLoaded());
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() >= at(1), kWatchdogMs);
    if (stop)
        m_player->stop();
    else
        m_player->pause();
    for (int i = 0; i < stepsAfterPause; ++i)
        m_player->nextFrame();
    const QTime position = settledPosition(*m_player);
    const QString shot = m_dir.filePath(QStringLiteral("paused.png"));
    QVERIFY(m_player->snapshot(shot));
    const int photographed = TestVideos::pictureNumber(QImage(shot));
    QCOMPARE(photographed, numbers.at(TestVideos::frameAt(times, QTime(0, 0).msecsTo(position))));
    if (stop)
        QCOMPARE(photographed, numbers.first());
    // The window's pixels, children and libvlc's own window included, once painted.
    QTRY_COMPARE_WITH_TIMEOUT(TestVideos::pictureNumber(m_widget->screen()->grabWindow(m_widget->winId()).toImage()),
                              photographed, kWatchdogMs);
}

void TestVideoPlayer::noPictureOfTheVideoBefore_data()
{
    QTest::addColumn<QString>("next");
    QTest::newRow("no video") << QString();
    QTest::newRow("a video that is missing") << QStringLiteral("missing.mpg");
}

// Once another inspection's video (or none) is set, the picture of the paused video before is
// covered: the area is black, whatever libvlc's own window still holds.
void TestVideoPlayer::noPictureOfTheVideoBefore()
{
    QFETCH(QString, next);
    loadAndPause(1);
    auto *view = m_widget->findChild<StillView *>();
    QVERIFY(view);
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible() && !view->picture().isNull(), kWatchdogMs);
    m_player->setFile(next.isEmpty() ? QString() : m_dir.filePath(next));
    QVERIFY(view->isVisible());
    QVERIFY(view->picture().isNull());
    QCOMPARE(view->geometry(), view->parentWidget()->rect());
}

void TestVideoPlayer::aDialogOverThePausedPictureLeavesItWhole_data()
{
    QTest::addColumn<QSize>("area");
    QTest::newRow("smaller than the video") << QSize(360, 288);
    QTest::newRow("larger than the video") << QSize(1000, 640);
}

// A modal dialog opened over the paused player and closed again: the area shows the still picture
// scaled into it as before, pixel for pixel, with nothing of libvlc's own window in it.
void TestVideoPlayer::aDialogOverThePausedPictureLeavesItWhole()
{
    QFETCH(QSize, area);
    const QSize before = m_widget->size();
    m_widget->resize(area);
    const QString video = m_dir.filePath(QStringLiteral("numbered.mpg"));
    if (!QFileInfo::exists(video))
        QVERIFY(!TestVideos::numbered(m_dir.path(), QStringLiteral("numbered.mpg"), 6).isEmpty());
    m_player->setFile(video);
    m_player->play();
    QVERIFY(m_player->isLoaded());
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() >= at(1), kWatchdogMs);
    m_player->pause();
    settledPosition(*m_player);
    auto *view = m_widget->findChild<StillView *>();
    QVERIFY(view);
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible() && !view->picture().isNull(), kWatchdogMs);
    QCOMPARE(view->geometry(), m_widget->rect());
    const QImage expected = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto onScreen = [this] {
        return m_widget->screen()->grabWindow(m_widget->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    QTRY_VERIFY_WITH_TIMEOUT(onScreen() == expected, kWatchdogMs);

    {
        QDialog dialog(m_widget);
        dialog.resize(area / 2);
        QTimer::singleShot(300, &dialog, &QDialog::accept);
        dialog.exec();
    }
    // Whatever repaints the area after the dialog has had its time.
    QTest::qWait(500);
    QVERIFY(onScreen() == expected);
    m_widget->resize(before);
}

void TestVideoPlayer::unreadableVideoEndsTheFirstPlay()
{
    // Should the first play hang, the watchdog ends the test instead of the test runner's limit.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { qFatal("the first play of an unreadable video did not end"); });
    watchdog.start(VideoPlayer::kLoadLimitMs * 3);

    const QString path = TestVideos::randomBytes(m_dir.path());
    QSignalSpy failed(m_player, &VideoPlayer::loadFailed);
    QSignalSpy lengths(m_player, &VideoPlayer::lengthChanged);
    m_player->setFile(path);
    m_player->play();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), path);
    QVERIFY(!m_player->isLoaded());
    QVERIFY(!busyWindowOpen());
    QCOMPARE(lengths.count(), 0);
    QVERIFY(!m_player->position().isValid());

    // The next play tries again, and another file still plays.
    m_player->play();
    QCOMPARE(failed.count(), 2);
    m_player->setFile(m_pal);
    m_player->play();
    QVERIFY(m_player->isLoaded());
}

void TestVideoPlayer::whatCannotPlayIsReportedAtOnce_data()
{
    QTest::addColumn<bool>("soundOnly");
    QTest::addColumn<bool>("playedBefore");
    QTest::addColumn<bool>("paused");
    QTest::newRow("sound only") << true << false << false;
    QTest::newRow("deleted after a play and a stop") << false << true << false;
    // A resume opens the file anew.
    QTest::newRow("deleted while paused") << false << true << true;
}

// A play that cannot show the video says so as it is asked, rather than resting at the start
// with no word (libvlc could not open the file) or after libvlc has looked for a picture.
void TestVideoPlayer::whatCannotPlayIsReportedAtOnce()
{
    QFETCH(bool, soundOnly);
    QFETCH(bool, playedBefore);
    QFETCH(bool, paused);
    QTemporaryDir dir;
    const QString path = soundOnly ? TestVideos::soundOnly(dir.path()) : dir.filePath(QStringLiteral("copy.mpg"));
    if (!soundOnly)
        QVERIFY(QFile::copy(m_pal, path));
    QSignalSpy failed(m_player, &VideoPlayer::loadFailed);
    m_player->setFile(path);
    if (playedBefore) {
        m_player->play();
        QTRY_VERIFY_WITH_TIMEOUT(m_player->position() > at(0), kWatchdogMs);
        if (paused)
            m_player->pause();
        else
            m_player->stop();
        QVERIFY(QFile::remove(path));
    }
    m_player->play();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), path);
    QVERIFY(!m_player->clipRenderer()->isPlaying());
}

// libvlc keeps a screen saver away by running the desktop's helper script every 30 s of playing,
// and the stop of the picture waits for the script to end: under load it took seconds, and once
// it did not end at all and the window hung on a stop. Nothing the player does runs a program of
// the desktop: a stand-in for that script, first on the search path, notes every start.
void TestVideoPlayer::aLongPlayStartsNoDesktopProgram()
{
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QString started = bin.filePath(QStringLiteral("started"));
    QFile script(bin.filePath(QStringLiteral("xdg-screensaver")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho \"$*\" >> '%1'\nsleep 5\n").arg(started).toUtf8());
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });

    const QString video = TestVideos::cif30(m_dir.path(), QStringLiteral("long.avi"), 34);
    QVERIFY(!video.isEmpty());
    m_player->setFile(video);
    m_player->play();
    QVERIFY(m_player->isLoaded());
    QTRY_VERIFY_WITH_TIMEOUT(m_player->position() >= at(32), 3 * kWatchdogMs);
    m_player->stop();
    QVERIFY2(!QFileInfo::exists(started), qPrintable(started));
}

void TestVideoPlayer::quickMovesEndWhereTheLastOneWent_data()
{
    QTest::addColumn<Handling>("handling");
    QTest::newRow("slider dragged while playing") << Handling::DragWhilePlaying;
    QTest::newRow("pause and play at once, three times") << Handling::PlayAfterPause;
    QTest::newRow("a jump just after a play from a pause") << Handling::MoveAfterPlay;
    QTest::newRow("pause as the slider is let go") << Handling::PauseWhileMoving;
}

// The renderer hands libvlc each new input on a thread of its own, so that a drag while playing or a
// jump just after a play does not hold the window while libvlc stops the input it replaces (how
// long the window is held is bench_playermoves's measure). Whatever is still under way there, the
// player ends where it was sent last: playing on from the place, or at rest on its picture.
void TestVideoPlayer::quickMovesEndWhereTheLastOneWent()
{
    QFETCH(Handling, handling);
    const QString video = TestVideos::beeping(m_dir.path(), QStringLiteral("beeping.mpg"), 12);
    QVERIFY(!video.isEmpty());
    ClipRenderer *renderer = m_player->clipRenderer();
    m_player->setFile(video);
    m_player->play();
    QTRY_VERIFY_WITH_TIMEOUT(renderer->currentTimeMs() >= 1000, kWatchdogMs);

    switch (handling) {
    case Handling::DragWhilePlaying:
        // The slider moves a second at each step, a step every 60 ms.
        for (int second = 2; second <= 8; ++second) {
            m_player->seek(at(second));
            QTest::qWait(60);
        }
        QVERIFY(renderer->isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(renderer->currentTimeMs() >= 8500, kWatchdogMs);
        break;
    case Handling::PlayAfterPause:
        // Paused and played again at once, as a key pressed twice does: the play before has not
        // shown its first picture yet.
        for (int i = 0; i < 3; ++i) {
            m_player->pause();
            QTest::qWait(150);
            m_player->play();
            QTest::qWait(150);
        }
        QVERIFY(renderer->isPlaying());
        break;
    case Handling::MoveAfterPlay:
        m_player->pause();
        QTest::qWait(300);
        m_player->play();
        QTest::qWait(100);
        m_player->seekRelative(5000);
        QVERIFY(renderer->isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(renderer->currentTimeMs() >= 6500, kWatchdogMs);
        break;
    case Handling::PauseWhileMoving:
        m_player->seek(at(6));
        m_player->pause();
        QTest::qWait(500);
        break;
    }
    if (handling == Handling::PauseWhileMoving) {
        // At rest on the picture of the place the slider went to, as a move there at rest shows.
        QVERIFY(!renderer->isPlaying());
        const QTime paused = settledPosition(*m_player);
        m_player->seekToPicture(at(6));
        QCOMPARE(settledPosition(*m_player), paused);
    }
    m_player->stop();
}

SoundOffsets TestVideoPlayer::soundAfter(Move move, int fromSecond)
{
    using namespace PlaybackWatch;
    SoundOffsets result;
    PictureWatch watch(m_widget->winId());
    m_player->setFile(m_beeping);
    if (fromSecond > 0)
        m_player->seek(at(fromSecond));
    m_player->play();
    qint64 resumedUs = nowUs();
    if (move != Move::BeforeFirstPlay) {
        if (!QTest::qWaitFor([&] { return m_player->position() >= at(fromSecond, 1200); }, kWatchdogMs))
            return result;
        switch (move) {
        case Move::SliderWhilePaused:
        case Move::BackWhilePaused:
        case Move::OnWhilePaused:
        case Move::PauseOnly:
        case Move::StepsOn:
        case Move::StepsBack:
            m_player->pause();
            break;
        default:
            break;
        }
        switch (move) {
        case Move::SliderWhilePaused:
        case Move::SliderWhilePlaying:
            m_player->seek(at(fromSecond + 6));
            break;
        case Move::BackWhilePaused:
        case Move::BackWhilePlaying:
            m_player->seekRelative(-5000);
            break;
        case Move::OnWhilePaused:
        case Move::OnWhilePlaying:
            m_player->seekRelative(5000);
            break;
        case Move::StepsOn:
        case Move::StepsBack:
            for (int i = 0; i < 3; ++i)
                move == Move::StepsOn ? m_player->nextFrame() : m_player->previousFrame();
            break;
        default:
            break;
        }
        if (!m_player->clipRenderer()->isPlaying()) {
            settledPosition(*m_player);
            QTest::qWait(300);
            m_player->play();
        }
        resumedUs = nowUs();
    }
    const int resumedSecond =
        QTime(0, 0).secsTo(m_player->clipRenderer()->isPlaying() ? m_player->position() : settledPosition(*m_player));
    // Three whole seconds on, however long the player takes to start on a loaded machine.
    const bool playedOn =
        QTest::qWaitFor([&] { return m_player->position() >= at(resumedSecond + 3, 900); }, kWatchdogMs);
    const qint64 endUs = nowUs();
    m_player->stop();

    // Each whole second after the one played from, from the first of its pictures shown (less the
    // pictures before it, where those came late or not at all), up to a moment before the end.
    // The pictures of the place left are none of them: a move back while playing leaves a later
    // picture on screen for a moment (the move returns before libvlc has left it). The count starts
    // with the first picture of the second played from, or of one before it.
    QMap<int, qint64> shownAt;
    bool fromThePlace = false;
    result.trace = QStringLiteral("pictures (ms after the move):");
    for (const Shown &shown : watch.changes()) {
        if (shown.atUs < resumedUs)
            continue;
        result.trace += QStringLiteral(" %1@%2").arg(shown.number).arg((shown.atUs - resumedUs) / 1000);
        const int second = shown.number / 25;
        fromThePlace = fromThePlace || (shown.number >= 0 && second <= resumedSecond);
        if (fromThePlace && shown.number >= 0 && second > resumedSecond && second <= 12 && shown.atUs < endUs - 400000
            && !shownAt.contains(second))
            shownAt.insert(second, shown.atUs - (shown.number % 25) * 40000);
    }
    result.shownSeconds = shownAt.keys();
    if (!playedOn)
        result.trace += QStringLiteral("; the player did not get three seconds on");
    if (shownAt.isEmpty())
        return result;
    // The beeps heard from half a second before the first of those seconds to half a second after
    // the last: the sound of the second played from, where the move leaves part of it, is no beep
    // of its own.
    result.trace += QStringLiteral("; beeps:");
    for (const Beep &beep : m_recording->beeps(shownAt.first() - 500000, shownAt.last() + 500000)) {
        const int second = TestVideos::beepSecond(beep.hz);
        result.trace += QStringLiteral(" %1@%2").arg(second).arg((beep.atUs - resumedUs) / 1000);
        result.heardSeconds << second;
        result.heardAtUs << beep.atUs;
        if (shownAt.contains(second))
            result.offsetsUs << beep.atUs - shownAt.value(second);
    }
    return result;
}

void TestVideoPlayer::theSoundGoesOnWithThePicture_data()
{
    QTest::addColumn<Move>("move");
    QTest::addColumn<int>("fromSecond");
    QTest::newRow("moved before the first play") << Move::BeforeFirstPlay << 5;
    QTest::newRow("slider while paused") << Move::SliderWhilePaused << 0;
    QTest::newRow("5 s back while paused") << Move::BackWhilePaused << 6;
    QTest::newRow("5 s on while paused") << Move::OnWhilePaused << 0;
    QTest::newRow("slider while playing") << Move::SliderWhilePlaying << 0;
    QTest::newRow("5 s back while playing") << Move::BackWhilePlaying << 6;
    QTest::newRow("5 s on while playing") << Move::OnWhilePlaying << 0;
    QTest::newRow("paused") << Move::PauseOnly << 0;
    QTest::newRow("three pictures on") << Move::StepsOn << 0;
    QTest::newRow("three pictures back") << Move::StepsBack << 0;
}

// After every kind of move the sound goes on with the picture: each whole second beeps once, in
// order, one second after the one before, and as far from its picture as in plain playing. Heard
// from a sound server of the test's own, seen on the X server, both on one clock.
void TestVideoPlayer::theSoundGoesOnWithThePicture()
{
    QFETCH(Move, move);
    QFETCH(int, fromSecond);
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("in the sanitizer build libvlc's sound has gaps in plain playing from the start already");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    // Seen: the beeps of two whole seconds 1.6 s apart, in the first play of the video.
    QSKIP("in the sanitizer build libvlc's sound has gaps in plain playing from the start already");
#endif
#endif
    if (!m_soundServer) {
        m_soundServer = std::make_unique<PlaybackWatch::SoundServer>();
        QVERIFY2(m_soundServer->failure().isEmpty(), qPrintable(m_soundServer->failure()));
        m_recording = std::make_unique<PlaybackWatch::SoundRecording>(*m_soundServer);
        QVERIFY(m_recording->isRecording());
        QTRY_VERIFY_WITH_TIMEOUT(m_recording->recordedMs() >= 200, kWatchdogMs);
        m_beeping = TestVideos::beeping(m_dir.path(), QStringLiteral("beeping.mpg"), 12);
        QVERIFY(!m_beeping.isEmpty());
    }
    if (m_plainOffsetsUs.isEmpty()) {
        // The first stream a sound server just started plays is no measure: on a loaded machine
        // its sound was seen to lag its pictures 160 ms throughout, against 30-50 ms in every play
        // after it, moves included. A sound server of a user's has long been running.
        soundAfter(Move::BeforeFirstPlay, 0);
        const SoundOffsets plain = soundAfter(Move::BeforeFirstPlay, 0);
        QVERIFY2(plain.shownSeconds.size() >= 2 && plain.heardSeconds == plain.shownSeconds, qPrintable(plain.trace));
        m_plainOffsetsUs = plain.offsetsUs;
    }
    const SoundOffsets after = soundAfter(move, fromSecond);
    const QString trace = after.trace + QStringLiteral("; plain playing: %1 ms to %2 ms")
                                            .arg(*std::min_element(m_plainOffsetsUs.begin(), m_plainOffsetsUs.end()) / 1000)
                                            .arg(*std::max_element(m_plainOffsetsUs.begin(), m_plainOffsetsUs.end()) / 1000);
    QVERIFY2(after.shownSeconds.size() >= 2, qPrintable(trace));
    QVERIFY2(after.heardSeconds == after.shownSeconds, qPrintable(trace));
    // libvlc corrects its sound only where it runs more than 40 ms ahead of its clock or more than
    // 60 ms behind, and then by resampling, a tenth faster or slower at most. So two plays that are
    // both in sync by its own measure may lie up to 100 ms apart (plain playing from the start
    // itself begins about 40 ms ahead: libvlc says so and resamples), and a second may last from
    // 900 to 1100 ms. A tighter bound would fail plays libvlc holds right; sound half a second
    // early after a move, or a gap of a quarter second or more between two beeps, lies outside.
    const qint64 bandUs = 100000;
    const qint64 earliest = *std::min_element(m_plainOffsetsUs.begin(), m_plainOffsetsUs.end()) - bandUs;
    const qint64 latest = *std::max_element(m_plainOffsetsUs.begin(), m_plainOffsetsUs.end()) + bandUs;
    for (qint64 offset : after.offsetsUs)
        QVERIFY2(offset >= earliest && offset <= latest, qPrintable(trace));
    for (int i = 1; i < after.heardAtUs.size(); ++i)
        QVERIFY2(std::abs(after.heardAtUs.at(i) - after.heardAtUs.at(i - 1) - 1000000) <= 100000, qPrintable(trace));
}

ZZ_VIDEO_X11_TEST_MAIN(TestVideoPlayer)
#include "tst_videoplayer.moc"
