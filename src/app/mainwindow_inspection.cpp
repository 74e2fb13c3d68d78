#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "app/observationtable.h"

#include "foundation/busycursor.h"
#include "foundation/config.h"
#include "foundation/filedirnamedialog.h"
#include "foundation/filehelper.h"
#include "foundation/global.h"
#include "foundation/inputlistdialog.h"
#include "foundation/messagedialog.h"
#include "foundation/platform/platform.h"
#include "foundation/progressdialog.h"
#include "foundation/reporter.h"
#include "foundation/workprogress.h"
#include "entry/enmaindatadialog.h"
#include "entry/isybau2001maindialog.h"
#include "entry/observationdialog.h"
#include "entry/observationentry.h"
#include "entry/startnewinvestdialog.h"
#include "view3d/camera.h"
#include "view3d/connectedinspection.h"
#include "model/investigation.h"
#include "model/standards.h"
#include "reports/printdialog.h"
#include "project/project.h"
#include "project/project3d.h"
#include "video/videofinalyzer.h"
#include "video/videoform.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPointer>

#include <memory>

namespace {

// A photo is tied to the selected observation when the video stands this close to it.
constexpr int kPhotoTieSeconds = 5;

// Lays out at once what the window's last changes left to lay out. A changed size hint climbs
// the layouts one level per round of events, and the window repainted between the rounds:
// opening an inspection painted the window four to six times before its table showed.
void layOutNow()
{
    class Delivered : public QObject
    {
    public:
        int count = 0;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::LayoutRequest ? 1 : 0;
            return false;
        }
    };
    Delivered delivered;
    QCoreApplication::instance()->installEventFilter(&delivered);
    // A layout that keeps asking for itself again would not hold the window for long.
    for (int level = 0; level < 32; ++level) {
        delivered.count = 0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (delivered.count == 0)
            break;
    }
    QCoreApplication::instance()->removeEventFilter(&delivered);
}

} // namespace

void MainWindow::registerInspectionCommands()
{
    const QString section = tr("Untersuchung");
    inspectionKeys.projectsSection = tr("Projekte");
    inspectionKeys.open = commandKey(section, tr("Öffnen"));
    inspectionKeys.finalize = commandKey(section, tr("Finalisieren"));
    commands.insert(inspectionKeys.open, &MainWindow::openInspectionFile);
    commands.insert(keys.inspectionSave, &MainWindow::saveInspectionCommand);
    commands.insert(keys.inspectionClose, &MainWindow::closeInspectionCommand);
    commands.insert(keys.inspectionPrint, &MainWindow::printInspection);
    commands.insert(keys.inspectionStart, &MainWindow::startInspection);
    commands.insert(inspectionKeys.finalize, &MainWindow::finalizeInspection);

    connect(ui->mainDataWidget, &MainDataWidget::dataChanged, this, &MainWindow::mainData_changed);
    connect(ui->videoWidget, &VideoForm::wantPicture, this, &MainWindow::photo_requested);
}

// Opening and adjusting ------------------------------------------------------------------------

void MainWindow::openInspectionByName(const QString &name)
{
    // The header panel, the video and the observation table follow the inspection.
    const BusyCursor busy;
    if (project) {
        qDebug() << "InvestigationFromName" << name;
        investigation = project->inspectionByName(name);
        // A video copied beside the inspection, or taken away, since the project was read.
        if (investigation && !QFileInfo(investigation->videoFile()).isFile())
            investigation->setVideoFile(FileHelper::videoFileFor(investigation->filePath()));
    }
    qDebug() << "Update Investigation";
    adjustUi();
}

