/*
 * Implements a small spreadsheet and the dialogs around it for sample values. FeuilleCalcul stores
 * three things in each cell item: the entered text, an optional exact value written by the
 * program, and a fit mark. Texts starting with '=' are evaluated by replacing range functions and
 * cell references with parenthesized numbers and passing the resulting text to EvalueChamp;
 * results are cached in calcul_ until an edit invalidates them. Edits go through fixeSansCalcul,
 * and recalcule must follow a batch of them to refresh the displayed texts. TEchant shows one
 * sheet per FeuilleValeurs in tabs, with x in column A and y in column B; its buttons and keys
 * read those columns for statistics, fit columns, histograms, saving, printing, fonts, decimals
 * and the clipboard. TInfoStat shows a StatistiquesDeux read-only and prints a picture of itself.
 */
#include "dialogs/feuille/echantillons.h"

#include <QDir>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/dialogues.h"
#include "dialogs/commun/etatsaisie.h"
#include "dialogs/commun/fiches.h"
#include "dialogs/commun/imprimante.h"
#include "expression/etat.h"
#include "expression/formatage.h"
#include "graph/base/etatgraphe.h"
#include "graph/derivees/GCOperUnaire.h"
#include "graph/fichiers/emplacements.h"
#include "graph/fichiers/fichiertexte.h"

namespace {

// The text entered or written into the cell; the text shown is separate and comes from recalcule,
// so "=A1+1" can show "3".
constexpr int RoleFormule = Qt::UserRole;
// The value the program wrote in the cell, and the mark of a cell of the fit's columns:
// both go when the cell changes.
constexpr int RoleValeur = Qt::UserRole + 1;
constexpr int RoleAjustement = Qt::UserRole + 2;

QString texteReel(double v)
{
    return QString::fromStdString(ReelVersTexte(v));
}

// The column of a letter name ("A" -> 0, "AA" -> 26).
int ColonneDuNom(const QString& nom)
{
    // Letters are read as a bijective base-26 number: "AB" gives 1*26+2 = 28, returned as 27.
    int c = 0;
    for (QChar ch : nom.toUpper())
        c = c * 26 + (ch.unicode() - 'A' + 1);
    return c - 1;
}

// The editor shows what was typed; what is typed goes through the sheet.
class DelegueFormule : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The editor opens on the stored entry, not on the result shown, so a formula is edited as
    // typed.
    void setEditorData(QWidget* editeur, const QModelIndex& index) const override
    {
        if (auto* ligne = qobject_cast<QLineEdit*>(editeur))
            ligne->setText(index.data(RoleFormule).toString());
    }
    // Nothing is written to the model directly. The entry goes through FeuilleCalcul::fixe, which
    // stores it and recalculates; the sheet is found as the parent given at construction.
    void setModelData(QWidget* editeur, QAbstractItemModel*, const QModelIndex& index) const override
    {
        auto* ligne = qobject_cast<QLineEdit*>(editeur);
        auto* feuille = qobject_cast<FeuilleCalcul*>(parent());
        // An entry left as it was changes nothing: a value the program wrote keeps its digits.
        if (ligne && feuille && ligne->text() != index.data(RoleFormule).toString())
            feuille->fixe(index.row(), index.column(), FormuleAnglaise(ligne->text()));
    }
};

// The number a cell that holds no formula gives. A comma stands for the decimal point where
// it makes a number ("4,5", as French spreadsheets copy it); a text that does not become a
// number stays a text.
bool NombreCellule(const QString& texte, double& v)
{
    // The plain reading runs first, so "2.5" or "1e3" parse as they are; the comma is swapped only
    // when that fails.
    bool ok = false;
    v = texte.toDouble(&ok);
    if (!ok && texte.contains(QLatin1Char(',')))
        v = QString(texte).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // An infinite or NaN result counts as no number, so the cell stays a text.
    return ok && std::isfinite(v);
}

}  // namespace

// The inverse of ColonneDuNom, built from the last letter up: 27 gives c = 28 and 'B', then c = 1
// and 'A', so "AB".
QString NomColonne(int colonne)
{
    QString nom;
    for (int c = colonne + 1; c > 0; c = (c - 1) / 26)
        nom.prepend(QChar('A' + (c - 1) % 26));
    return nom;
}

// Only entries whose trimmed text starts with '=' are translated; anything else, including a plain
// word like "somme", is returned unchanged.
QString FormuleAnglaise(const QString& saisie)
{
    if (!saisie.trimmed().startsWith(QLatin1Char('=')))
        return saisie;
    // The longer names first, so that "ecartypeP" is not cut by "ecartype".
    static const std::vector<std::pair<QRegularExpression, QString>> noms = [] {
        // The lookbehind keeps a name inside a longer identifier untouched, and the lookahead
        // requires an opening parenthesis. So "=somme(A1:A3)" becomes "=sum(A1:A3)", and a cell or
        // word without '(' stays. The matching is case-sensitive.
        static const char* const paires[][2] = {{"somme", "sum"},      {"moyenne", "average"}, {"ecartypeP", "stdevP"},
                                                {"varianceP", "varP"}, {"ecartype", "stdev"},  {"variance", "var"},
                                                {"racine", "sqrt"}};
        std::vector<std::pair<QRegularExpression, QString>> motifs;
        for (const auto& [francais, anglais] : paires)
            motifs.emplace_back(QRegularExpression(QStringLiteral("(?<![A-Za-z_])") + QString::fromLatin1(francais) +
                                                   QStringLiteral("(?=\\s*\\()")),
                                QString::fromLatin1(anglais));
        return motifs;
    }();
    QString texte = saisie;
    for (const auto& [motif, anglais] : noms)
        texte.replace(motif, anglais);
    return texte;
}

