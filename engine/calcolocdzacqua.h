#pragma once
#include "platform/basic/vbnum.h"
#include "platform/dao/database.h"

#include <optional>
#include <string>

namespace engine {

// Condenser water flow, m³/h, that carries the nominal heat (PfNom + PaNom)
// of the last water-cooled air conditioner rated between its water
// temperatures.
extern double portataCondNominale;

// Passes of the condenser loop of the last water-cooled "R410A" rating.
extern int passiCondensatoriR410A;

// A water-cooled rating that gave nothing because its condensing temperature
// fell below the model's limit: TC and the limit, with the condenser water
// (in, out, °C) that put it there, and the cooling capacity (kW, corrected)
// the balance gave there, so that a run can tell whether the limit kept out
// a unit it would have listed. The last of a run is kept until the run
// clears it, so that a run that lists nothing can say why.
struct CondensazioneSottoLimite {
    double TC = 0, TcMin = 0, TwIn = 0, TwOut = 0, Pf = 0;
};
extern std::optional<CondensazioneSottoLimite> condensazioneSottoLimite;

// Cooling rating of a packaged air conditioner with direct-expansion indoor
// coils and one or two water-cooled condensers (tipoCond "FT": shell and
// tube, else plates): TE is bisected against the indoor coils and TC against
// the condenser Cond1 (× NCond1), with the condenser water entering at TwIn
// and leaving at TwOut (°C), fluid codFluido and fouling rf (m²K/W). "R410A"
// units condense at TC = TwOut + Dtc, TE bisected against the indoor coils.
// Returns the cooling capacity, kW, × kCorrPf and the antifreeze factor; 0
// when the model cannot be rated (a broken catalogue link, no coils or
// condensers, water that does not heat, a balance that does not close or a
// point outside the limits set before the call). qw: condenser water flow
// (m³/h) of the corrected heat; dpw: its pressure drop (kPa); TE, TC of the
// balance; Pa compressor power × kCorrPa; Ps the sensible part of the
// result at the coils' latent-to-sensible ratio × kCorrPs
// (exchangers::sensibileElencata): the result itself where the coils remove
// no moisture. Batteria.Taout and URout: the supply air.
double calcoloCDZCondAcqua(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                           const std::string& serie, double TwIn, double TwOut, platform::vb::Integer codFluido,
                           double rf, double Tai, double URi, double& qw, double& dpw, double& TE, double& TC,
                           double& Pa, double& Ps);

} // namespace engine
