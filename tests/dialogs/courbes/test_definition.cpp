// The curve definition dialog, driven through its own widgets: a y=f(x) definition stored
// and compiled, the checks that keep the form open with their messages, Cancel, names, the
// domain and imposed values, the aids, the parameter grids and the kinds' captions.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cmath>
#include <tuple>

#include "dialogs/commun/dialogues.h"
#include "dialogs/commun/parametresmanuels.h"
#include "dialogs/courbes/conditionsinitiales.h"
#include "dialogs/courbes/definition.h"
#include "dialogs/courbes/definition_genres.h"
#include "dialogs/pilote_saisie.h"
#include "dialogs/reglages/parametresauto.h"
#include "etat_essai.h"
#include "expression/fonction.h"
#include "graph/courbes/GCCourbe.h"
#include "graph/courbes/genres.h"

namespace {

// Fixture for the curve definition form. It adds a temporary folder that serves as the folder of
// imposed values. It also gives helpers that make a curve with a formula and a form prepared from
// a curve without being run.
class SaisieYTest : public SaisieTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first. The values folder is then pointed at the temporary folder,
        // so the bare file names typed below (valeurs.txt, v.txt) are read from and written to it.
        SaisieTest::SetUp();
        ASSERT_TRUE(dossier.isValid());
        etatSaisie().DossierValeurs = dossier.path();
    }

    // A curve of that kind with a formula (a new one has none, which the form refuses).
    std::shared_ptr<GCY> nouvelle(char genre = 'Y')
    {
        // The kind letter decides which captions and fields the prepared form shows: 'Y' for a
        // cartesian curve, 'T' for a parametric one.
        auto c = std::make_shared<GCY>(QLatin1Char(genre), 1, nouveauNumero());
        // Both labels are filled, so kinds that show a second formula field also pass the syntax
        // check.
        c->Libelle1 = c->Libelle2 = QStringLiteral("x");
        return c;
    }

    // The form as the curve's edit sets it up, not run.
    std::unique_ptr<TsaisieY> fiche(GCY& c, bool nouvelle = true)
    {
        // The form is only filled here and never executed. Tests then call its click handlers
        // directly and read result(), ErreurSaisieY and the widgets.
        auto f = std::make_unique<TsaisieY>();
        // The flag is passed straight through; it is false when the form is reopened on a curve
        // that was already confirmed.
        PrepareSaisieY(*f, c, nouvelle);
        return f;
    }

    // Reads a file's raw bytes, so line endings can be compared exactly.
    QByteArray contenu(const QString& chemin)
    {
        QFile f(chemin);
        // A file that cannot be opened gives a marker text, so it never compares equal to an empty
        // file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }

    // Removed with the fixture, together with every values file the tests write into it.
    QTemporaryDir dossier;
};

TEST_F(SaisieYTest, UneDefinitionYTapeeEstStockeeCompileeEtAppelable)
{
    auto c = nouvelle();
    bool vuOuverte = false;
    // The handler runs on the dialog that Modifie shows modally, while Modifie is blocked. Every
    // check and click inside it happens before Modifie returns.
    QuandModal([&](QWidget* w) {
        vuOuverte = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Cartésienne en Y"));
        EXPECT_EQ(Enfant<QLabel>(w, "lib1")->text(), QStringLiteral("y=f(x)="));
        EXPECT_FALSE(Enfant<QLineEdit>(w, "Edlib2")->isVisible());
        EXPECT_TRUE(Enfant<QCheckBox>(w, "CBvalI")->isVisible());
        // Automatic parameters is the preselected choice. Clicking RBaucun below is what leaves
        // both parameter choices false afterwards.
        EXPECT_TRUE(Enfant<QRadioButton>(w, "RBparauto")->isChecked());
        Tape(Enfant<QLineEdit>(w, "Edlib1"), QStringLiteral("sin(x)"));
        Tape(Enfant<QLineEdit>(w, "Edxmin"), QStringLiteral("-5"));
        Tape(Enfant<QLineEdit>(w, "Edxmax"), QStringLiteral("PI/2"));
        Tape(Enfant<QLineEdit>(w, "Edpas"), QStringLiteral("PI/100"));
        Tape(Enfant<QLineEdit>(w, "EdNomCrb"), QStringLiteral("onde"));
        Clique(Enfant<QRadioButton>(w, "RBaucun"));
        Clique(Enfant<QPushButton>(w, "ButOK"));
    });
    // Modifie returns true only when the dialog was confirmed with OK.
    ASSERT_TRUE(c->Modifie(true));
    EXPECT_TRUE(vuOuverte);
    EXPECT_TRUE(inter.messages.isEmpty()) << inter.messages.join('\n').toStdString();
    EXPECT_EQ(c->Libelle1, QStringLiteral("sin(x)"));
    EXPECT_EQ(c->Xinf, QStringLiteral("-5"));
    EXPECT_EQ(c->Xsup, QStringLiteral("PI/2"));
    EXPECT_EQ(c->Pas, QStringLiteral("PI/100"));
    EXPECT_EQ(c->Nom, QStringLiteral("onde"));
    EXPECT_FALSE(c->Identifiant.isEmpty());
    ASSERT_FALSE(c->Expression1.vide());
    // Expression1 holds the compiled formula: sin(PI/2) evaluates to 1.
    EXPECT_NEAR(EvalueArbre(c->Expression1, M_PI / 2), 1.0, 1e-12);
    // Formulas can call the curve by its new name.
    Arbre appel;
    // The curve is now registered as a function: onde(PI/2)*2 = 1*2 = 2. The 0 passed to
    // EvalueArbre is an x the formula does not use.
    ASSERT_TRUE(CompileExpr("onde(PI/2)*2", appel));
    EXPECT_NEAR(EvalueArbre(appel, 0), 2.0, 1e-12);
    EXPECT_FALSE(etatSaisie().ChoixParametresAuto);
    EXPECT_FALSE(etatSaisie().ChoixParametresManuels);
    // Its own label names the curve.
    EXPECT_EQ(c->Etiquette->CourbeLib, c->Identifiant);
}

