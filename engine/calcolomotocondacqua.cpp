#include "bilanciamento.h"
#include "bilanciochiller.h"
#include "calcolomotocond.h"
#include "curvecorrezione.h"
#include "frame/core/readers.h"
#include "valutascambiatori.h"

#include <algorithm>

namespace engine {

using frame::leggiCampoNumero;

double calcoloMotocondAcqua(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                            const std::string& serie, platform::vb::Integer codFluido, double rf, double TwIn,
                            double TwOut, double& qw, double& dpw, double TE, double& TC, double& Pa)
{
    if (!fluidiNoti({codFluido}))
        return 0;
    const ModelloChiller m(riga, 0.05);
    Compressori compressori(db, riga);
    // Well water heats by 10 K or more and goes through condensers of its own.
    const bool pozzo = TwOut - TwIn >= 10;
    const Scambiatori cond = pozzo ? Scambiatori(riga, "Cond%Pozzo", "NCond%Pozzo", "nPiastreCond%Pozzo", "tipoCond")
                                   : Scambiatori(riga, "Cond%", "NCond%", "nPiastreCond%", "tipoCond");
    const platform::vb::Integer nPassi = pozzo ? 4 : 2;
    if (!compressori.collegati(serie, m.modello))
        return 0;
    if (cond.totale() <= 0 || mancaCondensatore(cond)) {
        segnalaCollegamento(msgMancaScambiatoreAcqua, serie, m.modello, true);
        return 0;
    }
    if (!(TwOut > TwIn))
        return 0;
    double tcLow = TwOut + 1, tcHigh = 80;
    // "R410A" condensers take whatever heat they are given, so a bisection
    // against them would stop at its first midpoint whatever the water: the
    // unit condenses at the row's approach above the leaving water, as every
    // other water-side rating of R410A units, and the condensers carry the
    // compressors' heat to the water.
    const double tcR410A = std::max(TwOut + m.dtc, tcLow);
    double pc = 0, qc = 0;
    int passi = 0;
    do {
        TC = m.r410a ? tcR410A : (tcLow + tcHigh) / 2;
        pc = compressori.resa(TE, TC, Pa);
        if (pc == 0)
            return 0;
        // TC moves in every pass: the condensers are rated at the TC compared.
        const EsitoScambiatori e = valutaCondensatori(cond, m.refrigerante, TE, TC, TwIn, TwOut, nPassi, pc + Pa);
        qc = e.resa;
        qw = e.qw;
        dpw = e.dpw;
        if (!m.r410a && squilibrato(pc + Pa - qc, m.tol)) {
            if (pc + Pa > qc)
                tcLow = TC;
            else
                tcHigh = TC;
        }
        ++passi;
    } while (!m.r410a && squilibrato(pc + Pa - qc, m.tol) && passi <= 20);

    if (m.nonBilanciato(pc, {pc + Pa - qc}, TE, TC, serie))
        return 0;
    double pf = 0;
    if (entroLimiti(TE, TC)) {
        pf = pc * leggiCampoNumero(riga, "kCorrPf") * kResaGlicoleCond(codFluido);
        Pa *= leggiCampoNumero(riga, "kCorrPa") * kPaGlicoleCond(codFluido);
    }
    Pa *= kPaSporcCond(rf);
    return pf * kResaSporcCond(rf);
}

} // namespace engine
