/*
 * Asks for the sampling of a discrete Fourier transform: the X interval, the number of points, the
 * window type, zero filling and which of the four result curves to show. While the form is open,
 * MontreFrequences shows the sampling frequency and the frequency step from the current entries
 * and the curve's points; accept refuses bad bounds or an empty choice of curves.
 * SaisieEchantillonnageTFD fills the form from an EchantillonnageTFD, lowers the number of points
 * to what the interval holds, and copies the choices back on OK.
 */
#include "dialogs/operations/echantillonnagetfd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/fiches.h"
#include "expression/formatage.h"
#include "expression/tfd.h"
#include "graph/courbes/genres_outils.h"

TcoefEchn::TcoefEchn(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("coefEchn"));
    setWindowTitle(QStringLiteral("TFD : échantillonnage"));
    AppliqueCouleurFiche(this);
    AideParF1(this, QStringLiteral("operations.html#transformees"));
    EdDeb = Nomme(new QLineEdit(QStringLiteral("-5"), this), "EdDeb");
    EdFin = Nomme(new QLineEdit(QStringLiteral("5"), this), "EdFin");
    CBnpts = Nomme(new QComboBox(this), "CBnpts");
    // Powers of two from 16 to 1024, seven entries, with 256 selected.
    for (int n = 16; n <= 1024; n *= 2)
        CBnpts->addItem(QString::number(n));
    CBnpts->setCurrentText(QStringLiteral("256"));
    CBfenetre = Nomme(new QComboBox(this), "CBfenetre");
    for (const char* nom : NomsFenetresTFD)
        CBfenetre->addItem(QString::fromUtf8(nom));
    CBzero = Nomme(new QCheckBox(QStringLiteral("zero filling"), this), "CBzero");
    LabFe = Nomme(new QLabel(this), "LabFe");
    LabDf = Nomme(new QLabel(this), "LabDf");
    auto* champs = new QFormLayout;
    champs->addRow(QStringLiteral("Début :"), EdDeb);
    champs->addRow(QStringLiteral("Fin :"), EdFin);
    champs->addRow(QStringLiteral("Nombre de points :"), CBnpts);
    champs->addRow(QStringLiteral("Type de fenêtre :"), CBfenetre);
    champs->addRow(CBzero);
    champs->addRow(LabFe, LabDf);

    auto* groupe = new QGroupBox(QStringLiteral("Courbes visualisées"), this);
    auto* cases = new QVBoxLayout(groupe);
    const char* const noms[4] = {"CBmodule", "CBphase", "CBreel", "CBimag"};
    const char* const textes[4] = {"Amplitude / Module", "Phase / Argument", "Partie réelle", "Partie imaginaire"};
    for (int k = 0; k < 4; ++k) {
        CBcourbes[std::size_t(k)] = Nomme(new QCheckBox(QString::fromUtf8(textes[k]), groupe), noms[k]);
        cases->addWidget(CBcourbes[std::size_t(k)]);
    }
    auto* pile = new QVBoxLayout(this);
    pile->addLayout(champs);
    pile->addWidget(groupe);
    pile->addLayout(BoutonsFiche(this, ButOK, ButAnnul));
    // The window type is not connected since it plays no part in the frequencies shown.
    connect(EdDeb, &QLineEdit::textChanged, this, &TcoefEchn::MontreFrequences);
    connect(EdFin, &QLineEdit::textChanged, this, &TcoefEchn::MontreFrequences);
    connect(CBnpts, &QComboBox::currentIndexChanged, this, &TcoefEchn::MontreFrequences);
    connect(CBzero, &QCheckBox::toggled, this, &TcoefEchn::MontreFrequences);
    MontreFrequences();
}

