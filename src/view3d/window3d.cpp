/*
 * Implements an OpenGL window for a 3D view: it makes its context on first need, draws frames on
 * coalesced update requests, keeps a picking frame buffer sized to the view and reads frames back
 * into images. Mouse, double-click and wheel input go through three binding maps (drag, click,
 * wheel) that send each event to the camera's frame, to a separately set manipulated system or to
 * a current mouse grabber. A flag shared by the whole file records whether any window has made a
 * context. The window parents its camera and keeps a top-view constraint that it hands from one
 * camera frame to the next when toggling between a free 3D view and a plan view.
 */
#include "view3d/window3d.h"

#include "view3d/camera.h"
#include "view3d/constraint.h"
#include "view3d/manipulatedcamerasystem3d.h"
#include "view3d/manipulatedsystem3d.h"
#include "view3d/mousegrabber.h"

#include <QCoreApplication>
#include <QDebug>
#include <QExposeEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

// Shared by every window: set once any window has made its context current, and never cleared.
bool openGLInitialized = false;

// A packed state keeps the mouse buttons in its low byte; Qt's keyboard modifiers sit in high
// bits, so the two never overlap. Buttons above the low byte are dropped.
constexpr int buttonMask = 0xff;

Qt::MouseButtons buttonsOf(int state)
{
    return Qt::MouseButtons(state & buttonMask);
}

Qt::KeyboardModifiers modifiersOf(int state)
{
    return Qt::KeyboardModifiers(state & int(Qt::KeyboardModifierMask));
}

// Packs buttons and modifiers into one map key. For example, left button with Control gives
// 0x00000001 | 0x04000000 = 0x04000001.
int stateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    return (int(buttons) & buttonMask) | int(modifiers);
}

// Tells which click bindings move with a handler when setHandlerKeyboardModifiers changes its
// modifiers. Select and show-scene stay where they are.
bool belongsTo(Global::ClickAction action, Global::MouseHandler handler)
{
    switch (action) {
    case Global::CLICK_CENTER_SCENE:
    case Global::CLICK_ALIGN_CAMERA:
        return handler == Global::HANDLER_CAMERA;
    case Global::CLICK_CENTER_SYSTEM:
    case Global::CLICK_ALIGN_SYSTEM:
        return handler == Global::HANDLER_SYSTEM;
    case Global::CLICK_NONE:
    case Global::CLICK_SELECT:
    case Global::CLICK_SHOW_SCENE:
        return false;
    }
    return false;
}

} // namespace

bool Window3D::ClickKey::operator<(const ClickKey &other) const
{
    // Gives QMap a strict weak order. Keys compare by modifiers first, then button, double-click
    // flag and the buttons already held.
    return std::make_tuple(int(modifiers), int(button), doubleClick, int(buttonsBefore))
           < std::make_tuple(int(other.modifiers), int(other.button), other.doubleClick,
                             int(other.buttonsBefore));
}

// The steps run in this order because setDefaultBindings, setMouseGrabber and the scene calls rely
// on m_camera, which setCamera sets first. No OpenGL context is made here; contextInit runs
// initObjects once renderNow has made one.
Window3D::Window3D(QWindow *parent)
    : QWindow(parent)
{
    // Lets mouseGrabberChanged travel through queued connections.
    qRegisterMetaType<MouseGrabber *>();
    setSurfaceType(QWindow::OpenGLSurface);
    setFormat(QSurfaceFormat::defaultFormat());
    setCamera(new Camera(this));
    setDefaultBindings();
    setMouseGrabber(nullptr);
    m_camera->setSceneRadius(1.0f);
    m_camera->showEntireScene();
    connect(this, &Window3D::contextInit, this, &Window3D::initObjects);
}

Window3D::~Window3D()
{
    // OpenGL objects can only be deleted with their context current. If it can't be made current,
    // the picking buffer is left alone.
    if (m_context && m_context->makeCurrent(this))
        deletePickingFramebuffer();
    // The camera outlives this destructor as a child object; it must not keep the constraint.
    if (m_topViewConstraint && m_camera->frame()->constraint() == m_topViewConstraint.get())
        m_camera->frame()->setConstraint(nullptr);
    delete m_paintDevice;
    // The cameras are child objects and go with the window.
}

