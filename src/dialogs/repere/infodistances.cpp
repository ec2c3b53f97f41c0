/*
 * Shows two points and what follows from them. The four coordinates are kept both as the values
 * given and as the text first shown in their fields. Every edit of a field reruns Calcule, which
 * reads each field through valeur and writes dx, dy, the slope and the distance into labels.
 * LignesImpression reuses those label texts, so the printout matches the form.
 */
#include "dialogs/repere/infodistances.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <cmath>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/etatsaisie.h"
#include "dialogs/commun/fiches.h"
#include "dialogs/commun/imprimante.h"
#include "expression/formatage.h"
#include "graph/base/etatgraphe.h"

namespace {

QString affiche(double v)
{
    return QString::fromStdString(ReelVersTexte(v)).trimmed();
}

}  // namespace

QString TextePente(double dx, double dy)
{
    // Example: dx = 2 and dy = -3 give -1.5. With dx exactly 0 the sign of dy picks the infinity,
    // and 0 / 0 gives "+indéterminé".
    if (dx != 0)
        return affiche(dy / dx);
    return dy > 0 ? QStringLiteral("+infini") : dy < 0 ? QStringLiteral("-infini") : QStringLiteral("+indéterminé");
}

Tinfodist::Tinfodist(double xa, double ya, double xb, double yb, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("infodist"));
    setWindowTitle(QStringLiteral("Informations distances"));
    AppliqueCouleurFiche(this);
    AideParF1(this, QStringLiteral("souris.html#mesures"));
    auto* g = new QGridLayout(this);
    // The exact value is kept next to its displayed text, so a field the user leaves alone still
    // counts at full precision.
    donnees_ = {Coordonnee{xa, affiche(xa)}, Coordonnee{ya, affiche(ya)}, Coordonnee{xb, affiche(xb)},
                Coordonnee{yb, affiche(yb)}};
    // Each field starts with its point's text from donnees_, which must be filled first, and
    // reruns Calcule whenever its text changes.
    const auto champ = [this](int i, const char* nom) {
        auto* e = Nomme(new QLineEdit(donnees_[std::size_t(i)].texte, this), nom);
        connect(e, &QLineEdit::textChanged, this, &Tinfodist::Calcule);
        return e;
    };
    EdXA = champ(0, "EdXA");
    EdYA = champ(1, "EdYA");
    EdXB = champ(2, "EdXB");
    EdYB = champ(3, "EdYB");
    g->addWidget(new QLabel(QStringLiteral("Premier point : A"), this), 0, 0);
    g->addWidget(EdXA, 0, 1);
    g->addWidget(EdYA, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Second point : B"), this), 1, 0);
    g->addWidget(EdXB, 1, 1);
    g->addWidget(EdYB, 1, 2);
    int r = 2;
    // Each tuple gives the caption, the address of the member label pointer to fill (LabDx and so
    // on) and the object name; r runs from row 2 to row 5, leaving 6 for the buttons.
    for (auto [libelle, etiquette, nom] : {std::tuple{"dx =", &LabDx, "LabDx"}, std::tuple{"dy =", &LabDy, "LabDy"},
                                           std::tuple{"Pente dy/dx =", &LabPente, "LabPente"},
                                           std::tuple{"Distance AB =", &LabDist, "LabDist"}}) {
        *etiquette = Nomme(new QLabel(this), nom);
        (*etiquette)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        g->addWidget(new QLabel(QString::fromUtf8(libelle), this), r, 0);
        g->addWidget(*etiquette, r++, 1, 1, 2);
    }
    ButImp = BoutonNomme(this, "ButImp", "&Imprimer");
    ButOK = Nomme(new QPushButton(QStringLiteral("&Fermer"), this), "ButOK");
    ButOK->setDefault(true);
    g->addWidget(ButImp, r, 1);
    g->addWidget(ButOK, r, 2);
    connect(ButImp, &QPushButton::clicked, this, &Tinfodist::ButImpClick);
    connect(ButOK, &QPushButton::clicked, this, &QDialog::accept);
    // The fields got their text before their signals were connected, so this first call is what
    // fills the labels.
    Calcule();
}

bool Tinfodist::valeur(int i, double& v) const
{
    const QLineEdit* champs[4] = {EdXA, EdYA, EdXB, EdYB};
    const Coordonnee& d = donnees_[std::size_t(i)];
    // Unchanged text stands for the value given: a point at x = 1/3 shown rounded still measures
    // with 1/3 exactly.
    if (champs[i]->text() == d.texte) {
        v = d.valeur;
        return true;
    }
    return EvalueChamp(champs[i]->text(), v);
}

void Tinfodist::Calcule()
{
    double v[4];
    for (int i = 0; i < 4; ++i)
        if (!valeur(i, v[i])) {
            for (QLabel* l : {LabDx, LabDy, LabPente, LabDist})
                l->setText(QStringLiteral("n.c."));
            return;
        }
    const double dx = v[2] - v[0], dy = v[3] - v[1];
    LabDx->setText(affiche(dx));
    LabDy->setText(affiche(dy));
    LabPente->setText(TextePente(dx, dy));
    // std::hypot gives the square root of dx² + dy² without overflow in the squares; dx = 3 and dy
    // = 4 give 5.
    LabDist->setText(affiche(std::hypot(dx, dy)));
}

QStringList Tinfodist::LignesImpression() const
{
    // A coordinate as the results show numbers; one that does not compute, as typed.
    const QLineEdit* champs[4] = {EdXA, EdYA, EdXB, EdYB};
    const auto coordonnee = [&](int i) {
        double v = 0;
        // A coordinate that evaluates is printed in the number format; otherwise its text is
        // printed as typed.
        return valeur(i, v) ? affiche(v) : champs[i]->text().trimmed();
    };
    return {QStringLiteral("Premier point : A(") + coordonnee(0) + QStringLiteral(" ; ") + coordonnee(1) + QLatin1Char(')'),
            QStringLiteral("Second point  : B(") + coordonnee(2) + QStringLiteral(" ; ") + coordonnee(3) + QLatin1Char(')'),
            QStringLiteral("*** Coordonnées du vecteur AB ***"),
            QStringLiteral("dx = ") + LabDx->text(),
            QStringLiteral("dy = ") + LabDy->text(),
            QStringLiteral("*** Pente de la droite (AB) ***"),
            QStringLiteral("dy/dx = ") + LabPente->text(),
            QStringLiteral("*** Distance AB ***"),
            QStringLiteral("d = ") + LabDist->text()};
}

void Tinfodist::ButImpClick()
{
    QPrinter imprimante(QPrinter::HighResolution);
    // The message appears only when a printer was chosen and printing then failed; declining the
    // printer choice is silent.
    if (ChoisitImprimante(this, imprimante) && !ImprimeLignes(imprimante, LignesImpression()))
        interlocuteur().message(QStringLiteral("Impression impossible."));
}

void MontreDistances(double xa, double ya, double xb, double yb, QWidget* parent)
{
    Tinfodist fiche(xa, ya, xb, yb, parent);
    fiche.exec();
}
