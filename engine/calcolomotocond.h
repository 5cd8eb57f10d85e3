#pragma once
#include "platform/basic/vbnum.h"
#include "platform/dao/database.h"

#include <string>

// Condensing units (a model row of Refrigeratori, current record of `riga`):
// compressors and an air-cooled or water-cooled condenser, the evaporator
// outside the unit. The limits TevMin..TcMax must be set before each call; 0 means
// the model is not rated (a broken catalogue link, a balance that does not
// converge, a point outside the limits). Temperatures °C, powers kW.
namespace engine {

// Cooling at the evaporating temperature TE given, outdoor air Ta: TC is
// bisected until the outdoor coil Cond1 (the whole air flow PortataAria)
// rejects the compressors' heat. Returns the compressors' capacity ×
// kCorrPf, with TC and the absorbed power Pa × kCorrPa (both factors as
// stored: 0 gives 0).
double calcoloMotocondAria(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                           const std::string& serie, double Ta, double TE, double& TC, double& Pa);

// Heating of a reversible unit at the condensing temperature TC given,
// outdoor air Ta and RH UR (%): TE is bisected until the outdoor coils Cond1
// and Cond2, evaporating, take the compressors' capacity. Returns the heat
// given (capacity + power) × kCorrPt, with Pa × kCorrPat.
double calcoloMotocondPdc(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                          const std::string& serie, double Ta, double UR, double TC, double& Pa);

// Water-cooled, at the evaporating temperature TE given, condenser water
// TwIn -> TwOut of fluid codFluido with fouling rf (m²K/W): TC is bisected
// until the water condensers (the well-water set Cond1Pozzo, Cond2Pozzo for
// a rise of 10 K or more) reject the compressors' heat; "R410A" units
// condense at TwOut + Dtc (at least TwOut + 1), the condensers carrying
// their heat. Returns the compressors' capacity × kCorrPf with the
// condenser-side antifreeze and fouling curves, with TC, Pa and the
// condensers' water flow qw (m³/h) and pressure drop dpw (kPa).
double calcoloMotocondAcqua(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                            const std::string& serie, platform::vb::Integer codFluido, double rf, double TwIn,
                            double TwOut, double& qw, double& dpw, double TE, double& TC, double& Pa);

} // namespace engine
