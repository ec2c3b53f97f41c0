/*
 * DialoguesVirk answers the graph objects' edit requests. Each call picks the form for the
 * object's class or kind, runs it parented to the active modal widget (else the active window) and
 * returns whether it was confirmed. installeDialogues puts one static instance of it into the
 * graph state, together with the list chooser, and may be called again after the graph state is
 * reset.
 */
#include "dialogs/commun/dialogues.h"

#include <QApplication>

#include "dialogs/commun/choixtrace.h"
#include "dialogs/commun/etatsaisie.h"
#include "dialogs/commun/parametresmanuels.h"
#include "dialogs/commun/processusdynamique.h"
#include "graph/aires/GCAire.h"
#include "graph/aires/GCProcDyn.h"
#include "graph/courbes/GCCourbe.h"
#include "graph/courbes/GCN.h"
#include "graph/courbes/genres.h"
#include "graph/derivees/GCOperBinaire.h"
#include "graph/derivees/GCOperUnaire.h"

namespace {

// The window a dialog opened by a graph object belongs to.
QWidget* parentDialogue()
{
    // A modal widget comes first, so that a dialog opened while another one waits stays in front
    // of it.
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

}  // namespace

bool DialoguesVirk::modifieCourbe(GCCourbe& courbe, bool nouvelle)
{
    // The tests run in this order and the first match wins. A GCN whose SousType is outside 1 to 6
    // falls through to the later tests.
    if (auto* i = dynamic_cast<GCI*>(&courbe))
        return ModifieCourbeSaisieI(*i, nouvelle, parentDialogue());
    // A curve of kind 'L' goes to the point-list form whatever its class.
    if (courbe.TypeCourbe == QLatin1Char('L') || dynamic_cast<GCC*>(&courbe))
        return ModifieCourbeSaisieL(courbe, nouvelle, parentDialogue());
    if (auto* n = dynamic_cast<GCN*>(&courbe); n && n->SousType >= 1 && n->SousType <= 6)
        return ModifieSuite(*n, nouvelle, parentDialogue());
    if (auto* u = dynamic_cast<GCOperUnaire*>(&courbe))
        return ModifieOperUnaire(*u, nouvelle, parentDialogue());
    if (auto* o = dynamic_cast<GCOperBinaire*>(&courbe))
        return ModifieOperBinaire(*o, nouvelle, parentDialogue());
    // A GCY whose kind is not one of the curve definition kinds falls through to the message.
    if (auto* y = dynamic_cast<GCY*>(&courbe); y && GenreDefiniParSaisieY(courbe.TypeCourbe))
        return ModifieCourbeSaisieY(*y, nouvelle, parentDialogue());
    // Every curve that reaches this point gets a message naming its kind and returns false,
    // leaving the curve as it was.
    interlocuteur().message(MessageDefinitionIndisponible(courbe.TypeCourbe));
    return false;
}

bool DialoguesVirk::modifieAire(GCAire& aire, bool nouvelle)
{
    // Inequation areas, and the name and fill of the areas transformed from them.
    if (aire.Genre() == QLatin1Char('A') || aire.Genre() == QLatin1Char('T'))
        return ModifieAireSaisie(aire, nouvelle, parentDialogue());
    // Areas other than A and T are matched by class: only dynamic processes have a form. Any other
    // area gets the message.
    if (auto* processus = dynamic_cast<GCProcDyn*>(&aire))
        return ModifieProcessusAire(*processus, nouvelle, parentDialogue());
    interlocuteur().message(QStringLiteral("La définition des régions n'est pas encore disponible dans cette version."));
    return false;
}

bool DialoguesVirk::modifieTexte(GCTexte& texte, bool)
{
    // The new-text flag is not used: every text is edited as a free text, with the shared text
    // context.
    return ModifieTexteDialogue(texte, UsageTexte::Libre, etatSaisie().ContexteTextes, parentDialogue());
}

bool DialoguesVirk::dialogueParametres(std::array<QString, 10>& parametres)
{
    return DialogueParametres(parametres, parentDialogue());
}

bool DialoguesVirk::modifieRepere(GCRepere& repere, int page)
{
    return ModifieRepereDialogue(repere, page, parentDialogue());
}

void installeDialogues()
{
    // The static instance outlives every reset, so repeated calls only point the graph state at it
    // again.
    static DialoguesVirk dialogues;
    etatGraphe().dialogues = &dialogues;
    installeChoixTraceDialogue();
}
