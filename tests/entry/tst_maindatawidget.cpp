/*
 * Tests MainDataWidget, the panel that shows an inspection's header once setInvestigation binds
 * it. Unlike the dialog, the panel writes each edit straight into the header and emits dataChanged
 * for it. Binding only displays: it emits nothing and writes nothing. Binding nullptr clears the
 * fields, and edits then go nowhere. Many tests run over every standard in kAllStandards, because
 * the profile, free-text and video-length rules differ by standard. The mainDataButton opens the
 * dialog class that suits the standard, and ModalAnswerer drives that dialog.
 */
#include "entry/maindatawidget.h"
#include "model/investigation.h"
#include "support/formaccess.h"
#include "support/modalanswerer.h"
#include "support/model/headerhelpers.h"
#include "support/model/inspections.h"
#include "support/testenv.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace HeaderHelpers;

namespace {

// Seven standards; bindingOnlyShows and moreData make one data row for each, named by
// standardName.
const NormKind kAllStandards[] = {NormFreetext, NormATV, NormIsybau2001, NormEN135082,
                                  NormIsybau2006, NormDWAM1492, NormDanDas};

// Pairs a line edit's object name with a pointer to the header member it must write. This lets one
// test body check every text field.
struct TextField
{
    const char *widget;
    QString InspectionHeader::*field;
};

// Rows are addressed by index in keystrokesStoreTheirField_data, so the order only sets the row
// order.
const TextField kTextFields[] = {
    {"customer", &InspectionHeader::client},
    {"operator_2", &InspectionHeader::inspector},
    {"city", &InspectionHeader::town},
    {"street", &InspectionHeader::street},
    {"intake", &InspectionHeader::startNode},
    {"escape", &InspectionHeader::endNode},
    {"inspectionName", &InspectionHeader::sectionName},
    {"videoName", &InspectionHeader::videoReference},
    {"materialEdit", &InspectionHeader::materialText},
    {"systemEdit", &InspectionHeader::sewerKindText},
};

// Gives every field in kTextFields a distinct non-empty value. A keystroke landing in the wrong
// field then shows up in the headerFields comparison. Sizes and codes stay at their defaults.
InspectionHeader textHeader()
{
    InspectionHeader h;
    h.client = QStringLiteral("Stadtwerke");
    h.inspector = QStringLiteral("Meier");
    h.town = QStringLiteral("Ulm");
    h.street = QStringLiteral("Hafengasse");
    h.startNode = QStringLiteral("S1");
    h.endNode = QStringLiteral("S2");
    h.sectionName = QStringLiteral("H17");
    h.videoReference = QStringLiteral("17");
    h.materialText = QStringLiteral("Holz");
    h.sewerKindText = QStringLiteral("Rigole");
    h.date = QDate(2022, 3, 4);
    return h;
}

QImage iconImage(const QPushButton *button)
{
    // Renders the icon at 16x10 and converts it to ARGB32. QImage equality also compares formats,
    // so both sides must be converted.
    return button->icon().pixmap(QSize(16, 10)).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage resourceImage(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestMainDataWidget : public QObject
{
    Q_OBJECT

private slots:
    void bindingOnlyShows_data();
    void bindingOnlyShows();
    void keystrokesStoreTheirField_data();
    void keystrokesStoreTheirField();
    void numbersDateAndChoices();
    void unboundPanelWritesNothing();
    void circularProfile_data();
    void circularProfile();
    void freeTexts();
    void collapseAndExpand();
    void moreData_data();
    void moreData();
    void videoReferenceStopsWhereTheFileDoes();
    void foundVideoIsShown_data();
    void foundVideoIsShown();
};

void TestMainDataWidget::bindingOnlyShows_data()
{
    QTest::addColumn<int>("kind");
    for (NormKind kind : kAllStandards)
        QTest::newRow(standardName(kind)) << int(kind);
}

// Sizes in whole millimetres on screen, codes without a text select nothing, and nothing of it
// goes back into the header.
void TestMainDataWidget::bindingOnlyShows()
{
    QFETCH(int, kind);
    auto inv = makeInspection(kind);
    InspectionHeader h = textHeader();
    h.height = 299.9;
    h.width = 450.5;
    h.material = QStringLiteral("Q9");
    h.profile = QStringLiteral("Q8");
    // For standards with system options, the last key is a real code, so the combo must show its
    // text. Otherwise Q7 stands for an unknown code.
    h.sewerKind = inv->systemOptions().isEmpty() ? QStringLiteral("Q7") : inv->systemOptions().lastKey();
    h.direction = inv->directionOptions().isEmpty() ? QStringLiteral("Q6") : inv->directionOptions().firstKey();
    inv->setMainData(h);

    MainDataWidget panel;
    // The spy connects before binding, so any emission during setInvestigation is counted.
    QSignalSpy changed(&panel, &MainDataWidget::dataChanged);
    panel.setInvestigation(inv.get());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(headerFields(inv->mainData()), headerFields(h));

    // 299.9 shows as 299 and 450.5 as 450, which is truncation.
    QCOMPARE(formChild<QSpinBox>(panel, "height")->value(), 299);
    QCOMPARE(formChild<QSpinBox>(panel, "width")->value(), 450);
    QCOMPARE(formChild<QLineEdit>(panel, "customer")->text(), h.client);
    QCOMPARE(formChild<QLineEdit>(panel, "videoName")->text(), h.videoReference);
    QCOMPARE(formChild<QDateEdit>(panel, "date")->date(), h.date);
    // Unknown codes select nothing (-1) here, while the dialog shows index 0.
    QCOMPARE(formChild<QComboBox>(panel, "material")->currentIndex(), -1);
    QCOMPARE(formChild<QComboBox>(panel, "section")->currentIndex(), -1);
    // The profile combo holds exactly the standard's options, with no placeholder entry.
    QCOMPARE(formChild<QComboBox>(panel, "section")->count(), inv->profileOptions().size());
    QCOMPARE(formChild<QComboBox>(panel, "system")->currentText(), inv->systemOptions().value(h.sewerKind));
    QCOMPARE(formChild<QComboBox>(panel, "direction")->currentText(), inv->directionOptions().value(h.direction));
    // The free texts belong to ISYBAU 2001 and ATV only.
    const bool freeTexts = kind == NormATV || kind == NormIsybau2001;
    QCOMPARE(formChild<QLineEdit>(panel, "materialEdit")->text(), freeTexts ? h.materialText : QString());
}

void TestMainDataWidget::keystrokesStoreTheirField_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kTextFields)); ++i)
        QTest::newRow(kTextFields[i].widget) << i;
}

