#pragma once
#include "datibatteria.h"

// Direct-expansion evaporating ("BED") and refrigerant condensing ("BCC")
// coils at a given evaporating or condensing temperature. The drivers work on
// the coil database handles and geometry that the rating entry (or a balance
// that opened the handles itself) holds.
namespace exchangers {

Integer calcolaBED(DatiBatteria& b); // always 0
Integer calcolaBCC(DatiBatteria& b); // always 0

// Rows and circuits fixed. effetto: refrigerating effect kcal/kg; limiteDp:
// largest refrigerant drop (0 = none); area: face area m². Capacity W, 0 = no solution.
Single risolviBED(DatiBatteria& b, double effetto, double limiteDp, double area);
Single cercaCircuitiBED(DatiBatteria& b, double effetto, double area);
Single cercaRanghiBED(DatiBatteria& b, double effetto, double area);

// psat: saturation pressure at Tc; dE: the share of the refrigerating effect
// beyond the 36 kcal/kg of condensation.
Single risolviBCC(DatiBatteria& b, double psat, double dE, double area);
Single cercaCircuitiBCC(DatiBatteria& b, double psat, double dE, double area);
// target kW, 0 = none (then the record's Taout on entry is the target).
Single cercaRanghiBCC(DatiBatteria& b, double target, double psat, double dE, double area);

} // namespace exchangers
