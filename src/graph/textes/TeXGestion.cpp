#include "graph/textes/TeXGestion.h"

#include <QFontMetrics>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "expression/fonction.h"

namespace {

// ---------------------------------------------------------------------------------------
// The "Symbol" font: what each of its character codes shows.

std::array<char16_t, 256> construitTableSymbole()
{
    std::array<char16_t, 256> table{};
    const char16_t majuscules[26] = {
        u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
        u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
    const char16_t minuscules[26] = {
        u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ϕ', u'κ', u'λ', u'μ',
        u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
    for (int i = 0; i < 26; ++i) {
        table['A' + i] = majuscules[i];
        table['a' + i] = minuscules[i];
    }
    const std::pair<int, char16_t> signes[] = {
        {0x22, u'∀'}, {0x24, u'∃'}, {0x27, u'∋'}, {0x2A, u'∗'}, {0x2D, u'−'}, {0x40, u'≅'},
        {0x5C, u'∴'}, {0x5E, u'⊥'}, {0x60, u'‾'}, {0x7E, u'∼'},
        {0xA1, u'ϒ'}, {0xA2, u'′'}, {0xA3, u'≤'}, {0xA4, u'⁄'}, {0xA5, u'∞'}, {0xA6, u'ƒ'},
        {0xA7, u'♣'}, {0xA8, u'♦'}, {0xA9, u'♥'}, {0xAA, u'♠'}, {0xAB, u'↔'}, {0xAC, u'←'},
        {0xAD, u'↑'}, {0xAE, u'→'}, {0xAF, u'↓'}, {0xB2, u'″'}, {0xB3, u'≥'}, {0xB4, u'×'},
        {0xB5, u'∝'}, {0xB6, u'∂'}, {0xB7, u'•'}, {0xB8, u'÷'}, {0xB9, u'≠'}, {0xBA, u'≡'},
        {0xBB, u'≈'}, {0xBC, u'…'}, {0xBF, u'↵'}, {0xC0, u'ℵ'}, {0xC1, u'ℑ'}, {0xC2, u'ℜ'},
        {0xC3, u'℘'}, {0xC4, u'⊗'}, {0xC5, u'⊕'}, {0xC6, u'∅'}, {0xC7, u'∩'}, {0xC8, u'∪'},
        {0xC9, u'⊃'}, {0xCA, u'⊇'}, {0xCB, u'⊄'}, {0xCC, u'⊂'}, {0xCD, u'⊆'}, {0xCE, u'∈'},
        {0xCF, u'∉'}, {0xD0, u'∠'}, {0xD1, u'∇'}, {0xD4, u'™'}, {0xD5, u'∏'}, {0xD6, u'√'},
        {0xD7, u'⋅'}, {0xD9, u'∧'}, {0xDA, u'∨'}, {0xDB, u'⇔'}, {0xDC, u'⇐'}, {0xDD, u'⇑'},
        {0xDE, u'⇒'}, {0xDF, u'⇓'}, {0xE0, u'◊'}, {0xE1, u'〈'}, {0xE2, u'®'}, {0xE3, u'©'},
        {0xE4, u'™'}, {0xE5, u'∑'}, {0xF1, u'〉'}, {0xF2, u'∫'}, {0xF3, u'⌠'}, {0xF5, u'⌡'}};
    for (const auto& [code, signe] : signes)
        table[code] = signe;
    return table;
}

const std::array<char16_t, 256>& tableSymbole()
{
    static const std::array<char16_t, 256> table = construitTableSymbole();
    return table;
}

// The font in which a text is measured and drawn. The characters of the "Symbol" font are
// translated into the Greek letters and signs they show, which the font installed under that
// name here may not hold (it maps other codes): they are drawn in the serif font of the same
// size and style.
QFont policeDesCaracteres(const QFont& police)
{
    if (!EstPoliceSymbole(police))
        return police;
    QFont serif(police);
    serif.setFamilies({QStringLiteral("Serif")});
    return serif;
}

// ---------------------------------------------------------------------------------------
// Measures of the font in use.

class Metrique {
public:
    Metrique(const QFont& police, const QPaintDevice* appareil)
        : mesures_(std::in_place, policeDesCaracteres(police), appareil), symbole_(EstPoliceSymbole(police))
    {
        hauteur = std::max(1, mesures_->height());
        ascent = mesures_->ascent();
        // Raised and lowered groups move by 4 pixels in the usual screen fonts, and by a
        // quarter of a line in larger ones (printing, projection).
        decalage = std::max(4, hauteur / 4);
        unite = std::max(1, hauteur / 16);
        demi = (hauteur + 1) / 2;
        largeursLatin_.fill(-1);
    }
    // No font: the layout's structure alone, every character 0 wide.
    Metrique() = default;

    // What a character shows in this font.
    QString affiche(QStringView caractere) const
    {
        QString texte = caractere.toString();
        if (symbole_)
            for (QChar& c : texte)
                if (c.unicode() < 256 && tableSymbole()[c.unicode()])
                    c = QChar(tableSymbole()[c.unicode()]);
        return texte;
    }

    int largeur(QStringView caractere)
    {
        if (!mesures_)
            return 0;
        const char32_t point = caractere.size() == 1 ? caractere[0].unicode()
            : (caractere.size() == 2 && caractere[0].isHighSurrogate()
                  && caractere[1].isLowSurrogate())
                ? QChar::surrogateToUcs4(caractere[0], caractere[1])
                : 0xFFFFFFFF;
        if (point < 256) {
            int& l = largeursLatin_[point];
            if (l < 0)
                l = mesures_->horizontalAdvance(affiche(caractere));
            return l;
        }
        if (point != 0xFFFFFFFF) {
            auto it = largeurs_.constFind(point);
            if (it != largeurs_.constEnd())
                return *it;
            const int l = mesures_->horizontalAdvance(affiche(caractere));
            largeurs_.insert(point, l);
            return l;
        }
        return mesures_->horizontalAdvance(affiche(caractere));
    }

    int hauteur = 1;   // one character cell
    int ascent = 0;    // from the top of a cell to its base line
    int decalage = 4;  // shift of a raised or lowered group
    int unite = 1;     // pixels of the decorations' offsets and strokes
    int demi = 1;      // half a cell, rounded up: where fractions put their bar

private:
    std::optional<QFontMetrics> mesures_;
    bool symbole_ = false;
    std::array<int, 256> largeursLatin_;
    QHash<char32_t, int> largeurs_;
};

// ---------------------------------------------------------------------------------------
// Braces of the whole text, found once.

class Accolades {
public:
    explicit Accolades(const QString& texte) : t(texte), n(int(texte.size()))
    {
        apparie_.assign(n, -1);
        fermante_.assign(n + 1, -1);
        ouvrante_.assign(n + 1, -1);
        std::vector<int> ouvertes;
        for (int i = 0; i < n; ++i) {
            if (t[i] == u'{')
                ouvertes.push_back(i);
            else if (t[i] == u'}' && !ouvertes.empty()) {
                apparie_[ouvertes.back()] = i;
                ouvertes.pop_back();
            }
        }
        for (int i = n - 1; i >= 0; --i) {
            fermante_[i] = t[i] == u'}' ? i : fermante_[i + 1];
            ouvrante_[i] = t[i] == u'{' ? i : ouvrante_[i + 1];
        }
    }

    // The "}" that closes the "{" at `ouverte`, before `fin`: the one that balances it, or
    // else the first "}" after it; -1 when there is none.
    int fermeture(int ouverte, int fin) const
    {
        int j = apparie_[ouverte];
        if (j >= 0 && j < fin)
            return j;
        j = fermante_[ouverte + 1];
        return j >= 0 && j < fin ? j : -1;
    }

    // The first "{" at or after `debut`, before `fin`; -1 when there is none.
    int ouvranteDepuis(int debut, int fin) const
    {
        if (debut >= fin)
            return -1;
        const int k = ouvrante_[debut];
        return k >= 0 && k < fin ? k : -1;
    }

    const QString& t;
    const int n;

private:
    std::vector<int> apparie_, fermante_, ouvrante_;
};

// One character: a code point and the combining marks that follow it.
int longueurCaractere(const QString& t, int i, int fin)
{
    auto point = [&](int j, int& longueur) -> char32_t {
        if (t[j].isHighSurrogate() && j + 1 < fin && t[j + 1].isLowSurrogate()) {
            longueur = 2;
            return QChar::surrogateToUcs4(t[j], t[j + 1]);
        }
        longueur = 1;
        return t[j].unicode();
    };
    int n = 0;
    point(i, n);
    while (i + n < fin) {
        int l = 0;
        const char32_t c = point(i + n, l);
        const auto categorie = QChar::category(c);
        if (categorie != QChar::Mark_NonSpacing && categorie != QChar::Mark_SpacingCombining
            && categorie != QChar::Mark_Enclosing)
            break;
        n += l;
    }
    return n;
}

// A command's name runs from its backslash to its "{": no other backslash in it, and no
// blank except just before the brace. (Otherwise "\bar x et \vec{u}" would take the brace
// of \vec for its own and swallow the text between.)
bool nomDeCommande(const QString& t, int barre, int accolade)
{
    bool blanc = false;
    for (int p = barre + 1; p < accolade; ++p) {
        const QChar c = t[p];
        if (c == u'\\')
            return false;
        if (c.isSpace())
            blanc = true;
        else if (blanc)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Layout.

// A group's cells, relative to its origin (the top-left corner of its first cell).
struct Boite {
    int largeur = 0;
    int haut = 0;
    int bas = 0;
    void ajoute(int dessus, int dessous)
    {
        haut = std::min(haut, dessus);
        bas = std::max(bas, dessous);
    }
};

enum class Suite : std::uint8_t { Racine, Exposant, Indice, Decoration, Numerateur, Denominateur };

class Recepteur {
public:
    virtual ~Recepteur() = default;
    virtual void caractere(QStringView caractere, QPoint cellule, int largeur) = 0;
    virtual void trait(const ElementTeX& trait) = 0;
    // A group opens (its "{" read) and closes (placed by its parent); a numerator closes
    // once its denominator is found. A syntax error leaves the open groups unclosed.
    virtual void ouvre(Suite, int /*code*/) {}
    virtual void ferme(Suite) {}
};

// A group being laid out.
struct Cadre {
    int pos = 0, fin = 0;  // what remains to scan
    int ox = 0, oy = 0;    // its origin; the pen stands at (ox + x, oy)
    int x = 0;
    Boite boite;
    Suite suite = Suite::Racine;  // what its parent does with it when it ends
    int code = 0;                 // decoration code
    int cle = -1;                 // position of its "{"
    int reprise = 0;              // where its parent goes on
    Boite numerateur;             // denominator: the numerator above it
};

void etendAuxTraits(Boite& boite, int oy, const ElementTeX& trait)
{
    if (trait.genre == ElementTeX::Arc) {
        boite.ajoute(trait.cadre.top() - oy, trait.cadre.top() + trait.cadre.height() - oy);
        return;
    }
    for (const QPoint& p : trait.points)
        boite.ajoute(p.y() - oy, p.y() + 1 - oy);
}

// Lays the text out from (0, 0), with an explicit stack of groups. A fraction places its
// numerator and its denominator by their boxes: those come from `lues` (a first run that
// wrote them in `ecrites`), or a single line's box when unknown. Every character and stroke
// goes to `recepteur`. Stops at the first syntax error and answers false.
bool parcourt(const Accolades& a, Metrique& m, const QHash<int, Boite>* lues,
              QHash<int, Boite>* ecrites, Recepteur* recepteur, Boite* total)
{
    const QString& t = a.t;
    const Boite ligne{0, 0, m.hauteur};
    auto boiteLue = [&](int cle) { return lues ? lues->value(cle, ligne) : ligne; };

    std::vector<Cadre> pile;
    pile.reserve(16);
    Cadre racine;
    racine.fin = a.n;
    racine.boite = ligne;
    pile.push_back(racine);
    if (total)
        *total = ligne;

    // On a syntax error the size is that of what was drawn on the first line of groups.
    auto echec = [&]() {
        if (total) {
            *total = pile.front().boite;
            total->largeur = pile.front().x;
        }
        return false;
    };

    auto empile = [&](Suite suite, int debut, int fin, int ox, int oy, int cle, int code) {
        Cadre c;
        c.pos = debut;
        c.fin = fin;
        c.ox = ox;
        c.oy = oy;
        c.boite = ligne;
        c.suite = suite;
        c.cle = cle;
        c.code = code;
        c.reprise = fin + 1;
        pile.push_back(c);
        if (recepteur)
            recepteur->ouvre(suite, code);
    };

    while (!pile.empty()) {
        Cadre& c = pile.back();
        if (c.pos >= c.fin) {
            // The group ends: its parent places it.
            const Cadre fini = c;
            pile.pop_back();
            Boite b = fini.boite;
            b.largeur = fini.x;
            if (ecrites && fini.cle >= 0)
                ecrites->insert(fini.cle, b);
            if (pile.empty()) {
                if (total)
                    *total = b;
                return true;
            }
            Cadre& p = pile.back();
            if (recepteur && fini.suite != Suite::Numerateur)
                recepteur->ferme(fini.suite);
            switch (fini.suite) {
            case Suite::Racine:
                break;
            case Suite::Exposant:
            case Suite::Indice: {
                const int dy = fini.suite == Suite::Exposant ? -m.decalage : m.decalage;
                p.boite.ajoute(dy + b.haut, dy + b.bas);
                p.x += b.largeur;
                p.pos = fini.reprise;
                break;
            }
            case Suite::Decoration: {
                p.boite.ajoute(b.haut, b.bas);
                const auto traits = TraitsDecorationTeX(fini.code, QPoint(p.ox + p.x, p.oy),
                                                        b.largeur, b.haut, b.bas, m.unite);
                for (const ElementTeX& trait : traits) {
                    etendAuxTraits(p.boite, p.oy, trait);
                    if (recepteur)
                        recepteur->trait(trait);
                }
                p.x += b.largeur;
                p.pos = fini.reprise;
                break;
            }
            case Suite::Numerateur: {
                // The denominator must follow at once, between braces.
                const int ouverte = fini.reprise;
                if (ouverte >= p.fin || t[ouverte] != u'{')
                    return echec();
                const int fermee = a.fermeture(ouverte, p.fin);
                if (fermee < 0)
                    return echec();
                if (recepteur)
                    recepteur->ferme(Suite::Numerateur);
                const int px = p.ox + p.x, py = p.oy;
                empile(Suite::Denominateur, ouverte + 1, fermee, px,
                       py + m.demi - boiteLue(ouverte).haut, ouverte, 0);
                pile.back().numerateur = b;
                break;
            }
            case Suite::Denominateur: {
                const Boite& num = fini.numerateur;
                const int dyNum = -m.demi - (num.bas - m.hauteur);
                const int dyDen = m.demi - b.haut;
                const int barre = m.demi - 1;
                const int largeur = std::max(num.largeur, b.largeur);
                p.boite.ajoute(dyNum + num.haut, dyNum + num.bas);
                p.boite.ajoute(dyDen + b.haut, dyDen + b.bas);
                p.boite.ajoute(barre, barre + 1);
                if (recepteur) {
                    ElementTeX trait;
                    trait.genre = ElementTeX::Trait;
                    trait.points << QPoint(p.ox + p.x, p.oy + barre)
                                 << QPoint(p.ox + p.x + largeur, p.oy + barre);
                    recepteur->trait(trait);
                }
                p.x += largeur;
                p.pos = fini.reprise;
                break;
            }
            }
            continue;
        }

        const QChar ch = t[c.pos];
        // Below the deepest group, mark-up is plain text.
        const bool groupePossible = int(pile.size()) <= ProfondeurAnalyseMax;
        if (ch == u'$') {
            ++c.pos;
        } else if ((ch == u'^' || ch == u'_') && groupePossible) {
            if (c.pos + 1 >= c.fin) {
                ++c.pos;  // at the very end: skipped alone
            } else if (t[c.pos + 1] != u'{') {
                c.pos += 1 + longueurCaractere(t, c.pos + 1, c.fin);  // "x^2" drops "^2"
            } else {
                const int fermee = a.fermeture(c.pos + 1, c.fin);
                if (fermee < 0)
                    return echec();
                const bool haut = ch == u'^';
                const int ox = c.ox + c.x, oy = c.oy + (haut ? -m.decalage : m.decalage);
                const int cle = c.pos + 1;
                empile(haut ? Suite::Exposant : Suite::Indice, cle + 1, fermee, ox, oy, cle, 0);
            }
        } else if (ch == u'\\' && groupePossible) {
            // The "{" is looked for from the fourth character after the backslash, so that
            // a name has at least three letters.
            const int ouverte = a.ouvranteDepuis(c.pos + 4, c.fin);
            const int fermee = ouverte < 0 ? -1 : a.fermeture(ouverte, c.fin);
            const int code = fermee < 0 || !nomDeCommande(t, c.pos, ouverte)
                ? 0
                : CodeCommandeTeX(QStringView(t).mid(c.pos + 1, c.fin - c.pos - 1));
            if (code == 0) {
                ++c.pos;  // the backslash alone is skipped; the name prints as text
            } else if (code == 3) {
                const int ox = c.ox + c.x;
                const int oy = c.oy - m.demi - (boiteLue(ouverte).bas - m.hauteur);
                empile(Suite::Numerateur, ouverte + 1, fermee, ox, oy, ouverte, code);
            } else {
                const int ox = c.ox + c.x, oy = c.oy;
                empile(Suite::Decoration, ouverte + 1, fermee, ox, oy, ouverte, code);
            }
        } else {
            const int longueur = longueurCaractere(t, c.pos, c.fin);
            const QStringView caractere = QStringView(t).mid(c.pos, longueur);
            const int largeur = m.largeur(caractere);
            if (recepteur)
                recepteur->caractere(caractere, QPoint(c.ox + c.x, c.oy), largeur);
            c.x += largeur;
            c.pos += longueur;
        }
    }
    return true;
}

// Lays out `texte`; a text with commands is measured first, so that fractions know the
// boxes of their parts.
bool metEnPage(const QString& texte, Metrique& m, Recepteur* recepteur, Boite* total)
{
    const Accolades a(texte);
    QHash<int, Boite> boites;
    if (texte.contains(u'\\')) {
        if (!recepteur)
            return parcourt(a, m, nullptr, &boites, nullptr, total);
        parcourt(a, m, nullptr, &boites, nullptr, nullptr);
    }
    return parcourt(a, m, &boites, nullptr, recepteur, total);
}

BoiteTeX versBoiteTeX(const Boite& b, const Metrique& m)
{
    return BoiteTeX{b.largeur, m.ascent - b.haut, b.bas - m.ascent};
}

// ---------------------------------------------------------------------------------------
// Receivers.

class Enregistreur : public Recepteur {
public:
    explicit Enregistreur(const Metrique& m, QList<ElementTeX>& elements)
        : m_(m), elements_(elements)
    {
    }
    void caractere(QStringView caractere, QPoint cellule, int largeur) override
    {
        ElementTeX e;
        e.genre = ElementTeX::Caractere;
        e.texte = m_.affiche(caractere);
        e.position = cellule;
        e.largeur = largeur;
        elements_.append(e);
    }
    void trait(const ElementTeX& trait) override { elements_.append(trait); }

private:
    const Metrique& m_;
    QList<ElementTeX>& elements_;
};

// A stroke of a decoration: an arc's upper half, or a polyline.
void dessineTrait(QPainter& canvas, const ElementTeX& trait)
{
    if (trait.genre == ElementTeX::Arc)
        canvas.drawArc(trait.cadre, 0, 180 * 16);
    else
        canvas.drawPolyline(trait.points);
}

class Peintre : public Recepteur {
public:
    Peintre(QPainter& canvas, const Metrique& m, const QColor& couleur)
        : canvas_(canvas), m_(m), plumeTraits_(canvas.pen()), plumeTexte_(canvas.pen())
    {
        if (couleur.isValid())
            plumeTexte_.setColor(couleur);
        if (plumeTraits_.width() < m.unite)
            plumeTraits_.setWidth(m.unite);
        // Characters outside the device are not drawn: a very long label costs only
        // what shows.
        const QPaintDevice* appareil = canvas.device();
        if (appareil && appareil->devType() != QInternal::Picture && appareil->width() > 0
            && appareil->height() > 0) {
            bool inversible = false;
            const QTransform inverse = canvas.combinedTransform().inverted(&inversible);
            if (inversible) {
                visible_ = inverse.mapRect(QRectF(0, 0, appareil->width(), appareil->height()));
                const qreal marge = m.hauteur;
                visible_.adjust(-marge, -marge, marge, marge);
                coupe_ = true;
            }
        }
    }
    void caractere(QStringView caractere, QPoint cellule, int largeur) override
    {
        if (coupe_
            && !visible_.intersects(QRectF(cellule.x(), cellule.y(), std::max(largeur, 1),
                                           m_.hauteur)))
            return;
        if (!texte_) {
            canvas_.setPen(plumeTexte_);
            texte_ = true;
        }
        canvas_.drawText(QPointF(cellule.x(), cellule.y() + m_.ascent), m_.affiche(caractere));
    }
    void trait(const ElementTeX& trait) override
    {
        if (texte_) {
            canvas_.setPen(plumeTraits_);
            texte_ = false;
        }
        dessineTrait(canvas_, trait);
    }

private:
    QPainter& canvas_;
    const Metrique& m_;
    QPen plumeTraits_, plumeTexte_;
    bool texte_ = false;
    bool coupe_ = false;
    QRectF visible_;
};

// ---------------------------------------------------------------------------------------
// LaTeX.

// What LaTeX writes for a character that is not plain ASCII: Greek letters and the signs a
// "Symbol" font shows (in math mode), and the few characters that the UTF-8 input of
// LaTeX does not know.
const QHash<char32_t, QString>& tableLaTeX()
{
    static const QHash<char32_t, QString> table = [] {
        QHash<char32_t, QString> t;
        const auto math = [&t](char32_t c, const char* commande) {
            t.insert(c, QLatin1Char('$') + QString::fromLatin1(commande) + QLatin1Char('$'));
        };
        const auto texte = [&t](char32_t c, const char* commande) { t.insert(c, QString::fromLatin1(commande)); };
        // Greek capitals that look like Latin ones are written as those.
        const char* const majuscules[] = {"A", "B", "\\Gamma", "\\Delta", "E", "Z", "H", "\\Theta", "I", "K",
                                          "\\Lambda", "M", "N", "\\Xi", "O", "\\Pi", "P", nullptr, "\\Sigma", "T",
                                          "\\Upsilon", "\\Phi", "X", "\\Psi", "\\Omega"};
        for (int i = 0; i < 25; ++i) {
            if (!majuscules[i])
                continue;
            if (majuscules[i][0] == '\\')
                math(0x391 + i, majuscules[i]);
            else
                texte(0x391 + i, majuscules[i]);
        }
        const char* const minuscules[] = {"\\alpha", "\\beta", "\\gamma", "\\delta", "\\varepsilon", "\\zeta",
                                          "\\eta", "\\theta", "\\iota", "\\kappa", "\\lambda", "\\mu", "\\nu",
                                          "\\xi", "o", "\\pi", "\\rho", "\\varsigma", "\\sigma", "\\tau",
                                          "\\upsilon", "\\varphi", "\\chi", "\\psi", "\\omega"};
        for (int i = 0; i < 25; ++i)
            math(0x3B1 + i, minuscules[i]);
        const std::pair<char32_t, const char*> signes[] = {
            {0x3D1, "\\vartheta"}, {0x3D2, "\\Upsilon"}, {0x3D5, "\\phi"}, {0x3D6, "\\varpi"}, {0x3F5, "\\epsilon"},
            {0x2032, "'"}, {0x2033, "''"}, {0x2044, "/"}, {0x2126, "\\Omega"}, {0x2135, "\\aleph"},
            {0x2111, "\\Im"}, {0x211C, "\\Re"}, {0x2118, "\\wp"}, {0x2102, "\\mathbb{C}"}, {0x2115, "\\mathbb{N}"},
            {0x211A, "\\mathbb{Q}"}, {0x211D, "\\mathbb{R}"}, {0x2124, "\\mathbb{Z}"}, {0x2190, "\\leftarrow"},
            {0x2191, "\\uparrow"}, {0x2192, "\\rightarrow"}, {0x2193, "\\downarrow"}, {0x2194, "\\leftrightarrow"},
            {0x21A6, "\\mapsto"}, {0x21B5, "\\hookleftarrow"}, {0x21D0, "\\Leftarrow"}, {0x21D1, "\\Uparrow"},
            {0x21D2, "\\Rightarrow"}, {0x21D3, "\\Downarrow"}, {0x21D4, "\\Leftrightarrow"}, {0x2200, "\\forall"},
            {0x2202, "\\partial"}, {0x2203, "\\exists"}, {0x2204, "\\nexists"}, {0x2205, "\\emptyset"},
            {0x2206, "\\Delta"}, {0x2207, "\\nabla"}, {0x2208, "\\in"}, {0x2209, "\\notin"}, {0x220B, "\\ni"},
            {0x220F, "\\prod"}, {0x2211, "\\sum"}, {0x2212, "-"}, {0x2213, "\\mp"}, {0x2217, "\\ast"},
            {0x2218, "\\circ"}, {0x2219, "\\bullet"}, {0x221A, "\\surd"}, {0x221D, "\\propto"}, {0x221E, "\\infty"},
            {0x2220, "\\angle"}, {0x2223, "\\mid"}, {0x2225, "\\parallel"}, {0x2227, "\\wedge"}, {0x2228, "\\vee"},
            {0x2229, "\\cap"}, {0x222A, "\\cup"}, {0x222B, "\\int"}, {0x2234, "\\therefore"}, {0x223C, "\\sim"},
            {0x2243, "\\simeq"}, {0x2245, "\\cong"}, {0x2248, "\\approx"}, {0x2260, "\\neq"}, {0x2261, "\\equiv"},
            {0x2262, "\\not\\equiv"}, {0x2264, "\\leq"}, {0x2265, "\\geq"}, {0x226A, "\\ll"}, {0x226B, "\\gg"},
            {0x2282, "\\subset"}, {0x2283, "\\supset"}, {0x2284, "\\not\\subset"}, {0x2286, "\\subseteq"},
            {0x2287, "\\supseteq"}, {0x2295, "\\oplus"}, {0x2297, "\\otimes"}, {0x22A5, "\\perp"}, {0x22C5, "\\cdot"},
            {0x2320, "\\int"}, {0x2321, "\\int"}, {0x2329, "\\langle"}, {0x232A, "\\rangle"}, {0x25CA, "\\lozenge"},
            {0x2660, "\\spadesuit"}, {0x2663, "\\clubsuit"}, {0x2665, "\\heartsuit"}, {0x2666, "\\diamondsuit"},
            {0x27E8, "\\langle"}, {0x27E9, "\\rangle"}};
        for (const auto& [c, commande] : signes)
            math(c, commande);
        texte(0x192, "\\textflorin{}");
        texte(0x203E, "\\textasciimacron{}");
        texte(0x2122, "\\texttrademark{}");
        texte(0x2022, "\\textbullet{}");
        for (char32_t c : {0x2070, 0x2074, 0x2075, 0x2076, 0x2077, 0x2078, 0x2079})
            t.insert(c, QStringLiteral("\\textsuperscript{%1}").arg(c == 0x2070 ? 0 : int(c - 0x2070)));
        t.insert(0x207A, QStringLiteral("\\textsuperscript{+}"));
        t.insert(0x207B, QStringLiteral("\\textsuperscript{-}"));
        for (char32_t c = 0x2080; c <= 0x2089; ++c)
            t.insert(c, QStringLiteral("\\textsubscript{%1}").arg(int(c - 0x2080)));
        return t;
    }();
    return table;
}

// Characters that LaTeX's UTF-8 input takes as they are (with T1 fonts): Latin-1, Latin
// Extended-A but a few, and the usual punctuation.
bool connuDeLaTeX(char32_t c)
{
    if (c >= 0xA0 && c <= 0x17F)
        return c != 0x126 && c != 0x127 && c != 0x138 && c != 0x13F && c != 0x140 && c != 0x149 && c != 0x166
               && c != 0x167 && c != 0x17F;
    switch (c) {
    case 0x2013: case 0x2014: case 0x2018: case 0x2019: case 0x201A: case 0x201C: case 0x201D:
    case 0x201E: case 0x2020: case 0x2021: case 0x2026: case 0x2030: case 0x2039: case 0x203A:
    case 0x20AC:
        return true;
    default:
        return false;
    }
}

// Pairs that T1 fonts would join into another sign (an en dash, guillemets...).
bool ligature(QChar a, QChar b)
{
    if (a == b)
        return a == u'-' || a == u'<' || a == u'>' || a == u',' || a == u'`' || a == u'\'';
    return (a == u'!' || a == u'?') && b == u'`';
}

// Characters written as LaTeX shows them in text mode, one after the other.
class CaracteresLaTeX {
public:
    explicit CaracteresLaTeX(QString& sortie) : sortie_(sortie) {}

    // A group opens (a blank first in it must be kept) or closes: no ligature across.
    void ouvre() { precedent_ = QChar(); }
    void ferme() { precedent_ = u'}'; }

    void ajoute(QStringView caractere)
    {
        // A base letter with its combining marks is written as the one character they make.
        QString c = caractere.toString();
        if (c.size() > 1 && !(c.size() == 2 && c[0].isHighSurrogate()))
            c = c.normalized(QString::NormalizationForm_C);
        const char32_t point = c[0].isHighSurrogate() && c.size() > 1 ? QChar::surrogateToUcs4(c[0], c[1])
                                                                       : char32_t(c[0].unicode());
        if (point < 0x80) {
            const QChar a{char16_t(point)};
            if (!precedent_.isNull() && ligature(precedent_, a))
                sortie_ += QLatin1String("{}");
            if (a.isSpace() || point < 0x20 || point == 0x7F) {
                // A blank after a blank, or first in a group, would be lost.
                sortie_ += precedent_.isNull() || precedent_ == u' ' ? QLatin1String("\\ ") : QLatin1String(" ");
                precedent_ = u' ';
                return;
            }
            switch (point) {
            case '#': case '$': case '%': case '&': case '_': case '{': case '}':
                sortie_ += QLatin1Char('\\');
                sortie_ += a;
                break;
            case '~': sortie_ += QLatin1String("\\textasciitilde{}"); break;
            case '^': sortie_ += QLatin1String("\\textasciicircum{}"); break;
            case '\\': sortie_ += QLatin1String("\\textbackslash{}"); break;
            default: sortie_ += a;
            }
            precedent_ = a;
            return;
        }
        precedent_ = u'x';
        if (connuDeLaTeX(point)) {
            sortie_ += QString::fromUcs4(&point, 1);
            return;
        }
        const auto it = tableLaTeX().constFind(point);
        sortie_ += it != tableLaTeX().constEnd() ? *it : QStringLiteral("?");
    }

private:
    QString& sortie_;
    QChar precedent_;
};

// Groups nest in LaTeX within its 255 levels of grouping: each group of a label takes
// three, so groups below this depth are written flat.
constexpr int ProfondeurLaTeXMax = 60;

// Writes a label in LaTeX's text mode: its characters as text, each raised or lowered
// group, fraction and decoration in math mode, its parts boxes of text again.
class EcrivainLaTeX : public Recepteur {
public:
    explicit EcrivainLaTeX(bool symbole) : symbole_(symbole) {}

    void caractere(QStringView caractere, QPoint, int) override
    {
        if (!symbole_) {
            texte_.ajoute(caractere);
            return;
        }
        const QString affiche = TexteSymbole(caractere.toString());
        texte_.ajoute(affiche);
    }
    void trait(const ElementTeX&) override {}
    void ouvre(Suite suite, int code) override
    {
        groupes_.push_back(suite);
        if (groupes_.size() > ProfondeurLaTeXMax)
            return;
        switch (suite) {
        case Suite::Exposant: sortie_ += QLatin1String("$^{\\mbox{\\scriptsize "); break;
        case Suite::Indice: sortie_ += QLatin1String("$_{\\mbox{\\scriptsize "); break;
        case Suite::Numerateur: sortie_ += QLatin1String("$\\frac{\\mbox{"); break;
        case Suite::Denominateur: sortie_ += QLatin1String("{\\mbox{"); break;
        default: sortie_ += ouverture(code);
        }
        codes_.push_back(code);
        texte_.ouvre();
    }
    void ferme(Suite suite) override
    {
        const bool plat = groupes_.size() > ProfondeurLaTeXMax;
        groupes_.pop_back();
        if (plat) {
            if (suite == Suite::Numerateur)
                texte_.ajoute(u"/");
            return;
        }
        const int code = codes_.back();
        codes_.pop_back();
        sortie_ += suite == Suite::Numerateur ? QStringLiteral("}}") : code == 7 ? QStringLiteral("}") : QStringLiteral("}}$");
        texte_.ferme();
    }
    // The text written, with the groups left open by a syntax error closed (a numerator
    // without its denominator over an empty one).
    QString termine()
    {
        while (!groupes_.empty()) {
            const Suite suite = groupes_.back();
            ferme(suite);
            if (suite == Suite::Numerateur && groupes_.size() < ProfondeurLaTeXMax)
                sortie_ += QLatin1String("{}$");
        }
        return sortie_;
    }

private:
    static QLatin1String ouverture(int code)
    {
        switch (code) {
        case 1: return QLatin1String("$\\stackrel{\\frown}{\\mbox{");
        case 2:
        case 5: return QLatin1String("$\\overline{\\mbox{");
        case 4: return QLatin1String("$\\widehat{\\mbox{");
        case 6:
        case 9: return QLatin1String("$\\overrightarrow{\\mbox{");
        case 8: return QLatin1String("$\\underline{\\mbox{");
        default: return QLatin1String("{");  // 7: the argument alone
        }
    }

    bool symbole_;
    QString sortie_;
    CaracteresLaTeX texte_{sortie_};
    std::vector<Suite> groupes_;
    std::vector<int> codes_;
};

}  // namespace

// ---------------------------------------------------------------------------------------

int CodeCommandeTeX(QStringView nom)
{
    if (nom.isEmpty())
        return 0;
    switch (nom[0].unicode()) {
    case u'a': return 1;
    case u'b': return 2;
    case u'f': return 3;
    case u'h': return 4;
    case u'o': return nom.size() > 4 && nom[4] == u'l' ? 5 : 6;
    case u't': return 7;
    case u'u': return 8;
    case u'v': return 9;
    default: return 0;
    }
}

QList<ElementTeX> TraitsDecorationTeX(int code, QPoint plume, int largeur, int haut, int bas, int unite)
{
    QList<ElementTeX> traits;
    const int x = plume.x();
    const int dessus = plume.y() + haut;  // top of the argument's cells
    const int u = std::max(1, unite);
    auto ligne = [&](std::initializer_list<QPoint> points) {
        ElementTeX e;
        e.genre = ElementTeX::Trait;
        for (const QPoint& p : points)
            e.points << p;
        traits.append(e);
    };
    switch (code) {
    case 1: {  // arc bulging over the argument
        ElementTeX e;
        e.genre = ElementTeX::Arc;
        e.cadre = QRect(x, dessus - 5 * u, largeur, 6 * u);
        traits.append(e);
        break;
    }
    case 2:
    case 5:  // bar
        ligne({QPoint(x, dessus - 2 * u), QPoint(x + largeur, dessus - 2 * u)});
        break;
    case 4:  // hat
        ligne({QPoint(x, dessus - 2 * u), QPoint(x + int(std::nearbyint(largeur / 2.0)), dessus - 5 * u),
               QPoint(x + largeur, dessus - 2 * u)});
        break;
    case 6:
    case 9:  // arrow: a bar and its head at the right end
        ligne({QPoint(x, dessus - 2 * u), QPoint(x + largeur, dessus - 2 * u)});
        ligne({QPoint(x + largeur - 2 * u, dessus - 5 * u), QPoint(x + largeur, dessus - 2 * u),
               QPoint(x + largeur - 2 * u, dessus + 2 * u)});
        break;
    case 8: {  // underline
        const int y = plume.y() + bas + u;
        ligne({QPoint(x, y), QPoint(x + largeur, y)});
        break;
    }
    default:  // 7: the argument alone
        break;
    }
    return traits;
}

void DessineDecorationTeX(int code, QPoint plume, int largeur, int haut, int bas,
                          QPainter& canvas, int unite)
{
    for (const ElementTeX& trait : TraitsDecorationTeX(code, plume, largeur, haut, bas, unite))
        dessineTrait(canvas, trait);
}

bool EstPoliceSymbole(const QFont& police)
{
    return police.family().compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

QString TexteSymbole(const QString& texte)
{
    QString resultat = texte;
    for (QChar& c : resultat)
        if (c.unicode() < 256 && tableSymbole()[c.unicode()])
            c = QChar(tableSymbole()[c.unicode()]);
    return resultat;
}

bool DessineTeX(int x, int y, const QString& texte, int angle, const QColor& couleur,
                QPainter& canvas)
{
    if (!canvas.isActive()) {
        Metrique m(QFont(), nullptr);
        return metEnPage(texte, m, nullptr, nullptr);
    }
    Metrique m(canvas.font(), canvas.device());
    canvas.save();
    canvas.setFont(policeDesCaracteres(canvas.font()));
    canvas.translate(x, y);
    if (angle % 3600 != 0)
        canvas.rotate(-angle / 10.0);  // counter-clockwise on the screen
    Peintre peintre(canvas, m, couleur);
    const bool valide = metEnPage(texte, m, &peintre, nullptr);
    canvas.restore();
    return valide;
}

MiseEnPageTeX MetEnPageTeX(const QString& texte, const QFont& police, QPaintDevice* appareil)
{
    Metrique m(police, appareil);
    MiseEnPageTeX resultat;
    Enregistreur enregistreur(m, resultat.elements);
    Boite total;
    resultat.valide = metEnPage(texte, m, &enregistreur, &total);
    resultat.boite = versBoiteTeX(total, m);
    resultat.ligneDeBase = m.ascent;
    resultat.hauteurCellule = m.hauteur;
    return resultat;
}

EtiquetteTeX::EtiquetteTeX(const QString& texte, int angle, const QColor& couleur, const QPainter& canvas)
    : police_(canvas.font()), angle_(angle), plumeTexte_(canvas.pen()), plumeTraits_(canvas.pen())
{
    page_ = MetEnPageTeX(texte, police_, canvas.device());
    police_ = policeDesCaracteres(police_);
    // The pens of Peintre.
    if (couleur.isValid())
        plumeTexte_.setColor(couleur);
    const int unite = std::max(1, std::max(1, page_.hauteurCellule) / 16);
    if (plumeTraits_.width() < unite)
        plumeTraits_.setWidth(unite);
    // Turned, on a device other than a picture (a printer, a vector file), or where the font
    // takes another size than on the screen (a picture of another resolution), the
    // characters are drawn as DessineTeX draws them: a prepared text may fall on other
    // pixels there.
    QPaintDevice* appareil = canvas.device();
    const int genre = appareil ? appareil->devType() : 0;
    if (angle_ % 3600 != 0 || (genre != QInternal::Image && genre != QInternal::Pixmap && genre != QInternal::Widget))
        return;
    // The resolution of the device against the one that prepared texts are laid out at: a
    // font of a hundred points measured on both.
    QFont sonde;
    sonde.setPointSize(100);
    if (QFontMetricsF(sonde).height() != QFontMetricsF(sonde, appareil).height())
        return;
    for (const ElementTeX& e : page_.elements) {
        if (e.genre != ElementTeX::Caractere)
            continue;
        QStaticText t(e.texte);
        t.setTextFormat(Qt::PlainText);
        t.prepare(QTransform(), police_);
        caracteres_.append(t);
    }
}

void EtiquetteTeX::dessine(int x, int y, QPainter& canvas) const
{
    canvas.save();
    canvas.setFont(police_);
    canvas.translate(x, y);
    if (angle_ % 3600 != 0)
        canvas.rotate(-angle_ / 10.0);
    bool texte = false;
    canvas.setPen(plumeTraits_);
    qsizetype k = 0;
    for (const ElementTeX& e : page_.elements) {
        if (e.genre == ElementTeX::Caractere) {
            if (!texte) {
                canvas.setPen(plumeTexte_);
                texte = true;
            }
            if (caracteres_.isEmpty())
                canvas.drawText(QPointF(e.position.x(), e.position.y() + page_.ligneDeBase), e.texte);
            else
                canvas.drawStaticText(QPointF(e.position), caracteres_[k++]);
            continue;
        }
        if (texte) {
            canvas.setPen(plumeTraits_);
            texte = false;
        }
        dessineTrait(canvas, e);
    }
    canvas.restore();
}

BoiteTeX MesureTeX(const QString& texte, const QFont& police, QPaintDevice* appareil)
{
    Metrique m(police, appareil);
    Boite total;
    metEnPage(texte, m, nullptr, &total);
    return versBoiteTeX(total, m);
}

QString LaTeXDuTexte(const QString& texte, bool symbole)
{
    Metrique m;
    EcrivainLaTeX ecrivain(symbole);
    parcourt(Accolades(texte), m, nullptr, nullptr, &ecrivain, nullptr);
    return ecrivain.termine();
}

QString LaTeXDuTexteBrut(const QString& texte)
{
    QString sortie;
    CaracteresLaTeX ecrit(sortie);
    for (int i = 0; i < texte.size();) {
        const int n = longueurCaractere(texte, i, int(texte.size()));
        ecrit.ajoute(QStringView(texte).mid(i, n));
        i += n;
    }
    return sortie;
}
