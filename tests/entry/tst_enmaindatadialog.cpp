/*
 * Exercises ENMainDataDialog, the form that edits an inspection header, under each supported
 * standard using Qt Test. Every case builds an inspection with makeInspection and often seeds its
 * header with setMainData. It then constructs the dialog on that inspection, reaches widgets by
 * object name, changes them or leaves them alone, and ends with accept or reject. The stored
 * header is compared only after that, because the dialog reads the header when it is built and
 * writes it back only on acceptance. kFields and fullHeader give the cases a shared list of
 * field–label pairs and a fully populated header to round-trip.
 */
#include "entry/enmaindatadialog.h"
#include "foundation/messagedialog.h"
#include "model/investigation.h"
#include "support/formaccess.h"
#include "support/modalanswerer.h"
#include "support/model/headerhelpers.h"
#include "support/model/inspections.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QtTest>

using namespace HeaderHelpers;

namespace {

// Every field of the form with the label beside it (`video` shares the label of `videoMedium`).
const QList<QPair<QString, QString>> kFields = {
    {"customer", "customerLabel"}, {"operator_2", "operatorLabel"}, {"company", "companyLabel"},
    {"city", "cityLabel"}, {"street", "streetLabel"}, {"inspectionNumber", "inspNumberLabel"},
    {"objectName", "inspectionLabel"}, {"date", "dateLabel"}, {"time", "timeLabel"},
    {"inspectionLength", "lengthLabel"}, {"pipeLength", "pipeLengthLabel"}, {"intake", "intakeLabel"},
    {"intakeType", "label_6"}, {"escape", "escapeLabel"}, {"escapeType", "label_9"},
    {"videoName", "videoLabel"}, {"videoMedium", "videoMediumLabel"}, {"video", ""},
    {"material", "materialLabel"}, {"materialSource", "label_19"}, {"section", "sectionLabel"},
    {"sectionSource", "label_21"}, {"height", "heightLabel"}, {"width", "widthLabel"},
    {"direction", "directionLabel"}, {"cleaning", "cleaningLabel"}, {"holdback", "holdBackLabel"},
    {"pipeType", "pipeTypeLabel"}, {"pipeUse", "pipeUseLabel"}, {"reason", "reasonLabel"},
    {"insideProtection", "insideProtectionLabel"}, {"lining", "liningLabel"},
    {"liningMaterial", "liningMaterialLabel"}, {"startPosition", "startPositionLabel"},
    {"installType", "installTypeLabel"}, {"weather", "weatherLabel"},
};

// Clicks the real accept button and requires the dialog to end Accepted. Cases that expect a
// question to keep the dialog open click the button themselves instead, since this QCOMPARE would
// fail there.
void accept(ENMainDataDialog &dialog)
{
    QTest::mouseClick(formChild<QPushButton>(dialog, "accept"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Showing first matters: until the dialog is shown no child is visible. Switching tabs lets a case
// check that values on the tab not in front are still written on acceptance.
void showTab(ENMainDataDialog &dialog, int tab)
{
    dialog.show();
    formChild<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(tab);
}

// The last code of a list, or a code no catalogue has where the list is empty.
QString someCode(const OptionMap &options)
{
    // For a non-empty map lastKey is its largest key, so the code always has an item in the
    // matching combo box. An empty list, such as one a standard does not use, yields Q9, which
    // exercises how an unknown code is kept.
    return options.isEmpty() ? QStringLiteral("Q9") : options.lastKey();
}

// A header with every field the form edits set; codes from the inspection's own lists, codes the
// lists lack in the material, pipe use and every empty list, and a non-circular profile.
InspectionHeader fullHeader(const Investigation &inv)
{
    // Every value is chosen so the form can show it without changing it. Text fits the default
    // editors, sizes are whole numbers within the spin box ranges, and lengths have at most two
    // decimals.
    InspectionHeader h;
    h.client = QStringLiteral("Stadtwerke");
    h.company = QStringLiteral("Kanal-TV GmbH");
    h.inspector = QStringLiteral("Meier");
    h.town = QStringLiteral("Ulm");
    h.street = QStringLiteral("Hafengasse");
    h.sectionName = QStringLiteral("H17");
    h.orderNumber = QStringLiteral("A-42");
    h.startNode = QStringLiteral("S1");
    h.endNode = QStringLiteral("S2");
    h.startNodeType = someCode(inv.nodeTypeOptions());
    h.endNodeType = someCode(inv.nodeTypeOptions());
    // Each standard has a non-circular code. A circular profile would hide the width and store the
    // height in its place, so 500 would come back as 300 and the round-trip comparison would fail.
    h.profile = inv.profileOptions().isEmpty() ? QStringLiteral("Q9") : QStringLiteral("B");
    if (inv.normKind() == NormDWAM1492 || inv.normKind() == NormIsybau2006)
        h.profile = inv.normKind() == NormDWAM1492 ? QStringLiteral("EI") : QStringLiteral("12");
    h.profileSource = someCode(inv.profileSourceOptions());
    h.height = 300;
    h.width = 500;
    // Unlike most fields this is never taken from the list, so even a standard with a material
    // list has to keep a code its combo box cannot show.
    h.material = QStringLiteral("Q9");
    h.materialSource = someCode(inv.materialSourceOptions());
    h.liningMaterial = someCode(inv.materialOptions());
    h.lining = someCode(inv.liningOptions());
    h.protection = someCode(inv.protectionOptions());
    h.inspectionMethod = QStringLiteral("M");
    h.weather = someCode(inv.weatherOptions());
    h.sewerKind = someCode(inv.systemOptions());
    // A second code outside any list, for a field on the Kanaldaten tab.
    h.pipeType = QStringLiteral("Q8");
    h.installationType = someCode(inv.installationTypeOptions());
    h.inspectionKind = QStringLiteral("K");
    h.videoReference = QStringLiteral("film-17.mpg");
    // Under DanDas the video medium is edited as free text in the "video" line edit, so it gets a
    // text rather than a code.
    h.videoMedium = inv.normKind() == NormDanDas ? QStringLiteral("DVD 3") : someCode(inv.videoMediumOptions());
    h.videoReferenceKind = QStringLiteral("V");
    h.startPosition = someCode(inv.startPositionOptions());
    // Under DanDas the reason is edited as free text in the objectName edit, so it is a sentence
    // here and not a list code.
    h.reason = inv.normKind() == NormDanDas ? QStringLiteral("Fejlsøgning") : someCode(inv.reasonOptions());
    h.cleaning = someCode(inv.cleaningOptions());
    h.flowControl = someCode(inv.flowControlOptions());
    h.direction = someCode(inv.directionOptions());
    // A fixed date and time differ from the current ones, so a form that fell back to "now" would
    // show up in the comparison.
    h.date = QDate(2023, 5, 17);
    h.time = QTime(10, 15);
    h.inspectionLength = 12.34;
    h.pipeUnitLength = 2.5;
    h.filmEndFrame = 7;
    h.sewerKindText = QStringLiteral("frei");
    h.materialText = QStringLiteral("Ton");
    return h;
}

} // namespace

// Each private slot is a test case that QTEST_MAIN runs in declaration order. A slot that has a
// matching _data slot runs once for each row that slot adds.
class TestENMainDataDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void adaptation_data();
    void adaptation();
    void circularProfile_data();
    void circularProfile();
    void profileRuleFollowsTheChoice();
    void untouchedAcceptanceKeepsTheHeader_data();
    void untouchedAcceptanceKeepsTheHeader();
    void danDasReasonAndVideoMedium_data();
    void danDasReasonAndVideoMedium();
    void choicesStoreTheirCodes();
    void liningRule();
    void storedValuesAsTheFormHoldsThem();
    void lengthIsTheOneTheReportPrints();
    void cancelLeavesTheHeader_data();
    void cancelLeavesTheHeader();
    void typingStopsWhereTheFileDoes_data();
    void typingStopsWhereTheFileDoes();
    void typedNumberBeyondTheFieldIsRefused_data();
    void typedNumberBeyondTheFieldIsRefused();
    void requiredValuesAreMarkedAndAskedFor();
};

// Checks the fixed make-up of the form. The title bar has no close button or system menu, so
// leaving takes accept, reject or Escape. The size is fixed, accept is the default button, the
// first tab is in front, and some fields carry set ranges, suffixes and formats.
void TestENMainDataDialog::form()
{
    auto inv = makeInspection(NormEN135082);
    ENMainDataDialog dialog(inv.get());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Grundlagendaten"));
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY((flags & Qt::CustomizeWindowHint) && (flags & Qt::WindowTitleHint));
    QVERIFY(!(flags & Qt::WindowCloseButtonHint) && !(flags & Qt::WindowSystemMenuHint));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.width() >= 705 && dialog.height() >= 558);
    QVERIFY(formChild<QPushButton>(dialog, "accept")->isDefault());
    QCOMPARE(formChild<QTabWidget>(dialog, "tabWidget")->currentIndex(), 0);
    QCOMPARE(formChild<QTabWidget>(dialog, "tabWidget")->tabText(1), QStringLiteral("Kanaldaten"));
    QCOMPARE(formChild<QDoubleSpinBox>(dialog, "pipeLength")->maximum(), 99.99);
    QCOMPARE(formChild<QDoubleSpinBox>(dialog, "inspectionLength")->suffix(), QStringLiteral("m"));
    QCOMPARE(formChild<QSpinBox>(dialog, "width")->maximum(), 9999);
    QCOMPARE(formChild<QDateEdit>(dialog, "date")->displayFormat(), QStringLiteral("dd.MM.yyyy"));
    QCOMPARE(formChild<QComboBox>(dialog, "lining")->itemText(0), QStringLiteral("keine Angabe"));
}

// Each row gives, for one standard, the fields it hides and the labels that stay visible although
// their field is hidden. It also gives the texts of two labels that change with the standard and
// whether the video medium combo box is enabled.
void TestENMainDataDialog::adaptation_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("labelsStaying");
    QTest::addColumn<QString>("inspectionLabel");
    QTest::addColumn<QString>("pipeUseLabel");
    QTest::addColumn<bool>("videoMediumEnabled");

