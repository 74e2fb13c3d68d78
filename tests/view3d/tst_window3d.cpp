/*
 * Exercises Window3D without ever rendering: TestWindow records pick points instead of reading
 * pixels. The helper functions deliver synthetic mouse, wheel and resize events through
 * QCoreApplication::sendEvent, so each handler runs before the next line checks its effect. Every
 * test slot builds its own window, may attach a ManipulatedSystem3D, sends events, and then checks
 * which of the camera frame, the system or the pick list reacted. Together the slots pin down the
 * default drag, click and wheel bindings and their setters. They also cover the coalescing of
 * renderLater, the top-view toggle, XML save and restore, and camera replacement.
 */
#include "compare3d.h"
#include "view3d/camera.h"
#include "view3d/manipulatedcamerasystem3d.h"
#include "view3d/manipulatedsystem3d.h"
#include "view3d/window3d.h"

#include <QDomDocument>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPointer>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>

namespace {

// The window with picking recorded instead of done; never shown, so it never renders.
class TestWindow : public Window3D
{
public:
    // Each point handed to pickAt, in order; its size tells how many presses or double-clicks the
    // window treated as a selection.
    QList<QPoint> picks;

protected:
    // Empty so the window needs no OpenGL state for these tests.
    void initGL() override {}
    void pickAt(const QPoint &point) override { picks.append(point); }
    // Empty so a selection has no effect beyond the pick already recorded.
    void selectPicked(const QPoint &) override {}
};

// Counts the update requests the window receives.
class UpdateCounter : public QObject
{
public:
    // Never reset, so a test that sends several requests reads the running total after each step.
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++count;
        // Returning false lets the event go on to the window, so counting does not change what the
        // window does with it.
        return false;
    }
};

// button is the button whose state changed and buttons the whole state after the change, as Qt
// expects; a middle press while left is held passes MiddleButton and Left|Middle. The default
// point (300, 200) is used when no position matters.
void send(QWindow &window, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers modifiers, QPoint at = QPoint(300, 200))
{
    QMouseEvent event(type, at, button, buttons, modifiers);
    QCoreApplication::sendEvent(&window, &event);
}

// 120 is one notch of a standard wheel in Qt's angle-delta units of eighths of a degree; only the
// vertical delta is set and the pixel delta stays empty.
void turnWheel(QWindow &window, Qt::KeyboardModifiers modifiers, int delta = 120)
{
    QWheelEvent event(QPointF(300, 200), QPointF(300, 200), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &event);
}

// Sets the size, then sends the QResizeEvent with the previous size by hand, so the window's
// resize handling runs now even though the window is never shown.
void resize(QWindow &window, int width, int height)
{
    const QSize old = window.size();
    window.resize(width, height);
    QResizeEvent event(QSize(width, height), old);
    QCoreApplication::sendEvent(&window, &event);
}

} // namespace

class TestWindow3D : public QObject
{
    Q_OBJECT

private slots:
    void renderLaterCoalesces();
    void resizeBeforeRenderingOnlyUpdatesCamera();
    void shownWithoutOpenGL();
    void defaultDragBindings_data();
    void defaultDragBindings();
    void dragMovesAndReleaseEnds();
    void defaultClickBindings();
    void wheelBindings();
    void bindingSetters();
    void handlerModifiers();
    void grabberTakesTheMouse();
    void topViewToggledTwiceRestoresPose();
    void xmlRoundTrip();
    void setCamera();
};

// Three requests made before the event loop runs must collapse into one UpdateRequest, and a
// request made after that one was delivered must produce a second.
void TestWindow3D::renderLaterCoalesces()
{
    TestWindow window;
    UpdateCounter counter;
    window.installEventFilter(&counter);
    window.renderLater();
    window.renderLater();
    window.renderLater();
    // Delivers the posted update requests; the counter then reads 1, not 3.
    QCoreApplication::processEvents();
    QCOMPARE(counter.count, 1);
    window.renderLater();
    QCoreApplication::processEvents();
    QCOMPARE(counter.count, 2);
}

