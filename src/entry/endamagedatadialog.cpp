/*
 * Edits one observation record through a form whose fields are opened and closed by the
 * inspection's catalogue. m_record holds the values: setDamage or setPhoto put values in and call
 * loadDamage, which fills the widgets while m_ready is cleared, so the change slots write nothing
 * back. After that, each slot writes its field into m_record and refreshes the description. A code
 * change runs codeEntered, which opens the form through updateFromCatalog and, for the EN family,
 * refills characterisation 2 and the quantity and clock fields. The catalogue is reached through
 * m_en or m_dandas, and at most one of them is set.
 */
#include "entry/endamagedatadialog.h"
#include "ui_endamagedatadialog.h"

#include "entry/normcatalogdialog.h"
#include "entry/observationentry.h"
#include "entry/observationpreview.h"
#include "foundation/typedrange.h"
#include "model/dandas.h"
#include "model/en135082structur.h"
#include "model/investigation.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <limits>

namespace {

// Code of a photo observation: setPhoto puts it into the record, and updateFromEnCatalog locks the
// photo box for every code that starts with it.
const QString kPhotoCode = QStringLiteral("BDA");

// The quantity fields' own limit.
constexpr double kLargestQuantity = 10000.0;

} // namespace

ENDamageDataDialog::ENDamageDataDialog(Investigation *inspection, QWidget *parent)
    : ObservationDialog(parent)
    , ui(new Ui::ENDamageDataDialog)
    , m_inspection(inspection)
{
    Q_ASSERT(inspection);
    // The two catalogue families are told apart by the inspection's class.
    m_en = dynamic_cast<const EN135082Structur *>(inspection);
    if (!m_en)
        m_dandas = qobject_cast<const DanDas *>(inspection);

    ui->setupUi(this);
    guardTypedRanges(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    // The size is fixed at the laid-out size grown to the minimum size hint, so showing and hiding
    // the quantity widgets later cannot resize the dialog.
    setFixedSize(size().expandedTo(minimumSizeHint()));
    // The text fields for quantities serve only the named node codes; updateFromEnCatalog shows
    // them for those codes and shows the spin boxes otherwise.
    ui->quanti1_edit->hide();
    ui->quanti2_edit->hide();
    ui->code->setCompleter(m_inspection->completer());
    ui->code->setFocus();
}

ENDamageDataDialog::~ENDamageDataDialog()
{
    delete ui;
}

void ENDamageDataDialog::setTime(const QTime &time)
{
    m_record.videoTime = time;
}

void ENDamageDataDialog::setDamage(const ObservationRecord &record)
{
    m_record = record;
    // m_incoming keeps the record as handed in, so takePhotoName can still read its photo name
    // after the user unchecks the photo box and m_record.photoFile has been cleared.
    m_incoming = record;
    loadDamage();
}

void ENDamageDataDialog::setPhoto(const QTime &time)
{
    m_record.videoTime = time;
    m_record.code = kPhotoCode;
    loadDamage();
    updateFromCatalog();
    showText();
    // A photo observation keeps its code: neither typing nor the catalogue may change it.
    ui->code->setEnabled(false);
    ui->catalog->setEnabled(false);
}

void ENDamageDataDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        reject();
    else if (event->key() == Qt::Key_F1)
        on_catalog_clicked();
    event->accept();
}

// --- record to form

