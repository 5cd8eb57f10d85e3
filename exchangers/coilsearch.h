#pragma once
#include "datibatteria.h"

// Row and circuit searches of chilled- and hot-water coils: they choose the
// circuits that keep the water drop within MaxDp, and the rows (1 to 12) that
// reach the target outlet air or capacity. Capacities W.
namespace exchangers {

// What the water side gives: the outlet (the flow is found) or the flow (the outlet is found).
enum ModoRicerca : Integer { modoPortata = 0, modoUscita = 1 };

Single cercaCircuitiBFA(DatiBatteria& b);
Single cercaCircuitiBFAPortata(DatiBatteria& b);
Single cercaCircuitiBCA(DatiBatteria& b);
Single cercaCircuitiBCAPortata(DatiBatteria& b);

// Targets: the record's Taout (and, chilled water, URout) on entry.
Single cercaRanghiBFA(DatiBatteria& b, ModoRicerca modo);
Single cercaRanghiBCA(DatiBatteria& b, ModoRicerca modo);
// Target capacity: W for chilled water, kW for hot water.
Single cercaRanghiBFAResa(DatiBatteria& b, double targetW, ModoRicerca modo);
Single cercaRanghiBCAResa(DatiBatteria& b, double targetKW, ModoRicerca modo);

} // namespace exchangers
