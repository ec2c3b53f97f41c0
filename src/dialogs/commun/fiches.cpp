/*
 * Provides the shared behaviour and building blocks of the program's forms. A form gets the
 * background colour held by CouleurFiche() and an event filter shared by all forms, which widens
 * the window to fit its title each time it is shown or retitled. Other helpers add named buttons,
 * the Confirmer/Annuler row, the attribute combo boxes, two-list choosers and keyboard activation
 * of list entries. The file helpers load a memo, ask yes/no/cancel questions and write a memo back
 * to a file after checking the working folder, unchanged content and replacement.
 */
#include "dialogs/commun/fiches.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QListWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLayout>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QWidget>
#include <QMessageBox>

#include "expression/fonction.h"
#include "graph/base/etatgraphe.h"
#include "graph/courbes/GCCourbe.h"
#include "graph/fichiers/emplacements.h"
#include "graph/fichiers/fichierstravail.h"
#include "graph/fichiers/fichiertexte.h"

TCouleur& CouleurFiche()
{
    // This value is the default until the frame overwrites it through the returned reference.
    static TCouleur couleur = 0xA0C9F1;
    return couleur;
}

namespace {

// Keeps each form it watches as wide as its title needs, whenever the form is shown or
// given another title.
class RegleTitre : public QObject {
public:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        const QEvent::Type type = evenement->type();
        // A title change can arrive while the window is still hidden; the visibility check ensures
        // only a shown window is resized.
        if (type == QEvent::Show || type == QEvent::WindowTitleChange)
            if (auto* fiche = qobject_cast<QWidget*>(objet); fiche && fiche->isWindow() && fiche->isVisible())
                ElargitAuTitre(fiche);
        // Returning false lets every event carry on to the window unchanged.
        return false;
    }
};

}  // namespace

int LargeurTitre(const QWidget* fiche)
{
    // The window manager's bar draws the title in a bold face, beside an icon and three
    // buttons: about four squares of the bar's height, with their margins.
    QFont gras = QApplication::font();
    gras.setBold(true);
    const QFontMetrics mesure(gras);
    // With a font height of 16 and a title advance of 200 this gives 200 + 4 × 26 + 16 = 320
    // pixels.
    return mesure.horizontalAdvance(fiche->windowTitle()) + 4 * (mesure.height() + 10) + 16;
}

void ElargitAuTitre(QWidget* fiche)
{
    const int largeur = LargeurTitre(fiche);
    // A message box fixes its own size as it shows, from its layout: its row of buttons,
    // which spans the box, takes the width.
    if (qobject_cast<QMessageBox*>(fiche)) {
        if (auto* boutons = fiche->findChild<QDialogButtonBox*>()) {
            const QMargins marges = fiche->layout()->contentsMargins();
            // The button box spans the box between the layout margins, so with width 320 and
            // margins of 11 on each side it is given 298.
            boutons->setMinimumWidth(largeur - marges.left() - marges.right());
        }
        return;
    }
    // A window is only ever widened here, never narrowed.
    if (fiche->width() < largeur)
        fiche->resize(largeur, fiche->height());
}

void TitreEntier(QWidget* fenetre)
{
    // One filter object serves every window. Removing it before installing means it stays
    // installed once, however many times a window passes through here.
    static RegleTitre regle;
    fenetre->removeEventFilter(&regle);
    fenetre->installEventFilter(&regle);
}

void AppliqueCouleurFiche(QWidget* fiche)
{
    if (!fiche)
        return;
    // The title rule is installed even when the colour is already in place.
    TitreEntier(fiche);
    const QColor couleur = VersQColor(CouleurFiche());
    QPalette palette = fiche->palette();
    // A form that already has this colour and fills its background is left as it is, so calling
    // this again changes nothing.
    if (palette.color(QPalette::Window) == couleur && fiche->autoFillBackground())
        return;
    palette.setColor(QPalette::Window, couleur);
    fiche->setPalette(palette);
    fiche->setAutoFillBackground(true);
}

bool ChoisitCouleurQt(QWidget* parent, QColor& couleur)
{
    const QColor choisie = QColorDialog::getColor(couleur, parent, QString(), QColorDialog::DontUseNativeDialog);
    // A cancelled QColorDialog returns an invalid colour, which leaves couleur unchanged.
    if (!choisie.isValid())
        return false;
    couleur = choisie;
    return true;
}

