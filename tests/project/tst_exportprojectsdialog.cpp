/*
 * Tests ExportProjectsDialog, which assembles a viewer package in a staging folder of its own
 * instance and exports the selected projects, with or without the viewer, into a chosen folder or
 * onto a disc. initTestCase builds a fake application folder that the package is copied from. init
 * gives each test its own numbered projects root with project P, fixed configuration files and
 * ample free space. loaded() builds a dialog and waits for finishedLoading before a test acts on
 * it. The folder choice and the disc writer are replaced by lambdas, and slots are called by name.
 * ReporterCapture collects notices and errors, ModalAnswerer answers modal windows, and progress
 * windows are cancelled at chosen moments to test what cancelling leaves behind.
 */
#include "project/exportprojectsdialog.h"

#include "project/burner/burntestsupport.h"

#include "foundation/config.h"
#include "foundation/filehelper.h"
#include "foundation/global.h"
#include "foundation/platform/platform.h"
#include "foundation/messagedialog.h"
#include "foundation/progressdialog.h"
#include "project/burner/disc.h"
#include "project/project.h"
#include "support/formaccess.h"
#include "support/progresscancel.h"
#include "support/modalanswerer.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QDir>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QTimer>
#include <QSettings>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include <unistd.h>

using namespace TestFiles;

namespace {

// Creates the parent folders before writing, so tests can put files at any depth.
void put(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    writeFile(path, bytes);
}

// Cancels the work that a progress window follows, from the first pass of events in which one
// shows, once it has done what moment(its total) says.
class CancelAtMoment : public QObject
{
public:
    // moment maps the work's total to the amount done at which to cancel.
    explicit CancelAtMoment(std::function<qint64(qint64)> moment)
    {
        // An interval of 0 fires on every pass of the event loop, including the nested loop run
        // while the progress window is modal.
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this, moment] {
            ProgressDialog *progress = ProgressCancel::runningProgress();
            WorkProgress *work = progress ? progress->followed() : nullptr;
            // Until a progress window shows and follows some work, the timer keeps polling.
            if (!work)
                return;
            // Stops polling so the bars are hooked up only once.
            m_timer.stop();
            const qint64 at = moment(work->total());
            const auto check = [this, work, at] {
                // Cancels only once and only when the threshold is reached. cancelledAt records
                // the amount done at that moment.
                if (!work->isCancelled() && work->done() >= at) {
                    cancelledAt = work->done();
                    work->cancel();
                }
            };
            // Each progress bar change re-checks, so the cancel lands on the first update at or
            // past the threshold.
            for (QProgressBar *bar : progress->findChildren<QProgressBar *>())
                connect(bar, &QProgressBar::valueChanged, this, check);
            // Covers work that already passed the threshold before the bars were hooked up.
            check();
        });
        m_timer.start();
    }
    // -1 means the work was never cancelled.
    qint64 cancelledAt = -1;

private:
    QTimer m_timer;
};

// The exact text of the refusal shown when the export target lies within the projects folder.
const QString kRefusal = QStringLiteral("Sie versuchen, Daten in das aktuelle Projektverzeichnis zu exportieren. \n"
                                        "Bitte wählen Sie ein anderes Verzeichnis für den Export.");

} // namespace

class TestExportProjectsDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for all tests: environment, message capture, data folder and the fake application
    // folder.
    void initTestCase()
    {
        env.reset(new TestEnvironment);
        capture.reset(new ReporterCapture);
        data = Global::instance()->dataDirectory();
        QVERIFY(QDir().mkpath(data));
        app = env->root() + QStringLiteral("/app");
        // The list names "bin/" and "data/x.txt". The staging test shows these arriving under
        // Viewer/, while the script and autorun.inf go to the package's top level.
        put(app + QStringLiteral("/data/viewerFiles.txt"), "bin/\ndata/x.txt\n");
        put(app + QStringLiteral("/bin/viewer"), "program");
        put(app + QStringLiteral("/bin/lib/a.so"), "library");
        put(app + QStringLiteral("/data/x.txt"), "x");
        put(app + QStringLiteral("/data/RazarEzazez.js"), "script");
        put(app + QStringLiteral("/data/autorun.inf"), "[autorun]");
    }
    // Runs before each test so each starts from the same state.
    void init()
    {
        capture->clear();
        // Rewritten every time because missingConfigurationIsNoFailure removes them.
        put(data + QStringLiteral("/tsfirm.ini"), "firm");
        put(data + QStringLiteral("/tsconfig.ini"), "config");
        // Increments round so each test gets its own projects root, e.g. Projekte1, Projekte2, and
        // never sees another test's projects.
        root = env->root() + QStringLiteral("/Projekte%1").arg(++round);
        QVERIFY(QDir().mkpath(root));
        Global::instance()->config()->setProjectPath(root);
        // Removes the remembered export path, so the first export starts its folder dialog in the
        // user's documents.
        Global::instance()->settings()->remove(QStringLiteral("main/exportpath"));
        // Reports 1e6 MB free, so no export is refused for space unless a test sets its own query.
        FileHelper::setFreeSpaceQuery([](const QString &) { return 1e6; });
        project = Project::create(QStringLiteral("P"), root);
        QVERIFY(project);
        // Gives P one inspection with a 4096-byte video.
        put(root + QStringLiteral("/P/K1/K1.mpg"), QByteArray(4096, 'v'));
    }
    void cleanup()
    {
        // Restores the default free space query, which spaceIsCheckedToTheHundredth replaces.
        FileHelper::setFreeSpaceQuery({});
        project.reset();
    }
    void cleanupTestCase()
    {
        capture.reset();
        env.reset();
    }

    void stagingHoldsTheViewerPackage()
    {
        // Left by an earlier run that crashed: must be replaced, not exported.
        put(data + QStringLiteral("/zozorure_viewer/Viewer/data/tsfirm.ini"), "old firm");
        put(data + QStringLiteral("/zozorure_viewer/Viewer/data/x.txt"), "old x");
        put(data + QStringLiteral("/zozorure_viewer/Viewer/stale.txt"), "stale");
        std::unique_ptr<ExportProjectsDialog> dialog(loaded());
        // The staging is data/zozorure_viewer/<instance name>/, one folder per instance.
        const QString staging = dialog->viewerStaging();
        QCOMPARE(staging, data + QStringLiteral("/zozorure_viewer/") + Platform::instanceName() + QLatin1Char('/'));
        // The old Viewer folder is removed rather than reused.
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/zozorure_viewer/Viewer")));
        QCOMPARE(readAll(staging + QStringLiteral("Viewer/bin/viewer")), QByteArray("program"));
        QCOMPARE(readAll(staging + QStringLiteral("Viewer/bin/lib/a.so")), QByteArray("library"));
        QCOMPARE(readAll(staging + QStringLiteral("Viewer/data/x.txt")), QByteArray("x"));
        QCOMPARE(readAll(staging + QStringLiteral("RazarEzazez.js")), QByteArray("script"));
        QCOMPARE(readAll(staging + QStringLiteral("autorun.inf")), QByteArray("[autorun]"));
        // The configuration files are copied fresh from the data folder; the old "old firm" copy
        // is replaced.
        QCOMPARE(readAll(staging + QStringLiteral("Viewer/data/tsfirm.ini")), QByteArray("firm"));
        QCOMPARE(readAll(staging + QStringLiteral("Viewer/data/tsconfig.ini")), QByteArray("config"));
        // A file the fake application does not provide is gone.
        QVERIFY(!QFileInfo::exists(staging + QStringLiteral("Viewer/stale.txt")));
        // Every package gets a 128x128 icon, even though the fake application has none.
        const QImage icon(staging + QStringLiteral("Viewer/programm.ico"));
        QCOMPARE(icon.size(), QSize(128, 128));
        QVERIFY(capture->errors().isEmpty());
        QVERIFY(dialog->viewerSizeMB() > 0.0);
        // The preselected project and the viewer are both counted.
        const double projectMB = FileHelper::folderSizeKB(root + QStringLiteral("/P")) / 1024.0;
        QCOMPARE(formChild<QDoubleSpinBox>(*dialog, "sizeLabel")->value(),
                 std::round((projectMB + dialog->viewerSizeMB()) * 100) / 100);
        dialog.reset();
        // Destroying the dialog removes its staging.
        QVERIFY(!QFileInfo::exists(staging));
    }

    // Each instance stages on its own: what another instance still running staged stays as it
    // is when this one's dialog comes and goes; what an instance that ended left goes.
    void otherInstancesStagings_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("another instance running") << true;
        QTest::newRow("an instance that ended") << false;
    }
    void otherInstancesStagings()
    {
        QFETCH(bool, running);
        // A finished process yields the id of a process that has ended. The running case uses this
        // test's parent process, which is still alive.
        QProcess ended;
        ended.start(QStringLiteral("true"), QStringList());
        QVERIFY(ended.waitForFinished());
        const qint64 pid = running ? qint64(::getppid()) : ended.processId();
        // Another instance's staging is named <pid>-1.
        const QString other = data + QStringLiteral("/zozorure_viewer/%1-1/").arg(pid);
        put(other + QStringLiteral("Viewer/data/tsfirm.ini"), "other firm");
        std::unique_ptr<ExportProjectsDialog> dialog(loaded());
        // This dialog never stages into another instance's folder.
        QVERIFY(dialog->viewerStaging() != other);
        dialog.reset();
        // The folder survives only while its process still runs, and then with its content
        // unchanged.
        QCOMPARE(QFileInfo::exists(other + QStringLiteral("Viewer/data/tsfirm.ini")), running);
        if (running)
            QCOMPARE(readAll(other + QStringLiteral("Viewer/data/tsfirm.ini")), QByteArray("other firm"));
        // Cleans up so the next row starts without this folder.
        QDir(other).removeRecursively();
    }

    // A fresh installation has saved neither: that is no failure, and the export goes on.
    void missingConfigurationIsNoFailure()
    {
        QVERIFY(QFile::remove(data + QStringLiteral("/tsconfig.ini")));
        QVERIFY(QFile::remove(data + QStringLiteral("/tsfirm.ini")));
        std::unique_ptr<ExportProjectsDialog> dialog(loaded());
        // Missing configuration files produce no error.
        QCOMPARE(capture->errors(), QStringList());
        // Nothing is copied in place of the missing file, yet the package is still built.
        QVERIFY(!QFileInfo::exists(dialog->viewerStaging() + QStringLiteral("Viewer/data/tsfirm.ini")));
        QVERIFY(QFileInfo::exists(dialog->viewerStaging() + QStringLiteral("Viewer/programm.ico")));
    }

    void folderExportHasNoAutorun()
    {
        std::unique_ptr<ExportProjectsDialog> dialog(loaded());
        const QString target = env->root() + QStringLiteral("/Stick%1").arg(round);
        QVERIFY(QDir().mkpath(target));
        QString start;
        // Records the start folder the dialog offers in the chooser's third argument, then returns
        // the target.
        dialog->setFolderChooser([&](QWidget *, const QString &, const QString &folder) {
            start = folder;
            return target;
        });
        // invokeMethod calls the private slot directly, so the whole export is over when it
        // returns.
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "on_usb_clicked"));
        // Nothing exported before: the folder dialog starts in the user's documents.
        QCOMPARE(start, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absolutePath());
        QVERIFY(QFileInfo::exists(target + QStringLiteral("/Viewer/bin/viewer")));
        QVERIFY(QFileInfo::exists(target + QStringLiteral("/Viewer/programm.ico")));
        QVERIFY(QFileInfo::exists(target + QStringLiteral("/RazarEzazez.js")));
        QVERIFY(QFileInfo::exists(target + QStringLiteral("/P/project.xml")));
        QCOMPARE(readAll(target + QStringLiteral("/P/K1/K1.mpg")).size(), 4096);
        // autorun.inf is in the staging but is left out of a folder export.
        QVERIFY(!QFileInfo::exists(target + QStringLiteral("/autorun.inf")));
        QVERIFY(QFileInfo::exists(dialog->viewerStaging() + QStringLiteral("autorun.inf")));
        // The chosen folder is remembered for the next export.
        QCOMPARE(Global::instance()->settings()->value(QStringLiteral("main/exportpath")).toString(), target);
        // The dialog is enabled again once the export is done.
        QVERIFY(dialog->isEnabled());
        // Said once everything is on the medium.
        QCOMPARE(capture->notices(), QStringList{QStringLiteral("Der Export nach %1 ist abgeschlossen.").arg(target)});
        QCOMPARE(capture->errors(), QStringList());
    }

    void exportIntoTheProjectsIsRefused_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("refused");
        // An empty target is the projects root itself.
        QTest::newRow("projects root") << "" << true;
        QTest::newRow("the project") << "/P" << true;
        QTest::newRow("inside the project") << "/P/K1" << true;
        // /P2 begins with the project's path /P but is a sibling; a plain string prefix test would
        // wrongly refuse it.
        QTest::newRow("a sibling named alike") << "/P2" << false;
    }
    void exportIntoTheProjectsIsRefused()
    {
        QFETCH(QString, target);
        QFETCH(bool, refused);
        const QString chosen = root + target;
        QVERIFY(QDir().mkpath(chosen));
        std::unique_ptr<ExportProjectsDialog> dialog(loaded());
        dialog->setFolderChooser([&](QWidget *, const QString &, const QString &) { return chosen; });
        ModalAnswerer answer;
        if (refused)
            answer.message(MessageDialog::Ok);
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "on_usb_clicked"));
        // Every queued answer was used, and no window came apart from progress.
        QCOMPARE(answer.pending(), 0);
        QVERIFY(onlyProgressCame(answer));
        QCOMPARE(answer.texts(), refused ? QStringList{kRefusal} : QStringList{});
        // A refused export writes nothing and remembers no export path.
        QCOMPARE(QFileInfo::exists(chosen + QStringLiteral("/RazarEzazez.js")), !refused);
        QCOMPARE(Global::instance()->settings()->contains(QStringLiteral("main/exportpath")), !refused);
    }

    // Reached through a link, the project is still the project; a stick reached through a link
    // is still a stick, and the export goes there whole.
    void chosenFolderIsTakenWhereItsLinkLeads_data()
    {
        QTest::addColumn<QString>("linkTo");
        QTest::addColumn<bool>("refused");
        QTest::newRow("the project") << "/P" << true;
        QTest::newRow("a stick") << "/../Stick" << false;
    }
    void chosenFolderIsTakenWhereItsLinkLeads()
    {
        QFETCH(QString, linkTo);
        QFETCH(bool, refused);
        // "/../Stick" cleans to a folder next to the projects root, outside it.
        const QString pointed = QDir::cleanPath(root + linkTo);
        QVERIFY(QDir().mkpath(pointed));
        const QString link = env->root() + QStringLiteral("/Verweis%1").arg(round);
        // The link lies outside the projects root, so only the folder it leads to can decide the
        // refusal.
        QVERIFY(QFile::link(pointed, link));
        std::unique_ptr<ExportProjectsDialog> dialog(loaded());
        dialog->setFolderChooser([&](QWidget *, const QString &, const QString &) { return link; });
        ModalAnswerer answer;
        if (refused)
            answer.message(MessageDialog::Ok);
        // Cleared so only this export's errors count.
        capture->clear();
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "on_usb_clicked"));
        QCOMPARE(answer.pending(), 0);
        QCOMPARE(answer.texts(), refused ? QStringList{kRefusal} : QStringList{});
        // The files land in the folder the link leads to.
        QCOMPARE(QFileInfo::exists(pointed + QStringLiteral("/P/project.xml")), !refused);
        QCOMPARE(QFileInfo::exists(pointed + QStringLiteral("/Viewer/programm.ico")), !refused);
        QCOMPARE(capture->errors(), QStringList());
    }

    void spaceIsCheckedToTheHundredth_data()
    {
        // Free space equal to the need must pass; one hundredth less must be refused.
        QTest::addColumn<double>("shortBy");
        QTest::newRow("equal") << 0.0;
        QTest::newRow("a hundredth short") << 0.01;
    }
    void spaceIsCheckedToTheHundredth()
    {
        QFETCH(double, shortBy);
        std::unique_ptr<ExportProjectsDialog> dialog(loaded());
        const QString target = env->root() + QStringLiteral("/Space%1").arg(round);
        QVERIFY(QDir().mkpath(target));
        // In the target's clusters: at least what the size box says.
        const double needed = std::round(dialog->neededSpaceMB(target) * 100) / 100;
        QVERIFY(needed >= formChild<QDoubleSpinBox>(*dialog, "sizeLabel")->value());
        // Reports exactly the need, or 0.01 MB less.
        FileHelper::setFreeSpaceQuery([&](const QString &) { return needed - shortBy; });
        dialog->setFolderChooser([&](QWidget *, const QString &, const QString &) { return target; });
        ModalAnswerer answer;
        if (shortBy > 0)
            answer.watchMessage();
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "on_usb_clicked"));
        QCOMPARE(answer.pending(), 0);
        QVERIFY(onlyProgressCame(answer));
        if (shortBy > 0) {
            // Both amounts are printed with two decimals, e.g. a need of 3.27 gives "3.27" and
            // "3.26".
            QCOMPARE(answer.texts(), QStringList{QStringLiteral("Auf dem Laufwerk ist nicht genügend freier Speicher vorhanden. "
                                                                "Es werden %1MB benötigt, aber nur %2MB sind vorhanden.")
                                                     .arg(needed, 0, 'f', 2)
                                                     .arg(needed - 0.01, 0, 'f', 2)});
            // A refusal for space writes nothing of the project.
            QVERIFY(!QFileInfo::exists(target + QStringLiteral("/P")));
        } else {
            QVERIFY(QFileInfo::exists(target + QStringLiteral("/P/project.xml")));
        }
        QVERIFY(dialog->isEnabled());
    }

    // A cancel mid-copy takes away what the export began at the target, and only that; the
    // projects stay as they were.
    void cancelLeavesNothingOfTheExport_data()
    {
        QTest::addColumn<bool>("viewer");
        QTest::addColumn<QString>("parent");
        // The rows cancel while the viewer is copied, while a project is copied, and while a
        // project is copied into a folder that the target already has.
        QTest::newRow("during the viewer") << true << QString();
        QTest::newRow("during a project") << false << QString();
        QTest::newRow("a project in a folder the target has") << false << QStringLiteral("/Sub");
    }
    void cancelLeavesNothingOfTheExport()
    {
        QFETCH(bool, viewer);
        QFETCH(QString, parent);
        // Q lies in root/Sub for the third row, where the target also has Sub, so cancelling must
        // remove only what the export put into that existing folder.
        std::unique_ptr<Project> exported(Project::create(QStringLiteral("Q"), root + parent));
        QVERIFY(exported);
        // More than one block of a copy.
        put(root + parent + QStringLiteral("/Q/K1/K1.mpg"), QByteArray(FileHelper::kCopyBlockSize * 2 + 7, 'v'));
        std::unique_ptr<ExportProjectsDialog> dialog(loaded(exported.get()));
        formChild<QCheckBox>(*dialog, "viewer")->setChecked(viewer);
        const QString target = env->root() + QStringLiteral("/Cancel%1").arg(round);
        // Files of the target that the export must leave as they are.
        put(target + QStringLiteral("/keep.txt"), "keep");
        put(target + QStringLiteral("/Sub/other.txt"), "other");
        const QMap<QString, QByteArray> targetBefore = tree(target);
        const QMap<QString, QByteArray> sourceBefore = tree(root);
        dialog->setFolderChooser([&](QWidget *, const QString &, const QString &) { return target; });
        // Presses cancel as soon as the progress window shows.
        CancelWhenShown cancel;
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "on_usb_clicked"));
        QVERIFY(cancel.pressed);
        // The target and every project are exactly as before.
        QCOMPARE(tree(target), targetBefore);
        QCOMPARE(tree(root), sourceBefore);
        // A cancel is reported as a notice, not as an error.
        QCOMPARE(capture->notices(), QStringList{QStringLiteral("Der Export nach %1 wurde abgebrochen.").arg(target)});
        QCOMPARE(capture->errors(), QStringList());
        QVERIFY(dialog->isEnabled());
    }

    // A cancel of an export over an earlier one leaves the earlier export byte for byte, the
    // files it wrote over put back; an export that ended first is the new one whole. At random
    // moments (fixed seed), the viewer package written over too.
    void cancelOverAnEarlierExportKeepsIt()
    {
        const int block = FileHelper::kCopyBlockSize;
        // The earlier export holds a video of more than two copy blocks and a note with old
        // content.
        put(root + QStringLiteral("/P/K1/K1.mpg"), QByteArray(2 * block + 5, 'a'));
        put(root + QStringLiteral("/P/K1/notiz.txt"), "alt");
        const QString earlier = env->root() + QStringLiteral("/Frueher%1").arg(round);
        // The export being cancelled later will run over this earlier one.
        exportTo(earlier);
        const QMap<QString, QByteArray> before = tree(earlier);
        QVERIFY(before.contains(QStringLiteral("/P/K1/K1.mpg")));

        // Changes the sources: a smaller K1 video, a new note and a new K2, so the new export
        // differs from the earlier one.
        put(root + QStringLiteral("/P/K1/K1.mpg"), QByteArray(block + 9, 'n'));
        put(root + QStringLiteral("/P/K1/notiz.txt"), "neu");
        put(root + QStringLiteral("/P/K2/K2.mpg"), QByteArray(2 * block + 1, 'k'));
        const QString complete = env->root() + QStringLiteral("/Ganz%1").arg(round);
        // Copies the earlier export and exports over it without cancelling; the result is what a
        // finished export over the earlier one looks like.
        QVERIFY(FileHelper::copyDirectory(earlier, complete, env->root()));
        exportTo(complete);
        const QMap<QString, QByteArray> whole = tree(complete);
        QVERIFY(whole != before);

        // A fixed seed makes the cancel moments the same on every run.
        QRandomGenerator random(80007);
        int cancelled = 0;
        for (int moment = 0; moment < 8; ++moment) {
            const QString target = env->root() + QStringLiteral("/Abbruch%1_%2").arg(round).arg(moment);
            // Each attempt starts from its own copy of the earlier export.
            QVERIFY(FileHelper::copyDirectory(earlier, target, env->root()));
            QCOMPARE(tree(target), before);
            std::unique_ptr<ExportProjectsDialog> dialog(loaded());
            dialog->setFolderChooser([&](QWidget *, const QString &, const QString &) { return target; });
            capture->clear();
            // Cancels after 1 to total units of work, e.g. between 1 and 300000 for a total of
            // 300000. bounded needs a positive total that fits in an int.
            CancelAtMoment cancel([&](qint64 total) { return 1 + qint64(random.bounded(int(total))); });
            QVERIFY(QMetaObject::invokeMethod(dialog.get(), "on_usb_clicked"));
            // Messages name the target with native separators.
            const QString shown = QDir::toNativeSeparators(target);
            // The cancel may land or come too late. A cancelled run must leave the earlier export
            // byte for byte, and an unaffected run must match the finished one.
            if (capture->notices() == QStringList{QStringLiteral("Der Export nach %1 wurde abgebrochen.").arg(shown)}) {
                QVERIFY(cancel.cancelledAt > 0);
                ++cancelled;
                QCOMPARE(tree(target), before);
            } else {
                QCOMPARE(capture->notices(), QStringList{QStringLiteral("Der Export nach %1 ist abgeschlossen.").arg(shown)});
                QCOMPARE(tree(target), whole);
            }
            QCOMPARE(capture->errors(), QStringList());
        }
        // At least one of the eight moments must have cancelled, so the restore path is really
        // exercised.
        QVERIFY(cancelled > 0);
    }

    // The viewer package's names at the target are its own: a project of such a name is refused
    // where the package goes along or lies there already, never merged with it.
    void viewerNamesAreTheViewers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("viewer");
        QTest::addColumn<bool>("packageThere");
        QTest::addColumn<bool>("refused");
        // A project named Viewer cannot go out with the viewer.
        QTest::newRow("Viewer, with the viewer") << "Viewer" << true << false << true;
        // Nor can a project named like the package's script.
        QTest::newRow("the script's name, with the viewer") << "RazarEzazez.js" << true << false << true;
        // A package already at the target also claims its names.
        QTest::newRow("Viewer, the package there from before") << "Viewer" << false << true << true;
        // With no package involved, the name is free.
        QTest::newRow("Viewer, no package") << "Viewer" << false << false << false;
    }
    void viewerNamesAreTheViewers()
    {
        QFETCH(QString, name);
        QFETCH(bool, viewer);
        QFETCH(bool, packageThere);
        QFETCH(bool, refused);
        std::unique_ptr<Project> named(Project::create(name, root));
        QVERIFY(named);
        // One small video, so an export that is not refused can be checked by its content.
        put(root + QLatin1Char('/') + name + QStringLiteral("/K1/K1.mpg"), "v");
        const QString target = env->root() + QStringLiteral("/Ziel%1").arg(round);
        QVERIFY(QDir().mkpath(target));
        if (packageThere) {
            put(target + QStringLiteral("/Viewer/bin/viewer"), "program");
            put(target + QStringLiteral("/RazarEzazez.js"), "script");
        }
        const QMap<QString, QByteArray> before = tree(target);
        std::unique_ptr<ExportProjectsDialog> dialog(loaded(named.get()));
        formChild<QCheckBox>(*dialog, "viewer")->setChecked(viewer);
        dialog->setFolderChooser([&](QWidget *, const QString &, const QString &) { return target; });
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "on_usb_clicked"));
        if (refused) {
            // The refusal writes nothing, and only an error is reported.
            QCOMPARE(tree(target), before);
            QCOMPARE(capture->notices(), QStringList());
            QCOMPARE(capture->errors().size(), 1);
            // The one error says that nothing was copied and names the project's path and the
            // clashing name.
            QVERIFY2(capture->errors().first().contains(QStringLiteral("es wurde nichts kopiert"))
                         && capture->errors().first().contains(
                             QStringLiteral("%1/%2: Der Name %2 gehört am Ziel zum ZOZOrure Viewer").arg(root, name)),
                     qPrintable(capture->errors().first()));
        } else {
            QCOMPARE(capture->errors(), QStringList());
            QCOMPARE(readAll(target + QLatin1Char('/') + name + QStringLiteral("/K1/K1.mpg")), QByteArray("v"));
        }
    }

    void selectionEditing()
    {
        // Two projects in Sub, one of them named like the preselected P.
        Project::create(QStringLiteral("P"), root + QStringLiteral("/Sub"));
        Project::create(QStringLiteral("Q"), root + QStringLiteral("/Sub"));
        std::unique_ptr<ExportProjectsDialog> dialog(loaded());
        auto *list = formChild<QListWidget>(*dialog, "listWidget");
        auto *exportList = formChild<QListWidget>(*dialog, "exportList");
        // Calls the double-click slot on the first exact match in the left list.
        auto doubleClick = [&](const QString &text) {
            const auto found = list->findItems(text, Qt::MatchExactly);
            QVERIFY(!found.isEmpty());
            QVERIFY(QMetaObject::invokeMethod(dialog.get(), "on_listWidget_itemDoubleClicked",
                                              Q_ARG(QListWidgetItem *, found.first())));
        };
        // Only the preselected P is in the export list at first.
        QCOMPARE(exportList->count(), 1);
        // Double-clicking the folder Sub opens it, so its projects can be found next.
        doubleClick(QStringLiteral("Sub"));
        doubleClick(QStringLiteral("Q"));
        // The selection maps a project's name to its path below the projects root.
        QCOMPARE(dialog->selection().value(QStringLiteral("Q")), QStringLiteral("Sub/Q"));
        ModalAnswerer answer;
        answer.watchMessage();
        // Sub/P has the same name as the already selected P, so the dialog shows a message instead
        // of adding it.
        doubleClick(QStringLiteral("P"));
        QVERIFY(answer.done());
        QCOMPARE(answer.texts(), QStringList{QStringLiteral("Ein Projekt mit dem Namen P ist bereits zum Exportieren ausgewählt!")});
        QCOMPARE(answer.buttonsShown(), QList<bool>{false});
        // The first P stays selected.
        QCOMPARE(dialog->selection().value(QStringLiteral("P")), QStringLiteral("P"));

        // The export list reacts to the key release, so only a release is sent.
        auto pressDelete = [&] {
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
            QApplication::sendEvent(exportList, &release);
        };
        // With no current row, Delete removes nothing.
        exportList->setCurrentRow(-1);
        pressDelete();
        // The keys come out in name order, so P is row 0 and Q is row 1.
        QCOMPARE(dialog->selection().keys(), (QStringList{QStringLiteral("P"), QStringLiteral("Q")}));
        // Removes Q, then P.
        exportList->setCurrentRow(1);
        pressDelete();
        QCOMPARE(dialog->selection().keys(), QStringList{QStringLiteral("P")});
        exportList->setCurrentRow(0);
        pressDelete();
        QVERIFY(dialog->selection().isEmpty());

        // With nothing selected the viewer adds nothing, whatever the box says.
        auto *viewer = formChild<QCheckBox>(*dialog, "viewer");
        // Toggling the box forces the size to be recomputed.
        viewer->setChecked(false);
        viewer->setChecked(true);
        QCOMPARE(formChild<QDoubleSpinBox>(*dialog, "sizeLabel")->value(), 0.0);
    }

    void burnStagesProjectsAndViewer()
    {
        // Leftovers in the export staging, which are neither burnt nor kept.
        put(data + QStringLiteral("/zozorure_export/Old/project.xml"), "old");
        std::unique_ptr<ExportProjectsDialog> dialog(loaded());
        QStringList handed;
        QString name;
        QStringList onDisc;
        // Replaces the burning with a lambda that records the folders, the disc name and their
        // top-level entries.
        dialog->setDiscWriter([&](const QStringList &folders, const QString &discName, QWidget *) {
            handed = folders;
            name = discName;
            for (const QString &folder : folders)
                onDisc += QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        });
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "on_accept_clicked"));
        // The project staging comes first, then the viewer staging.
        QCOMPARE(handed, (QStringList{dialog->exportStaging(), dialog->viewerStaging()}));
        QCOMPARE(handed.first(), data + QStringLiteral("/zozorure_export/") + Platform::instanceName() + QLatin1Char('/'));
        QCOMPARE(name, QStringLiteral("DVD"));
        // P comes from the export staging and the rest from the viewer package; unlike a folder
        // export, the disc gets autorun.inf.
        QCOMPARE(onDisc, (QStringList{QStringLiteral("P"), QStringLiteral("RazarEzazez.js"), QStringLiteral("Viewer"),
                                      QStringLiteral("autorun.inf")}));
        // The export staging is removed once the writer returns, together with the leftover Old.
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/zozorure_export")));

        formChild<QCheckBox>(*dialog, "viewer")->setChecked(false);
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "on_accept_clicked"));
        // Without the viewer, only the project staging is handed over.
        QCOMPARE(handed, QStringList{dialog->exportStaging()});
    }

    // A cancel while the projects are staged for the disc burns nothing and leaves no staging.
    void cancelledStagingBurnsNothing()
    {
        // A video of more than two copy blocks, so the staging is still running when the cancel
        // comes.
        put(root + QStringLiteral("/P/K1/K1.mpg"), QByteArray(FileHelper::kCopyBlockSize * 2 + 7, 'v'));
        const QStringList projectBefore = TestFiles::describeTree(root);
        std::unique_ptr<ExportProjectsDialog> dialog(loaded());
        bool burnt = false;
        dialog->setDiscWriter([&](const QStringList &, const QString &, QWidget *) { burnt = true; });
        CancelWhenShown cancel;
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "on_accept_clicked"));
        QVERIFY(cancel.pressed);
        QVERIFY(!burnt);
        // No staging is left, and the projects are unchanged.
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/zozorure_export")));
        QCOMPARE(TestFiles::describeTree(root), projectBefore);
        // The notice says that nothing was burnt.
        QCOMPARE(capture->notices(),
                 QStringList{QStringLiteral("Das Brennen wurde abgebrochen, bevor es begann; es wurde nichts gebrannt.")});
        QCOMPARE(capture->errors(), QStringList());
        QVERIFY(dialog->isEnabled());
    }

    void burnWritesADiscImage()
    {
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("disc.iso"));
        // Registers a file as a drive, so the real burn dialog writes an image instead of a disc.
        Disc::addFileDrive(QStringLiteral("stdio:") + image);
        BurnTest::InhibitorLog inhibitor;
        std::unique_ptr<ExportProjectsDialog> dialog(loaded());
        ModalAnswerer answer;
        // Waits until the burn dialog is ready and starts burning, then waits until it can be
        // closed and closes it. QTRY_VERIFY keeps events running while it polls.
        answer.expect("DVDDialog", [](QWidget *disc) {
            QTRY_VERIFY(disc->isEnabled());
            auto *start = disc->findChild<QPushButton *>(QStringLiteral("startBurning"));
            QVERIFY(start && start->isEnabled());
            QTest::mouseClick(start, Qt::LeftButton);
            auto *close = disc->findChild<QPushButton *>(QStringLiteral("close"));
            QTRY_VERIFY(close->isVisible() && close->isEnabled());
            QTest::mouseClick(close, Qt::LeftButton);
        });
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "on_accept_clicked"));
        // Removed so no later test sees the file drive.
        Disc::removeFileDrives();
        QCOMPARE(answer.pending(), 0);
        QVERIFY(onlyProgressCame(answer));
        const QString extracted = dir.filePath(QStringLiteral("read"));
        QString output;
        // Reads the image back into a folder to check what was burnt.
        QVERIFY2(BurnTest::extractImage(image, extracted, &output), qPrintable(output));
        QCOMPARE(QDir(extracted).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{QStringLiteral("P"), QStringLiteral("RazarEzazez.js"), QStringLiteral("Viewer"),
                              QStringLiteral("autorun.inf")}));
        QVERIFY(QFileInfo::exists(extracted + QStringLiteral("/P/project.xml")));
        QVERIFY(QFileInfo::exists(extracted + QStringLiteral("/Viewer/programm.ico")));
        // The export staging is gone after burning as well.
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/zozorure_export")));
    }

