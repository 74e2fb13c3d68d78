/*
 * Tests FileHelper's copy, delete and lookup functions on real temporary folders. Copies go file
 * by file and block by block, and a FileProgress receives the total, each step, every failure and
 * any cancel. Deletions must stay inside a named folder and never follow links, and the rules of
 * the target's file system (FAT through FatStandIn or a replaceable query) decide what a copy
 * refuses in advance. Tests that need permission bits to take effect wrap the call in
 * OrdinaryFileAccess and restore the bits right after, and process-wide settings such as the file
 * size limit, the kernel-copy switch or the query are put back before results are checked. Video
 * format checks use an ffmpeg named at build time and are skipped without it.
 */
#include "foundation/filehelper.h"
#include "foundation/filesave.h"
#include "foundation/platform/mediainfo.h"
#include "support/fatstandin.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Returns size bytes that depend on position: i * 7 repeats every 256 bytes, and i / 4099 adds one
// more every 4099 bytes, so a block copied to the wrong offset is unlikely to match the expected
// content.
QByteArray pattern(qint64 size, char seed)
{
    QByteArray data(int(size), Qt::Uninitialized);
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(seed + i * 7 + i / 4099);
    return data;
}

// Creates missing parent folders first. A failing check here returns from this helper only; QtTest
// has already recorded the test as failed.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(content), qint64(content.size()));
}

// Returns a marker instead of empty data when the file cannot be opened, so a missing file never
// compares equal to an expected empty file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The target is stored as given, so a relative target such as ../aussen is resolved from the
// link's own folder.
void makeLink(const QString &target, const QString &link)
{
    QVERIFY2(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0,
             qPrintable(link));
}

// readlink adds no terminating NUL, so exactly length bytes are taken; on error (-1) or an empty
// result a null string is returned.
QString linkText(const QString &link)
{
    char buffer[4096];
    const ssize_t length = ::readlink(QFile::encodeName(link).constData(), buffer, sizeof buffer);
    return length > 0 ? QFile::decodeName(QByteArray(buffer, int(length))) : QString();
}

// Debug lines from any thread, while it lives.
class MessageCapture
{
public:
    // The storage is static because qInstallMessageHandler takes a plain function pointer. The
    // constructor keeps the handler it replaces and the destructor puts it back, so messages are
    // withheld from normal output only while an instance lives.
    MessageCapture() { s_previous = qInstallMessageHandler(&MessageCapture::handler); }
    ~MessageCapture() { qInstallMessageHandler(s_previous); }
    // Returns a copy taken under the lock, so a test can read it while other threads are still
    // logging.
    static QStringList lines()
    {
        QMutexLocker lock(&s_mutex);
        return s_lines;
    }
    static void clear()
    {
        QMutexLocker lock(&s_mutex);
        s_lines.clear();
    }

private:
    // Runs on whichever thread logs, hence the lock; only the message text is kept.
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        QMutexLocker lock(&s_mutex);
        s_lines.append(message);
    }
    static QMutex s_mutex;
    static QStringList s_lines;
    static QtMessageHandler s_previous;
};
// Definitions of the static members shared by all instances.
QMutex MessageCapture::s_mutex;
QStringList MessageCapture::s_lines;
QtMessageHandler MessageCapture::s_previous = nullptr;

// Permission bits do not stop root. While this lives, file access of the calling thread runs
// as an ordinary user (the file-system uid), so an unreadable folder is unreadable here too.
class OrdinaryFileAccess
{
public:
    // Acts only when the effective uid is root. setfsgid and setfsuid change the ids the kernel
    // checks for file access on this thread alone, and a non-zero file-system uid removes root's
    // override of permission bits. For any other user the bits apply already, so nothing is
    // changed.
    OrdinaryFileAccess()
    {
        if (geteuid() == 0) {
            setfsgid(65534);
            setfsuid(65534);
        }
    }
    // Switches back to root, uid before gid, in reverse of the constructor.
    ~OrdinaryFileAccess()
    {
        if (geteuid() == 0) {
            setfsuid(0);
            setfsgid(0);
        }
    }
};

// A folder that the file-system user of OrdinaryFileAccess may enter and write in.
void openUp(const QString &folder)
{
    // 0x7777 sets every read, write and execute flag of Qt's permission enum, for owner, user,
    // group and others alike.
    QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
}

} // namespace

// The test functions are declared here and defined below; QtTest runs them in the order of
// declaration, and each _data slot feeds the function declared after it.
class TestFileHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void copyFileReportsBlocks_data();
    void copyFileReportsBlocks();
    void copyHandlesNoEvents();
    void copyFileReplacesTargetOnlyWhenComplete();
    void copyDirectoryTreeWithProgress();
    void copyDirectoryErrors();
    void copyDirectoryUnreadableFolder();
    void folderSize();
    void symlinksAreNeverFollowed();
    void progressCountsBytesAndEntries();
    void failedCopyNamesTheFileAndTheReason();
    void failedDeletionNamesTheFolderAndTheReason();
    void copyWaysGiveTheSameBytes_data();
    void copyWaysGiveTheSameBytes();
    void cancelledCopyLeavesNoPartialFile_data();
    void cancelledCopyLeavesNoPartialFile();

    void removeDirectoryTree();
    void removeDirectoryLeavesLinkTargets();
    void removeDirectoryRemovesHiddenEntries();
    void removeDirectoryPaths_data();
    void removeDirectoryPaths();
    void removeDirectoryUnreadableFolder();

    void strictlyInside_data();
    void strictlyInside();
    void operationsStayInsideTheirFolder();

    void freeSpace();
    void replaceSuffix_data();
    void replaceSuffix();
    void staleSaveFiles_data();
    void staleSaveFiles();
    // Declared among the save-file tests, though defined further down; the order of declaration
    // decides when it runs.
    void staleSaveFilesOfFolderMadeAnew();
    void copyRefusesWhatTheTargetCannotHold_data();
    void copyRefusesWhatTheTargetCannotHold();
    void copyNeverWritesThroughALinkAtTheTarget();
    void rulesAreAskedOfTheFileSystem_data();
    void rulesAreAskedOfTheFileSystem();
    void aPulledStickHoldsWhatWasWritten_data();
    void aPulledStickHoldsWhatWasWritten();
    void neededSpaceCountsClusters();
    void largestFileOfFat_data();
    void largestFileOfFat();
    void enteringAFolder();
    void videoLookup();

    void compatibleFormatRule_data();
    void compatibleFormatRule();
    void compatibleVideo_data();
    void compatibleVideo();
    void compatibleVideoErrors();

private:
    // A short test video made by ffmpeg (once per name); empty when it could not be made.
    QString makeVideo(const QString &fileName, const QString &codec, const QString &size);

    // Holds the videos made by makeVideo for the whole run, so a file name made for one row is
    // reused by later ones.
    QTemporaryDir m_videos;
    // The ffmpeg path from the ZZ_FFMPEG build definition; empty when that is not defined, and the
    // video tests then skip.
    QString m_ffmpeg;
};

void TestFileHelper::initTestCase()
{
#ifdef ZZ_FFMPEG
    m_ffmpeg = QStringLiteral(ZZ_FFMPEG);
#endif
    // Without a folder for the videos the whole test case stops here.
    QVERIFY(m_videos.isValid());
}

QString TestFileHelper::makeVideo(const QString &fileName, const QString &codec, const QString &size)
{
    const QString path = m_videos.filePath(fileName);
    // An existing file is returned as it is, whatever codec and size are asked for this time.
    if (QFileInfo::exists(path))
        return path;
    QProcess ffmpeg;
    // Merging the channels puts ffmpeg's error text into readAll for the warning below.
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    // testsrc at 25 frames per second for 0.2 seconds gives 5 frames, enough for a format check;
    // -y lets ffmpeg overwrite, and yuv420p gives both codecs the same pixel format.
    ffmpeg.start(m_ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                            QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("testsrc=size=%1:rate=25:duration=0.2").arg(size),
                            QStringLiteral("-c:v"), codec, QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), path});
    // A timeout of 60 seconds, a crash or a non-zero exit code all count as failure and give an
    // empty path.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        qWarning("ffmpeg failed: %s", ffmpeg.readAll().constData());
        return QString();
    }
    return path;
}

void TestFileHelper::copyFileReportsBlocks_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QList<qint64>>("reports"); // bytes per step
    // The rows are built from the real block size, so they hold whatever its value is.
    const qint64 block = FileHelper::kCopyBlockSize;
    // An empty file reports no step; any other reports one step per full block and one for the
    // rest, e.g. 2 * block + 5000 gives block, block and 5000.
    QTest::newRow("empty") << qint64(0) << QList<qint64>();
    QTest::newRow("under a kilobyte") << qint64(1023) << QList<qint64>{1023};
    QTest::newRow("one block") << block << QList<qint64>{block};
    QTest::newRow("two blocks and a rest") << 2 * block + 5000 << QList<qint64>{block, block, 5000};
}

void TestFileHelper::copyFileReportsBlocks()
{
    QFETCH(qint64, size);
    QFETCH(QList<qint64>, reports);

    QTemporaryDir dir;
    const QByteArray content = pattern(size, 'a');
    writeFile(dir.filePath(QStringLiteral("quelle.bin")), content);

    FileProgress progress;
    QList<qint64> reported;
    // Every advance call is recorded, so the list shows the bytes of each step in order.
    progress.setAdvanceHandler([&reported](qint64 bytes) { reported << bytes; });
    QVERIFY(FileHelper::copyFile(dir.filePath(QStringLiteral("quelle.bin")), dir.filePath(QStringLiteral("ziel.bin")), progress));
    QCOMPARE(reported, reports);
    QCOMPARE(progress.done(), size);
    QCOMPARE(readFile(dir.filePath(QStringLiteral("ziel.bin"))), content);
}

