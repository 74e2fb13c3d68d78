#include "project/project.h"
#include "project/project3d.h"

#include "foundation/reporter.h"
#include "plan/floorplan.h"
#include "plan/graphicsscene.h"
#include "plan/selectabletextitem.h"
#include "view3d/camera.h"
#include "view3d/duct.h"
#include "support/model/inspections.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <functional>
#include <memory>

using namespace TestFiles;

// Two instances of the program on one project folder (two colleagues on a shared folder, two
// windows): each reads the files, edits and saves. The second save finds the first's work in
// the file and must not write over it without asking.
namespace {

// One store's file as two instances see it.
struct Instance
{
    // Edits in memory what the file is to show as this instance's work, marked by the text.
    std::function<void(const QString &mark)> edit;
    std::function<bool()> save;
    // Whether the store still counts its edits as unsaved; true where it keeps no such mark.
    std::function<bool()> stillChanged = [] { return true; };
};

struct Scenario
{
    QString file;
    // Reads the file as a new instance that opens the project now.
    std::function<Instance()> open;
    // How often the file holds an instance's mark once its save went through.
    int marks = 1;
};

// A new inspection folder with its file, as an instance that adds an inspection makes it.
Investigation *addedInspection(const QString &projectFolder, const QString &name)
{
    std::unique_ptr<Investigation> inspection = makeInspection(NormEN135082);
    QDir().mkpath(projectFolder + QLatin1Char('/') + name);
    inspection->setFolder(projectFolder + QLatin1Char('/') + name + QLatin1Char('/'));
    inspection->setFileName(name + QStringLiteral(".xml"));
    return inspection->save() ? inspection.release() : nullptr;
}

Scenario projectFile(const QString &folder)
{
    Project::create(QStringLiteral("P"), folder);
    const QString projectFolder = folder + QStringLiteral("/P");
    const QString file = projectFolder + QStringLiteral("/project.xml");
    return {file, [file, projectFolder] {
                auto project = std::make_shared<Project>(file);
                return Instance{[project, projectFolder](const QString &mark) {
                                    project->addInspection(addedInspection(projectFolder, mark));
                                },
                                [project] { return project->save(); }};
            }};
}

// Five observations added to one inspection, each naming the instance in its remark.
Scenario inspectionFile(const QString &folder, int normKind, const QString &name)
{
    std::unique_ptr<Investigation> made = makeInspection(normKind);
    made->setFolder(folder + QLatin1Char('/'));
    made->setFileName(name);
    made->setMainDataText(&InspectionHeader::sectionName, QStringLiteral("H1"));
    if (!made->save())
        QTest::qFail("the first inspection could not be written", __FILE__, __LINE__);
    const QString file = folder + QLatin1Char('/') + name;
    return {file,
            [file, normKind] {
                std::shared_ptr<Investigation> inspection = makeInspection(normKind);
                inspection->load(file);
                return Instance{[inspection](const QString &mark) {
                                    for (int i = 0; i < 5; ++i) {
                                        ObservationRecord observation;
                                        observation.code = QStringLiteral("BAB");
                                        observation.distance = 1.0 + i;
                                        observation.remark = mark;
                                        appendObservations(*inspection, {observation});
                                    }
                                    inspection->setChanged(true);
                                },
                                [inspection] { return inspection->save(); },
                                [inspection] { return inspection->isChanged(); }};
            },
            5};
}

// The 3D store and the project it belongs to, gone in that order.
struct Project3DInstance
{
    std::unique_ptr<Project> project;
    Project3D store;
};

Scenario project3dFile(const QString &folder)
{
    Project::create(QStringLiteral("P"), folder);
    const QString projectFile = folder + QStringLiteral("/P/project.xml");
    {
        Project3DInstance made;
        made.project.reset(new Project(projectFile));
        made.store.setProject(made.project.get());
        if (!made.store.save())
            QTest::qFail("the first 3D file could not be written", __FILE__, __LINE__);
    }
    return {folder + QStringLiteral("/P/project3d.xml"), [projectFile] {
                auto instance = std::make_shared<Project3DInstance>();
                instance->project.reset(new Project(projectFile));
                instance->store.setProject(instance->project.get());
                instance->store.load();
                return Instance{[instance](const QString &mark) {
                                    auto *duct = new Duct(1.0, 3.0);
                                    duct->setName(mark);
                                    instance->store.addObject(std::unique_ptr<Object3D>(duct));
                                },
                                [instance] { return instance->store.save(); }};
            }};
}

struct PlanInstance
{
    GraphicsScene scene;
    FloorPlan plan{&scene};
};

Scenario planFile(const QString &folder)
{
    const QString file = folder + QStringLiteral("/plan.tkp");
    {
        PlanInstance made;
        made.plan.addElement(new SelectableTextItem(QStringLiteral("Schacht 1")));
        if (!made.plan.save(file))
            QTest::qFail("the first plan could not be written", __FILE__, __LINE__);
    }
    return {file, [file] {
                auto instance = std::make_shared<PlanInstance>();
                instance->plan.load(file);
                return Instance{[instance](const QString &mark) { instance->plan.addElement(new SelectableTextItem(mark)); },
                                [instance, file] { return instance->plan.save(file); }};
            }};
}

using Make = std::function<Scenario(const QString &folder)>;

const QVector<QPair<const char *, Make>> &scenarios()
{
    static const QVector<QPair<const char *, Make>> all{
        {"project.xml", projectFile},
        {"inspection and side file",
         [](const QString &folder) { return inspectionFile(folder, NormEN135082, QStringLiteral("H1.xml")); }},
        {"ISYBAU 2001 inspection",
         [](const QString &folder) { return inspectionFile(folder, NormIsybau2001, QStringLiteral("H1.h")); }},
        {"project3d.xml", project3dFile},
        {"plan", planFile},
    };
    return all;
}

enum Answer { No, Yes, NoQuestionInstalled };

const QString kFirst = QStringLiteral("ErsteInstanz");
const QString kSecond = QStringLiteral("ZweiteInstanz");

} // namespace

