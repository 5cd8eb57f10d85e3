/*
 * Derives the sensible capacity to list beside a total from a coil's rating. sensibileCorretta
 * scales the rated total and hands it to sensibileElencata, which splits it by the corrected
 * latent ratio and then raises the result to the floor from sensibileMinima. Results depend on the
 * arguments alone; no state is kept between calls.
 */
#include "getkcorr.h"
#include "coilcore.h"
#include "frame/core/readers.h"
#include "properties/psy.h"

#include <algorithm>
#include <cmath>

namespace exchangers {

double getKCorr(const platform::dao::Recordset& riga, const std::string& nomeCampo)
{
    const float valore = frame::leggiCampoNumero(riga, nomeCampo);
    return valore == 0 ? 1.0 : static_cast<double>(valore);
}

IngressoFreddo ingressoBatteria(const DatiBatteria& b, double numero)
{
    return {b.Tain, b.URin, massaAria(b.qAria * numero), b.Twin};
}

double sensibileMinima(double Pf, const IngressoFreddo& ingresso)
{
    const double raffreddamento = ingresso.Tain - ingresso.tFreddo;
    // Written negated so that a NaN also ends here; 0 sets no floor, since sensibileElencata takes
    // the larger value.
    if (!(ingresso.massa > 0 && Pf > 0 && raffreddamento > 0))
        return 0;
    double ur = ingresso.URin, xIn = 0, urSat = 100, xSat = 0;
    properties::psyEntalpia(ingresso.Tain, properties::psyNonDato, ur, xIn);
    properties::psyEntalpia(ingresso.tFreddo, properties::psyNonDato, urSat, xSat);
    // Along the line, a share f of the way to saturation, 4.186 × (hIn − h)
    // = f × lineare − f² × quadratico (the enthalpy relation of psyEntalpia).
    const double asciugamento = xIn - xSat;
    const double lineare =
        raffreddamento * (1 + 1.805 * xIn) + asciugamento * (2501 + 1.805 * ingresso.Tain);
    const double quadratico = 1.805 * raffreddamento * asciugamento;
    if (!(lineare > 0))
        return Pf; // saturated air at the coolant holds no less heat: nothing latent
    const double salto = 4.186 * Pf * 860 / ingresso.massa;
    const double discriminante = lineare * lineare - 4 * quadratico * salto;
    // The smaller root, in the form that still holds when quadratico is 0: f is then salto /
    // lineare and the result is Pf. The clamp covers a Pf beyond the line's greatest enthalpy
    // drop.
    const double f = 2 * salto / (lineare + std::sqrt(std::max(discriminante, 0.0)));
    return ingresso.massa * f * raffreddamento * (1 + 1.805 * xIn) / 4.186 / 860;
}

double sensibileElencata(double Pf, double Qt, double Qs, double kPs, const IngressoFreddo& ingresso)
{
    if (!(Qs < Qt))
        return Pf;
    // With Pf = Qt = 10, Qs = 8 and kPs = 1.5, latente is 3 and corretta 80 / 11, about 7.27.
    const double latente = std::max(kPs, 0.0) * (Qt - Qs);
    const double corretta = Qs > 0 ? Pf * Qs / (Qs + latente) : 0;
    return std::max(corretta, std::min(Pf, sensibileMinima(Pf, ingresso)));
}

double sensibileCorretta(double Qt, double Qs, double kPf, double kPs, const IngressoFreddo& ingresso)
{
    return sensibileElencata(Qt * kPf, Qt, Qs, kPs, ingresso);
}

double rapportoLatente(double Pf, double Ps)
{
    return Ps > 0 && Ps < Pf ? (Pf - Ps) / Ps : 0;
}

} // namespace exchangers
