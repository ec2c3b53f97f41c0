/*
 * Reads, writes and finds the files that set the custom menu articles, one line per article.
 * LitFichierMenus reads a size-limited text file and passes its lines to AppliqueLignesMenus,
 * which checks every line before changing any article. LignesMenus writes the articles back with
 * their depths. The naming functions turn a path into its stored form, relative and with
 * backslashes. TrouveFichierMenus turns a stored name back into a path, only inside the document's
 * folder or the program's Menus folder.
 */
#include "graph/fichiers/fichiermenus.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>

#include "graph/base/etatgraphe.h"
#include "graph/fichiers/fichierstravail.h"
#include "graph/fichiers/fichiertexte.h"

namespace {

bool Controle(QChar c)
{
    // C0 (below 0x20, tab included), DEL and C1 (0x7F to 0x9F) count as control: U+0009 and U+0085
    // do, U+00A0 does not.
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u < 0xA0);
}

// The existing regular file, when it lies inside the folder once links are followed.
QString FichierDans(const QString& chemin, const QString& dossier)
{
    return !chemin.isEmpty() && QFileInfo(chemin).isFile() && DansDossier(chemin, dossier)
               ? QFileInfo(chemin).absoluteFilePath()
               : QString();
}

}  // namespace

LectureMenus AppliqueLignesMenus(const QStringList& lignes, std::vector<ArticleMenuPerso>& articles,
                                 const QString& nomFichier)
{
    LectureMenus r;
    // Builds the error with the 1-based line number and returns r with ok still false, so each
    // check can return it at once.
    const auto refuse = [&](int ligne, const QString& raison) {
        r.erreur = QStringLiteral("Fichier de menus %1 illisible (ligne %2) : %3 Les menus ne changent pas.")
                       .arg(nomFichier)
                       .arg(ligne)
                       .arg(raison);
        return r;
    };
    // Checked whole before anything changes.
    std::vector<ArticleMenuPerso> lus = articles;
    // Line i sets article i by position: an empty line is skipped but keeps its place, leaving its
    // article as it was, and lines past the last article are checked but change nothing.
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        QString ligne = lignes[i];
        // Lines from a CR LF file end in "\r", which would otherwise fail as a control character.
        while (ligne.endsWith(QLatin1Char('\r')))
            ligne.chop(1);
        if (ligne.isEmpty())
            continue;
        const QChar marque = ligne.at(0);
        if (marque != QLatin1Char('+') && marque != QLatin1Char('-'))
            return refuse(int(i) + 1, QStringLiteral("elle ne commence ni par « + » ni par « - »."));
        for (QChar c : ligne)
            if (Controle(c))
                return refuse(int(i) + 1, QStringLiteral("elle contient un caractère de contrôle."));
        // Trimming drops the two spaces per depth that LignesMenus writes, so depth is not read
        // back; an empty label keeps the article's current one.
        const QString libelle = ligne.mid(1).trimmed();
        if (libelle.size() > LongueurMaxLibelleMenu)
            return refuse(int(i) + 1, QStringLiteral("le libellé est trop long."));
        if (std::size_t(i) >= lus.size())
            continue;
        lus[std::size_t(i)].marque = marque == QLatin1Char('+');
        if (!libelle.isEmpty())
            lus[std::size_t(i)].libelle = libelle;
    }
    // A line of blanks alone has already failed the first-character check, so this catches only a
    // file with no lines or with empty ones.
    if (std::all_of(lignes.cbegin(), lignes.cend(), [](const QString& l) { return l.trimmed().isEmpty(); })) {
        r.erreur = QStringLiteral("Fichier de menus %1 vide : il ne donne aucun article. Les menus ne changent pas.")
                       .arg(nomFichier);
        return r;
    }
    // articles changes only here; on any refusal it is left as it was.
    articles = std::move(lus);
    r.ok = true;
    return r;
}

LectureMenus LitFichierMenus(const QString& chemin, std::vector<ArticleMenuPerso>& articles)
{
    const LectureTexte lu = LitFichierTexteOrdinaire(chemin, TailleMaxMenus);
    if (!lu.ok) {
        LectureMenus r;
        r.erreur = lu.erreur;
        return r;
    }
    return AppliqueLignesMenus(lu.lignes, articles, QDir::toNativeSeparators(chemin));
}

QStringList LignesMenus(const std::vector<ArticleMenuPerso>& articles, const std::vector<int>& profondeurs)
{
    QStringList lignes;
    for (std::size_t i = 0; i < articles.size(); ++i) {
        // A missing or negative depth writes no indentation; marque true, depth 2 and label "Aide"
        // give "+    Aide".
        const int profondeur = i < profondeurs.size() ? std::max(0, profondeurs[i]) : 0;
        lignes << QString(articles[i].marque ? QLatin1Char('+') : QLatin1Char('-'))
                      + QString(2 * profondeur, QLatin1Char(' ')) + articles[i].libelle;
    }
    return lignes;
}

