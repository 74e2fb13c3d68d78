#pragma once

#include <QStringList>

#include <atomic>
#include <cstdarg>

struct libvlc_instance_t;
struct vlc_log_t;

// Owns the libvlc instance. When libvlc cannot start (missing plugins), the handle is null, a
// warning says so, and every media and player made from it stays inert.
//
// libvlc's log goes through here: its errors are written to the standard error output as
// libvlc writes them itself (more with VLC_VERBOSE set to 1 for warnings or 2 for all), and the
// moment its video output last left out a picture that came too late is kept. libvlc tells that
// nowhere else as it happens: its statistics are renewed only four times a second.
class VLCInstance
{
public:
    explicit VLCInstance(const QStringList &arguments);
    ~VLCInstance();
    VLCInstance(const VLCInstance &) = delete;
    VLCInstance &operator=(const VLCInstance &) = delete;

    libvlc_instance_t *handle() const { return m_instance; }

    // Milliseconds since a video output or a decoder of this instance last left out a late
    // picture; -1 when none has yet.
    qint64 msSinceLatePicture() const;

private:
    static void logCallback(void *data, int level, const vlc_log_t *context, const char *format, va_list args);

    libvlc_instance_t *m_instance = nullptr;
    int m_printedLevel = 0;
    // On the steady clock, in ms; -1: none yet.
    std::atomic<qint64> m_latePictureMs{-1};
};
