/*
 * Runs a print preview window that lets the user pick a project from a folder browser, or take an
 * inspection or 3D viewer handed in by a caller, and then lays out, shows and outputs the report
 * pages. on_create_clicked or on_plan3D_clicked fills m_pages and sets the page geometry in
 * m_pageWidth, m_pageHeight and m_pageGap; showPages then rebuilds the scene, and
 * placeVisiblePages keeps scene items only for pages near the viewport, recorded in m_placed.
 * Printing and PDF export both go through printPages: it first re-renders a moved 3D plan at print
 * resolution, then paints a copy of the pages off the window's thread. Settings are read once when
 * the window is built and written back when it is destroyed.
 */
#include "reports/printdialog.h"

#include "foundation/atomicfile.h"
#include "foundation/busycursor.h"
#include "foundation/config.h"
#include "foundation/global.h"
#include "foundation/listwidget.h"
#include "foundation/platform/platform.h"
#include "foundation/progressdialog.h"
#include "foundation/reporter.h"
#include "foundation/workprogress.h"
#include "plan/graphicsscene.h"
#include "view3d/viewer3d.h"
#include "model/investigation.h"
#include "reports/printer.h"
#include "reports/printjobs.h"
#include "project/project.h"
#include "project/projectopening.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Tags the plan picture's element. runPlanPage receives it, placePage picks the pixmap whose
// data(0) equals it as m_planItem, and renderPlanForPrint finds the element by it.
const QString PrintDialog::PlanElementId = QStringLiteral("33");

namespace {

// Keys into the application-wide settings. The printer group holds report options and the
// printer3d group holds the options of the plan box; kPdfFolder remembers where the last PDF went.
const QString kPageNumbers = QStringLiteral("printer/pageNumbers");
const QString kGraphicalDamages = QStringLiteral("printer/graphicalDamages");
const QString kScale = QStringLiteral("printer3d/scale");
const QString kPaperSize = QStringLiteral("printer3d/paperSize");
const QString kOrientation = QStringLiteral("printer3d/paperOrientation");
const QString kFirmData = QStringLiteral("printer3d/firmData");
const QString kLegend = QStringLiteral("printer3d/legend");
const QString kTitle = QStringLiteral("printer3d/BDTitle");
const QString kCommentary = QStringLiteral("printer3d/BDCommentary");
const QString kPdfFolder = QStringLiteral("print/pdf");

QSettings &settings()
{
    // Assumes Global already holds a settings object; every read and write of the dialog's options
    // goes through this one reference.
    return *Global::instance()->settings();
}

QComboBox *comboBox(QWidget *parent, const char *name, const QStringList &items)
{
    // The object name matters: connectSlotsByName and the stylesheet selectors both find widgets
    // by it.
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    return box;
}

// A stored index that the box does not offer (an older or edited settings file) falls back to
// the first entry.
void setIndex(QComboBox *box, int index)
{
    // Example: a stored 5 for a two-entry box, or a stored -1, selects entry 0.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : 0);
}

QToolButton *toolButton(QWidget *parent, const char *name, const QString &icon)
{
    // Named so that connectSlotsByName binds its clicked signal to the matching on_<name>_clicked
    // slot, and so that the #print, #pdf, #zoomIn and #zoomOut style rule sizes it.
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(icon));
    return button;
}

QLineEdit *lineEdit(QWidget *parent, const char *name, bool readOnly)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    // Read-only edits show data taken from the inspection; the editable ones take the user's
    // texts.
    edit->setReadOnly(readOnly);
    return edit;
}

} // namespace

PrintDialog::PrintDialog(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , m_printSetup([](QPrinter *printer, QWidget *owner) {
        // The printer setup and the save-file prompt are held as callables, so on_print_clicked
        // and on_pdf_clicked only ever reach the modal dialogs through m_printSetup and
        // m_chooseFile.
        QPrintDialog dialog(printer, owner);
        return dialog.exec() == QDialog::Accepted;
    })
    , m_chooseFile([](QWidget *owner, const QString &title, const QString &folder, const QString &filter) {
        return QFileDialog::getSaveFileName(owner, title, folder, filter);
    })
{
    // loadSettings writes into the widgets and uses m_scale's validator, so buildForm has to run
    // first.
    buildForm();
    loadSettings();
    setWindowState(windowState() | Qt::WindowMaximized);
    // Scrolling keeps the page spin box in step and places the pages that come into view.
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &PrintDialog::scrollBarValueChanged);
    // A larger view shows more pages.
    m_view->viewport()->installEventFilter(this);
    // The browser starts at the configured project root; fillProjectBrowser reads m_dir, so it has
    // to be set before that call.
    m_dir = QDir(Global::instance()->config()->projectPath());
    // The plan box stays hidden until setViewer3D supplies a viewer to draw from.
    m_planBox->hide();
    fillProjectBrowser();
    // When m_project is null this only clears the list and updates the create button.
    fillInspectionList();
}

PrintDialog::~PrintDialog()
{
    // storePlanTexts may write the project file; it runs while m_project and m_openedProject still
    // exist, since members are destroyed only after this body.
    saveSettings();
    storePlanTexts();
}

