// "Texte à insérer" on its own: the macro builder and its choosers, the preview, the checks
// of the position, and the own label of a curve through the curve dialog's legend button.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "dialogs/commun/dialogues.h"
#include "dialogs/courbes/definition.h"
#include "dialogs/courbes/definition_genres.h"
#include "dialogs/pilote_saisie.h"
#include "dialogs/textes/texte.h"
#include "graph/aires/GCAire.h"
#include "graph/courbes/GCCourbe.h"
#include "graph/courbes/GCDessin.h"
#include "graph/repere/GCRepere.h"
#include "graph/textes/GCTexte.h"

namespace {

// Fixture for the text dialog: two curves, y = x^2 then y = sin(x), go into the drawing and one
// area into the area list, so the curve choosers hold "Non" plus two curves and the area chooser
// holds two entries.
class DialTexteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each curve gets its labels and a fresh identifier before it joins the drawing; the first
        // test compares the stored CourbePoint with dessin.Courbes[1]->Identifiant, so the
        // identifier has to be set here.
        for (const char* f : {"x^2", "sin(x)"}) {
            auto c = std::make_shared<GCY>(QLatin1Char('Y'), 1, nouveauNumero());
            ASSERT_TRUE(c->FixeLibelles(QString::fromLatin1(f), QString()));
            c->NouvelIdentifiant();
            dessin.AjouteCourbe(c);
        }
        aire = CreeAire('A', nouveauNumero(), 1);
        // The fixed footprint is what ecritDans copies into the text's Aire field, so the first
        // test can compare it with aire->Empreinte().
        aire->FixeEmpreinte(QStringLiteral("9901/01/2026 10:00:00"));
        aires.Ajoute(aire);
    }
    // Every dialog in these tests gets the same drawing, area list and frame; the frame is also
    // used to work out the expected pixels of the origin.
    ContexteTexte contexte() { return {&dessin, &aires, &repere}; }

    EtatNeuf<reinitialiseSaisie> etat_;
    InterlocuteurEnregistre inter;
    // Points the graph state's interlocutor at inter, so that messages raised by the dialog are
    // stored in inter.messages, which the position test reads.
    GardeValeur<Interlocuteur*> gardeInter_{etatGraphe().interlocuteur, &inter};
    GCDessin dessin;
    GCListAires aires{1};
    GCRepere repere{false, 400, 400};
    std::shared_ptr<GCAire> aire;
};

}  // namespace

TEST_F(DialTexteTest, LeConstructeurDeMacrosEcritSesMacrosEtLesObjetsChoisis)
{
    // CourbeLib is preset so the test can show that leaving the label chooser on "Non" keeps it
    // unchanged.
    GCTexte texte(1, QStringLiteral("0"), QStringLiteral("0"), true, Police());
    texte.CourbeLib = QStringLiteral("gardée");
    Tdialogtxt f(texte, UsageTexte::Libre, contexte());
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Texte à insérer"));
    EXPECT_FALSE(f.GBDecalage->isVisible());
    // Help topic 28 belongs to the free use; the legend use of the same dialog answers 29.
    EXPECT_EQ(f.sujetAide(), 28);
    ASSERT_EQ(f.CBCrbPoint->count(), 3);
    EXPECT_EQ(f.CBCrbPoint->itemText(0), QStringLiteral("Non"));
    EXPECT_EQ(f.CBAire->count(), 2);

    // Each "Insérer" only once its curve or area is chosen; the macro goes at the caret.
    EXPECT_FALSE(f.BtPoint->isEnabled());
    Tape(f.Edit1, QStringLiteral("x="));
    // Index 2 is the second curve, dessin.Courbes[1]: index 0 is "Non".
    f.CBCrbPoint->setCurrentIndex(2);
    f.CBPoint->setCurrentIndex(1);
    f.EdNoPoint->setValue(4);
    Clique(f.BtPoint);
    // The point macro lands at the caret, which sits after the typed "x=".
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("x=&abs"));
    // The statistics list follows the chosen kind: entry 1 shows covariance, and going back to 0
    // brings the median at entry 5.
    f.cbStatno->setCurrentIndex(1);
    EXPECT_EQ(f.LBStat->currentText(), QStringLiteral("Covariance : &cov"));
    f.cbStatno->setCurrentIndex(0);
    EXPECT_EQ(f.LBStat->itemText(5), QStringLiteral("Médiane : &medx, &medy"));
    f.CBAire->setCurrentIndex(1);
    // With the caret moved to 0, the area macro "&aire0" goes in front of the existing text.
    f.Edit1->setCursorPosition(0);
    Clique(f.BtAire);
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("&aire0x=&abs"));
    // A white image of the preview's size is the reference; any drawn pixel makes the two differ.
    QImage blanc(f.Apercu->image().size(), QImage::Format_RGB32);
    blanc.fill(Qt::white);
    EXPECT_NE(f.Apercu->image(), blanc) << "the preview draws the text";
    EXPECT_TRUE(f.LabErreur->text().isEmpty());

    f.EdOrient->setValue(-450);
    ASSERT_TRUE(f.ecritDans(texte));
    EXPECT_EQ(texte.GetTexte(), QStringLiteral("&aire0x=&abs"));
    // A negative orientation is stored wrapped: -450 + 3600 = 3150.
    EXPECT_EQ(texte.GetOrientation(), 3150);
    EXPECT_EQ(texte.NoPoint, 4);
    EXPECT_EQ(texte.CourbePoint, dessin.Courbes[1]->Identifiant);
    EXPECT_EQ(texte.Aire, aire->Empreinte());
    EXPECT_EQ(texte.CourbeLib, QStringLiteral("gardée")) << "\"Non\" leaves it";

    // Opened again: each chooser on the object the label names.
    Tdialogtxt g(texte, UsageTexte::Libre, contexte());
    EXPECT_EQ(g.CBCrbPoint->currentIndex(), 2);
    EXPECT_EQ(g.CBAire->currentIndex(), 1);
    EXPECT_EQ(g.CBCrbStat->currentIndex(), 0);
    // An unclosed brace is reported under the text field rather than refused outright.
    Tape(g.Edit1, QStringLiteral("x^{2"));
    EXPECT_EQ(g.LabErreur->text(), QStringLiteral("erreur de syntaxe"));
}

