/*
 * Holds the declared format of program-made frames and creates renderers that read them.
 */
#include "video/vlcmemorysource.h"

#include "video/vlcsourcerenderer.h"

VLCMemorySource::VLCMemorySource(VLCBackend *backend)
    : m_backend(backend)
{
}

std::unique_ptr<VLCSourceRenderer> VLCMemorySource::createRenderer(VLCRendererEventWatcher *watcher)
{
    return std::make_unique<VLCSourceRenderer>(m_backend, this, watcher);
}
