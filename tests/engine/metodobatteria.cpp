/*
 * Rates a finned-tube cooling coil by the effectiveness-NTU method. The Batteria constructor turns
 * millimetres into metres and derives the areas that the heat transfer helpers read. valuta
 * computes a dry and a wet coil, each iterated on the leaving water temperature because the fluid
 * properties depend on it, and keeps the one with the larger duty. valutaATemperature runs valuta
 * repeatedly to find the water flow for a wanted leaving temperature. Inside, units are SI with
 * temperatures in °C; flows enter in m³/h and duties leave in kW.
 */
#include "metodobatteria.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <tuple>

namespace metodo {

namespace {

constexpr double pi = 3.141592653589793;
constexpr double P_ATM = 101325.0, K_ALLUMINIO = 204.0, K_RAME = 390.0;
constexpr double CP_ARIA = 1006.0, CP_VAPORE = 1860.0, R_ARIA = 287.055;
constexpr double MU_ARIA = 1.83e-5, K_ARIA = 0.0259;
const double PR_ARIA = MU_ARIA * CP_ARIA / K_ARIA;

// Density, specific heat, conductivity and viscosity in SI units, for glycol mixtures as well as
// water.
struct Acqua {
    double rho, cp, k, mu;
};

// Linear in the table's rows; outside them, the nearest pair's line.
Acqua proprieta(const Fluido& f, double t)
{
    const auto& r = f.righe;
    std::size_t i = 0;
    // Stops at the last pair so that r[i + 1] exists; the table needs at least two rows in rising
    // temperature. Water at 12 °C uses the rows 10 and 15 with x = 0.4, so cp is 4195.159 - 0.4 *
    // 6.698 = 4192.48.
    while (i + 2 < r.size() && t > r[i + 1][0])
        ++i;
    const auto& a = r[i];
    const auto& b = r[i + 1];
    const double x = (t - a[0]) / (b[0] - a[0]);
    return {a[1] + x * (b[1] - a[1]), a[2] + x * (b[2] - a[2]), a[3] + x * (b[3] - a[3]), a[4] + x * (b[4] - a[4])};
}

// Pa over liquid water (Hyland & Wexler 1983).
double pSaturazione(double t)
{
    const double T = t + 273.15;
    return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T - 1.4452093e-8 * T * T * T +
                    6.5459673 * std::log(T));
}

// Takes relative humidity in percent and gives kg of vapour per kg of dry air; 0.621945 is the
// ratio of the molar masses of water and air.
double umiditaAssoluta(double t, double ur)
{
    const double pw = ur / 100 * pSaturazione(t);
    return 0.621945 * pw / (P_ATM - pw);
}

// Per kg of dry air, counted from dry air and liquid water at 0 °C; 2501000 is the heat of
// evaporation there.
double entalpia(double t, double w) { return 1006.0 * t + w * (2501000.0 + 1860.0 * t); } // J/kg

double entalpiaSatura(double t) { return entalpia(t, umiditaAssoluta(t, 100)); }

double tDaEntalpiaSatura(double h)
{
    double basso = -20, alto = 60;
    // Bisection works because saturated enthalpy rises with temperature. Sixty halvings shrink the
    // 80 K interval below double precision; an enthalpy outside -20 to 60 °C ends at the nearer
    // limit.
    for (int i = 0; i < 60; ++i) {
        const double medio = (basso + alto) / 2;
        (entalpiaSatura(medio) < h ? basso : alto) = medio;
    }
    return (basso + alto) / 2;
}

struct Geometria {
    const char* codice;
    double De, Di, Pt, Pl, sp; // mm
};
constexpr Geometria GEOMETRIE[] = {{"20", 9.52, 8.92, 25.0, 21.65, 0.12}, {"32", 12.7, 11.9, 31.75, 27.5, 0.15}};

// Compares the text, not the pointer, and throws on a code that is not in the table, so callers
// never get a default geometry.
const Geometria& geometria(const char* codice)
{
    for (const auto& g : GEOMETRIE)
        if (std::strcmp(g.codice, codice) == 0)
            return g;
    throw std::invalid_argument(codice);
}

// Dry air-side coefficient, W/(m² K) (Wang, Chi & Chang 2000).
double hAria(const Batteria& b, double portataMassica)
{
    // Mass velocity in the narrowest passage between tubes and fins. The flow must be above zero,
    // since the logarithm of re is used as a divisor below.
    const double gMax = portataMassica / (b.sigma * b.L * b.H);
    const double re = gMax * b.Dc / MU_ARIA;
    const double n = b.N, lr = std::log(re);
    const double p3 = -0.361 - 0.042 * n / lr + 0.158 * std::log(n * std::pow(b.Fp / b.Dc, 0.41));
    const double p4 = -1.224 - 0.076 * std::pow(b.Pl / b.Dh, 1.42) / lr;
    const double p5 = -0.083 + 0.058 * n / lr;
    const double p6 = -5.735 + 1.21 * std::log(re / n);
    const double j = 0.086 * std::pow(re, p3) * std::pow(n, p4) * std::pow(b.Fp / b.Dc, p5) *
                     std::pow(b.Fp / b.Dh, p6) * std::pow(b.Fp / b.Pt, -0.93);
    // Turns the dimensionless j factor back into a coefficient through the Colburn analogy.
    return j * gMax * CP_ARIA / std::pow(PR_ARIA, 2.0 / 3);
}

// Overall surface efficiency at the fin coefficient h (Schmidt).
double etaSuperficie(const Batteria& b, double h)
{
    // The fin around each tube is treated as a hexagon and replaced by a round fin of equal
    // efficiency; req is its radius relative to the collar's.
    const double r = b.Dc / 2, xm = b.Pt / 2, xl = std::sqrt((b.Pt / 2) * (b.Pt / 2) + b.Pl * b.Pl) / 2;
    const double req = 1.27 * (xm / r) * std::sqrt(xl / xm - 0.3);
    const double phi = (req - 1) * (1 + 0.35 * std::log(req));
    const double mr = std::sqrt(2 * h / (K_ALLUMINIO * b.sp)) * r * phi;
    const double etaF = std::tanh(mr) / mr;
    // The fins alone lose efficiency; the bare tube counts in full. With fins at 95 % of the area
    // and etaF 0.8 the result is 1 - 0.95 * 0.2 = 0.81.
    return 1 - b.A_alette / b.Ao * (1 - etaF);
}

// Water-side coefficient, W/(m² K) (Gnielinski: laminar, transitional, turbulent).
double hAcqua(const Batteria& b, double portata, double t, const Fluido& fluido)
{
    const Acqua w = proprieta(fluido, t);
    // The mass flow in kg/s is shared equally by the circuits, so fewer circuits mean a higher
    // Reynolds number in each tube.
    const double re = 4 * portata / b.circuiti / (pi * b.Di * w.mu);
    const double pr = w.mu * w.cp / w.k;
    const auto turbolento = [&](double r) {
        const double f = std::pow(0.79 * std::log(r) - 1.64, -2);
        return f / 8 * (r - 1000) * pr / (1 + 12.7 * std::sqrt(f / 8) * (std::pow(pr, 2.0 / 3) - 1));
    };
    const auto laminare = [&](double r) {
        // The laminar value depends on tube length through the thermal entry region; the result is
        // the mean over one length b.L.
        const double x = r * pr * b.Di / b.L;
        const double nu2 = 1.615 * std::cbrt(x);
        const double nu3 = std::pow(2 / (1 + 22 * pr), 1.0 / 6) * std::sqrt(x);
        return std::cbrt(3.66 * 3.66 * 3.66 + 0.7 * 0.7 * 0.7 + std::pow(nu2 - 0.7, 3) + nu3 * nu3 * nu3);
    };
    double nu = 0;
    if (re <= 2300) {
        nu = laminare(re);
    } else if (re >= 1e4) {
        nu = turbolento(re);
    } else {
        // Blends the values at the two limits, not at re itself, so the coefficient has no jump at
        // 2300 or 10000. At re 6150 gamma is 3850 / 7700 = 0.5, the plain mean.
        const double gamma = (re - 2300) / (1e4 - 2300);
        nu = (1 - gamma) * laminare(2300) + gamma * turbolento(1e4);
    }
    return nu * w.k / b.Di;
}

// Conduction through all tube walls in parallel, in K/W, ready to be added to the other series
// resistances.
double resistenzaParete(const Batteria& b) { return std::log(b.De / b.Di) / (2 * pi * K_RAME * b.L * b.tubi); }

double efficaciaControcorrente(double ntu, double cr)
{
    // With equal capacity rates the general formula becomes 0 / 0; this is its limit, for example
    // 2 / 3 at ntu 2.
    if (std::fabs(1 - cr) < 1e-9)
        return ntu / (1 + ntu);
    const double e = std::exp(-ntu * (1 - cr));
    return (1 - e) / (1 - cr * e);
}

// Counter-cross flow of `ranghi` rows; acquaMin when the water has the smaller capacity rate.
double efficacia(int ranghi, double ntu, double cr, bool acquaMin)
{
    // Four or more rows are treated as pure counterflow.
    if (ranghi >= 4)
        return efficaciaControcorrente(ntu, cr);
    // Each row gets an equal part of the NTU and is rated as a cross-flow pass with the water
    // mixed and the air unmixed, which is why the formula depends on which side has the smaller
    // capacity rate. The passes are then joined in counterflow.
    const double n = ntu / ranghi;
    double passo = 0;
    if (cr < 1e-9)
        passo = 1 - std::exp(-n);
    else if (acquaMin)
        passo = 1 - std::exp(-(1 - std::exp(-cr * n)) / cr);
    else
        passo = (1 - std::exp(-cr * (1 - std::exp(-n)))) / cr;
    // The general expression would be 0 / 0 here. Two rows with passo 0.5 give 2 * 0.5 / 1.5 =
    // 0.667; a single row gives passo back, in this branch and in the one below.
    if (std::fabs(1 - cr) < 1e-9)
        return ranghi * passo / (1 + (ranghi - 1) * passo);
    const double r = std::pow((1 - passo * cr) / (1 - passo), ranghi);
    return (r - 1) / (r - cr);
}

} // namespace

