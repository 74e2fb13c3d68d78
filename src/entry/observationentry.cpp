/*
 * Helpers for the observation dialogs: naming a new photo file and asking before a zero distance
 * is accepted.
 */
#include "entry/observationentry.h"

#include "foundation/messagedialog.h"
#include "model/investigation.h"
#include "model/records.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>

#include <cmath>

QString photoFileName(const Investigation &inspection, const ObservationRecord &incoming, const QTime &videoTime)
{
    if (!incoming.photoFile.isEmpty())
        return incoming.photoFile;
    // The number is the inspection's last photo number plus one, taken in qint64 so it cannot
    // overflow, and nothing is counted up here. For example, 01:02:03 after photo 4 gives
    // img_010203_5.jpg.
    const qint64 number = qint64(inspection.lastPhotoNumber()) + 1;
    return QStringLiteral("img_%1_%2.jpg").arg(videoTime.toString(QStringLiteral("hhmmss"))).arg(number);
}

bool confirmDistance(double distance, QAbstractSpinBox &distanceField, QWidget *parent)
{
    // Any distance farther than 1e-12 from zero passes unasked; after No the field's text is
    // selected and focused for correction.
    if (std::abs(distance) > 1e-12)
        return true;
    MessageDialog question(QCoreApplication::translate("ENDamageDataDialog",
                                                       "Es wurde der Meterwert 0.00m eingegeben.\nMöchten Sie dies so belassen?"),
                           MessageDialog::Yes | MessageDialog::No, MessageDialog::NoTimeout, parent);
    if (question.exec() == MessageDialog::Yes)
        return true;
    distanceField.selectAll();
    distanceField.setFocus();
    return false;
}
