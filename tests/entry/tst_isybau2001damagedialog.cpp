/*
 * Drives the ISYBAU 2001 observation dialog the way a user does and checks the record it hands
 * back through damage(). Form builds the dialog on an inspection from makeInspection and looks up
 * its widgets by object name. A test either types a code or hands in a record with setDamage,
 * setTime or setPhoto before show(), then reads which widgets are enabled, the text in endText and
 * the fields of the record. ModalAnswerer answers the message boxes and the catalogue browser that
 * the dialog opens. Several tests save the inspection under a TestEnvironment root, load it into a
 * fresh inspection and compare with recordFields while ReporterCapture collects the reported
 * errors.
 */
#include "entry/isybau2001damagedialog.h"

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
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

// Lets ObservationRecord be a QTest data column, as untouchedRecordComesBack_data and its QFETCH
// use it.
Q_DECLARE_METATYPE(ObservationRecord)

namespace {

// The dialog on a real inspection, shown, with its widgets by object name.
struct Form
{
    // Members are initialised in declaration order, so inspection exists before the dialog is
    // built on inspection.get(), and the dialog exists before formChild looks up its widgets.
    // Reordering the fields below would hand the dialog or formChild an object that is not yet
    // built. The default kind is ISYBAU 2001; ATV, free text and EN 13508-2 are passed in where a
    // test needs them.
    explicit Form(int kind = NormIsybau2001)
        : inspection(makeInspection(kind))
        , dialog(inspection.get())
        , code(formChild<QLineEdit>(dialog, "code"))
        , norm(formChild<QPushButton>(dialog, "norm"))
        , meter(formChild<QDoubleSpinBox>(dialog, "meter"))
        , num1(formChild<QDoubleSpinBox>(dialog, "num1"))
        , num2(formChild<QDoubleSpinBox>(dialog, "num2"))
        , snum1(formChild<QComboBox>(dialog, "snum1"))
        , foto(formChild<QCheckBox>(dialog, "foto"))
        , commentary(formChild<QPlainTextEdit>(dialog, "commentary"))
        , clockBox(formChild<QGroupBox>(dialog, "clockBox"))
        , clockLabel(formChild<QLabel>(dialog, "label_10"))
        , clock1(formChild<QSpinBox>(dialog, "posClock1"))
        , clock2(formChild<QSpinBox>(dialog, "posClock2"))
        , clock(formChild<QGraphicsView>(dialog, "clock"))
        , damageClassBox(formChild<QGroupBox>(dialog, "damageClassBox"))
        , damageClass(formChild<QComboBox>(dialog, "damageClass"))
        , sectionDamageBox(formChild<QGroupBox>(dialog, "sectionDamageBox"))
        , sectionDamage(formChild<QComboBox>(dialog, "sectionDamage"))
        , sectionNumber(formChild<QComboBox>(dialog, "sectionDamageNumber"))
        , endText(formChild<QLabel>(dialog, "endText"))
        , accept(formChild<QPushButton>(dialog, "accept"))
    {
    }

    // Tests that check focus or send key clicks rely on the window being mapped first.
    void show()
    {
        dialog.show();
        // A QVERIFY that fails here returns from show() only, but the failure is still recorded
        // against the running test.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
    // Types into the code field as the user does.
    void type(const QString &text) { QTest::keyClicks(code, text); }
    // Clearing first makes the dialog rebuild the code one character at a time from empty, so the
    // new code goes through the same checks as a freshly typed one.
    void retype(const QString &text)
    {
        code->clear();
        type(text);
    }
    void clickAccept() { QTest::mouseClick(accept, Qt::LeftButton); }
    // Read at any point of the edit, not only after accept, so tests can see each change as soon
    // as a widget is set.
    ObservationRecord record() const { return dialog.damage(); }

    // Must stay declared before dialog: the dialog is constructed from this pointer.
    std::unique_ptr<Investigation> inspection;
    Isybau2001DamageDialog dialog;
    QLineEdit *code;
    QPushButton *norm;
    QDoubleSpinBox *meter;
    QDoubleSpinBox *num1;
    QDoubleSpinBox *num2;
    QComboBox *snum1;
    QCheckBox *foto;
    QPlainTextEdit *commentary;
    QGroupBox *clockBox;
    QLabel *clockLabel;
    QSpinBox *clock1;
    QSpinBox *clock2;
    QGraphicsView *clock;
    QGroupBox *damageClassBox;
    QComboBox *damageClass;
    QGroupBox *sectionDamageBox;
    QComboBox *sectionDamage;
    QComboBox *sectionNumber;
    QLabel *endText;
    QPushButton *accept;
};

// A record 4.5 m along with the video at 0:00:10; every other field keeps its default. Tests
// compare records through recordFields, so those defaults take part in each comparison.
ObservationRecord observation(const QString &code, double q1 = 0, double q2 = 0)
{
    ObservationRecord o;
    o.distance = 4.5;
    o.code = code;
    o.quantity1 = q1;
    o.quantity2 = q2;
    o.videoTime = QTime(0, 0, 10);
    return o;
}

// Walks the catalogue browser: one row chosen per page, then "Weiter" (last: "Übernehmen").
void chooseInBrowser(QWidget *browser, const QStringList &rows)
{
    // Each page of the browser holds one table, named table_1 to table_4, so rows may hold at most
    // four entries.
    auto *next = formChild<QPushButton>(*browser, "next");
    const char *tables[] = {"table_1", "table_2", "table_3", "table_4"};
    for (int page = 0; page < rows.size(); ++page) {
        auto *table = formChild<QTableWidget>(*browser, tables[page]);
        // Confirms that the previous click on "next" moved on by exactly one page before a row is
        // picked on this one.
        QCOMPARE(formChild<QStackedWidget>(*browser, "stackedWidget")->currentIndex(), page);
        // An exact match, so a row name has to be spelled with its case as the table shows it, for
        // example "Ks".
        const QList<QTableWidgetItem *> found = table->findItems(rows.at(page), Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        table->setCurrentItem(found.first());
        next->click();
    }
}

} // namespace

// The slots are declared here and defined one by one below.
class TestIsybau2001DamageDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("zz.model.*.debug=false")); }

    void photoCodeTakesPhoto();
    void fieldsOfferWhatTheFileHolds_data();
    void fieldsOfferWhatTheFileHolds();
    void typing_data();
    void typing();
    void bendOpensClockAndClearsClass();
    void sameUnitFillsBothNumbers();
    void oneMeasureOffersWhatBothColumnsHold_data();
    void oneMeasureOffersWhatBothColumnsHold();
    void remarkLettersTheFileLacks();
    void freeTextWithoutRemark();
    void codedValues();
    void sanitationCodeFindsItsUnit();
    void continuousDefect_data();
    void continuousDefect();
    void shorteningLocksForm();
    void zeroDistanceQuestion_data();
    void zeroDistanceQuestion();
    void smallDistancesAcceptAtOnce();
    void keys();
    void photoObservationKeepsItsCode();
    void otherClassesOfferNoCode_data();
    void otherClassesOfferNoCode();
    void unknownCodeKeptAndEditable();
    void untouchedRecordComesBack_data();
    void untouchedRecordComesBack();
    void typedBeyondTheFieldIsRefused_data();
    void typedBeyondTheFieldIsRefused();
};

