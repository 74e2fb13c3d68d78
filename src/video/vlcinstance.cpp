#include "video/vlcinstance.h"

#include <QDebug>
#include <QVector>

#include <chrono>
#include <cstdio>
#include <cstring>

#include <vlc/vlc.h>

namespace {

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// What libvlc 3 logs as it leaves out a picture that came too late: its video output as it drops
// a decoded one, and its decoder as it drops pictures once many in a row came too late (which it
// does with avcodec-hurry-up off as well). Should a text ever change, no picture is seen left
// out: the player then trusts libvlc's clock, as it does on a machine that keeps up.
const char *const kLatePictures[] = {
    "picture is too late to be displayed",
    "More than 11 late frames, dropping frame",
    "more than 5 seconds of late video -> dropping frame",
};

bool tellsOfLatePicture(const char *format)
{
    for (const char *text : kLatePictures) {
        if (std::strncmp(format, text, std::strlen(text)) == 0)
            return true;
    }
    return false;
}

const char *levelName(int level)
{
    switch (level) {
    case LIBVLC_ERROR:
        return "error";
    case LIBVLC_WARNING:
        return "warning";
    case LIBVLC_NOTICE:
        return "info";
    default:
        return "debug";
    }
}

} // namespace

VLCInstance::VLCInstance(const QStringList &arguments)
{
    QVector<QByteArray> utf8;
    for (const QString &argument : arguments)
        utf8 << argument.toUtf8();
    QVector<const char *> argv;
    for (const QByteArray &argument : utf8)
        argv << argument.constData();
    m_instance = libvlc_new(argv.size(), argv.constData());
    if (!m_instance) {
        qWarning() << "libvlc could not be started; videos cannot be played";
        return;
    }
    qDebug() << "using libvlc version:" << libvlc_get_version();
    switch (qEnvironmentVariableIntValue("VLC_VERBOSE")) {
    case 0:
        m_printedLevel = LIBVLC_ERROR;
        break;
    case 1:
        m_printedLevel = LIBVLC_WARNING;
        break;
    default:
        m_printedLevel = LIBVLC_DEBUG;
        break;
    }
    libvlc_log_set(m_instance, &VLCInstance::logCallback, this);
}

VLCInstance::~VLCInstance()
{
    if (!m_instance)
        return;
    // Waits for callbacks under way.
    libvlc_log_unset(m_instance);
    libvlc_release(m_instance);
}

qint64 VLCInstance::msSinceLatePicture() const
{
    const qint64 late = m_latePictureMs.load(std::memory_order_relaxed);
    return late < 0 ? -1 : steadyMs() - late;
}

void VLCInstance::logCallback(void *data, int level, const libvlc_log_t *context, const char *format, va_list args)
{
    auto *instance = static_cast<VLCInstance *>(data);
    if (level >= LIBVLC_WARNING && tellsOfLatePicture(format))
        instance->m_latePictureMs.store(steadyMs(), std::memory_order_relaxed);
    if (level < instance->m_printedLevel)
        return;
    char message[1024];
    std::vsnprintf(message, sizeof message, format, args);
    const char *module = nullptr;
    const char *header = nullptr;
    uintptr_t id = 0;
    libvlc_log_get_object(context, &module, &header, &id);
    std::fprintf(stderr, "[%016llx] %s %s: %s\n", static_cast<unsigned long long>(id), module ? module : "libvlc",
                 levelName(level), message);
}
