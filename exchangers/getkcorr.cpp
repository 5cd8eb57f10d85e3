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
    if (!(Qs < Qt))
        return Pf;
    if (!(Qs > 0))
        return 0;
    const double latente = std::max(kPs, 0.0) * (Qt - Qs);
    return Pf * Qs / (Qs + latente);
}

double sensibileCorretta(double Qt, double Qs, double kPf, double kPs)
{
    return sensibileElencata(Qt * kPf, Qt, Qs, kPs);
}

double rapportoLatente(double Pf, double Ps)
{
    return Ps > 0 && Ps < Pf ? (Pf - Ps) / Ps : 0;
}

} // namespace exchangers
