/*
 * Implements the camera: the eye's pose lives in an owned ManipulatedCameraSystem3D frame, and
 * every pose query and move goes through it, while the camera itself keeps the screen size, field
 * of view, scene sphere and clipping coefficients. zNear and zFar follow from the eye's depth to
 * the scene centre and the sphere radius. computeModelViewMatrix and computeProjectionMatrix cache
 * matrices from that state, and the pixel conversions read only those caches, so they reflect the
 * state at the last compute. The orthographic picture's size is the pivot's depth times
 * m_orthoCoefficient, which is why moving the pivot rescales that coefficient.
 */
#include "view3d/camera.h"

#include "view3d/domnumbers.h"
#include "view3d/manipulatedcamerasystem3d.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <algorithm>
#include <cmath>

namespace {

// A coefficient or radius is accepted only when finite and strictly positive; zero, negatives, NaN
// and infinities all fail.
bool usable(float value)
{
    return std::isfinite(value) && value > 0.0f;
}

// Whether the element has every named attribute, each a finite number.
bool finiteAttributes(const QDomElement &element, std::initializer_list<const char *> names)
{
    // A missing attribute converts with ok false, so an absent name fails just like text that is
    // not a number.
    for (const char *name : names) {
        bool ok = false;
        const float value = element.attribute(QLatin1String(name)).toFloat(&ok);
        if (!ok || !std::isfinite(value))
            return false;
    }
    return true;
}

} // namespace

// m_orthoCoefficient is initialised after m_fieldOfView by declaration order, so it starts at the
// tangent of half the default pi/4, about 0.414. The frame's pivot is set to the scene centre
// before the first projection is computed, because the projection depends on it.
Camera::Camera(QObject *parent)
    : QObject(parent)
    , m_frame(std::make_unique<ManipulatedCameraSystem3D>())
    , m_orthoCoefficient(std::tan(m_fieldOfView / 2.0f))
{
    m_frame->setRevolveAroundPoint(m_sceneCenter);
    computeProjectionMatrix();
}

// The copy has no QObject parent. Screen size and radius are clamped again (at least 1 pixel,
// radius 1 when not positive) so the copied projection cannot divide by zero. The pose goes into
// the fresh frame, and then both matrices are computed so the copy's pixel conversions work at
// once.
Camera::Camera(const Camera &other)
    : QObject()
    , m_frame(std::make_unique<ManipulatedCameraSystem3D>())
    , m_screenWidth(std::max(1, other.m_screenWidth))
    , m_screenHeight(std::max(1, other.m_screenHeight))
    , m_fieldOfView(other.m_fieldOfView)
    , m_sceneCenter(other.m_sceneCenter)
    , m_sceneRadius(other.m_sceneRadius > 0.0f ? other.m_sceneRadius : 1.0f)
    , m_zNearCoefficient(other.m_zNearCoefficient)
    , m_zClippingCoefficient(other.m_zClippingCoefficient)
    , m_orthoCoefficient(other.m_orthoCoefficient)
    , m_type(other.m_type)
{
    m_frame->setPosition(other.position());
    m_frame->setOrientation(other.orientation());
    m_frame->setRevolveAroundPoint(other.revolveAroundPoint());
    computeModelViewMatrix();
    computeProjectionMatrix();
}

Camera::~Camera() = default;

// Scales the tangent of half the vertical angle by width/height; e.g. vertical pi/4 at 600x400
// gives 2*atan(0.414*1.5), about 1.11 rad.
float Camera::horizontalFieldOfView() const
{
    return 2.0f * std::atan(std::tan(m_fieldOfView / 2.0f) * aspectRatio());
}

Vector3D Camera::position() const
{
    return m_frame->position();
}

Quaternion Camera::orientation() const
{
    return m_frame->orientation();
}

Vector3D Camera::viewDirection() const
{
    // The eye looks along its frame's -Z, so the view direction is that local axis expressed in
    // world coordinates.
    return m_frame->worldDirection(Vector3D(0.0, 0.0, -1.0));
}

Vector3D Camera::revolveAroundPoint() const
{
    return m_frame->revolveAroundPoint();
}

double Camera::distanceToSceneCenter() const
{
    // Depth is the absolute local z of the centre in the eye's frame, not the straight-line
    // distance, so a centre off to the side counts only along the view axis.
    return std::fabs(m_frame->localFromWorld(m_sceneCenter).z);
}

