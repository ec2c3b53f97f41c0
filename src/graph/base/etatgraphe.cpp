#include "graph/base/etatgraphe.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "expression/etat.h"

namespace {

class InterlocuteurMuet : public Interlocuteur {
public:
    void message(const QString&) override {}
    void avertit(const QString&) override {}
    bool demandeOuiNon(const QString&) override { return false; }
};

// The mark of a lock file whose owner could not take its lock.
constexpr const char* SansVerrou = "sans verrou";

// The system's lock of a file: flock, or what tests put in its place (a network file system
// where locks cannot be taken).
using FonctionVerrou = int (*)(int, int);

// A lock file held by an open descriptor: the system lets it go when its process ends,
// however it ends, so that a free lock means a dead owner. The file also names its owner
// (ProprietaireDossier).
class Verrou {
public:
    enum Etat { Pris, Tenu, Impossible };

    Verrou(const QString& chemin, FonctionVerrou verrouille) : chemin_(chemin), verrouille_(verrouille ? verrouille : ::flock) {}
    ~Verrou() { lache(); }
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;

    // Tries the lock without waiting: Pris (free, now ours), Tenu (a live process holds it)
    // or Impossible (no such file, or locks cannot be taken here).
    Etat prend()
    {
        if (fd_ >= 0)
            return Pris;
        fd_ = ::open(QFile::encodeName(chemin_).constData(), O_RDWR | O_CLOEXEC);
        if (fd_ < 0)
            return Impossible;
        if (verrouille_(fd_, LOCK_EX | LOCK_NB) == 0)
            return Pris;
        const Etat etat = errno == EWOULDBLOCK ? Tenu : Impossible;
        lache();
        return etat;
    }
    // Makes the lock of a folder of this run, names this run in it, and takes it before its
    // name shows: a run that cleans the dead folders never finds it free while this one lives
    // (it would if it came between making the file and taking the lock). Where locks cannot
    // be taken, the file says so and stays: the host and process number keep the folder.
    bool creeEtPrend()
    {
        if (fd_ >= 0)
            return true;
        const QByteArray nom = QFile::encodeName(chemin_);
        const QByteArray provisoire = nom + ".prise";
        fd_ = ::open(provisoire.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd_ < 0)
            return false;
        const bool pris = verrouille_(fd_, LOCK_EX | LOCK_NB) == 0;
        const QByteArray proprietaire = OctetsProprietaire({QSysInfo::machineHostName(), ::getpid(), pris});
        if (::write(fd_, proprietaire.constData(), std::size_t(proprietaire.size())) != proprietaire.size()
            || ::rename(provisoire.constData(), nom.constData()) != 0) {
            ::unlink(provisoire.constData());
            lache();
            return false;
        }
        return true;
    }
    // True when the owner that the file names is known to be gone: it took its lock and the
    // lock is free (etat Pris), or it names a process of this host that no longer runs.
    bool proprietaireMort(Etat etat) const
    {
        QFile f(chemin_);
        const ProprietaireDossier p = LitProprietaire(f.open(QIODevice::ReadOnly) ? f.read(4096) : QByteArray());
        if (etat == Pris && p.verrouille)
            return true;
        return p.processus > 0 && p.processus == pid_t(p.processus) && p.hote == QSysInfo::machineHostName()
               && ::kill(pid_t(p.processus), 0) != 0 && errno == ESRCH;
    }
    // Lets the lock go.
    void lache()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    // Removes the lock file and lets the lock go.
    void libere()
    {
        QFile::remove(chemin_);
        lache();
    }

private:
    QString chemin_;
    FonctionVerrou verrouille_;
    int fd_ = -1;
};

// This run's working folder, and the lock held in it for the whole run: it tells later
// runs that the folder's owner is alive.
struct DossierVivant {
    explicit DossierVivant(const QString& modele) : dossier(modele) {}
    DossierVivant() = default;
    // The lock goes first, then the folder.
    ~DossierVivant()
    {
        if (verrou)
            verrou->libere();
    }
    DossierVivant(const DossierVivant&) = delete;
    DossierVivant& operator=(const DossierVivant&) = delete;
    QTemporaryDir dossier;
    std::unique_ptr<Verrou> verrou;
};

std::unique_ptr<DossierVivant>& dossierTemporaire()
{
    static std::unique_ptr<DossierVivant> dossier;
    return dossier;
}

// The working folders of this run that a change of the temporary folder left: curves may
// still read the copies they hold, so they stay until the end of the run.
std::vector<std::unique_ptr<DossierVivant>>& dossiersQuittes()
{
    static std::vector<std::unique_ptr<DossierVivant>> dossiers;
    return dossiers;
}

// The lock of a working folder lies beside it: "travail-XXXXXX.verrou".
QString fichierVerrou(const QString& dossier)
{
    return dossier + QStringLiteral(".verrou");
}

// The working folders that runs killed or crashed left under base: their owner is known to
// be gone (Verrou::proprietaireMort), or their lock was never made. A live run's folder is
// never touched, nor one whose owner cannot be known.
void retireDossiersMorts(const QString& base, const std::atomic<bool>& arret, FonctionVerrou verrouille)
{
    const auto continuer = [&arret] { return !arret; };
    const QFileInfoList dossiers =
        QDir(base).entryInfoList({QStringLiteral("travail-*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& info : dossiers) {
        if (arret)
            return;
        const QString chemin = info.absoluteFilePath();
        const QString cheminVerrou = fichierVerrou(chemin);
        if (!QFileInfo::exists(cheminVerrou)) {
            // A run that has not made its lock yet is a second old at most.
            if (info.lastModified().secsTo(QDateTime::currentDateTime()) > 60)
                RetireDossierEntier(chemin, continuer);
            continue;
        }
        Verrou verrou(cheminVerrou, verrouille);
        if (const Verrou::Etat etat = verrou.prend(); etat == Verrou::Tenu || !verrou.proprietaireMort(etat))
            continue;
        if (RetireDossierEntier(chemin, continuer))
            verrou.libere();  // removes the lock file
    }
    // Locks left without their folder (a run that ended between the two).
    for (const QFileInfo& info : QDir(base).entryInfoList({QStringLiteral("travail-*.verrou")}, QDir::Files)) {
        if (arret)
            return;
        if (QFileInfo::exists(info.absoluteFilePath().chopped(7)))
            continue;
        Verrou verrou(info.absoluteFilePath(), verrouille);
        if (const Verrou::Etat etat = verrou.prend(); etat != Verrou::Tenu && verrou.proprietaireMort(etat))
            verrou.libere();
    }
}

// The removal of the dead runs' folders, in a thread of its own: the program never waits
// for it (a crash may leave a hundred thousand point caches, a minute of removals). It stops
// between two files when asked to, and at the end of the program.
class Nettoyage {
public:
    ~Nettoyage() { arrete(); }
    void lance(const QString& base, FonctionVerrou verrouille)
    {
        arrete();
        arret_ = false;
        fil_ = std::thread([this, base, verrouille] { retireDossiersMorts(base, arret_, verrouille); });
    }
    void attend()
    {
        if (fil_.joinable())
            fil_.join();
    }
    void arrete()
    {
        arret_ = true;
        attend();
    }

private:
    std::atomic<bool> arret_{false};
    std::thread fil_;
};

Nettoyage& nettoyage()
{
    static Nettoyage n;
    return n;
}

// Where the runs make their working folders: the chosen temporary folder, else the user's
// application data.
QString baseDossiersTravail()
{
    const QString& choisi = etatGraphe().DossierTemp;
    if (!choisi.isEmpty())
        return choisi;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath("temp");
}

}  // namespace

EtatGraphe& etatGraphe()
{
    static EtatGraphe etat;
    return etat;
}

void reinitialiseGraphe()
{
    reinitialiseCalcul();
    EtatGraphe& etat = etatGraphe();
    EtatGraphe neuf;
    neuf.DossierTemp = etat.DossierTemp;
    neuf.interlocuteur = etat.interlocuteur;
    neuf.sourceMacros = etat.sourceMacros;
    neuf.suivi = etat.suivi;
    neuf.TransfosPersoChangees = etat.TransfosPersoChangees;
    etat = std::move(neuf);
    nettoyage().arrete();
    dossierTemporaire().reset();
    dossiersQuittes().clear();
}

QByteArray OctetsProprietaire(const ProprietaireDossier& p)
{
    return p.hote.toUtf8() + '\n' + QByteArray::number(p.processus) + '\n'
           + (p.verrouille ? QByteArray() : QByteArray(SansVerrou) + '\n');
}

ProprietaireDossier LitProprietaire(const QByteArray& octets)
{
    const QList<QByteArray> lignes = octets.split('\n');
    ProprietaireDossier p;
    bool nombre = false;
    p.processus = lignes.size() > 2 ? lignes[1].toLongLong(&nombre) : 0;
    if (!nombre || p.processus <= 0)
        return {};
    p.hote = QString::fromUtf8(lignes[0]);
    p.verrouille = lignes[2] != SansVerrou;
    return p;
}

bool RetireDossierEntier(const QString& chemin, const std::function<bool()>& continuer)
{
    const QFileInfoList entrees =
        QDir(chemin).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entree : entrees) {
        if (!continuer())
            return false;
        if (entree.isDir() && !entree.isSymLink())
            RetireDossierEntier(entree.absoluteFilePath(), continuer);
        else
            QFile::remove(entree.absoluteFilePath());
    }
    return continuer() && QDir().rmdir(chemin);
}

void LanceNettoyageDossiers()
{
    nettoyage().lance(baseDossiersTravail(), etatGraphe().VerrouFichier);
}

void AttendNettoyageDossiers()
{
    nettoyage().attend();
}

Interlocuteur& interlocuteur()
{
    static InterlocuteurMuet muet;
    Interlocuteur* i = etatGraphe().interlocuteur;
    return i ? *i : muet;
}

QString dossierTravail()
{
    EtatGraphe& etat = etatGraphe();
    if (!etat.DossierTravail.isEmpty() && QDir(etat.DossierTravail).exists())
        return etat.DossierTravail;
    const QString base = baseDossiersTravail();
    QDir().mkpath(base);
    auto& dossier = dossierTemporaire();
    dossier = std::make_unique<DossierVivant>(QDir(base).filePath("travail-XXXXXX"));
    if (!dossier->dossier.isValid())
        dossier = std::make_unique<DossierVivant>();
    dossier->verrou = std::make_unique<Verrou>(fichierVerrou(dossier->dossier.path()), etat.VerrouFichier);
    dossier->verrou->creeEtPrend();
    etat.DossierTravail = dossier->dossier.path();
    return etat.DossierTravail;
}

bool ChangeDossierTemp(const QString& chemin, QString& erreur)
{
    EtatGraphe& etat = etatGraphe();
    const QString dossier = QDir::cleanPath(QDir(chemin.trimmed()).absolutePath());
    erreur.clear();
    if (!chemin.trimmed().isEmpty() && dossier == QDir::cleanPath(etat.DossierTemp) && !etat.DossierTravail.isEmpty())
        return true;
    auto nouveau = std::unique_ptr<DossierVivant>();
    if (!chemin.trimmed().isEmpty() && QDir().mkpath(dossier))
        nouveau = std::make_unique<DossierVivant>(QDir(dossier).filePath("travail-XXXXXX"));
    // The folder must take files, not only exist.
    QFile essai(nouveau && nouveau->dossier.isValid() ? nouveau->dossier.filePath("essai") : QString());
    if (!nouveau || !nouveau->dossier.isValid() || !essai.open(QIODevice::WriteOnly)) {
        erreur = QStringLiteral("Répertoire de sauvegarde impossible à créer !");
        return false;
    }
    essai.close();
    essai.remove();
    nouveau->verrou = std::make_unique<Verrou>(fichierVerrou(nouveau->dossier.path()), etat.VerrouFichier);
    nouveau->verrou->creeEtPrend();
    if (dossierTemporaire())
        dossiersQuittes().push_back(std::move(dossierTemporaire()));
    dossierTemporaire() = std::move(nouveau);
    etat.DossierTemp = dossier;
    etat.DossierTravail = dossierTemporaire()->dossier.path();
    return true;
}

QString horodatage()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

int nouveauNumero()
{
    return etatGraphe().CompteurCourbes++;
}
