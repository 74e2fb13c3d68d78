#include "foundation/progressdialog.h"
#include "ui_progressdialog.h"

#include "foundation/busycursor.h"
#include "foundation/workprogress.h"

#include <QApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <limits>

namespace {

// How long an operation on the GUI thread may keep the window from its events: short enough
// that the window follows a drag and a press of "Abbrechen" shows at once, long enough that
// the events take little of the operation's time.
constexpr qint64 kEventPassMs = 40;

bool startsSomething(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// While a job runs, the windows that were there before it began take no input and do not
// close: the progress window, modal to the whole program, keeps the window system's input from
// them once it shows, and this keeps it from the start, and also what the program itself sends
// them (a click it passes on, a close it asks for). Windows made meanwhile (a question of the
// job) answer as usual.
class HoldBack : public QObject
{
public:
    explicit HoldBack(const QWidget *progress)
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != progress)
                m_windows.insert(window);
        }
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~HoldBack() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType() || !startsSomething(event->type())
            || !m_windows.contains(static_cast<QWidget *>(watched)->window()))
            return false;
        // An ignored close keeps the window: close() says so to whoever asked.
        event->ignore();
        return true;
    }

private:
    QSet<const QWidget *> m_windows;
};

} // namespace

ProgressDialog::ProgressDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ProgressDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::CustomizeWindowHint);
    // A fresh bar reports -1; the carry below must start from 0.
    ui->progressBarFine->setValue(0);
    ui->progressBar->setValue(0);
    connect(ui->progressBarFine, &QProgressBar::valueChanged, this,
            &ProgressDialog::fineValueChanged);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_cancel = new QPushButton(tr("Abbrechen"), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_cancel->setAutoDefault(false);
    m_cancel->hide();
    buttons->addWidget(m_cancel);
    ui->verticalLayout->addLayout(buttons);
    connect(m_cancel, &QPushButton::clicked, this, &ProgressDialog::cancelWork);
}

ProgressDialog::~ProgressDialog()
{
    follow(nullptr);
    delete ui;
}

void ProgressDialog::setText(const QString &text)
{
    ui->label->setText(text);
}

void ProgressDialog::setMaximum(int max)
{
    ui->progressBar->setMaximum(max);
    fineCarry = 0;
}

void ProgressDialog::setValue(int value)
{
    ui->progressBar->setValue(value);
    fineCarry = 0;
}

QProgressBar *ProgressDialog::progressBar() const
{
    return ui->progressBarFine;
}

void ProgressDialog::hideFineProgress()
{
    ui->progressBarFine->hide();
    ui->label_2->hide();
}

void ProgressDialog::fineValueChanged(int value)
{
    if (value > 0) {
        QProgressBar *total = ui->progressBar;
        qint64 next = qint64(total->value()) + value - fineCarry;
        // A bar ignores values beyond its range, which would freeze the total just short of
        // the end when a worker's units round up; stop at the maximum instead.
        if (total->maximum() > total->minimum())
            next = qBound<qint64>(total->minimum(), next, total->maximum());
        total->setValue(int(next));
    }
    fineCarry = value;
}

void ProgressDialog::follow(WorkProgress *work)
{
    if (m_work && !m_workLifetime.expired())
        m_work->setReportHandler(nullptr);
    m_work = work;
    m_workLifetime = work ? work->lifetime() : std::weak_ptr<const void>();
    m_cancel->setVisible(work);
    m_cancel->setEnabled(true);
    m_busy.reset();
    if (!work)
        return;
    setWindowModality(Qt::ApplicationModal);
    m_busy = std::make_unique<BusyCursor>(Qt::BusyCursor);
    m_sinceEvents.invalidate();
    work->setReportHandler([this] { workReported(); });
    showWork();
}

void ProgressDialog::run(WorkProgress &work, const std::function<void()> &job)
{
    follow(&work);
    QTimer late;
    late.setSingleShot(true);
    // A coarse timer may fire up to a twentieth early: the window would flash up for work that
    // ends within its delay.
    late.setTimerType(Qt::PreciseTimer);
    connect(&late, &QTimer::timeout, this, &QWidget::show);
    if (m_showDelayMs > 0)
        late.start(m_showDelayMs);
    else
        show();
    m_runningJob = true;
    {
        const HoldBack holdBack(this);
        // A thread of the job's own: the job may itself wait for work of the global pool (a
        // parallel deletion), which must not wait for the thread the job holds; and a pool
        // kept between jobs would name threads that a forked process does not have.
        QThreadPool thread;
        QFutureWatcher<void> watcher;
        QEventLoop loop;
        connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(QtConcurrent::run(&thread, job));
        if (!watcher.isFinished())
            loop.exec();
        // A quit of the program (the session ends) ends every event loop at once: the job is
        // cancelled, and still has to end first; it may ask the user on its way.
        if (!watcher.isFinished())
            work.cancel();
        while (!watcher.isFinished())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    m_runningJob = false;
    follow(nullptr);
    hide();
}

void ProgressDialog::workReported()
{
    if (QThread::currentThread() != thread()) {
        // The job of run() waits until the window shows its report: what the user sees is
        // where the job is, and "Abbrechen" stops it within a step of that.
        if (m_runningJob) {
            QMetaObject::invokeMethod(this, [this] { showWork(); }, Qt::BlockingQueuedConnection);
            return;
        }
        // One update waits in the window's queue at a time, however often the worker reports.
        if (!m_updatePosted.exchange(true)) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_updatePosted = false;
                    showWork();
                },
                Qt::QueuedConnection);
        }
        return;
    }
    showWork();
    if (m_sinceEvents.isValid() && m_sinceEvents.elapsed() < kEventPassMs)
        return;
    QCoreApplication::processEvents();
    m_sinceEvents.start();
}

void ProgressDialog::showWork()
{
    if (!m_work)
        return;
    const QString step = m_work->step();
    if (!step.isEmpty())
        ui->label->setText(step);
    const qint64 total = m_work->total();
    const qint64 done = m_work->done();
    // Bytes of a large copy do not fit a bar's int: the bar counts in larger units then.
    const qint64 unit = total / std::numeric_limits<int>::max() + 1;
    QProgressBar *bar = ui->progressBar;
    bar->setMaximum(int(total / unit));
    bar->setValue(int(qBound<qint64>(0, done, total) / unit));
    fineCarry = 0;
}

void ProgressDialog::cancelWork()
{
    if (!m_work)
        return;
    m_work->cancel();
    // Pressed once is enough; the operation stops at its next step.
    m_cancel->setEnabled(false);
}

void ProgressDialog::reject()
{
    if (m_work) {
        cancelWork();
        return;
    }
    QDialog::reject();
}
