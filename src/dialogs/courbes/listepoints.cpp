/*
 * Builds the points-list form, the nine-button picker of a label's position, and the two functions
 * that copy a curve into the form and back. PrepareSaisieL fills the form and the shared editing
 * state (colour, marker, piloting) from the curve. The user edits, and done() with the OK result
 * checks the name and the lines, then writes the memo to the file unless the curve keeps its file
 * as it stands. LitSaisieL then copies the fields and the shared state into the curve, and
 * ModifieCourbeSaisieL runs these steps in that order. The colour, point-style and piloting
 * buttons edit the shared state rather than the form, which is why that state is loaded before
 * exec and read after it.
 */
#include "dialogs/courbes/listepoints.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/dialogues.h"
#include "dialogs/commun/etatsaisie.h"
#include "dialogs/commun/fiches.h"
#include "dialogs/commun/parametresmanuels.h"
#include "dialogs/commun/stylepoints.h"
#include "dialogs/courbes/pilotage.h"
#include "graph/base/etatgraphe.h"
#include "graph/courbes/GCC.h"
#include "graph/courbes/GCCourbe.h"
#include "graph/courbes/GCDessin.h"
#include "graph/fichiers/emplacements.h"
#include "graph/fichiers/fichierstravail.h"
#include "graph/fichiers/fichiertexte.h"

namespace {

// The folder that LitSaisieL last kept in DossierPoints, or DossierPropose() while none has been
// kept yet.
QString dossierParDefaut()
{
    const QString d = etatSaisie().DossierPoints;
    return d.isEmpty() ? DossierPropose() : d;
}

}  // namespace

// Numbers run clockwise from top-left, as TPetiq's buttons do; button 3 (the right arrow) gives
// "d". Button 8 ("aucune") falls outside the table, so ajouterClick inserts nothing for it.
QString CodePositionEtiquette(int numero)
{
    static const char* const codes[] = {"hg", "h", "hd", "d", "bd", "b", "bg", "g"};
    return numero >= 0 && numero < 8 ? QString::fromLatin1(codes[numero]) : QString();
}

