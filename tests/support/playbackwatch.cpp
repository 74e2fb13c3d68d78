#include "support/playbackwatch.h"

#include "support/framestripes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <ctime>
#include <limits>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace PlaybackWatch {

namespace {

const int kRate = 48000;
// Pieces of the recording this far from a sample date it: the server's clock and the monotonic
// clock are one, so nearby arrivals are as good as any, and a recorder held up for a while (a
// loaded machine) is dated by the prompt arrivals around it.
const qint64 kDatingWindowSamples = kRate * 3 / 2;

int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

} // namespace

qint64 nowUs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

SoundServer::SoundServer()
{
    if (!m_dir.isValid()) {
        m_failure = QStringLiteral("no temporary folder");
        return;
    }
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Its runtime, state and configuration files in the folder, not the machine's or the user's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_dir.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime);
    environment.insert(QStringLiteral("PULSE_STATE_PATH"), m_dir.filePath(QStringLiteral("state")));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    // -n: none of the machine's modules, only these two. As root the server warns that it is meant
    // for a user's session, and runs all the same; it never leaves the foreground, and clients
    // need no cookie.
    m_server.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--use-pid-file=no"), QStringLiteral("--system=no"), QStringLiteral("--log-target=stderr"),
                    QStringLiteral("--log-level=error"),
                    QStringLiteral("--load=module-null-sink sink_name=heard rate=48000 channels=2"),
                    QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=%1")
                        .arg(m_dir.filePath(QStringLiteral("native")))});
    if (!m_server.waitForStarted(10000)) {
        m_failure = QStringLiteral("pulseaudio did not start: ") + m_server.errorString();
        return;
    }
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(m_dir.filePath(QStringLiteral("native")))) {
        if (m_server.state() != QProcess::Running || waited.elapsed() > 10000) {
            m_server.waitForFinished(1000);
            m_failure = QStringLiteral("pulseaudio did not take clients: ") + QString::fromLocal8Bit(m_server.readAll());
            return;
        }
        QThread::msleep(20);
    }
    m_hadServer = qEnvironmentVariableIsSet("PULSE_SERVER");
    m_savedServer = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", address().toLocal8Bit());
    // The cookie a client looks for (and writes where it finds none) in the folder as well.
    qputenv("PULSE_COOKIE", m_dir.filePath(QStringLiteral("cookie")).toLocal8Bit());
}

SoundServer::~SoundServer()
{
    if (m_failure.isEmpty()) {
        if (m_hadServer)
            qputenv("PULSE_SERVER", m_savedServer);
        else
            qunsetenv("PULSE_SERVER");
        qunsetenv("PULSE_COOKIE");
    }
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }
}

QString SoundServer::address() const
{
    return QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("native"));
}

SoundRecording::SoundRecording(const SoundServer &server)
{
    if (!server.failure().isEmpty())
        return;
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return;
    // A pipe read on a thread of its own: the test's event loop is busy with the player, and a
    // piece read late would be dated late.
    const QByteArray serverArgument = "--server=" + server.address().toLocal8Bit();
    const char *const arguments[] = {"parec", serverArgument.constData(), "--device=heard.monitor", "--raw",
                                     "--format=s16le", "--rate=48000", "--channels=1", "--latency-msec=10", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "parec", &actions, nullptr, const_cast<char *const *>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return;
    }
    m_recorderPid = pid;
    m_reader = std::thread([this, fd = pipeEnds[0]] { read(fd); });
}

SoundRecording::~SoundRecording()
{
    stop();
}

void SoundRecording::stop()
{
    if (m_recorderPid > 0) {
        kill(m_recorderPid, SIGTERM);
        waitpid(m_recorderPid, nullptr, 0);
        m_recorderPid = 0;
    }
    if (m_reader.joinable())
        m_reader.join();
}

