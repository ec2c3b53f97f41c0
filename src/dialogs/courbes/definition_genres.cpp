/*
 * Sets up the shared curve-definition form for each kind of curve, reads it back into the curve,
 * and drives the edit of curves made from one or two mother curves. PrepareSaisieY copies the
 * curve into the fields and into the shared edit state from etatSaisie() (marker, default label,
 * arrows, colour, piloting, initial conditions). LitSaisieY copies the confirmed fields and that
 * state back, and ModifieCourbeSaisieY runs the two around the form's exec. The operation editors
 * reuse PrepareSaisieY, then hide or relabel fields by operation code, and after confirmation may
 * open a second dialog for the operation's own parameters.
 */
#include "dialogs/courbes/definition_genres.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/dialogues.h"
#include "dialogs/commun/etatsaisie.h"
#include "dialogs/commun/parametresmanuels.h"
#include "dialogs/courbes/definition.h"
#include "expression/formatage.h"
#include "graph/courbes/GCCourbe.h"
#include "graph/courbes/GCDessin.h"
#include "graph/courbes/genres.h"
#include "graph/courbes/genres_outils.h"
#include "graph/textes/GCTexte.h"

namespace {

// Selects the index clamped into the list's range: a stored style of 9 in a five-item list selects
// item 4, and a negative value selects item 0.
void choisit(QComboBox* liste, int index)
{
    liste->setCurrentIndex(std::clamp(index, 0, liste->count() - 1));
}

// The captions of each kind edited with the form.
struct Libelles {
    // Key matched by libellesDe against the curve's TypeCourbe.
    QChar genre;
    const char* titre;
    const char* libelle1;
    const char* libelle2;   // null: one text only
    const char* conseil;
    // When non-null, inf and sup caption the two bound fields; when null, those fields stay
    // hidden.
    const char* bornes;     // null: no bound fields
    const char* inf;
    const char* sup;
};

// One entry per kind the form defines; GenreDefiniParSaisieY accepts exactly these letters.
const Libelles TableLibelles[] = {
    {'Y', "Cartésienne en Y", "y=f(x)=", nullptr, "Entrez le libellé y=f(x)", nullptr, nullptr, nullptr},
    {'X', "Cartésienne en X", "x=f(y)=", nullptr, "Entrez le libellé x=f(y)", nullptr, nullptr, nullptr},
    {'T', "Forme paramétrique", "x=f(t)=", "y=g(t)=", "Entrez les libellés x=f(t) et y=g(t)", nullptr, nullptr,
     nullptr},
    {'P', "Forme polaire", "rho=f(t)=", "theta=g(t)=", "Entrez les libellés rho=f(t) et theta=g(t)", nullptr,
     nullptr, nullptr},
    {'D', "Dérivée n-ième", "f(x)=", nullptr, "Saisir le libellé de la fonction à dériver", nullptr, nullptr,
     nullptr},
    {'G', "Dérivée discrète n-ième", "f(x)=", nullptr, "Saisir le libellé de la fonction à dériver", nullptr,
     nullptr, nullptr},
    {'E', "Equation différentielle d'ordre n", "y[n]=F(x,y,y',...,y[n-1])=", nullptr,
     "Saisir le libellé de la dérivée n-ième y[n]=F(x,y,y',...,y[n-1])", nullptr, nullptr, nullptr},
    {'H', "Système d'équations différentielles du 1er ordre", "x'=f(x,y)= ", "y'=g(x,y)= ",
     "Entrez les libellés x'=f(x,y) et y'=g(x,y)", "Conditions initiales : ", "Xo", "Yo"},
    {'J', "Intégrale", "f(x,y)= ", nullptr, "Entrez le libellé f(x,y)", "Bornes d'intégration : ", "Inf", "Sup"},
    {'R', "Fonction périodique", "y=f(x)=", nullptr, "Entrez le libellé y=f(x)",
     "Bornes de l'intervalle périodisé : ", "Début", "Fin"},
    {'S', "Série de fonctions", "y=f(x,n)= ", nullptr, "Entrez le libellé f(x,n)", "Bornes de sommation : ", "Inf",
     "Sup"},
};

// Linear search; a null result makes PrepareSaisieY keep the form's default captions.
const Libelles* libellesDe(QChar genre)
{
    for (const Libelles& l : TableLibelles)
        if (l.genre == genre)
            return &l;
    return nullptr;
}

// What the form sets of every curve: pen, colour, marks, joining, arrows, marker, own label.
void litAspect(TsaisieY& f, GCY& c)
{
    // The form's aids edit the colour, arrows, marker and default label in this shared state while
    // the form is open, so they are read from here rather than from widgets.
    EtatSaisie& e = etatSaisie();
    c.Tempo = f.Edtempo->value();
    // Thickness index 0 stands for thickness 1; PrepareSaisieY selects Epaisseur - 1, so the round
    // trip keeps the value.
    c.Epaisseur = f.CBepais->currentIndex() + 1;
    // currentIndex() is -1 when nothing is selected; max turns that into 0.
    c.Style = static_cast<std::uint8_t>(std::max(0, f.CBStyle->currentIndex()));
    c.Hachure = std::max(0, f.CBpnt->currentIndex());
    c.Couleur = e.CouleurEditee;
    c.Selectionne = false;
    c.Batons = f.CBbaton->isChecked();
    c.Joint = f.CBconnect->isChecked();
    c.HorsIndex = f.CBVisible->isChecked();
    c.Fleches = e.ChoixFleche;
    c.Marqueur.CopiePoint(e.PointEdite);
    // A label is created or overwritten only when the state holds a default text; otherwise an
    // existing label stays untouched.
    if (e.TexteDefaut) {
        if (!c.Etiquette)
            c.Etiquette = std::make_unique<GCTexte>(0, QStringLiteral("0"), QStringLiteral("0"), true,
                                                    etatGraphe().FonteDefaut);
        c.Etiquette->Copie(*e.TexteDefaut);
        c.Etiquette->CopieTexte(*e.TexteDefaut);
    }
    // Every link of the label points to this curve's identifier, so a new curve must get its
    // identifier first, as LitSaisieY and the operation editors do.
    if (c.Etiquette)
        c.Etiquette->CourbePoint = c.Etiquette->CourbeStat = c.Etiquette->Aire = c.Etiquette->CourbeLib =
            c.Identifiant;
}

// The imposed-values part of the form, from the curve.
void prepareValeursImposees(TsaisieY& f, const GCY& c)
{
    // The check box is shown for every curve passing here; CBvalIClick below then makes the file
    // part match its state.
    f.CBvalI->show();
    if (!c.FichierValeurs.isEmpty()) {
        // The file read, else the stored name in the form's folder (never a folder taken
        // from the program's current folder).
        const QString lu = FichierValeursImposees(c);
        if (!lu.isEmpty())
            f.fixeDossierValeurs(QFileInfo(lu).absolutePath());
        // Otherwise the stored name alone is shown, and the folder already set on the form is
        // used, so LitSaisieY's folder-plus-name join stays consistent.
        f.EdNomf->setText(lu.isEmpty() ? PartieNomFichier(c.FichierValeurs) : QFileInfo(lu).fileName());
        // Records the full path together with the document's folder, which the close uses to
        // decide whether the memo may be written back.
        if (!c.DossierDocument.isEmpty())
            f.fichierDocument = {QFileInfo(f.dossierValeurs() + f.EdNomf->text()).absoluteFilePath(), c.DossierDocument};
    }
    f.CBvalI->setChecked(c.ValeursImposees);
    // Run by hand so the form shows or hides its file part to match the stored choice.
    f.CBvalIClick();
}

}  // namespace