// Forces a desktop OpenGL compatibility profile and raises the depth and stencil sizes to at least
// 24 and 8 bits. For example, a request for a 16-bit depth buffer becomes 24, while 32 stays 32.
void Window3D::setFormat(const QSurfaceFormat &format)
{
    QSurfaceFormat adjusted = format;
    adjusted.setRenderableType(QSurfaceFormat::OpenGL);
    adjusted.setProfile(QSurfaceFormat::CompatibilityProfile);
    adjusted.setDepthBufferSize(std::max(24, format.depthBufferSize()));
    adjusted.setStencilBufferSize(std::max(8, format.stencilBufferSize()));
    QWindow::setFormat(adjusted);
}

bool Window3D::isOpenGLInitialized()
{
    return openGLInitialized;
}

void Window3D::setDefaultBindings()
{
    // Plain drags move the camera and Control drags move the manipulated system. The same button
    // layout is used for both handlers.
    const struct
    {
        Global::MouseHandler handler;
        Qt::KeyboardModifiers modifiers;
    } handlers[] = {{Global::HANDLER_CAMERA, Qt::NoModifier},
                    {Global::HANDLER_SYSTEM, Qt::ControlModifier}};
    for (const auto &h : handlers) {
        setMouseBinding(stateOf(Qt::LeftButton, h.modifiers), h.handler, Global::MOUSE_TRANSLATE);
        setMouseBinding(stateOf(Qt::RightButton, h.modifiers), h.handler, Global::MOUSE_ROTATE);
        setMouseBinding(stateOf(Qt::LeftButton | Qt::MiddleButton, h.modifiers), h.handler,
                        Global::MOUSE_TWIST);
        setWheelBinding(h.modifiers, h.handler, Global::MOUSE_ZOOM);
    }
    // Click bindings go in after the drag bindings. A single click on a state would remove the
    // drag with that state, so the three double clicks on plain buttons leave the plain drags in
    // place.
    setMouseBinding(stateOf(Qt::LeftButton, Qt::ShiftModifier), Global::CLICK_SELECT);
    setMouseBinding(stateOf(Qt::LeftButton, Qt::NoModifier), Global::CLICK_ALIGN_CAMERA, true);
    setMouseBinding(stateOf(Qt::MiddleButton, Qt::NoModifier), Global::CLICK_SHOW_SCENE, true);
    setMouseBinding(stateOf(Qt::RightButton, Qt::NoModifier), Global::CLICK_CENTER_SCENE, true);
}

// ---- Render loop

void Window3D::renderLater()
{
    // Coalesces requests so that at most one UpdateRequest is waiting in the queue, however many
    // changes ask for a redraw.
    if (m_updatePending)
        return;
    m_updatePending = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest));
}

bool Window3D::event(QEvent *event)
{
    if (event->type() == QEvent::UpdateRequest) {
        // Cleared before drawing, so a renderLater made during render() posts a fresh request
        // rather than being swallowed.
        m_updatePending = false;
        renderNow();
        return true;
    }
    return QWindow::event(event);
}

void Window3D::exposeEvent(QExposeEvent *)
{
    if (isExposed())
        renderNow();
}

// While frames are held, renderNow only notes that a frame was wanted. Releasing the hold posts a
// single redraw for all of them.
void Window3D::holdFrames(bool hold)
{
    m_framesHeld = hold;
    if (!hold && m_frameWaiting) {
        m_frameWaiting = false;
        renderLater();
    }
}

void Window3D::renderNow()
{
    if (m_framesHeld) {
        m_frameWaiting = true;
        return;
    }
    // Creates the context on the first exposure. A failure leaves the window undrawn and quietly
    // returns.
    if (!isExposed() || !makeContextCurrentOn(this))
        return;
    // A context made off-screen (a picture wanted before the window was shown) has no picking
    // buffer yet: it takes the window's size.
    if (!m_pickingFramebuffer)
        createPickingFramebuffer();
    // Whoever waited for the context may have hidden the window meanwhile (the main window goes
    // back to its first page): a frame nobody sees is not drawn; the next exposure draws it.
    if (!isVisible())
        return;
    render();
    m_context->swapBuffers(this);
}