void PrintDialog::buildForm()
{
    // Every child gets an object name: the slots named on_<object>_<signal> are bound by
    // connectSlotsByName at the end, and the stylesheet addresses #frame and the tool buttons by
    // name.
    setWindowTitle(tr("Druck-Vorschau"));
    resize(1088, 759);
    setStyleSheet(QStringLiteral(
        "#print, #pdf, #zoomIn, #zoomOut { min-width: 24px; max-width: 24px; border-radius: 2px; }\n"
        "#frame { background: qlineargradient(spread:reflect, x1:0, y1:0, x2:0, y2:1, stop:0 #aaaaaa, "
        "stop:1 #cccccc); border: 3px solid rgb(76, 76, 76); border-radius: 3px; }"));
    auto *layout = new QHBoxLayout(this);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setMaximumWidth(350);
    auto *left = new QVBoxLayout(frame);

    m_projectBox = new QGroupBox(tr("Projekt"), frame);
    m_projectBox->setObjectName(QStringLiteral("projectBox"));
    auto *projectLayout = new QVBoxLayout(m_projectBox);
    m_projects = new QListWidget(m_projectBox);
    m_projects->setObjectName(QStringLiteral("projects"));
    projectLayout->addWidget(m_projects);
    left->addWidget(m_projectBox);

    auto *inspectionBox = new QGroupBox(tr("Untersuchungen"), frame);
    inspectionBox->setObjectName(QStringLiteral("inspectionBox"));
    auto *inspectionLayout = new QVBoxLayout(inspectionBox);
    m_projectLabel = new QLabel(inspectionBox);
    m_projectLabel->setObjectName(QStringLiteral("projectLabel"));
    m_projectLabel->hide();
    inspectionLayout->addWidget(m_projectLabel);
    m_investigations = new ListWidget(inspectionBox);
    m_investigations->setObjectName(QStringLiteral("investigations"));
    inspectionLayout->addWidget(m_investigations);
    left->addWidget(inspectionBox);

    auto *choiceBox = new QGroupBox(tr("Auswahl"), frame);
    choiceBox->setObjectName(QStringLiteral("choiceBox"));
    auto *choiceLayout = new QVBoxLayout(choiceBox);
    m_toc = new QCheckBox(tr("Inhaltsverzeichnis"), choiceBox);
    m_toc->setObjectName(QStringLiteral("toc"));
    m_insp = new QCheckBox(tr("Haltungs-Graphik"), choiceBox);
    m_insp->setObjectName(QStringLiteral("insp"));
    m_foto = new QCheckBox(tr("Foto-Bericht"), choiceBox);
    m_foto->setObjectName(QStringLiteral("foto"));
    // All three sections start ticked; sectionToggled keeps the create button in line as they
    // change.
    for (QCheckBox *box : {m_toc, m_insp, m_foto}) {
        box->setChecked(true);
        choiceLayout->addWidget(box);
    }
    left->addWidget(choiceBox);

    auto *settingsBox = new QGroupBox(tr("Einstellungen"), frame);
    settingsBox->setObjectName(QStringLiteral("settingsBox"));
    auto *settingsLayout = new QVBoxLayout(settingsBox);
    // firstNumberedPage reads the index of this box: 0 for no page numbers, 1 to number from the
    // first page, 2 to number after the contents pages.
    m_pageNumbers = comboBox(settingsBox, "pageNumbers",
                             {tr("keine Seitenzahlen"), tr("Seitenzahlen mit Inhaltsverzeichnis"),
                              tr("Seitenzahlen ohne Inhaltsverzeichnis")});
    settingsLayout->addWidget(m_pageNumbers);
    m_graphicalDamages = new QCheckBox(tr("Schäden grafisch darstellen"), settingsBox);
    m_graphicalDamages->setObjectName(QStringLiteral("graphicalDamages"));
    settingsLayout->addWidget(m_graphicalDamages);
    left->addWidget(settingsBox);

    m_create = new QPushButton(tr("Erstellen"), frame);
    m_create->setObjectName(QStringLiteral("create"));
    left->addWidget(m_create);
    left->addStretch();
    auto *close = new QPushButton(tr("Schließen"), frame);
    close->setObjectName(QStringLiteral("close"));
    left->addWidget(close);
    layout->addWidget(frame);

    auto *right = new QVBoxLayout;
    auto *tools = new QHBoxLayout;
    m_print = toolButton(this, "print", QStringLiteral(":/icons/print.png"));
    m_pdf = toolButton(this, "pdf", QStringLiteral(":/icons/pdf.png"));
    m_zoomIn = toolButton(this, "zoomIn", QStringLiteral(":/icons/zoom in.png"));
    m_zoomOut = toolButton(this, "zoomOut", QStringLiteral(":/icons/zoom out.png"));
    m_spinBox = new QSpinBox(this);
    m_spinBox->setObjectName(QStringLiteral("spinBox"));
    m_spinBox->setMinimumWidth(150);
    tools->addWidget(m_print);
    tools->addWidget(m_pdf);
    tools->addStretch();
    tools->addWidget(m_zoomIn);
    tools->addWidget(m_zoomOut);
    tools->addStretch();
    tools->addWidget(m_spinBox);
    right->addLayout(tools);

    m_view = new QGraphicsView(this);
    m_view->setObjectName(QStringLiteral("graphicsView"));
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    m_view->setDragMode(QGraphicsView::NoDrag);
    right->addWidget(m_view, 1);

    m_planBox = new QGroupBox(tr("Einstellungen für den Rohrplan"), this);
    m_planBox->setObjectName(QStringLiteral("planBox"));
    auto *planLayout = new QHBoxLayout(m_planBox);
    auto *planForm = new QFormLayout;
    m_scale = comboBox(m_planBox, "scale",
                       {QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("125"), QStringLiteral("150"),
                        QStringLiteral("200"), QStringLiteral("250"), QStringLiteral("300"), QStringLiteral("350"),
                        QStringLiteral("400"), QStringLiteral("500")});
    // The scale can be typed in as well as picked; the validator limits it to whole numbers from 1
    // to 10000, and planSettings falls back to 50 below 1.
    m_scale->setEditable(true);
    // The validator is parented to the box, so it is freed with it; loadSettings reuses it to
    // check the stored scale.
    m_scale->lineEdit()->setValidator(new QIntValidator(1, 10000, m_scale));
    m_paperSize = comboBox(m_planBox, "paperSize", {QStringLiteral("A4"), QStringLiteral("A3")});
    m_format = comboBox(m_planBox, "format", {tr("Hochformat"), tr("Querformat")});
    m_firmdata = comboBox(m_planBox, "firmdata",
                          {tr("nicht anzeigen"), tr("oben - links"), tr("oben - mitte"), tr("oben - rechts"),
                           tr("unten - links"), tr("unten - mitte"), tr("unten - rechts")});
    m_legend = comboBox(m_planBox, "legend", {tr("nicht anzeigen"), tr("anzeigen")});
    planForm->addRow(tr("Maßstab:"), m_scale);
    planForm->addRow(tr("Größe:"), m_paperSize);
    planForm->addRow(tr("Format:"), m_format);
    planForm->addRow(tr("Firmendaten:"), m_firmdata);
    planForm->addRow(tr("Legende:"), m_legend);
    planLayout->addLayout(planForm);

    auto *tabs = new QTabWidget(m_planBox);
    tabs->setObjectName(QStringLiteral("tabWidget"));
    auto *tab = new QWidget(tabs);
    tab->setObjectName(QStringLiteral("inventoryTab"));
    auto *tabForm = new QFormLayout(tab);
    tabForm->addRow(new QLabel(tr("Manuelle Daten:"), tab));
    // The date always starts at today and is not kept in the settings.
    m_date = new QDateEdit(QDate::currentDate(), tab);
    m_date->setObjectName(QStringLiteral("date_bd"));
    m_date->setDisplayFormat(Global::instance()->dateFormat());
    m_title = lineEdit(tab, "title_bd", false);
    m_commentary = lineEdit(tab, "commentary_bd", false);
    tabForm->addRow(tr("Datum:"), m_date);
    tabForm->addRow(tr("Titel:"), m_title);
    tabForm->addRow(tr("Kommentar:"), m_commentary);
    tabForm->addRow(new QLabel(tr("Daten aus der Haltung:"), tab));
    // Filled by fillPlanFields from the project's first inspection; the user cannot change them
    // here.
    m_customer = lineEdit(tab, "customer_bd", true);
    m_city = lineEdit(tab, "city_bd", true);
    m_street = lineEdit(tab, "street_bd", true);
    tabForm->addRow(tr("Kunde:"), m_customer);
    tabForm->addRow(tr("Ort:"), m_city);
    tabForm->addRow(tr("Straße:"), m_street);
    tabs->addTab(tab, tr("Bestandsdaten"));
    auto *pipeTab = new QWidget(tabs);
    pipeTab->setObjectName(QStringLiteral("pipeTab"));
    tabs->addTab(pipeTab, tr("Rohrdaten"));
    tabs->setCurrentIndex(0);
    planLayout->addWidget(tabs, 1);
    m_plan3D = new QPushButton(tr("Rohrplan"), m_planBox);
    m_plan3D->setObjectName(QStringLiteral("plan3D"));
    planLayout->addWidget(m_plan3D);
    right->addWidget(m_planBox);
    layout->addLayout(right, 1);

    // Has to come after every named child exists, or the on_... slots of later widgets would stay
    // unconnected.
    QMetaObject::connectSlotsByName(this);
}