void MainWindow::adjustUi()
{
    qDebug() << "Adjust UI";
    ToolBox *box = ui->toolBox;
    const int observationTab = ui->fileWidget->indexOf(ui->tab_3);
    if (!investigation) {
        if (observationTab >= 0)
            ui->fileWidget->removeTab(observationTab);
        for (const QString &k : {keys.inspectionSave, keys.inspectionClose, keys.inspectionPrint, inspectionKeys.finalize})
            box->setEnabled(k, false);
        box->setVisible(inspectionKeys.projectsSection, true);
        ui->mainDataWidget->setEnabled(false);
        ui->mainDataWidget->setInvestigation(nullptr);
        ui->videoWidget->on_stop_clicked();
        // The area goes black: the picture of an inspection that is gone would pass for the
        // video of whatever the user opens next.
        ui->videoWidget->setFile(QString());
        ui->videoWidget->setPlayEnabled(false);
    } else {
        for (const QString &k : {keys.inspectionSave, keys.inspectionClose, keys.inspectionPrint})
            box->setEnabled(k, true);
        const bool standard = investigation->normKind() != NormFreetext;
        // Runs twice when a new inspection is started: the tab goes in only once.
        if (standard && observationTab < 0)
            ui->fileWidget->insertTab(1, ui->tab_3, tr("Feststellungen"));
        else if (!standard && observationTab >= 0)
            ui->fileWidget->removeTab(observationTab);

        box->setUpdatesEnabled(false);
        box->setVisible(keys.inspectionStart, !standard);
        qDebug() << (standard ? "Untersuchung starten disabled" : "Untersuchung starten enabled");
        box->setUpdatesEnabled(true);

        ui->mainDataWidget->setEnabled(standard);
        ui->mainDataWidget->setInvestigation(investigation);

        const QString video = investigation->videoFile();
        // Finalizing re-encodes the inspection's video; without one there is nothing to do.
        box->setEnabled(inspectionKeys.finalize, !video.isEmpty());
        ui->videoWidget->setFile(video);
        if (!video.isEmpty()) {
            ui->videoWidget->setPlayEnabled(true);
            ui->videoWidget->on_stop_clicked();
        } else {
            ui->videoWidget->on_stop_clicked();
            ui->videoWidget->setPlayEnabled(false);
        }
    }
    updateObservationTable();
    updateTitle();
}

void MainWindow::updateObservationTable()
{
    ObservationTable *table = ui->tableWidget;
    qDebug() << "Clear damage table.";
    if (!investigation) {
        table->observations()->setRows({});
        return;
    }
    // The rows come in distance order, each knowing its observation's index in the
    // inspection's list. The table describes and fits a row only once it shows it; a row asked
    // for after its inspection went shows no text rather than another's.
    qDebug() << "Fill damages list.";
    const QPointer<const Investigation> described(investigation);
    table->observations()->setRows(investigation->observationRows(Investigation::RowTexts::Later),
                                   [described](int observation) {
                                       return described ? described->observationText(observation, false) : QString();
                                   });
    showObservationHeaders();
    qDebug() << "Adjust column widths.";
    // Wide enough for the usual distances and codes, and for the column's title.
    const QFontMetrics metrics(table->font());
    const QHeaderView *header = table->horizontalHeader();
    table->setColumnWidths({qMax(metrics.horizontalAdvance(QStringLiteral("  +000.00m")), header->sectionSizeHint(0)),
                            qMax(metrics.horizontalAdvance(QStringLiteral("ABCDEFGH")), header->sectionSizeHint(1)), 300});
}

void MainWindow::showObservationHeaders()
{
    ui->tableWidget->observations()->setHeaders({tr("Station"), tr("Kürzel"), tr("Feststellung")});
}

