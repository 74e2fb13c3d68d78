/*
 * Loads a picture or a PDF's first page as the base of a plan, lets the user turn it, and finds
 * its scale from two picked points and a typed distance. m_ratio holds metres per picture pixel; 0
 * means not yet measured. Every new picture, turn or view request to clear resets it. Accepting
 * needs both a picture and a scale, and builds a FloorPlan with a scene of its own holding the
 * turned picture at pixel size.
 */
#include "plan/dialogs/loadplandialog.h"
#include "ui_loadplandialog.h"

#include "foundation/inputdoubledialog.h"
#include "foundation/messagedialog.h"
#include "foundation/progressdialog.h"
#include "plan/dialogs/pdfpageconverter.h"
#include "plan/floorplan.h"
#include "plan/graphicsscene.h"
#include "plan/planxml.h"
#include "plan/selectablepixmapitem.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QGraphicsPixmapItem>
#include <QImageReader>

#include <cmath>

namespace {

// Anything under 1e-12 in size counts as unmeasured, including the reset value 0 and a typed
// distance of 0 m.
bool isCalibrated(double ratio)
{
    return std::fabs(ratio) > 1e-12;
}

} // namespace

LoadPlanDialog::LoadPlanDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::LoadPlanDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowState(Qt::WindowMaximized);
    // The view can drop its measurement by itself; the scale is dropped with it.
    connect(ui->graphicsView, &GraphicsView::clearMeasure, this, &LoadPlanDialog::clearMeasurement);
}

LoadPlanDialog::~LoadPlanDialog()
{
    delete ui;
}

void LoadPlanDialog::message(const QString &text, MessageDialog::Buttons buttons, std::chrono::milliseconds timeout)
{
    // Modal: returns when the message is closed or its timeout runs out.
    MessageDialog(text, buttons, timeout, this).exec();
}

// While the dialog waits in a local event loop (for the converter, for the measured points)
// its own commands must not start another wait.
void LoadPlanDialog::setControlsEnabled(bool enabled)
{
    ui->verticalFrame->setEnabled(enabled);
    ui->horizontalWidget->setEnabled(enabled);
}

void LoadPlanDialog::on_zoomIn_clicked()
{
    ui->graphicsView->scale(GraphicsView::ZoomFactor, GraphicsView::ZoomFactor);
}

void LoadPlanDialog::on_zoomOut_clicked()
{
    ui->graphicsView->scale(1.0 / GraphicsView::ZoomFactor, 1.0 / GraphicsView::ZoomFactor);
}

void LoadPlanDialog::on_rotateLeft_clicked()
{
    rotate(-90.0);
}

void LoadPlanDialog::on_rotateRight_clicked()
{
    rotate(90.0);
}

// A turn changes every measured direction on the picture, so the scale is measured anew.
void LoadPlanDialog::rotate(double angle)
{
    if (m_planImage) {
        // Keeps the angle between 0 and 360: 0 − 90 gives 270, and 270 + 90 stays 360.
        double r = m_planImage->rotation() + angle;
        if (r > 360)
            r -= 360;
        if (r < 0)
            r += 360;
        const QRectF bounds = m_planImage->boundingRect();
        // Turning about the picture's centre keeps it where it is in the view.
        m_planImage->setTransformOriginPoint(bounds.width() / 2, bounds.height() / 2);
        m_planImage->setRotation(r);
    }
    clearMeasurement();
}

void LoadPlanDialog::clearMeasurement()
{
    m_ratio = 0.0;
    ui->graphicsView->clearMeasurement();
}

QString LoadPlanDialog::chooseFile(const QString &caption, const QString &filter)
{
    return SelectablePixmapItem::chooseFile(this, caption, filter, m_startFolder);
}

void LoadPlanDialog::showBasePlan(const QImage &image)
{
    // Only one base picture is kept; the previous one is removed and deleted before the new one is
    // placed.
    QGraphicsScene *scene = ui->graphicsView->scene();
    if (m_planImage) {
        // The scene would keep the image it no longer shows until the dialog goes.
        scene->removeItem(m_planImage);
        delete m_planImage;
    }
    const QPixmap pixmap = QPixmap::fromImage(image);
    m_planImage = new QGraphicsPixmapItem(pixmap);
    m_planImage->setTransformationMode(Qt::SmoothTransformation);
    const GraphicsView *view = ui->graphicsView;
    // Puts the picture's top-left at the view's centre, then moves it back by half its size so its
    // middle is there.
    m_planImage->setPos(view->mapToScene(QPoint(view->width() / 2, view->height() / 2)));
    m_planImage->moveBy(-(pixmap.width() / 2), -(pixmap.height() / 2));
    scene->addItem(m_planImage);
}

void LoadPlanDialog::on_addImage_clicked()
{
    const QString name = chooseFile(tr("Bild laden"), QStringLiteral("%1 (%2)").arg(tr("Bilder"), SelectablePixmapItem::imageFilePatterns()));
    if (name.isEmpty())
        return;
    QImageReader reader(name);
    const QSize size = reader.size();
    // A picture the plan file could not hold again is refused here, not after the work.
    if (size.isValid() && qint64(size.width()) * size.height() > PlanXml::MaxImagePixels) {
        message(tr("Das Bild %1 ist zu groß für einen Lageplan.").arg(QDir::toNativeSeparators(name)),
                MessageDialog::Ok, MessageDialog::NoTimeout);
        return;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        message(tr("Das Bild %1 konnte nicht gelesen werden.\n%2").arg(QDir::toNativeSeparators(name), reader.errorString()),
                MessageDialog::Ok, MessageDialog::NoTimeout);
        return;
    }
    showBasePlan(image);
    // A new picture needs a new scale.
    clearMeasurement();
}

