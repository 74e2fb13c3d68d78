/*
 * Shows the pipe network in 3D and keeps the objects it draws: m_objects owns them, reference
 * points and dimension notes are listed again in lists of their own, and inspection courses are
 * kept under the object they hang from. One drawing routine serves every pass, and m_renderMode
 * decides what each pass shows: the screen, picking by identity colour, a single or tiled print
 * picture, or a depth probe used to place markers on the plan. Off-screen passes draw into one
 * frame buffer, with the context made current on the window or, when it is hidden, on an offscreen
 * surface. Mouse presses are routed to marker placement, label dragging, selection, or moving the
 * selected frame or the camera.
 */
#include "view3d/viewer3d.h"

#include "foundation/global.h"
#include "foundation/inputdoubledialog.h"
#include "foundation/meterratioobserver.h"
#include "foundation/workprogress.h"
#include "view3d/camera.h"
#include "view3d/connectedinspection.h"
#include "view3d/dimensionnote.h"
#include "view3d/duct.h"
#include "view3d/label3d.h"
#include "view3d/manipulatedcamerasystem3d.h"
#include "view3d/model3d.h"
#include "view3d/plain3d.h"
#include "view3d/point.h"
#include "view3d/referencepoint.h"
#include "view3d/system3d.h"
#include "view3d/windrose3d.h"

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QPainter>
#include <QVector3D>
#include <QVector4D>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The tile a tiled print is drawing; written by renderToImage, read by the drawing it calls.
int currentTileColumn = 0;
int currentTileRow = 0;

// Hands a double matrix to the shader as floats on the current context; the program must be bound,
// as the uniform goes to the bound program.
void setMatrix(QOpenGLShaderProgram *program, const char *name, const double m[16])
{
    float f[16];
    toFloatMatrix(m, f);
    QOpenGLContext::currentContext()->functions()->glUniformMatrix4fv(
        program->uniformLocation(name), 1, GL_FALSE, f);
}

QOpenGLShaderProgram *makeProgram(QObject *parent, const char *debugText, const QString &name)
{
    qDebug() << debugText;
    auto *program = new QOpenGLShaderProgram(parent);
    const QString base = QCoreApplication::applicationDirPath() + QStringLiteral("/data/shader/") + name;
    program->addShaderFromSourceFile(QOpenGLShader::Vertex, base + QStringLiteral(".vert"));
    program->addShaderFromSourceFile(QOpenGLShader::Fragment, base + QStringLiteral(".frag"));
    // The meshes and the leader lines draw from fixed attribute locations.
    program->bindAttributeLocation("vertex", 0);
    program->bindAttributeLocation("normal", 1);
    program->bindAttributeLocation("uv", 2);
    // Linked after the bindings, which take effect only at link time.
    program->link();
    return program;
}

// The eye of the overlays (compass, house): the camera's picture size, looking straight ahead from
// just in front of the origin, orthographic.
void setUpOverlayCamera(Camera &overlay)
{
    overlay.setType(Camera::ORTHOGRAPHIC);
    overlay.setOrientation(Quaternion());
    overlay.setPosition(Vector3D(0.0, 0.0, 0.4));
    overlay.computeModelViewMatrix();
    overlay.computeProjectionMatrix();
}

Vector3D overlayPosition(const Camera &overlay, double x, double y)
{
    // The overlay camera's point under pixel (x, y), nudged 0.03 left and 0.03 up and set to z =
    // -0.4, where the overlays are drawn.
    Vector3D p = overlay.unprojectedCoordinatesOf(Vector3D(x, y, 0.4));
    p.x -= 0.03;
    p.y += 0.03;
    p.z = -0.4;
    return p;
}

} // namespace

// ---- Print tiles

PrintTiles PrintTiles::forSize(int width, int height)
{
    // Splits a print picture into tiles 100 pixels wide and tileHeight high, in the picture's own
    // aspect. Each tile is drawn at full size and scaled into a result about 4000 pixels wide. For
    // 1000 x 500: tileHeight 50, 10 columns, 10 rows, scale 4000 / 10000 = 0.4, a 4000 x 2000
    // image, and each grab scaled to 400 pixels wide.
    PrintTiles t;
    width = std::max(1, width);
    height = std::max(1, height);
    const float r = float(width) / float(height);
    t.tileHeight = std::max(1, int(std::floor(100.0f / r + 0.5f)));
    t.columns = int(std::ceil(double(width) / 100.0));
    t.rows = int(std::ceil(double(height) / double(t.tileHeight)));
    t.scale = 4000.0f / float(t.columns * width);
    // Lines come out 2 pixels wide in the image once the frame is scaled down: at scale 0.4 they
    // are drawn 5 pixels wide.
    t.lineWidth = 2.0f / t.scale;
    // The columns cover columns * width * scale = 4000 pixels, and the part of the last column
    // past the picture is cut off. For width 1050: 11 columns, scale about 0.3463, so 4000 - 0.5 *
    // 1050 * 0.3463 gives 3818.
    t.imageWidth = int(4000.0f - (float(t.columns) - float(width) / 100.0f) * float(width) * t.scale);
    t.imageHeight = int(float(t.imageWidth) / r);
    t.grabWidth = int(std::ceil(float(width) * t.scale));
    // The compass goes into a tile near the top left of the A4 plan pages, in either orientation.
    const bool portrait = r < 1.0f;
    if (t.rows == 8 || (t.rows == 12 && !portrait))
        t.compassColumn = portrait ? 5 : 8;
    else
        t.compassColumn = portrait ? 8 : 12;
    t.compassRow = portrait ? 2 : 5;
    return t;
}

// The tile of the running tiled print; outside renderToImage's tile loop it holds the last tile
// drawn, or 0.
int Viewer3D::tileColumn()
{
    return currentTileColumn;
}

int Viewer3D::tileRow()
{
    return currentTileRow;
}

