#pragma once

#include <Qt>

// The busy cursor over the whole program for as long as it lives: for anything a user waits on
// for more than a moment. Nests; does nothing in a program without a GUI.
class BusyCursor
{
public:
    // Qt::WaitCursor while nothing can be done; Qt::BusyCursor while a window still answers
    // (a progress window's "Abbrechen").
    explicit BusyCursor(Qt::CursorShape shape = Qt::WaitCursor);
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    bool m_set = false;
};
