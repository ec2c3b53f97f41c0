/*
 * Builds and runs the program's main frame: a Qt main window holding an MDI area of graph windows
 * (TForm1), the menu bar, three status panels and a warnings memo. The constructor hooks the frame
 * into the shared states etatGraphe, etatSaisie and etatFenetres through an interlocutor, a box
 * chooser and callbacks, then sets up the folders, reads and applies virk.ini and opens the first
 * window; the destructor undoes each hook. Each window is registered in inscriptions_, with its
 * drawing and areas in etatGraphe, until its destroyed signal. Messages raised during a paint are
 * queued and shown later, and quitting goes through demandeFin before closeEvent accepts.
 */
#include "frame/Main.h"


#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextCursor>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QCheckBox>
#include <algorithm>
#include <cmath>

#include "dialogs/aide/apropos.h"
#include "dialogs/commun/aide.h"
#include "dialogs/commun/choixtrace.h"
#include "dialogs/commun/dialogues.h"
#include "dialogs/commun/etatsaisie.h"
#include "dialogs/commun/fiches.h"
#include "dialogs/documents/editeur.h"
#include "dialogs/reglages/barresoutils.h"
#include "dialogs/reglages/parametresauto.h"
#include "frame/Parminmax.h"
#include "frame/barres.h"
#include "frame/boites.h"
#include "frame/lecteurson.h"
#include "graph/aires/GCAire.h"
#include "graph/base/etatgraphe.h"
#include "graph/courbes/GCDessin.h"
#include "graph/fichiers/emplacements.h"
#include "graph/fichiers/fichiertexte.h"
#include "graph/fichiers/palette.h"
#include "window/designation.h"
#include "window/fenetre.h"

namespace {

// The graph objects speak to the user through the frame.
class InterlocuteurCadre : public Interlocuteur {
public:
    explicit InterlocuteurCadre(TMainForm& cadre) : cadre_(cadre) {}
    void message(const QString& texte) override { cadre_.montreMessage(texte); }
    // With a help topic, the box gets a Help button that opens that topic.
    void messageAvecAide(const QString& texte, int sujet) override { cadre_.montreMessage(texte, sujet); }
    void alerte(const QString& texte) override
    {
        BoiteMessage(&cadre_, QMessageBox::Warning, texte, QMessageBox::Ok, QMessageBox::NoButton,
                     QStringLiteral("Attention !"));
    }
    // Warnings go to the memo below the windows, where a line already present is not added again.
    void avertit(const QString& texte) override { cadre_.AjouteLigneAvertissement(texte); }
    bool demandeOuiNon(const QString& texte) override
    {
        return BoiteMessage(&cadre_, QMessageBox::Question, texte, QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes;
    }

private:
    // The frame owns this object through interlocuteur_, so the frame outlives the reference.
    TMainForm& cadre_;
};

// The dialogs' system boxes, with the label chooser that only the frame can fill.
class BoitesCadre : public BoitesSaisie {
public:
    explicit BoitesCadre(TMainForm& cadre) : cadre_(cadre) {}
    // The parent widget is ignored; the frame offers the labels of the curves of every open
    // window.
    QString choisitLibelle(QWidget*, const QString& genres) override { return cadre_.ChoisitLibelle(genres); }

private:
    TMainForm& cadre_;
};

// True while some widget is being painted: a modal box then would paint again inside the
// paint.
bool PeintureEnCours()
{
    const QWidgetList widgets = QApplication::allWidgets();
    // Scans every widget of the application, so it is called only when a message is about to be
    // shown.
    return std::any_of(widgets.begin(), widgets.end(), [](QWidget* w) { return w->paintingActive(); });
}

// Our own forms take the frame's colour; Qt's standard dialogs keep theirs.
bool EstFicheDuProgramme(QObject* objet)
{
    auto* dialogue = qobject_cast<QDialog*>(objet);
    // Tested by class name: a dialog class named TBarOutils passes, one named QFileDialog does
    // not.
    return dialogue && !QString::fromLatin1(dialogue->metaObject()->className()).startsWith(QLatin1Char('Q'));
}

}  // namespace

QString LigneDate(const QString& prefixe)
{
    // Used for the first line of each log, and with the prefix "Fin : " for the last line of the
    // session log.
    return prefixe + horodatage();
}

namespace {

// An icon whose SVG is read only when the icon is first drawn (the buttons of a bar that is
// never shown cost nothing at start); the toolkit's SVG engine then draws it at each size
// asked for.
class IconeSvgDifferee : public QIconEngine {
public:
    explicit IconeSvgDifferee(QString chemin) : chemin_(std::move(chemin)) {}
    void paint(QPainter* peintre, const QRect& rect, QIcon::Mode mode, QIcon::State etat) override
    {
        icone().paint(peintre, rect, Qt::AlignCenter, mode, etat);
    }
    QPixmap pixmap(const QSize& taille, QIcon::Mode mode, QIcon::State etat) override
    {
        return icone().pixmap(taille, mode, etat);
    }
    QPixmap scaledPixmap(const QSize& taille, QIcon::Mode mode, QIcon::State etat, qreal echelle) override
    {
        return icone().pixmap(taille, echelle, mode, etat);
    }
    QSize actualSize(const QSize& taille, QIcon::Mode mode, QIcon::State etat) override
    {
        return icone().actualSize(taille, mode, etat);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State etat) override
    {
        return icone().availableSizes(mode, etat);
    }
    // The icon counts as present before its file has been read.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("IconeSvgDifferee"); }
    // A copy carries only the path and loads its own icon on first use.
    QIconEngine* clone() const override { return new IconeSvgDifferee(chemin_); }

private:
    const QIcon& icone()
    {
        // The SVG is read on the first request of any kind and kept for the requests after it.
        if (icone_.isNull())
            icone_ = QIcon(chemin_);
        return icone_;
    }
    QString chemin_;
    QIcon icone_;
};

}  // namespace

QIcon IconeSvg(const QString& chemin)
{
    // Registers the resource bundle so that ":/icones" paths resolve; this runs for every icon
    // made.
    Q_INIT_RESOURCE(virk);
    return QIcon(new IconeSvgDifferee(chemin));
}

QIcon IconeVirk()
{
    // Built once, on the first call; the copies returned share its data, as QIcon is implicitly
    // shared.
    static const QIcon icone = IconeSvg(QStringLiteral(":/icones/virk.svg"));
    return icone;
}

// ---------------------------------------------------------------------------------------
// Start-up

TMainForm::TMainForm(const OptionsCadre& options, QWidget* parent)
    : QMainWindow(parent), ListeAuxiliaire(etatGraphe().ListeAuxiliaire), options_(options)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("VIRK v. ") + QString::fromLatin1(VersionVirk));
    setMinimumSize(80, 80);
    construitFenetre();
    construitMenus();

    // The previous interlocutor is kept so that the destructor can put it back.
    interlocuteur_ = std::make_unique<InterlocuteurCadre>(*this);
    interlocuteurPrecedent_ = etatGraphe().interlocuteur;
    etatGraphe().interlocuteur = interlocuteur_.get();
    installeDialogues();
    boites_ = std::make_unique<BoitesCadre>(*this);
    etatSaisie().boites = boites_.get();
    // These callbacks capture this; the destructor clears all three.
    etatFenetres().createurFenetre = [this] { return Nouvellefentre1Click(); };
    etatFenetres().joueSon = [this](const QString& chemin) { musique(chemin); };
    // The third status panel holds the hints; the null test guards a call made before the panels
    // exist.
    etatFenetres().conseilCadre = [this] { return panneaux_[2] ? panneaux_[2]->text() : QString(); };
    // An application-wide filter lets eventFilter see the Show event of every dialog of the
    // program.
    qApp->installEventFilter(this);
    // The program's own icon, for the frame, the graph windows and the dialogs: drawn at
    // each size the window system asks for, so given once the frame shows, before anything
    // is painted.
    QTimer::singleShot(0, this, [this] {
        QApplication::setWindowIcon(IconeVirk());
        setWindowIcon(IconeVirk());
        // Sub-windows created before this deferred call runs get their icon here, since
        // CreeFenetre cannot give it yet.
        for (QMdiSubWindow* sous : zoneMdi_->subWindowList())
            sous->setWindowIcon(IconeVirk());
    });

    // Folders, then the settings.
    determineDossiers(options);
    LitParametresIni();
    appliqueParametres();

    // Counters, logs and the values that drawings share.
    CompteurFenetres = 1;
    EtatGraphe& etat = etatGraphe();
    etat.JournalCourbes = QStringList{LigneDate()};
    JournalSession = QStringList{LigneDate()};
    etat.LeverStyloHorsFenetre = false;
    etat.EnregistrementSession = true;
    AvertissementsActifs = true;
    etat.FacteurEchelle = 1.0;
    Police fonte;
    fonte.Nom = QStringLiteral("Times New Roman");
    fonte.Couleur = 0;
    fonte.Taille = 10;
    etat.FonteDefaut = fonte;
    // Personal transformations saved from the parameter dialog come into the menu.
    etat.ListeAuxiliaire.clear();
    // Captures this, so the destructor clears it before the frame goes.
    etat.TransfosPersoChangees = [this] { RefaitMenuTransfos(); };

    // The first graph window.
    CreeFenetre(parametres_.TitreFenetre);
    ++CompteurFenetres;


    // Messages collected while setting up the folders and reading virk.ini, each shown in its own
    // box once the event loop runs.
    if (!messagesDemarrage_.isEmpty())
        QTimer::singleShot(0, this, &TMainForm::montreMessagesDemarrage);
    // The documents and the menu file of the command line, once the frame shows.
    if (!options_.documents.isEmpty())
        QTimer::singleShot(0, this, &TMainForm::FormShow);
}