private:
    // The copy shows its progress window; nothing else may come.
    static bool onlyProgressCame(const ModalAnswerer &answer)
    {
        // Names the classes of windows no answer was set up for; the check passes only if all of
        // them are progress windows, or if there are none.
        const QStringList unexpected = answer.unexpected();
        return unexpected.count(QStringLiteral("ProgressDialog")) == unexpected.size();
    }

    // Every entry below folder, hidden ones too, with a file's content ("/" for a folder).
    static QMap<QString, QByteArray> tree(const QString &folder)
    {
        // Keys are paths relative to folder, e.g. "/P/K1/K1.mpg". A folder's value is "/" and a
        // file's value is its content.
        QMap<QString, QByteArray> entries;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Keeping content makes a comparison catch changed bytes, not just added or removed
            // names.
            entries.insert(path.mid(folder.size()), it.fileInfo().isDir() ? QByteArray("/") : readAll(path));
        }
        return entries;
    }

    // Exports P with the viewer into target, whole.
    void exportTo(const QString &target)
    {
        std::unique_ptr<ExportProjectsDialog> dialog(loaded());
        dialog->setFolderChooser([&](QWidget *, const QString &, const QString &) { return target; });
        capture->clear();
        // Exports with the viewer box as loaded() leaves it, so "with the viewer" depends on that
        // default.
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "on_usb_clicked"));
        // Fails unless the export reports that it finished.
        QCOMPARE(capture->notices(),
                 QStringList{QStringLiteral("Der Export nach %1 ist abgeschlossen.").arg(QDir::toNativeSeparators(target))});
    }

    // A dialog with the project (P unless given) preselected, once its viewer package is
    // assembled.
    ExportProjectsDialog *loaded(Project *preselected = nullptr)
    {
        // The caller owns the returned dialog; the viewer package comes from the fake application
        // folder.
        auto *dialog = new ExportProjectsDialog(preselected ? preselected : project.get());
        dialog->setApplicationDirectory(app);
        // The spy only sees an emission after this point. If nothing comes within 10 s, the dialog
        // is returned anyway with a warning, and the test's own checks fail later.
        QSignalSpy spy(dialog, &ExportProjectsDialog::finishedLoading);
        if (!spy.wait(10000))
            qWarning("the viewer package was not assembled");
        return dialog;
    }

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<ReporterCapture> capture;
    // Project P of the current test's root, rebuilt by init and dropped by cleanup.
    std::unique_ptr<Project> project;
    QString data;
    QString app;
    QString root;
    // Counts init calls, giving each test its own folder names.
    int round = 0;
};

// Creates the application and runs every private slot; the moc include is needed for the Q_OBJECT
// class in this source file.
QTEST_MAIN(TestExportProjectsDialog)
#include "tst_exportprojectsdialog.moc"