// A photo code fills in the photo file and the video time on its own, while the other measures
// stay closed.
void TestIsybau2001DamageDialog::photoCodeTakesPhoto()
{
    Form form;
    ObservationRecord earlier = observation(QStringLiteral("BAAO"));
    earlier.photoFile = QStringLiteral("img_000010_4.jpg");
    // An earlier photo with sequence 4 is already in the inspection, so the new photo is expected
    // to get 5.
    appendObservations(*form.inspection, {earlier});
    // The dialog takes its video time from this call.
    form.dialog.setTime(QTime(1, 2, 3));
    form.show();

    // Before a code only the code can be given.
    QCOMPARE(form.dialog.windowTitle(), QStringLiteral("Feststellung"));
    // The typed code is completed from the inspection's own completer.
    QCOMPARE(form.dialog.focusWidget(), form.code);
    QCOMPARE(form.code->completer(), form.inspection->completer());
    // The casts give the initializer list a single element type, QWidget pointer.
    for (QWidget *w : {static_cast<QWidget *>(form.accept), static_cast<QWidget *>(form.meter),
                       static_cast<QWidget *>(form.commentary), static_cast<QWidget *>(form.foto),
                       static_cast<QWidget *>(form.clockBox), static_cast<QWidget *>(form.damageClassBox),
                       static_cast<QWidget *>(form.sectionDamageBox), static_cast<QWidget *>(form.num1),
                       static_cast<QWidget *>(form.snum1)}) {
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    }

    // Typed in lower case, the code is stored in capitals.
    form.type(QStringLiteral("foto"));
    QCOMPARE(form.code->text(), QStringLiteral("FOTO"));
    QVERIFY(form.accept->isEnabled());
    QVERIFY(form.meter->isEnabled());
    QVERIFY(form.commentary->isEnabled());
    QVERIFY(form.foto->isChecked());
    // A photo code always takes a photo, so the box is ticked and cannot be unticked.
    QVERIFY(!form.foto->isEnabled());
    QVERIFY(!form.clockBox->isEnabled());
    QVERIFY(!form.damageClassBox->isEnabled());
    QVERIFY(!form.sectionDamageBox->isEnabled());
    const ObservationRecord o = form.record();
    QCOMPARE(o.code, QStringLiteral("FOTO"));
    // The name comes from the video time and the next sequence number: 01:02:03 gives "010203",
    // and the earlier photo ending in _4 gives _5.
    QCOMPARE(o.photoFile, QStringLiteral("img_010203_5.jpg"));
    QCOMPARE(o.videoTime, QTime(1, 2, 3));
    // The meter field was never set, so the text starts at 0.00m.
    QCOMPARE(form.endText->text(), QStringLiteral("0.00m FOTO Einzelaufnahme angefertigt"));
}

// Each number field offers what its column of the file holds: nothing typed is cut when the
// inspection is saved.
void TestIsybau2001DamageDialog::fieldsOfferWhatTheFileHolds_data()
{
    // Data rows for the number fields of both file formats.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("column");
    for (int kind : {int(NormATV), int(NormIsybau2001)}) {
        const QByteArray name = kind == NormATV ? "ATV " : "ISYBAU 2001 ";
        QTest::newRow(name + "distance") << kind << QByteArray("meter") << int(Isybau2001::NumberField::Distance);
        QTest::newRow(name + "value 1") << kind << QByteArray("num1") << int(Isybau2001::NumberField::Value1);
        QTest::newRow(name + "value 2") << kind << QByteArray("num2") << int(Isybau2001::NumberField::Value2);
        // Both clock fields fall into one clock column, so the two rows share the same limits.
        QTest::newRow(name + "clock from") << kind << QByteArray("posClock1") << int(Isybau2001::NumberField::Clock);
        QTest::newRow(name + "clock to") << kind << QByteArray("posClock2") << int(Isybau2001::NumberField::Clock);
    }
}

void TestIsybau2001DamageDialog::fieldsOfferWhatTheFileHolds()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, field);
    QFETCH(int, column);
    Form form(kind);
    const Isybau2001::NumberColumn c = Isybau2001::numberColumn(Isybau2001::NumberField(column));
    // The distance and the two values are double spin boxes; the clock fields are whole-number
    // spin boxes, so findChild finds nothing for them and the other branch checks them instead.
    if (auto *number = form.dialog.findChild<QDoubleSpinBox *>(QString::fromLatin1(field))) {
        QCOMPARE(number->minimum(), c.minimum);
        QCOMPARE(number->maximum(), c.maximum);
        QCOMPARE(number->decimals(), c.decimals);
    } else {
        auto *whole = formChild<QSpinBox>(form.dialog, field.constData());
        // A whole-number box keeps its limits as int, so the column limits are cut to int before
        // the comparison.
        QCOMPARE(whole->minimum(), int(c.minimum));
        QCOMPARE(whole->maximum(), int(c.maximum));
    }

    // The largest value the field takes is saved and reads back as it was.
    ObservationRecord o;
    o.code = QStringLiteral("BAAO");
    o.distance = form.meter->maximum();
    o.quantity1 = form.num1->maximum();
    o.quantity2 = form.num2->maximum();
    o.clockFrom = form.clock1->maximum();
    o.clockTo = form.clock2->maximum();
    TestEnvironment env;
    ReporterCapture capture;
    Investigation &inspection = *form.inspection;
    // The trailing slash joins the folder and the file name.
    inspection.setFolder(env.root() + QLatin1Char('/'));
    // The file extension follows the standard: ".h" for ATV and ".lh" for ISYBAU 2001.
    inspection.setFileName(kind == NormATV ? QStringLiteral("H1.h") : QStringLiteral("H1.lh"));
    appendObservations(inspection, {o});
    QVERIFY(inspection.save());
    auto read = makeInspection(kind);
    QVERIFY(read->load(inspection.filePath()));
    // The load must report no errors, not only succeed.
    QVERIFY(capture.errors().isEmpty());
    QCOMPARE(recordFields(read->observations().at(0)), recordFields(o));
}