TSaisieL::TSaisieL(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SaisieL"));
    setWindowTitle(QStringLiteral("Liste (nuage) de points"));
    AppliqueCouleurFiche(this);
    AideParF1(this, QStringLiteral("courbes.html#listes"));

    Nomfic = Nomme(new QLineEdit(this), "Nomfic");
    BtEdit = Nomme(new QPushButton(QStringLiteral("&Editer"), this), "BtEdit");
    BtEdit->setToolTip(QStringLiteral("Choisir un fichier de points"));
    Memo1 = Nomme(new QPlainTextEdit(this), "Memo1");
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    Memo1->setToolTip(QStringLiteral("Un point par ligne : x;y[;étiquette[;position[;angle]]]"));
    LabelDebut = Nomme(new QLabel(QStringLiteral("1ère abscisse :"), this), "LabelDebut");
    Edebut = Nomme(new QLineEdit(QStringLiteral("0"), this), "Edebut");
    LabelPas = Nomme(new QLabel(QStringLiteral("Pas :"), this), "LabelPas");
    EdPas = Nomme(new QLineEdit(QStringLiteral("0.1"), this), "EdPas");

    auto* trace = new QGroupBox(QStringLiteral("Caractéristiques du tracé"), this);
    Edtempo = Nomme(new QSpinBox(trace), "Edtempo");
    // The same range that PrepareSaisieL clamps a curve's Tempo to.
    Edtempo->setRange(0, 65500);
    CBepais = ListeEpaisseurs(trace);
    CBStyle = ListeStyles(trace);
    EdCoul = Nomme(new QLabel(trace), "EdCoul");
    EdCoul->setMinimumSize(40, 18);
    EdCoul->setFrameShape(QFrame::Box);
    Butcoul = Nomme(new QPushButton(QStringLiteral("..."), trace), "Butcoul");
    Butcoul->setToolTip(QStringLiteral("Choisir la couleur"));
    CBbaton = Nomme(new QCheckBox(QStringLiteral("Coord. polaires"), trace), "CBbaton");
    btstyle = Nomme(new QPushButton(QStringLiteral("&Style des points ..."), trace), "btstyle");
    auto* g2 = new QGridLayout(trace);
    g2->addWidget(new QLabel(QStringLiteral("Temporisation :"), trace), 0, 0);
    g2->addWidget(Edtempo, 0, 1);
    g2->addWidget(new QLabel(QStringLiteral("Epaisseur :"), trace), 1, 0);
    g2->addWidget(CBepais, 1, 1);
    g2->addWidget(new QLabel(QStringLiteral("Style :"), trace), 2, 0);
    g2->addWidget(CBStyle, 2, 1);
    auto* couleur = new QHBoxLayout;
    couleur->addWidget(EdCoul);
    couleur->addWidget(Butcoul);
    g2->addWidget(new QLabel(QStringLiteral("Couleur :"), trace), 3, 0);
    g2->addLayout(couleur, 3, 1);
    g2->addWidget(CBbaton, 4, 0, 1, 2);
    g2->addWidget(btstyle, 5, 0, 1, 2);

    auto* parametres = new QGroupBox(QStringLiteral("Paramètres"), this);
    RBaucun = Nomme(new QRadioButton(QStringLiteral("aucun"), parametres), "RBaucun");
    RBparmanu = Nomme(new QRadioButton(QStringLiteral("manuels"), parametres), "RBparmanu");
    RBparauto = Nomme(new QRadioButton(QStringLiteral("automatiques"), parametres), "RBparauto");
    // The default for a modified curve; PrepareSaisieL checks "automatiques" instead for a new
    // one.
    RBaucun->setChecked(true);
    auto* g3 = new QVBoxLayout(parametres);
    g3->addWidget(RBaucun);
    g3->addWidget(RBparmanu);
    g3->addWidget(RBparauto);
    assopar = Nomme(new QPushButton(QStringLiteral("Pilotage des paramètres personnels"), this), "assopar");
    ButOK = Nomme(new QPushButton(QStringLiteral("&OK"), this), "ButOK");
    ButOK->setDefault(true);
    ButAnnul = Nomme(new QPushButton(QStringLiteral("&Annuler"), this), "ButAnnul");

    auto* gauche = new QGridLayout;
    gauche->addWidget(new QLabel(QStringLiteral("Nom du fichier de points :"), this), 0, 0, 1, 2);
    gauche->addWidget(Nomfic, 1, 0);
    gauche->addWidget(BtEdit, 1, 1);
    LabelMemo = Nomme(new QLabel(QStringLiteral("Coordonnées des points :"), this), "LabelMemo");
    gauche->addWidget(LabelMemo, 2, 0, 1, 2);
    gauche->addWidget(Memo1, 3, 0, 1, 2);
    auto* debutPas = new QHBoxLayout;
    debutPas->addWidget(LabelDebut);
    debutPas->addWidget(Edebut);
    debutPas->addWidget(LabelPas);
    debutPas->addWidget(EdPas);
    gauche->addLayout(debutPas, 4, 0, 1, 2);
    auto* droite = new QVBoxLayout;
    droite->addWidget(trace);
    droite->addWidget(parametres);
    droite->addWidget(assopar);
    droite->addStretch();
    droite->addWidget(ButOK);
    droite->addWidget(ButAnnul);
    auto* tout = new QHBoxLayout(this);
    tout->addLayout(gauche, 1);
    tout->addLayout(droite);

    popup = Nomme(new QMenu(this), "popup");
    QAction* inserer = popup->addAction(QStringLiteral("Insérer une police..."));
    inserer->setObjectName(QStringLiteral("inserer"));
    QAction* ajouter = popup->addAction(QStringLiteral("Ajouter la position d'une étiquette..."));
    ajouter->setObjectName(QStringLiteral("ajouter"));
    connect(inserer, &QAction::triggered, this, &TSaisieL::insererClick);
    connect(ajouter, &QAction::triggered, this, &TSaisieL::ajouterClick);
    // For a scroll area the requested position is in viewport coordinates, so it is mapped to
    // global coordinates through the viewport, not through Memo1.
    connect(Memo1, &QPlainTextEdit::customContextMenuRequested, this,
            [this](const QPoint& pos) { popup->popup(Memo1->viewport()->mapToGlobal(pos)); });

    // textChanged fires on each keystroke, so the memo loads a file as soon as the typed name
    // matches one. The programmatic setText calls in BtEditClick and PrepareSaisieL block this
    // signal so that they do not load it a second time.
    connect(Nomfic, &QLineEdit::textChanged, this, &TSaisieL::NomficChange);
    connect(BtEdit, &QPushButton::clicked, this, &TSaisieL::BtEditClick);
    connect(btstyle, &QPushButton::clicked, this, &TSaisieL::btstyleClick);
    connect(assopar, &QPushButton::clicked, this, &TSaisieL::assoparClick);
    connect(Butcoul, &QPushButton::clicked, this, &TSaisieL::ButcoulClick);
    connect(ButOK, &QPushButton::clicked, this, &TSaisieL::ButOKClick);
    connect(ButAnnul, &QPushButton::clicked, this, &QDialog::reject);
    // The folder is set before anything calls cheminFichier, so the path is folder plus name from
    // the start.
    fixeDossier(dossierParDefaut());
    montreCouleur();
}

