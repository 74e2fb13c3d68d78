/*
 * Carries out the 3D view's tool-box commands against `viewer` and `project3D`: view toggles,
 * north angle, site plan, objects, reference points, dimension notes and inspection courses.
 * `register3DCommands` maps command keys to the handlers and connects the viewer's signals. Some
 * handlers wait for the user, for a placement in the view or for a modeless dialog. They run a
 * local event loop under a `PanelLock`, which disables the tool frames, the first tab and the
 * viewer's selection, and restores them on leaving. A new object or course stays with a
 * `unique_ptr` until it is accepted. It is then released to the store and the view, or else taken
 * out of the view and deleted. Changes that reach the stored 3D project set `project3DChanged`.
 */
#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "foundation/busycursor.h"
#include "foundation/global.h"
#include "foundation/inputlistdialog.h"
#include "foundation/messagedialog.h"
#include "foundation/meterratioobserver.h"
#include "foundation/toolbox.h"
#include "entry/startnewinvestdialog.h"
#include "plan/dialogs/createplandialog.h"
#include "plan/dialogs/loadplandialog.h"
#include "plan/floorplan.h"
#include "plan/graphicsscene.h"
#include "view3d/camera.h"
#include "view3d/connectedinspection.h"
#include "view3d/coursesteps.h"
#include "view3d/dialogs/dimensionnotedialog.h"
#include "view3d/dialogs/ductdialog.h"
#include "view3d/dialogs/insertinvestdialog.h"
#include "view3d/dialogs/insertpartdialog.h"
#include "view3d/dialogs/investdialog.h"
#include "view3d/dialogs/pointdialog.h"
#include "view3d/dialogs/viewoptionsdialog.h"
#include "view3d/dimensionnote.h"
#include "view3d/duct.h"
#include "view3d/manipulatedsystem3d.h"
#include "view3d/point.h"
#include "view3d/referencepoint.h"
#include "view3d/viewer3d.h"
#include "model/investigation.h"
#include "project/project.h"
#include "project/project3d.h"
#include "project/projectopening.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QSignalBlocker>
#include <QtMath>

