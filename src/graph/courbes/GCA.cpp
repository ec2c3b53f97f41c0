/*
 * Draws a polygonal plate from the point cache of its mother curve. The mother is found by
 * identifier, and the polygon is closed according to the sub-kind. Its area is stored in Mesure.
 * The polygon is painted into an offscreen image in device pixels, filled with the background
 * colour, and that image is copied onto the painter with the plate's copy mode. In the record, the
 * sub-kind goes in the header, the fill style and copy mode go in the style line, and the mother
 * goes in the tail.
 */
#include "graph/courbes/GCA.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "expression/etat.h"
#include "expression/fonction.h"
#include "expression/formatage.h"
#include "expression/grfonc.h"
#include "graph/base/GCaides.h"
#include "graph/base/etatgraphe.h"
#include "graph/courbes/enregistrement.h"
#include "graph/repere/GCRepere.h"
#include "graph/courbes/GCDessin.h"
#include "graph/courbes/genres_outils.h"
#include "graph/courbes/pointscourbe.h"

using namespace genres;

// ---------------------------------------------------------------------------------------
// A: polygonal plates

GCA::GCA(QChar genre, int fenetre, int numero) : GCCourbe(genre, fenetre, numero)
{
    // Default colour of a new plate; a copy or a record read later can replace it.
    Couleur = 0xFF00FF;  // magenta
    NouvelIdentifiant();
}

void GCA::Copie(const GCBase& source)
{
    GCCourbe::Copie(source);
    // Plate fields come only from another plate; any other source gives just the shared curve
    // fields.
    if (const auto* a = dynamic_cast<const GCA*>(&source)) {
        Mere1 = a->Mere1;
        Mesure = a->Mesure;
        StyleRemplissage = a->StyleRemplissage;
        ModeCopie = a->ModeCopie;
        FichierPoints = a->FichierPoints;
    }
}

void GCA::FixeModeCopie(int mode)
{
    ModeCopie = ModeCopieLu(mode);
}

void GCA::FixeMere(const GCCourbe& mere)
{
    Mere1 = mere.Identifiant;
    FichierPoints = mere.NomFichier();
    Parametres = mere.Parametres;
    Epaisseur = mere.Epaisseur;
}

void GCA::Trace(QPainter& peintre, GCRepere& repere)
{
    // A plain trace uses white as the background that the image is filled with before the copy.
    TracePlaque(peintre, repere, 0xFFFFFF);
}

