/*
 * Edits the initial value, increment and maximum of each of the ten parameters in a ten-row grid,
 * taken from the shared input state that etatSaisie() returns. The constructor copies the three
 * arrays into text cells, one row per parameter. ButOKClick reads every cell back through
 * EvalueChamp into local arrays. It writes the shared state only when all thirty cells pass, so a
 * refused value or Annuler leaves the state as it was.
 */
#include "dialogs/reglages/parametresauto.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/etatsaisie.h"
#include "dialogs/commun/fiches.h"
#include "expression/formatage.h"
#include "graph/base/etatgraphe.h"

Tparaauto::Tparaauto(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("paraauto"));
    setWindowTitle(QStringLiteral("Saisie automatique des paramètres"));
    AppliqueCouleurFiche(this);
    AideParF1(this, QStringLiteral("parametres.html#familles"));

    // Ten rows, one per parameter; the three columns are in the order initial, increment, maximum,
    // and ButOKClick reads them by these indices (0, 1, 2).
    StringGrid1 = new QTableWidget(10, 3, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Valeur initiale"), QStringLiteral("Incrément"), QStringLiteral("Valeur maximale")});
    QStringList titres;
    const EtatSaisie& e = etatSaisie();
    for (int i = 0; i < 10; ++i) {
        titres << TitreParametre(i);
        // The three values of row i, in column order, each turned into cell text by ReelVersTexte.
        const double valeurs[3] = {e.ValeurInitialeParametre[i], e.IncrementAutoParametre[i],
                                   e.MaximumAutoParametre[i]};
        for (int c = 0; c < 3; ++c)
            StringGrid1->setItem(i, c, new QTableWidgetItem(QString::fromStdString(ReelVersTexte(valeurs[c]))));
    }
    StringGrid1->setVerticalHeaderLabels(titres);

    ButOK = new QPushButton(QStringLiteral("&Confirmer"), this);
    ButOK->setObjectName(QStringLiteral("ButOK"));
    ButOK->setDefault(true);
    BitBtn1 = new QPushButton(QStringLiteral("   Annuler"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    connect(ButOK, &QPushButton::clicked, this, &Tparaauto::ButOKClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);

    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(ButOK);
    bas->addWidget(BitBtn1);
    auto* pile = new QVBoxLayout(this);
    pile->addWidget(StringGrid1);
    pile->addLayout(bas);
    // Every column as wide as its header and its values, the grid wide enough to show them
    // all without scrolling.
    StringGrid1->resizeColumnsToContents();
    // Width for the grid: the row header, the frame on both sides and room for a vertical scroll
    // bar, then every column added below. For example, a 30-pixel header, 1-pixel frames, a
    // 16-pixel scroll bar and three 100-pixel columns give 348.
    int largeur = StringGrid1->verticalHeader()->sizeHint().width() + 2 * StringGrid1->frameWidth() +
                  StringGrid1->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < StringGrid1->columnCount(); ++c)
        largeur += StringGrid1->columnWidth(c);
    StringGrid1->setMinimumWidth(largeur);
    // The window is 24 pixels wider than the grid's minimum, but never narrower than 440. With the
    // 348 above, max(440, 372) keeps 440.
    resize(std::max(440, largeur + 24), 380);
}

void Tparaauto::ButOKClick()
{
    // The values gather here first, so nothing reaches the shared state until every row has
    // passed.
    std::array<double, 10> initiales{}, increments{}, maxima{};
    for (int i = 0; i < 10; ++i) {
        // Reads cell (i, c): a missing cell counts as empty text. On failure it selects that cell,
        // shows the message naming the value, and returns false.
        auto lit = [&](int c, double& v, const QString& quoi) {
            const QTableWidgetItem* cellule = StringGrid1->item(i, c);
            if (EvalueChamp(cellule ? cellule->text().trimmed() : QString(), v))
                return true;
            StringGrid1->setCurrentCell(i, c);
            interlocuteur().message(QStringLiteral("Valeur %1 incorrecte !").arg(quoi));
            return false;
        };
        // Within a row the order is initial value, then maximum, then increment, and rows go from
        // 0 up, so the first faulty value in that order is the one reported.
        if (!lit(0, initiales[i], QStringLiteral("a%1").arg(i))
            || !lit(2, maxima[i], QStringLiteral("maximale de a%1").arg(i))
            || !lit(1, increments[i], QStringLiteral("de l'incrément de a%1").arg(i)))
            return;
        // An increment that goes away from the last value would give no family at all.
        if (increments[i] * (maxima[i] - initiales[i]) < 0) {
            // Example: initial 0, maximum 5 and increment -1 give -1 × 5 = -5, which is refused. A
            // zero increment, or a maximum equal to the initial value, gives 0 and passes.
            StringGrid1->setCurrentCell(i, 1);
            interlocuteur().message(QStringLiteral("Valeur de l'incrément de a%1 incorrecte !").arg(i));
            return;
        }
    }
    // Reached only when all ten rows passed; each of the three arrays is replaced whole.
    EtatSaisie& e = etatSaisie();
    e.ValeurInitialeParametre = initiales;
    e.IncrementAutoParametre = increments;
    e.MaximumAutoParametre = maxima;
    accept();
}
