/*
 * Exports the document as a standalone LaTeX file that draws with PSTricks. DocumentPSTricks first
 * paints the document so the frame and point files are current. It then writes the preamble and
 * the frame (background, grids, graduations, axes), opens a clip on the window, writes each
 * visible curve from its point file, closes the clip and lets the text list add its own lines.
 * Cadre maps world coordinates to picture units measured from the window's lower-left corner. It
 * also holds an enlarged box to which segments and polygons are cut, so that coordinates stay
 * within TeX's limits. TextesPSTricks sends every label through one colour state and LignesTeX,
 * which wraps long lines only where TeX tolerates a break.
 */
#include "graph/export/pstricks.h"

#include <QFile>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "expression/etat.h"
#include "expression/fonction.h"
#include "graph/base/etatgraphe.h"
#include "graph/courbes/GCA.h"
#include "graph/courbes/GCCourbe.h"
#include "graph/courbes/GCDessin.h"
#include "graph/courbes/lignespoints.h"
#include "graph/courbes/pointscourbe.h"
#include "graph/derivees/GCOperUnaire.h"
#include "graph/document/GCDocument.h"
#include "graph/export/imagefichier.h"
#include "graph/fichiers/fichiertexte.h"
#include "graph/repere/GCRepere.h"
#include "graph/textes/GCTexte.h"
#include "graph/textes/TeXGestion.h"

QString NombreTeX(double v, int decimales)
{
    // Non-finite values are written as "0", so no "inf" or "nan" reaches TeX.
    if (!std::isfinite(v))
        return QStringLiteral("0");
    char tampon[400];
    // Fixed notation with 0 to 17 decimals. The largest double needs 309 integer digits, plus
    // sign, point and 17 decimals, which fits in 400 characters.
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::fixed,
                                 std::clamp(decimales, 0, 17));
    if (r.ec != std::errc())
        return QStringLiteral("0");
    QString t = QString::fromLatin1(tampon, int(r.ptr - tampon));
    // Trailing zeros are stripped only after a decimal point, so "12.500" becomes "12.5" and
    // "3.000" becomes "3", while "100" stays as it is.
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    // A small negative value such as −0.0001 with 2 decimals gives "-0.00", which is stripped to
    // "-0" and then replaced by "0".
    if (t == QLatin1String("-0") || t.isEmpty())
        t = QStringLiteral("0");
    return t;
}

int DecimalesTeX(double taille)
{
    // The negated test also catches NaN, so non-positive, NaN and infinite sizes all fall back to
    // 7 decimals.
    if (!(taille > 0) || !std::isfinite(taille))
        return 7;
    // Six digits past the leading one: 12.3 has floor(log10) = 1, giving 5 decimals; 0.004 gives
    // 9; 1e8 gives −2, which is clamped to 0.
    return std::clamp(6 - int(std::floor(std::log10(taille))), 0, 16);
}

namespace {

// Decimals that keep about six significant figures of a quantity of that size.
int DecimalesPour(double taille)
{
    return DecimalesTeX(taille) - 1;
}

QString Rvb(TCouleur couleur)
{
    const QColor c = VersQColor(couleur);
    // Each channel is scaled to 0..1 with 4 decimals and separated by spaces, as \newrgbcolor
    // takes it: (255, 128, 0) gives "1 0.502 0".
    return NombreTeX(c.red() / 255.0, 4) + QLatin1Char(' ') + NombreTeX(c.green() / 255.0, 4) + QLatin1Char(' ') +
           NombreTeX(c.blue() / 255.0, 4);
}

QString StyleLigne(int style)
{
    // Style 1 is dashed, 2 to 4 are dotted, and any other value, negatives included, is solid.
    if (style == 1)
        return QStringLiteral("dashed");
    if (style >= 2 && style <= 4)
        return QStringLiteral("dotted");
    return QStringLiteral("solid");
}

// The mapping of one export: world points to the picture's coordinates, measured from the
// lower-left corner of the window, and the box around it where lines are cut.
class Cadre {
public:
    // The frame is held by reference, so the GCRepere must outlive this object.
    explicit Cadre(const GCRepere& r) : r_(r)
    {
        double x1, y1, x2, y2;
        // The picture positions of the window's minimum and maximum corners. The first becomes the
        // origin that point subtracts, and the difference gives the extent.
        vers(r.AxeX.Min, r.AxeY.Min, x1, y1, false);
        vers(r.AxeX.Max, r.AxeY.Max, x2, y2, false);
        u0_ = x1, v0_ = y1;
        lx = x2 - x1, ly = y2 - y1;
        // A window that does not map to a positive, finite extent makes both exporters return
        // without writing anything.
        valide = std::isfinite(lx) && std::isfinite(ly) && lx > 0 && ly > 0;
        // Each axis gets its own number of decimals, scaled to its extent.
        decX_ = DecimalesTeX(lx);
        decY_ = DecimalesTeX(ly);
        // Until an exporter calls FixeCentimetres again, the box assumes the frame's total pixel
        // size at 9 cm per 512 pixels.
        FixeCentimetres(r.LargeurTotale * 9.0 / 512.0, r.HauteurTotale * 9.0 / 512.0);
    }

    // Sets the size of the picture (cm), and so the box: ten times the window's size on each
    // side, or less where that would come near TeX's largest dimension (575 cm).
    void FixeCentimetres(double largeur, double hauteur)
    {
        // A 9 cm picture gives 400 / 9 ≈ 44, clamped to k = 10; an 80 cm one gives k = 5. The 1e-9
        // floor avoids dividing by zero.
        const double k = std::min(10.0, 400.0 / std::max({largeur, hauteur, 1e-9}));
        boite_[0] = -k * lx, boite_[1] = (1 + k) * lx;
        boite_[2] = -k * ly, boite_[3] = (1 + k) * ly;
    }

    // The picture's coordinates of a world point (from the window's corner); false when the
    // point has none (not finite, not positive on a logarithmic axis...).
    bool point(double x, double y, double& u, double& v) const
    {
        // vers rejects points without coordinates, and the check after the subtraction catches any
        // remaining overflow.
        if (!vers(x, y, u, v, true))
            return false;
        u -= u0_, v -= v0_;
        return std::isfinite(u) && std::isfinite(v);
    }
    // One coordinate alone, the other taken at the window's minimum.
    double abscisse(double x) const
    {
        double u = 0, v = 0;
        // NaN marks a value that has no position, so callers test isfinite before drawing.
        return point(x, r_.AxeY.Min, u, v) ? u : NAN;
    }
    double ordonnee(double y) const
    {
        double u = 0, v = 0;
        return point(r_.AxeX.Min, y, u, v) ? v : NAN;
    }
    // The picture's coordinates of a pixel of the frame.
    void pixel(int px, int py, double& u, double& v) const
    {
        double x = 0, y = 0;
        // A pixel whose world point cannot be mapped falls back to the picture's lower-left
        // corner.
        r_.PixelVersMonde(px, py, x, y);
        if (!point(x, y, u, v))
            u = v = 0;
    }
    // Picture units per pixel along each axis.
    double parPixelX() const { return lx / std::max(1, r_.LargeurTrace); }
    double parPixelY() const { return ly / std::max(1, r_.HauteurTrace); }

