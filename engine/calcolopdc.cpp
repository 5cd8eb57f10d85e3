#include "calcolopdc.h"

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

namespace {

// One water side: a flow given by the customer moves the inlet temperature,
// else the flow and pressure drop are those of the exchangers.
struct LatoAcqua {
    Integer codFluido;
    double& tIn;
    double tOut;
    double& qw;
    double& dpw;
    bool portataData;
    double tMedia;
    LatoAcqua(Integer fluido, double& in, double out, double& q, double& dp, double scartoIniziale)
        : codFluido(fluido), tIn(in), tOut(out), qw(q), dpw(dp), portataData(q > 0)
    {
        if (portataData)
            tIn = tOut + scartoIniziale;
        tMedia = (tIn + tOut) / 2;
    }
    // Before a rating, with a given flow: the inlet that the heat `calore`
    // expected of this side gives on that flow (never more than 20 K away),
    // so that at the balance the inlet and the exchangers' heat agree.
    void prepara(double calore)
    {
        if (!portataData)
            return;
        const double dt = std::min(deltaTAcqua(codFluido, calore, qw, tMedia), 20.0);
        tIn = tOut > tIn ? tOut - dt : tOut + dt;
    }
    // After a rating: a worked-out flow and drop are the exchangers'.
    void aggiorna(const EsitoScambiatori& e)
    {
        if (portataData)
            return;
        qw = e.qw;
        dpw = e.dpw;
    }
    // With the corrected heat: a given flow moves the inlet, a worked-out one
    // follows the heat and drags its pressure drop with its square.
    void correggi(double potenza, double kDp)
    {
        if (portataData) {
            const double dt = deltaTAcqua(codFluido, potenza, qw, tMedia);
            tIn = tOut > tIn ? tOut - dt : tOut + dt;
        } else {
            const double q0 = qw;
            qw = tOut > tIn ? portataAcqua(codFluido, potenza, tOut, tIn) : portataAcqua(codFluido, potenza, tIn, tOut);
            if (q0 > 0)
                dpw = qw * qw * dpw / (q0 * q0);
        }
        dpw *= kDp;
    }
};

// The user side of a heating pass, rated at the (TE, TC) compared, with the
// inlet that the compressors' heat gives a given flow: the heat it takes
// ("R410A" exchangers carry the compressors' heat), 0 when the exchangers
// cannot be rated.
double valutaUtenza(const Scambiatori& utenza, const ModelloChiller& m, LatoAcqua& acqua, double TE, double TC,
                    Integer nPassi, double calore)
{
    acqua.prepara(calore);
    const EsitoScambiatori e =
        valutaEvaporatoriPdc(utenza, m.refrigerante, TE, TC, acqua.tIn, acqua.tOut, nPassi, m.r410a ? calore : 0);
    acqua.aggiorna(e);
    return e.resa;
}

// The heat of a balanced heat pump with one water side: within the limits
// the model's factors and the antifreeze curves, the water side following
// the corrected heat; then the fouling.
double caloreCorretto(const platform::dao::Recordset& riga, Integer codFluido, double rf, double TE, double TC,
                      double calore, double& Pa, LatoAcqua& acqua)
{
    double qt = 0;
    if (entroLimiti(TE, TC)) {
        qt = calore * getKCorr(riga, "kCorrPt") * kResaGlicoleCond(codFluido);
        Pa *= getKCorr(riga, "kCorrPat") * kPaGlicoleCond(codFluido);
        acqua.correggi(qt, getKCorr(riga, "kCorrdpEvap"));
    }
    Pa *= kPaSporcCond(rf);
    return qt * kResaSporcCond(rf);
}

} // namespace

