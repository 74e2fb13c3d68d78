/*
 * Builds and draws a pipe course from an investigation: its course steps become a chain of
 * Pipeline segments and PipePoint joints, each placed along -Z after the one before. Bends are
 * turned by stored entries, and branches hang from joints as child courses. m_entries holds those
 * placements, keyed by code, timecode, metre and index; a step without a matching entry stops the
 * build and is returned to the caller. Labels for observations are recreated when a build
 * completes, taking offsets and visibility from m_storedLabels under a matching key. load builds
 * the course and then lets loadBranch find each built branch by its entry and fill it recursively.
 */
#include "view3d/connectedinspection.h"

#include "foundation/config.h"
#include "foundation/global.h"
#include "view3d/domnumbers.h"
#include "view3d/inspectionsource.h"
#include "view3d/label3d.h"
#include "view3d/manipulatedsystem3d.h"
#include "view3d/pipeline.h"
#include "view3d/quaternion.h"
#include "view3d/viewer3d.h"
#include "model/investigation.h"

#include <QDebug>
#include <QOpenGLShaderProgram>
#include <QVector4D>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Indexed by entry type; save clamps the index to 0..3.
const char *const typeNames[] = {"Elbow", "Branch", "Narrow", "End"};

// Times are written as six digits, so milliseconds are dropped; readTime reads the same form back.
QString timeText(const QTime &time)
{
    return time.toString(QStringLiteral("hhmmss"));
}

QTime readTime(const QDomElement &element)
{
    return QTime::fromString(element.attribute(QStringLiteral("Timecode")), QStringLiteral("hhmmss"));
}

// Entries, label entries and branches are matched against the inspection's distances, so their
// numbers are read in double precision.
double readDouble(const QDomElement &element, const QString &name)
{
    bool ok = false;
    const double value = element.attribute(name).toDouble(&ok);
    // An absent, unreadable or non-finite attribute reads as 0.
    return ok && std::isfinite(value) ? value : 0.0;
}

// The first observation of a key has no index in the file, as in files from before the index.
void writeIndex(QDomElement &element, int index)
{
    if (index > 0)
        element.setAttribute(QStringLiteral("Index"), index);
}

int readIndex(const QDomElement &element)
{
    bool ok = false;
    const int index = element.attribute(QStringLiteral("Index")).toInt(&ok);
    // An absent, unreadable, zero or negative index reads as 0, the first observation of its key.
    return ok && index > 0 ? index : 0;
}

void writeEntryFields(QDomElement &element, const CIEntry &entry)
{
    setDoubleAttribute(element, QStringLiteral("Position"), entry.position);
    setDoubleAttribute(element, QStringLiteral("Angle"), entry.angle);
    element.setAttribute(QStringLiteral("Code"), entry.code);
    element.setAttribute(QStringLiteral("Timecode"), timeText(entry.timecode));
    setDoubleAttribute(element, QStringLiteral("Meter"), entry.meter);
    writeIndex(element, entry.index);
}

CIEntry readEntryFields(const QDomElement &element)
{
    CIEntry entry;
    entry.position = readDouble(element, QStringLiteral("Position"));
    entry.angle = readDouble(element, QStringLiteral("Angle"));
    entry.code = element.attribute(QStringLiteral("Code"));
    entry.timecode = readTime(element);
    entry.meter = readDouble(element, QStringLiteral("Meter"));
    entry.index = readIndex(element);
    return entry;
}

double radians(double degrees)
{
    return degrees * M_PI / 180.0;
}

// Null for an object that is not a ConnectedObject3D, which lengthOf then counts as zero length.
ConnectedObject3D *connected(Object3D *object)
{
    return qobject_cast<ConnectedObject3D *>(object);
}

double lengthOf(Object3D *object)
{
    ConnectedObject3D *c = connected(object);
    return c ? c->length() : 0.0;
}

} // namespace

bool CIEntry::operator==(const CIEntry &other) const
{
    // Entries match on code, timecode and index, with the metre compared by sameMeter rather than
    // exactly; position, angle and type play no part.
    return code == other.code && timecode == other.timecode && index == other.index && sameMeter(meter, other.meter);
}

