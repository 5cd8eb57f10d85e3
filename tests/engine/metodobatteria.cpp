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

// Water of the shared property table secondary_fluids.csv (IAPWS-95, IAPWS
// 2008/2011): °C, rho kg/m³, cp J/(kg K), k W/(m K), mu Pa s.
constexpr std::array<std::array<double, 5>, 18> ACQUA{{
    {5, 999.9666, 4205.038, 0.5677937, 0.001518173},   {10, 999.7025, 4195.159, 0.5787774, 0.0013059},
    {15, 999.1026, 4188.461, 0.5888017, 0.001137568},  {20, 998.2072, 4184.051, 0.5980124, 0.001001596},
    {25, 997.0476, 4181.315, 0.6065161, 0.0008900225}, {30, 995.6495, 4179.82, 0.6143922, 0.0007972218},
    {35, 994.0333, 4179.258, 0.6217003, 0.0007191256}, {40, 992.2164, 4179.415, 0.6284857, 0.0006527287},
    {45, 990.2129, 4180.142, 0.6347834, 0.0005957693}, {50, 988.035, 4181.342, 0.6406211, 0.0005465163},
    {55, 985.6931, 4182.957, 0.6460207, 0.0005036246}, {60, 983.1958, 4184.953, 0.6510003, 0.0004660351},
    {65, 980.5508, 4187.322, 0.6555751, 0.0004329032}, {70, 977.7646, 4190.067, 0.6597583, 0.0004035482},
    {75, 974.8429, 4193.203, 0.6635612, 0.0003774158}, {80, 971.7904, 4196.753, 0.6669943, 0.0003540507},
    {85, 968.6114, 4200.744, 0.6700671, 0.0003330755}, {90, 965.3096, 4205.206, 0.6727886, 0.0003141753},
}};

struct Acqua {
    double rho, cp, k, mu;
};

// Linear in the table's rows; past the last pair, the last pair's line.
Acqua acqua(double t)
{
    for (std::size_t i = 0; i + 1 < ACQUA.size(); ++i) {
        const auto& a = ACQUA[i];
        const auto& b = ACQUA[i + 1];
        if ((a[0] <= t && t <= b[0]) || i + 2 == ACQUA.size()) {
            const double x = (t - a[0]) / (b[0] - a[0]);
            return {a[1] + x * (b[1] - a[1]), a[2] + x * (b[2] - a[2]), a[3] + x * (b[3] - a[3]),
                    a[4] + x * (b[4] - a[4])};
        }
    }
    return {ACQUA[0][1], ACQUA[0][2], ACQUA[0][3], ACQUA[0][4]};
}

// Pa over liquid water (Hyland & Wexler 1983).
double pSaturazione(double t)
{
    const double T = t + 273.15;
    return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T - 1.4452093e-8 * T * T * T +
                    6.5459673 * std::log(T));
}

double umiditaAssoluta(double t, double ur)
{
    const double pw = ur / 100 * pSaturazione(t);
    return 0.621945 * pw / (P_ATM - pw);
}

double entalpia(double t, double w) { return 1006.0 * t + w * (2501000.0 + 1860.0 * t); } // J/kg

double entalpiaSatura(double t) { return entalpia(t, umiditaAssoluta(t, 100)); }

double tDaEntalpiaSatura(double h)
{
    double basso = -20, alto = 60;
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
    const double gMax = portataMassica / (b.sigma * b.L * b.H);
    const double re = gMax * b.Dc / MU_ARIA;
    const double n = b.N, lr = std::log(re);
    const double p3 = -0.361 - 0.042 * n / lr + 0.158 * std::log(n * std::pow(b.Fp / b.Dc, 0.41));
    const double p4 = -1.224 - 0.076 * std::pow(b.Pl / b.Dh, 1.42) / lr;
    const double p5 = -0.083 + 0.058 * n / lr;
    const double p6 = -5.735 + 1.21 * std::log(re / n);
    const double j = 0.086 * std::pow(re, p3) * std::pow(n, p4) * std::pow(b.Fp / b.Dc, p5) *
                     std::pow(b.Fp / b.Dh, p6) * std::pow(b.Fp / b.Pt, -0.93);
    return j * gMax * CP_ARIA / std::pow(PR_ARIA, 2.0 / 3);
}

