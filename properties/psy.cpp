/*
 * Relates the state quantities of moist air through vapour pressure and humidity ratio. A
 * temperature gives a saturation pressure, the pressure gives a humidity ratio, and the enthalpy
 * is linear in that ratio. The inverse procedures solve the same relations algebraically or, at
 * fixed relative humidity, by bisection. The specific volume stands apart: it uses its own linear
 * formula and the site altitude instead of the fixed pressure.
 */
#include "psy.h"

#include <bit>
#include <cmath>

namespace properties {

using platform::vb::CSng;

platform::vb::Integer altitudine = 0;

namespace {

constexpr double p = 101325.0;
constexpr double eps = 0.62198; // molar mass of water / dry air
constexpr int maxPassi = 200;   // bisections in single precision settle long before

bool nonDato(double tw) { return std::bit_cast<std::uint64_t>(tw) == std::bit_cast<std::uint64_t>(psyNonDato); }

// Humidity ratio of a vapour pressure; false when it reaches the total pressure.
bool rapporto(double pw, double& x)
{
    // Written as a negated comparison so that a NaN pressure is refused too; x is then left
    // untouched.
    if (!(p - pw > 0))
        return false;
    x = eps * pw / (p - pw);
    return true;
}

} // namespace

double psyPws(double T)
{
    if (T >= 273.15)
        return std::exp(-5800.2206 / T + 1.3914993 - 0.048640239 * T + 4.1764768e-5 * T * T
                        - 1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
    return std::exp(-5674.5359 / T + 6.3925247 - 0.009677843 * T + 6.2215701e-7 * T * T + 2.0747825e-9 * T * T * T
                    - 9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T));
}

// RH is an input without a wet bulb and an output with one. Either way x is computed from RH at
// the end, so both paths share one formula. If saturation fails at t or tw, RH keeps the caller's
// value.
double psyEntalpia(double t, double tw, double& RH, double& x)
{
    const double pws = psyPws(t + 273.15);
    if (!nonDato(tw)) {
        double xsW = 0, xs = 0;
        if (!rapporto(psyPws(tw + 273.15), xsW) || !rapporto(pws, xs)) {
            x = 0;
            return 0;
        }
        // Energy balance at the wet bulb. With t = tw the denominator becomes 2501 - 2.381 * tw,
        // so xw equals xsW, mu is 1 and RH is 100.
        const double xw = ((2501 - 2.381 * tw) * xsW - (t - tw)) / (2501 + 1.805 * t - 4.186 * tw);
        const double mu = xw / xs;
        RH = 100 * mu / (1 - (1 - mu) * pws / p);
    }
    if (!rapporto(pws * RH / 100, x)) {
        x = 0;
        return 0;
    }
    return psyEntalpia_T_X(t, x);
}

double psyEntalpia(double t, double RH)
{
    double x = 0;
    return psyEntalpia(t, psyNonDato, RH, x);
}

float psyUR_T_X(double t, double x)
{
    // Inverse of rapporto, solved for the vapour pressure. The result is not capped, so a
    // supersaturated x gives more than 100.
    const float pw = CSng(p * x / (x + eps));
    const float pws = CSng(psyPws(t + 273.15));
    return CSng(pw / pws * 100);
}

float psyUR_T_H(float t, double h)
{
    const double x = (4.186 * h - t) / (1.805 * t + 2501);
    const double pws = psyPws(t + 273.15);
    double xs = 0;
    if (!rapporto(pws, xs))
        return 0;
    const double mu = x / xs;
    const float r = CSng(mu / (1 - (1 - mu) * pws / p));
    return CSng(100 * r);
}

double psyX_T_H(double t, double h) { return (4.186 * h - t) / (1.805 * t + 2501); }

double psyEntalpia_T_X(double t, double x) { return (t + x * (2501 + 1.805 * t)) / 4.186; }

double psyTBS_H_X(double h, double x) { return (4.186 * h - 2501 * x) / (1 + 1.805 * x); }

// Bisection that takes the enthalpy to rise with temperature between the bounds.
float psyTBS_H_UR(double h, float RH, float inferiore, float superiore)
{
    float a = inferiore, b = superiore;
    for (int passo = 0; passo < maxPassi; ++passo) {
        const float m = (a + b) / 2;
        const double hm = psyEntalpia(m, RH);
        if (std::fabs(hm - h) < 0.001)
            return m;
        // A midpoint this close to an original bound means the search has run to that end without
        // meeting h.
        if (std::fabs(m - inferiore) < 0.01f || std::fabs(m - superiore) < 0.01f)
            return static_cast<float>(psyNonDato);
        if (hm > h)
            b = m;
        else
            a = m;
    }
    return static_cast<float>(psyNonDato); // the enthalpy does not change monotonically here
}

double psyTBU(double h)
{
    const float hb = CSng(1.8 * (h + 4.27));
    // Saturated air has equal dry and wet bulbs, so the search at 100 per cent answers here,
    // before the logarithm meets values near or below zero.
    if (hb < 0.2f)
        return psyTBS_H_UR(h, 100, -40, 10);
    const float L = CSng(std::log(hb));
    double f;
    if (hb <= 11.758f)
        f = 0.9731 * L * L * L + 1.3601 * L * L + 3.4841 * L - 31.396;
    else
        f = (30.9185 - 32) - 39.682 * L + 20.5841 * L * L - 1.758 * L * L * L;
    return CSng(f) / 1.8;
}

float psyVs(float t, double x_gkg)
{
    // With x = 13 g/kg, s is 21, so air at 21 °C gives d = 0 and 0.85 m³/kg before the altitude
    // factor.
    const float k = CSng(-6.0 / 13.0);
    const float s = CSng(k * x_gkg + 27);
    const float d = CSng(t - s);
    const double vb = 0.85 + 0.00125 * d;
    if (vb > 1)
        return 1.0f;
    return CSng(vb / std::pow(1 - 0.0000226 * altitudine, 4.256));
}

} // namespace properties
