// Designation through "Sélection des courbes", the deletion of designated curves and the
// hide/show dialogs, each driven through the dialog the command opens.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "dialogs/commun/fiches.h"
#include "dialogs/pilote_saisie.h"
#include "expression/fonction.h"
#include "graph/courbes/genres.h"
#include "graph/repere/GCRepere.h"
#include "objets_fenetre.h"
#include "outils_fenetre.h"
#include "window/designation.h"

namespace {

// Tests the curve-designation dialog opened by DesignerCourbes and by the delete and hide/show
// commands, with handlers queued by QuandModal answering each dialog. A choice fills the global
// designation: chosen curves, areas, texts, windows and the source and destination windows. A
// window that closes or a curve that is deleted must leave that designation and every list that
// names it. The hide/show dialogs apply a tick at once, undo it for areas and texts when closed,
// and apply a whole selection on confirmation. Appelable checks, through the expression module's
// function table, whether a curve name can still be called.
class DesignationTest : public FenetresNouvellesTest {};

bool Appelable(const QString& nom)
{
    // The name is upper-cased before lookup; a negative index means no function of that name is
    // known.
    return chercheFonction(majuscules(nom.toStdString())) >= 0;
}

}  // namespace

TEST_F(DesignationTest, ChoixDeDeuxFenetresRemplissentLesListesDansLOrdreDEntree)
{
    // Window 1 holds two curves, an area and a text, window 2 a sine; window 2 is owned through a
    // pointer so the test can close it later.
    TForm1 un(1);
    auto ptrDeux = std::make_unique<TForm1>(2);
    TForm1& deux = *ptrDeux;
    un.fixeTitre(QStringLiteral("Cours"));
    auto a = AjouteCourbeY(un, QStringLiteral("x^2"));
    auto b = AjouteCourbeY(un, QStringLiteral("x/2"));
    auto r = AjouteAire(un, QStringLiteral("x^2+y^2<=1"));
    AjouteTexte(un, QStringLiteral("titre"));
    auto c = AjouteCourbeY(deux, QStringLiteral("sin(x)"));
    un.Repere().FixeFenetre(-2, 2, -1, 1);

    // Cancelled after asking for a new window: no window is made and nothing changes.
    QuandModal([](QWidget* w) {
        // Choosing the second destination entry and pressing BitBtn1 are both undone by the
        // cancel, so no window may have been created.
        Enfant<QComboBox>(w, "ComboBox2")->setCurrentIndex(1);
        Clique(Enfant<QPushButton>(w, "BitBtn1"));
        Clique(Enfant<QPushButton>(w, "ButAnnul"));
    });
    EXPECT_FALSE(DesignerCourbes(un, QStringLiteral("x"), QStringLiteral("Désigner"), QStringLiteral("Y"), true, true));
    EXPECT_TRUE(nouvelles.empty());
    EXPECT_TRUE(designation().PressePapierCourbes.empty());

    QStringList disponibles, sources;
    // Clicks in the available list add an entry to the chosen list once; a click in the chosen
    // list takes it back out.
    QuandModal([&](QWidget* w) {
        auto* l1 = Enfant<QListWidget>(w, "ListBox1");
        auto* l2 = Enfant<QListWidget>(w, "ListBox2");
        auto* source = Enfant<QComboBox>(w, "ComboBox1");
        disponibles = TextesDeListe(l1);
        for (int i = 0; i < source->count(); ++i)
            sources << source->itemText(i);
        CliqueLigne(l1, 1);              // b
        CliqueLigne(l1, 1);              // each entry once
        CliqueLigne(l1, 0);              // a, then taken back by a click in the chosen list
        // Row 1 of the chosen list is a, added after b.
        CliqueLigne(l2, 1);
        // Source index 1 is window 2, since the other windows are listed with the last one first
        // after the current one.
        source->setCurrentIndex(1);      // window 2 (the last one first)
        CliqueLigne(l1, 0);              // c
        source->setCurrentIndex(0);
        CliqueLigne(l1, 2);              // the area
        Enfant<QComboBox>(w, "ComboBox2")->setCurrentIndex(1);
        Clique(Enfant<QPushButton>(w, "ButOK"));
    });
    ASSERT_TRUE(DesignerCourbes(un, QStringLiteral("x"), QStringLiteral("Désigner"), QStringLiteral("Y"), true, true));
    EXPECT_EQ(disponibles.size(), 3);
    // The third available entry is the area, and its text starts with a prefix built from r's
    // number.
    EXPECT_TRUE(disponibles[2].startsWith(QStringLiteral("1;%1\\A\\a").arg(r->Numero())));
    EXPECT_EQ(sources, (QStringList{QStringLiteral("Fenêtre courante"), QStringLiteral("#2: Fenêtre 1"),
                                    QStringLiteral("#1: Cours")}));

    const Designation& d = designation();
    EXPECT_EQ(d.ListeChoix.size(), 3);
    // a was taken back, so only b from window 1 and c from window 2 remain, in the order chosen.
    EXPECT_EQ(d.PressePapierCourbes, (std::vector<PtrCourbe>{b, c}));
    EXPECT_EQ(d.AiresDesignees, (std::vector<std::shared_ptr<GCAire>>{r}));
    EXPECT_EQ(d.FenetresDesignees, (QList<QPointer<TForm1>>{&un, &deux}));
    ASSERT_EQ(d.TextesDesignes.size(), 1u);
    EXPECT_EQ(d.TextesDesignes[0].fenetre, &un);
    EXPECT_TRUE(d.RegionsDesignees);
    EXPECT_EQ(d.FenetreSource, &un);
    // The new destination window, made on confirmation, has a copy of the frame.
    ASSERT_EQ(nouvelles.size(), 1u);
    // The destination made on confirmation is the one new window the fixture collected.
    EXPECT_EQ(d.FenetreDestination, nouvelles[0].get());
    double xmin, xmax, ymax, ymin;
    nouvelles[0]->Repere().GetBornes(xmin, xmax, ymax, ymin);
    EXPECT_EQ(QList<double>({xmin, xmax, ymin, ymax}), QList<double>({-2, 2, -1, 1}));
    Q_UNUSED(a);

    // Nothing of the kinds asked: the message and no dialog.
    EXPECT_FALSE(DesignerCourbes(deux, QString(), QStringLiteral("Désigner"), QStringLiteral("L"), false, false));
    EXPECT_EQ(inter.messages.value(0), QStringLiteral("Non disponible : aucune courbe ou aire tracée du bon type!"));

    // A window that closes takes its objects out of the designation.
    const std::weak_ptr<GCCourbe> fermee = c;
    // Dropping the test's own pointer first leaves only the window and the designation holding c.
    c.reset();
    ptrDeux.reset();
    EXPECT_EQ(d.PressePapierCourbes, (std::vector<PtrCourbe>{b}));
    EXPECT_EQ(d.FenetresDesignees, (QList<QPointer<TForm1>>{&un}));
    // Once window 2 is destroyed, c expires, which shows that the designation holds no strong
    // reference to it.
    EXPECT_TRUE(fermee.expired());
}

