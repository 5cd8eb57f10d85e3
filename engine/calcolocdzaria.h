#pragma once
#include "platform/dao/database.h"

#include <string>

namespace engine {

// Cooling rating of a packaged air conditioner with direct-expansion indoor
// coils and air-cooled outdoor condensing coils (a model row of
// Condizionatori, current record of `riga`): the evaporating and condensing
// temperatures are bisected until the compressors match the indoor coils and,
// but for "R410A", the outdoor coils. Tae outdoor air, Tai and URi indoor air
// (°C, %). Returns the cooling capacity in kW × kCorrPf, 0 when the model
// cannot be rated (a broken catalogue link, no coils or indoor air, a balance
// that does not close within the tolerance, a balance point outside
// TevMin..TcMax). TE and TC of the last pass; Pa the
// compressors' power × kCorrPa; Ps the sensible part of the result at the
// indoor coils' latent-to-sensible ratio × kCorrPs
// (exchangers::sensibileElencata): the result itself where the coils remove
// no moisture. The limits must be set before the call.
double calcoloCDZCondAria(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                          const std::string& serie, double Tae, double Tai, double URi, double& TE, double& TC,
                          double& Pa, double& Ps);

} // namespace engine
