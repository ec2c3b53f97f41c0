/*
 * Fills the dynamic-process form from a sequence curve and writes the confirmed form back into the
 * curve. ModifieSuite calls PrepareSuite, runs the form modally, and calls LitSuite only when it
 * is accepted. The curve's name is removed before the form and registered again with InscritNom
 * afterwards, on both paths. A table of captions, chosen by sub-kind, sets the form's titles and
 * decides whether the second formula and second initial-value fields are shown. The edited marker
 * and colour pass between the two steps through the shared input state.
 */
#include "dialogs/courbes/suites.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/dialogues.h"
#include "dialogs/commun/etatsaisie.h"
#include "dialogs/commun/parametresmanuels.h"
#include "dialogs/commun/processusdynamique.h"
#include "graph/base/etatgraphe.h"
#include "graph/courbes/GCN.h"

namespace {

// The captions for one sub-kind. A null formule2 means there is no second formula, and a null yo
// hides the second initial-value field.
struct LegendeSuite {
    const char* titre;
    const char* formule1;
    const char* formule2;   // null: one formula
    const char* conseil;
    const char* xo;
    const char* yo;         // null: no second initial value
};

// By sub-kind 1 to 4 (the systems share the fourth).
const LegendeSuite legendes[] = {
    {"Suite Un=f(n)", "Un=f(n)=", nullptr, "Saisir le libellé Un=f(n)", "No", nullptr},
    {"Récurrence Un+1=f(n,Un)", "Un+1=f(n,x)=", nullptr, "Saisir les libellés Un+1=f(n,x)", "No", "Uo"},
    {"\"Escargot\" Un+1=f(Un)", "Un+1=f(x)=", nullptr, "Saisir les libellés Un+1=f(x)", "Uo", nullptr},
    {"Système d'équations de récurrence", "Xn+1=f(x,y)", "Yn+1=g(x,y)",
     "Saisir les libellés Xn+1=f(x,y) et Yn+1=g(x,y)", "Xo", "Yo"},
};

// The sub-kind is clamped to 1..4, so 5, 6 and any larger value share the system entry. For
// example, 6 clamps to 4 and gives index 3, and 0 clamps to 1 and gives index 0.
const LegendeSuite& legende(int sousType)
{
    return legendes[std::clamp(sousType, 1, 4) - 1];
}

}  // namespace

void PrepareSuite(TsaisPrDyn& f, GCN& c, bool nouvelle)
{
    EtatSaisie& e = etatSaisie();
    if (nouvelle)
        VideParametresManuels();
    // InscritNom in ModifieSuite registers the name again after the form closes, whether or not it
    // was confirmed.
    RetireNomPropre(c);
    // LitSuite reads the marker and colour back from the shared state, not from widgets, so edits
    // made through etatSaisie while the form is open reach the curve.
    e.PointEdite.CopiePoint(c.Marqueur);
    e.CouleurEditee = c.Couleur;

    const LegendeSuite& l = legende(c.SousType);
    const bool systeme = c.SousType >= 4;
    f.setWindowTitle(QString::fromUtf8(l.titre));
    f.lib1->setText(QString::fromUtf8(l.formule1));
    f.edLib1->setToolTip(QString::fromUtf8(l.conseil));
    // Systems and the cobweb show Libelle1, while kinds 1 and 2 show Libelle2. This mirrors
    // LitSuite, which stores "n" first and the formula second for kinds 1 and 2.
    f.edLib1->setText(systeme || c.SousType == 3 ? c.Libelle1 : c.Libelle2);
    f.lib2->setVisible(systeme);
    f.edLib2->setVisible(systeme);
    if (systeme) {
        f.lib2->setText(QString::fromUtf8(l.formule2));
        f.edLib2->setToolTip(QString::fromUtf8(l.conseil));
        f.edLib2->setText(c.Libelle2);
        f.cbSstyp->show();
        // The combo index is the sub-kind minus 4 (4 gives 0, 5 gives 1, 6 gives 2), kept within
        // the three entries.
        f.cbSstyp->setCurrentIndex(std::clamp(c.SousType - 4, 0, 2));
    }
    f.LabelXo->setText(QString::fromUtf8(l.xo));
    // By the table, only sub-kinds 2 and 4 and above have a second initial value, so only they
    // show Edborns.
    f.LabelYo->setVisible(l.yo != nullptr);
    f.Edborns->setVisible(l.yo != nullptr);
    if (l.yo)
        f.LabelYo->setText(QString::fromUtf8(l.yo));

    QString iterations, xo, yo;
    c.Conditions(iterations, xo, yo);
    f.Edxmin->setText(c.DebutVisible);
    f.Edxmax->setText(c.FinVisible);
    f.Edpas->setText(iterations);
    f.EdBorni->setText(xo);
    f.Edborns->setText(yo);

    // The thickness is 1-based and the combo is 0-based, so Epaisseur 1 selects index 0.
    // Out-of-range values are clamped to the combo's entries.
    f.CBepais->setCurrentIndex(std::clamp(c.Epaisseur - 1, 0, f.CBepais->count() - 1));
    f.CBStyle->setCurrentIndex(std::clamp(int(c.Style), 0, f.CBStyle->count() - 1));
    f.CBpnt->setCurrentIndex(std::clamp(c.Hachure, 0, f.CBpnt->count() - 1));
    f.CBconnect->setChecked(c.Joint);
    // A joined curve offers a line style, and an unjoined one offers a point marker and its
    // button.
    f.CBStyle->setVisible(c.Joint);
    f.CBpnt->setVisible(!c.Joint);
    f.btStyle->setVisible(!c.Joint);
    f.CBbaton->setChecked(c.Batons);
    // A new curve is defined on a template without a number: the name shown is the one the
    // curve will take.
    f.EdNomCrb->setText(nouvelle && c.Numero == 0 ? QStringLiteral("fn") + QString::number(etatGraphe().CompteurCourbes)
                                                  : c.Nom);
    (nouvelle ? f.RBparauto : f.RBaucun)->setChecked(true);
    // The colour group stays hidden. The colour travels through CouleurEditee, set above and read
    // back by LitSuite.
    f.gbCoul->hide();
}

