/*
 * Holds the curve list of one graph window. It draws the list with its frame and its mother
 * chains, adds and removes curves while keeping per-list and global entry counts, and answers
 * lookups, chooser and range queries. Each GCDessin registers itself in etatGraphe().dessins for
 * its lifetime, which is how the free functions search every window. Dessine traces mothers before
 * their daughters, and after a stopped trace it goes on under a bounded follower. MetCacheAJour
 * traces again a curve whose GenerationTrace differs from GenerationCourbes, the counter that
 * CourbesChangees raises.
 */
#include "graph/courbes/GCDessin.h"

#include <QFile>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

#include "expression/etat.h"
#include "expression/garde.h"
#include "graph/base/couchepixels.h"
#include "graph/repere/GCRepere.h"
#include "graph/textes/GCTexte.h"
#include "graph/base/etatgraphe.h"
#include "graph/courbes/GCA.h"
#include "graph/courbes/pointscourbe.h"
#include "graph/courbes/tracepoint.h"

namespace {

bool DansEnsemble(const QString& lettres, QChar lettre)
{
    // The set matches in any case: "ab" accepts both 'A' and 'b'.
    return lettres.contains(lettre.toUpper(), Qt::CaseInsensitive);
}

QString EntreeChoix(int fenetre, const GCCourbe& c)
{
    QString t1, t2;
    c.LibellesAffiches(t1, t2);
    // Example: window 2, curve 7 of kind "f", texts "x" and "y", name "C" give 2;7\F : x; y;C.
    // ChoisitCourbe reads the number back from the chosen entry through NumeroCourbeDeChoix.
    return QStringLiteral("%1;%2\\%3 : %4; %5;%6")
        .arg(fenetre)
        .arg(c.Numero)
        .arg(c.TypeCourbe.toUpper())
        .arg(t1, t2, c.Nom);
}


}  // namespace

GCDessin::GCDessin()
{
    etatGraphe().dessins.push_back(this);
}

GCDessin::~GCDessin()
{
    // Lowers the global list count once per place this list held, matching the increments made in
    // AjouteCourbe.
    for (const PtrCourbe& c : courbes_)
        --c->EntreesListes.n;
    auto& dessins = etatGraphe().dessins;
    dessins.erase(std::remove(dessins.begin(), dessins.end(), this), dessins.end());
}

namespace {

// The work that the curves left after a stopped trace may do, all together (see
// SuiviCalcul::TravailRestant): the ordinary curves are drawn whole, long ones stop in
// their turn, and what is drawn does not depend on the machine's speed.
constexpr long long TravailApresArret = 500000;

// The follower of the curves left after a stopped trace: only their budget of work.
class SuiviApresArret : public SuiviCalcul {
public:
    SuiviApresArret() { TravailRestant = TravailApresArret; }
    // Both checks depend only on the budget, which each SuiviApresArret that Dessine creates
    // starts at TravailApresArret.
    bool continuer(int, int) override { return TravailRestant > 0; }
    bool continuerTrace(const QString&, long long) override { return TravailRestant > 0; }
};

}  // namespace

int GCDessin::DernierePlaque() const
{
    // Scans from the end, so the first match is the last visible plate whose Mere1 is set.
    for (int i = int(courbes_.size()) - 1; i >= 0; --i)
        if (const auto* a = dynamic_cast<const GCA*>(courbes_[std::size_t(i)].get()); a && a->Visible && !a->Mere1.isEmpty())
            return i;
    return -1;
}

