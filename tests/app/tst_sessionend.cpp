// test-needs: x11
// A program ended by the session (SIGTERM at a logout) while it holds unsaved work, and what its
// next start finds.
#include "app/mainwindow.h"
#include "app/recovery.h"
#include "app/startup.h"
#include "foundation/config.h"
#include "foundation/global.h"
#include "foundation/messagedialog.h"
#include "model/investigation.h"
#include "project/project.h"
#include "support/dialoganswers.h"
#include "support/leakcheck.h"
#include "support/modalanswerer.h"
#include "support/model/inspections.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <csignal>
#include <cstdio>

namespace {

const char kChild[] = "ZZ_SESSION_END_CHILD";
const char kRoot[] = "ZZ_SESSION_END_ROOT";

void quietReporter()
{
    Reporter::setHandler([](Reporter::Kind, const QString &text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
}

const char kEdit[] = "ZZ_SESSION_END_EDIT";
const char kEditProject[] = "ZZ_SESSION_END_EDIT_PROJECT";

// The program as a user leaves it: the project P open, its inspection (H1 unless told another)
// open and edited, not saved, and the project's print title too when told. Says "ready" once it
// waits in its event loop.
int runProgramWithAnEdit()
{
    quietReporter();
    Global::instance()->config()->setProjectPath(qEnvironmentVariable(kRoot));
    const Startup::Started started = Startup::start();
    {
        ModalAnswerer answer;
        answer.expect("OpenProjectDialog", DialogAnswers::openProjectNamed(QStringLiteral("P")));
        started.window->toolBox_clicked(QStringLiteral("Projekte_Öffnen"));
        if (!answer.done())
            return 10;
    }
    started.window->openInspectionByName(qEnvironmentVariable(kEdit, QStringLiteral("H1")) + QStringLiteral(".xml"));
    Investigation *inspection = started.window->currentInspection();
    if (!inspection)
        return 11;
    inspection->setMainDataText(&InspectionHeader::client, QStringLiteral("Bearbeitet"));
    started.window->setChanged(MainWindow::InspectionChange, true);
    if (qEnvironmentVariableIsSet(kEditProject)) {
        started.window->currentProject()->setPrintTitle(QStringLiteral("Neuer Titel"));
        started.window->setChanged(MainWindow::ProjectChange, true);
    }
    QTimer::singleShot(0, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return Startup::exec(started);
}

// The project P of root with the inspections named, each with the client "Stadt"; the path of
// each inspection file.
QStringList makeProject(const QString &root, const QStringList &names)
{
    QStringList files;
    std::unique_ptr<Project> project = Project::create(QStringLiteral("P"), root);
    if (!project)
        return files;
    for (const QString &name : names) {
        const QString folder = root + QStringLiteral("/P/") + name + QLatin1Char('/');
        QDir().mkpath(folder);
        auto inspection = makeInspection(NormEN135082);
        inspection->setFolder(folder);
        inspection->setFileName(name + QStringLiteral(".xml"));
        inspection->setMainDataText(&InspectionHeader::client, QStringLiteral("Stadt"));
        if (!inspection->save())
            return QStringList();
        files << inspection->filePath();
        project->addInspection(inspection.release());
    }
    return project->save() ? files : QStringList();
}

// Another run of this program with an edit (see runProgramWithAnEdit), killed on leaving scope.
class Instance
{
public:
    Instance(const QString &root, const QString &edited, bool editProject)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kChild), QStringLiteral("1"));
        environment.insert(QLatin1String(kRoot), root);
        environment.insert(QLatin1String(kEdit), edited);
        if (editProject)
            environment.insert(QLatin1String(kEditProject), QStringLiteral("1"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(), QStringList());
    }
    ~Instance()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }
    // Waits until it says it is ready.
    bool ready()
    {
        if (!program.waitForStarted())
            return false;
        QElapsedTimer waited;
        waited.start();
        while (!said.contains("ready") && program.state() == QProcess::Running && waited.elapsed() < 120000) {
            program.waitForReadyRead(1000);
            said += program.readAllStandardOutput();
        }
        return said.contains("ready");
    }
    QProcess program;
    QByteArray said;
};

} // namespace

class TestSessionEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // One environment for the whole run: the data directory is taken once per process.
        env.reset(new TestEnvironment);
        quietReporter();
    }

    void init()
    {
        root = env->root() + QStringLiteral("/Projekte%1").arg(++round);
        QVERIFY(QDir().mkpath(root));
        Global::instance()->config()->setProjectPath(root);
    }

    void cleanupTestCase()
    {
        env.reset();
    }

    void signalKeepsTheEditForTheNextStart()
    {
        const QStringList files = makeProject(root, {QStringLiteral("H1")});
        QCOMPARE(files.size(), 1);
        const QString file = files.first();
        const QByteArray saved = TestFiles::readAll(file);

        Instance instance(root, QStringLiteral("H1"), false);
        QProcess &program = instance.program;
        QVERIFY2(instance.ready(), instance.said.constData());

        QVERIFY(::kill(pid_t(program.processId()), SIGTERM) == 0);
        QVERIFY(program.waitForFinished(60000));
        // It ended by itself, not by the signal.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // The file is as the user last saved it; the edit waits beside it.
        QCOMPARE(TestFiles::readAll(file), saved);
        QCOMPARE(Recovery::pending(), QStringList{file});

        // The next start offers it; "Ja" puts it in place.
        ModalAnswerer answer;
        answer.message(MessageDialog::Yes);
        const Startup::Started next = Startup::start();
        QTRY_VERIFY(answer.done());
        QCOMPARE(answer.texts().size(), 1);
        QVERIFY2(answer.texts().first().contains(QDir::toNativeSeparators(file)), qPrintable(answer.texts().first()));
        std::unique_ptr<Investigation> restored = Project::loadInspectionFile(file);
        QVERIFY(restored);
        QCOMPARE(restored->mainData().client, QStringLiteral("Bearbeitet"));
        QVERIFY(Recovery::pending().isEmpty());
        QVERIFY(next.window->close());
    }

    // A logout ends two instances: each keeps what it had not saved, the project file
    // of one of them too, and the next start puts all of it in place.
    void twoInstancesEndedTogetherKeepTheirWork()
    {
        const QStringList files = makeProject(root, {QStringLiteral("H1"), QStringLiteral("H2")});
        QCOMPARE(files.size(), 2);
        const QString projectFile = root + QStringLiteral("/P/project.xml");
        Instance first(root, QStringLiteral("H1"), false);
        Instance second(root, QStringLiteral("H2"), true);
        QVERIFY2(first.ready(), first.said.constData());
        QVERIFY2(second.ready(), second.said.constData());
        // One after the other: the second ends once the first has written its copies.
        for (Instance *instance : {&first, &second}) {
            QVERIFY(::kill(pid_t(instance->program.processId()), SIGTERM) == 0);
            QVERIFY(instance->program.waitForFinished(60000));
            QCOMPARE(instance->program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(instance->program.exitCode(), 0);
        }
        QStringList pending = Recovery::pending();
        pending.sort();
        QCOMPARE(pending, (QStringList{files.at(0), files.at(1), projectFile}));

        ModalAnswerer answer;
        answer.message(MessageDialog::Yes);
        const Startup::Started next = Startup::start();
        QTRY_VERIFY(answer.done());
        for (const QString &file : files) {
            std::unique_ptr<Investigation> restored = Project::loadInspectionFile(file);
            QVERIFY(restored);
            QCOMPARE(restored->mainData().client, QStringLiteral("Bearbeitet"));
        }
        QCOMPARE(Project(projectFile).printTitle(), QStringLiteral("Neuer Titel"));
        QVERIFY(Recovery::pending().isEmpty());
        QVERIFY(next.window->close());
    }

    // A colleague saved the file after the work the copy holds began: putting the copy in place
    // asks as every save does; "Nein" keeps the colleague's file (and drops the copy), "Ja"
    // writes the copy.
    void restoreAsksBeforeWritingOverAnotherSave_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("Nein") << int(MessageDialog::No);
        QTest::newRow("Ja") << int(MessageDialog::Yes);
    }
    void restoreAsksBeforeWritingOverAnotherSave()
    {
        QFETCH(int, button);
        const QStringList files = makeProject(root, {QStringLiteral("H1")});
        QCOMPARE(files.size(), 1);
        const QString file = files.first();
        std::unique_ptr<Investigation> edited = Project::loadInspectionFile(file);
        QVERIFY(edited);
        edited->setMainDataText(&InspectionHeader::client, QStringLiteral("Bearbeitet"));
        QVERIFY(Recovery::write({edited.get()}));
        {
            std::unique_ptr<Investigation> colleague = Project::loadInspectionFile(file);
            colleague->setMainDataText(&InspectionHeader::client, QStringLiteral("Kollege"));
            QVERIFY(colleague->save());
        }

        ModalAnswerer answer;
        answer.message(MessageDialog::Yes);
        answer.message(button);
        const Startup::Started next = Startup::start();
        QTRY_VERIFY(answer.done());
        QCOMPARE(answer.texts().size(), 2);
        QCOMPARE(answer.texts().at(1), QStringLiteral("Die Datei %1 wurde seit dem Öffnen von einem anderen Programm "
                                                      "geändert. Trotzdem überschreiben?")
                                           .arg(QDir::toNativeSeparators(file)));
        std::unique_ptr<Investigation> reread = Project::loadInspectionFile(file);
        QCOMPARE(reread->mainData().client,
                 button == MessageDialog::Yes ? QStringLiteral("Bearbeitet") : QStringLiteral("Kollege"));
        QVERIFY(Recovery::pending().isEmpty());
        QVERIFY(next.window->close());
    }

    // Copies an earlier version left (one list for all, no note of the file as it was) are
    // still offered; a file written after its copy was made is asked for.
    void restoresTheCopiesOfAnEarlierVersion_data()
    {
        QTest::addColumn<bool>("colleagueSavedLater");
        QTest::addColumn<QString>("client");
        QTest::newRow("untouched since") << false << QStringLiteral("Bearbeitet");
        QTest::newRow("colleague saved later, Nein") << true << QStringLiteral("Kollege");
    }
    void restoresTheCopiesOfAnEarlierVersion()
    {
        QFETCH(bool, colleagueSavedLater);
        QFETCH(QString, client);
        const QStringList files = makeProject(root, {QStringLiteral("H1")});
        QCOMPARE(files.size(), 1);
        const QString file = files.first();
        if (colleagueSavedLater) {
            std::unique_ptr<Investigation> colleague = Project::loadInspectionFile(file);
            colleague->setMainDataText(&InspectionHeader::client, QStringLiteral("Kollege"));
            QVERIFY(colleague->save());
        }
        const QString copyFolder = Recovery::folder() + QStringLiteral("1/");
        QVERIFY(QDir().mkpath(copyFolder));
        std::unique_ptr<Investigation> edited = Project::loadInspectionFile(file);
        edited->setMainDataText(&InspectionHeader::client, QStringLiteral("Bearbeitet"));
        edited->setFolder(copyFolder);
        QVERIFY(edited->save());
        const QString copy = copyFolder + edited->fileName();
        QFile index(Recovery::folder() + QStringLiteral("index.txt"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write((file + QLatin1Char('\t') + copy + QLatin1Char('\n')).toUtf8());
        index.close();
        // The copy an hour after the file, or the colleague's save an hour after the copy.
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY(setModified(colleagueSavedLater ? copy : file, now.addSecs(-3600)));
        QCOMPARE(Recovery::pending(), QStringList{file});

        ModalAnswerer answer;
        answer.message(MessageDialog::Yes);
        if (colleagueSavedLater)
            answer.message(MessageDialog::No);
        const Startup::Started next = Startup::start();
        QTRY_VERIFY(answer.done());
        QCOMPARE(answer.texts().size(), colleagueSavedLater ? 2 : 1);
        QCOMPARE(Project::loadInspectionFile(file)->mainData().client, client);
        QVERIFY(Recovery::pending().isEmpty());
        QVERIFY(!QFileInfo::exists(index.fileName()));
        QVERIFY(!QFileInfo::exists(copyFolder));
        QVERIFY(next.window->close());
    }

private:
    static bool setModified(const QString &path, const QDateTime &time)
    {
        QFile file(path);
        return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
    }

    std::unique_ptr<TestEnvironment> env;
    QString root;
    int round = 0;
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChild))
        return runProgramWithAnEdit();
    TestSessionEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    const int result = QTest::qExec(&test, argc, argv);
    checkLeaksWhileDriversLoaded();
    return result;
}

#include "tst_sessionend.moc"