TEST_F(SaisieYTest, UneErreurGardeLaBoiteOuverteAvecSonMessage)
{
    auto c = nouvelle();
    // Counts how many times the handler ran. One run shows that every refused OK stayed inside the
    // same modal session and never reopened the dialog.
    int essais = 0;
    QuandModal([&](QWidget* w) {
        auto* ok = Enfant<QPushButton>(w, "ButOK");
        auto* lib = Enfant<QLineEdit>(w, "Edlib1");
        auto* debut = Enfant<QLineEdit>(w, "Edxmin");
        auto* fin = Enfant<QLineEdit>(w, "Edxmax");
        Clique(Enfant<QRadioButton>(w, "RBaucun"));

        // The parenthesis is left unclosed, so the formula fails to compile.
        Tape(lib, QStringLiteral("sin(x"));
        Clique(ok);
        ++essais;
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(inter.messages.value(0), QStringLiteral("Erreur de syntaxe dans le libellé n°1"));

        // The checks go on after a failure: two messages for two wrong fields.
        inter.messages.clear();
        // The formula is still wrong, so two fields now fail. The messages come in form order: the
        // formula first, then the domain start.
        Tape(debut, QStringLiteral("2*"));
        Clique(ok);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(inter.messages, QStringList({QStringLiteral("Erreur de syntaxe dans le libellé n°1"),
                                               QStringLiteral("Erreur de syntaxe dans Début du domaine")}));

        inter.messages.clear();
        Tape(lib, QStringLiteral("x^2"));
        // Both fields now compile, but 6 > 5. Only the bound order is reported.
        Tape(debut, QStringLiteral("6"));
        Tape(fin, QStringLiteral("5"));
        Clique(ok);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(inter.messages, QStringList{QStringLiteral("Attention : Début > Fin !")});

        // Equal bounds pass.
        inter.messages.clear();
        Tape(debut, QStringLiteral("5"));
        // This OK closes the dialog, which lets Modifie return true below.
        Clique(ok);
    });
    EXPECT_TRUE(c->Modifie(true));
    EXPECT_EQ(essais, 1);
    EXPECT_TRUE(inter.messages.isEmpty());
    EXPECT_EQ(c->Libelle1, QStringLiteral("x^2"));
}

