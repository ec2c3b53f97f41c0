/*
 * Asks for the bounds over which a distance between two curves is drawn and whether the
 * differences are normalised. SaisieDistances runs the form modally on in/out arguments;
 * SaisieDistancesCourbe wraps it for a binary-operation curve, reading and writing its bounds and
 * its first operation parameter.
 */
#include "dialogs/operations/distancescourbes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/dialogues.h"
#include "dialogs/commun/fiches.h"
#include "expression/formatage.h"
#include "graph/courbes/genres_outils.h"
#include "graph/derivees/GCOperBinaire.h"

TDist2::TDist2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Dist2"));
    setWindowTitle(QStringLiteral("Distances entre 2 courbes"));
    AppliqueCouleurFiche(this);
    AideParF1(this, QStringLiteral("operations.html#deux-courbes"));
    edDeb = Nomme(new QLineEdit(QStringLiteral("0"), this), "edDeb");
    edFin = Nomme(new QLineEdit(QStringLiteral("0"), this), "edFin");
    EcNorm = Nomme(new QComboBox(this), "EcNorm");
    EcNorm->addItems({QStringLiteral("oui"), QStringLiteral("non")});
    auto* champs = new QFormLayout;
    champs->addRow(QStringLiteral("Début du tracé"), edDeb);
    champs->addRow(QStringLiteral("Fin du tracé"), edFin);
    champs->addRow(QStringLiteral("Ecarts normalisés :"), EcNorm);
    auto* pile = new QVBoxLayout(this);
    pile->addLayout(champs);
    pile->addLayout(BoutonsFiche(this, ButOK, ButAnnul));
}

void TDist2::accept()
{
    for (QLineEdit* e : {edDeb, edFin}) {
        double v = 0;
        // Each bound in turn; the first one refused gets the message and the focus.
        if (!genres::evalue(e->text(), v)) {
            interlocuteur().message(QStringLiteral("Valeur ") + e->text() + QStringLiteral(" incorrecte."));
            e->setFocus();
            return;
        }
    }
    QDialog::accept();
}

bool SaisieDistances(QString& debut, QString& fin, bool& normalise, QWidget* parent)
{
    TDist2 f(parent);
    f.edDeb->setText(debut);
    f.edFin->setText(fin);
    // Index 0 is "oui", meaning normalised.
    f.EcNorm->setCurrentIndex(normalise ? 0 : 1);
    // On cancel the arguments keep their values.
    if (f.exec() != QDialog::Accepted)
        return false;
    debut = f.edDeb->text();
    fin = f.edFin->text();
    normalise = f.EcNorm->currentIndex() == 0;
    return true;
}

bool SaisieDistancesCourbe(GCOperBinaire& c, QWidget* parent)
{
    QString debut = c.Xinf, fin = c.Xsup;
    // Any first parameter other than "0" counts as normalised.
    bool normalise = c.ParametresOperation[0].trimmed() != QLatin1String("0");
    if (!SaisieDistances(debut, fin, normalise, parent))
        return false;
    double a = 0, b = 0;
    // Accepting guaranteed that both bounds evaluate; the bounds are kept as typed and the third
    // argument is the width as text: bounds "1" and "4" give "3".
    genres::evalue(debut, a);
    genres::evalue(fin, b);
    c.FixeBornes(debut, fin, QString::fromStdString(ReelVersTexte(b - a)));
    c.ParametresOperation[0] = normalise ? QStringLiteral("1") : QStringLiteral("0");
    return true;
}
