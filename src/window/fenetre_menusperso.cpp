// Menu customisation: the marks and captions of the main menu's items, their menu files,
// the customisation dialog, and the frame's tool bars that follow them.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "dialogs/commun/etatsaisie.h"
#include "dialogs/reglages/menus.h"
#include "graph/base/etatgraphe.h"
#include "graph/fichiers/fichiermenus.h"
#include "graph/fichiers/fichiertexte.h"
#include "window/fenetre.h"

namespace {

// The way back to the default menus, never hidden.
bool ToujoursAffiche(const char* nom)
{
    // appliqueMenus treats these three items as marked whatever the menu file says, and
    // Personnaliser1Click passes their indices as fixed to the dialog.
    return qstrcmp(nom, "Options1") == 0 || qstrcmp(nom, "Menus1") == 0 || qstrcmp(nom, "Charger1") == 0;
}

// The depth of each main-menu item, in table order. It goes with the item list whenever menu lines
// are written, so the file keeps the tree.
std::vector<int> Profondeurs()
{
    std::vector<int> p;
    for (const ArticleMenu& a : TableMenuPrincipal())
        p.push_back(a.profondeur);
    return p;
}

const QString FiltreMenus = QStringLiteral("*.txt");

// The other ways to the main menu's commands, with the item each one follows.
const struct {
    // acces is the objectName of an action in the curve or area pop-up (or a pseudo-name for a
    // gesture); article is the main-menu item whose display governs it.
    const char* acces;
    const char* article;
} AccesParArticle[] = {
    // The curve pop-up (Modifier is also a double click on the curve).
    {"Modifier4", "Modifier1"},
    {"MenuItem5", "Dupliquer"},
    {"Tableaudevaleurs1", "Echantillons1"},
    {"Ecoute", "Ecouter1"},
    // The area pop-up.
    {"Changecoul1", "Modifier5"},
    // A double click on an axis: the frame dialog.
    {"DoubleClicAxe", "Repre1"},
    // The drag image carried onto another window: a copy (left button), a move (right).
    {"GlisseCopie", "Copier1"},
    {"GlisseDeplace", "Couper1"},
    // The pop-up of the values sheet: the regression line's columns.
    {"TabMenuF1", "Approximations1"},
};

}  // namespace

// Writes defaut.txt, with every built-in item marked and carrying its built-in caption, only when
// the menus folder is known and the file is missing. Either of those cases returns true without
// writing anything. When writing fails, erreur receives the writer's message, or one that names
// the folder when there is none.
bool InstalleMenusParDefaut(QString* erreur)
{
    const QString dossier = DossierMenus();
    const QString chemin = QDir(dossier).filePath(QStringLiteral("defaut.txt"));
    if (dossier.isEmpty() || QFileInfo::exists(chemin))
        return true;
    std::vector<ArticleMenuPerso> articles;
    for (const ArticleMenu& a : TableMenuPrincipal())
        articles.push_back({true, QString::fromUtf8(a.libelle)});
    const EcritureTexte e = QDir().mkpath(dossier) ? EcritFichierTexte(chemin, LignesMenus(articles, Profondeurs()))
                                                   : EcritureTexte{};
    if (!e.ok && erreur)
        *erreur = e.erreur.isEmpty() ? QStringLiteral("Impossible de créer le dossier %1.").arg(QDir::toNativeSeparators(dossier))
                                     : e.erreur;
    return e.ok;
}

// A linear search by item name through the main-menu table. It returns -1 for a name that is not
// in the table.
int TForm1::indiceArticle(const QString& nom) const
{
    const auto& table = TableMenuPrincipal();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (nom == QLatin1String(table[i].nom))
            return int(i);
    return -1;
}

// Walks the table in order and keeps a stack of the current ancestors, so each parent must come
// before its children. An item is shown when it is marked and its parent is shown. It is enabled
// only if, in addition, its parent is enabled and its command state allows it. articlesMenu_,
// etatsCommandes_ and actionsTable_ are indexed like the table.
void TForm1::appliqueMenus()
{
    const auto& table = TableMenuPrincipal();
    std::vector<bool> actifs(table.size(), false);
    montres_.assign(table.size(), false);
    std::vector<std::size_t> parents;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int profondeur = std::max(0, table[i].profondeur);
        // Cutting the stack to the item's depth leaves only its ancestors. Example: for depths
        // 0,1,2,1, the fourth item finds the stack [0,1,2], cuts it to [0], and takes item 0 as
        // its parent.
        parents.resize(std::min(parents.size(), std::size_t(profondeur)));
        const bool aParent = !parents.empty() && profondeur > 0;
        const std::size_t parent = aParent ? parents.back() : 0;
        const bool marque = articlesMenu_[i].marque || ToujoursAffiche(table[i].nom);
        actifs[i] = marque && (!aParent || actifs[parent]) && etatsCommandes_[i];
        montres_[i] = marque && (!aParent || montres_[parent]);
        if (QAction* a = actionsTable_[i]) {
            a->setText(articlesMenu_[i].libelle);
            a->setVisible(marque);
            a->setEnabled(actifs[i]);
        }
        parents.push_back(i);
    }
    // The pop-up actions follow montres_, so a pop-up item disappears with the main-menu item it
    // stands for (see AccesParArticle).
    for (QMenu* menu : {optionTrace_, optionAire_})
        if (menu)
            for (QAction* a : menu->actions())
                a->setVisible(AccesPermis(a->objectName()));
}

