#pragma once
#include "platform/basic/vbnum.h"
#include "platform/dao/database.h"

#include <string>

// Total heat recovery of a chiller (a model row of Refrigeratori, current
// record of `riga`): all the condensing heat goes to the water recovery
// exchangers Rec1, Rec2 (plates or, tipoRec "FT", shell and tube), the
// unit's own condenser takes no part. The limits TevMin..TcMax must be set
// before the call. Returns the recovered heat, kW (compressors' capacity
// plus power × kCorrPtr with both sides' antifreeze and fouling curves of
// the one fluid codFluido and fouling rf), 0 when the model is not rated (a
// broken catalogue link, told by its message; water that does not
// cool or heat; a balance that does not converge; a point outside the
// limits). TE, TC and Pa (kW), the evaporator and recovery water flows
// (m³/h) and pressure drops (kPa) are handed back.
namespace engine {

double calcoloRecuperoTotale(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                             const std::string& serie, platform::vb::Integer codFluido, double rf, double TwInRec,
                             double TwOutRec, double TwIn, double TwOut, double& TE, double& TC, double& Pa,
                             double& qwEvap, double& dpwEvap, double& qwRec, double& dpwRec);

} // namespace engine
