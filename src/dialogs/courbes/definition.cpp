/*
 * Defines a curve through the TsaisieY form. The constructor builds the widgets for the plain
 * cartesian case, hides the others and reads shared state from etatSaisie (values folder, colour,
 * arrow). Confirming runs ButOKClick, which checks each visible field and sets ErreurSaisieY on
 * any failure; it calls accept only when nothing failed. done then refuses to close while
 * ErreurSaisieY is set and, with imposed values, writes their file first. The arrow, point-style,
 * initial-condition and legend aids write shared state directly, so Annuler does not undo them.
 */
#include "dialogs/courbes/definition.h"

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
#include <cmath>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/dialogues.h"
#include "dialogs/commun/etatsaisie.h"
#include "dialogs/commun/fiches.h"
#include "dialogs/commun/stylepoints.h"
#include "dialogs/courbes/conditionsinitiales.h"
#include "dialogs/courbes/fleches.h"
#include "dialogs/courbes/pilotage.h"
#include "expression/fonction.h"
#include "expression/formatage.h"
#include "graph/base/etatgraphe.h"
#include "graph/courbes/GCCourbe.h"
#include "graph/fichiers/emplacements.h"
#include "graph/fichiers/fichiertexte.h"
#include "graph/textes/GCTexte.h"

namespace {

// Above this many points per trace, "&Confirmer" asks before accepting the domain.
constexpr double PointsMaxSansQuestion = 1e7;

}  // namespace

// Returns why a curve name is refused, or empty. It checks separators first, then a name already
// in use elsewhere, then a name equal, in upper case, to a predefined function's name. Only unary
// names from code 2 and binary names from code 5 up to their counts are compared.
QString RefusNomCourbe(const QString& nom)
{
    if (nom.contains(QLatin1Char(';')) || nom.contains(QLatin1Char('\n')) || nom.contains(QLatin1Char('\r')))
        return QStringLiteral("Le nom d'une courbe ne peut contenir ni « ; » ni retour à la ligne.");
    const std::string cle = majuscules(nom.toStdString());
    // Formulas match names in upper case, so two curves may not differ by case alone.
    if (NomPrisAilleurs(nom))
        return QStringLiteral("Il y a déjà une courbe appelée ") + nom;
    const QString majuscule = QString::fromStdString(cle);
    bool reserve = false;
    // The loops stop at the first match, so a name typed in lower case that equals a listed name
    // once upper-cased is refused.
    for (int code = 2; code < NbCodesUnaires && !reserve; ++code)
        reserve = majuscule == QString::fromLatin1(NomsUnaires[code]);
    for (int code = 5; code < NbCodesBinaires && !reserve; ++code)
        reserve = majuscule == QString::fromLatin1(NomsBinaires[code]);
    if (reserve)
        return nom + QStringLiteral(": Nom interdit ! Réservé aux fonctions prédéfinies.");
    return {};
}

TsaisieY::TsaisieY(QWidget* parent) : QDialog(parent)
{
    construit();
    construitMenu();
    // Edlib1 is the target of the function menu until a right-click on Edlib2 changes it.
    editeMemorisee_ = Edlib1;
    // The shared values folder is used if set, else the proposed one; fixeDossierValeurs then
    // makes it end with '/'.
    const QString dossier = etatSaisie().DossierValeurs.isEmpty() ? DossierPropose() : etatSaisie().DossierValeurs;
    fixeDossierValeurs(dossier);
    montreCouleur();
    montreFleche();
}

