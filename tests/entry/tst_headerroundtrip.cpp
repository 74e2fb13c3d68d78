// What a user enters in a header dialog is what the dialog shows after the inspection was saved
// and opened again: every field each standard's dialog offers, driven through the dialog.

#include "entry/enmaindatadialog.h"
#include "entry/isybau2001maindialog.h"
#include "support/formaccess.h"
#include "support/model/headerhelpers.h"
#include "support/model/inspections.h"
#include "support/testenv.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include <memory>

using namespace HeaderHelpers;

namespace {

const NormKind kStandards[] = {NormEN135082, NormDWAM1492, NormIsybau2006, NormDanDas, NormIsybau2001, NormATV};

std::unique_ptr<QDialog> headerDialog(Investigation *inspection)
{
    if (inspection->normKind() == NormIsybau2001 || inspection->normKind() == NormATV)
        return std::make_unique<Isybau2001MainDialog>(inspection);
    return std::make_unique<ENMainDataDialog>(inspection);
}

QString fileName(NormKind kind)
{
    switch (kind) {
    case NormIsybau2001:
        return QStringLiteral("H1.lh");
    case NormATV:
        return QStringLiteral("H1.h");
    default:
        return QStringLiteral("H1.xml");
    }
}

// Selects the first item of a choice whose text starts with one of the prefixes; false for none.
bool chooseStartingWith(QComboBox *box, const QStringList &prefixes)
{
    for (int i = 0; i < box->count(); ++i) {
        for (const QString &prefix : prefixes) {
            if (box->itemText(i).startsWith(prefix, Qt::CaseInsensitive)) {
                box->setCurrentIndex(i);
                return true;
            }
        }
    }
    return false;
}

// Puts the dialog where the field is asked for: a width beside a profile of two sizes, a lining
// material beside a lining, the free texts beside "other" material and sewer kind.
void prepare(QDialog &dialog, const QString &field)
{
    if (field == QLatin1String("width")) {
        auto *section = formChild<QComboBox>(dialog, "section");
        auto *width = formChild<QSpinBox>(dialog, "width");
        for (int i = section->count() - 1; i >= 0 && width->isHidden(); --i)
            section->setCurrentIndex(i);
    } else if (field == QLatin1String("liningMaterial")) {
        auto *lining = formChild<QComboBox>(dialog, "lining");
        lining->setCurrentIndex(lining->count() - 1);
    } else if (field == QLatin1String("materialEdit")) {
        chooseStartingWith(formChild<QComboBox>(dialog, "material"), {QStringLiteral("son")});
    } else if (field == QLatin1String("systemEdit")) {
        chooseStartingWith(formChild<QComboBox>(dialog, "system"), {QStringLiteral("Sonder")});
    }
}

// The data fields of a dialog by name: line edits, choices and number, date and time fields,
// without the parts Qt builds inside them.
QStringList dataFields(const QDialog &dialog)
{
    QStringList names;
    for (QWidget *w : dialog.findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w))
            names << name;
    }
    names.sort();
    return names;
}

// The field as the dialog shows it.
QString shown(const QDialog &dialog, const QString &field)
{
    QWidget *w = formChild<QWidget>(dialog, qPrintable(field));
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *box = qobject_cast<QComboBox *>(w))
        return box->currentText();
    if (auto *date = qobject_cast<QDateEdit *>(w))
        return date->date().toString(Qt::ISODate);
    if (auto *time = qobject_cast<QTimeEdit *>(w))
        return time->time().toString(QStringLiteral("hh:mm"));
    if (auto *number = qobject_cast<QDoubleSpinBox *>(w))
        return QString::number(number->value(), 'f', 2);
    if (auto *number = qobject_cast<QSpinBox *>(w))
        return QString::number(number->value());
    return QString();
}

