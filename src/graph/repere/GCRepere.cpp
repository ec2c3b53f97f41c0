// The frame's geometry: graduation, mapping, sizing, hit index and window tests.
#include "graph/repere/GCRepere.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>
#include <unordered_set>

#include "expression/etat.h"
#include "expression/fonction.h"
#include "expression/formatage.h"
#include "graph/base/etatgraphe.h"

namespace {

// trunc of a pixel count, kept within 1 .. LimitePixel.
int pixelsParPas(double v)
{
    // The test is written negated so that NaN, as well as anything below one pixel, gives 1.
    // PixelVersMonde divides by this count, so it must never be 0.
    if (!(v >= 1))  // NaN too
        return 1;
    // Values at or above LimitePixel are capped there, so the static_cast below always fits in an
    // int.
    if (v >= LimitePixel)
        return LimitePixel;
    return static_cast<int>(v);
}

// Arithmetic axis (and a projective x axis): step 10^int(e), e = log10(R / 2) (minus 1 when
// negative), and the pixels that step spans on n pixels.
void graduationArith(double min, double max, int n, double& pas, int& pp)
{
    // The step must come from a positive, finite range; an empty, reversed-to-zero, NaN or
    // infinite range falls back to a step of 1 on 1 pixel.
    const double R = std::fabs(max - min);
    if (!(R > 0) || !std::isfinite(R)) {
        pas = 1;
        pp = 1;
        return;
    }
    // Example: min -10, max 10 gives R 20, e = log10(10) = 1 and a step of 10. R 0.5 gives e =
    // -0.602, then -1.602, which truncates to -1 for a step of 0.1. Without the minus 1, trunc
    // would give a step of 1, larger than the range.
    double e = std::log10(R / 2);
    if (e < 0)
        e -= 1;
    pas = std::pow(10.0, std::trunc(e));
    // pow can overflow or underflow for extreme ranges; the whole range then serves as the step.
    if (!(pas > 0) || !std::isfinite(pas))
        pas = R;
    // Example: n 500, step 10, R 20 gives trunc(499 * 10 / 20) = 249 pixels per step.
    pp = pixelsParPas(std::trunc((n - 1) * pas / R));
}

// Logarithmic axis: the decade below min, and the pixels per decade.
void graduationLog(double min, double max, int n, double& pas, int& pp)
{
    // A logarithmic axis needs 0 < min < max, with max finite; otherwise the fallback is a step of
    // 1 on 1 pixel.
    if (!(min > 0) || !(max > min) || !std::isfinite(max)) {
        pas = 1;
        pp = 1;
        return;
    }
    double e = std::log10(min);
    // An exact negative power of ten keeps its own decade. Example: min 0.1 gives e = -1 and a
    // step of 0.1. Min 0.05 gives e = -1.301, then -2.301, which truncates to -2 for a step of
    // 0.01, the decade below min.
    if (e < 0 && e != std::floor(e))
        e -= 1;
    pas = std::pow(10.0, std::trunc(e));
    if (!(pas > 0) || !std::isfinite(pas))
        pas = 1;
    // Pixels per decade. Example: min 1, max 1000, n 301 gives 300 / 3 = 100.
    pp = pixelsParPas(std::trunc((n - 1) / (std::log10(max) - std::log10(min))));
}

// Projective y axis: the eye height spread over the horizon's pixels.
void graduationProjY(double hauteurOeil, int horizon, double& pas, int& pp)
{
    const double R = hauteurOeil;
    if (!(R > 0) || !std::isfinite(R)) {
        pas = 1;
        pp = 1;
        return;
    }
    // Same rule as the arithmetic axis, but on a quarter of the eye height, with the pixel count
    // taken from Horizon rather than the plot height.
    double e = std::log10(R / 4);
    if (e < 0)
        e -= 1;
    pas = std::pow(10.0, std::trunc(e));
    if (!(pas > 0) || !std::isfinite(pas))
        pas = R;
    pp = pixelsParPas(std::trunc(horizon * pas / R));
}

int borneTaille(int v)
{
    // Keeps every plot and total size within 1 .. 65535, so later divisions by a size never meet
    // 0.
    return std::clamp(v, 1, 65535);
}

// A value near v, written with at most 15 significant digits when that stays within
// tolerance of v (so that a start computed as D + k p does not carry the rounding noise of
// the sum), else v itself.
double arrondiLisible(double v, double tolerance)
{
    char tampon[64];
    // Writes v with 15 significant digits. Example: 0.30000000000000004 is written as "0.3", which
    // reads back as 0.3, 5.5e-17 away, so 0.3 is kept when the tolerance allows it.
    auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::general, 15);
    if (ec != std::errc())
        return v;
    double r = v;
    auto res = std::from_chars(tampon, fin, r);
    if (res.ec != std::errc() || !std::isfinite(r))
        return v;
    // When the shortened value moves further than the tolerance, v is kept unchanged, so no
    // rounding ever moves the value more than the caller allows.
    return std::fabs(r - v) <= tolerance ? r : v;
}

}  // namespace

