#pragma once
#include "refrpunti.h"

#include "platform/dao/database.h"

#include <optional>
#include <string>
#include <vector>

// The property tables of one refrigerant, read from the tables Saturazione,
// Vapore and Liquido of the refrigerant table database, answering by cubics
// through four neighbouring rows: saturation properties against pressure,
// superheated vapour and subcooled liquid against pressure and temperature.
// Values keep the units of the tables (see refrpunti.h). A getter that finds
// no rows to fit returns 0. One caller at a time: the getters move caches.
namespace properties {

class cls_Refr_DatiRefrigerante {
public:
    std::string Refrigerante;
    Single P = 0; // last pressure of a saturation getter: key of the pressure window
    Single T = 0; // last dew temperature given to PDew: key of the temperature window
    Single minH = 0, maxH = 0; // Hl and Hv of the lowest saturation row
    Single minP = 0, maxP = 0; // P of the lowest and highest saturation rows

    // Saturation, each at a dew temperature, an entropy, a density or a pressure.
    double PDew(Single Td);
    double TDew(Single Pr);
    double TDew_by_S(Single S);
    double TDew_by_D(Single Dens);
    double PBubble(Single tb);
    double TBubble(Single Pr);
    double HlSat(Single Pr);
    double SlSat(Single Pr);
    double DlSat(Single Pr);
    double TmlSat(Single Pr); // surface tension of the liquid
    double HvSat(Single Pr);
    double DvSat(Single Pr);
    double TmvSat(Single Pr); // surface tension at the dew point
    double llSat(Single Pr);  // conductivity of the liquid
    double CvlSat(Single Pr);
    double vlSat(Single Pr);  // viscosity of the liquid
    double CPlSat(Single Pr);
    double CPvSat(Single Pr);
    double vvSat(Single Pr);
    double lvSat(Single Pr);
    double CvvSat(Single Pr);
    double SvSat(Single Pr);

    // Reads this refrigerant's rows of the three tables (Refrigerante set first).
    void loadDati(const platform::dao::Database& dbRefr);

    // Superheated vapour: the temperature at pressure P where the enthalpy,
    // entropy or density reaches the target, and properties through it.
    Single HGas_by_S(Single P, Single S);
    Single HGas_by_D(Single P, Single Dens);
    Single SGas_by_H(Single P, Single H);
    Single DGas_by_H(Single P, Single H);
    Single TGas_by_H(Single P, Single H);
    Single TGas_by_S(Single P, Single S);
    Single TGas_by_D(Single P, Single Dens);
    // Superheated vapour at (P, T).
    Single HGas(Single P, Single T);
    Single SGas(Single P, Single T);
    Single DGas(Single P, Single T);
    Single CPGas(Single P, Single T);
    Single lGas(Single P, Single T);
    Single vGas(Single P, Single T);
    Single CvGas(Single P, Single T);
    // Subcooled liquid at (P, T).
    Single HLiq(Single P, Single T);
    Single SLiq(Single P, Single T);
    Single DLiq(Single P, Single T);
    Single CpLiq(Single P, Single T);
    Single CvLiq(Single P, Single T);
    Single vLiq(Single P, Single T);
    Single lLiq(Single P, Single T);

    Single minTemp() const; // TDew of the lowest row
    Single maxTemp() const; // TDew of the highest row
    Single maxSv() const;   // Sv of the lowest row

    // Saturation rows loaded (positions 1-based in the windows).
    int righeSaturazione() const { return static_cast<int>(vSaturazione.size()); }
    // First and last position (1-based) of the block of the lowest table
    // temperature at or above T; the first block at or below the lowest, the
    // last above the highest. False when the table is empty.
    bool trovaBloccoVapore(Single T, int& inizio, int& fine) const;
    bool trovaBloccoLiquido(Single T, int& inizio, int& fine) const;
    // Start (1-based) of the saturation window of the last pressure; -1 = none.
    int finestraPressione() const { return idxSatP; }

private:
    using Colonna = Single cls_Refr_PuntiSaturazione::*;
    using ColonnaFase = Single cls_Refr_PuntiFase::*;
    using Saturo = double (cls_Refr_DatiRefrigerante::*)(Single);

    const cls_Refr_PuntiSaturazione& sat(int k) const { return vSaturazione[static_cast<std::size_t>(k - 1)]; }
    int trovaIndice(Colonna c, Single x, bool crescente, bool ultimaRiga) const;
    void trovaIndiceT() { idxSatT = trovaIndice(&cls_Refr_PuntiSaturazione::TDew, T, true, false); }
    void trovaIndiceP() { idxSatP = trovaIndice(&cls_Refr_PuntiSaturazione::P, P, true, false); }
    double fitSaturazione(int inizio, Colonna x, Colonna y, double arg) const;
    double satPressione(Single Pr, Colonna y);

    static bool trovaBlocco(const std::vector<cls_Refr_PuntiFase>& righe, const std::vector<Single>& temperature,
                            const std::vector<int>& inizi, Single T, int& inizio, int& fine);
    double bloccoFit(const std::vector<cls_Refr_PuntiFase>& righe, const std::vector<Single>& temperature,
                     const std::vector<int>& inizi, ColonnaFase y, Single P, Single T) const;
    double bloccoVapore(ColonnaFase y, Single P, Single T) const;
    double bloccoLiquido(ColonnaFase y, Single P, Single T) const;
    Single gas(ColonnaFase y, Saturo saturo, Single P, Single T);
    Single liquido(ColonnaFase y, Saturo saturo, Single P, Single T, bool chiudeSullaBolla);
    // The temperature where the fitted column reaches the target, searching up from the dew point.
    Single temperaturaGas(ColonnaFase y, Saturo saturo, Single P, Single obiettivo, bool sale, bool primaSotto);

    std::vector<cls_Refr_PuntiSaturazione> vSaturazione;
    std::vector<cls_Refr_PuntiFase> vVapore, vLiquido;
    std::vector<Single> vTVapore, vTLiquido;
    std::vector<int> iniziVapore, iniziLiquido; // first position of each block, plus one past the last
    int idxSatT = -1, idxSatP = -1;
};

// The polynomial through up to four points evaluated at x: the cubic of the
// common helper with four, the lower-degree one through fewer. Empty when two
// abscissae are equal or no point is given.
std::optional<double> polinomioPunti(const Single* vx, const Single* vy, int n, double x);

} // namespace properties
