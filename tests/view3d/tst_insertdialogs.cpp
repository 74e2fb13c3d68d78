/*
 * Tests the two insertion dialogs of the 3D view. The part dialog takes the next unplaced step of
 * a connected inspection's course, adds an entry for it and keeps that entry in step with its
 * position and angle fields. The insert dialog hangs a preview pipe on a duct or point, lets the
 * user set its depth and direction, and hands back the pipe's frame only for the file and
 * assistant ways out. Each slot builds its own inspection, course, viewer and dialog. Widgets are
 * found by object name and driven like a user would. The render counts checked after each action
 * are read through renders.take().
 */
#include "compare3d.h"
#include "foundation/anglewidget.h"
#include "foundation/config.h"
#include "foundation/global.h"
#include "view3d/connectedinspection.h"
#include "view3d/dialogs/insertinvestdialog.h"
#include "view3d/dialogs/insertpartdialog.h"
#include "view3d/duct.h"
#include "view3d/inspectionsource.h"
#include "view3d/manipulatedsystem3d.h"
#include "view3d/pipeline.h"
#include "view3d/point.h"
#include "view3d/viewer3d.h"
#include "support/formaccess.h"
#include "support/modalanswerer.h"
#include "support/model/inspections.h"
#include "support/model/observations.h"
#include "support/testenv.h"
#include "viewerrenders.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Video seconds equal the whole metres of the distance, so 5 m gives 0:02:05 and each step has its
// own timecode; QTime needs seconds from 0 to 59, so only distances below 60 m give a valid time.
ObservationRecord at(double distance, const QString &code, int clock = 0, double q1 = 0.0,
                     const QString &c1 = QString(), const QString &c2 = QString())
{
    ObservationRecord o = observation(distance, code, c1, c2);
    o.clockFrom = clock;
    o.quantity1 = q1;
    o.videoTime = QTime(0, 2, int(distance));
    return o;
}

// An EN inspection with a bend at 5 m and a branch at 8 m, neither placed yet.
std::unique_ptr<Investigation> bentInspection(const QString &fileName = QStringLiteral("a.xml"))
{
    auto inspection = makeInspection(NormEN135082);
    inspection->setFileName(fileName);
    InspectionHeader header = inspection->mainData();
    header.width = 300;
    header.inspectionLength = 20;
    inspection->setMainData(header);
    // The course takes its steps in this order: the first build() returns the bend (BCC) and the
    // next one the branch (BCA), as eachStepAddsAnEntry asserts.
    inspection->setObservations({at(5, "BCC", 0, 30, "Y", "A"), at(8, "BCA", 3)});
    return inspection;
}

// Passes the step's fields in the order value, position, text, kind, code, timecode, meter;
// presetPositionIsClamped calls the dialog directly instead so it can pass its own angle and
// position.
void setPart(InsertPartDialog &dialog, const CourseStep &step)
{
    dialog.setPart(step.value, step.position, step.text, step.kind, step.code, step.timecode, step.meter);
}

// Where the preview pipe points, in the world: it hangs along its frame's -z.
Vector3D pipeDirection(const Pipeline *pipe)
{
    return pipe->system()->worldDirection(Vector3D(0, 0, -1));
}

} // namespace

// Each slot with a _data partner runs once per row that the partner adds, with the columns read
// back through QFETCH.
class TestInsertDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void partEntryFollowsTheFields();
    void dialClickMovesTheEntry();
    void presetPositionIsClamped_data();
    void presetPositionIsClamped();
    void eachStepAddsAnEntry();
    void partDialogEndsKeepTheEntry_data();
    void partDialogEndsKeepTheEntry();

    void previewFitsTheObject_data();
    void previewFitsTheObject();
    void previewTurnsWithPositionAndButtons();
    void fileNeedsAnInspectionWithAStandard_data();
    void fileNeedsAnInspectionWithAStandard();
    void fileChoosesAnInspection();
    void everyWayOutRemovesThePreview_data();
    void everyWayOutRemovesThePreview();

private:
    // Members are built in declaration order, so the environment exists before the report capture
    // starts.
    TestEnvironment m_env;
    // The first use of the settings tells about the project folder it chose.
    ReporterCapture m_reports;
};

void TestInsertDialogs::init()
{
    // Every slot starts with label text option 0, whatever an earlier slot or the stored settings
    // left.
    Global::instance()->config()->setLabelText(0);
}

