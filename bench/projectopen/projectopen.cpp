// Times opening a project of many inspections in the four XML exchange formats as a user does it
// in the program: "Öffnen" in the project browser, up to the first paint of the inspection list
// with its rows (every inspection read with its side file and its video looked for, the 3D file
// looked for, the list filled), in the program's main window, with the allocator settings its
// main() makes. The floor is one bare pass that reads the same files: a QXmlStreamReader pass
// over "project.xml" and every inspection file, each side file read, each inspection folder
// listed once. It prints both times and their ratio round by round (median, min-max; the goal is
// at most 1.5) at the given number of inspections and at ten times as many, with the machine's
// load. Beside the times it prints the processor time the program's threads used for the open and
// the bare pass used (their ratio is the work the open does beyond the pass, whatever share of the
// cores the two got), and how often a thread of either was taken off its core while it could have
// run on. Each size's first round checks that the window's project holds every inspection as it
// was written, and every round that the list shows them all and that the floor read every file.
//
// Then the 3D file of a project ("project3d.xml": a manhole and a pipe course per inspection) is
// read at four sizes, each twice the one before, against a bare DOM parse of the same file, and the
// store closed again. The time per doubling shows whether reading and closing grow with the file
// (2.0) or faster.
//
// Usage (on a display of its own, as the program's tests run):
//   scripts/with-xvfb.sh build/bench/bench_projectopen [inspections] [observations] [rounds] [3D inspections]
//        (defaults: 500, 20, 5, half the inspections; the 3D file is read at 1, 2, 4 and 8 times
//        that; 0 leaves it out)

#include "app/mainwindow.h"
#include "app/startup.h"
#include "foundation/toolbox.h"
#include "support/dialoganswers.h"
#include "support/modalanswerer.h"
#include "video/videoplatform.h"
#include "model/dandas.h"
#include "model/dwam1492.h"
#include "model/en135082.h"
#include "model/isybau2006.h"
#include "project/project.h"
#include "project/project3d.h"
#include "view3d/camera.h"
#include "view3d/connectedinspection.h"
#include "view3d/duct.h"
#include "view3d/manipulatedsystem3d.h"
#include "../benchcheck.h"
#include "../benchsupport.h"
#include "../consolereporter.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <dirent.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<Investigation> makeFormat(int index)
{
    switch (index % 4) {
    case 0:
        return std::make_unique<EN135082>(QStringLiteral("de"));
    case 1:
        return std::make_unique<DWAM1492>();
    case 2:
        return std::make_unique<Isybau2006>();
    default:
        return std::make_unique<DanDas>();
    }
}

bool generate(const QString &projectFolder, int count, int observations)
{
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("H%1").arg(i, 4, 10, QLatin1Char('0'));
        const QString folder = projectFolder + QLatin1Char('/') + name;
        if (!QDir().mkpath(folder))
            return false;
        std::unique_ptr<Investigation> inv = makeFormat(i);
        InspectionHeader h = inv->mainData();
        h.sectionName = name;
        h.startNode = QStringLiteral("S%1").arg(i);
        h.endNode = QStringLiteral("S%1").arg(i + 1);
        h.street = QStringLiteral("Lange Straße");
        h.town = QStringLiteral("Musterhausen");
        h.inspectionLength = observations * 1.5;
        inv->setMainData(h);
        const QStringList codes = inv->codes();
        for (int k = 0; k < observations && !codes.isEmpty(); ++k) {
            ObservationRecord o;
            o.code = codes.at((i * 7 + k * 13) % codes.size());
            o.distance = k * 1.5;
            o.videoTime = QTime(0, 0).addSecs(k * 10);
            o.remark = QStringLiteral("Bemerkung %1").arg(k);
            inv->addObservation(o);
        }
        inv->setFolder(folder);
        inv->setFileName(name + QStringLiteral(".xml"));
        if (!inv->save())
            return false;
    }
    Project project(projectFolder + QStringLiteral("/project.xml"));
    return project.inspectionCount() == count && QFile::exists(project.path());
}

