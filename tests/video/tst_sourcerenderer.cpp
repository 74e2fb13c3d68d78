/*
 * Checks how VLCSourceRenderer turns its settings into libvlc media options and a sout chain, then
 * runs two such chains through libvlc: one decodes a short PAL clip into memory and one encodes
 * frames pulled from memory into an AVI file. Decoded and Produced are the callback targets. Their
 * static functions go to setupSmem or setupImem, with the struct itself as the opaque data pointer
 * that each callback casts back. initTestCase writes the clip that the decoding and end-report
 * tests read. The last test feeds made-up libvlc events into the static eventCallback and polls
 * takeEndReport to see that an input's end is reported once.
 */
#include "support/testenv.h"
#include "support/testvideos.h"
#include "video/videoframe.h"
#include "video/vlcbackend.h"
#include "video/vlceventwaiter.h"
#include "video/vlcmedia.h"
#include "video/vlcmemorysource.h"
#include "video/vlcsource.h"
#include "video/vlcsourcerenderer.h"

#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Addresses above 4 GiB, as pointers on this platform are: the options must carry them whole.
void *const kData = reinterpret_cast<void *>(quintptr(0x7f0012345678));
// Fake addresses that are never called: options() only compares how they appear in option texts.
// kPrerender has the same address as kGet, so the rows for both callbacks expect one shared text.
const auto kGet = reinterpret_cast<VLCSourceRenderer::ImemGetCallback>(quintptr(0x7f00aabbccd0));
const auto kRelease = reinterpret_cast<VLCSourceRenderer::ImemReleaseCallback>(quintptr(0x7f0000001230));
const auto kPrerender = reinterpret_cast<VLCSourceRenderer::SmemPrerenderCallback>(quintptr(0x7f00aabbccd0));
const auto kPostrender = reinterpret_cast<VLCSourceRenderer::SmemPostrenderCallback>(quintptr(0x7f0000004560));
// The texts that options_data expects for the addresses above. kFunctionText serves both imem-get
// and video-prerender-callback.
const char *const kDataText = "139638282147448";
const char *const kFunctionText = "139640841161936";
const char *const kSecondText = "139637976732208";
const char *const kPostText = "139637976745312";

// Selects which setup options() applies. The data table stores it as an int, and options() casts
// it back with Chain(chain).
enum Chain { PlainPlayer, MemoryInput, FileOutputOnly, DecodeToMemory, DecodeToMemoryInTime, EncodeMemoryToFile };

// Frames decoded through the memory output.
struct Decoded
{
    // Locked in prerender and unlocked in postrender, so the buffer is not resized while libvlc is
    // still writing one frame into it.
    QMutex mutex;
    QByteArray buffer;
    int frames = 0;
    size_t size = 0;
    int bitsPerPixel = 0;
    QList<int64_t> stamps;

    // Resizes the byte array to the size libvlc asks for and hands out its data, which libvlc
    // fills before it calls postrender.
    static void prerender(void *data, uint8_t **buffer, size_t size)
    {
        auto *self = static_cast<Decoded *>(data);
        self->mutex.lock(); // held until postrender, as the workflows do
        self->buffer.resize(int(size));
        *buffer = reinterpret_cast<uint8_t *>(self->buffer.data());
    }
    // Keeps the size and depth of the latest frame and every pts. decodesIntoMemory reads these
    // fields only after playToTheEnd has stopped the renderer.
    static void postrender(void *data, uint8_t *, int, int, int bitsPerPixel, size_t size, int64_t pts)
    {
        auto *self = static_cast<Decoded *>(data);
        ++self->frames;
        self->size = size;
        self->bitsPerPixel = bitsPerPixel;
        self->stamps << pts;
        self->mutex.unlock();
    }
};

