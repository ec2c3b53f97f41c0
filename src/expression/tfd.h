// Discrete Fourier transform of a curve: sampling over [Début, Fin), optional zero
// filling and weighting window, radix-2 FFT, spectrum centred on frequency 0.
//
// The curve is reached through CourbeTFD, which the curve layer implements around its
// curve objects; this layer knows nothing else of them.
#pragma once

#include <string>
#include <vector>

// One record of a curve's point cache, as the transform reads it.
struct PointTFD {
    double x = 0;
    double y = 0;
};

// What the transform needs of a curve.
class CourbeTFD {
public:
    virtual ~CourbeTFD() = default;
    // The curve's kind letter.
    virtual char Genre() const = 0;
    // Kinds C, E, O, Q, U (curves known by their point cache): the x and y of every record of
    // the curve's point cache, in file order. Returns false, with message set, when the
    // cache cannot be read.
    virtual bool LitPoints(std::vector<PointTFD>& points, std::string& message) = 0;
    // Kinds D, J, R, S, Y (curves computed on demand): the curve's value at x. Sets
    // ErreurCalcul() to 0 or 1 (with MessageErreur()) like the evaluator.
    virtual double Valeur(double x) = 0;
};

// Indices of the settings texts.
enum ReglageTFD {
    TFDDebut = 0,     // expression
    TFDFin = 1,       // expression
    TFDN = 2,         // number of samples, a power of two
    TFDZeros = 3,     // zero filling: "1" on, "0" off
    TFDFenetre = 4,   // window index 0..5
    NbReglagesTFD = 6
};

// Names of the weighting windows, by index.
extern const char* const NomsFenetresTFD[6];

// The kinds the transform knows by their points (C, E, O, Q, U); it computes D, J, R, S
// and Y itself and refuses the others.
bool TFDParPoints(char genre);

// How many of the points the transform can sample over [debut, fin): those from the first
// at or after debut (its index in debutLu), in file order, up to the first at or after fin.
std::size_t EchantillonsTFD(const std::vector<PointTFD>& points, double debut, double fin,
                            std::size_t* debutLu = nullptr);

// The spacing of the N samples the transform takes over [debut, fin): (fin - debut) / N for
// a curve it computes (points null); for a curve known by its points, every (M / N)-th of
// the M points from the first at or after debut (its index in *premier, the jump in *saut),
// the mean spacing of those taken. 0 when there are fewer than N such points.
double EcartEchantillonsTFD(const std::vector<PointTFD>* points, double debut, double fin, int N,
                            std::size_t* premier = nullptr, std::size_t* saut = nullptr);

// The spectrum of N samples that far apart: its frequency step (halved by the zeros, which
// double the count) and its first frequency, the spectrum being centred on 0.
void FrequencesTFD(double ecart, int N, bool zeros, double& pas, double& f0);

// The one test of the zero-filling setting: on unless the text is "0" (or empty).
bool ZerosAjoutes(const std::string& reglage);

// Samples the curve into reel and imag (resized to the final count n: N, or 2N with
// zero filling), weighted by the window. pas is the frequency step and f0 the
// frequency of the first point of the centred spectrum. On refusal returns false with
// the French message to show.
bool EchantillonneTFD(CourbeTFD& courbe, const std::vector<std::string>& reglages, int& n, double& pas, double& f0,
                      std::vector<double>& imag, std::vector<double>& reel, std::string& message);

// The whole operation: samples, transforms, and swaps the two halves so that the
// spectrum runs from f0 upwards in steps of pas, frequency 0 at index n/2.
bool TFDCourbe(CourbeTFD& courbe, const std::vector<std::string>& reglages, std::vector<double>& reel,
               std::vector<double>& imag, double& pas, double& f0, std::string& message);
