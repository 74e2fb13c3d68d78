// Times how long the window's thread is held while the user moves the program's player as it
// plays, on an X server, the 12 s beeping inspection video of the tests (PAL MPEG-2 with MP2
// sound, its frames numbered). Four handlings: the slider dragged while playing (seven steps of a
// second, one every 60 ms), pause and play at once three times (the play before has not shown its
// first picture yet), a jump of 5 s a tenth of a second after a play from a pause, and a pause as
// the slider is let go. For each it prints the longest call into the player and the longest time
// the event loop did not turn (between two turns of a 5 ms timer), against a floor measured in the
// same round: the longest such time while the same player plays the same stretch (from the same
// place, as long as the handling was watched) with no move; and the ratio of the two stalls
// (handling / floor). Each round goes through the four handlings, each followed by its floor, whose
// length is the handling's; printed are each round, then median and worst over the rounds, with
// the machine's load (one-minute average) over them.
//
// Each round checks what it timed: after the handling the player plays on, or comes to where it
// was sent, or rests on the picture of the last place the slider went to; the floor's player plays
// on through its stretch.
//
// libvlc plays the sound into a sound server of the bench's own (a silent output), as a user's
// machine has one running; with --without-sound it finds none, as in the tests.
//
// Usage (on a display of its own, as the video tests run):
//   scripts/with-xvfb.sh build/bench/bench_playermoves [rounds] [--without-sound]   (default 5)

#include "benchcheck.h"
#include "benchsupport.h"
#include "support/playbackwatch.h"
#include "support/testvideos.h"
#include "video/cliprenderer.h"
#include "video/videoplatform.h"
#include "video/videoplayer.h"
#include "video/vlcbackend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace {

const int kWatchdogMs = 30000;

QTime at(int seconds)
{
    return QTime(0, 0).addSecs(seconds);
}

// The event loop runs for ms, as the window's loop runs between two actions of the user. Not
// QTest::qWait: it sleeps 10 ms between its turns, which the stall watch would count.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The event loop runs until done() holds, looked at every 5 ms, at most limitMs; whether it held.
bool runUntil(const std::function<bool()> &done, int limitMs = kWatchdogMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer look;
    look.setTimerType(Qt::PreciseTimer);
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    look.start();
    loop.exec();
    return done();
}

// How long the window's thread was held: the longest of the player's calls made through call(), and
// the longest time between two turns of its event loop (a 5 ms timer's), from construction on.
class StallWatch : public QObject
{
public:
    StallWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { note(); });
        m_sinceTurn.start();
        m_timer.start();
    }
    template <typename Call>
    void call(Call &&doIt)
    {
        QElapsedTimer timer;
        timer.start();
        doIt();
        m_longestCallNs = std::max(m_longestCallNs, timer.nsecsElapsed());
    }
    void note()
    {
        m_longestStallNs = std::max(m_longestStallNs, m_sinceTurn.nsecsElapsed());
        m_sinceTurn.restart();
    }
    double longestCallMs() const { return m_longestCallNs / 1e6; }
    double longestStallMs() const { return m_longestStallNs / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTurn;
    qint64 m_longestCallNs = 0;
    qint64 m_longestStallNs = 0;
};

enum class Handling {
    DragWhilePlaying,
    PlayAfterPause,
    MoveAfterPlay,
    PauseWhileMoving,
};

struct Kind
{
    Handling handling;
    const char *name;
};

const Kind kKinds[] = {
    {Handling::DragWhilePlaying, "slider dragged while playing"},
    {Handling::PlayAfterPause, "pause and play at once, three times"},
    {Handling::MoveAfterPlay, "a jump just after a play from a pause"},
    {Handling::PauseWhileMoving, "pause as the slider is let go"},
};

// One handling or one floor, watched: its longest call (none for a floor) and stall, and how long
// it was watched.
struct Watched
{
    double callMs = 0;
    double stallMs = 0;
    qint64 lengthMs = 0;
};

// A new player for the video, as the program makes one for an inspection, played from the start
// until it is past its first second: where both a handling and its floor begin.
std::unique_ptr<VideoPlayer> playing(QWidget *widget, const QString &video, const QString &what)
{
    auto player = std::make_unique<VideoPlayer>(widget);
    player->setFile(video);
    player->play();
    ClipRenderer *renderer = player->clipRenderer();
    const bool started = player->isLoaded() && runUntil([&] { return renderer->currentTimeMs() >= 1000; });
    return BenchCheck::check(started, what + QStringLiteral(": the video did not play")) ? std::move(player) : nullptr;
}

