// The help: every topic a command asks for opens its page at its section, the lists of
// predefined functions hold every function of the language, and no link of the pages leads
// nowhere.
#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>
#include <functional>

#include "dialogs/aide/apropos.h"
#include "dialogs/aide/fenetreaide.h"
#include "dialogs/aires/inequations.h"
#include "dialogs/aires/plaques.h"
#include "dialogs/commun/choixtrace.h"
#include "dialogs/commun/dialogues.h"
#include "dialogs/commun/etatsaisie.h"
#include "dialogs/commun/parametresmanuels.h"
#include "dialogs/commun/processusdynamique.h"
#include "dialogs/commun/stylepoints.h"
#include "dialogs/courbes/cachermontrer.h"
#include "dialogs/courbes/conditionsinitiales.h"
#include "dialogs/courbes/courbesassociees.h"
#include "dialogs/courbes/definition.h"
#include "dialogs/courbes/designation.h"
#include "dialogs/courbes/fleches.h"
#include "dialogs/courbes/fonctionsauxiliaires.h"
#include "dialogs/courbes/implicite.h"
#include "dialogs/courbes/listepoints.h"
#include "dialogs/courbes/pilotage.h"
#include "dialogs/courbes/pointsparticuliers.h"
#include "dialogs/documents/commentaires.h"
#include "dialogs/documents/impressiontraces.h"
#include "dialogs/documents/selectionfenetres.h"
#include "dialogs/feuille/echantillons.h"
#include "dialogs/operations/binaires.h"
#include "dialogs/operations/derivees_regressions.h"
#include "dialogs/operations/distancescourbes.h"
#include "dialogs/operations/echantillonnagetfd.h"
#include "dialogs/operations/histogramme.h"
#include "dialogs/operations/parametresoperation.h"
#include "dialogs/operations/periodisation.h"
#include "dialogs/operations/transfertchronique.h"
#include "dialogs/pilote_saisie.h"
#include "dialogs/reglages/barresoutils.h"
#include "dialogs/reglages/bornesparametre.h"
#include "dialogs/reglages/menus.h"
#include "dialogs/reglages/options.h"
#include "dialogs/reglages/parametresauto.h"
#include "dialogs/reglages/parametresperso.h"
#include "dialogs/repere/infodistances.h"
#include "dialogs/repere/reperage.h"
#include "dialogs/repere/zoomautomatique.h"
#include "dialogs/textes/texte.h"
#include "expression/catalogue.h"
#include "graph/aires/GCProcDyn.h"
#include "graph/courbes/GCN.h"
#include "graph/courbes/pointscourbe.h"
#include "graph/document/GCDocument.h"
#include "graph/repere/GCRepere.h"
#include "graph/textes/GCTexte.h"

namespace {

class AideTest : public ::testing::Test {
protected:
    EtatNeuf<reinitialiseSaisie> etat_;
};

// The text of the block that holds that anchor (the heading of the section), or the first
// block when the anchor is empty; "?" when no block holds it.
QString TitreALAncre(const QTextDocument& document, const QString& ancre)
{
    if (ancre.isEmpty())
        return document.begin().text().trimmed();
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(ancre))
                return b.text().trimmed();
    return QStringLiteral("?");
}

// Whether the heading of that section lies in the help's view.
bool SectionEnVue(const TAide& aide, const QString& ancre)
{
    const QTextDocument& document = *aide.Texte->document();
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(ancre))
                return aide.Texte->viewport()->rect().contains(aide.Texte->cursorRect(QTextCursor(b)).center());
    return false;
}

QString TexteBrut(const QString& page)
{
    QTextDocument document;
    document.setHtml(TexteHtmlAide(page));
    return document.toPlainText();
}

}  // namespace

