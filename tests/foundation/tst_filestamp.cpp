#include "foundation/filestamp.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

QByteArray randomBytes(QRandomGenerator &random, int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

QByteArray inPieces(const QByteArray &content, QRandomGenerator &random)
{
    FileStamp::Checksum checksum;
    int at = 0;
    while (at < content.size()) {
        const int size = std::min(content.size() - at, int(random.bounded(1, 80)));
        checksum.addData(content.constData() + at, size);
        at += size;
    }
    return checksum.result();
}

bool writeFile(const QString &path, const QByteArray &content, const QDateTime &modified)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size()
           && file.setFileTime(modified, QFileDevice::FileModificationTime);
}

} // namespace

class TestFileStamp : public QObject
{
    Q_OBJECT

private slots:
    void piecesGiveTheChecksumOfTheWhole();
    void everyChangedByteChangesTheChecksum();
    void aChangeOfTheSameSizeIsFoundByTheContent();
    void aChangeInPlaceAtTheSameTimeIsFound_data();
    void aChangeInPlaceAtTheSameTimeIsFound();
};

// A save feeds the checksum write by write, a load all at once: the same content gives the same
// checksum however it was cut.
void TestFileStamp::piecesGiveTheChecksumOfTheWhole()
{
    QRandomGenerator random(72001);
    for (int size : {0, 1, 7, 8, 31, 32, 33, 63, 64, 65, 100, 1000, 100000}) {
        const QByteArray content = randomBytes(random, size);
        QCOMPARE(inPieces(content, random), FileStamp::checksumOf(content));
        QCOMPARE(FileStamp::checksumOf(content).size(), 8);
    }
}

// One byte changed anywhere (in a whole block, in the unfinished end), a byte more or less, or
// two contents that differ only in trailing zero bytes: each gives another checksum.
void TestFileStamp::everyChangedByteChangesTheChecksum()
{
    QRandomGenerator random(72002);
    for (int size : {45, 64, 100, 4099}) {
        const QByteArray content = randomBytes(random, size);
        const QByteArray original = FileStamp::checksumOf(content);
        for (int at = 0; at < size; ++at) {
            QByteArray changed = content;
            changed[at] = char(changed.at(at) ^ (1 << random.bounded(8)));
            QVERIFY2(FileStamp::checksumOf(changed) != original, qPrintable(QStringLiteral("%1 of %2").arg(at).arg(size)));
        }
        QVERIFY(FileStamp::checksumOf(content.left(size - 1)) != original);
        QVERIFY(FileStamp::checksumOf(content + '\0') != original);
    }
    QVERIFY(FileStamp::checksumOf(QByteArray(5, '\0')) != FileStamp::checksumOf(QByteArray(6, '\0')));
    QVERIFY(FileStamp::checksumOf(QByteArray()) != FileStamp::checksumOf(QByteArray(1, '\0')));
}

// A file written again at the same size counts as changed only when its content differs.
void TestFileStamp::aChangeOfTheSameSizeIsFoundByTheContent()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("H1.dat"));
    const QByteArray content = QByteArray("Kunde=Stadt Nord\r\n").repeated(20);
    const QDateTime earlier = QDateTime::currentDateTime().addSecs(-7200);
    QVERIFY(writeFile(path, content, earlier));
    const FileStamp stamp = FileStamp::ofContentAt(path);
    QVERIFY(!stamp.changedOnDisk(path));

    QVERIFY(writeFile(path, content, earlier.addSecs(60)));
    QVERIFY(!stamp.changedOnDisk(path));
    QByteArray other = content;
    other[content.size() - 3] = 'X';
    QVERIFY(writeFile(path, other, earlier.addSecs(120)));
    QVERIFY(stamp.changedOnDisk(path));
}

void TestFileStamp::aChangeInPlaceAtTheSameTimeIsFound_data()
{
    QTest::addColumn<int>("changedAt"); // the byte changed; -1 for none
    QTest::newRow("a byte changed") << 17;
    QTest::newRow("the last byte changed") << 359;
    QTest::newRow("written again as it was") << -1;
}

// Written in place within the clock's step, or given its old time back: the size and the time
// say nothing, the content does.
void TestFileStamp::aChangeInPlaceAtTheSameTimeIsFound()
{
    QFETCH(int, changedAt);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("H1.xml"));
    const QByteArray name = QFile::encodeName(path);
    const QByteArray content = QByteArray("<Haltung>S1-S2</Haltung>\r\n").repeated(15).left(360);
    QVERIFY(writeFile(path, content, QDateTime::currentDateTime().addSecs(-600)));
    struct stat before;
    QVERIFY(::stat(name.constData(), &before) == 0);
    const FileStamp stamp = FileStamp::ofContentAt(path);
    QByteArray other = content;
    if (changedAt >= 0)
        other[changedAt] = char(other.at(changedAt) ^ 0x01);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite) && file.write(other) == other.size());
    file.close();
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    QVERIFY(::utimensat(AT_FDCWD, name.constData(), times, 0) == 0);
    struct stat after;
    QVERIFY(::stat(name.constData(), &after) == 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QCOMPARE(stamp.changedOnDisk(path), changedAt >= 0);
}

QTEST_MAIN(TestFileStamp)
#include "tst_filestamp.moc"
