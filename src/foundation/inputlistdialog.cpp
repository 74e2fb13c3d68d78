/*
 * A fixed-size dialog for picking one string from a list. setItems() fills the list and selects
 * its first row, setText() shows the otherwise hidden prompt, a double-click accepts, and
 * selectedItem() reads the choice afterwards.
 */
#include "foundation/inputlistdialog.h"
#include "ui_inputlistdialog.h"

InputListDialog::InputListDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::InputListDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::CustomizeWindowHint);
    ui->label->hide();
}

InputListDialog::~InputListDialog()
{
    delete ui;
}

void InputListDialog::setText(const QString &text)
{
    ui->label->setText(text);
    ui->label->show();
}

void InputListDialog::setItems(const QStringList &items)
{
    ui->listWidget->clear();
    ui->listWidget->addItems(items);
    if (ui->listWidget->count() > 0)
        ui->listWidget->setCurrentRow(0);
}

QString InputListDialog::selectedItem() const
{
    if (ui->listWidget->count() == 0)
        return QString();
    // With no current row, the first item stands in, so a filled list never yields an empty
    // choice.
    const int row = qMax(ui->listWidget->currentRow(), 0);
    return ui->listWidget->item(row)->text();
}

void InputListDialog::on_listWidget_itemDoubleClicked(QListWidgetItem *)
{
    accept();
}
