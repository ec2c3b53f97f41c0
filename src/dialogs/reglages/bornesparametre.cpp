/*
 * Edits the range, step and current value of one parameter, picked by its index into
 * LettresParametres and the per-parameter tables. The constructor copies the current entries of
 * etatSaisie and contexteCalcul into four fields. Button1Click refills them from the initial
 * tables, and ButOKClick evaluates them and writes them back only when all are valid.
 * ModifieMinMaxParametre guards the index and runs the form modally.
 */
#include "dialogs/reglages/bornesparametre.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/etatsaisie.h"
#include "dialogs/commun/fiches.h"
#include "expression/etat.h"
#include "expression/formatage.h"
#include "graph/base/etatgraphe.h"

namespace {

// Formats a double with ReelVersTexte for display in a field.
QString Texte(double v)
{
    return QString::fromStdString(ReelVersTexte(v));
}

}  // namespace

TMinMaxPar::TMinMaxPar(int indice, bool lectureSeule, QWidget* parent) : QDialog(parent), indice_(indice)
{
    setObjectName(QStringLiteral("MinMaxPar"));
    setWindowTitle(QStringLiteral("Variations du paramètre %1").arg(QLatin1Char(LettresParametres[indice])));
    AppliqueCouleurFiche(this);
    AideParF1(this, QStringLiteral("parametres.html#lettres"));
    const EtatSaisie& e = etatSaisie();
    // Builds one named field holding the formatted value, with the dialog as its parent.
    const auto champ = [this](const char* nom, double v) {
        auto* l = new QLineEdit(Texte(v), this);
        l->setObjectName(QString::fromLatin1(nom));
        return l;
    };
    Edit1 = champ("Edit1", e.MinimumParametre[indice]);
    Edit2 = champ("Edit2", e.MaximumParametre[indice]);
    Edit3 = champ("Edit3", e.PasParametre[indice]);
    edval = champ("edval", contexteCalcul().ValeursParametres[indice]);
    // With lectureSeule the value can be seen but not typed into; Button1Click can still rewrite
    // it.
    edval->setReadOnly(lectureSeule);
    Button1 = new QPushButton(QStringLiteral("Restaurer les valeurs initiales"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    ButOK = new QPushButton(QStringLiteral("&Confirmer"), this);
    ButOK->setObjectName(QStringLiteral("ButOK"));
    ButOK->setDefault(true);
    ButAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    ButAnnuler->setObjectName(QStringLiteral("ButAnnuler"));
    connect(Button1, &QPushButton::clicked, this, &TMinMaxPar::Button1Click);
    connect(ButOK, &QPushButton::clicked, this, &TMinMaxPar::ButOKClick);
    connect(ButAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    auto* champs = new QFormLayout;
    champs->addRow(QStringLiteral("Minimum"), Edit1);
    champs->addRow(QStringLiteral("Maximum"), Edit2);
    champs->addRow(QStringLiteral("Incrément"), Edit3);
    champs->addRow(QStringLiteral("Valeur"), edval);
    auto* bas = new QHBoxLayout;
    bas->addWidget(Button1);
    bas->addStretch();
    bas->addWidget(ButOK);
    bas->addWidget(ButAnnuler);
    auto* pile = new QVBoxLayout(this);
    pile->addLayout(champs);
    pile->addLayout(bas);
}

void TMinMaxPar::Button1Click()
{
    const EtatSaisie& e = etatSaisie();
    Edit1->setText(Texte(e.MinimumInitialParametre[indice_]));
    Edit2->setText(Texte(e.MaximumInitialParametre[indice_]));
    Edit3->setText(Texte(e.PasInitialParametre[indice_]));
    // The value comes from ValeurDepartParametre, a different table from ValeurInitialeParametre,
    // which ButOKClick writes.
    edval->setText(Texte(e.ValeurDepartParametre[indice_]));
}

void TMinMaxPar::ButOKClick()
{
    double v[4];
    const std::pair<QLineEdit*, const char*> champs[4] = {
        {Edit1, "du minimum"}, {Edit2, "du maximum"}, {Edit3, "de l'incrément"}, {edval, "du paramètre"}};
    // Fields are evaluated in form order. The first failure focuses that field and names it, for
    // example "Valeur du maximum incorrecte !", and later fields are not looked at.
    for (int k = 0; k < 4; ++k)
        if (!EvalueChamp(champs[k].first->text().trimmed(), v[k])) {
            champs[k].first->setFocus();
            interlocuteur().message(QStringLiteral("Valeur %1 incorrecte !").arg(QString::fromLatin1(champs[k].second)));
            return;
        }
    // Equal bounds are refused too: minimum 2 with maximum 2 fails, minimum 2 with maximum 3
    // passes.
    if (v[0] >= v[1]) {
        Edit2->setFocus();
        interlocuteur().message(QStringLiteral("Le maximum doit dépasser le minimum !"));
        return;
    }
    EtatSaisie& e = etatSaisie();
    e.MinimumParametre[indice_] = v[0];
    e.MaximumParametre[indice_] = v[1];
    e.PasParametre[indice_] = v[2];
    // The value goes both to the stored initial value and to the live value in the calculation
    // context.
    e.ValeurInitialeParametre[indice_] = v[3];
    contexteCalcul().ValeursParametres[indice_] = v[3];
    accept();
}

bool ModifieMinMaxParametre(QWidget* parent, int indice, bool lectureSeule)
{
    // Ten parameters, indices 0 to 9; any other index returns false without showing a form.
    if (indice < 0 || indice >= 10)
        return false;
    TMinMaxPar fiche(indice, lectureSeule, parent);
    return fiche.exec() == QDialog::Accepted;
}