    QString x(double u) const { return NombreTeX(u, decX_); }
    QString y(double v) const { return NombreTeX(v, decY_); }
    // Gives the "(u,v)" coordinate form that PSTricks commands take.
    QString texte(double u, double v) const { return QLatin1Char('(') + x(u) + QLatin1Char(',') + y(v) + QLatin1Char(')'); }

    bool dansBoite(double u, double v) const
    {
        return u >= boite_[0] && u <= boite_[1] && v >= boite_[2] && v <= boite_[3];
    }
    // The segment cut to the box (Liang and Barsky); false when nothing of it lies inside.
    bool coupe(double& u1, double& v1, double& u2, double& v2) const
    {
        // p[i] and q[i] are, for the left, right, bottom and top edges, the motion towards the
        // edge and the distance to it. t0 is the parameter where the segment enters the box and t1
        // where it leaves. With a box from −10 to 10 and u going from −20 to 20, the values are t0
        // = 0.25 and t1 = 0.75.
        const double du = u2 - u1, dv = v2 - v1;
        double t0 = 0, t1 = 1;
        const double p[4] = {-du, du, -dv, dv};
        const double q[4] = {u1 - boite_[0], boite_[1] - u1, v1 - boite_[2], boite_[3] - v1};
        for (int i = 0; i < 4; ++i) {
            // A segment parallel to an edge lies wholly outside when its start is beyond that
            // edge, and that edge imposes no limit otherwise.
            if (p[i] == 0) {
                if (q[i] < 0)
                    return false;
                continue;
            }
            const double t = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            if (t0 > t1)
                return false;
        }
        // Both new endpoints are computed from the original start, which is saved here because u1
        // and v1 are overwritten.
        const double a = u1, b = v1;
        if (t1 < 1)
            u2 = a + t1 * du, v2 = b + t1 * dv;
        if (t0 > 0)
            u1 = a + t0 * du, v1 = b + t0 * dv;
        return true;
    }

    // The polygon cut to the box (Sutherland and Hodgman).
    QPolygonF coupePolygone(QPolygonF polygone) const
    {
        // Cuts against one edge at a time. boite_ holds left, right, bottom and top; even indices
        // keep points at or above the limit, odd ones at or below it.
        for (int bord = 0; bord < 4 && !polygone.isEmpty(); ++bord) {
            const bool enX = bord < 2;
            const double limite = boite_[bord];
            const auto dedans = [&](const QPointF& p) {
                const double w = enX ? p.x() : p.y();
                return bord % 2 == 0 ? w >= limite : w <= limite;
            };
            QPolygonF sortie;
            for (qsizetype i = 0; i < polygone.size(); ++i) {
                // The index wraps to the first point, so the polygon is treated as closed.
                const QPointF a = polygone[i], b = polygone[(i + 1) % polygone.size()];
                if (dedans(a))
                    sortie << a;
                // t is computed only when a and b lie on opposite sides, so its denominator is not
                // zero.
                if (dedans(a) != dedans(b)) {
                    const double t = enX ? (limite - a.x()) / (b.x() - a.x()) : (limite - a.y()) / (b.y() - a.y());
                    sortie << a + t * (b - a);
                }
            }
            polygone = sortie;
        }
        return polygone;
    }

    // The picture extent of the window along each axis, in world units after the scale transform.
    double lx = 0, ly = 0;
    bool valide = false;

private:
    // Logarithmic axes use log10, with NaN for values that are not positive. The projective case
    // divides by d + y, with d the eye distance, and gives 0 behind the eye. With d = 10 and y = 0
    // it gives u = x and v = 1. The projective x coordinate depends on y as well.
    bool vers(double x, double y, double& u, double& v, bool) const
    {
        const double d = r_.DistanceOeil;
        switch (r_.AxeX.TypeEchelle) {
        case EchelleLog: u = x > 0 ? std::log10(x) : NAN; break;
        case EchelleProj: u = d + y > 0 ? d * x / (d + y) : 0; break;
        default: u = x;
        }
        switch (r_.AxeY.TypeEchelle) {
        case EchelleLog: v = y > 0 ? std::log10(y) : NAN; break;
        case EchelleProj: v = d + y > 0 ? 1 + 6 * y / (d + y) : 0; break;
        default: v = y;
        }
        return std::isfinite(u) && std::isfinite(v);
    }