// Adds the "/" that cheminFichier's plain concatenation needs, e.g. "C:/data" becomes "C:/data/".
// An empty folder stays empty, which leaves cheminFichier as the bare typed name.
void TSaisieL::fixeDossier(const QString& dossier)
{
    dossier_ = dossier;
    if (!dossier_.isEmpty() && !dossier_.endsWith(QLatin1Char('/')))
        dossier_ += QLatin1Char('/');
}

// For example, dossier_ "/home/u/" and a typed " TP1\mesures.txt " give "/home/u/TP1/mesures.txt".
// The folder is prefixed even when the typed name is itself absolute.
QString TSaisieL::cheminFichier() const
{
    QString nom = Nomfic->text().trimmed();
    nom.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return dossier_ + nom;
}

// ButOKClick compiles only the fields this leaves visible, so hiding them also turns their check
// off.
void TSaisieL::montreDebutPas(bool visibles)
{
    for (QWidget* w : {static_cast<QWidget*>(LabelDebut), static_cast<QWidget*>(Edebut),
                       static_cast<QWidget*>(LabelPas), static_cast<QWidget*>(EdPas)})
        w->setVisible(visibles);
}

void TSaisieL::montreCouleur()
{
    MontreCouleurEtiquette(EdCoul, etatSaisie().CouleurEditee);
}

// For a plain list both fields are hidden and accept() runs at once; done() then does the file
// checks. The message names a field by its caption without " :", e.g. "Pas (0<p<1)" for a Bézier
// step.
void TSaisieL::ButOKClick()
{
    for (const auto& [edit, libelle] : {std::pair{Edebut, LabelDebut}, std::pair{EdPas, LabelPas}}) {
        if (!edit->isVisibleTo(this) || CompileChamp(edit->text()))
            continue;
        QString nom = libelle->text();
        nom.remove(QStringLiteral(" :"));
        interlocuteur().message(QStringLiteral("Erreur de syntaxe dans ") + nom);
        return;
    }
    accept();
}

