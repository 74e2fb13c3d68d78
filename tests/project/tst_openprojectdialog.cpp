/*
 * Drives OpenProjectDialog through its three modes, 0 for opening, 1 for creating and 2 for
 * managing, by filling its named child widgets and invoking its slots by name instead of clicking.
 * init gives each test function and data row a fresh TestEnvironment, a ReporterCapture and a
 * configured project path at root; cleanup drops them again. ModalAnswerer answers the message
 * boxes and sub-dialogs the dialog opens, queued in the order they appear. The dialog's folder
 * remover, name asker, print opener and folder chooser hooks are replaced by lambdas that record
 * or steer each call. Projects are built on disk by makeProject and read back through Project to
 * see what the dialog saved.
 */
#include "project/openprojectdialog.h"

#include "foundation/config.h"
#include "foundation/global.h"
#include "foundation/messagedialog.h"
#include "foundation/toolbox.h"
#include "model/standards.h"
#include "project/project.h"
#include "support/formaccess.h"
#include "support/modalanswerer.h"
#include "support/model/inspections.h"
#include "support/testenv.h"
#include "support/testfiles.h"
#include "support/textfit.h"

#include <QComboBox>
#include <QDialog>
#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QDomDocument>
#include <QtTest>

#include <algorithm>

using namespace TestFiles;

namespace {

// Collects the text of each list entry from top to bottom, in display order.
QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Reads the item in column col of each row from top to bottom. Every row must hold an item in that
// column.
QStringList column(const QTableWidget *table, int col)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, col)->text();
    return texts;
}

void selectEntry(QListWidget *list, const QString &text)
{
    // Only the first exact match is made current. When none exists, QVERIFY returns from this
    // helper alone, so the test is marked failed while the caller goes on.
    const auto found = list->findItems(text, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    list->setCurrentItem(found.first());
}

void invoke(QObject *object, const char *slot)
{
    // Reaches private slots by name as well. A misspelt slot name fails the test instead of doing
    // nothing.
    QVERIFY(QMetaObject::invokeMethod(object, slot));
}

} // namespace