// Frames handed to the memory input: grey pictures, then the end of the stream.
struct Produced
{
    // Fifty frames, 40000 apart, give stamps of 40000, 80000 and so on up to 2000000.
    static const int kFrames = 50;
    // A single 720 x 576 picture at 4 bytes per pixel, every byte 0x80; each frame handed out
    // points at it.
    QByteArray picture = QByteArray(720 * 576 * 4, char(0x80));
    int handedOut = 0;
    int64_t pts = 0;

    // Returns 0 with a frame, or 1 to end the stream. The end comes for any cookie not starting
    // with '0' (the location sets cookie=0) or once kFrames frames are out. dts is left as -1.
    static int get(void *data, const char *cookie, int64_t *dts, int64_t *pts, unsigned *flags, size_t *size, void **buffer)
    {
        auto *self = static_cast<Produced *>(data);
        if (cookie[0] != '0' || self->handedOut == kFrames)
            return 1;
        ++self->handedOut;
        self->pts += 40000;
        *dts = -1;
        *pts = self->pts;
        *flags = 0;
        *size = size_t(self->picture.size());
        *buffer = self->picture.data();
        return 0;
    }
    // There is nothing to free, because every buffer handed out belongs to picture.
    static void release(void *, const char *, size_t, void *) {}
};

// The picture settings the engine's chains use: 720 x 576 at 25 fps in codec, at bitrate (0: none).
void setOutput(VLCSourceRenderer *renderer, const QString &codec, unsigned bitrate)
{
    // A bitrate of 0 leaves vb out of the sout text, as the "decoded into memory" row expects.
    renderer->setOutputVideoCodec(codec);
    renderer->setOutputVideoBitrate(bitrate);
    renderer->setOutputWidth(720);
    renderer->setOutputHeight(576);
    renderer->setOutputFps(25.0f);
}

VLCMemorySource *palMemorySource()
{
    // Matches setOutput's 720 x 576 at 25 fps, with a 5/4 aspect ratio. The caller owns the
    // source.
    auto *memory = new VLCMemorySource(VLCBackend::getInstance());
    memory->setWidth(720);
    memory->setHeight(576);
    memory->setFps(25.0f);
    memory->setAspectRatio(QStringLiteral("5/4"));
    return memory;
}

// Plays to the end of what the renderer reads.
bool playToTheEnd(VLCSourceRenderer *renderer)
{
    // The waiter is attached to the renderer's player before start(). It waits at most 60000 ms,
    // and stop runs whether or not the end came.
    VLCEventWaiter end(renderer->getPlayer());
    renderer->start();
    const bool ended = end.wait(60000) == VLCEventWaiter::Success;
    renderer->stop();
    return ended;
}

} // namespace

class TestSourceRenderer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void memoryInputLocation();
    void options_data();
    void options();
    void decodesIntoMemory();
    void encodesMemoryFramesIntoAnAviFile();
    void videoFrameHoldsItsBytes();
    void anInputEndsOnce_data();
    void anInputEndsOnce();

private:
    TestEnvironment m_env;
    QTemporaryDir m_dir;
    QString m_pal;
};

void TestSourceRenderer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Writes 2.5 seconds of PAL video into the temporary directory; an empty path means it failed.
    m_pal = TestVideos::shortPal(m_dir.path(), QStringLiteral("pal.mpg"), 2.5);
    QVERIFY(!m_pal.isEmpty());
}

void TestSourceRenderer::memoryInputLocation()
{
    std::unique_ptr<VLCMemorySource> memory(palMemorySource());
    std::unique_ptr<VLCSourceRenderer> renderer = memory->createRenderer(nullptr);
    // 25.0f fps is written as 25/1 and 29.97f as 29.97/1. With no codec given, RV32 is used.
    const QString expected = QStringLiteral("imem://width=720:height=576:dar=5/4:fps=25/1:cookie=0:codec=RV32:cat=2:caching=0");
    QCOMPARE(renderer->getMedia()->mrl(), expected);
    QCOMPARE(VLCSourceRenderer::imemLocation(352, 288, QStringLiteral("4/3"), 29.97f),
             QStringLiteral("imem://width=352:height=288:dar=4/3:fps=29.97/1:cookie=0:codec=RV32:cat=2:caching=0"));
    QCOMPARE(VLCSourceRenderer::imemLocation(720, 576, QStringLiteral("16/9"), 25.0f, QStringLiteral("I420")),
             QStringLiteral("imem://width=720:height=576:dar=16/9:fps=25/1:cookie=0:codec=I420:cat=2:caching=0"));
}

