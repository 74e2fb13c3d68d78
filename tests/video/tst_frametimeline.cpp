#include "video/frametimeline.h"

#include <QtTest>

namespace {

using Stamps = QList<qint64>;
using Times = QList<qint64>;

// A clock far from 0, as libvlc's is.
const qint64 kClock = 3600000000;

Stamps evenly(int count, qint64 spacing, qint64 from = kClock)
{
    Stamps stamps;
    for (int i = 0; i < count; ++i)
        stamps << from + i * spacing;
    return stamps;
}

} // namespace

class TestFrameTimeline : public QObject
{
    Q_OBJECT

private slots:
    void placesPicturesByTheirStamps_data();
    void placesPicturesByTheirStamps();
    void tellsWhereTheAnnouncedLengthEnds();
    void countsOnWhereTheClockStartsAnew_data();
    void countsOnWhereTheClockStartsAnew();
    void findsTheSecondPass_data();
    void findsTheSecondPass();
};

void TestFrameTimeline::placesPicturesByTheirStamps_data()
{
    QTest::addColumn<double>("fps");
    QTest::addColumn<qint64>("lengthUs");
    QTest::addColumn<Stamps>("stamps");
    QTest::addColumn<Times>("times");

    const qint64 longFile = 1000000000;
    QTest::newRow("25 fps") << 25.0 << longFile << evenly(4, 40000) << Times{0, 40000, 80000, 120000};
    QTest::newRow("jitter of a few ms") << 25.0 << longFile << Stamps{kClock, kClock + 43000, kClock + 78000, kClock + 121000}
                                        << Times{0, 40000, 80000, 120000};
    QTest::newRow("29.97 fps, no drift") << 30000.0 / 1001 << longFile << evenly(4, 33367)
                                         << Times{0, 33367, 66733, 100100};
    // A camera that slows down: the gaps are kept.
    QTest::newRow("variable rate") << 25.0 << longFile << Stamps{kClock, kClock + 40000, kClock + 120000, kClock + 200000}
                                   << Times{0, 40000, 120000, 200000};
    // H.264 streams have no stamp on their first picture; MPEG-4 in AVI puts it a picture early.
    QTest::newRow("first stamp missing") << 25.0 << longFile << Stamps{0, kClock + 40000, kClock + 80000}
                                         << Times{0, 40000, 80000};
    QTest::newRow("first stamp a picture early") << 25.0 << longFile << Stamps{kClock - 40000, kClock + 40000, kClock + 80000}
                                                 << Times{0, 40000, 80000};
    // A picture stamped far too early is one picture on, and the next is measured from there.
    QTest::newRow("a stamp that goes back") << 25.0 << longFile
                                            << Stamps{kClock, kClock + 40000, kClock - 920000, kClock + 120000}
                                            << Times{0, 40000, 80000, 120000};
    QTest::newRow("a stamp missing") << 25.0 << longFile << Stamps{kClock, kClock + 40000, -1, kClock + 120000}
                                     << Times{0, 40000, 80000, 120000};
    QTest::newRow("a jump of an hour") << 25.0 << longFile << Stamps{kClock, kClock + 40000, kClock + 3600000000LL}
                                       << Times{0, 40000, 80000};
    // At the end of the length the file announces, a gap counts only where the rate was that
    // slow before: decoders stamp the last pictures least reliably.
    QTest::newRow("a gap at the end") << 25.0 << qint64(160000) << Stamps{kClock, kClock + 40000, kClock + 80000, kClock + 160000}
                                      << Times{0, 40000, 80000, 120000};
    QTest::newRow("a slow end") << 25.0 << qint64(320000)
                                << Stamps{kClock, kClock + 40000, kClock + 120000, kClock + 200000, kClock + 280000}
                                << Times{0, 40000, 120000, 200000, 280000};
}

void TestFrameTimeline::placesPicturesByTheirStamps()
{
    QFETCH(double, fps);
    QFETCH(qint64, lengthUs);
    QFETCH(Stamps, stamps);
    QFETCH(Times, times);
    FrameTimeline timeline(fps, lengthUs);
    Times placed;
    for (qint64 stamp : stamps)
        placed << timeline.place(stamp).timeUs;
    QCOMPARE(placed, times);
    timeline.reset();
    QCOMPARE(timeline.place(stamps.last()).timeUs, qint64(0));
}

