// test-needs: x11
#include "support/leakcheck.h"
#include "compare3d.h"
#include "view3d/camera.h"
#include "view3d/matrix4.h"
#include "view3d/window3d.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>


namespace {

// Draws one red triangle around the world point (0, 0.5, 0) on white, with depth test, through
// the camera's own matrices.
class TriangleWindow : public Window3D
{
public:
    // Makes the context current on this window and calls render directly, so a test gets a drawn
    // frame at once instead of waiting for an update request.
    void renderFrame()
    {
        QVERIFY(context()->makeCurrent(this));
        render();
    }

protected:
    // The GLSL 120 shaders, with attribute and gl_FragColor, need a context that is not a core
    // profile, which contextHasDepthAndStencil checks; the white clear colour is what the
    // background pixels are compared with.
    void initGL() override
    {
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        m_program.addShaderFromSourceCode(QOpenGLShader::Vertex,
                                          "#version 120\n"
                                          "attribute vec3 vertex;\n"
                                          "uniform mat4 PMV;\n"
                                          "void main() { gl_Position = PMV * vec4(vertex, 1.0); }\n");
        m_program.addShaderFromSourceCode(QOpenGLShader::Fragment,
                                          "#version 120\n"
                                          "void main() { gl_FragColor = vec4(1.0, 0.0, 0.0, 1.0); }\n");
        // Location 0 is bound before linking, where it takes effect, to match the attribute index
        // that draw passes to glVertexAttribPointer.
        m_program.bindAttributeLocation("vertex", 0);
        // On failure the shader log becomes the test message.
        QVERIFY2(m_program.link(), qPrintable(m_program.log()));
    }

    void draw(QPainter *painter) override
    {
        // Raw GL calls inside QPainter painting must be bracketed by begin and endNativePainting.
        painter->beginNativePainting();
        glEnable(GL_DEPTH_TEST);
        m_program.bind();
        double combined[16];
        // PMV is built from the camera's own model-view and projection matrices, so the triangle
        // lands where projectedCoordinatesOf predicts; it is converted to floats because
        // glUniformMatrix4fv takes floats.
        multiplyMatrices(camera()->modelViewMatrix().data(), camera()->projectionMatrix().data(),
                         combined);
        float matrix[16];
        toFloatMatrix(combined, matrix);
        glUniformMatrix4fv(m_program.uniformLocation("PMV"), 1, GL_FALSE, matrix);
        // Vertices (-0.1, 0.4, 0), (0.1, 0.4, 0) and (0, 0.6, 0): at y 0.5 the triangle spans x
        // from -0.05 to 0.05, so it covers the point (0, 0.5, 0).
        static const float triangle[] = {-0.1f, 0.4f, 0.0f, 0.1f, 0.4f, 0.0f, 0.0f, 0.6f, 0.0f};
        // With no buffer bound, the pointer given below is read as client memory.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, triangle);
        glEnableVertexAttribArray(0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        // The attribute array and the depth test are switched off again, so the painting that
        // follows draws with the state it had before.
        glDisableVertexAttribArray(0);
        m_program.release();
        glDisable(GL_DEPTH_TEST);
        painter->endNativePainting();
    }

    void pickAt(const QPoint &) override {}
    void selectPicked(const QPoint &) override {}

public:
    // Frames drawn so far.
    int frames = 0;

protected:
    void render() override
    {
        // Counted before drawing, so noFrameWhileHidden can tell whether render ran at all.
        ++frames;
        Window3D::render();
    }

private:
    QOpenGLShaderProgram m_program;
};

// Width and height of what the picking frame buffer has attached, or (-1, -1).
QSize pickingAttachmentSize(TriangleWindow &window, GLenum attachment)
{
    QOpenGLContext *context = window.context();
    // The GL queries below need this window's context to be current.
    context->makeCurrent(&window);
    QOpenGLExtraFunctions *gl = context->extraFunctions();
    gl->glBindFramebuffer(GL_FRAMEBUFFER, window.pickingFramebuffer());
    QSize size(-1, -1);
    // For an incomplete framebuffer the size stays (-1, -1), so every size comparison fails.
    if (gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        GLint name = 0;
        gl->glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment,
                                                  GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &name);
        GLint width = 0;
        GLint height = 0;
        // The depth attachment is queried as a renderbuffer and any other attachment as a level-0
        // 2D texture, each with its own size call.
        if (attachment == GL_DEPTH_ATTACHMENT) {
            gl->glBindRenderbuffer(GL_RENDERBUFFER, GLuint(name));
            gl->glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &width);
            gl->glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &height);
        } else {
            gl->glBindTexture(GL_TEXTURE_2D, GLuint(name));
            gl->glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
            gl->glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
            gl->glBindTexture(GL_TEXTURE_2D, 0);
        }
        size = QSize(width, height);
    }
    // Rebinds the context's default framebuffer object rather than 0, so the window's own drawing
    // goes where it went before.
    gl->glBindFramebuffer(GL_FRAMEBUFFER, context->defaultFramebufferObject());
    return size;
}

} // namespace