// Each inspection of the opened project holds the header and the observations generate() gave it.
bool readAsWritten(const Project &project, int count, int observations)
{
    const QList<Investigation *> inspections = project.inspections(true);
    if (inspections.size() != count)
        return false;
    for (const Investigation *inv : inspections) {
        const int i = inv->mainData().sectionName.mid(1).toInt();
        const QString name = QStringLiteral("H%1").arg(i, 4, 10, QLatin1Char('0'));
        if (inv->mainData().sectionName != name || inv->fileName() != name + QStringLiteral(".xml")
            || inv->mainData().startNode != QStringLiteral("S%1").arg(i) || inv->mainData().street != QStringLiteral("Lange Straße"))
            return false;
        const QStringList codes = makeFormat(i)->codes();
        const QVector<ObservationRecord> &read = inv->observations();
        if (read.size() != (codes.isEmpty() ? 0 : observations))
            return false;
        for (int k = 0; k < read.size(); ++k) {
            if (read.at(k).code != codes.at((i * 7 + k * 13) % codes.size()) || std::abs(read.at(k).distance - k * 1.5) > 0.005
                || read.at(k).videoTime != QTime(0, 0).addSecs(k * 10) || read.at(k).remark != QStringLiteral("Bemerkung %1").arg(k))
                return false;
        }
    }
    return true;
}

// The bare pass: every token of every XML file, the texts looked at; with sideFiles, each also
// read whole, and with folders, each listed once, counting the entries that begin with the base
// name of its file (the candidates for its video). Not inlined, so that a profile can count its
// instructions apart from the rest.
Q_NEVER_INLINE qint64 bareRead(const QStringList &paths, const QStringList &sideFiles, const QStringList &folders)
{
    qint64 characters = 0;
    for (const QString &path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        QXmlStreamReader reader(&file);
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::Characters)
                characters += reader.text().size();
        }
        if (reader.hasError())
            return -1;
    }
    for (const QString &path : sideFiles) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        characters += file.readAll().size();
    }
    for (const QString &folder : folders) {
        DIR *dir = ::opendir(QFile::encodeName(folder).constData());
        if (!dir)
            return -1;
        const QByteArray base = QFile::encodeName(QFileInfo(folder).fileName());
        while (const dirent *entry = ::readdir(dir))
            characters += std::strncmp(entry->d_name, base.constData(), size_t(base.size())) == 0 ? 1 : 0;
        ::closedir(dir);
    }
    return characters;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Inspections of a few observations with one bend each, a manhole per inspection and the course
// hanging from it, bend placed, written by the program's own save. Returns the 3D file's path.
QString generate3D(const QString &projectFolder, int count, QVector<int> &entryCounts)
{
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("K%1").arg(i, 5, 10, QLatin1Char('0'));
        const QString folder = projectFolder + QLatin1Char('/') + name;
        if (!QDir().mkpath(folder))
            return QString();
        EN135082 inv(QStringLiteral("de"));
        InspectionHeader h = inv.mainData();
        h.sectionName = name;
        h.startNode = QStringLiteral("S%1").arg(i);
        h.endNode = QStringLiteral("S%1").arg(i + 1);
        h.width = 300;
        h.inspectionLength = 30.0;
        inv.setMainData(h);
        const char *codes[] = {"BDB", "BAB", "BCC", "BAF", "BDC"};
        for (int k = 0; k < 5; ++k) {
            ObservationRecord o;
            o.code = QLatin1String(codes[k]);
            o.distance = 3.0 + k * 5.0;
            o.videoTime = QTime(0, 0).addSecs(k * 20);
            o.quantity1 = k == 2 ? 20 : 0;
            o.remark = QStringLiteral("Bemerkung %1").arg(k);
            inv.addObservation(o);
        }
        inv.setFolder(folder);
        inv.setFileName(name + QStringLiteral(".xml"));
        if (!inv.save())
            return QString();
    }
    Project project(projectFolder + QStringLiteral("/project.xml"));
    if (project.inspectionCount() != count)
        return QString();
    Project3D store;
    store.setProject(&project);
    const QList<Investigation *> inspections = project.inspections(true);
    for (int i = 0; i < inspections.size(); ++i) {
        auto *manhole = new Duct(1.0, 3.0);
        manhole->setName(QStringLiteral("Schacht %1").arg(i), true);
        manhole->system()->setPosition(Vector3D(i % 50 * 40.0, 0.0, i / 50 * 40.0));
        manhole->setLabelText(manhole->name());
        store.addObject(std::unique_ptr<Object3D>(manhole));
        auto *course = new ConnectedInspection(inspections.at(i), new ManipulatedSystem3D, manhole);
        for (CourseStep step = course->build(0.0); !step.code.isEmpty(); step = course->build(0.0)) {
            CIEntry entry;
            entry.type = CIEntry::Elbow;
            entry.position = step.position;
            entry.angle = 20;
            entry.code = step.code;
            entry.timecode = step.timecode;
            entry.meter = step.meter;
            entry.index = step.index;
            course->addEntry(entry);
        }
        entryCounts << course->entries().size();
        store.addInspection(std::unique_ptr<ConnectedInspection>(course));
    }
    return store.save() ? store.path() : QString();
}

