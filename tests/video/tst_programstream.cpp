#include "support/testvideos.h"
#include "video/programstream.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestProgramStream : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theLeadIsTheMultiplexersDelay_data();
    void theLeadIsTheMultiplexersDelay();
    void otherFilesHaveNone();

private:
    QTemporaryDir m_dir;
};

void TestProgramStream::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestProgramStream::theLeadIsTheMultiplexersDelay_data()
{
    QTest::addColumn<QStringList>("muxing");
    QTest::addColumn<int>("delayMs");

    // The multiplexer sends each picture this long before its presentation time, give or take
    // the pictures' worth it buffers.
    const QString delay = QStringLiteral("-muxdelay");
    const QString preload = QStringLiteral("-muxpreload");
    QTest::newRow("MPEG-1 packs, the multiplexer's default") << QStringList() << 700;
    QTest::newRow("MPEG-2 packs, the multiplexer's default")
        << QStringList{QStringLiteral("-f"), QStringLiteral("vob")} << 700;
    QTest::newRow("MPEG-1 packs, 1.2 s") << QStringList{delay, QStringLiteral("1.2")} << 1200;
    QTest::newRow("MPEG-1 packs, no delay")
        << QStringList{delay, QStringLiteral("0"), preload, QStringLiteral("0")} << 0;
}

void TestProgramStream::theLeadIsTheMultiplexersDelay()
{
    QFETCH(QStringList, muxing);
    QFETCH(int, delayMs);

    // Every picture a key picture at the finest quantizer: larger than the stretch the reader
    // takes, in a few seconds.
    const QStringList large{QStringLiteral("-g"), QStringLiteral("1"), QStringLiteral("-q:v"), QStringLiteral("1")};
    const QString video = TestVideos::numbered(m_dir.path(), QStringLiteral("muxed.mpg"), 4, large + muxing);
    QVERIFY(!video.isEmpty());
    // Read to inside the stream (further than is looked at) and to its end alike.
    for (const double fraction : {0.37, 0.5, 1.0}) {
        const qint64 found = ProgramStream::readLeadMs(video, fraction);
        QVERIFY2(found >= delayMs - 100 && found <= delayMs + 150,
                 qPrintable(QStringLiteral("%1 ms at %2").arg(found).arg(fraction)));
    }
    // Nothing read yet.
    QCOMPARE(ProgramStream::readLeadMs(video, 0.0), qint64(-1));
}

void TestProgramStream::otherFilesHaveNone()
{
    // No program stream: nothing to correct.
    const QString avi = TestVideos::numbered(m_dir.path(), QStringLiteral("numbered.avi"), 1,
                                             {QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-f"),
                                              QStringLiteral("avi")});
    QVERIFY(!avi.isEmpty());
    QCOMPARE(ProgramStream::readLeadMs(avi, 0.5), qint64(0));
    QCOMPARE(ProgramStream::readLeadMs(TestVideos::randomBytes(m_dir.path()), 0.5), qint64(0));

    // A program stream cut short after its first pack, or gone: no delay known.
    const QString video = TestVideos::numbered(m_dir.path(), QStringLiteral("cut.mpg"), 1);
    QVERIFY(!video.isEmpty());
    QFile file(video);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(40));
    file.close();
    QCOMPARE(ProgramStream::readLeadMs(video, 0.5), qint64(-1));
    QCOMPARE(ProgramStream::readLeadMs(m_dir.filePath(QStringLiteral("missing.mpg")), 0.5), qint64(-1));
    QCOMPARE(ProgramStream::readLeadMs(QByteArray(4096, '\0')), qint64(-1));
}

QTEST_GUILESS_MAIN(TestProgramStream)
#include "tst_programstream.moc"