// ---- Construction

Viewer3D::Viewer3D()
{
    // Lets selectionChanged travel through queued connections.
    qRegisterMetaType<Object3D *>();
    // A perspective camera one unit up the z axis, then turned about the x axis around a point
    // just in front of the origin.
    setPerspective(true);
    camera()->setPosition(Vector3D(0.0, 0.0, 1.0));
    camera()->frame()->rotateAboutPoint(Quaternion(Vector3D(1.0, 0.0, 0.0), -0.39269908169872414),
                                        Vector3D(0.0, 0.0, 0.001));
    // A new plan scale makes the meshes, which are built in scene units, wrong; see
    // meterRatioChanged.
    connect(Global::instance()->meterRatio().data(), &MeterRatioObserver::ratioChanged, this,
            &Viewer3D::meterRatioChanged);
}

Viewer3D::~Viewer3D()
{
    // With the context current the meshes and frame buffers give their GL names back.
    // Without a context there is nothing to give back, and none is made for it.
    const bool current = context() && makeContextCurrent();
    // The objects go below: their deletion must not reach whoever listens to the selection.
    setSelected(nullptr);
    // The camera takes the mouse back before the objects' frames are deleted.
    setManipulatedSystem(camera()->frame());
    // Courses go before the objects they hang from.
    const QList<ConnectedInspection *> courses = inspections();
    m_inspections.clear();
    qDeleteAll(courses);
    qDeleteAll(m_objects);
    m_objects.clear();
    // While the context is current.
    m_house.reset();
    m_groundPlane.reset();
    m_compass.reset();
    m_target.reset();
    // Without a current context the programs are left to their QObject parent, the view, which
    // deletes them later.
    if (current) {
        delete m_compassProgram;
        delete m_plainProgram;
        delete m_objectProgram;
        delete m_projectionProgram;
    }
    delete m_offscreenSurface;
}

void Viewer3D::setShowFlags(int flags)
{
    m_showFlags = flags;
    // Perspective only when both PerspectiveA and PerspectiveB are set; either flag alone turns it
    // off.
    setPerspective((flags & (PerspectiveA | PerspectiveB)) == (PerspectiveA | PerspectiveB));
}

void Viewer3D::setFloorPlan(const QSharedPointer<FloorPlan> &plan)
{
    // The project's view is set up again after an import, with the plan it shows.
    if (plan && m_groundPlane && m_groundPlane->plan() == plan.data())
        return;
    // The old ones go first, so that the new ones take their names.
    m_groundPlane.reset();
    m_groundPlane = std::make_unique<Plain3D>(plan);
    // The plan's pictures arrive on the ground while the event loop runs.
    connect(m_groundPlane.get(), &Plain3D::tilesChanged, this, &Viewer3D::renderLater);
    m_groundPlane->buildGeometry();
    m_compass.reset();
    m_compass = std::make_unique<WindRose3D>(0.03);
    m_compass->buildGeometry();
}

void Viewer3D::clearFloorPlan()
{
    m_groundPlane.reset();
    // A ground without a plan starts no painting and emits no tilesChanged, so it needs no
    // connection; the compass is kept as it is.
    m_groundPlane = std::make_unique<Plain3D>();
    m_groundPlane->buildGeometry();
}

bool Viewer3D::hasFloorPlan() const
{
    return m_groundPlane && m_groundPlane->plan();
}

void Viewer3D::setLabelFontSize(int size)
{
    // Only objects of the view and the courses hung from them change; the ground, compass and
    // house are not touched.
    for (Object3D *object : qAsConst(m_objects)) {
        object->label()->setFontSize(size);
        for (ConnectedInspection *course : inspectionsOf(object))
            course->setLabelFontSize(size);
    }
}

void Viewer3D::initObjects()
{
    // Makes only what is missing, so it may be called again after clearScene, which drops the
    // ground and the compass but keeps the house.
    if (!m_house) {
        m_house = std::make_unique<Model3D>(QCoreApplication::applicationDirPath()
                                            + QStringLiteral("/data/obj/House.tsobj"));
        m_house->buildGeometry();
    }
    if (!m_groundPlane) {
        m_groundPlane = std::make_unique<Plain3D>();
        m_groundPlane->buildGeometry();
    }
    if (!m_compass) {
        m_compass = std::make_unique<WindRose3D>(0.03);
        m_compass->buildGeometry();
    }
}

void Viewer3D::initGL()
{
    // Needs a current context: the programs are compiled and their uniforms set here.
    m_compassProgram = makeProgram(this, "init compass", QStringLiteral("shader_compass"));
    if (m_compassProgram->bind()) {
        m_compassProgram->setUniformValue("lightPosition", QVector3D(100.0f, 0.0f, 100.0f));
        m_compassProgram->release();
    }
    m_plainProgram = makeProgram(this, "init plain", QStringLiteral("shader_plain"));
    m_objectProgram = makeProgram(this, "init object", QStringLiteral("shader"));
    if (m_objectProgram->bind()) {
        m_objectProgram->setUniformValue("lightPosition", QVector3D(10.0f, 0.0f, 10.0f));
        m_objectProgram->release();
    }
    m_projectionProgram = makeProgram(this, "init 2dproj", QStringLiteral("shader_2dproj"));

    // White is the background of the picking pass, which colorToId reads as -1, no object.
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    setManipulatedSystem(camera()->frame());
    setHandlerKeyboardModifiers(Global::HANDLER_SYSTEM, Qt::NoModifier);
    glLineWidth(2.0f);
}

// ---- Scene

void Viewer3D::addObject(Object3D *object)
{
    // Markers go into their own list and into m_objects. A null object falls through all casts and
    // is skipped. The depth is measured again after every call.
    if (auto *point = qobject_cast<ReferencePoint *>(object))
        addReferencePoint(point);
    else if (auto *note = qobject_cast<DimensionNote *>(object))
        addDimensionNote(note);
    else if (object && !m_objects.contains(object))
        m_objects.append(object);
    updateMaxDepth();
}