    const GCRepere& r_;
    double u0_ = 0, v0_ = 0;
    int decX_ = 6, decY_ = 6;
    double boite_[4] = {};
};

double Evalue(const QString& texte)
{
    // A failed evaluation or a non-finite result gives 0. The global error flag is reset so later
    // evaluations start clear.
    const double v = EvalueTexte(texte.toStdString());
    const bool lu = !ErreurCalcul() && std::isfinite(v);
    ErreurCalcul() = 0;
    return lu ? v : 0;
}

// Lines of points, five to a line, each line added when full.
class Points {
public:
    // Appends to the caller's list. The destructor flushes a partial line, so the last points are
    // written when the object is destroyed or reset.
    explicit Points(QStringList& lignes) : lignes_(lignes) {}
    ~Points() { vide(); }
    void ajoute(const QString& point)
    {
        // Points are joined with no separator, since each one is already written as "(u,v)".
        ligne_ += point;
        if (++n_ == 5)
            vide();
    }
    void vide()
    {
        if (!ligne_.isEmpty())
            lignes_ << ligne_;
        ligne_.clear();
        n_ = 0;
    }

private:
    QStringList& lignes_;
    QString ligne_;
    int n_ = 0;
};

// A segment in picture coordinates, cut to the box; nothing when it lies outside.
void Segment(const Cadre& c, QStringList& lignes, const QString& commande, double u1, double v1, double u2, double v2)
{
    if (c.coupe(u1, v1, u2, v2))
        lignes << commande + c.texte(u1, v1) + c.texte(u2, v2);
}

// A stair of a cobweb, two segments through the corner (u2, v2): one line when it lies in
// the box, else each segment cut to it.
void Marche(const Cadre& c, QStringList& lignes, const QString& commande, double u1, double v1, double u2, double v2,
            double u3, double v3)
{
    // A single three-point line is written only when all three points lie in the box. Otherwise
    // each half is cut separately.
    if (c.dansBoite(u1, v1) && c.dansBoite(u2, v2) && c.dansBoite(u3, v3)) {
        lignes << commande + c.texte(u1, v1) + c.texte(u2, v2) + c.texte(u3, v3);
        return;
    }
    Segment(c, lignes, commande, u1, v1, u2, v2);
    Segment(c, lignes, commande, u2, v2, u3, v3);
}

// --- the frame

// Calls trace(v, principale) for each line of the axis's grid from min to max, as the
// screen draws them: decades and their multiples on a logarithmic axis, main and secondary
// steps on an arithmetic one (secondary ones below the start too for ticks).
template<typename F>
void LignesGrille(const GCGrille& a, double min, double max, bool versLeBas, F trace)
{
    using namespace grille;
    // The grille helpers fill valeurs, which is reused for the main values and then for the
    // secondary ones.
    std::vector<double> valeurs;
    const double D = Evalue(a.Debut), p1 = Evalue(a.Pas1er), p2 = Evalue(a.Pas2nd);
    if (a.TypeEchelle == EchelleLog) {
        decades(D, min, max, valeurs);
        // On a logarithmic axis each decade in range is a main line, and its multiples 2 to 9 in
        // range are secondary: decade 10 gives 20, 30, …, 90.
        for (double v : valeurs) {
            if (dedans(v, min, max))
                trace(v, true);
            for (int k = 2; k <= 9; ++k)
                if (dedans(k * v, min, max))
                    trace(k * v, false);
        }
        return;
    }
    // Main lines are drawn only when valeursArith succeeds; versLeBas is passed only to the
    // secondary step.
    if (valeursArith(D, p1, min, max, valeurs))
        for (double v : valeurs)
            trace(v, true);
    if (valeursSecondaires(D, p1, p2, min, max, versLeBas, valeurs))
        for (double v : valeurs)
            trace(v, false);
}

// The comment, colour and styles of one grid (nom "H" or "V").
void StylesGrille(const GCGrille& a, const char* commentaire, const char* nom, QStringList& lignes)
{
    const QString n = QString::fromLatin1(nom);
    lignes << QString::fromUtf8(commentaire);
    lignes << QStringLiteral("\\newrgbcolor{coulgr%1}{%2}").arg(n, Rvb(a.Couleur));
    // The line width is 0.1 pt per unit of thickness. corps ends with the brace that closes each
    // style definition.
    const QString corps = QStringLiteral("linewidth=%1pt,linestyle=%2,linecolor=coulgr%3}")
                              .arg(NombreTeX(a.Epaisseur * 0.1, 2), StyleLigne(a.Style), n);
    lignes << QStringLiteral("\\newpsstyle{styleGr%1p}{").arg(n) + corps;
    // A secondary style is defined only when there is a second step or the axis is logarithmic.
    if (Evalue(a.Pas2nd) > 0 || a.TypeEchelle == EchelleLog)
        lignes << QStringLiteral("\\newpsstyle{styleGr%1s}{").arg(n) + corps;
}

// The grids, the y axis's first; a hidden grid gives the ticks of its axis when the axis
// line is shown.
void Grilles(const GCRepere& r, const Cadre& c, QStringList& lignes)
{
    const double xmin = r.AxeX.Min, xmax = r.AxeX.Max, ymin = r.AxeY.Min, ymax = r.AxeY.Max;
    double ua = 0, va = 0;
    // The picture position of the axes' pixel, which is the base of the ticks.
    c.pixel(r.PixelAxeY, r.PixelAxeX, ua, va);
    // Builds a \psline command using the style styleGrH or styleGrV, followed by p for main lines
    // or s for secondary ones.
    const auto commande = [](const char* nom, bool principale) {
        return QStringLiteral("\\psline[style=styleGr%1%2]{-}").arg(QLatin1String(nom), principale ? "p" : "s");
    };

    // Horizontal lines (values of y), radial ones in a polar frame.
    const GCGrille& ay = r.AxeY;
    // The y grid is drawn as radial lines only when the frame is polar and the y axis is
    // arithmetic.
    const bool polaire = r.Polaire && ay.TypeEchelle == EchelleArith;
    // When the grid is hidden but its axis line is visible, short ticks on the axis replace the
    // full lines. Radial grids never get ticks.
    const bool ticksY = !ay.Visible && ay.Axe.Visible && !polaire;
    if (ay.Visible || ticksY) {
        StylesGrille(ay, "%Grille horizontale", "H", lignes);
        if (polaire) {
            // Radial lines extend beyond the window, so they are clipped to it.
            lignes << QStringLiteral("\\psclip{\\psframe[linestyle=none](0,0)") + c.texte(c.lx, c.ly) + QLatin1Char('}');
            // Angles in degrees below 180, but for the axes themselves.
            LignesGrille(ay, Evalue(ay.Debut), 180 - 1e-9, false, [&](double degres, bool principale) {
                // Angles of 0 and 90 modulo 180 lie on the axes themselves, and 90 would also make
                // tan infinite.
                const double a = std::fmod(degres, 180.0);
                if (std::fabs(a) < 1e-9 || std::fabs(std::fabs(a) - 90) < 1e-9)
                    return;
                // The line through the origin at that angle runs from xmin to xmax: 45° gives
                // (xmin, xmin) to (xmax, xmax).
                const double t = std::tan(degres * M_PI / 180);
                double u1, v1, u2, v2;
                if (c.point(xmin, xmin * t, u1, v1) && c.point(xmax, xmax * t, u2, v2))
                    Segment(c, lignes, commande("H", principale), u1, v1, u2, v2);
            });
            lignes << QStringLiteral("\\endpsclip");
        } else {
            // Tick half-length is 4 pixels, or 2 on a trace narrower than 120 pixels, converted to
            // picture units. Secondary ticks are half as long.
            const double l = (r.LargeurTrace >= 120 ? 4 : 2) * c.parPixelX();
            LignesGrille(ay, ymin, ymax, ticksY, [&](double v, bool principale) {
                const double w = c.ordonnee(v), e = principale ? l : l / 2;
                if (std::isfinite(w))
                    Segment(c, lignes, commande("H", principale), ticksY ? ua - e : 0, w, ticksY ? ua + e : c.lx, w);
            });
        }
    }

    // Vertical lines (values of x), circles in a polar frame.
    const GCGrille& ax = r.AxeX;
    // Unlike the y grid, ticks for x are dropped in any polar frame, whatever the scale.
    const bool ticksX = !ax.Visible && ax.Axe.Visible && !r.Polaire;
    if (ax.Visible || ticksX) {
        StylesGrille(ax, "%Grille verticale", "V", lignes);
        const double l = (r.HauteurTrace >= 100 ? 4 : 2) * c.parPixelY();
        double u0 = 0, v0 = 0;
        // The picture position of the origin, the centre of the polar circles.
        const bool centre = c.point(0, 0, u0, v0);
        // A polar grid on a non-logarithmic scale counts its radii from 0 rather than from xmin.
        LignesGrille(ax, r.Polaire && ax.TypeEchelle != EchelleLog ? 0.0 : xmin, xmax, ticksX, [&](double v, bool principale) {
            if (r.Polaire) {
                // Only positive radii are drawn, and only when the origin has a position. The
                // radius is given in x units scaled by \psxunit.
                if (centre && v > 0)
                    lignes << QStringLiteral("\\pscircle[style=styleGrV%1]").arg(principale ? "p" : "s") + c.texte(u0, v0) +
                                  QLatin1Char('{') + c.x(v) + QStringLiteral("\\psxunit}");
                return;
            }
            const double w = c.abscisse(v), e = principale ? l : l / 2;
            if (std::isfinite(w))
                Segment(c, lignes, commande("V", principale), w, ticksX ? va - e : 0, w, ticksX ? va + e : c.ly);
        });
    }
}

// The graduation labels, at the values and with the texts of the screen.
void Graduations(const GCRepere& r, const Cadre& c, TextesPSTricks& textes)
{
    using namespace grille;
    // valeurs is shared between valeursAxe and the loops that read it.
    std::vector<double> valeurs;
    double ua = 0, va = 0;
    c.pixel(r.PixelAxeY, r.PixelAxeX, ua, va);
    // Fills valeurs for one axis and returns the step passed to TexteGraduation. The step is 0
    // when the step text contains "PI" in any case, such as "pi/2".
    const auto valeursAxe = [&](const GCGrille& a, double min, double max) {
        const double D = Evalue(a.Debut), p1 = Evalue(a.Pas1er);
        if (a.TypeEchelle == EchelleLog) {
            decades(D, min, max, valeurs);
            std::erase_if(valeurs, [&](double v) { return !dedans(v, min, max); });
        } else if (!valeursArith(D, p1, min, max, valeurs)) {
            valeurs.clear();
        }
        return a.Pas1er.toUpper().contains(QLatin1String("PI")) ? 0.0 : p1;
    };
    // Labels at non-finite positions are skipped, and the text goes out raw (brut set).
    const auto ecrit = [&](const QString& commande, double u, double v, const QString& texte, const Police& police) {
        if (std::isfinite(u) && std::isfinite(v))
            textes.ecrit(commande + c.texte(u, v), texte, police, true);
    };
    // The x labels hang 4 pixels below the axis. Projective axes get no labels.
    if (r.AxeX.Axe.Visible && r.AxeX.Graduation && r.AxeX.TypeEchelle != EchelleProj) {
        const double pas = valeursAxe(r.AxeX, r.AxeX.Min, r.AxeX.Max);
        for (double v : valeurs)
            ecrit(QStringLiteral("\\rput[t]"), c.abscisse(v), va - 4 * c.parPixelY(), TexteGraduation(r.AxeX, v, pas),
                  r.AxeX.FonteGraduation);
    }
    if (r.AxeY.Axe.Visible && r.AxeY.Graduation && r.AxeY.TypeEchelle != EchelleProj) {
        // In a polar frame, the y labels are angles placed on a circle.
        if (r.Polaire && r.AxeY.TypeEchelle == EchelleArith) {
            // Angles in degrees around the plot.
            if (!valeursArith(Evalue(r.AxeY.Debut), Evalue(r.AxeY.Pas1er), -INFINITY, 180, valeurs))
                valeurs.clear();
            // The label circle has the smaller of the two window maxima as its radius. A label
            // whose point falls outside the box is dropped.
            const double R = std::min(r.AxeX.Max, r.AxeY.Max);
            for (double a : valeurs) {
                double u = 0, v = 0;
                if (c.point(R * std::cos(a * M_PI / 180), R * std::sin(a * M_PI / 180), u, v) && c.dansBoite(u, v))
                    ecrit(a <= 90 ? QStringLiteral("\\rput[r]{%1}").arg(NombreTeX(a, 6))
                                  : QStringLiteral("\\rput[l]{%1}").arg(NombreTeX(a - 180, 6)),
                          u, v, TexteGraduation(r.AxeY, a), r.AxeY.FonteGraduation);
            }
        } else {
            const double pas = valeursAxe(r.AxeY, r.AxeY.Min, r.AxeY.Max);
            for (double v : valeurs)
                ecrit(QStringLiteral("\\rput[r]"), ua - 4 * c.parPixelX(), c.ordonnee(v), TexteGraduation(r.AxeY, v, pas),
                      r.AxeY.FonteGraduation);
        }
    }
}

void Axes(const GCRepere& r, const Cadre& c, QStringList& lignes, TextesPSTricks& textes)
{
    lignes << QStringLiteral("%Définition des axes");
    double ua = 0, va = 0;
    c.pixel(r.PixelAxeY, r.PixelAxeX, ua, va);
    // One axis line from (u1, v1) to its tip (u2, v2), and its title at the tip.
    const auto axe = [&](const GCGrille& a, const char* nom, double u1, double v1, double u2, double v2, const char* cote) {
        const QString n = QString::fromLatin1(nom);
        // An invisible axis leaves only a comment line, so coulAxeX or coulAxeY is defined only
        // for visible axes.
        if (!a.Axe.Visible) {
            lignes << QStringLiteral("%Axe %1 invisible").arg(n);
            return;
        }
        lignes << QStringLiteral("\\newrgbcolor{coulAxe%1}{%2}").arg(n, Rvb(a.Axe.Couleur));
        // The width is 0.25 pt per unit of thickness. A lateral axis has no arrowhead.
        lignes << QStringLiteral("\\psline[linewidth=%1pt,linestyle=%2,linecolor=coulAxe%3]%4")
                          .arg(NombreTeX(a.Axe.Epaisseur * 0.25, 2), StyleLigne(a.Axe.Style), n,
                               a.Lateral ? QStringLiteral("{-}") : QStringLiteral("{->}")) +
                      c.texte(u1, v1) + c.texte(u2, v2);
        // The title as the screen draws it, its macros replaced, turned by its orientation.
        if (const GCTexte* titre = a.GetTitre(); titre && !titre->GetTexte().isEmpty())
            textes.ecrit(QStringLiteral("\\uput[%1]{%2}").arg(QLatin1String(cote)).arg(titre->GetOrientation() / 10) +
                             c.texte(u2, v2),
                         titre->TexteAffiche(), titre->GetFonte());
    };
    // The x axis spans the full width at height va, and the y axis spans the full height at ua.
    axe(r.AxeX, "X", 0, va, c.lx, va, "ul");
    axe(r.AxeY, "Y", ua, 0, ua, c.ly, "dr");
    // Unit vectors, from the origin to one graduation step, on arithmetic axes.
    if (r.AxeX.TypeEchelle != EchelleArith || r.AxeY.TypeEchelle != EchelleArith)
        return;
    const double xmin = r.AxeX.Min, xmax = r.AxeX.Max, ymin = r.AxeY.Min, ymax = r.AxeY.Max;
    // The origin is 0 when it lies in range, otherwise the bound nearer to it: a range of 2..5
    // gives 2, and −5..−1 gives −1.
    const double ox = (xmin <= 0 && 0 <= xmax) ? 0 : (xmin > 0 ? xmin : xmax);
    const double oy = (ymin <= 0 && 0 <= ymax) ? 0 : (ymin > 0 ? ymin : ymax);
    const Graduation& g = r.graduation();
    double u0, v0, u1, v1;
    // A vector needs its axis visible, which guarantees that its colour was defined above. Its
    // width is 0.5 pt per unit.
    if (r.AxeX.VecteurUnitaire && r.AxeX.Axe.Visible && c.point(ox, oy, u0, v0) && c.point(ox + g.pasX, oy, u1, v1))
        Segment(c, lignes, QStringLiteral("\\psline[linewidth=%1pt,linecolor=coulAxeX]{->}").arg(NombreTeX(r.AxeX.Axe.Epaisseur * 0.5, 2)),
                u0, v0, u1, v1);
    if (r.AxeY.VecteurUnitaire && r.AxeY.Axe.Visible && c.point(ox, oy, u0, v0) && c.point(ox, oy + g.pasY, u1, v1))
        Segment(c, lignes, QStringLiteral("\\psline[linewidth=%1pt,linecolor=coulAxeY]{->}").arg(NombreTeX(r.AxeY.Axe.Epaisseur * 0.5, 2)),
                u0, v0, u1, v1);
}

// The size of the picture (cm) of a window of that many pixels: 512 pixels make 9 cm.
double Centimetres(int pixels)
{
    // For example, 640 pixels give 11.25 cm.
    return pixels * 9.0 / 512.0;
}

// --- the curves

QString StyleMarqueur(const GCPoint& m)
{
    // Any marker code not listed, including 3, is drawn as a circle.
    switch (m.TypePoint) {
    case 0: return QStringLiteral("|");
    case 1: return QStringLiteral("+");
    case 2: return QStringLiteral("*");
    case 4: return m.Rempli ? QStringLiteral("triangle*") : QStringLiteral("triangle");
    case 5: return m.Rempli ? QStringLiteral("square*") : QStringLiteral("square");
    case 6: return m.Rempli ? QStringLiteral("pentagon*") : QStringLiteral("pentagon");
    default: return QStringLiteral("o");
    }
}

QString Fleches(const GCCourbe& courbe)
{
    // Only numeric relations of the listed kinds get arrowheads. The code is clamped, so 5 gives
    // "{<->}".
    const auto* f = dynamic_cast<const GCRelNum*>(&courbe);
    if (!f || !GenreParmi(courbe.TypeCourbe, "DEGHIJOPQRSTUXY"))
        return {};
    static const char* textes[] = {"{-}", "{->}", "{<-}", "{<->}"};
    return QString::fromLatin1(textes[std::clamp(f->Fleches, 0, 3)]);
}

int CodeOperation(const GCCourbe& courbe)
{
    // −1 means the curve has no such operation.
    const auto* o = dynamic_cast<const GCOperUnaire*>(&courbe);
    return o && GenreParmi(courbe.TypeCourbe, "QU") ? o->Operation : -1;
}

// The lines of the legend file of a curve: the label at each point where its trace drew it.
void Legendes(const GCCourbe& courbe, const Cadre& c, TextesPSTricks& textes)
{
    // A curve without a label, or with empty label text, has no legend lines.
    const auto* f = dynamic_cast<const GCRelNum*>(&courbe);
    if (!f || !f->Etiquette || f->Etiquette->GetTexte().isEmpty())
        return;
    // The legend file sits beside the curve's own file. When it is missing, no labels are written.
    QFile fichier(courbe.CheminFichier(".lgd"));
    if (!fichier.open(QIODevice::ReadOnly))
        return;
    const LectureTexte lu = LignesDeOctets(fichier.read(TailleMaxTexte));
    const QString tete = QStringLiteral("\\uput[") + (f->Etiquette->ADroite ? QStringLiteral("r]{") : QStringLiteral("l]{")) +
                         NombreTeX(f->Etiquette->GetOrientation() / 10.0, 1) + QLatin1Char('}');
    for (const QString& l : lu.lignes) {
        // Each line reads "u;v;text" with u and v already in picture units. "1.5;2;A" puts "A" at
        // (1.5, 2), and the text may itself contain further semicolons.
        const qsizetype a = l.indexOf(QLatin1Char(';')), b = a < 0 ? -1 : l.indexOf(QLatin1Char(';'), a + 1);
        if (b < 0)
            continue;
        bool okX = false, okY = false;
        const double u = l.left(a).toDouble(&okX), v = l.mid(a + 1, b - a - 1).toDouble(&okY);
        // Lines with unreadable numbers, or that fall outside the box, are skipped.
        if (okX && okY && c.dansBoite(u, v))
            textes.ecrit(tete + c.texte(u, v), l.mid(b + 1), f->Etiquette->GetFonte());
    }
}

// The fill of a plate's brush style.
QString Remplissage(int style)
{
    // Index 1 and out-of-range styles give no fill.
    static const char* const styles[] = {
        "solid,fillcolor=macoul", nullptr,
        "hlines,hatchangle=0,hatchcolor=macoul,hatchwidth=0.4pt",
        "vlines,hatchangle=0,hatchcolor=macoul,hatchwidth=0.4pt",
        "vlines,hatchcolor=macoul,hatchwidth=0.4pt",
        "hlines,hatchcolor=macoul,hatchwidth=0.4pt",
        "crosshatch,hatchangle=0,hatchcolor=macoul,hatchwidth=0.4pt",
        "crosshatch,hatchcolor=macoul,hatchwidth=0.4pt"};
    return style >= 0 && style < 8 && styles[style] ? QString::fromLatin1(styles[style]) : QStringLiteral("none");
}

// A plate: the polygon of its mother's points, closed as on the screen (on the first point,
// on the x axis, on the origin), cut to the box.
void Plaque(const GCA& plaque, const std::vector<PointCourbe>& points, const Cadre& c, QStringList& lignes)
{
    // Subtype 1 closes the polygon down to the x axis under the first and last points. Subtype 2
    // starts at the origin. Any other subtype closes on the first point.
    if (points.size() < 2)
        return;
    std::vector<QPointF> monde;
    if (plaque.SousType == 1)
        monde.emplace_back(points.front().x, 0);
    else if (plaque.SousType == 2)
        monde.emplace_back(0, 0);
    for (const PointCourbe& p : points)
        monde.emplace_back(p.x, p.y);
    if (plaque.SousType == 1)
        monde.emplace_back(points.back().x, 0);
    QPolygonF polygone;
    for (const QPointF& p : monde) {
        double u, v;
        // Points that have no picture position are dropped from the polygon.
        if (c.point(p.x(), p.y(), u, v))
            polygone << QPointF(u, v);
    }
    polygone = c.coupePolygone(polygone);
    // Fewer than three corners left after the cut draw nothing.
    if (polygone.size() < 3)
        return;
    // The command ends with %, and the corners follow five per line through Points.
    lignes << QStringLiteral("\\pspolygon[style=styletmp,fillstyle=%1]%").arg(Remplissage(plaque.StyleRemplissage));
    Points ligne(lignes);
    for (const QPointF& p : polygone)
        ligne.ajoute(c.texte(p.x(), p.y()));
}

void Courbe(const GCCourbe& courbe, int rang, const GCRepere& r, const Cadre& c, QStringList& lignes,
            TextesPSTricks& textes)
{
    lignes << QStringLiteral("%Courbe n°%1").arg(rang);
    lignes << QStringLiteral("\\newrgbcolor{macoul}{%1}").arg(Rvb(courbe.Couleur));
    lignes << QStringLiteral("\\newrgbcolor{stcoul}{%1}").arg(Rvb(courbe.Marqueur.Couleur));
    const GCPoint& m = courbe.Marqueur;
    // The line width is the curve's thickness in points, and the marker scale is its thickness
    // divided by three.
    lignes << QStringLiteral("\\newpsstyle{styletmp}{linecolor=macoul,linewidth=%1pt,linestyle=%2,dotstyle=%3,"
                             "dotscale=%4,dotangle=%5")
                      .arg(courbe.Epaisseur)
                      .arg(StyleLigne(courbe.Style), StyleMarqueur(m), NombreTeX(m.Epaisseur / 3.0, 4))
                      .arg(m.Angle) +
                  (m.Rempli ? QStringLiteral(",fillcolor=stcoul}") : QStringLiteral("}"));

    const LecturePoints lu = LitFichierPoints(courbe.FichierPoints);
    // Plates are drawn as filled polygons and skip every other kind of drawing below.
    if (const auto* plaque = dynamic_cast<const GCA*>(&courbe)) {
        Plaque(*plaque, lu.points, c, lignes);
        return;
    }
    // The points in picture coordinates; those that have none are left out.
    struct Point {
        double u, v;
        bool leve;
        double x, y;
    };
    std::vector<Point> points;
    points.reserve(lu.points.size());
    // leve starts true, so the first kept point begins a piece. A point without a position, or a
    // pen-up point, makes the next kept point begin a new piece.
    bool leve = true;
    for (const PointCourbe& p : lu.points) {
        double u, v;
        if (!c.point(p.x, p.y, u, v)) {
            leve = true;
            continue;
        }
        points.push_back({u, v, leve || p.stylo != StyloBaisse, p.x, p.y});
        leve = false;
    }
    if (points.empty())
        return;
    // The labels that its trace drew, whatever the way its points are drawn.
    Legendes(courbe, c, textes);

    const QString point = QStringLiteral("\\psdots*[style=styletmp]");
    const int operation = CodeOperation(courbe);
    // Bars are drawn for any curve with the bars flag, except kinds B and W.
    if (courbe.Batons && !GenreParmi(courbe.TypeCourbe, "BW")) {
        // Bars from the x axis; for a recurrence, the staircase drawn on screen: from each
        // point up or down to the next one's ordinate, then across to it, and for a cobweb
        // that is joined the dotted line from each point down to the x axis.
        const QString baton = QStringLiteral("\\psline[style=styletmp]{-}");
        // The staircase applies to kind N with a subtype of at least 3.
        const bool escalier = courbe.TypeCourbe == QLatin1Char('N') && courbe.SousType >= 3;
        const QString pointille =
            QStringLiteral("\\psline[linecolor=macoul,linewidth=%1pt,linestyle=dotted]{-}").arg(courbe.Epaisseur);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point& p = points[i];
            double u0, v0;
            // The bar's foot is on y = 0, or on the window's lowest y when 0 has no position, as
            // on a logarithmic axis.
            const bool axe = c.point(p.x, 0, u0, v0) || c.point(p.x, r.AxeY.Min, u0, v0);
            if (!escalier) {
                if (axe)
                    Segment(c, lignes, baton, u0, v0, p.u, p.v);
                continue;
            }
            double uc, vc;
            // The corner takes the previous x and the current y: from (1, 2) to (2, 3) it is (1,
            // 3).
            if (i > 0 && c.point(points[i - 1].x, p.y, uc, vc))
                Marche(c, lignes, baton, points[i - 1].u, points[i - 1].v, uc, vc, p.u, p.v);
            // Subtype 3 with joined points adds the dotted drop from each point to the axis.
            if (courbe.SousType == 3 && courbe.Joint && axe)
                Segment(c, lignes, pointille, p.u, p.v, u0, v0);
        }
        return;
    }
    if (operation == 17 || operation == 42) {
        // A point with its projections on the axes.
        const Point& p = points.back();
        // Only the last point is drawn, and nothing at all when it lies outside the box.
        if (!c.dansBoite(p.u, p.v))
            return;
        double ux, vx, uy, vy, uo, vo;
        // The projection lines need the feet on both axes and the origin to have positions.
        const bool axes = c.point(p.x, 0, ux, vx) && c.point(0, p.y, uy, vy) && c.point(0, 0, uo, vo);
        const QString tete = QStringLiteral("\\psline[linecolor=macoul,linewidth=1pt,linestyle=%1]").arg(StyleLigne(courbe.Style));
        const int h = courbe.Hachure;
        // Values 1 to 5 pick the arrowheads of a line from the x-axis foot through the point to
        // the y-axis foot. Value 6 draws from the origin to the point. Any other value draws the
        // dot alone.
        if (h >= 1 && h <= 5 && axes) {
            static const char* fins[] = {"", "", "{<->}", "{->}", "{<-}", "{-}"};
            lignes << tete + QString::fromLatin1(fins[h]) + c.texte(ux, vx) + c.texte(p.u, p.v) + c.texte(uy, vy);
        } else if (h == 6 && axes) {
            lignes << tete + c.texte(uo, vo) + c.texte(p.u, p.v);
        }
        lignes << point + c.texte(p.u, p.v);
        return;
    }
    // Unjoined points go as one \psdots* command, five points per line, and points outside the box
    // are dropped.
    if (!courbe.Joint) {
        lignes << point + QLatin1Char('%');
        Points ligne(lignes);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point& p = points[i];
            // The last point outside the window is left out.
            if (i + 1 == points.size() && i > 0 && r.HorsBornes(p.x, p.y))
                break;
            if (c.dansBoite(p.u, p.v))
                ligne.ajoute(c.texte(p.u, p.v));
        }
        return;
    }

    // Joined: one line per piece, cut where it leaves the box.
    const QString tete = QStringLiteral("\\psline[style=styletmp,%1liftpen=2]")
                             .arg(m.Epaisseur >= 2 ? QStringLiteral("showpoints=true,") : QString()) +
                         Fleches(courbe);
    // The command uses liftpen=2, shows points when the marker thickness is at least 2, and adds
    // the curve's arrowheads.
    std::size_t i = 0;
    // A piece runs from i up to the next pen-up point.
    while (i < points.size()) {
        std::size_t fin = i + 1;
        while (fin < points.size() && !points[fin].leve)
            ++fin;
        // A piece of a single point becomes a dot.
        if (fin == i + 1) {
            if (c.dansBoite(points[i].u, points[i].v))
                lignes << point + c.texte(points[i].u, points[i].v);
            i = fin;
            continue;
        }
        // Resetting destroys the Points object, which writes its pending points before a new
        // command line is appended.
        std::optional<Points> ligne;
        // Segments are cut one at a time. A line continues only while the joint between two
        // consecutive segments was not moved by the cut.
        for (std::size_t k = i; k + 1 < fin; ++k) {
            double u1 = points[k].u, v1 = points[k].v, u2 = points[k + 1].u, v2 = points[k + 1].v;
            if (!c.coupe(u1, v1, u2, v2)) {
                ligne.reset();
                continue;
            }
            // A start moved by the cut begins a new command at the cut point.
            const bool coupeDebut = u1 != points[k].u || v1 != points[k].v;
            if (!ligne || coupeDebut) {
                ligne.reset();
                lignes << tete + c.texte(u1, v1);
                ligne.emplace(lignes);
            }
            ligne->ajoute(c.texte(u2, v2));
            // An end moved by the cut closes the line, so the next inside segment starts a new
            // command.
            if (u2 != points[k + 1].u || v2 != points[k + 1].v)
                ligne.reset();
        }
        i = fin;
    }
}

