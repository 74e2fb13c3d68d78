#include "project/project3d.h"

#include "project/project.h"

#include "foundation/filesave.h"
#include "foundation/filetext.h"
#include "foundation/global.h"
#include "foundation/meterratioobserver.h"
#include "foundation/readguard.h"
#include "foundation/reporter.h"
#include "plan/floorplan.h"
#include "plan/graphicsscene.h"
#include "view3d/camera.h"
#include "view3d/connectedinspection.h"
#include "view3d/dimensionnote.h"
#include "view3d/duct.h"
#include "view3d/object3d.h"
#include "view3d/point.h"
#include "view3d/referencepoint.h"
#include "model/investigation.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <memory>

namespace {

const QString kFileName = QStringLiteral("project3d.xml");
const QString kPlanFileName = QStringLiteral("plan.tkp");
const QString kRootTag = QStringLiteral("ZOZOrureProject3D");

// The object a "Type" value names; null for any other value (older files hold "Pipe", which
// is rebuilt from the courses and never read).
std::unique_ptr<Object3D> makeObject(const QString &type)
{
    if (type == QLatin1String("Duct"))
        return std::make_unique<Duct>();
    if (type == QLatin1String("Point"))
        return std::make_unique<Point>();
    if (type == QLatin1String("Reference"))
        return std::make_unique<ReferencePoint>();
    if (type == QLatin1String("DimensionNote"))
        return std::make_unique<DimensionNote>();
    return nullptr;
}

// Tag, attributes in name order, children in document order: equal for equal content, whatever
// order the DOM happens to list attributes in.
void appendForm(const QDomNode &node, QString &out)
{
    if (node.isText()) {
        out += QLatin1Char('"') + node.nodeValue() + QLatin1Char('"');
        return;
    }
    if (!node.isElement())
        return;
    const QDomElement element = node.toElement();
    out += QLatin1Char('<') + element.tagName();
    const QDomNamedNodeMap attributes = element.attributes();
    QStringList pairs;
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        pairs << attribute.name() + QLatin1String("=\"") + attribute.value() + QLatin1Char('"');
    }
    std::sort(pairs.begin(), pairs.end());
    out += QLatin1Char(' ') + pairs.join(QLatin1Char(' ')) + QLatin1Char('>');
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
        appendForm(child, out);
    out += QLatin1String("</>");
}

// The form's digest: kept for each course of a large network from its read to the next save, the
// forms themselves took more memory than the courses, and the read grew faster than the network
// as the heap grew.
QByteArray formOf(const QDomElement &element, const ConnectedInspection *course)
{
    // The name counts too: a course keeps the name of an inspection it could not find, but only
    // writes it while the inspection is attached.
    QString form = course->investigationName() + QLatin1Char('|');
    appendForm(element, form);
    return QCryptographicHash::hash(QByteArray::fromRawData(reinterpret_cast<const char *>(form.constData()),
                                                            form.size() * int(sizeof(QChar))),
                                    QCryptographicHash::Sha1);
}

// The project as the courses of a 3D file see it while they are read: its inspections found by
// name in a table made once, so that reading thousands of courses does not search the list for
// each. Everything else is the project's own.
class InspectionsByName : public InspectionSource
{
public:
    explicit InspectionsByName(Project *project)
        : m_project(project)
    {
        // The first inspection of a name, as the project's own look-up answers.
        const QList<Investigation *> inspections = project->inspections(true);
        m_byName.reserve(inspections.size());
        for (Investigation *inspection : inspections) {
            if (!m_byName.contains(inspection->fileName()))
                m_byName.insert(inspection->fileName(), inspection);
        }
    }
    QString name() const override { return m_project->name(); }
    QString rootFolder() const override { return m_project->rootFolder(); }
    QStringList inspectionNames(bool all) const override { return m_project->inspectionNames(all); }
    Investigation *inspectionByName(const QString &fileName) const override
    {
        return m_byName.value(fileName);
    }
    bool inspectionFolderExists(const QString &folderName) const override
    {
        return m_project->inspectionFolderExists(folderName);
    }
    void addInspection(Investigation *inspection) override { m_project->addInspection(inspection); }
    bool removeInspection(Investigation *inspection) override { return m_project->removeInspection(inspection); }

private:
    Project *m_project;
    QHash<QString, Investigation *> m_byName;
};

} // namespace