void Viewer3D::addReferencePoint(ReferencePoint *point)
{
    if (!point)
        return;
    // No updateMaxDepth here: only ducts and points set the depth.
    if (!m_referencePoints.contains(point))
        m_referencePoints.append(point);
    if (!m_objects.contains(point))
        m_objects.append(point);
}

void Viewer3D::addDimensionNote(DimensionNote *note)
{
    if (!note)
        return;
    if (!m_dimensionNotes.contains(note))
        m_dimensionNotes.append(note);
    if (!m_objects.contains(note))
        m_objects.append(note);
}

void Viewer3D::removeObject(Object3D *object)
{
    // Unregisters the object without deleting it; courses hung from it stay registered.
    if (!object)
        return;
    if (isSelected(object))
        clearSelection();
    m_objects.removeAll(object);
    // The special lists never hold what the scene no longer draws.
    m_referencePoints.removeAll(qobject_cast<ReferencePoint *>(object));
    m_dimensionNotes.removeAll(qobject_cast<DimensionNote *>(object));
    updateMaxDepth();
}

void Viewer3D::removeReferencePoint(ReferencePoint *point)
{
    removeObject(point);
}

void Viewer3D::removeDimensionNote(DimensionNote *note)
{
    removeObject(note);
}

void Viewer3D::clearScene()
{
    clearSelection();
    // The courses go first: their frames refer to the objects they hang from.
    const QList<ConnectedInspection *> courses = inspections();
    m_inspections.clear();
    // What is registered with the view is the view's own (see m_objects).
    qDeleteAll(courses);
    // A copy, so that deletion does not run through a list that is being changed.
    const QList<Object3D *> objects = m_objects;
    m_objects.clear();
    m_referencePoints.clear();
    m_dimensionNotes.clear();
    // The markers being placed go with the rest; no pointer to them may outlive this call.
    m_currentReference = nullptr;
    m_currentDimensionNote = nullptr;
    qDeleteAll(objects);
    // The ground and compass go too, while the house stays; setFloorPlan or initObjects makes them
    // again.
    m_groundPlane.reset();
    m_compass.reset();
    updateMaxDepth();
}

void Viewer3D::addInspection(ConnectedInspection *inspection)
{
    // Registering a course twice would draw it twice and delete it twice.
    if (!inspection || hasInspection(inspection))
        return;
    // Filed under the course's QObject parent at this moment; inspectionsOf finds it by that
    // object.
    m_inspections.insert(inspection->parent(), inspection);
}

void Viewer3D::removeInspection(ConnectedInspection *inspection)
{
    // By the course, not its present parent: a course may have been hung elsewhere since.
    for (auto it = m_inspections.begin(); it != m_inspections.end();) {
        if (it.value() == inspection)
            it = m_inspections.erase(it);
        else
            ++it;
    }
}

void Viewer3D::removeInspectionsOf(Object3D *parent)
{
    // Unlike removeInspection, this deletes the courses.
    const QList<ConnectedInspection *> courses = inspectionsOf(parent);
    m_inspections.remove(parent);
    // Courses registered with the view are its own.
    qDeleteAll(courses);
}

bool Viewer3D::hasInspection(ConnectedInspection *inspection) const
{
    for (auto it = m_inspections.cbegin(); it != m_inspections.cend(); ++it) {
        if (it.value() == inspection)
            return true;
    }
    return false;
}

QList<ConnectedInspection *> Viewer3D::inspectionsOf(Object3D *parent) const
{
    QList<ConnectedInspection *> result;
    // All entries of one key lie together from constFind on, so the walk stops at the first other
    // key.
    for (auto it = m_inspections.constFind(parent); it != m_inspections.cend() && it.key() == parent;
         ++it)
        result.append(it.value());
    return result;
}

QList<ConnectedInspection *> Viewer3D::inspections() const
{
    QList<ConnectedInspection *> result;
    // Each course appears once, even when it is filed under several keys.
    for (auto it = m_inspections.cbegin(); it != m_inspections.cend(); ++it) {
        if (!result.contains(it.value()))
            result.append(it.value());
    }
    return result;
}

void Viewer3D::updateMaxDepth()
{
    // The deepest reach of the network in metres, at least 0.5: a duct's depth, or a point's depth
    // plus half its diameter. A point at 1.2 with diameter 1.0 reaches 1.7. The plan is sunk to
    // this depth and the markers are drawn on it.
    m_maxDepth = 0.5;
    for (const Object3D *object : qAsConst(m_objects)) {
        if (const auto *duct = qobject_cast<const Duct *>(object))
            m_maxDepth = std::max(m_maxDepth, duct->depth());
        else if (const auto *point = qobject_cast<const Point *>(object))
            m_maxDepth = std::max(m_maxDepth, point->depth() + point->diameter() / 2.0);
    }
}

// ---- Selection

Object3D *Viewer3D::selectedObject() const
{
    return m_selected.data();
}

ReferencePoint *Viewer3D::selectedReferencePoint() const
{
    return qobject_cast<ReferencePoint *>(selectedObject());
}

DimensionNote *Viewer3D::selectedDimensionNote() const
{
    return qobject_cast<DimensionNote *>(selectedObject());
}

bool Viewer3D::isSelected(const Object3D *object) const
{
    return object && selectedObject() == object;
}

void Viewer3D::setSelected(Object3D *object)
{
    if (m_selected == object)
        return;
    // The old object's watch goes first, so that its later deletion cannot clear the new
    // selection.
    disconnect(m_selectedDestroyed);
    m_selected = object;
    if (object)
        m_selectedDestroyed = connect(object, &QObject::destroyed, this, &Viewer3D::selectedDestroyed);
}

