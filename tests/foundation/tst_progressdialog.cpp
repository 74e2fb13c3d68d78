#include "foundation/progressdialog.h"
#include "foundation/workprogress.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <thread>

class TestProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void carry_data();
    void carry();
    void totalStopsAtMaximum();
    void hideFineProgress();
    void followingShowsTheWork_data();
    void followingShowsTheWork();
    void cancelButtonAndEscapeCancel();
    void reportsFromAnotherThreadArrive();
    void workOnThisThreadLetsTheButtonAnswer();
};

void TestProgressDialog::form()
{
    ProgressDialog dialog;
    auto *caption = dialog.findChild<QLabel *>("label");
    auto *totalCaption = dialog.findChild<QLabel *>("label_2");
    auto *fine = dialog.findChild<QProgressBar *>("progressBarFine");
    auto *total = dialog.findChild<QProgressBar *>("progressBar");
    QVERIFY(caption && totalCaption && fine && total);

    QCOMPARE(dialog.objectName(), QStringLiteral("ProgressDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Fortschritt"));
    QCOMPARE(caption->text(), QStringLiteral("TextLabel"));
    QCOMPARE(totalCaption->text(), QStringLiteral("Gesamt:"));
    QCOMPARE(dialog.progressBar(), fine);
    QCOMPARE(fine->alignment(), Qt::AlignCenter);
    QCOMPARE(total->alignment(), Qt::AlignCenter);
    // A fresh QProgressBar reports -1; both bars must start at 0.
    QCOMPARE(fine->value(), 0);
    QCOMPARE(total->value(), 0);
    QVERIFY(dialog.windowFlags() & Qt::CustomizeWindowHint);
    QVERIFY(dialog.windowFlags() & Qt::WindowTitleHint);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));

    dialog.setText(QStringLiteral("Kopiere..."));
    QCOMPARE(caption->text(), QStringLiteral("Kopiere..."));
}

// Each step is "f<n>" (the worker sets the item bar to n) or "t<n>" (the caller sets the
// total to n); "totals" holds the total bar after each step.
void TestProgressDialog::carry_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("totals");

    QTest::newRow("increments of the item bar")
        << QStringList{"f10", "f30", "f0", "f20"} << QList<int>{10, 30, 30, 50};
    QTest::newRow("setValue resets the carry")
        << QStringList{"f30", "t5", "f40"} << QList<int>{30, 5, 45};
    QTest::newRow("a restarted item counts from 0")
        << QStringList{"f50", "f0", "f50", "f0", "f25"} << QList<int>{50, 50, 100, 100, 125};
    QTest::newRow("negative item values only become the carry")
        << QStringList{"f-5", "f10"} << QList<int>{0, 15};
}

void TestProgressDialog::carry()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, totals);

    ProgressDialog dialog;
    auto *total = dialog.findChild<QProgressBar *>("progressBar");
    QVERIFY(total);
    dialog.setMaximum(1000);
    dialog.progressBar()->setRange(-100, 1000);

    for (int i = 0; i < steps.size(); ++i) {
        const int n = steps[i].mid(1).toInt();
        if (steps[i].startsWith('f'))
            dialog.progressBar()->setValue(n);
        else
            dialog.setValue(n);
        QCOMPARE(total->value(), totals[i]);
    }
}

void TestProgressDialog::totalStopsAtMaximum()
{
    ProgressDialog dialog;
    auto *total = dialog.findChild<QProgressBar *>("progressBar");
    QVERIFY(total);
    dialog.setMaximum(100);
    dialog.progressBar()->setRange(0, 500);

    dialog.progressBar()->setValue(90);
    QCOMPARE(total->value(), 90);
    // A worker whose units round up overshoots the total; the bar ends full, not stuck at 90.
    dialog.progressBar()->setValue(120);
    QCOMPARE(total->value(), 100);
}

