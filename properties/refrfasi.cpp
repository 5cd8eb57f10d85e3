// Superheated vapour and subcooled liquid of the refrigerant data object: a
// cubic in pressure within each temperature block of the table, then a cubic
// in temperature through four blocks, closed by the dew point (vapour) or the
// bubble point (liquid) at the pressure.
#include "refrdati.h"

#include <algorithm>

namespace properties {

using platform::vb::CSng;
using F = cls_Refr_PuntiFase;
using R = cls_Refr_DatiRefrigerante;

bool R::trovaBlocco(const std::vector<F>& righe, const std::vector<Single>& temperature, const std::vector<int>& inizi,
                    Single T, int& inizio, int& fine)
{
    if (righe.empty())
        return false;
    // The lowest table temperature at or above T; the last block above the table.
    auto it = std::lower_bound(temperature.begin(), temperature.end(), T);
    std::size_t k = static_cast<std::size_t>(it - temperature.begin());
    if (k == temperature.size())
        k = temperature.size() - 1;
    inizio = inizi[k];
    fine = inizi[k + 1] - 1;
    return true;
}

bool R::trovaBloccoVapore(Single T, int& inizio, int& fine) const
{
    return trovaBlocco(vVapore, vTVapore, iniziVapore, T, inizio, fine);
}

bool R::trovaBloccoLiquido(Single T, int& inizio, int& fine) const
{
    return trovaBlocco(vLiquido, vTLiquido, iniziLiquido, T, inizio, fine);
}

// A cubic in pressure through four rows of the block of table temperature T:
// P from the second row of the window up to the third, the first or last four
// rows outside. A block of fewer than four rows is fitted through the rows it
// has, never through rows of another temperature.
double R::bloccoFit(const std::vector<F>& righe, const std::vector<Single>& temperature, const std::vector<int>& inizi,
                    ColonnaFase y, Single P, Single T) const
{
    int inizio = 0, fine = 0;
    if (!trovaBlocco(righe, temperature, inizi, T, inizio, fine))
        return 0;
    auto p = [&](int i) { return righe[static_cast<std::size_t>(i - 1)].P; };
    const int m = fine - inizio + 1;
    int s = inizio;
    if (m > 4) {
        if (P < p(inizio + 3)) {
            s = inizio;
        } else if (P > p(fine - 3)) {
            s = fine - 3;
        } else {
            s = fine - 4; // P equal to the pressure of row fine - 3: the window around it
            for (int i = inizio + 4; i <= fine - 3; ++i)
                if (P < p(i)) {
                    s = i - 2;
                    break;
                }
        }
    }
    const int n = std::min(m, 4);
    Single vx[4], vy[4];
    for (int j = 0; j < n; ++j) {
        vx[j] = p(s + j);
        vy[j] = righe[static_cast<std::size_t>(s + j - 1)].*y;
    }
    return polinomioPunti(vx, vy, n, P).value_or(0);
}

double R::bloccoVapore(ColonnaFase y, Single P, Single T) const
{
    return bloccoFit(vVapore, vTVapore, iniziVapore, y, P, T);
}

double R::bloccoLiquido(ColonnaFase y, Single P, Single T) const
{
    return CSng(bloccoFit(vLiquido, vTLiquido, iniziLiquido, y, P, T));
}

namespace {

// Position (1-based) of the first table temperature above t; n when none.
int primaSopra(const std::vector<Single>& temperature, double t)
{
    const auto it = std::upper_bound(temperature.begin(), temperature.end(), t,
                                     [](double a, Single b) { return a < static_cast<double>(b); });
    return it == temperature.end() ? static_cast<int>(temperature.size())
                                   : static_cast<int>(it - temperature.begin()) + 1;
}

} // namespace

// The last table temperature at or below T and the three above it (the last
// four near the top of the table); the dew point replaces the first when that
// one lies below the dew temperature, or when T lies below the table.
Single R::gas(ColonnaFase y, Saturo saturo, Single P, Single T)
{
    const int nV = static_cast<int>(vTVapore.size());
    if (nV == 0)
        return 0;
    const int k = primaSopra(vTVapore, T);
    const int s = std::min(k - 1, nV - 3);
    auto tV = [&](int i) { return vTVapore[static_cast<std::size_t>(i - 1)]; };
    Single vx[4], vy[4];
    int n = 0;
    const double td = TDew(P);
    if (s <= 0 || tV(s) < td) {
        vx[n] = CSng(td);
        vy[n++] = CSng((this->*saturo)(P));
    } else {
        vx[n] = tV(s);
        vy[n++] = CSng(bloccoVapore(y, P, tV(s)));
    }
    for (int j = 1; j <= 3; ++j)
        if (s + j >= 1 && s + j <= nV) { // a table of fewer than three temperatures fits what it has
            vx[n] = tV(s + j);
            vy[n++] = CSng(bloccoVapore(y, P, tV(s + j)));
        }
    return CSng(polinomioPunti(vx, vy, n, T).value_or(0));
}

// Three table temperatures at or below T and, above them, the next one while
// it lies below the bubble temperature, or else the bubble point. Below the
// third table temperature the fit uses the table temperatures there are.
Single R::liquido(ColonnaFase y, Saturo saturo, Single P, Single T, bool chiudeSullaBolla)
{
    const int nL = static_cast<int>(vTLiquido.size());
    if (nL == 0)
        return 0;
    auto tL = [&](int i) { return vTLiquido[static_cast<std::size_t>(i - 1)]; };
    const int k = primaSopra(vTLiquido, T);
    const Single tb = CSng(TBubble(P));
    Single x3 = tb;
    Single y3 = CSng((this->*saturo)(P));
    if (tL(k) < tb) {
        x3 = tL(k);
        y3 = CSng(bloccoLiquido(y, P, tL(k)));
    }
    int s = k - 3;
    if (s + 2 >= 1 && x3 == tL(s + 2))
        s -= 1;
    if (chiudeSullaBolla) {
        x3 = tb;
        y3 = CSng((this->*saturo)(P));
    }
    Single vx[4], vy[4];
    int n = 0;
    for (int j = 0; j <= 2; ++j)
        if (s + j >= 1) {
            vx[n] = tL(s + j);
            vy[n++] = CSng(bloccoLiquido(y, P, tL(s + j)));
        }
    vx[n] = x3;
    vy[n++] = y3;
    return CSng(polinomioPunti(vx, vy, n, T).value_or(0));
}

// Searches up from the dew point: the window of four table temperatures
// moves up while its top value has not reached the target (sale: value
// below it; otherwise above it), then t is the cubic of temperature against
// the fitted column. primaSotto starts from the last table temperature at or
// below the dew temperature.
Single R::temperaturaGas(ColonnaFase y, Saturo saturo, Single P, Single obiettivo, bool sale, bool primaSotto)
{
    const int nV = static_cast<int>(vTVapore.size());
    if (nV < 4)
        return 0;
    auto tV = [&](int i) { return vTVapore[static_cast<std::size_t>(i - 1)]; };
    const Single td = CSng(TDew(P));
    int k = primaSopra(vTVapore, td);
    if (primaSotto && tV(k) > td)
        k -= 1;
    bool mosso = false;
    while (k < nV - 3) {
        const double alto = bloccoVapore(y, P, tV(std::min(k + 3, nV)));
        if (!(sale ? alto < obiettivo : alto > obiettivo))
            break;
        ++k;
        mosso = true;
    }
    k = std::min(k, nV - 3);
    Single vx[4], vy[4];
    if (!mosso) {
        vx[0] = CSng((this->*saturo)(P));
        vy[0] = td;
    } else {
        vx[0] = CSng(bloccoVapore(y, P, tV(k)));
        vy[0] = tV(k);
    }
    for (int j = 1; j <= 3; ++j) {
        vx[j] = CSng(bloccoVapore(y, P, tV(k + j)));
        vy[j] = tV(k + j);
    }
    return CSng(polinomioPunti(vx, vy, 4, obiettivo).value_or(0));
}

Single R::HGas(Single P, Single T) { return gas(&F::H, &R::HvSat, P, T); }
Single R::SGas(Single P, Single T) { return gas(&F::S, &R::SvSat, P, T); }
Single R::DGas(Single P, Single T) { return gas(&F::d, &R::DvSat, P, T); }
Single R::CPGas(Single P, Single T) { return gas(&F::Cp, &R::CPvSat, P, T); }
Single R::lGas(Single P, Single T) { return gas(&F::l, &R::lvSat, P, T); }
Single R::vGas(Single P, Single T) { return gas(&F::v, &R::vvSat, P, T); }
Single R::CvGas(Single P, Single T) { return gas(&F::Cv, &R::CvvSat, P, T); }

Single R::HLiq(Single P, Single T) { return liquido(&F::H, &R::HlSat, P, T, false); }
Single R::SLiq(Single P, Single T) { return liquido(&F::S, &R::SlSat, P, T, true); }
Single R::DLiq(Single P, Single T) { return liquido(&F::d, &R::DlSat, P, T, false); }
Single R::CpLiq(Single P, Single T) { return liquido(&F::Cp, &R::CPlSat, P, T, false); }
Single R::CvLiq(Single P, Single T) { return liquido(&F::Cv, &R::CvlSat, P, T, false); }
Single R::vLiq(Single P, Single T) { return liquido(&F::v, &R::vlSat, P, T, false); }
Single R::lLiq(Single P, Single T) { return liquido(&F::l, &R::llSat, P, T, false); }

Single R::TGas_by_H(Single P, Single H) { return temperaturaGas(&F::H, &R::HvSat, P, H, true, false); }
Single R::TGas_by_S(Single P, Single S) { return temperaturaGas(&F::S, &R::SvSat, P, S, true, true); }
Single R::TGas_by_D(Single P, Single Dens)
{
    const int nV = static_cast<int>(vTVapore.size());
    if (nV < 4)
        return 0;
    auto tV = [&](int i) { return vTVapore[static_cast<std::size_t>(i - 1)]; };
    const Single td = CSng(TDew(P));
    const int k = std::min(primaSopra(vTVapore, td), nV - 3);
    Single vx[4], vy[4];
    vx[0] = CSng(DvSat(P));
    vy[0] = td;
    for (int j = 1; j <= 3; ++j) {
        vx[j] = CSng(bloccoVapore(&F::d, P, tV(k + j)));
        vy[j] = tV(k + j);
    }
    return CSng(polinomioPunti(vx, vy, 4, Dens).value_or(0));
}

Single R::HGas_by_S(Single P, Single S) { return HGas(P, temperaturaGas(&F::S, &R::SvSat, P, S, true, false)); }
Single R::HGas_by_D(Single P, Single Dens) { return HGas(P, temperaturaGas(&F::d, &R::DvSat, P, Dens, false, false)); }
Single R::SGas_by_H(Single P, Single H) { return SGas(P, temperaturaGas(&F::H, &R::HvSat, P, H, true, false)); }
Single R::DGas_by_H(Single P, Single H) { return DGas(P, temperaturaGas(&F::H, &R::HvSat, P, H, true, false)); }

} // namespace properties
