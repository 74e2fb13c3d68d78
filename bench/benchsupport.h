#pragma once

#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QWidget>

#include "foundation/config.h"
#include "foundation/global.h"

#include <QDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

// What the benches that run the program's windows share.
namespace BenchSupport {

// The program's settings and stores go to a folder of their own, not the user's.
inline void isolateHome(const QTemporaryDir &home)
{
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
}

// The windows' debug lines and the offscreen platform's notes are not part of the measure;
// warnings and errors still show.
inline void quietMessages()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg && type != QtInfoMsg && !message.contains(QLatin1String("propagateSizeHints")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}

// The projects folder "Projekte" in home, made and configured; its path.
inline QString useProjectsRoot(const QTemporaryDir &home)
{
    const QString root = home.path() + QStringLiteral("/Projekte");
    QDir().mkpath(root);
    Global::instance()->config()->setProjectPath(root);
    return root;
}

// The machine's load: the one-minute average of runnable processes; -1 when unknown.
inline double machineLoad()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return -1.0;
    bool ok = false;
    const double load = file.readLine().split(' ').value(0).toDouble(&ok);
    return ok ? load : -1.0;
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Notes when a widget has been painted since the watch began: a bench waits for it with the
// event loop running, as a user waits for the picture.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintWatch() override { m_widget->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }

private:
    QWidget *m_widget;
};

// What the process's threads have used so far: processor time (user and system, in ms) and the
// times one of them was taken off its core while it could have run on (another thread or process
// wanted the core). The difference over a stretch tells how much work it was, however many cores the
// machine gave it, and how often it waited for one.
struct ProcessTimes
{
    double cpuMs = 0.0;
    long preempted = 0;

    static ProcessTimes now()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        ProcessTimes times;
        times.cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                      + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        times.preempted = usage.ru_nivcsw;
        return times;
    }
    ProcessTimes operator-(const ProcessTimes &earlier) const
    {
        ProcessTimes difference;
        difference.cpuMs = cpuMs - earlier.cpuMs;
        difference.preempted = preempted - earlier.preempted;
        return difference;
    }
};

} // namespace BenchSupport
