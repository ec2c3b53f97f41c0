/*
 * A dialog for building an ordered list of window entries. The left list offers every entry and
 * allows multiple selection; the right list holds the choice, and both start with the same
 * entries. Activating entries on the left adds them to the right through AjouteChoisis, and
 * activating an entry on the right deletes it. The all button empties the right list before
 * refilling it from the left. ChoisitFenetresDialogue runs the dialog modally and reads the right
 * list only after acceptance; otherwise it returns an empty list.
 */
#include "dialogs/documents/selectionfenetres.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/fiches.h"

Tselectfen::Tselectfen(const QStringList& entrees, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("selectfen"));
    setWindowTitle(QStringLiteral("Selection des fenêtres"));
    AppliqueCouleurFiche(this);
    AideParF1(this, QStringLiteral("documents.html#enregistrer"));

    auto* grille = new QGridLayout(this);
    grille->addWidget(new QLabel(QStringLiteral("Fenêtres créées :"), this), 0, 0);
    grille->addWidget(new QLabel(QStringLiteral("Fenêtres sélectionnées :"), this), 0, 1);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // Shift and Ctrl extend the selection, so one activation in the left list can carry several
    // entries across at once.
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox1->addItems(entrees);
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    // Filled like the left list, so confirming at once returns every entry.
    ListBox2->addItems(entrees);
    grille->addWidget(ListBox1, 1, 0);
    grille->addWidget(ListBox2, 1, 1);

    auto* boutons = new QHBoxLayout;
    BtnTout = new QPushButton(QStringLiteral("Sélectionner &Tout"), this);
    BtnTout->setObjectName(QStringLiteral("BtnTout"));
    BtnConfirmer = new QPushButton(QStringLiteral("&Confirmer"), this);
    BtnConfirmer->setObjectName(QStringLiteral("BtnConfirmer"));
    BtnConfirmer->setDefault(true);
    BtnAnnuler = new QPushButton(QStringLiteral("&Annuler"), this);
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    boutons->addWidget(BtnTout);
    boutons->addStretch();
    boutons->addWidget(BtnConfirmer);
    boutons->addWidget(BtnAnnuler);
    grille->addLayout(boutons, 2, 0, 1, 2);

    // Clicks, not selection changes: a click on an entry already selected counts too; Space
    // and Enter count as clicks.
    ActionDEntree(ListBox1, [this] { ListBox1Click(); });
    ActionDEntree(ListBox2, [this] { ListBox2Click(); });
    connect(BtnTout, &QPushButton::clicked, this, &Tselectfen::SelectToutClick);
    connect(BtnConfirmer, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

QStringList Tselectfen::choix() const
{
    return TextesDeListe(ListBox2);
}

void Tselectfen::ListBox1Click()
{
    AjouteChoisis(ListBox1, ListBox2);
}

void Tselectfen::ListBox2Click()
{
    // takeItem only unlinks the item from the list, so it is deleted here. With no current row
    // (-1), takeItem gives null and the delete does nothing.
    delete ListBox2->takeItem(ListBox2->currentRow());
}

void Tselectfen::SelectToutClick()
{
    // Emptied first, so the right list is rebuilt from the left list and not added to.
    ListBox2->clear();
    AjouteChoisis(ListBox1, ListBox2, true);
}

QStringList ChoisitFenetresDialogue(const QStringList& entrees, QWidget* parent)
{
    Tselectfen fiche(entrees, parent);
    // The dialog lives on the stack, so choix is read before it is destroyed; a rejected or closed
    // dialog gives an empty list.
    return fiche.exec() == QDialog::Accepted ? fiche.choix() : QStringList();
}
