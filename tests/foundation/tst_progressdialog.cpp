#include "foundation/guithread.h"
#include "foundation/progressdialog.h"
#include "foundation/reporter.h"
#include "foundation/workprogress.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

// Counts the times a widget is shown.
class ShowCounter : public QObject
{
public:
    int shows = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

} // namespace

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
    void runHoldsBackWhatTheEarlierWindowsGet_data();
    void runHoldsBackWhatTheEarlierWindowsGet();
    void runEndsWhenCancelled();
    void runShowsTheWindowOnlyAfterItsDelay();
    void runAsksOnTheGuiThread();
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

// While a job runs, what reaches the windows that were there before (a click, a key, a close,
// however the program sends it) starts nothing and closes nothing; the job runs on a thread of
// its own, shows its step in the window, and once it is done the windows answer again.
void TestProgressDialog::runHoldsBackWhatTheEarlierWindowsGet_data()
{
    QTest::addColumn<QString>("event");
    QTest::newRow("click") << QStringLiteral("click");
    QTest::newRow("key") << QStringLiteral("key");
    QTest::newRow("close") << QStringLiteral("close");
}

void TestProgressDialog::runHoldsBackWhatTheEarlierWindowsGet()
{
    QFETCH(QString, event);
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Start"), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int started = 0;
    connect(button, &QPushButton::clicked, [&started] { ++started; });

    const auto deliver = [&] {
        if (event == QLatin1String("click"))
            QTest::mouseClick(button, Qt::LeftButton);
        else if (event == QLatin1String("key"))
            QTest::keyClick(button, Qt::Key_Space);
        else
            return window.close();
        return false;
    };
    ProgressDialog progress;
    WorkProgress work;
    std::atomic<bool> delivered{false};
    bool closed = false;
    // Delivered once the window shows the job's step, so while the job runs.
    QTimer events;
    events.setInterval(0);
    connect(&events, &QTimer::timeout, &window, [&] {
        if (progress.findChild<QLabel *>("label")->text() != QLatin1String("Schritt 1"))
            return;
        events.stop();
        closed = deliver();
        delivered = true;
    });
    events.start();
    std::thread::id jobThread;
    progress.run(work, [&] {
        jobThread = std::this_thread::get_id();
        work.setStep(QStringLiteral("Schritt 1"));
        while (!delivered)
            QThread::msleep(1);
    });
    QVERIFY(delivered);
    QCOMPARE(started, 0);
    QVERIFY(window.isVisible());
    QVERIFY(!closed);
    QVERIFY(jobThread != std::this_thread::get_id());
    QVERIFY(!progress.isVisible());
    QVERIFY(!progress.followed());

    deliver();
    QCOMPARE(started == 0, event == QLatin1String("close"));
    QCOMPARE(window.isVisible(), event != QLatin1String("close"));
}

void TestProgressDialog::runEndsWhenCancelled()
{
    ProgressDialog progress;
    WorkProgress work;
    work.setTotal(10);
    QTimer::singleShot(0, &progress, [&progress] { progress.findChild<QPushButton *>("cancel")->click(); });
    // The job ends only once it sees the cancel.
    progress.run(work, [&] {
        while (!work.isCancelled())
            QThread::msleep(1);
    });
    QVERIFY(work.isCancelled());
    QVERIFY(!progress.isVisible());
}

// With a delay, a job that ends sooner never shows the window, and a longer one shows it once
// the delay has passed, "Abbrechen" included.
void TestProgressDialog::runShowsTheWindowOnlyAfterItsDelay()
{
    constexpr int delay = 200;
    ProgressDialog progress;
    progress.setShowDelay(delay);
    ShowCounter counter;
    progress.installEventFilter(&counter);
    WorkProgress quick;
    progress.run(quick, [] {});
    QCOMPARE(counter.shows, 0);

    WorkProgress slow;
    QElapsedTimer sinceStart;
    qint64 shownAfter = -1;
    QTimer watch;
    watch.setInterval(1);
    connect(&watch, &QTimer::timeout, &progress, [&] {
        if (shownAfter < 0 && progress.isVisible()) {
            shownAfter = sinceStart.elapsed();
            progress.findChild<QPushButton *>("cancel")->click();
        }
    });
    watch.start();
    sinceStart.start();
    progress.run(slow, [&] {
        while (!slow.isCancelled())
            QThread::msleep(1);
    });
    QCOMPARE(counter.shows, 1);
    QVERIFY2(shownAfter >= delay, qPrintable(QString::number(shownAfter)));
    QVERIFY(!progress.isVisible());
}

// What the job tells or asks the user is shown on the GUI thread, in a window that answers
// while the job waits for it.
void TestProgressDialog::runAsksOnTheGuiThread()
{
    QThread *shownOn = nullptr;
    QString shown;
    const Reporter::Handler previous = Reporter::setHandler([&](Reporter::Kind, const QString &text) {
        shownOn = QThread::currentThread();
        shown = text;
    });
    bool answered = false;
    ProgressDialog progress;
    WorkProgress work;
    progress.run(work, [&] {
        Reporter::notice(QStringLiteral("Hinweis"));
        answered = GuiThread::call([] {
            QDialog question;
            QTimer::singleShot(0, &question, [&question] {
                QTest::keyClick(&question, Qt::Key_Escape);
            });
            return question.exec() == QDialog::Rejected;
        });
    });
    Reporter::setHandler(previous);
    QCOMPARE(shownOn, qApp->thread());
    QCOMPARE(shown, QStringLiteral("Hinweis"));
    QVERIFY(answered);
}

QTEST_MAIN(TestProgressDialog)
#include "tst_progressdialog.moc"
