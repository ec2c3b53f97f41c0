// The sample-value sheet opened from the graph windows: its histograms go to new windows.
#include <QAction>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "dialogs/feuille/echantillons.h"
#include "expression/formatage.h"
#include "graph/courbes/GCDessin.h"
#include "graph/courbes/pointscourbe.h"
#include "graph/repere/GCRepere.h"
#include "window/designation.h"
#include "window/fenetre.h"
#include "window/fenetre_interne.h"

// Shows the sheets and gives them a callback for histograms: each curve handed back goes into a
// newly created window, whose x axis then spans xmin to xmax.
TEchant* OuvreFeuilleValeurs(const std::vector<FeuilleValeurs>& feuilles, QWidget* parent)
{
    TEchant* e = MontreEchantillons(feuilles, parent);
    e->histogrammeVersFenetre = [](std::shared_ptr<GCCourbe> c, double xmin, double xmax) {
        const CreateurFenetre& createur = etatFenetres().createurFenetre;
        // With no window creator set, or one that returns no window, the user is told and the
        // histogram is not shown anywhere.
        TForm1* f = createur ? createur() : nullptr;
        if (!f) {
            interlocuteur().message(QStringLiteral("Impossible de créer une nouvelle fenêtre."));
            return;
        }
        // The curve's creation is not a step of the session history.
        GardeValeur<bool> session(etatGraphe().EnregistrementSession, false);
        f->fixeTitre(QString::number(f->numero()) + QStringLiteral(" : Histogramme des densités"));
        // The curve takes the new window's number before it is added and logged, so it belongs to
        // that window from the start.
        c->NumeroFenetre = f->numero();
        f->Dessin().AjouteCourbe(c);
        c->Journalise();
        GCRepere& r = f->Repere();
        GCRepere::BornesEtPas x, y;
        r.GetBornesEtPas(x, y);
        const auto texte = [](double v) { return QString::fromStdString(ReelExact(v)); };
        // A rounded tenth of the span; an empty or reversed span falls back to a step of 1.
        const double pas = xmax > xmin ? PasRond((xmax - xmin) / 10) : 1;
        // Only the x settings change; the y ones go back as read, and TraceEtAjusteY then fits y.
        // With a step of 0.5 and xmin 0.3, the first graduation is ceil(0.6)·0.5 = 0.5.
        r.FixeBornes(texte(xmin), texte(xmax), x.type, texte(std::ceil(xmin / pas) * pas), QStringLiteral("0"), texte(pas),
                     y.xinf, y.xsup, y.type, y.debut, y.pas2nd, y.pas1er);
        f->TraceEtAjusteY();
    };
    return e;
}

// Uses the frame of the curve's own window when that window is open, else the given window's. Only
// the cache that the tracing leaves behind matters; the 8 by 8 image just gives the painter a
// surface.
void CacheDeLaCourbe(const std::shared_ptr<GCCourbe>& courbe, TForm1& parDefaut)
{
    TForm1* f = FenetreDuNumero(courbe->NumeroFenetre);
    GCRepere& repere = (f ? *f : parDefaut).Repere();
    QImage image(8, 8, QImage::Format_RGB32);
    QPainter peintre(&image);
    // MereAvecCache traces a curve that has no cache for the one that reads it.
    GCCourbe lectrice(QLatin1Char('Y'), courbe->NumeroFenetre, 0);
    MereAvecCache(courbe->Identifiant, lectrice, peintre, repere);
}

// Builds the cache first so the points file exists, then keeps only the points whose x and y are
// both finite.
std::vector<PointCourbe> PointsDeLaCourbe(const std::shared_ptr<GCCourbe>& courbe, TForm1& parDefaut)
{
    CacheDeLaCourbe(courbe, parDefaut);
    std::vector<PointCourbe> points;
    for (const PointCourbe& p : LitFichierPoints(courbe->NomFichier()).points)
        if (std::isfinite(p.x) && std::isfinite(p.y))
            points.push_back(p);
    return points;
}

void TForm1::TableauValeurs(const std::vector<std::shared_ptr<GCCourbe>>& courbes)
{
    // In a polar frame each point (x, y) is shown as rho = hypot(x, y) and theta in degrees from
    // atan2: (0, 2) gives rho 2 and theta 90.
    const bool polaire = repere_->EstPolaire();
    std::vector<FeuilleValeurs> feuilles;
    QStringList vides;
    for (const PtrCourbe& c : courbes) {
        FeuilleValeurs f;
        f.titre = c->Nom + QStringLiteral(" : ") + c->Libelle1;
        if (!c->Libelle2.isEmpty())
            f.titre += QStringLiteral(" ; ") + c->Libelle2;
        f.courbe = c;
        if (polaire) {
            f.titreX = QStringLiteral(" Rho ");
            f.titreY = QStringLiteral(" Theta ° ");
        }
        for (const PointCourbe& p : PointsDeLaCourbe(c, *this)) {
            f.x.push_back(polaire ? std::hypot(p.x, p.y) : p.x);
            f.y.push_back(polaire ? std::atan2(p.y, p.x) * 180 / M_PI : p.y);
        }
        // A curve with no finite points still gets its own empty sheet, and its name is reported
        // once all the sheets are open.
        if (f.x.empty())
            vides << c->Nom;
        feuilles.push_back(std::move(f));
    }
    // The list is empty only when no curve was given.
    if (feuilles.empty())
        return;
    TEchant* feuille = OuvreFeuilleValeurs(feuilles, this);
    // The pop-up of the regression line's columns only where the menus show the regressions.
    if (!AccesPermis(QStringLiteral("TabMenuF1")))
        for (int i = 0; i < feuille->nombreFeuilles(); ++i)
            feuille->feuille(i)->setContextMenuPolicy(Qt::NoContextMenu);
    if (!vides.isEmpty())
        interlocuteur().message(QStringLiteral("Aucune valeur calculée pour : ") + vides.join(QStringLiteral(", ")));
}

void TForm1::Echantillons1Click(QAction*)
{
    if (!DesignerCourbes(*this, QStringLiteral("Tableau de valeurs"), QStringLiteral("Désigner les courbes à afficher"),
                         QString::fromLatin1(LettresCourbes), false, false))
        return;
    Designation& d = designation();
    // The designated curves are copied out before the shared list is cleared.
    const std::vector<PtrCourbe> courbes = d.PressePapierCourbes;
    d.PressePapierCourbes.clear();
    TableauValeurs(courbes);
}

void TForm1::Tableaudevaleurs1Click(QAction*)
{
    // The curve named by the code comes first, else the current one; whichever is used becomes the
    // current curve.
    PtrCourbe courbe = courbeDuCode();
    if (!courbe)
        courbe = CourbeCourante().lock();
    if (!courbe)
        return;
    CourbeCourante() = courbe;
    TableauValeurs({courbe});
}
