/*
 * Drives combo boxes and number fields through the popup and key presses, so that the widgets
 * react as they would to a user.
 */
#include "formaccess.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QToolTip>
#include <QtTest>

void chooseItem(QComboBox *box, int index)
{
    box->showPopup();
    QAbstractItemView *view = box->view();
    // The index is built under the box's root index and model column, so it is the row the popup
    // actually shows.
    view->setCurrentIndex(box->model()->index(index, box->modelColumn(), box->rootModelIndex()));
    QTest::keyClick(view, Qt::Key_Return);
}

QStringList comboItems(const QComboBox *box)
{
    QStringList result;
    for (int i = 0; i < box->count(); ++i)
        result << box->itemText(i);
    return result;
}

QString typeNumber(QAbstractSpinBox *box, QString text)
{
    // Any earlier tooltip is hidden first, so a tooltip visible after typing belongs to this
    // field.
    QToolTip::hideText();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text.replace(QLatin1Char('.'), box->locale().decimalPoint()));
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
