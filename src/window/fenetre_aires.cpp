// The Aires menu of the graph window: inequation areas defined, modified and deleted, the
// polygonal plates made on designated curves, modified and deleted, the area report, and the
// area pop-up menu.
#include <QAction>
#include <QWidget>

#include "dialogs/aires/plaques.h"
#include "dialogs/commun/choixtrace.h"
#include "dialogs/documents/editeur.h"
#include "graph/aires/GCAire.h"
#include "graph/courbes/GCA.h"
#include "graph/courbes/GCDessin.h"
#include "window/designation.h"
#include "window/fenetre.h"
#include "window/fenetre_courbes.h"
#include "window/fenetre_interne.h"

namespace {

// The letters offered by the area chooser when an area is modified from the general item; the
// inequations item offers "A" alone.
const QString LettresAires = QStringLiteral("AJMPT");

// The window's areas are computed and composed again at its next paint.
void Recompose(TForm1* fenetre)
{
    // The elements of FenetresDesignees are QPointers, and a destroyed window arrives here as
    // null, so it is skipped.
    if (!fenetre)
        return;
    // The flag is set before Redessine, so the paint that Redessine triggers finds it.
    fenetre->AiresARecalculer = true;
    fenetre->Redessine();
}

}  // namespace

void TForm1::Dfinir2Click(QAction*)
{
    CibleFenetre cible(*this);
    DefinitAires(cible);
}

void TForm1::Modifier3Click(QAction* emetteur)
{
    // Only the item named "Modifierinequations1" narrows the choice. Any other sender, or none,
    // offers every letter of LettresAires.
    const bool inequations = emetteur && emetteur->objectName() == QLatin1String("Modifierinequations1");
    // Adapts ChoisitDansListe, with this window as the parent, to the chooser that aires_->Choisit
    // calls.
    const auto choix = [this](const QString& titre, const QStringList& items) {
        return ChoisitDansListe(titre, items, this);
    };
    const std::shared_ptr<GCAire> aire = aires_->Choisit(inequations ? QStringLiteral("A") : LettresAires, choix);
    // Nothing was chosen, or Modifie returned false: there is no report and nothing is computed
    // again.
    if (!aire || !aire->Modifie(false))
        return;
    aire->DecritRapport();
    // Every window that shows the area, or an area transformed from it, computes again.
    for (TForm1* f : FenetresOuvertes())
        for (const auto& a : f->Aires().Aires)
            if (a == aire || a->NomMere() == aire->Empreinte()) {
                // The break recomposes each window once, however many of its areas match.
                Recompose(f);
                break;
            }
    // This window is recomposed after the loop, whether or not it holds the area.
    Recompose(this);
}

void TForm1::Supprimer3Click(QAction*)
{
    // Areas only: no curve letter is admitted.
    if (!DesignerCourbes(*this, QStringLiteral("Aires à supprimer?"), QStringLiteral("Supprimer des aires"), QString(),
                         true, false))
        return;
    Designation& d = designation();
    // The designation named curves only, so there is no area to delete.
    if (d.AiresDesignees.empty())
        return;
    CurseurAttente attente;
    for (const QString& entree : std::as_const(d.ListeChoix)) {
        TForm1* f = nullptr;
        int numero = -1;
        QChar lettre;
        // DecodeDesignation fills the window, the number and the letter. Entries whose window is
        // unknown or whose letter is not 'A' are skipped.
        DecodeDesignation(entree, f, numero, &lettre);
        if (!f || lettre != QLatin1Char('A'))
            continue;
        const int restantes = f->Aires().Supprime(numero);
        // The background mode is 2 while areas remain, 1 when the window has an image file, and 0
        // otherwise. For example, deleting the last area of a window with an image gives 1.
        f->FixeModeFond(restantes > 0 ? 2 : !f->FichierImage.isEmpty() ? 1 : 0);
    }
    // Each designated window is recomposed once, after all deletions, rather than once per entry.
    for (const QPointer<TForm1>& f : std::as_const(d.FenetresDesignees))
        Recompose(f);
    // Nothing keeps naming the deleted areas.
    d.AiresDesignees.clear();
    d.RegionsDesignees = false;
}

// ---------------------------------------------------------------------------------------
// Polygonal plates