void PrintDialog::loadSettings()
{
    QSettings &s = settings();
    // A stored scale must pass the box's own validator; anything not Acceptable, such as "abc" or
    // "20000", becomes 50.
    setIndex(m_pageNumbers, s.value(kPageNumbers, 0).toInt());
    m_graphicalDamages->setChecked(s.value(kGraphicalDamages, false).toBool());
    QString scale = s.value(kScale, QStringLiteral("50")).toString();
    // validate takes the cursor position by reference, so a variable is needed even though it is
    // ignored.
    int pos = 0;
    if (m_scale->lineEdit()->validator()->validate(scale, pos) != QValidator::Acceptable)
        scale = QStringLiteral("50");
    m_scale->setCurrentText(scale);
    setIndex(m_paperSize, s.value(kPaperSize, 0).toInt());
    setIndex(m_format, s.value(kOrientation, 0).toInt());
    setIndex(m_firmdata, s.value(kFirmData, 0).toInt());
    setIndex(m_legend, s.value(kLegend, 0).toInt());
}

void PrintDialog::saveSettings() const
{
    QSettings &s = settings();
    // Boxes are stored by index, so loadSettings' setIndex must guard against a list that is
    // shorter than when the index was saved.
    s.setValue(kPageNumbers, m_pageNumbers->currentIndex());
    s.setValue(kGraphicalDamages, m_graphicalDamages->isChecked());
    s.setValue(kScale, m_scale->currentText());
    s.setValue(kPaperSize, m_paperSize->currentIndex());
    s.setValue(kOrientation, m_format->currentIndex());
    s.setValue(kFirmData, m_firmdata->currentIndex());
    s.setValue(kLegend, m_legend->currentIndex());
    s.setValue(kTitle, m_title->text());
    s.setValue(kCommentary, m_commentary->text());
}

void PrintDialog::storePlanTexts()
{
    // Without a project the texts have nowhere to go.
    if (!m_project)
        return;
    // Unchanged texts skip the save, so the project file is not rewritten each time the window
    // closes.
    if (m_project->printTitle() == m_title->text() && m_project->printCommentary() == m_commentary->text())
        return;
    m_project->setPrintTitle(m_title->text());
    m_project->setPrintCommentary(m_commentary->text());
    // The texts belong to the project file: kept only in memory they would be gone with a
    // project this dialog opened itself, or whenever nothing else saves the project. A failure
    // is reported by the store; the dialog is on its way out (or to another project) and has
    // nothing left to try, while a caller's project keeps the texts for the caller's own save.
    static_cast<void>(m_project->save());
}

void PrintDialog::setProject(Project *project)
{
    // The pages are laid out from the project's inspections whenever they are shown.
    if (project != m_project && !m_pages.isEmpty())
        clearPages();
    // m_openedProject owns a project that the browser opened; any other project passed in releases
    // and destroys it, but the very same one is kept.
    if (m_openedProject.get() != project)
        m_openedProject.reset();
    m_projectBox->hide();
    m_project = project;
    fillInspectionList();
}

