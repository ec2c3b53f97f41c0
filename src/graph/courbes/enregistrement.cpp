/*
 * Implements the record reader: each line it takes loses a trailing carriage return, and ligne_
 * follows the source so that messages name their line. A line or whole number that fails sets
 * erreur_ and returns false, for the caller to stop; an unreadable colour only adds a warning.
 */
#include "graph/courbes/enregistrement.h"

#include <algorithm>

#include "graph/fichiers/fichiertexte.h"

// ligne_ starts at the record's first line, so a message raised before any line is read still
// names one.
LecteurEnregistrement::LecteurEnregistrement(SourceLignes& source, int debut)
    : source_(source), debut_(debut), ligne_(debut)
{
}

bool LecteurEnregistrement::suivante(QString& l)
{
    if (source_.fin()) {
        erreur_ = QStringLiteral("Lecture interrompue : le fichier s'arrête au milieu de la courbe "
                                 "commencée à la ligne %1.").arg(debut_);
        return false;
    }
    l = source_.suivante();
    if (l.endsWith(QLatin1Char('\r')))
        l.chop(1);
    ligne_ = source_.numero();
    return true;
}

bool LecteurEnregistrement::entier(QString& l, int& v, const QString& quoi)
{
    const QString champ = PremierChamp(l);
    if (LitEntier(champ, v))
        return true;
    // A blank field is told apart from a wrong one, so the message says whether the number is
    // missing or unreadable.
    if (champ.trimmed().isEmpty())
        erreur_ = QStringLiteral("Lecture interrompue à la ligne %1 : un nombre entier manque (%2).")
                      .arg(ligne_)
                      .arg(quoi);
    else
        erreur_ = QStringLiteral("Lecture interrompue à la ligne %1 : « %2 » n'est pas un nombre entier (%3).")
                      .arg(ligne_)
                      .arg(champ, quoi);
    return false;
}

bool LecteurEnregistrement::octet(QString& l, std::uint8_t& v, const QString& quoi)
{
    int n = 0;
    if (!entier(l, n, quoi))
        return false;
    // Only the low eight bits are kept: 300 becomes 44.
    v = static_cast<std::uint8_t>(n);
    return true;
}

void LecteurEnregistrement::couleur(QString& l, TCouleur& c, const QString& quoi)
{
    const QString champ = PremierChamp(l);
    if (!TexteEnCouleur(champ.trimmed(), c))
        avertissements_ << QStringLiteral("ligne %1 : couleur %2 « %3 » illisible, couleur par défaut gardée")
                               .arg(ligne_)
                               .arg(quoi, champ);
}

void LecteurEnregistrement::avertit(const QString& texte)
{
    avertissements_ << QStringLiteral("ligne %1 : %2").arg(ligne_).arg(texte);
}

void LecteurEnregistrement::passeJusquAuSeparateur()
{
    while (!source_.fin()) {
        QString l = source_.suivante();
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
        if (l.isEmpty() || l == QLatin1String(" "))
            return;
        // The lines a "!" line announces are skipped unread, so an empty data line inside the
        // block cannot be taken for the separator.
        for (int k = 0, n = LignesDuBloc(l); k < n && !source_.fin(); ++k)
            source_.suivante();
    }
}

int LignesDuBloc(const QString& ligne)
{
    if (!ligne.startsWith(QLatin1Char('!')))
        return 0;
    QString reste = ligne.mid(1);
    int n = 0;
    // A negative count gives 0, like one that does not read.
    return LitEntier(PremierChamp(reste), n) ? std::max(n, 0) : 0;
}
