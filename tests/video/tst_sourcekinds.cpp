#include "support/testshard.h"
#include "support/testvideos.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

using TestVideos::SourceKind;

namespace {

// What ffprobe reads from a file: its container, its first video and first audio stream, and the
// times of the video's key pictures, all in the file's own clock.
struct Probe
{
    QStringList formats;
    double start = std::numeric_limits<double>::quiet_NaN();
    QString videoCodec;
    QString audioCodec;
    int width = 0;
    int height = 0;
    double rate = 0;
    QString fieldOrder;
    int bFrames = 0;
    double videoStart = std::numeric_limits<double>::quiet_NaN();
    QList<double> keyTimes;
    bool firstPacketKey = false;
    // Video stamps more than half a second before the latest one: the clock started anew.
    int clockRestarts = 0;
};

QString field(const QString &line, const QString &key)
{
    const QString prefix = key + QLatin1Char('=');
    for (const QString &part : line.split(QLatin1Char('|'))) {
        if (part.startsWith(prefix))
            return part.mid(prefix.size());
    }
    return QString();
}

QStringList ffprobe(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"), QStringList{QStringLiteral("-v"), QStringLiteral("error")} + arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

Probe probe(const QString &path)
{
    Probe result;
    const QStringList streams = ffprobe(
        {QStringLiteral("-show_entries"),
         QStringLiteral("format=format_name,start_time:stream=codec_type,codec_name,width,height,r_frame_rate,field_order,"
                        "has_b_frames,start_time"),
         QStringLiteral("-of"), QStringLiteral("compact"), path});
    for (const QString &line : streams) {
        if (line.startsWith(QLatin1String("format|"))) {
            result.formats = field(line, QStringLiteral("format_name")).split(QLatin1Char(','));
            result.start = field(line, QStringLiteral("start_time")).toDouble();
        } else if (field(line, QStringLiteral("codec_type")) == QLatin1String("video") && result.videoCodec.isEmpty()) {
            result.videoCodec = field(line, QStringLiteral("codec_name"));
            result.width = field(line, QStringLiteral("width")).toInt();
            result.height = field(line, QStringLiteral("height")).toInt();
            const QString rate = field(line, QStringLiteral("r_frame_rate"));
            result.rate = rate.section(QLatin1Char('/'), 0, 0).toDouble() / rate.section(QLatin1Char('/'), 1, 1).toDouble();
            result.fieldOrder = field(line, QStringLiteral("field_order"));
            result.bFrames = field(line, QStringLiteral("has_b_frames")).toInt();
            result.videoStart = field(line, QStringLiteral("start_time")).toDouble();
        } else if (field(line, QStringLiteral("codec_type")) == QLatin1String("audio") && result.audioCodec.isEmpty()) {
            result.audioCodec = field(line, QStringLiteral("codec_name"));
        }
    }
    const QStringList packets = ffprobe({QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                                         QStringLiteral("packet=pts_time,flags"), QStringLiteral("-of"), QStringLiteral("compact"),
                                         path});
    double latest = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < packets.size(); ++i) {
        const bool key = field(packets.at(i), QStringLiteral("flags")).contains(QLatin1Char('K'));
        if (i == 0)
            result.firstPacketKey = key;
        bool stamped = false;
        const double time = field(packets.at(i), QStringLiteral("pts_time")).toDouble(&stamped);
        if (key)
            result.keyTimes << time;
        if (!stamped)
            continue;
        if (time < latest - 0.5) {
            ++result.clockRestarts;
            latest = time;
        }
        latest = qMax(latest, time);
    }
    return result;
}

// count times, the first at start and each gap seconds after the one before.
QList<double> evenly(int count, double start, double gap)
{
    QList<double> times;
    for (int i = 0; i < count; ++i)
        times << start + i * gap;
    return times;
}

QList<int> zeros(int count)
{
    QList<int> numbers;
    for (int i = 0; i < count; ++i)
        numbers << 0;
    return numbers;
}

} // namespace

class TestSourceKinds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyKindIsWhatItSays_data();
    void everyKindIsWhatItSays();
    void copiesAt25ShowTheFrameOfTheirTime_data();
    void copiesAt25ShowTheFrameOfTheirTime();

private:
    QTemporaryDir m_dir;
};

void TestSourceKinds::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Rows and files are told apart by them.
    QStringList names;
    QStringList fileNames;
    for (const SourceKind &kind : TestVideos::sourceKinds()) {
        names << kind.name;
        fileNames << kind.fileName;
    }
    QCOMPARE(names.removeDuplicates(), 0);
    QCOMPARE(fileNames.removeDuplicates(), 0);
}