TEST_F(DesignationTest, CourbesSupprimeesQuittentLeursFenetresEtPlusRienNeLesNomme)
{
    TForm1 un(1), deux(2);
    auto a = AjouteCourbeY(un, QStringLiteral("x^2"));
    auto b = AjouteCourbeY(un, QStringLiteral("x+1"));
    // a is added to window 2 as well, so it is the same object listed in both windows.
    deux.Dessin().AjouteCourbe(a);  // the same curve shown in window 2 too
    auto c = AjouteCourbeY(deux, QStringLiteral("cos(x)"));
    // A curve derived from a, drawn after its mother is gone.
    auto fille = std::make_shared<GCOperUnaire>(QLatin1Char('U'), 0, 1, nouveauNumero());
    fille->NouvelIdentifiant();
    fille->FixeMere(1, a->Identifiant);
    un.Dessin().AjouteCourbe(fille);
    CourbeCourante() = a;

    // The delete dialog hides the destination choice; it designates a in window 1, then c after
    // switching the source to window 2.
    const auto designe = [](QWidget* w) {
        auto* l1 = Enfant<QListWidget>(w, "ListBox1");
        EXPECT_FALSE(Enfant<QComboBox>(w, "ComboBox2")->isVisibleTo(w));
        EXPECT_EQ(Enfant<QLabel>(w, "Label1")->text(), QStringLiteral("Supprimer"));
        CliqueLigne(l1, 0);                                        // a, in window 1
        Enfant<QComboBox>(w, "ComboBox1")->setCurrentIndex(1);     // window 2
        CliqueLigne(Enfant<QListWidget>(w, "ListBox1"), 1);         // c
        Clique(Enfant<QPushButton>(w, "ButOK"));
    };
    // "Non": nothing leaves, the designation keeps its curves.
    inter.reponses = {false};
    QuandModal(designe);
    un.action(QStringLiteral("Supprimer1"))->trigger();
    EXPECT_EQ(inter.questions.value(0), QStringLiteral("Etes-vous sûr de vouloir supprimer ce(s) tracé(s) ?"));
    EXPECT_EQ(un.Dessin().Nombre(), 3);
    EXPECT_EQ(designation().PressePapierCourbes.size(), 2u);

    inter.reponses = {true};
    QuandModal(designe);
    un.action(QStringLiteral("Supprimer1"))->trigger();
    // Deleting from the entry window removes a from window 1 only; window 2 keeps its copy.
    EXPECT_EQ(un.Dessin().Courbes, (std::vector<PtrCourbe>{b, fille}));
    EXPECT_EQ(deux.Dessin().Courbes, (std::vector<PtrCourbe>{a})) << "deleted from the window of its entry only";
    EXPECT_TRUE(designation().PressePapierCourbes.empty());
    // a was the current curve, so the weak current curve expires when window 1 releases it.
    EXPECT_TRUE(CourbeCourante().expired());
    EXPECT_TRUE(Appelable(a->Nom)) << "window 2 still shows it";
    EXPECT_FALSE(Appelable(c->Nom));
    const std::weak_ptr<GCCourbe> restee = c;
    c.reset();
    EXPECT_TRUE(restee.expired()) << "nothing holds a deleted curve";
    // Painting both windows with the daughter's mother missing must go through without failing.
    Peint(un);
    Peint(deux);
    traiteEvenements();
}