void PrintDialog::setInvestigation(Investigation *inspection)
{
    // In single-inspection mode the browser and the contents option are hidden;
    // inspectionJobSources takes no contents flag.
    m_projectBox->hide();
    m_toc->hide();
    if (inspection != m_investigation && !m_pages.isEmpty())
        clearPages();
    m_investigation = inspection;
    if (inspection) {
        // The inspection becomes one ticked list entry, which is what enables the create button.
        auto *item = new QListWidgetItem(inspection->fileName(), m_investigations);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    updateCreateButton();
}

void PrintDialog::setViewer3D(Viewer3D *viewer)
{
    m_projectBox->hide();
    // Only with a viewer does the plan box appear; on_plan3D_clicked does nothing without
    // m_viewer.
    m_planBox->show();
    m_viewer = viewer;
}

// --- browser and lists

void PrintDialog::fillProjectBrowser()
{
    m_projects->clear();
    const QString title = tr("Projekte:");
    m_projectBox->setTitle(title);
    const QDir root(Global::instance()->config()->projectPath());
    // Below the root the title shows the path relative to it. Example: root /p and m_dir /p/a/b
    // give "/a/b" after the first removal and "a/b" after the second. A ".." entry with UserRole
    // false leads back up.
    if (m_dir.absolutePath() != root.absolutePath()) {
        QString relative = m_dir.absolutePath();
        relative.remove(0, root.absolutePath().size());
        relative.remove(0, 1);
        m_projectBox->setTitle(QStringLiteral("%1 %2").arg(title, relative));
        auto *up = new QListWidgetItem(QIcon(QStringLiteral(":/icons/left.png")), QStringLiteral(".."), m_projects);
        up->setData(Qt::UserRole, false);
    }
    const QStringList folders = m_dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Two passes list plain folders first and projects after them; a folder counts as a project
    // when it holds project.xml, and UserRole records which one it is.
    for (const bool projects : {false, true}) {
        for (const QString &name : folders) {
            const bool isProject = QFileInfo::exists(m_dir.absoluteFilePath(name + QStringLiteral("/project.xml")));
            if (isProject != projects)
                continue;
            auto *item = new QListWidgetItem(
                QIcon(projects ? QStringLiteral(":/icons/project.png") : QStringLiteral(":/icons/folder.png")), name,
                m_projects);
            item->setData(Qt::UserRole, projects);
        }
    }
}

void PrintDialog::on_projects_itemDoubleClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    // UserRole true marks a project folder; folders and ".." navigate instead.
    if (item->data(Qt::UserRole).toBool()) {
        // The texts go to the old project while m_project still points at it; m_project is cleared
        // before the reset so nothing refers to the destroyed project in between.
        storePlanTexts();
        if (!m_pages.isEmpty())
            clearPages();
        m_project = nullptr;
        m_openedProject.reset();
        // A cancelled opening leaves no project to print.
        m_openedProject = openProjectWithProgress(m_dir.absolutePath() + QLatin1Char('/') + item->text()
                                                  + QStringLiteral("/project.xml"),
                                                  this);
        m_project = m_openedProject.get();
        fillInspectionList();
        return;
    }
    // The ".." entry exists only below the root, so cdUp never climbs above it; cd into a folder
    // that has gone leaves m_dir unchanged.
    if (item->text() == QLatin1String(".."))
        m_dir.cdUp();
    else
        m_dir.cd(item->text());
    fillProjectBrowser();
}

