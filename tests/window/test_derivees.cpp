// Actions > Dérivée and Régressions through the dialogs they open.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTemporaryDir>
#include <algorithm>

#include "dialogs/feuille/echantillons.h"
#include "dialogs/pilote_saisie.h"
#include "graph/courbes/GCC.h"
#include "graph/courbes/GCDG.h"
#include "graph/courbes/GCDessin.h"
#include "graph/courbes/pointscourbe.h"
#include "graph/derivees/GCOperUnaire.h"
#include "graph/fichiers/fichiertexte.h"
#include "outils_fenetre.h"
#include "window/designation.h"

namespace {

// Tests for the derivative, regression, Laplace, opposite and value-table commands, each triggered
// from its window action with handlers queued by QuandModal before the trigger to fill the dialogs
// it opens. A handler that registers another handler with itself as parent answers the dialog
// opened from inside it, so the nesting follows the order the dialogs appear in. The fixture adds
// curves y=f(x) to a window and finds check boxes by group title and caption. Results are read
// back from the drawing's curve list, from each curve's points file after painting, and from the
// messages and questions collected in inter.
class DeriveesTest : public FenetreTest {
protected:
    // Builds a 'Y' curve from the formula on [xinf, xsup] with step 0.1, names it, gives it an
    // identifier and adds it to the window's drawing. A formula that FixeLibelles rejects fails
    // the test but still adds the curve. The returned pointer is the one the drawing holds, so
    // tests can compare or inspect it later.
    PtrCourbe fonction(TForm1& f, const QString& formule, const char* nom, const char* xinf = "-5",
                       const char* xsup = "5")
    {
        auto c = std::make_shared<GCY>(QLatin1Char('Y'), f.numero(), nouveauNumero());
        EXPECT_TRUE(c->FixeLibelles(formule, QString()));
        c->FixeBornes(QString::fromLatin1(xinf), QString::fromLatin1(xsup), QStringLiteral("0.1"));
        c->Nom = QString::fromLatin1(nom);
        c->NouvelIdentifiant();
        f.Dessin().AjouteCourbe(c);
        return c;
    }
    // The designation dialog: the rows chosen, confirmed.
    static void Designe(QWidget* w, std::vector<int> lignes)
    {
        // Rows are indices into ListBox1 in the order the dialog lists the curves, so {0, 1} picks
        // the first two curves of the window.
        for (int l : lignes)
            CliqueLigne(Enfant<QListWidget>(w, "ListBox1"), l);
        Clique(Enfant<QPushButton>(w, "ButOK"));
    }
    // The check box of that caption, in the group of that title (anywhere in the form when
    // no title is given); null, and the test failed, when there is none.
    static QCheckBox* CaseLibellee(QWidget* w, const QString& groupe, const QString& libelle)
    {
        // With an empty title the whole form is searched. With a title, a later group with the
        // same title replaces an earlier one, and no matching group leaves dans null so the
        // failure below is reported.
        QWidget* dans = w;
        if (!groupe.isEmpty()) {
            dans = nullptr;
            for (QGroupBox* g : w->findChildren<QGroupBox*>())
                if (g->title() == groupe)
                    dans = g;
        }
        if (dans)
            for (QCheckBox* c : dans->findChildren<QCheckBox*>())
                if (c->text() == libelle)
                    return c;
        ADD_FAILURE() << "pas de case " << qPrintable(groupe) << " / " << qPrintable(libelle);
        return nullptr;
    }
    static bool Cochee(QWidget* w, const QString& libelle)
    {
        // A missing box is reported as a test failure by CaseLibellee and reads here as unchecked.
        QCheckBox* c = CaseLibellee(w, {}, libelle);
        return c && c->isChecked();
    }
    static void Coche(QWidget* w, const QString& groupe, const QString& libelle)
    {
        // Clicks rather than setChecked, so the box toggles and the dialog's own click handling
        // runs; a box already ticked becomes unticked.
        if (QCheckBox* c = CaseLibellee(w, groupe, libelle))
            Clique(c);
    }
};

}  // namespace

