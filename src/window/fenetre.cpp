/*
 * Builds the graph window's widgets and menus and routes Qt events to the window's handlers. A
 * TForm1 owns its GCDocument and binds reference and pointer members to its fields. The
 * constructor adds a paint box (BoiteDessin) that forwards paint and mouse events, a drag image
 * (BoiteTransport) and a tip label, then builds the main menu from TableMenuPrincipal() and the
 * three pop-up menus. Window dialogs go through dialoguesFenetre(), which returns the set placed
 * in the shared EtatFenetres, else a Qt-backed one. Resizing lays out the paint box again, gives
 * the frame its new size and marks the areas for recomputation before a redraw; closing asks
 * first.
 */
#include "window/fenetre.h"
#include "window/fenetre_courbes.h"
#include "window/fenetre_interne.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStatusTipEvent>
#include <QTime>
#include <algorithm>
#include <functional>

#include "dialogs/commun/etatsaisie.h"
#include "dialogs/commun/fiches.h"
#include "dialogs/commun/titre.h"
#include "dialogs/documents/editeur.h"
#include "dialogs/repere/taillefenetre.h"
#include "expression/etat.h"
#include "expression/fonction.h"
#include "expression/formatage.h"
#include "graph/aires/GCAire.h"
#include "graph/base/etatgraphe.h"
#include "graph/courbes/GCCourbe.h"
#include "graph/courbes/GCDessin.h"
#include "graph/fichiers/ini.h"
#include "graph/repere/GCRepere.h"
#include "graph/textes/GCTexte.h"

// ---------------------------------------------------------------------------------------
// Qt's own window dialogs

namespace {

// The implementation used whenever etatFenetres().dialogues is null; each method passes its
// arguments on to the program's dialog helpers.
class DialoguesFenetreQt : public DialoguesFenetre {
public:
    bool choisitCouleur(QWidget* parent, QColor& couleur) override
    {
        return ChoisitCouleurQt(parent, couleur);
    }

    bool saisitTexte(QWidget* parent, const QString& titre, const QString& invite,
                     QString& texte) override
    {
        return SaisitTitre(parent, titre, invite, texte);
    }

    bool saisitTexteVerifie(QWidget* parent, const QString& titre, const QString& invite, QString& texte,
                            const std::function<QString(const QString&)>& refus) override
    {
        return SaisitTitre(parent, titre, invite, texte, refus);
    }

    bool saisitTaille(QWidget* parent, int& largeur, int& hauteur) override
    {
        // The size dialog gets the same bounds that BorneTaille clamps to, so sizes from the
        // dialog and from settings share one range.
        return SaisitTailleFenetre(parent, largeur, hauteur, TailleFenetreMin, TailleFenetreMax);
    }

    void montreTexte(QWidget* parent, const QString& titre, const QStringList& lignes) override
    {
        // The last argument picks the mode: false gives the editable editor, true
        // (montreTexteFixe) the read-only viewer.
        MontreTexte(parent, titre, lignes, false);
    }

    void montreTexteFixe(QWidget* parent, const QString& titre, const QStringList& lignes) override
    {
        MontreTexte(parent, titre, lignes, true);
    }
};

}  // namespace

// Works on a copy, so a cancelled or refused answer leaves texte as it was; a null refus accepts
// any text.
bool DialoguesFenetre::saisitTexteVerifie(QWidget* parent, const QString& titre, const QString& invite,
                                          QString& texte, const std::function<QString(const QString&)>& refus)
{
    QString saisi = texte;
    if (!saisitTexte(parent, titre, invite, saisi))
        return false;
    // An empty reason means accepted; a non-empty one is shown through interlocuteur() and the
    // call returns false, as a cancel would.
    if (const QString raison = refus ? refus(saisi) : QString(); !raison.isEmpty()) {
        interlocuteur().message(raison);
        return false;
    }
    texte = saisi;
    return true;
}

