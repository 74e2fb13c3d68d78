/*
 * Edits an inspection's header in one form shared by several standards. The constructor binds each
 * line edit and each CodeChoice to an InspectionHeader member through member pointers in
 * m_textFields and m_codeFields. It then fills the choices, hides what the standard does not use,
 * marks the required fields and loads the header; markRequiredFields depends on the hiding, and
 * loadHeader needs filled boxes. On accept, required fields left empty can be asked for first.
 * storeHeader then writes every bound field back through the same pointers onto a copy of the
 * current header and hands it to setMainData.
 */
#include "entry/enmaindatadialog.h"
#include "ui_enmaindatadialog.h"

#include "entry/codechoice.h"
#include "foundation/global.h"
#include "foundation/messagedialog.h"
#include "foundation/typedrange.h"
#include "model/investigation.h"
#include "model/isybau2006.h"
#include "model/standards.h"

#include <QDate>
#include <QGridLayout>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTime>

#include <algorithm>
#include <utility>

ENMainDataDialog::ENMainDataDialog(Investigation *investigation, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ENMainDataDialog)
    , m_investigation(investigation)
{
    ui->setupUi(this);
    guardTypedRanges(this);
    ui->load->hide();
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::CustomizeWindowHint);
    ui->time->setDisplayFormat(QLocale().timeFormat(QLocale::ShortFormat));
    ui->date->setDisplayFormat(Global::instance()->dateFormat());

    // DanDas keeps the reason of the inspection where the others keep the section name; the
    // section name (its AAA) is then left as it is.
    const bool danDas = investigation->normKind() == NormDanDas;
    // Each pair binds a line edit to the header text it is loaded from and stored into.
    m_textFields = {
        {ui->customer, &InspectionHeader::client},
        {ui->operator_2, &InspectionHeader::inspector},
        {ui->company, &InspectionHeader::company},
        {ui->city, &InspectionHeader::town},
        {ui->street, &InspectionHeader::street},
        {ui->inspectionNumber, &InspectionHeader::orderNumber},
        {ui->objectName, danDas ? &InspectionHeader::reason : &InspectionHeader::sectionName},
        {ui->intake, &InspectionHeader::startNode},
        {ui->escape, &InspectionHeader::endNode},
        {ui->videoName, &InspectionHeader::videoReference},
    };

    const Investigation &inv = *investigation;
    const QString none = tr("keine Angabe");
    // Each CodeChoice is a child of its box and needs no deleting. m_profile is kept for the
    // profile slot, and m_videoMedium stays outside m_codeFields because DanDas keeps the medium
    // as free text.
    m_profile = new CodeChoice(ui->section, inv.profileOptions());
    m_videoMedium = new CodeChoice(ui->videoMedium, inv.videoMediumOptions());
    m_codeFields = {
        {new CodeChoice(ui->intakeType, inv.nodeTypeOptions()), &InspectionHeader::startNodeType},
        {new CodeChoice(ui->escapeType, inv.nodeTypeOptions()), &InspectionHeader::endNodeType},
        {new CodeChoice(ui->material, inv.materialOptions()), &InspectionHeader::material},
        {new CodeChoice(ui->materialSource, inv.materialSourceOptions()), &InspectionHeader::materialSource},
        {m_profile, &InspectionHeader::profile},
        {new CodeChoice(ui->sectionSource, inv.profileSourceOptions()), &InspectionHeader::profileSource},
        {new CodeChoice(ui->direction, inv.directionOptions()), &InspectionHeader::direction},
        {new CodeChoice(ui->cleaning, inv.cleaningOptions()), &InspectionHeader::cleaning},
        {new CodeChoice(ui->holdback, inv.flowControlOptions()), &InspectionHeader::flowControl},
        {new CodeChoice(ui->pipeType, inv.systemOptions()), &InspectionHeader::sewerKind},
        {new CodeChoice(ui->pipeUse, inv.pipeTypeOptions()), &InspectionHeader::pipeType},
        {new CodeChoice(ui->insideProtection, inv.protectionOptions(), none), &InspectionHeader::protection},
        {new CodeChoice(ui->lining, inv.liningOptions(), none), &InspectionHeader::lining},
        {new CodeChoice(ui->liningMaterial, inv.materialOptions()), &InspectionHeader::liningMaterial},
        {new CodeChoice(ui->startPosition, inv.startPositionOptions()), &InspectionHeader::startPosition},
        {new CodeChoice(ui->installType, inv.installationTypeOptions()), &InspectionHeader::installationType},
        {new CodeChoice(ui->weather, inv.weatherOptions()), &InspectionHeader::weather},
    };
    // The reason combo box of DanDas is hidden and empty; its reason comes from objectName.
    if (!danDas)
        m_codeFields.append({new CodeChoice(ui->reason, inv.reasonOptions()), &InspectionHeader::reason});

    fillChoices();
    adaptToStandard();
    markRequiredFields();
    loadHeader();
    // Sized after the hiding, so the fixed size fits the fields the standard keeps.
    setFixedSize(size().expandedTo(minimumSizeHint()));
}