void TestProgressDialog::hideFineProgress()
{
    ProgressDialog dialog;
    dialog.show();
    dialog.hideFineProgress();
    QVERIFY(dialog.findChild<QLabel *>("label")->isVisible());
    QVERIFY(dialog.findChild<QProgressBar *>("progressBar")->isVisible());
    QVERIFY(!dialog.findChild<QLabel *>("label_2")->isVisible());
    QVERIFY(!dialog.findChild<QProgressBar *>("progressBarFine")->isVisible());
}

// The total bar follows the work; a total beyond an int (bytes of a large copy) is shown in
// larger units, so that the bar still ends full and stands half way at half.
void TestProgressDialog::followingShowsTheWork_data()
{
    QTest::addColumn<qint64>("total");
    QTest::newRow("pages") << qint64(200);
    QTest::newRow("ten gigabytes") << qint64(10) * 1024 * 1024 * 1024;
}

void TestProgressDialog::followingShowsTheWork()
{
    QFETCH(qint64, total);
    ProgressDialog dialog;
    auto *bar = dialog.findChild<QProgressBar *>("progressBar");
    auto *cancel = dialog.findChild<QPushButton *>("cancel");
    QVERIFY(bar && cancel);
    QVERIFY(cancel->isHidden());
    QVERIFY(!QGuiApplication::overrideCursor());

    WorkProgress work;
    dialog.follow(&work);
    QVERIFY(!cancel->isHidden());
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    // The button can still be pressed: the cursor says busy, not blocked.
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);

    work.setTotal(total);
    work.advance(total / 2);
    QCOMPARE(bar->value() * 2, bar->maximum());
    work.advance(total - total / 2);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(bar->maximum() > 0);

    dialog.follow(nullptr);
    QVERIFY(cancel->isHidden());
    QVERIFY(!QGuiApplication::overrideCursor());
    // No longer followed: a report reaches nobody.
    work.advance(1);
}

void TestProgressDialog::cancelButtonAndEscapeCancel()
{
    for (const bool escape : {false, true}) {
        ProgressDialog dialog;
        WorkProgress work;
        dialog.follow(&work);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *cancel = dialog.findChild<QPushButton *>("cancel");
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            cancel->click();
        QVERIFY(work.isCancelled());
        QVERIFY(!cancel->isEnabled());
        // The window stays until the work has stopped and its owner closes it.
        QVERIFY(dialog.isVisible());
    }
    // A window that follows nothing closes on Escape as before.
    ProgressDialog plain;
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QTest::keyClick(&plain, Qt::Key_Escape);
    QVERIFY(!plain.isVisible());
}

void TestProgressDialog::reportsFromAnotherThreadArrive()
{
    ProgressDialog dialog;
    auto *bar = dialog.findChild<QProgressBar *>("progressBar");
    WorkProgress work;
    dialog.follow(&work);
    std::thread worker([&work] {
        work.setTotal(1000);
        for (int i = 0; i < 1000; ++i)
            work.advance();
    });
    worker.join();
    // Through the window's own event loop.
    QTRY_COMPARE(bar->value(), 1000);
    QCOMPARE(bar->maximum(), 1000);
}

// Work on the GUI thread that reports step by step gets its "Abbrechen" pressed in between:
// the dialog handles the events, the work only looks whether it was cancelled.
void TestProgressDialog::workOnThisThreadLetsTheButtonAnswer()
{
    ProgressDialog dialog;
    WorkProgress work;
    dialog.follow(&work);
    dialog.show();
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.findChild<QPushButton *>("cancel")->click(); });
    int steps = 0;
    work.setTotal(100000);
    while (!work.isCancelled() && steps < 100000) {
        QThread::usleep(100);
        work.advance();
        ++steps;
    }
    QVERIFY(work.isCancelled());
    QVERIFY(steps < 100000);
}

QTEST_MAIN(TestProgressDialog)
#include "tst_progressdialog.moc"
