#include "freecooling.h"

#include "caricabatterie.h"
#include "exchangers/datibatteria.h"
#include "exchangers/newcoils.h"
#include "properties/modfluidi.h"

namespace engine {

using platform::vb::CSng;

float calcoloFreeCooling(const std::string& codiceBatteria, platform::vb::Integer nBatt, float Ta, float TwIn,
                         double& TwOut, double qw, double& dpw, double qAria, platform::vb::Integer codFluido,
                         double kCorrPfc)
{
    if (nBatt <= 0 || qw <= 0 || !properties::fluidoNoto(codFluido))
        return 0;
    const double q1 = qw / nBatt;
    properties::caricaFluido(codFluido);
    double conduttivita = 0;
    properties::getProprietaFluido(CSng((TwIn + 5) / 2.0), conduttivita, properties::cpFluido,
                                   properties::densitaFluido, properties::viscositaFluido);
    if (!setBatteriaFC(codiceBatteria, Ta, TwIn, q1 * 1000, qAria, codFluido))
        return 0;
    auto& b = exchangers::Batteria;
    exchangers::calcolaBatteria(b);
    const double p = nBatt * kCorrPfc * b.Qt / 1000;
    TwOut = TwIn - properties::getDTFluido(p * 1000, qw * 1000, TwIn, properties::cpFluido, properties::densitaFluido);
    dpw = b.dpw;
    return CSng(p);
}

} // namespace engine
