#pragma once

#include <QImage>
#include <QPainter>

// A device that cannot combine pixels by raster operations (a printer, a PDF file) gets what
// is made pixel by pixel on a picture of its own, as the screen makes it: the background
// with its picture and its areas, computed at the picture's pixels, and the polygonal
// plates combined with the frame and the curves drawn before them. The picture is then put
// on the device, and the curves after the last plate and the texts are drawn on the device
// itself (see GCDocument::Dessine and GCDessin::Dessine). It covers the painter's clip
// (without one, the drawing: 0, 0 to taille in the painter's units) at about 300 pixels per
// inch, never finer than the device, a pixel of the screen's hatches a whole number of its
// pixels, and holds at most PixelsMaxCouche pixels.
class CouchePixels {
public:
    // Does that painter need one?
    static bool Necessaire(const QPainter& appareil);
    CouchePixels(QPainter& appareil, QSize taille);
    ~CouchePixels() { pose(); }
    CouchePixels(const CouchePixels&) = delete;
    CouchePixels& operator=(const CouchePixels&) = delete;
    // Where to draw until the picture is put on the device.
    QPainter& peintre() { return peintre_; }
    // Puts the picture on the device, once.
    void pose();

    static constexpr double ResolutionCouche = 300;     // pixels per inch
    static constexpr qint64 PixelsMaxCouche = 16'000'000;

private:
    QPainter& appareil_;
    QRectF zone_;
    QImage image_;
    QPainter peintre_;
};