void ENDamageDataDialog::loadDamage()
{
    // While m_ready is false the change slots return at once, so setting each widget below leaves
    // m_record as it is, including values that a widget clamps or cannot show.
    m_ready = false;
    {
        // Only typing is refused; the record's code is shown and kept as it came.
        const QSignalBlocker blocker(ui->code);
        ui->code->setText(m_record.code);
    }
    // For a known code this fills characterisation 1 and 2 from the catalogue, so the indexOf
    // lookups below have items to select.
    codeEntered();
    // Also for a code the catalogue does not know: the distance and the remark stay editable and
    // the record can be accepted as it came.
    updateFromCatalog();

    const QString &code = m_record.code;
    if (m_en) {
        // A token the list lacks gives index -1, which leaves the box with no selection; the
        // record still keeps the token, because the slot is held back by m_ready.
        ui->character1->setCurrentIndex(m_en->character1Tokens(code, m_subtype).indexOf(m_record.character1));
        // The list for characterisation 2 depends on characterisation 1, so it is refilled before
        // its index is set.
        updateCharacter2();
        ui->character2->setCurrentIndex(
            m_en->character2Tokens(code, m_subtype, m_record.character1).indexOf(m_record.character2));
        // With m_ready false no quantity is zeroed, and resetting the clock fields here does not
        // reach the record.
        updateQuantityAndPosition();
    } else if (m_dandas) {
        ui->character1->setCurrentIndex(m_dandas->characterTokens(code).indexOf(m_record.character1));
    }

    ui->meterEdit->setValue(m_record.distance);
    ui->quanti1->setValue(m_record.quantity1);
    ui->quanti2->setValue(m_record.quantity2);
    ui->posClock1->setValue(m_record.clockFrom);
    ui->posClock2->setValue(m_record.clockTo);
    ui->commentary->setPlainText(m_record.remark);

    const int damageClass = m_record.damageClass;
    switch (m_inspection->normKind()) {
    case NormDWAM1492:
        // Classes 2 and 4 have no item of their own; they show as the worst class.
        ui->damage_class_2->setCurrentIndex(damageClass <= 1 ? damageClass : damageClass == 3 ? 2 : 3);
        break;
    case NormDanDas:
        // The DanDas items are class numbers as text, so the class is looked up by its number; a
        // class that is not listed gives -1.
        ui->damage_class_2->setCurrentIndex(ui->damage_class_2->findText(QString::number(damageClass)));
        break;
    default:
        // For the other standards the class is the item index itself.
        ui->damage_class_2->setCurrentIndex(damageClass);
        break;
    }

    if (!m_record.photoFile.isEmpty())
        ui->foto->setChecked(true);

    const QString &marker = m_record.continuousDefect;
    // A marker that starts with any other letter leaves the box's index as it was.
    if (marker.isEmpty())
        ui->sectionDamage->setCurrentIndex(0);
    else if (marker.startsWith(QLatin1Char('A')))
        ui->sectionDamage->setCurrentIndex(1);
    else if (marker.startsWith(QLatin1Char('B')))
        ui->sectionDamage->setCurrentIndex(2);
    else if (marker.startsWith(QLatin1Char('R')))
        ui->sectionDamage->setCurrentIndex(3);
    // The field counts from 1 and the record from 0, so 4 shows as 5. The value is widened to 64
    // bits before adding 1 and then bounded to int, so a stored INT_MAX cannot overflow.
    const qint64 shown = qint64(m_record.continuousDefectNumber) + 1;
    ui->sectionDamageNumber->setValue(int(qBound<qint64>(std::numeric_limits<int>::min(), shown,
                                                         std::numeric_limits<int>::max())));

    showClock();
    showText();
    // From here on, each widget change writes into m_record.
    m_ready = true;
}

// --- code to form

void ENDamageDataDialog::on_code_textChanged(const QString &text)
{
    // Typing a character that no code continues empties the field. (Loading does not come here:
    // a code read from a file stays as it is, known to the catalogue or not.)
    const QString upper = text.toUpper();
    m_record.code = m_inspection->containsCode(upper, false) ? upper.trimmed() : QString();
    // The text is rewritten under a blocker so the slot is not entered again; lower-case input is
    // replaced by its upper-case form.
    if (ui->code->text() != m_record.code) {
        const QSignalBlocker blocker(ui->code);
        ui->code->setText(m_record.code);
    }
    ui->code->setCursorPosition(m_record.code.size());
    codeEntered();
}

void ENDamageDataDialog::codeEntered()
{
    // Only a code the catalogue knows in full opens the form. Any other code, the empty one
    // included, locks accept, distance, remark and class and clears the description.
    if (m_inspection->containsCode(m_record.code, true)) {
        updateFromCatalog();
        if (m_en) {
            updateCharacter2();
            updateQuantityAndPosition();
        }
        return;
    }
    ui->accept->setEnabled(false);
    ui->endText->clear();
    ui->meterEdit->setEnabled(false);
    ui->commentary->setEnabled(false);
    ui->damage_class_2->setEnabled(false);
}

void ENDamageDataDialog::updateFromCatalog()
{
    // When the inspection is of neither catalogue class, nothing is opened here.
    if (m_en)
        updateFromEnCatalog();
    else if (m_dandas)
        updateFromDanDasCatalog();
}