TEST_F(DeriveesTest, OrdresUnEtDeuxDeDeuxFonctionsFontQuatreDerivees)
{
    // Two mothers, c = x^3 and s = sin(x), both on [-5, 5]; ticking order 2 beside the preset
    // order 1 should give four derivatives.
    TForm1 f(1);
    fonction(f, "x^3", "c");
    fonction(f, "sin(x)", "s");
    // The outer handler answers the designation dialog. The handler registered inside it answers
    // the dialog of orders, which opens only after Designe confirms the two rows.
    QuandModal([](QWidget* w) {
        QuandModal(
            [](QWidget* o) {
                QStringList textes;
                for (QLabel* l : o->findChildren<QLabel*>())
                    textes << l->text();
                EXPECT_TRUE(textes.contains("Sélectionner les ordres de dérivation souhaités :"));
                // The first order ticked from the start, the last one offered.
                EXPECT_TRUE(Cochee(o, "Ordre 1 (dérivée première)"));
                EXPECT_FALSE(Cochee(o, "Ordre 5 (dérivée cinquième)"));
                Coche(o, {}, "Ordre 2 (dérivée seconde)");
                Clique(Enfant<QPushButton>(o, "ButOK"));
            },
            w);
        Designe(w, {0, 1});
    });
    f.action("Drive1")->trigger();
    // Two mothers plus two orders for each of them: 2 + 2 × 2 = 6 curves.
    ASSERT_EQ(f.Dessin().Courbes.size(), 6u);
    QStringList vues;
    // The derivatives follow the mothers, grouped by mother and then by order; each view joins
    // type, order and both captions for a single comparison.
    for (std::size_t i = 2; i < 6; ++i) {
        auto* d = dynamic_cast<GCDG*>(f.Dessin().Courbes[i].get());
        ASSERT_TRUE(d);
        vues << QString(d->TypeCourbe) + QString::number(d->Ordre) + " " + d->Libelle1 + " / " + d->Libelle2;
    }
    EXPECT_EQ(vues, (QStringList{"D1 Dérivée n-ième de c / n = 1", "D2 Dérivée n-ième de c / n = 2",
                                 "D1 Dérivée n-ième de s / n = 1", "D2 Dérivée n-ième de s / n = 2"}));
    // The second derivative of x^3 is 6x, read from its mother's formula.
    Peint(f);
    // Curve 3 is the order-2 derivative of c; Evalue fills x and y, and 6 × 1.5 = 9.
    auto* d2 = dynamic_cast<GCDG*>(f.Dessin().Courbes[3].get());
    double x = 0, y = 0;
    d2->Evalue(1.5, x, y);
    EXPECT_NEAR(y, 9, 1e-3);
}

