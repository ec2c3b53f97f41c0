/*
 * Scans the pixel rows of an area's bitmap, either in order on the calling thread or spread over
 * the program's team of threads, and maps pixels to world points. BalaieLignes hands out rows from
 * a shared counter; ArretCourant installs the scan's stop flag in a thread-local pointer that row
 * code polls through ArretBalayage, while the calling thread asks the follower between short
 * waits. GrillePixels caches one x per column and one y per row when neither axis is projective,
 * and BitmapDeBalayage sizes the target bitmap from it.
 */
#include "graph/aires/balayage.h"

#include <algorithm>
#include <cmath>
#include <atomic>
#include <chrono>
#include <thread>

#include "expression/etat.h"
#include "graph/aires/GCAire.h"
#include "graph/base/equipe.h"
#include "graph/base/etatgraphe.h"
#include "graph/repere/GCRepere.h"

namespace {

using Horloge = std::chrono::steady_clock;
constexpr auto IntervalleSuivi = std::chrono::milliseconds(40);

// The stop flag of the scan that the calling thread is running a row of.
thread_local const std::atomic<bool>* arretCourant = nullptr;

// Installs a stop flag for the current thread and restores the previous one on destruction, so a
// nested scan gives the outer scan's flag back when it ends.
class ArretCourant {
public:
    explicit ArretCourant(const std::atomic<bool>* arret) : ancien_(arretCourant) { arretCourant = arret; }
    ~ArretCourant() { arretCourant = ancien_; }

private:
    const std::atomic<bool>* ancien_;
};

// With no follower set the scan always goes on; otherwise the follower decides from the rows done
// and the total.
bool continuer(int faites, int total)
{
    SuiviCalcul* suivi = etatGraphe().suivi;
    return !suivi || suivi->continuer(faites, total);
}

// The largest bitmap an area may take (pixels): far above any window or printed page.
constexpr qint64 PixelsMaxBitmap = 120'000'000;

}  // namespace

QImage BitmapDeBalayage(const GrillePixels& grille, QImage::Format format, int numero, const QString& nom)
{
    const QSize taille = grille.tailleBitmap();
    // The product is taken in qint64: 20000 × 20000 = 400 000 000 would overflow int, and it is
    // then compared with the 120 000 000 cap.
    if (qint64(taille.width()) * taille.height() > PixelsMaxBitmap) {
        interlocuteur().avertit(QStringLiteral("Aire n°%1 (%2) : la fenêtre est trop grande pour calculer l'aire.")
                                    .arg(numero).arg(nom));
        return {};
    }
    QImage image(taille, format);
    if (image.isNull()) {
        interlocuteur().avertit(QStringLiteral("Aire n°%1 (%2) : mémoire insuffisante pour calculer l'aire.")
                                    .arg(numero).arg(nom));
        return {};
    }
    image.fill(0);
    return image;
}

int FilsPourBalayage(double travail)
{
    // Written as a negation so that NaN also gives 0. A hardware_concurrency of 0 becomes 1
    // through the clamp.
    if (!(travail >= 20000))
        return 0;
    return std::clamp(int(std::thread::hardware_concurrency()), 1, std::max(1, FilsBalayageMax()));
}

bool ArretBalayage()
{
    return arretCourant && arretCourant->load(std::memory_order_relaxed);
}