void SoundRecording::read(int fd)
{
    QByteArray buffer(8192, Qt::Uninitialized);
    // A sample split between two reads waits at the buffer's start for its second byte.
    qint64 leftover = 0;
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data() + leftover, size_t(buffer.size() - leftover));
        if (got <= 0)
            break;
        const qint64 arrived = nowUs();
        const qint64 bytes = leftover + got;
        QMutexLocker lock(&m_lock);
        const int before = m_samples.size();
        m_samples.resize(before + int(bytes / 2));
        std::memcpy(m_samples.data() + before, buffer.constData(), size_t(bytes / 2 * 2));
        m_pieces.append({arrived, qint64(m_samples.size())});
        leftover = bytes % 2;
        if (leftover)
            buffer[0] = buffer.at(int(bytes - 1));
    }
    close(fd);
}

qint64 SoundRecording::recordedMs() const
{
    QMutexLocker lock(&m_lock);
    return qint64(m_samples.size()) * 1000 / kRate;
}

qint64 SoundRecording::timeOfSample(qint64 sample) const
{
    // The piece's last sample was played by the time it arrived: the first sample of the recording
    // was played by then less the samples since. The earliest such time nearby dates them all.
    qint64 start = std::numeric_limits<qint64>::max();
    for (const Piece &piece : m_pieces) {
        if (std::abs(piece.endSample - sample) <= kDatingWindowSamples)
            start = std::min(start, piece.arrivedUs - piece.endSample * 1000000 / kRate);
    }
    return start + sample * 1000000 / kRate;
}

QList<Beep> SoundRecording::beeps(qint64 fromUs, qint64 toUs) const
{
    QMutexLocker lock(&m_lock);
    const qint16 loud = 3000;
    const int silenceBefore = kRate * 3 / 10;
    const int pitchSamples = kRate / 20;
    QList<Beep> found;
    qint64 lastLoud = -silenceBefore - 1;
    for (qint64 i = 0; i < m_samples.size(); ++i) {
        if (std::abs(int(m_samples.at(int(i)))) < loud)
            continue;
        const bool onset = i - lastLoud > silenceBefore;
        lastLoud = i;
        if (!onset || i + pitchSamples > m_samples.size())
            continue;
        const qint64 at = timeOfSample(i);
        if (at < fromUs || at > toUs)
            continue;
        // Half waves through the loud level and back: the quiet noise the decoder leaves between
        // the beeps crosses zero as well.
        int halfWaves = 0;
        int sign = 0;
        for (qint64 k = i; k < i + pitchSamples; ++k) {
            const int sample = m_samples.at(int(k));
            const int now = sample >= loud / 2 ? 1 : sample <= -loud / 2 ? -1 : 0;
            if (now != 0 && now != sign) {
                halfWaves += sign != 0 ? 1 : 0;
                sign = now;
            }
        }
        found << Beep{at, halfWaves / 2.0 * kRate / pitchSamples};
    }
    return found;
}

PictureWatch::PictureWatch(unsigned long window)
{
    m_watcher = std::thread([this, window] { watch(window); });
}

PictureWatch::~PictureWatch()
{
    m_stopping = true;
    if (m_watcher.joinable())
        m_watcher.join();
}

QList<Shown> PictureWatch::changes() const
{
    QMutexLocker lock(&m_lock);
    return m_changes;
}

void PictureWatch::watch(unsigned long window)
{
    XSetErrorHandler(ignoreErrors);
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return;
    int previous = -2;
    QByteArray grey;
    while (!m_stopping) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, Window(window), &attributes) && attributes.width >= 10) {
            const qint64 asked = nowUs();
            XImage *row = XGetImage(display, Window(window), 0, attributes.height / 2, unsigned(attributes.width), 1,
                                    AllPlanes, ZPixmap);
            if (row) {
                grey.resize(row->width);
                for (int x = 0; x < row->width; ++x) {
                    const unsigned long pixel = XGetPixel(row, x, 0);
                    grey[x] = char(((pixel >> 16 & 0xff) + (pixel >> 8 & 0xff) + (pixel & 0xff)) / 3);
                }
                XDestroyImage(row);
                const int number = TestVideos::stripeNumber(reinterpret_cast<const uchar *>(grey.constData()), grey.size(), 1);
                if (number != previous) {
                    previous = number;
                    QMutexLocker lock(&m_lock);
                    m_changes << Shown{asked, number};
                }
            }
        }
        QThread::usleep(2000);
    }
    XCloseDisplay(display);
}

} // namespace PlaybackWatch
