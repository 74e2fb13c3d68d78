#pragma once

class QWidget;

// Number fields refuse a keystroke that takes their text beyond the range or the decimals they
// hold; left alone, such a field keeps the digits typed before that keystroke, another number
// than the one meant. Guarded, the field goes back to the value it had before the typing began,
// the keystrokes that follow at once are dropped too, and a note beside the field names what was
// typed and the range the field holds.
void guardTypedRanges(QWidget *form);