namespace {

// Show-flag bits of the view toggles and of the free 3D view, as the viewer reads them.
constexpr int kLabelsBit = Viewer3D::ShowLabels;
constexpr int kProjectionBit = Viewer3D::ShowProjection;
constexpr int kPerspectiveBit = Viewer3D::PerspectiveA;
constexpr int kFreeViewBit = Viewer3D::PerspectiveB;
constexpr int kReferencePointsBit = Viewer3D::ShowReferencePoints;
constexpr int kDimensionNotesBit = Viewer3D::ShowDimensionNotes;

// Waits until the view reports the end of a placement.
void waitForPlacement(Viewer3D *viewer, void (Viewer3D::*finished)())
{
    // Blocks the caller while events keep flowing, and returns only once the viewer emits the
    // given signal.
    QEventLoop loop;
    QObject::connect(viewer, finished, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// Scoped lock for the handlers that wait. The constructor locks the panels and holds a busy scope
// on the window. The destructor unlocks them, so every return path restores the panels.
class MainWindow::PanelLock
{
public:
    // Members are built in declaration order, so `m_window` is set before the busy scope and
    // before `lockPanels` is called.
    explicit PanelLock(MainWindow *window) : m_window(window), m_busy(window) { m_window->lockPanels(true); }
    ~PanelLock() { m_window->lockPanels(false); }
    PanelLock(const PanelLock &) = delete;
    PanelLock &operator=(const PanelLock &) = delete;

private:
    MainWindow *m_window;
    BusyScope m_busy;
};

// Section titles are set first, because `commandKey` builds the keys from them. `showViewMode` at
// the end brings the 2D/3D button in line with the viewer's starting mode.
void MainWindow::register3DCommands()
{
    keys3D.planSection = tr("Grundplan");
    keys3D.createSection = tr("Anlegen");
    keys3D.dimensionSection = tr("Bemaßung");
    keys3D.viewSection = tr("Ansicht");
    keys3D.view2D = commandKey(keys3D.viewSection, tr("2D"));

    // The same labels are registered under several sections, each paired with its section by
    // `commandKey`.
    const QString edit = tr("Bearbeiten"), remove = tr("Löschen"), inspection = tr("Untersuchung");
    commands.insert(keys.viewLabel, &MainWindow::toggleLabels);
    commands.insert(keys.viewReferencePoints, &MainWindow::toggleReferencePoints);
    commands.insert(keys.viewDimensions, &MainWindow::toggleDimensionNotes);
    commands.insert(keys.view2DProjection, &MainWindow::toggleProjection);
    commands.insert(keys.viewPerspective, &MainWindow::togglePerspective);
    commands.insert(keys3D.view2D, &MainWindow::toggleTopView);
    commands.insert(commandKey(keys3D.viewSection, tr("Optionen")), &MainWindow::showViewOptions);
    commands.insert(keys.northAngle, &MainWindow::alignNorth);

    commands.insert(commandKey(keys3D.planSection, tr("Einfügen")), &MainWindow::insertFloorPlan);
    commands.insert(commandKey(keys3D.planSection, remove), &MainWindow::deleteFloorPlan);
    commands.insert(commandKey(keys3D.createSection, tr("Schacht")), &MainWindow::createDuct);
    commands.insert(commandKey(keys3D.createSection, tr("Punkt")), &MainWindow::createPoint);
    commands.insert(commandKey(keys3D.createSection, tr("Referenzpunkt")), &MainWindow::createReferencePoint);
    commands.insert(commandKey(keys3D.createSection, tr("Bemaßung")), &MainWindow::createDimensionNote);
    // The reference section reuses the create handlers. With a reference point selected,
    // `createObject` puts the new duct or point at that point's position instead of the origin.
    commands.insert(commandKey(keys.reference, tr("Schacht")), &MainWindow::createDuct);
    commands.insert(commandKey(keys.reference, tr("Punkt")), &MainWindow::createPoint);
    commands.insert(commandKey(keys.reference, remove), &MainWindow::deleteReferencePoint);
    commands.insert(commandKey(keys3D.dimensionSection, edit), &MainWindow::editDimensionNote);
    commands.insert(commandKey(keys3D.dimensionSection, remove), &MainWindow::deleteDimensionNote);
    commands.insert(commandKey(keys.objectSection, edit), &MainWindow::editObject);
    commands.insert(commandKey(keys.objectSection, remove), &MainWindow::deleteObject);
    commands.insert(commandKey(keys.objectSection, inspection), &MainWindow::insertInspectionAtObject);
    commands.insert(commandKey(keys.courseSection, edit), &MainWindow::editCourse);
    commands.insert(commandKey(keys.courseSection, remove), &MainWindow::deleteCourse);
    commands.insert(commandKey(keys.branchSection, inspection), &MainWindow::insertBranchInspection);

    // `selectionChanged` decides which tool-box section is visible. `needRestartProject` leads to
    // closing and reopening the project from disk.
    connect(viewer, &Viewer3D::selectionChanged, this, &MainWindow::selectionChanged);
    connect(viewer, &Viewer3D::needRestartProject, this, &MainWindow::viewerNeedsProjectRestart);
    showViewMode();
}

// The frame around handlers that wait ----------------------------------------------------------

void MainWindow::lockPanels(bool locked)
{
    // Each lock pushes the state it finds, so nested locks unwind in order. For example, an outer
    // lock records enabled panels and an inner one records disabled panels. The inner unlock
    // restores disabled and the outer one restores enabled.
    if (locked) {
        panelStates.append({ui->toolFrame->isEnabled(), ui->tool3DFrame->isEnabled(),
                            ui->tabWidget->isTabEnabled(0), viewer->isSelectionLocked()});
        ui->toolFrame->setEnabled(false);
        ui->tool3DFrame->setEnabled(false);
        ui->tabWidget->setTabEnabled(0, false);
        viewer->setSelectionLocked(true);
        return;
    }
    // An unlock without a matching lock changes nothing.
    if (panelStates.isEmpty())
        return;
    const PanelState before = panelStates.takeLast();
    ui->toolFrame->setEnabled(before.toolFrame);
    ui->tool3DFrame->setEnabled(before.tool3DFrame);
    ui->tabWidget->setTabEnabled(0, before.videoTab);
    viewer->setSelectionLocked(before.selectionLocked);
}

// The dialog is shown with `show()` rather than `exec()`, and the caller waits in its own loop
// until `finished` delivers the result code. That code is returned, for example
// `QDialog::Accepted`.
int MainWindow::runObjectDialog(QDialog *dialog)
{
    PanelLock lock(this);
    int result = 0;
    QEventLoop loop;
    connect(dialog, &QDialog::finished, &loop, [&](int r) {
        result = r;
        loop.quit();
    });
    dialog->show();
    loop.exec();
    return result;
}

bool MainWindow::confirmDeletion(const QString &text)
{
    // Escape counts as No, so only an explicit Yes lets the deletion go ahead.
    MessageDialog question(text, MessageDialog::Yes | MessageDialog::No, MessageDialog::NoTimeout, this);
    question.setEscapeResult(MessageDialog::No);
    return question.exec() == MessageDialog::Yes;
}

// View ------------------------------------------------------------------------------------------

void MainWindow::setShowBit(int bit, bool on)
{
    // The store toggles a bit it is told to clear, so it is told only when the bit must change.
    if (((project3D->showFlags() & bit) != 0) != on)
        project3D->setShowFlag(bit, on);
    // The viewer gets the store's whole flag word, not just this bit, so the view shows what the
    // project will save.
    viewer->setShowFlags(project3D->showFlags());
    viewer->renderLater();
    project3DChanged = true;
}

void MainWindow::toggleShowFlag(const QString &key, int bit)
{
    if (!project3D)
        return;
    // Reads the box after the click, so the bit follows the box's state rather than flipping. For
    // example, a box that is checked while the bit is already set leaves the store untouched.
    setShowBit(bit, ui->tool3DBox->isChecked(key));
}

void MainWindow::toggleLabels()
{
    toggleShowFlag(keys.viewLabel, kLabelsBit);
}

void MainWindow::toggleReferencePoints()
{
    toggleShowFlag(keys.viewReferencePoints, kReferencePointsBit);
}

void MainWindow::toggleDimensionNotes()
{
    toggleShowFlag(keys.viewDimensions, kDimensionNotesBit);
}

void MainWindow::toggleProjection()
{
    toggleShowFlag(keys.view2DProjection, kProjectionBit);
}

void MainWindow::togglePerspective()
{
    toggleShowFlag(keys.viewPerspective, kPerspectiveBit);
}

void MainWindow::showViewOptions()
{
    PanelLock lock(this);
    ViewOptionsDialog dialog(viewer, this);
    // Labels are rebuilt only when the options were accepted.
    if (dialog.exec() == QDialog::Accepted)
        recreateLabels();
}

void MainWindow::alignNorth()
{
    const QSharedPointer<FloorPlan> plan = project3D ? project3D->plan() : QSharedPointer<FloorPlan>();
    if (!plan)
        return;
    // The tool box gives degrees and the plan keeps radians: 90 becomes about 1.5708.
    const double angle = qDegreesToRadians(ui->tool3DBox->value(keys.northAngle));
    // An unchanged angle leaves the project unmarked and the view unrendered.
    if (angle == plan->northAngle())
        return;
    plan->setNorthAngle(angle);
    viewer->renderLater();
    project3DChanged = true;
}

void MainWindow::toggleTopView()
{
    if (!project3D)
        return;
    // The viewer switches first, and the stored free-view bit is then brought in line with
    // `is3DView()`. It is written only on a difference, because the store toggles the bit.
    viewer->toggleTopView();
    viewer->renderLater();
    if (((project3D->showFlags() & kFreeViewBit) != 0) != viewer->is3DView())
        project3D->setShowFlag(kFreeViewBit, viewer->is3DView());
    showViewMode();
    project3DChanged = true;
}

void MainWindow::showViewMode()
{
    const bool freeView = viewer->is3DView();
    // Perspective only makes sense in the free 3D view. The button names the mode it switches to,
    // so it reads "2D" while the view is 3D.
    ui->tool3DBox->setEnabled(keys.viewPerspective, freeView);
    ui->tool3DBox->setText(keys3D.view2D, freeView ? tr("2D") : tr("3D"));
}

// Site plan -------------------------------------------------------------------------------------

void MainWindow::insertFloorPlan()
{
    if (!project3D)
        return;
    // Only one plan is kept, so replacing it needs the user's consent.
    if (viewer->hasFloorPlan()) {
        MessageDialog warning(tr("Der vorhandene Grundplan wird überschrieben!"),
                              MessageDialog::Ok | MessageDialog::Cancel, MessageDialog::NoTimeout, this);
        if (warning.exec() != MessageDialog::Ok)
            return;
    }
    // Ok loads from a file and Yes creates a new plan. Cancel or any other answer leaves `plan`
    // null, and the function returns below.
    MessageDialog choice(tr("Plan aus Datei laden oder selber erstellen?"),
                         MessageDialog::Ok | MessageDialog::Cancel | MessageDialog::Yes, MessageDialog::NoTimeout, this);
    choice.setButtonText(MessageDialog::Ok, tr("Laden"));
    choice.setButtonText(MessageDialog::Yes, tr("Erstellen"));
    const int answer = choice.exec();
    QSharedPointer<FloorPlan> plan;
    if (answer == MessageDialog::Ok) {
        LoadPlanDialog dialog(this);
        // Without a project the dialog starts from an empty folder string.
        dialog.setStartFolder(project ? project->folder() : QString());
        if (dialog.exec() != QDialog::Accepted)
            return;
        plan = dialog.plan();
    } else if (answer == MessageDialog::Yes) {
        CreatePlanDialog dialog(this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        plan = dialog.plan();
    }
    if (!plan)
        return;

    MessageDialog note(tr("Plan wird erstellt!"), MessageDialog::NoButton, MessageDialog::NoTimeout, this);
    // Held in a `unique_ptr` so the busy cursor can end before the note closes and before the
    // failure path below.
    auto busy = std::make_unique<BusyCursor>();
    note.show();
    // Lets the note repaint between the slow steps; without this it would show only its last text.
    QCoreApplication::processEvents();
    project3D->setPlan(plan);
    note.setText(tr("Plan wird gespeichert!"));
    QCoreApplication::processEvents();
    // The project's save writes the plan too.
    const bool saved = project3D->save();
    note.setText(tr("3D-Ansicht wird aktualisiert!"));
    QCoreApplication::processEvents();
    // The view gets the plan only after the store has it and the save was tried.
    viewer->setFloorPlan(plan);
    viewer->renderLater();
    busy.reset();
    note.close();
    QCoreApplication::processEvents();
    if (!saved) {
        // The store said why. The plan stays, marked as a change, until a save succeeds; the
        // scale follows it when the project is opened again: the restart a new scale asks for
        // would read the project from the disk, without the plan.
        project3DChanged = true;
        return;
    }
    // The scene follows the new plan's scale; with objects in it the view asks for a restart.
    Global::instance()->meterRatio()->observe(plan);
}

void MainWindow::deleteFloorPlan()
{
    // Nothing to remove without a project or a plan in the view.
    if (!project3D || !viewer->hasFloorPlan())
        return;
    if (!confirmDeletion(tr("Den Grundplan entfernen?")))
        return;
    viewer->clearFloorPlan();
    project3D->setPlan(QSharedPointer<FloorPlan>());
    // A failed save (the store said why) leaves the files naming the plan: its picture stays
    // with them, and closing still asks.
    if (project3D->save()) {
        // The open project's own folder: the configured root may have changed since it was opened.
        QFile::remove(project->folder() + QStringLiteral("/plan.png"));
    } else {
        project3DChanged = true;
    }
    viewer->renderLater();
}

// Objects ---------------------------------------------------------------------------------------

void MainWindow::createDuct()
{
    createObject(std::make_unique<Duct>(1.0, 2.0));
}

void MainWindow::createPoint()
{
    createObject(std::make_unique<Point>(0.3, 1.0));
}

// The object is added to the view before its dialog, so it is visible while being edited. `made`
// owns it until the dialog is accepted. It starts at the selected reference point's position, or
// at the origin.
void MainWindow::createObject(std::unique_ptr<Object3D> made)
{
    if (!project3D)
        return;
    Object3D *object = made.get();
    Vector3D position(0.0, 0.0, 0.0);
    if (const ReferencePoint *reference = viewer->selectedReferencePoint())
        position = reference->position();
    object->system()->setPosition(position);
    // Geometry must exist before the view draws the object.
    object->buildGeometry();
    viewer->addObject(object);
    viewer->renderLater();

    int result = 0;
    // Only ducts and points have a dialog. Any other type leaves `result` at 0 and goes back out
    // of the view.
    if (auto *duct = qobject_cast<Duct *>(object)) {
        DuctDialog dialog(duct, viewer, this);
        result = runObjectDialog(&dialog);
    } else if (auto *point = qobject_cast<Point *>(object)) {
        PointDialog dialog(point, viewer, this);
        result = runObjectDialog(&dialog);
    }
    if (result == QDialog::Accepted) {
        // The view, which shows it already, owns it from here on.
        Object3D *kept = made.release();
        // `UniqueConnection` keeps a second connect from doubling the change notifications.
        connect(kept, &Object3D::changed, this, &MainWindow::project3ddata_changed, Qt::UniqueConnection);
        project3D->addObject(kept);
        project3DChanged = true;
        return;
    }
    // On rejection the view drops the object, and `made` deletes it when the function returns.
    viewer->removeObject(object);
    viewer->renderLater();
}

void MainWindow::createReferencePoint()
{
    if (!project3D)
        return;
    PanelLock lock(this);
    // The new point must be visible while it is placed, so the show bit and the box are both
    // turned on.
    if (!ui->tool3DBox->isChecked(keys.viewReferencePoints)) {
        // The bit is set before the box is checked. If checking the box runs the toggle command,
        // that command finds the bit already set and leaves the store alone.
        setShowBit(kReferencePointsBit, true);
        ui->tool3DBox->setChecked(keys.viewReferencePoints, true);
    }
    MessageDialog choice(tr("Einmesspunkt einfügen:"), MessageDialog::Yes | MessageDialog::No | MessageDialog::Cancel,
                         MessageDialog::NoTimeout, this);
    choice.setButtonText(MessageDialog::Yes, tr("Einmessen"));
    choice.setButtonText(MessageDialog::No, tr("Freihand"));
    const int answer = choice.exec();
    // Mode 2 goes with the two-point prompt and mode 1 with the freehand one; Cancel returns
    // before the viewer's mode is touched.
    int mode = 0;
    if (answer == MessageDialog::Yes) {
        MessageDialog(tr("Bitte 2 Punkte zum Einmessen auswählen!"), MessageDialog::Ok, MessageDialog::NoTimeout,
                      this).exec();
        mode = 2;
    } else if (answer == MessageDialog::No) {
        MessageDialog(tr("Bitte Einmesspunkt setzen!"), MessageDialog::Ok, MessageDialog::NoTimeout, this).exec();
        mode = 1;
    } else {
        return;
    }
    viewer->setReferenceMode(mode);
    // Waits until the viewer reports the placement as finished.
    waitForPlacement(viewer, &Viewer3D::finishedReference);
    // The viewer may report no point, for example when nothing was placed; then the project stays
    // unmarked.
    if (ReferencePoint *placed = viewer->currentReference()) {
        project3D->addObject(placed);
        project3DChanged = true;
    }
}

void MainWindow::createDimensionNote()
{
    if (!project3D)
        return;
    PanelLock lock(this);
    // As with reference points, the note must be visible while it is placed.
    if (!ui->tool3DBox->isChecked(keys.viewDimensions)) {
        setShowBit(kDimensionNotesBit, true);
        ui->tool3DBox->setChecked(keys.viewDimensions, true);
    }
    MessageDialog(tr("Bitte 2 Punkte zum Bemaßen auswählen!"), MessageDialog::Ok, MessageDialog::NoTimeout,
                  this).exec();
    // Two points are picked, as the prompt above asks.
    viewer->setDimensionNoteMode(2);
    waitForPlacement(viewer, &Viewer3D::finishedDimensionNote);
    if (DimensionNote *placed = viewer->currentDimensionNote()) {
        project3D->addObject(placed);
        project3DChanged = true;
    }
}

void MainWindow::editDimensionNote()
{
    // The selection must be a dimension note; a project is needed to mark the change.
    auto *note = qobject_cast<DimensionNote *>(viewer->selectedObject());
    if (!project3D || !note)
        return;
    // The dialog changes the note directly, so on rejection the saved name is written back. The
    // view's maximum depth is then recomputed.
    const QString name = note->name();
    DimensionNoteDialog dialog(note, viewer, this);
    if (runObjectDialog(&dialog) == QDialog::Accepted) {
        project3DChanged = true;
        return;
    }
    note->setName(name, true);
    viewer->updateMaxDepth();
    viewer->renderLater();
}

void MainWindow::editObject()
{
    Object3D *object = viewer->selectedObject();
    auto *duct = qobject_cast<Duct *>(object);
    auto *point = qobject_cast<Point *>(object);
    // Only ducts and points are edited here. After this check, `point` is not null whenever `duct`
    // is null.
    if (!project3D || (!duct && !point))
        return;
    // Values taken before the dialog, so they can be written back if it is rejected. The label is
    // restored only for points.
    const double diameter = duct ? duct->diameter() : point->diameter();
    const double depth = duct ? duct->depth() : point->depth();
    const QString label = object->labelText();
    int result = 0;
    if (duct) {
        DuctDialog dialog(duct, viewer, this);
        result = runObjectDialog(&dialog);
    } else {
        PointDialog dialog(point, viewer, this);
        result = runObjectDialog(&dialog);
    }
    if (result == QDialog::Accepted) {
        project3DChanged = true;
        return;
    }
    if (duct) {
        duct->setDiameter(diameter);
        duct->setDepth(depth);
    } else {
        point->setDiameter(diameter);
        point->setDepth(depth);
        point->setLabelText(label);
    }
    viewer->updateMaxDepth();
    viewer->renderLater();
}

// Asks, then removes the object with the courses that start at it and deletes it.
void MainWindow::deleteWithCourses(Object3D *object)
{
    if (!confirmDeletion(tr("Das Element wirklich löschen?\nAlle angeschlossenen Elemente werden ebenfalls gelöscht!")))
        return;
    // Cleared first, so the view no longer selects the object that goes.
    viewer->clearSelection();
    // Read before the store removes them, so the list still names them afterwards.
    const QList<ConnectedInspection *> courses = project3D->inspectionsStartingAt(object);
    project3D->removeInspectionsAt(object);
    // Branch courses belong to their course and go with it; the view must not keep them.
    for (ConnectedInspection *course : courses) {
        for (ConnectedInspection *branch : course->allBranches())
            viewer->removeInspection(branch);
    }
    // The view deletes what it holds; a course the store held alone goes the same way.
    for (ConnectedInspection *course : courses)
        viewer->addInspection(course);
    viewer->removeInspectionsOf(object);
    viewer->removeObject(object);
    // The view handed it back; it goes at the end, after its courses.
    const std::unique_ptr<Object3D> removed(object);
    viewer->renderLater();
    project3DChanged = true;
}

void MainWindow::deleteDimensionNote()
{
    // Uses the note selection rather than the general object selection; nothing happens without a
    // project.
    if (DimensionNote *note = viewer->selectedDimensionNote(); project3D && note)
        deleteWithCourses(note);
}

void MainWindow::deleteReferencePoint()
{
    if (ReferencePoint *reference = viewer->selectedReferencePoint(); project3D && reference)
        deleteWithCourses(reference);
}

void MainWindow::deleteObject()
{
    // Taken before the selection is cleared, which forgets it.
    Object3D *object = viewer->selectedObject();
    // Only ducts and points are deleted here; other selected types have their own commands.
    if (project3D && (qobject_cast<Duct *>(object) || qobject_cast<Point *>(object)))
        deleteWithCourses(object);
}

// Courses ---------------------------------------------------------------------------------------

ConnectedInspection *MainWindow::selectedCourse() const
{
    Object3D *object = viewer->selectedObject();
    if (!project3D || !object)
        return nullptr;
    const QList<ConnectedInspection *> courses = project3D->inspectionsConnectedTo(object);
    return courses.isEmpty() ? nullptr : courses.first();
}

void MainWindow::editCourse()
{
    ConnectedInspection *course = selectedCourse();
    if (!course)
        return;
    InvestDialog dialog(course, viewer, this);
    const bool accepted = runObjectDialog(&dialog) == QDialog::Accepted;
    // A dialog that changed something marks the project even when it was rejected.
    if (dialog.isModified())
        project3DChanged = true;
    // Accepted, the dialog wrote its fields into the inspection, and a changed pipe name alone
    // marks nothing; the store saves only inspections marked changed.
    if (accepted && course->investigation())
        course->investigation()->setChanged(true);
}

void MainWindow::deleteCourse()
{
    ConnectedInspection *course = selectedCourse();
    if (!course)
        return;
    // Asks first, because the branch courses go with it.
    if (!confirmDeletion(tr("Die Untersuchung inklusive aller angeschlossener Untersuchungen löschen?")))
        return;
    viewer->clearSelection();
    // The branch courses go with the inspection; the course itself stays as the placeholder.
    for (ConnectedInspection *branch : course->allBranches()) {
        if (viewer->hasInspection(branch))
            viewer->removeInspection(branch);
    }
    // The course keeps its place in the view and the store and loses only its inspection, so it is
    // left as a placeholder.
    course->detachInvestigation();
    // Labels are rebuilt because the observations they showed went with the inspection.
    recreateLabels();
    project3DChanged = true;
}

void MainWindow::insertInspectionAtObject()
{
    // Needs a selected object to hang the course from; the selection is cleared before the dialog.
    Object3D *object = viewer->selectedObject();
    if (!project3D || !object)
        return;
    viewer->clearSelection();
    InsertInvestDialog dialog(object, viewer, project.get(), this);
    int result = 0;
    {
        PanelLock lock(this);
        result = dialog.exec();
    }
    // An inspection that is not found by name ends here, and the taken frame is deleted with its
    // `unique_ptr`.
    if (result == InsertInvestDialog::FromFile) {
        std::unique_ptr<System3D> frame = dialog.takeFrame();
        if (Investigation *inspection = project->inspectionByName(dialog.inspectionName()))
            insertInspectionAt(object, inspection, std::move(frame));
    } else if (result == InsertInvestDialog::FromAssistant) {
        startInspectionAt(object, dialog.takeFrame());
    }
}

// Each round asks the course for its next step. A step with an empty code means the course is
// complete and returns true. Otherwise the one dialog shows the step and waits for `finished`. On
// rejection the dialog's current entry is removed and false is returned, so the caller decides
// what happens to the course.
bool MainWindow::placeCourse(ConnectedInspection *course)
{
    InsertPartDialog dialog(course, viewer, this);
    for (;;) {
        const CourseStep step = course->build(0.0);
        if (step.code.isEmpty())
            break;
        viewer->renderLater();
        int result = 0;
        QEventLoop loop;
        // The connection's context is this round's loop, so it ends when the round does and
        // earlier rounds do not react to later results.
        connect(&dialog, &QDialog::finished, &loop, [&](int r) {
            result = r;
            loop.quit();
        });
        dialog.setPart(step.value, step.position, step.text, step.kind, step.code, step.timecode, step.meter,
                       step.index);
        loop.exec();
        if (result != QDialog::Accepted) {
            course->removeEntry(dialog.currentEntry());
            dialog.close();
            return false;
        }
    }
    dialog.close();
    return true;
}

void MainWindow::insertInspectionAt(Object3D *object, Investigation *inspection, std::unique_ptr<System3D> frame)
{
    // Without a frame from the dialog, a default `ManipulatedSystem3D` is used.
    if (!frame)
        frame = std::make_unique<ManipulatedSystem3D>();
    PanelLock lock(this);
    // All show bits are off in the view while the course is placed. They are restored from the
    // store afterwards, on both outcomes.
    viewer->setShowFlags(0);
    // Shown while it is placed; a course not placed goes at the end.
    auto made = std::make_unique<ConnectedInspection>(inspection, frame.release(), object);
    ConnectedInspection *course = made.get();
    viewer->addInspection(course);
    const bool placed = placeCourse(course);
    if (placed)
        project3D->addInspection(made.release()); // the view owns it from here on
    else
        viewer->removeInspection(course);
    viewer->renderLater();
    viewer->setShowFlags(project3D->showFlags());
    if (!placed)
        return;
    project3DChanged = true;
}

void MainWindow::startInspectionAt(Object3D *object, std::unique_ptr<System3D> frame)
{
    if (!frame)
        frame = std::make_unique<ManipulatedSystem3D>();
    PanelLock lock(this);
    viewer->setShowFlags(0);
    // Shown while the assistant runs; a course it did not start goes at the end.
    auto made = std::make_unique<ConnectedInspection>(nullptr, frame.release(), object);
    ConnectedInspection *course = made.get();
    viewer->addInspection(course);
    StartNewInvestDialog dialog(course, project.get(), viewer, this);
    const int result = runObjectDialog(&dialog);
    // 0 is the rejected result. The course goes out of the view, and `made` deletes it at the end.
    if (result == 0) {
        viewer->removeInspection(course);
        viewer->renderLater();
    } else {
        project3D->addInspection(made.release()); // the view owns it from here on
        // The inspection list is refreshed, since the assistant may have added an inspection to
        // the project.
        updateInspectionList();
        project3DChanged = true;
    }
    viewer->setShowFlags(project3D->showFlags());
}

void MainWindow::insertBranchInspection()
{
    // The first course at the selected connection point serves as the branch that gets the new
    // inspection.
    ConnectedInspection *branch = selectedCourse();
    if (!branch)
        return;
    viewer->clearSelection();
    MessageDialog choice(tr("neue Untersuchung"), MessageDialog::Ok | MessageDialog::Cancel | MessageDialog::Yes,
                         MessageDialog::NoTimeout, this);
    choice.setButtonText(MessageDialog::Ok, tr("Datei"));
    choice.setButtonText(MessageDialog::Yes, tr("Assistent"));
    const int answer = choice.exec();
    if (answer == MessageDialog::Ok) {
        // The user picks one of the project's inspections by name; a name with no inspection
        // behind it ends the command.
        InputListDialog list(this);
        list.setItems(project->inspectionNames());
        if (list.exec() != QDialog::Accepted)
            return;
        Investigation *inspection = project->inspectionByName(list.selectedItem());
        if (!inspection)
            return;
        PanelLock lock(this);
        // Attached before placing, so `placeCourse` has steps to show. A failed placement detaches
        // it again, leaving the placeholder as it was.
        branch->setInvestigation(inspection);
        if (!placeCourse(branch)) {
            branch->detachInvestigation();
            viewer->renderLater();
            return;
        }
        viewer->renderLater();
        project3DChanged = true;
    } else if (answer == MessageDialog::Yes) {
        StartNewInvestDialog dialog(branch, project.get(), viewer, this);
        // 0 is the rejected result; the branch is left as it was.
        if (runObjectDialog(&dialog) == 0) {
            viewer->renderLater();
            return;
        }
        // A course that hangs from another one is drawn and deleted by that one, so the view
        // takes only courses that hang from scene objects.
        if (!branch->parent() || viewer->objects().contains(branch->parent()))
            viewer->addInspection(branch);
        // Builds the course once with the inspection the assistant attached, so the view has its
        // parts to draw.
        branch->build(0.0);
        updateInspectionList();
        viewer->renderLater();
        project3DChanged = true;
    }
}

// Selection and restart -------------------------------------------------------------------------

void MainWindow::selectionChanged(Object3D *obj)
{
    QString shown;
    if (!obj) {
        shown = keys3D.createSection;
    } else if (qobject_cast<Duct *>(obj) || qobject_cast<Point *>(obj)) {
        shown = keys.objectSection;
    } else if (qobject_cast<ReferencePoint *>(obj)) {
        shown = keys.reference;
    } else if (qobject_cast<DimensionNote *>(obj)) {
        shown = keys3D.dimensionSection;
    } else if (qobject_cast<ConnectedObject3D *>(obj)) {
        const QList<ConnectedInspection *> courses =
            project3D ? project3D->inspectionsConnectedTo(obj) : QList<ConnectedInspection *>();
        const bool withInspection = !courses.isEmpty() && courses.first()->investigation();
        shown = withInspection ? keys.courseSection : keys.branchSection;
    } else {
        // An unknown type leaves the visible sections as they are.
        qDebug() << "TODO:" << "MainWindow::selectionChanged" << __LINE__ << obj;
        return;
    }
    // Shows exactly the chosen section and hides the other five.
    for (const QString &section : {keys3D.createSection, keys.reference, keys3D.dimensionSection, keys.objectSection,
                                   keys.courseSection, keys.branchSection})
        ui->tool3DBox->setVisible(section, section == shown);
}

void MainWindow::viewerNeedsProjectRestart()
{
    // A restart needs an open project and its 3D part.
    if (!project || !project3D)
        return;
    MessageDialog note(tr("Das Projekt muss neu geladen werden.\nBitte warten Sie einen Moment!"),
                       MessageDialog::NoButton, MessageDialog::NoTimeout, this);
    // Lets the note paint before the slow close and reopen.
    note.show();
    QCoreApplication::processEvents();
    viewer->clearSelection();
    // The open project's own folder: the configured root may have changed since it was opened.
    const QString path = QStringLiteral("%1/%2/project.xml").arg(project->root(), project->name());
    // Closes the open inspection first, asking about its changes; a wanted save that failed
    // keeps everything as it was.
    if (!closeProject()) {
        note.close();
        return;
    }
    const BusyCursor busy;
    project = openProjectWithProgress(path, this);
    note.close();
    // The 3D part is loaded only when the project opened. `adjustProjectUi` runs on both outcomes,
    // so the window matches a missing project too.
    if (project)
        loadProject3D();
    adjustProjectUi();
}