// Each topic number that the menus, F1 and the Aide buttons ask for opens, in the one help
// window, the page and the section written for it.
TEST_F(AideTest, ChaqueSujetDemandeOuvreSaPageASaSection)
{
    // The text dialog asks for the topic of the group it shows.
    const auto boutonTexte = [](UsageTexte usage) {
        return [usage] {
            GCTexte texte(1, QStringLiteral("0"), QStringLiteral("0"), true, Police());
            Tdialogtxt f(texte, usage, ContexteTexte());
            f.show();
            Clique(Enfant<QPushButton>(&f, "aide"));
        };
    };
    const auto sujet = [](int n) { return [n] { MontreAide(n); }; };
    const struct {
        std::function<void()> geste;
        const char* page;
        const char* ancre;
        const char* titre;
    } cas[] = {
        {sujet(SujetsAide::Sommaire), "sommaire.html", "", "Aide de VIRK"},
        {sujet(SujetsAide::FonctionsUneVariable), "fonctions1.html", "", "Fonctions prédéfinies d'une variable"},
        {sujet(SujetsAide::FonctionsDeuxVariables), "fonctions2.html", "", "Fonctions prédéfinies de deux variables"},
        {sujet(SujetsAide::AxeX), "repere.html", "axe-x", "L'axe des abscisses"},
        {sujet(SujetsAide::AxeY), "repere.html", "axe-y", "L'axe des ordonnées"},
        {sujet(SujetsAide::Unites), "repere.html", "unites", "Réduire et augmenter les unités"},
        {sujet(SujetsAide::Norme), "repere.html", "norme", "Repère normé"},
        {sujet(SujetsAide::SaisieGraphique), "souris.html", "saisie",
         "Dessiner une courbe à la souris : point par point et ligne brisée"},
        {sujet(SujetsAide::MainLevee), "souris.html", "main-levee", "Tracer à main levée"},
        {sujet(SujetsAide::Regressions), "operations.html", "regressions", "Régressions"},
        {sujet(SujetsAide::Primitives), "operations.html", "primitive", "Primitives"},
        {sujet(SujetsAide::VariationParametres), "parametres.html", "variation", "La barre de variation des paramètres"},
        {boutonTexte(UsageTexte::Libre), "textes.html", "affichage", "Affichage particulier : des valeurs calculées"},
        {boutonTexte(UsageTexte::EtiquetteCourbe), "textes.html", "decalage", "Légende des points d'une courbe"},
        {boutonTexte(UsageTexte::Titre), "textes.html", "", "Les textes"},
        // A number no command asks for: the contents.
        {sujet(99), "sommaire.html", "", "Aide de VIRK"},
    };
    TAide* premiere = nullptr;
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.page) + "#" + c.ancre);
        c.geste();
        TAide* aide = FenetreAide();
        ASSERT_NE(aide, nullptr);
        EXPECT_TRUE(aide->isVisible());
        const QUrl source = aide->Texte->source();
        EXPECT_EQ(source.fileName(), c.page);
        EXPECT_EQ(source.fragment(), c.ancre);
        EXPECT_EQ(TitreALAncre(*aide->Texte->document(), c.ancre), QString::fromUtf8(c.titre));
        // The same window serves every topic while it lives.
        if (!premiere && !aide->parentWidget()) {
            premiere = aide;
        } else if (premiere && !aide->parentWidget()) {
            EXPECT_EQ(aide, premiere);
        }
    }
    // The contents page reached, the way back goes through the pages seen.
    TAide* aide = FenetreAide();
    ASSERT_NE(aide, nullptr);
    EXPECT_TRUE(aide->Precedent->isEnabled());
    Clique(aide->Precedent);
    EXPECT_EQ(aide->Texte->source().fileName(), QStringLiteral("textes.html"));
    Clique(aide->BoutonSommaire);
    EXPECT_EQ(aide->Texte->source().fileName(), QStringLiteral("sommaire.html"));
}