void TestMainDataWidget::keystrokesStoreTheirField()
{
    QFETCH(int, row);
    const TextField &f = kTextFields[row];
    auto inv = makeInspection(NormATV);
    InspectionHeader h = textHeader();
    h.material = QStringLiteral("SON"); // "sonstige Werkstoffe" and "Sondersystem": free texts open
    h.sewerKind = QStringLiteral("7");
    inv->setMainData(h);
    MainDataWidget panel;
    panel.setInvestigation(inv.get());
    panel.show();
    // Connected after binding, so only the keystrokes count.
    QSignalSpy changed(&panel, &MainDataWidget::dataChanged);

    auto *edit = formChild<QLineEdit>(panel, f.widget);
    QVERIFY(edit->isEnabled());
    // Moves the cursor to the end, so the X appends to the seeded text.
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_X);
    QCOMPARE(changed.count(), 1);
    InspectionHeader expected = h;
    // Through the member pointer, only that row's field gains an "x".
    expected.*f.field += QLatin1Char('x');
    QCOMPARE(headerFields(inv->mainData()), headerFields(expected));
    // Backspace restores the original header and emits a second time.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(headerFields(inv->mainData()), headerFields(h));
}

void TestMainDataWidget::numbersDateAndChoices()
{
    auto inv = makeInspection(NormEN135082);
    InspectionHeader h = textHeader();
    h.profile = QStringLiteral("C");
    h.height = 300;
    h.width = 200;
    h.sewerKind = QStringLiteral("A");
    inv->setMainData(h);
    MainDataWidget panel;
    panel.setInvestigation(inv.get());
    panel.show();
    QSignalSpy changed(&panel, &MainDataWidget::dataChanged);

    formChild<QSpinBox>(panel, "height")->setValue(350);
    QCOMPARE(inv->mainData().height, 350.0);
    // Profile "C" is not treated as circular here, so changing the height leaves the width at 200.
    QCOMPARE(inv->mainData().width, 200.0);
    formChild<QSpinBox>(panel, "width")->setValue(420);
    QCOMPARE(inv->mainData().width, 420.0);
    formChild<QDateEdit>(panel, "date")->setDate(QDate(2024, 1, 2));
    QCOMPARE(inv->mainData().date, QDate(2024, 1, 2));
    auto *direction = formChild<QComboBox>(panel, "direction");
    chooseItem(direction, 1);
    QCOMPARE(inv->mainData().direction, inv->directionOptions().keys().at(1));
    auto *system = formChild<QComboBox>(panel, "system");
    chooseItem(system, system->findText(QStringLiteral("Regenwasser")));
    // In the EN system options, "Regenwasser" carries the code "C".
    QCOMPARE(inv->mainData().sewerKind, QStringLiteral("C"));
    // Five edits were made (height, width, date, direction, system), with one signal each.
    QCOMPARE(changed.count(), 5);
}