// Keeps one client dimension within [TailleFenetreMin, TailleFenetreMax]: 50 gives 80, 10000 gives
// 8192, 520 stays 520.
int BorneTaille(int v)
{
    return std::clamp(v, TailleFenetreMin, TailleFenetreMax);
}


// The fallback is a function-local static, so the returned reference stays valid after a scripted
// set is taken away from etatFenetres().
DialoguesFenetre& dialoguesFenetre()
{
    static DialoguesFenetreQt qt;
    DialoguesFenetre* d = etatFenetres().dialogues;
    return d ? *d : qt;
}

// Created on first use and kept for the whole run; every window and the helpers above share this
// one instance.
EtatFenetres& etatFenetres()
{
    static EtatFenetres etat;
    return etat;
}

// The saisie state is reset first; then every field goes back to its default, dialogues and
// ouvreAdresse included, except the three seams moved across from the old state.
void reinitialiseFenetres()
{
    reinitialiseSaisie();
    EtatFenetres& etat = etatFenetres();
    EtatFenetres neuf;
    neuf.createurFenetre = std::move(etat.createurFenetre);
    neuf.joueSon = std::move(etat.joueSon);
    neuf.conseilCadre = std::move(etat.conseilCadre);
    etat = std::move(neuf);
}


// ---------------------------------------------------------------------------------------
// The paint box: shows the window's rendering, passes the mouse to the window.

class BoiteDessin : public QWidget {
public:
    // The paint box is a child of the window, so Qt deletes it with the window; the reference
    // fenetre_ therefore never outlives its target.
    explicit BoiteDessin(TForm1& fenetre) : QWidget(&fenetre), fenetre_(fenetre)
    {
        setObjectName(QStringLiteral("PaintBox"));
        // Tells Qt the paint covers every pixel, so no background is erased before peintBoite
        // draws.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);  // the hint of what lies under the mouse
    }

protected:
    void paintEvent(QPaintEvent* evenement) override
    {
        QPainter peintre(this);
        fenetre_.peintBoite(peintre, evenement->rect());
    }

    void mousePressEvent(QMouseEvent* evenement) override
    {
        const QPoint p = evenement->position().toPoint();
        fenetre_.PaintBoxMouseDown(evenement->button(), evenement->modifiers(), p.x(), p.y());
    }

    void mouseReleaseEvent(QMouseEvent* evenement) override
    {
        // The click first: the left button, released inside the paint box, not the release
        // that ends a double click. Then the release.
        const QPoint p = evenement->position().toPoint();
        // finDoubleClic_ is set by mouseDoubleClickEvent; the release that follows a double click
        // must not count as another click, so the flag is read here and then cleared.
        const bool clic = evenement->button() == Qt::LeftButton && rect().contains(p) && !finDoubleClic_;
        finDoubleClic_ = false;
        // PaintBoxClick runs first and may lead to the box being destroyed along with its window;
        // the QPointer turns null then and the release is skipped.
        QPointer<BoiteDessin> vivante(this);
        if (clic)
            fenetre_.PaintBoxClick();
        if (vivante)
            fenetre_.PaintBoxMouseUp(evenement->button(), p.x(), p.y());
    }

    void mouseMoveEvent(QMouseEvent* evenement) override
    {
        const QPoint p = evenement->position().toPoint();
        fenetre_.PaintBoxMouseMove(evenement->buttons(), p.x(), p.y());
    }

    // The tip by the cursor does not outlive the mouse's stay.
    void leaveEvent(QEvent*) override { fenetre_.labelInfo_->hide(); }

    void mouseDoubleClickEvent(QMouseEvent* evenement) override
    {
        // The second press of a double click: the press, then the double click.
        finDoubleClic_ = true;
        const QPoint p = evenement->position().toPoint();
        fenetre_.PaintBoxMouseDown(evenement->button(), evenement->modifiers(), p.x(), p.y());
        // Every button gets the press, but only the left one opens the modify action of the object
        // under the mouse.
        if (evenement->button() == Qt::LeftButton)
            fenetre_.PaintBoxDblClick(nullptr);
    }

private:
    TForm1& fenetre_;
    bool finDoubleClic_ = false;
};