// Each model gets its own option; a mother without two computed points makes nothing.
TEST_F(DeriveesTest, RegressionsPrennentLesOptionsDeLeurModeleEtDemandentDesPoints)
{
    // d = 2x+1 on [1, 5] has points 1, 1.1, ..., 5; r = sqrt(x) on [-5, -1] has no real value, so
    // it has no computed points.
    TForm1 f(1);
    fonction(f, "2*x+1", "d", "1", "5");
    fonction(f, "sqrt(x)", "r", "-5", "-1");
    // Each call queues the options dialog handler and triggers the regression command; lignes
    // chooses which curves get designated.
    const auto regression = [&](std::vector<int> lignes) {
        QuandModal([lignes](QWidget* w) {
            // Each box by its caption in its group, so that a caption on the wrong model
            // shows in the models made.
            for (auto [groupe, libelle] : {std::pair{"Polynomiales", "degré 1 : a+bx"}, {"Polynomiales", "a = 0"},
                                           {"Trigonométriques", "ordre 2 : a+Σ(bj.cos(jwx)+cj.sin(jwx)), j = 1..2"},
                                           {"Exponentielles", "a.ln(bx)"}, {"Exponentielles", "(ax+b)/(x-C)"}})
                if (QCheckBox* c = CaseLibellee(w, groupe, libelle))
                    c->setChecked(true);
            // The pulsation box is found through the label whose buddy it is, which also checks
            // the caption shown beside it.
            QLineEdit* pulsation = Enfant<QLineEdit>(w, "EdPuls");
            QString legende;
            for (QLabel* l : w->findChildren<QLabel*>())
                if (l->buddy() == pulsation)
                    legende = l->text();
            EXPECT_EQ(legende, "Pulsation w =");
            Tape(pulsation, "2");
            // An asymptote off the abscissae of the points (1, 1.1, ... 5): the model fits.
            Tape(Enfant<QLineEdit>(w, "EdAsymp"), "3.05");
            // The designation dialog opens when the options dialog is confirmed, so its handler is
            // registered with w as parent before the click.
            QuandModal([lignes](QWidget* d) { Designe(d, lignes); }, w);
            Clique(Enfant<QPushButton>(w, "ButOK"));
        });
        f.action("Approximations1")->trigger();
    };
    regression({0});
    // Two mothers plus the four models made on d.
    ASSERT_EQ(f.Dessin().Courbes.size(), 6u);
    QStringList options;
    for (std::size_t i = 2; i < 6; ++i) {
        auto* u = dynamic_cast<GCOperUnaire*>(f.Dessin().Courbes[i].get());
        ASSERT_TRUE(u);
        options << u->ParametresOperation[0] + ":" + u->ParametresOperation[1];
        QString xinf, xsup, pas;
        // Every regression keeps the range of d's points, 1 to 5; the upper end is compared
        // numerically because its text need not read exactly "5".
        u->Bornes(xinf, xsup, pas);
        EXPECT_EQ(xinf, "1");
        EXPECT_NEAR(xsup.toDouble(), 5, 1e-9);
    }
    // The typed pulsation 2 and asymptote 3.05 appear as the second parameter of the models that
    // take them.
    EXPECT_EQ(options, (QStringList{"1:0", "7:2", "13:1", "17:3.05"}));

    // r has fewer than two points, so the second run must add no curve, keep the curve counter and
    // report it once.
    const int compteur = etatGraphe().CompteurCourbes;
    inter.messages.clear();
    regression({1});
    EXPECT_EQ(f.Dessin().Courbes.size(), 6u);
    EXPECT_EQ(etatGraphe().CompteurCourbes, compteur);
    EXPECT_EQ(inter.messages.filter("moins de 2 points").size(), 1);

    // A model that cannot fit the points says so and makes no curve; the others are made.
    fonction(f, "x-3", "n", "1", "1.2");
    inter.messages.clear();
    regression({6});
    // Only the model that cannot fit reports; 6 + n + three models gives 10 curves.
    EXPECT_EQ(inter.messages, QStringList{"Régression de n ; modèle 7 : erreur 3 : Nb de pts insuffisant"});
    ASSERT_EQ(f.Dessin().Courbes.size(), 10u);
    Peint(f);
    // Painting and pending events must add no further message, so the count stays at the one
    // error.
    traiteEvenements();
    EXPECT_EQ(inter.messages.size(), 1);
    // Curves 7 to 9 are the three models made on n; each must have at least two points once drawn.
    for (std::size_t i = 7; i < 10; ++i)
        EXPECT_GE(LitFichierPoints(f.Dessin().Courbes[i]->FichierPoints).points.size(), 2u) << i;
}

// Infos > Tableaux de valeurs in a polar frame: rho and theta of each point; a curve without
// computed points gets an empty tab and a message.
TEST_F(DeriveesTest, TableauDeValeursDUnReperePolaireMontreRhoEtTheta)
{
    TForm1 f(1);
    // A parametric 'T' curve (2cos t, 2sin t), t from 0 to 3 step 0.5, gives seven points on the
    // circle of radius 2.
    auto cercle = std::make_shared<GCY>(QLatin1Char('T'), f.numero(), nouveauNumero());
    ASSERT_TRUE(cercle->FixeLibelles("2*cos(t)", "2*sin(t)"));
    cercle->FixeBornes("0", "3", "0.5");
    cercle->Nom = "c";
    cercle->NouvelIdentifiant();
    f.Dessin().AjouteCourbe(cercle);
    fonction(f, "sqrt(x)", "r", "-5", "-1");
    f.Repere().SetPolaire(true);
    QuandModal([](QWidget* w) { Designe(w, {0, 1}); });
    // The values window is not modal: it stays open, is found as a child of the form and is
    // deleted at the end.
    f.action("Echantillons1")->trigger();
    TEchant* e = f.findChild<TEchant*>();
    ASSERT_TRUE(e);
    // One sheet for each designated curve, including the empty one for r.
    ASSERT_EQ(e->nombreFeuilles(), 2);
    FeuilleCalcul* t = e->feuille(0);
    EXPECT_EQ(t->horizontalHeaderItem(0)->text(), "A  Rho ");
    ASSERT_EQ(t->rowCount() >= 7, true);
    for (int r = 0; r < 7; ++r) {
        EXPECT_NEAR(t->item(r, 0)->text().toDouble(), 2, 1e-4) << r;
        // Theta is shown in degrees: row r is t = 0.5 r radians, so row 2 reads 1 × 180/π ≈
        // 57.296.
        EXPECT_NEAR(t->item(r, 1)->text().toDouble(), r * 0.5 * 180 / M_PI, 1e-3) << r;
    }
    EXPECT_EQ(inter.messages, QStringList{"Aucune valeur calculée pour : r"});
    delete e;
}