TEST_F(SaisieYTest, LesChampsNumeriquesEtLePasSontVerifies)
{
    auto c = nouvelle();
    auto f = fiche(*c);
    // The step message names the step label as the caller captioned it.
    f->Label4->setText(QStringLiteral("Pas de calcul :"));
    f->Edpas->setText(QStringLiteral("0.1+"));
    // ButOKClick records failure in ErreurSaisieY instead of closing the form.
    f->ButOKClick();
    EXPECT_TRUE(f->ErreurSaisieY);
    EXPECT_EQ(inter.messages, QStringList{QStringLiteral("Erreur de syntaxe dans Pas de calcul :")});

    // A value that compiles but cannot be computed is refused too.
    inter.messages.clear();
    f->Edpas->setText(QStringLiteral("0.1"));
    // 1/0 parses but has no finite value, so the "non calculable" message is given instead of the
    // syntax one.
    f->Edxmax->setText(QStringLiteral("1/0"));
    f->ButOKClick();
    EXPECT_EQ(inter.messages, QStringList{QStringLiteral("Valeur non calculable dans Fin du domaine")});

    // A domain that would take 10^20 points is confirmed first; "no" keeps the form open.
    inter.messages.clear();
    f->Edxmin->setText(QStringLiteral("0"));
    f->Edxmax->setText(QStringLiteral("1e20"));
    // A domain from 0 to 1e20 with a step of 1 gives (1e20 - 0) / 1 = 1e20 points. The question's
    // text shows that count as 1e+20.
    f->Edpas->setText(QStringLiteral("1"));
    // The scripted answer is "no", so the form is refused and stays open.
    inter.reponses = {false};
    f->ButOKClick();
    EXPECT_TRUE(f->ErreurSaisieY);
    ASSERT_EQ(inter.questions.size(), 1);
    EXPECT_TRUE(inter.questions[0].contains(QStringLiteral("1e+20")));
    inter.reponses = {true};
    // With "yes", the same values are accepted. result() reads Accepted even though the form was
    // never shown.
    f->ButOKClick();
    EXPECT_FALSE(f->ErreurSaisieY);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_TRUE(inter.messages.isEmpty());
}

TEST_F(SaisieYTest, AnnulerNeChangeRien)
{
    auto c = nouvelle();
    // The curve is given a stored formula, domain, colour, identifier and name first. After these
    // calls it is callable under nom, which the end of the test relies on.
    ASSERT_TRUE(c->FixeLibelles(QStringLiteral("x+1"), QString()));
    c->FixeBornes(QStringLiteral("-2"), QStringLiteral("2"), QStringLiteral("0.5"));
    c->Couleur = RVB(0, 0, 255);
    c->NouvelIdentifiant();
    c->MemoriseLibelle();
    const QString nom = c->Nom, identifiant = c->Identifiant;

    QuandModal([&](QWidget* w) {
        Tape(Enfant<QLineEdit>(w, "Edlib1"), QStringLiteral("cos(x)"));
        Tape(Enfant<QLineEdit>(w, "Edxmin"), QStringLiteral("-9"));
        Tape(Enfant<QLineEdit>(w, "EdNomCrb"), QStringLiteral("autre"));
        // A colour may be picked in the form here. The check on Couleur after Cancel shows that it
        // never reaches the curve.
        Clique(Enfant<QPushButton>(w, "Butcoul"));
        Clique(Enfant<QPushButton>(w, "ButAnnul"));
    });
    // Cancel makes Modifie return false.
    EXPECT_FALSE(c->Modifie(false));
    EXPECT_EQ(c->Libelle1, QStringLiteral("x+1"));
    EXPECT_EQ(c->Xinf, QStringLiteral("-2"));
    EXPECT_EQ(c->Nom, nom);
    EXPECT_EQ(c->Identifiant, identifiant);
    EXPECT_EQ(c->Couleur, RVB(0, 0, 255));
    // Still callable under its name, and "autre" was never registered.
    Arbre appel;
    ASSERT_TRUE(CompileExpr((nom + "(1)").toStdString(), appel));
    // The name still calls the old formula: nom(1) = 1+1 = 2.
    EXPECT_DOUBLE_EQ(EvalueArbre(appel, 0), 2.0);
    // A negative result means that no function of that name exists. Names are looked up in upper
    // case.
    EXPECT_LT(chercheFonction("AUTRE"), 0);
}

