// The print jobs of inspections and projects, the colours of the report rows, and the runners
// that turn one job into pages.

#include "reports/printjobs.h"

#include "foundation/config.h"
#include "foundation/firm.h"
#include "foundation/firmstore.h"
#include "foundation/global.h"
#include "foundation/meterratioobserver.h"
#include "view3d/camera.h"
#include "view3d/viewer3d.h"
#include "model/investigation.h"
#include "reports/printer.h"
#include "project/project.h"

namespace {

// Without classification the rows take the colour of their code group.
QColor categoryColor(int category)
{
    // Codes 1 to 4 each have a colour of their own; 0, a negative code or any higher one falls to
    // black.
    switch (category) {
    case 1:
        return QColor(200, 50, 50);
    case 2:
        return QColor(127, 0, 158);
    case 3:
        return QColor(0, 74, 158);
    case 4:
        return QColor(55, 23, 23);
    default:
        return QColor(Qt::black);
    }
}

// The global config pointer is dereferenced without a check, so it must exist before any runner or
// row colouring is called.
const Config &config()
{
    return *Global::instance()->config();
}

// Through setFirmLetterhead, so a job gets the company's designed letterhead when it has a
// readable one, else the standard one.
void setCurrentLetterhead(Printer &printer)
{
    printer.setFirmLetterhead(Global::instance()->firmStore()->currentFirm());
}

struct PhotoLayout
{
    int columns;
    int rows;
};

PhotoLayout photoLayout(int layout)
{
    // Indexed by the configured photo style. For example, style 4 gives 3 columns by 2 rows, six
    // photos a page. Styles 6 and 7 repeat the sizes of 0 and 1 but are the styles with texts
    // (photoLayoutHasTexts). Any style outside 0 to 7 gets 3 by 3.
    static const PhotoLayout layouts[] = {{1, 2}, {1, 3}, {2, 2}, {2, 3}, {3, 2}, {3, 3}, {1, 2}, {1, 3}};
    if (layout < 0 || layout >= int(std::size(layouts)))
        return {3, 3};
    return layouts[layout];
}

} // namespace

void colorObservationRows(QVector<ObservationRow> &rows)
{
    const Config &c = config();
    // Read once, so every row of a call is coloured by the same mode.
    const bool classify = c.classifyFlag();
    for (ObservationRow &row : rows) {
        // With classification, damage class n takes the configured class colour n - 1: class 3
        // uses classColor(2), and class 0 or less stays black.
        if (!classify)
            row.color = categoryColor(row.category);
        else
            row.color = row.damageClass > 0 ? c.classColor(row.damageClass - 1) : QColor(Qt::black);
    }
}

int photoColumns(int layout)
{
    return photoLayout(layout).columns;
}

int photoRows(int layout)
{
    return photoLayout(layout).rows;
}

bool photoLayoutHasTexts(int layout)
{
    return layout == 6 || layout == 7;
}

// The lambdas keep the raw pointer and ask the inspection for its jobs only when make() runs, so
// the inspection must still exist then. A null inspection gives no sources.
QVector<JobSource> inspectionJobSources(Investigation *inspection, bool inspectionPages, bool photoPages)
{
    QVector<JobSource> sources;
    if (!inspection)
        return sources;
    if (inspectionPages)
        sources.append({QStringLiteral("inspectionPages"), [inspection] { return inspection->inspectionJobs(); }});
    if (photoPages)
        sources.append({QStringLiteral("photoPages"), [inspection] { return inspection->photoJobs(); }});
    return sources;
}

QVector<JobSource> projectJobSources(const Project &project, const QStringList &tickedNames, bool contents,
                                     bool inspectionPages, bool photoPages)
{
    QVector<JobSource> sources;
    const QList<Investigation *> all = project.inspections();
    if (contents) {
        QList<int> indexes;
        // Indexes follow the project's order of inspections, not the order of the ticked names.
        for (int i = 0; i < all.size(); ++i) {
            if (tickedNames.contains(all.at(i)->fileName()))
                indexes << i;
        }
        // No ticked inspection would mean every inspection to createTOC.
        if (!indexes.isEmpty()) {
            // An empty print title falls back to the project's name.
            const QString title = project.printTitle().isEmpty() ? project.name() : project.printTitle();
            // The table of contents is built now and captured by value, so each make() returns a
            // copy of this one job.
            const PrintJob toc = Project::createTOC(all, indexes, title);
            sources.append({QStringLiteral("createTOC"), [toc] { return QVector<PrintJob>{toc}; }});
        }
    }
    // Inspection sources follow the contents source, in ticked order. A name for which
    // inspectionByName gives null adds nothing.
    for (const QString &name : tickedNames)
        sources += inspectionJobSources(project.inspectionByName(name), inspectionPages, photoPages);
    return sources;
}