void ENDamageDataDialog::updateFromEnCatalog()
{
    const QString &code = m_record.code;
    // Enabling these undoes the lock that codeEntered puts on codes the catalogue does not know.
    ui->accept->setEnabled(true);
    ui->meterEdit->setEnabled(true);
    ui->commentary->setEnabled(true);
    ui->damage_class_2->setEnabled(true);

    if (code.startsWith(kPhotoCode)) {
        // A photograph observation always carries a photo.
        takePhotoName();
        ui->foto->setChecked(true);
        ui->foto->setEnabled(false);
    }

    if (m_inspection->normKind() == NormEN135082) {
        // The start and end nodes of EN 13508-2 are named, not measured.
        const bool named = code.startsWith(QLatin1String("BCD")) || code.startsWith(QLatin1String("BCE"));
        ui->quanti1_edit->setVisible(named);
        ui->quanti2_edit->setVisible(named);
        ui->quanti1->setVisible(!named);
        ui->quanti2->setVisible(!named);
        ui->quanti1Label->setText(named ? tr("Bezeichnung:") : tr("Quantifizierung 1:"));
        ui->quanti2Label->setText(named ? tr("Koordinaten:") : tr("Quantifizierung 2:"));
        if (!named && m_ready) {
            // The node's name and coordinates are no longer asked for.
            ui->quanti1_edit->clear();
            ui->quanti2_edit->clear();
            m_record.quantity1Text.clear();
            m_record.quantity2Text.clear();
        }
    }

    // m_subtype is reset before each lookup, so a failed lookup cannot leave behind the subtype of
    // the previous code.
    m_subtype = -1;
    // Reached only through updateFromCatalog when m_en is set.
    if (m_en->findSubtype(code, m_subtype)) {
        ui->character1->setEnabled(true);
        // While m_ready is true, refilling fires on_character1_currentIndexChanged, so a newly
        // entered code takes the token of its first item.
        ui->character1->clear();
        ui->character1->addItems(m_en->character1List(code, m_subtype));
    } else {
        ui->character1->clear();
        ui->character1->setEnabled(false);
        ui->character2->clear();
        ui->character2->setEnabled(false);
    }
}

void ENDamageDataDialog::updateFromDanDasCatalog()
{
    const QString &code = m_record.code;
    ui->accept->setEnabled(true);
    ui->meterEdit->setEnabled(true);
    ui->commentary->setEnabled(true);

    if (m_dandas->hasCharacter(code)) {
        ui->character1->setEnabled(true);
        ui->character1->clear();
        ui->character1->addItems(m_dandas->characterTexts(code));
    } else {
        ui->character1->clear();
        ui->character1->setEnabled(false);
        ui->character2->clear();
        ui->character2->setEnabled(false);
    }

    const bool quantity = m_dandas->hasQuantity(code);
    ui->quanti1->setEnabled(quantity);
    // Without a quantity the unit suffix is removed, so no unit is left over from a previous code.
    ui->quanti1->setSuffix(quantity ? m_dandas->quantityUnit(code) : QString());

    if (m_dandas->hasClass(code)) {
        ui->damage_class_2->setEnabled(true);
        ui->damage_class_2->clear();
        // As with characterisation 1, refilling while m_ready is true makes the class slot store
        // the first listed class.
        ui->damage_class_2->addItems(m_dandas->classValues(code));
    } else {
        ui->damage_class_2->clear();
        ui->damage_class_2->setEnabled(false);
    }
}

void ENDamageDataDialog::updateCharacter2()
{
    const QString &code = m_record.code;
    // This reads characterisation 1 from the record, so callers store it first, as
    // on_character1_currentIndexChanged does.
    if (m_en->hasCharacter2(code, m_subtype, m_record.character1)) {
        ui->character2->setEnabled(true);
        ui->character2->clear();
        ui->character2->addItems(m_en->character2List(code, m_subtype, m_record.character1));
    } else {
        ui->character2->clear();
        ui->character2->setEnabled(false);
    }
}

