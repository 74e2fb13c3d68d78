/*
 * Tests for the store that reads and writes a project's 3D network: the ducts, points, reference
 * points and dimension notes, the camera, the floor plan, the show flags and the connected courses
 * in project3d.xml beside project.xml. Each test gets a fresh environment and a project "P",
 * builds or hand-writes a file, and drives the store through setProject, load, save and the
 * ownership hand-off to the view. Files are compared as bytes or as DOM element text. The cases
 * cover what a reload must give back and what must survive unchanged: unknown content, courses
 * that cannot be rebuilt, unreadable files, and inspections that changed or failed. Most tests end
 * by checking that the reporter caught no error, or exactly as many as expected.
 */
#include "project/project3d.h"

#include "project/project.h"

#include "plan/floorplan.h"
#include "plan/graphicsscene.h"
#include "support/testsource.h"
#include "view3d/camera.h"
#include "view3d/connectedinspection.h"
#include "view3d/dimensionnote.h"
#include "view3d/duct.h"
#include "view3d/label3d.h"
#include "view3d/manipulatedsystem3d.h"
#include "view3d/point.h"
#include "view3d/referencepoint.h"
#include "support/model/inspections.h"
#include "support/model/observations.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QtTest>

#include <memory>

using namespace TestFiles;

namespace {

// Every hand-written file starts with these bytes, and everyKindRoundTrips expects a saved file to
// begin with exactly them, so the store must write this declaration verbatim.
const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n";

// A course element as another version of the program writes it, with content this store does
// not know.
const QByteArray kCourse = "<Inspection Name=\"K1.xml\" Parent=\"duct_a\" Extra=\"x\">"
                           "<Part Length=\"12.5\"><Foreign>text &amp; more</Foreign></Part></Inspection>";

// Direct child elements only: firstChildElement and nextSiblingElement skip text and comment
// nodes, so the indenting of a saved file does not show up in the list. A null parent gives an
// empty list.
QStringList childTags(const QDomElement &parent)
{
    QStringList tags;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        tags << child.tagName();
    return tags;
}

// The result of setContent is ignored, so a file that is missing or does not parse gives a null
// document. Callers then get a null element from documentElement and from the calls chained on it
// instead of failing here.
QDomDocument parseFile(const QString &path)
{
    QDomDocument document;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        document.setContent(&file);
    return document;
}

// A deep copy goes into a fresh document, so elements from two different files can be compared as
// text. An indent of -1 adds no line breaks or indenting, so only the element's own content
// counts.
QString elementText(const QDomElement &element)
{
    QDomDocument document;
    document.appendChild(document.importNode(element, true));
    return document.toString(-1);
}

// The video time is derived from the distance, so timecodes in hand-written files can be matched
// to it. Distance 4 gives 8 seconds (0:02:08, "000208"), 9 gives 0:02:18 and 11 gives 0:02:22. The
// seconds wrap at 60, so 30 and 60 would share a time.
ObservationRecord at(double distance, const QString &code, int clock = 0, double q1 = 0.0,
                     const QString &c1 = QString(), const QString &c2 = QString())
{
    ObservationRecord o = observation(distance, code, c1, c2);
    o.clockFrom = clock;
    o.quantity1 = q1;
    o.videoTime = QTime(0, 2, int(distance * 2) % 60);
    return o;
}

// An EN inspection in its own folder of the project, to be found by its file name.
Investigation *courseInspection(const QString &projectFolder, const QString &fileName, double length,
                                const QVector<ObservationRecord> &observations)
{
    // Released from its unique_ptr: the caller hands the raw pointer on, mostly to
    // project->addInspection. The folder is named after the file without its extension, so
    // "K1.xml" lives in ".../P/K1".
    Investigation *inspection = makeInspection(NormEN135082).release();
    inspection->setFolder(projectFolder + QLatin1Char('/') + QFileInfo(fileName).completeBaseName());
    // The folder is created on disk at once, so that a later save of the inspection has a place to
    // write to.
    QDir().mkpath(inspection->folder());
    inspection->setFileName(fileName);
    // mainData is taken into a local copy, so the width and length only take effect once the copy
    // is passed back through setMainData.
    InspectionHeader header = inspection->mainData();
    header.width = 300;
    header.inspectionLength = length;
    inspection->setMainData(header);
    inspection->setObservations(observations);
    return inspection;
}

// Builds the course, placing each bend and branch as it comes.
void place(ConnectedInspection &course)
{
    // The loop ends when build returns a step with an empty code. Each step is answered with an
    // entry through addEntry before build is called again.
    for (CourseStep step = course.build(0.0); !step.code.isEmpty(); step = course.build(0.0)) {
        CIEntry entry;
        // A Branch step becomes a Branch entry and any other kind becomes an Elbow. A Bend gets
        // angle 20 and every other kind gets 75, which matches the Angle="75" the branch elements
        // in the hand-written files carry.
        entry.type = step.kind == CourseStep::Branch ? CIEntry::Branch : CIEntry::Elbow;
        entry.position = step.position;
        entry.angle = step.kind == CourseStep::Bend ? 20 : 75;
        entry.code = step.code;
        entry.timecode = step.timecode;
        entry.meter = step.meter;
        entry.index = step.index;
        course.addEntry(entry);
    }
}

// Gives a null element when the file is missing, does not parse, or has no INSPECTIONS section.
QDomElement courseElements(const QString &path)
{
    return parseFile(path).documentElement().firstChildElement(QStringLiteral("INSPECTIONS"));
}

// An inspection whose save notes what the disk held at that moment, to see the save order.
class SpyInspection : public EN135082
{
public:
    // Keeps both paths so that save can look at the disk while the project is saving. The
    // inspection itself is set up as an EN135082 with the argument "de".
    SpyInspection(QString projectXml, QString project3dXml)
        : EN135082(QStringLiteral("de")), m_projectXml(std::move(projectXml)), m_project3dXml(std::move(project3dXml))
    {
    }
    // Looks before handing on to the real save: whether project.xml already holds this
    // inspection's file name (as UTF-8 bytes), and whether the 3D file exists yet. It counts each
    // call, so more than one save is seen too.
    bool save() override
    {
        projectFileHeldMe = readAll(m_projectXml).contains(fileName().toUtf8());
        threeDFileExisted = QFileInfo::exists(m_project3dXml);
        ++saves;
        return EN135082::save();
    }
    // The defaults make the order checks fail unless save ran: "held me" starts false and
    // "existed" starts true.
    bool projectFileHeldMe = false;
    bool threeDFileExisted = true;
    int saves = 0;

private:
    QString m_projectXml;
    QString m_project3dXml;
};

} // namespace

