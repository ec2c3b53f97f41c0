/*
 * Serves the help pages and shows them in one window. The pages under ":/aide/" are read as they
 * are, while the contents-and-index page and the two pages of predefined functions are generated
 * as HTML from the formula language's tables. TexteHtmlAide is the single entry point for every
 * page, and the contents page calls it again on each page to collect that page's headings and
 * index terms. The browser's loadResource goes through the same entry point, so links resolve the
 * same way whether a page is generated or read from the resources. One TAide is kept in
 * etatSaisie().FenetreAide, and each time it is shown it is reparented to the modal dialog or the
 * main window.
 */
#include "dialogs/aide/fenetreaide.h"

#include <QApplication>
#include <QCollator>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>

#include "dialogs/commun/etatsaisie.h"
#include "dialogs/commun/fiches.h"
#include "expression/catalogue.h"

namespace {

// The pages in the order of the contents.
const char* const Pages[] = {
    "demarrer.html", "formules.html", "fonctions1.html", "fonctions2.html", "courbes.html",
    "operations.html", "parametres.html", "repere.html", "souris.html", "clavier.html",
    "aires.html", "textes.html", "documents.html", "feuille.html",
};

// These three file names are generated rather than read. TexteHtmlAide compares them exactly with
// the name it is given, so a name still carrying a "#section" does not match, and loadResource
// therefore passes only the URL's file name.
const QString PageSommaire = QStringLiteral("sommaire.html");
const QString PageFonctions1 = QStringLiteral("fonctions1.html");
const QString PageFonctions2 = QStringLiteral("fonctions2.html");

// Escapes the tables' UTF-8 text for HTML, so that a writing such as "x<y" or a sign with &
// appears literally instead of being read as markup.
QString html(const char* utf8)
{
    return QString::fromUtf8(utf8).toHtmlEscaped();
}

// The two-string arg substitutes both values in one pass, so a "%2" inside the target is not
// replaced by the text.
QString lien(const QString& cible, const QString& texte)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(cible, texte);
}

// ------------------------------------------------------------------ the predefined functions

// The anchor of a function in its list: its name ("f-sin"), or its code for the signs.
QString ancreFonction(const FicheFonction& f, bool binaire, int code)
{
    const QString nom = QString::fromLatin1(f.nom);
    // Only names made of capitals and digits, with a capital first, become "f-" plus the
    // lower-cased name; for example, a name "SIN" gives "f-sin". Any other name, such as a sign,
    // gives 'u' or 'b' followed by its position in its table, so the unary entry at position 3
    // gives "f-u3".
    static const QRegularExpression mot(QStringLiteral("^[A-Z][A-Z0-9]*$"));
    if (mot.match(nom).hasMatch())
        return QStringLiteral("f-") + nom.toLower();
    return QStringLiteral("f-%1%2").arg(binaire ? QLatin1Char('b') : QLatin1Char('u')).arg(code);
}

