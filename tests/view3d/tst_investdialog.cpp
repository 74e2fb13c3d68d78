/*
 * Tests the dialog that shows an inspection's header and one checkable row per course label.
 * Fixture builds a 20 m EN inspection with three observations, marks it unchanged as if just read,
 * and builds its course. Each test opens the dialog over that course and edits widgets found by
 * object name. It then checks label visibility, the header written back, the dialog's isModified()
 * and the inspection's changed flag. A checked row switches its label at once. Cancelling restores
 * the labels as they were at opening and writes nothing, while accepting writes the header.
 */
#include "foundation/config.h"
#include "foundation/global.h"
#include "view3d/connectedinspection.h"
#include "view3d/dialogs/investdialog.h"
#include "view3d/label3d.h"
#include "view3d/manipulatedsystem3d.h"
#include "view3d/viewer3d.h"
#include "support/formaccess.h"
#include "support/model/inspections.h"
#include "support/model/observations.h"
#include "model/standards.h"
#include "support/testenv.h"
#include "viewerrenders.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Video seconds come from the caller, so each fixture observation has its own time: 0:01:01,
// 0:01:02, 0:01:03.
ObservationRecord at(double distance, const QString &code, int second)
{
    ObservationRecord o = observation(distance, code);
    o.videoTime = QTime(0, 1, second);
    return o;
}

// An EN inspection 20 m long with three observations that do not shape the course, laid out as
// a course with one label per observation.
struct Fixture
{
    // The default width is 300; showsTheHeaderAndOneRowPerLabel and acceptWritesTheHeader pass
    // 300.7 to see how the fraction is handled.
    explicit Fixture(double width = 300.0)
        : inspection(makeInspection(NormEN135082))
    {
        Global::instance()->config()->setLabelText(0);
        InspectionHeader header = inspection->mainData();
        header.width = width;
        header.inspectionLength = 20.0;
        header.sectionName = QStringLiteral("H 12");
        header.material = inspection->materialOptions().firstKey();
        // The material code is the first option while its stored text is "frei"; the dialog still
        // shows the option's text, as showsTheHeaderAndOneRowPerLabel checks.
        header.materialText = QStringLiteral("frei");
        header.direction = inspection->directionOptions().firstKey();
        inspection->setMainData(header);
        inspection->setObservations({at(2, "BAB", 1), at(4, "BDB", 2), at(6, "BAB", 3)});
        inspection->setChanged(false); // as if read from its file
        course = std::make_unique<ConnectedInspection>(inspection.get(), new ManipulatedSystem3D, nullptr);
        // Building the course makes the labels, one per observation, in observation order.
        course->build(0.0);
    }

    // One bool per course label, in label order, so it can be compared with the rows by index.
    QList<bool> visibility() const
    {
        QList<bool> visible;
        for (const Label3D *label : course->labels())
            visible << label->isVisible();
        return visible;
    }

    std::unique_ptr<Investigation> inspection;
    std::unique_ptr<ConnectedInspection> course;
};

QListWidget *rows(const QDialog &dialog)
{
    return formChild<QListWidget>(dialog, "listWidget");
}

// Flipping a row's check state is what the dialog reacts to; the tests expect the matching label
// to change visibility at once.
void toggle(const QDialog &dialog, int row)
{
    QListWidgetItem *item = rows(dialog)->item(row);
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// Formats a row as the distance with two decimals, "m " and the description, so 2 m gives "2.00m "
// followed by the description.
QString rowText(const Investigation &inspection, const ObservationRecord &o)
{
    return QString::number(o.distance, 'f', 2) + QStringLiteral("m ") + inspection.observationDescription(o);
}

} // namespace