void LitSuite(TsaisPrDyn& f, GCN& c, bool nouvelle)
{
    EtatSaisie& e = etatSaisie();
    if (nouvelle)
        c.NouvelIdentifiant();
    c.Nom = f.EdNomCrb->text();
    if (c.SousType >= 4)
        c.FixeSousType(4 + std::clamp(f.cbSstyp->currentIndex(), 0, 2));
    const QString formule = f.edLib1->text();
    // Systems take both formulas. The cobweb stores its formula twice, and kinds 1 and 2 store "n"
    // as the first label.
    if (c.SousType >= 4)
        c.FixeLibelles(formule, f.edLib2->text());
    else
        c.FixeLibelles(c.SousType == 3 ? formule : QStringLiteral("n"), formule);
    c.FixeIterationsVisibles(f.Edxmin->text().trimmed(), f.Edxmax->text().trimmed());
    c.FixeConditions(f.Edpas->text().trimmed(), f.EdBorni->text().trimmed(), f.Edborns->text().trimmed());

    // The 0-based combo index becomes the 1-based thickness again.
    c.Epaisseur = f.CBepais->currentIndex() + 1;
    // With no selection, currentIndex is -1 and max maps it to style 0.
    c.Style = static_cast<std::uint8_t>(std::max(0, f.CBStyle->currentIndex()));
    c.Hachure = std::max(0, f.CBpnt->currentIndex());
    c.Couleur = e.CouleurEditee;
    c.Joint = f.CBconnect->isChecked();
    c.Batons = f.CBbaton->isChecked();
    c.Marqueur.CopiePoint(e.PointEdite);

    // The radio choices go to the shared state. Only for an existing curve does the manual choice
    // open the parameter dialog here.
    e.ChoixParametresManuels = f.RBparmanu->isChecked();
    e.ChoixParametresAuto = f.RBparauto->isChecked();
    if (!nouvelle && e.ChoixParametresManuels)
        DialogueParametres(c.Parametres, &f);
}

bool ModifieSuite(GCN& suite, bool nouvelle, QWidget* parent)
{
    TsaisPrDyn fiche(parent);
    AideParF1(&fiche, QStringLiteral("courbes.html#suites"));
    PrepareSuite(fiche, suite, nouvelle);
    const bool confirme = fiche.exec() == QDialog::Accepted;
    if (confirme)
        LitSuite(fiche, suite, nouvelle);
    // InscritNom runs on both paths, since PrepareSuite removed the name in every case.
    InscritNom(suite);
    return confirme;
}
