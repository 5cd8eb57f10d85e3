// Loading, saturation windows and saturation getters of the refrigerant data
// object.
#include "refrdati.h"

#include "frame/core/clsutilities.h"
#include "platform/basic/vberror.h"

#include <cmath>

namespace properties {

using platform::vb::CSng;
using S = cls_Refr_PuntiSaturazione;

std::optional<double> polinomioPunti(const Single* vx, const Single* vy, int n, double x)
{
    // Four points go to the common cubic helper, whose failure becomes an empty result.
    if (n == 4) {
        double a = 0, b = 0, c = 0, d = 0;
        if (!frame::utilita.cubica(vx, vy, a, b, c, d))
            return std::nullopt;
        return a * std::pow(x, 3) + b * std::pow(x, 2) + c * x + d;
    }
    if (n < 1 || n > 4)
        return std::nullopt;
    // Lagrange form through the points there are.
    double somma = 0;
    // For points (1, 10) and (3, 20) at x = 2 the terms are 5 and 10, giving 15. A single point
    // gives its own y for every x.
    for (int i = 0; i < n; ++i) {
        double termine = vy[i];
        for (int j = 0; j < n; ++j) {
            if (j == i)
                continue;
            if (vx[i] == vx[j])
                return std::nullopt;
            termine *= (x - vx[j]) / (static_cast<double>(vx[i]) - vx[j]);
        }
        somma += termine;
    }
    return somma;
}

// The row order asked for in the queries is essential: the window search compares neighbouring
// saturation rows, and the phase blocks need equal temperatures side by side.
void cls_Refr_DatiRefrigerante::loadDati(const platform::dao::Database& dbRefr)
{
    // Positions are 16-bit: a refrigerant holds at most 32767 rows per table.
    auto controlla = [](std::size_t n) {
        if (n > 32767)
            throw platform::VbError(platform::VbError::Overflow, "Troppe righe per il refrigerante");
    };
    vSaturazione.clear();
    {
        auto rs = dbRefr.openQuery("SELECT * FROM Saturazione WHERE Refrigerante = ? ORDER BY TDew, P", {Refrigerante});
        for (; !rs.eof(); rs.moveNext()) {
            S riga;
            riga.loadDati(rs);
            // Rows arrive by rising dew temperature, so the first one supplies the lower limits,
            // while maxP is overwritten until the last row has set it.
            if (vSaturazione.empty()) {
                minH = riga.Hl;
                maxH = riga.Hv;
                minP = riga.P;
            }
            maxP = riga.P;
            vSaturazione.push_back(riga);
            controlla(vSaturazione.size());
        }
    }
    // Splits a phase table into blocks of equal temperature: temperature[k] is the temperature of
    // block k and inizi[k] the 1-based position of its first row.
    auto carica = [&](const char* tabella, std::vector<cls_Refr_PuntiFase>& righe, std::vector<Single>& temperature,
                      std::vector<int>& inizi) {
        righe.clear();
        temperature.clear();
        inizi.clear();
        auto rs = dbRefr.openQuery(std::string("SELECT * FROM ") + tabella + " WHERE Refrigerante = ? ORDER BY T, P",
                                   {Refrigerante});
        for (; !rs.eof(); rs.moveNext()) {
            cls_Refr_PuntiFase riga;
            riga.loadDati(rs);
            // Exact comparison is enough, since the sort puts rows of the same stored temperature
            // next to each other.
            if (temperature.empty() || riga.T != temperature.back()) {
                temperature.push_back(riga.T);
                inizi.push_back(static_cast<int>(righe.size()) + 1);
            }
            righe.push_back(riga);
            controlla(righe.size());
        }
        // The closing entry lets trovaBlocco take the end of any block as the next start minus
        // one. Three rows at one temperature and two at the next give 1, 4, 6, so the second block
        // is rows 4 to 5.
        inizi.push_back(static_cast<int>(righe.size()) + 1);
    };
    carica("Vapore", vVapore, vTVapore, iniziVapore);
    carica("Liquido", vLiquido, vTLiquido, iniziLiquido);
}

// The window of four rows around x in column c: x from the second row of the
// window up to the third; rows 1-4 below, rows n-4 to n-1 above (n-3 to n
// for the density, which reads the last row). -1 when there is none.
int cls_Refr_DatiRefrigerante::trovaIndice(Colonna c, Single x, bool crescente, bool ultimaRiga) const
{
    const int n = righeSaturazione();
    // A NaN would fail every comparison below, so it is turned away here together with tables too
    // short for a cubic.
    if (n < 4 || std::isnan(x))
        return -1;
    // Must come before the general case: n - 4 would be 0, and sat counts from 1.
    if (n == 4)
        return 1; // the only window there is
    // "Comes before" in the direction of the column, so that one search serves rising and falling
    // columns.
    auto prima = [&](Single a, Single b) { return crescente ? a < b : a > b; };
    // This also takes in x between rows 3 and 4, which lies in the last interval of window 1-4.
    if (prima(x, sat(4).*c))
        return 1;
    // With ten rows the last window starts at row 6 (rows 6 to 9), or at row 7 (rows 7 to 10) when
    // the last row is read.
    const int ultima = ultimaRiga ? n - 3 : n - 4;
    if (prima(sat(ultima).*c, x))
        return ultima;
    // With ten rows and x between rows 5 and 6, k stops at 6 and the window is rows 4 to 7, with x
    // in its middle interval.
    for (int k = 4; k <= n - 3; ++k)
        if (prima(x, sat(k).*c))
            return k - 2;
    // Equal to the value that starts the last window: the window around it.
    if (x == sat(ultima).*c)
        return ultima - 1;
    return -1;
}

// Any two columns can be paired, which is how the same rows give pressure from temperature or
// temperature from pressure. A missing window and a failed cubic both give 0.
double cls_Refr_DatiRefrigerante::fitSaturazione(int inizio, Colonna x, Colonna y, double arg) const
{
    if (inizio < 1)
        return 0;
    Single vx[4], vy[4];
    for (int j = 0; j < 4; ++j) {
        vx[j] = sat(inizio + j).*x;
        vy[j] = sat(inizio + j).*y;
    }
    return polinomioPunti(vx, vy, 4, arg).value_or(0);
}

// The window depends on the pressure alone, not on the column y, so getters called in turn at one
// pressure search once. P and idxSatP must change together; a negative index forces a new search
// even at an unchanged P.
double cls_Refr_DatiRefrigerante::satPressione(Single Pr, Colonna y)
{
    if (Pr != P || idxSatP < 0) {
        P = Pr;
        trovaIndiceP();
    }
    return fitSaturazione(idxSatP, &S::P, y, Pr);
}

// Same caching as satPressione, keyed on T and idxSatT.
double cls_Refr_DatiRefrigerante::PDew(Single Td)
{
    if (Td != T || idxSatT < 0) {
        T = Td;
        trovaIndiceT();
    }
    return fitSaturazione(idxSatT, &S::TDew, &S::P, Td);
}

// The window is located in the TDew column at tb, while the cubic runs over the TBubble values of
// those rows.
double cls_Refr_DatiRefrigerante::PBubble(Single tb)
{
    const Single tenutaT = T;
    const int tenutoIdx = idxSatT;
    T = tb;
    trovaIndiceT();
    const double p = fitSaturazione(idxSatT, &S::TBubble, &S::P, tb);
    // Putting both back keeps PDew's cached pair intact, and T still holds the last dew
    // temperature given to PDew.
    T = tenutaT;
    idxSatT = tenutoIdx;
    return p;
}

// Searches Sv as a column that falls from row to row, and caches nothing.
double cls_Refr_DatiRefrigerante::TDew_by_S(Single Sv)
{
    return fitSaturazione(trovaIndice(&S::Sv, Sv, false, false), &S::Sv, &S::TDew, Sv);
}

// Density is searched as a rising column, and its top window includes the last row.
double cls_Refr_DatiRefrigerante::TDew_by_D(Single Dens)
{
    return fitSaturazione(trovaIndice(&S::Dv, Dens, true, true), &S::Dv, &S::TDew, Dens);
}

// These getters differ only in the column they fit. The vapour code calls TDew first and then
// another of them at the same pressure, which reuses the window just found.
double cls_Refr_DatiRefrigerante::TDew(Single Pr) { return satPressione(Pr, &S::TDew); }
double cls_Refr_DatiRefrigerante::TBubble(Single Pr) { return satPressione(Pr, &S::TBubble); }
double cls_Refr_DatiRefrigerante::HlSat(Single Pr) { return satPressione(Pr, &S::Hl); }
double cls_Refr_DatiRefrigerante::SlSat(Single Pr) { return satPressione(Pr, &S::Sl); }
double cls_Refr_DatiRefrigerante::DlSat(Single Pr) { return satPressione(Pr, &S::Dl); }
double cls_Refr_DatiRefrigerante::TmlSat(Single Pr) { return satPressione(Pr, &S::TSupl); }
double cls_Refr_DatiRefrigerante::HvSat(Single Pr) { return satPressione(Pr, &S::Hv); }
double cls_Refr_DatiRefrigerante::DvSat(Single Pr) { return satPressione(Pr, &S::Dv); }
double cls_Refr_DatiRefrigerante::TmvSat(Single Pr) { return satPressione(Pr, &S::TSupv); }
double cls_Refr_DatiRefrigerante::llSat(Single Pr) { return satPressione(Pr, &S::ll); }
double cls_Refr_DatiRefrigerante::CvlSat(Single Pr) { return satPressione(Pr, &S::Cvl); }
double cls_Refr_DatiRefrigerante::vlSat(Single Pr) { return satPressione(Pr, &S::vl); }
double cls_Refr_DatiRefrigerante::CPlSat(Single Pr) { return satPressione(Pr, &S::Cpl); }
double cls_Refr_DatiRefrigerante::CPvSat(Single Pr) { return satPressione(Pr, &S::Cpv); }
double cls_Refr_DatiRefrigerante::vvSat(Single Pr) { return satPressione(Pr, &S::vv); }
double cls_Refr_DatiRefrigerante::lvSat(Single Pr) { return satPressione(Pr, &S::lv); }
double cls_Refr_DatiRefrigerante::CvvSat(Single Pr) { return satPressione(Pr, &S::Cvv); }
double cls_Refr_DatiRefrigerante::SvSat(Single Pr) { return satPressione(Pr, &S::Sv); }

// The limits are read from the end rows and rely on the load order; the empty check keeps sat from
// indexing an empty vector.
Single cls_Refr_DatiRefrigerante::minTemp() const { return vSaturazione.empty() ? 0 : sat(1).TDew; }
Single cls_Refr_DatiRefrigerante::maxTemp() const { return vSaturazione.empty() ? 0 : sat(righeSaturazione()).TDew; }
// The first row holds the greatest entropy under the same falling order that TDew_by_S assumes.
Single cls_Refr_DatiRefrigerante::maxSv() const { return vSaturazione.empty() ? 0 : sat(1).Sv; }

} // namespace properties
