#include "calcolocdzacqua.h"

#include "bilanciamento.h"
#include "bilanciochiller.h"
#include "curvecorrezione.h"
#include "exchangers/condensatoriacqua.h"
#include "exchangers/datibatteria.h"
#include "exchangers/getkcorr.h"
#include "frame/core/readers.h"
#include "latobatterie.h"
#include "statomandata.h"
#include "properties/psy.h"

#include <algorithm>
#include <cmath>

namespace engine {

double portataCondNominale = 0;
int passiCondensatoriR410A = 0;
std::optional<CondensazioneSottoLimite> condensazioneSottoLimite;

using exchangers::Batteria;
using platform::vb::CSng;
using platform::vb::Integer;

namespace {

constexpr double frazioneTolleranza = 0.01; // of PfNom
constexpr int limitePassi = 40;

// One water-cooled condenser of the row: its code, kind and plates, rated
// at (TE, TC); the heat `resa` counts for "R410A" only.
struct Condensatore {
    std::string codice;
    bool ft = false;
    Integer piastre = 0;
    double resa = 0, qw = 0, vw = 0, dpw = 0;

    double valuta(const std::string& refrigerante, double TE, double TC, double TwIn, double TwOut, Integer codFluido,
                  double rf, Integer passi, double calore)
    {
        resa = ft ? exchangers::calcoloCondFT(codice, refrigerante, TE, TC, TwIn, TwOut, qw, vw, dpw, codFluido, rf,
                                              passi, calore)
                  : exchangers::calcoloCondPiastre(codice, refrigerante, TE, TC, TwIn, TwOut, qw, vw, dpw, codFluido,
                                                   rf, piastre, calore);
        return resa;
    }
};

} // namespace

double calcoloCDZCondAcqua(const platform::dao::Database& db, const platform::dao::Recordset& riga,
                           const std::string& serie, double TwIn, double TwOut, Integer codFluido, double rf,
                           double Tai, double URi, double& qw, double& dpw, double& TE, double& TC, double& Pa,
                           double& Ps)
{
    using frame::leggiCampoNumero;
    using frame::leggiCampoTesto;

    if (!fluidiNoti({codFluido}))
        return 0;
    Compressori compressori(db, riga);
    const ModelloChiller modello(riga, frazioneTolleranza);
    const std::string& refrigerante = modello.refrigerante;
    LatoBatterie interne = batterieInterne(riga, Tai, URi, refrigerante);
    const Scambiatori condensatori(riga, "Cond%", "NCond%", "nPiastreCond%", "tipoCond");
    const Integer nCond = condensatori.n[0];
    Condensatore cond1{condensatori.cod[0], condensatori.ft, condensatori.piastre[0]};
    Condensatore cond2{condensatori.cod[1], condensatori.ft, condensatori.piastre[1]};
    const bool compressoreFisso = leggiCampoTesto(riga, "tipoCompr") == "T";

    // Water that does not heat across the condenser rates nothing (the form
    // says so before the run).
    if (TwOut <= TwIn)
        return 0;
    const Integer passiAcqua = TwOut - TwIn >= 10 ? 4 : 2;
    // The set-up ratings at the middle of the brackets [Tai − 30, Tai − 10]
    // and [TwOut + 1, 80].
    TE = Tai - 20;
    TC = (TwOut + 81) / 2;
    const float tol = modello.tol;
    if (modello.r410a) {
        // The row's approach above the leaving water; the set-up TE 9.5 K below
        // the indoor air's wet bulb, where the coils meet the compressors near
        // the rating conditions.
        TE = properties::psyTBU(properties::psyEntalpia(Tai, URi)) - 9.5;
        TC = TwOut + modello.dtc;
    }

    if (!compressori.collegati(serie, modello.modello))
        return 0;
    if (nCond <= 0)
        return 0;
    double potenza = 0;
    double comp = compressori.resa(TE, TC, potenza);
    Pa = potenza;

    // The condenser first: a missing or dead row is reported, not rated as 0.
    if (mancaCondensatore(condensatori) ||
        cond1.valuta(refrigerante, TE, TC, TwIn, TwOut, codFluido, rf, passiAcqua,
                     modello.r410a ? comp + potenza : 0) <= 0) {
        segnalaCollegamento(msgMancaScambiatoreAcqua, serie, modello.modello, true);
        return 0;
    }
    double cond = nCond * cond1.resa;
    qw = nCond * cond1.qw;
    dpw = std::max(0.0, cond1.dpw);

    if (!interne.primaEvaporante(TE, TC, comp, serie, modello.modello))
        return 0;
    Ps = interne.sensibile;
    double& evap = interne.resa;

    if (modello.r410a) {
        // TC fixed by the water; TE where the compressors meet the indoor
        // coils, sought from the set-up point, so that capacity, sensible
        // capacity and power belong to one state of the coils (in dry air
        // the coils take far less than the compressors at the set-up TE).
        if (!bilanciaTE(compressori, serie, modello.modello, tol, interne, Tai, TC, TE, TE, comp, potenza))
            return 0;
        Ps = interne.sensibile;
        // The condensers only carry the compressors' heat to the water. TE
        // and TC stay: a pass that ends as the one before did would only
        // repeat it.
        passiCondensatoriR410A = 0;
        double compPrima = std::nan(""), condPrima = std::nan("");
        do {
            compPrima = comp;
            condPrima = cond;
            comp = compressori.resaInBilancio(TE, TC, potenza, serie, modello.modello);
            if (comp == 0)
                return 0;
            Pa = potenza;
            const double calore = comp + potenza;
            cond1.valuta(refrigerante, TE, TC, TwIn, TwOut, 0, 0, passiAcqua, calore);
            cond2.valuta(refrigerante, TE, TC, TwIn, TwOut, 0, 0, passiAcqua, calore);
            cond = nCond * cond1.resa;
            qw = nCond * cond1.qw;
            dpw = std::max(cond1.dpw, cond2.dpw);
            if (!compressoreFisso)
                comp = cond - potenza;
            ++passiCondensatoriR410A;
        } while ((squilibrato(comp - evap, tol) || squilibrato(comp + potenza - cond, tol)) &&
                 !(comp == compPrima && cond == condPrima) && passiCondensatoriR410A <= limitePassi);
    } else {
        // Each side depends on both temperatures: the balance is solved nested.
        const auto condensatori = [&](double te, double tc) {
            cond1.valuta(refrigerante, te, tc, TwIn, TwOut, codFluido, rf, passiAcqua, 0);
            qw = nCond * cond1.qw;
            dpw = std::max(0.0, cond1.dpw);
            return nCond * cond1.resa;
        };
        if (!bilanciaAnnidato(compressori, serie, modello.modello, tol, interne, Tai, condensatori, TwOut + 1, 80,
                              TwOut + 6, TE, TC, comp, potenza, cond))
            return 0;
        Pa = potenza;
        Ps = interne.sensibile;
    }

    if (tol > 0 && (squilibrato(comp - evap, tol) || squilibrato(comp + potenza - cond, tol))) {
        segnalaNonBilanciato(TE, TC, serie, modello.modello);
        return 0;
    }
    const double kPf = exchangers::getKCorr(riga, "kCorrPf");
    const double g = kResaGlicoleEvap(codFluido);
    const double pf = kPf * comp * g;
    if (!entroLimiti(TE, TC)) {
        if (TC < TcMin)
            condensazioneSottoLimite = CondensazioneSottoLimite{TC, TcMin, TwIn, TwOut, pf};
        return 0;
    }

    const double kPs = exchangers::getKCorr(riga, "kCorrPs");
    const auto ingresso = ingressoInterne(riga, Tai, URi, TE);
    Ps = exchangers::sensibileElencata(pf, evap * g, Ps * g, kPs, ingresso);
    Pa = exchangers::getKCorr(riga, "kCorrPa") * potenza;

    // Supply air of the indoor coils, uncorrected.
    if (ingresso.massa > 0) {
        const double ps0 = exchangers::sensibileElencata(comp * g, evap * g, interne.sensibile * g, 1, ingresso);
        statoMandata(Tai, URi, ingresso.massa, comp * g, ps0, Batteria.Taout, Batteria.URout);
    }

    qw = portataAcqua(codFluido, pf + Pa, TwOut, TwIn);
    const double pfNom = exchangers::getKCorr(riga, "PfNom");
    const double paNom = exchangers::getKCorr(riga, "PaNom");
    const double caloreNominale = CSng(pfNom / pf) * pf + (Pa > 0 ? CSng(paNom / Pa) * Pa : paNom);
    portataCondNominale = portataAcqua(codFluido, caloreNominale, TwOut, TwIn);
    return pf;
}

} // namespace engine