TEST_F(SaisieYTest, NomsDeCourbeRefuses)
{
    auto f1 = nouvelle();
    ASSERT_TRUE(f1->FixeLibelles(QStringLiteral("x"), QString()));
    // A second curve takes the name "f", so "f" and "F" count as taken below.
    f1->Nom = QStringLiteral("f");
    f1->MemoriseLibelle();

    const struct {
        QString nom, message;
    } cas[] = {
        {QStringLiteral("sin"), QStringLiteral("sin: Nom interdit ! Réservé aux fonctions prédéfinies.")},
        {QStringLiteral("F3"), QStringLiteral("F3: Nom interdit ! Réservé aux fonctions prédéfinies.")},
        {QStringLiteral("Max"), QStringLiteral("Max: Nom interdit ! Réservé aux fonctions prédéfinies.")},
        // Formulas match names in upper case: "F" would call "f".
        {QStringLiteral("F"), QStringLiteral("Il y a déjà une courbe appelée F")},
        {QStringLiteral("f"), QStringLiteral("Il y a déjà une courbe appelée f")},
        // A document field cannot hold these.
        {QStringLiteral("a;b"), QStringLiteral("Le nom d'une courbe ne peut contenir ni « ; » ni retour à la ligne.")},
        {QStringLiteral("a\nb"), QStringLiteral("Le nom d'une courbe ne peut contenir ni « ; » ni retour à la ligne.")},
    };
    // One curve serves all cases. Each case gets a fresh form, so nothing typed in one case
    // carries into the next.
    auto c = nouvelle();
    for (const auto& k : cas) {
        auto f = fiche(*c);
        f->RBaucun->setChecked(true);
        f->EdNomCrb->setText(k.nom);
        inter.messages.clear();
        f->ButOKClick();
        EXPECT_TRUE(f->ErreurSaisieY) << k.nom.toStdString();
        EXPECT_EQ(inter.messages, QStringList{k.message}) << k.nom.toStdString();
        // A refused name must not accept the form.
        EXPECT_NE(f->result(), QDialog::Accepted);
    }
    // Names are reserved as whole words only: "sinus" passes although it starts with "sin", and
    // "g2" passes although "F3" is refused.
    for (const QString& nom : {QStringLiteral("vitesse"), QStringLiteral("g2"), QStringLiteral("sinus")}) {
        auto f = fiche(*c);
        f->EdNomCrb->setText(nom);
        inter.messages.clear();
        f->ButOKClick();
        EXPECT_EQ(f->result(), QDialog::Accepted) << nom.toStdString() << inter.messages.join('|').toStdString();
    }
}

TEST_F(SaisieYTest, ValeursImposeesEcritesSeulementApresConfirmation)
{
    const QString chemin = dossier.filePath(QStringLiteral("valeurs.txt"));
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is written with CRLF line ends, to show how the form displays them and how it
        // writes them back.
        f.write("1\r\n2\r\n3\r\n");
    }
    // Snapshot of the bytes before the form touches the file.
    const QByteArray avant = contenu(chemin);

    // Lines changed, then Annuler: the file stays as it was.
    auto c = nouvelle();
    {
        auto f = fiche(*c);
        // Ticking imposed values swaps the domain and step fields for the values group.
        f->CBvalI->setChecked(true);
        EXPECT_TRUE(f->GrValimp->isVisibleTo(f.get()));
        EXPECT_FALSE(f->Edxmin->isVisibleTo(f.get()));
        EXPECT_FALSE(f->Edpas->isVisibleTo(f.get()));
        // Typing the name loads the file into Memo1. The CRLF lines appear as plain lines with no
        // trailing empty line.
        f->EdNomf->setText(QStringLiteral("valeurs.txt"));
        EXPECT_EQ(f->Memo1->toPlainText(), QStringLiteral("1\n2\n3"));
        // The memo is edited, so there is a change that Cancel must discard.
        QTest::keyClick(f->Memo1, Qt::Key_Delete);
        f->ButAnnulClick();
        EXPECT_EQ(f->result(), QDialog::Rejected);
    }
    // Cancel left the file byte for byte as it was.
    EXPECT_EQ(contenu(chemin), avant);

    // No name: the form stays open with its message.
    {
        auto f = fiche(*c);
        f->CBvalI->setChecked(true);
        f->ButOKClick();
        EXPECT_NE(f->result(), QDialog::Accepted);
        EXPECT_EQ(inter.messages,
                  QStringList{QStringLiteral("Vous n'avez pas donné de nom au fichier des valeurs imposées")});
    }

    // A file that cannot be written: said, and the form stays open.
    {
        auto f = fiche(*c);
        f->CBvalI->setChecked(true);
        QTest::keyClicks(f->Memo1, QStringLiteral("1"));
        // The folder "nulle" does not exist under the new temporary folder, so writing there
        // fails.
        f->EdNomf->setText(QStringLiteral("nulle/part.txt"));
        inter.messages.clear();
        f->ButOKClick();
        EXPECT_NE(f->result(), QDialog::Accepted);
        ASSERT_EQ(inter.messages.size(), 1);
        EXPECT_TRUE(inter.messages[0].startsWith(QStringLiteral("Impossible d'enregistrer"))) << inter.messages[0].toStdString();
    }

    // Values typed before the name survive the typing of a new name, and are written on
    // confirmation; the curve then takes its values from that file.
    {
        auto f = fiche(*c);
        f->CBvalI->setChecked(true);
        QTest::keyClicks(f->Memo1, QStringLiteral("PI"));
        QTest::keyClick(f->Memo1, Qt::Key_Return);
        QTest::keyClicks(f->Memo1, QStringLiteral("-5"));
        // v.txt does not exist, so typing its name must not replace what is already in the memo.
        Tape(f->EdNomf, QStringLiteral("v.txt"));
        EXPECT_EQ(f->Memo1->toPlainText(), QStringLiteral("PI\n-5"));
        f->ButOKClick();
        ASSERT_EQ(f->result(), QDialog::Accepted);
        // The form was driven directly rather than through Modifie, so its fields are copied into
        // the curve explicitly.
        LitSaisieY(*f, *c, true);
    }
    // Each line is written with a CRLF, including the last one.
    EXPECT_EQ(contenu(dossier.filePath(QStringLiteral("v.txt"))), QByteArray("PI\r\n-5\r\n"));
    EXPECT_TRUE(c->ValeursImposees);
    EXPECT_EQ(c->FichierValeurs, dossier.filePath(QStringLiteral("v.txt")));

    // Opening the curve again shows its file.
    auto f = fiche(*c, false);
    EXPECT_TRUE(f->CBvalI->isChecked());
    EXPECT_EQ(f->EdNomf->text(), QStringLiteral("v.txt"));
    EXPECT_EQ(f->Memo1->toPlainText(), QStringLiteral("PI\n-5"));

    // "&Editer" loads a chosen file, whose folder becomes the folder of the values.
    QTemporaryDir autre;
    const QString ailleurs = autre.filePath(QStringLiteral("mesures.dta"));
    {
        QFile fichier(ailleurs);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write("0.5\r\n1.5");
    }
    // Scripted answer to the file chooser that ChargFicClick opens.
    boites.fichier = ailleurs;
    f->ChargFicClick();
    EXPECT_EQ(f->EdNomf->text(), QStringLiteral("mesures.dta"));
    // The stored folder keeps a trailing slash.
    EXPECT_EQ(f->dossierValeurs(), autre.path() + QLatin1Char('/'));
    EXPECT_EQ(f->Memo1->toPlainText(), QStringLiteral("0.5\n1.5"));
    // Text loaded from a file does not count as modified.
    EXPECT_FALSE(f->Memo1->document()->isModified());
}

