#include "calcolocdzpdc.h"

#include "bilanciamento.h"
#include "bilanciochiller.h"
#include "exchangers/getkcorr.h"
#include "frame/core/readers.h"
#include "latobatterie.h"

namespace engine {

namespace {

constexpr double frazioneTolleranza = 0.01; // of PfNom
constexpr int limitePassi = 40;

// The heat pumps know the refrigerants 0 to 2 of the catalogue.
std::string refrigerantePdc(const platform::dao::Recordset& riga)
{
    const double v = frame::leggiCampoNumero(riga, "Refrigerante");
    return v == 0 || v == 1 || v == 2 ? nomeRefrigerante(static_cast<int>(v)) : std::string();
}

} // namespace

double calcoloCDZPompaCalore(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                             const std::string& serie, double Tae, double URe, double Tai, double URi, double& TE,
                             double& TC, double& Pa, double& PsEsterna)
{
    Compressori compressori(db, riga);
    const ModelloChiller m(riga, frazioneTolleranza);
    const std::string refrigerante = refrigerantePdc(riga);
    // In heating the indoor coil condenses and the outdoor coil evaporates:
    // each is loaded as in cooling and rated with the other role.
    LatoBatterie interne = batterieInterne(riga, Tai, URi, refrigerante, true);
    LatoBatterie esterne = batterieOutdoor(riga, Tae, refrigerante, true, URe);

    Forcella forcellaTE(Tai - 30, Tai - 10), forcellaTC(Tae + 2, 80);
    TE = forcellaTE.medio();
    TC = forcellaTC.medio();
    if (!compressori.collegati(serie, m.modello))
        return 0;
    double potenza = 0;
    double comp = compressori.resa(TE, TC, potenza);
    Pa = potenza;

    if (interne.numero() <= 0)
        return 0;
    // Rating on without a coil would use the previous unit's.
    const LatoBatterie::Prima p = interne.prima(TE, TC);
    if (p == LatoBatterie::Prima::Manca)
        segnalaCollegamento(msgMancaCondAria, serie, m.modello, true);
    if (p != LatoBatterie::Prima::Valutata)
        return 0;
    // The indoor coil's capacity counts from the first pass, at the coil's own TC.
    interne.resa = 0;
    if (!esterne.primaEvaporante(TE, TC, comp, serie, m.modello))
        return 0;
    PsEsterna = esterne.sensibile;

    const bool bilanciato = bilanciaBatterie(compressori, serie, m.modello, m.tol, esterne, interne, forcellaTE,
                                             forcellaTC, Tae + 2, false, limitePassi, TE, TC, comp, potenza);
    Pa = potenza;
    PsEsterna = esterne.sensibile;
    if (!bilanciato)
        return 0;
    if (!entroLimiti(TE, TC))
        return 0;
    const double calore = comp + potenza;
    Pa = exchangers::getKCorr(riga, "kCorrPat") * potenza;
    return exchangers::getKCorr(riga, "kCorrPt") * calore;
}

} // namespace engine