namespace {

// Calls every source's make() in order and joins the jobs, so the job order is the source order.
QVector<PrintJob> madeJobs(const QVector<JobSource> &sources)
{
    QVector<PrintJob> jobs;
    for (const JobSource &source : sources)
        jobs += source.make();
    return jobs;
}

} // namespace

QVector<PrintJob> collectInspectionJobs(Investigation *inspection, bool inspectionPages, bool photoPages)
{
    return madeJobs(inspectionJobSources(inspection, inspectionPages, photoPages));
}

QVector<PrintJob> collectProjectJobs(const Project &project, const QStringList &tickedNames, bool contents,
                                     bool inspectionPages, bool photoPages)
{
    return madeJobs(projectJobSources(project, tickedNames, contents, inspectionPages, photoPages));
}

// --- runners

void Printer::setFirmLetterhead(const Firm &firm)
{
    if (firm.useCustom()) {
        PrintElement designed;
        // The standard letterhead is also used when the company wants its designed one but the
        // stored bytes do not read.
        if (designed.fromByteArray(firm.custom())) {
            setCustomLetterhead(designed);
            return;
        }
    }
    setLetterhead(firm.logo(), firm.address(), firm.contact());
}

QVector<PrintPage> Printer::runInspectionPages(PrintJob job, bool graphicalDamages)
{
    QVector<PrintPage> pages;
    // The sink overload does the layout; this one only keeps every page it is handed.
    runInspectionPages(std::move(job), graphicalDamages, [&pages](const PrintPage &page) { pages.append(page); });
    return pages;
}

int Printer::runInspectionPages(PrintJob job, bool graphicalDamages, const PageSink &sink)
{
    const Config &c = config();
    // Any nonzero pipeline layout turns on the automatic label sides.
    const bool alternativeLayout = c.pipelineLayout() != 0;
    const bool colorDamage = c.colorDamage();

    Printer printer;
    int count = 0;
    // Set before any page is laid out, so that addPage hands each finished page to the caller's
    // sink and counts it instead of keeping it. The captured count lives until the return.
    printer.m_sink = [&sink, &count](const PrintPage &page) {
        ++count;
        sink(page);
    };
    setCurrentLetterhead(printer);
    printer.setShortHeader(job.shortHeader);
    printer.setNormHeader(job.normHeader);
    printer.setPoints(job.points);
    printer.setSectionData(job.startNode, job.endNode, job.section, job.sectionName, job.length, job.flowColorKind);
    printer.setGraphicalDamages(graphicalDamages);

    QVector<ObservationRow> rows = job.rows;
    colorObservationRows(rows);
    const bool textReport = c.makeTextReport();
    // The pipe report is dropped only when the standard's name is ISYBAU2001 and text reports are
    // off. An empty short header gives an empty name, so its report stays. With text reports off,
    // createPipeReport makes the header-table page without the list.
    if (job.shortHeader.value(0) != QLatin1String("ISYBAU2001") || textReport)
        printer.createPipeReport(rows, textReport);
    printer.createPipeGraphic(rows, alternativeLayout, colorDamage);
    // Without the observation list the graphic's labels are the only place of the texts: what
    // they had to cut follows them whole.
    if (!textReport)
        printer.createCutLabelList();
    return count;
}

namespace {

// The pages a runner hands to its sink, kept.
QVector<PrintPage> collectedPages(const PrintJob &job)
{
    QVector<PrintPage> pages;
    // Photo and contents jobs never draw damages on a pipe, so the flag is false.
    Printer::runJob(job, false, [&pages](const PrintPage &page) { pages.append(page); });
    return pages;
}

} // namespace

