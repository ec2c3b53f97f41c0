/*
 * Turns a curve into a spectrum centred on frequency 0. EchantillonneTFD reads the settings texts,
 * trimmed by reglage and with integers checked by entier. It takes N samples either from the
 * curve's point cache or by evaluating the curve, weights them with poids and stores them in reel,
 * padded with zeros when asked. TFDCourbe then runs the FFT on reel and imag and swaps the two
 * halves of the result. EcartEchantillonsTFD and FrequencesTFD derive the sample spacing and the
 * frequency axis that go with it.
 */
#include "expression/tfd.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "expression/Fourier.h"
#include "expression/fonction.h"
#include "expression/formatage.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// The i-th settings text, with leading blanks and tabs and trailing blanks, tabs and line ends
// removed; empty when the list is shorter than i + 1.
std::string reglage(const std::vector<std::string>& reglages, int i)
{
    if (i >= static_cast<int>(reglages.size()))
        return {};
    std::string t = reglages[i];
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.erase(t.begin());
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n'))
        t.pop_back();
    return t;
}

// An integer setting, or false.
bool entier(const std::string& texte, int& valeur)
{
    if (texte.empty())
        return false;
    // The text may be any expression; it is refused on an evaluation error, a fractional value or
    // a magnitude above 1e9, which keeps the cast to int in range.
    const double v = EvalueTexte(texte);
    if (ErreurCalcul() || std::trunc(v) != v || std::fabs(v) > 1e9)
        return false;
    valeur = static_cast<int>(v);
    return true;
}

// Window weight of sample k of N, by the index of NomsFenetresTFD, with a = 2πk/N; any other index
// weighs 1, like the rectangular window.
double poids(int fenetre, int k, int N)
{
    const double a = 2 * Pi * k / N;
    switch (fenetre) {
    // Triangle peaking at k = N/2: for N = 8, k = 0 gives 0, k = 4 gives 1 and k = 6 gives 0.5.
    case 1: return 1 - std::fabs(k - N / 2.0) * 2 / N;
    case 2: return 0.5 - 0.5 * std::cos(a);
    case 3: return 0.54 - 0.46 * std::cos(a);
    case 4: return 0.42 - 0.5 * std::cos(a) + 0.08 * std::cos(2 * a);
    case 5: return 0.42323 - 0.49755 * std::cos(a) + 0.07922 * std::cos(2 * a);
    default: return 1;
    }
}

}  // namespace

const char* const NomsFenetresTFD[6] = {"Rectangulaire", "Triangulaire", "Hanning",
                                        "Hamming",       "Blackman",     "Blackman-Harris"};

bool TFDParPoints(char genre)
{
    // The zero test comes first because strchr would match the set's terminating null for a zero
    // letter.
    return genre != 0 && std::strchr("CEOQU", genre);
}

std::size_t EchantillonsTFD(const std::vector<PointTFD>& points, double debut, double fin, std::size_t* debutLu)
{
    std::size_t premier = 0;
    while (premier < points.size() && points[premier].x < debut)
        ++premier;
    // Points are counted in file order and the count stops at the first point at or after fin, so
    // later points that fall back inside the range are not counted.
    std::size_t n = 0;
    while (premier + n < points.size() && points[premier + n].x < fin)
        ++n;
    if (debutLu)
        *debutLu = premier;
    return n;
}

double EcartEchantillonsTFD(const std::vector<PointTFD>* points, double debut, double fin, int N,
                            std::size_t* premier, std::size_t* saut)
{
    if (!points)
        return N > 0 ? (fin - debut) / N : 0;
    std::size_t p = 0;
    const std::size_t M = EchantillonsTFD(*points, debut, fin, &p);
    // In this case *premier and *saut are left as the caller set them, so callers test the
    // returned 0 or a saut they zeroed.
    if (N < 2 || M < static_cast<std::size_t>(N))
        return 0;
    // The jump is rounded down so the last index taken, p + (N-1)·s, stays below p + M. For M = 10
    // and N = 4, s = 2, and the points p, p+2, p+4, p+6 give the spacing (x[p+6] - x[p]) / 3.
    const std::size_t s = M / N;
    if (premier)
        *premier = p;
    if (saut)
        *saut = s;
    return ((*points)[p + (N - 1) * s].x - (*points)[p].x) / (N - 1);
}

void FrequencesTFD(double ecart, int N, bool zeros, double& pas, double& f0)
{
    // f0 = -1/(2·ecart) is set before halving, so zero filling refines the step without moving the
    // start. N = 8 and ecart = 0.5 give pas = 0.25 and f0 = -1; with zeros, pas = 0.125 and the 16
    // points run from -1 to 0.875.
    pas = 1 / (N * ecart);
    f0 = -N * pas / 2;
    if (zeros)
        pas /= 2;
}

bool ZerosAjoutes(const std::string& texte)
{
    std::string t = texte;
    while (!t.empty() && t.front() == ' ')
        t.erase(t.begin());
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    // Only spaces are trimmed here; any non-empty text other than "0", such as "1", turns zero
    // filling on.
    return !t.empty() && t != "0";
}

