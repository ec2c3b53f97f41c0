/*
 * Draws Bézier (B) and B-spline (W) curves from control points, and chronicles (C) from one value
 * per line. Trace evaluates the parameters and the step, gets the data lines, and then picks a
 * path by kind. The chronicle path plots each value at Debut plus its rank times the step. The
 * control-point path samples the curve parameter step by step, within a work limit. Debut and PasC
 * travel in the record's header. For B and W, reading the tail sets a list curve as the mother
 * that holds the points.
 */
#include "graph/courbes/GCC.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "expression/etat.h"
#include "expression/fonction.h"
#include "expression/formatage.h"
#include "expression/grfonc.h"
#include "graph/base/GCaides.h"
#include "graph/base/etatgraphe.h"
#include "graph/courbes/enregistrement.h"
#include "graph/courbes/GCDessin.h"
#include "graph/courbes/genres_outils.h"
#include "graph/courbes/lignespoints.h"
#include "graph/courbes/tracepoint.h"

using namespace genres;

// ---------------------------------------------------------------------------------------
// B, C, W: control points and chronicles

GCC::GCC(QChar genre, int fenetre, int numero) : GCCourbe(genre, fenetre, numero) {}

void GCC::Copie(const GCBase& source)
{
    GCCourbe::Copie(source);
    if (const auto* c = dynamic_cast<const GCC*>(&source)) {
        // Start and step are taken only from another curve of this class; the shared fields come
        // from GCCourbe::Copie.
        Debut = c->Debut;
        PasC = c->PasC;
    }
}

namespace {

// Most control-point operations of one Bézier trace (about half a second of work): the
// number of samples goes down as the square of the number of control points goes up.
constexpr double TravailBezierMax = 5e8;

// The Bézier point of parameter t (de Casteljau), in the working array w.
QPointF casteljau(const std::vector<QPointF>& p, std::vector<QPointF>& w, double t)
{
    // The working array is reset from p on every call, and there are n - 1 rounds of
    // interpolation. Callers give a non-empty p, because the control-point trace refuses an empty
    // list.
    w = p;
    const std::size_t n = w.size();
    for (std::size_t r = 1; r < n; ++r)
        for (std::size_t i = 0; i + r < n; ++i)
            w[i] = (1 - t) * w[i] + t * w[i + 1];
    return w.front();
}

// The point of parameter t of the cubic B-spline of N >= 4 control points on the clamped
// uniform knots 0, 0, 0, 0, 1, ..., N - 4, N - 3, N - 3, N - 3, N - 3 (de Boor), for t in
// [0, N - 3).
QPointF deBoor(const std::vector<QPointF>& p, double t)
{
    const long long n = static_cast<long long>(p.size());
    // Knot i is clamp(i - 3, 0, n - 3). For n = 5 this gives the knots 0,0,0,0,1,2,2,2,2.
    const auto u = [n](long long i) { return double(std::clamp<long long>(i - 3, 0, n - 3)); };
    // The span index is floor(t) + 3, capped at n - 1 so that t at the right end still uses the
    // last span. For n = 5 and t = 1.4, k is 4.
    const long long k = std::min<long long>(static_cast<long long>(t) + 3, n - 1);
    QPointF d[4];
    for (int j = 0; j < 4; ++j)
        d[j] = p[std::size_t(k - 3 + j)];
    for (int r = 1; r <= 3; ++r)
        for (int j = 0; j <= 3 - r; ++j) {
            const long long i = k + j;
            const double den = u(i + 1) - u(i - 3 + r);
            // A zero denominator only comes from coinciding knots, and in that case d[j] is kept
            // unchanged.
            if (den != 0)
                d[j] = ((t - u(i - 3 + r)) * d[j + 1] + (u(i + 1) - t) * d[j]) / den;
        }
    return d[0];
}

}  // namespace

void GCC::Trace(QPainter& peintre, GCRepere& repere)
{
    EvalueParametres();
    double pas = 0;
    // The test !(pas > 0) also refuses a NaN step, as well as zero and negative ones.
    if (!evalue(PasC, pas) || !(pas > 0)) {
        SignaleRefus(QStringLiteral("Pas=") + PasC + QStringLiteral(":le pas de calcul doit être >0"));
        return;
    }
    QStringList lignes;
    if (!LignesDonnees(peintre, repere, lignes))
        return;
    // Only C takes the chronicle path; every other kind goes to the control-point path.
    if (TypeCourbe == QLatin1Char('C'))
        TraceChronique(peintre, repere, lignes, pas);
    else
        TracePointsDeControle(peintre, repere, lignes, pas);
}

// Blank lines are skipped entirely and take no rank, so they shift no x value.
std::vector<ValeurChronique> ValeursChronique(const QStringList& lignes)
{
    std::vector<ValeurChronique> valeurs;
    for (const QString& ligne : lignes) {
        const QString texte = ligne.trimmed();
        if (texte.isEmpty())
            continue;
        ValeurChronique v;
        // A plain number reads without the parser, to the same value; "," stands for ".".
        QString point = texte;
        point.replace(QLatin1Char(','), QLatin1Char('.'));
        v.y = point.toDouble(&v.ok);
        // The parser is tried only when the plain reading fails or gives a non-finite value; "1,5"
        // reads as 1.5 without it.
        v.ok = (v.ok && std::isfinite(v.y)) || genres::evalue(point, v.y);
        if (!v.ok)
            v.ligne = ligne;
        valeurs.push_back(v);
    }
    return valeurs;
}