// A chronicle, a Bézier curve and a B-spline: their regression runs over the abscissae of
// their points and their Laplace transform over its own range of p, at every trace; an
// operation on their points still takes every point.
TEST_F(DeriveesTest, LesCourbesEchantillonneesGardentLesBornesDeLaRegressionEtDeLaplace)
{
    QTemporaryDir dossier;
    const struct {
        char genre;
        const char* donnees;
    } meres[] = {{'C', "1\n2\n4\n3.5\n5\n"}, {'B', "0 1\n1 3\n2 2\n3 4\n"}, {'W', "0 1\n1 3\n2 2\n3 4\n4 0\n"}};
    int numero = 1;
    for (const auto& m : meres) {
        // Each mother gets its own window so that the curves and their positions restart for each
        // kind.
        TForm1 f(numero++);
        const QString chemin = dossier.filePath(QStringLiteral("donnees%1.txt").arg(m.genre));
        ASSERT_TRUE(EcritFichierTexte(chemin, QString::fromLatin1(m.donnees).split('\n', Qt::SkipEmptyParts)).ok);
        auto mere = std::make_shared<GCC>(QLatin1Char(m.genre), f.numero(), nouveauNumero());
        mere->Libelle1 = chemin;
        // The chronicle puts its ordinates at x = 0, 0.5, ..., 2; the two other kinds are sampled
        // with a parameter step of 0.0625.
        mere->FixeDebutPas("0", m.genre == 'C' ? "0.5" : "0.0625");
        mere->NouvelIdentifiant();
        f.Dessin().AjouteCourbe(mere);
        Peint(f);
        const auto pm = LitFichierPoints(mere->FichierPoints).points;
        ASSERT_GE(pm.size(), 5u) << m.genre;
        // The abscissa range of the mother's drawn points, which the regression must reproduce.
        const auto [pmin, pmax] = std::minmax_element(pm.begin(), pm.end(), [](auto& a, auto& b) { return a.x < b.x; });

        QuandModal([](QWidget* w) {
            if (QCheckBox* c = CaseLibellee(w, "Polynomiales", "degré 1 : a+bx"))
                c->setChecked(true);
            // The designation dialog opens from the options dialog's OK, so it is queued inside
            // the options handler.
            QuandModal([](QWidget* d) { Designe(d, {0}); }, w);
            Clique(Enfant<QPushButton>(w, "ButOK"));
        });
        f.action("Approximations1")->trigger();
        QuandModal([](QWidget* w) {
            // The Laplace command opens the designation dialog first and the coefficients dialog
            // after it, so the coefficients handler is queued inside it.
            QuandModal([](QWidget* s) {
                // p from 0.5 to 5 with step 0.1: 45 intervals and so 46 points, as checked below.
                const char* coefs[] = {"0.5", "5", "0.1"};
                for (int k = 0; k < 3; ++k)
                    Tape(Enfant<QLineEdit>(s, QByteArray("Coef" + QByteArray::number(k + 1)).constData()), coefs[k]);
                Clique(Enfant<QPushButton>(s, "ButOK"));
            }, w);
            Designe(w, {0});
        });
        f.action("TransfodeLaplace1")->trigger();
        QuandModal([](QWidget* w) { Designe(w, {0}); });
        f.action("Opposee")->trigger();
        // Mother, regression, Laplace transform and opposite, in that order in the curve list.
        ASSERT_EQ(f.Dessin().Nombre(), 4) << m.genre;
        // Drawn twice: every trace keeps them.
        Peint(f);
        Peint(f);
        // Painting twice must recompute without any message; a failure prints every message joined
        // by '|'.
        EXPECT_TRUE(inter.messages.isEmpty()) << inter.messages.join('|').toStdString();
        const auto& l = f.Dessin().Courbes;
        const auto regression = LitFichierPoints(l[1]->FichierPoints).points;
        ASSERT_GE(regression.size(), 5u) << m.genre;
        EXPECT_DOUBLE_EQ(regression.front().x, pmin->x) << m.genre;
        EXPECT_NEAR(regression.back().x, pmax->x, 1e-12) << m.genre;
        if (m.genre == 'C') {
            // Least squares on (0, 1), (0.5, 2), (1, 4), (1.5, 3.5), (2, 5): the means are 1 and
            // 3.1, Sxy = 4.75 and Sxx = 2.5, so b = 1.9 and a = 3.1 − 1.9 = 1.2.
            EXPECT_EQ(l[1]->Libelle1, "1.2+1.9*x");
            for (const PointCourbe& q : regression)
                EXPECT_NEAR(q.y, 1.2 + 1.9 * q.x, 1e-12) << q.x;
        }
        const auto laplace = LitFichierPoints(l[2]->FichierPoints).points;
        ASSERT_EQ(laplace.size(), 46u) << m.genre;
        EXPECT_DOUBLE_EQ(laplace.front().x, 0.5) << m.genre;
        EXPECT_NEAR(laplace.back().x, 5, 1e-12) << m.genre;
        const auto opposee = LitFichierPoints(l[3]->FichierPoints).points;
        // The opposite keeps one point per mother point, each with the same x and negated y.
        ASSERT_EQ(opposee.size(), pm.size()) << m.genre;
        for (std::size_t k = 0; k < pm.size(); ++k)
            EXPECT_EQ(QList<double>({opposee[k].x, opposee[k].y}), QList<double>({pm[k].x, -pm[k].y})) << m.genre;
    }
}