// Rows of the shared property table secondary_fluids.csv (water: IAPWS-95,
// IAPWS 2008/2011; glycols: Melinder (2010) as CoolProp fits them).
const Fluido acqua{"water",
                   {{
                       {5, 999.9666, 4205.038, 0.5677937, 0.001518173},
                       {10, 999.7025, 4195.159, 0.5787774, 0.0013059},
                       {15, 999.1026, 4188.461, 0.5888017, 0.001137568},
                       {20, 998.2072, 4184.051, 0.5980124, 0.001001596},
                       {25, 997.0476, 4181.315, 0.6065161, 0.0008900225},
                       {30, 995.6495, 4179.82, 0.6143922, 0.0007972218},
                       {35, 994.0333, 4179.258, 0.6217003, 0.0007191256},
                       {40, 992.2164, 4179.415, 0.6284857, 0.0006527287},
                       {45, 990.2129, 4180.142, 0.6347834, 0.0005957693},
                       {50, 988.035, 4181.342, 0.6406211, 0.0005465163},
                       {55, 985.6931, 4182.957, 0.6460207, 0.0005036246},
                       {60, 983.1958, 4184.953, 0.6510003, 0.0004660351},
                       {65, 980.5508, 4187.322, 0.6555751, 0.0004329032},
                       {70, 977.7646, 4190.067, 0.6597583, 0.0004035482},
                       {75, 974.8429, 4193.203, 0.6635612, 0.0003774158},
                       {80, 971.7904, 4196.753, 0.6669943, 0.0003540507},
                       {85, 968.6114, 4200.744, 0.6700671, 0.0003330755},
                       {90, 965.3096, 4205.206, 0.6727886, 0.0003141753},
                   }}};
