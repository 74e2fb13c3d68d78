/*
 * Drives the observation dialog through its widgets on real inspections of the EN 13508-2, DWA-M
 * 149-2, ISYBAU 2006 and DanDas kinds, checking what each catalogue lets the user enter and which
 * record the dialog hands back. Form builds an inspection, the dialog on it and pointers to its
 * named child widgets; a test types into or sets those widgets and reads the outcome through
 * record(). Loaded records go in through setDamage before show, so the form starts from them.
 * Modal questions and the catalogue browser are answered by ModalAnswerer, and some tests save the
 * inspection to a temporary folder and check the written or reloaded file.
 */
#include "entry/endamagedatadialog.h"

#include "foundation/messagedialog.h"
#include "support/model/inspections.h"
#include "support/model/recordfields.h"
#include "support/modalanswerer.h"
#include "support/formaccess.h"
#include "support/testenv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Lets ObservationRecord travel as a column of data-driven rows (addColumn and QFETCH in
// untouchedRecordComesBack) through QVariant.
Q_DECLARE_METATYPE(ObservationRecord)

namespace {

// The observation dialog on a real inspection, shown, with its widgets by object name.
struct Form
{
    // Delegates to the other constructor with a new inspection of the given kind, so a test needs
    // only the kind.
    explicit Form(int kind)
        : Form(makeInspection(kind))
    {
    }
    // Members are built in declaration order, so inspection is moved in before the dialog receives
    // its raw pointer, and the widget lookups run once the dialog exists. Destruction runs in
    // reverse: the dialog goes before the inspection it points to. Each string is a widget's
    // object name in the dialog; renaming one there means changing it here.
    explicit Form(std::unique_ptr<Investigation> given)
        : inspection(std::move(given))
        , dialog(inspection.get())
        , code(formChild<QLineEdit>(dialog, "code"))
        , character1(formChild<QComboBox>(dialog, "character1"))
        , character2(formChild<QComboBox>(dialog, "character2"))
        , quanti1(formChild<QDoubleSpinBox>(dialog, "quanti1"))
        , quanti1Edit(formChild<QLineEdit>(dialog, "quanti1_edit"))
        , quanti2(formChild<QDoubleSpinBox>(dialog, "quanti2"))
        , meter(formChild<QDoubleSpinBox>(dialog, "meterEdit"))
        , clockLabel(formChild<QLabel>(dialog, "label_10"))
        , clock1(formChild<QSpinBox>(dialog, "posClock1"))
        , clock2(formChild<QSpinBox>(dialog, "posClock2"))
        , clock(formChild<QGraphicsView>(dialog, "clock"))
        , commentary(formChild<QPlainTextEdit>(dialog, "commentary"))
        , damageClass(formChild<QComboBox>(dialog, "damage_class_2"))
        , sectionDamage(formChild<QComboBox>(dialog, "sectionDamage"))
        , sectionNumber(formChild<QSpinBox>(dialog, "sectionDamageNumber"))
        , joint(formChild<QCheckBox>(dialog, "connectionBox"))
        , foto(formChild<QCheckBox>(dialog, "foto"))
        , endText(formChild<QLabel>(dialog, "endText"))
        , accept(formChild<QPushButton>(dialog, "accept"))
    {
    }

    // Shows the dialog and waits until it is exposed, so later mouse clicks, key clicks and focus
    // and visibility checks reach a mapped window.
    void show()
    {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
    // Types into the code field as the user does.
    void type(const QString &text) { QTest::keyClicks(code, text); }
    // A real mouse click on the button, not a call to accept(), so the dialog's own checks on
    // accepting (such as the zero-distance question) run.
    void clickAccept() { QTest::mouseClick(accept, Qt::LeftButton); }
    // An earlier observation of the inspection with the photo number 4.
    void addPhotoNumber4()
    {
        ObservationRecord earlier;
        earlier.code = QStringLiteral("BAB");
        // The trailing 4 is the number the photo tests count on: the next photo the dialog names
        // gets 5.
        earlier.photoFile = QStringLiteral("img_000010_4.jpg");
        appendObservations(*inspection, {earlier});
    }
    // Reads the record from the current widget state, so tests call it at any point, not only
    // after accepting.
    ObservationRecord record() const { return dialog.damage(); }

    // Owns the inspection; it must stay declared before dialog so that it is built first and
    // destroyed last.
    std::unique_ptr<Investigation> inspection;
    ENDamageDataDialog dialog;
    QLineEdit *code;
    QComboBox *character1;
    QComboBox *character2;
    QDoubleSpinBox *quanti1;
    QLineEdit *quanti1Edit;
    QDoubleSpinBox *quanti2;
    QDoubleSpinBox *meter;
    QLabel *clockLabel;
    QSpinBox *clock1;
    QSpinBox *clock2;
    QGraphicsView *clock;
    QPlainTextEdit *commentary;
    QComboBox *damageClass;
    QComboBox *sectionDamage;
    QSpinBox *sectionNumber;
    QCheckBox *joint;
    QCheckBox *foto;
    QLabel *endText;
    QPushButton *accept;
};

// A loaded record for setDamage with characterisations defaulting to empty strings.
ObservationRecord observation(const QString &code, const QString &character1 = QString(),
                              const QString &character2 = QString())
{
    ObservationRecord o;
    // A non-zero distance, so accepting a loaded record does not raise the question that
    // zeroDistanceQuestion expects for 0.00m.
    o.distance = 4.5;
    o.code = code;
    o.character1 = character1;
    o.character2 = character2;
    o.videoTime = QTime(0, 0, 10);
    return o;
}

// Captions of the message box's visible buttons, sorted so the comparison does not depend on the
// order the box lays them out.
QStringList shownButtons(const QWidget *box)
{
    QStringList result;
    for (const QPushButton *button : box->findChildren<QPushButton *>()) {
        if (button->isVisible())
            result << button->text();
    }
    result.sort();
    return result;
}

// Walks the catalogue browser to a code of the EN family.
void chooseInBrowser(QWidget *browser, const QString &type, const QString &code)
{
    // The browser is a two-page stack: page 0 lists types, page 1 the codes of the chosen type;
    // "next" advances.
    auto *pages = formChild<QStackedWidget>(*browser, "stackedWidget");
    auto *next = formChild<QPushButton>(*browser, "next");
    const QString steps[] = {type, code};
    // Each step checks the browser is on the expected page, selects the exact text in that page's
    // table and presses next; for ("BC", "BCA") the first pass picks BC in table_1, the second BCA
    // in table_2.
    for (int page = 0; page < 2; ++page) {
        auto *table = formChild<QTableWidget>(*browser, page == 0 ? "table_1" : "table_2");
        QCOMPARE(pages->currentIndex(), page);
        const QList<QTableWidgetItem *> found = table->findItems(steps[page], Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        table->setCurrentItem(found.first());
        next->click();
    }
}

} // namespace

class TestENDamageDataDialog : public QObject
{
    Q_OBJECT

private slots:
    // Silences debug output of the zz.model categories, which the inspections would otherwise
    // print on every load and check.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("zz.model.*.debug=false")); }

