// Times opening an inspection of many observations in the program's main window as a user does:
// a double-click on it in the project's inspection list, up to the first paint of its
// observation table (the header panel, the video panel and the table filled, the table shown and
// painted, with the rest of the window that changed). The project's open read the inspection
// already: the double-click reads no file. Its floor does the same work bare: the rows made from
// the observations in memory (their order along the pipe, a stable sort by distance; a row each
// with its distance, its codes and a description: its code's text looked up in a table made
// beforehand, and its remark), set into a plain model, and the part of the window that the open
// painted painted once more as it stands, at once. Printed are both times and the ratio (open to
// paint / floor; the goal is at most 1.5) round by round (median, min-max), at the given number
// of observations and at ten times as many, each round timed on a window whose events are
// through, so that neither is charged with what the other left to paint.
//
// Each round checks what it opened and what the floor made: both list every observation, their
// first and last rows show the nearest and the farthest observation, and the floor paints the
// whole observation table among what the open painted.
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
#include "video/videoplatform.h"
#include "../benchcheck.h"
#include "../benchsupport.h"
#include "../consolereporter.h"
#include "../eninspection.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegion>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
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

// Lets the window do whatever its last change left to do (layouts, paints), untimed.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

// Notes the part of a window that paints, in the window's coordinates.
class PaintedRegion : public QObject
{
public:
    explicit PaintedRegion(QWidget *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~PaintedRegion() override { qApp->removeEventFilter(this); }
    QRegion region;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(object);
            if (widget->window() == m_window)
                region += static_cast<QPaintEvent *>(event)->region().translated(widget->mapTo(m_window, QPoint()));
        }
        return false;
    }

private:
    QWidget *m_window;
};

// The double-click on the list's first row, up to the table's first paint; with painted, the part
// of the window that painted on the way is noted there.
qint64 openFromTheList(MainWindow *window, QRegion *painted = nullptr)
{
    auto *list = window->findChild<QTableWidget *>(QStringLiteral("investList"));
    auto *table = window->findChild<ObservationTable *>(QStringLiteral("tableWidget"));
    const QPoint at = list->visualItemRect(list->item(0, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    settle();
    std::unique_ptr<PaintedRegion> region(painted ? new PaintedRegion(window) : nullptr);
    QElapsedTimer timer;
    timer.start();
    PaintWatch watch(table->viewport());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const qint64 elapsed = timer.nsecsElapsed();
    if (painted)
        *painted = region->region;
    return elapsed;
}

// The floor's plain model: the rows' texts, nothing else.
class BareRows : public QAbstractTableModel
{
public:
    void setRows(QVector<ObservationRow> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_rows.size(); }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        const ObservationRow &row = m_rows.at(index.row());
        return index.column() == 0 ? QVariant(QStringLiteral("%1m").arg(row.distance, 0, 'f', 2))
                                   : index.column() == 1 ? QVariant(row.label) : QVariant(row.text);
    }

private:
    QVector<ObservationRow> m_rows;
};

// The floor: the rows of the observations in memory, in order along the pipe, set into the plain
// model, and the part of the window that the open painted painted as it stands.
qint64 bareTable(const Investigation &inspection, const QHash<QString, QString> &codeTexts, BareRows &model,
                 QWidget *window, const QRegion &painted)
{
    settle();
    QElapsedTimer timer;
    timer.start();
    const QVector<ObservationRecord> &observations = inspection.observations();
    QVector<int> order(observations.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&observations](int a, int b) { return observations.at(a).distance < observations.at(b).distance; });
    QVector<ObservationRow> rows;
    rows.reserve(order.size());
    for (const int i : qAsConst(order)) {
        const ObservationRecord &o = observations.at(i);
        ObservationRow row;
        row.index = i;
        row.distance = o.distance;
        row.videoTime = o.videoTime;
        row.label = o.code + o.character1 + o.character2;
        row.text = o.remark.isEmpty() ? codeTexts.value(o.code) : codeTexts.value(o.code) + QStringLiteral(", ") + o.remark;
        rows.append(row);
    }
    model.setRows(std::move(rows));
    window->repaint(painted);
    return timer.nsecsElapsed();
}

struct Result
{
    double openMs = 0;
    double floorMs = 0;
};

