/*
 * Tests for FileSave::save. Each `_data` slot fills a table whose rows QtTest feeds, one by one,
 * into the slot of the same name through QFETCH. Every test builds a FileSave::Request in a fresh
 * temporary directory, calls save with a FileStamp, and then checks the disk, the errors gathered
 * by a ReporterCapture and whether the stamp became known. One test puts symbolic links at the
 * file or its folder; the other watches the directory while the request's check callback runs.
 */
#include "foundation/filesave.h"

#include "support/testenv.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace TestFiles;

class TestFileSave : public QObject
{
    Q_OBJECT

private slots:
    // Only a linked folder should make save return false; a link at the file's own name, dangling
    // or not, is still saved.
    void neverWritesThroughALink_data()
    {
        QTest::addColumn<QString>("placement");
        QTest::addColumn<bool>("saved");
        QTest::newRow("the file is a link") << "file" << true;
        QTest::newRow("the file is a dangling link") << "dangling" << true;
        QTest::newRow("its folder is a link") << "folder" << false;
        QTest::newRow("no link") << "none" << true;
    }
    // What a link points to stays byte for byte as it was: a link at the file's name gives way
    // to the file, a folder on the way that is a link refuses the save with the store's message.
    void neverWritesThroughALink()
    {
        QFETCH(QString, placement);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const QString project = dir.filePath(QStringLiteral("P"));
        // The link targets sit beside the project, outside request.within, so any write through a
        // link would show up under draussen.
        const QString outside = dir.filePath(QStringLiteral("draussen"));
        writeFile(outside + QStringLiteral("/H1.xml"), "fremd");
        QVERIFY(QDir().mkpath(project + QStringLiteral("/H1")));
        const QString path = project + QStringLiteral("/H1/H1.xml");
        // Calls POSIX symlink directly and returns true only when it reports 0.
        const auto link = [](const QString &target, const QString &at) {
            return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()) == 0;
        };
        if (placement == QLatin1String("file"))
            QVERIFY(link(outside + QStringLiteral("/H1.xml"), path));
        else if (placement == QLatin1String("dangling"))
            QVERIFY(link(outside + QStringLiteral("/fehlt.xml"), path));
        else if (placement == QLatin1String("folder"))
            QVERIFY(QDir(project + QStringLiteral("/H1")).removeRecursively() && link(outside, project + QStringLiteral("/H1")));

        ReporterCapture capture;
        FileSave::Request request;
        request.path = path;
        request.content = "neu";
        request.within = project;
        request.cannotOpen = QStringLiteral("offen %1: %2");
        request.cannotWrite = QStringLiteral("geschrieben %1: %2");
        FileStamp stamp;
        QCOMPARE(FileSave::save(request, &stamp), saved);
        // Whatever the row, the linked-to file keeps its old bytes, the dangling target is never
        // created, and no stray entry appears next to H1.xml.
        QCOMPARE(readAll(outside + QStringLiteral("/H1.xml")), QByteArray("fremd"));
        QVERIFY(!QFileInfo::exists(outside + QStringLiteral("/fehlt.xml")));
        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"H1.xml"});
        if (saved) {
            QVERIFY(capture.errors().isEmpty());
            QVERIFY(!QFileInfo(path).isSymLink());
            QCOMPARE(readAll(path), QByteArray("neu"));
            QVERIFY(stamp.isKnown());
        } else {
            QCOMPARE(capture.errors().size(), 1);
            // The refusal uses the cannotWrite template, not cannotOpen, with the path filled into
            // %1.
            QVERIFY2(capture.errors().first().startsWith(QStringLiteral("geschrieben ") + path + QStringLiteral(": ")),
                     qPrintable(capture.errors().first()));
        }
    }

    void aCheckDecidesBeforeTheFileIsReplaced_data()
    {
        QTest::addColumn<bool>("holds");
        QTest::addColumn<bool>("existed");
        QTest::newRow("refused, over a file") << false << true;
        QTest::newRow("refused, no file yet") << false << false;
        QTest::newRow("passed, over a file") << true << true;
        QTest::newRow("passed, no file yet") << true << false;
    }
    // The check runs while the content goes to the disk beside the file; a refusal keeps the old
    // file as it was (or none), leaves nothing beside it, asks nothing and says nothing.
    void aCheckDecidesBeforeTheFileIsReplaced()
    {
        QFETCH(bool, holds);
        QFETCH(bool, existed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("H1.xml"));
        if (existed)
            writeFile(path, "alt");
        // 8 << 20 gives 8,388,608 bytes, and "Ende" adds 4 more; comparing the whole array later
        // shows the tail was written too.
        QByteArray content(8 << 20, 'x');
        content.append("Ende");

        ReporterCapture capture;
        FileSave::Request request;
        request.path = path;
        request.content = content;
        request.cannotOpen = QStringLiteral("offen %1: %2");
        request.cannotWrite = QStringLiteral("geschrieben %1: %2");
        QStringList besideDuringCheck;
        // Records the directory as it is at the moment the check runs.
        request.check = [&] {
            besideDuringCheck = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
            return holds;
        };
        int asked = 0;
        // Counts the questions asked; a refused check must leave this at 0.
        request.mayReplace = [&](const QString &) {
            ++asked;
            return true;
        };
        FileStamp stamp;
        QCOMPARE(FileSave::save(request, &stamp), holds);
        // During the check, the listing holds the temporary file, plus H1.xml when one already
        // existed: 2 entries or 1.
        QCOMPARE(besideDuringCheck.size(), existed ? 2 : 1); // the temporary file
        QVERIFY(capture.errors().isEmpty());
        QCOMPARE(asked, holds ? 1 : 0);
        // Afterwards nothing else is left: only H1.xml, or an empty folder when there was no file
        // and the check refused.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), existed || holds ? QStringList{"H1.xml"} : QStringList());
        if (holds) {
            QVERIFY(readAll(path) == content);
            QVERIFY(stamp.isKnown());
        } else {
            if (existed)
                QCOMPARE(readAll(path), QByteArray("alt"));
            QVERIFY(!stamp.isKnown());
        }
    }
};

// Generates main(), which runs every private slot of TestFileSave.
QTEST_MAIN(TestFileSave)
#include "tst_filesave.moc"
