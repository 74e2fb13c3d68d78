/*
 * Shows an inspection's header in a collapsible panel and writes each user edit straight into the
 * Investigation, emitting dataChanged after every stored change. setInvestigation and an accepted
 * full dialog both rebuild the fields through fill: it first loads the standard's code options
 * into the combos, then showFields copies the header in. The change slots check writes() before
 * storing, but their label and enabled-state updates always run. m_circular is recomputed on every
 * section change and ties the width to the height for a circular profile. The collapse button
 * toggles the frame and the thin line that replaces it.
 */
#include "entry/maindatawidget.h"
#include "ui_maindatawidget.h"

#include "entry/codechoice.h"
#include "entry/enmaindatadialog.h"
#include "entry/isybau2001maindialog.h"
#include "foundation/global.h"
#include "foundation/typedrange.h"
#include "model/investigation.h"
#include "model/standards.h"

#include <QIcon>
#include <QLineEdit>
#include <QSignalBlocker>

#include <utility>

namespace {

// QLineEdit's own limit, which keeps any text of a header.
constexpr int kWholeText = 32767;

} // namespace

// The combos start with no options; they get the standard's catalogues only from fill, once an
// investigation is set.
MainDataWidget::MainDataWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MainDataWidget)
{
    ui->setupUi(this);
    guardTypedRanges(this);
    m_profile = new CodeChoice(ui->section, OptionMap());
    m_material = new CodeChoice(ui->material, OptionMap());
    m_system = new CodeChoice(ui->system, OptionMap());
    m_direction = new CodeChoice(ui->direction, OptionMap());
    ui->date->setDisplayFormat(Global::instance()->dateFormat());
    ui->date->setDate(QDate::currentDate());
    setHeightLabel();
    setDataVisible(true);
}

MainDataWidget::~MainDataWidget()
{
    delete ui;
}

// Blocking this widget's own signals keeps dataChanged quiet while the new header is shown; the
// child widgets still signal, so the slots run. The pointer is not owned and may be null, which
// leaves the combos without options.
void MainDataWidget::setInvestigation(Investigation *investigation)
{
    const QSignalBlocker blocker(this);
    m_investigation = investigation;
    fill();
}

void MainDataWidget::fill()
{
    // The slots that run while the fields are set only update labels and enabled states.
    m_filling = true;
    const Investigation *inv = m_investigation;
    // With no investigation each combo gets an empty option map, so nothing can be chosen.
    m_profile->fill(inv ? inv->profileOptions() : OptionMap());
    m_material->fill(inv ? inv->materialOptions() : OptionMap());
    m_system->fill(inv ? inv->systemOptions() : OptionMap());
    m_direction->fill(inv ? inv->directionOptions() : OptionMap());
    // The options must be in place before showFields, which selects the stored codes among them.
    showFields();
    m_filling = false;
}

void MainDataWidget::showFields()
{
    const InspectionHeader h = m_investigation ? m_investigation->mainData() : InspectionHeader();
    // Typing stops where the exchange file stops keeping a text; a longer text read from a file
    // stays whole.
    using H = InspectionHeader;
    const std::pair<QLineEdit *, QString H::*> texts[] = {
        {ui->customer, &H::client},  {ui->operator_2, &H::inspector},    {ui->city, &H::town},
        {ui->street, &H::street},    {ui->intake, &H::startNode},        {ui->escape, &H::endNode},
        {ui->inspectionName, &H::sectionName}, {ui->videoName, &H::videoReference}};
    for (const auto &text : texts) {
        const int length = m_investigation ? m_investigation->headerTextLength(text.second) : 0;
        // Without a column length (no investigation, or no limit for that text) the limit goes
        // back to kWholeText, which lifts a limit left by an earlier investigation. For example, a
        // 20-character column with a stored 25-character town allows 25.
        text.first->setMaxLength(length > 0 ? qMax(length, (h.*text.second).size()) : kWholeText);
    }
    // setText does not emit textEdited, so none of the text slots store these values back.
    ui->customer->setText(h.client);
    ui->operator_2->setText(h.inspector);
    ui->city->setText(h.town);
    ui->street->setText(h.street);
    ui->intake->setText(h.startNode);
    ui->escape->setText(h.endNode);
    ui->height->setValue(int(h.height));
    ui->width->setValue(int(h.width));
    ui->inspectionName->setText(h.sectionName);
    ui->videoName->setText(h.videoReference);
    ui->date->setDate(h.date.isValid() ? h.date : QDate::currentDate());
    // Free texts exist only for fixed-column standards; for others the edits are emptied so a text
    // from an earlier investigation does not linger.
    ui->materialEdit->setText(hasFreeTexts() ? h.materialText : QString());
    ui->systemEdit->setText(hasFreeTexts() ? h.sewerKindText : QString());
    // Selecting the codes fires the combos' change slots, which recompute m_circular and enable or
    // disable the width and free-text edits for the shown header.
    m_material->show(h.material);
    m_profile->show(h.profile);
    m_system->show(h.sewerKind);
    m_direction->show(h.direction);
}

