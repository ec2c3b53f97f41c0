// Courbes > Paramètres personnels and Fonctions auxiliaires, Options > Paramètres, through
// their dialogs.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "dialogs/pilote_saisie.h"
#include "expression/etat.h"
#include "expression/paramperso.h"
#include "graph/fichiers/fichiertexte.h"
#include "objets_fenetre.h"
#include "outils_fenetre.h"

namespace {

class ParametresPersoTest : public FenetreTest {
protected:
    BoitesScriptees boites;
    GardeValeur<BoitesSaisie*> gardeBoites_{etatSaisie().boites, &boites};
};

// Runs action on the next dialog opened over w, then clicks the button of that name in w.
template <class Action>
void Sous(QWidget* w, const char* bouton, Action action)
{
    // QuandModal is registered before the click because the click opens a modal dialog and blocks
    // until it closes; the action then runs on that dialog.
    QuandModal(action, w);
    Enfant<QPushButton>(w, bouton)->click();
}

// EdPas is written only when pas is given, so calls without it leave that field as it was.
void Remplit(QWidget* w, const char* nom, const char* valeur, const char* pas = nullptr)
{
    Enfant<QLineEdit>(w, "EdNom")->setText(QString::fromUtf8(nom));
    Enfant<QLineEdit>(w, "EdValeur")->setText(QString::fromUtf8(valeur));
    if (pas)
        Enfant<QLineEdit>(w, "EdPas")->setText(QString::fromUtf8(pas));
}

}  // namespace

// Names refused with their reason, the form kept open; Modifier and Associer with no line
// chosen take the first; a key bound again leaves the old one.
TEST_F(ParametresPersoTest, DialogueAjouteModifieEtAssocieLesParametres)
{
    TForm1 f(1);
    QStringList lignes;
    bool resteOuvert = true;
    QuandModal([&](QWidget* w) {
        Sous(w, "btAjout", [&](QWidget* d) {
            // Each of these four names must be refused with a message and leave the form visible;
            // resteOuvert is AND-ed, so a single close turns it false for good.
            for (const char* nom : {"y'", "N1", "v-1", "b2"}) {
                Remplit(d, nom, "2");
                Enfant<QPushButton>(d, "ButOK")->click();
                resteOuvert = resteOuvert && d->isVisible();
            }
            // A valid name with the step "x+" is refused too, which gives the one "Pas incorrect"
            // message checked after the dialog.
            Remplit(d, "vitesse", "2", "x+");
            Enfant<QPushButton>(d, "ButOK")->click();
            resteOuvert = resteOuvert && d->isVisible();
            // Name, value and step are all valid here, so this OK closes the form and stores
            // "vitesse".
            Remplit(d, "vitesse", "2", "0.5");
            Enfant<QPushButton>(d, "ButOK")->click();
        });
        // "VITESSE" differs from "vitesse" only in case and is refused with a message; the form
        // stays open, so reject() closes it and lets the outer dialog go on.
        Sous(w, "btAjout", [&](QWidget* d) {
            Remplit(d, "VITESSE", "1");
            Enfant<QPushButton>(d, "ButOK")->click();
            static_cast<QDialog*>(d)->reject();
        });
        auto* liste = Enfant<QListWidget>(w, "ListBox1");
        // With no row chosen, Modifier must open on the first parameter; the check on EdNom proves
        // it.
        liste->setCurrentRow(-1);
        Sous(w, "btModif", [&](QWidget* d) {
            EXPECT_EQ(Enfant<QLineEdit>(d, "EdNom")->text(), "vitesse");
            Enfant<QLineEdit>(d, "EdValeur")->setText("3");
            Enfant<QPushButton>(d, "ButOK")->click();
        });
        // V is bound twice and then W. The list line must end with "(W)", and ToucheParametrePerso
        // is checked for both letters afterwards.
        for (const char* touche : {"SBV", "SBV", "SBW"}) {
            // The selection is cleared before each Associer, so each binding goes through the
            // no-row path and lands on the first parameter.
            liste->setCurrentRow(-1);
            Sous(w, "btAssoc", [&](QWidget* d) {
                Enfant<QPushButton>(d, touche)->click();
                Enfant<QPushButton>(d, "ButOK")->click();
            });
        }
        // The rows are copied before Fermer, while the list widget still exists.
        for (int i = 0; i < liste->count(); ++i)
            lignes << liste->item(i)->text();
        Enfant<QPushButton>(w, "btFermer")->click();
    });
    // trigger() returns only once the scripted handler has closed the dialog, so every check below
    // sees the final state.
    f.action("Paramtrespersonnels1")->trigger();
    EXPECT_TRUE(resteOuvert);
    // The six messages are the four refused names, the bad step and the duplicate "VITESSE";
    // joining them shows any extra message when the count fails.
    EXPECT_EQ(inter.messages.size(), 6) << inter.messages.join('\n').toStdString();
    EXPECT_EQ(inter.messages.filter("Pas incorrect").size(), 1);
    EXPECT_EQ(lignes, QStringList{"vitesse = 3 (W)"});
    EXPECT_EQ(ToucheParametrePerso('V' - 'A', 1), 0);
    EXPECT_EQ(ToucheParametrePerso('W' - 'A', 1), 1);
    EXPECT_EQ(parametresPersonnels().ParametresPerso[0]->Valeur(), "3.5");
}