void MainWindow::on_investList_itemDoubleClicked(QTableWidgetItem *item)
{
    if (!item)
        return;
    if (investigation) {
        qDebug() << "Check for changes to save";
        if (investigationChanged) {
            MessageDialog question(
                tr("Untersuchung \"%1\" speichern?\nÄnderungen gehen sonst verloren!").arg(investigation->fileName()),
                MessageDialog::Yes | MessageDialog::No | MessageDialog::Cancel, MessageDialog::NoTimeout, this);
            const int answer = question.exec();
            if (answer == MessageDialog::Yes) {
                if (!saveInspection())
                    return;
            } else if (answer == MessageDialog::No) {
                discardInspectionEdits();
            } else {
                return; // "Abbrechen" and Escape keep everything as it is
            }
            investigationChanged = false;
        }
    }
    const int row = item->row();
    qDebug() << "Open investigation row:" << row;
    const QTableWidgetItem *named = ui->investList->item(row, 0);
    openInspectionByName(named ? named->data(Qt::UserRole).toString() : QString());
    if (investigation && !investigation->observations().isEmpty() && ui->fileWidget->count() > 1)
        ui->fileWidget->setCurrentIndex(1);
    layOutNow();
}

void MainWindow::on_tableWidget_clicked(const QModelIndex &cell)
{
    qDebug() << "on_tableWidget_cellClicked";
    ui->tableWidget->setCurrentCell(cell.row(), 0);
    const int index = ui->tableWidget->observations()->observationAt(cell.row());
    if (!investigation || index < 0 || index >= investigation->observations().size())
        return;
    ui->videoWidget->seekToPicture(investigation->observations().at(index).videoTime);
}

void MainWindow::on_tableWidget_doubleClicked(const QModelIndex &cell)
{
    Q_UNUSED(cell)
    qDebug() << "on_tableWidget_cellDoubleClicked";
    on_editInvestigation_clicked();
}

void MainWindow::mainData_changed()
{
    markInspectionChanged();
}

void MainWindow::markInspectionChanged()
{
    investigationChanged = true;
    if (investigation)
        investigation->setChanged(true);
}

void MainWindow::discardInspectionEdits()
{
    // Only a project keeps the inspection after it was closed; a later save of the project would
    // write the edits the user just declined.
    if (!project || !investigation || investigation->normKind() == NormFreetext)
        return;
    const QString path = investigation->filePath();
    if (QFileInfo(path).isFile())
        investigation->load(path);
    investigation->setChanged(false);
}

// Photo files ----------------------------------------------------------------------------------

QString MainWindow::photoPath(const QString &name) const
{
    if (!investigation || !FileHelper::isPlainFileName(name)) {
        qDebug() << "Photo name refused, no file is touched:" << name;
        return QString();
    }
    return QDir(investigation->folder()).filePath(name);
}

void MainWindow::removePhoto(const QString &name)
{
    const QString path = photoPath(name);
    if (!path.isEmpty())
        QFile::remove(path);
}

bool MainWindow::takeSnapshot(const QString &name, const StillPicture &picture)
{
    const QString path = photoPath(name);
    QString reason;
    if (!path.isEmpty() && VideoForm::savePicture(picture, path, &reason))
        return true;
    // A full disk, a folder that refuses writing or a video without a picture: the observation
    // must not name a photo that is not there, and the user must know it was not taken.
    qDebug() << "No picture could be saved as" << path;
    const QString text = tr("Das Foto %1 konnte nicht gespeichert werden!").arg(QDir::toNativeSeparators(path.isEmpty() ? name : path));
    Reporter::error(reason.isEmpty() ? text : text + QLatin1Char('\n') + reason);
    return false;
}

// Observations -----------------------------------------------------------------------------------

namespace {

// Pauses a playing video for a dialog and lets it play on afterwards.
class PauseScope
{
public:
    explicit PauseScope(VideoForm *video) : m_video(video), m_playing(!video->isPlayEnabled())
    {
        if (m_playing)
            m_video->on_pause_clicked();
    }
    ~PauseScope()
    {
        if (m_playing)
            m_video->on_play_clicked();
    }
    PauseScope(const PauseScope &) = delete;
    PauseScope &operator=(const PauseScope &) = delete;

private:
    VideoForm *m_video;
    bool m_playing;
};

} // namespace