void TestSourceRenderer::options_data()
{
    QTest::addColumn<int>("chain");
    QTest::addColumn<QString>("outputFile");
    QTest::addColumn<QStringList>("mediaOptions");
    QTest::addColumn<QString>("sout");

    const QString data = QString::fromLatin1(kDataText);
    const QString function = QString::fromLatin1(kFunctionText);
    const QString second = QString::fromLatin1(kSecondText);
    const QString post = QString::fromLatin1(kPostText);
    // The imem options that every memory-input row expects: get, then release, then data.
    const QStringList imem{"imem-get=" + function, ":imem-release=" + second, ":imem-data=" + data};
    // Every file source expects the file demux option and hurry-up turned off. The rows that
    // decode into memory add no-audio and no-sout-audio.
    const QStringList file{VLCSourceRenderer::fileDemuxOption(), ":avcodec-hurry-up=0"};
    const QStringList noAudio = file + QStringList{":no-audio", ":no-sout-audio"};
    // The smem tail shared by both memory-output rows; the sync flag comes just before it.
    const QString smem = QStringLiteral(",video-data=%1,video-prerender-callback=%2,video-postrender-callback=%3}").arg(data, function, post);

    QTest::newRow("plain player") << int(PlainPlayer) << QString() << file << QString();
    QTest::newRow("memory input alone") << int(MemoryInput) << QString() << imem << QString();
    QTest::newRow("file output with nothing given")
        << int(FileOutputOnly) << "/v/run 1/out.avi" << file
        << ":sout=#transcode{}:standard{access=file,mux=avi,dst=\"/v/run 1/out.avi\"}";
    QTest::newRow("quote in the file name")
        << int(FileOutputOnly) << "/v/a\"b\\c.avi" << file
        << ":sout=#transcode{}:standard{access=file,mux=avi,dst=\"/v/a\\\"b\\\\c.avi\"}";
    QTest::newRow("decoded into memory")
        << int(DecodeToMemory) << QString() << noAudio
        << ":sout=#transcode{,vcodec=RV32,fps=25,width=720,height=576}:smem{no-time-sync" + smem;
    QTest::newRow("decoded into memory in time")
        << int(DecodeToMemoryInTime) << QString() << noAudio << ":sout=#transcode{}:smem{time-sync" + smem;
    QTest::newRow("memory frames encoded into a file")
        << int(EncodeMemoryToFile) << "/v/run1_finalized.avi" << imem
        << ":sout=#transcode{,vcodec=mp4v,vb=200,fps=25,width=720,height=576,venc=avcodec{qmax=31,hq=simple},threads=1}:standard{access=file,mux=avi,"
           "dst=\"/v/run1_finalized.avi\"}";
}

