#include "project/exportprojectsdialog.h"
#include "project/importdialog.h"

#include "foundation/config.h"
#include "foundation/filehelper.h"
#include "foundation/global.h"
#include "foundation/messagedialog.h"
#include "project/project.h"
#include "support/fatstandin.h"
#include "support/filesizelimit.h"
#include "support/formaccess.h"
#include "support/modalanswerer.h"
#include "support/model/inspections.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

using namespace TestFiles;

// Where users take their projects to and bring inspections from, crossed with the names such
// places cannot hold: an export, and an import, either completes whole and says so, or is refused
// before anything is written with every file named that stands in the way, or names every file
// that failed and why; it never merges two entries into one, never leaves half a file, never
// reports success for what is not there.
//
// A FAT stick is a folder of the FAT stand-in: the program learns from the folder itself which
// names it folds and refuses, and the stick is pulled once the work said it was done, so that
// only what reached it counts. Where ZZ_TEST_FAT_DIR names a folder on a mounted FAT file
// system, that folder is written to instead.

namespace {

void put(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    writeFile(path, bytes);
}

// A saved inspection "name" in folder/name/, with its video of 300 KB.
void putInspection(const QString &folder, const QString &name)
{
    QVERIFY(QDir().mkpath(folder + QLatin1Char('/') + name));
    auto inspection = makeInspection(NormEN135082);
    inspection->setFolder(folder + QLatin1Char('/') + name + QLatin1Char('/'));
    inspection->setFileName(name + QStringLiteral(".xml"));
    QVERIFY(inspection->save());
    put(folder + QLatin1Char('/') + name + QLatin1Char('/') + name + QStringLiteral(".mpg"), QByteArray(300 * 1024, 'v'));
}

struct NameRow
{
    QStringList inspections; // the folders of the inspections
    QStringList files;       // further files, relative to the project or import folder
    QStringList refused;     // what a FAT target names as standing in the way
};

void addRows()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("names");
    for (const char *destination : {"plain folder", "FAT stick", "full", "fails mid-copy"})
        for (const char *names : {"plain names", "case twins", "folder twins", "trailing dot", "trailing blank",
                                  "forbidden characters", "250-byte name", "newline"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(destination), QLatin1String(names))))
                << destination << names;
}

NameRow nameRow(const QString &names)
{
    const QString long250 = QString(125, QChar(0xe4));
    if (names == QLatin1String("case twins"))
        return {{"H1"}, {"H1/Foto.jpg", "H1/foto.jpg"}, {"Foto.jpg", "foto.jpg"}};
    if (names == QLatin1String("folder twins"))
        return {{"H00001", "h00001"}, {}, {"H00001", "h00001"}};
    if (names == QLatin1String("trailing dot"))
        return {{"H1"}, {"H1/trail", "H1/trail."}, {"trail", "trail."}};
    if (names == QLatin1String("trailing blank"))
        return {{"H1"}, {"H1/leer "}, {"leer "}};
    if (names == QLatin1String("forbidden characters"))
        return {{"H1"},
                {"H1/a:b.jpg", "H1/wer?.txt", "H1/x\"y", "H1/a<b>", "H1/p|q", "H1/s*t", "H1/back\\slash"},
                {"a:b.jpg", "wer?.txt", "x\"y", "a<b>", "p|q", "s*t", "back\\slash"}};
    if (names == QLatin1String("250-byte name"))
        return {{"H1"}, {"H1/" + long250}, {}};
    if (names == QLatin1String("newline"))
        return {{"H1"}, {"H1/zwei\nZeilen"}, {"zwei\nZeilen"}};
    return {{"H1"}, {}, {}};
}

} // namespace

