/*
 * Exercises the header dialog used for ATV and ISYBAU 2001 inspections. Each slot builds its own
 * inspection with makeInspection and seeds the header with setMainData. It then opens
 * Isybau2001MainDialog on that inspection and drives widgets found by object name through
 * formChild, chooseItem and QTest input. Finally it reads the header back with mainData, so no
 * state passes between slots. The tests expect the header to change only once the dialog is
 * accepted; a cancel, Escape or refused character leaves it as it was. ModalAnswerer closes the
 * message box raised for characters the file cannot hold.
 */
#include "entry/isybau2001maindialog.h"
#include "model/investigation.h"
#include "support/formaccess.h"
#include "support/model/headerhelpers.h"
#include "support/model/inspections.h"
#include "support/modalanswerer.h"
#include "foundation/messagedialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace HeaderHelpers;

namespace {

// Clicks the "accept" button and asserts the dialog ended as Accepted. A failing QCOMPARE here
// only returns from this helper, so the caller goes on but the test is already marked failed.
void accept(Isybau2001MainDialog &dialog)
{
    QTest::mouseClick(formChild<QPushButton>(dialog, "accept"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Sets only the profile, the size and a fixed date. The fixed date keeps the date field from
// falling back to today, which missingDate covers on its own.
InspectionHeader sizedHeader(const QString &profile, double height, double width)
{
    InspectionHeader h;
    h.profile = profile;
    h.height = height;
    h.width = width;
    h.date = QDate(2022, 3, 4);
    return h;
}

} // namespace

class TestIsybau2001MainDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void sizes_data();
    void sizes();
    void switchingProfiles();
    void freeTexts();
    void codes_data();
    void codes();
    void missingDate();
    void cancelLeavesTheHeader_data();
    void cancelLeavesTheHeader();
    void videoReferenceStopsWhereTheFileDoes_data();
    void videoReferenceStopsWhereTheFileDoes();
    void lettersTheFileLacks();
};

void TestIsybau2001MainDialog::form()
{
    auto inv = makeInspection(NormIsybau2001);
    Isybau2001MainDialog dialog(inv.get());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Grundlagendaten"));
    const Qt::WindowFlags flags = dialog.windowFlags();
    // The window must show no close button, so leaving it goes through accept, reject or Escape.
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    QVERIFY((flags & Qt::CustomizeWindowHint) && !(flags & Qt::WindowCloseButtonHint));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    auto *height = formChild<QSpinBox>(dialog, "height");
    // Whole millimetres in four columns of the file.
    const Isybau2001::NumberColumn column = Isybau2001::numberColumn(Isybau2001::NumberField::Height);
    QCOMPARE(column.maximum, 9999.0);
    QCOMPARE(height->minimum(), 0);
    // The spin box limit follows the file column: int(9999.0) gives 9999 millimetres.
    QCOMPARE(height->maximum(), int(column.maximum));
    QCOMPARE(formChild<QSpinBox>(dialog, "width")->maximum(), int(Isybau2001::numberColumn(Isybau2001::NumberField::Width).maximum));
    QCOMPARE(height->singleStep(), 10);
    auto *date = formChild<QDateEdit>(dialog, "date");
    QVERIFY(date->calendarPopup());
    QCOMPARE(date->buttonSymbols(), QAbstractSpinBox::NoButtons);
    // Data fields read black also when disabled; the size fields keep the style's colours.
    QCOMPARE(formChild<QLineEdit>(dialog, "customer")->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::black));
    QCOMPARE(formChild<QComboBox>(dialog, "system")->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(Qt::black));
    // The size fields must keep the dialog's own disabled text colour, not the forced black.
    QCOMPARE(height->palette().color(QPalette::Disabled, QPalette::Text), dialog.palette().color(QPalette::Disabled, QPalette::Text));
}

// The first profile of the list is the circular one: one size, stored as height and width.
void TestIsybau2001MainDialog::sizes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("circular");
    QTest::addColumn<double>("storedWidth");

    for (int kind : {int(NormATV), int(NormIsybau2001)}) {
        const QByteArray name = kind == NormATV ? "ATV " : "ISYBAU 2001 ";
        // With 300.7 and 500 on the circular profile "0", the spin box shows 300 and the stored
        // width becomes 300, because it follows the height. The egg-shaped row keeps its own
        // width, 450.2 stored as 450.
        QTest::newRow(name + "circular") << kind << "0" << 300.7 << 500.0 << true << 300.0;
        QTest::newRow(name + "egg-shaped") << kind << "1" << 300.7 << 450.2 << false << 450.0;
    }
}