void TsaisieY::construit()
{
    setObjectName(QStringLiteral("saisieY"));
    setWindowTitle(QStringLiteral("Cartésienne en Y"));
    AppliqueCouleurFiche(this);
    AideParF1(this, QStringLiteral("courbes.html#definition"));

    // --- the curve
    GroupBox1 = Nomme(new QGroupBox(QStringLiteral("Caractéristiques de la courbe"), this), "GroupBox1");
    lib1 = Nomme(new QLabel(QStringLiteral("y=f(x)="), GroupBox1), "lib1");
    Edlib1 = Nomme(new QLineEdit(GroupBox1), "Edlib1");
    Edlib1->setToolTip(QStringLiteral("Taper une expression algébrique"));
    lib2 = Nomme(new QLabel(GroupBox1), "lib2");
    Edlib2 = Nomme(new QLineEdit(GroupBox1), "Edlib2");
    // Both expression fields replace the standard context menu with fnPredef, through
    // Edlib1MouseDown.
    for (QLineEdit* e : {Edlib1, Edlib2}) {
        e->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(e, &QLineEdit::customContextMenuRequested, this,
                [this, e](const QPoint& pos) { Edlib1MouseDown(e, pos); });
    }
    Label1 = Nomme(new QLabel(QStringLiteral("Domaine de tracé :"), GroupBox1), "Label1");
    Label2 = Nomme(new QLabel(QStringLiteral("Début"), GroupBox1), "Label2");
    Edxmin = Nomme(new QLineEdit(QStringLiteral("-5"), GroupBox1), "Edxmin");
    Label3 = Nomme(new QLabel(QStringLiteral("Fin"), GroupBox1), "Label3");
    Edxmax = Nomme(new QLineEdit(QStringLiteral("5"), GroupBox1), "Edxmax");
    LabelBornes = Nomme(new QLabel(QStringLiteral("Bornes :"), GroupBox1), "LabelBornes");
    LabelInf = Nomme(new QLabel(QStringLiteral("Inf"), GroupBox1), "LabelInf");
    EdBorni = Nomme(new QLineEdit(QStringLiteral("0"), GroupBox1), "EdBorni");
    LabelSup = Nomme(new QLabel(QStringLiteral("Sup"), GroupBox1), "LabelSup");
    Edborns = Nomme(new QLineEdit(QStringLiteral("0"), GroupBox1), "Edborns");
    LabelOrdre = Nomme(new QLabel(QStringLiteral("Ordre  n="), GroupBox1), "LabelOrdre");
    CBordre = Nomme(new QComboBox(GroupBox1), "CBordre");
    // Order entries 1 to 5; ButCIClick reads the number back from the current text.
    for (int i = 1; i <= 5; ++i)
        CBordre->addItem(QString::number(i));
    CBvalI = Nomme(new QCheckBox(QStringLiteral("Valeurs imposées"), GroupBox1), "CBvalI");
    CBDens = Nomme(new QComboBox(GroupBox1), "CBDens");
    CBDens->addItems({QStringLiteral("effectifs"), QStringLiteral("fréquences")});

    auto* g1 = new QGridLayout(GroupBox1);
    g1->addWidget(lib1, 0, 0);
    g1->addWidget(Edlib1, 0, 1, 1, 5);
    g1->addWidget(lib2, 1, 0);
    g1->addWidget(Edlib2, 1, 1, 1, 5);
    g1->addWidget(Label1, 2, 0);
    g1->addWidget(Label2, 2, 1, Qt::AlignRight);
    g1->addWidget(Edxmin, 2, 2);
    g1->addWidget(Label3, 2, 3, Qt::AlignRight);
    g1->addWidget(Edxmax, 2, 4);
    g1->addWidget(LabelBornes, 3, 0);
    g1->addWidget(LabelInf, 3, 1, Qt::AlignRight);
    g1->addWidget(EdBorni, 3, 2);
    g1->addWidget(LabelSup, 3, 3, Qt::AlignRight);
    g1->addWidget(Edborns, 3, 4);
    g1->addWidget(LabelOrdre, 4, 0);
    g1->addWidget(CBordre, 4, 1);
    g1->addWidget(CBvalI, 4, 2, 1, 2);
    g1->addWidget(CBDens, 4, 4);

    // --- the drawing
    GroupBox2 = Nomme(new QGroupBox(QStringLiteral("Caractéristiques du tracé"), this), "GroupBox2");
    Label4 = Nomme(new QLabel(QStringLiteral("Pas du tracé :"), GroupBox2), "Label4");
    Edpas = Nomme(new QLineEdit(QStringLiteral("0.125"), GroupBox2), "Edpas");
    Label5 = Nomme(new QLabel(QStringLiteral("Temporisation :"), GroupBox2), "Label5");
    Edtempo = Nomme(new QSpinBox(GroupBox2), "Edtempo");
    Edtempo->setRange(0, 65500);
    Label6 = Nomme(new QLabel(QStringLiteral("Epaisseur :"), GroupBox2), "Label6");
    CBepais = ListeEpaisseurs(GroupBox2);
    Label7 = Nomme(new QLabel(QStringLiteral("Style :"), GroupBox2), "Label7");
    CBStyle = ListeStyles(GroupBox2);
    CBpnt = ListeModesPoints(GroupBox2);
    Label9 = Nomme(new QLabel(QStringLiteral("Couleur :"), GroupBox2), "Label9");
    EdCoul = Nomme(new QLabel(GroupBox2), "EdCoul");
    EdCoul->setMinimumSize(40, 18);
    EdCoul->setFrameShape(QFrame::Box);
    EdCoul->setAutoFillBackground(true);
    Butcoul = Nomme(new QPushButton(QStringLiteral("..."), GroupBox2), "Butcoul");
    Butcoul->setToolTip(QStringLiteral("Choisir la couleur"));
    sbFlech = Nomme(new QToolButton(GroupBox2), "sbFlech");
    sbFlech->setToolTip(QStringLiteral("Extrémités fléchées"));
    sbFlech->setIconSize(QSize(40, 16));
    btstyle = Nomme(new QPushButton(QStringLiteral("&Style des points ..."), GroupBox2), "btstyle");
    BtLegend = Nomme(new QPushButton(QStringLiteral("Légende des points"), GroupBox2), "BtLegend");
    CBbaton = Nomme(new QCheckBox(QStringLiteral("Tracé en bâton"), GroupBox2), "CBbaton");
    CBalea = Nomme(new QCheckBox(QStringLiteral("Tracé aléatoire"), GroupBox2), "CBalea");
    CBconnect = Nomme(new QCheckBox(QStringLiteral("Tracé connecté"), GroupBox2), "CBconnect");
    // Checked before the toggled connection below, so CBconnectClick does not run at construction.
    // The hide list matches the connected state instead: the style list is shown and the point
    // widgets are hidden.
    CBconnect->setChecked(true);
    CBVisible = Nomme(new QCheckBox(QStringLiteral("Tracé muet"), GroupBox2), "CBVisible");

    auto* g2 = new QGridLayout(GroupBox2);
    g2->addWidget(Label4, 0, 0);
    g2->addWidget(Edpas, 0, 1);
    g2->addWidget(Label5, 0, 2);
    g2->addWidget(Edtempo, 0, 3);
    g2->addWidget(Label6, 1, 0);
    g2->addWidget(CBepais, 1, 1);
    g2->addWidget(Label7, 1, 2);
    g2->addWidget(CBStyle, 1, 3);
    // CBpnt shares CBStyle's cell; CBconnectClick keeps exactly one of them visible.
    g2->addWidget(CBpnt, 1, 3);
    auto* couleur = new QHBoxLayout;
    couleur->addWidget(EdCoul);
    couleur->addWidget(Butcoul);
    g2->addWidget(Label9, 2, 0);
    g2->addLayout(couleur, 2, 1);
    g2->addWidget(sbFlech, 2, 2);
    g2->addWidget(btstyle, 2, 3);
    g2->addWidget(BtLegend, 3, 3);
    g2->addWidget(CBbaton, 4, 0, 1, 2);
    g2->addWidget(CBalea, 4, 2, 1, 2);
    g2->addWidget(CBconnect, 5, 0, 1, 2);
    g2->addWidget(CBVisible, 5, 2, 1, 2);

    // --- parameters and name
    GroupBox3 = Nomme(new QGroupBox(QStringLiteral("Paramètres"), this), "GroupBox3");
    RBaucun = Nomme(new QRadioButton(QStringLiteral("aucun"), GroupBox3), "RBaucun");
    RBparmanu = Nomme(new QRadioButton(QStringLiteral("manuels"), GroupBox3), "RBparmanu");
    RBparauto = Nomme(new QRadioButton(QStringLiteral("automatiques"), GroupBox3), "RBparauto");
    RBaucun->setChecked(true);
    auto* g3 = new QVBoxLayout(GroupBox3);
    g3->addWidget(RBaucun);
    g3->addWidget(RBparmanu);
    g3->addWidget(RBparauto);

    GroupBox4 = Nomme(new QGroupBox(QStringLiteral("Nom de la courbe"), this), "GroupBox4");
    // The name is checked by RefusNomCourbe on confirm, and only while its group is visible.
    EdNomCrb = Nomme(new QLineEdit(QStringLiteral("fn1"), GroupBox4), "EdNomCrb");
    (new QVBoxLayout(GroupBox4))->addWidget(EdNomCrb);

    // --- imposed values
    GrValimp = Nomme(new QGroupBox(QStringLiteral("Valeurs imposées"), this), "GrValimp");
    Label10 = Nomme(new QLabel(QStringLiteral("Nom du fichier :"), GrValimp), "Label10");
    EdNomf = Nomme(new QLineEdit(GrValimp), "EdNomf");
    ChargFic = Nomme(new QPushButton(QStringLiteral("&Editer"), GrValimp), "ChargFic");
    Label11 = Nomme(new QLabel(QStringLiteral("--> ( une par ligne) :"), GrValimp), "Label11");
    Memo1 = Nomme(new QPlainTextEdit(GrValimp), "Memo1");
    auto* g5 = new QGridLayout(GrValimp);
    g5->addWidget(Label10, 0, 0);
    g5->addWidget(EdNomf, 0, 1);
    g5->addWidget(ChargFic, 0, 2);
    g5->addWidget(Label11, 1, 0, 1, 3);
    g5->addWidget(Memo1, 2, 0, 1, 3);

    // --- buttons
    ButCI = Nomme(new QPushButton(QStringLiteral("Conditions initiales"), this), "ButCI");
    assopar = Nomme(new QPushButton(QStringLiteral("Pilotage des paramètres personnels"), this), "assopar");
    ButOK = Nomme(new QPushButton(QStringLiteral("&Confirmer"), this), "ButOK");
    ButOK->setDefault(true);
    ButAnnul = Nomme(new QPushButton(QStringLiteral("&Annuler"), this), "ButAnnul");

    auto* droite = new QVBoxLayout;
    droite->addWidget(GroupBox3);
    droite->addWidget(GroupBox4);
    droite->addWidget(ButCI);
    droite->addWidget(assopar);
    droite->addStretch();
    droite->addWidget(ButOK);
    droite->addWidget(ButAnnul);
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(GroupBox1);
    gauche->addWidget(GrValimp);
    gauche->addWidget(GroupBox2);
    auto* tout = new QHBoxLayout(this);
    tout->addLayout(gauche, 1);
    tout->addLayout(droite);

    // Widgets of the other variants start hidden. CBvalIClick and CBconnectClick show some of them
    // here, and ButOKClick checks only fields visible to the form, so a hidden field is never
    // validated.
    for (QWidget* w : std::initializer_list<QWidget*>{lib2, Edlib2, LabelBornes, LabelInf, EdBorni, LabelSup,
                                                      Edborns, LabelOrdre, CBordre, CBvalI, CBDens, CBpnt,
                                                      btstyle, BtLegend, CBVisible, GrValimp, ButCI, assopar})
        w->hide();

    // Signals are wired last, once all widgets and their initial states exist.
    connect(ButOK, &QPushButton::clicked, this, &TsaisieY::ButOKClick);
    connect(ButAnnul, &QPushButton::clicked, this, &TsaisieY::ButAnnulClick);
    connect(CBalea, &QCheckBox::clicked, this, &TsaisieY::CBaleaClick);
    connect(CBvalI, &QCheckBox::toggled, this, &TsaisieY::CBvalIClick);
    connect(CBconnect, &QCheckBox::toggled, this, &TsaisieY::CBconnectClick);
    connect(ChargFic, &QPushButton::clicked, this, &TsaisieY::ChargFicClick);
    connect(EdNomf, &QLineEdit::textChanged, this, &TsaisieY::EdNomfChange);
    connect(btstyle, &QPushButton::clicked, this, &TsaisieY::btstyleClick);
    connect(ButCI, &QPushButton::clicked, this, &TsaisieY::ButCIClick);
    connect(sbFlech, &QToolButton::clicked, this, &TsaisieY::sbFlechClick);
    connect(assopar, &QPushButton::clicked, this, &TsaisieY::assoparClick);
    connect(BtLegend, &QPushButton::clicked, this, &TsaisieY::BtLegendClick);
    connect(Butcoul, &QPushButton::clicked, this, &TsaisieY::ButcoulClick);
}

