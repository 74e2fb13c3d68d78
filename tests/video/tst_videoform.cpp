/*
 * Drives a VideoForm through its buttons, slider and public calls, and checks which controls are
 * enabled and visible and what the time and rate labels show. Each test gets a freshly built,
 * shown form from init, and cleanup destroys it. The PAL test video is made once in initTestCase
 * and shared by every test. Tests that need a running play go through startPlaying. Waits on
 * positions and labels use QTRY with kWatchdogMs, because these follow the player's reports rather
 * than the click.
 */
#include "foundation/messagedialog.h"
#include "foundation/slider.h"
#include "support/modalanswerer.h"
#include "support/testenv.h"
#include "support/testvideos.h"
#include "video/videoform.h"
#include "video/videoplayer.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The limit for every QTRY wait on the player, long enough that a loaded machine does not fail a
// test that would otherwise pass.
const int kWatchdogMs = 30000;

// Stored as plain ints in Actions so that a sequence of them fits one data column of
// rowFollowsThePlayState.
enum Action { Play, Pause, Stop };
using Actions = QList<int>;

// The controls of a video that plays or is paused, and those that move in a loaded video and
// photograph it also when it does not play.
const char *const kTransport[] = {"stop", "slower", "faster"};
// The checks look these up as QWidget, because "slider" is a Slider and not a QPushButton.
const char *const kMoves[] = {"for1", "for5", "back1", "back5", "slider", "foto"};

} // namespace

// Lets QTest::addColumn<Actions> and QFETCH carry the list in a QVariant.
Q_DECLARE_METATYPE(Actions)

class TestVideoForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void builtDisabled();
    void rowFollowsThePlayState_data();
    void rowFollowsThePlayState();
    void movesBeforeThePlay();
    void timeAndRateLabels();
    void sliderSeeksAndTheLabelFollows();
    void aSeekWhilePausedMovesTheLabel();
    void photoButtonAsksForAPicture();
    void endOfTheVideoShowsPlayAgain();
    void unreadableVideoIsReported();

private:
    // Finds a descendant of the form by object name and type. It returns null where none matches,
    // so a renamed widget shows up as a null pointer.
    template <typename T = QPushButton>
    T *child(const char *name) const
    {
        return m_form->findChild<T *>(QString::fromLatin1(name));
    }
    // The label reads "position / length", for example "00:00:02 / 00:00:04".
    QString timeText() const { return child<QLabel>("timeLabel")->text(); }
    QString rateText() const { return child<QLabel>("speedLabel")->text(); }
    // Leaves the PAL video playing with its position past zero, so the player has reported at
    // least once.
    void startPlaying();

    TestEnvironment m_env;
    // Lives for the whole test case, so the video made in initTestCase stays on disk for every
    // test.
    QTemporaryDir m_dir;
    QString m_pal;
    // Held by pointer so that cleanup can destroy the form and each test starts from the form as
    // built.
    std::unique_ptr<VideoForm> m_form;
};

void TestVideoForm::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_pal = TestVideos::pal(m_dir.path());
    // An empty path means the video could not be made, and every test that sets a file depends on
    // it.
    QVERIFY(!m_pal.isEmpty());
}

void TestVideoForm::init()
{
    m_form = std::make_unique<VideoForm>();
    // Shown so that isVisible on a button reflects the form's own choice, not a hidden top-level
    // window.
    m_form->show();
}

void TestVideoForm::cleanup()
{
    m_form.reset();
}

void TestVideoForm::startPlaying()
{
    m_form->setFile(m_pal);
    // Play must be enabled first: as built, the play button is disabled and would ignore the
    // click.
    m_form->setPlayEnabled(true);
    QTest::mouseClick(child("play"), Qt::LeftButton);
    // Checked at once after the click: loading happens within the click, while the position only
    // moves later.
    QVERIFY(m_form->player()->isLoaded());
    QTRY_VERIFY_WITH_TIMEOUT(m_form->position() > QTime(0, 0), kWatchdogMs);
}

