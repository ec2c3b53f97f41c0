/*
 * Chooses where the program's printed texts go and prints them as plain lines. ChoisitImprimante
 * shows the print dialog, or, when the system has no printer, asks for a PDF file through the
 * boxes in place. ImprimeLignes lays the lines out in a 10-point monospaced document, and
 * ImprimeTexte asks for a title before choosing the printer and then prints.
 */
#include "dialogs/commun/imprimante.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include "dialogs/commun/etatsaisie.h"
#include "dialogs/commun/titre.h"
#include "graph/base/etatgraphe.h"
#include "graph/fichiers/emplacements.h"

bool ChoisitImprimante(QWidget* parent, QPrinter& imprimante)
{
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        interlocuteur().message(QStringLiteral("Aucune imprimante n'est installée : l'impression se fera dans un fichier PDF."));
        // The file box is reached through boitesSaisie(), so the working-folder refusal applies
        // and a test can supply the path.
        const QString chemin = boitesSaisie().choisitFichierEcriture(
            parent, QStringLiteral("Imprimer dans un fichier"), QDir(DossierPropose()).filePath(QStringLiteral("impression.pdf")),
            QStringLiteral("*.pdf"), QStringLiteral("pdf"));
        if (chemin.isEmpty())
            return false;
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(chemin);
        return true;
    }
    QPrintDialog dialogue(&imprimante, parent);
    return dialogue.exec() == QDialog::Accepted;
}

bool ImprimeLignes(QPrinter& imprimante, const QStringList& lignes)
{
    QTextDocument document;
    QFont police(QStringLiteral("Courier New"));
    police.setStyleHint(QFont::TypeWriter);
    police.setPointSize(10);
    document.setDefaultFont(police);
    document.setPlainText(lignes.join(QLatin1Char('\n')));
    // QTextDocument lays the text out page by page over the printer's page.
    document.print(&imprimante);
    // A print counts as failed only when the printer ends in its Error state.
    return imprimante.printerState() != QPrinter::Error;
}

void ImprimeTexte(QWidget* parent, const QStringList& lignes)
{
    QString titre;
    if (!SaisitTitre(parent, QStringLiteral("Insérer un titre au document"), QStringLiteral("Titre ?"), titre))
        titre.clear();
    QPrinter imprimante(QPrinter::HighResolution);
    if (!ChoisitImprimante(parent, imprimante))
        return;
    // The title and an empty line are always placed first, so an empty title still leaves two
    // blank lines at the top.
    if (!ImprimeLignes(imprimante, QStringList{titre, QString()} + lignes))
        interlocuteur().message(QStringLiteral("Impression impossible."));
}