// No inspection, from the start or after one was closed: the fields clear, edits go nowhere, and
// the profile and free-text rules do not look for an inspection.
void TestMainDataWidget::unboundPanelWritesNothing()
{
    auto inv = makeInspection(NormIsybau2001);
    InspectionHeader h = textHeader();
    h.profile = QStringLiteral("0");
    h.material = QStringLiteral("SON");
    h.height = 300;
    inv->setMainData(h);

    // The first pass never binds; the second binds and then unbinds with nullptr.
    for (bool afterClosing : {false, true}) {
        MainDataWidget panel;
        if (afterClosing) {
            panel.setInvestigation(inv.get());
            panel.setInvestigation(nullptr);
        }
        panel.show();
        QSignalSpy changed(&panel, &MainDataWidget::dataChanged);
        QCOMPARE(formChild<QLineEdit>(panel, "customer")->text(), QString());
        QCOMPARE(formChild<QComboBox>(panel, "section")->count(), 0);
        QCOMPARE(formChild<QLabel>(panel, "heightLabel")->text(), QStringLiteral("Höhe:"));
        QVERIFY(formChild<QSpinBox>(panel, "width")->isEnabled());
        QVERIFY(!formChild<QLineEdit>(panel, "materialEdit")->isEnabled());
        QCOMPARE(formChild<QDateEdit>(panel, "date")->date(), QDate::currentDate());

        QTest::keyClicks(formChild<QLineEdit>(panel, "customer"), QStringLiteral("abc"));
        formChild<QSpinBox>(panel, "height")->setValue(700);
        formChild<QSpinBox>(panel, "width")->setValue(800);
        formChild<QDateEdit>(panel, "date")->setDate(QDate(2001, 1, 1));
        // Adding the first item to an empty combo makes it current. This fires the free-text rule
        // with no inspection bound, and the edit must stay disabled.
        formChild<QComboBox>(panel, "material")->addItem(QStringLiteral("sonstige Werkstoffe"));
        QCOMPARE(changed.count(), 0);
        QVERIFY(!formChild<QLineEdit>(panel, "materialEdit")->isEnabled());
        ModalAnswerer answer; // no dialog may open
        QTest::mouseClick(formChild<QPushButton>(panel, "mainDataButton"), Qt::LeftButton);
        // The answerer expects nothing, so done() proves that no dialog opened.
        QVERIFY(answer.done());
        // Neither pass may touch the inspection's header.
        QCOMPARE(headerFields(inv->mainData()), headerFields(h));
    }
}