void TestSourceRenderer::options()
{
    QFETCH(int, chain);
    QFETCH(QString, outputFile);
    QFETCH(QStringList, mediaOptions);
    QFETCH(QString, sout);

    VLCBackend *backend = VLCBackend::getInstance();
    VLCSource source(backend, QStringLiteral("/v/run1.mpg"));
    VLCMemorySource memory(backend);
    // Memory chains take the memory source; the others take the file source. Only option texts are
    // compared and nothing is played, so the file path never has to exist.
    std::unique_ptr<VLCSourceRenderer> renderer = chain == MemoryInput || chain == EncodeMemoryToFile
                                                      ? memory.createRenderer(nullptr)
                                                      : source.createRenderer(nullptr);
    switch (Chain(chain)) {
    case PlainPlayer:
        break;
    case MemoryInput:
        renderer->setupImem(kData, kGet, kRelease);
        break;
    case FileOutputOnly:
        renderer->setOutputFile(outputFile);
        break;
    case DecodeToMemory:
        renderer->setupSmem(kData, kPrerender, kPostrender, false);
        setOutput(renderer.get(), QStringLiteral("RV32"), 0);
        break;
    case DecodeToMemoryInTime:
        renderer->setupSmem(kData, kPrerender, kPostrender, true);
        renderer->setOutputFps(0.1f); // not above 0.1: left to libvlc
        break;
    case EncodeMemoryToFile:
        renderer->setupImem(kData, kGet, kRelease);
        renderer->setOutputFile(outputFile);
        setOutput(renderer.get(), QStringLiteral("mp4v"), 200);
        renderer->setOutputVideoEncoderOptions(QStringLiteral("qmax=31,hq=simple"));
        renderer->setOutputEncodedApart(true);
        break;
    }
    // Both the renderer's own list and the one its media carries must match the row.
    QCOMPARE(renderer->mediaOptions(), mediaOptions);
    QCOMPARE(renderer->getMedia()->options(), mediaOptions);
    QCOMPARE(renderer->soutOption(), sout);
}

// The memory output chain as the clip workflows build it, run by libvlc: every frame arrives as
// 720 x 576 RGB32.
void TestSourceRenderer::decodesIntoMemory()
{
    Decoded decoded;
    VLCSource source(VLCBackend::getInstance(), m_pal);
    std::unique_ptr<VLCSourceRenderer> renderer = source.createRenderer(nullptr);
    renderer->setupSmem(&decoded, &Decoded::prerender, &Decoded::postrender, false);
    setOutput(renderer.get(), QStringLiteral("RV32"), 0);
    QVERIFY(playToTheEnd(renderer.get()));
    // The sout option is the last of the media options.
    QCOMPARE(renderer->mediaOptions().last(), renderer->soutOption());
    // 2.5 seconds at 25 fps is 62.5 frames; the test accepts any count from 55 to 63.
    QVERIFY2(decoded.frames >= 55 && decoded.frames <= 63, qPrintable(QString::number(decoded.frames)));
    QCOMPARE(decoded.size, size_t(720 * 576 * 4));
    QCOMPARE(decoded.bitsPerPixel, 32);
    QVERIFY(decoded.stamps.size() > 2);
    // At 25 fps, successive stamps are 1000000 / 25 = 40000 apart.
    QCOMPARE(decoded.stamps.at(2) - decoded.stamps.at(1), int64_t(40000));
}

// The memory input chain as the finalizer builds it: frames pulled from the program are encoded
// into an AVI file that libvlc reads back as 720 x 576 video.
void TestSourceRenderer::encodesMemoryFramesIntoAnAviFile()
{
    // The space and quotes in this name test dst quoting in a real run.
    const QString output = m_dir.filePath(QStringLiteral("memory \"out\".avi"));
    Produced produced;
    std::unique_ptr<VLCMemorySource> memory(palMemorySource());
    std::unique_ptr<VLCSourceRenderer> renderer = memory->createRenderer(nullptr);
    renderer->setupImem(&produced, &Produced::get, &Produced::release);
    renderer->setOutputFile(output);
    setOutput(renderer.get(), QStringLiteral("mp4v"), 200);
    QVERIFY(playToTheEnd(renderer.get()));
    renderer.reset();
    // All 50 frames were pulled before the stream ended.
    QCOMPARE(produced.handedOut, Produced::kFrames);
    QVERIFY(QFileInfo(output).size() > 0);

    VLCSource written(VLCBackend::getInstance(), output);
    // preparse must succeed before the written file's width and height can be read.
    QVERIFY(written.preparse());
    QCOMPARE(written.getWidth(), 720u);
    QCOMPARE(written.getHeight(), 576u);
}