    QTest::newRow("EN 13508-2") << int(NormEN135082)
                                << QStringList{"company", "intakeType", "escapeType", "pipeLength", "materialSource",
                                               "sectionSource", "pipeUse", "insideProtection", "liningMaterial",
                                               "installType", "weather", "video"}
                                << QStringList() << "Inspektion:" << "Rohrleitungstyp:" << false;
    QTest::newRow("DWA-M 149-2") << int(NormDWAM1492)
                                 << QStringList{"intakeType", "escapeType", "materialSource", "sectionSource",
                                                "insideProtection", "installType", "weather", "video"}
                                 << QStringList() << "Inspektion:" << "Abwasserart:" << true;
    QTest::newRow("ISYBAU 2006") << int(NormIsybau2006)
                                 << QStringList{"company", "reason", "liningMaterial", "weather", "video"}
                                 << QStringList() << "Objektbezeichnung:" << "Rohrleitungstyp:" << true;
    // DanDas hides the material source, section source and video medium but keeps their labels
    // (label_19, label_21, videoMediumLabel). These therefore appear in labelsStaying and drop out
    // of the expected hidden labels.
    QTest::newRow("DanDas") << int(NormDanDas)
                            << QStringList{"company", "inspectionNumber", "time", "pipeLength", "reason",
                                           "installType", "pipeUse", "holdback", "liningMaterial", "startPosition",
                                           "materialSource", "sectionSource", "videoMedium"}
                            << QStringList{"label_19", "label_21", "videoMediumLabel"} << "Inspektionsårsag:"
                            << "Rohrleitungstyp:" << true;
    QTest::newRow("free text") << int(NormFreetext) << QStringList{"video"} << QStringList() << "Objektbezeichnung:"
                               << "Rohrleitungstyp:" << true;
}