// The arrows and labels of a list of points, from its data file, as the screen draws them.
void FlechesEtEtiquettes(const GCCourbe& liste, const Cadre& c, QStringList& lignes, TextesPSTricks& textes)
{
    QStringList donnees;
    QString erreur;
    // Without readable data, no arrows or labels are written.
    if (!LitDonnees(liste, donnees, erreur))
        return;
    liste.EvalueParametres();
    Police police = etatGraphe().FonteDefaut;
    ValeursCourantes& vc = etatGraphe().valeursCourantes;
    // The current values are overwritten for each label and restored after the loop.
    const ValeursCourantes avant = vc;
    static const char* const fleches[] = {"", "{->}", "{<-}", "{<->}"};
    const QString trait = QStringLiteral("\\psline[linecolor=macoul,linewidth=%1pt]").arg(liste.Epaisseur);
    bool precedent = false;
    double pu = 0, pv = 0;
    int compte = 0;
    for (const QString& brute : std::as_const(donnees)) {
        const QString ligne = brute.trimmed();
        LignePoint p;
        if (EstLignePolice(ligne)) {
            // A font line changes the font of the labels that follow it.
            police = PoliceDeLigne(ligne, police);
            continue;
        }
        if (ligne.isEmpty() || !AnalyseLignePoint(ligne, p, liste.Batons))
            continue;
        // compte counts every parsed point, including those without a position, so n follows the
        // point's rank in the data.
        ++compte;
        double u, v;
        if (!c.point(p.x, p.y, u, v)) {
            // A point without a position breaks the chain of arrows.
            precedent = false;
            continue;
        }
        // An arrow joins the previous point to this one, with arrowhead codes 1 to 3.
        if (p.fleche > 0 && p.fleche < 4 && precedent)
            Segment(c, lignes, trait + QString::fromLatin1(fleches[p.fleche]), pu, pv, u, v);
        if (!p.etiquette.isEmpty() && c.dansBoite(u, v)) {
            const EtiquettePoint e = AnalyseEtiquette(p.etiquette);
            // A temporary text expands the label with the current values n, t, x and y of this
            // point.
            GCTexte texte(0, QStringLiteral("0"), QStringLiteral("0"), false, police);
            texte.SetTexte(e.texte);
            vc.n = vc.t = compte;
            vc.x = p.x, vc.y = p.y;
            // The rotation is the label's angle divided by ten, truncated to an integer.
            textes.ecrit(QStringLiteral("\\uput[%1]{%2}").arg(PositionPstricks(e.position)).arg(int(Evalue(e.angle)) / 10) +
                             c.texte(u, v),
                         texte.TexteAffiche(), police);
        }
        pu = u, pv = v;
        precedent = true;
    }
    vc = avant;
}

}  // namespace