bool LabelEntry::operator<(const LabelEntry &other) const
{
    // A null timecode sorts before every real time, including midnight at 0 ms.
    const int a = timecode.isNull() ? -1 : timecode.msecsSinceStartOfDay();
    const int b = other.timecode.isNull() ? -1 : other.timecode.msecsSinceStartOfDay();
    if (a != b)
        return a < b;
    // Metres are compared exactly here, unlike in matches, so keys that match may still be ordered
    // apart.
    if (meter != other.meter)
        return meter < other.meter;
    if (code != other.code)
        return code < other.code;
    return index < other.index;
}

bool LabelEntry::matches(const LabelEntry &other) const
{
    return code == other.code && timecode == other.timecode && index == other.index && sameMeter(meter, other.meter);
}

// --- life

ConnectedInspection::ConnectedInspection(Investigation *investigation, System3D *frame, Object3D *parent)
    : m_investigation(investigation)
    , m_frame(frame ? frame : new ManipulatedSystem3D)
    , m_parent(parent)
{
    // The name is kept so investigationName still has it after the investigation is detached.
    if (m_investigation)
        m_name = m_investigation->fileName();
    // The course's frame hangs from its parent object's system, so the course moves with that
    // object.
    if (m_parent)
        m_frame->setReferenceSystem(m_parent->system());
}

ConnectedInspection::ConnectedInspection()
    : m_frame(new ManipulatedSystem3D)
{
}

ConnectedInspection::~ConnectedInspection()
{
    // The course owns m_frame whether it was passed in or made here; the objects go first because
    // the first one refers to it.
    clearBuilt();
    m_frame->setReferenceSystem(nullptr);
    delete m_frame;
}

void ConnectedInspection::deleteLabels()
{
    // Drags and hides made since the last load survive the rebuild.
    for (Label3D *label : qAsConst(m_labels)) {
        const LabelEntry key = m_labelKeys.value(label);
        // Every stored key that matches is erased first, so one label leaves exactly one stored
        // state.
        for (auto it = m_storedLabels.begin(); it != m_storedLabels.end();) {
            if (it.key().matches(key))
                it = m_storedLabels.erase(it);
            else
                ++it;
        }
        m_storedLabels.insert(key, StoredLabel{label->offset(), label->isVisible()});
    }
    // The course's own (see m_labels); the scene only draws them.
    qDeleteAll(m_labels);
    m_labels.clear();
    m_labelKeys.clear();
}

void ConnectedInspection::clearBuilt(bool keepBranches)
{
    // Any branches kept by an earlier build are dropped first.
    m_keptBranches.clear();
    if (keepBranches) {
        // A rebuild keeps the branch courses (their inspection, entries and labels) for the
        // branch steps that come again; they are cut from the joints that go now.
        for (const auto &pair : qAsConst(m_branchOfEntry)) {
            pair.second->m_frame->setReferenceSystem(nullptr);
            pair.second->m_parent = nullptr;
            // Ownership passes from the raw pointer in m_branchOfEntry to the unique_ptr, which is
            // why m_branches is cleared below without deleting.
            m_keptBranches.emplace_back(pair.first, std::unique_ptr<ConnectedInspection>(pair.second));
        }
    } else {
        // The build's own branch courses (see m_branches), not kept this time.
        qDeleteAll(m_branches);
    }
    m_branches.clear();
    m_entryOfBranch.clear();
    m_branchOfEntry.clear();
    deleteLabels();
    // Last first, so no object outlives the one its frame refers to.
    while (!m_objects.empty())
        m_objects.pop_back();
}

// --- building

QList<Object3D *> ConnectedInspection::objects() const
{
    // The pointers are borrowed: the course keeps ownership, and a rebuild deletes the objects.
    QList<Object3D *> list;
    list.reserve(int(m_objects.size()));
    for (const std::unique_ptr<Object3D> &object : m_objects)
        list << object.get();
    return list;
}