void MainWindow::on_addInvestigation_clicked()
{
    if (!investigation)
        return;
    const std::unique_ptr<ObservationDialog> dialog = makeObservationDialog(investigation, this);
    if (!dialog)
        return;
    // Paused first; the time and the photo are one picture's.
    PauseScope pause(ui->videoWidget);
    const StillPicture still = ui->videoWidget->still();
    dialog->setTime(still.isNull() ? ui->videoWidget->position() : still.time());
    if (dialog->exec() != QDialog::Accepted)
        return;
    ObservationRecord record = dialog->damage();
    if (!record.photoFile.isEmpty() && !takeSnapshot(record.photoFile, still))
        record.photoFile.clear(); // the observation is kept, without the photo
    investigation->addObservation(record);
    if (!record.photoFile.isEmpty()) {
        if (!saveInspection())
            markInspectionChanged();
    } else {
        markInspectionChanged();
    }
    updateObservationTable();
    // The 3D view shows the inspection's observations on its course too.
    recreateLabels();
}

void MainWindow::on_editInvestigation_clicked()
{
    if (!investigation || investigation->observations().isEmpty())
        return;
    const std::unique_ptr<ObservationDialog> dialog = makeObservationDialog(investigation, this);
    if (!dialog)
        return;
    qDebug() << "Pausing Video.";
    PauseScope pause(ui->videoWidget);
    qDebug() << "Selecting initial table row.";
    const ObservationTableModel *rows = ui->tableWidget->observations();
    int row = ui->tableWidget->currentRow();
    if (row < 0 || row >= rows->rowCount())
        row = 0;
    const int index = rows->observationAt(row);
    if (index < 0 || index >= investigation->observations().size())
        return;
    qDebug() << "Saving previous damage data.";
    const ObservationRecord previous = investigation->observations().at(index);
    qDebug() << previous.code;
    qDebug() << "Initializing Damage data.";
    dialog->setDamage(previous);
    // A new photo shows the picture at rest while the dialog was open.
    const StillPicture still = ui->videoWidget->still();
    if (dialog->exec() != QDialog::Accepted)
        return;
    qDebug() << "Replacing current damage table.";
    ObservationRecord result = dialog->damage();
    // The earlier picture stays on disk when a new one is taken, and stays the observation's
    // when the new one could not be written.
    if (!result.photoFile.isEmpty() && result.photoFile != previous.photoFile && !takeSnapshot(result.photoFile, still))
        result.photoFile = previous.photoFile;
    investigation->replaceObservation(index, result);
    if (result.photoFile == previous.photoFile) {
        markInspectionChanged();
    } else {
        if (result.photoFile.isEmpty())
            removePhoto(previous.photoFile);
        if (!saveInspection())
            markInspectionChanged();
    }
    qDebug() << "Update Damages.";
    updateObservationTable();
    qDebug() << "Recreate Labels for 3D View.";
    recreateLabels();
    qDebug() << "Restart video if it was running before.";
}

void MainWindow::on_removeInvestigation_clicked()
{
    if (!investigation || investigation->observations().isEmpty())
        return;
    const ObservationTableModel *rows = ui->tableWidget->observations();
    int row = ui->tableWidget->currentRow();
    if (row < 0 || row >= rows->rowCount())
        row = 0;
    const int index = rows->observationAt(row);
    if (index < 0 || index >= investigation->observations().size())
        return;
    const auto cell = [rows, row](int column) { return rows->index(row, column).data().toString(); };
    MessageDialog question(tr("Eintrag \"%1 %2 %3\" löschen?").arg(cell(0), cell(1), cell(2)),
                           MessageDialog::Yes | MessageDialog::No, MessageDialog::NoTimeout, this);
    question.setEscapeResult(MessageDialog::No);
    if (question.exec() != MessageDialog::Yes)
        return;
    const QString photo = investigation->observations().at(index).photoFile;
    investigation->removeObservation(index);
    if (!photo.isEmpty()) {
        removePhoto(photo);
        if (!saveInspection())
            markInspectionChanged();
    } else {
        markInspectionChanged();
    }
    updateObservationTable();
    recreateLabels();
}

