#pragma once
#include "platform/basic/controls.h"

#include <cstdint>
#include <string>

// The offer and position lists of the selection forms, from the offer
// store "Offerte.mdb". A store that cannot be read gives empty lists and
// message 6204 with the reason.
namespace offers {

constexpr std::int16_t msgElencoOfferteIlleggibile = 6204;

// The names are listed without the blanks around them that earlier builds
// stored, each once ("X" and "X " stored are one offer).
// The distinct offer names, in the order of the offers' key.
void caricaOfferte(platform::FillableList& lista);
// The positions of `offerta` (stored with or without blanks around its
// name), in the order of their names.
void caricaPosizioni(platform::FillableList& lista, const std::string& offerta);

} // namespace offers