void TestVideoForm::builtDisabled()
{
    QVERIFY(!child<QWidget>("toolWidget")->isEnabled());
    for (const char *name : {"back5", "back1", "slower", "stop", "play", "pause", "faster", "for1", "for5", "foto"}) {
        QPushButton *button = child(name);
        QVERIFY2(button, name);
        QVERIFY2(!button->isEnabled(), name);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        // "foto" carries the text FOTO instead of an icon, so the icon checks leave it out.
        if (qstrcmp(name, "foto") != 0) {
            QVERIFY2(!button->icon().isNull(), name);
            QCOMPARE(button->iconSize(), QSize(25, 25));
            QVERIFY(button->text().isEmpty());
        }
    }
    QCOMPARE(child("foto")->text(), QStringLiteral("FOTO"));
    QVERIFY(!child("pause")->isVisible());
    QVERIFY(!child<Slider>("slider")->isEnabled());
    QCOMPARE(timeText(), QStringLiteral("00:00:00 / 00:00:00"));
    QCOMPARE(rateText(), QStringLiteral("1x"));
    QVERIFY(m_form->isPlayEnabled()); // nothing plays

    // Enabling play enables the tool row and play, but stop stays off while nothing is loaded.
    m_form->setPlayEnabled(true);
    QVERIFY(child<QWidget>("toolWidget")->isEnabled());
    QVERIFY(child("play")->isEnabled());
    QVERIFY(!child("stop")->isEnabled());
    // Without a video the play button loads nothing and the row stays as it was.
    QTest::mouseClick(child("play"), Qt::LeftButton);
    QVERIFY(child("play")->isVisible());
    QVERIFY(m_form->isPlayEnabled());
    m_form->setPlayEnabled(false);
    QVERIFY(!child<QWidget>("toolWidget")->isEnabled());
    QVERIFY(!child("play")->isEnabled());
}

void TestVideoForm::rowFollowsThePlayState_data()
{
    QTest::addColumn<Actions>("actions");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("transport");
    // The time label where no control of a playing video is enabled.
    QTest::addColumn<QString>("time");

    // Set, not played yet: its length is known.
    QTest::newRow("not played yet") << Actions{} << false << false << QStringLiteral("00:00:00 / 00:00:04");
    // The time column is empty where transport is true, since the label is compared only in rows
    // where nothing is playing or paused.
    QTest::newRow("playing") << Actions{Play} << true << true << QString();
    QTest::newRow("paused") << Actions{Play, Pause} << false << true << QString();
    QTest::newRow("playing again") << Actions{Play, Pause, Play} << true << true << QString();
    // A stop clears the length as well, unlike a file that is set but not yet played, whose row
    // shows 00:00:04.
    QTest::newRow("stopped while playing") << Actions{Play, Stop} << false << false << QStringLiteral("00:00:00 / 00:00:00");
    QTest::newRow("stopped twice") << Actions{Play, Pause, Stop, Stop} << false << false << QStringLiteral("00:00:00 / 00:00:00");
}

void TestVideoForm::rowFollowsThePlayState()
{
    QFETCH(Actions, actions);
    QFETCH(bool, playing);
    QFETCH(bool, transport);
    QFETCH(QString, time);

    m_form->setFile(m_pal);
    m_form->setPlayEnabled(true);
    for (int action : actions) {
        if (action == Stop) {
            m_form->on_stop_clicked(); // as the main window calls it, also when stopped already
            continue;
        }
        const char *button = action == Play ? "play" : "pause";
        // Each button must be shown and enabled before its click, so every row also proves that
        // play and pause swap at each step.
        QVERIFY2(child(button)->isVisible() && child(button)->isEnabled(), button);
        QTest::mouseClick(child(button), Qt::LeftButton);
    }
    // Play and pause mirror each other: exactly one of them is shown and enabled.
    QCOMPARE(child("play")->isVisible(), !playing);
    QCOMPARE(child("play")->isEnabled(), !playing);
    QCOMPARE(child("pause")->isVisible(), playing);
    QCOMPARE(child("pause")->isEnabled(), playing);
    QCOMPARE(m_form->isPlayEnabled(), !playing);
    // Transport controls follow a playing or paused video, while the moves stay enabled whenever a
    // file is set.
    for (const char *name : kTransport)
        QVERIFY2(child<QWidget>(name)->isEnabled() == transport, name);
    for (const char *name : kMoves)
        QVERIFY2(child<QWidget>(name)->isEnabled(), name);
    // Time and slider are checked only at rest, because during a play or pause the position
    // depends on timing.
    if (!transport) {
        QCOMPARE(timeText(), time);
        QCOMPARE(child<Slider>("slider")->value(), 0);
    }
}

