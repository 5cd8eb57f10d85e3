#include "guasto.h"
#include "database.h"
#include "pagekey.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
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

bool intestazioneSqlite(const std::string& t)
{
    return t.size() >= 16 && std::memcmp(t.data(), "SQLite format 3", 16) == 0;
}

// `file` opened for reading with `chiave` (none for a file that is not
// encrypted), when its first page reads with it; else null.
sqlite3* primaPaginaLetta(const std::string& file, const std::string& chiave)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    if (!intestazioneSqlite(testa(file)))
        sqlite3_key(db, chiave.data(), static_cast<int>(chiave.size()));
    if (sqlite3_exec(db, "PRAGMA user_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// What the bytes of a file that did not open tell. A first page that the
// program's key decrypts, or a later page it opens, makes the file the
// program's own, and pages that do not hold are damage; whole encrypted pages
// none of which the key opens are another password, even under the program's
// key (a sound file of another installation, or one re-keyed, must not send
// the user to a backup).
CausaGuasto causaContenuto(const std::string& file, VbError::Code codice, const std::string& chiave)
{
    std::error_code ec;
    const auto dimensione = fs::file_size(file, ec);
    if (ec)
        return CausaGuasto::Mancante;
    if (dimensione == 0)
        return CausaGuasto::NonDatabase;
    const std::string t = testa(file);
    if (intestazioneSqlite(t))
        return CausaGuasto::Danneggiato;
    if (!sembraCifrato(t))
        return CausaGuasto::NonDatabase;
    // The layer found the first page readable, or the size no whole pages.
    if (codice != VbError::NotValidPassword)
        return CausaGuasto::Danneggiato;
    if (!chiave.empty()) {
        if (sqlite3* db = primaPaginaLetta(file, chiave)) {
            sqlite3_close(db);
            return CausaGuasto::Danneggiato;
        }
        // A first page damaged after its salt: the key still opens the pages after it.
        if (keyOpensALaterPage(file, chiave))
            return CausaGuasto::Danneggiato;
    }
    const bool pagineIntere = dimensione >= 1024 && dimensione % 512 == 0;
    return pagineIntere ? CausaGuasto::PasswordErrata : CausaGuasto::Danneggiato;
}

// Whether a folder on the path of `file` is there but the user may not
// enter it (an administrator may enter any).
bool cartellaChiusa(const std::string& file)
{
    std::error_code ec;
    const fs::path assoluto = fs::absolute(file, ec);
    fs::path cartella;
    for (auto it = assoluto.begin(); it != assoluto.end() && std::next(it) != assoluto.end(); ++it) {
        cartella /= *it;
        struct stat st {};
        if (::stat(cartella.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            return false;
        if (::access(cartella.c_str(), X_OK) != 0 && errno == EACCES)
            return true;
    }
    return false;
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
    sqlite3* db = primaPaginaLetta(file, chiave);
    if (!db)
        return false;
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
    if (dao->code() == VbError::PathTooLong)
        return CausaGuasto::PercorsoTroppoLungo;
    const std::string file = fileDatabase(percorso);
    // A file in a folder the user may not enter cannot be looked at either:
    // it is neither missing nor unreadable of its own.
    if (cartellaChiusa(file))
        return CausaGuasto::CartellaSenzaPermesso;
    if (dao->code() == VbError::NoPermission)
        return CausaGuasto::SenzaPermesso;
    std::error_code ec;
    if (fs::is_directory(file, ec))
        return CausaGuasto::Cartella;
    if (!fs::exists(file, ec))
        return CausaGuasto::Mancante;
    // A pipe, a device or a socket under the file's name is no database, and
    // is not read to tell it: a pipe would wait for a writer, a device might
    // never end.
    if (!fs::is_regular_file(file, ec))
        return CausaGuasto::NonDatabase;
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
        return causaContenuto(file, dao->code(), chiaveProgramma);
    case VbError::ReadOnlyDatabase:
        return scrivibile(file) && cartellaBloccata ? CausaGuasto::CartellaSolaLettura : CausaGuasto::SolaLettura;
    case VbError::DiskFull:
        return CausaGuasto::DiscoPieno;
    case VbError::DeviceIOError:
        return CausaGuasto::ErroreDisco;
    case VbError::DatabaseLocked:
        return CausaGuasto::Bloccato;
    case VbError::DatabaseReplaced:
        return CausaGuasto::Sostituito;
    case VbError::DatabaseChanging:
        return CausaGuasto::InCambiamento;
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
