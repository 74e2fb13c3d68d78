// test-needs: x11
#include "app/startup.h"
#include "foundation/config.h"
#include "foundation/firm.h"
#include "foundation/firmstore.h"
#include "foundation/global.h"
#include "foundation/messagedialog.h"
#include "foundation/toolbox.h"
#include "entry/maindatawidget.h"
#include "plan/floorplan.h"
#include "plan/graphicsscene.h"
#include "view3d/camera.h"
#include "view3d/connectedinspection.h"
#include "view3d/manipulatedsystem3d.h"
#include "view3d/point.h"
#include "view3d/viewer3d.h"
#include "app/mainwindow.h"
#include "model/en135082.h"
#include "model/investigation.h"
#include "project/project.h"
#include "project/project3d.h"
#include "support/formaccess.h"
#include "support/model/inspections.h"
#include "support/modalanswerer.h"
#include "support/dialoganswers.h"
#include "support/testenv.h"
#include "support/testfiles.h"
#include "support/videotestmain.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QDomDocument>
#include <QFrame>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <cmath>

namespace {

using namespace DialogAnswers;

// Drives the main window end to end through its tool-box buttons, its dialogs and a few public
// hooks, checking titles, enabled panels, the questions asked and the files written as projects
// and inspections are opened, changed, saved and closed. A single window is made by the start-up
// in initTestCase and shared by every test: init shows it and clears the captured reports, and
// cleanup clears every change mark and closes any open project, so each test begins with none
// open. ModalAnswerer scripts the answers to the dialogs a click brings up, and its done()
// confirms the script was used with nothing unexpected. Tests that need a project of their own
// number its name from round, so their folders under root never collide.
const QString kSaveQuestion = QStringLiteral("Änderungen am Projekt speichern?");
// The question names K1.xml, the one inspection the tests that expect it open; texts() is compared
// as an exact list, so this text must match the window's question character for character.
const QString kInspectionQuestion = QStringLiteral("Untersuchung \"K1.xml\" speichern?\nÄnderungen gehen sonst verloren!");

} // namespace

