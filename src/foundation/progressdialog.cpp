#include "foundation/progressdialog.h"
#include "ui_progressdialog.h"

#include "foundation/busycursor.h"
#include "foundation/workprogress.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QThread>

#include <limits>

namespace {

// How long an operation on the GUI thread may keep the window from its events: short enough
// that the window follows a drag and a press of "Abbrechen" shows at once, long enough that
// the events take little of the operation's time.
constexpr qint64 kEventPassMs = 40;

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

void ProgressDialog::workReported()
{
    if (QThread::currentThread() != thread()) {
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
