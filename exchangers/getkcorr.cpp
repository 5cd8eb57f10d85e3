#include "getkcorr.h"
#include "frame/core/readers.h"

#include <algorithm>

namespace exchangers {

double getKCorr(const platform::dao::Recordset& riga, const std::string& nomeCampo)
{
    const float valore = frame::leggiCampoNumero(riga, nomeCampo);
    return valore == 0 ? 1.0 : static_cast<double>(valore);
}

double sensibileCorretta(double Qt, double Qs, double kPf, double kPs)
{
    const double Pf = Qt * kPf;
    if (Qs >= Qt)
        return Pf;
    return std::min(Qs * kPs, Pf);
}

} // namespace exchangers