// Undoes what the constructor installed: the filter, the callbacks, the windows and their
// registrations, and the shared pointers to members.
TMainForm::~TMainForm()
{
    qApp->removeEventFilter(this);
    etatGraphe().TransfosPersoChangees = nullptr;
    // Windows go before the interlocutor they may speak through.
    for (const Inscription& i : inscriptions_)
        if (i.fenetre)
            disconnect(i.fenetre, nullptr, this, nullptr);
    if (zoneMdi_)
        for (QMdiSubWindow* sous : zoneMdi_->subWindowList())
            delete sous;
    for (const Inscription& i : inscriptions_) {
        auto& dessins = etatGraphe().dessins;
        dessins.erase(std::remove(dessins.begin(), dessins.end(), i.dessin), dessins.end());
        auto& aires = etatGraphe().aires;
        aires.erase(std::remove(aires.begin(), aires.end(), i.aires), aires.end());
    }
    inscriptions_.clear();
    // ini_ is a member, so a pointer to it left in the settings would outlive it.
    if (reglagesFenetres().Ini == &ini_)
        reglagesFenetres().Ini = nullptr;
    // The previous interlocutor comes back only if nothing has replaced this one since; the box
    // chooser follows the same rule.
    if (etatGraphe().interlocuteur == interlocuteur_.get())
        etatGraphe().interlocuteur = interlocuteurPrecedent_;
    if (etatSaisie().boites == boites_.get())
        etatSaisie().boites = nullptr;
    etatFenetres().createurFenetre = nullptr;
    etatFenetres().joueSon = nullptr;
    etatFenetres().conseilCadre = nullptr;
}

void TMainForm::musique(const QString& chemin)
{
    // The player is loaded at the first sound; after a failed load it stays null, and the next
    // call tries again.
    if (!lecteurSon_) {
        QString erreur;
        lecteurSon_ = ChargeLecteurSon(erreur);
        if (!lecteurSon_) {
            interlocuteur().message(QStringLiteral("Le son ne peut pas être joué (%1). Le son est dans le fichier %2")
                                        .arg(erreur, chemin));
            return;
        }
    }
    // A player with no audio output only tells the user where the sound file is.
    if (!lecteurSon_->sortieDisponible()) {
        interlocuteur().message(QStringLiteral("Aucune sortie son n'est disponible. Le son est dans le fichier ") + chemin);
        return;
    }
    // The callback captures nothing and reports a failure found later through interlocuteur().
    lecteurSon_->joue(chemin, [](const QString& fichier) {
        interlocuteur().message(QStringLiteral("Le son n'a pas pu être joué (pas de sortie son disponible). "
                                               "Le fichier est ") + fichier);
    });
}

