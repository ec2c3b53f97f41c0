// Curves of data files defined from the Courbes menu through the point-list form under each
// kind's captions; polygonal plates of the Aires menu made on a designated curve with each
// closure, measured, reported, modified and deleted; sequences through the form of dynamic
// processes.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cmath>

#include "dialogs/commun/dialogues.h"
#include "dialogs/commun/etatsaisie.h"
#include "dialogs/pilote_saisie.h"
#include "graph/courbes/GCA.h"
#include "graph/courbes/pointscourbe.h"
#include "graph/fichiers/fichiertexte.h"
#include "graph/repere/GCRepere.h"
#include "objets_fenetre.h"
#include "outils_fenetre.h"
#include "window/designation.h"

namespace {

// Tests the commands that define data-file curves, polygonal plates and sequences, driving each
// form through handlers queued by QuandModal. The setup installs the dialog stub that records
// shown messages and points the point-file folder at a temporary directory, so file names typed in
// the forms land there. designeTout queues a handler for the designation dialog, lets an optional
// step run first, then presses BitBtn1 and OK before triggering the menu item. Each test checks
// the curves added to the drawing, their captions and the points written once painted, together
// with the messages and questions collected in inter.
class DonneesMenusTest : public FenetreTest {
protected:
    void SetUp() override
    {
        // The base setup must run before the dialogs are installed and the folder is set.
        FenetreTest::SetUp();
        installeDialogues();
        etatSaisie().DossierPoints = dossier.path();
    }
    // The item run on every curve offered, after suite on the designation dialog.
    void designeTout(TForm1& f, const char* article, std::function<void(QWidget*)> suite = [](QWidget*) {})
    {
        // suite is copied into the handler because the dialog opens only when the action is
        // triggered below.
        QuandModal([suite](QWidget* w) {
            suite(w);
            Clique(Enfant<QPushButton>(w, "BitBtn1"));
            Clique(Enfant<QPushButton>(w, "ButOK"));
        });
        f.action(QString::fromLatin1(article))->trigger();
    }
    QTemporaryDir dossier;
};

}  // namespace

// Each kind's form, points typed, then the name of a file that exists (the teacher's notes):
// OK asks before replacing it, and "Non" keeps the form open and the file whole.
TEST_F(DonneesMenusTest, ListesBezierSplinesEtChroniquesDefiniesEtTracees)
{
    TForm1 f(1);
    const QString notes = QDir(dossier.path()).filePath("notes.txt");
    // An existing file in the points folder, to check that the forms ask before replacing it.
    ASSERT_TRUE(EcritFichierTexte(notes, {"Notes du professeur"}).ok);
    struct Cas {
        const char *article, *titre, *memo;
        bool debut, pas;
        const char* lignes;
        qint64 points;
    };
    // Per kind: menu item, form title, caption prefix, whether the start and step boxes show,
    // lines typed and expected point count.
    for (const Cas& c : {Cas{"LListenuagedepoints1", "Liste (nuage) de points", "Coordonnées", false, false, "1;1\n2;2\n3;1", 3},
                         Cas{"BCourbedeBzier1", "Courbe de Bézier", "Coordonnées", false, true, "1;1\n2;2\n3;1", 5},
                         Cas{"WCourbeBSpline1", "Courbe Spline", "Coordonnées", false, true, "1;1\n2;2\n3;1\n4;2", 5},
                         Cas{"CChronique1", "Chronique", "Ordonnées", true, true, "1\n2\n3", 3}}) {
        QuandModal([&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), c.titre);
            EXPECT_EQ(Enfant<QLabel>(w, "LabelMemo")->text(), QString(c.memo) + " des points :");
            EXPECT_EQ(std::pair(Enfant<QLineEdit>(w, "Edebut")->isVisible(), Enfant<QLineEdit>(w, "EdPas")->isVisible()),
                      std::pair(c.debut, c.pas));
            Enfant<QPlainTextEdit>(w, "Memo1")->insertPlainText(c.lignes);
            // A bare name is resolved in the points folder, so the question quotes the full path
            // of notes.
            Tape(Enfant<QLineEdit>(w, "Nomfic"), "notes.txt");
            Tape(Enfant<QLineEdit>(w, "EdPas"), "0.25");
            Clique(Enfant<QRadioButton>(w, "RBaucun"));
            // Cleared so that only the question raised by this OK is compared.
            inter.questions.clear();
            Clique(Enfant<QPushButton>(w, "ButOK"));
            EXPECT_EQ(inter.questions,
                      QStringList{"Le fichier " + notes + " existe déjà. Voulez-vous le remplacer ?"}) << c.article;
            // With the answer no the form stays open, and a fresh file name is typed before
            // confirming again.
            EXPECT_TRUE(w->isVisible()) << c.article;
            Tape(Enfant<QLineEdit>(w, "Nomfic"), QString(c.article) + ".txt");
            Clique(Enfant<QPushButton>(w, "ButOK"));
        });
        f.action(c.article)->trigger();
        ASSERT_FALSE(f.Dessin().Courbes.empty()) << c.article;
        Peint(f);
        const PtrCourbe courbe = f.Dessin().Courbes.back();
        // The test expects 28 bytes per point; with step 0.25 the Bézier and spline curves give 5
        // points, the list and chronicle one per line.
        EXPECT_EQ(QFileInfo(courbe->NomFichier()).size(), 28 * c.points) << c.article;
        // A curve defined here is named fn followed by its number.
        EXPECT_EQ(courbe->Nom, "fn" + QString::number(courbe->Numero));
    }
    EXPECT_EQ(f.Dessin().Nombre(), 4);
    EXPECT_TRUE(inter.messages.isEmpty()) << inter.messages.join('\n').toStdString();
    // Every "no" left the notes file as it was.
    EXPECT_EQ(LitFichierTexte(notes).lignes, QStringList{"Notes du professeur"});
}