    void newCodeOpensWhatTheCatalogueGrants();
    void refusedCharacterEmptiesCode_data();
    void refusedCharacterEmptiesCode();
    void photoCodeTakesPhoto_data();
    void photoCodeTakesPhoto();
    void storedPhotoNameKept_data();
    void storedPhotoNameKept();
    void photoObservationKeepsItsCode();
    void damageClass_data();
    void damageClass();
    void continuousDefect();
    void clockPositions();
    void characterisationDecidesUnitsAndClock();
    void namedNodeFields_data();
    void namedNodeFields();
    void zeroDistanceQuestion_data();
    void zeroDistanceQuestion();
    void smallDistancesAcceptAtOnce();
    void keys();
    void unknownCodeKept_data();
    void unknownCodeKept();
    void untouchedRecordComesBack_data();
    void untouchedRecordComesBack();
    void quantityNoLongerAskedLeaves_data();
    void quantityNoLongerAskedLeaves();
    void quantitiesStayWithinTheIsybauFile();
    void typedBeyondTheFieldIsRefused_data();
    void typedBeyondTheFieldIsRefused();
    void liningAndRepairQuantities_data();
    void liningAndRepairQuantities();
    void isybauQuantityComesBackAsEntered_data();
    void isybauQuantityComesBackAsEntered();
};

// Typing a code letter by letter: an incomplete code keeps everything closed, a complete one opens
// what the catalogue grants for it.
void TestENDamageDataDialog::newCodeOpensWhatTheCatalogueGrants()
{
    Form form(NormEN135082);
    form.dialog.setTime(QTime(1, 2, 3));
    form.show();
    QCOMPARE(form.dialog.windowTitle(), QStringLiteral("Feststellungen"));
    QCOMPARE(form.dialog.focusWidget(), form.code);
    QCOMPARE(form.code->completer(), form.inspection->completer());
    QVERIFY(!form.accept->isEnabled());
    QVERIFY(!form.meter->isEnabled());

    // Typed in lower case, the field shows upper case: "ba" becomes "BA", still no complete code,
    // so accept stays off.
    form.type(QStringLiteral("ba"));
    QCOMPARE(form.code->text(), QStringLiteral("BA"));
    QVERIFY(!form.accept->isEnabled());

    form.type(QStringLiteral("b"));
    QCOMPARE(form.code->text(), QStringLiteral("BAB"));
    for (QWidget *w : {static_cast<QWidget *>(form.accept), static_cast<QWidget *>(form.meter),
                       static_cast<QWidget *>(form.commentary), static_cast<QWidget *>(form.damageClass),
                       static_cast<QWidget *>(form.character1), static_cast<QWidget *>(form.character2),
                       static_cast<QWidget *>(form.sectionDamage), static_cast<QWidget *>(form.joint)}) {
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    }
    // A refilled list selects its first item, so the record holds its tokens at once.
    const ObservationRecord o = form.record();
    QCOMPARE(o.code, QStringLiteral("BAB"));
    QCOMPARE(o.character1, QStringLiteral("A"));
    QCOMPARE(o.character2, QStringLiteral("A"));
    QCOMPARE(o.videoTime, QTime(1, 2, 3));
    QCOMPARE(form.character1->itemText(0), QStringLiteral("A - Oberflächenriss (Haarriss)"));
    // The text reads distance with two decimals, then code and both characterisation tokens run
    // together ("BAB" + "A" + "A"), then the descriptions.
    QCOMPARE(form.endText->text(), QStringLiteral("0.00m BABAA Rissbildung, Oberflächenriss (Haarriss), längs"));
    // "A" has no width to measure; "B" has one, in millimetres.
    QVERIFY(!form.quanti1->isEnabled());
    // Index 1 is characterisation "B", which opens the width field in millimetres; with 12.5m,
    // 1.50mm and remark "r" the text becomes "12.50m BABBA …, 1.50mm, r".
    form.character1->setCurrentIndex(1);
    QCOMPARE(form.record().character1, QStringLiteral("B"));
    QVERIFY(form.quanti1->isEnabled());
    QCOMPARE(form.quanti1->suffix(), QStringLiteral("mm"));
    form.quanti1->setValue(1.5);
    form.meter->setValue(12.5);
    form.commentary->setPlainText(QStringLiteral("r"));
    QCOMPARE(form.endText->text(), QStringLiteral("12.50m BABBA Rissbildung, Riss, längs, 1.50mm, r"));

    // An incomplete code locks the form again and empties the text.
    form.code->backspace();
    QCOMPARE(form.record().code, QStringLiteral("BA"));
    QVERIFY(!form.accept->isEnabled());
    QVERIFY(!form.meter->isEnabled());
    QVERIFY(!form.commentary->isEnabled());
    QVERIFY(form.endText->text().isEmpty());
}

void TestENDamageDataDialog::refusedCharacterEmptiesCode_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");

    // A letter no code continues with empties the whole field rather than only dropping that
    // letter: "bax" ends empty, while "bxbc" empties at x and then builds "BC" from the last two
    // letters.
    QTest::newRow("EN, no code begins so") << int(NormEN135082) << QStringLiteral("q") << QString();
    QTest::newRow("EN, refused third letter") << int(NormEN135082) << QStringLiteral("bax") << QString();
    QTest::newRow("EN, refused then started again") << int(NormEN135082) << QStringLiteral("bxbc") << QStringLiteral("BC");
    QTest::newRow("DanDas, known") << int(NormDanDas) << QStringLiteral("rb") << QStringLiteral("RB");
    QTest::newRow("DanDas, refused") << int(NormDanDas) << QStringLiteral("rbx") << QString();
}

void TestENDamageDataDialog::refusedCharacterEmptiesCode()
{
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, code);

    Form form(kind);
    form.show();
    form.type(typed);
    QCOMPARE(form.code->text(), code);
    QCOMPARE(form.record().code, code);
    // Accept is open exactly when the catalogue holds the shown code as a complete one, so an
    // empty field leaves it closed.
    QCOMPARE(form.accept->isEnabled(), form.inspection->containsCode(code, true));
}

