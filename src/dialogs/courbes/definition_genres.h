// The curve definition dialog set up for each kind of curve it defines (D E G H J P R S T X
// Y), and for the curves derived from one or two mothers: captions, fields and what the
// confirmed form gives to the curve. The entries that open it are in dialogs/commun/dialogues.h.
#pragma once

class GCY;
class TsaisieY;

// The form set up for the curve's kind and filled from it, and what the confirmed form gives
// to the curve: the two halves of ModifieCourbeSaisieY, for tests that drive the form without
// running it.
void PrepareSaisieY(TsaisieY& fiche, GCY& courbe, bool nouvelle);
void LitSaisieY(TsaisieY& fiche, GCY& courbe, bool nouvelle);
