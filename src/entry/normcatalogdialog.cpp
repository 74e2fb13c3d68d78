/*
 * Leads the user through a standard's observation catalogue one table per page of a stacked
 * widget, each page built from the row chosen on the page before, and hands back the finished code
 * through selectedCode. Fixed-column inspections, read as Isybau2001, use four pages: type, entry,
 * condition and position, and the last three are joined. All other standards use two pages, type
 * and subtype, and the subtype code alone is the result. Each page change refills that page
 * through fillPage, and every table's selection change enables or disables Next.
 */
#include "entry/normcatalogdialog.h"
#include "ui_normcatalogdialog.h"

#include "model/dandas.h"
#include "model/en135082structur.h"
#include "model/investigation.h"
#include "model/isybau2001.h"
#include "model/standards.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

// m_lastPage is the page whose choice completes the code: 3 for fixed-column standards, 1 for the
// others.
NormCatalogDialog::NormCatalogDialog(const Investigation *inspection, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::NormCatalogDialog)
    , m_inspection(inspection)
    , m_lastPage(isAtv() ? 3 : 1)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setFixedSize(size());
    // Every page's table drives the Next button, so its enabled state follows whichever table is
    // shown.
    for (int page = 0; page < 4; ++page)
        connect(table(page), &QTableWidget::itemSelectionChanged, this, &NormCatalogDialog::updateNext);
    fillPage(0);
}

NormCatalogDialog::~NormCatalogDialog()
{
    delete ui;
}

bool NormCatalogDialog::isAtv() const
{
    return m_inspection && Standards::isFixedColumns(m_inspection->normKind());
}

QTableWidget *NormCatalogDialog::table(int page) const
{
    // page must be 0 to 3; no other index is checked.
    QTableWidget *const tables[] = {ui->table_1, ui->table_2, ui->table_3, ui->table_4};
    return tables[page];
}

QString NormCatalogDialog::chosenCode(int page) const
{
    const QTableWidget *t = table(page);
    // Only the first selected row counts, and its code is in column 0. No selection or a missing
    // item gives an empty code, which advance and updateNext treat as no choice.
    const QModelIndexList rows = t->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return QString();
    const QTableWidgetItem *item = t->item(rows.first().row(), 0);
    return item ? item->text() : QString();
}

QString NormCatalogDialog::selectedCode() const
{
    // For other standards the subtype on page 1 is the whole code.
    if (!isAtv())
        return chosenCode(1);
    // An "X" type makes the page-1 entry a complete code without condition or position.
    if (chosenCode(0) == QLatin1String("X"))
        return chosenCode(1);
    const QString name = chosenCode(1);
    const QString condition = chosenCode(2);
    const QString position = chosenCode(3);
    // The parts are joined in page order, for example entry "AB", condition "1" and position "2"
    // give "AB12"; any missing part gives an empty code.
    if (name.isEmpty() || condition.isEmpty() || position.isEmpty())
        return QString();
    return name + condition + position;
}

void NormCatalogDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog::keyPressEvent is never called, so Escape steps back a page instead of closing,
    // Enter presses no default button, and every key stops here.
    if (event->key() == Qt::Key_Escape) {
        const int page = ui->stackedWidget->currentIndex();
        if (page > 0)
            ui->stackedWidget->setCurrentIndex(page - 1);
        else
            reject();
    }
    event->accept();
}

void NormCatalogDialog::on_stackedWidget_currentChanged(int index)
{
    ui->back->setEnabled(index > 0);
    // Reaching the last page renames Next to the accept label. Every change, forwards or back,
    // rebuilds the page from the choice before it, so a page returned to has lost its selection.
    if (index == m_lastPage)
        ui->next->setText(tr("Übernehmen"));
    fillPage(index);
}

void NormCatalogDialog::on_back_clicked()
{
    const int page = ui->stackedWidget->currentIndex();
    if (page > 0)
        ui->stackedWidget->setCurrentIndex(page - 1);
}

void NormCatalogDialog::on_next_clicked()
{
    advance();
}

void NormCatalogDialog::on_table_1_itemDoubleClicked(QTableWidgetItem *)
{
    advance();
}

void NormCatalogDialog::on_table_2_itemDoubleClicked(QTableWidgetItem *)
{
    advance();
}

void NormCatalogDialog::on_table_3_itemDoubleClicked(QTableWidgetItem *)
{
    advance();
}

void NormCatalogDialog::on_table_4_itemDoubleClicked(QTableWidgetItem *)
{
    advance();
}

void NormCatalogDialog::advance()
{
    // Each page is built from the row chosen on the one before; without it there is nothing to
    // build from, nor a code to hand back.
    const int page = ui->stackedWidget->currentIndex();
    if (chosenCode(page).isEmpty())
        return;
    // Moving on fires currentChanged, which fills the next page; on the last page the dialog is
    // accepted and the caller reads selectedCode.
    if (page < m_lastPage)
        ui->stackedWidget->setCurrentIndex(page + 1);
    else
        accept();
}

