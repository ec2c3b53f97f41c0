// Opening a document of many curves through the frame, as Fichier > Ouvrir does: the
// records read, the curves callable by name registered, the links resolved, then the first
// paint of the window (offscreen). state.range(0) curves y = sin(a*x)+i, each callable by a
// name of its own; the cost per curve should not grow with their number.
//
// BM_OuvreFamille: a family of state.range(0) curves y = sin(x) on [-pi, pi] with step 0.05,
// which all cross the same cells of the window, without labels (state.range(1) = 0) or
// with their own label drawn at each point (1); reading and first paint to its end,
// reported apart (lecture_ms, peinture_ms) and per curve (us_par_courbe).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "expression/etat.h"
#include "frame/Main.h"
#include "frame/boites.h"
#include "frame/etatcadre.h"
#include "graph/base/etatgraphe.h"
#include "window/fenetre.h"

namespace {

class RepondeurMuet : public RepondeurBoites {
public:
    QMessageBox::StandardButton repond(QMessageBox::Icon, const QString&, QMessageBox::StandardButtons boutons) override
    {
        return boutons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::No;
    }
};

// The header records of the documents: a window 600 x 400, x from -4 to 4, y from -ymax to
// ymax, the ten parameters as given.
QByteArray Entete(const QByteArray& parametres, const QByteArray& ymax)
{
    QByteArray d;
    d += "VIRK 4.26\r\n\\Menus\\defaut.txt\r\n[10;5;3E-9;1;1;\r\n#Courbes;12;8;400;600;f;clWhite;\r\n";
    d += "$0;0;400;600;0;0;" + parametres + "\r\n";
    d += "arith;-4;4;-4;1;0;v;clGray;1;0;v;clAqua;1;0;f;v;DejaVu Sans;clBlack;8;0;0;0;0;;\r\n";
    d += "DejaVu Sans;clBlack;8;0;0;0;0;x;0;\r\n";
    d += "arith;-" + ymax + ";" + ymax + ";-" + ymax + ";1;0;v;clGray;1;0;v;clAqua;1;0;f;v;DejaVu Sans;clBlack;8;0;0;0;0;;\r\n";
    d += "DejaVu Sans;clBlack;8;0;0;0;0;y;0;\r\nf;f;v;v;\r\n \r\n";
    return d;
}

// n curves y = sin(a*x)+i, each with its own label drawn at each point.
QByteArray Document(int n)
{
    QByteArray d = Entete("0;0;0;0;0;COSQ0;0;0;0;0;", "4");
    for (int i = 1; i <= n; ++i) {
        d += "&Y;" + QByteArray::number(i) + "09/12/2026 01:44:03;0;\r\n-pi;pi;0.5;f;0;\r\n";
        d += "v;f;clBlack;0;1;0;f;v;3;1;clBlack;0;f;C" + QByteArray::number(i) + "\r\n";
        d += "3;0;v;0;DejaVu Sans;clBlack;8;0;0;0;0;\r\n";
        d += "sin(a*x)+" + QByteArray::number(i) + ";;fn" + QByteArray::number(i) + ";\r\n";
        d += "2;0;0;0;0;0;0;0;0;0;\r\n\r\n";
    }
    d += " \r\n \r\n";
    return d;
}

// Opens the document through a new frame, then lets its first paint and what that paint
// leaves for later run to their end; reading and paint timed apart.
void OuvreEtPeint(benchmark::State& state, const QByteArray& document, int n)
{
    QTemporaryDir programme, temp, docs;
    const QString chemin = docs.filePath(QStringLiteral("courbes.vrk"));
    {
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly))
            state.SkipWithError("document");
        f.write(document);
    }
    RepondeurMuet muet;
    double lecture = 0, peinture = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reinitialiseCadre();
        etatCadre().repondeur = &muet;
        OptionsCadre o;
        o.dossierProgramme = programme.path();
        o.dossierTemp = temp.path();
        auto cadre = std::make_unique<TMainForm>(o);
        cadre->show();
        QApplication::processEvents();
        state.ResumeTiming();
        QElapsedTimer chrono;
        chrono.start();
        cadre->OuvreFichiers({chemin});
        lecture += double(chrono.nsecsElapsed()) * 1e-6;
        chrono.restart();
        for (int k = 0; k < 10; ++k)
            QApplication::processEvents();
        peinture += double(chrono.nsecsElapsed()) * 1e-6;
        state.PauseTiming();
        cadre.reset();
        reinitialiseCadre();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["lecture_ms"] = lecture / double(state.iterations());
    state.counters["peinture_ms"] = peinture / double(state.iterations());
    state.counters["us_par_courbe"] = (lecture + peinture) * 1e3 / double(state.iterations()) / n;
}

void BM_OuvreDocument(benchmark::State& state)
{
    OuvreEtPeint(state, Document(int(state.range(0))), int(state.range(0)));
}

// The curves of the family, each with its own identifier and name.
QByteArray DocumentFamille(int n, bool etiquettes)
{
    QByteArray d = Entete("0;0;0;0;0;0;0;0;0;0;", "2");
    for (int i = 1; i <= n; ++i) {
        d += "&Y;" + QByteArray::number(i) + "09/12/2026 01:44:03;0;\r\n-pi;pi;0.05;f;0;\r\n";
        d += "v;f;clBlack;0;1;0;f;v;3;1;clBlack;0;f;";
        if (etiquettes)
            d += "C" + QByteArray::number(i) + "\r\n3;0;v;0;DejaVu Sans;clBlack;8;0;0;0;0;\r\n";
        else
            d += "\r\n";
        d += "sin(x);;f" + QByteArray::number(i) + ";\r\n";
        d += "2;0;0;0;0;0;0;0;0;0;\r\n\r\n";
    }
    d += " \r\n \r\n";
    return d;
}

void BM_OuvreFamille(benchmark::State& state)
{
    OuvreEtPeint(state, DocumentFamille(int(state.range(0)), state.range(1) != 0), int(state.range(0)));
}
BENCHMARK(BM_OuvreFamille)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK(BM_OuvreDocument)->Arg(1000)->Arg(3000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

#define APPLICATION_BENCH QApplication
#include "principal_qt.h"
