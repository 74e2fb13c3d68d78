#pragma once

#include <QStringList>

#include <cstdarg>

struct libvlc_instance_t;
struct vlc_log_t;

// Owns the libvlc instance. When libvlc cannot start (missing plugins), the handle is null, a
// warning says so, and every media and player made from it stays inert.
//
// libvlc's log goes through here: its errors are written to the standard error output as
// libvlc writes them itself (more with VLC_VERBOSE set to 1 for warnings or 2 for all).
class VLCInstance
{
public:
    explicit VLCInstance(const QStringList &arguments);
    ~VLCInstance();
    VLCInstance(const VLCInstance &) = delete;
    VLCInstance &operator=(const VLCInstance &) = delete;

    libvlc_instance_t *handle() const { return m_instance; }

private:
    static void logCallback(void *data, int level, const vlc_log_t *context, const char *format, va_list args);

    libvlc_instance_t *m_instance = nullptr;
    int m_printedLevel = 0;
};
