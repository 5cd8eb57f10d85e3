#include "frame/core/guastifile.h"
#include "frame/core/messaggi.h"
#include "platform/dao/guasto.h"

namespace frame {

using platform::dao::CausaGuasto;

namespace {

std::int16_t messaggioCausa(CausaGuasto c)
{
    switch (c) {
    case CausaGuasto::Mancante: return msgFileMancante;
    case CausaGuasto::PasswordErrata: return msgFilePasswordErrata;
    case CausaGuasto::NonDatabase: return msgFileNonDatabase;
    case CausaGuasto::Danneggiato: return msgFileDanneggiato;
    case CausaGuasto::SolaLettura: return msgFileSolaLettura;
    case CausaGuasto::CartellaSolaLettura: return msgCartellaSolaLettura;
    case CausaGuasto::DiscoPieno: return msgDiscoPieno;
    case CausaGuasto::ErroreDisco: return msgErroreDisco;
    case CausaGuasto::Altro: break;
    }
    return msgErroreFile;
}

std::string descrivi(CausaGuasto causa, const std::string& file, const std::exception& e)
{
    std::string s = testoMessaggio(messaggioCausa(causa)) + " " + file;
    if (causa == CausaGuasto::Altro)
        s += " (" + std::string(e.what()) + ")";
    return s;
}

} // namespace

std::string descriviGuasto(const std::exception& e, const std::string& percorso)
{
    if (const auto* g = dynamic_cast<const platform::dao::GuastoFile*>(&e))
        return descrivi(g->causa(), g->file(), e);
    // A failure of no known kind may concern another file than `percorso`:
    // the layer's own text names it.
    if (dynamic_cast<const platform::dao::DaoError*>(&e) && !percorso.empty()) {
        const auto causa = platform::dao::causaGuasto(e, percorso);
        if (causa != CausaGuasto::Altro)
            return descrivi(causa, platform::dao::fileDatabase(percorso), e);
    }
    return e.what();
}

void mostraGuasto(std::int16_t numero, const std::exception& e)
{
    mostraMessaggio(numero, "\n" + descriviGuasto(e));
}

} // namespace frame
