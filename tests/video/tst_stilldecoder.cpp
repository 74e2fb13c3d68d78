#include "support/testenv.h"
#include "support/testvideos.h"
#include "video/stilldecoder.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// The first of times (seconds) at or after positionMs; the last one when none is.
int firstFrameFrom(const QList<double> &times, qint64 positionMs)
{
    for (int i = 0; i < times.size(); ++i) {
        if (std::llround(times.at(i) * 1e6) >= positionMs * 1000)
            return i;
    }
    return int(times.size()) - 1;
}

// A picture as the decoder gives it: its time and its pixels, to be compared exactly.
struct Decoded
{
    qint64 timeUs = -1;
    QByteArray pixels;

    bool operator==(const Decoded &other) const { return timeUs == other.timeUs && pixels == other.pixels; }
};

Decoded decoded(const StillPicture &picture)
{
    // A 4K picture weighs 33 MB: a digest of 64 bits stands for it.
    const QImage &image = picture.image;
    const auto digest = [&](uint seed) {
        return QByteArray::number(qHashBits(image.constBits(), static_cast<size_t>(image.sizeInBytes()), seed));
    };
    return {picture.timeUs, digest(1) + ' ' + digest(2) + ' ' + QByteArray::number(image.width()) + 'x'
                                + QByteArray::number(image.height())};
}

} // namespace

// The picture of a position over every kind of video cameras write: whatever way the decoder
// reaches it (from afar, by decoding on, by single steps either way), the picture it gives is
// the frame of the position asked for, and the position it gives that picture has that picture
// as its frame. The numbered frames tell which picture it is; ffprobe's frame times, where it lies.
class TestStillDecoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPositionGivesItsFrame_data();
    void everyPositionGivesItsFrame();
    void everyWayToAPictureGivesTheSame_data();
    void everyWayToAPictureGivesTheSame();
    void picturesStandAsTheyAreShown_data();
    void picturesStandAsTheyAreShown();
    void anInterlacedPictureShowsOneMoment();
    void aStreamEndsWhereItsLastPictureEnds_data();
    void aStreamEndsWhereItsLastPictureEnds();
    void whatIsNoVideoGivesNoPicture();

private:
    TestEnvironment m_env;
    QTemporaryDir m_dir;
};

void TestStillDecoder::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestStillDecoder::everyPositionGivesItsFrame_data()
{
    QTest::addColumn<TestVideos::SourceKind>("kind");
    for (const TestVideos::SourceKind &kind : TestVideos::sourceKinds())
        QTest::newRow(qPrintable(kind.name)) << kind;
}

