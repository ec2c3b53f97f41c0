/*
 * Classifies the operation codes, checks whether a derived curve of a code can be made from a
 * given mother with given parameters, and implements the GCOperUnaire members that copy, describe,
 * log and record such a curve. RefusOperation first runs the kind check of RefusGenreOperation,
 * then the numeric checks of its code, and returns the first French refusal text or an empty
 * string. Copie and CopieMere tie a curve to its mother by identifier only, looking it up again
 * with CourbeParIdentifiantPartout. CreeFilles makes child curves only while the curve has none.
 * Decrit, Journalise, SignatureDefinition and the header reader and writer expose Operation and
 * p1..p6.
 */
#include "graph/derivees/GCOperUnaire.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "expression/etat.h"
#include "expression/fonction.h"
#include "expression/formatage.h"
#include "expression/grfonc.h"
#include "graph/base/GCaides.h"
#include "graph/base/etatgraphe.h"
#include "graph/courbes/GCDessin.h"
#include "graph/courbes/enregistrement.h"
#include "graph/courbes/genres_outils.h"
#include "graph/courbes/pointscourbe.h"
#include "graph/derivees/routines.h"

using namespace genres;

// ---------------------------------------------------------------------------------------
// Codes

bool EstCodeBlocage(int code)
{
    // The ranges are inclusive, so 58 and 62 are holds while 57 and 63 are not.
    return code == 51 || code == 52 || (code >= 58 && code <= 62);
}

QChar LettreOperation(int code)
{
    // For example code 40 falls in none of these ranges and gives 'Q', while code 41 gives 'U'.
    const bool u = (code >= 0 && code <= 9) || code == 39 || code == 41 || (code >= 47 && code <= 52) ||
                   (code >= 57 && code <= 62);
    return QLatin1Char(u ? 'U' : 'Q');
}

bool GardeSonA9(int code)
{
    return code == 17 || code == 43 || (code >= 54 && code <= 56);
}

QString RefusGenreOperation(int code, const GCCourbe& mere)
{
    // Upper-cased, so a lowercase kind letter is judged like its capital and shown as such in the
    // message.
    const QChar genre = mere.TypeCourbe.toUpper();
    // There are three refusals: a decimation (9) of an 'N' mother, a composition (39) of any kind
    // but 'Y', and a hold whose mother is outside P, T, X and Y.
    if ((genre == QLatin1Char('N') && code == 9) || (genre != QLatin1Char('Y') && code == 39) ||
        (EstCodeBlocage(code) && !QStringLiteral("PTXY").contains(genre)))
        return QStringLiteral("Type = ") + genre + QStringLiteral(": opération non définie pour ce type de courbe!");
    return {};
}

QString RefusOperation(int code, const GCCourbe& mere, const std::array<QString, 6>& p)
{
    // The kind check comes first, so a wrong mother is reported before any parameter text is read.
    if (QString refus = RefusGenreOperation(code, mere); !refus.isEmpty())
        return refus;
    // Surrounding spaces are trimmed, so " 3 " reads as 3.
    const auto entier = [](const QString& texte, int& v) { return LitEntier(texte.trimmed(), v); };
    const auto pasEntier = [](const QString& texte) {
        return QStringLiteral("« ") + texte + QStringLiteral(" » n'est pas un nombre entier.");
    };
    int a = 0, b = 0;
    if (code == 9) {
        if (!entier(p[0], a))
            return pasEntier(p[0]);
        if (!entier(p[1], b))
            return pasEntier(p[1]);
        // This is checked before the sum, so a=5, b=-5 is refused as negative instead of passing
        // a+b >= 1.
        if (a < 0 || b < 0)
            return QStringLiteral("Nombre de valeurs négatif! Opération impossible.");
        // Nothing kept and nothing dropped would read the mother for ever.
        if (a + b < 1)
            return QStringLiteral("Nombre de valeurs nul! Opération impossible.");
    } else if (code == 39) {
        if (!entier(p[0], a))
            return pasEntier(p[0]);
        // Zero and negative counts are refused for the composition.
        if (a < 1)
            return QStringLiteral("n doit être un entier strictement positif !");
    } else if (code == 11 || code == 12 || code == 13 || code == 44 || code == 38) {
        // The values as the trace reads them, with the mother's parameters (which the curve
        // takes): the order of a smoothing (or the bandwidth and the kernel's deviation of
        // the Gaussian one), the range and step of p of the Laplace transform.
        mere.EvalueParametres();
        // Only the slots in use are read: codes 11, 12 and 13 read p1 (i = 0), 44 reads p2 and p3
        // (i = 1..2), and 38 reads p1..p3 (i = 0..2).
        const std::size_t premier = code == 44 ? 1 : 0, dernier = code == 44 || code == 38 ? 2 : 0;
        // Unread slots keep these values; for code 44 the order passed to RefusLissage stays 1.
        std::array<double, 3> v{1, 0, 0};
        for (std::size_t i = premier; i <= dernier; ++i)
            if (!evalue(p[i], v[i]))
                return QStringLiteral("Tracé impossible! Paramètre n°%1 incorrect : ").arg(i + 1) + p[i];
        if (code == 38)
            return RefusLaplace(v[0], v[1], v[2]);
        // A smoothing needs more records in the mother's cache, when it has one, than its order.
        const LecturePoints l = LitFichierPoints(mere.NomFichier());
        // The order is rounded to the nearest integer (4.6 gives 5) and clamped to ±2^53 before
        // the cast, so a very large value stays within long long range.
        return RefusLissage(code, (long long)std::clamp(std::nearbyint(v[0]), -0x1p53, 0x1p53), v[1], v[2],
                            l.etat == EtatCache::Absent ? -1 : (long long)l.points.size());
    }
    return {};
}

