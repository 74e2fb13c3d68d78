#pragma once

class QWidget;

namespace WindowTitle {

// The width a window needs for the window system to show its whole title: the title in the bold
// face of the window's font, and room for up to three title-bar buttons of 28 pixels and the bar's
// ends.
int neededWidth(const QWidget *window);

// Keeps a window whose layout fixes its size at least as wide as its title needs.
void keepWhole(QWidget *window);

} // namespace WindowTitle
