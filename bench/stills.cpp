// Times the picture a player at rest shows (see StillDecoder), per kind of source video: the
// picture due at random places (a pause or a jump, decoded from the key picture before it) and
// single frames on and back, each as median and worst. The baseline is ffmpeg taking the same
// pictures one by one (-ss before -i, which also decodes from the key picture before the place;
// its time includes starting the program). Every picture is checked to be the frame of its
// position.
//
// Usage: bench_stills [places per kind] [kind name filter]
// The videos are the numbered source kinds of the tests, made with ffmpeg at their test length.

#include "support/testvideos.h"
#include "video/stilldecoder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Figures
{
    double median = 0;
    double worst = 0;
};

Figures figuresOf(std::vector<double> ms)
{
    if (ms.empty())
        return {};
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

double ffmpegMs(const QString &video, qint64 positionMs)
{
    QElapsedTimer clock;
    clock.start();
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-ss"),
                                            QString::number(positionMs / 1000.0, 'f', 3), QStringLiteral("-i"), video,
                                            QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-f"),
                                            QStringLiteral("null"), QStringLiteral("-")});
    ffmpeg.waitForFinished(-1);
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int places = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const QString filter = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QTemporaryDir dir;
    std::printf("%-52s %17s %17s %17s %17s %7s %s\n", "source", "place med/worst", "next med/worst", "back med/worst",
                "ffmpeg med/worst", "ratio", "exact");
    int wrong = 0;
    for (const TestVideos::SourceKind &kind : TestVideos::sourceKinds()) {
        if (!filter.isEmpty() && !kind.name.contains(filter, Qt::CaseInsensitive))
            continue;
        const QString video = TestVideos::numberedSource(dir.path(), kind);
        const QList<double> times = TestVideos::frameTimes(video);
        const QList<int> numbers = TestVideos::frameNumbers(video);
        if (video.isEmpty() || times.isEmpty() || times.size() != numbers.size()) {
            std::printf("%-52s cannot be made\n", qPrintable(kind.name));
            continue;
        }
        const qint64 lengthMs = qint64(times.last() * 1000);
        QRandomGenerator random(69);
        std::vector<double> placeMs, nextMs, backMs, baselineMs;
        int exact = 0;
        int taken = 0;
        StillDecoder decoder(video);
        const auto timed = [&](std::vector<double> &into, auto take) {
            QElapsedTimer clock;
            clock.start();
            const StillPicture picture = take();
            into.push_back(clock.nsecsElapsed() / 1e6);
            ++taken;
            const int frame = TestVideos::frameAt(times, picture.positionMs());
            if (frame >= 0 && TestVideos::pictureNumber(picture.image) == numbers.at(frame))
                ++exact;
        };
        for (int i = 0; i < places; ++i) {
            const qint64 at = random.bounded(int(lengthMs) + 1);
            timed(placeMs, [&] { return decoder.pictureAt(at); });
            timed(nextMs, [&] { return decoder.nextPicture(); });
            timed(backMs, [&] { return decoder.previousPicture(); });
            timed(backMs, [&] { return decoder.previousPicture(); });
            baselineMs.push_back(ffmpegMs(video, at));
        }
        wrong += taken - exact;
        const Figures place = figuresOf(placeMs);
        const Figures next = figuresOf(nextMs);
        const Figures back = figuresOf(backMs);
        const Figures baseline = figuresOf(baselineMs);
        std::printf("%-52s %8.1f/%8.1f %8.1f/%8.1f %8.1f/%8.1f %8.1f/%8.1f %7.2f %d/%d\n", qPrintable(kind.name),
                    place.median, place.worst, next.median, next.worst, back.median, back.worst, baseline.median,
                    baseline.worst, place.median > 0 ? baseline.median / place.median : 0.0, exact, taken);
        std::fflush(stdout);
    }
    std::printf("times in ms; ratio: ffmpeg's median / the place median (above 1: faster than ffmpeg)\n");
    return wrong == 0 ? 0 : 1;
}
