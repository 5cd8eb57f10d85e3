/*
 * Builds the coil model and runs one rating: the inputs are checked, the air state and mass flow
 * derived, and the coil type picks the solver path. Water coils then go to a fixed rating, a
 * circuit search or a row search, depending on which counts are given. Solvers report through
 * shared members, mainly convergenza_ and Errore, which are turned into error codes and cleared
 * results at the end.
 */
#include "coils.h"

#include "frame/core/globals.h"

#include <cmath>

namespace exchangers {

using platform::vb::CSng;

cls_Coils::cls_Coils()
{
    db_ = frame::apriDatabase("Coils.mdb");
    Geometria.dbCoils = db_;
    Geometria.Parent = this;
    Geometria.initDB();
    aria_.setAltitude(Altitude);
    for (auto [materiale, codice] : {std::pair{&mat_Tubi, "Cu"}, {&mat_Alette, "Al"}, {&mat_Telaio, "FeZn"}}) {
        materiale->dbCoils = db_;
        materiale->initMateriali();
        materiale->set_Materiale(codice);
    }
}

// Divides all tubes by an even number of tubes per circuit. With 12 tubes and 4 rows, 48 tubes
// allow fewer than 4.43 unfed: 10 per circuit leaves 8 and is refused, 22 leaves 4 and gives 2
// circuits. The list is 24, 12, 8, 6, 4, 3, 2, 1.
ElencoCircuiti elencoCircuiti(Integer NTubi, Integer NRanghi)
{
    ElencoCircuiti e;
    const Integer tubi = platform::vb::checkedInteger(static_cast<long long>(NTubi) * NRanghi);
    if (tubi < 2 || NRanghi <= 0)
        return e;
    const Single quota = CSng(0.15 / std::pow(NRanghi, 0.35));
    const Single ammessi = CSng(quota * NTubi * NRanghi);
    Integer ultimo = 0;
    for (Integer d = 2; d <= tubi && e.n < static_cast<Integer>(e.circuiti.size()); d += 2) {
        const Integer q = static_cast<Integer>(tubi / d);
        const Integer resto = static_cast<Integer>(tubi - q * d);
        e.tubiNonAlimentati = resto;
        // A count repeats over neighbouring divisors, so only its first admitted one is stored.
        if (ammessi > resto && q != ultimo) {
            e.circuiti[e.n++] = q;
            ultimo = q;
        }
    }
    return e;
}

bool cls_Coils::Calcolo()
{
    KdpAria = 1;
    // Altitude is public and may have changed since construction.
    aria_.setAltitude(Altitude);
    convergenza_ = true;
    // The inputs are checked before anything divides by them: a coil that
    // cannot be rated leaves no figure of an earlier rating behind.
    if (!controlliBatteria()) {
        azzeraRisultati();
        mostraErroreBatteria();
        return false;
    }
    Va = CSng(qAria / ((Lunghezza / 1000.0) * (Altezza / 1000.0) * 3600));
    muAria = aria_.getVDinamica(refTain);
    // Density at the reference state, not at Tain, fixes the mass flow and so every capacity.
    dAria = aria_.getDensita(refTain, CSng(refURin));
    lAria = aria_.getConduttivita(refTain);
    cpAria = aria_.getCaloreSpecifico(refTain);
    kghAria = CSng(qAria * dAria);
    double ur = URin;
    double x = 0;
    Hin = aria_.getEntalpia(Tain, -100, ur, x);
    Xin = x;
    NTubi = platform::vb::CInt(Altezza / static_cast<double>(Geometria.PTubi));

    const bool acqua = tipoBatteria == "BAF" || tipoBatteria == "BAC";
    if (acqua)
        caricaFluido();
    if (acqua && !(mw > 0 && dw > 0 && Cw > 0 && CPw > 0)) {
        // A fluid without properties (one the fluid database does not hold,
        // never given them) cannot carry heat.
        Errore += "13;";
    } else if (tipoBatteria == "BAF") {
        calcoloAcqua(true);
        condensa = CSng((Xin - Xout) * kghAria);
    } else if (tipoBatteria == "BAC") {
        calcoloAcqua(false);
        condensa = 0;
    } else if (tipoBatteria == "BCC" || tipoBatteria == "BCV") {
        calcoloRefrigerante(true);
        if (tipoBatteria == "BCC")
            condensa = 0;
    } else if (tipoBatteria == "BED") {
        calcoloRefrigerante(false);
        condensa = CSng((Xin - Xout) * kghAria);
    }
    // Appended only after the solver has run, because the water solvers clear Errore when they
    // start.
    if (!convergenza_)
        Errore += "11;";
    if (!Errore.empty())
        azzeraRisultati();
    mostraErroreBatteria();
    return Errore.empty();
}

void cls_Coils::caricaFluido()
{
    // Such a fluid keeps the properties already in mw, dw, Cw and CPw, which Calcolo then requires
    // to be positive.
    if (Fluidi.FluidoNonArchiviato)
        return;
    Fluidi.initFluido(codFluidoTubi);
    Fluidi.getParametriFluido(Twin);
    mw = Fluidi.MU;
    dw = Fluidi.d;
    Cw = Fluidi.c;
    CPw = Fluidi.Cp;
}

void cls_Coils::calcoloAcqua(bool fredda)
{
    auto risolvi = [&] { fredda ? risolviBAF() : risolviBAC(); };
    if (NRanghi <= 0 || NCircuiti < 0) {
        cercaRanghi(fredda);
        return;
    }
    Aa = getSupAria();
    if (NCircuiti == 0) {
        NTS = 0;
        cercaCircuiti(fredda);
        return;
    }
    // Integer division drops the remainder: 48 tubes in 5 circuits give 9 each.
    NTS = static_cast<Integer>(platform::vb::checkedInteger(static_cast<long long>(NTubi) * NRanghi) / NCircuiti);
    risolvi();
}

// Outlet temperatures and moisture keep their last values, so they mean nothing after a failed
// rating.
void cls_Coils::azzeraRisultati()
{
    Qt = 0;
    Qs = 0;
    qw = 0;
    qWater = 0;
    dpWater = 0;
    dpAria = 0;
    condensa = 0;
}

Single cls_Coils::caloreSensibile() const
{
    // Enthalpy of moist air as the air calculator has it, kJ/kg over 4.186:
    // dry air and its vapour cool together.
    return CSng((Tain - Taout) * (1 + 1.805 * Xin) / 4.186 * kghAria / 860);
}

// Counter-flow air from 30 to 15 against water from 7 to 12 gives differences of 18 and 8, hence
// 12.3 K.
Single cls_Coils::DTMLG() const
{
    const bool contro = tipoFlusso == "ControCorrente";
    Single d1 = 0;
    Single d2 = 0;
    if (contro) {
        if (Tain > Twout) {
            d1 = Tain - Twout;
            d2 = Taout - Twin;
        } else {
            d1 = Twout - Tain;
            d2 = Twin - Taout;
        }
    } else if (Tain > Twin) {
        d1 = Tain - Twin;
        d2 = Taout - Twout;
    } else {
        d1 = Twin - Tain;
        d2 = Twout - Taout;
    }
    // Equal differences would make the formula 0/0; their common value is the limit.
    if (d1 == d2)
        return d1;
    return CSng((d1 - d2) / std::log(static_cast<double>(d1) / d2));
}

} // namespace exchangers
