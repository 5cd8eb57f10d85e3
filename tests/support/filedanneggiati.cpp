#include "filedanneggiati.h"

#include "platform/dao/database.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string leggi(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void scrivi(const std::string& file, const std::string& byte)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << byte;
}

std::string casuali(std::size_t n)
{
    std::string s(n, '\0');
    unsigned x = 4242;
    for (char& c : s) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 16);
    }
    return s;
}

constexpr std::size_t pagina = 1024;

} // namespace

const std::vector<CasoDanno>& casiDanno()
{
    static const std::vector<CasoDanno> casi = {
        {Danno::PaginaCentrale, "PageInTheMiddleGarbled", 6404, platform::dao::CausaGuasto::Danneggiato},
        {Danno::UltimaPagina, "LastPageGarbled", 6404, platform::dao::CausaGuasto::Danneggiato},
        {Danno::Troncato, "CutShort", 6404, platform::dao::CausaGuasto::Danneggiato},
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
    std::string byte = leggi(file);
    const std::size_t pagine = byte.size() / pagina;
    switch (d) {
    case Danno::PaginaCentrale:
        byte.replace(pagine / 2 * pagina, pagina, casuali(pagina));
        break;
    case Danno::UltimaPagina:
        byte.replace((pagine - 1) * pagina, pagina, casuali(pagina));
        break;
    case Danno::Troncato:
        byte.resize(pagine / 2 * pagina + pagina / 3);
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
    scrivi(file, byte);
}