// The two lists are made from the language's own table: every function it reads is there,
// written as the parser reads its name, with what it computes and where it is defined; the
// index of the contents page gives each one too.
TEST_F(AideTest, LesListesDeFonctionsDonnentToutesLesFonctionsDuLangage)
{
    const QString une = TexteBrut(QStringLiteral("fonctions1.html"));
    const QString deux = TexteBrut(QStringLiteral("fonctions2.html"));
    const QString sommaire = TexteBrut(QStringLiteral("sommaire.html"));
    const auto verifie = [&](const FicheFonction& f, const QString& liste) {
        const QString ecriture = QString::fromUtf8(f.ecriture);
        SCOPED_TRACE(ecriture.toStdString());
        EXPECT_TRUE(liste.contains(ecriture));
        EXPECT_TRUE(sommaire.contains(ecriture));
        EXPECT_TRUE(liste.contains(QString::fromUtf8(f.calcul)));
        if (f.domaine) {
            EXPECT_TRUE(liste.contains(QString::fromUtf8(f.domaine)));
        }
        for (const char* m : {f.message, f.message2})
            if (m) {
                EXPECT_TRUE(liste.contains(QStringLiteral("« ") + QString::fromUtf8(m) + QStringLiteral(" »")));
            }
        // A name of letters is written as the parser matches it, in lower case.
        const QString nom = QString::fromLatin1(f.nom);
        if (QRegularExpression(QStringLiteral("^[A-Z][A-Z0-9]*$")).match(nom).hasMatch()) {
            EXPECT_TRUE(ecriture.startsWith(nom.toLower() + QLatin1Char('('))) << nom.toStdString();
        }
    };
    for (int code = UF0; code < NbCodesUnaires; ++code)
        verifie(FichesUnaires[code], une);
    for (int code = BARG; code < NbCodesBinaires; ++code)
        verifie(FichesBinaires[code], deux);
    // The operators are on the page on writing formulas.
    const QString formules = TexteBrut(QStringLiteral("formules.html"));
    for (const FicheFonction* f : {&FichesBinaires[BDivise], &FichesBinaires[BPuissance], &FichesUnaires[UMoins]})
        EXPECT_TRUE(formules.contains(QString::fromUtf8(f->calcul)) && formules.contains(QString::fromUtf8(f->message ? f->message : f->ecriture)))
            << f->ecriture;
}

// Every link of every page, generated ones included, leads to a page of the help and, when
// it names a section, to a section that page has; the contents list every page.
TEST_F(AideTest, LesLiensDesPagesMenentADesSectionsQuiExistent)
{
    QStringList pages = PagesAide();
    pages << QStringLiteral("sommaire.html");
    const QString sommaire = TexteHtmlAide(QStringLiteral("sommaire.html"));
    static const QRegularExpression lien(QStringLiteral("href=\"([^\"#]*)(?:#([^\"]*))?\""));
    int liens = 0;
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QString html = TexteHtmlAide(page);
        ASSERT_FALSE(html.isEmpty());
        if (page != QLatin1String("sommaire.html")) {
            EXPECT_TRUE(sommaire.contains(QStringLiteral("href=\"%1\"").arg(page)));
        }
        for (auto it = lien.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString cible = m.captured(1).isEmpty() ? page : m.captured(1);
            const QString ancre = m.captured(2);
            SCOPED_TRACE((cible + QLatin1Char('#') + ancre).toStdString());
            ++liens;
            ASSERT_TRUE(pages.contains(cible));
            if (!ancre.isEmpty()) {
                const QString vise = TexteHtmlAide(cible);
                EXPECT_TRUE(vise.contains(QStringLiteral("id=\"%1\"").arg(ancre))
                            || vise.contains(QStringLiteral("name=\"%1\"").arg(ancre)));
            }
        }
    }
    EXPECT_GT(liens, 100);
    EXPECT_TRUE(TexteHtmlAide(QStringLiteral("absente.html")).isEmpty());
}