void MainWindow::photo_requested()
{
    if (!investigation)
        return;
    if (!ui->videoWidget->isPlayEnabled())
        ui->videoWidget->on_pause_clicked(); // and it stays paused
    // The time and the photo are one picture's.
    const StillPicture still = ui->videoWidget->still();
    const QTime time = still.isNull() ? ui->videoWidget->position() : still.time();
    const bool standard = investigation->normKind() != NormFreetext;

    if (standard) {
        const int index = ui->tableWidget->currentObservation();
        if (index < 0 || index >= investigation->observations().size()) {
            MessageDialog notice(tr("Bitte wählen Sie zunächst die relevante Feststellung aus!"),
                                 MessageDialog::NoButton, MessageDialog::NoteTimeout, this);
            notice.exec();
            return;
        }
        ObservationRecord tied = investigation->observations().at(index);
        if (qAbs(tied.videoTime.secsTo(time)) <= kPhotoTieSeconds) {
            if (!tied.photoFile.isEmpty())
                return;
            const QString photo = photoFileName(*investigation, ObservationRecord(), time);
            if (!takeSnapshot(photo, still))
                return;
            tied.photoFile = photo;
            investigation->replaceObservation(index, tied);
        } else {
            if (investigation->normKind() == NormDanDas)
                return;
            // A standard other than free text always has its dialog.
            const std::unique_ptr<ObservationDialog> dialog = makeObservationDialog(investigation, this);
            dialog->setPhoto(time);
            if (dialog->exec() != QDialog::Accepted)
                return;
            ObservationRecord record = dialog->damage();
            if (!record.photoFile.isEmpty() && !takeSnapshot(record.photoFile, still))
                record.photoFile.clear(); // the observation is kept, without the photo
            investigation->addObservation(record);
            if (record.photoFile.isEmpty()) {
                // No picture to go with it, but the observation must not go unnoticed.
                markInspectionChanged();
                updateObservationTable();
                recreateLabels();
                return;
            }
        }
        if (!saveInspection())
            markInspectionChanged();
        updateObservationTable();
        recreateLabels();
    } else {
        QStringList taken;
        const QStringList pictures =
            QDir(investigation->folder()).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
        for (const QString &picture : pictures)
            taken << (picture.endsWith(QLatin1String(".jpg")) ? picture.left(picture.size() - 4) : picture);
        FileDirNameDialog dialog(0, this);
        dialog.setExistingNames(taken);
        dialog.setName(QStringLiteral("img_%1").arg(time.toString(QStringLiteral("hhmmss"))));
        if (dialog.exec() != QDialog::Accepted)
            return;
        takeSnapshot(dialog.name() + QStringLiteral(".jpg"), still);
    }
}

// Inspection commands --------------------------------------------------------------------------

bool MainWindow::saveInspection()
{
    if (!investigation)
        return false;
    // A failed write was reported by the writer; the mark stays so that closing still asks.
    if (!investigation->save())
        return false;
    investigationChanged = false;
    return true;
}

