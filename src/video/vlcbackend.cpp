#include "video/vlcbackend.h"

#include "video/videoplatform.h"
#include "video/vlcinstance.h"
#include "video/vlcmemorysource.h"
#include "video/vlcsource.h"

QStringList VLCBackend::arguments(bool headless)
{
    // --quiet keeps FFmpeg's libraries inside libvlc from writing to the console themselves: their
    // MPEG-4 encoder reports every picture that does not fit the finalized copy's 200 kbit/s, two
    // lines a picture written by the encoding thread; libvlc's own messages still reach its log.
    // --no-disable-screensaver: libvlc would keep the screen saver away by running the desktop's
    // helper script every 30 s of playing, and each stop waits for that script to end; under load
    // it took seconds, and where it did not end the window hung on the stop for good.
    QStringList args{QStringLiteral("--no-skip-frames"), QStringLiteral("--text-renderer"),
                     QStringLiteral("dummy"), QStringLiteral("--no-sub-autodetect-file"),
                     QStringLiteral("--intf"), QStringLiteral("dummy"), QStringLiteral("--quiet"),
                     QStringLiteral("--no-disable-screensaver")};
    if (headless)
        args << QStringLiteral("--vout=dummy") << QStringLiteral("--aout=dummy");
    return args;
}

VLCBackend::VLCBackend()
{
    // Before libvlc starts its first threads.
    VideoPlatform::limitAllocatorArenas();
    m_vlcInstance = std::make_unique<VLCInstance>(arguments(VideoPlatform::isHeadless()));
}

VLCBackend::~VLCBackend() = default;

std::unique_ptr<VLCSource> VLCBackend::createSource(const QString &path)
{
    return std::make_unique<VLCSource>(this, path);
}

std::unique_ptr<VLCMemorySource> VLCBackend::createMemorySource()
{
    return std::make_unique<VLCMemorySource>(this);
}
