/*
 * Lets the user vary the ten lettered parameters of designated curves and areas from one bar that
 * stays open beside the windows. TForm1::Paramtres1Click creates the bar once, keeps it in a
 * guarded static pointer and calls Ouvre with each new designation. Ouvre keeps the objects as
 * weak pointers and the windows as QPointers. Every later action first calls actifs(), which keeps
 * only the objects an open designated window still lists and empties the bar when none is left.
 * New values go through applique, which writes the program-wide values and the objects' parameter
 * texts and then redraws; valeurs_ mirrors what the rows show.
 */
#include "window/varpar.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/etatsaisie.h"
#include "dialogs/commun/fiches.h"
#include "dialogs/reglages/bornesparametre.h"
#include "dialogs/reglages/parametresauto.h"
#include "expression/etat.h"
#include "expression/formatage.h"
#include "expression/paramperso.h"
#include "graph/aires/GCAire.h"
#include "graph/base/etatgraphe.h"
#include "graph/courbes/GCCourbe.h"
#include "graph/courbes/GCDessin.h"
#include "graph/derivees/GCOperUnaire.h"
#include "window/designation.h"
#include "window/fenetre.h"
#include "window/fenetre_courbes.h"

namespace {

// One bar for the whole program, beside the windows.
QPointer<TvarparH>& barreVariation()
{
    // A QPointer becomes null when the bar is destroyed, so the next designation creates a new
    // one.
    static QPointer<TvarparH> barre;
    return barre;
}

}  // namespace

TvarparH* BarreVariation()
{
    // Null before the first designation and after the bar is destroyed.
    return barreVariation().data();
}

TvarparH::TvarparH(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("varparH"));
    setWindowTitle(QStringLiteral("Variations des paramètres"));
    setModal(false);
    AppliqueCouleurFiche(this);
    AideParF1(this, PageDuSujet(SujetsAide::VariationParametres));
    auto* grille = new QGridLayout;
    // Ten rows, one per entry of LettresParametres; each lambda captures i by value, so row 3's
    // buttons and field always act on parameter 3.
    for (int i = 0; i < 10; ++i) {
        const QString n = QString::number(i);
        grille->addWidget(new QLabel(QString(QLatin1Char(LettresParametres[i])) + QStringLiteral(" ="), this), i, 0);
        Eda[i] = new QLineEdit(this);
        Eda[i]->setObjectName(QStringLiteral("Eda") + n);
        SBbas[i] = new QToolButton(this);
        SBbas[i]->setObjectName(QStringLiteral("SBa%1Bas").arg(i));
        SBbas[i]->setArrowType(Qt::DownArrow);
        SBbas[i]->setAutoRepeat(true);
        SBhaut[i] = new QToolButton(this);
        SBhaut[i]->setObjectName(QStringLiteral("SBa%1Haut").arg(i));
        SBhaut[i]->setArrowType(Qt::UpArrow);
        SBhaut[i]->setAutoRepeat(true);
        Bornes[i] = new QPushButton(QStringLiteral("..."), this);
        Bornes[i]->setObjectName(QStringLiteral("Bornes") + n);
        Bornes[i]->setToolTip(QStringLiteral("Minimum, maximum et incrément"));
        grille->addWidget(Eda[i], i, 1);
        grille->addWidget(SBbas[i], i, 2);
        grille->addWidget(SBhaut[i], i, 3);
        grille->addWidget(Bornes[i], i, 4);
        connect(Eda[i], &QLineEdit::returnPressed, this, [this, i] { Eda0KeyDown(i); });
        // The sign multiplies the parameter's step in SBa0Click: -1 moves down, 1 moves up.
        connect(SBbas[i], &QToolButton::clicked, this, [this, i] { SBa0Click(i, -1); });
        connect(SBhaut[i], &QToolButton::clicked, this, [this, i] { SBa0Click(i, 1); });
        connect(Bornes[i], &QPushButton::clicked, this, [this, i] { Button1Click(i); });
    }
    const auto bouton = [this](const char* nom, const char* texte) { return BoutonNomme(this, nom, texte); };
    SpRedraw = bouton("SpRedraw", "Redessiner");
    SpAuto = bouton("SpAuto", "Famille");
    sbPrPap = bouton("sbPrPap", "Copier");
    Aide = bouton("Aide", "Aide");
    SpAuto->setToolTip(QStringLiteral("Famille de courbes (saisie automatique des paramètres)"));
    sbPrPap->setToolTip(QStringLiteral("Copier les fenêtres dans le presse-papiers"));
    // Keeps the range buttons from being pressed by Enter typed in a row's field.
    for (QPushButton* b : Bornes)
        b->setAutoDefault(false);
    connect(SpRedraw, &QPushButton::clicked, this, &TvarparH::SpRedrawClick);
    connect(SpAuto, &QPushButton::clicked, this, &TvarparH::SpAutoClick);
    connect(sbPrPap, &QPushButton::clicked, this, &TvarparH::sbPrPapClick);
    connect(Aide, &QPushButton::clicked, this, [] { MontreAide(SujetsAide::VariationParametres); });
    auto* bas = new QHBoxLayout;
    for (QPushButton* b : {SpRedraw, SpAuto, sbPrPap, Aide})
        bas->addWidget(b);
    // Hidden until vide() shows it; Relit and Verifie use its hidden state to tell whether the bar
    // has been emptied.
    Etat = new QLabel(this);
    Etat->setObjectName(QStringLiteral("Etat"));
    Etat->setWordWrap(true);
    Etat->hide();
    auto* pile = new QVBoxLayout(this);
    pile->addWidget(Etat);
    pile->addLayout(grille);
    pile->addLayout(bas);
}