void MainWindow::openInspectionFile()
{
    if (project) {
        // The inspections of the open project open from its list: the refusal shows the way there,
        // by the name the list's page has on screen.
        const QString listPage = ui->fileWidget->tabText(ui->fileWidget->indexOf(ui->tab_2));
        MessageDialog refusal(tr("Bitte schließen Sie vorher das Projekt!") + QLatin1Char('\n')
                                  + tr("Eine Untersuchung des Projekts öffnen Sie mit einem Doppelklick auf ihren "
                                       "Namen auf der Seite \"%1\".")
                                        .arg(listPage),
                              MessageDialog::Ok, MessageDialog::NoTimeout, this);
        refusal.exec();
        return;
    }
    const QString filter = QStringLiteral("%1 (%2);;%3 (%4)")
                               .arg(tr("Untersuchung"), Standards::filePatterns().join(QLatin1Char(' ')), tr("Video"),
                                    Global::instance()->videoFilter());
    const QString path = QFileDialog::getOpenFileName(this, tr("Datei öffnen"), Platform::startFolder({}), filter);
    if (path.isEmpty())
        return;
    if (investigation && !closeInspection())
        return;

    bool reported = false;
    std::unique_ptr<Investigation> opened;
    {
        const BusyCursor busy;
        opened = Project::loadInspectionFile(path, &reported);
    }
    if (!opened) {
        if (!reported)
            Reporter::error(tr("Die Datei \"%1\" ist keine Untersuchung, die geöffnet werden kann.")
                                .arg(QDir::toNativeSeparators(path)));
        return;
    }
    // The load reported why; a file that gave nothing at all is not opened as an empty one.
    if (opened->loadResult() == Investigation::LoadResult::Failed)
        return;
    fileInspection = std::move(opened);
    investigation = fileInspection.get();
    investigationChanged = false;
    ui->toolBox->setEnabled(inspectionKeys.projectsSection, false);
    adjustProjectUi();
    adjustUi();
    ui->fileWidget->setCurrentIndex(1);
}

bool MainWindow::closeInspection()
{
    if (investigation) {
        if (investigationChanged) {
            MessageDialog question(
                tr("Untersuchung \"%1\" speichern?\nÄnderungen gehen sonst verloren!").arg(investigation->fileName()),
                MessageDialog::Yes | MessageDialog::No, MessageDialog::NoTimeout, this);
            question.setEscapeResult(MessageDialog::No);
            if (question.exec() == MessageDialog::Yes) {
                if (!saveInspection())
                    return false;
            } else {
                discardInspectionEdits();
            }
        }
        ui->toolBox->setEnabled(inspectionKeys.projectsSection, true);
        ui->toolBox->setVisible(keys.inspectionStart, false);
    }
    investigation = nullptr;
    // One opened from a file goes with it; a project keeps its own.
    fileInspection.reset();
    adjustUi();
    if (!project) {
        ui->investList->clear();
        ui->investList->setRowCount(0);
        ui->fileWidget->setEnabled(false);
    }
    investigationChanged = false;
    return true;
}

void MainWindow::printInspection()
{
    PrintDialog dialog(this);
    if (investigation)
        dialog.setInvestigation(investigation);
    if (project)
        dialog.setPdfFolder(project->folder());
    dialog.exec();
}