// The glycol tables cover 0 to 20 °C; beyond that the line of the last pair is extended. At 25 °C
// the viscosity here becomes 2 * 0.00166242 - 0.001924504 = 0.001400336.
const Fluido meg20{"MEG 20 %",
      {{
          {0, 1029.065, 3860.837, 0.4841417, 0.003177595},
          {5, 1028.095, 3869.502, 0.490217, 0.002659383},
          {10, 1026.942, 3878.296, 0.4961632, 0.002250401},
          {15, 1025.611, 3887.201, 0.5019795, 0.001924504},
          {20, 1024.104, 3896.199, 0.5076648, 0.00166242},
      }}};
const Fluido meg30{"MEG 30 %",
      {{
          {0, 1044.972, 3658.089, 0.4459228, 0.004297589},
          {5, 1043.47, 3673.379, 0.4507385, 0.003559243},
          {10, 1041.813, 3688.51, 0.4555075, 0.002982997},
          {15, 1040.003, 3703.471, 0.4602278, 0.002528511},
          {20, 1038.046, 3718.251, 0.4648972, 0.00216645},
      }}};
const Fluido meg40{"MEG 40 %",
      {{
          {0, 1060.386, 3434.21, 0.4099019, 0.005810662},
          {5, 1058.455, 3455.93, 0.4137581, 0.004756879},
          {10, 1056.388, 3477.313, 0.4176108, 0.003946511},
          {15, 1054.188, 3498.348, 0.4214574, 0.00331576},
          {20, 1051.861, 3519.02, 0.4252951, 0.002819131},
      }}};
