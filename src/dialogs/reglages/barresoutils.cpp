/*
 * Gathers six check boxes above the form's buttons: four for the toolbars in a titled group, and
 * two below it for the warnings and the status bar. The form neither reads nor writes any setting
 * itself.
 */
#include "dialogs/reglages/barresoutils.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/fiches.h"

TBarOutils::TBarOutils(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TBarOutils"));
    setWindowTitle(QStringLiteral("Barres d'outils"));
    AppliqueCouleurFiche(this);
    AideParF1(this, QStringLiteral("documents.html#options"));
    auto* barres = new QGroupBox(QStringLiteral("Barres d'outils"), this);
    auto* colonne = new QVBoxLayout(barres);
    CBstand = Nomme(new QCheckBox(QStringLiteral("Standard"), barres), "CBstand");
    CBope1 = Nomme(new QCheckBox(QStringLiteral("Opérations sur 1 courbe"), barres), "CBope1");
    CBtransfo = Nomme(new QCheckBox(QStringLiteral("Transformations géométriques"), barres), "CBtransfo");
    CBsupp = Nomme(new QCheckBox(QStringLiteral("Transformations supplémentaires"), barres), "CBsupp");
    // The four toolbar boxes go into the group's column in this order, which is the order shown.
    for (QCheckBox* c : {CBstand, CBope1, CBtransfo, CBsupp})
        colonne->addWidget(c);
    CBAvert = Nomme(new QCheckBox(QStringLiteral("Avertissements"), this), "CBAvert");
    CBetat = Nomme(new QCheckBox(QStringLiteral("Barre d'état"), this), "CBetat");
    auto* pile = new QVBoxLayout(this);
    pile->addWidget(barres);
    pile->addWidget(CBAvert);
    pile->addWidget(CBetat);
    pile->addLayout(BoutonsFiche(this, ButOK, ButAnnul));
    // BoutonsFiche fills ButOK and ButAnnul through its reference arguments, so the caption can
    // only be replaced after that call.
    ButOK->setText(QStringLiteral("&OK"));
}