void TestSourceKinds::everyKindIsWhatItSays_data()
{
    QTest::addColumn<SourceKind>("kind");
    const QList<SourceKind> kinds = TestVideos::sourceKinds();
    for (int i = 0; i < kinds.size(); ++i) {
        if (TestShard::isMine(i))
            QTest::newRow(qPrintable(kinds.at(i).name)) << kinds.at(i);
    }
}

// Each kind comes out in the codecs, container, size and rate it names, decodes to its frames
// counted from 0 (the cut one from its first key picture on), none repeated or dropped, at
// times as far apart as its rate says.
void TestSourceKinds::everyKindIsWhatItSays()
{
    QFETCH(SourceKind, kind);
    // Short, where a kind does not need its length for what it is about: the key pictures 10 s
    // apart need 12 s, and the cut a longer recording still.
    const double seconds = kind.longKeyframeGap ? kind.seconds : 3;
    const QString path = TestVideos::numberedSource(m_dir.path(), kind, seconds);
    QVERIFY(!path.isEmpty());
    QVERIFY(path.endsWith(kind.fileName));

    const Probe found = probe(path);
    QVERIFY2(found.formats.contains(kind.container), qPrintable(found.formats.join(QLatin1Char(','))));
    QCOMPARE(found.videoCodec, kind.videoCodec);
    QCOMPARE(found.audioCodec, kind.audioCodec);
    QCOMPARE(found.width, kind.storedWidth());
    QCOMPARE(found.height, kind.storedHeight());
    QVERIFY2(std::abs(found.rate - kind.rate) < 1e-3, qPrintable(QString::number(found.rate)));
    QCOMPARE(found.fieldOrder == QLatin1String("tt"), kind.interlaced);
    QCOMPARE(found.bFrames > 0, kind.bFrames);

    QString errors;
    const QList<int> numbers = TestVideos::frameNumbers(path, &errors);
    const QList<double> times = TestVideos::frameTimes(path);
    QVERIFY(!numbers.isEmpty());
    QCOMPARE(times.size(), numbers.size());

    if (kind.longKeyframeGap) {
        // The clock starts where the recorder's did, and key pictures are 10 s apart.
        QVERIFY2(found.start >= 15.2, qPrintable(QString::number(found.start)));
        QVERIFY(found.keyTimes.size() >= 2);
        for (int i = 1; i < found.keyTimes.size(); ++i)
            QVERIFY(std::abs(found.keyTimes.at(i) - found.keyTimes.at(i - 1) - 10) < 0.001);
    }

    int first = 0;
    int frames = kind.variableRate ? 2 * qRound(seconds / 0.12) : static_cast<int>(std::ceil(seconds * kind.rate - 1e-6));
    QCOMPARE(found.clockRestarts, kind.gluedFromTwo ? 1 : 0);
    if (kind.editListCutSeconds > 0) {
        // The pictures before the cut are in the file, before its start; decoded, it begins with
        // the first frame due at or after the cut.
        QVERIFY(!found.keyTimes.isEmpty() && found.keyTimes.first() < 0);
        first = static_cast<int>(std::ceil(kind.editListCutSeconds * kind.rate - 1e-6));
        QCOMPARE(numbers.first(), first);
        frames -= first;
    }
    if (kind.withoutIndex) {
        // No index, no counts in the header (a placeholder length), and cut off: the frames up
        // to where it ends.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(!bytes.contains("idx1"));
        QVERIFY(bytes.indexOf("avih") > 0);
        QCOMPARE(bytes.mid(bytes.indexOf("avih") + 24, 4), QByteArray(4, '\0'));
        QVERIFY2(numbers.size() > frames / 2 && numbers.size() < frames * 9 / 10, qPrintable(QString::number(numbers.size())));
        frames = numbers.size();
    }
    if (kind.cutFromLonger) {
        // Neither the stream's tables nor a key picture at the start: ffmpeg reports the
        // pictures before the first key picture as broken and decodes from that one on.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(3);
        QCOMPARE(head.at(0), char(0x47));
        const int patIdentifier = 0;
        QVERIFY(((uchar(head.at(1)) & 0x1f) << 8 | uchar(head.at(2))) != patIdentifier);
        QVERIFY(!found.firstPacketKey);
        first = numbers.first();
        QVERIFY2(first > 0 && first % 250 == 0, qPrintable(QString::number(first)));
        frames -= first;
    } else {
        QCOMPARE(errors, QString());
        // The first picture where the kind puts it: late by as much as it is meant to be, or
        // not at all but for what its codecs and container add (up to 43 ms here).
        const double due = kind.videoDelay + kind.firstPictureAt;
        QVERIFY2(times.first() > due - 0.001 && times.first() < due + 0.05,
                 qPrintable(QString::number(times.first())));
        if (kind.videoDelay > 0)
            QVERIFY(std::abs(found.videoStart - found.start - kind.videoDelay) < 0.001);
    }
    QList<int> counting;
    for (int i = 0; i < frames; ++i)
        counting << first + i;
    QCOMPARE(numbers, counting);

    // Without an index, ffmpeg's AVI reader puts the second picture two pictures after the first.
    const double secondGap = kind.withoutIndex ? 2 / kind.rate : 1 / kind.rate;
    for (int i = 1; i < times.size(); ++i) {
        const double gap = kind.variableRate ? (i <= frames / 2 ? 0.04 : 0.08) : i == 1 ? secondGap : 1 / kind.rate;
        QVERIFY2(std::abs(times.at(i) - times.at(i - 1) - gap) < 0.001,
                 qPrintable(QStringLiteral("frame %1 at %2 s, %3 s after the one before").arg(i).arg(times.at(i)).arg(times.at(i) - times.at(i - 1))));
    }
}

