/*
 * Drives the print dialog end to end as a Qt test: each slot builds a fixture project inside a
 * fresh temporary project root, opens a PrintDialog, sets its form widgets by object name and
 * presses its buttons. It then checks the pages the dialog made, the items in its preview scene,
 * the settings it writes and the PDFs it produces. The helpers in the anonymous namespace read
 * those results back: pdfinfo and pdfimages run as external processes, ReportPdf supplies word
 * boxes, and previewItemsOf sorts scene items into page bands. init resets the project root, the
 * configuration and the three settings groups before every slot, so no slot sees another's files
 * or choices. The save-file chooser and the print setup are lambdas set on the dialog, so no file
 * or printer window opens.
 */
#include "foundation/config.h"
#include "foundation/global.h"
#include "foundation/progressdialog.h"
#include "reports/printdialog.h"
#include "project/project.h"
#include "support/formaccess.h"
#include "support/pagecontent.h"
#include "support/progresscancel.h"
#include "support/filesizelimit.h"
#include "support/reportpdf.h"
#include "support/testfiles.h"
#include "support/testenv.h"

#include "printfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Dereferences the settings object held by Global, which is where the dialog's choices show up
// after it is destroyed, so slots can read them and init can clear them.
QSettings &settings()
{
    return *Global::instance()->settings();
}

// Runs pdfinfo on the file and returns the text after "field:" on the first line that starts with
// it, trimmed; a line "Pages:          14" with field "Pages" gives "14". An empty string comes
// back if the process does not finish within 60000 ms or no line matches, so a comparison against
// a count then fails instead of blocking.
QString pdfInfo(const QString &path, const QString &field)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    if (!process.waitForFinished(60000))
        return QString();
    // The prefix includes the colon, so a field that begins another field's name does not match
    // it: "Page:" is not a prefix of "Page size:".
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(field + QLatin1Char(':')))
            return line.mid(field.size() + 1).trimmed();
    }
    return QString();
}

// Per drawn image of the file: its size ("641x113") and the PDF object that holds its pixels.
QVector<QPair<QString, QString>> imageUses(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    if (!process.waitForFinished(60000))
        return {};
    QVector<QPair<QString, QString>> uses;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    // pdfimages -list prints two heading lines before one row per image, and mid(2) skips them.
    // simplified() collapses the column padding so a split on single spaces gives one field per
    // column: fields 3 and 4 are width and height, and field 10 is the object number. Rows with
    // fewer than 12 fields are dropped, including the empty one after the final newline.
    for (const QString &line : lines.mid(2)) {
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        if (f.size() >= 12)
            uses.append({f.at(3) + QLatin1Char('x') + f.at(4), f.at(10)});
    }
    return uses;
}

// The page numbers printed at the foot of each page of the file, "" for a page without one.
QStringList footNumbers(const QString &path)
{
    // The loop runs over layout.pageSizes, so a page with no words still gets its "" entry and the
    // list index plus 1 is the page number. Words in the band are concatenated, so a number split
    // into "1" and "2" reads "12".
    const ReportPdf::Layout layout = ReportPdf::layout(path);
    QStringList numbers;
    for (int page = 1; page <= layout.pageSizes.size(); ++page) {
        QString number;
        for (const ReportPdf::Word &word : layout.wordsOn(page)) {
            // The number band lies below 1047 page pixels; nothing else of a report page does.
            if (word.box.top() > 1047 * ReportPdf::PointsPerPixel)
                number += word.text;
        }
        numbers << number;
    }
    return numbers;
}

// The preview's items that lie on page index of the scene, which the preview shows by going to
// that page (only the pages in view have items).
QList<QGraphicsItem *> previewItemsOf(PrintDialog &dialog, int index)
{
    // Setting the spin box moves the view to that page, which places its items in the scene, and
    // this also changes the dialog's current page. A page takes one pitch of PageGap plus A4Height
    // after a leading PageGap. An item belongs to page index when its centre minus that gap lies
    // in [index * pitch, (index + 1) * pitch): an item centred at PageGap + 1.5 * pitch lands on
    // index 1.
    const QGraphicsView *view = formChild<QGraphicsView>(dialog, "graphicsView");
    formChild<QSpinBox>(dialog, "spinBox")->setValue(index + 1);
    const double pitch = PrintDialog::PageGap + PrintPage::A4Height;
    QList<QGraphicsItem *> items;
    for (QGraphicsItem *item : view->scene()->items()) {
        const double y = item->sceneBoundingRect().center().y() - PrintDialog::PageGap;
        if (y >= index * pitch && y < (index + 1) * pitch)
            items.append(item);
    }
    return items;
}

// The footer numbers the preview shows, "" for a page without one.
QStringList previewNumbers(PrintDialog &dialog)
{
    const double pitch = PrintDialog::PageGap + PrintPage::A4Height;
    QStringList numbers;
    // Visits every page through previewItemsOf, so the dialog ends up showing the last page. For
    // each page it keeps the simple text items without an asterisk whose y, measured from that
    // page's top, is past 1040. When several match, the one visited last wins.
    for (int i = 0; i < dialog.pages().size(); ++i) {
        QString number;
        for (QGraphicsItem *item : previewItemsOf(dialog, i)) {
            auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item);
            // y is taken relative to the page: subtracting the leading gap and i pitches lets the
            // same threshold apply on every page.
            if (text && !text->text().contains(QLatin1Char('*')) && text->pos().y() - PrintDialog::PageGap - i * pitch > 1040)
                number = text->text();
        }
        numbers << number;
    }
    return numbers;
}