bool Window3D::makeContextCurrentOn(QSurface *surface)
{
    // After the first success the same context is reused for every surface.
    if (m_context)
        return m_context->makeCurrent(surface);
    // Made on first need, not before: loading the driver and making a context take longer than
    // the rest of the program's start, and many sessions never show the 3D view.
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(requestedFormat());
    // On failure the unique_ptr deletes the half-made context and m_context stays null. The next
    // call therefore tries again and emits contextFailed again.
    if (!context->create()) {
        qWarning() << "Window3D: no OpenGL context could be created";
        emit contextFailed();
        return false;
    }
    // A child object from here on: it goes with the window.
    context->setParent(this);
    m_context = context.release();
    if (!m_context->makeCurrent(surface))
        return false;
    // initGL and the contextInit signal run only on the call that creates the context, with that
    // context current.
    openGLInitialized = true;
    initializeOpenGLFunctions();
    initGL();
    emit contextInit();
    return true;
}

void Window3D::render()
{
    // Made lazily, because QOpenGLPaintDevice needs a current context. Its size and ratio are set
    // again every frame to follow resizes and off-screen targets.
    if (!m_paintDevice)
        m_paintDevice = new QOpenGLPaintDevice;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    m_paintDevice->setSize(devicePixelSize());
    m_paintDevice->setDevicePixelRatio(devicePixelRatio());
    // Pixel conversions between frames (grabbing, picking) use what this frame shows.
    m_camera->computeModelViewMatrix();
    m_camera->computeProjectionMatrix();
    QPainter painter(m_paintDevice);
    draw(&painter);
}

// Draws nothing, so a frame is only the clear that render() performs.
void Window3D::draw(QPainter *)
{
}

void Window3D::initObjects()
{
    // Runs only when this window's own context is current. Otherwise the extension query would
    // describe some other context.
    if (!m_context || QOpenGLContext::currentContext() != m_context)
        return;
    qDebug() << "OpenGL extensions:"
             << reinterpret_cast<const char *>(glGetString(GL_EXTENSIONS));
}

// A non-empty off-screen target size wins over the window's own size. Otherwise the logical size
// is scaled, so an 800×600 window at ratio 2 gives 1600×1200.
QSize Window3D::devicePixelSize() const
{
    if (!m_renderTargetSize.isEmpty())
        return m_renderTargetSize;
    return size() * devicePixelRatio();
}

void Window3D::resizeEvent(QResizeEvent *)
{
    // The camera works in logical pixels, while the viewport and the picking buffer use device
    // pixels.
    m_camera->setScreenWidthAndHeight(width(), height());
    if (!m_context || !m_context->makeCurrent(this))
        return;
    const QSize pixels = devicePixelSize();
    glViewport(0, 0, pixels.width(), pixels.height());
    // Rebuilt only if it already exists. Before the first frame, renderNow makes it at whatever
    // size the window has by then.
    if (m_pickingFramebuffer) {
        deletePickingFramebuffer();
        createPickingFramebuffer();
    }
}

// ---- Picking frame buffer and grab

void Window3D::createPickingFramebuffer()
{
    // Needs this window's context to be current. The buffer gets a depth renderbuffer and an RGBA
    // texture as colour attachment, both of devicePixelSize.
    if (!m_context || QOpenGLContext::currentContext() != m_context)
        return;
    const QSize pixels = devicePixelSize();
    glGenFramebuffers(1, &m_pickingFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_pickingFramebuffer);

    glGenRenderbuffers(1, &m_pickingDepthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, m_pickingDepthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT, pixels.width(), pixels.height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              m_pickingDepthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);

    glGenTextures(1, &m_pickingTexture);
    glBindTexture(GL_TEXTURE_2D, m_pickingTexture);
    // Identity colours are read back exactly: no filtering.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width(), pixels.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_pickingTexture,
                           0);
    glBindTexture(GL_TEXTURE_2D, 0);

    // Binds the context's default frame buffer again, so that normal drawing is not sent into the
    // picking buffer.
    glBindFramebuffer(GL_FRAMEBUFFER, m_context->defaultFramebufferObject());
}

