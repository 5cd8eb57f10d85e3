#pragma once
// The catalogue rows of the water exchangers, read once while their table
// stays as it is: a balance rates the same exchanger at every iteration.
#include "platform/basic/vbnum.h"

#include <string>

namespace exchangers {

// The catalogue row of one evaporator (plate or shell and tube) as the
// ratings read it; all 0 when the catalogue has no such code.
struct RigaEvaporatore {
    bool trovata = false;
    platform::vb::Single vw = 0, Mn = 0, supScambio = 0, nPiastreNom = 0, dpn = 0, kCorr = 0, qwMin = 0, qwMax = 0;
    platform::vb::Single nTubiTotale = 0, lunghezza = 0, diametroTubi = 0, esp = 0;
};

// The row of `codice` in rsEvaporatoriPiastre (`piastre`) or rsEvaporatori.
// A balance rates the same evaporator at every iteration: each code's row is
// sought once while its table stays as it is.
const RigaEvaporatore& rigaEvaporatore(bool piastre, const std::string& codice);

// The catalogue row of one water condenser as the ratings read it; all 0
// when the catalogue has no such code.
struct RigaCondensatore {
    bool trovata = false;
    double vwNom = 0, Mn = 0, sup = 0, nNom = 0, dpn = 0, kCorr = 0;
};

// The row of `codice` in rsCondensatoriPiastre (`piastre`) or
// rsCondensatoriFT, sought once while its table stays as it is.
const RigaCondensatore& rigaCondensatore(bool piastre, const std::string& codice);

} // namespace exchangers
