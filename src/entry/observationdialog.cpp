/*
 * Holds the protected base constructor and the factory that picks a dialog by the order of the
 * NormKind values.
 */
#include "entry/observationdialog.h"

#include "entry/endamagedatadialog.h"
#include "entry/isybau2001damagedialog.h"
#include "model/investigation.h"

ObservationDialog::ObservationDialog(QWidget *parent)
    : QDialog(parent)
{
}

std::unique_ptr<ObservationDialog> makeObservationDialog(Investigation *inspection, QWidget *parent)
{
    // Every standard after ISYBAU 2001 codes its observations the EN way.
    if (inspection->normKind() > NormIsybau2001)
        return std::make_unique<ENDamageDataDialog>(inspection, parent);
    // Kinds up to NormIsybau2001 other than free text get Isybau2001DamageDialog; free text gets
    // null, which callers must check.
    if (inspection->normKind() != NormFreetext)
        return std::make_unique<Isybau2001DamageDialog>(inspection, parent);
    return nullptr;
}