void ConnectedInspection::append(std::unique_ptr<Object3D> object)
{
    // Each object after the first is linked to the one before and moved down that one's -Z by its
    // length, so the chain runs end to end; the first hangs from the course's own frame.
    ConnectedObject3D *added = connected(object.get());
    if (!m_objects.empty()) {
        ConnectedObject3D *last = connected(m_objects.back().get());
        added->linkAfter(last);
        object->system()->setTranslation(Vector3D(0, 0, -Object3D::toUnits(last->length())));
    } else {
        added->setReferenceSystem(m_frame);
    }
    m_objects.push_back(std::move(object));
}

CourseStep ConnectedInspection::build(double placeholderRadius)
{
    // Keeps branch courses so that this rebuild reuses them for steps that come again.
    clearBuilt(true);
    const CourseStep result = buildSteps(placeholderRadius);
    // Branches whose step did not come again go now.
    m_keptBranches.clear();
    return result;
}

CourseStep ConnectedInspection::buildSteps(double placeholderRadius)
{
    if (!m_investigation) {
        // Without an investigation, the course is a single segment with the placeholder radius.
        append(std::make_unique<Pipeline>(0.5, placeholderRadius));
        return CourseStep();
    }
    const QList<CourseStep> steps = buildCourseSteps(m_investigation);
    double position = 0.0;
    double width = m_investigation->mainData().width;
    // position is the metre reached so far and width the present pipe width; addStep advances
    // both.
    for (int i = 0; i < steps.size(); ++i) {
        if (!addStep(steps[i], position, width)) {
            // The part after an unplaced bend is drawn as a preview.
            if (i + 1 < steps.size())
                addStep(steps[i + 1], position, width);
            // The step that had no entry is returned so the caller can ask for its placement; a
            // course that stopped gets no labels.
            return steps[i];
        }
    }
    createLabels();
    return CourseStep();
}

const CIEntry *ConnectedInspection::findEntry(const CourseStep &step) const
{
    // This is a linear search in which the first equal entry wins.
    CIEntry key;
    key.code = step.code;
    key.timecode = step.timecode;
    key.meter = step.meter;
    key.index = step.index;
    for (const CIEntry &entry : m_entries) {
        if (entry == key)
            return &entry;
    }
    return nullptr;
}

void ConnectedInspection::placeEqualKeysLikeTheFirst()
{
    if (!m_investigation)
        return;
    bool added = false;
    for (const CourseStep &step : buildCourseSteps(m_investigation)) {
        // Only later repeats (index above 0) of bends and branches that still have no entry of
        // their own are filled in.
        if (step.index == 0 || (step.kind != CourseStep::Bend && step.kind != CourseStep::Branch) || findEntry(step))
            continue;
        CourseStep first = step;
        first.index = 0;
        // A repeat copies the placement of the key's first observation; the step's own position
        // replaces it when that position is not negative.
        const CIEntry *found = findEntry(first);
        if (!found)
            continue;
        CIEntry entry = *found;
        entry.index = step.index;
        if (step.position >= 0)
            entry.position = step.position;
        m_entries.append(entry);
        added = true;
    }
    // The entries are sorted again only when something was added, and stably, so equal entries
    // keep their order.
    if (added)
        std::stable_sort(m_entries.begin(), m_entries.end());
}

