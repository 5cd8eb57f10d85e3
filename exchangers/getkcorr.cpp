#include "getkcorr.h"
#include "frame/core/readers.h"

#include <algorithm>

namespace exchangers {

double getKCorr(const platform::dao::Recordset& riga, const std::string& nomeCampo)
{
    const float valore = frame::leggiCampoNumero(riga, nomeCampo);
    return valore == 0 ? 1.0 : static_cast<double>(valore);
}

double sensibileElencata(double Pf, double Qt, double Qs, double kPs)
{
    if (Qs >= Qt)
        return Pf;
    return std::min(Qs * kPs, Pf);
}

double sensibileCorretta(double Qt, double Qs, double kPf, double kPs)
{
    return sensibileElencata(Qt * kPf, Qt, Qs, kPs);
}

} // namespace exchangers
