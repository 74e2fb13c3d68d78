/*
 * Runs the disc-writing dialog. It stays disabled until a deferred init lists the recorders, then
 * checks the medium in the chosen recorder against the measured image size to fill the capacity
 * bar. setData measures the image, caching the size in m_imageSizeMB. Any failure in listing,
 * measuring or checking goes through reportFailure, which sets m_failed so that later steps and
 * exec return at once. A burn runs a Burner thread inside a local event loop, taking progress
 * through updateProgress and a failure text through its error signal, and then shows the outcome.
 */
#include "project/burner/dvddialog.h"
#include "ui_dvddialog.h"

#include "foundation/messagedialog.h"
#include "project/burner/burner.h"
#include "project/burner/discdrive.h"
#include "project/burner/discimage.h"

#include <QEventLoop>
#include <QSignalBlocker>
#include <QTime>
#include <QTimer>

namespace {

QString twoDecimals(double value)
{
    // Fixed notation with two digits after the point: 4.7 gives "4.70".
    return QStringLiteral("%1").arg(value, 0, 'f', 2);
}

QString minutesAndSeconds(long seconds)
{
    // The seconds are laid on a midnight time and printed as minutes and seconds: 125 gives
    // "02:05".
    return QTime(0, 0).addSecs(int(seconds)).toString(QStringLiteral("mm:ss"));
}

} // namespace

DVDDialog::DVDDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DVDDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    ui->close->hide();
    // A running write cannot be stopped without spoiling the disc, so no cancel is offered.
    ui->cancel->hide();
    ui->startBurning->setEnabled(false);
    setEnabled(false);
    // init runs from the event loop, after a setData called straight after construction. That
    // setData only measures the image, because with no recorders yet checkMedium returns early;
    // the medium is checked in init.
    QTimer::singleShot(1, this, &DVDDialog::init);
}

DVDDialog::~DVDDialog()
{
    delete ui;
}

void DVDDialog::setData(const QStringList &paths, const QString &name)
{
    m_paths = paths;
    // Reset so that imageSize measures the new paths instead of returning the cached value.
    m_imageSizeMB = 0;
    imageSize();
    if (m_failed)
        return;
    ui->name->setText(name);
    checkMedium();
}

int DVDDialog::exec()
{
    // A failure before the dialog was shown has closed it already.
    if (m_failed)
        return QDialog::Rejected;
    return QDialog::exec();
}

void DVDDialog::reject()
{
    if (m_burning)
        return;
    QDialog::reject();
}

void DVDDialog::init()
{
    if (m_failed)
        return;
    DISC_MILESTONE("DVDDialog::initRecorder", QString());
    Disc::Failure failure;
    m_recorders = Disc::recorders(&failure);
    if (failure.failed()) {
        reportFailure(failure);
        return;
    }
    DISC_MILESTONE("DVDDialog::initRecorder",
                   QStringLiteral("%1 recorders").arg(m_recorders.size()));
    {
        // Without the blocker, each addItem could fire currentIndexChanged and check the medium
        // while the list is still filling; the one check follows below.
        const QSignalBlocker blocker(ui->recorderBox);
        ui->recorderBox->clear();
        for (const Disc::Recorder &recorder : qAsConst(m_recorders)) {
            ui->recorderBox->addItem(
                QStringLiteral("%1 %2").arg(recorder.vendor, recorder.product));
        }
        // With no recorder the index stays -1, so checkMedium does nothing and startBurning stays
        // disabled.
        m_recorder = m_recorders.isEmpty() ? -1 : 0;
        ui->recorderBox->setCurrentIndex(m_recorder);
    }
    checkMedium();
    if (!m_failed)
        setEnabled(true);
}

void DVDDialog::on_recorderBox_currentIndexChanged(int index)
{
    // Clearing the box reports index -1.
    if (index < 0 || index >= m_recorders.size())
        return;
    m_recorder = index;
    checkMedium();
}

void DVDDialog::on_reloadRecorder_clicked()
{
    checkMedium();
}

double DVDDialog::imageSize()
{
    // A size above 0 is cached; an empty path list gives 0 without measuring.
    if (m_imageSizeMB > 0 || m_paths.isEmpty())
        return m_imageSizeMB;
    Disc::Failure failure;
    const qint64 blocks = DiscImage::blocksOf(m_paths, &failure);
    if (blocks < 0) {
        reportFailure(failure);
        return 0;
    }
    // Blocks count 2 KB each: 512 blocks give 1 MB.
    m_imageSizeMB = double(blocks) * 2 / 1024;
    return m_imageSizeMB;
}

void DVDDialog::checkMedium()
{
    if (m_failed || m_recorder < 0 || m_recorder >= m_recorders.size())
        return;
    Disc::Failure failure;
    const Disc::Medium medium = Disc::medium(m_recorders.at(m_recorder).uniqueId, &failure);
    if (failure.failed()) {
        reportFailure(failure);
        return;
    }
    const CapacityBar bar = capacityBar(medium, imageSize());
    // imageSize may have reported a failure and closed the dialog during capacityBar's argument.
    if (m_failed)
        return;
    ui->recorderProgress->setValue(bar.value);
    ui->recorderProgress->setFormat(bar.text);
    ui->startBurning->setEnabled(bar.startEnabled);
}