void LoadPlanDialog::on_addPdf_clicked()
{
    const QString name = chooseFile(tr("PDF laden"), QStringLiteral("Acrobat-PDF (*.pdf)"));
    if (name.isEmpty())
        return;
    QString error;
    QImage page;
    {
        ProgressDialog progress(this);
        // A maximum of 0 makes the progress bar a busy indicator, since the conversion reports no
        // steps.
        progress.setMaximum(0);
        progress.hideFineProgress();
        progress.setText(QStringLiteral("PDF wird eingelesen..."));
        progress.show();
        setControlsEnabled(false);
        page = PdfPageConverter::firstPage(name, &error, PdfPageConverter::findProgram());
        setControlsEnabled(true);
    }
    // The block has closed the progress dialog before any message is shown.
    if (page.isNull()) {
        message(tr("Das PDF-Dokument %1 konnte nicht eingelesen werden.\n%2").arg(QDir::toNativeSeparators(name), error),
                MessageDialog::Ok, MessageDialog::NoTimeout);
        return;
    }
    showBasePlan(page);
    clearMeasurement();
}

void LoadPlanDialog::on_measure_clicked()
{
    if (!m_planImage) {
        message(tr("Der Grundplan ist leer. Bitte zuerst ein Bild einfügen!"), MessageDialog::NoButton,
                MessageDialog::NoteTimeout);
        return;
    }
    // Escape counts as No, so the old scale is kept.
    if (isCalibrated(m_ratio)) {
        MessageDialog question(tr("Sie haben schon einen Maßstab festgelegt.\nSoll dieser überschrieben werden?"),
                               MessageDialog::Yes | MessageDialog::No, MessageDialog::NoTimeout, this);
        question.setEscapeResult(MessageDialog::No);
        if (question.exec() == MessageDialog::No)
            return;
    }
    message(tr("Bitte wählen Sie 2 Punkte zum Einmessen aus!"), MessageDialog::Ok, MessageDialog::NoTimeout);

    GraphicsView *view = ui->graphicsView;
    setControlsEnabled(false);
    // Runs a local event loop until the view reports both points or the dialog is closed.
    QEventLoop loop;
    connect(view, &GraphicsView::finished, &loop, &QEventLoop::quit);
    // Closing the dialog meanwhile ends the wait as well.
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    view->startMeasure();
    loop.exec();
    setControlsEnabled(true);
    // Still measuring means the wait ended some other way, so the half-done measurement is
    // dropped.
    if (view->measureState() != GraphicsView::NotMeasuring) {
        view->cancelMeasure();
        return;
    }

    // Distance in scene units between the points: (0,0) and (300,400) give 500, and a typed 10 m
    // then gives a ratio of 0.02 m per unit.
    const float dx = float(view->firstPoint().x()) - float(view->secondPoint().x());
    const float dy = float(view->firstPoint().y()) - float(view->secondPoint().y());
    const float length = std::sqrt(dx * dx + dy * dy);
    // Written as !(length > 0) so that NaN is caught as well as 0.
    if (!(length > 0)) {
        // No distance between the points: nothing to divide the metres by.
        clearMeasurement();
        message(tr("Die beiden Punkte fallen zusammen. Bitte zwei verschiedene Punkte wählen!"),
                MessageDialog::NoButton, MessageDialog::NoteTimeout);
        return;
    }

    InputDoubleDialog input(this);
    input.setText(tr("Abstand in Meter:"));
    // There is no cancel button, so a value always comes back; 0 m yields a ratio that still
    // counts as unmeasured.
    input.setMaximum(1000.0);
    input.setMinimum(0.0);
    input.setSuffix(QStringLiteral("m"));
    input.hideCancelButton();
    input.exec();
    const double metres = input.value();
    m_ratio = metres / length;
    view->showDistance(metres);
}

void LoadPlanDialog::on_accept_clicked()
{
    if (!m_planImage) {
        message(tr("Der Grundplan ist leer!"), MessageDialog::NoButton, MessageDialog::NoteTimeout);
        return;
    }
    if (!isCalibrated(m_ratio)) {
        message(tr("Bitte den Plan erst einmessen!"), MessageDialog::NoButton, MessageDialog::NoteTimeout);
        return;
    }
    // The pixmap holds the picture as loaded; the turn is applied only to this copy.
    QImage image = m_planImage->pixmap().toImage();
    // The plan takes the picture as the user turned it.
    const double turn = std::fmod(m_planImage->rotation(), 360.0);
    // A turn of 360 becomes 0 after fmod and needs no transform.
    if (turn != 0.0)
        image = image.transformed(QTransform().rotate(turn));
    auto *element = new SelectablePixmapItem(image);
    element->showAtPixelSize();
    qDebug() << "plan ratio" << m_ratio;

    // Unlike CreatePlanDialog, whose plan adopts the view's scene, this plan gets a fresh scene
    // that it owns.
    m_plan.reset(new FloorPlan(new GraphicsScene, FloorPlan::SceneOwnership::Owned));
    // Metres per picture pixel, as measured above.
    m_plan->setRatio(m_ratio);
    m_plan->addElement(element);
    accept();
}