void TForm1::Plaquepolygonale1Click(QAction* emetteur)
{
    // The item's tag: closed on the first point (0), on the x axis (1), on the origin (2).
    const int fermeture = emetteur ? std::clamp(emetteur->data().toInt(), 0, 2) : 0;
    if (!DesignerCourbes(*this, QStringLiteral("Plaque polygonale"), QStringLiteral("Désigner les courbes"),
                         QString::fromLatin1(LettresCourbes), false, true))
        return;
    Designation& d = designation();
    // The designation's destination window is used while it still exists; otherwise this window is
    // used.
    TForm1* cible = d.FenetreDestination ? d.FenetreDestination.data() : this;
    for (const PtrCourbe& mere : d.PressePapierCourbes) {
        // One plate is made per designated curve, and each carries the closure tag chosen above.
        auto plaque = std::dynamic_pointer_cast<GCA>(CreeCourbe(QLatin1Char('A'), cible->numero(), nouveauNumero(), fermeture));
        plaque->FixeMere(*mere);
        cible->Dessin().AjouteCourbe(plaque);
        plaque->Journalise();
    }
    // Emptied, so the next command does not take these curves again.
    d.PressePapierCourbes.clear();
    cible->Redessine();
}

namespace {

// The plates of the last designation.
std::vector<GCA*> PlaquesDesignees()
{
    // Designated curves that are not GCA plates are left out.
    std::vector<GCA*> plaques;
    for (const PtrCourbe& c : designation().PressePapierCourbes)
        if (auto* p = dynamic_cast<GCA*>(c.get()))
            plaques.push_back(p);
    return plaques;
}

void RepeintDesignees()
{
    for (const QPointer<TForm1>& f : std::as_const(designation().FenetresDesignees))
        if (f)
            f->Redessine();
}

}  // namespace

void TForm1::Plaquepolygonale2Click(QAction*)
{
    if (!DesignerCourbes(*this, QStringLiteral("Modifier"), QStringLiteral("Désigner les plaques à modifier"),
                         QStringLiteral("A"), false, false))
        return;
    // The list may be empty. ModifiePlaques is called all the same.
    ModifiePlaques(PlaquesDesignees(), this);
    designation().PressePapierCourbes.clear();
    RepeintDesignees();
}

void TForm1::Plaquepolygonale3Click(QAction*)
{
    if (!DesignerCourbes(*this, QStringLiteral("Supprimer"), QStringLiteral("Désigner les plaques à supprimer"),
                         QStringLiteral("A"), false, false))
        return;
    // With no plate designated, the confirmation is not even asked.
    if (PlaquesDesignees().empty() ||
        !interlocuteur().demandeOuiNon(QStringLiteral("Etes-vous sûr de vouloir supprimer cette(ces) plaque(s) ?")))
        return;
    RetireCourbesDesignees();
}

void TForm1::Aires1Click(QAction*)
{
    QStringList lignes;
    // The plates first, then the areas.
    for (const PtrCourbe& c : dessin_->Courbes)
        if (c && c->TypeCourbe == QLatin1Char('A')) {
            // A line holding one space separates each plate's description from the previous one.
            lignes << QStringLiteral(" ");
            c->Decrit(lignes);
        }
    aires_->DecritTout(lignes);
    dialoguesFenetre().montreTexte(this, SansNom(), lignes);
}

bool TForm1::choisitAireCliquee(QPoint point)
{
    // Only a weak pointer is kept, so a later deleted area leaves aireCliquee_ expired. The pop-up
    // commands read it.
    aireCliquee_ = aires_->AireSousPixel(point.x(), point.y());
    return !aireCliquee_.expired();
}

void TForm1::Changecoul1Click(QAction*)
{
    const std::shared_ptr<GCAire> aire = aireCliquee();
    if (!aire)
        return;
    // The colour goes through QColor for the dialog and back. A cancelled dialog leaves the area
    // unchanged.
    QColor couleur = VersQColor(aire->Couleur());
    if (!dialoguesFenetre().choisitCouleur(this, couleur))
        return;
    aire->FixeCouleur(DeQColor(couleur));
    // Every open window that holds this same area object composes its areas again.
    for (TForm1* f : FenetresOuvertes())
        if (std::find(f->Aires().Aires.begin(), f->Aires().Aires.end(), aire) != f->Aires().Aires.end())
            Recompose(f);
}

void TForm1::Calcaire1Click(QAction*)
{
    interlocuteur().message(QStringLiteral("Non disponible dans cette version !"));
}