const Fluido mpg20{"MPG 20 %",
      {{
          {0, 1020.081, 3935.929, 0.4711222, 0.004312432},
          {5, 1019.086, 3945.922, 0.4764746, 0.00349407},
          {10, 1017.863, 3956.075, 0.4817772, 0.002874716},
          {15, 1016.422, 3966.365, 0.4870251, 0.002399494},
          {20, 1014.777, 3976.769, 0.4922135, 0.002030081},
      }}};
const Fluido mpg30{"MPG 30 %",
      {{
          {0, 1031.56, 3802.641, 0.4284536, 0.007117109},
          {5, 1029.893, 3816.291, 0.4324164, 0.005569381},
          {10, 1028.035, 3829.907, 0.4364029, 0.004438421},
          {15, 1025.996, 3843.481, 0.4404086, 0.003598463},
          {20, 1023.785, 3857.004, 0.4444288, 0.002964976},
      }}};
const Fluido mpg40{"MPG 40 %",
      {{
          {0, 1042.35, 3641.564, 0.3878423, 0.01187944},
          {5, 1040.064, 3657.951, 0.3908878, 0.008981651},
          {10, 1037.616, 3674.274, 0.3939747, 0.006935225},
          {15, 1035.016, 3690.531, 0.3971003, 0.005462556},
          {20, 1032.273, 3706.723, 0.4002618, 0.004383781},
      }}};

