/*
 * Tests the print-job layer: how jobs are collected from a project or an inspection, how
 * observation rows get their colours, how photo layouts map to grid sizes, and how the Printer
 * runners turn a job into pages. init puts every Config option the tests touch back to one
 * baseline and opens a fresh ReporterCapture, and cleanup fails the test if anything reported an
 * error. The helpers in the anonymous namespace build a small one-row inspection job and coloured
 * test photos. Other helpers read the rendered pages back through PageContent as page titles,
 * image rectangles or joined text. Two tests write a PDF and extract its text, so they check what
 * a reader actually gets.
 */
#include "foundation/config.h"
#include "foundation/firm.h"
#include "foundation/firmstore.h"
#include "foundation/global.h"
#include "reports/printer.h"
#include "reports/printjobs.h"
#include "project/project.h"
#include "support/model/inspections.h"
#include "support/pagecontent.h"
#include "support/reportpdf.h"
#include "support/testenv.h"

#include "printfixture.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <QtTest>

#include <memory>

namespace {

// Tests change the global Config directly, so init must reset every option a test sets, or the
// setting leaks into the next test.
Config &config()
{
    return *Global::instance()->config();
}

// Flattens each job to "type:sectionName", e.g. "fotoPages:Nord 1", so one string-list compare
// checks both the kind and the order of the jobs.
QStringList types(const QVector<PrintJob> &jobs)
{
    QStringList result;
    for (const PrintJob &job : jobs)
        result << job.type + QLatin1Char(':') + job.sectionName;
    return result;
}

// The title of each page: the first bold 25 px text.
QStringList pageTitles(const QVector<PrintPage> &pages)
{
    QStringList titles;
    for (const PrintPage &page : pages) {
        for (const PageContent::Text &text : PageContent::texts(page)) {
            // Only the first 25 px text of a page counts. A page with no such text adds nothing,
            // so the list can be shorter than the page vector.
            if (text.font.pixelSize() == 25) {
                titles << text.text;
                break;
            }
        }
    }
    return titles;
}

// The norm is both the first short-header entry and the norm header, followed by fifteen
// placeholder headers k1 to k15. The single row sits at 4 m of a 10 m section with category 2,
// which rowColours maps to (127, 0, 158), the colour inspectionRunnerColoursTheRows expects.
PrintJob inspectionJob(const QString &norm)
{
    PrintJob job;
    job.type = QStringLiteral("inspectionPages");
    job.shortHeader = QStringList{norm};
    job.normHeader = QStringList{norm};
    for (int i = 1; i <= 15; ++i)
        job.shortHeader << QStringLiteral("k%1").arg(i);
    job.sectionName = QStringLiteral("Haltung 9");
    job.startNode = QStringLiteral("A");
    job.endNode = QStringLiteral("B");
    job.length = 10;
    job.flowColorKind = 1;
    ObservationRow row;
    row.distance = 4;
    row.label = QStringLiteral("BAB");
    row.text = QStringLiteral("Riss längs");
    row.category = 2;
    job.rows << row;
    return job;
}

// Each 50 x 40 image is filled with red 30 * i, so the photos differ from one another. For the
// five photos used here the red runs 0, 30, … 120, well inside 0 to 255.
QVector<QImage> photos(int n)
{
    QVector<QImage> result;
    for (int i = 0; i < n; ++i) {
        QImage image(50, 40, QImage::Format_RGB32);
        image.fill(QColor(30 * i, 90, 160));
        result << image;
    }
    return result;
}

// Collects image rectangles in the order page.elements() yields them. photoRunnerFollowsTheLayout
// uses the first one's top as the top of the first row.
QVector<QRectF> photoRects(const PrintPage &page)
{
    QVector<QRectF> rects;
    for (const PrintElement &e : page.elements()) {
        if (e.kind() == PrintElement::Image)
            rects << e.rect();
    }
    return rects;
}

} // namespace

