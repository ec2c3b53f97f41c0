/*
 * Prints a graph document at a size given in millimetres, with an optional title and legend below
 * it. ImprimeDocument converts millimetres to printer pixels through the page's paint rectangle.
 * For the print it resizes the document's frame and sets the global scale factor to the ratio of
 * print height to window height; a local guard's destructor reads the saved frame back on every
 * return. Every size check returns a French reason before the painter starts, so a refusal prints
 * nothing. TFormImp collects the options, and its print button chooses a printer, prints, and
 * closes the form only on success.
 */
#include "dialogs/documents/impressiontraces.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextLayout>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/etatsaisie.h"
#include "dialogs/commun/fiches.h"
#include "dialogs/commun/imprimante.h"
#include "expression/garde.h"
#include "graph/base/GCaides.h"
#include "graph/base/etatgraphe.h"
#include "graph/document/GCDocument.h"

// QTextLayout breaks the text at the given pixel width. Each line is taken as the substring from
// textStart over textLength, so the lines put end to end give the whole text.
QStringList LignesRepliees(const QString& texte, const QFont& fonte, int largeur, QPaintDevice* appareil)
{
    QTextLayout mise(texte, fonte, appareil);
    QTextOption option;
    // Lines break between words, and a word wider than the line is cut inside itself.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    mise.setTextOption(option);
    QStringList lignes;
    mise.beginLayout();
    for (QTextLine l = mise.createLine(); l.isValid(); l = mise.createLine()) {
        l.setLineWidth(largeur);
        lignes << texte.mid(l.textStart(), l.textLength());
    }
    mise.endLayout();
    // Empty text yields no layout lines. One empty line is returned so that every legend entry
    // still has a text line beside its swatch.
    if (lignes.isEmpty())
        lignes << QString();
    return lignes;
}