// The MDI area takes all the height above the warnings panel; both sit in one vertical layout with
// no margins or spacing.
void TMainForm::construitFenetre()
{
    auto* centre = new QWidget(this);
    auto* disposition = new QVBoxLayout(centre);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);

    zoneMdi_ = new QMdiArea(centre);
    zoneMdi_->setObjectName(QStringLiteral("ZoneMdi"));
    zoneMdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    zoneMdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    disposition->addWidget(zoneMdi_, 1);
    // Each activation rebuilds the menu bar from the active window's menus. sous is null when no
    // window is active, and then only the menus are updated.
    connect(zoneMdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sous) {
        metMenusAJour();
        if (auto* fenetre = sous ? qobject_cast<TForm1*>(sous->widget()) : nullptr)
            fenetre->FormActivate();
    });

    panel1_ = new QWidget(centre);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    auto* dispositionPanneau = new QVBoxLayout(panel1_);
    dispositionPanneau->setContentsMargins(2, 2, 2, 2);
    disposition->addWidget(panel1_);
    // Hidden until a warning arrives; from then on UpdateMenuItems decides whether it shows.
    panel1_->hide();
    setCentralWidget(centre);

    // Tool bars: their buttons and commands are those of the graph windows.
    construitBarres();

    // Status bar: three panels, the third for hints.
    QStatusBar* barre = statusBar();
    barre->setObjectName(QStringLiteral("StatusBar"));
    const int largeurs[3] = {100, 200, 50};
    for (int i = 0; i < 3; ++i) {
        panneaux_[i] = new QLabel(barre);
        panneaux_[i]->setObjectName(QStringLiteral("Panneau%1").arg(i));
        panneaux_[i]->setMinimumWidth(largeurs[i]);
        if (i == 0)
            panneaux_[i]->setAlignment(Qt::AlignCenter);
        // Only the hint panel stretches, taking the width the first two panels leave.
        barre->addWidget(panneaux_[i], i == 2 ? 1 : 0);
    }
}

void TMainForm::construitMenus()
{
    // Each action is named, because UpdateMenuItems finds the file actions by name to enable or
    // disable them.
    auto article = [this](QMenu* menu, const char* nom, const QString& libelle, auto gestionnaire) {
        QAction* a = menu->addAction(libelle);
        a->setObjectName(QString::fromLatin1(nom));
        connect(a, &QAction::triggered, this, gestionnaire);
        return a;
    };
    // Builds a slot that runs one frame command, so the menus and the windows' commandeCadre
    // signal both go through ExecuteCommande.
    auto commande = [this](CommandeCadre c) { return [this, c] { ExecuteCommande(c); }; };

    menuFichier_ = new QMenu(QStringLiteral("&Fichier"), this);
    menuFichier_->setObjectName(QStringLiteral("Fichier"));
    article(menuFichier_, "FileNewItem", QStringLiteral("&Nouveau"), commande(CommandeCadre::NouvelleFenetre));
    article(menuFichier_, "FileOpenItem", QStringLiteral("&Ouvrir"), commande(CommandeCadre::Ouvrir));
    article(menuFichier_, "FileCloseItem", QStringLiteral("&Fermer"), commande(CommandeCadre::Fermer));
    article(menuFichier_, "FileSaveItem", QStringLiteral("&Enregistrer"), commande(CommandeCadre::Enregistrer));
    QAction* sous = menuFichier_->addAction(QStringLiteral("En&registrer sous..."));
    sous->setObjectName(QStringLiteral("FileSaveAsItem"));
    menuFichier_->addSeparator();
    article(menuFichier_, "FileExitItem", QStringLiteral("&Quitter"), &TMainForm::FileExitItemClick);

    menuTransfoPerso_ = new QMenu(QStringLiteral("Transfo. perso."), this);
    menuTransfoPerso_->setObjectName(QStringLiteral("Transfoperso"));
    // Hidden here; metMenusAJour adds it to the bar whether or not a window is active.
    menuTransfoPerso_->menuAction()->setVisible(false);

    menuFenetre_ = new QMenu(QStringLiteral("Fe&nêtre"), this);
    menuFenetre_->setObjectName(QStringLiteral("Fenetre"));
    article(menuFenetre_, "Nouvellefentre1", QStringLiteral("&Nouvelle fenêtre"), commande(CommandeCadre::NouvelleFenetre));
    article(menuFenetre_, "Infos1", QStringLiteral("&Informations"), commande(CommandeCadre::Informations));

    // No window exists yet, so the bar gets the frame's own Fichier, Transfo. perso. and Fenêtre
    // menus.
    metMenusAJour();
}

void TMainForm::determineDossiers(const OptionsCadre& options)
{
    EtatGraphe& etat = etatGraphe();
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);

    // Program folder: the one given by the options, else the executable's folder if it is
    // writable, else the per-user data folder.
    QString programme = options.dossierProgramme;
    if (programme.isEmpty()) {
        programme = QCoreApplication::applicationDirPath();
        if (!DossierInscriptible(programme))
            programme = donnees;
    }
    programme = QDir::cleanPath(QDir(programme).absolutePath());
    // A failure only adds a startup message; the path is stored anyway.
    if (!QDir().mkpath(programme))
        messagesDemarrage_ << QStringLiteral("Le dossier du programme « %1 » n'a pas pu être créé.")
                                  .arg(QDir::toNativeSeparators(programme));
    etat.DossierProgramme = programme;
    // The palettes of the Julia and Mandelbrot sets, with the default one.
    QString erreurPalette;
    if (!InstallePaletteParDefaut(&erreurPalette))
        messagesDemarrage_ << erreurPalette;
    // The default menu file, which the settings name.
    QString erreurMenus;
    if (!InstalleMenusParDefaut(&erreurMenus))
        messagesDemarrage_ << erreurMenus;

    QString temp = options.dossierTemp;
    // The default temporary folder is "temp" under the per-user data folder.
    if (temp.isEmpty())
        temp = QDir(donnees).filePath(QStringLiteral("temp"));
    temp = QDir::cleanPath(QDir(temp).absolutePath());
    etat.DossierTemp = temp;
    if (!QDir().mkpath(temp) || !DossierInscriptible(temp)) {
        messagesDemarrage_ << QStringLiteral("Le dossier temporaire « %1 » n'a pas pu être créé : les tracés "
                                             "et le journal de la session n'y seront pas enregistrés.")
                                  .arg(QDir::toNativeSeparators(temp));
        // With no usable temporary folder, the working folder is not made and the cleaning of old
        // folders is not scheduled.
        return;
    }
    // This run's working folder (point caches and other working files), under the
    // temporary folder; the only one that the end of the program cleans.
    etat.DossierTravail.clear();
    const QString travail = dossierTravail();
    if (travail.isEmpty() || !QFileInfo(travail).isDir())
        messagesDemarrage_ << QStringLiteral("Le dossier de travail n'a pas pu être créé dans « %1 » : les "
                                             "courbes ne pourront pas être tracées.")
                                  .arg(QDir::toNativeSeparators(temp));
    // The folders that crashed runs left go once the window shows, without holding it up.
    QTimer::singleShot(0, this, [] { LanceNettoyageDossiers(); });
}