bool ConnectedInspection::addStep(const CourseStep &step, double &position, double &width)
{
    // E.g. a width of 300 gives a radius of 0.15.
    const double radius = width / 2000.0;
    switch (step.kind) {
    case CourseStep::End:
        // An end adds the last segment up to the step's metre, followed by a closing joint.
        append(std::make_unique<Pipeline>(step.meter - position, radius));
        append(std::make_unique<PipePoint>(radius));
        break;
    case CourseStep::WidthChange:
        append(std::make_unique<Pipeline>(step.meter - position, radius));
        // The joint at a width change takes the larger of the two widths, so it covers both pipes.
        append(std::make_unique<PipePoint>(std::max(step.value, width) / 2000.0));
        width = step.value;
        break;
    case CourseStep::Bend: {
        const CIEntry *entry = findEntry(step);
        append(std::make_unique<Pipeline>(step.meter - position, radius));
        auto made = std::make_unique<PipePoint>(radius);
        PipePoint *joint = made.get();
        append(std::move(made));
        // The segment and joint are already appended, so a course that stops at an unplaced bend
        // still reaches up to it.
        if (!entry)
            return false;
        orientOnClock(joint->system(), entry->position, entry->angle);
        break;
    }
    case CourseStep::Branch: {
        const CIEntry *found = findEntry(step);
        if (!found)
            return false;
        const CIEntry entry = *found;
        double sum = 0.0;
        ConnectedObject3D *segment = nullptr;
        // The branch hangs from the first object whose running length reaches its metre; e.g. with
        // segments of 2 and 3 metres, a branch at 4 falls in the second.
        for (const std::unique_ptr<Object3D> &object : m_objects) {
            sum += lengthOf(object.get());
            if (sum >= step.meter) {
                segment = connected(object.get());
                break;
            }
        }
        if (!segment)
            break; // beyond the end of the course: dropped
        auto made = std::make_unique<PipePoint>(radius);
        PipePoint *joint = made.get();
        // The joint is linked to that segment and placed at the branch's distance from the
        // segment's start, down its -Z.
        joint->linkAfter(segment);
        const double start = segment->cumulativeLength() - segment->length();
        joint->system()->setTranslation(Vector3D(0, 0, -Object3D::toUnits(step.meter - start)));
        m_objects.push_back(std::move(made));
        ConnectedInspection *child = nullptr;
        for (auto kept = m_keptBranches.begin(); kept != m_keptBranches.end(); ++kept) {
            // A kept course for the same entry is taken back, so its entries, labels and nested
            // branches stay.
            if (kept->first == entry) {
                // Owned by m_branches again below.
                child = kept->second.release();
                m_keptBranches.erase(kept);
                break;
            }
        }
        if (child) {
            child->m_parent = joint;
            child->m_frame->setReferenceSystem(joint->system());
        } else {
            // A new branch has no investigation of its own, and its frame is turned by the entry's
            // clock position and angle.
            child = new ConnectedInspection(nullptr, new ManipulatedSystem3D, joint);
            orientOnClock(child->frame(), entry.position, entry.angle);
        }
        // It is built with this course's radius, so a branch without an investigation matches its
        // parent's pipe.
        child->build(radius);
        m_branches.insert(joint, child);
        m_entryOfBranch.insert(child, entry);
        // upper_bound keeps m_branchOfEntry in entry order, placing an equal entry after those
        // already there.
        auto at = std::upper_bound(m_branchOfEntry.begin(), m_branchOfEntry.end(), entry,
                                   [](const CIEntry &e, const QPair<CIEntry, ConnectedInspection *> &p) {
                                       return e < p.first;
                                   });
        m_branchOfEntry.insert(at, qMakePair(entry, child));
        break;
    }
    default:
        break;
    }
    // Every step that is not refused advances the metre; the next segment starts from here.
    position = step.meter;
    return true;
}

void ConnectedInspection::orientOnClock(System3D *frame, double position, double angle)
{
    // position is a clock position in degrees and angle the turn; the four quarter positions,
    // compared exactly, turn about one axis. Any other position first replaces the rotation with a
    // quarter turn about y, rolls about x and then turns about y.
    const Vector3D x(1, 0, 0);
    const Vector3D y(0, 1, 0);
    if (position == 0.0 || position == 360.0) {
        frame->rotateFree(Quaternion(y, radians(-angle)));
    } else if (position == 90.0) {
        frame->rotateFree(Quaternion(x, radians(angle)));
    } else if (position == 180.0) {
        frame->rotateFree(Quaternion(y, radians(angle)));
    } else if (position == 270.0) {
        frame->rotateFree(Quaternion(x, radians(-angle)));
    } else if (position < 90.0) {
        frame->setRotation(Quaternion(y, radians(-90.0)));
        frame->rotateFree(Quaternion(x, radians(position)));
        frame->rotateFree(Quaternion(y, radians(90.0 - angle)));
    } else if (position < 270.0) {
        frame->setRotation(Quaternion(y, radians(90.0)));
        frame->rotateFree(Quaternion(x, radians(180.0 - position)));
        frame->rotateFree(Quaternion(y, radians(angle - 90.0)));
    } else {
        frame->setRotation(Quaternion(y, radians(-90.0)));
        frame->rotateFree(Quaternion(x, radians(position - 360.0)));
        frame->rotateFree(Quaternion(y, radians(90.0 - angle)));
    }
}