void TvarparH::Ouvre(const Designation& d)
{
    courbes_.assign(d.PressePapierCourbes.begin(), d.PressePapierCourbes.end());
    aires_.assign(d.AiresDesignees.begin(), d.AiresDesignees.end());
    fenetres_ = d.FenetresDesignees;
    Etat->hide();
    // Undoes the disabling done by vide() on an earlier designation.
    for (QWidget* w : findChildren<QWidget*>())
        w->setEnabled(true);
    EtatSaisie& e = etatSaisie();
    const Montres m = montres();
    for (int i = 0; i < 10; ++i) {
        double v = 0;
        // Reference text that is missing or does not evaluate counts as 0.
        if (!EvalueChamp(texteReference(m, i), v))
            v = 0;
        contexteCalcul().ValeursParametres[i] = v;
        e.ValeurInitialeParametre[i] = e.ValeurDepartParametre[i] = v;
        // The range is five times the magnitude on each side of 0: v = 2 gives [-10, 10], v = -0.5
        // gives [-2.5, 2.5], v = 0 gives [-5, 5].
        e.MinimumParametre[i] = e.MinimumInitialParametre[i] = v == 0 ? -5 : -5 * std::abs(v);
        e.MaximumParametre[i] = e.MaximumInitialParametre[i] = v == 0 ? 5 : 5 * std::abs(v);
        montre(i, v);
    }
}

TvarparH::Montres TvarparH::montres() const
{
    Montres m;
    // Only the windows still open: a window being closed has already left the list.
    const QList<TForm1*> ouvertes = FenetresOuvertes();
    // Windows that were destroyed or are no longer open are dropped.
    for (const QPointer<TForm1>& f : fenetres_)
        if (f && ouvertes.contains(f.data()))
            m.fenetres.append(f);
    // True when some kept window's list, chosen by liste, holds this very object, compared by
    // address.
    const auto montre = [&m](const auto* objet, auto liste) {
        return std::any_of(m.fenetres.begin(), m.fenetres.end(), [&](const QPointer<TForm1>& f) {
            const auto& l = liste(*f);
            return std::any_of(l.begin(), l.end(), [objet](const auto& o) { return o.get() == objet; });
        });
    };
    // Objects that no longer exist fail lock() and are skipped.
    for (const auto& c : courbes_)
        if (auto p = c.lock(); p && montre(p.get(), [](TForm1& f) -> auto& { return f.Dessin().Courbes; }))
            m.courbes.push_back(p);
    for (const auto& a : aires_)
        if (auto p = a.lock(); p && montre(p.get(), [](TForm1& f) -> auto& { return f.Aires().Aires; }))
            m.aires.push_back(p);
    return m;
}

TvarparH::Montres TvarparH::actifs()
{
    Montres m = montres();
    if (m.vide()) {
        vide();
        // Callers that loop over the windows, such as sbPrPapClick, then loop over nothing.
        m.fenetres.clear();
    }
    return m;
}

void TvarparH::Verifie()
{
    // An already emptied bar is not emptied again.
    if (Etat->isHidden() && montres().vide())
        vide();
}

