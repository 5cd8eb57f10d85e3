#pragma once
#include "platform/dao/recordset.h"

#include <string>

namespace exchangers {

// A model's own correction factor (a "kCorr..." field of its catalogue row):
// the stored value, or 1 when it is 0, empty, unreadable or missing, so that
// a model never calibrated rates uncorrected.
double getKCorr(const platform::dao::Recordset& riga, const std::string& nomeCampo);

// The sensible capacity listed beside the total Pf for a coil that rated Qt
// total and Qs sensible (any one unit): Qs × kPs, never above Pf. A coil that
// removes no moisture (Qs not below Qt) lists Pf, so that separate factors,
// or a total taken from the compressors, cannot give a dry coil a latent
// load.
double sensibileElencata(double Pf, double Qt, double Qs, double kPs);

// sensibileElencata() of a coil listed at its total × kPf.
double sensibileCorretta(double Qt, double Qs, double kPf, double kPs);

} // namespace exchangers