void PrintDialog::fillInspectionList()
{
    m_investigations->clear();
    m_projectLabel->hide();
    if (!m_project) {
        updateCreateButton();
        return;
    }
    // Blocked so that adding the checkable items does not run on_investigations_itemChanged once
    // per item; the button is updated once afterwards.
    const QSignalBlocker blocker(m_investigations);
    for (const QString &name : m_project->inspectionNames(false)) {
        auto *item = new QListWidgetItem(name, m_investigations);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    updateCreateButton();
    m_projectLabel->setText(QStringLiteral("%1: %2").arg(tr("Projekt"), m_project->name()));
    m_projectLabel->show();
    fillPlanFields();
}

void PrintDialog::fillPlanFields()
{
    const QList<Investigation *> inspections = m_project->inspections(false);
    if (!inspections.isEmpty()) {
        // Customer, town and street come from the first inspection; a project without inspections
        // leaves whatever the fields held before.
        const InspectionHeader header = inspections.first()->mainData();
        m_customer->setText(header.client);
        m_city->setText(header.town);
        m_street->setText(header.street);
    }
    // Title and comment come from the project, which is where storePlanTexts writes them back.
    m_title->setText(m_project->printTitle());
    m_commentary->setText(m_project->printCommentary());
}

QStringList PrintDialog::tickedInspections() const
{
    // Names of the ticked entries in list order; the create button and projectJobSources both use
    // them.
    QStringList names;
    for (int i = 0; i < m_investigations->count(); ++i) {
        if (m_investigations->item(i)->checkState() == Qt::Checked)
            names << m_investigations->item(i)->text();
    }
    return names;
}

void PrintDialog::updateCreateButton()
{
    m_create->setEnabled(!tickedInspections().isEmpty());
}

void PrintDialog::on_investigations_itemChanged(QListWidgetItem *)
{
    updateCreateButton();
}

void PrintDialog::sectionToggled(bool on, QCheckBox *other1, QCheckBox *other2)
{
    // Switching a section on enables the button, and updateCreateButton then disables it again if
    // no inspection is ticked.
    if (on) {
        m_create->setEnabled(true);
        updateCreateButton();
    } else if (m_create->isEnabled()) {
        // Switching a section off keeps the button enabled only while one of the other two
        // sections is still ticked; a button that is already disabled stays so.
        m_create->setEnabled(other1->isChecked() || other2->isChecked());
    }
}

void PrintDialog::on_toc_toggled(bool on)
{
    sectionToggled(on, m_insp, m_foto);
}

void PrintDialog::on_insp_toggled(bool on)
{
    sectionToggled(on, m_toc, m_foto);
}

void PrintDialog::on_foto_toggled(bool on)
{
    sectionToggled(on, m_toc, m_insp);
}

// --- preview

void PrintDialog::on_create_clicked()
{
    // The window is disabled while the jobs run. Page geometry returns to A4 portrait, with plan
    // paper 0, because a plan preview may have changed it; createPrinter reads the same fields.
    setEnabled(false);
    clearPages();
    m_pageGap = PageGap;
    m_pageWidth = PrintPage::A4Width;
    m_pageHeight = PrintPage::A4Height;
    m_planPaperSize = 0;
    m_planOrientation = 0;

    // With neither a project nor an inspection, nothing runs and an empty preview is shown.
    bool complete = true;
    if (m_project) {
        complete = runJobs(projectJobSources(*m_project, tickedInspections(), m_toc->isChecked(),
                                             m_insp->isChecked(), m_foto->isChecked()));
    } else if (m_investigation) {
        complete = runJobs(inspectionJobSources(m_investigation, m_insp->isChecked(), m_foto->isChecked()));
    }
    // A cancelled preview shows nothing rather than a report that ends somewhere.
    if (!complete) {
        m_pages.clear();
        m_tocPageCount = 0;
    }
    m_pages.setApproximateNote(Global::instance()->config()->proximateHint());
    showPages();
    setEnabled(true);
    // The report pages scroll by dragging; the plan preview uses NoDrag instead, so that dragging
    // moves the camera. With m_planShown false, printing does not re-render any plan.
    m_view->setDragMode(QGraphicsView::ScrollHandDrag);
    m_planShown = false;
}

bool PrintDialog::runJobs(const QVector<JobSource> &sources)
{
    // One progress step per source. A cancel is checked only between sources, so the section that
    // is running finishes first.
    ProgressDialog progress(this);
    progress.setText(tr("Erstelle Vorschau..."));
    progress.hideFineProgress();
    WorkProgress work;
    work.setTotal(sources.size());
    // The check box is read here, on the window's thread, and copied into each section's closure.
    const bool graphicalDamages = m_graphicalDamages->isChecked();
    // The pages are counted off the window's thread, into a list of their own: the window
    // places what its list holds whenever its view changes size, and gets these when all are
    // there.
    ReportPages pages;
    int tocPageCount = 0;
    progress.run(work, [&] {
        for (const JobSource &source : sources) {
            if (work.isCancelled())
                return;
            // make is copied into the closure, so the section does not depend on the loop
            // variable.
            const std::function<QVector<PrintJob>()> make = source.make;
            // addSection returns the number of pages the section produced; the contents section's
            // count is kept so that numbering can start after it.
            const int count = pages.addSection([make, graphicalDamages](const ReportPages::PageSink &sink) {
                for (const PrintJob &job : make())
                    Printer::runJob(job, graphicalDamages, sink);
            });
            if (source.type == QLatin1String("createTOC"))
                tocPageCount = count;
            work.advance();
        }
    });
    // On cancel, m_pages and m_tocPageCount keep their old values, and the caller discards them.
    if (work.isCancelled())
        return false;
    m_pages = std::move(pages);
    m_tocPageCount = tocPageCount;
    return true;
}

void PrintDialog::clearPages()
{
    // showPages then rebuilds the scene empty and disables the page tools.
    m_pages.clear();
    // A contents page count of an earlier preview would leave pages of this one unnumbered.
    m_tocPageCount = 0;
    showPages();
}

int PrintDialog::firstNumberedPage() const
{
    // Example: index 2 with three contents pages gives 4; index 1 gives 1; index 0, "keine
    // Seitenzahlen", gives 0.
    switch (m_pageNumbers->currentIndex()) {
    case 1:
        return 1;
    case 2:
        return m_tocPageCount + 1;
    default:
        return 0;
    }
}

void PrintDialog::showPages()
{
    // scene->clear below deletes the plan pixmap, so the pointer is dropped first.
    m_planItem = nullptr;
    // Every rebuild starts at a zoom of 0.8; on_plan3D_clicked fits the plan into view afterwards.
    m_view->setTransform(QTransform::fromScale(0.8, 0.8));
    // The scene is created once and reused, so its mouse signals are connected only once.
    if (!m_scene) {
        m_scene = new GraphicsScene(this);
        m_view->setScene(m_scene);
        connect(m_scene, &GraphicsScene::mouseClicked, this, &PrintDialog::sceneMouseClicked);
        connect(m_scene, &GraphicsScene::mouseMoved, this, &PrintDialog::sceneMouseMoved);
    }
    // m_placed holds the scene's own items, which clear() deletes, so its lists are emptied first.
    m_placed.clear();
    m_scene->clear();
    const int count = m_pages.size();
    // Pages are stacked with a gap above each and one below the last. Example: three pages give a
    // height of 3 × height + 4 × gap.
    m_scene->setSceneRect(0, 0, m_pageWidth, (m_pageGap + m_pageHeight) * count + m_pageGap);
    {
        // Blocked so that resetting the range and value does not move the view through
        // on_spinBox_valueChanged before the scene is filled.
        const QSignalBlocker blocker(m_spinBox);
        m_spinBox->setSuffix(QStringLiteral("/%1").arg(count));
        m_spinBox->setMinimum(1);
        m_spinBox->setMaximum(count);
        m_spinBox->setValue(1);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{m_print, m_pdf, m_zoomIn, m_zoomOut, m_spinBox})
        w->setEnabled(count > 0);
    if (count == 0)
        return;
    // A3 does not fit the printers this is meant for; such a plan page goes out as PDF only.
    m_print->setEnabled(m_planPaperSize == 0);
    // Page 0 gives a target above the scene, so the view goes to its top.
    on_spinBox_valueChanged(0);
    placeVisiblePages();
}

void PrintDialog::placeVisiblePages()
{
    if (!m_scene)
        return;
    const int count = m_pages.size();
    // Only pages that overlap the visible area, plus one on each side, keep scene items.
    const QRectF shown = m_view->mapToScene(m_view->viewport()->rect()).boundingRect();
    const double pitch = m_pageGap + m_pageHeight;
    // Example with gap 20 and height 1000: y 2500 gives floor(2480 / 1020) = 2, the third page; a
    // y above the first page gives -1, which max clamps to 0.
    const auto pageAt = [&](double y) { return int(std::floor((y - m_pageGap) / pitch)); };
    const int first = std::max(0, pageAt(shown.top()) - 1);
    // With no pages, last is -1, no page is placed, and every placed page is removed.
    const int last = std::min(count - 1, pageAt(shown.bottom()) + 1);
    for (auto placed = m_placed.begin(); placed != m_placed.end();) {
        if (placed->first >= first && placed->first <= last) {
            ++placed;
            continue;
        }
        for (QGraphicsItem *item : placed->second) {
            // The plan item may sit on a page that is being removed; the pointer is cleared before
            // the item is deleted.
            if (item == m_planItem)
                m_planItem = nullptr;
            delete item;
        }
        placed = m_placed.erase(placed);
    }
    for (int i = first; i <= last; ++i) {
        if (m_placed.find(i) == m_placed.end())
            placePage(i);
    }
}

void PrintDialog::placePage(int index)
{
    // Each page sits at its index times the pitch, plus the gap. A white rectangle goes first so
    // that the page's own items are drawn on top of it.
    const PrintPage page = m_pages.at(index);
    const double top = (m_pageGap + m_pageHeight) * index + m_pageGap;
    // operator[] creates the entry, which marks the page as placed even before its items are
    // added.
    std::vector<QGraphicsItem *> &items = m_placed[index];
    items.push_back(
        m_scene->addRect(QRectF(0, top, page.width(), page.height()), QPen(), QBrush(Qt::white, Qt::SolidPattern)));
    for (QGraphicsItem *item : page.addToScene(m_scene, QPointF(0, top), firstNumberedPage())) {
        items.push_back(item);
        auto *pixmap = qgraphicsitem_cast<QGraphicsPixmapItem *>(item);
        // Only the first pixmap carrying PlanElementId becomes m_planItem; later ones are ignored.
        if (pixmap && !m_planItem && item->data(0).toString() == PlanElementId)
            m_planItem = pixmap;
    }
}

QList<int> PrintDialog::placedPages() const
{
    // Indices of the pages that have items in the scene at the moment.
    QList<int> pages;
    for (const auto &placed : m_placed)
        pages.append(placed.first);
    return pages;
}

bool PrintDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A resized viewport shows a different stretch of the scene; the event is still passed on.
    if (watched == m_view->viewport() && event->type() == QEvent::Resize)
        placeVisiblePages();
    return QDialog::eventFilter(watched, event);
}

