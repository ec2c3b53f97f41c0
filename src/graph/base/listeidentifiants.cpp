/*
 * Keeps every identifier read by one opening of documents in reading order, with a set for quick
 * lookups, and also a store of records that decides whether a record shows an object already read
 * or is an object of its own. The records noted by Note sit in lus_, and those under one written
 * identifier are chained through suivant from their first entry in premiers_. parFenetre_ holds,
 * for each window, the identifier that each written identifier stands for there. Repetition looks
 * for an identical earlier record. NoteRepetition parks the choice in attente_ until
 * ResoutRepetitions settles it, using Suit to compare references across windows.
 */
#include "graph/base/listeidentifiants.h"

#include <algorithm>
#include <utility>

namespace {

// The same record at both places: the header line but for the identifier field, and as many
// lines after it as the record read first had.
bool MemeEnregistrement(const ListeIdentifiants::Place& lu, const ListeIdentifiants::Place& p)
{
    // Only the header text around the identifier field is compared: the prefix before debutChamp
    // and the suffix from finChamp. For "Y;ab;x" with the field at 2..4, the parts "Y;" and ";x"
    // must match.
    const QString& a = lu.lignes.at(lu.debut);
    const QString& b = p.lignes.at(p.debut);
    if (QStringView(a).left(lu.debutChamp) != QStringView(b).left(p.debutChamp) ||
        QStringView(a).sliced(lu.finChamp) != QStringView(b).sliced(p.finChamp))
        return false;
    // Only the earlier record's line count is checked, so p.nombre is never compared; p must hold
    // at least lu.nombre lines from p.debut.
    if (p.debut + lu.nombre > p.lignes.size())
        return false;
    for (int k = 1; k < lu.nombre; ++k)
        if (lu.lignes.at(lu.debut + k) != p.lignes.at(p.debut + k))
            return false;
    return true;
}

}  // namespace

void ListeIdentifiants::clear()
{
    // Pending repetitions are dropped as well, without calling any of their callbacks.
    liste_.clear();
    ensemble_.clear();
    lus_.clear();
    premiers_.clear();
    parFenetre_.clear();
    attente_.clear();
    renouvele_ = false;
}

QString ListeIdentifiants::Repetition(const QString& ecrit, const Place& place) const
{
    // The chain runs from the first record, then through the others newest first, because Note
    // splices each new record in right after the first; the first match wins.
    for (int k = premiers_.value(ecrit, -1); k >= 0; k = lus_.at(k).suivant)
        if (MemeEnregistrement(lus_.at(k).place, place))
            return lus_.at(k).identifiant;
    return {};
}

bool ListeIdentifiants::Represente(int fenetre, const QString& ecrit, const QString& identifiant)
{
    // Once set, the flag stays true until clear, even if later records keep their written
    // identifier.
    renouvele_ = renouvele_ || identifiant != ecrit;
    QHash<QString, QString>& propres = parFenetre_[fenetre];
    // Only the first call for a given window and written identifier fixes the mapping; later calls
    // change nothing and return false.
    if (propres.contains(ecrit))
        return false;
    propres.insert(ecrit, identifiant);
    return true;
}

void ListeIdentifiants::Note(int fenetre, const QString& ecrit, const QString& identifiant, const Place& place)
{
    *this << identifiant;
    if (ecrit.isEmpty())
        return;
    const int k = int(lus_.size());
    lus_.append({place, identifiant, fenetre});
    // The first stays first; the others follow it, in any order.
    if (const auto premier = premiers_.constFind(ecrit); premier == premiers_.cend()) {
        premiers_.insert(ecrit, k);
    } else {
        // This splices the record in after the first. With records 0 and 3 chained, adding 5 gives
        // 0 → 5 → 3.
        lus_[k].suivant = lus_.at(*premier).suivant;
        lus_[*premier].suivant = k;
    }
    Represente(fenetre, ecrit, identifiant);
}

void ListeIdentifiants::NoteRepetition(int fenetre, const QString& ecrit, const QString& identifiant,
                                       const QStringList& references, std::function<void()> partage,
                                       std::function<QString()> separe)
{
    const bool premier = Represente(fenetre, ecrit, identifiant);
    if (references.isEmpty()) {
        // With no references nothing can differ between windows, so the record is shown as the
        // earlier object at once.
        partage();
        return;
    }
    int fenetreLu = fenetre;
    // Takes the window of the last record in chain order carrying this identifier; when there is
    // none, the record's own window is compared with itself.
    for (int k = premiers_.value(ecrit, -1); k >= 0; k = lus_.at(k).suivant)
        if (lus_.at(k).identifiant == identifiant)
            fenetreLu = lus_.at(k).fenetre;
    attente_.append({fenetre, fenetreLu, ecrit, references, std::move(partage), std::move(separe), premier});
}

void ListeIdentifiants::ResoutRepetitions()
{
    // Every waiting record is taken for a further showing until one of its references
    // stands for something else here than there; one that is not may make others not.
    QList<bool> separees(attente_.size(), false);
    // Repeats passes until one marks nothing new, since each record that is separated can change
    // what Suit gives for the references of others.
    for (bool change = true; change;) {
        change = false;
        for (qsizetype k = 0; k < attente_.size(); ++k) {
            const Attente& a = attente_.at(k);
            if (separees[k] || std::all_of(a.references.begin(), a.references.end(), [&](const QString& r) {
                    return Suit(a.fenetre, r) == Suit(a.fenetreLu, r);
                }))
                continue;
            separees[k] = true;
            change = true;
            // Until it has its own identifier, it stands for nothing that another stands for.
            if (a.premier)
                parFenetre_[a.fenetre][a.ecrit] = QString();
        }
    }
    // The queue is emptied before the callbacks run, and the local copy keeps the same order as
    // separees.
    const QList<Attente> attente = std::exchange(attente_, {});
    for (qsizetype k = 0; k < attente.size(); ++k) {
        const Attente& a = attente.at(k);
        if (!separees[k]) {
            a.partage();
            continue;
        }
        const QString identifiant = a.separe();
        renouvele_ = true;
        if (a.premier)
            parFenetre_[a.fenetre][a.ecrit] = identifiant;
    }
}

QString ListeIdentifiants::Suit(int fenetre, const QString& ecrit) const
{
    // The window's own mapping comes first, then the first record of the whole opening, and
    // finally the written text itself.
    if (const auto propres = parFenetre_.constFind(fenetre); propres != parFenetre_.cend())
        if (const auto i = propres->constFind(ecrit); i != propres->cend())
            return *i;
    const auto premier = premiers_.constFind(ecrit);
    return premier == premiers_.cend() ? ecrit : lus_.at(*premier).identifiant;
}