void TestIsybau2001MainDialog::sizes()
{
    QFETCH(int, kind);
    QFETCH(QString, profile);
    QFETCH(double, height);
    QFETCH(double, width);
    QFETCH(bool, circular);
    QFETCH(double, storedWidth);

    auto inv = makeInspection(kind);
    inv->setMainData(sizedHeader(profile, height, width));
    Isybau2001MainDialog dialog(inv.get());
    // 300.7 shows as 300, so the size is truncated, not rounded (rounding would give 301).
    QCOMPARE(formChild<QSpinBox>(dialog, "height")->value(), 300);
    QCOMPARE(formChild<QWidget>(dialog, "width")->isHidden(), circular);
    // label_10 is the width's label; it hides together with the width field on the circular
    // profile.
    QCOMPARE(formChild<QWidget>(dialog, "label_10")->isHidden(), circular);
    QCOMPARE(formChild<QLabel>(dialog, "label_9")->text(), circular ? QStringLiteral("Durchmesser:") : QStringLiteral("Höhe:"));
    dialog.show();
    accept(dialog);
    QCOMPARE(inv->mainData().profile, profile);
    // The stored height is the truncated 300, not the original 300.7.
    QCOMPARE(inv->mainData().height, 300.0);
    QCOMPARE(inv->mainData().width, storedWidth);
}

void TestIsybau2001MainDialog::switchingProfiles()
{
    auto inv = makeInspection(NormIsybau2001);
    inv->setMainData(sizedHeader(QStringLiteral("0"), 300, 300));
    {
        // The inner scope destroys the first dialog before the second one opens on the same
        // inspection.
        Isybau2001MainDialog dialog(inv.get());
        dialog.show();
        // Leaving the circular profile must bring back the width field and relabel the height.
        chooseItem(formChild<QComboBox>(dialog, "section"), 1);
        QVERIFY(!formChild<QWidget>(dialog, "width")->isHidden());
        QCOMPARE(formChild<QLabel>(dialog, "label_9")->text(), QStringLiteral("Höhe:"));
        QCOMPARE(formChild<QLabel>(dialog, "label_10")->text(), QStringLiteral("Breite:"));
        formChild<QSpinBox>(dialog, "height")->setValue(400);
        formChild<QSpinBox>(dialog, "width")->setValue(600);
        accept(dialog);
    }
    QCOMPARE(inv->mainData().profile, QStringLiteral("1"));
    QCOMPARE(inv->mainData().height, 400.0);
    QCOMPARE(inv->mainData().width, 600.0);

    Isybau2001MainDialog dialog(inv.get());
    dialog.show();
    chooseItem(formChild<QComboBox>(dialog, "section"), 0);
    QVERIFY(formChild<QWidget>(dialog, "width")->isHidden());
    accept(dialog);
    QCOMPARE(inv->mainData().profile, QStringLiteral("0"));
    // Back on the circular profile, the width follows the height (400) instead of keeping 600.
    QCOMPARE(inv->mainData().width, 400.0);
}

void TestIsybau2001MainDialog::freeTexts()
{
    auto inv = makeInspection(NormATV);
    InspectionHeader h;
    h.material = QStringLiteral("B");
    h.sewerKind = QStringLiteral("0");
    inv->setMainData(h);
    Isybau2001MainDialog dialog(inv.get());
    dialog.show();
    auto *material = formChild<QComboBox>(dialog, "material");
    auto *materialEdit = formChild<QLineEdit>(dialog, "materialEdit");
    auto *system = formChild<QComboBox>(dialog, "system");
    auto *systemEdit = formChild<QLineEdit>(dialog, "systemEdit");
    // Material "B" and system "0" are not the free-text entries, so both edits start disabled.
    QVERIFY(!materialEdit->isEnabled());
    QVERIFY(!systemEdit->isEnabled());

    chooseItem(material, material->findText(QStringLiteral("sonstige Werkstoffe")));
    QVERIFY(materialEdit->isEnabled());
    QTest::keyClicks(materialEdit, QStringLiteral("Holz"));
    chooseItem(material, material->findText(QStringLiteral("Beton")));
    QVERIFY(!materialEdit->isEnabled());
    // Choosing another material disables the edit but keeps the typed text.
    QCOMPARE(materialEdit->text(), QStringLiteral("Holz"));

    chooseItem(system, system->findText(QStringLiteral("Sondersystem")));
    QVERIFY(systemEdit->isEnabled());
    QTest::keyClicks(systemEdit, QStringLiteral("Rigole"));
    chooseItem(system, system->findText(QStringLiteral("Lüftung")));
    QVERIFY(!systemEdit->isEnabled());

    accept(dialog);
    QCOMPARE(inv->mainData().material, QStringLiteral("B"));
    // After acceptance the typed free texts are stored even though the codes no longer select the
    // free-text entries. MainDataWidget instead clears the material text on such a change.
    QCOMPARE(inv->mainData().materialText, QStringLiteral("Holz"));
    // The expected code is looked up by its display text in systemOptions.
    QCOMPARE(inv->mainData().sewerKind, inv->systemOptions().key(QStringLiteral("Lüftung")));
    QCOMPARE(inv->mainData().sewerKindText, QStringLiteral("Rigole"));
}