TEST_F(DialTexteTest, UnePositionIllisibleGardeLaFicheOuverte)
{
    GCTexte texte(1, QStringLiteral("1"), QStringLiteral("2"), true, Police());
    // Scripts the modal dialog: set the pixel mode, type X, press OK, and if the window is still
    // shown the value was refused, so cancel it. The window must stay open exactly when
    // ModifieTexteDialogue returns false.
    const auto essai = [&](const QString& x, bool pixels) {
        bool ouverte = false;
        QuandModal([&](QWidget* w) {
            auto* f = static_cast<Tdialogtxt*>(w);
            f->CBPixels->setChecked(pixels);
            Tape(f->EdX, x);
            Clique(f->ButOK);
            ouverte = f->isVisible();
            if (ouverte)
                Clique(f->ButAnnul);
        });
        const bool ok = ModifieTexteDialogue(texte, UsageTexte::Libre, contexte());
        EXPECT_EQ(ouverte, !ok) << x.toStdString();
        return ok;
    };
    EXPECT_FALSE(essai(QStringLiteral("2*"), false));
    EXPECT_FALSE(essai(QStringLiteral("1.5"), true));
    EXPECT_EQ(inter.messages, (QStringList{QStringLiteral("Valeur X=2* incorrecte."),
                                           QStringLiteral("Valeur X=1.5 incorrecte.")}));
    // The two refusals leave the text positioned by expression.
    EXPECT_TRUE(texte.EstExpression());
    // An expression is accepted and kept as written, not replaced by its value.
    EXPECT_TRUE(essai(QStringLiteral("pi/2"), false));
    QString x, y;
    texte.GetPositionTextes(x, y);
    EXPECT_EQ(x, QStringLiteral("pi/2"));

    // "en pixels" converts through the window's frame, both ways.
    Tdialogtxt f(texte, UsageTexte::Libre, contexte());
    Tape(f.EdX, QStringLiteral("0"));
    Tape(f.EdY, QStringLiteral("0"));
    // Ticking "en pixels" turns world (0, 0) into the pixel that repere.MondeVersPixel gives;
    // unticking converts back.
    f.CBPixels->click();
    const QPoint origine = repere.MondeVersPixel(0, 0);
    EXPECT_EQ(f.EdX->text(), QString::number(origine.x()));
    EXPECT_EQ(f.EdY->text(), QString::number(origine.y()));
    f.CBPixels->click();
    // Compared as a number, since the converted text need not read exactly "0".
    EXPECT_EQ(f.EdX->text().toDouble(), 0);
}

TEST_F(DialTexteTest, LeBoutonLegendeModifieLEtiquetteDeLaCourbe)
{
    auto c = std::make_shared<GCY>(QLatin1Char('Y'), 1, nouveauNumero());
    c->Libelle1 = QStringLiteral("x");
    TsaisieY fiche;
    // PrepareSaisieY fills the curve form and LitSaisieY reads it back into the curve. In between,
    // the legend button opens the text dialog handled by the callback, and that is what creates
    // the curve's Etiquette.
    PrepareSaisieY(fiche, *c, true);
    QuandModal([](QWidget* w) {
        auto* f = static_cast<Tdialogtxt*>(w);
        // In the legend use, the display group and the X position are hidden.
        EXPECT_FALSE(f->GBAffichage->isVisible());
        EXPECT_FALSE(f->EdX->isVisible());
        EXPECT_EQ(f->sujetAide(), 29);
        Tape(f->Edit1, QStringLiteral("f(&x)"));
        // dh and dv become EcartX and EcartY, and side index 1 becomes ADroite false.
        f->dh->setValue(7);
        f->dv->setValue(-2);
        f->CBCote->setCurrentIndex(1);
        Clique(f->ButOK);
    });
    fiche.BtLegendClick();
    LitSaisieY(fiche, *c, true);
    ASSERT_TRUE(c->Etiquette);
    EXPECT_EQ(c->Etiquette->GetTexte(), QStringLiteral("f(&x)"));
    EXPECT_EQ(c->Etiquette->EcartX, 7);
    EXPECT_EQ(c->Etiquette->EcartY, -2);
    EXPECT_FALSE(c->Etiquette->ADroite);
}