void TsaisieY::construitMenu()
{
    fnPredef = Nomme(new QMenu(this), "fnPredef");
    QAction* existant = fnPredef->addAction(QStringLiteral("Libellé existant"));
    existant->setObjectName(QStringLiteral("Libellexistant1"));
    connect(existant, &QAction::triggered, this, &TsaisieY::Libellexistant1Click);
    // Each usual function in the menu sends its code to valeurabsolue1Click, which inserts its
    // name in the remembered field.
    MenuFonctionsUsuelles(fnPredef, [this](int code) { valeurabsolue1Click(code); });
}

void TsaisieY::showEvent(QShowEvent* evenement)
{
    // The form colours are applied again on every show, not only at construction.
    AppliqueCouleurFiche(this);
    QDialog::showEvent(evenement);
}

void TsaisieY::fixeDossierValeurs(const QString& dossier)
{
    dossierValeurs_ = dossier;
    // Adds a trailing '/' so that dossierValeurs_ + name forms a path: "/data" becomes "/data/".
    // An empty folder stays empty, leaving the name on its own.
    if (!dossierValeurs_.isEmpty() && !dossierValeurs_.endsWith(QLatin1Char('/')))
        dossierValeurs_ += QLatin1Char('/');
}

void TsaisieY::montreCouleur()
{
    MontreCouleurEtiquette(EdCoul, etatSaisie().CouleurEditee);
}