void Viewer3D::selectedDestroyed()
{
    // The object's frame went with it; the mouse must not move what is gone.
    m_selectedDestroyed = QMetaObject::Connection();
    clearSelection();
}

void Viewer3D::clearSelection()
{
    // After setSelected, the mouse moves the camera again and the empty selection is announced.
    setSelected(nullptr);
    m_draggedLabel = nullptr;
    setManipulatedSystem(camera()->frame());
    emit selectionChanged(nullptr);
}

void Viewer3D::moveCamera(const QPointF &d)
{
    // Moves across the ground: d's x goes along x, its y along z.
    camera()->frame()->translate(Vector3D(d.x(), 0.0, d.y()));
}

int Viewer3D::pickingId(const Object3D *object) const
{
    // During a pick, the id fixed at its start is found by a map lookup; otherwise it is the
    // object's current registry index, -1 for an object not listed.
    if (!m_pickingIds.isEmpty())
        return m_pickingIds.value(object, -1);
    return Object3D::registry().indexOf(const_cast<Object3D *>(object));
}

void Viewer3D::setSelectionUniforms(const Object3D *idObject)
{
    // The object program must be bound. The switch covers every mode, so each pass sets
    // usePicking.
    QOpenGLShaderProgram *program = m_objectProgram;
    switch (m_renderMode) {
    case Screen:
        program->setUniformValue("selected", isSelected(idObject) ? 1 : 0);
        program->setUniformValue("usePicking", 0);
        break;
    case Picking: {
        const std::array<float, 3> c = Object3D::idToColor(pickingId(idObject));
        program->setUniformValue("usePicking", 1);
        program->setUniformValue("IDColor", QVector4D(c[0], c[1], c[2], 1.0f));
        break;
    }
    case PrintSingle:
    case PrintTiled:
    case DepthProbe:
        // A report picture shows neither the selection nor identity colours.
        program->setUniformValue("selected", 0);
        program->setUniformValue("usePicking", 0);
        break;
    }
}

// ---- Drawing

bool Viewer3D::isShown(const Object3D *object) const
{
    if (qobject_cast<const ReferencePoint *>(object))
        return m_showFlags & ShowReferencePoints;
    if (qobject_cast<const DimensionNote *>(object))
        return m_showFlags & ShowDimensionNotes;
    return true;
}

int Viewer3D::drawWidth() const
{
    return m_printSize.isEmpty() ? width() : m_printSize.width();
}

int Viewer3D::drawHeight() const
{
    return m_printSize.isEmpty() ? height() : m_printSize.height();
}

void Viewer3D::draw(QPainter *painter)
{
    // Native drawing order: the objects, their label lines, then the ground with its compass; next
    // the labels as one picture; last the house over everything.
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                            | QPainter::SmoothPixmapTransform);
    painter->beginNativePainting();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (m_printSize.isEmpty())
        glViewport(0, 0, int(width() * devicePixelRatio()), int(height() * devicePixelRatio()));
    else
        glViewport(0, 0, m_printSize.width(), m_printSize.height());
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    drawObjects();
    // A picking pass draws only the objects on the white background, so every pixel outside them
    // reads as no object.
    if (m_renderMode != Picking && (m_showFlags & ShowProjection) && is3DView())
        drawProjection();
    if (m_renderMode != Picking && m_groundPlane)
        drawGround();

    glDisable(GL_DEPTH_TEST);
    painter->endNativePainting();

    // A tiled print gets its labels across the whole picture afterwards, from renderToImage.
    if ((m_showFlags & ShowLabels) && (m_renderMode == Screen || m_renderMode == PrintSingle)) {
        // Many small pictures are cheap to compose in memory and costly to draw one by one
        // through OpenGL: the labels are painted into one picture, which is drawn once.
        const qreal ratio = m_printSize.isEmpty() ? devicePixelRatio() : 1.0;
        const QSize pixels(int(drawWidth() * ratio), int(drawHeight() * ratio));
        // The overlay picture is reallocated only when the size changes; otherwise it is cleared
        // and reused.
        if (m_labelOverlay.size() != pixels)
            m_labelOverlay = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_labelOverlay.setDevicePixelRatio(ratio);
        m_labelOverlay.fill(Qt::transparent);
        {
            QPainter overlay(&m_labelOverlay);
            overlay.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                                   | QPainter::SmoothPixmapTransform);
            drawLabels(&overlay, camera(), 1.0);
        }
        painter->drawImage(QPointF(0.0, 0.0), m_labelOverlay);
    }

    painter->beginNativePainting();
    glEnable(GL_DEPTH_TEST);
    // Only on screen: prints and probes show no house.
    if (m_renderMode == Screen && m_house)
        drawHouse();
    glDisable(GL_DEPTH_TEST);
    painter->endNativePainting();
}

// The camera's projection ("P") and view ("V"); a tiled print projects onto its current tile.
void Viewer3D::setCameraMatrices(QOpenGLShaderProgram *program) const
{
    double projection[16];
    if (m_renderMode == PrintTiled)
        ::tileProjectionMatrix(projection, 100, currentTileRow, currentTileColumn, *camera(),
                               drawWidth(), drawHeight());
    else
        std::copy(camera()->projectionMatrix().begin(), camera()->projectionMatrix().end(),
                  projection);
    setMatrix(program, "P", projection);
    setMatrix(program, "V", camera()->modelViewMatrix().data());
}