bool EchantillonneTFD(CourbeTFD& courbe, const std::vector<std::string>& reglages, int& n, double& pas, double& f0,
                      std::vector<double>& imag, std::vector<double>& reel, std::string& message)
{
    const char L = courbe.Genre();
    // An equation (E) is known by its points too: its formula is that of its derivative of
    // order n, not of the curve.
    const bool enregistree = TFDParPoints(L);
    const bool calculee = L != 0 && std::strchr("DJRSY", L);
    if (!enregistree && !calculee) {
        message = std::string(1, L) + " : type non transformable par TFD";
        return false;
    }

    // Size: a power of two, and the final count (doubled by the zeros) from 2 to 8192.
    const bool zeros = ZerosAjoutes(reglage(reglages, TFDZeros));
    int N = 0;
    int exposant = 0, statut = 0;
    // When the N setting is not an integer, N stays 0 and is refused below; FFTTaille checks the
    // final count, which is 2N with zeros.
    if (entier(reglage(reglages, TFDN), N))
        FFTTaille(zeros ? 2 * N : N, exposant, statut);
    if (N < 2 || statut != 0 || (zeros && N > TailleFFTMax / 2)) {
        message = "Nombre de points incorrect : N doit être une puissance de 2 de 2 à 8192 (4096 avec les zéros) !";
        return false;
    }

    const double debut = EvalueTexte(reglage(reglages, TFDDebut));
    if (ErreurCalcul() || !std::isfinite(debut)) {
        message = "Début incorrect !";
        return false;
    }
    const double fin = EvalueTexte(reglage(reglages, TFDFin));
    if (ErreurCalcul() || !std::isfinite(fin)) {
        message = "Fin incorrecte !";
        return false;
    }
    if (!(fin > debut)) {
        message = "Attention : Début >= Fin !";
        return false;
    }
    int fenetre = 0;
    // An unreadable or out-of-range window index falls back to 0, the rectangular window.
    if (!entier(reglage(reglages, TFDFenetre), fenetre) || fenetre < 0 || fenetre > 5)
        fenetre = 0;

    const int total = zeros ? 2 * N : N;
    reel.assign(total, 0.0);
    imag.assign(total, 0.0);
    // With zeros, the N samples sit in the middle of the 2N slots with N/2 zeros on each side: for
    // N = 8 they fill indices 4 to 11 of 16.
    const int decalage = zeros ? N / 2 : 0;

    double ecart = 0;  // mean spacing of the samples
    if (enregistree) {
        std::vector<PointTFD> points;
        if (!courbe.LitPoints(points, message))
            return false;
        if (points.size() < static_cast<std::size_t>(N)) {
            message = "Nombre d'échantillons trop grand!";
            return false;
        }
        std::size_t premier = 0, saut = 0;
        ecart = EcartEchantillonsTFD(&points, debut, fin, N, &premier, &saut);
        // saut stays 0 when N < 2 or when fewer than N points lie in [debut, fin).
        if (saut == 0) {
            message = "Pas assez de valeurs disponibles!";
            return false;
        }
        for (int k = 0; k < N; ++k)
            reel[decalage + k] = points[premier + k * saut].y * poids(fenetre, k, N);
        // A spacing that is not above 0 means the last abscissa taken is not beyond the first.
        if (!(ecart > 0) || !std::isfinite(ecart)) {
            message = "Les abscisses des points ne sont pas croissantes !";
            return false;
        }
    } else {
        for (int k = 0; k < N; ++k) {
            // k/N never reaches 1, so fin itself is not sampled; this matches the half-open range
            // and the spacing (fin - debut)/N.
            const double x = debut + (fin - debut) * k / N;
            const double y = courbe.Valeur(x);
            if (ErreurCalcul() || !std::isfinite(y)) {
                message = "Valeur incalculable en x = " + ReelVersTexte(x) + " : " + MessageErreur();
                return false;
            }
            reel[decalage + k] = y * poids(fenetre, k, N);
        }
        ecart = EcartEchantillonsTFD(nullptr, debut, fin, N);
    }

    FrequencesTFD(ecart, N, zeros, pas, f0);
    n = zeros ? 2 * N : N;
    return true;
}

bool TFDCourbe(CourbeTFD& courbe, const std::vector<std::string>& reglages, std::vector<double>& reel,
               std::vector<double>& imag, double& pas, double& f0, std::string& message)
{
    int n = 0;
    if (!EchantillonneTFD(courbe, reglages, n, pas, f0, imag, reel, message))
        return false;
    // FFTTaille runs again here only to get the exponent of the final count n, which FFT needs.
    int exposant = 0, statut = 0;
    FFTTaille(n, exposant, statut);
    if (statut != 0) {
        message = "Nombre de points incorrect !";
        return false;
    }
    // The twiddle tables are sized once the final count is known.
    std::vector<double> sinus, cosinus;
    FFTFacteurs(n, sinus, cosinus);
    FFT(exposant, n, false, cosinus.data(), sinus.data(), imag.data(), reel.data());
    // Swapping index i with n/2 + i puts the second half of the FFT output first, so index 0 is f0
    // and frequency 0 lands at n/2.
    const int moitie = n / 2;
    for (int i = 0; i < moitie; ++i) {
        std::swap(reel[i], reel[moitie + i]);
        std::swap(imag[i], imag[moitie + i]);
    }
    return true;
}