bool GenreDefiniParSaisieY(QChar genre)
{
    return libellesDe(genre) != nullptr;
}

// The text names the kind letter and, when NomTypeCourbe knows it, adds the type's name in
// parentheses; an unknown name adds nothing after the letter.
QString MessageDefinitionIndisponible(QChar genre)
{
    const QString type = NomTypeCourbe(genre);
    return QStringLiteral("La définition des courbes de type %1%2 n'est pas encore disponible dans cette version.")
        .arg(genre)
        .arg(type.isEmpty() ? QString() : QStringLiteral(" (") + type + QLatin1Char(')'));
}

void PrepareSaisieY(TsaisieY& f, GCY& c, bool nouvelle)
{
    EtatSaisie& e = etatSaisie();
    const QChar genre = c.TypeCourbe;
    const Libelles* l = libellesDe(genre);

    // A new curve starts with no manual parameters left from an earlier edit.
    if (nouvelle)
        VideParametresManuels();
    // The edit may change both the name and the formula: the curve's entry is made again
    // after it.
    RetireNomPropre(c);

    e.PointEdite.CopiePoint(c.Marqueur);
    // A fresh default text on each edit, filled from the curve's label when it has one; litAspect
    // copies it back onto the curve.
    e.TexteDefaut = std::make_shared<GCTexte>(0, QStringLiteral("0"), QStringLiteral("0"), true,
                                              etatGraphe().FonteDefaut);
    if (c.Etiquette) {
        e.TexteDefaut->Copie(*c.Etiquette);
        e.TexteDefaut->CopieTexte(*c.Etiquette);
    }
    e.ChoixFleche = c.Fleches;
    e.CouleurEditee = c.Couleur;
    // A missing piloting entry reads as "aucun".
    e.PiloteX = c.Pilotage.value(0, QStringLiteral("aucun"));
    e.PiloteY = c.Pilotage.value(1, QStringLiteral("aucun"));

    // The fields.
    f.Edlib1->setText(c.Libelle1);
    // Keeps the delay within 0 to 65500 for the spin box.
    f.Edtempo->setValue(std::clamp(c.Tempo, 0, 65500));
    f.Edxmin->setText(c.Xinf);
    f.Edxmax->setText(c.Xsup);
    f.Edpas->setText(c.Pas);
    choisit(f.CBepais, c.Epaisseur - 1);
    choisit(f.CBStyle, c.Style);
    choisit(f.CBpnt, c.Hachure);
    f.CBconnect->setChecked(c.Joint);
    f.CBconnectClick();
    f.CBbaton->setChecked(c.Batons);
    f.CBalea->setChecked(c.Aleatoire);
    f.CBVisible->setChecked(c.HorsIndex);
    f.EdNomCrb->setText(c.Nom);
    // Existing curves default to no parameters, new ones to automatic parameters.
    f.RBaucun->setChecked(true);
    if (nouvelle)
        f.RBparauto->setChecked(true);
    f.montreCouleur();
    f.montreFleche();

    // The captions of the kind.
    if (l) {
        f.setWindowTitle(QString::fromUtf8(l->titre));
        f.lib1->setText(QString::fromUtf8(l->libelle1));
        f.Edlib1->setToolTip(QString::fromUtf8(l->conseil));
        if (l->libelle2) {
            f.lib2->setText(QString::fromUtf8(l->libelle2));
            f.Edlib2->setText(c.Libelle2);
            f.lib2->show();
            f.Edlib2->show();
            f.Edlib1->setToolTip(QString::fromUtf8(l->conseil));
            f.Edlib2->setToolTip(QString::fromUtf8(l->conseil));
        }
        if (l->bornes) {
            f.LabelBornes->setText(QString::fromUtf8(l->bornes));
            f.LabelInf->setText(QString::fromUtf8(l->inf));
            f.LabelSup->setText(QString::fromUtf8(l->sup));
            for (QWidget* w : {static_cast<QWidget*>(f.LabelBornes), static_cast<QWidget*>(f.LabelInf),
                               static_cast<QWidget*>(f.EdBorni), static_cast<QWidget*>(f.LabelSup),
                               static_cast<QWidget*>(f.Edborns)})
                w->show();
        }
    }
    // Bound texts exist only on GCRS curves; the fields show only if the kind's table entry has
    // bound captions.
    if (auto* rs = dynamic_cast<GCRS*>(&c)) {
        f.EdBorni->setText(rs->TexteBorne1);
        f.Edborns->setText(rs->TexteBorne2);
    }
    if (genre == QLatin1Char('H')) {
        // For systems the random option is the choice of polar coordinates.
        f.CBalea->setText(QStringLiteral("Coord. polaires"));
        // Run so the form reflects the polar-coordinates choice loaded above.
        f.CBaleaClick();
    }
    // Equations rebuild the order list as "1" to "9", so Ordre 3 selects index 2, the text "3";
    // derivatives use the list as the form built it.
    if (auto* eq = dynamic_cast<GCE*>(&c)) {
        f.CBordre->clear();
        for (int i = 1; i <= 9; ++i)
            f.CBordre->addItem(QString::number(i));
        choisit(f.CBordre, eq->Ordre - 1);
        // The initial conditions go into the shared state, where ButCI edits them and LitSaisieY
        // reads them back.
        e.ConditionsInitiales = eq->TextesInitiaux;
        f.LabelOrdre->show();
        f.CBordre->show();
        f.ButCI->show();
    } else if (auto* dg = dynamic_cast<GCDG*>(&c)) {
        choisit(f.CBordre, dg->Ordre - 1);
        f.LabelOrdre->show();
        f.CBordre->show();
        if (!dg->Mere1.isEmpty()) {
            // A derivative of a mother curve derives the mother's formula with the mother's
            // parameters: its own text is only shown, its parameters not offered.
            f.Edlib1->setReadOnly(true);
            f.Edlib1->setToolTip(QStringLiteral("La formule dérivée est celle de la courbe mère"));
            f.GroupBox3->setEnabled(false);
        }
        if (genre == QLatin1Char('G')) {
            // A discrete derivative takes its abscissae from the mother's points.
            for (QWidget* w : std::initializer_list<QWidget*>{f.Label1, f.Label2, f.Edxmin, f.Label3, f.Edxmax,
                                                              f.Label4, f.Edpas, f.CBalea})
                w->hide();
        }
    }

    // Imposed values: the curves of one parameter only.
    if (genre == QLatin1Char('Y') || genre == QLatin1Char('X') || genre == QLatin1Char('T') ||
        genre == QLatin1Char('P'))
        prepareValeursImposees(f, c);
}