class TestPrintJobs : public QObject
{
    Q_OBJECT

private slots:
    // The environment must exist before Global::instance() is first called. firstStart lives only
    // for this function, so the messages of that first start are never seen by cleanup's check.
    void initTestCase()
    {
        env.reset(new TestEnvironment);
        ReporterCapture firstStart; // the first start tells where the projects go
        Global::instance();
    }
    // Baseline for each test: no classification, text report on, no damage colours, photo style 0,
    // pipeline layout 0.
    void init()
    {
        config().setClassifyFlag(false);
        config().setMakeTextReport(true);
        config().setColorDamage(false);
        config().setFotoStyle(0);
        config().setPipelineLayout(0);
        capture.reset(new ReporterCapture);
    }
    void cleanup()
    {
        // Any error reported during the test fails it, with all messages joined as the failure
        // text. The capture is then dropped so the next init starts a clean one.
        QVERIFY2(capture->errors().isEmpty(), qPrintable(capture->errors().join(QLatin1Char('\n'))));
        capture.reset();
    }

    // Without classification the category picks the colour: 1 to 4 have their own colours and 0
    // and 5 are black. With classification the damage class picks a configured class colour at
    // index class - 1, so class 3 reads index 2, i.e. (10, 220, 30). Classes 0 and -1 give black.
    void rowColours_data()
    {
        QTest::addColumn<bool>("classify");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("damageClass");
        QTest::addColumn<QColor>("expected");
        // Must equal the colour rowColours stores at class-colour index 2.
        const QColor configured(10, 220, 30);
        QTest::newRow("category 0") << false << 0 << 3 << QColor(Qt::black);
        QTest::newRow("category 1") << false << 1 << 0 << QColor(200, 50, 50);
        QTest::newRow("category 2") << false << 2 << 0 << QColor(127, 0, 158);
        QTest::newRow("category 3") << false << 3 << 0 << QColor(0, 74, 158);
        QTest::newRow("category 4") << false << 4 << 0 << QColor(55, 23, 23);
        QTest::newRow("category 5") << false << 5 << 0 << QColor(Qt::black);
        QTest::newRow("class 3 takes class colour 2") << true << 1 << 3 << configured;
        QTest::newRow("class 0") << true << 1 << 0 << QColor(Qt::black);
        QTest::newRow("class -1") << true << 1 << -1 << QColor(Qt::black);
        QTest::newRow("class 6 beyond the colours") << true << 1 << 6 << QColor(Qt::black);
    }
    void rowColours()
    {
        QFETCH(bool, classify);
        QFETCH(int, category);
        QFETCH(int, damageClass);
        QFETCH(QColor, expected);
        config().setClassifyFlag(classify);
        config().setClassColor(2, QColor(10, 220, 30));
        // Index 4 is set as well, so the class-6 row (index 5) shows that an index past the set
        // colours still yields black and not some configured colour.
        config().setClassColor(4, QColor(1, 2, 3));
        ObservationRow row;
        row.category = category;
        row.damageClass = damageClass;
        // Two identical rows: both must come out coloured, not just the first.
        QVector<ObservationRow> rows{row, row};
        colorObservationRows(rows);
        QCOMPARE(rows.at(0).color, expected);
        QCOMPARE(rows.at(1).color, expected);
    }