void TestInsertDialogs::partEntryFollowsTheFields()
{
    auto inspection = bentInspection();
    ConnectedInspection course(inspection.get(), new ManipulatedSystem3D, nullptr);
    Viewer3D viewer;
    RenderRequests renders(&viewer);
    // build(0.0) returns the next step not yet placed; before any entry exists that is the bend at
    // 5 m.
    const CourseStep bend = course.build(0.0);
    QCOMPARE(bend.code, QStringLiteral("BCC"));
    InsertPartDialog dialog(&course, &viewer);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Untersuchung platzieren"));
    auto *position = formChild<QDoubleSpinBox>(dialog, "position");
    auto *angle = formChild<QDoubleSpinBox>(dialog, "angle");
    auto *dial = formChild<AngleWidget>(dialog, "positionWidget");

    // Without a step the fields have nothing to move.
    angle->setValue(12.0);
    // Before setPart the dialog has no step, so an edit in a field adds no entry.
    QVERIFY(course.entries().isEmpty());

    // setPart shows the dialog and at once adds one entry copied from the step, with the dial set
    // to the step's position and one render asked for.
    setPart(dialog, bend);
    QVERIFY(dialog.isVisible());
    QCOMPARE(formChild<QLabel>(dialog, "text")->text(), bend.text);
    QCOMPARE(course.entries().size(), 1);
    CIEntry entry = course.entries().first();
    QCOMPARE(entry.type, int(CIEntry::Elbow));
    QCOMPARE(entry.position, double(bend.position));
    QCOMPARE(entry.angle, bend.value);
    QCOMPARE(entry.code, bend.code);
    QCOMPARE(entry.timecode, bend.timecode);
    QCOMPARE(entry.meter, bend.meter);
    QCOMPARE(dial->angle(), double(bend.position));
    QCOMPARE(renders.take(), 1);
    // The course was rebuilt past the bend: the branch is the next step to place.
    QCOMPARE(course.build(0.0).code, QStringLiteral("BCA"));

    // The field and the entry keep -90, while the dial shows the same direction within one turn:
    // -90 + 360 = 270.
    position->setValue(-90.0);
    QCOMPARE(dial->angle(), 270.0);
    angle->setValue(45.5);
    QCOMPARE(course.entries().size(), 1);
    entry = course.entries().first();
    QCOMPARE(entry.position, -90.0);
    QCOMPARE(entry.angle, 45.5);
    QCOMPARE(dialog.currentEntry().angle, 45.5);
    QCOMPARE(renders.take(), 1);
}

void TestInsertDialogs::dialClickMovesTheEntry()
{
    auto inspection = bentInspection();
    ConnectedInspection course(inspection.get(), new ManipulatedSystem3D, nullptr);
    Viewer3D viewer;
    RenderRequests renders(&viewer);
    InsertPartDialog dialog(&course, &viewer);
    setPart(dialog, course.build(0.0));
    // Waiting for the window to be exposed gives the dial its laid-out size, which the pixel
    // offsets of the click depend on.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Drops the render requests from setPart, so the later compare counts only those of the click.
    renders.take();

    auto *dial = formChild<AngleWidget>(dialog, "positionWidget");
    // The click lands 25 px right of and 30 px above the centre, so the dial must be large enough
    // to contain that point.
    QVERIFY(qMin(dial->width(), dial->height()) > 120);
    // Up and to the right of the centre, a little steeper than 45 degrees: 50.19 on the dial.
    const QPoint centre(dial->width() / 2, dial->height() / 2);
    QTest::mouseClick(dial, Qt::LeftButton, Qt::NoModifier, centre + QPoint(25, -30));
    // The 50.19 degrees of the click arrive as 50.0 in the field, the entry and the dial alike.
    QCOMPARE(formChild<QDoubleSpinBox>(dialog, "position")->value(), 50.0);
    QCOMPARE(course.entries().size(), 1);
    QCOMPARE(course.entries().first().position, 50.0);
    QCOMPARE(dial->angle(), 50.0);
    QCOMPARE(renders.take(), 1);
}