// The copies leave the program's events to whoever follows them: a pending timer fires only
// after the copy.
void TestFileHelper::copyHandlesNoEvents()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("quelle/gross.bin")), pattern(3 * FileHelper::kCopyBlockSize, 'x'));
    bool fired = false;
    // A single shot with zero delay fires only when the event loop runs; had either copy processed
    // events, it would already have fired by the check below.
    QTimer::singleShot(0, this, [&fired] { fired = true; });
    QVERIFY(FileHelper::copyDirectory(dir.filePath(QStringLiteral("quelle")), dir.filePath(QStringLiteral("ziel")), dir.path()));
    FileProgress progress;
    QVERIFY(FileHelper::copyFile(dir.filePath(QStringLiteral("quelle/gross.bin")), dir.filePath(QStringLiteral("kopie.bin")), progress));
    QVERIFY(!fired);
    // QTRY_VERIFY runs the event loop until the timer fires, which shows it was pending all along
    // and not lost.
    QTRY_VERIFY(fired);
}

void TestFileHelper::copyFileReplacesTargetOnlyWhenComplete()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("neu.bin"));
    const QString target = dir.filePath(QStringLiteral("alt.bin"));
    writeFile(source, pattern(3 * FileHelper::kCopyBlockSize, 'n'));
    writeFile(target, QByteArray("alter Inhalt, der bleiben muss"));
    // The source gets restricted permissions so the later copy can be seen to carry them over.
    QVERIFY(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));

    // A full disk, in small: writes beyond 100 KB fail in this process.
    struct rlimit saved;
    // The current limit is saved so it can be put back right after the copy.
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 100 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    FileProgress full;
    const bool copied = FileHelper::copyFile(source, target, full);
    // Limit and signal are restored before any check, so a failing check cannot leave them in
    // force for the tests that follow.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, previousSignal);

    QVERIFY(!copied);
    QCOMPARE(readFile(target), QByteArray("alter Inhalt, der bleiben muss"));
    // Only the two original files remain: the failed copy left no temporary file beside the
    // target.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("alt.bin"), QStringLiteral("neu.bin")}));

    // With room, the target is replaced whole and takes the source's permissions.
    FileProgress roomy;
    QVERIFY(FileHelper::copyFile(source, target, roomy));
    QCOMPARE(readFile(target), readFile(source));
    // 0x0777 keeps the user, group and other flags of Qt's enum and leaves out the owner flags.
    QCOMPARE(QFileInfo(target).permissions() & 0x0777, QFileInfo(source).permissions() & 0x0777);

    // A source that cannot be opened.
    FileProgress missing;
    QVERIFY(!FileHelper::copyFile(dir.filePath(QStringLiteral("fehlt.bin")), dir.filePath(QStringLiteral("x.bin")), missing));
    // A source that cannot be opened creates no target at all.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.bin"))));
}

void TestFileHelper::copyDirectoryTreeWithProgress()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Projekt A"));
    const int block = FileHelper::kCopyBlockSize;
    // Umlaut and space in the file name check that paths are handled as text.
    writeFile(source + QStringLiteral("/Haltung 1 ä.xml"), pattern(1536, '1'));
    writeFile(source + QStringLiteral("/sub/video.avi"), pattern(300000, '2'));
    writeFile(source + QStringLiteral("/sub/deeper/gross.bin"), pattern(2 * block + 5000, '3'));
    // The content says not copied: hidden entries are left out of a folder copy.
    writeFile(source + QStringLiteral("/.hidden"), "not copied");
    // An empty folder is copied as a folder.
    QVERIFY(QDir(source).mkpath(QStringLiteral("leer")));

    // The parents neu/tief do not exist yet; the copy creates them.
    const QString target = dir.filePath(QStringLiteral("neu/tief/Projekt A"));
    FileProgress progress;
    // The third argument is the folder the target must lie strictly inside.
    QVERIFY(FileHelper::copyDirectory(source, target, dir.path(), progress));

    QStringList expected = TestFiles::describeTree(source);
    // describeTree of the source includes .hidden; that single entry is taken out of the
    // expectation.
    expected.removeAll(expected.filter(QStringLiteral(".hidden")).value(0));
    QCOMPARE(TestFiles::describeTree(target), expected);
    QVERIFY(!QFile::exists(target + QStringLiteral("/.hidden")));

    // Only bytes of copied files count: 1536 + 300000 + 2 * block + 5000; folders and the skipped
    // hidden file add nothing.
    const qint64 bytes = 1536 + 300000 + 2 * qint64(block) + 5000;
    QCOMPARE(progress.total(), bytes);
    QCOMPARE(progress.done(), bytes);

    // Copying again over the existing target replaces its files.
    writeFile(target + QStringLiteral("/sub/video.avi"), "changed");
    // This call passes no FileProgress, and the changed video.avi is overwritten with the source
    // content.
    QVERIFY(FileHelper::copyDirectory(source, target, dir.path()));
    QCOMPARE(TestFiles::describeTree(target), expected);
}

void TestFileHelper::copyDirectoryErrors()
{
    QTemporaryDir dir;
    // Missing source: false, and no target appears.
    QVERIFY(!FileHelper::copyDirectory(dir.filePath(QStringLiteral("fehlt")), dir.filePath(QStringLiteral("ziel")), dir.path()));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("ziel"))));

    // A target inside the source would copy itself without end.
    writeFile(dir.filePath(QStringLiteral("p/a.txt")), "a");
    QVERIFY(!FileHelper::copyDirectory(dir.filePath(QStringLiteral("p")), dir.filePath(QStringLiteral("p/sicherung")), dir.path()));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("p/sicherung"))));
    // A target equal to the source is refused as well.
    QVERIFY(!FileHelper::copyDirectory(dir.filePath(QStringLiteral("p")), dir.filePath(QStringLiteral("p")), dir.path()));

    // A target that cannot be created (a file is in the way).
    writeFile(dir.filePath(QStringLiteral("datei")), "x");
    // datei is a file, so no folder can be created beneath it.
    QVERIFY(!FileHelper::copyDirectory(dir.filePath(QStringLiteral("p")), dir.filePath(QStringLiteral("datei/ziel")), dir.path()));

    // A source given as a file is no folder.
    QVERIFY(!FileHelper::copyDirectory(dir.filePath(QStringLiteral("datei")), dir.filePath(QStringLiteral("z2")), dir.path()));
}

void TestFileHelper::copyDirectoryUnreadableFolder()
{
    QTemporaryDir dir;
    // The temporary folder and, below, the source are opened to all, so the switched file-system
    // user can enter and write in them.
    openUp(dir.path());
    const QString source = dir.filePath(QStringLiteral("quelle"));
    writeFile(source + QStringLiteral("/lesbar.txt"), "lesbar");
    writeFile(source + QStringLiteral("/gesperrt/geheim.txt"), "geheim");
    openUp(source);
    // Read-only for everyone, so the ordinary user can still read the file.
    QVERIFY(QFile::setPermissions(source + QStringLiteral("/lesbar.txt"), QFileDevice::Permissions(0x4444)));
    // No permission bits at all, so the ordinary user cannot list gesperrt.
    QVERIFY(QFile::setPermissions(source + QStringLiteral("/gesperrt"), QFileDevice::Permissions()));

    bool copied;
    {
        OrdinaryFileAccess ordinary;
        // Only this call runs with ordinary file access; the block ends it before any check.
        copied = FileHelper::copyDirectory(source, dir.filePath(QStringLiteral("ziel")), dir.path());
    }
    // Restored before the checks, so the temporary folder can still be removed if one of them
    // fails.
    QFile::setPermissions(source + QStringLiteral("/gesperrt"), QFileDevice::Permissions(0x7700));

    // The copy reports failure, yet still copies the file it could read.
    QVERIFY(!copied);
    QCOMPARE(readFile(dir.filePath(QStringLiteral("ziel/lesbar.txt"))), QByteArray("lesbar"));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("ziel/gesperrt/geheim.txt"))));
}

void TestFileHelper::folderSize()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("a.bin")), pattern(1024, 'a'));
    writeFile(dir.filePath(QStringLiteral("sub/b.bin")), pattern(512, 'b'));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("leer")));
    // 1024 + 512 = 1536 bytes reads as 1.5, so a kilobyte here is 1024 bytes; the empty folder
    // adds nothing.
    QCOMPARE(FileHelper::folderSizeKB(dir.path()), 1.5);
    QCOMPARE(FileHelper::folderSizeKB(dir.filePath(QStringLiteral("leer"))), 0.0);
    // A missing folder gives 0 rather than an error.
    QCOMPARE(FileHelper::folderSizeKB(dir.filePath(QStringLiteral("fehlt"))), 0.0);
}

void TestFileHelper::symlinksAreNeverFollowed()
{
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("aussen"));
    writeFile(outside + QStringLiteral("/fremd.bin"), pattern(4096, 'f'));
    const QString source = dir.filePath(QStringLiteral("projekt"));
    writeFile(source + QStringLiteral("/eigen.bin"), pattern(2048, 'e'));
    makeLink(QStringLiteral("../aussen"), source + QStringLiteral("/ordnerlink"));
    makeLink(QStringLiteral("../aussen/fremd.bin"), source + QStringLiteral("/dateilink.bin"));
    QVERIFY(QDir(source).mkdir(QStringLiteral("sub")));
    // sub/schleife points back at projekt itself, a loop for any walk that follows links.
    makeLink(QStringLiteral(".."), source + QStringLiteral("/sub/schleife"));
    // kaputt points at nothing.
    makeLink(QStringLiteral("nirgends"), source + QStringLiteral("/kaputt"));

    // Links add nothing to the size, and a loop does not recurse.
    QCOMPARE(FileHelper::folderSizeKB(source), 2.0);

    const QString target = dir.filePath(QStringLiteral("kopie"));
    // The copy succeeds despite the loop and the dangling link.
    QVERIFY(FileHelper::copyDirectory(source, target, dir.path()));
    // A linked file arrives as content; linked folders arrive as the same links.
    QCOMPARE(readFile(target + QStringLiteral("/dateilink.bin")), pattern(4096, 'f'));
    QVERIFY(!QFileInfo(target + QStringLiteral("/dateilink.bin")).isSymLink());
    QCOMPARE(linkText(target + QStringLiteral("/ordnerlink")), QStringLiteral("../aussen"));
    QCOMPARE(linkText(target + QStringLiteral("/sub/schleife")), QStringLiteral(".."));
    QCOMPARE(readFile(target + QStringLiteral("/eigen.bin")), pattern(2048, 'e'));
    // The dangling link has nothing to copy and is left out.
    QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("dateilink.bin"), QStringLiteral("eigen.bin"), QStringLiteral("ordnerlink"),
                          QStringLiteral("sub")}));
}

