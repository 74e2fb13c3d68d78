/*
 * Tests the memory-input callbacks that a WorkflowRenderer gives libvlc. Each pull calls the lock
 * callback with the renderer's imem data and a cookie, and the test checks what the callback
 * writes back into dts, pts, flags, size and buffer. A wrong cookie is refused, and a pull with no
 * frame hands out nothing to copy. Before a clip's start, pulls hand out black frames one frame
 * time apart and advance the workflow's current frame.
 */
#include "support/testvideos.h"
#include "video/clip.h"
#include "video/cliphelper.h"
#include "video/mainworkflow.h"
#include "video/media.h"
#include "video/trackworkflow.h"
#include "video/videoclipworkflow.h"
#include "video/vlcbackend.h"
#include "video/workflowrenderer.h"

#include <QTemporaryDir>
#include <QtTest>

// The memory input's side of the workflow renderer: what libvlc gets for each pull.
class TestWorkflowRenderer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void imemRefusesAWrongCookie();
    void imemHandsOutNothingForAMissingFrame();
    void blackFramesAreSpacedAtTheOutputRate();

private:
    QTemporaryDir m_dir;
};

void TestWorkflowRenderer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Creates the backend singleton before any renderer is built from it.
    VLCBackend::getInstance();
}

void TestWorkflowRenderer::imemRefusesAWrongCookie()
{
    MainWorkflow workflow(1);
    WorkflowRenderer renderer(VLCBackend::getInstance(), &workflow);
    int64_t dts = 0;
    int64_t pts = 0;
    unsigned flags = 7;
    size_t size = 0;
    void *buffer = nullptr;
    QTest::ignoreMessage(QtDebugMsg, "Invalid imem input cookie");
    // Only "0" is taken as a cookie here: with "1" the callback returns 1, sets dts to -1 and
    // clears the flags, overwriting the 7 they started with.
    QCOMPARE(renderer.getLockCallback()(renderer.imemData(), "1", &dts, &pts, &flags, &size, &buffer), 1);
    QCOMPARE(dts, int64_t(-1));
    QCOMPARE(flags, 0u);
}

// No frame (the workflow has not started): libvlc must not copy anything.
void TestWorkflowRenderer::imemHandsOutNothingForAMissingFrame()
{
    MainWorkflow workflow(1);
    WorkflowRenderer renderer(VLCBackend::getInstance(), &workflow);
    int64_t dts = 0;
    int64_t pts = 12345;
    unsigned flags = 0;
    size_t size = 999;
    void *buffer = &size;
    QTest::ignoreMessage(QtDebugMsg, "WorkflowRenderer::lockVideo error");
    // The cookie is accepted, but the workflow never started rendering, so there is no frame: size
    // 0 and a null buffer replace 999 and the non-null pointer, and pts is reset to 0.
    QCOMPARE(renderer.getLockCallback()(renderer.imemData(), "0", &dts, &pts, &flags, &size, &buffer), 0);
    QCOMPARE(size, size_t(0));
    QVERIFY(!buffer);
    QCOMPARE(pts, int64_t(0));
}

// Before a clip's start the encoder gets black frames, one frame time apart at 25 fps.
void TestWorkflowRenderer::blackFramesAreSpacedAtTheOutputRate()
{
    const QString pal = TestVideos::pal(m_dir.path(), QStringLiteral("spacing.mpg"));
    auto media = std::make_unique<Media>(pal);
    QTRY_VERIFY_WITH_TIMEOUT(media->metaDataState() != Media::Pending, 20000);
    Clip clip(std::move(media), 0, -1);
    {
        MainWorkflow workflow(1);
        auto *helper = new ClipHelper(&clip);
        auto *cw = new VideoClipWorkflow(helper);
        helper->setParent(cw);
        // The clip starts at frame 50, so every pull below falls before it.
        workflow.getTrack(0)->addClip(std::unique_ptr<ClipWorkflow>(cw), 50);
        WorkflowRenderer renderer(VLCBackend::getInstance(), &workflow);
        // The renderer is set up before the workflow starts rendering, at the same size and rate.
        renderer.initializeRenderer(720, 576, 25.0f);
        workflow.startRender(720, 576, 25.0);
        QList<int64_t> stamps;
        for (int i = 0; i < 3; ++i) {
            int64_t dts = 0;
            int64_t pts = 0;
            unsigned flags = 0;
            size_t size = 0;
            void *buffer = nullptr;
            QCOMPARE(renderer.getLockCallback()(renderer.imemData(), "0", &dts, &pts, &flags, &size, &buffer), 0);
            QCOMPARE(size, size_t(720 * 576 * 4));
            QVERIFY(!TestVideos::mostlyNonBlack(QImage(static_cast<uchar *>(buffer), 720, 576, QImage::Format_RGB32)));
            // Each lock is paired with an unlock on the same buffer before the next pull.
            renderer.getUnlockCallback()(renderer.imemData(), "0", size, buffer);
            stamps << pts;
        }
        // At 25 fps one frame time is 40000 µs; the three pulls are stamped one, two and three
        // frame times, and the current frame ends at 3.
        QCOMPARE(stamps, (QList<int64_t>{40000, 80000, 120000}));
        QCOMPARE(workflow.getCurrentFrame(), qint64(3));
        QCOMPARE(cw->getState(), ClipWorkflow::Stopped); // 47 frames ahead: not started yet
    }
}

QTEST_MAIN(TestWorkflowRenderer)
#include "tst_workflowrenderer.moc"