void TestInsertDialogs::presetPositionIsClamped_data()
{
    // Position is clamped to -360..360 while an in-range value is kept: 400 becomes 360, -500
    // becomes -360, -1 stays. The angle is clamped the same way: 30 stays, -400 becomes -360, 361
    // becomes 360.
    QTest::addColumn<int>("preset");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("expectedAngle");
    QTest::newRow("beyond a turn") << 400 << 30.0 << 360.0 << 30.0;
    QTest::newRow("below a turn back") << -500 << -400.0 << -360.0 << -360.0;
    QTest::newRow("undetermined") << -1 << 361.0 << -1.0 << 360.0;
}

void TestInsertDialogs::presetPositionIsClamped()
{
    QFETCH(int, preset);
    QFETCH(double, angle);
    QFETCH(double, position);
    QFETCH(double, expectedAngle);
    auto inspection = bentInspection();
    ConnectedInspection course(inspection.get(), new ManipulatedSystem3D, nullptr);
    const CourseStep bend = course.build(0.0);
    // No viewer is passed here, so the dialog has to work without one.
    InsertPartDialog dialog(&course, nullptr);
    dialog.setPart(angle, preset, bend.text, bend.kind, bend.code, bend.timecode, bend.meter);
    QCOMPARE(course.entries().size(), 1);
    QCOMPARE(course.entries().first().position, position);
    QCOMPARE(course.entries().first().angle, expectedAngle);
}

void TestInsertDialogs::eachStepAddsAnEntry()
{
    auto inspection = bentInspection();
    ConnectedInspection course(inspection.get(), new ManipulatedSystem3D, nullptr);
    InsertPartDialog dialog(&course, nullptr);
    const CourseStep bend = course.build(0.0);
    setPart(dialog, bend);
    // A second setPart appends a new entry rather than replacing the first one.
    const CourseStep branch = course.build(0.0);
    QCOMPARE(branch.kind, int(CourseStep::Branch));
    setPart(dialog, branch);
    QCOMPARE(course.entries().size(), 2);
    QCOMPARE(course.entries().at(0).code, QStringLiteral("BCC"));
    QCOMPARE(course.entries().at(1).code, QStringLiteral("BCA"));
    QCOMPARE(course.entries().at(1).type, int(CIEntry::Branch));
    // With both steps placed, build() finds nothing left and returns a step with an empty code.
    QVERIFY(course.build(0.0).code.isEmpty());
    QCOMPARE(course.allBranches().size(), 1);

    // Turning the second step's entry leaves the first one alone.
    formChild<QDoubleSpinBox>(dialog, "angle")->setValue(75.0);
    QCOMPARE(course.entries().size(), 2);
    QCOMPARE(course.entries().at(0).angle, bend.value);
    QCOMPARE(course.entries().at(1).angle, 75.0);
}

void TestInsertDialogs::partDialogEndsKeepTheEntry_data()
{
    // The result column is the finished() value: 1 for accept, 0 for reject, and Escape ends like
    // reject.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("Übernehmen") << "accept" << 1;
    QTest::newRow("Abbrechen") << "reject" << 0;
    QTest::newRow("Escape") << "escape" << 0;
}

void TestInsertDialogs::partDialogEndsKeepTheEntry()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    auto inspection = bentInspection();
    ConnectedInspection course(inspection.get(), new ManipulatedSystem3D, nullptr);
    InsertPartDialog dialog(&course, nullptr);
    QSignalSpy finished(&dialog, &QDialog::finished);
    setPart(dialog, course.build(0.0));
    formChild<QDoubleSpinBox>(dialog, "angle")->setValue(20.0);
    // Escape goes through the keyboard; the other rows click the button whose object name equals
    // the row's how.
    if (how == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        formChild<QPushButton>(dialog, how)->click();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), result);
    QVERIFY(!dialog.isVisible());
    // Whichever way the dialog ends, the entry stays with the angle typed in, so cancelling does
    // not undo the edit.
    QCOMPARE(course.entries().size(), 1);
    QCOMPARE(course.entries().first().angle, 20.0);
}

void TestInsertDialogs::previewFitsTheObject_data()
{
    // typedDepth is what gets entered and shownDepth what the field keeps: a 3 m manhole caps 5 at
    // 3, 1.25 fits and stays, and a point's field stays at 0.
    QTest::addColumn<bool>("isPoint");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("typedDepth");
    QTest::addColumn<double>("shownDepth");
    QTest::newRow("manhole 3 m deep") << false << 1.0 << 3.0 << 5.0 << 3.0;
    QTest::newRow("manhole, depth inside") << false << 1.2 << 3.0 << 1.25 << 1.25;
    QTest::newRow("point") << true << 0.3 << 2.0 << 0.0 << 0.0;
}