// Each slot with a _data partner runs once per row that the partner adds.
class TestInvestDialog : public QObject
{
    Q_OBJECT

private slots:
    void showsTheHeaderAndOneRowPerLabel();
    void rowsSwitchLabelsAtOnceAndCancelRestores_data();
    void rowsSwitchLabelsAtOnceAndCancelRestores();
    void togglingTwiceIsNoChange();
    void acceptWritesTheHeader_data();
    void acceptWritesTheHeader();
    void diameterOfACircularPipeIsItsHeight_data();
    void diameterOfACircularPipeIsItsHeight();
    void codesTheBoxesCanNotShowSurvive();
    void rowsNameTheirLabelsObservation();
    void rowsOfObservationsOfOneKey();
    void courseWithoutInspectionShowsAnEmptyForm();

private:
    TestEnvironment m_env;
    // The first use of the settings tells about the project folder it chose.
    ReporterCapture m_reports;
};

void TestInvestDialog::showsTheHeaderAndOneRowPerLabel()
{
    // A width of 300.7 shows as 300 in the integer spin box.
    Fixture f(300.7);
    Viewer3D viewer;
    InvestDialog dialog(f.course.get(), &viewer);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Untersuchung"));
    QCOMPARE(formChild<QLineEdit>(dialog, "lePipelineName")->text(), QStringLiteral("H 12"));
    QCOMPARE(formChild<QSpinBox>(dialog, "sbWidth")->value(), 300);
    auto *material = formChild<QComboBox>(dialog, "cbMaterialType");
    QCOMPARE(comboItems(material), f.inspection->materialOptions().values());
    QCOMPARE(material->currentText(), f.inspection->materialOptions().first());
    auto *direction = formChild<QComboBox>(dialog, "cbDirection");
    QCOMPARE(comboItems(direction), f.inspection->directionOptions().values());
    QCOMPARE(direction->currentText(), f.inspection->directionOptions().first());

    const QVector<ObservationRecord> observations = f.inspection->observations();
    QCOMPARE(rows(dialog)->count(), 3);
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(rows(dialog)->item(row)->text(), rowText(*f.inspection, observations.at(row)));
        QCOMPARE(rows(dialog)->item(row)->checkState(), Qt::Checked);
    }
    // Just opening the dialog does not count as a modification.
    QVERIFY(!dialog.isModified());
}

void TestInvestDialog::rowsSwitchLabelsAtOnceAndCancelRestores_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Abbrechen") << false;
    QTest::newRow("Escape") << true;
}

// Label 2 is hidden before the dialog opens, so its row starts unchecked and opening asks for no
// render.
void TestInvestDialog::rowsSwitchLabelsAtOnceAndCancelRestores()
{
    QFETCH(bool, escape);
    Fixture f;
    f.course->labels()[2]->setVisible(false);
    Viewer3D viewer;
    RenderRequests renders(&viewer);
    InvestDialog dialog(f.course.get(), &viewer);
    dialog.show();
    QCOMPARE(rows(dialog)->item(2)->checkState(), Qt::Unchecked);
    // No render may be asked for merely by opening the dialog.
    QCOMPARE(renders.take(), 0);

    // Unchecking row 0 hides label 0 at once and asks for one render.
    toggle(dialog, 0);
    QCOMPARE(f.visibility(), (QList<bool>{false, true, false}));
    QCOMPARE(renders.take(), 1);
    toggle(dialog, 2);
    QCOMPARE(f.visibility(), (QList<bool>{false, true, true}));
    QVERIFY(dialog.isModified());
    // The header edits must be dropped on cancel as well.
    formChild<QLineEdit>(dialog, "lePipelineName")->setText(QStringLiteral("anders"));
    formChild<QSpinBox>(dialog, "sbWidth")->setValue(500);

    if (escape)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        formChild<QPushButton>(dialog, "reject")->click();
    // Cancelling brings back the visibility seen at opening, hides label 2 again, leaves the
    // header as it was and keeps the inspection unchanged.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(f.visibility(), (QList<bool>{true, true, false}));
    // Restoring the labels asks for at least one render.
    QVERIFY(renders.take() >= 1);
    QVERIFY(!dialog.isModified());
    QCOMPARE(f.inspection->mainData().sectionName, QStringLiteral("H 12"));
    QCOMPARE(f.inspection->mainData().width, 300.0);
    QVERIFY(!f.inspection->isChanged());
}