// Judged by the adaptation alone: the dialog is not shown, and half of it is on the other tab.
void TestENMainDataDialog::adaptation()
{
    QFETCH(int, kind);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, labelsStaying);
    QFETCH(QString, inspectionLabel);
    QFETCH(QString, pipeUseLabel);
    QFETCH(bool, videoMediumEnabled);

    auto inv = makeInspection(kind);
    ENMainDataDialog dialog(inv.get());
    QStringList hiddenFields;
    QStringList hiddenLabels;
    QStringList expectedLabels;
    // Walks kFields in form order and collects hidden fields and hidden labels. A label is
    // expected hidden when its field is in the row's hidden list and not in labelsStaying. For EN
    // 13508-2 "company" is hidden, so companyLabel is expected among the hidden labels.
    for (const auto &f : kFields) {
        // isHidden reports an explicit hide even on a dialog never shown, whereas isVisible would
        // be false for every child here.
        if (formChild<QWidget>(dialog, f.first)->isHidden())
            hiddenFields << f.first;
        // "video" shares the label of videoMedium, so it takes part only in the field comparison.
        if (f.second.isEmpty())
            continue;
        if (formChild<QLabel>(dialog, f.second)->isHidden())
            hiddenLabels << f.second;
        if (hidden.contains(f.first) && !labelsStaying.contains(f.second))
            expectedLabels << f.second;
    }
    // Rebuilds the expected field list in kFields order, so a row may list its hidden fields in
    // any order and the two lists still compare equal.
    QCOMPARE(hiddenFields, [&] {
        QStringList inFormOrder;
        for (const auto &f : kFields) {
            if (hidden.contains(f.first))
                inFormOrder << f.first;
        }
        return inFormOrder;
    }());
    QCOMPARE(hiddenLabels, expectedLabels);
    QCOMPARE(formChild<QLabel>(dialog, "inspectionLabel")->text(), inspectionLabel);
    QCOMPARE(formChild<QLabel>(dialog, "pipeUseLabel")->text(), pipeUseLabel);
    QCOMPARE(formChild<QWidget>(dialog, "videoMedium")->isEnabled(), videoMediumEnabled);
    // The load button is hidden under every standard the rows cover.
    QVERIFY(formChild<QPushButton>(dialog, "load")->isHidden());
}