QStringList LignesTeX(const QString& ligne, int longueur)
{
    const qsizetype n = ligne.size();
    // Lines within the length are returned unchanged.
    if (n <= longueur)
        return {ligne};
    const auto lettre = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    };
    // coupable[i]: the line may be cut before its character i.
    std::vector<bool> coupable(std::size_t(n), true);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = ligne[i];
        // TeX skips spaces at the start of a line, so no cut may fall before a space or a tab. Low
        // surrogates and the second caret of "^^" stay joined to the character before them.
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c.isLowSurrogate() ||
            (c == QLatin1Char('^') && i > 0 && ligne[i - 1] == QLatin1Char('^')))
            coupable[std::size_t(i)] = false;
        if (c != QLatin1Char('\\') || i + 1 == n)
            continue;
        // A control sequence: the backslash and its letters, or the backslash and one
        // character (both halves of a surrogate pair).
        qsizetype fin = i + 2;
        // Cutting inside a control word would change its name. The character after the word may
        // still start a new line.
        if (lettre(ligne[i + 1]))
            while (fin < n && lettre(ligne[fin]))
                ++fin;
        else if (ligne[i + 1].isHighSurrogate() && fin < n)
            ++fin;
        for (qsizetype k = i + 1; k < fin; ++k)
            coupable[std::size_t(k)] = false;
        // Scanning resumes after the control sequence.
        i = fin - 1;
    }
    QStringList lignes;
    qsizetype debut = 0;
    // Each cut goes at the nearest allowed position at or before debut + longueur, or failing
    // that, the first allowed one after it. When there is none, the rest stays as one long line.
    // "aaaa bbbbbbbb" with a length of 8 gives "aaaa bbb%" and "bbbbb".
    while (n - debut > longueur) {
        qsizetype coupe = debut + longueur;
        while (coupe > debut && !coupable[std::size_t(coupe)])
            --coupe;
        if (coupe == debut) {
            coupe = debut + longueur + 1;
            while (coupe < n && !coupable[std::size_t(coupe)])
                ++coupe;
            if (coupe == n)
                break;
        }
        // The trailing % stops TeX from turning the line end into a space.
        lignes << ligne.mid(debut, coupe - debut) + QLatin1Char('%');
        debut = coupe;
    }
    lignes << ligne.mid(debut);
    return lignes;
}