Watched handle(QWidget *widget, const QString &video, const Kind &kind)
{
    const QString name = QString::fromLatin1(kind.name);
    const std::unique_ptr<VideoPlayer> player = playing(widget, video, name);
    if (!player)
        return {};
    ClipRenderer *renderer = player->clipRenderer();
    QElapsedTimer clock;
    clock.start();
    StallWatch watch;
    const auto playsOn = [&] { BenchCheck::check(renderer->isPlaying(), name + QStringLiteral(": it does not play on")); };
    const auto reaches = [&](qint64 ms) {
        BenchCheck::check(runUntil([&] { return renderer->currentTimeMs() >= ms; }),
                          name + QStringLiteral(": it did not come to %1 ms").arg(ms));
    };
    switch (kind.handling) {
    case Handling::DragWhilePlaying:
        for (int second = 2; second <= 8; ++second) {
            watch.call([&] { player->seek(at(second)); });
            runFor(60);
        }
        playsOn();
        reaches(8500);
        break;
    case Handling::PlayAfterPause:
        for (int i = 0; i < 3; ++i) {
            watch.call([&] { player->pause(); });
            runFor(150);
            watch.call([&] { player->play(); });
            runFor(150);
        }
        playsOn();
        break;
    case Handling::MoveAfterPlay:
        watch.call([&] { player->pause(); });
        runFor(300);
        watch.call([&] { player->play(); });
        runFor(100);
        watch.call([&] { player->seekRelative(5000); });
        playsOn();
        reaches(6500);
        break;
    case Handling::PauseWhileMoving:
        watch.call([&] { player->seek(at(6)); });
        watch.call([&] { player->pause(); });
        runFor(500);
        break;
    }
    const Watched watched{watch.longestCallMs(), watch.longestStallMs(), clock.elapsed()};
    if (kind.handling == Handling::PauseWhileMoving) {
        // At rest on the picture of the place the slider went to, as a move there at rest shows.
        BenchCheck::check(!renderer->isPlaying(), name + QStringLiteral(": it plays on"));
        player->settle();
        const QTime paused = player->position();
        player->seekToPicture(at(6));
        player->settle();
        BenchCheck::check(player->position() == paused,
                          name + QStringLiteral(": it rests at %1, not on the picture of 6 s (%2)")
                                     .arg(paused.toString(QStringLiteral("HH:mm:ss.zzz")),
                                          player->position().toString(QStringLiteral("HH:mm:ss.zzz"))));
    }
    player->stop();
    return watched;
}

// The floor: the same player plays on from the same place for lengthMs, with no move.
Watched floorOf(QWidget *widget, const QString &video, const Kind &kind, qint64 lengthMs)
{
    const QString name = QString::fromLatin1(kind.name) + QStringLiteral(", floor");
    const std::unique_ptr<VideoPlayer> player = playing(widget, video, name);
    if (!player)
        return {};
    ClipRenderer *renderer = player->clipRenderer();
    const qint64 fromMs = renderer->currentTimeMs();
    QElapsedTimer clock;
    clock.start();
    StallWatch watch;
    runFor(static_cast<int>(lengthMs));
    const Watched watched{0, watch.longestStallMs(), clock.elapsed()};
    // Played on at its pace, give or take what the loaded machine holds it back.
    BenchCheck::check(renderer->isPlaying() && renderer->currentTimeMs() >= fromMs + lengthMs / 2,
                      name + QStringLiteral(": it played from %1 ms to %2 ms in %3 ms")
                                 .arg(fromMs)
                                 .arg(renderer->currentTimeMs())
                                 .arg(lengthMs));
    player->stop();
    return watched;
}

struct Figures
{
    double median = 0;
    double worst = 0;
};

Figures figuresOf(const std::vector<double> &values)
{
    return {BenchSupport::median(values), *std::max_element(values.begin(), values.end())};
}

struct Rounds
{
    std::vector<double> callMs;
    std::vector<double> stallMs;
    std::vector<double> floorMs;
    std::vector<double> ratios;
};

} // namespace