// Any result other than Accepted closes at once. For OK, returning without QDialog::done keeps the
// form open. Trailing blank lines are dropped first, so a memo of only blank lines counts as
// empty. The checks go in this order: no name with points gives the missing-name message; no name
// and no points, or a first character that is not an ASCII letter (e.g. "1mesures.txt", or an
// accented letter), gives the incorrect-name message; then an empty memo is refused.
void TSaisieL::done(int resultat)
{
    if (resultat != QDialog::Accepted) {
        QDialog::done(resultat);
        return;
    }
    const QString nom = Nomfic->text().trimmed();
    QStringList lignes = Memo1->toPlainText().split(QLatin1Char('\n'));
    while (!lignes.isEmpty() && lignes.constLast().trimmed().isEmpty())
        lignes.removeLast();
    QString refus;
    if (nom.isEmpty() && !lignes.isEmpty())
        refus = QStringLiteral("Vous n'avez pas donné de nom au fichier !");
    else if (nom.isEmpty() || !((nom[0] >= QLatin1Char('A') && nom[0] <= QLatin1Char('Z')) ||
                                (nom[0] >= QLatin1Char('a') && nom[0] <= QLatin1Char('z'))))
        refus = QStringLiteral("Nom de fichier incorrect !");
    else if (lignes.isEmpty())
        refus = QStringLiteral("Attention! Fichier vide.");
    if (!refus.isEmpty()) {
        interlocuteur().message(refus);
        return;
    }
    // The file is kept only when modifying a curve whose path is unchanged and whose memo has not
    // been edited since PrepareSaisieL cleared the flag. cheminCourbe_ is empty for a new curve,
    // so a new curve is always written. A failed or refused write returns and keeps the form open.
    garde_ = !cheminCourbe_.isEmpty() && !Memo1->document()->isModified() && cheminFichier() == cheminCourbe_;
    if (!garde_) {
        // "TP1\mesures.txt" makes its folder.
        QDir().mkpath(QFileInfo(cheminFichier()).absolutePath());
        if (!EcritMemoFichier(cheminFichier(), lignes, fichierCharge_, fichierDocument))
            return;
    }
    QDialog::done(resultat);
}

// PrepareSaisieL calls this after it has set the folder and Nomfic, so cheminCourbe_ is the path
// as first shown, which done() compares against.
void TSaisieL::fixeFichierCourbe(const QString& lu)
{
    cheminCourbe_ = cheminFichier();
    fichierCharge_ = lu;
}

// fichierCharge_ changes only when the load succeeds, so a failed load leaves the earlier origin
// for EcritMemoFichier.
void TSaisieL::chargeFichier(const QString& chemin)
{
    if (ChargeMemo(Memo1, chemin, true))
        fichierCharge_ = chemin;
}

// A name that is absent or names a folder does nothing, and a modified memo is never replaced
// here, so typed points survive renaming the file.
void TSaisieL::NomficChange()
{
    const QFileInfo info(cheminFichier());
    if (!Nomfic->text().trimmed().isEmpty() && info.isFile() && !Memo1->document()->isModified())
        chargeFichier(info.filePath());
}

// An empty path means the choice was cancelled. The folder is set before the name so that
// cheminFichier gives the chosen file. Unlike NomficChange, chargeFichier runs here even when the
// memo was modified.
void TSaisieL::BtEditClick()
{
    const QString chemin = boitesSaisie().choisitFichier(this, QStringLiteral("Fichier de points"), dossier_, filtreFichiers);
    if (chemin.isEmpty())
        return;
    const QFileInfo info(chemin);
    fixeDossier(info.absolutePath());
    {
        const QSignalBlocker bloque(Nomfic);
        Nomfic->setText(info.fileName());
    }
    chargeFichier(chemin);
}

// The font box starts from the graph's default font. A cancelled choice inserts nothing.
void TSaisieL::insererClick()
{
    Police police = etatGraphe().FonteDefaut;
    if (boitesSaisie().choisitFonte(this, police))
        Memo1->insertPlainText(QStringLiteral("§") + FonteVersTexte(police));
}

// The picker stores its choice in the shared state before accepting, and this reads it back after
// exec. A cancelled picker inserts nothing.
void TSaisieL::ajouterClick()
{
    TPetiq picker(this);
    if (picker.exec() == QDialog::Accepted)
        Memo1->insertPlainText(CodePositionEtiquette(etatSaisie().PositionEtiquette));
}

void TSaisieL::btstyleClick()
{
    EditeStylePoints(this);
}

void TSaisieL::assoparClick()
{
    EditePilotage(this);
}

void TSaisieL::ButcoulClick()
{
    // The swatch is redrawn only when EditeCouleur returns true, i.e. when it has changed
    // CouleurEditee.
    if (EditeCouleur(this))
        montreCouleur();
}

// ---------------------------------------------------------------------------------------