void ConnectedInspection::addEntry(const CIEntry &entry)
{
    // The list is kept sorted after each addition, stably, so equal entries keep their order.
    m_entries.append(entry);
    std::stable_sort(m_entries.begin(), m_entries.end());
}

int ConnectedInspection::removeEntry(const CIEntry &entry)
{
    // Removes every equal entry, with the metre compared by sameMeter, and returns how many were
    // removed.
    return m_entries.removeAll(entry);
}

void ConnectedInspection::detachInvestigation()
{
    // Deletes branch courses as well, so the course rebuilt below starts without branches.
    clearBuilt();
    // The width is taken before the investigation is dropped, with 0.1 used when there is none;
    // the course built then has radius width/2000.
    const double width = m_investigation ? m_investigation->mainData().width : 0.1;
    m_investigation = nullptr;
    build(width / 2000.0);
}

QString ConnectedInspection::investigationName() const
{
    return m_investigation ? m_investigation->fileName() : m_name;
}

void ConnectedInspection::setInvestigationName(const QString &name)
{
    if (name != m_name)
        m_name = name;
}

QList<ConnectedInspection *> ConnectedInspection::allBranches() const
{
    QList<ConnectedInspection *> result;
    // Depth first in entry order: each branch is followed by all of its own branches.
    for (const auto &pair : m_branchOfEntry) {
        result.append(pair.second);
        result.append(pair.second->allBranches());
    }
    return result;
}

ConnectedInspection *ConnectedInspection::ownerOf(const Object3D *object)
{
    // Searches its own objects, then every branch course recursively; returns null when no course
    // in this tree owns the object.
    for (const std::unique_ptr<Object3D> &own : m_objects) {
        if (own.get() == object)
            return this;
    }
    for (ConnectedInspection *branch : qAsConst(m_branches)) {
        if (ConnectedInspection *owner = branch->ownerOf(object))
            return owner;
    }
    return nullptr;
}

// --- labels

void ConnectedInspection::createLabels()
{
    // deleteLabels stores the old labels' offsets and visibility first, so they carry over to the
    // new labels.
    deleteLabels();
    if (!m_investigation)
        return;
    const QVector<ObservationRecord> observations = m_investigation->observations();
    // keys.at(i) becomes the index part of observation i's label key.
    const QVector<int> keys = equalKeyIndexes(observations);
    qDebug() << "void ConnectedInspection::createLabels() Anzahl Einträge in damages: " << observations.size();
    // The configured mode selects the text below; any other value leaves the text unset.
    const int mode = Global::instance()->config()->labelText();
    for (int i = 0; i < observations.size(); ++i) {
        const ObservationRecord &o = observations.at(i);
        double sum = 0.0;
        Object3D *segment = nullptr;
        for (const std::unique_ptr<Object3D> &owned : m_objects) {
            Object3D *object = owned.get();
            // The label hangs from the first object whose end reaches the observation's distance,
            // and an observation beyond the course's end gets no label. E.g. with segments of 2
            // and 3, distance 4 lands in the second, 2 past its start.
            if (sum + lengthOf(object) >= o.distance) {
                segment = object;
                sum += lengthOf(object);
                break;
            }
            sum += lengthOf(object);
        }
        if (!segment)
            continue;
        const LabelEntry key{o.code, courseTime(o.videoTime), o.distance, keys.at(i)};
        auto *label = new Label3D(segment);
        if (mode == 0)
            label->setText(QStringLiteral("%1m %2").arg(QString::number(o.distance, 'f', 2),
                                                        m_investigation->observationDescription(o)));
        else if (mode == 1)
            label->setText(m_investigation->observationText(i, true));
        else if (mode == 2)
            label->setText(QStringLiteral("Custom String - please set!"));
        // sum is the segment's end, so start is where the segment begins; the label sits at the
        // observation's distance from there, down -Z.
        const double start = sum - lengthOf(segment);
        label->frame()->setTranslation(Vector3D(0, 0, -Object3D::toUnits(o.distance - start)));
        bool found = false;
        // The first stored state whose key matches is taken; without one, a label starts at no
        // offset and visible.
        for (auto it = m_storedLabels.constBegin(); it != m_storedLabels.constEnd(); ++it) {
            if (it.key().matches(key)) {
                qDebug() << "Damage: " << key.code << key.meter << key.timecode;
                label->setOffset(it.value().offset);
                label->setVisible(it.value().visible);
                found = true;
                break;
            }
        }
        if (!found) {
            label->setOffset(QPointF(0, 0));
            label->setVisible(true);
        }
        m_labels.append(label);
        m_labelKeys.insert(label, key);
    }
}