void TsaisieY::montreFleche()
{
    sbFlech->setIcon(IconeFleche(etatSaisie().ChoixFleche));
}

// ---------------------------------------------------------------------------------------
// Checks

bool TsaisieY::verifieSyntaxe(QLineEdit* edit, const QString& message, bool avecAide)
{
    // On failure the message goes out, with help on the one-variable functions topic when
    // avecAide, and ErreurSaisieY is set. It is never cleared here, so one failure holds for the
    // whole check.
    if (CompileChamp(edit->text()))
        return true;
    if (avecAide)
        interlocuteur().messageAvecAide(message, SujetsAide::FonctionsUneVariable);
    else
        interlocuteur().message(message);
    ErreurSaisieY = true;
    return false;
}

bool TsaisieY::verifieNom()
{
    // Shows any reason from RefusNomCourbe and marks the input as wrong.
    const QString refus = RefusNomCourbe(EdNomCrb->text());
    if (refus.isEmpty())
        return true;
    interlocuteur().message(refus);
    ErreurSaisieY = true;
    return false;
}

void TsaisieY::ButOKClick()
{
    // The flag is cleared only here and on cancel. Every check below runs even after an earlier
    // failure, so one click may show several messages.
    ErreurSaisieY = false;
    // A read-only first expression is not checked.
    if (Edlib1->isVisibleTo(this) && !Edlib1->isReadOnly())
        verifieSyntaxe(Edlib1, QStringLiteral("Erreur de syntaxe dans le libellé n°1"), true);
    if (Edlib2->isVisibleTo(this))
        verifieSyntaxe(Edlib2, QStringLiteral("Erreur de syntaxe dans le libellé n°2"), true);

    // The domain: its values must be computable and finite, and the start not after the end.
    double debut = 0, fin = 0, pas = 0;
    // domaineLu stays true only when start, end and step all compiled and evaluated, so the point
    // count below uses real values.
    bool domaineLu = true;
    auto litBorne = [&](QLineEdit* edit, const QString& nom, double& valeur) {
        if (!verifieSyntaxe(edit, QStringLiteral("Erreur de syntaxe dans ") + nom, true)) {
            domaineLu = false;
            return;
        }
        if (!EvalueChamp(edit->text(), valeur)) {
            interlocuteur().message(QStringLiteral("Valeur non calculable dans ") + nom);
            ErreurSaisieY = true;
            domaineLu = false;
        }
    };
    litBorne(Edxmin, QStringLiteral("Début du domaine"), debut);
    litBorne(Edxmax, QStringLiteral("Fin du domaine"), fin);
    // A start alone (chronicles, control points) has no end to come after.
    const bool finMontree = Edxmax->isVisibleTo(this);
    // Compared only when nothing has failed so far and the end is shown: a start of 5 and an end
    // of -5 give the warning.
    if (!ErreurSaisieY && finMontree && debut > fin) {
        interlocuteur().message(QStringLiteral("Attention : Début > Fin !"));
        ErreurSaisieY = true;
    }
    // The step's label, "Pas du tracé :" as built, names the field in its messages.
    const QString nomPas = Label4->text();
    if (verifieSyntaxe(Edpas, QStringLiteral("Erreur de syntaxe dans ") + nomPas)) {
        if (!EvalueChamp(Edpas->text(), pas)) {
            interlocuteur().message(QStringLiteral("Valeur non calculable dans ") + nomPas);
            ErreurSaisieY = true;
            domaineLu = false;
        }
    } else {
        domaineLu = false;
    }

    // The bounds only need to compile; their values are not read here.
    if (EdBorni->isVisibleTo(this))
        verifieSyntaxe(EdBorni, QStringLiteral("Erreur de syntaxe dans Borne inférieure"));
    if (Edborns->isVisibleTo(this))
        verifieSyntaxe(Edborns, QStringLiteral("Erreur de syntaxe dans Borne supérieure"));

    if (GroupBox4->isVisibleTo(this))
        verifieNom();

    // A domain that would take millions of points (or never end) is confirmed first.
    const bool domaineUtilise =
        Edxmin->isVisibleTo(this) && finMontree && !(CBvalI->isVisibleTo(this) && CBvalI->isChecked());
    // The domain counts only when start and end are shown and imposed values are not in use; a
    // zero step is skipped. The default -5 to 5 by 0.125 gives 80 points and no question; a step
    // of 1e-7 gives 1e8 and asks.
    if (!ErreurSaisieY && domaineLu && domaineUtilise && pas != 0) {
        const double points = std::fabs((fin - debut) / pas);
        // Negated so that a NaN count also asks; an infinite count is worded "une infinité de"
        // rather than a number.
        if (!(points <= PointsMaxSansQuestion)) {
            const QString nombre = std::isfinite(points) ? QString::number(points, 'g', 3)
                                                         : QStringLiteral("une infinité de");
            // Answering no only marks the input as wrong, which leaves the form open.
            if (!interlocuteur().demandeOuiNon(
                    QStringLiteral("Ce domaine et ce pas demandent %1 points de calcul : le tracé "
                                   "risque d'être très long. Continuer ?")
                        .arg(nombre)))
                ErreurSaisieY = true;
        }
    }

    // accept goes through done below, which checks the flag again.
    if (!ErreurSaisieY)
        accept();
}