void Window3D::deletePickingFramebuffer()
{
    if (!m_context || QOpenGLContext::currentContext() != m_context)
        return;
    // The default frame buffer is bound first, so the buffer being deleted is no longer bound. The
    // ids are zeroed so that renderNow sees there is no buffer and makes a new one.
    glBindFramebuffer(GL_FRAMEBUFFER, m_context->defaultFramebufferObject());
    glDeleteTextures(1, &m_pickingTexture);
    glDeleteRenderbuffers(1, &m_pickingDepthBuffer);
    glDeleteFramebuffers(1, &m_pickingFramebuffer);
    m_pickingTexture = 0;
    m_pickingDepthBuffer = 0;
    m_pickingFramebuffer = 0;
}

// Returns a null image when there is no context or it can't be made current.
QImage Window3D::grabFrame()
{
    QImage image;
    readFrame(image);
    return image;
}

bool Window3D::readFrame(QImage &image)
{
    // A current context keeps the frame buffer it has bound (an off-screen target).
    if (!m_context
        || (QOpenGLContext::currentContext() != m_context && !m_context->makeCurrent(this))) {
        image = QImage();
        return false;
    }
    const QSize pixels = devicePixelSize();
    // Reading RGBA bytes into an RGBA image keeps the channels right on any byte order. The
    // buffer of the frame read before is read into again: a fresh one of a print's size for each
    // tile is memory the system maps, clears and takes back every time. Under AddressSanitizer,
    // whose allocator maps every large block anew and unmaps it when the block leaves its
    // quarantine, that took much of a tiled print's time.
    if (image.size() != pixels || image.depth() != 32
        || !image.reinterpretAsFormat(QImage::Format_RGBA8888))
        image = QImage(pixels, QImage::Format_RGBA8888);
    glReadPixels(0, 0, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    // OpenGL's first row is the bottom one. Converted and turned over in the same buffer.
    image.convertTo(QImage::Format_ARGB32);
    image = std::move(image).mirrored();
    return true;
}

// Delegates to the free function, passing the camera and the window's logical width and height.
void Window3D::tileProjectionMatrix(double out[16], int tileSize, int row, int column) const
{
    ::tileProjectionMatrix(out, tileSize, row, column, *m_camera, width(), height());
}

// ---- Camera, frames and grabber

void Window3D::setSceneRadius(float radius)
{
    m_camera->setSceneRadius(radius);
}

void Window3D::setSceneCenter(const Vector3D &center)
{
    m_camera->setSceneCenter(center);
}

void Window3D::setSceneBoundingBox(const Vector3D &min, const Vector3D &max)
{
    m_camera->setSceneBoundingBox(min, max);
}

void Window3D::showEntireScene()
{
    m_camera->showEntireScene();
}

void Window3D::setCamera(Camera *camera)
{
    // A null camera or the current one is ignored. The old camera isn't deleted here; it stays a
    // child of the window.
    if (!camera || camera == m_camera)
        return;
    camera->setParent(this);
    Camera *old = m_camera;
    if (old) {
        camera->setSceneRadius(old->sceneRadius());
        camera->setSceneCenter(old->sceneCenter());
        disconnect(old->frame(), &ManipulatedSystem3D::manipulated, this, &Window3D::renderLater);
    }
    // A window that has no size yet leaves the camera's own.
    if (width() > 0 && height() > 0)
        camera->setScreenWidthAndHeight(width(), height());
    // Only the camera frame in use triggers redraws. The old frame's connection was removed just
    // above.
    connect(camera->frame(), &ManipulatedSystem3D::manipulated, this, &Window3D::renderLater);
    m_camera = camera;

    if (old) {
        // The top view's constraint and the role of manipulated frame pass to the new camera's
        // frame, so no frame is left pointing at what the window may delete.
        if (old->frame()->constraint() == m_topViewConstraint.get() && m_topViewConstraint) {
            old->frame()->setConstraint(nullptr);
            camera->frame()->setConstraint(m_topViewConstraint.get());
        }
        if (m_manipulatedSystem == old->frame())
            setManipulatedSystem(camera->frame());
    }
}

ManipulatedSystem3D *Window3D::manipulatedSystem() const
{
    return m_manipulatedSystem.data();
}

void Window3D::setManipulatedSystem(ManipulatedSystem3D *system)
{
    // The camera's frame is already connected through setCamera. It is neither disconnected nor
    // connected a second time here.
    const ManipulatedSystem3D *cameraFrame = m_camera->frame();
    if (m_manipulatedSystem && m_manipulatedSystem != cameraFrame)
        disconnect(m_manipulatedSystem, &ManipulatedSystem3D::manipulated, this,
                   &Window3D::renderLater);
    m_manipulatedSystem = system;
    // True only for a camera-type frame that doesn't belong to this camera. treatAsObject then
    // routes its events to the base ManipulatedSystem3D handlers.
    m_manipulatedSystemIsCameraFrame =
        qobject_cast<ManipulatedCameraSystem3D *>(system) && system != cameraFrame;
    if (system && system != cameraFrame)
        connect(system, &ManipulatedSystem3D::manipulated, this, &Window3D::renderLater);
}

void Window3D::setMouseGrabber(MouseGrabber *mouseGrabber)
{
    // A disabled grabber is refused, and the current grabber is kept.
    if (m_disabledGrabbers.contains(mouseGrabber))
        return;
    m_mouseGrabber = mouseGrabber;
    auto *system = dynamic_cast<ManipulatedSystem3D *>(mouseGrabber);
    m_grabberIsManipulatedSystem = system != nullptr;
    // The signal is sent on every accepted call, even one that sets the same grabber again.
    m_grabberIsCameraFrame = qobject_cast<ManipulatedCameraSystem3D *>(system)
                             && system != m_camera->frame();
    emit mouseGrabberChanged(mouseGrabber);
}

void Window3D::setPerspective(bool on)
{
    // Remembered so that leaving the top view restores this projection.
    m_perspectivePreferred = on;
    m_camera->setType(on ? Camera::PERSPECTIVE : Camera::ORTHOGRAPHIC);
}

void Window3D::toggleTopView()
{
    // The current pose is read before anything changes, because it becomes the saved pose for the
    // next toggle.
    const Vector3D pivot = m_camera->revolveAroundPoint();
    const Vector3D position = m_camera->position();
    const Quaternion orientation = m_camera->orientation();
    const double distance = m_camera->distanceToSceneCenter();
    ManipulatedCameraSystem3D *frame = m_camera->frame();

    if (m_is3DView) {
        m_camera->setType(Camera::ORTHOGRAPHIC);
    } else {
        m_camera->setType(m_perspectivePreferred ? Camera::PERSPECTIVE : Camera::ORTHOGRAPHIC);
        frame->setConstraint(nullptr);
        m_topViewConstraint.reset();
    }

    // Positions are swapped: each toggle restores the pose saved when that view was last left.
    // With no saved pose, the default placement is used. With the pivot at the origin and distance
    // 10, the top view stands at (0, 10, 0) and the 3D view at (−5, 0, 10).
    if (!m_savedPosition.isNull())
        m_camera->setPosition(m_savedPosition);
    else if (m_is3DView)
        m_camera->setPosition(pivot + Vector3D(0.0, distance, 0.0));
    else
        m_camera->setPosition(pivot + Vector3D(-distance / 2.0, 0.0, distance));
    m_savedPosition = position;

    // A saved orientation counts only when its vector part is nonzero. Otherwise the camera is
    // reset and turned to face the pivot.
    if (!Vector3D(m_savedOrientation.x, m_savedOrientation.y, m_savedOrientation.z).isNull()) {
        m_camera->setOrientation(m_savedOrientation);
    } else {
        m_camera->setOrientation(Quaternion());
        m_camera->lookAt(pivot);
    }
    m_savedOrientation = orientation;

    if (m_is3DView) {
        // The plan can only be turned about the vertical.
        m_topViewConstraint = std::make_unique<WorldConstraint>();
        m_topViewConstraint->setRotationConstraint(AxisPlaneConstraint::Axis, Vector3D(0, 1, 0));
        frame->setConstraint(m_topViewConstraint.get());
    }
    // The flag flips only after the new pose and constraint are in place, because every test above
    // reads the state being left.
    m_is3DView = !m_is3DView;
    renderLater();
}

// ---- Bindings

void Window3D::setMouseBinding(int state, Global::MouseHandler handler, Global::MouseAction action,
                               bool withConstraint)
{
    // A state without a button can't be a drag and is ignored.
    const Qt::MouseButtons buttons = buttonsOf(state);
    if (buttons == Qt::NoButton)
        return;
    m_mouseBindings.remove(state);
    if (action != Global::MOUSE_NONE)
        m_mouseBindings.insert(state, DragBinding{handler, action, withConstraint});
    // A single-click binding on the same button and modifiers would be found first on press and
    // hide this drag, so it is removed.
    m_clickBindings.remove(
        ClickKey{modifiersOf(state), Qt::MouseButton(int(buttons)), false, Qt::NoButton});
}

void Window3D::setMouseBinding(int state, Global::ClickAction action, bool doubleClick,
                               Qt::MouseButtons buttonsBefore)
{
    const Qt::MouseButtons buttons = buttonsOf(state);
    // buttonsBefore applies only to double clicks. A single click with buttons held, or a state
    // without a button, is ignored.
    if ((buttonsBefore != Qt::NoButton && !doubleClick) || buttons == Qt::NoButton)
        return;
    const ClickKey key{modifiersOf(state), Qt::MouseButton(int(buttons)), doubleClick,
                       buttonsBefore};
    m_clickBindings.remove(key);
    if (action != Global::CLICK_NONE)
        m_clickBindings.insert(key, action);
    // A single click replaces any drag on the same state. Double clicks can live alongside drags.
    if (!doubleClick && buttonsBefore == Qt::NoButton)
        m_mouseBindings.remove(state);
}

void Window3D::setWheelBinding(Qt::KeyboardModifiers modifiers, Global::MouseHandler handler,
                               Global::MouseAction action, bool withConstraint)
{
    // The system handler's wheel can only zoom. Any other wheel action for it is refused, and the
    // existing binding stays.
    if (handler == Global::HANDLER_SYSTEM && action != Global::MOUSE_ZOOM
        && action != Global::MOUSE_NONE)
        return;
    m_wheelBindings.remove(int(modifiers));
    if (action != Global::MOUSE_NONE)
        m_wheelBindings.insert(int(modifiers), DragBinding{handler, action, withConstraint});
}

// Rebuilds all three maps. Pass 0 copies the other handlers' entries unchanged, and pass 1 re-keys
// this handler's entries with the new modifiers. If the handler had the same buttons under two
// modifier sets, they collapse into one key, and the entry met last in key order stays.
void Window3D::setHandlerKeyboardModifiers(Global::MouseHandler handler,
                                           Qt::KeyboardModifiers modifiers)
{
    // The handler's bindings go in after the others', so they win where keys meet.
    QMap<int, DragBinding> mouse;
    QMap<int, DragBinding> wheel;
    QMap<ClickKey, Global::ClickAction> clicks;
    for (int pass = 0; pass < 2; ++pass) {
        const bool handlers = pass == 1;
        for (auto it = m_mouseBindings.cbegin(); it != m_mouseBindings.cend(); ++it) {
            if ((it->handler == handler) == handlers)
                mouse.insert(handlers ? stateOf(buttonsOf(it.key()), modifiers) : it.key(), *it);
        }
        for (auto it = m_wheelBindings.cbegin(); it != m_wheelBindings.cend(); ++it) {
            if ((it->handler == handler) == handlers)
                wheel.insert(handlers ? int(modifiers) : it.key(), *it);
        }
        for (auto it = m_clickBindings.cbegin(); it != m_clickBindings.cend(); ++it) {
            if (belongsTo(*it, handler) != handlers)
                continue;
            ClickKey key = it.key();
            if (handlers)
                key.modifiers = modifiers;
            clicks.insert(key, *it);
        }
    }
    m_mouseBindings = mouse;
    m_wheelBindings = wheel;
    m_clickBindings = clicks;
}

// ---- Mouse dispatch

ManipulatedSystem3D *Window3D::manipulatedSystemOf(Global::MouseHandler handler) const
{
    // For the system handler this can be null while no manipulated system is set.
    return handler == Global::HANDLER_CAMERA ? m_camera->frame() : m_manipulatedSystem.data();
}

// Returns false when the handler has no frame, so the caller can ignore the event.
bool Window3D::beginDrag(const DragBinding &binding, QMouseEvent *event)
{
    ManipulatedSystem3D *frame = manipulatedSystemOf(binding.handler);
    if (!frame)
        return false;
    frame->beginAction(binding.action, binding.withConstraint);
    if (treatAsObject(frame))
        frame->ManipulatedSystem3D::mousePressEvent(event, m_camera);
    else
        frame->mousePressEvent(event, m_camera);
    return true;
}

bool Window3D::treatAsObject(const ManipulatedSystem3D *frame) const
{
    return (frame == m_manipulatedSystem && m_manipulatedSystemIsCameraFrame)
           || (frame == m_mouseGrabber && m_grabberIsCameraFrame);
}

// A camera frame in the middle of a drag takes priority over the manipulated system.
ManipulatedSystem3D *Window3D::activeFrame() const
{
    if (m_camera->frame()->isManipulated())
        return m_camera->frame();
    if (m_manipulatedSystem && m_manipulatedSystem->isManipulated())
        return m_manipulatedSystem;
    return nullptr;
}

// Every action except CLICK_NONE ends by requesting a redraw, including actions that skip their
// work because no system is set.
void Window3D::performClickAction(Global::ClickAction action, const QPoint &point)
{
    switch (action) {
    case Global::CLICK_NONE:
        return;
    case Global::CLICK_SELECT:
        pickAt(point);
        selectPicked(point);
        break;
    case Global::CLICK_CENTER_SYSTEM:
        if (m_manipulatedSystem)
            m_manipulatedSystem->moveOntoLine(m_camera->position(), m_camera->viewDirection());
        break;
    case Global::CLICK_CENTER_SCENE:
        m_camera->centerScene();
        break;
    case Global::CLICK_SHOW_SCENE:
        m_camera->showEntireScene();
        break;
    case Global::CLICK_ALIGN_SYSTEM:
        if (m_manipulatedSystem)
            m_manipulatedSystem->alignWith(m_camera->frame(), false, 0.85f);
        break;
    case Global::CLICK_ALIGN_CAMERA:
        m_camera->frame()->alignWith(nullptr, true, 0.85f);
        break;
    }
    renderLater();
}

void Window3D::select(const QPoint &point)
{
    pickAt(point);
    selectPicked(point);
}

void Window3D::mousePressEvent(QMouseEvent *event)
{
    // The key records the buttons held besides the one just pressed. Pressing left while right is
    // down gives buttonsBefore = Right, which no single-click binding matches. Clicks are checked
    // before the grabber and before drags.
    const ClickKey key{event->modifiers(), event->button(), false,
                       event->buttons() & ~Qt::MouseButtons(event->button())};
    const auto click = m_clickBindings.constFind(key);
    if (click != m_clickBindings.cend()) {
        performClickAction(*click, event->pos());
        return;
    }

    if (m_mouseGrabber) {
        if (m_grabberIsManipulatedSystem) {
            auto *system = dynamic_cast<ManipulatedSystem3D *>(m_mouseGrabber);
            // The grabber is moved whatever modifiers are held: the buttons choose the action.
            for (auto it = m_mouseBindings.cbegin(); it != m_mouseBindings.cend(); ++it) {
                if (it->handler == Global::HANDLER_SYSTEM
                    && buttonsOf(it.key()) == (event->buttons() & buttonMask)) {
                    system->beginAction(it->action, it->withConstraint);
                    break;
                }
            }
            if (treatAsObject(system))
                system->ManipulatedSystem3D::mousePressEvent(event, m_camera);
            else
                system->mousePressEvent(event, m_camera);
        } else {
            m_mouseGrabber->mousePressEvent(event, m_camera);
        }
        renderLater();
        return;
    }

    // Looked up by all the buttons held and the modifiers, so left plus middle finds the twist
    // binding.
    const auto binding =
        m_mouseBindings.constFind(stateOf(event->buttons(), event->modifiers()));
    if (binding == m_mouseBindings.cend() || !beginDrag(*binding, event)) {
        event->ignore();
        return;
    }
    // A twist redraws as soon as it is pressed. Other drags wait for movement to redraw.
    if (binding->action == Global::MOUSE_TWIST)
        renderLater();
}

void Window3D::mouseMoveEvent(QMouseEvent *event)
{
    if (m_mouseGrabber) {
        // Grabbing is checked on every move. A grabber that stops grabbing is dropped, and that
        // move goes to no frame.
        m_mouseGrabber->checkGrab(event->x(), event->y(), m_camera);
        if (m_mouseGrabber->isGrabbing()) {
            if (m_grabberIsCameraFrame)
                dynamic_cast<ManipulatedSystem3D *>(m_mouseGrabber)
                    ->ManipulatedSystem3D::mouseMoveEvent(event, m_camera);
            else
                m_mouseGrabber->mouseMoveEvent(event, m_camera);
        } else {
            setMouseGrabber(nullptr);
        }
        renderLater();
        return;
    }

    ManipulatedSystem3D *frame = activeFrame();
    if (!frame) {
        event->ignore();
        return;
    }
    if (treatAsObject(frame))
        frame->ManipulatedSystem3D::mouseMoveEvent(event, m_camera);
    else
        frame->mouseMoveEvent(event, m_camera);
}

// After the release, the grabber is kept only if it still grabs at the release point. Every path
// requests a redraw, even an ignored release.
void Window3D::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_mouseGrabber) {
        m_mouseGrabber->mouseReleaseEvent(event, m_camera);
        m_mouseGrabber->checkGrab(event->x(), event->y(), m_camera);
        if (!m_mouseGrabber->isGrabbing())
            setMouseGrabber(nullptr);
    } else if (ManipulatedSystem3D *frame = activeFrame()) {
        frame->mouseReleaseEvent(event, m_camera);
    } else {
        event->ignore();
    }
    renderLater();
}

