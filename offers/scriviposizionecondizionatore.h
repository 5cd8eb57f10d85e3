#pragma once
#include "formofferta.h"

#include "platform/dao/recordset.h"

#include <string>

// The record of an air-conditioner position (Tipo "Cdz") in table Posizioni:
// the unit selected in the form's result grid with its conditions,
// performances, fluids, drawings, price and electrical data. Conditions,
// capacities and powers are stored in the user's display units, with the
// labels of those units beside them, as the data sheet prints them.
namespace offers {

// Fills the record that `rs` holds in add or edit mode from the row selected
// in frm.flxResa (its RowSel, which becomes the current row), vRisultati and
// vCodRisultati of that row and the model's catalogue row in dbRefrigeratori.
// The caller stores the record. A blank or zero quantity box is set to "1".
void scriviPosizioneCondizionatore(platform::dao::Recordset& rs, FormCondizionatoreOfferta& frm);

// A picture or folder path that a result row carries, when it lies inside
// the program folder's Archivi; "-" otherwise, so that no path from the
// catalogue leads a report or a user outside it.
std::string percorsoInArchivi(const std::string& percorso);

} // namespace offers
