// The dialogs that the graph objects, the window commands and the forms of other concerns
// open: the layer's side of the graph objects' edit operations (the definition dialog of
// each curve kind, the area, text and frame dialogs, the parameter grid), and one entry for
// each dialog that a form opens from another concern. Each entry is defined beside its form.
#pragma once

#include <QChar>
#include <QString>
#include <array>

#include "dialogs/commun/etatsaisie.h"
#include "graph/base/etatgraphe.h"

class GCAire;
class GCCourbe;
class GCI;
class GCN;
class GCOperBinaire;
class GCOperUnaire;
class GCRepere;
class GCTexte;
class GCY;
class QWidget;

class DialoguesVirk : public Dialogues {
public:
    bool modifieCourbe(GCCourbe& courbe, bool nouvelle) override;
    bool modifieAire(GCAire& aire, bool nouvelle) override;
    bool modifieTexte(GCTexte& texte, bool nouveau) override;
    bool dialogueParametres(std::array<QString, 10>& parametres) override;
    bool modifieRepere(GCRepere& repere, int page) override;
};

// Makes these dialogs the ones the graph objects open (etatGraphe().dialogues), with the
// curve chooser "Choix d'un tracé". The frame calls it at start-up; tests call it after
// each reset of the graph state.
void installeDialogues();

// ------------------------------------------------------------------------------- curves

// The kinds edited with the curve definition dialog: D E G H J P R S T X Y.
bool GenreDefiniParSaisieY(QChar genre);
// "La définition des courbes de type ... n'est pas encore disponible."
QString MessageDefinitionIndisponible(QChar genre);

// The curve definition dialog on a curve of one of those kinds: sets the form up for the
// kind, fills it, runs it and, on "&Confirmer", stores it into the curve. True when the user
// confirmed. An X or Y curve stays callable under its (possibly new) name in both cases.
bool ModifieCourbeSaisieY(GCY& courbe, bool nouvelle, QWidget* parent = nullptr);

// The edit dialog of a curve derived from one mother: the curve definition form set up for
// its operation (its label as caption, the domain where the operation uses one), then, when
// "manuels" is chosen, the operation's parameter dialog (the histogram's for code 41), which
// gives the curve its two texts from the mother's name. True when every dialog opened was
// confirmed; what the first one set stays when a later one is cancelled.
bool ModifieOperUnaire(GCOperUnaire& courbe, bool nouvelle, QWidget* parent = nullptr);

// The edit dialog of a curve derived from two mothers: the curve definition form with the
// caption "Opérations sur deux courbes", then, when "manuels" is chosen, the parameter dialog
// of the operation, or for the distances "Distances entre 2 courbes". True when every dialog
// opened was confirmed; what the first one set stays when a later one is cancelled.
bool ModifieOperBinaire(GCOperBinaire& courbe, bool nouvelle, QWidget* parent = nullptr);

// The edit operation of kind I: fills the form from the curve, runs it and, on
// "&Confirmer", stores it (the equation of a line or conic rebuilt from its coefficients).
bool ModifieCourbeSaisieI(GCI& courbe, bool nouvelle, QWidget* parent = nullptr);

// The edit operation of a list of points (or of a Bézier, B-spline or chronicle curve, with
// its step and first abscissa): fills the form from the curve (a new one in the points
// folder, else the folder, name and lines of its file), runs it and, on OK, stores the
// file's path and the drawing settings in the curve. The memo is written to the file
// by the form before it closes.
bool ModifieCourbeSaisieL(GCCourbe& courbe, bool nouvelle, QWidget* parent = nullptr);

// The definition dialog of a sequence (kind N), run on the curve; true when confirmed.
bool ModifieSuite(GCN& suite, bool nouvelle, QWidget* parent = nullptr);

// -------------------------------------------------------------------- operations on curves

// The parameter dialog of operation code (or none, for the codes that take no parameter):
// p1..p6 in and out (the fixed parameters of the code are set too), the caption prefix and
// the summary out. False when the user cancelled (the prefix and summary are still set).
// Codes the dialog does not know change nothing and give true. A transformation kept under
// a name (only on OK) joins the personal transformations.
bool SaisieParamOper(int code, QString& prefixe, QString& resume, std::array<QString, 6>& p,
                     QWidget* parent = nullptr);

// The parameter dialog of an operation on two curves (codes 5, 9, 10, 11 and 15; the other
// codes take none and give true at once): p1..p3 in, and out on OK. The texts are checked on
// OK, their syntax and then what the code asks of them (RefusParametresBinaires): a refusal
// keeps the form open with its message; cancel leaves them as they were.
bool SaisieParamOperBinaire(int code, std::array<QString, 3>& p, QWidget* parent = nullptr);

// "Distances entre 2 courbes" on a distance curve: on OK its bounds, its step (the span) and
// p1 ("1" normalised, "0" not).
bool SaisieDistancesCourbe(GCOperBinaire& courbe, QWidget* parent = nullptr);

// "Distances entre 2 courbes" on two bounds and the choice of normalised differences: true
// on OK with all three changed.
bool SaisieDistances(QString& debut, QString& fin, bool& normalise, QWidget* parent = nullptr);

// The histogram dialog on p1..p6 (start, end, width, counts 0 or frequencies, abscissae 0
// or ordinates, bounds file), the variable-widths flag and the cumulation index; on OK true
// and all of them changed (with a bounds file, p3 "0" and p6 its path; else p6 empty), and
// the title "Histogramme des densités de ". dossierDocument: the folder of the document
// that named the bounds file, under which it is looked for and which bounds its writing back
// (EcritureAccordee); empty for a histogram made in this run.
bool SaisieHisto(QString& titre, std::array<QString, 6>& p, bool& variables, int& cumul, QWidget* parent = nullptr,
                 const QString& dossierDocument = {});

// --------------------------------------------------------------------------------- areas

// An area of inequations defined through "Saisie des contraintes"; true when confirmed. The parameter choice goes to
// the shared state of the definition dialogs; an existing area with manual parameters then
// gets the parameter grid on its ten texts.
bool ModifieAireSaisie(GCAire& aire, bool nouvelle, QWidget* parent = nullptr);

// --------------------------------------------------------------------------------- texts

// What the text dialog edits: a free text of a window, the own label of a curve, or another
// label (an axis title).
enum class UsageTexte { Libre, EtiquetteCourbe, Titre };

// "Texte à insérer" run on the label; true (and the label changed) when confirmed.
bool ModifieTexteDialogue(GCTexte& texte, UsageTexte usage, const ContexteTexte& contexte = {},
                          QWidget* parent = nullptr);

// --------------------------------------------------------------------------------- frame

// The frame dialog "Repérage" on that tab; true when "&OK" closed it (the frame is then changed).
bool ModifieRepereDialogue(GCRepere& repere, int page, QWidget* parent = nullptr);
