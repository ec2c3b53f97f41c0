// Courbes > Modifier (one curve through its own dialog, several through their common
// changes) and Courbes > Transfert en chronique, driven through the dialogs they open.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "dialogs/pilote_saisie.h"
#include "graph/courbes/GCC.h"
#include "graph/courbes/GCDG.h"
#include "graph/courbes/GCDessin.h"
#include "graph/courbes/pointscourbe.h"
#include "graph/fichiers/fichiertexte.h"
#include "objets_fenetre.h"
#include "outils_fenetre.h"

namespace {

class ModifierTest : public FenetreTest {
protected:
    DialoguesDuProgramme dialoguesProgramme_;
    BoitesScriptees boites;
    GardeValeur<BoitesSaisie*> gardeBoites_{etatSaisie().boites, &boites};
};

// Chooses the lines of the designation dialog, then confirms; suite gets the next dialog.
template <class Suite>
void Designe(std::initializer_list<int> lignes, Suite suite)
{
    // The lines are copied: the list given lives only as long as the call.
    QuandModal([choisies = std::vector<int>(lignes), suite](QWidget* w) {
        for (int l : choisies)
            CliqueLigne(Enfant<QListWidget>(w, "ListBox1"), l);
        QuandModal(suite, w);
        Clique(Enfant<QPushButton>(w, "ButOK"));
    });
}

}  // namespace

TEST_F(ModifierTest, UneCourbeDansSonDialoguePlusieursSeulementLaOuUnChampAChange)
{
    // The fields that several kinds share.
    EXPECT_EQ(ChampsCommuns(QStringLiteral("LY")), 0x007F);
    EXPECT_EQ(ChampsCommuns(QStringLiteral("CB")), 0x04FF);
    EXPECT_EQ(ChampsCommuns(QStringLiteral("NN")), 0x207F);
    EXPECT_EQ(ChampsCommuns(QStringLiteral("DE")), 0x1F7F);
    EXPECT_EQ(ChampsCommuns(QStringLiteral("IY")), 0x0F7F);

    TForm1 un(1);
    auto a = AjouteCourbeY(un, QStringLiteral("x^2"));
    auto b = AjouteCourbeY(un, QStringLiteral("x+1"));
    b->FixeBornes(QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("0.5"));
    b->Epaisseur = 3;
    Peint(un);

    // One curve: its own definition dialog, then the window traces it again.
    Designe({0}, [](QWidget* w) {
        Tape(Enfant<QLineEdit>(w, "Edlib1"), QStringLiteral("x^3"));
        Clique(Enfant<QPushButton>(w, "ButOK"));
    });
    un.action(QStringLiteral("Modifier1"))->trigger();
    EXPECT_EQ(a->Libelle1, QStringLiteral("x^3"));
    const int peintures = un.nombrePeintures();
    Peint(un);
    EXPECT_GT(un.nombrePeintures(), peintures);

    QString xinf, xsup, pas;
    a->Bornes(xinf, xsup, pas);
    const QString pasA = pas;

    // Two curves: only the colour changed; each keeps its width and domain.
    QStringList visibles;
    Designe({0, 1}, [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Modifications communes"));
        for (const char* nom : {"Edlib1", "EdNomCrb", "Edxmin", "Edxmax", "Edpas", "CBalea"})
            if (Enfant<QWidget>(w, nom)->isVisibleTo(w))
                visibles << QString::fromLatin1(nom);
        EXPECT_EQ(Enfant<QLineEdit>(w, "Edxmax")->text(), QStringLiteral("10")) << "preset from the last curve";
        Clique(Enfant<QPushButton>(w, "Butcoul"));
        Clique(Enfant<QPushButton>(w, "ButOK"));
    });
    un.action(QStringLiteral("Modifier1"))->trigger();
    EXPECT_EQ(visibles, (QStringList{"Edxmin", "Edxmax", "Edpas", "CBalea"}));
    EXPECT_EQ(a->Couleur, DeQColor(Qt::red));
    EXPECT_EQ(b->Couleur, DeQColor(Qt::red));
    EXPECT_EQ(a->Epaisseur, 1);
    a->Bornes(xinf, xsup, pas);
    EXPECT_EQ(xsup, QStringLiteral("5"));

    // A field changed goes to every curve.
    Designe({0, 1}, [](QWidget* w) {
        Tape(Enfant<QLineEdit>(w, "Edxmax"), QStringLiteral("3"));
        Clique(Enfant<QPushButton>(w, "ButOK"));
    });
    un.action(QStringLiteral("Modifier1"))->trigger();
    a->Bornes(xinf, xsup, pas);
    EXPECT_EQ(QStringList({xinf, xsup, pas}), (QStringList{"-5", "3", pasA}));
    b->Bornes(xinf, xsup, pas);
    EXPECT_EQ(QStringList({xinf, xsup, pas}), (QStringList{"0", "3", "0.5"}));
    EXPECT_EQ(b->Epaisseur, 3);
}

