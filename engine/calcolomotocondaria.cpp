/*
 * Balances compressors against air coils to rate two kinds of unit: condensing units that reject
 * heat to outdoor air at temperature Ta, and heat pumps whose outdoor coils evaporate. One
 * temperature is given and the other is bisected until the compressor and coil heats agree, while
 * R410A rows take it from a fixed approach to the air and pass the loop once. The coil ratings go
 * through shared records that must be loaded with the unit's own coil first, so links and air flow
 * are checked before rating. The catalogue factors are applied only to a balanced point within the
 * limits.
 */
#include "calcolomotocond.h"

#include "bilanciamento.h"
#include "bilanciochiller.h"
#include "caricabatterie.h"
#include "exchangers/coildx.h"
#include "exchangers/datibatteria.h"
#include "exchangers/getkcorr.h"
#include "exchangers/newcoils.h"
#include "frame/core/readers.h"
#include "platform/basic/vbnum.h"

namespace engine {

using exchangers::Batteria;
using frame::leggiCampoNumero;
using frame::leggiCampoTesto;
using platform::vb::CInt;

double calcoloMotocondAria(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                           const std::string& serie, double Ta, double TE, double& TC, double& Pa)
{
    constexpr int limitePassi = 20;
    const ModelloChiller m(riga, 0.01);
    Compressori compressori(db, riga);
    const std::string cond1 = leggiCampoTesto(riga, "Cond1");
    const double aria = leggiCampoNumero(riga, "PortataAria") * 3600.0;
    if (!compressori.collegati(serie, m.modello))
        return 0;
    // R410A rows skip this check and the air flow check because their branch never rates the coil.
    if (!m.r410a && mancaBatteria(cond1, 1)) {
        segnalaCollegamento(msgMancaCondAria, serie, m.modello, true);
        return 0;
    }
    if (!m.r410a && !(aria > 0))
        return 0;

    // With Ta = 35 the bracket is 37 to 70 and the first TC tried is 53.5.
    double tcLow = Ta + 2, tcHigh = 70;
    TC = (tcLow + tcHigh) / 2;
    if (!m.r410a) {
        // The full rating leaves the coil's geometry for the direct ratings.
        setBatteriaBCC(cond1, TE, TC, Ta, aria, m.refrigerante);
        exchangers::calcolaBatteria(Batteria);
    }
    const CoilDbAperto coilDb;
    double pc = 0, qc = 0;
    int passi = 0;
    do {
        TC = m.r410a ? Ta + leggiCampoNumero(riga, "Dtc") : (tcLow + tcHigh) / 2;
        pc = compressori.resa(TE, TC, Pa);
        if (pc == 0)
            return 0;
        if (m.r410a) {
            // This makes the difference zero, so the loop ends after its first pass.
            qc = pc + Pa;
        } else {
            setBatteriaBCC(cond1, TE, TC, Ta, aria, m.refrigerante);
            exchangers::calcolaBCC(Batteria);
            qc = Batteria.Qt / 1000;
            if (squilibrato(pc + Pa - qc, m.tol)) {
                // Heat the coil cannot reject needs a higher TC, so the lower bound rises;
                // otherwise the upper bound falls.
                if (pc + Pa > qc)
                    tcLow = TC;
                else
                    tcHigh = TC;
            }
        }
        // Counted before the test, so a limit of 20 allows 21 passes.
        ++passi;
    } while (squilibrato(pc + Pa - qc, m.tol) && passi <= limitePassi);

    if (m.nonBilanciato(pc, {pc + Pa - qc}, TE, TC, serie))
        return 0;
    if (!entroLimiti(TE, TC))
        return 0;
    Pa *= leggiCampoNumero(riga, "kCorrPa");
    return pc * leggiCampoNumero(riga, "kCorrPf");
}

double calcoloMotocondPdc(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                          const std::string& serie, double Ta, double UR, double TC, double& Pa)
{
    constexpr int limitePassi = 30;
    const ModelloChiller m(riga, 0.001);
    Compressori compressori(db, riga);
    const BatterieEsterne esterne(riga);
    // The total divides the air flow below, so it must be positive before that line is reached.
    if (esterne.n[0] < 0 || esterne.n[1] < 0 || esterne.totale() <= 0)
        return 0;
    if (!compressori.collegati(serie, m.modello))
        return 0;
    // Without its own coils the unit would be rated on the coil of the unit rated before.
    if (!m.r410a && esterne.manca()) {
        segnalaCollegamento(msgMancaGasAria, serie, m.modello, true);
        return 0;
    }
    // The coils share the air equally: PortataAria 5 over 2 coils gives 9000 each.
    const double ariaBatteria = leggiCampoNumero(riga, "PortataAria") * 3600.0 / esterne.totale();
    // Air wetter than saturated is no state of the outdoor air.
    if ((!m.r410a && !(ariaBatteria > 0)) || !(UR >= 0 && UR <= 100))
        return 0;

    // With Ta = 7 the search runs from -8 to 6 and starts at -1.
    double teLow = Ta - 15, teHigh = Ta - 1;
    double TE = (teLow + teHigh) / 2;
    if (!m.r410a)
        esterne.valuta(TE, TC, Ta, UR, ariaBatteria, m.refrigerante, true);
    const CoilDbAperto coilDb;
    double pc = 0, qe = 0;
    int passi = 0;
    do {
        TE = m.r410a ? Ta + leggiCampoNumero(riga, "Dte") : (teLow + teHigh) / 2;
        pc = compressori.resaInBilancio(TE, TC, Pa, serie, m.modello);
        if (pc == 0)
            return 0;
        if (m.r410a) {
            qe = pc;
        } else {
            // TE moved in every pass: the coils are rated at the TE compared.
            qe = esterne.valuta(TE, TC, Ta, UR, ariaBatteria, m.refrigerante, false);
            if (qe == 0)
                qe = pc;
            // Compressors that draw more than the coils absorb pull TE down, so the upper bound
            // drops to the TE just tried.
            if (pc >= qe)
                teHigh = TE;
            else
                teLow = TE;
        }
        ++passi;
    } while (squilibrato(pc - qe, m.tol) && passi <= limitePassi);

    if (m.nonBilanciato(pc, {pc - qe}, TE, TC, serie) || !entroLimiti(TE, TC)) {
        Pa = 0;
        return 0;
    }
    // The heat must be summed before the next line changes Pa, or the power would carry both
    // factors.
    const double qt = (pc + Pa) * exchangers::getKCorr(riga, "kCorrPt");
    Pa *= exchangers::getKCorr(riga, "kCorrPat");
    return qt;
}

} // namespace engine