class TestOpenProjectDialog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before every test function and every data row, so each case starts with an empty
        // projects root that is the configured project path.
        env.reset(new TestEnvironment);
        capture.reset(new ReporterCapture);
        root = env->root() + QStringLiteral("/Projekte");
        QVERIFY(QDir().mkpath(root));
        Global::instance()->config()->setProjectPath(root);
    }
    void cleanup()
    {
        // The capture is released before the environment it was created in.
        capture.reset();
        env.reset();
    }

    void listOrderAndHeadings()
    {
        // Builds root with plain folders A and Sub/Inner and projects P, B and Sub/Q, so both
        // groups appear on each level.
        QVERIFY(QDir().mkpath(root + QStringLiteral("/Sub/Inner")));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/A")));
        Project::create(QStringLiteral("P"), root);
        Project::create(QStringLiteral("B"), root);
        Project::create(QStringLiteral("Q"), root + QStringLiteral("/Sub"));

        OpenProjectDialog dialog(0);
        auto *list = formChild<QListWidget>(dialog, "listWidget");
        auto *label = formChild<QLabel>(dialog, "label");
        QCOMPARE(label->text(), QStringLiteral("Projekte: "));
        // On the top level there is no up entry. The two fixed entries come first, then plain
        // folders (A, Sub), then projects (B, P), each group in alphabetical order.
        QCOMPARE(itemTexts(list), (QStringList{QStringLiteral("neuer Ordner"), QStringLiteral("neues Projekt"),
                                               QStringLiteral("A"), QStringLiteral("Sub"), QStringLiteral("B"),
                                               QStringLiteral("P")}));
        invokeDoubleClick(dialog, list, QStringLiteral("Sub"));
        // The label shows the path below root, empty on the top level and "Sub" one level down.
        QCOMPARE(label->text(), QStringLiteral("Projekte: Sub"));
        // One level down, ".." leads, followed by the fixed entries, the folder Inner and the
        // project Q.
        QCOMPARE(itemTexts(list), (QStringList{QStringLiteral(".."), QStringLiteral("neuer Ordner"),
                                               QStringLiteral("neues Projekt"), QStringLiteral("Inner"),
                                               QStringLiteral("Q")}));
        invokeDoubleClick(dialog, list, QStringLiteral(".."));
        QCOMPARE(label->text(), QStringLiteral("Projekte: "));
        QCOMPARE(list->item(0)->text(), QStringLiteral("neuer Ordner"));
    }

    // Opening takes the project at once; managing shows its inspections.
    void doubleClickOnProject_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("page");
        QTest::newRow("open") << 0 << true << 0;
        QTest::newRow("manage") << 2 << false << 1;
    }
    // Q is made current before P is double-clicked, so the results must follow the clicked item,
    // not the selection. Opening accepts the dialog and keeps no project. Managing stays open on
    // page 1 with P loaded.
    void doubleClickOnProject()
    {
        QFETCH(int, mode);
        QFETCH(bool, accepted);
        QFETCH(int, page);
        Project::create(QStringLiteral("Q"), root);
        Project::create(QStringLiteral("P"), root);
        OpenProjectDialog dialog(mode);
        auto *list = formChild<QListWidget>(dialog, "listWidget");
        selectEntry(list, QStringLiteral("Q"));
        invokeDoubleClick(dialog, list, QStringLiteral("P"));
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(formChild<QStackedWidget>(dialog, "stackedWidget")->currentIndex(), page);
        QCOMPARE(dialog.projectFile(), root + QStringLiteral("/P/project.xml"));
        QCOMPARE(dialog.project() != nullptr, !accepted);
    }

    void modesSetTitleAndButtons_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("acceptText");
        QTest::addColumn<bool>("editShown");
        QTest::addColumn<bool>("rejectShown");
        QTest::addColumn<bool>("newProjectShown");
        QTest::newRow("open") << 0 << "Projekt öffnen" << "Öffnen" << false << true << false;
        QTest::newRow("create") << 1 << "Projekt anlegen" << "Anlegen" << false << true << true;
        QTest::newRow("manage") << 2 << "Projekte verwalten" << "Schließen" << true << false << false;
    }
    void modesSetTitleAndButtons()
    {
        QFETCH(int, mode);
        OpenProjectDialog dialog(mode);
        // QTEST compares each value with the data column of that name in the current row.
        QTEST(dialog.windowTitle(), "title");
        QTEST(formChild<QPushButton>(dialog, "accept")->text(), "acceptText");
        QTEST(!formChild<QPushButton>(dialog, "edit")->isHidden(), "editShown");
        QTEST(!formChild<QPushButton>(dialog, "reject")->isHidden(), "rejectShown");
        QTEST(!formChild<QGroupBox>(dialog, "newProjectBox")->isHidden(), "newProjectShown");
    }

    void typedNameLosesForbiddenCharacters()
    {
        OpenProjectDialog dialog(1);
        auto *edit = formChild<QLineEdit>(dialog, "lineEdit");
        // Typed key by key, ":" and "*" are dropped as they arrive, leaving "abc" with the cursor
        // at its end, 3.
        QTest::keyClicks(edit, QStringLiteral("a:b*c"));
        QCOMPARE(edit->text(), QStringLiteral("abc"));
        QCOMPARE(edit->cursorPosition(), 3);
        // Pasted in the middle: every forbidden character goes, the cursor stays after the paste.
        edit->setCursorPosition(1);
        edit->insert(QStringLiteral("<>\"/\\?|[]=x"));
        // Called directly with the edited text so the filter runs over the whole pasted string.
        // After insert, the text is "a" plus the eleven pasted characters plus "bc". Only "x" of
        // the paste survives, giving "axbc" with the cursor right after x, at 2.
        QMetaObject::invokeMethod(&dialog, "on_lineEdit_textEdited", Q_ARG(QString, edit->text()));
        QCOMPARE(edit->text(), QStringLiteral("axbc"));
        QCOMPARE(edit->cursorPosition(), 2);
    }

    void createRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Each row pairs a name typed in create mode with the first message the dialog must show.
        QTest::newRow("empty") << "" << "Bitte geben Sie einen Projektnamen an!";
        QTest::newRow("folder") << "A" << "Ein Ordner mit diesem Namen existiert bereits!";
        QTest::newRow("project") << "P" << "Dieses Project existiert bereits!";
        // "." and ".." are refused like an empty name. Taken as folder names, they would lead to
        // root itself or to the folder above it.
        QTest::newRow("dot dot") << ".." << "Bitte geben Sie einen Projektnamen an!";
        QTest::newRow("dot") << "." << "Bitte geben Sie einen Projektnamen an!";
        // One name on a stick: exported, the two projects would merge.
        QTest::newRow("project in another case") << "p" << "Dieses Project existiert bereits!";
        QTest::newRow("folder in another case") << "a" << "Ein Ordner mit diesem Namen existiert bereits!";
        // 250 single-byte characters run past the limit, which the expected message states in
        // bytes.
        QTest::newRow("too long for a save") << QString(250, QLatin1Char('n'))
                                             << "Der Name ist zu lang: 250 Bytes, höchstens 243 sind möglich.";
    }

    // The viewer on an exported medium lies among the projects; its folder is never listed.
    void programFolderIsNotListed()
    {
        // The project path is set to the folder that holds the program's folder, so the program
        // folder is one of the candidates for the list.
        const QString program = QCoreApplication::applicationDirPath();
        Global::instance()->config()->setProjectPath(QFileInfo(program).absolutePath());
        OpenProjectDialog dialog(0);
        const QStringList texts = itemTexts(formChild<QListWidget>(dialog, "listWidget"));
        QVERIFY(texts.contains(QStringLiteral("neues Projekt")));
        QVERIFY(!texts.contains(QFileInfo(program).fileName()));
        // Restores root for the rest of the function. init sets it again for the next test anyway.
        Global::instance()->config()->setProjectPath(root);
    }
    void createRefusals()
    {
        QFETCH(QString, name);
        // Folder A and project P give the "folder" and "project" rows something to collide with.
        QVERIFY(QDir().mkpath(root + QStringLiteral("/A")));
        Project::create(QStringLiteral("P"), root);
        OpenProjectDialog dialog(1);
        formChild<QLineEdit>(dialog, "lineEdit")->setText(name);
        // Exactly one message is expected and answered with Ok. Its text is the first one
        // recorded.
        ModalAnswerer answer;
        answer.message(MessageDialog::Ok);
        invoke(&dialog, "on_accept_clicked");
        QTEST(answer.texts().value(0), "text");
        QVERIFY(answer.done());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Each check covers a name that would resolve to that place: ".." to the environment root,
        // "." or an empty name to root, and "A" to root/A.
        QVERIFY(!QFileInfo::exists(env->root() + QStringLiteral("/project.xml")));
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/project.xml")));
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/A/project.xml")));
    }

    void createMakesTheProject()
    {
        // Mode 1 with a fresh name creates root/Neu/project.xml and accepts the dialog.
        OpenProjectDialog dialog(1);
        formChild<QLineEdit>(dialog, "lineEdit")->setText(QStringLiteral("Neu"));
        invoke(&dialog, "on_accept_clicked");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.projectFile(), root + QStringLiteral("/Neu/project.xml"));
        QVERIFY(QFileInfo::exists(dialog.projectFile()));
    }

    void specialEntriesAreNoProject_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("up") << "..";
        QTest::newRow("new folder") << "neuer Ordner";
        QTest::newRow("new project") << "neues Projekt";
    }
    void specialEntriesAreNoProject()
    {
        QFETCH(QString, entry);
        // Sub is entered first so that ".." exists in the list alongside the two fixed entries.
        QVERIFY(QDir().mkpath(root + QStringLiteral("/Sub")));
        Global::instance()->config()->setProjectPath(root);
        OpenProjectDialog dialog(2);
        auto *list = formChild<QListWidget>(dialog, "listWidget");
        invokeDoubleClick(dialog, list, QStringLiteral("Sub"));
        selectEntry(list, entry);
        // None of the special entries yields a project file path in manage mode.
        QVERIFY(dialog.projectFile().isEmpty());
        {
            ModalAnswerer answer;
            answer.message(MessageDialog::Ok);
            // Edit must refuse with a single message and must not load a project or write a
            // project file into root or Sub.
            invoke(&dialog, "on_edit_clicked");
            QCOMPARE(answer.texts(), QStringList{QStringLiteral("Bitte wählen Sie ein Projekt zum Bearbeiten aus!")});
        }
        QVERIFY(!dialog.project());
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/project.xml")));
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/Sub/project.xml")));

        // The same entries in open mode must make accept refuse with its own message and leave the
        // dialog rejected.
        OpenProjectDialog opening(0);
        auto *openList = formChild<QListWidget>(opening, "listWidget");
        invokeDoubleClick(opening, openList, QStringLiteral("Sub"));
        selectEntry(openList, entry);
        ModalAnswerer openAnswer;
        openAnswer.message(MessageDialog::Ok);
        invoke(&opening, "on_accept_clicked");
        QCOMPARE(openAnswer.texts(), QStringList{QStringLiteral("Bitte wählen Sie ein Projekt aus!")});
        QCOMPARE(opening.result(), int(QDialog::Rejected));
    }

    void upDownMoveAndSave()
    {
        makeProject({QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3")});
        OpenProjectDialog dialog(2);
        // Column 2 holds the inspection file names, column 1 the standard and column 0 the section
        // name.
        auto *table = edit(dialog, QStringLiteral("P"));
        QCOMPARE(column(table, 2), (QStringList{QStringLiteral("K1.xml"), QStringLiteral("K2.xml"), QStringLiteral("K3.xml")}));
        QCOMPARE(column(table, 1).value(0), QStringLiteral("DWA M-149-2"));
        const QByteArray before = readAll(projectXml());

        // Up on the first row and down on the last row are no-ops. Neither the table order nor a
        // single byte of project.xml may change.
        table->setCurrentCell(0, 0);
        invoke(&dialog, "on_up_clicked");
        table->setCurrentCell(2, 0);
        invoke(&dialog, "on_down_clicked");
        QCOMPARE(column(table, 2), (QStringList{QStringLiteral("K1.xml"), QStringLiteral("K2.xml"), QStringLiteral("K3.xml")}));
        QCOMPARE(readAll(projectXml()), before);

        table->setCurrentCell(2, 0);
        // Up on row 2 swaps K3 with K2. The selection follows the moved row to index 1, and the
        // new order is written to project.xml at once.
        invoke(&dialog, "on_up_clicked");
        QCOMPARE(column(table, 2), (QStringList{QStringLiteral("K1.xml"), QStringLiteral("K3.xml"), QStringLiteral("K2.xml")}));
        QCOMPARE(table->currentRow(), 1);
        Project reread(projectXml());
        QCOMPARE(reread.inspectionNames(), (QStringList{QStringLiteral("K1.xml"), QStringLiteral("K3.xml"), QStringLiteral("K2.xml")}));
    }

    void normColumnNamesEveryStandard()
    {
        // One inspection per standard, in this order, so column 1 must show each standard's
        // display name and column 0 each section name.
        makeProject({QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"), QStringLiteral("K4"),
                     QStringLiteral("K5"), QStringLiteral("K6")},
                    {}, {NormDWAM1492, NormDanDas, NormATV, NormIsybau2001, NormEN135082, NormIsybau2006});
        OpenProjectDialog dialog(2);
        auto *table = edit(dialog, QStringLiteral("P"));
        QCOMPARE(column(table, 1), (QStringList{"DWA M-149-2", "DanDas", "ATV M-143-2", "Isybau2001", "DIN EN-13508-2", "Isybau2006"}));
        QCOMPARE(column(table, 0), (QStringList{"K1", "K2", "K3", "K4", "K5", "K6"}));
    }

    // The table shows every name and standard whole.
    void tableCellsShowWhole()
    {
        // The long section name and the two longest standard names are the texts most likely to be
        // cut.
        makeProject({QStringLiteral("Haltung 2000-2001"), QStringLiteral("K1")}, {}, {NormEN135082, NormIsybau2006});
        OpenProjectDialog dialog(2);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *table = edit(dialog, QStringLiteral("P"));
        // The dialog is shown and settled first so the table has real column widths before any
        // cell is measured.
        QVERIFY(TextFit::settle(&dialog));
        QCOMPARE(column(table, 1), (QStringList{QStringLiteral("DIN EN-13508-2"), QStringLiteral("Isybau2006")}));
        const QStringList cut = TextFit::clippedTexts(table);
        // Whatever clippedTexts returns is listed one per line in the failure message.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void sortByVideoNumber()
    {
        QStringList values{QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("abc"), QStringLiteral("2")};
        // Numbers compare by value, so 2, 9, 10 rather than the string order 10, 2, 9, and a
        // non-number goes last. stable_sort keeps ties in their input order.
        std::stable_sort(values.begin(), values.end(), OpenProjectDialog::lessByVideoNumber);
        QCOMPARE(values, (QStringList{QStringLiteral("2"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("abc")}));

        // K1 to K4 get video numbers 10, 9, abc and 2. Sorted by video number, that is K4 (2), K2
        // (9), K1 (10) and K3 (abc).
        makeProject({QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3"), QStringLiteral("K4")},
                    {QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("abc"), QStringLiteral("2")});
        OpenProjectDialog dialog(2);
        auto *table = edit(dialog, QStringLiteral("P"));
        ModalAnswerer answer;
        answer.expect("InputListDialog", [](QWidget *widget) {
            auto *list = widget->findChild<QListWidget *>();
            QVERIFY(list);
            // The sort kind is chosen by its entry text in the list of the InputListDialog that
            // on_sort_clicked opens.
            list->setCurrentItem(list->findItems(QStringLiteral("nach Videonummer"), Qt::MatchExactly).value(0));
            static_cast<QDialog *>(widget)->accept();
        });
        invoke(&dialog, "on_sort_clicked");
        QVERIFY(answer.done());
        const QStringList order{QStringLiteral("K4.xml"), QStringLiteral("K2.xml"), QStringLiteral("K1.xml"), QStringLiteral("K3.xml")};
        QCOMPARE(column(table, 2), order);
        // The sorted order must also be saved to project.xml.
        QCOMPARE(Project(projectXml()).inspectionNames(), order);
    }

    void bulkChangeWritesEveryInspection()
    {
        makeProject({QStringLiteral("K1"), QStringLiteral("K2")});
        OpenProjectDialog dialog(2);
        edit(dialog, QStringLiteral("P"));
        // The read-back below checks the town field for index 1 of changeSelection.
        formChild<QComboBox>(dialog, "changeSelection")->setCurrentIndex(1);
        formChild<QLineEdit>(dialog, "changeText")->setText(QStringLiteral("Neustadt"));
        ModalAnswerer answer;
        // The success message is only recorded, not answered. buttonsShown must report a single
        // message shown without any buttons.
        answer.watchMessage();
        invoke(&dialog, "on_change_clicked");
        QCOMPARE(answer.texts(), QStringList{QStringLiteral("Daten wurden erfolgreich geändert!")});
        QCOMPARE(answer.buttonsShown(), QList<bool>{false});
        Project reread(projectXml());
        for (Investigation *inspection : reread.inspections())
            QCOMPARE(inspection->mainData().town, QStringLiteral("Neustadt"));
        QCOMPARE(reread.inspectionCount(), 2);
    }

    void deleteInspection()
    {
        makeProject({QStringLiteral("K1"), QStringLiteral("K2")});
        OpenProjectDialog dialog(2);
        auto *table = edit(dialog, QStringLiteral("P"));
        bool removalWorks = false;
        // The lambda reads removalWorks by reference, so flipping the flag later changes what the
        // next deletion gets back.
        dialog.setFolderRemover([&](const QString &folder, const QString &) {
            return removalWorks && QDir(folder).removeRecursively();
        });
        table->setCurrentCell(1, 0);
        {
            ModalAnswerer answer;
            // With removal failing, the dialog asks to confirm (Yes) and then reports the failure
            // (Ok), and the row stays.
            answer.message(MessageDialog::Yes);
            answer.message(MessageDialog::Ok);
            dialog.toolBox_clicked(QStringLiteral("Untersuchung_Löschen"));
            QVERIFY(answer.done());
            QCOMPARE(answer.texts().value(0), QStringLiteral("Die Untersuchung \"K2.xml\" löschen?"));
            QVERIFY(answer.texts().value(1).contains(QStringLiteral("konnte nicht gelöscht werden")));
        }
        QCOMPARE(column(table, 2), (QStringList{QStringLiteral("K1.xml"), QStringLiteral("K2.xml")}));
        removalWorks = true;
        {
            ModalAnswerer answer;
            answer.message(MessageDialog::Yes);
            dialog.toolBox_clicked(QStringLiteral("Untersuchung_Löschen"));
            QVERIFY(answer.done());
        }
        // Once removal works, K2's row goes, the current row moves to the remaining row 0, and
        // K2's folder and project entry are gone.
        QCOMPARE(column(table, 2), QStringList{QStringLiteral("K1.xml")});
        QCOMPARE(table->currentRow(), 0);
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/P/K2")));
        QCOMPARE(Project(projectXml()).inspectionNames(), QStringList{QStringLiteral("K1.xml")});
    }

    // A deleted inspection leaves the 3D network too, as a course and as a branch of another's:
    // a later inspection of the same name is not drawn at its place.
    void deleteInspectionLeavesThe3DFile()
    {
        makeProject({QStringLiteral("K1"), QStringLiteral("K2")});
        const QString file3D = root + QStringLiteral("/P/project3d.xml");
        // K2 appears both as a course of its own and as a branch under K1.
        writeFile(file3D, "<PROJECT3D><INSPECTIONS>"
                          "<Inspection Investigation=\"K2.xml\"/>"
                          "<Inspection Investigation=\"K1.xml\"><Branch Investigation=\"K2.xml\"/></Inspection>"
                          "</INSPECTIONS></PROJECT3D>");
        OpenProjectDialog dialog(2);
        auto *table = edit(dialog, QStringLiteral("P"));
        table->setCurrentCell(1, 0);
        ModalAnswerer answer;
        answer.message(MessageDialog::Yes);
        dialog.toolBox_clicked(QStringLiteral("Untersuchung_Löschen"));
        QVERIFY(answer.done());
        QCOMPARE(column(table, 2), QStringList{QStringLiteral("K1.xml")});
        const QDomElement courses = TestFiles::xmlRoot(file3D).firstChildElement(QStringLiteral("INSPECTIONS"));
        QCOMPARE(courses.elementsByTagName(QStringLiteral("Inspection")).size(), 1);
        QCOMPARE(courses.firstChildElement().attribute(QStringLiteral("Investigation")), QStringLiteral("K1.xml"));
        // After the deletion, only K1's course is left, and K2.xml appears nowhere in the file, so
        // the branch under K1 was dropped as well.
        QVERIFY(!QString::fromUtf8(readAll(file3D)).contains(QStringLiteral("K2.xml")));
    }

    // A "project.xml" entry whose folder would be the project folder or lie above it ("...mpg"
    // names "<root>/P/..") is refused when read and kept in the file as it was; deleting in the
    // browser never reaches past the project's own folders, and later saves keep the entry.
    void entriesOutsideTheirFolderAreNeverActedOn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind"); // the file the entry finds, written beside the project
        // For "...mpg", the part before the last dot is "..", so the folder is root/P/.., which
        // cleans to root. "...h" and "...xml" lead there too. For "..mpg", the part is ".", giving
        // root/P itself.
        QTest::newRow("video") << "...mpg" << 0;
        QTest::newRow("fixed columns") << "...h" << int(NormATV);
        QTest::newRow("XML") << "...xml" << int(NormDWAM1492);
        QTest::newRow("the project folder itself") << "..mpg" << 0;
    }
    void entriesOutsideTheirFolderAreNeverActedOn()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        makeProject({QStringLiteral("K1")});
        // A neighbouring project Other with a video file that an entry leading to root could
        // reach. The file must survive every step.
        QVERIFY(Project::create(QStringLiteral("Other"), root));
        writeFile(root + QStringLiteral("/Other/O1/O1.mpg"), "o");
        // Where the entry's folder leads: the projects root, or the project folder.
        const QString entryFolder = QDir::cleanPath(root + QStringLiteral("/P/") + name.left(name.lastIndexOf(QLatin1Char('.'))));
        // Kind 0 writes a bare file of that name. Any other kind saves an inspection of that
        // standard there.
        if (kind) {
            auto inspection = makeInspection(kind);
            inspection->setFolder(entryFolder);
            inspection->setFileName(name);
            QVERIFY(inspection->save());
        } else {
            writeFile(entryFolder + QLatin1Char('/') + name, "v");
        }
        QDomDocument document;
        {
            QFile file(projectXml());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(document.setContent(&file));
        }
        QDomElement entry = document.createElement(QStringLiteral("Inspection"));
        // The entry is added by hand with Name and Position elements, in the shape the project
        // file uses for its inspections.
        for (const auto &field : {qMakePair(QStringLiteral("Name"), name), qMakePair(QStringLiteral("Position"), QStringLiteral("1"))}) {
            QDomElement element = document.createElement(field.first);
            element.appendChild(document.createTextNode(field.second));
            entry.appendChild(element);
        }
        document.documentElement().firstChildElement(QStringLiteral("Inspections")).appendChild(entry);
        writeFile(projectXml(), document.toByteArray(2));

        OpenProjectDialog dialog(2);
        auto *table = edit(dialog, QStringLiteral("P"));
        // The entry is expected to be refused, so row is normally -1 and no deletion happens. If
        // it is listed anyway, its deletion is attempted, and the checks below still require
        // everything outside P's own folders to remain.
        const int row = column(table, 2).indexOf(name);
        if (row >= 0) {
            table->setCurrentCell(row, 0);
            ModalAnswerer answer;
            answer.message(MessageDialog::Yes);
            answer.message(MessageDialog::Ok);
            dialog.toolBox_clicked(QStringLiteral("Untersuchung_Löschen"));
        }
        QVERIFY(QFileInfo::exists(root + QStringLiteral("/Other/O1/O1.mpg")));
        QVERIFY(QFileInfo::exists(root + QStringLiteral("/P/K1")));
        QCOMPARE(column(table, 2), QStringList{QStringLiteral("K1.xml")});
        const QStringList errors = capture->errors();
        // The reporter must have logged an error that names the refused entry.
        QVERIFY2(std::any_of(errors.cbegin(), errors.cend(), [&](const QString &e) { return e.contains(name); }),
                 qPrintable(errors.join(QLatin1Char('\n'))));

        // Saves of the project keep the entry as it was, under the project's new name too.
        dialog.setNameAsker([](QWidget *, const QString &, bool, const QStringList &, const QString &) {
            return QStringLiteral("P2");
        });
        dialog.toolBox_clicked(QStringLiteral("Projekt_Umbenennen"));
        const QString renamed = root + QStringLiteral("/P2/project.xml");
        QVERIFY(QFileInfo::exists(renamed));
        const QDomNodeList names = TestFiles::xmlRoot(renamed).elementsByTagName(QStringLiteral("Name"));
        QStringList written;
        for (int i = 0; i < names.size(); ++i)
            written << names.at(i).toElement().text();
        QCOMPARE(written, (QStringList{QStringLiteral("K1.xml"), name}));
        QVERIFY(QFileInfo::exists(root + QStringLiteral("/Other/O1/O1.mpg")));
        // When the entry's folder was P itself, the file moved along with the renamed folder, so
        // it is looked for in either place.
        QVERIFY(QFileInfo::exists(entryFolder + QLatin1Char('/') + name)
                || QFileInfo::exists(root + QStringLiteral("/P2/") + name));
    }

    void deleteProject()
    {
        makeProject({QStringLiteral("K1")});
        writeFile(root + QStringLiteral("/P/.project"), "K1\n");
        OpenProjectDialog dialog(2);
        edit(dialog, QStringLiteral("P"));
        auto *stack = formChild<QStackedWidget>(dialog, "stackedWidget");
        // The busy cursor shows while the folder goes, and only then.
        int cursor = -1;
        // Records the override cursor's shape while removal runs, or -1 if there is none, and
        // reports failure.
        dialog.setFolderRemover([&cursor](const QString &, const QString &) {
            cursor = QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1;
            return false;
        });
        {
            ModalAnswerer answer;
            answer.message(MessageDialog::Yes);
            answer.message(MessageDialog::Ok);
            dialog.toolBox_clicked(QStringLiteral("Projekt_Löschen"));
            QVERIFY(answer.done());
            QCOMPARE(answer.texts().value(0), QStringLiteral("Das Projekt \"P\" löschen?"));
        }
        // During removal, the override cursor was the wait cursor. Afterwards no override cursor
        // is left.
        QCOMPARE(cursor, int(Qt::WaitCursor));
        QVERIFY(!QApplication::overrideCursor());
        // A failed deletion keeps the project page open and leaves project.xml in place.
        QCOMPARE(stack->currentIndex(), 1);
        QVERIFY(QFileInfo::exists(projectXml()));

        // A second dialog keeps its own folder remover. This time P is removed, the dialog returns
        // to the browsing page and P is no longer listed.
        OpenProjectDialog real(2);
        edit(real, QStringLiteral("P"));
        ModalAnswerer answer;
        answer.message(MessageDialog::Yes);
        real.toolBox_clicked(QStringLiteral("Projekt_Löschen"));
        QVERIFY(answer.done());
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/P")));
        QCOMPARE(formChild<QStackedWidget>(real, "stackedWidget")->currentIndex(), 0);
        QVERIFY(!itemTexts(formChild<QListWidget>(real, "listWidget")).contains(QStringLiteral("P")));
    }

    void renameInspectionFollowsIn3DFile()
    {
        makeProject({QStringLiteral("K1"), QStringLiteral("K2")});
        const QString file3D = root + QStringLiteral("/P/project3d.xml");
        // A reference to a character XML cannot carry is read, but must not be written back raw.
        writeFile(file3D, "<PROJECT3D><INSPECTIONS>"
                          "<Inspection Investigation=\"K1.xml\"><Branch Investigation=\"K1.xml\"/></Inspection>"
                          "<Inspection Investigation=\"K2.xml\"><Text>a&#1;b</Text></Inspection></INSPECTIONS></PROJECT3D>");
        OpenProjectDialog dialog(2);
        auto *table = edit(dialog, QStringLiteral("P"));
        // Returns K9 only when asked with the inspection rename title, start name K1 and taken
        // names exactly K2 (the other inspections, without suffix). Any other call gets an empty
        // string.
        dialog.setNameAsker([](QWidget *, const QString &title, bool, const QStringList &taken, const QString &start) {
            if (title != QLatin1String("Untersuchung umbenennen") || start != QLatin1String("K1")
                || taken != QStringList{QStringLiteral("K2")})
                return QString();
            return QStringLiteral("K9");
        });
        table->setCurrentCell(0, 0);
        dialog.toolBox_clicked(QStringLiteral("Untersuchung_Umbenennen"));
        QCOMPARE(column(table, 2), (QStringList{QStringLiteral("K9.xml"), QStringLiteral("K2.xml")}));
        QVERIFY(QFileInfo::exists(root + QStringLiteral("/P/K9/K9.xml")));
        const QString text = QString::fromUtf8(readAll(file3D));
        // Both references to K1, as a course and as a branch, now read K9.xml, while K2's single
        // reference stays.
        QCOMPARE(text.count(QStringLiteral("Investigation=\"K9.xml\"")), 2);
        QCOMPARE(text.count(QStringLiteral("Investigation=\"K2.xml\"")), 1);
        QVERIFY(!text.contains(QStringLiteral("K1.xml")));
        // The character reference &#1; is dropped, so the rewritten text reads "ab" and the file
        // parses as XML again.
        QVERIFY(text.contains(QStringLiteral("<Text>ab</Text>")));
        QVERIFY(QDomDocument().setContent(readAll(file3D)));
        QCOMPARE(Project(projectXml()).inspectionNames(), (QStringList{QStringLiteral("K9.xml"), QStringLiteral("K2.xml")}));

        // Without a 3D file none is made.
        QVERIFY(QFile::remove(file3D));
        table->setCurrentCell(1, 0);
        dialog.setNameAsker([](QWidget *, const QString &, bool, const QStringList &, const QString &) {
            return QStringLiteral("K8");
        });
        dialog.toolBox_clicked(QStringLiteral("Untersuchung_Umbenennen"));
        QCOMPARE(column(table, 2), (QStringList{QStringLiteral("K9.xml"), QStringLiteral("K8.xml")}));
        // Renaming without a 3D file must not create one.
        QVERIFY(!QFileInfo::exists(file3D));
    }

    // The 3D file is rewritten as the 3D store writes it: a link at its name to a file
    // elsewhere gives way, and that file stays as it was.
    void renameNeverWritesThroughALinked3DFile()
    {
        makeProject({QStringLiteral("K1")});
        const QString outside = root + QStringLiteral("/fremd3d.xml");
        const QByteArray foreign = "<PROJECT3D><INSPECTIONS><Inspection Investigation=\"K1.xml\"/></INSPECTIONS></PROJECT3D>";
        writeFile(outside, foreign);
        const QString file3D = root + QStringLiteral("/P/project3d.xml");
        // QFile::link makes a symbolic link at the 3D file's name that points to a file outside
        // the project.
        QVERIFY(QFile::link(outside, file3D));
        OpenProjectDialog dialog(2);
        auto *table = edit(dialog, QStringLiteral("P"));
        dialog.setNameAsker([](QWidget *, const QString &, bool, const QStringList &, const QString &) {
            return QStringLiteral("K9");
        });
        table->setCurrentCell(0, 0);
        dialog.toolBox_clicked(QStringLiteral("Untersuchung_Umbenennen"));
        QCOMPARE(column(table, 2), QStringList{QStringLiteral("K9.xml")});
        // The linked file keeps its bytes. Its path is now a regular file that holds the renamed
        // reference.
        QCOMPARE(readAll(outside), foreign);
        QVERIFY(!QFileInfo(file3D).isSymLink());
        QVERIFY(QString::fromUtf8(readAll(file3D)).contains(QStringLiteral("Investigation=\"K9.xml\"")));
    }

    void convertRefusesOtherStandards()
    {
        makeProject({QStringLiteral("K1")});
        OpenProjectDialog dialog(2);
        auto *table = edit(dialog, QStringLiteral("P"));
        ModalAnswerer answer;
        // Two Ok answers are queued for the two refusals, in order.
        answer.message(MessageDialog::Ok);
        answer.message(MessageDialog::Ok);
        // The first click comes with no row current and must ask for a selection. The second, on
        // the DWA row, must refuse its standard.
        dialog.toolBox_clicked(QStringLiteral("Untersuchung_Umwandeln"));
        table->setCurrentCell(0, 0);
        dialog.toolBox_clicked(QStringLiteral("Untersuchung_Umwandeln"));
        QVERIFY(answer.done());
        QCOMPARE(answer.texts(), (QStringList{QStringLiteral("Bitte wählen Sie das zu konvertierende\nATV oder Isybau 2001 Projekt aus!"),
                                              QStringLiteral("Nur Untersuchungen nach ATV oder Isybau 2001\nkönnen umgewandelt werden!")}));
    }

    void renamedProjectIsWrittenInItsNewFolder()
    {
        makeProject({QStringLiteral("K1"), QStringLiteral("K2")});
        OpenProjectDialog dialog(2);
        auto *table = edit(dialog, QStringLiteral("P"));
        // Answers R only to the project rename with start name P. Any other call gets an empty
        // string.
        dialog.setNameAsker([](QWidget *, const QString &title, bool, const QStringList &, const QString &start) {
            return title == QLatin1String("Projekt umbenennen") && start == QLatin1String("P") ? QStringLiteral("R")
                                                                                               : QString();
        });
        dialog.toolBox_clicked(QStringLiteral("Projekt_Umbenennen"));
        QCOMPARE(formChild<QLabel>(dialog, "projectName")->text(), QStringLiteral("Projekt: R"));
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/P")));
        // After the rename, up and change must both write into R. Each check confirms that P is
        // not created again.
        table->setCurrentCell(1, 0);
        invoke(&dialog, "on_up_clicked");
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/P")));
        QCOMPARE(Project(root + QStringLiteral("/R/project.xml")).inspectionNames(),
                 (QStringList{QStringLiteral("K2.xml"), QStringLiteral("K1.xml")}));
        // changeSelection is left at its initial index. The read-back shows that index changes the
        // street field.
        formChild<QLineEdit>(dialog, "changeText")->setText(QStringLiteral("Weg"));
        ModalAnswerer answer;
        answer.watchMessage();
        invoke(&dialog, "on_change_clicked");
        QCOMPARE(answer.texts(), QStringList{QStringLiteral("Daten wurden erfolgreich geändert!")});
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/P")));
        QCOMPARE(Project(root + QStringLiteral("/R/project.xml")).inspectionByName(QStringLiteral("K1.xml"))->mainData().street,
                 QStringLiteral("Weg"));
    }

    void printGoesThroughTheOpener()
    {
        makeProject({QStringLiteral("K1")});
        OpenProjectDialog dialog(2);
        auto *toolBox = formChild<ToolBox>(dialog, "toolBox");
        // The print button stays hidden until a print opener is set.
        QVERIFY(toolBox->button(QStringLiteral("Projekt_Drucken"))->isHidden());
        QString printed;
        dialog.setPrintOpener([&](Project *project, QWidget *parent) {
            printed = project->name() + QLatin1Char('/') + QString::number(project->inspectionCount());
            QCOMPARE(parent, static_cast<QWidget *>(&dialog));
        });
        QVERIFY(!toolBox->button(QStringLiteral("Projekt_Drucken"))->isHidden());
        dialog.toolBox_clicked(QStringLiteral("Projekt_Drucken"));
        // With no project being edited, a print click does not reach the opener.
        QVERIFY(printed.isEmpty());
        edit(dialog, QStringLiteral("P"));
        dialog.toolBox_clicked(QStringLiteral("Projekt_Drucken"));
        // Once P is entered, the opener receives P with its one inspection, giving "P/1", and the
        // dialog as parent.
        QCOMPARE(printed, QStringLiteral("P/1"));
    }

    void exportOpensOnTheEditedProject()
    {
        makeProject({QStringLiteral("K1")});
        OpenProjectDialog dialog(2);
        edit(dialog, QStringLiteral("P"));
        QStringList selected;
        ModalAnswerer answer;
        // The export dialog opened from the toolbox is caught as it appears. Its export list is
        // read, and the dialog is rejected.
        answer.expect("ExportProjectsDialog", [&](QWidget *exporter) {
            auto *list = exporter->findChild<QListWidget *>(QStringLiteral("exportList"));
            QVERIFY(list);
            selected = itemTexts(list);
            static_cast<QDialog *>(exporter)->reject();
        });
        dialog.toolBox_clicked(QStringLiteral("Projekt_Export"));
        QVERIFY(answer.done());
        QCOMPARE(selected, QStringList{QStringLiteral("P")});
        // Only P is preselected for export, and the managing dialog is enabled again once the
        // export dialog closes.
        QVERIFY(dialog.isEnabled());
    }

private:
    void invokeDoubleClick(OpenProjectDialog &dialog, QListWidget *list, const QString &text)
    {
        const auto found = list->findItems(text, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        // The found item pointer is passed to the private double-click slot, just as a real double
        // click would supply it.
        QVERIFY(QMetaObject::invokeMethod(&dialog, "on_listWidget_itemDoubleClicked",
                                          Q_ARG(QListWidgetItem *, found.first())));
    }

    // Enters the project from the browsing page and returns the inspection table.
    QTableWidget *edit(OpenProjectDialog &dialog, const QString &name)
    {
        selectEntry(formChild<QListWidget>(dialog, "listWidget"), name);
        // The result is not checked. A failed entry shows up in the caller's checks on the
        // returned table.
        QMetaObject::invokeMethod(&dialog, "on_edit_clicked");
        return formChild<QTableWidget>(dialog, "tableWidget");
    }

    QString projectXml() const { return root + QStringLiteral("/P/project.xml"); }

    // Project "P" under the root with one DWA inspection per name, in that order.
    void makeProject(const QStringList &names, const QStringList &videoNumbers = {}, const QList<int> &kinds = {})
    {
        // kinds.value(i, NormDWAM1492) falls back to DWA for any index past the end of kinds, and
        // videoNumbers.value(i) gives an empty reference in the same case.
        for (int i = 0; i < names.size(); ++i) {
            auto inspection = makeInspection(kinds.value(i, NormDWAM1492));
            const QString folder = root + QStringLiteral("/P/") + names.at(i);
            QVERIFY(QDir().mkpath(folder));
            inspection->setFolder(folder);
            // The file name is the section name plus the suffix of the inspection's standard, for
            // example K1 plus the DWA suffix gives K1.xml.
            inspection->setFileName(names.at(i) + Standards::suffix(inspection->normKind()));
            inspection->setMainDataText(&InspectionHeader::sectionName, names.at(i));
            inspection->setMainDataText(&InspectionHeader::videoReference, videoNumbers.value(i));
            QVERIFY(inspection->save());
        }
        Project project(projectXml());
        // Opening the project afterwards must list the file names in the order the names were
        // given.
        QCOMPARE(project.inspectionNames(), [&] {
            QStringList files;
            for (int i = 0; i < names.size(); ++i)
                files << names.at(i) + Standards::suffix(kinds.value(i, NormDWAM1492));
            return files;
        }());
    }

    // Held by pointer so that init and cleanup can build and drop them for every test case.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<ReporterCapture> capture;
    QString root;
};

QTEST_MAIN(TestOpenProjectDialog)
#include "tst_openprojectdialog.moc"
