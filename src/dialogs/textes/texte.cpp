/*
 * Edits a label in a dialog. The constructor fills every field from the label, and from the
 * window's curves and areas when the context gives them, then connects each field so that any
 * change calls dhChange. dhChange enables the "Insérer" buttons and has ApercuTexte::rend draw a
 * scratch label that remplit fills from the fields. On OK, accept checks that the position can be
 * read, and ModifieTexteDialogue then has ecritDans write the fields into the caller's label
 * through remplit. fonte_ holds the font and colour picked in the boxes, and source_ supplies the
 * curve or area kept when a chooser is left on "Non".
 */
#include "dialogs/textes/texte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "dialogs/commun/aide.h"
#include "dialogs/commun/dialogues.h"
#include "dialogs/commun/etatsaisie.h"
#include "dialogs/commun/fiches.h"
#include "expression/formatage.h"
#include "graph/aires/GCAire.h"
#include "graph/base/etatgraphe.h"
#include "graph/courbes/GCDessin.h"
#include "graph/repere/GCRepere.h"
#include "graph/textes/GCTexte.h"
#include "graph/textes/TeXGestion.h"

namespace {

// Index 0 of every chooser means no object: dhChange and identifiantChoisi both test
// currentIndex() > 0.
const QString Non = QStringLiteral("Non");

// The literals are decoded as UTF-8 so that accented entries such as "Médiane" display correctly.
QStringList Lignes(std::initializer_list<const char*> lignes)
{
    QStringList l;
    for (const char* t : lignes)
        l << QString::fromUtf8(t);
    return l;
}

// "Non", then the entries, the one naming `identifiant` chosen.
void RemplitChoix(QComboBox* choix, const QStringList& entrees, const QStringList& identifiants,
                  const QString& identifiant)
{
    choix->addItem(Non);
    for (int i = 0; i < entrees.size(); ++i)
        choix->addItem(entrees[i], identifiants.value(i));
    // The identifier is stored as item data, so findData finds its row past "Non". With
    // identifiants ["c1","c2"] and identifiant "c2" the result is 2. An empty identifier, or one
    // no longer listed, selects "Non".
    const int k = identifiant.isEmpty() ? -1 : choix->findData(identifiant);
    choix->setCurrentIndex(k < 0 ? 0 : k);
}

}  // namespace

// Called by cbStatnoChange, where cbStatno index 1 ("du couple (X,Y)") asks for the two-variable
// lines.
QStringList LignesStatistiques(bool deuxVariables)
{
    if (deuxVariables)
        return Lignes({"Covariance : &cov", "Coeff. de régression r : &rho", "Coeff. de détermination r² : &rho2"});
    // The median macros are &medx and &medy.
    return Lignes({"Minimum : &minx, &miny", "Maximum : &maxx, &maxy", "Moyenne : &moyx, &moyy",
                   "Ecart type : &sx, &sy", "Variance : &vx, &vy", "Médiane : &medx, &medy"});
}

// ---------------------------------------------------------------------------------------
// The preview

ApercuTexte::ApercuTexte(Tdialogtxt& fiche, QWidget* parent) : QWidget(parent), fiche_(fiche)
{
    setObjectName(QStringLiteral("Apercu"));
    setMinimumSize(280, 90);
}

void ApercuTexte::rend()
{
    // Scratch label: remplit overwrites its text, font and orientation, and for a free label its
    // position and chosen objects.
    GCTexte texte(0, QStringLiteral("0"), QStringLiteral("0"), true, Police());
    fiche_.remplit(texte);
    // Before layout the widget may be smaller than its minimum, so the image is never below
    // 280×90.
    image_ = QImage(size().expandedTo(minimumSize()), QImage::Format_RGB32);
    image_.fill(Qt::white);
    QPainter p(&image_);
    p.setFont(texte.GetFonte().qfont());
    // Drawn from x = 10, around mid-height. The result of DessineTeX is kept for correct(), which
    // dhChange turns into the error line.
    correct_ = DessineTeX(10, image_.height() / 2 - 10, texte.TexteAffiche(), texte.GetOrientation(),
                          texte.GetFonte().qcouleur(), p);
    p.end();
    // All drawing happens in rend; paintEvent only copies the image, so repaints stay cheap.
    update();
}