Batteria::Batteria(const char* codice, double lunghezza, double altezza, int ranghi, int circuiti_, double passoAlette)
{
    const Geometria& g = geometria(codice);
    De = g.De / 1000;
    Di = g.Di / 1000;
    Pt = g.Pt / 1000;
    Pl = g.Pl / 1000;
    sp = g.sp / 1000;
    L = lunghezza / 1000;
    H = altezza / 1000;
    N = ranghi;
    circuiti = circuiti_;
    Fp = passoAlette / 1000;
    // Both lengths are still in mm here. A height of 500 with a pitch of 25 gives 20 tubes per
    // row, so 60 in three rows; heights between two multiples go to the nearest count.
    tubi = static_cast<int>(std::nearbyint(altezza / g.Pt)) * ranghi;
    // The fin collar lies around the tube and adds its thickness on both sides: 9.52 + 2 * 0.12 =
    // 9.76 mm for code 20.
    Dc = De + 2 * sp;
    const double profondita = ranghi * Pl;
    const double alette = L / Fp;
    // Both faces of each fin, less the holes for the tubes. The number of fins, L / Fp, is left
    // unrounded.
    A_alette = 2 * alette * (H * profondita - tubi * pi * Dc * Dc / 4);
    A_tubi = tubi * pi * Dc * (L - alette * sp);
    Ao = A_alette + A_tubi;
    Ai = tubi * pi * Di * L;
    // Free share of the face area. For code 20 with a 2 mm fin pitch it is 15.24 * 1.88 / (25 * 2)
    // = 0.573; the fin pitch must exceed the fin thickness.
    sigma = (Pt - Dc) * (Fp - sp) / (Pt * Fp);
    Dh = 4 * sigma * L * H * profondita / Ao;
}

Risultato valuta(const Batteria& b, double aria, double tAria, double urAria, double twIn, double portata,
                 const Fluido& fluido)
{
    const double wIn = umiditaAssoluta(tAria, urAria);
    const double rhoAria = P_ATM / (R_ARIA * (tAria + 273.15) * (1 + 1.607858 * wIn)) * (1 + wIn);
    // Dividing by 1 + wIn leaves the dry air flow, to which enthalpies and humidities refer; hAria
    // below gets the moist total again.
    const double mAria = aria / 3600 * rhoAria / (1 + wIn);
    const double cpUmida = CP_ARIA + wIn * CP_VAPORE;
    const double hIn = entalpia(tAria, wIn);
    const double ho = hAria(b, mAria * (1 + wIn));

    struct LatoAcqua {
        double m, cp, hi;
    };
    const auto latoAcqua = [&](double twOut) {
        // Properties are taken at the mean water temperature, so every new guess of twOut changes
        // the flow, cp and coefficient.
        const double tMedia = (twIn + twOut) / 2;
        const Acqua w = proprieta(fluido, tMedia);
        const double m = portata / 3600 * w.rho;
        return LatoAcqua{m, w.cp, hAcqua(b, m, tMedia, fluido)};
    };
    using Passo = std::tuple<double, double, double>; // q W, qs W, water out °C
    const auto secca = [&](double twOut) {
        const LatoAcqua w = latoAcqua(twOut);
        // Air film, tube wall and water film in series. A dry coil removes no moisture, so the
        // sensible duty returned equals the total.
        const double ua =
            1 / (1 / (etaSuperficie(b, ho) * ho * b.Ao) + resistenzaParete(b) + 1 / (w.hi * b.Ai));
        const double cAria = mAria * cpUmida, cAcqua = w.m * w.cp;
        const double cmin = std::min(cAria, cAcqua), cmax = std::max(cAria, cAcqua);
        const double q = efficacia(b.N, ua / cmin, cmin / cmax, cAcqua < cAria) * cmin * (tAria - twIn);
        return Passo{q, q, twIn + q / cAcqua};
    };
    const auto bagnata = [&](double twOut) {
        const LatoAcqua w = latoAcqua(twOut);
        // Slope of the saturation enthalpy curve between the water temperatures, in J/(kg K),
        // which lets the water side be expressed in enthalpy. With a rise of 0.05 K or less the
        // quotient would be ill-conditioned, so a 1 K span around twIn is used instead.
        const double cs = twOut - twIn > 0.05 ? (entalpiaSatura(twOut) - entalpiaSatura(twIn)) / (twOut - twIn)
                                              : entalpiaSatura(twIn + 0.5) - entalpiaSatura(twIn - 0.5);
        // Condensation raises the effective coefficient on the fins by cs / cpUmida, which lowers
        // their efficiency compared with the dry coil.
        const double etaO = etaSuperficie(b, ho * cs / cpUmida);
        // On an enthalpy basis this is in kg/s, so cAria is a plain mass flow and the water's
        // capacity rate is divided by cs.
        const double ua = 1 / (cpUmida / (etaO * ho * b.Ao) + cs * (resistenzaParete(b) + 1 / (w.hi * b.Ai)));
        const double cAria = mAria, cAcqua = w.m * w.cp / cs;
        const double cmin = std::min(cAria, cAcqua), cmax = std::max(cAria, cAcqua);
        const double q =
            efficacia(b.N, ua / cmin, cmin / cmax, cAcqua < cAria) * cmin * (hIn - entalpiaSatura(twIn));
        // Leaving air from the effective surface state.
        const double hOut = hIn - q / mAria;
        const double ntuO = etaO * ho * b.Ao / (mAria * cpUmida);
        // Finds the uniform saturated surface that would bring the air from hIn to hOut; the share
        // exp(-ntuO) of the air counts as passing it untouched. The leaving temperature then
        // follows from the same share.
        const double hSup = hIn - (hIn - hOut) / (1 - std::exp(-ntuO));
        const double tSup = tDaEntalpiaSatura(hSup);
        const double tOut = tSup + (tAria - tSup) * std::exp(-ntuO);
        return Passo{q, mAria * cpUmida * (tAria - tOut), twIn + q / (w.m * w.cp)};
    };
    const auto puntoFisso = [&](const auto& metodo) {
        // Starts from a 3 K rise and repeats until twOut moves by less than 1e-6 K; after 100
        // rounds the last values are returned as they are.
        double twOut = twIn + 3;
        double q = 0, qs = 0;
        for (int i = 0; i < 100; ++i) {
            double nuova = 0;
            std::tie(q, qs, nuova) = metodo(twOut);
            if (std::fabs(nuova - twOut) < 1e-6)
                break;
            twOut = nuova;
        }
        return Passo{q, qs, twOut};
    };
    // Water as warm as the air is still accepted; warmer water would mean heating, which these
    // formulas do not describe.
    if (twIn > tAria)
        throw std::invalid_argument("the method's heating coil is not ported");
    const Passo dry = puntoFisso(secca), wet = puntoFisso(bagnata);
    // Tuples compare by their first element, so the larger total duty decides. The sensible part
    // is then capped at the total, and the last field says whether the wet coil won.
    const auto [q, qs, twOut] = std::max(dry, wet);
    return {q / 1000, std::min(qs, q) / 1000, twOut, portata, std::get<0>(wet) > std::get<0>(dry)};
}