QVector<PrintPage> Printer::runFotoPages(PrintJob job)
{
    // The type is overwritten, so runJob takes the photo branch whatever type the job came with.
    job.type = QStringLiteral("fotoPages");
    return collectedPages(job);
}

QVector<PrintPage> Printer::runFotoPagesVideo(PrintJob job)
{
    job.type = QStringLiteral("fotoPagesVideo");
    return collectedPages(job);
}

QVector<PrintPage> Printer::runTocPages(PrintJob job)
{
    job.type = QStringLiteral("createTOC");
    return collectedPages(job);
}

int Printer::runJob(const PrintJob &job, bool graphicalDamages, const PageSink &sink)
{
    if (job.type == QLatin1String("inspectionPages"))
        return runInspectionPages(job, graphicalDamages, sink);
    const bool toc = job.type == QLatin1String("createTOC");
    const bool photos = job.type == QLatin1String("fotoPages");
    const bool photosByName = job.type == QLatin1String("fotoPagesVideo");
    // An unknown type lays out nothing and never calls the sink.
    if (!toc && !photos && !photosByName)
        return 0;

    Printer printer;
    int count = 0;
    printer.m_sink = [&sink, &count](const PrintPage &page) {
        ++count;
        sink(page);
    };
    setCurrentLetterhead(printer);
    if (toc) {
        // The highlight is a fixed red; whether the bar texts take it depends on the colorProjects
        // setting.
        printer.addTableOfContents(job.entries, job.sectionName, QColor(200, 0, 0), config().colorProjects(),
                                   job.client);
        return count;
    }
    const int layout = config().fotoStyle();
    // The texts beside the photos are what tells the two kinds of layout apart.
    const QStringList texts = photoLayoutHasTexts(layout) ? job.photoTexts : QStringList();
    printer.setSectionData(job.startNode, job.endNode, job.section, job.sectionName, job.length, 1);
    // Pages by name carry no header table, so the header lists are not set for them.
    if (photosByName) {
        printer.createFotoPagesByName(job.photos, photoColumns(layout), photoRows(layout), texts);
        return count;
    }
    printer.setShortHeader(job.shortHeader);
    printer.setNormHeader(job.normHeader);
    printer.createFotoPages(job.photos, photoColumns(layout), photoRows(layout), texts);
    return count;
}

double Printer::planSceneUnitsPerPixel(double scale)
{
    // Page pixels to millimetres to metres on paper, at 1 : scale in the field, in scene units.
    return scale * Global::instance()->meterRatio()->inverseScale() * 210.0 / 793.0 / 1000.0;
}

QVector<PrintPage> Printer::runPlanPage(const PlanSettings &plan, Viewer3D *viewer, const QString &elementId)
{
    // Without a viewer nothing can be rendered, so no page is made.
    if (!viewer)
        return {};
    // The plan is rendered at the size of its area on the page, so that one rendered pixel is
    // one page pixel; every later rendering (panning, print) keeps that size and so shows the
    // same part of the network at the same scale.
    const QSize area = planAreaSize(plan.paperSize, plan.orientation);
    // Without a camera the view is still rendered, but at whatever scale the camera already had.
    if (Camera *camera = viewer->camera())
        camera->setOrthoScale(planSceneUnitsPerPixel(plan.scale), area.width(), area.height());

    Printer printer;
    const Firm firm = Global::instance()->firmStore()->currentFirm();
    // Unlike the job runners, this ignores a designed letterhead.
    printer.setLetterhead(firm.logo(), firm.address(), firm.contact());
    QImage image;
    // Rendered only after the camera is set, so the image has the plan's scale and one image pixel
    // is one page pixel.
    viewer->renderToImage(image, area.width(), area.height());
    printer.setPlanData(plan.scale, plan.customer, plan.city, plan.street, plan.title, plan.commentary,
                        plan.date.toString(QStringLiteral("dd.MM.yyyy")));
    printer.createSitePlanPage(image, elementId, plan.paperSize, plan.orientation, plan.letterheadPosition,
                               plan.legendPosition);
    // No sink is set, so the finished page was kept in the generator's pages.
    return printer.pages();
}