void ApercuTexte::paintEvent(QPaintEvent*)
{
    QPainter ecran(this);
    ecran.drawImage(0, 0, image_);
    ecran.setPen(Qt::gray);
    // Shrunk by one pixel so that the right and bottom edges fall inside the widget.
    ecran.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ApercuTexte::resizeEvent(QResizeEvent*)
{
    // rend reads every field of the form, so the preview must be created after all of them, as the
    // constructor does.
    rend();
}

// ---------------------------------------------------------------------------------------

Tdialogtxt::Tdialogtxt(const GCTexte& texte, UsageTexte usage, const ContexteTexte& contexte, QWidget* parent)
    : QDialog(parent), usage_(usage), contexte_(contexte), fonte_(texte.GetFonte()), source_(texte)
{
    setObjectName(QStringLiteral("dialogtxt"));
    setWindowTitle(QStringLiteral("Texte à insérer"));
    AppliqueCouleurFiche(this);
    // The topic is computed when F1 is pressed, so it follows the group that is shown.
    AideParF1(this, [this] { return PageDuSujet(sujetAide()); });
    auto* colonne = new QVBoxLayout(this);

    // Text, orientation, position, font.
    auto* haut = new QGridLayout;
    Edit1 = Nomme(new QLineEdit(texte.GetTexte(), this), "Edit1");
    haut->addWidget(new QLabel(QStringLiteral("Texte :"), this), 0, 0);
    haut->addWidget(Edit1, 0, 1, 1, 5);
    EdOrient = Nomme(new QSpinBox(this), "EdOrient");
    // Tenths of a degree: ±3600 is one full turn either way.
    EdOrient->setRange(-3600, 3600);
    EdOrient->setValue(texte.GetOrientation());
    haut->addWidget(new QLabel(QStringLiteral("Orientation (1/10 d°) :"), this), 1, 0);
    haut->addWidget(EdOrient, 1, 1);
    QString tx, ty;
    texte.GetPositionTextes(tx, ty);
    EdX = Nomme(new QLineEdit(tx, this), "EdX");
    EdY = Nomme(new QLineEdit(ty, this), "EdY");
    CBPixels = Nomme(new QCheckBox(QStringLiteral("en pixels"), this), "CBPixels");
    // A position that is not an expression is in pixels, so the box starts ticked.
    CBPixels->setChecked(!texte.EstExpression());
    auto* labX = new QLabel(QStringLiteral("X ="), this);
    auto* labY = new QLabel(QStringLiteral("Y ="), this);
    haut->addWidget(labX, 2, 0);
    haut->addWidget(EdX, 2, 1);
    haut->addWidget(labY, 2, 2);
    haut->addWidget(EdY, 2, 3);
    haut->addWidget(CBPixels, 2, 4);
    Button1 = Nomme(new QPushButton(QStringLiteral(" &Changer la fonte"), this), "Button1");
    BtCouleur = Nomme(new QPushButton(QStringLiteral("C&ouleur"), this), "BtCouleur");
    LabFonte = Nomme(new QLabel(this), "LabFonte");
    haut->addWidget(Button1, 3, 0);
    haut->addWidget(BtCouleur, 3, 1);
    haut->addWidget(LabFonte, 3, 2, 1, 3);
    colonne->addLayout(haut);
    // The own label of a curve stands beside its points: no position of its own.
    for (QWidget* w : {static_cast<QWidget*>(labX), static_cast<QWidget*>(EdX), static_cast<QWidget*>(labY),
                       static_cast<QWidget*>(EdY), static_cast<QWidget*>(CBPixels)})
        w->setVisible(usage == UsageTexte::Libre);

    // The macros of live values, with the curves and areas of the window.
    GBAffichage = Nomme(new QGroupBox(QStringLiteral("Affichage particulier"), this), "GBAffichage");
    // GBAffichage's grid: four rows of chooser, object and "Insérer".
    auto* g = new QGridLayout(GBAffichage);
    // The chooser entries, each with the identifier (or stamp) of its object, in list order.
    const QString lettresCourbes = QStringLiteral("BCDEGHIJLNOPQRSTUWXY"), lettresAires = QStringLiteral("AJMPT");
    QStringList courbes, identifiants, aires, empreintes;
    // Without a drawing or area list the choosers hold only "Non", and their buttons stay
    // disabled.
    if (contexte.dessin) {
        courbes = contexte.dessin->ListeCourbesTypes(lettresCourbes);
        for (const PtrCourbe& c : contexte.dessin->Courbes)
            if (c && lettresCourbes.contains(c->TypeCourbe.toUpper()))
                identifiants << c->Identifiant;
    }
    if (contexte.aires) {
        aires = contexte.aires->RemplitListe(lettresAires);
        for (const auto& a : contexte.aires->Aires)
            if (lettresAires.contains(a->Genre()))
                empreintes << a->Empreinte();
    }

    CBPoint = Nomme(new QComboBox(GBAffichage), "CBPoint");
    CBPoint->addItems(Lignes({"le numéro : &num", "l'abscisse : &abs", "l'ordonnée : &ord"}));
    EdNoPoint = Nomme(new QSpinBox(GBAffichage), "EdNoPoint");
    EdNoPoint->setRange(1, 1000000000);
    // Points are numbered from 1; a label whose NoPoint is 0 or below starts at 1.
    EdNoPoint->setValue(std::max(1, texte.NoPoint));
    CBCrbPoint = Nomme(new QComboBox(GBAffichage), "CBCrbPoint");
    RemplitChoix(CBCrbPoint, courbes, identifiants, texte.CourbePoint);
    BtPoint = Nomme(new QPushButton(QStringLiteral("Insérer"), GBAffichage), "BtPoint");
    g->addWidget(CBPoint, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("du point"), GBAffichage), 0, 1);
    g->addWidget(EdNoPoint, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("de la courbe"), GBAffichage), 0, 3);
    g->addWidget(CBCrbPoint, 0, 4);
    g->addWidget(BtPoint, 0, 5);

    cbStatno = Nomme(new QComboBox(GBAffichage), "cbStatno");
    cbStatno->addItems(Lignes({"des abscisses X, des ordonnées Y", "du couple (X,Y)"}));
    LBStat = Nomme(new QComboBox(GBAffichage), "LBStat");
    CBCrbStat = Nomme(new QComboBox(GBAffichage), "CBCrbStat");
    RemplitChoix(CBCrbStat, courbes, identifiants, texte.CourbeStat);
    BtStat = Nomme(new QPushButton(QStringLiteral("Insérer"), GBAffichage), "BtStat");
    g->addWidget(new QLabel(QStringLiteral("Statistiques"), GBAffichage), 1, 0);
    g->addWidget(cbStatno, 1, 1, 1, 2);
    g->addWidget(LBStat, 1, 3);
    g->addWidget(CBCrbStat, 1, 4);
    g->addWidget(BtStat, 1, 5);

    CBAire = Nomme(new QComboBox(GBAffichage), "CBAire");
    RemplitChoix(CBAire, aires, empreintes, texte.Aire);
    BtAire = Nomme(new QPushButton(QStringLiteral("Insérer"), GBAffichage), "BtAire");
    // The area macro is always &aire0, whichever area is chosen.
    g->addWidget(new QLabel(QStringLiteral("Mesure de l'aire : &aire0"), GBAffichage), 2, 0, 1, 4);
    g->addWidget(CBAire, 2, 4);
    g->addWidget(BtAire, 2, 5);

    CBLib = Nomme(new QComboBox(GBAffichage), "CBLib");
    CBLib->addItems(Lignes({"premier libellé : &lib1", "second libellé : &lib2"}));
    CBCrbLib = Nomme(new QComboBox(GBAffichage), "CBCrbLib");
    RemplitChoix(CBCrbLib, courbes, identifiants, texte.CourbeLib);
    BtLib = Nomme(new QPushButton(QStringLiteral("Insérer"), GBAffichage), "BtLib");
    g->addWidget(CBLib, 3, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("de la courbe"), GBAffichage), 3, 3);
    g->addWidget(CBCrbLib, 3, 4);
    g->addWidget(BtLib, 3, 5);
    g->setColumnStretch(4, 1);
    // The statistics list is refilled with lines of different lengths, so its width follows its
    // contents.
    LBStat->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (QComboBox* c : {CBCrbPoint, CBCrbStat, CBAire, CBCrbLib}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Long curve names are cut to about 16 characters instead of widening the dialog.
        c->setMinimumContentsLength(16);
    }
    colonne->addWidget(GBAffichage);
    GBAffichage->setVisible(usage == UsageTexte::Libre);

    // The own label of a curve: gaps and side.
    GBDecalage = Nomme(new QGroupBox(QStringLiteral("Décalage texte"), this), "GBDecalage");
    auto* d = new QHBoxLayout(GBDecalage);
    dh = Nomme(new QSpinBox(GBDecalage), "dh");
    dv = Nomme(new QSpinBox(GBDecalage), "dv");
    for (QSpinBox* s : {dh, dv})
        s->setRange(-1000, 1000);
    dh->setValue(texte.EcartX);
    dv->setValue(texte.EcartY);
    CBCote = Nomme(new QComboBox(GBDecalage), "CBCote");
    CBCote->addItems({QStringLiteral("Texte à droite"), QStringLiteral("Texte à gauche")});
    // Index 0 is "Texte à droite"; remplit reads it back the same way.
    CBCote->setCurrentIndex(texte.ADroite ? 0 : 1);
    d->addWidget(new QLabel(QStringLiteral("horizontal :"), GBDecalage));
    d->addWidget(dh);
    d->addWidget(new QLabel(QStringLiteral("vertical :"), GBDecalage));
    d->addWidget(dv);
    d->addWidget(CBCote);
    colonne->addWidget(GBDecalage);
    GBDecalage->setVisible(usage == UsageTexte::EtiquetteCourbe);

    Apercu = new ApercuTexte(*this, this);
    // Stretch 1: extra height goes to the preview.
    colonne->addWidget(Apercu, 1);
    LabErreur = Nomme(new QLabel(this), "LabErreur");
    colonne->addWidget(LabErreur);

    aide = Nomme(new QPushButton(QStringLiteral("&Aide"), this), "aide");
    colonne->addLayout(BoutonsFiche(this, ButOK, ButAnnul, {aide}));

    // The macros go in at the caret; the chooser's object becomes the one shown.
    const auto insere = [this](const QString& macro) {
        Edit1->insert(macro);
        Edit1->setFocus();
    };
    // Keeps what follows ": ". For example "l'abscisse : &abs" gives "&abs"; every CBPoint and
    // CBLib entry holds ": ".
    const auto apresDeuxPoints = [](const QString& l) { return l.mid(l.indexOf(QLatin1String(": ")) + 2); };
    connect(BtPoint, &QPushButton::clicked, this, [=, this] { insere(apresDeuxPoints(CBPoint->currentText())); });
    // The whole statistics line is inserted, e.g. "Covariance : &cov".
    connect(BtStat, &QPushButton::clicked, this, [=, this] { insere(LBStat->currentText()); });
    connect(BtAire, &QPushButton::clicked, this, [=] { insere(QStringLiteral("&aire0")); });
    connect(BtLib, &QPushButton::clicked, this, [=, this] { insere(apresDeuxPoints(CBLib->currentText())); });
    // The refill in cbStatnoChange also emits LBStat's index change, which reaches dhChange.
    connect(cbStatno, &QComboBox::currentIndexChanged, this, &Tdialogtxt::cbStatnoChange);
    for (QComboBox* c : {CBPoint, LBStat, CBCrbPoint, CBCrbStat, CBAire, CBLib, CBCrbLib, CBCote})
        connect(c, &QComboBox::currentIndexChanged, this, &Tdialogtxt::dhChange);
    for (QSpinBox* s : {EdOrient, EdNoPoint, dh, dv})
        connect(s, &QSpinBox::valueChanged, this, &Tdialogtxt::dhChange);
    connect(Edit1, &QLineEdit::textChanged, this, &Tdialogtxt::dhChange);
    connect(CBPixels, &QCheckBox::clicked, this, &Tdialogtxt::CBPixelsClick);
    connect(Button1, &QPushButton::clicked, this, &Tdialogtxt::Button1Click);
    connect(BtCouleur, &QPushButton::clicked, this, &Tdialogtxt::BtCouleurClick);
    connect(aide, &QPushButton::clicked, this, [this] { MontreAide(sujetAide()); });
    // LBStat is still empty here; this first fill, followed by dhChange, also draws the first
    // preview and sets the buttons.
    cbStatnoChange();
    dhChange();
}