// Rows for the kinds whose catalogues share the photograph code BDA.
void TestENDamageDataDialog::photoCodeTakesPhoto_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("EN 13508-2") << int(NormEN135082);
    QTest::newRow("DWA-M 149-2") << int(NormDWAM1492);
    QTest::newRow("ISYBAU 2006") << int(NormIsybau2006);
}

void TestENDamageDataDialog::photoCodeTakesPhoto()
{
    QFETCH(int, kind);

    Form form(kind);
    form.addPhotoNumber4();
    form.dialog.setTime(QTime(1, 2, 3));
    form.show();

    // Typing the photograph code ticks and locks the photo box.
    form.type(QStringLiteral("bda"));
    QCOMPARE(form.code->text(), QStringLiteral("BDA"));
    QVERIFY(form.foto->isChecked());
    QVERIFY(!form.foto->isEnabled());
    // The name joins the video time 01:02:03 as "010203" with one past the highest photo number of
    // the inspection: 4 from addPhotoNumber4 gives 5.
    QCOMPARE(form.record().photoFile, QStringLiteral("img_010203_5.jpg"));
}

void TestENDamageDataDialog::storedPhotoNameKept_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("photograph") << QStringLiteral("BDA");
    QTest::newRow("crack with photo") << QStringLiteral("BAB");
}

void TestENDamageDataDialog::storedPhotoNameKept()
{
    QFETCH(QString, code);

    Form form(NormEN135082);
    ObservationRecord o = observation(code, QStringLiteral("A"), QStringLiteral("A"));
    o.photoFile = QStringLiteral("img_x_2.jpg");
    appendObservations(*form.inspection, {o});
    // The loaded observation is also in the inspection, as it would be when edited from a file.
    form.dialog.setDamage(o);
    form.show();

    QCOMPARE(form.record().photoFile, QStringLiteral("img_x_2.jpg"));
    QVERIFY(form.foto->isChecked());
    // Only the photograph code locks the box; for a crack the user may untick it.
    QCOMPARE(form.foto->isEnabled(), code != QLatin1String("BDA"));
    // Unticking drops the name, re-ticking restores the stored one rather than numbering a new
    // photo.
    form.foto->setChecked(false);
    QCOMPARE(form.record().photoFile, QString());
    // Ticked again: the observation's own photo, not a new one.
    form.foto->setChecked(true);
    QCOMPARE(form.record().photoFile, QStringLiteral("img_x_2.jpg"));
}

void TestENDamageDataDialog::photoObservationKeepsItsCode()
{
    Form form(NormDWAM1492);
    form.addPhotoNumber4();
    // setPhoto opens the dialog for a photograph at that video time with the code preset and
    // locked.
    form.dialog.setPhoto(QTime(1, 2, 3));
    form.show();

    QCOMPARE(form.code->text(), QStringLiteral("BDA"));
    QVERIFY(!form.code->isEnabled());
    QVERIFY(form.foto->isChecked());
    QVERIFY(!form.foto->isEnabled());
    QVERIFY(form.accept->isEnabled());
    QCOMPARE(form.record().code, QStringLiteral("BDA"));
    QCOMPARE(form.record().videoTime, QTime(1, 2, 3));
    QCOMPARE(form.record().photoFile, QStringLiteral("img_010203_5.jpg"));
    QCOMPARE(form.endText->text(), QStringLiteral("0.00m BDA Allgemeines Foto"));

    // Nor can the catalogue browser change it.
    ModalAnswerer answer;
    QTest::keyClick(&form.dialog, Qt::Key_F1);
    QTest::qWait(50);
    QVERIFY(answer.unexpected().isEmpty());
    QCOMPARE(form.record().code, QStringLiteral("BDA"));
}