TEST_F(SaisieYTest, AidesDeSaisie)
{
    // Parametric kind: a second formula field appears, captioned y=g(t)=.
    auto c = nouvelle('T');
    auto f = fiche(*c);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Forme paramétrique"));
    EXPECT_EQ(f->lib2->text(), QStringLiteral("y=g(t)="));
    ASSERT_TRUE(f->Edlib2->isVisibleTo(f.get()));

    // The pop-up lists every usual function and the existing labels.
    QMenu* usuelles = f->fnPredef->findChild<QMenu*>(QStringLiteral("Fonctionsusuelles1"));
    ASSERT_NE(usuelles, nullptr);
    // 47 entries in the menu of usual functions.
    EXPECT_EQ(usuelles->actions().size(), 47);

    // A right press on Edlib2 chooses where insertions go.
    f->Edlib1->setText(QStringLiteral("t"));
    f->Edlib2->setText(QStringLiteral("2*"));
    // After the right press on Edlib2, both the function menu and the existing-label choice insert
    // into Edlib2, not Edlib1.
    f->Edlib1MouseDown(f->Edlib2, QPoint(2, 2));
    f->fnPredef->hide();
    // The chosen entry is appended to Edlib2's current text, and Edlib1 is left as it was.
    f->valeurabsolue1Click(37);
    EXPECT_EQ(f->Edlib2->text(), QStringLiteral("2*sin(x)"));
    EXPECT_EQ(f->Edlib1->text(), QStringLiteral("t"));
    // Scripted text that the existing-label chooser returns.
    boites.libelle = QStringLiteral("+t^2");
    f->Libellexistant1Click();
    // Records which curve kinds the chooser was asked to list.
    EXPECT_EQ(boites.genresDemandes, QStringLiteral("DEHIJNPRSTXY"));
    EXPECT_EQ(f->Edlib2->text(), QStringLiteral("2*sin(x)+t^2"));

    // Unconnected tracing shows the point modes instead of the line styles.
    f->CBconnect->setChecked(false);
    EXPECT_EQ(f->Label7->text(), QStringLiteral("Type :"));
    EXPECT_TRUE(f->CBpnt->isVisibleTo(f.get()));
    EXPECT_FALSE(f->CBStyle->isVisibleTo(f.get()));
    // The point-mode list has at least five entries; the fifth is the return path.
    EXPECT_EQ(f->CBpnt->itemText(4), QStringLiteral("Chemin retour"));

    // The colour and arrows chosen are stored on confirmation.
    f->Butcoul->click();
    QuandModal([](QWidget* w) { Clique(Enfant<QWidget>(w, "sbDeux")); });
    // The arrow chooser opens modally; the handler registered just above picks sbDeux in it.
    f->sbFlechClick();
    // This index is stored as Hachure; unchecking CBconnect is what stores Joint as false.
    f->CBpnt->setCurrentIndex(2);
    f->RBaucun->setChecked(true);
    f->ButOKClick();
    ASSERT_EQ(f->result(), QDialog::Accepted);
    LitSaisieY(*f, *c, true);
    EXPECT_EQ(c->Couleur, DeQColor(Qt::red));
    EXPECT_EQ(c->Fleches, 3);
    EXPECT_FALSE(c->Joint);
    EXPECT_EQ(c->Hachure, 2);
    EXPECT_EQ(c->Libelle2, QStringLiteral("2*sin(x)+t^2"));
}

