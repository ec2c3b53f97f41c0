// The areas of a window: lookups, chooser, copies, descriptions, and the composition of the
// area layer that lies under the curves.
#include <QPainter>
#include <algorithm>

#include "graph/aires/GCAire.h"
#include "graph/repere/GCRepere.h"
#include "graph/base/GCaides.h"
#include "graph/base/etatgraphe.h"

// Keeps one window's areas in drawing order and serves lookups by number, by stamp and by pixel,
// plus the chooser and the copying of a whole list. CalculeTout must run before Dessine can show
// fresh results, since Dessine only reads the bitmaps each area kept from its last Calcule.
// Dessine builds the window picture area by area: it fills a working image with the window colour,
// writes each area's pixels into it in its colour or its hatch, and combines it into the picture
// by the area's copy mode. The scale factor, the window lists and the message box come from the
// program-wide graph state.
void GCListAires::Ajoute(std::shared_ptr<GCAire> aire)
{
    if (aire)
        Aires.push_back(std::move(aire));
}

int GCListAires::Supprime(int numero)
{
    // Only the first area with that number goes; the count left is returned whether or not one was
    // removed.
    auto it = std::find_if(Aires.begin(), Aires.end(), [&](const auto& a) { return a->Numero() == numero; });
    if (it != Aires.end())
        Aires.erase(it);
    return Nombre();
}

std::shared_ptr<GCAire> GCListAires::ChercheNumero(int numero) const
{
    for (const auto& a : Aires)
        if (a->Numero() == numero)
            return a;
    return nullptr;
}

std::shared_ptr<GCAire> GCListAires::ChercheEmpreinte(const QString& empreinte) const
{
    for (const auto& a : Aires)
        if (a->Empreinte() == empreinte)
            return a;
    return nullptr;
}

std::shared_ptr<GCAire> GCListAires::AireSousPixel(int px, int py) const
{
    // Walks from the end because later areas are drawn over earlier ones, so the first hit is the
    // topmost.
    for (auto it = Aires.rbegin(); it != Aires.rend(); ++it) {
        const GCAire& a = **it;
        const QImage& b = a.Bitmap();
        if (!a.Visible() || !b.valid(px, py))
            continue;
        // Alpha is forced opaque on both sides, so only the colour is compared; a palette pixel of
        // another colour is not the area's.
        const bool dedans = b.format() == QImage::Format_Indexed8
                                ? b.pixelIndex(px, py) != 0
                                : (b.pixel(px, py) | 0xFF000000u) == (VersQColor(a.Couleur()).rgb() | 0xFF000000u);
        if (dedans)
            return *it;
    }
    return nullptr;
}

QStringList GCListAires::RemplitListe(const QString& lettres) const
{
    QStringList items;
    for (const auto& a : Aires) {
        if (!lettres.contains(a->Genre()))
            continue;
        const QStringList& c = a->Contraintes();
        // For window 2, area 5 named "a" with first constraint "y>x", the item is "2;5\A\a : y>x";
        // Choisit relies on this layout to read the number back.
        items << QStringLiteral("%1;%2\\A\\%3 : %4")
                     .arg(a->NumeroFenetre())
                     .arg(a->Numero())
                     .arg(a->Nom(), c.isEmpty() ? QString() : c.first());
    }
    return items;
}

std::shared_ptr<GCAire> GCListAires::Choisit(const QString& lettres, const Choix& choix) const
{
    const QStringList items = RemplitListe(lettres);
    if (items.isEmpty()) {
        interlocuteur().message(QStringLiteral("Aucune aire dans cette fenêtre!"));
        return nullptr;
    }
    // With no chooser the result is null, after the empty-list message has had its chance.
    if (!choix)
        return nullptr;
    const int k = choix(QStringLiteral("Choix d'une région"), items);
    if (k < 0 || k >= items.size())
        return nullptr;
    QString item = items.at(k);
    // "2;5\A\a : y>x" loses "2;" to become "5\A\a : y>x", and the text before the first backslash
    // gives 5. The name never reaches the number because it comes after the backslash.
    item.remove(0, item.indexOf(QLatin1Char(';')) + 1);
    const int fin = item.indexOf(QLatin1Char('\\'));
    bool ok = false;
    const int numero = (fin < 0 ? item : item.left(fin)).trimmed().toInt(&ok);
    return ok ? ChercheNumero(numero) : nullptr;
}

void GCListAires::CalculeTout(const GCRepere& repere, QImage& composition, TCouleur fond,
                              const QImage& imageFond, bool etire)
{
    // Hidden areas are not recomputed; Dessine skips them as well.
    for (const auto& a : Aires)
        if (a->Visible())
            a->Calcule(repere);
    int largeur = 0, hauteur = 0;
    repere.GetTailleTotale(largeur, hauteur);
    Dessine(composition, QSize(largeur, hauteur), fond, imageFond, etire);
}

