/*
 * Reads the lines of a points curve: an optional arrow mark, then x and y (or a radius and an
 * angle in degrees when polar) as expressions, then a label whose own fields give text, position
 * and angle. Font lines carry no point and yield a font built on the one before. Label position
 * codes become screen offsets or PSTricks positions.
 */
#include "graph/courbes/lignespoints.h"

#include <QFileInfo>
#include <QPointF>
#include <cmath>

#include "expression/etat.h"
#include "expression/fonction.h"
#include "graph/courbes/GCCourbe.h"
#include "graph/courbes/GCDessin.h"
#include "graph/fichiers/fichierstravail.h"
#include "graph/fichiers/fichiertexte.h"

namespace {

// Where the first field of the text ends: its first ";", else its first blank, else its
// first tab; -1 when it has none.
int separateur(const QString& texte)
{
    // Separators are tried by kind, not position: in "1 2;3" the field is "1 2", a ";" anywhere
    // winning over an earlier blank.
    for (const QChar c : {QLatin1Char(';'), QLatin1Char(' '), QLatin1Char('\t')}) {
        const int i = texte.indexOf(c);
        if (i >= 0)
            return i;
    }
    return -1;
}

// Cuts the first field off (the separator dropped, what follows left-trimmed); false, with
// the text left whole, when there is no separator.
bool coupe(QString& texte, QString& champ)
{
    const int i = separateur(texte);
    if (i < 0)
        return false;
    champ = texte.left(i);
    int debut = i + 1;
    // Blanks after the separator are dropped, so several blanks between values act as one.
    while (debut < texte.size() && texte.at(debut).isSpace())
        ++debut;
    texte = texte.mid(debut);
    return true;
}

bool valeur(QString texte, double& v)
{
    texte.replace(QLatin1Char(','), QLatin1Char('.'));
    // The error is cleared before, so an earlier failure is not blamed on this text, and after, so
    // this one does not reach the next evaluation.
    ErreurCalcul() = 0;
    v = EvalueTexte(texte.toStdString());
    const bool ok = !ErreurCalcul() && std::isfinite(v);
    ErreurCalcul() = 0;
    return ok;
}

}  // namespace

bool AnalyseLignePoint(const QString& ligne, LignePoint& point, bool polaire)
{
    QString reste = ligne;
    point = LignePoint();
    static const char* const fleches[] = {"->", "<-", "<>"};
    // The arrow is kept as 1, 2 or 3 in this order, 0 meaning none.
    for (int k = 0; k < 3; ++k)
        if (reste.startsWith(QLatin1String(fleches[k]))) {
            point.fleche = k + 1;
            reste = reste.mid(2);
            break;
        }
    QString tx, ty;
    if (!coupe(reste, tx))
        return false;
    // With one separator, all the rest is y and there is no label: "1;2;A" gives x 1, y 2, label
    // A.
    if (!coupe(reste, ty)) {
        ty = reste;
        reste.clear();
    }
    point.etiquette = reste;
    // Both values must read: a y that reads must not hide an x that does not.
    double a = 0, b = 0;
    if (!valeur(tx, a) || !valeur(ty, b))
        return false;
    if (polaire) {
        // "2;90" in polar gives (0, 2), up to rounding.
        const double angle = M_PI * b / 180;
        point.x = a * std::cos(angle);
        point.y = a * std::sin(angle);
    } else {
        point.x = a;
        point.y = b;
    }
    return true;
}

EtiquettePoint AnalyseEtiquette(const QString& champ)
{
    EtiquettePoint e;
    QString reste = champ;
    if (!coupe(reste, e.texte)) {
        e.texte = reste;
        return e;
    }
    QString position;
    if (!coupe(reste, position)) {
        position = reste;
        reste.clear();
    }
    // Empty fields keep the defaults of EtiquettePoint.
    if (!position.isEmpty())
        e.position = position;
    if (!reste.isEmpty())
        e.angle = reste;
    return e;
}

// The result reads as the label's top-left corner, y growing downward: "h" centres it above the
// point; any unknown code places it to the right, centred vertically.
QPoint DecaleEtiquette(const QString& code, QPoint p, int W, int H, int gx, int gy)
{
    const int px = p.x(), py = p.y();
    if (code == QLatin1String("hd"))
        return {px + gx, py - H};
    if (code == QLatin1String("bd"))
        return {px + gx, py + gy};
    if (code == QLatin1String("b"))
        return {px - W / 2, py + gy};
    if (code == QLatin1String("bg"))
        return {px - gx - W, py + gy};
    if (code == QLatin1String("g"))
        return {px - gx - W, py - H / 2};
    if (code == QLatin1String("hg"))
        return {px - gx - W, py - H};
    if (code == QLatin1String("h"))
        return {px - W / 2, py - H};
    return {px + gx, py - H / 2};
}

QString PositionPstricks(const QString& code)
{
    // An unknown code gives "r", as "d" does.
    static const char* const table[][2] = {{"d", "r"},   {"h", "u"},   {"g", "l"},   {"b", "d"},
                                           {"hd", "ur"}, {"hg", "ul"}, {"bg", "dl"}, {"bd", "dr"}};
    for (const auto& t : table)
        if (code == QLatin1String(t[0]))
            return QString::fromLatin1(t[1]);
    return QStringLiteral("r");
}

bool EstLignePolice(const QString& ligne)
{
    return ligne.startsWith(QChar(0xA7));
}

Police PoliceDeLigne(const QString& ligne, const Police& avant)
{
    Police police = avant;
    QString champs = ligne.mid(1);
    LitPolice(champs, police);
    return police;
}

// Blank, font and unreadable lines are dropped silently, so there may be fewer points than lines.
std::vector<QPointF> PointsDeControle(const QStringList& lignes, bool polaire)
{
    std::vector<QPointF> points;
    for (const QString& l : lignes) {
        const QString ligne = l.trimmed();
        LignePoint p;
        if (!ligne.isEmpty() && !EstLignePolice(ligne) && AnalyseLignePoint(ligne, p, polaire))
            points.emplace_back(p.x, p.y);
    }
    return points;
}

bool LitDonnees(const GCCourbe& courbe, QStringList& lignes, QString& erreur)
{
    // The refusal message for the stored name is preferred, a plain not-found message used when it
    // is empty.
    const QString chemin = FichierDonnees(courbe);
    if (chemin.isEmpty()) {
        erreur = RefusNomStocke(courbe.Libelle1, courbe.DossierDocument);
        if (erreur.isEmpty())
            erreur = QStringLiteral("Fichier de données introuvable : ") + courbe.Libelle1;
        return false;
    }
    LectureTexte lecture = LitFichierTexte(chemin);
    if (!lecture.ok) {
        erreur = lecture.erreur;
        return false;
    }
    lignes = std::move(lecture.lignes);
    return true;
}