TEST_F(SaisieYTest, LegendeDesGenres)
{
    // Systems: the random box is the choice of polar coordinates, which renames the texts.
    auto h = std::make_shared<GCRS>(QLatin1Char('H'), 1, nouveauNumero());
    auto f = fiche(*h);
    EXPECT_EQ(f->CBalea->text(), QStringLiteral("Coord. polaires"));
    EXPECT_EQ(f->LabelBornes->text(), QStringLiteral("Conditions initiales : "));
    EXPECT_TRUE(f->EdBorni->isVisibleTo(f.get()));
    f->CBalea->click();
    EXPECT_EQ(f->lib1->text(), QStringLiteral("t'=f(t,r)="));
    EXPECT_EQ(f->lib2->text(), QStringLiteral("r'=g(t,r)="));
    // A second click restores the cartesian captions.
    f->CBalea->click();
    EXPECT_EQ(f->lib1->text(), QStringLiteral("x'=f(x,y)="));

    // Bounds are checked when shown, and stored.
    f->Edlib1->setText(QStringLiteral("y"));
    f->Edlib2->setText(QStringLiteral("-x"));
    // A visible bound field is compiled like any other field, and its message names it Borne
    // inférieure.
    f->EdBorni->setText(QStringLiteral("1+"));
    f->RBaucun->setChecked(true);
    f->ButOKClick();
    EXPECT_EQ(inter.messages, QStringList{QStringLiteral("Erreur de syntaxe dans Borne inférieure")});
    f->EdBorni->setText(QStringLiteral("PI/2"));
    f->Edborns->setText(QStringLiteral("-5"));
    f->ButOKClick();
    ASSERT_EQ(f->result(), QDialog::Accepted);
    LitSaisieY(*f, *h, true);
    EXPECT_EQ(h->TexteBorne1, QStringLiteral("PI/2"));
    // The bound is stored both as text and as its value: PI/2 evaluated.
    EXPECT_DOUBLE_EQ(h->Borne1, M_PI / 2);
    EXPECT_DOUBLE_EQ(h->Borne2, -5);

    // Differential equations: order up to 9, initial conditions (Xo, then y and its
    // derivatives up to the order less one, the last row used as the others), and their
    // summary.
    auto e = std::make_shared<GCE>(QLatin1Char('E'), 1, 1, nouveauNumero());
    auto fe = fiche(*e);
    EXPECT_EQ(fe->windowTitle(), QStringLiteral("Equation différentielle d'ordre n"));
    EXPECT_TRUE(fe->ButCI->isVisibleTo(fe.get()));
    // One entry per order from 1 to 9.
    EXPECT_EQ(fe->CBordre->count(), 9);
    for (const auto& [ordre, titre, resume] :
         {std::tuple{2, "Y'o", "y(0)=1;y[1](0)=-1;"}, std::tuple{1, "Yo", "y(0)=-1;"},
          std::tuple{9, "Y(8)o", "y(0)=1;y[1](0)=2;y[2](0)=3;y[3](0)=4;y[4](0)=5;y[5](0)=6;y[6](0)=7;y[7](0)=8;y[8](0)=-1;"}}) {
        SCOPED_TRACE(ordre);
        // Orders start at 1 while indexes start at 0.
        fe->CBordre->setCurrentIndex(ordre - 1);
        // The loop's structured bindings are copied into init-captures so the handler can use
        // them.
        QuandModal([o = ordre, t = titre](QWidget* w) {
            auto* grille = Enfant<QTableWidget>(w, "StringGrid1");
            // One row for Xo plus one for each value, up to y's derivative of the order less one.
            EXPECT_EQ(grille->rowCount(), o + 1);
            EXPECT_EQ(grille->verticalHeaderItem(o)->text(), QString::fromUtf8(t));
            grille->item(0, 0)->setText(QStringLiteral("0"));
            for (int i = 1; i < o; ++i)
                grille->item(i, 0)->setText(QString::number(i));
            grille->item(o, 0)->setText(QStringLiteral("-1"));
            Clique(Enfant<QPushButton>(w, "ButOK"));
        });
        fe->ButCIClick();
        fe->Edlib1->setText(QStringLiteral("-Y"));
        fe->RBaucun->setChecked(true);
        fe->ButOKClick();
        ASSERT_EQ(fe->result(), QDialog::Accepted);
        LitSaisieY(*fe, *e, true);
        EXPECT_EQ(e->Ordre, ordre);
        EXPECT_EQ(e->Libelle2, QString::fromUtf8(resume));
        // The last row's text is kept at index ordre of TextesInitiaux.
        EXPECT_EQ(e->TextesInitiaux[std::size_t(ordre)], QStringLiteral("-1"));
    }

    // A discrete derivative has no formula to check.
    auto g = std::make_shared<GCDG>(QLatin1Char('G'), 1, 1, nouveauNumero());
    g->FixeMere(1, QStringLiteral("1mere"));
    // The base class's FixeLibelles is called directly to store an unparsable formula. Accepting
    // the form then shows that this kind's formula is not checked.
    g->GCCourbe::FixeLibelles(QStringLiteral("(("), QString());
    auto fg = fiche(*g, false);
    EXPECT_EQ(fg->windowTitle(), QStringLiteral("Dérivée discrète n-ième"));
    fg->RBaucun->setChecked(true);
    fg->ButOKClick();
    EXPECT_EQ(fg->result(), QDialog::Accepted);

    // Kinds whose dialog does not exist yet say so.
    inter.messages.clear();
    auto l = CreeCourbe(QLatin1Char('A'), 1, nouveauNumero());
    // For this kind Modifie returns false and gives one message.
    EXPECT_FALSE(l->Modifie(true));
    ASSERT_EQ(inter.messages.size(), 1);
    EXPECT_TRUE(inter.messages[0].contains(QStringLiteral("pas encore disponible")));
}