bool TForm1::AccesPermis(const QString& acces) const
{
    for (const auto& a : AccesParArticle)
        if (acces == QLatin1String(a.acces)) {
            const int i = indiceArticle(QString::fromLatin1(a.article));
            // An access whose item is not in the table, or that is checked before montres_ has
            // been filled, stays allowed.
            return i < 0 || std::size_t(i) >= montres_.size() || montres_[std::size_t(i)];
        }
    return true;
}

void TForm1::FixeEtatCommande(const QString& nom, bool actif)
{
    const int i = indiceArticle(nom);
    // An unknown name, or a state that is already set, changes nothing: the menus are not
    // re-applied and no signal is sent.
    if (i < 0 || etatsCommandes_[std::size_t(i)] == actif)
        return;
    etatsCommandes_[std::size_t(i)] = actif;
    appliqueMenus();
    emit etatMenusChange();
}

QStringList TForm1::LignesMenus() const
{
    return ::LignesMenus(articlesMenu_, Profondeurs());
}

bool TForm1::ChargerMenus(const QString& chemin)
{
    if (!QFileInfo::exists(chemin)) {
        interlocuteur().message(MessageMenusIntrouvables(QDir::toNativeSeparators(chemin)));
        return false;
    }
    const LectureMenus lu = LitFichierMenus(chemin, articlesMenu_);
    if (!lu.ok) {
        interlocuteur().message(lu.erreur);
        return false;
    }
    // Only the loaded path is recorded here; AdopteMenus also stores the file's name in
    // FichierMenus and in the window settings.
    CheminMenus = QFileInfo(chemin).absoluteFilePath();
    appliqueMenus();
    emit etatMenusChange();
    return true;
}

bool TForm1::AdopteMenus(const QString& chemin)
{
    if (!ChargerMenus(chemin))
        return false;
    FichierMenus = NomFichierMenusStocke(chemin);
    reglagesFenetres().FichierMenus = FichierMenus;
    return true;
}

bool TForm1::SauverMenus(const QString& chemin)
{
    const EcritureTexte e = EcritFichierTexte(chemin, LignesMenus());
    if (!e.ok)
        interlocuteur().message(e.erreur);
    return e.ok;
}

void TForm1::Charger1Click(QAction*)
{
    const QString chemin = boitesSaisie().choisitFichier(this, QStringLiteral("Charger un menu"), DossierMenus(), FiltreMenus);
    if (!chemin.isEmpty())
        AdopteMenus(chemin);
}

void TForm1::Sauver2Click(QAction*)
{
    // A new name: perso.txt is the file that Personnaliser rewrites.
    QString propose;
    // The empty start value forces one pass. The loop then tries menu1.txt, menu2.txt and so on
    // until it reaches a path that does not exist.
    for (int n = 1; propose.isEmpty() || QFileInfo::exists(propose); ++n)
        propose = QDir(DossierMenus()).filePath(QStringLiteral("menu%1.txt").arg(n));
    const QString chemin = boitesSaisie().choisitFichierEcriture(this, QStringLiteral("Sauver le menu"), propose,
                                                                 FiltreMenus, QStringLiteral("txt"));
    if (!chemin.isEmpty())
        SauverMenus(chemin);
}

void TForm1::Personnaliser1Click(QAction*)
{
    // Indices of the items that ToujoursAffiche keeps shown; they are handed to the dialog as
    // fixed.
    QSet<int> fixes;
    const auto& table = TableMenuPrincipal();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (ToujoursAffiche(table[i].nom))
            fixes.insert(int(i));
    // The list is the menus as they stand: the items of the loaded file, and the built-in
    // items where no file gave them.
    Tgeremenu dialogue(LignesMenus(), fixes, this);
    if (dialogue.exec() != QDialog::Accepted)
        return;
    const QString dossier = DossierMenus();
    const QString chemin = QDir(dossier).filePath(QStringLiteral("perso.txt"));
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
    // stops the save.
    if (dossier.isEmpty() || !QDir().mkpath(dossier)) {
        interlocuteur().message(QStringLiteral("Impossible de créer le dossier %1 : le menu personnalisé n'est pas "
                                               "enregistré.").arg(QDir::toNativeSeparators(dossier)));
        return;
    }
    const EcritureTexte e = EcritFichierTexte(chemin, dialogue.lignes());
    if (!e.ok) {
        interlocuteur().message(e.erreur);
        return;
    }
    // The written file is read back through AdopteMenus, so the window applies it and the settings
    // record it like any loaded menu.
    AdopteMenus(chemin);
}

void TForm1::Barresdoutils1Click(QAction*)
{
    emit commandeCadre(CommandeCadre::BarresOutils);
}
