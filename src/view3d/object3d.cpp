/*
 * Gives each scene object its meshes, a label and a ManipulatedSystem3D, whose manipulated signal
 * is passed on as changed. A shared registry lists every live object in creation order, and a name
 * map holds the unique name of each one. Per base, a remembered counter lets numbered names be
 * found without counting up from 1 each time. The file also maps picking ids to colours and back,
 * converts metres with the global meter ratio, and saves and loads an object's name, label and
 * system as XML. ConnectedObject3D chains objects, each framed in its predecessor's system.
 */
#include "view3d/object3d.h"

#include "foundation/global.h"
#include "foundation/meterratioobserver.h"
#include "view3d/constraint.h"
#include "view3d/groundconstraint.h"
#include "view3d/label3d.h"
#include "view3d/liveregistry.h"
#include "view3d/manipulatedsystem3d.h"

#include <QHash>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

LiveRegistry<Object3D> &registryList()
{
    static LiveRegistry<Object3D> registry;
    return registry;
}

// Name to holder; each object inserts its own name, and after clearRegistry live objects may hold
// names that are no longer in it.
QMap<QString, Object3D *> &nameMap()
{
    static QMap<QString, Object3D *> map;
    return map;
}

// Per base name, a counter below which every "<base>_<counter>" is taken: a search for the first
// free one starts there instead of at 1, so giving thousands of objects the same base stays
// linear. Only bases without '%' are kept (see numberedName).
QHash<QString, int> &firstFreeCandidates()
{
    static QHash<QString, int> counters;
    return counters;
}

// With base "pipe": counter 7 gives "pipe_000007", and counter 1234567 gives "pipe_1234567", since
// six is only the minimum width.
QString numberedName(const QString &base, int counter)
{
    // A base holding an argument marker such as "%1" takes part in the second arg(); such names
    // stay as they always were, found by counting up from 1.
    return QStringLiteral("%1_%2").arg(base).arg(counter, 6, 10, QLatin1Char('0'));
}

// A name freed may be "<base>_<counter>" below the counter kept for that base: the search for
// that base starts there again.
void releaseName(const QString &name)
{
    nameMap().remove(name);
    QHash<QString, int> &counters = firstFreeCandidates();
    if (counters.isEmpty())
        return;
    // A name without '_' gives separator -1, caught below. For "pipe_000003" the counter read is
    // 3, and a kept counter of 10 for "pipe" drops to 3; "pipe_0000003" is refused, since
    // numberedName never writes it.
    const int separator = name.lastIndexOf(QLatin1Char('_'));
    const int digits = name.size() - separator - 1;
    if (separator < 0 || digits < 6)
        return;
    // Only the exact form numberedName writes: six digits or more, no surplus leading zero.
    if (digits > 10 || (digits > 6 && name.at(separator + 1) == QLatin1Char('0')))
        return;
    qint64 counter = 0;
    for (int i = separator + 1; i < name.size(); ++i) {
        const ushort c = name.at(i).unicode();
        if (c < '0' || c > '9')
            return;
        counter = counter * 10 + (c - '0');
    }
    if (counter < 1 || counter > std::numeric_limits<int>::max())
        return;
    const auto it = counters.find(name.left(separator));
    if (it != counters.end() && counter < it.value())
        it.value() = counter;
}

} // namespace

Object3D::Object3D() : m_system(new ManipulatedSystem3D)
{
    m_label = new Label3D(this);
    connect(m_system, &ManipulatedSystem3D::manipulated, this, &Object3D::changed);
    // Registered before naming, so the object is listed even while its name is still the generated
    // "object" or a numbered form of it.
    registryList().add(this);
    m_name = uniqueName(QStringLiteral("object"));
    nameMap().insert(m_name, this);
}

Object3D::~Object3D()
{
    // After clearRegistry this object is no longer in the registry, and the removal does nothing.
    registryList().remove(this);
    // After clearRegistry another object may hold the name by now: only our own entry goes.
    if (nameMap().value(m_name) == this)
        releaseName(m_name);
    clearMeshes();
    delete m_label;
    delete m_system;
}

