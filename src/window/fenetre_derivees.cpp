// Actions > Dérivée (derivatives of chosen orders) and Régressions (least-squares fits of
// chosen models), one new curve per mother and per order or model.
#include <QAction>
#include <cmath>

#include "dialogs/operations/derivees_regressions.h"
#include "expression/formatage.h"
#include "graph/courbes/GCC.h"
#include "graph/courbes/GCDG.h"
#include "graph/courbes/GCDessin.h"
#include "graph/courbes/pointscourbe.h"
#include "graph/derivees/GCOperUnaire.h"
#include "graph/derivees/routines.h"
#include "graph/repere/GCRepere.h"
#include "window/designation.h"
#include "window/fenetre.h"
#include "window/fenetre_interne.h"

// The designation and its destination come first, then the orders dialog. Each admissible mother
// yields one GCDG per chosen order in the destination window, linked to its mother by identifier.
void TForm1::Drive1Click(QAction*)
{
    const QString lettres = QStringLiteral("CDEGJOQRSUY");
    if (!DesignerCourbes(*this, QString(), QStringLiteral("Désigner les courbes"), lettres, false, true))
        return;
    Designation& d = designation();
    // The designated curves are copied and the clipboard emptied before the orders dialog, so
    // cancelling that dialog also leaves the clipboard empty.
    const std::vector<PtrCourbe> meres = d.PressePapierCourbes;
    d.PressePapierCourbes.clear();
    // A destination window closed in the meantime leaves a null pointer, and the current window
    // takes its place.
    TForm1* destination = d.FenetreDestination ? d.FenetreDestination.data() : this;
    TOrdresDeriv fiche(this);
    if (fiche.exec() != QDialog::Accepted)
        return;
    for (const PtrCourbe& mere : meres) {
        const QChar l = mere->TypeCourbe.toUpper();
        if (!lettres.contains(l)) {
            interlocuteur().message(QStringLiteral("Type incompatible !"));
            continue;
        }
        for (int n : fiche.ordres()) {
            // Mothers of kind 'Y' give kind 'D'; all others give kind 'G'.
            auto c = std::make_shared<GCDG>(QLatin1Char(l == QLatin1Char('Y') ? 'D' : 'G'), n, destination->numero(),
                                            nouveauNumero());
            c->NouvelIdentifiant();
            c->FixeMere(1, mere->Identifiant);
            // The mother's sampling: its bounds and step, or a chronicle's start and step.
            if (const auto* y = dynamic_cast<const GCY*>(mere.get())) {
                c->FixeBornes(y->Xinf, y->Xsup, y->Pas);
                c->Parametres = y->Parametres;
            } else if (const auto* chronique = dynamic_cast<const GCC*>(mere.get())) {
                QString debut, pas;
                chronique->DebutPas(debut, pas);
                // A chronicle gives its start and its step; the upper bound stays the new curve's
                // own.
                c->FixeBornes(debut, c->Xsup, pas);
            }
            c->GCCourbe::FixeLibelles(QStringLiteral("Dérivée n-ième de ") + mere->Nom,
                                      QStringLiteral("n = ") + QString::number(n));
            c->Couleur = mere->Couleur;
            c->Epaisseur = mere->Epaisseur;
            destination->Dessin().AjouteCourbe(c);
            c->Journalise();
        }
    }
    // Only the destination is redrawn, even when the mothers come from another window.
    destination->Redessine();
}

// The models are chosen first, then the curves. Each mother's computed points in this window are
// fitted to each model, and each successful fit becomes a curve of kind 'U' in this window.
void TForm1::Approximations1Click(QAction*)
{
    TRegPoly fiche(this);
    if (fiche.exec() != QDialog::Accepted || fiche.modeles().empty())
        return;
    if (!DesignerCourbes(*this, QString(), QStringLiteral("Désigner les courbes"),
                         QStringLiteral("BCDEGHIJLNOPQRSTUWXY"), false, false))
        return;
    Designation& d = designation();
    const std::vector<PtrCourbe> meres = d.PressePapierCourbes;
    d.PressePapierCourbes.clear();
    for (const PtrCourbe& mere : meres) {
        // A mother with fewer than 2 points gives a message and is skipped.
        const std::vector<PointCourbe> points = PointsDeLaCourbe(mere, *this);
        if (points.size() < 2) {
            interlocuteur().message(QStringLiteral("Régression impossible : la courbe ") + mere->Nom +
                                    QStringLiteral(" a moins de 2 points calculés."));
            continue;
        }
        double xmin = points.front().x, xmax = xmin;
        for (const PointCourbe& p : points) {
            xmin = std::min(xmin, p.x);
            xmax = std::max(xmax, p.x);
        }
        const auto texte = [](double v) { return QString::fromStdString(ReelExact(v)); };
        for (int m : fiche.modeles()) {
            // A model that cannot fit these points makes no curve: only its reason.
            if (const AjustementRegression a = AjusteRegression(points, m, fiche.option(m)); a.statut != 0) {
                interlocuteur().message(QStringLiteral("Régression de ") + mere->Nom + QStringLiteral(" ; modèle ") +
                                        QString::number(m) + QStringLiteral(" : ") + QString::fromStdString(a.formule));
                continue;
            }
            auto c = std::make_shared<GCOperUnaire>(QLatin1Char('U'), 10, numero_, nouveauNumero());
            c->NouvelIdentifiant();
            c->CopieMere(*mere);
            // The step is the x range divided by the point count: points from 0 to 10, 5 of them,
            // give a step of 2.
            c->FixeBornes(texte(xmin), texte(xmax), texte((xmax - xmin) / double(points.size())));
            std::array<QString, 6> p;
            p.fill(QStringLiteral("0"));
            // Six parameters: the model number, its option, and "0" for the rest.
            p[0] = QString::number(m);
            p[1] = fiche.option(m);
            c->FixeParametres(p);
            c->GCCourbe::FixeLibelles(QStringLiteral("Régression de ") + mere->Nom,
                                      QStringLiteral("modèle ") + QString::number(m));
            c->Couleur = mere->Couleur;
            c->Epaisseur = mere->Epaisseur;
            dessin_->AjouteCourbe(c);
            c->Journalise();
        }
    }
    Redessine();
}
