#pragma once
#include "datibatteria.h"

// Chilled-water ("BFA") and hot-water ("BCA") coils. The drivers choose from
// what the record gives which search or solver runs; the solvers rate fixed
// rows and circuits, either finding the flow for a given water outlet or the
// outlet for a given flow. Water flows l/h, capacities W.
namespace exchangers {

// 0 = rated; 2, 3, 4, 5 = given too little to rate (nothing is rated; a
// beep, but for the chilled-water coil's 2):
// 2 rows given with neither water outlet nor flow; 3 outlet water given, rows
// searched, neither outlet air nor capacity; 4 the same with the flow given;
// 5 rows searched with neither outlet water nor flow.
Integer calcolaBFA(DatiBatteria& b);
Integer calcolaBCA(DatiBatteria& b);

// twOut and qw are the outlet and flow the solver works on (the record's own,
// or a caller's copies); the air results go to the record.
Single risolviBFA(DatiBatteria& b, double& twOut, double& qw, Single qwMin, Single qwMax);
Single risolviBCA(DatiBatteria& b, double& twOut, double& qw, Single qwMin, Single qwMax);
// 0 = no solution: the air is no warmer than the water, or the rating gave
// no number; the record then holds no sensible capacity and the air and
// water leave as they came.
Single risolviBFAPortata(DatiBatteria& b, double& twOut);
Single risolviBCAPortata(DatiBatteria& b, double& twOut); // 0 = no solution

// Header term of the coil: Kv × (m³/h)².
double perditaCollettori(double qw);

// Water-side drop, kPa, headers included, of the rated coil b at qw l/h,
// with the geometry, headers and fluid that b's rating left loaded: the drop
// of a flow listed in place of the rated one. Called right after b's rating.
double perditaAcqua(const DatiBatteria& b, double qw);

} // namespace exchangers
