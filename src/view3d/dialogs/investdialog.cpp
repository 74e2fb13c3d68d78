/*
 * Lets the user edit an inspection's header (section name, width, material, direction) and switch
 * the course's labels on and off, with one checkable row per label. The constructor fills the form
 * only when the course has an inspection, and clears m_filling after that, so the rows' own change
 * signals during filling leave the labels alone. Toggling a row shows or hides its label at once.
 * reject sets the rows back to their first states, which shows and hides the labels again through
 * the same slot. accept writes the header only when a field differs, and isModified reports
 * changed rows or header changes that accept marked.
 */
#include "view3d/dialogs/investdialog.h"
#include "ui_investdialog.h"

#include "view3d/connectedinspection.h"
#include "view3d/label3d.h"
#include "view3d/viewer3d.h"
#include "model/investigation.h"
#include "model/standards.h"

#include <QListWidgetItem>

namespace {

// The first code whose text is the given one; empty when none has it.
QString codeOfText(const OptionMap &options, const QString &text)
{
    // Searches in the map's iteration order, so when two codes share a text the first one is
    // returned.
    for (auto it = options.constBegin(); it != options.constEnd(); ++it) {
        if (it.value() == text)
            return it.key();
    }
    return QString();
}

// Index of the item showing the code's text; -1 (nothing chosen) for a code without text.
int indexOfCode(const QComboBox *box, const OptionMap &options, const QString &code)
{
    // A code missing from the options, or one whose text is not in the box, gives -1, and
    // setCurrentIndex(-1) leaves the box with no current item.
    const auto it = options.constFind(code);
    if (it == options.constEnd())
        return -1;
    return box->findText(it.value(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

} // namespace

InvestDialog::InvestDialog(ConnectedInspection *course, Viewer3D *viewer, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::InvestDialog)
    , m_viewer(viewer)
    , m_course(course)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    if (m_course)
        m_inspection = m_course->investigation();
    if (m_inspection)
        fillForm();
    // Until here the item-changed slot ignores every signal, so building and checking rows does
    // not touch the labels.
    m_filling = false;
}

InvestDialog::~InvestDialog()
{
    delete ui;
}

// Each row stands for one label and names the observation the label belongs to, found by the
// label's key: labels are made only for observations on the course, so the n-th label need not
// belong to the n-th observation.
void InvestDialog::fillLabelRows()
{
    const QVector<ObservationRecord> observations = m_inspection->observations();
    const QVector<int> keys = equalKeyIndexes(observations);
    // taken keeps two labels from naming the same observation. Example: two laterals at 12.50 m in
    // the same second have key indexes 0 and 1, and the label whose key has index 1 passes over
    // the first and names the second.
    QVector<bool> taken(observations.size(), false);
    const QList<Label3D *> labels = m_course->labels();
    for (Label3D *label : labels) {
        const LabelEntry key = m_course->labelKey(label);
        // A label that matches no observation keeps its own text in its row.
        QString text = label->text();
        for (int i = 0; i < observations.size(); ++i) {
            const ObservationRecord &o = observations.at(i);
            if (taken.at(i) || !key.matches(LabelEntry{o.code, courseTime(o.videoTime), o.distance, keys.at(i)}))
                continue;
            taken[i] = true;
            // A row reads as the distance with two decimals followed by the description, such as
            // "12.50m <description>".
            text = QStringLiteral("%1m %2").arg(QString::number(o.distance, 'f', 2),
                                                 m_inspection->observationDescription(o));
            break;
        }
        const Qt::CheckState state = label->isVisible() ? Qt::Checked : Qt::Unchecked;
        // One state per row, in label order; isModified and reject compare the rows with it by
        // index.
        m_initialStates.append(state);
        auto *item = new QListWidgetItem(text);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(state);
        ui->listWidget->addItem(item);
    }
}

void InvestDialog::fillForm()
{
    fillLabelRows();

    const InspectionHeader header = m_inspection->mainData();
    // The width is truncated to whole units for the spin box.
    ui->sbWidth->setValue(int(header.width));
    ui->lePipelineName->setText(header.sectionName);

    const OptionMap materials = m_inspection->materialOptions();
    ui->cbMaterialType->addItems(materials.values());
    m_initialMaterial = indexOfCode(ui->cbMaterialType, materials, header.material);
    ui->cbMaterialType->setCurrentIndex(m_initialMaterial);

    const OptionMap directions = m_inspection->directionOptions();
    ui->cbDirection->addItems(directions.values());
    m_initialDirection = indexOfCode(ui->cbDirection, directions, header.direction);
    ui->cbDirection->setCurrentIndex(m_initialDirection);
}

bool InvestDialog::isModified() const
{
    // Only rows that have a recorded first state are compared.
    for (int row = 0; row < m_initialStates.size() && row < ui->listWidget->count(); ++row) {
        if (ui->listWidget->item(row)->checkState() != m_initialStates.at(row))
            return true;
    }
    return m_modified;
}

void InvestDialog::on_listWidget_itemChanged(QListWidgetItem *item)
{
    // Row n stands for label n, which holds as long as the course's label list keeps the order it
    // had when the rows were filled.
    if (m_filling || !m_course)
        return;
    const int row = ui->listWidget->row(item);
    const QList<Label3D *> labels = m_course->labels();
    if (row < 0 || row >= labels.size())
        return;
    labels.at(row)->setVisible(item->checkState() == Qt::Checked);
    if (m_viewer)
        m_viewer->renderLater();
}

void InvestDialog::accept()
{
    if (m_inspection) {
        InspectionHeader header = m_inspection->mainData();
        bool written = false;
        if (ui->lePipelineName->text() != header.sectionName) {
            header.sectionName = ui->lePipelineName->text();
            written = true;
        }
        // Any change of the width marks the inspection modified; a change of the section name
        // alone only writes the header.
        if (ui->sbWidth->value() != header.width) {
            header.width = ui->sbWidth->value();
            // A circular pipe has one size: its diameter is its height as well.
            if (Standards::isCircularProfile(m_inspection->normKind(), header.profile))
                header.height = header.width;
            written = m_modified = true;
        }
        // A box is read only when the user moved it from its first item, so an untouched box never
        // rewrites its field. A new material text alone is written without marking a change; only
        // a different code sets m_modified.
        if (ui->cbMaterialType->currentIndex() != m_initialMaterial) {
            const QString text = ui->cbMaterialType->currentText();
            if (text != header.materialText) {
                header.materialText = text;
                written = true;
            }
            // The code is looked up from the chosen text; a text without a code gives an empty
            // code.
            const QString code = codeOfText(m_inspection->materialOptions(), text);
            if (code != header.material) {
                header.material = code;
                written = m_modified = true;
            }
        }
        if (ui->cbDirection->currentIndex() != m_initialDirection) {
            const QString code = codeOfText(m_inspection->directionOptions(), ui->cbDirection->currentText());
            if (code != header.direction) {
                header.direction = code;
                written = m_modified = true;
            }
        }
        // All changes go to the inspection in one setMainData call, and nothing is written when
        // nothing differs.
        if (written)
            m_inspection->setMainData(header);
    }
    QDialog::accept();
}

void InvestDialog::reject()
{
    // Cancelling withdraws header changes marked by an earlier accept, so isModified then depends
    // on the rows alone; rows without a recorded state go back to checked.
    m_modified = false;
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        QListWidgetItem *item = ui->listWidget->item(row);
        const Qt::CheckState initial = row < m_initialStates.size() ? Qt::CheckState(m_initialStates.at(row)) : Qt::Checked;
        // Through the item-changed slot the label follows and the view redraws.
        if (item->checkState() != initial)
            item->setCheckState(initial);
    }
    QDialog::reject();
}