void TextesPSTricks::ecrit(const QString& commande, const QString& texte, const Police& police, bool brut)
{
    // A colour definition is written only when the colour differs from the last one this object
    // wrote. Each TextesPSTricks starts with no colour recorded.
    const QString couleur = Rvb(police.Couleur);
    if (couleur != couleur_) {
        lignes_ << QStringLiteral("\\newrgbcolor{coulTexte}{%1}").arg(couleur);
        couleur_ = couleur;
    }
    // Raw text goes through LaTeXDuTexteBrut. Other text goes through LaTeXDuTexte, told whether
    // the font is a symbol font.
    const QString latex = brut ? LaTeXDuTexteBrut(texte) : LaTeXDuTexte(texte, EstPoliceSymbole(police.qfont()));
    // The whole command is wrapped at LongueurLigneTeX.
    lignes_ << LignesTeX(commande + QStringLiteral("{\\coulTexte ") + latex + QLatin1Char('}'), LongueurLigneTeX);
}

void ExportePSTricksRepere(const GCRepere& repere, int largeur, int hauteur, TCouleur fond, QStringList& lignes)
{
    Cadre c(repere);
    if (!c.valide)
        return;
    const double l = Centimetres(largeur), h = Centimetres(hauteur);
    // The box is recomputed for the requested picture size.
    c.FixeCentimetres(l, h);
    // Units make the window extent fill the picture: 9 cm over lx = 4 gives xunit = 2.25 cm.
    lignes << QStringLiteral("\\psset{xunit=%1cm,yunit=%2cm,origin={0,0}}")
                  .arg(NombreTeX(l / c.lx, DecimalesPour(l / c.lx)), NombreTeX(h / c.ly, DecimalesPour(h / c.ly)));
    // A background frame is drawn only for a colour other than white, with alpha masked off.
    if ((VersQColor(fond).rgb() & 0xFFFFFF) != 0xFFFFFF) {
        lignes << QStringLiteral("\\newrgbcolor{coulFond}{%1}").arg(Rvb(fond));
        lignes << QStringLiteral("\\psframe[fillstyle=solid,fillcolor=coulFond,linestyle=none](0,0)") + c.texte(c.lx, c.ly);
    }
    // Grids come first, then labels and axes drawn over them. The clip opened last stays open for
    // the curves.
    Grilles(repere, c, lignes);
    TextesPSTricks textes(lignes);
    Graduations(repere, c, textes);
    Axes(repere, c, lignes, textes);
    lignes << QStringLiteral("\\psclip{\\psframe[linestyle=none](0,0)") + c.texte(c.lx, c.ly) + QLatin1Char('}');
}

