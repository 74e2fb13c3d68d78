#pragma once

#include <QSize>
#include <QString>

class QWidget;

// Whether a window can be made small enough for the smallest screen the program is used on:
// a 1366 x 768 laptop screen less a task bar of 40 pixels leaves 1366 x 728 for a window and its
// frame. The frame is allowed 4 pixels on either side and at the bottom and a title bar of 28
// pixels, so the window itself must do with 1358 x 696.
namespace ScreenFit {

// The room the window itself has on that screen, its frame taken off.
QSize clientArea();

// Whether a window of that size fits the client area.
bool fits(const QSize &size);

// The smallest size the window can be given: the minimum size its layout sets, which the window
// manager enforces, or the room its contents need where that is larger (a fixed size below it
// pushes controls out of the window).
QSize minimumSize(QWidget *window);

// Empty when the window's minimum size fits the client area, else a line that names the window,
// its minimum size and the room it has.
QString overflow(QWidget *window);

} // namespace ScreenFit