void Tdialogtxt::cbStatnoChange()
{
    LBStat->clear();
    LBStat->addItems(LignesStatistiques(cbStatno->currentIndex() == 1));
    LBStat->setCurrentIndex(0);
    dhChange();
}

void Tdialogtxt::dhChange()
{
    // Each option only with its curve or area chosen.
    BtPoint->setEnabled(CBCrbPoint->currentIndex() > 0);
    BtStat->setEnabled(CBCrbStat->currentIndex() > 0);
    BtAire->setEnabled(CBAire->currentIndex() > 0);
    BtLib->setEnabled(CBCrbLib->currentIndex() > 0);
    // Shown from fonte_, the dialog's own copy, not from the label.
    LabFonte->setText(QStringLiteral("%1, %2").arg(fonte_.Nom).arg(fonte_.Taille));
    Apercu->rend();
    // A syntax error only shows this line; it does not block OK.
    LabErreur->setText(Apercu->correct() ? QString() : QStringLiteral("erreur de syntaxe"));
}

void Tdialogtxt::Button1Click()
{
    // fonte_ is changed only when the font box is confirmed; the preview follows.
    if (boitesSaisie().choisitFonte(this, fonte_))
        dhChange();
}

void Tdialogtxt::BtCouleurClick()
{
    QColor couleur = fonte_.qcouleur();
    if (boitesSaisie().choisitCouleur(this, couleur)) {
        // Converted back to Police's own colour value; the font's other settings are kept.
        fonte_.Couleur = DeQColor(couleur);
        dhChange();
    }
}