void TestFileHelper::progressCountsBytesAndEntries()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("quelle"));
    const int block = FileHelper::kCopyBlockSize;
    writeFile(source + QStringLiteral("/a.xml"), pattern(1536, 'a'));
    writeFile(source + QStringLiteral("/sub/gross.bin"), pattern(2 * block + 5000, 'g'));
    const qint64 bytes = 1536 + 2 * qint64(block) + 5000;

    FileProgress copy;
    qint64 announced = -1;
    QList<qint64> steps;
    // The total handler receives the byte total, which is checked below to equal total().
    copy.setTotalHandler([&](qint64 total) { announced = total; });
    copy.setAdvanceHandler([&](qint64 amount) { steps << amount; });
    QVERIFY(FileHelper::copyDirectory(source, dir.filePath(QStringLiteral("ziel")), dir.path(), copy));
    QCOMPARE(announced, bytes);
    QCOMPARE(copy.total(), bytes);
    QCOMPARE(copy.done(), bytes);
    // Files may be copied in any order, so the steps are sorted: 1536 and 5000 are the two
    // remainders, and the two block steps come from gross.bin.
    std::sort(steps.begin(), steps.end());
    QCOMPARE(steps, (QList<qint64>{1536, 5000, block, block}));
    QVERIFY(!copy.hasFailed());
    QCOMPARE(copy.errorString(), QString());

    // A deletion counts entries: the two files and the subfolder.
    FileProgress removal;
    // Removing the source counts entries instead of bytes, and the removed folder itself is not
    // among them.
    QVERIFY(FileHelper::removeDirectory(source, dir.path(), removal));
    QCOMPARE(removal.total(), qint64(3));
    QCOMPARE(removal.done(), qint64(3));
    QVERIFY(!removal.hasFailed());
}

void TestFileHelper::failedCopyNamesTheFileAndTheReason()
{
    QTemporaryDir dir;
    // Opened to all because the ordinary file access later in this test must enter and write here.
    openUp(dir.path());

    // A source file that is not there.
    FileProgress missing;
    const QString absent = dir.filePath(QStringLiteral("fehlt.bin"));
    QVERIFY(!FileHelper::copyFile(absent, dir.filePath(QStringLiteral("x.bin")), missing));
    QCOMPARE(missing.failures().size(), 1);
    QCOMPARE(missing.failures().at(0).path, absent);
    // The reason contains the system's text for the error, as qt_error_string gives it.
    QVERIFY2(missing.failures().at(0).reason.contains(qt_error_string(ENOENT)), qPrintable(missing.errorString()));

    // A full disk, in small: writes beyond 100 KB fail in this process. The file that did not
    // fit is named, with the system's reason; the small one is copied all the same.
    const QString source = dir.filePath(QStringLiteral("quelle"));
    writeFile(source + QStringLiteral("/klein.txt"), "klein");
    // 300 KB is three times the limit set below.
    writeFile(source + QStringLiteral("/gross.bin"), pattern(300 * 1024, 'g'));
    const QString target = dir.filePath(QStringLiteral("ziel"));
    FileProgress full;
    FileProgress single;
    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 100 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Both copies run under the limit, and the single-file copy of gross.bin hits it in the same
    // way.
    const bool copied = FileHelper::copyDirectory(source, target, dir.path(), full);
    const bool singleCopied = FileHelper::copyFile(source + QStringLiteral("/gross.bin"), dir.filePath(QStringLiteral("einzeln.bin")), single);
    // Limit and signal are put back before any check, as in the earlier full-disk test.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, previousSignal);

    QVERIFY(!copied);
    QCOMPARE(full.failures().size(), 1);
    // The failure names the target path, where the write failed, not the source.
    QCOMPARE(full.failures().at(0).path, target + QStringLiteral("/gross.bin"));
    QVERIFY2(full.failures().at(0).reason.contains(qt_error_string(EFBIG)), qPrintable(full.errorString()));
    QCOMPARE(readFile(target + QStringLiteral("/klein.txt")), QByteArray("klein"));
    // A single file the same.
    QVERIFY(!singleCopied);
    // errorString is the failing path, a colon and a blank, then the reason.
    QVERIFY2(single.errorString().startsWith(dir.filePath(QStringLiteral("einzeln.bin")) + QStringLiteral(": "))
                 && single.errorString().contains(qt_error_string(EFBIG)),
             qPrintable(single.errorString()));

    // A folder inside the source that may not be read.
    QVERIFY(QDir(source).mkdir(QStringLiteral("gesperrt")));
    // With gross.bin gone, only the locked folder can fail in the next copy.
    QVERIFY(QFile::remove(source + QStringLiteral("/gross.bin")));
    openUp(source);
    QVERIFY(QFile::setPermissions(source + QStringLiteral("/klein.txt"), QFileDevice::Permissions(0x4444)));
    QVERIFY(QFile::setPermissions(source + QStringLiteral("/gesperrt"), QFileDevice::Permissions()));
    FileProgress locked;
    bool lockedCopied;
    {
        OrdinaryFileAccess ordinary;
        lockedCopied = FileHelper::copyDirectory(source, dir.filePath(QStringLiteral("ziel2")), dir.path(), locked);
    }
    QFile::setPermissions(source + QStringLiteral("/gesperrt"), QFileDevice::Permissions(0x7700));
    QVERIFY(!lockedCopied);
    QCOMPARE(locked.failures().size(), 1);
    // This time the failure names the source folder, since reading it is what failed.
    QCOMPARE(locked.failures().at(0).path, source + QStringLiteral("/gesperrt"));
    QVERIFY2(locked.failures().at(0).reason.contains(qt_error_string(EACCES)), qPrintable(locked.errorString()));

    // A target inside the source is named as the target.
    FileProgress inside;
    // The failure is named for the target, and its reason is only required to be non-empty.
    QVERIFY(!FileHelper::copyDirectory(source, source + QStringLiteral("/sicherung"), dir.path(), inside));
    QCOMPARE(inside.failures().size(), 1);
    QCOMPARE(inside.failures().at(0).path, source + QStringLiteral("/sicherung"));
    QVERIFY(!inside.failures().at(0).reason.isEmpty());
}

void TestFileHelper::copyWaysGiveTheSameBytes_data()
{
    QTest::addColumn<bool>("kernel");
    QTest::addColumn<QString>("sourceParent");

    // Both copy ways run over the same files; setKernelCopyAllowed chooses between them.
    QTest::newRow("kernel copy") << true << QString();
    QTest::newRow("through a buffer") << false << QString();
    // The kernel refuses to copy between file systems of different kinds.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        QTest::newRow("from another file system") << true << QStringLiteral("/dev/shm");
}

void TestFileHelper::copyWaysGiveTheSameBytes()
{
    QFETCH(bool, kernel);
    QFETCH(QString, sourceParent);

    // The previous setting is returned and restored at the end of the test.
    const bool previous = FileHelper::setKernelCopyAllowed(kernel);
    QTemporaryDir dir;
    // With no parent given, the source lies under the usual temporary folder; otherwise under
    // /dev/shm, on another file system.
    QTemporaryDir sourceDir(sourceParent.isEmpty() ? QDir::tempPath() + QStringLiteral("/quelle-XXXXXX")
                                                   : sourceParent + QStringLiteral("/quelle-XXXXXX"));
    QVERIFY(dir.isValid() && sourceDir.isValid());
    const QString source = sourceDir.path();
    const int block = FileHelper::kCopyBlockSize;
    // An empty file is copied without any progress step.
    writeFile(source + QStringLiteral("/leer.bin"), QByteArray());
    writeFile(source + QStringLiteral("/klein.xml"), pattern(777, 'k'));
    writeFile(source + QStringLiteral("/sub/gross.bin"), pattern(3 * block + 5000, 'g'));
    const qint64 bytes = 777 + 3 * qint64(block) + 5000;
    const QFileDevice::Permissions restricted = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(source + QStringLiteral("/klein.xml"), restricted));

    FileProgress progress;
    QList<qint64> doneAtStep;
    // Records done() after every step, so the last entry must equal the whole.
    progress.setAdvanceHandler([&](qint64) { doneAtStep << progress.done(); });
    const QString target = dir.filePath(QStringLiteral("ziel"));
    QVERIFY(FileHelper::copyDirectory(source, target, dir.path(), progress));
    QCOMPARE(TestFiles::describeTree(target), TestFiles::describeTree(source));
    QCOMPARE(readFile(target + QStringLiteral("/sub/gross.bin")), pattern(3 * block + 5000, 'g'));
    QCOMPARE(QFileInfo(target + QStringLiteral("/leer.bin")).size(), qint64(0));
    // 0x7077 keeps the owner, group and other flags and leaves out the user flags, so exactly
    // ReadOwner, WriteOwner and ReadGroup must come across.
    QCOMPARE(QFileInfo(target + QStringLiteral("/klein.xml")).permissions() & 0x7077, restricted);
    // One step per block; the last step reaches the whole.
    QCOMPARE(doneAtStep.size(), 1 + 4);
    // The 1 + 4 above: one step for the 777 bytes of klein.xml, four for the three blocks and the
    // 5000-byte rest of gross.bin, none for leer.bin; the last done() is 777 + 3 * block + 5000.
    QCOMPARE(doneAtStep.last(), bytes);
    QCOMPARE(progress.done(), progress.total());

    // A file of /proc tells no size; its content is copied all the same.
    const QString proc = QStringLiteral("/proc/version");
    // The copy must read to the end of the file rather than stop at the size the file reports.
    if (QFile::exists(proc)) {
        FileProgress single;
        QVERIFY(FileHelper::copyFile(proc, dir.filePath(QStringLiteral("version")), single));
        QVERIFY(!readFile(dir.filePath(QStringLiteral("version"))).isEmpty());
        QCOMPARE(readFile(dir.filePath(QStringLiteral("version"))), readFile(proc));
    }
    FileHelper::setKernelCopyAllowed(previous);
}

