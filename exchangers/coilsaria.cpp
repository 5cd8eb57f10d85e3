// Air side of the physical coil model: air-side area, heat-transfer
// coefficients (tube bank and finned tube), fin efficiency, the air-side
// resistance and the air pressure drop.
#include "coils.h"

#include <algorithm>
#include <cmath>

namespace exchangers {

using platform::vb::CSng;

namespace {

constexpr double pi = cls_Coils_Geometrie::pi;

} // namespace

// Lunghezza over PA, both in mm, is the number of fin pitches along a tube: 2000 mm at a pitch of
// 2.5 mm gives 800. Geometria.faw() therefore counts as the area of one tube over one pitch, and
// rows, tubes per row and KBatteria extend it to the whole coil.
double cls_Coils::getSupAria() const
{
    return NRanghi * static_cast<double>(Geometria.faw()) * NTubi * (Lunghezza / 1000.0) / (Geometria.PA / 1000.0) *
           KBatteria;
}

Single cls_Coils::getReAria() const
{
    return CSng(Geometria.psi() * Va * dAria * (Geometria.PRanghi / 1000.0) / muAria);
}

// With Dry 0 the apparent specific heat of the cooled moist air; on a coil
// that leaves the air temperature unchanged it is the dry one.
Single cls_Coils::cpAriaApparente(Integer Dry) const
{
    // Equal temperatures must be caught here, because the quotient below divides by their
    // difference.
    if (Dry != 0 || Tain == Taout)
        return CSng(cpAria);
    // The factor 4186 turns kcal into J. A drop of 4 kcal/kg over 10 degrees gives 1674.4 J/(kg
    // K), well above dry air, because the heat of condensation is counted in.
    return CSng((Hin - Hout) * 4186 / (Tain - Taout));
}

Single cls_Coils::getAlfaAriaFascio(double cp) const
{
    const double rey = getReAria();
    const double pr = getPr(lAria, cp, muAria);
    const double f = Geometria.fk(NRanghi);
    // The same length as in getReAria, so that the Nusselt number and the Reynolds number refer to
    // one dimension.
    const double l = Geometria.PRanghi / 1000.0;
    const double nuLam = 0.664 * std::sqrt(rey) * std::cbrt(pr);
    const double nuTurb = 0.037 * std::pow(rey, 0.8) * pr / (1 + 2.443 * std::pow(rey, -0.1) * (std::pow(pr, 2.0 / 3) - 1));
    // Laminar and turbulent parts join as the root of the sum of their squares, so the larger one
    // dominates without a jump between regimes.
    const double nu = f * (0.3 + std::sqrt(nuLam * nuLam + nuTurb * nuTurb));
    return CSng(nu * lAria / l);
}

Single cls_Coils::getAlfaAriaAlettato(double cp) const
{
    const double rey = getReAria();
    const double pr = getPr(lAria, cp, muAria);
    double c = 0;
    // confTubi 1 is the staggered layout. The coefficient depends on the depth: three rows take
    // 0.36 staggered and 0.2 in line.
    if (Geometria.confTubi == 1)
        c = NRanghi <= 2 ? 0.33 : NRanghi == 3 ? 0.36 : 0.38;
    else
        c = NRanghi <= 3 ? 0.2 : 0.22;
    const double PR = Geometria.PRanghi / 1000.0, PT = Geometria.PTubi / 1000.0;
    const double De = Geometria.De / 1000.0, PA = Geometria.PA / 1000.0, LD = Geometria.LD / 1000.0;
    // Outside surface of one fin pitch, meaning both fin faces less the tube hole plus the tube
    // left bare, divided by the surface of the plain tube.
    const double s = (2 * (PR * PT - pi * De * De / 4) + (PA - LD) * pi * De) / (pi * De * PA);
    const double nu = c * std::pow(rey, 0.6) * std::pow(s, -0.15) * std::cbrt(pr);
    const double tm = (Taout + Tain) / 2.0;
    // Conductivity of air at the mean temperature, as a polynomial in mW/(m K) brought to W/(m K):
    // 20 °C gives about 0.0260.
    const double lambda =
        ((((-2.194301e-10 * tm + 1.524342e-7) * tm - 3.988317e-5) * tm + 0.07546417) * tm + 24.53453) / 1000;
    return CSng(lambda * nu / De);
}

double cls_Coils::getEtaAletta(double alfa) const
{
    const double PT = Geometria.PTubi / 1000.0, PR = Geometria.PRanghi / 1000.0;
    const double LD = Geometria.LD / 1000.0, De = Geometria.De / 1000.0;
    const double k = mat_Alette.KMat;
    // These values end up under a root or as divisors, so a missing one yields efficiency 0 before
    // any of that is computed.
    if (alfa <= 0 || LD <= 0 || k <= 0 || PT <= 0 || PR <= 0)
        return 0;
    const double m = std::sqrt(2 * alfa / (LD * k));
    const bool sfalsati = Geometria.confTubi == 1;
    double XM = 0, XL = 0;
    if (PT >= PR) {
        XM = PT / 2;
        XL = sfalsati ? 0.5 * std::sqrt(PR * PR + PT * PT / 4) : PR / 2;
    } else {
        XM = PR;
        XL = sfalsati ? 0.5 * std::sqrt(PT * PT + PR * PR / 4) : PT / 2;
    }
    const double r = 0.375 * De;
    const double c1 = sfalsati ? 1.27 : 1.28;
    const double c2 = sfalsati ? 0.3 : 0.2;
    const double phi1 = c1 * (XM / r) * std::sqrt(XL / XM - c2);
    const double phi = (phi1 - 1) * (1 + 0.35 * std::log(phi1));
    const double X = m * r * phi;
    return std::tanh(X) / X;
}

// Efficiency of the whole outside surface, not of the fin alone. The equivalent fin height h comes
// from the tube pitches, and LD is brought from mm to m inside m.
Single cls_Coils::getEffAlette(Single AR) const
{
    const auto& g = Geometria;
    const double phi1 = 1.28 * (g.PRanghi / g.De) * std::sqrt(g.PTubi / g.PRanghi - 0.2);
    const double phi = (phi1 - 1) * (1 + 0.35 * std::log(phi1));
    const double h = (g.De / 2000.0) * phi;
    const double m = std::sqrt(2 * AR / (mat_Alette.KMat * g.LD / 1000.0));
    const double X = m * h;
    const double eta = std::tanh(X) / X;
    const double PR = g.PRanghi / 1000.0, PT = g.PTubi / 1000.0, De = g.De / 1000.0;
    const double PA = g.PA / 1000.0, LD = g.LD / 1000.0;
    const double Af = 2 * (PR * PT - pi * De * De / 4);
    const double A = Af + pi * De * (PA - LD);
    // Only the fin share Af/A loses efficiency, the bare tube counts in full: a share of 0.95 with
    // eta 0.8 gives 1 - 0.95 * 0.2 = 0.81.
    return CSng(1 - (Af / A) * (1 - eta));
}

// A thermal resistance, the reciprocal of the effective coefficient, and not a Reynolds number.
Single cls_Coils::getRe(Integer Dry) const { return resistenzaAria(cpAriaApparente(Dry)); }

Single cls_Coils::getReBagnata(double pendenza) const { return resistenzaAria(1000 * (1 + 1.805 * Xin), pendenza); }

Single cls_Coils::resistenzaAria(double cp, double pendenza) const
{
    const double alfa1 = getAlfaAriaFascio(cp);
    // On a wet surface pendenza / cp raises the coefficient seen by the fin, which lowers its
    // efficiency. The product still uses the unscaled alfa1.
    double x = alfa1 * getEtaAletta(pendenza > 0 ? alfa1 * pendenza / cp : alfa1);
    if (tipoBatteria == "BED") {
        const double alfa2 = getAlfaAriaAlettato(cp);
        // For BED the result is the plain mean of the tube-bank and finned-tube models.
        x = (getEffAlette(CSng(alfa2)) * alfa2 + x) / 2;
    }
    return CSng(1 / x);
}

// Tube bank of the Gaddis-Gnielinski type plus the friction of the fin
// channels, scaled by the wet-coil factor and KdpAria.
Single cls_Coils::get_dpLatoAria() const
{
    const auto& g = Geometria;
    const double w = Tain == Taout ? 1.0 : ((Hin - Hout) * 4186 / (Tain - Taout)) / cpAria;
    // Free fraction of the face area, between fins and between tubes. Pitch 2.5 with fins of 0.12
    // and tubes of 10 at 25 gives 0.952 * 0.6 = 0.571. Dividing by its square below refers the
    // drops to the speed in the narrowest passage.
    const double sigma = ((g.PA - g.LD) / g.PA) * ((g.PTubi - g.De) / static_cast<double>(g.PTubi));
    const double a = g.PTubi / static_cast<double>(g.De);
    const double b = g.PRanghi / static_cast<double>(g.De);
    const double re = sigma * Va * dAria * (g.PRanghi / 1000.0) / muAria;
    const double xiLam = 880 * ((std::sqrt(b) - 0.6) * (std::sqrt(b) - 0.6) + 0.75) / (std::pow(a, 1.6) * (4 * a * b - pi)) / re;
    const double xiTurb = (2.5 + 1.2 / std::pow(a - 0.85, 1.08) + 0.4 * std::pow(b / a - 1, 3) - 0.01 * std::pow(a / b - 1, 3)) /
                              std::pow(re, 0.25) +
                          (1 / (a * a)) * (1.0 / NRanghi - 0.1);
    // The exponential fades the turbulent part in: its weight is 0.33 at re 200 and 0.99 at re
    // 4800.
    const double xi = xiLam + xiTurb * (1 - std::exp(-(re + 200) / 1000));
    const double dpTubi = Va * Va * NRanghi * xi * dAria / 2 / (sigma * sigma);

    const double cw = (g.PA - g.LD) / 1000.0, ch = (g.PTubi - g.De) / 1000.0;
    // Hydraulic diameter of the rectangular channel, four times the section over the perimeter.
    const double dh = 2 * cw * ch / (cw + ch);
    const double r = (g.PA - g.LD) / static_cast<double>(g.PTubi - g.De);
    const double reC = dh * Va * dAria / sigma / muAria;
    const double rugosita = 0.000078;
    // The shape factor tends to 1.5 for a very flat channel, which gives the 96 / reC of parallel
    // plates. The rough-wall value is the floor.
    double f = std::max((0.84 + 0.66 * std::exp(-r / 0.33)) * 64 / reC, std::pow(2 * logDecimale(dh / rugosita) + 1.14, -2));
    double x = 0.03;
    for (int i = 0; i < 15; ++i)
        x = std::pow(rugosita / 3.71 / dh - 2 * logDecimale(2.51 / reC / std::sqrt(x)), -2);
    f = std::max(f, x);
    const double xiAlette = (2 / std::sqrt(3.0)) * (g.PRanghi / 1000.0) * f / dh + 0.25;
    const double dpAlette = Va * Va * NRanghi * xiAlette * dAria / 2 / (sigma * sigma);
    return CSng((dpTubi + dpAlette) * w * KdpAria);
}

} // namespace exchangers