void LitSaisieY(TsaisieY& f, GCY& c, bool nouvelle)
{
    EtatSaisie& e = etatSaisie();
    // The identifier must exist before litAspect ties the label to it.
    if (nouvelle)
        c.NouvelIdentifiant();
    c.Nom = f.EdNomCrb->text();
    // isVisibleTo tests visibility relative to the form, which still answers after exec has hidden
    // the form, where isVisible would be false.
    if (f.Edlib2->isVisibleTo(&f))
        c.FixeLibelles(f.Edlib1->text(), f.Edlib2->text());
    else
        c.CompileLibelle1(f.Edlib1->text());

    // With imposed values the domain fields are not read; the path is the folder plus the trimmed
    // name, so folder "/d/" and " v.txt " give "/d/v.txt".
    if (f.CBvalI->isVisibleTo(&f) && f.CBvalI->isChecked()) {
        c.ValeursImposees = true;
        c.FichierValeurs = f.dossierValeurs() + f.EdNomf->text().trimmed();
    } else {
        c.FixeBornes(f.Edxmin->text(), f.Edxmax->text(), f.Edpas->text());
        c.ValeursImposees = false;
        c.FichierValeurs.clear();
    }
    // Any earlier resolved path is dropped.
    c.CheminValeurs.clear();

    if (auto* rs = dynamic_cast<GCRS*>(&c); rs && f.EdBorni->isVisibleTo(&f))
        rs->FixeBornes(f.EdBorni->text(), f.Edborns->text());
    // The order is read from the list text, "4" giving 4; the first text is compiled once the
    // order and the conditions are set.
    if (auto* eq = dynamic_cast<GCE*>(&c)) {
        eq->Ordre = f.CBordre->currentText().toInt();
        eq->FixeConditionsInitiales(e.ConditionsInitiales);
        c.Libelle2 = ResumeConditions(eq->Ordre, e.ConditionsInitiales);
        c.CompileLibelle1(f.Edlib1->text());
    } else if (auto* dg = dynamic_cast<GCDG*>(&c)) {
        dg->Ordre = f.CBordre->currentText().toInt();
        // For example, order 2 gives "n = 2".
        c.Libelle2 = QStringLiteral("n = ") + QString::number(dg->Ordre);
    }

    c.Aleatoire = f.CBalea->isChecked();
    litAspect(f, c);

    e.ChoixParametresManuels = f.RBparmanu->isChecked();
    e.ChoixParametresAuto = f.RBparauto->isChecked();
    // The manual-parameter dialog opens here only for existing curves; for new ones the choice is
    // left in the shared state.
    if (!nouvelle && e.ChoixParametresManuels)
        DialogueParametres(c.Parametres, &f);
}

