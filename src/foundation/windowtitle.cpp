#include "foundation/windowtitle.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QWidget>

namespace WindowTitle {

int neededWidth(const QWidget *window)
{
    QFont bold = window->font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + 3 * 28 + 16;
}

void keepWhole(QWidget *window)
{
    // A strut across a column of widgets sets the least width of the layout, which its fixed
    // size then keeps.
    if (auto *column = qobject_cast<QBoxLayout *>(window->layout()))
        column->addStrut(neededWidth(window));
    else
        window->setMinimumWidth(neededWidth(window));
}

} // namespace WindowTitle