// A discrete derivative is modified and duplicated through its own dialog, the order box
// shown and no formula to check: the order chosen is traced, the copy is a curve of its own.
TEST_F(ModifierTest, UneDeriveeDiscreteSeModifieEtSeDuplique)
{
    TForm1 un(1);
    auto mere = AjouteCourbeY(un, QStringLiteral("x^3"));
    auto g = std::make_shared<GCDG>(QLatin1Char('G'), 1, un.numero(), nouveauNumero());
    g->NouvelIdentifiant();
    g->FixeMere(1, mere->Identifiant);
    g->GCCourbe::FixeLibelles(QStringLiteral("Dérivée n-ième de ") + mere->Nom, QStringLiteral("n = 1"));
    un.Dessin().AjouteCourbe(g);
    Peint(un);

    // Chooses the order on the dialog of the derivative, and says what it showed.
    const auto ordre = [](int n, QStringList& vu) {
        return [n, &vu](QWidget* w) {
            auto* liste = Enfant<QComboBox>(w, "CBordre");
            vu << w->windowTitle() << QString::number(liste->isVisibleTo(w)) << liste->currentText();
            liste->setCurrentIndex(n - 1);
            Clique(Enfant<QPushButton>(w, "ButOK"));
        };
    };
    QStringList vu;
    Designe({1}, ordre(2, vu));
    un.action(QStringLiteral("Modifier1"))->trigger();
    EXPECT_EQ(vu, (QStringList{"Dérivée discrète n-ième", "1", "1"}));
    EXPECT_EQ(g->Ordre, 2);
    EXPECT_EQ(g->Libelle2, QStringLiteral("n = 2"));
    Peint(un);
    const std::vector<PointCourbe> points = LitFichierPoints(g->NomFichier()).points;
    ASSERT_GT(points.size(), 50u);
    for (const PointCourbe& p : points)
        EXPECT_NEAR(p.y, 6 * p.x, 1e-6) << p.x;

    // The pop-up's Dupliquer, on the curve under the mouse.
    vu.clear();
    CodeObjetSouris() = g->Numero;
    QuandModal(ordre(3, vu));
    un.OptionTrace()->findChild<QAction*>(QStringLiteral("MenuItem5"))->trigger();
    EXPECT_EQ(vu, (QStringList{"Dérivée discrète n-ième", "1", "2"}));
    ASSERT_EQ(un.Dessin().Nombre(), 3);
    auto copie = std::dynamic_pointer_cast<GCDG>(un.Dessin().Courbes[2]);
    ASSERT_TRUE(copie);
    EXPECT_EQ(copie->Ordre, 3);
    EXPECT_EQ(copie->Mere1, mere->Identifiant);
    EXPECT_NE(copie->Identifiant, g->Identifiant);
    EXPECT_EQ(g->Ordre, 2);
    EXPECT_TRUE(inter.messages.isEmpty()) << inter.messages.join(" | ").toStdString();
}

