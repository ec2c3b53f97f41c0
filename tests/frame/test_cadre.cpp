// The frame window: start-up with and without settings, its windows and menus, the
// warnings panel, the messages of the graph objects, and the end of the program.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include "dialogs/aide/fenetreaide.h"
#include "dialogs/commun/dialogues.h"
#include "dialogs/commun/fiches.h"
#include "dialogs/pilote_saisie.h"
#include "frame/Main.h"
#include "graph/aires/GCAire.h"
#include "graph/courbes/GCCourbe.h"
#include "graph/courbes/GCDessin.h"
#include "graph/repere/GCRepere.h"
#include "outils_cadre.h"
#include "window/fenetre.h"

namespace {

// Collects the texts of the menu bar's visible top-level actions, in bar order, so a test compares
// the menus a user actually sees; hidden ones are left out.
QStringList TitresMenus(QMenuBar* barre)
{
    QStringList titres;
    for (QAction* a : barre->actions())
        if (a->isVisible())
            titres << a->text();
    return titres;
}

// A frame whose save command gives the answer the test chooses.
class CadreSauvegarde : public TMainForm {
public:
    using TMainForm::TMainForm;
    // The answer each call to the save command gives; it starts as cancelled until a test chooses
    // another.
    ResultatSauvegarde resultat = ResultatSauvegarde::Annule;
    // Counts how many times the frame asked for a save, so a test can tell whether closing went
    // through the save and how often.
    int appels = 0;
    // Replaces the real save: it writes nothing and only records the call and returns the chosen
    // answer.
    ResultatSauvegarde FileSaveItemClick() override
    {
        ++appels;
        return resultat;
    }
};

// A bare dialog type with no content of its own. It is used only to check which colour a dialog
// takes when shown. Q_OBJECT in a source file is why the moc output is included at the end.
class TDialogueEssai : public QDialog {
    Q_OBJECT
};

// Test fixture that adds a start with the save-overriding frame and paths inside the fixture's
// temporary folder.
class Cadre : public CadreEssai {
protected:
    // Builds a CadreSauvegarde from the fixture's options and hands it to cadre, which deletes any
    // frame started before. It then runs pending events before returning. The reference stays
    // valid only as long as cadre keeps this frame.
    CadreSauvegarde& demarreSauvegarde()
    {
        auto* c = new CadreSauvegarde(options());
        cadre.reset(c);
        TraiteEvenements();
        return *c;
    }
    // Joins a file name to the fixture's temporary folder, where the session logs and the settings
    // checks land.
    QString cheminTemp(const QString& nom) const { return QDir(temp.path()).filePath(nom); }
};

}  // namespace

// With no settings file the frame opens one window with the default title, size and colour, and
// shows no message.
TEST_F(Cadre, SansReglagesLaPremiereFenetrePrendLesDefauts)
{
    TMainForm& f = demarre();
    f.show();
    TraiteEvenements();
    EXPECT_EQ(f.windowTitle(), "VIRK v. 4.26");
    EXPECT_TRUE(repondeur.textes.isEmpty()) << repondeur.textes.join('|').toStdString();

    ASSERT_EQ(f.fenetres().size(), 1);
    TForm1* fenetre = f.fenetres().front();
    EXPECT_EQ(fenetre->titre(), "Fenêtre 1");
    EXPECT_EQ(fenetre->numero(), 1);
    EXPECT_EQ(f.zoneMdi()->subWindowList().front()->windowTitle(), "Fenêtre 1");
    EXPECT_EQ(fenetre->size(), QSize(520, 520));
    EXPECT_EQ(fenetre->couleurFond(), QColor(Qt::white));
    EXPECT_EQ(f.fenetreActive(), fenetre);
    // The counter holds the number the next window will take: one window made, so it reads 2.
    EXPECT_EQ(f.CompteurFenetres, 2);
    // The menu file setting keeps its backslash form, not a path of the host system.
    EXPECT_EQ(f.parametres().FichierMenus, "Menus\\defaut.txt");
    // Stored as written on every machine: the window's documents hold the same text.
    EXPECT_TRUE(fenetre->EcrireFenetre().contains("\\Menus\\defaut.txt"));
    // With no settings the dialog colour keeps its built-in default.
    EXPECT_EQ(CouleurFiche(), 0xA0C9F1u);

    // By default only the standard bar and the status bar show; the other bars and the warnings
    // panel stay hidden.
    EXPECT_FALSE(f.SpeedPanel()->isHidden());
    EXPECT_FALSE(f.statusBar()->isHidden());
    EXPECT_TRUE(f.TransfoBar()->isHidden());
    EXPECT_TRUE(f.Op1Bar()->isHidden());
    EXPECT_TRUE(f.SupplBar()->isHidden());
    EXPECT_TRUE(f.Panel1()->isHidden());

    // Folders, logs and the values drawings share.
    EXPECT_EQ(f.DossierProgramme(), QDir::cleanPath(programme.path()));
    // The working folder is a subfolder of the temporary folder and exists as soon as the frame
    // does.
    EXPECT_EQ(etatGraphe().DossierTemp, QDir::cleanPath(temp.path()));
    EXPECT_TRUE(etatGraphe().DossierTravail.startsWith(etatGraphe().DossierTemp + "/"));
    EXPECT_TRUE(QFileInfo(etatGraphe().DossierTravail).isDir());
    // Each log starts with a single header line holding the date.
    ASSERT_EQ(etatGraphe().JournalCourbes.size(), 1);
    EXPECT_TRUE(etatGraphe().JournalCourbes.front().startsWith("Date : "));
    ASSERT_EQ(f.JournalSession.size(), 1);
    EXPECT_TRUE(f.JournalSession.front().startsWith("Date : "));
    // Starting the frame gives the graph objects an interlocutor to send their messages through.
    EXPECT_EQ(etatGraphe().interlocuteur != nullptr, true);
    // The shared list of drawings holds the drawing of the only window, the same object and not a
    // copy.
    ASSERT_EQ(etatGraphe().dessins.size(), 1u);
    EXPECT_EQ(etatGraphe().dessins.front(), &fenetre->Dessin());
}

