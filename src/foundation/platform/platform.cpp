/*
 * Gathers the operating system services the program needs as free functions. These cover standard
 * folders with fallbacks to the home folder, file identity and free space, and a per-run instance
 * name that isInstanceRunning() checks by process id. They also cover video devices read from
 * sysfs, message ids, usable processors and PATH editing. The sysfs root override and the message
 * id table are process-wide state, each behind its own mutex.
 */
#include "foundation/platform/platform.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QThread>

#include <algorithm>
#include <vector>

#include <cerrno>
#include <csignal>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

QString dataDirectory()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // When Qt knows no generic data location, the usual default under the home folder stands in.
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    QString path = QDir(base + QStringLiteral("/RivuzAzed")).absolutePath();
    QDir().mkpath(path);
    // Chopping every trailing slash before appending one keeps exactly one, whatever
    // absolutePath() returned.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path + QLatin1Char('/');
}

QString documentsFolder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty() || !QDir().mkpath(docs))
        return QDir::homePath();
    return QDir(docs).absolutePath();
}

QString startFolder(const QStringList &candidates)
{
    for (const QString &folder : candidates) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return QDir(folder).absolutePath();
    }
    return documentsFolder();
}

QString desktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty())
        return QDir::homePath();
    QDir().mkpath(desktop);
    return QDir(desktop).absolutePath();
}

qint64 freeSpaceBytes(const QString &path)
{
    // A missing path gives -1 before QStorageInfo is asked, as does a volume that is invalid or
    // not ready.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return -1;
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesFree();
}

QString fileIdentity(const QString &path)
{
    struct stat info;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QString();
    // Example: device 2049 and inode 131 give "2049:131"; both are widened to quint64.
    return QStringLiteral("%1:%2").arg(quint64(info.st_dev)).arg(quint64(info.st_ino));
}

QString instanceName()
{
    // Built once, from the process id and the milliseconds since the epoch at the first call,
    // joined by a dash.
    static const QString name = QStringLiteral("%1-%2").arg(::getpid()).arg(QDateTime::currentMSecsSinceEpoch());
    return name;
}

bool isInstanceRunning(const QString &name)
{
    const QStringList parts = name.split(QLatin1Char('-'));
    bool isNumber = false;
    const qint64 pid = parts.size() == 2 ? parts.first().toLongLong(&isNumber) : 0;
    // Only a name of exactly two parts whose first is a positive number surviving the round trip
    // through pid_t is probed. "4321-99" is probed, while "abc-99" or "4321" is not, and signal 0
    // sends nothing, only asking whether the process exists.
    if (!isNumber || pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    // A process of another user answers EPERM: it runs.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

namespace {

QMutex sysfsMutex;
QString sysfsRootOverride;

const char *const kDefaultSysfsRoot = "/sys/class/video4linux";

QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // At most 4096 bytes; empty when the file cannot be opened.
    return file.read(4096);
}

} // namespace

VideoDeviceList videoInputDevices(const QString &sysfsClassFolder)
{
    static const QRegularExpression nodePattern(QStringLiteral("^video(\\d+)$"));

    // Entries are links in the real sysfs; reading through them is what sysfs expects.
    const QStringList entries = QDir(sysfsClassFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    std::vector<std::pair<qulonglong, QString>> nodes;
    for (const QString &entry : entries) {
        const QRegularExpressionMatch match = nodePattern.match(entry);
        bool ok = false;
        // Entries such as "video" or "videoX" fail the match, and a number too large for
        // qulonglong leaves ok false, so both are dropped.
        const qulonglong number = match.hasMatch() ? match.captured(1).toULongLong(&ok) : 0;
        if (ok)
            nodes.emplace_back(number, entry);
    }
    // "Later" means by node number, so video10 comes after video9.
    std::sort(nodes.begin(), nodes.end());

    VideoDeviceList devices;
    for (const auto &node : nodes) {
        const QString folder = sysfsClassFolder + QLatin1Char('/') + node.second;
        const QByteArray index = readSmallFile(folder + QStringLiteral("/index")).trimmed();
        // A missing or empty index counts as index 0 and the node is kept; only a present value
        // other than "0" skips it.
        if (!index.isEmpty() && index != "0")
            continue;
        const QString name = QString::fromUtf8(readSmallFile(folder + QStringLiteral("/name"))).trimmed();
        if (name.isEmpty())
            continue;
        // Nodes come in ascending order, so a later node with the same name overwrites the earlier
        // entry.
        devices.insert(name, qMakePair(name, QStringLiteral("/dev/") + node.second));
    }
    return devices;
}

VideoDeviceList videoInputDevices()
{
    return videoInputDevices(videoSysfsRoot());
}

QString videoSysfsRoot()
{
    QMutexLocker lock(&sysfsMutex);
    return sysfsRootOverride.isEmpty() ? QString::fromLatin1(kDefaultSysfsRoot) : sysfsRootOverride;
}

void setVideoSysfsRoot(const QString &folder)
{
    QMutexLocker lock(&sysfsMutex);
    sysfsRootOverride = folder;
}

unsigned int registerMessage(const QString &name)
{
    static QMutex mutex;
    static QHash<QString, unsigned int> ids;
    QMutexLocker lock(&mutex);
    auto it = ids.constFind(name);
    if (it != ids.constEnd())
        return it.value();
    // Example: after 0x4000 names the last id given was 0xC000 + 0x3FFF = 0xFFFF, so the next new
    // name gets 0.
    if (ids.size() >= 0x4000)
        return 0; // the range is used up, as when the system refuses a registration
    const unsigned int id = 0xC000u + static_cast<unsigned int>(ids.size());
    ids.insert(name, id);
    return id;
}

int usableProcessors()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof(allowed), &allowed) == 0)
        return std::max(1, CPU_COUNT(&allowed));
    // Reached when the affinity query fails.
    return std::max(1, QThread::idealThreadCount());
}

QByteArray searchPathWith(const QByteArray &path, const QString &dir)
{
    const QByteArray encoded = QFile::encodeName(QDir::toNativeSeparators(dir));
    if (path.isEmpty())
        return encoded;
    // Example on Linux: path "/usr/bin" and dir "/opt/x" give "/usr/bin:/opt/x".
    return path + QByteArray(1, char(QDir::listSeparator().toLatin1())) + encoded;
}

void appendToSearchPath(const QString &dir)
{
    qputenv("PATH", searchPathWith(qgetenv("PATH"), dir));
}

} // namespace Platform