TEST_F(DesignationTest, CacherEtMontrerAgissentAussitotEtAnnulerRendAiresEtTextes)
{
    TForm1 f(1);
    // c = 1 is the horizontal line y = 1, so the pixel of (3, 1) lies on it and picks c.
    auto c = AjouteCourbeY(f, QStringLiteral("1"));
    auto autre = AjouteCourbeY(f, QStringLiteral("x"));
    auto r1 = AjouteAire(f, QStringLiteral("y<0"));
    auto r2 = AjouteAire(f, QStringLiteral("x<0"));
    GCTexte* t = AjouteTexte(f, QStringLiteral("A"));
    Peint(f);
    const QPoint p = f.Repere().MondeVersPixel(3, 1);
    ASSERT_EQ(f.Repere().ObjetSousPixel(p.x(), p.y()), c->Numero);

    // Curves: the tick hides at once, and the close box keeps it.
    bool cacheeDansLeDialogue = false;
    QuandModal([&](QWidget* w) {
        CliqueLigne(Enfant<QListWidget>(w, "CLCrb"), 0);
        // Read inside the handler to show the tick hides before the dialog closes.
        cacheeDansLeDialogue = !c->Visible;
        w->close();
    });
    f.action(QStringLiteral("Cacher1"))->trigger();
    EXPECT_TRUE(cacheeDansLeDialogue);
    EXPECT_FALSE(c->Visible);
    EXPECT_TRUE(autre->Visible);
    EXPECT_TRUE(designation().PressePapierCourbes.empty());
    Peint(f);
    // Once repainted, the hidden curve is no longer found under that pixel.
    EXPECT_EQ(f.Repere().ObjetSousPixel(p.x(), p.y()), 0) << "a hidden curve is not offered to the mouse";

    // Areas: a tick then the close box gives the areas back; "Sélectionner Tout" then
    // "Terminer" hides them all.
    QuandModal([&](QWidget* w) {
        // The area dialog hides the window choice.
        EXPECT_FALSE(Enfant<QComboBox>(w, "ComboBox1")->isVisible());
        // Row 1 is r2: the tick hides it while the dialog is open, and closing the box restores
        // both areas.
        CliqueLigne(Enfant<QListWidget>(w, "CLCrb"), 1);
        EXPECT_FALSE(r2->Visible());
        w->close();
    });
    f.action(QStringLiteral("CacherVoir1"))->trigger();
    EXPECT_TRUE(r1->Visible() && r2->Visible());
    QuandModal([](QWidget* w) {
        // Select all then OK hides both areas; the designation is then left without regions.
        Clique(Enfant<QPushButton>(w, "SelTt"));
        Clique(Enfant<QPushButton>(w, "ButOK"));
    });
    f.action(QStringLiteral("CacherVoir1"))->trigger();
    EXPECT_FALSE(r1->Visible() || r2->Visible());
    EXPECT_FALSE(designation().AvecRegions);

    // Texts: listed ticked when hidden; "Désélectionner Tout" shows them.
    t->Visible = false;
    bool coche = false;
    QuandModal([&](QWidget* w) {
        // The hidden text is listed with its box already ticked.
        coche = Enfant<QListWidget>(w, "CLCrb")->item(0)->checkState() == Qt::Checked;
        // Unticking all and confirming shows the text and leaves no designated text.
        Clique(Enfant<QPushButton>(w, "EffTT"));
        Clique(Enfant<QPushButton>(w, "ButOK"));
    });
    f.action(QStringLiteral("CacherMontrer"))->trigger();
    EXPECT_TRUE(coche);
    EXPECT_TRUE(t->Visible);
    EXPECT_TRUE(designation().TextesDesignes.empty());

    // Nothing to list: the three messages.
    TForm1 vide(2);
    // An empty window: each command reports that nothing of its kind exists, in this order.
    for (const char* nom : {"Cacher1", "CacherVoir1", "CacherMontrer"})
        vide.action(QString::fromLatin1(nom))->trigger();
    EXPECT_EQ(inter.messages, (QStringList{QStringLiteral("Non disponible : aucune courbe tracée dans cette fenêtre!"),
                                           QStringLiteral("Non disponible : aucune aire définie dans cette fenêtre!"),
                                           QStringLiteral("Non disponible : aucun texte défini dans cette fenêtre!")}));
}
