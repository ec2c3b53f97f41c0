// Courbes > Fonctions auxiliaires and Paramètres personnels, Options > Paramètres, Aide > Site
// VIRK and A propos.
#include <QAction>
#include <QDesktopServices>
#include <QUrl>

#include "adressesite.h"

#include "dialogs/aide/apropos.h"
#include "dialogs/courbes/fonctionsauxiliaires.h"
#include "dialogs/reglages/options.h"
#include "dialogs/reglages/parametresperso.h"
#include "window/fenetre.h"

// Only an accepted dialog changes anything: on cancel the auxiliary function texts stay as they
// were and nothing is recompiled or redrawn.
void TForm1::Fonctionsauxiliaires1Click(QAction*)
{
    TFnauxi fiche(FonctionsAux(), this);
    if (fiche.exec() != QDialog::Accepted)
        return;
    FonctionsAux() = fiche.textes();
    // The messages already shown are forgotten before compiling, so a message raised by the new
    // functions is shown again even if an earlier rendering showed it.
    oublieMessages();
    CompileFonctionsAux();
    emit commandeCadre(CommandeCadre::RedessineFenetres);
}

void TForm1::Paramtrespersonnels1Click(QAction*)
{
    Tparperso fiche(this);
    // The dialog's result is not checked: the windows are redrawn whether it was accepted or
    // cancelled.
    fiche.exec();
    emit commandeCadre(CommandeCadre::RedessineFenetres);
}

void TForm1::Dcimales1Click(QAction*)
{
    TDefOptions fiche(this);
    if (fiche.exec() == QDialog::Accepted)
        emit commandeCadre(CommandeCadre::Options);
}

QString AdresseSiteConstruite()
{
    // Surrounding blanks are trimmed, so an address made only of blanks comes out empty.
    return QString::fromUtf8(AdresseSite).trimmed();
}

void TForm1::SiteClick(QAction*)
{
    const QString adresse = etatFenetres().AdresseSite;
    if (adresse.isEmpty()) {
        interlocuteur().message(QStringLiteral("Aucune adresse de site n'a été donnée à ce programme quand il a été "
                                               "construit : Aide > Site VIRK n'a pas de page à ouvrir."));
        return;
    }
    const QUrl url(adresse, QUrl::StrictMode);
    // A bare word parses as a valid relative URL with no scheme, so validity alone is not enough.
    if (!url.isValid() || url.scheme().isEmpty()) {
        interlocuteur().message(QStringLiteral("L'adresse du site « %1 » n'est pas une adresse web.").arg(adresse));
        return;
    }
    // A set ouvreAdresse replaces the desktop service; a false return from either gives the
    // message.
    const auto& ouvre = etatFenetres().ouvreAdresse;
    if (!(ouvre ? ouvre(url) : QDesktopServices::openUrl(url)))
        interlocuteur().message(QStringLiteral("Impossible d'ouvrir la page %1 : aucun navigateur n'a répondu.")
                                    .arg(adresse));
}

void TForm1::Apropos1Click(QAction*)
{
    TApropos fiche(this);
    fiche.exec();
}