// The derivatives that Actions > Dérivée makes are modified through their own dialog: the
// formula derived is the mother's, shown read-only and not checked, whatever is typed, and
// its parameters, which are not offered; the colour, width, domain and order are taken. A discrete derivative, whose abscissae are the
// mother's points, offers no domain.
TEST_F(ModifierTest, DeriveesDesActionsSeModifientSansFormuleAVerifier)
{
    TForm1 un(1);
    auto mere = AjouteCourbeY(un, QStringLiteral("x^3"));
    for (int ligne : {0, 1}) {   // the derivative of x^3, then its discrete derivative
        Designe({ligne}, [](QWidget* o) { Clique(Enfant<QPushButton>(o, "ButOK")); });
        un.action(QStringLiteral("Drive1"))->trigger();
    }
    ASSERT_EQ(un.Dessin().Nombre(), 3);
    Peint(un);
    struct Cas {
        int ligne;
        char genre;
        bool domaine;
        double pente;   // of the derivative of order 2 traced: 6x, then 0
    };
    for (const Cas& k : {Cas{1, 'D', true, 6}, Cas{2, 'G', false, 0}}) {
        SCOPED_TRACE(k.genre);
        auto d = std::dynamic_pointer_cast<GCDG>(un.Dessin().Courbes[std::size_t(k.ligne)]);
        ASSERT_TRUE(d && d->TypeCourbe == QLatin1Char(k.genre));
        const QString libelle = d->Libelle1;
        QStringList vu;
        Designe({k.ligne}, [&](QWidget* w) {
            auto* formule = Enfant<QLineEdit>(w, "Edlib1");
            QTest::keyClicks(formule, QStringLiteral("+1"));
            vu << formule->text() << QString::number(formule->isReadOnly())
               << QString::number(Enfant<QLineEdit>(w, "Edxmin")->isVisibleTo(w))
               << QString::number(Enfant<QWidget>(w, "GroupBox3")->isEnabled());
            if (k.domaine) {
                Tape(Enfant<QLineEdit>(w, "Edxmin"), QStringLiteral("-2"));
                Tape(Enfant<QLineEdit>(w, "Edxmax"), QStringLiteral("2"));
            }
            Enfant<QComboBox>(w, "CBordre")->setCurrentIndex(1);
            Enfant<QComboBox>(w, "CBepais")->setCurrentIndex(2);
            Clique(Enfant<QPushButton>(w, "Butcoul"));
            Clique(Enfant<QPushButton>(w, "ButOK"));
            if (w->isVisible()) {
                ADD_FAILURE() << "dialogue refusé";
                Clique(Enfant<QPushButton>(w, "ButAnnul"));
            }
        });
        un.action(QStringLiteral("Modifier1"))->trigger();
        EXPECT_EQ(vu, (QStringList{libelle, "1", QString::number(k.domaine), "0"}));
        EXPECT_TRUE(inter.messages.isEmpty()) << inter.messages.join(" | ").toStdString();
        EXPECT_EQ(d->Libelle1, libelle);
        EXPECT_EQ(d->Ordre, 2);
        EXPECT_EQ(d->Epaisseur, 3);
        EXPECT_EQ(d->Couleur, DeQColor(Qt::red));
        Peint(un);
        const std::vector<PointCourbe> points = LitFichierPoints(d->NomFichier()).points;
        ASSERT_GT(points.size(), 10u);
        for (const PointCourbe& p : points) {
            EXPECT_NEAR(p.y, k.pente * p.x, 1e-4) << p.x;
            if (k.domaine) {
                EXPECT_LE(std::abs(p.x), 2 + 1e-9);
            }
        }
    }
}

// The common changes of chronicles, Bézier curves and B-splines set their start and step
// freely: the end that the form hides is no bound of the start.
TEST_F(ModifierTest, DebutEtPasCommunsDesCourbesDeFichierLibres)
{
    for (const char genre : {'C', 'B', 'W'}) {
        SCOPED_TRACE(genre);
        TForm1 un(1);
        std::vector<std::shared_ptr<GCC>> courbes;
        for (int k = 0; k < 2; ++k) {
            auto c = std::dynamic_pointer_cast<GCC>(CreeCourbe(QLatin1Char(genre), un.numero(), nouveauNumero()));
            ASSERT_TRUE(c);
            c->NouvelIdentifiant();
            c->FixeDebutPas(QStringLiteral("-5"), QStringLiteral("0.1"));
            un.Dessin().AjouteCourbe(c);
            courbes.push_back(c);
        }
        Designe({0, 1}, [](QWidget* w) {
            Tape(Enfant<QLineEdit>(w, "Edxmin"), QStringLiteral("1e7"));
            Tape(Enfant<QLineEdit>(w, "Edpas"), QStringLiteral("0.5"));
            Clique(Enfant<QPushButton>(w, "ButOK"));
            if (w->isVisible()) {
                ADD_FAILURE() << "dialogue refusé";
                Clique(Enfant<QPushButton>(w, "ButAnnul"));
            }
        });
        un.action(QStringLiteral("Modifier1"))->trigger();
        EXPECT_TRUE(inter.messages.filter(QStringLiteral("Début > Fin")).isEmpty()) << inter.messages.join(" | ").toStdString();
        for (const auto& c : courbes)
            EXPECT_EQ(QStringList({c->Debut, c->PasC}), (QStringList{"1e7", "0.5"}));
        inter.messages.clear();
    }
}

