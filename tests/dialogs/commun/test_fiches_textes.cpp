// Every form of the program holds its texts: its title in the title bar (with room for the
// icon and the buttons of the window manager), its captions, buttons, group titles and
// column headings whole. Each form is shown as the program shows it, under its own titles and under the
// ones its openers give it.
#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QSet>
#include <QTableWidget>
#include <functional>

#include "dialogs/aide/apropos.h"
#include "dialogs/aires/inequations.h"
#include "dialogs/aires/plaques.h"
#include "dialogs/commun/choixtrace.h"
#include "dialogs/commun/dialogues.h"
#include "dialogs/commun/parametresmanuels.h"
#include "dialogs/commun/processusdynamique.h"
#include "dialogs/commun/stylepoints.h"
#include "dialogs/commun/titre.h"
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
#include "dialogs/courbes/suites.h"
#include "dialogs/documents/commentaires.h"
#include "dialogs/documents/editeur.h"
#include "dialogs/documents/impressiontraces.h"
#include "dialogs/documents/selectionfenetres.h"
#include "dialogs/feuille/echantillons.h"
#include "dialogs/operations/binaires.h"
#include "dialogs/operations/derivees_regressions.h"
#include "dialogs/operations/distancescourbes.h"
#include "dialogs/operations/echantillonnagetfd.h"
#include "dialogs/operations/harmonisation.h"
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
#include "dialogs/repere/imagefond.h"
#include "dialogs/repere/infodistances.h"
#include "dialogs/repere/orthonorme.h"
#include "dialogs/repere/reperage.h"
#include "dialogs/repere/taillefenetre.h"
#include "dialogs/repere/zoomautomatique.h"
#include "dialogs/son/conversionswav.h"
#include "dialogs/textes/texte.h"
#include "graph/aires/GCAire.h"
#include "graph/courbes/GCN.h"
#include "graph/document/GCDocument.h"
#include "graph/textes/GCTexte.h"

namespace {

// Adds nothing to SaisieTest; it only gives this file's test its group name.
class TextesDesFiches : public SaisieTest {};

// What the title needs in the window manager's bar: the text in a bold face of the
// program's font, and about 100 pixels for the icon and three buttons.
int LargeurTitre(const QString& titre)
{
    QFont gras = QApplication::font();
    gras.setBold(true);
    // For example, a title that is 220 pixels wide in bold needs 320, so a form 300 pixels wide is
    // reported.
    return QFontMetrics(gras).horizontalAdvance(titre) + 100;
}

// The texts of the form that do not fit: "title" or the object name and text of a
// caption, button, group title or column heading narrower than its text needs.
QStringList Coupes(QDialog& fiche)
{
    // The form is shown and the events are processed so that its layout has set the children's
    // widths before they are measured.
    fiche.show();
    QApplication::processEvents();
    QStringList coupes;
    if (fiche.width() < LargeurTitre(fiche.windowTitle()))
        coupes << QStringLiteral("titre « %1 » : %2 < %3")
                      .arg(fiche.windowTitle())
                      .arg(fiche.width())
                      .arg(LargeurTitre(fiche.windowTitle()));
    for (QWidget* w : fiche.findChildren<QWidget*>()) {
        // A child hidden inside the form is skipped, since its width means nothing while it is not
        // laid out.
        if (!w->isVisibleTo(&fiche))
            continue;
        QString texte;
        int besoin = 0;
        // Labels that wrap break their text over lines instead of cutting it, and picture labels
        // have no text width, so both are left out, as are empty labels.
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && !l->text().isEmpty() && l->pixmap().isNull()) {
            texte = l->text();
            besoin = l->minimumSizeHint().width();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            texte = b->text();
            besoin = b->minimumSizeHint().width();
        } else if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
            texte = g->title();
            // A group box's size hint covers its contents rather than its title, so the title's
            // own width plus a 16-pixel allowance is used.
            besoin = QFontMetrics(g->font()).horizontalAdvance(g->title()) + 16;
        }
        // besoin stays 0 for every other kind of widget, so only labels, buttons and group titles
        // are compared; e.g. a button 60 wide whose hint is 75 gives "ButOK « OK » : 60 < 75".
        if (besoin > 0 && w->width() < besoin)
            coupes << QStringLiteral("%1 « %2 » : %3 < %4").arg(w->objectName(), texte).arg(w->width()).arg(besoin);
    }
    // The headings of the grids' columns.
    for (QTableWidget* grille : fiche.findChildren<QTableWidget*>()) {
        QHeaderView* entete = grille->horizontalHeader();
        // A hidden grid or a hidden header shows no headings to cut.
        if (!grille->isVisibleTo(&fiche) || !entete->isVisible())
            continue;
        for (int i = 0; i < grille->columnCount(); ++i) {
            const QTableWidgetItem* item = grille->horizontalHeaderItem(i);
            // A column without a header item is skipped; a section narrower than its hint is
            // reported with the grid's name and the heading.
            if (item && !item->text().isEmpty() && entete->sectionSize(i) < entete->sectionSizeHint(i))
                coupes << QStringLiteral("%1 colonne « %2 » : %3 < %4")
                              .arg(grille->objectName(), item->text())
                              .arg(entete->sectionSize(i))
                              .arg(entete->sectionSizeHint(i));
        }
    }
    // The form is hidden again so that the next title is measured from a fresh show.
    fiche.hide();
    return coupes;
}

}  // namespace