// Before it plays, the slider and the jumps move in the video and its picture shows; the play
// starts there.
void TestVideoForm::movesBeforeThePlay()
{
    m_form->setFile(m_pal);
    m_form->setPlayEnabled(true);
    auto *slider = child<Slider>("slider");
    // The slider counts whole seconds, so a length shown as 00:00:04 gives a maximum of 4.
    QCOMPARE(slider->maximum(), 4);
    slider->setSliderPosition(2);
    // setSliderPosition emits sliderMoved only while the slider is held down, so the signal of a
    // drag is sent by hand.
    emit slider->sliderMoved(2);
    QCOMPARE(m_form->position(), QTime(0, 0, 2));
    QTRY_COMPARE_WITH_TIMEOUT(timeText(), QStringLiteral("00:00:02 / 00:00:04"), kWatchdogMs);
    QTest::mouseClick(child("for1"), Qt::LeftButton);
    // for1 moves one second from 2 s to 3 s.
    QCOMPARE(m_form->position(), QTime(0, 0, 3));
    QTest::mouseClick(child("back5"), Qt::LeftButton);
    // back5 from 3 s would give −2 s, so the move stops at the start.
    QCOMPARE(m_form->position(), QTime(0, 0));
    m_form->seek(QTime(0, 0, 3)); // as a click on an observation's row
    QCOMPARE(m_form->position(), QTime(0, 0, 3));
    // The position changes at once, and the slider follows once the player reports.
    QTRY_COMPARE_WITH_TIMEOUT(child<Slider>("slider")->value(), 3, kWatchdogMs);
    QTest::mouseClick(child("play"), Qt::LeftButton);
    QVERIFY(!m_form->isPlayEnabled());
    // The play goes on from 3 s rather than from the start.
    QTRY_VERIFY_WITH_TIMEOUT(m_form->position() > QTime(0, 0, 3), kWatchdogMs);
}

void TestVideoForm::timeAndRateLabels()
{
    // Before any length is known the position stands alone.
    QVERIFY(QMetaObject::invokeMethod(m_form.get(), "changedPosition", Q_ARG(QTime, QTime(0, 0, 7))));
    QCOMPARE(timeText(), QStringLiteral("00:00:07 / "));

    startPlaying();
    QTRY_VERIFY_WITH_TIMEOUT(timeText().endsWith(QLatin1String(" / 00:00:04")), kWatchdogMs);
    QCOMPARE(child<Slider>("slider")->maximum(), 4);
    // Each faster adds one to the rate, so two clicks take it from 1x to 3x, and slower takes it
    // back to 2x.
    QTest::mouseClick(child("faster"), Qt::LeftButton);
    QTest::mouseClick(child("faster"), Qt::LeftButton);
    QCOMPARE(rateText(), QStringLiteral("3x"));
    QTest::mouseClick(child("slower"), Qt::LeftButton);
    QCOMPARE(rateText(), QStringLiteral("2x"));
    // A jump plays at normal speed again.
    for (const char *jump : {"back5", "back1", "for1", "for5"}) {
        // Raises the rate to 2x first, so the check after the jump shows the reset to 1x.
        QTest::mouseClick(child("faster"), Qt::LeftButton);
        QTest::mouseClick(child(jump), Qt::LeftButton);
        QCOMPARE(rateText(), QStringLiteral("1x"));
    }
    QTest::mouseClick(child("faster"), Qt::LeftButton);
    QTest::mouseClick(child("stop"), Qt::LeftButton);
    QCOMPARE(rateText(), QStringLiteral("2x")); // stop keeps the speed and shows it
}

