/*
 * Draws a measured distance in the 3D view: a disc at each end, a label with the length in metres
 * and, once the note is placed, an arrow bar between the ends. The ends are first set as points.
 * setPosition then moves the note's frame to the given point and rewrites both ends relative to
 * it, so the meshes are built in the frame's own coordinates. Each setter rebuilds all meshes.
 */
#include "view3d/dimensionnote.h"

#include "view3d/constraint.h"
#include "view3d/groundconstraint.h"
#include "view3d/label3d.h"
#include "view3d/manipulatedsystem3d.h"
#include "view3d/referencepoint.h"

DimensionNote::DimensionNote() : m_constraint(lockFrame(system()))
{
    // The label sits on the note itself: no pointer, a white background and square corners.
    label()->setPointer(false);
    label()->setBackground(Qt::white);
    label()->setRounded(false);
}

DimensionNote::~DimensionNote() = default;

void DimensionNote::setRef1(const Vector3D &point)
{
    m_ref1 = point;
    buildGeometry();
}

void DimensionNote::setRef2(const Vector3D &point)
{
    m_ref2 = point;
    // The length text is fixed here from the ends as they stand, so ref1 must already be set; a
    // length of 3.254 after fromUnits reads "3.25 m".
    const double length = (m_ref2 - m_ref1).norm();
    label()->setText(QStringLiteral("%1 m").arg(fromUnits(length), 0, 'f', 2));
    buildGeometry();
}

void DimensionNote::centerPosition()
{
    // The midpoint of the ends. After setPosition the ends lie symmetric about the origin: ends
    // (0,0,0) and (2,0,0) give position (1,0,0) and ends (-1,0,0) and (1,0,0).
    setPosition(m_ref1 + (m_ref2 - m_ref1) / 2.0);
}

void DimensionNote::setPosition(const Vector3D &position)
{
    m_position = position;
    system()->setPosition(position);
    m_positionSet = true;
    m_ref1 -= position;
    m_ref2 -= position;
    buildGeometry();
}

void DimensionNote::setText(const QString &text)
{
    label()->setText(text);
}

bool DimensionNote::hasRef2() const
{
    // The second end counts as set when it lies at least 1e-5 from the position (1e-10 squared).
    return (m_ref2 - m_position).normSquared() >= 1e-10;
}

bool DimensionNote::showsEnd(const Vector3D &end) const
{
    // Once placed, the ends are relative to the middle, so they are compared with the frame's
    // own origin rather than with the absolute position.
    const Vector3D middle = m_positionSet ? Vector3D() : m_position;
    return (end - middle).normSquared() >= 1e-10;
}

QDomElement DimensionNote::domElement(QDomDocument &document) const
{
    QDomElement element = Object3D::domElement(document);
    element.setAttribute(QStringLiteral("Type"), QStringLiteral("DimensionNote"));
    element.appendChild(m_position.toDomElement(QStringLiteral("Position"), document));
    element.appendChild(m_ref1.toDomElement(QStringLiteral("Ref1"), document));
    element.appendChild(m_ref2.toDomElement(QStringLiteral("Ref2"), document));
    return element;
}

void DimensionNote::initFromDOMElement(const QDomElement &element)
{
    Object3D::initFromDOMElement(element);
    // Only a stored position marks the note as placed; the ends are read as stored, relative to
    // the position when the note was placed.
    if (readVector(element, QStringLiteral("Position"), m_position)) {
        system()->setPosition(m_position);
        m_positionSet = true;
    }
    readVector(element, QStringLiteral("Ref1"), m_ref1);
    readVector(element, QStringLiteral("Ref2"), m_ref2);
}

void DimensionNote::buildGeometry()
{
    // All meshes are rebuilt from scratch on each call.
    clearMeshes();
    const QImage image = markerTexture(255);
    for (const Vector3D &end : {m_ref1, m_ref2}) {
        if (!showsEnd(end))
            continue;
        auto disc = makeDisc(0.03, 60);
        disc->translate(end);
        disc->setTexture(image);
        addMesh(std::move(disc));
    }
    // The bar is as long as the distance between the ends, turned by the rotation made from the z
    // axis and ref1 - ref2, and moved to ref2.
    if (m_positionSet) {
        auto bar = makeArrowBar((m_ref2 - m_ref1).norm(), 0.02, true, true);
        bar->rotate(Quaternion(Vector3D(0, 0, 1), m_ref1 - m_ref2));
        bar->translate(m_ref2);
        bar->setTexture(image);
        addMesh(std::move(bar));
    }
}