QString ImprimeDocument(GCDocument& doc, int hauteurFenetre, QPrinter& imprimante, const OptionsImpression& o)
{
    double largeurMm = 0, hauteurMm = 0;
    // The fields are evaluated as expressions. The test !(x > 0) also rejects NaN, not only zero
    // and negative values.
    if (!EvalueChamp(o.largeur, largeurMm) || !(largeurMm > 0))
        return QStringLiteral("Largeur incorrecte !");
    if (!EvalueChamp(o.hauteur, hauteurMm) || !(hauteurMm > 0))
        return QStringLiteral("Hauteur incorrecte !");
    const QPageLayout mise = imprimante.pageLayout();
    const QRectF pageMm = mise.paintRect(QPageLayout::Millimeter);
    // The same paint rectangle in millimetres and in device pixels gives the millimetre-to-pixel
    // ratio.
    const QRect pagePx = mise.paintRectPixels(imprimante.resolution());
    if (pageMm.width() <= 0 || pageMm.height() <= 0 || pagePx.isEmpty())
        return QStringLiteral("Imprimante sans page utilisable.");
    // For example, a 190 mm paint width of 4488 px gives 100 mm as int(4488 * 100 / 190) = 2362
    // px.
    const int largeur = int(pagePx.width() * largeurMm / pageMm.width());
    const int hauteur = int(pagePx.height() * hauteurMm / pageMm.height());
    if (largeur < 1 || hauteur < 1)
        return QStringLiteral("Largeur ou hauteur trop petite !");
    GCRepere& repere = doc.Repere;
    // A window height of 0 or less is treated as 1. A 2362 px print of a 500 px window gives a
    // factor of 4.724.
    const double facteur = double(hauteur) / double(std::max(hauteurFenetre, 1));
    // The window's frame comes back as it was, whatever the print did to it.
    QStringList cadre;
    // The frame is saved as lines, and the guard's destructor reads them back from index 0. This
    // also covers the refusals that happen after FixeTaille.
    repere.Sauve(cadre);
    struct Restaure {
        GCRepere& repere;
        const QStringList& cadre;
        ~Restaure()
        {
            int i = 0;
            repere.Lit(cadre, i);
        }
    } restaure{repere, cadre};
    // The scale factor holds the print's value while this function runs.
    GardeValeur<double> echelle(etatGraphe().FacteurEchelle, facteur);
    // The margins at the scale of the print, both counted in the page.
    repere.FixeTaille(largeur, hauteur);
    // The margins are read after FixeTaille, so they are at the print's scale. The box repeats
    // them on the right and at the bottom.
    const int margeX = repere.Gauche, margeY = repere.Haut;
    const QSize boite(largeur + 2 * margeX, hauteur + 2 * margeY);
    if (boite.width() > pagePx.width())
        return QStringLiteral("Largeur trop grande !");
    if (boite.height() > pagePx.height())
        return QStringLiteral("Hauteur trop grande !");
    // Without centring, the box starts at the paint rectangle's corner. A 4488 px page and a 2600
    // px box give (4488 - 2600) / 2 = 944.
    const int gauche = o.centreHorizontal ? (pagePx.width() - boite.width()) / 2 : 0;
    const int haut = o.centreVertical ? (pagePx.height() - boite.height()) / 2 : 0;

    QPainter peintre;
    // If the printer does not start, nothing has been drawn and the reason is returned.
    if (!peintre.begin(&imprimante))
        return QStringLiteral("Impression impossible : l'imprimante n'a pas pu démarrer.");
    {
        peintre.save();
        // The origin moves to the picture's corner inside the margins. The clip, in the moved
        // coordinates, starts at minus the margins and covers the whole box.
        peintre.translate(gauche + margeX, haut + margeY);
        peintre.setClipRect(QRect(-margeX, -margeY, boite.width(), boite.height()));
        // A background picture or areas are composed again at the size of the print, not
        // taken from the window's layer (at its size); areas computed for it are computed
        // again at the window's next paint.
        OptionsDessin dessin;
        if (doc.Fenetre.ModeFond == 1 || doc.Fenetre.ModeFond == 2)
            dessin.mode = OptionsDessin::Tampon;
        doc.Dessine(peintre, QSize(largeur, hauteur), dessin);
        if (dessin.mode == OptionsDessin::Tampon && !doc.Aires.Vide())
            doc.AiresARecalculer = true;
        // Restoring removes the translation and clip, so the frame and the text below use page
        // coordinates.
        peintre.restore();
        if (o.cadre) {
            // The frame's pen grows with the scale but is never thinner than 1 px.
            peintre.setPen(QPen(Qt::black, std::max(1.0, facteur)));
            peintre.setBrush(Qt::NoBrush);
            peintre.drawRect(QRect(QPoint(gauche, haut), boite));
        }
        // The title, then the legend, line by line, on new pages when the page is full.
        QFont fonte(QStringLiteral("DejaVu Sans"));
        // The base 14 px font is scaled by the factor. At 4.724 it is 66 px.
        fonte.setPixelSize(std::max(1, int(std::lround(14 * facteur))));
        peintre.setFont(fonte);
        // The line height is the larger of the font height and 50 times the factor, plus a fifth.
        // At 4.724, 50 gives 236, and 236 * 6 / 5 = 283.
        const int ligne = std::max(peintre.fontMetrics().height(), int(std::lround(50 * facteur))) * 6 / 5;
        const int interligne = std::max(1, peintre.fontMetrics().lineSpacing());
        // The first line begins half a line height below the box.
        int y = haut + boite.height() + ligne / 2;
        // The top of the next line of that height, on a new page when this one is full.
        int pages = 0;
        // pages counts the page breaks, so an entry can tell whether it crossed onto a new page.
        const auto place = [&](int hauteurLigne) {
            if (y + hauteurLigne > pagePx.height()) {
                imprimante.newPage();
                ++pages;
                y = 0;
            }
            const int base = y;
            y += hauteurLigne;
            return base;
        };
        // A title of only spaces, like the default " ", prints nothing.
        if (!o.titre.trimmed().isEmpty()) {
            const int b = place(ligne);
            peintre.setPen(Qt::black);
            peintre.drawText(QRect(gauche, b, pagePx.width() - gauche, ligne), Qt::AlignVCenter | Qt::AlignLeft, o.titre);
        }
        if (o.listeFonctions) {
            // The swatch is 100 times the factor wide, and the text begins 20 times the factor
            // after it. The wrap width is what is left of the page.
            const int echantillon = int(std::lround(100 * facteur));
            const int texteX = gauche + echantillon + int(std::lround(20 * facteur));
            const int largeurTexte = std::max(1, pagePx.width() - texteX);
            // One entry of the legend: its swatch beside its first line, its description
            // wrapped to the width of the page (between words, or within a word too long),
            // every character kept, on as many lines and pages as it needs.
            const auto entree = [&](const QStringList& description, const std::function<void(int)>& dessineEchantillon) {
                const QStringList lignes = LignesRepliees(description.join(QStringLiteral(" ; ")), peintre.font(),
                                                          largeurTexte, peintre.device());
                // The first line beside the swatch, in the middle of the legend's interval; the
                // others right under it.
                const int debut = place(ligne), pagesAvant = pages;
                dessineEchantillon(debut);
                // y moves back inside the interval just reserved, so the first text line sits
                // (ligne - interligne) / 2 below its top, centred on the swatch.
                y = debut + (ligne - interligne) / 2;
                for (const QString& l : lignes) {
                    const int b = place(interligne);
                    peintre.setPen(Qt::black);
                    peintre.drawText(QRect(texteX, b, largeurTexte, interligne), Qt::AlignVCenter | Qt::AlignLeft, l);
                }
                // Without a page break, even a one-line entry takes a full legend interval. After
                // a break, y stays where the text ended on the new page.
                if (pages == pagesAvant)
                    y = std::max(y, debut + ligne);
            };
            for (const PtrCourbe& c : doc.Dessin.Courbes) {
                // Null curves are skipped, and only curves whose upper-cased type letter is in
                // this set get a legend entry.
                if (!c || !QStringLiteral("BCDEGHIJLNOPQRSTUWXY").contains(c->TypeCourbe.toUpper()))
                    continue;
                QStringList description;
                c->Decrit(description);
                entree(description, [&](int b) {
                    // The curve's own pen, at the scale of the print.
                    peintre.setPen(c->stylo());
                    peintre.drawLine(gauche, b + ligne / 2, gauche + echantillon, b + ligne / 2);
                });
            }
            for (const auto& a : doc.Aires.Aires) {
                if (!a)
                    continue;
                QStringList description;
                a->Decrit(description);
                entree(description, [&](int b) {
                    // Its brush as on the screen, the hatches at the scale of the print.
                    peintre.setPen(Qt::black);
                    peintre.setRenderHint(QPainter::NonCosmeticBrushPatterns);
                    peintre.setBrush(BrosseAEchelle(VersQColor(a->Couleur()), a->StyleBrosseQt(), facteur));
                    // The area swatch is half as high as it is wide and centred vertically in the
                    // legend interval.
                    peintre.drawRect(gauche, b + (ligne - echantillon / 2) / 2, echantillon, echantillon / 2);
                    peintre.setBrush(Qt::NoBrush);
                });
            }
        }
    }
    peintre.end();
    return {};
}