void TestFileHelper::cancelledCopyLeavesNoPartialFile_data()
{
    QTest::addColumn<bool>("kernel");
    QTest::newRow("kernel copy") << true;
    QTest::newRow("through a buffer") << false;
}

void TestFileHelper::cancelledCopyLeavesNoPartialFile()
{
    QFETCH(bool, kernel);

    const bool previous = FileHelper::setKernelCopyAllowed(kernel);
    QTemporaryDir dir;
    const int block = FileHelper::kCopyBlockSize;
    const QString source = dir.filePath(QStringLiteral("quelle"));
    // Three blocks, so a cancel after the first leaves the file incomplete.
    writeFile(source + QStringLiteral("/gross.bin"), pattern(3 * block, 'g'));
    writeFile(source + QStringLiteral("/sub/danach.bin"), pattern(1000, 'd'));
    const QString target = dir.filePath(QStringLiteral("ziel"));
    // An older copy of the large file stays as it was.
    writeFile(target + QStringLiteral("/gross.bin"), "alt");

    // Cancelled after the first block of the large file.
    FileProgress progress;
    int steps = 0;
    // currentFile names the file being copied, so only a step of gross.bin cancels; a step of
    // danach.bin copied earlier does not.
    progress.setAdvanceHandler([&](qint64) {
        ++steps;
        if (progress.currentFile().endsWith(QStringLiteral("gross.bin")))
            progress.cancel();
    });
    QVERIFY(!FileHelper::copyDirectory(source, target, dir.path(), progress));
    QVERIFY(progress.isCancelled());
    // The old content stays, since the copy was cut short before the target was replaced.
    QCOMPARE(readFile(target + QStringLiteral("/gross.bin")), QByteArray("alt"));
    // No temporary file is left beside it, and nothing is copied after the cancel.
    QStringList left = QDir(target).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, QStringList{QStringLiteral("gross.bin")});
    // done stays below total because the rest of gross.bin was never copied.
    QVERIFY(progress.done() < progress.total());
    // The cancel is reported as one failure, named for the file being copied at the time.
    QCOMPARE(progress.failures().size(), 1);
    QCOMPARE(progress.failures().at(0).path, target + QStringLiteral("/gross.bin"));
    // The small file may come first; the large one stops after its first block.
    QVERIFY(steps <= 2);
    // danach.bin exists only if it was copied before gross.bin; when it does, it is whole.
    if (QFile::exists(target + QStringLiteral("/sub/danach.bin")))
        QCOMPARE(readFile(target + QStringLiteral("/sub/danach.bin")), pattern(1000, 'd'));

    // Cancelled before the first file: nothing is copied, and the copy says why.
    QTemporaryDir second;
    FileProgress early;
    // A cancel from the total handler stops the copy before any byte is copied.
    early.setTotalHandler([&](qint64) { early.cancel(); });
    const QString secondTarget = second.filePath(QStringLiteral("ziel"));
    QVERIFY(!FileHelper::copyDirectory(source, secondTarget, second.path(), early));
    QCOMPARE(early.done(), qint64(0));
    QCOMPARE(early.failures().size(), 1);
    QCOMPARE(early.failures().at(0).path, secondTarget);
    // Both cancels give the same reason text, whenever they happen.
    QCOMPARE(early.failures().at(0).reason, progress.failures().at(0).reason);
    // entryList also returns an empty list for a folder that does not exist, so this passes
    // whether or not the target was created.
    QCOMPARE(QDir(secondTarget).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    FileHelper::setKernelCopyAllowed(previous);
}

void TestFileHelper::failedDeletionNamesTheFolderAndTheReason()
{
    QTemporaryDir dir;
    openUp(dir.path());
    const QString folder = dir.filePath(QStringLiteral("projekt"));
    writeFile(folder + QStringLiteral("/offen.txt"), "weg");
    writeFile(folder + QStringLiteral("/gesperrt/innen.txt"), "bleibt");
    openUp(folder);
    QVERIFY(QFile::setPermissions(folder + QStringLiteral("/gesperrt"), QFileDevice::Permissions()));

    FileProgress progress;
    bool removed;
    {
        // MessageCapture keeps the removal's debug lines out of the test output.
        MessageCapture capture;
        OrdinaryFileAccess ordinary;
        removed = FileHelper::removeDirectory(folder, dir.path(), progress);
    }
    QFile::setPermissions(folder + QStringLiteral("/gesperrt"), QFileDevice::Permissions(0x7700));
    QVERIFY(!removed);
    // First the folder that could not be read, then what could therefore not be removed.
    const QVector<FileProgress::Failure> failures = progress.failures();
    QVERIFY(!failures.isEmpty());
    QCOMPARE(failures.at(0).path, folder + QStringLiteral("/gesperrt"));
    QVERIFY2(failures.at(0).reason.contains(qt_error_string(EACCES)), qPrintable(progress.errorString()));
    // The folder itself cannot go while gesperrt remains inside it, so it is named last.
    QCOMPARE(failures.last().path, folder);

    // Nothing there: the path is named.
    FileProgress gone;
    QVERIFY(!FileHelper::removeDirectory(dir.filePath(QStringLiteral("fehlt")), dir.path(), gone));
    QCOMPARE(gone.failures().size(), 1);
    QCOMPARE(gone.failures().at(0).path, dir.filePath(QStringLiteral("fehlt")));
}

void TestFileHelper::removeDirectoryTree()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Projekt"));
    // Five inspections, each with a folder holding a video and a photo folder with one photo, plus
    // an xml beside that folder.
    for (int i = 0; i < 5; ++i) {
        writeFile(folder + QStringLiteral("/h%1/video.avi").arg(i), pattern(20000, char('a' + i)));
        writeFile(folder + QStringLiteral("/h%1/fotos/img_1_%2.jpg").arg(i).arg(i), pattern(3000, 'j'));
        writeFile(folder + QStringLiteral("/h%1.xml").arg(i), "<x/>");
    }
    QVERIFY(QDir(folder).mkdir(QStringLiteral("leer")));
    // A file beside the folder checks that the removal stays inside it.
    writeFile(dir.filePath(QStringLiteral("daneben.txt")), "bleibt");
    // 5 x (folder, video, photo folder, photo, xml) + the empty folder
    const int entries = 5 * 5 + 1;

    FileProgress progress;
    QVERIFY(FileHelper::removeDirectory(folder, dir.path(), progress));
    QVERIFY(!QFileInfo::exists(folder));
    // entries is 5 * 5 + 1 = 26; the removed folder itself is not counted.
    QCOMPARE(progress.total(), entries);
    QCOMPARE(progress.done(), entries);
    QCOMPARE(readFile(dir.filePath(QStringLiteral("daneben.txt"))), QByteArray("bleibt"));

    // Nothing there: nothing removed.
    QVERIFY(!FileHelper::removeDirectory(folder, dir.path()));
    // A relative path is taken from the working folder.
    writeFile(dir.filePath(QStringLiteral("rel/a.txt")), "a");
    // The working folder is switched so that rel resolves against it, and switched back before the
    // result is checked.
    const QString working = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const bool removed = FileHelper::removeDirectory(QStringLiteral("rel"), dir.path());
    QDir::setCurrent(working);
    QVERIFY(removed);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("rel"))));
}

void TestFileHelper::removeDirectoryLeavesLinkTargets()
{
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("aussen"));
    writeFile(outside + QStringLiteral("/wichtig.bin"), pattern(5000, 'w'));
    writeFile(outside + QStringLiteral("/tiefer/auch.bin"), pattern(100, 'u'));
    const QString folder = dir.filePath(QStringLiteral("projekt"));
    writeFile(folder + QStringLiteral("/eigen.bin"), "x");
    makeLink(outside, folder + QStringLiteral("/ordnerlink"));
    makeLink(outside + QStringLiteral("/wichtig.bin"), folder + QStringLiteral("/dateilink"));
    makeLink(QStringLiteral("nirgends"), folder + QStringLiteral("/kaputt"));
    QVERIFY(QDir(folder).mkdir(QStringLiteral("sub")));
    // ../.. from sub points above projekt, at the temporary folder.
    makeLink(QStringLiteral("../.."), folder + QStringLiteral("/sub/schleife"));
    // The outside tree is recorded first, so any change made through a link would show.
    const QStringList outsideBefore = TestFiles::describeTree(outside);

    QVERIFY(FileHelper::removeDirectory(folder, dir.path()));
    // Neither the folder nor a link under its name is left.
    QVERIFY(!QFileInfo::exists(folder) && !QFileInfo(folder).isSymLink());
    QCOMPARE(TestFiles::describeTree(outside), outsideBefore);

    // Given a link as the folder itself: the link goes, its target stays.
    const QString link = dir.filePath(QStringLiteral("verweis"));
    makeLink(outside, link);
    // Given a link, only the link entry is deleted.
    QVERIFY(FileHelper::removeDirectory(link, dir.path()));
    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(TestFiles::describeTree(outside), outsideBefore);
}