ENMainDataDialog::~ENMainDataDialog()
{
    delete ui;
}

void ENMainDataDialog::fillChoices()
{
    for (const CodeField &f : qAsConst(m_codeFields))
        f.choice->fill();
    m_videoMedium->fill();
    // Fallbacks for a header without a valid date or time.
    ui->date->setDate(QDate::currentDate());
    ui->time->setTime(QTime::currentTime());
}

void ENMainDataDialog::hideField(QWidget *field, QLabel *label)
{
    field->hide();
    if (label)
        label->hide();
}

void ENMainDataDialog::adaptToStandard()
{
    switch (m_investigation->normKind()) {
    case NormEN135082:
        ui->inspectionLabel->setText(tr("Inspektion:"));
        hideField(ui->company, ui->companyLabel);
        hideField(ui->intakeType, ui->label_6);
        hideField(ui->escapeType, ui->label_9);
        hideField(ui->pipeLength, ui->pipeLengthLabel);
        hideField(ui->materialSource, ui->label_19);
        hideField(ui->sectionSource, ui->label_21);
        hideField(ui->pipeUse, ui->pipeUseLabel);
        hideField(ui->insideProtection, ui->insideProtectionLabel);
        hideField(ui->liningMaterial, ui->liningMaterialLabel);
        hideField(ui->installType, ui->installTypeLabel);
        hideField(ui->weather, ui->weatherLabel);
        // video is the free-text medium field; only DanDas shows it, and loadHeader and
        // storeHeader use the videoMedium box whenever it is hidden.
        hideField(ui->video, nullptr);
        // EN 13508-2 shows the video medium but does not let it be edited.
        ui->videoMedium->setEnabled(false);
        break;
    case NormDWAM1492:
        ui->inspectionLabel->setText(QStringLiteral("Inspektion:"));
        ui->pipeUseLabel->setText(QStringLiteral("Abwasserart:"));
        hideField(ui->intakeType, ui->label_6);
        hideField(ui->escapeType, ui->label_9);
        hideField(ui->materialSource, ui->label_19);
        hideField(ui->sectionSource, ui->label_21);
        hideField(ui->insideProtection, ui->insideProtectionLabel);
        hideField(ui->installType, ui->installTypeLabel);
        hideField(ui->weather, ui->weatherLabel);
        hideField(ui->video, nullptr);
        break;
    case NormIsybau2006:
        // The order is a whole number of up to six digits, the length below 1000 m.
        ui->inspectionNumber->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ui->inspectionNumber));
        ui->inspectionLength->setMaximum(999.99);
        hideField(ui->company, ui->companyLabel);
        hideField(ui->reason, ui->reasonLabel);
        hideField(ui->liningMaterial, ui->liningMaterialLabel);
        hideField(ui->weather, ui->weatherLabel);
        hideField(ui->video, nullptr);
        break;
    case NormDanDas:
        ui->inspectionLabel->setText(QStringLiteral("Inspektionsårsag:"));
        hideField(ui->company, ui->companyLabel);
        hideField(ui->inspectionNumber, ui->inspNumberLabel);
        hideField(ui->time, ui->timeLabel);
        hideField(ui->pipeLength, ui->pipeLengthLabel);
        hideField(ui->reason, ui->reasonLabel);
        hideField(ui->installType, ui->installTypeLabel);
        hideField(ui->pipeUse, ui->pipeUseLabel);
        hideField(ui->holdback, ui->holdBackLabel);
        hideField(ui->liningMaterial, ui->liningMaterialLabel);
        hideField(ui->startPosition, ui->startPositionLabel);
        // These labels are empty, and "Videomedium:" now stands beside the free text `video`.
        hideField(ui->materialSource, nullptr);
        hideField(ui->sectionSource, nullptr);
        hideField(ui->videoMedium, nullptr);
        break;
    default:
        hideField(ui->video, nullptr);
        break;
    }
}

