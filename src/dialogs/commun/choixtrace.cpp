#include "dialogs/commun/choixtrace.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/fiches.h"
#include "graph/courbes/GCDessin.h"

// The list chooser. Tambigu shows the entries under a read-only line that echoes the current one.
// ChoisitDansListe runs the chooser modally and gives the chosen index. ChoixTraceDialogue turns
// that index back into the entry's text, and installeChoixTraceDialogue makes it the curve chooser
// that the graph state uses.
Tambigu::Tambigu(const QString& titre, const QStringList& entrees, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ambigu"));
    setWindowTitle(titre);
    AppliqueCouleurFiche(this);
    AideParF1(this, QStringLiteral("souris.html#clics"));
    auto* colonne = new QVBoxLayout(this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->addItems(entrees);
    colonne->addWidget(Edit1);
    colonne->addWidget(ListBox1, 1);
    colonne->addLayout(BoutonsFiche(this, ButOK, ButAnnul));
    // The first entry is preselected, so that "&Confirmer" without a click gives index 0.
    if (!entrees.isEmpty()) {
        ListBox1->setCurrentRow(0);
        Edit1->setText(entrees.first());
    }
    // Clicking the current item does not change the row, so clicks need their own connection. The
    // row change covers keyboard moves.
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    // A double click confirms at once, taking the entry under the cursor as the current one.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // The width is at least 360 pixels, wider when the layout asks for it. The height is fixed at
    // 260.
    resize(qMax(360, sizeHint().width()), 260);
}

int Tambigu::indexChoisi() const
{
    const QListWidgetItem* article = ListBox1->currentItem();
    // A current item can be left unselected, for instance after a control-click. In that case the
    // result is -1, as for no item at all.
    return article && article->isSelected() ? ListBox1->row(article) : -1;
}

void Tambigu::ListBox1Click()
{
    if (const QListWidgetItem* article = ListBox1->currentItem())
        Edit1->setText(article->text());
}

int ChoisitDansListe(const QString& titre, const QStringList& entrees, QWidget* parent)
{
    // An empty list gives -1 at once, without opening the dialog.
    if (entrees.isEmpty())
        return -1;
    // With no parent given, the chooser sits over any dialog that is waiting for an answer, else
    // over the active window.
    if (!parent)
        parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    Tambigu fiche(titre, entrees, parent);
    return fiche.exec() == QDialog::Accepted ? fiche.indexChoisi() : -1;
}

namespace {

class ChoixTraceDialogue : public ChoixTrace {
public:
    bool choisit(const QString& titre, const QStringList& entrees, QString& choix) override
    {
        const int k = ChoisitDansListe(titre, entrees);
        if (k < 0)
            return false;
        // k is an index into this same list, because the dialog was filled from entrees.
        choix = entrees.at(k);
        return true;
    }
};

}  // namespace

void installeChoixTraceDialogue()
{
    // A single static instance lives for the whole program. The graph state keeps only a pointer
    // to it, so calling this again points to the same object.
    static ChoixTraceDialogue choix;
    etatGraphe().choixTrace = &choix;
}