void TestFileHelper::removeDirectoryRemovesHiddenEntries()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("projekt"));
    writeFile(folder + QStringLiteral("/sichtbar.txt"), "weg");
    writeFile(folder + QStringLiteral("/.project"), "weg");
    writeFile(folder + QStringLiteral("/versteckt/.hidden"), "weg");
    writeFile(folder + QStringLiteral("/.ordner/innen.txt"), "weg");
    // .daneben lies beside the folder and must stay.
    writeFile(dir.filePath(QStringLiteral(".daneben")), "bleibt");

    FileProgress progress;
    QVERIFY(FileHelper::removeDirectory(folder, dir.path(), progress));
    QVERIFY(!QFileInfo::exists(folder));
    // Six entries: sichtbar.txt, .project, versteckt, versteckt/.hidden, .ordner and
    // .ordner/innen.txt; unlike a copy, a removal takes hidden entries along.
    QCOMPARE(progress.total(), 6);
    QCOMPARE(readFile(dir.filePath(QStringLiteral(".daneben"))), QByteArray("bleibt"));
}

void TestFileHelper::removeDirectoryPaths_data()
{
    QTest::addColumn<QString>("given"); // "<dir>" stands for the temporary folder
    QTest::addColumn<bool>("removed");
    // An empty path would stand for the working folder (the temporary folder here).
    QTest::newRow("null") << QString() << false;
    QTest::newRow("empty") << "" << false;
    // Trailing separators and a final dot all resolve to projekt itself, which is removed.
    QTest::newRow("trailing separator") << "<dir>/projekt/" << true;
    QTest::newRow("two trailing separators") << "<dir>/projekt//" << true;
    QTest::newRow("dot at the end") << "<dir>/projekt/." << true;
    // Never the folder it must stay inside, or one above, however the path is written.
    QTest::newRow("the folder it stays inside") << "<dir>" << false;
    QTest::newRow("dot dot to that folder") << "<dir>/projekt/.." << false;
    QTest::newRow("dot dot above it") << "<dir>/projekt/../.." << false;
}

void TestFileHelper::removeDirectoryPaths()
{
    QFETCH(QString, given);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("projekt"));
    writeFile(folder + QStringLiteral("/a.txt"), "a");
    writeFile(dir.filePath(QStringLiteral("daneben.txt")), "bleibt");
    QStringList before = TestFiles::describeTree(dir.path());
    before.sort();

    const QString working = QDir::currentPath();
    // The working folder is projekt for the duration of the call.
    QVERIFY(QDir::setCurrent(folder));
    // A null row stays null; the other rows have <dir> replaced by the temporary folder, on a copy
    // so the row's value is untouched.
    const bool result = FileHelper::removeDirectory(given.isNull() ? given : QString(given).replace(QStringLiteral("<dir>"), dir.path()), dir.path());
    QDir::setCurrent(working);

    QCOMPARE(result, removed);
    if (removed) {
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("daneben.txt"))), QByteArray("bleibt"));
    } else {
        // A refused path leaves the whole tree as it was; both listings are sorted before they are
        // compared.
        QStringList after = TestFiles::describeTree(dir.path());
        after.sort();
        QCOMPARE(after, before);
    }
}

void TestFileHelper::removeDirectoryUnreadableFolder()
{
    QTemporaryDir dir;
    openUp(dir.path());
    const QString folder = dir.filePath(QStringLiteral("projekt"));
    writeFile(folder + QStringLiteral("/offen.txt"), "weg");
    writeFile(folder + QStringLiteral("/gesperrt/innen.txt"), "bleibt");
    openUp(folder);
    QVERIFY(QFile::setPermissions(folder + QStringLiteral("/gesperrt"), QFileDevice::Permissions()));

    bool removed;
    {
        MessageCapture capture;
        OrdinaryFileAccess ordinary;
        removed = FileHelper::removeDirectory(folder, dir.path());
    }
    QFile::setPermissions(folder + QStringLiteral("/gesperrt"), QFileDevice::Permissions(0x7700));
    QVERIFY(!removed);
    // innen.txt survives: the folder that could not be read was never emptied.
    QCOMPARE(readFile(folder + QStringLiteral("/gesperrt/innen.txt")), QByteArray("bleibt"));
}

void TestFileHelper::strictlyInside_data()
{
    QTest::addColumn<QString>("path"); // below the temporary folder
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("inside");
    QTest::newRow("child") << "p/a" << "p" << true;
    QTest::newRow("grandchild, not there yet") << "p/neu/tief" << "p" << true;
    // p/a/../b normalises to p/b, inside p, though b does not exist.
    QTest::newRow("back down again") << "p/a/../b" << "p" << true;
    QTest::newRow("the folder itself") << "p" << "p" << false;
    QTest::newRow("the folder with a separator") << "p/" << "p" << false;
    QTest::newRow("the folder with a dot") << "p/." << "p" << false;
    QTest::newRow("its parent") << "p/.." << "p" << false;
    QTest::newRow("above through a child") << "p/a/../.." << "p" << false;
    // p2 starts with the letter p but is another folder: being inside is judged by whole path
    // components.
    QTest::newRow("a sibling sharing the start") << "p2/a" << "p" << false;
    // link points at ../q, so p/link/x really lies in q, outside p.
    QTest::newRow("through a link leading out") << "p/link/x" << "p" << false;
    // The link entry itself sits in p and counts as inside.
    QTest::newRow("the link itself") << "p/link" << "p" << true;
    QTest::newRow("empty") << "" << "p" << false;
    // A folder that does not exist contains nothing.
    QTest::newRow("folder missing") << "fehlt/a" << "fehlt" << false;
}

void TestFileHelper::strictlyInside()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(bool, inside);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("p/a/x.txt")), "x");
    writeFile(dir.filePath(QStringLiteral("p2/a/x.txt")), "x");
    writeFile(dir.filePath(QStringLiteral("q/x")), "x");
    makeLink(QStringLiteral("../q"), dir.filePath(QStringLiteral("p/link")));
    // An empty path is passed on unchanged; joined to the temporary folder it would name that
    // folder instead.
    QCOMPARE(FileHelper::isStrictlyInside(path.isEmpty() ? path : dir.filePath(path), dir.filePath(folder)), inside);
}

// Copies, renames and deletions whose target is not strictly inside the folder named for it
// touch nothing.
void TestFileHelper::operationsStayInsideTheirFolder()
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("P"));
    writeFile(project + QStringLiteral("/K1/K1.xml"), "k1");
    writeFile(dir.filePath(QStringLiteral("Q/Q1/Q1.xml")), "q1");
    writeFile(dir.filePath(QStringLiteral("quelle/a.txt")), "a");
    // The whole tree is recorded so that refused calls can be seen to change nothing anywhere.
    QStringList before = TestFiles::describeTree(dir.path());
    before.sort();
    const auto unchanged = [&] {
        QStringList after = TestFiles::describeTree(dir.path());
        after.sort();
        return after == before;
    };

    FileProgress removal;
    // P/.. is the temporary folder, above P; the refusal is reported as one failure.
    QVERIFY(!FileHelper::removeDirectory(project + QStringLiteral("/.."), project, removal));
    QCOMPARE(removal.failures().size(), 1);
    // A folder is not strictly inside itself.
    QVERIFY(!FileHelper::removeDirectory(project, project));
    QVERIFY(unchanged());

    FileProgress copy;
    // P/../Q leaves P for its sibling Q.
    QVERIFY(!FileHelper::copyDirectory(dir.filePath(QStringLiteral("quelle")), project + QStringLiteral("/../Q"), project, copy));
    QCOMPARE(copy.failures().size(), 1);
    QVERIFY(!FileHelper::copyDirectory(dir.filePath(QStringLiteral("quelle")), project, project));
    QVERIFY(unchanged());

    QString error;
    // Moving K1 out of P is refused, and error says why.
    QVERIFY(!FileHelper::renameWithin(project + QStringLiteral("/K1"), dir.filePath(QStringLiteral("K1")), project, &error));
    QVERIFY(!error.isEmpty());
    // Called without an error pointer, the refusal still works.
    QVERIFY(!FileHelper::renameWithin(project + QStringLiteral("/.."), project + QStringLiteral("/X"), project));
    // An existing entry is never replaced.
    writeFile(project + QStringLiteral("/K2/K2.xml"), "k2");
    QVERIFY(!FileHelper::renameWithin(project + QStringLiteral("/K1"), project + QStringLiteral("/K2"), project, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readFile(project + QStringLiteral("/K2/K2.xml")), QByteArray("k2"));
    QVERIFY(FileHelper::renameWithin(project + QStringLiteral("/K1"), project + QStringLiteral("/K3"), project, &error));
    // error held text from the refused rename before; a successful call clears it.
    QCOMPARE(error, QString());
    QCOMPARE(readFile(project + QStringLiteral("/K3/K1.xml")), QByteArray("k1"));
    QCOMPARE(readFile(dir.filePath(QStringLiteral("Q/Q1/Q1.xml"))), QByteArray("q1"));
}

void TestFileHelper::freeSpace()
{
    QTemporaryDir dir;
    const double megabytes = FileHelper::freeSpaceMB(dir.path());
    QVERIFY(megabytes > 0.0);
    const double expected = double(QStorageInfo(dir.path()).bytesFree()) / 1024.0 / 1024.0;
    // Free space can change between the two readings, so a tolerance of 64 MB is allowed.
    QVERIFY(qAbs(megabytes - expected) < 64.0);
    // A path that does not exist gives 0.
    QCOMPARE(FileHelper::freeSpaceMB(dir.filePath(QStringLiteral("fehlt/ordner"))), 0.0);
}

void TestFileHelper::replaceSuffix_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    QTest::newRow("suffix") << "/p/a.xml" << "/p/a.dat";
    QTest::newRow("no suffix") << "/p/a" << "/p/a.dat";
    // Only the last suffix is replaced.
    QTest::newRow("two dots") << "/p/a.b.c" << "/p/a.b.dat";
    // The side file stays in the inspection's folder.
    QTest::newRow("dotted folder, no suffix") << "/p.q/a" << "/p.q/a.dat";
    // The dot in p.q is not taken for a suffix, so the file stays in the inspection's folder.
    QTest::newRow("dotted folder with suffix") << "/p.q/a.txt" << "/p.q/a.dat";
    QTest::newRow("relative") << "a" << "a.dat";
    // A trailing dot counts as an empty suffix and is replaced.
    QTest::newRow("trailing dot") << "/p/a." << "/p/a.dat";
}

