#pragma once

#include <QCoreApplication>
#include <QWidget>

// Shown and painted: the window's first paint has happened when this returns.
inline void Show_And_Paint(QWidget& window)
{
    window.show();
    QCoreApplication::processEvents();
    window.repaint();
}