void TestStillDecoder::everyPositionGivesItsFrame()
{
    QFETCH(TestVideos::SourceKind, kind);
    const QString video = TestVideos::numberedSource(m_dir.path(), kind);
    QVERIFY(!video.isEmpty());
    const QList<double> times = TestVideos::frameTimes(video);
    const QList<int> numbers = TestVideos::frameNumbers(video);
    QVERIFY(!numbers.isEmpty() && times.size() == numbers.size());
    const qint64 endMs = std::llround(times.last() * 1000) + 500;

    StillDecoder decoder(video);
    QVERIFY2(decoder.isOpen(), qPrintable(decoder.errorString()));
    // Which frame a picture is, checked against the frame of the position it was asked for and
    // the one it is reported at.
    const auto check = [&](const StillPicture &picture, int expected, const QString &step) {
        QVERIFY2(!picture.isNull(), qPrintable(step));
        const int shown = TestVideos::pictureNumber(picture.image);
        QVERIFY2(shown == numbers.at(expected),
                 qPrintable(QStringLiteral("%1: picture %2, expected %3").arg(step).arg(shown).arg(numbers.at(expected))));
        QVERIFY2(TestVideos::frameAt(times, picture.positionMs()) == expected,
                 qPrintable(QStringLiteral("%1: reported at %2 ms, the time of frame %3")
                                .arg(step)
                                .arg(picture.positionMs())
                                .arg(TestVideos::frameAt(times, picture.positionMs()))));
    };
    check(decoder.firstPicture(), 0, QStringLiteral("first picture"));
    // The end reached from afar, as the slider moved to it or past it: the last picture, which
    // some files leave unstamped, is dated from the ones before it.
    check(decoder.pictureAt(endMs), int(times.size()) - 1, QStringLiteral("past the end, from the start"));
    check(decoder.pictureFrom(std::llround(times.last() * 1000)), int(times.size()) - 1,
          QStringLiteral("jump to the last picture, from the end"));
    check(decoder.firstPicture(), 0, QStringLiteral("first picture, from the end"));
    check(decoder.pictureFrom(std::llround(times.last() * 1000)), int(times.size()) - 1,
          QStringLiteral("jump to the last picture, from the start"));

    // A walk of its own for each kind.
    QRandomGenerator random(qHash(kind.name));
    int frame = int(times.size()) - 1;
    for (int round = 0; round < 40; ++round) {
        QString step;
        StillPicture picture;
        switch (random.bounded(4)) {
        case 0: {
            // Anywhere, before the first picture and past the last too.
            const qint64 at = random.bounded(int(endMs) + 1);
            step = QStringLiteral("%1 ms").arg(at);
            picture = decoder.pictureAt(at);
            frame = qMax(0, TestVideos::frameAt(times, at));
            break;
        }
        case 1: {
            // A jump of a second or five either way, from where it stands, as the buttons make:
            // to the first picture from there on.
            static const int jumps[] = {-5000, -1000, 1000, 5000};
            const qint64 from = std::llround(times.at(frame) * 1000);
            const qint64 at = qBound<qint64>(0, from + jumps[random.bounded(4)], endMs);
            step = QStringLiteral("jump to %1 ms").arg(at);
            picture = decoder.pictureFrom(at);
            frame = firstFrameFrom(times, at);
            break;
        }
        case 2:
            step = QStringLiteral("next after frame %1").arg(frame);
            picture = decoder.nextPicture();
            frame = qMin(frame + 1, int(times.size()) - 1);
            break;
        default:
            step = QStringLiteral("previous before frame %1").arg(frame);
            picture = decoder.previousPicture();
            frame = qMax(frame - 1, 0);
            break;
        }
        check(picture, frame, step);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestStillDecoder::everyWayToAPictureGivesTheSame_data()
{
    everyPositionGivesItsFrame_data();
}

// The shortcuts a decoder takes from where it stands (decoding on past far positions, leaving
// out pictures well before the one wanted) give the very picture, to the pixel, and the time
// that decoding every picture from the start gives.
void TestStillDecoder::everyWayToAPictureGivesTheSame()
{
    QFETCH(TestVideos::SourceKind, kind);
    const QString video = TestVideos::numberedSource(m_dir.path(), kind);
    QVERIFY(!video.isEmpty());

    // The sure way: every picture in turn from the first, nothing sought, nothing left out.
    QList<Decoded> pictures;
    {
        StillDecoder walker(video);
        QVERIFY2(walker.isOpen(), qPrintable(walker.errorString()));
        for (StillPicture picture = walker.firstPicture(); !picture.isNull(); picture = walker.nextPicture()) {
            if (!pictures.isEmpty() && picture.timeUs == pictures.last().timeUs)
                break;
            pictures << decoded(picture);
        }
    }
    QVERIFY(pictures.size() > 1);
    const qint64 endMs = FramePosition::msOf(pictures.last().timeUs) + 500;
    // The last picture due by positionUs (the first one before it), and the first from it on
    // (the last one after the end).
    const auto dueBy = [&](qint64 positionUs) {
        int index = 0;
        while (index + 1 < pictures.size() && pictures.at(index + 1).timeUs <= positionUs)
            ++index;
        return index;
    };
    const auto shownFrom = [&](qint64 positionUs) {
        int index = 0;
        while (index + 1 < pictures.size() && pictures.at(index).timeUs < positionUs)
            ++index;
        return index;
    };

    StillDecoder decoder(video);
    QRandomGenerator random(qHash(kind.name) ^ 0x5eed);
    // None given yet: the first step on or back gives the first picture.
    int at = -1;
    for (int round = 0; round < 16; ++round) {
        QString step;
        StillPicture picture;
        const qint64 fromMs = at < 0 ? 0 : FramePosition::msOf(pictures.at(at).timeUs);
        switch (random.bounded(5)) {
        case 0: {
            const qint64 ms = random.bounded(int(endMs) + 1);
            step = QStringLiteral("%1 ms").arg(ms);
            picture = decoder.pictureAt(ms);
            at = dueBy(ms * 1000);
            break;
        }
        case 1: {
            // Forward by any distance: within the key picture's reach or past the next one.
            const qint64 ms = fromMs + random.bounded(int(endMs - fromMs) + 1);
            step = QStringLiteral("forward to %1 ms").arg(ms);
            picture = decoder.pictureAt(ms);
            at = dueBy(ms * 1000);
            break;
        }
        case 2: {
            static const int jumps[] = {-5000, -1000, 1000, 5000};
            const qint64 ms = qBound<qint64>(0, fromMs + jumps[random.bounded(4)], endMs);
            step = QStringLiteral("jump to %1 ms").arg(ms);
            picture = decoder.pictureFrom(ms);
            at = shownFrom(ms * 1000);
            break;
        }
        case 3:
            step = QStringLiteral("next after %1 ms").arg(fromMs);
            picture = decoder.nextPicture();
            at = at < 0 ? 0 : qMin(at + 1, int(pictures.size()) - 1);
            break;
        default:
            step = QStringLiteral("previous before %1 ms").arg(fromMs);
            picture = decoder.previousPicture();
            at = qMax(at - 1, 0);
            break;
        }
        QVERIFY2(decoded(picture) == pictures.at(at),
                 qPrintable(QStringLiteral("%1: picture at %2 us, expected the one at %3 us%4")
                                .arg(step)
                                .arg(picture.timeUs)
                                .arg(pictures.at(at).timeUs)
                                .arg(picture.timeUs == pictures.at(at).timeUs ? QStringLiteral(", other pixels") : QString())));
    }
}

void TestStillDecoder::picturesStandAsTheyAreShown_data()
{
    QTest::addColumn<TestVideos::SourceKind>("kind");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<int>("rotation");
    const QList<TestVideos::SourceKind> kinds = TestVideos::sourceKinds();
    for (const TestVideos::SourceKind &kind : kinds) {
        if (kind.rotated)
            QTest::newRow("turned a quarter") << kind << QSize(kind.width, kind.height) << 270;
        else if (kind.width == 704)
            QTest::newRow("704 wide, 4:3") << kind << QSize(768, 576) << 0;
        else if (kind.interlaced && kind.width == 720)
            QTest::newRow("PAL, square pixels") << kind << QSize(720, 576) << 0;
    }
}

// The photo is the picture as a player shows it: upright, in its display shape, at full size.
void TestStillDecoder::picturesStandAsTheyAreShown()
{
    QFETCH(TestVideos::SourceKind, kind);
    QFETCH(QSize, shown);
    QFETCH(int, rotation);
    const QString video = TestVideos::numberedSource(m_dir.path(), kind, 1);
    QVERIFY(!video.isEmpty());
    const QList<double> times = TestVideos::frameTimes(video);
    const QList<int> numbers = TestVideos::frameNumbers(video);
    const int frame = TestVideos::frameAt(times, 520);
    QVERIFY(frame >= 0 && frame < numbers.size());
    StillDecoder decoder(video);
    const StillPicture picture = decoder.pictureAt(520);
    QCOMPARE(picture.image.size(), shown);
    QCOMPARE(decoder.rotation(), rotation);
    QCOMPARE(TestVideos::pictureNumber(picture.image), numbers.at(frame));
}

// Each picture woven of two numbered frames, one per field (the lines of the first field from
// frame 2k, those of the second from frame 2k + 1): moving edges comb. The still shows the first
// field's moment only, so its stripes read one number, 2k; woven, they read none.
void TestStillDecoder::anInterlacedPictureShowsOneMoment()
{
    const QString video = TestVideos::numbered(m_dir.path(), QStringLiteral("woven.mpg"), 2,
                                               {QStringLiteral("-vf"), QStringLiteral("interlace=scan=tff:lowpass=0"),
                                                QStringLiteral("-flags"), QStringLiteral("+ilme+ildct"),
                                                QStringLiteral("-top"), QStringLiteral("1")});
    QVERIFY(!video.isEmpty());
    // ffmpeg reads the woven pictures as they are stored.
    QCOMPARE(TestVideos::frameNumbers(video).value(3), -1);
    StillDecoder decoder(video);
    for (int i = 0; i < 4; ++i) {
        const StillPicture picture = i == 0 ? decoder.firstPicture() : decoder.nextPicture();
        QCOMPARE(TestVideos::pictureNumber(picture.image), 2 * i);
    }
}

void TestStillDecoder::aStreamEndsWhereItsLastPictureEnds_data()
{
    QTest::addColumn<TestVideos::SourceKind>("kind");
    for (const TestVideos::SourceKind &kind : TestVideos::sourceKinds()) {
        if ((kind.container == QLatin1String("mpeg") || kind.container == QLatin1String("mpegts")) && !kind.cutFromLonger)
            QTest::newRow(qPrintable(kind.name)) << kind;
    }
    // No B-pictures: the reader works out no display stamp for the last picture.
    TestVideos::SourceKind plain;
    plain.name = QStringLiteral("MPEG-2 program stream, no B-pictures");
    QTest::newRow("MPEG-2 program stream, no B-pictures") << plain;
}

// Program and transport streams tell no length of their own: the player's length is where the
// last picture ends, at the file's frame rate.
void TestStillDecoder::aStreamEndsWhereItsLastPictureEnds()
{
    QFETCH(TestVideos::SourceKind, kind);
    const QString video = kind.encoding.isEmpty() ? TestVideos::numbered(m_dir.path(), QStringLiteral("plain.mpg"), 1)
                                                  : TestVideos::numberedSource(m_dir.path(), kind);
    QVERIFY(!video.isEmpty());
    const QList<double> times = TestVideos::frameTimes(video);
    QVERIFY(!times.isEmpty());
    const qint64 frameUs = std::llround(1e6 / kind.rate);
    QCOMPARE(StillDecoder::streamEndMs(video), FramePosition::msOf(std::llround(times.last() * 1e6) + frameUs));
}

void TestStillDecoder::whatIsNoVideoGivesNoPicture()
{
    const QString random = TestVideos::randomBytes(m_dir.path());
    StillDecoder noise(random);
    QVERIFY(noise.pictureAt(0).isNull());
    StillDecoder missing(m_dir.filePath(QStringLiteral("missing.mpg")));
    QVERIFY(!missing.isOpen());
    QVERIFY(!missing.errorString().isEmpty());
    QVERIFY(missing.pictureAt(1000).isNull());
    QVERIFY(missing.nextPicture().isNull());
}

QTEST_GUILESS_MAIN(TestStillDecoder)
#include "tst_stilldecoder.moc"