void TestFileHelper::replaceSuffix()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(FileHelper::replaceSuffix(path, QStringLiteral("dat")), expected);
}

void TestFileHelper::staleSaveFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // "file", "folder" or "link" (to a file of that name plus ".ziel")
    QTest::addColumn<int>("age");      // seconds since it was last changed; below 0 in the future
    QTest::addColumn<bool>("removed");

    // Of the target "Haltung Ä.xml", as a save cut short leaves them.
    QTest::newRow("temporary file") << "Haltung Ä.xml.AbCdEf" << "file" << 3600 << true;
    // A lock file after another six letters, left beside the temporary file, goes as well.
    QTest::newRow("its lock") << "Haltung Ä.xml.aBcDeF.lock" << "file" << 3600 << true;
    QTest::newRow("temporary of temporary") << "Haltung Ä.xml.AbCdEf.gHiJkL" << "file" << 3600 << true;
    // A save that may still be running.
    QTest::newRow("recent") << "Haltung Ä.xml.AbCdEf" << "file" << 0 << false;
    // A date ahead of the clock (set wrong, or the file came from another machine) tells nothing
    // of a save running now; a file system's rounding of a moment ago does not count as such.
    QTest::newRow("dated in the future") << "Haltung Ä.xml.AbCdEf" << "file" << -86400 << true;
    // One second ahead is within the allowance for rounding and is kept as a save that may still
    // be running.
    QTest::newRow("a second ahead") << "Haltung Ä.xml.AbCdEf" << "file" << -1 << false;
    // Another file's, and names a person gives.
    QTest::newRow("other target") << "Haltung B.xml.AbCdEf" << "file" << 3600 << false;
    // The target's name must come whole at the start and be followed by a dot; a longer, shorter
    // or dotless form belongs to another file.
    QTest::newRow("target is a prefix") << "xHaltung Ä.xml.AbCdEf" << "file" << 3600 << false;
    QTest::newRow("target without dot") << "Haltung Ä.xmlAbCdEf" << "file" << 3600 << false;
    QTest::newRow("shorter target") << "Haltung Ä.AbCdEf" << "file" << 3600 << false;
    QTest::newRow("backup") << "Haltung Ä.xml.backup" << "file" << 3600 << false;
    QTest::newRow("upper case") << "Haltung Ä.xml.BACKUP" << "file" << 3600 << false;
    QTest::newRow("capitalised") << "Haltung Ä.xml.Kopien" << "file" << 3600 << false;
    QTest::newRow("digit") << "Haltung Ä.xml.AbCdE1" << "file" << 3600 << false;
    // Exactly six letters follow the target's name; a digit or a seventh letter does not match.
    QTest::newRow("seven letters") << "Haltung Ä.xml.AbCdEfG" << "file" << 3600 << false;
    // bak after a temporary name is no second temporary part.
    QTest::newRow("other second part") << "Haltung Ä.xml.AbCdEf.bak" << "file" << 3600 << false;
    // Entries that are no file of a save.
    QTest::newRow("folder") << "Haltung Ä.xml.AbCdEf" << "folder" << 3600 << false;
    // Even with a matching name, folders and links are left alone.
    QTest::newRow("link") << "Haltung Ä.xml.AbCdEf" << "link" << 3600 << false;
}

// Only what saves of the one file left long ago goes; every other entry stays as it was.
void TestFileHelper::staleSaveFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, age);
    QFETCH(bool, removed);

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Haltung Ä.xml"));
    writeFile(target, "<DATA/>");
    const QString entry = dir.filePath(name);
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(entry));
    } else if (kind == QLatin1String("link")) {
        writeFile(entry + QStringLiteral(".ziel"), "Ziel");
        makeLink(entry + QStringLiteral(".ziel"), entry);
    } else {
        writeFile(entry, "halb");
    }
    // Age 0 leaves the file as just written; any other age sets both access and modification time
    // that many seconds back.
    if (age != 0) {
        const timespec when[2] = {{::time(nullptr) - age, 0}, {::time(nullptr) - age, 0}};
        // AT_SYMLINK_NOFOLLOW dates the link entry itself, not its target.
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(entry).constData(), when, AT_SYMLINK_NOFOLLOW) == 0);
    }
    const QStringList before = TestFiles::describeTree(dir.path());

    // The return value is the number of files removed.
    QCOMPARE(FileHelper::removeStaleSaveFiles(target), removed ? 1 : 0);
    QStringList expected = before;
    if (removed)
        expected.removeOne(QStringLiteral("f %1 %2").arg(name, QString::fromLatin1(QCryptographicHash::hash("halb", QCryptographicHash::Md5).toHex())));
    QCOMPARE(TestFiles::describeTree(dir.path()), expected);
    QCOMPARE(expected.size(), before.size() - (removed ? 1 : 0));
}

void TestFileHelper::copyRefusesWhatTheTargetCannotHold_data()
{
    QTest::addColumn<QStringList>("names");   // files of the source; a trailing "/" makes a folder
    QTest::addColumn<QStringList>("refused"); // on a FAT target, with the reason's telling words
    // Each expected failure is the refused name, a blank and a telling word of its reason; the
    // matching below needs both.
    const QString twin = QStringLiteral("nicht von");
    const QString character = QStringLiteral("das Zeichen");
    const QString trailing = QStringLiteral("endet mit");
    QTest::newRow("case twins") << QStringList{"Foto.jpg", "foto.jpg", "bild.jpg"}
                                << QStringList{"Foto.jpg " + twin, "foto.jpg " + twin};
    // Folders that differ only in case collide as well, and each is named.
    QTest::newRow("folder twins") << QStringList{"H00001/", "h00001/"} << QStringList{"H00001 " + twin, "h00001 " + twin};
    // trail and trail. collide once the trailing dot is dropped, and trail. is also refused for
    // ending in a dot.
    QTest::newRow("trailing dot") << QStringList{"trail", "trail."} << QStringList{"trail " + twin, "trail. " + trailing};
    // The row has two blanks: the name's own trailing blank, then the one that separates it from
    // the reason.
    QTest::newRow("trailing blank") << QStringList{"leer "} << QStringList{"leer  " + trailing};
    QTest::newRow("colon") << QStringList{"a:b.jpg"} << QStringList{"a:b.jpg " + character};
    QTest::newRow("question mark") << QStringList{"wer?.txt"} << QStringList{"wer?.txt " + character};
    QTest::newRow("newline") << QStringList{"zwei\nZeilen"} << QStringList{"zwei\nZeilen " + character};
    // 250 times n is 250 bytes, and 125 times ä is 250 bytes in UTF-8 at two bytes each; neither
    // name is refused.
    QTest::newRow("250 bytes") << QStringList{QString(250, QLatin1Char('n')), QString(125, QChar(0xe4))} << QStringList();
}

// Whatever a FAT target cannot hold is named with its reason before anything is written; a plain
// folder takes every name, each file whole.
void TestFileHelper::copyRefusesWhatTheTargetCannotHold()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, refused);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("quelle"));
    QVERIFY(QDir().mkpath(source));
    for (const QString &name : qAsConst(names)) {
        // A name ending in a slash becomes a folder holding H.xml; each file's content is its own
        // name, so no two files match.
        if (name.endsWith(QLatin1Char('/')))
            writeFile(source + QLatin1Char('/') + name + QStringLiteral("H.xml"), name.toUtf8());
        else
            writeFile(source + QLatin1Char('/') + name, name.toUtf8());
    }
    // The same source goes first to a plain target, then to one treated as FAT.
    for (const bool fat : {false, true}) {
        // The query decides what rules a target's file system has; fatRules(4096) stands for FAT
        // with 4096-byte clusters, and default rules accept everything.
        const FileHelper::FileSystemQuery previous = FileHelper::setFileSystemQuery(
            [fat](const QString &) { return fat ? FileHelper::fatRules(4096) : FileHelper::FileSystemRules(); });
        const QString target = dir.filePath(fat ? QStringLiteral("fat/ziel") : QStringLiteral("plain/ziel"));
        FileProgress progress;
        const bool copied = FileHelper::copyDirectory(source, target, dir.path(), progress);
        // The query is restored right after the copy, before any check.
        FileHelper::setFileSystemQuery(previous);
        const QStringList expected = fat ? refused : QStringList();
        QStringList found;
        for (const FileProgress::Failure &failure : progress.failures()) {
            // Failures name full paths; relative to the source they match the names in the rows.
            const QString name = QDir(source).relativeFilePath(failure.path);
            for (const QString &row : expected) {
                // A row counts when it starts with the name and a blank and the reason contains
                // the rest of the row.
                if (row.startsWith(name + QLatin1Char(' ')) && failure.reason.contains(row.mid(name.size() + 1)))
                    found << row;
            }
        }
        QCOMPARE(found, expected);
        // No failures beyond the expected ones.
        QCOMPARE(progress.failures().size(), expected.size());
        // The copy succeeds exactly when nothing is refused.
        QCOMPARE(copied, expected.isEmpty());
        if (expected.isEmpty())
            QCOMPARE(TestFiles::describeTree(target), TestFiles::describeTree(source));
        else
            QVERIFY(!QFileInfo::exists(target)); // nothing at all was written
    }
}