void TestInvestDialog::togglingTwiceIsNoChange()
{
    Fixture f;
    InvestDialog dialog(f.course.get(), nullptr);
    toggle(dialog, 1);
    QVERIFY(dialog.isModified());
    // The second toggle brings row 1 back to where it started, so accepting finds nothing modified
    // and writes nothing.
    toggle(dialog, 1);
    formChild<QPushButton>(dialog, "accept")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isModified());
    QVERIFY(!f.inspection->isChanged());
    QCOMPARE(f.visibility(), (QList<bool>{true, true, true}));
}

void TestInvestDialog::acceptWritesTheHeader_data()
{
    // A width of 300.7 is written back as the integer 300, which differs from the stored value, so
    // that row counts as an edit with no field touched.
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("modified");
    QTest::newRow("nothing edited") << 300.0 << "" << false;
    QTest::newRow("width with a fraction") << 300.7 << "" << true;
    QTest::newRow("pipe name") << 300.0 << "name" << false;
    QTest::newRow("diameter") << 300.0 << "width" << true;
    QTest::newRow("material") << 300.0 << "material" << true;
    QTest::newRow("direction") << 300.0 << "direction" << true;
}

// Only what the 3D project shows flags it; everything written marks the inspection for saving.
void TestInvestDialog::acceptWritesTheHeader()
{
    QFETCH(double, width);
    QFETCH(QString, edit);
    QFETCH(bool, modified);
    Fixture f(width);
    const InspectionHeader before = f.inspection->mainData();
    const OptionMap materials = f.inspection->materialOptions();
    const OptionMap directions = f.inspection->directionOptions();
    QVERIFY(materials.size() > 1 && directions.size() > 1);
    InvestDialog dialog(f.course.get(), nullptr);

    InspectionHeader expected = before;
    // The spin box holds whole numbers, so 300.7 is expected back as 300.
    expected.width = int(width);
    if (edit == QLatin1String("name")) {
        formChild<QLineEdit>(dialog, "lePipelineName")->setText(QStringLiteral("H 12a"));
        expected.sectionName = QStringLiteral("H 12a");
    } else if (edit == QLatin1String("width")) {
        formChild<QSpinBox>(dialog, "sbWidth")->setValue(400);
        expected.width = 400;
    } else if (edit == QLatin1String("material")) {
        formChild<QComboBox>(dialog, "cbMaterialType")->setCurrentIndex(1);
        // Choosing index 1 writes both the code and the text of that option.
        expected.material = materials.keys().at(1);
        expected.materialText = materials.values().at(1);
    } else if (edit == QLatin1String("direction")) {
        formChild<QComboBox>(dialog, "cbDirection")->setCurrentIndex(1);
        expected.direction = directions.keys().at(1);
    }
    formChild<QPushButton>(dialog, "accept")->click();

    const InspectionHeader after = f.inspection->mainData();
    QCOMPARE(after.sectionName, expected.sectionName);
    QCOMPARE(after.width, expected.width);
    QCOMPARE(after.material, expected.material);
    QCOMPARE(after.materialText, expected.materialText);
    QCOMPARE(after.direction, expected.direction);
    QCOMPARE(dialog.isModified(), modified);
    // The inspection counts as changed when the width differs from before or any field was edited.
    const bool written = after.width != before.width || !edit.isEmpty();
    QCOMPARE(f.inspection->isChanged(), written);
    // The dialog never renames the inspection's file.
    QCOMPARE(f.inspection->fileName(), QString());
}

