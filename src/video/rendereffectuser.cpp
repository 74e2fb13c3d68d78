/*
 * Hooks that run no effect: each frame passes through with its own pixels.
 */
#include "video/rendereffectuser.h"

RenderEffectUser::RenderEffectUser(QObject *parent)
    : QObject(parent)
{
}

// Sets no field, so isInitialized(), width() and height() keep their values.
void RenderEffectUser::initFilters()
{
}

std::unique_ptr<quint8[]> RenderEffectUser::applyFilters(const VideoFrame *, qint64, double)
{
    return nullptr;
}