DVDDialog::CapacityBar DVDDialog::capacityBar(const Disc::Medium &medium, double neededMB)
{
    CapacityBar bar;
    if (medium.state != Disc::MediumState::Blank) {
        const bool full = medium.state == Disc::MediumState::Full;
        bar.text = full ? tr("Disk ist voll!") : tr("Keine Disk!");
        return bar;
    }
    // Sectors are 2 KB as well: 2,295,104 sectors give 4482.625 MB, shown as "4.38" when not
    // measured in MB.
    const double freeMB = double(medium.freeSectors) * 2 / 1024;
    const bool inMB = medium.measuredInMB();
    const QString freeText = twoDecimals(inMB ? freeMB : freeMB / 1024);
    // A too-large image fills the bar and leaves startEnabled false, so no burn can start.
    if (neededMB > freeMB) {
        bar.value = 100;
        bar.text = inMB ? tr("Zu viele Daten! %1 MB(%2 MB frei)")
                              .arg(twoDecimals(neededMB), freeText)
                        : tr("Zu viele Daten! %1 GB(%2 GB frei)")
                              .arg(twoDecimals(neededMB / 1024), freeText);
        return bar;
    }
    // A blank medium without a free sector can only take an empty image: nothing to share.
    bar.value = freeMB > 0 ? qRound(neededMB / freeMB * 100) : 0;
    // Example: 700 MB needed and 4482.625 MB free give value qRound(15.6) = 16 and the text
    // "700.00 MB(4.38 GB frei)".
    if (inMB)
        bar.text = tr("%1 MB(%2 MB frei)").arg(twoDecimals(neededMB), freeText);
    else if (neededMB < 1024)
        bar.text = tr("%1 MB(%2 GB frei)").arg(twoDecimals(neededMB), freeText);
    else
        bar.text = tr("%1 GB(%2 GB frei)").arg(twoDecimals(neededMB / 1024), freeText);
    bar.startEnabled = true;
    return bar;
}

void DVDDialog::on_startBurning_clicked()
{
    if (m_burning || m_recorder < 0 || m_recorder >= m_recorders.size())
        return;
    QString name = ui->name->text();
    if (name.isEmpty()) {
        name = tr("Projekt");
        ui->name->setText(name);
    }
    ui->name->setEnabled(false);
    ui->recorderProgress->setEnabled(false);
    ui->groupBox->setEnabled(false);
    ui->startBurning->setEnabled(false);
    ui->reject->hide();
    ui->close->show();
    ui->close->setEnabled(false);
    ui->burnInfo->setText(tr("CD/DVD wird geschrieben... "));
    ui->burnProgress->setValue(0);
    // A maximum of 0 makes the bar a busy indicator until updateProgress sets a real maximum.
    ui->burnProgress->setMaximum(0);
    // Paints the disabled controls and the new text before the burn starts.
    QCoreApplication::processEvents();
    m_burning = true;

    QString failureText;
    m_burner = std::make_unique<Burner>();
    m_burner->setup(m_recorders.at(m_recorder).uniqueId, name, m_paths);
    connect(m_burner.get(), &Burner::updateData, this, &DVDDialog::updateProgress);
    connect(m_burner.get(), &Burner::error, this,
            [&failureText](const QString &text) { failureText = text; });
    QEventLoop loop;
    // Queued, so that the progress and a failure posted before the end are handled before it.
    connect(m_burner.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    m_burner->start(QThread::TimeCriticalPriority);
    // Keeps the dialog responding to progress signals while this method waits for the thread to
    // end.
    loop.exec();

    const bool failed = !failureText.isEmpty();
    ui->burnProgress->setMaximum(1);
    ui->burnProgress->setValue(failed ? 0 : 1);
    ui->time->clear();
    ui->burnInfo->setText(tr("CD/DVD wird geschrieben... ")
                          + (failed ? tr("fehlgeschlagen!") : tr("abgeschlossen!")));
    ui->close->setEnabled(true);
    ui->reject->setEnabled(true);
    // The Burner thread has finished by now, since its finished signal ended the loop.
    m_burner.reset();
    m_burning = false;
    if (failed) {
        MessageDialog box(failureText, MessageDialog::Ok, MessageDialog::NoTimeout, this);
        box.exec();
    }
}

void DVDDialog::updateProgress(long currentAddress, long cnt, long currentTime, long remainingTime,
                               long totalTime)
{
    Q_UNUSED(remainingTime)
    ui->time->setText(QStringLiteral("%1 / %2").arg(minutesAndSeconds(currentTime),
                                                    minutesAndSeconds(totalTime)));
    // cnt becomes the bar's range and currentAddress its position.
    ui->burnProgress->setMaximum(int(cnt));
    ui->burnProgress->setValue(int(currentAddress));
}

void DVDDialog::on_close_clicked()
{
    accept();
}

void DVDDialog::on_reject_clicked()
{
    reject();
}

void DVDDialog::reportFailure(const Disc::Failure &failure)
{
    // The box is a child of this dialog, which is disabled while it starts up; a disabled box
    // could not be answered.
    setEnabled(true);
    MessageDialog box(Disc::failureText(failure), MessageDialog::Ok, MessageDialog::NoTimeout, this);
    box.exec();
    // Set only after the box is answered. When the dialog is not yet shown, exec later sees the
    // flag and returns Rejected without showing it.
    m_failed = true;
    if (isVisible())
        QDialog::reject();
}