void TvarparH::vide()
{
    courbes_.clear();
    aires_.clear();
    fenetres_.clear();
    for (QLineEdit* e : Eda)
        e->clear();
    // Nothing left to vary: only the help still answers.
    for (QWidget* w : findChildren<QWidget*>())
        if (w != Aide && w != Etat)
            w->setEnabled(false);
    Etat->setText(QStringLiteral("Aucune des courbes ou régions désignées n'est plus affichée : les fenêtres qui "
                                 "les montraient ont été fermées, ou elles ont été supprimées. Pour faire varier "
                                 "des paramètres, désignez-en d'autres (Actions > Variation des paramètres)."));
    Etat->show();
}

std::vector<std::shared_ptr<GCCourbe>> TvarparH::courbesDuParametre(const Montres& m, int i)
{
    // Only index 9, p, has special handling; every other parameter goes to the shown curves as
    // they are.
    if (i != 9)
        return m.courbes;
    std::vector<std::shared_ptr<GCCourbe>> courbes;
    // Each curve that follows a point is replaced by that point, and duplicates are removed: two
    // tangents made at the same point give one entry.
    for (const auto& c : m.courbes) {
        const auto point = PointSuivi(*c);
        const auto& cible = point ? point : c;
        if (std::find(courbes.begin(), courbes.end(), cible) == courbes.end())
            courbes.push_back(cible);
    }
    return courbes;
}

QString TvarparH::texteReference(const Montres& m, int i)
{
    // The first curve (or the point it follows) wins, else the first area; with neither, the text
    // is empty.
    return !m.courbes.empty() ? courbesDuParametre(m, i).front()->Parametre(i)
           : !m.aires.empty() ? m.aires.front()->Parametre(i)
                              : QString();
}

double TvarparH::valeurActuelle(const Montres& m, int i) const
{
    double v = 0;
    // Falls back to the row's own value when the reference text does not evaluate.
    return EvalueChamp(texteReference(m, i), v) ? v : valeurs_[std::size_t(i)];
}

void TvarparH::Relit()
{
    // An emptied bar keeps its cleared rows.
    if (!Etat->isHidden())
        return;
    const Montres m = actifs();
    if (m.vide())
        return;
    for (int i = 0; i < 10; ++i)
        montre(i, valeurActuelle(m, i));
}

void TvarparH::montre(int i, double v)
{
    // valeurs_ is kept in step with the text, so later steps start from what is shown.
    valeurs_[std::size_t(i)] = v;
    Eda[i]->setText(QString::fromStdString(ReelVersTexte(v)));
}

void TvarparH::applique(const Montres& m, const std::vector<std::pair<int, double>>& valeurs, int mode)
{
    // A window that keeps the trail of the parameter keys keeps it here too.
    for (const QPointer<TForm1>& f : m.fenetres)
        if (f && f->SuitParametres && mode == 0)
            mode = 1;
    // Every pair but the last only writes texts; the last one alone triggers the redraw. With a
    // family of ten values, pairs 0 to 8 are written and pair 9 redraws.
    for (std::size_t k = 0; k < valeurs.size(); ++k) {
        const auto [i, v] = valeurs[k];
        contexteCalcul().ValeursParametres[i] = v;
        const QString texte = QString::fromStdString(ReelExact(v));
        const std::vector<std::shared_ptr<GCCourbe>> courbes = courbesDuParametre(m, i);
        if (k + 1 < valeurs.size()) {
            for (const auto& c : courbes)
                c->FixeParametre(i, texte);
            for (const auto& a : m.aires)
                a->FixeParametre(i, texte);
            continue;
        }
        // Windows that hold areas are marked for recomputation before the redraw.
        for (const QPointer<TForm1>& f : m.fenetres)
            if (f && !f->Aires().Vide())
                f->AiresARecalculer = true;
        // The windows are redrawn once, with the last parameter; the others too, which may
        // show these curves or curves made from them.
        TForm1::RedessineApresParametre(i, texte, mode, courbes, m.aires, m.fenetres);
        // Open windows outside the designation are redrawn as well, since they may show these
        // objects or objects derived from them.
        for (TForm1* f : FenetresOuvertes())
            if (!m.fenetres.contains(f))
                f->RedessineApresVariation();
    }
}

void TvarparH::Eda0KeyDown(int i)
{
    const Montres m = actifs();
    if (m.vide())
        return;
    double v = 0;
    // Leading and trailing spaces are ignored before evaluation.
    if (!EvalueChamp(Eda[i]->text().trimmed(), v)) {
        // The parameter keeps its value.
        interlocuteur().message(QStringLiteral("Attention! Erreur de syntaxe dans a%1").arg(i));
        return;
    }
    // The field keeps the text as typed, not a reformatted value.
    valeurs_[std::size_t(i)] = v;
    applique(m, {{i, v}}, 0);
}