void MainDataWidget::setDataVisible(bool visible)
{
    ui->upButton->setIcon(QIcon(visible ? QStringLiteral(":/icons/up.png") : QStringLiteral(":/icons/down.png")));
    ui->frame->setVisible(visible);
    ui->line->setVisible(!visible);
}

bool MainDataWidget::isDataVisible() const
{
    // The panel's own state: the main window asks before it is shown and while minimised.
    return !ui->frame->isHidden();
}

void MainDataWidget::retranslate()
{
    ui->retranslateUi(this);
    // The form's fixed format is no text to translate: the date is written as the new language
    // writes dates from now on, not from the next start.
    ui->date->setDisplayFormat(Global::instance()->dateFormat());
    // retranslateUi restores the form's own label text, so the diameter or height wording is
    // chosen again from m_circular.
    setHeightLabel();
}

void MainDataWidget::setHeightLabel()
{
    ui->heightLabel->setText(m_circular ? tr("Durchmesser:") : tr("Höhe:"));
}

bool MainDataWidget::hasFreeTexts() const
{
    // False without an investigation; only fixed-column standards keep material and sewer-kind
    // free texts.
    return m_investigation && Standards::isFixedColumns(m_investigation->normKind());
}

void MainDataWidget::on_upButton_clicked()
{
    setDataVisible(!isDataVisible());
}

void MainDataWidget::storeText(QString InspectionHeader::*field, const QString &text)
{
    // textEdited fires on each keystroke, so every change is stored at once through
    // setMainDataText, leaving the rest of the header as it is.
    if (!writes())
        return;
    m_investigation->setMainDataText(field, text);
    emit dataChanged();
}

void MainDataWidget::on_customer_textEdited(const QString &text)
{
    storeText(&InspectionHeader::client, text);
}

void MainDataWidget::on_operator_2_textEdited(const QString &text)
{
    storeText(&InspectionHeader::inspector, text);
}

void MainDataWidget::on_city_textEdited(const QString &text)
{
    storeText(&InspectionHeader::town, text);
}

void MainDataWidget::on_street_textEdited(const QString &text)
{
    storeText(&InspectionHeader::street, text);
}

void MainDataWidget::on_intake_textEdited(const QString &text)
{
    storeText(&InspectionHeader::startNode, text);
}

void MainDataWidget::on_escape_textEdited(const QString &text)
{
    storeText(&InspectionHeader::endNode, text);
}

void MainDataWidget::on_inspectionName_textEdited(const QString &text)
{
    storeText(&InspectionHeader::sectionName, text);
}

void MainDataWidget::on_videoName_textEdited(const QString &text)
{
    storeText(&InspectionHeader::videoReference, text);
}

void MainDataWidget::on_materialEdit_textEdited(const QString &text)
{
    storeText(&InspectionHeader::materialText, text);
}

void MainDataWidget::on_systemEdit_textEdited(const QString &text)
{
    storeText(&InspectionHeader::sewerKindText, text);
}

void MainDataWidget::on_height_valueChanged(int value)
{
    if (!writes())
        return;
    InspectionHeader h = m_investigation->mainData();
    h.height = value;
    // A circular profile has one size.
    if (m_circular) {
        h.width = value;
        // Blocked so on_width_valueChanged does not store the same value again and emit a second
        // dataChanged.
        const QSignalBlocker blocker(ui->width);
        ui->width->setValue(value);
    }
    m_investigation->setMainData(h);
    emit dataChanged();
}