// Each row types a string and expects the code the field ends up with, and whether that code is
// complete enough to open the form.
void TestIsybau2001DamageDialog::typing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("complete");

    QTest::newRow("damage name") << "ba" << "BA" << false;
    QTest::newRow("damage code") << "baao" << "BAAO" << true;
    // A character that cannot follow the name is dropped, and the field keeps "BA".
    QTest::newRow("condition the name does not allow") << "bax" << "BA" << false;
    // Only the 'x' is dropped; the characters after it go on to form "BAAO".
    QTest::newRow("mistyped character refused alone") << "baxao" << "BAAO" << true;
    QTest::newRow("wrong first character") << "x" << "" << false;
    // The 'z' is refused as the first character, and "baa-" that follows still builds a full code.
    QTest::newRow("refused, then started again") << "zbaa-" << "BAA-" << true;
    // "K" alone is already a complete code.
    QTest::newRow("bend") << "k" << "K" << true;
    // Typing on from "K" turns the bend into the start of a sanitation name, which is not yet
    // complete.
    QTest::newRow("on from the bend to a sanitation name") << "ks" << "KS" << false;
    QTest::newRow("sanitation code") << "ksao" << "KSAO" << true;
    QTest::newRow("control code") << "tvuw" << "TVUW" << true;
    // A complete four-character code takes no fifth character.
    QTest::newRow("no fifth character") << "baaox" << "BAAO" << true;
}

void TestIsybau2001DamageDialog::typing()
{
    QFETCH(QString, typed);
    QFETCH(QString, code);
    QFETCH(bool, complete);

    Form form;
    form.show();
    form.type(typed);
    QCOMPARE(form.code->text(), code);
    QCOMPARE(form.record().code, code);
    QCOMPARE(form.accept->isEnabled(), complete);
    QCOMPARE(form.meter->isEnabled(), complete);
    // The summary line is shown exactly when the code is complete.
    QCOMPARE(form.endText->text().isEmpty(), !complete);
}

// Switching from a damage code to a bend and then to another control code changes which parts of
// the form are open and what the record keeps.
void TestIsybau2001DamageDialog::bendOpensClockAndClearsClass()
{
    Form form;
    form.show();
    form.type(QStringLiteral("baao"));
    // For this code the combo index is the damage class itself: index 3 gives class 3.
    form.damageClass->setCurrentIndex(3);
    form.sectionNumber->setCurrentIndex(4);
    // Index 1 of the continuous-defect kinds stands for the marker "A", as the next comparison
    // shows.
    form.sectionDamage->setCurrentIndex(1);
    QCOMPARE(form.record().damageClass, 3);
    QCOMPARE(form.record().continuousDefect, QStringLiteral("A"));

    form.retype(QStringLiteral("k"));
    QVERIFY(form.clockBox->isEnabled());
    QVERIFY(form.clock1->isEnabled());
    QVERIFY(form.clock2->isEnabled());
    QCOMPARE(form.clockLabel->text(), QStringLiteral("Von:"));
    QVERIFY(form.num1->isEnabled());
    QCOMPARE(form.num1->suffix(), QStringLiteral("Grad"));
    QVERIFY(!form.num2->isEnabled());
    QVERIFY(form.snum1->isHidden());
    QVERIFY(!form.damageClassBox->isEnabled());
    QVERIFY(!form.sectionDamageBox->isEnabled());
    // A bend has no class and is no continuous defect; the number is left alone.
    const ObservationRecord o = form.record();
    QCOMPARE(o.damageClass, 0);
    QCOMPARE(o.continuousDefect, QString());
    QCOMPARE(o.continuousDefectNumber, 4);
    // The form shows what the record holds.
    QCOMPARE(form.damageClass->currentIndex(), 0);
    QCOMPARE(form.sectionDamage->currentIndex(), 0);

    form.num1->setValue(45);
    form.clock1->setValue(3);
    form.clock2->setValue(9);
    QCOMPARE(form.record().quantity1, 45.0);
    QCOMPARE(form.record().clockFrom, 3);
    QCOMPARE(form.record().clockTo, 9);
    // With a bend and a clock range the scene holds 14 items; after the switch to a control code
    // below it holds 13.
    QCOMPARE(form.clock->scene()->items().size(), 14);
    // A worked summary: meter 0.00, code K with its text, num1 45 with its "Grad" suffix, and
    // clock 3 to 9.
    QCOMPARE(form.endText->text(), QStringLiteral("0.00m K Krümmer, Bogen, 45Grad, von 3 bis 9Uhr"));

    // Other control codes have no clock position: it goes back to none.
    form.retype(QStringLiteral("ha"));
    QVERIFY(!form.clockBox->isEnabled());
    QCOMPARE(form.record().clockFrom, 0);
    QCOMPARE(form.record().clockTo, 0);
    QCOMPARE(form.clock->scene()->items().size(), 13);
}