// Overall surface efficiency at the fin coefficient h (Schmidt).
double etaSuperficie(const Batteria& b, double h)
{
    const double r = b.Dc / 2, xm = b.Pt / 2, xl = std::sqrt((b.Pt / 2) * (b.Pt / 2) + b.Pl * b.Pl) / 2;
    const double req = 1.27 * (xm / r) * std::sqrt(xl / xm - 0.3);
    const double phi = (req - 1) * (1 + 0.35 * std::log(req));
    const double mr = std::sqrt(2 * h / (K_ALLUMINIO * b.sp)) * r * phi;
    const double etaF = std::tanh(mr) / mr;
    return 1 - b.A_alette / b.Ao * (1 - etaF);
}

// Water-side coefficient, W/(m² K) (Gnielinski: laminar, transitional, turbulent).
double hAcqua(const Batteria& b, double portata, double t)
{
    const Acqua w = acqua(t);
    const double re = 4 * portata / b.circuiti / (pi * b.Di * w.mu);
    const double pr = w.mu * w.cp / w.k;
    const auto turbolento = [&](double r) {
        const double f = std::pow(0.79 * std::log(r) - 1.64, -2);
        return f / 8 * (r - 1000) * pr / (1 + 12.7 * std::sqrt(f / 8) * (std::pow(pr, 2.0 / 3) - 1));
    };
    const auto laminare = [&](double r) {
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
        const double gamma = (re - 2300) / (1e4 - 2300);
        nu = (1 - gamma) * laminare(2300) + gamma * turbolento(1e4);
    }
    return nu * w.k / b.Di;
}

double resistenzaParete(const Batteria& b) { return std::log(b.De / b.Di) / (2 * pi * K_RAME * b.L * b.tubi); }

double efficaciaControcorrente(double ntu, double cr)
{
    if (std::fabs(1 - cr) < 1e-9)
        return ntu / (1 + ntu);
    const double e = std::exp(-ntu * (1 - cr));
    return (1 - e) / (1 - cr * e);
}

// Counter-cross flow of `ranghi` rows; acquaMin when the water has the smaller capacity rate.
double efficacia(int ranghi, double ntu, double cr, bool acquaMin)
{
    if (ranghi >= 4)
        return efficaciaControcorrente(ntu, cr);
    const double n = ntu / ranghi;
    double passo = 0;
    if (cr < 1e-9)
        passo = 1 - std::exp(-n);
    else if (acquaMin)
        passo = 1 - std::exp(-(1 - std::exp(-cr * n)) / cr);
    else
        passo = (1 - std::exp(-cr * (1 - std::exp(-n)))) / cr;
    if (std::fabs(1 - cr) < 1e-9)
        return ranghi * passo / (1 + (ranghi - 1) * passo);
    const double r = std::pow((1 - passo * cr) / (1 - passo), ranghi);
    return (r - 1) / (r - cr);
}

} // namespace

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
    tubi = static_cast<int>(std::nearbyint(altezza / g.Pt)) * ranghi;
    Dc = De + 2 * sp;
    const double profondita = ranghi * Pl;
    const double alette = L / Fp;
    A_alette = 2 * alette * (H * profondita - tubi * pi * Dc * Dc / 4);
    A_tubi = tubi * pi * Dc * (L - alette * sp);
    Ao = A_alette + A_tubi;
    Ai = tubi * pi * Di * L;
    sigma = (Pt - Dc) * (Fp - sp) / (Pt * Fp);
    Dh = 4 * sigma * L * H * profondita / Ao;
}