bool BalaieLignes(int nbLignes, int fils, const std::function<void(int ligne)>& ligne)
{
    if (nbLignes <= 0)
        return true;
    if (DansLEquipe()) {
        // A scan inside a row of another one: its rows in order on this thread, stopped with
        // the scan that runs it.
        for (int r = 0; r < nbLignes; ++r) {
            if (ArretBalayage())
                return false;
            ligne(r);
        }
        return true;
    }
    std::atomic<bool> arret{false};
    auto prochainSuivi = Horloge::now() + IntervalleSuivi;

    if (fils > 0)
        fils = std::min({fils, nbLignes, FilsDeLEquipe()});
    if (fils <= 0) {
        ArretCourant garde(&arret);
        for (int r = 0; r < nbLignes; ++r) {
            // Only the clock is read per row; the follower is asked at most once per 40 ms.
            if (Horloge::now() >= prochainSuivi) {
                if (!continuer(r, nbLignes))
                    return false;
                prochainSuivi = Horloge::now() + IntervalleSuivi;
            }
            ligne(r);
        }
        return true;
    }

    std::atomic<int> suivante{0}, faites{0};
    const std::function<void()> travail = [&] {
        ArretCourant garde(&arret);
        for (;;) {
            // fetch_add gives each row index to exactly one thread; once the counter passes
            // nbLignes or the flag is set, every thread leaves.
            const int r = suivante.fetch_add(1, std::memory_order_relaxed);
            if (r >= nbLignes || arret.load(std::memory_order_relaxed))
                break;
            try {
                ligne(r);
            } catch (...) {
                // Out of memory in a row: the scan stops there.
                arret.store(true, std::memory_order_relaxed);
                break;
            }
            // The release increment pairs with the acquire loads below, so rows counted as done
            // have their pixel writes visible to the calling thread.
            faites.fetch_add(1, std::memory_order_release);
        }
    };
    TravailPartage partage(fils, travail);
    // Each wait lasts until the work ends or prochainSuivi passes; the follower is asked between
    // waits.
    while (!partage.attendJusqua(prochainSuivi)) {
        if (!continuer(faites.load(std::memory_order_acquire), nbLignes)) {
            // The rows under way end first (the work is withdrawn from the others).
            arret.store(true, std::memory_order_relaxed);
            return false;
        }
        prochainSuivi = Horloge::now() + IntervalleSuivi;
    }
    // A row that threw is never counted, so the scan then reports false.
    return faites.load(std::memory_order_acquire) == nbLignes;
}

// ---------------------------------------------------------------------------------------

GrillePixels::GrillePixels(const GCRepere& repere) : carte_(repere.correspondance())
{
    const QRect zone = repere.ZoneMonde();
    c0 = std::max(zone.left(), 0);
    r0 = std::max(zone.top(), 0);
    c1 = zone.right();
    r1 = zone.bottom();
    int tx = EchelleArith, ty = EchelleArith;
    repere.GetTypesEchelle(tx, ty);
    // With a projective axis, x depends on the row too, so nothing is cached.
    separable_ = tx != EchelleProj && ty != EchelleProj;
    // An empty zone leaves both vectors empty and monde always uses the full mapping.
    if (!separable_ || c1 < c0 || r1 < r0)
        return;
    x_.resize(std::size_t(colonnes()));
    y_.resize(std::size_t(lignes()));
    double x, y;
    for (int c = c0; c <= c1; ++c)
        carte_.PixelVersMonde(c, r0, x_[std::size_t(c - c0)], y);
    for (int r = r0; r <= r1; ++r)
        carte_.PixelVersMonde(c0, r, x, y_[std::size_t(r - r0)]);
}

void GrillePixels::monde(int c, int r, double& x, double& y) const
{
    // Pixels outside the grid, such as c1 + 1 asked for by airePixel, go through the full mapping.
    if (separable_ && c >= c0 && c <= c1 && r >= r0 && r <= r1) {
        x = x_[std::size_t(c - c0)];
        y = y_[std::size_t(r - r0)];
    } else {
        carte_.PixelVersMonde(c, r, x, y);
    }
}

double GrillePixels::airePixel(int c, int r) const
{
    double x, y, xd, yd, xb, yb;
    monde(c, r, x, y);
    monde(c + 1, r, xd, yd);
    monde(c, r + 1, xb, yb);
    // Width from the right neighbour times height from the lower one; fabs keeps the area positive
    // whichever way the axes run.
    return std::fabs(xd - x) * std::fabs(y - yb);
}
