#include "dialogs/commun/aide.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

// The page of each topic number.
const struct {
    int numero;
    const char* page;
} Sujets[] = {
    {SujetsAide::Sommaire, "sommaire.html"},
    {SujetsAide::FonctionsUneVariable, "fonctions1.html"},
    {SujetsAide::AxeX, "repere.html#axe-x"},
    {SujetsAide::AxeY, "repere.html#axe-y"},
    {SujetsAide::Unites, "repere.html#unites"},
    {SujetsAide::Norme, "repere.html#norme"},
    {SujetsAide::SaisieGraphique, "souris.html#saisie"},
    {SujetsAide::MainLevee, "souris.html#main-levee"},
    {SujetsAide::Regressions, "operations.html#regressions"},
    {SujetsAide::Primitives, "operations.html#primitive"},
    {SujetsAide::VariationParametres, "parametres.html#variation"},
    {SujetsAide::FonctionsDeuxVariables, "fonctions2.html"},
    {SujetsAide::TexteAffichage, "textes.html#affichage"},
    {SujetsAide::TexteDecalage, "textes.html#decalage"},
    {SujetsAide::Textes, "textes.html"},
};

// The page F1 opens in a window, kept as a child of it.
class PageF1 : public QObject {
public:
    PageF1(QWidget* fiche, std::function<QString()> page) : QObject(fiche), page(std::move(page)) {}
    std::function<QString()> page;

    static PageF1* de(const QWidget* fiche)
    {
        for (QObject* enfant : fiche->children())
            if (auto* p = dynamic_cast<PageF1*>(enfant))
                return p;
        return nullptr;
    }
};

// The page that F1 opens in that widget: the one of the nearest window, going up from it,
// that has one (the help window has an empty one: F1 there opens nothing).
QString pageF1(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (const PageF1* p = PageF1::de(w))
            return p->page();
    return {};
}

// F1 pressed anywhere in the program, before the widget that has the focus sees it.
class FiltreF1 : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::KeyPress)
            return false;
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        if (touche->key() != Qt::Key_F1 || touche->modifiers() != Qt::NoModifier || !objet->isWidgetType())
            return false;
        const QString page = pageF1(static_cast<QWidget*>(objet));
        if (page.isEmpty())
            return false;
        MontreAidePage(page);
        return true;
    }
};

}  // namespace

// Outside any namespace, as the resource's initialiser is declared.
static void chargeRessourcesAide()
{
    Q_INIT_RESOURCE(aide);
}

void InitialiseRessourcesAide()
{
    static const bool faite = (chargeRessourcesAide(), true);
    Q_UNUSED(faite);
}

QString PageDuSujet(int sujet)
{
    for (const auto& s : Sujets)
        if (s.numero == sujet)
            return QString::fromLatin1(s.page);
    return QStringLiteral("sommaire.html");
}

void AideParF1(QWidget* fiche, std::function<QString()> page)
{
    static QPointer<FiltreF1> filtre;
    if (!filtre && qApp) {
        filtre = new FiltreF1(qApp);
        qApp->installEventFilter(filtre);
    }
    if (PageF1* avant = PageF1::de(fiche))
        avant->page = std::move(page);
    else
        new PageF1(fiche, std::move(page));
}

void AideParF1(QWidget* fiche, const QString& page)
{
    AideParF1(fiche, [page] { return page; });
}

QString PageAideOperation(int code)
{
    switch (code) {
    case 10: return QStringLiteral("operations.html#regressions");
    case 11: case 12: case 13: case 14: case 15: case 44: return QStringLiteral("operations.html#lissages");
    case 17: case 18: case 42: return QStringLiteral("courbes.html#gerer");
    case 41: return QStringLiteral("feuille.html#boutons");
    case 43: case 54: case 55: case 56: return QStringLiteral("souris.html#mesures");
    default: break;
    }
    if ((code >= 19 && code <= 38) || code == 16 || code == 40 || code == 45 || code == 46)
        return QStringLiteral("operations.html#transformees");
    return QStringLiteral("operations.html#une-courbe");
}