Risultato valutaATemperature(const Batteria& b, double aria, double tAria, double urAria, double twIn, double twOut,
                             const Fluido& fluido)
{
    // Positive while the water leaves too warm, meaning too little flow. The search relies on this
    // value falling as the flow grows.
    const auto scarto = [&](double portata) {
        return valuta(b, aria, tAria, urAria, twIn, portata, fluido).TwOut - twOut;
    };
    // Walks down from 100 m³/h in steps of 1.25 (80, 64, ...) until the water leaves too warm; the
    // solution then lies between basso and alto. Larger flows are not searched, and below 1e-3 the
    // temperature counts as out of reach.
    double alto = 100, basso = alto / 1.25;
    while (scarto(basso) <= 0) {
        alto = basso;
        basso /= 1.25;
        if (basso < 1e-3)
            throw std::runtime_error("no water flow leaves the coil at the temperature asked");
    }
    for (int i = 0; i < 60; ++i) {
        // The geometric mean halves the ratio of the limits, which suits a range of several
        // decades: between 64 and 80 it tries 71.55.
        const double medio = std::sqrt(basso * alto);
        (scarto(medio) > 0 ? basso : alto) = medio;
    }
    // Evaluated once more so that the duty, temperature and flow returned all belong to the same
    // final point.
    return valuta(b, aria, tAria, urAria, twIn, std::sqrt(basso * alto), fluido);
}

} // namespace metodo
