/*
 * A three-way warning: each of the two "continuer" buttons ends the dialog with its own class
 * constant, as exec()'s result. AvertitRepereNonNorme turns any other result, such as annuler or
 * closing the window, into 0.
 */
#include "dialogs/repere/orthonorme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/commun/fiches.h"

TRepAvert::TRepAvert(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RepAvert"));
    setWindowTitle(QStringLiteral("Avertissement"));
    AppliqueCouleurFiche(this);
    auto* pile = new QVBoxLayout(this);
    for (const char* texte : {"ATTENTION !", "Le repère actuel n'est pas orthonormé !", "Voulez- vous ..."})
        pile->addWidget(new QLabel(QString::fromUtf8(texte), this), 0, Qt::AlignHCenter);
    Mrep = Nomme(new QPushButton(QStringLiteral("     continuer avec le &même repère ?     "), this), "Mrep");
    Orep = Nomme(new QPushButton(QStringLiteral("continuer avec un repère &orthonormé ?"), this), "Orep");
    annul = Nomme(new QPushButton(QStringLiteral("  &annuler ?"), this), "annul");
    for (QPushButton* b : {Mrep, Orep, annul})
        pile->addWidget(b);
    Mrep->setDefault(true);
    // done() closes the dialog with the constant as exec()'s result.
    connect(Mrep, &QPushButton::clicked, this, [this] { done(MemeRepere); });
    connect(Orep, &QPushButton::clicked, this, [this] { done(RepereOrthonorme); });
    connect(annul, &QPushButton::clicked, this, &QDialog::reject);
}

int AvertitRepereNonNorme(QWidget* parent)
{
    TRepAvert f(parent);
    const int r = f.exec();
    // Only the two button constants pass through; a rejection falls outside them and becomes 0.
    return r == TRepAvert::MemeRepere || r == TRepAvert::RepereOrthonorme ? r : 0;
}
