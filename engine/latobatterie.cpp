#include "latobatterie.h"

#include "caricabatterie.h"
#include "exchangers/coildx.h"
#include "exchangers/datibatteria.h"
#include "exchangers/newcoils.h"
#include "frame/core/readers.h"
#include "platform/basic/vbnum.h"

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