QString TMainForm::DossierProgramme() const
{
    return etatGraphe().DossierProgramme;
}

QString TMainForm::DossierTemp() const
{
    return etatGraphe().DossierTemp;
}

QString TMainForm::CheminIni() const
{
    return QDir(DossierProgramme()).filePath(QStringLiteral("virk.ini"));
}

void TMainForm::LitParametresIni()
{
    // Starts from the default values before reading.
    parametres_ = ParametresIni();
    const LectureParametresIni lecture = ::LitParametresIni(CheminIni(), parametres_, ini_);
    // The settings hold a pointer to ini_ only when the file was read; otherwise they get null.
    reglagesFenetres().Ini = lecture.etat == FichierIni::Etat::Lu ? &ini_ : nullptr;
    const QString message = lecture.message();
    if (!message.isEmpty())
        messagesDemarrage_ << message;
}

void TMainForm::appliqueCouleurFiche()
{
    // Also stored in CouleurFiche(), the shared form colour.
    CouleurFiche() = parametres_.CouleurFiche;
    const QColor couleur = VersQColor(parametres_.CouleurFiche);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, couleur);
    setPalette(palette);
    zoneMdi_->setBackground(couleur);
    update();
}

void TMainForm::appliqueParametres()
{
    appliqueCouleurFiche();

    montreBarre(BarreOutils::Standard, parametres_.Standard);
    montreBarre(BarreOutils::OpeSur1crb, parametres_.OpeSur1crb);
    montreBarre(BarreOutils::TransfoGeom, parametres_.TransfoGeom);
    montreBarre(BarreOutils::TransfoSupp, parametres_.TransfoSupp);
    statusBar()->setVisible(parametres_.BarreEtat);
    // This first visibility comes from the settings; UpdateMenuItems later also requires the memo
    // to hold warning lines.
    panel1_->setVisible(parametres_.Avertissement);

    ReglagesFenetres& r = reglagesFenetres();
    r.TitreFenetre = parametres_.TitreFenetre;
    r.CouleurFenetre = parametres_.CouleurFenetre;
    r.LargeurFenetre = parametres_.LargeurFenetre;
    r.HauteurFenetre = parametres_.HauteurFenetre;
    r.FichierMenus = parametres_.FichierMenus;
    r.MenusImposes = false;
}

void TMainForm::montreMessagesDemarrage()
{
    for (const QString& m : std::as_const(messagesDemarrage_))
        montreMessage(m);
}

// ---------------------------------------------------------------------------------------
// Graph windows

TForm1* TMainForm::CreeFenetre(const QString& titre)
{
    // The window takes the current counter as its number; the caller advances the counter.
    auto* fenetre = new TForm1(CompteurFenetres);
    if (!titre.isEmpty())
        fenetre->fixeTitre(titre);
    QMdiSubWindow* sous = zoneMdi_->addSubWindow(fenetre);
    // Closing the sub-window deletes it along with the graph window it holds, whose destroyed
    // signal then unregisters it.
    sous->setAttribute(Qt::WA_DeleteOnClose);
    sous->setObjectName(QStringLiteral("SousFenetre%1").arg(fenetre->numero()));
    // Before the frame's first show, the window gets its icon with the frame's.
    if (testAttribute(Qt::WA_SetWindowIcon))
        sous->setWindowIcon(IconeVirk());

    Inscription inscription;
    inscription.fenetre = fenetre;
    // cle keeps the bare object address, which is what fenetreDetruite compares while the window
    // is being destroyed.
    inscription.cle = fenetre;
    inscription.dessin = &fenetre->Dessin();
    inscription.aires = &fenetre->Aires();
    inscriptions_.append(inscription);
    EtatGraphe& etat = etatGraphe();
    // The drawing and the areas enter the shared lists once each, even when they are already
    // present.
    if (std::find(etat.dessins.begin(), etat.dessins.end(), inscription.dessin) == etat.dessins.end())
        etat.dessins.push_back(inscription.dessin);
    if (std::find(etat.aires.begin(), etat.aires.end(), inscription.aires) == etat.aires.end())
        etat.aires.push_back(inscription.aires);

    connect(fenetre, &QObject::destroyed, this, &TMainForm::fenetreDetruite);
    connect(fenetre, &TForm1::commandeCadre, this, &TMainForm::ExecuteCommande);
    connect(fenetre, &TForm1::videAvertissements, this, &TMainForm::VideAvertissements);
    connect(fenetre, &TForm1::etatMenusChange, this, &TMainForm::UpdateMenuItems);
    connect(fenetre, &TForm1::activee, this, &TMainForm::UpdateMenuItems);
    connect(fenetre, &TForm1::journalSession, this, [this](const QStringList& lignes) { JournalSession << lignes; });
    connect(fenetre, &TForm1::coordonneesSouris, this, [this](const QString& pixel, const QString& monde) {
        panneaux_[0]->setText(pixel);
        panneaux_[1]->setText(monde);
    });
    // The sub-window's title follows the graph window's title.
    connect(fenetre, &QWidget::windowTitleChanged, sous, &QWidget::setWindowTitle);
    suitArticles(fenetre);

    sous->setWindowTitle(fenetre->titre());
    sous->adjustSize();
    sous->show();
    zoneMdi_->setActiveSubWindow(sous);
    metMenusAJour();
    return fenetre;
}

