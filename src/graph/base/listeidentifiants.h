// The identifiers read so far by one opening of documents, in reading order, with a quick
// answer to "was this one read already?" (a document of many curves asks it once per record).
//
// It also keeps what each record was, under the identifier its document writes: documents
// copied from one another keep their identifiers, so that one identifier may stand for two
// different objects. A record is a further showing of an object read before (shown in one
// more window) only when it repeats that object's record line for line and, for a record that
// names others (the mothers of a derived curve or of a transformed area), when each of those
// stands in its document for what it stands for in the other one. Any other record is an
// object of its own, under a new identifier when its own is taken (by an object of this
// opening, or of a window opened before). Each document's references to an identifier then
// follow the object that its own record of that identifier became, or, when it has none, the
// object of the first record of the opening.
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

class ListeIdentifiants {
public:
    ListeIdentifiants() = default;
    ListeIdentifiants(std::initializer_list<QString> identifiants)
    {
        for (const QString& i : identifiants)
            *this << i;
    }

    ListeIdentifiants& operator<<(const QString& identifiant)
    {
        liste_ << identifiant;
        ensemble_.insert(identifiant);
        return *this;
    }
    bool contains(const QString& identifiant) const { return ensemble_.contains(identifiant); }
    void clear();
    qsizetype size() const { return liste_.size(); }
    bool isEmpty() const { return liste_.isEmpty(); }
    const QStringList& liste() const { return liste_; }
    QStringList::const_iterator begin() const { return liste_.cbegin(); }
    QStringList::const_iterator end() const { return liste_.cend(); }

    // --- What the records were
    // Where a record stands in its document's lines: lignes[debut] is its header line, whose
    // identifier field runs from debutChamp to finChamp; the record runs over nombre lines
    // (its "!" block included). The lines are shared, not copied.
    struct Place {
        QStringList lignes;
        int debut = 0, nombre = 1;
        qsizetype debutChamp = 0, finChamp = 0;
    };
    // The identifier of the object read before under the written identifier ecrit whose
    // record was this very one (its header line but for the identifier, and its other lines,
    // as many as that one had); empty when there is none.
    QString Repetition(const QString& ecrit, const Place& place) const;
    // An object of its own read in that window under the written identifier ecrit, which
    // takes the identifier given (appended to the list): its record, to be recognised when
    // it is repeated.
    void Note(int fenetre, const QString& ecrit, const QString& identifiant, const Place& place);
    // A record read in that window under ecrit that repeats the record of the object
    // `identifiant` (Repetition), and names the references given. What it becomes is said
    // through partage (shown in the window as that object) or separe (made an object of its
    // own, whose new identifier separe gives back): at once when it names none, else once its
    // document is read (ResoutRepetitions), when what its references stand for is known.
    void NoteRepetition(int fenetre, const QString& ecrit, const QString& identifiant, const QStringList& references,
                        std::function<void()> partage, std::function<QString()> separe);
    // At the end of a document: the repetitions it left waiting are shown as the objects
    // they repeat when every reference they name stands in this document for what it stands
    // for in the document of that object; the others are made objects of their own.
    void ResoutRepetitions();
    // The repetitions left waiting by a document whose reading was cut short: not shown.
    void OublieRepetitions() { attente_.clear(); }
    // True when some record of the opening took another identifier than the one written.
    bool Renouvele() const { return renouvele_; }
    // The identifier that a reference written ecrit in the document of that window stands
    // for: that of its own first record under ecrit, else that of the opening's first one,
    // else ecrit itself (an object of another window, or of none).
    QString Suit(int fenetre, const QString& ecrit) const;

private:
    struct Lu {
        Place place;
        QString identifiant;
        int fenetre = 0;
        int suivant = -1;  // the next record read under the same written identifier
    };
    struct Attente {
        int fenetre = 0, fenetreLu = 0;
        QString ecrit;
        QStringList references;
        std::function<void()> partage;
        std::function<QString()> separe;
        bool premier = false;  // the first record of ecrit in its window
    };
    // What the first record read in that window under ecrit stands for.
    bool Represente(int fenetre, const QString& ecrit, const QString& identifiant);

    QStringList liste_;
    QSet<QString> ensemble_;
    // The different records read, and under each written identifier the first of them.
    QList<Lu> lus_;
    QHash<QString, int> premiers_;
    // For each window, what each written identifier of its own records stands for.
    QHash<int, QHash<QString, QString>> parFenetre_;
    QList<Attente> attente_;
    bool renouvele_ = false;
};