void TestSourceKinds::copiesAt25ShowTheFrameOfTheirTime_data()
{
    // Short made-up streams: the first part of a split run tests them all.
    if (!TestShard::isMine(0))
        QSKIP("tested by the first part");
    QTest::addColumn<QList<double>>("times");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<double>("lengthSeconds");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("25 fps") << evenly(10, 0, 0.04) << TestVideos::countingTo(10) << -1.0 << TestVideos::countingTo(10);
    // Every sixth source frame falls between two copy frames.
    QTest::newRow("30 fps") << evenly(12, 0, 1.0 / 30) << TestVideos::countingTo(12) << -1.0
                            << QList<int>{0, 1, 2, 3, 4, 6, 7, 8, 9, 10};
    QTest::newRow("29.97 fps") << evenly(12, 0, 1.001 / 30) << TestVideos::countingTo(12) << -1.0
                               << QList<int>{0, 1, 2, 3, 4, 6, 7, 8, 9, 10};
    // Black until the video starts.
    QTest::newRow("video 2 s after the audio")
        << evenly(5, 2, 0.04) << TestVideos::countingTo(5) << -1.0 << zeros(50) + TestVideos::countingTo(5);
    // A start a little after the file's, as a container's audio lead gives: one black frame.
    QTest::newRow("video 21 ms after the audio")
        << evenly(4, 0.021, 0.04) << TestVideos::countingTo(4) << -1.0 << QList<int>{0, 0, 1, 2, 3};
    // Frames 3 and on last 80 ms, the last one too.
    QTest::newRow("40 ms, then 80 ms apart")
        << QList<double>{0, 0.04, 0.08, 0.12, 0.2, 0.28, 0.36} << TestVideos::countingTo(7) << -1.0
        << QList<int>{0, 1, 2, 3, 3, 4, 4, 5, 5, 6, 6};
    QTest::newRow("times rounded to the millisecond")
        << QList<double>{0, 0.0399, 0.0801, 0.12} << TestVideos::countingTo(4) << -1.0 << TestVideos::countingTo(4);
    // The numbers the frames carry, not their places.
    QTest::newRow("numbers from a cut recording")
        << evenly(3, 0, 0.04) << QList<int>{250, 251, 252} << -1.0 << QList<int>{250, 251, 252};
    QTest::newRow("a longer copy holds the last frame")
        << evenly(3, 0, 0.04) << QList<int>{250, 251, 252} << 0.2 << QList<int>{250, 251, 252, 252, 252};
    QTest::newRow("a shorter copy ends early")
        << evenly(3, 0, 0.04) << QList<int>{250, 251, 252} << 0.08 << QList<int>{250, 251};
}

void TestSourceKinds::copiesAt25ShowTheFrameOfTheirTime()
{
    QFETCH(QList<double>, times);
    QFETCH(QList<int>, numbers);
    QFETCH(double, lengthSeconds);
    QFETCH(QList<int>, expected);
    QCOMPARE(TestVideos::expectedAt25(times, numbers, lengthSeconds), expected);
}

QTEST_GUILESS_MAIN(TestSourceKinds)
#include "tst_sourcekinds.moc"