GCRepere::GCRepere(bool indexActif, int largeur, int hauteur) : IndexActif(indexActif)
{
    // At first the plot fills the whole area with zero margins. AppliqueFacteur then places the
    // axis lines, which needs the sizes set just before.
    LargeurTrace = LargeurTotale = borneTaille(largeur);
    HauteurTrace = HauteurTotale = borneTaille(hauteur);
    AppliqueFacteur();
}

// ---------------------------------------------------------------------------------------
// Reading and setting

void GCRepere::GetBornes(double& xmin, double& xmax, double& ymax, double& ymin) const
{
    xmin = AxeX.Min;
    xmax = AxeX.Max;
    ymax = AxeY.Max;
    ymin = AxeY.Min;
}

void GCRepere::GetBornesEtPas(BornesEtPas& x, BornesEtPas& y) const
{
    auto lit = [](const GCGrille& a, BornesEtPas& b) {
        b.xinf = a.Xinf;
        b.xsup = a.Xsup;
        b.debut = a.Debut;
        b.pas1er = a.Pas1er;
        b.pas2nd = a.Pas2nd;
        b.type = a.TypeEchelle;
    };
    lit(AxeX, x);
    lit(AxeY, y);
}

void GCRepere::GetVisibilites(bool& axeX, bool& axeY, bool& grilleX, bool& grilleY) const
{
    axeX = AxeX.Axe.Visible;
    axeY = AxeY.Axe.Visible;
    grilleX = AxeX.Visible;
    grilleY = AxeY.Visible;
}

void GCRepere::GetStylesAxes(TCouleur& cx, int& ex, int& sx, TCouleur& cy, int& ey, int& sy) const
{
    cx = AxeX.Axe.Couleur;
    ex = AxeX.Axe.Epaisseur;
    sx = AxeX.Axe.Style;
    cy = AxeY.Axe.Couleur;
    ey = AxeY.Axe.Epaisseur;
    sy = AxeY.Axe.Style;
}

void GCRepere::GetStylesGrilles(TCouleur& cx, int& ex, int& sx, TCouleur& cy, int& ey, int& sy) const
{
    cx = AxeX.Couleur;
    ex = AxeX.Epaisseur;
    sx = AxeX.Style;
    cy = AxeY.Couleur;
    ey = AxeY.Epaisseur;
    sy = AxeY.Style;
}

void GCRepere::GetUnitesParPixel(double& ux, double& uy) const
{
    // These can be zero or negative when the bounds are not valid; Valide is the check for that.
    ux = (AxeX.Max - AxeX.Min) / LargeurTrace;
    uy = (AxeY.Max - AxeY.Min) / HauteurTrace;
}

QRect GCRepere::ZoneMonde() const
{
    // The plot's pixels start one past Gauche and Haut, which matches the +1 offset of the
    // mapping.
    const QRect trace(Gauche + 1, Haut + 1, LargeurTrace + 1, HauteurTrace + 1);
    QRect zone = trace;
    // Along an arithmetic or logarithmic axis the mapping of one coordinate does not depend
    // on the other.
    const Correspondance carte = correspondance();
    int x1, y1, x2, y2;
    // The world's top-left corner is (xmin, ymax) and its bottom-right is (xmax, ymin), since
    // pixel y grows downward.
    carte.MondeVersPixel(x1, y1, AxeX.Min, AxeY.Max);
    carte.MondeVersPixel(x2, y2, AxeX.Max, AxeY.Min);
    // With a projective y, the x pixel also depends on y, so the whole plot width is kept.
    if (AxeX.TypeEchelle != EchelleProj && AxeY.TypeEchelle != EchelleProj) {
        zone.setLeft(x1);
        zone.setRight(x2);
    }
    if (AxeY.TypeEchelle != EchelleProj) {
        zone.setTop(y1);
        zone.setBottom(y2);
    }
    // The intersection keeps the area inside the plot even when the corners map beyond it.
    return zone & trace;
}

void GCRepere::SetStylesAxes(TCouleur cx, int ex, int sx, TCouleur cy, int ey, int sy)
{
    AxeX.Axe.Couleur = cx;
    AxeX.Axe.Epaisseur = ex;
    AxeX.Axe.Style = static_cast<std::uint8_t>(sx);
    AxeY.Axe.Couleur = cy;
    AxeY.Axe.Epaisseur = ey;
    AxeY.Axe.Style = static_cast<std::uint8_t>(sy);
}

void GCRepere::SetStylesGrilles(TCouleur cx, int ex, int sx, TCouleur cy, int ey, int sy)
{
    AxeX.Couleur = cx;
    AxeX.Epaisseur = ex;
    AxeX.Style = static_cast<std::uint8_t>(sx);
    AxeY.Couleur = cy;
    AxeY.Epaisseur = ey;
    AxeY.Style = static_cast<std::uint8_t>(sy);
}

void GCRepere::SetVisibilites(bool axeX, bool axeY, bool grilleX, bool grilleY)
{
    AxeX.Axe.Visible = axeX;
    AxeY.Axe.Visible = axeY;
    AxeX.Visible = grilleX;
    AxeY.Visible = grilleY;
}

