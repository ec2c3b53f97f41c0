// The window's picture files (JPEG, bitmap, metafile) written through the Fichier menu and
// opened again by other readers: the bitmap is the screen itself, the JPEG within its loss,
// the metafile as another program renders it; the window's own layers are left alone. The
// PSTricks document compiled, and the print read back, show what the window shows.
#include <functional>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "dialogs/pilote_saisie.h"
#include "graph/courbes/GCA.h"
#include "graph/export/imagefichier.h"
#include "graph/export/pstricks.h"
#include "graph/textes/TeXGestion.h"
#include "objets_fenetre.h"
#include "outils_fenetre.h"

namespace {

class ExportTest : public FenetreTest {
protected:
    // Runs an outside program in the folder; its error output when it fails.
    static QString Lance(const QString& programme, const QStringList& arguments, const QString& dossier)
    {
        QProcess p;
        p.setWorkingDirectory(dossier);
        p.start(programme, arguments);
        if (!p.waitForFinished(120000))
            return programme + QStringLiteral(" : ne se lance pas");
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return programme + QStringLiteral(" : ") + QString::fromLocal8Bit(p.readAllStandardError());
        return {};
    }
    // The mean difference over the picture, per channel.
    static double EcartMoyen(const QImage& a, const QImage& b)
    {
        const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
        double somme = 0;
        for (int j = 0; j < x.height(); ++j)
            for (int i = 0; i < x.width(); ++i) {
                const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
                somme += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            }
        return somme / (3.0 * x.width() * x.height());
    }
    // The window's PSTricks document through its menu, compiled by latex, dvips and ps2pdf:
    // the page at that resolution and the text read from the PDF; a null page when a step
    // fails (the test then fails with the step's output).
    std::pair<QImage, QString> PagePSTricks(TForm1& f, int resolution = 50)
    {
        const QByteArray tex = Exporte(f, "PSTricks1", "f.tex");
        EXPECT_FALSE(tex.isEmpty());
        const QString d = dossier.path();
        for (const auto& [programme, arguments] : std::initializer_list<std::pair<QString, QStringList>>{
                 {"latex", {"-interaction=nonstopmode", "-halt-on-error", "f.tex"}},
                 {"dvips", {"-q", "f.dvi", "-o", "f.ps"}},
                 {"ps2pdf", {"f.ps", "f.pdf"}},
                 {"pdftoppm", {"-r", QString::number(resolution), "-png", "-singlefile", "f.pdf", "page"}},
                 {"pdftotext", {"f.pdf", "f.txt"}}}) {
            const QString echec = Lance(programme, arguments, d);
            if (!echec.isEmpty()) {
                QFile journal(dossier.filePath("f.log"));
                ADD_FAILURE() << echec.toStdString() << "\n"
                              << (journal.open(QIODevice::ReadOnly) ? journal.readAll().right(3000).toStdString() : "")
                              << "\n" << tex.toStdString();
                return {};
            }
        }
        QFile texte(dossier.filePath("f.txt"));
        EXPECT_TRUE(texte.open(QIODevice::ReadOnly));
        return {QImage(dossier.filePath("page.png")).convertToFormat(QImage::Format_RGB32), QString::fromUtf8(texte.readAll())};
    }
    // A list of points read from a file of those lines, added to the window.
    PtrCourbe AjoutePoints(TForm1& f, const QByteArray& lignes)
    {
        QFile points(dossier.filePath(QStringLiteral("points%1.txt").arg(etatGraphe().CompteurCourbes + 1)));
        EXPECT_TRUE(points.open(QIODevice::WriteOnly));
        points.write(lignes);
        points.close();
        PtrCourbe liste = CreeCourbe(QLatin1Char('L'), f.numero(), nouveauNumero());
        liste->Libelle1 = points.fileName();
        liste->NouvelIdentifiant();
        f.Dessin().AjouteCourbe(liste);
        return liste;
    }
    QByteArray Exporte(TForm1& f, const char* article, const QString& nom)
    {
        boites.fichierEcriture = dossier.filePath(nom);
        f.action(QString::fromLatin1(article))->trigger();
        traiteEvenements();
        QFile fichier(boites.fichierEcriture);
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }

    QTemporaryDir dossier;
    BoitesScriptees boites;
    GardeValeur<BoitesSaisie*> gardeBoites_{etatSaisie().boites, &boites};
};

}  // namespace

