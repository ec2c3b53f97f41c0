/*
 * Shows the ten texts F0..F9 in a ten-row, one-column grid and returns them through textes(),
 * trimmed and with an empty cell read as "0". Confirmation compiles all ten and closes only when
 * each compiles, listing every failure in one message. Loading and saving pick a path through
 * boitesSaisie(), go through LitFichierAux and EcritFichierAux, and report their error text
 * through interlocuteur().
 */
#include "dialogs/courbes/fonctionsauxiliaires.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/etatsaisie.h"
#include "dialogs/commun/fiches.h"
#include "expression/fonction.h"
#include "graph/base/etatgraphe.h"
#include "graph/fichiers/emplacements.h"

namespace {

const QString FiltreAux = QStringLiteral("Fonctions auxiliaires (*.aux *.AUX)");

}  // namespace

TFnauxi::TFnauxi(const TextesAux& textes, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Fnauxi"));
    setWindowTitle(QStringLiteral("Fonctions auxiliaires"));
    AppliqueCouleurFiche(this);
    AideParF1(this, QStringLiteral("courbes.html#gerer"));
    // Ten rows, matching the bound of ten used by textes(), accept() and the default of remplit.
    StringGrid1 = Nomme(new QTableWidget(10, 1, this), "StringGrid1");
    QStringList titres;
    for (int i = 0; i < 10; ++i)
        titres << QStringLiteral(" F%1(x)=").arg(i);
    StringGrid1->setVerticalHeaderLabels(titres);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Expression algébrique")});
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    ButLoad = BoutonNomme(this, "ButLoad", "C&harger");
    Butsave = BoutonNomme(this, "Butsave", "&Sauver");
    connect(ButLoad, &QPushButton::clicked, this, &TFnauxi::ButLoadClick);
    connect(Butsave, &QPushButton::clicked, this, &TFnauxi::ButsaveClick);
    auto* pile = new QVBoxLayout(this);
    pile->addWidget(StringGrid1);
    pile->addLayout(BoutonsFiche(this, ButOK, ButAnnul, {ButLoad, Butsave}));
    remplit(textes);
    resize(460, 400);
}

void TFnauxi::remplit(const TextesAux& textes, int nombre)
{
    // Fills rows 0 to nombre - 1 only; later rows keep whatever they held.
    for (int i = 0; i < nombre; ++i)
        StringGrid1->setItem(i, 0, new QTableWidgetItem(textes[std::size_t(i)]));
}

TextesAux TFnauxi::textes() const
{
    TextesAux t;
    for (int i = 0; i < 10; ++i) {
        const QTableWidgetItem* cellule = StringGrid1->item(i, 0);
        // A cell with no item reads as empty; "  x^2 " gives "x^2" and "   " gives "0".
        const QString texte = cellule ? cellule->text().trimmed() : QString();
        t[std::size_t(i)] = texte.isEmpty() ? QStringLiteral("0") : texte;
    }
    return t;
}

void TFnauxi::accept()
{
    const TextesAux t = textes();
    QStringList erreurs;
    for (int i = 0; i < 10; ++i) {
        Arbre arbre;
        // The compiled tree is thrown away; only whether each text compiles matters, and all ten
        // are tried so every faulty one is listed.
        if (!CompileExprYEtat(t[std::size_t(i)].toStdString(), arbre))
            erreurs << QStringLiteral("Expression F%1 = %2 incorrecte !").arg(i).arg(t[std::size_t(i)]);
    }
    if (!erreurs.isEmpty()) {
        interlocuteur().message(erreurs.join(QLatin1Char('\n')));
        return;
    }
    QDialog::accept();
}

void TFnauxi::ButLoadClick()
{
    const QString chemin = boitesSaisie().choisitFichier(this, QStringLiteral("Charger des fonctions auxiliaires"),
                                                         DossierPropose(), FiltreAux);
    // An empty path means the file choice was cancelled.
    if (chemin.isEmpty())
        return;
    const LectureAux lu = LitFichierAux(chemin);
    if (!lu.ok) {
        interlocuteur().message(lu.erreur);
        return;
    }
    // The rows the file gives; the others keep their texts.
    remplit(lu.textes, lu.nombre);
    // The warning comes after the grid is filled, so a file with a warning is still loaded.
    if (!lu.avertissement.isEmpty())
        interlocuteur().message(lu.avertissement);
}

void TFnauxi::ButsaveClick()
{
    const QString chemin = boitesSaisie().choisitFichierEcriture(
        this, QStringLiteral("Sauver les fonctions auxiliaires"),
        QDir(DossierPropose()).filePath(QStringLiteral("fonctions.aux")), FiltreAux,
        QStringLiteral("aux"));
    if (chemin.isEmpty())
        return;
    QString erreur;
    // The texts are saved as textes() gives them, empty cells as "0", without being compiled
    // first.
    if (!EcritFichierAux(chemin, textes(), erreur))
        interlocuteur().message(erreur);
}
