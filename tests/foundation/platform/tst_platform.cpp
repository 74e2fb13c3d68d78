/*
 * Checks the Linux platform helpers against real and faked system state: free disk space against
 * Qt's own figure, video capture devices read from a fake sysfs-style tree in a temporary folder,
 * registered message numbers, loading of the MediaInfo shared library, extending PATH, and the
 * processor count under a CPU affinity mask. Slots that change a process-wide setting (the video
 * sysfs root, the MediaInfo library name, PATH) put it back before their final check, so later
 * slots see the defaults. The processor slot pins a separate thread, so the thread running the
 * other slots keeps its affinity.
 */
#include "foundation/platform/mediainfo.h"
#include "foundation/platform/platform.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sched.h>
#include <thread>

namespace {

// Creates the parent folders first, so one call can build a nested entry such as video9/name. A
// failed open makes QVERIFY return from this helper only; the failure is still recorded, but the
// calling slot goes on.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

using Device = QPair<QString, QString>;

} // namespace

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void freeSpace();
    void noVideoDevices();
    void videoDevices();
    void registeredMessages();
    void mediaInfoLibrary();
    void searchPath_data();
    void searchPath();
    void usableProcessorsFollowTheAffinity();
};

void TestPlatform::freeSpace()
{
    QTemporaryDir dir;
    const qint64 free = Platform::freeSpaceBytes(dir.path());
    // Must be positive for a writable temporary folder; the next check allows 64 MiB of drift from
    // Qt's figure.
    QVERIFY(free > 0);
    // The same file system as Qt sees it (allowing for other writers meanwhile).
    QVERIFY(qAbs(free - QStorageInfo(dir.path()).bytesFree()) < 64 * 1024 * 1024);
    // A path that does not exist and an empty path must both give -1, which cannot be confused
    // with a full disk's 0.
    QCOMPARE(Platform::freeSpaceBytes(dir.path() + QStringLiteral("/missing/folder")), qint64(-1));
    QCOMPARE(Platform::freeSpaceBytes(QString()), qint64(-1));
}

void TestPlatform::noVideoDevices()
{
    QTemporaryDir dir;
    // An empty folder and a missing folder both give an empty list rather than an error.
    QVERIFY(Platform::videoInputDevices(dir.path()).isEmpty());
    QVERIFY(Platform::videoInputDevices(dir.path() + QStringLiteral("/missing")).isEmpty());
}

void TestPlatform::videoDevices()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    // Each node is a folder holding the text files the scanner reads; the entries found are keyed
    // by their trimmed name.
    writeFile(root + QStringLiteral("/video9/name"), "Kamera\n");
    // Later by number, not by spelling: video10 replaces video9.
    writeFile(root + QStringLiteral("/video10/name"), "  Kamera \n");
    writeFile(root + QStringLiteral("/video2/name"), "Grabber");
    // The metadata node of the grabber must not replace its capture node.
    writeFile(root + QStringLiteral("/video3/name"), "Grabber\n");
    writeFile(root + QStringLiteral("/video3/index"), "1\n");
    writeFile(root + QStringLiteral("/video4/name"), "\n"); // no name
    QVERIFY(QDir(root).mkpath(QStringLiteral("video5"))); // no name file
    // A radio node and a video folder without a number must both be skipped.
    writeFile(root + QStringLiteral("/radio0/name"), "Radio\n");
    writeFile(root + QStringLiteral("/videoX/name"), "Falsch\n");

    const VideoDeviceList devices = Platform::videoInputDevices(root);
    // Only two entries survive, one per name, in the order Grabber, Kamera; video4, video5, radio0
    // and videoX are all dropped.
    QCOMPARE(devices.keys(), QStringList({QStringLiteral("Grabber"), QStringLiteral("Kamera")}));
    // The device path is /dev/ plus the folder name, not a path inside the fake tree.
    QCOMPARE(devices.value(QStringLiteral("Kamera")), Device(QStringLiteral("Kamera"), QStringLiteral("/dev/video10")));
    QCOMPARE(devices.value(QStringLiteral("Grabber")), Device(QStringLiteral("Grabber"), QStringLiteral("/dev/video2")));

    // The process-wide root can be pointed at the fake tree and back.
    Platform::setVideoSysfsRoot(root);
    QCOMPARE(Platform::videoInputDevices(), devices);
    // An empty root restores the default sysfs location.
    Platform::setVideoSysfsRoot(QString());
    QCOMPARE(Platform::videoSysfsRoot(), QStringLiteral("/sys/class/video4linux"));
}

void TestPlatform::registeredMessages()
{
    // Each name must map to a number from 0xC000 to 0xFFFF; the same name gives the same number
    // again, and different names give different numbers.
    const unsigned int first = Platform::registerMessage(QStringLiteral("QueryCancelAutoPlay"));
    const unsigned int second = Platform::registerMessage(QStringLiteral("SomethingElse"));
    QVERIFY(first >= 0xC000 && first <= 0xFFFF);
    QVERIFY(second >= 0xC000 && second <= 0xFFFF);
    QVERIFY(first != second);
    QCOMPARE(Platform::registerMessage(QStringLiteral("QueryCancelAutoPlay")), first);
    QCOMPARE(Platform::registerMessage(QStringLiteral("SomethingElse")), second);
}