void GCA::TracePlaque(QPainter& peintre, GCRepere& repere, TCouleur fond)
{
    if (!Visible || Mere1.isEmpty())
        return;
    // Whether or not an old cache is still there, a mother that is gone draws nothing.
    const PtrCourbe mere = MereAvecCache(Mere1, *this, peintre, repere);
    if (!mere) {
        SignaleMereIntrouvable();
        return;
    }
    // The cache path is taken from the mother on each trace, so it follows that mother's current
    // file.
    FichierPoints = mere->NomFichier();
    static const char* const fermetures[] = {"le point initial", "l'axe y=0", "l'origine"};
    Libelle1 = QStringLiteral("Plaque polygonale issue de ") + mere->Nom;
    // The label is clamped to 0..2, so a sub-kind of 5 reads "l'origine", while the polygon code
    // below closes any sub-kind other than 1 or 2 on the first point.
    Libelle2 = QStringLiteral("fermée sur ") + QString::fromUtf8(fermetures[std::clamp(SousType, 0, 2)]);

    const std::vector<PointCourbe> points = LitFichierPoints(FichierPoints).points;
    Mesure = 0;
    // With fewer than two points the labels are still set, Mesure stays 0 and nothing is drawn.
    if (points.size() < 2)
        return;
    std::vector<QPointF> sommets;
    sommets.reserve(points.size() + 3);
    // With sub-kind 1 and points (1,2),(3,4), the vertices are (1,0),(1,2),(3,4),(3,0).
    if (SousType == 1)
        sommets.emplace_back(points.front().x, 0);
    else if (SousType == 2)
        sommets.emplace_back(0, 0);
    for (const PointCourbe& p : points)
        sommets.emplace_back(p.x, p.y);
    if (SousType == 1)
        sommets.emplace_back(points.back().x, 0);
    QPolygon polygone;
    polygone.reserve(qsizetype(sommets.size()));
    for (const QPointF& s : sommets)
        polygone << repere.MondeVersPixel(s.x(), s.y());
    // The first vertex is repeated only for the area computation; the pixel polygon was already
    // built without it.
    sommets.push_back(sommets.front());
    Mesure = AirePolygone(sommets);

    // The bitmap covers what the painter may draw on, in the device's pixels, whatever the
    // painter's transformation.
    const QPaintDevice* appareil = peintre.device();
    if (!appareil)
        return;
    const QTransform versAppareil = peintre.combinedTransform();
    QRect zone(0, 0, appareil->width(), appareil->height());
    if (peintre.hasClipping())
        zone &= versAppareil.mapRect(peintre.clipBoundingRect()).toAlignedRect();
    if (zone.isEmpty())
        return;
    const double facteur = etatGraphe().FacteurEchelle;
    const QColor couleur = VersQColor(Couleur);
    const Qt::BrushStyle style = StyleBrosse(StyleRemplissage);
    QImage image(zone.size(), QImage::Format_RGB32);
    image.fill(VersQColor(fond));
    {
        QPainter p(&image);
        p.setRenderHints(peintre.renderHints() | QPainter::NonCosmeticBrushPatterns);
        // World coordinates go to device pixels, then shift so that the zone's top-left corner
        // becomes the image origin.
        p.setTransform(versAppareil * QTransform::fromTranslate(-zone.x(), -zone.y()));
        // The hatches aligned on the device's pixels, as the copy's pattern.
        p.setBrushOrigin(versAppareil.inverted().map(QPointF(0, 0)));
        p.setPen(stylo());
        p.setBrush(BrosseAEchelle(couleur, style, facteur));
        p.drawPolygon(polygone, Qt::OddEvenFill);
    }
    // Scales the hatch by the painter transform's linear factor; a determinant of 4 gives twice
    // the picture factor.
    const double echelle = facteur * std::sqrt(std::abs(versAppareil.determinant()));
    peintre.save();
    // With no transform, the image lands on the device pixels of zone.topLeft, and the previous
    // transform is restored afterwards.
    peintre.resetTransform();
    CopieAvecMode(peintre, zone.topLeft(), image, ModeCopie, BrosseAEchelle(couleur, style, echelle),
                  VersQColor(fond));
    peintre.restore();
}

void GCA::Decrit(QStringList& lignes) const
{
    LignesDeBase(lignes);
    lignes << QStringLiteral("*** ***") << QStringLiteral("Mesure= ") + QString::fromStdString(ReelVersTexte(Mesure));
}

void GCA::Journalise() const
{
    GCCourbe::Journalise();
}

QString GCA::SignatureDefinition() const
{
    // Mother, fill style and copy mode are added to the shared signature, so a change to any of
    // them counts as a new definition for refusals.
    return GCCourbe::SignatureDefinition() + joint({Mere1, QString::number(StyleRemplissage), QString::number(ModeCopie)});
}

void GCA::EcritChampsTete(QString& tete) const
{
    tete += ChampEntier(SousType);
}

bool GCA::LitChampsTete(QString& tete, LecteurEnregistrement& lu)
{
    return lu.entier(tete, SousType, QStringLiteral("sous-type"));
}

void GCA::EcritChampsStyle(QString& style) const
{
    style += ChampEntier(StyleRemplissage) + ChampEntier(ModeCopie);
}

bool GCA::LitChampsStyle(QString& style, LecteurEnregistrement& lu)
{
    int remplissage = 0, mode = 0;
    // Both fields are read before either is applied, so a failure on the second leaves the plate
    // unchanged.
    if (!lu.entier(style, remplissage, QStringLiteral("style de remplissage")) ||
        !lu.entier(style, mode, QStringLiteral("mode de copie")))
        return false;
    FixeStyleRemplissage(remplissage);
    FixeModeCopie(mode);
    return true;
}
