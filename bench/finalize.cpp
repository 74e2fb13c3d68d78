// Times the video finalizer against ffmpeg re-encoding the same video at the same settings
// (MPEG-4 video at 200 kbit/s, 720 x 576, 25 fps, in AVI) and prints the throughput ratio
// (ffmpeg's time / the finalizer's time; 1.0 = as fast) for each of several sources: the median
// of the rounds' ratios, their range, and the machine's load (one-minute average) over the rounds.
// The two run in turns, one round each, and each round the other goes first, so that a change in
// the machine's load or a warm file cache falls on both alike. Each finalized file, and ffmpeg's
// copy beside it, is checked frame by frame: every source frame once and in order, and no decode
// error.
//
// Usage: bench_finalize [seconds of video] [rounds] [sources]
// sources: a comma-separated choice of "pal", "h264" and "mpeg2" (default: all three).
// The videos are generated with ffmpeg (default 60 s each), a moving test picture with each
// frame's number drawn across it as ten black or white boxes (bit b of the number in box b, from
// the left):
//   pal    720 x 576 at 25 fps, MPEG-2 at a fixed quantizer in an MPEG program stream, no sound;
//   h264   1920 x 1080 at 25 fps, H.264 with B-frames (x264, preset veryfast), AAC sound, in MP4;
//   mpeg2  720 x 576 at 25 fps, MPEG-2 at 5 Mbit/s with B-frames, MP2 sound, in a program stream.

#include "benchsupport.h"
#include "support/framestripes.h"
#include "video/videofinalyzer.h"
#include "video/videoplatform.h"
#include "video/vlcbackend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

namespace {

struct Source
{
    QString key;
    QString description;
    QString fileName;
    int width;
    int height;
    // ffmpeg's options after the test picture (input 0) and, when there is sound, a tone (input 1).
    QStringList encoding;
    bool sound;
};

// The three kinds of video: the usual inspection format, and two that are harder to decode.
QList<Source> sources()
{
    const auto options = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char(' ')); };
    return {
        {QStringLiteral("pal"), QStringLiteral("PAL MPEG-2, program stream"), QStringLiteral("inspection.mpg"), 720, 576,
         options("-c:v mpeg2video -q:v 4 -f mpeg"), false},
        {QStringLiteral("h264"), QStringLiteral("1080p H.264 + AAC, MP4"), QStringLiteral("inspection-h264.mp4"), 1920,
         1080, options("-c:v libx264 -preset veryfast -bf 3 -pix_fmt yuv420p -c:a aac -b:a 128k -f mp4"), true},
        {QStringLiteral("mpeg2"), QStringLiteral("PAL MPEG-2 5 Mbit/s + MP2, program stream"),
         QStringLiteral("inspection-5m.mpg"), 720, 576,
         options("-c:v mpeg2video -b:v 5M -bf 2 -c:a mp2 -b:a 192k -f mpeg"), true},
    };
}

bool runFfmpeg(const QStringList &arguments)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")} + arguments);
    return ffmpeg.waitForFinished(-1) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

// Processor time used so far, user and system, in milliseconds: by this process or by its
// finished children.
qint64 cpuMs(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

// Milliseconds of one finalize, or -1 when it failed.
qint64 timeFinalizer(const QString &video)
{
    VideoFinalyzer finalyzer(video, OverlayPages());
    QEventLoop loop;
    QObject::connect(&finalyzer, &VideoFinalyzer::finished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    finalyzer.finalize();
    loop.exec();
    const qint64 ms = timer.elapsed();
    if (!finalyzer.succeeded()) {
        std::fprintf(stderr, "finalize failed: %s\n", qPrintable(finalyzer.errorString()));
        return -1;
    }
    return ms;
}

qint64 timeFfmpeg(const QString &video, const QString &output)
{
    QElapsedTimer timer;
    timer.start();
    if (!runFfmpeg({QStringLiteral("-i"), video, QStringLiteral("-an"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
                    QStringLiteral("-b:v"), QStringLiteral("200k"), QStringLiteral("-s"), QStringLiteral("720x576"),
                    QStringLiteral("-r"), QStringLiteral("25"), output}))
        return -1;
    return timer.elapsed();
}

// The drawing of the frame numbers on a width x height picture: a black band across it, and box
// b (a tenth of the width) white while bit b of n is set. Scaled to 720 x 576 the band lies at
// rows 272 to 303, where checkFrames() reads it.
QString numberBoxes(int width, int height)
{
    const int top = height * 272 / 576;
    const int band = height * 32 / 576;
    const int box = width / 10;
    QString filter = QStringLiteral("drawbox=x=0:y=%1:w=%2:h=%3:color=black:t=fill").arg(top).arg(width).arg(band);
    for (int bit = 0; bit < 10; ++bit)
        filter += QStringLiteral(",drawbox=x=%1:y=%2:w=%3:h=%4:color=white:t=fill:enable='mod(floor(n/%5),2)'")
                      .arg(bit * box)
                      .arg(top)
                      .arg(box)
                      .arg(band)
                      .arg(1 << bit);
    return filter;
}

bool makeSource(const Source &source, const QString &path, int seconds)
{
    QStringList arguments{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("testsrc2=size=%1x%2:rate=25:duration=%3,%4")
                              .arg(source.width)
                              .arg(source.height)
                              .arg(seconds)
                              .arg(numberBoxes(source.width, source.height))};
    if (source.sound) {
        arguments << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
                  << QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds)
                  << QStringLiteral("-map") << QStringLiteral("0:v") << QStringLiteral("-map") << QStringLiteral("1:a");
    }
    return runFfmpeg(arguments + source.encoding + QStringList{path});
}

// The number of video frames ffmpeg decodes from path; -1 when it cannot tell.
int decodedFrames(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                   QStringLiteral("-count_frames"), QStringLiteral("-show_entries"),
                   QStringLiteral("stream=nb_read_frames"), QStringLiteral("-of"), QStringLiteral("default=nw=1:nk=1"),
                   path});
    if (!ffprobe.waitForFinished(-1) || ffprobe.exitCode() != 0)
        return -1;
    bool ok = false;
    const int frames = QString::fromLatin1(ffprobe.readAllStandardOutput()).trimmed().toInt(&ok);
    return ok ? frames : -1;
}