void Tdialogtxt::CBPixelsClick()
{
    // Without a frame there is nothing to convert through; the box changes but the fields keep
    // their text.
    if (!contexte_.repere)
        return;
    const GCRepere& r = *contexte_.repere;
    if (CBPixels->isChecked()) {
        double x = 0, y = 0;
        // If either expression fails, the fields keep their world text while the box is already
        // ticked.
        if (!EvalueChamp(EdX->text(), x) || !EvalueChamp(EdY->text(), y))
            return;
        const QPoint p = r.MondeVersPixel(x, y);
        EdX->setText(QString::number(p.x()));
        EdY->setText(QString::number(p.y()));
    } else {
        bool okx = false, oky = false;
        // Pixels must be whole numbers: "12.5" or an expression fails toInt, and the fields stay
        // as they are.
        const int px = EdX->text().trimmed().toInt(&okx), py = EdY->text().trimmed().toInt(&oky);
        if (!okx || !oky)
            return;
        double x = 0, y = 0;
        r.PixelVersMonde(px, py, x, y);
        // ReelVersTexte may pad its output, hence trimmed().
        EdX->setText(QString::fromStdString(ReelVersTexte(x)).trimmed());
        EdY->setText(QString::fromStdString(ReelVersTexte(y)).trimmed());
    }
}