void Viewer3D::drawObjects()
{
    QOpenGLShaderProgram *program = m_objectProgram;
    if (!program || !program->bind())
        return;
    const int vertex = program->attributeLocation("vertex");
    const int normal = program->attributeLocation("normal");
    setCameraMatrices(program);

    // Reference points and dimension notes lie on the plan, below the whole network.
    const double lift = 0.0002 - Object3D::toUnits(m_maxDepth);
    // The manholes' and other objects' labels go before those of the courses leaving them.
    LabelPlacement placement;
    for (Object3D *object : qAsConst(m_objects)) {
        if (!isShown(object))
            continue;
        // A marker's model matrix is moved by lift on y, element 13 in the column-major layout
        // handed to GL. With a 0.5 m depth, y becomes 0.0002 - toUnits(0.5).
        Matrix4 model = object->system()->worldMatrix();
        const bool marker = qobject_cast<ReferencePoint *>(object) || qobject_cast<DimensionNote *>(object);
        if (marker)
            model[13] += lift;
        // Only markers are textured; ducts and points are drawn orange.
        program->setUniformValue("hasTexture", marker ? 1 : 0);
        setMatrix(program, "M", model.data());
        if (qobject_cast<Duct *>(object) || qobject_cast<Point *>(object))
            program->setUniformValue("color", QVector4D(1.0f, 0.5f, 0.0f, 1.0f));
        setSelectionUniforms(object);
        object->draw(vertex, normal, -1);
        // Courses draw right after their object, with the object program still bound, so they can
        // use setObjectMatrix.
        for (ConnectedInspection *course : inspectionsOf(object))
            course->draw(program, this);
    }
    program->release();
}

void Viewer3D::setObjectMatrix(const Matrix4 &model)
{
    // For drawing during drawObjects, while the object program is bound.
    setMatrix(m_objectProgram, "M", model.data());
}

void Viewer3D::drawProjection()
{
    QOpenGLShaderProgram *program = m_projectionProgram;
    if (!program || !program->bind())
        return;
    setCameraMatrices(program);
    for (Object3D *object : qAsConst(m_objects)) {
        if (!isShown(object))
            continue;
        // Each line runs from m_maxDepth below the object up to it.
        object->drawLabelLine(m_maxDepth);
        for (ConnectedInspection *course : inspectionsOf(object))
            course->drawLabelLines(m_maxDepth);
    }
    program->release();
}

void Viewer3D::drawGround()
{
    QOpenGLShaderProgram *program = m_plainProgram;
    if (!program || !program->bind())
        return;
    const int vertex = program->attributeLocation("vertex");
    const int uv = program->attributeLocation("uv");
    setCameraMatrices(program);
    // The plan is drawn at the network's depth, in scene units.
    program->setUniformValue("depth", float(Object3D::toUnits(m_maxDepth)));
    setMatrix(program, "M", m_groundPlane->system()->worldMatrix().data());
    // Reference points and dimension notes lie a hair above the plan, far less than the depth
    // buffer resolves at a distance: the plan gives way to what is drawn on it. A probe reads
    // the plan's true depth.
    const bool offset = m_renderMode != DepthProbe;
    if (offset) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.0f, 4.0f);
    }
    m_groundPlane->draw(vertex, -1, uv);
    if (offset)
        glDisable(GL_POLYGON_OFFSET_FILL);

    // The compass shows on screen and in a single print; in a tiled print it shows only in the one
    // tile that PrintTiles chose.
    const bool compass = m_compass
                         && (m_renderMode == Screen || m_renderMode == PrintSingle
                             || (m_renderMode == PrintTiled && m_compassTile));
    if (compass) {
        // With the depth buffer cleared, the compass lies in front of everything drawn.
        glClear(GL_DEPTH_BUFFER_BIT);
        m_compass->setNorthAngle(m_groundPlane->northAngle());
        m_compass->system()->setOrientation(camera()->orientation().inverse());
        // Scaled for the pass and back after it: 5 then 0.2, or 0.5 then 2, each pair giving 1.
        if (m_renderMode == PrintTiled)
            m_compass->scale(5.0);
        else if (m_renderMode == PrintSingle)
            m_compass->scale(0.5);
        Camera overlay(*camera());
        setUpOverlayCamera(overlay);
        Vector3D position(0.0, 0.0, -0.4);
        // On screen at pixel (180, height - 20), in a single print at (width - 180, height - 300),
        // and in a tile at x = y = 0 of the overlay camera.
        if (m_renderMode == Screen)
            position = overlayPosition(overlay, 180.0, drawHeight() - 20.0);
        else if (m_renderMode == PrintSingle)
            position = overlayPosition(overlay, drawWidth() - 180.0, drawHeight() - 300.0);
        m_compass->system()->setPosition(position);
        setMatrix(program, "P", overlay.projectionMatrix().data());
        setMatrix(program, "V", overlay.modelViewMatrix().data());
        // The compass is an overlay in front of the eye, not on the sunken plan.
        program->setUniformValue("depth", 0.0f);
        setMatrix(program, "M", m_compass->system()->worldMatrix().data());
        m_compass->draw(vertex, -1, uv);
        if (m_renderMode == PrintTiled)
            m_compass->scale(0.2);
        else if (m_renderMode == PrintSingle)
            m_compass->scale(2.0);
    }
    program->release();
}

void Viewer3D::drawLabels(QPainter *painter, const Camera *camera, double scale)
{
    // The same lift as in drawObjects, so the marker labels sit with their markers.
    const double lift = 0.0002 - Object3D::toUnits(m_maxDepth);
    // The labels of the manholes and other objects are placed first, the observations of the
    // courses leaving them in the room that is left.
    LabelPlacement placement;
    QList<Object3D *> shown;
    for (Object3D *object : qAsConst(m_objects)) {
        const bool marker = qobject_cast<ReferencePoint *>(object) || qobject_cast<DimensionNote *>(object);
        // Hidden dimension notes get no label here.
        if (qobject_cast<DimensionNote *>(object) && !(m_showFlags & ShowDimensionNotes))
            continue;
        // A marker's label sits on the marker, down on the plan.
        if (marker && object->label()->frame()->translation().y != lift)
            object->label()->frame()->setTranslation(Vector3D(0.0, lift, 0.0));
        // A label is painted only when placement.place accepts it; labels placed earlier take
        // their room first.
        if (placement.place(object->label(), camera))
            object->label()->paint(painter, camera, scale);
        // An object's courses are labelled even when its own label found no room.
        shown << object;
    }
    for (Object3D *object : qAsConst(shown)) {
        for (ConnectedInspection *course : inspectionsOf(object))
            course->paintLabels(painter, camera, scale, placement);
    }
}

