// Times printing a project as a user does it: the print dialog's "Erstellen" (every report page
// laid out and the preview shown, up to its first paint) and then its PDF button (every page
// painted into the file), for a project of the given number of inspections and ten times as
// many. Each inspection has a header, twelve observations and two photos: its report page, its
// pipe graphic and a photo page, behind a table of contents over all of them.
//
// The floors, timed in the same rounds: for the preview, the very jobs run by the report's runners
// into a list of pages (the layout that any preview needs), timed before the preview so that it
// does not run beside the pages the preview holds; for the PDF, those pages painted from their
// drawing records onto a bare QPdfWriter (see pagereplay.h), the drawing the report's PDF does
// without its dialog and printer. A round before the timed ones warms both up. Printed are each
// floor's time beside the program's, and the ratios round by round (median, min-max;
// goals: the preview at most 1.2 times its layout, the PDF at most 1.3 times the replay), how the
// preview's time grows from the smaller project to the larger against how its page count grows
// (goal: in step, at most 1.2 times the page growth), and the resident memory the preview adds,
// each in a process of its own, next to what the laid-out pages alone take.
//
// Every round checks what it made: the preview's page count is the layout's, the preview shows
// the first page, and both PDFs hold every page (read back with poppler's pdfinfo) and show as
// many images (poppler's pdfimages): a floor that left out the photos or the logo would be none.
//
// Usage: bench_projectreport [inspections] [rounds]   (defaults: 50, 3; timed at that and ten times)

#include "foundation/config.h"
#include "foundation/global.h"
#include "model/en135082.h"
#include "project/project.h"
#include "reports/printdialog.h"
#include "reports/printer.h"
#include "reports/printjobs.h"
#include "../benchcheck.h"
#include "../benchsupport.h"
#include "../consolereporter.h"
#include "../pagereplay.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace BenchSupport;
using namespace PageReplay;

namespace {

const int kObservations = 12;

void writePhoto(const QString &path, int seed)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(seed * 37 % 360, 160, 200));
    image.save(path, "JPG");
}

// The project "<root>/Bericht<count>" of count EN 13508-2 inspections; its "project.xml".
QString makeProject(const QString &root, int count)
{
    const QString folder = root + QStringLiteral("/Bericht%1").arg(count);
    QRandomGenerator random(7250 + count);
    for (int i = 1; i <= count; ++i) {
        const QString name = QStringLiteral("H%1").arg(i, 4, 10, QLatin1Char('0'));
        const QString sub = folder + QLatin1Char('/') + name;
        QDir().mkpath(sub);
        EN135082 inspection(QStringLiteral("de"));
        inspection.setFolder(sub);
        inspection.setFileName(name + QStringLiteral(".xml"));
        InspectionHeader h = inspection.mainData();
        h.sectionName = QStringLiteral("Haltung %1").arg(i);
        h.startNode = QStringLiteral("S%1").arg(i);
        h.endNode = QStringLiteral("S%1").arg(i + 1);
        h.street = QStringLiteral("Lange Straße");
        h.town = QStringLiteral("Musterhausen");
        h.client = QStringLiteral("Stadtentwässerung");
        h.height = 300;
        h.width = 300;
        h.inspectionLength = 40;
        h.date = QDate(2024, 5, 6);
        inspection.setMainData(h);
        const QStringList codes = inspection.codes();
        QVector<ObservationRecord> observations;
        for (int k = 0; k < kObservations; ++k) {
            ObservationRecord o;
            o.code = codes.at(int(random.bounded(codes.size())));
            o.distance = k * 3.0;
            o.videoTime = QTime(0, 0).addSecs(k * 20);
            if (k % 4 == 0)
                o.remark = QStringLiteral("Bemerkung %1 zur Feststellung").arg(k);
            if (k < 2) {
                o.photoFile = QStringLiteral("img_0000%1_%2.jpg").arg(k * 20, 2, 10, QLatin1Char('0')).arg(k + 1);
                writePhoto(sub + QLatin1Char('/') + o.photoFile, i * 2 + k);
            }
            observations << o;
        }
        inspection.setObservations(observations);
        BenchCheck::check(inspection.save(), QStringLiteral("could not write %1").arg(sub));
    }
    const QString file = folder + QStringLiteral("/project.xml");
    BenchCheck::check(Project(file).save(), QStringLiteral("could not write %1").arg(file));
    return file;
}

// The floor of the preview: the dialog's jobs run by the runners into a list of pages.
QVector<PrintPage> layOut(const Project &project)
{
    const QVector<PrintJob> jobs = collectProjectJobs(project, project.inspectionNames(false), true, true, true);
    QVector<PrintPage> pages;
    for (const PrintJob &job : jobs) {
        if (job.type == QLatin1String("createTOC"))
            pages += Printer::runTocPages(job);
        else if (job.type == QLatin1String("inspectionPages"))
            Printer::runInspectionPages(job, false, [&pages](const PrintPage &page) { pages.append(page); });
        else if (job.type == QLatin1String("fotoPages"))
            pages += Printer::runFotoPages(job);
        else if (job.type == QLatin1String("fotoPagesVideo"))
            pages += Printer::runFotoPagesVideo(job);
    }
    for (int i = 0; i < pages.size(); ++i)
        pages[i].setPageNumber(i + 1);
    return pages;
}