// ---------------------------------------------------------------------------------------
// Q, U

GCOperUnaire::GCOperUnaire(QChar genre, int operation, int fenetre, int numero)
    : GCY(genre, fenetre, numero), Operation(operation)
{
    ParametresOperation.fill(QStringLiteral("0"));
    if (operation == 17) {
        Nom = QStringLiteral("M") + QString::number(numero);
        Joint = false;
    } else if (operation == 42) {
        Joint = false;
    }
}

void GCOperUnaire::Copie(const GCBase& source)
{
    GCY::Copie(source);
    // A source of another class gives only its GCY part; the code, parameters, mother and children
    // are then left as they were.
    const auto* u = dynamic_cast<const GCOperUnaire*>(&source);
    if (!u)
        return;
    Operation = u->Operation;
    ParametresOperation = u->ParametresOperation;
    Mere1 = u->Mere1;
    // The parameters are refreshed only when the mother is found; otherwise Mere1 still takes the
    // source's identifier.
    if (const PtrCourbe mere = u->Mere1.isEmpty() ? nullptr : CourbeParIdentifiantPartout(u->Mere1))
        CopieMere(*mere);
    // Children of its own: two curves never write one cache.
    Filles.clear();
    // Null children are skipped, and each clone takes this curve's number and window.
    for (const PtrCourbe& fille : u->Filles)
        if (fille)
            if (PtrCourbe copie = CloneCourbe(*fille, Numero, NumeroFenetre))
                AjouteFille(copie);
}

void GCOperUnaire::CopieMere(const GCCourbe& mere)
{
    Mere1 = mere.Identifiant;
    // For example code 43 copies a0..a8 and leaves its own a9, while code 10 copies a0..a9.
    const int n = GardeSonA9(Operation) ? 9 : 10;
    for (int k = 0; k < n; ++k)
        Parametres[std::size_t(k)] = mere.Parametres[std::size_t(k)];
}

void GCOperUnaire::Evalue(double t, double& x, double& y) const
{
    // Only the regression (10) evaluates its own first expression as y = f(t); every other code
    // defers to GCY.
    if (Operation != 10) {
        GCY::Evalue(t, x, y);
        return;
    }
    x = t;
    y = EvalueArbre(Expression1, t);
}

QChar GCOperUnaire::GenreMere() const
{
    const PtrCourbe mere = Mere1.isEmpty() ? nullptr : CourbeParIdentifiantPartout(Mere1);
    return mere ? mere->TypeCourbe : QChar();
}

