#pragma once
#include "platform/basic/controls.h"

#include <string>

// The offer and position lists of the air-conditioner forms, from the offer
// store "Offerte.mdb". A store that cannot be opened gives empty lists.
namespace aircond {

// The distinct offer names, in the order of the offers' key.
void caricaOfferte(platform::FillableList& lista);
// The positions of `offerta`, in the order of their names.
void caricaPosizioni(platform::FillableList& lista, const std::string& offerta);

} // namespace aircond