void TMainForm::fenetreDetruite(QObject* objet)
{
    // Walks backwards because entries are removed inside the loop; each entry with this key is
    // dropped, together with its drawing and areas in the shared lists.
    for (int i = inscriptions_.size() - 1; i >= 0; --i) {
        if (inscriptions_[i].cle != objet)
            continue;
        auto& dessins = etatGraphe().dessins;
        dessins.erase(std::remove(dessins.begin(), dessins.end(), inscriptions_[i].dessin), dessins.end());
        auto& aires = etatGraphe().aires;
        aires.erase(std::remove(aires.begin(), aires.end(), inscriptions_[i].aires), aires.end());
        inscriptions_.removeAt(i);
    }
    // Menus are refreshed once the deletion is over, and not at all while the program is ending.
    if (!fini_)
        QTimer::singleShot(0, this, [this] {
            metMenusAJour();
            UpdateMenuItems();
        });
}

QString TMainForm::ChoisitLibelle(const QString& genres)
{
    QStringList libelles;
    const QList<TForm1*> liste = fenetres();
    // Goes through the windows from the last registered to the first, keeping each label once, at
    // its first appearance.
    for (auto it = liste.crbegin(); it != liste.crend(); ++it)
        for (const QString& l : (*it)->Dessin().ListeLibelles(genres))
            if (!libelles.contains(l))
                libelles << l;
    if (libelles.isEmpty()) {
        interlocuteur().message(QStringLiteral("Aucune courbe disponible !"));
        return {};
    }
    const int k = ChoisitDansListe(QStringLiteral("Choix d'un libellé déjà défini"), libelles);
    // A negative choice means a cancel and gives an empty label, just as when no curve exists.
    return k < 0 ? QString() : libelles.at(k);
}

QList<TForm1*> TMainForm::fenetres() const
{
    QList<TForm1*> liste;
    for (const Inscription& i : inscriptions_)
        if (i.fenetre)
            liste.append(i.fenetre);
    return liste;
}

TForm1* TMainForm::fenetreActive() const
{
    QMdiSubWindow* sous = zoneMdi_->currentSubWindow();
    if (!sous)
        sous = zoneMdi_->activeSubWindow();
    return sous ? qobject_cast<TForm1*>(sous->widget()) : nullptr;
}

int TMainForm::IndexFenetre(int numero) const
{
    const QList<TForm1*> liste = fenetres();
    // Searches from the end, so with a repeated number the last registered window wins; returns -1
    // when no window has that number.
    for (int i = liste.size() - 1; i >= 0; --i)
        if (liste[i]->numero() == numero)
            return i;
    return -1;
}

std::shared_ptr<GCCourbe> TMainForm::CourbeParIdentifiant(const QString& identifiant) const
{
    const QList<TForm1*> liste = fenetres();
    // The most recently registered windows are searched first, and disabled windows are skipped.
    for (int i = liste.size() - 1; i >= 0; --i) {
        if (!liste[i]->isEnabled())
            continue;
        if (auto courbe = liste[i]->Dessin().CourbeParIdentifiant(identifiant))
            return courbe;
    }
    return nullptr;
}

std::shared_ptr<GCAire> TMainForm::AireParEmpreinte(const QString& empreinte) const
{
    QList<TForm1*> liste = fenetres();
    // Sorted by window number, lowest first; stable_sort keeps registration order among equal
    // numbers.
    std::stable_sort(liste.begin(), liste.end(), [](TForm1* a, TForm1* b) { return a->numero() < b->numero(); });
    for (TForm1* fenetre : liste)
        if (auto aire = fenetre->Aires().ChercheEmpreinte(empreinte))
            return aire;
    return nullptr;
}

void TMainForm::metMenusAJour()
{
    QMenuBar* barre = menuBar();
    // The bar is rebuilt from scratch each time, from the active window's menus or from the
    // frame's own.
    barre->clear();
    if (TForm1* f = fenetreActive()) {
        // The active window's own menus, which carry the frame's commands too, and the
        // personal transformations (shown once loaded). Its "Fenêtre" menu ends with the
        // list of the open windows.
        for (QMenu* m : f->menus()) {
            barre->addMenu(m);
            // The property marks a Fentre1 menu already hooked, so its window list is connected
            // only once however often the bar is rebuilt.
            if (m->objectName() == QLatin1String("Fentre1") && !m->property("listeFenetres").toBool()) {
                m->setProperty("listeFenetres", true);
                connect(m, &QMenu::aboutToShow, this, [this, m] { ListeDesFenetres(m); });
            }
        }
        barre->addMenu(menuTransfoPerso_);
    } else {
        barre->addMenu(menuFichier_);
        barre->addMenu(menuTransfoPerso_);
        barre->addMenu(menuFenetre_);
    }
    UpdateMenuItems();
}

// ---------------------------------------------------------------------------------------
// Warnings memo and messages

void TMainForm::AjouteAvertissement(const QString& libelle)
{
    AjouteLigneAvertissement(QStringLiteral("-> Problème de calcul ! Consultez le fichier \"erreurs\" de la courbe ")
                             + libelle + QStringLiteral(" à l'aide du menu : Infos | Erreurs."));
}

QPlainTextEdit* TMainForm::MemoAvert()
{
    // Made with the first warning: most runs never need it.
    if (!memoAvert_) {
        memoAvert_ = new QPlainTextEdit(panel1_);
        memoAvert_->setObjectName(QStringLiteral("MemoAvert"));
        memoAvert_->setReadOnly(true);
        memoAvert_->setFixedHeight(64);
        panel1_->layout()->addWidget(memoAvert_);
    }
    return memoAvert_;
}

Tparaauto* TMainForm::paraauto()
{
    if (!paraauto_) {
        paraauto_ = new Tparaauto(this);
        // Created hidden on the first request and kept as a child of the frame; Parminmax works
        // the same way.
        paraauto_->hide();
    }
    return paraauto_;
}

TParminmax* TMainForm::Parminmax()
{
    if (!parminmax_) {
        parminmax_ = new TParminmax(this);
        parminmax_->hide();
    }
    return parminmax_;
}