// A resize before any context exists must still reach the camera's screen size, while the window
// stays without a context and a picking framebuffer (name 0), and grabFrame returns a null image.
void TestWindow3D::resizeBeforeRenderingOnlyUpdatesCamera()
{
    TestWindow window;
    resize(window, 800, 500);
    QCOMPARE(window.camera()->screenWidth(), 800);
    QCOMPARE(window.camera()->screenHeight(), 500);
    QCOMPARE(window.context(), nullptr);
    QCOMPARE(window.pickingFramebuffer(), GLuint(0));
    QVERIFY(window.grabFrame().isNull());
}

void TestWindow3D::shownWithoutOpenGL()
{
    {
        // The probe context lives only in this scope; if it can be created, the test is skipped,
        // because it checks only the case where no context can be made.
        QOpenGLContext probe;
        if (probe.create())
            QSKIP("This platform has OpenGL.");
    }
    // Whoever waits for the context learns that none comes (the main window leaves the 3D page).
    TestWindow window;
    QSignalSpy failed(&window, &Window3D::contextFailed);
    QSignalSpy made(&window, &Window3D::contextInit);
    // Declares the expected warning so it does not count against the test.
    QTest::ignoreMessage(QtWarningMsg, "Window3D: no OpenGL context could be created");
    window.show();
    // Polls the event loop until the signal arrives, since the failure is reported after show
    // returns.
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(made.count(), 0);
    QCOMPARE(window.context(), nullptr);
}

// Every column is an int, because the Qt flag and enum values are cast back in
// defaultDragBindings; cameraAction and systemAction give the action each handler should start, 0
// where it must stay idle, and picks the expected number of pickAt calls.
void TestWindow3D::defaultDragBindings_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("cameraAction");
    QTest::addColumn<int>("systemAction");
    QTest::addColumn<int>("picks");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int left = Qt::LeftButton;
    const int leftMiddle = Qt::LeftButton | Qt::MiddleButton;
    QTest::newRow("left") << left << left << none << int(Global::MOUSE_TRANSLATE) << 0 << 0;
    QTest::newRow("right") << int(Qt::RightButton) << int(Qt::RightButton) << none
                           << int(Global::MOUSE_ROTATE) << 0 << 0;
    // The middle button pressed while left is already down; it is the pair of buttons, not the
    // middle button alone, that selects twisting.
    QTest::newRow("left and middle") << int(Qt::MiddleButton) << leftMiddle << none
                                     << int(Global::MOUSE_TWIST) << 0 << 0;
    // The middle button alone has no default drag binding.
    QTest::newRow("middle alone") << int(Qt::MiddleButton) << int(Qt::MiddleButton) << none << 0
                                  << 0 << 0;
    // Ctrl moves the same three drags from the camera to the manipulated system.
    QTest::newRow("ctrl left") << left << left << ctrl << 0 << int(Global::MOUSE_TRANSLATE) << 0;
    QTest::newRow("ctrl right") << int(Qt::RightButton) << int(Qt::RightButton) << ctrl << 0
                                << int(Global::MOUSE_ROTATE) << 0;
    QTest::newRow("ctrl left and middle") << int(Qt::MiddleButton) << leftMiddle << ctrl << 0
                                          << int(Global::MOUSE_TWIST) << 0;
    // Shift and the left button select and start no drag.
    QTest::newRow("shift left") << left << left << int(Qt::ShiftModifier) << 0 << 0 << 1;
    // Alt with the left button is bound to nothing.
    QTest::newRow("alt left") << left << left << int(Qt::AltModifier) << 0 << 0 << 0;
}