struct Times3D
{
    double read = -1.0;
    double close = -1.0;
};

// Reads the 3D file of a project of count inspections, rounds times, against a bare DOM parse of
// it, and closes the store each time; prints the three and returns the median read and close times
// (negative where it failed).
Times3D time3D(const QString &folder, int count, int rounds)
{
    QElapsedTimer timer;
    timer.start();
    QVector<int> entryCounts;
    const QString file = generate3D(folder, count, entryCounts);
    if (file.isEmpty()) {
        std::fprintf(stderr, "cannot generate the 3D project of %d inspections\n", count);
        return {};
    }
    std::printf("generated the 3D project of %d inspections (%lld kB) in %.0f ms\n", count,
                QFileInfo(file).size() / 1024, ms(timer));
    Project project(folder + QStringLiteral("/project.xml"));
    std::vector<double> load, parse, close;
    for (int round = 0; round <= rounds; ++round) {
        timer.restart();
        QFile in(file);
        QDomDocument document;
        if (!in.open(QIODevice::ReadOnly) || !document.setContent(&in))
            return {};
        const double parseMs = ms(timer);

        auto store = std::make_unique<Project3D>();
        store->setProject(&project);
        timer.restart();
        const bool ok = store->load();
        const double loadMs = ms(timer);
        const int courses = store->inspections().size();
        const int objects = store->objects().size();
        // Untimed in the warm-up round: each course found its inspection and its manhole again,
        // with every bend it was saved with.
        if (round == 0 && ok && courses == count) {
            const QList<ConnectedInspection *> read = store->inspections();
            for (int i = 0; i < count; ++i) {
                const ConnectedInspection *course = read.at(i);
                if (!BenchCheck::check(course->investigation() && course->parent()
                                           && course->investigation()->mainData().sectionName
                                                  == QStringLiteral("K%1").arg(i, 5, 10, QLatin1Char('0'))
                                           && course->parent()->name() == QStringLiteral("Schacht %1").arg(i)
                                           && course->entries().size() == entryCounts.at(i) && entryCounts.at(i) > 0,
                                       QStringLiteral("course %1 of the 3D file did not read back as saved").arg(i)))
                    return {};
            }
        }
        timer.restart();
        store.reset();
        const double closeMs = ms(timer);
        if (!ok || courses != count || objects != count) {
            std::fprintf(stderr, "3D round %d: read %d courses, %d objects of %d\n", round, courses, objects, count);
            return {};
        }
        if (round == 0)
            continue;
        load.push_back(loadMs);
        parse.push_back(parseMs);
        close.push_back(closeMs);
    }
    Times3D times;
    times.read = median(load);
    times.close = median(close);
    const double parseMedian = median(parse);
    std::printf("3D file of %d inspections: read %.1f ms (%.3f ms per inspection), bare DOM parse %.1f ms, "
                "ratio read/parse %.2f; closing %.1f ms (median of %d)\n",
                count, times.read, times.read / count, parseMedian, times.read / parseMedian, times.close, rounds);
    return times;
}

void click(MainWindow *window, const QString &key)
{
    if (QPushButton *button = window->findChild<ToolBox *>(QStringLiteral("toolBox"))->button(key))
        button->click();
}

// Notes the first paint of the inspection list that shows rows, as a user sees the project open.
class RowsPainted : public QObject
{
public:
    explicit RowsPainted(QTableWidget *list)
        : m_list(list)
    {
        list->viewport()->installEventFilter(this);
    }
    ~RowsPainted() override { m_list->viewport()->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_list->rowCount() > 0)
            painted = true;
        return false;
    }

private:
    QTableWidget *m_list;
};