// A QtTest object: the private slots run in order, with init before and cleanup after each test,
// and every _data slot supplies the rows of the test that carries its name.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Prepares the environment and the config before Startup::start, because the start reads the
    // project path and the language.
    void initTestCase()
    {
        // root lies inside the test environment, so every project the tests make goes away with
        // env.
        env.reset(new TestEnvironment);
        capture.reset(new ReporterCapture);
        root = env->root() + QStringLiteral("/projects");
        QVERIFY(QDir().mkpath(root));
        // The open dialog lists the projects in this path, so each project made below root can be
        // picked by name.
        Global::instance()->config()->setProjectPath(root);
        // Language 0 gives the German texts the tests compare; translationsReplaceEachOther sets
        // it back to 0 when it is done.
        Global::instance()->config()->setLanguage(0);
        // Target is the project picked by the "open" rows, which must differ from the project
        // being left.
        QVERIFY(Project::create(QStringLiteral("Target"), root));
        // The window is closed and shown again by the tests; that must not end anything.
        qApp->setQuitOnLastWindowClosed(false);
        // started owns the window until cleanupTestCase resets it; window only borrows the
        // pointer.
        started = Startup::start();
        window = started.window.get();
        // base is the title with nothing open, the title every close must return to.
        base = window->windowTitle();
    }

    void init()
    {
        // Emptied so errors() shows only what the current test reported.
        capture->clear();
        // Some tests close the window and expect it hidden; showing it again here gives the next
        // test a visible window.
        window->show();
    }

    void cleanup()
    {
        // Clears every mark before closing, so Projekte_Schließen asks nothing: there is no
        // ModalAnswerer here to answer a question.
        window->setChanged(MainWindow::InspectionChange, false);
        window->setChanged(MainWindow::ProjectChange, false);
        window->setChanged(MainWindow::Project3DChange, false);
        if (Project *project = window->currentProject()) {
            // An inspection's own mark also makes closing ask (see aMarkedInspectionIsAskedFor),
            // so each one is cleared as well.
            for (Investigation *inspection : project->inspections())
                inspection->setChanged(false);
            click(QStringLiteral("Projekte_Schließen"));
        }
        // Fails the test that just ran if a question or a failed save kept its project open.
        QVERIFY(!window->currentProject());
    }

    // Checks the window as the start leaves it, with no project: two pages, disabled project
    // panels, the open command enabled and focused, and the 3D panel's defaults.
    void stateAfterStartUp()
    {
        auto *tabs = formChild<QTabWidget>(*window, "tabWidget");
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Video"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Rohrverlauf"));
        // The first page is the one shown, and the 3D view has made no OpenGL context for a page
        // nobody looked at yet: that would take longer than the rest of the start.
        QCOMPARE(tabs->currentIndex(), 0);
        // No OpenGL context and no scene yet, since the 3D page has not been shown.
        QVERIFY(!window->view3D()->context());
        QVERIFY(!window->view3D()->house());
        auto *files = formChild<QTabWidget>(*window, "fileWidget");
        QCOMPARE(files->count(), 1);
        QCOMPARE(files->tabText(0), QStringLiteral("Untersuchungen"));
        // The inspection list and the main data need an open project, so both start disabled.
        QVERIFY(!files->isEnabled());
        QVERIFY(!formChild<MainDataWidget>(*window, "mainDataWidget")->isEnabled());
        QVERIFY(!formChild<QFrame>(*window, "tool3DFrame")->isEnabled());
        QCOMPARE(window->windowTitle(), QStringLiteral("ZOZOrure 1.0"));

        ToolBox *box = toolBox();
        // The focus sits on the open button, the one command that works with no project.
        QCOMPARE(window->focusWidget(), box->button(QStringLiteral("Projekte_Öffnen")));
        QVERIFY(!box->button(QStringLiteral("Untersuchung_Untersuchung starten"))->isVisibleTo(box));
        // Every command here needs an open project or inspection, so none of them may be enabled
        // yet.
        for (const char *key : {"Untersuchung_Speichern", "Untersuchung_Schließen", "Untersuchung_Drucken",
                                "Projekte_Speichern", "Projekte_Schließen", "Projekte_Importieren"})
            QVERIFY2(!box->button(QString::fromUtf8(key))->isEnabled(), key);
        QVERIFY(box->button(QStringLiteral("Projekte_Öffnen"))->isEnabled());
        QVERIFY(box->button(QStringLiteral("Schließen")));

        ToolBox *box3D = formChild<ToolBox>(*window, "tool3DBox");
        for (const char *key : {"Ansicht_Label", "Ansicht_Referenzpunkte", "Ansicht_Bemaßungen",
                                "Ansicht_2D-Projektion", "Ansicht_Perspektive"})
            QVERIFY2(box3D->isChecked(QString::fromUtf8(key)), key);
        // Ansicht_2D is a plain button, not a toggle like the rest.
        QVERIFY(!box3D->button(QStringLiteral("Ansicht_2D"))->isCheckable());
        // The sections that follow the selection are hidden with their elements.
        for (const char *key : {"Referenz_Schacht", "Schacht/Punkt_Bearbeiten", "Untersuchung_Bearbeiten",
                                "Abzweig_Untersuchung"})
            QVERIFY2(!box3D->button(QString::fromUtf8(key))->isVisibleTo(box3D), key);
        QVERIFY(box3D->button(QStringLiteral("Anlegen_Schacht"))->isVisibleTo(box3D));
        // findChild returns the first QDoubleSpinBox in the panel; the orientation field is
        // expected to be that one.
        auto *angle = box3D->findChild<QDoubleSpinBox *>();
        QVERIFY(angle);
        QCOMPARE(angle->minimum(), 0.0);
        // The field holds degrees from 0 up to 359.99, two decimals short of a full turn.
        QCOMPARE(angle->maximum(), 359.99);
    }

    // The context comes when the 3D page is first shown, and the view builds its scene then.
    void the3DViewMakesItsContextWhenShown()
    {
        auto *tabs = formChild<QTabWidget>(*window, "tabWidget");
        // The page shows only on an exposed window, so the wait comes before switching to it.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        tabs->setCurrentIndex(1);
        // QTRY_VERIFY polls the event loop, since the context may be made only after the switch's
        // events are handled.
        QTRY_VERIFY(window->view3D()->context());
        QVERIFY(window->view3D()->house());
        // Goes back to the first page so later tests see the state they expect.
        tabs->setCurrentIndex(0);
    }

    // Unknown keys, a command that needs a project and change kinds outside the window's own must
    // leave it as it was.
    void unknownKeysAndKindsChangeNothing()
    {
        ModalAnswerer answer;
        // A key with no matching command is ignored.
        window->toolBox_clicked(QStringLiteral("Foo_Bar"));
        // A command that needs an open project does nothing without one.
        window->toolBox_clicked(QStringLiteral("Projekte_Importieren"));
        // Kinds 3 and -1 are out of range; the loop below checks that kinds 0 to 3 all stay clear
        // afterwards.
        window->setChanged(3, true);
        window->setChanged(-1, true);
        // Gives a dialog posted by any of these calls time to come up, so done() would count it as
        // unexpected.
        QTest::qWait(100);
        QVERIFY(answer.done());
        for (int kind : {0, 1, 2, 3})
            QVERIFY(!window->isChanged(kind));
        QVERIFY(!window->currentProject());
        QCOMPARE(window->windowTitle(), base);
    }

    void infoOpensTheAboutBox()
    {
        ModalAnswerer answer;
        // The about box is closed by rejecting it, matched by its class name.
        answer.reject("InfoDialog");
        click(QStringLiteral("Extras_Info"));
        // On failure the message lists the dialogs that came up without being scripted.
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
    }

    void newSaveCloseAndOpenThroughThePanel()
    {
        {
            ModalAnswerer answer;
            // A new project is also made through the open dialog, here by creating P1 in it.
            answer.expect("OpenProjectDialog", createProjectNamed(QStringLiteral("P1")));
            click(QStringLiteral("Projekte_Neu"));
            QVERIFY(answer.done());
        }
        QVERIFY(window->currentProject());
        QCOMPARE(window->currentProject()->name(), QStringLiteral("P1"));
        QVERIFY(window->currentProject3D());
        // With only a project open the title is base followed by " - Projekt: " and its name.
        QCOMPARE(window->windowTitle(), base + QStringLiteral(" - Projekt: P1"));
        QVERIFY(toolBox()->button(QStringLiteral("Projekte_Speichern"))->isEnabled());
        QVERIFY(toolBox()->button(QStringLiteral("Projekte_Schließen"))->isEnabled());
        QVERIFY(toolBox()->button(QStringLiteral("Projekte_Importieren"))->isEnabled());
        QVERIFY(formChild<QFrame>(*window, "tool3DFrame")->isEnabled());
        QVERIFY(formChild<QTabWidget>(*window, "fileWidget")->isEnabled());

        // Both marks are set so the save has something to write and both have to come back clear.
        window->setChanged(MainWindow::ProjectChange, true);
        window->setChanged(MainWindow::Project3DChange, true);
        click(QStringLiteral("Projekte_Speichern"));
        QVERIFY(!window->isChanged(MainWindow::ProjectChange));
        QVERIFY(!window->isChanged(MainWindow::Project3DChange));
        // The saved 3D file must be well-formed XML whose root element carries the expected tag.
        QDomDocument saved;
        QFile file(root + QStringLiteral("/P1/project3d.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(saved.setContent(&file));
        QCOMPARE(saved.documentElement().tagName(), QStringLiteral("ZOZOrureProject3D"));

        {
            ModalAnswerer answer; // nothing changed: no question
            click(QStringLiteral("Projekte_Schließen"));
            QVERIFY(answer.done());
        }
        QVERIFY(!window->currentProject());
        QVERIFY(!window->currentProject3D());
        QCOMPARE(window->windowTitle(), base);
        QVERIFY(!toolBox()->button(QStringLiteral("Projekte_Speichern"))->isEnabled());
        QVERIFY(!formChild<QFrame>(*window, "tool3DFrame")->isEnabled());
        QVERIFY(!formChild<QTabWidget>(*window, "fileWidget")->isEnabled());

        {
            ModalAnswerer answer;
            // Reopens P1 from disk to check what the save kept.
            answer.expect("OpenProjectDialog", openProjectNamed(QStringLiteral("P1")));
            click(QStringLiteral("Projekte_Öffnen"));
            QVERIFY(answer.done());
        }
        QVERIFY(window->currentProject());
        QCOMPARE(window->currentProject()->name(), QStringLiteral("P1"));
        QVERIFY(window->currentProject3D());
        // 63 has all six bits from 1 to 32 set: a new project, saved and read back, shows
        // everything.
        QCOMPARE(window->currentProject3D()->showFlags(), 63);
    }

    // Cancelling the browser under open or new keeps the current project and its unsaved 3D mark.
    void cancellingTheBrowserKeepsTheProject()
    {
        openFixture(QStringLiteral("Kept"));
        window->setChanged(MainWindow::Project3DChange, true);
        for (const char *key : {"Projekte_Öffnen", "Projekte_Neu"}) {
            ModalAnswerer answer;
            // Only the browser's rejection is scripted, so done() passing means no save question
            // came before the browser was shown.
            answer.reject("OpenProjectDialog");
            click(QString::fromUtf8(key));
            QVERIFY(answer.done());
            QCOMPARE(window->currentProject()->name(), QStringLiteral("Kept"));
            QVERIFY(window->isChanged(MainWindow::Project3DChange));
        }
    }

    // Every way of leaving a project with unsaved 3D changes asks first; "Abbrechen" keeps it.
    void unsavedChangesAreAskedFor_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("button");
        for (const char *command : {"window", "open", "new", "close"}) {
            const QString c = QString::fromLatin1(command);
            QTest::newRow(qPrintable(c + QStringLiteral(", Abbrechen"))) << c << true << int(MessageDialog::Cancel);
            QTest::newRow(qPrintable(c + QStringLiteral(", Ja"))) << c << true << int(MessageDialog::Yes);
            QTest::newRow(qPrintable(c + QStringLiteral(", Nein"))) << c << true << int(MessageDialog::No);
            QTest::newRow(qPrintable(c + QStringLiteral(", unchanged"))) << c << false << 0;
        }
    }

    // Each row opens a fresh project, marks it or not, leaves it one way and answers the save
    // question as the row says, then checks what was kept and what was written.
    void unsavedChangesAreAskedFor()
    {
        QFETCH(QString, command);
        QFETCH(bool, changed);
        QFETCH(int, button);
        // round grows on every row, so each row gets a new project with no project3d.xml on disk
        // until it is saved.
        const QString name = QStringLiteral("M%1").arg(++round);
        openFixture(name);
        const QString file3D = root + QLatin1Char('/') + name + QStringLiteral("/project3d.xml");
        window->setChanged(MainWindow::Project3DChange, changed);

        ModalAnswerer answer;
        // Open and new bring up the browser as well as the question, so their answer is scripted
        // too: Target for open, a new N project for new.
        if (command == QLatin1String("open"))
            answer.expect("OpenProjectDialog", openProjectNamed(QStringLiteral("Target")));
        else if (command == QLatin1String("new"))
            answer.expect("OpenProjectDialog", createProjectNamed(QStringLiteral("N%1").arg(round)));
        if (changed)
            answer.message(button);

        if (command == QLatin1String("window"))
            window->close();
        else if (command == QLatin1String("open"))
            click(QStringLiteral("Projekte_Öffnen"));
        else if (command == QLatin1String("new"))
            click(QStringLiteral("Projekte_Neu"));
        else
            click(QStringLiteral("Projekte_Schließen"));

        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QCOMPARE(answer.texts(), changed ? QStringList{kSaveQuestion} : QStringList());
        // Only Cancel keeps the project; Yes and No both let it go, Yes after saving.
        const bool kept = button == MessageDialog::Cancel;
        // Closing the window hides it unless Cancel stopped the close; the other commands never
        // hide it.
        QCOMPARE(window->isVisible(), kept || command != QLatin1String("window"));
        QCOMPARE(window->currentProject() && window->currentProject()->name() == name, kept);
        QCOMPARE(window->isChanged(MainWindow::Project3DChange), kept);
        // The 3D file exists only after Yes: No drops the change and Cancel writes nothing.
        QCOMPARE(QFileInfo::exists(file3D), button == MessageDialog::Yes);
        if (!kept && command == QLatin1String("open"))
            QCOMPARE(window->currentProject()->name(), QStringLiteral("Target"));
        if (!kept && command == QLatin1String("new"))
            QCOMPARE(window->currentProject()->name(), QStringLiteral("N%1").arg(round));
    }

    // The video beside an inspection is looked for each time the inspection is opened, not only
    // when the project was read.
    void theVideoIsLookedForWhenTheInspectionOpens_data()
    {
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("copied in") << false << true;
        QTest::newRow("taken away") << true << false;
        QTest::newRow("kept") << true << true;
    }
    // The video is added or removed between opening the project and opening the inspection, so the
    // result shows which of the two moments was looked at.
    void theVideoIsLookedForWhenTheInspectionOpens()
    {
        QFETCH(bool, before);
        QFETCH(bool, after);
        const QString name = QStringLiteral("V%1").arg(++round);
        const QString k1 = writeInspection(name, QStringLiteral("K1"));
        // The video sits in the inspection's own folder and has the inspection's base name with
        // .mpg.
        const QString video = QFileInfo(k1).absolutePath() + QStringLiteral("/K1.mpg");
        if (before)
            TestFiles::writeFile(video, QByteArray(64, 'v'));
        openFixture(name);
        if (after && !before)
            TestFiles::writeFile(video, QByteArray(64, 'v'));
        else if (!after && before)
            QVERIFY(QFile::remove(video));
        window->openInspectionByName(QStringLiteral("K1.xml"));
        QVERIFY(window->currentInspection());
        // With no video the path is empty, and Untersuchung_Finalisieren stays disabled with it.
        QCOMPARE(window->currentInspection()->videoFile(), after ? video : QString());
        QCOMPARE(toolBox()->button(QStringLiteral("Untersuchung_Finalisieren"))->isEnabled(), after);
    }

    // A course renamed in a 3D dialog marks only its inspection; closing must still ask.
    void aMarkedInspectionIsAskedFor()
    {
        // Marked holds only a folder with a video, so openFixture makes its project from it with
        // one inspection.
        TestFiles::writeFile(root + QStringLiteral("/Marked/K1/K1.mpg"), QByteArray(64, 'v'));
        openFixture(QStringLiteral("Marked"));
        QCOMPARE(window->currentProject()->inspectionCount(), 1);
        // Only the inspection's own mark is set; none of the window's three change kinds.
        window->currentProject()->inspections().first()->setChanged(true);

        ModalAnswerer answer;
        // Cancel must come back with the project still open, after the project question; no
        // inspection question is asked because no inspection is open.
        answer.message(MessageDialog::Cancel);
        click(QStringLiteral("Projekte_Schließen"));
        QCOMPARE(answer.texts(), QStringList{kSaveQuestion});
        QVERIFY(window->currentProject());

        // The same answerer takes a second script for a second close, which No lets through.
        answer.message(MessageDialog::No);
        click(QStringLiteral("Projekte_Schließen"));
        QVERIFY(answer.done());
        QVERIFY(!window->currentProject());
    }

    // Closing asks about what changed: the project, the open inspection, both or nothing.
    void closingAsksAboutWhatChanged_data()
    {
        QTest::addColumn<bool>("project");
        QTest::addColumn<bool>("inspection");
        QTest::addColumn<QStringList>("questions");
        QTest::newRow("nothing") << false << false << QStringList();
        QTest::newRow("the project") << true << false << QStringList{kSaveQuestion};
        QTest::newRow("the inspection") << false << true << QStringList{kInspectionQuestion};
        QTest::newRow("both") << true << true << QStringList{kSaveQuestion, kInspectionQuestion};
    }

    // Each expected question is answered No; the project and inspection then close and the
    // inspection file keeps its bytes.
    void closingAsksAboutWhatChanged()
    {
        QFETCH(bool, project);
        QFETCH(bool, inspection);
        QFETCH(QStringList, questions);
        const QString name = QStringLiteral("A%1").arg(++round);
        const QString k1 = writeInspection(name, QStringLiteral("K1"));
        openFixture(name);
        window->openInspectionByName(QStringLiteral("K1.xml"));
        QVERIFY(window->currentInspection());
        // Typing into the street field marks the inspection through the widget itself, as a user's
        // edit would.
        if (inspection)
            QTest::keyClicks(formChild<QLineEdit>(*formChild<MainDataWidget>(*window, "mainDataWidget"), "street"), QStringLiteral("Weg"));
        QCOMPARE(window->isChanged(MainWindow::InspectionChange), inspection);
        window->setChanged(MainWindow::Project3DChange, project);
        // Read before closing to prove that No wrote nothing to K1.xml.
        const QByteArray before = TestFiles::readAll(k1);

        ModalAnswerer answer;
        // One No per expected question; a question beyond these would make done() fail.
        for (int i = 0; i < questions.size(); ++i)
            answer.message(MessageDialog::No);
        click(QStringLiteral("Projekte_Schließen"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QCOMPARE(answer.texts(), questions);
        QVERIFY(!window->currentProject());
        QVERIFY(!window->currentInspection());
        QCOMPARE(TestFiles::readAll(k1), before);
    }

    // Switching "Haltungsnamen mit Anzeigen" in the settings rebuilds the list, and a double-click
    // opens the row's inspection under either setting.
    void switchingInspectionNamesRebuildsTheList()
    {
        // Starts from file names only, whatever an earlier test left in the config.
        Config *config = Global::instance()->config().data();
        config->setWithInspectionNames(false);
        const QString name = QStringLiteral("L%1").arg(++round);
        QVERIFY(!writeInspection(name, QStringLiteral("K1")).isEmpty());
        QVERIFY(!writeInspection(name, QStringLiteral("K2")).isEmpty());
        openFixture(name);
        auto *list = formChild<QTableWidget>(*window, "investList");
        QCOMPARE(list->columnCount(), 1);
        // Row 1 opens K2, which then has to stay open while the setting is switched.
        doubleClick(1);
        QCOMPARE(window->currentInspection()->fileName(), QStringLiteral("K2.xml"));

        // Each pass flips the box once, so the setting goes on in the first pass and off again in
        // the second.
        for (const bool withNames : {true, false}) {
            ModalAnswerer answer;
            // Runs inside the modal settings dialog: flips the names box and accepts.
            answer.expect("ConfigDialog", [](QWidget *dialog) {
                auto *box = formChild<QCheckBox>(*dialog, "inspectionNames");
                box->setChecked(!box->isChecked());
                formChild<QPushButton>(*dialog, "accept")->click();
            });
            answer.watchMessage();
            click(QStringLiteral("Extras_Einstellungen"));
            QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
            QCOMPARE(config->withInspectionNames(), withNames);
            // With names on, a second column is added and the first shows the section name written
            // by writeInspection, "Haltung K1".
            QCOMPARE(list->columnCount(), withNames ? 2 : 1);
            QCOMPARE(list->item(0, 0)->text(), withNames ? QStringLiteral("Haltung K1") : QStringLiteral("K1.xml"));
            // Still open, and each row opens its own inspection.
            QCOMPARE(window->currentInspection()->fileName(), QStringLiteral("K2.xml"));
            // The rows must still open the right inspection after the rebuild, K1 at row 0 and K2
            // at row 1.
            doubleClick(0);
            QVERIFY(window->currentInspection());
            QCOMPARE(window->currentInspection()->fileName(), QStringLiteral("K1.xml"));
            doubleClick(1);
            QVERIFY(window->currentInspection());
            QCOMPARE(window->currentInspection()->fileName(), QStringLiteral("K2.xml"));
        }
    }

    // A wanted inspection save that fails while the project closes keeps the project, the
    // inspection with its edit and the window as they were, on every way of closing.
    void aFailedInspectionSaveKeepsTheProject_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("projectChanged");
        for (const char *command : {"window", "open", "new", "close", "restart"}) {
            const QString c = QString::fromLatin1(command);
            QTest::newRow(qPrintable(c)) << c << false;
            // The restart reads the project again as it was saved; it asks about the inspection only.
            if (c != QLatin1String("restart"))
                QTest::newRow(qPrintable(c + QStringLiteral(", Nein to the project"))) << c << true;
        }
    }

    // The inspection's file is replaced by a folder, so answering Yes to its question fails the
    // save, and every way of leaving must then leave everything as it was.
    void aFailedInspectionSaveKeepsTheProject()
    {
        QFETCH(QString, command);
        QFETCH(bool, projectChanged);
        const QString name = QStringLiteral("S%1").arg(++round);
        const QString k1 = writeInspection(name, QStringLiteral("K1"));
        openFixture(name);
        window->openInspectionByName(QStringLiteral("K1.xml"));
        QVERIFY(window->currentInspection());
        QTest::keyClicks(formChild<QLineEdit>(*formChild<MainDataWidget>(*window, "mainDataWidget"), "street"), QStringLiteral("Weg"));
        // Set after the edit so the row's project mark is exactly as given.
        window->setChanged(MainWindow::Project3DChange, projectChanged);
        // A folder where the inspection's file belongs: it cannot be written.
        QVERIFY(QFile::remove(k1));
        QVERIFY(QDir().mkpath(k1));

        ModalAnswerer answer;
        if (command == QLatin1String("open"))
            answer.expect("OpenProjectDialog", openProjectNamed(QStringLiteral("Target")));
        else if (command == QLatin1String("new"))
            answer.expect("OpenProjectDialog", createProjectNamed(QStringLiteral("N%1").arg(round)));
        // The project question comes first and is declined; Yes then goes to the inspection, whose
        // save fails.
        if (projectChanged)
            answer.message(MessageDialog::No);
        answer.message(MessageDialog::Yes);

        if (command == QLatin1String("window"))
            window->close();
        else if (command == QLatin1String("open"))
            click(QStringLiteral("Projekte_Öffnen"));
        else if (command == QLatin1String("new"))
            click(QStringLiteral("Projekte_Neu"));
        else if (command == QLatin1String("close"))
            click(QStringLiteral("Projekte_Schließen"));
        else
            emit window->view3D()->needRestartProject();

        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QCOMPARE(answer.texts(), projectChanged ? (QStringList{kSaveQuestion, kInspectionQuestion})
                                                : QStringList{kInspectionQuestion});
        // The failed save is reported, not passed over in silence.
        QVERIFY(!capture->errors().isEmpty());
        QVERIFY(window->isVisible());
        QVERIFY(window->currentProject());
        QCOMPARE(window->currentProject()->name(), name);
        QVERIFY(window->currentInspection());
        // The open inspection is still the project's own object, not one read back from disk.
        QCOMPARE(window->currentInspection(), window->currentProject()->inspectionByName(QStringLiteral("K1.xml")));
        // The typed edit survives in memory although it could not be written.
        QCOMPARE(window->currentInspection()->mainData().street, QStringLiteral("Weg"));
        QVERIFY(window->isChanged(MainWindow::InspectionChange));
        QCOMPARE(window->isChanged(MainWindow::Project3DChange), projectChanged);
        // The title still names the open inspection.
        QVERIFY(window->windowTitle().endsWith(QStringLiteral("K1.xml")));
        // The new project is made only once the open one is closed: no folder is left of it.
        if (command == QLatin1String("new"))
            QVERIFY(!QFileInfo::exists(root + QStringLiteral("/N%1").arg(round)));
        // rmdir removes only an empty folder, so its success also shows nothing was written into
        // the blocker.
        QVERIFY(QDir().rmdir(k1));
        // The edit was never saved; clearing its mark lets cleanup close the project without a
        // question.
        window->currentInspection()->setChanged(false);
    }

    // When the store cannot write, nothing is closed and the changes stay marked.
    void aFailedSaveKeepsEverything_data()
    {
        // The failing save is started by the save command or by Yes to the question on closing the
        // window.
        QTest::addColumn<bool>("throughClosing");
        QTest::newRow("Projekte_Speichern") << false;
        QTest::newRow("Ja on closing the window") << true;
    }

    // A folder where the 3D file belongs makes every save of that project fail.
    void aFailedSaveKeepsEverything()
    {
        QFETCH(bool, throughClosing);
        const QString name = QStringLiteral("F%1").arg(++round);
        openFixture(name);
        // A folder where the 3D file belongs: the file cannot be put in place.
        const QString blocker = root + QLatin1Char('/') + name + QStringLiteral("/project3d.xml");
        QVERIFY(QDir().mkpath(blocker));
        window->setChanged(MainWindow::Project3DChange, true);

        ModalAnswerer answer;
        if (throughClosing) {
            // Yes starts the save; its failure must stop the close.
            answer.message(MessageDialog::Yes);
            window->close();
        } else {
            click(QStringLiteral("Projekte_Speichern"));
        }
        // The save command asks nothing; the close asks only the one question scripted.
        QVERIFY(answer.done());
        QVERIFY(!capture->errors().isEmpty());
        QVERIFY(window->isVisible());
        QVERIFY(window->currentProject());
        QVERIFY(window->isChanged(MainWindow::Project3DChange));
        // Removes the blocker so the project's folder is left as it was made.
        QVERIFY(QDir().rmdir(blocker));
    }

    void projectUiFollowsThe3DState_data()
    {
        // flags holds the show-flag bits to keep; the angles are the plan's north in radians and
        // the degrees the orientation field must show.
        QTest::addColumn<int>("flags");
        QTest::addColumn<double>("planAngle"); // radians; NaN: no plan
        QTest::addColumn<double>("shownAngle");
        QTest::newRow("all flags, plan turned a quarter") << 63 << M_PI / 2 << 90.0;
        // 62 only lacks the label bit; with no plan the field keeps the 12 put into it before.
        QTest::newRow("no labels, no plan keeps the field") << 62 << qQNaN() << 12.0;
        // Bits 8, 16 and 32 (56): the 3D view with reference points and dimensions, and a plan at
        // angle 0.
        QTest::newRow("only reference points and notes") << (16 | 32 | 8) << 0.0 << 0.0;
        QTest::newRow("no bit") << 0 << 3.0 << 3.0 * 57.29577951308232;
    }

    // Puts a 3D state into a fresh project, has the window adjust its UI twice and checks the
    // panel, the view, who owns the objects, the change signal and the close.
    void projectUiFollowsThe3DState()
    {
        QFETCH(int, flags);
        QFETCH(double, planAngle);
        QFETCH(double, shownAngle);
        openFixture(QStringLiteral("View%1").arg(++round));
        Project3D *p3 = window->currentProject3D();
        // Runs over the six bits 1, 2, 4, 8, 16 and 32 and only clears; the equality below holds
        // because a fresh project starts with all six set, as the first row needs.
        for (int bit = 1; bit <= 32; bit <<= 1) {
            if (!(flags & bit))
                p3->setShowFlag(bit, false);
        }
        QCOMPARE(p3->showFlags(), flags);
        if (!qIsNaN(planAngle)) {
            // The plan owns its scene, so the scene goes away with the plan.
            QSharedPointer<FloorPlan> plan(new FloorPlan(new GraphicsScene, FloorPlan::SceneOwnership::Owned));
            plan->setNorthAngle(planAngle);
            p3->setPlan(plan);
        }
        auto *point = new Point(1.0, 2.0);
        p3->addObject(point);
        // An inspection held in memory only, with a width and length that give the course its
        // shape.
        auto *inspection = new EN135082;
        inspection->setFolder(window->currentProject()->folder() + QStringLiteral("/K9"));
        inspection->setFileName(QStringLiteral("K9.xml"));
        InspectionHeader header = inspection->mainData();
        header.width = 300;
        header.inspectionLength = 10;
        inspection->setMainData(header);
        inspection->setChanged(false); // only in memory: nothing for the project's save to write
        window->currentProject()->addInspection(inspection);
        // Connects the inspection to the point; build(0.0) returns an empty code when the course
        // could be made.
        auto *course = new ConnectedInspection(inspection, new ManipulatedSystem3D, point);
        QVERIFY(course->build(0.0).code.isEmpty());
        p3->addInspection(course);
        ToolBox *box3D = formChild<ToolBox>(*window, "tool3DBox");
        {
            // What the field showed before, not a turn of the plan by the user.
            const QSignalBlocker quiet(box3D);
            box3D->setValue(QStringLiteral("Ausrichtung"), 12.0);
        }

        window->adjustProjectUi();
        window->adjustProjectUi(); // as an import does

        const QList<QPair<const char *, int>> toggles = {{"Ansicht_Label", 1},
                                                         {"Ansicht_2D-Projektion", 2},
                                                         {"Ansicht_Perspektive", 4},
                                                         {"Ansicht_Referenzpunkte", 16},
                                                         {"Ansicht_Bemaßungen", 32}};
        for (const auto &toggle : toggles)
            QCOMPARE(box3D->isChecked(QString::fromUtf8(toggle.first)), (flags & toggle.second) != 0);
        // The field shows two decimals, so the expected degrees are rounded the same way before
        // comparing, within 0.006.
        QVERIFY(qAbs(box3D->value(QStringLiteral("Ausrichtung")) - std::round(shownAngle * 100) / 100) < 0.006);

        Viewer3D *view = window->view3D();
        QCOMPARE(view->showFlags(), flags);
        // Bit 8 alone picks the 3D view; it has no button among the toggles above.
        QCOMPARE(view->is3DView(), (flags & 8) != 0);
        QCOMPARE(view->objects(), QList<Object3D *>{point});
        QCOMPARE(view->inspections(), QList<ConnectedInspection *>{course});
        // After the hand-over the project holds nothing, so only the view deletes the point and
        // the course.
        const Project3D::Contents held = p3->releaseToView();
        QVERIFY(held.objects.empty());
        QVERIFY(held.courses.empty());

        // Adjusting the UI must not mark the project; a change signal from one of its objects
        // must.
        QVERIFY(!window->isChanged(MainWindow::Project3DChange));
        emit point->changed();
        QVERIFY(window->isChanged(MainWindow::Project3DChange));

        // Closing empties the view; the view deleted what it owned, once.
        window->setChanged(MainWindow::Project3DChange, false);
        click(QStringLiteral("Projekte_Schließen"));
        QVERIFY(view->objects().isEmpty());
        QVERIFY(view->inspections().isEmpty());
        QVERIFY(!formChild<QFrame>(*window, "tool3DFrame")->isEnabled());
    }

    // The list shows one or two columns as the names setting says, and the setting is read when
    // the UI is adjusted.
    void inspectionListInOneOrTwoColumns()
    {
        // Two folders holding only videos; the project is made from them, one inspection per
        // folder.
        TestFiles::writeFile(root + QStringLiteral("/Listed/K1/K1.mpg"), QByteArray(64, 'v'));
        TestFiles::writeFile(root + QStringLiteral("/Listed/K2/K2.mpg"), QByteArray(64, 'v'));
        Config *config = Global::instance()->config().data();
        auto *list = formChild<QTableWidget>(*window, "investList");

        config->setWithInspectionNames(false);
        openFixture(QStringLiteral("Listed"));
        QCOMPARE(list->columnCount(), 1);
        QCOMPARE(list->rowCount(), 2);
        // Without names the single column shows each inspection's video file name.
        QCOMPARE(list->item(0, 0)->text(), QStringLiteral("K1.mpg"));
        QCOMPARE(list->item(1, 0)->text(), QStringLiteral("K2.mpg"));

        config->setWithInspectionNames(true);
        window->adjustProjectUi();
        // Switching back without adjusting leaves the list as built: two columns.
        config->setWithInspectionNames(false);
        QCOMPARE(list->columnCount(), 2);
        QCOMPARE(list->rowCount(), 2);
        // With names on, the file name moves to the second column.
        QCOMPARE(list->item(1, 1)->text(), QStringLiteral("K2.mpg"));

        click(QStringLiteral("Projekte_Schließen"));
        // Closing the project empties the list.
        QCOMPARE(list->rowCount(), 0);
    }

    void titleForms_data()
    {
        QTest::addColumn<bool>("projectOpen");
        QTest::addColumn<bool>("inspectionOpen");
        QTest::addColumn<QString>("title");
        // Both open: " - Projekt: P1" then " -- Untersuchung: H12.xml" after the base.
        QTest::newRow("both") << true << true << QStringLiteral("B - Projekt: P1 -- Untersuchung: H12.xml");
        QTest::newRow("project") << true << false << QStringLiteral("B - Projekt: P1");
        QTest::newRow("inspection") << false << true << QStringLiteral("B - Untersuchung: H12.xml");
        QTest::newRow("neither") << false << false << QStringLiteral("B");
    }

    // composeTitle is static; each part is a pair of whether it is open and its name, and a closed
    // part leaves its words out.
    void titleForms()
    {
        QFETCH(bool, projectOpen);
        QFETCH(bool, inspectionOpen);
        QFETCH(QString, title);
        QCOMPARE(MainWindow::composeTitle(QStringLiteral("B"), {projectOpen, QStringLiteral("P1")},
                                          {inspectionOpen, QStringLiteral("H12.xml")}),
                 title);
    }

    // A first start on a field laptop's screen (1366 x 768 less a task bar) opens within it.
    void firstSizeFitsTheScreen_data()
    {
        // form is the window's designed size, least its smallest size, room the screen's free
        // area.
        QTest::addColumn<QSize>("form");
        QTest::addColumn<QSize>("least");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("expected");
        // The designed 1142 x 746 does not fit 1366 x 728, and the size given is 1298 x 696.
        QTest::newRow("field laptop") << QSize(1142, 746) << QSize(1298, 441) << QSize(1366, 728) << QSize(1298, 696);
        // On a large screen the designed size fits and is kept.
        QTest::newRow("large screen") << QSize(1142, 746) << QSize(1000, 441) << QSize(1920, 1040) << QSize(1142, 746);
        // With less room than the least size, the least size wins, and the window may stand out
        // past the screen.
        QTest::newRow("smaller than the least size") << QSize(1142, 746) << QSize(1298, 441) << QSize(1024, 400)
                                                     << QSize(1298, 441);
    }

    void firstSizeFitsTheScreen()
    {
        QFETCH(QSize, form);
        QFETCH(QSize, least);
        QFETCH(QSize, room);
        QFETCH(QSize, expected);
        QCOMPARE(MainWindow::firstSize(form, least, room), expected);
    }

    // While a BusyScope lives, closing is refused without a question; once it ends, closing asks
    // again.
    void closeIsIgnoredWhileAHandlerWaits()
    {
        openFixture(QStringLiteral("Busy"));
        window->setChanged(MainWindow::Project3DChange, true);
        {
            MainWindow::BusyScope busy(window);
            ModalAnswerer answer;
            // close() returns false for a refused close, and no question was asked.
            QVERIFY(!window->close());
            QVERIFY(answer.done());
            QVERIFY(answer.texts().isEmpty());
            QVERIFY(window->isVisible());
            QVERIFY(window->currentProject());
        }
        // The scope's end clears the busy state.
        QVERIFY(!window->isBusy());
        ModalAnswerer answer;
        // Cancel keeps the window; the question shows the close ran its usual check again.
        answer.message(MessageDialog::Cancel);
        QVERIFY(!window->close());
        QCOMPARE(answer.texts(), QStringList{kSaveQuestion});
    }

    void windowStateIsSavedAndRestored()
    {
        // Larger than the form's 1142 x 746 and than the window's least size.
        window->resize(1320, 960);
        QCOMPARE(window->size(), QSize(1320, 960));
        formChild<MainDataWidget>(*window, "mainDataWidget")->setDataVisible(false);
        QSettings *settings = Global::instance()->settings().data();
        // The keys are removed first, so finding them afterwards proves this close wrote them.
        for (const char *key : {"geometry", "windowState", "mainDataVisible"})
            settings->remove(QLatin1String(key));
        settings->sync();
        {
            ModalAnswerer answer;
            window->close();
            // On disk at once, before any event: a window closed while the start still runs
            // ends the program with no event loop that would write the settings later.
            // The file's bytes: another QSettings in this process would share the unwritten ones.
            QFile onDisk(settings->fileName());
            QVERIFY(onDisk.open(QIODevice::ReadOnly));
            const QByteArray written = onDisk.readAll();
            for (const char *key : {"geometry", "windowState", "mainDataVisible"})
                QVERIFY2(written.contains(QByteArray(key) + '='), key);
            QVERIFY(answer.done());
        }
        QVERIFY(!window->isVisible());
        QVERIFY(!settings->value(QStringLiteral("geometry")).toByteArray().isEmpty());
        QVERIFY(!settings->value(QStringLiteral("windowState")).toByteArray().isEmpty());
        QCOMPARE(settings->value(QStringLiteral("mainDataVisible")).toBool(), false);

        // A window made anew reads back the size and the data pane's state from the settings.
        MainWindow next;
        next.init();
        QCOMPARE(next.size(), QSize(1320, 960));
        QVERIFY(!formChild<MainDataWidget>(next, "mainDataWidget")->isDataVisible());
        // The shared window and the settings go back to a visible pane, so later tests and windows
        // start from the default.
        formChild<MainDataWidget>(*window, "mainDataWidget")->setDataVisible(true);
        settings->remove(QStringLiteral("mainDataVisible"));
    }

    void logoPaneShowsTheCompanyLogo_data()
    {
        // firm is the current company name, empty for none; centre is the colour expected in the
        // middle of the shown picture.
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QColor>("centre");
        // The built-in picture has a bar of its dark blue across its middle.
        QTest::newRow("no logo: the built-in picture") << QString() << QColor(32, 84, 150);
        QTest::newRow("the company's logo") << QStringLiteral("Rot") << QColor(Qt::red);
    }

    // A window made with the chosen company shows its logo, or the built-in picture with none,
    // scaled to fit the logo view.
    void logoPaneShowsTheCompanyLogo()
    {
        QFETCH(QString, firm);
        QFETCH(QColor, centre);
        FirmStore *store = Global::instance()->firmStore().data();
        // A red 40 x 20 logo under the row's name is added to the store first.
        if (!firm.isEmpty()) {
            Firm red;
            red.setName(firm);
            QImage logo(40, 20, QImage::Format_RGB32);
            logo.fill(Qt::red);
            red.setLogo(logo);
            store->addFirm(red);
        }
        // An empty name selects no company for the first row.
        store->setCurrentFirm(firm);

        MainWindow next;
        next.init();
        next.show();
        QVERIFY(QTest::qWaitForWindowExposed(&next));
        auto *view = formChild<QGraphicsView>(next, "graphicsView");
        QVERIFY(view->scene());
        QGraphicsPixmapItem *item = nullptr;
        // Keeps the first pixmap item in the scene and ignores the rest.
        for (QGraphicsItem *i : view->scene()->items())
            item = item ? item : qgraphicsitem_cast<QGraphicsPixmapItem *>(i);
        QVERIFY(item);
        const QImage shown = item->pixmap().toImage();
        QVERIFY(!shown.isNull());
        // The picture fits the view with 10 pixels to spare in each direction.
        QVERIFY(shown.width() <= view->width() - 10 && shown.height() <= view->height() - 10);
        // Drawn for the size the view has on the screen: as wide or as high as the room.
        QVERIFY2(shown.width() >= view->width() - 11 || shown.height() >= view->height() - 11,
                 qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(shown.width()).arg(shown.height())
                                .arg(view->width()).arg(view->height())));
        // The centre pixel must lie within 16 of the expected colour in each channel, allowing for
        // scaling.
        const QColor pixel = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        QVERIFY2(qAbs(pixel.red() - centre.red()) < 16 && qAbs(pixel.green() - centre.green()) < 16
                     && qAbs(pixel.blue() - centre.blue()) < 16,
                 qPrintable(pixel.name()));
        // Removes the company again so the store is left as it was found.
        if (!firm.isEmpty())
            store->removeFirm(firm);
    }

    // Loading a language replaces the one loaded before it; it does not add another on top.
    void translationsReplaceEachOther()
    {
        Config *config = Global::instance()->config().data();
        auto *tabs = formChild<QTabWidget>(*window, "tabWidget");
        auto *files = formChild<QTabWidget>(*window, "fileWidget");
        const auto titles = [&] {
            return QStringList{tabs->tabText(0), tabs->tabText(1), files->tabText(0)};
        };

        config->setLanguage(2);
        window->loadTranslation();
        // Language 2 translates all three titles.
        QCOMPARE(titles(), (QStringList{QStringLiteral("Video"), QStringLiteral("Pipe run"), QStringLiteral("Inspections")}));
        // The base title is not translated.
        QCOMPARE(window->windowTitle(), base);

        config->setLanguage(1);
        window->loadTranslation();
        // Language 1 translates only the first page; the others fall back to German, not to the
        // English of language 2, showing the earlier translation was removed.
        QCOMPARE(titles(), (QStringList{QStringLiteral("Video (da)"), QStringLiteral("Rohrverlauf"),
                                        QStringLiteral("Untersuchungen")}));

        config->setLanguage(0);
        window->loadTranslation();
        QCOMPARE(titles(), (QStringList{QStringLiteral("Video"), QStringLiteral("Rohrverlauf"),
                                        QStringLiteral("Untersuchungen")}));
        // The panels keep their keys, so the commands still work in the new language.
        ModalAnswerer answer;
        answer.reject("InfoDialog");
        click(QStringLiteral("Extras_Info"));
        QVERIFY(answer.done());
    }

    // The window goes first, by resetting started that owns it, then the capture and the
    // environment, the reverse of their making.
    void cleanupTestCase()
    {
        window->close();
        started = Startup::Started();
        capture.reset();
        env.reset();
    }

private:
    // The main command panel, looked up each time by its object name.
    ToolBox *toolBox() const { return formChild<ToolBox>(*window, "toolBox"); }

    // QVERIFY2 returns only from this helper, so a test that calls it goes on after a missing
    // button.
    void click(const QString &key)
    {
        QPushButton *button = toolBox()->button(key);
        QVERIFY2(button, qPrintable(key));
        button->click();
    }

    // Opens a project of that name through the panel. A missing one is made first; a folder
    // without a project file gets one from its sub-folders, as the start-up conversion does.
    void openFixture(const QString &name)
    {
        // Three cases: a folder with no project file is converted, a missing folder gets a new
        // project, and an existing project is only opened.
        const QString folder = root + QLatin1Char('/') + name;
        if (QFileInfo::exists(folder) && !QFileInfo::exists(folder + QStringLiteral("/project.xml")))
            Project converted(folder + QStringLiteral("/project.xml"));
        else if (!QFileInfo::exists(folder))
            QVERIFY(Project::create(name, root));
        ModalAnswerer answer;
        answer.expect("OpenProjectDialog", openProjectNamed(name));
        click(QStringLiteral("Projekte_Öffnen"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QVERIFY(window->currentProject());
        QCOMPARE(window->currentProject()->name(), name);
    }

    // An EN 13508-2 inspection in the project folder's sub-folder of its name, written by the
    // model; the path of its file.
    QString writeInspection(const QString &project, const QString &name)
    {
        // The inspection is saved by the model itself, not by the window, so tests can start from
        // files on disk.
        std::unique_ptr<Investigation> inspection = makeInspection(NormEN135082);
        const QString folder = root + QLatin1Char('/') + project + QLatin1Char('/') + name;
        if (!QDir().mkpath(folder))
            return QString();
        inspection->setFolder(folder);
        inspection->setFileName(name + QStringLiteral(".xml"));
        // The section name is what the list shows when inspection names are on.
        inspection->setMainDataText(&InspectionHeader::sectionName, QStringLiteral("Haltung ") + name);
        return inspection->save() ? inspection->filePath() : QString();
    }

    // Double-clicks the centre of the row's first cell; visualItemRect gives viewport coordinates,
    // so the clicks go to the viewport.
    void doubleClick(int row)
    {
        auto *list = formChild<QTableWidget>(*window, "investList");
        QTableWidgetItem *item = list->item(row, 0);
        // A missing row stops only this helper, so the caller's checks that follow will fail.
        QVERIFY(item);
        QWidget *viewport = list->viewport();
        const QPoint at = list->visualItemRect(item).center();
        // A single click comes before the double-click.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    }

    // Owns the temporary folders for the whole run and is destroyed last.
    std::unique_ptr<TestEnvironment> env;
    // Collects the reports the window makes; init empties it for each test.
    std::unique_ptr<ReporterCapture> capture;
    // Holds the window made by the start; resetting it destroys the window.
    Startup::Started started;
    MainWindow *window = nullptr;
    QString root;
    QString base;
    // Shared by all tests and rows and only grows, so the numbered project names stay unique
    // within a run.
    int round = 0;
};

ZZ_VIDEO_X11_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
