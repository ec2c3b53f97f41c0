// Curves defined by formulas (GCRelNum) and the curves of one parameter (GCY): y=f(x),
// x=f(y), parametric and polar, with their three sampling modes.
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

#include "expression/etat.h"
#include "expression/fonction.h"
#include "expression/formatage.h"
#include "expression/grfonc.h"
#include "graph/courbes/GCCourbe.h"
#include "graph/courbes/GCDessin.h"
#include "graph/repere/GCRepere.h"
#include "graph/textes/TeXGestion.h"
#include "graph/base/etatgraphe.h"
#include "graph/fichiers/fichiertexte.h"
#include "graph/courbes/genres_outils.h"
#include "graph/courbes/echantillonnage.h"
#include "graph/courbes/enregistrement.h"
#include "graph/courbes/pointscourbe.h"
#include "graph/courbes/tracepoint.h"

namespace {

using genres::MaxPointsTrace;

// One coordinate as the PSTricks export writes it (the legend file uses the same texts).
QString coordonneePSTricks(double v, int type, bool abscisse, double autre, double d)
{
    // A linear scale writes the value as it is, a log scale its decimal logarithm, and a
    // projective scale divides by d + autre: with d = 10, autre = 2 and v = 3, the abscissa is
    // 10·3/12 = 2.5 and the ordinate 1 + 18/12 = 2.5.
    double w = v;
    if (type == EchelleLog) {
        w = std::log10(v);
    } else if (type == EchelleProj) {
        // A sum d + autre that is zero, negative or NaN gives "0" instead of a division by it.
        if (!(d + autre > 0))
            return QStringLiteral("0");
        w = abscisse ? d * v / (d + autre) : 1 + 6 * v / (d + autre);
    }
    QString t = QString::fromStdString(ReelVersTexte(w));
    // Only texts without an E go into the export; any other is written as "0".
    if (t.contains(QLatin1Char('E')))
        t = QStringLiteral("0");
    return t;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// GCRelNum

GCRelNum::GCRelNum(QChar genre, int fenetre, int numero) : GCCourbe(genre, fenetre, numero)
{
    // The label exists from construction; FixeIdentifiant and Copie still check it before use.
    Etiquette = std::make_unique<GCTexte>(0, QStringLiteral("0"), QStringLiteral("0"), true, etatGraphe().FonteDefaut);
}

GCRelNum::~GCRelNum()
{
    // A formula that still calls this curve by name must fail, not read a freed tree.
    oublieArbreAppele(&Expression1);
}

void GCRelNum::FixeIdentifiant(const QString& identifiant)
{
    GCCourbe::FixeIdentifiant(identifiant);
    // The label's four curve fields take the new identifier together with the curve's own.
    if (Etiquette) {
        Etiquette->CourbePoint = identifiant;
        Etiquette->CourbeStat = identifiant;
        Etiquette->Aire = identifiant;
        Etiquette->CourbeLib = identifiant;
    }
}

void GCRelNum::Copie(const GCBase& source)
{
    GCCourbe::Copie(source);
    // The fields below are copied only when the source is a GCRelNum; any other source gives only
    // GCCourbe's part.
    const auto* r = dynamic_cast<const GCRelNum*>(&source);
    if (!r)
        return;
    Fleches = r->Fleches;
    ValeursImposees = r->ValeursImposees;
    FichierValeurs = r->FichierValeurs;
    CheminValeurs = r->CheminValeurs;
    if (r->Etiquette) {
        // The label's settings and its text are copied in two steps.
        Etiquette->Copie(*r->Etiquette);
        Etiquette->CopieTexte(*r->Etiquette);
    }
    // The trees are compiled again from the formula texts now held; without this, Expression1 and
    // Expression2 would keep their former trees.
    FixeLibelles(Libelle1, Libelle2);
}

OptionsCompilation GCRelNum::OptionsTextes() const
{
    OptionsCompilation options;
    // Y is compiled as a variable for every kind except E, H, I, J and N.
    options.YEstVariable = !GenreParmi(TypeCourbe, "EHIJN");
    return options;
}

bool GCRelNum::FixeLibelles(const QString& texte1, const QString& texte2)
{
    GCCourbe::FixeLibelles(texte1, texte2);
    const OptionsCompilation options = OptionsTextes();
    // A blank text counts as compiled. The second text is compiled only when the first succeeded;
    // otherwise, or when it is empty, its tree is freed. For example, "x^2" with "" frees
    // Expression2 and returns true.
    bool ok = CompileExpr(texte1.toStdString(), Expression1, options) || texte1.trimmed().isEmpty();
    if (texte2.isEmpty()) {
        Expression2.libere();
    } else if (ok) {
        ok = CompileExpr(texte2.toStdString(), Expression2, options) || texte2.trimmed().isEmpty();
    } else {
        Expression2.libere();
    }
    return ok;
}

bool GCRelNum::CompileLibelle1(const QString& texte)
{
    Libelle1 = texte;
    // Only the first tree is compiled; Expression2 keeps whatever it held.
    return CompileExpr(texte.toStdString(), Expression1, OptionsTextes()) || texte.trimmed().isEmpty();
}

QString GCRelNum::TexteEtiquette() const
{
    return Etiquette ? Etiquette->GetTexte() : QString();
}

bool GCRelNum::EtiquetteDessinee() const
{
    // A label is drawn only for a visible curve, with labels switched on globally, and with a
    // non-empty text.
    return Visible && etatGraphe().EtiquettesLibelles && Etiquette && !Etiquette->GetTexte().isEmpty();
}

void GCRelNum::TraceEtiquette(TraceurCourbe& traceur, QPainter& peintre, GCRepere& repere, double t, double x,
                              double y)
{
    if (!EtiquetteDessinee())
        return;
    // The current t, x and y are set before any of the label's text is computed below.
    ValeursCourantes& vc = etatGraphe().valeursCourantes;
    vc.t = t;
    vc.x = x;
    vc.y = y;
    TraceurCourbe::EtiquetteTrace& trace = traceur.Etiquette();
    // At the first labelled point of a trace: a label that does not depend on the point gets its
    // text and layout prepared once and reused for every point. Otherwise both are computed again
    // at each point.
    if (!trace.faite) {
        trace.faite = true;
        if (!Etiquette->DependDuPoint()) {
            trace.texte = Etiquette->TexteAffiche();
            trace.preparee = Etiquette->Prepare(trace.texte, peintre);
        }
    }
    const EtiquetteTeX* preparee = trace.preparee.get();
    int px, py;
    repere.MondeVersPixel(px, py, x, y);
    // Gaps in pixels of the screen, at the scale of the device as the label's font is.
    const int gx = PixelsEchelle(Etiquette->EcartX), gy = PixelsEchelle(Etiquette->EcartY);
    int dx, ax;
    const QString affiche = preparee ? trace.texte : Etiquette->TexteAffiche();
    // To the right, the text starts gx after the point. To the left, it ends gx before it, so its
    // width W is needed: with px = 100, gx = 5 and W = 40 at scale 1, dx = 55 and ax = 62.
    if (Etiquette->ADroite) {
        dx = px + gx;
        ax = px + gx - PixelsEchelle(3);
    } else {
        int W;
        if (preparee) {
            W = preparee->largeur();
        } else {
            const QFont police = Etiquette->GetFonte().qfont(etatGraphe().FacteurEchelle);
            W = MesureTeX(affiche, police, peintre.device()).largeur;
        }
        dx = px - gx - W;
        ax = px - gx - W + PixelsEchelle(7);
    }
    if (preparee)
        Etiquette->Dessine(dx, py + gy - PixelsEchelle(10), peintre, *preparee);
    else
        Etiquette->Dessine(dx, py + gy - PixelsEchelle(10), peintre);

    // The anchor pixel goes back to world coordinates, measured from the axis minima, and becomes
    // a legend line "x;y;text".
    double mx, my;
    repere.PixelVersMonde(ax, py + gy - PixelsEchelle(7), mx, my);
    const double d = repere.DistanceOeil;
    const double ex = mx - repere.AxeX.Min, ey = my - repere.AxeY.Min;
    traceur.Legendes() << coordonneePSTricks(ex, repere.AxeX.TypeEchelle, true, ey, d) + QLatin1Char(';') +
                              coordonneePSTricks(ey, repere.AxeY.TypeEchelle, false, ey, d) + QLatin1Char(';') + affiche;
}

QString GCRelNum::SignatureDefinition() const
{
    // Fields are joined with the unit separator 0x1F: "v" or "f" for imposed values, then the
    // values file.
    return GCCourbe::SignatureDefinition() + QChar(0x1F) + (ValeursImposees ? QStringLiteral("v") : QStringLiteral("f")) +
           QChar(0x1F) + FichierValeurs;
}

// ---------------------------------------------------------------------------------------
// GCY

GCY::GCY(QChar genre, int fenetre, int numero) : GCRelNum(genre, fenetre, numero)
{
    // A new GCY is joined and not drawn in bars.
    Joint = true;
    Batons = false;
}

std::shared_ptr<GCY> GCY::CreeComme(const GCCourbe& modele, int fenetre, int numero, QChar genre)
{
    // The display settings, formula texts and parameters come from the model, but not the bounds,
    // the step or the label. The texts are compiled at the first trace.
    auto c = std::make_shared<GCY>(genre, fenetre, numero);
    c->Visible = true;
    c->Couleur = modele.Couleur;
    c->Style = modele.Style;
    c->Epaisseur = modele.Epaisseur;
    c->Marqueur.CopiePoint(modele.Marqueur);
    c->Libelle1 = modele.Libelle1;
    c->Libelle2 = modele.Libelle2;
    c->Parametres = modele.Parametres;
    c->Batons = modele.Batons;
    c->Joint = modele.Joint;
    c->NouvelIdentifiant();
    return c;
}

void GCY::Copie(const GCBase& source)
{
    GCRelNum::Copie(source);
    // As in GCRelNum::Copie, the range fields are copied only from another GCY.
    const auto* y = dynamic_cast<const GCY*>(&source);
    if (!y)
        return;
    Xinf = y->Xinf;
    Xsup = y->Xsup;
    Pas = y->Pas;
    Aleatoire = y->Aleatoire;
}

void GCY::FixeBornes(const QString& xinf, const QString& xsup, const QString& pas)
{
    // Texts only: LitIntervalle and LitPas evaluate them at each trace.
    Xinf = xinf;
    Xsup = xsup;
    Pas = pas;
}

void GCY::MemoriseLibelle()
{
    // Registers the curve's name with its formula text and the address of Expression1; the
    // destructor forgets that address.
    enregistreFonction(Nom.toStdString(), Libelle1.toStdString(), &Expression1);
}

bool GCY::Modifie(bool nouvelle)
{
    // The edit may change the name and the formula: the entry is made again after it.
    RetireNomPropre(*this);
    // With no dialogs available nothing is edited, and false is returned.
    bool confirme = false;
    if (Dialogues* d = etatGraphe().dialogues)
        confirme = d->modifieCourbe(*this, nouvelle);
    // A new curve gets a fresh identifier. An edited one is given its own identifier again, so its
    // label fields follow it.
    if (confirme) {
        if (nouvelle)
            NouvelIdentifiant();
        else
            FixeIdentifiant(Identifiant);
    }
    // The name removed above is registered again whether or not the edit was confirmed.
    InscritNom(*this);
    return confirme;
}

void GCY::Evalue(double t, double& x, double& y) const
{
    // Y, O and U give y = f(t) and X gives x = f(t). Kinds not listed leave x and y as the caller
    // set them.
    switch (TypeCourbe.unicode()) {
    case 'Y':
    case 'O':
    case 'U':
        x = t;
        y = EvalueArbre(Expression1, t);
        break;
    case 'X':
        y = t;
        x = EvalueArbre(Expression1, t);
        break;
    case 'T': {
        x = EvalueArbre(Expression1, t);
        // The first formula's failure is kept, because evaluating the second would clear the flag;
        // a failure in either formula makes the point fail.
        const bool erreur = ErreurCalcul() != 0;
        y = EvalueArbre(Expression2, t);
        if (erreur)
            ErreurCalcul() = 1;
        break;
    }
    case 'P': {
        const double rho = EvalueArbre(Expression1, t);
        const bool erreur = ErreurCalcul() != 0;
        const double theta = EvalueArbre(Expression2, t);
        if (erreur)
            ErreurCalcul() = 1;
        // Theta is in radians: rho = 2 with theta = π/2 gives about (0, 2).
        x = rho * std::cos(theta);
        y = rho * std::sin(theta);
        break;
    }
    default:
        break;
    }
}

void GCY::Trace(QPainter& peintre, GCRepere& repere)
{
    EvalueParametres();
    bool compile = true;
    // X and Y compile only the first text, and P and T compile both. Other kinds keep the trees
    // they already hold.
    if (GenreParmi(TypeCourbe, "XY"))
        compile = CompileLibelle1(Libelle1);
    else if (GenreParmi(TypeCourbe, "PT"))
        compile = FixeLibelles(Libelle1, Libelle2);
    if (!compile) {
        SignaleRefus(QStringLiteral("Pb de libellé !"));
        return;
    }
    TraceEchantillons(peintre, repere);
}

bool GCY::LitPas(double& pas, bool negatifAdmis)
{
    // The step must evaluate; unless a negative one is allowed, it must also be > 0, which refuses
    // NaN. Zero is refused in both cases below.
    if (!genres::evalue(Pas, pas) || (!negatifAdmis && !(pas > 0))) {
        SignaleRefus(QStringLiteral("Pas=") + Pas + QStringLiteral(":") + QStringLiteral("le pas de calcul doit être > 0"));
        return false;
    }
    if (pas == 0) {
        SignaleRefus(QStringLiteral("Le pas de calcul doit être non nul"));
        return false;
    }
    return true;
}

bool GCY::LitIntervalle(double& xinf, double& xsup)
{
    // The order of the bounds is not checked here; a reversed interval yields no points later.
    if (genres::evalue(Xinf, xinf) && genres::evalue(Xsup, xsup))
        return true;
    SignaleRefus(QStringLiteral("Bornes de calcul incorrectes : Xinf=") + Xinf + QStringLiteral(" ; Xsup=") + Xsup);
    return false;
}

void GCY::AvertitArret(const QString& pas)
{
    // An empty pas shows the curve's own Pas text.
    interlocuteur().avertit(QStringLiteral("-> Courbe ") + Nom + QStringLiteral(" : pas de calcul trop petit (Pas=") +
                            (pas.isEmpty() ? Pas : pas) + QStringLiteral("), le tracé a été arrêté avant Xsup."));
}

void GCRelNum::PointEtiquete(TraceurCourbe& traceur, QPainter& peintre, GCRepere& repere, double t, double x,
                             double y)
{
    // A point that the tracer does not keep leaves the count unchanged and gets no label.
    const int avant = traceur.NombrePoints();
    traceur.Point(t, x, y);
    if (traceur.NombrePoints() > avant && EtiquetteDessinee()) {
        TraceEtiquette(traceur, peintre, repere, t, x, y);
        traceur.Suit();
    }
}

namespace {

// The points of a curve of one parameter computed by blocks of values of t, handed back in
// order with what one-by-one evaluation would give: the point, or the message of its
// failure (a failure that brings no message of its own keeps the one before).
class LotTrace {
public:
    // Batching needs permission and a curve whose trees support it. The message starts as the
    // current one, so a failure with no message of its own keeps it.
    LotTrace(const GCY& courbe, bool permis)
        : courbe_(courbe), actif_(permis && courbe.EvalueParLots()), message_(MessageErreur())
    {
    }
    bool actif() const { return actif_; }
    // Adds a value of t; true when the block is full.
    bool ajoute(double t)
    {
        // The caller must empty the block when this returns true; only calcule resets the count.
        t_[n_++] = t;
        return n_ == TailleLot;
    }
    // The message in place after something else failed between two points.
    void fixeMessage(const std::string& message) { message_ = message; }

    // Computes the block and hands each point to point(t, x, y, message), message null
    // for a computed point.
    template <class F>
    void calcule(F point)
    {
        if (n_ == 0)
            return;
        // Drawing may have left the vector registers in the state that slows our code down.
        LibereRegistresVectoriels();
        const QChar genre = courbe_.TypeCourbe;
        // Only T and P evaluate a second formula.
        const bool deux = genre == QLatin1Char('T') || genre == QLatin1Char('P');
        EvalueArbreLot(courbe_.Expression1, t_, a_, e1_, n_, m1_);
        if (deux)
            EvalueArbreLot(courbe_.Expression2, t_, b_, e2_, n_, m2_);
        // Messages are taken in order of t, so after each point message_ holds what one-by-one
        // evaluation would have left.
        for (int i = 0; i < n_; ++i) {
            const bool echec = e1_[i] || (deux && e2_[i]);
            if (e1_[i] && m1_[i])
                message_ = m1_[i];
            if (deux && e2_[i] && m2_[i])
                message_ = m2_[i];
            const double t = t_[i];
            // The default is the Y, O and U layout, with x = t.
            double x = t, y = a_[i];
            if (genre == QLatin1Char('X')) {
                x = a_[i];
                y = t;
            } else if (genre == QLatin1Char('T')) {
                x = a_[i];
                y = b_[i];
            } else if (genre == QLatin1Char('P')) {
                x = a_[i] * std::cos(b_[i]);
                y = a_[i] * std::sin(b_[i]);
            }
            // The pointer refers to message_, which a later point may change.
            point(t, x, y, echec ? &message_ : nullptr);
        }
        n_ = 0;
    }
    // The message left as one-by-one evaluation leaves it.
    void termine()
    {
        // When inactive, one-by-one evaluation has already set the message itself.
        if (actif_)
            MessageErreur() = message_;
    }

private:
    const GCY& courbe_;
    bool actif_;
    std::string message_;
    int n_ = 0;
    double t_[TailleLot], a_[TailleLot], b_[TailleLot];
    std::uint8_t e1_[TailleLot], e2_[TailleLot];
    const char* m1_[TailleLot];
    const char* m2_[TailleLot];
};

}  // namespace

bool GCY::EvalueParLots() const
{
    // A kind that computes its points its own way (its own Evalue) goes point by point.
    if (typeid(*this) != typeid(GCY) || !GenreParmi(TypeCourbe, "YOUXTP"))
        return false;
    const bool deux = TypeCourbe == QLatin1Char('T') || TypeCourbe == QLatin1Char('P');
    // Every tree the kind uses must support blocks.
    return Expression1.parLots && (!deux || Expression2.parLots);
}

void GCY::TraceEchantillons(QPainter& peintre, GCRepere& repere)
{
    double pas = 0;
    if (!LitPas(pas, false))
        return;
    QStringList valeurs;
    double xinf = 0, xsup = 0;
    if (ValeursImposees) {
        QString refus;
        if (!LitValeursImposees(*this, valeurs, refus)) {
            SignaleRefus(refus);
            return;
        }
    } else if (!LitIntervalle(xinf, xsup)) {
        return;
    }

    TraceurCourbe traceur(*this, peintre, repere);
    // For an S series, each point counts as many units of work as it has terms.
    traceur.FixeTravailParPoint(TravailParPoint());
    const bool etiquette = EtiquetteDessinee();
    // A label is drawn between points, so the tracer too works point by point.
    if (etiquette)
        traceur.DesactiveLots();
    ValeursCourantes& vc = etatGraphe().valeursCourantes;
    // vc.n counts every value of t visited, failed ones included.
    vc.n = 0;
    long long n = 0;

    // The line lifts where the values of the parameter cross Coupure, which is never
    // computed.
    const bool coupee = std::isfinite(Coupure);
    // The first point sets the side, so it never lifts the pen. Later, with Coupure = 0, going
    // from t = -0.1 to 0.1 lifts it, so the two branches are not joined.
    int cote = 0;
    auto franchit = [&](double t) {
        const int c = t < Coupure ? -1 : 1;
        if (cote != 0 && c != cote)
            traceur.FixeStylo(StyloLeve);
        cote = c;
    };

    auto calcule = [&](double t) {
        if (coupee)
            franchit(t);
        try {
            // The flag is cleared for each point, so an earlier failure does not carry over.
            ErreurCalcul() = 0;
            double x = 0, y = 0;
            Evalue(t, x, y);
            if (ErreurCalcul()) {
                traceur.Echec(t, QString::fromStdString(MessageErreur()));
                return;
            }
            PointEtiquete(traceur, peintre, repere, t, x, y);
        } catch (const std::exception& e) {
            // An exception becomes an error line, and the point is skipped.
            traceur.LigneErreur(QString::fromLocal8Bit(e.what()));
        }
    };
    auto suivant = [&] {
        ++n;
        vc.n = double(n);
    };

    // The curve's own formulas are computed by blocks of values of t (the same values,
    // failures and messages as one by one), unless a label is drawn between two points or a
    // formula draws random numbers (the draws would come in another order).
    LotTrace lot(*this, !etiquette);
    // Random sampling: every point stands alone.
    const bool leve = !ValeursImposees && Aleatoire;
    // The steps follow calcule: lift in random mode, side check, count, then either the failure or
    // the point.
    auto videLot = [&] {
        lot.calcule([&](double t, double x, double y, const std::string* message) {
            if (leve)
                traceur.FixeStylo(StyloLeve);
            if (coupee)
                franchit(t);
            suivant();
            if (message) {
                traceur.Echec(t, QString::fromStdString(*message));
                return;
            }
            try {
                PointEtiquete(traceur, peintre, repere, t, x, y);
            } catch (const std::exception& e) {
                traceur.LigneErreur(QString::fromLocal8Bit(e.what()));
            }
        });
    };
    auto point = [&](double t) {
        // A value exactly at the pole is skipped, whether batching or not.
        if (coupee && t == Coupure)
            return;
        // Unbatched, the point is counted and computed at once. Batched, it waits until the block
        // is full.
        if (!lot.actif()) {
            suivant();
            calcule(t);
        } else if (lot.ajoute(t)) {
            videLot();
        }
    };

    bool arrete = false;
    if (ValeursImposees) {
        // With imposed values, the line starts lifted and then joins successive values.
        traceur.FixeStylo(StyloLeve);
        for (const QString& ligne : valeurs) {
            const double t = EvalueTexte(ligne.toStdString());
            if (ErreurCalcul()) {
                // A value that does not read: no point, but its message may be the one the
                // next failures leave in place.
                ErreurCalcul() = 0;
                // The queued points are flushed first, so their messages come before this one. A
                // later failure without its own message then keeps this one.
                const std::string message = MessageErreur();
                videLot();
                lot.fixeMessage(message);
                suivant();
                continue;
            }
            point(t);
        }
    } else if (Aleatoire) {
        // From 0 to 10 with step 0.5, there are 20 random points. A reversed interval gives a
        // negative count and no points. A count over MaxPointsTrace is cut, with a warning.
        double compte = std::nearbyint((xsup - xinf) / pas);
        if (compte > double(MaxPointsTrace)) {
            compte = double(MaxPointsTrace);
            arrete = true;
        }
        if (compte > 0) {
            const long long nb = static_cast<long long>(compte);
            for (long long k = 0; k < nb; ++k) {
                // Each t is xinf plus the draw times the width of the interval.
                const double t = xinf + ::Aleatoire() * (xsup - xinf);
                if (lot.actif()) {
                    if (lot.ajoute(t))
                        videLot();
                } else {
                    // The pen is lifted before each random point, so the points are never joined.
                    traceur.FixeStylo(StyloLeve);
                    suivant();
                    calcule(t);
                }
            }
        }
    } else {
        // From 0 to 10 with step 0.5, the estimate is 22. Space is reserved only when the estimate
        // is positive and under the cap.
        const double estimation = (xsup - xinf) / pas + 2;
        if (estimation > 0 && estimation < double(MaxPointsTrace))
            traceur.Reserve((long long)estimation);
        traceur.FixeStylo(StyloLeve);
        // The parameter's own axis decides log sampling: the y axis for X, the x axis otherwise.
        // ParcourtIntervalle returns false when it stops early.
        const bool logarithmique =
            (TypeCourbe == QLatin1Char('X') ? repere.AxeY.TypeEchelle : repere.AxeX.TypeEchelle) == EchelleLog;
        bool premier = true;
        arrete = !ParcourtIntervalle(xinf, xsup, pas, logarithmique, [&](double t) {
            if (!premier) {
                point(t);
                return;
            }
            // The first point, computed only when it can be: its pixel starts the line.
            premier = false;
            // The first value is computed only to seed the tracer's last pixel, then again through
            // point. If it fails, it is passed over without a failure record.
            ErreurCalcul() = 0;
            double x = 0, y = 0;
            bool calcule = false;
            try {
                Evalue(t, x, y);
                calcule = !ErreurCalcul() && std::isfinite(x) && std::isfinite(y);
            } catch (const std::exception&) {
            }
            if (calcule) {
                int px, py;
                repere.MondeVersPixel(px, py, x, y);
                traceur.FixeDernierPixel(px, py);
                point(t);
            }
        });
    }
    // Points still queued are drawn before the message is restored and the trace ends.
    videLot();
    lot.termine();
    traceur.Termine();

    // Arrow heads, from the records of this trace.
    if (!ValeursImposees && !Aleatoire && Fleches >= 1 && Fleches <= 3 && Visible)
        DessineFlechesCourbe(peintre, repere, traceur.Extremites(), Couleur, Fleches);
    if (arrete)
        AvertitArret();
    SignaleErreursCalcul(traceur.ErreursRencontrees());
}

QStringList GCY::ResoutParametre(double a, double b) const
{
    QStringList resultat;
    if (!GenreParmi(TypeCourbe, "PT"))
        return resultat;
    // The equation x(t) - a = 0 carries a's exact text. For P, x is rho·cos(theta).
    const QString ta = QString::fromStdString(ReelExact(a));
    QString texte;
    if (TypeCourbe == QLatin1Char('P'))
        texte = QStringLiteral("(") + Libelle1 + QStringLiteral(")*cos(") + Libelle2 + QStringLiteral(")-(") + ta +
                QStringLiteral(")");
    else
        texte = QStringLiteral("(") + Libelle1 + QStringLiteral(")-(") + ta + QStringLiteral(")");
    Arbre arbre;
    if (!CompileExpr(texte.toStdString(), arbre))
        return resultat;
    double xinf, xsup;
    if (!genres::evalue(Xinf, xinf) || !genres::evalue(Xsup, xsup))
        return resultat;
    const ContexteCalcul& ctx = contexteCalcul();
    std::vector<std::string> racines;
    // Bisection searches for the roots in t over [Xinf, Xsup]; each root comes back as a text.
    RacinesDichotomie(arbre, ctx.SousIntervallesDicho, racines, xinf, xsup, ctx.PrecisionXDicho, ctx.PrecisionYDicho);
    // The tolerance is relative to |b|, but never below 0.001 (b = 0 on the x axis).
    const double tolerance = 0.001 * std::max(std::fabs(b), 1.0);
    for (const std::string& r : racines) {
        const double t = EvalueTexte(r);
        if (ErreurCalcul())
            continue;
        double y;
        if (TypeCourbe == QLatin1Char('T')) {
            y = EvalueArbre(Expression2, t);
        } else {
            const double rho = EvalueArbre(Expression1, t);
            // As in Evalue, a failure of rho is kept through the evaluation of the angle.
            const bool e = ErreurCalcul() != 0;
            y = rho * std::sin(EvalueArbre(Expression2, t));
            if (e)
                ErreurCalcul() = 1;
        }
        // Only roots whose y lies within the tolerance of b are kept.
        if (!ErreurCalcul() && std::fabs(y - b) < tolerance)
            resultat << QString::fromStdString(r);
    }
    // The flag is cleared so that the caller does not see the failures of rejected roots.
    ErreurCalcul() = 0;
    return resultat;
}

namespace {
void lignesBornes(const GCY& c, QStringList& lignes)
{
    if (c.ValeursImposees) {
        // Imposed values show the file in place of the bounds and step.
        lignes << QStringLiteral("Valeurs imposées dans :") << c.FichierValeurs;
    } else {
        lignes << QStringLiteral("Xinf= ") + c.Xinf << QStringLiteral("Xsup= ") + c.Xsup
               << QStringLiteral("Pas= ") + c.Pas;
    }
    if (c.Batons)
        lignes << QStringLiteral("Tracé en bâtons");
    if (c.Aleatoire)
        lignes << QStringLiteral("Tracé aléatoire");
}
}  // namespace

void GCY::Decrit(QStringList& lignes) const
{
    LignesDeBase(lignes);
    lignesBornes(*this, lignes);
}

void GCY::Journalise() const
{
    if (!etatGraphe().EnregistrementSession)
        return;
    // Appended to the session's curve journal, after the base lines.
    QStringList& journal = etatGraphe().JournalCourbes;
    LignesJournal(journal);
    lignesBornes(*this, journal);
}

QString GCY::SignatureDefinition() const
{
    return GCRelNum::SignatureDefinition() + QChar(0x1F) + Xinf + QChar(0x1F) + Xsup + QChar(0x1F) + Pas +
           QChar(0x1F) + (Aleatoire ? QStringLiteral("v") : QStringLiteral("f"));
}

// ---------------------------------------------------------------------------------------
// Document record

void GCRelNum::FixeTextesLus(const QString& texte1, const QString& texte2)
{
    FixeLibelles(texte1, texte2);
}

void GCY::FixeTextesLus(const QString& texte1, const QString& texte2)
{
    // A polar curve stored without its angle text draws over the angle t.
    const bool angle = TypeCourbe == QLatin1Char('P') && texte2.isEmpty();
    GCRelNum::FixeTextesLus(texte1, angle ? QStringLiteral("t") : texte2);
}

bool GCY::LigneEtiquette() const
{
    // Only P, T, X and Y curves have a label line.
    return GenreParmi(TypeCourbe, "PTXY");
}

void GCY::EcritPlage(QStringList& lignes, const QString& suite) const
{
    // The line holds "v;" and the file, or the three texts; then the random flag, the arrows and
    // the caller's rest.
    QString plage = ValeursImposees ? QStringLiteral("v;") + ChampTexte(FichierValeurs)
                                    : ChampTexte(Xinf) + ChampTexte(Xsup) + ChampTexte(Pas);
    plage += TexteBooleen(Aleatoire) + ChampEntier(Fleches) + suite;
    lignes << plage;
}

bool GCY::LitPlage(LecteurEnregistrement& lu, QString& suite)
{
    QString ligne;
    if (!lu.suivante(ligne))
        return false;
    const QString premier = PremierChamp(ligne).trimmed();
    // A first field starting with v marks imposed values. Any other first field is Xinf, followed
    // by Xsup and Pas.
    if (premier.startsWith(QLatin1Char('v'))) {
        ValeursImposees = true;
        FichierValeurs = PremierChamp(ligne);
    } else {
        const QString xsup = PremierChamp(ligne);
        const QString pas = PremierChamp(ligne);
        FixeBornes(premier, xsup, pas);
    }
    const bool aleatoire = LitBooleen(PremierChamp(ligne));
    int fleches = 0;
    QString apres = ligne;
    // When the field after the flag is empty, it is consumed and the arrows stay 0. Otherwise it
    // must read as an integer, or the record fails.
    if (PremierChamp(apres).trimmed().isEmpty())
        ligne = apres;
    else if (!lu.entier(ligne, fleches, QStringLiteral("flèches")))
        return false;
    // The flag and the arrows are set only after the whole line has been read.
    FixeAleatoire(aleatoire);
    Fleches = fleches;
    // What is left of the line goes back to the caller.
    suite = ligne;
    return true;
}
