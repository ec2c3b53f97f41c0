// The Textes menu through its dialogs: Ecrire then a click places a text (its macros drawn
// live), Modifier and Supprimer through "Choix d'un ou plusieurs textes".
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "dialogs/commun/dialogues.h"
#include "dialogs/pilote_saisie.h"
#include "dialogs/textes/texte.h"
#include "expression/formatage.h"
#include "graph/aires/GCAire.h"
#include "graph/courbes/GCDessin.h"
#include "graph/repere/GCRepere.h"
#include "graph/textes/GCTexte.h"
#include "objets_fenetre.h"
#include "outils_fenetre.h"

namespace {

// Fixture for the Textes menu tests; ChoisitTexte answers the text chooser that Modifier and
// Supprimer open.
class TextesMenusTest : public FenetreTest {
protected:
    // Constructed with the fixture and kept until the test ends; the tests themselves never read
    // it.
    DialoguesDuProgramme dialoguesProgramme_;

    // Chooses entry `ligne` of the text chooser, then runs `suite` on the next dialog.
    static void ChoisitTexte(int ligne, QString* libelle, std::function<void(QWidget*)> suite = {})
    {
        // The handler only waits for the next modal dialog, so ChoisitTexte must be called before
        // the action that opens the chooser, as both uses below do.
        QuandModal([=](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Choix d'un ou plusieurs textes"));
            *libelle = Enfant<QLabel>(w, "Label1")->text();
            // Registered with the chooser as parent before ButOK is clicked, because the follow-up
            // dialog opens during that click.
            if (suite)
                QuandModal(suite, w);
            // Rows are zero-based in the order the texts were added: row 1 picks the second text.
            CliqueLigne(Enfant<QListWidget>(w, "ListBox1"), ligne);
            Clique(Enfant<QPushButton>(w, "ButOK"));
        });
    }
};

}  // namespace

TEST_F(TextesMenusTest, EcrirePuisUnClicPlaceUnTexteDontLesMacrosSontDessineesEnDirect)
{
    TForm1 f(1);
    auto aire = AjouteAire(f, QStringLiteral("x^2+y^2<=1"));
    etatGraphe().aires.push_back(&f.Aires());  // as the frame lists every window's areas
    Peint(f);

    // Cancelled: no text, and the mouse is idle again.
    f.action(QStringLiteral("Ecrire1"))->trigger();
    EXPECT_EQ(f.ModeSouris, SourisTexte);
    EXPECT_EQ(f.PaintBox()->cursor().shape(), Qt::IBeamCursor);
    QuandModal([](QWidget* w) { Clique(Enfant<QPushButton>(w, "ButAnnul")); });
    // With Ecrire armed, the dialog opens on this click; cancelling it leaves the window without a
    // text and the mouse back at rest.
    QTest::mouseClick(f.PaintBox(), Qt::LeftButton, {}, f.Repere().MondeVersPixel(1, 2));
    EXPECT_EQ(f.Textes().Nombre(), 0);
    EXPECT_EQ(f.ModeSouris, SourisRepos);
    // An idle click places nothing.
    QTest::mouseClick(f.PaintBox(), Qt::LeftButton, {}, f.Repere().MondeVersPixel(1, 2));

    f.action(QStringLiteral("Ecrire1"))->trigger();
    QString x, y;
    // Registered before the click at (-2, 3), because the dialog opens on that click and its
    // EdX/EdY show the clicked point in world units, checked within 0.05.
    QuandModal([&](QWidget* w) {
        x = Enfant<QLineEdit>(w, "EdX")->text();
        y = Enfant<QLineEdit>(w, "EdY")->text();
        Tape(Enfant<QLineEdit>(w, "Edit1"), QStringLiteral("Aire = "));
        // BtAire inserts the macro for the area chosen in CBAire after the typed words, giving
        // "Aire = &aire0".
        Enfant<QComboBox>(w, "CBAire")->setCurrentIndex(1);
        Clique(Enfant<QPushButton>(w, "BtAire"));
        Clique(Enfant<QPushButton>(w, "ButOK"));
    });
    QTest::mouseClick(f.PaintBox(), Qt::LeftButton, {}, f.Repere().MondeVersPixel(-2, 3));
    ASSERT_EQ(f.Textes().Nombre(), 1);
    EXPECT_EQ(f.ModeSouris, SourisRepos);
    EXPECT_EQ(f.PaintBox()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_NEAR(x.toDouble(), -2, 0.05);
    EXPECT_NEAR(y.toDouble(), 3, 0.05);
    GCTexte* t = f.Textes().Texte(0);
    EXPECT_EQ(t->GetTexte(), QStringLiteral("Aire = &aire0"));
    EXPECT_EQ(t->Aire, aire->Empreinte());
    Peint(f);
    // Painting replaces the macro with the area's measure, formatted by ReelVersTexte.
    EXPECT_EQ(t->TexteAffiche(), QStringLiteral("Aire = ") + QString::fromStdString(ReelVersTexte(aire->Mesure())));
    // The area of the unit disc is π, about 3.14.
    EXPECT_NEAR(aire->Mesure(), 3.14, 0.15);
}

TEST_F(TextesMenusTest, ModifierEtSupprimerPrennentLesTextesChoisisParLeurNumero)
{
    TForm1 f(1);
    f.action(QStringLiteral("Modifier2"))->trigger();
    // With no text, only the message appears and the chooser never opens.
    EXPECT_EQ(inter.messages, QStringList{QStringLiteral("Aucun texte dans cette fenêtre!")});

    GCTexte* premier = AjouteTexte(f, QStringLiteral("A"));
    GCTexte* second = AjouteTexte(f, QStringLiteral("A"));
    QString libelle;
    ChoisitTexte(1, &libelle, [](QWidget* w) {
        Tape(Enfant<QLineEdit>(w, "Edit1"), QStringLiteral("B"));
        Clique(Enfant<QPushButton>(w, "ButOK"));
    });
    f.action(QStringLiteral("Modifier2"))->trigger();
    EXPECT_EQ(libelle, QStringLiteral("Modifier"));
    EXPECT_EQ(premier->GetTexte(), QStringLiteral("A"));
    EXPECT_EQ(second->GetTexte(), QStringLiteral("B"));

    // Two texts with the same words: the one chosen goes, not the other.
    second->SetTexte(QStringLiteral("A"));
    // Read before deletion, because afterwards Texte(0) is whichever text survived.
    const int numeroSecond = second->Numero;
    // Both texts read "A", so only the Numero left at index 0 shows that row 0, the first text,
    // was the one deleted.
    ChoisitTexte(0, &libelle);
    f.action(QStringLiteral("Supprimer2"))->trigger();
    EXPECT_EQ(libelle, QStringLiteral("Supprimer"));
    ASSERT_EQ(f.Textes().Nombre(), 1);
    EXPECT_EQ(f.Textes().Texte(0)->Numero, numeroSecond);
}
