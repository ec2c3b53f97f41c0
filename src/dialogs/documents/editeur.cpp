/*
 * Implements an editor dialog whose window title also serves as the path of the text's file. ouvre
 * sets the text and title and clears the modified flag. That flag then drives reject, which asks
 * about saving when the dialog closes with changes. SBSauverClick writes to the title's path,
 * asking for a path first when the title is empty or SansNom() and checking it with RefusNom when
 * that is set. A successful save retitles the dialog and clears the flag. MontreTexte combines
 * ouvre, optional read-only mode and a modal exec.
 */
#include "dialogs/documents/editeur.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/commun/etatsaisie.h"
#include "dialogs/commun/fiches.h"
#include "dialogs/commun/imprimante.h"
#include "graph/base/etatgraphe.h"
#include "graph/fichiers/emplacements.h"
#include "graph/fichiers/fichiertexte.h"

TEditForm::TEditForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TEditForm"));
    setWindowTitle(QStringLiteral("Editeur"));
    AppliqueCouleurFiche(this);
    setSizeGripEnabled(true);
    Editor = Nomme(new QPlainTextEdit(this), "Editor");
    Editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* haut = new QHBoxLayout;
    // Each button is added to the top row in creation order. Fermer comes after the stretch, so it
    // sits at the right.
    const auto bouton = [&](const char* nom, const char* texte) {
        auto* b = BoutonNomme(this, nom, texte);
        haut->addWidget(b);
        return b;
    };
    SBCouper = bouton("SBCouper", "Co&uper");
    SBCopier = bouton("SBCopier", "&Copier");
    SBColler = bouton("SBColler", "C&oller");
    SBSauver = bouton("SBSauver", "&Sauver");
    SBImprimer = bouton("SBImprimer", "&Imprimer");
    haut->addStretch();
    SBFermer = bouton("SBFermer", "&Fermer");
    connect(SBCouper, &QPushButton::clicked, Editor, &QPlainTextEdit::cut);
    connect(SBCopier, &QPushButton::clicked, Editor, &QPlainTextEdit::copy);
    connect(SBColler, &QPushButton::clicked, Editor, &QPlainTextEdit::paste);
    connect(SBSauver, &QPushButton::clicked, this, &TEditForm::SBSauverClick);
    connect(SBImprimer, &QPushButton::clicked, this, &TEditForm::SBImprimerClick);
    // Fermer goes through the reject override, so it asks the same save question as Escape or
    // closing the window.
    connect(SBFermer, &QPushButton::clicked, this, &TEditForm::reject);
    auto* pile = new QVBoxLayout(this);
    pile->addLayout(haut);
    pile->addWidget(Editor);
    resize(600, 460);
}

void TEditForm::ouvre(const QString& fichier, const QStringList& lignes)
{
    setWindowTitle(fichier);
    Editor->setPlainText(lignes.join(QLatin1Char('\n')));
    Editor->moveCursor(QTextCursor::Start);
    // Clearing the flag after setPlainText stops the loaded text from counting as a change, which
    // would otherwise make closing ask to save.
    Editor->document()->setModified(false);
}

void TEditForm::lectureSeule()
{
    Editor->setReadOnly(true);
    // Copier, Imprimer and Fermer stay visible in read-only mode.
    for (QPushButton* b : {SBCouper, SBColler, SBSauver})
        b->hide();
}

bool TEditForm::SBSauverClick()
{
    QString chemin = fichier();
    // Any other title is taken as the file's path and written to directly, without asking.
    if (chemin.isEmpty() || chemin == SansNom()) {
        const QString dossier = DossierEnregistrement.isEmpty() ? DossierPropose() : DossierEnregistrement;
        chemin = boitesSaisie().choisitFichierEcriture(this, QStringLiteral("Enregistrer le texte"),
                                                       QDir(dossier).filePath(SansNom()), QStringLiteral("*.txt"),
                                                       QStringLiteral("txt"));
        if (chemin.isEmpty())
            return false;
        // RefusNom is optional; without it every chosen name is accepted. A refused name writes
        // nothing.
        if (const QString raison = RefusNom ? RefusNom(chemin) : QString(); !raison.isEmpty()) {
            interlocuteur().message(raison);
            return false;
        }
    }
    // Splitting on '\n' undoes the join in ouvre, so the file gets the same lines that are shown.
    const EcritureTexte e = EcritFichierTexte(chemin, Editor->toPlainText().split(QLatin1Char('\n')));
    if (!e.ok) {
        interlocuteur().message(e.erreur);
        return false;
    }
    // The title becomes the chosen path, so the next save writes there without asking again.
    setWindowTitle(chemin);
    Editor->document()->setModified(false);
    enregistre_ = true;
    return true;
}

void TEditForm::SBImprimerClick()
{
    ImprimeTexte(this, Editor->toPlainText().split(QLatin1Char('\n')));
}

void TEditForm::reject()
{
    // A read-only viewer never asks, because its text cannot change.
    if (!Editor->isReadOnly() && Editor->document()->isModified()) {
        const int r = DemandeOuiNonAnnuler(
            this, QStringLiteral("Enregistrer les modifications de %1?").arg(QDir::toNativeSeparators(fichier())));
        // Annuler keeps the dialog open, and so does Oui when the save is cancelled, refused or
        // fails. Non falls through and closes without saving.
        if (r == QMessageBox::Cancel || (r == QMessageBox::Yes && !SBSauverClick()))
            return;
    }
    QDialog::reject();
}

void MontreTexte(QWidget* parent, const QString& titre, const QStringList& lignes, bool fixe)
{
    TEditForm editeur(parent);
    editeur.ouvre(titre, lignes);
    if (fixe)
        editeur.lectureSeule();
    editeur.exec();
}
