// test-needs: x11
#include "app/startup.h"
#include "foundation/config.h"
#include "foundation/filehelper.h"
#include "foundation/global.h"
#include "foundation/messagedialog.h"
#include "foundation/toolbox.h"
#include "entry/endamagedatadialog.h"
#include "entry/isybau2001damagedialog.h"
#include "entry/maindatawidget.h"
#include "entry/observationentry.h"
#include "view3d/camera.h"
#include "view3d/connectedinspection.h"
#include "view3d/manipulatedsystem3d.h"
#include "view3d/point.h"
#include "app/mainwindow.h"
#include "app/observationtable.h"
#include "model/investigation.h"
#include "project/importdialog.h"
#include "project/project.h"
#include "project/project3d.h"
#include "support/filesizelimit.h"
#include "support/formaccess.h"
#include "support/modalanswerer.h"
#include "support/model/inspections.h"
#include "support/dialoganswers.h"
#include "support/testenv.h"
#include "support/testshard.h"
#include "support/testfiles.h"
#include "support/testvideos.h"
#include "support/videotestmain.h"
#include "video/stillpicture.h"
#include "video/stillview.h"
#include "video/videoform.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QScreen>
#include <QtTest>

#include <algorithm>

namespace {

using namespace DialogAnswers;

// Timeout in milliseconds for the QTRY waits that depend on decoding video or on modal windows
// going away. It bounds how long a stuck playback can hold a test before that test fails.
const int kWatchdogMs = 30000;

// Maps a standard to the ending of its exchange file: ATV gives ".h", ISYBAU 2001 gives ".lh" and
// every other kind gives ".xml". So writeInspection(NormEN135082, folder, "K1") writes "K1.xml",
// the name the tests later expect the window to show.
QString endingOf(int kind)
{
    switch (kind) {
    case NormATV:
        return QStringLiteral(".h");
    case NormIsybau2001:
        return QStringLiteral(".lh");
    default:
        return QStringLiteral(".xml");
    }
}

// Builds one observation with character1 fixed to "A". The observation table shows code and
// character together, which is why a record with code "BAB" is expected as "BABA" in the table's
// second column. Passing no photo leaves photoFile empty.
ObservationRecord observation(double distance, const QString &code, const QTime &time,
                              const QString &photo = QString())
{
    ObservationRecord o;
    o.distance = distance;
    o.code = code;
    o.character1 = QStringLiteral("A");
    o.videoTime = time;
    o.photoFile = photo;
    return o;
}

// Writes an inspection of the standard through the model's own writer; the path of its file.
QString writeInspection(int kind, const QString &folder, const QString &base,
                        const QVector<ObservationRecord> &observations = {})
{
    // makeInspection hands ownership to the unique_ptr, so the inspection object is deleted when
    // this function returns; only the file it saved and its path outlive the call.
    std::unique_ptr<Investigation> inspection = makeInspection(kind);
    // The folder is created before the inspection is pointed at it, because save writes into it
    // and callers pass folders that may not exist yet, such as a project's sub-folder "K1".
    QDir().mkpath(folder);
    inspection->setFolder(folder);
    inspection->setFileName(base + endingOf(kind));
    // The header is copied, changed and set back whole. The section name takes the base name so
    // tests can check it after reading. The fixed date keeps two files written with the same
    // arguments equal byte for byte, which rowJumpShowsTheObservationsPicture compares.
    InspectionHeader header = inspection->mainData();
    header.sectionName = base;
    header.date = QDate(2024, 5, 6);
    inspection->setMainData(header);
    inspection->setObservations(observations);
    // A failed save returns an empty string instead of a path. Callers that need the file check
    // the result with isEmpty.
    if (!inspection->save())
        return QString();
    return inspection->filePath();
}

// The observation dialog of any standard, filled with the record and accepted.
ModalAnswerer::Action enterObservation(const ObservationRecord &record)
{
    // The record is captured by value, so the action stays valid after enterObservation returns
    // and runs only when the answerer meets the dialog. Both observation dialog classes take the
    // record through setDamage. Any other widget fails the test and leaves the action before a
    // button is clicked.
    return [record](QWidget *w) {
        if (auto *en = qobject_cast<ENDamageDataDialog *>(w))
            en->setDamage(record);
        else if (auto *isybau = qobject_cast<Isybau2001DamageDialog *>(w))
            isybau->setDamage(record);
        else
            QFAIL("no observation dialog");
        // Accepting through the dialog's own "accept" button runs the same path a user takes. What
        // the window then does with the record (table row, change flag, picture) is what the tests
        // check.
        formChild<QPushButton>(*w, "accept")->click();
    };
}

// Counts the paints of each widget of a window.
class PaintCount : public QObject
{
public:
    // The filter is installed on the application rather than on the window, because each child
    // widget receives its own paint events. eventFilter then keeps only those widgets whose
    // top-level window is the watched one.
    explicit PaintCount(QWidget *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    // Removing the filter on destruction stops the application calling into a deleted object. The
    // counter lives on a test's stack, so counting ends when that test function returns.
    ~PaintCount() override { qApp->removeEventFilter(this); }
    // QHash::value returns 0 for a widget that never painted, so callers need no special case for
    // it.
    int of(const QWidget *widget) const { return m_counts.value(widget); }

protected:
    // Returns false for every event, so counting never stops a paint or any other event from
    // reaching its widget.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        // isWidgetType is checked before the static casts, since the application-wide filter sees
        // events for every QObject, not only widgets.
        if (event->type() == QEvent::Paint && object->isWidgetType() && static_cast<QWidget *>(object)->window() == m_window)
            ++m_counts[static_cast<QWidget *>(object)];
        return false;
    }

private:
    // Only compared with each painted widget's window(); nothing is called through this pointer.
    const QWidget *m_window;
    // Paint count per widget address, filled only by eventFilter.
    QHash<const QWidget *, int> m_counts;
};

// The observation dialog as it came, with its photo box unticked, accepted.
void dropPhoto(QWidget *w)
{
    // No record is set, so the dialog is accepted with the fields the window filled in, except the
    // photo. An edit answered this way differs from the original only in losing its photo name.
    formChild<QCheckBox>(*w, "foto")->setChecked(false);
    formChild<QPushButton>(*w, "accept")->click();
}

} // namespace

