#include "guasto.h"
#include "database.h"

#include <sqlite3.h>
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

CausaGuasto causaContenuto(const std::string& file, VbError::Code codice, bool chiaveProgramma)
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
    return codice == VbError::NotValidPassword && pagineIntere && !chiaveProgramma ? CausaGuasto::PasswordErrata
                                                                                   : CausaGuasto::Danneggiato;
}

// Whether another program holds a lock on `file` that keeps readers out: a
// file that cannot be read while it is locked is neither damaged nor under
// another password.
bool bloccato(const std::string& file)
{
    sqlite3* db = nullptr;
    bool occupato = false;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        occupato = (sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) & 0xff) == SQLITE_BUSY;
    sqlite3_close(db);
    return occupato;
}

// Whether SQLite finds damage in the pages of `file`, read with `chiave`
// (none for a file that is not encrypted). A file locked by another program,
// or whose first page the key does not read, gives no verdict.
bool pagineDanneggiate(const std::string& file, const std::string& chiave)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    const std::string t = testa(file);
    if (!(t.size() >= 16 && std::memcmp(t.data(), "SQLite format 3", 16) == 0))
        sqlite3_key(db, chiave.data(), static_cast<int>(chiave.size()));
    // A key that does not read the first page is not the file's: no verdict.
    if (sqlite3_exec(db, "PRAGMA user_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &st, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(st);
    bool danneggiate = false;
    if (rc == SQLITE_ROW) {
        const auto* esito = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        danneggiate = !esito || std::string(esito) != "ok";
    } else {
        switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_NOMEM:
        case SQLITE_CANTOPEN:
            break;
        default:
            danneggiate = true; // the pages do not read
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return danneggiate;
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

CausaGuasto causaGuasto(const std::exception& e, const std::string& percorso, const std::string& chiaveProgramma)
{
    const auto* dao = dynamic_cast<const DaoError*>(&e);
    if (!dao)
        return CausaGuasto::Altro;
    const std::string file = fileDatabase(percorso);
    // A file in a folder the user may not enter cannot be looked at either.
    if (dao->code() == VbError::NoPermission)
        return CausaGuasto::SenzaPermesso;
    std::error_code ec;
    if (fs::is_directory(file, ec))
        return CausaGuasto::Cartella;
    if (!fs::exists(file, ec))
        return CausaGuasto::Mancante;
    // An empty file read by a connection opened before it was emptied looks
    // like a database without tables: it is none.
    if (fs::file_size(file, ec) == 0 && !ec)
        return CausaGuasto::NonDatabase;
    const bool cartellaBloccata = !scrivibile(fs::path(file).parent_path().empty() ? fs::path(".")
                                                                                      : fs::path(file).parent_path());
    switch (dao->code()) {
    case VbError::DamagedDatabase:
    case VbError::NotValidPassword:
        if (bloccato(file))
            return CausaGuasto::Bloccato;
        return causaContenuto(file, dao->code(), !chiaveProgramma.empty());
    case VbError::ReadOnlyDatabase:
        return scrivibile(file) && cartellaBloccata ? CausaGuasto::CartellaSolaLettura : CausaGuasto::SolaLettura;
    case VbError::DiskFull:
        return CausaGuasto::DiscoPieno;
    case VbError::DeviceIOError:
        return CausaGuasto::ErroreDisco;
    case VbError::DatabaseLocked:
        return CausaGuasto::Bloccato;
    case VbError::ItemNotFound:
        return CausaGuasto::StrutturaDiversa;
    default:
        // A write that cannot make its journal beside the file.
        if (cartellaBloccata)
            return CausaGuasto::CartellaSolaLettura;
        if (!chiaveProgramma.empty() && pagineDanneggiate(file, chiaveProgramma))
            return CausaGuasto::Danneggiato;
        return CausaGuasto::Altro;
    }
}

void suFile(const std::string& percorso, const std::function<void()>& f, const std::string& chiaveProgramma)
{
    try {
        f();
    } catch (const GuastoFile&) {
        throw;
    } catch (const DaoError& e) {
        const std::string& file = e.file().empty() ? percorso : e.file();
        throw GuastoFile(e, fileDatabase(file), causaGuasto(e, file, chiaveProgramma));
    }
}

} // namespace platform::dao
