/*
 * Chooses the folders that files the user asks for are proposed in and written to, keeping them
 * out of the working and temporary folders that etatGraphe() names. It also tells why a path
 * cannot be read as a regular file. DansDossiersDeTravail is the test that the proposal, the
 * refusal and the choice of a writing folder all go through. DossierUtilisateur is the fallback
 * for the last two. Refusals are French texts that show paths with the platform's separators.
 */
#include "graph/fichiers/emplacements.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <sys/stat.h>

#include "graph/base/etatgraphe.h"
#include "graph/fichiers/fichierstravail.h"

QString DossierUtilisateur()
{
    // The documents location may be empty, or may name a folder not made yet; only an existing
    // folder is taken.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

bool DansDossiersDeTravail(const QString& chemin)
{
    const EtatGraphe& etat = etatGraphe();
    // canonicalFilePath is empty for a path that does not exist, hence the check on reel: without
    // it, a missing path would equal a missing working folder.
    const QString reel = QFileInfo(chemin).canonicalFilePath();
    for (const QString& dossier : {etat.DossierTravail, etat.DossierTemp})
        if (!dossier.isEmpty()
            && ((!reel.isEmpty() && reel == QFileInfo(dossier).canonicalFilePath()) || DansDossier(chemin, dossier)))
            return true;
    return false;
}

QString DossierPropose()
{
    const QString dernier = etatGraphe().DernierDossier;
    if (!dernier.isEmpty() && QFileInfo(dernier).isDir() && !DansDossiersDeTravail(dernier))
        return dernier;
    return DossierUtilisateur();
}

bool DossierInscriptible(const QString& dossier)
{
    if (dossier.isEmpty() || !QFileInfo(dossier).isDir())
        return false;
    // The rights alone do not tell (a disk mounted read-only, the administrator's rights):
    // a file is made there and taken away.
    QTemporaryFile essai(QDir(dossier).filePath(QStringLiteral(".virk-essai-XXXXXX")));
    // open() creates the file under a unique name in place of XXXXXX; QTemporaryFile removes it
    // again when essai goes out of scope.
    return essai.open();
}

namespace {

QString AvisDossierDeTravail(const QString& dossier)
{
    return QStringLiteral("Le dossier %1 est celui des fichiers de travail, vidé à la fin du programme")
        .arg(QDir::toNativeSeparators(dossier));
}

}  // namespace

QString RefusDossierDeTravail(const QString& chemin)
{
    if (chemin.trimmed().isEmpty() || !DansDossiersDeTravail(chemin))
        return {};
    return AvisDossierDeTravail(QFileInfo(chemin).absolutePath())
           + QStringLiteral(" : %1 n'y est pas enregistré, choisissez un autre dossier.")
                 .arg(QFileInfo(chemin).fileName());
}

DossierEcriture DossierPourEcrire(const QString& voulu)
{
    // voulu is made absolute and cleaned first, so a relative name is taken from the current
    // folder, and "a/../b" is tested as "b".
    const QString dossier = voulu.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(voulu).absoluteFilePath());
    if (!dossier.isEmpty() && !DansDossiersDeTravail(dossier) && DossierInscriptible(dossier))
        return {dossier, {}};
    const QString utilisateur = DossierUtilisateur();
    // An empty voulu yields the user's folder with no avis, since no folder was asked for.
    const QString raison = dossier.isEmpty()                  ? QString()
                           : DansDossiersDeTravail(dossier) ? AvisDossierDeTravail(dossier)
                                                            : QStringLiteral("Le dossier %1 n'est pas accessible en écriture")
                                                                  .arg(QDir::toNativeSeparators(dossier));
    if (raison.isEmpty())
        return {utilisateur, {}};
    return {utilisateur, raison + QStringLiteral(" : les fichiers seront écrits dans %1.")
                                      .arg(QDir::toNativeSeparators(utilisateur))};
}

QString RefusFichier(const QString& chemin)
{
    // ::stat follows symbolic links, so a link to a regular file is accepted; encodeName gives the
    // name in the file system's local encoding. An empty path is reported as not found without
    // calling stat.
    struct stat etat {};
    const QByteArray local = QFile::encodeName(chemin);
    if (chemin.isEmpty() || ::stat(local.constData(), &etat) != 0)
        return QStringLiteral("Fichier %1 introuvable !").arg(QDir::toNativeSeparators(chemin));
    const QString nom = QDir::toNativeSeparators(chemin);
    if (S_ISREG(etat.st_mode))
        return {};
    if (S_ISDIR(etat.st_mode))
        return QStringLiteral("%1 est un dossier, pas un fichier !").arg(nom);
    if (S_ISCHR(etat.st_mode) || S_ISBLK(etat.st_mode))
        return QStringLiteral("%1 est un périphérique, pas un fichier !").arg(nom);
    if (S_ISFIFO(etat.st_mode))
        return QStringLiteral("%1 est un tube (FIFO), pas un fichier !").arg(nom);
    if (S_ISSOCK(etat.st_mode))
        return QStringLiteral("%1 est une prise de communication (socket), pas un fichier !").arg(nom);
    return QStringLiteral("%1 n'est pas un fichier ordinaire !").arg(nom);
}