// Enters a value as the user would: types into text fields (where the field stops, the dialog
// stops), picks the last choice, sets numbers, a date and a time.
void enter(QDialog &dialog, const QString &field)
{
    QWidget *w = formChild<QWidget>(dialog, qPrintable(field));
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        edit->selectAll();
        if (field == QLatin1String("inspectionNumber")) {
            QTest::keyClicks(edit, QStringLiteral("4711"));
        } else {
            QTest::keyClick(edit, Qt::Key_G, Qt::ShiftModifier);
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Odiaeresis, QStringLiteral("ö"), Qt::NoModifier);
            QTest::keyClicks(edit, QStringLiteral("-") + field);
        }
    } else if (auto *box = qobject_cast<QComboBox *>(w)) {
        box->setCurrentIndex(box->count() - 1);
    } else if (auto *date = qobject_cast<QDateEdit *>(w)) {
        date->setDate(QDate(2024, 2, 29));
    } else if (auto *time = qobject_cast<QTimeEdit *>(w)) {
        // A fresh header holds the time of its making: the time entered is another one.
        const bool madeAtIt = time->time().hour() == 17 && time->time().minute() == 45;
        time->setTime(madeAtIt ? QTime(6, 15) : QTime(17, 45));
    } else if (auto *number = qobject_cast<QDoubleSpinBox *>(w)) {
        number->setValue(field == QLatin1String("pipeLength") ? 2.5 : 20.0);
    } else if (auto *number = qobject_cast<QSpinBox *>(w)) {
        number->setValue(field == QLatin1String("height") ? 350 : 250);
    }
}

// Whether the dialog of the standard lets the user enter the field: shown, open, and, for a
// choice, with more than one item to choose from.
bool offered(NormKind kind, const QString &field)
{
    const std::unique_ptr<Investigation> inspection = makeInspection(kind);
    const std::unique_ptr<QDialog> dialog = headerDialog(inspection.get());
    prepare(*dialog, field);
    const QWidget *w = formChild<QWidget>(*dialog, qPrintable(field));
    if (w->isHidden() || !w->isEnabled())
        return false;
    if (const auto *box = qobject_cast<const QComboBox *>(w))
        return box->count() > 1;
    return true;
}

} // namespace

class TestHeaderRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("zz.model.*.debug=false")); }

    void enteredValueComesBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("field");
        for (NormKind kind : kStandards) {
            const std::unique_ptr<Investigation> inspection = makeInspection(kind);
            const std::unique_ptr<QDialog> dialog = headerDialog(inspection.get());
            for (const QString &field : dataFields(*dialog)) {
                if (offered(kind, field))
                    QTest::addRow("%s: %s", standardName(kind), qPrintable(field)) << int(kind) << field;
            }
        }
    }

    void enteredValueComesBack()
    {
        QFETCH(int, kind);
        QFETCH(QString, field);
        QTemporaryDir folder;
        ReporterCapture capture; // the ISYBAU 2006 check names the fields a fresh header lacks

        const std::unique_ptr<Investigation> out = makeInspection(kind);
        out->setFolder(folder.path());
        out->setFileName(fileName(NormKind(kind)));
        QString entered;
        {
            const std::unique_ptr<QDialog> dialog = headerDialog(out.get());
            dialog->show();
            prepare(*dialog, field);
            const QString before = shown(*dialog, field);
            enter(*dialog, field);
            entered = shown(*dialog, field);
            QVERIFY2(entered != before, qPrintable(QStringLiteral("nothing entered: %1").arg(before)));
            QTest::mouseClick(formChild<QPushButton>(*dialog, "accept"), Qt::LeftButton);
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
        }
        QVERIFY(out->save());

        const std::unique_ptr<Investigation> in = makeInspection(kind);
        QVERIFY(in->load(folder.filePath(fileName(NormKind(kind)))));
        QCOMPARE(capture.errors(), QStringList());
        const std::unique_ptr<QDialog> dialog = headerDialog(in.get());
        QCOMPARE(shown(*dialog, field), entered);
    }
};

QTEST_MAIN(TestHeaderRoundTrip)
#include "tst_headerroundtrip.moc"