void TsaisieY::ButAnnulClick()
{
    ErreurSaisieY = false;
    reject();
}

void TsaisieY::done(int resultat)
{
    // Every close passes here, Escape and an accept from outside ButOKClick included. An OK close
    // is refused while ErreurSaisieY is set or while the imposed values cannot be written. Any
    // other result clears the flag and closes.
    if (resultat == QDialog::Accepted) {
        if (ErreurSaisieY)
            return;
        if (CBvalI->isChecked() && !ecritValeursImposees())
            return;
    } else {
        ErreurSaisieY = false;
    }
    QDialog::done(resultat);
}

bool TsaisieY::ecritValeursImposees()
{
    const QString nom = EdNomf->text().trimmed();
    // An empty file name is refused even when the values were typed into the memo.
    if (nom.isEmpty()) {
        interlocuteur().message(QStringLiteral("Vous n'avez pas donné de nom au fichier des valeurs imposées"));
        return false;
    }
    // An unchanged memo writes nothing, so a loaded file is left as it is.
    if (!Memo1->document()->isModified())
        return true;
    QStringList lignes = Memo1->toPlainText().split(QLatin1Char('\n'));
    // split keeps an empty last element after a final newline: "1\n2\n" gives "1", "2", "", and
    // the empty one is dropped.
    if (!lignes.isEmpty() && lignes.constLast().isEmpty())
        lignes.removeLast();
    if (!EcritMemoFichier(dossierValeurs_ + nom, lignes, fichierCharge_, fichierDocument))
        return false;
    // After a successful write, the memo is marked unchanged and the folder becomes the shared
    // default that later forms start from.
    Memo1->document()->setModified(false);
    etatSaisie().DossierValeurs = dossierValeurs_;
    return true;
}