class TestWindow3DGL : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void contextHasDepthAndStencil();
    void pickingFramebufferFollowsResize();
    void grabFrameAndDepth();
    void readFrameWritesOverOnlyItsOwnBufferOfTheFrameSize_data();
    void readFrameWritesOverOnlyItsOwnBufferOfTheFrameSize();
    void noFrameWhileHidden();

private:
    TriangleWindow *m_window = nullptr;
    QSignalSpy *m_contextInit = nullptr;
};

// Runs before each test function, so each gets a fresh window that is shown, exposed, has a
// context, and whose camera already knows the 320-pixel width.
void TestWindow3DGL::init()
{
    m_window = new TriangleWindow;
    // A caller's format without depth or stencil buffers.
    QSurfaceFormat format;
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);
    // contextHasDepthAndStencil expects depth and stencil buffers even though this format asks for
    // none.
    m_window->setFormat(format);
    m_contextInit = new QSignalSpy(m_window, &Window3D::contextInit);
    m_window->resize(320, 240);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QTRY_VERIFY(m_window->context());
    QTRY_COMPARE(m_window->camera()->screenWidth(), 320);
}

void TestWindow3DGL::cleanup()
{
    // The spy is deleted before the window it watches.
    delete m_contextInit;
    delete m_window;
}

void TestWindow3DGL::contextHasDepthAndStencil()
{
    // A single show must give exactly one contextInit.
    QCOMPARE(m_contextInit->count(), 1);
    QVERIFY(Window3D::isOpenGLInitialized());
    QOpenGLContext *context = m_window->context();
    QVERIFY(!context->isOpenGLES());
    QVERIFY(context->format().profile() != QSurfaceFormat::CoreProfile);
    // The minimums are 16 bits of depth and 8 of stencil.
    QVERIFY(context->format().depthBufferSize() >= 16);
    QVERIFY(context->format().stencilBufferSize() >= 8);

    // What the window's own frame buffer really has.
    QVERIFY(context->makeCurrent(m_window));
    GLint depthBits = 0;
    GLint stencilBits = 0;
    context->functions()->glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    context->functions()->glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    QVERIFY2(depthBits >= 16, qPrintable(QString::number(depthBits)));
    QVERIFY2(stencilBits >= 8, qPrintable(QString::number(stencilBits)));
}

void TestWindow3DGL::pickingFramebufferFollowsResize()
{
    QVERIFY(m_window->pickingFramebuffer() != 0);
    // Both picking attachments must have the window's size, and after a resize they must have the
    // new one.
    QCOMPARE(pickingAttachmentSize(*m_window, GL_DEPTH_ATTACHMENT), QSize(320, 240));
    QCOMPARE(pickingAttachmentSize(*m_window, GL_COLOR_ATTACHMENT0), QSize(320, 240));

    m_window->resize(400, 300);
    // Waits until the resize has reached the camera before the attachments are queried.
    QTRY_COMPARE(m_window->camera()->screenWidth(), 400);
    QCOMPARE(m_window->camera()->screenHeight(), 300);
    QVERIFY(m_window->pickingFramebuffer() != 0);
    QCOMPARE(pickingAttachmentSize(*m_window, GL_DEPTH_ATTACHMENT), QSize(400, 300));
    QCOMPARE(pickingAttachmentSize(*m_window, GL_COLOR_ATTACHMENT0), QSize(400, 300));
}

void TestWindow3DGL::noFrameWhileHidden()
{
    // As the main window does: once the context exists, the window's page is left, hiding it.
    TriangleWindow window;
    window.resize(200, 150);
    // The window hides itself as soon as its context exists, before any frame; a renderLater while
    // hidden must still draw nothing.
    connect(&window, &Window3D::contextInit, &window, &QWindow::hide);
    window.show();
    QTRY_VERIFY(window.context());
    QVERIFY(!window.isVisible());
    QCOMPARE(window.frames, 0);
    window.renderLater();
    QCoreApplication::processEvents();
    QCOMPARE(window.frames, 0);

    // Shown again, it draws.
    disconnect(&window, &Window3D::contextInit, &window, &QWindow::hide);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.frames > 0);
}

