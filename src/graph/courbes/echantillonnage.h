// The regular sampling of a parameter over an interval, as every curve that steps a
// variable (x, t, theta, the lines of an implicit curve, p of a Laplace transform...) does.
#pragma once

#include "expression/etat.h"
#include "graph/courbes/genres_outils.h"

// The sampling of a parameter along a logarithmic axis: once t reaches 10 times the current
// decade (the first positive value reached, to begin with), the step and the decade are
// multiplied by 10. True when they were.
inline bool PasLogarithmique(double t, double& pas, double& decade)
{
    if (!(decade > 0)) {
        if (t > 0)
            decade = t;
        return false;
    }
    if (10 * decade > t)
        return false;
    pas *= 10;
    decade *= 10;
    return true;
}

// The values of a parameter over [debut, fin] by the step pas: debut, then debut + k * pas
// (k = 1, 2...) while below fin, then fin itself when more than Epsilon beyond the last.
// Each value is computed from its rank, so that rounding does not pile up (-5 + 50 * 0.1
// is 0), and the last of the steps is fin itself when it lies within Epsilon of it. On a
// logarithmic axis the step grows by decades (PasLogarithmique), the ranks then counted from
// the value where it grew. f is called with each value in order. At most `maximum` values
// before fin: false when the sampling was cut there, or when a step no longer moves the
// value (fin is then not taken).
template <class Fonction>
bool ParcourtIntervalle(double debut, double fin, double pas, bool logarithmique, Fonction&& f,
                        long long maximum = genres::MaxPointsTrace)
{
    const double epsilon = contexteCalcul().Epsilon;
    double t = debut, base = debut, decade = debut;
    long long rang = 0;
    f(t);
    double suivante = base + pas;
    for (long long n = 1; suivante < fin; ++n) {
        if (logarithmique && PasLogarithmique(t, pas, decade)) {
            base = t;
            rang = 0;
            suivante = base + pas;
            if (!(suivante < fin))
                break;
        }
        if (suivante == t || n >= maximum)
            return false;
        ++rang;
        const double apres = base + double(rang + 1) * pas;
        t = !(apres < fin) && fin - suivante <= epsilon ? fin : suivante;
        f(t);
        suivante = apres;
    }
    if (fin - t > epsilon)
        f(fin);
    return true;
}
