// Where the dialogs propose to save the files the user asks for: the editor's text, the
// sheet's selection, the auxiliary functions, a print to PDF. Never the program's current
// folder nor its own folder: the folder where the user last chose a document, else the
// documents folder, else (a new account) the home folder.
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include "dialogs/commun/fiches.h"
#include "dialogs/commun/imprimante.h"
#include "dialogs/courbes/fonctionsauxiliaires.h"
#include "dialogs/documents/editeur.h"
#include "dialogs/feuille/echantillons.h"
#include "dialogs/pilote_saisie.h"

namespace {

class Enregistrements : public SaisieTest {
protected:
    // The folder each save proposes.
    QStringList dossiersProposes()
    {
        QStringList dossiers;
        const auto note = [&] {
            dossiers << (QFileInfo(boites.propose).isAbsolute() ? QFileInfo(boites.propose).absolutePath()
                                                               : QStringLiteral("(relatif) ") + boites.propose);
            boites.propose.clear();
        };
        TEditForm editeur;
        editeur.ouvre(SansNom(), {QStringLiteral("texte")});
        Clique(editeur.SBSauver);
        note();
        FeuilleValeurs f;
        f.x = {1, 2};
        f.y = {3, 4};
        TEchant feuille({f});
        feuille.feuille()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
        Clique(feuille.Butsave);
        note();
        TextesAux textes;
        textes.fill(QStringLiteral("0"));
        TFnauxi aux(textes);
        Clique(aux.Butsave);
        note();
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            QPrinter imprimante;
            ChoisitImprimante(nullptr, imprimante);
            note();
        }
        return dossiers;
    }
};

}  // namespace

TEST_F(Enregistrements, ProposesDansLeDernierDossierChoisiSinonChezLUtilisateur)
{
    QTemporaryDir ailleurs, programme, cours;
    const QString courant = QDir::currentPath();
    QDir::setCurrent(ailleurs.path());
    etatGraphe().DossierProgramme = programme.path();

    // A new account: no documents folder, the home folder.
    const QStringList maison = dossiersProposes();
    EXPECT_GE(maison.size(), 3);
    EXPECT_EQ(maison, QStringList(maison.size(), QDir::homePath()));
    // Once a document was chosen in a folder, that folder.
    etatGraphe().DernierDossier = cours.path();
    EXPECT_EQ(dossiersProposes(), QStringList(maison.size(), cours.path()));
    // That folder gone: the documents folder, now that there is one.
    const QString documents = QDir::home().filePath(QStringLiteral("Documents"));
    ASSERT_TRUE(QDir().mkpath(documents));
    etatGraphe().DernierDossier = cours.path() + QStringLiteral("/parti");
    EXPECT_EQ(dossiersProposes(), QStringList(maison.size(), documents));
    QDir(documents).removeRecursively();
    QDir::setCurrent(courant);
}