void Viewer3D::drawHouse()
{
    QOpenGLShaderProgram *program = m_compassProgram;
    if (!program || !program->bind())
        return;
    // Drawn over everything, at pixel (width, height) moved by overlayPosition, and turned by the
    // inverse of the camera's orientation.
    glClear(GL_DEPTH_BUFFER_BIT);
    m_house->system()->setOrientation(camera()->orientation().inverse());
    Camera overlay(*camera());
    setUpOverlayCamera(overlay);
    m_house->system()->setPosition(overlayPosition(overlay, drawWidth(), drawHeight()));
    setMatrix(program, "P", overlay.projectionMatrix().data());
    setMatrix(program, "V", overlay.modelViewMatrix().data());
    setMatrix(program, "M", m_house->system()->worldMatrix().data());
    m_house->draw(program->attributeLocation("vertex"), program->attributeLocation("normal"), -1);
    program->release();
}

// ---- Off-screen passes

bool Viewer3D::makeContextCurrent()
{
    QOpenGLContext *glContext = context();
    // Tried in order: the context that is already current, the window when it is exposed, then an
    // offscreen surface made once with the context's format or the requested one.
    if (glContext && QOpenGLContext::currentContext() == glContext)
        return true;
    if (isExposed() && makeContextCurrentOn(this))
        return true;
    // A hidden window (the 3D tab behind the print dialog, or never shown yet) has no picture to
    // draw into; every pass that needs one draws into a frame buffer of its own.
    if (!m_offscreenSurface) {
        m_offscreenSurface = new QOffscreenSurface;
        m_offscreenSurface->setFormat(glContext ? glContext->format() : requestedFormat());
        m_offscreenSurface->create();
    }
    return makeContextCurrentOn(m_offscreenSurface);
}

bool Viewer3D::renderInto(RenderMode mode, const QSize &size)
{
    if (size.isEmpty() || !makeContextCurrent())
        return false;
    // The frame buffer is made again only when the size changes.
    if (!m_target || m_target->size() != size) {
        m_target.reset();
        QOpenGLFramebufferObjectFormat format;
        // Depth for the scene and for probes, stencil for the painter's outlines, one sample so
        // what is read back is what was drawn.
        format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        format.setSamples(0);
        m_target = std::make_unique<QOpenGLFramebufferObject>(size, format);
    }
    if (!m_target->isValid() || !m_target->bind())
        return false;
    // The caller reads the frame, then calls releaseTarget and sets m_renderMode back; until then
    // the mode stays as given.
    setRenderTargetSize(size);
    m_renderMode = mode;
    render();
    return true;
}

void Viewer3D::releaseTarget()
{
    if (m_target)
        m_target->release();
    setRenderTargetSize(QSize());
}

void Viewer3D::pickAt(const QPoint &point)
{
    if (!pickingFramebuffer() || !makeContextCurrent())
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, pickingFramebuffer());
    m_renderMode = Picking;
    const QList<Object3D *> &registry = Object3D::registry();
    // The registry's indices are fixed in a map once, so pickingId looks each object up instead of
    // searching the list.
    m_pickingIds.reserve(registry.size());
    for (int i = 0; i < registry.size(); ++i)
        m_pickingIds.insert(registry.at(i), i);
    render();
    // White, which means no object, when nothing is read.
    uchar pixel[4] = {255, 255, 255, 255};
    const qreal ratio = devicePixelRatio();
    // GL rows count from the bottom: with screen height 600 and ratio 2, a press at y = 0 reads
    // row 1199.
    glReadPixels(int(point.x() * ratio), int((camera()->screenHeight() - point.y()) * ratio) - 1, 1,
                 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // Kept for selectPicked.
    m_pickColor = Vector3D(pixel[0], pixel[1], pixel[2]);
    glBindFramebuffer(GL_FRAMEBUFFER, context()->defaultFramebufferObject());
    m_pickingIds.clear();
    m_renderMode = Screen;
}

void Viewer3D::selectPicked(const QPoint &)
{
    // The identity is the registry index at the time of the pick, which drew it just now.
    const int id = Object3D::colorToId(m_pickColor);
    const QList<Object3D *> &registry = Object3D::registry();
    // An id of -1, or one outside the registry, selects nothing.
    selectObject(id >= 0 && id < registry.size() ? registry.at(id) : nullptr);
}

void Viewer3D::selectObject(Object3D *object)
{
    // Compared before setSelected changes m_selected.
    const bool changed = object != m_selected;
    setSelected(object);
    // The mouse now moves the object's frame, or the camera when there is no object.
    setManipulatedSystem(object ? object->system() : camera()->frame());
    if (changed)
        emit selectionChanged(object);
    renderLater();
}

Vector3D Viewer3D::probePoint(const QPoint &pos, bool &found)
{
    found = false;
    // In window pixels, as the camera reads them back.
    const QSize size(std::max(1, width()), std::max(1, height()));
    m_printSize = size;
    Vector3D point;
    if (renderInto(DepthProbe, size))
        point = camera()->pointUnderPixel(pos, found);
    // Screen mode and a redraw are restored whether or not the probe found a point.
    releaseTarget();
    m_printSize = QSize();
    m_renderMode = Screen;
    renderLater();
    return point;
}

// ---- Printing