void TestENDamageDataDialog::damageClass_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("chosen"); // -1: left alone
    QTest::addColumn<int>("stored");

    // DWA and ISYBAU 2006 offer the same four letters; the rows trace index to stored value, so in
    // DWA C, B and A store 1, 3 and 5, while ISYBAU 2006 stores the index itself (1, 2, 3).
    const QStringList letters{QStringLiteral("k.A."), QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")};
    const QString crack = QStringLiteral("BAB");
    QTest::newRow("DWA C") << int(NormDWAM1492) << crack << 0 << letters << 0 << 1 << 1;
    QTest::newRow("DWA B") << int(NormDWAM1492) << crack << 0 << letters << 0 << 2 << 3;
    QTest::newRow("DWA A") << int(NormDWAM1492) << crack << 0 << letters << 0 << 3 << 5;
    // A loaded DWA class is shown at index 3 for 2, 4 and 5, and left alone is stored unchanged;
    // choosing index 0 stores 0.
    QTest::newRow("DWA none") << int(NormDWAM1492) << crack << 5 << letters << 3 << 0 << 0;
    QTest::newRow("DWA loaded 2") << int(NormDWAM1492) << crack << 2 << letters << 3 << -1 << 2;
    QTest::newRow("DWA loaded 4") << int(NormDWAM1492) << crack << 4 << letters << 3 << -1 << 4;
    QTest::newRow("ISYBAU 2006 C") << int(NormIsybau2006) << crack << 0 << letters << 0 << 1 << 1;
    QTest::newRow("ISYBAU 2006 B") << int(NormIsybau2006) << crack << 0 << letters << 0 << 2 << 2;
    QTest::newRow("ISYBAU 2006 A") << int(NormIsybau2006) << crack << 0 << letters << 0 << 3 << 3;
    QTest::newRow("ISYBAU 2006 loaded A") << int(NormIsybau2006) << crack << 3 << letters << 3 << -1 << 3;
    // In EN the list's choice never reaches the record: index 3 stores 0, and a loaded 7 shows no
    // item yet stays 7 after index 1 is chosen.
    QTest::newRow("EN keeps none") << int(NormEN135082) << crack << 0 << letters << 0 << 3 << 0;
    QTest::newRow("EN loaded 7") << int(NormEN135082) << crack << 7 << letters << -1 << 1 << 7;
    const QStringList classes{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    // DanDas offers the numbers 1 to 3 and stores the chosen one (index 2 stores 3); a loaded 9
    // matches no item and is kept.
    QTest::newRow("DanDas 3") << int(NormDanDas) << QStringLiteral("RB") << 1 << classes << 0 << 2 << 3;
    QTest::newRow("DanDas loaded 2") << int(NormDanDas) << QStringLiteral("RB") << 2 << classes << 1 << -1 << 2;
    QTest::newRow("DanDas loaded 9") << int(NormDanDas) << QStringLiteral("RB") << 9 << classes << -1 << -1 << 9;
}

void TestENDamageDataDialog::damageClass()
{
    QFETCH(int, kind);
    QFETCH(QString, code);
    QFETCH(int, loaded);
    QFETCH(QStringList, offered);
    QFETCH(int, shown);
    QFETCH(int, chosen);
    QFETCH(int, stored);

    Form form(kind);
    ObservationRecord o = observation(code);
    o.damageClass = loaded;
    form.dialog.setDamage(o);
    form.show();

    QVERIFY(form.damageClass->isEnabled());
    QCOMPARE(comboItems(form.damageClass), offered);
    QCOMPARE(form.damageClass->currentIndex(), shown);
    // A chosen value of -1 leaves the list alone, so stored checks what the dialog keeps of the
    // loaded class.
    if (chosen >= 0)
        form.damageClass->setCurrentIndex(chosen);
    QCOMPARE(form.record().damageClass, stored);
}

void TestENDamageDataDialog::continuousDefect()
{
    {
        Form form(NormEN135082);
        form.show();
        form.type(QStringLiteral("bab"));
        QVERIFY(form.sectionDamage->isEnabled());
        QVERIFY(!form.sectionNumber->isEnabled());
        // The number field starts at 1 while the record holds it minus one: shown 1 stores 0,
        // shown 3 stores 2, and a loaded 4 shows as 5.
        QCOMPARE(form.sectionNumber->value(), 1);

        // Index 1 marks the beginning ("A"), index 2 the end ("B"), index 3 stores "R"; index 0
        // clears marker and number and closes the number field.
        form.sectionDamage->setCurrentIndex(1);
        QCOMPARE(form.sectionDamage->currentText(), QStringLiteral("Beginn Streckenschaden"));
        QCOMPARE(form.record().continuousDefect, QStringLiteral("A"));
        QCOMPARE(form.record().continuousDefectNumber, 0);
        QVERIFY(form.sectionNumber->isEnabled());
        QVERIFY(form.endText->text().endsWith(QStringLiteral(", Streckenschaden Nr. 1 Anfang")));

        form.sectionNumber->setValue(3);
        form.sectionDamage->setCurrentIndex(3);
        QCOMPARE(form.record().continuousDefect, QStringLiteral("R"));
        QCOMPARE(form.record().continuousDefectNumber, 2);

        form.sectionDamage->setCurrentIndex(0);
        QCOMPARE(form.record().continuousDefect, QString());
        QCOMPARE(form.record().continuousDefectNumber, 0);
        QVERIFY(!form.sectionNumber->isEnabled());
    }
    {
        // Loaded: the marker and the number show, the number stays closed until changed.
        Form form(NormEN135082);
        ObservationRecord o = observation(QStringLiteral("BAB"), QStringLiteral("A"), QStringLiteral("A"));
        o.continuousDefect = QStringLiteral("B");
        o.continuousDefectNumber = 4;
        form.dialog.setDamage(o);
        form.show();
        QCOMPARE(form.sectionDamage->currentIndex(), 2);
        QCOMPARE(form.sectionNumber->value(), 5);
        QVERIFY(!form.sectionNumber->isEnabled());
        QVERIFY(form.endText->text().endsWith(QStringLiteral(", Streckenschaden Nr. 5 Ende")));
    }
}

void TestENDamageDataDialog::clockPositions()
{
    Form form(NormEN135082);
    form.show();
    form.type(QStringLiteral("bab"));
    QCOMPARE(form.clockLabel->text(), QStringLiteral("Von:"));
    QVERIFY(form.clock1->isEnabled());
    QVERIFY(form.clock2->isEnabled());
    // The form starts where the record does, so "Bis" alone means what it shows.
    QCOMPARE(form.clock1->value(), 0);
    form.clock2->setValue(3);
    QCOMPARE(form.record().clockFrom, 0);
    QCOMPARE(form.record().clockTo, 3);

    form.clock1->setValue(2);
    form.clock2->setValue(5);
    QCOMPARE(form.record().clockFrom, 2);
    QCOMPARE(form.record().clockTo, 5);
    QVERIFY(form.clock->scene());
    // The clock drawing holds 14 items with two positions set; the photograph code below, with no
    // position, leaves 13.
    QCOMPARE(form.clock->scene()->items().size(), 14);
    QVERIFY(form.endText->text().endsWith(QStringLiteral(", von 2 bis 5Uhr")));

    // A connection has one clock position.
    form.code->clear();
    form.type(QStringLiteral("bca"));
    QCOMPARE(form.clockLabel->text(), QStringLiteral("Bei:"));
    QVERIFY(form.clock1->isEnabled());
    QVERIFY(!form.clock2->isEnabled());
    // The connection code keeps the from-position 2 set earlier but sets the second field and the
    // record's to-position back to 0.
    QCOMPARE(form.clock2->value(), 0);
    QCOMPARE(form.record().clockFrom, 2);
    QCOMPARE(form.record().clockTo, 0);

    // A photograph has none.
    form.code->clear();
    form.type(QStringLiteral("bdb"));
    QVERIFY(!form.clock1->isEnabled());
    QVERIFY(!form.clock2->isEnabled());
    QCOMPARE(form.record().clockFrom, 0);
    QCOMPARE(form.clock->scene()->items().size(), 13);
}

void TestENDamageDataDialog::characterisationDecidesUnitsAndClock()
{
    // In DWA-M 149-2 a displaced joint moved lengthwise has no clock position, radially one; each
    // kind measures in its own unit. Characterisation 2 has no options here.
    Form form(NormDWAM1492);
    form.show();
    form.type(QStringLiteral("baj"));
    QCOMPARE(form.record().character1, QStringLiteral("A"));
    QVERIFY(!form.character2->isEnabled());
    QVERIFY(!form.clock1->isEnabled());
    QCOMPARE(form.quanti1->suffix(), QStringLiteral("mm"));

    // Index 1 is "B", the radial displacement, which opens one clock position; index 2, "C",
    // measures in degrees.
    form.character1->setCurrentIndex(1);
    QCOMPARE(form.record().character1, QStringLiteral("B"));
    QVERIFY(form.clock1->isEnabled());
    QCOMPARE(form.clockLabel->text(), QStringLiteral("Bei:"));

    form.character1->setCurrentIndex(2);
    QCOMPARE(form.record().character1, QStringLiteral("C"));
    QCOMPARE(form.quanti1->suffix(), QStringLiteral("°"));
}

void TestENDamageDataDialog::namedNodeFields_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("named");
    QTest::newRow("EN 13508-2") << int(NormEN135082) << true;
    QTest::newRow("DWA-M 149-2") << int(NormDWAM1492) << false;
}