void TestENMainDataDialog::circularProfile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("circular");
    QTest::addColumn<int>("tab");

    // Each profile case runs twice, with the Grunddaten tab and with the Kanaldaten tab in front.
    // Height and width must be written on acceptance whichever tab the user last saw.
    for (int tab : {0, 1}) {
        const QByteArray on = tab == 0 ? " from Grunddaten" : " from Kanaldaten";
        // Each standard gets one code the dialog treats as circular and one it does not. The codes
        // differ per standard, for example "4" and "12" for ISYBAU 2006, and "A" and "C" for EN
        // 13508-2.
        QTest::newRow("ISYBAU 2006 4" + on) << int(NormIsybau2006) << "4" << true << tab;
        QTest::newRow("ISYBAU 2006 12" + on) << int(NormIsybau2006) << "12" << false << tab;
        QTest::newRow("EN A" + on) << int(NormEN135082) << "A" << true << tab;
        QTest::newRow("EN C" + on) << int(NormEN135082) << "C" << false << tab;
        QTest::newRow("DWA DN" + on) << int(NormDWAM1492) << "DN" << true << tab;
        QTest::newRow("DWA BO" + on) << int(NormDWAM1492) << "BO" << false << tab;
        QTest::newRow("DanDas A" + on) << int(NormDanDas) << "A" << true << tab;
        QTest::newRow("DanDas B" + on) << int(NormDanDas) << "B" << false << tab;
    }
}

void TestENMainDataDialog::circularProfile()
{
    QFETCH(int, kind);
    QFETCH(QString, profile);
    QFETCH(bool, circular);
    QFETCH(int, tab);

    auto inv = makeInspection(kind);
    InspectionHeader h;
    h.profile = profile;
    // Fractional sizes show how the whole-millimetre spin boxes take them: 300.7 shows as 300
    // rather than 301, and 500.9 is stored as 500.
    h.height = 300.7;
    h.width = 500.9;
    inv->setMainData(h);

    ENMainDataDialog dialog(inv.get());
    QCOMPARE(formChild<QSpinBox>(dialog, "height")->value(), 300);
    QCOMPARE(formChild<QWidget>(dialog, "width")->isHidden(), circular);
    QCOMPARE(formChild<QWidget>(dialog, "widthLabel")->isHidden(), circular);
    // The height label reads "Durchmesser:" only for a circular profile, where it is the single
    // size.
    QCOMPARE(formChild<QLabel>(dialog, "heightLabel")->text(), circular ? QStringLiteral("Durchmesser:") : QStringLiteral("Höhe:"));

    showTab(dialog, tab);
    accept(dialog);
    QCOMPARE(inv->mainData().profile, profile);
    QCOMPARE(inv->mainData().height, 300.0);
    // For a circular profile the width is not kept from the header but set to the height. 500.9
    // becomes 300, while a non-circular profile stores the truncated 500.
    QCOMPARE(inv->mainData().width, circular ? 300.0 : 500.0);
}

void TestENMainDataDialog::profileRuleFollowsTheChoice()
{
    auto inv = makeInspection(NormIsybau2006);
    InspectionHeader h;
    h.profile = QStringLiteral("12");
    h.height = 400;
    h.width = 600;
    inv->setMainData(h);
    ENMainDataDialog dialog(inv.get());
    dialog.show();
    auto *section = formChild<QComboBox>(dialog, "section");
    auto *width = formChild<QWidget>(dialog, "width");

    // Choosing a profile in the combo box changes the size fields at once, without accepting. A
    // circular choice hides the width, and an oval one brings it back with the label "Höhe:".
    chooseItem(section, section->findText(QStringLiteral("Kreisprofil (doppelwandig)")));
    QVERIFY(width->isHidden());
    QCOMPARE(formChild<QLabel>(dialog, "heightLabel")->text(), QStringLiteral("Durchmesser:"));
    chooseItem(section, section->findText(QStringLiteral("oval (Sohle und Scheitel kreisförmig mit gleichem Durchmesser und parallele Wände)")));
    QVERIFY(!width->isHidden());
    QCOMPARE(formChild<QLabel>(dialog, "heightLabel")->text(), QStringLiteral("Höhe:"));

    // The header held width 600. After choosing a circular profile its code "0" is stored, and the
    // width is taken from the height, 400, and not from the old 600.
    chooseItem(section, section->findText(QStringLiteral("Kreisprofil")));
    accept(dialog);
    QCOMPARE(inv->mainData().profile, QStringLiteral("0"));
    QCOMPARE(inv->mainData().width, 400.0);
}

void TestENMainDataDialog::untouchedAcceptanceKeepsTheHeader_data()
{
    QTest::addColumn<int>("kind");
    // One row per standard, named by standardName, so a failure names the standard whose round
    // trip broke.
    for (NormKind kind : {NormEN135082, NormDWAM1492, NormIsybau2006, NormDanDas, NormFreetext})
        QTest::newRow(standardName(kind)) << int(kind);
}

// Unknown codes in shown and hidden combo boxes, the width on the other tab and the DanDas
// section name all come back as they were.
void TestENMainDataDialog::untouchedAcceptanceKeepsTheHeader()
{
    QFETCH(int, kind);
    auto inv = makeInspection(kind);
    // The header has to be built from the inspection because its codes come from that standard's
    // own lists.
    const InspectionHeader before = fullHeader(*inv);
    inv->setMainData(before);

    ENMainDataDialog dialog(inv.get());
    dialog.show();
    accept(dialog);
    QCOMPARE(headerFields(inv->mainData()), headerFields(before));
}