int main(int argc, char *argv[])
{
    bool withSound = true;
    int rounds = 5;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--without-sound") == 0)
            withSound = false;
        else
            rounds = atoi(argv[i]);
    }
    if (rounds < 1 || qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "usage (on an X server): bench_playermoves [rounds] [--without-sound]\n");
        return 2;
    }
    // As the program's main() does, before any thread exists.
    VideoPlatform::limitAllocatorArenas();
    VideoPlatform::initThreads();
    QApplication app(argc, argv);
    if (VideoPlatform::isHeadless()) {
        std::fprintf(stderr, "the player draws into windows on X11 only, not on %s\n",
                     qPrintable(QGuiApplication::platformName()));
        return 2;
    }
    BenchSupport::quietMessages();

    // The sound server comes before libvlc, which looks for one as it starts.
    QTemporaryDir dir;
    std::unique_ptr<PlaybackWatch::SoundServer> soundServer;
    if (withSound) {
        soundServer = std::make_unique<PlaybackWatch::SoundServer>();
        if (!soundServer->failure().isEmpty()) {
            std::fprintf(stderr, "no sound server: %s\n", qPrintable(soundServer->failure()));
            return 2;
        }
    } else {
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(dir.filePath(QStringLiteral("no-sound-server"))));
    }
    const QString video = TestVideos::beeping(dir.path(), QStringLiteral("beeping.mpg"), 12);
    if (video.isEmpty())
        return 1;
    VLCBackend::getInstance();
    QWidget widget;
    widget.resize(360, 288);
    widget.show();
    if (!runUntil([&] { return widget.windowHandle() && widget.windowHandle()->isExposed(); })) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    std::printf("the 12 s beeping PAL video, %s, %d rounds, a 360 x 288 window on %s\n",
                withSound ? "sound into a silent sound server" : "no sound server", rounds,
                qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
    // The first play loads libvlc's modules and the display's drivers, which stay: it is no round.
    {
        const std::unique_ptr<VideoPlayer> first = playing(&widget, video, QStringLiteral("the first play"));
        if (!first)
            return BenchCheck::checkedExit();
    }

    std::vector<Rounds> results(std::size(kKinds));
    std::vector<double> loads;
    for (int round = 1; round <= rounds; ++round) {
        const double load = BenchSupport::machineLoad();
        loads.push_back(load);
        std::printf("round %d (load %.2f)\n", round, load);
        for (std::size_t k = 0; k < std::size(kKinds); ++k) {
            const Watched handled = handle(&widget, video, kKinds[k]);
            const Watched floor = floorOf(&widget, video, kKinds[k], handled.lengthMs);
            const double ratio = handled.stallMs / std::max(floor.stallMs, 1e-3);
            std::printf("  %-40s call %6.1f ms, stall %6.1f ms over %5lld ms; floor: stall %6.1f ms over %5lld ms; "
                        "ratio %5.2f\n",
                        kKinds[k].name, handled.callMs, handled.stallMs, static_cast<long long>(handled.lengthMs),
                        floor.stallMs, static_cast<long long>(floor.lengthMs), ratio);
            std::fflush(stdout);
            results[k].callMs.push_back(handled.callMs);
            results[k].stallMs.push_back(handled.stallMs);
            results[k].floorMs.push_back(floor.stallMs);
            results[k].ratios.push_back(ratio);
        }
    }

    std::printf("medians / worst of %d rounds, load %.2f-%.2f (goal: stall at most 100 ms):\n", rounds,
                *std::min_element(loads.begin(), loads.end()), *std::max_element(loads.begin(), loads.end()));
    std::printf("  %-40s %-17s %-17s %-17s %-17s\n", "", "call ms", "stall ms", "floor's stall ms", "stall / floor");
    std::printf("  %-40s %8s %8s %8s %8s %8s %8s %8s %8s\n", "handling", "median", "worst", "median", "worst", "median",
                "worst", "median", "worst");
    for (std::size_t k = 0; k < std::size(kKinds); ++k) {
        const Figures call = figuresOf(results[k].callMs);
        const Figures stall = figuresOf(results[k].stallMs);
        const Figures floor = figuresOf(results[k].floorMs);
        const Figures ratio = figuresOf(results[k].ratios);
        std::printf("  %-40s %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %8.2f %8.2f\n", kKinds[k].name, call.median,
                    call.worst, stall.median, stall.worst, floor.median, floor.worst, ratio.median, ratio.worst);
    }
    return BenchCheck::checkedExit();
}