void GCRepere::SetFormatsGraduation(int x, int y)
{
    AxeX.FormatGraduation = static_cast<std::uint16_t>(x);
    AxeY.FormatGraduation = static_cast<std::uint16_t>(y);
}

void GCRepere::SetTitres(std::shared_ptr<GCTexte> x, std::shared_ptr<GCTexte> y)
{
    AxeX.SetTitre(std::move(x));
    AxeY.SetTitre(std::move(y));
}

void GCRepere::SetBornesTextes(const QString& xinf, const QString& xsup, const QString& yinf, const QString& ysup)
{
    // Only the texts change here. Min and Max are left as they were until the bounds are evaluated
    // again elsewhere.
    AxeX.Xinf = xinf;
    AxeX.Xsup = xsup;
    AxeY.Xinf = yinf;
    AxeY.Xsup = ysup;
    for (GCGrille* a : {&AxeX, &AxeY}) {
        a->XinfLu.clear();
        a->XsupLu.clear();
    }
}

void GCRepere::SetRectangle(QPoint origine, int largeur, int hauteur)
{
    // The base margins are set equal to the scaled ones, without applying FacteurEchelle.
    // PixelAxeX and PixelAxeY are not recomputed here.
    GaucheBase_ = Gauche = origine.x();
    HautBase_ = Haut = origine.y();
    LargeurTrace = borneTaille(largeur);
    HauteurTrace = borneTaille(hauteur);
}

void GCRepere::FixeBornes(const QString& xinf, const QString& xsup, int typeX, const QString& debutX,
                          const QString& pas2ndX, const QString& pas1erX,
                          const QString& yinf, const QString& ysup, int typeY, const QString& debutY,
                          const QString& pas2ndY, const QString& pas1erY)
{
    AxeX.FixeBornes(xinf, xsup, typeX, debutX, pas2ndX, pas1erX);
    AxeY.FixeBornes(yinf, ysup, typeY, debutY, pas2ndY, pas1erY);
    AppliqueFacteur();
}

bool GCRepere::Modifie(int page)
{
    // The tuple lists only what the areas depend on. A change of colour, style or font therefore
    // does not count as a change for the return value.
    const auto etat = [this] {
        return std::tuple(Norme, Polaire, AxeX.TypeEchelle, AxeY.TypeEchelle, AxeX.Xinf, AxeX.Xsup, AxeY.Xinf,
                          AxeY.Xsup, HauteurOeil, DistanceOeil, Horizon, AxeX.Lateral, AxeY.Lateral, AxeX.Decalage,
                          AxeY.Decalage, AxeX.Graduation, AxeY.Graduation);
    };
    const auto avant = etat();
    Dialogues* dialogues = etatGraphe().dialogues;
    // Without a dialog object, the result is false, but the layout below is still redone.
    const bool confirme = dialogues && dialogues->modifieRepere(*this, page);
    // The layout is redone whatever the dialog returned, keeping the current total size.
    FixeTaille(LargeurTotale, HauteurTotale);
    return confirme && etat() != avant;
}

// ---------------------------------------------------------------------------------------
// Zoom

namespace {

// The first grid value at or above the axis's min, computed in closed form; false when the
// start cannot be moved (step not positive, min not positive on a logarithmic axis, values
// that are not finite).
bool debutSurPlage(const GCGrille& axe, double& debut)
{
    const double min = axe.Min;
    if (!std::isfinite(min))
        return false;
    // Whether the start evaluated is saved before the step is evaluated, because ErreurCalcul is
    // tested again after that second evaluation.
    double v = EvalueTexte(axe.Debut.toStdString());
    const bool vLu = !ErreurCalcul();
    if (axe.TypeEchelle == EchelleLog) {
        if (!(min > 0))
            return false;
        // An unreadable or non-positive start falls back to the decade at or below min.
        if (!vLu || !(v > 0) || !std::isfinite(v))
            v = std::pow(10.0, std::floor(std::log10(min)));
        // Example: min 3 and start 1 give k = ceil(0.477) = 1, so r = 10. Neither loop moves it,
        // because 10 >= 3 and 1 < 3.
        const double k = std::ceil(std::log10(min / v));
        double r = v * std::pow(10.0, k);
        // At most three decade steps each way correct the rounding of log10 and pow.
        for (int i = 0; i < 3 && r < min; ++i)
            r *= 10;
        for (int i = 0; i < 3 && r / 10 >= min; ++i)
            r /= 10;
        if (!std::isfinite(r) || !(r > 0))
            return false;
        debut = arrondiLisible(r, r * 1e-12);
        return true;
    }
    const double p = EvalueTexte(axe.Pas1er.toStdString());
    if (ErreurCalcul() || !vLu || !(p > 0) || !std::isfinite(p) || !std::isfinite(v))
        return false;
    // Example: min 2.5, start 0, step 1 give k = ceil(2.5) = 3, so r = 3.
    const double k = std::ceil((min - v) / p);
    if (!std::isfinite(k))
        return false;
    // A few steps put right what the rounding of v + k p lost (a start far from the range).
    double r = v + k * p;
    // The r + p > r guard stops the loop when p is too small to change r, so the loop cannot spin
    // without moving.
    for (int i = 0; i < 4 && r < min && r + p > r; ++i)
        r += p;
    for (int i = 0; i < 4 && r - p >= min && r - p < r; ++i)
        r -= p;
    if (!std::isfinite(r))
        return false;
    // The tolerance is a billionth of a step, so the written start stays on the grid to well
    // within one pixel.
    debut = arrondiLisible(r, p * 1e-9);
    return true;
}

}  // namespace