QSizeF Camera::orthoHalfSize() const
{
    // Half the picture's short side at the pivot's depth; e.g. depth 10 and coefficient 0.4 give
    // 4.
    const float half = float(std::fabs(m_frame->localFromWorld(revolveAroundPoint()).z))
                       * m_orthoCoefficient;
    const float aspect = aspectRatio();
    // The short side keeps that half size and the long side is stretched by the aspect: with half
    // 4 at 600x400 (aspect 1.5) the result is 6 by 4, and at 400x600 it is 4 by 6.
    return QSizeF(half * std::max(1.0f, aspect), half * (aspect < 1.0f ? 1.0f / aspect : 1.0f));
}

double Camera::zNear() const
{
    // reach is how far past the centre the planes must keep the scene; with the default
    // coefficient sqrt(3), it covers the corners of a cube whose half side is the radius.
    const double reach = double(m_zClippingCoefficient) * double(m_sceneRadius);
    double z = distanceToSceneCenter() - reach;
    const double zMin = double(m_zNearCoefficient) * reach;
    // Close to or inside the scene, the plane would fall behind the eye. Perspective keeps a small
    // positive minimum because its matrix divides by zNear, while orthographic may start at the
    // eye. E.g. distance 5, radius 1 and coefficient sqrt(3) give 5 - 1.732 = 3.268, above the
    // minimum, so it is kept.
    if (z < zMin)
        z = m_type == PERSPECTIVE ? zMin : 0.0;
    return z;
}

double Camera::zFar() const
{
    // Mirrors zNear with the same reach beyond the centre; e.g. distance 5 and reach 1.732 give
    // 6.732.
    const double z = distanceToSceneCenter() + double(m_zClippingCoefficient) * double(m_sceneRadius);
    // Even double precision runs out at some distance; planes that meet make no projection.
    return std::max(z, std::nextafter(zNear(), HUGE_VAL));
}

void Camera::setOrthoScale(double scale, int width, int height)
{
    // Only an orthographic camera with a real window is moved; in every other case the method
    // returns without change.
    if (m_type != ORTHOGRAPHIC || width < 1 || height < 1)
        return;
    // Solves for the pivot depth at which the short side spans scale times its pixels: e.g. scale
    // 0.01, 800x600 and coefficient 0.5 give 0.01*600/(2*0.5) = 6, a half height of 3 and a
    // picture 6 units high.
    const double depth = scale * height * std::min(1.0, double(width) / height)
                         / (2.0 * double(m_orthoCoefficient));
    // The pivot is taken in the eye's frame before the eye moves, because localFromWorld depends
    // on the eye's pose; only its depth is replaced.
    Vector3D pivot = m_frame->localFromWorld(revolveAroundPoint());
    pivot.z = -depth;
    Vector3D eye = position();
    eye.y = depth;
    m_frame->setPosition(eye);
    // The pivot is set directly: the picture's scale is what is being set here, so it must not
    // be rescaled from the pivot's former depth.
    m_frame->setRevolveAroundPoint(m_frame->worldFromLocal(pivot));
}

void Camera::computeModelViewMatrix()
{
    // Builds the view matrix: the transposed rotation undoes the orientation, and the translation
    // is minus the position in the eye's axes. Together they put the eye at the origin, looking
    // down -Z.
    const Quaternion q = orientation();
    double rotation[16];
    q.fillMatrix(rotation);
    Matrix4 &m = m_modelViewMatrix;
    // The inverse rotation is the transposed one.
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row)
            m[column * 4 + row] = rotation[row * 4 + column];
        m[column * 4 + 3] = 0.0;
    }
    // The layout is column-major: elements 12 to 14 form the translation column.
    const Vector3D t = -q.rotateBack(position());
    m[12] = t.x;
    m[13] = t.y;
    m[14] = t.z;
    m[15] = 1.0;
}

