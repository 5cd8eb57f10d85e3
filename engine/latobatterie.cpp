#include "latobatterie.h"

#include "caricabatterie.h"
#include "exchangers/coilcore.h"
#include "exchangers/coildx.h"
#include "exchangers/datibatteria.h"
#include "exchangers/newcoils.h"
#include "frame/core/readers.h"
#include "platform/basic/vbnum.h"

#include <algorithm>
#include <cmath>

namespace engine {

using exchangers::Batteria;

LatoBatterie::LatoBatterie(int numero, std::function<bool(double TE, double TC)> carica)
    : n_(numero), carica_(std::move(carica))
{
}

void LatoBatterie::leggi()
{
    resa = n_ * Batteria.Qt / 1000;
    sensibile = n_ * Batteria.Qs / 1000;
}

LatoBatterie::Prima LatoBatterie::prima(double TE, double TC)
{
    if (!carica_(TE, TC))
        return Prima::Manca;
    // Without air the record would keep the previous coil's face velocity.
    if (Batteria.qAria == 0)
        return Prima::SenzaAria;
    exchangers::calcolaBatteria(Batteria);
    leggi();
    teValutata_ = TE;
    tcValutata_ = TC;
    return Prima::Valutata;
}

bool LatoBatterie::primaEvaporante(double TE, double TC, double comp, const std::string& serie,
                                   const std::string& modello)
{
    if (n_ <= 0)
        return false;
    const Prima p = prima(TE, TC);
    if (p == Prima::Manca)
        segnalaCollegamento(msgMancaGasAria, serie, modello, true);
    if (p != Prima::Valutata)
        return false;
    if (resa == 0) {
        segnalaCollegamento(msgMancaEvaporatore, serie, modello, true);
        resa = comp;
    }
    return true;
}

void LatoBatterie::evapora(double TE, double TC, double comp, float tol, Forcella& forcellaTE, bool seguiTC)
{
    if (!(TE != teValutata_ || (seguiTC && TC != tcValutata_) || squilibrato(comp - resa, tol)) || !carica_(TE, TC))
        return;
    exchangers::calcolaBED(Batteria);
    teValutata_ = TE;
    tcValutata_ = TC;
    leggi();
    if (resa == 0)
        resa = comp;
    // Without a tolerance a closed bracket never opens again.
    forcellaTE.restringi(TE, comp < resa, tol > 0 && squilibrato(comp - resa, tol));
}

void LatoBatterie::condensa(double TE, double& TC, double calore, float tol, Forcella& forcellaTC)
{
    if (TC == tcValutata_ && !squilibrato(calore - resa, tol))
        return;
    if (carica_(TE, TC)) {
        exchangers::calcolaBCC(Batteria);
        resa = n_ * Batteria.Qt / 1000;
    } else {
        resa = calore;
    }
    TC = Batteria.Tc;
    tcValutata_ = TC;
    if (squilibrato(calore - resa, tol))
        forcellaTC.restringi(TC, calore > resa, tol > 0);
}

double LatoBatterie::valuta(double TE, double TC)
{
    if (!carica_(TE, TC)) {
        resa = sensibile = 0;
        return std::nan("");
    }
    if (Batteria.tipo == exchangers::tipoBCC)
        exchangers::calcolaBCC(Batteria);
    else
        exchangers::calcolaBED(Batteria);
    teValutata_ = TE;
    tcValutata_ = TC;
    leggi();
    return resa > 0 ? resa : std::nan("");
}

namespace {

// TE's range on the indoor coils in air Tai: [Tai − 30, Tai − 10] and the
// model's limits, the coils cooling the air only below it.
Ricerca ricercaTE(double Tai, double inizio)
{
    return {std::min(Tai - 30, TevMin), std::max(Tai - 10, std::min(TevMax, Tai - 1)), inizio, 0.5};
}

} // namespace

bool bilanciaTE(Compressori& compressori, const std::string& serie, const std::string& modello, float tol,
                LatoBatterie& interne, double Tai, double TC, double teInizio, double& TE, double& comp,
                double& potenza)
{
    const CoilDbAperto coilDb;
    bool senzaCompressori = false;
    const auto squilibrio = [&](double te) {
        comp = compressori.resa(te, TC, potenza);
        senzaCompressori = senzaCompressori || comp == 0;
        return comp - interne.valuta(te, TC);
    };
    const Ricerca te = ricercaTE(Tai, teInizio);
    // The imbalance is nearly straight in TE: the line through the start and
    // a point one step toward the balance puts the search's start next to
    // it, where it mostly closes at once. What the last rating left belongs
    // to the TE handed back.
    double inizio = std::clamp(te.inizio, te.basso, te.alto);
    const double f0 = squilibrio(inizio);
    bool chiuso = !std::isnan(f0) && !squilibrato(f0, tol);
    if (!std::isnan(f0) && !chiuso) {
        const double t1 = std::clamp(inizio + (f0 > 0 ? -te.passo : te.passo), te.basso, te.alto);
        const double f1 = t1 != inizio ? squilibrio(t1) : std::nan("");
        if (!std::isnan(f1) && !squilibrato(f1, tol)) {
            chiuso = true;
            inizio = t1;
        } else if (!std::isnan(f1) && (f1 - f0) / (t1 - inizio) > 0) {
            inizio = std::clamp(t1 - f1 * (t1 - inizio) / (f1 - f0), te.basso, te.alto);
        }
    }
    TE = chiuso ? inizio : cercaRadice(squilibrio, te.basso, te.alto, inizio, te.passo / 2, true, tol).t;
    if (senzaCompressori) {
        segnalaCollegamento(msgMancaCompressore, serie, modello, true);
        return false;
    }
    return true;
}

bool bilanciaAnnidato(Compressori& compressori, const std::string& serie, const std::string& modello, float tol,
                      LatoBatterie& interne, double Tai, const std::function<double(double, double)>& condensa,
                      double tcBasso, double tcAlto, double tcInizio, double& TE, double& TC, double& comp,
                      double& potenza, double& cond)
{
    const CoilDbAperto coilDb;
    bool senzaCompressori = false;
    const auto evaporante = [&](double te, double tc) {
        comp = compressori.resa(te, tc, potenza);
        senzaCompressori = senzaCompressori || comp == 0;
        return comp - interne.valuta(te, tc);
    };
    const auto condensante = [&](double te, double tc) {
        if (senzaCompressori)
            return 0.0;
        const double q = condensa(te, tc);
        cond = q > 0 ? q : 0;
        return q > 0 ? comp + potenza - q : std::nan("");
    };
    Ricerca te = ricercaTE(Tai, Tai - 18);
    Ricerca tc{tcBasso, std::max(tcAlto, TcMax), tcInizio, 2};
    bilancioAnnidato(evaporante, condensante, te, tc, tol, TE, TC);
    if (senzaCompressori) {
        segnalaCollegamento(msgMancaCompressore, serie, modello, true);
        return false;
    }
    const auto chiuso = [&] {
        return !squilibrato(comp - interne.resa, tol) && !squilibrato(comp + potenza - cond, tol);
    };
    if (tol <= 0 || entroLimiti(TE, TC) || !chiuso())
        return true;
    // Closed within the tolerance just beyond a limit: the balance may close
    // on the limit too.
    const double te0 = TE, tc0 = TC;
    te.basso = std::max(te.basso, TevMin);
    te.alto = std::min(te.alto, TevMax);
    tc.basso = std::max(tc.basso, TcMin);
    tc.alto = std::min(tc.alto, TcMax);
    if (te.basso <= te.alto && tc.basso <= tc.alto) {
        te.inizio = te0;
        tc.inizio = tc0;
        bilancioAnnidato(evaporante, condensante, te, tc, tol, TE, TC);
        if (chiuso())
            return true;
    }
    // Not there: the point found stands, outside the limits.
    TE = te0;
    TC = tc0;
    evaporante(TE, TC);
    condensante(TE, TC);
    return true;
}

bool bilanciaBatterie(Compressori& compressori, const std::string& serie, const std::string& modello, float tol,
                      LatoBatterie& evaporante, LatoBatterie& condensante, Forcella& forcellaTE,
                      Forcella& forcellaTC, double tcMin, bool condensaAlMedio, int limitePassi, double& TE,
                      double& TC, double& comp, double& potenza)
{
    const CoilDbAperto coilDb;
    int passi = 0;
    do {
        TE = forcellaTE.medio();
        TC = forcellaTC.medio();
        if (tcMin > TC)
            TC = tcMin;
        comp = compressori.resaInBilancio(TE, TC, potenza, serie, modello);
        if (comp == 0)
            return false;
        evaporante.evapora(TE, TC, comp, tol, forcellaTE);
        if (condensaAlMedio)
            condensante.resa = comp + potenza;
        else
            condensante.condensa(TE, TC, comp + potenza, tol, forcellaTC);
        ++passi;
    } while ((squilibrato(comp - evaporante.resa, tol) || squilibrato(comp + potenza - condensante.resa, tol)) &&
             passi <= limitePassi && !forcellaTE.uscita() && !forcellaTC.uscita());

    // Without a nominal capacity there is no tolerance: the balance runs to
    // its pass limit and rates the last bisection point.
    if (tol > 0 && (squilibrato(comp - evaporante.resa, tol) || squilibrato(comp + potenza - condensante.resa, tol))) {
        segnalaNonBilanciato(TE, TC, serie, modello);
        return false;
    }
    return true;
}

LatoBatterie batterieInterne(const platform::dao::Recordset& riga, double Tai, double URi,
                             const std::string& refrigerante, bool condensanti)
{
    const std::string codice = frame::leggiCampoTesto(riga, "BattIndoorED");
    const int n = platform::vb::CInt(frame::leggiCampoNumero(riga, "nBattIndoorED"));
    const double portata = frame::leggiCampoNumero(riga, "PortataAriaIndoor");
    return LatoBatterie(n, [=](double TE, double TC) {
        if (!setBatteriaBED(codice, TE, TC, Tai, URi, portata / n, refrigerante))
            return false;
        if (condensanti)
            Batteria.tipo = exchangers::tipoBCC;
        return true;
    });
}

exchangers::IngressoFreddo ingressoInterne(const platform::dao::Recordset& riga, double Tai, double URi, double TE)
{
    return {Tai, URi, exchangers::massaAria(frame::leggiCampoNumero(riga, "PortataAriaIndoor")), TE};
}

LatoBatterie batterieOutdoor(const platform::dao::Recordset& riga, double Tae, const std::string& refrigerante,
                             bool evaporanti, double URe)
{
    const std::string codice = frame::leggiCampoTesto(riga, "BattOutdoor");
    const int n = platform::vb::CInt(frame::leggiCampoNumero(riga, "nBattOutdoor"));
    const double portata = frame::leggiCampoNumero(riga, "PortataAriaOutdoor");
    return LatoBatterie(n, [=](double TE, double TC) {
        if (!setBatteriaBCC(codice, TE, TC, Tae, portata / n, refrigerante))
            return false;
        if (evaporanti) {
            Batteria.tipo = exchangers::tipoBED;
            Batteria.URin = URe;
        }
        return true;
    });
}

} // namespace engine
