// What every form of the program shares: its colour, its controls' names, the two-list
// choosers.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <functional>

#include "graph/base/GCclasse_base.h"

class QColor;
class QDialog;
class QHBoxLayout;
class QListWidget;
class QPushButton;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
struct FichierDuDocument;
class QWidget;

// The colour of the frame and of every dialog ([Couleurs] CouleurFiche of the settings
// file; the frame sets it at start).
TCouleur& CouleurFiche();
// What every form does when it is made: the colour CouleurFiche() as its background, and,
// whenever it is shown or given another title, a width that holds its title in the title
// bar (ElargitAuTitre).
void AppliqueCouleurFiche(QWidget* fiche);
// The width a window needs for its title in the window manager's bar: the title in a bold
// face of the program's font, with room for the icon and the buttons.
int LargeurTitre(const QWidget* fiche);
// Widens the window to LargeurTitre when it is narrower (the user may narrow it again); a
// message box, which sizes itself as it shows, is given that width then.
void ElargitAuTitre(QWidget* fiche);
// The title rule alone, for the windows that keep the system's colours (message boxes):
// whenever the window is shown or given another title, ElargitAuTitre.
void TitreEntier(QWidget* fenetre);

// The toolkit's colour box (its own, translated one); true and the colour changed on OK.
bool ChoisitCouleurQt(QWidget* parent, QColor& couleur);

// The texts of a list's entries, in order.
QStringList TextesDeListe(const QListWidget* liste);
// The two-list choosers: each entry of the first list (only the selected ones unless tous)
// that the second list lacks is added at its end.
void AjouteChoisis(const QListWidget* disponibles, QListWidget* choisis, bool tous = false);
// A click on an entry of the list runs the action; so do Space and Enter on its current entry
// (selected first), which then do nothing else (Enter does not close the form).
void ActionDEntree(QListWidget* liste, std::function<void()> action);

// A control given its object name (tests find the controls of the forms by it).
template <class W>
W* Nomme(W* controle, const char* nom)
{
    controle->setObjectName(QString::fromLatin1(nom));
    return controle;
}

// A named push button that Enter does not press (its form keeps its own default button).
QPushButton* BoutonNomme(QWidget* parent, const char* nom, const char* texte);

// The row at the foot of a form: the widgets given on the left, then "&Confirmer" (ButOK,
// the default button, which runs the form's accept) and "&Annuler" (ButAnnul, which rejects
// it).
QHBoxLayout* BoutonsFiche(QDialog* fiche, QPushButton*& ok, QPushButton*& annul,
                          std::initializer_list<QWidget*> aGauche = {});

// The lists of drawing attributes that the definition forms share, with the forms' names:
// "CBepais" ("1" to "10"), "CBStyle" ("Plein" to "Tiret-Point-Point", the pen styles 0 to 4)
// and "CBpnt" (the projection marks "Point seul" to "Origine").
QComboBox* ListeEpaisseurs(QWidget* parent);
QComboBox* ListeStyles(QWidget* parent);
QComboBox* ListeModesPoints(QWidget* parent);
// A colour shown as the background of a label.
void MontreCouleurEtiquette(QLabel* etiquette, TCouleur couleur);
// The sub-menu "Fonctions &usuelles" of the definition texts' pop-ups: each entry gives the
// code of its function.
QMenu* MenuFonctionsUsuelles(QMenu* parent, const std::function<void(int)>& insere);
// The lines of a text file shown in a memo, caret at the start, the memo marked unmodified.
// False when the file cannot be read (the memo is left; with signale, the message is shown).
bool ChargeMemo(QPlainTextEdit* memo, const QString& chemin, bool signale);

// A question with "&Oui", "&Non" and "Annuler" (the close box answers Annuler): the
// QMessageBox::StandardButton pressed.
int DemandeOuiNonAnnuler(QWidget* parent, const QString& texte);
// True when the file may be written: it does not exist, or the user agrees to replace it
// ("Le fichier ... existe déjà. Voulez-vous le remplacer ?").
bool RemplacementAccepte(const QString& chemin);
// The lines of a form's memo written, on OK, to the file the form names: never among the
// working files (RefusDossierDeTravail); not at all when the file holds them already; over an existing file other than the one the memo was loaded
// from (charge) only when the user agrees (RemplacementAccepte); over a file its document
// named out of its folder only as document.ecritureAccordee allows. False when the file is to
// stay as it is (a failed write shows its message): the form then stays open.
bool EcritMemoFichier(const QString& chemin, const QStringList& lignes, const QString& charge,
                      const FichierDuDocument& document);
