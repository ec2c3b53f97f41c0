// The two-list choosers, the curves' and regions' and the windows', from the keyboard: Space
// or Enter on an entry of the first list adds it to the second, as a click does, and does not
// close the form; on an entry of the second list they take it out.
#include <QListWidget>
#include <QTest>
#include <tuple>

#include "dialogs/commun/fiches.h"
#include "dialogs/courbes/designation.h"
#include "dialogs/documents/selectionfenetres.h"
#include "dialogs/pilote_saisie.h"

TEST(ListesChoix, EspaceEtEntreeDeplacentLEntreeCommeUnClic)
{
    const QStringList entrees{"#1: Fenêtre 1", "#2: Suites", "#3: Fenêtre 3"};
    ParametresSelection parametres;
    parametres.entrees = [&](int) { return entrees; };
    Tselectcrb courbes(parametres);
    Tselectfen fenetres(entrees);
    using Fiche = std::tuple<QDialog*, QListWidget*, QListWidget*>;
    for (const auto& [fiche, disponibles, choisies] :
         {Fiche{&courbes, courbes.ListBox1, courbes.ListBox2}, Fiche{&fenetres, fenetres.ListBox1, fenetres.ListBox2}}) {
        SCOPED_TRACE(fiche->windowTitle().toStdString());
        fiche->show();
        choisies->clear();
        disponibles->setFocus();
        disponibles->setCurrentRow(1);
        QTest::keyClick(disponibles, Qt::Key_Space);
        QTest::keyClick(disponibles, Qt::Key_Down);
        QTest::keyClick(disponibles, Qt::Key_Return);
        EXPECT_EQ(TextesDeListe(choisies), (QStringList{"#2: Suites", "#3: Fenêtre 3"}));
        EXPECT_TRUE(fiche->isVisible());
        choisies->setFocus();
        choisies->setCurrentRow(0);
        QTest::keyClick(choisies, Qt::Key_Space);
        EXPECT_EQ(TextesDeListe(choisies), QStringList{"#3: Fenêtre 3"});
        QTest::keyClick(choisies, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(TextesDeListe(choisies).isEmpty());
        EXPECT_TRUE(fiche->isVisible());
        fiche->hide();
    }
}
