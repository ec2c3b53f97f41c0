// The graph window: the mouse on the paint box. Each press, move, release and click acts
// by the window's mouse mode; what is drawn while the mouse moves (rubber line, zoom
// rectangle, cross-hair, the points being entered) is an overlay over the last rendering,
// so that a move repaints the window without tracing anything again.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QStatusTipEvent>
#include <cmath>

#include "dialogs/commun/fiches.h"
#include "dialogs/courbes/courbesassociees.h"
#include "dialogs/documents/commentaires.h"
#include "dialogs/repere/infodistances.h"
#include "expression/etat.h"
#include "expression/fonction.h"
#include "expression/formatage.h"
#include "expression/paramperso.h"
#include "graph/base/etatgraphe.h"
#include "graph/courbes/GCCourbe.h"
#include "graph/courbes/GCDessin.h"
#include "graph/courbes/genres.h"
#include "graph/fichiers/fichierstravail.h"
#include "graph/fichiers/fichiertexte.h"
#include "graph/repere/GCRepere.h"
#include "window/designation.h"
#include "window/fenetre.h"
#include "window/fenetre_interne.h"

namespace {

// The program's cursors: 1 the cross of the coordinates and of the constructions, 2 a point
// edit with no point under the mouse, 3 a point that can be dragged.
QCursor curseurProgramme(int n)
{
    switch (n) {
    case 2: return QCursor(Qt::PointingHandCursor);
    case 3: return QCursor(Qt::SizeAllCursor);
    default: return QCursor(Qt::CrossCursor);
    }
}

QString exact(double v)
{
    return QString::fromStdString(ReelExact(v));
}

// A number with its thousands grouped and DecimalesReels decimals, for the distances.
QString nombreGroupe(double v)
{
    // The sign is removed before grouping, so the minus is never counted as a digit; the decimals
    // are clamped to 0–15.
    QString t = QString::number(std::fabs(v), 'f', std::clamp(contexteCalcul().DecimalesReels, 0, 15));
    const int point = t.indexOf(QLatin1Char('.'));
    // Spaces are inserted from the right, so earlier positions stay valid. With 2 decimals,
    // 1234567.5 gives "1234567.50"; the point is at 7, spaces go at 4 and then 1, giving "1 234
    // 567.50".
    for (int i = (point < 0 ? t.size() : point) - 3; i > 0; i -= 3)
        t.insert(i, QLatin1Char(' '));
    return v < 0 ? QLatin1Char('-') + t : t;
}

// The world coordinates of the mouse as the second panel shows them: "(x ; y)", or in a
// polar frame "(rho ; theta°)", each of width LongueurReels and DecimalesReels digits.
QString texteMonde(const GCRepere& repere, double x, double y)
{
    const ContexteCalcul& c = contexteCalcul();
    // Width is clamped to 0–40 and precision to 0–17 before they reach the printf-style format.
    const int l = std::clamp(c.LongueurReels, 0, 40), d = std::clamp(c.DecimalesReels, 0, 17);
    if (repere.Polaire)
        return QString::asprintf("(%*.*g ; %*.*g°)", l, d, std::hypot(x, y), l, d, std::atan2(y, x) * 180 / M_PI);
    return QString::asprintf("(%*.*g ; %*.*g)", l, d, x, l, d, y);
}

// Stores (x, y) into the two personal parameters that the curve pilots.
void AffecteParamPersoPoint(const GCCourbe& courbe, double x, double y)
{
    const ParametresPersonnels& pp = parametresPersonnels();
    // Only the first two piloting names are used: the first receives x, the second y. Names are
    // compared in upper case. Every personal parameter with a matching name is set, and the
    // message of FixeParametrePerso is dropped.
    for (int k = 0; k < 2 && k < courbe.Pilotage.size(); ++k) {
        const std::string nom = majuscules(courbe.Pilotage.at(k).toStdString());
        for (std::size_t i = 0; i < pp.ParametresPerso.size(); ++i) {
            const GCParamPerso& p = *pp.ParametresPerso[i];
            std::string message;
            if (majuscules(p.Nom()) == nom)
                FixeParametrePerso(int(i), exact(k == 0 ? x : y).toStdString(), p.Increment, p.Minimum, p.Maximum,
                                   message);
        }
    }
}

// A curve of kind Q with operation 17 (a point on a curve) whose mother is of kind D, J, S
// or Y, found in any window; null otherwise.
GCOperUnaire* PointSurCourbe(GCCourbe& c, PtrCourbe* mere = nullptr)
{
    auto* q = dynamic_cast<GCOperUnaire*>(&c);
    if (!q || c.TypeCourbe != QLatin1Char('Q') || q->Operation != 17)
        return nullptr;
    // The mother is looked up by identifier in every window, not only this one; the letter test is
    // case-sensitive.
    PtrCourbe m = CourbeParIdentifiantPartout(c.Mere1);
    if (!m || !QStringLiteral("DJSY").contains(m->TypeCourbe))
        return nullptr;
    if (mere)
        *mere = m;
    return q;
}

// The data file of a list kept aside in the working folder while its points are dragged:
// the path of the copy, or empty (with a message) when the file cannot be read or written.
QString SauvegardeDonneesListe(const GCCourbe& c)
{
    const QString chemin = FichierDonnees(c);
    QFile f(chemin);
    // The copy is named after the window and curve numbers, so it is the same file for each edit
    // of that curve.
    const QString copie = QDir(dossierTravail()).filePath(QStringLiteral("f%1crb%2.svg").arg(c.NumeroFenetre).arg(c.Numero));
    QString erreur;
    // Any of an empty path, a file not writable or a file that cannot be opened refuses the edit
    // before anything is copied.
    if (chemin.isEmpty() || !QFileInfo(chemin).isWritable() || !f.open(QIODevice::ReadOnly)) {
        interlocuteur().message(QStringLiteral("Le fichier de points ") + c.Libelle1
                                + QStringLiteral(" ne peut pas être modifié."));
        return QString();
    }
    // A file its document named out of bounds: only when the user agrees.
    if (!EcritureAccordee(chemin, c.DossierDocument))
        return QString();
    if (!EcritOctets(copie, f.readAll(), &erreur)) {
        interlocuteur().message(erreur);
        return QString();
    }
    return copie;
}

// The copy is written back over the curve's data file. Opening the copy, the write permission and
// the write itself must all succeed. Only a failed write fills erreur in the message.
void RestaureDonneesListe(const GCCourbe& c, const QString& copie)
{
    QFile f(copie);
    QString erreur;
    const QString chemin = FichierDonnees(c);
    if (!f.open(QIODevice::ReadOnly) || !EcritureAccordee(chemin, c.DossierDocument) ||
        !EcritOctets(chemin, f.readAll(), &erreur))
        interlocuteur().message(QStringLiteral("Le fichier de points ") + c.Libelle1
                                + QStringLiteral(" n'a pas pu être rétabli. ") + erreur);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// State shared by the windows

void DeselectionneCourbe(const GCCourbe* courbe)
{
    // Every entry pointing to this curve is removed, compared by raw pointer.
    auto& liste = etatSouris().CourbesSelectionnees;
    std::erase_if(liste, [courbe](const PtrCourbe& c) { return c.get() == courbe; });
    const bool vide = liste.empty() && !etatSouris().RepereSelectionne;
    // The transport widget is hidden in each open window only when no curve and no frame remain
    // selected; it is repainted in any case.
    for (TForm1* f : FenetresOuvertes())
        if (QWidget* transport = f->findChild<QWidget*>(QStringLiteral("Transport"))) {
            if (vide)
                transport->hide();
            transport->update();
        }
}

// Returns false and leaves the frame as it was when the shifted bounds are not usable, so callers
// redraw only on success.
bool DecaleRepere(GCRepere& repere, double xAvant, double yAvant, double x, double y)
{
    // The world point (xAvant, yAvant) comes under (x, y); a logarithmic axis moves by a
    // ratio, so that its bounds stay positive.
    double xmin, xmax, ymax, ymin;
    repere.GetBornes(xmin, xmax, ymax, ymin);
    int tx, ty;
    repere.GetTypesEchelle(tx, ty);
    const auto decale = [](int type, double& a, double& b, double avant, double maintenant) {
        if (type == EchelleLog) {
            // A ratio needs both positions positive; otherwise that log axis does not move for
            // this step.
            if (avant > 0 && maintenant > 0)
                a *= avant / maintenant, b *= avant / maintenant;
        } else {
            // On a linear axis both bounds move by the difference. If the press was at world x 2
            // and the mouse is now at 3, the bounds move by -1, so world 2 lies under the mouse.
            a += avant - maintenant;
            b += avant - maintenant;
        }
    };
    decale(tx, xmin, xmax, xAvant, x);
    decale(ty, ymin, ymax, yAvant, y);
    if (!BornesUtilisables(repere, xmin, xmax, ymin, ymax))
        return false;
    repere.FixeFenetre(xmin, xmax, ymin, ymax);
    return true;
}

// ---------------------------------------------------------------------------------------
// Press

void TForm1::PaintBoxMouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, int X, int Y)
{
    EtatSouris& e = etatSouris();
    paintBox_->unsetCursor();
    labelInfo_->hide();
    XClic = X;
    YClic = Y;
    // The object under the press is kept for the later click, double click and move handlers.
    int code = CodeObjetSouris() = repere_->ObjetSousPixel(X, Y);
    // A right press opens a menu and ends here: the curve menu on a curve, the area menu on a
    // clicked area, the window menu on an empty spot. Other codes open nothing. During a drag it
    // falls through instead.
    if (bouton == Qt::RightButton && !e.DeplacementEnCours) {
        const QPoint ecran = paintBox_->mapToGlobal(QPoint(X, Y)) + QPoint(2, 2);
        if (code > 0)
            optionTrace_->popup(ecran);
        else if (code == 0 && choisitAireCliquee(QPoint(X, Y)))
            optionAire_->popup(ecran);
        else if (code == 0)
            optionFenetre_->popup(ecran);
        return;
    }
    if (bouton != Qt::LeftButton && bouton != Qt::RightButton)
        return;
    pointSouris_ = pointPrecedent_ = QPoint(X, Y);
    const bool gauche = bouton == Qt::LeftButton;
    // Only Shift, Control and Alt are looked at, and each branch wants exactly one of them. Shift
    // with Control matches neither branch.
    const Qt::KeyboardModifiers t = touches & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // A checked manual zoom outranks every other mode of the press.
    if (action(QStringLiteral("Manuel1"))->isChecked()) {
        ModeSouris = SourisZoom;
        return;
    }
    if (gauche && t == Qt::ShiftModifier) {
        // Shift on an axis pans the frame; anywhere else it draws a zoom rectangle.
        ModeSouris = code == CodeAxeX || code == CodeAxeY ? SourisAxes : SourisZoom;
        return;
    }
    if (gauche && t == Qt::ControlModifier) {
        const bool choisi = code == CodeAmbigu;
        if (choisi)
            code = CodeObjetSouris() = LeveAmbiguite(X, Y);
        if (code > 0) {
            PtrCourbe c = dessin_->CourbeDuNumero(code);
            if (!c)
                return;
            CourbeCourante() = c;
            e.IndicePointDeplace = -1;
            // Only a list (kind L) or a point on a curve can be edited. Another curve that is not
            // of kind Q puts the window at rest; a curve of kind Q keeps the current mode.
            const bool liste = c->TypeCourbe == QLatin1Char('L');
            if (liste || PointSurCourbe(*c)) {
                if (liste) {
                    // The list's file is kept aside until the edit ends.
                    sauvegardePoints_ = SauvegardeDonneesListe(*c);
                    // An empty path means the refusal has already been shown, and the edit does
                    // not start.
                    if (sauvegardePoints_.isEmpty())
                        return;
                } else {
                    // Parameter 9 is kept so that refusing the changes at the end can put it back.
                    NomCourbeDeplacee = c->Parametre(9);
                }
                cibleSouris_ = c->Identifiant;
                ModeSouris = SourisPointEdite;
                e.DeplacementEnCours = true;
                e.PointTrouve = false;
                if (choisi) {
                    // The chooser took the release: the edit is where the release leaves
                    // it, the point clicked found, and the next press drags it.
                    PaintBoxMouseUp(Qt::LeftButton, X, Y);
                    chercheAuPointEdite(X, Y);
                }
                montreSurcouche();
            } else if (c->TypeCourbe != QLatin1Char('Q')) {
                ModeSouris = SourisRepos;
            }
            return;
        }
    }
    if (action(QStringLiteral("Distance1"))->isChecked()) {
        ModeSouris = SourisDistance;
        return;
    }
    if (action(QStringLiteral("Mainleve1"))->isChecked()) {
        ModeSouris = SourisMainLevee;
        double x, y;
        repere_->PixelVersMonde(X, Y, x, y);
        LignesSaisie << exact(x) + QLatin1Char(';') + exact(y);
        return;
    }
    if (action(QStringLiteral("Lignebrise1"))->isChecked()) {
        ModeSouris = SourisLigneBrisee;
        e.DeplacementEnCours = true;
        return;
    }
    // At rest, a press on a unit vector starts scaling that axis. A positive code, or a code below
    // CodeVecteurJ other than the ambiguous one, makes its curve current.
    if (ModeSouris == SourisRepos) {
        if (code == CodeVecteurJ)
            ModeSouris = SourisVecteurJ;
        else if (code == CodeVecteurI)
            ModeSouris = SourisVecteurI;
        else if (code > 0 || (code < CodeVecteurJ && code != CodeAmbigu))
            if (PtrCourbe c = dessin_->CourbeDuNumero(code))
                CourbeCourante() = c;
    } else if (ModeSouris == SourisPointEdite && e.PointTrouve) {
        // In a point edit where the hover found candidates, the press picks the point to drag.
        choisitPointEdite(X, Y);
    }
}

// Builds a choice from the cell's codes. Axes and origin get fixed labels, curves get their number
// and label, and any other code is left out. Returns 0 when there is no entry, no chooser or a
// cancelled choice; the first entry is preselected.
int TForm1::LeveAmbiguite(int px, int py)
{
    QStringList entrees;
    QList<int> codes;
    if (const std::vector<int>* liste = repere_->ListeCellule(px, py))
        for (int code : *liste) {
            QString entree;
            if (code == CodeAxeX)
                entree = QStringLiteral("Axe X");
            else if (code == CodeAxeY)
                entree = QStringLiteral("Axe Y");
            else if (code == CodeOrigine)
                entree = QStringLiteral("Origine");
            else if (code > 0)
                entree = QString::number(code) + QStringLiteral(": ") + dessin_->LibelleDuNumero(code);
            if (!entree.isEmpty()) {
                entrees << entree;
                codes << code;
            }
        }
    ChoixTrace* choix = choixTrace();
    QString retenu = entrees.value(0);
    if (entrees.isEmpty() || !choix || !choix->choisit(QStringLiteral("Choix d'un tracé"), entrees, retenu))
        return 0;
    const int i = int(entrees.indexOf(retenu));
    return i < 0 ? 0 : codes.at(i);
}

// ---------------------------------------------------------------------------------------
// Move

void TForm1::PaintBoxMouseMove(Qt::MouseButtons boutons, int X, int Y)
{
    EtatSouris& e = etatSouris();
    labelInfo_->hide();
    double x, y;
    repere_->PixelVersMonde(X, Y, x, y);
    // Both the pixel and the world position are sent on every move, in every mode.
    emit coordonneesSouris(QString::asprintf("(%d;%d)", X, Y), texteMonde(*repere_, x, y));
    pointSouris_ = QPoint(X, Y);
    const bool gauche = boutons & Qt::LeftButton;
    double xp, yp;
    // The previous pixel is converted through the frame as it is now. This gives the reference for
    // the distance, the unit vectors and the pan.
    repere_->PixelVersMonde(pointPrecedent_.x(), pointPrecedent_.y(), xp, yp);
    switch (ModeSouris) {
    case SourisPointEdite:
        // Indices start at 1 (an entry "1\\" gives 1), so -1 and 0 both mean no point to drag.
        if (e.DeplacementEnCours && e.IndicePointDeplace >= 1) {
            if (gauche)
                deplacePointEdite(x, y);
            else
                PaintBoxMouseUp(Qt::LeftButton, X, Y);  // the release went to a dialog
        } else if (!e.DeplacementEnCours) {
            // Without a drag, moving only looks for a point under the mouse and sets the cursor.
            chercheAuPointEdite(X, Y);
        }
        break;
    case SourisDistance:
        montreSurcouche();
        montreConseil(QStringLiteral("dx= ") + nombreGroupe(std::fabs(x - xp)) + QStringLiteral(" ; dy= ")
                      + nombreGroupe(std::fabs(y - yp)) + QStringLiteral(" ; d= ")
                      + nombreGroupe(std::hypot(x - xp, y - yp)));
        // The press point stays the start of the line.
        return;
    case SourisVecteurI:
    case SourisVecteurJ: {
        // The unit point follows the mouse; only coordinates on the positive side of both
        // positions scale the axis (elsewhere the frame would collapse or turn over).
        const bool i = ModeSouris == SourisVecteurI;
        const double avant = i ? xp : yp, maintenant = i ? x : y;
        if (std::isfinite(avant) && std::isfinite(maintenant) && avant > 0 && maintenant > 0) {
            const double f = avant / maintenant;
            double xmin, xmax, ymax, ymin;
            repere_->GetBornes(xmin, xmax, ymax, ymin);
            if (i)
                xmin *= f, xmax *= f;
            else
                ymin *= f, ymax *= f;
            if (BornesUtilisables(*repere_, xmin, xmax, ymin, ymax)) {
                repere_->FixeFenetre(xmin, xmax, ymin, ymax);
                AiresARecalculer = true;
                Redessine();
            }
            // The reference moves only on an accepted step, so a rejected move is measured again
            // from the last accepted point.
            pointPrecedent_ = QPoint(X, Y);
        }
        return;
    }
    case SourisAxes: {
        // Each move pans by the step since the last move, so the frame follows the mouse
        // continuously.
        if (DecaleRepere(*repere_, xp, yp, x, y))
            Redessine();
        pointPrecedent_ = QPoint(X, Y);
        return;
    }
    case SourisMainLevee:
        if (gauche) {
            // Freehand records a point for every move while the left button is held.
            LignesSaisie << exact(x) + QLatin1Char(';') + exact(y);
            montreSurcouche();
        }
        return;
    case SourisCoordonnees:
    case SourisZoom:
        montreSurcouche();
        return;
    case SourisLigneBrisee:
        if (e.DeplacementEnCours)
            montreSurcouche();
        return;
    case SourisTexte:
        paintBox_->setCursor(Qt::IBeamCursor);
        return;
    case SourisPrimitive:
    case SourisTangente:
        paintBox_->setCursor(curseurProgramme(1));
        montreConseil(ModeSouris == SourisPrimitive ? QStringLiteral("Désigner un point.")
                                                    : QStringLiteral("Désigner le point de tangence."));
        return;
    default: {
        QString bulle;
        // At rest and in other modes, the hint and bubble describe what lies under the mouse.
        montreConseil(ConseilSous(X, Y, &bulle));
        montreBulle(bulle, X, Y);
        return;
    }
    }
}

// ---------------------------------------------------------------------------------------
// Release

void TForm1::PaintBoxMouseUp(Qt::MouseButton bouton, int X, int Y)
{
    EtatSouris& e = etatSouris();
    double x, y;
    repere_->PixelVersMonde(X, Y, x, y);
    double xc, yc;
    // The press point is converted through the frame as it is at release.
    repere_->PixelVersMonde(XClic, YClic, xc, yc);
    const auto ligne = [](double a, double b) { return exact(a) + QLatin1Char(';') + exact(b); };
    switch (ModeSouris) {
    case SourisPointEdite:
        e.DeplacementEnCours = false;
        // Later hover searches on a point curve compare against this abscissa, within 3 pixels.
        XClic = X;
        montreSurcouche();
        break;
    case SourisDistance: {
        // The mode ends and Distance1 is unchecked before the dialog opens with both points.
        ModeSouris = SourisRepos;
        paintBox_->unsetCursor();
        fixeCoche("Distance1", false);
        paintBox_->update();
        MontreDistances(xc, yc, x, y, this);
        break;
    }
    case SourisAxes:
        // The areas follow the pan once it ends.
        ModeSouris = modeRepris();
        AiresARecalculer = true;
        Redessine();
        break;
    case SourisVecteurI:
    case SourisVecteurJ:
        ModeSouris = SourisRepos;
        break;
    case SourisMainLevee:
        // "/" closes a stroke: the overlay ends a polyline there.
        LignesSaisie << ligne(x, y) << QStringLiteral("/");
        ModeSouris = SourisRepos;
        montreSurcouche();
        break;
    case SourisCoordonnees:
        ModeSouris = SourisRepos;
        paintBox_->unsetCursor();
        montreSurcouche();
        break;
    case SourisPointParPoint:
        // Each press point is a stroke of its own, so it draws as a square with no line.
        LignesSaisie << ligne(xc, yc) << QStringLiteral("/");
        montreSurcouche();
        break;
    case SourisLigneBrisee:
        if (e.DeplacementEnCours) {
            // A left release stops the rubber line until the next press; another button keeps it
            // following the mouse.
            LignesSaisie << ligne(xc, yc) << ligne(x, y) << QStringLiteral("/");
            e.DeplacementEnCours = bouton != Qt::LeftButton;
            montreSurcouche();
        }
        break;
    case SourisPrimitive:
    case SourisTangente: {
        // courbeDuMode puts the window at rest itself if the target curve is gone.
        PtrCourbe c = courbeDuMode();
        if (!c)
            break;
        if (ModeSouris == SourisPrimitive) {
            // A curve of kind H gets an integral curve through the point; any other kind gets a
            // primitive.
            if (c->TypeCourbe == QLatin1Char('H'))
                CourbeIntegraleParPoint(x, y);
            else
                PrimitiveParPoint(x, y);
            break;
        }
        // Only y=f(x) has tangents here; the kind is looked at before anything is computed.
        auto* f = dynamic_cast<GCY*>(c.get());
        if (!f || c->TypeCourbe != QLatin1Char('Y')) {
            interlocuteur().message(QStringLiteral("IMPOSSIBLE! Type incompatible"));
            break;
        }
        std::array<bool, 4> choisis{};
        if (!ChoisitCourbesAttachees(choisis, this))
            break;
        // Codes taken from the label table of TangenteParPoint: tangent, normal, curvature circle,
        // curvature centre. One construction is made per ticked box, all at the clicked x.
        const int codes[4] = {43, 54, 55, 56};
        for (int k = 0; k < 4; ++k)
            if (choisis[std::size_t(k)])
                TangenteParPoint(exact(x), codes[k]);
        break;
    }
    case SourisZoom: {
        // Every release ends the rectangle; only a real rectangle zooms.
        ModeSouris = modeRepris();
        montreSurcouche();
        // Both sides need at least 3 pixels. A press at (100,100) released at (102,180) is only 2
        // wide, so it does not zoom.
        if (std::abs(X - XClic) >= 3 && std::abs(Y - YClic) >= 3)
            ZoomNouvelleFenetre(xc, yc, x, y);
        break;
    }
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------
// Click

void TForm1::PaintBoxClick()
{
    switch (ModeSouris) {
    case SourisTexte: {
        // The text stands at the world point clicked, unless its dialog anchors it in pixels.
        double x = 0, y = 0;
        // The press position is used, not the position at the click.
        repere_->PixelVersMonde(XClic, YClic, x, y);
        ModeSouris = SourisRepos;
        paintBox_->unsetCursor();
        PlaceTexte(x, y);
        break;
    }
    case SourisPointEdite:
        // Only a click with no drag running ends the edit with its question.
        if (!etatSouris().DeplacementEnCours)
            clicPointEdite();
        break;
    case SourisRepos:
        clicRepos();
        break;
    default:
        break;
    }
}

void TForm1::clicRepos()
{
    EtatSouris& e = etatSouris();
    int code = CodeObjetSouris();
    // An ambiguous press is settled here and stored, so later handlers see the chosen code.
    if (code == CodeAmbigu)
        code = CodeObjetSouris() = LeveAmbiguite(XClic, YClic);
    if (code == CodeAxeX || code == CodeAxeY) {
        // A click on either axis toggles selection of the frame as a whole.
        e.RepereSelectionne = !e.RepereSelectionne;
        montreTransport(QPoint(XClic, YClic));
    } else if (code > 0) {
        PtrCourbe c = dessin_->CourbeDuNumero(code);
        if (!c)
            return;
        auto& liste = e.CourbesSelectionnees;
        // Clicking a curve toggles its membership in the selection shared by all windows.
        const auto ici = std::find(liste.begin(), liste.end(), c);
        if (ici == liste.end())
            liste.push_back(c);
        else
            liste.erase(ici);
        c->Selectionne = ici == liste.end();
        montreTransport(QPoint(XClic, YClic));
    }
}

// ---------------------------------------------------------------------------------------
// Point edit (mode 1): a point of a list, or the point on a curve, dragged.

void TForm1::chercheAuPointEdite(int X, int Y)
{
    EtatSouris& e = etatSouris();
    PtrCourbe c = courbeDuMode();
    if (!c || repere_->HorsCadre(X, Y))
        return;
    choixPoints_.clear();
    // A list offers the points near the mouse. Any other edited curve has its one point, index 1,
    // when X lies within 3 pixels of the last release abscissa.
    if (c->TypeCourbe == QLatin1Char('L'))
        choixPoints_ = c->PointsProches(*repere_, X, Y);
    else if (std::abs(X - XClic) <= 3)
        choixPoints_ << QStringLiteral("1\\");
    e.PointTrouve = !choixPoints_.isEmpty();
    if (!e.PointTrouve) {
        e.IndicePointDeplace = -1;
        // With nothing found, the index is cleared so that a move does not drag.
        paintBox_->setCursor(curseurProgramme(2));
        return;
    }
    paintBox_->setCursor(curseurProgramme(3));
    montreConseil(QStringLiteral("Point sur f") + QString::number(c->Numero));
}

void TForm1::choisitPointEdite(int X, int Y)
{
    EtatSouris& e = etatSouris();
    // The drag starts at once; a cancelled choice below undoes it.
    e.DeplacementEnCours = true;
    int i = 0;
    if (choixPoints_.size() > 1) {
        // Several points under the mouse: the user picks one.
        ChoixTrace* choix = choixTrace();
        QString retenu = choixPoints_.first();
        const QPoint curseur = QCursor::pos();
        const bool ok = choix && choix->choisit(QStringLiteral("Choix d'un point"), choixPoints_, retenu);
        // The chooser may move the pointer, so it is put back where the press was.
        QCursor::setPos(curseur);
        i = ok ? int(choixPoints_.indexOf(retenu)) : -1;
        if (i < 0) {
            e.IndicePointDeplace = -1;
            e.PointTrouve = false;
            e.DeplacementEnCours = false;
            return;
        }
        // The dialog took the release: the drag cannot go on.
        if (!(QGuiApplication::mouseButtons() & Qt::LeftButton))
            e.DeplacementEnCours = false;
    }
    // The index is the text before the first backslash: "1\\" gives 1. Text with no number gives
    // 0, which the move handler ignores.
    e.IndicePointDeplace = choixPoints_.value(i).section(QLatin1Char('\\'), 0, 0).toInt();
    Q_UNUSED(X);
    Q_UNUSED(Y);
}

void TForm1::deplacePointEdite(double x, double y)
{
    PtrCourbe c = courbeDuMode();
    if (!c)
        return;
    PtrCourbe mere;
    if (GCOperUnaire* q = PointSurCourbe(*c, &mere)) {
        // The point follows the mother: its y is computed from the mother at the new x; an
        // x where the mother cannot be computed is not taken.
        auto* m = dynamic_cast<GCY*>(mere.get());
        if (!m)
            return;
        m->EvalueParametres();
        double xm = x, ym = 0;
        // The mother returns both coordinates for the new x, so the point is drawn where the
        // mother really is, not at the mouse's y.
        m->Evalue(x, xm, ym);
        if (ErreurCalcul() || !std::isfinite(ym))
            return;
        // The point curve's parameter 9 takes the mouse x as exact text, while x and y become the
        // mother's point.
        q->FixeParametre(9, exact(x));
        x = xm;
        y = ym;
    } else {
        // A file that can no longer be written ends the drag, with its reason once.
        QString erreur;
        // A failed write ends the drag and clears the index, so the following moves stop writing.
        if (!c->DeplacePointListe(etatSouris().IndicePointDeplace, x, y, &erreur)) {
            etatSouris().DeplacementEnCours = false;
            etatSouris().IndicePointDeplace = -1;
            interlocuteur().message(erreur);
            return;
        }
    }
    // The new coordinates also feed the piloted personal parameters. Every window then redraws its
    // buffer while following the parameters.
    AffecteParamPersoPoint(*c, x, y);
    CourbesChangees();
    for (TForm1* f : FenetresOuvertes()) {
        f->SuitParametres = true;
        f->DessineTampon();
    }
    montreConseil(QStringLiteral("Déplacer le point"));
}

void TForm1::clicPointEdite()
{
    // The edit ends: kept, or put back as it was.
    PtrCourbe c = courbeDuMode();
    ModeSouris = SourisRepos;
    paintBox_->unsetCursor();
    // The path is copied before the member is cleared, so that the restore and the removal below
    // can still use it.
    const QString sauvegarde = sauvegardePoints_;
    sauvegardePoints_.clear();
    cibleSouris_.clear();
    // Annuler, as Oui, leaves the points where they were moved.
    if (c && DemandeOuiNonAnnuler(this, QStringLiteral("Voulez-vous enregistrer les modifications ?")) == QMessageBox::No) {
        if (c->TypeCourbe == QLatin1Char('L')) {
            RestaureDonneesListe(*c, sauvegarde);
        } else if (PtrCourbe mere; PointSurCourbe(*c, &mere)) {
            c->FixeParametre(9, NomCourbeDeplacee);
        }
    }
    // The copy is deleted whatever the answer was.
    if (!sauvegarde.isEmpty())
        QFile::remove(sauvegarde);
    for (TForm1* f : FenetresOuvertes())
        f->SuitParametres = false;
    Redessine();
}

std::shared_ptr<GCCourbe> TForm1::courbeDuMode()
{
    PtrCourbe c = cibleSouris_.isEmpty() ? nullptr : dessin_->CourbeParIdentifiant(cibleSouris_);
    // Only these three modes depend on a target curve. Losing it ends the mode and any drag, and
    // unchecks the menu item.
    if (!c && (ModeSouris == SourisPointEdite || ModeSouris == SourisPrimitive || ModeSouris == SourisTangente)) {
        // The curve left the window: so does its mode.
        fixeCoche(ModeSouris == SourisPrimitive ? "Primitive1" : "Tangentes1", false);
        ModeSouris = SourisRepos;
        cibleSouris_.clear();
        etatSouris().DeplacementEnCours = false;
        paintBox_->unsetCursor();
    }
    return c;
}

// ---------------------------------------------------------------------------------------
// Overlay

void TForm1::montreSurcouche()
{
    // The flag marks the next paint as overlay only; update only schedules it.
    surcoucheSeule_ = true;
    paintBox_->update();
}

void TForm1::dessineSurcouche(QPainter& p)
{
    p.save();
    // The points entered so far, mapped through the frame as it is now.
    if (modeSaisie_ != SourisRepos && !LignesSaisie.isEmpty()) {
        p.setPen(QPen(Qt::black, 1));
        QPolygon trait;
        // Squares have a half-side of 3 pixels for a broken line and 2 otherwise.
        const int demi = modeSaisie_ == SourisLigneBrisee ? 3 : 2;
        const auto ferme = [&] {
            if (trait.size() > 1)
                p.drawPolyline(trait);
            trait.clear();
        };
        for (const QString& l : std::as_const(LignesSaisie)) {
            if (l == QLatin1String("/")) {
                ferme();
                continue;
            }
            const QPoint q = repere_->MondeVersPixel(l.section(QLatin1Char(';'), 0, 0).toDouble(),
                                                     l.section(QLatin1Char(';'), 1, 1).toDouble());
            // Freehand draws no squares, a broken line marks the first point of each stroke, and
            // point by point marks every point.
            if (modeSaisie_ != SourisMainLevee && (trait.isEmpty() || modeSaisie_ == SourisPointParPoint))
                p.drawRect(q.x() - demi, q.y() - demi, 2 * demi, 2 * demi);
            trait << q;
        }
        ferme();
    }
    // The point edit shows the points of its list.
    if (ModeSouris == SourisPointEdite)
        if (PtrCourbe c = cibleSouris_.isEmpty() ? nullptr : dessin_->CourbeParIdentifiant(cibleSouris_))
            c->SurlignePoints(p, *repere_);
    const QPoint a = pointPrecedent_, b = pointSouris_;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    switch (ModeSouris) {
    case SourisDistance:
        // The distance line starts at the press point, as the measure does.
        p.drawLine(QPoint(XClic, YClic), b);
        break;
    case SourisLigneBrisee:
        if (etatSouris().DeplacementEnCours)
            p.drawLine(a, b);
        break;
    case SourisZoom:
        // normalized makes the rectangle right whichever way the mouse went from the press.
        p.drawRect(QRect(QPoint(XClic, YClic), b).normalized());
        break;
    case SourisCoordonnees: {
        // Four dotted lines towards the edges, the first two leaving a gap of 15 pixels.
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        const int l = paintBox_->width(), h = paintBox_->height();
        // The lines below and to the right stop 15 pixels short of the mouse; the lines above and
        // to the left reach it.
        p.drawLine(b.x(), b.y() + 15, b.x(), h);
        p.drawLine(b.x() + 15, b.y(), l, b.y());
        p.drawLine(b.x(), b.y(), b.x(), 1);
        p.drawLine(b.x(), b.y(), 1, b.y());
        break;
    }
    default:
        break;
    }
    p.restore();
}

void TForm1::montreConseil(const QString& texte)
{
    // As every hint: up to the frame, which writes it in its status bar.
    QStatusTipEvent tip(texte);
    // sendEvent delivers the hint synchronously; the paint box passes it up to its parents.
    QApplication::sendEvent(paintBox_, &tip);
}

void TForm1::montreBulle(const QString& texte, int X, int Y)
{
    // Nothing shows when bubbles are turned off or there is nothing to say.
    if (texte.isEmpty() || !etatFenetres().MontrerBulles)
        return;
    labelInfo_->setText(texte);
    labelInfo_->adjustSize();
    const QRect place(QPoint(X + 10, Y), labelInfo_->size());
    // A bubble that would not fit fully inside the paint box is not shown; it is never moved to
    // fit.
    if (!paintBox_->rect().contains(place))
        return;
    labelInfo_->move(paintBox_->mapTo(this, place.topLeft()));
    labelInfo_->show();
    labelInfo_->raise();
}

// ---------------------------------------------------------------------------------------
// Mouse modes of the Infos and Actions menus

bool TForm1::etaitCoche(QAction* emetteur, const char* nom) const
{
    // A checkable sender has already flipped its check by the time the slot runs, so its former
    // state is the opposite of what it shows now.
    if (emetteur && emetteur->isCheckable())
        return !emetteur->isChecked();
    QAction* a = action(QString::fromLatin1(nom));
    return a && a->isChecked();
}

void TForm1::fixeCoche(const char* nom, bool coche)
{
    if (QAction* a = action(QString::fromLatin1(nom)))
        a->setChecked(coche);
}

ModeSourisFenetre TForm1::modeRepris() const
{
    if (modeSaisie_ == SourisPointParPoint)
        return SourisPointParPoint;
    // A primitive or tangent mode is resumed only when it still has a target and its item is
    // checked.
    if (!cibleSouris_.isEmpty())
        for (const auto& [mode, article] : {std::pair{SourisPrimitive, "Primitive1"}, std::pair{SourisTangente, "Tangentes1"}})
            if (QAction* a = action(QString::fromLatin1(article)); a && a->isChecked())
                return mode;
    return SourisRepos;
}

void TForm1::finitAutresModes(ModeSourisFenetre garde)
{
    if (garde != SourisZoom)
        fixeCoche("Manuel1", false);
    if (garde != SourisDistance)
        fixeCoche("Distance1", false);
    // Another graphic input that is on ends here, making its curve from the points entered.
    if (modeSaisie_ != SourisRepos && modeSaisie_ != garde)
        termineSaisie();
    // An idle point edit ends with its question before another mode starts.
    if (ModeSouris == SourisPointEdite && !etatSouris().DeplacementEnCours && garde != SourisPointEdite)
        clicPointEdite();
    if (ModeSouris == garde)
        return;
    switch (ModeSouris) {
    case SourisPrimitive:
    case SourisTangente:
        fixeCoche(ModeSouris == SourisPrimitive ? "Primitive1" : "Tangentes1", false);
        cibleSouris_.clear();
        // Primitive and tangent modes also drop their target curve before going back to rest.
        [[fallthrough]];
    case SourisZoom:
    case SourisDistance:
    case SourisCoordonnees:
    case SourisTexte:
        ModeSouris = SourisRepos;
        paintBox_->unsetCursor();
        montreSurcouche();
        break;
    default:
        break;
    }
}

void TForm1::Coordonnes1Click(QAction*)
{
    finitAutresModes(SourisCoordonnees);
    paintBox_->setCursor(curseurProgramme(1));
    ModeSouris = SourisCoordonnees;
    // The cross-hair starts off-screen, at (-16,-16), until the first move brings it under the
    // mouse.
    pointPrecedent_ = pointSouris_ = QPoint(-16, -16);
}

void TForm1::Distance1Click(QAction*)
{
    finitAutresModes(SourisDistance);
    paintBox_->setCursor(curseurProgramme(1));
    // The mode itself starts at the next press, which sets SourisDistance while Distance1 is
    // checked.
    fixeCoche("Distance1", true);
}

void TForm1::Primitive1Click(QAction* emetteur)
{
    const bool etait = etaitCoche(emetteur, "Primitive1");
    // The item is set back to its former state; basculeModeCourbe then checks or unchecks it by
    // what it does.
    fixeCoche("Primitive1", etait);
    basculeModeCourbe(SourisPrimitive, "Primitive1", QString::fromLatin1(LettresCourbes));
}

void TForm1::Tangentes1Click(QAction* emetteur)
{
    const bool etait = etaitCoche(emetteur, "Tangentes1");
    fixeCoche("Tangentes1", etait);
    basculeModeCourbe(SourisTangente, "Tangentes1", QStringLiteral("Y"));
}

void TForm1::basculeModeCourbe(ModeSourisFenetre mode, const char* article, const QString& lettres)
{
    // A curve counter of 1 or less is taken as no curve drawn.
    if (etatGraphe().CompteurCourbes <= 1) {
        interlocuteur().message(QStringLiteral("Non disponible : aucune courbe tracée!"));
        ModeSouris = SourisRepos;
        fixeCoche(article, false);
        return;
    }
    // Asking for the mode that is already on turns it off.
    if (ModeSouris == mode) {
        ModeSouris = SourisRepos;
        cibleSouris_.clear();
        fixeCoche(article, false);
        paintBox_->unsetCursor();
        return;
    }
    PtrCourbe c = dessin_->ChoisitCourbe(lettres);
    if (!c)
        return;
    // Each window keeps the curve of its own mode, by identifier.
    finitAutresModes(mode);
    CourbeCourante() = c;
    cibleSouris_ = c->Identifiant;
    ModeSouris = mode;
    fixeCoche(article, true);
}

// ---------------------------------------------------------------------------------------
// Graphic input

void TForm1::Pointparpoint1Click(QAction*)
{
    basculeSaisie(SourisPointParPoint, "Pointparpoint1");
}

void TForm1::Lignebrise1Click(QAction*)
{
    basculeSaisie(SourisLigneBrisee, "Lignebrise1");
}

void TForm1::Mainleve1Click(QAction*)
{
    basculeSaisie(SourisMainLevee, "Mainleve1");
}

void TForm1::basculeSaisie(ModeSourisFenetre mode, const char* article)
{
    // The same input asked again ends it and makes its curve.
    if (modeSaisie_ == mode) {
        termineSaisie();
        return;
    }
    // One mode at a time: an input that is on ends first, making its curve.
    finitAutresModes(mode);
    modeSaisie_ = mode;
    ModeSouris = mode;
    fixeCoche(article, true);
    LignesSaisie.clear();
    EtatFenetres& e = etatFenetres();
    if (mode == SourisPointParPoint)
        expliqueMode(e.MontrerAidePoint, "PtMess.txt");
    else if (mode == SourisLigneBrisee)
        expliqueMode(e.MontrerAideLigne, "LgnBrMess.txt");
    else
        expliqueMode(e.MontrerAideMainLevee, "MLMess.txt");
}

void TForm1::expliqueMode(bool& montrer, const char* fichier)
{
    // The help stays on until a showing returns false.
    if (montrer)
        montrer = AfficheFichierTexte(this, QString::fromLatin1(fichier));
}

void TForm1::termineSaisie()
{
    if (modeSaisie_ == SourisRepos)
        return;
    const char* article = modeSaisie_ == SourisPointParPoint ? "Pointparpoint1"
                          : modeSaisie_ == SourisLigneBrisee ? "Lignebrise1"
                                                             : "Mainleve1";
    modeSaisie_ = SourisRepos;
    ModeSouris = SourisRepos;
    etatSouris().DeplacementEnCours = false;
    fixeCoche(article, false);
    // The points are taken and cleared before the redraw, so the overlay no longer shows them.
    const QStringList lignes = LignesSaisie;
    LignesSaisie.clear();
    Redessine();
    // Only "/" separators, or nothing at all, make no curve.
    if (!std::any_of(lignes.begin(), lignes.end(), [](const QString& l) { return l != QLatin1String("/"); }))
        return;
    // The points go to a file of their own in the working folder, which the new list reads.
    const int numero = nouveauNumero();
    // The file is named after the new curve number, so each input gets its own file.
    const QString chemin = QDir(dossierTravail()).filePath(QStringLiteral("SansNom%1.txt").arg(numero));
    const EcritureTexte ecrit = EcritFichierTexte(chemin, lignes);
    if (!ecrit.ok) {
        interlocuteur().message(ecrit.erreur);
        return;
    }
    // The new list belongs to this window and reads the file written above.
    auto c = std::make_shared<GCCourbe>(QLatin1Char('L'), numero_, numero);
    c->NouvelIdentifiant();
    c->Libelle1 = chemin;
    c->Epaisseur = 1;
    c->Marqueur.Couleur = RVB(0, 0, 255);
    c->Marqueur.TypePoint = 4;
    c->Marqueur.Epaisseur = 1;
    dessin_->AjouteCourbe(c);
    c->Journalise();
}

// ---------------------------------------------------------------------------------------
// Constructions through a point

bool TForm1::PrimitiveParPoint(double x, double y)
{
    PtrCourbe mere = courbeDuMode();
    if (!mere)
        return false;
    // A kind Q construction with operation 53 on a copy of the mother's settings; the clicked
    // point is its initial condition.
    auto c = std::make_shared<GCOperUnaire>(QLatin1Char('Q'), 53, numero_, nouveauNumero());
    c->NouvelIdentifiant();
    c->CopieMere(*mere);
    c->ParametresOperation[0] = exact(x);
    c->ParametresOperation[1] = exact(y);
    c->Libelle1 = QStringLiteral("Primitive de ") + mere->Nom;
    // The initial condition computed as clicked, shown in the number format.
    const auto montre = [](double v) { return QString::fromStdString(ReelVersTexte(v)); };
    c->Libelle2 = QStringLiteral("CI = (") + montre(x) + QLatin1Char(',') + montre(y) + QLatin1Char(')');
    dessin_->AjouteCourbe(c);
    c->Journalise();
    Redessine();
    return true;
}

bool TForm1::CourbeIntegraleParPoint(double x, double y)
{
    PtrCourbe mere = courbeDuMode();
    if (!mere)
        return false;
    const int numero = nouveauNumero();
    // The mother of kind H is cloned. A clone that is not a GCRS makes nothing.
    PtrCourbe c = CloneCourbe(*mere, numero, numero_);
    auto* h = dynamic_cast<GCRS*>(c.get());
    if (!h)
        return false;
    // The clone is named fn followed by its number, so each copy gets its own name.
    c->Nom = QStringLiteral("fn") + QString::number(numero);
    h->FixeBornes(exact(x), exact(y));
    dessin_->AjouteCourbe(c);
    c->Journalise();
    Redessine();
    return true;
}

bool TForm1::TangenteParPoint(const QString& abscisse, int code)
{
    PtrCourbe mere = courbeDuMode();
    auto* m = dynamic_cast<GCY*>(mere.get());
    if (!m)
        return false;
    auto c = std::make_shared<GCOperUnaire>(QLatin1Char('Q'), code, numero_, nouveauNumero());
    c->NouvelIdentifiant();
    // The mother's parameters, a9 included: a construction at a given abscissa needs no
    // other value of it.
    c->CopieMere(*mere);
    c->FixeParametre(9, mere->Parametre(9));
    c->ParametresOperation[0] = abscisse;
    c->ParametresOperation[1] = QStringLiteral("0");
    // CreeFilles receives the mother.
    c->CreeFilles(*mere);
    // The curvature centre is drawn as unjoined points, marker type 4.
    if (code == 56) {
        c->Joint = false;
        c->Marqueur.TypePoint = 4;
        c->Marqueur.Epaisseur = 1;
    }
    // The construction computes when the mother does at that abscissa.
    m->EvalueParametres();
    // The abscissa text is evaluated with the mother's parameters just set, then the mother
    // itself. Any calculation error, or a y that is not finite, drops the construction with a
    // message.
    const double t = EvalueTexte(abscisse.toStdString());
    double x = t, y = 0;
    if (!ErreurCalcul())
        m->Evalue(t, x, y);
    if (ErreurCalcul() || !std::isfinite(y)) {
        interlocuteur().message(QStringLiteral("Calcul et tracé impossibles!"));
        return false;
    }
    static const QHash<int, QString> debuts = {{43, QStringLiteral("Tangente à ")},
                                               {54, QStringLiteral("Normale à ")},
                                               {55, QStringLiteral("Cercle de courbure relatif à ")},
                                               {56, QStringLiteral("Centre de courbure relatif à ")}};
    c->Epaisseur = 1;
    c->Libelle1 = debuts.value(code) + mere->Nom;
    double xmin, xmax, ymax, ymin;
    repere_->GetBornes(xmin, xmax, ymax, ymin);
    QString pas, a, b;
    c->Bornes(a, b, pas);
    // The construction spans the frame's current x range and keeps its own step.
    c->FixeBornes(exact(xmin), exact(xmax), pas);
    c->Journalise();
    dessin_->AjouteCourbe(c);
    Redessine();
    return true;
}