void TestENMainDataDialog::danDasReasonAndVideoMedium_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("from Grunddaten") << 0;
    QTest::newRow("from Kanaldaten") << 1;
}

void TestENMainDataDialog::danDasReasonAndVideoMedium()
{
    QFETCH(int, tab);
    auto inv = makeInspection(NormDanDas);
    InspectionHeader h;
    h.sectionName = QStringLiteral("Ledning 17");
    h.reason = QStringLiteral("Inspektion før overtagelse");
    h.videoMedium = QStringLiteral("DVD 3");
    inv->setMainData(h);

    {
        ENMainDataDialog dialog(inv.get());
        // Under DanDas the objectName edit shows the reason and the "video" edit shows the medium.
        QCOMPARE(formChild<QLineEdit>(dialog, "objectName")->text(), h.reason);
        QCOMPARE(formChild<QLineEdit>(dialog, "video")->text(), h.videoMedium);
        showTab(dialog, tab);
        accept(dialog);
        QCOMPARE(inv->mainData().reason, h.reason);
        QCOMPARE(inv->mainData().videoMedium, h.videoMedium);
        // The section name is not shown under DanDas because objectName holds the reason, yet it
        // must survive both an untouched acceptance and an edited reason.
        QCOMPARE(inv->mainData().sectionName, h.sectionName);
    }

    ENMainDataDialog dialog(inv.get());
    showTab(dialog, tab);
    formChild<QLineEdit>(dialog, "objectName")->setText(QStringLiteral("Ny årsag"));
    formChild<QLineEdit>(dialog, "video")->setText(QStringLiteral("USB"));
    accept(dialog);
    QCOMPARE(inv->mainData().reason, QStringLiteral("Ny årsag"));
    QCOMPARE(inv->mainData().videoMedium, QStringLiteral("USB"));
    QCOMPARE(inv->mainData().sectionName, h.sectionName);
}

void TestENMainDataDialog::choicesStoreTheirCodes()
{
    auto inv = makeInspection(NormEN135082);
    InspectionHeader h;
    h.material = QStringLiteral("Q9");
    h.lining = QStringLiteral("A");
    h.sewerKind = QStringLiteral("A");
    inv->setMainData(h);

    ENMainDataDialog dialog(inv.get());
    dialog.show();
    auto *material = formChild<QComboBox>(dialog, "material");
    auto *lining = formChild<QComboBox>(dialog, "lining");
    auto *system = formChild<QComboBox>(dialog, "pipeType");
    // Q9 has no item, so the combo box shows nothing (index -1), while A resolves to its
    // description.
    QCOMPARE(material->currentIndex(), -1);
    QCOMPARE(lining->currentText(), inv->liningOptions().value(QStringLiteral("A")));
    QCOMPARE(system->currentText(), QStringLiteral("Mischwasser"));

    // Index 2 is expected to store the third key of materialOptions, which relies on the items
    // following the map's key order.
    chooseItem(material, 2);
    // Item 0, "keine Angabe", stores an empty code rather than a key.
    chooseItem(lining, 0); // "keine Angabe"
    // Choices are stored by code and not by text: "Regenwasser" stores C, just as code A showed
    // "Mischwasser".
    chooseItem(system, system->findText(QStringLiteral("Regenwasser")));
    accept(dialog);
    QCOMPARE(inv->mainData().material, inv->materialOptions().keys().at(2));
    QCOMPARE(inv->mainData().lining, QString());
    QCOMPARE(inv->mainData().sewerKind, QStringLiteral("C"));
}

void TestENMainDataDialog::liningRule()
{
    auto inv = makeInspection(NormDWAM1492);
    ENMainDataDialog dialog(inv.get());
    dialog.show();
    auto *lining = formChild<QComboBox>(dialog, "lining");
    auto *liningMaterial = formChild<QWidget>(dialog, "liningMaterial");
    // The lining material can be edited only while a lining other than item 0 is chosen. A fresh
    // header starts on item 0, so the material starts disabled and is disabled again when item 0
    // is chosen.
    QCOMPARE(lining->currentText(), QStringLiteral("keine Angabe"));
    QVERIFY(!liningMaterial->isEnabled());
    chooseItem(lining, lining->findText(QStringLiteral("Schlauchliner")));
    QVERIFY(liningMaterial->isEnabled());
    chooseItem(lining, 0);
    QVERIFY(!liningMaterial->isEnabled());
}