void TestPlatform::mediaInfoLibrary()
{
    // The default is the versioned library name, and the next line requires that library to load
    // on the test machine.
    QCOMPARE(Platform::MediaInfo::libraryName(), QStringLiteral("libmediainfo.so.0"));
    QVERIFY(Platform::MediaInfo::libraryAvailable());
    {
        // Each handle lives in its own block, so it is destroyed before the library name changes
        // below.
        Platform::MediaInfo info;
        QVERIFY(info.isValid());
        // Info_Version is a MediaInfo option that answers with the library's version text, so a
        // non-empty answer shows that calls reach the library.
        QVERIFY(!info.option(QStringLiteral("Info_Version")).isEmpty());
        // Opening a missing file fails, and a query after that failure answers with an empty
        // string.
        QVERIFY(!info.open(QStringLiteral("/nonexistent/video.avi")));
        QVERIFY(info.get(Platform::MediaInfo::General, 0, QStringLiteral("Format")).isEmpty());
    }

    // A library that is not there: handles are invalid and answer nothing.
    Platform::MediaInfo::setLibraryName(QStringLiteral("libzz-not-there.so.0"));
    QVERIFY(!Platform::MediaInfo::libraryAvailable());
    {
        Platform::MediaInfo info;
        QVERIFY(!info.isValid());
        // Even this source file, which does exist, cannot be opened while the library is absent.
        QVERIFY(!info.open(QString::fromUtf8(__FILE__)));
        QVERIFY(info.option(QStringLiteral("Info_Version")).isEmpty());
    }
    // An empty name restores the default library, and new handles are valid again.
    Platform::MediaInfo::setLibraryName(QString());
    QVERIFY(Platform::MediaInfo().isValid());
}

void TestPlatform::searchPath_data()
{
    // A null starting PATH stands for an unset variable, which is different from one that is set
    // but empty.
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("appended after the list separator")
        << QByteArray("/usr/bin:/bin") << QStringLiteral("/opt/zz app") << QByteArray("/usr/bin:/bin:/opt/zz app");
    // An empty element would put the current folder on the search path.
    QTest::newRow("unset gives the folder alone") << QByteArray() << QStringLiteral("/opt/zz app") << QByteArray("/opt/zz app");
    // The folder's Ü must come out as its UTF-8 bytes in the resulting list.
    QTest::newRow("folder in the file-name encoding")
        << QByteArray("/bin") << QStringLiteral("/opt/Über") << QByteArray("/bin:/opt/\xc3\x9c" "ber");
}

void TestPlatform::searchPath()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, folder);
    QFETCH(QByteArray, expected);
    // The pure function is checked first, then the same case through the real environment.
    QCOMPARE(Platform::searchPathWith(path, folder), expected);

    // PATH is restored before the comparison, so a failing QCOMPARE, which returns at once, cannot
    // leave the process with a changed PATH.
    const QByteArray saved = qgetenv("PATH");
    if (path.isNull())
        qunsetenv("PATH");
    else
        qputenv("PATH", path);
    Platform::appendToSearchPath(folder);
    const QByteArray after = qgetenv("PATH");
    qputenv("PATH", saved);
    QCOMPARE(after, expected);
}

// A process pinned to some processors of the machine (by taskset, a container) counts those only,
// however many the machine has. Pinned here on a thread of its own, which gives up nothing the
// rest of the test runs on.
void TestPlatform::usableProcessorsFollowTheAffinity()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // With pid 0 this reads the calling thread's mask; the helper must count exactly the
    // processors set in it.
    QCOMPARE(::sched_getaffinity(0, sizeof(allowed), &allowed), 0);
    QCOMPARE(Platform::usableProcessors(), CPU_COUNT(&allowed));
    QVector<int> processors;
    // Lists the allowed processor numbers in ascending order, so the thread below pins to the
    // lowest ones.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &allowed))
            processors << cpu;
    }
    QVector<int> counted;
    // The thread pins itself first to the lowest allowed processor, then to the two lowest, and
    // records the count after each successful call; a failed call records nothing, and the list
    // comparison then fails.
    std::thread pinned([&] {
        cpu_set_t some;
        CPU_ZERO(&some);
        for (int n = 0; n < processors.size() && n < 2; ++n) {
            CPU_SET(processors.at(n), &some);
            if (::sched_setaffinity(0, sizeof(some), &some) == 0)
                counted << Platform::usableProcessors();
        }
    });
    pinned.join();
    // The expected counts are 1 then 2, cut short when fewer processors are allowed; e.g. allowed
    // processors {0} give expected {1}. join() comes first, so counted is complete.
    QCOMPARE(counted, (QVector<int>{1, 2}).mid(0, std::min(2, int(processors.size()))));
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