// When a code has a single measure, num2 stays closed and follows num1.
void TestIsybau2001DamageDialog::sameUnitFillsBothNumbers()
{
    Form form;
    form.show();
    form.type(QStringLiteral("baao"));
    QVERIFY(form.num1->isEnabled());
    QCOMPARE(form.num1->suffix(), QStringLiteral("cm²"));
    QVERIFY(!form.num2->isEnabled());
    form.num1->setValue(5);
    QCOMPARE(form.record().quantity1, 5.0);
    // quantity2 mirrors quantity1 even though num2 was never set.
    QCOMPARE(form.record().quantity2, 5.0);
    QVERIFY(form.endText->text().endsWith(QStringLiteral(", 5cm²")));
}

// A code with one measure keeps it as value 2 too, whose column has one decimal less: the first
// number offers only what both columns hold, and every value it offers is saved and comes back.
void TestIsybau2001DamageDialog::oneMeasureOffersWhatBothColumnsHold_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("ATV M-143-2") << int(NormATV);
    QTest::newRow("ISYBAU 2001") << int(NormIsybau2001);
}

void TestIsybau2001DamageDialog::oneMeasureOffersWhatBothColumnsHold()
{
    QFETCH(int, kind);
    Form form(kind);
    form.show();
    form.type(QStringLiteral("baao"));
    QVERIFY(!form.num2->isEnabled());
    // The limits here are narrower than those of the value 1 column alone, because the same number
    // must also fit the value 2 column.
    QCOMPARE(form.num1->decimals(), 2);
    QCOMPARE(form.num1->maximum(), 9999.94);
    QCOMPARE(form.num1->minimum(), -999.94);

    TestEnvironment env;
    ReporterCapture capture;
    Investigation &inspection = *form.inspection;
    inspection.setFolder(env.root() + QLatin1Char('/'));
    inspection.setFileName(kind == NormATV ? QStringLiteral("H1.h") : QStringLiteral("H1.lh"));
    form.meter->setValue(1);
    // Both limits are tried in turn, each saved over the same file and read back.
    for (double value : {form.num1->maximum(), form.num1->minimum()}) {
        form.num1->setValue(value);
        QCOMPARE(form.record().quantity2, value);
        // setObservations replaces the whole list, so each save writes only this one record.
        inspection.setObservations({form.record()});
        // On failure, the collected errors are shown as the message.
        QVERIFY2(inspection.save(), qPrintable(capture.errors().join(QLatin1Char('\n'))));
        auto read = makeInspection(kind);
        QVERIFY(read->load(inspection.filePath()));
        QCOMPARE(read->observations().at(0).quantity1, value);
    }
    // A hundredth beyond it is what the save refuses, naming the number the user typed.
    ObservationRecord beyond = form.record();
    // Both quantities are raised together, as the dialog would keep them equal for this code.
    beyond.quantity1 = beyond.quantity2 = form.num1->maximum() + 0.01;
    inspection.setObservations({beyond});
    QVERIFY(!inspection.save());
    QCOMPARE(capture.errors().size(), 1);
    // 9999.94 plus a hundredth gives 9999.95, and the error text names that number as "Wert 1
    // 9999.95".
    QVERIFY2(capture.errors().first().contains(QStringLiteral("Wert 1 9999.95")), qPrintable(capture.errors().first()));
}

