// test-needs: x11
// A program ended by the session (SIGTERM at a logout) while it holds an unsaved edit, and what
// its next start finds.
#include "app/mainwindow.h"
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

// The program as a user leaves it: the project P open, its inspection H1 open and edited, not
// saved. Says "ready" once it waits in its event loop.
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
    started.window->openInspectionByName(QStringLiteral("H1.xml"));
    Investigation *inspection = started.window->currentInspection();
    if (!inspection)
        return 11;
    inspection->setMainDataText(&InspectionHeader::client, QStringLiteral("Bearbeitet"));
    started.window->setChanged(MainWindow::InspectionChange, true);
    QTimer::singleShot(0, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return Startup::exec(started);
}

} // namespace

class TestSessionEnd : public QObject
{
    Q_OBJECT

private slots:
    void signalKeepsTheEditForTheNextStart()
    {
        TestEnvironment env;
        quietReporter();
        const QString root = env.root() + QStringLiteral("/Projekte");
        QVERIFY(QDir().mkpath(root));
        Global::instance()->config()->setProjectPath(root);
        const QString file = root + QStringLiteral("/P/H1/H1.xml");
        {
            std::unique_ptr<Project> project = Project::create(QStringLiteral("P"), root);
            QVERIFY(project);
            QVERIFY(QDir().mkpath(root + QStringLiteral("/P/H1")));
            auto inspection = makeInspection(NormEN135082);
            inspection->setFolder(root + QStringLiteral("/P/H1/"));
            inspection->setFileName(QStringLiteral("H1.xml"));
            inspection->setMainDataText(&InspectionHeader::client, QStringLiteral("Stadt"));
            QVERIFY(inspection->save());
            project->addInspection(inspection.release());
            QVERIFY(project->save());
        }
        const QByteArray saved = TestFiles::readAll(file);

        QProcess program;
        const auto stop = qScopeGuard([&program] {
            if (program.state() != QProcess::NotRunning) {
                program.kill();
                program.waitForFinished();
            }
        });
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kChild), QStringLiteral("1"));
        environment.insert(QLatin1String(kRoot), root);
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(program.waitForStarted());
        QByteArray said;
        QElapsedTimer waited;
        waited.start();
        while (!said.contains("ready") && program.state() == QProcess::Running && waited.elapsed() < 120000) {
            program.waitForReadyRead(1000);
            said += program.readAllStandardOutput();
        }
        QVERIFY2(said.contains("ready"), said.constData());

        QVERIFY(::kill(pid_t(program.processId()), SIGTERM) == 0);
        QVERIFY(program.waitForFinished(60000));
        // It ended by itself, not by the signal.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // The file is as the user last saved it; the edit waits beside it.
        QCOMPARE(TestFiles::readAll(file), saved);
        const QString recovery = Global::instance()->dataDirectory() + QStringLiteral("recovery");
        QVERIFY(QFileInfo::exists(recovery + QStringLiteral("/index.txt")));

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
        QVERIFY(!QFileInfo::exists(recovery));
        QVERIFY(next.window->close());
    }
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