// The small drag image of what is selected for transport.
class BoiteTransport : public QWidget {
public:
    // A fixed 50×50 child, hidden until the window shows it where a transport selection is.
    explicit BoiteTransport(TForm1& fenetre) : QWidget(&fenetre), fenetre_(fenetre)
    {
        setObjectName(QStringLiteral("Transport"));
        setFixedSize(50, 50);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter peintre(this);
        fenetre_.peintTransport(peintre);
    }

    // The drag starts at once; the box keeps the mouse until the release.
    void mousePressEvent(QMouseEvent* evenement) override
    {
        // The press point goes from this box's coordinates to the window's, then to the paint
        // box's, the frame TransportMouseDown works in.
        fenetre_.TransportMouseDown(evenement->button(), fenetre_.PaintBox()->mapFrom(&fenetre_, mapTo(&fenetre_, evenement->position().toPoint())));
        setCursor(Qt::DragMoveCursor);
    }
    void mouseReleaseEvent(QMouseEvent* evenement) override
    {
        unsetCursor();
        // The drop is given in screen coordinates so that the target can be any window, not only
        // this one.
        fenetre_.TransportMouseUp(evenement->globalPosition().toPoint());
    }

private:
    TForm1& fenetre_;
};

// ---------------------------------------------------------------------------------------
// Creation and destruction

TForm1::TForm1(int numero, QWidget* parent)
    : QWidget(parent),
      document_(std::make_unique<GCDocument>(numero, BorneTaille(reglagesFenetres().LargeurFenetre),
                                             BorneTaille(reglagesFenetres().HauteurFenetre))),
      FichierImage(document_->Fenetre.FichierImage),
      EtireImage(document_->Fenetre.EtireImage),
      ImageFond(document_->Fenetre.ImageFond),
      Commentaire(document_->Fenetre.Commentaire),
      FichierMenus(document_->Fenetre.FichierMenus),
      CheminMenus(document_->Fenetre.CheminMenus),
      AiresARecalculer(document_->AiresARecalculer),
      numero_(numero),
      repere_(&document_->Repere),
      dessin_(&document_->Dessin),
      textes_(&document_->Textes),
      aires_(&document_->Aires),
      interPeinture_(std::make_unique<InterlocuteurPeinture>())
{
    // The reference members were bound in the initializer list to fields of document_, which is
    // declared before them and so exists first; the document was made with the clamped default
    // size.
    setObjectName(QStringLiteral("Form%1").arg(numero));
    // Closing does not delete the window; whoever holds it must delete it, as the frame does at
    // exit.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMinimumSize(TailleFenetreMin, TailleFenetreMin);
    setFocusPolicy(Qt::StrongFocus);  // the window's keys
    const ReglagesFenetres& reglages = reglagesFenetres();

    // The document was made before the settings were applied, so its background colour and menu
    // file are overwritten here with the settings' values.
    document_->Fenetre.CouleurFond = reglages.CouleurFenetre;
    FichierMenus = reglages.FichierMenus;
    ModeSouris = SourisRepos;

    const int largeur = BorneTaille(reglages.LargeurFenetre);
    const int hauteur = BorneTaille(reglages.HauteurFenetre);
    // The frame reads its defaults from the settings file only when one was read at start-up;
    // otherwise it keeps its own.
    if (reglages.Ini)
        repere_->LitIni(*reglages.Ini);

    paintBox_ = new BoiteDessin(*this);
    transport_ = new BoiteTransport(*this);
    // The placeholder text is replaced before each showing; the label starts hidden and stays so
    // until the mouse is over an object.
    labelInfo_ = new QLabel(QStringLiteral("ce point"), this);
    labelInfo_->setObjectName(QStringLiteral("LabelInfo"));
    // A tip: it lets the mouse through to the paint box beneath.
    labelInfo_->setAttribute(Qt::WA_TransparentForMouseEvents);
    labelInfo_->setAutoFillBackground(true);
    labelInfo_->setBackgroundRole(QPalette::ToolTipBase);
    labelInfo_->setForegroundRole(QPalette::ToolTipText);
    labelInfo_->hide();

    // Edition1Click runs once now and again each time the Edition menu is about to show, so its
    // items have their state before the user sees them.
    construitMenus();
    for (QMenu* m : menus_)
        if (m->objectName() == QLatin1String("Edition1"))
            connect(m, &QMenu::aboutToShow, this, [this] { Edition1Click(); });
    Edition1Click();
    // The program's menu file (the settings' one); the default one may be missing, the
    // built-in menus being the default.
    if (const QString chemin = CheminFichierMenusProgramme(FichierMenus); !chemin.isEmpty())
        ChargerMenus(chemin);
    else if (FichierMenus.trimmed().compare(ReglagesFenetres().FichierMenus, Qt::CaseInsensitive) != 0)
        interlocuteur().message(MessageMenusIntrouvables(FichierMenus));

    // Title and size come after the menus; fixeTailleClient lays out the paint box even while the
    // window is hidden, and InscritFenetre registers the finished window.
    fixeTitre(reglages.TitreFenetre);
    fixeTailleClient(largeur, hauteur);
    InscritFenetre(this);
}