// Sizes in whole millimetres, values clamped to the fields' ranges (also where hidden), a missing
// date or time as now, and the inspection length shown as the observations stretch it but
// stored as it was while the user does not change it.
void TestENMainDataDialog::storedValuesAsTheFormHoldsThem()
{
    auto inv = makeInspection(NormEN135082);
    InspectionHeader h;
    // A non-circular profile keeps the width its own value, so the clamp of the width is checked
    // rather than a copy of the height.
    h.profile = QStringLiteral("C");
    // Values chosen to be trimmed. 299.9 is truncated to 299, width 12000 is clamped to 9999, and
    // pipe unit length 150 is clamped to 99.99.
    h.height = 299.9;
    h.width = 12000;
    h.inspectionLength = 10.0;
    h.pipeUnitLength = 150;
    inv->setMainData(h);
    // An observation at 12 m makes the inspected length longer than the stored 10 m. The form
    // shows the longer value, yet stores 10 because nobody edited it.
    ObservationRecord far;
    far.distance = 12.0;
    appendObservations(*inv, {far});
    QVERIFY(inv->inspectedLength() > 11.9);

    ENMainDataDialog dialog(inv.get());
    QCOMPARE(formChild<QDoubleSpinBox>(dialog, "inspectionLength")->value(), 12.0);
    // The header sets no date, so the form starts on today and accepting stores today; the missing
    // time likewise becomes a valid one.
    QCOMPARE(formChild<QDateEdit>(dialog, "date")->date(), QDate::currentDate());
    dialog.show();
    accept(dialog);
    const InspectionHeader stored = inv->mainData();
    QCOMPARE(stored.height, 299.0);
    QCOMPARE(stored.width, 9999.0);
    QCOMPARE(stored.inspectionLength, 10.0);
    QCOMPARE(stored.pipeUnitLength, 99.99);
    QCOMPARE(stored.date, QDate::currentDate());
    QVERIFY(stored.time.isValid());
}

// The length of the header is the one the reports print: an inspection of 25 m whose file stores
// no length shows 25.00 m, not 0.00 m. It becomes the stored length only once the user enters one.
void TestENMainDataDialog::lengthIsTheOneTheReportPrints()
{
    auto inv = makeInspection(NormEN135082);
    ObservationRecord end;
    // The observation at 25 m makes the job length 25 while the header still stores 0. The dialog
    // must show the 25 that reports print.
    end.code = QStringLiteral("BCE");
    end.distance = 25.0;
    appendObservations(*inv, {end});
    QCOMPARE(inv->mainData().inspectionLength, 0.0);
    QCOMPARE(inv->inspectionJobs().first().length, 25.0);
    {
        ENMainDataDialog dialog(inv.get());
        QCOMPARE(formChild<QDoubleSpinBox>(dialog, "inspectionLength")->value(), 25.0);
        dialog.show();
        accept(dialog);
        // Accepting without editing keeps the stored 0 instead of writing the shown 25.
        QCOMPARE(inv->mainData().inspectionLength, 0.0);
    }
    ENMainDataDialog dialog(inv.get());
    // The value is set on a dialog not yet shown. An entered length must be stored, and the job
    // length follows it, 30 instead of 25.
    formChild<QDoubleSpinBox>(dialog, "inspectionLength")->setValue(30.0);
    dialog.show();
    accept(dialog);
    QCOMPARE(inv->mainData().inspectionLength, 30.0);
    QCOMPARE(inv->inspectionJobs().first().length, 30.0);
}

void TestENMainDataDialog::cancelLeavesTheHeader_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Abbrechen") << false;
    QTest::newRow("Escape") << true;
}

