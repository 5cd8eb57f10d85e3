#include "calcolorecupero.h"

#include "bilanciamento.h"
#include "bilanciochiller.h"
#include "curvecorrezione.h"
#include "exchangers/getkcorr.h"
#include "frame/core/readers.h"
#include "valutascambiatori.h"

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
    if (rec.totale() <= 0 || mancaCondensatore(rec)) {
        segnalaCollegamento("Manca il collegamento al recuperatore ad acqua per il modello ", serie, m.modello, true);
        return 0;
    }
    if (evap.totale() <= 0 || mancaEvaporatore(evap)) {
        segnalaCollegamento(msgMancaEvaporatore, serie, m.modello, true);
        return 0;
    }
    if (!(TwIn > TwOut) || !(TwOutRec > TwInRec))
        return 0;
    const platform::vb::Integer nPassi = TwOutRec - TwInRec >= 10 ? 4 : 2;
    TE = TwOut - 5;
    Forcella tc(TwOutRec + 1, 80);
    TC = tc.medio();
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
        return e.resa == 0 ? pc : e.resa;
    };
    if (!m.r410a) {
        prec = valutaRecupero(0);
        pc = compressori.resa(TE, TC, Pa);
        pevap = valutaEvap(0);
    }
    int passi = 0;
    do {
        if (m.r410a) {
            TC = TwOutRec + leggiCampoNumero(riga, "Dtc");
            TE = TwOut + leggiCampoNumero(riga, "Dte");
        } else {
            TC = tc.medio();
        }
        if (TwOutRec + 2 > TC)
            TC = TwOutRec + 2;
        pc = compressori.resaInBilancio(TE, TC, Pa, serie, m.modello);
        if (pc == 0)
            return 0;
        if (m.r410a) {
            pevap = valutaEvap(pc);
            prec = valutaRecupero(pc + Pa);
        } else {
            if (squilibrato(pc - pevap, m.tol)) {
                pevap = valutaEvap(0);
                // TE follows the mean of the two capacities; the step is taken
                // on |TE| so that it moves the right way below 0 °C too.
                if (TE == 0)
                    TE = 0.1;
                TE += std::fabs(TE) * ((pc + pevap) / 2 / pc - 1);
                if (TE > TwOut - 1)
                    TE = TwOut - 1;
            }
            // TC moves in every pass: the recovery side is rated at the TC compared.
            prec = valutaRecupero(0);
            if (squilibrato(pc + Pa - prec, m.tol))
                tc.restringi(TC, pc + Pa > prec, true);
        }
        ++passi;
    } while ((squilibrato(pc - pevap, m.tol) || squilibrato(pc + Pa - prec, m.tol)) && passi <= 40);

    if (m.nonBilanciato(pc, {pc - pevap, pc + Pa - prec}, TE, TC, serie))
        return 0;
    prec = 0;
    if (entroLimiti(TE, TC)) {
        prec = getKCorr(riga, "kCorrPtr") * (pc + Pa) * kResaGlicoleEvap(codFluido) * kResaGlicoleCond(codFluido);
        Pa *= getKCorr(riga, "kCorrPa") * kPaGlicoleEvap(codFluido) * kPaGlicoleCond(codFluido);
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
    Pa *= kPaSporcEvap(rf) * kPaSporcCond(rf);
    return kResaSporcEvap(rf) * prec * kResaSporcCond(rf);
}

} // namespace engine