void TestSourceRenderer::videoFrameHoldsItsBytes()
{
    // A byte count that is no whole number of pixels: whoever fills the frame writes all of it.
    VideoFrame odd(3, 1, 13);
    // nbBytes keeps the count it was given (13), not 3 pixels times 4 bytes (12).
    QCOMPARE(odd.nbBytes, 13u);
    QCOMPARE(odd.nbPixels, 3u);
    memset(odd.buffer.get(), 0xab, odd.nbBytes);
    // resize takes a byte count, here again no multiple of 4. Filling every byte checks that the
    // buffer holds the whole count.
    odd.resize(1658881);
    QCOMPARE(odd.nbBytes, 1658881u);
    memset(odd.buffer.get(), 0xcd, odd.nbBytes);

    VideoFrame frame(720, 576);
    QCOMPARE(frame.nbBytes, VideoFrame::byteSize(720, 576));
    quint8 *const before = frame.buffer.get();
    frame.setSize(720, 576);
    QCOMPARE(frame.buffer.get(), before); // same size: the buffer stays
    frame.setSize(352, 288);
    // setSize allocates 4 bytes per pixel: 352 x 288 x 4.
    QCOMPARE(frame.nbBytes, 352u * 288u * 4u);
    QCOMPARE(frame.nbPixels, 352u * 288u);
    memset(frame.buffer.get(), 0, frame.nbBytes);
}

// libvlc reports the end of an input once its last picture was shown and again once its thread
// has finished, seconds later under load; the window takes whichever comes first as the end, and
// the other as none. Each step: a report from libvlc ("end", "stopped" or "time", as its event
// thread passes it on), "stop" (asked for: libvlc reports that stop itself), or "take" (the window
// asks, as each of those reports reaches it), whose answers are listed in order.
void TestSourceRenderer::anInputEndsOnce_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<bool>>("answers");
    // Each step is one space-separated word.
    const auto steps = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char(' ')); };
    QTest::newRow("the end, then the input's thread gone") << steps("end take stopped take") << QList<bool>{true, false};
    QTest::newRow("both reports before the window takes either") << steps("end stopped take take") << QList<bool>{true, false};
    QTest::newRow("the input's thread gone alone") << steps("stopped take") << QList<bool>{true};
    QTest::newRow("a time report is no end") << steps("time take") << QList<bool>{false};
    QTest::newRow("a stop asked while playing") << steps("time stop take") << QList<bool>{true};
    // A stop asked after the end was taken gives a second true, and the stopped report after it
    // gives false.
    QTest::newRow("a stop asked after the end was taken") << steps("end take stop take stopped take")
                                                          << QList<bool>{true, true, false};
    // The end and the stop's own report come as one end: one true, then false.
    QTest::newRow("a stop asked before the end was taken") << steps("end stop take take") << QList<bool>{true, false};
}

void TestSourceRenderer::anInputEndsOnce()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<bool>, answers);
    VLCSource source(VLCBackend::getInstance(), m_pal);
    std::unique_ptr<VLCSourceRenderer> renderer = source.createRenderer(nullptr);
    QList<bool> taken;
    for (const QString &step : steps) {
        if (step == QLatin1String("take")) {
            taken << renderer->takeEndReport();
            continue;
        }
        if (step == QLatin1String("stop")) {
            renderer->stop();
            continue;
        }
        // A zeroed event; only the type is set, plus the new time for a time report.
        libvlc_event_t event{};
        if (step == QLatin1String("end")) {
            event.type = libvlc_MediaPlayerEndReached;
        } else if (step == QLatin1String("stopped")) {
            event.type = libvlc_MediaPlayerStopped;
        } else {
            QCOMPARE(step, QStringLiteral("time"));
            event.type = libvlc_MediaPlayerTimeChanged;
            event.u.media_player_time_changed.new_time = 1000;
        }
        // Called directly, as libvlc's event thread would, with the renderer as the user data.
        VLCSourceRenderer::eventCallback(&event, renderer.get());
    }
    QCOMPARE(taken, answers);
}

QTEST_MAIN(TestSourceRenderer)
#include "tst_sourcerenderer.moc"
