// test-needs: x11
#include "app/startup.h"
#include "foundation/config.h"
#include "foundation/debuglog.h"
#include "foundation/global.h"
#include "foundation/messagedialog.h"
#include "foundation/progressdialog.h"
#include "foundation/reporter.h"
#include "foundation/toolbox.h"
#include "view3d/camera.h"
#include "view3d/connectedinspection.h"
#include "view3d/manipulatedsystem3d.h"
#include "view3d/point.h"
#include "view3d/viewer3d.h"
#include "app/mainwindow.h"
#include "model/en135082.h"
#include "model/investigation.h"
#include "reports/printdialog.h"
#include "project/exportprojectsdialog.h"
#include "project/openprojectdialog.h"
#include "project/project.h"
#include "project/project3d.h"
#include "support/formaccess.h"
#include "support/modalanswerer.h"
#include "support/dialoganswers.h"
#include "support/progresscancel.h"
#include "support/testenv.h"
#include "support/testfiles.h"
#include "support/videotestmain.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

namespace {

using namespace DialogAnswers;

// The inspection names of a "project.xml" in the order of their "Position".
QStringList namesByPosition(const QString &projectFile)
{
    // Collects the entries in a map keyed by their "Position" number, so the result comes out in
    // ascending position order whatever order the file lists them in. For example, entries A at
    // position 1 and B at position 0 give {"B", "A"}. Two entries with the same position keep only
    // the later name, and a missing or non-numeric "Position" counts as 0.
    QMap<int, QString> byPosition;
    // elementsByTagName searches every descendant of the root, not only its direct children.
    const QDomNodeList entries = TestFiles::xmlRoot(projectFile).elementsByTagName(QStringLiteral("Inspection"));
    for (int i = 0; i < entries.size(); ++i) {
        const QDomElement entry = entries.at(i).toElement();
        byPosition.insert(entry.firstChildElement(QStringLiteral("Position")).text().toInt(),
                          entry.firstChildElement(QStringLiteral("Name")).text());
    }
    // QMap::values() returns the values in ascending key order, which gives the position order.
    return byPosition.values();
}

// Describes one inspection for makeProject: the base name of its folder and XML file, plus the
// header date, section name and video reference that the sort orders read. Tests that do not sort
// pass a default date and empty strings.
struct Fixture
{
    const char *name;
    QDate date;
    const char *section;
    const char *video;
};

// Builds the answer for the sort dialog. It checks that the four orders are offered in exactly
// this sequence, selects the entry whose text matches exactly, and accepts. A failed check returns
// from this lambda only, but QTest still records the failure.
ModalAnswerer::Action chooseOrder(const QString &text)
{
    // The text is captured by value because the action runs later, once the dialog appears, after
    // chooseOrder has returned.
    return [text](QWidget *dialog) {
        auto *list = formChild<QListWidget>(*dialog, "listWidget");
        QStringList offered;
        for (int i = 0; i < list->count(); ++i)
            offered << list->item(i)->text();
        QCOMPARE(offered, (QStringList{QStringLiteral("nach Datum"), QStringLiteral("nach Dateiname"),
                                       QStringLiteral("nach Haltungsname"), QStringLiteral("nach Videonummer")}));
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        // Setting the current item is what makes the choice; the accept button then reads it.
        list->setCurrentItem(found.first());
        formChild<QPushButton>(*dialog, "accept")->click();
    };
}

} // namespace

// Drives the real main window, started once in initTestCase and shared by every test function.
// Each test builds its own projects under the shared root through makeProject, opens them through
// the toolbox, and must leave no project open and nothing marked changed, because cleanup closes
// the project with an answerer that expects no question. Projects stay on disk between tests, so
// names that would repeat carry the "round" counter.
class TestProjectCommands : public QObject
{
    Q_OBJECT

private slots:
    // The order matters: the project root and the start-up material must exist before
    // Startup::start, because the start-up converts older folders and startUpConvertsOlderFolders
    // checks the result.
    void initTestCase()
    {
        env.reset(new TestEnvironment);
        capture.reset(new ReporterCapture);
        root = env->root() + QStringLiteral("/projects");
        QVERIFY(QDir().mkpath(root));
        Global::instance()->config()->setProjectPath(root);
        Global::instance()->config()->setLanguage(0);
        // Some tests close the window or expect a close to be refused. With Qt's default, closing
        // the last window would quit the application's event loop.
        qApp->setQuitOnLastWindowClosed(false);

        // Start-up material: a folder of the older layout and a project that has its file.
        TestFiles::writeFile(root + QStringLiteral("/Alt/K1/K1.mpg"), QByteArray(64, 'v'));
        // "Kept" gets a real project file, then a sub-folder the file does not list. Its bytes are
        // stored so that a later check can prove the start-up left the file untouched.
        QVERIFY(Project::create(QStringLiteral("Kept"), root));
        TestFiles::writeFile(root + QStringLiteral("/Kept/K2/K2.mpg"), QByteArray(64, 'v'));
        keptBytes = TestFiles::readAll(root + QStringLiteral("/Kept/project.xml"));
        QVERIFY(!keptBytes.isEmpty());

        // The spy is made inside the callback so that it is listening before the start-up emits
        // its messages.
        started = Startup::start([this](MainWindow *w) { messages.reset(new QSignalSpy(w, &MainWindow::message)); });
        // A plain pointer for convenience; the window itself belongs to "started" and lives as
        // long as it does.
        window = started.window.get();
    }

    void init()
    {
        // Clears earlier reports, so each test sees only the errors and notices its own steps
        // cause.
        capture->clear();
        window->show();
    }

    void cleanup()
    {
        // A test may end with or without a project open. Closing here lets the next test start
        // with none.
        if (window->currentProject()) {
            ModalAnswerer answer; // nothing is left changed by a test, so no question
            click(QStringLiteral("Projekte_Schließen"));
            QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        }
        // Every test relies on starting without a project, so a close that left one open fails
        // here.
        QVERIFY(!window->currentProject());
    }

