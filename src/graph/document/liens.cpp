// The links of one opening: the references of the objects read, once the opening renewed
// identifiers that its documents share.
#include "graph/aires/GCAire.h"
#include "graph/aires/GCTrAire.h"
#include "graph/courbes/GCDessin.h"
#include "graph/document/document.h"
#include "graph/textes/GCTexte.h"

void LiensEnAttente::SuitIdentifiants(int fenetre, GCDessin& dessin, GCListTextes& textes, GCListAires& aires) const
{
    const auto suit = [&](const QString& ecrit) { return LiensDerivees.Suit(fenetre, ecrit); };
    for (const PtrCourbe& c : dessin.Courbes)
        for (int m : {1, 2})
            if (!c->Mere(m).isEmpty())
                c->FixeMere(m, suit(c->Mere(m)));
    for (const auto& t : textes.Textes())
        for (QString* reference : {&t->CourbePoint, &t->CourbeStat, &t->Aire, &t->CourbeLib})
            *reference = suit(*reference);
    for (const auto& a : aires.Aires)
        if (auto* image = dynamic_cast<GCTrAire*>(a.get()))
            image->FixeNomMere(suit(image->NomMere()));
}
