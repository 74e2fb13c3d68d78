/*
 * Checks a window's smallest possible size against a fixed client area.
 */
#include "support/screenfit.h"

#include <QLayout>
#include <QWidget>

namespace ScreenFit {

QSize clientArea()
{
    const QSize screen(1366, 728);
    const int side = 4;
    const int title = 28;
    // 1366 - 2 * 4 = 1358 wide and 728 - 28 - 4 = 696 high.
    return QSize(screen.width() - 2 * side, screen.height() - title - side);
}

bool fits(const QSize &size)
{
    const QSize room = clientArea();
    return size.width() <= room.width() && size.height() <= room.height();
}

QSize minimumSize(QWidget *window)
{
    window->ensurePolished();
    // Activating the layout first lets the size hint reflect the current contents.
    if (QLayout *layout = window->layout())
        layout->activate();
    // Width and height are each taken as the larger: a minimum of 900x0 and a hint of 600x500 give
    // 900x500.
    return window->minimumSize().expandedTo(window->minimumSizeHint());
}

QString overflow(QWidget *window)
{
    const QSize needed = minimumSize(window);
    const QSize room = clientArea();
    if (fits(needed))
        return QString();
    return QStringLiteral("%1 \"%2\": cannot shrink below %3x%4 px, the screen leaves %5x%6")
        .arg(QLatin1String(window->metaObject()->className()), window->windowTitle())
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

} // namespace ScreenFit