// The file keeps remarks in Windows-1252: letters it lacks are refused when the observation is
// taken, named in the message, and the form stays open for another text.
void TestIsybau2001DamageDialog::remarkLettersTheFileLacks()
{
    Form form;
    form.show();
    form.type(QStringLiteral("baao"));
    form.meter->setValue(2);
    // The message lists the letters missing from Windows-1252 once each in order of first
    // appearance: for this text ": Ł ź Ż ł", while "ó", which the code page has, is left out.
    form.commentary->setPlainText(QStringLiteral("Łódź, ul. Żółta"));
    {
        ModalAnswerer answerer;
        // Queues Ok as the answer to the next message box; done() then tells whether that box
        // appeared and was answered.
        answerer.message(MessageDialog::Ok);
        form.clickAccept();
        QVERIFY(answerer.done());
        QCOMPARE(answerer.texts().size(), 1);
        QVERIFY2(answerer.texts().first().contains(QStringLiteral("Kommentar")), qPrintable(answerer.texts().first()));
        QVERIFY2(answerer.texts().first().contains(QStringLiteral(": Ł ź Ż ł")), qPrintable(answerer.texts().first()));
    }
    // The refusal keeps the dialog open and moves focus to the remark so it can be changed.
    QVERIFY(form.dialog.isVisible());
    QCOMPARE(form.dialog.focusWidget(), form.commentary);

    // Every letter here, "ó" and "€" among them, is in Windows-1252, so this remark passes.
    form.commentary->setPlainText(QStringLiteral("Lodz, ul. Zólta €"));
    ModalAnswerer answerer;
    form.clickAccept();
    // No answer was queued, so an empty unexpected() list means no modal window appeared on
    // accept.
    QVERIFY(answerer.unexpected().isEmpty());
    QCOMPARE(form.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(form.record().remark, QStringLiteral("Lodz, ul. Zólta €"));
}

// A free text ("II") is its remark alone: without one the file has nothing to keep, so the form
// asks for it before the observation is taken, and the inspection then saves and reads it back.
void TestIsybau2001DamageDialog::freeTextWithoutRemark()
{
    Form form;
    form.show();
    form.type(QStringLiteral("ii"));
    form.meter->setValue(2);
    // A remark of blanks and line breaks only counts as no remark at all.
    form.commentary->setPlainText(QStringLiteral("  \n "));
    {
        ModalAnswerer answerer;
        answerer.message(MessageDialog::Ok);
        form.clickAccept();
        QVERIFY(answerer.done());
        QCOMPARE(answerer.texts().size(), 1);
        QVERIFY2(answerer.texts().first().contains(QStringLiteral("Kommentar")), qPrintable(answerer.texts().first()));
    }
    // As with refused letters, the dialog stays open with focus on the remark.
    QVERIFY(form.dialog.isVisible());
    QCOMPARE(form.dialog.focusWidget(), form.commentary);

    form.commentary->setPlainText(QStringLiteral("Schacht überstaut"));
    ModalAnswerer answerer;
    form.clickAccept();
    QVERIFY(answerer.unexpected().isEmpty());
    QCOMPARE(form.dialog.result(), int(QDialog::Accepted));
    TestEnvironment env;
    Investigation &inspection = *form.inspection;
    inspection.setFolder(env.root() + QLatin1Char('/'));
    // The default Form kind is ISYBAU 2001, hence the ".lh" file.
    inspection.setFileName(QStringLiteral("H1.lh"));
    inspection.setObservations({form.record()});
    ReporterCapture capture;
    QVERIFY2(inspection.save(), qPrintable(capture.errors().join(QLatin1Char('\n'))));
    auto read = makeInspection(NormIsybau2001);
    QVERIFY(read->load(inspection.filePath()));
    QCOMPARE(read->observations().size(), 1);
    QCOMPARE(read->observations().at(0).remark, QStringLiteral("Schacht überstaut"));
}

void TestIsybau2001DamageDialog::codedValues()
{
    // The coded values that C-AO offers, in the order the list shows them.
    const QStringList corrosion{QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"),
                                QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("51")};
    {
        Form form;
        form.show();
        form.type(QStringLiteral("c-ao"));
        // Form's default kind is ISYBAU 2001, so the inspection is read as an Isybau2001 catalogue
        // to get the value texts.
        auto *catalogue = static_cast<const Isybau2001 *>(form.inspection.get());
        QVERIFY(form.snum1->isEnabled());
        QVERIFY(!form.snum1->isHidden());
        QVERIFY(!form.num1->isEnabled());
        QStringList texts;
        for (const QString &value : corrosion)
            texts << catalogue->snumText(value.toInt());
        QCOMPARE(comboItems(form.snum1), texts);
        // Right after the code: the first value, and no second number yet.
        QCOMPARE(form.record().quantity1, 11.0);
        QCOMPARE(form.record().quantity2, 0.0);

        // Index 2 is 13; once a value is chosen, quantity2 follows quantity1.
        form.snum1->setCurrentIndex(2);
        QCOMPARE(form.record().quantity1, 13.0);
        QCOMPARE(form.record().quantity2, 13.0);
        QVERIFY(form.endText->text().endsWith(QStringLiteral(", ") + catalogue->snumText(13)));

        // A code without coded values empties and hides the list; its number starts at 0.
        form.retype(QStringLiteral("baao"));
        QVERIFY(form.snum1->isHidden());
        QVERIFY(!form.snum1->isEnabled());
        QCOMPARE(form.snum1->count(), 0);
        QCOMPARE(form.record().quantity1, 0.0);
        QCOMPARE(form.record().quantity2, 0.0);
    }
    {
        // Edited: the stored value is the one shown; untouched it comes back (its second number 0).
        Form form;
        auto *catalogue = static_cast<const Isybau2001 *>(form.inspection.get());
        // With 13 stored the list shows index 2, and accepting it untouched hands back quantity2
        // as 0.
        form.dialog.setDamage(observation(QStringLiteral("C-AO"), 13, 13));
        form.show();
        QCOMPARE(form.snum1->currentText(), catalogue->snumText(13));
        QCOMPARE(form.snum1->currentIndex(), 2);
        form.clickAccept();
        QCOMPARE(form.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(form.record().quantity1, 13.0);
        QCOMPARE(form.record().quantity2, 0.0);
    }
    {
        // A value the code does not list shows no choice and stays until one is made.
        Form form;
        // 41 is not in the list, so no item is current and the record still holds 41.
        form.dialog.setDamage(observation(QStringLiteral("C-AO"), 41));
        form.show();
        QCOMPARE(form.snum1->currentIndex(), -1);
        QCOMPARE(form.record().quantity1, 41.0);
        // Index 5 is 51, the last listed value.
        form.snum1->setCurrentIndex(5);
        QCOMPARE(form.record().quantity1, 51.0);
    }
}

// A sanitation code gets its unit, here cm, whether it is typed or handed in in the mixed case
// used in files.
void TestIsybau2001DamageDialog::sanitationCodeFindsItsUnit()
{
    {
        Form form;
        form.show();
        form.type(QStringLiteral("ksao"));
        QVERIFY(form.num1->isEnabled());
        QCOMPARE(form.num1->suffix(), QStringLiteral("cm"));
        form.meter->setValue(12.5);
        form.num1->setValue(4);
        // The summary writes the code as "KsAO" although the field and the record hold "KSAO".
        QVERIFY2(form.endText->text().startsWith(QStringLiteral("12.50m KsAO ")), qPrintable(form.endText->text()));
        QVERIFY(form.endText->text().contains(QStringLiteral(", 4cm")));
        QCOMPARE(form.record().code, QStringLiteral("KSAO"));
    }
    {
        // As the files write it.
        Form form;
        // A code stored as "KsAO" is shown in capitals but keeps its stored case in the record
        // after an edit.
        form.dialog.setDamage(observation(QStringLiteral("KsAO"), 2.5));
        form.show();
        QCOMPARE(form.code->text(), QStringLiteral("KSAO"));
        QVERIFY(form.num1->isEnabled());
        QCOMPARE(form.num1->suffix(), QStringLiteral("cm"));
        // The class group is also open for this sanitation code.
        QVERIFY(form.damageClassBox->isEnabled());
        form.num1->setValue(3);
        QCOMPARE(form.record().code, QStringLiteral("KsAO"));
        QCOMPARE(form.record().quantity1, 3.0);
    }
}

// Each row starts from a stored marker and number, optionally picks a number, then picks a kind,
// and checks the marker, the number and whether the number list is open.
void TestIsybau2001DamageDialog::continuousDefect_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("storedMarker");
    QTest::addColumn<int>("storedNumber");
    QTest::addColumn<int>("numberChoice"); // -1: left alone
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("numberOpen");

    // Kind index 1 gives marker "A", and number index 2 gives number 2.
    QTest::newRow("begin with number 3") << "BAAO" << "" << 0 << 2 << 1 << "A" << 2 << true;
    // Kinds 2, 3 and 4 give "E", "G" and "R" in these rows, and the number list stays open.
    QTest::newRow("end") << "BAAO" << "" << 0 << -1 << 2 << "E" << 0 << true;
    QTest::newRow("whole section") << "BAAO" << "" << 0 << -1 << 3 << "G" << 0 << true;
    QTest::newRow("one pipe length") << "BAAO" << "" << 0 << -1 << 4 << "R" << 0 << true;
    // Kind 0 clears the marker and closes the number list, and the number falls to 0.
    QTest::newRow("none") << "BAAO" << "A" << 4 << -1 << 0 << "" << 0 << false;
    // For sanitation codes the number list stays closed and the stored number is kept.
    QTest::newRow("sanitation: number stays") << "KSAO" << "" << 3 << -1 << 1 << "A" << 3 << false;
    QTest::newRow("sanitation as stored") << "KsAO" << "E" << 6 << -1 << 4 << "R" << 6 << false;
    // A stored number outside the list matches no item but is kept through a change of kind.
    QTest::newRow("stored number beyond the list") << "BAAO" << "" << 12 << -1 << 2 << "E" << 12 << true;
    QTest::newRow("stored number below the list") << "BAAO" << "A" << -2 << -1 << 3 << "G" << -2 << true;
}

void TestIsybau2001DamageDialog::continuousDefect()
{
    QFETCH(QString, code);
    QFETCH(QString, storedMarker);
    QFETCH(int, storedNumber);
    QFETCH(int, numberChoice);
    QFETCH(int, kind);
    QFETCH(QString, marker);
    QFETCH(int, number);
    QFETCH(bool, numberOpen);

    Form form;
    ObservationRecord o = observation(code);
    o.continuousDefect = storedMarker;
    o.continuousDefectNumber = storedNumber;
    form.dialog.setDamage(o);
    form.show();
    QVERIFY(form.sectionDamageBox->isEnabled());
    // Stored numbers 0 to 8 are expected to select the item of the same index; any other shows no
    // current item.
    QCOMPARE(form.sectionNumber->currentIndex(), storedNumber >= 0 && storedNumber < 9 ? storedNumber : -1);

    // -1 in the data means the number list is left as it was.
    if (numberChoice >= 0)
        form.sectionNumber->setCurrentIndex(numberChoice);
    form.sectionDamage->setCurrentIndex(kind);
    QCOMPARE(form.record().continuousDefect, marker);
    QCOMPARE(form.record().continuousDefectNumber, number);
    QCOMPARE(form.sectionNumber->isEnabled(), numberOpen);
}

// Shortening a complete code locks the form without losing anything already entered.
void TestIsybau2001DamageDialog::shorteningLocksForm()
{
    Form form;
    form.show();
    form.type(QStringLiteral("baao"));
    form.meter->setValue(2.5);
    form.num1->setValue(7);
    form.clock1->setValue(2);
    form.damageClass->setCurrentIndex(2);
    form.sectionDamage->setCurrentIndex(1);
    form.commentary->setPlainText(QStringLiteral("Riss"));
    form.foto->setChecked(true);
    ObservationRecord before = form.record();
    // Ticking the photo box has already given the record a photo file name.
    QVERIFY(!before.photoFile.isEmpty());

    // One backspace leaves "BAA", which is not a complete code.
    form.code->backspace();
    QCOMPARE(form.code->text(), QStringLiteral("BAA"));
    for (QWidget *w : {static_cast<QWidget *>(form.accept), static_cast<QWidget *>(form.meter),
                       static_cast<QWidget *>(form.commentary), static_cast<QWidget *>(form.foto),
                       static_cast<QWidget *>(form.clockBox), static_cast<QWidget *>(form.damageClassBox),
                       static_cast<QWidget *>(form.sectionDamageBox)}) {
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    }
    QVERIFY(form.endText->text().isEmpty());
    // Only the code differs from the record before; meter, value, clock, class, marker, remark and
    // photo are all kept.
    before.code = QStringLiteral("BAA");
    QCOMPARE(recordFields(form.record()), recordFields(before));
}

// Accepting at exactly 0.00 m asks first; "No" returns to the meter field, "Yes" takes the
// observation.
void TestIsybau2001DamageDialog::zeroDistanceQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("Nein") << int(MessageDialog::No) << false;
    QTest::newRow("Ja") << int(MessageDialog::Yes) << true;
}