QList<MeshBuffer *> Object3D::meshes() const
{
    // The pointers stay owned by the object and last until clearMeshes or its destruction.
    QList<MeshBuffer *> list;
    list.reserve(int(m_meshes.size()));
    for (const std::unique_ptr<MeshBuffer> &mesh : m_meshes)
        list << mesh.get();
    return list;
}

void Object3D::clearMeshes()
{
    m_meshes.clear();
}

void Object3D::addMesh(std::unique_ptr<MeshBuffer> mesh)
{
    m_meshes.push_back(std::move(mesh));
}

// ---- Names and registry

QString Object3D::uniqueName(const QString &base)
{
    const QString first = base.isEmpty() ? QStringLiteral("object") : base;
    if (!nameMap().contains(first))
        return first;
    if (base.contains(QLatin1Char('%'))) {
        for (int counter = 1;; ++counter) {
            const QString candidate = numberedName(base, counter);
            if (!nameMap().contains(candidate))
                return candidate;
        }
    }
    // The counter is left on the name returned, not past it: when "pipe" and pipe_000001 to
    // pipe_000003 are taken, it stops at 4 and returns pipe_000004, and the next call starts
    // checking at 4.
    int &counter = firstFreeCandidates()[base];
    counter = std::max(counter, 1);
    for (;; ++counter) {
        const QString candidate = numberedName(base, counter);
        if (!nameMap().contains(candidate))
            return candidate;
    }
}

void Object3D::setName(const QString &name, bool takeOver)
{
    // Freeing our own entry first lets an object be renamed to the name it already holds.
    if (nameMap().value(m_name) == this)
        releaseName(m_name);
    if (takeOver && !name.isEmpty()) {
        // The current holder moves to a numbered form, such as "pump" to "pump_000001", and the
        // insert below then points "pump" at this object.
        Object3D *holder = nameMap().value(name);
        if (holder && holder != this) {
            holder->m_name = uniqueName(name);
            nameMap().insert(holder->m_name, holder);
        }
        m_name = name;
    } else {
        m_name = uniqueName(name);
    }
    nameMap().insert(m_name, this);
}

const QList<Object3D *> &Object3D::registry()
{
    // Closes the registry's gaps first; the list is in creation order and changes with the next
    // object made or destroyed.
    return registryList().items();
}

Object3D *Object3D::objectNamed(const QString &name)
{
    return nameMap().value(name);
}

void Object3D::clearRegistry()
{
    // Forgets every object and name without deleting any object, and restarts the numbering.
    registryList().clear();
    nameMap().clear();
    firstFreeCandidates().clear();
}

QString Object3D::labelText() const
{
    return m_label->text();
}

void Object3D::setLabelText(const QString &text)
{
    m_label->setText(text);
}

Label3D *Object3D::labelAt(const QPoint &pos, const Camera *camera) const
{
    return m_label->isVisible() && m_label->contains(pos, camera) ? m_label : nullptr;
}

// ---- Picking colours

std::array<float, 3> Object3D::idToColor(int id)
{
    // For id 70000: r = 1, g = 4464 / 256 = 17 and b = 70000 − 273·256 = 112, which gives (1, 17,
    // 112)/255. A negative id becomes black.
    const int r = std::max(0, id / 65536);
    const int g = std::max(0, (id - r * 65536) / 256);
    const int b = std::max(0, id - (r * 256 + g) * 256);
    return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f};
}

int Object3D::colorToId(const Vector3D &color)
{
    if (color.x == 255.0 && color.y == 255.0 && color.z == 255.0)
        return -1;
    // Reads channels on a 0–255 scale, so (1, 17, 112) gives 70000 again; pure white stands for no
    // object, -1.
    return int(color.x * 65536.0 + color.y * 256.0 + color.z);
}

// ---- Scale

double Object3D::toUnits(double metres)
{
    return Global::instance()->meterRatio()->toUnits(metres);
}

double Object3D::fromUnits(double units)
{
    return Global::instance()->meterRatio()->fromUnits(units);
}

// ---- XML

QDomElement Object3D::domElement(QDomDocument &document) const
{
    QDomElement element = document.createElement(QStringLiteral("Object"));
    element.setAttribute(QStringLiteral("Name"), m_name);
    element.appendChild(m_label->domElement(QStringLiteral("Label"), document));
    element.appendChild(m_system->toDomElement(QStringLiteral("System"), document));
    return element;
}