// The end of the announced length is told by the stamps alone, a jump of any size included: a
// file cut off jumps from its last picture to the second pass by the length it announces.
void TestFrameTimeline::tellsWhereTheAnnouncedLengthEnds()
{
    FrameTimeline timeline(25.0, 8000000);
    QVERIFY(!timeline.place(0).pastLength);
    QVERIFY(!timeline.place(kClock + 40000).pastLength);
    const FrameTimeline::Placement jumped = timeline.place(kClock + 40000 + 7960000);
    QCOMPARE(jumped.timeUs, qint64(80000));
    QCOMPARE(jumped.stampedUs, qint64(8000000));
    QVERIFY(jumped.pastLength);
}

void TestFrameTimeline::countsOnWhereTheClockStartsAnew_data()
{
    QTest::addColumn<Stamps>("stamps");
    QTest::addColumn<Times>("stamped");

    // Two recordings glued, the second one's clock starting where the first one's did: counted on
    // from the picture before.
    QTest::newRow("two recordings glued") << Stamps{kClock, kClock + 40000, kClock + 1040000, kClock + 40000, kClock + 80000}
                                          << Times{0, 40000, 1040000, 1080000, 1120000};
    // A stamp a little early is jitter, not a new clock.
    QTest::newRow("a stamp a little early") << Stamps{kClock, kClock + 40000, kClock + 80000, kClock + 40000}
                                            << Times{0, 40000, 80000, 40000};
}

// Where the pictures lie by their stamps, for telling the end of the file: counted on over a
// clock that starts anew.
void TestFrameTimeline::countsOnWhereTheClockStartsAnew()
{
    QFETCH(Stamps, stamps);
    QFETCH(Times, stamped);
    FrameTimeline timeline(25.0, 8000000);
    Times placed;
    for (qint64 stamp : stamps)
        placed << timeline.place(stamp).stampedUs;
    QCOMPARE(placed, stamped);
}

void TestFrameTimeline::findsTheSecondPass_data()
{
    QTest::addColumn<QList<quint64>>("hashes");
    QTest::addColumn<int>("lengthPictures");
    QTest::addColumn<qint64>("boundary");

    QList<quint64> file;
    for (quint64 i = 0; i < 20; ++i)
        file << 1000 + i;
    QTest::newRow("whole second pass") << file + file.mid(0, 5) << 20 << qint64(20);
    QTest::newRow("second pass without its first picture") << file + file.mid(1, 5) << 20 << qint64(20);
    QTest::newRow("a picture of the second pass dropped")
        << file + QList<quint64>{1000, 1001, 1003, 1004} << 20 << qint64(20);
    // A file longer than it announces: its own pictures past the length are no second pass.
    QTest::newRow("pictures past the length") << file + file.mid(0, 4) << 17 << qint64(20);
    // Ended while the second pass had only begun.
    QTest::newRow("second pass only begun") << file + file.mid(0, 1) << 20 << qint64(20);
    QTest::newRow("no second pass") << file << 20 << qint64(-1);
    // Stamps that put the pictures past the length from the first ones on (made up by the
    // decoder): a picture repeats no picture but one before it.
    QTest::newRow("past the length from the start, no second pass") << file << 2 << qint64(-1);
    QTest::newRow("past the length from the start, a second pass") << file + file.mid(0, 5) << 2 << qint64(20);
    QTest::newRow("a single picture") << QList<quint64>{7, 7, 7} << 1 << qint64(1);
}

void TestFrameTimeline::findsTheSecondPass()
{
    QFETCH(QList<quint64>, hashes);
    QFETCH(int, lengthPictures);
    QFETCH(qint64, boundary);
    SecondPassFinder finder;
    for (int i = 0; i < hashes.size(); ++i) {
        finder.add(i, hashes.at(i), i >= lengthPictures - 2);
        // Nothing from the boundary on is ever released as the first pass.
        QVERIFY(boundary < 0 || finder.settledBefore() <= boundary);
    }
    finder.finish();
    QCOMPARE(finder.boundary(), boundary);
    QCOMPARE(SecondPassFinder::hash(reinterpret_cast<const quint8 *>("abcdefghij"), 10),
             SecondPassFinder::hash(reinterpret_cast<const quint8 *>("abcdefghij"), 10));
    QVERIFY(SecondPassFinder::hash(reinterpret_cast<const quint8 *>("abcdefghij"), 10)
            != SecondPassFinder::hash(reinterpret_cast<const quint8 *>("abcdefghik"), 10));
}

QTEST_GUILESS_MAIN(TestFrameTimeline)
#include "tst_frametimeline.moc"