    void startUpConvertsOlderFolders()
    {
        // The spy has been listening since start-up, so its last message is the one the start-up
        // conversion sent.
        QVERIFY(!messages->isEmpty());
        QCOMPARE(messages->last().at(0).toString(), QStringLiteral("convert projects..."));

        const QString converted = root + QStringLiteral("/Alt/project.xml");
        const QDomElement top = TestFiles::xmlRoot(converted);
        QCOMPARE(top.tagName(), QStringLiteral("ZOZOrureProject"));
        // The converted folder lists only its video as an inspection, and that entry sits at
        // position 0.
        QCOMPARE(namesByPosition(converted), QStringList{QStringLiteral("K1.mpg")});
        const QDomElement entry = top.elementsByTagName(QStringLiteral("Inspection")).at(0).toElement();
        QCOMPARE(entry.firstChildElement(QStringLiteral("Position")).text(), QStringLiteral("0"));

        // A project that has its file is left alone, even with a sub-folder it does not list.
        QCOMPARE(TestFiles::readAll(root + QStringLiteral("/Kept/project.xml")), keptBytes);
    }

    // The expectations amount to this: a folder counts as older when it holds a ".project", an XML
    // named after itself, or a sub-folder with a video (of any case) or a ".h" file. A nested
    // folder at the second level, or a sub-folder with its own project.xml, rules it out even
    // then. Text files alone, top-level files alone, or an empty folder do not count.
    void olderProjectFolders_data()
    {
        QTest::addColumn<QStringList>("files"); // relative paths; a trailing "/" makes a folder
        QTest::addColumn<bool>("old");
        QTest::newRow("order file") << QStringList{QStringLiteral(".project")} << true;
        QTest::newRow("XML named after the folder") << QStringList{QStringLiteral("X.xml")} << true;
        QTest::newRow("inspection folder with a video") << QStringList{QStringLiteral("K1/K1.mpg")} << true;
        QTest::newRow("video suffix in capitals") << QStringList{QStringLiteral("K1/K1.AVI")} << true;
        QTest::newRow("fixed-column file") << QStringList{QStringLiteral("K1/K1.h"), QStringLiteral("K2/notes.txt")}
                                           << true;
        QTest::newRow("nested folder, whatever else")
            << QStringList{QStringLiteral("K1/K1.mpg"), QStringLiteral("K2/K2.xml"), QStringLiteral("K2/deeper/")}
            << false;
        QTest::newRow("nested folder listed first")
            << QStringList{QStringLiteral("A/deeper/"), QStringLiteral("B/B.mpg")} << false;
        QTest::newRow("sub-folder with a project file")
            << QStringList{QStringLiteral("K1/K1.mpg"), QStringLiteral("P/project.xml")} << false;
        QTest::newRow("only text files") << QStringList{QStringLiteral("K1/a.txt"), QStringLiteral("b.txt")} << false;
        QTest::newRow("files but no sub-folders")
            << QStringList{QStringLiteral("K1.mpg"), QStringLiteral("other.xml")} << false;
        QTest::newRow("empty") << QStringList() << false;
    }

