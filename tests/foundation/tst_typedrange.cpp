#include "foundation/typedrange.h"

#include "support/formaccess.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

// Number fields take the typed number or refuse it whole, with a note naming the range; they
// never keep the digits that fitted before the refused keystroke.
class TestTypedRange : public QObject
{
    Q_OBJECT

private slots:
    void typedNumbers_data()
    {
        QTest::addColumn<bool>("decimal");
        QTest::addColumn<double>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("after");
        QTest::addColumn<QString>("note"); // a part of the note; empty: none

        // A clock position 0..12, a quantity 0..10000.00 with two decimals.
        QTest::newRow("clock in range") << false << 3.0 << "11" << 11.0 << "";
        QTest::newRow("clock beyond") << false << 3.0 << "15" << 3.0 << "15 passt nicht in dieses Feld: möglich sind 0 bis 12.";
        QTest::newRow("keys after the refused one dropped") << false << 3.0 << "157" << 3.0 << "möglich sind 0 bis 12";
        QTest::newRow("quantity in range") << true << 1.0 << "9999.5" << 9999.5 << "";
        QTest::newRow("quantity beyond") << true << 1.0 << "20000" << 1.0 << "20000 passt nicht";
        QTest::newRow("quantity beyond, decimals after") << true << 1.0 << "12345.67" << 1.0 << "12345 passt nicht";
        QTest::newRow("too many decimals") << true << 1.0 << "12.345" << 1.0 << "0.00 bis 10000.00";
        QTest::newRow("letters refused as ever") << true << 1.0 << "x" << 1.0 << "";
    }
    void typedNumbers()
    {
        QFETCH(bool, decimal);
        QFETCH(double, before);
        QFETCH(QString, typed);
        QFETCH(double, after);
        QFETCH(QString, note);

        QWidget form;
        auto *layout = new QHBoxLayout(&form);
        auto *clock = new QSpinBox;
        clock->setRange(0, 12);
        auto *quantity = new QDoubleSpinBox;
        quantity->setLocale(QLocale::c());
        quantity->setRange(0, 10000);
        quantity->setSuffix(QStringLiteral("mm"));
        layout->addWidget(clock);
        layout->addWidget(quantity);
        guardTypedRanges(&form);
        guardTypedRanges(&form); // twice is once
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QAbstractSpinBox *box = decimal ? static_cast<QAbstractSpinBox *>(quantity) : clock;
        if (decimal)
            quantity->setValue(before);
        else
            clock->setValue(int(before));
        const QString shown = box->text();
        const QString seen = typeNumber(box, typed);
        const double value = decimal ? quantity->value() : clock->value();
        QCOMPARE(value, after);
        if (note.isEmpty()) {
            QVERIFY2(!seen.contains(QStringLiteral("passt nicht")), qPrintable(seen));
        } else {
            QVERIFY2(seen.contains(note), qPrintable(seen));
            // The field shows what it held, selected, so that the next number replaces it.
            QCOMPARE(box->text(), shown);
            QVERIFY(box->findChild<QLineEdit *>()->hasSelectedText());
        }
    }

    // After a refusal the user types again: a pause, a deletion or leaving the field ends the
    // refused number, and the next one is taken.
    void typingAgainAfterARefusal()
    {
        QWidget form;
        auto *layout = new QHBoxLayout(&form);
        auto *clock = new QSpinBox;
        clock->setRange(0, 12);
        layout->addWidget(clock);
        guardTypedRanges(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QVERIFY(typeNumber(clock, QStringLiteral("15")).contains(QStringLiteral("0 bis 12")));
        QCOMPARE(clock->value(), 0);
        QTest::keyClick(clock, Qt::Key_Backspace);
        QTest::keyClicks(clock, QStringLiteral("9"));
        QCOMPARE(clock->value(), 9);

        typeNumber(clock, QStringLiteral("13"));
        QCOMPARE(clock->value(), 9);
        QTest::qWait(1600);
        QTest::keyClicks(clock, QStringLiteral("7"));
        QCOMPARE(clock->value(), 7);
    }
};

QTEST_MAIN(TestTypedRange)
#include "tst_typedrange.moc"
