/*
 * Sizes a coil by trial: the searches set rows and circuits in DatiBatteria, run a rating on it
 * and read back the water drop, the outlet air or the capacity. With the rows fixed, circuits are
 * lengthened until the drop passes MaxDp. With the rows open, rows are added one at a time, and
 * for each count the circuits start long and are shortened until the drop fits. All state travels
 * in the caller's structure, which ratings overwrite, so targets are saved or passed separately
 * and the order of assignments and ratings matters.
 */
#include "coilsearch.h"
#include "coilcore.h"
#include "coildp.h"
#include "coilwater.h"
#include "newcoils.h"
#include "properties/psy.h"

#include <functional>

namespace exchangers {

namespace {

using platform::vb::CSng;
using properties::psyNonDato;

constexpr Integer maxRanghi = 12;
constexpr int maxPassateBFAPortata = 20;

// Rounds an odd tube count up, 7 to 8, so that steps of two arrive exactly at 2.
Integer pari(long long w)
{
    return static_cast<Integer>(w % 2 != 0 ? w + 1 : w);
}

// Circuit search with the rows fixed: from two tubes per circuit (the most
// circuits) towards longer circuits while the water drop keeps MaxDp. Circuits
// longer than all the tubes of the coil give nothing new, which bounds the search.
Single cercaCircuiti(DatiBatteria& b, const std::function<Single()>& valuta, bool primoSempreTenuto,
                     int maxPassate)
{
    const Integer originali = b.NCircuiti;
    const long long tubi = static_cast<long long>(b.NRanghi) * b.NTubi;
    Integer tenuti = 0, ultimi = 0;
    Integer w = 2;
    // Four rows of 10 tubes allow w from 2 to 40, at most 20 passes.
    for (int passata = 0; passata < maxPassate && w <= tubi; ++passata) {
        ultimi = calcolaCircuiti(b.NRanghi, b.NTubi, w);
        b.NCircuiti = ultimi;
        valuta();
        // Leaves before tenuti is updated, so the last circuit count within the limit is the one
        // kept.
        if (b.dpw > b.MaxDp)
            break;
        tenuti = ultimi;
        w = static_cast<Integer>(w + 2);
    }
    // With primoSempreTenuto the fallback is two tubes per circuit. Otherwise it is the count the
    // caller came with, or the last one tried if that was not positive.
    if (tenuti == 0) // the shortest circuits already exceed MaxDp
        tenuti = primoSempreTenuto ? calcolaCircuiti(b.NRanghi, b.NTubi, 2) : (originali > 0 ? originali : ultimi);
    if (tenuti <= 0)
        tenuti = 1;
    b.NCircuiti = tenuti;
    // The last trial may be the one that broke the limit, so the kept circuits are rated again to
    // bring the results in b into line with them.
    b.Qt = valuta();
    return CSng(b.Qt);
}

constexpr int senzaLimite = 1 << 30; // bounded by the tube count

Single valutaBFA(DatiBatteria& b)
{
    // The flow arguments depend on the circuits, so NCircuiti must be set before the call.
    return risolviBFA(b, b.Twout, b.qw, CSng(10.0 * b.NCircuiti), getPortataMaxAcqua(b.NCircuiti));
}

// The outlet water is a separate reference so that a row search can rate on a copy and leave
// b.Twout alone meanwhile.
Single valutaBCA(DatiBatteria& b, double k, double& twOut)
{
    return risolviBCA(b, twOut, b.qw, CSng(k * b.NCircuiti), getPortataMaxAcqua(b.NCircuiti));
}

// Lowers the tubes per circuit two at a time until the circuit count changes
// or two tubes per circuit are reached.
void circuitiPiuCorti(DatiBatteria& b, Integer& w)
{
    const Integer prima = b.NCircuiti;
    // Different tube counts can give the same number of circuits, and rating those again would
    // change nothing. The step comes before the test, so callers must not enter with w at 2.
    do {
        w = static_cast<Integer>(w - 2);
        b.NCircuiti = calcolaCircuiti(b.NRanghi, b.NTubi, w);
    } while (b.NCircuiti == prima && w > 2);
}

// Rows searched for a target outlet air; the water side as `modo` says.
Single cercaRanghi(DatiBatteria& b, ModoRicerca modo, bool fredda)
{
    // The ratings overwrite both fields, so the targets are kept aside.
    const double taoutTarget = b.Taout, urOutTarget = b.URout;
    Single vs = 0;
    if (fredda) {
        double x = 0;
        b.Hin = properties::psyEntalpia(b.Tain, psyNonDato, b.URin, x);
        vs = properties::psyVs(CSng(b.Tain), 1000.0 * x);
        const double hs = properties::psyEntalpia(b.Twin, 100.0);
        // The air moves on a straight line from its inlet state towards saturation at the water
        // inlet temperature. From 30 to 20 degrees with water at 10 it covers half the way, so
        // Hout lies midway between Hin and hs.
        if (b.Twin != b.Tain)
            b.Hout = b.Hin + (b.Taout - b.Tain) / (b.Twin - b.Tain) * (hs - b.Hin);
        b.URout = properties::psyUR_T_H(CSng(b.Taout), b.Hout);
        if (modo == modoUscita && b.qw > 0)
            b.Twout = b.Twin + b.qAria / vs * (b.Hin - b.Hout) / b.qw;
    }
    double twCopia = b.Twout;
    // In cooling with modoUscita the ratings write b.Twout directly, because the quick estimate
    // reads it. In the other cases the copy carries the value from trial to trial and is stored at
    // the end.
    const bool copia = !fredda || modo == modoPortata;
    Single q = 0;
    auto valuta = [&]() -> Single {
        double& tw = copia ? twCopia : b.Twout;
        if (modo == modoUscita)
            return fredda ? risolviBFAPortata(b, tw) : risolviBCAPortata(b, tw);
        if (fredda)
            return risolviBFA(b, tw, b.qw, CSng(10.0 * b.NCircuiti), getPortataMaxAcqua(b.NCircuiti));
        return risolviBCA(b, tw, b.qw, CSng(50.0 * b.NCircuiti), getPortataMaxAcqua(b.NCircuiti));
    };
    for (b.NRanghi = 1; b.NRanghi <= maxRanghi; ++b.NRanghi) {
        // Cooling coils go straight from six rows to eight.
        if (fredda && b.NRanghi == 7)
            continue;
        if (fredda && modo == modoUscita) {
            // A quick estimate skips row counts that cannot reach the outlet air.
            b.NCircuiti = calcolaCircuiti(b.NRanghi, b.NTubi, 4);
            b.Qs = resaBFA(b.Tain, b.Taout, b.qAria, b.Twin, b.Twout, b.qw, b, vs);
            // The largest row count is never skipped, so at least one full rating is made.
            if (CSng(b.Taout) > taoutTarget && b.NRanghi < maxRanghi)
                continue;
        }
        b.NCircuiti = 1;
        // Starts with all tubes in a single circuit, the longest water path, and shortens from
        // there.
        Integer w = pari(static_cast<long long>(b.NRanghi) * b.NTubi);
        for (;;) {
            q = valuta();
            if (b.dpw <= b.MaxDp || w <= 2)
                break;
            circuitiPiuCorti(b, w);
        }
        // Cooling must meet the temperature and also keep the humidity at or above its target,
        // while heating has only the temperature to meet.
        const bool raggiunto = fredda ? CSng(b.Taout) <= taoutTarget && b.URout >= urOutTarget
                                      : CSng(b.Taout) >= taoutTarget;
        if (raggiunto)
            break;
    }
    // A loop that ends without success leaves 13, one more than the rows last rated.
    if (b.NRanghi > maxRanghi)
        b.NRanghi = maxRanghi;
    if (copia)
        b.Twout = twCopia;
    if (!fredda)
        b.Qs = q;
    return q;
}

} // namespace

Single cercaCircuitiBFA(DatiBatteria& b)
{
    return cercaCircuiti(b, [&] { return valutaBFA(b); }, true, senzaLimite);
}

Single cercaCircuitiBFAPortata(DatiBatteria& b)
{
    return cercaCircuiti(b, [&] { return risolviBFAPortata(b, b.Twout); }, true, maxPassateBFAPortata);
}

Single cercaCircuitiBCA(DatiBatteria& b)
{
    return cercaCircuiti(b, [&] { return valutaBCA(b, 10, b.Twout); }, false, senzaLimite);
}

Single cercaCircuitiBCAPortata(DatiBatteria& b)
{
    return cercaCircuiti(b, [&] { return risolviBCAPortata(b, b.Twout); }, false, senzaLimite);
}

Single cercaRanghiBFA(DatiBatteria& b, ModoRicerca modo)
{
    return cercaRanghi(b, modo, true);
}

Single cercaRanghiBCA(DatiBatteria& b, ModoRicerca modo)
{
    return cercaRanghi(b, modo, false);
}

Single cercaRanghiBFAResa(DatiBatteria& b, double targetW, ModoRicerca modo)
{
    // The factor 0.86 turns W into kcal/h: 10000 W are 8600, which warm 1720 l/h of water by 5
    // degrees.
    if (modo == modoUscita && b.qw > 0)
        b.Twout = targetW * 0.86 / b.qw + b.Twin;
    else if (modo == modoPortata && b.Twout != b.Twin)
        b.qw = targetW * 0.86 / (b.Twout - b.Twin);
    bool trovato = false;
    Single q = 0;
    for (Integer r = 1; r <= maxRanghi && !trovato; ++r) {
        b.NRanghi = r;
        b.NCircuiti = 2;
        // Half the tubes each, to match the two circuits set above.
        Integer w = pari(static_cast<long long>(r) * b.NTubi / 2);
        while (w >= 2) {
            // The drop alone is cheap to compute and rejects circuits before a full rating is
            // spent on them.
            b.dpw = getDpAcquaBatteria(b.qw, CSng((b.Twin + b.Twout) / 2.0), r, b.NCircuiti, b.Lunghezza, b.NTubi);
            bool prossimoRango = false;
            if (b.dpw > b.MaxDp) {
                w = static_cast<Integer>(w - 2);
            } else {
                q = modo == modoUscita ? risolviBFAPortata(b, b.Twout) : valutaBFA(b);
                // The rating leaves its own drop in b, so the limit is tested again before the
                // capacity is judged.
                if (b.dpw > b.MaxDp)
                    w = static_cast<Integer>(w - 2);
                else if (q >= targetW)
                    trovato = true;
                else
                    prossimoRango = true;
            }
            // At w 0 no circuit is left to try, and the while ends this row count.
            if (w > 0)
                b.NCircuiti = calcolaCircuiti(r, b.NTubi, w);
            if (trovato || prossimoRango)
                break;
        }
    }
    if (!trovato)
        b.NRanghi = maxRanghi;
    return q;
}

Single cercaRanghiBCAResa(DatiBatteria& b, double targetKW, ModoRicerca modo)
{
    double twCopia = b.Twout;
    Single q = 0;
    auto valuta = [&]() -> Single {
        return modo == modoUscita ? risolviBCAPortata(b, twCopia) : valutaBCA(b, 50, twCopia);
    };
    for (b.NRanghi = 1; b.NRanghi <= maxRanghi; ++b.NRanghi) {
        b.NCircuiti = 1;
        Integer w = pari(static_cast<long long>(b.NRanghi) * b.NTubi);
        q = valuta();
        while (b.dpw > b.MaxDp && w > 2) {
            circuitiPiuCorti(b, w);
            q = valuta();
        }
        // The rating answers in W, while the target is in kW.
        if (q / 1000.0 >= targetKW)
            break;
    }
    if (b.NRanghi > maxRanghi)
        b.NRanghi = maxRanghi;
    b.Twout = twCopia;
    b.Qs = q;
    return q;
}

} // namespace exchangers