Project3D::Project3D() = default;

// The members go in reverse order: the held courses before the held objects.
Project3D::~Project3D()
{
    if (m_project)
        m_project->removeHolder(this);
}

void Project3D::setProject(Project *project)
{
    if (m_project)
        m_project->removeHolder(this);
    m_project = project;
    if (m_project)
        m_project->addHolder(this);
}

void Project3D::forgetProject(Project *project)
{
    if (m_project == project)
        m_project = nullptr;
}

QList<ConnectedInspection *> Project3D::coursesShowing(const Investigation *inspection) const
{
    QList<ConnectedInspection *> shown;
    if (!inspection)
        return shown;
    for (const Course &course : m_courses) {
        QList<ConnectedInspection *> parts = course.course->allBranches();
        parts.prepend(course.course);
        for (ConnectedInspection *part : qAsConst(parts)) {
            if (part && part->investigation() == inspection)
                shown << part;
        }
    }
    return shown;
}

void Project3D::release(Investigation *inspection, Investigation *replacement)
{
    if (replacement) {
        const QList<ConnectedInspection *> shown = coursesShowing(inspection);
        for (ConnectedInspection *part : shown)
            part->setInvestigation(replacement);
        // Branches before the courses they hang from: building a course may delete its branches.
        for (auto it = shown.crbegin(); it != shown.crend(); ++it)
            (*it)->build(0.0);
        return;
    }
    // The courses of an inspection that is gone are no longer written; those the store holds go
    // with it, and one the view holds shows a placeholder until the project is read again.
    for (int i = m_courses.size() - 1; i >= 0; --i) {
        ConnectedInspection *course = m_courses.at(i).course;
        if (course->investigation() != inspection)
            continue;
        m_courses.removeAt(i);
        const auto held = std::find_if(m_heldCourses.begin(), m_heldCourses.end(),
                                       [course](const std::unique_ptr<ConnectedInspection> &h) { return h.get() == course; });
        if (held != m_heldCourses.end())
            m_heldCourses.erase(held);
        else
            course->detachInvestigation();
    }
    // Branches of other courses that showed it: a branch without inspection is not written.
    for (ConnectedInspection *part : coursesShowing(inspection))
        part->detachInvestigation();
}

void Project3D::dropHeld()
{
    m_heldCourses.clear();
    // The old parent takes the objects and the camera it holds along.
    m_held = std::make_unique<QObject>();
}

QString Project3D::path() const
{
    if (!m_project || m_project->name().isEmpty() || m_project->root().isEmpty())
        return QString();
    return m_project->folder() + QLatin1Char('/') + kFileName;
}

QString Project3D::planPath() const
{
    const QString file = path();
    return file.isEmpty() ? QString() : m_project->folder() + QLatin1Char('/') + kPlanFileName;
}

void Project3D::setShowFlag(int bit, bool on)
{
    if (on)
        m_showFlags |= bit;
    else
        m_showFlags ^= bit;
}

void Project3D::setCamera(Camera *camera)
{
    m_camera = camera;
}

void Project3D::setCamera(std::unique_ptr<Camera> camera)
{
    // The camera held before, if the store still holds it, goes at the end of this scope.
    std::unique_ptr<Camera> before;
    if (m_camera && m_camera->parent() == m_held.get()) {
        m_camera->setParent(nullptr);
        before.reset(m_camera.data());
    }
    m_camera = camera.get();
    if (camera)
        camera.release()->setParent(m_held.get());
}

QList<Object3D *> Project3D::objects() const
{
    QList<Object3D *> list;
    for (const QPointer<Object3D> &object : m_objects) {
        if (object)
            list << object.data();
    }
    return list;
}

void Project3D::addObject(Object3D *object)
{
    if (object && !objects().contains(object))
        m_objects << object;
}

void Project3D::addObject(std::unique_ptr<Object3D> object)
{
    if (!object)
        return;
    addObject(object.get());
    object.release()->setParent(m_held.get());
}

bool Project3D::removeObject(Object3D *object)
{
    for (int i = 0; i < m_objects.size(); ++i) {
        if (m_objects.at(i) == object && object) {
            m_objects.removeAt(i);
            return true;
        }
    }
    return false;
}

QList<ConnectedInspection *> Project3D::inspections() const
{
    QList<ConnectedInspection *> list;
    for (const Course &course : m_courses)
        list << course.course;
    return list;
}