// Each slot runs between init and cleanup, so no test sees files, objects or errors that another
// left behind.
class TestProject3D : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The reporter capture is created after the environment, so every error that a slot
        // reports is counted in it.
        env.reset(new TestEnvironment);
        capture.reset(new ReporterCapture);
        root = env->root() + QStringLiteral("/Projekte");
        QVERIFY(QDir().mkpath(root));
        // Creating project "P" under root puts the store's file at root/P/project3d.xml, which the
        // tests reach through the member "file".
        project = Project::create(QStringLiteral("P"), root);
        QVERIFY(project);
        file = root + QStringLiteral("/P/project3d.xml");
    }
    void cleanup()
    {
        // Torn down in reverse order of creation, so the project goes while the environment and
        // the capture still exist.
        project.reset();
        capture.reset();
        env.reset();
    }

    void missingFileLoadsAsConstructed()
    {
        // With no file on disk, load still reports success and leaves the store as constructed:
        // flags 63, no plan, no camera, no objects. Loading creates no file and reports nothing.
        Project3D store;
        store.setProject(project.get());
        QCOMPARE(store.path(), file);
        QVERIFY(store.load());
        QCOMPARE(store.showFlags(), 63);
        QVERIFY(!store.plan());
        QVERIFY(!store.camera());
        QVERIFY(store.objects().isEmpty());
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(capture->errors().isEmpty());
    }

    void showFlags_data()
    {
        // "bit" is a mask and not a bit index: 63 with 4 cleared is 59, whereas clearing bit
        // number 4 (value 16) would give 47. The rows expect "off" on a flag already cleared to
        // set it again (59 back to 63), and "on" only to set (59 to 63, 63 stays 63).
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("bit");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("expected");
        QTest::newRow("off 63") << 63 << 4 << false << 59;
        QTest::newRow("off toggles 59 back") << 59 << 4 << false << 63;
        QTest::newRow("on 59") << 59 << 4 << true << 63;
        QTest::newRow("on keeps 63") << 63 << 4 << true << 63;
    }
    void showFlags()
    {
        QFETCH(int, flags);
        QFETCH(int, bit);
        QFETCH(bool, on);
        QFETCH(int, expected);
        // The flags go through the file, so reading ShowFlags is covered too.
        writeFile(file, kDeclaration + "<ZOZOrureProject3D version=\"1.0\"><Properties ShowFlags=\""
                            + QByteArray::number(flags) + "\"/></ZOZOrureProject3D>\n");
        // The flags are written straight into the file before loading, so the first compare checks
        // the reading of ShowFlags. The second store checks that the changed value survives a
        // save.
        Project3D store;
        store.setProject(project.get());
        QVERIFY(store.load());
        QCOMPARE(store.showFlags(), flags);
        store.setShowFlag(bit, on);
        QCOMPARE(store.showFlags(), expected);
        QVERIFY(store.save());
        Project3D again;
        again.setProject(project.get());
        QVERIFY(again.load());
        QCOMPARE(again.showFlags(), expected);
    }

    void everyKindRoundTrips()
    {
        // Objects made with new are handed over as unique_ptr, so the store owns and deletes them.
        // Dropping "first" and the plan before reading back leaves only what the file holds.
        std::unique_ptr<Project3D> first(new Project3D);
        first->setProject(project.get());
        auto *duct = new Duct(1.25, 2.5);
        duct->setName(QStringLiteral("duct_a"));
        duct->system()->setPosition(Vector3D(3, 0, 4));
        auto *point = new Point(0.5, 1.0);
        auto *reference = new ReferencePoint;
        reference->setPosition(Vector3D(1, 0, 1));
        auto *note = new DimensionNote;
        note->setRef1(Vector3D(0, 0, 0));
        note->setRef2(Vector3D(2, 0, 0));
        for (Object3D *object : QList<Object3D *>{duct, point, reference, note})
            first->addObject(std::unique_ptr<Object3D>(object));
        auto camera = std::make_unique<Camera>();
        camera->setPosition(Vector3D(10, 20, 30));
        first->setCamera(std::move(camera));
        // The plan is created with a null argument and shared with the store. On save it lands in
        // plan.tkp beside project3d.xml, which is checked below.
        auto plan = QSharedPointer<FloorPlan>::create(nullptr);
        plan->setRatio(0.02);
        first->setPlan(plan);
        first->setShowFlag(4, false);
        QVERIFY(first->save());
        plan.clear();
        first.reset();

        const QByteArray bytes = readAll(file);
        // Exact bytes: the declaration, the root tag, a two-space indent, and ShowFlags 59, which
        // is 63 with mask 4 cleared. The file contents are printed if the check fails.
        QVERIFY2(bytes.startsWith(kDeclaration + "<ZOZOrureProject3D version=\"1.0\">\n  <Properties ShowFlags=\"59\"/>"),
                 bytes.constData());
        QVERIFY(QFileInfo::exists(root + QStringLiteral("/P/plan.tkp")));
        const QDomElement rootElement = parseFile(file).documentElement();
        // The order of the sections is fixed. INSPECTIONS is written even when the store holds no
        // course.
        QCOMPARE(childTags(rootElement),
                 (QStringList{QStringLiteral("Properties"), QStringLiteral("PLAN"), QStringLiteral("Camera"),
                              QStringLiteral("OBJECTS"), QStringLiteral("INSPECTIONS")}));
        QStringList types;
        const QDomElement objectList = rootElement.firstChildElement(QStringLiteral("OBJECTS"));
        for (QDomElement object = objectList.firstChildElement(); !object.isNull(); object = object.nextSiblingElement())
            types << object.attribute(QStringLiteral("Type"));
        QCOMPARE(types, (QStringList{QStringLiteral("Duct"), QStringLiteral("Point"), QStringLiteral("Reference"),
                                     QStringLiteral("DimensionNote")}));

        // Read back: every kind, the plan, the camera; a second save gives what a third reads
        // and writes again (values settle after the first reading).
        QByteArray second;
        // Round 0 keeps the bytes of its save, and round 1 must write exactly those bytes again.
        // Once values have gone through one reading, a load followed by a save changes nothing.
        for (int round = 0; round < 2; ++round) {
            Project3D store;
            store.setProject(project.get());
            QVERIFY(store.load());
            QCOMPARE(store.showFlags(), 59);
            QVERIFY(store.plan());
            QCOMPARE(store.plan()->ratio(), 0.02);
            QVERIFY(store.camera());
            QVERIFY(qFuzzyCompare(store.camera()->position().x, 10.0));
            const QList<Object3D *> objects = store.objects();
            QCOMPARE(objects.size(), 4);
            // Objects come back in the order they were added, each as its own class, as the
            // qobject_casts show.
            auto *readDuct = qobject_cast<Duct *>(objects.at(0));
            QVERIFY(readDuct);
            QCOMPARE(readDuct->name(), QStringLiteral("duct_a"));
            QCOMPARE(readDuct->diameter(), 1.25);
            QCOMPARE(readDuct->depth(), 2.5);
            QVERIFY(qobject_cast<Point *>(objects.at(1)));
            QVERIFY(qobject_cast<ReferencePoint *>(objects.at(2)));
            QVERIFY(qobject_cast<ReferencePoint *>(objects.at(2))->isPositionSet());
            auto *readNote = qobject_cast<DimensionNote *>(objects.at(3));
            QVERIFY(readNote);
            QVERIFY(readNote->hasRef2());
            QVERIFY(store.save());
            if (round == 0)
                second = readAll(file);
            else
                QCOMPARE(readAll(file), second);
        }
        QVERIFY(capture->errors().isEmpty());
    }

    // A name pasted with characters XML cannot carry is saved without them: the file loads again.
    void namesLoseWhatXmlCannotCarry()
    {
        {
            // The scope ends the first store before the second one reads, so the reload can only
            // see what the file holds.
            Project3D store;
            store.setProject(project.get());
            auto *duct = new Duct(1.0, 2.0);
            // Characters XML 1.0 cannot carry are mixed into the name: two control characters, the
            // noncharacter U+FFFF and a lone low surrogate. Dropping them leaves "RohrA".
            duct->setName(QStringLiteral("Rohr") + QChar(0x0B) + QStringLiteral("A") + QChar(0x01) + QChar(0xFFFF) + QChar(0xDC00));
            store.addObject(std::unique_ptr<Object3D>(duct));
            QVERIFY(store.save());
        }
        Project3D again;
        again.setProject(project.get());
        QVERIFY(again.load());
        QCOMPARE(again.objects().size(), 1);
        QCOMPARE(again.objects().at(0)->name(), QStringLiteral("RohrA"));
        QVERIFY(capture->errors().isEmpty());
    }

    void pipeSkippedAndCoursesKept()
    {
        // The file holds things the store does not keep: an Unknown element, an object of Type
        // Pipe, an object with no Type, and a course whose Name attribute and Foreign content no
        // course in memory matches.
        const QByteArray original = kDeclaration + "<ZOZOrureProject3D version=\"1.0\">\n"
                                    "<Properties ShowFlags=\"63\"/>\n<Unknown a=\"1\"/>\n<OBJECTS>\n"
                                    "<Object Type=\"Pipe\" Name=\"pipe_1\"/>\n"
                                    "<Object Type=\"Duct\" Name=\"duct_a\" Diameter=\"1\" Depth=\"2\"/>\n"
                                    "<Object Name=\"untyped\"/>\n"
                                    "<Object Type=\"Point\" Name=\"point_b\" Diameter=\"0.5\" Depth=\"1\"/>\n"
                                    "</OBJECTS>\n<INSPECTIONS>\n" + kCourse + "\n"
                                    "<Inspection Name=\"K2.xml\" Parent=\"point_b\"/>\n</INSPECTIONS>\n"
                                    "</ZOZOrureProject3D>\n";
        writeFile(file, original);
        {
            Project3D store;
            store.setProject(project.get());
            // Only the Duct and the Point become objects. The Pipe and the untyped object are
            // dropped without an error.
            QVERIFY(store.load());
            const QList<Object3D *> objects = store.objects();
            QCOMPARE(objects.size(), 2);
            QCOMPARE(objects.at(0)->name(), QStringLiteral("duct_a"));
            QCOMPARE(objects.at(1)->name(), QStringLiteral("point_b"));
            QVERIFY(!store.plan());
            QVERIFY(!store.camera());
            QVERIFY(store.save());
        }
        // Saving first moves the old file aside: the .bak holds the original bytes unchanged.
        QCOMPARE(readAll(file + QStringLiteral(".bak")), original);
        const QDomElement courses = parseFile(file).documentElement().firstChildElement(QStringLiteral("INSPECTIONS"));
        QCOMPARE(childTags(courses), (QStringList{QStringLiteral("Inspection"), QStringLiteral("Inspection")}));
        QDomDocument expected;
        QVERIFY(expected.setContent(kCourse));
        // Courses that could not be built are written back as read, including the unknown Extra
        // attribute and the Foreign child with its escaped text.
        QCOMPARE(elementText(courses.firstChildElement()), elementText(expected.documentElement()));
        QCOMPARE(courses.lastChildElement().attribute(QStringLiteral("Parent")), QStringLiteral("point_b"));
        // The skipped Pipe object does not return in the new file.
        QVERIFY(!readAll(file).contains("Pipe"));
        QVERIFY(capture->errors().isEmpty());
    }

    void connectedInspectionRoundTrips()
    {
        const QString folder = root + QStringLiteral("/P");
        // The main inspection has length 20 and observations at 4, 9 and 11 meters. The side one
        // has length 6 and becomes the branch's inspection below.
        Investigation *main = courseInspection(folder, QStringLiteral("K1.xml"), 20,
                                               {at(4, "BCC", 0, 20, "A", "B"), at(9, "BCA", 12), at(11, "BAB")});
        Investigation *side = courseInspection(folder, QStringLiteral("K2.xml"), 6, {at(1, "BAB"), at(2, "BDB")});
        project->addInspection(main);
        project->addInspection(side);

        QList<CIEntry> entries;
        {
            Project3D store;
            store.setProject(project.get());
            auto *manhole = new Duct(1.0, 3.0);
            // The store owns the manhole. A course refers to it by name in the file, so "Schacht
            // 1" is what the Parent attribute carries.
            manhole->setName(QStringLiteral("Schacht 1"), true);
            store.addObject(std::unique_ptr<Object3D>(manhole));
            auto *course = new ConnectedInspection(main, new ManipulatedSystem3D, manhole);
            place(*course);
            // place must have met exactly one branch step. The branch is only built after it gets
            // its inspection through setInvestigation.
            QCOMPARE(course->allBranches().size(), 1);
            ConnectedInspection *branch = course->allBranches().at(0);
            branch->setInvestigation(side);
            branch->build(0.0);
            // Hiding label 1 of the branch and label 0 of the course gives visibility states that
            // a reload must bring back.
            branch->labels().at(1)->setVisible(false);
            course->labels().at(0)->setVisible(false);
            // The entries are kept here because the course is given to the store next, and the
            // store deletes it when the scope ends.
            entries = course->entries();
            store.addInspection(std::unique_ptr<ConnectedInspection>(course));
            QVERIFY(store.save());
        }
        const QDomElement written = courseElements(file);
        QCOMPARE(childTags(written), QStringList{QStringLiteral("Inspection")});
        // The course element names its inspection by file name. The branch is written inside this
        // one element, so INSPECTIONS has a single child.
        QCOMPARE(written.firstChildElement().attribute(QStringLiteral("Investigation")), QStringLiteral("K1.xml"));

        // Read back twice: the course finds its manhole and its inspections again, and an
        // unchanged course goes back into the file as it was.
        for (int round = 0; round < 2; ++round) {
            // On each reload the course must point to the very Investigation object the project
            // holds, found by file name, and hang from the first object again, which is the
            // manhole. Its entries and label states must also come back.
            Project3D store;
            store.setProject(project.get());
            QVERIFY(store.load());
            QCOMPARE(store.inspections().size(), 1);
            ConnectedInspection *course = store.inspections().at(0);
            QCOMPARE(course->investigation(), main);
            QCOMPARE(course->parent(), store.objects().at(0));
            QCOMPARE(course->entries(), entries);
            QCOMPARE(course->allBranches().size(), 1);
            ConnectedInspection *branch = course->allBranches().at(0);
            QCOMPARE(branch->investigation(), side);
            QVERIFY(!course->labels().at(0)->isVisible());
            QVERIFY(course->labels().at(1)->isVisible());
            QVERIFY(!branch->labels().at(1)->isVisible());
            QVERIFY(store.save());
            // An unchanged course must reach the file as text equal to the first save, in both
            // rounds.
            QCOMPARE(elementText(courseElements(file)), elementText(written));
        }

        // A course changed after reading is written in its new form.
        {
            Project3D store;
            store.setProject(project.get());
            QVERIFY(store.load());
            // After detachInvestigation the course is written from memory: no Investigation
            // attribute and no Branch, but still the Parent name of the manhole.
            store.inspections().at(0)->detachInvestigation();
            QVERIFY(store.save());
        }
        const QDomElement detached = courseElements(file).firstChildElement();
        QVERIFY(!detached.hasAttribute(QStringLiteral("Investigation")));
        QCOMPARE(detached.attribute(QStringLiteral("Parent")), QStringLiteral("Schacht 1"));
        QVERIFY(detached.firstChildElement(QStringLiteral("Branch")).isNull());
        QVERIFY2(capture->errors().isEmpty(), qPrintable(capture->errors().join('\n')));
    }

    void unbuiltCourseIsKept_data()
    {
        QTest::addColumn<QString>("course");
        // The timecodes follow the "at" helper: meter 4 gives 000208 and meter 11 gives 000222.
        const QString entry = QStringLiteral(
            "<CIEntry Type=\"Elbow\" Position=\"90\" Angle=\"20\" Code=\"BCC\" Timecode=\"000208\" Meter=\"4\"/>");
        const QString label = QStringLiteral(
            "<LabelEntry Code=\"BAB\" Timecode=\"000222\" Meter=\"11\" x=\"3\" y=\"-2\" Visible=\"false\"/>");
        // Each row holds a course that cannot be built on loading. Here the named inspection file
        // is not in the project.
        QTest::newRow("inspection missing")
            << QStringLiteral("<Inspection Investigation=\"fehlt.xml\" Parent=\"Schacht 1\">") + entry + label
                   + QStringLiteral("</Inspection>");
        // The inspection is found but no object is named "weg", so the course has nothing to hang
        // from.
        QTest::newRow("parent missing")
            << QStringLiteral("<Inspection Investigation=\"K1.xml\" Parent=\"weg\">") + entry + label
                   + QStringLiteral("</Inspection>");
        // The K1 of this test has no observation at meter 15 (timecode 000230, i.e. 15 times 2
        // seconds), so the branch entry has nothing on the course to sit at.
        QTest::newRow("branch no longer on the course")
            << QStringLiteral("<Inspection Investigation=\"K1.xml\" Parent=\"Schacht 1\">") + entry
                   + QStringLiteral("<Branch Investigation=\"K1.xml\"><BranchEntry Position=\"0\" Angle=\"75\" "
                                    "Code=\"BCA\" Timecode=\"000230\" Meter=\"15\"/></Branch></Inspection>");
    }
    void unbuiltCourseIsKept()
    {
        QFETCH(QString, course);
        // This K1 holds only the observations at 4 and 11 meters, so it matches the CIEntry and
        // the LabelEntry of the rows but not the branch entry.
        project->addInspection(courseInspection(root + QStringLiteral("/P"), QStringLiteral("K1.xml"), 20,
                                                {at(4, "BCC", 0, 20, "A", "B"), at(11, "BAB")}));
        writeFile(file, kDeclaration + "<ZOZOrureProject3D version=\"1.0\"><OBJECTS>"
                            "<Object Type=\"Duct\" Name=\"Schacht 1\" Diameter=\"1\" Depth=\"3\"/></OBJECTS>"
                            "<INSPECTIONS>" + course.toUtf8() + "</INSPECTIONS></ZOZOrureProject3D>\n");
        Project3D store;
        store.setProject(project.get());
        QVERIFY(store.load());
        // The unbuilt course is still listed, and the save writes it back as text equal to the
        // row.
        QCOMPARE(store.inspections().size(), 1);
        QVERIFY(store.save());
        QDomDocument expected;
        QVERIFY(expected.setContent(course));
        QCOMPARE(elementText(courseElements(file).firstChildElement()), elementText(expected.documentElement()));
    }

    // The inspection of a branch was not there when the project opened (its folder renamed
    // outside the program): the branch, with its placed bends, labels and branches, goes back
    // into the file as read, also when its course is written anew.
    void branchWithoutItsInspectionIsKept()
    {
        // "K2 alt.xml" is not in the project, so the branch below cannot find its inspection. K1
        // does have the observation at meter 9 (000218) that the course's Branch entry names.
        project->addInspection(courseInspection(root + QStringLiteral("/P"), QStringLiteral("K1.xml"), 20,
                                                {at(4, "BCC", 0, 20, "A", "B"), at(9, "BCA", 12), at(11, "BAB")}));
        // The kept branch carries everything a built one could: a System, a placed elbow, a label
        // with an offset, a nested branch of its own, and its branch entry.
        const QString branch = QStringLiteral(
            "<Branch Investigation=\"K2 alt.xml\" Parent=\"object_000017\">"
            "<System><position x=\"0\" y=\"0\" z=\"-0.5\"/><orientation x=\"0\" y=\"0.5\" z=\"0\" w=\"0.8660254\"/></System>"
            "<CIEntry Type=\"Elbow\" Position=\"0\" Angle=\"30\" Code=\"BCC\" Timecode=\"000104\" Meter=\"2\"/>"
            "<LabelEntry Code=\"BAB\" Timecode=\"000106\" Meter=\"3\" x=\"4\" y=\"5\" Visible=\"true\"/>"
            "<Branch Investigation=\"K3.xml\"><BranchEntry Position=\"0\" Angle=\"75\" Code=\"BCA\" "
            "Timecode=\"000102\" Meter=\"1\"/></Branch>"
            "<BranchEntry Position=\"90\" Angle=\"75\" Code=\"BCA\" Timecode=\"000218\" Meter=\"9\"/></Branch>");
        writeFile(file, kDeclaration + "<ZOZOrureProject3D version=\"1.0\"><OBJECTS>"
                            "<Object Type=\"Duct\" Name=\"Schacht 1\" Diameter=\"1\" Depth=\"3\"/></OBJECTS>"
                            "<INSPECTIONS><Inspection Investigation=\"K1.xml\" Parent=\"Schacht 1\">"
                            "<CIEntry Type=\"Elbow\" Position=\"90\" Angle=\"20\" Code=\"BCC\" Timecode=\"000208\" Meter=\"4\"/>"
                            "<CIEntry Type=\"Branch\" Position=\"90\" Angle=\"75\" Code=\"BCA\" Timecode=\"000218\" Meter=\"9\"/>"
                            + branch.toUtf8() + "</Inspection></INSPECTIONS></ZOZOrureProject3D>\n");
        QDomDocument expected;
        QVERIFY(expected.setContent(branch));
        // In round 0 label 0 is hidden. In round 1 label 1 is hidden too, after label 0 came back
        // hidden from the file. So the course is changed in each round and written from memory.
        for (int round = 0; round < 2; ++round) {
            Project3D store;
            store.setProject(project.get());
            QVERIFY(store.load());
            QCOMPARE(store.inspections().size(), 1);
            ConnectedInspection *course = store.inspections().at(0);
            QVERIFY(course->investigation());
            QCOMPARE(course->allBranches().size(), 1);
            // The branch is there but has no inspection. It keeps the name it was read with.
            QVERIFY(!course->allBranches().at(0)->investigation());
            QCOMPARE(course->allBranches().at(0)->investigationName(), QStringLiteral("K2 alt.xml"));
            // The course changes (a label is hidden) and is written from memory.
            course->labels().at(round)->setVisible(false);
            QVERIFY(store.save());
            const QDomElement written = courseElements(file).firstChildElement();
            // elementsByTagName searches all levels, so the branch's own LabelEntry counts. The
            // totals are 2 in round 0 and 3 in round 1.
            QCOMPARE(written.elementsByTagName(QStringLiteral("LabelEntry")).size(), round + 2);
            QCOMPARE(childTags(written).count(QStringLiteral("Branch")), 1);
            // Even though the course around it is written anew, the branch element must come out
            // as text equal to what was read.
            QCOMPARE(elementText(written.firstChildElement(QStringLiteral("Branch"))),
                     elementText(expected.documentElement()));
        }
        QVERIFY2(capture->errors().isEmpty(), qPrintable(capture->errors().join('\n')));
    }

    void courseQueries()
    {
        const QString folder = root + QStringLiteral("/P");
        Investigation *k1 = courseInspection(folder, QStringLiteral("K1.xml"), 12, {at(5, "BCA", 3), at(8, "BAB")});
        Investigation *k2 = courseInspection(folder, QStringLiteral("K2.xml"), 6, {});
        project->addInspection(k1);
        project->addInspection(k2);
        // Listed only: the test owns them, as the view does in the program.
        Project3D store;
        // The raw-pointer overloads of addObject and addInspection only list what they are given
        // and never take ownership. The test deletes a, c1 and c3 itself, and the unique_ptrs free
        // b and c2 at the end.
        auto *a = new Duct(1.0, 3.0);
        auto b = std::make_unique<Duct>(1.0, 3.0);
        store.addObject(a);
        store.addObject(b.get());
        auto *c1 = new ConnectedInspection(k1, new ManipulatedSystem3D, a);
        place(*c1);
        // c2 is declared after b, so it is destroyed first, before the manhole it hangs from. The
        // store was declared before both and is destroyed last.
        auto c2 = std::make_unique<ConnectedInspection>(k2, new ManipulatedSystem3D, b.get());
        place(*c2);
        // A course with no inspection still gets built objects from build(0.05), which the
        // connected-to query below relies on.
        auto *c3 = new ConnectedInspection(nullptr, new ManipulatedSystem3D, a);
        c3->build(0.05);
        // The same course added a second time is listed only once, and the listing keeps the order
        // of adding.
        for (ConnectedInspection *course : {c1, c2.get(), c3})
            store.addInspection(course);
        store.addInspection(c1); // held once
        using Courses = QList<ConnectedInspection *>;
        QCOMPARE(store.inspections(), (Courses{c1, c2.get(), c3}));

        // Lists the courses whose parent is the given object, in listing order. A null object
        // matches nothing.
        QCOMPARE(store.inspectionsStartingAt(a), (Courses{c1, c3}));
        QCOMPARE(store.inspectionsStartingAt(b.get()), Courses{c2.get()});
        QCOMPARE(store.inspectionsStartingAt(nullptr), Courses{});
        // Members are the built pipes and joints, a branch's included, not the manhole.
        QCOMPARE(c1->allBranches().size(), 1);
        // Any built object of a course, including those of its branch, leads back to that course.
        // The manhole a is not among them, so it finds nothing, and neither does null.
        QCOMPARE(store.inspectionsConnectedTo(c1->objects().at(0)), Courses{c1});
        QCOMPARE(store.inspectionsConnectedTo(c1->allBranches().at(0)->objects().at(0)), Courses{c1});
        QCOMPARE(store.inspectionsConnectedTo(c2->objects().last()), Courses{c2.get()});
        QCOMPARE(store.inspectionsConnectedTo(c3->objects().at(0)), Courses{c3});
        QCOMPARE(store.inspectionsConnectedTo(a), Courses{});
        QCOMPARE(store.inspectionsConnectedTo(nullptr), Courses{});

        // Removing at a manhole takes its courses and itself out of the store, deleting nothing.
        QPointer<Object3D> pipe = c1->objects().at(0);
        // Both courses at a and a itself leave the listings. The pipe is still alive and c3 still
        // hangs from a, which shows that nothing was deleted.
        store.removeInspectionsAt(a);
        QCOMPARE(store.inspections(), Courses{c2.get()});
        QCOMPARE(store.objects(), QList<Object3D *>{b.get()});
        QVERIFY(pipe);
        QCOMPARE(c3->parent(), a);
        // The courses are deleted before their manhole. Only once c1, c3 and a are gone is the
        // QPointer to c1's pipe null.
        delete c1;
        delete c3;
        delete a;
        QVERIFY(!pipe);
    }

    // The project tells the network before an inspection of a course or of a branch goes: a
    // replaced one is shown by its replacement and written so, a deleted one is written nowhere.
    void inspectionsTheProjectReplacesOrDeletes_data()
    {
        // Rows cover the course's inspection and the branch's inspection, each replaced or deleted
        // through the project while the store holds the course.
        QTest::addColumn<bool>("ofBranch");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("course, replaced") << false << false;
        QTest::newRow("branch, replaced") << true << false;
        QTest::newRow("course, deleted") << false << true;
        QTest::newRow("branch, deleted") << true << true;
    }
    void inspectionsTheProjectReplacesOrDeletes()
    {
        QFETCH(bool, ofBranch);
        QFETCH(bool, deleted);
        const QString folder = root + QStringLiteral("/P");
        Investigation *main = courseInspection(folder, QStringLiteral("K1.xml"), 20, {at(9, "BCA", 12), at(11, "BAB")});
        Investigation *side = courseInspection(folder, QStringLiteral("K2.xml"), 6, {at(1, "BAB")});
        project->addInspection(main);
        project->addInspection(side);
        Project3D store;
        store.setProject(project.get());
        auto *manhole = new Duct(1.0, 3.0);
        store.addObject(std::unique_ptr<Object3D>(manhole));
        auto *course = new ConnectedInspection(main, new ManipulatedSystem3D, manhole);
        place(*course);
        // value(0) gives null when place met no branch, which the QVERIFY catches before any use.
        ConnectedInspection *branch = course->allBranches().value(0);
        QVERIFY(branch);
        branch->setInvestigation(side);
        branch->build(0.0);
        store.addInspection(std::unique_ptr<ConnectedInspection>(course));

        // The replacement has the same file name and length as the inspection it replaces, and is
        // put at the same index in the project's list.
        Investigation *going = ofBranch ? side : main;
        const QString name = going->fileName();
        Investigation *replacement = nullptr;
        if (deleted) {
            QVERIFY(project->deleteInspection(going));
        } else {
            replacement = courseInspection(folder, name, ofBranch ? 6 : 20,
                                           ofBranch ? QVector<ObservationRecord>{at(1, "BAB"), at(2, "BDB")}
                                                    : QVector<ObservationRecord>{at(9, "BCA", 12), at(11, "BAB")});
            QVERIFY(project->replaceInspection(project->inspections().indexOf(going), replacement));
        }
        // After a delete, the name finds nothing, so "replacement" stays null in those rows.
        QCOMPARE(project->inspectionByName(name), replacement);
        // A course whose own inspection is deleted leaves the store. A deleted branch inspection
        // leaves the course listed with a null inspection on its branch.
        if (deleted && !ofBranch) {
            QVERIFY(store.inspections().isEmpty());
        } else {
            QCOMPARE(store.inspections(), QList<ConnectedInspection *>{course});
            ConnectedInspection *shown = ofBranch ? course->allBranches().value(0) : course;
            QVERIFY(shown);
            QCOMPARE(shown->investigation(), replacement);
        }
        QVERIFY(store.save());
        const QString written = QString::fromUtf8(readAll(file));
        // The name appears once in an Investigation attribute after a replace, and not at all
        // after a delete.
        QCOMPARE(written.count(QStringLiteral("Investigation=\"%1\"").arg(name)), deleted ? 0 : 1);
        QVERIFY2(capture->errors().isEmpty(), qPrintable(capture->errors().join('\n')));
    }

    void nothingWrittenWithoutProject()
    {
        // With no project the store has no path, so save fails.
        Project3D store;
        store.addObject(std::make_unique<Point>(0.5, 1.0));
        QVERIFY(!store.save());
        // A project with an empty name gives an empty path. That does not resolve to a relative
        // file: nothing appears in P or in the current folder.
        Project empty{QString()};
        store.setProject(&empty);
        QVERIFY(store.path().isEmpty());
        QVERIFY(!store.save());
        QCOMPARE(QDir(root + QStringLiteral("/P")).entryList(QDir::Files), QStringList{QStringLiteral("project.xml")});
        QVERIFY(QDir::current().entryList({QStringLiteral("project3d.xml")}, QDir::Files).isEmpty());
    }

    void saveOrderAndOnlyChangedInspections()
    {
        const QString folder = root + QStringLiteral("/P");
        const QString projectXml = folder + QStringLiteral("/project.xml");

        // The spy is marked changed, so the project save must write it. The spy records where in
        // that save it was called.
        auto *changed = new SpyInspection(projectXml, file);
        changed->setFolder(folder + QStringLiteral("/A"));
        changed->setFileName(QStringLiteral("A.xml"));
        QVERIFY(QDir().mkpath(changed->folder()));
        changed->setChanged(true);

        // An unchanged inspection whose file holds what the reader does not keep.
        auto untouched = makeInspection(NormEN135082);
        // B is saved, then a foreign element is put before the root's end tag, the last "</" in
        // the bytes. It is read back so that it is not changed. The project save must leave these
        // bytes alone, because only changed inspections are written.
        untouched->setFolder(folder + QStringLiteral("/B"));
        untouched->setFileName(QStringLiteral("B.xml"));
        QVERIFY(QDir().mkpath(untouched->folder()));
        QVERIFY(untouched->save());
        const QString bPath = folder + QStringLiteral("/B/B.xml");
        QByteArray bBytes = readAll(bPath);
        bBytes.insert(bBytes.lastIndexOf("</"), "<Fremd>vom anderen Programm</Fremd>");
        writeFile(bPath, bBytes);
        bBytes = readAll(bPath);
        QVERIFY(untouched->load(bPath));
        QVERIFY(!untouched->isChanged());

        // A changed inspection whose file failed to load.
        const QString cPath = folder + QStringLiteral("/C/C.xml");
        // The XML is cut off, so loading fails. C is then marked changed, yet its file must stay
        // as it is.
        const QByteArray cBytes = "<?xml version=\"1.0\"?><Doc><ZA><A2>de";
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/C")));
        writeFile(cPath, cBytes);
        auto failed = makeInspection(NormEN135082);
        failed->load(cPath);
        QVERIFY(failed->loadFailed());
        failed->setChanged(true);
        // Clears the error from C's failed load, so that the final check only sees errors from the
        // save.
        capture->clear();

        project->addInspection(changed);
        project->addInspection(untouched.release());
        project->addInspection(failed.release());

        Project3D store;
        store.setProject(project.get());
        QVERIFY(store.save());
        QCOMPARE(changed->saves, 1);
        // The spy found its name in project.xml but no 3D file. So project.xml is written before
        // the inspections, and project3d.xml after them.
        QVERIFY(changed->projectFileHeldMe);   // project.xml first
        QVERIFY(!changed->threeDFileExisted);  // the 3D file last
        QVERIFY(QFileInfo::exists(file));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/A/A.xml")));
        QVERIFY(!changed->isChanged());
        QCOMPARE(readAll(bPath), bBytes);
        QCOMPARE(readAll(cPath), cBytes);
        QVERIFY2(capture->errors().isEmpty(), qPrintable(capture->errors().join('\n')));
    }

    void unreadableFileIsKept_data()
    {
        // Each row must make load fail with one error. The last row has 20 MB of newlines, i.e. 20
        // * 1024 * 1024 = 20,971,520 bytes, after an otherwise valid document.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("broken") << QByteArray(kDeclaration + "<ZOZOrureProject3D version=\"1.0\"><OBJECTS>");
        QTest::newRow("empty") << QByteArray();
        // Another program's document under the file's name: read, it would be an empty network.
        QTest::newRow("another program's document")
            << QByteArray(kDeclaration + "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"10\" height=\"10\"/></svg>");
        // This is well-formed, but its root is the project file's tag, not the 3D file's.
        QTest::newRow("the project file") << QByteArray(kDeclaration + "<ZOZOrureProject version=\"1.0\"><Properties Name=\"P\"/></ZOZOrureProject>");
        // Hostile files: each would exhaust the stack, memory or time of the document reader.
        const QByteArray valid = kDeclaration + "<ZOZOrureProject3D version=\"1.0\"><OBJECTS/></ZOZOrureProject3D>";
        // 50000 nested OBJECTS elements, opened and then closed, in an otherwise valid document.
        QByteArray nested = valid;
        nested.replace("<OBJECTS/>", QByteArray("<OBJECTS>").repeated(50000) + QByteArray("</OBJECTS>").repeated(50000));
        QTest::newRow("nested 50000 levels deep") << nested;
        // The stream reader stops at the reference to NUL; the tree's parser reads on, and the end
        // tags in the instruction before it close nothing.
        const QByteArray head = kDeclaration + "<ZOZOrureProject3D version=\"1.0\"><OBJECTS>";
        // The three rows differ only in the counts passed to deepPastTheStreamReader. The
        // smallest, 40 levels, shows that the depth alone is not what is refused.
        const QByteArray tail = "</OBJECTS></ZOZOrureProject3D>";
        QTest::newRow("100000 levels behind an instruction and a reference to NUL")
            << deepPastTheStreamReader(head, 100010, "OBJECTS", 100000, tail);
        QTest::newRow("40000 levels behind an instruction and a reference to NUL")
            << deepPastTheStreamReader(head, 100010, "OBJECTS", 40000, tail);
        QTest::newRow("40 levels behind an instruction and a reference to NUL")
            << deepPastTheStreamReader(head, 100, "OBJECTS", 40, tail);
        // Each reference expands to 5000 characters, so 20000 references would give 100,000,000
        // characters in one attribute.
        QTest::newRow("one entity expanded 20000 times")
            << QByteArray(kDeclaration + "<!DOCTYPE ZOZOrureProject3D [<!ENTITY e \"" + QByteArray("x").repeated(5000)
                          + "\">]><ZOZOrureProject3D version=\"1.0\"><Properties ShowFlags=\""
                          + QByteArray("&e;").repeated(20000) + "\"/></ZOZOrureProject3D>");
        // Blank lines after the root are well-formed: only the size is wrong.
        QTest::newRow("larger than 20 MB") << valid + QByteArray(20 * 1024 * 1024, '\n');
    }
    void unreadableFileIsKept()
    {
        QFETCH(QByteArray, bytes);
        writeFile(file, bytes);
        Project3D store;
        store.setProject(project.get());
        // A failed load leaves loadFailed set and reports one error. From then on save refuses to
        // write and reports a second error, and it moves nothing to .bak.
        QVERIFY(!store.load());
        QVERIFY(store.loadFailed());
        QCOMPARE(capture->errors().size(), 1);
        store.addObject(std::make_unique<Point>(0.5, 1.0));
        QVERIFY(!store.save());
        QCOMPARE(capture->errors().size(), 2);
        QCOMPARE(readAll(file), bytes);
        QVERIFY(!QFileInfo::exists(file + QStringLiteral(".bak")));

        // allowOverwrite lifts the refusal: the new save writes the Point and keeps the unreadable
        // bytes in .bak.
        store.allowOverwrite();
        QVERIFY(store.save());
        QVERIFY(readAll(file).contains("Type=\"Point\""));
        QCOMPARE(readAll(file + QStringLiteral(".bak")), bytes);
    }

    // Inputs found by fuzzing or made to stand for what fuzzing looks for: names starting "bad-"
    // are refused with a message, the others load.
    void fuzzedFiles_data()
    {
        QTest::addColumn<QString>("path");
        // One row per file in the regressions folder, in name order.
        const QDir dir(TestSource::folder() + QStringLiteral("/regressions/project3d"));
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
    }
    void fuzzedFiles()
    {
        QFETCH(QString, path);
        // Files whose names start with "bad-" must fail to load with exactly one error. Any other
        // file must load with none.
        const bool bad = QFileInfo(path).fileName().startsWith(QLatin1String("bad-"));
        writeFile(file, readAll(path));
        Project3D store;
        store.setProject(project.get());
        QCOMPARE(store.load(), !bad);
        QCOMPARE(capture->errors().size(), bad ? 1 : 0);
    }

    void writeFailureIsReported()
    {
        // A folder stands where the file belongs, so writing fails. The error is reported once and
        // the folder is left in place.
        QVERIFY(QDir().mkpath(file)); // a folder where the file belongs
        Project3D store;
        store.setProject(project.get());
        QVERIFY(!store.save());
        QCOMPARE(capture->errors().size(), 1);
        QVERIFY(QFileInfo(file).isDir());
    }

    void releaseToViewPassesOwnership()
    {
        // The course element has only a Parent, so it is built on "d", while the Point "p" is
        // deleted from outside below.
        writeFile(file, kDeclaration + "<ZOZOrureProject3D version=\"1.0\"><Camera/><OBJECTS>"
                            "<Object Type=\"Duct\" Name=\"d\" Diameter=\"1\" Depth=\"2\"/>"
                            "<Object Type=\"Point\" Name=\"p\" Diameter=\"1\" Depth=\"2\"/>"
                            "</OBJECTS><INSPECTIONS><Inspection Parent=\"d\"/></INSPECTIONS></ZOZOrureProject3D>");
        // Nobody took them: the store deletes everything, also what was added later, and
        // leaves alone what was deleted elsewhere already.
        QList<QPointer<QObject>> held;
        {
            Project3D store;
            store.setProject(project.get());
            QVERIFY(store.load());
            QVERIFY(store.camera());
            // QPointers to the camera, each object, the course's frame, its first built object and
            // an object added later all must be null once the store is gone.
            held << store.camera();
            for (Object3D *object : store.objects())
                held << object;
            QCOMPARE(store.inspections().size(), 1);
            QCOMPARE(store.inspections().at(0)->parent(), store.objects().at(0));
            held << store.inspections().at(0)->frame() << store.inspections().at(0)->objects().at(0);
            auto *added = new Point(1.0, 1.0);
            store.addObject(std::unique_ptr<Object3D>(added));
            held << added;
            // Deleting the Point "p" from outside drops it from the listing, which leaves "d" and
            // the added point. The store does not delete it a second time.
            delete store.objects().at(1);
            QCOMPARE(store.objects().size(), 2);
        }
        for (const auto &object : held)
            QVERIFY(!object);

        // The view took them (the camera as its window's Qt child): deleting the store frees
        // nothing it holds.
        QObject window;
        QPointer<Camera> viewCamera;
        Project3D::Contents taken;
        {
            // The camera gets the window as its Qt parent before the hand-off, so it outlives the
            // store.
            Project3D store;
            store.setProject(project.get());
            QVERIFY(store.load());
            viewCamera = store.camera();
            viewCamera->setParent(&window);
            const QList<Object3D *> listed = store.objects();
            const QList<ConnectedInspection *> courses = store.inspections();
            // releaseToView hands over the objects and courses in listing order. The listings stay
            // as they were, and a second call has nothing left to give.
            taken = store.releaseToView();
            QCOMPARE(taken.objects.size(), size_t(2));
            for (int i = 0; i < listed.size(); ++i)
                QCOMPARE(taken.objects.at(size_t(i)).get(), listed.at(i));
            QCOMPARE(taken.courses.size(), size_t(1));
            QCOMPARE(taken.courses.front().get(), courses.at(0));
            // Listed still, held no more.
            QCOMPARE(store.objects(), listed);
            QCOMPARE(store.inspections(), courses);
            QVERIFY(store.releaseToView().objects.empty());
        }
        QVERIFY(viewCamera);
        // The course and its built objects are still alive after the store is gone.
        QVERIFY(!taken.courses.front()->objects().isEmpty());
        taken.courses.clear(); // before the manhole it hangs from
        // The manholes are still alive after their course was cleared. They are freed when "taken"
        // goes out of scope.
        for (const std::unique_ptr<Object3D> &object : taken.objects)
            QVERIFY(!object->name().isEmpty());
    }

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<ReporterCapture> capture;
    std::unique_ptr<Project> project;
    QString root;
    QString file;
};

QTEST_MAIN(TestProject3D)
#include "tst_project3d.moc"
