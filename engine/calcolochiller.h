#pragma once
#include "platform/basic/vbnum.h"
#include "platform/dao/database.h"

#include <string>

// Cooling ratings of water chillers (a model row of Refrigeratori, current
// record of `riga`): the compressors balanced against the water evaporators
// and the condenser, with the model's correction factors and the antifreeze
// and fouling curves. The limits TevMin..TcMax must be set before each call.
// Each returns the cooling capacity in kW, 0 when the model is not rated (a
// broken catalogue link, told by its message; water that does not
// cool; a balance that does not converge; a point outside the limits). TE,
// TC and the outputs hold the last pass also when the result is 0. codFluido:
// the user's fluid code; rf: fouling factors, m²K/W; temperatures °C; Pa the
// compressors' absorbed power, kW; water flows m³/h, pressure drops kPa.
namespace engine {

using platform::vb::Integer;

// Air-cooled chiller: outdoor air Ta on the condenser coils Cond1 (NCond1 +
// NCond2 coils sharing PortataAria), user water TwIn -> TwOut.
double calcoloChillerAria(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                          const std::string& serie, Integer codFluido, double rf, double Ta, double TwIn, double TwOut,
                          double& TE, double& TC, double& Pa, double& qw, double& dpw);

// Water-cooled chiller: condenser water TwInCND -> TwOutCND on its own fluid
// and fouling; the capacity and power factors as stored (0 gives 0).
double calcoloChillerAcqua(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                           const std::string& serie, Integer codFluido, Integer codFluidoCond, double rfEvap,
                           double rfCond, double TwInCND, double TwOutCND, double TwIn, double TwOut, double& TE,
                           double& TC, double& Pa, double& qw, double& dpw, double& qwCond, double& dpwCond);

// Unit without condenser, condensing temperature TC given: TE alone is
// bisected against the water evaporators.
double calcoloChillerTcImposto(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                               const std::string& serie, Integer codFluido, double rf, double TwIn, double TwOut,
                               double& TE, double TC, double& Pa, double& qw, double& dpw);

} // namespace engine