TPetiq::TPetiq(QWidget* parent) : QDialog(parent)
{
    // The table lists the buttons in grid order, row i/3 and column i%3, so entry 4 (the centre)
    // carries number 8. The other numbers run clockwise from top-left, matching
    // CodePositionEtiquette.
    setObjectName(QStringLiteral("Petiq"));
    setWindowTitle(QStringLiteral("Position de l'étiquette"));
    AppliqueCouleurFiche(this);
    AideParF1(this, QStringLiteral("courbes.html#listes"));
    // Buttons by row: top-left, top, top-right; left, none, right; bottom-left, bottom,
    // bottom-right, each with its number.
    static const struct {
        int numero;
        const char* image;
        const char* conseil;
    } boutons[9] = {{0, "↖", "en haut à gauche"}, {1, "↑", "en haut"},   {2, "↗", "en haut à droite"},
                    {7, "←", "à gauche"},         {8, "·", "aucune"},    {3, "→", "à droite"},
                    {6, "↙", "en bas à gauche"},  {5, "↓", "en bas"},    {4, "↘", "en bas à droite"}};
    auto* g = new QGridLayout(this);
    for (int i = 0; i < 9; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("sb%1").arg(boutons[i].numero));
        b->setText(QString::fromUtf8(boutons[i].image));
        b->setToolTip(QString::fromUtf8(boutons[i].conseil));
        b->setMinimumSize(32, 32);
        const int numero = boutons[i].numero;
        connect(b, &QToolButton::clicked, this, [this, numero] {
            // The choice goes to the shared state rather than to a member, which is where
            // ajouterClick reads it.
            etatSaisie().PositionEtiquette = numero;
            accept();
        });
        g->addWidget(b, i / 3, i % 3);
    }
}

// ---------------------------------------------------------------------------------------

void PrepareSaisieL(TSaisieL& f, const GCCourbe& c, bool nouvelle)
{
    // The shared state is loaded first because the colour, style and piloting buttons edit it. A
    // curve without a piloting entry gets "aucun". The start and step fields are hidden unless the
    // curve is a GCC.
    EtatSaisie& e = etatSaisie();
    e.PointEdite.CopiePoint(c.Marqueur);
    e.CouleurEditee = c.Couleur;
    e.PiloteX = c.Pilotage.value(0, QStringLiteral("aucun"));
    e.PiloteY = c.Pilotage.value(1, QStringLiteral("aucun"));
    f.montreDebutPas(false);
    // The curves of control points and the chronicles: the same form, under their captions,
    // with their step (and the chronicle's first abscissa).
    if (const auto* g = dynamic_cast<const GCC*>(&c)) {
        const QChar genre = g->TypeCourbe;
        f.montreDebutPas(true);
        f.Edebut->setText(g->Debut);
        f.EdPas->setText(g->PasC);
        // 'C' (chronicle) shows both start and step and offers data files first. Any other GCC
        // kind is titled a Bézier curve for 'B' and a spline otherwise, and hides only the start
        // field.
        if (genre == QLatin1Char('C')) {
            f.setWindowTitle(QStringLiteral("Chronique"));
            f.filtreFichiers = QStringLiteral("fichiers de données (*.dta *.DTA);;fichiers texte (*.txt *.TXT);;tous (*)");
            f.LabelMemo->setText(QStringLiteral("Ordonnées des points :"));
            f.CBbaton->setText(QStringLiteral("Tracé en bâtons"));
        } else {
            f.LabelDebut->hide();
            f.Edebut->hide();
            f.setWindowTitle(genre == QLatin1Char('B') ? QStringLiteral("Courbe de Bézier") : QStringLiteral("Courbe Spline"));
            if (genre == QLatin1Char('B'))
                f.LabelPas->setText(QStringLiteral("Pas (0<p<1) :"));
        }
    }
    if (nouvelle) {
        VideParametresManuels();
        f.RBparauto->setChecked(true);
    } else {
        // The file read (found under the document's folder, or where this machine keeps it),
        // else the stored folder when it is a folder of this machine; never a folder taken
        // from the program's current folder. The working copy of the document's data is
        // shown, under the stored name.
        const QString lu = FichierDonnees(c);
        QString stocke = c.Libelle1.trimmed();
        stocke.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QFileInfo info(stocke);
        QString nom = PartieNomFichier(c.Libelle1);
        // For example, with no file read outside the working folder and a stored
        // "/home/u/TP1/m.txt" whose folder exists, the folder becomes "/home/u/TP1/" and the name
        // comes from PartieNomFichier.
        if (!lu.isEmpty() && !DansDossier(lu, dossierTravail())) {
            f.fixeDossier(QFileInfo(lu).absolutePath());
            nom = QFileInfo(lu).fileName();
        } else if (info.isAbsolute() && info.dir().exists()) {
            f.fixeDossier(info.absolutePath());
        }
        {
            const QSignalBlocker bloque(f.Nomfic);
            f.Nomfic->setText(nom);
        }
        // This is computed after the folder and Nomfic are set, since cheminFichier depends on
        // both.
        if (!c.DossierDocument.isEmpty())
            f.fichierDocument = {QFileInfo(f.cheminFichier()).absoluteFilePath(), c.DossierDocument};
        // A failed read leaves the memo empty. The modified flag is cleared after loading, so an
        // untouched memo lets done() keep the file.
        if (QFileInfo(lu).isFile()) {
            const LectureTexte texte = LitFichierTexte(lu);
            if (texte.ok)
                f.Memo1->setPlainText(texte.lignes.join(QLatin1Char('\n')));
        }
        f.Memo1->document()->setModified(false);
        f.fixeFichierCourbe(lu);
    }
    // The clamps turn stored values out of range into valid indices. Epaisseur is 1-based, so
    // thickness 3 selects index 2, and 0 or less selects index 0.
    f.Edtempo->setValue(std::clamp(c.Tempo, 0, 65500));
    f.CBepais->setCurrentIndex(std::clamp(c.Epaisseur - 1, 0, f.CBepais->count() - 1));
    f.CBStyle->setCurrentIndex(std::clamp(int(c.Style), 0, f.CBStyle->count() - 1));
    f.CBbaton->setChecked(c.Batons);
    f.montreCouleur();
}