// F1 in a dialog, from any of its fields, opens the page of the help that describes it, at
// a section the page has; a dialog the help does not describe opens nothing.
TEST_F(AideTest, F1DansChaqueBoiteOuvreLaPageQuiLaDecrit)
{
    GCProcDyn aire(1, QLatin1Char('I'), 1);
    GCDocument document{1, 400, 400};
    GCTexte texte(1, QStringLiteral("0"), QStringLiteral("0"), true, Police());
    ParametresSelection selection;
    selection.entrees = [](int) { return QStringList(); };
    ParametresOperBinaire binaire;
    binaire.entrees = [](int) { return QStringList(); };
    using Fabrique = std::function<QDialog*()>;
    const std::pair<Fabrique, const char*> cas[] = {
        {[] { return new TApropos; }, nullptr},
        {[] { return new TsaisieY; }, "courbes.html#definition"},
        {[] { return new Tchxflech; }, "courbes.html#definition"},
        {[] { return new TSaisieI; }, "courbes.html#genres"},
        {[] { return new TDicho; }, "courbes.html#genres"},
        {[] { return new TCondInit(3); }, "courbes.html#genres"},
        {[] { return new TSaisieL; }, "courbes.html#listes"},
        {[] { return new TPetiq; }, "courbes.html#listes"},
        {[] { return new Tstylept(GCPoint()); }, "courbes.html#listes"},
        {[] { return new TVisuCach; }, "courbes.html#gerer"},
        {[] { return new TPPtip; }, "courbes.html#gerer"},
        {[] { return new TFnauxi(TextesAux()); }, "courbes.html#gerer"},
        {[] { return new TtrfChro; }, "courbes.html#gerer"},
        {[&] { return new TSaisAire(aire, true); }, "aires.html#inequations"},
        {[] { return new TPlaqpoly; }, "aires.html#plaques"},
        {[] { return new TsaisPrDyn; }, "aires.html#processus"},
        {[] { return new TReperage; }, "repere.html#dialogue"},
        {[] { return new TCoeffZoom; }, "repere.html#zoom"},
        {[&] { return new Tdialogtxt(texte, UsageTexte::Libre, ContexteTexte()); }, "textes.html#affichage"},
        {[] { return new TEchant({}); }, "feuille.html"},
        {[] { return new TInfoStat(StatistiquesDeux()); }, "feuille.html#boutons"},
        {[] { return new TSaisHist; }, "feuille.html#boutons"},
        {[] { return new Tparamanu; }, "parametres.html#familles"},
        {[] { return new Tparaauto; }, "parametres.html#familles"},
        {[] { return new TMinMaxPar(0, false); }, "parametres.html#lettres"},
        {[] { return new Tparperso; }, "parametres.html#personnels"},
        {[] { return new TdefPar(QStringLiteral("alpha")); }, "parametres.html#personnels"},
        {[] { return new TAssoPar(QStringLiteral("alpha"), 'A'); }, "parametres.html#personnels"},
        {[] { return new TAssoPP(QStringLiteral("aucun"), QStringLiteral("aucun")); }, "parametres.html#personnels"},
        {[&] { return new Tselectcrb(selection); }, "operations.html#designation"},
        {[] { return new TTypePer; }, "operations.html#une-courbe"},
        {[&] { return new TDefopbin(binaire); }, "operations.html#deux-courbes"},
        {[] { return new TDist2; }, "operations.html#deux-courbes"},
        {[] { return new TOrdresDeriv; }, "operations.html#derivee"},
        {[] { return new TRegPoly; }, "operations.html#regressions"},
        {[] { return new TSaisCoeff; }, "operations.html#transformees"},
        {[] { return new TcoefEchn; }, "operations.html#transformees"},
        {[] { return new Tambigu(QStringLiteral("Choix d'un tracé"), {}); }, "souris.html#clics"},
        {[] { return new TAttachCrb; }, "souris.html#mesures"},
        {[] { return new Tinfodist(0, 0, 1, 1); }, "souris.html#mesures"},
        {[] { return new Tselectfen({}); }, "documents.html#enregistrer"},
        {[&] { return new TFormImp(document, 400); }, "documents.html#image"},
        {[] { return new TQCForm; }, "documents.html#commentaires"},
        {[] { return new TDefOptions; }, "documents.html#options"},
        {[] { return new Tgeremenu({}, {}); }, "documents.html#options"},
        {[] { return new TBarOutils; }, "documents.html#options"},
    };
    const auto section = [](const QString& page) {
        QTextDocument d;
        d.setHtml(TexteHtmlAide(page.section(QLatin1Char('#'), 0, 0)));
        return TitreALAncre(d, page.section(QLatin1Char('#'), 1));
    };
    for (const auto& [fabrique, page] : cas) {
        std::unique_ptr<QDialog> d(fabrique());
        SCOPED_TRACE(d->windowTitle().toStdString());
        d->show();
        QWidget* champ = d->findChild<QLineEdit*>();
        QTest::keyClick(champ ? champ : d.get(), Qt::Key_F1);
        if (!page) {
            EXPECT_EQ(FenetreAide(), nullptr);
            continue;
        }
        ASSERT_NE(FenetreAide(), nullptr);
        EXPECT_EQ(FenetreAide()->Texte->source().toString(), QStringLiteral("qrc:/aide/") + QString::fromLatin1(page));
        EXPECT_NE(section(QString::fromLatin1(page)), "?");
    }
    // The curve dialog and the parameters of a unary operation open the section of that
    // operation: one the help has.
    for (int code = 0; code < 63; ++code)
        EXPECT_NE(section(PageAideOperation(code)), "?") << code;
}