TEST_F(TextesDesFiches, ChaqueFicheTientSonTitreEtSesLibelles)
{
    // These objects are what the forms edit; the factories capture them by reference, so they must
    // outlive the loop.
    GCAire aire(1, 1);
    GCDocument document{1, 400, 400};
    GCTexte texte(1, QStringLiteral("0"), QStringLiteral("0"), true, Police());
    TextesAux aux;
    aux.fill(QStringLiteral("0"));
    FeuilleValeurs feuille;
    feuille.x = {1, 2};
    feuille.y = {3, 4};
    StatistiquesDeux statistiques{};
    ParametresSelection selection;
    // Any index gets the same one-line list, which is enough to fill the selector's lists.
    selection.entrees = [](int) { return QStringList{QStringLiteral("1: y=x")}; };
    ParametresOperBinaire binaire;
    binaire.entrees = [](int) { return QStringList{QStringLiteral("1: y=x")}; };

    // A factory and the extra titles under which that form is measured.
    struct Fiche {
        std::function<QDialog*()> fabrique;
        // Each of these is checked after the form's own title, so a form with two opener titles is
        // measured three times.
        QStringList titres;   // the titles its openers give it
    };
    // Each factory returns a new dialog that the loop takes ownership of.
    const std::vector<Fiche> fiches = {
        {[&] { return new TSaisAire(aire, true); }, {}},
        {[] { return new TRepAvert; }, {}},
        {[&] { return new TFormImp(document, 400); }, {}},
        {[] { return new THarmoTr; }, {}},
        {[] { return new TDist2; }, {}},
        {[] { return new TQCForm; }, {}},
        {[] { return new TApropos; }, {}},
        {[] { return new TAssoPP(QStringLiteral("aucun"), QStringLiteral("aucun")); }, {}},
        {[] { return new TVisuCach; }, {}},
        {[] { return new Tchxflech; }, {}},
        {[] { return new TcoefEchn; }, {}},
        {[] { return new TPPtip; }, {}},
        {[] { return new TCondInit(3); }, {}},
        {[] { return new TAttachCrb; }, {}},
        {[] { return new TDefOptions; }, {}},
        {[] { return new TCrbToWav; }, {}},
        {[] { return new TWavToTxt; }, {}},
        {[] { return new TReperage; }, {}},
        {[&] { return new Tdialogtxt(texte, UsageTexte::Libre, ContexteTexte()); }, {}},
        {[] { return new Tdialogtitre(QStringLiteral("Insérer un titre au document"), QStringLiteral("Titre ?"), {}); },
         {}},
        {[] { return new TCoeffZoom; }, {}},
        {[] { return new Tinfodist(0, 0, 1, 1); }, {}},
        {[] { return new TEditForm; }, {QStringLiteral("Touches : Paramètres")}},
        {[&] { return new TFnauxi(aux); }, {}},
        {[] { return new Tambigu(QStringLiteral("Choix d'un tracé"), {QStringLiteral("1: y=x")}); }, {}},
        {[] { return new Tgeremenu({QStringLiteral("+&Fichier")}, {}); }, {}},
        {[] { return new TMinMaxPar(0, false); }, {}},
        {[&] { return new TDefopbin(binaire); }, {QStringLiteral("Transformée de Fourier réciproque")}},
        {[] { return new TOptColImg; }, {}},
        {[] { return new Tparaauto; }, {}},
        {[] { return new Tparamanu; }, {}},
        {[] { return new TdefPar(QStringLiteral("Ajouter un paramètre")); }, {QStringLiteral("Modifier un paramètre")}},
        {[] { return new TAssoPar(QStringLiteral("vitesse"), 'V'); }, {}},
        {[] { return new Tparperso; }, {}},
        {[] { return new TTypePer; }, {}},
        {[] { return new TsaisPrDyn; }, {}},
        {[] { return new TOrdresDeriv; }, {}},
        {[] { return new TRegPoly; }, {}},
        {[] { return new TPlaqpoly; }, {}},
        {[] { return new TBarOutils; }, {}},
        {[] { return new TSaisCoeff; }, {}},
        {[] { return new TSaisHist; }, {}},
        {[] { return new TSaisieI; }, {}},
        {[] { return new TDicho; }, {}},
        {[] { return new TSaisieL; }, {}},
        {[] { return new TPetiq; }, {}},
        {[] { return new TsaisieY; },
         {QStringLiteral("Modifications communes"), QStringLiteral("Equation différentielle d'ordre n")}},
        {[&] { return new Tselectcrb(selection); }, {}},
        {[] { return new Tselectfen({QStringLiteral("#1: Fenêtre 1")}); }, {}},
        {[] { return new Tstylept(GCPoint()); }, {}},
        {[] { return new TtrfChro; }, {}},
        {[&] { return new TEchant({feuille}); }, {}},
        {[&] { return new TInfoStat(statistiques); }, {}},
    };
    QSet<QString> vues;
    for (const auto& [fabrique, titres] : fiches) {
        // The unique_ptr deletes each form before the next one is made.
        std::unique_ptr<QDialog> fiche(fabrique());
        ASSERT_TRUE(fiche);
        const QString classe = QString::fromLatin1(fiche->metaObject()->className());
        vues << classe;
        // The form's own title is measured first, then each title its openers set, each time on
        // the same form.
        for (const QString& titre : QStringList{fiche->windowTitle()} + titres) {
            fiche->setWindowTitle(titre);
            // The class name tells which form failed, since several may fail in one run.
            EXPECT_EQ(Coupes(*fiche), QStringList()) << classe.toStdString();
        }
    }
    // The set holds one entry per class, so equal sizes show that no class appears twice in the
    // list.
    EXPECT_EQ(vues.size(), int(fiches.size()));

    // The forms that their openers make: the window size, a sequence.
    const auto modale = [](const std::function<void()>& ouvre) {
        QStringList coupes;
        QuandModal([&](QWidget* w) {
            auto* fiche = qobject_cast<QDialog*>(w);
            // ASSERT_TRUE leaves only the handler if the modal widget is not a QDialog.
            ASSERT_TRUE(fiche);
            coupes = Coupes(*fiche);
            fiche->reject();
        });
        ouvre();
        return coupes;
    };
    int largeur = 400, hauteur = 300;
    // SaisitTailleFenetre builds its form itself and shows it modally, so it can only be measured
    // from the handler.
    EXPECT_EQ(modale([&] { SaisitTailleFenetre(nullptr, largeur, hauteur, 50, 2000); }), QStringList());
    GCN suite(QLatin1Char('N'), 1, 1, 0);
    // ModifieSuite likewise opens the sequence form modally for suite.
    EXPECT_EQ(modale([&] { ModifieSuite(suite, true); }), QStringList());
}
