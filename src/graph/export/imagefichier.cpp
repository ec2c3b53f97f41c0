/*
 * Renders a document into a raster image, reads a background picture from disk, and saves an image
 * as JPEG, BMP or a Windows metafile built byte by byte. A picture whose first bytes identify it
 * as a metafile goes to a dedicated decoder, and any other goes to the toolkit's image reader.
 * ImageVersWmf writes its records into a body buffer through Enregistrement, which also tracks the
 * largest record. It then puts the placeable header and the standard header in front, because
 * their size fields depend on the finished body. EnregistreImage picks the encoder from the format
 * and passes the resulting bytes to EcritOctets, and failures are reported through the optional
 * erreur pointer.
 */
#include "graph/export/imagefichier.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>

#include "graph/document/GCDocument.h"
#include "graph/fichiers/emplacements.h"
#include "graph/fichiers/fichiertexte.h"
#include "graph/fichiers/lecturewmf.h"

QImage ImageDocument(GCDocument& document, QSize taille)
{
    // A zero or negative size would give a null image and an invalid painter, so each side is
    // raised to at least one pixel: QSize(0, 300) becomes 1×300.
    taille = taille.expandedTo(QSize(1, 1));
    QImage image(taille, QImage::Format_RGB32);
    // The fill comes before drawing, so any area the document leaves unpainted shows the window's
    // background colour.
    image.fill(VersQColor(document.Fenetre.CouleurFond));
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    // Dessine gets the same size as the image, so the document lays itself out to exactly these
    // pixel dimensions.
    document.Dessine(peintre, taille);
    return image;
}

QImage LitImageFond(const QString& chemin, QString* erreur)
{
    // Wraps a reason with the path and returns a null image, so each later failure is a single
    // return statement.
    auto refus = [&](const QString& raison) {
        if (erreur)
            *erreur = QStringLiteral("Impossible de lire l'image %1 : %2").arg(chemin, raison);
        return QImage();
    };
    // The text from RefusFichier is passed on as it is, without the path prefix that refus adds.
    if (const QString raison = RefusFichier(chemin); !raison.isEmpty()) {
        if (erreur)
            *erreur = raison;
        return QImage();
    }
    // Photographs of today's cameras pass the toolkit's default limit.
    QImageReader::setAllocationLimit(512);
    QFile fichier(chemin);
    // On an open failure, the toolkit's error text goes through RaisonSysteme with a code of 0.
    if (!fichier.open(QIODevice::ReadOnly))
        return refus(RaisonSysteme(0, fichier.errorString()));
    // peek inspects the first 64 bytes without moving the read position, so QImageReader below
    // still reads the file from its start when it is not a metafile.
    if (EstWmf(fichier.peek(64))) {
        // A metafile is read whole into memory, so anything above 512 MiB is refused before
        // readAll.
        if (fichier.size() > 512ll * 1024 * 1024)
            return refus(QStringLiteral("fichier trop grand."));
        QString raison;
        const QImage image = ImageDeWmf(fichier.readAll(), &raison);
        // ImageDeWmf fills raison on failure, and a null image turns that reason into the wrapped
        // message.
        return image.isNull() ? refus(raison) : image;
    }
    // The reader detects the format from the file's contents.
    QImageReader lecteur(&fichier);
    const QImage image = lecteur.read();
    if (image.isNull())
        return refus(QStringLiteral("format inconnu ou fichier endommagé."));
    return image;
}

