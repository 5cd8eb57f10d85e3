#include "calcolocdzremota.h"

#include "bilanciamento.h"
#include "bilanciochiller.h"
#include "exchangers/getkcorr.h"
#include "latobatterie.h"

namespace engine {

namespace {
constexpr double frazioneTolleranza = 0.01; // of PfNom
constexpr int limitePassi = 40;
} // namespace

double calcoloCDZCondRemota(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                            const std::string& serie, double Tae, double Tai, double URi, double& TE, double& TC,
                            double& Pa, double& Ps)
{
    Compressori compressori(db, riga);
    const ModelloChiller modello(riga, frazioneTolleranza);
    LatoBatterie interne = batterieInterne(riga, Tai, URi, modello.refrigerante);

    Forcella forcellaTE(Tai - 30, Tai - 10);
    TE = forcellaTE.medio();
    const float tol = modello.tol;
    if (!compressori.collegati(serie, modello.modello))
        return 0;
    // The set-up ratings run at the condensing temperature as given.
    double potenza = 0;
    double comp = compressori.resa(TE, TC, potenza);
    Pa = potenza;
    if (!interne.primaEvaporante(TE, TC, comp, serie, modello.modello))
        return 0;
    Ps = interne.sensibile;

    const CoilDbAperto coilDb;
    const bool conTolleranza = tol > 0;
    int passi = 0;
    do {
        TE = forcellaTE.medio();
        if (Tae + 2 > TC)
            TC = Tae + 2;
        comp = compressori.resaInBilancio(TE, TC, potenza, serie, modello.modello);
        if (comp == 0)
            return 0;
        Pa = potenza;
        // Rated again after TE moves, and once after TC was raised.
        interne.evapora(TE, TC, comp, tol, forcellaTE, true);
        Ps = interne.sensibile;
        ++passi;
    } while (squilibrato(comp - interne.resa, tol) && passi <= limitePassi && !forcellaTE.uscita());

    if (conTolleranza && squilibrato(comp - interne.resa, tol)) {
        segnalaNonBilanciato(TE, TC, serie, modello.modello);
        return 0;
    }
    if (!entroLimiti(TE, TC)) {
        segnalaFuoriLimiti(TE, TC, serie, modello.modello);
        return 0;
    }
    const double pf = exchangers::getKCorr(riga, "kCorrPf") * comp;
    Ps = exchangers::sensibileElencata(pf, interne.resa, Ps, exchangers::getKCorr(riga, "kCorrPs"),
                                       ingressoInterne(riga, Tai, URi, TE));
    Pa = exchangers::getKCorr(riga, "kCorrPa") * potenza;
    return pf;
}

} // namespace engine
