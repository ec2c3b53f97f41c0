// couche: graph
// Any bytes as the lock file of a working folder: the owner read, when there is one, written
// again and read back is the same owner.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "graph/base/etatgraphe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    const ProprietaireDossier lu = LitProprietaire(octets);
    if (lu.processus < 0 || (lu.processus == 0 && lu != ProprietaireDossier()))
        std::abort();
    if (lu.processus > 0 && LitProprietaire(OctetsProprietaire(lu)) != lu)
        std::abort();
    return 0;
}
