/*
 * Finds the evaporating and condensing temperatures at which a chiller's compressors match both
 * its evaporators and its recovery exchangers, then corrects the heat, power and water figures.
 * R410A rows fix both temperatures from the leaving waters and rate each side once; the others go
 * through a nested search. The two rating lambdas read TE and TC by reference and write the
 * caller's flows and drops, so these outputs follow the last point rated. Corrections come after
 * the balance check, since it compares uncorrected heats.
 */
#include "calcolorecupero.h"

#include "bilanciamento.h"
#include "bilanciochiller.h"
#include "curvecorrezione.h"
#include "exchangers/getkcorr.h"
#include "frame/core/readers.h"
#include "valutascambiatori.h"

#include <algorithm>
#include <cmath>

namespace engine {

using exchangers::getKCorr;
using frame::leggiCampoNumero;

double calcoloRecuperoTotale(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                             const std::string& serie, platform::vb::Integer codFluido, double rf, double TwInRec,
                             double TwOutRec, double TwIn, double TwOut, double& TE, double& TC, double& Pa,
                             double& qwEvap, double& dpwEvap, double& qwRec, double& dpwRec)
{
    if (!fluidiNoti({codFluido}))
        return 0;
    const ModelloChiller m(riga, 0.01);
    Compressori compressori(db, riga);
    const Scambiatori evap(riga, "EVAP%", "NEvap%", "nPiastreEvap%", "tipoEvap");
    const Scambiatori rec(riga, "Rec%", "NRec%", "nPiastreRec%", "tipoRec");
    if (!compressori.collegati(serie, m.modello))
        return 0;
    // The recovery exchangers take the condensing heat, so their links are checked in the
    // condenser role.
    if (rec.totale() <= 0 || mancaCondensatore(rec)) {
        segnalaCollegamento(msgMancaRecuperatore, serie, m.modello, true);
        return 0;
    }
    if (evap.totale() <= 0 || mancaEvaporatore(evap)) {
        segnalaCollegamento(msgMancaEvaporatore, serie, m.modello, true);
        return 0;
    }
    // Written as negated comparisons so that a NaN temperature is refused too.
    if (!(TwIn > TwOut) || !(TwOutRec > TwInRec))
        return 0;
    // Water heated from 40 to 45 gets 2, from 40 to 50 gets 4.
    const platform::vb::Integer nPassi = TwOutRec - TwInRec >= 10 ? 4 : 2;
    double pc = 0, pevap = 0, prec = 0;
    const auto valutaRecupero = [&](double resa) {
        const EsitoScambiatori r = valutaCondensatori(rec, m.refrigerante, TE, TC, TwInRec, TwOutRec, nPassi, resa);
        qwRec = r.qw;
        dpwRec = r.dpw;
        return r.resa;
    };
    const auto valutaEvap = [&](double resa) {
        const EsitoScambiatori e = valutaEvaporatori(evap, m.refrigerante, TE, TC, TwIn, TwOut, resa);
        qwEvap = e.qw;
        dpwEvap = e.dpw;
        return e.resa;
    };
    if (m.r410a) {
        // TC stays at least 2 K above the leaving water: with water at 50 and Dtc 1 it is 52, not
        // 51.
        TC = std::max(TwOutRec + leggiCampoNumero(riga, "Dtc"), TwOutRec + 2);
        TE = TwOut + leggiCampoNumero(riga, "Dte");
        pc = compressori.resaInBilancio(TE, TC, Pa, serie, m.modello);
        if (pc == 0)
            return 0;
        pevap = valutaEvap(pc);
        prec = valutaRecupero(pc + Pa);
    } else {
        // Each side depends on both temperatures: TE is solved on the
        // evaporators for every TC tried, and TC on the recovery exchangers
        // with that TE, the searches covering the model's limits too.
        bool senzaCompressori = false;
        // Stores the trial point and the compressors' figures in the outer variables, where
        // latoRecupero finds them; it must therefore run first at each point.
        const auto latoEvaporatori = [&](double te, double tc) {
            TE = te;
            TC = tc;
            pc = compressori.resa(TE, TC, Pa);
            // The flag stays set once a point gives no capacity, so later points cannot hide it.
            senzaCompressori = senzaCompressori || pc == 0;
            pevap = valutaEvap(0);
            return pevap > 0 ? pc - pevap : std::nan("");
        };
        // Ignores its arguments and rates at the TE, TC, pc and Pa left by latoEvaporatori. With
        // no compressor capacity it reports no imbalance, and the flag decides the outcome after
        // the search.
        const auto latoRecupero = [&](double, double) {
            if (senzaCompressori)
                return 0.0;
            prec = valutaRecupero(0);
            return prec > 0 ? pc + Pa - prec : std::nan("");
        };
        // With TwOut = 7 the TE range is -8 to 6, reaching lower if TevMin does; with TwOutRec =
        // 50 the TC range is 51 to 80, reaching higher if TcMax does.
        bilancioAnnidato(latoEvaporatori, latoRecupero, {std::min(TwOut - 15, TevMin), TwOut - 1, TwOut - 5, 0.5},
                         {TwOutRec + 1, std::max(80.0, TcMax), TwOutRec + 6, 2}, m.tol, TE, TC);
        if (senzaCompressori) {
            segnalaCollegamento(msgMancaCompressore, serie, m.modello, true);
            return 0;
        }
    }

    if (m.nonBilanciato(pc, {pc - pevap, pc + Pa - prec}, TE, TC, serie))
        return 0;
    // From here prec holds the result instead of the exchangers' heat, and stays 0 outside the
    // limits.
    prec = 0;
    if (entroLimiti(TE, TC)) {
        // Uses Pa before its own factors are applied on the next line.
        prec = getKCorr(riga, "kCorrPtr") * (pc + Pa) * kResaGlicoleEvap(codFluido) * kResaGlicoleCond(codFluido);
        Pa *= getKCorr(riga, "kCorrPa") * kPaGlicoleEvap(codFluido) * kPaGlicoleCond(codFluido);
        // Scales a flow by k and its drop by the square of k: flow 10, drop 20 and k 1.1 give 11
        // and 24.2. A flow of 0 is left alone, as it would divide by zero.
        const auto scala = [](double& q, double& dp, double k) {
            if (!(q > 0))
                return;
            const double r = dp / (q * q);
            q *= k;
            dp = q * q * r;
        };
        if (qwEvap > 0) {
            scala(qwEvap, dpwEvap, getKCorr(riga, "kCorrPf"));
            dpwEvap *= getKCorr(riga, "kCorrdpEvap");
            if (qwRec > 0) {
                scala(qwRec, dpwRec, getKCorr(riga, "kCorrPtr"));
                dpwRec *= getKCorr(riga, "kCorrdpCond");
            }
        }
    }
    // One fouling value serves both water sides, so its evaporator and condenser curves multiply.
    Pa *= kPaSporcEvap(rf) * kPaSporcCond(rf);
    return kResaSporcEvap(rf) * prec * kResaSporcCond(rf);
}

} // namespace engine