bool GCDessin::Dessine(QPainter& peintre, GCRepere& repere, CouchePixels* couche, const QStringList& lues)
{
    if (!Visible)
        return false;
    // On the device's picture up to the last plate, then on the device.
    const int derniere = couche ? DernierePlaque() : -1;
    // With a picture but no plate, the picture is put on the device at once, and the frame and
    // every curve go straight to the device.
    if (couche && derniere < 0)
        couche->pose();
    QPainter* cible = derniere >= 0 ? &couche->peintre() : &peintre;
    // A frame that cannot be drawn stops the pass before any curve is traced.
    if (!repere.Dessine(*cible))
        return false;
    // Each curve once, its mothers of this list before it. A chain of mothers that loops
    // back (a file that says so) is cut where it meets a curve already being traced.
    std::unordered_set<const GCCourbe*> tracees;
    std::unordered_set<const GCCourbe*> enCours;
    bool interrompu = false;
    // Once a trace was stopped: the follower of the curves left, or none when they are left
    // undrawn (the picture is made again whole later).
    std::optional<SuiviApresArret> apresArret;
    std::optional<GardeValeur<SuiviCalcul*>> garde;
    bool fini = false;
    // Runs one trace. Only the first TraceInterrompue decides what follows: it either installs the
    // budget follower in etatGraphe().suivi through the guard, restored when Dessine returns, or
    // ends the pass. Later interruptions under that follower only clear ErreurCalcul.
    const auto suit = [&](auto&& traceur) {
        try {
            traceur();
        } catch (const TraceInterrompue&) {
            ErreurCalcul() = 0;
            if (!interrompu) {
                interrompu = true;
                const SuiviCalcul* suivi = etatGraphe().suivi;
                if (suivi && suivi->reprendApresArret()) {
                    apresArret.emplace();
                    garde.emplace(etatGraphe().suivi, &*apresArret);
                } else {
                    fini = true;
                }
            }
        }
        // The budget of the curves left is spent: the others are not traced.
        if (apresArret && apresArret->TravailRestant <= 0)
            fini = true;
    };
    // Recursive through soi. The mothers are found in this list only. Loop example: A's mother B
    // has A as its mother; tracing A puts A in enCours and enters B, B's call on A returns at
    // once, so B is traced and then A.
    auto trace = [&](auto&& soi, const PtrCourbe& c) -> void {
        if (fini || !c || tracees.count(c.get()) || enCours.count(c.get()))
            return;
        enCours.insert(c.get());
        for (const QString* mere : {&c->Mere1, &c->Mere2}) {
            if (mere->isEmpty())
                continue;
            if (PtrCourbe m = CourbeParIdentifiant(*mere); m && m != c)
                soi(soi, m);
        }
        enCours.erase(c.get());
        // When a mother's trace ended the pass, this curve is neither marked nor traced.
        if (fini)
            return;
        tracees.insert(c.get());
        // Stamped before the trace, so MetCacheAJour takes this cache as current for the present
        // generation.
        c->GenerationTrace = etatGraphe().GenerationCourbes;
        suit([&] {
            if (auto* plaque = dynamic_cast<GCA*>(c.get()))
                plaque->TracePlaque(*cible, repere, CouleurFond);
            else
                c->Trace(*cible, repere);
        });
    };
    // A copy of the list: a trace never changes it, but the holders stay alive meanwhile.
    const std::vector<PtrCourbe> liste = courbes_;
    for (int i = 0; i < int(liste.size()); ++i) {
        // Mothers already traced through an earlier curve are skipped here by tracees.
        trace(trace, liste[std::size_t(i)]);
        if (fini)
            break;
        // Past the last plate, the picture is put on the device and the later curves draw on the
        // device directly.
        if (i == derniere) {
            couche->pose();
            cible = &peintre;
        }
    }
    // These caches are refreshed on the device painter, each identifier looked up from the last
    // window back, as the texts find them.
    for (const QString& identifiant : lues) {
        if (fini)
            break;
        if (const PtrCourbe c = CourbeParIdentifiantDepuisLaFin(identifiant))
            suit([&] { MetCacheAJour(*c, peintre, repere); });
    }
    return interrompu;
}

void GCDessin::AjouteCourbe(PtrCourbe courbe)
{
    if (!courbe)
        return;
    ++revision_;
    ++courbe->EntreesListes.n;
    ++entrees_[courbe.get()];
    // The index is extended in place only while it is current. An identifier already present keeps
    // its earlier place, as in indexe. Otherwise indexe rebuilds the index on the next lookup.
    if (indexAJour_ && generationIndex_ == etatGraphe().GenerationIdentifiants &&
        !parIdentifiant_.contains(courbe->Identifiant))
        parIdentifiant_.insert(courbe->Identifiant, int(courbes_.size()));
    courbes_.push_back(std::move(courbe));
}

bool GCDessin::RetireCourbe(int numero)
{
    auto it = std::find_if(courbes_.begin(), courbes_.end(),
                           [numero](const PtrCourbe& c) { return c && c->Numero == numero; });
    if (it == courbes_.end())
        return false;
    PtrCourbe courbe = *it;
    courbes_.erase(it);
    ++revision_;
    --courbe->EntreesListes.n;
    // The key goes once its count reaches zero, so Entrees answers 0 for it.
    if (--entrees_[courbe.get()] <= 0)
        entrees_.remove(courbe.get());
    // Every place after the removed one shifts down, so the index is dropped rather than patched.
    parIdentifiant_.clear();
    indexAJour_ = false;
    // The name stays callable while another window still shows the curve, and is only
    // taken back when the registered formula is this curve's own.
    if (!ListeeAilleurs(courbe.get(), this))
        RetireNomPropre(*courbe);
    return true;
}

