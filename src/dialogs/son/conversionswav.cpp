/*
 * Holds two sound dialogs. TCrbToWav picks a sampling rate, a sample format and a save option for
 * turning a curve into a WAV, and SaisieCourbeVersWav returns those choices as combo indices.
 * TWavToTxt shows a WAV file's rate, mode and value count and asks for the names of the output
 * files. The left and right names are enabled only for stereo. Remplit must run before exec,
 * because it sets which name fields are enabled, and accept checks only those fields.
 */
#include "dialogs/son/conversionswav.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/commun/fiches.h"
#include "graph/base/etatgraphe.h"

TCrbToWav::TCrbToWav(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CrbToWav"));
    setWindowTitle(QStringLiteral("courbe --> Wav"));
    AppliqueCouleurFiche(this);
    CbFreq = Nomme(new QComboBox(this), "CbFreq");
    CbFreq->addItems({QStringLiteral("11025 Hz"), QStringLiteral("22050 Hz"), QStringLiteral("44100 Hz")});
    CBFmt = Nomme(new QComboBox(this), "CBFmt");
    CBFmt->addItems({QStringLiteral("Mono 8 bits"), QStringLiteral("Mono 16 bits"), QStringLiteral("Stéréo 8 bits"),
                     QStringLiteral("Stéréo 16 bits")});
    CBSave = Nomme(new QCheckBox(QStringLiteral("&Sauvegarder"), this), "CBSave");
    auto* champs = new QFormLayout;
    champs->addRow(QStringLiteral("Fréquence d'échantillonnage :"), CbFreq);
    champs->addRow(QStringLiteral("Mode :"), CBFmt);
    champs->addRow(CBSave);
    auto* pile = new QVBoxLayout(this);
    pile->addLayout(champs);
    pile->addLayout(BoutonsFiche(this, ButOK, ButAnnul));
}

bool SaisieCourbeVersWav(ChoixWav& choix, QWidget* parent)
{
    TCrbToWav f(parent);
    // Each call starts from the first rate and the first format, and CBSave starts unchecked.
    f.CbFreq->setCurrentIndex(0);
    f.CBFmt->setCurrentIndex(0);
    if (f.exec() != QDialog::Accepted)
        return false;
    // These are list positions, not Hz. Rate 0, 1 and 2 stand for 11025, 22050 and 44100 Hz.
    // Format 0 to 3 follow the list: mono 8, mono 16, stereo 8, stereo 16 bits.
    choix.frequence = f.CbFreq->currentIndex();
    choix.format = f.CBFmt->currentIndex();
    choix.sauver = f.CBSave->isChecked();
    return true;
}

TWavToTxt::TWavToTxt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("WavToTxt"));
    setWindowTitle(QStringLiteral("Wav --> Texte"));
    AppliqueCouleurFiche(this);
    LFreq = Nomme(new QLabel(this), "LFreq");
    LMode = Nomme(new QLabel(this), "LMode");
    LNb = Nomme(new QLabel(this), "LNb");
    EdNom = Nomme(new QLineEdit(this), "EdNom");
    LabNomg = Nomme(new QLabel(QStringLiteral("Nom du fichier (voie gauche) :"), this), "LabNomg");
    Ednomg = Nomme(new QLineEdit(this), "Ednomg");
    LabNomd = Nomme(new QLabel(QStringLiteral("Nom du fichier (voie droite) :"), this), "LabNomd");
    Ednomd = Nomme(new QLineEdit(this), "Ednomd");
    // All three name fields share a minimum width, so long paths stay readable.
    for (QLineEdit* e : {EdNom, Ednomg, Ednomd})
        e->setMinimumWidth(360);
    LAvis = Nomme(new QLabel(this), "LAvis");
    LAvis->setWordWrap(true);
    LAvis->hide();
    auto* champs = new QFormLayout;
    champs->addRow(QStringLiteral("Fréquence d'échantillonnage :"), LFreq);
    champs->addRow(QStringLiteral("Mode :"), LMode);
    champs->addRow(QStringLiteral("Nombre de valeurs :"), LNb);
    champs->addRow(QStringLiteral("Nom du fichier :"), EdNom);
    champs->addRow(LabNomg, Ednomg);
    champs->addRow(LabNomd, Ednomd);
    auto* pile = new QVBoxLayout(this);
    pile->addLayout(champs);
    pile->addWidget(LAvis);
    pile->addLayout(BoutonsFiche(this, ButOK, ButAnnul));
}

void TWavToTxt::Remplit(unsigned frequence, const QString& mode, long long valeurs, bool stereo, const QString& nom,
                        const QString& nomGauche, const QString& nomDroite, const QString& avis)
{
    LAvis->setText(avis);
    // The notice label is hidden from the start and appears only when an avis text is given.
    LAvis->setVisible(!avis.isEmpty());
    // For example, 44100 is shown as "44100 Hz".
    LFreq->setText(QString::number(frequence) + QStringLiteral(" Hz"));
    LMode->setText(mode);
    LNb->setText(QString::number(valeurs));
    EdNom->setText(nom);
    // In mono the side names are cleared, and the loop below disables them, so accept does not ask
    // for them.
    Ednomg->setText(stereo ? nomGauche : QString());
    Ednomd->setText(stereo ? nomDroite : QString());
    // The casts give the initializer list a single element type, QWidget*.
    for (QWidget* w : {static_cast<QWidget*>(LabNomg), static_cast<QWidget*>(Ednomg), static_cast<QWidget*>(LabNomd),
                       static_cast<QWidget*>(Ednomd)})
        w->setEnabled(stereo);
}

void TWavToTxt::accept()
{
    // Fields are checked in order: the main name, then left, then right. A name made only of
    // spaces counts as empty.
    for (QLineEdit* e : {EdNom, Ednomg, Ednomd})
        if (e->isEnabled() && e->text().trimmed().isEmpty()) {
            // The first enabled empty field gets the message and the focus, and returning here
            // keeps the form open.
            interlocuteur().message(QStringLiteral("Donner un nom de fichier."));
            e->setFocus();
            return;
        }
    QDialog::accept();
}
