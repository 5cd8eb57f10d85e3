#pragma once
#include "bilanciamento.h"
#include "exchangers/getkcorr.h"
#include "platform/dao/recordset.h"

#include <functional>
#include <string>

// One side of finned coils in an air-conditioner balance: the indoor
// direct-expansion coils in cooling; in heating the outdoor coils evaporate
// and the indoor ones condense. It holds the side's capacity and sensible
// capacity, kW, at the temperatures it was last rated at, so that a side is
// rated again once its temperature has moved.
namespace engine {

class LatoBatterie {
public:
    // `carica` loads one coil of the side into Batteria at (TE, TC): false
    // when the catalogue has no such coil.
    LatoBatterie(int numero, std::function<bool(double TE, double TC)> carica);
    int numero() const { return n_; }

    enum class Prima { Valutata, Manca, SenzaAria };
    // The first rating, through the full coil entry, which leaves the coil's
    // geometry for the direct ratings of the passes.
    Prima prima(double TE, double TC);
    // prima() of an evaporating side. False when the side cannot be rated:
    // no coils, no air, or no coil in the catalogue (reported as a missing
    // GAS/ARIA exchanger). A side that rates nothing is reported as a missing
    // evaporator and stands at the compressors' capacity `comp`.
    bool primaEvaporante(double TE, double TC, double comp, const std::string& serie, const std::string& modello);

    // A pass on the evaporating side: a direct rating when TE moved since the
    // last one (or TC, with `seguiTC`) or the side is out of balance with the
    // compressors' `comp`; TE's bracket then narrows toward the balance.
    void evapora(double TE, double TC, double comp, float tol, Forcella& forcellaTE, bool seguiTC = false);
    // A pass on the condensing side: a direct rating when TC moved since the
    // last one or the side is out of balance with the compressors' heat
    // `calore` (a coil that cannot be loaded counts as balanced); TC becomes
    // the coil's and its bracket narrows toward the balance.
    void condensa(double TE, double& TC, double calore, float tol, Forcella& forcellaTC);
    // A direct rating at (TE, TC) inside a search, kW; not a number where the
    // coil cannot be loaded or rates nothing, so that the search's range ends
    // there.
    double valuta(double TE, double TC);

    double resa = 0, sensibile = 0;

private:
    void leggi();
    int n_;
    std::function<bool(double, double)> carica_;
    double teValutata_ = 0, tcValutata_ = 0;
};

// The balance of an air-to-air unit whose sides were set up: TE bisected in
// forcellaTE against the evaporating side, TC in forcellaTC (raised to at
// least tcMin) against the condensing side, which with `condensaAlMedio`
// ("R410A" units) always counts as balanced at the bracket's midpoint. At
// most limitePassi + 1 passes, fewer if a bracket leaves its range. comp and
// potenza: the compressors' capacity and power at the last (TE, TC). False,
// with no result, when the compressors give nothing (a broken link,
// reported) or the balance ends out of balance (reported in calibration
// mode); without a tolerance the last pass stands.
bool bilanciaBatterie(Compressori& compressori, const std::string& serie, const std::string& modello, float tol,
                      LatoBatterie& evaporante, LatoBatterie& condensante, Forcella& forcellaTE,
                      Forcella& forcellaTC, double tcMin, bool condensaAlMedio, int limitePassi, double& TE,
                      double& TC, double& comp, double& potenza);

// A packaged unit balanced on both sides: the compressors, the indoor coils
// (evaporating) and `condensa`, the heat (kW) that the condensing side
// rejects at (TE, TC), 0 or less where it cannot be rated. TE is solved on
// the indoor coils for every TC tried and TC on the condensing side with
// that TE, so that no bound that one side set at one temperature of the
// other is kept after it moved. The TE search covers [Tai − 30, Tai − 10]
// and the model's limits below the indoor air, the TC search, from
// tcInizio, [tcBasso, tcAlto] and the limits. A point that closes just
// outside the limits is sought again within them, where the tolerance may
// still hold.
// Ends with the components rated at the (TE, TC) handed back: comp and
// potenza of the compressors, cond of the condensing side, the indoor
// coils' capacity in `interne`. False when the compressors give nothing (a
// broken link, reported).
bool bilanciaAnnidato(Compressori& compressori, const std::string& serie, const std::string& modello, float tol,
                      LatoBatterie& interne, double Tai, const std::function<double(double TE, double TC)>& condensa,
                      double tcBasso, double tcAlto, double tcInizio, double& TE, double& TC, double& comp,
                      double& potenza, double& cond);

// The indoor coils balanced against the compressors at a condensing
// temperature TC that the unit's condenser does not move: TE is sought from
// teInizio over the range of bilanciaAnnidato. Ends with the components
// rated at the TE handed back: comp and potenza of the compressors, the
// coils' capacity in `interne`. False when the compressors give nothing (a
// broken link, reported).
bool bilanciaTE(Compressori& compressori, const std::string& serie, const std::string& modello, float tol,
                LatoBatterie& interne, double Tai, double TC, double teInizio, double& TE, double& comp,
                double& potenza);

// The indoor coils of a packaged unit (BattIndoorED × nBattIndoorED sharing
// PortataAriaIndoor) in indoor air Tai, URi: evaporating, or condensing in a
// heat pump's heating.
LatoBatterie batterieInterne(const platform::dao::Recordset& riga, double Tai, double URi,
                             const std::string& refrigerante, bool condensanti = false);
// The indoor air that the unit's coils share and the evaporating temperature
// TE, where the least listed sensible capacity starts (exchangers::sensibileMinima).
exchangers::IngressoFreddo ingressoInterne(const platform::dao::Recordset& riga, double Tai, double URi, double TE);

// The outdoor coils (BattOutdoor × nBattOutdoor sharing PortataAriaOutdoor)
// in outdoor air Tae: condensing, or evaporating at URe in a heat pump's
// heating.
LatoBatterie batterieOutdoor(const platform::dao::Recordset& riga, double Tae, const std::string& refrigerante,
                             bool evaporanti = false, double URe = 0);

} // namespace engine