namespace {

// Little-endian fields, appended one by one.
class Octets {
public:
    void mot(quint16 v) { ajoute(qToLittleEndian(v)); }
    void entier16(qint16 v) { ajoute(qToLittleEndian(v)); }
    void long32(quint32 v) { ajoute(qToLittleEndian(v)); }
    // Appends one byte unchanged; it is used to pad parameters to an even length.
    void octet(char v) { donnees.append(v); }
    QByteArray donnees;

private:
    // Copies the raw bytes of a value already put in little-endian order: 2 bytes for the 16-bit
    // fields, 4 for the 32-bit ones.
    template<typename T>
    void ajoute(T v) { donnees.append(reinterpret_cast<const char*>(&v), sizeof v); }
};

// Record functions and constants of the metafile format.
constexpr quint16 MetaSetWindowOrg = 0x020B;
constexpr quint16 MetaSetWindowExt = 0x020C;
constexpr quint16 MetaEscape = 0x0626;
constexpr quint16 MfComment = 0x000F;
constexpr quint16 MetaStretchDib = 0x0F43;
constexpr quint32 Srccopy = 0x00CC0020;

// One record: its size in 16-bit words, its function, then its parameters (an even count
// of bytes).
void Enregistrement(Octets& sortie, quint16 fonction, const QByteArray& parametres, quint32& plusGrand)
{
    // The word count covers the 4-byte size and the 2-byte function (3 words) plus the parameters.
    // For example, SetWindowOrg with 4 parameter bytes gives 3 + 2 = 5 words. An odd parameter
    // length would lose its last byte from the count, hence the even rule.
    const quint32 mots = 3 + quint32(parametres.size() / 2);
    // plusGrand keeps the largest record, which the file header needs.
    plusGrand = std::max(plusGrand, mots);
    sortie.long32(mots);
    sortie.mot(fonction);
    sortie.donnees.append(parametres);
}

}  // namespace