void GCListAires::Dessine(QImage& composition, QSize taille, TCouleur fond, const QImage& imageFond, bool etire) const
{
    // An empty size leaves a null picture rather than a zero-sized one.
    if (taille.isEmpty()) {
        composition = QImage();
        return;
    }
    const QColor couleurFond = VersQColor(fond);
    composition = QImage(taille, QImage::Format_RGB32);
    if (composition.isNull())
        return;
    composition.fill(couleurFond);
    if (!imageFond.isNull()) {
        QPainter p(&composition);
        DessineImageFond(p, taille, imageFond, etire, etatGraphe().FacteurEchelle);
    }

    // One working image serves every area and is refilled with the window colour for each of them,
    // so nothing from an earlier area leaks into the next copy.
    QImage travail(taille, QImage::Format_RGB32);
    QImage motif;
    for (const auto& a : Aires) {
        const QImage& bitmap = a->Bitmap();
        if (!a->Visible() || bitmap.isNull())
            continue;
        const std::uint32_t pixelAire = VersQColor(a->Couleur()).rgb() | 0xFF000000u;
        const Qt::BrushStyle style = a->StyleBrosseQt();
        // The brush over the whole picture, aligned on its pixels; hatch gaps are opaque,
        // in the white of a fresh canvas.
        const bool hachure = style != Qt::SolidPattern;
        // The hatch is painted over the whole picture, so its lines line up with picture pixels
        // and join across neighbouring areas.
        if (hachure) {
            motif = QImage(taille, QImage::Format_RGB32);
            motif.fill(Qt::white);
            QPainter p(&motif);
            p.setRenderHint(QPainter::NonCosmeticBrushPatterns);
            p.fillRect(motif.rect(), BrosseAEchelle(VersQColor(a->Couleur()), style, etatGraphe().FacteurEchelle));
        }
        travail.fill(couleurFond);
        // A bitmap can be larger or smaller than the picture; only the part both cover is read.
        const int lmax = std::min(taille.width(), bitmap.width());
        const int hmax = std::min(taille.height(), bitmap.height());
        const bool indexe = bitmap.format() == QImage::Format_Indexed8;
        const bool alpha = !indexe && bitmap.hasAlphaChannel();
        // Any other format is converted, to ARGB32 when it has alpha, else to RGB32, so the scan
        // lines can be read as 32-bit pixels.
        const QImage rgb = indexe || bitmap.format() == QImage::Format_RGB32 || bitmap.format() == QImage::Format_ARGB32
                               ? bitmap
                               : bitmap.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        for (int y = 0; y < hmax; ++y) {
            auto* t = reinterpret_cast<std::uint32_t*>(travail.scanLine(y));
            const auto* m = hachure ? reinterpret_cast<const std::uint32_t*>(motif.constScanLine(y)) : nullptr;
            if (indexe) {
                const uchar* s = rgb.constScanLine(y);
                for (int x = 0; x < lmax; ++x)
                    if (s[x])
                        t[x] = m ? m[x] : pixelAire;
            } else {
                // Pixels of the area colour are the area's; the others keep their colour, and
                // transparent ones show the window colour.
                const auto* s = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
                for (int x = 0; x < lmax; ++x) {
                    if (alpha && qAlpha(s[x]) == 0)
                        continue;
                    const std::uint32_t v = s[x] | 0xFF000000u;
                    // A pixel equal to the area colour takes the hatch pixel (or the plain colour
                    // when solid); any other palette colour is kept as it is.
                    t[x] = v == pixelAire ? (m ? m[x] : pixelAire) : v;
                }
            }
        }
        // The composition's own brush, used by the pattern modes, is plain white.
        CopieAvecMode(composition, QPoint(0, 0), travail, a->ModeCopie(), QBrush(Qt::white), Qt::white);
    }
}

void GCListAires::DecritTout(QStringList& memo) const
{
    for (const auto& a : Aires) {
        memo << QStringLiteral(" ");
        a->Decrit(memo);
    }
}

void GCListAires::CopieDe(const GCListAires& source, int numeroFenetre)
{
    for (const auto& a : source.Aires) {
        // Each copy gets a fresh number in source order and starts as the same kind, because Copie
        // is applied on the target; a kind that gives null is skipped.
        auto copie = a->CreeMemeGenre(nouveauNumero(), numeroFenetre);
        if (!copie)
            continue;
        copie->Copie(*a);
        Ajoute(std::move(copie));
    }
}

std::shared_ptr<GCAire> AireParEmpreinte(const QString& empreinte)
{
    // Lists are searched in window order, null entries passed over, and the first area with that
    // stamp wins.
    for (const GCListAires* liste : etatGraphe().aires)
        if (liste)
            if (auto a = liste->ChercheEmpreinte(empreinte))
                return a;
    return nullptr;
}