// Compares the frame numbers of output with 0 .. frames - 1 and prints the result; false on any
// difference or decode error. Every frame ffmpeg decodes counts once, whatever its time stamp.
bool checkFrames(const QString &output, int frames)
{
    const int width = 720;
    const int rows = 16;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), output,
                                            QStringLiteral("-vf"), QStringLiteral("scale=720:576,crop=720:16:0:280"),
                                            QStringLiteral("-fps_mode"), QStringLiteral("passthrough"),
                                            QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
                                            QStringLiteral("gray"), QStringLiteral("-")});
    ffmpeg.waitForFinished(-1);
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    const QByteArray errors = ffmpeg.readAllStandardError().trimmed();
    const int frameBytes = width * rows;
    int count = 0;
    int wrong = 0;
    int firstWrong = -1;
    for (int offset = 0; offset + frameBytes <= bytes.size(); offset += frameBytes, ++count) {
        const auto *pixels = reinterpret_cast<const uchar *>(bytes.constData() + offset);
        const int number = TestVideos::stripeNumber(pixels, width, rows);
        // Numbers count to 1023 and start again.
        if (number != count % 1024) {
            ++wrong;
            if (firstWrong < 0)
                firstWrong = count;
        }
    }
    const int errorLines = errors.isEmpty() ? 0 : errors.count('\n') + 1;
    std::printf("  frame check: %d of %d frames, %d out of place (first at %d), %d decode error lines\n", count, frames,
                wrong, firstWrong, errorLines);
    return count == frames && wrong == 0 && errorLines == 0;
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

struct Result
{
    QString description;
    double ratio = 0.0;
    double fewestRatio = 0.0;
    double mostRatio = 0.0;
    double lowestLoad = 0.0;
    double highestLoad = 0.0;
    bool framesRight = true;
};

// One round's times: wall clock and processor, in milliseconds; -1 when a run failed.
struct Round
{
    qint64 finalizer = -1;
    qint64 finalizerCpu = 0;
    qint64 ffmpeg = -1;
    qint64 ffmpegCpu = 0;
};

void runFinalizer(const QString &video, Round *round)
{
    const qint64 cpu = cpuMs(RUSAGE_SELF);
    round->finalizer = timeFinalizer(video);
    round->finalizerCpu = cpuMs(RUSAGE_SELF) - cpu;
}

void runBaseline(const QString &video, const QString &output, Round *round)
{
    const qint64 cpu = cpuMs(RUSAGE_CHILDREN);
    round->ffmpeg = timeFfmpeg(video, output);
    round->ffmpegCpu = cpuMs(RUSAGE_CHILDREN) - cpu;
}