// ---------------------------------------------------------------------------------------
// Aids

void TsaisieY::Edlib1MouseDown(QLineEdit* edit, const QPoint& pos)
{
    // A read-only field gets no menu and does not become the insertion target.
    if (edit->isReadOnly())
        return;
    editeMemorisee_ = edit;
    // The menu opens 15 pixels right of and below the click, in screen coordinates.
    fnPredef->popup(edit->mapToGlobal(pos) + QPoint(15, 15));
}

void TsaisieY::valeurabsolue1Click(int code)
{
    std::string texte;
    // An unknown code, or no remembered field, inserts nothing. Otherwise the name goes in at the
    // cursor, replacing any selection.
    if (NomFonctionParCode(code, texte) && editeMemorisee_)
        editeMemorisee_->insert(QString::fromLatin1(texte.c_str()));
}

void TsaisieY::Libellexistant1Click()
{
    const QString libelle = boitesSaisie().choisitLibelle(this, QStringLiteral("DEHIJNPRSTXY"));
    // An empty result changes nothing.
    if (libelle.isEmpty())
        return;
    // Appended at the end, not at the cursor: to Edlib2 only when it was the last field
    // right-clicked, else to Edlib1.
    QLineEdit* edit = editeMemorisee_ == Edlib2 ? Edlib2 : Edlib1;
    edit->setText(edit->text() + libelle);
}