Result measure(MainWindow *window, const QString &root, int count, int rounds)
{
    const QString name = makeProject(root, count);
    {
        ModalAnswerer answer;
        answer.expect("OpenProjectDialog", DialogAnswers::openProjectNamed(name));
        click(window, QStringLiteral("Projekte_Öffnen"));
    }
    BenchCheck::check(window->currentProject() && window->currentProject()->name() == name,
                      QStringLiteral("the project %1 did not open").arg(name));
    auto *table = window->findChild<ObservationTable *>(QStringLiteral("tableWidget"));

    // The floor's view, shown before the rounds, as the program's table is; its code texts made
    // beforehand.
    const Investigation *opened = window->currentProject()->inspectionByName(QStringLiteral("H1.xml"));
    QHash<QString, QString> codeTexts;
    for (int i = 0; i < opened->observations().size(); ++i) {
        if (!codeTexts.contains(opened->observations().at(i).code))
            codeTexts.insert(opened->observations().at(i).code, opened->observationText(i, false));
    }
    BareRows bareRows;

    std::vector<qint64> openTimes, floorTimes;
    std::vector<double> ratios;
    QRegion painted;
    // The first round, untimed, notes what the open paints.
    for (int round = -1; round < rounds; ++round) {
        const qint64 openTime = openFromTheList(window, round < 0 ? &painted : nullptr);
        const ObservationTableModel *rows = table->observations();
        BenchCheck::check(window->currentInspection() && rows->rowCount() == count
                              && rows->index(0, 0).data().toString() == QStringLiteral("0.00m")
                              && rows->index(count - 1, 0).data().toString()
                                     == QStringLiteral("%1m").arg((count - 1) * 0.1, 0, 'f', 2),
                          QStringLiteral("the table shows %1 rows from %2 to %3 of %4 observations")
                              .arg(rows->rowCount())
                              .arg(rows->index(0, 0).data().toString(), rows->index(rows->rowCount() - 1, 0).data().toString())
                              .arg(count));
        const QRect tableRect(table->viewport()->mapTo(window, QPoint()), table->viewport()->size());
        BenchCheck::check(painted.intersected(tableRect) == QRegion(tableRect),
                          QStringLiteral("the part of the window the floor paints leaves out the observation table"));

        bareRows.setRows({});
        const qint64 floorTime = bareTable(*opened, codeTexts, bareRows, window, painted);
        click(window, QStringLiteral("Untersuchung_Schließen"));
        BenchCheck::check(bareRows.rowCount() == count && bareRows.index(0, 0).data().toString() == QStringLiteral("0.00m")
                              && bareRows.index(count - 1, 0).data().toString()
                                     == QStringLiteral("%1m").arg((count - 1) * 0.1, 0, 'f', 2),
                          QStringLiteral("the floor's table shows %1 rows of %2 observations").arg(bareRows.rowCount()).arg(count));
        if (round < 0)
            continue;
        openTimes.push_back(openTime);
        floorTimes.push_back(floorTime);
        ratios.push_back(double(openTime) / double(floorTime));
    }
    click(window, QStringLiteral("Projekte_Schließen"));
    Result result;
    result.openMs = median(openTimes) / 1e6;
    result.floorMs = median(floorTimes) / 1e6;
    const auto range = [](const std::vector<qint64> &values) {
        const auto minMax = std::minmax_element(values.begin(), values.end());
        return QStringLiteral("%1 (%2-%3)").arg(median(values) / 1e6, 0, 'f', 1).arg(*minMax.first / 1e6, 0, 'f', 1).arg(*minMax.second / 1e6, 0, 'f', 1);
    };
    std::printf("observations %d, rounds %d, median (min-max)\n", count, rounds);
    std::printf("  open from the list to the painted table: %s ms   floor (the same rows made bare, the same part of the window "
                "painted): %s ms\n",
                qPrintable(range(openTimes)), qPrintable(range(floorTimes)));
    std::printf("  ratio open/floor, round by round: %.2f (%.2f-%.2f) (goal at most 1.5)\n", median(ratios),
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    std::fflush(stdout);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    // As the program's main() does, before any thread exists.
    VideoPlatform::limitAllocatorArenas();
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
    std::printf("growth from %d to %d observations: open %.2fx, floor %.2fx\n", count, count * 10,
                large.openMs / small.openMs, large.floorMs / small.floorMs);
    return BenchCheck::checkedExit();
}