void TMainForm::AjouteLigneAvertissement(const QString& ligne)
{
    // A curve traced twice between two clearings (a mother traced for its derived curve,
    // a rendering through the back buffer) says the same once.
    MemoAvert();
    // A line equal to one already in the memo is dropped.
    for (QTextBlock b = memoAvert_->document()->begin(); b.isValid(); b = b.next())
        if (b.text() == ligne)
            return;
    memoAvert_->appendPlainText(ligne);
    QTextCursor curseur = memoAvert_->textCursor();
    // The cursor goes back to the start so the memo shows its first lines.
    curseur.movePosition(QTextCursor::Start);
    memoAvert_->setTextCursor(curseur);
    // The panel's visibility changes outside any paint.
    if (!panneauPrevu_) {
        panneauPrevu_ = true;
        QTimer::singleShot(0, this, [this] {
            panneauPrevu_ = false;
            UpdateMenuItems();
        });
    }
}

void TMainForm::VideAvertissements()
{
    // The memo is kept and only emptied; the deferred update then hides the panel.
    if (memoAvert_)
        memoAvert_->clear();
    if (!panneauPrevu_) {
        panneauPrevu_ = true;
        QTimer::singleShot(0, this, [this] {
            panneauPrevu_ = false;
            UpdateMenuItems();
        });
    }
}

void TMainForm::UpdateMenuItems()
{
    // What needs a window is disabled while none is open.
    const bool w = !fenetres().isEmpty();
    // Looked up among the menu's direct children, where addAction puts its actions.
    for (const char* nom : {"FileCloseItem", "FileSaveItem", "FileSaveAsItem"})
        if (auto* a = menuFichier_->findChild<QAction*>(QString::fromLatin1(nom), Qt::FindDirectChildrenOnly))
            a->setEnabled(w);
    const bool lignes = memoAvert_ && !memoAvert_->toPlainText().isEmpty();
    // The panel shows only when warnings are on and the memo has at least one line.
    panel1_->setVisible(AvertissementsActifs && lignes);
    AppliqueBarresOutils();
}

void TMainForm::Barresdoutils1Click()
{
    TBarOutils dialogue(this);
    dialogue.CBstand->setChecked(barreMontree(BarreOutils::Standard));
    dialogue.CBope1->setChecked(barreMontree(BarreOutils::OpeSur1crb));
    dialogue.CBtransfo->setChecked(barreMontree(BarreOutils::TransfoGeom));
    dialogue.CBsupp->setChecked(barreMontree(BarreOutils::TransfoSupp));
    dialogue.CBAvert->setChecked(AvertissementsActifs);
    dialogue.CBetat->setChecked(!statusBar()->isHidden());
    // A cancelled dialog changes nothing.
    if (dialogue.exec() != QDialog::Accepted)
        return;
    AvertissementsActifs = dialogue.CBAvert->isChecked();
    montreBarre(BarreOutils::Standard, dialogue.CBstand->isChecked());
    montreBarre(BarreOutils::OpeSur1crb, dialogue.CBope1->isChecked());
    montreBarre(BarreOutils::TransfoGeom, dialogue.CBtransfo->isChecked());
    montreBarre(BarreOutils::TransfoSupp, dialogue.CBsupp->isChecked());
    statusBar()->setVisible(dialogue.CBetat->isChecked());
    UpdateMenuItems();
}

void TMainForm::ListeDesFenetres(QMenu* menu)
{
    // Removes the entries from the previous opening, which carry the fenetreListee property; the
    // separator carries it too, with the value 0.
    for (QAction* a : menu->actions())
        if (a->property("fenetreListee").isValid())
            delete a;
    const QList<QMdiSubWindow*> sous = zoneMdi_->subWindowList(QMdiArea::CreationOrder);
    if (sous.isEmpty())
        return;
    QAction* separateur = menu->addSeparator();
    separateur->setProperty("fenetreListee", 0);
    for (int i = 0; i < sous.size(); ++i) {
        QMdiSubWindow* s = sous[i];
        auto* fenetre = qobject_cast<TForm1*>(s->widget());
        if (!fenetre)
            continue;
        QString titre = fenetre->titre();
        // Doubling & keeps a title from creating a shortcut; the first nine entries get &1 to &9,
        // by position in creation order.
        titre.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* a = menu->addAction(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(titre) : titre);
        a->setObjectName(QStringLiteral("FenetreListee%1").arg(fenetre->numero()));
        a->setProperty("fenetreListee", fenetre->numero());
        a->setCheckable(true);
        // Checks the active window, or the current one when none is active.
        a->setChecked(s == zoneMdi_->activeSubWindow() || (!zoneMdi_->activeSubWindow() && s == zoneMdi_->currentSubWindow()));
        // The QPointer becomes null when the sub-window is deleted, so an entry that outlives its
        // window does nothing.
        const QPointer<QMdiSubWindow> cible(s);
        connect(a, &QAction::triggered, this, [this, cible] {
            if (!cible)
                return;
            if (cible->isMinimized())
                cible->showNormal();
            zoneMdi_->setActiveSubWindow(cible);
        });
    }
}

void TMainForm::Infos1Click()
{
    const QList<TForm1*> ouvertes = fenetres();
    // CompteurFenetres is one above the windows created: a counter of 4 with 2 open windows
    // reports 3 created and 1 closed.
    QString texte = QStringLiteral("Nombre de fenêtres créées =%1\n").arg(CompteurFenetres - 1);
    if (!ouvertes.isEmpty()) {
        texte += QStringLiteral("Titres des fenêtres ouvertes :\n");
        for (int i = ouvertes.size() - 1; i >= 0; --i)
            texte += QStringLiteral("Fenêtre n°%1 : %2\n").arg(ouvertes[i]->numero()).arg(ouvertes[i]->titre());
    }
    if (ouvertes.size() + 1 != CompteurFenetres)
        texte += QStringLiteral("%1 fenêtre(s) fermée(s)\n").arg(CompteurFenetres - ouvertes.size() - 1);
    montreMessage(texte.trimmed());
}

void TMainForm::AfficheConseil(const QString& conseil)
{
    panneaux_[2]->setText(conseil);
}