void ConnectedInspection::draw(QOpenGLShaderProgram *program, Viewer3D *viewer)
{
    // Nothing is drawn without a program, a viewer or objects.
    if (!program || !viewer || m_objects.empty())
        return;
    const int vertex = program->attributeLocation("vertex");
    const int normal = program->attributeLocation("normal");
    // A stub without inspection keeps the colour of what was drawn before it (its parent course).
    QVector4D color;
    // The colour follows the investigation's system type: 1 and 2 have colours of their own, and
    // any other value gets the default.
    if (m_investigation) {
        switch (m_investigation->systemText()) {
        case 1: // storm water
            color = QVector4D(0.0f, 0.7f, 1.0f, 1.0f);
            break;
        case 2: // foul water
            color = QVector4D(1.0f, 0.0f, 0.0f, 1.0f);
            break;
        default:
            color = QVector4D(1.0f, 0.5f, 0.1f, 1.0f);
            break;
        }
    }
    // Every object is drawn with the first object as its selection identity.
    const Object3D *identity = m_objects.front().get();
    for (const std::unique_ptr<Object3D> &owned : m_objects) {
        Object3D *object = owned.get();
        program->setUniformValue("hasTexture", 0);
        viewer->setObjectMatrix(object->system()->worldMatrix());
        if (m_investigation)
            program->setUniformValue("color", color);
        viewer->setSelectionUniforms(identity);
        object->draw(vertex, normal, -1);
        // A branch course is drawn right after the joint it hangs from.
        if (auto *joint = qobject_cast<PipePoint *>(object)) {
            if (ConnectedInspection *branch = m_branches.value(joint))
                branch->draw(program, viewer);
        }
    }
}

void ConnectedInspection::paintLabels(QPainter *painter, const Camera *camera, double scale,
                                      LabelPlacement &placement) const
{
    for (Label3D *label : m_labels) {
        if (placement.place(label, camera))
            label->paint(painter, camera, scale);
    }
    for (const std::unique_ptr<Object3D> &object : m_objects) {
        // A non-joint casts to null, and m_branches has no entry for null, so only joints that
        // carry a branch recurse.
        if (ConnectedInspection *branch = m_branches.value(qobject_cast<PipePoint *>(object.get())))
            branch->paintLabels(painter, camera, scale, placement);
    }
}

void ConnectedInspection::drawLabelLines(double depth)
{
    for (const std::unique_ptr<Object3D> &object : m_objects) {
        object->drawLabelLine(depth);
        if (ConnectedInspection *branch = m_branches.value(qobject_cast<PipePoint *>(object.get())))
            branch->drawLabelLines(depth);
    }
}

