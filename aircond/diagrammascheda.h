#pragma once
#include "modpsycro.h"

#include "platform/dao/value.h"

#include <vector>

namespace aircond {

// Registers the painter of the data sheet's "Psycro" drawing: the chart
// with the position's own cooling treatment (trattamentoScheda). A position
// without a supply state paints nothing.
void registraDiagrammaScheda();

// The cooling treatment of a position from the fields of its drawing: room
// air dry bulb, room RH, supply-air dry bulb, supply-air RH (temperatures in
// the unit of the fifth field, "[°F]" or else °C), then the second coil's
// use ("DCS": two coils in series), the main coil's total and sensible and
// the second coil's total and sensible capacity. Both coils cool one air
// flow, so the air between them lies where the main coil's share of the
// unit's total and sensible capacities takes it.
TrattamentoFreddo trattamentoScheda(const std::vector<platform::dao::Value>& v);

} // namespace aircond