void TestWindow3DGL::grabFrameAndDepth()
{
    m_window->renderFrame();
    const QImage image = m_window->grabFrame();
    QCOMPARE(image.size(), QSize(320, 240));
    // grabFrame returns the full 320 by 240 frame as ARGB32.
    QCOMPARE(image.format(), QImage::Format_ARGB32);

    // An object high in the view lies near the top of the picture, in its own colour, where the
    // camera projects it.
    const Vector3D pixel = m_window->camera()->projectedCoordinatesOf(Vector3D(0, 0.5, 0));
    const QPoint at(int(pixel.x), int(pixel.y));
    // y below 120 is the upper half of the 240-row picture, so the image rows run downward like
    // the projected coordinates.
    QVERIFY2(at.y() < 120, qPrintable(QString::number(at.y())));
    QCOMPARE(image.pixelColor(at), QColor(255, 0, 0));
    // The mirrored row, 239 - y, is white, so the grabbed picture is not upside down.
    QCOMPARE(image.pixelColor(at.x(), 239 - at.y()), QColor(255, 255, 255));
    QCOMPARE(image.pixelColor(5, 5), QColor(255, 255, 255));

    // The depth buffer gives the point back; the background has none.
    bool found = false;
    const Vector3D point = m_window->camera()->pointUnderPixel(at, found);
    QVERIFY(found);
    // The point read back from depth lies within 1e-3 of z 0 and within 0.01 of y 0.5 on the
    // triangle.
    QVERIFY2(std::fabs(point.z) < 1e-3 && std::fabs(point.y - 0.5) < 0.01,
             qPrintable(describe(point)));
    // Starts as true, so false proves that the call wrote it.
    bool background = true;
    m_window->camera()->pointUnderPixel(QPoint(5, 5), background);
    QVERIFY(!background);
}

// A frame read into an image gives what grabFrame gives, whatever the image held; the image's
// buffer is read into again only when it has the frame's size and no other image shares it.
void TestWindow3DGL::readFrameWritesOverOnlyItsOwnBufferOfTheFrameSize_data()
{
    QTest::addColumn<QImage>("before");
    QTest::addColumn<bool>("shared");
    QTest::addColumn<bool>("reused");
    const auto blue = [](const QSize &size, QImage::Format format) {
        QImage image(size, format);
        image.fill(Qt::blue);
        return image;
    };
    // A null image has no buffer; the transposed 240 by 320 image has as many pixels but another
    // size; RGB16 has the right size but another format; only a matching ARGB32 image that owns
    // its buffer is expected to be reused.
    QTest::newRow("null") << QImage() << false << false;
    QTest::newRow("another size") << blue(QSize(240, 320), QImage::Format_ARGB32) << false << false;
    QTest::newRow("another depth") << blue(QSize(320, 240), QImage::Format_RGB16) << false << false;
    QTest::newRow("the frame read before") << blue(QSize(320, 240), QImage::Format_ARGB32) << false << true;
    QTest::newRow("shared with another image") << blue(QSize(320, 240), QImage::Format_ARGB32) << true << false;
}

void TestWindow3DGL::readFrameWritesOverOnlyItsOwnBufferOfTheFrameSize()
{
    QFETCH(QImage, before);
    QFETCH(bool, shared);
    QFETCH(bool, reused);
    m_window->renderFrame();
    const QImage expected = m_window->grabFrame();
    QVERIFY(!expected.isNull());
    // A buffer of its own, unless the row shares it.
    QImage image = before.copy();
    QImage other;
    if (shared)
        other = image;
    const uchar *buffer = image.constBits();

    QVERIFY(m_window->readFrame(image));
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    QCOMPARE(image, expected);
    // For the null image the buffer pointer is null, so reused is false whatever the call does.
    QCOMPARE(buffer && image.constBits() == buffer, reused);
    if (shared)
        QCOMPARE(other, before);
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TestWindow3DGL test;
    // Sets the source path that QFINDTESTDATA uses, as QTEST_MAIN would.
    QTEST_SET_MAIN_SOURCE_PATH
    const int result = QTest::qExec(&test, argc, argv);
    // Runs after every test has finished, while the QApplication still exists.
    checkLeaksWhileDriversLoaded();
    return result;
}
#include "tst_window3dgl.moc"