// "Erstellen" up to the preview's first paint; the dialog's pages are then the preview's.
qint64 createPreview(PrintDialog &dialog)
{
    QWidget *viewport = dialog.findChild<QGraphicsView *>(QStringLiteral("graphicsView"))->viewport();
    QElapsedTimer timer;
    timer.start();
    PaintWatch watch(viewport);
    dialog.findChild<QPushButton *>(QStringLiteral("create"))->click();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return timer.nsecsElapsed();
}

struct Result
{
    int pages = 0;
    double previewMs = 0;
    double layoutMs = 0;
};

// Median (min-max) of times in ns, in ms.
QString spread(const std::vector<qint64> &times)
{
    const auto range = std::minmax_element(times.begin(), times.end());
    return QStringLiteral("%1 (%2-%3)").arg(median(times) / 1e6, 0, 'f', 1).arg(*range.first / 1e6, 0, 'f', 1).arg(*range.second / 1e6, 0, 'f', 1);
}

// The images a PDF shows, a line each in poppler's pdfimages list; -1 when it cannot tell.
int pdfImageCount(const QString &path)
{
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    if (!images.waitForFinished(600000) || images.exitStatus() != QProcess::NormalExit || images.exitCode() != 0)
        return -1;
    // Two lines of headings, then a line per image.
    return std::max(0, int(images.readAllStandardOutput().trimmed().split('\n').size()) - 2);
}

void printRatios(const char *what, const std::vector<double> &ratios, const char *goal)
{
    std::printf("  ratio %s, round by round: min %.2f, median %.2f, max %.2f (goal %s)\n", what,
                *std::min_element(ratios.begin(), ratios.end()), median(ratios),
                *std::max_element(ratios.begin(), ratios.end()), goal);
}

// In a process of its own: what the preview (or, with floor, the layout alone) adds to the
// resident memory of a process that holds the open project.
int peakRun(const QString &projectFile, bool floor)
{
    Project project(projectFile);
    PrintDialog dialog;
    dialog.setProject(&project);
    dialog.resize(1200, 900);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return 1;
    const long before = statusKb("VmRSS");
    int pages = 0;
    QVector<PrintPage> laidOut;
    if (floor) {
        laidOut = layOut(project);
        pages = laidOut.size();
    } else {
        createPreview(dialog);
        pages = dialog.pages().size();
    }
    const long after = statusKb("VmRSS");
    const long previewPeak = statusKb("VmHWM");
    // Then the PDF of the preview: its peak is the process's peak from here on.
    long pdfPeak = -1;
    if (!floor) {
        const QString pdf = QFileInfo(projectFile).absolutePath() + QStringLiteral("/peak.pdf");
        dialog.setSaveFileChooser([&pdf](QWidget *, const QString &, const QString &, const QString &) { return pdf; });
        dialog.findChild<QToolButton *>(QStringLiteral("pdf"))->click();
        BenchCheck::check(pdfPageCount(pdf) == pages, QStringLiteral("the PDF does not hold every page"));
        pdfPeak = statusKb("VmHWM");
        QFile::remove(pdf);
    }
    std::printf("peak %ld %ld %ld %d %ld\n", before, after, previewPeak, pages, pdfPeak);
    return BenchCheck::checkedExit();
}

struct Memory
{
    long beforeKb = -1;
    long afterKb = -1;
    long peakKb = -1;
    long pdfPeakKb = -1;
};

Memory measureMemory(const QString &projectFile, bool floor)
{
    QProcess process;
    QStringList arguments{QStringLiteral("--peak"), projectFile};
    if (floor)
        arguments << QStringLiteral("--floor");
    process.start(QCoreApplication::applicationFilePath(), arguments);
    Memory memory;
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return memory;
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    if (fields.size() >= 4 && fields.at(0) == "peak") {
        memory.beforeKb = fields.at(1).toLong();
        memory.afterKb = fields.at(2).toLong();
        memory.peakKb = fields.at(3).toLong();
        memory.pdfPeakKb = fields.value(5, "-1").toLong();
    }
    return memory;
}