void PrintDialog::on_spinBox_valueChanged(int page)
{
    // (gap + height) × page − height is the top of page number page, counted from 1. Example: page
    // 3 gives 2 × (gap + height) + gap. visible is the viewport's height in scene units, so
    // centering half of it lower puts that top edge at the top of the view.
    const double x = m_pageWidth / 2;
    const double top = (m_pageGap + m_pageHeight) * page - m_pageHeight;
    m_view->centerOn(x, top);
    const QRect viewport = m_view->viewport()->rect();
    const double visible = m_view->mapToScene(viewport.bottomLeft()).y() - m_view->mapToScene(viewport.topLeft()).y();
    m_view->centerOn(x, top + visible / 2);
}

void PrintDialog::scrollBarValueChanged(int)
{
    // The scene y just inside the viewport's top-left corner. Each pass removes one pitch, so n
    // ends as the number of whole pages above it.
    double y = m_view->mapToScene(QPoint(10, 10)).y();
    int n = 0;
    while (y > m_pageHeight) {
        y -= m_pageGap + m_pageHeight;
        ++n;
    }
    // A page counts as reached once 90 % of it has scrolled past the top.
    const int shown = n + 1 + (y >= 0.9 * m_pageHeight ? 1 : 0);
    // Blocked so that the new value does not jump the view back through on_spinBox_valueChanged.
    const QSignalBlocker blocker(m_spinBox);
    m_spinBox->setValue(shown);
    placeVisiblePages();
}

void PrintDialog::on_zoomIn_clicked()
{
    // The two factors 1.25 and 0.8 undo each other; after zooming, the visible pages change and
    // are placed again.
    m_view->scale(1.25, 1.25);
    placeVisiblePages();
}

void PrintDialog::on_zoomOut_clicked()
{
    m_view->scale(0.8, 0.8);
    placeVisiblePages();
}

// --- plan page

PlanSettings PrintDialog::planSettings() const
{
    PlanSettings plan;
    // A text that does not convert gives 0, which falls back to 50 like any scale below 1.
    plan.scale = m_scale->currentText().toInt();
    if (plan.scale < 1)
        plan.scale = 50;
    plan.paperSize = m_paperSize->currentIndex();
    plan.orientation = m_format->currentIndex();
    plan.letterheadPosition = m_firmdata->currentIndex();
    plan.legendPosition = m_legend->currentIndex();
    plan.customer = m_customer->text();
    plan.city = m_city->text();
    plan.street = m_street->text();
    plan.title = m_title->text();
    plan.commentary = m_commentary->text();
    plan.date = m_date->date();
    return plan;
}

QSize PrintDialog::planImageSize() const
{
    // Sized from the paper and orientation stored when the plan was built, not from the boxes'
    // current values, so changing the boxes has no effect until the plan is rebuilt.
    return Printer::planAreaSize(m_planPaperSize, m_planOrientation);
}

