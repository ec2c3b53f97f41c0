// The list chooser "Choix d'un tracé" on its own.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "dialogs/commun/choixtrace.h"
#include "dialogs/pilote_saisie.h"

// The chooser is checked twice: first as a shown form driven by hand, then through
// ChoisitDansListe, which runs it modally and returns the chosen index.
TEST(Tambigu, UnClicMontreLEntreeEtConfirmerLaDonne)
{
    const QStringList entrees{QStringLiteral("1;3\\Y : x^2; ;f"), QStringLiteral("1;4\\Y : sin(x); ;g"),
                              QStringLiteral("1;5\\P : t; t;h")};
    Tambigu fiche(QStringLiteral("Choix d'un tracé"), entrees);
    fiche.show();
    EXPECT_EQ(fiche.windowTitle(), QStringLiteral("Choix d'un tracé"));
    // A new chooser starts on the first entry, so Edit1 holds entrees[0] and the index is 0.
    EXPECT_EQ(fiche.Edit1->text(), entrees[0]);
    EXPECT_EQ(fiche.indexChoisi(), 0);
    // Clicking row 2 copies that entry into Edit1 and moves the chosen index with it.
    CliqueLigne(fiche.ListBox1, 2);
    EXPECT_EQ(fiche.Edit1->text(), entrees[2]);
    EXPECT_EQ(fiche.indexChoisi(), 2);

    // Run modally: confirm, cancel, and an empty list that shows nothing.
    QuandModal([](QWidget* w) {
        // The handler picks row 1 and clicks OK, so ChoisitDansListe must return 1.
        CliqueLigne(Enfant<QListWidget>(w, "ListBox1"), 1);
        Clique(Enfant<QPushButton>(w, "ButOK"));
    });
    EXPECT_EQ(ChoisitDansListe(QStringLiteral("Choix d'une région"), entrees), 1);
    QuandModal([](QWidget* w) { Clique(Enfant<QPushButton>(w, "ButAnnul")); });
    EXPECT_EQ(ChoisitDansListe(QStringLiteral("Choix d'une région"), entrees), -1);
    // With no entries, no handler is set, and -1 comes back at once.
    EXPECT_EQ(ChoisitDansListe(QStringLiteral("Choix d'une région"), {}), -1);
    // None of the three calls may leave a modal form open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
