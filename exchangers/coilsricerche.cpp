// Row and circuit searches of the water coils of the physical model: the
// candidate layouts are rated in turn with the water solver, within the
// admitted rows of the geometry and the largest water pressure drop.
#include "coils.h"

#include <cmath>

namespace exchangers {

using platform::vb::CSng;

namespace {

Integer tubiPerCircuito(Integer NTubi, Integer NRanghi, Integer circuiti)
{
    return static_cast<Integer>(platform::vb::checkedInteger(static_cast<long long>(NTubi) * NRanghi) / circuiti);
}

} // namespace

// Ends on the candidate before the first whose water pressure drop reaches
// MaxDpw.
void cls_Coils::cercaCircuiti(bool fredda)
{
    const auto elenco = elencoCircuiti(NTubi, NRanghi);
    nTubiNoAlim = elenco.tubiNonAlimentati;
    if (elenco.n == 0) {
        convergenza_ = false; // a coil of fewer than two tubes has no circuit
        return;
    }
    Qt = 0;
    Integer tenuto = 0;
    for (Integer i = 0; i < elenco.n; ++i) {
        if (Errore.empty())
            tenuto = NCircuiti;
        NCircuiti = elenco.circuiti[i];
        NTS = tubiPerCircuito(NTubi, NRanghi, NCircuiti);
        fredda ? risolviBAF() : risolviBAC();
        if (dpWater >= MaxDpw)
            break;
    }
    if (tenuto > 0) {
        NCircuiti = tenuto;
        NTS = tubiPerCircuito(NTubi, NRanghi, NCircuiti);
        fredda ? risolviBAF() : risolviBAC();
    }
}

// Rates the layout quickly at the target outlet: true when the coil's area
// is at least the area that the target needs with these circuits.
bool cls_Coils::verificaRanghi(bool fredda, Integer circuiti)
{
    NCircuiti = circuiti;
    NTS = tubiPerCircuito(NTubi, NRanghi, circuiti);
    if (fredda) {
        lineaDeumidifica();
        Re = getRe(0);
        Qt = CSng((Hin - Hout) * kghAria / 860);
        Qs = CSng((Tain - Taout) * kghAria * 0.24 / 860);
        // The given flow is in l/h: the capacity goes in W, as in the solver.
        if (qwRic > 0)
            Twout = Twin + Fluidi.getDT(Qt * 1000, qwRic, Twin);
    } else {
        Xout = CSng(Xin);
        URout = aria_.getUR_T_X(Taout, Xout);
        double ur = URout;
        double x = 0;
        Hout = aria_.getEntalpia(Taout, -100, ur, x);
        Re = getRe(0);
        Qt = CSng((Taout - Tain) * kghAria * 0.24 / 860);
    }
    qWater = Fluidi.getQw(Qt, Twin, Twout);
    qw = 1000 * qWater;
    Vw = velAcqua(qw);
    Ri = getRi();
    return CSng(Aa) >= areaRichiesta();
}

void cls_Coils::cercaRanghi(bool fredda)
{
    Geometria.setCurNR();
    NRanghi = Geometria.getCurNR();
    Errore.clear();
    if (QtRic > 0) {
        if (fredda) {
            Hout = Hin - QtRic * 860.0 / kghAria;
            TaoutRic = CSng(1.1 * aria_.getTBS_H_UR(Hout, 100, Te, Tain));
            if (Twin + 0.1 > TaoutRic)
                TaoutRic = CSng(Twin + 0.1);
        } else {
            TaoutRic = CSng(Tain + QtRic * 860.0 / (kghAria * 0.24));
            if (Twin - 0.1 < TaoutRic)
                TaoutRic = CSng(Twin - 0.1);
        }
    }
    auto raggiunto = [&] {
        if (dpWater > MaxDpw)
            return false;
        if (QtRic != 0)
            return Qt >= QtRic;
        return fredda ? Taout <= TaoutRic : Taout >= TaoutRic;
    };
    auto risolvi = [&] { fredda ? risolviBAF() : risolviBAC(); };

    while (NRanghi > 0) {
        Taout = TaoutRic;
        Aa = getSupAria();
        Rw = resistenzaParete();
        const auto elenco = elencoCircuiti(NTubi, NRanghi);
        nTubiNoAlim = elenco.tubiNonAlimentati;
        Integer trovato = -1;
        for (Integer i = 0; i < elenco.n; ++i) {
            if (!verificaRanghi(fredda, elenco.circuiti[i]))
                continue;
            risolvi();
            if (raggiunto()) {
                trovato = i;
                break;
            }
            if (dpWater > MaxDpw)
                break;
        }
        if (trovato >= 0) {
            // Fewer circuits while the water pressure drop allows them.
            for (Integer i = trovato + 1; i < elenco.n; ++i) {
                NCircuiti = elenco.circuiti[i];
                NTS = tubiPerCircuito(NTubi, NRanghi, NCircuiti);
                risolvi();
                if (dpWater > MaxDpw) {
                    NCircuiti = elenco.circuiti[i - 1];
                    NTS = tubiPerCircuito(NTubi, NRanghi, NCircuiti);
                    risolvi();
                    break;
                }
            }
            dpAria = get_dpLatoAria();
            return;
        }
        NRanghi = Geometria.getCurNR();
    }
    // No admitted row count reaches the target: no layout is offered.
    convergenza_ = false;
}

} // namespace exchangers