void GCOperUnaire::CreeFilles(const GCCourbe& mere)
{
    // A curve that already has children, including copied ones, keeps them even if its mother has
    // changed.
    if (!Filles.empty())
        return;
    PtrCourbe fille;
    switch (Operation) {
    case 17: fille = CloneCourbe(mere, Numero, NumeroFenetre); break;
    case 34: fille = CreeCourbe(QLatin1Char('C'), NumeroFenetre, Numero); break;
    case 43:
    case 54: fille = CreeCourbe(QLatin1Char('Y'), NumeroFenetre, Numero); break;
    case 55:
    case 56: fille = CreeCourbe(QLatin1Char('T'), NumeroFenetre, Numero); break;
    // The hold codes add their clone and return before CopieAspectFille, so the copy does not take
    // this curve's appearance.
    case 51:
    case 52:
        if (PtrCourbe copie = CloneCourbe(mere, Numero, NumeroFenetre))
            AjouteFille(copie);
        return;
    // Every other code has no child curve.
    default: return;
    }
    if (fille) {
        AjouteFille(fille);
        CopieAspectFille();
    }
}

namespace {
void lignesCoefficients(const GCOperUnaire& u, QStringList& lignes)
{
    lignes << NomOperation(u.Operation);
    for (int i = 0; i < 6; ++i)
        lignes << QStringLiteral("Coef[") + QString::number(i + 1) + QStringLiteral("]= ") +
                      u.ParametresOperation[std::size_t(i)];
}
}  // namespace

void GCOperUnaire::Decrit(QStringList& lignes) const
{
    GCY::Decrit(lignes);
    const QString& p1 = ParametresOperation[0];
    switch (Operation) {
    case 10: {
        // p1 is the model number, truncated to int: 7 gives trigonometric order 2, while 0 or 18
        // adds no model line, though the residual deviation line (p3) is still written.
        const int modele = int(evalue(p1));
        if (modele >= 1 && modele <= 5)
            lignes << QStringLiteral("Régression polynomiale de degré ") + QString::number(modele);
        else if (modele >= 6 && modele <= 10)
            lignes << QStringLiteral("Régression trigonométrique d'ordre ") + QString::number(modele - 5);
        else if (modele == 11 || modele == 12)
            lignes << QStringLiteral("Régression exponentielle");
        else if (modele == 13)
            lignes << QStringLiteral("Régression logarithme");
        else if (modele == 14)
            lignes << QStringLiteral("Régression exponentielle saturée");
        else if (modele == 15)
            lignes << QStringLiteral("Régression logistique");
        else if (modele == 16)
            lignes << QStringLiteral("Régression de Gompertz");
        else if (modele == 17)
            lignes << QStringLiteral("Régression homographique");
        lignes << QStringLiteral("Ecart type résiduel = ") + ParametresOperation[2];
        break;
    }
    case 11: lignes << QStringLiteral("Médianes mobiles centrées d'ordre : ") + p1; break;
    case 12: lignes << QStringLiteral("Moyennes mobiles centrées d'ordre : ") + p1; break;
    case 13: lignes << QStringLiteral("Regression affine glissante d'ordre : ") + p1; break;
    // Every code other than 10..13 lists its name and p1..p6 as Coef[1]..Coef[6].
    default: lignesCoefficients(*this, lignes); break;
    }
}

void GCOperUnaire::Journalise() const
{
    // Outside a recorded session nothing is logged, not even the GCY part.
    if (!etatGraphe().EnregistrementSession)
        return;
    GCY::Journalise();
    QStringList lignes;
    // The log always lists the name and coefficients, even for codes 10..13, which Decrit
    // describes differently.
    lignesCoefficients(*this, lignes);
    journalise(lignes);
}

QString GCOperUnaire::SignatureDefinition() const
{
    // The code, the mother's identifier and p1..p6 all enter the signature, so changing any of
    // them changes it.
    return GCY::SignatureDefinition() + joint({QString::number(Operation), Mere1}) + joint(ParametresOperation);
}

void GCOperUnaire::EcritChampsTete(QString& tete) const
{
    // The field order (Operation, p1..p6, SousType) must match the reading order of LitChampsTete.
    tete += ChampEntier(Operation) + ChampsTextes(ParametresOperation) + ChampEntier(SousType);
}

bool GCOperUnaire::LitChampsTete(QString& tete, LecteurEnregistrement& lu)
{
    if (!lu.entier(tete, Operation, QStringLiteral("code d'opération")))
        return false;
    LitChamps(tete, ParametresOperation);
    // SousType is optional: when Reste reports nothing left after p1..p6, reading succeeds and
    // SousType is left untouched.
    return !Reste(tete) || lu.entier(tete, SousType, QStringLiteral("sous-type"));
}