void TestMainDataWidget::circularProfile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("circularCode");
    QTest::addColumn<QString>("otherCode");

    QTest::newRow("EN 13508-2") << int(NormEN135082) << "A" << "B";
    QTest::newRow("DWA-M 149-2") << int(NormDWAM1492) << "DN" << "BO";
    QTest::newRow("ISYBAU 2006") << int(NormIsybau2006) << "4" << "12";
    QTest::newRow("DanDas") << int(NormDanDas) << "A" << "B";
    // For ATV and ISYBAU 2001, only the first profile "0" is circular, per the dialog's rule.
    QTest::newRow("ATV, first profile") << int(NormATV) << "0" << "1";
    QTest::newRow("ISYBAU 2001, first profile") << int(NormIsybau2001) << "0" << "3";
}

void TestMainDataWidget::circularProfile()
{
    QFETCH(int, kind);
    QFETCH(QString, circularCode);
    QFETCH(QString, otherCode);
    auto inv = makeInspection(kind);
    InspectionHeader h;
    h.profile = circularCode;
    h.height = 300;
    h.width = 300;
    inv->setMainData(h);
    MainDataWidget panel;
    panel.setInvestigation(inv.get());
    panel.show();
    QSignalSpy changed(&panel, &MainDataWidget::dataChanged);
    auto *heightLabel = formChild<QLabel>(panel, "heightLabel");
    auto *width = formChild<QSpinBox>(panel, "width");
    auto *section = formChild<QComboBox>(panel, "section");

    QCOMPARE(heightLabel->text(), QStringLiteral("Durchmesser:"));
    QVERIFY(!width->isEnabled());
    // Retranslating must keep the circular label instead of restoring "Höhe:".
    panel.retranslate();
    QCOMPARE(heightLabel->text(), QStringLiteral("Durchmesser:"));

    formChild<QSpinBox>(panel, "height")->setValue(400);
    QCOMPARE(inv->mainData().height, 400.0);
    QCOMPARE(inv->mainData().width, 400.0);
    // The width follows the height to 400, yet only one signal is emitted.
    QCOMPARE(changed.count(), 1);

    chooseItem(section, section->findText(inv->profileOptions().value(otherCode)));
    QCOMPARE(heightLabel->text(), QStringLiteral("Höhe:"));
    QVERIFY(width->isEnabled());
    QCOMPARE(inv->mainData().profile, otherCode);
    width->setValue(650);
    QCOMPARE(inv->mainData().width, 650.0);
    // The count goes from 1 to 3: one signal for the profile switch and one for the width.
    QCOMPARE(changed.count(), 3);

    chooseItem(section, section->findText(inv->profileOptions().value(circularCode)));
    QCOMPARE(inv->mainData().profile, circularCode);
    // Going back to the circular profile sets the width to the height, 400, with a single signal
    // even though two fields change.
    QCOMPARE(inv->mainData().width, 400.0);
    QCOMPARE(inv->mainData().height, 400.0);
    QCOMPARE(changed.count(), 4);
}