// A link where the copy would write (left by an earlier copy, or put there by someone) is never
// passed through: what it points to stays as it was, a link to a file gives way to the file.
void TestFileHelper::copyNeverWritesThroughALinkAtTheTarget()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("quelle"));
    writeFile(source + QStringLiteral("/H1/H1.xml"), "neu");
    writeFile(source + QStringLiteral("/H2/H2.xml"), "neu");
    writeFile(source + QStringLiteral("/H3.xml"), "neu");
    const QString outside = dir.filePath(QStringLiteral("draussen"));
    writeFile(outside + QStringLiteral("/H1.xml"), "fremd");
    writeFile(outside + QStringLiteral("/H3.xml"), "fremd");
    const QString target = dir.filePath(QStringLiteral("ziel"));
    QVERIFY(QDir().mkpath(target + QStringLiteral("/H2")));
    // In the target, H1 is a link to a folder outside.
    makeLink(outside, target + QStringLiteral("/H1"));
    makeLink(outside + QStringLiteral("/H2.xml"), target + QStringLiteral("/H2/H2.xml")); // dangling
    makeLink(outside + QStringLiteral("/H3.xml"), target + QStringLiteral("/H3.xml"));
    const QStringList before = TestFiles::describeTree(outside);

    FileProgress progress;
    // The copy fails because of H1, yet still replaces the two links to files.
    QVERIFY(!FileHelper::copyDirectory(source, target, dir.path(), progress));
    QCOMPARE(TestFiles::describeTree(outside), before);
    QCOMPARE(progress.failures().size(), 1);
    QCOMPARE(progress.failures().first().path, target + QStringLiteral("/H1"));
    // The reason mentions the link.
    QVERIFY(progress.failures().first().reason.contains(QStringLiteral("Verknüpfung")));
    // The dangling link gave way to a regular file with the new content.
    QCOMPARE(readFile(target + QStringLiteral("/H2/H2.xml")), QByteArray("neu"));
    QVERIFY(!QFileInfo(target + QStringLiteral("/H2/H2.xml")).isSymLink());
    QCOMPARE(readFile(target + QStringLiteral("/H3.xml")), QByteArray("neu"));
    QVERIFY(!QFileInfo(target + QStringLiteral("/H3.xml")).isSymLink());
}

void TestFileHelper::rulesAreAskedOfTheFileSystem_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("foldsCase");
    QTest::addColumn<bool>("windowsNames");
    QTest::addColumn<bool>("holdsLinks");
    QTest::newRow("plain folder") << "plain" << false << false << true;
    QTest::newRow("folder that folds case") << "folding" << true << false << true;
    QTest::newRow("FAT stand-in") << "fat" << true << true << false;
    // This row runs only when ZZ_TEST_FAT_DIR names a folder on a real FAT file system.
    QTest::newRow("real FAT (ZZ_TEST_FAT_DIR)") << "real" << true << true << false;
}

// What a target holds is asked of its file system, whatever kind it says it is (the stand-ins
// lie on the test's own disk), and the question leaves nothing behind there.
void TestFileHelper::rulesAreAskedOfTheFileSystem()
{
    QFETCH(QString, place);
    QFETCH(bool, foldsCase);
    QFETCH(bool, windowsNames);
    QFETCH(bool, holdsLinks);
    const QString fat = qEnvironmentVariable("ZZ_TEST_FAT_DIR");
    if (place == QLatin1String("real") && fat.isEmpty())
        QSKIP("no FAT file system named in ZZ_TEST_FAT_DIR");
    // The real row creates its folder on the named FAT file system; the others use the usual
    // temporary folder.
    QTemporaryDir dir(place == QLatin1String("real") ? fat + QStringLiteral("/zz-XXXXXX") : QDir::tempPath() + QStringLiteral("/zz-XXXXXX"));
    QVERIFY(dir.isValid());
    std::unique_ptr<FatStandIn> standIn;
    if (place == QLatin1String("folding"))
        standIn.reset(new FatStandIn(dir.path(), FatStandIn::Kind::CaseFolding));
    else if (place == QLatin1String("fat"))
        standIn.reset(new FatStandIn(dir.path(), FatStandIn::Kind::Fat));
    // Stick/Projekt does not exist yet; its rules are asked all the same.
    const QString target = dir.filePath(QStringLiteral("Stick/Projekt"));
    writeFile(dir.filePath(QStringLiteral("Stick/da.txt")), "da");

    const FileHelper::FileSystemRules rules = FileHelper::fileSystemRules(target);
    QCOMPARE(rules.foldsCase, foldsCase);
    QCOMPARE(rules.windowsNames, windowsNames);
    QCOMPARE(rules.holdsLinks, holdsLinks);
    // Only da.txt is in Stick, so the query left nothing behind and did not create Projekt.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("Stick"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("da.txt")});
}

void TestFileHelper::aPulledStickHoldsWhatWasWritten_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("over");
    // Each writer is tried twice: onto a path with no file yet and over an existing file.
    for (const char *writer : {"save", "file copy", "folder copy"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 of a new file").arg(QLatin1String(writer)))) << writer << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 over a file").arg(QLatin1String(writer)))) << writer << true;
    }
}

// A stick taken out once a write said it was done holds the whole file: on FAT the entry a rename
// made holds the file's size only once the file is flushed after it.
void TestFileHelper::aPulledStickHoldsWhatWasWritten()
{
    QFETCH(QString, writer);
    QFETCH(bool, over);
    QTemporaryDir source;
    QTemporaryDir stick;
    const QByteArray content = pattern(70000, 's');
    writeFile(source.filePath(QStringLiteral("H1/H1.xml")), content);
    const QString target = stick.filePath(QStringLiteral("P/H1/H1.xml"));
    // Writing the target and, for a new file, removing it again makes P/H1 exist without the file.
    writeFile(target, over ? QByteArray("alt") : QByteArray());
    if (!over)
        QVERIFY(QFile::remove(target));

    FatStandIn standIn(stick.path(), FatStandIn::Kind::Fat);
    ReporterCapture capture;
    if (writer == QLatin1String("save")) {
        FileSave::Request request;
        request.path = target;
        request.content = content;
        // Both error texts are set to a pattern with two arguments.
        request.cannotOpen = request.cannotWrite = QStringLiteral("%1: %2");
        QVERIFY(FileSave::save(request));
    } else if (writer == QLatin1String("file copy")) {
        FileProgress progress;
        QVERIFY2(FileHelper::copyFile(source.filePath(QStringLiteral("H1/H1.xml")), target, progress),
                 qPrintable(progress.errorString()));
    } else {
        FileProgress progress;
        // The folder copy writes H1 into P/H1, so target names the same file as for the other
        // writers.
        QVERIFY2(FileHelper::copyDirectory(source.filePath(QStringLiteral("H1")), stick.filePath(QStringLiteral("P/H1")),
                                           stick.path(), progress),
                 qPrintable(progress.errorString()));
    }
    QCOMPARE(capture.errors(), QStringList());
    QCOMPARE(standIn.pull(), QStringList());
    QVERIFY(readFile(target) == content);
}

// Each file takes whole clusters, each folder one: 300 files of 10 bytes take 300 clusters.
void TestFileHelper::neededSpaceCountsClusters()
{
    QTemporaryDir dir;
    for (int i = 0; i < 300; ++i)
        writeFile(dir.filePath(QStringLiteral("fotos/%1.jpg").arg(i)), "0123456789");
    // 40000 bytes take two clusters of 32768 bytes.
    writeFile(dir.filePath(QStringLiteral("fotos/gross.bin")), QByteArray(40000, 'g'));
    FileProgress progress;
    qint64 needed = 0;
    // needed receives the space the copy will take at 32768 bytes per cluster.
    QVERIFY(FileHelper::checkCopy(dir.path(), FileHelper::fatRules(32768), progress, &needed));
    // The target, the folder, 300 small files and a file of two clusters.
    QCOMPARE(needed, qint64(1 + 1 + 300 + 2) * 32768);
    // Too large for FAT is known before a byte is copied.
    FileHelper::FileSystemRules small = FileHelper::fatRules(512);
    // A largest file of 39999 bytes is one byte short of the 40000 of gross.bin.
    small.largestFile = 39999;
    QVERIFY(!FileHelper::checkCopy(dir.path(), small, progress));
    // The first check added no failure to progress, so this is the only one.
    QCOMPARE(progress.failures().size(), 1);
    QVERIFY(progress.failures().first().reason.contains(QStringLiteral("zu groß")));
}

void TestFileHelper::largestFileOfFat_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("fits");
    // 0xFFFFFFFF is 4294967295, the largest size the rules accept, and 0x100000000 is one byte
    // more.
    QTest::newRow("a byte under 4 GiB") << Q_INT64_C(0xFFFFFFFF) << true;
    QTest::newRow("4 GiB") << Q_INT64_C(0x100000000) << false;
}

// A video too large for a stick is refused by its size before a byte of it is copied (the
// file is sparse: it takes no room here).
void TestFileHelper::largestFileOfFat()
{
    QFETCH(qint64, size);
    QFETCH(bool, fits);
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("H1/H1.mpg"));
    writeFile(video, QByteArray());
    QVERIFY(QFile(video).resize(size));
    FileProgress progress;
    // fatRules() is called without a cluster size; only the size limit matters here.
    QCOMPARE(FileHelper::checkCopy(dir.path(), FileHelper::fatRules(), progress), fits);
    if (fits) {
        QCOMPARE(progress.failures().size(), 0);
        return;
    }
    QCOMPARE(progress.failures().size(), 1);
    QCOMPARE(progress.failures().first().path, video);
    // The message gives the file's size and the limit, both in bytes.
    QCOMPARE(progress.failures().first().reason,
             QStringLiteral("Die Datei ist mit 4294967296 Bytes zu groß für das Dateisystem des Ziels (höchstens "
                            "4294967295 Bytes)."));
}

// The mode bits decide, for root as for anyone else.
void TestFileHelper::enteringAFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("P"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(FileHelper::canEnterFolder(folder));
    // 0644 removes execute, which entering a folder needs, and the answer is false even when root
    // runs the test.
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0644) == 0);
    QVERIFY(!FileHelper::canEnterFolder(folder));
    // Execute is given back so the temporary folder can be removed.
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
    QVERIFY(!FileHelper::canEnterFolder(dir.filePath(QStringLiteral("fehlt"))));
}