void MainWindow::finalizeInspection()
{
    if (!investigation)
        return;
    const QString video = investigation->videoFile();
    if (video.isEmpty()) {
        MessageDialog notice(tr("Zu dieser Untersuchung gibt es kein Video!"), MessageDialog::Ok,
                             MessageDialog::NoTimeout, this);
        notice.exec();
        return;
    }

    BusyScope busy(this);
    setEnabled(false);
    WorkProgress work;
    VideoFinalyzer finalizer(video, OverlayPages());
    finalizer.setWorkProgress(&work);
    QEventLoop loop;
    bool finished = false;
    connect(&finalizer, &VideoFinalyzer::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    {
        ProgressDialog progress;
        progress.hideFineProgress();
        progress.setText(tr("Video wird erstellt..."));
        progress.follow(&work);
        progress.show();

        QElapsedTimer timer;
        timer.start();
        finalizer.finalize();
        if (!finished)
            loop.exec();
        qDebug() << "Finalizing took" << timer.elapsed() << "ms";
        progress.close();
    }
    setEnabled(true);
    if (finalizer.succeeded() || finalizer.wasCancelled()) {
        // The new file is named: it lies beside the video, under another name.
        const QString note = finalizer.succeeded()
                                 ? tr("Erfolgreich abgeschlossen!") + QLatin1Char('\n')
                                       + QDir::toNativeSeparators(VideoFinalyzer::outputPath(video))
                                 : finalizer.errorString();
        MessageDialog done(note, MessageDialog::NoButton, MessageDialog::NoteTimeout, this);
        done.exec();
    } else {
        MessageDialog failure(finalizer.errorString(), MessageDialog::Ok, MessageDialog::NoTimeout, this);
        failure.exec();
    }
}

QStringList MainWindow::offeredStandards(int languageIndex)
{
    QStringList names;
    for (const NormKind kind : Standards::offered(Standards::Offer::Start, Config::languageCode(languageIndex)))
        names << Standards::offeredName(Standards::Offer::Start, kind);
    return names;
}

void MainWindow::startInspection()
{
    if (!investigation)
        return;
    const int language = Global::instance()->config()->language();
    const QStringList standards = offeredStandards(language);
    QString chosen = standards.value(0);
    if (standards.size() > 1) {
        InputListDialog dialog(this);
        dialog.setItems(standards);
        if (dialog.exec() != QDialog::Accepted)
            return;
        chosen = dialog.selectedItem();
    }

    std::unique_ptr<Investigation> next;
    for (const NormKind kind : Standards::offered(Standards::Offer::Start, Config::languageCode(language))) {
        if (chosen == Standards::offeredName(Standards::Offer::Start, kind))
            next = Standards::create(kind, StartNewInvestDialog::catalogueLanguage(language));
    }
    // A standard whose catalogue could not be read in this language has nothing to code with.
    if (!next || next->codes().isEmpty()) {
        MessageDialog notice(tr("Diese Norm ist in Ihrer Sprache derzeit nicht verfügbar!"), MessageDialog::Ok,
                             MessageDialog::NoTimeout, this);
        notice.exec();
        return;
    }

    const QString oldName = investigation->fileName();
    const int dot = oldName.lastIndexOf(QLatin1Char('.'));
    const QString fileName = (dot >= 0 ? oldName.left(dot) : oldName) + Standards::suffix(next->normKind());
    next->setFolder(investigation->folder());
    next->setFileName(fileName);
    next->setVideoFile(investigation->videoFile());
    if (QFileInfo::exists(next->filePath())) {
        MessageDialog refusal(tr("Die Datei \"%1\" existiert bereits!").arg(fileName), MessageDialog::Ok,
                              MessageDialog::NoTimeout, this);
        refusal.exec();
        return;
    }

    // Compared, never read: closing deletes an inspection that belongs to no project.
    Investigation *old = investigation;
    bool written = false;
    if (!closeInspection())
        return;

    if (project) {
        // The project tells the 3D view's courses that show the inspection going: they show the
        // new one in its place.
        const int index = project->inspections().indexOf(old);
        Investigation *replacement = next.release();
        if (index < 0 || !project->replaceInspection(index, replacement))
            project->addInspection(replacement);
        // A project file that could not be written (the store said why) no longer matches the
        // project: closing must still ask.
        projectChanged = !project->save();
        written = replacement->save();
        openInspectionByName(fileName);
        recreateLabels();
    } else {
        fileInspection = std::move(next);
        investigation = fileInspection.get();
        written = investigation->save();
        projectChanged = false;
        // Still an inspection of a file: no project may open over it.
        ui->toolBox->setEnabled(inspectionKeys.projectsSection, false);
        openInspectionByName(fileName);
    }
    // The new file could not be written (the writer said why): closing must still ask.
    if (!written)
        markInspectionChanged();
    ui->videoWidget->on_stop_clicked();

    const bool isybau2001 = Standards::isFixedColumns(investigation->normKind());
    int result = QDialog::Rejected;
    if (isybau2001) {
        Isybau2001MainDialog header(investigation, this);
        result = header.exec();
    } else {
        ENMainDataDialog header(investigation, this);
        result = header.exec();
    }
    if (result == QDialog::Accepted) {
        adjustUi();
        markInspectionChanged();
    }
    updateInspectionList();
    ui->fileWidget->setEnabled(project || investigation);
}