TForm1::~TForm1()
{
    // The point caches of the curves that no other window shows go with the window (a
    // long session would otherwise pile them up until the end).
    std::function<void(const GCCourbe&)> retireCaches = [&](const GCCourbe& c) {
        // std::function lets the lambda call itself: each curve loses its three cache files, then
        // the same is done for each non-null daughter curve, depth first.
        for (const char* extension : {".pts", ".err", ".lgd"})
            QFile::remove(c.CheminFichier(extension));
        for (const PtrCourbe& fille : c.Filles)
            if (fille)
                retireCaches(*fille);
    };
    // Without a working folder nothing is removed; curves another window also lists keep their
    // caches for that window.
    if (!etatGraphe().DossierTravail.isEmpty())
        for (const PtrCourbe& c : dessin_->Courbes)
            if (c && !ListeeAilleurs(c.get(), dessin_))
                retireCaches(*c);
    DesinscritFenetre(this);
    // Curves, areas and texts are released with the lists (curves and areas that another
    // window also lists live on there).
    qDeleteAll(menus_);
    // The pop-up menus were made without a parent widget, so nothing else deletes them.
    delete optionFenetre_;
    delete optionTrace_;
    delete optionAire_;
}

void TForm1::construitMenus()
{
    // Main menu, from the table: each row hangs under the last row one level up. Opening a
    // top-level menu (or Ouvrir, Enregistrer) writes the time and its caption in the session
    // history; every command first writes its caption there, indented by its depth.
    std::vector<QMenu*> pile;
    for (const ArticleMenu& article : TableMenuPrincipal()) {
        const QString nom = QString::fromUtf8(article.nom);
        const QString libelle = QString::fromUtf8(article.libelle);
        const bool sousMenu = article.gestionnaire == nullptr;
        // The stack is cut to the row's depth so that back() is the menu one level up: a depth-2
        // row after a depth-3 row keeps entries 0 and 1 and hangs under entry 1. Negative depths
        // count as 0.
        pile.resize(std::size_t(std::max(0, article.profondeur)));
        const auto noteOuverture = [this](QMenu* menu) {
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { EnregClick(menu->title()); });
        };
        // One entry per row, marked shown with the table's caption, so indices stay aligned with
        // TableMenuPrincipal() and actionsTable_.
        articlesMenu_.push_back({true, libelle});
        // Top-level menus have no parent widget; they are kept in menus_ for the frame's menu bar
        // and deleted in the destructor.
        if (article.profondeur == 0) {
            auto* menu = new QMenu(libelle);
            menu->setObjectName(nom);
            menu->menuAction()->setObjectName(nom);
            menus_.append(menu);
            actions_.append(menu->menuAction());
            actionsTable_.push_back(menu->menuAction());
            pile.push_back(menu);
            noteOuverture(menu);
            continue;
        }
        // A depth that jumps more than one level grows the stack with null entries; such a row and
        // its children get a null slot in actionsTable_, keeping indices aligned.
        if (pile.empty() || pile.back() == nullptr) {
            actionsTable_.push_back(nullptr);
            continue;
        }
        QMenu* parent = pile.back();
        if (sousMenu) {
            QMenu* menu = parent->addMenu(libelle);
            menu->setObjectName(nom);
            menu->menuAction()->setObjectName(nom);
            actions_.append(menu->menuAction());
            actionsTable_.push_back(menu->menuAction());
            pile.push_back(menu);
            if (nom == QLatin1String("Ouvrir") || nom == QLatin1String("Enregistrer"))
                noteOuverture(menu);
            continue;
        }
        QAction* action = parent->addAction(libelle);
        action->setObjectName(nom);
        // Its hint in the status bar: where the item is, accelerator marks removed.
        QStringList chemin;
        for (QMenu* m : pile)
            chemin << m->title();
        chemin << libelle;
        // The status tip traces the path: stack titles "&Fichier", "&Ouvrir" and item "Fichier de
        // &Courbes" give "Fichier > Ouvrir > Fichier de Courbes".
        action->setStatusTip(chemin.join(QStringLiteral(" > ")).remove(QLatin1Char('&')));
        if (article.raccourci)
            action->setShortcut(QKeySequence(QString::fromLatin1(article.raccourci)));
        action->setCheckable(article.cochable);
        // The tag rides in the action's data so that items sharing one handler can tell which of
        // them fired.
        action->setData(article.tag);
        const GestionnaireMenu g = article.gestionnaire;
        // Two blanks under a top-level menu, four deeper, six for the sequences.
        bool suite = false;
        for (QMenu* m : pile)
            suite = suite || m->objectName() == QLatin1String("NSuitesetrcurrence1");
        // The indent is computed once per item: six blanks anywhere under the sequences menu, else
        // two at depth 1 and four deeper.
        const QString retrait(suite ? 6 : article.profondeur == 1 ? 2 : 4, QLatin1Char(' '));
        // Each trigger writes its caption to the session history first, then calls the handler
        // through the member pointer with the action as sender.
        connect(action, &QAction::triggered, this, [this, g, action, retrait] {
            JournalMenu(action, retrait);
            (this->*g)(action);
        });
        actions_.append(action);
        actionsTable_.push_back(action);
    }
    // Every command's own state starts enabled; FixeEtatCommande narrows it later.
    etatsCommandes_.assign(actionsTable_.size(), true);

    // Pop-up menu of the window.
    optionFenetre_ = new QMenu();
    optionFenetre_->setObjectName(QStringLiteral("Optionfenetre"));
    // Pop-up entries call their handler directly and write nothing to the session history, unlike
    // main-menu items.
    const auto ajoute = [this](QMenu* menu, const char* nom, const char* libelle, GestionnaireMenu g) {
        QAction* action = menu->addAction(QString::fromUtf8(libelle));
        action->setObjectName(QString::fromUtf8(nom));
        connect(action, &QAction::triggered, this, [this, g, action] { (this->*g)(action); });
    };
    ajoute(optionFenetre_, "Changerlataille1", "Changer la &taille", &TForm1::Changerlataille1Click);
    ajoute(optionFenetre_, "Changerletitre1", "Changer le t&itre", &TForm1::Changerletitre1Click);
    ajoute(optionFenetre_, "Changerlacouleurdufond1", "Changer la &couleur du fond",
           &TForm1::Changerlacouleurdufond1Click);

    // Pop-up menu of the curve under the mouse.
    optionTrace_ = new QMenu();
    optionTrace_->setObjectName(QStringLiteral("OptionTrace"));
    ajoute(optionTrace_, "Modifier4", "&Modifier", &TForm1::PaintBoxDblClick);
    ajoute(optionTrace_, "MenuItem5", "&Dupliquer", &TForm1::DupliquerClick);
    ajoute(optionTrace_, "MenuItem6", "&Inverser le sens", &TForm1::DupInvClick);
    ajoute(optionTrace_, "MenuItem7", "I&nformations", &TForm1::InfoscrbClick);
    ajoute(optionTrace_, "chgnom", "Changer le n&om", &TForm1::chgnomClick);
    ajoute(optionTrace_, "Tableaudevaleurs1", "&Tableau de valeurs", &TForm1::Tableaudevaleurs1Click);
    ajoute(optionTrace_, "Ecoute", "&Ecouter", &TForm1::Ecouter1Click);

    // Pop-up menu of the area under the mouse.
    optionAire_ = new QMenu();
    optionAire_->setObjectName(QStringLiteral("OptionAire"));
    ajoute(optionAire_, "Changecoul1", "Changer de &couleur", &TForm1::Changecoul1Click);
    ajoute(optionAire_, "Calcaire1", "Calculer l'&aire", &TForm1::Calcaire1Click);
    // Applies the marks and command states once every table row has its action and the pop-up
    // menus exist.
    appliqueMenus();

    // The first action of each name wins: main-menu actions in table order, then the three
    // pop-ups, so a pop-up entry sharing a main-menu name is reached only through the fallback
    // scan in action().
    for (QAction* a : actions_)
        if (!actionParNom_.contains(a->objectName()))
            actionParNom_.insert(a->objectName(), a);
    for (QMenu* m : {optionFenetre_, optionTrace_, optionAire_})
        for (QAction* a : m->actions())
            if (!actionParNom_.contains(a->objectName()))
                actionParNom_.insert(a->objectName(), a);
}