void TvarparH::SBa0Click(int i, int signe)
{
    const Montres m = actifs();
    if (m.vide())
        return;
    // Steps from the reference's current value: with a value of 1.2, a step of 0.1 and the down
    // button, SommeDecimale receives 1.2 and -0.1.
    const double v = SommeDecimale(valeurActuelle(m, i), etatSaisie().PasParametre[i] * signe);
    applique(m, {{i, v}}, 0);
    // The row is updated only after the objects have taken the value.
    montre(i, v);
}

void TvarparH::Button1Click(int i)
{
    if (actifs().vide())
        return;
    // The dialog shows and gives back the program-wide value.
    contexteCalcul().ValeursParametres[i] = valeurActuelle(montres(), i);
    if (!ModifieMinMaxParametre(this, i, true))
        return;
    // The windows may have closed while the dialog was up.
    const Montres m = actifs();
    if (m.vide())
        return;
    // Reads back the value the dialog may have changed in the program-wide array.
    const double v = contexteCalcul().ValeursParametres[i];
    applique(m, {{i, v}}, 0);
    montre(i, v);
}

void TvarparH::SpRedrawClick()
{
    CourbesChangees();
    for (TForm1* f : FenetresOuvertes())
        f->DessineTampon();
}

void TvarparH::SpAutoClick()
{
    // The automatic-grid dialog comes first; cancelling it stops the family.
    Tparaauto grille(this);
    if (grille.exec() != QDialog::Accepted)
        return;
    const PasFamille pas = PasAutomatiques();
    const std::int64_t nombre = NombreFamille(pas);
    const Montres m = actifs();
    // Nothing is drawn when the bar was emptied or AccepteFamille refuses that number of curves.
    if (m.vide() || !AccepteFamille(nombre))
        return;
    // Ten (index, value) pairs, overwritten for each member of the family.
    std::vector<std::pair<int, double>> valeurs(10);
    for (std::int64_t k = 0; k < nombre; ++k) {
        const std::array<double, 10> v = ValeursFamille(k, nombre, pas);
        for (int i = 0; i < 10; ++i)
            valeurs[std::size_t(i)] = {i, v[std::size_t(i)]};
        // Each curve of the family drawn over the ones before it.
        applique(m, valeurs, k == 0 ? 0 : 1);
    }
    // The rows end on the values of the last member drawn.
    for (const auto& [i, v] : valeurs)
        montre(i, v);
}

void TvarparH::sbPrPapClick()
{
    // The windows side by side, in the order of the designation.
    std::vector<QImage> images;
    int largeur = 0, hauteur = 0;
    // When actifs() empties the bar, no window is copied and the function returns below.
    for (const QPointer<TForm1>& f : actifs().fenetres) {
        images.push_back(f->ImageExport());
        largeur += images.back().width();
        hauteur = std::max(hauteur, images.back().height());
    }
    if (images.empty())
        return;
    // The widths add up and the height is the tallest: images of 400×300 and 300×250 give 700×300,
    // with white below the shorter one.
    QImage tout(largeur, hauteur, QImage::Format_RGB32);
    tout.fill(Qt::white);
    QPainter p(&tout);
    int x = 0;
    for (const QImage& i : images) {
        p.drawImage(x, 0, i);
        x += i.width();
    }
    // The painter is ended before the image goes to the clipboard.
    p.end();
    QApplication::clipboard()->setImage(tout);
}

void TForm1::Paramtres1Click(QAction*)
{
    // When the designation is cancelled, the bar is left as it was.
    if (!DesignerCourbes(*this, QStringLiteral("Variations des paramètres"),
                         QStringLiteral("Désigner les courbes et/ou les régions"),
                         QStringLiteral("BCDEGHIJLNOPQRSTUWXY"), true, false))
        return;
    QPointer<TvarparH>& barre = barreVariation();
    // Created once with this window as parent, then reused for every later designation.
    if (!barre)
        barre = new TvarparH(window());
    // Each designation resets every row, range and initial value.
    barre->Ouvre(designation());
    // In front, even when it was behind the windows or minimised.
    barre->setWindowState(barre->windowState() & ~Qt::WindowMinimized);
    barre->show();
    barre->raise();
    barre->activateWindow();
    Redessine();
}