void GCRepere::FixeFenetre(double xmin, double xmax, double ymin, double ymax)
{
    // Swapping first means reversed zoom corners still give min <= max.
    if (xmin > xmax)
        std::swap(xmin, xmax);
    if (ymin > ymax)
        std::swap(ymin, ymax);
    AxeX.SetBornesTextes(QString::fromStdString(ReelExact(xmin)), QString::fromStdString(ReelExact(xmax)));
    AxeY.SetBornesTextes(QString::fromStdString(ReelExact(ymin)), QString::fromStdString(ReelExact(ymax)));
    if (!Polaire) {
        for (GCGrille* axe : {&AxeX, &AxeY}) {
            double debut;
            // Polar frames keep their starts; only the bound texts change for them.
            if (debutSurPlage(*axe, debut))
                axe->Debut = QString::fromStdString(ReelExact(debut));
        }
    }
    // ErreurCalcul is reset so that a failed evaluation of a start or step does not stay pending
    // for the next computation.
    ErreurCalcul() = 0;
}

// ---------------------------------------------------------------------------------------
// Sizing

void GCRepere::FixeTaille(int largeur, int hauteur)
{
    LargeurTotale = borneTaille(largeur);
    HauteurTotale = borneTaille(hauteur);
    // The margins make room for graduation labels: the absolute font size when that axis is
    // graduated, else 0.
    HautBase_ = AxeY.Graduation ? std::abs(AxeY.FonteGraduation.Taille) : 0;
    GaucheBase_ = AxeX.Graduation ? std::abs(AxeX.FonteGraduation.Taille) : 0;
    // A lateral x axis replaces the left margin with its offset.
    if (AxeX.Lateral)
        GaucheBase_ = AxeX.Decalage;
    // Computed in int, kept at least 1 pixel.
    LargeurTrace = borneTaille(largeur - GaucheBase_);
    // The subtraction is done in int, and borneTaille then keeps at least 1 pixel even when the
    // margins exceed the area.
    HauteurTrace = borneTaille(hauteur - (AxeY.Lateral ? AxeY.Decalage : 0) - HautBase_);

    if (Norme) {
        const double lx = AxeX.Max - AxeX.Min, ly = AxeY.Max - AxeY.Min;
        if (lx > 0 && ly > 0 && std::isfinite(lx) && std::isfinite(ly)) {
            // Orthonormal means equal pixels per unit on both axes: the denser axis is shrunk to
            // the other's density and centred. Example: width 600, height 400, both ranges 10
            // gives densities 60 and 40, so the width becomes round(40 * 10) = 400 and the left
            // margin grows by (600 - 400) / 2 = 100.
            const double densiteX = LargeurTrace / lx, densiteY = HauteurTrace / ly;
            bool possible;
            if (densiteX >= densiteY) {
                const double nouvelle = std::nearbyint(densiteY * lx);
                // A plot side under 100 pixels is refused. Norme is then switched off and the user
                // is told.
                possible = nouvelle >= 100;
                if (possible) {
                    const int n = static_cast<int>(nouvelle);
                    GaucheBase_ += (LargeurTrace - n) / 2;
                    LargeurTrace = borneTaille(n);
                }
            } else {
                const double nouvelle = std::nearbyint(densiteX * ly);
                possible = nouvelle >= 100;
                if (possible) {
                    const int n = static_cast<int>(nouvelle);
                    HautBase_ += (HauteurTrace - n) / 2;
                    HauteurTrace = borneTaille(n);
                }
            }
            if (!possible) {
                Norme = false;
                interlocuteur().message(QStringLiteral("Impossible de respecter l'orthonormalité!"));
            }
        }
    }
    // The layout ends by placing the margins and axis lines for the new sizes.
    AppliqueFacteur();
}