void ExportePSTricksCourbes(const GCDessin& dessin, const GCRepere& repere, QStringList& lignes)
{
    const Cadre c(repere);
    if (!c.valide)
        return;
    // rang also counts hidden curves, so each curve's number in the comments is its position in
    // the list.
    int rang = 0;
    TextesPSTricks textes(lignes);
    for (const PtrCourbe& courbe : dessin.Courbes) {
        ++rang;
        if (!courbe->Visible)
            continue;
        Courbe(*courbe, rang, repere, c, lignes, textes);
        // Curves of kind L also get the arrows and labels from their data file.
        if (courbe->TypeCourbe == QLatin1Char('L'))
            FlechesEtEtiquettes(*courbe, c, lignes, textes);
    }
}

QStringList DocumentPSTricks(GCDocument& document, QSize taille, QString* erreur)
{
    // Painted first: the frame laid out at that size, the point caches written.
    ImageDocument(document, taille);
    GCRepere& r = document.Repere;
    QString raison;
    // An invalid frame is reported through erreur and yields no lines.
    if (!r.Valide(&raison)) {
        if (erreur)
            *erreur = raison;
        return {};
    }
    // The picture size in cm, at 9 cm per 512 pixels.
    const QString l = NombreTeX(Centimetres(taille.width()), 6), h = NombreTeX(Centimetres(taille.height()), 6);
    QStringList lignes = {QStringLiteral("\\documentclass{article}"),
                          QString(),
                          QStringLiteral("\\usepackage[dvips]{color}"),
                          QStringLiteral("\\usepackage[utf8]{inputenc}"),
                          QStringLiteral("\\usepackage[T1]{fontenc}"),
                          QStringLiteral("\\usepackage{amssymb}"),
                          QStringLiteral("\\usepackage{pst-plot}"),
                          QStringLiteral("\\input colordvi"),
                          QString(),
                          QStringLiteral("\\begin{document}"),
                          QStringLiteral("\\begin{pspicture}(%1cm,%2cm)").arg(l, h)};
    ExportePSTricksRepere(r, taille.width(), taille.height(), document.Fenetre.CouleurFond, lignes);
    lignes << QString();
    ExportePSTricksCourbes(document.Dessin, r, lignes);
    // Closes the clip that ExportePSTricksRepere opened. The document's texts follow outside it.
    lignes << QStringLiteral("\\endpsclip");
    document.Textes.ExportePSTricks(lignes, r.AxeX.Min, r.AxeY.Min, r);
    lignes << QStringLiteral("\\end{pspicture}") << QString() << QStringLiteral("\\end{document}");
    return lignes;
}

bool EcritDocumentPSTricks(const QString& chemin, const QStringList& lignes, QString* erreur)
{
    QByteArray octets;
    // Every line is encoded in UTF-8, matching the utf8 inputenc of the preamble, and ends with CR
    // LF.
    for (const QString& l : lignes)
        octets += l.toUtf8() + "\r\n";
    return EcritOctets(chemin, octets, erreur);
}
