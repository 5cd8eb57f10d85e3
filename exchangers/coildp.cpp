/*
 * Estimates the air-side and tube-side pressure drops from correlations, each in a single pass.
 * The air side reads its coefficients from rigaGeometria(); the tube side takes fluid density and
 * viscosity from module state, which must be set before the call.
 */
#include "coildp.h"
#include "coilcore.h"
#include "properties/modfluidi.h"

#include <cmath>

namespace exchangers {

namespace {

// Friction factor: straight lines in log-log co-ordinates through
// (3000, 0.011), (9000, 0.008) and (1e7, 0.0025).
double fattoreAttrito(double re)
{
    const double m = re >= 9000 ? std::log(0.0025 / 0.008) / std::log(1e7 / 9000.0)
                                : std::log(0.008 / 0.011) / std::log(9000.0 / 3000.0);
    // Both lines pass through (9000, 0.008), so the factor has no jump where the slope changes.
    return 0.008 * std::pow(re / 9000.0, m);
}

// Equivalent length of one return bend, m.
double lunghezzaCurva(double di)
{
    if (di < 11)
        return 0.35;
    if (di < 14)
        return 0.40;
    return 0.42;
}

constexpr Single nessunaPortataAmmessa = 10000;

} // namespace

Single getDpAria(Integer ranghi, double va, double passoAlette, double qt, double qs)
{
    if (passoAlette <= 0 || ranghi <= 0 || va <= 0)
        return 0;
    const RigaGeometria& g = rigaGeometria();
    const double dpa = g.dpa, dpb = g.dpb, dpc = g.dpc;
    double dp = platform::vb::CSng(dpa * std::pow(ranghi, dpb) * std::pow(va, dpc)) * 2.1 / passoAlette;
    // A sensible share of 0.7 gives 1.3 times the dry drop.
    if (qt > 0)
        dp *= 2.0 - qs / qt;
    return platform::vb::CSng(dp);
}

Single getDpAcquaBatteria(double qw, Single tMedia, Integer ranghi, Integer circuiti, Integer lunghezza, Integer nTubi)
{
    if (circuiti <= 0)
        return nessunaPortataAmmessa;
    const double v = velocitaTubi(platform::vb::CSng(qw / 3600.0), circuiti);
    const double di = getDi();
    // Whole tubes only: 4 rows of 20 tubes in 12 circuits give 6 tubes each.
    const double tubiCircuito = std::floor(static_cast<double>(ranghi) * nTubi / circuiti);
    if (tubiCircuito < 1)
        return nessunaPortataAmmessa;
    const double densita = properties::densitaFluido, viscosita = properties::viscositaFluido;
    if (v <= 0 || di <= 0 || densita <= 0 || viscosita <= 0)
        return 0;
    const double re = v * densita * (di / 1000.0) / viscosita;
    const double f = fattoreAttrito(re);
    const double l = (tubiCircuito - 1) * lunghezzaCurva(di) + tubiCircuito * lunghezza / 1000.0;
    // 2 f rho v² l / d is in Pa; 9.81 turns it into mm of water and 100 into roughly kPa.
    return platform::vb::CSng(v * v * 2.0 * f * densita * l / ((di / 1000.0) * 9.81) / 100.0);
}

} // namespace exchangers