void GCRepere::AppliqueFacteur()
{
    // Only the margins are scaled by the factor; the plot sizes are not.
    const double f = etatGraphe().FacteurEchelle;
    Gauche = ArrondiPixel(GaucheBase_ * f);
    Haut = ArrondiPixel(HautBase_ * f);

    const double xmin = AxeX.Min, xmax = AxeX.Max, ymin = AxeY.Min, ymax = AxeY.Max;
    int px, py;
    const int tx = AxeX.TypeEchelle;
    // The vertical axis line sits at x = 0 when 0 lies in the x range. Only px is used. With a
    // projective x, y = 0 gives d + y = d, which keeps the projection defined when d > 0.
    if (!AxeX.Lateral && (tx == EchelleArith || tx == EchelleProj) && xmin <= 0 && 0 <= xmax) {
        MondeVersPixel(px, py, 0, tx == EchelleArith ? 1 : 0);
        PixelAxeY = px;
    } else if (!AxeX.Lateral && tx != EchelleLog && xmin <= 0 && xmax < 0) {
        PixelAxeY = Gauche + 1 + LargeurTrace;
    } else {
        PixelAxeY = Gauche + 1;
    }

    const int ty = AxeY.TypeEchelle;
    // A lateral or logarithmic y axis puts the horizontal line at ymin's pixel, the bottom. x = 1
    // is passed because it is positive, which a logarithmic x needs; only py is read.
    if (AxeY.Lateral || ty == EchelleLog) {
        MondeVersPixel(px, py, 1, ymin);
        PixelAxeX = py;
    } else if (ty == EchelleProj) {
        // With a projective y, the horizontal line is the ground, y = 0.
        MondeVersPixel(px, py, 0, 0);
        PixelAxeX = py;
    } else if (ymin <= 0 && 0 <= ymax) {
        MondeVersPixel(px, py, 1, 0);
        PixelAxeX = py;
    } else if (ymin <= 0 && ymax < 0) {
        PixelAxeX = Haut + 1;
    } else {
        MondeVersPixel(px, py, 1, ymin);
        PixelAxeX = py;
    }
}

void GCRepere::MetAEchelle(double echelle)
{
    // Margins are scaled without bounds; sizes are clamped by borneTaille. The base margins and
    // axis pixels are untouched, so a later FixeTaille lays everything out again from the bases.
    const auto fois = [echelle](int v) { return int(std::lround(v * echelle)); };
    Gauche = fois(Gauche);
    Haut = fois(Haut);
    LargeurTrace = borneTaille(fois(LargeurTrace));
    HauteurTrace = borneTaille(fois(HauteurTrace));
    LargeurTotale = borneTaille(fois(LargeurTotale));
    HauteurTotale = borneTaille(fois(HauteurTotale));
}

// ---------------------------------------------------------------------------------------
// Mapping

const Graduation& GCRepere::graduation() const
{
    // The key holds every input of the graduation. Because defaulted == compares doubles with ==,
    // a NaN bound never equals itself, so an invalid frame is recomputed on each call.
    const CleGraduation cle{AxeX.Min, AxeX.Max, AxeY.Min, AxeY.Max, HauteurOeil,
                            AxeX.TypeEchelle, AxeY.TypeEchelle, LargeurTrace, HauteurTrace, Horizon};
    if (cle_ && *cle_ == cle)
        return graduation_;
    Graduation g;
    // Only a logarithmic x has its own rule; a projective x uses the arithmetic one.
    if (AxeX.TypeEchelle == EchelleLog)
        graduationLog(AxeX.Min, AxeX.Max, LargeurTrace, g.pasX, g.pasPixelX);
    else
        graduationArith(AxeX.Min, AxeX.Max, LargeurTrace, g.pasX, g.pasPixelX);
    if (AxeY.TypeEchelle == EchelleLog)
        graduationLog(AxeY.Min, AxeY.Max, HauteurTrace, g.pasY, g.pasPixelY);
    else if (AxeY.TypeEchelle == EchelleProj)
        graduationProjY(HauteurOeil, Horizon, g.pasY, g.pasPixelY);
    else
        graduationArith(AxeY.Min, AxeY.Max, HauteurTrace, g.pasY, g.pasPixelY);
    graduation_ = g;
    cle_ = cle;
    return graduation_;
}

void GCRepere::CalculeGraduation(int& pasPixelX, int& pasPixelY, double& pasY, double& pasX) const
{
    const Graduation& g = graduation();
    pasPixelX = g.pasPixelX;
    pasPixelY = g.pasPixelY;
    pasY = g.pasY;
    pasX = g.pasX;
}

void GCRepere::MondeVersPixel(int& px, int& py, double x, double y) const
{
    // Each call builds a fresh mapping, which includes reading the graduation. Loops should take
    // correspondance() once and map through that.
    Correspondance(*this, graduation()).MondeVersPixel(px, py, x, y);
}

QPoint GCRepere::MondeVersPixel(double x, double y) const
{
    int px = 0, py = 0;
    MondeVersPixel(px, py, x, y);
    return {px, py};
}

void GCRepere::PixelVersMonde(int px, int py, double& x, double& y) const
{
    Correspondance(*this, graduation()).PixelVersMonde(px, py, x, y);
}

Correspondance GCRepere::correspondance() const
{
    return Correspondance(*this, graduation());
}

// ---------------------------------------------------------------------------------------
// The mapping value

