#pragma once
#include "platform/dao/recordset.h"

#include <string>

namespace exchangers {

// A model's own correction factor (a "kCorr..." field of its catalogue row):
// the stored value, or 1 when it is 0, empty, unreadable or missing, so that
// a model never calibrated rates uncorrected.
double getKCorr(const platform::dao::Recordset& riga, const std::string& nomeCampo);

} // namespace exchangers