void Camera::computeProjectionMatrix()
{
    Matrix4 &m = m_projectionMatrix;
    // Every entry is cleared first, so only the few set below are non-zero in either branch.
    m.fill(0.0);
    const double nearPlane = zNear();
    const double farPlane = zFar();
    // Builds the symmetric perspective matrix from the vertical field of view; e.g. pi/4 gives f
    // of about 2.414, and at aspect 1.5 m[0] is about 1.609.
    if (m_type == PERSPECTIVE) {
        const double f = 1.0 / std::tan(double(m_fieldOfView) / 2.0);
        m[0] = f / double(aspectRatio());
        m[5] = f;
        m[10] = (nearPlane + farPlane) / (nearPlane - farPlane);
        m[11] = -1.0;
        m[14] = 2.0 * nearPlane * farPlane / (nearPlane - farPlane);
    } else {
        // The orthographic box is centred on the view axis, with its half sizes taken at the
        // pivot's depth; in depth, near maps to -1 and far to 1.
        const QSizeF half = orthoHalfSize();
        m[0] = 1.0 / half.width();
        m[5] = 1.0 / half.height();
        m[10] = -2.0 / (farPlane - nearPlane);
        m[14] = -(farPlane + nearPlane) / (farPlane - nearPlane);
        m[15] = 1.0;
    }
}

// Recomputes first, so the copy always matches the present pose and settings, whereas the const
// getters return the last cache.
void Camera::modelViewMatrixInto(double m[16])
{
    computeModelViewMatrix();
    std::copy(m_modelViewMatrix.begin(), m_modelViewMatrix.end(), m);
}

void Camera::projectionMatrixInto(double m[16])
{
    computeProjectionMatrix();
    std::copy(m_projectionMatrix.begin(), m_projectionMatrix.end(), m);
}

// Uses the cached matrices as last computed. A w of about zero means the point lies in the eye's
// plane, where the perspective division has no result.
Vector3D Camera::projectedCoordinatesOf(const Vector3D &point, const System3D *frame) const
{
    const Vector3D world = frame ? frame->worldFromLocal(point) : point;
    double combined[16];
    multiplyMatrices(m_modelViewMatrix.data(), m_projectionMatrix.data(), combined);
    const double in[4] = {world.x, world.y, world.z, 1.0};
    double out[4];
    transformVector(combined, in, out);
    if (std::fabs(out[3]) <= 1e-12)
        return Vector3D();
    // Maps normalised coordinates -1..1 to pixels and flips y to count from the top: the centre
    // (0, 0) of a 600x400 window becomes pixel (300, 200), with depth mapped to 0..1.
    return Vector3D(m_screenWidth * (out[0] / out[3] * 0.5 + 0.5),
                    m_screenHeight - m_screenHeight * (out[1] / out[3] * 0.5 + 0.5),
                    out[2] / out[3] * 0.5 + 0.5);
}

Vector3D Camera::unprojectedCoordinatesOf(const Vector3D &pixel, const System3D *frame) const
{
    double combined[16];
    multiplyMatrices(m_modelViewMatrix.data(), m_projectionMatrix.data(), combined);
    double inverse[16];
    if (!invertMatrix(combined, inverse))
        return Vector3D();
    // Undoes the mapping of projectedCoordinatesOf: y is flipped back from the top, and depth 0..1
    // goes back to -1..1.
    const double in[4] = {2.0 * pixel.x / m_screenWidth - 1.0,
                          2.0 * (pixel.y - m_screenHeight) / -m_screenHeight - 1.0,
                          2.0 * pixel.z - 1.0, 1.0};
    double out[4];
    transformVector(inverse, in, out);
    if (out[3] == 0.0)
        return Vector3D();
    const Vector3D world(out[0] / out[3], out[1] / out[3], out[2] / out[3]);
    return frame ? frame->localFromWorld(world) : world;
}

Vector3D Camera::pointUnderPixel(const QPoint &pixel, bool &found) const
{
    // Reads the depth buffer, so it needs a current context; without one, found is left untouched.
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context)
        return Vector3D();
    float depth = 1.0f;
    // OpenGL counts rows from the bottom, so the row is flipped. A depth of 1, the far end of the
    // depth range, counts as background.
    context->functions()->glReadPixels(pixel.x(), m_screenHeight - pixel.y() - 1, 1, 1,
                                       GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    found = depth < 1.0f;
    return unprojectedCoordinatesOf(Vector3D(pixel.x(), pixel.y(), depth));
}