void TestInvestDialog::diameterOfACircularPipeIsItsHeight_data()
{
    // Each row pairs a standard with one of its profile codes; circular profiles expect the new
    // 400 as the height too, while egg-shaped and rectangular profiles keep 150.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<double>("height");
    QTest::newRow("ATV circular") << int(NormATV) << "0" << 400.0;
    QTest::newRow("ISYBAU 2001 circular") << int(NormIsybau2001) << "0" << 400.0;
    QTest::newRow("EN 13508-2 circular") << int(NormEN135082) << "A" << 400.0;
    QTest::newRow("ISYBAU 2006 circular") << int(NormIsybau2006) << "0" << 400.0;
    QTest::newRow("DWA-M 149-2 circular") << int(NormDWAM1492) << "DN" << 400.0;
    QTest::newRow("DanDas circular") << int(NormDanDas) << "A" << 400.0;
    QTest::newRow("ATV egg-shaped") << int(NormATV) << "1" << 150.0;
    QTest::newRow("EN 13508-2 rectangular") << int(NormEN135082) << "C" << 150.0;
}

// A new diameter of a circular pipe is its height too, as the file saved holds it; another
// profile keeps its height.
void TestInvestDialog::diameterOfACircularPipeIsItsHeight()
{
    QFETCH(int, kind);
    QFETCH(QString, profile);
    QFETCH(double, height);
    // The temporary directory gives save() a folder of its own, which is removed when the test
    // ends.
    QTemporaryDir dir;
    std::unique_ptr<Investigation> inspection = Standards::create(kind, QStringLiteral("de"));
    QVERIFY(inspection->profileOptions().contains(profile));
    inspection->setFolder(dir.path());
    inspection->setFileName(QStringLiteral("10001") + Standards::suffix(kind));
    InspectionHeader header = inspection->mainData();
    header.sectionName = QStringLiteral("10001");
    header.startNode = QStringLiteral("S1");
    header.endNode = QStringLiteral("S2");
    header.orderNumber = QStringLiteral("17");
    header.date = QDate(2024, 5, 6);
    header.inspectionLength = 20.0;
    header.profile = profile;
    // Height and width both start at 150, so a height of 400 after reloading can only come from
    // the new diameter.
    header.height = header.width = 150.0;
    inspection->setMainData(header);
    ConnectedInspection course(inspection.get(), new ManipulatedSystem3D, nullptr);
    course.build(0.0);
    InvestDialog dialog(&course, nullptr);
    QCOMPARE(formChild<QSpinBox>(dialog, "sbWidth")->value(), 150);
    formChild<QSpinBox>(dialog, "sbWidth")->setValue(400);
    formChild<QPushButton>(dialog, "accept")->click();
    // Saving and then loading into a fresh inspection of the same kind checks what the file holds,
    // not just the object in memory.
    QVERIFY(inspection->save());

    std::unique_ptr<Investigation> back = Standards::create(kind, QStringLiteral("de"));
    QVERIFY(back->load(inspection->filePath()));
    QCOMPARE(back->mainData().width, 400.0);
    QCOMPARE(back->mainData().height, height);
}

// A code without a text in the option list (unknown or empty) leaves its box on no entry, and
// only a choice of the user replaces it.
void TestInvestDialog::codesTheBoxesCanNotShowSurvive()
{
    // The code XYZ has no entry in the material options and the direction is empty, so neither box
    // can show them.
    Fixture f;
    InspectionHeader header = f.inspection->mainData();
    header.material = QStringLiteral("XYZ");
    header.materialText = QStringLiteral("Sonderprofil");
    header.direction.clear();
    f.inspection->setMainData(header);
    f.inspection->setChanged(false); // as if read from its file

    InvestDialog dialog(f.course.get(), nullptr);
    QCOMPARE(formChild<QComboBox>(dialog, "cbMaterialType")->currentIndex(), -1);
    QCOMPARE(formChild<QComboBox>(dialog, "cbDirection")->currentIndex(), -1);
    // Toggling a label makes the dialog modified, yet the codes the boxes could not show are
    // written back unchanged and the inspection stays unchanged.
    toggle(dialog, 0);
    formChild<QPushButton>(dialog, "accept")->click();
    QVERIFY(dialog.isModified());
    QCOMPARE(f.inspection->mainData().material, QStringLiteral("XYZ"));
    QCOMPARE(f.inspection->mainData().materialText, QStringLiteral("Sonderprofil"));
    QCOMPARE(f.inspection->mainData().direction, QString());
    QVERIFY(!f.inspection->isChanged());

    // Chosen by the user, the entry is written.
    InvestDialog second(f.course.get(), nullptr);
    formChild<QComboBox>(second, "cbDirection")->setCurrentIndex(0);
    formChild<QPushButton>(second, "accept")->click();
    // Picking index 0 writes the first direction key, while the untouched material keeps XYZ.
    QCOMPARE(f.inspection->mainData().direction, f.inspection->directionOptions().firstKey());
    QCOMPARE(f.inspection->mainData().material, QStringLiteral("XYZ"));
    QVERIFY(second.isModified());
    QVERIFY(f.inspection->isChanged());
}

