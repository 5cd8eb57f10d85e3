#pragma once
#include "coilsgeometrie.h"
#include "properties/clsaria.h"
#include "properties/clsfluidi.h"
#include "properties/clsmateriale.h"
#include "properties/clsrefr.h"

#include <array>
#include <memory>
#include <string>

// The physical model of one finned coil: from the geometry, the materials,
// the air state and the water conditions it rates capacity, outlet air, water
// flow and pressure drops with heat-transfer correlations. Set the public
// members, call Calcolo, read the results. Every thermal resistance is
// referred to one square metre of air-side area (m²K/W).
//
// Water coils ("BAF" chilled water, "BAC" hot water) are rated with the
// water solvers; refrigerant coils ("BCC" condensing, "BCV" on the same road,
// "BED" direct expansion) with a zone model: vapour, two-phase and liquid
// zones, each with its own tube-side resistance and log-mean difference,
// whose air-side areas must add up to the coil's. Refrigerant coils read the
// refrigerant tables through Refr (keyed by Refrigerante).
//
// Units: lengths mm, air flow m³/h, capacities kW, water flow qw l/h and
// qWater m³/h, enthalpies kcal/kg (air) and kJ/kg (refrigerant), pressure
// drops Pa (air), kPa (water) and Pa/100 (refrigerant), refrigerant
// pressures in the unit of the tables (MPa).
namespace exchangers {

using platform::vb::Long;

// Candidate circuit counts of a coil, from many circuits to few.
struct ElencoCircuiti {
    std::array<Integer, 101> circuiti{};
    Integer n = 0;
    Integer tubiNonAlimentati = 0; // remainder of the last division tried
};
ElencoCircuiti elencoCircuiti(Integer NTubi, Integer NRanghi);

class cls_Coils {
public:
    // Opens "coils.mdb" of the program folder, the fluid object (fluid 0) and
    // the materials "Cu" tubes, "Al" fins, "FeZn" frame.
    cls_Coils();
    cls_Coils(const cls_Coils&) = delete;
    cls_Coils& operator=(const cls_Coils&) = delete;

    std::string tipoFlusso = "ControCorrente"; // any other value: parallel flow
    Single Altitude = 0;
    Single TSurr = 0, TSub = 0, Te = 0, Tc = 0; // refrigerant coils
    Single Twin = 7;
    Single Twout = 12;
    Single qf = 0;      // refrigerant mass flow, kg/s
    Single qw = 0;      // l/h (result)
    Single Vw = 1.5;    // m/s in the tubes (result)
    Single MaxDpw = 60; // kPa, for the searches
    Single qWater = 0;  // m³/h (result)
    Single dpWater = 0; // kPa (result)
    double mw = 0, dw = 0, Cw = 0, CPw = 0; // fluid: Pa s, kg/m³, W/m K, J/kg K
    Single dpGas = 0, dpMiscela = 0, dpLiquido = 0;
    Single dpGasK = 0, dpMiscelaK = 0, dpLiquidoK = 0;
    Single Titolo = 0;
    Single Qt = 0, Qs = 0; // kW (results)
    Single QtRic = 0;      // required capacity for the searches, kW; 0 = none
    Single qwRic = 0;      // given water flow, 0 = none ("BAF" l/h, "BAC" m³/h)
    Single TaoutRic = 0;   // required outlet air for the searches; 0 = none
    std::string tipoBatteria;
    Integer codFluidoTubi = 0;
    std::string Refrigerante;
    Single qAria = 0;   // m³/h
    Single kghAria = 0; // kg/h (set by Calcolo)
    Single Va = 2.5;    // face velocity, m/s (set by Calcolo)
    Single dpAria = 0;  // Pa (result)
    Single refTain = 20; // reference air state of the transport properties
    Single refURin = 50;
    Single Tain = 0;
    Single Taout = 0;
    double URin = 0;
    double URout = 0;
    double Hin = 0;
    double Hout = 0;
    double Xin = 0;
    Single Xout = 0;
    Single condensa = 0; // kg/h
    Integer NRanghi = 0;   // <= 0: rows searched
    Integer NCircuiti = 0; // 0: circuits searched; < 0: rows searched
    Integer nTubiNoAlim = 0;
    Integer NTS = 0;       // tubes per circuit
    Long Lunghezza = 0;    // finned length
    Integer NTubi = 0;     // tubes per row (set by Calcolo)
    Long Altezza = 0;      // finned height
    double Aa = 0;         // air-side area, m²
    double Aa_Gas = 0, Aa_Liq = 0, Aa_Misc = 0;
    properties::clsMateriale mat_Alette;
    properties::clsMateriale mat_Tubi;
    properties::clsMateriale mat_Telaio;
    properties::clsFluidi Fluidi;
    cls_Coils_Geometrie Geometria;
    std::string Errore; // error codes, each followed by ";"; "" = none
    double KBatteria = 1; // multiplier of the air-side area
    Single KdpAria = 1;   // multiplier of the air pressure drop (Calcolo sets 1)
    Single kDeum = 1;     // dehumidification correction
    std::shared_ptr<properties::cls_Refr> Refr; // refrigerant tables of the refrigerant coils

