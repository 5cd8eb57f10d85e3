#include "calcolocdzaria.h"

#include "bilanciamento.h"
#include "bilanciochiller.h"
#include "exchangers/getkcorr.h"
#include "latobatterie.h"

namespace engine {

namespace {
constexpr double frazioneTolleranza = 0.01; // of PfNom
constexpr int limitePassi = 40;
} // namespace

double calcoloCDZCondAria(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                          const std::string& serie, double Tae, double Tai, double URi, double& TE, double& TC,
                          double& Pa, double& Ps)
{
    Compressori compressori(db, riga);
    const ModelloChiller m(riga, frazioneTolleranza);
    LatoBatterie interne = batterieInterne(riga, Tai, URi, m.refrigerante);
    LatoBatterie esterne = batterieOutdoor(riga, Tae, m.refrigerante);

    Forcella forcellaTE(Tai - 30, Tai - 10), forcellaTC(Tae + 2, 70);
    TE = forcellaTE.medio();
    TC = forcellaTC.medio();

    // A compressor code named but missing would rate the unit on half its
    // compressors: no result.
    if (!compressori.collegati(serie, m.modello))
        return 0;
    double potenza = 0;
    double comp = compressori.resa(TE, TC, potenza);
    Pa = potenza;

    // First ratings through the full coil entry: outdoor, then indoor coils.
    if (esterne.numero() > 0) {
        const LatoBatterie::Prima p = esterne.prima(TE, TC);
        // Rating on without it would use the previous unit's coil.
        if (p == LatoBatterie::Prima::Manca)
            segnalaCollegamento(msgMancaCondAria, serie, m.modello, false);
        if (p != LatoBatterie::Prima::Valutata)
            return 0;
    }
    if (!interne.primaEvaporante(TE, TC, comp, serie, m.modello))
        return 0;
    Ps = interne.sensibile;
    if (esterne.numero() <= 0)
        return 0;

    // "R410A" units are rated at the condensing temperature of the bracket's
    // midpoint, TE alone bisected; a side's capacity counts only at the
    // temperatures it was rated at. The others condense on the outdoor coils:
    // each side depends on both temperatures, so the balance is solved nested.
    bool bilanciato = true;
    if (m.r410a) {
        bilanciato = bilanciaBatterie(compressori, serie, m.modello, m.tol, interne, esterne, forcellaTE,
                                      forcellaTC, Tae + 2, true, limitePassi, TE, TC, comp, potenza);
    } else {
        double cond = 0;
        if (!bilanciaAnnidato(
                compressori, serie, m.modello, m.tol, interne, Tai,
                [&](double te, double tc) { return esterne.valuta(te, tc); }, Tae + 2, 70, Tae + 15, TE, TC, comp,
                potenza, cond))
            return 0;
        if (m.tol > 0 && (squilibrato(comp - interne.resa, m.tol) || squilibrato(comp + potenza - cond, m.tol))) {
            segnalaNonBilanciato(TE, TC, serie, m.modello);
            bilanciato = false;
        }
    }
    Pa = potenza;
    Ps = interne.sensibile;
    if (!bilanciato)
        return 0;
    if (!entroLimiti(TE, TC)) {
        segnalaFuoriLimiti(TE, TC, serie, m.modello);
        return 0;
    }
    const double pf = exchangers::getKCorr(riga, "kCorrPf") * comp;
    Ps = exchangers::sensibileElencata(pf, interne.resa, Ps, exchangers::getKCorr(riga, "kCorrPs"),
                                       ingressoInterne(riga, Tai, URi, TE));
    Pa = exchangers::getKCorr(riga, "kCorrPa") * potenza;
    return pf;
}

} // namespace engine
