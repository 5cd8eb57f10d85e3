#include "calcolochiller.h"

#include "bilanciamento.h"
#include "bilanciochiller.h"
#include "caricabatterie.h"
#include "curvecorrezione.h"
#include "exchangers/coildx.h"
#include "exchangers/datibatteria.h"
#include "exchangers/getkcorr.h"
#include "exchangers/newcoils.h"
#include "frame/core/readers.h"
#include "valutascambiatori.h"

namespace engine {

using exchangers::Batteria;
using exchangers::getKCorr;
using frame::leggiCampoNumero;
using frame::leggiCampoTesto;
using platform::vb::CInt;

namespace {

// The evaporator side of every cooling pass: the compressors and the
// evaporators rated at the same (TE, TC). "R410A" evaporators carry the
// compressors' capacity, which then follows theirs; otherwise TE's bracket
// moves toward the balance.
struct LatoEvaporatori {
    Compressori& compressori;
    const Scambiatori& evap;
    const ModelloChiller& m;
    const std::string& serie;
    double TwIn, TwOut;
    double pc = 0, pevap = 0;

    // False when the compressors give nothing (reported).
    bool valuta(Iterazione& it, double TE, double TC, double& Pa, double& qw, double& dpw)
    {
        pc = compressori.resaInBilancio(TE, TC, Pa, serie, m.modello);
        if (pc == 0)
            return false;
        const EsitoScambiatori e = valutaEvaporatori(evap, m.refrigerante, TE, TC, TwIn, TwOut, m.r410a ? pc : 0);
        qw = e.qw;
        dpw = e.dpw;
        pevap = e.resa == 0 ? pc : e.resa;
        if (m.r410a)
            pc = pevap;
        else
            it.aggiornaTE(TE, pc, pevap);
        return true;
    }
};

// User water flow of the corrected capacity; the pressure drop follows the
// square of the flow from what the evaporators gave.
void ricalcolaPortata(Integer codFluido, double pf, double TwIn, double TwOut, double& qw, double& dpw,
                      double kDp = 1)
{
    const double q0 = qw, dp0 = dpw;
    qw = portataAcqua(codFluido, pf, TwIn, TwOut);
    if (qw > 0 && q0 > 0)
        dpw = qw * qw * dp0 / (q0 * q0) * kDp;
}

// The cooling capacity of a balanced unit with one water side: within the
// limits the model's factors and the antifreeze curves, with the user flow
// of the corrected capacity; then the evaporator fouling.
double resaCorretta(const platform::dao::Recordset& riga, bool entro, Integer codFluido, double rf, double pc,
                    double TwIn, double TwOut, double& Pa, double& qw, double& dpw)
{
    double pf = 0;
    if (entro) {
        pf = getKCorr(riga, "kCorrPf") * pc * kResaGlicoleEvap(codFluido);
        ricalcolaPortata(codFluido, pf, TwIn, TwOut, qw, dpw, getKCorr(riga, "kCorrdpEvap"));
        Pa = getKCorr(riga, "kCorrPa") * Pa * kPaGlicoleEvap(codFluido);
    }
    Pa *= kPaSporcEvap(rf);
    return kResaSporcEvap(rf) * pf;
}

} // namespace

double calcoloChillerAria(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                          const std::string& serie, Integer codFluido, double rf, double Ta, double TwIn, double TwOut,
                          double& TE, double& TC, double& Pa, double& qw, double& dpw)
{
    if (!fluidiNoti({codFluido}))
        return 0;
    const ModelloChiller m(riga, 0.01);
    Compressori compressori(db, riga);
    const Scambiatori evap = scambiatoriEvap(riga);
    const std::string cond1 = leggiCampoTesto(riga, "Cond1");
    const int nCond = CInt(leggiCampoNumero(riga, "NCond1")) + CInt(leggiCampoNumero(riga, "NCond2"));
    if (!collegamentiEvap(compressori, evap, msgMancaEvaporatore, serie, m.modello))
        return 0;
    if (!m.r410a && mancaBatteria(cond1, 1)) {
        segnalaCollegamento(msgMancaCondAria, serie, m.modello, true);
        return 0;
    }
    if (!(TwIn > TwOut) || (!m.r410a && nCond <= 0))
        return 0;
    const double ariaBatteria = nCond > 0 ? leggiCampoNumero(riga, "PortataAria") * 3600.0 / nCond : 0;

    Iterazione it(TwOut - 10, TwOut - 1, Ta + 2, 70, TwOut - 15, TwOut - 5, Ta + 2, 70, m.tol);
    if (m.r410a) {
        TE = TwOut + m.dte;
        TC = Ta + m.dtc;
    } else {
        TE = it.te.medio();
        TC = it.tc.medio();
        // The full rating leaves the coil's geometry for the direct ratings.
        setBatteriaBCC(cond1, TE, TC, Ta, ariaBatteria, m.refrigerante);
        exchangers::calcolaBatteria(Batteria);
    }
    const CoilDbAperto coilDb;
    LatoEvaporatori lato{compressori, evap, m, serie, TwIn, TwOut};
    double pcond = 0;
    do {
        if (!m.r410a) {
            TE = it.te.medio();
            TC = it.tc.medio();
        }
        if (Ta + 2 > TC)
            TC = Ta + 2;
        if (!lato.valuta(it, TE, TC, Pa, qw, dpw))
            return 0;
        if (m.r410a) {
            pcond = lato.pc + Pa;
        } else {
            setBatteriaBCC(cond1, TE, TC, Ta, ariaBatteria, m.refrigerante);
            exchangers::calcolaBCC(Batteria);
            pcond = nCond * Batteria.Qt / 1000;
            it.aggiornaTC(TC, lato.pc, Pa, pcond);
        }
        ++it.passi;
    } while ((squilibrato(lato.pc - lato.pevap, m.tol) || squilibrato(lato.pc + Pa - pcond, m.tol)) &&
             it.passi <= 40);

    if (m.nonBilanciato(lato.pc, {lato.pc - lato.pevap, lato.pc + Pa - pcond}, TE, TC, serie))
        return 0;
    return resaCorretta(riga, entroLimiti(TE, TC), codFluido, rf, lato.pc, TwIn, TwOut, Pa, qw, dpw);
}

double calcoloChillerAcqua(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                           const std::string& serie, Integer codFluido, Integer codFluidoCond, double rfEvap,
                           double rfCond, double TwInCND, double TwOutCND, double TwIn, double TwOut, double& TE,
                           double& TC, double& Pa, double& qw, double& dpw, double& qwCond, double& dpwCond)
{
    if (!fluidiNoti({codFluido, codFluidoCond}))
        return 0;
    const ModelloChiller m(riga, 0.01);
    Compressori compressori(db, riga);
    const Scambiatori evap = scambiatoriEvap(riga);
    const Scambiatori cond(riga, "Cond%", "NCond%", "nPiastreCond%", "tipoCond");
    const bool tcFissa = leggiCampoTesto(riga, "tipoCompr") == "T";
    if (!collegamentiEvap(compressori, evap, msgMancaEvaporatore, serie, m.modello))
        return 0;
    if (cond.totale() <= 0 || mancaCondensatore(cond)) {
        segnalaCollegamento(msgMancaScambiatoreAcqua, serie, m.modello, true);
        return 0;
    }
    if (!(TwIn > TwOut) || !(TwOutCND > TwInCND))
        return 0;
    const Integer nPassi = TwOutCND - TwInCND >= 10 ? 4 : 2;

    Iterazione it(TwOut - 10, TwOut - 1, TwOutCND + 1, 80, TwOut - 10, TwOut - 5, TwOutCND + 1, 70, m.tol);
    if (m.r410a) {
        TE = TwOut + m.dte;
        TC = TwOutCND + m.dtc;
    }
    LatoEvaporatori lato{compressori, evap, m, serie, TwIn, TwOut};
    double pcond = 0;
    do {
        if (!m.r410a) {
            TE = it.te.medio();
            TC = tcFissa ? TwOutCND + 5 : it.tc.medio();
        }
        if (TwOutCND + 2 > TC)
            TC = TwOutCND + 2;
        if (!lato.valuta(it, TE, TC, Pa, qw, dpw))
            return 0;
        const bool calorePassato = tcFissa || m.r410a;
        const EsitoScambiatori c = valutaCondensatori(cond, m.refrigerante, TE, TC, TwInCND, TwOutCND, nPassi,
                                                      calorePassato ? lato.pc + Pa : 0);
        pcond = c.resa;
        qwCond = c.qw;
        dpwCond = c.dpw;
        if (m.r410a && !tcFissa && pcond > 0)
            lato.pc = pcond - Pa;
        if (!calorePassato)
            it.aggiornaTC(TC, lato.pc, Pa, pcond);
        ++it.passi;
    } while ((squilibrato(lato.pc - lato.pevap, m.tol) || squilibrato(lato.pc + Pa - pcond, m.tol)) &&
             it.passi <= 30);

    const double pc = lato.pc;
    if (m.nonBilanciato(pc, {pc - lato.pevap, pc + Pa - pcond}, TE, TC, serie))
        return 0;
    double pf = 0;
    if (entroLimiti(TE, TC)) {
        pf = leggiCampoNumero(riga, "kCorrPf") * pc * kResaGlicoleEvap(codFluido) * kResaGlicoleCond(codFluidoCond);
        ricalcolaPortata(codFluido, pf, TwIn, TwOut, qw, dpw);
        Pa = leggiCampoNumero(riga, "kCorrPa") * Pa * kPaGlicoleEvap(codFluido) * kPaGlicoleCond(codFluidoCond);
        qwCond = portataAcqua(codFluidoCond, pf + Pa, TwOutCND, TwInCND);
    }
    Pa *= kPaSporcEvap(rfEvap) * kPaSporcCond(rfCond);
    return kResaSporcEvap(rfEvap) * pf * kResaSporcCond(rfCond);
}

double calcoloChillerTcImposto(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                               const std::string& serie, Integer codFluido, double rf, double TwIn, double TwOut,
                               double& TE, double TC, double& Pa, double& qw, double& dpw)
{
    if (!fluidiNoti({codFluido}))
        return 0;
    const ModelloChiller m(riga, 0.01);
    Compressori compressori(db, riga);
    const Scambiatori evap = scambiatoriEvap(riga);
    if (!collegamentiEvap(compressori, evap, msgMancaEvaporatore, serie, m.modello))
        return 0;
    if (!(TwIn > TwOut))
        return 0;
    Iterazione it(TwOut - 10, TwOut - 1, 0, 0, TwOut - 15, TwOut - 5, 0, 0, m.tol);
    if (m.r410a)
        TE = TwOut + m.dte;
    LatoEvaporatori lato{compressori, evap, m, serie, TwIn, TwOut};
    do {
        if (!m.r410a)
            TE = it.te.medio();
        if (!lato.valuta(it, TE, TC, Pa, qw, dpw))
            return 0;
        ++it.passi;
    } while (squilibrato(lato.pc - lato.pevap, m.tol) && it.passi <= 40);

    if (m.nonBilanciato(lato.pc, {lato.pc - lato.pevap}, TE, TC, serie))
        return 0;
    // The TC given is judged with TE: one below the limits (below TE, even)
    // is no state the compressors can work at.
    return resaCorretta(riga, entroLimiti(TE, TC), codFluido, rf, lato.pc, TwIn, TwOut, Pa, qw, dpw);
}

} // namespace engine
