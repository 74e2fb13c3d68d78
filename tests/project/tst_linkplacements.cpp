/*
 * Checks, for every pairing of five link placements with five project commands, that whatever lies
 * outside the project behind symbolic links comes through the command unchanged. Each row makes a
 * fresh project P under root with one inspection H1. For an import, H1 is left unlisted and a
 * second copy is put on a stick folder; for every other command, H1 is listed in P. Only then does
 * place move the named part to the outside folder and leave a link in its stead, so putInspection
 * must run before place. The outside tree is described just before the command and compared with
 * its description afterwards.
 */
#include "project/exportprojectsdialog.h"
#include "project/importdialog.h"

#include "foundation/config.h"
#include "foundation/filehelper.h"
#include "foundation/global.h"
#include "model/investigation.h"
#include "project/project.h"
#include "support/formaccess.h"
#include "support/model/inspections.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QPushButton>
#include <QtTest>

#include <unistd.h>

using namespace TestFiles;

// Links in a project lead anywhere. Whatever they lead to stays byte for byte as it was, whichever
// command writes in the project: a save, an import, an export, a rename, a deletion.

namespace {

// Creates a POSIX symbolic link at link pointing to target, with both paths converted to the local
// file-system encoding. Returns false on any failure, for example when something already exists at
// link. The target need not exist, which the dangling placement relies on.
bool makeLink(const QString &target, const QString &link)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

// The inspection H1 (file, side file, report, video) saved in folder/H1.
void putInspection(const QString &folder)
{
    // The H1 folder has to exist before the inspection, its report and its video can be written
    // into it.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/H1")));
    auto inspection = makeInspection(NormEN135082);
    inspection->setFolder(folder + QStringLiteral("/H1/"));
    inspection->setFileName(QStringLiteral("H1.xml"));
    inspection->setMainDataText(&InspectionHeader::client, QStringLiteral("Stadt"));
    // The side file H1/H1.dat is not written here, yet place renames or removes it under QVERIFY,
    // so the saved inspection must have produced it.
    QVERIFY(inspection->save());
    writeFile(folder + QStringLiteral("/H1/report.pdf"), "%PDF bericht");
    writeFile(folder + QStringLiteral("/H1/H1.mpg"), QByteArray(4096, 'v'));
}

// Moves what the placement names out of the project into outside and puts a link in its place.
void place(const QString &placement, const QString &project, const QString &outside)
{
    QVERIFY(QDir().mkpath(outside));
    // Renames project/relative to outside/to, then links the old path to the new one, so the
    // project still reaches the file under its old name. A QVERIFY inside the lambda returns only
    // from the lambda: a failure marks the test failed, but place carries on.
    const auto moveOut = [&](const QString &relative, const QString &to) {
        QVERIFY(QDir().rename(project + QLatin1Char('/') + relative, outside + QLatin1Char('/') + to));
        QVERIFY(makeLink(outside + QLatin1Char('/') + to, project + QLatin1Char('/') + relative));
    };
    if (placement == QLatin1String("project file")) {
        moveOut(QStringLiteral("project.xml"), QStringLiteral("project.xml"));
    } else if (placement == QLatin1String("inspection folder")) {
        // Moving the whole H1 folder means every path the command builds inside H1 goes through
        // the link.
        moveOut(QStringLiteral("H1"), QStringLiteral("H1"));
    } else if (placement == QLatin1String("in the inspection folder")) {
        // Moves only the side file and the report, leaving H1.xml and the video in the real
        // folder.
        moveOut(QStringLiteral("H1/H1.dat"), QStringLiteral("H1.dat"));
        moveOut(QStringLiteral("H1/report.pdf"), QStringLiteral("report.pdf"));
    } else if (placement == QLatin1String("inspection file")) {
        moveOut(QStringLiteral("H1/H1.xml"), QStringLiteral("H1.xml"));
    } else if (placement == QLatin1String("dangling")) {
        // H1.dat is removed and its path linked to weg.dat, which is never created, so the link
        // dangles.
        QVERIFY(QFile::remove(project + QStringLiteral("/H1/H1.dat")));
        QVERIFY(makeLink(outside + QStringLiteral("/weg.dat"), project + QStringLiteral("/H1/H1.dat")));
        // Gives the outside folder a file whose description must survive the command, because the
        // dangling target adds nothing to the tree.
        writeFile(outside + QStringLiteral("/sonst.txt"), "sonst");
    }
}

} // namespace