QAction* TForm1::action(const QString& nom) const
{
    // The tool bars ask for their items at every change of state: by name first, then (an
    // item added or renamed since) through the menus.
    if (QAction* a = actionParNom_.value(nom); a && a->objectName() == nom)
        return a;
    // The cached entry is rejected when its name no longer matches, then every action is scanned
    // in the same order as the cache was filled.
    for (QAction* a : actions_)
        if (a->objectName() == nom)
            return a;
    for (QMenu* m : {optionFenetre_, optionTrace_, optionAire_})
        for (QAction* a : m->actions())
            if (a->objectName() == nom)
                return a;
    return nullptr;
}

void TForm1::fixeTitre(const QString& titre)
{
    // Windows-style line breaks become single spaces before TexteDeChamp is applied to the
    // caption.
    setWindowTitle(TexteDeChamp(QString(titre).replace(QLatin1String("\r\n"), QLatin1String(" "))));
}

void TForm1::fixeCouleurFond(const QColor& couleur)
{
    // The background feeds the area layer, so the areas are recomputed at the next paint.
    document_->Fenetre.CouleurFond = DeQColor(couleur);
    AiresARecalculer = true;
    Redessine();
}

QSize TForm1::tailleDessin() const
{
    return paintBox_->size();
}

QSize TForm1::sizeHint() const
{
    return tailleVoulue_;
}