TEST_F(SaisieYTest, UneCourbeExistanteEnParametresManuelsOuvreLaGrille)
{
    auto c = nouvelle();
    ASSERT_TRUE(c->FixeLibelles(QStringLiteral("a*x"), QString()));
    QuandModal([&](QWidget* w) {
        // The definition form is passed with the inner handler, for the parameter grid that it
        // opens on OK.
        QWidget* saisie = w;
        QuandModal(
            [](QWidget* g) {
                auto* grille = Enfant<QTableWidget>(g, "StringGrid1");
                EXPECT_EQ(grille->horizontalHeaderItem(0)->text(), QStringLiteral("Valeurs des paramètres"));
                // The grid has rows down to a9, the last of them headed a9=p.
                EXPECT_EQ(grille->verticalHeaderItem(9)->text(), QStringLiteral("a9=p"));
                grille->item(0, 0)->setText(QStringLiteral("PI/2"));
                Clique(Enfant<QPushButton>(g, "ButOK"));
            },
            saisie);
        Clique(Enfant<QRadioButton>(w, "RBparmanu"));
        Clique(Enfant<QPushButton>(w, "ButOK"));
    });
    // The existing curve is confirmed through the grid, and its first parameter takes the value
    // typed there.
    EXPECT_TRUE(c->Modifie(false));
    EXPECT_EQ(c->Parametre(0), QStringLiteral("PI/2"));
}

// ---------------------------------------------------------------------------------------
// Parameter grids and initial conditions