void PrintDialog::on_plan3D_clicked()
{
    if (!m_viewer)
        return;
    const BusyCursor busy;
    setEnabled(false);
    clearPages();
    const PlanSettings plan = planSettings();
    // The plan's paper becomes the page geometry for the scene and for createPrinter; A3 also
    // disables the print button in showPages.
    m_planPaperSize = plan.paperSize;
    m_planOrientation = plan.orientation;
    const QSize page = Printer::planPageSize(plan.paperSize, plan.orientation);
    m_pageWidth = page.width();
    m_pageHeight = page.height();
    m_pages.addPages(Printer::runPlanPage(plan, m_viewer, PlanElementId));
    showPages();
    setEnabled(true);
    // showPages set a fixed zoom of 0.8, so fitting comes after it; the fit changes the visible
    // area, so pages are placed again.
    m_view->fitInView(m_scene->sceneRect(), Qt::KeepAspectRatio);
    placeVisiblePages();
    // Dragging now moves the plan's camera, and m_planShown asks printPages for a render at print
    // resolution.
    m_view->setDragMode(QGraphicsView::NoDrag);
    m_planShown = true;
}

void PrintDialog::sceneMouseClicked(QMouseEvent *event)
{
    // The press position is the start of a camera drag; without a plan item there is nothing to
    // drag.
    if (m_planItem)
        m_lastMouse = event->localPos();
}

void PrintDialog::sceneMouseMoved(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_planItem || !m_viewer)
        return;
    const QPointF position = event->localPos();
    if (!m_planItem->sceneBoundingRect().contains(position))
        return;
    const QPointF d = position - m_lastMouse;
    // The camera moves against the drag, by one ten-thousandth per unit. Example: a move of (50,
    // −20) gives moveCamera(−0.005, 0.002). The new view is drawn at plan size and replaces the
    // pixmap.
    m_viewer->moveCamera(QPointF(-d.x() / 10000, -d.y() / 10000));
    const QSize size = planImageSize();
    QImage image;
    m_viewer->renderToImage(image, size.width(), size.height());
    m_planItem->setPixmap(QPixmap::fromImage(image));
    m_planShown = true;
    m_lastMouse = position;
}

bool PrintDialog::renderPlanForPrint(ProgressDialog &progress)
{
    // With no plan item, no change since the last render, no viewer, or no pages, there is nothing
    // to render, and that counts as success.
    if (!m_planItem || !m_planShown || !m_viewer || m_pages.isEmpty())
        return true;
    // The plan element is looked up on the last page; a missing page or element skips the render.
    PrintPage *page = m_pages.heldPage(m_pages.size() - 1);
    PrintElement *element = page ? page->findElement(PlanElementId) : nullptr;
    if (element && !element->rect().isEmpty()) {
        progress.setText(tr("Erstelle 3D-Plan fürs Drucken..."));
        WorkProgress work;
        progress.follow(&work);
        progress.show();
        // The same view as on screen, drawn in tiles at print resolution; the part that belongs
        // to the element is the whole of it up to the rounding of the element's size.
        const QSize size = planImageSize();
        QImage image;
        m_viewer->renderToImage(image, size.width(), size.height(), &work);
        progress.follow(nullptr);
        // The page keeps the preview's picture and the view stays for another try.
        if (work.isCancelled())
            return false;
        if (!image.isNull()) {
            const double fx = size.width() / element->rect().width();
            const double fy = size.height() / element->rect().height();
            element->setImage(image.copy(0, 0, int(std::lround(image.width() / fx)),
                                         int(std::lround(image.height() / fy))));
            element->setImageScaled(true);
        }
    }
    // Cleared so that further prints reuse this image until the camera is dragged or the plan is
    // built again.
    m_planShown = false;
    return true;
}

void PrintDialog::on_close_clicked()
{
    close();
}

// --- output

namespace {

// The size of the PDF file at path when it is whole, else -1. Its last bytes are the end marker,
// and the cross-reference table sits where the trailer says: an offset the engine counted from
// every byte it wrote, so a lost block anywhere before it shows.
qint64 completePdfSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const qint64 size = file.size();
    // Only the last kilobyte, or the whole of a smaller file, is read for the end marker and the
    // trailer.
    const qint64 tailSize = std::min<qint64>(size, 1024);
    if (!file.seek(size - tailSize))
        return -1;
    const QByteArray tail = file.read(tailSize).trimmed();
    if (!tail.endsWith("%%EOF"))
        return -1;
    const int marker = tail.lastIndexOf("startxref");
    if (marker < 0)
        return -1;
    bool ok = false;
    // The number sits between "startxref" (9 characters) and the trailing "%%EOF" (5). Example: a
    // tail ending "startxref\n12345\n%%EOF" yields 12345.
    const qint64 offset = tail.mid(marker + 9, tail.size() - 5 - marker - 9).trimmed().toLongLong(&ok);
    // The offset has to lie inside the file and point at the "xref" keyword; anything else means
    // the file is incomplete.
    if (!ok || offset < 0 || offset >= size || !file.seek(offset) || file.read(4) != "xref")
        return -1;
    return size;
}

} // namespace

std::unique_ptr<QPrinter> PrintDialog::createPrinter() const
{
    auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    // The pages keep their own margins: placed inside the printer's margins they would move
    // down and lose their foot, page number included.
    printer->setFullPage(true);
    // Non-zero plan paper selects A3 and a non-zero orientation selects landscape;
    // on_create_clicked resets both to 0, so report pages go out as A4 portrait.
    printer->setPageSize(m_planPaperSize > 0 ? QPageSize(QPageSize::A3) : QPageSize(QPageSize::A4));
    printer->setPageOrientation(m_planOrientation != 0 ? QPageLayout::Landscape : QPageLayout::Portrait);
    return printer;
}

