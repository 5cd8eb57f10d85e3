#include "guasto.h"
#include "database.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace platform::dao {

namespace fs = std::filesystem;

namespace {

// Whether the head of a file looks like encrypted pages: bytes spread over
// nearly every value, not text, not runs of a few values.
bool sembraCifrato(const std::string& testa)
{
    if (testa.size() < 64)
        return true; // too little to tell: a file cut short
    std::array<int, 256> conta{};
    std::size_t stampabili = 0;
    for (const unsigned char c : testa) {
        ++conta[c];
        if ((c >= 0x20 && c < 0x7f) || c == '\n' || c == '\r' || c == '\t')
            ++stampabili;
    }
    if (stampabili * 10 >= testa.size() * 9)
        return false;
    const auto diversi = std::count_if(conta.begin(), conta.end(), [](int n) { return n > 0; });
    const double attesi = 256.0 * (1.0 - std::pow(255.0 / 256.0, static_cast<double>(testa.size())));
    return diversi >= 0.8 * attesi;
}

std::string testa(const std::string& file)
{
    std::string s(4096, '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(s.data(), static_cast<std::streamsize>(s.size()));
    s.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return s;
}

// Whether `p` can be written: by this user, and by anyone at all (an
// administrator passes the first test on a folder that nobody may write).
bool scrivibile(const fs::path& p)
{
    std::error_code ec;
    const auto permessi = fs::status(p, ec).permissions();
    const auto scrittura = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return !ec && (permessi & scrittura) != fs::perms::none && ::access(p.c_str(), W_OK) == 0;
}

CausaGuasto causaContenuto(const std::string& file, VbError::Code codice)
{
    std::error_code ec;
    const auto dimensione = fs::file_size(file, ec);
    if (ec)
        return CausaGuasto::Mancante;
    if (dimensione == 0)
        return CausaGuasto::NonDatabase;
    const std::string t = testa(file);
    if (t.size() >= 16 && std::memcmp(t.data(), "SQLite format 3", 16) == 0)
        return CausaGuasto::Danneggiato;
    if (!sembraCifrato(t))
        return CausaGuasto::NonDatabase;
    const bool pagineIntere = dimensione >= 1024 && dimensione % 512 == 0;
    return codice == VbError::NotValidPassword && pagineIntere ? CausaGuasto::PasswordErrata
                                                               : CausaGuasto::Danneggiato;
}

} // namespace

std::string fileDatabase(const std::string& percorso)
{
    const std::string trovato = resolveDatabaseFile(percorso);
    if (!trovato.empty())
        return trovato;
    std::string p = percorso;
    std::replace(p.begin(), p.end(), '\\', '/');
    fs::path atteso(p);
    if (atteso.extension() == ".mdb" || atteso.extension() == ".MDB")
        atteso.replace_extension(".db");
    return atteso.string();
}

CausaGuasto causaGuasto(const std::exception& e, const std::string& percorso)
{
    const auto* dao = dynamic_cast<const DaoError*>(&e);
    if (!dao)
        return CausaGuasto::Altro;
    const std::string file = fileDatabase(percorso);
    std::error_code ec;
    if (!fs::exists(file, ec))
        return CausaGuasto::Mancante;
    const bool cartellaBloccata = !scrivibile(fs::path(file).parent_path().empty() ? fs::path(".")
                                                                                      : fs::path(file).parent_path());
    switch (dao->code()) {
    case VbError::DamagedDatabase:
    case VbError::NotValidPassword:
        return causaContenuto(file, dao->code());
    case VbError::ReadOnlyDatabase:
        return scrivibile(file) && cartellaBloccata ? CausaGuasto::CartellaSolaLettura : CausaGuasto::SolaLettura;
    case VbError::DiskFull:
        return CausaGuasto::DiscoPieno;
    case VbError::DeviceIOError:
        return CausaGuasto::ErroreDisco;
    default:
        // A write that cannot make its journal beside the file.
        return cartellaBloccata ? CausaGuasto::CartellaSolaLettura : CausaGuasto::Altro;
    }
}

void suFile(const std::string& percorso, const std::function<void()>& f)
{
    try {
        f();
    } catch (const GuastoFile&) {
        throw;
    } catch (const DaoError& e) {
        throw GuastoFile(e, fileDatabase(percorso), causaGuasto(e, percorso));
    }
}

} // namespace platform::dao
