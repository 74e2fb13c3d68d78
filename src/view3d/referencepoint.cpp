/*
 * Builds the marker of a reference point on the plan, found either by its own position or, while
 * it is being placed, by up to two references. Each reference is a point with the distance at
 * which the reference point must lie from it. Each setter stores its values and rebuilds the
 * meshes at once; initFromDOMElement does not, so buildGeometry must follow it. Once a position is
 * set, the marker is a disc with a spoke to each reference that showsRef accepts; before that,
 * each such reference is drawn with the circle of its distance.
 */
#include "view3d/referencepoint.h"

#include "view3d/constraint.h"
#include "view3d/domnumbers.h"
#include "view3d/groundconstraint.h"
#include "view3d/manipulatedsystem3d.h"

#include <cmath>
#include <utility>

// One colour in a 2 x 2 picture at the given opacity, with red and blue swapped as the textures
// keep them; 255 is used for solid parts, less for the translucent circles.
QImage markerTexture(int alpha)
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(QColor(0, 70, 130, alpha));
    return image.rgbSwapped();
}

ReferencePoint::ReferencePoint() : m_constraint(lockFrame(system()))
{
}

ReferencePoint::~ReferencePoint() = default;

void ReferencePoint::setPosition(const Vector3D &position)
{
    m_position = position;
    system()->setPosition(position);
    m_positionSet = true;
    buildGeometry();
}

void ReferencePoint::setRef1(const Vector3D &ref, double distance)
{
    m_ref1 = ref;
    m_distance1 = distance;
    buildGeometry();
}

void ReferencePoint::setRef2(const Vector3D &ref, double distance)
{
    m_ref2 = ref;
    m_distance2 = distance;
    buildGeometry();
}

bool ReferencePoint::showsRef(const Vector3D &ref, double distance) const
{
    // The reference must lie more than 1e-5 scene units from the position (1e-10 squared) and have
    // a positive distance; a zero distance marks an unused reference.
    return (ref - m_position).normSquared() >= 1e-10 && distance > 0.0;
}

bool ReferencePoint::hasRef2() const
{
    return showsRef(m_ref2, m_distance2);
}

QDomElement ReferencePoint::domElement(QDomDocument &document) const
{
    QDomElement element = Object3D::domElement(document);
    element.setAttribute(QStringLiteral("Type"), QStringLiteral("Reference"));
    setDoubleAttribute(element, QStringLiteral("depth"), m_depth);
    element.appendChild(m_position.toDomElement(QStringLiteral("Position"), document));
    const auto writeRef = [&](const QString &name, const Vector3D &ref, double distance) {
        // An unused reference (distance about 0) is not written, so reading the element keeps the
        // object's own values for it.
        if (std::fabs(distance) <= 1e-12)
            return;
        QDomElement child = ref.toDomElement(name, document);
        setDoubleAttribute(child, QStringLiteral("distance"), distance);
        element.appendChild(child);
    };
    writeRef(QStringLiteral("Ref1"), m_ref1, m_distance1);
    writeRef(QStringLiteral("Ref2"), m_ref2, m_distance2);
    return element;
}

void ReferencePoint::initFromDOMElement(const QDomElement &element)
{
    Object3D::initFromDOMElement(element);
    m_depth = floatAttribute(element, QStringLiteral("depth"));
    Vector3D position;
    // Without a Position child the position and m_positionSet stay as they were.
    if (readVector(element, QStringLiteral("Position"), position)) {
        m_position = position;
        system()->setPosition(position);
        m_positionSet = true;
    }
    const QDomElement ref1 = element.firstChildElement(QStringLiteral("Ref1"));
    if (!ref1.isNull()) {
        m_ref1 = Vector3D(ref1);
        m_distance1 = floatAttribute(ref1, QStringLiteral("distance"));
    }
    const QDomElement ref2 = element.firstChildElement(QStringLiteral("Ref2"));
    if (!ref2.isNull()) {
        m_ref2 = Vector3D(ref2);
        m_distance2 = floatAttribute(ref2, QStringLiteral("distance"));
    }
}

void ReferencePoint::buildGeometry()
{
    clearMeshes();
    const QImage solid = markerTexture(255);
    const auto add = [this](std::unique_ptr<MeshBuffer> mesh, const QImage &texture) {
        mesh->setTexture(texture);
        addMesh(std::move(mesh));
    };
    // Copies of both references with their distances, so that one loop handles the two alike.
    const auto refs = {std::make_pair(m_ref1, m_distance1), std::make_pair(m_ref2, m_distance2)};
    if (m_positionSet) {
        add(makeDisc(0.2, 60), solid);
        for (const auto &ref : refs) {
            if (!showsRef(ref.first, ref.second))
                continue;
            // The reference relative to the position, in scene units. The frame sits at the
            // position, so the small disc lands on the reference, and the bar, laid along +z and
            // turned onto this direction, spans the gap between them.
            const Vector3D towards = ref.first - m_position;
            auto disc = makeDisc(0.1, 60);
            disc->translate(towards);
            add(std::move(disc), solid);
            auto bar = makeArrowBar(towards.norm(), 0.02, false, false);
            bar->rotate(Quaternion(Vector3D(0, 0, 1), towards));
            add(std::move(bar), solid);
        }
        return;
    }
    // Placement in progress: each reference with the circle on which the point must lie; the
    // second circle a little higher, so the two do not fight for depth where they overlap.
    if (showsRef(m_ref1, m_distance1)) {
        auto centre = makeDisc(0.1, 60);
        auto circle = makeDisc(m_distance1, 60);
        centre->translate(m_ref1);
        circle->translate(m_ref1);
        add(std::move(centre), solid);
        add(std::move(circle), markerTexture(80));
    }
    if (showsRef(m_ref2, m_distance2)) {
        const Vector3D raised = m_ref2 + Vector3D(0, 0.0002, 0);
        auto centre = makeDisc(0.1, 60);
        auto circle = makeDisc(m_distance2, 60);
        centre->translate(raised);
        circle->translate(raised);
        add(std::move(centre), solid);
        add(std::move(circle), markerTexture(120));
    }
}