// Observations added since the labels were made have no label and no row; the rows still name
// the observation of their own label.
void TestInvestDialog::rowsNameTheirLabelsObservation()
{
    // Unlabelled observations are added before and after the labelled ones, so the labelled ones
    // no longer sit at indices 0 to 2.
    Fixture f;
    const QVector<ObservationRecord> labelled = f.inspection->observations();
    f.inspection->setObservations(QVector<ObservationRecord>{at(1, "BDB", 40)} + labelled
                                  + QVector<ObservationRecord>{at(8, "BDB", 41)});
    InvestDialog dialog(f.course.get(), nullptr);
    QCOMPARE(rows(dialog)->count(), 3);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(rows(dialog)->item(row)->text(), rowText(*f.inspection, labelled.at(row)));
    // Row 1 is the label of the BDB at 4 m, so only that label hides, not whichever observation
    // now sits at index 1.
    toggle(dialog, 1);
    QCOMPARE(f.visibility(), (QList<bool>{true, false, true}));
}

// Two observations of one code, metre and video time each name their own row, also when the
// labels show the remark rather than the description.
void TestInvestDialog::rowsOfObservationsOfOneKey()
{
    Fixture f;
    ObservationRecord first = observation(5, "BAB", "A");
    first.videoTime = QTime(0, 2, 0);
    first.remark = QStringLiteral("erste");
    // The copy differs only in character1 and remark, so code, metre and video time are the same
    // for both.
    ObservationRecord second = first;
    second.character1 = QStringLiteral("B");
    second.remark = QStringLiteral("zweite");
    f.inspection->setObservations({first, second});
    Global::instance()->config()->setLabelText(1);
    f.course->build(0.0);
    Global::instance()->config()->setLabelText(0);
    QCOMPARE(f.course->labels().size(), 2);
    InvestDialog dialog(f.course.get(), nullptr);
    QCOMPARE(rows(dialog)->count(), 2);
    QCOMPARE(rows(dialog)->item(0)->text(), rowText(*f.inspection, first));
    QCOMPARE(rows(dialog)->item(1)->text(), rowText(*f.inspection, second));
    QVERIFY(rows(dialog)->item(0)->text() != rows(dialog)->item(1)->text());
}

void TestInvestDialog::courseWithoutInspectionShowsAnEmptyForm()
{
    // A default-built course has no inspection; building it with 200.0 still lets the dialog open.
    ConnectedInspection stub;
    stub.build(200.0);
    // With no inspection, the dialog shows no rows, no material options and an empty name, and
    // accepting after a width edit marks nothing as modified.
    InvestDialog dialog(&stub, nullptr);
    QCOMPARE(rows(dialog)->count(), 0);
    QCOMPARE(formChild<QComboBox>(dialog, "cbMaterialType")->count(), 0);
    QCOMPARE(formChild<QLineEdit>(dialog, "lePipelineName")->text(), QString());
    formChild<QSpinBox>(dialog, "sbWidth")->setValue(100);
    formChild<QPushButton>(dialog, "accept")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isModified());
}

// QTEST_MAIN provides main(), which creates the application and runs each private slot, calling
// its data function first where one exists.
QTEST_MAIN(TestInvestDialog)
#include "tst_investdialog.moc"
