// Sound: a curve's ordinates written as a WAV file and played; a WAV file's samples read
// back as a chronicle in a new window.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <cmath>

#include "dialogs/commun/etatsaisie.h"
#include "dialogs/commun/fiches.h"
#include "dialogs/son/conversionswav.h"
#include "expression/formatage.h"
#include "graph/courbes/GCC.h"
#include "graph/courbes/GCDessin.h"
#include "graph/fichiers/emplacements.h"
#include "graph/fichiers/fichiertexte.h"
#include "graph/fichiers/wav.h"
#include "graph/repere/GCRepere.h"
#include "window/fenetre.h"
#include "window/fenetre_interne.h"

// Chooses the curve to play. It is the curve under the mouse when the sender is the context menu's
// Ecoute item. In every other case it is a curve the user picks among the kinds in LettresCourbes.
// A null curve, from a cancelled choice or an empty spot, ends the command silently.
void TForm1::Ecouter1Click(QAction* emetteur)
{
    const bool depuisMenuContextuel = emetteur && emetteur->objectName() == QLatin1String("Ecoute");
    PtrCourbe courbe = depuisMenuContextuel ? courbeDuCode() : dessin_->ChoisitCourbe(QString::fromLatin1(LettresCourbes));
    if (!courbe)
        return;
    // EcritWav reads the current curve, so it must be set before the call.
    CourbeCourante() = courbe;
    const QString chemin = EcritWav();
    // Playing needs both a written file and a player callback in the shared window state; without
    // either, the file is only written.
    if (!chemin.isEmpty() && etatFenetres().joueSon)
        etatFenetres().joueSon(chemin);
}

// The returned path is empty whenever nothing was written. Messages cover a curve with no points
// and a failed encoding or write. A cancelled form returns silently.
QString TForm1::EcritWav()
{
    const PtrCourbe courbe = CourbeCourante().lock();
    if (!courbe)
        return {};
    EchantillonsCourbe e;
    {
        // The wait cursor is scoped to this block, so it is gone before the possible message and
        // the form below.
        CurseurAttente attente;
        // Samples come from the points file the curve has already computed, not from a fresh
        // evaluation.
        e = EchantillonneCourbeWav(LitFichierPoints(courbe->NomFichier()).points);
    }
    if (e.valeurs.empty()) {
        interlocuteur().message(QStringLiteral("La courbe %1 n'a aucun point calculé : pas de son à produire.")
                                    .arg(courbe->Nom));
        return {};
    }
    ChoixWav choix;
    if (!SaisieCourbeVersWav(choix, this))
        return {};
    QString chemin;
    // When the user declines saving or cancels the file dialog, the path stays empty. The sound
    // then goes to SansNom.wav in the working folder, so listening works without a save.
    if (choix.sauver)
        chemin = boitesSaisie().choisitFichierEcriture(
            this, QStringLiteral("Enregistrer le son"),
            QDir(DossierDocument.isEmpty() ? DossierPropose() : DossierDocument).filePath(courbe->Nom + QStringLiteral(".wav")),
            QStringLiteral("*.wav"), QStringLiteral("wav"));
    if (chemin.isEmpty())
        chemin = QDir(dossierTravail()).filePath(QStringLiteral("SansNom.wav"));
    CurseurAttente attente;
    QString erreur;
    // The samples, their mean and their peak are encoded in the format chosen by mode and
    // frequency. An empty byte array counts as a failure, with erreur explaining it.
    const QByteArray octets = OctetsWav(e.valeurs, e.moyenne, e.crete(), FormatWavDuMode(choix.format, choix.frequence),
                                        &erreur);
    if (octets.isEmpty() || !EcritOctets(chemin, octets, &erreur)) {
        interlocuteur().message(erreur);
        return {};
    }
    return chemin;
}

void TForm1::FichiersonWav1Click(QAction*)
{
    const QString chemin = boitesSaisie().choisitFichier(this, QStringLiteral("Ouvrir un fichier son"),
                                                         DossierDocument.isEmpty() ? DossierPropose() : DossierDocument,
                                                         QStringLiteral("Fichiers sons (*.wav *.WAV)"));
    if (!chemin.isEmpty())
        ConvertitWav(chemin, this);
}

