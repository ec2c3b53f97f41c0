/*
 * Qt's file dialogs and window chooser for the frame, behind DialoguesCadre. dialoguesCadre
 * returns the set of dialogs in etatCadre().dialogues when one is set, else a static Qt set. The
 * two save choices pass the chosen path through RefusDossierDeTravail, which the override chosen
 * cannot bypass. A refused path is reported to the user through interlocuteur() and returned
 * empty, as a cancel.
 */
#include "frame/dialoguescadre.h"

#include <QFileDialog>
#include <QFileInfo>

#include "dialogs/documents/selectionfenetres.h"
#include "frame/etatcadre.h"
#include "graph/base/etatgraphe.h"
#include "graph/fichiers/emplacements.h"

namespace {

// Both cases of the extension are listed, since the dialog may match patterns case by case.
const QString FiltreDocuments = QStringLiteral("Fichiers VIRK (*.vrk *.VRK)");
const QString FiltreTransfos = QStringLiteral("Transfo perso (*.txt *.TXT)");

class DialoguesCadreQt : public DialoguesCadre {
public:
    QStringList choisitOuverture(QWidget* parent, const QString& dossier) override
    {
        QFileDialog dialogue(parent, QStringLiteral("Ouvrir"), dossier);
        dialogue.setObjectName(QStringLiteral("OpenDialog"));
        dialogue.setAcceptMode(QFileDialog::AcceptOpen);
        // ExistingFiles lets several files be picked at once, and only files that exist.
        dialogue.setFileMode(QFileDialog::ExistingFiles);
        dialogue.setNameFilters(FiltresOuverture());
        if (dialogue.exec() != QDialog::Accepted)
            return {};
        return dialogue.selectedFiles();
    }

    QString demandeEnregistrement(QWidget* parent, const QString& propose) override
    {
        // A path that is not an existing folder counts as a file, even when it does not exist. The
        // dialog then opens in that file's folder with its name already filled in.
        const bool fichier = !QFileInfo(propose).isDir();
        QFileDialog dialogue(parent, QStringLiteral("Enregistrer"),
                             fichier ? QFileInfo(propose).absolutePath() : propose);
        dialogue.setObjectName(QStringLiteral("SaveDialog"));
        dialogue.setAcceptMode(QFileDialog::AcceptSave);
        dialogue.setFileMode(QFileDialog::AnyFile);
        dialogue.setNameFilters({FiltreDocuments});
        // A name typed without an extension gets ".vrk".
        dialogue.setDefaultSuffix(QStringLiteral("vrk"));
        if (fichier)
            dialogue.selectFile(QFileInfo(propose).fileName());
        // Accepted with no file selected is treated as a cancel.
        if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
            return {};
        return dialogue.selectedFiles().constFirst();
    }

    QStringList choisitFenetres(QWidget* parent, const QStringList& entrees) override
    {
        return ChoisitFenetresDialogue(entrees, parent);
    }

    QString choisitTransfosOuverture(QWidget* parent, const QString& dossier) override
    {
        QFileDialog dialogue(parent, QStringLiteral("Ouvrir"), dossier);
        dialogue.setObjectName(QStringLiteral("OpenDialog"));
        dialogue.setAcceptMode(QFileDialog::AcceptOpen);
        dialogue.setFileMode(QFileDialog::ExistingFile);
        dialogue.setNameFilters({FiltreTransfos, QStringLiteral("Tous les fichiers (*)")});
        if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
            return {};
        return dialogue.selectedFiles().constFirst();
    }

    QString demandeTransfosEnregistrement(QWidget* parent, const QString& dossier) override
    {
        QFileDialog dialogue(parent, QStringLiteral("Enregistrer"), dossier);
        dialogue.setObjectName(QStringLiteral("SaveDialog"));
        dialogue.setAcceptMode(QFileDialog::AcceptSave);
        dialogue.setFileMode(QFileDialog::AnyFile);
        dialogue.setNameFilters({FiltreTransfos});
        // A name typed without an extension gets ".txt".
        dialogue.setDefaultSuffix(QStringLiteral("txt"));
        if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
            return {};
        return dialogue.selectedFiles().constFirst();
    }
};

}  // namespace

namespace {

// The file chosen to write, unless it lies among the working files (said, as a cancel).
QString HorsDossierDeTravail(const QString& choisi)
{
    // An empty path, as from a cancel, is passed to RefusDossierDeTravail like any other.
    if (const QString refus = RefusDossierDeTravail(choisi); !refus.isEmpty()) {
        interlocuteur().message(refus);
        return {};
    }
    return choisi;
}

}  // namespace

QString DialoguesCadre::choisitEnregistrement(QWidget* parent, const QString& propose)
{
    return HorsDossierDeTravail(demandeEnregistrement(parent, propose));
}

QString DialoguesCadre::choisitTransfosEnregistrement(QWidget* parent, const QString& dossier)
{
    return HorsDossierDeTravail(demandeTransfosEnregistrement(parent, dossier));
}

DialoguesCadre& dialoguesCadre()
{
    // Made on the first call and kept for the whole run. The set in etatCadre() is checked on
    // every call, so it can be put in place or removed at any time.
    static DialoguesCadreQt qt;
    DialoguesCadre* d = etatCadre().dialogues;
    return d ? *d : qt;
}

QStringList FiltresOuverture()
{
    return {FiltreDocuments, QStringLiteral("Listes fichiers VIRK (*.rkv *.RKV)"),
            QStringLiteral("Tous les fichiers (*)")};
}