void PrintDialog::on_print_clicked()
{
    const std::unique_ptr<QPrinter> printer = createPrinter();
    if (!m_printSetup(printer.get(), this))
        return;
    const int count = m_pages.size();
    // fromPage 0 means no range was chosen, so every page is printed. A chosen range counts from 1
    // and includes its end, and is turned into a half-open range from 0. Example: pages 2 to 4
    // give printPages(1, 4), which paints indices 1, 2 and 3.
    const Output printed = printer->fromPage() != 0
                               ? printPages(printer.get(), printer->fromPage() - 1, std::min(printer->toPage(), count))
                               : printPages(printer.get(), 0, count);
    // A cancelled print reports nothing. The message depends on whether the printer was writing to
    // a file.
    if (printed == Output::Failed) {
        const QString file = printer->outputFileName();
        Reporter::error(file.isEmpty() ? tr("Der Drucker konnte nicht gestartet werden.")
                                       : tr("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(file));
    }
}

void PrintDialog::on_pdf_clicked()
{
    QSettings &s = settings();
    // The folder of the last PDF, else the project's own.
    const QString start =
        Platform::startFolder({s.value(kPdfFolder).toString(), m_project ? m_project->folder() : m_pdfFolder});
    // An empty path means the prompt was cancelled.
    QString path = m_chooseFile(this, tr("Datei speichern"), start, tr("Adobe PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // A name typed without the suffix would give a file that nothing opens as a PDF.
    if (QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".pdf");
    // The folder is remembered even when there are no pages to write.
    s.setValue(kPdfFolder, QFileInfo(path).absolutePath());
    if (m_pages.isEmpty())
        return;
    // Qt's PDF engine does not notice writes that fail, and a file written in place would be
    // gone before the new one is complete: the PDF goes into a temporary file beside the
    // target and replaces it only when every byte of it is there. A cancelled PDF leaves the
    // file as it was.
    AtomicFile file(path);
    // Failing to open the temporary file skips the printing and goes straight to the error
    // message.
    Output written = file.open() ? Output::Done : Output::Failed;
    if (written == Output::Done) {
        const std::unique_ptr<QPrinter> printer = createPrinter();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file.temporaryPath());
        written = printPages(printer.get(), 0, m_pages.size());
        if (written == Output::Done) {
            const qint64 size = completePdfSize(file.temporaryPath());
            // Only a complete PDF is committed, with its checked size; otherwise the target file
            // stays as it was.
            written = size >= 0 && file.commit(size) ? Output::Done : Output::Failed;
        }
    }
    if (written == Output::Failed) {
        // The store's own reason, when it has one, goes on a second line of the message.
        const QString reason = file.errorString();
        Reporter::error(tr("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(path)
                        + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
    }
}

bool PrintDialog::print(QPrinter *printer, int from, int to)
{
    // Cancelled and failed output both count as false.
    return printPages(printer, from, to) == Output::Done;
}

PrintDialog::Output PrintDialog::printPages(QPrinter *printer, int from, int to)
{
    // The range is clamped to the pages that exist.
    from = std::max(from, 0);
    to = std::min(to, int(m_pages.size()));
    ProgressDialog progress(this);
    // The plan is rendered before the range check, so a cancelled render stops the output without
    // painting any page.
    if (!renderPlanForPrint(progress))
        return Output::Cancelled;
    // An empty range succeeds without opening the printer.
    if (from >= to)
        return Output::Done;

    progress.setText(tr("PDF wird erstellt..."));
    WorkProgress work;
    work.setTotal(to - from);
    // Painted off the window's thread from pages of its own: the window lays out the pages it
    // shows from its list meanwhile.
    const ReportPages pages = m_pages;
    const int firstNumbered = firstNumberedPage();
    // Stays Failed unless paintPages runs and returns a result.
    Output output = Output::Failed;
    progress.run(work, [&] { output = paintPages(pages, printer, from, to, firstNumbered, work); });
    return output;
}

void PrintDialog::scaleViewport(QPainter &painter)
{
    // Page pixels are 1/96 inch, laid out at the resolution pages are recorded at (that of a
    // picture); what is left is that resolution's distance from 96 dpi. (The window's
    // resolution is not it: under a 100 dpi screen the pages came out 4 % too large, their page
    // numbers below the paper's edge.)
    const double factor = QPicture().logicalDpiX() / 96.0;
    const QRect viewport = painter.viewport();
    painter.setViewport(viewport.x(), viewport.y(), int(std::lround(viewport.width() * factor)),
                        int(std::lround(viewport.height() * factor)));
}

PrintDialog::Output PrintDialog::paintPages(const ReportPages &pages, QPrinter *printer, int from, int to,
                                            int firstNumbered, WorkProgress &work)
{
    // The pages are painted straight onto the printer, not recorded into pictures first: a
    // picture hands each page its own copy of the letterhead's images, which the PDF then
    // embeds once per page, and recording and replaying cost more than the painting itself.
    QPainter painter;
    // A printer that cannot start, or a file that cannot be opened, fails before any page is
    // painted.
    if (!painter.begin(printer))
        return Output::Failed;
    scaleViewport(painter);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Each page is laid out as it is painted and let go after it.
    bool firstPage = true;
    // forEach stops as soon as the callback returns false and reports whether every page in the
    // range was handled; a cancel is checked before each page.
    const bool whole = pages.forEach(from, to, [&](const PrintPage &page) {
        if (work.isCancelled())
            return false;
        // newPage separates pages; calling it before the first one would leave a blank page at the
        // start.
        if (!firstPage)
            printer->newPage();
        firstPage = false;
        page.paint(&painter, firstNumbered);
        work.advance();
        return true;
    });
    if (!whole) {
        // A printer drops the job; a PDF's temporary file goes with its AtomicFile.
        printer->abort();
        painter.end();
        return Output::Cancelled;
    }
    // end() reports whether the device finished the job; a false result means the output failed.
    return painter.end() ? Output::Done : Output::Failed;
}