// This reads garde_, which done() sets, so it must run after an accepted exec. A kept file leaves
// Libelle1 as it was. The thickness goes back to 1-based, and a style index of -1 (an empty list)
// is stored as 0. The folder is saved so that the next form opens there. The manual-parameters
// dialog opens only for an existing curve with "manuels" checked.
void LitSaisieL(TSaisieL& f, GCCourbe& c, bool nouvelle)
{
    EtatSaisie& e = etatSaisie();
    if (nouvelle)
        c.NouvelIdentifiant();
    if (!f.gardeFichier())
        c.Libelle1 = f.cheminFichier();
    c.Tempo = f.Edtempo->value();
    c.Couleur = e.CouleurEditee;
    c.Epaisseur = f.CBepais->currentIndex() + 1;
    c.Style = static_cast<std::uint8_t>(std::max(0, f.CBStyle->currentIndex()));
    c.Batons = f.CBbaton->isChecked();
    c.Marqueur.CopiePoint(e.PointEdite);
    c.Pilotage = {e.PiloteX, e.PiloteY};
    if (auto* g = dynamic_cast<GCC*>(&c))
        g->FixeDebutPas(f.Edebut->text().trimmed(), f.EdPas->text().trimmed());
    e.DossierPoints = f.dossier();
    e.ChoixParametresManuels = f.RBparmanu->isChecked();
    e.ChoixParametresAuto = f.RBparauto->isChecked();
    if (!nouvelle && e.ChoixParametresManuels)
        DialogueParametres(c.Parametres, &f);
}

// A cancel returns false and leaves the curve as it was, although PrepareSaisieL has already
// loaded the shared editing state from it.
bool ModifieCourbeSaisieL(GCCourbe& courbe, bool nouvelle, QWidget* parent)
{
    TSaisieL fiche(parent);
    PrepareSaisieL(fiche, courbe, nouvelle);
    if (fiche.exec() != QDialog::Accepted)
        return false;
    LitSaisieL(fiche, courbe, nouvelle);
    return true;
}
