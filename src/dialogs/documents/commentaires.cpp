/*
 * Builds the comments window and two ways of filling it. AfficheTexteQC shows given lines modally,
 * and AfficheFichierTexte first reads a text stored under the resource prefix ":/messages/".
 * montre has to run before exec so the text and the checkbox state are set. After exec, the
 * checkbox tells the caller whether to keep showing that text. Printing sends the memo's current
 * text, split into lines, to ImprimeTexte.
 */
#include "dialogs/documents/commentaires.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/fiches.h"
#include "dialogs/commun/imprimante.h"
#include "graph/base/etatgraphe.h"
#include "graph/fichiers/fichiertexte.h"

TQCForm::TQCForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TQCForm"));
    setWindowTitle(QStringLiteral("Commentaires et/ou questions"));
    AppliqueCouleurFiche(this);
    AideParF1(this, QStringLiteral("documents.html#commentaires"));
    setSizeGripEnabled(true);
    Qmemo = Nomme(new QPlainTextEdit(this), "Qmemo");
    // Without wrapping, each line of the file stays on one line on screen.
    Qmemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont police = Qmemo->font();
    police.setPointSize(10);
    Qmemo->setFont(police);
    SBPrint = Nomme(new QPushButton(QStringLiteral("&Imprimer"), this), "SBPrint");
    SBPrint->setToolTip(QStringLiteral("Impression"));
    SBPrint->setStatusTip(QStringLiteral("Impression"));
    // The print button must not become the default button when focused, so that Enter does not
    // start printing.
    SBPrint->setAutoDefault(false);
    cbMess = Nomme(new QCheckBox(QStringLiteral("Ne plus afficher ce message."), this), "cbMess");
    // The checkbox stays hidden until montre is called with caseMessage.
    cbMess->hide();
    Exit = Nomme(new QPushButton(QStringLiteral("&Fermer"), this), "Exit");
    connect(SBPrint, &QPushButton::clicked, this, &TQCForm::SBPrintClick);
    connect(Exit, &QPushButton::clicked, this, &QDialog::accept);
    auto* haut = new QHBoxLayout;
    haut->addWidget(SBPrint);
    haut->addWidget(cbMess);
    haut->addStretch();
    haut->addWidget(Exit);
    auto* pile = new QVBoxLayout(this);
    pile->addLayout(haut);
    pile->addWidget(Qmemo);
    resize(560, 420);
}

void TQCForm::montre(const QStringList& lignes, bool caseMessage)
{
    Qmemo->setPlainText(lignes.join(QLatin1Char('\n')));
    Qmemo->moveCursor(QTextCursor::Start);
    // The loaded text does not count as a change.
    Qmemo->document()->setModified(false);
    cbMess->setChecked(false);
    cbMess->setVisible(caseMessage);
}

void TQCForm::SBPrintClick()
{
    ImprimeTexte(this, Qmemo->toPlainText().split(QLatin1Char('\n')));
}

bool AfficheTexteQC(QWidget* parent, const QStringList& lignes, bool caseMessage)
{
    TQCForm fiche(parent);
    fiche.montre(lignes, caseMessage);
    fiche.exec();
    // Returns false only when the box was offered and ticked. Without the box it is always true,
    // so a hidden but checked box cannot stop the text.
    return !(caseMessage && fiche.cbMess->isChecked());
}

bool AfficheFichierTexte(QWidget* parent, const QString& nom)
{
    // The help resources are initialised before the file is opened from them.
    InitialiseRessourcesAide();
    QFile fichier(QStringLiteral(":/messages/") + nom);
    // An empty name is refused before open is tried. Any missing text is reported and gives true,
    // so the caller keeps offering it.
    if (nom.isEmpty() || !fichier.open(QIODevice::ReadOnly)) {
        interlocuteur().message(nom + QStringLiteral(" : Fichier introuvable!"));
        return true;
    }
    // LignesDeOctets turns the raw bytes into lines, and the "Ne plus afficher" box is always
    // offered for these texts.
    return AfficheTexteQC(parent, LignesDeOctets(fichier.readAll()).lignes, true);
}
