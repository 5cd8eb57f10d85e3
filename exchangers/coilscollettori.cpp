// Pressure drops of the headers and distributors of the physical coil model.
#include "coils.h"

#include <cmath>

namespace exchangers {

using platform::vb::CSng;

namespace {

// Roughness of the drawn copper of the water headers, mm.
constexpr double rugositaCollettore = 0.002;

// Section of one pipe of diameter Dc mm, m², with pi as the coil data take it.
double sezione(Single Dc) { return (Dc / 2000.0) * (Dc / 2000.0) * cls_Coils_Geometrie::pi; }

} // namespace

// Water through n pipes of diameter Dc over the coil's height and 150 mm of
// connections: friction only.
Single cls_Coils::get_dpCollettore(Single Dc, Integer n) const
{
    if (!(Dc > 0) || n <= 0 || !(qw > 0) || !(dw > 0) || !(mw > 0))
        return 0;
    const double v = qw / 3600.0 / 1000.0 / (n * sezione(Dc));
    const double rey = Dc / 1000.0 * v * dw / mw;
    const double lambda = fattoreAttrito(rey, Dc, rugositaCollettore, true);
    return CSng(lambda * (Altezza + 150.0) / Dc * dw * v * v / 2 / 1000);
}

// The two-phase refrigerant of the last rating through n distributor pipes
// of diameter Dc over the coil's height: the friction of the vapour flow
// times the two-phase multiplier, plus the acceleration of evaporation.
Single cls_Coils::get_dpCollettoreMiscela(Single Dc, Integer n) const
{
    if (!(Dc > 0) || n <= 0 || !(qf > 0) || !(dGas > 0) || !(muGas > 0) || !(dLiq > 0) || !(muLiq > 0) ||
        !(dVapSat > 0))
        return 0;
    const double A = sezione(Dc);
    const double vg = qf / dGas / A; // the whole flow in one pipe
    const double rey = Dc / 1000.0 * vg * dGas / muGas;
    const double lambda = fattoreAttrito(rey, Dc, mat_Tubi.fAttrito);
    const double G = qf / (A * n);
    const double K = lambda * Altezza / Dc;
    return CSng((G * G * (1 / dVapSat - 1 / dLiq) + G * G * moltiplicatoreBifase(G) * K / 2 / dVapSat) / 100);
}

} // namespace exchangers