bool ModifieCourbeSaisieY(GCY& courbe, bool nouvelle, QWidget* parent)
{
    TsaisieY fiche(parent);
    PrepareSaisieY(fiche, courbe, nouvelle);
    // Fields are read back only on confirmation; a cancel leaves the curve's data as it was.
    const bool confirme = fiche.exec() == QDialog::Accepted;
    if (confirme)
        LitSaisieY(fiche, courbe, nouvelle);
    InscritNom(courbe);
    return confirme;
}

// ---------------------------------------------------------------------------------------
// A curve derived from one mother

namespace {

void montre(std::initializer_list<QWidget*> controles, bool visible)
{
    for (QWidget* w : controles)
        w->setVisible(visible);
}

}  // namespace

// point marks codes 17 and 42; domaine lists the codes whose domain fields stay visible.
bool ModifieOperUnaire(GCOperUnaire& c, bool nouvelle, QWidget* parent)
{
    const int code = c.Operation;
    const bool blocage = EstCodeBlocage(code);
    const bool point = code == 17 || code == 42;
    const bool domaine = code == 10 || code == 43 || (code >= 54 && code <= 56) || blocage;
    TsaisieY f(parent);
    AideParF1(&f, PageAideOperation(code));
    PrepareSaisieY(f, c, nouvelle);
    // Overrides PrepareSaisieY's choice: none is preselected, and automatic parameters are offered
    // only for a new curve.
    f.RBaucun->setChecked(true);
    f.RBparauto->setEnabled(nouvelle);
    f.lib1->setText(c.Libelle1);
    // The mother's text is not edited here; the caption shows the curve's first text.
    montre({f.Edlib1, f.CBalea}, false);
    montre({f.Label1, f.Label2, f.Edxmin, f.Label3, f.Edxmax, f.Label4, f.Edpas}, domaine);

    const char* titre = "Transformées géométriques";
    // The first matching test sets the title, so 17 and 42 get "Point sur courbe" before the
    // blocage test; codes matching nothing keep "Transformées géométriques".
    if (code <= 7 || code == 49 || code == 50 || code == 57) titre = "Opérations unaires";
    else if (code == 10) titre = "Régressions";
    else if (code == 11) titre = "Médianes mobiles";
    else if (code == 12) titre = "Moyennes mobiles";
    else if (code == 13) titre = "Régression affine glissante";
    else if (code == 14) titre = "Développée";
    else if (code == 15) titre = "Podaire";
    else if (point) titre = "Point sur courbe";
    else if (code == 18) titre = "Inversion du sens de parcours";
    else if (code == 34) titre = "TFD";
    else if (code == 43) titre = "Tangente";
    else if (blocage) titre = "Blocage";
    else if (code == 54) titre = "Normale";
    else if (code == 55) titre = "Cercle de courbure";
    else if (code == 56) titre = "Centre de courbure";
    f.setWindowTitle(QString::fromUtf8(titre));
    if (point) {
        // Point operations hide delay, bars and joining, and show the style and type lists.
        montre({f.Label5, f.Edtempo, f.CBbaton, f.CBconnect}, false);
        montre({f.CBStyle, f.CBpnt}, true);
        f.Label7->setText(QStringLiteral("Type :"));
        f.assopar->setVisible(code == 17);
    }
    if (blocage) {
        // Blocage replaces the mark list with two choices, so the stored Hachure is clamped into 0
        // or 1.
        f.CBpnt->clear();
        f.CBpnt->addItems({QStringLiteral("Point seul"), QStringLiteral("Projections")});
        choisit(f.CBpnt, c.Hachure);
        prepareValeursImposees(f, c);
    }

    if (f.exec() != QDialog::Accepted)
        return false;
    EtatSaisie& e = etatSaisie();
    if (nouvelle)
        c.NouvelIdentifiant();
    c.Nom = f.EdNomCrb->text();
    litAspect(f, c);
    // Code 42 always gets the domain -5 to 5 in steps of 0.125, whatever was typed; the others
    // read the domain fields.
    if (code == 10 || code == 42 || blocage) {
        c.ValeursImposees = f.CBvalI->isVisibleTo(&f) && f.CBvalI->isChecked();
        c.FichierValeurs = c.ValeursImposees ? f.dossierValeurs() + f.EdNomf->text().trimmed() : QString();
        c.CheminValeurs.clear();
        if (code == 42)
            c.FixeBornes(QStringLiteral("-5"), QStringLiteral("5"), QStringLiteral("0.125"));
        else
            c.FixeBornes(f.Edxmin->text(), f.Edxmax->text(), f.Edpas->text());
    } else if (GardeSonA9(code)) {
        c.FixeBornes(f.Edxmin->text(), f.Edxmax->text(), f.Edpas->text());
        if (code == 17)
            c.Pilotage = {e.PiloteX, e.PiloteY};
        c.CopieAspectFille();
    } else if (code == 34) {
        c.CopieAspectFille();
    }

    // Without the manual choice nothing more is asked.
    if (!f.RBparmanu->isChecked())
        return true;
    // The operation's own parameters, with the mother's name in the captions.
    const PtrCourbe mere = c.Mere1.isEmpty() ? nullptr : CourbeParIdentifiantPartout(c.Mere1);
    const QString nomMere = mere ? mere->Nom : QString();
    // The dialogs work on a copy, so the curve's parameters change only on confirmation.
    std::array<QString, 6> p = c.ParametresOperation;
    QString prefixe, resume;
    // Histograms: the second caption reads p[3] and p[4] trimmed, so p[3] "1" and p[4] " 0 " give
    // "Fréquences des abscisses".
    if (code == 41) {
        bool variables = c.Aleatoire;
        int cumul = c.SousType;
        if (!SaisieHisto(prefixe, p, variables, cumul, &f, c.DossierDocument))
            return false;
        c.FixeAleatoire(variables);
        c.FixeSousType(cumul);
        c.FixeParametres(p);
        c.GCCourbe::FixeLibelles(QStringLiteral("Histogramme des densités de ") + nomMere,
                                 QString(p[3].trimmed() == QLatin1String("0") ? "Effectifs" : "Fréquences") +
                                     QStringLiteral(" des ") +
                                     (p[4].trimmed() == QLatin1String("0") ? "abscisses" : "ordonnées"));
        return true;
    }
    if (!SaisieParamOper(code, prefixe, resume, p, &f))
        return false;
    c.FixeParametres(p);
    c.FixeAleatoire(false);
    // For code 38 the first three parameters become the bounds; the captions are replaced only for
    // codes other than 10 and 43 that are below 45, or from 53 to 56.
    if (code == 38)
        c.FixeBornes(p[0], p[1], p[2]);
    else if (code != 10 && code != 43 && (code < 45 || code > 52) && code < 57)
        c.GCCourbe::FixeLibelles(prefixe + nomMere, resume);
    return true;
}