void MainDataWidget::on_width_valueChanged(int value)
{
    if (!writes())
        return;
    InspectionHeader h = m_investigation->mainData();
    h.width = value;
    m_investigation->setMainData(h);
    emit dataChanged();
}

void MainDataWidget::on_date_dateChanged(const QDate &date)
{
    if (!writes())
        return;
    InspectionHeader h = m_investigation->mainData();
    h.date = date;
    m_investigation->setMainData(h);
    emit dataChanged();
}

void MainDataWidget::on_section_currentTextChanged(const QString &)
{
    // m_circular and the width controls are updated even while filling, so the panel matches the
    // shown profile; only the storing below depends on writes().
    m_circular = false;
    if (m_investigation) {
        const NormKind kind = m_investigation->normKind();
        // The EN-family standards and DanDas ask the standard whether the chosen profile code is
        // circular. The others treat the first catalogue entry as the circular profile, as the
        // ISYBAU 2001 dialog does.
        if (kind == NormEN135082 || kind == NormDWAM1492 || kind == NormIsybau2006 || kind == NormDanDas)
            m_circular = Standards::isCircularProfile(kind, m_profile->selectedCode());
        else
            m_circular = ui->section->currentIndex() == 0;
    }
    setHeightLabel();
    ui->width->setEnabled(!m_circular);
    ui->widthLabel->setEnabled(!m_circular);
    if (!writes())
        return;
    InspectionHeader h = m_investigation->mainData();
    // A circular profile copies the height into the width, both in the model and in the blocked
    // spin box. Otherwise the value shown in the width spin box is stored, so the header agrees
    // with the panel.
    if (m_circular) {
        h.width = h.height;
        const QSignalBlocker blocker(ui->width);
        ui->width->setValue(int(h.height));
    } else {
        h.width = ui->width->value();
    }
    h.profile = m_profile->selectedCode();
    m_investigation->setMainData(h);
    emit dataChanged();
}

void MainDataWidget::updateFreeText(QLineEdit *edit, bool special, QString InspectionHeader::*freeText)
{
    // When writing, a non-special choice stores an empty free text while the disabled edit keeps
    // its text. Choosing the special entry again stores that text once more.
    edit->setEnabled(special);
    if (writes())
        m_investigation->setMainDataText(freeText, special ? edit->text() : QString());
}

void MainDataWidget::on_material_currentTextChanged(const QString &text)
{
    // The special entry is recognised by a case-sensitive "son" at the start of its item text. For
    // standards without free texts the edit stays disabled and, when writing, the model's material
    // text is cleared.
    updateFreeText(ui->materialEdit, hasFreeTexts() && text.startsWith(QLatin1String("son")),
                   &InspectionHeader::materialText);
    if (!writes())
        return;
    m_investigation->setMainDataText(&InspectionHeader::material, m_material->selectedCode());
    emit dataChanged();
}

void MainDataWidget::on_system_currentTextChanged(const QString &text)
{
    // Same rule as for the material, with the prefix "Son".
    updateFreeText(ui->systemEdit, hasFreeTexts() && text.startsWith(QLatin1String("Son")),
                   &InspectionHeader::sewerKindText);
    if (!writes())
        return;
    m_investigation->setMainDataText(&InspectionHeader::sewerKind, m_system->selectedCode());
    emit dataChanged();
}

void MainDataWidget::on_direction_currentTextChanged(const QString &)
{
    if (!writes())
        return;
    m_investigation->setMainDataText(&InspectionHeader::direction, m_direction->selectedCode());
    emit dataChanged();
}

void MainDataWidget::on_mainDataButton_clicked()
{
    if (!m_investigation)
        return;
    int result = QDialog::Rejected;
    // Fixed-column standards get the ISYBAU 2001 dialog, all others the EN one. After acceptance
    // the header is read back from the investigation.
    if (Standards::isFixedColumns(m_investigation->normKind())) {
        Isybau2001MainDialog dialog(m_investigation, this);
        result = dialog.exec();
    } else {
        ENMainDataDialog dialog(m_investigation, this);
        result = dialog.exec();
    }
    if (result != QDialog::Accepted)
        return;
    {
        // The refill runs with this widget's signals blocked, so the dataChanged emissions of the
        // change slots are suppressed and a single one follows.
        const QSignalBlocker blocker(this);
        fill();
    }
    emit dataChanged();
}
