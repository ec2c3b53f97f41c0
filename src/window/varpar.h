// "Variations des paramètres": the bar that stays open beside the windows while the
// parameters of the designated curves and areas vary. One row per parameter a, b, c, d, g,
// h, k, l, m, p: its value (Enter applies a typed one), down and up buttons that move it by
// its step, and a button for its range and step. Below: redraw, an automatic family, the
// windows' pictures to the clipboard, help. The bar gives its values only to the designated
// objects that an open window still shows (the parameter keys, for their part, reach every
// curve and area), and every window is redrawn; when no designated object is left it empties
// itself and says so.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

class GCAire;
class GCCourbe;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TForm1;
struct Designation;

class TvarparH : public QDialog {
    Q_OBJECT

public:
    explicit TvarparH(QWidget* parent = nullptr);

    // The bar takes the designated objects and windows; each parameter takes the value it
    // has in the reference (the first curve, else the first area), which also becomes its
    // initial value; its range is five times its size either side of 0 ([-5, 5] for 0).
    void Ouvre(const Designation& d);
    // Row i: Enter evaluates the text (a syntax error is said and the value kept), the
    // buttons step by PasParametre[i] from the value the reference has now (the keys may
    // have moved it); each change goes to the objects and is redrawn.
    void Eda0KeyDown(int i);
    void SBa0Click(int i, int signe);
    // The range dialog of row i, its value read-only; on OK the row shows the value and the
    // objects take it.
    void Button1Click(int i);
    // Every window redrawn; an automatic family (the automatic grid first) drawn curve after
    // curve over the same picture; the windows' pictures on the clipboard.
    void SpRedrawClick();
    void SpAutoClick();
    void sbPrPapClick();

    // The rows read again from the reference, after the parameter keys changed it.
    void Relit();
    // Empties the bar, with its word, when no designated object is shown any more.
    void Verifie();

    std::array<QLineEdit*, 10> Eda{};
    std::array<QToolButton*, 10> SBbas{}, SBhaut{};
    std::array<QPushButton*, 10> Bornes{};
    QPushButton *SpRedraw, *SpAuto, *sbPrPap, *Aide;
    QLabel* Etat;

private:
    // The designated objects that an open window of the designation still lists, and those
    // windows.
    struct Montres {
        std::vector<std::shared_ptr<GCCourbe>> courbes;
        std::vector<std::shared_ptr<GCAire>> aires;
        QList<QPointer<TForm1>> fenetres;
        bool vide() const { return courbes.empty() && aires.empty(); }
    };
    Montres montres() const;
    // What is shown, or nothing, the bar emptied, when nothing is.
    Montres actifs();
    void vide();
    // The curves shown that take parameter i: for p, a curve that follows its point on a
    // curve (a tangent made at it...) gives way to that point, which then carries it along.
    static std::vector<std::shared_ptr<GCCourbe>> courbesDuParametre(const Montres& m, int i);
    // The text of parameter i in the reference (the first curve shown, or the point it
    // follows, else the first area), and its current value, which the keys or the curve's
    // own dialog may have changed since the bar showed it.
    static QString texteReference(const Montres& m, int i);
    double valeurActuelle(const Montres& m, int i) const;
    void montre(int i, double v);
    // The parameters (index, value) take their values in the objects, then the windows are
    // redrawn (mode as the redraw after a parameter takes it).
    void applique(const Montres& m, const std::vector<std::pair<int, double>>& valeurs, int mode);

    // The value each row shows, stepped from when the reference's text no longer evaluates:
    // the program-wide values are those of the last curve traced, which need not be a
    // designated one.
    std::array<double, 10> valeurs_{};
    std::vector<std::weak_ptr<GCCourbe>> courbes_;
    std::vector<std::weak_ptr<GCAire>> aires_;
    QList<QPointer<TForm1>> fenetres_;
};

// The program's one variation bar, once Actions > Variation des paramètres has made it.
TvarparH* BarreVariation();