void TMainForm::montreMessage(const QString& texte, int sujetAide)
{
    // During a paint, a modal box would paint inside it. The text is queued once, and one deferred
    // call shows the whole queue.
    if (PeintureEnCours()) {
        if (!messagesEnAttente_.contains(texte))
            messagesEnAttente_.append(texte);
        if (!messagesPrevus_) {
            messagesPrevus_ = true;
            QTimer::singleShot(0, this, &TMainForm::montreMessagesEnAttente);
        }
        return;
    }
    // A box already open with that text (the box's own repaints can raise it again).
    if (messagesOuverts_.contains(texte))
        return;
    messagesOuverts_.insert(texte);
    const QMessageBox::StandardButton bouton = BoiteMessage(
        this, QMessageBox::Information, texte,
        sujetAide < 0 ? QMessageBox::StandardButtons(QMessageBox::Ok) : QMessageBox::Ok | QMessageBox::Help);
    messagesOuverts_.remove(texte);
    if (bouton == QMessageBox::Help)
        MontreAide(sujetAide);
}

void TMainForm::montreMessagesEnAttente()
{
    messagesPrevus_ = false;
    // The queue is copied and emptied first, because showing a box can paint and queue new texts.
    const QStringList messages = messagesEnAttente_;
    messagesEnAttente_.clear();
    for (const QString& m : messages)
        montreMessage(m);
}

// ---------------------------------------------------------------------------------------
// Commands

void TMainForm::ExecuteCommande(CommandeCadre commande)
{
    switch (commande) {
    case CommandeCadre::Quitter:
        // The exit deletes the window whose menu asks for it: it waits until that menu has
        // finished delivering the click.
        QTimer::singleShot(0, this, &TMainForm::FileExitItemClick);
        return;
    case CommandeCadre::Ouvrir: FileOpenItemClick(); return;
    case CommandeCadre::Enregistrer: FileSaveItemClick(); return;
    case CommandeCadre::Fermer: FileCloseItemClick(); return;
    case CommandeCadre::Configuration: Configuration1Click(); return;
    case CommandeCadre::OuvrirTransfosPerso: Transfoperso1Click(); return;
    case CommandeCadre::EnregistrerTransfosPerso: Trperso1Click(); return;
    case CommandeCadre::NouvelleFenetre: Nouvellefentre1Click(); return;
    case CommandeCadre::Cascade: WindowCascadeItemClick(); return;
    case CommandeCadre::MosaiqueHorizontale: WindowTileItemClick(); return;
    case CommandeCadre::MosaiqueVerticale: MosaqueVerticale1Click(); return;
    case CommandeCadre::ToutReduire: WindowMinimizeItemClick(); return;
    case CommandeCadre::Informations: Infos1Click(); return;
    case CommandeCadre::BarresOutils: Barresdoutils1Click(); return;
    case CommandeCadre::Options:
        // Options takes the form colour, which may have changed, applies it, then falls through to
        // redraw every window.
        parametres_.CouleurFiche = CouleurFiche();
        appliqueCouleurFiche();
        [[fallthrough]];
    case CommandeCadre::RedessineFenetres:
        CourbesChangees();
        for (TForm1* f : fenetres()) {
            f->oublieMessages();
            f->DessineTampon();
        }
        return;
    case CommandeCadre::HistoriqueSession:
        dialoguesFenetre().montreTexte(fenetreActive(), SansNom(), JournalSession);
        return;
    }
}

void TMainForm::WindowCascadeItemClick()
{
    zoneMdi_->cascadeSubWindows();
}

void TMainForm::WindowTileItemClick()
{
    mosaique(true);
}

void TMainForm::MosaqueVerticale1Click()
{
    mosaique(false);
}

// Tiles the visible, non-minimised windows in bands: columns for vertical tiling, rows for
// horizontal tiling.
void TMainForm::mosaique(bool horizontale)
{
    // StackingOrder lists from the bottom up; prepending reverses that order, so the topmost
    // window gets the first place.
    QList<QMdiSubWindow*> fenetres;
    for (QMdiSubWindow* s : zoneMdi_->subWindowList(QMdiArea::StackingOrder))
        if (!s->isMinimized() && !s->isHidden())
            fenetres.prepend(s);  // the active window first
    const int n = int(fenetres.size());
    if (n == 0)
        return;
    // Bands across the area (columns for vertical tiles, rows for horizontal ones), each of
    // `parBande` windows, the last band taking what is left: 2 windows make two bands, 5
    // make bands of 2 and 3.
    const int parBande = std::max(1, int(std::sqrt(double(n))));
    const int bandes = n / parBande;
    const QRect zone = zoneMdi_->viewport()->rect();
    const int travers = horizontale ? zone.height() : zone.width();
    const int long_ = horizontale ? zone.width() : zone.height();
    int k = 0;
    for (int b = 0; b < bandes; ++b) {
        const int dansBande = b == bandes - 1 ? n - k : parBande;
        // u runs across the bands and v along them; integer division spreads the leftover pixels,
        // so a width of 100 in 3 bands gives 0-33, 33-66 and 66-100.
        const int u0 = travers * b / bandes, u1 = travers * (b + 1) / bandes;
        for (int r = 0; r < dansBande; ++r, ++k) {
            const int v0 = long_ * r / dansBande, v1 = long_ * (r + 1) / dansBande;
            QMdiSubWindow* s = fenetres[k];
            // A maximised window is restored to normal before its geometry is set.
            if (s->isMaximized())
                s->showNormal();
            s->setGeometry(horizontale ? QRect(v0, u0, v1 - v0, u1 - u0) : QRect(u0, v0, u1 - u0, v1 - v0));
        }
    }
    // Minimised windows are left out of the tiles and lined up at the bottom.
    WindowArrangeItemClick();
}

void TMainForm::WindowArrangeItemClick()
{
    // Left to right along the bottom, a new row above when one is full.
    const QRect zone = zoneMdi_->viewport()->rect();
    int x = 0, bas = zone.height();
    for (QMdiSubWindow* s : zoneMdi_->subWindowList(QMdiArea::CreationOrder)) {
        // Only visible minimised windows are placed.
        if (!s->isMinimized() || s->isHidden())
            continue;
        const QSize taille = s->size();
        // A new row starts above when the next window would overflow, except on an empty row, so
        // an icon wider than the area still goes at x = 0.
        if (x > 0 && x + taille.width() > zone.width()) {
            x = 0;
            bas -= taille.height();
        }
        s->move(x, bas - taille.height());
        x += taille.width();
    }
}

void TMainForm::WindowMinimizeItemClick()
{
    const QList<QMdiSubWindow*> sous = zoneMdi_->subWindowList(QMdiArea::CreationOrder);
    // Minimises from the last created window to the first, then lines them up.
    for (int i = int(sous.size()) - 1; i >= 0; --i)
        sous[i]->showMinimized();
    WindowArrangeItemClick();
}

