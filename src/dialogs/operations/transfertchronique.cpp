/*
 * Asks for the first abscissa, the step and which coordinates to transfer when a curve is turned
 * into chronicles. The constructor fills the fields with 0 and 1 and ticks the ordinates box. done
 * checks the two fields before letting an acceptance through, and the opener reads the fields and
 * boxes itself afterwards.
 */
#include "dialogs/operations/transfertchronique.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/etatsaisie.h"
#include "dialogs/commun/fiches.h"
#include "graph/base/etatgraphe.h"

TtrfChro::TtrfChro(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("trfChro"));
    setWindowTitle(QStringLiteral("Transfert en chronique(s)"));
    AppliqueCouleurFiche(this);
    AideParF1(this, QStringLiteral("courbes.html#gerer"));
    labnom = Nomme(new QLabel(QStringLiteral("de :"), this), "labnom");
    edDeb = Nomme(new QLineEdit(QStringLiteral("0"), this), "edDeb");
    EdPas = Nomme(new QLineEdit(QStringLiteral("1"), this), "EdPas");
    CBord = Nomme(new QCheckBox(QStringLiteral("transfert des ordonnées"), this), "CBord");
    CBabs = Nomme(new QCheckBox(QStringLiteral("transfert des abscisses"), this), "CBabs");
    CBord->setChecked(true);
    auto* champs = new QFormLayout;
    champs->addRow(QStringLiteral("1ère abscisse :"), edDeb);
    champs->addRow(QStringLiteral("Pas :"), EdPas);
    auto* tout = new QVBoxLayout(this);
    tout->addWidget(labnom);
    tout->addLayout(champs);
    tout->addWidget(CBord);
    tout->addWidget(CBabs);
    tout->addLayout(BoutonsFiche(this, ButOK, ButAnnul));
}

void TtrfChro::done(int resultat)
{
    // Only an acceptance is checked; cancelling closes at once, whatever the fields hold.
    if (resultat == QDialog::Accepted) {
        double debut = 0, pas = 0;
        if (!EvalueChamp(edDeb->text(), debut)) {
            interlocuteur().message(QStringLiteral("Valeur non calculable dans 1ère abscisse"));
            return;
        }
        // Written as !(pas > 0) so that a step evaluating to NaN is refused, as well as 0 or -2;
        // returning without QDialog::done keeps the form open.
        if (!EvalueChamp(EdPas->text(), pas) || !(pas > 0)) {
            interlocuteur().message(QStringLiteral("Le pas doit être un nombre > 0"));
            return;
        }
    }
    QDialog::done(resultat);
}
