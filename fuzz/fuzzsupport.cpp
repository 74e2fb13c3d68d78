#include "fuzzsupport.h"

#include "foundation/reporter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace Fuzz {

namespace {
QTemporaryDir *tempDir = nullptr;
QString lastReport;
}

void init()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;qt.*=false");
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    // Kept, not shown: a violated property prints the last one, which usually says why.
    Reporter::setHandler([](Reporter::Kind, const QString &text) { lastReport = text; });
    // The readers warn about what they skip in a damaged file, and nearly every input is one:
    // writing each warning took a tenth of some targets' time. Only what is critical is shown.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    // In memory where the system offers it: every save is flushed to the disk, and a disk busy
    // with other work made the saves of the inspection targets take most of their time.
    const QString memory = QStringLiteral("/dev/shm");
    tempDir = QFileInfo(memory).isDir() && QFileInfo(memory).isWritable()
                  ? new QTemporaryDir(memory + QStringLiteral("/zozorure-fuzz-XXXXXX"))
                  : new QTemporaryDir;
    if (!tempDir->isValid()) {
        delete tempDir;
        tempDir = new QTemporaryDir;
    }
    // Removed at a regular end, so that runs leave nothing in memory.
    std::atexit([] { delete tempDir; });
}

QString folder()
{
    return tempDir->path() + QLatin1Char('/');
}

QString writeInput(const QByteArray &bytes, const QString &name)
{
    const QString path = folder() + name;
    QFile file(path);
    // Unbuffered: the bytes are written at once either way, and a buffer is a large allocation,
    // costly under the address sanitizer, for every input.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
    file.write(bytes);
    return path;
}

QString writeInput(const uint8_t *data, size_t size, const QString &name)
{
    return writeInput(QByteArray(reinterpret_cast<const char *>(data), int(size)), name);
}

bool oneIn(uint every, const uint8_t *data, size_t size)
{
    return qHashBits(data, size) % every == 0;
}

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "property violated: %s\n", what);
        if (!lastReport.isEmpty())
            std::fprintf(stderr, "last report: %s\n", qPrintable(lastReport));
        std::abort();
    }
}

} // namespace Fuzz