void TestInsertDialogs::previewFitsTheObject()
{
    QFETCH(bool, isPoint);
    QFETCH(double, diameter);
    QFETCH(double, depth);
    QFETCH(double, typedDepth);
    QFETCH(double, shownDepth);
    Viewer3D viewer;
    // The cast gives both arms of the conditional one type, so either object goes through the same
    // Object3D pointer.
    Object3D *object = isPoint ? static_cast<Object3D *>(new Point(diameter, depth)) : new Duct(diameter, depth);
    object->buildGeometry();
    // Moving the object off the origin in x and z while keeping its y shows that the preview
    // follows the object rather than sitting at the world origin.
    object->system()->setPosition(Vector3D(0.2, object->system()->position().y, -0.1));
    viewer.addObject(object);
    RenderRequests renders(&viewer);
    // Building the dialog adds the preview to the viewer and asks for exactly one render.
    InsertInvestDialog dialog(object, &viewer, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Untersuchung einfügen"));
    QCOMPARE(renders.take(), 1);

    Pipeline *preview = dialog.preview();
    QVERIFY(preview);
    QCOMPARE(viewer.objects(), (QList<Object3D *>{object, preview}));
    // Length is half the diameter plus 0.5: 1.0 gives 1.0, 1.2 gives 1.1 and 0.3 gives 0.65; the
    // radius is always 0.1 and the pipe's frame hangs in the object's own frame.
    QCOMPARE(preview->length(), diameter / 2.0 + 0.5);
    QCOMPARE(preview->radius(), 0.1);
    QCOMPARE(preview->system()->referenceSystem(), static_cast<System3D *>(object->system()));

    auto *depthField = formChild<QDoubleSpinBox>(dialog, "depth");
    QCOMPARE(depthField->isEnabled(), !isPoint);
    // The normal, up2 and down2 buttons show only for a point, and the depth field is enabled only
    // for a duct.
    for (const char *button : {"normal", "up2", "down2"})
        QCOMPARE(formChild<QPushButton>(dialog, button)->isHidden(), !isPoint);
    if (!isPoint)
        QCOMPARE(depthField->maximum(), depth);

    // Starts at the object, lying flat; the depth lowers it below the object's top.
    const Vector3D top = object->system()->position();
    QVERIFY(closeTo(preview->system()->position(), top, 1e-12));
    QVERIFY(std::fabs(pipeDirection(preview).y) < 1e-9);
    depthField->setValue(typedDepth);
    QCOMPARE(depthField->value(), shownDepth);
    // The depth moves the preview straight down by that depth in object units, with x and z left
    // where they were.
    QVERIFY(closeTo(preview->system()->position(), top - Vector3D(0, Object3D::toUnits(shownDepth), 0), 1e-12));
}

void TestInsertDialogs::previewTurnsWithPositionAndButtons()
{
    Viewer3D viewer;
    auto *point = new Point(0.4, 1.0);
    point->buildGeometry();
    viewer.addObject(point);
    InsertInvestDialog dialog(point, &viewer, nullptr);
    RenderRequests renders(&viewer);
    Pipeline *preview = dialog.preview();
    auto *position = formChild<QDoubleSpinBox>(dialog, "position");
    auto *dial = formChild<AngleWidget>(dialog, "positionWidget");

    // Seen from above, the pipe points where the dial does: 0 right (+x), 90 up the screen (-z).
    const auto expected = [](double degrees) {
        const double a = degrees * M_PI / 180.0;
        return Vector3D(std::cos(a), 0.0, -std::sin(a));
    };
    QVERIFY(closeTo(pipeDirection(preview), expected(0), 1e-9));
    for (double degrees : {90.0, 200.0, 270.0}) {
        position->setValue(degrees);
        QVERIFY2(closeTo(pipeDirection(preview), expected(degrees), 1e-9), qPrintable(describe(pipeDirection(preview))));
        QCOMPARE(dial->angle(), degrees);
    }
    QCOMPARE(renders.take(), 1);
    // As in the part dialog, the field keeps -90 while the dial and the pipe take the direction of
    // 270.
    position->setValue(-90.0);
    QCOMPARE(dial->angle(), 270.0);
    QCOMPARE(position->value(), -90.0);
    QVERIFY(closeTo(pipeDirection(preview), expected(270), 1e-9));

    // Each of up2, down2 and normal sets the position back to 0; up2 and down2 point the pipe
    // along +y and -y, and normal lays it flat again along +x.
    formChild<QPushButton>(dialog, "up2")->click();
    QCOMPARE(position->value(), 0.0);
    QVERIFY(closeTo(pipeDirection(preview), Vector3D(0, 1, 0), 1e-9));
    position->setValue(30.0);
    formChild<QPushButton>(dialog, "down2")->click();
    QCOMPARE(position->value(), 0.0);
    QVERIFY(closeTo(pipeDirection(preview), Vector3D(0, -1, 0), 1e-9));
    position->setValue(30.0);
    formChild<QPushButton>(dialog, "normal")->click();
    QCOMPARE(position->value(), 0.0);
    QVERIFY(closeTo(pipeDirection(preview), expected(0), 1e-9));
    QCOMPARE(renders.take(), 1);
}

void TestInsertDialogs::fileNeedsAnInspectionWithAStandard_data()
{
    // The file button is enabled only with a project holding at least one inspection that is not
    // free text.
    QTest::addColumn<bool>("hasProject");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("no project") << false << QList<int>() << false;
    QTest::newRow("empty project") << true << QList<int>() << false;
    QTest::newRow("free text only") << true << QList<int>{NormFreetext, NormFreetext} << false;
    QTest::newRow("one with a standard") << true << QList<int>{NormFreetext, NormIsybau2001} << true;
}

void TestInsertDialogs::fileNeedsAnInspectionWithAStandard()
{
    QFETCH(bool, hasProject);
    QFETCH(QList<int>, kinds);
    QFETCH(bool, enabled);
    InspectionList project;
    int n = 0;
    for (int kind : kinds) {
        Investigation *inspection = makeInspection(kind).release();
        // Numbered names i1, i2, ... give each inspection of the project its own file name.
        inspection->setFileName(QStringLiteral("i%1").arg(++n));
        project.addInspection(inspection);
    }
    Duct duct(1.0, 2.0);
    // Passing nullptr stands for having no project at all.
    InsertInvestDialog dialog(&duct, nullptr, hasProject ? &project : nullptr);
    QCOMPARE(formChild<QPushButton>(dialog, "file")->isEnabled(), enabled);
}

// The project holds a.xml, the free text frei.txt and b.xml; the list offers only the two
// inspections with a standard, in project order, so row 1 is b.xml.
void TestInsertDialogs::fileChoosesAnInspection()
{
    InspectionList project;
    project.addInspection(bentInspection(QStringLiteral("a.xml")).release());
    Investigation *freeText = makeInspection(NormFreetext).release();
    freeText->setFileName(QStringLiteral("frei.txt"));
    project.addInspection(freeText);
    project.addInspection(bentInspection(QStringLiteral("b.xml")).release());

    Viewer3D viewer;
    auto *duct = new Duct(1.0, 3.0);
    viewer.addObject(duct);
    InsertInvestDialog dialog(duct, &viewer, &project);
    dialog.show();
    QPointer<Pipeline> preview(dialog.preview());
    formChild<QDoubleSpinBox>(dialog, "depth")->setValue(1.5);
    formChild<QDoubleSpinBox>(dialog, "position")->setValue(120.0);
    // After the depth and position edits, the preview's frame is expected to carry a constraint.
    QVERIFY(preview->system()->constraint());

    // Cancelling the list keeps the dialog and the preview.
    {
        // The answerer rejects the InputListDialog as soon as it opens modally, so click() returns
        // without blocking the test.
        ModalAnswerer answer;
        answer.reject("InputListDialog");
        formChild<QPushButton>(dialog, "file")->click();
        QVERIFY(answer.done());
    }
    QVERIFY(dialog.isVisible());
    QVERIFY(preview);
    QVERIFY(viewer.objects().contains(preview.data()));
    // While the dialog is still open, takeFrame() has no frame to hand out.
    QVERIFY(!dialog.takeFrame());

    // Recording the preview's translation and rotation, and setting a sensitivity of 0.7, lets the
    // frame taken later be compared field by field.
    const Vector3D translation = preview->system()->translation();
    const Quaternion rotation = preview->system()->rotation();
    preview->system()->setRotationSensitivity(0.7f);
    QStringList offered;
    ModalAnswerer answer;
    answer.expect("InputListDialog", [&offered](QWidget *w) {
        auto *list = formChild<QListWidget>(*w, "listWidget");
        for (int i = 0; i < list->count(); ++i)
            offered << list->item(i)->text();
        list->setCurrentRow(1);
        static_cast<QDialog *>(w)->accept();
    });
    formChild<QPushButton>(dialog, "file")->click();
    QVERIFY(answer.done());
    QCOMPARE(offered, (QStringList{"a.xml", "b.xml"}));
    QCOMPARE(dialog.result(), int(InsertInvestDialog::FromFile));
    QCOMPARE(dialog.inspectionName(), QStringLiteral("b.xml"));
    // Choosing a file deletes the preview, which the QPointer shows as null, and takes it out of
    // the viewer.
    QVERIFY(!preview);
    QCOMPARE(viewer.objects(), QList<Object3D *>{duct});

    // takeFrame() hands the frame over once, and a second call returns null; the caller owns it
    // from then on.
    std::unique_ptr<ManipulatedSystem3D> frame(dialog.takeFrame());
    QVERIFY(frame);
    QVERIFY(!dialog.takeFrame());
    QVERIFY(!frame->constraint());
    QCOMPARE(frame->referenceSystem(), static_cast<System3D *>(duct->system()));
    // A tolerance of 0 means the translation must match exactly, as must each rotation component
    // and the sensitivity after it.
    QVERIFY(closeTo(frame->translation(), translation, 0.0));
    QCOMPARE(frame->rotation().x, rotation.x);
    QCOMPARE(frame->rotation().y, rotation.y);
    QCOMPARE(frame->rotation().z, rotation.z);
    QCOMPARE(frame->rotation().w, rotation.w);
    QCOMPARE(frame->rotationSensitivity(), 0.7f);
}

void TestInsertDialogs::everyWayOutRemovesThePreview_data()
{
    // The assistant button ends with 2 and reject and Escape with 0; the -1 of the delete row is
    // never compared, because that row returns before the result check.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("Assistent") << "assistent" << 2;
    QTest::newRow("Abbrechen") << "reject" << 0;
    QTest::newRow("Escape") << "escape" << 0;
    QTest::newRow("dialog deleted while open") << "delete" << -1;
}

void TestInsertDialogs::everyWayOutRemovesThePreview()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    Viewer3D viewer;
    auto *point = new Point(0.3, 1.0);
    viewer.addObject(point);
    RenderRequests renders(&viewer);
    auto dialog = std::make_unique<InsertInvestDialog>(point, &viewer, nullptr);
    dialog->show();
    QPointer<Pipeline> preview(dialog->preview());
    QVERIFY(preview);
    renders.take();

    // Resetting the unique_ptr destroys the dialog while it is still shown.
    if (how == QLatin1String("delete"))
        dialog.reset();
    else if (how == QLatin1String("escape"))
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
    else
        formChild<QPushButton>(*dialog, how)->click();
    // Every way out deletes the preview, leaves only the point in the viewer and asks for one
    // render.
    QVERIFY(!preview);
    QCOMPARE(viewer.objects(), QList<Object3D *>{point});
    QCOMPARE(renders.take(), 1);
    // Once the dialog is gone there is no result or frame left to check.
    if (!dialog)
        return;
    QCOMPARE(dialog->result(), result);
    QVERIFY(!dialog->preview());
    std::unique_ptr<ManipulatedSystem3D> frame(dialog->takeFrame());
    // Only the assistant way out, result 2, leaves a frame, and that frame has no constraint and
    // hangs in the point's frame.
    QCOMPARE(bool(frame), result == 2);
    if (frame) {
        QVERIFY(!frame->constraint());
        QCOMPARE(frame->referenceSystem(), static_cast<System3D *>(point->system()));
    }
}

// QTEST_MAIN provides main(), which creates the application and runs each private slot, calling
// its data function first where one exists.
QTEST_MAIN(TestInsertDialogs)
#include "tst_insertdialogs.moc"
