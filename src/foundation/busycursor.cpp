/*
 * Sets the override cursor only under a GUI application, noting it in m_set so the destructor
 * restores only what it set.
 */
#include "foundation/busycursor.h"

#include <QCursor>
#include <QGuiApplication>

BusyCursor::BusyCursor(Qt::CursorShape shape)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    QGuiApplication::setOverrideCursor(QCursor(shape));
    m_set = true;
}

BusyCursor::~BusyCursor()
{
    if (m_set && qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
}