void Window3D::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Built the same way as in mousePressEvent, but a double click never starts a drag.
    const ClickKey key{event->modifiers(), event->button(), true,
                       event->buttons() & ~Qt::MouseButtons(event->button())};
    const auto click = m_clickBindings.constFind(key);
    if (click != m_clickBindings.cend())
        performClickAction(*click, event->pos());
    else if (m_mouseGrabber)
        m_mouseGrabber->mouseDoubleClickEvent(event, m_camera);
    else
        event->ignore();
}

void Window3D::wheelEvent(QWheelEvent *event)
{
    // Wheel bindings are keyed by the modifiers alone. With no binding, or with a system binding
    // while no system is set, the event is ignored.
    const auto binding = m_wheelBindings.constFind(int(event->modifiers()));
    ManipulatedSystem3D *frame =
        binding == m_wheelBindings.cend() ? nullptr : manipulatedSystemOf(binding->handler);
    if (!frame) {
        event->ignore();
        return;
    }
    frame->beginAction(binding->action, binding->withConstraint);
    if (treatAsObject(frame))
        frame->ManipulatedSystem3D::wheelEvent(event, m_camera);
    else
        frame->wheelEvent(event, m_camera);
}

// ---- XML

QDomElement Window3D::toDomElement(const QString &name, QDomDocument &document) const
{
    // Writes a version attribute, then a Camera child and, when a system is set, a
    // ManipulatedSystem child.
    QDomElement element = document.createElement(name);
    element.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    element.appendChild(m_camera->toDomElement(QStringLiteral("Camera"), document));
    if (m_manipulatedSystem)
        element.appendChild(
            m_manipulatedSystem->toDomElement(QStringLiteral("ManipulatedSystem"), document));
    return element;
}

void Window3D::fromDomElement(const QDomElement &element)
{
    // Children are matched by tag in any order, and unknown tags are skipped. A ManipulatedSystem
    // element is ignored while no system is set.
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("Camera"))
            m_camera->fromDomElement(child);
        else if (child.tagName() == QLatin1String("ManipulatedSystem") && m_manipulatedSystem)
            m_manipulatedSystem->fromDomElement(child);
    }
}
