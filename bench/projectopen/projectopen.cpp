// Times opening a whole project (its "project.xml", the content test of every inspection file and
// the loading of every inspection) of many inspections in the four XML exchange formats, against a
// bare QXmlStreamReader pass over the same files, and prints the ratio (our time / bare time; the
// goal is at most 1.5). The content test alone and the building of the inspection objects alone are
// timed as well.
//
// Then the 3D file of the project ("project3d.xml": a manhole and a pipe course per inspection) is
// read, at the given number of inspections and at four times as many, against a bare DOM parse of
// the same file. The time per inspection at both sizes shows whether reading grows with the file
// (ratio 1) or faster.
//
// Usage: bench_projectopen [inspections] [observations] [rounds]
//        (defaults: 500, 20, 5)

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
#include "../consolereporter.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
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

// The bare pass: every token of every file, the texts looked at. Not inlined, so that a profile
// can count its instructions apart from the rest.
Q_NEVER_INLINE qint64 bareRead(const QStringList &paths)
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
QString generate3D(const QString &projectFolder, int count)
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
        store.addObject(manhole);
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
        store.addInspection(course);
    }
    return store.save() ? store.path() : QString();
}

// Reads the 3D file of a project of count inspections, rounds times, against a bare DOM parse of
// it; prints both and returns the median read time.
double time3D(const QString &folder, int count, int rounds)
{
    QElapsedTimer timer;
    timer.start();
    const QString file = generate3D(folder, count);
    if (file.isEmpty()) {
        std::fprintf(stderr, "cannot generate the 3D project of %d inspections\n", count);
        return -1.0;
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
            return -1.0;
        const double parseMs = ms(timer);

        auto store = std::make_unique<Project3D>();
        store->setProject(&project);
        timer.restart();
        const bool ok = store->load();
        const double loadMs = ms(timer);
        const int courses = store->inspections().size();
        const int objects = store->objects().size();
        timer.restart();
        store.reset();
        const double closeMs = ms(timer);
        if (!ok || courses != count || objects != count) {
            std::fprintf(stderr, "3D round %d: read %d courses, %d objects of %d\n", round, courses, objects, count);
            return -1.0;
        }
        if (round == 0)
            continue;
        load.push_back(loadMs);
        parse.push_back(parseMs);
        close.push_back(closeMs);
    }
    const double loadMedian = median(load);
    const double parseMedian = median(parse);
    std::printf("3D file of %d inspections: read %.1f ms (%.3f ms per inspection), bare DOM parse %.1f ms, "
                "ratio read/parse %.2f; closing %.1f ms (median of %d)\n",
                count, loadMedian, loadMedian / count, parseMedian, loadMedian / parseMedian, median(close), rounds);
    return loadMedian;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    reportToConsole();
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 500;
    const int observations = argc > 2 ? std::max(0, atoi(argv[2])) : 20;
    const int rounds = argc > 3 ? std::max(1, atoi(argv[3])) : 5;
    qSetMessagePattern(QString()); // the model's debug lines are not part of the measure
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });

    QTemporaryDir dir;
    const QString projectFolder = dir.path() + QStringLiteral("/Projekt");
    QElapsedTimer timer;
    timer.start();
    if (!generate(projectFolder, count, observations)) {
        std::fprintf(stderr, "cannot generate the project\n");
        return 1;
    }
    std::printf("generated %d inspections of %d observations in %.0f ms\n", count, observations, ms(timer));

    const QString projectFile = projectFolder + QStringLiteral("/project.xml");
    QStringList paths{projectFile};
    QStringList inspectionFiles;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("H%1").arg(i, 4, 10, QLatin1Char('0'));
        inspectionFiles << projectFolder + QLatin1Char('/') + name + QLatin1Char('/') + name + QStringLiteral(".xml");
    }
    paths += inspectionFiles;

    std::vector<double> open, bare, kind, construct;
    for (int round = 0; round <= rounds; ++round) {
        timer.restart();
        int opened = 0;
        {
            Project project(projectFile);
            opened = project.inspectionCount();
        }
        const double openMs = ms(timer);

        timer.restart();
        const qint64 characters = bareRead(paths);
        const double bareMs = ms(timer);

        timer.restart();
        int known = 0;
        for (const QString &path : qAsConst(inspectionFiles))
            known += Project::detectXmlKind(path) != Project::UnknownKind ? 1 : 0;
        const double kindMs = ms(timer);

        // The share of building the inspection objects (each reads its catalogue).
        timer.restart();
        for (int i = 0; i < count; ++i)
            makeFormat(i);
        const double constructMs = ms(timer);

        if (opened != count || characters < 0 || known != count) {
            std::fprintf(stderr, "round %d: opened %d, known %d of %d\n", round, opened, known, count);
            return 1;
        }
        if (round == 0)
            continue; // warm-up: file cache, catalogues, translators
        open.push_back(openMs);
        bare.push_back(bareMs);
        kind.push_back(kindMs);
        construct.push_back(constructMs);
    }
    const double openMedian = median(open);
    const double bareMedian = median(bare);
    const double kindMedian = median(kind);
    std::printf("open project: %.1f ms, content test alone: %.1f ms, bare stream pass: %.1f ms (median of %d)\n",
                openMedian, kindMedian, bareMedian, rounds);
    std::printf("of the opening, building the %d inspection objects alone: %.1f ms\n", count, median(construct));
    std::printf("ratio open/bare: %.2f (goal: at most 1.5), content test/bare: %.2f\n", openMedian / bareMedian,
                kindMedian / bareMedian);

    // The 3D file at the given size and four times that, each in a project of its own.
    const int small3D = count;
    const int large3D = 4 * count;
    const double smallMs = time3D(dir.path() + QStringLiteral("/Projekt3D-klein"), small3D, rounds);
    const double largeMs = time3D(dir.path() + QStringLiteral("/Projekt3D-gross"), large3D, rounds);
    if (smallMs < 0.0 || largeMs < 0.0)
        return 1;
    std::printf("3D file growth: time per inspection at %d / at %d inspections: %.2f (goal: about 1, linear)\n",
                large3D, small3D, (largeMs / large3D) / (smallMs / small3D));
    return 0;
}
