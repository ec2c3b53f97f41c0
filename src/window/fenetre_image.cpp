// The background picture of a graph window: Fichier > Charger image, Ajuster image and
// Supprimer image.
#include <QDir>

#include "dialogs/commun/etatsaisie.h"
#include "dialogs/repere/imagefond.h"
#include "graph/base/etatgraphe.h"
#include "graph/export/imagefichier.h"
#include "graph/fichiers/emplacements.h"
#include "window/fenetre.h"

namespace {

const QString FiltreImages = QStringLiteral(
    "Tous (*.bmp *.wmf *.jpg *.ico *.BMP *.WMF *.JPG *.ICO);;Images Bitmap (*.bmp *.BMP);;"
    "Métafichier (*.wmf *.WMF);;Icônes (*.ico *.ICO);;Jpeg (*.jpg *.jpeg *.JPG *.JPEG)");

}  // namespace

void TForm1::Chargerimages1Click(QAction*)
{
    // A document that has a folder proposes that folder; a new document proposes the folder from
    // DossierPropose().
    const QString dossier = DossierDocument.isEmpty() ? DossierPropose() : DossierDocument;
    const QString chemin = boitesSaisie().choisitFichier(this, QStringLiteral("Charger image"), dossier, FiltreImages);
    if (chemin.isEmpty())
        return;
    // Read first: a picture that cannot be read leaves the window as it was.
    QString erreur;
    const QImage image = LitImageFond(chemin, &erreur);
    if (image.isNull()) {
        interlocuteur().message(erreur);
        return;
    }
    FichierImage = chemin;
    ImageFond = image;
    // The background mode is switched to 1 only when it is 0, so that the loaded picture shows;
    // any other mode is kept as it is.
    if (ModeFond() == 0)
        FixeModeFond(1);
    AiresARecalculer = true;
    // The adjust dialog opens at once so that the user places the new picture. FichierImage must
    // already be set here, because Ajusterimage1Click returns at once while it is empty.
    Ajusterimage1Click();
    Redessine();
}

void TForm1::Ajusterimage1Click(QAction*)
{
    // With no picture loaded there is nothing to size.
    if (FichierImage.isEmpty())
        return;
    const QSize fenetre = tailleDessin();
    CollageImage c;
    c.largeurImage = ImageFond.width(), c.hauteurImage = ImageFond.height();
    c.largeurFenetre = fenetre.width(), c.hauteurFenetre = fenetre.height();
    // If the dialog is cancelled, the stretch flag and the window size stay as they were.
    if (!SaisitCollageImage(c, this))
        return;
    EtireImage = c.etire;
    if (c.ajusteFenetre)
        fixeTailleClient(c.largeur, c.hauteur);
    AiresARecalculer = true;
    Redessine();
}

void TForm1::Supprimerimage1Click(QAction*)
{
    // Only mode 1 goes back to 0; any other background mode is kept.
    if (ModeFond() == 1)
        FixeModeFond(0);
    EtireImage = false;
    ImageFond = QImage();
    FichierImage.clear();
    AiresARecalculer = true;
    Redessine();
}