void ENDamageDataDialog::updateQuantityAndPosition()
{
    const QString &code = m_record.code;
    const QString &token = m_record.character1;
    const QString &token2 = m_record.character2;
    const bool first = m_en->hasQuantity1(code, m_subtype, token, token2);
    // Quantity 2 is offered only when quantity 1 is.
    const bool second = first && m_en->hasQuantity2(code, m_subtype, token, token2);
    ui->quanti1->setEnabled(first);
    ui->quanti1->setSuffix(first ? m_en->quantity1Unit(code, m_subtype, token, token2) : QString());
    ui->quanti2->setEnabled(second);
    ui->quanti2->setSuffix(second ? m_en->quantity2Unit(code, m_subtype, token, token2) : QString());
    // A quantity typed for another code or characterisation is no longer asked for: it leaves
    // the record. A record being loaded keeps what it has.
    if (m_ready) {
        if (!first)
            ui->quanti1->setValue(0);
        if (!second)
            ui->quanti2->setValue(0);
    }
    // Runs after the fields are opened, so a code change also resets their maximum and decimals.
    limitQuantities();

    // 0 disables both clock fields and zeroes them, 1 opens only the first (labelled "Bei:"), and
    // any other value opens a from-to pair.
    switch (m_en->positionKind(code, m_subtype, token)) {
    case 0:
        ui->posClock1->setEnabled(false);
        ui->posClock2->setEnabled(false);
        // These resets reach the record only when m_ready is true; during loading the record keeps
        // its clock values.
        ui->posClock1->setValue(0);
        ui->posClock2->setValue(0);
        break;
    case 1:
        ui->posClock1->setEnabled(true);
        ui->posClock2->setEnabled(false);
        ui->posClock2->setValue(0);
        ui->label_10->setText(tr("Bei:"));
        break;
    default:
        ui->posClock1->setEnabled(true);
        ui->posClock2->setEnabled(true);
        ui->label_10->setText(tr("Von:"));
        break;
    }

    // A code that cannot be a continuous defect keeps the marker it has; it shows in the text.
    const bool extendable = m_en->isExtendable(code, m_subtype);
    ui->sectionDamage->setEnabled(extendable);
    ui->connectionBox->setEnabled(extendable);
    // Index 0 of sectionDamage means no marker, so the number field opens only once a marker is
    // chosen.
    ui->sectionDamageNumber->setEnabled(extendable && ui->sectionDamage->currentIndex() != 0);
}

void ENDamageDataDialog::limitQuantities()
{
    // The ISYBAU 2006 file holds quantities below 10000, those of the lining and repair codes
    // as whole numbers of four digits: the field offers no decimals the file would drop. A
    // value the new limit cuts is cut in the record too, except while a record is loaded: that
    // keeps what it has unless the user changes it.
    double largest1 = kLargestQuantity;
    double largest2 = kLargestQuantity;
    int decimals1 = 2;
    if (m_inspection->normKind() == NormIsybau2006) {
        const QString code = m_record.code.left(3);
        const bool whole = code == QLatin1String("BAK") || code == QLatin1String("BAL");
        // Under ISYBAU 2006, BAK and BAL allow at most 9999 with no decimals, and other codes
        // allow 9999.99 with two decimals.
        largest1 = whole ? 9999.0 : 9999.99;
        decimals1 = whole ? 0 : 2;
        largest2 = 9999.99;
    }
    ui->quanti1->setDecimals(decimals1);
    // Lowering the maximum or the decimals adjusts the shown value and emits valueChanged, which
    // writes the adjusted value into m_record only when m_ready is true.
    ui->quanti1->setMaximum(largest1);
    ui->quanti2->setMaximum(largest2);
}

// --- edits

void ENDamageDataDialog::on_character1_currentIndexChanged(int index)
{
    if (!m_ready)
        return;
    // After a clear the index is -1 and itemText gives an empty text.
    const QString entry = ui->character1->itemText(index);
    if (m_en) {
        // The shown text is turned back into the catalogue token that the record stores.
        m_record.character1 = m_en->character1Token(m_record.code, m_subtype, entry);
        updateCharacter2();
        // Units and clock positions can depend on characterisation 1 alone; refilling
        // characterisation 2 does not reach them when its list stays empty.
        updateQuantityAndPosition();
        showText();
    } else if (m_dandas) {
        m_record.character1 = m_dandas->characterToken(m_record.code, entry);
        showText();
    }
}

void ENDamageDataDialog::on_character2_currentIndexChanged(int index)
{
    if (!m_ready || !m_en)
        return;
    m_record.character2 = m_en->character2Token(m_record.code, m_subtype, ui->character2->itemText(index));
    // Units and clock positions can also depend on characterisation 2, so they are worked out
    // again.
    updateQuantityAndPosition();
    showText();
}

void ENDamageDataDialog::on_quanti1_valueChanged(double value)
{
    if (!m_ready)
        return;
    m_record.quantity1 = value;
    showText();
}

void ENDamageDataDialog::on_quanti2_valueChanged(double value)
{
    if (!m_ready)
        return;
    m_record.quantity2 = value;
    showText();
}

