// Times one frame of the 3D view of a generated pipe network (manholes in a grid, each with the
// pipe course of one inspection and its observation labels) against a bare draw of the same
// triangles with the same program and matrices, in the same window, frame by frame in turns, and
// prints the ratio (the goal is at most 2). The case of meshes alone then checks that the viewer's
// picture covers what the bare draw covers, where it covers it. Needs an X display with OpenGL (scripts/with-xvfb.sh
// runs it on a virtual one).
//
// Usage: bench_viewer3d [inspections] [frames]   (defaults: 200, 30)

#include "foundation/global.h"
#include "foundation/meterratioobserver.h"
#include "view3d/camera.h"
#include "view3d/connectedinspection.h"
#include "view3d/duct.h"
#include "view3d/manipulatedsystem3d.h"
#include "view3d/plain3d.h"
#include "view3d/viewer3d.h"
#include "model/en135082.h"
#include "../benchcheck.h"
#include "../consolereporter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The viewer, able to draw instead only the meshes its own frame draws, each with its world
// matrix, and nothing else.
class BenchViewer : public Viewer3D
{
public:
    bool bare = false;
    // The ground's default tiles are white in the viewer: a picture compared with the viewer's
    // leaves it out of the bare draw.
    bool bareGround = true;
    std::vector<Object3D *> drawn;

    void collect()
    {
        drawn.clear();
        for (Object3D *object : objects()) {
            drawn.push_back(object);
            for (ConnectedInspection *course : inspectionsOf(object))
                for (Object3D *part : course->objects())
                    drawn.push_back(part);
        }
        drawn.push_back(groundPlane());
    }

protected:
    void draw(QPainter *painter) override
    {
        if (!bare) {
            Viewer3D::draw(painter);
            return;
        }
        painter->beginNativePainting();
        glEnable(GL_DEPTH_TEST);
        glViewport(0, 0, width(), height());
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        QOpenGLShaderProgram *program = objectProgram();
        program->bind();
        float m[16];
        toFloatMatrix(camera()->projectionMatrix().data(), m);
        glUniformMatrix4fv(program->uniformLocation("P"), 1, GL_FALSE, m);
        toFloatMatrix(camera()->modelViewMatrix().data(), m);
        glUniformMatrix4fv(program->uniformLocation("V"), 1, GL_FALSE, m);
        program->setUniformValue("usePicking", 0);
        program->setUniformValue("selected", 0);
        program->setUniformValue("hasTexture", 0);
        program->setUniformValue("color", QVector4D(1.0f, 0.5f, 0.0f, 1.0f));
        const int location = program->uniformLocation("M");
        for (Object3D *object : drawn) {
            if (!bareGround && object == groundPlane())
                continue;
            toFloatMatrix(object->system()->worldMatrix().data(), m);
            glUniformMatrix4fv(location, 1, GL_FALSE, m);
            object->draw(0, 1, -1);
        }
        program->release();
        glDisable(GL_DEPTH_TEST);
        painter->endNativePainting();
    }
};

std::unique_ptr<Investigation> makeInspection(int number)
{
    auto inspection = std::make_unique<EN135082>(QStringLiteral("de"));
    inspection->setFileName(QStringLiteral("H%1").arg(number));
    InspectionHeader header = inspection->mainData();
    header.width = 300;
    header.inspectionLength = 30.0 + number % 7;
    inspection->setMainData(header);
    QVector<ObservationRecord> list;
    for (int i = 0; i < 4; ++i) {
        ObservationRecord o;
        o.code = QStringLiteral("BAB");
        o.distance = 3.0 + i * 6.5;
        o.videoTime = QTime(0, 0).addSecs(i * 40);
        o.remark = QStringLiteral("Riss %1").arg(i + 1);
        list << o;
    }
    inspection->setObservations(list);
    return inspection;
}

