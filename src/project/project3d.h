#pragma once

#include "foundation/filestamp.h"
#include "project/project.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDomDocument>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <memory>
#include <vector>

class Camera;
class ConnectedInspection;
class FloorPlan;
class Object3D;

// The 3D pipe network of a project, kept beside "project.xml" as "project3d.xml": the site plan
// used as ground (itself in "plan.tkp"), the camera, the 3D objects and the pipe courses of the
// inspections.
//
// Ownership: the store lists every object, course and the camera it reads and writes, but holds
// only what load() made and what was handed in as a std::unique_ptr; a raw pointer handed in is
// listed only (the 3D view owns it). Held objects and the held camera are Qt children of
// m_held, so one deleted or given a Qt parent elsewhere (the view's window takes the camera so)
// leaves the store by itself; held courses, which are no QObjects, are in m_heldCourses.
// releaseToView() moves what is held out, for the view to take over. Whoever deletes a listed
// course takes it out of the list first (removeInspectionsAt()).
//
// The store holds on to its project's inspections through the courses: an inspection the project
// replaces is shown by the replacement from then on; one it deletes leaves the network (its
// courses are no longer listed, and what still shows them shows a placeholder).
class Project3D : private InspectionHolder
{
    Q_DECLARE_TR_FUNCTIONS(Project3D)

public:
    static constexpr int DefaultShowFlags = 63;

    Project3D();
    // Deletes what the store holds.
    ~Project3D() override;
    Project3D(const Project3D &) = delete;
    Project3D &operator=(const Project3D &) = delete;

    // Not owned; its folder holds the file.
    Project *project() const { return m_project; }
    void setProject(Project *project);
    // "<root>/<name>/project3d.xml", empty without a project.
    QString path() const;
    // "<root>/<name>/plan.tkp", empty without a project.
    QString planPath() const;

    // Reads the file when it exists; a missing file leaves the store as constructed. A file
    // that cannot be read or parsed is reported and remembered: save() then refuses to write
    // over it until allowOverwrite(). What an earlier load() made and is still owned is deleted
    // first.
    bool load();
    // Saves "project.xml", then every inspection of the project that was changed in memory and
    // did not fail to load, then "project3d.xml" (through a temporary file, after keeping the
    // first ".bak") and the plan. Nothing without a project. False, reported, when a part failed.
    [[nodiscard]] bool save();
    // Writes the plan to "plan.tkp" in the project folder when there is one.
    [[nodiscard]] bool savePlan();
    // What save() writes as "project3d.xml", and that file as the store last read or wrote it.
    QByteArray content() const;
    FileStamp fileStamp() const { return m_fileStamp; }

    bool loadFailed() const { return m_loadFailed; }
    QString loadError() const { return m_loadError; }
    void allowOverwrite() { m_loadFailed = false; }

    int showFlags() const { return m_showFlags; }
    // On ORs the bit in; off toggles it, so callers pass off only for a bit that is set.
    void setShowFlag(int bit, bool on);

    QSharedPointer<FloorPlan> plan() const { return m_plan; }
    void setPlan(const QSharedPointer<FloorPlan> &plan) { m_plan = plan; }

    Camera *camera() const { return m_camera.data(); }
    // The camera to write, owned elsewhere (the view's).
    void setCamera(Camera *camera);
    // The store holds the camera until someone gives it a Qt parent; a camera it held before
    // goes.
    void setCamera(std::unique_ptr<Camera> camera);

    // The objects in file order (those deleted elsewhere in the meantime left out).
    QList<Object3D *> objects() const;
    // Appends an object owned elsewhere (the view's).
    void addObject(Object3D *object);
    // Appends the object and holds it until releaseToView().
    void addObject(std::unique_ptr<Object3D> object);
    // Takes the object out of the list; false when absent. One the store holds stays held.
    bool removeObject(Object3D *object);

    // The pipe courses in file order, then those added since.
    QList<ConnectedInspection *> inspections() const;
    // Appends a course owned elsewhere (the view's).
    void addInspection(ConnectedInspection *course);
    // Appends the course and holds it until releaseToView().
    void addInspection(std::unique_ptr<ConnectedInspection> course);
    // The courses the object is part of (a pipe or joint of the course or of one of its branches).
    QList<ConnectedInspection *> inspectionsConnectedTo(const Object3D *object) const;
    // The courses that hang from the object.
    QList<ConnectedInspection *> inspectionsStartingAt(const Object3D *object) const;
    // Every course and branch that shows the inspection, each course before its branches.
    QList<ConnectedInspection *> coursesShowing(const Investigation *inspection) const;
    // Takes the courses that hang from the object out of the list, then the object itself;
    // nothing is deleted (what the store holds of them stays held).
    void removeInspectionsAt(Object3D *object);

    // The objects and courses the store holds, in list order, for the 3D view to take over.
    struct Contents
    {
        std::vector<std::unique_ptr<Object3D>> objects;
        std::vector<std::unique_ptr<ConnectedInspection>> courses;
    };
    // Hands out every object and course the store holds; it keeps listing them. A held camera
    // stays: the view's window takes it by becoming its Qt parent.
    [[nodiscard]] Contents releaseToView();

private:
    bool mayRelease(Investigation *, Investigation *) override { return true; }
    void release(Investigation *inspection, Investigation *replacement) override;
    void forgetProject(Project *project) override;
    // Deletes what the store holds, the courses first: their frames hang from the objects'.
    void dropHeld();
    [[nodiscard]] bool writeFile(const QString &path);

    QSharedPointer<FloorPlan> m_plan;
    Project *m_project = nullptr;
    // Qt parent of the objects and the camera the store holds.
    std::unique_ptr<QObject> m_held = std::make_unique<QObject>();
    // After m_held, so that they go before the objects their frames hang from.
    std::vector<std::unique_ptr<ConnectedInspection>> m_heldCourses;
    QPointer<Camera> m_camera;
    int m_showFlags = DefaultShowFlags;
    QList<QPointer<Object3D>> m_objects;
    struct Course
    {
        // Not owned (see m_heldCourses).
        ConnectedInspection *course = nullptr;
        // The element as read (null for a course made since) and the digest of the course's own
        // form of it right after reading. A course still in that form is written back as read:
        // what it could not take up (an inspection or parent that is not there, a branch that no
        // longer fits, content of other versions) is kept rather than dropped.
        QDomElement element;
        QByteArray formAsRead;
    };
    QList<Course> m_courses;
    // Holds the elements as read.
    QDomDocument m_coursesAsRead;
    bool m_loadFailed = false;
    QString m_loadError;
    // project3d.xml as last read or written, for the check before a save replaces it.
    FileStamp m_fileStamp;
};