void TestIsybau2001DamageDialog::zeroDistanceQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, accepted);

    Form form;
    form.show();
    form.type(QStringLiteral("baao"));

    ModalAnswerer answerer;
    answerer.message(answer);
    form.clickAccept();
    QVERIFY(answerer.done());
    // The question quotes the distance formatted to two decimals.
    QCOMPARE(answerer.texts(), QStringList{QStringLiteral("Es wurde der Meterwert 0.00m eingegeben.\nMöchten Sie dies so belassen?")});
    QCOMPARE(form.dialog.isVisible(), !accepted);
    if (accepted) {
        QCOMPARE(form.dialog.result(), int(QDialog::Accepted));
    } else {
        QCOMPARE(form.dialog.focusWidget(), form.meter);
        // The meter text is selected so that typing replaces it at once.
        QVERIFY(form.meter->findChild<QLineEdit *>()->hasSelectedText());
    }
}

// Only a distance of exactly zero asks; a hundredth either side is taken at once.
void TestIsybau2001DamageDialog::smallDistancesAcceptAtOnce()
{
    for (double distance : {0.01, -0.01}) {
        Form form;
        form.show();
        form.type(QStringLiteral("baao"));
        form.meter->setValue(distance);
        ModalAnswerer answerer;
        form.clickAccept();
        QVERIFY(answerer.unexpected().isEmpty());
        QCOMPARE(form.dialog.result(), int(QDialog::Accepted));
        // Negative distances are kept as given.
        QCOMPARE(form.record().distance, distance);
    }
}