    // A fresh temporary folder for each row, removed when "dir" goes out of scope, so the rows
    // cannot see each other's files.
    void olderProjectFolders()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, old);
        QTemporaryDir dir;
        // The folder is named "X" so that the row "X.xml" is an XML named after its folder.
        const QString folder = dir.path() + QStringLiteral("/X");
        QVERIFY(QDir().mkpath(folder));
        for (const QString &file : files) {
            // Entries ending in "/" become empty folders; all others become files holding "x".
            if (file.endsWith(QLatin1Char('/')))
                QVERIFY(QDir().mkpath(folder + QLatin1Char('/') + file));
            else
                TestFiles::writeFile(folder + QLatin1Char('/') + file, "x");
        }
        // isOldProjectFolder is static, so it only inspects the folder on disk and needs no open
        // project.
        QCOMPARE(MainWindow::isOldProjectFolder(folder), old);
    }

    // Up and down exchange the selected inspection with its neighbour in the project file and
    // keep it selected; at the ends and without a selection nothing changes.
    void upAndDownMoveTheSelectedInspection_data()
    {
        QTest::addColumn<int>("row"); // -1: no current row
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("selected");
        // The order of the project as written, which is what every row expects when nothing moves.
        const QStringList start{QStringLiteral("A.xml"), QStringLiteral("B.xml"), QStringLiteral("C.xml")};
        QTest::newRow("down from the first")
            << 0 << "down" << QStringList{QStringLiteral("B.xml"), QStringLiteral("A.xml"), QStringLiteral("C.xml")} << 1;
        QTest::newRow("up from the last")
            << 2 << "up" << QStringList{QStringLiteral("A.xml"), QStringLiteral("C.xml"), QStringLiteral("B.xml")} << 1;
        QTest::newRow("up at the first") << 0 << "up" << start << 0;
        QTest::newRow("down at the last") << 2 << "down" << start << 2;
        QTest::newRow("down with no current row") << -1 << "down" << start << -1;
        QTest::newRow("up with no current row") << -1 << "up" << start << -1;
    }

    // Checks that a move reaches all three places that hold the order: the project file, the open
    // project in memory, and the list on screen. The selection must follow the moved entry.
    void upAndDownMoveTheSelectedInspection()
    {
        QFETCH(int, row);
        QFETCH(QString, button);
        QFETCH(QStringList, order);
        QFETCH(int, selected);
        // The Fixture fields are left empty because only the names matter for moving.
        const QString file = makeProject(QStringLiteral("Move%1").arg(++round),
                                         {{"A", {}, "", ""}, {"B", {}, "", ""}, {"C", {}, "", ""}});
        openProject(QStringLiteral("Move%1").arg(round));
        const QByteArray before = TestFiles::readAll(file);
        auto *list = formChild<QTableWidget>(*window, "investList");
        QCOMPARE(listed(), (QStringList{QStringLiteral("A.xml"), QStringLiteral("B.xml"), QStringLiteral("C.xml")}));
        // Selection goes through a real mouse click, as a user makes it. For -1 the current index
        // is cleared, so that no row is current.
        if (row >= 0)
            clickCell(row, 0);
        else
            list->setCurrentIndex(QModelIndex());
        // Confirms the starting selection took effect before the button is pressed.
        QCOMPARE(list->currentRow(), row);

        formChild<QPushButton>(*window, qPrintable(button))->click();

        QCOMPARE(namesByPosition(file), order);
        QCOMPARE(window->currentProject()->inspectionNames(), order);
        QCOMPARE(listed(), order);
        QCOMPARE(list->currentRow(), selected);
        if (selected >= 0)
            QVERIFY(list->item(selected, 0)->isSelected());
        // When the selection did not move, nothing moved, and the file must be the same byte for
        // byte. That shows it was not rewritten at all.
        if (row == selected)
            QCOMPARE(TestFiles::readAll(file), before);
    }

    void sortByEachOrder_data()
    {
        // Section names as a worked case: B has "X", C has "Y" and A has "Z", so sorting by
        // section gives B, C, A.
        QTest::addColumn<QString>("order");
        QTest::addColumn<QStringList>("names");
        // The project lists them C, B, A; each order gives another sequence.
        QTest::newRow("dates") << "nach Datum" << QStringList{"B.xml", "A.xml", "C.xml"};
        QTest::newRow("file names") << "nach Dateiname" << QStringList{"A.xml", "B.xml", "C.xml"};
        QTest::newRow("section names") << "nach Haltungsname" << QStringList{"B.xml", "C.xml", "A.xml"};
        // Video numbers "2", "10" and "A1": numbers by value, then the rest.
        QTest::newRow("video numbers") << "nach Videonummer" << QStringList{"C.xml", "A.xml", "B.xml"};
    }

    // The project starts listed C, B, A, so every order, including the one by file name, differs
    // from where the list started.
    void sortByEachOrder()
    {
        QFETCH(QString, order);
        QFETCH(QStringList, names);
        const QString name = QStringLiteral("Sort%1").arg(++round);
        const QString file = makeProject(name, {{"A", QDate(2020, 3, 1), "Z", "10"},
                                                {"B", QDate(2019, 1, 1), "X", "A1"},
                                                {"C", QDate(2021, 5, 5), "Y", "2"}},
                                         {QStringLiteral("C.xml"), QStringLiteral("B.xml"), QStringLiteral("A.xml")});
        openProject(name);
        // Selects the last row first, so that the later check shows the sort moves the current row
        // back to the top.
        clickCell(2, 0);

        // Expects exactly one modal dialog, the order list, and answers it with the chosen order.
        ModalAnswerer answer;
        answer.expect("InputListDialog", chooseOrder(order));
        formChild<QPushButton>(*window, "sort")->click();
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));

        QCOMPARE(namesByPosition(file), names);
        QCOMPARE(listed(), names);
        QCOMPARE(formChild<QTableWidget>(*window, "investList")->currentRow(), 0);
        // What was saved is what a later reading finds.
        QCOMPARE(Project(file).inspectionNames(), names);
    }

    // Two cases that must not cause harm. A rejected sort dialog changes neither the file nor the
    // list, and sorting an empty project still leaves a valid project file with no entries and no
    // error.
    void sortRejectedOrEmptyChangesNothing()
    {
        const QString file = makeProject(QStringLiteral("SortKept"), {{"A", QDate(2020, 1, 1), "", ""},
                                                                       {"B", QDate(2019, 1, 1), "", ""}});
        openProject(QStringLiteral("SortKept"));
        const QByteArray before = TestFiles::readAll(file);
        {
            ModalAnswerer answer;
            answer.reject("InputListDialog");
            formChild<QPushButton>(*window, "sort")->click();
            QVERIFY(answer.done());
        }
        QCOMPARE(TestFiles::readAll(file), before);
        QCOMPARE(listed(), (QStringList{QStringLiteral("A.xml"), QStringLiteral("B.xml")}));
        // Nothing was changed, so closing should ask nothing before the next project opens.
        click(QStringLiteral("Projekte_Schließen"));

        const QString empty = makeProject(QStringLiteral("SortEmpty"), {});
        openProject(QStringLiteral("SortEmpty"));
        ModalAnswerer answer;
        answer.expect("InputListDialog", chooseOrder(QStringLiteral("nach Datum")));
        formChild<QPushButton>(*window, "sort")->click();
        QVERIFY(answer.done());
        // After sorting nothing, the file must still carry the project root element, not an empty
        // or broken document.
        QCOMPARE(TestFiles::xmlRoot(empty).tagName(), QStringLiteral("ZOZOrureProject"));
        QVERIFY(namesByPosition(empty).isEmpty());
        QCOMPARE(formChild<QTableWidget>(*window, "investList")->rowCount(), 0);
        QVERIFY(capture->errors().isEmpty());
    }

    void listButtonsWithoutAProjectDoNothing()
    {
        // This answerer expects no dialog, so a sort dialog opening without a project would show
        // up in done().
        ModalAnswerer answer; // no sort dialog either
        for (const char *button : {"up", "down", "sort"})
            formChild<QPushButton>(*window, button)->click();
        // Gives any dialog posted through the event loop time to appear before the check.
        QTest::qWait(50);
        QVERIFY(answer.done());
        QVERIFY(!window->currentProject());
    }

    // The import adds what it copied to the project file whichever way its dialog ends, and
    // the 3D view, brought in line again, holds every object and course once.
    void importAddsTheChosenFolders()
    {
        // A folder standing in for removable media. H1 holds a saved inspection and V1 holds only
        // a video, which makes two importable entries.
        const QString stick = env->root() + QStringLiteral("/stick");
        {
            EN135082 inspection;
            inspection.setFolder(stick + QStringLiteral("/H1"));
            QVERIFY(QDir().mkpath(inspection.folder()));
            inspection.setFileName(QStringLiteral("H1.xml"));
            // The inspection object is destroyed at the end of this block, before the import reads
            // the folder.
            QVERIFY(inspection.save());
        }
        TestFiles::writeFile(stick + QStringLiteral("/V1/clip.mpg"), QByteArray(64, 'v'));
        const QString file = makeProject(QStringLiteral("Imp"), {{"A", {}, "", ""}});
        openProject(QStringLiteral("Imp"));

        // Sets the sizes on the first inspection so that a 3D course can be built on it. build()
        // returns an empty code on success.
        Investigation *held = window->currentProject()->inspections().first();
        InspectionHeader header = held->mainData();
        header.width = 300;
        header.inspectionLength = 10;
        held->setMainData(header);
        held->setChanged(false); // as if the file had held the sizes the course needs
        // A point and a course are placed in the 3D project beforehand, so the end of the test can
        // show that the import's rebuild of the view neither drops nor duplicates them.
        auto *point = new Point(1.0, 2.0);
        window->currentProject3D()->addObject(point);
        auto *course = new ConnectedInspection(held, new ManipulatedSystem3D, point);
        QVERIFY(course->build(0.0).code.isEmpty());
        window->currentProject3D()->addInspection(course);
        // Brings the view in line with the 3D project before the import, so the view already holds
        // the point and the course.
        window->adjustProjectUi();

        ModalAnswerer answer;
        int listedEntries = -1;
        // listedEntries is captured by reference so that it can be read after the dialog has
        // closed. The nested answerer handles the folder dialog that "chooseImport" opens while
        // this action runs.
        answer.expect("ImportDialog", [&listedEntries, stick](QWidget *dialog) {
            {
                // A second answerer: the first one does not run again while this step runs.
                ModalAnswerer folder;
                folder.expect("QFileDialog", [stick](QWidget *w) {
                    // Types the folder into the file dialog's name field, found by its object
                    // name, and accepts it without any platform dialog.
                    auto *name = w->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                    QVERIFY(name);
                    name->setText(stick);
                    static_cast<QDialog *>(w)->accept();
                });
                formChild<QPushButton>(*dialog, "chooseImport")->click();
                QVERIFY(folder.done());
            }
            // Read before accepting, while the list still shows what the chosen folder offered.
            listedEntries = formChild<QListWidget>(*dialog, "importList")->count();
            formChild<QPushButton>(*dialog, "accept")->click();
        });
        click(QStringLiteral("Projekte_Importieren"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QVERIFY(!window->isBusy());
        QCOMPARE(listedEntries, 2);

        // The imported entries are added after A. The video folder is listed under its folder name
        // with the video's suffix.
        const QStringList names{QStringLiteral("A.xml"), QStringLiteral("H1.xml"), QStringLiteral("V1.mpg")};
        QCOMPARE(namesByPosition(file), names);
        QCOMPARE(listed(), names);
        Viewer3D *view = window->view3D();
        // Exactly one point and one course in the view: they are neither lost nor added twice.
        QCOMPARE(view->objects(), QList<Object3D *>{point});
        QCOMPARE(view->inspections(), QList<ConnectedInspection *>{course});
    }

    // Every command of the window that writes the project file on its own: when the file cannot
    // be written, the store says so and the project stays marked, so that closing asks to save.
    void aProjectFileThatCannotBeWrittenStaysChanged_data()
    {
        // Each command named here writes project.xml itself, without the window's save.
        QTest::addColumn<QString>("command");
        for (const char *command : {"import", "sort", "down", "print"})
            QTest::newRow(command) << QString::fromLatin1(command);
    }

    // After opening, project.xml is replaced by a folder of the same path, so writing the file
    // fails. Reports are cleared only after that step, so any errors come from the command alone.
    void aProjectFileThatCannotBeWrittenStaysChanged()
    {
        QFETCH(QString, command);
        const QString name = QStringLiteral("Unwritable%1").arg(++round);
        const QString file = makeProject(name, {{"A", {}, "", ""}, {"B", {}, "", ""}});
        openProject(name);
        // A folder where the project file belongs: it cannot be put in place.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file));
        capture->clear();

        ModalAnswerer answer;
        // The import's folder is named after the project, so that rows do not share a source.
        if (command == QLatin1String("import")) {
            const QString stick = env->root() + QStringLiteral("/stick-") + name;
            TestFiles::writeFile(stick + QStringLiteral("/V1/clip.mpg"), QByteArray(64, 'v'));
            answer.expect("ImportDialog", [stick](QWidget *dialog) {
                ModalAnswerer folder;
                folder.expect("QFileDialog", [stick](QWidget *w) {
                    auto *line = w->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                    QVERIFY(line);
                    line->setText(stick);
                    static_cast<QDialog *>(w)->accept();
                });
                formChild<QPushButton>(*dialog, "chooseImport")->click();
                QVERIFY(folder.done());
                formChild<QPushButton>(*dialog, "accept")->click();
            });
            click(QStringLiteral("Projekte_Importieren"));
        } else if (command == QLatin1String("sort")) {
            answer.expect("InputListDialog", chooseOrder(QStringLiteral("nach Dateiname")));
            formChild<QPushButton>(*window, "sort")->click();
        } else if (command == QLatin1String("down")) {
            // "down" needs a selected row. Moving the first entry down changes the order and so
            // writes the file.
            clickCell(0, 0);
            formChild<QPushButton>(*window, "down")->click();
        } else {
            // Setting a title and closing the print dialog writes the title into the project file,
            // as printHandsOverTheOpenProject shows.
            answer.expect("PrintDialog", [](QWidget *dialog) {
                formChild<QLineEdit>(*dialog, "title_bd")->setText(QStringLiteral("Netzplan Nord"));
                formChild<QPushButton>(*dialog, "close")->click();
            });
            click(QStringLiteral("Projekte_Drucken"));
        }
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));

        // The failure must be reported, and the first error must name the file.
        QVERIFY(!capture->errors().isEmpty());
        QVERIFY(capture->errors().first().contains(QStringLiteral("project.xml")));
        QVERIFY(window->isChanged(MainWindow::ProjectChange));
        // Clears the flag so that cleanup's close asks nothing. The folder is then removed, which
        // works because it is empty.
        window->setChanged(MainWindow::ProjectChange, false);
        QVERIFY(QDir().rmdir(file));
    }

    void importWithoutAProjectDoesNothing()
    {
        ModalAnswerer answer;
        // The panel disables the element; the command itself must hold too.
        window->toolBox_clicked(QStringLiteral("Projekte_Importieren"));
        QTest::qWait(50);
        QVERIFY(answer.done());
        QVERIFY(!window->currentProject());
    }

    // With a project open, the print dialog works on that project: the project chooser is hidden,
    // the plan box is shown, and the title entered is saved to the file's Properties.
    void printHandsOverTheOpenProject()
    {
        const QString file = makeProject(QStringLiteral("Druck"), {{"A", {}, "", ""}});
        openProject(QStringLiteral("Druck"));
        bool projectBoxHidden = false, planBoxShown = false;
        Project *printed = nullptr;
        ModalAnswerer answer;
        answer.expect("PrintDialog", [&](QWidget *dialog) {
            // Visibility is read inside the action, while the dialog is still shown; after
            // closing, both boxes would read as hidden.
            projectBoxHidden = !formChild<QGroupBox>(*dialog, "projectBox")->isVisible();
            planBoxShown = formChild<QGroupBox>(*dialog, "planBox")->isVisible();
            printed = static_cast<PrintDialog *>(dialog)->project();
            formChild<QLineEdit>(*dialog, "title_bd")->setText(QStringLiteral("Netzplan Süd"));
            formChild<QPushButton>(*dialog, "close")->click();
        });
        click(QStringLiteral("Projekte_Drucken"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QVERIFY(projectBoxHidden);
        QVERIFY(planBoxShown);
        QCOMPARE(printed, window->currentProject());
        QCOMPARE(TestFiles::xmlRoot(file).firstChildElement(QStringLiteral("Properties")).attribute(QStringLiteral("PrintTitle")),
                 QStringLiteral("Netzplan Süd"));
    }

    // Without a project the print dialog offers its chooser instead, and holds no project.
    void printWithoutAProjectShowsTheBrowser()
    {
        bool projectBoxShown = false, planBoxHidden = false;
        ModalAnswerer answer;
        answer.expect("PrintDialog", [&](QWidget *dialog) {
            projectBoxShown = formChild<QGroupBox>(*dialog, "projectBox")->isVisible();
            planBoxHidden = !formChild<QGroupBox>(*dialog, "planBox")->isVisible();
            QVERIFY(!static_cast<PrintDialog *>(dialog)->project());
            formChild<QPushButton>(*dialog, "close")->click();
        });
        click(QStringLiteral("Projekte_Drucken"));
        QVERIFY(answer.done());
        QVERIFY(projectBoxShown);
        QVERIFY(planBoxHidden);
    }

    void managementIsRefusedWhileAProjectIsOpen()
    {
        makeProject(QStringLiteral("Offen"), {});
        openProject(QStringLiteral("Offen"));
        // The only dialog allowed is the refusal message, answered with Ok.
        ModalAnswerer answer; // the browser must not come
        answer.message(MessageDialog::Ok);
        click(QStringLiteral("Projekte_Verwaltung"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QCOMPARE(answer.texts(), QStringList{QStringLiteral("Bitte schließen Sie vorher das aktuelle Projekt!")});
        // The refusal leaves the open project as it was.
        QCOMPARE(window->currentProject()->name(), QStringLiteral("Offen"));
    }

    // The management browser prints the project it edits through the real print dialog.
    void managementPrintsTheEditedProject()
    {
        makeProject(QStringLiteral("Verwaltet"), {{"A", {}, "", ""}});
        bool printShown = false;
        QString printedName;
        ModalAnswerer answer;
        // Selects the project in the browser, switches to editing, and presses the print button in
        // the browser's own toolbox. The nested answerer handles the print dialog that opens
        // inside this action.
        answer.expect("OpenProjectDialog", [&printShown, &printedName](QWidget *dialog) {
            auto *list = formChild<QListWidget>(*dialog, "listWidget");
            const QList<QListWidgetItem *> found = list->findItems(QStringLiteral("Verwaltet"), Qt::MatchExactly);
            QVERIFY(!found.isEmpty());
            list->setCurrentItem(found.first());
            formChild<QPushButton>(*dialog, "edit")->click();
            QPushButton *print = formChild<ToolBox>(*dialog, "toolBox")->button(QStringLiteral("Projekt_Drucken"));
            QVERIFY(print);
            printShown = print->isVisible();
            {
                // A second answerer: the first one does not run again while this step runs.
                ModalAnswerer printing;
                printing.expect("PrintDialog", [&printedName](QWidget *w) {
                    // Only reads the name when the dialog holds a project; otherwise printedName
                    // stays empty and the later check fails.
                    if (Project *p = static_cast<PrintDialog *>(w)->project())
                        printedName = p->name();
                    formChild<QPushButton>(*w, "close")->click();
                });
                print->click();
                QVERIFY(printing.done());
            }
            formChild<QPushButton>(*dialog, "accept")->click();
        });
        click(QStringLiteral("Projekte_Verwaltung"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QVERIFY(printShown);
        QCOMPARE(printedName, QStringLiteral("Verwaltet"));
        // The browser edits a project without opening it in the window.
        QVERIFY(!window->currentProject());
    }

    // The viewer package is assembled while a busy window shows and the main window is
    // disabled; a close request then is ignored, and the window is enabled again afterwards.
    void exportWaitsForItsData()
    {
        makeProject(QStringLiteral("Aus"), {});
        openProject(QStringLiteral("Aus"));
        struct Seen
        {
            bool busyShown = false, windowDisabled = false, closeIgnored = false;
            bool busyAtLoaded = false, busyHiddenAtDialog = false, windowDisabledAtDialog = false;
        } seen;
        // A QPointer becomes null once the progress dialog is deleted, so the later checks never
        // touch a destroyed widget.
        QPointer<ProgressDialog> busy;
        // Fires inside the handler's wait, before the dialog has loaded.
        QTimer::singleShot(0, window, [&] {
            // Finds the busy window by its label among the main window's progress dialogs, taking
            // only one that is visible.
            for (ProgressDialog *p : window->findChildren<ProgressDialog *>()) {
                if (p->isVisible() && formChild<QLabel>(*p, "label")->text() == QStringLiteral("Lade Export-Daten..."))
                    busy = p;
            }
            seen.busyShown = busy;
            seen.windowDisabled = !window->isEnabled();
            // close() returns false when the close is ignored, and the window must also still be
            // shown.
            seen.closeIgnored = !window->close() && window->isVisible();
            auto *dialog = window->findChild<ExportProjectsDialog *>();
            QVERIFY(dialog);
            // Records whether the busy window is still up at the moment the dialog finishes
            // loading, that is, before the dialog itself appears.
            connect(dialog, &ExportProjectsDialog::finishedLoading, this,
                    [&] { seen.busyAtLoaded = busy && busy->isVisible(); });
        });
        ModalAnswerer answer;
        answer.expect("ExportProjectsDialog", [&](QWidget *dialog) {
            // By the time the dialog is shown, the busy window has gone but the main window stays
            // disabled; only the dialog accepts input.
            seen.busyHiddenAtDialog = busy && !busy->isVisible();
            seen.windowDisabledAtDialog = !window->isEnabled();
            QVERIFY(dialog->isEnabled());
            formChild<QPushButton>(*dialog, "reject")->click();
        });
        click(QStringLiteral("Projekte_Exportieren"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QVERIFY(seen.busyShown);
        QVERIFY(seen.windowDisabled);
        QVERIFY(seen.closeIgnored);
        QVERIFY(seen.busyAtLoaded);
        QVERIFY(seen.busyHiddenAtDialog);
        QVERIFY(seen.windowDisabledAtDialog);
        // Once the command has ended, the window is enabled and idle again, and the project is
        // still open.
        QVERIFY(window->isEnabled());
        QVERIFY(window->isVisible());
        QVERIFY(!window->isBusy());
        QCOMPARE(window->currentProject()->name(), QStringLiteral("Aus"));
    }

    // While a command's long work runs, what reaches the main window (a click on another
    // command, a close, the same command once more) starts nothing and closes nothing; the work
    // ends as it would have without them.
    void workOfACommandTakesNothingMeanwhile_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("export to a folder") << QStringLiteral("Projekte_Exportieren");
        QTest::newRow("import") << QStringLiteral("Projekte_Importieren");
    }

    // The timer polls at zero interval until ProgressCancel reports running work. Then it sends,
    // once, a click on "close project", a window close and a second click on the same command. The
    // checks show that none of these took effect and that the work finished normally.
    void workOfACommandTakesNothingMeanwhile()
    {
        QFETCH(QString, command);
        const QString name = QStringLiteral("Lang%1").arg(++round);
        makeProject(name, {{"A", {}, "", ""}});
        // Large enough that the copy takes many passes of events.
        const QByteArray video(24 * 1024 * 1024, 'v');
        const QString stick = env->root() + QStringLiteral("/lang%1").arg(round);
        // For the import the video lies in the source folder; for the export it lies inside the
        // project's folder A, so that the export has it to copy. The target folder is made in both
        // cases.
        if (command == QLatin1String("Projekte_Importieren"))
            TestFiles::writeFile(stick + QStringLiteral("/V1/clip.mpg"), video);
        else
            TestFiles::writeFile(root + QLatin1Char('/') + name + QStringLiteral("/A/A.mpg"), video);
        QVERIFY(QDir().mkpath(stick));
        openProject(name);
        Project *opened = window->currentProject();

        struct Seen
        {
            bool delivered = false, closed = false;
        } seen;
        QTimer events;
        events.setInterval(0);
        connect(&events, &QTimer::timeout, this, [&] {
            if (!ProgressCancel::runningProgress())
                return;
            // Stopped first, so the interfering events are sent only once even if the clicks spin
            // the event loop.
            events.stop();
            QTest::mouseClick(toolBox()->button(QStringLiteral("Projekte_Schließen")), Qt::LeftButton);
            // Records the return of close(): true would mean the window accepted the close during
            // the work.
            seen.closed = window->close();
            QTest::mouseClick(toolBox()->button(command), Qt::LeftButton);
            seen.delivered = true;
        });
        // Opens the folder dialog through the given button and answers it with the prepared
        // folder, using a nested answerer inside the current dialog's action.
        const auto chooseStick = [stick](QWidget *dialog, const char *button) {
            ModalAnswerer folder;
            folder.expect("QFileDialog", [stick](QWidget *w) {
                w->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(stick);
                static_cast<QDialog *>(w)->accept();
            });
            formChild<QPushButton>(*dialog, button)->click();
            QVERIFY(folder.done());
        };
        ModalAnswerer answer;
        if (command == QLatin1String("Projekte_Importieren")) {
            answer.expect("ImportDialog", [&](QWidget *dialog) {
                chooseStick(dialog, "chooseImport");
                // The timer starts before the click that starts the work, so its first useful tick
                // falls inside that work.
                events.start();
                formChild<QPushButton>(*dialog, "accept")->click();
            });
        } else {
            answer.expect("ExportProjectsDialog", [&](QWidget *dialog) {
                // The viewer's program is no part of the test build: its package stays out.
                capture->clear();
                formChild<QCheckBox>(*dialog, "viewer")->setChecked(false);
                events.start();
                // For the export, the "usb" button both chooses the folder and starts the copy, so
                // the timer is started before it.
                chooseStick(dialog, "usb");
                formChild<QPushButton>(*dialog, "reject")->click();
            });
        }
        click(command);
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QVERIFY(seen.delivered);
        QVERIFY(!seen.closed);
        QVERIFY(window->isVisible());
        QCOMPARE(window->currentProject(), opened);
        // The interfering events must not cause any error either.
        QVERIFY2(capture->errors().isEmpty(), qPrintable(capture->errors().join(QLatin1Char('\n'))));
        if (command == QLatin1String("Projekte_Importieren")) {
            QCOMPARE(listed(), (QStringList{QStringLiteral("A.xml"), QStringLiteral("V1.mpg")}));
            // The whole video arrived: the import copied it into a folder V1 named V1.mpg.
            QCOMPARE(QFileInfo(root + QLatin1Char('/') + name + QStringLiteral("/V1/V1.mpg")).size(), video.size());
        } else {
            // The export ends with a single notice naming the target by its canonical path.
            QCOMPARE(capture->notices(), QStringList{QStringLiteral("Der Export nach %1 ist abgeschlossen.")
                                                         .arg(QFileInfo(stick).canonicalFilePath())});
            QCOMPARE(QFileInfo(stick + QLatin1Char('/') + name + QStringLiteral("/A/A.mpg")).size(), video.size());
        }
        // Removes the 24 MiB copy so that later tests do not carry it.
        QVERIFY(QDir(stick).removeRecursively());
    }

    // While a project opens, what reaches the windows (a click on another command, a close,
    // "Öffnen" or "Bearbeiten" once more) starts nothing and closes nothing, and the project
    // opens as it would have without them, its inspections the window's; "Abbrechen" in the
    // progress window, once that shows, leaves no project open or shown. Both come while the
    // opening tells of a file it skips, and neither changes the project's file. The project
    // browser's "Bearbeiten" reads the project as "Öffnen" does.
    void openingTakesNothingMeanwhile_data()
    {
        QTest::addColumn<bool>("managed");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("clicks and a close") << false << false;
        QTest::newRow("cancel") << false << true;
        QTest::newRow("managed: clicks and a close") << true << false;
        QTest::newRow("managed: cancel") << true << true;
    }

    // B's file is made unreadable, so the opening reports it. The report handler uses that moment,
    // which falls during the opening, either to cancel through the progress window or to send
    // interfering clicks and closes. The checks then show the opening ended as expected and the
    // project file stayed the same byte for byte.
    void openingTakesNothingMeanwhile()
    {
        QFETCH(bool, managed);
        QFETCH(bool, cancel);
        const QString name = QStringLiteral("Offen%1").arg(++round);
        const QString file = makeProject(name, {{"A", {}, "", ""}, {"B", {}, "", ""}});
        // B's file becomes one of no kind the program knows, which the opening tells.
        TestFiles::writeFile(root + QLatin1Char('/') + name + QStringLiteral("/B/B.xml"), "x");
        const QByteArray before = TestFiles::readAll(file);

        struct Seen
        {
            bool reported = false, shown = false, closed = false, dialogClosed = false;
            QStringList shownRows;
            bool browsing = false, inspectionsTheWindows = true;
        } seen;
        QPointer<QDialog> browser;
        // setHandler returns the handler it replaces. The lambda chains to it and is swapped back
        // after the command.
        const Reporter::Handler previous = Reporter::setHandler([&](Reporter::Kind kind, const QString &text) {
            // Passed on first, so that the capture still records the report and the error count
            // below includes it.
            previous(kind, text);
            // Only the first report acts; later reports just pass through.
            if (seen.reported)
                return;
            seen.reported = true;
            if (cancel) {
                const auto shown = [] {
                    const ProgressDialog *progress = ProgressCancel::runningProgress();
                    return progress && progress->isVisible();
                };
                // qWaitFor runs the event loop for up to 5000 ms while it waits, which lets the
                // progress window show.
                seen.shown = QTest::qWaitFor(shown, 5000);
                if (seen.shown)
                    ProgressCancel::runningProgress()->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
                return;
            }
            // Set only while the browser's "edit" runs, so a second "edit" and a close of the
            // browser are tried only during that opening.
            if (browser) {
                QTest::mouseClick(formChild<QPushButton>(*browser, "edit"), Qt::LeftButton);
                seen.dialogClosed = browser->close();
            }
            QTest::mouseClick(toolBox()->button(QStringLiteral("Projekte_Schließen")), Qt::LeftButton);
            seen.closed = window->close();
            QTest::mouseClick(toolBox()->button(QStringLiteral("Projekte_Öffnen")), Qt::LeftButton);
        });
        ModalAnswerer answer;
        if (managed) {
            answer.expect("OpenProjectDialog", [&](QWidget *dialog) {
                // Stored so that the report handler can act on the browser while "edit" is opening
                // the project.
                browser = static_cast<QDialog *>(dialog);
                auto *list = formChild<QListWidget>(*dialog, "listWidget");
                list->setCurrentItem(list->findItems(name, Qt::MatchExactly).value(0));
                formChild<QPushButton>(*dialog, "edit")->click();
                // With "cancel" the browser stays on page 0, and without it the page changes,
                // which is what the comparison with "cancel" expects.
                seen.browsing = formChild<QStackedWidget>(*dialog, "stackedWidget")->currentIndex() == 0;
                auto *table = formChild<QTableWidget>(*dialog, "tableWidget");
                // Column 2 lists the inspections read. B is skipped, so only A appears when the
                // opening completes.
                for (int row = 0; row < table->rowCount(); ++row)
                    seen.shownRows << table->item(row, 2)->text();
                if (Project *edited = static_cast<OpenProjectDialog *>(dialog)->project()) {
                    for (const Investigation *inspection : edited->inspections())
                        seen.inspectionsTheWindows &= inspection->thread() == window->thread();
                }
                // Cleared before accepting, so that reports after this point no longer reach the
                // browser.
                browser = nullptr;
                formChild<QPushButton>(*dialog, "accept")->click();
            });
            click(QStringLiteral("Projekte_Verwaltung"));
        } else {
            answer.expect("OpenProjectDialog", openProjectNamed(name));
            click(QStringLiteral("Projekte_Öffnen"));
        }
        // Restored before any check can return early, because the lambda holds references to
        // locals of this function.
        Reporter::setHandler(previous);
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QVERIFY(seen.reported);
        // Exactly one error, the one about B: the interfering clicks added none.
        QCOMPARE(capture->errors().size(), 1);
        QVERIFY2(capture->errors().first().contains(QStringLiteral("B.xml")), qPrintable(capture->errors().first()));
        QVERIFY(!seen.closed);
        QVERIFY(!seen.dialogClosed);
        QVERIFY(window->isVisible());
        QCOMPARE(TestFiles::readAll(file), before);
        if (cancel)
            QVERIFY(seen.shown);
        // The browser only edits, so the window is left without a project either way.
        if (managed) {
            QVERIFY(!window->currentProject());
            QCOMPARE(seen.browsing, cancel);
            QCOMPARE(seen.shownRows, cancel ? QStringList() : QStringList{QStringLiteral("A.xml")});
            QVERIFY(seen.inspectionsTheWindows);
            return;
        }
        if (cancel) {
            QVERIFY(!window->currentProject());
            QVERIFY(listed().isEmpty());
            return;
        }
        QVERIFY(window->currentProject());
        QCOMPARE(window->currentProject()->name(), name);
        QCOMPARE(listed(), QStringList{QStringLiteral("A.xml")});
        for (const Investigation *inspection : window->currentProject()->inspections())
            QCOMPARE(inspection->thread(), window->thread());
    }

    void debugLogOnTheDesktop()
    {
        // The desktop location lies inside the test environment, and the command itself has to
        // create it.
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        QVERIFY(desktop.startsWith(env->root()));
        QVERIFY(!QFileInfo::exists(desktop)); // made by the command
        const QString log = desktop + QStringLiteral("/zozorurelog.txt");
        {
            ModalAnswerer answer;
            // Two messages are expected, one for starting and one for stopping the log, each
            // answered with button 1.
            answer.message(1);
            answer.message(1);
            click(QStringLiteral("Extras_Debugausgabe"));
            // The first click opens the log and the second closes it.
            QVERIFY(DebugLog::isOpen());
            click(QStringLiteral("Extras_Debugausgabe"));
            QVERIFY(answer.done());
            QCOMPARE(answer.texts(), (QStringList{QStringLiteral("Debugausgabe\ngestartet!"),
                                                  QStringLiteral("Debugausgabe\ngestoppt!")}));
            QCOMPARE(answer.buttonsShown(), (QList<bool>{false, false}));
        }
        QVERIFY(!DebugLog::isOpen());
        const QByteArray written = TestFiles::readAll(log);
        // The file holds the lines written on opening and on closing.
        QVERIFY2(written.contains("starting zozorure debug system"), written.constData());
        QVERIFY2(written.contains("closing zozorure debug system"), written.constData());

        // A plain file where the desktop belongs: the log cannot start, and says so.
        QVERIFY(QDir(desktop).removeRecursively());
        // A plain file at the desktop's path blocks the folder the log needs, so starting fails
        // and a message says so.
        TestFiles::writeFile(desktop, "x");
        ModalAnswerer answer;
        answer.message(1);
        click(QStringLiteral("Extras_Debugausgabe"));
        QVERIFY(answer.done());
        QCOMPARE(answer.texts(), QStringList{QStringLiteral("Debugausgabe\nkonnte nicht gestartet werden!")});
        QVERIFY(!DebugLog::isOpen());
        // The failed start leaves the blocking file as it was.
        QVERIFY(QFileInfo(desktop).isFile());
        QVERIFY(QFile::remove(desktop));
    }

    // Another instance of the program added an inspection to the open project and saved: the
    // window's save asks before it writes over that, "Nein" keeps the other's file and the
    // window's changes unsaved, "Ja" writes them.
    void saveAsksBeforeReplacingAnotherInstancesFile_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("Nein") << int(MessageDialog::No);
        QTest::newRow("Ja") << int(MessageDialog::Yes);
    }
    // A second Project on the same file adds B and saves, so the file changes after the window
    // opened it. The window then changes its own project and saves. "Nein" keeps the other's file
    // and leaves the window marked changed; "Ja" writes the window's version, which lists only A.
    void saveAsksBeforeReplacingAnotherInstancesFile()
    {
        QFETCH(int, button);
        const QString name = QStringLiteral("Shared%1").arg(++round);
        const QString file = makeProject(name, {{"A", {}, "", ""}});
        openProject(name);
        {
            // The other project lives only in this block and is gone before the window saves.
            Project other(file);
            auto *added = new EN135082;
            added->setFolder(root + QLatin1Char('/') + name + QStringLiteral("/B/"));
            QVERIFY(QDir().mkpath(added->folder()));
            added->setFileName(QStringLiteral("B.xml"));
            other.addInspection(added);
            QVERIFY(added->save());
            QVERIFY(other.save());
        }
        const QByteArray others = TestFiles::readAll(file);
        // A change the window holds and the file lacks, so that "Ja" can be seen to have written
        // it.
        window->currentProject()->setPrintTitle(QStringLiteral("Titel des Fensters"));
        window->setChanged(MainWindow::ProjectChange, true);

        ModalAnswerer answer;
        answer.message(button);
        click(QStringLiteral("Projekte_Speichern"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QCOMPARE(answer.texts(), QStringList{QStringLiteral("Die Datei %1 wurde seit dem Öffnen von einem anderen "
                                                            "Programm geändert. Trotzdem überschreiben?")
                                                 .arg(file)});
        // Asking is not an error: nothing is reported in either case.
        QCOMPARE(capture->errors(), QStringList());
        if (button == MessageDialog::No) {
            QCOMPARE(TestFiles::readAll(file), others);
            QCOMPARE(namesByPosition(file), (QStringList{QStringLiteral("A.xml"), QStringLiteral("B.xml")}));
            QVERIFY(window->isChanged(MainWindow::ProjectChange));
            // Closing would ask to save: the test leaves nothing changed.
            window->setChanged(MainWindow::ProjectChange, false);
        } else {
            QCOMPARE(namesByPosition(file), QStringList{QStringLiteral("A.xml")});
            QCOMPARE(TestFiles::xmlRoot(file).firstChildElement(QStringLiteral("Properties")).attribute(QStringLiteral("PrintTitle")),
                     QStringLiteral("Titel des Fensters"));
            QVERIFY(!window->isChanged(MainWindow::ProjectChange));
        }
    }

    // The window is closed first. Resetting "started" then releases it, before the spy on its
    // signal and the environment that holds the project root are released.
    void cleanupTestCase()
    {
        window->close();
        started = Startup::Started();
        messages.reset();
        capture.reset();
        env.reset();
    }

private:
    // Looks the toolbox up by object name on each call instead of keeping a pointer.
    ToolBox *toolBox() const { return formChild<ToolBox>(*window, "toolBox"); }

    // Presses a toolbox button by its key. A missing key fails with the key in the message. The
    // failure returns only from this helper, so the caller goes on.
    void click(const QString &key)
    {
        QPushButton *button = toolBox()->button(key);
        QVERIFY2(button, qPrintable(key));
        button->click();
    }

    // Clicks a cell of the inspection list as the user does.
    void clickCell(int row, int column)
    {
        auto *list = formChild<QTableWidget>(*window, "investList");
        const QRect cell = list->visualRect(list->model()->index(row, column));
        QVERIFY(cell.isValid());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    // Reads the last column of each row, which holds the file names the tests compare.
    QStringList listed() const
    {
        auto *list = formChild<QTableWidget>(*window, "investList");
        QStringList names;
        for (int i = 0; i < list->rowCount(); ++i)
            names << list->item(i, list->columnCount() - 1)->text();
        return names;
    }

    // A project of EN 13508-2 inspections written by the store, listed in the given order
    // (by folder name when none is given); returns its "project.xml".
    QString makeProject(const QString &name, const QList<Fixture> &inspections, const QStringList &order = {})
    {
        const QString folder = root + QLatin1Char('/') + name;
        [&] { QVERIFY(QDir().mkpath(folder)); }();
        for (const Fixture &f : inspections) {
            const QString base = QString::fromLatin1(f.name);
            EN135082 inspection;
            inspection.setFolder(folder + QLatin1Char('/') + base);
            [&] { QVERIFY(QDir().mkpath(inspection.folder())); }();
            inspection.setFileName(base + QStringLiteral(".xml"));
            InspectionHeader header = inspection.mainData();
            header.date = f.date;
            header.sectionName = QString::fromLatin1(f.section);
            header.videoReference = QString::fromLatin1(f.video);
            inspection.setMainData(header);
            [&] { QVERIFY(inspection.save()); }();
        }
        const QString file = folder + QStringLiteral("/project.xml");
        Project project(file); // converts the folder and writes its file
        // Placing each named entry at position i in turn yields the given order. For example, with
        // C, B, A: C goes to 0, then B to 1, then A to 2.
        for (int i = 0; i < order.size(); ++i)
            project.moveInspection(order.at(i), i);
        [&] { QVERIFY(project.save()); }();
        return file;
    }

    // Opens a project by name through the "open" command and its dialog, then checks that the
    // window holds a project of that name.
    void openProject(const QString &name)
    {
        ModalAnswerer answer;
        answer.expect("OpenProjectDialog", openProjectNamed(name));
        click(QStringLiteral("Projekte_Öffnen"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QVERIFY(window->currentProject());
        QCOMPARE(window->currentProject()->name(), name);
    }

    // Owns the temporary root that all the projects are written under. It is released last in
    // cleanupTestCase.
    std::unique_ptr<TestEnvironment> env;
    // Records reports, so that tests can check errors and notices.
    std::unique_ptr<ReporterCapture> capture;
    // Listens to the window's messages from start-up on.
    std::unique_ptr<QSignalSpy> messages;
    // Owns the main window made by Startup::start.
    Startup::Started started;
    MainWindow *window = nullptr;
    QString root;
    QByteArray keptBytes;
    // Grows with each test or row that makes a project, keeping project names unique across the
    // whole run.
    int round = 0;
};

ZZ_VIDEO_X11_TEST_MAIN(TestProjectCommands)
#include "tst_projectcommands.moc"