Label3D *ConnectedInspection::labelAt(const QPoint &pos, const Camera *camera) const
{
    // Branch courses are searched before own labels, each list from last to first; only visible
    // labels can be hit.
    const QList<ConnectedInspection *> branches = m_branches.values();
    for (int i = branches.size() - 1; i >= 0; --i) {
        if (Label3D *label = branches[i]->labelAt(pos, camera))
            return label;
    }
    for (int i = m_labels.size() - 1; i >= 0; --i) {
        if (m_labels[i]->isVisible() && m_labels[i]->contains(pos, camera))
            return m_labels[i];
    }
    return nullptr;
}

void ConnectedInspection::setLabelFontSize(double size)
{
    for (Label3D *label : qAsConst(m_labels))
        label->setFontSize(size);
    for (ConnectedInspection *branch : qAsConst(m_branches))
        branch->setLabelFontSize(size);
}

// --- XML

QDomElement ConnectedInspection::save(const QString &tagName, QDomDocument &document) const
{
    QDomElement element = document.createElement(tagName);
    // The parent is written by name and looked up among the scene's objects on load; a parent
    // without a name is not written.
    if (m_parent && !m_parent->name().isEmpty())
        element.setAttribute(QStringLiteral("Parent"), m_parent->name());
    if (m_investigation)
        element.setAttribute(QStringLiteral("Investigation"), m_investigation->fileName());
    if (m_frame)
        element.appendChild(m_frame->toDomElement(QStringLiteral("System"), document));
    for (const CIEntry &entry : m_entries) {
        QDomElement child = document.createElement(QStringLiteral("CIEntry"));
        // The type is clamped to the four names.
        child.setAttribute(QStringLiteral("Type"), QLatin1String(typeNames[qBound(0, entry.type, 3)]));
        writeEntryFields(child, entry);
        element.appendChild(child);
    }
    for (Label3D *label : m_labels) {
        // A hidden label is written even when never dragged, so it stays hidden after reloading.
        if (label->offset().isNull() && label->isVisible())
            continue;
        const LabelEntry key = m_labelKeys.value(label);
        QDomElement child = document.createElement(QStringLiteral("LabelEntry"));
        child.setAttribute(QStringLiteral("Code"), key.code);
        child.setAttribute(QStringLiteral("Timecode"), timeText(key.timecode));
        setDoubleAttribute(child, QStringLiteral("Meter"), key.meter);
        writeIndex(child, key.index);
        setDoubleAttribute(child, QStringLiteral("x"), label->offset().x());
        setDoubleAttribute(child, QStringLiteral("y"), label->offset().y());
        child.setAttribute(QStringLiteral("Visible"),
                           label->isVisible() ? QStringLiteral("true") : QStringLiteral("false"));
        element.appendChild(child);
    }
    // Branches are written in entry order, each with a BranchEntry child that holds the key
    // loadBranch looks them up by.
    for (const auto &pair : m_branchOfEntry) {
        ConnectedInspection *branch = pair.second;
        if (!branch->m_investigation) {
            // What could not be taken up stays in the file: placed bends, labels and branches
            // of an inspection that may come back.
            if (!branch->m_asRead.isNull())
                element.appendChild(document.importNode(branch->m_asRead.documentElement(), true));
            continue;
        }
        QDomElement child = branch->save(QStringLiteral("Branch"), document);
        QDomElement key = document.createElement(QStringLiteral("BranchEntry"));
        writeEntryFields(key, pair.first);
        child.appendChild(key);
        element.appendChild(child);
    }
    return element;
}

