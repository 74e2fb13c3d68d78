// test-needs: x11
#include "foundation/progressdialog.h"
#include "support/testenv.h"
#include "support/testvideos.h"
#include "support/videotestmain.h"
#include "video/cliprenderer.h"
#include "video/stillview.h"
#include "video/videoplayer.h"

#include <QDialog>
#include <QDir>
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

} // namespace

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

private:
    void loadAndPause(int seconds);

    TestEnvironment m_env;
    QTemporaryDir m_dir;
    QString m_pal;
    QWidget *m_widget = nullptr;
    VideoPlayer *m_player = nullptr;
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
    delete m_widget;
}

void TestVideoPlayer::init()
{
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
    QTest::newRow("sound only") << true << false;
    QTest::newRow("deleted after a play and a stop") << false << true;
}

// A play that cannot show the video says so as it is asked, rather than resting at the start
// with no word (libvlc could not open the file) or after libvlc has looked for a picture.
void TestVideoPlayer::whatCannotPlayIsReportedAtOnce()
{
    QFETCH(bool, soundOnly);
    QFETCH(bool, playedBefore);
    QTemporaryDir dir;
    const QString path = soundOnly ? TestVideos::soundOnly(dir.path()) : dir.filePath(QStringLiteral("copy.mpg"));
    if (!soundOnly)
        QVERIFY(QFile::copy(m_pal, path));
    QSignalSpy failed(m_player, &VideoPlayer::loadFailed);
    m_player->setFile(path);
    if (playedBefore) {
        m_player->play();
        QTRY_VERIFY_WITH_TIMEOUT(m_player->position() > at(0), kWatchdogMs);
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

ZZ_VIDEO_X11_TEST_MAIN(TestVideoPlayer)
#include "tst_videoplayer.moc"