TEST_F(DonneesMenusTest, PlaquesFaitesMesureesModifieesEtSupprimees)
{
    TForm1 f(1);
    // A fixed client size so that the pixel checks below fall inside the drawing.
    f.fixeTailleClient(400, 400);
    auto y = AjouteCourbeY(f, "x^2");
    // y = x² from 0 to 2 with step 0.125: 17 points.
    y->FixeBornes("0", "2", "0.125");
    for (const char* a : {"Plaquepolygonale1", "Fermesuraxe1", "Fermesurorigine1"})
        designeTout(f, a);
    ASSERT_EQ(f.Dessin().Nombre(), 4);
    std::vector<GCA*> plaques;
    for (int k = 0; k < 3; ++k) {
        plaques.push_back(dynamic_cast<GCA*>(f.Dessin().Courbes[std::size_t(k + 1)].get()));
        ASSERT_NE(plaques.back(), nullptr);
        // Each plate has sous-type 0, 1, 2 in the order made and names y as its mother.
        EXPECT_EQ(std::pair(plaques.back()->SousType, plaques.back()->Mere1), std::pair(k, y->Identifiant));
    }
    Peint(f);
    // Closed on the x axis: the trapezoids under the chords; magenta hatches where it lies.
    double trapezes = 0;
    // The sum of h × (f(x) + f(x+h))/2 over 16 intervals: 0.125 × (0 + 4)/2 plus 0.125 × 19.375
    // gives 2.671875.
    for (double x = 0; x < 2; x += 0.125)
        trapezes += 0.125 * (x * x + (x + 0.125) * (x + 0.125)) / 2;
    EXPECT_NEAR(plaques[1]->Mesure, trapezes, 1e-9);
    // (1.5, 1) lies under the parabola (2.25 there) and above the axis, inside the plate closed on
    // the axis.
    const QPoint dedans = f.Repere().MondeVersPixel(1.5, 1);
    int magenta = 0;
    for (int d = -64; d <= 64; ++d)
        magenta += (f.Affichage().pixel(dedans + QPoint(d % 8, d / 8)) & 0xFFFFFF) == 0xFF00FF;
    EXPECT_GT(magenta, 10);
    f.action("Aires1")->trigger();
    // One measure message per plate.
    EXPECT_EQ(dialogues.montre.filter("Mesure= ").size(), 3);

    // Modified together from the first plate's settings.
    designeTout(f, "Plaquepolygonale2", [](QWidget* w) {
        // Only the three plates are offered; the curve y is not.
        EXPECT_EQ(Enfant<QListWidget>(w, "ListBox1")->count(), 3) << "plates only";
        QuandModal([](QWidget* p) {
            EXPECT_EQ(Enfant<QComboBox>(p, "CBSuper")->currentText() + Enfant<QComboBox>(p, "CBStyle")->currentText(),
                      "SrcAndQuadrillage diagonal");
            // The settings chosen for the first plate are applied to every designated plate.
            Enfant<QComboBox>(p, "CBSuper")->setCurrentIndex(9);
            Enfant<QComboBox>(p, "CBStyle")->setCurrentIndex(0);
            Clique(Enfant<QPushButton>(p, "ButOK"));
        }, w);
    });
    for (GCA* p : plaques)
        EXPECT_EQ(std::pair(p->ModeCopie, p->StyleRemplissage), std::pair(9, 0));

    // Deleted once confirmed; nothing keeps naming them afterwards.
    inter.reponses = {false, true};
    designeTout(f, "Plaquepolygonale3");
    EXPECT_EQ(f.Dessin().Nombre(), 4);
    designeTout(f, "Plaquepolygonale3");
    // Only y is left after the plates are deleted.
    EXPECT_EQ(f.Dessin().Nombre(), 1);
    EXPECT_EQ(inter.questions.value(1), "Etes-vous sûr de vouloir supprimer cette(ces) plaque(s) ?");
    EXPECT_TRUE(designation().PressePapierCourbes.empty());
}