void TestVideoForm::sliderSeeksAndTheLabelFollows()
{
    startPlaying();
    QTest::mouseClick(child("pause"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(timeText().endsWith(QLatin1String(" / 00:00:04")), kWatchdogMs);
    auto *slider = child<Slider>("slider");
    slider->setSliderPosition(3);
    emit slider->sliderMoved(3);
    // At once, before the player reports anything.
    QCOMPARE(timeText(), QStringLiteral("00:00:03 / 00:00:04"));
    QCOMPARE(slider->value(), 3);
    // The player itself reaches the second later, after the label has already moved.
    QTRY_COMPARE_WITH_TIMEOUT(m_form->position(), QTime(0, 0, 3), kWatchdogMs);
}

// The main window moves a paused video to an observation's time: the label and the slider go
// with the picture.
void TestVideoForm::aSeekWhilePausedMovesTheLabel()
{
    startPlaying();
    QTest::mouseClick(child("pause"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(timeText().endsWith(QLatin1String(" / 00:00:04")), kWatchdogMs);
    // A programmatic seek while paused, with no slider signal, tests that the label follows the
    // player alone.
    m_form->seek(QTime(0, 0, 2));
    // Once the picture is there.
    QCOMPARE(m_form->position(), QTime(0, 0, 2));
    QTRY_COMPARE_WITH_TIMEOUT(timeText(), QStringLiteral("00:00:02 / 00:00:04"), kWatchdogMs);
    QCOMPARE(child<Slider>("slider")->value(), 2);
    QVERIFY(m_form->isPlayEnabled()); // still paused
}

void TestVideoForm::photoButtonAsksForAPicture()
{
    // The spy is made before the play, so any request from loading or playing would also be
    // counted; exactly one is expected.
    QSignalSpy wanted(m_form.get(), &VideoForm::wantPicture);
    startPlaying();
    QTest::mouseClick(child("foto"), Qt::LeftButton);
    QCOMPARE(wanted.count(), 1);
}

void TestVideoForm::endOfTheVideoShowsPlayAgain()
{
    startPlaying();
    // The last whole second leaves about half a second to play, so the end comes quickly.
    emit child<Slider>("slider")->sliderMoved(4);
    QTRY_VERIFY_WITH_TIMEOUT(child("play")->isVisible(), kWatchdogMs);
    QVERIFY(m_form->isPlayEnabled());
    QVERIFY(!child("stop")->isEnabled());
    QCOMPARE(timeText(), QStringLiteral("00:00:00 / 00:00:00"));
    // Play starts it anew.
    QTest::mouseClick(child("play"), Qt::LeftButton);
    QVERIFY(!m_form->isPlayEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(m_form->position() > QTime(0, 0), kWatchdogMs);
    // Below 2 s shows that the play started anew from the beginning, not near the end.
    QVERIFY(m_form->position() < QTime(0, 0, 2));
}

void TestVideoForm::unreadableVideoIsReported()
{
    // A file of random bytes, which the player cannot play.
    const QString path = TestVideos::randomBytes(m_dir.path());
    m_form->setFile(path);
    m_form->setPlayEnabled(true);
    // Set up before the click, because the error dialog is modal and would otherwise block the
    // click until someone answers it.
    ModalAnswerer answer;
    answer.message(MessageDialog::Ok);
    QTest::mouseClick(child("play"), Qt::LeftButton);
    QVERIFY(answer.done());
    // The message ends with the path after a line break.
    QCOMPARE(answer.texts(), QStringList{QStringLiteral("Das Video kann nicht abgespielt werden:\n") + path});
    QVERIFY(child("play")->isVisible());
    QVERIFY(child("play")->isEnabled());
    QVERIFY(!child("stop")->isEnabled());
    QVERIFY(m_form->isPlayEnabled());
}

QTEST_MAIN(TestVideoForm)
#include "tst_videoform.moc"
