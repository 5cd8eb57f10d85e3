#pragma once
#include "formofferta.h"

#include "platform/dao/recordset.h"

#include <string>

// The record of a chiller or condensing-unit position in table Posizioni: the
// unit selected in the form's result grid with its conditions, capacities,
// water data (flows in l/s, pressure drops in kPa), current, fluids, weights,
// dimensions, available pump head and price, as the chiller data sheet
// prints them. The chiller forms work in fixed units (°C, %, kW).
namespace offers {

// Fills the record that `rs` holds in add or edit mode from the row selected
// in frm.flxResa (its RowSel, which becomes the current row), vRisultati and
// vCodRisultati of that row and the model's catalogue row. Sets `suffisso` to
// the catalogue ending of the checked version (".SP", ".PU", "SPU", ".SI",
// ".PS", "SI+PS"); unchanged when no version is checked. The caller stores
// the record. A blank or zero quantity box is set to "1".
void scriviPosizioneRefrigeratore(platform::dao::Recordset& rs, FormRefrigeratoreOfferta& frm,
                                  std::string& suffisso);

} // namespace offers