// An empty code shows and stores the list's first entry; a code the list lacks shows that entry
// too but comes back as it was (with its own width) unless the user chooses.
void TestIsybau2001MainDialog::codes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("unknown");
    for (int kind : {int(NormATV), int(NormIsybau2001)}) {
        const QByteArray name = kind == NormATV ? "ATV" : "ISYBAU 2001";
        QTest::newRow(name + " empty codes") << kind << false;
        QTest::newRow(name + " unknown codes") << kind << true;
    }
}

void TestIsybau2001MainDialog::codes()
{
    QFETCH(int, kind);
    QFETCH(bool, unknown);
    auto inv = makeInspection(kind);
    // Profile "9" and the Q codes stand for codes missing from the lists. The empty row leaves the
    // codes and profile blank.
    InspectionHeader h = sizedHeader(unknown ? QStringLiteral("9") : QString(), 300, 500);
    if (unknown) {
        h.material = QStringLiteral("Q9");
        h.sewerKind = QStringLiteral("Q8");
        h.direction = QStringLiteral("Q7");
    }
    inv->setMainData(h);

    Isybau2001MainDialog dialog(inv.get());
    // Both an empty code and an unknown code show index 0.
    for (const char *name : {"material", "section", "system", "direction"})
        QCOMPARE(formChild<QComboBox>(dialog, name)->currentIndex(), 0);
    dialog.show();
    accept(dialog);
    const InspectionHeader stored = inv->mainData();
    if (unknown) {
        // Unknown codes come back whole, including width 500, since the user chose nothing.
        QCOMPARE(headerFields(stored), headerFields(h));
    } else {
        QCOMPARE(stored.material, inv->materialOptions().firstKey());
        QCOMPARE(stored.profile, inv->profileOptions().firstKey());
        QCOMPARE(stored.sewerKind, inv->systemOptions().firstKey());
        QCOMPARE(stored.direction, inv->directionOptions().firstKey());
        // The first profile is the circular one, so the empty-code case stores the width equal to
        // the height, 300.
        QCOMPARE(stored.width, 300.0);
    }

    // Choosing the shown entry takes its code.
    Isybau2001MainDialog again(inv.get());
    again.show();
    // Picking the entry that is already shown still replaces Q9 with the list's first key.
    chooseItem(formChild<QComboBox>(again, "material"), 0);
    accept(again);
    QCOMPARE(inv->mainData().material, inv->materialOptions().firstKey());
}

void TestIsybau2001MainDialog::missingDate()
{
    auto inv = makeInspection(NormIsybau2001);
    Isybau2001MainDialog dialog(inv.get());
    // The fresh inspection has no date, so the dialog shows today and accepting stores it.
    QCOMPARE(formChild<QDateEdit>(dialog, "date")->date(), QDate::currentDate());
    dialog.show();
    accept(dialog);
    QCOMPARE(inv->mainData().date, QDate::currentDate());
}

void TestIsybau2001MainDialog::cancelLeavesTheHeader_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Abbrechen") << false;
    QTest::newRow("Escape") << true;
}