TEST_F(SaisieYTest, GrilleManuelleBorneeEtVerifiee)
{
    Tparamanu fiche;
    // 25 is above the limit, so the spin box keeps the count at NbCourbesManuelles and the grid
    // follows with as many columns.
    fiche.EdNbcrb->setValue(25);
    EXPECT_EQ(fiche.EdNbcrb->value(), NbCourbesManuelles);
    EXPECT_EQ(fiche.StringGrid1->columnCount(), NbCourbesManuelles);
    fiche.EdNbcrb->setValue(2);
    // Columns are numbered from 1 in their headers.
    EXPECT_EQ(fiche.StringGrid1->horizontalHeaderItem(1)->text(), QStringLiteral("Courbe n°2"));

    // A wrong a3 in the second column: its message, nothing stored.
    fiche.StringGrid1->item(0, 0)->setText(QStringLiteral("1"));
    // Row 3 of column 1 is a3 of the second curve. Its error refuses the whole grid, so even the
    // valid "1" in column 0 is not stored.
    fiche.StringGrid1->item(3, 1)->setText(QStringLiteral("2+"));
    fiche.ButOKClick();
    EXPECT_EQ(inter.messages, QStringList{QStringLiteral("Valeur a3 incorrecte !")});
    EXPECT_NE(fiche.result(), QDialog::Accepted);
    // The stored value is still "0".
    EXPECT_EQ(etatSaisie().ParametresManuels[0][0], QStringLiteral("0"));

    fiche.StringGrid1->item(3, 1)->setText(QStringLiteral("-PI"));
    fiche.ButOKClick();
    EXPECT_EQ(fiche.result(), QDialog::Accepted);
    EXPECT_EQ(etatSaisie().ParametresManuels[0][0], QStringLiteral("1"));
    EXPECT_EQ(etatSaisie().ParametresManuels[1][3], QStringLiteral("-PI"));
}

TEST_F(SaisieYTest, GrilleAutomatiqueEtConditionsInitiales)
{
    Tparaauto grille;
    // Columns 0 to 2 hold the initial value, the increment and the maximum. Row 1 is a1.
    EXPECT_EQ(grille.StringGrid1->horizontalHeaderItem(1)->text(), QStringLiteral("Incrément"));
    grille.StringGrid1->item(1, 0)->setText(QStringLiteral("-5"));
    // An increment of 1/0 is refused like a syntax error.
    grille.StringGrid1->item(1, 1)->setText(QStringLiteral("1/0"));
    grille.ButOKClick();
    EXPECT_EQ(inter.messages, QStringList{QStringLiteral("Valeur de l'incrément de a1 incorrecte !")});
    inter.messages.clear();
    grille.StringGrid1->item(1, 1)->setText(QStringLiteral("PI/2"));
    grille.StringGrid1->item(1, 2)->setText(QStringLiteral("max("));
    grille.ButOKClick();
    EXPECT_EQ(inter.messages, QStringList{QStringLiteral("Valeur maximale de a1 incorrecte !")});
    // An increment of the wrong sign is refused.
    grille.StringGrid1->item(1, 2)->setText(QStringLiteral("-10"));
    inter.messages.clear();
    grille.ButOKClick();
    EXPECT_EQ(inter.messages, QStringList{QStringLiteral("Valeur de l'incrément de a1 incorrecte !")});
    grille.StringGrid1->item(1, 2)->setText(QStringLiteral("5"));
    grille.ButOKClick();
    EXPECT_EQ(grille.result(), QDialog::Accepted);
    // Values are stored evaluated, in the entry for a1.
    EXPECT_DOUBLE_EQ(etatSaisie().ValeurInitialeParametre[1], -5);
    EXPECT_DOUBLE_EQ(etatSaisie().IncrementAutoParametre[1], M_PI / 2);
    EXPECT_DOUBLE_EQ(etatSaisie().MaximumAutoParametre[1], 5);

    inter.messages.clear();
    TCondInit conditions(3);
    // Row 1 is reported as n° 2, with the text that was typed.
    conditions.StringGrid1->item(1, 0)->setText(QStringLiteral("2*"));
    conditions.ButOKClick();
    EXPECT_EQ(inter.messages, QStringList{QStringLiteral("Valeur n° 2=2* incorrecte !")});
    // A refused grid leaves the stored condition at "0".
    EXPECT_EQ(etatSaisie().ConditionsInitiales[1], QStringLiteral("0"));
}

}  // namespace

// The automatic-parameter grid shows its headers whole and all its columns at once.
TEST_F(SaisieYTest, LaGrilleDesParametresAutomatiquesMontreSesTitresEntiers)
{
    Tparaauto d;
    // The dialog is shown and its events processed, so the header sections have their final sizes
    // before they are measured.
    d.show();
    auto* grille = Enfant<QTableWidget>(&d, "StringGrid1");
    QApplication::processEvents();
    const QFontMetrics fm(grille->horizontalHeader()->font());
    for (int c = 0; c < grille->columnCount(); ++c) {
        const QString titre = grille->horizontalHeaderItem(c)->text();
        // Every section must be wider than the pixel width of its caption in the header's font.
        EXPECT_GT(grille->horizontalHeader()->sectionSize(c), fm.horizontalAdvance(titre)) << titre.toStdString();
    }
    // A maximum of 0 on the scroll bar means every column fits without scrolling.
    EXPECT_EQ(grille->horizontalScrollBar()->maximum(), 0);
}