class TestSharedSaves : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        env.reset(new TestEnvironment);
        capture.reset(new ReporterCapture);
        folder = env->root() + QStringLiteral("/shared");
        QVERIFY(QDir().mkpath(folder));
    }
    void cleanup()
    {
        Reporter::setOverwriteQuestion(nullptr);
        capture.reset();
        env.reset();
    }

    void secondSaveAsksBeforeReplacingTheFirsts_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<int>("answer");
        for (int i = 0; i < scenarios().size(); ++i) {
            QTest::addRow("%s, Nein", scenarios().at(i).first) << i << int(No);
            QTest::addRow("%s, Ja", scenarios().at(i).first) << i << int(Yes);
            QTest::addRow("%s, nobody to ask", scenarios().at(i).first) << i << int(NoQuestionInstalled);
        }
    }
    void secondSaveAsksBeforeReplacingTheFirsts()
    {
        QFETCH(int, scenario);
        QFETCH(int, answer);
        const Scenario s = scenarios().at(scenario).second(folder);
        QVERIFY(QFileInfo::exists(s.file));
        QStringList asked;
        if (answer != NoQuestionInstalled) {
            Reporter::setOverwriteQuestion([&asked, answer](const QString &path) {
                asked << path;
                return answer == Yes;
            });
        }
        Instance first = s.open();
        Instance second = s.open();
        first.edit(kFirst);
        second.edit(kSecond);

        QVERIFY(first.save());
        QCOMPARE(asked, QStringList());
        const QByteArray firstsFile = readAll(s.file);
        QCOMPARE(firstsFile.count(kFirst.toUtf8()), s.marks);
        QVERIFY(capture->errors().isEmpty());

        const bool saved = second.save();
        if (answer != NoQuestionInstalled)
            QCOMPARE(asked, QStringList{s.file});
        if (answer == Yes) {
            QVERIFY(saved);
            QCOMPARE(readAll(s.file).count(kSecond.toUtf8()), s.marks);
            QVERIFY(capture->errors().isEmpty());
            return;
        }
        // Kept: the first's work stays, the second's edits stay unsaved, nothing is left beside.
        QVERIFY(!saved);
        QCOMPARE(readAll(s.file), firstsFile);
        QVERIFY(second.stillChanged());
        const QFileInfo info(s.file);
        QCOMPARE(info.dir().entryList({info.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden),
                 QStringList());
        if (answer == No) {
            QCOMPARE(capture->errors(), QStringList()); // the question said it all
        } else {
            QCOMPARE(capture->errors().size(), 1);
            QVERIFY2(capture->errors().first().contains(QDir::toNativeSeparators(s.file)), qPrintable(capture->errors().first()));
        }
    }

    // The store's own saves, one after the other, and a file put back as it was (a copy, a save
    // of the same content) are no change of someone else's.
    void ownSavesAndSameContentDoNotAsk_data()
    {
        QTest::addColumn<int>("scenario");
        for (int i = 0; i < scenarios().size(); ++i)
            QTest::newRow(scenarios().at(i).first) << i;
    }
    void ownSavesAndSameContentDoNotAsk()
    {
        QFETCH(int, scenario);
        const Scenario s = scenarios().at(scenario).second(folder);
        QStringList asked;
        Reporter::setOverwriteQuestion([&asked](const QString &path) {
            asked << path;
            return false;
        });
        Instance instance = s.open();
        instance.edit(kFirst);
        QVERIFY(instance.save());
        instance.edit(kSecond);
        QVERIFY(instance.save());

        // Written anew, as another instance's save of the same content writes it: another
        // file in the folder, with another time.
        const QByteArray same = readAll(s.file);
        QVERIFY(QFile::remove(s.file));
        QTest::qWait(20);
        writeFile(s.file, same);
        instance.edit(QStringLiteral("DritteAenderung"));
        QVERIFY(instance.save());
        QCOMPARE(asked, QStringList());
        QVERIFY(capture->errors().isEmpty());
    }

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<ReporterCapture> capture;
    QString folder;
};

QTEST_MAIN(TestSharedSaves)
#include "tst_sharedsaves.moc"