// Generates one source, times both encoders on it rounds times, in turns, and prints each round
// and the medians; false when a step failed (the ratio is then 0).
bool benchSource(const Source &source, const QString &folder, int seconds, int rounds, Result *result)
{
    result->description = source.description;
    const QString video = folder + QLatin1Char('/') + source.fileName;
    const QString baselineCopy = folder + QStringLiteral("/ffmpeg.avi");
    std::printf("%s (%s, %d s)\n", qPrintable(source.key), qPrintable(source.description), seconds);
    std::fflush(stdout);
    if (!makeSource(source, video, seconds)) {
        std::fprintf(stderr, "ffmpeg could not make the %s video\n", qPrintable(source.key));
        return false;
    }
    // Every source is 25 fps: the copy holds each of its frames once.
    const int frames = decodedFrames(video);
    if (frames != seconds * 25)
        std::printf("  the source has %d frames, not %d\n", frames, seconds * 25);
    if (frames <= 0)
        return false;
    std::vector<qint64> ours;
    std::vector<qint64> baseline;
    std::vector<qint64> oursCpu;
    std::vector<qint64> baselineCpu;
    std::vector<double> ratios;
    std::vector<double> loads;
    for (int number = 0; number < rounds; ++number) {
        Round round;
        const double load = BenchSupport::machineLoad();
        const bool oursFirst = number % 2 == 0;
        if (oursFirst) {
            runFinalizer(video, &round);
            runBaseline(video, baselineCopy, &round);
        } else {
            runBaseline(video, baselineCopy, &round);
            runFinalizer(video, &round);
        }
        if (round.finalizer < 0 || round.ffmpeg < 0)
            return false;
        const double ratio = double(round.ffmpeg) / double(std::max<qint64>(1, round.finalizer));
        std::printf("  round %d (%s first, load %.2f): finalizer %lld ms (processor %lld ms), ffmpeg %lld ms "
                    "(processor %lld ms), ratio %.2f\n",
                    number + 1, oursFirst ? "finalizer" : "ffmpeg", load, static_cast<long long>(round.finalizer),
                    static_cast<long long>(round.finalizerCpu), static_cast<long long>(round.ffmpeg),
                    static_cast<long long>(round.ffmpegCpu), ratio);
        if (!checkFrames(VideoFinalyzer::outputPath(video), frames))
            result->framesRight = false;
        // The baseline is held to the same: a copy that lost frames would be no fair floor.
        std::printf("  ffmpeg's copy:\n");
        if (!checkFrames(baselineCopy, frames))
            result->framesRight = false;
        std::fflush(stdout);
        ours.push_back(round.finalizer);
        baseline.push_back(round.ffmpeg);
        oursCpu.push_back(round.finalizerCpu);
        baselineCpu.push_back(round.ffmpegCpu);
        ratios.push_back(ratio);
        loads.push_back(load);
    }
    result->ratio = median(ratios);
    result->fewestRatio = *std::min_element(ratios.begin(), ratios.end());
    result->mostRatio = *std::max_element(ratios.begin(), ratios.end());
    result->lowestLoad = *std::min_element(loads.begin(), loads.end());
    result->highestLoad = *std::max_element(loads.begin(), loads.end());
    std::printf("  medians of %d: finalizer %lld ms (processor %lld ms), ffmpeg %lld ms (processor %lld ms)\n", rounds,
                static_cast<long long>(median(ours)), static_cast<long long>(median(oursCpu)),
                static_cast<long long>(median(baseline)), static_cast<long long>(median(baselineCpu)));
    std::printf("  throughput ratio (ffmpeg time / finalizer time): %.2f (%.2f-%.2f), load %.2f-%.2f\n", result->ratio,
                result->fewestRatio, result->mostRatio, result->lowestLoad, result->highestLoad);
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // The program's allocator settings: libvlc's threads allocate a block for every picture.
    VideoPlatform::limitAllocatorArenas();
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 60;
    const int rounds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 3;
    const QStringList chosen = argc > 3 ? QString::fromLocal8Bit(argv[3]).split(QLatin1Char(',')) : QStringList();
    if (seconds < 1 || rounds < 1) {
        std::fprintf(stderr, "usage: bench_finalize [seconds of video] [rounds] [pal,h264,mpeg2]\n");
        return 2;
    }
    QTemporaryDir dir;
    VLCBackend::getInstance();
    bool allRan = true;
    QList<Result> results;
    for (const Source &source : sources()) {
        if (!chosen.isEmpty() && !chosen.contains(source.key))
            continue;
        Result result;
        if (!benchSource(source, dir.path(), seconds, rounds, &result))
            allRan = false;
        results << result;
    }
    if (results.isEmpty()) {
        std::fprintf(stderr, "no such source: %s\n", argv[3]);
        return 2;
    }
    std::printf("finalize %d s of each video, medians (range) of %d rounds, the machine's load over them:\n", seconds, rounds);
    bool framesRight = true;
    for (const Result &result : qAsConst(results)) {
        std::printf("  %-45s ratio %.2f (%.2f-%.2f), load %.2f-%.2f, frames %s\n", qPrintable(result.description),
                    result.ratio, result.fewestRatio, result.mostRatio, result.lowestLoad, result.highestLoad,
                    result.framesRight ? "right" : "WRONG");
        framesRight = framesRight && result.framesRight;
    }
    return allRan && framesRight ? 0 : 1;
}