TEST_F(DonneesMenusTest, SuitesDefiniesParLeFormulaireDesProcessus)
{
    TForm1 f(1);
    struct Cas {
        const char *article, *titre, *f, *g;
        int affichage;           // the system's display, -1 for none
        const char *xo, *yo;     // yo null: its box hidden
        int sousType;
        const char *libelle1, *libelle2;
        std::size_t termes;
        double x, y;             // the last term drawn
    };
    // cos(cos(cos 1)): starting from 1, the value reached by the escargot case once drawn.
    const double escargot = std::cos(std::cos(std::cos(1.0)));
    // Per form: menu item, title, formulas, display index, initial values, expected sous-type,
    // captions, term count (0 means not checked) and the last point.
    for (const Cas& c : {Cas{"NEquationsdercurrence1", "Suite Un=f(n)", "1/(n+1)", nullptr, -1, "2.7", nullptr, 1, "n",
                             "1/(n+1)", 4, 5, 1.0 / 6},
                         Cas{"Rcurrence1", "Récurrence Un+1=f(n,Un)", "x/2+n", nullptr, -1, "0", "1", 2, "n", "x/2+n", 4, 3,
                             4.375},
                         Cas{"Escargot1", "\"Escargot\" Un+1=f(Un)", "cos(x)", nullptr, -1, "1", nullptr, 3, "cos(x)",
                             "cos(x)", 0, escargot, escargot},
                         Cas{"Suitesdepoints1", "Système d'équations de récurrence", "y", "-x", 2, "1", "0", 6, "y", "-x",
                             4, 3, 1}}) {
        QuandModal([&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), c.titre);
            // The second formula box shows only for the system, and the second initial box only
            // where yo is given.
            EXPECT_EQ(Enfant<QLineEdit>(w, "edLib2")->isVisible(), c.g != nullptr);
            EXPECT_EQ(Enfant<QLineEdit>(w, "Edborns")->isVisible(), c.yo != nullptr);
            EXPECT_FALSE(Enfant<QWidget>(w, "gbCoul")->isVisible());
            // The name box is prefilled with fn and the current curve counter.
            EXPECT_EQ(Enfant<QLineEdit>(w, "EdNomCrb")->text(), "fn" + QString::number(etatGraphe().CompteurCourbes));
            Tape(Enfant<QLineEdit>(w, "edLib1"), c.f);
            if (c.g)
                Tape(Enfant<QLineEdit>(w, "edLib2"), c.g);
            if (c.affichage >= 0)
                Enfant<QComboBox>(w, "cbSstyp")->setCurrentIndex(c.affichage);
            Tape(Enfant<QLineEdit>(w, "EdBorni"), c.xo);
            if (c.yo)
                Tape(Enfant<QLineEdit>(w, "Edborns"), c.yo);
            Tape(Enfant<QLineEdit>(w, "Edxmax"), "3");
            // BitBtn2 confirms the form after the option RBaucun is chosen.
            Clique(Enfant<QRadioButton>(w, "RBaucun"));
            Clique(Enfant<QPushButton>(w, "BitBtn2"));
        });
        f.action(c.article)->trigger();
        ASSERT_FALSE(f.Dessin().Courbes.empty()) << c.article;
        Peint(f);
        const PtrCourbe courbe = f.Dessin().Courbes.back();
        EXPECT_EQ(std::tuple(courbe->SousType, courbe->Libelle1, courbe->Libelle2, courbe->Nom),
                  std::tuple(c.sousType, QString(c.libelle1), QString(c.libelle2), "fn" + QString::number(courbe->Numero)));
        const std::vector<PointCourbe> p = LitFichierPoints(courbe->NomFichier()).points;
        ASSERT_FALSE(p.empty()) << c.article;
        // Counts are checked only where the case gives one; the escargot's point count is not
        // compared.
        if (c.termes) {
            EXPECT_EQ(p.size(), c.termes) << c.article;
        }
        // Recurrence from 1 with x/2+n: 1.5, 2.75, 4.375 at n = 3. The system from (1, 0) with (y,
        // −x) gives (0, −1), (−1, 0), (0, 1), so (3, 1) is the last point.
        EXPECT_NEAR(p.back().x, c.x, 1e-12) << c.article;
        EXPECT_NEAR(p.back().y, c.y, 1e-12) << c.article;
    }
    EXPECT_EQ(f.Dessin().Nombre(), 4);
    // No form may have reported an error for any of the four sequences.
    EXPECT_TRUE(inter.messages.isEmpty()) << inter.messages.join('\n').toStdString();
}
