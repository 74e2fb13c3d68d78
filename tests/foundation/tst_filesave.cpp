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
        const QString outside = dir.filePath(QStringLiteral("draussen"));
        writeFile(outside + QStringLiteral("/H1.xml"), "fremd");
        QVERIFY(QDir().mkpath(project + QStringLiteral("/H1")));
        const QString path = project + QStringLiteral("/H1/H1.xml");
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
            QVERIFY2(capture.errors().first().startsWith(QStringLiteral("geschrieben ") + path + QStringLiteral(": ")),
                     qPrintable(capture.errors().first()));
        }
    }
};

QTEST_MAIN(TestFileSave)
#include "tst_filesave.moc"
