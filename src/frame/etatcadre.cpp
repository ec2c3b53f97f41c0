/*
 * Holds the frame layer's one program-wide state, and resets it along with every earlier layer.
 */
#include "frame/etatcadre.h"

#include "window/fenetre.h"

EtatCadre& etatCadre()
{
    static EtatCadre etat;
    return etat;
}

void reinitialiseCadre()
{
    reinitialiseFenetres();
    etatCadre().DureeAvantProgressionOuverture = EtatCadre().DureeAvantProgressionOuverture;
}
