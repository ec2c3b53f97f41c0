/*
 * The fill dialog of polygonal plates. The constructor builds the shared fill rows (copy mode,
 * brush style, preview with its colour button), Prepare loads one plate into them, and Applique
 * writes the preview's colour and style and the copy mode back into a plate. ModifiePlaques
 * presets the form from the first plate, runs it modally and, on confirmation, applies the same
 * fill to every non-null plate.
 */
#include "dialogs/aires/plaques.h"

#include <QComboBox>
#include <algorithm>
#include <QFormLayout>
#include <QVBoxLayout>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/fiches.h"
#include "graph/courbes/GCA.h"

TPlaqpoly::TPlaqpoly(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Plaqpoly"));
    setWindowTitle(QStringLiteral("Modifier des plaques polygonales"));
    AppliqueCouleurFiche(this);
    AideParF1(this, QStringLiteral("aires.html#plaques"));
    auto* colonne = new QVBoxLayout(this);
    auto* champs = new QFormLayout;
    // The rows start at mode 9, magenta and style 0 until Prepare replaces them. The widgets are
    // kept as members so that Prepare and Applique can reach them.
    const ChampsRemplissage c = AjouteChampsRemplissage(this, champs, 9, Qt::magenta, 0);
    CBSuper = c.CBSuper;
    CBStyle = c.CBStyle;
    Shape1 = c.Shape1;
    BtCoul = c.BtCoul;
    colonne->addLayout(champs);
    colonne->addLayout(BoutonsFiche(this, ButOK, ButAnnul));
}

void TPlaqpoly::Prepare(const GCA& plaque)
{
    // Clamping keeps the index inside the list: a ModeCopie of -1 selects entry 0, and a value
    // past the end selects the last entry.
    CBSuper->setCurrentIndex(std::clamp(plaque.ModeCopie, 0, CBSuper->count() - 1));
    CBStyle->setCurrentIndex(std::clamp(plaque.StyleRemplissage, 0, CBStyle->count() - 1));
    // The preview takes the clamped index rather than the raw field, so it shows the style the
    // combo shows.
    Shape1->fixe(VersQColor(plaque.Couleur), CBStyle->currentIndex());
}

void TPlaqpoly::Applique(GCA& plaque) const
{
    plaque.Couleur = DeQColor(Shape1->couleur());
    // The style is read from the preview, which the style combo keeps up to date through the
    // wiring of AjouteChampsRemplissage.
    plaque.FixeStyleRemplissage(Shape1->style());
    plaque.FixeModeCopie(CBSuper->currentIndex());
}

bool ModifiePlaques(const std::vector<GCA*>& plaques, QWidget* parent)
{
    // The form is preset from the first plate, so an empty list or a null first plate shows
    // nothing and gives false.
    if (plaques.empty() || !plaques.front())
        return false;
    TPlaqpoly fiche(parent);
    fiche.Prepare(*plaques.front());
    if (fiche.exec() != QDialog::Accepted)
        return false;
    for (GCA* p : plaques)
        if (p)
            fiche.Applique(*p);
    return true;
}
