// What every form asks of the help: the topics the commands open, the help shown at a
// topic or a page, and the page that F1 opens in a form. The help window itself, its pages
// and their contents are the help's own (dialogs/aide).
#pragma once

#include <QString>
#include <functional>

class QWidget;

// The topic numbers that the commands ask for; a number without a page of its own opens
// the contents.
namespace SujetsAide {
constexpr int Sommaire = 0;               // Aide > Rubriques d'aide, F1 elsewhere
constexpr int FonctionsUneVariable = 2;   // Aide > Fonctions prédéfinies d'une variable
constexpr int AxeX = 5;                   // F1, by the hint of the status bar
constexpr int AxeY = 6;
constexpr int Unites = 7;
constexpr int Norme = 8;
constexpr int SaisieGraphique = 9;
constexpr int MainLevee = 10;
constexpr int Regressions = 11;
constexpr int Primitives = 12;
constexpr int VariationParametres = 16;   // the bar "Variations des paramètres"
constexpr int FonctionsDeuxVariables = 22;
constexpr int TexteAffichage = 28;        // the text dialog, by the group it shows
constexpr int TexteDecalage = 29;
constexpr int Textes = 31;
}  // namespace SujetsAide

// The help pages and the explanation texts of the mouse modes, compiled into the program:
// made readable (once) before the first use.
void InitialiseRessourcesAide();

// The page of a topic, with its section: "repere.html#axe-x".
QString PageDuSujet(int sujet);
// The help window (the help's own), shown at the topic or the page asked for: the same
// window for every topic, in front of the program, usable while a dialog waits for its
// answer.
void MontreAide(int sujet = SujetsAide::Sommaire);
void MontreAidePage(const QString& page);

// F1 anywhere in that window (a dialog, its fields, and the boxes it opens that have no page
// of their own) opens the help at that page, or at the one the function gives at that
// moment. Called again for the same window, it replaces the page.
void AideParF1(QWidget* fiche, const QString& page);
void AideParF1(QWidget* fiche, std::function<QString()> page);
// The help's section on a unary operation or transformation of a curve, by its code.
QString PageAideOperation(int code);
