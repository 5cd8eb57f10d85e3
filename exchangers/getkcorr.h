#pragma once
#include "platform/dao/recordset.h"

#include <string>

namespace exchangers {

// A model's own correction factor (a "kCorr..." field of its catalogue row):
// the stored value, or 1 when it is 0, empty, unreadable or missing, so that
// a model never calibrated rates uncorrected.
double getKCorr(const platform::dao::Recordset& riga, const std::string& nomeCampo);

// The sensible capacity listed for a coil of total Qt and sensible Qs (any
// one unit) under the factors kPf and kPs: Qs × kPs, never above the listed
// total. A coil that removes no moisture (Qs not below Qt) lists its total,
// so that separate factors cannot give a dry coil a latent load.
double sensibileCorretta(double Qt, double Qs, double kPf, double kPs);

} // namespace exchangers