double calcoloPdcTeImposto(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                           const std::string& serie, Integer codFluido, double rf, double& TwIn, double TwOut,
                           double TE, double& TC, double& Pa, double& qw, double& dpw)
{
    if (!fluidiNoti({codFluido}))
        return 0;
    const ModelloChiller m(riga, 0.001);
    Compressori compressori(db, riga);
    const Scambiatori utenza = scambiatoriEvap(riga);
    if (!collegamentiEvap(compressori, utenza, msgMancaScambiatoreAcqua, serie, m.modello))
        return 0;
    LatoAcqua acqua(codFluido, TwIn, TwOut, qw, dpw, -5);
    if (!(TwOut > TwIn))
        return 0;
    const Integer nPassi = TwOut - TwIn >= 10 ? 4 : 2;
    double tcLow = TwOut + 1, tcHigh = 80;
    double pc = 0, qc = 0;
    int passi = 0;
    do {
        TC = m.r410a ? TwOut + m.dtc : (tcLow + tcHigh) / 2;
        if (TwOut + 2 > TC)
            TC = TwOut + 2;
        pc = compressori.resaInBilancio(TE, TC, Pa, serie, m.modello);
        if (pc == 0)
            return 0;
        // TC moves in every pass: the exchangers are rated at the TC compared.
        qc = valutaUtenza(utenza, m, acqua, TE, TC, nPassi, pc + Pa);
        if (qc == 0)
            qc = pc + Pa;
        if (!m.r410a) {
            if (pc + Pa > qc)
                tcLow = TC;
            else
                tcHigh = TC;
        }
        ++passi;
    } while (squilibrato(pc + Pa - qc, m.tol) && passi <= 30);

    if (m.nonBilanciato(pc, {pc + Pa - qc}, TE, TC, serie))
        return 0;
    return caloreCorretto(riga, codFluido, rf, TE, TC, pc + Pa, Pa, acqua);
}

double calcoloPdcAriaAcqua(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                           const std::string& serie, Integer codFluido, double rf, double Ta, double UR, double& TwIn,
                           double TwOut, double& TE, double& TC, double& Pa, double& qw, double& dpw)
{
    if (!fluidiNoti({codFluido}))
        return 0;
    const ModelloChiller m(riga, 0.001);
    Compressori compressori(db, riga);
    const Scambiatori utenza = scambiatoriEvap(riga);
    const BatterieEsterne esterne(riga);
    if (esterne.n[0] < 0 || esterne.n[1] < 0 || esterne.totale() <= 0)
        return 0;
    if (!collegamentiEvap(compressori, utenza, msgMancaScambiatoreAcqua, serie, m.modello))
        return 0;
    if (!m.r410a && esterne.manca()) {
        segnalaCollegamento(msgMancaGasAria, serie, m.modello, true);
        return 0;
    }
    LatoAcqua acqua(codFluido, TwIn, TwOut, qw, dpw, -10);
    // Air wetter than saturated is no state of the outdoor air.
    if (!(UR >= 0 && UR <= 100))
        return 0;
    const double ariaBatteria = leggiCampoNumero(riga, "PortataAria") * 3600.0 / esterne.totale();
    if (!(TwOut > TwIn) || (!m.r410a && !(ariaBatteria > 0)))
        return 0;
    const Integer nPassi = TwOut - TwIn >= 10 ? 4 : 2;
    double pc = 0, qe = 0, qc = 0;
    if (m.r410a) {
        TE = Ta + m.dte;
        TC = std::max(TwOut + m.dtc, TwOut + 2);
        pc = compressori.resaInBilancio(TE, TC, Pa, serie, m.modello);
        if (pc == 0)
            return 0;
        qe = pc;
        qc = valutaUtenza(utenza, m, acqua, TE, TC, nPassi, pc + Pa);
    } else {
        // Each side depends on both temperatures, so a bound that one side set
        // no longer holds once the other has moved: the balance is solved
        // nested, the searches covering the model's limits as well as the
        // usual brackets.
        esterne.valuta(Ta - 8, TwOut + 6, Ta, UR, ariaBatteria, m.refrigerante, true);
        const CoilDbAperto coilDb;
        bool senzaCompressori = false;
        const auto latoAria = [&](double te, double tc) {
            pc = compressori.resa(te, tc, Pa);
            senzaCompressori = senzaCompressori || pc == 0;
            qe = esterne.valuta(te, tc, Ta, UR, ariaBatteria, m.refrigerante, false);
            // Coils that give nothing cannot be rated at this TE.
            return qe > 0 ? pc - qe : std::nan("");
        };
        const auto latoAcqua = [&](double te, double tc) {
            if (senzaCompressori)
                return 0.0;
            qc = valutaUtenza(utenza, m, acqua, te, tc, nPassi, pc + Pa);
            return qc > 0 ? pc + Pa - qc : std::nan("");
        };
        bilancioAnnidato(latoAria, latoAcqua, {std::min(Ta - 15, TevMin), Ta - 1, Ta - 8, 0.5},
                         {TwOut + 1, std::max(80.0, TcMax), TwOut + 6, 2}, m.tol, TE, TC);
        if (senzaCompressori) {
            segnalaCollegamento(msgMancaCompressore, serie, m.modello, true);
            return 0;
        }
    }

    if (m.nonBilanciato(pc, {pc - qe, pc + Pa - qc}, TE, TC, serie))
        return 0;
    return caloreCorretto(riga, codFluido, rf, TE, TC, pc + Pa, Pa, acqua);
}

