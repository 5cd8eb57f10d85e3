#pragma once
#include "platform/basic/vbnum.h"
#include "platform/dao/recordset.h"

#include <array>
#include <string>

// Compressor capacity and absorbed power from the polynomials of table
// Compressori of the catalogue. te and tc in °C, results in kW for n
// compressors of one code. The recordset must be a table recordset on
// Compressori with index "PrimaryKey"; a code is sought in it once while the
// table stays as it is, so where it is left tells nothing.
namespace exchangers {

// K1 + K2 te + K3 te² + K4 tc + K5 tc² + K6 te tc + K7 te² tc + K8 te tc² + K9 te² tc²
double polinomio9(const std::array<double, 9>& k, double te, double tc);

// Refrigerating capacity kW, 0 when the code is not in the table; the
// absorbed power goes to `potenza`. tipoCalcolo "STD": nine-term form with
// kCorr and kCorrPa; "COP": ten-term EN 12900 form in kW; any other text:
// the ten-term form in W.
double getResaCompressore(platform::dao::Recordset& rs, const std::string& codice, platform::vb::Integer n, double te,
                          double tc, double& potenza);
double calcoloPolinomioCOP(platform::dao::Recordset& rs, const std::string& codice, platform::vb::Integer n, double te,
                           double tc, double& potenza);
double calcoloPolinomio10(platform::dao::Recordset& rs, const std::string& codice, platform::vb::Integer n, double te,
                          double tc, double& potenza);

// Whether `codice` has a row in the table (sought as the ratings seek it).
bool compressoreInTabella(platform::dao::Recordset& rs, const std::string& codice);

} // namespace exchangers
