/*
 * Drives ImportDialog against a throwaway folder tree. Each test fills a stick folder with
 * inspection folders and videos, picks it through a stubbed folder chooser and inspects the
 * resulting list. It then triggers the accept slot and checks the project's folder, inspection
 * list, errors and notices. init builds a fresh TestEnvironment, ReporterCapture and Project
 * before every test and clears the remembered import path; cleanup undoes these and restores the
 * default free-space query. choose must run before the accept slot, since it fills the list the
 * import works from, and its stub writes shownStart for later checks.
 */
#include "project/importdialog.h"

#include "foundation/filehelper.h"
#include "foundation/global.h"
#include "foundation/listwidget.h"
#include "foundation/messagedialog.h"
#include "foundation/progressdialog.h"
#include "foundation/workprogress.h"
#include "project/project.h"
#include "support/formaccess.h"
#include "support/modalanswerer.h"
#include "support/model/inspections.h"
#include "support/testenv.h"
#include "support/testfiles.h"
#include "support/textfit.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

using namespace TestFiles;

namespace {

// Exact text the refusal message must show, including the space before the line break;
// ownProjectIsRefused compares it verbatim.
const QString kRefusal = QStringLiteral("Sie versuchen, Daten aus dem aktuellen Projektpfad zu importieren. \n"
                                        "Bitte wählen Sie einen anderen Import-Pfad.");

// Writes the file, making its folder first.
void put(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    writeFile(path, bytes);
}

// Collects the texts of all list rows in row order, so a test can compare the whole listing in one
// QCOMPARE; an empty list yields an empty QStringList.
QStringList itemTexts(const ListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

class TestImportDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test: every test gets its own folder tree, its own capture of reported
    // messages and an empty project at Projekte/P/project.xml.
    void init()
    {
        env.reset(new TestEnvironment);
        capture.reset(new ReporterCapture);
        // root holds the project folders, and source is the folder the tests import from.
        root = env->root() + QStringLiteral("/Projekte");
        source = env->root() + QStringLiteral("/Stick");
        QVERIFY(QDir().mkpath(root + QStringLiteral("/P")));
        QVERIFY(QDir().mkpath(source));
        // Dropping the remembered path makes the first folder dialog start in the documents
        // location, which scanListsInspectionFolders checks.
        Global::instance()->settings()->remove(QStringLiteral("importdia/path"));
        project.reset(new Project(root + QStringLiteral("/P/project.xml")));
        // Constructing the project is expected to write its file at once.
        QVERIFY(QFile::exists(project->path()));
    }
    // Puts the default free-space query back, since spaceCheckInMegabytes installs a stub, then
    // releases the project before the capture and environment it was made under.
    void cleanup()
    {
        FileHelper::setFreeSpaceQuery({});
        project.reset();
        capture.reset();
        env.reset();
    }

    // Only folders directly below the chosen one are rows. A with its A.xml becomes one row and B,
    // with only a text file, is skipped. C, holding three videos, is offered as one row per video
    // rather than as a folder. D, which holds only a subfolder, is not listed.
    void scanListsInspectionFolders()
    {
        put(source + QStringLiteral("/A/A.xml"), "<Doc><FD/></Doc>");
        put(source + QStringLiteral("/B/readme.txt"), "x");
        put(source + QStringLiteral("/C/C.h"), "x");
        for (const QString &video : {QStringLiteral("v1.mpg"), QStringLiteral("v2.avi"), QStringLiteral("v3.ts")})
            put(source + QStringLiteral("/C/") + video, "v");
        put(source + QStringLiteral("/D/E/E.xml"), "x");

        ImportDialog dialog(project.get());
        auto *list = formChild<ListWidget>(dialog, "importList");
        auto *accept = formChild<QPushButton>(dialog, "accept");
        auto *path = formChild<QLineEdit>(dialog, "importPath");
        // With no folder chosen yet, the path field is empty, shows the placeholder and must fit
        // without clipping once laid out; accept starts disabled.
        QVERIFY(path->text().isEmpty());
        QCOMPARE(path->placeholderText(), QStringLiteral("kein Verzeichnis gewählt"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(TextFit::settle(&dialog));
        QCOMPARE(TextFit::clippedTexts(path), QStringList());
        QVERIFY(!accept->isEnabled());

        // The first folder dialog starts in the user's documents, the next in the folder chosen.
        choose(dialog, source);
        // shownStart was set by the chooser stub in choose, so it holds the start folder the
        // dialog passed to the chooser.
        QCOMPARE(shownStart, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absolutePath());
        QCOMPARE(itemTexts(list), (QStringList{QStringLiteral("A"), QStringLiteral("C/v1.mpg"), QStringLiteral("C/v2.avi"),
                                               QStringLiteral("C/v3.ts")}));
        // Folder rows have no icon while video rows carry one; rows not held by the project start
        // checked.
        QVERIFY(list->item(0)->icon().isNull());
        QVERIFY(!list->item(1)->icon().isNull());
        QCOMPARE(list->item(0)->checkState(), Qt::Checked);
        QVERIFY(accept->isEnabled());
        // The chosen folder is stored under importdia/path as soon as it is chosen.
        QCOMPARE(Global::instance()->settings()->value(QStringLiteral("importdia/path")).toString(), source);

        // An inspection folder chosen itself: its parent is listed.
        choose(dialog, source + QStringLiteral("/A"));
        QCOMPARE(shownStart, source);
        QCOMPARE(list->count(), 4);
        QCOMPARE(path->text(), source);
        QCOMPARE(dialog.importFolder(), source);

        // The folder chosen last is listed again when the dialog comes back.
        QCOMPARE(Global::instance()->settings()->value(QStringLiteral("importdia/path")).toString(), source + QStringLiteral("/A"));
        // A second dialog on the same project reads importdia/path and lists its parent again
        // without any chooser call.
        ImportDialog again(project.get());
        QCOMPARE(formChild<ListWidget>(again, "importList")->count(), 4);
        QCOMPARE(formChild<QLineEdit>(again, "importPath")->text(), source);

        // Accept is enabled exactly while at least one row is checked: clearing all rows disables
        // it, and checking row 2 alone enables it again.
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(Qt::Unchecked);
        QVERIFY(!accept->isEnabled());
        list->item(2)->setCheckState(Qt::Checked);
        QVERIFY(accept->isEnabled());
    }

    // The project holds a video inspection A.mpg, so folder A matches it by base name. Its row
    // stays unchecked with no item flags, so it can be neither checked nor selected, while B, held
    // by nothing, is checked.
    void heldInspectionsAreGreyed()
    {
        put(source + QStringLiteral("/A/A.xml"), "<Doc><FD/></Doc>");
        put(source + QStringLiteral("/B/B.h"), "x");
        auto *held = new Freetext;
        held->setFileName(QStringLiteral("A.mpg"));
        project->addInspection(held);
        ImportDialog dialog(project.get());
        choose(dialog, source);
        auto *list = formChild<ListWidget>(dialog, "importList");
        QCOMPARE(itemTexts(list), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(list->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(list->item(0)->flags(), Qt::NoItemFlags);
        QCOMPARE(list->item(1)->checkState(), Qt::Checked);
    }

    // Names are compared as written: "[", "*" and "?" are no patterns. An inspection the project
    // holds is offered unchecked and never copied over.
    void heldNamesAreComparedLiterally_data()
    {
        QTest::addColumn<QString>("held"); // the file name of the project's inspection
        QTest::addColumn<QString>("entry"); // the import folder's inspection folder
        QTest::addColumn<bool>("offered");
        QTest::newRow("brackets, held") << "A[1].xml" << "A[1]" << false;
        QTest::newRow("brackets, another held") << "A1.xml" << "A[1]" << true;
        QTest::newRow("star") << "B.xml" << "*" << true;
        QTest::newRow("question mark") << "B.xml" << "?" << true;
    }
    void heldNamesAreComparedLiterally()
    {
        QFETCH(QString, held);
        QFETCH(QString, entry);
        QFETCH(bool, offered);
        // Base name of the held file, e.g. "A[1].xml" gives "A[1]", used as its folder under the
        // project.
        const QString heldBase = held.left(held.lastIndexOf(QLatin1Char('.')));
        auto inspection = makeInspection(NormDWAM1492);
        QVERIFY(QDir().mkpath(root + QStringLiteral("/P/") + heldBase));
        inspection->setFolder(root + QStringLiteral("/P/") + heldBase);
        inspection->setFileName(held);
        inspection->setMainDataText(&InspectionHeader::street, QStringLiteral("im Projekt"));
        // The held inspection is saved with the street "im Projekt" so any overwrite by the import
        // would show in its bytes or its loaded data.
        QVERIFY(inspection->save());
        const QString heldFile = inspection->filePath();
        const QByteArray heldBytes = readAll(heldFile);
        // addInspection takes the raw pointer; holding keeps it only to compare identity after the
        // import.
        Investigation *holding = inspection.release();
        project->addInspection(holding);

        // The stick copy is named after the entry and has another street, so row "A[1]" collides
        // only with a held "A[1].xml", not with "A1.xml", and "*" or "?" collide with nothing.
        auto imported = makeInspection(NormDWAM1492);
        QVERIFY(QDir().mkpath(source + QLatin1Char('/') + entry));
        imported->setFolder(source + QLatin1Char('/') + entry);
        imported->setFileName(entry + QStringLiteral(".xml"));
        imported->setMainDataText(&InspectionHeader::street, QStringLiteral("vom Stick"));
        QVERIFY(imported->save());

        ImportDialog dialog(project.get());
        choose(dialog, source);
        auto *list = formChild<ListWidget>(dialog, "importList");
        QCOMPARE(itemTexts(list), QStringList{entry});
        QCOMPARE(list->item(0)->checkState(), offered ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(list->item(0)->flags() == Qt::NoItemFlags, !offered);
        // on_accept_clicked is a private slot reached by name through the meta-object system;
        // called from the same thread it runs synchronously.
        QMetaObject::invokeMethod(&dialog, "on_accept_clicked");

        // Whatever the row, the held file's bytes, the object returned for its name and its street
        // stay unchanged; only an offered entry adds a second inspection with the stick's data.
        QCOMPARE(readAll(heldFile), heldBytes);
        QCOMPARE(project->inspectionByName(held), holding);
        QCOMPARE(holding->mainData().street, QStringLiteral("im Projekt"));
        QCOMPARE(project->inspectionCount(), offered ? 2 : 1);
        if (offered)
            QCOMPARE(project->inspectionByName(entry + QStringLiteral(".xml"))->mainData().street, QStringLiteral("vom Stick"));
    }

    // An inspection the project lists but could not read stays the project's: the folder of its
    // name on a stick is offered unchecked and never copied over it.
    void keptButUnreadInspectionsAreHeld_data()
    {
        QTest::addColumn<QByteArray>("held"); // the project's D1.xml
        QTest::newRow("kind not to be told") << QByteArray("<Doc><Kopf><Strasse>Ha");
        QTest::newRow("read in part") << QByteArray("<?xml version=\"1.0\"?><DATA><DZA><A2>da</A2></DZA><DZB><AAA>D1</AAA></DZB><DZC><A>RB</A><C>2");
    }
    void keptButUnreadInspectionsAreHeld()
    {
        QFETCH(QByteArray, held);
        const QString heldFile = root + QStringLiteral("/P/D1/D1.xml");
        put(heldFile, held);
        // The project file lists D1.xml as its only inspection, so the project knows that name
        // even though the file behind it cannot be read.
        writeFile(root + QStringLiteral("/P/project.xml"),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ZOZOrureProject version=\"1.0\"><Properties Name=\"P\"/>"
                  "<Inspections><Inspection><Name>D1.xml</Name><Position>0</Position></Inspection></Inspections>"
                  "</ZOZOrureProject>\n");
        project.reset(new Project(root + QStringLiteral("/P/project.xml")));
        // Opening still succeeds, with exactly one error for the unreadable inspection; clearing
        // the capture lets the last check see only errors from the import.
        QVERIFY(!project->loadFailed());
        QCOMPARE(capture->errors().size(), 1);
        capture->clear();

        // A valid DWA inspection D1 on the stick, whose row must stay unchecked and flagless
        // because the project already lists that name.
        auto imported = makeInspection(NormDWAM1492);
        QVERIFY(QDir().mkpath(source + QStringLiteral("/D1")));
        imported->setFolder(source + QStringLiteral("/D1"));
        imported->setFileName(QStringLiteral("D1.xml"));
        imported->setMainDataText(&InspectionHeader::street, QStringLiteral("vom Stick"));
        QVERIFY(imported->save());

        ImportDialog dialog(project.get());
        choose(dialog, source);
        auto *list = formChild<ListWidget>(dialog, "importList");
        QCOMPARE(itemTexts(list), QStringList{QStringLiteral("D1")});
        QCOMPARE(list->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(list->item(0)->flags(), Qt::NoItemFlags);
        QMetaObject::invokeMethod(&dialog, "on_accept_clicked");
        // Accepting with nothing checked leaves the held bytes alone, creates no D1.dat beside
        // them and reports no error.
        QCOMPARE(readAll(heldFile), held);
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/P/D1/D1.dat")));
        QVERIFY(capture->errors().isEmpty());
    }

    // A folder whose inspection cannot be loaded is reported and leaves nothing in the project:
    // a new folder goes again, a folder that was there keeps only what it held, as it was.
    void aFolderThatFailsToLoadLeavesNothing()
    {
        // U has a video next to its unreadable xml yet still counts as failed, and N has an xml
        // not named after its folder. M is broken and merges into an existing project folder M
        // whose alt.mpg it replaces. Only G, a plain video, can load.
        put(source + QStringLiteral("/U/U.xml"), "<Doc><broken"); // of no kind that can be told
        put(source + QStringLiteral("/U/U.mpg"), "u");
        put(source + QStringLiteral("/N/anders.xml"), "<Doc/>"); // no file named after the folder
        put(source + QStringLiteral("/M/M.xml"), "<Doc><broken");
        put(source + QStringLiteral("/M/neu.txt"), "neu");
        put(source + QStringLiteral("/M/sub/tief.txt"), "neu");
        put(root + QStringLiteral("/P/M/alt.mpg"), "alt");
        put(source + QStringLiteral("/M/alt.mpg"), "neu"); // replaced by the copy, and put back
        put(source + QStringLiteral("/G/G.mpg"), "g");
        // Top-level names of the project folder before the import, so the test can show afterwards
        // that only G was added.
        const QStringList before = QDir(root + QStringLiteral("/P")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);

        ImportDialog dialog(project.get());
        choose(dialog, source);
        QCOMPARE(itemTexts(formChild<ListWidget>(dialog, "importList")),
                 (QStringList{QStringLiteral("G"), QStringLiteral("M"), QStringLiteral("N"), QStringLiteral("U")}));
        QMetaObject::invokeMethod(&dialog, "on_accept_clicked");

        // One error per failed folder, three in all. The closing notice counts one import out of
        // four and names the failures in list order.
        QCOMPARE(capture->errors().size(), 3);
        QCOMPARE(project->inspectionNames(), QStringList{QStringLiteral("G.mpg")});
        QCOMPARE(capture->notices(),
                 QStringList{QStringLiteral("1 von 4 Haltungen wurden importiert.\nNicht importiert: M, N, U")});
        QStringList expected = before + QStringList{QStringLiteral("G")};
        expected.sort();
        // New folders of failed entries are gone again. P/M, listed with hidden entries too so
        // leftovers would show, holds only its old alt.mpg with its old bytes.
        QCOMPARE(QDir(root + QStringLiteral("/P")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), expected);
        QCOMPARE(QDir(root + QStringLiteral("/P/M")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("alt.mpg")});
        QCOMPARE(readAll(root + QStringLiteral("/P/M/alt.mpg")), QByteArray("alt"));
    }

    // The project's own folder looks like an inspection folder (its "project.xml"); it is never
    // listed, and importing from it, from inside it or from a folder holding it is refused.
    void ownProjectIsRefused_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("projects root") << "Projekte";
        QTest::newRow("above the root") << "";
        QTest::newRow("the project") << "Projekte/P";
        QTest::newRow("inside the project") << "Projekte/P/Import";
    }
    void ownProjectIsRefused()
    {
        QFETCH(QString, folder);
        // cleanPath turns the empty row into the environment root, the folder holding Projekte;
        // the other rows name the projects root, the project and a folder inside it.
        const QString chosen = QDir::cleanPath(env->root() + QLatin1Char('/') + folder);
        // K1 lies under the project's Import folder, K9 in the project and Q beside it, so each
        // chosen folder has something that could be copied.
        put(root + QStringLiteral("/P/Import/K1/K1.h"), "x");
        put(root + QStringLiteral("/P/K9/K9.h"), "x");
        put(root + QStringLiteral("/Q/Q.h"), "x");
        ImportDialog dialog(project.get());
        choose(dialog, chosen);
        auto *list = formChild<ListWidget>(dialog, "importList");
        QVERIFY(!itemTexts(list).contains(QStringLiteral("P")));
        QVERIFY(!itemTexts(list).contains(QStringLiteral("Projekte")));
        // Every row is checked, so a refused import cannot be mistaken for one that had nothing to
        // do.
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(Qt::Checked);

        // The answerer answers the message with Ok; done and texts then prove that the one message
        // shown carried kRefusal.
        ModalAnswerer answer;
        answer.message(MessageDialog::Ok);
        QMetaObject::invokeMethod(&dialog, "on_accept_clicked");
        QVERIFY(answer.done());
        QCOMPARE(answer.texts(), QStringList{kRefusal});
        // After the refusal the dialog is enabled again, and nothing was copied into or added to
        // the project.
        QVERIFY(dialog.isEnabled());
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/P/K1")));
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/P/P")));
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/P/Q")));
        QCOMPARE(project->inspectionCount(), 0);
    }

    void spaceCheckInMegabytes()
    {
        // A 3 MiB video against a stubbed free space of 2.5 MB; the stub also records which path
        // was asked about.
        put(source + QStringLiteral("/A/A.mpg"), QByteArray(3 * 1024 * 1024, 'v'));
        QString asked;
        FileHelper::setFreeSpaceQuery([&asked](const QString &path) {
            asked = path;
            return 2.5;
        });
        ImportDialog dialog(project.get());
        choose(dialog, source);
        ModalAnswerer answer;
        answer.watchMessage();
        QMetaObject::invokeMethod(&dialog, "on_accept_clicked");
        QVERIFY(answer.done());
        // In the project's file system: the file and the folder it comes in take whole clusters.
        const qint64 cluster = FileHelper::fileSystemRules(project->folder()).clusterSize;
        // The space needed is the file plus one cluster for its folder, in MiB. With a 4096-byte
        // cluster, (3145728 + 4096) / 1048576 = 3.0039, shown as "3.00MB".
        const double needed = double(3 * 1024 * 1024 + cluster) / 1024.0 / 1024.0;
        QCOMPARE(answer.texts(), QStringList{QStringLiteral("Es ist nicht genügend Speicher zum Importieren vorhanden.\n"
                                                            "Es werden %1MB benötigt, aber nur 2.50MB sind vorhanden.")
                                                 .arg(needed, 0, 'f', 2)});
        QCOMPARE(answer.buttonsShown(), QList<bool>{false});
        // Free space is asked for the project's folder, the target, not for the stick.
        QCOMPARE(asked, project->folder());
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/P/A")));

        // Enough room: exactly what it takes.
        FileHelper::setFreeSpaceQuery([needed](const QString &) { return needed; });
        // Free space equal to the need is accepted: the copy is made and A.mpg is added.
        QMetaObject::invokeMethod(&dialog, "on_accept_clicked");
        QVERIFY(QFileInfo::exists(root + QStringLiteral("/P/A/A.mpg")));
        QCOMPARE(project->inspectionNames(), QStringList{QStringLiteral("A.mpg")});
    }

    void importCopiesLoadsAndNamesVideos()
    {
        // Folder A holds a saved EN inspection and a video beside it; the video becomes that
        // inspection's video file rather than a row of its own.
        auto en = makeInspection(NormEN135082);
        QVERIFY(QDir().mkpath(source + QStringLiteral("/A")));
        en->setFolder(source + QStringLiteral("/A"));
        en->setFileName(QStringLiteral("A.xml"));
        QVERIFY(en->save());
        put(source + QStringLiteral("/A/A.mpg"), "a");
        put(source + QStringLiteral("/C/C.h"), "x");
        for (const QString &video : {QStringLiteral("v1.mpg"), QStringLiteral("v2.avi"), QStringLiteral("v3.ts")})
            put(source + QStringLiteral("/C/") + video, "v");
        // K1 and K3 hold one video each under another name; K2 holds one already named after its
        // folder.
        put(source + QStringLiteral("/K1/K1_alt.mpg"), "k1");
        put(source + QStringLiteral("/K2/K2.ts"), "k2");
        put(source + QStringLiteral("/K3/K3_alt.ts"), "k3");
        // Merged into a project folder that holds a video already: two videos, none renamed.
        put(source + QStringLiteral("/K4/K4_alt.mpg"), "neu");
        put(source + QStringLiteral("/K4/notiz.txt"), "neu");
        put(root + QStringLiteral("/P/K4/K4.mpg"), "alt");
        put(root + QStringLiteral("/P/K4/notiz.txt"), "alt");

        ImportDialog dialog(project.get());
        choose(dialog, source);
        auto *list = formChild<ListWidget>(dialog, "importList");
        QCOMPARE(itemTexts(list), (QStringList{QStringLiteral("A"), QStringLiteral("C/v1.mpg"), QStringLiteral("C/v2.avi"),
                                               QStringLiteral("C/v3.ts"), QStringLiteral("K1"), QStringLiteral("K2"),
                                               QStringLiteral("K3"), QStringLiteral("K4")}));
        // Unchecking v1 and v3 leaves v2 as the only video of C to import.
        list->item(1)->setCheckState(Qt::Unchecked);
        list->item(3)->setCheckState(Qt::Unchecked);
        QMetaObject::invokeMethod(&dialog, "on_accept_clicked");
        // Any errors are joined into the failure message, so a failing run shows them.
        QVERIFY2(capture->errors().isEmpty(), qPrintable(capture->errors().join(QLatin1Char('\n'))));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        const QString p = root + QStringLiteral("/P/");
        // Inspections are added in row order. A lone video is renamed after its folder and keeps
        // its extension, e.g. K1_alt.mpg becomes K1.mpg, while v2.avi gets a folder of its own
        // name.
        QCOMPARE(project->inspectionNames(), (QStringList{QStringLiteral("A.xml"), QStringLiteral("v2.avi"), QStringLiteral("K1.mpg"),
                                                         QStringLiteral("K2.ts"), QStringLiteral("K3.ts"), QStringLiteral("K4.mpg")}));
        QCOMPARE(project->inspectionByName(QStringLiteral("A.xml"))->normKind(), NormKind(NormEN135082));
        QCOMPARE(project->inspectionByName(QStringLiteral("A.xml"))->videoFile(), p + QStringLiteral("A/A.mpg"));
        QCOMPARE(QDir(p + QStringLiteral("v2")).entryList(QDir::Files), QStringList{QStringLiteral("v2.avi")});
        QCOMPARE(project->inspectionByName(QStringLiteral("v2.avi"))->videoFile(), p + QStringLiteral("v2/v2.avi"));
        QCOMPARE(readAll(p + QStringLiteral("K1/K1.mpg")), QByteArray("k1"));
        QCOMPARE(readAll(p + QStringLiteral("K2/K2.ts")), QByteArray("k2"));
        QCOMPARE(readAll(p + QStringLiteral("K3/K3.ts")), QByteArray("k3"));
        // In the merged K4 the old K4.mpg stays and the new video keeps its name K4_alt.mpg.
        // notiz.txt takes the stick's content, and no nested K4 folder appears.
        QCOMPARE(QDir(p + QStringLiteral("K4")).entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("K4.mpg"), QStringLiteral("K4_alt.mpg"), QStringLiteral("notiz.txt")}));
        QCOMPARE(readAll(p + QStringLiteral("K4/notiz.txt")), QByteArray("neu"));
        QVERIFY(!QFileInfo::exists(p + QStringLiteral("K4/K4")));
    }

    void failedCopyIsReported()
    {
        // A plain file at P/F blocks the folder F would be copied to, so only F fails while G
        // still goes in.
        put(source + QStringLiteral("/F/F.h"), "x");
        put(source + QStringLiteral("/G/G.mpg"), "g");
        put(root + QStringLiteral("/P/F"), "a file where the folder would go");
        ImportDialog dialog(project.get());
        choose(dialog, source);
        QMetaObject::invokeMethod(&dialog, "on_accept_clicked");
        QCOMPARE(capture->errors().size(), 1);
        QVERIFY(capture->errors().first().contains(QStringLiteral("F")));
        QCOMPARE(project->inspectionNames(), QStringList{QStringLiteral("G.mpg")});
        // The import ends with a word on what came and what did not.
        QCOMPARE(capture->notices(),
                 QStringList{QStringLiteral("1 von 2 Haltungen wurden importiert.\nNicht importiert: F")});
    }

    // A copy takes no hidden entries along: those of a folder imported are named, not left
    // behind without a word.
    void hiddenFilesLeftBehindAreNamed()
    {
        // A has a hidden file at top level, one inside a visible subfolder and a hidden folder
        // with content; B has none.
        put(source + QStringLiteral("/A/A.mpg"), "a");
        put(source + QStringLiteral("/A/.notiz"), "Schacht verschlammt");
        put(source + QStringLiteral("/A/Fotos/.x"), "x");
        put(source + QStringLiteral("/A/.alt/y"), "y");
        put(source + QStringLiteral("/B/B.mpg"), "b");
        ImportDialog dialog(project.get());
        choose(dialog, source);
        QMetaObject::invokeMethod(&dialog, "on_accept_clicked");
        QCOMPARE(project->inspectionNames(), (QStringList{QStringLiteral("A.mpg"), QStringLiteral("B.mpg")}));
        const QString a = source + QStringLiteral("/A/");
        // The notice lists stick paths in sorted order, one per line after the count. A hidden
        // folder appears by its own path, not by its contents.
        QCOMPARE(capture->notices(), QStringList{QStringLiteral("2 von 2 Haltungen wurden importiert.\n\n"
                                                                "Diese versteckten Dateien wurden nicht mit importiert:\n%1")
                                                     .arg(QStringList{a + QStringLiteral(".alt"), a + QStringLiteral(".notiz"),
                                                                      a + QStringLiteral("Fotos/.x")}
                                                              .join(QLatin1Char('\n')))});
        QCOMPARE(capture->errors(), QStringList());
    }

    // A cancel takes away what the import brought, puts back the files it replaced and adds no
    // inspection: the project's folder and file are as they were.
    void cancelLeavesTheProjectAsItWas_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("during the first entry") << "first";
        QTest::newRow("in a later entry, after a merge") << "later";
        QTest::newRow("at the last block") << "last";
    }
    void cancelLeavesTheProjectAsItWas()
    {
        QFETCH(QString, when);
        // Sizes are written in copy blocks, so the cancel points fall in known entries whatever
        // kCopyBlockSize is.
        const int block = FileHelper::kCopyBlockSize;
        put(source + QStringLiteral("/A/A.mpg"), QByteArray(2 * block + 7, 'a'));
        // Merged into a folder the project has, replacing one of its files.
        put(source + QStringLiteral("/B/B_neu.mpg"), QByteArray(block + 3, 'b'));
        put(source + QStringLiteral("/B/notiz.txt"), "neu");
        put(root + QStringLiteral("/P/B/B.mpg"), "alt");
        put(root + QStringLiteral("/P/B/notiz.txt"), "alt");
        // Two videos of one folder: each its own entry, the second replacing a file.
        put(source + QStringLiteral("/C/v1.mpg"), QByteArray(2 * block + 1, '1'));
        put(source + QStringLiteral("/C/v2.avi"), QByteArray(block + 2, '2'));
        put(root + QStringLiteral("/P/v2/v2.avi"), "altes Video");
        // Bytes the import copies, with b = block: A is 2b+7, B's video b+3 and its notiz.txt 3,
        // v1 2b+1 and v2 b+2, giving 6b+16. The project's old files are not counted.
        const qint64 total = (2 * qint64(block) + 7) + (block + 3 + 3) + (2 * qint64(block) + 1) + (block + 2);
        // first cancels at the first byte. later cancels at 4b+16, past A and B (3b+13 together)
        // and inside v1. last cancels only once all 6b+16 bytes are done.
        const qint64 at = when == QLatin1String("first") ? 1 : when == QLatin1String("later") ? total - 2 * block : total;
        // describeTree records the whole projects root, so any new, removed or replaced file is
        // caught.
        const QStringList before = TestFiles::describeTree(root);

        ImportDialog dialog(project.get());
        choose(dialog, source);
        QCOMPARE(itemTexts(formChild<ListWidget>(dialog, "importList")),
                 (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C/v1.mpg"), QStringLiteral("C/v2.avi")}));
        // From the first pass of events on, the work is cancelled once `at` bytes are done.
        qint64 cancelledAt = -1;
        // Fires once the accept slot starts processing events, finds the progress dialog among the
        // top-level widgets and hooks into the WorkProgress it follows.
        QTimer::singleShot(0, [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *progress = qobject_cast<ProgressDialog *>(widget);
                WorkProgress *work = progress ? progress->followed() : nullptr;
                if (!work)
                    continue;
                QCOMPARE(work->total(), total);
                // Cancels once, the first time done reaches at, and records where. It runs after
                // each progress bar change and once right away.
                const auto check = [work, at, &cancelledAt] {
                    if (!work->isCancelled() && work->done() >= at) {
                        cancelledAt = work->done();
                        work->cancel();
                    }
                };
                for (QProgressBar *bar : progress->findChildren<QProgressBar *>())
                    connect(bar, &QProgressBar::valueChanged, progress, check);
                check();
            }
        });
        QMetaObject::invokeMethod(&dialog, "on_accept_clicked");

        // The test expects the cancel to land within one block of the threshold, so progress must
        // be reported at least once per block.
        QVERIFY(cancelledAt >= at && cancelledAt < at + block);
        // Every cancel point leaves the tree exactly as before: B's and v2's old files are
        // restored and new folders removed. No inspection is added, there is one cancel notice and
        // no error, and the dialog is rejected but enabled.
        QCOMPARE(TestFiles::describeTree(root), before);
        QCOMPARE(project->inspectionCount(), 0);
        QCOMPARE(capture->notices(), QStringList{QStringLiteral("Der Import wurde abgebrochen.")});
        QCOMPARE(capture->errors(), QStringList());
        QVERIFY(dialog.isEnabled());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void loadInspectionByKind_data()
    {
        // Each row names the file placed in folder K and the kind it should load as; the xml rows
        // differ only in the kind saved into them.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("kind");
        QTest::newRow(".h") << "K.h" << int(NormATV);
        QTest::newRow(".lh") << "K.lh" << int(NormIsybau2001);
        QTest::newRow("EN") << "K.xml" << int(NormEN135082);
        QTest::newRow("DWA") << "K.xml" << int(NormDWAM1492);
        QTest::newRow("ISYBAU 2006") << "K.xml" << int(NormIsybau2006);
        QTest::newRow("DanDas") << "K.xml" << int(NormDanDas);
        QTest::newRow("video") << "K.MP4" << int(NormFreetext);
        QTest::newRow("unknown") << "K.xml" << int(Project::UnknownKind);
        QTest::newRow("nothing") << "other.txt" << int(Project::UnknownKind);
    }
    void loadInspectionByKind()
    {
        QFETCH(QString, fileName);
        QFETCH(int, kind);
        const QString folder = root + QStringLiteral("/P/K");
        QVERIFY(QDir().mkpath(folder));
        // Positive kinds are saved as real inspections of that kind; any other row gets only a
        // bare "<Doc>" file under its name.
        if (kind > 0) {
            auto inspection = makeInspection(kind);
            inspection->setFolder(folder);
            inspection->setFileName(fileName);
            QVERIFY(inspection->save());
        } else {
            put(folder + QLatin1Char('/') + fileName, "<Doc>");
        }
        ImportDialog dialog(project.get());
        // loadInspection takes a folder name under the project's folder; a kind that cannot be
        // told gives null, one error and no inspection.
        Investigation *loaded = dialog.loadInspection(QStringLiteral("K"));
        if (kind == Project::UnknownKind) {
            QVERIFY(!loaded);
            QCOMPARE(capture->errors().size(), 1);
            QCOMPARE(project->inspectionCount(), 0);
            return;
        }
        QVERIFY(loaded);
        QCOMPARE(loaded->normKind(), kind);
        QCOMPARE(loaded->fileName(), fileName);
        // The loaded inspection is added to the project, and its file name keeps its case, e.g.
        // K.MP4.
        QCOMPARE(project->inspections(), QList<Investigation *>{loaded});
        // Loaded again (a merged folder), it replaces the inspection it held.
        Investigation *again = dialog.loadInspection(QStringLiteral("K"));
        QCOMPARE(project->inspections(), QList<Investigation *>{again});
    }

private:
    // Installs a chooser stub that returns folder and records the title and start folder it is
    // called with, then clicks chooseImport. Tests that import call this first, since it fills the
    // list.
    void choose(ImportDialog &dialog, const QString &folder)
    {
        QString asked;
        dialog.setFolderChooser([this, folder, &asked](QWidget *, const QString &title, const QString &start) {
            asked = title;
            shownStart = start;
            return folder;
        });
        QTest::mouseClick(formChild<QPushButton>(dialog, "chooseImport"), Qt::LeftButton);
        QCOMPARE(asked, QStringLiteral("Import-Verzeichnis wählen"));
    }

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<ReporterCapture> capture;
    std::unique_ptr<Project> project;
    QString root;
    QString source;
    QString shownStart; // where the last folder dialog started
};

// Creates the QApplication the widgets need and runs each private slot as a test, with init and
// cleanup around it. The moc include supplies the Q_OBJECT code for a class defined in this file.
QTEST_MAIN(TestImportDialog)
#include "tst_importdialog.moc"