void ENDamageDataDialog::on_quanti1_edit_textEdited(const QString &text)
{
    if (!m_ready)
        return;
    m_record.quantity1Text = text;
    showText();
}

void ENDamageDataDialog::on_quanti2_edit_textEdited(const QString &text)
{
    if (!m_ready)
        return;
    m_record.quantity2Text = text;
    showText();
}

void ENDamageDataDialog::on_meterEdit_valueChanged(double value)
{
    if (!m_ready)
        return;
    m_record.distance = value;
    showText();
}

void ENDamageDataDialog::on_posClock1_valueChanged(int value)
{
    if (!m_ready)
        return;
    m_record.clockFrom = value;
    showClock();
    showText();
}

void ENDamageDataDialog::on_posClock2_valueChanged(int value)
{
    if (!m_ready)
        return;
    m_record.clockTo = value;
    showClock();
    showText();
}

void ENDamageDataDialog::on_commentary_textChanged()
{
    if (!m_ready)
        return;
    m_record.remark = ui->commentary->toPlainText();
    showText();
}

void ENDamageDataDialog::on_damage_class_2_currentIndexChanged(int index)
{
    if (!m_ready || index < 0)
        return;
    switch (m_inspection->normKind()) {
    case NormDWAM1492: {
        // Maps the four DWA-M 149-2 items back to stored classes; index 2 stores class 3, and any
        // index of 4 or more leaves the class as it was.
        static const int classes[] = {0, 1, 3, 5};
        if (index < 4)
            m_record.damageClass = classes[index];
        break;
    }
    case NormIsybau2006:
        // ISYBAU 2006 stores the item index as the class.
        m_record.damageClass = index;
        break;
    case NormDanDas:
        // toInt gives 0 for an item text that is not a number.
        m_record.damageClass = ui->damage_class_2->currentText().toInt();
        break;
    default:
        // EN 13508-2 keeps no damage class.
        break;
    }
    showText();
}

void ENDamageDataDialog::on_sectionDamage_currentIndexChanged(int index)
{
    if (!m_ready || index < 0)
        return;
    static const char *const markers[] = {"", "A", "B", "R"};
    ui->sectionDamageNumber->setEnabled(index != 0);
    // qMin caps the lookup at the last marker. With index 2 and number field 3, the record gets
    // marker B and number 2; index 0 clears both.
    m_record.continuousDefect = QLatin1String(markers[qMin(index, 3)]);
    m_record.continuousDefectNumber = index == 0 ? 0 : ui->sectionDamageNumber->value() - 1;
    showText();
}

void ENDamageDataDialog::on_sectionDamageNumber_valueChanged(int value)
{
    if (!m_ready)
        return;
    m_record.continuousDefectNumber = value - 1;
    showText();
}

void ENDamageDataDialog::on_connectionBox_toggled(bool checked)
{
    if (!m_ready)
        return;
    // The record stores the joint as 1 or 0.
    m_record.joint = checked ? 1 : 0;
    showText();
}

void ENDamageDataDialog::on_foto_toggled(bool checked)
{
    // This slot is not held back by m_ready, so checking the box during loadDamage also rebuilds
    // the photo name from m_incoming.
    if (checked)
        takePhotoName();
    else
        m_record.photoFile.clear();
}

void ENDamageDataDialog::takePhotoName()
{
    // The name is built from the inspection, the record as handed in and the record's current
    // video time.
    m_record.photoFile = photoFileName(*m_inspection, m_incoming, m_record.videoTime);
}

// --- closing

void ENDamageDataDialog::on_accept_clicked()
{
    // The dialog closes only when confirmDistance returns true; otherwise it stays open with the
    // record as it is.
    if (confirmDistance(m_record.distance, *ui->meterEdit, this))
        accept();
}

void ENDamageDataDialog::on_catalog_clicked()
{
    // A disabled code field, as for a photo observation, keeps the browser closed, also when F1
    // asks for it.
    if (!ui->code->isEnabled())
        return;
    NormCatalogDialog browser(m_inspection, this);
    if (browser.exec() == QDialog::Accepted)
        ui->code->setText(browser.selectedCode());
}

// --- views

void ENDamageDataDialog::showText()
{
    const QString text = updateText(*m_inspection, m_record, m_subtype);
    // A null text leaves the previous description in place, while an empty non-null text clears
    // it.
    if (!text.isNull())
        ui->endText->setText(text);
}

void ENDamageDataDialog::showClock()
{
    drawClock(*ui->clock, m_record.clockFrom, m_record.clockTo);
}