QStringList listTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Returns the first exact match, or nullptr when no item has that text.
QListWidgetItem *itemNamed(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

// Qt Test runs initTestCase once, then init, each private slot and cleanup in turn, and a slot
// ending in _data supplies the rows for the slot of the same name.
class TestPrintDialog : public QObject
{
    Q_OBJECT

private slots:
    // The environment is created before Global::instance() is first called. That first call
    // happens while a ReporterCapture local to this function exists, so whatever it records goes
    // with that object and not with the capture the slots later check.
    void initTestCase()
    {
        env.reset(new TestEnvironment);
        ReporterCapture firstStart; // the first start tells where the projects go
        Global::instance();
    }
    // Each slot gets a new capture and temporary folder. The project root is a Projekte folder
    // inside it, set as the config's project path, so the project browser starts empty. The config
    // flags are set to fixed values, and the three groups the dialog writes are removed so every
    // dialog starts from its defaults.
    void init()
    {
        capture.reset(new ReporterCapture);
        dir.reset(new QTemporaryDir);
        root = dir->path() + QStringLiteral("/Projekte");
        QVERIFY(QDir().mkpath(root));
        Global::instance()->config()->setProjectPath(root);
        Global::instance()->config()->setProximateHint(true);
        Global::instance()->config()->setMakeTextReport(true);
        Global::instance()->config()->setFotoStyle(2);
        for (const char *group : {"printer", "printer3d", "print"})
            settings().remove(QLatin1String(group));
    }
    // The capture goes before the folder; both are made again in init, and the projects and
    // dialogs of a slot are locals that are already gone.
    void cleanup()
    {
        capture.reset();
        dir.reset();
    }

    // The destructor writes every choice; a new dialog starts from them. Defaults stand where
    // nothing was written.
    void settingsAreKept()
    {
        {
            // The inner block ends this dialog's life before the settings are read, so its
            // destructor has written them by then.
            PrintDialog dialog;
            QCOMPARE(formChild<QComboBox>(dialog, "pageNumbers")->currentIndex(), 0);
            QVERIFY(!formChild<QCheckBox>(dialog, "graphicalDamages")->isChecked());
            QCOMPARE(formChild<QComboBox>(dialog, "scale")->currentText(), QStringLiteral("50"));
            for (const char *name : {"paperSize", "format", "firmdata", "legend"})
                QCOMPARE(formChild<QComboBox>(dialog, name)->currentIndex(), 0);
            QCOMPARE(formChild<QDateEdit>(dialog, "date_bd")->date(), QDate::currentDate());

            // Each value set here differs from its default, so every comparison below proves that
            // a write happened.
            formChild<QComboBox>(dialog, "pageNumbers")->setCurrentIndex(2);
            formChild<QCheckBox>(dialog, "graphicalDamages")->setChecked(true);
            formChild<QComboBox>(dialog, "scale")->setCurrentText(QStringLiteral("275"));
            formChild<QComboBox>(dialog, "paperSize")->setCurrentIndex(1);
            formChild<QComboBox>(dialog, "format")->setCurrentIndex(1);
            formChild<QComboBox>(dialog, "firmdata")->setCurrentIndex(6);
            formChild<QComboBox>(dialog, "legend")->setCurrentIndex(1);
            formChild<QLineEdit>(dialog, "title_bd")->setText(QStringLiteral("Bestand"));
            formChild<QLineEdit>(dialog, "commentary_bd")->setText(QStringLiteral("vorläufig"));
        }
        // The keys split into two groups: page numbering and damage graphics under printer, and
        // the plan's options under printer3d. The format combo's index is stored as
        // paperOrientation.
        QCOMPARE(settings().value(QStringLiteral("printer/pageNumbers")).toInt(), 2);
        QCOMPARE(settings().value(QStringLiteral("printer/graphicalDamages")).toBool(), true);
        QCOMPARE(settings().value(QStringLiteral("printer3d/scale")).toString(), QStringLiteral("275"));
        QCOMPARE(settings().value(QStringLiteral("printer3d/paperSize")).toInt(), 1);
        QCOMPARE(settings().value(QStringLiteral("printer3d/paperOrientation")).toInt(), 1);
        QCOMPARE(settings().value(QStringLiteral("printer3d/firmData")).toInt(), 6);
        QCOMPARE(settings().value(QStringLiteral("printer3d/legend")).toInt(), 1);
        QCOMPARE(settings().value(QStringLiteral("printer3d/BDTitle")).toString(), QStringLiteral("Bestand"));
        QCOMPARE(settings().value(QStringLiteral("printer3d/BDCommentary")).toString(), QStringLiteral("vorläufig"));

        // Values that the boxes do not offer fall back to the defaults.
        settings().setValue(QStringLiteral("printer/pageNumbers"), 7);
        settings().setValue(QStringLiteral("printer3d/scale"), QStringLiteral("0"));
        // Here the page numbering of 7 and the scale of "0" both come back as defaults. The damage
        // checkbox and the firm data written earlier are still restored, so one bad value does not
        // reset the rest.
        PrintDialog again;
        QCOMPARE(formChild<QComboBox>(again, "pageNumbers")->currentIndex(), 0);
        QCOMPARE(formChild<QComboBox>(again, "scale")->currentText(), QStringLiteral("50"));
        QVERIFY(formChild<QCheckBox>(again, "graphicalDamages")->isChecked());
        QCOMPARE(formChild<QComboBox>(again, "firmdata")->currentIndex(), 6);
    }

    // Folders before projects; below the root the title names the folder and ".." leads back.
    void projectBrowser()
    {
        // Builds Sub with a subfolder Tief and a plain project Q inside Sub, plus a full project P
        // at the root. At the root the list is Sub before P.
        QVERIFY(QDir().mkpath(root + QStringLiteral("/Sub/Tief")));
        PrintFixture::makePlainProject(root + QStringLiteral("/Sub"), 1, QStringLiteral("Q"));
        PrintFixture::makeProject(root, QStringLiteral("P"));

        PrintDialog dialog;
        auto *box = formChild<QGroupBox>(dialog, "projectBox");
        auto *projects = formChild<QListWidget>(dialog, "projects");
        QCOMPARE(box->title(), QStringLiteral("Projekte:"));
        QCOMPARE(listTexts(projects), (QStringList{QStringLiteral("Sub"), QStringLiteral("P")}));
        // UserRole tells the entries apart: false for a folder, true for a project.
        QCOMPARE(projects->item(0)->data(Qt::UserRole).toBool(), false);
        QCOMPARE(projects->item(1)->data(Qt::UserRole).toBool(), true);

        // Double-clicking a folder goes into it. Below the root ".." is the first item, followed
        // by subfolders and then projects.
        dialog.on_projects_itemDoubleClicked(projects->item(0));
        QCOMPARE(box->title(), QStringLiteral("Projekte: Sub"));
        QCOMPARE(listTexts(projects), (QStringList{QStringLiteral(".."), QStringLiteral("Tief"), QStringLiteral("Q")}));
        dialog.on_projects_itemDoubleClicked(itemNamed(projects, QStringLiteral("Tief")));
        QCOMPARE(box->title(), QStringLiteral("Projekte: Sub/Tief"));
        QCOMPARE(listTexts(projects), QStringList{QStringLiteral("..")});
        // Two double-clicks on item 0, which is ".." each time, climb from Sub/Tief back to the
        // root.
        dialog.on_projects_itemDoubleClicked(projects->item(0));
        dialog.on_projects_itemDoubleClicked(projects->item(0));
        QCOMPARE(box->title(), QStringLiteral("Projekte:"));

        auto *label = formChild<QLabel>(dialog, "projectLabel");
        QVERIFY(label->isHidden());
        // Double-clicking a project opens it: the label shows its name and its inspections are
        // listed, each one checked.
        dialog.on_projects_itemDoubleClicked(itemNamed(projects, QStringLiteral("P")));
        QVERIFY(dialog.project());
        QCOMPARE(label->text(), QStringLiteral("Projekt: P"));
        QVERIFY(!label->isHidden());
        auto *inspections = formChild<QListWidget>(dialog, "investigations");
        QCOMPARE(inspections->count(), 2);
        for (int i = 0; i < inspections->count(); ++i)
            QCOMPARE(inspections->item(i)->checkState(), Qt::Checked);
        // Either customer name is accepted, so the check does not depend on which one the dialog
        // puts in the field.
        const QString customer = formChild<QLineEdit>(dialog, "customer_bd")->text();
        QVERIFY(customer == QLatin1String("Stadt Nord") || customer == QLatin1String("Stadt Süd"));
        QCOMPARE(formChild<QLineEdit>(dialog, "city_bd")->text(), QStringLiteral("Musterstadt"));
        QVERIFY(formChild<QPushButton>(dialog, "create")->isEnabled());
    }

    void createButtonRules()
    {
        Project project(PrintFixture::makePlainProject(root, 2));
        PrintDialog dialog;
        dialog.setProject(&project);
        auto *create = formChild<QPushButton>(dialog, "create");
        auto *inspections = formChild<QListWidget>(dialog, "investigations");
        // setProject alone is enough to enable Create.
        QVERIFY(create->isEnabled());

        formChild<QCheckBox>(dialog, "toc")->setChecked(false);
        formChild<QCheckBox>(dialog, "insp")->setChecked(false);
        QVERIFY(create->isEnabled());
        // With toc and insp cleared, foto alone still enables Create; clearing foto as well
        // disables it.
        formChild<QCheckBox>(dialog, "foto")->setChecked(false);
        QVERIFY(!create->isEnabled());
        inspections->item(0)->setCheckState(Qt::Unchecked);
        inspections->item(0)->setCheckState(Qt::Checked);
        QVERIFY(create->isEnabled());

        // With both inspections unchecked Create is disabled, and checking insp again does not
        // enable it, so at least one checked inspection is needed.
        inspections->item(0)->setCheckState(Qt::Unchecked);
        inspections->item(1)->setCheckState(Qt::Unchecked);
        QVERIFY(!create->isEnabled());
        formChild<QCheckBox>(dialog, "insp")->setChecked(true);
        QVERIFY(!create->isEnabled());
    }

    // Mode 2 leaves the contents unnumbered and starts at 1 after them; a later preview without
    // contents numbers from its first page.
    void pageNumbersAfterTheContents()
    {
        // Six plain inspections with photos turned off give two pages each, plus two contents
        // pages, 14 in all. Mode 2 leaves the first two pages blank in the expected list and
        // numbers the remaining twelve from 1 to 12.
        Project project(PrintFixture::makePlainProject(root, 6));
        PrintDialog dialog;
        dialog.setProject(&project);
        formChild<QComboBox>(dialog, "pageNumbers")->setCurrentIndex(2);
        formChild<QCheckBox>(dialog, "foto")->setChecked(false);
        formChild<QPushButton>(dialog, "create")->click();
        QCOMPARE(dialog.tocPageCount(), 2);
        QCOMPARE(dialog.firstNumberedPage(), 3);
        QCOMPARE(dialog.pages().size(), 2 + 6 * 2);
        QStringList expected{QString(), QString()};
        for (int i = 1; i <= 12; ++i)
            expected << QString::number(i);
        QCOMPARE(previewNumbers(dialog), expected);

        const QString pdf = dir->path() + QStringLiteral("/numbers.pdf");
        // The chooser returns pdf on every call, so the PDF button writes there without showing a
        // window.
        dialog.setSaveFileChooser([&](QWidget *, const QString &, const QString &, const QString &) { return pdf; });
        formChild<QToolButton>(dialog, "pdf")->click();
        // The PDF's foot numbers match the preview's, so paper and screen carry the same
        // numbering.
        QCOMPARE(footNumbers(pdf), expected);

        // Without contents the same twelve pages carry 1 to 12, now starting on the first page.
        formChild<QCheckBox>(dialog, "toc")->setChecked(false);
        formChild<QPushButton>(dialog, "create")->click();
        QCOMPARE(dialog.tocPageCount(), 0);
        QCOMPARE(dialog.pages().size(), 12);
        QCOMPARE(previewNumbers(dialog), expected.mid(2));

        // Mode 0 prints no numbers: the PDF, rewritten from the existing preview without pressing
        // Create again, has twelve empty foot entries.
        formChild<QComboBox>(dialog, "pageNumbers")->setCurrentIndex(0);
        formChild<QToolButton>(dialog, "pdf")->click();
        QCOMPARE(footNumbers(pdf), QVector<QString>(12).toList());
    }

    // A page counts as reached when 90 % of it has scrolled past the top of the view.
    void scrollShowsThePage_data()
    {
        // The two rows sit just below and just above the 90 % mark.
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("shown");
        QTest::newRow("89 %") << 0.89 << 1;
        QTest::newRow("91 %") << 0.91 << 2;
    }
    void scrollShowsThePage()
    {
        QFETCH(double, fraction);
        QFETCH(int, shown);
        Project project(PrintFixture::makePlainProject(root, 2));
        PrintDialog dialog;
        dialog.setProject(&project);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        formChild<QPushButton>(dialog, "create")->click();
        auto *view = formChild<QGraphicsView>(dialog, "graphicsView");
        auto *spin = formChild<QSpinBox>(dialog, "spinBox");
        // The suffix is "/" followed by the page count, and the spin box starts at page 1.
        QCOMPARE(spin->suffix(), QStringLiteral("/%1").arg(dialog.pages().size()));
        QCOMPARE(spin->value(), 1);

        // Steps the scroll bar one unit at a time until the scene point under viewport position
        // (10, 10) passes target. For 0.91 the bar stays on the first step past it. For 0.89 it is
        // set back one step, so the view stays just short of it. In both cases the view ends
        // within 2 scene units of target.
        const double target = fraction * PrintPage::A4Height;
        QScrollBar *bar = view->verticalScrollBar();
        int value = bar->minimum();
        while (value < bar->maximum()) {
            bar->setValue(value + 1);
            if (view->mapToScene(QPoint(10, 10)).y() > target)
                break;
            ++value;
        }
        if (fraction < 0.9)
            bar->setValue(value);
        const double y = view->mapToScene(QPoint(10, 10)).y();
        QVERIFY2(std::abs(y - target) < 2, qPrintable(QString::number(y)));
        QCOMPARE(spin->value(), shown);

        // The spin box brings a page's top edge to the top of the view.
        spin->setValue(3);
        // Page n's top lies after n gaps and n - 1 pages, n * pitch - A4Height: page 3 starts at 3
        // * PageGap + 2 * A4Height. This agrees with the band formula in previewItemsOf.
        const double top = 3 * (PrintDialog::PageGap + PrintPage::A4Height) - PrintPage::A4Height;
        QVERIFY(std::abs(view->mapToScene(QPoint(0, 0)).y() - top) < 3);
    }

    // A long report keeps its pages as layouts; the scene holds items only of the pages in view
    // and one beyond each edge, whichever page the user goes to, so it stays small however long
    // the report is.
    void previewHoldsOnlyThePagesInView()
    {
        // Twelve inspections give at least 24 pages, which is more than the view shows at once.
        Project project(PrintFixture::makePlainProject(root, 12));
        PrintDialog dialog;
        dialog.setProject(&project);
        dialog.resize(1000, 800);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        formChild<QPushButton>(dialog, "create")->click();
        const int count = dialog.pages().size();
        QVERIFY(count >= 24);
        auto *view = formChild<QGraphicsView>(dialog, "graphicsView");
        const double pitch = PrintDialog::PageGap + PrintPage::A4Height;
        for (const int page : {0, count / 2, count - 1}) {
            formChild<QSpinBox>(dialog, "spinBox")->setValue(page + 1);
            // Whole pages in view at the preview's scale, and one beyond each edge.
            const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
            // The visible scene rectangle is turned into page indexes with the same pitch and
            // leading gap that previewItemsOf uses.
            const int firstShown = int((shown.top() - PrintDialog::PageGap) / pitch);
            const int lastShown = int((shown.bottom() - PrintDialog::PageGap) / pitch);
            QSet<int> withItems;
            // Each scene item is filed under the page that holds its centre. The set must contain
            // the requested page, stay within one page of the visible range, and cover fewer than
            // half of all pages.
            for (QGraphicsItem *item : view->scene()->items())
                withItems.insert(int((item->sceneBoundingRect().center().y() - PrintDialog::PageGap) / pitch));
            QVERIFY2(withItems.contains(page), qPrintable(QString::number(page)));
            for (const int placed : withItems)
                QVERIFY2(placed >= firstShown - 1 && placed <= lastShown + 1,
                         qPrintable(QStringLiteral("page %1 placed while %2 to %3 are in view")
                                        .arg(placed)
                                        .arg(firstShown)
                                        .arg(lastShown)));
            QVERIFY(withItems.size() < count / 2);
        }
        // A larger window shows more pages; zoomed out, more come into view.
        formChild<QSpinBox>(dialog, "spinBox")->setValue(1);
        // placedPages lists the page indexes that currently have items. After four zoom-outs the
        // list is longer and still starts at page 0.
        const int before = dialog.placedPages().size();
        for (int i = 0; i < 4; ++i)
            formChild<QToolButton>(dialog, "zoomOut")->click();
        QVERIFY(dialog.placedPages().size() > before);
        QCOMPARE(dialog.placedPages().first(), 0);
    }

    // However long the report, the preview and its PDF hold only a few laid-out pages at a time:
    // a page is laid out when it is shown or painted, and the right one comes each time.
    void aLongReportHoldsFewPages()
    {
        // Sixty plain inspections give twelve contents pages, by the inspections / 5 check below,
        // plus two pages per inspection: 132 pages in all.
        const int inspections = 60;
        Project project(PrintFixture::makePlainProject(root, inspections));
        PrintDialog dialog;
        dialog.setProject(&project);
        dialog.resize(1000, 800);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The live-page count is read and the peak reset before Create, so the peak checked at the
        // end covers only this preview and its PDF.
        const int before = PrintPage::livePages();
        PrintPage::resetPeakLivePages();

        formChild<QPushButton>(dialog, "create")->click();
        const int contents = dialog.tocPageCount();
        QCOMPARE(contents, inspections / 5);
        const int count = dialog.pages().size();
        QCOMPARE(count, contents + 2 * inspections);
        const QList<Investigation *> order = project.inspections();
        const auto section = [&order](int i) { return order.at(i)->mainData().sectionName; };
        // Going to the last page lays it out when it is needed. Its texts must include the last
        // inspection's section name, which shows that the layout made for that index is the right
        // one.
        formChild<QSpinBox>(dialog, "spinBox")->setValue(count);
        QStringList lastTexts;
        for (QGraphicsItem *item : previewItemsOf(dialog, count - 1)) {
            if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item))
                lastTexts << text->text();
        }
        QVERIFY2(lastTexts.contains(section(inspections - 1)), qPrintable(lastTexts.join(QLatin1Char('|'))));

        const QString pdf = dir->path() + QStringLiteral("/lang.pdf");
        dialog.setSaveFileChooser([&](QWidget *, const QString &, const QString &, const QString &) { return pdf; });
        formChild<QToolButton>(dialog, "pdf")->click();
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QString::number(count));
        // The pages checked are the first contents page, the first report, the second inspection's
        // graphic (contents + 4, since each inspection gives a report and then a graphic) and the
        // last page.
        const QVector<QPair<int, QString>> titles{
            {1, QStringLiteral("Inhaltsverzeichnis")},
            {contents + 1, QStringLiteral("Haltungs-Bericht ") + section(0)},
            {contents + 4, QStringLiteral("Haltungs-Graphik ") + section(1)},
            {count, QStringLiteral("Haltungs-Graphik ") + section(inspections - 1)}};
        for (const auto &title : titles) {
            const QString text = ReportPdf::layoutText(pdf, title.first).simplified();
            QVERIFY2(text.contains(title.second), qPrintable(QStringLiteral("page %1: %2").arg(title.first).arg(text)));
        }

        // What is held beyond the pages kept for the preview: the page being laid out and the
        // copies handed on from it.
        const int inFlight = 8;
        // The peak over the whole run, less what was alive before it, must stay within
        // ReportPages::KeptPages plus eight, a bound that does not grow with the 132 pages.
        const int peak = PrintPage::peakLivePages() - before;
        QVERIFY2(peak <= ReportPages::KeptPages + inFlight,
                 qPrintable(QStringLiteral("%1 pages held at once of %2").arg(peak).arg(count)));
        QVERIFY(capture->errors().isEmpty());
    }

    // "Abbrechen" in the progress window stops the preview: no half report is shown, and a new
    // preview starts from scratch. Meanwhile the cursor says the program is busy.
    void cancellingThePreviewShowsNothing()
    {
        Project project(PrintFixture::makePlainProject(root, 6));
        PrintDialog dialog;
        dialog.setProject(&project);
        {
            // The cancel helper exists only inside this block; its pressed and cursor_ fields are
            // read before the block ends.
            CancelWhenShown cancel;
            formChild<QPushButton>(dialog, "create")->click();
            QVERIFY(cancel.pressed);
            QCOMPARE(cancel.cursor_, Qt::BusyCursor);
        }
        // After cancelling, every trace of the run is checked: the override cursor, the pages, the
        // spin box suffix, the output buttons, the dialog's own enabled state and the running
        // progress.
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(dialog.pages().isEmpty());
        QVERIFY(dialog.placedPages().isEmpty());
        QCOMPARE(formChild<QSpinBox>(dialog, "spinBox")->suffix(), QStringLiteral("/0"));
        for (const char *name : {"print", "pdf"})
            QVERIFY(!formChild<QToolButton>(dialog, name)->isEnabled());
        QVERIFY(dialog.isEnabled());
        QVERIFY(!ProgressCancel::runningProgress());

        // A second Create builds the whole report, and its placed pages start again at page 0.
        formChild<QPushButton>(dialog, "create")->click();
        QVERIFY(dialog.pages().size() > 6);
        QCOMPARE(dialog.placedPages().first(), 0);
        QVERIFY(capture->errors().isEmpty());
    }

    // While the preview or the PDF is made, what reaches the windows (a click in another window,
    // a close of it, the same command once more) starts nothing and closes nothing, and the
    // report comes out whole.
    void workTakesNothingMeanwhile_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("preview") << QStringLiteral("create");
        QTest::newRow("pdf") << QStringLiteral("pdf");
    }

    void workTakesNothingMeanwhile()
    {
        QFETCH(QString, command);
        Project project(PrintFixture::makePlainProject(root, 20, QStringLiteral("Waehrend")));
        // other is a separate top-level window; its button counts clicks in started, so any click
        // that gets through shows up in the count.
        QWidget other;
        auto *button = new QPushButton(QStringLiteral("Start"), &other);
        int started = 0;
        connect(button, &QPushButton::clicked, [&started] { ++started; });
        other.show();
        PrintDialog dialog;
        dialog.setProject(&project);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QString pdf = dir->path() + QStringLiteral("/waehrend.pdf");
        int chosen = 0;
        dialog.setSaveFileChooser([&](QWidget *, const QString &, const QString &, const QString &) {
            ++chosen;
            return pdf;
        });
        // The same report made undisturbed.
        formChild<QPushButton>(dialog, "create")->click();
        // pages is the count from an undisturbed run, which the disturbed run must reproduce
        // exactly.
        const int pages = dialog.pages().size();
        QVERIFY(pages > 20);
        // The data row names the button by its object name, create or pdf.
        QAbstractButton *start = dialog.findChild<QAbstractButton *>(command);
        QVERIFY(start);

        bool delivered = false;
        bool closed = false;
        // A zero-interval timer fires on every pass of the event loop. It returns until
        // ProgressCancel reports a running progress, then stops itself and, once only, clicks the
        // other window's button, tries to close that window and clicks the command again.
        QTimer events;
        events.setInterval(0);
        connect(&events, &QTimer::timeout, this, [&] {
            if (!ProgressCancel::runningProgress())
                return;
            events.stop();
            QTest::mouseClick(button, Qt::LeftButton);
            closed = other.close();
            QTest::mouseClick(start, Qt::LeftButton);
            delivered = true;
        });
        events.start();
        // click() returns only after the command has finished, and delivered shows that the timer
        // fired while it ran.
        start->click();
        QVERIFY(delivered);
        QCOMPARE(started, 0);
        QVERIFY(!closed);
        QVERIFY(other.isVisible());
        QVERIFY(capture->errors().isEmpty());
        QCOMPARE(dialog.pages().size(), pages);
        // For pdf the chooser was asked once, so the second click of the command did not start
        // another save.
        if (command == QLatin1String("pdf")) {
            QCOMPARE(chosen, 1);
            QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QString::number(pages));
        }
    }

    // A PDF that the disk cannot take whole is reported and leaves the earlier file of that name
    // as it was, with nothing beside it; so does a PDF cancelled in its progress window, which is
    // no failure to report. With room, the PDF replaces that file.
    void anUnfinishedPdfKeepsTheEarlierFile()
    {
        Project project(PrintFixture::makePlainProject(root, 2));
        PrintDialog dialog;
        dialog.setProject(&project);
        formChild<QPushButton>(dialog, "create")->click();
        const QString pdf = dir->path() + QStringLiteral("/bericht.pdf");
        // An earlier file under the target name; its exact bytes must remain after the cancelled
        // write and after the failed one.
        const QByteArray earlier("%PDF-1.4 der Bericht von gestern\n%%EOF\n");
        TestFiles::writeFile(pdf, earlier);
        dialog.setSaveFileChooser([&](QWidget *, const QString &, const QString &, const QString &) { return pdf; });

        {
            CancelWhenShown cancel;
            formChild<QToolButton>(dialog, "pdf")->click();
            QVERIFY(cancel.pressed);
        }
        QVERIFY(capture->errors().isEmpty());
        QCOMPARE(TestFiles::readAll(pdf), earlier);
        // Listing bericht.pdf* including hidden files shows that no other file with that prefix is
        // left beside the target.
        QCOMPARE(QDir(dir->path()).entryList({QStringLiteral("bericht.pdf*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("bericht.pdf")});
        QVERIFY(!QGuiApplication::overrideCursor());

        // The full disk is this process's own, not a forked child's: the PDF is painted on a
        // thread, and a child forked from a process with threads may wait forever on a lock
        // that one of them held at the fork.
        {
            // The FileSizeLimit of 4096 applies only within this block, and isActive confirms it
            // is in force before the PDF button is pressed.
            FileSizeLimit full(4096);
            QVERIFY(full.isActive());
            formChild<QToolButton>(dialog, "pdf")->click();
        }
        // Exactly one error is reported and it names the target path. clear() empties the capture
        // so the last step starts from zero errors.
        QCOMPARE(capture->errors().size(), 1);
        QVERIFY2(capture->errors().first().contains(pdf), qPrintable(capture->errors().first()));
        capture->clear();
        QCOMPARE(TestFiles::readAll(pdf), earlier);
        QCOMPARE(QDir(dir->path()).entryList({QStringLiteral("bericht.pdf*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("bericht.pdf")});

        // With the limit gone, the same button replaces the earlier file with a full PDF, and
        // again no other file is left beside it.
        formChild<QToolButton>(dialog, "pdf")->click();
        QVERIFY(capture->errors().isEmpty());
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QString::number(dialog.pages().size()));
        QCOMPARE(QDir(dir->path()).entryList({QStringLiteral("bericht.pdf*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("bericht.pdf")});
    }

    // An inspection preview is A4 portrait, laid out as the report pages are, and the note on
    // approximate dimensions shows in the preview but not on paper.
    void inspectionPreviewToPdf()
    {
        Project project(PrintFixture::makeProject(root));
        // setInvestigation gives the dialog a single inspection: the contents checkbox is hidden
        // and the list holds only H1.xml.
        Investigation *h1 = project.inspectionByName(QStringLiteral("H1.xml"));
        PrintDialog dialog;
        dialog.setInvestigation(h1);
        QVERIFY(formChild<QCheckBox>(dialog, "toc")->isHidden());
        QCOMPARE(listTexts(formChild<QListWidget>(dialog, "investigations")), QStringList{QStringLiteral("H1.xml")});
        formChild<QPushButton>(dialog, "create")->click();
        // Report and graphic, then the two photos in a 2 x 2 grid.
        QCOMPARE(dialog.pages().size(), 3);
        QVERIFY(formChild<QToolButton>(dialog, "print")->isEnabled());

        // Counts the ca.-Angaben notes across every preview page; there are three in all over the
        // three pages.
        int notes = 0;
        for (int page = 0; page < dialog.pages().size(); ++page) {
            for (QGraphicsItem *item : previewItemsOf(dialog, page)) {
                auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item);
                if (text && text->text().contains(QStringLiteral("ca.-Angaben")))
                    ++notes;
            }
        }
        QCOMPARE(notes, 3);

        const QString pdf = dir->path() + QStringLiteral("/h1.pdf");
        dialog.setSaveFileChooser([&](QWidget *, const QString &, const QString &, const QString &) { return pdf; });
        formChild<QToolButton>(dialog, "pdf")->click();
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("3"));
        // pdfinfo reports A4 portrait as "595 x 842 pts (A4)".
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Page size")), QStringLiteral("595 x 842 pts (A4)"));
        for (int page = 1; page <= 3; ++page)
            QVERIFY(!ReportPdf::layoutText(pdf, page).contains(QStringLiteral("ca.-Angaben")));

        // Each word lands where the report pages put it: a page pixel is 0.75 pt whatever the
        // screen's resolution.
        const QString reference = dir->path() + QStringLiteral("/reference.pdf");
        // A reference PDF is written directly from the pages with ReportPdf::write. On page 1,
        // each listed word must lie within 1 pt of its place there, both horizontally and
        // vertically.
        QVERIFY(ReportPdf::write(reference, dialog.pages().all()));
        const ReportPdf::Layout got = ReportPdf::layout(pdf);
        const ReportPdf::Layout want = ReportPdf::layout(reference);
        for (const QString &word : {QStringLiteral("Haltungs-Bericht"), QStringLiteral("Nord")}) {
            const QRectF a = got.find(1, word).box;
            const QRectF b = want.find(1, word).box;
            QVERIFY2(!a.isNull() && !b.isNull(), qPrintable(word));
            QVERIFY2(std::abs(a.left() - b.left()) < 1 && std::abs(a.top() - b.top()) < 1,
                     qPrintable(QStringLiteral("%1: %2,%3 against %4,%5")
                                    .arg(word)
                                    .arg(a.left())
                                    .arg(a.top())
                                    .arg(b.left())
                                    .arg(b.top())));
        }
        QVERIFY(capture->errors().isEmpty());
    }

    // The page range of the print setup: pages 2 to 3 give exactly those two pages; a to-page
    // beyond the end is cut; from-page 0 means the whole document; a cancelled setup prints
    // nothing.
    void printRange_data()
    {
        // Each row gives the printer's from-page and to-page and the foot numbers expected on the
        // printed pages, in order. On the five-page report, 4 to 9 prints 4 and 5.
        QTest::addColumn<int>("fromPage");
        QTest::addColumn<int>("toPage");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("2 to 3") << 2 << 3 << QStringList{QStringLiteral("2"), QStringLiteral("3")};
        QTest::newRow("4 to 9") << 4 << 9 << QStringList{QStringLiteral("4"), QStringLiteral("5")};
        QTest::newRow("all") << 0 << 0
                             << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                            QStringLiteral("4"), QStringLiteral("5")};
    }
    void printRange()
    {
        QFETCH(int, fromPage);
        QFETCH(int, toPage);
        QFETCH(QStringList, numbers);
        Project project(PrintFixture::makePlainProject(root, 2));
        PrintDialog dialog;
        dialog.setProject(&project);
        // Mode 1 numbers every page from 1, so each printed foot number names the preview page it
        // came from.
        formChild<QComboBox>(dialog, "pageNumbers")->setCurrentIndex(1);
        formChild<QPushButton>(dialog, "create")->click();
        QCOMPARE(dialog.pages().size(), 5);

        const QString pdf = dir->path() + QStringLiteral("/range.pdf");
        // The setup returns false unless it gets the dialog as parent and a portrait layout, so
        // those two are checked as well. Otherwise it sends the output to pdf and sets a range
        // only when the from-page is nonzero.
        dialog.setPrintSetup([&](QPrinter *printer, QWidget *parent) {
            if (parent != &dialog || printer->pageLayout().orientation() != QPageLayout::Portrait)
                return false;
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            if (fromPage > 0)
                printer->setFromTo(fromPage, toPage);
            return true;
        });
        formChild<QToolButton>(dialog, "print")->click();
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QString::number(numbers.size()));
        QCOMPARE(footNumbers(pdf), numbers);
        // Each printed page holds the texts of its preview page and nothing of its neighbours.
        for (int k = 0; k < numbers.size(); ++k) {
            // Each printed page k is matched to its preview page through its foot number, and that
            // page's second text must appear on it.
            const PrintPage &page = dialog.pages().at(numbers.at(k).toInt() - 1);
            const QString subtitle = PageContent::texts(page).value(1).text;
            const QString text = ReportPdf::layoutText(pdf, k + 1);
            QVERIFY2(text.contains(subtitle), qPrintable(subtitle + QLatin1String(" / ") + text));
        }

        QFile::remove(pdf);
        // A setup that returns false counts as a cancelled print, and no file is written.
        dialog.setPrintSetup([](QPrinter *, QWidget *) { return false; });
        formChild<QToolButton>(dialog, "print")->click();
        QVERIFY(!QFile::exists(pdf));
    }

    // The first file dialog starts in the project's folder; the chosen file's folder is where
    // the next one starts while it exists; a cancelled dialog writes nothing and keeps the folder.
    void pdfFolderIsKept()
    {
        Project project(PrintFixture::makePlainProject(root, 1));
        PrintDialog dialog;
        dialog.setProject(&project);
        formChild<QPushButton>(dialog, "create")->click();
        QStringList startFolders;
        QString answer = dir->path() + QStringLiteral("/out/a.pdf");
        QVERIFY(QDir().mkpath(dir->path() + QStringLiteral("/out")));
        // The chooser records the start folder of every call. It returns answer only for the
        // expected title and filter, and an empty name otherwise.
        dialog.setSaveFileChooser([&](QWidget *, const QString &title, const QString &folder, const QString &filter) {
            startFolders << folder;
            return title == QLatin1String("Datei speichern") && filter == QLatin1String("Adobe PDF (*.pdf)")
                ? answer
                : QString();
        });
        formChild<QToolButton>(dialog, "pdf")->click();
        QVERIFY(QFile::exists(answer));
        // print/pdf holds the folder of the last file written.
        QCOMPARE(settings().value(QStringLiteral("print/pdf")).toString(), dir->path() + QStringLiteral("/out"));
        // With answer cleared, the next call gets an empty name: nothing is written, print/pdf
        // stays as it was, and that call still started in out.
        answer.clear();
        formChild<QToolButton>(dialog, "pdf")->click();
        QCOMPARE(startFolders, (QStringList{project.folder(), dir->path() + QStringLiteral("/out")}));
        QCOMPARE(settings().value(QStringLiteral("print/pdf")).toString(), dir->path() + QStringLiteral("/out"));
        // Once out is removed, the next dialog starts in the project's folder again.
        QVERIFY(QDir(dir->path() + QStringLiteral("/out")).removeRecursively());
        formChild<QToolButton>(dialog, "pdf")->click();
        QCOMPARE(startFolders.last(), project.folder());

        // A file that cannot be written is reported.
        answer = dir->path() + QStringLiteral("/missing/b.pdf");
        formChild<QToolButton>(dialog, "pdf")->click();
        QCOMPARE(capture->errors().size(), 1);
    }

    // A name typed without ".pdf" gets it; a name that has it, in any case, is kept.
    void pdfNameGetsItsSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << QStringLiteral("bericht") << QStringLiteral("bericht.pdf");
        QTest::newRow("another suffix") << QStringLiteral("bericht.v2") << QStringLiteral("bericht.v2.pdf");
        QTest::newRow("upper case") << QStringLiteral("BERICHT.PDF") << QStringLiteral("BERICHT.PDF");
    }
    void pdfNameGetsItsSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        Project project(PrintFixture::makePlainProject(root, 1));
        PrintDialog dialog;
        dialog.setProject(&project);
        formChild<QPushButton>(dialog, "create")->click();
        const QString folder = dir->path() + QStringLiteral("/out");
        QVERIFY(QDir().mkpath(folder));
        // The chooser returns the typed name inside out. The listing shows the single file
        // written, under its final name, and pdfinfo reads it back as a complete report.
        dialog.setSaveFileChooser(
            [&](QWidget *, const QString &, const QString &, const QString &) { return folder + QLatin1Char('/') + typed; });
        formChild<QToolButton>(dialog, "pdf")->click();
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{written});
        QCOMPARE(pdfInfo(folder + QLatin1Char('/') + written, QStringLiteral("Pages")), QString::number(dialog.pages().size()));
    }

    // The plan's title and commentary are written into the project file, whether the dialog
    // opened the project itself or was given it.
    void planTextsAreSaved()
    {
        const QString file = PrintFixture::makeProject(root);
        {
            PrintDialog dialog;
            // This dialog opens P itself from the browser. When it is destroyed at the end of the
            // block, the title and commentary are already in the project file, as the fresh
            // Project below reads them back.
            dialog.on_projects_itemDoubleClicked(itemNamed(formChild<QListWidget>(dialog, "projects"),
                                                           QStringLiteral("P")));
            QVERIFY(dialog.project());
            formChild<QLineEdit>(dialog, "title_bd")->setText(QStringLiteral("Netzplan"));
            formChild<QLineEdit>(dialog, "commentary_bd")->setText(QStringLiteral("Stand Mai"));
        }
        {
            Project project(file);
            QCOMPARE(project.printTitle(), QStringLiteral("Netzplan"));
            QCOMPARE(project.printCommentary(), QStringLiteral("Stand Mai"));
            // This time the project is handed in with setProject and the dialog fills title_bd
            // from it. The changed title is in the file once this dialog is gone.
            PrintDialog dialog;
            dialog.setProject(&project);
            QCOMPARE(formChild<QLineEdit>(dialog, "title_bd")->text(), QStringLiteral("Netzplan"));
            formChild<QLineEdit>(dialog, "title_bd")->setText(QStringLiteral("Netzplan 2"));
        }
        QCOMPARE(Project(file).printTitle(), QStringLiteral("Netzplan 2"));
        QVERIFY(capture->errors().isEmpty());
    }

    // The fixture project from "Erstellen" to the PDF: contents, then per inspection its
    // report, graphic and photos, numbered from the first page.
    void projectToPdf()
    {
        Project project(PrintFixture::makeProject(root));
        // The project's print title appears after Inhaltsverzeichnis on the contents page.
        project.setPrintTitle(QStringLiteral("Netz West"));
        PrintDialog dialog;
        dialog.setProject(&project);
        formChild<QComboBox>(dialog, "pageNumbers")->setCurrentIndex(1);
        formChild<QPushButton>(dialog, "create")->click();

        const QString pdf = dir->path() + QStringLiteral("/project.pdf");
        dialog.setSaveFileChooser([&](QWidget *, const QString &, const QString &, const QString &) { return pdf; });
        formChild<QToolButton>(dialog, "pdf")->click();

        // The expected title of each page: contents first, then report, graphic and photo page for
        // each inspection in the project's order.
        QStringList expected{QStringLiteral("Inhaltsverzeichnis Netz West")};
        for (Investigation *inspection : project.inspections()) {
            const QString section = inspection->mainData().sectionName;
            expected << QStringLiteral("Haltungs-Bericht ") + section << QStringLiteral("Haltungs-Graphik ") + section
                     << QStringLiteral("Foto-Bericht ") + section;
        }
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QString::number(expected.size()));
        QStringList numbers;
        for (int page = 1; page <= expected.size(); ++page) {
            const QString text = ReportPdf::layoutText(pdf, page).simplified();
            const QStringList words = expected.at(page - 1).split(QLatin1Char(' '));
            // The title is rebuilt from its first word and the rest joined by single spaces,
            // matching the simplified page text.
            QVERIFY2(text.contains(words.first() + QLatin1Char(' ') + words.mid(1).join(QLatin1Char(' '))),
                     qPrintable(QStringLiteral("page %1: %2").arg(page).arg(text)));
            numbers << QString::number(page);
        }
        QCOMPARE(footNumbers(pdf), numbers);
        // The contents name the first inspection's client and both sections.
        const QString contents = ReportPdf::layoutText(pdf, 1);
        QVERIFY(contents.contains(project.inspections().first()->mainData().client));
        QVERIFY(contents.contains(QStringLiteral("Nord 1")) && contents.contains(QStringLiteral("Süd 2")));
        // The letterhead's white ground is drawn on every page but stored in the file once.
        QSet<QString> groundObjects;
        int groundUses = 0;
        // Counting uses against pages and distinct object numbers shows that each page draws the
        // image while the file stores one object for it.
        for (const auto &use : imageUses(pdf)) {
            if (use.first == QLatin1String("641x113")) {
                ++groundUses;
                groundObjects.insert(use.second);
            }
        }
        QCOMPARE(groundUses, expected.size());
        QCOMPARE(groundObjects.size(), 1);
        QVERIFY(capture->errors().isEmpty());
    }

private:
    // Created once in initTestCase and kept for the whole run.
    std::unique_ptr<TestEnvironment> env;
    // Renewed in init and dropped in cleanup; slots check its errors() for what was reported
    // during the slot.
    std::unique_ptr<ReporterCapture> capture;
    // The temporary folder of the current slot, which holds the project root and every PDF
    // written.
    std::unique_ptr<QTemporaryDir> dir;
    // The Projekte folder inside dir, set as the config's project path in init.
    QString root;
};

// QTEST_MAIN supplies a main that creates the application object and runs every slot. The moc
// include provides the Q_OBJECT code for the class defined in this .cpp.
QTEST_MAIN(TestPrintDialog)
#include "tst_printdialog.moc"
