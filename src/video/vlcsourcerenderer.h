#pragma once

#include <QElapsedTimer>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <memory>

#include <vlc/vlc.h>

class VLCBackend;
class VLCMedia;
class VLCMediaPlayer;
class VLCMemorySource;
class VLCRendererEventWatcher;
class VLCSource;

// One libvlc player bound to one source, with the options that route its picture: into a window,
// into the program's memory (the "smem" output) or into an AVI file (the "sout" transcode chain).
// Configure it, then start(); the options are fixed from then on.
//
// Typical chains:
//   file -> window:       createRenderer, setWindow, start
//   file -> memory:       setupSmem, setOutputVideoCodec("RV32"), setOutputWidth/Height/Fps, start
//   memory -> AVI file:   (memory source) setupImem, setOutputFile, codec, bitrate, size, fps, start
class VLCSourceRenderer
{
public:
    // What the options route; combined as bits.
    enum OptionFlag { ImemInput = 1, SmemOutput = 2, FileOutput = 4 };

    // The memory input asks for each frame (return 0 with size, buffer and stamps set, or
    // non-zero at the end of the stream) and gives every frame back through release.
    using ImemGetCallback = int (*)(void *data, const char *cookie, int64_t *dts, int64_t *pts,
                                    unsigned *flags, size_t *bufferSize, void **buffer);
    using ImemReleaseCallback = void (*)(void *data, const char *cookie, size_t bufferSize, void *buffer);
    // The memory output asks for a buffer of size bytes before each frame and reports the
    // frame once it is written there (pts in microseconds).
    using SmemPrerenderCallback = void (*)(void *data, uint8_t **buffer, size_t size);
    using SmemPostrenderCallback = void (*)(void *data, uint8_t *buffer, int width, int height,
                                            int bitsPerPixel, size_t size, int64_t pts);

    // Plays a file source; events go to watcher (may be null).
    VLCSourceRenderer(VLCBackend *backend, VLCSource *source, VLCRendererEventWatcher *watcher);
    // Plays the file (or list of files) at a libvlc location, read with the given demultiplexer
    // option (fileDemuxOption() when null); events go to watcher (may be null).
    VLCSourceRenderer(VLCBackend *backend, const QString &location, VLCRendererEventWatcher *watcher,
                      const QString &demuxOption = QString());
    // Reads frames from the program through the memory input, as memorySource declares them.
    VLCSourceRenderer(VLCBackend *backend, VLCMemorySource *memorySource, VLCRendererEventWatcher *watcher);
    // Stops the player; no event reaches the watcher afterwards.
    virtual ~VLCSourceRenderer();
    VLCSourceRenderer(const VLCSourceRenderer &) = delete;
    VLCSourceRenderer &operator=(const VLCSourceRenderer &) = delete;

    // The option every player of a file starts with: the demultiplexers it reads the file with.
    static QString fileDemuxOption();
    // The memory input's location for a picture size, aspect ratio ("5/4"), rate and chroma.
    static QString imemLocation(unsigned width, unsigned height, const QString &aspectRatio, float fps,
                                const QString &chroma = QStringLiteral("RV32"));

    // Label of the debug lines about this renderer.
    void setName(const QString &name) { m_name = name; }
    QString name() const { return m_name; }

    // Frames come from getCallback/releaseCallback, called with data.
    void setupImem(void *data, ImemGetCallback getCallback, ImemReleaseCallback releaseCallback);
    // Decoded frames go to the callbacks, called with data; without timeSync libvlc decodes as
    // fast as the callbacks take the frames. Audio is dropped.
    void setupSmem(void *data, SmemPrerenderCallback prerenderCallback,
                   SmemPostrenderCallback postrenderCallback, bool timeSync);
    // The picture is encoded into this AVI file.
    void setOutputFile(const QString &path);
    // Settings of the encoded or memory output; a null codec, zero size, zero bitrate and a
    // rate of 0.1 or less leave libvlc's choice.
    void setOutputVideoCodec(const QString &fourcc) { m_outputVideoCodec = fourcc; }
    void setOutputWidth(unsigned width) { m_outputWidth = width; }
    void setOutputHeight(unsigned height) { m_outputHeight = height; }
    void setOutputVideoBitrate(unsigned kbitPerSecond) { m_outputVideoBitrate = kbitPerSecond; }
    void setOutputFps(float fps) { m_outputFps = fps; }
    // Options of libvlc's video encoder ("qmax=31,hq=simple"); empty leaves its defaults.
    void setOutputVideoEncoderOptions(const QString &options) { m_outputVideoEncoderOptions = options; }
    // The encoder runs on a thread of its own, handed each picture through a queue, while the
    // thread that reads the input fetches the next one; false encodes on the reading thread.
    void setOutputEncodedApart(bool apart) { m_outputEncodedApart = apart; }