int Tdialogtxt::sujetAide() const
{
    // isVisibleTo(this) tests the group's own state, so the topic is right even before the dialog
    // is shown.
    if (GBAffichage->isVisibleTo(this))
        return SujetsAide::TexteAffichage;
    return GBDecalage->isVisibleTo(this) ? SujetsAide::TexteDecalage : SujetsAide::Textes;
}

QString Tdialogtxt::identifiantChoisi(const QComboBox* choix) const
{
    // The item data is the identifier or stamp that RemplitChoix stored.
    return choix->currentIndex() > 0 ? choix->currentData().toString() : QString();
}

// Called by the preview at every change, and by ecritDans on the caller's label. Only the fields
// of the current usage are written; the others keep their values.
void Tdialogtxt::remplit(GCTexte& t) const
{
    t.SetTexte(Edit1->text());
    t.SetFonte(fonte_);
    t.SetOrientation(EdOrient->value());
    if (usage_ == UsageTexte::Libre) {
        t.SetPosition(EdX->text().trimmed(), EdY->text().trimmed(), !CBPixels->isChecked());
        t.NoPoint = EdNoPoint->value();
        // "Non" leaves the curve or area as it was.
        const struct {
            const QComboBox* choix;
            // Pointer to a member, so one loop serves all four choosers.
            QString GCTexte::*champ;
        } choix[] = {{CBCrbPoint, &GCTexte::CourbePoint},
                     {CBCrbStat, &GCTexte::CourbeStat},
                     {CBAire, &GCTexte::Aire},
                     {CBCrbLib, &GCTexte::CourbeLib}};
        for (const auto& c : choix) {
            const QString id = identifiantChoisi(c.choix);
            // source_ is the label the dialog was built from. In ModifieTexteDialogue it is the
            // same object as t, so "Non" keeps its value; in the preview the scratch label copies
            // it.
            t.*c.champ = id.isEmpty() ? source_.*c.champ : id;
        }
    }
    if (usage_ == UsageTexte::EtiquetteCourbe) {
        t.EcartX = dh->value();
        t.EcartY = dv->value();
        // Index 0 ("Texte à droite") means right of the point.
        t.ADroite = CBCote->currentIndex() == 0;
    }
}