void TestMainDataWidget::freeTexts()
{
    auto atv = makeInspection(NormIsybau2001);
    InspectionHeader h = textHeader();
    h.material = QStringLiteral("B");
    h.sewerKind = QStringLiteral("0");
    atv->setMainData(h);
    MainDataWidget panel;
    panel.setInvestigation(atv.get());
    panel.show();
    auto *material = formChild<QComboBox>(panel, "material");
    auto *materialEdit = formChild<QLineEdit>(panel, "materialEdit");
    auto *system = formChild<QComboBox>(panel, "system");
    auto *systemEdit = formChild<QLineEdit>(panel, "systemEdit");
    QVERIFY(!materialEdit->isEnabled());
    // Binding keeps materialText although material "B" is not the free-text entry.
    QCOMPARE(atv->mainData().materialText, QStringLiteral("Holz"));

    chooseItem(material, material->findText(QStringLiteral("sonstige Werkstoffe")));
    QVERIFY(materialEdit->isEnabled());
    // The code "SON" is stored as soon as it is chosen, and the earlier text survives.
    QCOMPARE(atv->mainData().material, QStringLiteral("SON"));
    QCOMPARE(atv->mainData().materialText, QStringLiteral("Holz"));
    chooseItem(material, material->findText(QStringLiteral("Beton")));
    QVERIFY(!materialEdit->isEnabled());
    // Moving away from the free-text entry clears the stored text; the dialog keeps it.
    QCOMPARE(atv->mainData().materialText, QString());

    chooseItem(system, system->findText(QStringLiteral("Sondersystem")));
    QVERIFY(systemEdit->isEnabled());
    QCOMPARE(atv->mainData().sewerKindText, QStringLiteral("Rigole"));

    // EN: no free texts; a change of the combo box clears the stored ones.
    auto en = makeInspection(NormEN135082);
    en->setMainData(textHeader());
    // The same panel is rebound to an EN inspection. The edits are disabled, and the stored texts
    // survive until a combo changes.
    panel.setInvestigation(en.get());
    QVERIFY(!materialEdit->isEnabled());
    QVERIFY(!systemEdit->isEnabled());
    QCOMPARE(en->mainData().materialText, QStringLiteral("Holz"));
    chooseItem(material, 0);
    chooseItem(system, 0);
    QCOMPARE(en->mainData().materialText, QString());
    QCOMPARE(en->mainData().sewerKindText, QString());
    QVERIFY(!materialEdit->isEnabled());
}

void TestMainDataWidget::collapseAndExpand()
{
    // Never bound, so only the collapse state is under test.
    MainDataWidget panel;
    auto *frame = formChild<QFrame>(panel, "frame");
    auto *line = formChild<QFrame>(panel, "line");
    auto *up = formChild<QPushButton>(panel, "upButton");
    const QImage upImage = resourceImage(QStringLiteral(":/icons/up.png"));
    const QImage downImage = resourceImage(QStringLiteral(":/icons/down.png"));
    // Guards the icon comparisons: null or identical images would make them meaningless.
    QVERIFY(!upImage.isNull() && !downImage.isNull() && upImage != downImage);

    // Asked before the main window is shown.
    QVERIFY(panel.isDataVisible());
    QCOMPARE(iconImage(up), upImage);

    panel.show();
    // The separator line shows only while the data frame is collapsed.
    QVERIFY(!line->isVisible());
    QTest::mouseClick(up, Qt::LeftButton);
    QVERIFY(!panel.isDataVisible());
    QVERIFY(!frame->isVisible());
    QVERIFY(line->isVisible());
    QCOMPARE(iconImage(up), downImage);

    panel.hide();
    // isDataVisible reports the collapse state, not the widget's visibility, so it stays false
    // while the panel is hidden.
    QVERIFY(!panel.isDataVisible());
    panel.setDataVisible(true);
    QVERIFY(panel.isDataVisible());
    // isHidden is used because isVisible is false for every child of the hidden panel.
    QVERIFY(!frame->isHidden());
    QVERIFY(line->isHidden());
    QCOMPARE(iconImage(up), upImage);
}

void TestMainDataWidget::moreData_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("dialogClass");
    QTest::addColumn<bool>("accepted");

    for (NormKind kind : kAllStandards) {
        // ATV and ISYBAU 2001 open Isybau2001MainDialog; every other standard opens
        // ENMainDataDialog.
        const QByteArray dialog = kind == NormATV || kind == NormIsybau2001 ? "Isybau2001MainDialog" : "ENMainDataDialog";
        const QByteArray name = standardName(kind);
        QTest::newRow(name + " accepted") << int(kind) << dialog << true;
        QTest::newRow(name + " cancelled") << int(kind) << dialog << false;
    }
}

