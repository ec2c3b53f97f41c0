/*
 * Asks which special point of a curve to mark (minimal or maximal ordinate, the ordinate of rank
 * N, or the mean point) and, for rank N only, the value of N. SaisiePointsParticuliers maps the
 * caller's 1-based kind to and from the list and returns the caption prefix of the chosen kind.
 */
#include "dialogs/courbes/pointsparticuliers.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/fiches.h"

TPPtip::TPPtip(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PPtip"));
    setWindowTitle(QStringLiteral("Points particuliers sur une courbe"));
    AppliqueCouleurFiche(this);
    AideParF1(this, QStringLiteral("courbes.html#gerer"));
    CBtype = Nomme(new QComboBox(this), "CBtype");
    CBtype->addItems({QStringLiteral("Ordonnée minimale"), QStringLiteral("Ordonnée maximale"),
                      QStringLiteral("Ordonnée de rang N"), QStringLiteral("Point moyen")});
    LabN = Nomme(new QLabel(QStringLiteral("N = "), this), "LabN");
    EdN = Nomme(new QLineEdit(QStringLiteral("1"), this), "EdN");
    auto* champs = new QFormLayout;
    champs->addRow(QStringLiteral("Type :"), CBtype);
    champs->addRow(LabN, EdN);
    auto* pile = new QVBoxLayout(this);
    pile->addLayout(champs);
    pile->addLayout(BoutonsFiche(this, ButOK, ButAnnul));
    connect(CBtype, &QComboBox::currentIndexChanged, this, &TPPtip::CBtypeChange);
    CBtypeChange();
}

void TPPtip::CBtypeChange()
{
    // Index 2, "Ordonnée de rang N", is the only kind that uses N.
    const bool n = CBtype->currentIndex() == 2;
    LabN->setVisible(n);
    EdN->setVisible(n);
}

bool SaisiePointsParticuliers(int& genre, QString& prefixe, QString& p1, QWidget* parent)
{
    TPPtip f(parent);
    // Kinds 1 to 4 map to indices 0 to 3. Values outside that range are clamped, so 0 selects the
    // minimum and 7 selects the mean point.
    f.CBtype->setCurrentIndex(std::clamp(genre - 1, 0, 3));
    f.EdN->setText(p1);
    f.CBtypeChange();
    if (f.exec() != QDialog::Accepted)
        return false;
    genre = f.CBtype->currentIndex() + 1;
    static const char* const prefixes[4] = {"Points d'ordonnée minimale sur ", "Points d'ordonnée maximale sur ",
                                            "Point d'ordonnée de rang N sur ", "Point moyen de "};
    prefixe = QString::fromUtf8(prefixes[genre - 1]);
    // Only the rank-N kind updates p1; every other kind leaves the caller's text as it was.
    if (genre == 3)
        p1 = f.EdN->text();
    return true;
}