class TestCopyDestinations : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        env.reset(new TestEnvironment);
        capture.reset(new ReporterCapture);
        root = env->root() + QStringLiteral("/Projekte");
        QVERIFY(QDir().mkpath(root));
        Global::instance()->config()->setProjectPath(root);
        const QString fat = qEnvironmentVariable("ZZ_TEST_FAT_DIR");
        realFat = !fat.isEmpty() && FileHelper::fileSystemRules(fat).foldsCase;
    }
    void cleanup()
    {
        standIn.reset();
        FileHelper::setFreeSpaceQuery({});
        FileHelper::setFileSystemQuery({});
        capture.reset();
        env.reset();
    }

    void exportTo_data() { addRows(); }
    void exportTo()
    {
        QFETCH(QString, destination);
        QFETCH(QString, names);
        const NameRow row = nameRow(names);
        const QString projectFolder = root + QStringLiteral("/P");
        std::unique_ptr<Project> project = Project::create(QStringLiteral("P"), root);
        QVERIFY(project);
        for (const QString &inspection : row.inspections)
            putInspection(projectFolder, inspection);
        for (const QString &file : row.files)
            put(projectFolder + QLatin1Char('/') + file, file.toUtf8());
        const QString target = destinationFolder(destination) + QStringLiteral("/Stick");
        QVERIFY(QDir().mkpath(target));

        ExportProjectsDialog dialog(project.get());
        QSignalSpy loaded(&dialog, &ExportProjectsDialog::finishedLoading);
        QVERIFY(loaded.wait(10000));
        formChild<QCheckBox>(dialog, "viewer")->setChecked(false);
        dialog.setFolderChooser([&](QWidget *, const QString &, const QString &) { return target; });
        const QStringList shown = run(destination, &dialog, "on_usb_clicked");
        checkOutcome(destination, row, target + QStringLiteral("/P"), projectFolder,
                     QStringLiteral("Der Export nach %1 ist abgeschlossen.").arg(target),
                     QStringLiteral("es wurde nichts kopiert"), QStringLiteral("nicht vollständig"), shown);
    }

    void importInto_data() { addRows(); }
    void importInto()
    {
        QFETCH(QString, destination);
        QFETCH(QString, names);
        const NameRow row = nameRow(names);
        const QString stick = env->root() + QStringLiteral("/Stick");
        for (const QString &inspection : row.inspections)
            putInspection(stick, inspection);
        for (const QString &file : row.files)
            put(stick + QLatin1Char('/') + file, file.toUtf8());
        const QString projects = destinationFolder(destination) + QStringLiteral("/Projekte");
        QVERIFY(QDir().mkpath(projects));
        std::unique_ptr<Project> project = Project::create(QStringLiteral("P"), projects);
        QVERIFY(project);
        const QString projectFolder = projects + QStringLiteral("/P");

        ImportDialog dialog(project.get());
        dialog.setFolderChooser([&](QWidget *, const QString &, const QString &) { return stick; });
        QTest::mouseClick(formChild<QPushButton>(dialog, "chooseImport"), Qt::LeftButton);
        const QStringList shown = run(destination, &dialog, "on_accept_clicked");
        // What was imported is what the project holds; what was not left nothing behind.
        pull();
        const bool whole = expectsWhole(destination, row);
        QCOMPARE(project->inspectionCount(), whole ? row.inspections.size() : 0);
        const QStringList left = QDir(projectFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        QCOMPARE(left.size(), whole ? row.inspections.size() : 0);
        if (whole) {
            for (const QString &inspection : row.inspections)
                QCOMPARE(describeTree(projectFolder + QLatin1Char('/') + inspection),
                         describeTree(stick + QLatin1Char('/') + inspection));
        }
        checkMessages(destination, row, QString(), QStringLiteral("es wurde nichts kopiert"),
                      QStringLiteral("nicht vollständig kopiert"), shown);
    }

private:
    // Runs the dialog's command as on that destination; the texts of the messages it showed.
    QStringList run(const QString &destination, QObject *dialog, const char *slot)
    {
        capture->clear();
        ModalAnswerer answer;
        if (destination == QLatin1String("full"))
            answer.watchMessage();
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (destination == QLatin1String("fails mid-copy"))
                limit.reset(new FileSizeLimit(100 * 1024));
            if (!QMetaObject::invokeMethod(dialog, slot))
                qWarning("no slot %s", slot);
        }
        if (answer.pending() != 0)
            qWarning("a message did not come");
        return answer.texts();
    }

    bool isFat(const QString &destination) const { return destination == QLatin1String("FAT stick"); }

    bool expectsWhole(const QString &destination, const NameRow &row) const
    {
        if (destination == QLatin1String("full") || destination == QLatin1String("fails mid-copy"))
            return false;
        return !isFat(destination) || row.refused.isEmpty();
    }

    // The folder a destination's files go into, with the program told what it is.
    QString destinationFolder(const QString &destination)
    {
        if (isFat(destination)) {
            if (realFat) {
                QTemporaryDir *dir = new QTemporaryDir(qEnvironmentVariable("ZZ_TEST_FAT_DIR") + QStringLiteral("/zz-XXXXXX"));
                fatDirs.emplace_back(dir);
                return dir->path();
            }
        } else if (destination == QLatin1String("full")) {
            FileHelper::setFreeSpaceQuery([](const QString &) { return 0.2; });
        }
        const QString folder = env->root() + QStringLiteral("/Ziel");
        if (!QDir().mkpath(folder))
            qWarning("cannot make %s", qPrintable(folder));
        if (isFat(destination))
            standIn.reset(new FatStandIn(folder, FatStandIn::Kind::Fat));
        return folder;
    }

    // What the stick holds once it is pulled: no file it was told it holds may be empty.
    void pull()
    {
        if (standIn)
            QCOMPARE(standIn->pull(), QStringList());
    }

    void checkOutcome(const QString &destination, const NameRow &row, const QString &copy, const QString &original,
                      const QString &done, const QString &refused, const QString &incomplete, const QStringList &shown)
    {
        pull();
        if (expectsWhole(destination, row))
            QCOMPARE(describeTree(copy), describeTree(original));
        else if (destination != QLatin1String("fails mid-copy"))
            QVERIFY2(!QFileInfo::exists(copy), "something was written");
        checkMessages(destination, row, done, refused, incomplete, shown);
        // No temporary file of a copy stays behind, nor any part of a file.
        QDirIterator it(QFileInfo(copy).absolutePath(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QVERIFY2(!it.fileName().startsWith(QLatin1String(".kopie.")), qPrintable(path));
            if (it.fileInfo().isFile() && it.fileName().endsWith(QLatin1String(".mpg")))
                QCOMPARE(it.fileInfo().size(), 300 * 1024);
        }
    }

    // An export says all in one message, an import one per inspection it could not copy.
    void checkMessages(const QString &destination, const NameRow &row, const QString &done, const QString &refused,
                       const QString &incomplete, const QStringList &shown)
    {
        const bool exported = !done.isEmpty();
        if (expectsWhole(destination, row)) {
            QCOMPARE(capture->errors(), QStringList());
            if (exported)
                QCOMPARE(capture->notices(), QStringList{done});
            return;
        }
        QCOMPARE(capture->notices(), QStringList());
        if (destination == QLatin1String("full")) {
            QCOMPARE(shown.size(), 1);
            QVERIFY2(shown.first().contains(QStringLiteral("nicht genügend")), qPrintable(shown.first()));
            QCOMPARE(capture->errors(), QStringList());
            return;
        }
        QCOMPARE(capture->errors().size(), destination == QLatin1String("fails mid-copy") && !exported ? row.inspections.size() : 1);
        const QString error = capture->errors().join(QLatin1Char('\n'));
        if (destination == QLatin1String("fails mid-copy")) {
            // Each file that failed, with the system's reason.
            QVERIFY2(error.contains(incomplete), qPrintable(error));
            for (const QString &inspection : row.inspections)
                QVERIFY2(error.contains(inspection + QLatin1Char('/') + inspection + QStringLiteral(".mpg: ")), qPrintable(error));
            QVERIFY2(error.contains(qt_error_string(EFBIG)), qPrintable(error));
            return;
        }
        QVERIFY2(error.contains(refused), qPrintable(error));
        for (const QString &name : row.refused)
            QVERIFY2(error.contains(QLatin1Char('/') + name + QStringLiteral(": ")), qPrintable(name + QStringLiteral(" in ") + error));
    }

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<ReporterCapture> capture;
    std::vector<std::unique_ptr<QTemporaryDir>> fatDirs;
    std::unique_ptr<FatStandIn> standIn;
    QString root;
    bool realFat = false;
};

QTEST_MAIN(TestCopyDestinations)
#include "tst_copydestinations.moc"
