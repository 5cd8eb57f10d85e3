#include "database.h"
#include "connection.h"
#include "daoerror.h"
#include "recordset_state.h"

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <unordered_map>

namespace fs = std::filesystem;

namespace platform::dao {

namespace {

std::unordered_map<std::string, std::shared_ptr<Connection>>& cache()
{
    static std::unordered_map<std::string, std::shared_ptr<Connection>> c;
    return c;
}

// The cache key of each name a database was opened by: the name is
// resolved on the file system once, and again only when the file at it is
// no longer the one open.
std::unordered_map<std::string, std::string>& resolvedNames()
{
    static std::unordered_map<std::string, std::string> n;
    return n;
}

// Finds `name` in `dir` without regard to letter case.
std::optional<fs::path> findEntry(const fs::path& dir, const std::string& name)
{
    std::error_code ec;
    if (fs::exists(dir / name, ec))
        return dir / name;
    const std::string want = lower(name);
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (lower(e.path().filename().string()) == want)
            return e.path();
    return std::nullopt;
}

// Run at exit before the crypto library's own clean-up (see
// closeBeforeTheCryptoLibrary): closing a file may read its first page
// again, which the crypto library cannot decrypt once it has cleaned up.
void closeAllConnections()
{
    for (auto& [name, conn] : cache())
        conn->close();
}

} // namespace

// Exit handlers run last registered first: registered once a key has been
// used, when the crypto library has registered its own, this one runs
// before it however the program ends (main returns, exit()).
void closeBeforeTheCryptoLibrary()
{
    static const bool registered = std::atexit(closeAllConnections) == 0;
    (void)registered;
}

std::string resolveDatabaseFile(const std::string& path)
{
    std::string p = path;
    for (char& c : p)
        if (c == '\\')
            c = '/';
    fs::path want(p);
    if (lower(want.extension().string()) == ".mdb")
        want.replace_extension(".db");
    fs::path dir = want.has_root_directory() ? want.root_path() : fs::path(".");
    for (const auto& part : want.relative_path()) {
        if (part.empty() || part == ".")
            continue;
        auto found = findEntry(dir, part.string());
        if (!found)
            return {};
        dir = *found;
    }
    std::error_code ec;
    return fs::is_regular_file(dir, ec) ? dir.string() : std::string();
}

Database Database::open(const std::string& path, const std::string& password)
{
    return openAs(path, password, false);
}

Database Database::openReadOnly(const std::string& path, const std::string& password)
{
    return openAs(path, password, true);
}

Database Database::openAs(const std::string& path, const std::string& password, bool readOnly)
{
    const std::string readOnlyName = readOnly ? path + "\n(read-only)" : std::string();
    std::string& resolved = resolvedNames()[readOnly ? readOnlyName : path]; // a name seen before is not copied
    if (const auto it = cache().find(resolved); it != cache().end()) {
        Connection& c = *it->second;
        const std::uint64_t run = currentDataRun();
        bool inPlace = run != 0 && (c.look.lookedInRun == run || c.look.placeSeenInRun == run);
        if (!inPlace && c.stillQuiet()) {
            inPlace = true;
            c.look.lookedInRun = run; // neither written nor replaced: the run's look is made
        }
        if (!inPlace && c.stillAtPath()) {
            inPlace = true;
            c.look.placeSeenInRun = run; // the run's first look need not ask again
        }
        if (inPlace) {
            if (!c.plain && c.key != password)
                throw DaoError(VbError::NotValidPassword, "Not a valid password for " + c.file);
            Database d;
            d.conn_ = it->second;
            return d;
        }
    }
    const std::string file = resolveDatabaseFile(path);
    if (file.empty())
        throw DaoError(VbError::FileNotFound, "Database file not found: " + path, path);
    std::error_code ec;
    const std::string canon = fs::weakly_canonical(file, ec).string();
    Database d;
    resolved = readOnly ? canon + "\n(read-only)" : canon;
    auto& slot = cache()[resolved];
    if (slot) {
        if (!slot->plain && slot->key != password)
            throw DaoError(VbError::NotValidPassword, "Not a valid password for " + canon, canon);
        // A file replaced on disk (a restore) is read from now on by every
        // handle on it, kept ones included.
        slot->followReplacement();
        d.conn_ = slot;
        return d;
    }
    auto conn = std::make_shared<Connection>();
    conn->file = canon;
    conn->key = password;
    conn->readOnly = readOnly;
    try {
        conn->connect();
    } catch (...) {
        cache().erase(readOnly ? canon + "\n(read-only)" : canon);
        throw;
    }
    slot = conn;
    d.conn_ = conn;
    return d;
}

Database createDatabase(const std::string& file, const std::string& password)
{
    std::error_code ec;
    if (fs::exists(file, ec))
        throw DaoError(VbError::DatabaseError, "Database already exists: " + file);
    // An empty file is not keyed yet: writing a first page makes it so.
    sqlite3* db = openFile(file, password, true);
    const int rc = sqlite3_exec(db, "CREATE TABLE first_page(x); DROP TABLE first_page;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw DaoError(VbError::DatabaseError, "Cannot create database " + file);
    return Database::open(file, password);
}

void releaseIdleConnections()
{
    for (auto it = cache().begin(); it != cache().end();)
        it = it->second.use_count() == 1 ? cache().erase(it) : std::next(it);
}

const std::string& Database::fileName() const
{
    static const std::string none;
    return conn_ ? conn_->file : none;
}

static Connection& live(const std::shared_ptr<Connection>& c)
{
    if (!c)
        throw DaoError(VbError::DatabaseError, "Database is closed");
    return *c;
}

Recordset Database::openTable(const std::string& table) const
{
    auto s = std::make_unique<RecordsetState>();
    s->conn = conn_;
    s->table = live(conn_).heldTable(table);
    s->tableName = s->table->name;
    s->moveToFirst();
    return Recordset(std::move(s));
}

Recordset Database::openDynaset(const std::string& table, const std::string& where,
                                const std::vector<Value>& params, const std::string& orderBy) const
{
    Connection& c = live(conn_);
    const auto t = c.table(table); // the real name and column types
    std::string sql = "SELECT rowid, * FROM \"" + t->name + "\"";
    if (!where.empty())
        sql += " WHERE " + where;
    if (!orderBy.empty())
        sql += " ORDER BY " + orderBy;
    auto s = std::make_unique<RecordsetState>();
    s->conn = conn_;
    s->tableName = t->name;
    s->loadQuery(sql, params, true);
    return Recordset(std::move(s));
}

Recordset Database::openQuery(const std::string& sql, const std::vector<Value>& params) const
{
    live(conn_);
    auto s = std::make_unique<RecordsetState>();
    s->conn = conn_;
    s->loadQuery(sql, params, false);
    return Recordset(std::move(s));
}

int Database::execute(const std::string& sql, const std::vector<Value>& params) const
{
    Connection& c = live(conn_);
    auto run = [&] {
        Statement st(c.db, sql); // prepared on the file the write goes to (begin() may open a new one)
        st.bind(params);
        while (st.step()) {
        }
        return sqlite3_changes(c.db);
    };
    bool writes = false;
    {
        Statement st(c.db, sql);
        writes = sqlite3_stmt_readonly(st.st) == 0;
    }
    if (!writes)
        return run();
    const int changed = c.writeAlone([&] {
        c.writtenInTransaction = true;
        return run();
    });
    c.invalidateAll();
    c.writtenInTransaction = c.inTransaction();
    c.afterWrite();
    return changed;
}

void Database::executeScript(const std::string& sql) const
{
    Connection& c = live(conn_);
    c.writeAlone([&] {
        c.invalidateAll();
        c.writtenInTransaction = true;
        c.exec(sql);
    });
    c.invalidateAll();
    c.afterWrite();
}

void Database::beginTrans() const { live(conn_).begin(); }

void Database::commitTrans() const { live(conn_).commit(); }

void Database::rollback() const { live(conn_).rollback(); }

bool Database::isReadOnly() const { return sqlite3_db_readonly(live(conn_).db, "main") == 1; }

std::vector<std::string> Database::tableNames() const
{
    Connection& c = live(conn_);
    std::vector<std::string> names{"sqlite_master"};
    Statement st(c.db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
    while (st.step())
        names.push_back(st.column(0, FieldType::Text).toString());
    return names;
}

} // namespace platform::dao
