#pragma once
#include "platform/basic/controls.h"
#include "platform/basic/vbnum.h"
#include "platform/dao/database.h"

#include <array>
#include <string>

// The current heat-transfer fluid of the whole program (water or an
// antifreeze solution) from "fluidi.mdb": names, concentration, and
// conductivity W/(m K), specific heat J/(kg K), density kg/m³ and viscosity
// Pa s interpolated against temperature (°C).
namespace properties {

// One tabulated point of a fluid.
struct PuntoFluido {
    float F = 0;  // temperature, °C
    float C = 0;  // conductivity
    float CS = 0; // specific heat
    float D = 0;  // density
    float V = 0;  // viscosity
};

inline constexpr int puntiFluido = 51;
using TabellaFluido = std::array<PuntoFluido, puntiFluido>;

extern platform::dao::Database dbFluidi;       // open while the main menu is loaded
extern platform::dao::Recordset rsCoeffFluidi; // CoeffFluidi, index "PrimaryKey"
extern TabellaFluido tabellaFluido;            // the current fluid
extern std::array<float, puntiFluido> vCpf;    // cpf by position of the last loadFluidi list
extern float cpfFluido;                        // cpf of the fluid last loaded
// Properties the callers hand to getProprietaFluido and read afterwards.
extern double cpFluido;
extern double densitaFluido;
extern double viscositaFluido;

void apriCoeffFluidi();
void chiudiCoeffFluidi();

// Antifreeze concentration in per cent; 0 without a row or for "Altro".
platform::vb::Integer getConcentrazione(platform::vb::Integer codice);
// Fills the list with the fluid names of the current language, in code order.
void loadFluidi(platform::FillableList& lista);
// The same fluid's name in another language, or "".
std::string getFluidoLingua(platform::vb::Integer lingua, const std::string& fluido);

// True when the fluid table holds properties of the fluid code (0..50).
bool fluidoNoto(platform::vb::Integer codice);

// Makes the fluid current. The table is cleared first, so nothing of the
// previous fluid survives. A code outside 0..50 raises a range error.
void caricaFluido(platform::vb::Integer codice);
// Properties at T (linear between points, extrapolated above the last);
// returns the lowest tabulated temperature, or 0 (outputs untouched) when
// T is at or below the first point or the table has fewer than two points.
float getProprietaFluido(float T, double& C, double& CS, double& D, double& V);
double getTempMinFluido();
// The first fluid whose lowest tabulated temperature is below T; it stays current.
platform::vb::Integer getCodiceAnticongelante(float T);

// Flow m³/h, capacity kW and temperature difference K (signed t1 - t2).
double getPortataFluido(double P, double t1, double t2, double cp, double rho);
double getPotenzaFluido(double q, double t1, double t2, double cp, double rho);
double getDTFluido(double P, double q, double nonUsato, double cp, double rho);

// Linear interpolation in a fluid table, shared with clsFluidi; false when no
// pair of points remains.
bool interpolaFluido(const TabellaFluido& tab, float T, double& C, double& CS, double& D, double& V);

} // namespace properties