Result measure(const QString &root, int count, int rounds)
{
    const QString projectFile = makeProject(root, count);
    Project project(projectFile);
    const QString pdf = root + QStringLiteral("/bericht-%1.pdf").arg(count);
    const QString replay = root + QStringLiteral("/replay-%1.pdf").arg(count);

    std::vector<qint64> previewTimes, layoutTimes, pdfTimes, replayTimes;
    std::vector<double> previewRatios, pdfRatios;
    Result result;
    for (int round = 0; round <= rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const QVector<PrintPage> pages = layOut(project);
        const qint64 layoutTime = timer.nsecsElapsed();

        PrintDialog dialog;
        dialog.setProject(&project);
        dialog.setSaveFileChooser([&pdf](QWidget *, const QString &, const QString &, const QString &) { return pdf; });
        dialog.resize(1200, 900);
        dialog.show();
        BenchCheck::check(QTest::qWaitForWindowExposed(&dialog), QStringLiteral("the print dialog does not show"));
        QFile::remove(pdf);

        const qint64 previewTime = createPreview(dialog);
        result.pages = pages.size();
        BenchCheck::check(dialog.pages().size() == pages.size() && !pages.isEmpty(),
                          QStringLiteral("the preview holds %1 pages, the layout %2")
                              .arg(dialog.pages().size())
                              .arg(pages.size()));
        BenchCheck::check(dialog.placedPages().value(0, -1) == 0, QStringLiteral("the preview does not show page 1"));

        timer.restart();
        dialog.findChild<QToolButton *>(QStringLiteral("pdf"))->click();
        const qint64 pdfTime = timer.nsecsElapsed();
        timer.restart();
        paintToPdf(pages, dialog.firstNumberedPage(), replay);
        const qint64 replayTime = timer.nsecsElapsed();
        if (round == 0) {
            const int ours = pdfPageCount(pdf);
            const int bare = pdfPageCount(replay);
            BenchCheck::check(ours == pages.size() && bare == pages.size(),
                              QStringLiteral("the PDFs hold %1 and %2 pages, the report %3")
                                  .arg(ours)
                                  .arg(bare)
                                  .arg(pages.size()));
            const int ourImages = pdfImageCount(pdf);
            const int bareImages = pdfImageCount(replay);
            BenchCheck::check(ourImages > 0 && ourImages == bareImages,
                              QStringLiteral("the PDFs show %1 and %2 images").arg(ourImages).arg(bareImages));
            continue; // warm-up
        }
        layoutTimes.push_back(layoutTime);
        previewTimes.push_back(previewTime);
        previewRatios.push_back(double(previewTime) / double(layoutTime));
        pdfTimes.push_back(pdfTime);
        replayTimes.push_back(replayTime);
        pdfRatios.push_back(double(pdfTime) / double(replayTime));
    }
    result.previewMs = median(previewTimes) / 1e6;
    result.layoutMs = median(layoutTimes) / 1e6;
    const Memory preview = measureMemory(projectFile, false);
    const Memory floor = measureMemory(projectFile, true);

    std::printf("inspections %d, %d pages, rounds %d (medians)\n", count, result.pages, rounds);
    std::printf("  preview (Erstellen to the first paint): %s ms   floor, layout alone: %s ms\n",
                qPrintable(spread(previewTimes)), qPrintable(spread(layoutTimes)));
    std::printf("  PDF:                                    %s ms   floor, the pages painted onto a bare PDF writer: %s ms\n",
                qPrintable(spread(pdfTimes)), qPrintable(spread(replayTimes)));
    printRatios("preview/layout", previewRatios, "at most 1.2");
    printRatios("PDF/bare PDF", pdfRatios, "at most 1.3");
    std::printf("  resident memory added: preview %.1f MB (peak %.1f MB over the start), the laid-out pages alone "
                "%.1f MB (peak %.1f MB)\n",
                (preview.afterKb - preview.beforeKb) / 1024.0, (preview.peakKb - preview.beforeKb) / 1024.0,
                (floor.afterKb - floor.beforeKb) / 1024.0, (floor.peakKb - floor.beforeKb) / 1024.0);
    std::printf("  resident memory peak over the open project through preview and PDF: %.1f MB (%.1f MB at the start)\n",
                (preview.pdfPeakKb - preview.beforeKb) / 1024.0, preview.beforeKb / 1024.0);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    isolateHome(home);
    QApplication app(argc, argv);
    reportToConsole();
    quietMessages();
    const QString root = useProjectsRoot(home);

    if (argc >= 3 && std::strcmp(argv[1], "--peak") == 0)
        return peakRun(QFile::decodeName(argv[2]), argc >= 4 && std::strcmp(argv[3], "--floor") == 0);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    const Result small = measure(root, count, rounds);
    const Result large = measure(root, count * 10, rounds);
    const double pageGrowth = double(large.pages) / small.pages;
    const double previewGrowth = large.previewMs / small.previewMs;
    std::printf("growth from %d to %d inspections: pages %.2fx, preview %.2fx, layout %.2fx; preview growth over "
                "page growth %.2f (goal at most 1.2)\n",
                count, count * 10, pageGrowth, previewGrowth, large.layoutMs / small.layoutMs,
                previewGrowth / pageGrowth);
    return BenchCheck::checkedExit();
}