TEST_F(ExportTest, ChaqueFormatContientLEcranSansToucherLaFenetre)
{
    TForm1 f(1);
    f.fixeTailleClient(300, 220);
    AjouteCourbeY(f, QStringLiteral("sin(x)"));
    auto carre = AjouteCourbeY(f, QStringLiteral("x^2/4"));
    AjouteTexte(f, QStringLiteral("Été"));
    AjouteAire(f, QStringLiteral("x^2+y^2<=4"), 0xFFC080);
    Peint(f);
    const QImage ecran = f.Affichage();
    ASSERT_FALSE(ecran.isNull());

    // The bitmap is the screen, pixel for pixel; the JPEG within its loss.
    QImage bmp, jpg;
    ASSERT_TRUE(bmp.loadFromData(Exporte(f, "Images1", "f.bmp"), "BMP"));
    EXPECT_EQ(bmp.convertToFormat(QImage::Format_RGB32), ecran);
    const QByteArray jpeg = Exporte(f, "HGL1", "f.jpg");
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8\xFF"));
    ASSERT_TRUE(jpg.loadFromData(jpeg, "JPG"));
    EXPECT_EQ(jpg.size(), ecran.size());
    // Thin coloured grid lines lose most at the default quality.
    EXPECT_LT(EcartMoyen(jpg, ecran), 15.0);

    // The metafile: a real reader converts it, and finds the screen's picture stretched over
    // the whole window.
    ASSERT_FALSE(Exporte(f, "Metafile1", "f.wmf").isEmpty());
    ASSERT_EQ(Lance(QStringLiteral("wmf2svg"), {"-o", "f.svg", "f.wmf"}, dossier.path()), QString());
    QFile svg(dossier.filePath("f.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString texte = QString::fromUtf8(svg.readAll());
    EXPECT_TRUE(texte.contains(QStringLiteral("<svg width=\"300\" height=\"220\"")));
    EXPECT_TRUE(texte.contains(QStringLiteral("<image x=\"0.000000\" y=\"0.000000\" width=\"300.000000\" "
                                              "height=\"220.000000\"")));
    EXPECT_EQ(QImage(dossier.filePath("f-1.png")).convertToFormat(QImage::Format_RGB32), ecran);

    // Exports draw apart from the window: two in a row are alike, and a curve deleted after
    // one is gone from the screen and the next file.
    EXPECT_EQ(Exporte(f, "Images1", "g.bmp"), Exporte(f, "Images1", "f.bmp"));
    f.Dessin().RetireCourbe(carre->Numero);
    f.AiresARecalculer = true;
    Peint(f);
    ASSERT_TRUE(bmp.loadFromData(Exporte(f, "Images1", "f.bmp"), "BMP"));
    EXPECT_NE(f.Affichage(), ecran);
    EXPECT_EQ(bmp.convertToFormat(QImage::Format_RGB32), f.Affichage());
    EXPECT_TRUE(inter.messages.isEmpty()) << inter.messages.join('\n').toStdString();
}

TEST_F(ExportTest, FichiersImpossiblesAEcrireSignalesEtDialoguesAnnulesSansEffet)
{
    TForm1 f(1);
    f.fixeTailleClient(120, 90);
    Peint(f);
    boites.fichierEcriture.clear();
    f.action(QStringLiteral("Images1"))->trigger();
    EXPECT_TRUE(inter.messages.isEmpty());

    for (const char* article : {"HGL1", "Images1", "Metafile1"}) {
        inter.messages.clear();
        boites.fichierEcriture = dossier.filePath(QStringLiteral("absent/f"));
        f.action(QString::fromLatin1(article))->trigger();
        ASSERT_EQ(inter.messages.size(), 1) << article;
        EXPECT_TRUE(inter.messages.at(0).startsWith(QStringLiteral("Impossible d'enregistrer"))) << article;
    }
    // A metafile holds sides of 32767 pixels at most.
    EXPECT_TRUE(ImageVersWmf(QImage(CoteMaxWmf + 1, 1, QImage::Format_RGB32)).isEmpty());
    EXPECT_FALSE(ImageVersWmf(QImage(CoteMaxWmf, 1, QImage::Format_RGB32)).isEmpty());
}

// The PSTricks document compiles (latex, dvips, ps2pdf) and its page shows the curves in
// their colours, with accented and special characters in the texts and a log axis.
TEST_F(ExportTest, DocumentPSTricksCompileEtMontreLesCourbes)
{
    TForm1 f(1);
    f.fixeTailleClient(512, 400);
    auto rouge = AjouteCourbeY(f, QStringLiteral("1/x"));
    rouge->Couleur = RVB(255, 0, 0);
    rouge->Epaisseur = 2;
    auto bleue = AjouteCourbeY(f, QStringLiteral("exp(x)"));
    bleue->Couleur = RVB(0, 0, 255);
    bleue->Epaisseur = 2;
    AjouteTexte(f, QStringLiteral("Été « courbe » : 20 % & #1, π"));
    AjouteAire(f, QStringLiteral("x^2+y^2<=4"), 0xFFC080);
    for (const bool log : {false, true}) {
        if (log)
            f.Repere().FixeBornes("-5", "5", EchelleArith, "-5", "0", "1", "0.01", "100", EchelleLog, "0.01", "0", "1");
        Peint(f);
        const QImage page = PagePSTricks(f).first;
        EXPECT_TRUE(inter.messages.isEmpty()) << inter.messages.join('\n').toStdString();
        ASSERT_FALSE(page.isNull());
        int rouges = 0, bleus = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c(page.pixel(x, y));
                rouges += c.red() > 200 && c.green() < 80 && c.blue() < 80;
                bleus += c.blue() > 200 && c.red() < 80 && c.green() < 80;
            }
        EXPECT_GT(rouges, 40) << log;
        EXPECT_GT(bleus, 20) << log;
    }
}

// Texts of every kind (free texts, axis titles, a curve's own label, the labels of a list
// of points and of points on curves) with mark-up, TeX's special characters, accents, Greek
// letters and signs, a "Symbol" font and value macros: the document compiles, the page
// shows each text, a text's own colour, and a free text with its top left corner at its
// point, as the window draws it. A text longer than a line TeX can read goes over several,
// which TeX typesets as the one line.
TEST_F(ExportTest, DocumentPSTricksEcritLesTextesCommeLaFenetre)
{
    DialoguesDuProgramme dialoguesProgramme;
    // The points on curves are put on the last curve offered.
    struct ChoixDernier : ChoixTrace {
        bool choisit(const QString&, const QStringList& entrees, QString& choix) override
        {
            choix = entrees.value(entrees.size() - 1);
            return !entrees.isEmpty();
        }
    } choix;
    GardeValeur<ChoixTrace*> gardeChoix{etatGraphe().choixTrace, &choix};
    TForm1 f(1);
    f.fixeTailleClient(512, 400);
    const auto texte = [&](const QString& contenu, const char* x, const char* y, TCouleur couleur = 0) {
        GCTexte* t = AjouteTexte(f, contenu);
        t->SetPosition(QString::fromLatin1(x), QString::fromLatin1(y), true);
        Police p = t->GetFonte();
        p.Couleur = couleur;
        t->SetFonte(p);
        return t;
    };
    texte(QStringLiteral("f(x)=x^{3}-3x+1"), "-4.5", "4.5", RVB(0, 0, 0xC0));
    texte(QStringLiteral("\\frac{Aire}{Base}x^{2}+\\vec{u}\\overline{AB}_{n+1}"), "-4.5", "3.3");
    texte(QStringLiteral("Été : 20 % & #1 ~ \\sqrt{x} -- « α ≤ π » ħ"), "-4.5", "2");
    GCTexte* grec = texte(QStringLiteral("Dx=l^{2}"), "-4.5", "-1");
    Police symbole = grec->GetFonte();
    symbole.Nom = QStringLiteral("Symbol");
    grec->SetFonte(symbole);
    QString profond = QStringLiteral("z");
    for (int i = 0; i < 100; ++i)
        profond = QStringLiteral("z_{%1}").arg(profond);
    texte(QStringLiteral("Tour ") + profond, "-4.5", "-4.6");
    f.Repere().AxeX.GetTitre()->SetTexte(QStringLiteral("temps t_{n}"));
    f.Repere().AxeY.GetTitre()->SetTexte(QStringLiteral("\\frac{dy}{dx}"));
    // A curve drawn as points, its label at each one.
    auto c = AjouteCourbeY(f, QStringLiteral("x/2"));
    c->FixeBornes(QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2"));
    c->Joint = false;
    c->Etiquette->SetTexte(QStringLiteral("Q_{&x}%"));
    // Points on a curve y = f(x) and on a parametric one, their coordinates beside them: at
    // the middle of their curve's interval, (3 ; 2.5) and (3 ; 3.75).
    struct Porteuse {
        char genre;
        const char *x, *y, *debut, *fin;
    };
    for (const Porteuse& p : {Porteuse{'Y', "4-x/2", "", "2", "4"}, Porteuse{'T', "t+2", "t^2/4+3.5", "0", "2"}}) {
        auto porteuse = std::make_shared<GCY>(QLatin1Char(p.genre), f.numero(), nouveauNumero());
        ASSERT_TRUE(porteuse->FixeLibelles(QString::fromLatin1(p.x), QString::fromLatin1(p.y)));
        porteuse->FixeBornes(QString::fromLatin1(p.debut), QString::fromLatin1(p.fin), QStringLiteral("0.5"));
        porteuse->NouvelIdentifiant();
        f.Dessin().AjouteCourbe(porteuse);
        QuandModal([](QWidget* w) { Clique(Enfant<QPushButton>(w, "ButOK")); });
        f.action(QStringLiteral("Affilier1"))->trigger();
    }
    // A list of points with a label; a red one where the blue text begins.
    AjoutePoints(f, "2;-2;R^{2} & \\hat{S};hd;0\r\n");
    AjoutePoints(f, "-4.5;4.5\r\n")->Couleur = RVB(255, 0, 0);
    // 45,000 characters, far more in LaTeX than TeX reads in one line.
    const QString longue = QStringLiteral("Début ") + QStringLiteral("α β γ δ ε ").repeated(4500);
    ASSERT_GT(LaTeXDuTexte(longue).toUtf8().size(), 200000);
    texte(longue, "-4.5", "-3.3");
    Peint(f);

    const auto [page, lu] = PagePSTricks(f, 150);
    ASSERT_FALSE(page.isNull());
    QString pdf = lu;
    pdf.remove(QRegularExpression(QStringLiteral("\\s")));
    for (const char* attendu : {"f(x)=x3-3x+1", "Aire", "Base", "AB", "n+1", "Été:20%&#1~sqrt{x}", "«α≤π»", "ξ=λ",
                                "Tour", "temps", "dy", "dx", "Q1%", "Q3%", "R2&", "(3;2.5)", "(3;3.75)", "Début"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(attendu))) << attendu << "\n" << lu.left(3000).toStdString();
    // The first text in its own blue, its top left corner on the red point.
    int bleus = 0, rouges = 0;
    QRect texteBleu;
    QPointF point;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor p(page.pixel(x, y));
            if (p.blue() > 150 && p.blue() < 230 && p.red() < 60 && p.green() < 60) {
                ++bleus;
                texteBleu |= QRect(x, y, 1, 1);
            } else if (p.red() > 200 && p.green() < 80 && p.blue() < 80) {
                ++rouges;
                point += QPointF(x, y);
            }
        }
    EXPECT_GT(bleus, 100);
    ASSERT_GT(rouges, 0);
    point /= rouges;
    EXPECT_NEAR(texteBleu.left(), point.x(), 4);
    EXPECT_NEAR(texteBleu.top(), point.y(), 4);

    // A text's LaTeX as one line and cut at every place it may be (lines of 7 characters):
    // TeX makes boxes of one size of both (a blank lost, or a control sequence cut, would
    // change it).
    const QString motif = QStringLiteral("Été : 20 % & #1 ~ \\sqrt{x} -- « α ≤ π » ħ x^{2}+\\frac{a}{b}_{n} ");
    const QString latex = LaTeXDuTexte(motif.repeated(20));
    const QStringList lignes = LignesTeX(latex, 7);
    ASSERT_GT(lignes.size(), 200);
    QFile source(dossier.filePath("f.tex")), essai(dossier.filePath("boites.tex"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly) && essai.open(QIODevice::WriteOnly));
    const QByteArray document = source.readAll();
    essai.write(document.left(document.indexOf("\\begin{document}")));
    essai.write("\\begin{document}\n\\setbox0\\hbox{" + latex.toUtf8() + "}\n\\setbox1\\hbox{" +
                lignes.join('\n').toUtf8() + "}\n\\typeout{BOITES \\the\\wd0 \\space\\the\\wd1}\n\\end{document}\n");
    essai.close();
    ASSERT_EQ(Lance("latex", {"-interaction=nonstopmode", "-halt-on-error", "boites.tex"}, dossier.path()), QString());
    QFile journal(dossier.filePath("boites.log"));
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    const QString sortieTeX = QString::fromUtf8(journal.readAll());
    const QRegularExpressionMatch boites =
        QRegularExpression(QStringLiteral("BOITES ([0-9.]+)pt ([0-9.]+)pt")).match(sortieTeX);
    ASSERT_TRUE(boites.hasMatch()) << sortieTeX.right(1500).toStdString();
    EXPECT_GT(boites.captured(1).toDouble(), 100);
    EXPECT_EQ(boites.captured(1), boites.captured(2));
}

// Printed as the window shows it (Fichier > Imprimer, to a PDF file since no printer is
// installed): the axes, grid and graduation, a triangle given by its points with their
// labels, a plate on it combined with what lies under it, a hatched area and a line drawn
// after the plate. The page, read back at the window's resolution and laid on the window's
// picture, shows each colour in about the same amount, and its plate and area hatched as on
// the screen, not filled.
TEST_F(ExportTest, ImpressionMontreLaFigureEtSesPlaquesCommeLaFenetre)
{
    TForm1 f(1);
    f.fixeTailleClient(400, 400);
    const PtrCourbe triangle = AjoutePoints(f, "-3;-2;A\r\n3;-2;B\r\n0;4;C\r\n-3;-2\r\n");
    triangle->Epaisseur = 2;
    auto plaque = std::dynamic_pointer_cast<GCA>(CreeCourbe(QLatin1Char('A'), f.numero(), nouveauNumero()));
    ASSERT_TRUE(plaque);
    plaque->FixeMere(*triangle);
    f.Dessin().AjouteCourbe(plaque);
    AjouteCourbeY(f, QStringLiteral("x/2-4"))->Couleur = RVB(0, 0, 255);
    const auto aire = AjouteAire(f, QStringLiteral("y>=x+6"), RVB(0, 160, 0));
    aire->FixeStyleRemplissage(2);
    GCRepere& r = f.Repere();
    const auto polygone = [&](double marge) {
        return QPolygonF{QPointF(r.MondeVersPixel(-3 - 2 * marge, -2 - marge)),
                         QPointF(r.MondeVersPixel(3 + 2 * marge, -2 - marge)), QPointF(r.MondeVersPixel(0, 4 + 2 * marge))};
    };
    const auto dansAire = [&](QPoint p, double marge) {
        double x, y;
        r.PixelVersMonde(p.x(), p.y(), x, y);
        return y >= x + 6 + marge && x > -5 + marge && y < 5 - marge;
    };
    // With the plate, then without it: the area alone on the print's picture.
    for (const bool avecPlaque : {true, false}) {
        SCOPED_TRACE(avecPlaque ? "avec la plaque" : "sans la plaque");
        plaque->Visible = avecPlaque;
        f.AiresARecalculer = true;
        Peint(f);
        const QImage ecran = f.Affichage();
        const QSize bitmapEcran = aire->Bitmap().size();

        QuandModal([&](QWidget* w) {
            Enfant<QCheckBox>(w, "cbCadre")->setChecked(false);
            Clique(Enfant<QPushButton>(w, "ButImp"));
            // The area computed for the print, before the window computes it again: at about
            // 300 dpi, three pixels for each of the window's (a pixel of the screen's hatches
            // a whole number of them), not at the 1200 dpi of the PDF file.
            EXPECT_NEAR(double(aire->Bitmap().width()) / bitmapEcran.width(), 3, 0.1);
            EXPECT_NEAR(double(aire->Bitmap().height()) / bitmapEcran.height(), 3, 0.1);
        });
        boites.fichierEcriture = dossier.filePath("f.pdf");
        f.action(QStringLiteral("Imprimer1"))->trigger();
        traiteEvenements();
        // 100 mm for the window's 400 pixels.
        ASSERT_EQ(Lance("pdftoppm", {"-r", "101.6", "-png", "-singlefile", "f.pdf", "page"}, dossier.path()), QString());
        const QImage page = QImage(dossier.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
        // The picture on the page, laid on the window's by the centre of their dark pixels.
        const auto sombre = [](QColor c) { return qGray(c.rgb()) < 80; };
        const auto centre = [&](const QImage& image) {
            QPointF somme;
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (sombre(image.pixelColor(x, y)))
                        somme += QPointF(x, y), ++n;
            return n ? somme / n : QPointF();
        };
        const QImage imprime = page.copy(QRect((centre(page) - centre(ecran)).toPoint(), ecran.size()));

        // The triangle, its labels, the axes' graduation; the grid; the line after the plate.
        struct Teinte {
            const char* nom;
            std::function<bool(QColor)> est;
        };
        for (const Teinte& t :
             {Teinte{"sombre", sombre},
              Teinte{"grille", [](QColor c) { return c.red() < 120 && c.green() > 180 && c.blue() > 180; }},
              Teinte{"droite", [](QColor c) { return c.red() < 100 && c.green() < 100 && c.blue() > 150; }}}) {
            int surEcran = 0, surPage = 0;
            for (int y = 0; y < ecran.height(); ++y)
                for (int x = 0; x < ecran.width(); ++x) {
                    surEcran += t.est(ecran.pixelColor(x, y));
                    surPage += t.est(imprime.pixelColor(x, y));
                }
            EXPECT_NEAR(double(surPage) / surEcran, 1, 0.3) << t.nom << " " << surPage << " / " << surEcran;
        }
        // Where the window shows them, hatched as on the screen: the hatches come back every
        // 8 pixels of the window, their period (diagonal crosses across, horizontal lines
        // down): of the pixels of the plate's (the area's) colour inside it, how many have
        // that colour 8 pixels further as well; and none of that colour well outside.
        struct Hachures {
            const char* nom;
            std::function<bool(QPoint)> dedans, dehors;
            std::function<bool(QColor)> teinte;
            QPoint periode;
        };
        std::vector<Hachures> hachures{
            {"aire", [&](QPoint p) { return dansAire(p, 0.2); }, [&](QPoint p) { return !dansAire(p, -0.2); },
             [](QColor c) { return c.green() - std::max(c.red(), c.blue()) > 40; }, QPoint(0, 8)}};
        if (avecPlaque)
            hachures.push_back(
                {"plaque", [&](QPoint p) { return polygone(-0.2).containsPoint(p, Qt::OddEvenFill); },
                 [&](QPoint p) { return !polygone(0.2).containsPoint(p, Qt::OddEvenFill); },
                 [](QColor c) { return std::min(c.red(), c.blue()) - c.green() > 100; }, QPoint(8, 0)});
        for (const Hachures& h : hachures) {
            // The share of the inside in the colour, the share of those that have it again
            // one period further, and the share of the outside in the colour.
            const auto mesure = [&](const QImage& image) {
                int dedans = 0, teintes = 0, suivies = 0, dehors = 0, egares = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) {
                        const QPoint p(x, y), q = p + h.periode;
                        if (h.dehors(p)) {
                            ++dehors;
                            egares += h.teinte(image.pixelColor(p));
                        }
                        if (!h.dedans(p) || !h.dedans(q) || !image.rect().contains(q))
                            continue;
                        ++dedans;
                        if (h.teinte(image.pixelColor(p))) {
                            ++teintes;
                            suivies += h.teinte(image.pixelColor(q));
                        }
                    }
                return std::tuple(double(teintes) / std::max(dedans, 1), double(suivies) / std::max(teintes, 1),
                                  double(egares) / std::max(dehors, 1));
            };
            for (const QImage* image : {&ecran, &imprime}) {
                const auto [couvert, periodique, ailleurs] = mesure(*image);
                EXPECT_TRUE(couvert > 0.05 && couvert < 0.5 && periodique > 0.8 && ailleurs < 0.002)
                    << h.nom << (image == &ecran ? " à l'écran : " : " sur la page : ") << couvert << ", " << periodique
                    << ", " << ailleurs;
            }
        }
    }
    inter.messages.removeAll("Aucune imprimante n'est installée : l'impression se fera dans un fichier PDF.");
    EXPECT_TRUE(inter.messages.isEmpty()) << inter.messages.join('\n').toStdString();
}