// Writes the coefficients, radius, type and scene centre under Parameter and the frame under
// ManipulatedCameraFrame; screen size and matrices are not written.
QDomElement Camera::toDomElement(const QString &name, QDomDocument &document) const
{
    QDomElement element = document.createElement(name);
    QDomElement parameters = document.createElement(QStringLiteral("Parameter"));
    setFloatAttribute(parameters, QStringLiteral("fov"), m_fieldOfView);
    setFloatAttribute(parameters, QStringLiteral("zNear"), m_zNearCoefficient);
    setFloatAttribute(parameters, QStringLiteral("zClipping"), m_zClippingCoefficient);
    setFloatAttribute(parameters, QStringLiteral("ortho"), m_orthoCoefficient);
    setFloatAttribute(parameters, QStringLiteral("sceneRadius"), m_sceneRadius);
    parameters.setAttribute(QStringLiteral("Type"), m_type == ORTHOGRAPHIC
                                                        ? QStringLiteral("ORTHOGRAPHIC")
                                                        : QStringLiteral("PERSPECTIVE"));
    parameters.appendChild(m_sceneCenter.toDomElement(QStringLiteral("sceneCenter"), document));
    element.appendChild(parameters);
    element.appendChild(m_frame->toDomElement(QStringLiteral("ManipulatedCameraFrame"), document));
    return element;
}

void Camera::fromDomElement(const QDomElement &element)
{
    // Children are read in document order, so a later Parameter or frame element overrides what an
    // earlier one set.
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("Parameter")) {
            const float fov = floatAttribute(child, QStringLiteral("fov"));
            // A field of view of pi or more has no finite tangent of its half, so it is refused
            // along with unusable values.
            if (usable(fov) && fov < float(M_PI))
                m_fieldOfView = fov;
            const float zNearCoefficient = floatAttribute(child, QStringLiteral("zNear"));
            if (usable(zNearCoefficient))
                m_zNearCoefficient = zNearCoefficient;
            const float zClippingCoefficient = floatAttribute(child, QStringLiteral("zClipping"));
            if (usable(zClippingCoefficient))
                m_zClippingCoefficient = zClippingCoefficient;
            const float orthoCoefficient = floatAttribute(child, QStringLiteral("ortho"));
            if (usable(orthoCoefficient))
                m_orthoCoefficient = orthoCoefficient;
            // setSceneRadius ignores unusable values itself.
            setSceneRadius(floatAttribute(child, QStringLiteral("sceneRadius")));

            // The type falls back to perspective whenever the attribute is not ORTHOGRAPHIC. For
            // orthographic, the coefficient read above is replaced from the field of view, which
            // has already been read.
            m_type = PERSPECTIVE;
            if (child.attribute(QStringLiteral("Type")) == QLatin1String("ORTHOGRAPHIC")) {
                m_orthoCoefficient = std::tan(m_fieldOfView / 2.0f);
                m_type = ORTHOGRAPHIC;
            }
            // Every valid sceneCenter is applied in turn, so the last valid one wins, and each one
            // also moves the pivot.
            for (QDomElement center = child.firstChildElement(QStringLiteral("sceneCenter"));
                 !center.isNull(); center = center.nextSiblingElement(QStringLiteral("sceneCenter"))) {
                if (finiteAttributes(center, {"x", "y", "z"}))
                    setSceneCenter(Vector3D(center));
            }
        } else if (child.tagName() == QLatin1String("ManipulatedCameraFrame")) {
            // The frame's reader takes an unreadable number for 0, which moves the eye somewhere
            // arbitrary; the camera keeps where it stands and how it looks instead.
            const Vector3D translation = m_frame->translation();
            const Quaternion rotation = m_frame->rotation();
            m_frame->fromDomElement(child);
            // Only a position that is present but not finite is undone; an absent one leaves
            // whatever the frame's reader set.
            const QDomElement position = child.lastChildElement(QStringLiteral("position"));
            if (!position.isNull() && !finiteAttributes(position, {"x", "y", "z"}))
                m_frame->setTranslation(translation);
            const QDomElement orientation = child.lastChildElement(QStringLiteral("orientation"));
            if (!orientation.isNull() && !finiteAttributes(orientation, {"x", "y", "z", "w"}))
                m_frame->setRotation(rotation);
        }
    }
}

void Camera::setPosition(const Vector3D &pos)
{
    m_frame->setPosition(pos);
}

void Camera::setOrientation(const Quaternion &q)
{
    m_frame->setOrientation(q);
}