void TcoefEchn::MontreFrequences()
{
    // Cleared first, so entries that do not compute leave both labels empty instead of showing old
    // values.
    LabFe->clear();
    LabDf->clear();
    double d = 0, f = 0;
    // !(d < f) refuses equal bounds and a NaN bound as well as reversed ones.
    if (!genres::evalue(EdDeb->text(), d) || !genres::evalue(EdFin->text(), f) || !(d < f))
        return;
    const int n = CBnpts->currentText().toInt();
    const double ecart = EcartEchantillonsTFD(PointsCourbe, d, f, n);
    // The step must be positive and finite for 1 / ecart to mean anything: a step of 0.04 shows Fe
    // = 25 Hz.
    if (!(ecart > 0) || !std::isfinite(ecart))
        return;
    double df = 0, f0 = 0;
    // f0 is filled but not shown.
    FrequencesTFD(ecart, n, CBzero->isChecked(), df, f0);
    const auto texte = [](double v) { return QString::fromStdString(ReelVersTexte(v)); };
    LabFe->setText(QStringLiteral("Fe = ") + texte(1 / ecart) + QStringLiteral(" Hz"));
    LabDf->setText(QStringLiteral("df =") + texte(df) + QStringLiteral(" Hz"));
}

void TcoefEchn::accept()
{
    double d = 0, f = 0;
    QString refus;
    // The checks run in this order and only the first refusal is shown.
    if (!genres::evalue(EdDeb->text(), d))
        refus = QStringLiteral("Valeur Xdébut=") + EdDeb->text() + QStringLiteral(" incorrecte.");
    else if (!genres::evalue(EdFin->text(), f))
        refus = QStringLiteral("Valeur Xfin=") + EdFin->text() + QStringLiteral(" incorrecte.");
    else if (d > f)
        refus = QStringLiteral("Début > Fin");
    else if (d == f)   // a frequency step of 1/0
        refus = QStringLiteral("Début >= Fin");
    else if (std::none_of(CBcourbes.begin(), CBcourbes.end(), [](const QCheckBox* c) { return c->isChecked(); }))
        refus = QStringLiteral("Choisir au moins une courbe à visualiser !");
    if (!refus.isEmpty()) {
        interlocuteur().message(refus);
        return;
    }
    QDialog::accept();
}

bool SaisieEchantillonnageTFD(EchantillonnageTFD& choix, QWidget* parent)
{
    TcoefEchn f(parent);
    // Set before the texts, because each setText that changes a text fires MontreFrequences, which
    // reads PointsCourbe.
    f.PointsCourbe = choix.pointsCourbe;
    f.EdDeb->setText(choix.debut);
    f.EdFin->setText(choix.fin);
    // A count missing from the list leaves the selection where it was.
    f.CBnpts->setCurrentText(QString::number(choix.points));
    double d = 0, e = 0;
    // Steps the count down while it exceeds the samples the curve has between the bounds: 1024
    // with 300 available goes to 512, then stops at 256. It never goes below 16 (index 0), and
    // nothing changes with no curve, bad bounds or no samples.
    if (choix.pointsCourbe && genres::evalue(choix.debut, d) && genres::evalue(choix.fin, e))
        if (const auto disponibles = (long long)EchantillonsTFD(*choix.pointsCourbe, d, e); disponibles > 0)
            while (f.CBnpts->currentIndex() > 0 && f.CBnpts->currentText().toLongLong() > disponibles)
                f.CBnpts->setCurrentIndex(f.CBnpts->currentIndex() - 1);
    f.CBfenetre->setCurrentIndex(choix.fenetre);
    f.CBzero->setChecked(choix.zeros);
    for (std::size_t k = 0; k < 4; ++k)
        f.CBcourbes[k]->setChecked(choix.courbes[k]);
    // Called again so the labels match once every entry is set, including when setText kept the
    // same text and fired nothing.
    f.MontreFrequences();
    if (f.exec() != QDialog::Accepted)
        return false;
    choix.debut = f.EdDeb->text();
    choix.fin = f.EdFin->text();
    choix.points = f.CBnpts->currentText().toInt();
    // currentIndex is -1 when the window list is empty; that is stored as 0.
    choix.fenetre = std::max(0, f.CBfenetre->currentIndex());
    choix.zeros = f.CBzero->isChecked();
    for (std::size_t k = 0; k < 4; ++k)
        choix.courbes[k] = f.CBcourbes[k]->isChecked();
    return true;
}
