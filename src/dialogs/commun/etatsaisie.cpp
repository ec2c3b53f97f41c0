/*
 * Keeps the single input state that the definition dialogs share and the way it is reset, and
 * supplies the default system boxes. etatSaisie() hands out the state, which lives in an optional
 * so that reinitialiseSaisie() can destroy it and build it again in place. Field checks compile
 * the text as an expression and, for a number, evaluate it at 0. boitesSaisie() returns the boxes
 * a test put in the state, otherwise a default instance that opens Qt's own dialogs.
 */
#include "dialogs/commun/etatsaisie.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QStandardPaths>
#include <cmath>
#include <optional>

#include "dialogs/commun/fiches.h"
#include "expression/fonction.h"

#include "graph/base/etatgraphe.h"
#include "graph/fichiers/emplacements.h"

EtatSaisie::EtatSaisie()
{
    // Each manual-table text and each initial condition starts as "0", so a field left untouched
    // still compiles.
    for (auto& rangee : ParametresManuels)
        rangee.fill(QStringLiteral("0"));
    ConditionsInitiales.fill(QStringLiteral("0"));
}

namespace {
// Made again in place by the reset (the marker being edited cannot be assigned).
std::optional<EtatSaisie>& etatEnPlace()
{
    static std::optional<EtatSaisie> etat(std::in_place);
    return etat;
}
}  // namespace

EtatSaisie& etatSaisie()
{
    return *etatEnPlace();
}

void reinitialiseSaisie()
{
    // The graph layer is reset first, as the header requires; the dialogs layer is then rebuilt on
    // top of it.
    reinitialiseGraphe();
    // Deleting through the QPointer closes the help window if it is still open; if it was already
    // closed the pointer is null and the delete does nothing.
    delete etatSaisie().FenetreAide.data();
    // emplace destroys the old state and builds a fresh one, so boites goes back to null and
    // boitesSaisie() returns the default Qt boxes again.
    etatEnPlace().emplace();
}

void VideParametresManuels()
{
    for (auto& rangee : etatSaisie().ParametresManuels)
        rangee.fill(QStringLiteral("0"));
}

bool EvalueChamp(const QString& texte, double& valeur)
{
    const std::string t = texte.toStdString();
    Arbre arbre;
    if (!CompileExpr(t, arbre))
        return false;
    // The error flag is cleared before evaluating, so an error left by an earlier calculation
    // cannot reject this field.
    ErreurCalcul() = 0;
    const double v = EvalueArbre(arbre, 0);
    // On failure valeur keeps its previous content; it is written only on success.
    if (ErreurCalcul() || !std::isfinite(v))
        return false;
    valeur = v;
    return true;
}

bool CompileChamp(const QString& texte)
{
    Arbre arbre;
    return CompileExpr(texte.toStdString(), arbre);
}

QString TitreParametre(int i)
{
    static const char lettres[] = "abcdghklmp";
    if (i < 0 || i > 9)
        return {};
    // The index becomes the digit and the letter is taken from the table: TitreParametre(1) gives
    // "a1=b" and TitreParametre(4) gives "a4=g".
    return QStringLiteral("a%1=%2").arg(i).arg(QChar(lettres[i]));
}

bool EditeCouleur(QWidget* parent)
{
    QColor couleur = VersQColor(etatSaisie().CouleurEditee);
    // The colour goes through boitesSaisie(), so a scripted box can answer in place of Qt's
    // dialog; on cancel CouleurEditee is left as it was.
    if (!boitesSaisie().choisitCouleur(parent, couleur))
        return false;
    etatSaisie().CouleurEditee = DeQColor(couleur);
    return true;
}

// ---------------------------------------------------------------------------------------

QString BoitesSaisie::choisitFichier(QWidget* parent, const QString& titre, const QString& dossier,
                                     const QString& filtre)
{
    QFileDialog boite(parent, titre, dossier, filtre);
    boite.setFileMode(QFileDialog::ExistingFile);
    boite.setAcceptMode(QFileDialog::AcceptOpen);
    if (boite.exec() != QDialog::Accepted || boite.selectedFiles().isEmpty())
        return {};
    return boite.selectedFiles().constFirst();
}

QString BoitesSaisie::choisitFichierEcriture(QWidget* parent, const QString& titre, const QString& chemin,
                                             const QString& filtre, const QString& extension)
{
    const QString choisi = demandeFichierEcriture(parent, titre, chemin, filtre, extension);
    // This method is not virtual, so the working-folder refusal still applies when a test
    // overrides demandeFichierEcriture.
    if (const QString refus = RefusDossierDeTravail(choisi); !refus.isEmpty()) {
        interlocuteur().message(refus);
        return {};
    }
    return choisi;
}

QString BoitesSaisie::demandeFichierEcriture(QWidget* parent, const QString& titre, const QString& chemin,
                                             const QString& filtre, const QString& extension)
{
    QFileDialog boite(parent, titre, chemin, filtre);
    boite.setAcceptMode(QFileDialog::AcceptSave);
    boite.setDefaultSuffix(extension);
    boite.selectFile(chemin);
    if (boite.exec() != QDialog::Accepted || boite.selectedFiles().isEmpty())
        return {};
    return boite.selectedFiles().constFirst();
}

bool BoitesSaisie::choisitCouleur(QWidget* parent, QColor& couleur)
{
    return ChoisitCouleurQt(parent, couleur);
}

bool BoitesSaisie::choisitFonte(QWidget* parent, Police& fonte)
{
    // QFont is given a size of at least 1 point.
    QFont initiale(fonte.Nom, std::max(1, fonte.Taille));
    initiale.setBold(fonte.Gras);
    initiale.setItalic(fonte.Italique);
    initiale.setUnderline(fonte.Souligne);
    initiale.setStrikeOut(fonte.Barre);
    bool ok = false;
    const QFont choisie = QFontDialog::getFont(&ok, initiale, parent, QString(), QFontDialog::DontUseNativeDialog);
    if (!ok)
        return false;
    fonte.Nom = choisie.family();
    // pointSize() returns -1 for a font sized in pixels; max turns that into 1, so Taille never
    // drops below 1.
    fonte.Taille = std::max(1, choisie.pointSize());
    fonte.Gras = choisie.bold();
    fonte.Italique = choisie.italic();
    fonte.Souligne = choisie.underline();
    fonte.Barre = choisie.strikeOut();
    return true;
}

// The default has no curves to offer, so it always reports that and returns empty; the frame
// installs a subclass that does.
QString BoitesSaisie::choisitLibelle(QWidget*, const QString&)
{
    interlocuteur().message(QStringLiteral("Aucune courbe disponible !"));
    return {};
}

BoitesSaisie& boitesSaisie()
{
    static BoitesSaisie defaut;
    BoitesSaisie* b = etatSaisie().boites;
    // A null boites falls back to a function-local static that lives for the whole program.
    return b ? *b : defaut;
}