Correspondance::Correspondance(const GCRepere& r, const Graduation& g)
    : Gauche(r.Gauche), Haut(r.Haut), HauteurTrace(r.HauteurTrace), AxeX{r.AxeX.Min, r.AxeX.Max, r.AxeX.TypeEchelle},
      AxeY{r.AxeY.Min, r.AxeY.Max, r.AxeY.TypeEchelle}, DistanceOeil(r.DistanceOeil), HauteurOeil(r.HauteurOeil), g_(g),
      infini_(1.0 / contexteCalcul().Epsilon)
{
    // These are pixels per world unit. Example: 249 pixels per step of 10 gives 24.9.
    kx_ = double(g.pasPixelX) / g.pasX;
    ky_ = double(g.pasPixelY) / g.pasY;
    // The +1 puts the first plot pixel just past the margin, matching ZoneMonde and the general
    // formula.
    decalageX_ = double(Gauche) + 1;
    decalageY_ = double(Haut) + 1;
    // A coefficient that is not finite (a frame that is not valid) makes every product fail
    // the test of pixelAffine: the formula then maps each point.
    affine_ = AxeX.TypeEchelle == EchelleArith && AxeY.TypeEchelle == EchelleArith;
}

void Correspondance::MondeVersPixelGeneral(int& px, int& py, double x, double y) const
{
    const Graduation& g = g_;
    const double L = Gauche, T = Haut, h = HauteurTrace;
    const double d = DistanceOeil, H = HauteurOeil;
    switch (AxeX.TypeEchelle) {
    case EchelleArith:
        // Example: xmin -10, 249 pixels per step of 10, L 0: x = 0 maps to round(10 * 24.9) + 1 =
        // 250.
        px = PixelSature(std::nearbyint((x - AxeX.Min) * g.pasPixelX / g.pasX) + L + 1);
        break;
    case EchelleLog:
        // The number of decades above AxeX.Min is multiplied by the pixels per decade.
        px = PixelSature(std::nearbyint(std::log10(x / AxeX.Min) * g.pasPixelX) + L + 1);
        break;
    case EchelleProj:
        // Perspective division. A point at or behind the eye plane (d + y <= 0) is put on the left
        // margin.
        if (d + y > 0) {
            const double xp = d * x / (d + y);
            px = PixelSature(std::nearbyint((xp - AxeX.Min) * g.pasPixelX / g.pasX) + L + 1);
        } else {
            px = Gauche;
        }
        break;
    default:
        break;
    }
    switch (AxeY.TypeEchelle) {
    case EchelleArith:
        // Pixel y grows downward, so the distance is measured from ymax at T + 1.
        py = PixelSature(std::nearbyint((AxeY.Max - y) * g.pasPixelY / g.pasY) + T + 1);
        break;
    case EchelleLog:
        // A logarithmic y is measured upward from the plot's bottom row, T + h.
        py = PixelSature(T + h - std::nearbyint(std::log10(y / AxeY.Min) * g.pasPixelY));
        break;
    case EchelleProj:
        if (d + y > 0) {
            // y = 0 gives y' = 0, the ground. As y grows, y' approaches H, the horizon. Example: H
            // 5, d 6, y 6 gives y' = 2.5.
            const double yp = H * y / (d + y);
            py = PixelSature(std::nearbyint((H - yp) * g.pasPixelY / g.pasY) + T + 1);
        } else {
            // Points at or behind the eye plane go to the bottom row.
            py = PixelSature(T + h);
        }
        break;
    default:
        break;
    }
}

QPoint Correspondance::MondeVersPixel(double x, double y) const
{
    int px = 0, py = 0;
    MondeVersPixel(px, py, x, y);
    return {px, py};
}

void Correspondance::PixelVersMonde(int px, int py, double& x, double& y) const
{
    const Graduation& g = g_;
    const double L = Gauche, T = Haut, h = HauteurTrace;
    const double d = DistanceOeil, H = HauteurOeil;
    const double infini = infini_;
    const bool projX = AxeX.TypeEchelle == EchelleProj, projY = AxeY.TypeEchelle == EchelleProj;

    // The arithmetic or logarithmic inverse of each axis (projective: the primed value).
    double xa = x, ya = y;
    // xa and ya start from the caller's x and y, so an axis type that no case handles returns the
    // value that was passed in.
    switch (AxeX.TypeEchelle) {
    case EchelleArith:
    case EchelleProj:
        xa = (px - L - 1) * g.pasX / g.pasPixelX + AxeX.Min;
        break;
    case EchelleLog:
        // L is a double, so this is floating division even though pasPixelX is an int.
        xa = AxeX.Min * std::pow(10.0, (px - L - 1) / g.pasPixelX);
        break;
    default:
        break;
    }
    switch (AxeY.TypeEchelle) {
    case EchelleArith:
        ya = AxeY.Max - (py - T - 1) * g.pasY / g.pasPixelY;
        break;
    case EchelleLog:
        ya = AxeY.Min * std::pow(10.0, (T + h - py) / g.pasPixelY);
        break;
    case EchelleProj:
        ya = H - (py - T - 1) * g.pasY / g.pasPixelY;
        break;
    default:
        break;
    }

    if (projY) {
        // ya is y' here.
        if (H - ya == 0) {
            y = infini;
            x = projX ? infini : xa;
            return;
        }
        // This inverts y' = H y / (d + y), giving y = d y' / (H - y'). Then d + y = d H / (H -
        // y'), which gives x = H x' / (H - y').
        y = d * ya / (H - ya);
        x = projX ? H * xa / (H - ya) : xa;
        return;
    }
    if (projX) {
        // y read on its own axis; x' = d x / (d + y).
        y = ya;
        // This inverts x' = d x / (d + y), using y as read on its own axis.
        x = d != 0 ? xa * (d + ya) / d : infini;
        return;
    }
    if (AxeX.TypeEchelle <= EchelleProj)
        x = xa;
    if (AxeY.TypeEchelle <= EchelleProj)
        y = ya;
}

