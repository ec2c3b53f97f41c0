// The program's help: French pages that ship inside it, shown in a window of its own at the
// topic a command asks for, with a contents and index page. The lists of predefined
// functions are made from the formula language's own tables (expression/catalogue.h).
#pragma once

#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

#include "dialogs/commun/aide.h"

class QPushButton;

// The pages in the order of the contents (file names).
QStringList PagesAide();
// The HTML of a page, generated ones included ("sommaire.html", "fonctions1.html",
// "fonctions2.html"); empty for a page the help does not have.
QString TexteHtmlAide(const QString& page);

// The help window: the pages, with buttons back to the contents and through the pages seen.
class TAide : public QWidget {
    Q_OBJECT

public:
    explicit TAide(QWidget* parent = nullptr);
    // The page (and section) shown: "textes.html#decalage".
    void montrePage(const QString& page);
    // Makes the help a window of parent (the dialog waiting for an answer, whose windows
    // alone can be used meanwhile, or the main window), in the state it has. When
    // that dialog closes, the help stays: it goes to the dialog or main window under it.
    void rattache(QWidget* parent);

    QTextBrowser* Texte;
    QPushButton *BoutonSommaire, *Precedent, *Suivant;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
};

// The help window when it is open, else null.
TAide* FenetreAide();