QStringList LignesChronique(const std::vector<double>& valeurs)
{
    QStringList lignes;
    lignes.reserve(qsizetype(valeurs.size()));
    for (double v : valeurs)
        lignes << QString::fromStdString(ReelExact(v));
    return lignes;
}

void GCC::TraceChronique(QPainter& peintre, GCRepere& repere, const QStringList& lignes, double pas)
{
    double debut = 0;
    if (!evalue(Debut, debut)) {
        SignaleRefus(QStringLiteral("Début=") + Debut + QStringLiteral(" : valeur incorrecte"));
        return;
    }
    const std::vector<ValeurChronique> valeurs = ValeursChronique(lignes);
    TraceurCourbe traceur(*this, peintre, repere);
    traceur.Reserve((long long)valeurs.size());
    traceur.FixeStylo(StyloLeve);
    for (std::size_t k = 0; k < valeurs.size(); ++k) {
        if (valeurs[k].ok)
            traceur.Point(double(k), debut + double(k) * pas, valeurs[k].y);
        else
            traceur.LigneErreur(QStringLiteral("chaîne rencontrée: ") + valeurs[k].ligne);
    }
    traceur.Termine();
    SignaleErreursCalcul(traceur.ErreursRencontrees());
}

void GCC::TracePointsDeControle(QPainter& peintre, GCRepere& repere, const QStringList& lignes, double pas)
{
    // No control points at all is refused as not being a point file.
    const std::vector<QPointF> p = PointsDeControle(lignes, Batons);
    if (p.empty()) {
        RefusDonnees(peintre, repere, QStringLiteral("Le fichier désigné n'est pas un fichier de points"));
        return;
    }
    const bool bezier = TypeCourbe == QLatin1Char('B');
    if (!bezier && p.size() < 4) {
        RefusDonnees(peintre, repere,
                     QStringLiteral("Une courbe spline (de degré 3) demande au moins 4 points de contrôle : le fichier "
                                    "n'en donne que %1.")
                         .arg(p.size()));
        return;
    }
    const double n = double(p.size());
    // The parameter runs over [0, 1] (Bézier, even with a single control point, which every
    // sample gives) or [0, N - 3] (B-spline).
    const double fin = bezier ? 1 : n - 3;
    // One Bézier sample costs about n²/2 operations, so 1000 control points allow 5e8 / 5e5 = 1000
    // samples.
    const double maxi = bezier ? std::floor(TravailBezierMax / (n * n / 2)) : double(MaxPointsTrace);
    TraceurCourbe traceur(*this, peintre, repere);
    traceur.FixeStylo(StyloLeve);
    // Both kinds start on the first control point at parameter 0: a Bézier curve does by
    // construction, and the clamped knots make the spline do so too.
    traceur.Point(0, p.front().x(), p.front().y());
    std::vector<QPointF> travail;
    double t = 0;
    bool arrete = false;
    long long nombre = 0;
    // Each value of the parameter from its rank: rounding does not pile up.
    while (double(nombre + 1) * pas < fin) {
        // It stops when the step no longer moves t in double arithmetic, or when the sample count
        // reaches the smaller of the two limits.
        if (double(nombre + 1) * pas == t || double(nombre) >= std::min(maxi, double(MaxPointsTrace))) {
            arrete = true;
            break;
        }
        ++nombre;
        t = double(nombre) * pas;
        const QPointF q = bezier ? casteljau(p, travail, t) : deBoor(p, t);
        traceur.Point(t, q.x(), q.y());
    }
    if (!arrete)
        traceur.Point(fin, p.back().x(), p.back().y());
    traceur.Termine();
    if (arrete)
        interlocuteur().avertit(QStringLiteral("-> Courbe ") + Nom + QStringLiteral(" : pas de calcul trop petit (Pas=") +
                                PasC + QStringLiteral("), le tracé a été arrêté avant la fin."));
}

namespace {
void lignesGCC(const GCC& c, QStringList& lignes)
{
    lignes << QStringLiteral("Début= ") + c.Debut << QStringLiteral("Pas= ") + c.PasC;
    if (c.Batons)
        lignes << (c.TypeCourbe == QLatin1Char('C') ? QStringLiteral("Tracé en bâtons") : QStringLiteral("Coordonnées polaires"));
}
}  // namespace

void GCC::Decrit(QStringList& lignes) const
{
    LignesDeBase(lignes);
    lignesGCC(*this, lignes);
}

void GCC::Journalise() const
{
    // Nothing is written unless the session is being recorded.
    if (!etatGraphe().EnregistrementSession)
        return;
    QStringList lignes;
    LignesJournal(lignes);
    lignesGCC(*this, lignes);
    journalise(lignes);
}

QString GCC::SignatureDefinition() const
{
    return GCCourbe::SignatureDefinition() + joint({Debut, PasC});
}

void GCC::EcritChampsTete(QString& tete) const
{
    tete += ChampTexte(Debut) + ChampTexte(PasC);
}

bool GCC::LitChampsTete(QString& tete, LecteurEnregistrement&)
{
    const QString debut = PremierChamp(tete);
    const QString pas = PremierChamp(tete);
    // The header fields are not checked here, so reading always succeeds.
    FixeDebutPas(debut, pas);
    return true;
}

bool GCC::LitQueue(LecteurEnregistrement&, bool)
{
    if (GenreParmi(TypeCourbe, "BW")) {
        // The control points are read through a list curve that stands in no list.
        auto points = std::make_shared<GCCourbe>(QLatin1Char('L'), NumeroFenetre, 0);
        points->Copie(*this);
        FixeMere(1, points->Identifiant);
    }
    return true;
}
