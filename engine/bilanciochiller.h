#pragma once
#include "bilanciamento.h"
#include "platform/basic/vbnum.h"
#include "platform/dao/recordset.h"

#include <initializer_list>
#include <string>

// What the chiller, heat-pump and condensing-unit balances share besides the
// compressors and limits of every balance: the model fields that fix the
// refrigerant and the tolerance, the groups of water exchangers and finned
// coils of the row, the checks of their catalogue links, and the end of a
// balance that did not converge.
namespace engine {

// Refrigerant, model name and tolerance (fraction × PfNom, single precision;
// an empty PfNom gives 0) of a model row.
struct ModelloChiller {
    ModelloChiller(const platform::dao::Recordset& riga, double frazioneTolleranza);
    std::string refrigerante;
    bool r410a = false;
    std::string modello;
    float tol = 0;
    double pfNom = 0;
    // The row's approaches, K, at which "R410A" units are rated: TE = the
    // source's leaving temperature + dte, TC = the sink's + dtc.
    double dte = 0, dtc = 0;
    // The imbalance a finished balance may keep, kW: its tolerance, but at
    // least 1 % of the nominal capacity (of the compressors' capacity pc when
    // the row has none), so that a balance whose tolerance is finer than its
    // passes can reach still stands when it closed within 1 %.
    float tolFinale(double pc) const;
    // True when a finished balance keeps on one of its sides an imbalance
    // (kW) at or above tolFinale(pc): it gives no result, and in calibration
    // mode the message names the model and the temperatures reached.
    bool nonBilanciato(double pc, std::initializer_list<double> squilibri, double TE, double TC,
                       const std::string& serie) const;
};

// The TE and TC brackets of a chiller balance bisected pass by pass, closing
// only at a few thousandths of a kelvin (steep water sides). When
// the TE bracket closes on one of its starting bounds with the evaporators
// out of balance, the balance point lies outside it: both brackets restart
// once from their second pair of bounds, with the pass counter back to 0.
struct Iterazione {
    Iterazione(double teLow, double teHigh, double tcLow, double tcHigh, double teLow2, double teHigh2,
               double tcLow2, double tcHigh2, float tolleranza);
    Forcella te, tc;
    double riavvio[4];
    float tol = 0;
    int passi = 0;
    bool riavviato = false;
    // TE update after the evaporators: the upper bound comes down to TE when
    // the compressors deliver at least what the evaporators take, else the
    // lower bound goes up. True when the brackets restarted.
    bool aggiornaTE(double TE, double pcomp, double pevap);
    // TC update after the condensers, out of balance only: the lower bound
    // goes up when the compressors' heat exceeds what the condensers reject.
    void aggiornaTC(double TC, double pcomp, double pa, double pcond);
};

// A pair of water exchangers of the row, e.g. EVAP1/EVAP2 with NEvap1/NEvap2,
// nPiastreEvap1/nPiastreEvap2 and tipoEvap ("FT" shell and tube, else plates).
struct Scambiatori {
    // Field names with "%" for the 1 or 2 of the pair: ("EVAP%", "NEvap%",
    // "nPiastreEvap%", "tipoEvap"), ("Cond%Pozzo", "NCond%Pozzo", ...).
    Scambiatori(const platform::dao::Recordset& riga, const char* codice, const char* numero, const char* piastre,
                const char* tipo);
    std::string cod[2];
    platform::vb::Integer n[2] = {0, 0};
    platform::vb::Integer piastre[2] = {0, 0};
    bool ft = false;
    int totale() const { return n[0] + n[1]; }
};

// The pair rated together: capacity of all exchangers (count × one), water
// flow of all (count × one), the larger pressure drop of the two.
struct EsitoScambiatori {
    double resa = 0, qw = 0, dpw = 0;
};

// The user-side pair EVAP1/EVAP2 of a chiller or heat pump.
Scambiatori scambiatoriEvap(const platform::dao::Recordset& riga);
// The links of a unit rated on that pair: its compressors, then the pair's
// rows in the evaporator tables. False, after the broken-link message naming
// the model (`messaggio` for a broken exchanger link), when one is broken.
bool collegamentiEvap(Compressori& compressori, const Scambiatori& evap, std::int16_t messaggio, const std::string& serie,
                      const std::string& modello);

// Whether the exchangers of the pair have their rows, in the tables of the
// role they play: evaporators (Evaporatori, EvaporatoriPiastre) or
// condensers (CondensatoriFT, CondensatoriPiastre). A code with a count
// above 0 that is empty or not in its table is a broken link.
bool mancaEvaporatore(const Scambiatori& s);
bool mancaCondensatore(const Scambiatori& s);
// A finned coil of table Batterie named with a count above 0 that is missing.
bool mancaBatteria(const std::string& codice, int numero);

// The outdoor coils Cond1, Cond2 (NCond1, NCond2 of them) of a heat pump or
// reversible unit, evaporating in heating.
struct BatterieEsterne {
    explicit BatterieEsterne(const platform::dao::Recordset& riga);
    std::string cod[2];
    int n[2] = {0, 0};
    int totale() const { return n[0] + n[1]; }
    // A coil named with a count above 0 missing from Batterie.
    bool manca() const;
    // Capacity, kW, of all coils at (TE, TC) with outdoor air Ta (°C), UR
    // (%), qAria m³/h per coil. The first rating goes through the full coil
    // entry, which leaves the geometry for the direct ratings of the passes
    // (the coil database then open).
    double valuta(double TE, double TC, double Ta, double UR, double qAria, const std::string& refrigerante,
                  bool prima) const;
};

// True when the fluid table holds the properties of every fluid code given;
// a unit on any other fluid is not rated.
bool fluidiNoti(std::initializer_list<platform::vb::Integer> codici);

// Water flow, m³/h, of `potenza` kW on fluid codFluido between t1 and t2,
// with the properties at their mean; 0 when the two are equal.
double portataAcqua(platform::vb::Integer codFluido, double potenza, double t1, double t2);
// Temperature difference, K, of `potenza` kW on `portata` m³/h; 0 without flow.
double deltaTAcqua(platform::vb::Integer codFluido, double potenza, double portata, double tMedia);

} // namespace engine