namespace {

// The label in the column before a field of a frame's grid, rowsUp rows above it.
QLabel *labelBeside(QWidget *field, int rowsUp = 0)
{
    // Only a field placed directly in a grid layout of its parent has a label to find; anything
    // else gives null.
    auto *grid = field->parentWidget() ? qobject_cast<QGridLayout *>(field->parentWidget()->layout()) : nullptr;
    const int index = grid ? grid->indexOf(field) : -1;
    if (index < 0)
        return nullptr;
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // row >= rowsUp keeps the looked-up row in range, and column > 0 requires a column to the
    // left. A field at row 4, column 1 with rowsUp 1 reads the item at row 3, column 0.
    QLayoutItem *item = row >= rowsUp && column > 0 ? grid->itemAtPosition(row - rowsUp, column - 1) : nullptr;
    return item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
}

QString labelWords(const QLabel *label)
{
    // " Material: " gives "Material"; a missing label gives an empty text.
    QString text = label ? label->text().trimmed() : QString();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

} // namespace

QString ENMainDataDialog::fieldName(QWidget *field) const
{
    const QString own = labelWords(labelBeside(field));
    if (!own.isEmpty())
        return own;
    // The type of a node stands without a label under the node's name.
    return tr("%1 (Typ)").arg(labelWords(labelBeside(field, 1)));
}

void ENMainDataDialog::markRequiredFields()
{
    const QVector<QString InspectionHeader::*> required = m_investigation->requiredHeaderFields();
    // A standard with no required fields gets no bold labels and no note.
    if (required.isEmpty())
        return;
    const QString mark = tr("Pflichtangabe");
    const auto add = [&](QWidget *field, std::function<bool()> isEmpty) {
        // A field this standard's form does not show cannot be asked for.
        if (field->isHidden())
            return;
        int tab = 0;
        // Finds the tab page that holds the field; a field on no tab gets an index equal to the
        // tab count, and its tab text is empty.
        while (tab < ui->tabWidget->count() && !ui->tabWidget->widget(tab)->isAncestorOf(field))
            ++tab;
        // Each entry keeps its own emptiness test, so fillInMissingValues does not need to know
        // the kind of widget.
        m_required.append({field, fieldName(field), tab, ui->tabWidget->tabText(tab), std::move(isEmpty)});
        if (QLabel *label = labelBeside(field)) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
        }
        field->setToolTip(mark);
    };
    for (const TextField &f : qAsConst(m_textFields)) {
        if (required.contains(f.field)) {
            f.edit->setPlaceholderText(mark);
            // A text of only whitespace counts as empty.
            add(f.edit, [edit = f.edit] { return edit->text().trimmed().isEmpty(); });
        }
    }
    for (const CodeField &f : qAsConst(m_codeFields)) {
        if (required.contains(f.field)) {
            f.choice->box()->setPlaceholderText(mark);
            // Code fields are judged by code(), so a stored code the list does not know counts as
            // given while the box is left untouched.
            add(f.choice->box(), [choice = f.choice] { return choice->code().trimmed().isEmpty(); });
        }
    }
    // Named in the order the form shows them: by tab, then as the form lists them.
    const QList<QWidget *> formOrder = findChildren<QWidget *>();
    // Sorting once here lets fillInMissingValues group fields by tab by comparing each one only
    // with the line before it.
    std::stable_sort(m_required.begin(), m_required.end(), [&formOrder](const RequiredField &a, const RequiredField &b) {
        return std::make_pair(a.tabIndex, formOrder.indexOf(a.field)) < std::make_pair(b.tabIndex, formOrder.indexOf(b.field));
    });
    auto *note = new QLabel(tr("Fett gedruckte Angaben braucht die Austauschdatei."), this);
    note->setObjectName(QStringLiteral("requiredNote"));
    // The note goes at the front of the button row, beside the buttons that accept.
    ui->buttonLayout->insertWidget(0, note);
}

bool ENMainDataDialog::fillInMissingValues()
{
    QVector<const RequiredField *> missing;
    for (const RequiredField &f : qAsConst(m_required)) {
        if (f.isEmpty())
            missing << &f;
    }
    // Returning false lets on_accept_clicked store the header and close.
    if (missing.isEmpty())
        return false;
    // One line per tab: "Grunddaten: Zulaufknoten, Ablaufknoten".
    QStringList lines;
    for (const RequiredField *f : qAsConst(missing)) {
        const QString start = f->tab + QStringLiteral(": ");
        // Fields of the same tab arrive next to each other, so a field whose tab matches the last
        // line's prefix joins that line and any other tab starts a new one.
        if (lines.isEmpty() || !lines.last().startsWith(start))
            lines << start + f->name;
        else
            lines.last() += QStringLiteral(", ") + f->name;
    }
    MessageDialog question(tr("Diese Pflichtangaben fehlen noch:") + QLatin1Char('\n') + lines.join(QLatin1Char('\n'))
                               + QStringLiteral("\n\n") + tr("Ohne sie nehmen andere Programme die Datei womöglich nicht an."),
                           MessageDialog::Yes | MessageDialog::No, MessageDialog::NoTimeout, this);
    question.setButtonText(MessageDialog::Yes, tr("Ergänzen"));
    question.setButtonText(MessageDialog::No, tr("Unvollständig übernehmen"));
    // Escape keeps what was typed and the dialog open.
    question.setEscapeResult(MessageDialog::Yes);
    // Only No returns false and lets the incomplete header be stored; Yes and Escape move to the
    // first missing field and keep the dialog open.
    if (question.exec() == MessageDialog::No)
        return false;
    ui->tabWidget->setCurrentIndex(missing.first()->tabIndex);
    missing.first()->field->setFocus();
    return true;
}