void TestMainDataWidget::moreData()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, dialogClass);
    QFETCH(bool, accepted);
    auto inv = makeInspection(kind);
    const InspectionHeader before = textHeader();
    inv->setMainData(before);
    MainDataWidget panel;
    panel.setInvestigation(inv.get());
    panel.show();
    QSignalSpy changed(&panel, &MainDataWidget::dataChanged);

    // The answerer waits for a dialog of that class, types a new customer into it, then accepts or
    // cancels it.
    ModalAnswerer answer;
    if (accepted) {
        answer.expect(dialogClass.constData(), [](QWidget *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("customer"))->setText(QStringLiteral("Neukunde"));
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("accept")), Qt::LeftButton);
        });
    } else {
        answer.expect(dialogClass.constData(), [](QWidget *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("customer"))->setText(QStringLiteral("Neukunde"));
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("reject")), Qt::LeftButton);
        });
    }
    QTest::mouseClick(formChild<QPushButton>(panel, "mainDataButton"), Qt::LeftButton);
    // On failure, the message lists any dialogs that opened unexpectedly.
    QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(' '))));

    const QString customer = accepted ? QStringLiteral("Neukunde") : before.client;
    // Acceptance gives one dataChanged and refreshes the panel's field; cancelling leaves the
    // signal, the field and the whole header untouched.
    QCOMPARE(changed.count(), accepted ? 1 : 0);
    QCOMPARE(inv->mainData().client, customer);
    QCOMPARE(formChild<QLineEdit>(panel, "customer")->text(), customer);
    if (!accepted)
        QCOMPARE(headerFields(inv->mainData()), headerFields(before));
}

// The ISYBAU 2001 file holds three characters of the video reference: typing stops there; the
// panel bound to another standard takes the whole text again.
void TestMainDataWidget::videoReferenceStopsWhereTheFileDoes()
{
    auto isybau = makeInspection(NormIsybau2001);
    auto en = makeInspection(NormEN135082);
    MainDataWidget panel;
    panel.setInvestigation(isybau.get());
    panel.show();
    auto *video = formChild<QLineEdit>(panel, "videoName");
    QTest::keyClicks(video, QStringLiteral("12345"));
    // Of the five typed characters, three reach the ISYBAU 2001 header.
    QCOMPARE(isybau->mainData().videoReference, QStringLiteral("123"));

    // Rebinding to EN lifts the three-character limit on the same line edit.
    panel.setInvestigation(en.get());
    video->clear();
    QTest::keyClicks(video, QStringLiteral("12345"));
    QCOMPARE(en->mainData().videoReference, QStringLiteral("12345"));
}

void TestMainDataWidget::foundVideoIsShown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("shown");
    const QString longName = QStringLiteral("Haltung 12 von Schacht 4 nach 5.mpg");
    QTest::newRow("EN 13508-2") << int(NormEN135082) << "H1 Film.mpg" << "H1 Film.mpg";
    QTest::newRow("EN 13508-2, a long name") << int(NormEN135082) << longName << longName;
    // The storage reference holds thirty characters; the blank they end in is dropped.
    QTest::newRow("ISYBAU 2006") << int(NormIsybau2006) << longName << "Haltung 12 von Schacht 4 nach";
}

// The video found beside an inspection whose header names none is its name once the file is
// opened again.
void TestMainDataWidget::foundVideoIsShown()
{
    QFETCH(int, kind);
    QFETCH(QString, video);
    QFETCH(QString, shown);
    ReporterCapture capture; // an ISYBAU 2006 header this short is saved with a notice
    QTemporaryDir dir;
    auto inspection = reopenedWithFoundVideo(kind, dir.path(), video);
    // Fails early if the helper returns no inspection.
    QVERIFY(inspection);
    MainDataWidget panel;
    panel.setInvestigation(inspection.get());
    // The panel shows the video name the reopened inspection took from the found file.
    QCOMPARE(formChild<QLineEdit>(panel, "videoName")->text(), shown);
}

QTEST_MAIN(TestMainDataWidget)
#include "tst_maindatawidget.moc"