void Camera::setUpVector(const Vector3D &up, bool noMove)
{
    // The rotation takes local +Y onto the wanted up direction, with both expressed in the eye's
    // frame.
    const Quaternion q(Vector3D(0.0, 1.0, 0.0), m_frame->localDirection(up));
    if (!noMove) {
        const Vector3D pivot = revolveAroundPoint();
        // Moves the eye so that, after the turn, the pivot keeps its place in the eye's frame,
        // which makes the camera turn about the pivot.
        m_frame->setPosition(pivot - (m_frame->orientation() * q).rotate(m_frame->localFromWorld(pivot)));
    }
    m_frame->rotate(q);
}

void Camera::setViewDirection(const Vector3D &direction)
{
    // A near-zero direction defines no orientation, so the camera is left as it is.
    if (direction.normSquared() < 1e-10)
        return;
    // The new x axis is perpendicular to both the direction and the present up. Looking straight
    // along up makes that cross product vanish, so the present x axis is used instead.
    Vector3D xAxis = cross(direction, m_frame->worldDirection(Vector3D(0.0, 1.0, 0.0)));
    if (xAxis.normSquared() < 1e-10)
        xAxis = m_frame->worldDirection(Vector3D(1.0, 0.0, 0.0));
    Quaternion q;
    // The axes are x, then x cross direction as up, and -direction as z, since the eye looks along
    // its -Z.
    q.setFromAxes(xAxis, cross(xAxis, direction), -direction);
    m_frame->setOrientationConstrained(q);
}

void Camera::lookAt(const Vector3D &target)
{
    setViewDirection(target - position());
}

void Camera::showEntireScene()
{
    fitSphere(m_sceneCenter, m_sceneRadius);
}

void Camera::centerScene()
{
    m_frame->moveOntoLine(m_sceneCenter, viewDirection());
}

void Camera::fitSphere(const Vector3D &center, double radius)
{
    double distance = 0.0;
    if (m_type == PERSPECTIVE) {
        // In perspective the sphere must fit the narrower of the two view cones, at distance
        // r/sin(half angle). E.g. radius 1 and a vertical pi/4 give 1/sin(pi/8), about 2.61; at
        // aspect 1.5 the horizontal angle is wider, so the vertical one decides.
        const double vertical = radius / std::sin(double(m_fieldOfView) / 2.0);
        const double horizontal = radius / std::sin(double(horizontalFieldOfView()) / 2.0);
        distance = std::max(vertical, horizontal);
    } else {
        distance = dot(center - revolveAroundPoint(), viewDirection())
                   + radius / double(m_orthoCoefficient);
    }
    m_frame->setPositionConstrained(center - distance * viewDirection());
}

void Camera::fitBoundingBox(const Vector3D &min, const Vector3D &max)
{
    // The largest edge of the box serves as the diameter.
    const float diameter = float(std::max({std::fabs(max.x - min.x), std::fabs(max.y - min.y),
                                           std::fabs(max.z - min.z)}));
    fitSphere(0.5 * (min + max), 0.5f * diameter);
}

void Camera::setType(Camera::Type type)
{
    // The orthographic picture starts as large as the perspective one at the pivot.
    if (m_type == PERSPECTIVE && type == ORTHOGRAPHIC)
        m_orthoCoefficient = std::tan(m_fieldOfView / 2.0f);
    m_type = type;
}

void Camera::setHorizontalFieldOfView(float hfov)
{
    // Inverts horizontalFieldOfView at the present aspect, so the result depends on the screen
    // size set before.
    m_fieldOfView = 2.0f * std::atan(std::tan(hfov * 0.5f) / aspectRatio());
}

void Camera::setFOVToFitScene()
{
    const double distance = distanceToSceneCenter();
    // Picks the angle whose cone just touches the scene sphere; at exactly sqrt(2) times the
    // radius that angle is pi/2, so the fallback for nearer eyes joins without a jump. E.g.
    // distance 2 and radius 1 give 2*asin(0.5) = pi/3.
    if (distance > std::sqrt(2.0) * m_sceneRadius)
        m_fieldOfView = float(2.0 * std::asin(m_sceneRadius / distance));
    else
        m_fieldOfView = float(M_PI / 2.0);
}

void Camera::setScreenWidthAndHeight(int width, int height)
{
    // Clamped to one pixel, since aspectRatio and the pixel conversions divide by these sizes.
    m_screenWidth = std::max(1, width);
    m_screenHeight = std::max(1, height);
}

