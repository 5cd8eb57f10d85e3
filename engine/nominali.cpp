#include "nominali.h"

#include "bilanciamento.h"
#include "exchangers/getkcorr.h"
#include "frame/core/readers.h"

#include <algorithm>

namespace engine {

using frame::leggiCampoNumero;
using frame::leggiCampoTesto;

std::optional<std::string> serieDelModello(const platform::dao::Recordset& riga, platform::dao::Recordset& tabSerie)
{
    tabSerie.seek("=", {leggiCampoTesto(riga, "codSerie"), leggiCampoTesto(riga, "Serie")});
    if (tabSerie.noMatch())
        return std::nullopt;
    return leggiCampoTesto(tabSerie, "Serie");
}

void impostaLimiti(const platform::dao::Recordset& riga, const platform::dao::Recordset& tabSerie,
                   const std::string& stagione, bool dellaSerie)
{
    const auto& da = dellaSerie || leggiCampoNumero(riga, "TcMax" + stagione) == 0 ? tabSerie : riga;
    TevMin = leggiCampoNumero(da, "TevMin" + stagione);
    TevMax = leggiCampoNumero(da, "TevMax" + stagione);
    TcMin = leggiCampoNumero(da, "TcMin" + stagione);
    TcMax = leggiCampoNumero(da, "TcMax" + stagione);
}

std::pair<double, double> daAllineare(const GrandezzaNominale& g, const platform::dao::Recordset& riga)
{
    const double catalogo = leggiCampoNumero(riga, g.catalogo);
    if (!g.catalogoTotale)
        return {catalogo, g.calcolata};
    // A listing without latent load gives nothing to match; a coil without
    // one at the rating point leaves nothing to correct.
    return {exchangers::rapportoLatente(leggiCampoNumero(riga, g.catalogoTotale), catalogo),
            exchangers::rapportoLatente(g.calcolataTotale, g.calcolata)};
}

double sensibileRaggiungibile(const GrandezzaNominale& g, const platform::dao::Recordset& riga)
{
    if (!g.catalogoTotale)
        return 0;
    const double pf = leggiCampoNumero(riga, g.catalogoTotale);
    return std::min(pf, exchangers::sensibileMinima(pf, g.ingresso));
}

} // namespace engine
