#include "foundation/atomicfile.h"
#include "foundation/filehelper.h"
#include "support/filesizelimit.h"
#include "support/testfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace TestFiles;

namespace {

// Everything in the folder but the files named.
QStringList othersIn(const QString &folder, const QStringList &names)
{
    QStringList others = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names)
        others.removeAll(name);
    return others;
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

class TestAtomicFile : public QObject
{
    Q_OBJECT

private slots:
    // An existing file keeps its permissions, a new one gets those the process gives new files.
    void replacesTheFileAndKeepsWhatSurroundsIt()
    {
        QTemporaryDir dir;
        const QString kept = dir.filePath(QStringLiteral("H1.xml"));
        writeFile(kept, "alt");
        QVERIFY(::chmod(QFile::encodeName(kept).constData(), 0640) == 0);
        QVERIFY(AtomicFile::writeFile(kept, "neu"));
        QCOMPARE(readAll(kept), QByteArray("neu"));
        struct stat info;
        QVERIFY(::stat(QFile::encodeName(kept).constData(), &info) == 0);
        QCOMPARE(int(info.st_mode & 07777), 0640);

        const QString fresh = dir.filePath(QStringLiteral("neu.xml"));
        QVERIFY(AtomicFile::writeFile(fresh, QByteArray()));
        QCOMPARE(QFileInfo(fresh).size(), 0);
        QVERIFY(::stat(QFile::encodeName(fresh).constData(), &info) == 0);
        QCOMPARE(int(info.st_mode & 07777), int(0666 & ~currentUmask()));
        QCOMPARE(othersIn(dir.path(), {QStringLiteral("H1.xml"), QStringLiteral("neu.xml")}), QStringList());
    }

    void aLinkAtTheNameIsReplacedUnlessFollowed_data()
    {
        QTest::addColumn<bool>("follow");
        QTest::newRow("as every writer writes") << false;
        QTest::newRow("Link::Follow") << true;
    }
    // A link put where a file is written never leads the write elsewhere: the file takes the
    // link's place, and what it pointed to stays as it was. A writer that means the file the
    // link points to says so; the link then stays a link.
    void aLinkAtTheNameIsReplacedUnlessFollowed()
    {
        QFETCH(bool, follow);
        QTemporaryDir dir;
        const QString kept = dir.filePath(QStringLiteral("draussen.xml"));
        writeFile(kept, "fremd");
        const QString link = dir.filePath(QStringLiteral("verweis.xml"));
        QVERIFY(QFile::link(kept, link));
        if (follow) {
            AtomicFile file(link, AtomicFile::Link::Follow);
            QVERIFY(file.open() && file.write("über den Verweis") && file.commit());
        } else {
            QVERIFY(AtomicFile::writeFile(link, "über den Verweis"));
        }
        QCOMPARE(QFileInfo(link).isSymLink(), follow);
        QCOMPARE(readAll(link), QByteArray("über den Verweis"));
        QCOMPARE(readAll(kept), follow ? QByteArray("über den Verweis") : QByteArray("fremd"));
        QCOMPARE(othersIn(dir.path(), {QStringLiteral("draussen.xml"), QStringLiteral("verweis.xml")}), QStringList());
    }

    // A failed write (a full disk, in small), a file that another writer left short, a folder
    // where the file belongs: false with a reason, the old file whole, nothing left beside it.
    void failureKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plan.tkp"));
        writeFile(path, "alt");

        const int written = runWithFileSizeLimit(1000, [&] {
            QString reason;
            const bool ok = AtomicFile::writeFile(path, QByteArray(3000, 'n'), &reason);
            return ok ? 1 : reason.isEmpty() ? 2 : 0;
        });
        QCOMPARE(written, 0);
        QCOMPARE(readAll(path), QByteArray("alt"));

        AtomicFile shortFile(path);
        QVERIFY(shortFile.open());
        QVERIFY(shortFile.write("neu"));
        QVERIFY(!shortFile.commit(5));
        QCOMPARE(shortFile.errorString(), QStringLiteral("Nur 3 von 5 Bytes wurden geschrieben."));
        QCOMPARE(readAll(path), QByteArray("alt"));

        const QString folder = dir.filePath(QStringLiteral("ordner"));
        QVERIFY(QDir().mkpath(folder));
        QString reason;
        QVERIFY(!AtomicFile::writeFile(folder, "x", &reason));
        QVERIFY(!reason.isEmpty());
        QVERIFY(!AtomicFile::writeFile(dir.filePath(QStringLiteral("fehlt/plan.tkp")), "x", &reason));
        QVERIFY(!reason.isEmpty());

