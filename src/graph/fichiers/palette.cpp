/*
 * Reads, writes and builds colour palettes, where line i of a palette file holds three integers
 * that give entry i. Reading goes through LitFichierTexte and the two parsers below, and a line
 * that fails leaves its entry white. Writing turns each entry back into a line and goes through
 * EcritFichierTexte. Named palettes are looked up in a Palettes folder under the program folder.
 * When no file carries the default name, that name falls back to a gradient built in code, which
 * InstallePaletteParDefaut can then write there.
 */
#include "graph/fichiers/palette.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "graph/base/etatgraphe.h"
#include "graph/fichiers/emplacements.h"
#include "graph/fichiers/fichiertexte.h"

namespace {

constexpr TCouleur Blanc = 0xFFFFFF;
// A palette file is a few kilobytes; anything far larger is not one.
constexpr qint64 TailleMaxPalette = 4 * 1024 * 1024;

// A decimal integer with an optional sign, kept within 0..255; false when the text is not
// one.
bool composante(QStringView texte, int& valeur)
{
    qsizetype i = 0;
    bool negatif = false;
    if (i < texte.size() && (texte[i] == QLatin1Char('+') || texte[i] == QLatin1Char('-')))
        negatif = texte[i++] == QLatin1Char('-');
    if (i == texte.size())
        return false;
    int v = 0;
    for (; i < texte.size(); ++i) {
        const char16_t c = texte[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        // Capping at 256 keeps a long run of digits from overflowing int while still ending above
        // 255, so "99999" gives 255.
        v = std::min(256, v * 10 + (c - u'0'));
    }
    // Any negative number gives 0, even "-0", and "+12" gives 12; a bare sign or an empty text was
    // already refused above.
    valeur = negatif ? 0 : std::min(v, 255);
    return true;
}

// The colour of a line; false (and white) when the line does not begin with three integers.
bool couleurDeLigne(QStringView ligne, TCouleur& couleur)
{
    // Set first so that a line that fails gives white, whatever fields were parsed before the
    // failure.
    couleur = Blanc;
    // The first three fields separated by blanks or tabs; anything after them is ignored.
    const auto blanc = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    int rvb[3];
    qsizetype i = 0;
    for (int k = 0; k < 3; ++k) {
        while (i < ligne.size() && blanc(ligne[i]))
            ++i;
        const qsizetype debut = i;
        while (i < ligne.size() && !blanc(ligne[i]))
            ++i;
        // A missing field or a field that is not an integer fails the whole line, as "12 40" or
        // "12 x 40" do; fields after the third are never looked at.
        if (i == debut || !composante(ligne.sliced(debut, i - debut), rvb[k]))
            return false;
    }
    couleur = RVB(rvb[0], rvb[1], rvb[2]);
    return true;
}

}  // namespace

QString NomPaletteDefaut()
{
    return QStringLiteral("GCPal0.map");
}

Palette PaletteParDefaut()
{
    // A gradient through these colours, walked with the square root of the count so that the
    // small counts, where most of the picture lies, change fastest.
    struct Arret {
        double t;
        int r, v, b;
    };
    static const Arret arrets[] = {
        {0.0, 0, 7, 100},      {0.16, 32, 107, 203}, {0.42, 237, 255, 255},
        {0.6425, 255, 170, 0}, {0.8575, 150, 30, 0}, {1.0, 60, 0, 60},
    };
    Palette p{};
    p[0] = 0;  // black
    for (int n = 1; n < NbCouleursPalette; ++n) {
        // t runs from 0 at n = 1 to 1 at n = 255, so entry 1 is the first stop's colour; the
        // square root spreads small n further along the gradient.
        const double t = std::sqrt((n - 1) / 254.0);
        int k = 0;
        // The k + 2 bound keeps b inside the table whatever t is.
        while (k + 2 < int(std::size(arrets)) && t > arrets[k + 1].t)
            ++k;
        const Arret& a = arrets[k];
        const Arret& b = arrets[k + 1];
        // For t = 0.5, k = 2 (stops 0.42 to 0.6425) and u is about 0.36, which gives roughly 243,
        // 224, 163.
        const double u = (t - a.t) / (b.t - a.t);
        auto mele = [u](int x, int y) { return int(std::lround(x + (y - x) * u)); };
        p[n] = RVB(mele(a.r, b.r), mele(a.v, b.v), mele(a.b, b.b));
    }
    return p;
}

Palette PaletteDeLignes(const QStringList& lignes, int* lues)
{
    Palette p;
    // Entries past the lines given, and entries whose line fails, stay white; lines past the
    // palette size are ignored.
    p.fill(Blanc);
    const int n = std::min<int>(NbCouleursPalette, lignes.size());
    int couleurs = 0;
    for (int i = 0; i < n; ++i)
        couleurs += couleurDeLigne(lignes[i], p[i]);
    if (lues)
        *lues = couleurs;
    return p;
}

QStringList LignesDePalette(const Palette& palette)
{
    QStringList lignes;
    lignes.reserve(NbCouleursPalette);
    for (TCouleur c : palette) {
        char ligne[12];
        // The low byte is written first. Each field is masked to at most 255, so "255 255 255"
        // plus its terminator, which fills the 12 bytes exactly, is the longest line.
        const int n = std::snprintf(ligne, sizeof ligne, "%u %u %u", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        lignes << QString::fromLatin1(ligne, n);
    }
    return lignes;
}

bool LitPalette(const QString& chemin, Palette& palette, QString* erreur)
{
    // After any failure the caller's palette is white, not left as it was.
    palette.fill(Blanc);
    const QFileInfo info(chemin);
    if (!info.isFile()) {
        if (erreur)
            *erreur = info.exists() ? RefusFichier(chemin)
                                    : QStringLiteral("Le fichier de palette « %1 » est introuvable.")
                                          .arg(QDir::toNativeSeparators(chemin));
        return false;
    }
    // A line over 4096 units comes back empty, so it fails and its entry stays white.
    const LectureTexte lu = LitFichierTexte(chemin, TailleMaxPalette, 4096);
    if (!lu.ok) {
        if (erreur)
            *erreur = lu.erreur;
        return false;
    }
    int couleurs = 0;
    const Palette p = PaletteDeLignes(lu.lignes, &couleurs);
    // A file with no line that parses is refused rather than loaded as all white.
    if (couleurs == 0) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier de palette « %1 » ne contient aucune couleur.")
                          .arg(QDir::toNativeSeparators(chemin));
        return false;
    }
    palette = p;
    return true;
}

bool EcritPalette(const QString& chemin, const Palette& palette, QString* erreur)
{
    // The lines hold only digits and spaces, so Windows-1252 always holds them.
    const EcritureTexte ecrit = EcritFichierTexte(chemin, LignesDePalette(palette));
    if (!ecrit.ok && erreur)
        *erreur = ecrit.erreur;
    return ecrit.ok;
}

int PeriodeValide(int periode)
{
    return std::clamp(periode, 3, NbCouleursPalette);
}

void RendPeriodique(Palette& palette, int periode)
{
    const int p = PeriodeValide(periode);
    // Copies forward, so entries already overwritten are copied again: with p = 3, entry 6 takes
    // entry 3, which took entry 0, so the first three colours repeat to the end.
    for (int n = p; n < NbCouleursPalette; ++n)
        palette[n] = palette[n - p];
}

QString DossierPalettes()
{
    return QDir(etatGraphe().DossierProgramme).filePath(QStringLiteral("Palettes"));
}

QString CheminPalette(const QString& nom)
{
    // Refusing separators and the dot names keeps the path inside the palettes folder.
    if (nom.isEmpty() || nom.contains(QLatin1Char('/')) || nom.contains(QLatin1Char('\\')) || nom == QLatin1String(".")
        || nom == QLatin1String(".."))
        return {};
    const QDir dossier(DossierPalettes());
    if (QFileInfo(dossier.filePath(nom)).isFile())
        return dossier.filePath(nom);
    // Falls back to a match that ignores case; when several files match, the first in entryList's
    // order wins.
    const QStringList fichiers = dossier.entryList(QDir::Files);
    for (const QString& f : fichiers)
        if (f.compare(nom, Qt::CaseInsensitive) == 0)
            return dossier.filePath(f);
    return {};
}

bool ChargePaletteNommee(const QString& nom, Palette& palette, QString* erreur)
{
    const QString chemin = CheminPalette(nom);
    // The default name still loads when no file on disk matches it, from the gradient built in
    // code.
    if (chemin.isEmpty() && nom.compare(NomPaletteDefaut(), Qt::CaseInsensitive) == 0) {
        palette = PaletteParDefaut();
        return true;
    }
    if (chemin.isEmpty()) {
        palette.fill(Blanc);
        if (erreur)
            *erreur = QStringLiteral("Le fichier de palette « %1 » est introuvable dans le dossier « %2 ».")
                          .arg(nom, QDir::toNativeSeparators(DossierPalettes()));
        return false;
    }
    return LitPalette(chemin, palette, erreur);
}

bool InstallePaletteParDefaut(QString* erreur)
{
    // Any file that matches the default name in any case counts as installed and is left alone.
    if (!CheminPalette(NomPaletteDefaut()).isEmpty())
        return true;
    const QString dossier = DossierPalettes();
    if (!QDir().mkpath(dossier)) {
        if (erreur)
            *erreur = QStringLiteral("Le dossier des palettes « %1 » n'a pas pu être créé.")
                          .arg(QDir::toNativeSeparators(dossier));
        return false;
    }
    return EcritPalette(QDir(dossier).filePath(NomPaletteDefaut()), PaletteParDefaut(), erreur);
}
