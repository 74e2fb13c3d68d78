#include "video/vlcbackend.h"

#include "video/videoplatform.h"
#include "video/vlcinstance.h"
#include "video/vlcmemorysource.h"
#include "video/vlcsource.h"

QStringList VLCBackend::arguments(bool headless)
{
    QStringList args{QStringLiteral("--no-skip-frames"), QStringLiteral("--text-renderer"),
                     QStringLiteral("dummy"), QStringLiteral("--no-sub-autodetect-file"),
                     QStringLiteral("--intf"), QStringLiteral("dummy")};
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
