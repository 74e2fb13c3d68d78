#pragma once

#include <QElapsedTimer>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QWaitCondition>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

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

    // Where start() makes libvlc begin: its input opens at the picture shown at ms (ms > 0), and
    // picture and sound start there together, as a play from the beginning starts them. Call
    // before start(); a later start() begins there again.
    void setStartTime(qint64 ms);
    // Plays the file anew from ms in the same player (started before): a new input with the same
    // options opens there, so that picture and sound start there together. libvlc moved within an
    // input (a seek while playing, or while paused and then resumed) lets the sound run apart
    // from the picture: by up to a second, with gaps of half a second between what it plays.
    //
    // Returns at once: the input is handed over on a thread of the renderer's own, since libvlc
    // stops the input it replaces on the calling thread, and an input that has not shown its
    // first picture yet cannot be stopped before it has (its start waits for that picture, half
    // a second and more on a loaded machine). That thread opens only the latest place asked for:
    // it waits until each input it opens reports a time past its start before it takes the next
    // place, places asked for meanwhile replace each other, and where some were (a drag) the
    // latest is opened once none has been asked for a moment. From the first call on, setPause()
    // and setRate() are handed to that thread too, in order (a pause before the thread took the
    // place asked for drops that place: the input playing pauses), and the time is the place
    // asked for until the new input reports (see timeNow()); libvlc's reports of the input
    // replaced are left aside. stop() and the destructor wait for the thread.
    void playAnewAt(qint64 ms);
    // Called by a receiver of the watcher's endReached() and stopped(): whether the input now
    // asked for has ended (or stopped), the first time this is asked after libvlc reported it.
    // libvlc reports the end of an input twice: once its last picture was shown, and again once its
    // thread has finished, which in the sanitizer build under load came 8-15 s later; either report
    // is the end, and the other is no second one. A report of an input that playAnewAt() has
    // replaced since is none; after stop(), the stop it reports counts once more.
    bool takeEndReport();
    // The time of libvlc's latest report from the input now asked for; -1 before its first.
    qint64 reportedTimeMs() const;
    // Hands the media with its options to the player and plays. A later start() plays the same
    // media again from its beginning. The four player controls the workflows use are virtual, so
    // a test can drive a workflow without a decoder.
    virtual void start();
    // Stops the player, once an input playAnewAt() is handing over is in its place (a place asked
    // for and not taken yet is dropped).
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
    // The same, the report lock held.
    void forgetTimeReportsLocked(bool seeking, qint64 soughtMs);
    // On libvlc's event thread: notes a time report, a pause or a resume; false for a report of
    // an input replaced since, which goes no further.
    bool noteTimeEvent(const libvlc_event_t *event);
    // The latest report carried on (the report lock held); -1 without one.
    qint64 carriedTime(qint64 maxCarryMs) const;
    void addLoggedOption(const QString &option);
    // The options of a new input that begins at ms.
    QStringList optionsFrom(qint64 ms) const;
    // The thread playAnewAt() starts: hands libvlc each input asked for, and the pause and rate
    // asked for after it.
    void handOver();
    // On that thread, the lock held: whether the window's thread asks for something not done yet.
    bool hasWork() const;
    // Drops a place asked for and not taken yet, and waits until the thread has done what it does.
    void settleHandOver();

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
    // restarted the reckoning), and since when; written on libvlc's event thread too. The lock
    // also guards what the window's thread and the handing-over thread share (below).
    mutable QMutex m_reportLock;
    qint64 m_reportedTime = -1;
    QElapsedTimer m_reportedSince;
    // Since the pause took effect: how long after m_reportedSince it did; -1 otherwise.
    qint64 m_pausedAfterMs = -1;
    // From a seek until libvlc has taken it.
    bool m_seekPending = false;
    // Where start() begins (0: at the beginning).
    qint64 m_startTime = 0;
    // The location played, for playAnewAt().
    QString m_location;

    // Under m_reportLock: the inputs asked for (each playAnewAt() counts one), and the one libvlc
    // plays: its reports count only while they are one. The input whose end or stop libvlc
    // reported last, and whether takeEndReport() has answered it.
    quint64 m_inputAsked = 0;
    quint64 m_inputPlayed = 0;
    std::optional<quint64> m_endedInput;
    bool m_endTaken = false;
    // The input the handing-over thread took last (handed to libvlc, or on its way there).
    quint64 m_inputTaken = 0;
    // What the handing-over thread is asked for: the place, the options of the input asked for,
    // pause and rate as last asked, and what of that it has done.
    std::thread m_handOver;
    QWaitCondition m_handOverWake;
    qint64 m_askedFromMs = 0;
    QStringList m_askedOptions;
    // Since the latest place was asked for.
    QElapsedTimer m_sinceAsked;
    // Places were asked for while the input handed over last opened: a drag, whose places are let
    // rest before the next is opened.
    bool m_placesWhileOpening = false;
    bool m_pauseAsked = false;
    bool m_pauseDone = false;
    float m_rateAsked = 1.0f;
    float m_rateDone = 1.0f;
    // The thread works on something (and will look for more before it waits).
    bool m_handingOver = false;
    // The input handed over last has not reported a time past its start, nor ended, yet; the
    // thread waits for that before it takes the next place (in the meantime the places asked for
    // replace each other), unless interrupted.
    bool m_awaitingFirstReport = false;
    qint64 m_firstReportAfterMs = 0;
    bool m_interruptWait = false;
    bool m_quitHandOver = false;
    // The time a seek went to, until the first report after it; -1 otherwise.
    qint64 m_soughtTime = -1;
    double m_rate = 1.0;
};