bool EstFichierMenusDefaut(const QString& stocke)
{
    QString nom = stocke.trimmed();
    // With slashes turned into backslashes and case ignored, either separator in any case matches
    // the same stored name.
    nom.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return nom.compare(FichierMenusDefaut, Qt::CaseInsensitive) == 0;
}

QString MessageMenusIntrouvables(const QString& nom)
{
    return QStringLiteral("Fichier ") + nom + QStringLiteral(" introuvable, remplacé par defaut.txt");
}

QString DossierMenus()
{
    const QString programme = etatGraphe().DossierProgramme;
    return programme.isEmpty() ? QString() : QDir(programme).filePath(QStringLiteral("Menus"));
}

QString CheminFichierMenusProgramme(const QString& stocke)
{
    QString chemin = stocke.trimmed();
    // Backslashes become slashes so a stored name such as "Menus\a.txt" resolves on every
    // platform; an empty result means no regular file there.
    chemin.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (chemin.isEmpty())
        return {};
    if (QDir::isRelativePath(chemin)) {
        if (etatGraphe().DossierProgramme.isEmpty())
            return {};
        chemin = QDir(etatGraphe().DossierProgramme).filePath(chemin);
    }
    const QFileInfo info(chemin);
    return info.isFile() ? QDir::cleanPath(info.absoluteFilePath()) : QString();
}

QString NomFichierMenusStocke(const QString& chemin)
{
    const QString programme = QDir::cleanPath(etatGraphe().DossierProgramme);
    const QString absolu = QDir::cleanPath(QFileInfo(chemin).absoluteFilePath());
    // The "/" after the program's folder keeps "/opt/virk2" from passing for "/opt/virk";
    // "/opt/virk/Menus/a.txt" is stored as "Menus\a.txt".
    if (!programme.isEmpty() && absolu.startsWith(programme + QLatin1Char('/')))
        return absolu.mid(programme.size() + 1).replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QDir::toNativeSeparators(absolu);
}

QString NomFichierMenusDocument(const QString& chemin, const QString& dossierDocument)
{
    if (DansDossier(chemin, dossierDocument)) {
        const QString racine = QFileInfo(dossierDocument).canonicalFilePath();
        const QString reel = QFileInfo(chemin).canonicalFilePath();
        return QDir(racine).relativeFilePath(reel).replace(QLatin1Char('/'), QLatin1Char('\\'));
    }
    return NomFichierMenusStocke(chemin);
}

QString TrouveFichierMenus(const QString& stocke, const QString& dossierDocument, QString* refus)
{
    if (refus)
        refus->clear();
    const QString net = stocke.trimmed();
    if (net.isEmpty())
        return {};
    QString chemin = net;
    chemin.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A drive letter, a network path or a control character leads nowhere here.
    const bool lecteur = chemin.size() >= 2 && chemin.at(1) == QLatin1Char(':') && chemin.at(0).isLetter()
                         && chemin.at(0).unicode() < 0x80;
    // An unreadable name gets no candidate and no folder, so it always ends in the refusal below.
    const bool illisible = lecteur || chemin.startsWith(QLatin1String("//"))
                           || std::any_of(chemin.cbegin(), chemin.cend(), Controle);
    // Where the name may lead: beside the document, or into the Menus folder (named from
    // the document's folder, the program's folder or the Menus folder itself).
    QStringList permis, candidats;
    for (const QString& d : {dossierDocument, DossierMenus()})
        if (!d.isEmpty())
            permis << d;
    // An absolute name is tried as it stands, a relative one against the document's folder, the
    // program's folder and the Menus folder in that order; "Menus\a.txt" from the program's folder
    // reaches the Menus folder.
    if (!illisible && QDir::isAbsolutePath(chemin))
        candidats << QDir::cleanPath(chemin);
    else if (!illisible)
        for (const QString& base : {dossierDocument, etatGraphe().DossierProgramme, DossierMenus()})
            if (!base.isEmpty())
                candidats << QDir::cleanPath(QDir(base).absoluteFilePath(chemin));
    bool dedans = false;
    // The first candidate that is an existing file inside a permitted folder wins, candidates
    // taken before folders.
    for (const QString& candidat : std::as_const(candidats)) {
        for (const QString& dossier : std::as_const(permis)) {
            if (const QString f = FichierDans(candidat, dossier); !f.isEmpty())
                return f;
            // A file not there lies in the folder by its name alone.
            dedans = dedans || DansDossier(candidat, dossier)
                     || (!QFileInfo::exists(candidat)
                         && candidat.startsWith(QDir::cleanPath(QDir(dossier).absolutePath()) + QLatin1Char('/')));
        }
    }
    // A name that led into a permitted folder but found no file there returns empty with no
    // refusal; only a name leading elsewhere, or an unreadable one, is refused.
    if (!dedans && refus)
        *refus = QStringLiteral("Fichier de menus « %1 » refusé : seuls les fichiers du dossier Menus du "
                                "programme ou du dossier du document sont lus. Les menus ne changent pas.")
                     .arg(stocke);
    return {};
}