// What the pages say the program does, it does: the boxes the page on the curve dialog names
// are boxes that dialog shows; the examples of a recurrence are the terms the program
// computes; a pupil's reduced menus from the command line are told.
TEST_F(AideTest, LAideDitCeQueFaitLeProgramme)
{
    const QString courbes = TexteHtmlAide(QStringLiteral("courbes.html"));
    const auto section = [&](const char* ancre) {
        const qsizetype debut = courbes.indexOf(QStringLiteral("id=\"%1\"").arg(QLatin1String(ancre)));
        return courbes.mid(debut, courbes.indexOf(QStringLiteral("<h2"), debut) - debut);
    };
    const QString definition = section("definition");
    TsaisieY dialogue;
    int nommees = 0;
    for (const QCheckBox* c : dialogue.findChildren<QCheckBox*>())
        if (definition.contains(QStringLiteral("<b>") + c->text().remove(QLatin1Char('&')) + QStringLiteral("</b>"))) {
            ++nommees;
            EXPECT_TRUE(c->isVisibleTo(&dialogue)) << c->text().toStdString();
        }
    EXPECT_GE(nommees, 3);
    EXPECT_TRUE(section("gerer").contains(QStringLiteral("<b>Tracé muet</b>")));

    // "<b>f</b> donne u0, u1, ..." with No = 0 and Uo = 1.
    static const QRegularExpression exemple(QStringLiteral("<b>([^<]+)</b>\\s+donne\\s+([-0-9, ]+)"));
    GCRepere repere(true, 600, 400);
    QImage image(620, 420, QImage::Format_RGB32);
    QPainter peintre(&image);
    int exemples = 0;
    for (auto it = exemple.globalMatch(section("suites")); it.hasNext(); ++exemples) {
        const QRegularExpressionMatch m = it.next();
        const QStringList attendus = m.captured(2).split(QStringLiteral(", "), Qt::SkipEmptyParts);
        GCN suite(QLatin1Char('N'), 1, 100 + exemples, 2);
        suite.FixeLibelles(QStringLiteral("n"), m.captured(1));
        suite.FixeConditions(QStringLiteral("20"), QStringLiteral("0"), QStringLiteral("1"));
        suite.FixeIterationsVisibles(QStringLiteral("0"), QString::number(attendus.size() - 1));
        suite.Trace(peintre, repere);
        QStringList termes;
        for (const PointCourbe& p : LitFichierPoints(suite.NomFichier()).points)
            termes << QString::number(p.y);
        EXPECT_EQ(termes, attendus) << m.captured(1).toStdString();
    }
    EXPECT_GE(exemples, 3);

    const QString documents = TexteHtmlAide(QStringLiteral("documents.html"));
    EXPECT_TRUE(documents.contains(QStringLiteral("<b>virk cours.vrk eleve.txt</b>")));
}

// F1 in a dialog while the help, minimised, shows another page: the help comes back at the
// dialog's section; when the dialog closes (Échap), the help stays.
TEST_F(AideTest, AideDUneFicheRevientASaSectionEtSurvitALaFiche)
{
    MontreAidePage(QStringLiteral("fonctions1.html"));
    QApplication::processEvents();
    FenetreAide()->showMinimized();
    QApplication::processEvents();
    auto* fiche = new QDialog;
    AideParF1(fiche, QStringLiteral("courbes.html#definition"));
    bool enVue = false, dansLaFiche = false;
    QuandModal([&](QWidget* w) {
        QTest::keyClick(w, Qt::Key_F1);
        QApplication::processEvents();
        TAide* aide = FenetreAide();
        ASSERT_NE(aide, nullptr);
        enVue = aide->isVisible() && !aide->isMinimized() && SectionEnVue(*aide, QStringLiteral("definition"));
        dansLaFiche = aide->parentWidget() == w;
        // Back in the dialog, Échap.
        w->activateWindow();
        QApplication::processEvents();
        QTest::keyClick(w, Qt::Key_Escape);
        if (w->isVisible()) {
            ADD_FAILURE() << "Échap n'a pas fermé la boîte";
            static_cast<QDialog*>(w)->reject();
        }
    });
    fiche->exec();
    delete fiche;
    EXPECT_TRUE(enVue);
    EXPECT_TRUE(dansLaFiche);
    ASSERT_NE(FenetreAide(), nullptr);
    EXPECT_TRUE(FenetreAide()->isVisible());
    EXPECT_EQ(FenetreAide()->parentWidget(), nullptr);
    EXPECT_EQ(FenetreAide()->Texte->source().fragment(), QStringLiteral("definition"));
}