bool Tdialogtxt::positionLisible(QString* raison) const
{
    // Only a free label shows and uses a position, so the others have nothing to check.
    if (usage_ != UsageTexte::Libre)
        return true;
    const struct {
        const QLineEdit* champ;
        const char* nom;
    } champs[] = {{EdX, "X"}, {EdY, "Y"}};
    for (const auto& c : champs) {
        const QString texte = c.champ->text().trimmed();
        bool ok = false;
        // In pixels each field must be an integer; otherwise it is evaluated as an expression. For
        // example "1/2" passes as a world value but fails in pixels.
        if (CBPixels->isChecked())
            texte.toInt(&ok);
        else {
            double v = 0;
            ok = EvalueChamp(texte, v);
        }
        if (!ok) {
            *raison = QStringLiteral("Valeur %1=%2 incorrecte.").arg(QLatin1String(c.nom), texte);
            return false;
        }
    }
    return true;
}

bool Tdialogtxt::ecritDans(GCTexte& texte) const
{
    QString raison;
    if (!positionLisible(&raison)) {
        // The label is left untouched when the position cannot be read.
        interlocuteur().message(raison);
        return false;
    }
    remplit(texte);
    return true;
}

void Tdialogtxt::accept()
{
    QString raison;
    // The same test as ecritDans; on failure the dialog stays open with the fields as typed.
    if (!positionLisible(&raison)) {
        interlocuteur().message(raison);
        return;
    }
    QDialog::accept();
}

bool ModifieTexteDialogue(GCTexte& texte, UsageTexte usage, const ContexteTexte& contexte, QWidget* parent)
{
    Tdialogtxt fiche(texte, usage, contexte, parent);
    if (fiche.exec() != QDialog::Accepted)
        return false;
    // The caller's label changes only after OK. Cancel leaves it as it was and returns false.
    return fiche.ecritDans(texte);
}