// ---------------------------------------------------------------------------------------

FeuilleCalcul::FeuilleCalcul(int lignes, int colonnes, QWidget* parent) : QTableWidget(lignes, colonnes, parent)
{
    // Headers carry the letter names that formulas use to refer to columns.
    for (int c = 0; c < colonnes; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem(NomColonne(c)));
    // The delegate's parent must be this sheet: setModelData finds the sheet through parent().
    setItemDelegate(new DelegueFormule(this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

// The stored entry; an empty string for a cell that has no item.
QString FeuilleCalcul::formule(int ligne, int colonne) const
{
    const QTableWidgetItem* i = item(ligne, colonne);
    return i ? i->data(RoleFormule).toString() : QString();
}

// The text shown, which for a formula is its result and not its entry.
QString FeuilleCalcul::texte(int ligne, int colonne) const
{
    const QTableWidgetItem* i = item(ligne, colonne);
    return i ? i->text() : QString();
}

bool FeuilleCalcul::valeur(int ligne, int colonne, double& v) const
{
    // The cache is rebuilt when an edit invalidated it, or when the grid size no longer matches
    // it, for example after rows were added without fixeSansCalcul.
    if (!calcul_.valide || calcul_.etats.size() != std::size_t(rowCount()) * std::size_t(columnCount()))
        calcule();
    return evalueCellule(ligne, colonne, v);
}

void FeuilleCalcul::calcule() const
{
    const std::size_t n = std::size_t(rowCount()) * std::size_t(columnCount());
    // Every state is reset; the other arrays are only resized, and their old contents are
    // overwritten before they are read as Fait.
    calcul_.etats.assign(n, Calcul::AFaire);
    calcul_.tours.resize(n);
    calcul_.valeurs.resize(n);
    calcul_.oks.resize(n);
    // Each round computes every formula not yet done, in one direction then the other, a
    // cut staying a failure for the rest of its round: a chain longer than the depth limit is
    // done from its far end first, whichever way it runs.
    const std::size_t colonnes = std::size_t(columnCount());
    // restants starts above n so the first round may always be followed by another. Rounds
    // alternate forward and backward. Example: with 250 cells in a chain, each referring to the
    // one before, the backward round cuts at depth 100 and finishes the near end first. The next
    // forward round then completes the rest from those finished cells.
    for (std::size_t restants = n + 1, tour = 0;; ++tour) {
        ++calcul_.tour;
        std::size_t coupes = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t k = tour % 2 == 0 ? i : n - 1 - i;
            double v = 0;
            if (calcul_.etats[k] != Calcul::Fait)
                evalue(int(k / colonnes), int(k % colonnes), v, 0);
            coupes += calcul_.etats[k] == Calcul::Coupe;
        }
        // The rounds stop once nothing is cut, or once a round cuts no fewer cells than the round
        // before and so made no progress.
        if (coupes == 0 || coupes >= restants)
            break;
        restants = coupes;
    }
    calcul_.valide = true;
}

bool FeuilleCalcul::evalueCellule(int ligne, int colonne, double& v) const
{
    // A new round number lets a cell cut in an earlier pass be tried again here rather than fail
    // at once.
    ++calcul_.tour;
    return evalue(ligne, colonne, v, 0);
}

bool FeuilleCalcul::evalue(int ligne, int colonne, double& v, int profondeur) const
{
    // A reference outside the grid, or to a cell with no item, fails.
    if (ligne < 0 || colonne < 0 || ligne >= rowCount() || colonne >= columnCount())
        return false;
    const QTableWidgetItem* ici = item(ligne, colonne);
    if (!ici)
        return false;
    const QString f = ici->data(RoleFormule).toString().trimmed();
    if (!f.startsWith(QLatin1Char('='))) {
        // A value written by the program wins over its rounded text; otherwise the entry is read
        // as a number.
        if (const QVariant ecrite = ici->data(RoleValeur); ecrite.isValid()) {
            v = ecrite.toDouble();
            return true;
        }
        return NombreCellule(f, v);
    }
    const std::size_t k = std::size_t(ligne) * std::size_t(columnCount()) + std::size_t(colonne);
    switch (calcul_.etats[k]) {
    case Calcul::Fait:
        v = calcul_.valeurs[k];
        return calcul_.oks[k];
    case Calcul::EnCours:
        return false;   // a formula that refers to itself, through others or not
    case Calcul::Coupe:
        // A cell cut in this same round fails at once rather than recurse again.
        if (calcul_.tours[k] == calcul_.tour)
            return false;
        break;
    case Calcul::AFaire:
        break;
    }
    // Past depth 100 the cell is marked as cut. Every caller further up the stack sees coupures
    // change and stores itself as Coupe rather than Fait, so a result built over a cut is
    // recomputed later.
    if (profondeur > 100) {
        ++calcul_.coupures;
        calcul_.etats[k] = Calcul::Coupe;
        calcul_.tours[k] = calcul_.tour;
        return false;
    }
    calcul_.etats[k] = Calcul::EnCours;
    const int coupures = calcul_.coupures;
    bool ok = true;
    // A value is inserted in parentheses with every digit, so a negative value stays one operand:
    // with A1 = -2, "B1-A1" becomes "B1-(-2)".
    const auto nombre = [](double x) { return QStringLiteral("(") + QString::fromStdString(ReelExact(x)) + QLatin1Char(')'); };
    QString texte = f.mid(1);
    // Functions of a range, computed here.
    static const QRegularExpression plage(
        QStringLiteral("(?<![A-Za-z_])(sum|average|stdevp|stdev|varp|var)\\s*\\(\\s*([A-Za-z]{1,2})(\\d+)\\s*:\\s*([A-Za-z]{1,2})(\\d+)\\s*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    // Each match is replaced by a number, so the search restarts on the new text; a failure stops
    // the loop.
    for (QRegularExpressionMatch m = plage.match(texte); ok && m.hasMatch(); m = plage.match(texte)) {
        const int c1 = ColonneDuNom(m.captured(2)), l1 = m.captured(3).toInt() - 1;
        const int c2 = ColonneDuNom(m.captured(4)), l2 = m.captured(5).toInt() - 1;
        std::vector<double> valeurs;
        // The bounds may be given in either order ("A5:A1" equals "A1:A5") and are cut at the
        // grid's edge. Cells that do not give a number, such as empty or text cells, are left out.
        for (int l = std::min(l1, l2); l <= std::max(l1, l2) && l < rowCount(); ++l)
            for (int c = std::min(c1, c2); c <= std::max(c1, c2) && c < columnCount(); ++c) {
                double x = 0;
                if (evalue(l, c, x, profondeur + 1))
                    valeurs.push_back(x);
            }
        const QString nom = m.captured(1).toLower();
        double moyenne = 0, ecart = 0, resultat = 0;
        // The sum is rebuilt as mean times count: for 1, 2 and 3, the mean 2 times 3 gives 6.
        MoyenneEcartType(valeurs, moyenne, ecart);
        const double n = double(valeurs.size());
        if (nom == QLatin1String("sum"))
            resultat = moyenne * n;
        else if (nom == QLatin1String("average"))
            resultat = moyenne, ok = n > 0;
        else if (nom == QLatin1String("stdevp") || nom == QLatin1String("varp"))
            resultat = nom == QLatin1String("varp") ? ecart * ecart : ecart, ok = n > 0;
        else   // sample deviation and variance
            resultat = n > 1 ? ecart * ecart * n / (n - 1) : 0, resultat = nom == QLatin1String("stdev") ? std::sqrt(resultat) : resultat,
            ok = n > 1;
        texte.replace(m.capturedStart(), m.capturedLength(), nombre(resultat));
    }
    // Cells.
    static const QRegularExpression cellule(QStringLiteral("(?<![A-Za-z_0-9])([A-Za-z]{1,2})(\\d+)(?![A-Za-z0-9_(])"));
    for (QRegularExpressionMatch m = cellule.match(texte); ok && m.hasMatch(); m = cellule.match(texte)) {
        double x = 0;
        // Rows are numbered from 1 in formulas, so "A3" is row index 2, column 0.
        ok = evalue(m.captured(2).toInt() - 1, ColonneDuNom(m.captured(1)), x, profondeur + 1);
        texte.replace(m.capturedStart(), m.capturedLength(), nombre(x));
    }
    // The text now holds only numbers and operators; EvalueChamp gives the final value.
    ok = ok && EvalueChamp(texte, v);
    // A cut anywhere below this cell during its evaluation leaves it as Coupe, so the round loop
    // in calcule retries it.
    calcul_.etats[k] = calcul_.coupures == coupures ? Calcul::Fait : Calcul::Coupe;
    calcul_.tours[k] = calcul_.tour;
    calcul_.valeurs[k] = v;
    calcul_.oks[k] = ok;
    return ok;
}

// Builds the text a cell shows. With decimales at 2, 3.14159 shows "3.14". A non-formula cell
// shows its entry unless decimales is set and the entry is a number. A failed formula shows
// "#ERREUR".
QString FeuilleCalcul::montre(int ligne, int colonne) const
{
    const QString f = formule(ligne, colonne);
    double v = 0;
    const bool ok = evalueCellule(ligne, colonne, v);
    if (!f.trimmed().startsWith(QLatin1Char('=')))
        return ok && decimales >= 0 ? QString::number(v, 'f', decimales) : f;
    if (!ok)
        return QStringLiteral("#ERREUR");
    return decimales >= 0 ? QString::number(v, 'f', decimales) : texteReel(v);
}

// The sheet only grows. New columns get their letter headers; rows need none.
void FeuilleCalcul::agrandit(int lignes, int colonnes)
{
    if (lignes > rowCount())
        setRowCount(lignes);
    if (colonnes > columnCount()) {
        const int avant = columnCount();
        setColumnCount(colonnes);
        for (int c = avant; c < colonnes; ++c)
            setHorizontalHeaderItem(c, new QTableWidgetItem(NomColonne(c)));
    }
}

// Stores an entry without recalculating; callers run recalcule once after a batch. The grid grows
// first so the position exists.
void FeuilleCalcul::fixeSansCalcul(int ligne, int colonne, const QString& saisie)
{
    agrandit(ligne + 1, colonne + 1);
    QTableWidgetItem* i = item(ligne, colonne);
    if (!i) {
        i = new QTableWidgetItem;
        setItem(ligne, colonne, i);
    }
    calcul_.valide = false;
    i->setData(RoleFormule, saisie);
    // Clearing the written value and the fit mark means a cell typed over is read from its new
    // text, and a later fit will not clear it.
    i->setData(RoleValeur, QVariant());
    i->setData(RoleAjustement, QVariant());
    i->setText(saisie);
}

void FeuilleCalcul::fixeValeur(int ligne, int colonne, double v)
{
    // The text shows the program's short form while RoleValeur keeps the exact double. It is set
    // after fixeSansCalcul because that call clears it.
    fixeSansCalcul(ligne, colonne, texteReel(v));
    item(ligne, colonne)->setData(RoleValeur, v);
}

void FeuilleCalcul::fixeAjustement(int ligne, int colonne, const QString& formule)
{
    fixeSansCalcul(ligne, colonne, formule);
    // Set after fixeSansCalcul, which clears the mark.
    item(ligne, colonne)->setData(RoleAjustement, true);
}

bool FeuilleCalcul::estAjustement(int ligne, int colonne) const
{
    const QTableWidgetItem* i = item(ligne, colonne);
    return i && i->data(RoleAjustement).toBool();
}

// Only existing items are emptied; an empty entry then reads as no number.
void FeuilleCalcul::vide(const QTableWidgetSelectionRange& plage)
{
    for (int l = plage.topRow(); l <= plage.bottomRow(); ++l)
        for (int c = plage.leftColumn(); c <= plage.rightColumn(); ++c)
            if (item(l, c))
                fixeSansCalcul(l, c, QString());
}

void FeuilleCalcul::keyPressEvent(QKeyEvent* e)
{
    // Delete and Backspace clear the selected ranges only outside cell editing, and all ranges are
    // cleared before a single recalculation.
    if ((e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) && e->modifiers() == Qt::NoModifier &&
        state() != EditingState) {
        for (const QTableWidgetSelectionRange& p : selectedRanges())
            vide(p);
        recalcule();
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void FeuilleCalcul::fixe(int ligne, int colonne, const QString& saisie)
{
    fixeSansCalcul(ligne, colonne, saisie);
    recalcule();
}

void FeuilleCalcul::recalcule()
{
    // Blocks the sheet's own signals while every cell text is rewritten below.
    const QSignalBlocker bloque(this);
    calcule();
    for (int l = 0; l < rowCount(); ++l)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* i = item(l, c)) {
                const QString f = i->data(RoleFormule).toString();
                // Formula cells, and every cell while a decimal count is set, show montre; other
                // cells show their entry.
                if (f.trimmed().startsWith(QLatin1Char('=')) || decimales >= 0)
                    i->setText(montre(l, c));
                else
                    i->setText(f);
            }
    viewport()->update();
}

void FeuilleCalcul::fixeTitreColonne(int colonne, const QString& titre)
{
    // The column is created if needed; its header becomes, for example, "C Prévisions".
    agrandit(1, colonne + 1);
    horizontalHeaderItem(colonne)->setText(NomColonne(colonne) + QLatin1Char(' ') + titre);
    ajusteColonne(colonne);
}

void FeuilleCalcul::ajusteColonne(int colonne)
{
    // Widens to fit the header but never narrows, so a column the user widened keeps its width.
    const int largeur = horizontalHeader()->sectionSizeHint(colonne);
    if (columnWidth(colonne) < largeur)
        setColumnWidth(colonne, largeur);
}

// ---------------------------------------------------------------------------------------

TEchant::TEchant(const std::vector<FeuilleValeurs>& feuilles, QWidget* parent) : QDialog(parent), sources_(feuilles)
{
    setObjectName(QStringLiteral("Echant"));
    setWindowTitle(QStringLiteral("Echantillon de valeurs"));
    AppliqueCouleurFiche(this);
    onglets = Nomme(new QTabWidget(this), "F1Book");
    for (const FeuilleValeurs& f : feuilles) {
        // x and y are paired only up to the shorter of the two.
        const int n = int(std::min(f.x.size(), f.y.size()));
        // At least 21 rows, with 20 empty rows under the data, and 6 columns.
        auto* grille = new FeuilleCalcul(std::max(n, 1) + 20, 6, onglets);
        for (int l = 0; l < n; ++l) {
            grille->fixeValeur(l, 0, f.x[std::size_t(l)]);
            grille->fixeValeur(l, 1, f.y[std::size_t(l)]);
        }
        grille->fixeTitreColonne(0, f.titreX);
        grille->fixeTitreColonne(1, f.titreY);
        onglets->addTab(grille, f.titre.isEmpty() ? QStringLiteral("Feuille %1").arg(onglets->count() + 1) : f.titre);
        grille->setContextMenuPolicy(Qt::CustomContextMenu);
        // TabMenuF1 is read when the menu is requested, not when connected, so building it after
        // this loop is enough.
        connect(grille, &QWidget::customContextMenuRequested, this,
                [this, grille](const QPoint& p) { TabMenuF1->popup(grille->viewport()->mapToGlobal(p)); });
    }
    TabMenuF1 = new QMenu(this);
    const char* const entrees[3] = {"&Prévisions", "&Résidus", "&Ecarts standardisés"};
    for (int k = 0; k < 3; ++k)
        connect(TabMenuF1->addAction(QString::fromUtf8(entrees[k])), &QAction::triggered, this, [this, k] { Previsions(k); });

    ButImprim = Nomme(new QPushButton(QStringLiteral(" &Imprimer"), this), "ButImprim");
    ButFin = Nomme(new QPushButton(QStringLiteral(" &Quitter"), this), "ButFin");
    Butsave = Nomme(new QPushButton(QStringLiteral(" &Sauver   "), this), "Butsave");
    ButFont = Nomme(new QPushButton(QStringLiteral(" &Fontes   "), this), "ButFont");
    ButHist = Nomme(new QPushButton(QStringLiteral("&Histogrammes"), this), "ButHist");
    ButStat = Nomme(new QPushButton(QStringLiteral("S&tatistiques"), this), "ButStat");
    ButFormat = Nomme(new QPushButton(QStringLiteral("Format &Nb"), this), "ButFormat");
    auto* boutons = new QHBoxLayout;
    for (QPushButton* b : {ButStat, ButHist, ButFormat, ButFont, Butsave, ButImprim, ButFin}) {
        // None of these buttons becomes the default, so Enter does not press one.
        b->setAutoDefault(false);
        boutons->addWidget(b);
    }
    auto* pile = new QVBoxLayout(this);
    pile->addLayout(boutons);
    pile->addWidget(onglets);
    connect(ButFin, &QPushButton::clicked, this, &QDialog::accept);
    connect(Butsave, &QPushButton::clicked, this, &TEchant::butsaveClick);
    connect(ButStat, &QPushButton::clicked, this, &TEchant::ButStatClick);
    connect(ButHist, &QPushButton::clicked, this, &TEchant::ButHistClick);
    connect(ButImprim, &QPushButton::clicked, this, &TEchant::ButImprimClick);
    connect(ButFont, &QPushButton::clicked, this, &TEchant::ButFontClick);
    connect(ButFormat, &QPushButton::clicked, this, &TEchant::ButFormatClick);
    resize(640, 480);
    AideParF1(this, QStringLiteral("feuille.html"));
}

// The current tab's sheet, or null when there are no tabs.
FeuilleCalcul* TEchant::feuille() const { return qobject_cast<FeuilleCalcul*>(onglets->currentWidget()); }
FeuilleCalcul* TEchant::feuille(int indice) const { return qobject_cast<FeuilleCalcul*>(onglets->widget(indice)); }
int TEchant::nombreFeuilles() const { return onglets->count(); }

// Collects the rows where both column A and column B give a number, skipping all others, and
// optionally records which rows those were.
void TEchant::colonnesXY(std::vector<double>& x, std::vector<double>& y, std::vector<int>* lignes) const
{
    x.clear();
    y.clear();
    if (lignes)
        lignes->clear();
    FeuilleCalcul* f = feuille();
    if (!f)
        return;
    for (int l = 0; l < f->rowCount(); ++l) {
        double a = 0, b = 0;
        if (f->valeur(l, 0, a) && f->valeur(l, 1, b)) {
            x.push_back(a);
            y.push_back(b);
            if (lignes)
                lignes->push_back(l);
        }
    }
}

// A single range gives "left;right;" per row, skipping the middle columns, or the left column's
// text alone when it is one column wide. Two or more ranges pair the left columns of the first two
// ranges up to the shorter one: A1:A3 with C1:C5 gives three lines.
QStringList TEchant::lignesSelection() const
{
    QStringList lignes;
    FeuilleCalcul* f = feuille();
    const QList<QTableWidgetSelectionRange> plages = f ? f->selectedRanges() : QList<QTableWidgetSelectionRange>();
    if (plages.isEmpty())
        return lignes;
    const QTableWidgetSelectionRange& p = plages[0];
    if (plages.size() == 1) {
        for (int l = p.topRow(); l <= p.bottomRow(); ++l)
            lignes << (p.leftColumn() < p.rightColumn()
                           ? f->texte(l, p.leftColumn()) + QLatin1Char(';') + f->texte(l, p.rightColumn()) + QLatin1Char(';')
                           : f->texte(l, p.leftColumn()));
        return lignes;
    }
    const QTableWidgetSelectionRange& q = plages[1];
    const int n = std::min(p.rowCount(), q.rowCount());
    for (int k = 0; k < n; ++k)
        lignes << f->texte(p.topRow() + k, p.leftColumn()) + QLatin1Char(';') + f->texte(q.topRow() + k, q.leftColumn()) +
                      QLatin1Char(';');
    return lignes;
}

void TEchant::butsaveClick()
{
    const QStringList lignes = lignesSelection();
    if (lignes.isEmpty()) {
        interlocuteur().message(QStringLiteral("Sélectionner d'abord les cellules à sauver."));
        return;
    }
    QString chemin = boitesSaisie().choisitFichierEcriture(this, QStringLiteral("Sauver"),
                                                           QDir(DossierPropose()).filePath(QStringLiteral("valeurs.txt")),
                                                           QStringLiteral("*.txt"), QStringLiteral("txt"));
    if (chemin.isEmpty())
        return;
    const QFileInfo info(chemin);
    if (info.suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) != 0) {
        // Another extension is replaced: the file dialog asked about the name typed, not
        // about this one.
        chemin = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".txt");
        if (!RemplacementAccepte(chemin))
            return;
    }
    // The lines are written as built by lignesSelection; a write failure is shown as its message.
    const EcritureTexte e = EcritFichierTexte(chemin, lignes);
    if (!e.ok)
        interlocuteur().message(e.erreur);
}

void TEchant::ButStatClick()
{
    std::vector<double> x, y;
    colonnesXY(x, y);
    if (x.empty()) {
        interlocuteur().message(QStringLiteral("Aucune valeur"));
        return;
    }
    // The statistics cover the pairs of the current sheet only.
    TInfoStat info(StatistiquesDeuxColonnes(x, y, contexteCalcul().Epsilon), this);
    info.exec();
}

void TEchant::Previsions(int entree)
{
    FeuilleCalcul* f = feuille();
    if (!f)
        return;
    // The rows the statistics read, and only those, get their formula.
    std::vector<double> x, y;
    std::vector<int> lignes;
    colonnesXY(x, y, &lignes);
    // Example: with A = 2 and B = 1, row 3 gets "=(2)*A3+(1)" for predictions, or "=B3-(2)*A3-(1)"
    // for residuals.
    const StatistiquesDeux s = StatistiquesDeuxColonnes(x, y, contexteCalcul().Epsilon);
    if (!s.droiteDefinie) {
        interlocuteur().message(x.empty() ? QStringLiteral("Aucune valeur")
                                          : QStringLiteral("Ajustement affine impossible : les abscisses sont toutes égales."));
        return;
    }
    const QString a = texteReel(s.A), b = texteReel(s.B), et = texteReel(s.s);
    // The column of a single selection that ends at C or beyond, else C: never A or B,
    // which hold the data.
    const QList<QTableWidgetSelectionRange> plages = f->selectedRanges();
    const int c = plages.size() == 1 && plages[0].rightColumn() >= 2 ? plages[0].rightColumn() : 2;
    const char* const titres[3] = {" Prévisions ", " Résidus ", " Ecarts standardisés "};
    // The rows no longer read lose what an earlier fit wrote there: the column is of this fit
    // only.
    std::vector<char> lue(std::size_t(f->rowCount()), 0);
    for (const int l : lignes)
        lue[std::size_t(l)] = 1;
    for (int l = 0; l < f->rowCount(); ++l)
        if (!lue[std::size_t(l)] && f->estAjustement(l, c))
            f->fixeSansCalcul(l, c, QString());
    for (const int l : lignes) {
        const QString i = QString::number(l + 1);
        QString formule;
        if (entree == 0)
            formule = QStringLiteral("=(") + a + QStringLiteral(")*A") + i + QStringLiteral("+(") + b + QLatin1Char(')');
        else if (entree == 1)
            formule = QStringLiteral("=B") + i + QStringLiteral("-(") + a + QStringLiteral(")*A") + i + QStringLiteral("-(") + b +
                      QLatin1Char(')');
        else if (s.s <= contexteCalcul().Epsilon)
            formule = QStringLiteral("Erreur (div. par 0)");
        else
            formule = QStringLiteral("=(B") + i + QStringLiteral("-(") + a + QStringLiteral(")*A") + i + QStringLiteral("-(") +
                      b + QStringLiteral("))/") + et;
        // Each formula is marked as a fit cell, so a later fit can clear exactly these cells; one
        // recalculation follows the whole column.
        f->fixeAjustement(l, c, formule);
    }
    f->fixeTitreColonne(c, QString::fromUtf8(titres[entree]));
    f->recalcule();
}

void TEchant::ButHistClick()
{
    const int indice = onglets->currentIndex();
    // Tabs were added in the order of sources_, so the tab index picks the matching source. The
    // weak pointer gives null once the curve is gone.
    const std::shared_ptr<GCCourbe> mere = indice >= 0 ? sources_[std::size_t(indice)].courbe.lock() : nullptr;
    if (!mere) {
        interlocuteur().message(QStringLiteral("La courbe de cette feuille n'existe plus."));
        return;
    }
    QString titre;
    // p[3] at "0" means counts, otherwise frequencies; p[4] at "0" means abscissas, otherwise
    // ordinates (see the labels below).
    std::array<QString, 6> p{QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("0"),
                             QStringLiteral("1"), QString()};
    bool variables = false;
    int cumul = 0;
    if (!SaisieHisto(titre, p, variables, cumul, this))
        return;
    double debut = 0, fin = 10, w = 0;
    EvalueChamp(p[0], debut);
    EvalueChamp(p[1], fin);
    EvalueChamp(p[2], w);
    if (p[5].isEmpty() && !(w > 0)) {
        // Equal classes of width 0: ten classes over the range, stored as the width drawn.
        w = (fin - debut) / 10;
        p[2] = texteReel(w);
    }
    auto c = std::make_shared<GCOperUnaire>(QLatin1Char('U'), 41, mere->NumeroFenetre, nouveauNumero());
    c->NouvelIdentifiant();
    c->CopieMere(*mere);
    c->FixeParametres(p);
    c->FixeSousType(cumul);
    c->FixeAleatoire(variables);
    c->GCCourbe::FixeLibelles(titre + mere->Nom,
                              (p[3] == QLatin1String("0") ? QStringLiteral("Effectifs") : QStringLiteral("Fréquences")) +
                                  QStringLiteral(" des ") +
                                  (p[4] == QLatin1String("0") ? QStringLiteral("abscisses") : QStringLiteral("ordonnées")));
    c->Couleur = mere->Couleur;
    c->Epaisseur = mere->Epaisseur;
    if (histogrammeVersFenetre)
        histogrammeVersFenetre(c, debut - w, fin + w);
}

void TEchant::ButImprimClick()
{
    FeuilleCalcul* f = feuille();
    if (!f)
        return;
    QPrinter imprimante(QPrinter::HighResolution);
    if (!ChoisitImprimante(this, imprimante))
        return;
    QString html = QStringLiteral("<h3>") + onglets->tabText(onglets->currentIndex()).toHtmlEscaped() +
                   QStringLiteral("</h3><table border=1 cellspacing=0 cellpadding=2><tr>");
    // derniere starts at 0, so the first row is always printed, even on an empty sheet.
    int derniere = 0;
    for (int l = 0; l < f->rowCount(); ++l)
        for (int c = 0; c < f->columnCount(); ++c)
            if (!f->texte(l, c).isEmpty())
                derniere = std::max(derniere, l);
    for (int c = 0; c < f->columnCount(); ++c)
        html += QStringLiteral("<th>") + f->horizontalHeaderItem(c)->text().toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    for (int l = 0; l <= derniere; ++l) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < f->columnCount(); ++c)
            html += QStringLiteral("<td>") + f->texte(l, c).toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    QTextDocument document;
    document.setHtml(html + QStringLiteral("</table>"));
    document.print(&imprimante);
}

void TEchant::ButFontClick()
{
    bool ok = false;
    // The dialog starts from this window's font; the chosen font goes to every sheet.
    const QFont fonte = QFontDialog::getFont(&ok, font(), this, QStringLiteral("Fontes"));
    if (ok)
        for (int k = 0; k < nombreFeuilles(); ++k) {
            FeuilleCalcul* f = feuille(k);
            f->setFont(fonte);
            for (int c = 0; c < f->columnCount(); ++c)
                f->ajusteColonne(c);
        }
}

void TEchant::ButFormatClick()
{
    FeuilleCalcul* f = feuille();
    if (!f)
        return;
    bool ok = false;
    // From -1 to 15 decimals; -1 returns to the program's own number format.
    const int d = QInputDialog::getInt(this, QStringLiteral("Format Nb"),
                                       QStringLiteral("Nombre de décimales (-1 : format du programme) :"), f->decimales, -1,
                                       15, 1, &ok);
    if (ok) {
        f->decimales = d;
        f->recalcule();
    }
}

// Copies the first selected range as shown: tabs between columns and newlines between rows. When
// cutting, the cells are emptied after copying.
void TEchant::copie(bool couper)
{
    FeuilleCalcul* f = feuille();
    const QList<QTableWidgetSelectionRange> plages = f ? f->selectedRanges() : QList<QTableWidgetSelectionRange>();
    if (plages.isEmpty())
        return;
    const QTableWidgetSelectionRange& p = plages[0];
    QStringList lignes;
    for (int l = p.topRow(); l <= p.bottomRow(); ++l) {
        QStringList cellules;
        for (int c = p.leftColumn(); c <= p.rightColumn(); ++c)
            cellules << f->texte(l, c);
        lignes << cellules.join(QLatin1Char('\t'));
    }
    QApplication::clipboard()->setText(lignes.join(QLatin1Char('\n')));
    if (couper) {
        f->vide(p);
        f->recalcule();
    }
}

void TEchant::colle()
{
    FeuilleCalcul* f = feuille();
    if (!f || f->currentRow() < 0)
        return;
    const QString texte = QApplication::clipboard()->text();
    QStringList lignes = texte.split(QLatin1Char('\n'));
    // A final newline would otherwise add an empty row.
    if (!lignes.isEmpty() && lignes.back().isEmpty())
        lignes.removeLast();
    // Columns part at tabs; in a block without tabs, at ";" (the sheet's own saves, the files
    // of French spreadsheets, whose decimal commas the cells read), which may also end a line.
    const bool pointVirgule = !texte.contains(QLatin1Char('\t')) && texte.contains(QLatin1Char(';'));
    std::vector<QStringList> cellules;
    qsizetype largeur = 0;
    for (const QString& l : lignes) {
        if (pointVirgule) {
            QString champs = l.trimmed();
            if (champs.endsWith(QLatin1Char(';')))
                champs.chop(1);
            cellules.push_back(champs.split(QLatin1Char(';')));
        } else {
            cellules.push_back(l.split(QLatin1Char('\t')));
        }
        largeur = std::max(largeur, cellules.back().size());
    }
    // The sheet grows once to hold the whole block: grown a row or a column at a time, each
    // step would lay out its headers again.
    const int ligne = f->currentRow(), colonne = f->currentColumn();
    f->agrandit(ligne + int(cellules.size()), colonne + int(largeur));
    for (std::size_t k = 0; k < cellules.size(); ++k)
        for (qsizetype c = 0; c < cellules[k].size(); ++c)
            f->fixeSansCalcul(ligne + int(k), colonne + int(c), FormuleAnglaise(cellules[k][c].trimmed()));
    f->recalcule();
}

void TEchant::keyPressEvent(QKeyEvent* e)
{
    // Ctrl+X cuts and Ctrl+C copies; both go through copie.
    if (e->modifiers() == Qt::ControlModifier && (e->key() == Qt::Key_C || e->key() == Qt::Key_X)) {
        copie(e->key() == Qt::Key_X);
        return;
    }
    if (e->modifiers() == Qt::ControlModifier && e->key() == Qt::Key_V) {
        colle();
        return;
    }
    QDialog::keyPressEvent(e);
}

// ---------------------------------------------------------------------------------------

TInfoStat::TInfoStat(const StatistiquesDeux& s, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InfoStat"));
    setWindowTitle(QStringLiteral("Informations statistiques"));
    AppliqueCouleurFiche(this);
    const auto champ = [this](const char* nom, const QString& texte) {
        auto* e = Nomme(new QLineEdit(texte, this), nom);
        e->setReadOnly(true);
        return e;
    };
    // Shown where a value is undefined: r when rDefini is false, the line when there is no fit,
    // and the residual deviation also when n is 2 or less.
    const QString nc = QStringLiteral("n.c.");
    edminx = champ("edminx", texteReel(s.minX)), edminy = champ("edminy", texteReel(s.minY));
    edmaxx = champ("edmaxx", texteReel(s.maxX)), edmaxy = champ("edmaxy", texteReel(s.maxY));
    edmoyx = champ("edmoyx", texteReel(s.moyX)), edmoyy = champ("edmoyy", texteReel(s.moyY));
    edetx = champ("edetx", texteReel(s.sX)), edety = champ("edety", texteReel(s.sY));
    edmex = champ("edmex", texteReel(s.medX)), edmey = champ("edmey", texteReel(s.medY));
    edcov = champ("edcov", texteReel(s.covariance));
    edrho = champ("edrho", s.rDefini ? texteReel(s.r) : nc);
    edetres = champ("edetres", s.droiteDefinie && s.n > 2 ? texteReel(s.s) : nc);
    eddte = champ("eddte", s.droiteDefinie ? QStringLiteral("Y= ") + texteReel(s.A) + QStringLiteral("X+ ") + texteReel(s.B) : nc);
    auto* grille = new QGridLayout;
    grille->addWidget(new QLabel(QStringLiteral("Abscisses X"), this), 0, 1);
    grille->addWidget(new QLabel(QStringLiteral("Ordonnées Y"), this), 0, 2);
    const char* const rangs[5] = {"Minimum", "Maximum", "Moyenne", "Ecart type", "Médiane"};
    QLineEdit* const champs[5][2] = {{edminx, edminy}, {edmaxx, edmaxy}, {edmoyx, edmoyy}, {edetx, edety}, {edmex, edmey}};
    for (int r = 0; r < 5; ++r) {
        grille->addWidget(new QLabel(QString::fromUtf8(rangs[r]), this), r + 1, 0);
        grille->addWidget(champs[r][0], r + 1, 1);
        grille->addWidget(champs[r][1], r + 1, 2);
    }
    const std::pair<const char*, QLineEdit*> bas[4] = {{"Covariance Cov(X,Y) = ", edcov},
                                                       {"Coeff. de régression  r(X,Y) = ", edrho},
                                                       {"Ecart type des résidus = ", edetres},
                                                       {"Ajustement affine : ", eddte}};
    for (int k = 0; k < 4; ++k) {
        grille->addWidget(new QLabel(QString::fromUtf8(bas[k].first), this), 6 + k, 0);
        grille->addWidget(bas[k].second, 6 + k, 1, 1, 2);
    }
    Imp = Nomme(new QPushButton(QStringLiteral("  &Imprimer"), this), "Imp");
    auto* fermer = Nomme(new QPushButton(QStringLiteral("&Fermer"), this), "ButFin");
    grille->addWidget(Imp, 10, 1);
    grille->addWidget(fermer, 10, 2);
    setLayout(grille);
    connect(Imp, &QPushButton::clicked, this, &TInfoStat::ImpClick);
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
    AideParF1(this, QStringLiteral("feuille.html#boutons"));
}

void TInfoStat::ImpClick()
{
    QPrinter imprimante(QPrinter::HighResolution);
    if (!ChoisitImprimante(this, imprimante))
        return;
    QPainter peintre(&imprimante);
    const QPixmap image = grab();
    const QRect page = peintre.viewport();
    // Scaled to fit the page while keeping proportions: a 400x300 image on a 4000x6000 page gets
    // min(10, 20) = 10, so 4000x3000.
    const double echelle = std::min(double(page.width()) / image.width(), double(page.height()) / image.height());
    peintre.drawPixmap(QRect(0, 0, int(image.width() * echelle), int(image.height() * echelle)), image);
}

TEchant* MontreEchantillons(const std::vector<FeuilleValeurs>& feuilles, QWidget* parent)
{
    // Modeless and deleted when closed; the pointer returned is valid only until then.
    auto* e = new TEchant(feuilles, parent);
    e->setAttribute(Qt::WA_DeleteOnClose);
    e->show();
    return e;
}
