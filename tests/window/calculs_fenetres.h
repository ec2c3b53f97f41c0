// Tests that look at a picture, a point cache or an area first let the windows finish what
// their paints left for later (a paint spends a moment on long computations and leaves the
// rest to an event after it).
#pragma once

#include <QApplication>
#include <QWidget>
#include <QtGlobal>

#include "window/fenetre.h"

// Every window's computations that a paint left, done now.
inline void AcheveCalculsFenetres()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = qobject_cast<TForm1*>(w))
            f->AcheveCalculs();
}

// Paints the window now, and the work its paint left, then shows the whole picture as the
// paint that work asks for would.
inline void PeintEntier(TForm1& f)
{
    f.PaintBox()->repaint();
    if (f.CalculsEnAttente()) {
        f.AcheveCalculs();
        f.PaintBox()->repaint();
    }
}

// The paint's time budget of the test run: the program's own, or as many milliseconds as
// VIRK_DUREE_CALCUL_EN_PEINTURE says. ctest runs the window and frame tests a second time
// with 0: every paint then leaves all its computations for later, so that a test looking at
// a picture without finishing them fails there.
inline void FixeDureePeintureEssai()
{
    bool lue = false;
    const int duree = qEnvironmentVariableIntValue("VIRK_DUREE_CALCUL_EN_PEINTURE", &lue);
    if (lue)
        etatFenetres().DureeCalculEnPeinture = duree;
}

// The reset of the window layer, with the paint's budget of the test run.
inline void reinitialiseFenetresEssai()
{
    reinitialiseFenetres();
    FixeDureePeintureEssai();
}