void TestIsybau2001MainDialog::cancelLeavesTheHeader()
{
    QFETCH(bool, escape);
    auto inv = makeInspection(NormATV);
    // The seeded values cover a text, a free text, a material code, a size, a profile and the
    // video reference, so every kind of edit below has something to overwrite.
    InspectionHeader before = sizedHeader(QStringLiteral("1"), 300, 500);
    before.inspector = QStringLiteral("Meier");
    before.material = QStringLiteral("SON");
    before.materialText = QStringLiteral("Holz");
    before.videoReference = QStringLiteral("17");
    inv->setMainData(before);

    Isybau2001MainDialog dialog(inv.get());
    dialog.show();
    QTest::keyClicks(formChild<QLineEdit>(dialog, "operator_2"), QStringLiteral("xyz"));
    QTest::keyClicks(formChild<QLineEdit>(dialog, "materialEdit"), QStringLiteral("xyz"));
    formChild<QSpinBox>(dialog, "width")->setValue(900);
    chooseItem(formChild<QComboBox>(dialog, "section"), 0);
    chooseItem(formChild<QComboBox>(dialog, "direction"), 1);
    if (escape)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        QTest::mouseClick(formChild<QPushButton>(dialog, "reject"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // headerFields compares the whole header, so any field written before cancelling fails the
    // test.
    QCOMPARE(headerFields(inv->mainData()), headerFields(before));
}

// The file holds three characters of the video reference; typing stops there, so what is typed
// is what comes back from the file.
void TestIsybau2001MainDialog::videoReferenceStopsWhereTheFileDoes_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("ISYBAU 2001") << int(NormIsybau2001);
    QTest::newRow("ATV M-143-2") << int(NormATV);
}

void TestIsybau2001MainDialog::videoReferenceStopsWhereTheFileDoes()
{
    QFETCH(int, kind);
    auto inv = makeInspection(kind);
    Isybau2001MainDialog dialog(inv.get());
    dialog.show();
    auto *video = formChild<QLineEdit>(dialog, "video");
    // The field holds only three of the five typed characters, the width of the file's column.
    QTest::keyClicks(video, QStringLiteral("12345"));
    QCOMPARE(video->text(), QStringLiteral("123"));
    // The other texts are kept whole in the side file.
    auto *street = formChild<QLineEdit>(dialog, "street");
    QTest::keyClicks(street, QString(45, QLatin1Char('s')));
    // Street has no such limit: all 45 characters stay.
    QCOMPARE(street->text().size(), 45);
    accept(dialog);
    QCOMPARE(inv->mainData().videoReference, QStringLiteral("123"));
}

// Only the file's own columns hold the video number, in Windows-1252: a letter it lacks is
// refused, named, before the header takes it. The other texts are kept whole in the side file.
void TestIsybau2001MainDialog::lettersTheFileLacks()
{
    auto inv = makeInspection(NormIsybau2001);
    // A snapshot taken before editing, to prove a refused accept writes nothing.
    const InspectionHeader before = inv->mainData();
    Isybau2001MainDialog dialog(inv.get());
    dialog.show();
    auto *video = formChild<QLineEdit>(dialog, "video");
    // "Ф" is not in Windows-1252, so the video number cannot hold it.
    video->setText(QStringLiteral("Ф12"));
    // "Ł" is not in Windows-1252 either, but town is not refused because it lives in the side
    // file.
    formChild<QLineEdit>(dialog, "city")->setText(QStringLiteral("Łódź"));
    {
        // The answerer is scoped so that it closes exactly this one message with Ok.
        ModalAnswerer answerer;
        answerer.message(MessageDialog::Ok);
        QTest::mouseClick(formChild<QPushButton>(dialog, "accept"), Qt::LeftButton);
        QVERIFY(answerer.done());
        QCOMPARE(answerer.texts().size(), 1);
        QVERIFY2(answerer.texts().first().contains(QStringLiteral("Videonummer")), qPrintable(answerer.texts().first()));
        // The message names the field and shows the offending character after ": ".
        QVERIFY2(answerer.texts().first().contains(QStringLiteral(": Ф")), qPrintable(answerer.texts().first()));
    }
    // The dialog stays open after the refusal, and the header is unchanged.
    QVERIFY(dialog.isVisible());
    QCOMPARE(headerFields(inv->mainData()), headerFields(before));

    video->setText(QStringLiteral("012"));
    ModalAnswerer answerer;
    accept(dialog);
    // With encodable digits no message box may appear, and the header takes both values.
    QVERIFY(answerer.unexpected().isEmpty());
    QCOMPARE(inv->mainData().videoReference, QStringLiteral("012"));
    QCOMPARE(inv->mainData().town, QStringLiteral("Łódź"));
}

QTEST_MAIN(TestIsybau2001MainDialog)
#include "tst_isybau2001maindialog.moc"