    // Layouts 0 to 5 are grids without texts, 6 and 7 are one column with texts, and 8 and -1 both
    // give the 3 x 3 grid without texts.
    void photoLayoutTable_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("texts");
        QTest::newRow("0") << 0 << 1 << 2 << false;
        QTest::newRow("1") << 1 << 1 << 3 << false;
        QTest::newRow("2") << 2 << 2 << 2 << false;
        QTest::newRow("3") << 3 << 2 << 3 << false;
        QTest::newRow("4") << 4 << 3 << 2 << false;
        QTest::newRow("5") << 5 << 3 << 3 << false;
        QTest::newRow("6") << 6 << 1 << 2 << true;
        QTest::newRow("7") << 7 << 1 << 3 << true;
        QTest::newRow("8") << 8 << 3 << 3 << false;
        QTest::newRow("-1") << -1 << 3 << 3 << false;
    }
    void photoLayoutTable()
    {
        QFETCH(int, layout);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(bool, texts);
        QCOMPARE(photoColumns(layout), columns);
        QCOMPARE(photoRows(layout), rows);
        QCOMPARE(photoLayoutHasTexts(layout), texts);
    }

    // The grid layouts lay the photos out by columns and rows without texts, even though the
    // inspections always hand texts; layouts 6 and 7 print one photo to a row beside its texts.
    void photoRunnerFollowsTheLayout_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("texts");
        QTest::addColumn<int>("photosInFirstRow");
        // Five photos per job, so the page count follows the photos per page. 2 x 2 holds 4, which
        // gives 2 pages. Layout 5 (3 x 3) holds 9, which gives 1 page. Layout 6 holds 2 per page,
        // which gives 3 pages (2, 2, 1). Layout 7 holds 3 per page, which gives 2 pages.
        QTest::newRow("2 x 2") << 2 << 2 << false << 2;
        QTest::newRow("3 x 3") << 5 << 1 << false << 3;
        QTest::newRow("1 x 2 with texts") << 6 << 3 << true << 1;
        QTest::newRow("1 x 3 with texts") << 7 << 2 << true << 1;
    }
    void photoRunnerFollowsTheLayout()
    {
        QFETCH(int, layout);
        QFETCH(int, pages);
        QFETCH(bool, texts);
        QFETCH(int, photosInFirstRow);
        config().setFotoStyle(layout);
        PrintJob job;
        job.type = QStringLiteral("fotoPages");
        job.shortHeader = QStringList{QStringLiteral("EN_13508_2")};
        job.sectionName = QStringLiteral("Haltung 9");
        job.photos = photos(5);
        // Three texts per photo in order (timecode, distance, name), 15 in all. The grid layouts
        // receive them too and must leave them out.
        for (int i = 0; i < 5; ++i)
            job.photoTexts << QStringLiteral("00:00:0%1").arg(i) << QStringLiteral("%1.00m").arg(i)
                           << QStringLiteral("Foto %1").arg(i);

        const QVector<PrintPage> result = Printer::runFotoPages(job);
        QCOMPARE(result.size(), pages);
        const QVector<QRectF> rects = photoRects(result.first());
        QVERIFY(!rects.isEmpty());
        // Photos whose top lies near the first photo's top are counted as the first row.
        const int inFirstRow = int(std::count_if(rects.cbegin(), rects.cend(), [&](const QRectF &r) {
            return PageContent::near(r.top(), rects.first().top());
        }));
        QCOMPARE(inFirstRow, photosInFirstRow);
        const QString text = PageContent::joinedText(result.first());
        // "Foto 0" is a photo text and "Timecode" a column heading; both appear only in the
        // layouts with texts.
        QCOMPARE(text.contains(QStringLiteral("Foto 0")), texts);
        QCOMPARE(text.contains(QStringLiteral("Timecode")), texts);

        // The same photos through the video runner with one name per photo; its "Name" heading
        // follows the same texts rule.
        job.type = QStringLiteral("fotoPagesVideo");
        job.photoTexts = QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                     QStringLiteral("d"), QStringLiteral("e")};
        const QVector<PrintPage> byName = Printer::runFotoPagesVideo(job);
        QCOMPARE(PageContent::joinedText(byName.first()).contains(QStringLiteral("Name")), texts);
    }

    // The text report of an ISYBAU 2001 inspection depends on the MakeTextReport option; every
    // other standard always has it, with the observation list only while the option is on.
    void inspectionRunnerSections_data()
    {
        QTest::addColumn<QString>("norm");
        QTest::addColumn<bool>("textReport");
        QTest::addColumn<QStringList>("titles");
        const QString report = QStringLiteral("Haltungs-Bericht");
        const QString graphic = QStringLiteral("Haltungs-Graphik");
        // The ISYBAU 2001 rows lose the report page when the option is off. The EN row keeps the
        // report page with the option off, only without the list.
        QTest::newRow("ISYBAU 2001, off") << QStringLiteral("ISYBAU2001") << false << QStringList{graphic};
        QTest::newRow("ISYBAU 2001, on") << QStringLiteral("ISYBAU2001") << true << QStringList{report, graphic};
        QTest::newRow("EN, off") << QStringLiteral("EN_13508_2") << false << QStringList{report, graphic};
        QTest::newRow("DWA, on") << QStringLiteral("DWA_M149_2") << true << QStringList{report, graphic};
    }
    void inspectionRunnerSections()
    {
        QFETCH(QString, norm);
        QFETCH(bool, textReport);
        QFETCH(QStringList, titles);
        config().setMakeTextReport(textReport);
        const QVector<PrintPage> pages = Printer::runInspectionPages(inspectionJob(norm), false);
        QCOMPARE(pageTitles(pages), titles);
        // The observation list of the text report.
        const bool listed = PageContent::joinedText(pages.first()).contains(QStringLiteral("Riss längs"))
            && pageTitles({pages.first()}).value(0) == QLatin1String("Haltungs-Bericht");
        // The list ("Riss längs" on a first page titled Haltungs-Bericht) is expected only when
        // the report page exists and the option is on. So the EN row with the option off expects a
        // report without the list.
        QCOMPARE(listed, titles.size() == 2 && textReport);
    }

    // Observations crowded into a few decimetres, each with a remark of two lines: their labels
    // in the graphic have no room and are cut. Whatever the settings, every word of every
    // observation's text is in the report a reader gets, and the cut labels are not repeated
    // where the observation list already carries them.
    void crowdedRemarksAreInTheReportWhole_data()
    {
        QTest::addColumn<int>("normKind");
        QTest::addColumn<bool>("textReport");
        QTest::addColumn<int>("layout");
        // Each row is a norm kind, the text-report option and a pipeline layout, and covers both
        // norms with the list off and on; layout 1 is the case of labels on both sides.
        QTest::newRow("EN, defaults") << int(NormEN135082) << false << 0;
        QTest::newRow("ISYBAU 2001, defaults") << int(NormIsybau2001) << false << 0;
        QTest::newRow("EN, labels on both sides") << int(NormEN135082) << false << 1;
        QTest::newRow("EN, with the observation list") << int(NormEN135082) << true << 0;
        QTest::newRow("ISYBAU 2001, with the observation list") << int(NormIsybau2001) << true << 0;
    }
    void crowdedRemarksAreInTheReportWhole()
    {
        QFETCH(int, normKind);
        QFETCH(bool, textReport);
        QFETCH(int, layout);
        config().setMakeTextReport(textReport);
        config().setPipelineLayout(layout);

        QTemporaryDir root;
        auto inspection = makeInspection(normKind);
        inspection->setFolder(root.path());
        // The file name's extension goes with the norm kind: .lh for ISYBAU 2001 and .xml
        // otherwise.
        inspection->setFileName(normKind == NormIsybau2001 ? QStringLiteral("H1.lh") : QStringLiteral("H1.xml"));
        InspectionHeader header = inspection->mainData();
        header.sectionName = QStringLiteral("Haltung 14");
        header.startNode = QStringLiteral("S1");
        header.endNode = QStringLiteral("S2");
        header.inspectionLength = 20;
        inspection->setMainData(header);
        QStringList remarks;
        // Fourteen observations at 10.00, 10.05, … 10.65 m, i.e. 14 labels within 65 cm. clockFrom
        // alternates 3 and 9. Each remark has two lines and numbered first and last words such as
        // Anfang1 and Ende1.
        for (int i = 0; i < 14; ++i) {
            ObservationRecord o = observation(10 + 0.05 * i, normKind == NormEN135082 ? QStringLiteral("BAB")
                                                                                    : QStringLiteral("RLAO"));
            o.videoTime = QTime(0, 2, i);
            o.clockFrom = i % 2 == 0 ? 3 : 9;
            o.remark = QStringLiteral("Anfang%1 Wurzeleinwuchs am Stutzen, Scherben im Gerinne und Ablagerungen "
                                      "über die ganze Sohle bis Mitte%1\nzweite Zeile mit Verformung, Korrosion "
                                      "und Schaden am Rohrverbinder Ende%1")
                           .arg(i + 1);
            remarks << o.remark;
            appendObservations(*inspection, {o});
        }
        // Arguments as in inspectionJobs: inspection pages yes, photo pages no, so exactly one
        // job.
        const QVector<PrintJob> jobs = collectInspectionJobs(inspection.get(), true, false);
        QCOMPARE(jobs.size(), 1);
        const QVector<PrintPage> pages = Printer::runInspectionPages(jobs.first(), false);

        const QString path = root.filePath(QStringLiteral("bericht.pdf"));
        // The pages are written to PDF and their text extracted page by page, so the check covers
        // what a reader can find, not just the texts stored in the elements.
        QVERIFY(ReportPdf::write(path, pages));
        QString text;
        for (int p = 1; p <= pages.size(); ++p)
            text += ReportPdf::layoutText(path, p);
        // Whole words: "Ende1" is no part of "Ende10".
        const QRegularExpression separators(QStringLiteral("[\\s,]+"));
        const QStringList found = text.split(separators, Qt::SkipEmptyParts);
        // A set of the whole extracted words, so each remark word is looked up as a whole word and
        // not as a substring.
        const QSet<QString> words(found.cbegin(), found.cend());
        QStringList missing;
        // Every word of every remark must be found. The missing ones are gathered for the failure
        // message together with the page count.
        for (const QString &remark : qAsConst(remarks)) {
            for (const QString &word : remark.split(separators, Qt::SkipEmptyParts)) {
                if (!words.contains(word))
                    missing << word;
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 pages; missing: %2").arg(pages.size()).arg(missing.join(QLatin1Char(' ')))));
        // The labels were cut (else this shows nothing); the whole texts follow the graphic only
        // where no list carries them.
        QVERIFY(text.contains(QChar(0x2026)));
        int listPages = 0;
        for (const PrintPage &page : pages)
            listPages += PageContent::joinedText(page).contains(QStringLiteral("Beschriftungen der Graphik")) ? 1 : 0;
        // The label list after the graphic appears exactly when the text report is off. With the
        // report on, its observation list already carries the whole texts.
        QCOMPARE(listPages > 0, !textReport);
    }

    // Handed to a sink one by one, the inspection pages are the very pages the runner returns:
    // the observation list, the graphic and the list of the labels it cut, in order, with the
    // same texts and the same images (one letterhead ground and flow icon for every page, so a
    // PDF embeds each once).
    void inspectionRunnerHandsOverThePagesOneByOne_data()
    {
        QTest::addColumn<bool>("textReport");
        QTest::newRow("with the observation list") << true;
        QTest::newRow("with the list of cut labels") << false;
    }
    void inspectionRunnerHandsOverThePagesOneByOne()
    {
        QFETCH(bool, textReport);
        config().setMakeTextReport(textReport);
        PrintJob job = inspectionJob(QStringLiteral("EN_13508_2"));
        // Enough rows for several pages of the list, crowded at one place so that the graphic
        // cuts their labels.
        job.rows.clear();
        // 150 rows: the first 100 every 10 cm from 0 to 9.9 m, the last 50 all at 9.9 m, so rows
        // 99 to 149 share one place. Their long texts need more than one label line.
        for (int i = 0; i < 150; ++i) {
            ObservationRow row;
            row.distance = i < 100 ? 0.1 * i : 9.9;
            row.label = QStringLiteral("BAB");
            row.text = QStringLiteral("Riss %1 längs mit einer Bemerkung, die im Etikett der Graphik mehr als eine "
                                      "Zeile braucht")
                           .arg(i);
            job.rows << row;
        }
        const QVector<PrintPage> returned = Printer::runInspectionPages(job, false);
        QVector<PrintPage> handed;
        // The sink overload hands each page to the callback and returns the page count, which must
        // match what the callback received.
        const int count = Printer::runInspectionPages(job, false, [&handed](const PrintPage &page) {
            handed.append(page);
        });
        QCOMPARE(count, handed.size());
        // Same titles in the same order as the returned vector, so the sink skips, adds and
        // reorders nothing.
        QCOMPARE(pageTitles(handed), pageTitles(returned));
        // The observation list takes several pages; without it the report is its header table.
        QCOMPARE(pageTitles(handed).count(QStringLiteral("Haltungs-Bericht")) > 1, textReport);
        QVERIFY(pageTitles(handed).contains(QStringLiteral("Haltungs-Graphik")));
        QStringList texts;
        QSet<qint64> images;
        // Page by page: equal joined text and an equal number of images. Each handed image's
        // cacheKey goes into one set for all pages.
        for (int i = 0; i < handed.size(); ++i) {
            QCOMPARE(PageContent::joinedText(handed.at(i)), PageContent::joinedText(returned.at(i)));
            QList<qint64> handedImages;
            QList<qint64> returnedImages;
            for (const PageContent::Placed &placed : PageContent::elements(handed.at(i))) {
                if (placed.element.kind() == PrintElement::Image)
                    handedImages << placed.element.image().cacheKey();
            }
            for (const PageContent::Placed &placed : PageContent::elements(returned.at(i))) {
                if (placed.element.kind() == PrintElement::Image)
                    returnedImages << placed.element.image().cacheKey();
            }
            QCOMPARE(handedImages.size(), returnedImages.size());
            images.unite(QSet<qint64>(handedImages.cbegin(), handedImages.cend()));
            texts << PageContent::joinedText(handed.at(i));
        }
        // The letterhead's ground and logo and the flow icon: the same few images throughout.
        QVERIFY(images.size() <= 3);
        // The label-list heading appears somewhere exactly when the observation list is off.
        QCOMPARE(texts.join(QLatin1Char(' ')).contains(QStringLiteral("Beschriftungen der Graphik")), !textReport);
    }

    // A word wider than its label in the graphic is broken across lines there, where it can be
    // neither read nor found: the label is given whole after the graphic, as a cut one is. Labels
    // whose words all fit are not repeated.
    void aWordTooWideForItsLabelIsGivenWholeAfterTheGraphic_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("listed");
        // A single unbroken word long enough to exceed a label's width.
        const QString word = QStringLiteral("Wurzeleinwuchsbeseitigungsmaßnahmenprotokollnummerierungsverfahren");
        QTest::newRow("one word too wide") << word << true;
        QTest::newRow("too wide among short words") << QStringLiteral("Riss am ") + word + QStringLiteral(" längs") << true;
        // The same letters split by blanks must not be listed, so the decision goes word by word
        // and not by the length of the whole text.
        QTest::newRow("the same letters in short words")
            << QStringLiteral("Wurzel einwuchs beseitigungs maßnahmen protokoll nummerierungs verfahren") << false;
        // Leading, doubled and trailing blanks, a tab and a line break around short words must not
        // count as one long word.
        QTest::newRow("short words across blanks and a line break")
            << QStringLiteral("  Riss längs\n\tam   Stutzen ") << false;
    }
    void aWordTooWideForItsLabelIsGivenWholeAfterTheGraphic()
    {
        QFETCH(QString, text);
        QFETCH(bool, listed);
        config().setMakeTextReport(false);
        PrintJob job = inspectionJob(QStringLiteral("EN_13508_2"));
        job.rows.clear();
        // Rows at 0, 3 and 6 m. Only the middle row carries the test text; the others read "Riss
        // 0" and "Riss 2" and fit their labels.
        for (int i = 0; i < 3; ++i) {
            ObservationRow row;
            row.distance = 3.0 * i;
            row.label = QStringLiteral("BAB");
            row.text = i == 1 ? text : QStringLiteral("Riss %1").arg(i);
            job.rows << row;
        }
        QStringList texts;
        for (const PrintPage &page : Printer::runInspectionPages(job, false))
            texts << PageContent::joinedText(page);
        const QString all = texts.join(QLatin1Char(' '));
        // Searched over all pages joined. When listed, the text after the heading must hold the
        // test text whole and must not hold "Riss 0", a label that fits.
        const int list = all.indexOf(QStringLiteral("Beschriftungen der Graphik"));
        QCOMPARE(list >= 0, listed);
        if (listed) {
            const QString given = all.mid(list);
            QVERIFY2(given.contains(text), qPrintable(given));
            QVERIFY(!given.contains(QStringLiteral("Riss 0")));
        }
    }

    // The rows reach the pipe graphic coloured: with colour damage on, the label takes the
    // colour of its code group.
    void inspectionRunnerColoursTheRows()
    {
        config().setColorDamage(true);
        const QVector<PrintPage> pages = Printer::runInspectionPages(inspectionJob(QStringLiteral("EN_13508_2")), false);
        // With the text report on (init's baseline) the graphic is the last page, which the title
        // check confirms.
        const PrintPage &graphic = pages.last();
        QCOMPARE(pageTitles({graphic}), QStringList{QStringLiteral("Haltungs-Graphik")});
        bool found = false;
        for (const PageContent::Text &text : PageContent::texts(graphic)) {
            if (text.text.contains(QStringLiteral("BAB"))) {
                // Each label containing BAB must carry the category-2 colour, as in the rowColours
                // table.
                QCOMPARE(text.color, QColor(127, 0, 158));
                found = true;
            }
        }
        QVERIFY(found);
    }

    // A designed letterhead replaces the standard one; one whose bytes do not read falls back
    // to the standard letterhead, so the report never goes out without one.
    void letterheadOfTheCurrentFirm()
    {
        // A small designed letterhead: a group holding one text element. Letterheads are compared
        // by their serialized bytes.
        PrintElement designed = PrintElement::makeGroup(QRectF(75, 75, 600, 100), true);
        designed.addChild(PrintElement::makeText(QRectF(0, 0, 200, 20), QStringLiteral("Entworfen"),
                                                 Printer::font(10), Qt::AlignLeft, Qt::black, false));
        Firm firm;
        firm.setName(QStringLiteral("Firma"));
        firm.setAddress(QStringLiteral("Adresse Eins"));
        firm.setContact(QStringLiteral("Kontakt Zwei"));
        firm.setCustom(designed.toByteArray());
        firm.setUseCustom(true);

        Printer printer;
        printer.setFirmLetterhead(firm);
        QCOMPARE(printer.letterhead().toByteArray(), designed.toByteArray());

        // Bytes that do not parse as an element must yield the standard letterhead built from the
        // firm's logo, address and contact.
        firm.setCustom(QByteArray("not an element"));
        printer.setFirmLetterhead(firm);
        Printer standard;
        standard.setLetterhead(firm.logo(), firm.address(), firm.contact());
        QCOMPARE(printer.letterhead().toByteArray(), standard.letterhead().toByteArray());

        // Valid custom bytes with useCustom off also give the standard letterhead.
        firm.setCustom(designed.toByteArray());
        firm.setUseCustom(false);
        printer.setFirmLetterhead(firm);
        QCOMPARE(printer.letterhead().toByteArray(), standard.letterhead().toByteArray());

        // The runners take the current firm of the store.
        FirmStore &store = *Global::instance()->firmStore();
        firm.setUseCustom(true);
        // The firm must be added and made current before the runner is called. The runner's first
        // page then starts with the designed letterhead as its first element. The firm is removed
        // afterwards so the store is left as it was found.
        QVERIFY(store.addFirm(firm));
        store.setCurrentFirm(firm.name());
        const QVector<PrintPage> pages = Printer::runInspectionPages(inspectionJob(QStringLiteral("EN_13508_2")), false);
        QCOMPARE(pages.first().elements().first().toByteArray(), designed.toByteArray());
        store.removeFirm(firm.name());
    }

    // Contents first whatever the order of the ticks, then per ticked inspection its inspection
    // pages before its photo pages.
    void projectJobs_data()
    {
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<bool>("contents");
        QTest::addColumn<bool>("inspection");
        QTest::addColumn<bool>("photos");
        QTest::addColumn<QStringList>("expected");
        // Each expected entry is "type:section": the contents take the print title, and H1.xml is
        // Nord 1 and H2.lh is Süd 2.
        const QString toc = QStringLiteral("createTOC:Titel");
        const QString n1 = QStringLiteral("inspectionPages:Nord 1");
        const QString f1 = QStringLiteral("fotoPages:Nord 1");
        const QString n2 = QStringLiteral("inspectionPages:Süd 2");
        const QString f2 = QStringLiteral("fotoPages:Süd 2");
        const QStringList both{QStringLiteral("H2.lh"), QStringLiteral("H1.xml")};
        // Ticked as H2.lh then H1.xml: the contents job comes first, then Süd 2 before Nord 1,
        // each with inspection pages before photo pages.
        QTest::newRow("all") << both << true << true << true << QStringList{toc, n2, f2, n1, f1};
        QTest::newRow("no contents") << both << false << true << true << QStringList{n2, f2, n1, f1};
        QTest::newRow("photos only") << both << true << false << true << QStringList{toc, f2, f1};
        QTest::newRow("one inspection") << QStringList{QStringLiteral("H1.xml")} << true << true << false
                                        << QStringList{toc, n1};
        // A name matching no inspection yields no jobs at all, even with inspection and photo
        // pages requested.
        QTest::newRow("unknown name") << QStringList{QStringLiteral("X.xml")} << false << true << true
                                      << QStringList{};
    }
    void projectJobs()
    {
        QFETCH(QStringList, ticked);
        QFETCH(bool, contents);
        QFETCH(bool, inspection);
        QFETCH(bool, photos);
        QFETCH(QStringList, expected);
        QTemporaryDir root;
        Project project(PrintFixture::makeProject(root.path()));
        // The fixture project always has two inspections; the checks below depend on that.
        QCOMPARE(project.inspectionCount(), 2);
        project.setPrintTitle(QStringLiteral("Titel"));
        const QVector<PrintJob> jobs = collectProjectJobs(project, ticked, contents, inspection, photos);
        QCOMPARE(types(jobs), expected);
        // Each photo job carries both photos of its inspection.
        for (const PrintJob &job : jobs) {
            if (job.type == QLatin1String("fotoPages"))
                QCOMPARE(job.photos.size(), 2);
        }
    }

    // The contents cover the ticked inspections only, are titled by the print title or else the
    // project's name, and name the first inspection's client.
    void contentsJob()
    {
        QTemporaryDir root;
        Project project(PrintFixture::makeProject(root.path(), QStringLiteral("Projekt Ost")));
        // The expected client follows whichever inspection the project lists first, so the test
        // does not depend on that order.
        const QString firstClient = project.inspections().first()->fileName() == QLatin1String("H1.xml")
            ? QStringLiteral("Stadt Nord")
            : QStringLiteral("Stadt Süd");
        // No print title is set yet, so the title falls back to the project name. value(0) yields
        // an empty job if nothing was collected, so the type check then fails without crashing.
        PrintJob toc = collectProjectJobs(project, {QStringLiteral("H2.lh")}, true, false, false).value(0);
        QCOMPARE(toc.type, QStringLiteral("createTOC"));
        QCOMPARE(toc.sectionName, QStringLiteral("Projekt Ost"));
        QCOMPARE(toc.client, firstClient);
        QCOMPARE(toc.entries.size(), 1);
        QCOMPARE(toc.entries.first().sectionName, QStringLiteral("Süd 2"));

        // Once set, the print title is used instead of the project name.
        project.setPrintTitle(QStringLiteral("Kanalnetz"));
        toc = collectProjectJobs(project, {QStringLiteral("H1.xml"), QStringLiteral("H2.lh")}, true, false, false)
                  .value(0);
        QCOMPARE(toc.sectionName, QStringLiteral("Kanalnetz"));
        QCOMPARE(toc.entries.size(), 2);

        const QVector<PrintPage> pages = Printer::runTocPages(toc);
        QCOMPARE(pages.size(), 1);
        const QString text = PageContent::joinedText(pages.first());
        QVERIFY2(text.contains(QStringLiteral("Kanalnetz")), qPrintable(text));
        QVERIFY2(text.contains(firstClient), qPrintable(text));
    }

    void inspectionJobs()
    {
        QTemporaryDir root;
        Project project(PrintFixture::makeProject(root.path()));
        Investigation *h1 = project.inspectionByName(QStringLiteral("H1.xml"));
        // The two flags select inspection pages and photo pages, in that order of jobs.
        QCOMPARE(types(collectInspectionJobs(h1, true, true)),
                 (QStringList{QStringLiteral("inspectionPages:Nord 1"), QStringLiteral("fotoPages:Nord 1")}));
        QCOMPARE(types(collectInspectionJobs(h1, false, true)), QStringList{QStringLiteral("fotoPages:Nord 1")});
        QVERIFY(collectInspectionJobs(h1, false, false).isEmpty());
        // A null inspection gives an empty list rather than a crash.
        QVERIFY(collectInspectionJobs(nullptr, true, true).isEmpty());
    }

private:
    // env lives for the whole test case; capture is replaced for every test.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<ReporterCapture> capture;
};

QTEST_MAIN(TestPrintJobs)
#include "tst_printjobs.moc"