void Object3D::initFromDOMElement(const QDomElement &element)
{
    // takeOver lets the saved name win over any object that holds it now, and that object is
    // renamed.
    setName(element.attribute(QStringLiteral("Name")), true);
    const QDomElement system = element.firstChildElement(QStringLiteral("System"));
    if (!system.isNull())
        m_system->fromDomElement(system);
    const QDomElement label = element.firstChildElement(QStringLiteral("Label"));
    if (!label.isNull())
        m_label->initFromDOMElement(label);
}

bool Object3D::readVector(const QDomElement &element, const QString &name, Vector3D &value)
{
    const QDomElement child = element.firstChildElement(name);
    if (child.isNull())
        return false;
    // When the child is missing, value is left unchanged.
    value = Vector3D(child);
    return true;
}

// ---- Drawing

void Object3D::draw(int vertexLocation, int normalLocation, int texCoordLocation)
{
    for (const std::unique_ptr<MeshBuffer> &mesh : m_meshes)
        mesh->render(vertexLocation, normalLocation, texCoordLocation);
}

void Object3D::drawLabelLine(double depth)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    // Without a current GL context nothing is drawn.
    if (!context)
        return;
    const Vector3D top = m_system->position();
    const Vector3D bottom = top + Vector3D(0.0, -toUnits(depth), 0.0);
    const double length = (top - bottom).norm();
    // Dashes of half a period, one per thousandth of a scene unit; a runaway depth from a damaged
    // setting must not allocate without bound.
    const int dashes = int(std::min(std::floor(length * 1000.0), 1e6));
    QVector<float> positions;
    QVector<quint32> indices;
    positions.reserve((dashes + 1) * 6);
    indices.reserve((dashes + 1) * 2);
    for (int i = 0; i <= dashes; ++i) {
        const double y = bottom.y + i * 0.001;
        const double end = i == dashes ? y : y + 0.0005;
        positions << float(bottom.x) << float(y) << float(bottom.z);
        positions << float(bottom.x) << float(end) << float(bottom.z);
        indices << quint32(2 * i) << quint32(2 * i + 1);
    }
    QOpenGLFunctions *gl = context->functions();
    // With no buffers bound, the attribute and index pointers read the local arrays straight from
    // client memory; attribute 0 carries the positions.
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    gl->glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, positions.constData());
    gl->glEnableVertexAttribArray(0);
    gl->glDrawElements(GL_LINES, indices.size(), GL_UNSIGNED_INT, indices.constData());
    gl->glDisableVertexAttribArray(0);
}

// ---- Connected objects

ConnectedObject3D::ConnectedObject3D(double length, double radius)
    : m_length(length), m_radius(radius), m_constraint(lockFrame(system()))
{
}

ConnectedObject3D::~ConnectedObject3D()
{
    // A neighbour's link is cleared only while it still points at this object.
    if (m_previous && m_previous->m_next == this)
        m_previous->m_next = nullptr;
    if (m_next) {
        if (m_next->m_previous == this)
            m_next->m_previous = nullptr;
        if (m_next->system()->referenceSystem() == system()) {
            // The next object framed in this one keeps its position and orientation: they are read
            // before its reference system is dropped and set again after.
            const Vector3D position = m_next->system()->position();
            const Quaternion orientation = m_next->system()->orientation();
            m_next->system()->setReferenceSystem(nullptr);
            m_next->system()->setPosition(position);
            m_next->system()->setOrientation(orientation);
        }
    }
}

void ConnectedObject3D::linkAfter(ConnectedObject3D *previous)
{
    // A null previous only clears the link and keeps the current reference system.
    m_previous = previous;
    if (previous) {
        previous->m_next = this;
        system()->setReferenceSystem(previous->system());
    }
}

void ConnectedObject3D::setReferenceSystem(System3D *reference)
{
    system()->setReferenceSystem(reference);
}

double ConnectedObject3D::cumulativeLength() const
{
    // Adds up this object's length and the lengths of all its predecessors: three joined segments
    // of 2 give 6 at the last one.
    double sum = 0.0;
    for (const ConnectedObject3D *object = this; object; object = object->m_previous)
        sum += object->m_length;
    return sum;
}