void TestENDamageDataDialog::namedNodeFields()
{
    QFETCH(int, kind);
    QFETCH(bool, named);

    Form form(kind);
    form.show();
    form.type(QStringLiteral("bcd"));
    // Exactly one of the two editors for quantity 1 shows: a text field in EN, the number field in
    // DWA, and the label follows.
    QCOMPARE(form.quanti1Edit->isVisible(), named);
    QCOMPARE(form.quanti1->isVisible(), !named);
    QCOMPARE(formChild<QLabel>(form.dialog, "quanti1Label")->text(),
             named ? QStringLiteral("Bezeichnung:") : QStringLiteral("Quantifizierung 1:"));
    if (named) {
        // In EN the typed name goes to quantity1Text and ends the dialog's text as ", S 17".
        QTest::keyClicks(form.quanti1Edit, QStringLiteral("S 17"));
        QCOMPARE(form.record().quantity1Text, QStringLiteral("S 17"));
        QVERIFY(form.endText->text().endsWith(QStringLiteral(", S 17")));
        // Another code brings the numbers back.
        form.code->clear();
        form.type(QStringLiteral("bab"));
        QVERIFY(!form.quanti1Edit->isVisible());
        QVERIFY(form.quanti1->isVisible());
        QCOMPARE(formChild<QLabel>(form.dialog, "quanti2Label")->text(), QStringLiteral("Quantifizierung 2:"));
    }
}

void TestENDamageDataDialog::zeroDistanceQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("Nein") << int(MessageDialog::No) << false;
    QTest::newRow("Ja") << int(MessageDialog::Yes) << true;
}

void TestENDamageDataDialog::zeroDistanceQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, accepted);

    Form form(NormEN135082);
    form.show();
    form.type(QStringLiteral("bab"));

    ModalAnswerer answerer;
    QString text;
    QStringList buttons;
    // Records the question's text and visible buttons, then closes the box with the row's answer,
    // which the dialog reads as the user's choice.
    answerer.expect("MessageDialog", [&](QWidget *w) {
        auto *box = static_cast<MessageDialog *>(w);
        text = box->text();
        buttons = shownButtons(box);
        box->done(answer);
    });
    form.clickAccept();
    QVERIFY(answerer.done());
    QCOMPARE(text, QStringLiteral("Es wurde der Meterwert 0.00m eingegeben.\nMöchten Sie dies so belassen?"));
    QCOMPARE(buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
    // "Nein" keeps the dialog open with focus in the distance field and its text selected, so the
    // user can type the distance at once; "Ja" accepts with 0.00m.
    QCOMPARE(form.dialog.isVisible(), !accepted);
    if (accepted) {
        QCOMPARE(form.dialog.result(), int(QDialog::Accepted));
    } else {
        QCOMPARE(form.dialog.focusWidget(), form.meter);
        QVERIFY(form.meter->findChild<QLineEdit *>()->hasSelectedText());
    }
}

void TestENDamageDataDialog::smallDistancesAcceptAtOnce()
{
    // Both ±0.01 round to a non-zero two-decimal value, so neither raises the zero question, and
    // the negative distance is stored as entered.
    for (double distance : {0.01, -0.01}) {
        Form form(NormEN135082);
        form.show();
        form.type(QStringLiteral("bab"));
        form.meter->setValue(distance);
        ModalAnswerer answerer;
        form.clickAccept();
        QVERIFY(answerer.unexpected().isEmpty());
        QCOMPARE(form.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(form.record().distance, distance);
    }
}

void TestENDamageDataDialog::keys()
{
    {
        Form form(NormEN135082);
        form.show();
        form.type(QStringLiteral("bab"));
        form.meter->setValue(2);
        // Return and Enter, on the dialog or in the code field, do not accept; only Escape closes
        // it, as rejected.
        QTest::keyClick(&form.dialog, Qt::Key_Return);
        QTest::keyClick(&form.dialog, Qt::Key_Enter);
        QTest::keyClick(form.code, Qt::Key_Return);
        QVERIFY(form.dialog.isVisible());
        QTest::keyClick(&form.dialog, Qt::Key_Escape);
        QVERIFY(!form.dialog.isVisible());
        QCOMPARE(form.dialog.result(), int(QDialog::Rejected));
    }
    {
        // F1: the browser's code lands in the field as if typed.
        Form form(NormEN135082);
        form.show();
        ModalAnswerer answerer;
        // The browser's choice reaches the field as typed input, so the code's rules (accept open,
        // one clock position "Bei:") apply at once.
        answerer.expect("NormCatalogDialog", [](QWidget *w) { chooseInBrowser(w, QStringLiteral("BC"), QStringLiteral("BCA")); });
        QTest::keyClick(&form.dialog, Qt::Key_F1);
        QVERIFY(answerer.done());
        QCOMPARE(form.code->text(), QStringLiteral("BCA"));
        QCOMPARE(form.record().code, QStringLiteral("BCA"));
        QVERIFY(form.accept->isEnabled());
        QCOMPARE(form.clockLabel->text(), QStringLiteral("Bei:"));

        // Closed without a code, nothing changes.
        answerer.reject("NormCatalogDialog");
        QTest::mouseClick(formChild<QPushButton>(form.dialog, "catalog"), Qt::LeftButton);
        QVERIFY(answerer.done());
        QCOMPARE(form.record().code, QStringLiteral("BCA"));
    }
}

void TestENDamageDataDialog::unknownCodeKept_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("code");
    QTest::newRow("EN, unknown") << int(NormEN135082) << QStringLiteral("XYZ");
    QTest::newRow("EN, lower case") << int(NormEN135082) << QStringLiteral("bab");
    QTest::newRow("EN, empty") << int(NormEN135082) << QString();
    QTest::newRow("ISYBAU 2006, unknown") << int(NormIsybau2006) << QStringLiteral("BXY");
    QTest::newRow("DanDas, unknown") << int(NormDanDas) << QStringLiteral("ZZ");
}

