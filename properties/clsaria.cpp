#include "clsaria.h"
#include "platform/basic/vbnum.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace properties {

using platform::vb::CSng;

namespace {

constexpr double eps = 0.62198;
constexpr double nonDato = -100.0;
constexpr int maxPassi = 200; // every search here settles within a few dozen steps

bool eNonDato(double tw) { return std::bit_cast<std::uint64_t>(tw) == std::bit_cast<std::uint64_t>(nonDato); }

// Humidity ratio of a vapour pressure at total pressure p; false when the
// vapour pressure reaches it.
bool rapporto(double pw, double p, double& x)
{
    if (!(p - pw > 0))
        return false;
    x = eps * pw / (p - pw);
    return true;
}

} // namespace

double clsAria::get_P_by_alt() const
{
    const double z = Altitude;
    return 101325 * (1 + (5.4e-9 * z * z - 0.0001185 * z));
}

double clsAria::get_Pws_by_Tb_p(double t) const
{
    const double T = t + 273.15;
    return std::pow(2.71828182845905, -5800.2206 / T + 1.3914993 - 0.048640239 * T + 4.1764768e-5 * T * T
                                          - 1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
}

double clsAria::get_Pws_by_Tb_m(double t) const
{
    const double T = t + 273.15;
    return std::pow(2.71828182845905, -5674.5359 / T + 6.3925247 - 0.009677843 * T + 6.2215701e-7 * T * T
                                          + 2.0747825e-9 * T * T * T - 9.484024e-13 * T * T * T * T
                                          + 4.1635019 * std::log(T));
}

double clsAria::getPW(double T) const
{
    if (T >= 273.15)
        return std::exp(-5800.2206 / T + 1.3914993 - 0.048640239 * T + 4.1764768e-5 * T * T
                        - 1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
    return std::exp(-5674.5359 / T + 6.3925247 - 0.009677843 * T + 6.2215701e-7 * T * T + 2.0747825e-9 * T * T * T
                    - 9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T));
}

double clsAria::get_Ws_by_Tb_alt(double t) const
{
    const double pws = t >= 0 ? get_Pws_by_Tb_p(t) : get_Pws_by_Tb_m(t);
    double x = 0;
    return rapporto(pws, get_P_by_alt(), x) ? x : 0;
}

double clsAria::getX_TBS_Ur(double t, double frazione) const
{
    const double pws = t >= 0 ? get_Pws_by_Tb_p(t) : get_Pws_by_Tb_m(t);
    const double pw = pws * frazione;
    const double diff = std::fabs(get_P_by_alt() - pw);
    return diff > 0 ? eps * pw / diff : 0;
}

float clsAria::getX_T_Ur(double t, double ur) const
{
    double x = 0;
    return rapporto(getPW(t + 273.15) * ur / 100, get_P_by_alt(), x) ? CSng(x) : 0.0f;
}

float clsAria::getUR_T_X(double t, double x) const
{
    const float pw = CSng(get_P_by_alt() * x / (x + eps));
    const float pws = CSng(getPW(t + 273.15));
    return CSng(pw / pws * 100);
}

float clsAria::getUr(double t, double h_kJ) const
{
    const double p = get_P_by_alt();
    const double x = (h_kJ - t) / (1.805 * t + 2501);
    const double pws = getPW(t + 273.15);
    double xs = 0;
    if (!rapporto(pws, p, xs))
        return 0;
    const double mu = x / xs;
    const float r = CSng(mu / (1 - (1 - mu) * pws / p));
    return CSng(100 * r);
}

float clsAria::getUR_X(float t, float t1, float t2, float x1, float x2) const
{
    const float p = CSng(get_P_by_alt());
    const float m = CSng((x1 - x2) / (t1 - t2));
    const float x = CSng(m * t + (x1 - m * t1));
    const float pws = CSng(getPW(t + 273.15));
    if (!(p - pws > 0))
        return 0;
    const float xs = CSng(eps * pws / (p - pws));
    const float mu = x / xs;
    const float r = CSng(mu / (1 - (1 - mu) * pws / p));
    return CSng(100 * r);
}

double clsAria::getEntalpia(double t, double tw, double& ur, double& x) const
{
    const double p = get_P_by_alt();
    const double pws = getPW(t + 273.15);
    if (!eNonDato(tw)) {
        double xsW = 0, xs = 0;
        if (!rapporto(getPW(tw + 273.15), p, xsW) || !rapporto(pws, p, xs)) {
            x = 0;
            return 0;
        }
        const double xw = ((2501 - 2.381 * tw) * xsW - (t - tw)) / (2501 + 1.805 * t - 4.186 * tw);
        const double mu = xw / xs;
        ur = 100 * mu / (1 - (1 - mu) * pws / p);
    }
    if (!rapporto(pws * ur / 100, p, x)) {
        x = 0;
        return 0;
    }
    return (t + x * (2501 + 1.805 * t)) / 4.186;
}

double clsAria::getEntalpia(double t, double tw) const
{
    double ur = 0, x = 0;
    return getEntalpia(t, tw, ur, x);
}

double clsAria::getEntalpiaUR(double t, double ur) const
{
    double x = 0;
    return getEntalpia(t, nonDato, ur, x);
}

float clsAria::getH_T_X(double t, double x) const { return CSng(t + x * (2501 + 1.805 * t)); }

double clsAria::getX_T_H(double t, double h) const { return (4.186 * h - t) / (1.805 * t + 2501); }

float clsAria::getTBS_H_X(double h, double x) const { return CSng((4.186 * h - 2501 * x) / (1.805 * x + 1)); }

float clsAria::getH_T_Ur(double t, double ur) const
{
    const double x = getX_TBS_Ur(t, ur / 100);
    return CSng(0.24 * t + (595 + 0.46 * t) * x);
}

double clsAria::getTBU(double h) const
{
    float hb = CSng(1.8 * (h + 4.27));
    if (hb < 0.2f)
        hb = 0.2f;
    const float L = CSng(std::log(hb));
    double f;
    if (hb <= 11.758f)
        f = 0.9731 * L * L * L + 1.3601 * L * L + 3.4841 * L - 31.396;
    else
        f = (30.9185 - 32) - 39.682 * L + 20.5841 * L * L - 1.758 * L * L * L;
    return CSng(f) / 1.8;
}

double clsAria::getTBU1(double t, double h) const
{
    double a = -50, b = t, m = (a + b) / 2;
    for (int passo = 0; passo < maxPassi; ++passo) {
        m = (a + b) / 2;
        const double hw = getEntalpia(t, m);
        if (!(std::fabs(h - hw) > 0.01 && std::fabs(b - a) >= 0.01))
            break;
        if (h > hw)
            a = m;
        else
            b = m;
    }
    return m;
}

double clsAria::getTBU2(double h) const
{
    double a = -50, b = 80, m = (a + b) / 2;
    for (int passo = 0; passo < maxPassi; ++passo) {
        m = (a + b) / 2;
        const double hs = getEntalpiaUR(m, 100);
        if (!(std::fabs(h - hs) > 0.01 && std::fabs(b - a) >= 0.01))
            break;
        if (h > hs)
            a = m;
        else
            b = m;
    }
    return m;
}

double clsAria::getTBS_UR_X(double ur, double x) const
{
    double a = -50, b = 70, m = (a + b) / 2;
    for (int passo = 0; passo < maxPassi; ++passo) {
        m = (a + b) / 2;
        double urM = ur, xm = 0;
        getEntalpia(m, nonDato, urM, xm);
        if (!(std::fabs(xm - x) >= 1e-10 && std::fabs(a - b) >= 1e-10))
            break;
        if (xm > x)
            b = m;
        else
            a = m;
    }
    return m;
}

float clsAria::getTr_X(double x) const
{
    const float pw = CSng(get_P_by_alt() * x / (x + eps));
    float a = -50, b = 80, m = (a + b) / 2;
    for (int passo = 0; passo < maxPassi; ++passo) {
        m = (a + b) / 2;
        const float pws = CSng(getPW(m + 273.15));
        if (std::fabs(pw - pws) < 0.01f || std::fabs(b - a) < 0.01f)
            break;
        if (pw > pws)
            a = m;
        else
            b = m;
    }
    return m;
}

float clsAria::getTBS_H_UR(double h, float ur, float inferiore, float superiore) const
{
    float a = inferiore, b = superiore;
    for (int passo = 0; passo < maxPassi; ++passo) {
        const float m = (a + b) / 2;
        const double hm = getEntalpiaUR(m, ur);
        if (std::fabs(hm - h) < 0.001)
            return m;
        if (std::fabs(m - inferiore) < 0.001f || std::fabs(m - superiore) < 0.001f)
            return static_cast<float>(nonDato);
        if (hm > h)
            b = m;
        else
            a = m;
    }
    return static_cast<float>(nonDato);
}

double clsAria::getTBS_TBU_UR(double tw, double ur, double& x) const
{
    // Without a bound this search never ends when no dry bulb between tw and
    // 80 °C has the RH asked for; it then gives "no result".
    double a = tw, b = 80;
    for (int passo = 0; passo < maxPassi && std::fabs(b - a) >= 1e-9; ++passo) {
        const double m = (a + b) / 2;
        double urM = 0;
        getEntalpia(m, tw, urM, x);
        if (std::fabs(ur - urM) < 0.01)
            return m;
        if (ur < urM)
            a = m;
        else
            b = m;
    }
    return nonDato;
}

double clsAria::getTBS_TBU_X(double tw, double x, double& ur, bool& errore) const
{
    double a = tw, b = 70, m = tw;
    int valutazioni = 0;
    while (true) {
        m = (a + b) / 2;
        double xm = 0;
        getEntalpia(m, tw, ur, xm);
        ++valutazioni;
        if (std::fabs(x - xm) < 0.0001 || valutazioni >= 21)
            break;
        if (x < xm)
            a = m;
        else
            b = m;
    }
    errore = valutazioni >= 21;
    return m;
}

double clsAria::getTBS_ST_X(double st, double x, double tin, double hin) const
{
    if (st <= 0)
        return 0;
    const double xin = getX_T_H(tin, hin);
    double a = -30, b = hin;
    if (x > xin) {
        a = hin;
        b = 100;
    }
    float t = 0;
    for (int valutazioni = 1; valutazioni <= 21; ++valutazioni) {
        const double h = (a + b) / 2;
        t = getTBS_H_X(h, x);
        const double d = (t - tin) * 0.24 / st;
        if (std::fabs(h - hin - d) < 0.001)
            break;
        if (h - hin > d)
            a = h;
        else
            b = h;
    }
    return t;
}

double clsAria::getTBS_ST_UR(double st, double ur, double tin, double hin) const
{
    if (st <= 0)
        return 0;
    double a = hin, b = 100;
    float t = 0;
    for (int valutazioni = 1; valutazioni <= 21; ++valutazioni) {
        const double h = (a + b) / 2;
        t = getTBS_H_UR(h, CSng(ur), -20, 70);
        const double d = (t - tin) * 0.24 / st;
        if (std::fabs(h - hin - d) < 0.001)
            break;
        if (h - hin > d)
            b = h;
        else
            a = h;
    }
    return t;
}

double clsAria::getUR_ST_TBS(double st, double tin, double urIn, double tout) const
{
    if (st <= 0)
        return 0;
    const double hin = 4.186 * getEntalpiaUR(tin, urIn);
    const double hout = hin + (tout - tin) * 0.24 * 4.186 / st;
    return getUr(CSng(tout), hout);
}

void clsAria::getMiscela(float q1, float q2, float t0, float ur0, float t1, float ur1, float& tm, float& urm) const
{
    const float x0 = getX_T_Ur(t0, ur0);
    const float x1 = getX_T_Ur(t1, ur1);
    float xm = x0;
    tm = t0;
    if (q2 > 0) {
        const float r = q1 / (q1 + q2);
        tm = t1 + r * (t0 - t1);
        xm = x1 + r * (x0 - x1);
    }
    const float hm = getH_T_X(tm, xm);
    urm = getUr(tm, hm);
}

float clsAria::get_Vs(float t, float ur) const
{
    // The humidity ratio is the sea-level one, whatever the altitude.
    clsAria livelloMare;
    double urS = ur, x = 0;
    livelloMare.getEntalpia(t, nonDato, urS, x);
    const float k = CSng(-6.0 / 13.0);
    const float s = CSng(k * (1000 * x) + 27);
    const float d = CSng(t - s);
    float vb = CSng(0.85 + d / 360.0);
    if (vb > 1)
        vb = 1;
    const float rho = CSng(std::pow(1 - 0.0000306 * Altitude, 4.256) / vb);
    return CSng(1 / rho);
}

float clsAria::getDensita(float t, float ur) const { return CSng(1 / get_Vs(t, ur)); }

float clsAria::getVDinamica(float t) const
{
    return CSng((17.06044 + 0.04828736 * t - 4.018442e-5 * t * t + 8.69048e-8 * t * t * t
                 - 1.265626e-10 * t * t * t * t)
                / 1e6);
}

float clsAria::getConduttivita(float t) const { return CSng(0.017 + (0.0073 / 85) * (t + 70)); }

float clsAria::getCaloreSpecifico(float t) const
{
    return CSng(1000 * (1.006156 + 1.01051e-5 * t + 1.72963e-7 * t * t - 2.979734e-10 * t * t * t
                        + 5.240699e-13 * t * t * t * t));
}

float clsAria::getCaloreSpecificoVapore(float t) const
{
    return CSng(1000 * (1.836906 + 0.0002232598 * t + 8.402695e-8 * t * t));
}

float clsAria::getHSens(float tin, float, float tout, float urOut) const
{
    double ur = urOut, x = 0;
    getEntalpia(tout, nonDato, ur, x);
    return CSng(getCaloreSpecifico(tin) * tin + x * (2500500 + getCaloreSpecificoVapore(tin) * tin));
}

void clsAria::calcoloPuntoDiagramma(double& tbs, double& tbu, double& ur, int modo) const
{
    double x = 0;
    switch (modo) {
    case 1:
        tbs = getTBS_TBU_UR(tbu, ur, x);
        break;
    case 2: {
        if (ur > 100)
            ur = 100;
        if (ur < 0)
            ur = 0;
        const double h = getEntalpiaUR(tbs, ur);
        tbu = getTBU1(tbs, h);
        break;
    }
    case 3: {
        if (tbu > tbs)
            tbu = tbs;
        const double h = getEntalpia(tbs, tbu);
        ur = getUr(tbs, 4.186 * h);
        break;
    }
    default:
        break;
    }
}

} // namespace properties