// Returns true only when virk.ini was written; it needs an active window, whose settings become
// the saved ones.
bool TMainForm::Configuration1Click()
{
    TForm1* fenetre = fenetreActive();
    if (!fenetre)
        return false;
    const QString chemin = CheminIni();
    // Declining to overwrite an existing virk.ini saves nothing and returns false.
    if (QFileInfo::exists(chemin)
        && BoiteMessage(this, QMessageBox::Question, QStringLiteral("Ecraser le fichier virk.ini existant?"),
                        QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return false;

    ParametresIni p = parametres_;
    p.Avertissement = AvertissementsActifs;
    p.Standard = barreMontree(BarreOutils::Standard);
    p.OpeSur1crb = barreMontree(BarreOutils::OpeSur1crb);
    p.TransfoGeom = barreMontree(BarreOutils::TransfoGeom);
    p.TransfoSupp = barreMontree(BarreOutils::TransfoSupp);
    p.BarreEtat = !statusBar()->isHidden();
    // The active window's menu file comes back at the next start.
    p.FichierMenus = fenetre->CheminMenus.isEmpty() ? fenetre->FichierMenus : NomFichierMenusStocke(fenetre->CheminMenus);
    p.TitreFenetre = fenetre->titre();
    p.CouleurFenetre = DeQColor(fenetre->couleurFond());
    const QSize taille = fenetre->tailleDessin();
    p.LargeurFenetre = taille.width();
    p.HauteurFenetre = taille.height();

    // The active window's coordinate frame is written along with the settings.
    const EcritureTexte ecriture = EcritParametresIni(chemin, p, &fenetre->Repere());
    if (!ecriture.ok) {
        BoiteMessage(this, QMessageBox::Critical,
                     QStringLiteral("Impossible d'enregistrer %1\n%2").arg(QDir::toNativeSeparators(chemin), ecriture.erreur));
        return false;
    }
    return true;
}

void TMainForm::FileExitItemClick()
{
    // close() goes through closeEvent, which asks the save question.
    close();
}

// ---------------------------------------------------------------------------------------
// End of the program

bool TMainForm::demandeFin()
{
    ReponseQuitter = BoiteMessage(this, QMessageBox::Warning, QStringLiteral("Voulez-vous sauvegarder avant de quitter ?"),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    // Cancel, or closing the box, keeps the program running.
    if (ReponseQuitter != QMessageBox::Yes && ReponseQuitter != QMessageBox::No)
        return false;
    if (ReponseQuitter == QMessageBox::Yes && !fenetres().isEmpty()) {
        // Unless every document was written, nothing is closed: no work is lost.
        if (FileSaveItemClick() != ResultatSauvegarde::Enregistre)
            return false;
    }
    // The logs are written only once quitting is decided.
    ecritJournaux();
    // The windows go from the last to the first, without their own close question.
    fini_ = true;
    const QList<QMdiSubWindow*> sous = zoneMdi_->subWindowList(QMdiArea::CreationOrder);
    for (int i = sous.size() - 1; i >= 0; --i)
        delete sous[i];
    metMenusAJour();
    return true;
}

void TMainForm::ecritJournaux()
{
    const QDir temp(DossierTemp());
    QStringList erreurs;
    // Both logs go into the temporary folder, as Courbes.txt and Session.txt.
    const EcritureTexte courbes = EcritFichierTexte(temp.filePath(QStringLiteral("Courbes.txt")), etatGraphe().JournalCourbes);
    if (!courbes.ok)
        erreurs << courbes.erreur;
    // The end line is added before writing, so each call appends another one.
    JournalSession.append(LigneDate(QStringLiteral("Fin : ")));
    const EcritureTexte session = EcritFichierTexte(temp.filePath(QStringLiteral("Session.txt")), JournalSession);
    if (!session.ok)
        erreurs << session.erreur;
    // All write failures are reported together in a single box.
    if (!erreurs.isEmpty())
        BoiteMessage(this, QMessageBox::Warning, erreurs.join(QLatin1Char('\n')));
}

void TMainForm::supprimeDossierTravail()
{
    EtatGraphe& etat = etatGraphe();
    if (etat.DossierTravail.isEmpty())
        return;
    // Removes the whole working folder and forgets its path, so a second call does nothing.
    QDir(etat.DossierTravail).removeRecursively();
    etat.DossierTravail.clear();
}

void TMainForm::closeEvent(QCloseEvent* evenement)
{
    // Once fini_ is set, the close goes through without asking again.
    if (fini_) {
        evenement->accept();
        return;
    }
    if (!demandeFin()) {
        evenement->ignore();
        return;
    }
    // The working folder is deleted here only after the user has gone on with quitting.
    supprimeDossierTravail();
    evenement->accept();
}

// ---------------------------------------------------------------------------------------
// Events

void TMainForm::wheelEvent(QWheelEvent* evenement)
{
    // Only over the frame itself: the graph windows take their own wheel.
    QWidget* sous = childAt(evenement->position().toPoint());
    // A sub-window among the ancestors of the widget under the cursor means the wheel was meant
    // for a graph window.
    for (QWidget* w = sous; w; w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(w)) {
            evenement->ignore();
            return;
        }
    evenement->accept();
    if (rouletteOuverte_)
        return;
    // The flag keeps further wheel turns from opening a second box while this one is open.
    rouletteOuverte_ = true;
    BoiteMessage(this, QMessageBox::Information, QStringLiteral("On s'amuse !!!"));
    rouletteOuverte_ = false;
}

bool TMainForm::event(QEvent* evenement)
{
    if (evenement->type() == QEvent::StatusTip) {
        // Status tips from menus and bars go to the hint panel; returning true keeps QMainWindow
        // from showing them in the status bar itself.
        AfficheConseil(static_cast<QStatusTipEvent*>(evenement)->tip());
        return true;
    }
    return QMainWindow::event(evenement);
}

bool TMainForm::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::Show && EstFicheDuProgramme(objet))
        AppliqueCouleurFiche(static_cast<QWidget*>(objet));
    // The event is not consumed, so the dialog still gets its Show.
    return QMainWindow::eventFilter(objet, evenement);
}