void TsaisieY::CBaleaClick()
{
    // Acts only when the box carries the "Coord. polaires" caption; with the built caption "Tracé
    // aléatoire", a click changes no prompt.
    if (CBalea->text() != QStringLiteral("Coord. polaires"))
        return;
    if (CBalea->isChecked()) {
        lib1->setText(QStringLiteral("t'=f(t,r)="));
        lib2->setText(QStringLiteral("r'=g(t,r)="));
    } else {
        lib1->setText(QStringLiteral("x'=f(x,y)="));
        lib2->setText(QStringLiteral("y'=g(x,y)="));
    }
}

void TsaisieY::CBvalIClick()
{
    const bool impose = CBvalI->isChecked();
    // Imposed values replace the domain, the step and the random option, so those hide while the
    // values group shows.
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(Edxmin), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(Edxmax), static_cast<QWidget*>(Label4),
                       static_cast<QWidget*>(Edpas), static_cast<QWidget*>(CBalea)})
        w->setVisible(!impose);
    GrValimp->setVisible(impose);
}

void TsaisieY::ChargFicClick()
{
    const QString chemin = boitesSaisie().choisitFichier(
        this, QStringLiteral("Fichier des valeurs imposées"), dossierValeurs_,
        QStringLiteral("fichiers TXT ou DTA (*.txt *.dta *.TXT *.DTA);;fichiers texte (*.TXT *.txt);;"
                       "fichiers de données (*.DTA *.dta)"));
    if (chemin.isEmpty())
        return;
    const QFileInfo info(chemin);
    fixeDossierValeurs(info.absolutePath());
    // Blocks EdNomfChange for this setText, since it would load the file silently; the file is
    // loaded once below, with signale true. The folder is set first so that later names resolve in
    // the chosen file's folder.
    const QSignalBlocker bloque(EdNomf);
    EdNomf->setText(info.fileName());
    chargeValeurs(chemin, true);
}

