/*
 * Shows the frame's message boxes, or returns the scripted answer when etatCadre().repondeur is
 * set. Otherwise it builds a modal QMessageBox with French captions, the chosen default button and
 * an escape button, then runs it. The result it returns is always one of the offered buttons, or
 * Ok.
 */
#include "frame/boites.h"
#include "frame/etatcadre.h"

#include "dialogs/commun/fiches.h"

#include <QPushButton>

namespace {

// A box's title when the caller gives none; any icon not listed, NoIcon included, gives
// "Information".
QString TitreBoite(QMessageBox::Icon icone)
{
    switch (icone) {
    case QMessageBox::Warning:
        return QStringLiteral("Avertissement");
    case QMessageBox::Critical:
        return QStringLiteral("Erreur");
    case QMessageBox::Question:
        return QStringLiteral("Confirmation");
    default:
        return QStringLiteral("Information");
    }
}

}  // namespace

QMessageBox::StandardButton BoiteMessage(QWidget* parent, QMessageBox::Icon icone, const QString& texte,
                                         QMessageBox::StandardButtons boutons,
                                         QMessageBox::StandardButton defaut, const QString& titre)
{
    // The answerer replies in place of the user: no box is built and no default applies.
    if (RepondeurBoites* r = etatCadre().repondeur)
        return r->repond(icone, texte, boutons);

    QMessageBox boite(icone, titre.isEmpty() ? TitreBoite(icone) : titre, texte, boutons, parent);
    const struct {
        QMessageBox::StandardButton bouton;
        const char* texte;
    } francais[] = {{QMessageBox::Ok, "OK"}, {QMessageBox::Yes, "&Oui"}, {QMessageBox::No, "&Non"},
                    {QMessageBox::Cancel, "Annuler"}, {QMessageBox::Help, "&Aide"}};
    // Only the buttons present in the box are renamed; buttons not in the list keep Qt's text.
    for (const auto& f : francais)
        if (QAbstractButton* b = boite.button(f.bouton))
            b->setText(QString::fromUtf8(f.texte));
    if (defaut != QMessageBox::NoButton)
        boite.setDefaultButton(defaut);
    // Escape and the close button give Cancel when it is offered, else No.
    if (boutons.testFlag(QMessageBox::Cancel))
        boite.setEscapeButton(QMessageBox::Cancel);
    else if (boutons.testFlag(QMessageBox::No))
        boite.setEscapeButton(QMessageBox::No);
    TitreEntier(&boite);
    const int resultat = boite.exec();
    const auto bouton = static_cast<QMessageBox::StandardButton>(resultat);
    // A result that is not one of the offered buttons becomes Cancel, No or Ok, checked in that
    // order.
    if (boutons.testFlag(bouton))
        return bouton;
    if (boutons.testFlag(QMessageBox::Cancel))
        return QMessageBox::Cancel;
    if (boutons.testFlag(QMessageBox::No))
        return QMessageBox::No;
    return QMessageBox::Ok;
}
