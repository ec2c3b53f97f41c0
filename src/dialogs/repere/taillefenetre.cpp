/*
 * Opens a modal form with two spin boxes, one for the width and one for the height, both bounded
 * by minimum and maximum, and writes the values back only when the form is confirmed.
 */
#include "dialogs/repere/taillefenetre.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

#include "dialogs/commun/fiches.h"

bool SaisitTailleFenetre(QWidget* parent, int& largeur, int& hauteur, int minimum, int maximum)
{
    // The dialog lives on the stack and every widget is parented to it, so all of them are
    // destroyed on return, after the values are read.
    QDialog dialogue(parent);
    dialogue.setObjectName(QStringLiteral("TFormatfen"));
    dialogue.setWindowTitle(QStringLiteral("Taille de la fenêtre de tracé"));
    AppliqueCouleurFiche(&dialogue);
    auto* formulaire = new QFormLayout(&dialogue);
    // The range is set before the value, so QSpinBox clamps the starting size: a width of 5000
    // with a maximum of 4000 shows 4000.
    const auto champ = [&](const char* nom, int valeur) {
        auto* c = new QSpinBox(&dialogue);
        c->setObjectName(QString::fromLatin1(nom));
        c->setRange(minimum, maximum);
        c->setValue(valeur);
        return c;
    };
    QSpinBox* l = champ("EdLargeur", largeur);
    QSpinBox* h = champ("EdHauteur", hauteur);
    formulaire->addRow(QStringLiteral("Largeur :"), l);
    formulaire->addRow(QStringLiteral("Hauteur :"), h);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogue);
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Confirmer"));
    boutons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Annuler"));
    QObject::connect(boutons, &QDialogButtonBox::accepted, &dialogue, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &dialogue, &QDialog::reject);
    formulaire->addRow(boutons);
    // On cancel or close, largeur and hauteur keep the caller's values.
    if (dialogue.exec() != QDialog::Accepted)
        return false;
    largeur = l->value();
    hauteur = h->value();
    return true;
}