// "Öffnen" of the project named in the browser, from the user's choice to the first paint of
// the list with its rows; the time in ms, negative when it did not open. used: what the
// program's threads used meanwhile.
double openInTheWindow(MainWindow *window, const QString &name, BenchSupport::ProcessTimes &used)
{
    auto *list = window->findChild<QTableWidget *>(QStringLiteral("investList"));
    RowsPainted watch(list);
    QElapsedTimer timer;
    BenchSupport::ProcessTimes before;
    ModalAnswerer answer;
    const ModalAnswerer::Action choose = DialogAnswers::openProjectNamed(name);
    answer.expect("OpenProjectDialog", [&](QWidget *dialog) {
        // A user chooses in a dialog they see: its own first paint is no part of the open.
        BenchCheck::check(QTest::qWaitForWindowExposed(dialog), QStringLiteral("the open dialog does not show"));
        choose(dialog);
        before = BenchSupport::ProcessTimes::now();
        timer.start();
    });
    click(window, QStringLiteral("Projekte_Öffnen"));
    if (!answer.done() || !timer.isValid())
        return -1.0;
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double openMs = ms(timer);
    used = BenchSupport::ProcessTimes::now() - before;
    return openMs;
}

struct OpenTimes
{
    std::vector<double> open, bare, ratio;
    // Processor time of the program's threads during the open and during the bare pass, the
    // ratio of the two, and how often a thread was taken off its core in each.
    std::vector<double> openCpu, bareCpu, cpuRatio, openPreempted, barePreempted;
};