void TForm1::fixeTailleClient(int largeur, int hauteur)
{
    // Both sides are clamped first: fixeTailleClient(30, 9000) asks for 80×8192, which sizeHint()
    // then returns.
    tailleVoulue_ = QSize(BorneTaille(largeur), BorneTaille(hauteur));
    updateGeometry();
    if (auto* sousFenetre = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // The difference between the sub-window and this widget is its frame and title bar.
        const QSize marges = sousFenetre->size() - size();
        // Negative margins mean the sub-window has not yet been sized around this widget; then, or
        // while it is hidden, adjustSize sizes it from sizeHint().
        if (marges.width() >= 0 && marges.height() >= 0 && sousFenetre->isVisible())
            sousFenetre->resize(tailleVoulue_ + marges);
        else
            sousFenetre->adjustSize();
    }
    resize(tailleVoulue_);
    // A hidden window gets its resize event only when shown: lay the paint box out now.
    FormResize();
}

// ---------------------------------------------------------------------------------------
// Events

void TForm1::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    FormResize();
}

void TForm1::FormResize()
{
    // The paint box always fills the client area; the frame gets the new pixel size and the area
    // layer, sized to the paint box, is recomputed.
    paintBox_->setGeometry(0, 0, width(), height());
    repere_->FixeTaille(paintBox_->width(), paintBox_->height());
    AiresARecalculer = true;
    Redessine();
}