// Return and Enter accept nothing, neither on the dialog nor in the code field; Escape rejects. F1
// and the norm button open the catalogue browser.
void TestIsybau2001DamageDialog::keys()
{
    {
        Form form;
        form.show();
        form.type(QStringLiteral("baao"));
        form.meter->setValue(2);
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
        Form form;
        form.show();
        ModalAnswerer answerer;
        // Walks two browser pages, "X" and then "FOTO".
        answerer.expect("NormCatalogDialog", [](QWidget *w) { chooseInBrowser(w, {QStringLiteral("X"), QStringLiteral("FOTO")}); });
        QTest::keyClick(&form.dialog, Qt::Key_F1);
        // done() confirms that the browser was opened and the callback ran.
        QVERIFY(answerer.done());
        QCOMPARE(form.code->text(), QStringLiteral("FOTO"));
        QCOMPARE(form.record().code, QStringLiteral("FOTO"));
        QVERIFY(form.foto->isChecked());

        // A sanitation name picked by its parts comes in capitals, as typed codes do.
        answerer.expect("NormCatalogDialog", [](QWidget *w) {
            chooseInBrowser(w, {QStringLiteral("K"), QStringLiteral("Ks"), QStringLiteral("A"), QStringLiteral("O")});
        });
        form.norm->click();
        QVERIFY(answerer.done());
        QCOMPARE(form.record().code, QStringLiteral("KSAO"));
        QCOMPARE(form.num1->suffix(), QStringLiteral("cm"));

        // Closed without a code, nothing changes.
        answerer.reject("NormCatalogDialog");
        form.norm->click();
        QVERIFY(answerer.done());
        QCOMPARE(form.record().code, QStringLiteral("KSAO"));
    }
}

void TestIsybau2001DamageDialog::photoObservationKeepsItsCode()
{
    // A photo observation fixes its code at FOTO and locks both the code and the photo box.
    Form form(NormATV);
    form.dialog.setPhoto(QTime(1, 2, 3));
    form.show();

    QCOMPARE(form.code->text(), QStringLiteral("FOTO"));
    QVERIFY(!form.code->isEnabled());
    QVERIFY(form.foto->isChecked());
    QVERIFY(!form.foto->isEnabled());
    QVERIFY(form.accept->isEnabled());
    QCOMPARE(form.record().code, QStringLiteral("FOTO"));
    QCOMPARE(form.record().videoTime, QTime(1, 2, 3));
    // No earlier photo exists in this inspection, so the sequence number starts at 1.
    QCOMPARE(form.record().photoFile, QStringLiteral("img_010203_1.jpg"));
    QCOMPARE(form.endText->text(), QStringLiteral("0.00m FOTO Einzelaufnahme angefertigt"));

    // Nor can the catalogue browser change it.
    ModalAnswerer answer;
    QTest::keyClick(&form.dialog, Qt::Key_F1);
    // Gives a browser time to appear; with no answer queued it would be listed in unexpected().
    QTest::qWait(50);
    QVERIFY(answer.unexpected().isEmpty());
    QCOMPARE(form.record().code, QStringLiteral("FOTO"));
}

// Inspections of free text and EN 13508-2 offer no ISYBAU codes in this dialog.
void TestIsybau2001DamageDialog::otherClassesOfferNoCode_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("free text") << int(NormFreetext);
    QTest::newRow("EN 13508-2") << int(NormEN135082);
}

void TestIsybau2001DamageDialog::otherClassesOfferNoCode()
{
    QFETCH(int, kind);

    Form form(kind);
    form.show();
    // These kinds give the code field no completer.
    QCOMPARE(form.code->completer(), nullptr);
    form.type(QStringLiteral("bab"));
    // Every typed character is refused, so the field stays empty and accept stays closed.
    QCOMPARE(form.code->text(), QString());
    QCOMPARE(form.record().code, QString());
    QVERIFY(!form.accept->isEnabled());

    ModalAnswerer answerer;
    int rows = -1;
    answerer.expect("NormCatalogDialog", [&](QWidget *w) {
        // The callback counts the first table's rows and then rejects the browser itself.
        rows = formChild<QTableWidget>(*w, "table_1")->rowCount();
        static_cast<QDialog *>(w)->reject();
    });
    QTest::keyClick(&form.dialog, Qt::Key_F1);
    QVERIFY(answerer.done());
    QCOMPARE(rows, 0);
    QCOMPARE(form.record().code, QString());

    // A record handed in comes back with what was changed.
    Form edited(kind);
    ObservationRecord o = observation(QStringLiteral("BAB"), 3, 4);
    o.damageClass = 2;
    edited.dialog.setDamage(o);
    edited.show();
    edited.commentary->setPlainText(QStringLiteral("neu"));
    edited.clickAccept();
    QCOMPARE(edited.dialog.result(), int(QDialog::Accepted));
    o.remark = QStringLiteral("neu");
    QCOMPARE(recordFields(edited.record()), recordFields(o));
}

// A code the catalogue lacks is kept as it is and can still be edited or replaced.
void TestIsybau2001DamageDialog::unknownCodeKeptAndEditable()
{
    // An observation read from a file with a code the catalogue lacks loses nothing on editing.
    Form form;
    ObservationRecord o = observation(QStringLiteral("ZZAO"), 7.5, 3);
    o.damageClass = 2;
    o.continuousDefect = QStringLiteral("A");
    o.continuousDefectNumber = 1;
    o.remark = QStringLiteral("alt");
    form.dialog.setDamage(o);
    form.show();

    QCOMPARE(form.code->text(), QStringLiteral("ZZAO"));
    QVERIFY(form.accept->isEnabled());
    QVERIFY(form.meter->isEnabled());
    QVERIFY(form.commentary->isEnabled());
    // The clock group opens for the unknown code, so the clock position can be changed below.
    QVERIFY(form.clockBox->isEnabled());
    // Nothing opens that only the catalogue could grant.
    QVERIFY(!form.num1->isEnabled());
    QVERIFY(!form.num2->isEnabled());
    QVERIFY(!form.damageClassBox->isEnabled());
    QVERIFY(!form.sectionDamageBox->isEnabled());

    form.commentary->setPlainText(QStringLiteral("neu"));
    form.meter->setValue(6);
    form.clock1->setValue(4);
    form.clickAccept();
    QCOMPARE(form.dialog.result(), int(QDialog::Accepted));
    o.remark = QStringLiteral("neu");
    o.distance = 6;
    o.clockFrom = 4;
    // Only the remark, distance and clock start changed; the class, marker, number and quantities
    // pass through untouched.
    QCOMPARE(recordFields(form.record()), recordFields(o));

    // The code can still be replaced by one of the catalogue.
    Form retyped;
    retyped.dialog.setDamage(o);
    retyped.show();
    // Retyping a catalogue code opens the value fields as for any typed code.
    retyped.retype(QStringLiteral("baao"));
    QCOMPARE(retyped.record().code, QStringLiteral("BAAO"));
    QVERIFY(retyped.num1->isEnabled());
}