QImage &Viewer3D::renderToImage(QImage &out, int width, int height, WorkProgress *progress)
{
    // Empty on a size below 1 or without a context.
    out = QImage();
    if (width < 1 || height < 1 || !makeContextCurrent())
        return out;
    // A printed picture shows the whole ground, also while its tiles are still being painted.
    if (m_groundPlane)
        m_groundPlane->finishTiles();
    const int oldWidth = camera()->screenWidth();
    const int oldHeight = camera()->screenHeight();
    // The tangent of the half angle grows with the height. At a window height of 600, a 1200-pixel
    // picture doubles it, so 0.8 rad becomes 2 atan(2 tan 0.4), about 1.40 rad.
    const float oldFieldOfView = camera()->fieldOfView();
    // The scene keeps its pixel scale: a taller picture sees more, not larger.
    camera()->setFieldOfView(
        float(2.0 * std::atan(height * std::tan(oldFieldOfView / 2.0) / std::max(1, oldHeight))));
    camera()->setScreenWidthAndHeight(width, height);
    const QSize size(width, height);
    m_printSize = size;
    holdFrames(true);

    if (!progress) {
        // Without progress, one pass draws the whole picture.
        if (renderInto(PrintSingle, size))
            out = grabFrame();
        releaseTarget();
    } else {
        const PrintTiles tiles = PrintTiles::forSize(width, height);
        progress->setTotal(tiles.rows * tiles.columns);
        out = QImage(tiles.imageWidth, tiles.imageHeight, QImage::Format_ARGB32);
        out.fill(Qt::white);
        QPainter painter(&out);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                               | QPainter::SmoothPixmapTransform);
        glLineWidth(tiles.lineWidth);
        // One buffer for the frames of all tiles.
        QImage grab;
        // Columns run in the outer loop and rows in the inner one; a cancel stops after the tile
        // in hand.
        for (int c = 0; c < tiles.columns && !progress->isCancelled(); ++c) {
            for (int k = 0; k < tiles.rows && !progress->isCancelled(); ++k) {
                currentTileColumn = c;
                currentTileRow = k;
                m_compassTile = c == tiles.compassColumn && k == tiles.compassRow;
                // Row 0 is the bottom: for 1000 x 500 at scale 0.4, tile c = 1, k = 0 goes to
                // (400, 1800), its grab scaled to 400 x 200.
                if (renderInto(PrintTiled, size) && readFrame(grab))
                    painter.drawImage(
                        QPointF(std::trunc(c * width * double(tiles.scale)),
                                std::trunc(tiles.imageHeight - (k + 1) * height * double(tiles.scale))),
                        grab.scaledToWidth(tiles.grabWidth, Qt::SmoothTransformation));
                progress->advance();
            }
        }
        releaseTarget();
        m_compassTile = false;
        // A cancelled print gives an empty image.
        if (progress->isCancelled()) {
            painter.end();
            out = QImage();
        } else if (m_showFlags & ShowLabels) {
            // The tiles set the print picture into the image at this factor, bottom row at the
            // bottom; the labels follow the same mapping through the print camera.
            const double factor = double(tiles.imageWidth) / width;
            painter.translate(0.0, tiles.imageHeight - height * factor);
            // For 1000 x 500 the factor is 4 and the offset is 2000 - 500 * 4 = 0.
            painter.scale(factor, factor);
            drawLabels(&painter, camera(), 1.0);
        }
        if (painter.isActive())
            painter.end();
        glLineWidth(2.0f);
    }

    // The window's camera, mode and viewport come back, whichever path was taken.
    camera()->setFieldOfView(oldFieldOfView);
    camera()->setScreenWidthAndHeight(oldWidth, oldHeight);
    m_printSize = QSize();
    m_renderMode = Screen;
    glViewport(0, 0, int(this->width() * devicePixelRatio()), int(this->height() * devicePixelRatio()));
    holdFrames(false);
    renderLater();
    return out;
}

// ---- Placement

void Viewer3D::setReferenceMode(int step)
{
    // Step 1 places a point with one click; any other nonzero step takes three clicks: reference
    // one, reference two, then the position.
    m_referenceStep = step;
    m_currentReference = nullptr;
}

void Viewer3D::setDimensionNoteMode(int step)
{
    m_dimensionStep = step;
    m_currentDimensionNote = nullptr;
}

double Viewer3D::askDistance()
{
    // Modal and without cancel; asks for a distance from 0 to 1000 metres.
    InputDoubleDialog dialog(m_containerWidget);
    dialog.setText(tr("Abstand zum Referenzpunkt:"));
    dialog.setMinimum(0.0);
    dialog.setMaximum(1000.0);
    dialog.setSuffix(QStringLiteral("m"));
    dialog.hideCancelButton();
    dialog.exec();
    return dialog.value();
}

void Viewer3D::placeReference(const QPoint &pos)
{
    bool found = false;
    Vector3D point = probePoint(pos, found);
    if (!found)
        return;
    // Points are kept at ground height; they are drawn on the plan below the network, wherever
    // its depth lies by then.
    point.y = 0.0;
    // Step 1: one click gives the position and ends the placement.
    if (m_referenceStep == 1) {
        auto *reference = new ReferencePoint;
        reference->setPosition(point);
        addReferencePoint(reference);
        m_currentReference = reference;
        m_referenceStep = 0;
        emit finishedReference();
    } else if (!m_currentReference) {
        const double distance = askDistance();
        auto *reference = new ReferencePoint;
        reference->setRef1(point, distance);
        addReferencePoint(reference);
        m_currentReference = reference;
    } else if (!m_currentReference->hasRef2()) {
        m_currentReference->setRef2(point, askDistance());
    } else {
        m_currentReference->setPosition(point);
        m_referenceStep = 0;
        emit finishedReference();
    }
    renderLater();
}