    int optionFlags() const { return m_optionFlags; }
    // The media options added so far, in order (start() adds the sout option last).
    QStringList mediaOptions() const { return m_options; }
    // The transcode option start() adds: empty for a plain player or a memory input alone.
    QString soutOption() const;

    // Hands the media with its options to the player and plays. A later start() plays the same
    // media again from its beginning. The four player controls the workflows use are virtual, so
    // a test can drive a workflow without a decoder.
    virtual void start();
    virtual void stop();
    void togglePause();
    virtual void setPause(bool pause);
    void nextFrame();
    virtual void setTime(qint64 ms);
    void setPosition(float position);
    void setRate(float rate);
    qint64 getTime();
    // The time of the picture on screen, reckoned from libvlc's time reports: libvlc renews its
    // time only four times a second, and not when a pause takes effect. The latest report is
    // carried on by the time passed since (at the player's rate) for at most maxCarryMs, up to
    // now or, once paused, up to the moment the pause took effect; a resume carries on from
    // there. Before the first report after a seek to a time: that time (libvlc's own still
    // names the place it left until it has taken the seek, which a player that has not shown
    // its first picture yet takes only once it has); after a start: libvlc's time as it stands.
    qint64 timeNow(qint64 maxCarryMs);
    // Draws into this native window (X11 window id); call before start().
    void setWindow(WId window);
    VLCMediaPlayer *getPlayer() const { return m_player.get(); }
    // The media until start() hands it to the player, null afterwards.
    VLCMedia *getMedia() const { return m_media.get(); }

    // libvlc's event callback: passes the player's events on to the watcher.
    static void eventCallback(const libvlc_event_t *event, void *renderer);

protected:
    // A renderer that decodes without libvlc: it has no player and no media, overrides the four
    // controls, and serves only the memory output (setupSmem and the output's size and codec).
    explicit VLCSourceRenderer(VLCRendererEventWatcher *watcher);

    VLCRendererEventWatcher *watcher() const { return m_watcher; }
    // What setupSmem and the output's settings asked for.
    void *smemData() const { return m_smemData; }
    SmemPrerenderCallback smemPrerender() const { return m_smemPrerender; }
    SmemPostrenderCallback smemPostrender() const { return m_smemPostrender; }
    QString outputVideoCodec() const { return m_outputVideoCodec; }
    unsigned outputWidth() const { return m_outputWidth; }
    unsigned outputHeight() const { return m_outputHeight; }

private:
    void initPlayer();
    // The memory output's chain element.
    void setSmemChain(void *data, SmemPrerenderCallback prerenderCallback, SmemPostrenderCallback postrenderCallback,
                      bool timeSync);
    // A seek, a step or a new start: the reports so far no longer carry on. After a seek the
    // reports that still come from before libvlc has taken it are left aside too; soughtMs: the
    // time it goes to, where it is known.
    void forgetTimeReports(bool seeking = false, qint64 soughtMs = -1);
    // On libvlc's event thread: notes a time report, a pause or a resume.
    void noteTimeEvent(const libvlc_event_t *event);
    // The latest report carried on (the report lock held); -1 without one.
    qint64 carriedTime(qint64 maxCarryMs) const;
    void addLoggedOption(const QString &option);

    // Not owned (the backend lives as long as the program).
    VLCBackend *m_backend;
    QString m_name;
    int m_optionFlags = 0;
    // Until play() hands it to the player, which keeps its own reference.
    std::unique_ptr<VLCMedia> m_media;
    std::unique_ptr<VLCMediaPlayer> m_player;
    // Not owned: whoever owns this renderer keeps the watcher alive past it.
    VLCRendererEventWatcher *m_watcher;
    QString m_outputFile;
    QString m_smemOptions;
    void *m_smemData = nullptr;
    SmemPrerenderCallback m_smemPrerender = nullptr;
    SmemPostrenderCallback m_smemPostrender = nullptr;
    QString m_outputVideoCodec;
    unsigned m_outputWidth = 0;
    unsigned m_outputHeight = 0;
    unsigned m_outputVideoBitrate = 0;
    QString m_outputVideoEncoderOptions;
    bool m_outputEncodedApart = false;
    float m_outputFps = 0.0f;
    QStringList m_options;

    // The time the picture was at when the latest report came (or a resume or a change of rate
    // restarted the reckoning), and since when; written on libvlc's event thread too.
    mutable QMutex m_reportLock;
    qint64 m_reportedTime = -1;
    QElapsedTimer m_reportedSince;
    // Since the pause took effect: how long after m_reportedSince it did; -1 otherwise.
    qint64 m_pausedAfterMs = -1;
    // From a seek until libvlc has taken it.
    bool m_seekPending = false;
    // The time a seek went to, until the first report after it; -1 otherwise.
    qint64 m_soughtTime = -1;
    double m_rate = 1.0;
};