// The derivative of a chronicle takes its start and step, which "Harmonisation des domaines
// de tracé" then shows beside the chronicle's own when an operation pairs them; its points
// start three steps on, at the middle of the first window of samples.
TEST_F(DeriveesTest, LaDeriveeDUneChroniqueEnPrendLeDebutEtLePas)
{
    QTemporaryDir dossier;
    TForm1 f(1);
    QStringList carres;
    // Forty samples of x² at x = 0.05 k, for k = 0 to 39.
    for (int k = 0; k < 40; ++k)
        carres << QString::number(k * k * 0.0025);   // x^2 at x = 0.05 k
    const QString chemin = dossier.filePath(QStringLiteral("carres.txt"));
    ASSERT_TRUE(EcritFichierTexte(chemin, carres).ok);
    auto mere = std::make_shared<GCC>(QLatin1Char('C'), f.numero(), nouveauNumero());
    mere->Libelle1 = chemin;
    mere->FixeDebutPas("0", "0.05");
    mere->NouvelIdentifiant();
    f.Dessin().AjouteCourbe(mere);
    Peint(f);
    QuandModal([](QWidget* w) {
        // The order dialog is confirmed as shown, keeping the preset first order.
        QuandModal([](QWidget* o) { Clique(Enfant<QPushButton>(o, "ButOK")); }, w);
        Designe(w, {0});
    });
    f.action("Drive1")->trigger();
    ASSERT_EQ(f.Dessin().Nombre(), 2);
    auto* d = dynamic_cast<GCDG*>(f.Dessin().Courbes[1].get());
    ASSERT_TRUE(d);
    // The derivative of a chronicle is expected with type "G", unlike the "D" types of the formula
    // derivatives.
    EXPECT_EQ(QString(d->TypeCourbe), "G");
    EXPECT_EQ(QStringList({d->Xinf, d->Pas}), QStringList({"0", "0.05"}));
    Peint(f);
    const auto p = LitFichierPoints(d->FichierPoints).points;
    ASSERT_GE(p.size(), 30u);
    // The first point is three steps on, at 0.15; the slope of x² there is 2 × 0.15 = 0.3.
    EXPECT_NEAR(p[0].x, 0.15, 1e-12);
    EXPECT_NEAR(p[1].x - p[0].x, 0.05, 1e-12);
    EXPECT_NEAR(p[0].y, 0.3, 1e-9);

    // The yes answer goes to the question about differing first values or steps, which opens the
    // harmonisation dialog.
    inter.reponses = {true};
    QStringList vus;
    QuandModal([&vus](QWidget* w) {
        // Row 0 of the first list and row 1 of the second pair the chronicle with its derivative
        // before SBplus picks the operation.
        CliqueLigne(Enfant<QListWidget>(w, "ListBox1"), 0);
        CliqueLigne(Enfant<QListWidget>(w, "ListBox2"), 1);
        Clique(Enfant<QToolButton>(w, "SBplus"));
        QuandModal(
            [&vus](QWidget* h) {
                for (const char* nom : {"EdDeb1", "EdPas1", "EdDeb2", "EdPas2"})
                    vus << Enfant<QLineEdit>(h, nom)->text();
                Clique(Enfant<QPushButton>(h, "ButAnnul"));
            },
            w);
        Clique(Enfant<QPushButton>(w, "ButOK"));
    });
    f.action("Oprationssur2courbes1")->trigger();
    EXPECT_EQ(inter.questions.value(0), "Premières valeurs et/ou Pas différents ! Voulez-vous modifier ces paramètres ?");
    EXPECT_EQ(vus, QStringList({"0", "0.05", "0", "0.05"}));
}