void TestENDamageDataDialog::unknownCodeKept()
{
    QFETCH(int, kind);
    QFETCH(QString, code);

    // An observation read from a file with a code the catalogue lacks is edited without losing it.
    Form form(kind);
    ObservationRecord o = observation(code, QStringLiteral("A"));
    o.remark = QStringLiteral("alt");
    form.dialog.setDamage(o);
    form.show();

    QCOMPARE(form.code->text(), code);
    QVERIFY(form.accept->isEnabled());
    QVERIFY(form.meter->isEnabled());
    QVERIFY(form.commentary->isEnabled());
    // Nothing opens that the catalogue does not grant.
    if (kind != NormDanDas) {
        QVERIFY(!form.character1->isEnabled());
        QVERIFY(!form.quanti1->isEnabled());
        QVERIFY(!form.clock1->isEnabled());
        QVERIFY(!form.sectionDamage->isEnabled());
    }

    form.commentary->setPlainText(QStringLiteral("neu"));
    form.meter->setValue(6);
    form.clickAccept();
    QCOMPARE(form.dialog.result(), int(QDialog::Accepted));
    const ObservationRecord result = form.record();
    QCOMPARE(result.code, code);
    // The loaded characterisation "A" survives although its list is closed for this code.
    QCOMPARE(result.character1, QStringLiteral("A"));
    QCOMPARE(result.remark, QStringLiteral("neu"));
    QCOMPARE(result.distance, 6.0);
}

void TestENDamageDataDialog::untouchedRecordComesBack_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<ObservationRecord>("record");

    // Values beyond what the widgets accept (distance 500.125, quantity 20000.125, clock 99 and
    // -3, class 9, marker "Q", number 150); accepting untouched must return each unchanged, so the
    // dialog may only write back what the user changed.
    ObservationRecord beyond = observation(QStringLiteral("BAB"), QStringLiteral("B"), QStringLiteral("C"));
    beyond.distance = 500.125;
    beyond.remark = QStringLiteral("Zeile 1\nZeile 2");
    beyond.photoFile = QStringLiteral("img_000010_3.jpg");
    beyond.quantity1 = 20000.125;
    beyond.quantity2 = 7;
    beyond.quantity1Text = QStringLiteral("t1");
    beyond.quantity2Text = QStringLiteral("t2");
    beyond.clockFrom = 99;
    beyond.clockTo = -3;
    beyond.damageClass = 9;
    beyond.joint = 1;
    beyond.continuousDefect = QStringLiteral("Q");
    beyond.continuousDefectNumber = 150;
    for (int kind : {int(NormEN135082), int(NormDWAM1492), int(NormIsybau2006)})
        QTest::addRow("beyond the fields, kind %d", kind) << kind << beyond;

    ObservationRecord unknown = beyond;
    unknown.code = QStringLiteral("XYZ");
    // With an unknown code the marker is a valid "A", so only the code differs from the known-code
    // rows.
    unknown.continuousDefect = QStringLiteral("A");
    QTest::newRow("unknown code") << int(NormEN135082) << unknown;
    ObservationRecord empty = beyond;
    empty.code.clear();
    QTest::newRow("empty code") << int(NormDWAM1492) << empty;

    // Tokens the catalogue no longer offers stay as they were.
    ObservationRecord gone = observation(QStringLiteral("BAB"), QStringLiteral("Q"), QStringLiteral("W"));
    gone.clockFrom = 12;
    gone.clockTo = 12;
    gone.damageClass = -1;
    QTest::newRow("tokens not in the catalogue") << int(NormEN135082) << gone;

    // The start node carries names in the text quantities and a negative marker number, neither of
    // which the widgets could show.
    ObservationRecord node = observation(QStringLiteral("BCD"), QStringLiteral("A"));
    node.quantity1Text = QStringLiteral("S 1");
    node.quantity2Text = QStringLiteral("12/34");
    node.continuousDefect = QStringLiteral("R");
    node.continuousDefectNumber = -5;
    QTest::newRow("start node") << int(NormEN135082) << node;

    ObservationRecord joint = observation(QStringLiteral("BAJ"), QStringLiteral("C"));
    joint.quantity1 = 4.25;
    joint.clockFrom = 3;
    joint.damageClass = 4;
    QTest::newRow("DWA class 4") << int(NormDWAM1492) << joint;

    // DanDas rows: a class past the offered 1 to 3, a quantity beyond the field, and a code the
    // catalogue lacks.
    ObservationRecord crack = observation(QStringLiteral("RB"), QStringLiteral("L"));
    crack.damageClass = 9;
    crack.clockFrom = 4;
    crack.joint = 1;
    crack.continuousDefect = QStringLiteral("B");
    crack.photoFile = QStringLiteral("img_1_1.jpg");
    QTest::newRow("DanDas class beyond the list") << int(NormDanDas) << crack;
    ObservationRecord water = observation(QStringLiteral("VA"));
    water.quantity1 = 12345.5;
    water.character1 = QStringLiteral("X");
    QTest::newRow("DanDas quantity beyond the field") << int(NormDanDas) << water;
    ObservationRecord other = observation(QStringLiteral("QQ"), QStringLiteral("Q"));
    other.damageClass = 2;
    QTest::newRow("DanDas unknown code") << int(NormDanDas) << other;
}

void TestENDamageDataDialog::untouchedRecordComesBack()
{
    QFETCH(int, kind);
    QFETCH(ObservationRecord, record);

    Form form(kind);
    form.dialog.setDamage(record);
    form.show();
    // Even records the widgets cannot show must be acceptable unchanged.
    QVERIFY(form.accept->isEnabled());
    form.clickAccept();
    QCOMPARE(form.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(recordFields(form.record()), recordFields(record));
}

void TestENDamageDataDialog::quantityNoLongerAskedLeaves_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("written"); // how the file would carry the quantity 5
    // How each kind's file would spell the quantity 5; the test checks these bytes are absent
    // after saving.
    QTest::newRow("EN 13508-2") << int(NormEN135082) << QByteArray("<D>5.00</D>");
    QTest::newRow("DWA-M 149-2") << int(NormDWAM1492) << QByteArray("<HZ003>5.00</HZ003>");
    QTest::newRow("ISYBAU 2006") << int(NormIsybau2006) << QByteArray(">5.00</Quantifizierung1Numerisch>");
}