QByteArray ImageVersWmf(const QImage& source)
{
    // The width and height go into signed 16-bit fields below. An empty result makes
    // EnregistreImage report the image as too large.
    if (source.isNull() || source.width() > CoteMaxWmf || source.height() > CoteMaxWmf)
        return {};
    // In RGB32 each scan line can be read directly as an array of QRgb.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int l = image.width(), h = image.height();

    Octets corps;
    quint32 plusGrand = 0;
    {
        Octets p;
        p.entier16(0), p.entier16(0);                       // y, x
        Enregistrement(corps, MetaSetWindowOrg, p.donnees, plusGrand);
    }
    {
        Octets p;
        p.entier16(qint16(h)), p.entier16(qint16(l));       // height, width
        Enregistrement(corps, MetaSetWindowExt, p.donnees, plusGrand);
    }
    {
        // An escape record that carries a comment: the MfComment code, the text's byte count, then
        // the text itself.
        const QByteArray auteur("VIRK 4");
        Octets p;
        p.mot(MfComment);
        p.mot(quint16(auteur.size()));
        p.donnees.append(auteur);
        // Padding to an even length keeps the word count in Enregistrement exact. The fixed text
        // here gives 4 + 6 = 10 bytes, so no pad byte is added.
        if (p.donnees.size() % 2)
            p.octet(0);
        Enregistrement(corps, MetaEscape, p.donnees, plusGrand);
    }
    {
        // 24-bit rows, bottom-up, each padded to four bytes.
        const int ligne = (3 * l + 3) / 4 * 4;
        // The row stride rounds 3 bytes per pixel up to a multiple of four: a width of 5 gives (15
        // + 3) / 4 × 4 = 16 bytes, so one pad byte per row.
        Octets p;
        // The raster operation copies the source pixels as they are onto the destination.
        p.long32(Srccopy);
        p.mot(0);                                           // DIB_RGB_COLORS
        p.entier16(qint16(h)), p.entier16(qint16(l));       // source height, width
        p.entier16(0), p.entier16(0);                       // source y, x
        p.entier16(qint16(h)), p.entier16(qint16(l));       // destination height, width
        p.entier16(0), p.entier16(0);                       // destination y, x
        // The bitmap header that starts here is 40 bytes long, the value written as its size.
        p.long32(40);                                       // BITMAPINFOHEADER
        p.long32(quint32(l));
        p.long32(quint32(h));
        p.mot(1);                                           // planes
        p.mot(24);                                          // bits per pixel
        p.long32(0);                                        // no compression
        // The pixel data size is the stride times the height.
        p.long32(quint32(ligne) * quint32(h));
        p.long32(3780), p.long32(3780);                     // 96 pixels per inch
        p.long32(0), p.long32(0);
        const qsizetype debut = p.donnees.size();
        // Resizing with '\0' zero-fills every pad byte at the end of each row before the pixels
        // are written.
        p.donnees.resize(debut + qsizetype(ligne) * h, '\0');
        char* pixels = p.donnees.data() + debut;
        for (int y = 0; y < h; ++y) {
            const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(h - 1 - y));
            char* dst = pixels + qsizetype(y) * ligne;
            for (int x = 0; x < l; ++x) {
                // Each pixel is written in blue, green, red order.
                dst[3 * x] = char(qBlue(src[x]));
                dst[3 * x + 1] = char(qGreen(src[x]));
                dst[3 * x + 2] = char(qRed(src[x]));
            }
        }
        Enregistrement(corps, MetaStretchDib, p.donnees, plusGrand);
    }
    // The end record has no parameters, so it is 3 words long.
    Enregistrement(corps, 0x0000, {}, plusGrand);          // end of file

    Octets sortie;
    // Placeable header: key, handle, bounding box, units per inch, reserved, checksum of
    // its first ten words.
    sortie.long32(0x9AC6CDD7u);
    sortie.mot(0);
    // The bounding box is left, top, right, bottom, in units of 96 per inch, which is one unit per
    // pixel.
    sortie.entier16(0), sortie.entier16(0), sortie.entier16(qint16(l)), sortie.entier16(qint16(h));
    sortie.mot(96);
    sortie.long32(0);
    // The ten words are the 4-byte key (two words), the handle, the four box values, the 96, and
    // the two reserved words, combined by XOR.
    quint16 somme = 0;
    for (int i = 0; i < 10; ++i)
        somme ^= qFromLittleEndian<quint16>(sortie.donnees.constData() + 2 * i);
    sortie.mot(somme);
    // Header: in memory, nine words, version 3; the whole size and the largest record in
    // words; no objects.
    const quint32 total = 9 + quint32(corps.donnees.size() / 2);
    // total counts the 9-word header plus the body in words: a 100-byte body gives 9 + 50 = 59.
    sortie.mot(1);
    sortie.mot(9);
    sortie.mot(0x0300);
    sortie.long32(total);
    sortie.mot(0);
    sortie.long32(plusGrand);
    sortie.mot(0);
    // The body goes after both headers, whose fields were computed from it.
    sortie.donnees.append(corps.donnees);
    return sortie.donnees;
}

bool EnregistreImage(const QImage& image, const QString& chemin, FormatImage format, QString* erreur)
{
    QByteArray octets;
    // For a metafile, an empty result from ImageVersWmf is reported with the side limit
    // CoteMaxWmf.
    if (format == FormatImage::Metafichier) {
        octets = ImageVersWmf(image);
        if (octets.isEmpty()) {
            if (erreur)
                *erreur = QStringLiteral("Impossible d'enregistrer %1 : l'image est trop grande pour un métafichier "
                                         "(%2 pixels de côté au plus).")
                              .arg(chemin)
                              .arg(CoteMaxWmf);
            return false;
        }
    } else {
        // The other formats are encoded into an in-memory buffer, so that EcritOctets does the
        // file writing for all three formats.
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        // Any format other than JPEG is written as BMP.
        QImageWriter ecrivain(&tampon, format == FormatImage::Jpeg ? "jpg" : "bmp");
        // JPEG holds no transparency: an opaque picture, whatever it was.
        if (!ecrivain.write(image.convertToFormat(QImage::Format_RGB32))) {
            if (erreur)
                *erreur = QStringLiteral("Impossible d'enregistrer %1 : %2").arg(chemin, ecrivain.errorString());
            return false;
        }
    }
    return EcritOctets(chemin, octets, erreur);
}
