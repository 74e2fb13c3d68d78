#pragma once

#include <QStringList>

class QWidget;

// Texts a form shows but cuts. For every visible label, push button, tool button, check box,
// radio button, tab, group-box title, table header section and table cell under root (root
// included), the room its text needs in the widget's font is measured against the room the
// widget's contents leave it; a group-box title also must not lie under one of the box's
// children, the degree marks of a dial must lie inside it and a field's placeholder must show
// whole. A tab is measured in the bold font the style sheet gives the selected tab, whichever tab
// is current. Each entry names the widget's class, object name and text, and the two sizes.
namespace TextFit {

QStringList clippedTexts(const QWidget *root);

// Brings root and its children to the state a measurement must see: round after round it syncs
// with the window system, delivers every waiting event (layout requests, due timers, the window
// system's replies) and redoes every layout that asks for it, until two rounds in a row move,
// show or hide no widget. A layout may take several rounds to settle (a text changes a size
// hint, the parent's layout follows in the next round); a fixed wait covers them on an idle
// machine and not on a busy one. False when root still changes after many rounds.
bool settle(QWidget *root);

} // namespace TextFit