double oneFrameMs(BenchViewer &viewer, bool bare)
{
    viewer.bare = bare;
    QOpenGLContext *context = viewer.context();
    context->makeCurrent(&viewer);
    QElapsedTimer timer;
    timer.start();
    viewer.renderNow();
    context->makeCurrent(&viewer);
    context->functions()->glFinish();
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> &times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The median frame of the viewer and of the bare draw, timed in turns (viewer, bare, viewer, ...)
// so that a machine whose speed drifts during the run weighs on both alike.
std::pair<double, double> frameMs(BenchViewer &viewer, int frames)
{
    std::vector<double> ours;
    std::vector<double> bare;
    for (int i = 0; i < frames; ++i) {
        ours.push_back(oneFrameMs(viewer, false));
        bare.push_back(oneFrameMs(viewer, true));
    }
    return {median(ours), median(bare)};
}

// The frame the viewer or the bare draw makes, read back.
QImage frame(BenchViewer &viewer, bool bare)
{
    viewer.bare = bare;
    viewer.renderNow();
    viewer.context()->makeCurrent(&viewer);
    return viewer.grabFrame();
}

// The clear colour, white: whatever else a pixel shows was drawn.
bool isBackground(QRgb pixel)
{
    return (pixel & 0xffffff) == 0xffffff;
}

// The viewer draws what the bare draw draws, where it draws it: beside most pixels the bare draw's
// meshes cover (within two pixels, at least a pixel for each manhole) the viewer's frame is drawn
// too. Not beside all: the bare draw leaves the ground out here, and in the viewer the ground
// (white without a plan) hides the parts of the network just below it, about a tenth of them. A
// network drawn elsewhere, or not at all, covers next to nothing of the same pixels.
void checkSamePicture(BenchViewer &viewer, const char *name, int objects)
{
    viewer.bareGround = false;
    const QImage bare = frame(viewer, true);
    const QImage ours = frame(viewer, false);
    viewer.bareGround = true;
    qint64 covered = 0;
    qint64 alsoOurs = 0;
    for (int y = 0; y < bare.height() && y < ours.height(); ++y) {
        for (int x = 0; x < bare.width() && x < ours.width(); ++x) {
            if (isBackground(bare.pixel(x, y)))
                continue;
            ++covered;
            bool drawn = false;
            for (int dy = -2; dy <= 2 && !drawn; ++dy) {
                for (int dx = -2; dx <= 2 && !drawn; ++dx) {
                    const QPoint at(x + dx, y + dy);
                    drawn = ours.rect().contains(at) && !isBackground(ours.pixel(at));
                }
            }
            alsoOurs += drawn ? 1 : 0;
        }
    }
    const qint64 pixels = qint64(bare.width()) * bare.height();
    BenchCheck::check(!bare.isNull() && bare.size() == ours.size() && covered >= objects
                          && alsoOurs * 100 >= covered * 85,
                      QStringLiteral("%1: the viewer draws %2 of the %3 pixels the bare draw covers (of %4)")
                          .arg(QLatin1String(name))
                          .arg(alsoOurs)
                          .arg(covered)
                          .arg(pixels));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    reportToConsole();
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    const int frames = argc > 2 ? std::max(3, atoi(argv[2])) : 30;

    BenchViewer viewer;
    viewer.resize(1024, 768);
    viewer.show();
    QElapsedTimer wait;
    wait.start();
    while ((!viewer.isExposed() || !viewer.context()) && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!viewer.context()) {
        std::fprintf(stderr, "no OpenGL window\n");
        return 1;
    }

    // Manholes in a grid, 40 m apart; each course runs 30 to 36 m away from its manhole.
    std::vector<std::unique_ptr<Investigation>> inspections;
    const int perRow = int(std::ceil(std::sqrt(double(count))));
    int labels = 0;
    int triangles = 0;
    for (int i = 0; i < count; ++i) {
        auto *duct = new Duct(1.0, 2.0 + (i % 5) * 0.3);
        duct->buildGeometry();
        duct->system()->setPosition(Vector3D(Object3D::toUnits(40.0 * (i % perRow - perRow / 2)), 0.0,
                                             Object3D::toUnits(40.0 * (i / perRow - perRow / 2))));
        duct->setLabelText(QStringLiteral("S%1").arg(i));
        viewer.addObject(duct);
        inspections.push_back(makeInspection(i));
        auto *frame = new ManipulatedSystem3D;
        frame->setTranslation(Vector3D(0.0, -Object3D::toUnits(1.5), 0.0));
        auto *course = new ConnectedInspection(inspections.back().get(), frame, duct);
        if (!course->build(0.0).code.isEmpty()) {
            std::fprintf(stderr, "course %d is not complete\n", i);
            return 1;
        }
        labels += course->labels().size() + 1;
        viewer.addInspection(course);
    }
    viewer.collect();
    for (Object3D *object : viewer.drawn)
        for (MeshBuffer *mesh : object->meshes())
            triangles += mesh->triangleCount();
    const double extent = Object3D::toUnits(40.0 * perRow);
    viewer.setSceneRadius(float(extent * 0.75));
    viewer.showEntireScene();

    std::printf("network: %d inspections, %d objects drawn, %d triangles, %d labels, %d frames of 1024 x 768\n",
                count, int(viewer.drawn.size()), triangles, labels, frames);
    struct Case { const char *name; int flags; };
    const Case cases[] = {{"meshes only (flags 0x0c)", 0x0c},
                          {"labels (flags 0x0d)", 0x0d},
                          {"leader lines (flags 0x0e)", 0x0e},
                          {"all shown (flags 0x3f)", 0x3f}};
    // One frame of every case before any is timed: the first case would otherwise be timed while
    // the process is still settling (the allocator's thresholds move on the first large images),
    // which costs both draws alike and so squeezes that case's ratio towards one.
    for (const Case &c : cases) {
        viewer.setShowFlags(c.flags);
        frameMs(viewer, 1);
    }
    for (const Case &c : cases) {
        viewer.setShowFlags(c.flags);
        // Warm up both (shader compilation, texture uploads, glyph caches).
        frameMs(viewer, 3);
        const std::pair<double, double> times = frameMs(viewer, frames);
        const double ours = times.first;
        const double bare = times.second;
        std::printf("%-26s viewer %8.2f ms   bare draw %8.2f ms   ratio %.2f (goal <= 2)\n", c.name,
                    ours, bare, ours / bare);
        // Only the meshes: the same triangles as the bare draw's (the 2D projection draws the
        // courses flat).
        if (c.flags == 0x0c)
            checkSamePicture(viewer, c.name, count);
    }
    return BenchCheck::checkedExit();
}