class TestLinkPlacements : public QObject
{
    Q_OBJECT

private slots:
    // Builds 25 rows, five placements times five commands, each named "placement, command".
    void outsideStaysAsItWas_data()
    {
        QTest::addColumn<QString>("placement");
        QTest::addColumn<QString>("command");
        for (const char *placement : {"project file", "inspection folder", "in the inspection folder", "inspection file",
                                      "dangling"})
            for (const char *command : {"save", "import", "export", "rename", "delete"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(placement), QLatin1String(command))))
                    << placement << command;
    }
    void outsideStaysAsItWas()
    {
        QFETCH(QString, placement);
        QFETCH(QString, command);
        TestEnvironment env;
        ReporterCapture capture;
        // Outside and stick sit next to the projects root rather than under it, so the commands
        // can reach them only through the links.
        const QString root = env.root() + QStringLiteral("/Projekte");
        const QString folder = root + QStringLiteral("/P");
        const QString outside = env.root() + QStringLiteral("/Draussen");
        const QString stick = env.root() + QStringLiteral("/Stick");
        QVERIFY(QDir().mkpath(root));
        Global::instance()->config()->setProjectPath(root);
        {
            // Scoped so the Project returned by create is destroyed before H1 is written and the
            // project file is read again.
            std::unique_ptr<Project> made = Project::create(QStringLiteral("P"), root);
            QVERIFY(made);
        }
        putInspection(folder);
        // An import brings H1 from a stick into a project that holds its folder but not the
        // inspection; every other command works on the project's own H1.
        if (command == QLatin1String("import")) {
            // The stick's H1 gets a report and a side file whose contents differ from the
            // project's. An import that wrote through a link would therefore change the outside
            // description.
            putInspection(stick);
            writeFile(stick + QStringLiteral("/H1/report.pdf"), "%PDF vom Stick");
            writeFile(stick + QStringLiteral("/H1/H1.dat"), "Seitendatei vom Stick\r\n");
        } else {
            // Loads P, adds H1 (release hands the pointer to addInspection) and saves, so H1 is
            // listed in project.xml before place can move that file away.
            Project listed(folder + QStringLiteral("/project.xml"));
            listed.addInspection(Project::loadInspectionFile(folder + QStringLiteral("/H1/H1.xml")).release());
            QVERIFY(listed.save());
        }
        place(placement, folder, outside);
        // Captured after place and before the command, so it includes the moved files and the
        // dangling setup.
        const QStringList before = describeTree(outside);

        Project project(folder + QStringLiteral("/project.xml"));
        Investigation *inspection = project.inspectionByName(QStringLiteral("H1.xml"));
        // H1 is found exactly when it was listed, that is, for every command but import. The
        // import branch never touches inspection, so its null is harmless there.
        QCOMPARE(inspection != nullptr, command != QLatin1String("import"));
        if (command == QLatin1String("save")) {
            inspection->setMainDataText(&InspectionHeader::client, QStringLiteral("Neu"));
            // Return values are ignored on purpose, since a save may fail against a link. Only the
            // outside tree is judged.
            static_cast<void>(inspection->save());
            static_cast<void>(project.save());
        } else if (command == QLatin1String("import")) {
            ImportDialog dialog(&project);
            // The chooser returns the stick path instead of opening a folder dialog. The next
            // click loads it as the import source.
            dialog.setFolderChooser([&](QWidget *, const QString &, const QString &) { return stick; });
            QTest::mouseClick(formChild<QPushButton>(dialog, "chooseImport"), Qt::LeftButton);
            // on_accept_clicked is a private slot, so it is reached by name through the
            // meta-object system.
            QVERIFY(QMetaObject::invokeMethod(&dialog, "on_accept_clicked"));
        } else if (command == QLatin1String("export")) {
            QVERIFY(QDir().mkpath(stick));
            ExportProjectsDialog dialog(&project);
            QSignalSpy loaded(&dialog, &ExportProjectsDialog::finishedLoading);
            // Waits up to 10000 ms for the dialog to finish loading before its form is touched.
            QVERIFY(loaded.wait(10000));
            formChild<QCheckBox>(dialog, "viewer")->setChecked(false);
            dialog.setFolderChooser([&](QWidget *, const QString &, const QString &) { return stick; });
            QVERIFY(QMetaObject::invokeMethod(&dialog, "on_usb_clicked"));
            // Confirms the export really wrote the project to the stick, so an empty result cannot
            // pass the comparison.
            QVERIFY(QFileInfo::exists(stick + QStringLiteral("/P/project.xml")));
        } else if (command == QLatin1String("rename")) {
            static_cast<void>(inspection->rename(QStringLiteral("H2")));
            static_cast<void>(project.save());
        } else if (command == QLatin1String("delete")) {
            // The project folder is passed as the second argument of removeDirectory. When the H1
            // folder is a link, the outside H1 must survive the removal.
            QVERIFY(FileHelper::removeDirectory(inspection->folder(), project.folder()));
            project.removeInspection(inspection);
            // Deleted here after removeInspection takes it out of the project, before the project
            // is saved without it.
            delete inspection;
            QVERIFY(project.save());
        }
        QCOMPARE(describeTree(outside), before);
    }
};

QTEST_MAIN(TestLinkPlacements)
#include "tst_linkplacements.moc"
