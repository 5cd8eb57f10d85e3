#pragma once
#include "datibatteria.h"

// Physics shared by every finned-coil type: air-side geometry and velocities,
// finned surface, air- and water-side coefficients, capacity rates, bypass
// factor, wet-coil factor and one effectiveness core per coil type. The
// geometry is the one the rating entry loaded (module state of datibatteria.h);
// the pitches come from the current row of rsParametriBatterie.
namespace exchangers {

Single getPassoTubi();   // mm
Single getPassoRanghi(); // mm

// What the cores read of the current geometry row at every step: the
// pitches (mm) and the air pressure-drop coefficients.
struct RigaGeometria {
    Single passoTubi = 0, passoRanghi = 0;
    Single dpa = 0, dpb = 0, dpc = 0;
};
const RigaGeometria& rigaGeometria();

// While a coil is rated nothing moves the geometry row: a rating entry holds
// one of these, and every step reads the row as it stood at the start.
class RigaGeometriaFissata {
public:
    RigaGeometriaFissata();
    ~RigaGeometriaFissata();
    RigaGeometriaFissata(const RigaGeometriaFissata&) = delete;
    RigaGeometriaFissata& operator=(const RigaGeometriaFissata&) = delete;

private:
    RigaGeometria riga_;
    const RigaGeometria* prima_;
};

Single getVelocitaFrontale(double qAria, Integer lunghezza, Integer nTubi);
Single getPortataAria(Single velocita, Integer lunghezza, Integer nTubi);
// Finned surface, m².
Single calcolaSuperfici(Single passoTubi, Single passoRanghi, double passoAlette, Integer lunghezza, Single di,
                        Single de, double spAlette, Integer tubiRango, Integer ranghi);
// Efficiency of the geometry's fins at the air-side coefficient alfa, W/m²K:
// tanh(m l) / (m l) of Schmidt's circular fin, falling as alfa grows.
double efficienzaAletta(double alfa, double spAlette);
// A fin that takes heat and moisture where it is below the air's dew point
// (Threlkeld's wet fin, its coefficient alfa times beta, the saturated air's
// enthalpy slope over the air's specific heat) and heat alone past it, to its
// insulated tip: the heat at its root over that of the whole fin at the root's
// enthalpy potential. rapporto: the air's enthalpy potential at the dew point
// over that at the root (1 or more: a dry fin, tanh(m l) / (m l); small enough:
// wholly wet, at alfa times beta).
double efficienzaAlettaUmida(double alfa, double beta, double rapporto, double spAlette);
// Air-side coefficient W/m²K and the fin efficiency.
double getAlfaAria(double qAria, Single& efficienzaAletta, Integer ranghi, Integer nTubi, Integer circuiti,
                   Integer lunghezza, double passoAlette, double spAlette);
// Water- or antifreeze-side coefficient W/m²K of qw l/h in the circuits of tubes lunghezza mm long;
// sets cpFluido, densitaFluido and viscositaFluido at the mean temperature.
double getAlfaAcqua(double qw, Single tMedia, Integer circuiti, Integer lunghezza);
// Air mass flow, kg/h, of qAria m³/h at the site altitude.
double massaAria(double qAria);
Single getCapacitaAria(double qAria);                           // W/K; sets portataMassicaAria
Single getCapacitaAcqua(double twIn, double twOut, double qw); // W/K
double getFattoreBypass(Integer ranghi, double velocita, double tAin, double urIn, Integer lunghezza, double spAlette,
                        double passoAlette);
Single getBypass(double area, double qAria, Integer ranghi, double tAin, double urIn, double spAlette,
                 double passoAlette);
// Sensible-to-total factor of a coil that removes moisture; an outlet humidity
// above the inlet one is set back to it.
Single fattoreUmido(double xIn, double& xOut);
Single getPortataMaxAcqua(Integer circuiti); // l/h at 5 m/s in every circuit

// Counter-flow effectiveness; at equal capacity rates its limit NTU / (1 + NTU).
double efficienzaControcorrente(double ntu, double cr);

// The temperature, °C, at which `proprieta` of saturated air, rising with the
// temperature, reaches `valore`: Newton's steps from `t`.
double temperaturaSatura(double (*proprieta)(double), double valore, double t);

// Cores at fixed rows, circuits, flows and temperatures: capacity in W; the
// outlet air temperature goes to tAout. vs: specific volume of the inlet air, m³/kg.
Single resaBFA(double tAin, double& tAout, double qAria, double twIn, double twOut, double qw, const DatiBatteria& b,
               Single vs);
// A chilled-water coil in counter-flow (type BFA) that may condense: the
// part of its surface above the air's dew point tRugiada cools the air on
// the temperature difference; from where the surface reaches the dew point
// heat and moisture leave the air on the difference between its enthalpy and
// that of saturated air at the water (Threlkeld; Braun, Klein & Mitchell),
// through the air film at its dry coefficient over the moist air's specific
// heat, the fins at the wet fin's efficiency and the tube side scaled by the
// slope of the saturated air's enthalpy. The leaving air follows from the
// wet part's effective surface state; it never carries more moisture than it
// brought. xIn: the inlet air's humidity ratio, kg/kg.
struct ResaFredda {
    double qt = 0, qs = 0;   // W
    double tAout = 0, xOut = 0;
};
ResaFredda resaFredda(double tAin, double xIn, double tRugiada, double qAria, double twIn, double twOut, double qw,
                      const DatiBatteria& b);
Single resaBCA(double tAin, double urIn, double& tAout, double qAria, double twIn, double twOut, double qw,
               const DatiBatteria& b);
Single resaBED(double tAin, double& tAout, double qAria, double tRefr, double qRefr, const DatiBatteria& b, Single vs);
Single resaBCC(double tAin, double& tAout, double qAria, double tRefr, double qRefr, const DatiBatteria& b, Single vs);
// Steam condensing at tVapore in the tubes.
Single resaBCV(double tAin, double& tAout, double qAria, double tVapore, const DatiBatteria& b, Single vs);

} // namespace exchangers
