#pragma once
#include "platform/basic/vbnum.h"
#include "platform/dao/database.h"

#include <string>

// Heating ratings of heat pumps (a model row of Refrigeratori, current record
// of `riga`), whose user-side water exchangers condense: the heating limits
// TevMin..TcMax must be set before each call. Each returns the heat given to
// the user's water, kW (compressors' capacity plus absorbed power, with the
// heating factors kCorrPt, kCorrPat and the condenser-side antifreeze and
// fouling curves), 0 when the model is not rated (a broken catalogue link,
// told by its message; water that does not heat; a balance that does
// not converge; a point outside the limits). A water flow above 0 on entry
// is the customer's: it is kept, and the inlet temperature of its side is
// worked out and handed back; a flow of 0 is worked out and handed back with
// its pressure drop. Temperatures °C, powers kW, flows m³/h, drops kPa.
namespace engine {

using platform::vb::Integer;

// Reversible unit without condenser, evaporating temperature TE given: TC
// is bisected against the evaporators working as condensers.
double calcoloPdcTeImposto(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                           const std::string& serie, Integer codFluido, double rf, double& TwIn, double TwOut,
                           double TE, double& TC, double& Pa, double& qw, double& dpw);

// Air-to-water heat pump: outdoor air Ta / UR % on the outdoor coils Cond1,
// Cond2 (evaporating), user water TwIn -> TwOut on the evaporators EVAP1,
// EVAP2 (condensing); TE and TC bisected together.
double calcoloPdcAriaAcqua(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                           const std::string& serie, Integer codFluido, double rf, double Ta, double UR, double& TwIn,
                           double TwOut, double& TE, double& TC, double& Pa, double& qw, double& dpw);

// Water-to-water heat pump: the user water TwInUt -> TwOutUt heats in the
// exchangers EVAP1, EVAP2 (rated as condensers), the source water TwInSorg
// -> TwOutSorg cools in Cond1, Cond2 (rated as evaporators). rfUt, rfSorg:
// the fouling of the user (condenser-side curves) and source side.
double calcoloPdcAcquaAcqua(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                            const std::string& serie, Integer codFluidoSorg, Integer codFluidoUt, double rfUt,
                            double rfSorg, double& TwInUt, double TwOutUt, double& TwInSorg, double TwOutSorg,
                            double& TE, double& TC, double& Pa, double& qwSorg, double& dpwSorg, double& qwUt,
                            double& dpwUt);

} // namespace engine