bool ModifieOperBinaire(GCOperBinaire& c, bool nouvelle, QWidget* parent)
{
    const int code = c.Operation;
    // Codes 12 to 14 are distances, which have their own dialog.
    const bool distance = code >= 12 && code <= 14;
    TsaisieY f(parent);
    AideParF1(&f, QStringLiteral("operations.html#deux-courbes"));
    PrepareSaisieY(f, c, nouvelle);
    f.setWindowTitle(QStringLiteral("Opérations sur deux courbes"));
    f.lib1->setText(c.Libelle1);
    // All texts and the domain are hidden: the result comes from the two mothers.
    montre({f.Edlib1, f.CBalea, f.Label1, f.Label2, f.Edxmin, f.Label3, f.Edxmax, f.Label4, f.Edpas}, false);
    f.RBparauto->setEnabled(false);
    // Codes taking parameters preselect manual parameters; automatic parameters are never offered.
    const bool parametres = code == 5 || code == 9 || code == 10 || code == 11 || code == 15 || distance;
    (parametres ? f.RBparmanu : f.RBaucun)->setChecked(true);
    f.RBparmanu->setEnabled(parametres);
    if (f.exec() != QDialog::Accepted)
        return false;
    if (nouvelle)
        c.NouvelIdentifiant();
    c.Nom = f.EdNomCrb->text();
    c.FixeAleatoire(false);
    litAspect(f, c);
    if (!f.RBparmanu->isChecked())
        return true;
    // The distance dialog's result is returned as is.
    if (distance)
        return SaisieDistancesCourbe(c, &f);
    // The binary operations keep three parameter texts, changed only when the dialog is confirmed.
    std::array<QString, 3> p = c.ParametresOperation;
    if (!SaisieParamOperBinaire(code, p, &f))
        return false;
    c.FixeParametres(p);
    return true;
}
