/*
 * Lists a window's objects, ticked when hidden. Each tick change is reported to the opener through
 * Bascule, and a new window choice through ChangeFenetre. remplit refills the list with
 * remplissage_ set, so the itemChanged signals it causes reach no callback; only clicks and the
 * two select buttons reach Bascule.
 */
#include "dialogs/courbes/cachermontrer.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/fiches.h"

TVisuCach::TVisuCach(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VisuCach"));
    setWindowTitle(QStringLiteral("Cacher / Visualiser des courbes"));
    AppliqueCouleurFiche(this);
    AideParF1(this, QStringLiteral("courbes.html#gerer"));
    auto* colonne = new QVBoxLayout(this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    CLCrb = new QListWidget(this);
    CLCrb->setObjectName(QStringLiteral("CLCrb"));
    colonne->addWidget(ComboBox1);
    colonne->addWidget(CLCrb, 1);
    auto* boutons = new QHBoxLayout;
    SelTt = new QPushButton(QStringLiteral("&Sélectionner Tout"), this);
    SelTt->setObjectName(QStringLiteral("SelTt"));
    EffTT = new QPushButton(QStringLiteral("&Désélectionner Tout"), this);
    EffTT->setObjectName(QStringLiteral("EffTT"));
    ButOK = new QPushButton(QStringLiteral("&Terminer"), this);
    ButOK->setObjectName(QStringLiteral("ButOK"));
    ButOK->setDefault(true);
    boutons->addWidget(SelTt);
    boutons->addWidget(EffTT);
    boutons->addStretch();
    boutons->addWidget(ButOK);
    colonne->addLayout(boutons);

    // A click anywhere on an item toggles it (the items are not toggled by the view itself,
    // so that a click on the box does not count twice).
    connect(CLCrb, &QListWidget::itemClicked, this, [](QListWidgetItem* article) {
        // Only flips the state; the report to the opener comes from the itemChanged handler.
        article->setCheckState(article->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    connect(CLCrb, &QListWidget::itemChanged, this, [this](QListWidgetItem* article) {
        // Bascule gets the row and the new state; either callback may be empty, and neither runs
        // while remplissage_ is set.
        if (!remplissage_ && Bascule)
            Bascule(CLCrb->row(article), article->checkState() == Qt::Checked);
    });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) {
        // An index of -1, for an empty combo, is not passed on.
        if (!remplissage_ && ChangeFenetre && i >= 0)
            ChangeFenetre(i);
    });
    connect(SelTt, &QPushButton::clicked, this, &TVisuCach::SelTtClick);
    connect(EffTT, &QPushButton::clicked, this, &TVisuCach::EffTTClick);
    connect(ButOK, &QPushButton::clicked, this, &QDialog::accept);
    resize(480, 320);
}

void TVisuCach::remplit(const QStringList& entrees, const std::vector<bool>& caches)
{
    remplissage_ = true;
    CLCrb->clear();
    for (int i = 0; i < entrees.size(); ++i) {
        auto* article = new QListWidgetItem(entrees[i], CLCrb);
        // User-checkable is cleared so the view does not toggle the box itself; the itemClicked
        // handler does it once per click.
        article->setFlags(article->flags() & ~Qt::ItemIsUserCheckable);
        // A caches vector shorter than entrees leaves the remaining items unticked: three entries
        // with {true} tick only the first.
        const bool cache = std::size_t(i) < caches.size() && caches[std::size_t(i)];
        article->setCheckState(cache ? Qt::Checked : Qt::Unchecked);
    }
    remplissage_ = false;
}

bool TVisuCach::coche(int i) const
{
    const QListWidgetItem* article = CLCrb->item(i);
    // An out-of-range i gives a null item and so false.
    return article && article->checkState() == Qt::Checked;
}

void TVisuCach::toutMettre(bool cache)
{
    // Each setCheckState goes through itemChanged, so the opener hears of the items through
    // Bascule one by one, as for clicks.
    for (int i = 0; i < CLCrb->count(); ++i)
        CLCrb->item(i)->setCheckState(cache ? Qt::Checked : Qt::Unchecked);
}

void TVisuCach::SelTtClick()
{
    toutMettre(true);
}

void TVisuCach::EffTTClick()
{
    toutMettre(false);
}