void TestWindow3D::defaultDragBindings()
{
    QFETCH(int, button);
    QFETCH(int, buttons);
    QFETCH(int, modifiers);
    QFETCH(int, cameraAction);
    QFETCH(int, systemAction);
    QFETCH(int, picks);

    TestWindow window;
    ManipulatedSystem3D system;
    window.setManipulatedSystem(&system);
    // Only the press is sent, with no move or release, so each row checks just which handler
    // started which action.
    send(window, QEvent::MouseButtonPress, Qt::MouseButton(button), Qt::MouseButtons(buttons),
         Qt::KeyboardModifiers(modifiers));
    QCOMPARE(int(window.camera()->frame()->action()), cameraAction);
    QCOMPARE(int(system.action()), systemAction);
    QCOMPARE(window.picks.size(), picks);
}

void TestWindow3D::dragMovesAndReleaseEnds()
{
    TestWindow window;
    Camera *camera = window.camera();
    const Vector3D start = camera->position();
    send(window, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    send(window, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::NoModifier, QPoint(280, 200));
    // Dragging 20 pixels to the left, from x 300 to 280, must raise the camera's x: the left drag
    // translates the camera.
    QVERIFY(camera->position().x > start.x);
    send(window, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier,
         QPoint(280, 200));
    QCOMPARE(camera->frame()->action(), Global::MOUSE_NONE);
    const Vector3D after = camera->position();
    send(window, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, Qt::NoModifier, QPoint(100, 100));
    // Zero tolerance: once the release has ended the drag, a later buttonless move must leave the
    // position untouched.
    COMPARE_VECTOR(camera->position(), after, 0.0);
}

void TestWindow3D::defaultClickBindings()
{
    TestWindow window;
    Camera *camera = window.camera();
    // The pose of a fresh window, which the middle double-click is expected to bring back.
    const Vector3D home = camera->position();

    // Middle double-click: the whole scene again.
    camera->setPosition(Vector3D(0.5, 0.2, 9));
    send(window, QEvent::MouseButtonDblClick, Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
    COMPARE_VECTOR(camera->position(), home, 1e-12);

    // Right double-click: the scene centre onto the viewing axis.
    camera->setPosition(Vector3D(0.5, 0.2, 9));
    send(window, QEvent::MouseButtonDblClick, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    // From (0.5, 0.2, 9) to (0, 0, 9): x and y are cleared while the distance along the viewing
    // axis stays 9.
    COMPARE_VECTOR(camera->position(), Vector3D(0, 0, 9), 1e-12);

    // Left double-click: the camera snaps to the world axes.
    camera->setOrientation(Quaternion(Vector3D(0, 1, 0), 0.1));
    send(window, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A 0.1 turn about y must become the identity quaternion.
    COMPARE_ROTATION(camera->orientation(), Quaternion(), 1e-12);

    // With Ctrl no double-click is bound.
    camera->setOrientation(Quaternion(Vector3D(0, 1, 0), 0.1));
    send(window, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    // Zero tolerance: the orientation must be left exactly as it was set.
    COMPARE_ROTATION(camera->orientation(), Quaternion(Vector3D(0, 1, 0), 0.1), 0.0);
}

void TestWindow3D::wheelBindings()
{
    TestWindow window;
    ManipulatedSystem3D system;
    window.setManipulatedSystem(&system);
    const Vector3D eye = window.camera()->position();

    turnWheel(window, Qt::NoModifier);
    // One plain notch moves the camera to a larger z and leaves no drag action active afterwards.
    QVERIFY(window.camera()->position().z > eye.z);
    QCOMPARE(window.camera()->frame()->action(), Global::MOUSE_NONE);

    turnWheel(window, Qt::ControlModifier);
    // Ctrl sends the notch to the manipulated system, which moves to a negative z.
    QVERIFY(system.position().z < 0.0);

    const Vector3D cameraAt = window.camera()->position();
    const Vector3D systemAt = system.position();
    turnWheel(window, Qt::ShiftModifier);
    // Shift has no wheel binding, so neither the camera nor the system moves.
    COMPARE_VECTOR(window.camera()->position(), cameraAt, 0.0);
    COMPARE_VECTOR(system.position(), systemAt, 0.0);

    // The manipulated system can only be zoomed by the wheel.
    window.setWheelBinding(Qt::ControlModifier, Global::HANDLER_SYSTEM, Global::MOUSE_ROTATE);
    turnWheel(window, Qt::ControlModifier);
    // Compared with systemAt, which the Shift notch left unchanged, so the decrease comes from
    // this notch alone.
    QVERIFY(system.position().z < systemAt.z);

    // MOUSE_NONE clears the plain-wheel binding, so the camera stays where the earlier Ctrl and
    // Shift notches left it.
    window.setWheelBinding(Qt::NoModifier, Global::HANDLER_CAMERA, Global::MOUSE_NONE);
    turnWheel(window, Qt::NoModifier);
    COMPARE_VECTOR(window.camera()->position(), cameraAt, 0.0);
}

void TestWindow3D::bindingSetters()
{
    TestWindow window;
    const int left = Qt::LeftButton;

    // A single click on the left button replaces the left drag, and the other way round.
    window.setMouseBinding(left, Global::CLICK_SELECT);
    send(window, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The press is picked and starts no camera drag.
    QCOMPARE(window.picks.size(), 1);
    QCOMPARE(window.camera()->frame()->action(), Global::MOUSE_NONE);

    window.setMouseBinding(left, Global::HANDLER_CAMERA, Global::MOUSE_ROTATE);
    send(window, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Still 1: binding a drag to the left button removed the click bound to it just before.
    QCOMPARE(window.picks.size(), 1);
    QCOMPARE(window.camera()->frame()->action(), Global::MOUSE_ROTATE);
    // Releasing ends the rotation, so later presses start from an idle frame.
    send(window, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);

    // States without a button, and buttons held before a single click, are refused.
    window.setMouseBinding(int(Qt::ShiftModifier), Global::HANDLER_CAMERA, Global::MOUSE_ZOOM);
    window.setMouseBinding(int(Qt::RightButton), Global::CLICK_SELECT, false, Qt::LeftButton);
    send(window, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton | Qt::LeftButton,
         Qt::NoModifier);
    // Neither binding was registered, so this press picks nothing and the count stays 1.
    QCOMPARE(window.picks.size(), 1);
    send(window, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, Qt::NoModifier);

    // A double-click with a button held before.
    window.setMouseBinding(int(Qt::RightButton), Global::CLICK_SELECT, true, Qt::LeftButton);
    send(window, QEvent::MouseButtonDblClick, Qt::RightButton, Qt::RightButton | Qt::LeftButton,
         Qt::NoModifier);
    // The same state with a held button is accepted for a double-click, which gives the second
    // pick.
    QCOMPARE(window.picks.size(), 2);

    // MOUSE_NONE removes a drag binding.
    window.setMouseBinding(left, Global::HANDLER_CAMERA, Global::MOUSE_NONE);
    send(window, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCOMPARE(window.camera()->frame()->action(), Global::MOUSE_NONE);
}

void TestWindow3D::handlerModifiers()
{
    TestWindow window;
    ManipulatedSystem3D system;
    window.setManipulatedSystem(&system);
    // With NoModifier for the system, the unmodified drags and the wheel move from the camera to
    // the system.
    window.setHandlerKeyboardModifiers(Global::HANDLER_SYSTEM, Qt::NoModifier);

    const struct
    {
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        Global::MouseAction action;
    } drags[] = {{Qt::LeftButton, Qt::LeftButton, Global::MOUSE_TRANSLATE},
                 {Qt::RightButton, Qt::RightButton, Global::MOUSE_ROTATE},
                 {Qt::MiddleButton, Qt::LeftButton | Qt::MiddleButton, Global::MOUSE_TWIST}};
    for (const auto &drag : drags) {
        send(window, QEvent::MouseButtonPress, drag.button, drag.buttons, Qt::NoModifier);
        QCOMPARE(system.action(), drag.action);
        QCOMPARE(window.camera()->frame()->action(), Global::MOUSE_NONE);
        // Released before the next press, so each pass of the loop starts with both handlers idle.
        send(window, QEvent::MouseButtonRelease, drag.button, Qt::NoButton, Qt::NoModifier);
        // The former Ctrl bindings are gone.
        send(window, QEvent::MouseButtonPress, drag.button, drag.buttons, Qt::ControlModifier);
        QCOMPARE(system.action(), Global::MOUSE_NONE);
        QCOMPARE(window.camera()->frame()->action(), Global::MOUSE_NONE);
    }

    const Vector3D eye = window.camera()->position();
    turnWheel(window, Qt::NoModifier);
    // The plain notch now moves the system; the Ctrl notch that follows moves the camera not at
    // all.
    QVERIFY(system.position().z < 0.0);
    turnWheel(window, Qt::ControlModifier);
    COMPARE_VECTOR(window.camera()->position(), eye, 0.0);

    // The camera's own clicks stay where they were.
    window.camera()->setOrientation(Quaternion(Vector3D(0, 1, 0), 0.1));
    send(window, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    COMPARE_ROTATION(window.camera()->orientation(), Quaternion(), 1e-12);
}

void TestWindow3D::grabberTakesTheMouse()
{
    TestWindow window;
    // The matrices are computed here because the window draws no frame, and checkGrab projects the
    // grabber's origin with this camera.
    window.camera()->computeModelViewMatrix();
    window.camera()->computeProjectionMatrix();
    ManipulatedSystem3D grabber;
    QSignalSpy changed(&window, &Window3D::mouseGrabberChanged);
    window.setMouseGrabber(&grabber);
    // One signal for each change of grabber.
    QCOMPARE(changed.count(), 1);

    // The grabber's origin is at the window centre; the right button turns it whatever the
    // modifiers, and the camera stays put.
    grabber.checkGrab(302, 198, window.camera());
    send(window, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, Qt::NoModifier,
         QPoint(302, 198));
    QCOMPARE(grabber.action(), Global::MOUSE_ROTATE);
    QCOMPARE(window.camera()->frame()->action(), Global::MOUSE_NONE);
    send(window, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, Qt::NoModifier, QPoint(360, 198));
    // A 58-pixel move to the right with the right button held turns the grabber by a positive
    // angle.
    QVERIFY(grabber.rotation().angle() > 0.0);
    QCOMPARE(window.mouseGrabber(), &grabber);

    // Released away from it, it lets go.
    send(window, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, Qt::NoModifier,
         QPoint(360, 198));
    // Released at (360, 198), away from its origin, the grabber is cleared, and the second signal
    // carries nullptr.
    QCOMPARE(window.mouseGrabber(), nullptr);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().first().value<MouseGrabber *>(), nullptr);
}

void TestWindow3D::topViewToggledTwiceRestoresPose()
{
    TestWindow window;
    Camera *camera = window.camera();
    camera->setPosition(Vector3D(0.37, 1.21, 2.9));
    camera->lookAt(Vector3D(0.1, 0, 0));
    const Vector3D position = camera->position();
    const Quaternion orientation = camera->orientation();

    window.toggleTopView();
    QVERIFY(!window.is3DView());
    QCOMPARE(camera->type(), Camera::ORTHOGRAPHIC);
    // The top view is orthographic and looks straight down the negative y axis.
    COMPARE_VECTOR(camera->viewDirection(), Vector3D(0, -1, 0), 1e-12);
    // The plan turns about the vertical only.
    camera->frame()->rotate(Quaternion(Vector3D(1, 0, 0), 0.3));
    // A 0.3 turn about x leaves the view direction unchanged, so in the top view the frame only
    // turns about the vertical.
    COMPARE_VECTOR(camera->viewDirection(), Vector3D(0, -1, 0), 1e-12);
    const Vector3D topPosition = camera->position();
    const Quaternion topOrientation = camera->orientation();

    window.toggleTopView();
    QVERIFY(window.is3DView());
    QCOMPARE(camera->type(), Camera::PERSPECTIVE);
    QCOMPARE(camera->frame()->constraint(), nullptr);
    // Each component is compared exactly, so the 3D pose is stored and given back rather than
    // computed again.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(camera->position()[i], position[i]);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(camera->orientation()[i], orientation[i]);

    // The top view comes back as it was left.
    window.toggleTopView();
    COMPARE_VECTOR(camera->position(), topPosition, 0.0);
    COMPARE_ROTATION(camera->orientation(), topOrientation, 0.0);

    // An orthographic preference stays orthographic in 3D.
    window.setPerspective(false);
    // This fourth toggle leaves the top view for 3D, since the third one entered it.
    window.toggleTopView();
    QCOMPARE(camera->type(), Camera::ORTHOGRAPHIC);
}

void TestWindow3D::xmlRoundTrip()
{
    TestWindow window;
    ManipulatedSystem3D system;
    system.setTranslation(Vector3D(1, 2, 3));
    window.setManipulatedSystem(&system);
    window.camera()->setPosition(Vector3D(0.5, 0.5, 4));

    QDomDocument document;
    // The element carries version 1.0 and a Camera child; a second window with its own system
    // reads it back exactly.
    const QDomElement element = window.toDomElement(QStringLiteral("Viewer"), document);
    QCOMPARE(element.attribute(QStringLiteral("version")), QStringLiteral("1.0"));
    QVERIFY(!element.firstChildElement(QStringLiteral("Camera")).isNull());

    TestWindow read;
    ManipulatedSystem3D readSystem;
    read.setManipulatedSystem(&readSystem);
    read.fromDomElement(element);
    COMPARE_VECTOR(read.camera()->position(), Vector3D(0.5, 0.5, 4), 0.0);
    COMPARE_VECTOR(readSystem.translation(), Vector3D(1, 2, 3), 0.0);

    // Saved without a manipulated system: the reading window's system keeps its pose.
    TestWindow bare;
    const QDomElement withoutSystem = bare.toDomElement(QStringLiteral("Viewer"), document);
    // A window without a manipulated system writes no ManipulatedSystem child.
    QVERIFY(withoutSystem.firstChildElement(QStringLiteral("ManipulatedSystem")).isNull());
    readSystem.setTranslation(Vector3D(7, 8, 9));
    read.fromDomElement(withoutSystem);
    COMPARE_VECTOR(readSystem.translation(), Vector3D(7, 8, 9), 0.0);
}

void TestWindow3D::setCamera()
{
    TestWindow window;
    resize(window, 640, 480);
    window.setSceneRadius(4.0f);
    window.setSceneCenter(Vector3D(1, 0, 0));
    // The manipulated system is the old camera's frame, so setCamera must move it to the new
    // camera's frame.
    window.setManipulatedSystem(window.camera()->frame());
    QPointer<Camera> old = window.camera();

    auto *camera = new Camera;
    window.setCamera(camera);
    QCOMPARE(window.camera(), camera);
    QCOMPARE(camera->sceneRadius(), 4.0f);
    COMPARE_VECTOR(camera->sceneCenter(), Vector3D(1, 0, 0), 0.0);
    QCOMPARE(camera->screenWidth(), 640);
    QCOMPARE(camera->screenHeight(), 480);
    QCOMPARE(window.manipulatedSystem(), camera->frame());
    // The QPointer is still set, so replacing the camera does not destroy the old one.
    QVERIFY(old);

    // The new camera's moves ask for a frame, the old one's no longer do.
    UpdateCounter counter;
    window.installEventFilter(&counter);
    // Emitting the old frame's signal by hand must give no update request, since the window no
    // longer listens to it; one notch on the new camera gives exactly one.
    emit old->frame()->manipulated();
    QCoreApplication::processEvents();
    QCOMPARE(counter.count, 0);
    turnWheel(window, Qt::NoModifier);
    QCoreApplication::processEvents();
    QCOMPARE(counter.count, 1);
}

// Creates the application object and runs the private slots in their declared order.
QTEST_MAIN(TestWindow3D)
#include "tst_window3d.moc"