    // Rates the coil; true when no error code was set. A coil that fails the
    // input checks, or whose balance is not found, shows the reason and
    // leaves no capacity, water flow or pressure drop behind.
    bool Calcolo();

    Single DTMLG() const; // air against water, K
    // Sensible heat, kW, of the air cooled from Tain to Taout at its inlet
    // moisture: the whole capacity of a coil that removes none.
    Single caloreSensibile() const;
    // Zone log-mean differences of the refrigerant coils, K. The condensing
    // ones return 0, and keep returning 0 until a solver starts again, once
    // a zone's air and refrigerant temperatures cross.
    Single DTMLG_Gas_CND();
    Single DTMLG_Misc_CND();
    Single DTMLG_Liquido();
    Single DTMLG_Gas_EVAP() const;
    Single DTMLG_Misc_EVAP() const;

    static Single getPr(double c, double Cp, double m) { return platform::vb::CSng(Cp * m / c); }
    Single getRe(Integer Dry) const;       // air side, m²K/W
    // Air side of the wet surface of a chilled-water coil, m²K/W, where the
    // saturated air's enthalpy rises by `pendenza` J/kg per kelvin.
    Single getReBagnata(double pendenza) const;
    Single getEffAlette(Single AR) const;  // surface efficiency of the finned surface
    Single getRi() const;                  // water side, m²K/W
    Single getKGE() const;                 // tube and wall share of the total resistance
    // Tube and wall shares of the two-phase and vapour zones of an evaporator.
    void getKGE_EVAP(double& Kge_Misc, double& Kge_Gas) const;

    // Refrigerant velocities in one tube, m/s, and the zone pressure drops, Pa/100.
    double velLiquido() const;
    double velGas() const;
    Single get_dpGas() const;
    Single get_dpLiquido() const;
    // Pressure drop of a header or distributor of n pipes of diameter Dc mm:
    // the coil's water (qw, dw, mw) over Altezza + 150 mm, kPa; the
    // two-phase refrigerant of the last rating over Altezza, Pa/100. No
    // rating uses them; 0 without pipes, flow or fluid properties.
    Single get_dpCollettore(Single Dc, Integer n) const;
    Single get_dpCollettoreMiscela(Single Dc, Integer n) const;

    // Input checks: lists the error codes in Errore; true when there is none.
    bool controlliBatteria();
    Long get_Prezzo() const;
    double get_Peso() const;

private:
    void caricaFluido();
    // Refrigerant coils.
    bool caricaRefrigerante();
    void caricaRefrigeranteCND();
    void caricaRefrigeranteEVAP();
    void calcoloRefrigerante(bool condensa);
    void risolviCND();
    void risolviEVAP();
    void cercaCircuitiRefrigerante(bool condensa);
    void cercaRanghiCND();
    void cercaRanghiEVAP();
    Single quotaCND() const; // capacity at the current outlet air, kW
    void confiniCND();       // TaGas and TaLiq of a condensing coil
    double areeCND(Single Q);
    void perditeCND();
    Single getRiGas() const;
    Single getRiLiquido() const;
    Single getRiCondensazione();
    Single getRiEvaporazione() const;
    Single getReGas() const;
    Single getReLiquido() const;
    Single coeffZona(Single rey, double quota) const;
    Single get_dpMiscela() const;
    // The two-phase multiplier of a mass flux G, averaged over ten qualities.
    double moltiplicatoreBifase(double G) const;
    Single saturazioneCon(Single dp, Single t) const; // saturation temperature rise of a drop, K
    void calcoloAcqua(bool fredda);
    void risolviBAF();
    void risolviBAC();
    void cercaCircuiti(bool fredda);
    void cercaRanghi(bool fredda);
    bool verificaRanghi(bool fredda, Integer circuiti);
    void lineaDeumidifica();
    double pendenzaUmida(double Xi) const;
    void proprietaAcqua();
    void latoAcqua(bool fredda);
    void caricoRaffreddamento();
    double areaRichiesta() const;
    double areaRaffreddamento() const;
    void mostraErroreBatteria() const;
    void azzeraRisultati();