        QCOMPARE(othersIn(dir.path(), {QStringLiteral("plan.tkp"), QStringLiteral("ordner")}), QStringList());
    }

    // A file its mode bits do not let this user write is not replaced, as with Qt's own classes,
    // although its folder would let the rename through. Root is held to the bits too: it would
    // otherwise replace another user's read-only file and own the new one. The rows with another
    // user's file need root to hand the file over; as any other user the own file still counts.
    void readOnlyFileIsRefused_data()
    {
        QTest::addColumn<bool>("otherOwner");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("own file, read-only") << false << 0444 << false;
        QTest::newRow("own file, writable") << false << 0644 << true;
        QTest::newRow("another user's file, read-only") << true << 0444 << false;
        QTest::newRow("another user's file, writable by its owner") << true << 0644 << true;
        QTest::newRow("another user's file, writable by all") << true << 0666 << true;
    }

    void readOnlyFileIsRefused()
    {
        QFETCH(bool, otherOwner);
        QFETCH(int, mode);
        QFETCH(bool, replaced);
        const uid_t nobody = 65534;
        if (otherOwner && ::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tsconfig.ini"));
        writeFile(path, "alt");
        const QByteArray name = QFile::encodeName(path);
        if (otherOwner)
            QVERIFY(::chown(name.constData(), nobody, nobody) == 0);
        QVERIFY(::chmod(name.constData(), mode_t(mode)) == 0);

        QString reason;
        QCOMPARE(AtomicFile::writeFile(path, "neu", &reason), replaced);
        QCOMPARE(readAll(path), replaced ? QByteArray("neu") : QByteArray("alt"));
        QCOMPARE(reason.isEmpty(), replaced);
        struct stat info;
        QVERIFY(::stat(name.constData(), &info) == 0);
        QCOMPARE(int(info.st_mode & 07777), mode);
        QCOMPARE(info.st_uid, otherOwner ? nobody : ::geteuid());
        QCOMPARE(othersIn(dir.path(), {QStringLiteral("tsconfig.ini")}), QStringList());
    }

    // A file rewritten by someone else with the very content this save wrote is no change of
    // theirs; one byte changed anywhere is, however the save handed over its bytes.
    void stampTellsRewrittenFromChanged_data()
    {
        QTest::addColumn<QList<int>>("writes"); // the sizes of the save's writes
        QTest::addColumn<int>("changedAt");     // the byte changed; -1 for none
        const QList<int> pieces{1, 3, 7, 8, 13, 13};
        QTest::newRow("one write, rewritten as it was") << QList<int>{45} << -1;
        QTest::newRow("pieces, rewritten as it was") << pieces << -1;
        QTest::newRow("pieces, first byte changed") << pieces << 0;
        QTest::newRow("pieces, a byte inside a word changed") << pieces << 20;
        QTest::newRow("pieces, last byte changed") << pieces << 44;
        QTest::newRow("one write, last byte changed") << QList<int>{45} << 44;
    }
    void stampTellsRewrittenFromChanged()
    {
        QFETCH(QList<int>, writes);
        QFETCH(int, changedAt);
        const QByteArray content("Kanal H1, Haltung von S1 nach S2, 45 Zeichen.");
        QCOMPARE(content.size(), 45);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("H1.xml"));
        AtomicFile file(path);
        QVERIFY(file.open());
        int at = 0;
        for (int size : writes) {
            QVERIFY(file.write(content.mid(at, size)));
            at += size;
        }
        QCOMPARE(at, content.size());
        QVERIFY(file.commit());
        const FileStamp stamp = file.stamp();
        QVERIFY(!stamp.changedOnDisk(path));

        QByteArray other = content;
        if (changedAt >= 0)
            other[changedAt] = char(other.at(changedAt) ^ 0x20);
        QFile rewritten(path);
        QVERIFY(rewritten.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(rewritten.write(other), qint64(other.size()));
        // Another time than the save's, so that only the content can tell.
        QVERIFY(rewritten.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        rewritten.close();
        QCOMPARE(stamp.changedOnDisk(path), changedAt >= 0);
    }

    // What a save cut short by a crash leaves is what the clean-up before the next save removes.
    void leftTemporaryFileIsCleanedUp()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("project.xml"));
        for (int i = 0; i < 50; ++i) {
            AtomicFile file(path);
            QVERIFY(file.open());
            QVERIFY(file.write("teilweise"));
            QFile left(file.temporaryPath());
            QVERIFY(left.open(QIODevice::ReadWrite));
            QVERIFY(left.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
            left.close();
            QCOMPARE(FileHelper::removeStaleSaveFiles(path), 1);
            QVERIFY(!QFileInfo::exists(file.temporaryPath()));
        }
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