// ---------------------------------------------------------------------------------------

TFormImp::TFormImp(GCDocument& document, int hauteurFenetre, QWidget* parent)
    : QDialog(parent), document_(document), hauteurFenetre_(hauteurFenetre)
{
    setObjectName(QStringLiteral("FormImp"));
    setWindowTitle(QStringLiteral("Impression des tracés"));
    AppliqueCouleurFiche(this);
    AideParF1(this, QStringLiteral("documents.html#image"));
    // The fields start from the OptionsImpression defaults.
    const OptionsImpression defaut;
    EdTitre = Nomme(new QLineEdit(defaut.titre, this), "EdTitre");
    EdLarg = Nomme(new QLineEdit(defaut.largeur, this), "EdLarg");
    EdHaut = Nomme(new QLineEdit(defaut.hauteur, this), "EdHaut");
    auto* centrage = new QGroupBox(QStringLiteral("Centrage"), this);
    RBHoriz = Nomme(new QRadioButton(QStringLiteral("Horizontal"), centrage), "RBHoriz");
    RBVert = Nomme(new QRadioButton(QStringLiteral("Vertical"), centrage), "RBVert");
    for (QRadioButton* b : {RBHoriz, RBVert})
        b->setAutoExclusive(false);
    auto* c = new QVBoxLayout(centrage);
    c->addWidget(RBHoriz);
    c->addWidget(RBVert);
    auto* groupeOptions = new QGroupBox(QStringLiteral("Options"), this);
    cbCadre = Nomme(new QCheckBox(QStringLiteral("Cadre"), groupeOptions), "cbCadre");
    cbCadre->setChecked(true);
    CBListeFns = Nomme(new QCheckBox(QStringLiteral("Liste des fonctions"), groupeOptions), "CBListeFns");
    auto* op = new QVBoxLayout(groupeOptions);
    op->addWidget(cbCadre);
    op->addWidget(CBListeFns);
    auto* champs = new QFormLayout;
    champs->addRow(QStringLiteral("Titre :"), EdTitre);
    const auto mm = [this](QLineEdit* e) {
        auto* r = new QHBoxLayout;
        r->addWidget(e);
        r->addWidget(new QLabel(QStringLiteral("mm"), this));
        return r;
    };
    champs->addRow(QStringLiteral("Largeur :"), mm(EdLarg));
    champs->addRow(QStringLiteral("Hauteur :"), mm(EdHaut));
    auto* groupes = new QHBoxLayout;
    groupes->addWidget(centrage);
    groupes->addWidget(groupeOptions);
    ButImp = Nomme(new QPushButton(QStringLiteral("&Imprimer"), this), "ButImp");
    ButImp->setDefault(true);
    ButAnnul = Nomme(new QPushButton(QStringLiteral("&Annuler"), this), "ButAnnul");
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(ButImp);
    boutons->addWidget(ButAnnul);
    auto* pile = new QVBoxLayout(this);
    pile->addLayout(champs);
    pile->addLayout(groupes);
    pile->addLayout(boutons);
    connect(ButImp, &QPushButton::clicked, this, &TFormImp::ButImpClick);
    connect(ButAnnul, &QPushButton::clicked, this, &QDialog::reject);
}

OptionsImpression TFormImp::options() const
{
    OptionsImpression o;
    o.titre = EdTitre->text();
    o.largeur = EdLarg->text();
    o.hauteur = EdHaut->text();
    o.centreHorizontal = RBHoriz->isChecked();
    o.centreVertical = RBVert->isChecked();
    o.cadre = cbCadre->isChecked();
    o.listeFonctions = CBListeFns->isChecked();
    return o;
}

void TFormImp::ButImpClick()
{
    QPrinter imprimante(QPrinter::HighResolution);
    // Cancelling the printer choice returns and leaves the form open.
    if (!ChoisitImprimante(this, imprimante))
        return;
    // A refusal is shown and leaves the form open for another try; only a successful print closes
    // it.
    const QString refus = ImprimeDocument(document_, hauteurFenetre_, imprimante, options());
    if (!refus.isEmpty()) {
        interlocuteur().message(refus);
        return;
    }
    accept();
}

void ImpressionDocument(GCDocument& document, int hauteurFenetre, QWidget* parent)
{
    TFormImp f(document, hauteurFenetre, parent);
    // The dialog's result is not used; printing has already happened inside the form.
    f.exec();
}