// A crack's width is asked for a crack ("B") but not for a surface crack ("A"): a width typed
// before the user switches to the surface crack leaves the record and the file.
void TestENDamageDataDialog::quantityNoLongerAskedLeaves()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, written);
    Form form(kind);
    form.show();
    form.type(QStringLiteral("bab"));
    form.character1->setCurrentIndex(1);
    QCOMPARE(form.record().character1, QStringLiteral("B"));
    QVERIFY(form.quanti1->isEnabled());
    form.quanti1->selectAll();
    // Typed as keys after selecting all, so the spin box parses "5" as the user would enter it.
    QTest::keyClicks(form.quanti1, QStringLiteral("5"));
    QCOMPARE(form.record().quantity1, 5.0);

    form.character1->setCurrentIndex(0);
    QCOMPARE(form.record().character1, QStringLiteral("A"));
    // Switching to "A", which asks no width, closes the field and sets it and the record back to
    // 0.
    QVERIFY(!form.quanti1->isEnabled());
    QCOMPARE(form.quanti1->value(), 0.0);
    QCOMPARE(form.record().quantity1, 0.0);
    form.meter->setValue(3.0);
    form.clickAccept();
    QCOMPARE(form.dialog.result(), int(QDialog::Accepted));

    QTemporaryDir dir;
    ReporterCapture capture; // a fresh header that the ISYBAU 2006 check reports
    appendObservations(*form.inspection, {form.record()});
    form.inspection->setFolder(dir.path());
    form.inspection->setFileName(QStringLiteral("H1.xml"));
    QVERIFY(form.inspection->save());
    QFile file(dir.filePath(QStringLiteral("H1.xml")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Searches the raw file for the kind's spelling of 5, so any trace of the dropped width fails
    // the test.
    QVERIFY(!file.readAll().contains(written));

    // Changing the code to one without quantities clears them too.
    Form other(kind);
    other.show();
    other.type(QStringLiteral("bab"));
    other.character1->setCurrentIndex(1);
    other.quanti1->setValue(5);
    // Clearing the code and typing one without quantities zeroes the width as well.
    other.code->clear();
    other.type(QStringLiteral("bdb"));
    QCOMPARE(other.record().quantity1, 0.0);
}

// The ISYBAU 2006 file holds quantities below 10000, those of the lining code as whole numbers
// of four digits; what the dialog lets through passes the file's check.
void TestENDamageDataDialog::quantitiesStayWithinTheIsybauFile()
{
    Form form(NormIsybau2006);
    form.show();
    form.type(QStringLiteral("bab"));
    form.character1->setCurrentIndex(1);
    // In ISYBAU 2006 10000 is held at 9999.99 for a crack; for the lining code with
    // characterisation "D" at the whole number 9999.
    form.quanti1->setValue(10000);
    QCOMPARE(form.record().quantity1, 9999.99);
    form.meter->setValue(3.0);
    form.clickAccept();
    appendObservations(*form.inspection, {form.record()});

    Form lining(NormIsybau2006);
    lining.show();
    lining.type(QStringLiteral("bak"));
    lining.character1->setCurrentIndex(lining.character1->findText(QStringLiteral("D"), Qt::MatchStartsWith));
    QVERIFY(lining.quanti1->isEnabled());
    lining.quanti1->setValue(10000);
    QCOMPARE(lining.record().quantity1, 9999.0);
    lining.meter->setValue(4.0);
    lining.clickAccept();
    appendObservations(*form.inspection, {lining.record()});

    const auto *isybau = qobject_cast<const Isybau2006 *>(form.inspection.get());
    QVERIFY(isybau);
    // Only the problems about observations matter here; the fresh inspection's header is reported
    // separately.
    QCOMPARE(isybau->schemaProblems().filter(QStringLiteral("Beobachtung")), QStringList());

    // Other standards keep their own range.
    Form en(NormEN135082);
    en.show();
    en.type(QStringLiteral("bab"));
    en.character1->setCurrentIndex(1);
    en.quanti1->setValue(10000);
    // EN keeps 10000 as entered.
    QCOMPARE(en.record().quantity1, 10000.0);
}

void TestENDamageDataDialog::typedBeyondTheFieldIsRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("range");
    // Each row names the widget by object name, the digits typed and the range text the refusal
    // note must contain.
    QTest::newRow("clock position 15") << int(NormEN135082) << "posClock1" << "15" << "0 bis 12";
    QTest::newRow("second clock position 13") << int(NormDWAM1492) << "posClock2" << "13" << "0 bis 12";
    QTest::newRow("quantity 20000") << int(NormEN135082) << "quanti1" << "20000" << "bis 10000.00";
    QTest::newRow("ISYBAU 2006 quantity 12345.5") << int(NormIsybau2006) << "quanti1" << "12345.5" << "bis 9999.99";
}

// A number beyond the field is refused where it is typed, naming the range; the record keeps
// what it held, not the digits that fitted.
void TestENDamageDataDialog::typedBeyondTheFieldIsRefused()
{
    QFETCH(int, kind);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, range);

    Form form(kind);
    form.show();
    form.type(QStringLiteral("bab"));
    form.character1->setCurrentIndex(1); // a crack: its width and clock positions are asked
    form.clock1->setValue(2);
    form.quanti1->setValue(3);
    const ObservationRecord before = form.record();
    // QAbstractSpinBox covers both the integer clock fields and the decimal quantity fields.
    auto *box = formChild<QAbstractSpinBox>(form.dialog, field);
    QVERIFY(box->isEnabled());
    // typeNumber returns the note shown on refusal; the record must still equal what it held
    // before typing.
    const QString note = typeNumber(box, typed);
    QVERIFY2(note.contains(range), qPrintable(note));
    QCOMPARE(recordFields(form.record()), recordFields(before));
}

void TestENDamageDataDialog::liningAndRepairQuantities_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    // The quantity the catalogue asks, as "characterisation 1/characterisation 2=its quantify1
    // token;...", "*" for any; every other combination asks none. The catalogue names the unit.
    QTest::addColumn<QString>("asked");

    // The EN catalogues ask by characterisation 1, in every language.
    for (const char *language : {"da", "de", "en", "es", "fi", "fr", "hr", "nb", "pl", "ru"}) {
        QTest::addRow("EN %s BAK", language) << int(NormEN135082) << language << "BAK" << "D/*=A;E/=A;I/=B";
        QTest::addRow("EN %s BAL", language) << int(NormEN135082) << language << "BAL" << "E/=A;G/*=B";
    }
    // DWA-M 149-2 and ISYBAU 2006 ask by characterisation 2.
    QTest::newRow("DWA-M 149-2 BAK") << int(NormDWAM1492) << "" << "BAK" << "D/*=A";
    QTest::newRow("DWA-M 149-2 BAL") << int(NormDWAM1492) << "" << "BAL" << "*/*=A";
    QTest::newRow("ISYBAU 2006 BAK") << int(NormIsybau2006) << "" << "BAK" << "D/*=A";
    QTest::newRow("ISYBAU 2006 BAL") << int(NormIsybau2006) << "" << "BAL" << "*/*=A";
}