double calcoloPdcAcquaAcqua(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                            const std::string& serie, Integer codFluidoSorg, Integer codFluidoUt, double rfUt,
                            double rfSorg, double& TwInUt, double TwOutUt, double& TwInSorg, double TwOutSorg,
                            double& TE, double& TC, double& Pa, double& qwSorg, double& dpwSorg, double& qwUt,
                            double& dpwUt)
{
    if (!fluidiNoti({codFluidoSorg, codFluidoUt}))
        return 0;
    const ModelloChiller m(riga, 0.01);
    Compressori compressori(db, riga);
    // In heating the user-side exchangers condense and the source-side ones
    // evaporate: each must have its row in the tables of that role.
    const Scambiatori utenza = scambiatoriEvap(riga);
    const Scambiatori sorgente(riga, "Cond%", "NCond%", "nPiastreCond%", "tipoCond");
    if (!compressori.collegati(serie, m.modello))
        return 0;
    if (utenza.totale() <= 0 || sorgente.totale() <= 0 || mancaCondensatore(utenza) || mancaEvaporatore(sorgente)) {
        segnalaCollegamento(msgMancaScambiatoreAcqua, serie, m.modello, true);
        return 0;
    }
    LatoAcqua src(codFluidoSorg, TwInSorg, TwOutSorg, qwSorg, dpwSorg, 5);
    LatoAcqua ut(codFluidoUt, TwInUt, TwOutUt, qwUt, dpwUt, -5);
    if (!(TwOutUt > TwInUt) || !(TwInSorg > TwOutSorg))
        return 0;
    const Integer nPassi = TwOutUt - TwInUt >= 10 ? 4 : 2;
    Iterazione it(TwOutSorg - 10, TwOutSorg - 1, TwOutUt + 1, 80, TwOutSorg - 10, TwOutSorg - 5, TwOutUt + 1, 70, m.tol);
    if (m.r410a) {
        TE = TwOutSorg + m.dte;
        TC = TwOutUt + m.dtc;
    }
    double pc = 0, pevap = 0, pcond = 0;
    do {
        if (!m.r410a) {
            TE = it.te.medio();
            TC = it.tc.medio();
        }
        if (TwOutUt + 2 > TC)
            TC = TwOutUt + 2;
        pc = compressori.resaInBilancio(TE, TC, Pa, serie, m.modello);
        if (pc == 0)
            return 0;
        src.prepara(pc);
        const EsitoScambiatori e =
            valutaEvaporatori(sorgente, m.refrigerante, TE, TC, TwInSorg, TwOutSorg, m.r410a ? pc : 0);
        pevap = e.resa == 0 ? pc : e.resa;
        src.aggiorna(e);
        if (m.r410a)
            pc = pevap;
        else
            it.aggiornaTE(TE, pc, pevap);
        ut.prepara(pc + Pa);
        const EsitoScambiatori c =
            valutaCondensatori(utenza, m.refrigerante, TE, TC, TwInUt, TwOutUt, nPassi, m.r410a ? pc + Pa : 0);
        pcond = c.resa == 0 ? pc + Pa : c.resa;
        ut.aggiorna(c);
        if (m.r410a)
            pc = pcond - Pa;
        else
            it.aggiornaTC(TC, pc, Pa, pcond);
        ++it.passi;
    } while ((squilibrato(pc - pevap, m.tol) || squilibrato(pc + Pa - pcond, m.tol)) && it.passi <= 30);

    if (m.nonBilanciato(pc, {pc - pevap, pc + Pa - pcond}, TE, TC, serie))
        return 0;
    double pt = 0;
    if (entroLimiti(TE, TC)) {
        pt = leggiCampoNumero(riga, "kCorrPt") * (pc + Pa) * kResaGlicoleEvap(codFluidoSorg) *
             kResaGlicoleCond(codFluidoUt);
        Pa *= leggiCampoNumero(riga, "kCorrPat") * kPaGlicoleEvap(codFluidoSorg) * kPaGlicoleCond(codFluidoUt);
        src.correggi(pt - Pa, getKCorr(riga, "kCorrdpEvap"));
        ut.correggi(pt, 1);
    }
    Pa *= kPaSporcEvap(rfSorg) * kPaSporcCond(rfUt);
    return kResaSporcEvap(rfSorg) * pt * kResaSporcCond(rfUt);
}

} // namespace engine