// The rows of one family: a run of functions that compute the same thing the same way (F0
// to F9, the three square roots) shares one row.
QString lignesFamille(const FicheFonction* fiches, int n, bool binaire, Famille famille)
{
    // Two entries share a row when their calcul, domaine, message and message2 are all equal. The
    // pointer test lets two nulls, or the same literal, count as equal before qstrcmp is reached,
    // and a null is never equal to a non-null pointer.
    const auto memeLigne = [](const FicheFonction& a, const FicheFonction& b) {
        const auto egal = [](const char* x, const char* y) { return x == y || (x && y && qstrcmp(x, y) == 0); };
        return egal(a.calcul, b.calcul) && egal(a.domaine, b.domaine) && egal(a.message, b.message)
               && egal(a.message2, b.message2);
    };
    QString lignes;
    for (int i = 0; i < n; ++i) {
        if (fiches[i].famille != famille)
            continue;
        // A run grows only over consecutive entries of the same family. An equal entry that comes
        // after an entry of another family starts a row of its own.
        int fin = i + 1;
        while (fin < n && fiches[fin].famille == famille && memeLigne(fiches[i], fiches[fin]))
            ++fin;
        QStringList ecritures;
        // Every merged entry keeps its own anchor inside the shared cell, so an index link to any
        // one of them lands on that row.
        for (int k = i; k < fin; ++k)
            ecritures << QStringLiteral("<a name=\"%1\"></a><b>%2</b>")
                             .arg(ancreFonction(fiches[k], binaire, k), html(fiches[k].ecriture));
        const FicheFonction& f = fiches[i];
        // When there is no message, a dash is shown. message2, when present, is added as a second
        // quoted line under the first.
        QString messages = f.message ? QStringLiteral("« %1 »").arg(html(f.message)) : QStringLiteral("—");
        if (f.message2)
            messages += QStringLiteral("<br>« %1 »").arg(html(f.message2));
        lignes += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>\n")
                      .arg(ecritures.join(QStringLiteral(", ")), html(f.calcul),
                           f.domaine ? html(f.domaine) : QStringLiteral("tout réel"), messages);
        // Skips the entries that were just merged. A run over positions 4 to 7 gives fin = 8, i is
        // set to 7, and the loop's ++i looks next at position 8.
        i = fin - 1;
    }
    return lignes;
}

// Returns an empty string when there are no rows, so pageFonctions can leave out both the heading
// and the table of a family that has no entries on that page.
QString table(const QString& lignes)
{
    if (lignes.isEmpty())
        return {};
    return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">\n"
                          "<tr><th width=\"18%\">Écriture</th><th width=\"42%\">Ce qu'elle calcule</th>"
                          "<th width=\"20%\">Définie pour</th><th width=\"20%\">Message hors du domaine</th></tr>\n")
           + lignes + QStringLiteral("</table>\n");
}

QString pageFonctions(bool deux)
{
    const FicheFonction* fiches = deux ? FichesBinaires : FichesUnaires;
    const int n = deux ? NbCodesBinaires : NbCodesUnaires;
    QString t = QStringLiteral("<html><body>\n<h1>Fonctions prédéfinies %1</h1>\n")
                    .arg(deux ? QStringLiteral("de deux variables") : QStringLiteral("d'une variable"));
    if (deux)
        t += QStringLiteral(
            "<p>Une fonction de deux variables s'écrit par son nom suivi de ses deux arguments entre "
            "parenthèses, séparés par une virgule : <b>max(x,0)</b>, <b>loga(2,x)</b>, "
            "<b>comb(10,x)</b>. Chaque argument peut être une expression : <b>min(sin(x),cos(x))</b>. "
            "Le nom s'écrit indifféremment en minuscules ou en majuscules.</p>\n");
    else
        t += QStringLiteral(
            "<p>Une fonction s'écrit par son nom suivi de son argument entre parenthèses : <b>sin(x)</b>, "
            "<b>ln(x+1)</b>, <b>exp(-x^2)</b>. Les parenthèses sont obligatoires, même autour d'un nombre "
            "(<b>sin 2</b> n'est pas compris, <b>sin(2)</b> l'est). Le nom s'écrit indifféremment en "
            "minuscules ou en majuscules.</p>\n");
    t += QStringLiteral(
             "<p>Quand une valeur sort du domaine d'une fonction, le point correspondant n'est pas tracé, la "
             "courbe s'interrompt, et le message de la dernière colonne s'inscrit dans les erreurs de la "
             "courbe (Infos &gt; Erreurs). Voir aussi %1 et %2.</p>\n")
             .arg(lien(QStringLiteral("formules.html"), QStringLiteral("Écrire une formule")),
                  deux ? lien(PageFonctions1, QStringLiteral("Fonctions prédéfinies d'une variable"))
                       : lien(PageFonctions2, QStringLiteral("Fonctions prédéfinies de deux variables")));
    // Families are visited by their numeric value from 0 to NbFamilles−1, and that number gives
    // the heading id "famille-k". Operators are left out here because tableOperateurs places them
    // on the page about writing formulas.
    for (int k = 0; k < NbFamilles; ++k) {
        const Famille famille = static_cast<Famille>(k);
        if (famille == Famille::Operateur)
            continue;
        const QString tableau = table(lignesFamille(fiches, n, deux, famille));
        if (tableau.isEmpty())
            continue;
        t += QStringLiteral("<h2 id=\"famille-%1\">%2</h2>\n").arg(k).arg(html(NomFamille(famille)));
        if (famille == Famille::Auxiliaire)
            t += QStringLiteral(
                "<p>Dix fonctions, de f0 à f9, que l'on écrit soi-même pour chaque fenêtre, par exemple "
                "f1(x) = x^2-3*x+1 ; elles s'emploient ensuite dans toutes les formules de la fenêtre.</p>\n");
        t += tableau;
    }
    return t + QStringLiteral("</body></html>\n");
}

