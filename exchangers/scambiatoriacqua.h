#pragma once
#include "platform/basic/vbnum.h"

#include <cmath>
#include <string>

// What the six water-exchanger ratings (condensers, evaporators, evaporators
// working as heat-pump condensers) share. Each exchanger row carries its
// catalogue rating; a rating first computes what its film-coefficient
// correlations predict at that point, keeps the ratio to the catalogue
// capacity as a calibration factor, then rates the actual point with the same
// correlations times that factor, iterating on the water flow.
namespace exchangers {

using platform::vb::Integer;
using platform::vb::Single;

// Overall coefficient U = 1 / (1/a + 1/b + rf), W/m²K; a and b film
// coefficients W/m²K, rf fouling factor m²K/W. A film coefficient of 0 gives 0.
Single calcolaKGlobale(Single a, Single b, double rf);

namespace scambiatore {

// Water properties at one temperature: conductivity W/mK, specific heat
// J/kgK, density kg/m³, viscosity Pa s.
struct Proprieta {
    double lambda = 0, cp = 0, rho = 0, mu = 0;
};

// Water (fluid 0) and the caller's fluid at the same temperature; the
// caller's fluid stays current.
struct AcquaEFluido {
    Proprieta acqua, fluido;
    double rMu() const { return (fluido.rho * fluido.mu) / (acqua.rho * acqua.mu); }
    double rC() const { return (fluido.rho * fluido.cp) / (acqua.rho * acqua.cp); }
};

// False when either table has no value at T (the exchanger cannot be rated).
bool proprieta(Integer codFluido, float T, AcquaEFluido& p);

// Refrigerant factor of the condensing-side correlations: "R134a" 0.79,
// "R404a" 1.015, "R407C" the given value, every other name 1.
double fattoreRefrigerante(const std::string& refrigerante, double fattoreR407C);

// Logarithmic mean of two differences of the same sign (temperatures, or
// enthalpies on a wet coil); either one where they are all but equal, whose
// quotient's logarithm would be lost in rounding.
inline double lmtd(double dt1, double dt2)
{
    return std::fabs(dt1 - dt2) <= 1e-9 * std::fabs(dt1) ? dt1 : (dt1 - dt2) / std::log(dt1 / dt2);
}

// The catalogue points are rated between 10 K and 5 K of approach.
inline const double lmtdNominale = 5 / std::log(2.0);

// The flow iteration stops when water side and refrigerant side agree within
// a hundred-thousandth of the capacity, or after a bounded number of passes
// (the flow fixed point contracts, so the bound is never met on a sound row).
// A fixed step in kW left the capacity of a small exchanger jumping by a per
// cent as its temperatures moved, more than a balance may keep.
inline bool flussoChiuso(double Q, double Qw) { return std::fabs(Q - Qw) <= 1e-5 * std::fabs(Q); }
inline constexpr int passiMassimi = 200;

} // namespace scambiatore
} // namespace exchangers