QStringList TextesDeListe(const QListWidget* liste)
{
    QStringList textes;
    for (int i = 0; i < liste->count(); ++i)
        textes << liste->item(i)->text();
    return textes;
}

void AjouteChoisis(const QListWidget* disponibles, QListWidget* choisis, bool tous)
{
    // Duplicates are checked against the texts the second list had before the call.
    const QStringList deja = TextesDeListe(choisis);
    for (int i = 0; i < disponibles->count(); ++i) {
        const QListWidgetItem* article = disponibles->item(i);
        if ((tous || article->isSelected()) && !deja.contains(article->text()))
            choisis->addItem(article->text());
    }
}

namespace {

// Space and Enter on a list's current entry, as a click on it.
class ClavierDeListe : public QObject {
public:
    // The list is the filter's parent, so the filter is deleted together with the list.
    ClavierDeListe(QListWidget* liste, std::function<void()> action) : QObject(liste), liste_(liste), action_(std::move(action))
    {
        liste->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (objet != liste_ || evenement->type() != QEvent::KeyPress)
            return false;
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        const int k = touche->key();
        QListWidgetItem* courante = liste_->currentItem();
        if ((k != Qt::Key_Space && k != Qt::Key_Return && k != Qt::Key_Enter) ||
            (touche->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !courante)
            return false;
        courante->setSelected(true);
        action_();
        // The key is consumed, so Enter does not also press the dialog's default button.
        return true;
    }

private:
    QListWidget* liste_;
    std::function<void()> action_;
};

}  // namespace

void ActionDEntree(QListWidget* liste, std::function<void()> action)
{
    QObject::connect(liste, &QListWidget::itemClicked, liste, [action] { action(); });
    // The action is copied into the click lambda before it is moved into the key filter, so both
    // hold a callable.
    new ClavierDeListe(liste, std::move(action));
}

QPushButton* BoutonNomme(QWidget* parent, const char* nom, const char* texte)
{
    auto* b = Nomme(new QPushButton(QString::fromUtf8(texte), parent), nom);
    // Without this, Enter on a focused button would press it instead of the form's default button.
    b->setAutoDefault(false);
    return b;
}

// The two buttons are made as children of the form and written back through the references. The
// returned layout has no parent, and the caller places it in the form's layout.
QHBoxLayout* BoutonsFiche(QDialog* fiche, QPushButton*& ok, QPushButton*& annul, std::initializer_list<QWidget*> aGauche)
{
    auto* rangee = new QHBoxLayout;
    for (QWidget* w : aGauche)
        rangee->addWidget(w);
    rangee->addStretch();
    ok = Nomme(new QPushButton(QStringLiteral("&Confirmer"), fiche), "ButOK");
    ok->setDefault(true);
    annul = Nomme(new QPushButton(QStringLiteral("&Annuler"), fiche), "ButAnnul");
    rangee->addWidget(ok);
    rangee->addWidget(annul);
    QObject::connect(ok, &QPushButton::clicked, fiche, &QDialog::accept);
    QObject::connect(annul, &QPushButton::clicked, fiche, &QDialog::reject);
    return rangee;
}

namespace {
QComboBox* liste(QWidget* parent, const char* nom, const QStringList& elements)
{
    auto* l = new QComboBox(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->addItems(elements);
    return l;
}
}  // namespace

QComboBox* ListeEpaisseurs(QWidget* parent)
{
    QStringList epaisseurs;
    for (int i = 1; i <= 10; ++i)
        epaisseurs << QString::number(i);
    return liste(parent, "CBepais", epaisseurs);
}

QComboBox* ListeStyles(QWidget* parent)
{
    return liste(parent, "CBStyle",
                 {QStringLiteral("Plein"), QStringLiteral("Tiret"), QStringLiteral("Pointillé"),
                  QStringLiteral("Tiret-Point"), QStringLiteral("Tiret-Point-Point")});
}

QComboBox* ListeModesPoints(QWidget* parent)
{
    QStringList modes;
    // The seven entries come from NomHachure for indices 0 to 6, so a combo index matches the mode
    // number.
    for (int i = 0; i <= 6; ++i)
        modes << NomHachure(i);
    return liste(parent, "CBpnt", modes);
}

void MontreCouleurEtiquette(QLabel* etiquette, TCouleur couleur)
{
    QPalette palette = etiquette->palette();
    palette.setColor(QPalette::Window, VersQColor(couleur));
    etiquette->setPalette(palette);
    etiquette->setAutoFillBackground(true);
}

QMenu* MenuFonctionsUsuelles(QMenu* parent, const std::function<void(int)>& insere)
{
    QMenu* usuelles = parent->addMenu(QStringLiteral("Fonctions &usuelles"));
    usuelles->setObjectName(QStringLiteral("Fonctionsusuelles1"));
    for (const EntreeInsertion& entree : TableInsertion) {
        QAction* a = usuelles->addAction(QString::fromLatin1(entree.texte));
        a->setData(entree.code);
        // The code is copied into the lambda, so each action passes its own code.
        const int code = entree.code;
        QObject::connect(a, &QAction::triggered, usuelles, [insere, code] { insere(code); });
    }
    return usuelles;
}

bool ChargeMemo(QPlainTextEdit* memo, const QString& chemin, bool signale)
{
    // The read is capped at TailleMaxTexte.
    const LectureTexte lu = LitFichierTexteOrdinaire(chemin, TailleMaxTexte);
    if (!lu.ok) {
        if (signale)
            interlocuteur().message(lu.erreur);
        return false;
    }
    memo->setPlainText(lu.lignes.join(QLatin1Char('\n')));
    memo->moveCursor(QTextCursor::Start);
    // Marking the document unmodified keeps the loaded text from counting as an edit.
    memo->document()->setModified(false);
    return true;
}

int DemandeOuiNonAnnuler(QWidget* parent, const QString& texte)
{
    QMessageBox boite(QMessageBox::Question, QStringLiteral("Confirmation"), texte,
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    boite.button(QMessageBox::Yes)->setText(QStringLiteral("&Oui"));
    boite.button(QMessageBox::No)->setText(QStringLiteral("&Non"));
    boite.button(QMessageBox::Cancel)->setText(QStringLiteral("Annuler"));
    boite.setDefaultButton(QMessageBox::Yes);
    // With Cancel as the escape button, Escape and the close box both answer Cancel.
    boite.setEscapeButton(QMessageBox::Cancel);
    TitreEntier(&boite);
    const int r = boite.exec();
    // Any other result is folded into Cancel, so callers only ever see Yes, No or Cancel.
    return r == QMessageBox::Yes || r == QMessageBox::No ? r : int(QMessageBox::Cancel);
}

bool RemplacementAccepte(const QString& chemin)
{
    return !QFileInfo::exists(chemin)
           || interlocuteur().demandeOuiNon(QStringLiteral("Le fichier %1 existe déjà. Voulez-vous le remplacer ?").arg(chemin));
}

bool EcritMemoFichier(const QString& chemin, const QStringList& lignes, const QString& charge,
                      const FichierDuDocument& document)
{
    // The absolute path is used so the refusal check and the comparison with charge see the same
    // form of the path.
    const QString fichier = QFileInfo(chemin).absoluteFilePath();
    if (const QString refus = RefusDossierDeTravail(fichier); !refus.isEmpty()) {
        interlocuteur().message(refus);
        return false;
    }
    const bool existe = QFileInfo::exists(fichier);
    if (existe) {
        const LectureTexte lu = LitFichierTexte(fichier);
        // If the existing file already holds exactly these lines, nothing is written and the call
        // succeeds.
        if (lu.ok && lu.lignes == lignes)
            return true;
    }
    // An existing file other than the one the memo was loaded from needs the user's agreement. A
    // new file, or the loaded file itself, goes to document.ecritureAccordee instead. For example,
    // saving back to the loaded file skips the replace question.
    if (existe && (charge.isEmpty() || QFileInfo(charge).absoluteFilePath() != fichier)) {
        if (!RemplacementAccepte(fichier))
            return false;
    } else if (!document.ecritureAccordee(fichier)) {
        return false;
    }
    const EcritureTexte ecrit = EcritFichierTexte(fichier, lignes);
    if (!ecrit.ok)
        interlocuteur().message(ecrit.erreur);
    return ecrit.ok;
}
