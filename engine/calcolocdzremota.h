#pragma once
#include "platform/dao/database.h"

#include <string>

namespace engine {

// Cooling rating of a packaged air conditioner whose condenser the customer
// provides (and of the Dual Fluid units): the condensing temperature TC is
// given (°C; raised to Tae + 2 when lower, and left so in the caller's
// variable) and TE is bisected against the indoor direct-expansion coils.
// Tae outdoor air, Tai and URi indoor air. Returns the cooling capacity, kW,
// × kCorrPf; 0 when the model cannot be rated. Pa compressor power ×
// kCorrPa; Ps the sensible part of the result at the coils' latent-to-
// sensible ratio × kCorrPs (exchangers::sensibileElencata): the result itself
// where the coils remove no moisture.
double calcoloCDZCondRemota(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                            const std::string& serie, double Tae, double Tai, double URi, double& TE, double& TC,
                            double& Pa, double& Ps);

} // namespace engine
