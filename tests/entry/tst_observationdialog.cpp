/*
 * Checks, per inspection standard, which observation dialog makeObservationDialog builds for an
 * inspection made by makeInspection, and then drives that dialog only through the
 * ObservationDialog interface. Each data row gives a norm kind, the expected dialog class name and
 * the code a photo should write; an empty class name means no dialog is expected. The test sets a
 * time, then a photo, then a whole record, and reads each result back through damage().
 */
#include "entry/observationdialog.h"

#include "entry/endamagedatadialog.h"
#include "entry/isybau2001damagedialog.h"
#include "support/model/inspections.h"
#include "support/testenv.h"

#include <QTime>
#include <QtTest>

// Every standard gets the dialog that knows its codes, reached through the one interface the
// main window uses.
class TestObservationDialog : public QObject
{
    Q_OBJECT

private slots:
    // The environment is made once, before the first row, and is kept until the test object is
    // destroyed.
    void initTestCase() { env.reset(new TestEnvironment); }

    void dialogOfEachStandard_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("photoCode");
        QTest::newRow("free text") << int(NormFreetext) << QString() << QString();
        QTest::newRow("ATV") << int(NormATV) << "Isybau2001DamageDialog" << "FOTO";
        QTest::newRow("ISYBAU 2001") << int(NormIsybau2001) << "Isybau2001DamageDialog" << "FOTO";
        QTest::newRow("EN 13508-2") << int(NormEN135082) << "ENDamageDataDialog" << "BDA";
        QTest::newRow("ISYBAU 2006") << int(NormIsybau2006) << "ENDamageDataDialog" << "BDA";
        QTest::newRow("DWA-M 149-2") << int(NormDWAM1492) << "ENDamageDataDialog" << "BDA";
        QTest::newRow("DanDas") << int(NormDanDas) << "ENDamageDataDialog" << "BDA";
    }
    void dialogOfEachStandard()
    {
        QFETCH(int, kind);
        QFETCH(QString, dialog);
        QFETCH(QString, photoCode);
        const std::unique_ptr<Investigation> inspection = makeInspection(kind);
        QCOMPARE(inspection->normKind(), kind);
        const std::unique_ptr<ObservationDialog> made = makeObservationDialog(inspection.get());
        // The free-text row expects a null dialog, and the interface checks below need a dialog,
        // so this row ends here.
        if (dialog.isEmpty()) {
            QVERIFY(!made);
            return;
        }
        QVERIFY(made);
        QCOMPARE(QLatin1String(made->metaObject()->className()), dialog);
        // Driven through the interface, as the main window drives it.
        made->setTime(QTime(0, 0, 30));
        QCOMPARE(made->damage().videoTime, QTime(0, 0, 30));
        // setPhoto moves the video time just as setTime does and also writes the standard's photo
        // code: FOTO for the 2001-style dialog and BDA for the EN-style one.
        made->setPhoto(QTime(0, 1, 2));
        QCOMPARE(made->damage().videoTime, QTime(0, 1, 2));
        QCOMPARE(made->damage().code, photoCode);
        ObservationRecord record;
        record.code = photoCode;
        record.remark = QStringLiteral("Anmerkung");
        made->setDamage(record);
        QCOMPARE(made->damage().remark, QStringLiteral("Anmerkung"));
    }

private:
    std::unique_ptr<TestEnvironment> env;
};

// QTEST_MAIN creates the application object that the dialogs need and runs each slot once per data
// row.
QTEST_MAIN(TestObservationDialog)
#include "tst_observationdialog.moc"