void TForm1::FormActivate()
{
    // The frame is told before the repaint, so its own activation handler runs first.
    emit activee();
    paintBox_->update();
}

void TForm1::closeEvent(QCloseEvent* evenement)
{
    // Ignoring the event keeps the window open when the user answers no.
    if (confirmeFermeture())
        evenement->accept();
    else
        evenement->ignore();
}

bool TForm1::confirmeFermeture()
{
    // A carriage return separates the window's title from the question in the message.
    const QString question = titre() + QLatin1Char('\r')
                             + QStringLiteral("Etes-vous sûr(e) de vouloir fermer cette fenêtre ?");
    if (!interlocuteur().demandeOuiNon(question))
        return false;
    // The curves of this window that no other window lists are no longer callable by name,
    // nor selected for transport.
    for (const PtrCourbe& c : dessin_->Courbes)
        if (c && !ListeeAilleurs(c.get(), dessin_)) {
            // Such curves are then in no window, so their name is no longer callable and they
            // leave the transport selection.
            RetireNomPropre(*c);
            DeselectionneCourbe(c.get());
        }
    emit videAvertissements();
    return true;
}

void TForm1::JournalMenu(const QAction* article, const QString& retrait)
{
    if (etatGraphe().EnregistrementSession)
        emit journalSession({retrait + article->text()});
}

void TForm1::EnregClick(const QString& libelle)
{
    // Two history lines: the time of day, then the caption of the menu being opened.
    if (etatGraphe().EnregistrementSession)
        emit journalSession({QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), libelle});
}

QString TForm1::ConseilSous(int px, int py, QString* etiquette) const
{
    QString bulle, conseil;
    // Hints are given only in point-by-point input and idle modes, and only for pixels inside the
    // frame.
    if ((ModeSouris == 8 || ModeSouris == 11) && !repere_->HorsCadre(px, py)) {
        // Zero is nothing, -1 to -5 the frame's objects, -255 several objects at once, and any
        // other code a curve number.
        const int code = repere_->ObjetSousPixel(px, py);
        switch (code) {
        case 0: break;
        case -1: conseil = QStringLiteral("origine"); break;
        case -2: conseil = QStringLiteral("axe Ox"); break;
        case -3: conseil = QStringLiteral("axe Oy"); break;
        case -4:
        case -5:
            conseil = QStringLiteral("vecteur unitaire");
            bulle = code == -4 ? QStringLiteral("OI") : QStringLiteral("OJ");
            break;
        case -255: conseil = QStringLiteral("ambiguïté"); break;
        default:
            if (const PtrCourbe c = dessin_->CourbeDuNumero(code)) {
                // The hint reads name, backslash, kind, ": ", first description, " ; ", second
                // description; the tip shows the name alone.
                conseil = c->Nom + QLatin1Char('\\') + c->TypeCourbe + QStringLiteral(": ") + c->Libelle1
                          + QStringLiteral(" ; ") + c->Libelle2;
                bulle = c->Nom;
                double t = 0;
                // Only kinds P and T add the parameter of the point nearest the pixel, and only
                // when ParametreProche finds one.
                if (GenreParmi(c->TypeCourbe, "PT") && c->ParametreProche(*repere_, px, py, t))
                    conseil += QStringLiteral("//t=") + QString::fromStdString(ReelVersTexte(t));
            }
            break;
        }
        // Objects without a short label (origin, axes, ambiguity) show the full hint in the tip.
        if (bulle.isEmpty())
            bulle = conseil;
    }
    // The tip text is written even when empty, so a caller can hide the tip over nothing.
    if (etiquette)
        *etiquette = bulle;
    return conseil;
}
