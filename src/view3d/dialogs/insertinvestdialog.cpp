/*
 * Shows a preview pipe at a manhole or point while the dialog is open, and turns its settings into
 * a frame for a new course. The constructor sizes the preview from the Duct or Point, lays it
 * horizontally in the object's frame and hands it to the viewer. The depth and position slots and
 * the three orientation buttons then rework the preview's frame. The file and assistant buttons
 * copy that frame with keepFrame before calling done, because done, like the destructor, takes the
 * preview out of the viewer and deletes it; removePreview does this only once.
 */
#include "view3d/dialogs/insertinvestdialog.h"
#include "ui_insertinvestdialog.h"

#include "foundation/inputlistdialog.h"
#include "foundation/windowtitle.h"
#include "view3d/duct.h"
#include "view3d/inspectionsource.h"
#include "view3d/manipulatedsystem3d.h"
#include "view3d/pipeline.h"
#include "view3d/point.h"
#include "view3d/viewer3d.h"

#include <QLayout>

#include <cmath>

namespace {

// Radians in one degree: the position spin box gives degrees and the rotation takes radians, so 90
// becomes about 1.5708.
const double kDegree = 0.017453292519943295;

} // namespace

InsertInvestDialog::InsertInvestDialog(Object3D *object, Viewer3D *viewer, InspectionSource *project, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::InsertInvestDialog)
    , m_viewer(viewer)
    , m_project(project)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    // The hint above means nothing to most window systems; the layout keeps the size instead.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    WindowTitle::keepWhole(this);
    ui->positionWidget->setAngle(0.0);
    // Turning the dial sets the spin box; the spin box's change slot then turns the preview and
    // sets the dial to the same angle.
    connect(ui->positionWidget, &AngleWidget::angleChanged, ui->position, &QDoubleSpinBox::setValue);

    double radius = 0.0;
    // A duct limits the depth to its own depth and hides the three orientation buttons, so its
    // pipe stays horizontal; a point has no depth. For any other object the radius stays 0.
    if (const auto *duct = qobject_cast<const Duct *>(object)) {
        radius = duct->diameter() / 2.0;
        ui->depth->setMaximum(duct->depth());
        ui->normal->hide();
        ui->up2->hide();
        ui->down2->hide();
    } else if (const auto *point = qobject_cast<const Point *>(object)) {
        radius = point->diameter() / 2.0;
        ui->depth->setEnabled(false);
    }

    // The preview's first argument is the object's radius plus 0.5: 1.0 for a diameter of 1.0, and
    // 0.5 when the object is neither a duct nor a point.
    m_preview = std::make_unique<Pipeline>(radius + 0.5, 0.1);
    orientHorizontally();
    if (object)
        m_preview->setReferenceSystem(object->system());
    if (m_viewer)
        m_viewer->addObject(m_preview.get());
    redraw();

    // The file choice is offered only with a project that names at least one inspection.
    ui->file->setEnabled(m_project && !m_project->inspectionNames(false).isEmpty());
}

InsertInvestDialog::~InsertInvestDialog()
{
    removePreview();
    delete ui;
}

std::unique_ptr<ManipulatedSystem3D> InsertInvestDialog::takeFrame()
{
    // Moves the frame out, so a second call returns null.
    return std::move(m_frame);
}

void InsertInvestDialog::redraw()
{
    if (m_viewer)
        m_viewer->renderLater();
}

void InsertInvestDialog::orientHorizontally()
{
    ManipulatedSystem3D *frame = m_preview->system();
    frame->setRotation(Quaternion(Vector3D(1, 0, 0), M_PI / 2.0));
    frame->rotateFree(Quaternion(Vector3D(0, 1, 0), -M_PI / 2.0));
}

// The preview's own constraint (it may not be moved) goes with the preview; the course's frame
// must not point to it.
void InsertInvestDialog::keepFrame()
{
    const ManipulatedSystem3D *source = m_preview->system();
    m_frame = std::make_unique<ManipulatedSystem3D>();
    m_frame->setReferenceSystem(source->referenceSystem());
    m_frame->setTranslation(source->translation());
    m_frame->setRotation(source->rotation());
    m_frame->setRotationSensitivity(source->rotationSensitivity());
    m_frame->setTranslationSensitivity(source->translationSensitivity());
    m_frame->setWheelSensitivity(source->wheelSensitivity());
}

void InsertInvestDialog::removePreview()
{
    // When done has already removed the preview, the destructor's call returns here, so the viewer
    // is asked to drop the preview only once.
    if (!m_preview)
        return;
    if (m_viewer)
        m_viewer->removeObject(m_preview.get());
    // Reset only after the viewer has let go, so the viewer never holds a deleted preview.
    m_preview.reset();
    redraw();
}

void InsertInvestDialog::done(int result)
{
    removePreview();
    QDialog::done(result);
}

void InsertInvestDialog::on_depth_valueChanged(double value)
{
    if (!m_preview)
        return;
    // The translation is replaced, not added: each depth places the pipe that far below the
    // object's origin along the frame's z axis, whatever the previous depth was.
    m_preview->system()->setTranslation(Vector3D(0, 0, -Object3D::toUnits(value)));
    redraw();
}

void InsertInvestDialog::on_position_valueChanged(double value)
{
    if (!m_preview)
        return;
    // A negative angle is taken around the circle, so -90 becomes 270. The rotation is rebuilt
    // from the horizontal pose each time, so successive values do not add up.
    if (value < 0.0)
        value += 360.0;
    ui->positionWidget->setAngle(value);
    orientHorizontally();
    m_preview->system()->rotateFree(Quaternion(Vector3D(0, 1, 0), value * kDegree));
    redraw();
}

void InsertInvestDialog::on_normal_clicked()
{
    // Setting 0 first runs the position slot when the value changes, and that slot lays the pipe
    // horizontal; the up and down buttons set their rotation afterwards so the slot cannot undo
    // it.
    ui->position->setValue(0.0);
    if (!m_preview)
        return;
    orientHorizontally();
    redraw();
}

void InsertInvestDialog::on_up2_clicked()
{
    ui->position->setValue(0.0);
    if (!m_preview)
        return;
    m_preview->system()->setRotation(Quaternion(Vector3D(1, 0, 0), M_PI));
    redraw();
}

void InsertInvestDialog::on_down2_clicked()
{
    ui->position->setValue(0.0);
    if (!m_preview)
        return;
    m_preview->system()->setRotation(Quaternion());
    redraw();
}

void InsertInvestDialog::on_file_clicked()
{
    InputListDialog list(this);
    list.setItems(m_project ? m_project->inspectionNames(false) : QStringList());
    // Cancelling the list leaves this dialog open with its preview.
    if (list.exec() != QDialog::Accepted)
        return;
    m_inspectionName = list.selectedItem();
    // The frame is copied while the preview still exists, because done(FromFile) deletes it.
    keepFrame();
    done(FromFile);
}

void InsertInvestDialog::on_assistent_clicked()
{
    keepFrame();
    done(FromAssistant);
}

void InsertInvestDialog::on_reject_clicked()
{
    reject();
}
