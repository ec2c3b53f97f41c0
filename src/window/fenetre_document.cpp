// The graph window's side of its document file: what the window itself carries into the
// document (title, geometry, background, comment, menu file), and what it takes back from
// one. The records themselves are read and written by graph/document/document.cpp.
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "graph/aires/GCAire.h"
#include "graph/base/etatgraphe.h"
#include "graph/courbes/GCDessin.h"
#include "graph/document/document.h"
#include "graph/export/imagefichier.h"
#include "graph/fichiers/emplacements.h"
#include "graph/fichiers/fichiertexte.h"
#include "graph/repere/GCRepere.h"
#include "graph/textes/GCTexte.h"
#include "window/fenetre.h"

QRect TForm1::cadreFenetre() const
{
    if (const auto* sous = qobject_cast<const QMdiSubWindow*>(parentWidget()))
        return sous->geometry();
    return geometry();
}

bool TForm1::estMaximisee() const
{
    if (const auto* sous = qobject_cast<const QMdiSubWindow*>(parentWidget()))
        return sous->isMaximized();
    return isMaximized();
}

void TForm1::placeFenetre(int gauche, int haut, int largeur, int hauteur, bool maximisee)
{
    auto* sous = qobject_cast<QMdiSubWindow*>(parentWidget());
    const QSize vue = sous && sous->mdiArea() ? sous->mdiArea()->viewport()->size() : QSize();
    // A maximised window takes, once restored, the size it had maximised (the view of the
    // screen it was saved on) within this view, at its top left corner.
    if (maximisee && vue.isValid()) {
        largeur = std::min(largeur, vue.width());
        hauteur = std::min(hauteur, vue.height());
    }
    // The bounds are the outer ones: the frame of the sub-window is not part of the client.
    QSize marges(0, 0);
    if (sous && sous->isVisible())
        marges = (sous->size() - size()).expandedTo(QSize(0, 0));
    fixeTailleClient(largeur - marges.width(), hauteur - marges.height());
    if (!sous)
        return;
    if (maximisee) {
        sous->move(0, 0);
        sous->showMaximized();
        return;
    }
    if (sous->isMaximized() || sous->isMinimized())
        sous->showNormal();
    // Where the document says, but within reach (a document written on a larger screen
    // would open out of sight): the whole window inside the MDI area's view when it fits
    // there, else its top left corner, title bar included, at the view's.
    const QSize taille = sous->size();
    int x = gauche, y = haut;
    if (vue.isValid()) {
        x = std::clamp(x, 0, std::max(0, vue.width() - taille.width()));
        y = std::clamp(y, 0, std::max(0, vue.height() - taille.height()));
    }
    sous->move(x, y);
}

void TForm1::remplitDocument()
{
    // A minimised window is stored with the bounds it has when restored.
    if (auto* sous = qobject_cast<QMdiSubWindow*>(parentWidget()); sous && sous->isMinimized())
        sous->showNormal();
    FenetreDocument& d = document_->Fenetre;
    d.Titre = titre();
    const QRect cadre = cadreFenetre();
    d.Gauche = cadre.left();
    d.Haut = cadre.top();
    d.Largeur = cadre.width();
    d.Hauteur = cadre.height();
    d.Maximisee = estMaximisee();
}

void TForm1::appliqueDocument()
{
    const FenetreDocument& d = document_->Fenetre;
    if (!d.Titre.isEmpty())
        fixeTitre(d.Titre);
    placeFenetre(d.Gauche, d.Haut, d.Largeur, d.Hauteur, d.Maximisee);
    AiresARecalculer = true;
    Redessine();
}

QStringList TForm1::EcrireFenetre()
{
    remplitDocument();
    return ::EcrireFenetre(document_->Modele());
}

RapportEcriture TForm1::EnregistreFenetre(const QString& chemin)
{
    if (!ImageFond.isNull() && DansDossiersDeTravail(FichierImage)) {
        const QFileInfo document(chemin);
        const QString base = QDir(document.absolutePath()).filePath(document.completeBaseName() + QStringLiteral("-fond"));
        QString image = base + QStringLiteral(".bmp");
        for (int n = 2; QFileInfo::exists(image) || QFileInfo(image).isSymLink(); ++n)
            image = base + QStringLiteral("~%1.bmp").arg(n);
        RapportEcriture r;
        if (!EnregistreImage(ImageFond, image, FormatImage::Bitmap, &r.erreur)) {
            interlocuteur().message(r.erreur);
            return r;
        }
        FichierImage = image;
    }
    remplitDocument();
    // The menu file named so that the document finds it again from where it is written.
    if (!CheminMenus.isEmpty())
        FichierMenus = NomFichierMenusDocument(CheminMenus, QFileInfo(chemin).absolutePath());
    const RapportEcriture r = ::EnregistreDocument(chemin, document_->Modele());
    if (r.ok)
        CheminDocument = QFileInfo(chemin).absoluteFilePath();
    return r;
}

RapportLecture TForm1::LitDocument(const QString& chemin, LiensEnAttente& liens)
{
    // What the document does not say stays as the new window has it.
    remplitDocument();
    const QString fichierMenus = FichierMenus, cheminMenus = CheminMenus;
    ModeleDocument modele = document_->Modele();
    const RapportLecture r = ::LitDocument(chemin, modele, liens);
    if (r.ouvert) {
        // The menu file that the document names, when it is found where documents may name
        // one; a name not found here is kept as stored (written back unchanged), a refused
        // one leaves the window its own.
        // The menu file given at start keeps governing the window.
        const QString trouve = CheminMenus;
        CheminMenus = cheminMenus;
        if (FichierMenus.trimmed().isEmpty() || reglagesFenetres().MenusImposes)
            FichierMenus = fichierMenus;
        if (!trouve.isEmpty() && trouve != cheminMenus && !reglagesFenetres().MenusImposes)
            ChargerMenus(trouve);
        appliqueDocument();
        DossierDocument = QFileInfo(chemin).absolutePath();
        CheminDocument = QFileInfo(chemin).absoluteFilePath();
    }
    return r;
}

