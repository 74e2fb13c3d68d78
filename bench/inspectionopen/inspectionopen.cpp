// Times opening an inspection of many observations in the program's main window as a user does:
// a double-click on it in the project's inspection list, up to the first paint of its
// observation table (the header panel, the video panel and the table filled, the table shown and
// painted). The floor is loading the same file into a new inspection object, as opening a file
// does (Project::loadInspectionFile): what the open costs at the least. Printed is the ratio
// (open to paint / load; the goal is at most 1.5) round by round (median, min-max), at the given
// number of observations and at ten times as many.
//
// Each round checks what it opened: the table lists every observation, its first and last rows
// show the nearest and the farthest observation, and the loaded copy holds as many.
//
// Usage (on a display of its own, as the program's tests run):
//   scripts/with-xvfb.sh build/bench/bench_inspectionopen [observations] [rounds]
//   (defaults: 10000, 5)

#include "app/mainwindow.h"
#include "app/observationtable.h"
#include "app/startup.h"
#include "foundation/config.h"
#include "foundation/global.h"
#include "foundation/toolbox.h"
#include "model/en135082.h"
#include "project/project.h"
#include "support/dialoganswers.h"
#include "../benchcheck.h"
#include "../benchsupport.h"
#include "../consolereporter.h"
#include "../eninspection.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using namespace BenchSupport;

namespace {

// "<root>/Offen<count>/H1/H1.xml", an EN 13508-2 inspection of count observations 0.1 m apart,
// written in random order; the project's folder name.
QString makeProject(const QString &root, int count)
{
    const QString name = QStringLiteral("Offen%1").arg(count);
    const QString sub = root + QLatin1Char('/') + name + QStringLiteral("/H1");
    QDir().mkpath(sub);
    EN135082 inspection(QStringLiteral("de"));
    inspection.setFolder(sub);
    inspection.setFileName(QStringLiteral("H1.xml"));
    generateEnInspection(inspection, count);
    QVector<ObservationRecord> list = inspection.observations();
    // A file keeps the order it was written in; the table lists along the pipe.
    std::shuffle(list.begin(), list.end(), std::mt19937(7202));
    inspection.setObservations(list);
    BenchCheck::check(inspection.save(), QStringLiteral("could not write %1").arg(sub));
    BenchCheck::check(Project(root + QLatin1Char('/') + name + QStringLiteral("/project.xml")).save(),
                      QStringLiteral("could not write the project %1").arg(name));
    return name;
}

void click(MainWindow *window, const QString &key)
{
    if (QPushButton *button = window->findChild<ToolBox *>(QStringLiteral("toolBox"))->button(key))
        button->click();
}

// The double-click on the list's first row, up to the table's first paint.
qint64 openFromTheList(MainWindow *window)
{
    auto *list = window->findChild<QTableWidget *>(QStringLiteral("investList"));
    auto *table = window->findChild<ObservationTable *>(QStringLiteral("tableWidget"));
    const QPoint at = list->visualItemRect(list->item(0, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QElapsedTimer timer;
    timer.start();
    PaintWatch watch(table->viewport());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return timer.nsecsElapsed();
}

struct Result
{
    double openMs = 0;
    double loadMs = 0;
};

Result measure(MainWindow *window, const QString &root, int count, int rounds)
{
    const QString name = makeProject(root, count);
    const QString file = root + QLatin1Char('/') + name + QStringLiteral("/H1/H1.xml");
    {
        ModalAnswerer answer;
        answer.expect("OpenProjectDialog", DialogAnswers::openProjectNamed(name));
        click(window, QStringLiteral("Projekte_Öffnen"));
    }
    BenchCheck::check(window->currentProject() && window->currentProject()->name() == name,
                      QStringLiteral("the project %1 did not open").arg(name));
    auto *table = window->findChild<ObservationTable *>(QStringLiteral("tableWidget"));

    std::vector<qint64> openTimes, loadTimes;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        openTimes.push_back(openFromTheList(window));
        const ObservationTableModel *rows = table->observations();
        BenchCheck::check(window->currentInspection() && rows->rowCount() == count
                              && rows->index(0, 0).data().toString() == QStringLiteral("0.00m")
                              && rows->index(count - 1, 0).data().toString()
                                     == QStringLiteral("%1m").arg((count - 1) * 0.1, 0, 'f', 2),
                          QStringLiteral("the table shows %1 rows from %2 to %3 of %4 observations")
                              .arg(rows->rowCount())
                              .arg(rows->index(0, 0).data().toString(), rows->index(rows->rowCount() - 1, 0).data().toString())
                              .arg(count));
        click(window, QStringLiteral("Untersuchung_Schließen"));

        QElapsedTimer timer;
        timer.start();
        const std::unique_ptr<Investigation> loaded = Project::loadInspectionFile(file);
        loadTimes.push_back(timer.nsecsElapsed());
        BenchCheck::check(loaded && loaded->observations().size() == count,
                          QStringLiteral("the load read %1 of %2 observations").arg(loaded ? loaded->observations().size() : -1).arg(count));
        ratios.push_back(double(openTimes.back()) / double(loadTimes.back()));
    }
    click(window, QStringLiteral("Projekte_Schließen"));
    Result result;
    result.openMs = median(openTimes) / 1e6;
    result.loadMs = median(loadTimes) / 1e6;
    std::printf("observations %d, rounds %d (medians)\n", count, rounds);
    std::printf("  open from the list to the painted table: %9.1f ms   load of the file: %9.1f ms\n", result.openMs,
                result.loadMs);
    std::printf("  ratio open/load, round by round: min %.2f, median %.2f, max %.2f (goal at most 1.5)\n",
                *std::min_element(ratios.begin(), ratios.end()), median(ratios),
                *std::max_element(ratios.begin(), ratios.end()));
    std::fflush(stdout);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    isolateHome(home);
    QApplication app(argc, argv);
    reportToConsole();
    quietMessages();
    const QString root = useProjectsRoot(home);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    const Startup::Started started = Startup::start();
    MainWindow *window = started.window.get();
    window->resize(1366, 768);
    if (!BenchCheck::check(QTest::qWaitForWindowExposed(window), QStringLiteral("the main window does not show")))
        return BenchCheck::checkedExit();

    const Result small = measure(window, root, count, rounds);
    const Result large = measure(window, root, count * 10, rounds);
    std::printf("growth from %d to %d observations: open %.2fx, load %.2fx\n", count, count * 10,
                large.openMs / small.openMs, large.loadMs / small.loadMs);
    return BenchCheck::checkedExit();
}