void Project3D::addInspection(ConnectedInspection *course)
{
    if (course && !inspections().contains(course))
        m_courses << Course{course, QDomElement(), QByteArray()};
}

void Project3D::addInspection(std::unique_ptr<ConnectedInspection> course)
{
    if (!course)
        return;
    addInspection(course.get());
    m_heldCourses.push_back(std::move(course));
}

Project3D::Contents Project3D::releaseToView()
{
    Contents contents;
    for (Object3D *object : objects()) {
        if (object->parent() == m_held.get()) {
            object->setParent(nullptr);
            contents.objects.emplace_back(object);
        }
    }
    contents.courses = std::move(m_heldCourses);
    m_heldCourses.clear();
    return contents;
}

QList<ConnectedInspection *> Project3D::inspectionsConnectedTo(const Object3D *object) const
{
    QList<ConnectedInspection *> list;
    if (!object)
        return list;
    for (const Course &course : m_courses) {
        if (course.course->ownerOf(object))
            list << course.course;
    }
    return list;
}

QList<ConnectedInspection *> Project3D::inspectionsStartingAt(const Object3D *object) const
{
    QList<ConnectedInspection *> list;
    if (!object)
        return list;
    for (const Course &course : m_courses) {
        if (course.course->parent() == object)
            list << course.course;
    }
    return list;
}

void Project3D::removeInspectionsAt(Object3D *object)
{
    if (!object)
        return;
    m_courses.erase(std::remove_if(m_courses.begin(), m_courses.end(),
                                   [object](const Course &course) { return course.course->parent() == object; }),
                    m_courses.end());
    removeObject(object);
}

bool Project3D::load()
{
    const QString file = path();
    // Looked at before the read, so that a change in between shows as a change; a file missing
    // now and there at the save was made by someone else meanwhile.
    m_fileStamp = FileStamp::of(file);
    if (file.isEmpty() || !QFileInfo::exists(file))
        return true;

    dropHeld();
    m_courses.clear();
    m_coursesAsRead = QDomDocument();
    m_objects.clear();
    m_camera.clear();
    m_plan.clear();
    m_showFlags = DefaultShowFlags;
    m_loadFailed = false;
    m_loadError.clear();

    QDomDocument document;
    QByteArray bytes;
    QString error;
    int line = 0;
    int column = 0;
    const bool read = ReadGuard::readXml(file, ReadGuard::SmallFileLimit, ReadGuard::XmlUse::Tree, bytes, error);
    if (read && !document.setContent(bytes, &error, &line, &column))
        error = tr("%1 (Zeile %2, Spalte %3)").arg(error).arg(line).arg(column);
    // Only content read whole tells the file: a refused one is noted by what the system says.
    if (read)
        m_fileStamp.setContent(bytes);
    // Another program's document under this name would open as an empty network, and the next
    // save would put one in its place.
    if (error.isEmpty() && document.documentElement().tagName() != kRootTag)
        error = tr("Die Datei ist keine 3D-Projektdatei: ihr Wurzelelement ist \"%1\" statt \"%2\".")
                    .arg(document.documentElement().tagName(), kRootTag);
    if (!error.isEmpty()) {
        // Opening empty and saving later would put an empty network in place of the user's.
        m_loadFailed = true;
        m_loadError = error;
        Reporter::error(tr("Die 3D-Projektdatei %1 konnte nicht gelesen werden und wird nicht überschrieben.\n%2")
                            .arg(QDir::toNativeSeparators(file), error));
        return false;
    }

    QDomElement coursesAsRead = m_coursesAsRead.createElement(QStringLiteral("INSPECTIONS"));
    m_coursesAsRead.appendChild(coursesAsRead);

    const QDomElement root = document.documentElement();
    for (QDomElement element = root.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        const QString tag = element.tagName();
        if (tag == QLatin1String("Properties")) {
            bool ok = false;
            const int flags = element.attribute(QStringLiteral("ShowFlags")).toInt(&ok);
            m_showFlags = ok ? flags : 0;
        } else if (tag == QLatin1String("PLAN")) {
            m_plan = QSharedPointer<FloorPlan>::create(new GraphicsScene, FloorPlan::SceneOwnership::Owned);
            m_plan->load(m_project->folder() + QLatin1Char('/') + kPlanFileName);
            Global::instance()->meterRatio()->observe(m_plan.staticCast<QObject>());
        } else if (tag == QLatin1String("Camera")) {
            auto camera = std::make_unique<Camera>();
            camera->fromDomElement(element);
            setCamera(std::move(camera));
        } else if (tag == QLatin1String("OBJECTS")) {
            for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
                std::unique_ptr<Object3D> object = makeObject(child.attribute(QStringLiteral("Type")));
                if (!object) {
                    qDebug() << "3D object of type" << child.attribute(QStringLiteral("Type")) << "skipped";
                    continue;
                }
                object->initFromDOMElement(child);
                object->buildGeometry();
                m_objects << object.get();
                object.release()->setParent(m_held.get());
            }
        } else if (tag == QLatin1String("INSPECTIONS")) {
            // After the objects: a course finds its parent among them, the last of a name as ever.
            QHash<QString, Object3D *> sceneObjects;
            for (Object3D *object : objects())
                sceneObjects.insert(object->name(), object);
            std::unique_ptr<InspectionsByName> project;
            if (m_project)
                project = std::make_unique<InspectionsByName>(m_project);
            for (QDomElement child = element.firstChildElement(QStringLiteral("Inspection")); !child.isNull();
                 child = child.nextSiblingElement(QStringLiteral("Inspection"))) {
                auto course = std::make_unique<ConnectedInspection>();
                course->load(child, project.get(), sceneObjects);
                QDomDocument scratch;
                const QByteArray form = formOf(course->save(QStringLiteral("Inspection"), scratch), course.get());
                const QDomElement kept = coursesAsRead.appendChild(m_coursesAsRead.importNode(child, true)).toElement();
                m_courses << Course{course.get(), kept, form};
                m_heldCourses.push_back(std::move(course));
            }
        }
    }
    return true;
}

