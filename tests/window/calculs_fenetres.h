// Tests that look at a picture, a point cache or an area first let the windows finish what
// their paints left for later (a paint spends a moment on long computations and leaves the
// rest to an event after it).
#pragma once

#include <QApplication>
#include <QWidget>

#include "window/fenetre.h"

// Every window's computations that a paint left, done now.
inline void AcheveCalculsFenetres()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = qobject_cast<TForm1*>(w))
            f->AcheveCalculs();
}

// Paints the window now, and the work its paint left.
inline void PeintEntier(TForm1& f)
{
    f.PaintBox()->repaint();
    f.AcheveCalculs();
}
