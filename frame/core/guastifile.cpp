#include "frame/core/guastifile.h"
#include "frame/core/messaggi.h"
#include "platform/basic/settings.h"
#include "platform/dao/database.h"
#include "platform/dao/guasto.h"

#include <set>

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
    case CausaGuasto::SenzaPermesso: return msgFileSenzaPermesso;
    case CausaGuasto::CartellaSenzaPermesso: return msgCartellaSenzaPermesso;
    case CausaGuasto::PercorsoTroppoLungo: return msgPercorsoTroppoLungo;
    case CausaGuasto::CartellaSolaLettura: return msgCartellaSolaLettura;
    case CausaGuasto::DiscoPieno: return msgDiscoPieno;
    case CausaGuasto::ErroreDisco: return msgErroreDisco;
    case CausaGuasto::Bloccato: return msgFileBloccato;
    case CausaGuasto::StrutturaDiversa: return msgFileStrutturaDiversa;
    case CausaGuasto::Cartella: return msgCartellaAlPostoDelFile;
    case CausaGuasto::Sostituito: return msgFileSostituito;
    case CausaGuasto::InCambiamento: return msgFileInCambiamento;
    case CausaGuasto::Altro: break;
    }
    return msgErroreFile;
}

// The key the program writes its files with; none when the settings cannot
// be read (the failure is then told without it).
std::string chiaveProgramma()
{
    try {
        return platform::password(platform::PasswordSetting::Database);
    } catch (const platform::SettingsError&) {
        return {};
    }
}

// Message `numero` with its "%1" standing for `valore`.
std::string testoCon(std::int16_t numero, long long valore)
{
    std::string t = testoMessaggio(numero);
    if (const auto p = t.find("%1"); p != std::string::npos)
        t.replace(p, 2, std::to_string(valore));
    return t;
}

// The words of a settings file that cannot be read, and the file.
std::string descriviImpostazioni(const platform::SettingsError& s)
{
    using Why = platform::SettingsError::Why;
    switch (s.why()) {
    case Why::NoPermission: return testoMessaggio(msgFileSenzaPermesso) + " " + s.file();
    case Why::ReadFailed: return testoMessaggio(msgErroreDisco) + " " + s.file();
    case Why::NotAFile:
    case Why::TooLarge: break;
    }
    return testoCon(msgImpostazioniIlleggibili, platform::settingsCap / 1024) + " " + s.file();
}

// The messages shown in the action under way, while one is.
struct Azione {
    int aperte = 0;
    std::set<std::string> mostrati;
};
Azione& azione()
{
    static Azione a;
    return a;
}

} // namespace

std::string fileDelGuasto(const std::exception& e, const std::string& percorso)
{
    if (const auto* s = dynamic_cast<const platform::SettingsError*>(&e))
        return s->file();
    if (const auto* g = dynamic_cast<const platform::dao::GuastoFile*>(&e))
        return g->file();
    const auto* dao = dynamic_cast<const platform::dao::DaoError*>(&e);
    if (!dao)
        return {};
    const std::string& file = dao->file().empty() ? percorso : dao->file();
    return file.empty() ? std::string() : platform::dao::fileDatabase(file);
}

CausaGuasto causaDelGuasto(const std::exception& e, const std::string& percorso)
{
    if (const auto* g = dynamic_cast<const platform::dao::GuastoFile*>(&e))
        return g->causa();
    const std::string file = fileDelGuasto(e, percorso);
    return file.empty() ? CausaGuasto::Altro : platform::dao::causaGuasto(e, file, chiaveProgramma());
}

std::string descriviGuasto(const std::exception& e, const std::string& percorso)
{
    if (const auto* s = dynamic_cast<const platform::SettingsError*>(&e))
        return descriviImpostazioni(*s);
    const std::string file = fileDelGuasto(e, percorso);
    if (file.empty())
        return e.what();
    const CausaGuasto causa = causaDelGuasto(e, percorso);
    std::string s = (causa == CausaGuasto::PercorsoTroppoLungo
                         ? testoCon(msgPercorsoTroppoLungo, static_cast<long long>(platform::dao::longestDatabasePath()))
                         : testoMessaggio(messaggioCausa(causa))) +
                    " " + file;
    // A failure of no known kind (a trigger's refusal, a constraint) has no
    // words of the program's: the layer's reason is all there is to tell.
    if (causa == CausaGuasto::Altro)
        s += " (" + std::string(e.what()) + ")";
    return s;
}

std::string testoFallimento(std::int16_t numero, const std::exception& e)
{
    if (fileDelGuasto(e).empty())
        return e.what();
    return testoMessaggio(numero) + "\n" + descriviGuasto(e);
}

void mostraGuasto(std::int16_t numero, const std::exception& e, const std::string& percorso)
{
    const std::string testo = "\n" + descriviGuasto(e, percorso);
    if (azione().aperte > 0 && !azione().mostrati.insert(std::to_string(numero) + testo).second)
        return;
    mostraMessaggio(numero, testo);
}

AzioneUnica::AzioneUnica() { ++azione().aperte; }

AzioneUnica::~AzioneUnica()
{
    if (--azione().aperte == 0)
        azione().mostrati.clear();
}

} // namespace frame