bool Project3D::save()
{
    const QString file = path();
    if (file.isEmpty())
        return false;

    bool ok = m_project->save();
    // Only what was edited in memory is written: the readers skip elements other programs put
    // into the files, so a rewrite would strip them. A file that failed to load is never
    // written over.
    for (Investigation *inspection : m_project->inspections(true)) {
        if (inspection->isChanged() && !inspection->loadFailed() && !inspection->save())
            ok = false;
    }

    if (m_loadFailed) {
        Reporter::error(tr("Die 3D-Projektdatei %1 konnte nicht gelesen werden und wird nicht überschrieben.")
                            .arg(QDir::toNativeSeparators(file)));
        ok = false;
    } else if (!writeFile(file)) {
        ok = false;
    }
    if (!savePlan())
        ok = false;
    return ok;
}

bool Project3D::savePlan()
{
    if (!m_plan || !m_project)
        return true;
    return m_plan->save(planPath());
}

bool Project3D::writeFile(const QString &path)
{
    return FileSave::saveStoreFile(path, content(), tr("Die 3D-Projektdatei %1 konnte nicht zum Schreiben geöffnet werden!\n%2"),
                                   tr("Die 3D-Projektdatei %1 konnte nicht geschrieben werden!\n%2"), m_fileStamp);
}

QByteArray Project3D::content() const
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ")));
    QDomElement root = document.createElement(kRootTag);
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    document.appendChild(root);

    QDomElement properties = document.createElement(QStringLiteral("Properties"));
    properties.setAttribute(QStringLiteral("ShowFlags"), QString::number(m_showFlags));
    root.appendChild(properties);
    if (m_plan)
        root.appendChild(document.createElement(QStringLiteral("PLAN")));
    if (m_camera)
        root.appendChild(m_camera->toDomElement(QStringLiteral("Camera"), document));

    QDomElement objectList = document.createElement(QStringLiteral("OBJECTS"));
    root.appendChild(objectList);
    for (Object3D *object : objects()) {
        const QDomElement element = object->domElement(document);
        if (!element.isNull())
            objectList.appendChild(element);
    }

    QDomElement courseList = document.createElement(QStringLiteral("INSPECTIONS"));
    root.appendChild(courseList);
    for (const Course &course : qAsConst(m_courses)) {
        const QDomElement element = course.course->save(QStringLiteral("Inspection"), document);
        if (!course.element.isNull() && formOf(element, course.course) == course.formAsRead)
            courseList.appendChild(document.importNode(course.element, true));
        else
            courseList.appendChild(element);
    }
    return FileText::xmlDocument(document, 2);
}