void GCDessin::VideCourbes()
{
    std::vector<PtrCourbe> liste;
    liste.swap(courbes_);
    ++revision_;
    entrees_.clear();
    parIdentifiant_.clear();
    indexAJour_ = false;
    // All counts are lowered first. A curve that stands twice in this list then reads 0 at both
    // places, and a single pass would have seen 1 at its first place.
    for (const PtrCourbe& c : liste)
        --c->EntreesListes.n;
    for (const PtrCourbe& c : liste)
        if (c->EntreesListes.n == 0)
            RetireNomPropre(*c);
}

int GCDessin::Entrees(const GCCourbe* courbe) const
{
    return entrees_.value(courbe, 0);
}

void GCDessin::indexe() const
{
    const quint64 generation = etatGraphe().GenerationIdentifiants;
    // Nothing to do while the index is current and no identifier changed since it was built.
    if (indexAJour_ && generationIndex_ == generation)
        return;
    parIdentifiant_.clear();
    parIdentifiant_.reserve(qsizetype(courbes_.size()));
    for (std::size_t i = 0; i < courbes_.size(); ++i)
        if (!parIdentifiant_.contains(courbes_[i]->Identifiant))
            parIdentifiant_.insert(courbes_[i]->Identifiant, int(i));
    generationIndex_ = generation;
    indexAJour_ = true;
}

PtrCourbe GCDessin::CourbeDuNumero(int numero) const
{
    for (const PtrCourbe& c : Courbes)
        if (c && c->Numero == numero)
            return c;
    return nullptr;
}

PtrCourbe GCDessin::CourbeParIdentifiant(const QString& identifiant) const
{
    indexe();
    const auto it = parIdentifiant_.constFind(identifiant);
    return it == parIdentifiant_.cend() ? nullptr : courbes_[std::size_t(*it)];
}

QString GCDessin::LibelleDuNumero(int numero) const
{
    if (PtrCourbe c = CourbeDuNumero(numero))
        return c->Libelle1;
    return QStringLiteral("Non trouvé !");
}

QStringList GCDessin::ListeCourbesTypes(const QString& lettres) const
{
    QStringList entrees;
    for (const PtrCourbe& c : Courbes)
        if (c && DansEnsemble(lettres, c->TypeCourbe))
            entrees << EntreeChoix(NumeroFenetre, *c);
    return entrees;
}

QStringList GCDessin::ListeCourbesSousType(QChar lettre, int sousType) const
{
    QStringList entrees;
    for (const PtrCourbe& c : Courbes)
        if (c && c->TypeCourbe.toUpper() == lettre.toUpper() && c->SousType == sousType)
            entrees << EntreeChoix(NumeroFenetre, *c);
    return entrees;
}

QStringList GCDessin::ListeLibelles(const QString& lettres) const
{
    QStringList textes;
    for (const PtrCourbe& c : Courbes) {
        if (!c || !DansEnsemble(lettres, c->TypeCourbe))
            continue;
        QString t1, t2;
        c->LibellesAffiches(t1, t2);
        if (!textes.contains(t1))
            textes << t1;
        if (!t2.isEmpty() && !textes.contains(t2))
            textes << t2;
    }
    return textes;
}

PtrCourbe GCDessin::ChoisitCourbe(const QString& lettres) const
{
    const QStringList entrees = ListeCourbesTypes(lettres);
    if (entrees.isEmpty()) {
        interlocuteur().message(QStringLiteral("Non disponible : aucune courbe (des types requis) tracée!"));
        return nullptr;
    }
    ChoixTrace* choix = choixTrace();
    if (!choix)
        return nullptr;
    QString retenu = entrees.first();
    if (!choix->choisit(QStringLiteral("Choix d'un tracé"), entrees, retenu))
        return nullptr;
    const int numero = NumeroCourbeDeChoix(retenu);
    // A chosen text with no readable number gives null.
    return numero < 0 ? nullptr : CourbeDuNumero(numero);
}

void GCDessin::Decrit(QStringList& lignes) const
{
    for (const PtrCourbe& c : Courbes) {
        if (!c)
            continue;
        lignes << QStringLiteral(" ");
        c->Decrit(lignes);
    }
}