void NormCatalogDialog::updateNext()
{
    ui->next->setEnabled(!chosenCode(ui->stackedWidget->currentIndex()).isEmpty());
}

void NormCatalogDialog::fillPage(int page)
{
    QStringList codes;
    QStringList texts;
    // Without an inspection the kind counts as free text, which matches no branch and leaves the
    // table empty.
    const int kind = m_inspection ? m_inspection->normKind() : NormFreetext;
    if (isAtv()) {
        fillAtvPage(page);
        return;
    }
    if (kind == NormEN135082 || kind == NormIsybau2006 || kind == NormDWAM1492) {
        // If the inspection is not an EN135082Structur, the page stays empty.
        if (auto *catalogue = dynamic_cast<const EN135082Structur *>(m_inspection)) {
            if (page == 0) {
                for (const NormCatalogType &type : catalogue->catalogue()) {
                    codes << type.token;
                    texts << type.text;
                }
            } else {
                for (const NormCatalogSubtype &sub : catalogue->catalogue().value(chosenCode(0)).subtypes) {
                    codes << sub.token;
                    texts << sub.text;
                }
            }
        }
    } else if (kind == NormDanDas) {
        // DanDas uses the same two pages, with its own catalogue types and entries.
        if (auto *dandas = qobject_cast<const DanDas *>(m_inspection)) {
            if (page == 0) {
                for (const DanDasCatalogType &type : dandas->catalog()) {
                    codes << type.token;
                    texts << type.text;
                }
            } else {
                for (const DanDasEntry &entry : dandas->catalog().value(chosenCode(0)).entries) {
                    codes << entry.token;
                    texts << entry.text;
                }
            }
        }
    }
    fillTable(page, codes, texts);
}

void NormCatalogDialog::fillAtvPage(int page)
{
    QStringList codes;
    QStringList texts;
    auto *atv = qobject_cast<const Isybau2001 *>(m_inspection);
    // Without an Isybau2001 object the page is shown empty.
    if (!atv) {
        fillTable(page, codes, texts);
        return;
    }
    if (page == 0) {
        for (const AtvCatalogType &type : atv->catalog()) {
            codes << type.name;
            texts << type.text;
        }
    } else if (page == 1) {
        for (const AtvEntry &entry : atv->catalog().value(chosenCode(0)).entries) {
            codes << entry.name;
            texts << entry.text;
        }
    } else if (page == 2 && chosenCode(0) == QLatin1String("X")) {
        // A control code is whole already.
        accept();
        return;
    } else {
        // On pages 2 and 3, the page-1 entry is looked up by its first two characters inside the
        // type named by its first character. Its condition or position field lists the allowed
        // tokens.
        const QString name = chosenCode(1);
        const AtvEntry *found = nullptr;
        for (const AtvEntry &entry : atv->catalog().value(name.left(1)).entries) {
            if (entry.name == name.left(2)) {
                found = &entry;
                break;
            }
        }
        if (found) {
            const QString &allowed = page == 2 ? found->condition : found->position;
            const OptionMap &table = page == 2 ? atv->conditionOptions() : atv->positionOptions();
            // The allowed tokens are comma-separated and empty pieces are skipped, so "A,,B" gives
            // two rows and an empty list gives none.
            for (const QString &token : allowed.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                codes << token;
                texts << table.value(token);
            }
        }
    }
    fillTable(page, codes, texts);
}

void NormCatalogDialog::fillTable(int page, const QStringList &codes, const QStringList &texts)
{
    // Shows the page being filled. For the page already current no currentChanged follows, so
    // fillPage is not entered again.
    ui->stackedWidget->setCurrentIndex(page);
    QTableWidget *t = table(page);
    // Clearing also drops the old selection, so updateNext below disables Next until a row is
    // chosen.
    t->clear();
    t->setRowCount(0);
    t->setColumnCount(2);
    t->setRowCount(codes.size());
    const QFontMetrics metrics(font());
    // Rows are one and a half lines high, and the code column is twice its widest code, e.g. a
    // 30-pixel code gives a 60-pixel column; the text column takes the rest.
    const int rowHeight = int(metrics.lineSpacing() * 1.5);
    int widest = 0;
    for (int row = 0; row < codes.size(); ++row) {
        t->setItem(row, 0, new QTableWidgetItem(codes.at(row)));
        // texts.value gives an empty text should the list be shorter than codes.
        t->setItem(row, 1, new QTableWidgetItem(texts.value(row)));
        t->setRowHeight(row, rowHeight);
        widest = qMax(widest, metrics.horizontalAdvance(codes.at(row)));
    }
    t->setColumnWidth(0, 2 * widest);
    t->horizontalHeader()->setStretchLastSection(true);
    updateNext();
}