void Viewer3D::placeDimensionNote(const QPoint &pos)
{
    bool found = false;
    Vector3D point = probePoint(pos, found);
    if (!found)
        return;
    point.y = 0.0;
    // Step 1: one click gives the position. Otherwise the first click sets ref1 and the second
    // sets ref2, after which centerPosition places the note and the placement ends.
    if (m_dimensionStep == 1) {
        auto *note = new DimensionNote;
        note->setPosition(point);
        addDimensionNote(note);
        m_currentDimensionNote = note;
        m_dimensionStep = 0;
        emit finishedDimensionNote();
    } else if (!m_currentDimensionNote) {
        auto *note = new DimensionNote;
        note->setRef1(point);
        addDimensionNote(note);
        m_currentDimensionNote = note;
    } else if (!m_currentDimensionNote->hasRef2()) {
        m_currentDimensionNote->setRef2(point);
        m_currentDimensionNote->centerPosition();
        m_dimensionStep = 0;
        emit finishedDimensionNote();
    }
    renderLater();
}

// ---- Input

template<typename F>
void Viewer3D::withCameraFrame(F f)
{
    // Runs f with the camera frame manipulated, then gives the mouse to the frame of the object
    // selected after f, or back to what was held before.
    ManipulatedSystem3D *held = manipulatedSystem();
    setManipulatedSystem(camera()->frame());
    f();
    Object3D *selected = selectedObject();
    setManipulatedSystem(selected ? selected->system() : held);
}

void Viewer3D::mousePressEvent(QMouseEvent *event)
{
    // Counts as a left press only when the left button is the one button down.
    const bool left = event->button() == Qt::LeftButton && event->buttons() == Qt::LeftButton;
    if (m_referenceStep != 0) {
        if (left)
            placeReference(event->pos());
        else
            Window3D::mousePressEvent(event);
        return;
    }
    if (m_dimensionStep != 0) {
        if (left)
            placeDimensionNote(event->pos());
        else
            Window3D::mousePressEvent(event);
        return;
    }
    // Other buttons act on the camera, even while an object is selected.
    if (!left) {
        m_draggedLabel = nullptr;
        if (selectedObject())
            withCameraFrame([&] { Window3D::mousePressEvent(event); });
        else
            Window3D::mousePressEvent(event);
        return;
    }
    // A locked selection: the modifiers are dropped so that no binding selects, and the camera is
    // moved.
    if (m_selectionLocked) {
        QMouseEvent plain(event->type(), event->localPos(), event->windowPos(), event->screenPos(),
                          event->button(), event->buttons(), Qt::NoModifier);
        withCameraFrame([&] { Window3D::mousePressEvent(&plain); });
        return;
    }
    // With modifiers, the base class handles the press as it is.
    if (event->modifiers() != Qt::NoModifier) {
        Window3D::mousePressEvent(event);
        return;
    }
    if (m_showFlags & ShowLabels) {
        m_draggedLabel = nullptr;
        // Searched from the last object back, as later labels are painted over earlier ones; each
        // object's own label is tried before its courses' labels.
        for (int i = m_objects.size() - 1; i >= 0 && !m_draggedLabel; --i) {
            Object3D *object = m_objects.at(i);
            if (qobject_cast<DimensionNote *>(object) && !(m_showFlags & ShowDimensionNotes))
                continue;
            m_draggedLabel = object->labelAt(event->pos(), camera());
            for (ConnectedInspection *course : inspectionsOf(object)) {
                if (m_draggedLabel)
                    break;
                m_draggedLabel = course->labelAt(event->pos(), camera());
            }
        }
        if (m_draggedLabel) {
            // The label may cover its object: a press on it selects that object, and a drag moves
            // the label.
            m_draggedLabel->mousePressEvent(event);
            selectObject(m_draggedLabel->owner());
            return;
        }
    }
    // The bindings select on a click with Shift; the plain press then starts moving what is
    // selected now.
    QMouseEvent select(event->type(), event->localPos(), event->windowPos(), event->screenPos(),
                       event->button(), event->buttons(), Qt::ShiftModifier);
    Window3D::mousePressEvent(&select);
    Window3D::mousePressEvent(event);
}

void Viewer3D::mouseMoveEvent(QMouseEvent *event)
{
    // A dragged label takes the moves until the next non-left press or clearSelection.
    if (m_draggedLabel)
        m_draggedLabel->mouseMoveEvent(event, this);
    else if (m_selectionLocked)
        withCameraFrame([&] { Window3D::mouseMoveEvent(event); });
    else
        Window3D::mouseMoveEvent(event);
}

void Viewer3D::wheelEvent(QWheelEvent *event)
{
    // The wheel acts on the camera even while an object is selected.
    if (selectedObject())
        withCameraFrame([&] { Window3D::wheelEvent(event); });
    else
        Window3D::wheelEvent(event);
}

void Viewer3D::keyPressEvent(QKeyEvent *event)
{
    const bool plus = event->key() == Qt::Key_Plus;
    const bool minus = event->key() == Qt::Key_Minus;
    // Other keys are not passed on.
    if (!plus && !minus)
        return;
    ManipulatedCameraSystem3D *frame = camera()->frame();
    const Vector3D centre = frame->localFromWorld(camera()->sceneCenter());
    // The step grows with the distance to the scene centre along the view, and is at least a fifth
    // of the scene radius, as for a wheel delta of 60.
    const double coef = std::max(0.2 * double(camera()->sceneRadius()), std::fabs(centre.z));
    const double t =
        double(frame->wheelSensitivity()) * coef * (plus ? -60.0 : 60.0) * ManipulatedCameraSystem3D::ZoomPerWheelDelta;
    // Moves along the camera's own z axis: plus gives a negative t, minus a positive one.
    frame->translate(frame->worldDirection(Vector3D(0.0, 0.0, t)));
    // Listeners of the frame react as they do to a mouse zoom.
    emit frame->manipulated();
}

void Viewer3D::meterRatioChanged()
{
    qDebug() << "new ratio:" << Global::instance()->meterRatio()->ratio();
    // The meshes were built in scene units with the old scale, so with objects on view the project
    // must be started again.
    if (!m_objects.isEmpty())
        emit needRestartProject();
}
