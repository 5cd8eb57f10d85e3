#include "filedanneggiati.h"
#include "contenutofile.h"

#include "platform/dao/database.h"

#include <filesystem>

namespace {

constexpr std::size_t pagina = 1024;

} // namespace

const std::vector<CasoDanno>& casiDanno()
{
    static const std::vector<CasoDanno> casi = {
        {Danno::PaginaCentrale, "PageInTheMiddleGarbled", 6404, platform::dao::CausaGuasto::Danneggiato},
        {Danno::UltimaPagina, "LastPageGarbled", 6404, platform::dao::CausaGuasto::Danneggiato},
        {Danno::Troncato, "CutShort", 6404, platform::dao::CausaGuasto::Danneggiato},
        {Danno::TroncatoAPagina, "CutShortAtAPage", 6404, platform::dao::CausaGuasto::Danneggiato},
        {Danno::Vuoto, "ZeroBytes", 6403, platform::dao::CausaGuasto::NonDatabase},
        {Danno::Estraneo, "ATextFile", 6403, platform::dao::CausaGuasto::NonDatabase},
        {Danno::AltraPassword, "AnotherPassword", 6402, platform::dao::CausaGuasto::PasswordErrata},
        {Danno::Mancante, "Missing", 6401, platform::dao::CausaGuasto::Mancante},
    };
    return casi;
}

void danneggia(const std::string& file, Danno d)
{
    platform::dao::releaseIdleConnections();
    std::string byte = leggiFile(file);
    const std::size_t pagine = byte.size() / pagina;
    switch (d) {
    case Danno::PaginaCentrale:
        byte.replace(pagine / 2 * pagina, pagina, byteCasuali(pagina, 4242));
        break;
    case Danno::UltimaPagina:
        byte.replace((pagine - 1) * pagina, pagina, byteCasuali(pagina, 4242));
        break;
    case Danno::Troncato:
        byte.resize(pagine / 2 * pagina + pagina / 3);
        break;
    case Danno::TroncatoAPagina:
        byte.resize(pagine / 2 * pagina);
        break;
    case Danno::Vuoto:
        byte.clear();
        break;
    case Danno::Estraneo:
        byte = "Elenco dei refrigeranti\nR22\nR407C\nR410A\n";
        while (byte.size() < 8 * pagina)
            byte += byte;
        break;
    case Danno::AltraPassword: {
        std::filesystem::remove(file);
        auto db = platform::dao::createDatabase(file, "un'altra password");
        db.executeScript("CREATE TABLE PropMiscele (Miscela TEXT); INSERT INTO PropMiscele VALUES ('R22');");
        db.close();
        platform::dao::releaseIdleConnections();
        return;
    }
    case Danno::Mancante:
        std::filesystem::remove(file);
        return;
    }
    scriviFile(file, byte);
}