bool GCRepere::Valide(QString* raison) const
{
    auto nomAxe = [](const GCGrille& a) {
        return a.Horizontal ? QStringLiteral("des abscisses (x)") : QStringLiteral("des ordonnées (y)");
    };
    auto echec = [&](const QString& texte) {
        if (raison)
            *raison = texte;
        return false;
    };
    // The checks run in order, and the first failure gives the reason, so at most one reason is
    // reported.
    for (const GCGrille* a : {&AxeX, &AxeY}) {
        if (!std::isfinite(a->Min) || !std::isfinite(a->Max))
            return echec(QStringLiteral("Repère : les bornes de l'axe %1 ne sont pas des nombres (« %2 », « %3 »).")
                             .arg(nomAxe(*a), a->Xinf, a->Xsup));
        if (!(a->Max > a->Min))
            return echec(QStringLiteral("Repère : sur l'axe %1, le minimum (%2) doit être inférieur au maximum (%3).")
                             .arg(nomAxe(*a), a->Xinf, a->Xsup));
        if (a->TypeEchelle == EchelleLog && !(a->Min > 0))
            return echec(QStringLiteral("Repère : l'axe %1 est logarithmique, son minimum (%2) doit être positif.")
                             .arg(nomAxe(*a), a->Xinf));
    }
    if (AxeX.TypeEchelle == EchelleProj || AxeY.TypeEchelle == EchelleProj) {
        if (!(HauteurOeil > 0) || !std::isfinite(HauteurOeil) || !(DistanceOeil > 0) || !std::isfinite(DistanceOeil))
            return echec(QStringLiteral("Repère : en vision projective, la hauteur et la distance de l'oeil doivent être positives."));
        // A Horizon below 1 pixel is refused, because the projective y graduation spreads the eye
        // height over it.
        if (Horizon < 1)
            return echec(QStringLiteral("Repère : en vision projective, l'ordonnée de l'axe y=0 doit être positive."));
    }
    // On success, any earlier reason is cleared, so the caller never reads a stale message.
    if (raison)
        raison->clear();
    return true;
}

// ---------------------------------------------------------------------------------------
// Hit index

bool GCRepere::CelluleDePixel(int px, int py, int& c, int& r) const
{
    // Dividing by size / 49 + 1 makes 50 cells cover the whole plot. Example: width 500 gives
    // cells 11 pixels wide, so offset 500 falls in cell 45. Integer division truncates toward
    // zero, so up to one cell width left of or above the plot still lands in cell 0.
    c = (px - Gauche) / (LargeurTrace / 49 + 1);
    r = (py - Haut) / (HauteurTrace / 49 + 1);
    return c >= 0 && c < NbCellules && r >= 0 && r < NbCellules;
}

void GCRepere::AjouteCellule(int numero, int px, int py)
{
    // When the index is off, nothing is entered, and reads find every cell empty.
    if (!IndexActif)
        return;
    int c, r;
    if (!CelluleDePixel(px, py, c, r))
        return;
    // A curve enters its pixels one after the other: the number is nearly always the last
    // one of the cell already, or new there. Only a curve that comes back to a cell after
    // another number was entered in it (a mother traced in the middle of its child) enters
    // it twice; the reading removes that. So the cost does not grow with the numbers the
    // cell holds.
    const int k = c * NbCellules + r;
    std::vector<int>& cellule = Cellules[k];
    if (!cellule.empty()) {
        ++entreesComparees_;
        // A repeat of the cell's last number is dropped at once. Only a different earlier content
        // marks the cell as possibly holding duplicates.
        if (cellule.back() == numero)
            return;
        doublonsPossibles_[k] = true;
    }
    cellule.push_back(numero);
}

const std::vector<int>* GCRepere::ListeCellule(int px, int py) const
{
    int c, r;
    if (!CelluleDePixel(px, py, c, r))
        return nullptr;
    const int k = c * NbCellules + r;
    std::vector<int>& cellule = Cellules[k];
    // The first read after a possible duplicate compacts the cell in place and clears the flag.
    // Later reads cost nothing until another entry sets the flag again.
    if (doublonsPossibles_[k]) {
        // Each number once, where it was first entered.
        doublonsPossibles_[k] = false;
        std::unordered_set<int> vus;
        vus.reserve(cellule.size());
        // insert fails on a number already seen, so later copies are removed. Example: [3, 7, 3]
        // becomes [3, 7].
        cellule.erase(std::remove_if(cellule.begin(), cellule.end(), [&](int n) { return !vus.insert(n).second; }),
                      cellule.end());
    }
    return cellule.empty() ? nullptr : &cellule;
}