// Over every characterisation the dialog offers for the lining and repair codes: the quantity
// field opens exactly where the catalogue asks a quantity, in its unit, and the description and
// the dialog's text show exactly the quantity entered.
void TestENDamageDataDialog::liningAndRepairQuantities()
{
    QFETCH(int, kind);
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(QString, asked);

    QHash<QString, QString> units;
    for (const QString &pair : asked.split(QLatin1Char(';'))) {
        const QStringList parts = pair.split(QLatin1Char('='));
        units.insert(parts.at(0), parts.at(1));
    }
    QSet<QString> seen;
    const auto tokenOf = [&](const QString &c1, const QString &c2) {
        for (const QString &key : {c1 + QLatin1Char('/') + c2, c2.isEmpty() ? QString() : c1 + QStringLiteral("/*"),
                                   c2.isEmpty() ? QString() : QStringLiteral("*/*")}) {
            if (units.contains(key)) {
                seen.insert(key);
                return units.value(key);
            }
        }
        return QString();
    };

    // EN is built in the row's language, so the catalogue texts compared below are in that
    // language; the other kinds use their default.
    Form form(kind == NormEN135082 ? std::make_unique<EN135082>(language) : makeInspection(kind));
    form.show();
    form.type(code.toLower());
    QCOMPARE(form.record().code, code);
    // Every kind in these rows is an EN135082Structur, whose catalogue the test reads directly.
    const auto *catalogue = dynamic_cast<const EN135082Structur *>(form.inspection.get());
    QVERIFY(catalogue);
    int index = -1;
    // findSubtype fills index with the code's position among the subtypes of its two-letter group;
    // a negative index means the code was not found.
    catalogue->findSubtype(code, index);
    QVERIFY(index >= 0);
    // The quantify1 map of this subtype, by token; each entry's name is the unit shown as the
    // field's suffix.
    const QMap<QString, NormCatalogQuantity> quantities =
        catalogue->catalogue().value(code.left(2)).subtypes.at(index).quantify1;
    // The DWA catalogues measure the lining's loss of area and the repair's width.
    if (kind != NormEN135082)
        QCOMPARE(quantities.value(QStringLiteral("A")).name, code == QLatin1String("BAK") ? QStringLiteral("%") : QStringLiteral("mm"));
    int combinations = 0;
    for (int i = 0; i < form.character1->count(); ++i) {
        form.character1->setCurrentIndex(i);
        // With no second characterisation offered, one pass runs without touching its list.
        const int seconds = form.character2->isEnabled() ? form.character2->count() : 1;
        for (int j = 0; j < seconds; ++j) {
            if (form.character2->isEnabled())
                form.character2->setCurrentIndex(j);
            ++combinations;
            const ObservationRecord shown = form.record();
            const QString where = code + shown.character1 + shown.character2;
            const QString token = tokenOf(shown.character1, shown.character2);
            const QString unit = token.isEmpty() ? QString() : quantities.value(token).name;
            // A token the table names must have a unit in the catalogue, otherwise the expectation
            // itself is wrong.
            QVERIFY2(token.isEmpty() || !unit.isEmpty(), qPrintable(where));
            QVERIFY2(form.quanti1->isEnabled() == !unit.isEmpty(), qPrintable(where));
            QVERIFY2(!form.quanti2->isEnabled(), qPrintable(where));
            QString quantity;
            if (!unit.isEmpty()) {
                QCOMPARE(form.quanti1->suffix(), unit);
                // The value 12 then appears as ", 12" plus unit, e.g. ", 12%" for the lining in
                // DWA.
                form.quanti1->setValue(12);
                quantity = QStringLiteral(", 12") + unit;
            }
            const ObservationRecord o = form.record();
            QCOMPARE(o.quantity1, unit.isEmpty() ? 0.0 : 12.0);
            QCOMPARE(o.quantity2, 0.0);
            const QString text = catalogue->characterText(o.code, o.character1, o.character2);
            QCOMPARE(form.inspection->observationDescription(o), text + quantity);
            QVERIFY2(form.endText->text().endsWith(text + quantity), qPrintable(where + QStringLiteral(": ") + form.endText->text()));
        }
    }
    // At least 8 combinations ran, and every pattern of the table was hit once or more, so it
    // names none the dialog never offers.
    QVERIFY(combinations >= 8);
    QCOMPARE(QSet<QString>(units.keyBegin(), units.keyEnd()), seen);
}

void TestENDamageDataDialog::isybauQuantityComesBackAsEntered_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("character1");
    QTest::addColumn<QString>("character2");
    // 12.34 becomes 12 in the lining and repair fields, which hold whole numbers, and stays 12.34
    // for a crack.
    QTest::addColumn<double>("kept"); // what the field keeps of 12.34
    QTest::newRow("lining, whole numbers") << "bak" << "D" << "A" << 12.0;
    QTest::newRow("repair, whole numbers") << "bal" << "B" << "A" << 12.0;
    QTest::newRow("crack, two decimals") << "bab" << "B" << "" << 12.34;
}

// The ISYBAU 2006 file keeps the quantity of the lining and repair codes as a whole number: the
// field offers no more, and what it holds comes back from the file unchanged.
void TestENDamageDataDialog::isybauQuantityComesBackAsEntered()
{
    QFETCH(QString, code);
    QFETCH(QString, character1);
    QFETCH(QString, character2);
    QFETCH(double, kept);
    Form form(NormIsybau2006);
    form.show();
    form.type(code);
    form.character1->setCurrentIndex(form.character1->findText(character1, Qt::MatchStartsWith));
    if (!character2.isEmpty())
        form.character2->setCurrentIndex(form.character2->findText(character2, Qt::MatchStartsWith));
    QVERIFY(form.quanti1->isEnabled());
    form.quanti1->setValue(12.34);
    QCOMPARE(form.quanti1->value(), kept);
    QCOMPARE(form.record().quantity1, kept);
    form.meter->setValue(3.0);
    form.clickAccept();
    QCOMPARE(form.dialog.result(), int(QDialog::Accepted));

    QTemporaryDir dir;
    ReporterCapture capture; // the fresh header is reported incomplete
    appendObservations(*form.inspection, {form.record()});
    form.inspection->setFolder(dir.path());
    form.inspection->setFileName(QStringLiteral("H1.xml"));
    QVERIFY(form.inspection->save());
    // A fresh inspection loads the saved file, so the value comes from the file and not from
    // memory.
    const std::unique_ptr<Investigation> reopened = makeInspection(NormIsybau2006);
    QVERIFY(reopened->load(dir.filePath(QStringLiteral("H1.xml"))));
    QCOMPARE(reopened->observations().size(), 1);
    QCOMPARE(reopened->observations().first().quantity1, kept);
}

// A full application object, as the dialog and its widgets need one.
QTEST_MAIN(TestENDamageDataDialog)
#include "tst_endamagedatadialog.moc"