void ENMainDataDialog::loadHeader()
{
    const InspectionHeader h = m_investigation->mainData();
    for (const TextField &f : qAsConst(m_textFields)) {
        // Typing stops where the exchange file stops keeping a text; a longer text read from a
        // file stays whole.
        if (const int length = m_investigation->headerTextLength(f.field))
            f.edit->setMaxLength(qMax(length, (h.*f.field).size()));
        f.edit->setText(h.*f.field);
    }
    if (h.date.isValid())
        ui->date->setDate(h.date);
    if (h.time.isValid())
        ui->time->setTime(h.time);
    // The inspected length, as the reports print it: the stored length stretched to the
    // observations. It is stored only where the user changes it.
    ui->inspectionLength->setValue(m_investigation->inspectedLength());
    // Remembered so that storeHeader can tell a user's edit from the computed value.
    m_shownLength = ui->inspectionLength->value();
    ui->pipeLength->setValue(h.pipeUnitLength);
    // Height and width are shown as whole numbers; int() drops any fraction of the stored value.
    ui->height->setValue(int(h.height));
    ui->width->setValue(int(h.width));
    for (const CodeField &f : qAsConst(m_codeFields))
        f.choice->show(h.*f.field);
    if (m_investigation->normKind() == NormDanDas)
        ui->video->setText(h.videoMedium);
    else
        m_videoMedium->show(h.videoMedium);
}

void ENMainDataDialog::storeHeader()
{
    // Starts from the current header, so members that have no field on the form stay as they were.
    InspectionHeader h = m_investigation->mainData();
    for (const TextField &f : qAsConst(m_textFields))
        h.*f.field = f.edit->text();
    h.date = ui->date->date();
    h.time = ui->time->time();
    // A length left as shown is not written, so the stretched value is never stored unless the
    // user changes it.
    if (ui->inspectionLength->value() != m_shownLength)
        h.inspectionLength = ui->inspectionLength->value();
    h.pipeUnitLength = ui->pipeLength->value();
    for (const CodeField &f : qAsConst(m_codeFields))
        h.*f.field = f.choice->code();
    h.height = ui->height->value();
    // Whether a field is part of this standard's form, not whether its tab is on screen.
    h.width = ui->width->isHidden() ? h.height : ui->width->value();
    h.videoMedium = ui->video->isHidden() ? m_videoMedium->code() : ui->video->text();
    m_investigation->setMainData(h);
}

void ENMainDataDialog::on_section_currentIndexChanged(int)
{
    // Uses selectedCode, the item the box shows now, so the width field follows each pick as well
    // as the item selected by show().
    const bool circular = Standards::isCircularProfile(m_investigation->normKind(), m_profile->selectedCode());
    ui->width->setHidden(circular);
    ui->widthLabel->setHidden(circular);
    ui->heightLabel->setText(circular ? tr("Durchmesser:") : tr("Höhe:"));
}

void ENMainDataDialog::on_lining_currentIndexChanged(int index)
{
    // Only for DWA-M 149-2: lining item 0 is the leading "keine Angabe", so the lining material
    // opens only when a lining is chosen.
    if (m_investigation->normKind() == NormDWAM1492)
        ui->liningMaterial->setEnabled(index != 0);
}

void ENMainDataDialog::on_accept_clicked()
{
    // m_askMissing both lets missing fields be asked for and, further down, marks the ISYBAU 2006
    // file's problems as already told.
    if (m_askMissing && fillInMissingValues())
        return;
    storeHeader();
    // What the user chose to leave out was named here in the form's words: the save of the file
    // does not name it again in its own.
    auto *isybau = qobject_cast<Isybau2006 *>(m_investigation);
    if (m_askMissing && isybau)
        isybau->setSchemaProblemsTold();
    accept();
}