// Returns the new window holding the chronicle, or nullptr when the file is refused, unreadable,
// has a bad header, the form is cancelled, a replacement is declined, the conversion fails or no
// window can be made.
TForm1* TForm1::ConvertitWav(const QString& chemin, QWidget* parent)
{
    EnteteWav entete;
    QString erreur;
    {
        // The file is closed when this block ends, before the conversion opens the WAV again by
        // its path.
        QFile f(chemin);
        if (const QString refus = RefusFichier(chemin); !refus.isEmpty()) {
            interlocuteur().message(refus);
            return nullptr;
        }
        if (!f.open(QIODevice::ReadOnly)) {
            interlocuteur().message(QStringLiteral("Fichier %1 illisible.").arg(chemin));
            return nullptr;
        }
        if (!LitEnteteWav(f, entete, erreur)) {
            interlocuteur().message(erreur);
            return nullptr;
        }
    }
    // Stereo means exactly two channels; any other count is handled as one text file.
    const bool stereo = entete.format.canaux == 2;
    // The text files are named after the WAV file, beside it; where that folder cannot take
    // them, in the user's folder, which the form says.
    const DossierEcriture ou = DossierPourEcrire(QFileInfo(chemin).absolutePath());
    const NomsTexteWav proposes = NomsTexteDuWav(chemin, ou.dossier);
    TWavToTxt dialogue(parent);
    dialogue.Remplit(entete.format.frequence, TexteModeWav(entete.format), entete.valeurs(), stereo,
                     proposes.principal, proposes.gauche, proposes.droite, ou.avis);
    if (dialogue.exec() != QDialog::Accepted)
        return nullptr;
    // A name typed without a folder goes where the names proposed lie.
    const auto complet = [&ou](const QLineEdit* champ) {
        const QString nom = champ->text().trimmed();
        return nom.isEmpty() ? nom : QDir(ou.dossier).absoluteFilePath(nom);
    };
    // An empty field stays empty rather than becoming the folder itself.
    NomsTexteWav noms{complet(dialogue.EdNom), complet(dialogue.Ednomg), complet(dialogue.Ednomd)};
    // Names typed over existing files (beside the WAV file, say) are replaced only when the
    // user agrees.
    for (const QString& nom : {noms.principal, noms.gauche, noms.droite})
        if ((stereo || nom == noms.principal) && !RemplacementAccepte(nom))
            return nullptr;
    // Reached only once every name to be written is accepted: in mono only the main name is
    // checked, in stereo all three.
    ConversionWav c;
    {
        CurseurAttente attente;
        c = ConvertitWavEnTexte(chemin, noms);
    }
    if (!c.ok) {
        interlocuteur().message(c.erreur);
        return nullptr;
    }
    const CreateurFenetre& createur = etatFenetres().createurFenetre;
    TForm1* f = createur ? createur() : nullptr;
    if (!f) {
        interlocuteur().message(QStringLiteral("Impossible de créer une nouvelle fenêtre."));
        return nullptr;
    }
    f->fixeTitre(QString::number(f->numero()) + QStringLiteral(" : conversion WAV -> VIRK"));
    auto courbe = std::make_shared<GCC>(QLatin1Char('C'), f->numero(), nouveauNumero());
    courbe->NouvelIdentifiant();
    // In stereo the curve reads the left channel's text file; the right one is written but not
    // drawn.
    courbe->Libelle1 = stereo ? noms.gauche : noms.principal;
    // One sample per 1/frequency seconds: at 44100 Hz the step is about 2.27e-5 s.
    const double pas = 1.0 / double(entete.format.frequence);
    courbe->FixeDebutPas(QStringLiteral("0"), QString::fromStdString(ReelExact(pas)));
    f->Dessin().AjouteCourbe(courbe);
    courbe->Journalise();
    // x from 0 to the last sample; y fitted to the samples once they are drawn.
    const qint64 points = entete.trames;
    // With 44100 frames at 44100 Hz, the last sample lies at 44099 × step, about 0.99998 s. With
    // one frame or none, the axis ends at one step so that it keeps a width.
    const double fin = points > 1 ? double(points - 1) * pas : pas;
    const double pasX = PasRond(fin / 10);
    const auto texte = [](double v) { return QString::fromStdString(ReelExact(v)); };
    GCRepere& r = f->Repere();
    GCRepere::BornesEtPas x, y;
    r.GetBornesEtPas(x, y);
    // The y range always contains 0. For samples from -1200 to 3000, bas is -1200, haut is 3000
    // and the step is PasRond(420).
    const double bas = std::min(0, c.minimum), haut = std::max(0, c.maximum);
    // All-zero samples give bas == haut == 0; a step of 1 keeps the range open.
    const double pasY = haut > bas ? PasRond((haut - bas) / 10) : 1;
    // x goes from 0 to the last sample, and y is widened by one step above and below the extreme
    // samples.
    r.FixeBornes(QStringLiteral("0"), texte(fin), EchelleArith, QStringLiteral("0"), QStringLiteral("0"), texte(pasX),
                 texte(bas - pasY), texte(haut + pasY), EchelleArith, QStringLiteral("0"), QStringLiteral("0"),
                 texte(pasY));
    f->TraceEtAjusteY();
    // The whole frames present are read; a file shorter than it says is said.
    if (const QString manque = ValeursManquantesWav(entete); !manque.isEmpty())
        interlocuteur().message(manque);
    return f;
}
