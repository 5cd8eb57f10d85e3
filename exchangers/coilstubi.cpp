// Tube side of the physical coil model for water and fluids: the tube-side
// and wall resistances, the water velocity and the water pressure drop.
#include "coils.h"

#include <algorithm>
#include <cmath>

namespace exchangers {

using platform::vb::CSng;

double logDecimale(double x) { return std::log(x) / std::log(10.0); }

namespace {

// Turbulent flow (Gnielinski), valid from Re 10 000 up.
double nusseltTurbolento(double Rey, double Pr)
{
    const double xi = std::pow(1.82 * logDecimale(Rey) - 1.64, -2);
    return (xi / 8) * (Rey - 1000) * Pr / (1 + 12.7 * std::sqrt(xi / 8) * (std::pow(Pr, 2.0 / 3) - 1));
}

// Laminar flow, developed or developing, up to Re 2300.
double nusseltLaminare(double Rey, double Pr, double Dh, double L)
{
    const double nuL = std::cbrt(3.63 * 3.63 * 3.63 + 1.61 * 1.61 * 1.61 * Rey * Pr * Dh / L);
    const double nuE = 0.664 * std::sqrt(Rey * Dh / L) * std::cbrt(Pr);
    return std::max(nuL, nuE);
}

} // namespace

// Between Re 2300 and 10 000 the coefficient moves from the laminar to the
// turbulent value as a power of the Reynolds number. The turbulent form
// stretched below its range rises faster than the square of the flow, and a
// linear bridge nearly as fast: a coil whose water flow follows its capacity
// then has several balances, and its rating jumps between them.
Single nusseltTubo(double Rey, double Pr, double Dh, double L)
{
    constexpr double reLaminare = 2300;
    constexpr double reTurbolento = 1e4;
    const double laminare = nusseltLaminare(Rey, Pr, Dh, L);
    if (Rey <= reLaminare)
        return CSng(laminare);
    const double turbolento = std::max(nusseltTurbolento(std::max(Rey, reTurbolento), Pr), laminare);
    if (Rey >= reTurbolento)
        return CSng(turbolento);
    const double inizio = nusseltLaminare(reLaminare, Pr, Dh, L);
    const double fine = std::max(nusseltTurbolento(reTurbolento, Pr), nusseltLaminare(reTurbolento, Pr, Dh, L));
    const double esponente = std::log(fine / inizio) / std::log(reTurbolento / reLaminare);
    return CSng(std::max(inizio * std::pow(Rey / reLaminare, esponente), laminare));
}

Single cls_Coils::getReAcqua() const { return CSng(Vw * (Geometria.DHidr() / 1000) * dw / mw); }

Single cls_Coils::getRi() const
{
    const double dh = Geometria.DHidr();
    const double nu = nusseltTubo(getReAcqua(), getPr(Cw, CPw, mw), dh, Lunghezza);
    const double alfa = nu * Cw / (dh / 1000);
    return CSng((Geometria.faw() / static_cast<double>(Geometria.fi())) / alfa / Geometria.kCorrKi);
}

Single cls_Coils::getKGE() const { return CSng((Ri + Rw) / CSng(Re + Ri + Rw)); }

Single cls_Coils::resistenzaParete() const
{
    return CSng((Geometria.faw() / static_cast<double>(Geometria.fi())) * (Geometria.spTubi / 1000.0) / mat_Tubi.KMat);
}

Single cls_Coils::velAcqua(Single flow) const
{
    return CSng((flow / 3600.0 / 1000 / NCircuiti) / Geometria.sezTubi());
}

Single cls_Coils::get_dpAcqua() const
{
    const double re = getReAcqua();
    if (!(re > 0))
        return 0; // no flow, no drop
    const double dh = Geometria.DHidr();
    double f = std::max({64 / re, 0.3164 * std::pow(re, -0.25), 0.0054 + 0.3964 * std::pow(re, -0.3),
                         std::pow(2 * logDecimale(dh / 0.002) + 1.14, -2)});
    double liscio = 0.03;
    double rugoso = 0.03;
    for (int i = 0; i < 15; ++i) {
        liscio = std::pow(2 * logDecimale(std::sqrt(liscio) * re), -2);
        rugoso = std::pow(0.002 / 1000 / 3.71 / (dh / 1000) - 2 * logDecimale(2.51 / re / std::sqrt(rugoso)), -2);
    }
    f = std::max({f, liscio, rugoso});
    const double z = (Lunghezza / dh * f + 1) * NTS + 5;
    return CSng(static_cast<double>(Vw) * Vw * z * dw / 2 / 1000);
}

} // namespace exchangers