// Each folder is listed once; a folder that took the place of the one listed (a project removed
// and copied back) is listed again.
void TestFileHelper::staleSaveFilesOfFolderMadeAnew()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Projekt"));
    const QString target = folder + QStringLiteral("/H1.xml");
    writeFile(target, "<DATA/>");
    // The first call finds nothing to remove and records the folder as listed.
    QCOMPARE(FileHelper::removeStaleSaveFiles(target), 0);

    // The folder is moved aside and a new one is created at the same path.
    QVERIFY(QDir().rename(folder, dir.filePath(QStringLiteral("alt"))));
    writeFile(target, "<DATA/>");
    const QString stale = target + QStringLiteral(".AbCdEf");
    writeFile(stale, "halb");
    QFile file(stale);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Dated an hour back, so it is old enough to count as stale.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    file.close();
    // The new folder is listed again, so the stale file is found and removed.
    QCOMPARE(FileHelper::removeStaleSaveFiles(target), 1);
    QVERIFY(!QFile::exists(stale));
}

void TestFileHelper::videoLookup()
{
    QTemporaryDir dir;
    // A folder name with a dot checks that only the file's own suffix is cut.
    const QString folder = dir.filePath(QStringLiteral("Projekt.2024"));
    writeFile(folder + QStringLiteral("/h1.xml"), "x");
    writeFile(folder + QStringLiteral("/h1.mp4"), "v");
    writeFile(folder + QStringLiteral("/h1.avi"), "v");
    writeFile(folder + QStringLiteral("/h2.xml"), "x");
    writeFile(folder + QStringLiteral("/h3.xml"), "x");
    writeFile(folder + QStringLiteral("/h3.MP4"), "v");
    writeFile(folder + QStringLiteral("/h4"), "x");
    writeFile(folder + QStringLiteral("/h4.vob"), "v");

    // Filter order: ".avi" wins over ".mp4".
    QCOMPARE(FileHelper::findVideoByBaseName(folder + QStringLiteral("/h1")), QStringLiteral(".avi"));
    // videoFileFor cuts .xml, looks up by the base name and returns the full path.
    QCOMPARE(FileHelper::videoFileFor(folder + QStringLiteral("/h1.xml")), folder + QStringLiteral("/h1.avi"));
    QCOMPARE(FileHelper::videoFileFor(folder + QStringLiteral("/h2.xml")), QString());
    QCOMPARE(FileHelper::findVideoByBaseName(folder + QStringLiteral("/h2")), QString());
    // A suffix in other case is found when nothing matches exactly.
    QCOMPARE(FileHelper::videoFileFor(folder + QStringLiteral("/h3.xml")), folder + QStringLiteral("/h3.MP4"));
    // An inspection file without suffix in a dotted folder: the folder name is not cut.
    QCOMPARE(FileHelper::videoFileFor(folder + QStringLiteral("/h4")), folder + QStringLiteral("/h4.vob"));
    // A folder that does not exist gives an empty string.
    QCOMPARE(FileHelper::videoFileFor(dir.filePath(QStringLiteral("fehlt/h1.xml"))), QString());

    // Links count when they lead somewhere; so does a folder of the exact name, as ever.
    writeFile(folder + QStringLiteral("/ziel.bin"), "v");
    makeLink(folder + QStringLiteral("/ziel.bin"), folder + QStringLiteral("/h5.mkv"));
    makeLink(folder + QStringLiteral("/fehlt.bin"), folder + QStringLiteral("/h5.avi"));
    // h5.avi dangles and is passed over, even though .avi comes before .mkv.
    QCOMPARE(FileHelper::findVideoByBaseName(folder + QStringLiteral("/h5")), QStringLiteral(".mkv"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/h6.mpg")));
    // A folder named h6.mpg counts as a video.
    QCOMPARE(FileHelper::findVideoByBaseName(folder + QStringLiteral("/h6")), QStringLiteral(".mpg"));
    // Names beginning alike and hidden files of another spelling are no match.
    writeFile(folder + QStringLiteral("/h77.avi"), "v");
    writeFile(folder + QStringLiteral("/.h7.AVI"), "v");
    // h77.avi only begins with h7, and .h7.AVI is a hidden file of another name.
    QCOMPARE(FileHelper::findVideoByBaseName(folder + QStringLiteral("/h7")), QString());
    writeFile(folder + QStringLiteral("/Straße 1.Mov"), "v");
    // A non-ASCII name with a space, and a suffix in mixed case.
    QCOMPARE(FileHelper::videoFileFor(folder + QStringLiteral("/Straße 1.xml")), folder + QStringLiteral("/Straße 1.Mov"));
}

void TestFileHelper::compatibleFormatRule_data()
{
    QTest::addColumn<QString>("general");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("standard");
    QTest::addColumn<bool>("compatible");

    // Arguments are the container, codec, width, height and standard fields; an AVI with AVC whose
    // standard reads PAL is accepted on that alone.
    QTest::newRow("AVI, PAL standard only") << "AVI" << "AVC" << "704" << "480" << "PAL" << true;
    QTest::newRow("AVI, NTSC") << "AVI" << "AVC" << "640" << "480" << "NTSC" << false;
    QTest::newRow("MPEG-4, PAL standard only") << "MPEG-4" << "MPEG-4 Visual" << "1280" << "720" << "PAL" << true;
    QTest::newRow("MPEG-4, other codec") << "MPEG-4" << "HEVC" << "720" << "576" << "PAL" << false;
    // For Windows Media no standard is needed: a height of 240 is enough.
    QTest::newRow("Windows Media, height only") << "Windows Media" << "MPEG-4 Visual" << "640" << "240" << "" << true;
    // For Windows Media a PAL size and standard are not enough.
    QTest::newRow("Windows Media, PAL does not count") << "Windows Media" << "MPEG-4 Visual" << "720" << "576" << "PAL"
                                                       << false;
    // Container names are compared with exact case.
    QTest::newRow("case matters") << "avi" << "MPEG-4 Visual" << "720" << "576" << "" << false;
    // All fields empty is refused.
    QTest::newRow("nothing known") << "" << "" << "" << "" << "" << false;
}

void TestFileHelper::compatibleFormatRule()
{
    QFETCH(QString, general);
    QFETCH(QString, video);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, standard);
    QFETCH(bool, compatible);
    QCOMPARE(FileHelper::isCompatibleFormat(general, video, width, height, standard), compatible);
}

void TestFileHelper::compatibleVideo_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("compatible");

    // AVI with MPEG-4 Visual or AVC and a PAL width or height.
    QTest::newRow("AVI, MPEG-4 Visual 640x576") << "a.avi" << "mpeg4" << "640x576" << true;
    // libx264 produces AVC and mpeg4 produces MPEG-4 Visual, which is what the rule looks at.
    QTest::newRow("AVI, AVC 720x480") << "b.avi" << "libx264" << "720x480" << true;
    QTest::newRow("AVI, MPEG-4 Visual 640x480") << "c.avi" << "mpeg4" << "640x480" << false;
    // MP4 with the same codecs and sizes.
    QTest::newRow("MP4, AVC 720x480") << "d.mp4" << "libx264" << "720x480" << true;
    QTest::newRow("MP4, AVC 640x480") << "e.mp4" << "libx264" << "640x480" << false;
    // Windows Media with MPEG-4 Visual at 320 wide or 240 high.
    QTest::newRow("ASF, MPEG-4 Visual 320x200") << "f.asf" << "mpeg4" << "320x200" << true;
    QTest::newRow("WMV, MPEG-4 Visual 640x480") << "g.wmv" << "mpeg4" << "640x480" << false;
    // For Windows Media only MPEG-4 Visual is accepted, even at 320 x 240.
    QTest::newRow("ASF, AVC 320x240") << "h.asf" << "libx264" << "320x240" << false;
    // Other containers are never accepted.
    QTest::newRow("MKV, MPEG-4 Visual 720x576") << "i.mkv" << "mpeg4" << "720x576" << false;
}

void TestFileHelper::compatibleVideo()
{
    QFETCH(QString, fileName);
    QFETCH(QString, codec);
    QFETCH(QString, size);
    QFETCH(bool, compatible);
    // Without ffmpeg the test is skipped rather than failed.
    if (m_ffmpeg.isEmpty())
        QSKIP("ffmpeg is not installed");

    // Each row's file is made once and kept in m_videos.
    const QString path = makeVideo(fileName, codec, size);
    QVERIFY(!path.isEmpty());

    MessageCapture capture; // the test writes its findings to the debug output
    QCOMPARE(FileHelper::isCompatibleVideo(path), compatible);
}

void TestFileHelper::compatibleVideoErrors()
{
    MessageCapture capture;
    QTemporaryDir dir;
    // A missing file and a text file named .avi are refused; neither needs ffmpeg.
    QVERIFY(!FileHelper::isCompatibleVideo(dir.filePath(QStringLiteral("fehlt.avi"))));
    writeFile(dir.filePath(QStringLiteral("text.avi")), "kein Video");
    QVERIFY(!FileHelper::isCompatibleVideo(dir.filePath(QStringLiteral("text.avi"))));

    // Without the library every video counts as incompatible.
    if (m_ffmpeg.isEmpty())
        QSKIP("ffmpeg is not installed");
    const QString accepted = makeVideo(QStringLiteral("pal.avi"), QStringLiteral("mpeg4"), QStringLiteral("720x576"));
    QVERIFY(!accepted.isEmpty());
    QVERIFY(FileHelper::isCompatibleVideo(accepted));
    // Pointing MediaInfo at a library that does not exist makes the check fail even for a video it
    // accepted above.
    Platform::MediaInfo::setLibraryName(QStringLiteral("libzz-not-there.so.0"));
    const bool withoutLibrary = FileHelper::isCompatibleVideo(accepted);
    // An empty name goes back to the usual library before the check, so a failing check cannot
    // leave the bad name in place.
    Platform::MediaInfo::setLibraryName(QString());
    QVERIFY(!withoutLibrary);
}

QTEST_MAIN(TestFileHelper)
#include "tst_filehelper.moc"