// The working folder that a crashed run left (its point caches) goes after the frame is
// made and shown, not before: the start never waits for it.
TEST_F(Cadre, DossierDUneSessionPlanteeEffaceApresLeDemarrage)
{
    // Fills a folder of the temporary area with fifty point-cache files, as a run that ended
    // without cleaning up would leave.
    const QString mort = cheminTemp("travail-plante");
    ASSERT_TRUE(QDir().mkpath(mort));
    for (int k = 0; k < 50; ++k) {
        QFile f(QDir(mort).filePath(QStringLiteral("f1crb%1.pts").arg(k)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Backdates the folder by one hour, so it looks left over from an earlier run rather than in
    // use by this one.
    std::filesystem::last_write_time(mort.toStdString(), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // Only constructed, not shown: the folder must still be there afterwards, which proves the
    // constructor does not remove it.
    cadre = std::make_unique<TMainForm>(options());
    EXPECT_TRUE(QFileInfo::exists(mort));
    cadre->show();
    TraiteEvenements();
    // Waits until the folder cleanup has run before the folder is checked.
    AttendNettoyageDossiers();
    EXPECT_FALSE(QFileInfo::exists(mort));
    // The cleanup spares the working folder of the current session.
    EXPECT_TRUE(QFileInfo(etatGraphe().DossierTravail).isDir());
}

TEST_F(Cadre, DossierTemporaireImpossibleSignaleAuDemarrage)
{
    // A plain file is written where a folder should be, so a temporary folder beneath it cannot be
    // created.
    EcritOctetsEssai(cheminTemp("fichier"), "x");
    OptionsCadre o = options();
    o.dossierTemp = cheminTemp("fichier/temp");
    cadre = std::make_unique<TMainForm>(o);
    TraiteEvenements();
    // The failure gives exactly one message, and the frame still opens its first window.
    ASSERT_EQ(repondeur.textes.size(), 1) << repondeur.textes.join('|').toStdString();
    EXPECT_TRUE(repondeur.textes[0].startsWith("Le dossier temporaire")) << repondeur.textes[0].toStdString();
    EXPECT_EQ(cadre->fenetres().size(), 1);
}

TEST_F(Cadre, ReglagesFaconnentLeCadreEtLesNouvellesFenetres)
{
    // Every key is set to a value unlike the default. The status-bar value carries a trailing
    // space to test how values are matched.
    EcritOctetsEssai(cheminIni(), "[Menus]\r\nmenu=Menus\\perso.txt\r\n[Couleurs]\r\nCouleurFiche=$00FF0000\r\n"
                                  "[Barres d'outils]\r\nAvertissement=1\r\nStandard=0\r\nOp\xE9Sur1crb=1\r\n"
                                  "TransfoG\xE9om=0\r\nTransfoSupp=1\r\nBarreEtat=1 \r\n"
                                  "[Fenetre]\r\nTitre=TP de seconde\r\nCouleur=clYellow\r\nLargeur=640\r\nHauteur=480\r\n"
                                  "[Rep\xE8re]\r\nPolair=1\r\n");
    TMainForm& f = demarre();
    f.show();
    TraiteEvenements();
    TForm1* fenetre = f.fenetres().front();
    EXPECT_EQ(fenetre->titre(), "TP de seconde");
    EXPECT_EQ(fenetre->size(), QSize(640, 480));
    EXPECT_EQ(fenetre->couleurFond(), QColor(Qt::yellow));
    EXPECT_TRUE(fenetre->Repere().EstPolaire());
    EXPECT_EQ(f.parametres().FichierMenus, "Menus\\perso.txt");
    EXPECT_EQ(CouleurFiche(), 0xFF0000u);
    EXPECT_TRUE(f.SpeedPanel()->isHidden());
    EXPECT_FALSE(f.Op1Bar()->isHidden());
    EXPECT_TRUE(f.TransfoBar()->isHidden());
    EXPECT_FALSE(f.SupplBar()->isHidden());
    // A value with a trailing space does not turn the status bar on.
    EXPECT_TRUE(f.statusBar()->isHidden());  // "1 " is not "1"
    // The warnings panel waits for a line, whatever the file says.
    EXPECT_TRUE(f.Panel1()->isHidden());
    // The warnings switch still follows the file, even though the panel itself stays hidden.
    EXPECT_TRUE(f.AvertissementsActifs);
    // "1 " is reported once the frame runs, and the menu file that is not there.
    ASSERT_EQ(repondeur.textes.size(), 2);
    // One message names the malformed key; the other replaces the missing menu file.
    EXPECT_EQ(repondeur.textes.filter("BarreEtat").size(), 1);
    EXPECT_EQ(repondeur.textes.count("Fichier Menus\\perso.txt introuvable, remplacé par defaut.txt"), 1);
}

// The menu of the bars lists the four, also those not shown yet; one shown from it takes
// its place in its area (the operations on one curve before the further transformations,
// whichever came first) and its buttons.
TEST_F(Cadre, MenuDesBarresLesListeToutesEtLesMontreALeurPlace)
{
    // Only the standard bar and the further-transformations bar are shown by these settings.
    EcritOctetsEssai(cheminIni(), "[Barres d'outils]\r\nAvertissement=0\r\nStandard=1\r\nOp\xE9Sur1crb=0\r\n"
                                  "TransfoG\xE9om=0\r\nTransfoSupp=1\r\nBarreEtat=1\r\n");
    TMainForm& f = demarre();
    f.resize(1200, 900);
    f.show();
    TraiteEvenements();
    // The popup menu belongs to the caller, so the unique_ptr deletes it when the test ends.
    const std::unique_ptr<QMenu> menu(f.createPopupMenu());
    const QList<QAction*> articles = menu->actions();
    // Four entries: the tool bars alone, with the status bar not listed.
    ASSERT_EQ(articles.size(), 4);
    QStringList etats;
    for (const QAction* a : articles)
        etats << a->text() + (a->isChecked() ? "+" : "-");
    // Entries come in a fixed order, and each is checked exactly when its bar is shown.
    EXPECT_EQ(etats.join(' '), "Standard+ TransfoGéom- OpéSur1crb- TransfoSupp+");

    // The third entry shows the bar of operations on one curve.
    articles[2]->trigger();
    TraiteEvenements();
    QToolBar* op1 = f.Op1Bar();
    EXPECT_FALSE(op1->isHidden());
    // The bar joins the right-hand area, above the further-transformations bar in the same column,
    // even though that bar was shown first.
    EXPECT_EQ(f.toolBarArea(op1), Qt::RightToolBarArea);
    EXPECT_EQ(op1->actions().size(), 12);
    EXPECT_EQ(op1->x(), f.SupplBar()->x());
    EXPECT_LT(op1->y(), f.SupplBar()->y());
    EXPECT_TRUE(f.TransfoBar()->isHidden());
}

TEST_F(Cadre, ReglagesVidesOuMalFormesDemarrentSurLesDefautsAvecUnMessage)
{
    // An empty settings file counts as unreadable: defaults are used and one message names the
    // file.
    EcritOctetsEssai(cheminIni(), "");
    {
        TMainForm& f = demarre();
        EXPECT_EQ(f.parametres(), ParametresIni());
        EXPECT_EQ(f.fenetres().front()->titre(), "Fenêtre 1");
        ASSERT_EQ(repondeur.textes.size(), 1);
        EXPECT_TRUE(repondeur.textes.front().contains("virk.ini"));
    }
    // Destroying the first frame before rewriting the settings file makes the second start read
    // the new content.
    cadre.reset();
    repondeur.textes.clear();
    // Mixes an unclosed section header, a width that is not a number, an oversized height, an
    // unknown colour name and a line of raw bytes.
    EcritOctetsEssai(cheminIni(), "[Fenetre\r\nLargeur=grand\r\n[Fenetre]\r\nTitre=A\r\nLargeur=x\r\nHauteur=99999999\r\n"
                                  "Couleur=violet\r\n\x01\x02\xFF\r\n");
    {
        TMainForm& f = demarre();
        f.show();
        TraiteEvenements();
        TForm1* fenetre = f.fenetres().front();
        EXPECT_EQ(fenetre->titre(), "A");
        // A width that cannot be read falls back to the default of 520.
        EXPECT_EQ(f.parametres().LargeurFenetre, 520);
        // A height that is too large is held at 8192, not refused.
        EXPECT_EQ(f.parametres().HauteurFenetre, 8192);
        EXPECT_EQ(fenetre->couleurFond(), QColor(Qt::white));
        // All the problems are gathered into a single message naming each bad key and value.
        ASSERT_EQ(repondeur.textes.size(), 1);
        const QString m = repondeur.textes.front();
        EXPECT_TRUE(m.contains("Largeur") && m.contains("Couleur") && m.contains("99999999")) << m.toStdString();
    }
}

TEST_F(Cadre, ConfigurationEcriteDepuisUneFenetreFaconneLeDemarrageSuivant)
{
    {
        TMainForm& f = demarre();
        f.show();
        TForm1* fenetre = f.fenetres().front();
        // Sets the drawing area to 640 by 480; the check just after confirms the drawing area took
        // that size.
        fenetre->fixeTailleClient(640, 480);
        fenetre->fixeTitre("Cours");
        fenetre->fixeCouleurFond(QColor(0, 128, 255));
        f.Op1Bar()->show();
        TraiteEvenements();
        ASSERT_EQ(fenetre->tailleDessin(), QSize(640, 480));
        // The command returns true once it has written the file; no file existed, so nothing was
        // asked.
        EXPECT_TRUE(f.Configuration1Click());  // no file yet: nothing to ask
        EXPECT_TRUE(repondeur.textes.isEmpty());
        ASSERT_TRUE(QFileInfo::exists(cheminIni()));

        // Replacing the file is asked; No writes nothing.
        const QByteArray avant = OctetsDe(cheminIni());
        fenetre->fixeTitre("Autre");
        // Scripts the answer to the overwrite question.
        repondeur.reponses = {QMessageBox::No};
        EXPECT_FALSE(f.Configuration1Click());
        EXPECT_EQ(repondeur.textes.back(), "Ecraser le fichier virk.ini existant?");
        EXPECT_EQ(OctetsDe(cheminIni()), avant);
        fenetre->fixeTitre("Cours");
    }
    // A new frame reads the file just written: title, size, colour and the bar shown there come
    // back.
    cadre.reset();
    repondeur.textes.clear();
    TMainForm& f = demarre();
    f.show();
    TraiteEvenements();
    EXPECT_TRUE(repondeur.textes.isEmpty()) << repondeur.textes.join('|').toStdString();
    TForm1* fenetre = f.fenetres().front();
    EXPECT_EQ(fenetre->titre(), "Cours");
    EXPECT_EQ(fenetre->size(), QSize(640, 480));
    EXPECT_EQ(fenetre->couleurFond(), QColor(0, 128, 255));
    EXPECT_FALSE(f.Op1Bar()->isHidden());
    EXPECT_FALSE(f.SpeedPanel()->isHidden());
}

TEST_F(Cadre, ConfigurationImpossibleAEcrireSignalee)
{
    TMainForm& f = demarre();
    // A folder is made at the settings file's own path, so the write must fail.
    ASSERT_TRUE(QDir().mkpath(cheminIni()));  // a folder where the file goes
    // The path exists, so the overwrite question comes first and gets Yes.
    repondeur.reponses = {QMessageBox::Yes};
    EXPECT_FALSE(f.Configuration1Click());
    // Two messages: the overwrite question, then the failure.
    ASSERT_EQ(repondeur.textes.size(), 2);
    EXPECT_TRUE(repondeur.textes.back().startsWith("Impossible d'enregistrer")) << repondeur.textes.back().toStdString();
}

TEST_F(Cadre, AvertissementsMontrentLePanneauDesQuUneLigneArrive)
{
    // The frame stays hidden: no paint empties the memo meanwhile.
    TMainForm& f = demarre();
    // The frame is never shown here, so no paint empties the warnings while the test runs.
    EXPECT_TRUE(f.Panel1()->isHidden());
    f.AjouteAvertissement("fn1");
    // The warning is stored at once, but the panel only shows once events are processed.
    EXPECT_TRUE(f.Panel1()->isHidden());  // shown outside the current event
    TraiteEvenements();
    EXPECT_FALSE(f.Panel1()->isHidden());
    EXPECT_EQ(f.MemoAvert()->toPlainText(),
              "-> Problème de calcul ! Consultez le fichier \"erreurs\" de la courbe fn1 à l'aide du menu : Infos | Erreurs.");
    // The cursor stays at the start of the memo after the text is added.
    EXPECT_EQ(f.MemoAvert()->textCursor().position(), 0);

    // The graph objects' warnings go to the same memo.
    interlocuteur().avertit("virk.ini, repère : essai");
    TraiteEvenements();
    // The second warning adds a line, making two blocks.
    EXPECT_EQ(f.MemoAvert()->document()->blockCount(), 2);

    // A window's paint empties it (each paint traces every curve again).
    emit f.fenetres().front()->videAvertissements();
    TraiteEvenements();
    EXPECT_TRUE(f.MemoAvert()->toPlainText().isEmpty());
    EXPECT_TRUE(f.Panel1()->isHidden());

    // With warnings switched off, a new warning never shows the panel.
    f.AvertissementsActifs = false;
    f.AjouteAvertissement("fn2");
    TraiteEvenements();
    EXPECT_TRUE(f.Panel1()->isHidden());
}

TEST_F(Cadre, MessagesDesObjetsGraphiquesPassentParLeCadre)
{
    demarre();
    // A graph object's message reaches the scripted box answerer with its text unchanged.
    interlocuteur().message("Tracé impossible, mère introuvable !");
    ASSERT_EQ(repondeur.textes.size(), 1);
    EXPECT_EQ(repondeur.textes.front(), "Tracé impossible, mère introuvable !");
    // Only one Yes is scripted: with the answers used up, the second question does not get Yes.
    repondeur.reponses = {QMessageBox::Yes};
    EXPECT_TRUE(interlocuteur().demandeOuiNon("Continuer ?"));
    EXPECT_FALSE(interlocuteur().demandeOuiNon("Continuer ?"));

    // A transformation to keep without a name: the box that says so is captioned
    // "Attention !".
    {
        // Removes the answerer for this block, and restores it when the block ends, so real boxes
        // open and are handled by QuandModal.
        GardeValeur<RepondeurBoites*> sansScript(etatCadre().repondeur, nullptr);
        QString titre, texte;
        // Inside the parameter dialog, ticks the keep box and presses OK with no name given. The
        // inner handler reads the warning box that opens and closes it. Cancel then closes the
        // dialog.
        QuandModal([&](QWidget* w) {
            Enfant<QCheckBox>(w, "CBsvg")->setChecked(true);
            QuandModal([&](QWidget* b) {
                titre = b->windowTitle();
                texte = static_cast<QMessageBox*>(b)->text();
                static_cast<QMessageBox*>(b)->button(QMessageBox::Ok)->click();
            }, w);
            Clique(Enfant<QPushButton>(w, "ButOK"));
            Clique(Enfant<QPushButton>(w, "ButAnnul"));
        });
        std::array<QString, 6> p;
        p.fill("0");
        QString prefixe, resume;
        // The dialog was cancelled, so the entry gives back false.
        EXPECT_FALSE(SaisieParamOper(8, prefixe, resume, p));
        EXPECT_EQ(titre, "Attention !");
        EXPECT_EQ(texte, "Vous devez donner un nom à la transformation.");

        // A short message shows its title whole: the bar needs the title in a bold face
        // and about 100 pixels for the icon and the buttons.
        const std::function<void()> boites[] = {
            [] { interlocuteur().message("Tracé impossible!"); },
            [] { DemandeOuiNonAnnuler(nullptr, "Oui ?"); },
        };
        // Each box is read and rejected, then its width is compared with its title in bold plus
        // 100 pixels.
        for (const auto& boite : boites) {
            int largeur = 0;
            QuandModal([&](QWidget* b) {
                titre = b->windowTitle();
                largeur = b->width();
                static_cast<QMessageBox*>(b)->reject();
            });
            boite();
            QFont gras = QApplication::font();
            gras.setBold(true);
            EXPECT_GE(largeur, QFontMetrics(gras).horizontalAdvance(titre) + 100) << titre.toStdString();
        }
    }

    // The help is a window of its own, at the topic asked for.
    const int avant = int(repondeur.textes.size());
    // Opening the help makes its own window at the page of the topic asked for, without any
    // message box.
    MontreAide(SujetsAide::FonctionsUneVariable);
    ASSERT_NE(FenetreAide(), nullptr);
    EXPECT_EQ(FenetreAide()->Texte->source().fileName(), "fonctions1.html");
    EXPECT_EQ(repondeur.textes.size(), avant);

    // The frame's interlocutor leaves with the frame.
    Interlocuteur* i = etatGraphe().interlocuteur;
    cadre.reset();
    EXPECT_NE(etatGraphe().interlocuteur, i);
}

TEST_F(Cadre, FenetresNumeroteesEtBarreDeMenusDeLaFenetreActive)
{
    TMainForm& f = demarre();
    f.show();
    // CreeFenetre takes its number from CompteurFenetres but does not advance it, so the caller
    // does. The counter starts at 2, so this window is 2; after the increment the next one is 3.
    TForm1* deux = f.CreeFenetre("Fenêtre 2");
    ++f.CompteurFenetres;
    TForm1* trois = f.CreeFenetre(QString());
    ++f.CompteurFenetres;
    TraiteEvenements();
    EXPECT_EQ(deux->numero(), 2);
    EXPECT_EQ(trois->numero(), 3);
    // An empty caption gives the window the title that new windows take by default.
    EXPECT_EQ(trois->titre(), "Fenêtre 1");  // no caption given: the title of new windows
    EXPECT_EQ(f.fenetreActive(), trois);
    // IndexFenetre maps a window number to its place in the list: number 2 sits at index 1, and an
    // unknown number gives -1.
    EXPECT_EQ(f.IndexFenetre(2), 1);
    EXPECT_EQ(f.IndexFenetre(7), -1);
    EXPECT_EQ(etatGraphe().dessins.size(), 3u);

    // The menu bar shows the active window's menus.
    QStringList attendus;
    // Builds the expected menu titles from the active window's own menus.
    for (QMenu* m : trois->menus())
        attendus << m->menuAction()->text();
    EXPECT_EQ(TitresMenus(f.menuBar()), attendus);

    // A closed window leaves the lists; its number never comes back.
    f.zoneMdi()->setActiveSubWindow(f.zoneMdi()->subWindowList()[1]);
    EXPECT_EQ(f.fenetreActive(), deux);
    // Deleting the sub-window closes that window and drops it from the frame's lists and the
    // shared drawings.
    delete f.zoneMdi()->subWindowList()[1];
    TraiteEvenements();
    EXPECT_EQ(f.fenetres().size(), 2);
    EXPECT_EQ(f.IndexFenetre(2), -1);
    EXPECT_EQ(etatGraphe().dessins.size(), 2u);
    // The counter reached 4 through the two increments, so the new window is 4 and number 2 is not
    // reused.
    TForm1* quatre = f.CreeFenetre(QString());
    EXPECT_EQ(quatre->numero(), 4);

    // With no window, the frame's own menus.
    for (QMdiSubWindow* s : f.zoneMdi()->subWindowList())
        delete s;
    TraiteEvenements();
    EXPECT_EQ(f.fenetreActive(), nullptr);
    EXPECT_EQ(TitresMenus(f.menuBar()), (QStringList{"&Fichier", "Fe&nêtre"}));
    EXPECT_TRUE(etatGraphe().dessins.empty());
}

TEST_F(Cadre, AnnulerLaSortieLaisseToutEnPlace)
{
    TMainForm& f = demarre();
    f.show();
    // A point-cache file that must survive a cancelled exit.
    EcritOctetsEssai(QDir(etatGraphe().DossierTravail).filePath("f1crb1.pts"), "x");
    repondeur.reponses = {QMessageBox::Cancel};
    // Cancel refuses the close. The answer is kept in ReponseQuitter, and neither the logs nor the
    // working folder are touched.
    EXPECT_FALSE(f.close());
    EXPECT_EQ(repondeur.textes.back(), "Voulez-vous sauvegarder avant de quitter ?");
    EXPECT_EQ(f.ReponseQuitter, QMessageBox::Cancel);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.fenetres().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(cheminTemp("Courbes.txt")));
    EXPECT_TRUE(QFileInfo::exists(QDir(etatGraphe().DossierTravail).filePath("f1crb1.pts")));
}

TEST_F(Cadre, RepondreNonEcritLesFichiersDeSessionEtNeVideQueLeDossierDeCetteSession)
{
    TMainForm& f = demarre();
    f.show();
    const QString travail = etatGraphe().DossierTravail;
    EcritOctetsEssai(QDir(travail).filePath("f1crb1.pts"), "x");
    // A file in the temporary folder but outside this session's working folder, which must be
    // kept.
    EcritOctetsEssai(cheminTemp("keep.pts"), "à garder");
    // Adds a line to each log to check that both are written on exit.
    etatGraphe().JournalCourbes << "Courbe fn1 : y = x²";
    f.JournalSession << "10:00:00 Courbes | Cartésienne";

    // No quits without saving: the windows close, the logs are written and only this session's
    // working folder is removed.
    repondeur.reponses = {QMessageBox::No};
    EXPECT_TRUE(f.close());
    EXPECT_EQ(repondeur.compte("Voulez-vous sauvegarder avant de quitter ?"), 1);
    EXPECT_TRUE(f.fenetres().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(travail));
    EXPECT_EQ(OctetsDe(cheminTemp("keep.pts")), "à garder");

    const QByteArray courbes = OctetsDe(cheminTemp("Courbes.txt"));
    EXPECT_TRUE(courbes.startsWith("Date : ")) << courbes.toStdString();
    // The curve log ends with the added line and CRLF line endings.
    EXPECT_TRUE(courbes.endsWith("\r\nCourbe fn1 : y = x\xB2\r\n")) << courbes.toStdString();
    const QList<QByteArray> session = OctetsDe(cheminTemp("Session.txt")).split('\n');
    ASSERT_EQ(session.size(), 4);  // three lines and the end after the last
    EXPECT_TRUE(session[0].startsWith("Date : "));
    // Splitting on the line feed alone leaves the carriage return at the end of each line.
    EXPECT_EQ(session[1], "10:00:00 Courbes | Cart\xE9sienne\r");
    EXPECT_TRUE(session[2].startsWith("Fin : "));
    // The date and time are written in one fixed form.
    EXPECT_TRUE(QRegularExpression("^Fin : \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\r$")
                    .match(QString::fromLatin1(session[2]))
                    .hasMatch());
}

TEST_F(Cadre, RepondreOuiQuitteSeulementUneFoisToutEnregistre)
{
    CadreSauvegarde& f = demarreSauvegarde();
    f.show();
    // The save is cancelled: nothing is closed, no log is written.
    repondeur.reponses = {QMessageBox::Yes};
    f.resultat = TMainForm::ResultatSauvegarde::Annule;
    EXPECT_FALSE(f.close());
    EXPECT_EQ(f.appels, 1);
    EXPECT_EQ(f.fenetres().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(cheminTemp("Courbes.txt")));
    // The working folder stays when the exit is refused.
    EXPECT_TRUE(QFileInfo(etatGraphe().DossierTravail).isDir());

    // The save fails: the same.
    repondeur.reponses = {QMessageBox::Yes};
    // A failed save stops the exit just as a cancelled one does.
    f.resultat = TMainForm::ResultatSauvegarde::Echec;
    EXPECT_FALSE(f.close());
    EXPECT_EQ(f.fenetres().size(), 1);

    // "Quitter" goes through the same prompt; this time the save succeeds.
    repondeur.reponses = {QMessageBox::Yes};
    f.resultat = TMainForm::ResultatSauvegarde::Enregistre;
    // The exit command asks the same question. With the save succeeding, that makes the third call
    // in all.
    f.FileExitItemClick();
    EXPECT_EQ(f.appels, 3);
    EXPECT_TRUE(f.fenetres().isEmpty());
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(QFileInfo::exists(cheminTemp("Courbes.txt")));
    EXPECT_TRUE(QFileInfo::exists(cheminTemp("Session.txt")));
}

// The graph window's own "Quitter" deletes that window's menu: the exit must wait until
// the menu has finished delivering the click (a fault that the sanitizers catch).
TEST_F(Cadre, QuitterDepuisLeMenuDUneFenetreGraphiqueFinitProprement)
{
    TMainForm& f = demarre();
    f.show();
    // A second window is opened so the exit is taken from a window that is not the first.
    f.Nouvellefentre1Click();
    ASSERT_EQ(f.fenetres().size(), 2);
    TForm1* fenetre = f.fenetreActive();
    QMenu* fichier = fenetre->menus().front();
    QAction* quitter = fenetre->action("Quitter1");
    ASSERT_TRUE(fichier->actions().contains(quitter));
    fichier->popup(f.mapToGlobal(QPoint(20, 20)));
    // The menu must be on screen before actionGeometry gives the item's place to click.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fichier));
    repondeur.reponses = {QMessageBox::No};
    // Clicks the middle of the menu's exit item, the way a user would.
    QTest::mouseClick(fichier, Qt::LeftButton, {}, fichier->actionGeometry(quitter).center());
    TraiteEvenements();
    // The question is asked once, and No then closes everything.
    EXPECT_EQ(repondeur.compte("Voulez-vous sauvegarder avant de quitter ?"), 1);
    EXPECT_TRUE(f.fenetres().isEmpty());
    EXPECT_FALSE(f.isVisible());
    // The session history holds the command.
    EXPECT_TRUE(OctetsDe(cheminTemp("Session.txt")).contains("\r\n  &Quitter\r\n"));
}

TEST_F(Cadre, OuiSansFenetreOuverteQuitteSansEnregistrer)
{
    CadreSauvegarde& f = demarreSauvegarde();
    // With every window closed there is nothing to save.
    for (QMdiSubWindow* s : f.zoneMdi()->subWindowList())
        delete s;
    repondeur.reponses = {QMessageBox::Yes};
    EXPECT_TRUE(f.close());
    // Yes with no window never calls the save, yet the session log is still written.
    EXPECT_EQ(f.appels, 0);
    EXPECT_TRUE(QFileInfo::exists(cheminTemp("Session.txt")));
}

TEST_F(Cadre, LaMoletteSurLeCadreSeulLeDit)
{
    TMainForm& f = demarre();
    f.resize(1000, 800);
    f.show();
    TraiteEvenements();
    // The frame gets the wheel events that its children leave (here sent to it directly,
    // at the place of the child).
    auto roule = [&f](QWidget* sous) {
        // Centre of the child, in the frame's coordinates.
        const QPointF p = sous->mapTo(&f, QPointF(sous->width() / 2.0, sous->height() / 2.0));
        // One notch of the wheel upwards, sent as a vertical delta of 120.
        QWheelEvent e(p, f.mapToGlobal(p), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(&f, &e);
    };
    // Over the status bar the frame answers with its message.
    roule(f.statusBar());
    EXPECT_EQ(repondeur.compte("On s'amuse !!!"), 1);
    // Over a window's drawing area there is no new message, so the count stays at one.
    roule(f.fenetres().front()->PaintBox());
    EXPECT_EQ(repondeur.compte("On s'amuse !!!"), 1);
}

TEST_F(Cadre, AidesDansLeTroisiemePanneauEtDialoguesALaCouleurDuCadre)
{
    EcritOctetsEssai(cheminIni(), "[Couleurs]\r\nCouleurFiche=clAqua\r\n");
    TMainForm& f = demarre();
    // A status tip sent to the frame goes to its third panel, index 2.
    QStatusTipEvent conseil("Représente une courbe d'équation y=f(x)");
    QApplication::sendEvent(&f, &conseil);
    EXPECT_EQ(f.PanneauEtat(2)->text(), "Représente une courbe d'équation y=f(x)");

    // Any dialog shown takes the dialog colour from the settings, and so does the frame.
    TDialogueEssai dialogue;
    dialogue.show();
    EXPECT_EQ(dialogue.palette().color(QPalette::Window), QColor(Qt::cyan));
    EXPECT_EQ(f.palette().color(QPalette::Window), QColor(Qt::cyan));
}

TEST_F(Cadre, CourbesEtAiresTrouveesDUneFenetreALAutre)
{
    TMainForm& f = demarre();
    TForm1* un = f.fenetres().front();
    TForm1* deux = f.CreeFenetre(QString());
    // Advances the counter by hand, because CreeFenetre does not.
    ++f.CompteurFenetres;

    auto courbe = [](TForm1* fenetre, int numero, const QString& identifiant) {
        PtrCourbe c = CreeCourbe('Y', fenetre->numero(), numero);
        c->FixeIdentifiant(identifiant);
        fenetre->Dessin().AjouteCourbe(c);
        return c;
    };
    PtrCourbe a = courbe(un, 1, "101/01/2026 10:00:00");
    PtrCourbe b = courbe(deux, 2, "201/01/2026 10:00:00");
    EXPECT_EQ(f.CourbeParIdentifiant("101/01/2026 10:00:00"), a);
    EXPECT_EQ(f.CourbeParIdentifiant("201/01/2026 10:00:00"), b);
    EXPECT_EQ(f.CourbeParIdentifiant("301/01/2026 10:00:00"), nullptr);
    // The same identifier in two windows: the last window is searched first.
    PtrCourbe copie = courbe(deux, 3, "101/01/2026 10:00:00");
    EXPECT_EQ(f.CourbeParIdentifiant("101/01/2026 10:00:00"), copie);
    // A disabled window is passed over.
    deux->setEnabled(false);
    EXPECT_EQ(f.CourbeParIdentifiant("101/01/2026 10:00:00"), a);
    EXPECT_EQ(f.CourbeParIdentifiant("201/01/2026 10:00:00"), nullptr);
    deux->setEnabled(true);

    // Areas: by increasing window number.
    auto aire = [](TForm1* fenetre, int numero, const QString& empreinte) {
        std::shared_ptr<GCAire> r = CreeAire('A', numero, fenetre->numero());
        r->FixeEmpreinte(empreinte);
        fenetre->Aires().Ajoute(r);
        return r;
    };
    auto r1 = aire(un, 4, "401/01/2026 10:00:00");
    auto r2 = aire(deux, 5, "401/01/2026 10:00:00");
    auto r3 = aire(deux, 6, "601/01/2026 10:00:00");
    EXPECT_EQ(f.AireParEmpreinte("401/01/2026 10:00:00"), r1);
    EXPECT_EQ(f.AireParEmpreinte("601/01/2026 10:00:00"), r3);
    EXPECT_EQ(f.AireParEmpreinte("701/01/2026 10:00:00"), nullptr);
    // The graph objects find them through the shared lists too.
    EXPECT_EQ(AireParEmpreinte("601/01/2026 10:00:00"), r3);
    EXPECT_EQ(CourbeParIdentifiantPartout("201/01/2026 10:00:00"), b);

    // A closed window's objects are no longer found, and nothing dangles.
    delete f.zoneMdi()->subWindowList().back();
    TraiteEvenements();
    EXPECT_EQ(f.CourbeParIdentifiant("201/01/2026 10:00:00"), nullptr);
    EXPECT_EQ(f.AireParEmpreinte("601/01/2026 10:00:00"), nullptr);
    EXPECT_EQ(AireParEmpreinte("601/01/2026 10:00:00"), nullptr);
    EXPECT_EQ(CourbeParIdentifiantPartout("201/01/2026 10:00:00"), nullptr);
    // Only the first window's area is left in the shared list.
    EXPECT_EQ(etatGraphe().aires.size(), 1u);
    // r2 exists only to give the second window an area with the same imprint; Q_UNUSED keeps it
    // without a warning.
    Q_UNUSED(r2);
}

#include "test_cadre.moc"
