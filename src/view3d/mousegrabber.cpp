/*
 * Keeps every live MouseGrabber in one process-wide LiveRegistry. The constructor adds each
 * grabber, the destructor removes it, and grabberPool hands out the list in creation order. The
 * event handlers here do nothing unless a subclass overrides them.
 */
#include "view3d/mousegrabber.h"

#include "view3d/liveregistry.h"

namespace {

LiveRegistry<MouseGrabber> &pool()
{
    static LiveRegistry<MouseGrabber> grabbers;
    return grabbers;
}

} // namespace

MouseGrabber::MouseGrabber()
{
    pool().add(this);
}

MouseGrabber::~MouseGrabber()
{
    // A grabber that already left the pool is not found again, so this removal then does nothing.
    removeFromPool();
}

void MouseGrabber::mousePressEvent(QMouseEvent *, const Camera *)
{
}

void MouseGrabber::mouseDoubleClickEvent(QMouseEvent *, const Camera *)
{
}

void MouseGrabber::mouseReleaseEvent(QMouseEvent *, const Camera *)
{
}

void MouseGrabber::mouseMoveEvent(QMouseEvent *, const Camera *)
{
}

void MouseGrabber::wheelEvent(QWheelEvent *, const Camera *)
{
}

const QList<MouseGrabber *> &MouseGrabber::grabberPool()
{
    return pool().items();
}

void MouseGrabber::removeFromPool()
{
    pool().remove(this);
}