void TestENMainDataDialog::cancelLeavesTheHeader()
{
    QFETCH(bool, escape);
    auto inv = makeInspection(NormDWAM1492);
    const InspectionHeader before = fullHeader(*inv);
    inv->setMainData(before);

    ENMainDataDialog dialog(inv.get());
    dialog.show();
    // Edits reach several widget kinds, namely a line edit, a spin box, a date edit and two combo
    // boxes. Rejecting must discard them all, not just text.
    QTest::keyClicks(formChild<QLineEdit>(dialog, "customer"), QStringLiteral("xyz"));
    formChild<QSpinBox>(dialog, "height")->setValue(800);
    formChild<QDateEdit>(dialog, "date")->setDate(QDate(2001, 1, 1));
    chooseItem(formChild<QComboBox>(dialog, "material"), 1);
    chooseItem(formChild<QComboBox>(dialog, "lining"), 0);
    // Both Escape and the reject button must give Rejected, close the dialog and leave every
    // header field as before.
    if (escape)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        QTest::mouseClick(formChild<QPushButton>(dialog, "reject"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(headerFields(inv->mainData()), headerFields(before));
}

void TestENMainDataDialog::typingStopsWhereTheFileDoes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Under ISYBAU 2006 typing stops at each field's limit: 45 typed characters keep 40 in the
    // street and 30 in the section name, and 90 keep 60 in the client. EN 13508-2 keeps all 45.
    const QString long45(45, QLatin1Char('x'));
    QTest::newRow("ISYBAU 2006 street") << int(NormIsybau2006) << "street" << long45 << QString(40, QLatin1Char('x'));
    QTest::newRow("ISYBAU 2006 section") << int(NormIsybau2006) << "objectName" << long45 << QString(30, QLatin1Char('x'));
    QTest::newRow("ISYBAU 2006 client") << int(NormIsybau2006) << "customer" << long45 + long45 << QString(60, QLatin1Char('x'));
    // The ISYBAU 2006 order number keeps digits only, and six of them. From "A12b34567" the
    // letters are refused and the 7 no longer fits, leaving "123456". DWA-M 149-2 keeps "A-17"
    // whole.
    QTest::newRow("ISYBAU 2006 order number") << int(NormIsybau2006) << "inspectionNumber" << "A12b34567" << "123456";
    QTest::newRow("EN 13508-2 street") << int(NormEN135082) << "street" << long45 << long45;
    QTest::newRow("DWA-M 149-2 order number") << int(NormDWAM1492) << "inspectionNumber" << "A-17" << "A-17";
}

// The ISYBAU 2006 file holds texts of a limited length and a whole order number: typing stops
// there, and the saved file passes its check. Other standards keep what is typed.
void TestENMainDataDialog::typingStopsWhereTheFileDoes()
{
    QFETCH(int, kind);
    QFETCH(QString, widget);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    auto inv = makeInspection(kind);
    ENMainDataDialog dialog(inv.get());
    dialog.show();
    auto *edit = formChild<QLineEdit>(dialog, qPrintable(widget));
    // Clears any default text, so the result depends only on what was typed.
    edit->clear();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), kept);
    accept(dialog);
    const InspectionHeader h = inv->mainData();
    // Each widget maps to one of these four header fields, and the kept text must arrive in
    // whichever it is.
    QVERIFY(QStringList({h.street, h.sectionName, h.client, h.orderNumber}).contains(kept));
    if (kind == NormIsybau2006) {
        QCOMPARE(formChild<QDoubleSpinBox>(dialog, "inspectionLength")->maximum(), 999.99);
        const QStringList problems = qobject_cast<Isybau2006 *>(inv.get())->schemaProblems();
        // With typing limited, the saved file must raise no length problems, and, for the order
        // number, no problem with that identifier either. The message lists all problems on
        // failure.
        QVERIFY2(problems.filter(QStringLiteral("länger")).isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        if (widget == QLatin1String("inspectionNumber"))
            QVERIFY2(problems.filter(QStringLiteral("Auftragskennung")).isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A longer text read from a file stays whole.
    InspectionHeader read;
    // The limits apply to typing only. A 45-character street read from a file is shown and stored
    // whole, not cut to 40.
    read.street = QString(45, QLatin1Char('s'));
    inv->setMainData(read);
    ENMainDataDialog again(inv.get());
    again.show();
    QCOMPARE(formChild<QLineEdit>(again, "street")->text(), read.street);
    accept(again);
    QCOMPARE(inv->mainData().street, read.street);
}

void TestENMainDataDialog::typedNumberBeyondTheFieldIsRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("range");
    // Each row types a number too large for a visible field. The length is on Grunddaten, tab 0,
    // and the height on Kanaldaten, tab 1, and each case expects a note naming the upper bound.
    QTest::newRow("ISYBAU 2006 length 1500") << int(NormIsybau2006) << 0 << "inspectionLength" << "1500" << "bis 999.99";
    QTest::newRow("EN 13508-2 height 20000") << int(NormEN135082) << 1 << "height" << "20000" << "bis 9999";
}

// A number beyond the field is refused where it is typed, naming the range; the header keeps
// what it held, not the digits that fitted.
void TestENMainDataDialog::typedNumberBeyondTheFieldIsRefused()
{
    QFETCH(int, kind);
    QFETCH(int, tab);
    QFETCH(QString, widget);
    QFETCH(QString, typed);
    QFETCH(QString, range);
    auto inv = makeInspection(kind);
    // Starts from the inspection's own header and sets both checked values. Whichever field is
    // typed into, the other one must also come back unchanged.
    InspectionHeader h = inv->mainData();
    h.inspectionLength = 12.5;
    h.height = 300;
    inv->setMainData(h);
    ENMainDataDialog dialog(inv.get());
    showTab(dialog, tab);
    auto *box = formChild<QAbstractSpinBox>(dialog, qPrintable(widget));
    // Typing only reaches a visible box, so the tab from the row has to be the field's own.
    QVERIFY(box->isVisible());
    const QString note = typeNumber(box, typed);
    QVERIFY2(note.contains(range), qPrintable(note));
    accept(dialog);
    // Both values stay as they were. Typing 1500 must not leave the 150 that fitted, and 20000
    // must not leave 2000.
    QCOMPARE(inv->mainData().inspectionLength, 12.5);
    QCOMPARE(inv->mainData().height, 300.0);
}

// The fields the ISYBAU 2006 file requires are marked. For a new inspection "Übernehmen" names
// the empty ones by their labels and tabs and keeps the dialog open, on the first of them, until
// they are given, or takes the header as it is when the user chooses so.
void TestENMainDataDialog::requiredValuesAreMarkedAndAskedFor()
{
    auto inv = makeInspection(NormIsybau2006);
    InspectionHeader h;
    h.sectionName = QStringLiteral("H7");
    inv->setMainData(h);
    ENMainDataDialog dialog(inv.get());
    // Marks the dialog as editing a new inspection. Without this call the required fields are not
    // asked for on acceptance.
    dialog.setMissingValuesAsked(true);
    dialog.show();
    // Required ISYBAU 2006 fields have bold labels, and optional ones stay in the normal weight.
    for (const char *label : {"inspNumberLabel", "inspectionLabel", "intakeLabel", "escapeLabel", "directionLabel",
                              "pipeUseLabel", "installTypeLabel"})
        QVERIFY2(formChild<QLabel>(dialog, label)->font().bold(), label);
    for (const char *label : {"customerLabel", "streetLabel", "dateLabel", "materialLabel", "pipeTypeLabel", "cleaningLabel"})
        QVERIFY2(!formChild<QLabel>(dialog, label)->font().bold(), label);
    // Empty required fields, whether line edits or combo boxes, show the placeholder
    // "Pflichtangabe". Optional fields have none.
    QCOMPARE(formChild<QLineEdit>(dialog, "intake")->placeholderText(), QStringLiteral("Pflichtangabe"));
    QCOMPARE(formChild<QComboBox>(dialog, "intakeType")->placeholderText(), QStringLiteral("Pflichtangabe"));
    QCOMPARE(formChild<QLineEdit>(dialog, "street")->placeholderText(), QString());
    // Sentence appended to each question about missing values.
    const QString consequence = QStringLiteral("\n\nOhne sie nehmen andere Programme die Datei womöglich nicht an.");

    // "Ergänzen": nothing is written, the dialog stays on the first missing field.
    formChild<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(1);
    // Queues the answer Yes, "Ergänzen", for the message box that accepting opens.
    ModalAnswerer answer;
    answer.message(MessageDialog::Yes);
    QTest::mouseClick(formChild<QPushButton>(dialog, "accept"), Qt::LeftButton);
    QVERIFY(answer.done());
    // Missing fields are named by their labels and grouped by tab in form order. The section name
    // was given as H7, so its field is not listed.
    QCOMPARE(answer.texts(),
             QStringList{QStringLiteral("Diese Pflichtangaben fehlen noch:\n"
                                        "Grunddaten: Auftragskennung, Zulaufknoten, Zulaufknoten (Typ), Ablaufknoten, "
                                        "Ablaufknoten (Typ)\n"
                                        "Kanaldaten: Richtung, Rohrleitungstyp, Anlagentyp")
                         + consequence});
    QVERIFY(dialog.isVisible());
    QCOMPARE(formChild<QTabWidget>(dialog, "tabWidget")->currentIndex(), 0);
    QCOMPARE(dialog.focusWidget(), formChild<QWidget>(dialog, "inspectionNumber"));
    // Answering Ergänzen writes nothing: the header is still the one first set.
    QCOMPARE(headerFields(inv->mainData()), headerFields(h));

    // The first tab given, "Unvollständig übernehmen": what was given is taken.
    formChild<QLineEdit>(dialog, "inspectionNumber")->setText(QStringLiteral("17"));
    formChild<QLineEdit>(dialog, "intake")->setText(QStringLiteral("S1"));
    formChild<QLineEdit>(dialog, "escape")->setText(QStringLiteral("S2"));
    chooseItem(formChild<QComboBox>(dialog, "intakeType"), 1);
    chooseItem(formChild<QComboBox>(dialog, "escapeType"), 1);
    // Answering No, "Unvollständig übernehmen", accepts with the remaining fields empty. The
    // question now lists only the three Kanaldaten fields.
    answer.message(MessageDialog::No);
    QTest::mouseClick(formChild<QPushButton>(dialog, "accept"), Qt::LeftButton);
    QVERIFY(answer.done());
    QCOMPARE(answer.texts().last(),
             QStringLiteral("Diese Pflichtangaben fehlen noch:\nKanaldaten: Richtung, Rohrleitungstyp, Anlagentyp") + consequence);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(inv->mainData().startNode, QStringLiteral("S1"));
    QVERIFY(!inv->mainData().startNodeType.isEmpty());
    // The direction stays empty because it was never given, while the node and its type given on
    // the first tab are stored.
    QCOMPARE(inv->mainData().direction, QString());

    // Everything given: taken without a question.
    ENMainDataDialog complete(inv.get());
    complete.setMissingValuesAsked(true);
    complete.show();
    for (const char *choice : {"direction", "pipeUse", "installType"})
        chooseItem(formChild<QComboBox>(complete, choice), 1);
    // No answer is queued. done() reports that no message box went unanswered, and unexpected()
    // lists the texts of any that appeared.
    ModalAnswerer none;
    accept(complete);
    QVERIFY2(none.done(), qPrintable(none.unexpected().join(QLatin1Char(','))));
    // Nothing the file requires is left out.
    QCOMPARE(qobject_cast<Isybau2006 *>(inv.get())->schemaProblems().filter(QStringLiteral("fehlt")), QStringList());
}

// QTEST_MAIN supplies the application object and runs the case slots. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestENMainDataDialog)
#include "tst_enmaindatadialog.moc"
