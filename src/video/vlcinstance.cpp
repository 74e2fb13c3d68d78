/*
 * Starts libvlc with the given arguments and routes its log to the standard error output, filtered
 * by a level chosen once from VLC_VERBOSE. When libvlc_new fails, the handle stays null, no log
 * hook is set and the destructor has nothing to release.
 */
#include "video/vlcinstance.h"

#include <QDebug>
#include <QVector>

#include <cstdio>

#include <vlc/vlc.h>

namespace {

const char *levelName(int level)
{
    // LIBVLC_NOTICE prints as "info"; any level not matched, LIBVLC_DEBUG included, prints as
    // "debug".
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
    // The UTF-8 byte arrays live in their own vector so the pointers collected in argv stay valid
    // through the libvlc_new call.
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
    // qEnvironmentVariableIntValue gives 0 when VLC_VERBOSE is unset or not a number, so only
    // errors print; 2 or any other value, negative ones too, prints every level.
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
    // The hook is set only after m_printedLevel is chosen, since the callback reads it on libvlc's
    // threads.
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

void VLCInstance::logCallback(void *data, int level, const libvlc_log_t *context, const char *format, va_list args)
{
    auto *instance = static_cast<VLCInstance *>(data);
    // Lower levels return before any formatting; with VLC_VERBOSE=1 a notice stops here while a
    // warning prints.
    if (level < instance->m_printedLevel)
        return;
    char message[1024];
    // A longer message is cut to 1023 characters plus the terminator.
    std::vsnprintf(message, sizeof message, format, args);
    const char *module = nullptr;
    const char *header = nullptr;
    uintptr_t id = 0;
    // The id of the object that logged prints as 16 hex digits; a message without a module is
    // labelled "libvlc".
    libvlc_log_get_object(context, &module, &header, &id);
    std::fprintf(stderr, "[%016llx] %s %s: %s\n", static_cast<unsigned long long>(id), module ? module : "libvlc",
                 levelName(level), message);
}
