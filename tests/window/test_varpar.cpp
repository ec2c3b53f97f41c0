// Actions > Variation des paramètres: the bar and the range dialog of a parameter, through
// the window's menu.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTableWidget>

#include "dialogs/aide/fenetreaide.h"
#include "dialogs/commun/etatsaisie.h"
#include "dialogs/pilote_saisie.h"
#include "expression/etat.h"
#include "graph/courbes/pointscourbe.h"
#include "objets_fenetre.h"
#include "outils_fenetre.h"
#include "window/varpar.h"

namespace {

// Actions > Variation des paramètres on one curve of the window (the first by default): the
// bar it opens.
TvarparH* OuvreBarre(TForm1& f, int ligne = 0)
{
    QuandModal([ligne](QWidget* w) {
        CliqueLigne(Enfant<QListWidget>(w, "ListBox1"), ligne);
        Clique(Enfant<QPushButton>(w, "ButOK"));
    });
    f.action("Paramtres1")->trigger();
    return f.findChild<TvarparH*>();
}

}  // namespace

TEST_F(FenetreTest, BarreDeVariationAvanceSaisitRestaureEtTraceUneFamille)
{
    TForm1 f(1);
    auto y = AjouteCourbeY(f, QStringLiteral("a*x^2"));
    y->FixeParametre(0, QStringLiteral("-2"));
    Peint(f);
    const QImage depart = f.ImageExport();
    TvarparH* barre = OuvreBarre(f);
    ASSERT_TRUE(barre && barre->isVisible());
    EXPECT_EQ(barre->Eda[0]->text(), QStringLiteral("-2"));
    // The range: five times the reference's size either side, [-5, 5] around 0.
    const EtatSaisie& e = etatSaisie();
    EXPECT_EQ(std::make_pair(e.MinimumParametre[0], e.MaximumParametre[0]), std::make_pair(-10.0, 10.0));
    EXPECT_EQ(std::make_pair(e.MinimumParametre[1], e.MaximumParametre[1]), std::make_pair(-5.0, 5.0));

    // Up: one step, shown, given to the curve and drawn.
    const int peintures = f.nombrePeintures();
    Clique(barre->SBhaut[0]);
    EXPECT_EQ(barre->Eda[0]->text(), QStringLiteral("-1.95"));
    EXPECT_EQ(y->Parametre(0), QStringLiteral("-1.95"));
    EXPECT_GT(f.nombrePeintures(), peintures);
    EXPECT_NE(f.ImageExport(), depart);

    // A typed value that does not evaluate is said and changes nothing; a sound one applies.
    barre->Eda[0]->setText(QStringLiteral("2*"));
    QTest::keyClick(barre->Eda[0], Qt::Key_Return);
    EXPECT_EQ(inter.messages.value(0), QStringLiteral("Attention! Erreur de syntaxe dans a0"));
    EXPECT_EQ(y->Parametre(0), QStringLiteral("-1.95"));
    EXPECT_EQ(contexteCalcul().ValeursParametres[0], -1.95);

    // The range dialog shows the range, the value read-only; Restaurer then OK brings the
    // starting value back to the curve and to its picture.
    QStringList vu;
    QuandModal([&vu](QWidget* w) {
        for (const char* nom : {"Edit1", "Edit2", "Edit3", "edval"})
            vu << Enfant<QLineEdit>(w, nom)->text();
        vu << QString::number(Enfant<QLineEdit>(w, "edval")->isReadOnly()) << w->windowTitle();
        Clique(Enfant<QPushButton>(w, "Button1"));
        Clique(Enfant<QPushButton>(w, "ButOK"));
    });
    Clique(barre->Bornes[0]);
    EXPECT_EQ(vu, QStringList({"-10", "10", "0.05", "-1.95", "1", "Variations du paramètre a"}));
    EXPECT_EQ(barre->Eda[0]->text(), QStringLiteral("-2"));
    EXPECT_EQ(y->Parametre(0), QStringLiteral("-2"));
    EXPECT_EQ(f.ImageExport(), depart);

    // A family of a from -1 to 1 by 0.5: the curve and the bar end on the last value.
    QuandModal([](QWidget* w) {
        auto* g = Enfant<QTableWidget>(w, "StringGrid1");
        for (int c = 0; c < 3; ++c)
            g->item(0, c)->setText(QStringList{"-1", "0.5", "1"}[c]);
        Clique(Enfant<QPushButton>(w, "ButOK"));
    });
    Clique(barre->SpAuto);
    EXPECT_EQ(barre->Eda[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(y->Parametre(0), QStringLiteral("1"));

    // Its help: the page of the bar.
    Clique(barre->Aide);
    ASSERT_NE(FenetreAide(), nullptr);
    EXPECT_EQ(FenetreAide()->Texte->source(), QUrl(QStringLiteral("qrc:/aide/parametres.html#variation")));
}

// Every trace sets the program-wide values from its own curve: the bar steps from the value
// it shows, not from that of the curve drawn last, and its range dialog shows that value.
TEST_F(FenetreTest, BarreDeVariationRepartDeSaValeurQuandUneAutreCourbeSuit)
{
    TForm1 f(1);
    auto y = AjouteCourbeY(f, QStringLiteral("a*x^2"));
    y->FixeParametre(0, QStringLiteral("1"));
    auto sinus = AjouteCourbeY(f, QStringLiteral("sin(x)"));
    Peint(f);
    TvarparH* barre = OuvreBarre(f);
    ASSERT_TRUE(barre && barre->isVisible());
    QStringList vus;
    for (auto* bouton : {barre->SBhaut[0], barre->SBhaut[0], barre->SBbas[0], barre->SBhaut[0], barre->SBhaut[0]}) {
        Clique(bouton);
        vus << barre->Eda[0]->text() + QLatin1Char('/') + y->Parametre(0);
    }
    EXPECT_EQ(vus, QStringList({"1.05/1.05", "1.1/1.1", "1.05/1.05", "1.1/1.1", "1.15/1.15"}));
    EXPECT_EQ(sinus->Parametre(0), QStringLiteral("0"));

    QString valeur;
    QuandModal([&valeur](QWidget* w) {
        valeur = Enfant<QLineEdit>(w, "edval")->text();
        Clique(Enfant<QPushButton>(w, "ButOK"));
    });
    Clique(barre->Bornes[0]);
    EXPECT_EQ(valeur, QStringLiteral("1.15"));
    EXPECT_EQ(barre->Eda[0]->text(), QStringLiteral("1.15"));
    EXPECT_EQ(y->Parametre(0), QStringLiteral("1.15"));

    // a changed in the curve's own dialog (Courbes > Modifier, manual parameters): the bar
    // steps from there.
    DialoguesDuProgramme programme;
    QuandModal([](QWidget* w) {
        CliqueLigne(Enfant<QListWidget>(w, "ListBox1"), 0);
        QuandModal(
            [](QWidget* saisie) {
                QuandModal(
                    [](QWidget* g) {
                        Enfant<QTableWidget>(g, "StringGrid1")->item(0, 0)->setText(QStringLiteral("3"));
                        Clique(Enfant<QPushButton>(g, "ButOK"));
                    },
                    saisie);
                Clique(Enfant<QRadioButton>(saisie, "RBparmanu"));
                Clique(Enfant<QPushButton>(saisie, "ButOK"));
            },
            w);
        Clique(Enfant<QPushButton>(w, "ButOK"));
    });
    f.action("Modifier1")->trigger();
    ASSERT_EQ(y->Parametre(0), QStringLiteral("3"));
    Clique(barre->SBhaut[0]);
    EXPECT_EQ(barre->Eda[0]->text(), QStringLiteral("3.05"));
    EXPECT_EQ(y->Parametre(0), QStringLiteral("3.05"));
}

// The bar's values go to the designated curves only, and every window is redrawn, those that
// show the curves without having been where they were designated too. A tangent that
// follows its point on a curve, designated alone, moves its point by p's step: the point and
// its tangent go on together.
TEST_F(FenetreTest, BarreDeVariationDonneAuxDesigneesRedessineToutEtMeneLePointDUneTangente)
{
    DialoguesDuProgramme programme;
    ChoixPremier choix;
    GardeValeur<ChoixTrace*> gardeChoix{etatGraphe().choixTrace, &choix};
    TForm1 un(1), deux(2);
    auto y = ParaboleAvecPointEtTangente(un);
    ASSERT_EQ(un.Dessin().Nombre(), 3);
    deux.Dessin().AjouteCourbe(y);
    auto autre = AjouteCourbeY(deux, QStringLiteral("x+p"));
    const PtrCourbe point = un.Dessin().Courbes[1], tangente = un.Dessin().Courbes[2];
    etatSaisie().PasParametre[9] = 0.5;
    Peint(un);
    Peint(deux);
    TvarparH* barre = OuvreBarre(un, 2);
    ASSERT_TRUE(barre && barre->isVisible());
    EXPECT_EQ(barre->Eda[9]->text(), QStringLiteral("0"));
    const int peintures = deux.nombrePeintures();
    for (int k = 0; k < 2; ++k)
        Clique(barre->SBhaut[9]);
    traiteEvenements();
    EXPECT_EQ(barre->Eda[9]->text(), QStringLiteral("1"));
    EXPECT_EQ(point->Parametre(9), QStringLiteral("1"));
    EXPECT_EQ(autre->Parametre(9), QStringLiteral("0"));
    EXPECT_GT(deux.nombrePeintures(), peintures);
    const int redessins = deux.nombrePeintures();
    Clique(barre->SpRedraw);
    EXPECT_GT(deux.nombrePeintures(), redessins);
    Peint(un);
    const LecturePoints p = LitFichierPoints(point->NomFichier());
    ASSERT_EQ(p.points.size(), 1u);
    EXPECT_DOUBLE_EQ(p.points[0].x, 1);
    const LecturePoints t = LitFichierPoints(tangente->NomFichier());
    ASSERT_FALSE(t.points.empty());
    for (const PointCourbe& q : t.points)
        EXPECT_NEAR(q.y, 2 * q.x - 1, 1e-6);
}

// The parameter keys move the parameter under the bar: its rows show what they did and its
// buttons step from there. Once its curves are no longer shown, the bar empties itself and
// says why; nothing it offers acts any more.
TEST_F(FenetreTest, BarreDeVariationSuitLesTouchesPuisSeVideQuandSesCourbesPartent)
{
    TForm1 f(1);
    auto y = AjouteCourbeY(f, QStringLiteral("a*x^3-3*x+1"));
    y->FixeParametre(0, QStringLiteral("2"));
    Peint(f);
    TvarparH* barre = OuvreBarre(f);
    ASSERT_TRUE(barre && barre->isVisible());
    QuandModal([](QWidget* w) {
        Tape(Enfant<QLineEdit>(w, "Edit3"), QStringLiteral("0.5"));
        Clique(Enfant<QPushButton>(w, "ButOK"));
    });
    Clique(barre->Bornes[0]);
    QStringList vus;
    const auto note = [&] { vus << barre->Eda[0]->text() + QLatin1Char('/') + y->Parametre(0); };
    for (const char* geste : {"a", "a", "^", "A", "v"}) {
        if (*geste == '^' || *geste == 'v')
            Clique(*geste == '^' ? barre->SBhaut[0] : barre->SBbas[0]);
        else
            QTest::keyClick(&f, *geste, *geste == 'A' ? Qt::ShiftModifier : Qt::NoModifier);
        note();
    }
    EXPECT_EQ(vus, QStringList({"2.5/2.5", "3/3", "3.5/3.5", "3/3", "2.5/2.5"}));
    EXPECT_TRUE(barre->Etat->isHidden());

    // The curve deleted from its window: the bar is emptied with its word, and neither its
    // buttons nor its rows reach the curve any more.
    etatSouris().CourbesSelectionnees = {y};
    inter.reponses = {true};
    QTest::keyClick(&f, Qt::Key_Delete);
    ASSERT_EQ(f.Dessin().Nombre(), 0);
    EXPECT_FALSE(barre->Etat->isHidden());
    EXPECT_TRUE(barre->Etat->text().contains(QStringLiteral("n'est plus affichée")));
    EXPECT_EQ(barre->Eda[0]->text(), QString());
    for (QWidget* w : std::initializer_list<QWidget*>{barre->SBhaut[0], barre->Eda[0], barre->SpAuto, barre->sbPrPap})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(barre->Aide->isEnabled());
    barre->SBa0Click(0, 1);
    EXPECT_EQ(y->Parametre(0), QStringLiteral("2.5"));
    EXPECT_EQ(barre->Eda[0]->text(), QString());

    // A new designation fills it again, and brings it back in front of the window, minimised
    // or behind it.
    auto z = AjouteCourbeY(f, QStringLiteral("a*x"));
    barre->showMinimized();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    TvarparH* encore = OuvreBarre(f);
    ASSERT_EQ(encore, barre);
    EXPECT_FALSE(barre->isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(barre));
    EXPECT_TRUE(barre->Etat->isHidden());
    EXPECT_TRUE(barre->SBhaut[0]->isEnabled());
    Clique(barre->SBhaut[0]);
    EXPECT_EQ(z->Parametre(0), QStringLiteral("0.5"));
}