void ConnectedInspection::readChildren(const QDomElement &element)
{
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("CIEntry")) {
            CIEntry entry = readEntryFields(child);
            const QString type = child.attribute(QStringLiteral("Type"));
            // End is the default and only the first three names are compared, so any other name,
            // End included, reads as End.
            entry.type = CIEntry::End;
            for (int t = 0; t < 3; ++t) {
                if (type == QLatin1String(typeNames[t]))
                    entry.type = t;
            }
            m_entries.append(entry);
        } else if (tag == QLatin1String("LabelEntry")) {
            const LabelEntry key{child.attribute(QStringLiteral("Code")), readTime(child),
                                 readDouble(child, QStringLiteral("Meter")), readIndex(child)};
            StoredLabel stored;
            stored.offset = QPointF(readDouble(child, QStringLiteral("x")), readDouble(child, QStringLiteral("y")));
            // Any value other than the exact text true reads as hidden.
            stored.visible = child.attribute(QStringLiteral("Visible")) == QLatin1String("true");
            qDebug() << "visible " << key.code << key.timecode << key.meter << stored.visible;
            m_storedLabels.insert(key, stored);
        } else if (tag == QLatin1String("System")) {
            // A System element restores this course's frame, making one first if none exists.
            if (!m_frame)
                m_frame = new ManipulatedSystem3D;
            m_frame->fromDomElement(child);
        }
    }
    // The entries are sorted once, after all of them are read.
    std::stable_sort(m_entries.begin(), m_entries.end());
}

void ConnectedInspection::load(const QDomElement &element, InspectionSource *project,
                               const QHash<QString, Object3D *> &sceneObjects)
{
    m_name = element.attribute(QStringLiteral("Investigation"));
    // Without a project or a name, the course gets no investigation.
    m_investigation = project && !m_name.isEmpty() ? project->inspectionByName(m_name) : nullptr;
    m_storedLabels.clear();
    readChildren(element);
    // Repeats of a key are filled in before building, so they are placed like the first
    // observation.
    placeEqualKeysLikeTheFirst();
    const QString parentName = element.attribute(QStringLiteral("Parent"));
    // An unknown parent name gives no parent, and the frame then gets no reference system.
    m_parent = parentName.isEmpty() ? nullptr : sceneObjects.value(parentName);
    m_frame->setReferenceSystem(m_parent ? m_parent->system() : nullptr);
    // Building creates the branch courses from their entries; the Branch elements are then matched
    // to them.
    build(0.0);
    for (QDomElement branch = element.firstChildElement(QStringLiteral("Branch")); !branch.isNull();
         branch = branch.nextSiblingElement(QStringLiteral("Branch")))
        loadBranch(branch, project);
}

ConnectedInspection *ConnectedInspection::findBranch(const CIEntry &key) const
{
    // The whole entry first; the metre alone for files that two branches at one metre broke.
    for (const auto &pair : m_branchOfEntry) {
        if (pair.first == key)
            return pair.second;
    }
    for (const auto &pair : m_branchOfEntry) {
        if (pair.first.meter == key.meter)
            return pair.second;
    }
    return nullptr;
}

void ConnectedInspection::loadBranch(const QDomElement &element, InspectionSource *project)
{
    // A Branch without a BranchEntry reads as a key with empty code and metre 0.
    const CIEntry key = readEntryFields(element.firstChildElement(QStringLiteral("BranchEntry")));
    ConnectedInspection *branch = findBranch(key);
    // An element whose key finds no built branch is skipped.
    if (!branch) {
        qDebug() << "TODO:" << "ConnectedInspection::loadBranch" << "in line" << 335 << ", file:"
                 << "view3d/connectedinspection";
        return;
    }
    qDebug() << "branch" << key.code << key.meter;
    branch->m_name = element.attribute(QStringLiteral("Investigation"));
    branch->m_investigation = project && !branch->m_name.isEmpty() ? project->inspectionByName(branch->m_name) : nullptr;
    // When the branch's investigation is not available, the whole element is kept in m_asRead so
    // that save writes it back unchanged; otherwise m_asRead stays empty.
    branch->m_asRead = QDomDocument();
    if (!branch->m_investigation)
        branch->m_asRead.appendChild(branch->m_asRead.importNode(element, true));
    // The branch's stored labels come from this element alone.
    branch->m_storedLabels.clear();
    branch->readChildren(element);
    branch->placeEqualKeysLikeTheFirst();
    // The branch is rebuilt with its entries; radius 0.0 matters only when it has no
    // investigation.
    branch->build(0.0);
    // Nested branches are loaded after this branch is built, since they are found among its built
    // branches.
    for (QDomElement child = element.firstChildElement(QStringLiteral("Branch")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("Branch")))
        branch->loadBranch(child, project);
}