// F0..F9, in the rows " F0(x)=" to " F9(x)=" under "Expression algébrique": a wrong text
// keeps the form open and Annuler changes nothing; a loaded file keeps the texts that
// compile, "0" elsewhere, in the rows its lines give; a refused or empty file leaves the
// grid; saving writes ten lines; confirmed texts reach the formulas.
TEST_F(ParametresPersoTest, FonctionsAuxiliairesPrisesSeulementSurConfirmation)
{
    QTemporaryDir dossier;
    TForm1 f(1);
    // The grid is looked up again on each call, so the lambda works for every dialog instance it
    // is given.
    const auto cellule = [](QWidget* w, int i) { return Enfant<QTableWidget>(w, "StringGrid1")->item(i, 0); };
    QuandModal([&](QWidget* w) {
        auto* grille = Enfant<QTableWidget>(w, "StringGrid1");
        EXPECT_EQ(grille->horizontalHeaderItem(0)->text(), QStringLiteral("Expression algébrique"));
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(grille->verticalHeaderItem(i)->text(), QStringLiteral(" F%1(x)=").arg(i));
        // Row 4 is F4. "x+" makes OK fail with a message, and Escape then cancels, so F4 keeps its
        // earlier "0".
        cellule(w, 4)->setText("x+");
        Enfant<QPushButton>(w, "ButOK")->click();
        EXPECT_TRUE(w->isVisible());
        QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &echap);
    });
    f.action("Fonctionsauxiliaires1")->trigger();
    EXPECT_EQ(inter.messages, QStringList{"Expression F4 = x+ incorrecte !"});
    EXPECT_EQ(f.FonctionsAux()[4], "0");

    QFile fichier(dossier.filePath("f.aux"));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    // Lines map to rows F0..F9. "sin(" at F2 does not compile and the empty line at F3 becomes
    // "0". The eleventh line "en trop" is past the ten rows. Together these give one message that
    // names F2 and mentions "10 premières".
    fichier.write("sin(x)\r\nx^2\r\nsin(\r\n\r\n2*x\r\n0\r\n0\r\n0\r\n0\r\n0\r\nen trop\r\n");
    fichier.close();
    QFile binaire(dossier.filePath("b.aux"));
    ASSERT_TRUE(binaire.open(QIODevice::WriteOnly));
    // The NUL and control bytes make this file rejected as not being a file of auxiliary
    // functions.
    binaire.write(QByteArray("x\0\1\2", 4));
    binaire.close();
    QFile court(dossier.filePath("c.aux")), vide(dossier.filePath("v.aux"));
    ASSERT_TRUE(court.open(QIODevice::WriteOnly) && vide.open(QIODevice::WriteOnly));
    // Here only row 0 changes, to "cos(x)"; the grid from the first load keeps x^2 and 2*x, as the
    // expected list shows. This file adds no message.
    court.write("cos(x)\r\n\r\n\r\n");
    court.close();
    // The empty file gives the "ne contient aucune fonction" message and leaves the grid
    // untouched.
    vide.close();
    inter.messages.clear();
    QStringList grille, complete;
    QuandModal([&](QWidget* w) {
        // The scripted boxes supply the path that Load would otherwise ask the user for.
        boites.fichier = fichier.fileName();
        Enfant<QPushButton>(w, "ButLoad")->click();
        for (int i = 0; i < 10; ++i)
            complete << cellule(w, i)->text();
        for (const QFile* f : {&binaire, &court, &vide}) {
            boites.fichier = f->fileName();
            Enfant<QPushButton>(w, "ButLoad")->click();
        }
        for (int i = 0; i < 10; ++i)
            grille << cellule(w, i)->text();
        boites.fichierEcriture = dossier.filePath("g.aux");
        // The save target comes from boites.fichierEcriture; the file read back must equal the ten
        // grid texts.
        Enfant<QPushButton>(w, "Butsave")->click();
        // The formulas are updated only on this confirmation: FonctionsAux()[4] and the compiled
        // F1 are checked after it.
        Enfant<QPushButton>(w, "ButOK")->click();
    });
    f.action("Fonctionsauxiliaires1")->trigger();
    EXPECT_EQ(complete, (QStringList{"sin(x)", "x^2", "0", "0", "2*x", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(grille, (QStringList{"cos(x)", "x^2", "0", "0", "2*x", "0", "0", "0", "0", "0"}));
    ASSERT_EQ(inter.messages.size(), 3);
    EXPECT_TRUE(inter.messages[0].contains("F2 = sin(") && inter.messages[0].contains("10 premières"));
    EXPECT_TRUE(inter.messages[1].contains("n'est pas un fichier de fonctions auxiliaires"));
    EXPECT_TRUE(inter.messages[2].contains("ne contient aucune fonction"));
    EXPECT_EQ(LitFichierTexte(dossier.filePath("g.aux")).lignes, grille);
    EXPECT_EQ(f.FonctionsAux()[4], "2*x");
    EXPECT_TRUE(contexteCalcul().FonctionsAuxiliaires[1] != nullptr);
}

// Options > Paramètres: values that would hang or crash the program are refused and the
// form stays open; a chosen temporary folder keeps its own files and takes the working
// folder; the rest holds at once.
TEST_F(ParametresPersoTest, OptionsVerifieesEtAppliqueesAussitot)
{
    GardeValeur<QString> gardeTemp(etatGraphe().DossierTemp, etatGraphe().DossierTemp);
    QTemporaryDir mesures;
    QFile releve(mesures.filePath("releve.pts"));
    ASSERT_TRUE(releve.open(QIODevice::WriteOnly));
    // releve.pts sits in the folder that becomes the temporary one and must survive
    // reinitialiseGraphe().
    releve.write("1;2\r\n");
    releve.close();
    TForm1 f(1);
    // The factor is recorded so that the later value of 2 proves the dialog changed it.
    const double facteur = contexteCalcul().FacteurZoomAuto;
    int ouverte = 0;
    QuandModal([&](QWidget* w) {
        struct Cas {
            const char* champ;
            const char* texte;
        };
        // Each case puts one invalid value into one field, clicks OK and expects the form to stay;
        // restoring the old text afterwards makes sure each refusal comes from that field alone.
        // Six cases, so ouverte must reach 6.
        for (const Cas& c : {Cas{"Edfg", "0"}, Cas{"EdManti", "2000000000"}, Cas{"EdDeci", "18"}, Cas{"EdEps", "0"},
                             Cas{"EdZero", "-1"}, Cas{"EdTemp", "/dev/null/temp"}}) {
            const QString avant = Enfant<QLineEdit>(w, c.champ)->text();
            Enfant<QLineEdit>(w, c.champ)->setText(QString::fromUtf8(c.texte));
            Enfant<QPushButton>(w, "ButOK")->click();
            ouverte += w->isVisible();
            Enfant<QLineEdit>(w, c.champ)->setText(avant);
        }
        // These values are all valid, so this OK closes the form and applies them at once.
        Enfant<QLineEdit>(w, "EdTemp")->setText(mesures.path());
        Enfant<QLineEdit>(w, "Edfg")->setText("2");
        Enfant<QLineEdit>(w, "EdManti")->setText("12");
        Enfant<QPushButton>(w, "ButOK")->click();
    });
    f.action("Dcimales1")->trigger();
    EXPECT_EQ(ouverte, 6);
    EXPECT_EQ(inter.messages.size(), 6);
    EXPECT_EQ(inter.messages.value(0), "facteur nul ou négatif interdit !");
    EXPECT_EQ(inter.messages.value(5), "Répertoire de sauvegarde impossible à créer !");
    EXPECT_EQ(contexteCalcul().FacteurZoomAuto, 2);
    EXPECT_EQ(contexteCalcul().LongueurReels, 12);
    EXPECT_NE(facteur, 2);
    // The working folder must be a direct child of the chosen folder: section('/', 0, -2) drops
    // the last path part, turning /t/m/w into /t/m.
    EXPECT_EQ(QDir(dossierTravail()).absolutePath().section('/', 0, -2), QDir(mesures.path()).absolutePath());
    reinitialiseGraphe();
    EXPECT_TRUE(QFile::exists(releve.fileName()));
}

// "Etiquettes des libellés": unticked, the curves' own labels leave the drawing and nothing
// else does; ticked again, they come back.
TEST_F(ParametresPersoTest, EtiquettesDesLibellesMontrentOuCachentLEtiquettePropreDesCourbes)
{
    // The window size is fixed so that the images taken below can be compared pixel for pixel.
    reglagesFenetres().LargeurFenetre = 400;
    reglagesFenetres().HauteurFenetre = 300;
    TForm1 f(1);
    Peint(f);
    // This image has no curve yet; the last check compares against it once the curve is hidden.
    const QImage vide = f.Affichage();
    auto c = std::make_shared<GCY>(QLatin1Char('Y'), f.numero(), nouveauNumero());
    ASSERT_TRUE(c->FixeLibelles("x/2", QString()));
    c->FixeBornes("-4", "4", "2");
    c->NouvelIdentifiant();
    f.Dessin().AjouteCourbe(c);
    Peint(f);
    const QImage sans = f.Affichage();
    // Giving the curve its own label changes the drawing, so "avec" and "sans" must differ for the
    // checkbox test to mean anything.
    c->Etiquette->SetTexte("M(&x)");
    Peint(f);
    const QImage avec = f.Affichage();
    ASSERT_NE(avec, sans);

    QTemporaryDir temp;
    GardeValeur<QString> gardeTemp(etatGraphe().DossierTemp, temp.path());
    // Each call clicks the checkbox once, confirms, and returns the repainted image; "avant"
    // records the box's state before the click.
    const auto options = [&](bool coche) {
        bool avant = !coche;
        QuandModal([&](QWidget* w) {
            QCheckBox* etiquettes = Enfant<QCheckBox>(w, "cbEtiq");
            EXPECT_EQ(etiquettes->text(), "Etiquettes des libellés");
            avant = etiquettes->isChecked();
            etiquettes->click();
            Enfant<QPushButton>(w, "ButOK")->click();
            // An open form means OK was refused; the messages go into the failure, and reject()
            // lets trigger() return.
            if (w->isVisible()) {
                ADD_FAILURE() << inter.messages.join(" | ").toStdString();
                static_cast<QDialog*>(w)->reject();
            }
        });
        f.action("Dcimales1")->trigger();
        EXPECT_EQ(avant, !coche);
        Peint(f);
        return f.Affichage();
    };
    // The first call unticks the box and must give the unlabelled image; the second ticks it again
    // and must bring the label back.
    EXPECT_EQ(options(false), sans);
    EXPECT_EQ(options(true), avec);

    // A curve hidden by Courbes > Cacher / Montrer takes its labels away with it.
    QuandModal([](QWidget* w) {
        // Clicking row 0 in the curve list toggles the single curve's visibility; the whole
        // picture must then match the empty one.
        CliqueLigne(Enfant<QListWidget>(w, "CLCrb"), 0);
        w->close();
    });
    f.action(QStringLiteral("Cacher1"))->trigger();
    ASSERT_FALSE(c->Visible);
    Peint(f);
    EXPECT_EQ(f.Affichage(), vide);
}
