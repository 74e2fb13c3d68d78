// Times the inspection pages of an EN 13508-2 inspection with many observations from the print
// job to a PDF file (the runner lays out the pipe report and the pipe graphic, a painter puts the
// pages on a PDF printer, as the print dialog does) against a bare QPdfWriter that replays the
// very same pages, recorded once beforehand, into a PDF. The replay does the same work as the
// report: every page's images are drawn from the very images the pages hold, so that the PDF
// embeds each of them once, as the report's does; everything else replays from a picture.
//
// Each round times the report and then the replay, and the ratio (report time / replay time; the
// goal is at most 1.3) is taken round by round: its minimum, median and maximum are printed for
// each number of observations, with how the report's time per page grows from the first number
// to the last (the goal is linear: about 1.0). The peak memory (resident set) of the report is
// measured in a process of its own that makes only the report, next to what that process held
// before the report began.
//
// Usage: bench_reportpdf [observations ...] [-r rounds] [-k folder]
//   (defaults: 1000 10000, 5 rounds; -k keeps the PDFs of the last round in that folder)

#include "foundation/global.h"
#include "model/en135082.h"
#include "reports/printer.h"
#include "../benchcheck.h"
#include "../benchsupport.h"
#include "../consolereporter.h"
#include "../eninspection.h"
#include "../pagereplay.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace BenchSupport;
using namespace PageReplay;

namespace {

struct Phases
{
    qint64 layout = 0;
    qint64 painting = 0;
};

// Ours: the runner's pages painted onto a PDF printer as the print dialog paints them, each as
// soon as it is laid out.
int reportToPdf(const PrintJob &job, const QString &path, Phases *phases)
{
    QElapsedTimer timer;
    timer.start();
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QPainter painter(&printer);
    const double factor = QPicture().logicalDpiX() / 96.0;
    const QRect viewport = painter.viewport();
    painter.setViewport(viewport.x(), viewport.y(), int(std::lround(viewport.width() * factor)),
                        int(std::lround(viewport.height() * factor)));
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    qint64 painting = 0;
    int painted = 0;
    const int pages = Printer::runInspectionPages(job, false, [&](const PrintPage &page) {
        QElapsedTimer paintTimer;
        paintTimer.start();
        if (painted++ > 0)
            printer.newPage();
        page.paint(&painter, 1);
        painting += paintTimer.nsecsElapsed();
    });
    painter.end();
    phases->painting = painting;
    phases->layout = timer.nsecsElapsed() - painting;
    return pages;
}

struct Peak
{
    long beforeKb = -1;
    long peakKb = -1;
};

// In a process of its own: the report alone, and what the process held before and at its peak.
int peakRun(int count, const QString &folder)
{
    EN135082 inspection(QStringLiteral("de"));
    generateEnInspection(inspection, count);
    const PrintJob job = inspection.inspectionJobs().value(0);
    const long before = statusKb("VmRSS");
    Phases phases;
    const int pages = reportToPdf(job, folder + QStringLiteral("/peak.pdf"), &phases);
    std::printf("peak %ld %ld %d\n", before, statusKb("VmHWM"), pages);
    return 0;
}

Peak measurePeak(int count)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak"), QString::number(count)});
    Peak peak;
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return peak;
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() >= 3 && fields.at(0) == "peak") {
        peak.beforeKb = fields.at(1).toLong();
        peak.peakKb = fields.at(2).toLong();
    }
    return peak;
}


struct Result
{
    int pages = 0;
    double oursMs = 0;
    double replayMs = 0;
};

Result measure(int count, int rounds, const QString &folder)
{
    EN135082 inspection(QStringLiteral("de"));
    generateEnInspection(inspection, count);
    const PrintJob job = inspection.inspectionJobs().value(0);
    const QString ours = folder + QStringLiteral("/report-%1.pdf").arg(count);
    const QString replay = folder + QStringLiteral("/replay-%1.pdf").arg(count);

    QVector<RecordedPage> recorded;
    for (const PrintPage &page : Printer::runInspectionPages(job, false))
        recorded.append(record(page, 1));

    std::vector<qint64> oursTimes;
    std::vector<qint64> replayTimes;
    std::vector<double> ratios;
    Result result;
    Phases phases;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        result.pages = reportToPdf(job, ours, &phases);
        oursTimes.push_back(timer.nsecsElapsed());
        timer.restart();
        replayToPdf(recorded, replay);
        replayTimes.push_back(timer.nsecsElapsed());
        ratios.push_back(double(oursTimes.back()) / double(replayTimes.back()));
    }
    result.oursMs = median(oursTimes) / 1e6;
    result.replayMs = median(replayTimes) / 1e6;
    const Peak peak = measurePeak(count);
    std::printf("observations %d, rounds %d (medians)\n", count, rounds);
    // What was timed is what was meant: both files whole, with every page of the report.
    const int oursRead = pdfPageCount(ours);
    const int replayRead = pdfPageCount(replay);
    BenchCheck::check(oursRead == result.pages && replayRead == recorded.size() && result.pages > 0,
                      QStringLiteral("the PDFs hold %1 and %2 pages where %3 were laid out")
                          .arg(oursRead)
                          .arg(replayRead)
                          .arg(result.pages));
    std::printf("  report:  %9.1f ms  %5d pages  %9lld bytes\n", result.oursMs, result.pages,
                QFileInfo(ours).size());
    std::printf("  replay:  %9.1f ms  %5d pages  %9lld bytes\n", result.replayMs, recorded.size(),
                QFileInfo(replay).size());
    std::printf("  report of the last round: layout %.1f ms, painting and writing %.1f ms\n", phases.layout / 1e6,
                phases.painting / 1e6);
    std::printf("  ratio report/replay, round by round: min %.2f, median %.2f, max %.2f (goal at most 1.3)\n",
                *std::min_element(ratios.begin(), ratios.end()), median(ratios),
                *std::max_element(ratios.begin(), ratios.end()));
    std::printf("  report's peak memory (resident, in a process of its own): %.1f MB, %.1f MB of it held before "
                "the report began\n",
                peak.peakKb / 1024.0, peak.beforeKb / 1024.0);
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
    Global::instance();

    std::vector<int> counts;
    int rounds = 5;
    QString keep;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--peak") == 0 && i + 1 < argc)
            return peakRun(std::max(1, atoi(argv[i + 1])), home.path());
        if (std::strcmp(argv[i], "-r") == 0 && i + 1 < argc)
            rounds = std::max(1, atoi(argv[++i]));
        else if (std::strcmp(argv[i], "-k") == 0 && i + 1 < argc)
            keep = QFile::decodeName(argv[++i]);
        else
            counts.push_back(std::max(1, atoi(argv[i])));
    }
    if (counts.empty())
        counts = {1000, 10000};

    std::vector<Result> results;
    for (const int count : counts)
        results.push_back(measure(count, rounds, keep.isEmpty() ? home.path() : keep));
    if (results.size() > 1) {
        const Result &first = results.front();
        const Result &last = results.back();
        // Our time per page, last against first: 1.0 is linear growth in the page count.
        const double growth = (last.oursMs / last.pages) / (first.oursMs / first.pages);
        std::printf("time per page, %d against %d observations: %.2f (linear: 1.0); the replay's: %.2f\n",
                    counts.back(), counts.front(), growth,
                    (last.replayMs / last.pages) / (first.replayMs / first.pages));
    }
    return BenchCheck::checkedExit();
}