Risultato valuta(const Batteria& b, double aria, double tAria, double urAria, double twIn, double portata)
{
    const double wIn = umiditaAssoluta(tAria, urAria);
    const double rhoAria = P_ATM / (R_ARIA * (tAria + 273.15) * (1 + 1.607858 * wIn)) * (1 + wIn);
    const double mAria = aria / 3600 * rhoAria / (1 + wIn);
    const double cpUmida = CP_ARIA + wIn * CP_VAPORE;
    const double hIn = entalpia(tAria, wIn);
    const double ho = hAria(b, mAria * (1 + wIn));

    struct LatoAcqua {
        double m, cp, hi;
    };
    const auto latoAcqua = [&](double twOut) {
        const double tMedia = (twIn + twOut) / 2;
        const Acqua w = acqua(tMedia);
        const double m = portata / 3600 * w.rho;
        return LatoAcqua{m, w.cp, hAcqua(b, m, tMedia)};
    };
    using Passo = std::tuple<double, double, double>; // q W, qs W, water out °C
    const auto secca = [&](double twOut) {
        const LatoAcqua w = latoAcqua(twOut);
        const double ua =
            1 / (1 / (etaSuperficie(b, ho) * ho * b.Ao) + resistenzaParete(b) + 1 / (w.hi * b.Ai));
        const double cAria = mAria * cpUmida, cAcqua = w.m * w.cp;
        const double cmin = std::min(cAria, cAcqua), cmax = std::max(cAria, cAcqua);
        const double q = efficacia(b.N, ua / cmin, cmin / cmax, cAcqua < cAria) * cmin * (tAria - twIn);
        return Passo{q, q, twIn + q / cAcqua};
    };
    const auto bagnata = [&](double twOut) {
        const LatoAcqua w = latoAcqua(twOut);
        const double cs = twOut - twIn > 0.05 ? (entalpiaSatura(twOut) - entalpiaSatura(twIn)) / (twOut - twIn)
                                              : entalpiaSatura(twIn + 0.5) - entalpiaSatura(twIn - 0.5);
        const double etaO = etaSuperficie(b, ho * cs / cpUmida);
        const double ua = 1 / (cpUmida / (etaO * ho * b.Ao) + cs * (resistenzaParete(b) + 1 / (w.hi * b.Ai)));
        const double cAria = mAria, cAcqua = w.m * w.cp / cs;
        const double cmin = std::min(cAria, cAcqua), cmax = std::max(cAria, cAcqua);
        const double q =
            efficacia(b.N, ua / cmin, cmin / cmax, cAcqua < cAria) * cmin * (hIn - entalpiaSatura(twIn));
        // Leaving air from the effective surface state.
        const double hOut = hIn - q / mAria;
        const double ntuO = etaO * ho * b.Ao / (mAria * cpUmida);
        const double hSup = hIn - (hIn - hOut) / (1 - std::exp(-ntuO));
        const double tSup = tDaEntalpiaSatura(hSup);
        const double tOut = tSup + (tAria - tSup) * std::exp(-ntuO);
        return Passo{q, mAria * cpUmida * (tAria - tOut), twIn + q / (w.m * w.cp)};
    };
    const auto puntoFisso = [&](const auto& metodo) {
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
    if (twIn > tAria)
        throw std::invalid_argument("the method's heating coil is not ported");
    const Passo dry = puntoFisso(secca), wet = puntoFisso(bagnata);
    const auto [q, qs, twOut] = std::max(dry, wet);
    return {q / 1000, std::min(qs, q) / 1000, twOut, portata, std::get<0>(wet) > std::get<0>(dry)};
}

Risultato valutaATemperature(const Batteria& b, double aria, double tAria, double urAria, double twIn, double twOut)
{
    const auto scarto = [&](double portata) { return valuta(b, aria, tAria, urAria, twIn, portata).TwOut - twOut; };
    double alto = 100, basso = alto / 1.25;
    while (scarto(basso) <= 0) {
        alto = basso;
        basso /= 1.25;
        if (basso < 1e-3)
            throw std::runtime_error("no water flow leaves the coil at the temperature asked");
    }
    for (int i = 0; i < 60; ++i) {
        const double medio = std::sqrt(basso * alto);
        (scarto(medio) > 0 ? basso : alto) = medio;
    }
    return valuta(b, aria, tAria, urAria, twIn, std::sqrt(basso * alto));
}

} // namespace metodo