TEST_F(ModifierTest, TransfertEcritUneLigneParPointEtFaitDesChroniques)
{
    TForm1 un(1);
    auto y = AjouteCourbeY(un, QStringLiteral("2*x"));
    y->FixeBornes(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0.25"));
    auto jamais = AjouteCourbeY(un, QStringLiteral("x"));
    Peint(un);
    un.hide();  // no paint until the transfer: the second curve keeps no points
    QFile::remove(jamais->CheminFichier(".pts"));
    const LecturePoints points = LitFichierPoints(y->CheminFichier(".pts"));
    ASSERT_EQ(points.points.size(), 5u);

    const int n = etatGraphe().CompteurCourbes - 1;
    Designe({0, 1}, [nom = y->Nom](QWidget* w) {
        EXPECT_EQ(Enfant<QLabel>(w, "labnom")->text(), QStringLiteral("de : ") + nom);
        // A step of 0 keeps the dialog open.
        Tape(Enfant<QLineEdit>(w, "EdPas"), QStringLiteral("0"));
        Clique(Enfant<QPushButton>(w, "ButOK"));
        EXPECT_TRUE(w->isVisible());
        Tape(Enfant<QLineEdit>(w, "EdPas"), QStringLiteral("0.5"));
        Clique(Enfant<QCheckBox>(w, "CBabs"));
        Clique(Enfant<QPushButton>(w, "ButOK"));
        // The curve never traced: its dialog again, then a message and nothing made.
        QuandModal([](QWidget* w2) { Clique(Enfant<QPushButton>(w2, "ButOK")); });
    });
    un.action(QStringLiteral("GenererChronik"))->trigger();
    ASSERT_EQ(un.Dessin().Nombre(), 4);
    EXPECT_EQ(inter.messages.size(), 2) << inter.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(inter.messages.last().contains(QStringLiteral("doit d'abord être tracée")));
    const auto o = std::dynamic_pointer_cast<GCC>(un.Dessin().Courbes[2]);
    const auto ab = std::dynamic_pointer_cast<GCC>(un.Dessin().Courbes[3]);
    ASSERT_TRUE(o && ab);
    EXPECT_EQ(o->Numero, n + 1);
    EXPECT_EQ(ab->Numero, n + 2);
    EXPECT_EQ(QFileInfo(o->Libelle1).fileName(), QStringLiteral("f1c%1_%2o.dta").arg(y->Numero).arg(n));
    EXPECT_EQ(QFileInfo(ab->Libelle1).fileName(), QStringLiteral("f1c%1_%2a.dta").arg(y->Numero).arg(n));
    // The user's files: in the home folder (this new account has no documents folder), not
    // among the working files that go at the end.
    EXPECT_EQ(QFileInfo(o->Libelle1).absolutePath(), QDir::homePath());
    EXPECT_EQ(QFileInfo(ab->Libelle1).absolutePath(), QDir::homePath());
    EXPECT_EQ(LitFichierTexte(o->Libelle1).lignes, (QStringList{"0", "0.5", "1", "1.5", "2"}));
    EXPECT_EQ(LitFichierTexte(ab->Libelle1).lignes, (QStringList{"0", "0.25", "0.5", "0.75", "1"}));
    EXPECT_EQ(o->PasC, QStringLiteral("0.5"));
    EXPECT_TRUE(designation().PressePapierCourbes.empty());

    // The chronicle draws the same ordinates.
    Peint(un);
    const LecturePoints chro = LitFichierPoints(o->CheminFichier(".pts"));
    ASSERT_EQ(chro.points.size(), 5u);
    EXPECT_DOUBLE_EQ(chro.points[4].x, 2.0);
    EXPECT_DOUBLE_EQ(chro.points[4].y, 2.0);

    // A window read from a document: beside the document, and a file of that name written
    // by an earlier run is left as it was.
    QTemporaryDir cours;
    un.DossierDocument = cours.path();
    const int m = etatGraphe().CompteurCourbes - 1;
    const QString ancien = cours.filePath(QStringLiteral("f1c%1_%2o.dta").arg(y->Numero).arg(m));
    ASSERT_TRUE(EcritOctets(ancien, "7\r\n"));
    inter.messages.clear();
    Designe({0}, [](QWidget* w) { Clique(Enfant<QPushButton>(w, "ButOK")); });
    un.action(QStringLiteral("GenererChronik"))->trigger();
    ASSERT_EQ(un.Dessin().Nombre(), 5);
    const auto aCote = std::dynamic_pointer_cast<GCC>(un.Dessin().Courbes[4]);
    ASSERT_TRUE(aCote);
    EXPECT_EQ(aCote->Libelle1, cours.filePath(QStringLiteral("f1c%1_%2~2o.dta").arg(y->Numero).arg(m)));
    EXPECT_EQ(LitFichierTexte(aCote->Libelle1).lignes, (QStringList{"0", "0.5", "1", "1.5", "2"}));
    EXPECT_EQ(LitFichierTexte(ancien).lignes, QStringList{"7"});
    EXPECT_TRUE(inter.messages.isEmpty()) << inter.messages.join(QLatin1Char('|')).toStdString();
}