// Each row hands in a record and expects it back after an accept without any edit, run for both
// ATV and ISYBAU 2001.
void TestIsybau2001DamageDialog::untouchedRecordComesBack_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<ObservationRecord>("record");
    QTest::addColumn<ObservationRecord>("expected");

    // The rows are gathered first so that each one can be added once for every standard below.
    QList<QPair<QByteArray, QPair<ObservationRecord, ObservationRecord>>> rows;
    auto add = [&rows](const char *name, const ObservationRecord &record, const ObservationRecord &expected) {
        rows.append({name, {record, expected}});
    };

    ObservationRecord unknown = observation(QStringLiteral("ZZAO"), 7.5, 3);
    unknown.remark = QStringLiteral("Zeile 1\nZeile 2");
    unknown.photoFile = QStringLiteral("img_000010_3.jpg");
    unknown.character1 = QStringLiteral("x");
    unknown.quantity1Text = QStringLiteral("t1");
    unknown.joint = 1;
    unknown.clockFrom = 3;
    unknown.clockTo = 9;
    unknown.damageClass = 4;
    unknown.continuousDefect = QStringLiteral("E");
    unknown.continuousDefectNumber = 2;
    add("unknown code with numbers", unknown, unknown);
    ObservationRecord lower = unknown;
    // A known code in lower case comes back in lower case when untouched.
    lower.code = QStringLiteral("baao");
    add("damage code in lower case", lower, lower);
    ObservationRecord empty = unknown;
    empty.code.clear();
    add("no code", empty, empty);

    ObservationRecord photo = observation(QStringLiteral("FOTO"));
    photo.distance = 3;
    photo.photoFile = QStringLiteral("img_000010_7.jpg");
    photo.remark = QStringLiteral("Bild");
    add("photo", photo, photo);

    ObservationRecord coded = observation(QStringLiteral("C-AO"), 13, 13);
    ObservationRecord codedBack = coded;
    // A coded value comes back with quantity2 at 0, as in codedValues.
    codedBack.quantity2 = 0;
    add("coded value", coded, codedBack);

    // Values no widget can hold, such as clock 99 or -3, class 9 or marker "Q", still come back
    // unchanged.
    ObservationRecord beyond = observation(QStringLiteral("RLAO"), 200000.125);
    beyond.distance = 5000.5;
    beyond.clockFrom = 99;
    beyond.clockTo = -3;
    beyond.damageClass = 9;
    beyond.continuousDefect = QStringLiteral("Q");
    beyond.continuousDefectNumber = 150;
    add("values beyond the fields", beyond, beyond);

    ObservationRecord control = observation(QStringLiteral("HA"));
    control.damageClass = 3;
    control.continuousDefect = QStringLiteral("A");
    control.continuousDefectNumber = 4;
    control.clockFrom = 2;
    ObservationRecord controlBack = control;
    // A control code drops its class and marker but keeps the number and the clock start.
    controlBack.damageClass = 0;
    controlBack.continuousDefect.clear();
    add("control code", control, controlBack);

    // A sanitation code in file case keeps its case, class, marker and clock positions.
    ObservationRecord sanitation = observation(QStringLiteral("KsAO"), 4.5);
    sanitation.damageClass = 2;
    sanitation.continuousDefect = QStringLiteral("E");
    sanitation.clockFrom = 12;
    sanitation.clockTo = 3;
    add("sanitation code as stored", sanitation, sanitation);
    ObservationRecord renovation = observation(QStringLiteral("K-AO"), 2);
    renovation.continuousDefect = QStringLiteral("A");
    renovation.continuousDefectNumber = 3;
    add("renovation", renovation, renovation);

    // Every row runs for ATV and for ISYBAU 2001.
    for (int kind : {int(NormATV), int(NormIsybau2001)}) {
        for (const auto &row : rows)
            QTest::addRow("%s, kind %d", row.first.constData(), kind) << kind << row.second.first << row.second.second;
    }
}

void TestIsybau2001DamageDialog::untouchedRecordComesBack()
{
    QFETCH(int, kind);
    QFETCH(ObservationRecord, record);
    QFETCH(ObservationRecord, expected);

    Form form(kind);
    form.dialog.setDamage(record);
    form.show();
    // A handed-in record opens accept even when its code is unknown or empty.
    QVERIFY(form.accept->isEnabled());
    form.clickAccept();
    QCOMPARE(form.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(recordFields(form.record()), recordFields(expected));
}

// Each row types a number that does not fit the named field.
void TestIsybau2001DamageDialog::typedBeyondTheFieldIsRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    // 1234.56 does not fit the distance field, which typeNumber reports in its note.
    QTest::newRow("distance 1234.56") << "meter" << "1234.56";
    // 15 is beyond the clock field.
    QTest::newRow("clock position 15") << "posClock1" << "15";
}

// A number beyond the field is refused where it is typed, naming it; the record keeps what it
// held, not the digits that fitted.
void TestIsybau2001DamageDialog::typedBeyondTheFieldIsRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);

    Form form;
    form.show();
    form.type(QStringLiteral("baao"));
    // The record is taken after a valid distance is set, so it holds 2.5 m before the refused
    // typing.
    form.meter->setValue(2.5);
    const ObservationRecord before = form.record();
    auto *box = formChild<QAbstractSpinBox>(form.dialog, field);
    QVERIFY(box->isEnabled());
    // typeNumber types into the box and returns the note shown for what was typed.
    const QString note = typeNumber(box, typed);
    QVERIFY2(note.contains(QStringLiteral("passt nicht in dieses Feld")), qPrintable(note));
    // The record is unchanged after the refusal, with no cut-down value taken from the digits that
    // fitted.
    QCOMPARE(recordFields(form.record()), recordFields(before));
}

QTEST_MAIN(TestIsybau2001DamageDialog)
#include "tst_isybau2001damagedialog.moc"