void TsaisieY::chargeValeurs(const QString& chemin, bool signale)
{
    // fichierCharge_ changes only when loading succeeds, so a failed load keeps the previous file
    // for ecritValeursImposees.
    if (ChargeMemo(Memo1, chemin, signale))
        fichierCharge_ = chemin;
}

void TsaisieY::EdNomfChange()
{
    const QString nom = EdNomf->text().trimmed();
    const QFileInfo info(dossierValeurs_ + nom);
    // The name of an existing file in the values folder loads it without signalling; otherwise the
    // memo is cleared only if it was not edited.
    if (!nom.isEmpty() && info.isFile()) {
        chargeValeurs(info.filePath(), false);
    } else if (!Memo1->document()->isModified()) {
        // Values typed before the name are kept: only a file's contents shown unchanged go.
        Memo1->clear();
        // Reset after clear so that the emptied memo is not taken as edited values to write on OK.
        Memo1->document()->setModified(false);
    }
}

void TsaisieY::CBconnectClick()
{
    const bool connecte = CBconnect->isChecked();
    CBStyle->setVisible(connecte);
    // Unconnected traces show the point widgets instead of the line style, and the row label
    // changes from "Style :" to "Type :" to match.
    Label7->setText(connecte ? QStringLiteral("Style :") : QStringLiteral("Type :"));
    CBpnt->setVisible(!connecte);
    btstyle->setVisible(!connecte);
    BtLegend->setVisible(!connecte);
}

void TsaisieY::btstyleClick()
{
    EditeStylePoints(this);
}

void TsaisieY::ButCIClick()
{
    // Xo, then y and its derivatives up to the order less one.
    TCondInit fiche(CBordre->currentText().toInt() + 1, this);
    // The result is not read: on OK, TCondInit has already written the shared conditions itself.
    // Order 2, for example, gives three rows: Xo, Yo, Y'o.
    fiche.exec();
}

void TsaisieY::sbFlechClick()
{
    Tchxflech fiche(this);
    fiche.fixeChoix(etatSaisie().ChoixFleche);
    if (fiche.exec() == QDialog::Accepted)
        etatSaisie().ChoixFleche = fiche.choix();
    // The icon is refreshed whether or not the choice was confirmed.
    montreFleche();
}

void TsaisieY::assoparClick()
{
    EditePilotage(this);
}

void TsaisieY::BtLegendClick()
{
    EtatSaisie& e = etatSaisie();
    // The default legend text is created once, on first use, and kept in the shared state; the
    // dialog edits that object in place.
    if (!e.TexteDefaut)
        e.TexteDefaut = std::make_shared<GCTexte>(0, QStringLiteral("0"), QStringLiteral("0"), true,
                                                  etatGraphe().FonteDefaut);
    ModifieTexteDialogue(*e.TexteDefaut, UsageTexte::EtiquetteCourbe, {}, this);
}

void TsaisieY::ButcoulClick()
{
    // The colour label is refreshed only when EditeCouleur reports a change.
    if (EditeCouleur(this))
        montreCouleur();
}
