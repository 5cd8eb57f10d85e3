#pragma once
#include "platform/basic/vbnum.h"
#include "platform/dao/database.h"

#include <string>

// Refrigerant properties from the mixture property table PropMiscele of
// "Refrigeranti.mdb" (program folder) and the water-steam table.
//
// Units of the shipped table: T °C, P Pa (dew-point pressure), enthalpies
// J/kg, CPL/CPV J/(kg K), CTL W/(m K), DL/DV kg/m³, RMUL/RMUV Pa s.
namespace properties {

extern platform::dao::Database dbRefrigeranti;  // open between apriPropMiscele and chiudiPropMiscele
extern platform::dao::Recordset rsPropMiscele;  // table PropMiscele
extern std::string refrigeranteCorrente;        // refrigerant of the coil being rated (set by the coil loaders)

// Properties at the Te of the last getEffettoFrigorifero.
extern double CPLRefr;
extern double CPVRefr;
extern double CTLRefr;
extern double DLRefr;  // kg/m³
extern double DVRefr;  // kg/m³; the steam steps overwrite it with 1 / specific volume
extern double RMULRefr;
extern double RMUVRefr;
extern double caloreLatenteRefr; // kcal/kg

// Opens and closes nest: the table stays open until the close that matches
// the first open. Every look-up below needs it open; one made with the table
// closed throws a DaoError naming "Refrigeranti.mdb".
void apriPropMiscele();
void chiudiPropMiscele();

// The rows a refrigerant is looked up under: its own when the table holds
// it, else those of "R22".
std::string nomeTabellaRefrigerante(const std::string& refrigerante);

// Saturation pressure (Pa) at T °C, and its inverse.
double getPsat_T(const std::string& refrigerante, double T);
double getTsat_P(const std::string& refrigerante, double P);
// Refrigerating effect per kg, kcal/kg, of the cycle Te/superheat, Tc/subcooling;
// also sets the property variables above at Te.
double getEffettoFrigorifero(const std::string& refrigerante, double Te, double surriscaldamento, double Tc,
                             double sottoraffreddamento);

// Water-steam saturation data from table Vapore (shipped in "Refrigeranti.mdb"):
// T °C, PSat bar (absolute), latent heat kcal/kg, specific volume m³/kg.
// T = 0 looks the state up by PSat. Outside the table nothing is written and
// the result is false.
bool getDatiVapore(double& T, double& PSat, double& caloreLatente, double& volumeSpecifico);

} // namespace properties
