// The refrigerant and steam side of finned-coil tubes: coefficients,
// two-phase pressure drop, velocities, on the geometry and the main coil
// record of the coil being rated.
#include "tuborefrigerante.h"
#include "datibatteria.h"
#include "platform/basic/vberror.h"
#include "properties/modrefr.h"

#include <cmath>

namespace exchangers {

using properties::DLRefr;
using properties::DVRefr;
using properties::RMULRefr;
using properties::RMUVRefr;

using platform::VbError;
using platform::vb::CSng;

double KRigaturaTubo = 0;
double ERigaturaTubo = 0;
double dpfFactorTubo = 0;

namespace {

double dividi(double a, double b)
{
    if (b == 0)
        throw VbError(VbError::DivisionByZero, "Division by zero");
    return a / b;
}

double sezioneTubo()
{
    const double r = getDi() / 2000.0;
    return 3.1415926 * r * r;
}

float coefficienteBase(double G, Integer n)
{
    return CSng(getDi() / 11.9 * std::pow(dividi(G, n), ERigaturaTubo) * KRigaturaTubo);
}

// Friction factor: two straight lines in log-log co-ordinates that meet at (9000, 0.008).
double attrito(double Re)
{
    static const double mBasso = (std::log(0.008) - std::log(0.011)) / (std::log(9000.0) - std::log(3000.0));
    static const double mAlto = (std::log(0.0025) - std::log(0.008)) / (std::log(1e7) - std::log(9000.0));
    const double m = Re < 9000 ? mBasso : mAlto;
    return std::exp(std::log(0.008) + m * (std::log(Re) - std::log(9000.0)));
}

// Two-phase multiplier against the Martinelli parameter, log-log segments.
double moltiplicatore(double X)
{
    struct Punto {
        double X, phi;
    };
    static constexpr Punto p[] = {{0.02, 5000}, {0.032, 2000}, {0.05, 700}, {0.1, 350}, {1, 19}, {10, 3}, {100, 1.3}};
    int s = 0; // segment from p[s] to p[s + 1]
    while (s < 5 && X >= p[s + 1].X)
        ++s;
    const double m = (std::log(p[s + 1].phi) - std::log(p[s].phi)) / (std::log(p[s + 1].X) - std::log(p[s].X));
    return std::exp(std::log(p[s].phi) + m * (std::log(X) - std::log(p[s].X)));
}

} // namespace

float getVelGas(double m, Integer n) { return CSng(dividi(dividi(m, n), DVRefr * sezioneTubo() * 3600)); }

float getVelLiquido(double m, Integer n) { return CSng(dividi(dividi(m, n), DLRefr * sezioneTubo() * 3600)); }

double getAlfaEvaporazione(double, double G, Integer, Integer n)
{
    float k = coefficienteBase(G, n);
    k = CSng(k * 1.18);
    if (Batteria.Refrigerante == "R717")
        k = CSng(k * 5.5);
    k = CSng(Batteria.nCircolazione * k);
    Batteria.alfaInterno = k;
    return k;
}

double getAlfaCondensazione(double G, Integer, Integer n)
{
    float k = CSng(coefficienteBase(G, n) * 0.75);
    if (Batteria.Refrigerante == "R717")
        k = CSng(k * 5.5);
    else if (Batteria.Refrigerante == "R404A")
        k = CSng(k * 0.75);
    Batteria.alfaInterno = k;
    return k;
}

float getDpRefrigerante(double G, Integer ranghi, Integer circuiti, Integer L, Integer tubiRango)
{
    const float Di = getDi();
    const float D = CSng(Di / 1000.0);
    const double xin = 1 - dividi(Batteria.effettoFrigorifero, Batteria.caloreLatente);
    const double xm = (xin + 1) / 2;
    if (Batteria.nCircolazione == 0)
        Batteria.nCircolazione = 1;
    const double nc = Batteria.nCircolazione;
    // No flow, no drop: the friction lines have no value at a Reynolds number of 0.
    if (G <= 0)
        return 0;
    const double Gv = xm * G / nc;
    const double Gl = nc > 1 ? G - Gv : (1 - xm) * G;

    const double vV = getVelGas(Gv, circuiti);
    const double ReV = dividi(vV * DVRefr * D, RMUVRefr);
    const double vL = getVelLiquido(Gl, circuiti);
    const double ReL = dividi(DLRefr * vL * D, RMULRefr);
    const double fV = attrito(ReV), fL = attrito(ReL);

    const double Lc = Di < 11 ? 0.35 : (Di < 14 ? 0.40 : 0.42);
    const Integer tubi = platform::vb::checkedInteger(static_cast<long long>(ranghi) * tubiRango);
    const double nb = std::floor(dividi(tubi, circuiti));
    const float Leq = CSng((nb - 1) * Lc + nb * L / 1000.0);

    const double hV = dividi(2 * fV * DVRefr * vV * vV * Leq, 9.81 * D);
    const double hL = dividi(2 * fL * DLRefr * vL * vL * Leq, 9.81 * D);
    const double X = std::sqrt(dividi(hL, hV));
    const double dpF = moltiplicatore(X) * hL / 100;

    const float qa = CSng(DLRefr / 1000 * G / 3600);
    const double va = velocitaTubi(qa, circuiti);
    const double dpA = va * va * DLRefr / 19.62
                       * std::fabs(dividi(Batteria.effettoFrigorifero, Batteria.caloreLatente))
                       * (dividi(DLRefr, DVRefr) - 1) / 100;
    return CSng((dpF + dpA) * (Batteria.Refrigerante == "R717" ? 0.38 : 0.5));
}

float getDpVapore(double q, Integer L, Integer n, Integer t, double s)
{
    const float lunghezza = CSng(L * static_cast<double>(t) / 1000 + 0.3 * t);
    const float prodotto = CSng(1.115e-8 * std::pow(dividi(q, n), 1.7762) * lunghezza * std::pow(9.3 / 2, 4.5)
                                / std::pow(getDi() / 2.0, 4.5));
    return CSng((4.547506 - 0.872255 * std::log(s)) * prodotto);
}

} // namespace exchangers