// Opens a project of count inspections in the window rounds times, each against the bare pass;
// false when something did not work.
bool timeOpen(MainWindow *window, const QString &root, int count, int observations, int rounds, OpenTimes &times)
{
    const QString name = QStringLiteral("Offen%1").arg(count);
    const QString projectFolder = root + QLatin1Char('/') + name;
    QElapsedTimer timer;
    timer.start();
    if (!generate(projectFolder, count, observations)) {
        std::fprintf(stderr, "cannot generate the project\n");
        return false;
    }
    std::printf("generated %d inspections of %d observations in %.0f ms\n", count, observations, ms(timer));

    const QString projectFile = projectFolder + QStringLiteral("/project.xml");
    QStringList paths{projectFile};
    QStringList sideFiles;
    QStringList folders;
    for (int i = 0; i < count; ++i) {
        const QString inspection = QStringLiteral("H%1").arg(i, 4, 10, QLatin1Char('0'));
        folders << projectFolder + QLatin1Char('/') + inspection;
        paths << folders.last() + QLatin1Char('/') + inspection + QStringLiteral(".xml");
        sideFiles << folders.last() + QLatin1Char('/') + inspection + QStringLiteral(".dat");
    }
    auto *list = window->findChild<QTableWidget *>(QStringLiteral("investList"));
    const double loadBefore = BenchSupport::machineLoad();
    for (int round = 0; round <= rounds; ++round) {
        BenchSupport::ProcessTimes openUsed;
        const double openMs = openInTheWindow(window, name, openUsed);
        const Project *project = window->currentProject();
        if (!BenchCheck::check(openMs >= 0.0 && project && project->name() == name && list->rowCount() == count,
                               QStringLiteral("round %1: the project %2 did not open with %3 rows in the list")
                                   .arg(round)
                                   .arg(name)
                                   .arg(count)))
            return false;
        // The warm-up round is not timed: it checks that every inspection was read whole.
        if (round == 0 && !BenchCheck::check(readAsWritten(*project, count, observations),
                                             QStringLiteral("the project did not read back as it was written")))
            return false;
        click(window, QStringLiteral("Projekte_Schließen"));

        const BenchSupport::ProcessTimes beforeBare = BenchSupport::ProcessTimes::now();
        timer.restart();
        const qint64 characters = bareRead(paths, sideFiles, folders);
        const double bareMs = ms(timer);
        const BenchSupport::ProcessTimes bareUsed = BenchSupport::ProcessTimes::now() - beforeBare;
        if (!BenchCheck::check(characters > 0, QStringLiteral("the bare pass could not read the project's files")))
            return false;
        if (round == 0) {
            // Warm-up: file cache, catalogues, translators. Printed all the same: at the first
            // size it is the first open after the program started, the one a user meets most.
            std::printf("warm-up round of %d inspections, not counted: open %.2f ms (processor %.2f ms), bare pass "
                        "%.2f ms (processor %.2f ms), ratio %.2f\n",
                        count, openMs, openUsed.cpuMs, bareMs, bareUsed.cpuMs, openMs / bareMs);
            continue;
        }
        times.open.push_back(openMs);
        times.bare.push_back(bareMs);
        times.ratio.push_back(openMs / bareMs);
        times.openCpu.push_back(openUsed.cpuMs);
        times.bareCpu.push_back(bareUsed.cpuMs);
        times.cpuRatio.push_back(bareUsed.cpuMs > 0.0 ? openUsed.cpuMs / bareUsed.cpuMs : 0.0);
        times.openPreempted.push_back(double(openUsed.preempted));
        times.barePreempted.push_back(double(bareUsed.preempted));
    }
    const double loadAfter = BenchSupport::machineLoad();
    const auto range = [](const std::vector<double> &values, int decimals = 2) {
        const auto minMax = std::minmax_element(values.begin(), values.end());
        return QStringLiteral("%1 (%2-%3)")
            .arg(median(values), 0, 'f', decimals)
            .arg(*minMax.first, 0, 'f', decimals)
            .arg(*minMax.second, 0, 'f', decimals);
    };
    std::printf("project of %d inspections, median (min-max) of %d rounds, machine load %.1f before, %.1f after:\n", count,
                rounds, loadBefore, loadAfter);
    std::printf("  open in the window to the first list row %s ms, bare pass over the same files %s ms\n",
                qPrintable(range(times.open)), qPrintable(range(times.bare)));
    std::printf("  ratio open/bare, round by round: %s (goal: at most 1.5)\n", qPrintable(range(times.ratio)));
    std::printf("  processor time of the program's threads during the open %s ms, of the bare pass %s ms, ratio %s\n",
                qPrintable(range(times.openCpu)), qPrintable(range(times.bareCpu)), qPrintable(range(times.cpuRatio)));
    std::printf("  threads taken off a core they could have run on: open %s, bare pass %s\n",
                qPrintable(range(times.openPreempted, 0)), qPrintable(range(times.barePreempted, 0)));
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // As the program's main() does, before any thread exists.
    VideoPlatform::limitAllocatorArenas();
    QTemporaryDir home;
    BenchSupport::isolateHome(home);
    QApplication app(argc, argv);
    reportToConsole();
    BenchSupport::quietMessages();
    const QString root = BenchSupport::useProjectsRoot(home);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 500;
    const int observations = argc > 2 ? std::max(0, atoi(argv[2])) : 20;
    const int rounds = argc > 3 ? std::max(1, atoi(argv[3])) : 5;
    const int base3D = argc > 4 ? std::max(0, atoi(argv[4])) : std::max(1, count / 2);

    {
        const Startup::Started started = Startup::start();
        MainWindow *window = started.window.get();
        window->resize(1366, 768);
        if (!BenchCheck::check(QTest::qWaitForWindowExposed(window), QStringLiteral("the main window does not show")))
            return BenchCheck::checkedExit();
        OpenTimes small, large;
        if (!timeOpen(window, root, count, observations, rounds, small) || !timeOpen(window, root, count * 10, observations, rounds, large))
            return BenchCheck::checkedExit();
        std::printf("growth from %d to %d inspections: open %.2fx, bare pass %.2fx\n", count, count * 10,
                    median(large.open) / median(small.open), median(large.bare) / median(small.bare));
    }

    QTemporaryDir dir;
    // The 3D file at four sizes, each twice the one before, each in a project of its own.
    if (base3D == 0)
        return BenchCheck::checkedExit();
    std::vector<int> sizes;
    std::vector<Times3D> times;
    for (int size = base3D; size <= 8 * base3D; size *= 2) {
        const Times3D t = time3D(dir.path() + QStringLiteral("/Projekt3D-%1").arg(size), size, rounds);
        if (t.read < 0.0)
            return 1;
        sizes.push_back(size);
        times.push_back(t);
    }
    for (size_t i = 1; i < sizes.size(); ++i)
        std::printf("3D file growth from %d to %d inspections: read %.2fx, closing %.2fx (goal: about 2, linear)\n",
                    sizes[i - 1], sizes[i], times[i].read / times[i - 1].read, times[i].close / times[i - 1].close);
    std::printf("3D file growth: time per inspection at %d / at %d inspections: read %.2f, closing %.2f (goal: about 1)\n",
                sizes.back(), sizes.front(), (times.back().read / sizes.back()) / (times.front().read / sizes.front()),
                (times.back().close / sizes.back()) / (times.front().close / sizes.front()));
    std::printf("3D file growth from %d to %d inspections: read %.2fx (goal: at most 9x), closing %.2fx\n", sizes.front(),
                sizes.back(), times.back().read / times.front().read, times.back().close / times.front().close);
    return BenchCheck::checkedExit();
}
