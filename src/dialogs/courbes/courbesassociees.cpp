#include "dialogs/courbes/courbesassociees.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/fiches.h"

// Asks which associated curves to attach to a point of a curve: four check boxes, all unticked,
// with the standard buttons; ChoisitCourbesAttachees reads them after OK.
TAttachCrb::TAttachCrb(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AttachCrb"));
    setWindowTitle(QStringLiteral("Courbes et point associés"));
    AppliqueCouleurFiche(this);
    AideParF1(this, QStringLiteral("souris.html#mesures"));
    auto* colonne = new QVBoxLayout(this);
    cbTg = Nomme(new QCheckBox(QStringLiteral("Tangente"), this), "cbTg");
    cbNorm = Nomme(new QCheckBox(QStringLiteral("Normale"), this), "cbNorm");
    cbCercle = Nomme(new QCheckBox(QStringLiteral("Cercle de courbure"), this), "cbCercle");
    cbCentre = Nomme(new QCheckBox(QStringLiteral("Centre de courbure"), this), "cbCentre");
    for (QCheckBox* c : {cbTg, cbNorm, cbCercle, cbCentre})
        colonne->addWidget(c);
    colonne->addLayout(BoutonsFiche(this, ButOK, ButAnnul));
}

bool ChoisitCourbesAttachees(std::array<bool, 4>& choix, QWidget* parent)
{
    // A new form each call, so every box starts unticked and no earlier choice is kept.
    TAttachCrb fiche(parent);
    // On cancel, choix is left as the caller gave it.
    if (fiche.exec() != QDialog::Accepted)
        return false;
    choix = {fiche.cbTg->isChecked(), fiche.cbNorm->isChecked(), fiche.cbCercle->isChecked(),
             fiche.cbCentre->isChecked()};
    return true;
}