bool GCDessin::BornesY(double& ymin, double& ymax, bool logarithmique) const
{
    if (Courbes.empty())
        return false;
    // On the arithmetic axis lo and hi start at 0, so the range holds 0: y values 3 and 5 give 0
    // to 5.
    double lo = 0, hi = 0;
    bool vu = false;   // logarithmic axis: a positive y was met
    for (const PtrCourbe& c : Courbes) {
        if (!c || !c->Visible)
            continue;
        const LecturePoints lecture = LitFichierPoints(c->FichierPoints);
        for (const PointCourbe& p : lecture.points) {
            const double y = p.y;
            if (!std::isfinite(y))
                continue;
            if (logarithmique) {
                if (y <= 0)
                    continue;
                // On the logarithmic axis the first positive y seeds both bounds: -1, 2 and 8 give
                // 2 to 8.
                if (!vu) {
                    lo = hi = y;
                    vu = true;
                }
            }
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        }
    }
    // No usable y, only zeros, or a single positive value on the logarithmic axis all leave lo
    // equal to hi.
    if (lo == hi)
        return false;
    ymin = lo;
    ymax = hi;
    return true;
}

PtrCourbe CourbeParIdentifiantPartout(const QString& identifiant)
{
    // Windows are searched in their order in etatGraphe().dessins.
    for (const GCDessin* d : etatGraphe().dessins)
        if (PtrCourbe c = d->CourbeParIdentifiant(identifiant))
            return c;
    return nullptr;
}

PtrCourbe CourbeParIdentifiantDepuisLaFin(const QString& identifiant)
{
    const auto& dessins = etatGraphe().dessins;
    for (auto it = dessins.rbegin(); it != dessins.rend(); ++it)
        if (PtrCourbe c = (*it)->CourbeParIdentifiant(identifiant))
            return c;
    return nullptr;
}

void CourbesChangees()
{
    ++etatGraphe().GenerationCourbes;
}

void MetCacheAJour(GCCourbe& courbe, QPainter& peintre, GCRepere& repere)
{
    // Curves whose trace is under way here: a chain that comes back to one of them reads
    // what it has (a file that says so may make such a loop).
    static std::vector<const GCCourbe*> enCours;
    const EtatGraphe& etat = etatGraphe();
    const QString cache = courbe.NomFichier();
    // Traced when stale, missing or unfinished, but never while that curve's own trace is already
    // under way here.
    if ((courbe.GenerationTrace != etat.GenerationCourbes || !QFile::exists(cache) ||
         etat.CachesInacheves.contains(cache)) &&
        std::find(enCours.begin(), enCours.end(), &courbe) == enCours.end()) {
        // Given back however the trace ends (a stopped trace throws).
        struct Garde {
            GCCourbe& courbe;
            const bool visible = courbe.Visible, horsIndex = courbe.HorsIndex;
            explicit Garde(GCCourbe& c) : courbe(c)
            {
                enCours.push_back(&courbe);
                // Hidden and out of the hit index during this trace; the destructor restores both
                // flags even when the trace throws.
                courbe.Visible = false;
                courbe.HorsIndex = true;
            }
            ~Garde()
            {
                courbe.Visible = visible;
                courbe.HorsIndex = horsIndex;
                enCours.pop_back();
            }
        } garde(courbe);
        // Stamped before the trace, so a chain that comes back to this curve finds it current.
        courbe.GenerationTrace = etat.GenerationCourbes;
        courbe.Trace(peintre, repere);
    }
}

PtrCourbe MereAvecCache(const QString& identifiant, const GCCourbe& fille, QPainter& peintre, GCRepere& repere)
{
    if (identifiant.isEmpty())
        return nullptr;
    PtrCourbe mere = CourbeParIdentifiantPartout(identifiant);
    // A curve named as its own mother is refused.
    if (!mere || mere.get() == &fille)
        return nullptr;
    MetCacheAJour(*mere, peintre, repere);
    return mere;
}

bool ListeeAilleurs(const GCCourbe* courbe, const GCDessin* sauf)
{
    if (!courbe)
        return false;
    // Example: a global count of 3 with 2 places in sauf gives 1, so the curve is listed
    // elsewhere. With sauf null, any list counts.
    return courbe->EntreesListes.n - (sauf ? sauf->Entrees(courbe) : 0) > 0;
}
