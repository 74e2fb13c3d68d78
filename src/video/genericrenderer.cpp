/*
 * Sets up the renderer base: the event watcher is made at construction and outlives the player,
 * and the render widget's native window is handed to that player.
 */
#include "video/genericrenderer.h"

#include "video/videoplatform.h"
#include "video/vlcrenderereventwatcher.h"
#include "video/vlcsourcerenderer.h"

#include <QWidget>

GenericRenderer::GenericRenderer(QObject *parent)
    : RenderEffectUser(parent)
    , m_eventWatcher(std::make_unique<VLCRendererEventWatcher>())
{
}

GenericRenderer::~GenericRenderer()
{
    // The player goes before the watcher it reports to.
    m_sourceRenderer.reset();
}

void GenericRenderer::bindRenderWidget()
{
    if (m_renderWidget && m_sourceRenderer && !VideoPlatform::isHeadless())
        m_sourceRenderer->setWindow(m_renderWidget->winId());
}
