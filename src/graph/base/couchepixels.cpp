#include "graph/base/couchepixels.h"

#include <QPaintEngine>
#include <algorithm>
#include <cmath>

#include "graph/base/etatgraphe.h"

bool CouchePixels::Necessaire(const QPainter& appareil)
{
    // Only pictures in memory combine pixels: the PDF engine (also that of the printers)
    // says it does, and draws the source over what lies under it.
    const QPaintEngine* moteur = appareil.paintEngine();
    return moteur && moteur->type() != QPaintEngine::Raster;
}

CouchePixels::CouchePixels(QPainter& appareil, QSize taille) : appareil_(appareil), zone_(QPointF(0, 0), QSizeF(taille))
{
    // The frame and the curves may go past the drawing into a print's margins.
    if (appareil.hasClipping())
        zone_ = appareil.clipBoundingRect();
    const QTransform versAppareil = appareil.combinedTransform();
    // Pixels of the device per unit of the painter, and per pixel of the window.
    const double unite = std::sqrt(std::abs(versAppareil.determinant()));
    const double facteur = etatGraphe().FacteurEchelle;
    const QPaintDevice* device = appareil.device();
    const double dpi = device && device->logicalDpiX() > 0 ? device->logicalDpiX() : ResolutionCouche;
    // Pixels of the picture per unit of the painter: a pixel of the hatches is a whole
    // number of them.
    double echelle = unite * std::min(1.0, ResolutionCouche / dpi);
    if (facteur > 0)
        echelle = std::min(unite, std::max(1.0, std::round(facteur * echelle)) / facteur);
    const double pixels = zone_.width() * zone_.height() * echelle * echelle;
    if (pixels > double(PixelsMaxCouche))
        echelle *= std::sqrt(double(PixelsMaxCouche) / pixels);
    const QSize tailleImage = (zone_.size() * echelle).toSize().expandedTo(QSize(1, 1));
    image_ = QImage(tailleImage, QImage::Format_RGB32);
    image_.fill(Qt::white);
    peintre_.begin(&image_);
    peintre_.setRenderHints(appareil.renderHints());
    if (!zone_.isEmpty()) {
        peintre_.scale(double(tailleImage.width()) / zone_.width(), double(tailleImage.height()) / zone_.height());
        peintre_.translate(-zone_.topLeft());
    }
}

void CouchePixels::pose()
{
    if (!peintre_.isActive())
        return;
    peintre_.end();
    if (!zone_.isEmpty())
        appareil_.drawImage(zone_, image_);
}