// Drives the main window as a user would: panel buttons, clicks in the lists and modal dialogs
// answered by a ModalAnswerer, all against files written fresh into a per-test folder. One window,
// started once, serves every test function, so init and cleanup must leave it with nothing open
// and no change flag set.
class TestInspection : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for all tests. It sets up the environment whose root holds the projects, videos
    // and per-test folders, and a capture of reported errors that tests read through
    // capture->errors(). It also sets the configuration that the expected German texts and the
    // one-column list depend on: language 0 and no inspection names.
    void initTestCase()
    {
        env.reset(new TestEnvironment);
        capture.reset(new ReporterCapture);
        root = env->root() + QStringLiteral("/projects");
        QVERIFY(QDir().mkpath(root));
        Config *config = Global::instance()->config().data();
        config->setProjectPath(root);
        config->setLanguage(0);
        config->setWithInspectionNames(false);
        videos = env->root() + QStringLiteral("/videos");
        QVERIFY(QDir().mkpath(videos));
        // The PAL video and a 20 s video are made once. Tests copy them into their own folders, so
        // these sources are never changed.
        pal = TestVideos::pal(videos);
        QVERIFY(!pal.isEmpty());
        longVideo = TestVideos::shortPal(videos, QStringLiteral("long.mpg"), 20);
        QVERIFY(!longVideo.isEmpty());
        // Closing dialogs or the last visible window must not end the application in the middle of
        // the run.
        qApp->setQuitOnLastWindowClosed(false);
        // Startup::start builds the main window. started keeps what it returned, and window is
        // only a borrowed pointer into it.
        started = Startup::start();
        window = started.window.get();
        // Waiting for the first tab gives every test the same starting page, after whatever
        // start-up still does on its own.
        QTRY_COMPARE(formChild<QTabWidget>(*window, "tabWidget")->currentIndex(), 0);
    }

    // Every data row passes through init. The shard check therefore skips each row of a function
    // that belongs to the other half of a split run.
    void init()
    {
        if (!TestShard::isCurrentFunctionMine())
            QSKIP("tested by the other part");
        // Clearing the capture makes errors() count only what the current test or row reported.
        capture->clear();
        window->show();
        // round grows for every test and data row, so each gets an empty folder such as files1 or
        // files2. Project names built from round, such as "List3", never meet a folder left over
        // under the shared projects root.
        files = env->root() + QStringLiteral("/files%1").arg(++round);
        QVERIFY(QDir().mkpath(files));
    }

    // Runs after each test, passed or failed. The change flags of the window, the open inspection
    // and every project inspection are cleared first. Otherwise closing would bring a save
    // question that no answerer is waiting for.
    void cleanup()
    {
        window->setChanged(MainWindow::InspectionChange, false);
        window->setChanged(MainWindow::ProjectChange, false);
        window->setChanged(MainWindow::Project3DChange, false);
        if (Investigation *open = window->currentInspection())
            open->setChanged(false);
        if (window->currentProject()) {
            for (Investigation *inspection : window->currentProject()->inspections())
                inspection->setChanged(false);
            // A project is closed as a whole, which also closes its open inspection. Only an
            // inspection opened on its own is closed with its own button.
            click(QStringLiteral("Projekte_Schließen"));
        } else if (window->currentInspection()) {
            click(QStringLiteral("Untersuchung_Schließen"));
        }
        // Fails if anything stayed open, so the next test does not start on this test's files.
        QVERIFY(!window->currentProject());
        QVERIFY(!window->currentInspection());
        // Tests that change these two settings need not undo them themselves.
        Global::instance()->config()->setWithInspectionNames(false);
        Global::instance()->config()->setLanguage(0);
    }

    // The order matters. The window is closed, then the Started value is replaced, which releases
    // the window. Only after that are the capture and the environment with its folders removed.
    void cleanupTestCase()
    {
        window->close();
        started = Startup::Started();
        capture.reset();
        env.reset();
    }

    // What the window offers follows the open inspection.
    void windowFollowsTheInspection_data()
    {
        // Three rows: a video opened as free text, an EN inspection with its video beside it, and
        // an ISYBAU 2001 inspection without a video. Together they cover both tab layouts and both
        // states of the play button.
        QTest::addColumn<int>("kind"); // -1: the video itself, opened as free text
        QTest::addColumn<bool>("video");
        QTest::newRow("free text") << -1 << true;
        QTest::newRow("EN 13508-2 with video") << int(NormEN135082) << true;
        QTest::newRow("ISYBAU 2001 without video") << int(NormIsybau2001) << false;
    }

    void windowFollowsTheInspection()
    {
        QFETCH(int, kind);
        QFETCH(bool, video);
        // standard is false only for the free-text row, whose kind the window reports as 0.
        const bool standard = kind >= 0;
        // The video is copied as K1.mpg into the folder where the standard's K1 file will be
        // written, so it is found as that inspection's video. For free text this video path is
        // itself what gets opened.
        QString path = files + QStringLiteral("/K1.mpg");
        if (video)
            QVERIFY(QFile::copy(pal, path));
        // For a standard the path is replaced by the written exchange file. The video copied above
        // then only serves as the inspection's video.
        if (standard)
            path = writeInspection(kind, files, QStringLiteral("K1"));
        openFile(path);

        QVERIFY(window->currentInspection());
        QCOMPARE(window->currentInspection()->normKind(), standard ? kind : 0);
        auto *tabs = fileWidget();
        // A standard adds the "Feststellungen" tab with the observations and switches to it. Free
        // text keeps the first tab alone.
        QCOMPARE(tabs->count(), standard ? 2 : 1);
        if (standard) {
            QCOMPARE(tabs->tabText(1), QStringLiteral("Feststellungen"));
            QCOMPARE(tabs->currentIndex(), 1);
            // Adjusting again does not bring a second tab.
            window->adjustUi();
            QCOMPARE(tabs->count(), 2);
        }
        QVERIFY(tabs->isEnabled());
        // The start button, which turns free text into a standard, is shown only while free text
        // is open.
        QCOMPARE(startButton()->isVisibleTo(toolBox()), !standard);
        QCOMPARE(mainData()->isEnabled(), standard);
        QCOMPARE(playButton()->isEnabled(), video);
        // Panel buttons are found by "group_label" keys. fromUtf8 is needed because "Schließen"
        // holds a character outside ASCII.
        for (const char *key : {"Untersuchung_Speichern", "Untersuchung_Schließen", "Untersuchung_Drucken"})
            QVERIFY2(toolBox()->button(QString::fromUtf8(key))->isEnabled(), key);
        // While an inspection is open on its own, opening a project is disabled.
        QVERIFY(!toolBox()->button(QStringLiteral("Projekte_Öffnen"))->isEnabled());
        // The list shows the single open inspection as one row.
        QCOMPARE(list()->rowCount(), 1);
        // The title ends with the opened file's name, e.g. "Untersuchung: K1.xml" or
        // "Untersuchung: K1.mpg".
        QVERIFY(window->windowTitle().endsWith(QStringLiteral("Untersuchung: ") + QFileInfo(path).fileName()));

        // Closing must undo everything checked above: one tab, an empty and disabled list, start
        // and play disabled, project opening enabled again, and no error reported along the way.
        click(QStringLiteral("Untersuchung_Schließen"));
        QVERIFY(!window->currentInspection());
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(list()->rowCount(), 0);
        QVERIFY(!tabs->isEnabled());
        QVERIFY(!startButton()->isVisibleTo(toolBox()));
        QVERIFY(!mainData()->isEnabled());
        QVERIFY(!playButton()->isEnabled());
        QVERIFY(toolBox()->button(QStringLiteral("Projekte_Öffnen"))->isEnabled());
        QVERIFY(!toolBox()->button(QStringLiteral("Untersuchung_Speichern"))->isEnabled());
        QVERIFY(capture->errors().isEmpty());
    }

    // A file that gives no inspection opens nothing and stays as it was.
    void brokenFilesOpenNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // Rows: plain text that is not XML, well-formed XML with a root no reader knows, and an
        // empty file with the ISYBAU 2001 ending ".lh".
        QTest::newRow("not XML") << QStringLiteral("K1.xml") << QByteArray("no inspection at all");
        QTest::newRow("XML of another kind") << QStringLiteral("K2.xml") << QByteArray("<?xml version=\"1.0\"?><ZZ/>");
        QTest::newRow("empty fixed-column file") << QStringLiteral("K3.lh") << QByteArray();
    }

    void brokenFilesOpenNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString path = files + QLatin1Char('/') + name;
        TestFiles::writeFile(path, content);
        openFile(path);
        // Nothing opens: no inspection, the file tabs stay disabled and opening a project stays
        // possible.
        QVERIFY(!window->currentInspection());
        QVERIFY(!fileWidget()->isEnabled());
        QVERIFY(toolBox()->button(QStringLiteral("Projekte_Öffnen"))->isEnabled());
        // Each broken file must report at least one error rather than fail silently.
        QVERIFY(!capture->errors().isEmpty());
        // Opening must not rewrite the file. The folder listing proves no other file was created
        // beside it.
        QCOMPARE(TestFiles::readAll(path), content);
        QCOMPARE(QDir(files).entryList(QDir::Files), QStringList{name});
    }

    // A file read only in part opens, and nothing but the user's decision writes over it.
    void aPartlyReadFileIsNotSavedOver()
    {
        // A DWA-M 149-2 file holding a second inspection of its section after the first.
        const QString path = writeInspection(NormDWAM1492, files, QStringLiteral("K1"),
                                             {observation(1.0, QStringLiteral("BAB"), QTime(0, 0, 1)),
                                              observation(2.0, QStringLiteral("BAB"), QTime(0, 0, 2))});
        // The second inspection is made by copying the first <HI> element. 5 is the length of
        // "</HI>", so to + 5 is just past its end. Example: "<HI>" at 100 and "</HI>" at 300 give
        // the block 100..304, 205 bytes, inserted again at 305.
        QByteArray content = TestFiles::readAll(path);
        const int from = content.indexOf("<HI>");
        const int to = content.indexOf("</HI>");
        QVERIFY(from > 0 && to > from);
        content.insert(to + 5, content.mid(from, to + 5 - from));
        TestFiles::writeFile(path, content);
        openFile(path);
        QVERIFY(window->currentInspection());
        QCOMPARE(window->currentInspection()->normKind(), int(NormDWAM1492));
        QCOMPARE(window->currentInspection()->mainData().sectionName, QStringLiteral("K1"));
        // Only the first inspection's two observations are shown, not the copy's.
        QCOMPARE(table()->observations()->rowCount(), 2);
        // Exactly one error, for the part that was not read.
        QCOMPARE(capture->errors().size(), 1);

        // Typing into the street field marks both the window and the inspection as changed.
        QTest::keyClicks(formChild<QLineEdit>(*mainData(), "street"), QStringLiteral("Weg"));
        QVERIFY(window->isChanged(MainWindow::InspectionChange));
        QVERIFY(window->currentInspection()->isChanged());
        // Saving is refused: a second error is reported, the change flag stays set and the file
        // still holds both blocks byte for byte.
        click(QStringLiteral("Untersuchung_Speichern"));
        QCOMPARE(capture->errors().size(), 2);
        QVERIFY(window->isChanged(MainWindow::InspectionChange));
        QCOMPARE(TestFiles::readAll(path), content);

        // "Nein" to the close question drops the edit and closes without touching the file.
        ModalAnswerer answer;
        answer.message(MessageDialog::No);
        click(QStringLiteral("Untersuchung_Schließen"));
        QVERIFY(answer.done());
        QCOMPARE(answer.texts(), QStringList{QStringLiteral("Untersuchung \"K1.xml\" speichern?\nÄnderungen gehen sonst verloren!")});
        QCOMPARE(TestFiles::readAll(path), content);
    }

    // A save that cannot keep all that a file of another program holds asks before it writes:
    // "Nein" keeps the file and the changes unsaved, "Ja" writes them.
    void aSaveThatLosesWhatTheFileHeldAsksFirst_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("Nein") << int(MessageDialog::No);
        QTest::newRow("Ja") << int(MessageDialog::Yes);
    }
    void aSaveThatLosesWhatTheFileHeldAsksFirst()
    {
        QFETCH(int, button);
        const QString path = writeInspection(NormEN135082, files, QStringLiteral("K1"), {observation(1.0, QStringLiteral("BAB"), QTime(0, 0, 1))});
        QByteArray content = TestFiles::readAll(path);
        // 6 is the length of "</AAA>", so the new AAI element goes right after AAA closes. The XML
        // comment inside it is what a save by this program cannot keep.
        const int at = content.indexOf("</AAA>");
        QVERIFY(at > 0);
        content.insert(at + 6, "\n        <AAI>Weg<!-- laut Kataster --></AAI>");
        TestFiles::writeFile(path, content);
        openFile(path);
        QVERIFY(window->currentInspection());
        // The reader takes the AAI text, without the comment, as the street.
        QCOMPARE(window->currentInspection()->mainData().street, QStringLiteral("Weg"));

        // Appending "e" makes the street "Wege", the text the "Ja" row then looks for in the saved
        // file.
        QTest::keyClicks(formChild<QLineEdit>(*mainData(), "street"), QStringLiteral("e"));
        ModalAnswerer answer;
        answer.message(button);
        click(QStringLiteral("Untersuchung_Speichern"));
        // On failure the message lists the windows that came without being expected.
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QCOMPARE(answer.texts().size(), 1);
        // The question must name the element whose content would be lost.
        QVERIFY2(answer.texts().first().contains(QStringLiteral("AAI")), qPrintable(answer.texts().first()));
        if (button == MessageDialog::No) {
            QCOMPARE(TestFiles::readAll(path), content);
            QVERIFY(window->isChanged(MainWindow::InspectionChange));
            // Closing asks about the unsaved changes; "Nein" drops them.
            answer.message(MessageDialog::No);
            click(QStringLiteral("Untersuchung_Schließen"));
            QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
            QCOMPARE(answer.texts().size(), 2);
            QVERIFY(!window->currentInspection());
            QCOMPARE(TestFiles::readAll(path), content);
        } else {
            // After "Ja" the element holds the edited text alone, without the comment, and the
            // window is no longer marked changed.
            QVERIFY(TestFiles::readAll(path).contains("<AAI>Wege</AAI>"));
            QVERIFY(!window->isChanged(MainWindow::InspectionChange));
            click(QStringLiteral("Untersuchung_Schließen"));
        }
    }

    void openIsRefusedWithAProject()
    {
        // With a project open, opening a single inspection is refused with a message that points
        // to the project's list instead.
        openProject(QStringLiteral("Refusing"), {});
        ModalAnswerer answer;
        answer.message(MessageDialog::Ok);
        click(QStringLiteral("Untersuchung_Öffnen"));
        QVERIFY(answer.done());
        QCOMPARE(answer.texts(), QStringList{QStringLiteral("Bitte schließen Sie vorher das Projekt!\n"
                                                            "Eine Untersuchung des Projekts öffnen Sie mit einem "
                                                            "Doppelklick auf ihren Namen auf der Seite \"Untersuchungen\".")});
        QVERIFY(!window->currentInspection());
    }

    // Closing the inspection, by itself or with its project, leaves the video area black: the
    // picture of an inspection that has gone would pass for the video of the next.
    void closingClearsTheVideoArea_data()
    {
        QTest::addColumn<bool>("withProject");
        QTest::newRow("inspection closed") << false;
        QTest::newRow("project closed") << true;
    }

    void closingClearsTheVideoArea()
    {
        QFETCH(bool, withProject);
        if (withProject) {
            // The project name carries round, so each data row gets its own project folder under
            // the shared projects root.
            const QString name = QStringLiteral("Closing%1").arg(round);
            const QString folder = root + QLatin1Char('/') + name + QStringLiteral("/K1");
            QVERIFY(QDir().mkpath(folder));
            // The video goes into the inspection's own sub-folder beside K1.xml, where the project
            // finds it as that inspection's video.
            QVERIFY(QFile::copy(pal, folder + QStringLiteral("/K1.mpg")));
            QVERIFY(!writeInspection(NormEN135082, folder, QStringLiteral("K1")).isEmpty());
            // openProject first makes project.xml from the sub-folders, since the folder has none.
            // doubleClick(0) then opens K1, the only row.
            openProject(name, {});
            doubleClick(0);
        } else {
            QVERIFY(QFile::copy(pal, files + QStringLiteral("/K1.mpg")));
            openFile(writeInspection(NormEN135082, files, QStringLiteral("K1")));
        }
        QVERIFY(window->currentInspection());
        auto *view = video()->findChild<StillView *>();
        QVERIFY(view);
        // The still view's parent is the whole video area, so the grab also covers any part the
        // view does not fill.
        QWidget *area = view->parentWidget();
        // Grabs what the screen shows of the area rather than what the widget would render, so a
        // picture left on screen is seen.
        const auto shown = [area] { return area->screen()->grabWindow(area->winId()).toImage(); };
        // First waits until a picture is really on screen, so the later black check proves the
        // area was cleared rather than never filled.
        QTRY_VERIFY_WITH_TIMEOUT(TestVideos::mostlyNonBlack(shown()), kWatchdogMs);

        click(withProject ? QStringLiteral("Projekte_Schließen") : QStringLiteral("Untersuchung_Schließen"));
        QVERIFY(!window->currentInspection());
        // Closing by either button must make the area go dark within the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(!TestVideos::mostlyNonBlack(shown()), kWatchdogMs);
        // And it stays so: no picture of the closed video comes late.
        QTest::qWait(300);
        QVERIFY(!TestVideos::mostlyNonBlack(shown()));
    }

    // "Drucken", "PDF" for an inspection of the open project offers the project's folder first.
    void aPdfOfAProjectsInspectionStartsInTheProject()
    {
        // Removes any remembered PDF setting, so the folder offered can only come from the open
        // project.
        Global::instance()->settings()->remove(QStringLiteral("print/pdf"));
        const QString name = QStringLiteral("Printing%1").arg(round);
        const QString folder = root + QLatin1Char('/') + name;
        QVERIFY(!writeInspection(NormEN135082, folder + QStringLiteral("/K1"), QStringLiteral("K1"),
                                 {observation(1.5, QStringLiteral("BAB"), QTime(0, 0, 2))})
                     .isEmpty());
        openProject(name, {});
        doubleClick(0);
        QVERIFY(window->currentInspection());

        QString offered;
        ModalAnswerer answer;
        // The print dialog's steps are queued with singleShot(0) on the dialog. The action returns
        // first, and they run inside the dialog's own event loop: tick "insp", "create", then
        // "pdf", which opens the file dialog answered by the second expectation. Only after that
        // is the print dialog rejected.
        answer.expect("PrintDialog", [&answer](QWidget *dialog) {
            // The file dialog opens from the print dialog's own button.
            answer.ignore(dialog);
            QTimer::singleShot(0, dialog, [dialog] {
                formChild<QCheckBox>(*dialog, "insp")->setChecked(true);
                formChild<QPushButton>(*dialog, "create")->click();
                formChild<QToolButton>(*dialog, "pdf")->click();
                static_cast<QDialog *>(dialog)->reject();
            });
        });
        // The file dialog is only read and rejected, so nothing is written; offered keeps the
        // folder it started in.
        answer.expect("QFileDialog", [&offered](QWidget *w) {
            offered = static_cast<QFileDialog *>(w)->directory().absolutePath();
            static_cast<QDialog *>(w)->reject();
        });
        click(QStringLiteral("Untersuchung_Drucken"));
        // Both expectations must have run and no modal window may remain before the folders are
        // compared.
        QTRY_COMPARE_WITH_TIMEOUT(answer.pending(), 0, kWatchdogMs);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kWatchdogMs);
        QCOMPARE(offered, QDir(window->currentProject()->folder()).absolutePath());
    }

    // The list opens the name of column 0 or 1, and asks before it leaves changed work.
    void doubleClickOpensAndAsks_data()
    {
        QTest::addColumn<bool>("withNames");
        // 0 means nothing is edited, so no question may come; the other rows edit and then answer
        // the question with that button.
        QTest::addColumn<int>("answer"); // 0: nothing changed
        QTest::newRow("unchanged") << false << 0;
        QTest::newRow("unchanged, two columns") << true << 0;
        QTest::newRow("Abbrechen") << false << int(MessageDialog::Cancel);
        QTest::newRow("Ja") << true << int(MessageDialog::Yes);
        QTest::newRow("Nein") << false << int(MessageDialog::No);
    }

    void doubleClickOpensAndAsks()
    {
        QFETCH(bool, withNames);
        QFETCH(int, answer);
        // With names on, the list gets a second column. Opening still goes through the item in
        // column 0.
        Global::instance()->config()->setWithInspectionNames(withNames);
        const QString name = QStringLiteral("List%1").arg(round);
        const QString folder = root + QLatin1Char('/') + name;
        const QString k1 = writeInspection(NormEN135082, folder + QStringLiteral("/K1"), QStringLiteral("K1"),
                                           {observation(1.5, QStringLiteral("BAB"), QTime(0, 0, 2))});
        const QString k2 = writeInspection(NormEN135082, folder + QStringLiteral("/K2"), QStringLiteral("K2"));
        openProject(name, {});
        // One column without names, two with them.
        QCOMPARE(list()->columnCount(), withNames ? 2 : 1);

        doubleClick(0);
        QCOMPARE(window->currentInspection()->fileName(), QStringLiteral("K1.xml"));
        QCOMPARE(fileWidget()->currentIndex(), 1);
        QCOMPARE(table()->observations()->rowCount(), 1);
        // 1.5 m is shown with two decimals and "m", and the code column joins code and character.
        QCOMPARE(cell(0, 0), QStringLiteral("1.50m"));
        QCOMPARE(cell(0, 1), QStringLiteral("BABA"));
        // Column 2 holds the observation's text as the inspection itself renders it, and that text
        // must not be empty.
        QCOMPARE(cell(0, 2), window->currentInspection()->observationText(0, false));
        QVERIFY(!cell(0, 2).isEmpty());
        // The columns have titles, not numbers.
        QStringList titles;
        for (int column = 0; column < 3; ++column)
            titles << table()->observations()->headerData(column, Qt::Horizontal).toString();
        // The table's header shows titles rather than the numbers Qt shows by default.
        QCOMPARE(titles, (QStringList{QStringLiteral("Station"), QStringLiteral("Kürzel"), QStringLiteral("Feststellung")}));

        const QByteArray before = TestFiles::readAll(k1);
        // Only rows with an answer edit the street, so only they have a change to ask about.
        if (answer)
            QTest::keyClicks(formChild<QLineEdit>(*mainData(), "street"), QStringLiteral("Weg"));
        // Switches back to the first tab. The later check then shows that opening K2, which has no
        // observations, leaves the tab alone.
        fileWidget()->setCurrentIndex(0);
        ModalAnswerer answerer;
        if (answer)
            answerer.message(answer);
        doubleClick(1);
        QVERIFY(answerer.done());
        if (answer)
            QCOMPARE(answerer.texts(), QStringList{QStringLiteral("Untersuchung \"K1.xml\" speichern?\nÄnderungen gehen sonst verloren!")});

        // Only "Abbrechen" keeps K1 open with its edit. "Ja" and "Nein" both go on to open K2.
        const bool kept = answer == MessageDialog::Cancel;
        QCOMPARE(window->currentInspection()->fileName(), kept ? QStringLiteral("K1.xml") : QStringLiteral("K2.xml"));
        QCOMPARE(window->isChanged(MainWindow::InspectionChange), kept);
        // An inspection without observations leaves the tab where it was.
        QCOMPARE(fileWidget()->currentIndex(), 0);
        // Only "Ja" writes the street into K1's file. For every other row the file stays byte for
        // byte as it was.
        QCOMPARE(TestFiles::readAll(k1).contains("Weg"), answer == MessageDialog::Yes);
        QCOMPARE(TestFiles::readAll(k1) == before, answer != MessageDialog::Yes);
        // K2's file is untouched by the switch.
        QVERIFY(!TestFiles::readAll(k2).isEmpty());

        // What was declined is not written by a later save of the project either.
        if (!kept) {
            // A later project save must not write what "Nein" dropped. The project's K1 then has
            // an empty street, and only "Ja" leaves "Weg" in it.
            click(QStringLiteral("Projekte_Speichern"));
            QCOMPARE(TestFiles::readAll(k1).contains("Weg"), answer == MessageDialog::Yes);
            Investigation *first = window->currentProject()->inspectionByName(QStringLiteral("K1.xml"));
            QCOMPARE(first->mainData().street, answer == MessageDialog::Yes ? QStringLiteral("Weg") : QString());
        }
    }

    // A double-click lays the window out before it paints the inspection it opened: the layouts
    // that the new header and rows change, from the panel up to the window, and the table with
    // its fitted rows and columns; not over several rounds of events with a paint after each.
    void aDoubleClickLaysTheWindowOutBeforeItPaints()
    {
        const QString name = QStringLiteral("Paint%1").arg(round);
        QVector<ObservationRecord> observations;
        // 200 observations 0.5 m apart, from 0 to 99.5 m, with times cycling through seconds 0 to
        // 59, make a table much longer than its view, so laying it out is real work.
        for (int i = 0; i < 200; ++i)
            observations << observation(i * 0.5, QStringLiteral("BAB"), QTime(0, 0, i % 60));
        QVERIFY(!writeInspection(NormEN135082, root + QLatin1Char('/') + name + QStringLiteral("/K1"), QStringLiteral("K1"),
                                 observations)
                     .isEmpty());
        openProject(name, {});
        // Lets the paints from opening the project finish, so the counter sees only what the
        // double-click brings.
        QTest::qWait(100);

        // Counting starts right before the double-click and lasts until the test function returns.
        PaintCount paints(window);
        doubleClick(0);
        // Gives any later rounds of layout and paint time to happen, so the count below would
        // include them.
        QTest::qWait(300);
        QCOMPARE(window->currentInspection()->fileName(), QStringLiteral("K1.xml"));
        QCOMPARE(fileWidget()->currentIndex(), 1);
        QCOMPARE(table()->observations()->rowCount(), observations.size());
        QCOMPARE(cell(0, 0), QStringLiteral("0.00m"));
        // The header panel shows the section name written into the file.
        QCOMPARE(formChild<QLineEdit>(*mainData(), "inspectionName")->text(), QStringLiteral("K1"));
        // Once for the inspection; at most once more where the panel's choice box that fits its
        // width to its entries fits itself, a moment later, on a timer of Qt's own.
        QVERIFY2(paints.of(table()->viewport()) <= 2, qPrintable(QString::number(paints.of(table()->viewport()))));
    }

    // The dialog follows the standard; it leaves the video as it found it.
    void recordingKeepsThePlayState_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("dialog");
        // ATV and ISYBAU 2001 open the ISYBAU 2001 dialog, every other standard opens the EN
        // dialog, and free text opens no dialog at all.
        QTest::newRow("EN, playing, accepted") << int(NormEN135082) << true << true << QString("ENDamageDataDialog");
        QTest::newRow("EN, paused, rejected") << int(NormEN135082) << false << false << QString("ENDamageDataDialog");
        QTest::newRow("ATV, playing, rejected") << int(NormATV) << true << false << QString("Isybau2001DamageDialog");
        QTest::newRow("ISYBAU 2001, paused, accepted") << int(NormIsybau2001) << false << true << QString("Isybau2001DamageDialog");
        QTest::newRow("ISYBAU 2006") << int(NormIsybau2006) << false << false << QString("ENDamageDataDialog");
        QTest::newRow("DWA-M 149-2") << int(NormDWAM1492) << false << false << QString("ENDamageDataDialog");
        QTest::newRow("DanDas, paused, accepted") << int(NormDanDas) << false << true << QString("ENDamageDataDialog");
        QTest::newRow("free text: no dialog") << -1 << false << false << QString();
    }

    void recordingKeepsThePlayState()
    {
        QFETCH(int, kind);
        QFETCH(bool, playing);
        QFETCH(bool, accepted);
        QFETCH(QString, dialog);
        QString path;
        // The video is played until a picture shows, then paused unless the row says playing.
        openWithVideo(kind, {}, playing, &path);
        const QByteArray before = TestFiles::readAll(path);

        ModalAnswerer answer;
        // For free text nothing is expected, so any window that comes counts as unexpected and
        // fails done().
        if (dialog.isEmpty())
            ; // nothing may come
        else if (accepted)
            answer.expect(qPrintable(dialog), enterObservation(observation(2.5, QStringLiteral("BAB"), QTime(0, 0, 1))));
        else
            answer.reject(qPrintable(dialog));
        // "addInvestigation" is the button that records a new observation.
        formChild<QPushButton>(*window, "addInvestigation")->click();
        // A short wait lets a window that would come late be seen before done() is checked.
        QTest::qWait(50);
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        // The play button is enabled only while paused, so its state shows whether playback was
        // restored as it was before the dialog.
        QCOMPARE(!video()->isPlayEnabled(), playing);
        QCOMPARE(window->currentInspection()->observations().size(), accepted ? 1 : 0);
        QCOMPARE(table()->observations()->rowCount(), accepted ? 1 : 0);
        // An accepted observation marks both the window and the inspection as changed; a rejected
        // one marks neither.
        QCOMPARE(window->isChanged(MainWindow::InspectionChange), accepted);
        QCOMPARE(window->currentInspection()->isChanged(), accepted);
        // Recording does not save: the file is still byte for byte as written.
        QCOMPARE(TestFiles::readAll(path), before);
        if (accepted)
            QCOMPARE(cell(0, 0), QStringLiteral("2.50m"));
        // Pauses the video so it does not keep playing into cleanup.
        video()->on_pause_clicked();
    }

    void editingKeepsThePlayState_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("playing, accepted") << true << true;
        QTest::newRow("playing, rejected") << true << false;
        QTest::newRow("paused, accepted") << false << true;
    }

    void editingKeepsThePlayState()
    {
        QFETCH(bool, playing);
        QFETCH(bool, accepted);
        openWithVideo(NormEN135082, {observation(1.0, QStringLiteral("BAB"), QTime(0, 0, 1))}, playing);
        ModalAnswerer answer;
        if (accepted)
            answer.expect("ENDamageDataDialog", enterObservation(observation(2.0, QStringLiteral("BAB"), QTime(0, 0, 1))));
        else
            answer.reject("ENDamageDataDialog");
        // A double-click on any cell edits its row.
        const QRect rect = table()->visualRect(table()->observations()->index(0, 1));
        // The single click makes the row current before the double-click, as a real mouse would.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, rect.center());
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QCOMPARE(!video()->isPlayEnabled(), playing);
        // Column 0 shows the station entered on acceptance, or the old one after a rejection.
        QCOMPARE(cell(0, 0), accepted ? QStringLiteral("2.00m") : QStringLiteral("1.00m"));
        QCOMPARE(window->isChanged(MainWindow::InspectionChange), accepted);
        video()->on_pause_clicked();
    }

    void photoNamesStayInTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("plain") << QStringLiteral("img_102030_8.jpg") << true;
        QTest::newRow("dots inside") << QStringLiteral("..img.jpg") << true;
        QTest::newRow("two dots before the suffix") << QStringLiteral("a..jpg") << true;
        QTest::newRow("parent") << QStringLiteral("../x.jpg") << false;
        QTest::newRow("sub-folder") << QStringLiteral("a/x.jpg") << false;
        QTest::newRow("backslash") << QStringLiteral("a\\x.jpg") << false;
        QTest::newRow("absolute") << QStringLiteral("/tmp/x.jpg") << false;
        // Only a name of a single plain part passes. Dots inside it, even two before the suffix,
        // are fine. A separator of either kind, an absolute path, "." and "..", and the empty name
        // fail.
        QTest::newRow("dot") << QStringLiteral(".") << false;
        QTest::newRow("dot dot") << QStringLiteral("..") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void photoNamesStayInTheFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(FileHelper::isPlainFileName(name), plain);
    }

    // Where the photo of a recorded, changed or deleted observation ends up.
    void photosFollowTheObservations_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("before"); // photo of the one observation there is; "-": none
        QTest::addColumn<QString>("after");  // photo of the record entered; "-": photo box unticked
        QTest::addColumn<QStringList>("pictures");
        QTest::addColumn<bool>("written");
        // Whether the file's bytes change: a name that never was in the file leaves it as it was.
        QTest::addColumn<bool>("fileChanges");
        // In "before", "-" means no observation at all and an empty string an observation without
        // a photo. In "after", "-" means the photo box is unticked and an empty string a record
        // without a photo name.
        QTest::newRow("add with photo") << QString("add") << QString("-") << QString("img_x.jpg") << QStringList{"img_x.jpg"} << true << true;
        QTest::newRow("add without photo") << QString("add") << QString("-") << QString("") << QStringList{} << false << false;
        QTest::newRow("edit, photo kept") << QString("edit") << QString("old.jpg") << QString("old.jpg") << QStringList{"old.jpg"} << false << false;
        QTest::newRow("edit, photo removed") << QString("edit") << QString("old.jpg") << QString("-") << QStringList{} << true << true;
        QTest::newRow("edit, photo replaced")
            << QString("edit") << QString("old.jpg") << QString("new.jpg") << QStringList{"new.jpg", "old.jpg"} << true << true;
        QTest::newRow("delete with photo") << QString("delete") << QString("old.jpg") << QString("") << QStringList{} << true << true;
        QTest::newRow("delete without photo") << QString("delete") << QString("") << QString("") << QStringList{} << false << false;
        // The last row's observation names a file outside the folder. Removing that name must
        // leave the outside file alone and still save. The file's bytes stay the same because the
        // name was never written into it.
        QTest::newRow("a name leading out, removed") << QString("edit") << QString("../outside.jpg") << QString("-") << QStringList{} << true << false;
    }

    void photosFollowTheObservations()
    {
        QFETCH(QString, action);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, pictures);
        QFETCH(bool, written);
        QFETCH(bool, fileChanges);
        QVector<ObservationRecord> initial;
        // Only "-" leaves the inspection without observations; an empty name still gives one
        // observation, without a photo.
        if (before != QLatin1String("-"))
            initial << observation(1.0, QStringLiteral("BAB"), QTime(0, 0, 1), before);
        // A file outside the test folder with known content. No action may change it, whatever
        // name the observation holds.
        const QString outside = env->root() + QStringLiteral("/outside.jpg");
        TestFiles::writeFile(outside, "not mine");
        // Only a plain photo name gets a picture in the folder, so that edits and deletions find
        // an old picture there.
        if (before.endsWith(QLatin1String(".jpg")) && !before.contains(QLatin1Char('/')))
            TestFiles::writeFile(files + QLatin1Char('/') + before, "earlier picture");
        // A name with a separator is left out of the written file and set only after the
        // inspection is open.
        if (before.contains(QLatin1Char('/')))
            initial.first().photoFile.clear();
        QString path;
        openWithVideo(NormEN135082, initial, false, &path);
        QCOMPARE(window->currentInspection()->observations().size(), initial.size());
        // The readers refuse such a name already; it is put in as if one had come through.
        if (before.contains(QLatin1Char('/'))) {
            ObservationRecord named = window->currentInspection()->observations().at(0);
            named.photoFile = before;
            // Clearing the flag after the injection makes the later checks see only what the
            // action under test changed.
            window->currentInspection()->replaceObservation(0, named);
            window->currentInspection()->setChanged(false);
        }
        const QByteArray content = TestFiles::readAll(path);

        ModalAnswerer answer;
        // after "-" gives a record without a photo. The edit row with "-" uses dropPhoto instead,
        // so entered then only decides that no fresh picture is checked.
        const ObservationRecord entered = observation(2.0, QStringLiteral("BAB"), QTime(0, 0, 2),
                                                      after == QLatin1String("-") ? QString() : after);
        if (action == QLatin1String("add")) {
            answer.expect("ENDamageDataDialog", enterObservation(entered));
            formChild<QPushButton>(*window, "addInvestigation")->click();
        } else if (action == QLatin1String("edit")) {
            if (after == QLatin1String("-"))
                answer.expect("ENDamageDataDialog", dropPhoto);
            else
                answer.expect("ENDamageDataDialog", enterObservation(entered));
            // Row 0 is made current, so edit and delete act on the one observation there is.
            table()->setCurrentCell(0, 0);
            formChild<QPushButton>(*window, "editInvestigation")->click();
        } else {
            // Deleting asks first, and "Ja" confirms it.
            answer.message(MessageDialog::Yes);
            table()->setCurrentCell(0, 0);
            formChild<QPushButton>(*window, "removeInvestigation")->click();
        }
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));

        // Sorted by name, so the result compares with the expected list in order, e.g. "new.jpg"
        // before "old.jpg".
        QStringList found = QDir(files).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
        QCOMPARE(found, pictures);
        const QString fresh = entered.photoFile;
        // A picture whose name differs from the old one must have been taken from the video, not
        // left black.
        if (!fresh.isEmpty() && fresh != before)
            QVERIFY(TestVideos::mostlyNonBlack(QImage(files + QLatin1Char('/') + fresh)));
        QCOMPARE(TestFiles::readAll(path) != content, fileChanges);
        // written means the inspection was saved at once, so the window's change flag must be its
        // opposite.
        QCOMPARE(window->isChanged(MainWindow::InspectionChange), !written);
        QCOMPARE(TestFiles::readAll(outside), QByteArray("not mine"));
        // The table shows what the inspection holds.
        QCOMPARE(table()->observations()->rowCount(), window->currentInspection()->observations().size());
        if (written) {
            // Reading the saved file back shows the save kept the same observations, down to the
            // last one's photo name.
            std::unique_ptr<Investigation> reread(Project::loadInspectionFile(path));
            QCOMPARE(reread->observations().size(), window->currentInspection()->observations().size());
            if (!reread->observations().isEmpty())
                QCOMPARE(reread->observations().last().photoFile, window->currentInspection()->observations().last().photoFile);
        }
    }

    // An observation recorded before the video was ever played takes the first picture, and its
    // time, as the photo shows it.
    void aPhotoOfAVideoNotPlayedYet()
    {
        const QString videoPath = files + QStringLiteral("/K1.mpg");
        // The 20 s video is copied but never played before the dialog opens.
        QVERIFY(QFile::copy(longVideo, videoPath));
        const QString path = writeInspection(NormEN135082, files, QStringLiteral("K1"), {});
        openFile(path);
        QVERIFY(window->currentInspection());
        QVERIFY(video()->isPlayEnabled());
        ModalAnswerer answer;
        QTime offered;
        // The dialog's record is read first to learn the video time it offers. Only distance, code
        // and photo name are then changed, so the offered time is what gets stored.
        answer.expect("ENDamageDataDialog", [&offered](QWidget *w) {
            auto *dialog = static_cast<ENDamageDataDialog *>(w);
            ObservationRecord record = dialog->damage();
            offered = record.videoTime;
            record.distance = 2.0;
            record.code = QStringLiteral("BAB");
            record.photoFile = QStringLiteral("first.jpg");
            dialog->setDamage(record);
            formChild<QPushButton>(*w, "accept")->click();
        });
        formChild<QPushButton>(*window, "addInvestigation")->click();
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QVERIFY(capture->errors().isEmpty());
        // Before any playing, the offered time is zero, the time of the first picture.
        QCOMPARE(offered, QTime(0, 0));
        const ObservationRecord stored = window->currentInspection()->observations().value(0);
        QCOMPARE(stored.photoFile, QStringLiteral("first.jpg"));
        QCOMPARE(stored.videoTime, QTime(0, 0));
        // The photo is taken from the first picture, not left black.
        QVERIFY(TestVideos::mostlyNonBlack(QImage(files + QStringLiteral("/first.jpg"))));

        // Once the dialog has gone the area shows the picture whole, nothing of it left smaller
        // in a corner.
        auto *view = video()->findChild<StillView *>();
        QVERIFY(view && view->isVisible());
        QWidget *area = view->parentWidget();
        // Once the dialog is gone, the still view fills the whole area.
        QCOMPARE(view->geometry(), area->rect());
        // What the view renders itself is the reference. The screen must come to show exactly that
        // over the whole area, with both sides converted to one format so only the pixels are
        // compared.
        const QImage expected = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QTRY_COMPARE(area->screen()->grabWindow(area->winId()).toImage().convertToFormat(QImage::Format_RGB32), expected);
    }

    void deletionAsksWithTheRow()
    {
        QString path;
        openWithVideo(NormEN135082,
                      {observation(1.5, QStringLiteral("BAB"), QTime(0, 0, 1)), observation(3.0, QStringLiteral("BAB"), QTime(0, 0, 2))},
                      false, &path);
        const QByteArray content = TestFiles::readAll(path);
        // Row 1 is the 3.00 m observation. The question quotes the station, code with character
        // and the row's text cell, all built here from the table.
        table()->setCurrentCell(1, 2);
        const QString expected = QStringLiteral("Eintrag \"3.00m BABA %1\" löschen?").arg(cell(1, 2));

        // Escape deletes nothing.
        QString asked;
        ModalAnswerer answer;
        // Escape closes the question without pressing either button.
        answer.expect("MessageDialog", [&asked](QWidget *w) {
            asked = static_cast<MessageDialog *>(w)->text();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        formChild<QPushButton>(*window, "removeInvestigation")->click();
        QVERIFY(answer.done());
        QCOMPARE(asked, expected);
        // Escape deleted nothing and marked nothing changed.
        QCOMPARE(table()->observations()->rowCount(), 2);
        QVERIFY(!window->isChanged(MainWindow::InspectionChange));

        // Now "Ja": the same question comes, the row is removed, the inspection is marked changed
        // and the file stays untouched until a save.
        answer.message(MessageDialog::Yes);
        formChild<QPushButton>(*window, "removeInvestigation")->click();
        QVERIFY(answer.done());
        QCOMPARE(answer.texts(), QStringList{expected});
        QCOMPARE(table()->observations()->rowCount(), 1);
        QCOMPARE(cell(0, 0), QStringLiteral("1.50m"));
        QVERIFY(window->isChanged(MainWindow::InspectionChange));
        QCOMPARE(TestFiles::readAll(path), content);
    }

    // The rows come along the pipe, also when the file lists the observations out of order; a
    // click seeks to the observation of its row.
    void aClickSeeksToTheObservation()
    {
        // The file lists 4 m at 9 s first and 1 m at 3 s second. The table orders by station, so
        // row 0 is the 1.00 m one.
        openWithVideo(NormEN135082,
                      {observation(4.0, QStringLiteral("BAB"), QTime(0, 0, 9)), observation(1.0, QStringLiteral("BAB"), QTime(0, 0, 3))},
                      false);
        QCOMPARE(cell(0, 0), QStringLiteral("1.00m"));
        // Expected seek times per table row, not per position in the file.
        const QTime targets[] = {QTime(0, 0, 3), QTime(0, 0, 9)};
        for (int row : {0, 1}) {
            const QRect rect = table()->visualRect(table()->observations()->index(row, 2));
            // Clicking the text column still makes column 0 the current cell of that row.
            QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rect.center());
            QCOMPARE(table()->currentRow(), row);
            QCOMPARE(table()->currentIndex().column(), 0);
            // The first picture of the observation's second: its own time.
            QCOMPARE(video()->position(), targets[row]);
        }
        // Showing the rows left the file's order alone.
        QCOMPARE(window->currentInspection()->observations().at(0).videoTime, QTime(0, 0, 9));
    }

    // Editing or removing the row at the top changes the observation shown there, also when the
    // file lists it after another one.
    void editingTakesTheObservationOfTheRow_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("edit") << false << QStringList{QStringLiteral("2.00m"), QStringLiteral("4.00m")};
        QTest::newRow("remove") << true << QStringList{QStringLiteral("4.00m")};
    }
    void editingTakesTheObservationOfTheRow()
    {
        QFETCH(bool, remove);
        QFETCH(QStringList, rows);
        openWithVideo(NormEN135082,
                      {observation(4.0, QStringLiteral("BAB"), QTime(0, 0, 9)), observation(1.0, QStringLiteral("BBA"), QTime(0, 0, 3))},
                      false);
        QCOMPARE(cell(0, 0), QStringLiteral("1.00m"));
        // Row 0 is the 1.00 m observation with code "BBA", the second one in the file.
        table()->setCurrentCell(0, 0);
        ModalAnswerer answer;
        ObservationRecord offered;
        if (remove) {
            answer.message(MessageDialog::Yes);
            formChild<QPushButton>(*window, "removeInvestigation")->click();
        } else {
            // The record offered to the dialog is kept, to show that it belongs to the row and not
            // to the file's first entry.
            answer.expect("ENDamageDataDialog", [&offered](QWidget *w) {
                offered = static_cast<ENDamageDataDialog *>(w)->damage();
                enterObservation(observation(2.0, QStringLiteral("BDA"), QTime(0, 0, 3)))(w);
            });
            formChild<QPushButton>(*window, "editInvestigation")->click();
        }
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        if (!remove)
            QCOMPARE(offered.code, QStringLiteral("BBA"));
        QStringList shown;
        for (int row = 0; row < table()->observations()->rowCount(); ++row)
            shown << cell(row, 0);
        QCOMPARE(shown, rows);
        // The observation of the other row is untouched.
        const QVector<ObservationRecord> &list = window->currentInspection()->observations();
        QCOMPARE(list.size(), rows.size());
        // The 4 m "BAB" observation is untouched, and no "BBA" is left, whether it was edited into
        // "BDA" or removed.
        QVERIFY(std::any_of(list.cbegin(), list.cend(), [](const ObservationRecord &o) {
            return o.code == QLatin1String("BAB") && o.distance == 4.0 && o.videoTime == QTime(0, 0, 9);
        }));
        QVERIFY(std::none_of(list.cbegin(), list.cend(),
                             [](const ObservationRecord &o) { return o.code == QLatin1String("BBA"); }));
    }

    // The photo button ties the picture to the selected observation when the video stands close
    // to it, else asks for a photo observation.
    void photoTiedByDistance_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("offset"); // seconds from the video position to the observation
        QTest::addColumn<QString>("photo"); // of the selected observation
        QTest::addColumn<bool>("tied");
        QTest::addColumn<bool>("dialog");
        // Within 5 s either way, EN ties the picture to the row. At 6 s it asks with the
        // observation dialog instead, and so does ISYBAU 2001. DanDas at 6 s does neither, and a
        // row that already has a photo gets no new one.
        QTest::newRow("5 s before") << int(NormEN135082) << -5 << QString() << true << false;
        QTest::newRow("5 s after") << int(NormEN135082) << 5 << QString() << true << false;
        QTest::newRow("6 s after") << int(NormEN135082) << 6 << QString() << false << true;
        QTest::newRow("6 s before, ISYBAU 2001") << int(NormIsybau2001) << -6 << QString() << false << true;
        QTest::newRow("DanDas, 6 s") << int(NormDanDas) << 6 << QString() << false << false;
        QTest::newRow("the row has a photo") << int(NormEN135082) << 1 << QStringLiteral("img_000000_3.jpg") << false << false;
    }

    void photoTiedByDistance()
    {
        QFETCH(int, kind);
        QFETCH(int, offset);
        QFETCH(QString, photo);
        QFETCH(bool, tied);
        QFETCH(bool, dialog);
        // The selected observation is the first row; the later ones carry photos 3 and 7.
        const QVector<ObservationRecord> initial{
            observation(1.0, QStringLiteral("BAB"), QTime(0, 0, 0), photo),
            observation(5.0, QStringLiteral("BAB"), QTime(0, 0, 1), QStringLiteral("img_000001_3.jpg")),
            observation(6.0, QStringLiteral("BAB"), QTime(0, 0, 2), QStringLiteral("img_000002_7.jpg"))};
        QString path;
        openWithVideo(kind, initial, false, &path);
        // Seeks past 8 s, so the second of the position is at least 7. Offsets from -6 to 6 then
        // keep the observation at 1 s or later.
        video()->seek(QTime(0, 0, 8, 400));
        const QTime at = video()->position();
        QVERIFY(at.second() >= 7);
        // whole drops the milliseconds, e.g. 8.400 s gives 8 s. An offset of -5 then puts the
        // observation at 3 s.
        const QTime whole(0, 0, at.second());
        ObservationRecord moved = window->currentInspection()->observations().at(0);
        moved.videoTime = whole.addSecs(offset);
        window->currentInspection()->replaceObservation(0, moved);
        // Saved first, so a changed file afterwards shows that the tie itself was written, and the
        // window starts unmarked.
        QVERIFY(window->saveInspection());
        // The table is refreshed from the changed inspection before its first row is made current.
        window->updateObservationTable();
        table()->setCurrentCell(0, 0);
        const QByteArray before = TestFiles::readAll(path);

        ModalAnswerer answer;
        // In the asking rows the dialog is rejected, so no observation is added.
        if (dialog)
            answer.reject(kind == NormIsybau2001 ? "Isybau2001DamageDialog" : "ENDamageDataDialog");
        QPushButton *button = formChild<QPushButton>(*video(), "foto");
        QVERIFY(button->isEnabled());
        button->click();
        QTest::qWait(50);
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));

        // The expected name holds the position as hhmmss. Its 8 comes after 7, the highest number
        // among the other rows' photos, as tiedPhotoName also requires.
        const QString name = QStringLiteral("img_%1_8.jpg").arg(at.toString(QStringLiteral("hhmmss")));
        QCOMPARE(QFileInfo::exists(files + QLatin1Char('/') + name), tied);
        QCOMPARE(QDir(files).entryList({QStringLiteral("*.jpg")}, QDir::Files).size(), tied ? 1 : 0);
        // A tie saves at once: the file changes exactly when the picture was tied, and the window
        // stays unmarked in every row.
        QCOMPARE(TestFiles::readAll(path) != before, tied);
        QVERIFY(!window->isChanged(MainWindow::InspectionChange));
        QVERIFY(video()->isPlayEnabled()); // paused
        if (tied) {
            QCOMPARE(window->currentInspection()->observations().at(0).photoFile, name);
            QVERIFY(TestVideos::mostlyNonBlack(QImage(files + QLatin1Char('/') + name)));
            std::unique_ptr<Investigation> reread(Project::loadInspectionFile(path));
            QCOMPARE(reread->observations().at(0).photoFile, name);
        }
    }

    void photoWithoutASelectedRow()
    {
        QString path;
        openWithVideo(NormEN135082, {observation(1.0, QStringLiteral("BAB"), QTime(0, 0, 0))}, true, &path);
        // No row is current.
        table()->setCurrentCell(-1, -1);
        const QByteArray before = TestFiles::readAll(path);
        ModalAnswerer answer;
        answer.message(MessageDialog::Ok);
        // The signal is emitted directly, as the photo button would emit it.
        emit video()->wantPicture();
        QVERIFY(answer.done());
        QCOMPARE(answer.texts(), QStringList{QStringLiteral("Bitte wählen Sie zunächst die relevante Feststellung aus!")});
        QCOMPARE(answer.buttonsShown(), QList<bool>{false});
        // The message leaves the video paused, and nothing is written: neither the file nor a
        // picture.
        QVERIFY(video()->isPlayEnabled()); // paused, not resumed
        QCOMPARE(TestFiles::readAll(path), before);
        QVERIFY(QDir(files).entryList({QStringLiteral("*.jpg")}, QDir::Files).isEmpty());
    }

    // A new photo observation from the dialog is appended with its picture; one that lost its
    // photo name on the way is still marked as a change.
    void photoObservationFromTheDialog_data()
    {
        QTest::addColumn<bool>("named");
        QTest::newRow("with its photo") << true;
        QTest::newRow("photo box unticked") << false;
    }

    void photoObservationFromTheDialog()
    {
        QFETCH(bool, named);
        QString path;
        openWithVideo(NormEN135082, {observation(1.0, QStringLiteral("BAB"), QTime(0, 0, 0))}, false, &path);
        // 9 s from the observation at 0 s is beyond the 5 s within which the photo button ties a
        // picture, so it asks for a new photo observation instead.
        video()->seek(QTime(0, 0, 9));
        video()->position(); // at rest there
        table()->setCurrentCell(0, 0);
        QString code;
        ModalAnswerer answer;
        const QByteArray before = TestFiles::readAll(path);
        answer.expect("ENDamageDataDialog", [&code, named](QWidget *w) {
            // The code field is read as the dialog arrives, before anything is changed, and must
            // hold the photo code "BDA".
            code = formChild<QLineEdit>(*w, "code")->text();
            ObservationRecord record = static_cast<ENDamageDataDialog *>(w)->damage();
            record.distance = 3.0;
            static_cast<ENDamageDataDialog *>(w)->setDamage(record);
            // The photo code ticks the box itself; only unticking it by hand drops the name.
            if (!named)
                formChild<QCheckBox>(*w, "foto")->setChecked(false);
            formChild<QPushButton>(*w, "accept")->click();
        });
        emit video()->wantPicture();
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QCOMPARE(code, QStringLiteral("BDA"));
        const QVector<ObservationRecord> now = window->currentInspection()->observations();
        QCOMPARE(now.size(), 2);
        QCOMPARE(now.last().code, QStringLiteral("BDA"));
        QCOMPARE(table()->observations()->rowCount(), 2);
        // With its photo, the new observation and its picture are saved at once. Without a photo,
        // the observation stays unsaved and marked changed, and no picture is written.
        QCOMPARE(window->isChanged(MainWindow::InspectionChange), !named);
        if (named) {
            QVERIFY(!now.last().photoFile.isEmpty());
            QVERIFY(TestVideos::mostlyNonBlack(QImage(files + QLatin1Char('/') + now.last().photoFile)));
            std::unique_ptr<Investigation> reread(Project::loadInspectionFile(path));
            QCOMPARE(reread->observations().size(), 2);
        } else {
            QVERIFY(now.last().photoFile.isEmpty());
            QCOMPARE(TestFiles::readAll(path), before);
            QVERIFY(QDir(files).entryList({QStringLiteral("*.jpg")}, QDir::Files).isEmpty());
        }
    }

    // The exchange files keep an observation's time in whole seconds; a click on its row in the
    // file opened again shows the picture of its exact time, kept beside the file, unless the file
    // no longer holds that time's second (another program changed it) or nothing was kept.
    void rowJumpShowsTheObservationsPicture_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("side"); // "kept", "file changed elsewhere", "no side file"
        // Six standards times three cases give eighteen rows, each named "standard, case".
        const QVector<QPair<int, QString>> kinds{{NormEN135082, QStringLiteral("EN 13508-2")},
                                                 {NormDWAM1492, QStringLiteral("DWA-M 149-2")},
                                                 {NormIsybau2006, QStringLiteral("ISYBAU 2006")},
                                                 {NormIsybau2001, QStringLiteral("ISYBAU 2001")},
                                                 {NormATV, QStringLiteral("ATV M-143-2")},
                                                 {NormDanDas, QStringLiteral("DanDas")}};
        const QStringList sides{QStringLiteral("kept"), QStringLiteral("file changed elsewhere"),
                                QStringLiteral("no side file")};
        for (const auto &kind : kinds) {
            for (const QString &side : sides)
                QTest::newRow(qPrintable(kind.second + QStringLiteral(", ") + side)) << kind.first << side;
        }
    }

    void rowJumpShowsTheObservationsPicture()
    {
        QFETCH(int, kind);
        QFETCH(QString, side);
        // A 4 s video whose pictures can be told apart by the number each shows.
        const QString numbered = TestVideos::numbered(videos, QStringLiteral("numbered.mpg"), 4);
        QVERIFY(!numbered.isEmpty());
        QVERIFY(QFile::copy(numbered, files + QStringLiteral("/K1.mpg")));
        // Pictures 1/25 s apart: 2,360 ms is the time of picture 59, in the second of picture 50.
        const auto written = [kind](const QString &folder, const QTime &time) {
            // Writes K1 with one observation at the given time; the photo name makes it a photo
            // observation.
            return writeInspection(kind, folder, QStringLiteral("K1"),
                                   {observation(1.0, QStringLiteral("BAB"), time, QStringLiteral("img_000002_1.jpg"))});
        };
        const QString path = written(files, QTime(0, 0, 2, 360));
        QVERIFY(!path.isEmpty());
        // The file holds the time as it did: what it holds for the whole second.
        const QString whole = written(files + QStringLiteral("/whole"), QTime(0, 0, 2));
        QVERIFY(!whole.isEmpty());
        // Equal bytes prove that the exchange file stores 2,360 ms as 2 s.
        QCOMPARE(TestFiles::readAll(path), TestFiles::readAll(whole));
        // The side file has the exchange file's name with ".dat" in place of its ending: K1.xml,
        // K1.lh and K1.h all give K1.dat.
        const QString sidePath = path.left(path.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".dat");
        QVERIFY(QFileInfo::exists(sidePath));
        // The exact time survives only in the "kept" case. The other cases fall back to the whole
        // second the exchange file holds.
        qint64 expectedMs = 2360;
        if (side == QLatin1String("file changed elsewhere")) {
            // Another program wrote the exchange file alone, with another time.
            const QString other = written(files + QStringLiteral("/other"), QTime(0, 0, 1));
            // The old file is removed first, because QFile::copy does not overwrite an existing
            // file.
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::copy(other, path));
            // The side file still says 2,360 ms, but the file now holds 1 s, a different second,
            // so 1,000 ms is expected.
            expectedMs = 1000;
        } else if (side == QLatin1String("no side file")) {
            QVERIFY(QFile::remove(sidePath));
            // Without the side file only the file's whole second, 2 s, is left.
            expectedMs = 2000;
        }

        openFile(path);
        QVERIFY(window->currentInspection());
        QVERIFY(capture->errors().isEmpty());
        QCOMPARE(table()->observations()->rowCount(), 1);
        const QRect row = table()->visualRect(table()->observations()->index(0, 0));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, row.center());
        const StillPicture still = video()->still();
        QCOMPARE(still.positionMs(), expectedMs);
        // shown gives the picture number for each 40 ms slot at 25 pictures a second.
        // int(expectedMs / 40) picks the slot: 2,360 gives 59, 2,000 gives 50 and 1,000 gives 25.
        // A missing slot gives -1 and fails.
        const QList<int> shown =
            TestVideos::expectedAt25(TestVideos::frameTimes(numbered), TestVideos::frameNumbers(numbered));
        QCOMPARE(TestVideos::pictureNumber(still.image), shown.value(int(expectedMs / 40), -1));
        // The video position also stands at the picture's exact time.
        QCOMPARE(video()->position(), QTime(0, 0).addMSecs(int(expectedMs)));
    }

    // A photo that could not be written, as on a full disk: the user is told, no file is left,
    // and no observation names it, neither the open one nor the one saved.
    void aPhotoNotWrittenIsNamedNowhere_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("before"); // photo of the observation there is
        QTest::addColumn<int>("count");      // observations afterwards
        // count is the number of observations afterwards: the add and dialog rows have a second
        // one, while edits and ties keep one.
        QTest::newRow("added with a photo") << QString("add") << QString() << 2;
        QTest::newRow("edit, photo replaced") << QString("edit") << QString("old.jpg") << 1;
        QTest::newRow("edit, photo added") << QString("edit") << QString() << 1;
        QTest::newRow("photo button, the observation selected") << QString("tie") << QString() << 1;
        QTest::newRow("photo button, a new observation") << QString("dialog") << QString() << 2;
    }

    void aPhotoNotWrittenIsNamedNowhere()
    {
        QFETCH(QString, how);
        QFETCH(QString, before);
        QFETCH(int, count);
        // Only the rows with an old photo get a picture file in the folder.
        if (!before.isEmpty())
            TestFiles::writeFile(files + QLatin1Char('/') + before, "earlier picture");
        QString path;
        openWithVideo(NormEN135082, {observation(1.0, QStringLiteral("BAB"), QTime(0, 0, 1), before)}, false, &path);
        const QTime at = video()->position();
        // The photo button ties the picture to the selected observation within 5 s of it.
        ObservationRecord moved = window->currentInspection()->observations().at(0);
        // "tie" moves the observation to the position's whole second, within the 5 s of the photo
        // button. "dialog" moves it 10 s away, so the button asks for a new observation instead.
        if (how == QLatin1String("tie"))
            moved.videoTime = QTime(0, 0, at.second());
        else if (how == QLatin1String("dialog"))
            moved.videoTime = QTime(0, 0, at.second()).addSecs(10);
        window->currentInspection()->replaceObservation(0, moved);
        // Saved so the flags start clean and the file size is known for the limit below.
        QVERIFY(window->saveInspection());
        window->updateObservationTable();
        table()->setCurrentCell(0, 0);
        const QStringList filesBefore = QDir(files).entryList(QDir::Files, QDir::Name);
        // Used below as the file size limit; 4096 bytes beyond it is enough to rewrite the
        // inspection's file but not a picture.
        const qint64 saved = QFileInfo(path).size();

        ModalAnswerer answer;
        const ObservationRecord entered = observation(2.0, QStringLiteral("BAB"), QTime(0, 0, 2), QStringLiteral("new.jpg"));
        // The dialog route checks that the dialog came with a photo name already set, changes only
        // the distance and accepts. The add and edit rows instead enter "new.jpg" through
        // enterObservation.
        if (how == QLatin1String("dialog"))
            answer.expect("ENDamageDataDialog", [](QWidget *w) {
                auto *dialog = static_cast<ENDamageDataDialog *>(w);
                ObservationRecord record = dialog->damage();
                QVERIFY(!record.photoFile.isEmpty());
                record.distance = 3.0;
                dialog->setDamage(record);
                formChild<QPushButton>(*w, "accept")->click();
            });
        else if (how != QLatin1String("tie"))
            answer.expect("ENDamageDataDialog", enterObservation(entered));
        {
            // Room for the inspection's file, none for a picture.
            FileSizeLimit full(saved + 4096);
            // The limit must really be in force, or the test would prove nothing.
            QVERIFY(full.isActive());
            // The limit lasts only for this block, and the checks below run without it.
            if (how == QLatin1String("add"))
                formChild<QPushButton>(*window, "addInvestigation")->click();
            else if (how == QLatin1String("edit"))
                formChild<QPushButton>(*window, "editInvestigation")->click();
            else
                emit video()->wantPicture();
            QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        }

        // Exactly one error, naming the photo's path in this folder.
        QCOMPARE(capture->errors().size(), 1);
        QVERIFY2(capture->errors().first().startsWith(QStringLiteral("Das Foto ") + files + QLatin1Char('/')),
                 qPrintable(capture->errors().first()));
        // No picture is left in the folder, not even part of one.
        QCOMPARE(QDir(files).entryList(QDir::Files, QDir::Name), filesBefore);
        const QVector<ObservationRecord> now = window->currentInspection()->observations();
        QCOMPARE(now.size(), count);
        QCOMPARE(table()->observations()->rowCount(), count);
        // An edit keeps the photo the observation had, which is still there.
        QCOMPARE(now.first().photoFile, before);
        std::unique_ptr<Investigation> reread(Project::loadInspectionFile(path));
        QVERIFY(reread);
        // In both the open inspection and the saved file, every photo name must name a file that
        // exists.
        for (const QVector<ObservationRecord> &observations : {now, reread->observations()}) {
            for (const ObservationRecord &o : observations)
                QVERIFY2(o.photoFile.isEmpty() || QFileInfo::exists(files + QLatin1Char('/') + o.photoFile), qPrintable(o.photoFile));
        }
        // What the user entered is kept, to be saved with the inspection.
        QCOMPARE(window->isChanged(MainWindow::InspectionChange), how != QLatin1String("tie"));
    }

    void tiedPhotoName()
    {
        std::unique_ptr<Investigation> inspection = makeInspection(NormEN135082);
        // Two photos numbered 7 and 3 already exist; their times do not matter here.
        inspection->setObservations(
            {observation(1, QStringLiteral("BAB"), QTime(), QStringLiteral("img_000001_7.jpg")),
             observation(2, QStringLiteral("BAB"), QTime(), QStringLiteral("img_000002_3.jpg"))});
        // 10:20:30 becomes "102030", and the number after the highest existing one, 7, is 8.
        QCOMPARE(photoFileName(*inspection, ObservationRecord(), QTime(10, 20, 30)), QStringLiteral("img_102030_8.jpg"));
    }

    // Saving the project writes the open inspection first; closing with only the inspection
    // edited asks about the inspection alone, and "Ja" writes it.
    void projectSavesTakeTheOpenInspection_data()
    {
        QTest::addColumn<bool>("closing");
        QTest::newRow("Projekte_Speichern") << false;
        QTest::newRow("Ja on closing the project") << true;
    }

    void projectSavesTakeTheOpenInspection()
    {
        QFETCH(bool, closing);
        const QString name = QStringLiteral("Saving%1").arg(round);
        const QString k1 = writeInspection(NormEN135082, root + QLatin1Char('/') + name + QStringLiteral("/K1"), QStringLiteral("K1"));
        openProject(name, {});
        doubleClick(0);
        QTest::keyClicks(formChild<QLineEdit>(*mainData(), "street"), QStringLiteral("Weg"));
        QVERIFY(window->isChanged(MainWindow::InspectionChange));
        ModalAnswerer answer;
        // Closing with only the inspection edited asks once, about the inspection alone; "Ja"
        // writes it. Saving the project asks nothing.
        if (closing) {
            answer.message(MessageDialog::Yes);
            click(QStringLiteral("Projekte_Schließen"));
            QVERIFY(!window->currentProject());
            QVERIFY(!window->currentInspection());
        } else {
            click(QStringLiteral("Projekte_Speichern"));
        }
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QCOMPARE(answer.texts(), closing ? QStringList{QStringLiteral("Untersuchung \"K1.xml\" speichern?\nÄnderungen gehen sonst verloren!")}
                                         : QStringList());
        // Either way the street reaches K1's file and the change flag is cleared.
        QVERIFY(TestFiles::readAll(k1).contains("Weg"));
        QVERIFY(!window->isChanged(MainWindow::InspectionChange));
    }

    // Free text: the user names the picture; a name taken by a picture in the folder is refused.
    void freeTextPhotoIsNamed()
    {
        // A picture already named img_1.jpg, whose content must survive.
        TestFiles::writeFile(files + QStringLiteral("/img_1.jpg"), "taken");
        openWithVideo(-1, {}, false);
        ModalAnswerer answer;
        // The refusal is answered once the first press has returned to the dialog's loop; the
        // dialog is still there for a second name.
        answer.expect("FileDirNameDialog", [](QWidget *w) {
            // The name dialog's line edit comes with a name that starts with "img_".
            auto *input = w->findChild<QLineEdit *>();
            QVERIFY(input);
            QVERIFY(input->text().startsWith(QStringLiteral("img_")));
            input->setText(QStringLiteral("img_1"));
            QTimer::singleShot(0, formChild<QPushButton>(*w, "accept"), &QPushButton::click);
        });
        // Between the two name dialogs, the refusal message is answered with "Ok".
        answer.message(MessageDialog::Ok);
        answer.expect("FileDirNameDialog", [](QWidget *w) {
            w->findChild<QLineEdit *>()->setText(QStringLiteral("neu"));
            formChild<QPushButton>(*w, "accept")->click();
        });
        emit video()->wantPicture();
        // On failure the message shows the pending count followed by the unexpected windows.
        QVERIFY2(answer.done(), qPrintable(QString::number(answer.pending()) + answer.unexpected().join(QLatin1Char(','))));
        QCOMPARE(answer.texts().size(), 1);
        QVERIFY(answer.texts().first().startsWith(QStringLiteral("\"img_1\" existiert bereits!")));
        // The folder ends with the video, the untouched img_1.jpg and the new neu.jpg; ".jpg" is
        // added to the name typed.
        QCOMPARE(QDir(files).entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("K1.mpg"), QStringLiteral("img_1.jpg"), QStringLiteral("neu.jpg")}));
        QCOMPARE(TestFiles::readAll(files + QStringLiteral("/img_1.jpg")), QByteArray("taken"));
        QVERIFY(TestVideos::mostlyNonBlack(QImage(files + QStringLiteral("/neu.jpg"))));
    }

    // "Untersuchung starten" turns a free-text inspection into one of a standard.
    void startingAStandard_data()
    {
        QTest::addColumn<QString>("video");    // the free-text inspection's file
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("expected"); // the new file
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("headerAccepted");
        // The second column is the entry text of the list dialog. ATV and ISYBAU 2001 write ".h"
        // and ".lh", the rest ".xml". A video named without a dot still gives "K1.xml".
        QTest::newRow("EN 13508-2") << QString("K1.mpg") << QString("EN-13508-2") << QString("K1.xml") << int(NormEN135082) << true;
        QTest::newRow("ATV M-143-2") << QString("K1.mpg") << QString("ATV M-143-2") << QString("K1.h") << int(NormATV) << false;
        QTest::newRow("ISYBAU 2001") << QString("K1.mpg") << QString("Isybau2001") << QString("K1.lh") << int(NormIsybau2001) << true;
        QTest::newRow("DanDas") << QString("K1.mpg") << QString("DanDas") << QString("K1.xml") << int(NormDanDas) << false;
        QTest::newRow("ISYBAU 2006") << QString("K1.mpg") << QString("Isybau2006") << QString("K1.xml") << int(NormIsybau2006) << false;
        QTest::newRow("DWA-M 149-2") << QString("K1.mpg") << QString("DWA M-149-2") << QString("K1.xml") << int(NormDWAM1492) << false;
        QTest::newRow("a name without a dot") << QString("K1") << QString("EN-13508-2") << QString("K1.xml") << int(NormEN135082) << false;
    }

    void startingAStandard()
    {
        QFETCH(QString, video);
        QFETCH(QString, standard);
        QFETCH(QString, expected);
        QFETCH(int, kind);
        QFETCH(bool, headerAccepted);
        const QString videoPath = files + QLatin1Char('/') + video;
        QVERIFY(QFile::copy(pal, videoPath));
        openFile(videoPath);
        QVERIFY(startButton()->isVisibleTo(toolBox()));
        // The video must stay the inspection's video after the change.
        const QString oldVideo = window->currentInspection()->videoFile();

        ModalAnswerer answer;
        answer.expect("InputListDialog", chooseListEntry(standard));
        // The header dialog follows the standard: the ISYBAU 2001 dialog for ATV and ISYBAU 2001,
        // the EN dialog for the rest.
        const char *header = kind == NormATV || kind == NormIsybau2001 ? "Isybau2001MainDialog" : "ENMainDataDialog";
        if (headerAccepted)
            answer.expect(header, [](QWidget *w) { formChild<QPushButton>(*w, "accept")->click(); });
        else
            answer.reject(header);
        click(QStringLiteral("Untersuchung_Untersuchung starten"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));

        Investigation *open = window->currentInspection();
        QVERIFY(open);
        QCOMPARE(open->fileName(), expected);
        QCOMPARE(open->normKind(), kind);
        // Canonical paths make the comparison independent of how each path is spelled.
        QCOMPARE(QFileInfo(open->folder()).canonicalFilePath(), QFileInfo(files).canonicalFilePath());
        QCOMPARE(open->videoFile(), oldVideo);
        // An accepted header is an unsaved change. A rejected one leaves the new file as first
        // written, unchanged.
        QCOMPARE(window->isChanged(MainWindow::InspectionChange), headerAccepted);
        QCOMPARE(open->isChanged(), headerAccepted);
        // After the change the window is laid out as for a standard: two tabs, header panel
        // enabled and start button hidden.
        QVERIFY(!startButton()->isVisibleTo(toolBox()));
        QCOMPARE(fileWidget()->count(), 2);
        QVERIFY(mainData()->isEnabled());
        QCOMPARE(list()->rowCount(), 1);
        QVERIFY(fileWidget()->isEnabled());
        QVERIFY(!toolBox()->button(QStringLiteral("Projekte_Öffnen"))->isEnabled());
        // The new file exists and reads back as the chosen standard even when the header dialog
        // was rejected.
        std::unique_ptr<Investigation> reread(Project::loadInspectionFile(files + QLatin1Char('/') + expected));
        QVERIFY(reread);
        QCOMPARE(reread->normKind(), kind);
        QVERIFY(capture->errors().isEmpty());
    }

    // Other languages offer fewer standards; one alone is taken without asking.
    void standardsByLanguage()
    {
        // offeredStandards takes the language index: language 0 gives six standards, 1 gives two,
        // and 2, 3, 8 and 9 give only EN.
        QCOMPARE(MainWindow::offeredStandards(0),
                 (QStringList{"Isybau2006", "DWA M-149-2", "EN-13508-2", "Isybau2001", "ATV M-143-2", "DanDas"}));
        QCOMPARE(MainWindow::offeredStandards(1), (QStringList{"EN-13508-2", "DanDas"}));
        for (int language : {2, 3, 8, 9})
            QCOMPARE(MainWindow::offeredStandards(language), QStringList{"EN-13508-2"});

        const QString videoPath = files + QStringLiteral("/K1.mpg");
        QVERIFY(QFile::copy(pal, videoPath));
        openFile(videoPath);
        Global::instance()->config()->setLanguage(5); // French: its own EN catalogue
        // Only the header dialog is answered, so with this language starting must not ask for a
        // standard. The new file's catalogue language must then be "fr".
        ModalAnswerer answer;
        answer.reject("ENMainDataDialog");
        click(QStringLiteral("Untersuchung_Untersuchung starten"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QCOMPARE(window->currentInspection()->normKind(), int(NormEN135082));
        QCOMPARE(Project::catalogLanguage(files + QStringLiteral("/K1.xml")), QStringLiteral("fr"));
    }

    void anExistingFileIsNotReplaced()
    {
        const QString videoPath = files + QStringLiteral("/K1.mpg");
        QVERIFY(QFile::copy(pal, videoPath));
        // A file already in the way, with content no writer here produces, so the check below
        // shows it untouched.
        TestFiles::writeFile(files + QStringLiteral("/K1.xml"), "someone's work");
        openFile(videoPath);
        ModalAnswerer answer;
        answer.expect("InputListDialog", chooseListEntry(QStringLiteral("EN-13508-2")));
        answer.message(MessageDialog::Ok);
        click(QStringLiteral("Untersuchung_Untersuchung starten"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QCOMPARE(answer.texts(), QStringList{QStringLiteral("Die Datei \"K1.xml\" existiert bereits!")});
        QCOMPARE(TestFiles::readAll(files + QStringLiteral("/K1.xml")), QByteArray("someone's work"));
        // The free-text inspection stays open, with the same name and kind 0.
        QCOMPARE(window->currentInspection()->fileName(), QStringLiteral("K1.mpg"));
        QCOMPARE(window->currentInspection()->normKind(), 0);
    }

    // A video whose name without an ending is as long as the file system allows: the new file's
    // name is too long for it, so it cannot be written, and closing must still ask about it.
    void aNewFileThatCannotBeWrittenStaysChanged()
    {
        // 255 characters; adding ".xml" makes 259, too long for the new file's name.
        const QString base = QString(255, QLatin1Char('K'));
        const QString videoPath = files + QLatin1Char('/') + base;
        QVERIFY(QFile::copy(pal, videoPath));
        openFile(videoPath);
        ModalAnswerer answer;
        answer.expect("InputListDialog", chooseListEntry(QStringLiteral("EN-13508-2")));
        answer.reject("ENMainDataDialog");
        click(QStringLiteral("Untersuchung_Untersuchung starten"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));

        // No file is written, and at least one error is reported.
        QVERIFY(!QFileInfo::exists(files + QLatin1Char('/') + base + QStringLiteral(".xml")));
        QVERIFY(!capture->errors().isEmpty());
        QCOMPARE(window->currentInspection()->normKind(), int(NormEN135082));
        // Unlike a rejected header in startingAStandard, the file was never written, so the
        // inspection stays marked changed and closing will ask.
        QVERIFY(window->isChanged(MainWindow::InspectionChange));
        QVERIFY(window->currentInspection()->isChanged());
    }

    // In a project the new inspection takes the old one's place, also on the 3D view.
    void startingInAProject()
    {
        const QString name = QStringLiteral("Start%1").arg(round);
        const QString folder = root + QLatin1Char('/') + name;
        // K0 and K2 are written as standards. K1 is a video alone in its folder, which the project
        // lists as "K1.mpg" between them.
        writeInspection(NormEN135082, folder + QStringLiteral("/K0"), QStringLiteral("K0"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/K1")));
        QVERIFY(QFile::copy(pal, folder + QStringLiteral("/K1/K1.mpg")));
        writeInspection(NormEN135082, folder + QStringLiteral("/K2"), QStringLiteral("K2"));
        openProject(name, {});
        Project *project = window->currentProject();
        QCOMPARE(project->inspectionNames(), (QStringList{"K0.xml", "K1.mpg", "K2.xml"}));

        Investigation *old = project->inspectionByName(QStringLiteral("K1.mpg"));
        // K1's course in the 3D network starts at a point added to the network.
        auto *point = new Point(1.0, 2.0);
        window->currentProject3D()->addObject(point);
        auto *course = new ConnectedInspection(old, new ManipulatedSystem3D, point);
        // An empty code means the course was built to its end with nothing left to resolve.
        QVERIFY(course->build(0.0).code.isEmpty());
        window->currentProject3D()->addInspection(course);
        // K2 has a lateral whose branch course shows K1 as well.
        Investigation *k2 = project->inspectionByName(QStringLiteral("K2.xml"));
        ObservationRecord lateral;
        lateral.code = QStringLiteral("BCA");
        lateral.distance = 1.0;
        // K2 gets a lateral only in memory.
        k2->setObservations({lateral});
        auto *withBranch = new ConnectedInspection(k2, new ManipulatedSystem3D, point);
        // The first build of K2's course stops at the lateral and returns its code, station and
        // time.
        const CourseStep step = withBranch->build(0.0);
        QCOMPARE(step.code, QStringLiteral("BCA"));
        CIEntry entry;
        entry.type = CIEntry::Branch;
        entry.code = step.code;
        entry.meter = step.meter;
        entry.timecode = step.timecode;
        // A Branch entry made from that step resolves it, and the next build runs through with an
        // empty code.
        withBranch->addEntry(entry);
        QVERIFY(withBranch->build(0.0).code.isEmpty());
        // The branch made for the entry is pointed at K1 and built, so K1 is now held by two
        // courses.
        ConnectedInspection *branch = withBranch->allBranches().value(0);
        QVERIFY(branch);
        branch->setInvestigation(old);
        branch->build(0.0);
        window->currentProject3D()->addInspection(withBranch);
        window->adjustProjectUi();

        // Row 1 of the list is K1.mpg.
        doubleClick(1);
        QCOMPARE(window->currentInspection(), old);
        ModalAnswerer answer;
        answer.expect("InputListDialog", chooseListEntry(QStringLiteral("EN-13508-2")));
        answer.reject("ENMainDataDialog");
        click(QStringLiteral("Untersuchung_Untersuchung starten"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));

        // The name changes but the position stays: the project lists "K1.xml" second and the list
        // shows it in row 1.
        QCOMPARE(window->currentInspection()->fileName(), QStringLiteral("K1.xml"));
        QCOMPARE(project->inspectionNames(), (QStringList{"K0.xml", "K1.xml", "K2.xml"}));
        QCOMPARE(list()->item(1, 0)->text(), QStringLiteral("K1.xml"));
        // The course shows the new inspection, and is saved with it.
        QCOMPARE(course->investigation(), window->currentInspection());
        QCOMPARE(course->investigationName(), QStringLiteral("K1.xml"));
        QVERIFY(!course->objects().isEmpty());
        // No new branch is made; the same branch object now points at the new inspection.
        QCOMPARE(withBranch->allBranches(), QList<ConnectedInspection *>{branch});
        QCOMPARE(branch->investigation(), window->currentInspection());
        QVERIFY(!branch->objects().isEmpty());
        k2->setChanged(false);
        QVERIFY(window->isChanged(MainWindow::Project3DChange));
        // The project save writes project3d.xml naming K1.xml, and project.xml with the three
        // positions unchanged.
        click(QStringLiteral("Projekte_Speichern"));
        const QDomElement saved = TestFiles::xmlRoot(folder + QStringLiteral("/project3d.xml"))
                                      .firstChildElement(QStringLiteral("INSPECTIONS"))
                                      .firstChildElement(QStringLiteral("Inspection"));
        QCOMPARE(saved.attribute(QStringLiteral("Investigation")), QStringLiteral("K1.xml"));
        QCOMPARE(positions(folder + QStringLiteral("/project.xml")),
                 (QMap<QString, QString>{{"K0.xml", "0"}, {"K1.xml", "1"}, {"K2.xml", "2"}}));
        // The new K1 file reads back as EN.
        std::unique_ptr<Investigation> reread(Project::loadInspectionFile(folder + QStringLiteral("/K1/K1.xml")));
        QCOMPARE(reread->normKind(), int(NormEN135082));

        // Closing an inspection of a project keeps the list.
        click(QStringLiteral("Untersuchung_Schließen"));
        QVERIFY(!window->currentInspection());
        QCOMPARE(list()->rowCount(), 3);
        QVERIFY(fileWidget()->isEnabled());
    }

    // An import merged into the folder of an inspection of the project replaces it, through the
    // project, which asks what holds it first and tells each: the open window asks before
    // unsaved edits go ("Nein" keeps them and the inspection) and shows what takes its place; the
    // 3D network's course shows the replacement, and saving the network writes it.
    void holdersOfAReplacedInspection_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("button"); // -1: no question
        // Every row puts H1 on a 3D course. "open" also has the window show it, and "edited" gives
        // it an unsaved change that the window must ask about.
        QTest::newRow("3D reference") << false << false << -1;
        QTest::newRow("3D reference, open window") << true << false << -1;
        QTest::newRow("3D reference, open window unsaved, Nein") << true << true << int(MessageDialog::No);
        QTest::newRow("3D reference, open window unsaved, Ja") << true << true << int(MessageDialog::Yes);
    }
    void holdersOfAReplacedInspection()
    {
        QFETCH(bool, open);
        QFETCH(bool, edited);
        QFETCH(int, button);
        const QString name = QStringLiteral("Merge%1").arg(round);
        const QString folder = root + QLatin1Char('/') + name;
        const ObservationRecord first = observation(1.0, QStringLiteral("BAB"), QTime(0, 0, 1));
        // The first version of H1, with one observation.
        writeInspection(NormEN135082, folder + QStringLiteral("/H1"), QStringLiteral("H1"), {first});
        openProject(name, {});
        Project *project = window->currentProject();
        Investigation *held = project->inspectionByName(QStringLiteral("H1.xml"));
        QVERIFY(held);
        auto *point = new Point(1.0, 2.0);
        window->currentProject3D()->addObject(point);
        auto *course = new ConnectedInspection(held, new ManipulatedSystem3D, point);
        QVERIFY(course->build(0.0).code.isEmpty());
        window->currentProject3D()->addInspection(course);
        window->adjustProjectUi();
        if (open) {
            doubleClick(0);
            QCOMPARE(window->currentInspection(), held);
        }
        if (edited) {
            // The edit goes straight into the inspection, and the window is marked changed by
            // hand, as typing would do.
            held->setMainDataText(&InspectionHeader::client, QStringLiteral("Bearbeitet"));
            window->setChanged(MainWindow::InspectionChange, true);
        }
        // What the merge brought into the folder: the file with a second observation.
        writeInspection(NormEN135082, folder + QStringLiteral("/H1"), QStringLiteral("H1"),
                        {first, observation(2.0, QStringLiteral("BAB"), QTime(0, 0, 2))});

        ModalAnswerer answer;
        // Only the edited rows expect a question; in the others any window is unexpected.
        if (button >= 0)
            answer.message(button);
        // The import dialog is only built, not shown. loadInspection reads the folder's file anew.
        ImportDialog import(project);
        Investigation *loaded = import.loadInspection(QStringLiteral("H1"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        if (button >= 0)
            QCOMPARE(answer.texts(), QStringList{QStringLiteral("Die Untersuchung \"H1.xml\" ist geöffnet und hat "
                                                                "ungespeicherte Änderungen; sie gehen verloren, wenn sie "
                                                                "jetzt ersetzt wird.\nTrotzdem ersetzen?")});
        const bool kept = button == MessageDialog::No;
        // loaded is null exactly when "Nein" kept the old inspection.
        QCOMPARE(loaded == nullptr, kept);
        Investigation *now = project->inspectionByName(QStringLiteral("H1.xml"));
        // Compared, never read: a replaced inspection is gone.
        QCOMPARE(now, kept ? held : loaded);
        // Either way the project still holds exactly one inspection.
        QCOMPARE(project->inspectionCount(), 1);
        // The course follows whichever inspection the project now holds.
        QCOMPARE(course->investigation(), now);
        QCOMPARE(now->observations().size(), kept ? 1 : 2);
        QCOMPARE(window->currentInspection(), open ? now : nullptr);
        QCOMPARE(window->isChanged(MainWindow::InspectionChange), kept);
        QCOMPARE(now->mainData().client == QLatin1String("Bearbeitet"), kept);
        // A replacement changes what the network holds, so the network is marked for saving.
        QCOMPARE(window->isChanged(MainWindow::Project3DChange), !kept);
        if (open)
            QCOMPARE(table()->observations()->rowCount(), now->observations().size());

        // The network is saved with what its course shows.
        window->setChanged(MainWindow::InspectionChange, false);
        now->setChanged(false);
        QVERIFY(window->currentProject3D()->save());
        const QDomElement saved = TestFiles::xmlRoot(folder + QStringLiteral("/project3d.xml"))
                                      .firstChildElement(QStringLiteral("INSPECTIONS"))
                                      .firstChildElement(QStringLiteral("Inspection"));
        QCOMPARE(saved.attribute(QStringLiteral("Investigation")), QStringLiteral("H1.xml"));
    }

    // An observation recorded on an inspection placed in the 3D network shows on its course at
    // once, without the project being opened again.
    void aNewObservationShowsOnItsCourse()
    {
        const QString name = QStringLiteral("Labels%1").arg(round);
        const QString folder = root + QLatin1Char('/') + name;
        writeInspection(NormEN135082, folder + QStringLiteral("/H1"), QStringLiteral("H1"),
                        {observation(1.0, QStringLiteral("BAB"), QTime(0, 0, 1))});
        openProject(name, {});
        Investigation *held = window->currentProject()->inspectionByName(QStringLiteral("H1.xml"));
        // A course as long as the inspection: both observations lie on it.
        InspectionHeader header = held->mainData();
        // 300 and 10 make the course long enough for both observations, at 1 m and 2.5 m.
        header.width = 300;
        header.inspectionLength = 10;
        held->setMainData(header);
        // The header change does not count as an edit.
        held->setChanged(false);
        auto *point = new Point(1.0, 2.0);
        window->currentProject3D()->addObject(point);
        auto *course = new ConnectedInspection(held, new ManipulatedSystem3D, point);
        QVERIFY(course->build(0.0).code.isEmpty());
        window->currentProject3D()->addInspection(course);
        window->adjustProjectUi();
        doubleClick(0);
        QCOMPARE(window->currentInspection(), held);
        // One label per observation on the course.
        QCOMPARE(course->labels().size(), 1);

        ModalAnswerer answer;
        answer.expect("ENDamageDataDialog", enterObservation(observation(2.5, QStringLiteral("BAB"), QTime(0, 0, 2))));
        formChild<QPushButton>(*window, "addInvestigation")->click();
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QCOMPARE(held->observations().size(), 2);
        // The new observation's label appears at once, without reopening the project.
        QCOMPARE(course->labels().size(), 2);
    }

    // The new inspection is written, but the project file that is to list it cannot be: the
    // project stays marked, so that closing asks to save it again.
    void aProjectFileThatCannotBeWrittenStaysChanged()
    {
        const QString name = QStringLiteral("Unwritable%1").arg(round);
        const QString folder = root + QLatin1Char('/') + name;
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/K1")));
        QVERIFY(QFile::copy(pal, folder + QStringLiteral("/K1/K1.mpg")));
        openProject(name, {});
        // A folder where the project file belongs: it cannot be put in place.
        const QString projectFile = folder + QStringLiteral("/project.xml");
        // The project file made when the project opened is replaced by a folder of the same name.
        QVERIFY(QFile::remove(projectFile));
        QVERIFY(QDir().mkpath(projectFile));

        doubleClick(0);
        QVERIFY(window->currentInspection());
        ModalAnswerer answer;
        answer.expect("InputListDialog", chooseListEntry(QStringLiteral("EN-13508-2")));
        answer.reject("ENMainDataDialog");
        click(QStringLiteral("Untersuchung_Untersuchung starten"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));

        // The inspection's own file is still written, in K1's folder.
        QCOMPARE(window->currentInspection()->fileName(), QStringLiteral("K1.xml"));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/K1/K1.xml")));
        QVERIFY(!capture->errors().isEmpty());
        // The first error names the project file.
        QVERIFY(capture->errors().first().contains(QStringLiteral("project.xml")));
        QVERIFY(window->isChanged(MainWindow::ProjectChange));
        // Removes the folder again; rmdir succeeds only on an empty folder, and this one was made
        // empty.
        QVERIFY(QDir().rmdir(projectFile));
    }

    void printingHandsOverTheInspection()
    {
        const QString path = writeInspection(NormEN135082, files, QStringLiteral("K1"));
        openFile(path);
        QStringList listed;
        ModalAnswerer answer;
        // Visible list widgets in the print dialog give their items, "+" for checked and "-"
        // otherwise. The dialog is then rejected, so nothing is printed.
        answer.expect("PrintDialog", [&listed](QWidget *w) {
            for (QListWidget *list : w->findChildren<QListWidget *>()) {
                for (int i = 0; i < list->count(); ++i) {
                    if (list->isVisibleTo(w))
                        listed << list->item(i)->text() + (list->item(i)->checkState() == Qt::Checked ? "+" : "-");
                }
            }
            static_cast<QDialog *>(w)->reject();
        });
        click(QStringLiteral("Untersuchung_Drucken"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        // Only the open inspection is listed, and it is checked.
        QCOMPARE(listed, QStringList{QStringLiteral("K1.xml+")});
    }

    // Finalizing always ends, with one message that says how it went, and leaves no file of its
    // own but the finalized copy when it succeeds.
    void finalizing_data()
    {
        QTest::addColumn<QString>("video"); // "good", "cancelled", "missing", "corrupt", "none"
        QTest::addColumn<QString>("message");
        // %1: the finalized file.
        QTest::newRow("2 s video") << QString("good") << QString("Erfolgreich abgeschlossen!\n%1");
        QTest::newRow("\"Abbrechen\" pressed") << QString("cancelled") << QString("Das Finalisieren wurde abgebrochen.");
        // For a missing or corrupt video the text is not fixed. The test only requires one message
        // that is not the success text.
        QTest::newRow("missing video") << QString("missing") << QString();
        QTest::newRow("corrupt video") << QString("corrupt") << QString();
        QTest::newRow("no video") << QString("none") << QString("Zu dieser Untersuchung gibt es kein Video!");
    }

    void finalizing()
    {
        QFETCH(QString, video);
        QFETCH(QString, message);
        const QString videoPath = files + QStringLiteral("/K1.mpg");
        // Random bytes named K1.mpg make the corrupt video.
        if (video == QLatin1String("corrupt"))
            QVERIFY(!TestVideos::randomBytes(files, QStringLiteral("K1.mpg")).isEmpty());
        else if (video != QLatin1String("none"))
            // Long enough that "Abbrechen" comes before the end.
            QVERIFY(!TestVideos::shortPal(files, QStringLiteral("K1.mpg"), video == QLatin1String("cancelled") ? 10 : 2).isEmpty());
        // Every row except "good" puts an earlier result where the finalized copy goes. A
        // finalizing that does not succeed must leave it byte for byte.
        const QString earlier = files + QStringLiteral("/K1_finalized.avi");
        if (video != QLatin1String("good"))
            TestFiles::writeFile(earlier, "earlier result");
        // The "missing" row removes the video only after opening, so the inspection still names a
        // video that is gone.
        openFile(writeInspection(NormEN135082, files, QStringLiteral("K1")));
        // Only "none" opens without any video named.
        QCOMPARE(window->currentInspection()->videoFile().isEmpty(), video == QLatin1String("none"));
        if (video == QLatin1String("missing"))
            QVERIFY(QFile::remove(videoPath));

        const QByteArray videoBefore = TestFiles::readAll(videoPath);
        // Hidden files are listed too, so a temporary file left behind would show.
        QStringList filesBefore = QDir(files).entryList(QDir::Files | QDir::Hidden);
        ModalAnswerer answer;
        // "cancelled" presses the progress window's cancel button while the 10 s video is still
        // being finalized.
        if (video == QLatin1String("cancelled")) {
            answer.expect("ProgressDialog", [](QWidget *progress) {
                progress->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
            });
        }
        if (video == QLatin1String("good") || video == QLatin1String("cancelled"))
            answer.watchMessage();
        else
            answer.message(MessageDialog::Ok);
        // The panel's handler is called directly with the key, the same path a click on the button
        // takes.
        window->toolBox_clicked(QStringLiteral("Untersuchung_Finalisieren"));
        // The modal progress window may come and go between two looks of the answerer.
        QCOMPARE(answer.pending(), 0);
        for (const QString &other : answer.unexpected())
            QCOMPARE(other, QStringLiteral("ProgressDialog"));
        QCOMPARE(answer.texts().size(), 1);
        if (!message.isEmpty())
            QCOMPARE(answer.texts().first(), QString(message).replace(QStringLiteral("%1"), QDir::toNativeSeparators(earlier)));
        else
            QVERIFY(!answer.texts().first().isEmpty() && answer.texts().first() != QStringLiteral("Erfolgreich abgeschlossen!"));
        // Whatever the outcome, the window is enabled and not busy again.
        QVERIFY(window->isEnabled());
        QVERIFY(!window->isBusy());
        if (video == QLatin1String("good"))
            QVERIFY(QFileInfo(earlier).size() > 1000);
        else
            QCOMPARE(TestFiles::readAll(earlier), QByteArray("earlier result"));
        // The source video is never changed.
        QCOMPARE(TestFiles::readAll(videoPath), videoBefore);
        if (video == QLatin1String("good"))
            filesBefore << QStringLiteral("K1_finalized.avi");
        // QDir lists by name, ignoring case, by default, so the expected list is sorted the same
        // way.
        filesBefore.sort(Qt::CaseInsensitive);
        QCOMPARE(QDir(files).entryList(QDir::Files | QDir::Hidden), filesBefore);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    // The panel offers finalizing exactly while an inspection with a video is open, and its
    // element reaches the command.
    void finalizeOnThePanel_data()
    {
        QTest::addColumn<QString>("open"); // "nothing", "standard", "standard with video", "video"
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no inspection") << QString("nothing") << false;
        QTest::newRow("inspection without video") << QString("standard") << false;
        QTest::newRow("inspection with video") << QString("standard with video") << true;
        QTest::newRow("a video opened as free text") << QString("video") << true;
    }

    void finalizeOnThePanel()
    {
        QFETCH(QString, open);
        QFETCH(bool, enabled);
        // The panel always shows a "Finalisieren" button; only whether it is enabled follows the
        // open inspection.
        QPushButton *button = toolBox()->button(QStringLiteral("Untersuchung_Finalisieren"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Finalisieren"));
        QVERIFY(button->isVisibleTo(toolBox()));
        const QString videoPath = files + QStringLiteral("/K1.mpg");
        // A 2 s video is made only for the rows that have one.
        if (open != QLatin1String("nothing") && open != QLatin1String("standard"))
            QVERIFY(!TestVideos::shortPal(files, QStringLiteral("K1.mpg"), 2).isEmpty());
        // The free-text row opens the video itself. The standard rows open an EN file, written
        // beside the video or alone.
        if (open == QLatin1String("video"))
            openFile(videoPath);
        else if (open != QLatin1String("nothing"))
            openFile(writeInspection(NormEN135082, files, QStringLiteral("K1")));
        QCOMPARE(bool(window->currentInspection()), open != QLatin1String("nothing"));
        QCOMPARE(button->isEnabled(), enabled);
        // Disabled rows end here.
        if (!enabled)
            return;

        // Only this row runs finalizing through the panel button. It expects the success message
        // with the new file's path and a result of real size.
        if (open == QLatin1String("standard with video")) {
            ModalAnswerer answer;
            answer.watchMessage();
            button->click();
            // The modal progress window may come and go between two looks of the answerer.
            QCOMPARE(answer.pending(), 0);
            for (const QString &other : answer.unexpected())
                QCOMPARE(other, QStringLiteral("ProgressDialog"));
            QCOMPARE(answer.texts(), QStringList{QStringLiteral("Erfolgreich abgeschlossen!\n")
                                                 + QDir::toNativeSeparators(files + QStringLiteral("/K1_finalized.avi"))});
            QVERIFY(QFileInfo(files + QStringLiteral("/K1_finalized.avi")).size() > 1000);
            QTRY_VERIFY(!QApplication::activeModalWidget());
        }
        // Closing disables the button again.
        click(QStringLiteral("Untersuchung_Schließen"));
        QVERIFY(!button->isEnabled());
    }

private:
    // Each helper looks up a part of the window by object name through formChild on every call.
    ToolBox *toolBox() const { return formChild<ToolBox>(*window, "toolBox"); }
    QTabWidget *fileWidget() const { return formChild<QTabWidget>(*window, "fileWidget"); }
    QTableWidget *list() const { return formChild<QTableWidget>(*window, "investList"); }
    ObservationTable *table() const { return formChild<ObservationTable>(*window, "tableWidget"); }
    // The text a cell's model index shows, e.g. "1.50m" in column 0.
    QString cell(int row, int column) const { return table()->observations()->index(row, column).data().toString(); }
    MainDataWidget *mainData() const { return formChild<MainDataWidget>(*window, "mainDataWidget"); }
    VideoForm *video() const { return formChild<VideoForm>(*window, "videoWidget"); }
    QPushButton *playButton() const { return formChild<QPushButton>(*video(), "play"); }
    QPushButton *startButton() const { return toolBox()->button(QStringLiteral("Untersuchung_Untersuchung starten")); }

    // Clicks a panel button by its "group_label" key. A missing key fails with the key as message
    // and clicks nothing.
    void click(const QString &key)
    {
        QPushButton *button = toolBox()->button(key);
        QVERIFY2(button, qPrintable(key));
        button->click();
    }

    // "Untersuchung_Öffnen" with the file chosen in the file dialog.
    void openFile(const QString &path)
    {
        // Answers the file dialog with the path. Afterwards nothing may be pending, and the only
        // unexpected window allowed is the progress window.
        ModalAnswerer answer;
        answer.expect("QFileDialog", chooseFile(path));
        click(QStringLiteral("Untersuchung_Öffnen"));
        QCOMPARE(answer.pending(), 0);
        // Reading the video's properties shows its window where it takes a while (a loaded machine).
        for (const QString &other : answer.unexpected())
            QCOMPARE(other, QStringLiteral("ProgressDialog"));
    }

    // Opens the project of that name through the panel; a folder without a project file gets
    // one from its sub-folders first.
    void openProject(const QString &name, const QStringList &)
    {
        const QString folder = root + QLatin1Char('/') + name;
        // A folder without project.xml gets one by building a Project on that path, and the object
        // is dropped at once. A missing folder gets an empty project from Project::create.
        if (QFileInfo::exists(folder) && !QFileInfo::exists(folder + QStringLiteral("/project.xml")))
            Project converted(folder + QStringLiteral("/project.xml"));
        else if (!QFileInfo::exists(folder))
            QVERIFY(Project::create(name, root));
        ModalAnswerer answer;
        // The open dialog is answered with the name, and the project must be open afterwards.
        answer.expect("OpenProjectDialog", openProjectNamed(name));
        click(QStringLiteral("Projekte_Öffnen"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QVERIFY(window->currentProject());
    }

    // Opens an inspection of the standard (free text: the video) with a 20 s video, played until
    // a picture shows, then paused unless playing. The path of the file opened.
    void openWithVideo(int kind, const QVector<ObservationRecord> &observations, bool playing, QString *opened = nullptr)
    {
        // Always the 20 s video, copied as K1.mpg into the test's folder.
        const QString videoPath = files + QStringLiteral("/K1.mpg");
        QVERIFY(QFile::copy(longVideo, videoPath));
        // For free text, kind -1, the video itself is opened.
        const QString path = kind >= 0 ? writeInspection(kind, files, QStringLiteral("K1"), observations) : videoPath;
        QVERIFY(!path.isEmpty());
        openFile(path);
        QVERIFY(window->currentInspection());
        // Playing until the position passes zero ensures a picture has been decoded before the
        // test goes on.
        playButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(video()->position() > QTime(0, 0), kWatchdogMs);
        if (!playing)
            video()->on_pause_clicked();
        if (opened)
            *opened = path;
    }

    // The action picks the entry whose text matches exactly and accepts. A missing entry fails and
    // returns without accepting.
    static ModalAnswerer::Action chooseListEntry(const QString &text)
    {
        return [text](QWidget *w) {
            auto *entries = formChild<QListWidget>(*w, "listWidget");
            const QList<QListWidgetItem *> found = entries->findItems(text, Qt::MatchExactly);
            QVERIFY2(!found.isEmpty(), qPrintable(text));
            entries->setCurrentItem(found.first());
            formChild<QPushButton>(*w, "accept")->click();
        };
    }

    // Name -> Position of the inspections in a "project.xml".
    static QMap<QString, QString> positions(const QString &path)
    {
        // An unreadable or malformed file gives an empty map, so the comparison with the expected
        // map fails.
        QMap<QString, QString> result;
        QDomDocument document;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
            return result;
        // elementsByTagName finds Inspection elements at any depth. A name that occurs twice keeps
        // the position of the last one, since QMap::insert replaces.
        const QDomNodeList entries = document.elementsByTagName(QStringLiteral("Inspection"));
        for (int i = 0; i < entries.size(); ++i) {
            const QDomElement e = entries.at(i).toElement();
            result.insert(e.firstChildElement(QStringLiteral("Name")).text(),
                          e.firstChildElement(QStringLiteral("Position")).text());
        }
        return result;
    }

    void doubleClick(int row)
    {
        // A missing row fails and returns. Otherwise a click at the item's centre makes the row
        // current before the double-click.
        QTableWidgetItem *item = list()->item(row, 0);
        QVERIFY(item);
        QWidget *viewport = list()->viewport();
        const QPoint at = list()->visualItemRect(item).center();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    }

    // Owns the folders; reset last, after the window is gone.
    std::unique_ptr<TestEnvironment> env;
    // Collects the errors reported by the application; init clears it for each test.
    std::unique_ptr<ReporterCapture> capture;
    // Owns what Startup::start returned, including the main window. window borrows from it until
    // cleanupTestCase replaces it.
    Startup::Started started;
    MainWindow *window = nullptr;
    // Projects folder shared by every test; the configuration points the window at it.
    QString root;
    QString videos;
    // The short PAL video; longVideo is the 20 s one used by openWithVideo.
    QString pal;
    QString longVideo;
    // The current test's folder, set by init.
    QString files;
    // Counts tests and data rows to make folder and project names unique.
    int round = 0;
};

ZZ_VIDEO_X11_TEST_MAIN(TestInspection)
#include "tst_inspection.moc"