int GCRepere::ObjetSousPixel(int px, int py) const
{
    const std::vector<int>* liste = ListeCellule(px, py);
    if (!liste)
        return 0;
    if (liste->size() == 1)
        return liste->front();
    auto contient = [&](int n) { return std::find(liste->begin(), liste->end(), n) != liste->end(); };
    if (contient(CodeVecteurI))
        return CodeVecteurI;
    if (contient(CodeVecteurJ))
        return CodeVecteurJ;
    return CodeAmbigu;
}

void GCRepere::VideCellules()
{
    if (!IndexActif)
        return;
    for (auto& cellule : Cellules) {
        cellule.clear();
        // shrink_to_fit gives back each cell's memory as well as its entries.
        cellule.shrink_to_fit();
    }
    // The flags and the counter restart with the empty index.
    doublonsPossibles_.fill(false);
    entreesComparees_ = 0;
}

// ---------------------------------------------------------------------------------------
// Window tests

bool GCRepere::HorsCadre(int px, int py) const
{
    // The bounds are inclusive, so a pixel on the margin line Gauche or Haut, or on the far edge,
    // counts as inside.
    return px < Gauche || px > Gauche + LargeurTrace || py < Haut || py > Haut + HauteurTrace;
}

bool GCRepere::HorsBornes(double x, double y) const
{
    // Along a projective x, any x is drawable, so only y below the ground's minimum is out.
    if (AxeX.TypeEchelle == EchelleProj)
        return y < AxeY.Min;
    return x < AxeX.Min || x > AxeX.Max || y < AxeY.Min || y > AxeY.Max;
}

int GCRepere::CodeBord(double x1, double y1, double x2, double y2) const
{
    const double xmin = AxeX.Min, xmax = AxeX.Max, ymin = AxeY.Min, ymax = AxeY.Max;
    // A first point lying exactly on a bound counts as on the border, and the result is 0.
    if (x1 == xmin || x1 == xmax || y1 == ymin || y1 == ymax)
        return 0;
    // Signed distance (up to a positive factor) of (qx, qy) from the line through (x1, y1)
    // and (cx, cy).
    auto cote = [&](double cx, double cy, double qx, double qy) {
        return (cx - x1) * (qy - y1) - (cy - y1) * (qx - x1);
    };
    // (x2, y2) lies between the lines to the two corners a and b of a side.
    auto entre = [&](double ax, double ay, double bx, double by) {
        // Both products are non-negative when (x2, y2) lies inside the angle at (x1, y1) spanned
        // by the corners a and b. A side is chosen only if the second point is beyond it and
        // within that angle.
        return cote(ax, ay, x2, y2) * cote(ax, ay, bx, by) >= 0 && cote(bx, by, x2, y2) * cote(bx, by, ax, ay) >= 0;
    };
    // Later sides override earlier ones, so on a corner ray the last matching side of the order
    // bottom, right, top, left wins. Example: box [0,10]^2, from (5,5) to (5,-5): both products
    // are positive, which gives 1, the bottom.
    int code = 0;
    if (y2 < ymin && entre(xmin, ymin, xmax, ymin))
        code = 1;
    if (x2 > xmax && entre(xmax, ymin, xmax, ymax))
        code = 2;
    if (y2 > ymax && entre(xmax, ymax, xmin, ymax))
        code = 3;
    if (x2 < xmin && entre(xmin, ymin, xmin, ymax))
        code = 4;
    return code;
}

void GCRepere::PointSurBord(double& x, double& y, double x1, double y1, double x2, double y2) const
{
    const double xmin = AxeX.Min, xmax = AxeX.Max, ymin = AxeY.Min, ymax = AxeY.Max;
    // Where the line through both points meets y = yb, or x = xb.
    auto surHorizontale = [&](double yb) {
        y = yb;
        // The intersection uses similar triangles. A vertical segment keeps its x. A horizontal
        // one cannot meet another y, so it also keeps x1.
        x = (x1 == x2 || y1 == y2) ? x1 : x1 + (yb - y1) * (x2 - x1) / (y2 - y1);
    };
    auto surVerticale = [&](double xb) {
        x = xb;
        y = x1 == x2 ? y1 : y1 + (xb - x1) * (y2 - y1) / (x2 - x1);
    };
    switch (CodeBord(x1, y1, x2, y2)) {
    case 1: surHorizontale(ymin); break;
    case 2: surVerticale(xmax); break;
    case 3: surHorizontale(ymax); break;
    case 4: surVerticale(xmin); break;
    default:
        // With code 0 (no side found, or a first point already on a bound), the first point itself
        // is returned.
        x = x1;
        y = y1;
        break;
    }
}