    double getSupAria() const;
    Single getReAria() const;
    Single cpAriaApparente(Integer Dry) const;
    Single getAlfaAriaFascio(double cp) const;
    Single getAlfaAriaAlettato(double cp) const;
    // Air side at the given specific heat, J/kg K. A wet surface (`pendenza`,
    // the slope of saturated air's enthalpy over the surface, J/kg K) takes
    // heat and moisture through the film as a coefficient pendenza / cp times
    // the dry one, which the fin conducts with a lower efficiency (Threlkeld;
    // McQuiston); the film itself stays the dry one.
    Single resistenzaAria(double cp, double pendenza = 0) const;
    double getEtaAletta(double alfa) const;
    Single getReAcqua() const;
    Single velAcqua(Single flow) const;
    Single get_dpAcqua() const;
    Single get_dpLatoAria() const;
    Single resistenzaParete() const;

    // Private state of the rating.
    double Ri = 0, Re = 0, Rw = 0;
    double muAria = 0, dAria = 0, lAria = 0, cpAria = 0;
    // Refrigerant state of the rating (pressures in the tables' unit,
    // enthalpy differences kJ/kg, cp kJ/kg K, the rest SI).
    properties::cls_Refr_DatiRefrigerante* r_ = nullptr;
    Single Pe = 0, Pc = 0;
    double glide = 0, dVapSat = 0;
    double dGas = 0, muGas = 0, lGas = 0, cpGas = 0;
    double dLiq = 0, muLiq = 0, lLiq = 0, cpLiq = 0;
    double tensSup = 0, rLat = 0;
    Single dhTot = 0, dhGas = 0, dhLiq = 0;
    Single TaGas = 0, TaLiq = 0;
    double RiGas = 0, RiMisc = 0, RiLiq = 0;
    bool erroreDT = false;
    bool convergenza_ = true;
    properties::clsAria aria_;
    platform::dao::Database db_;
};

// Single-phase tube-side Nusselt number: the larger of the turbulent
// (Gnielinski), laminar developing and laminar entry values; Dh and L in mm.
Single nusseltTubo(double Rey, double Pr, double Dh, double L);

// Decimal logarithm of the friction laws.
double logDecimale(double x);

// Friction factor of a tube: the largest of the laminar, Blasius, Herrmann,
// smooth-pipe, rough-pipe and Colebrook values; D and roughness k in mm.
// 0 without flow. `rugositaFuoriLog`: the water headers' Colebrook law,
// whose roughness term stands outside the logarithm.
Single fattoreAttrito(double Rey, double D, double k, bool rugositaFuoriLog = false);

// The texts of the error codes of the coil model (texts database, interface
// language), one line each.
std::string testoErroreBatteria(const std::string& errore);

// Lives for one selection run: a coil that cannot be rated is noted under
// each of its causes with the model being rated, and when the run ends each
// cause shows one message naming the models it left out. Without a run a coil
// that cannot be rated shows its causes at once.
class BatterieEscluse {
public:
    BatterieEscluse();
    ~BatterieEscluse();
    BatterieEscluse(const BatterieEscluse&) = delete;
    BatterieEscluse& operator=(const BatterieEscluse&) = delete;
    // The model (series and name) the next coil ratings belong to.
    static void modello(const std::string& nome);
};

} // namespace exchangers