void Camera::setSceneRadius(float radius)
{
    if (usable(radius))
        m_sceneRadius = radius;
}

void Camera::setSceneCenter(const Vector3D &center)
{
    // The centre also becomes the pivot, through setRevolveAroundPoint, so an orthographic picture
    // keeps its scale.
    m_sceneCenter = center;
    setRevolveAroundPoint(center);
}

void Camera::setSceneBoundingBox(const Vector3D &min, const Vector3D &max)
{
    setSceneCenter(0.5 * (min + max));
    // The radius is half the box's diagonal, so every corner lies inside the sphere.
    setSceneRadius(float(0.5 * (max - min).norm()));
}

void Camera::setRevolveAroundPoint(const Vector3D &rap)
{
    // Depths are taken along the view axis before and after the move; keeping coefficient times
    // depth constant keeps the half size. E.g. a depth going from 10 to 5 with coefficient 0.4
    // gives 0.8 and a half size of 4 both times. A depth near zero leaves the coefficient as it
    // is.
    const double before = std::fabs(m_frame->localFromWorld(revolveAroundPoint()).z);
    m_frame->setRevolveAroundPoint(rap);
    const double after = std::fabs(m_frame->localFromWorld(rap).z);
    if (before > 1e-9 && after > 1e-9)
        m_orthoCoefficient = float(m_orthoCoefficient * before / after);
}

void Camera::setSystem(std::unique_ptr<ManipulatedCameraSystem3D> system)
{
    if (system)
        m_frame = std::move(system);
}

void tileProjectionMatrix(double out[16], int tileSize, int row, int column, const Camera &camera,
                          int windowWidth, int windowHeight)
{
    // The aspect is the window's. The tile height is rounded to whole pixels, and the picture
    // height is derived from the width, so both axes use one aspect.
    const float aspect = float(windowWidth) / float(std::max(1, windowHeight));
    const double tileWidth = tileSize;
    const double tileHeight = std::round(double(float(tileSize) / aspect));
    const double width = windowWidth;
    const double height = double(float(windowWidth) / aspect);
    const double nearPlane = camera.zNear();
    const double farPlane = camera.zFar();

    double halfWidth = 0.0;
    double halfHeight = 0.0;
    if (camera.type() == Camera::ORTHOGRAPHIC) {
        const QSizeF half = camera.orthoHalfSize();
        halfWidth = half.width();
        halfHeight = half.height();
    } else {
        halfHeight = std::tan(double(camera.fieldOfView()) / 2.0) * nearPlane;
        halfWidth = halfHeight * double(camera.aspectRatio());
    }
    // Each tile takes its share of the full view's extent, at the near plane in perspective or at
    // the pivot in orthographic. E.g. a window of 800x400 with tileSize 400 gives tiles of
    // 400x200, and column 1, row 0 spans from 0 to halfWidth across and from -halfHeight to 0 up.
    const double left = -halfWidth + column * tileWidth * 2.0 * halfWidth / width;
    const double right = left + tileWidth * 2.0 * halfWidth / width;
    const double bottom = -halfHeight + row * tileHeight * 2.0 * halfHeight / height;
    const double top = bottom + tileHeight * 2.0 * halfHeight / height;

    // The result is an off-centre frustum or box with those bounds; when left = -right and bottom
    // = -top, the off-centre terms vanish and the camera's own matrix results.
    std::fill(out, out + 16, 0.0);
    if (camera.type() == Camera::ORTHOGRAPHIC) {
        out[0] = 2.0 / (right - left);
        out[5] = 2.0 / (top - bottom);
        out[10] = -2.0 / (farPlane - nearPlane);
        out[12] = -(right + left) / (right - left);
        out[13] = -(top + bottom) / (top - bottom);
        out[14] = -(farPlane + nearPlane) / (farPlane - nearPlane);
        out[15] = 1.0;
    } else {
        out[0] = 2.0 * nearPlane / (right - left);
        out[5] = 2.0 * nearPlane / (top - bottom);
        out[8] = (right + left) / (right - left);
        out[9] = (top + bottom) / (top - bottom);
        out[10] = -(farPlane + nearPlane) / (farPlane - nearPlane);
        out[11] = -1.0;
        out[14] = -2.0 * farPlane * nearPlane / (farPlane - nearPlane);
    }
}