// The signs and operators, for the page on writing formulas.
QString tableOperateurs()
{
    // Unary and binary operators share a single table, which comes out empty only when neither
    // table has an operator.
    return table(lignesFamille(FichesUnaires, NbCodesUnaires, false, Famille::Operateur)
                 + lignesFamille(FichesBinaires, NbCodesBinaires, true, Famille::Operateur));
}

// ------------------------------------------------------------------ contents and index

QString ressource(const QString& page)
{
    // Reads the page under the ":/aide/" resource prefix. A page that is missing, or that cannot
    // be opened, yields an empty string, which TexteHtmlAide passes on to its caller.
    QFile f(QStringLiteral(":/aide/") + page);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QString texteBrut(const QString& html)
{
    // Turns a heading's HTML into its plain words with whitespace collapsed, so that tags and line
    // breaks inside a title do not reach the contents or the sorting.
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// One entry of a page, as collected by titresDe. Levels 1 and 2 appear in the contents, while
// every level goes into the index.
struct Titre {
    QString page;
    QString ancre;  // empty for the page's own title
    QString texte;
    int niveau;     // 1 the page, 2 a section, 3 a subsection, 4 a term for the index only
};

// The titles of a page, then the terms it gives the index in comments of its own:
// <!--index ancre : terme ; terme-->.
QList<Titre> titresDe(const QString& page)
{
    QList<Titre> titres;
    // The backreference \1 requires the closing tag to match the opening level. An id is captured
    // only when it is the tag's first attribute, and the lazy .*? keeps consecutive headings
    // apart.
    static const QRegularExpression expression(
        QStringLiteral("<h([123])(?:\\s+id=\"([^\"]*)\")?[^>]*>(.*?)</h\\1>"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    const QString texte = TexteHtmlAide(page);
    for (auto it = expression.globalMatch(texte); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int niveau = m.captured(1).toInt();
        // A section or subsection without an id is skipped because nothing could link to it; a
        // level-1 title is always kept.
        if (niveau > 1 && m.captured(2).isEmpty())
            continue;
        titres.append({page, niveau > 1 ? m.captured(2) : QString(), texteBrut(m.captured(3)), niveau});
    }
    // The anchor may be empty, as in "<!--index : courbe ; tracé-->". Such terms then link to the
    // page itself, because pageSommaireHtml uses the bare page when the anchor is empty.
    static const QRegularExpression termes(QStringLiteral("<!--\\s*index\\s+([A-Za-z0-9_-]*)\\s*:(.*?)-->"),
                                           QRegularExpression::DotMatchesEverythingOption);
    for (auto it = termes.globalMatch(texte); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // SkipEmptyParts drops the empty piece in "a;;b", and the trimmed test also drops terms
        // made only of spaces.
        for (const QString& terme : m.captured(2).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!terme.trimmed().isEmpty())
                titres.append({page, m.captured(1), terme.simplified(), 4});
    }
    return titres;
}

// The letter an index entry is filed under: its first letter, without accent.
QChar lettreIndex(const QString& texte)
{
    // Decomposition form D splits an accented letter into its base letter and a combining mark, so
    // "équation" is filed under 'E'. A text that contains no letter at all goes under '#'.
    for (QChar c : texte.normalized(QString::NormalizationForm_D))
        if (c.isLetter())
            return c.toUpper();
    return QLatin1Char('#');
}

QString pageSommaireHtml()
{
    QString t = QStringLiteral(
        "<html><body>\n<h1>Aide de VIRK</h1>\n"
        "<p>Cette aide décrit le programme : ses fenêtres, ses menus, ses courbes et la manière d'écrire les "
        "formules. Le <a href=\"#sommaire\">sommaire</a> donne les pages dans l'ordre ; "
        "l'<a href=\"#index\">index</a> donne les sujets et les fonctions par ordre alphabétique. "
        "Les boutons « Précédent » et « Suivant » reviennent sur les pages déjà vues, « Sommaire » ramène ici.</p>\n"
        "<p>Dans une fenêtre de tracé, la touche F1 ouvre l'aide du sujet qu'indique la barre d'état, en bas de "
        "l'écran (par exemple après avoir survolé le bouton « Réduire les unités » ou un axe) ; sinon, elle ouvre "
        "cette page. Dans une boîte de dialogue, elle ouvre la page qui décrit cette boîte.</p>\n"
        "<h2><a name=\"sommaire\"></a>Sommaire</h2>\n<ul>\n");
    struct Entree {
        QString texte, cible;
    };
    QList<Entree> index;
    for (const QString& page : PagesAide()) {
        const QList<Titre> titres = titresDe(page);
        // A page that has no heading, including a page missing from the resources, is left out of
        // both the contents and the index.
        if (titres.isEmpty())
            continue;
        // The first heading found on the page is taken as the page's title, both for its line in
        // the contents and for its index entry.
        t += QStringLiteral("<li>%1").arg(lien(page, titres.front().texte.toHtmlEscaped()));
        index.append({titres.front().texte, page});
        QString sections;
        for (const Titre& s : titres) {
            if (s.niveau == 1)
                continue;
            const QString cible = s.ancre.isEmpty() ? page : page + QLatin1Char('#') + s.ancre;
            // Only level-2 sections are listed under their page in the contents; subsections and
            // index terms reach the index alone.
            if (s.niveau == 2)
                sections += QStringLiteral("<li>%1</li>\n").arg(lien(cible, s.texte.toHtmlEscaped()));
            index.append({s.texte, cible});
        }
        if (!sections.isEmpty())
            t += QStringLiteral("\n<ul>\n") + sections + QStringLiteral("</ul>");
        t += QStringLiteral("</li>\n");
    }
    t += QStringLiteral("</ul>\n");
    // Every function, by the way a formula writes it.
    const auto ajouteFonctions = [&](const FicheFonction* fiches, int n, bool binaire, const QString& page) {
        for (int i = 0; i < n; ++i)
            if (fiches[i].famille != Famille::Operateur)
                index.append({QString::fromUtf8(fiches[i].ecriture),
                              page + QLatin1Char('#') + ancreFonction(fiches[i], binaire, i)});
    };
    ajouteFonctions(FichesUnaires, NbCodesUnaires, false, PageFonctions1);
    ajouteFonctions(FichesBinaires, NbCodesBinaires, true, PageFonctions2);

    // French, case-insensitive collation in numeric mode sorts "f2" before "f10". Because the sort
    // is stable, entries that compare equal keep their insertion order: pages first, then unary
    // functions, then binary ones.
    QCollator ordre{QLocale(QLocale::French)};
    ordre.setCaseSensitivity(Qt::CaseInsensitive);
    ordre.setNumericMode(true);
    std::stable_sort(index.begin(), index.end(),
                     [&](const Entree& a, const Entree& b) { return ordre.compare(a.texte, b.texte) < 0; });
    // QMap orders its keys by their QChar value, so the letter bar and the sections follow
    // code-point order, and '#' (0x23) comes before every letter.
    QMap<QChar, QStringList> parLettre;
    for (const Entree& e : index)
        parLettre[lettreIndex(e.texte)] << lien(e.cible, e.texte.toHtmlEscaped());
    t += QStringLiteral("<h2><a name=\"index\"></a>Index</h2>\n<p>");
    QStringList lettres;
    for (auto it = parLettre.cbegin(); it != parLettre.cend(); ++it)
        lettres << lien(QStringLiteral("#lettre-") + it.key(), it.key());
    t += lettres.join(QLatin1Char(' ')) + QStringLiteral("</p>\n");
    for (auto it = parLettre.cbegin(); it != parLettre.cend(); ++it)
        t += QStringLiteral("<h3><a name=\"lettre-%1\"></a>%1</h3>\n<p>%2</p>\n")
                 .arg(it.key())
                 .arg(it.value().join(QStringLiteral("<br>\n")));
    return t + QStringLiteral("</body></html>\n");
}

// ------------------------------------------------------------------ the window

// Reads the pages from the help, generated ones included.
class NavigateurAide : public QTextBrowser {
public:
    explicit NavigateurAide(QWidget* parent) : QTextBrowser(parent) {}

    // Any HTML request is resolved from its file name alone through TexteHtmlAide, and an unknown
    // page falls back to the contents instead of a blank view. Other resource types are handled by
    // QTextBrowser.
    QVariant loadResource(int type, const QUrl& nom) override
    {
        if (type == QTextDocument::HtmlResource) {
            const QString texte = TexteHtmlAide(nom.fileName());
            return texte.isEmpty() ? TexteHtmlAide(PageSommaire) : texte;
        }
        return QTextBrowser::loadResource(type, nom);
    }
};

// Where the anchor lies in the page (its start when the page has no such anchor).
int PositionAncre(const QTextDocument& document, const QString& ancre)
{
    // An empty anchor skips the loop and gives 0. Otherwise the walk goes through every fragment
    // of every block and returns the position of the first fragment that carries that anchor name.
    for (QTextBlock b = document.begin(); b.isValid() && !ancre.isEmpty(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(ancre))
                return it.fragment().position();
    return 0;
}

QUrl adresse(const QString& page)
{
    // A page name such as "textes.html#decalage" becomes a qrc URL, and its part after '#' becomes
    // the URL fragment that montrePage reads back.
    return QUrl(QStringLiteral("qrc:/aide/") + page);
}

// The window the help belongs to: the dialog waiting for an answer (whose children alone
// can be used meanwhile), else the program's main window; never the window sauf.
QWidget* parentAide(const QWidget* sauf = nullptr)
{
    // An active modal dialog comes first, unless it is the window being left. After that comes the
    // first visible QMainWindow among the top-level widgets. When there is neither, the result is
    // null and the help becomes a window with no parent.
    if (QWidget* modale = QApplication::activeModalWidget(); modale && modale != sauf)
        return modale;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible())
            return w;
    return nullptr;
}

}  // namespace

QStringList PagesAide()
{
    QStringList pages;
    for (const char* p : Pages)
        pages << QString::fromLatin1(p);
    return pages;
}

QString TexteHtmlAide(const QString& page)
{
    // Called on every request; the header describes this preparation as done once.
    InitialiseRessourcesAide();
    if (page == PageSommaire)
        return pageSommaireHtml();
    if (page == PageFonctions1 || page == PageFonctions2)
        return pageFonctions(page == PageFonctions2);
    QString texte = ressource(page);
    // Every <!--OPERATEURS--> marker in a resource page is replaced by the generated table of
    // signs and operators.
    texte.replace(QStringLiteral("<!--OPERATEURS-->"), tableOperateurs());
    return texte;
}

TAide::TAide(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TAide"));
    setWindowTitle(QStringLiteral("Aide de VIRK"));
    // With WA_QuitOnClose set to false, closing the help window is not counted when Qt decides to
    // quit because its last window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    AppliqueCouleurFiche(this);
    // F1 in the help opens no other page.
    AideParF1(this, QString());
    BoutonSommaire = BoutonNomme(this, "BoutonSommaire", "&Sommaire");
    Precedent = BoutonNomme(this, "Precedent", "&Précédent");
    Suivant = BoutonNomme(this, "Suivant", "S&uivant");
    Texte = Nomme(new NavigateurAide(this), "Texte");
    Texte->document()->setDefaultStyleSheet(QStringLiteral(
        "h1 { color: #1f4e79; } h2 { color: #1f4e79; } h3 { color: #1f4e79; }"
        "th { background-color: #dce6f1; } td { vertical-align: top; }"));
    // Both buttons start disabled, and the browser's backwardAvailable and forwardAvailable
    // signals then keep them in step with its history.
    Precedent->setEnabled(false);
    Suivant->setEnabled(false);
    connect(BoutonSommaire, &QPushButton::clicked, this, [this] { montrePage(PageSommaire); });
    connect(Precedent, &QPushButton::clicked, Texte, &QTextBrowser::backward);
    connect(Suivant, &QPushButton::clicked, Texte, &QTextBrowser::forward);
    connect(Texte, &QTextBrowser::backwardAvailable, Precedent, &QWidget::setEnabled);
    connect(Texte, &QTextBrowser::forwardAvailable, Suivant, &QWidget::setEnabled);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(BoutonSommaire);
    boutons->addWidget(Precedent);
    boutons->addWidget(Suivant);
    boutons->addStretch();
    auto* pile = new QVBoxLayout(this);
    pile->addLayout(boutons);
    pile->addWidget(Texte);
    resize(760, 620);
}

void TAide::montrePage(const QString& page)
{
    // setSource loads the page through NavigateurAide::loadResource and adds it to the history
    // that Precedent and Suivant walk through.
    const QUrl source = adresse(page);
    Texte->setSource(source);
    // The caret at the section: the browser brings its caret into view when its window is
    // mapped again (a minimised help restored), which would otherwise be the page's top.
    QTextCursor curseur(Texte->document());
    curseur.setPosition(PositionAncre(*Texte->document(), source.fragment()));
    Texte->setTextCursor(curseur);
}

void TAide::rattache(QWidget* parent)
{
    // setParent hides a widget and resets its window state, so the visibility and state are saved
    // beforehand and restored afterwards; for example, a maximised help stays maximised. The
    // filter on the old parent is removed so that the old parent's closing no longer moves the
    // help.
    if (parentWidget() != parent) {
        if (QWidget* avant = parentWidget())
            avant->removeEventFilter(this);
        const bool visible = isVisible();
        const Qt::WindowStates etat = windowState();
        setParent(parent, Qt::Window);
        setWindowState(etat);
        if (visible)
            show();
    }
    // The filter is installed only when the new parent is a dialog, so hiding the main window
    // never moves the help.
    if (qobject_cast<QDialog*>(parent))
        parent->installEventFilter(this);
}

bool TAide::eventFilter(QObject* objet, QEvent* evenement)
{
    // The window it belongs to closes: the help stays, with the window under it.
    if (objet == parentWidget() && evenement->type() == QEvent::Hide && !evenement->spontaneous())
        rattache(parentAide(parentWidget()));
    return QWidget::eventFilter(objet, evenement);
}

TAide* FenetreAide()
{
    // Null when etatSaisie() holds no window or holds one that is not a TAide.
    return qobject_cast<TAide*>(etatSaisie().FenetreAide.data());
}

void MontreAidePage(const QString& page)
{
    TAide* f = FenetreAide();
    // The window is created once without a parent and stored; every later call reuses it.
    if (!f) {
        f = new TAide;
        etatSaisie().FenetreAide = f;
    }
    // The help is reparented on every call so that it belongs to whichever dialog is modal at that
    // moment, where it can still be used.
    f->rattache(parentAide());
    // A minimised help comes back as it was, shown before the page is set: a page set
    // while minimised would come back at its top, not at its section.
    if (f->isMinimized())
        f->setWindowState(f->windowState() & ~Qt::WindowMinimized);
    // show, raise and activateWindow bring the help to the front before the page is set.
    f->show();
    f->raise();
    f->activateWindow();
    f->montrePage(page);
}

void MontreAide(int sujet)
{
    MontreAidePage(PageDuSujet(sujet));
}
