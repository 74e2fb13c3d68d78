/*
 * Adds the Extras commands, settings and firm data, to the command map, and runs their dialogs
 * under a busy scope. After each dialog, whatever it may have changed is refreshed: the
 * translation, the inspection list, the viewer's label font size or the firm logo.
 */
#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "app/configdialog.h"
#include "app/firmdatadialog.h"
#include "foundation/config.h"
#include "foundation/firmstore.h"
#include "foundation/global.h"
#include "foundation/messagedialog.h"
#include "view3d/viewer3d.h"

void MainWindow::registerExtrasCommands()
{
    const QString extras = tr("Extras");
    extrasKeys.settings = commandKey(extras, tr("Einstellungen"));
    extrasKeys.firmData = commandKey(extras, tr("Firmendaten"));
    commands.insert(extrasKeys.settings, &MainWindow::showSettings);
    commands.insert(extrasKeys.firmData, &MainWindow::showFirmData);
}

void MainWindow::showSettings()
{
    BusyScope busy(this);
    {
        ConfigDialog dialog(this);
        dialog.exec();
    }
    // The dialog is already destroyed by its scope here. The list is refilled at the current row,
    // and the viewer exists only in some states, hence the check below.
    loadTranslation();
    // Whether the list shows the section names may have changed.
    refillInspectionList(ui->investList->currentRow());
    MessageDialog notice(tr("Bitte starten Sie das Programm neu, um die Änderungen vollständig zu übernehmen!"),
                         MessageDialog::NoButton, MessageDialog::NoteTimeout, this);
    notice.exec();
    if (viewer) {
        viewer->setLabelFontSize(Global::instance()->config()->labelFontSize());
        viewer->renderLater();
    }
}

void MainWindow::showFirmData()
{
    BusyScope busy(this);
    {
        FirmDataDialog dialog(this);
        // The dialog edits the global firm store, so the logo is shown again afterwards.
        dialog.setFirmStore(Global::instance()->firmStore().data());
        dialog.exec();
    }
    showFirmLogo();
}
