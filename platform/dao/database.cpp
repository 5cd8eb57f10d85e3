#include "database.h"
#include "connection.h"
#include "daoerror.h"
#include "recordset_state.h"

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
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

// Every open file is closed by an exit handler of its own, registered after
// the crypto library's (so run before it: handlers run last first) at the
// first file opened with a key: closing may read the file's first page
// again, which the crypto library can no longer decrypt once it has cleaned
// up. However the program ends (main returns, exit()), no connection is
// touched after that clean-up.
void closeAllConnections()
{
    for (auto& [name, conn] : cache())
        conn->close();
}

void closeBeforeTheCryptoLibrary()
{
    static const bool registered = std::atexit(closeAllConnections) == 0;
    (void)registered;
}

bool readable(sqlite3* db)
{
    const LockWaitScope wait;
    return sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A file marked read-only opens for reading only, whoever runs the program.
bool markedReadOnly(const std::string& file)
{
    std::error_code ec;
    const auto p = fs::status(file, ec).permissions();
    return !ec && fs::exists(fs::status(file, ec)) &&
           (p & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none;
}

sqlite3* openFile(const std::string& file, const std::string& key, bool create, bool readOnly = false)
{
    sqlite3* db = nullptr;
    // One thread uses the layer (its caches are not shared between
    // threads), so SQLite need not lock a mutex at every call on the file.
    const int flags = SQLITE_OPEN_NOMUTEX | (readOnly || markedReadOnly(file)
                                                 ? SQLITE_OPEN_READONLY
                                                 : SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0));
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        const std::string msg = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        if (::access(file.c_str(), R_OK) != 0 && errno == EACCES)
            throw DaoError(VbError::NoPermission, "No permission to read the database " + file, file);
        throw DaoError(VbError::FileNotFound, "Cannot open database " + file + ": " + msg, file);
    }
    waitForLocks(db);
    if (!key.empty())
        sqlite3_key(db, key.data(), static_cast<int>(key.size()));
    return db;
}

// Whether the first page reads with the key given: then the key is right,
// whatever else of the file does not read.
bool firstPageReads(sqlite3* db)
{
    const LockWaitScope wait;
    return sqlite3_exec(db, "PRAGMA user_version", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Why a file opens neither with the password nor without one. An encrypted
// file with another password cannot be told from random bytes, but an empty
// file, a plain database that does not read, a size that is no whole number
// of pages, and a file whose first page the key reads are damage, never a
// password.
[[noreturn]] void notOpened(const std::string& file, bool keyFits)
{
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    char head[16] = {};
    std::ifstream(file, std::ios::binary).read(head, sizeof head);
    if (!ec && size == 0)
        throw DaoError(VbError::DamagedDatabase, "The database file " + file + " is empty: it is not a database", file);
    if (keyFits || std::memcmp(head, "SQLite format 3", 16) == 0 || (!ec && (size < 1024 || size % 512 != 0)))
        throw DaoError(VbError::DamagedDatabase, "The database file " + file + " is damaged or is not a database",
                       file);
    throw DaoError(VbError::NotValidPassword, "Not a valid password for " + file +
                                                  " (or the file is damaged or is not a database)",
                   file);
}

} // namespace

void Connection::followReplacement()
{
    int gone = 0;
    std::error_code ec;
    if (db && sqlite3_get_autocommit(db) &&
        sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &gone) == SQLITE_OK && gone != 0 &&
        fs::is_regular_file(file, ec)) {
        connect();
        invalidateAll();
    }
}

void Connection::connect()
{
    std::error_code ec;
    if (fs::file_size(file, ec) == 0 && !ec)
        notOpened(file, false);
    sqlite3* opened = openFile(file, key, false, readOnly);
    bool unkeyed = false;
    if (!readable(opened) && sqlite3_extended_errcode(opened) == SQLITE_READONLY_ROLLBACK) {
        sqlite3_close(opened);
        throw DaoError(VbError::ReadOnlyDatabase, "The database " + file +
                                                      " was left in the middle of an unfinished write: its journal "
                                                      "beside it must be rolled back, which reading only may not do",
                       file);
    }
    if (!readable(opened)) {
        // A file without a password opens the same way.
        // A key that decrypts pages which then do not hold together (a file
        // cut short after a whole page) is the file's: it is damaged.
        const bool keyFits =
            !key.empty() && ((sqlite3_errcode(opened) & 0xff) == SQLITE_CORRUPT || firstPageReads(opened));
        sqlite3_close(opened);
        opened = openFile(file, "", false, readOnly);
        unkeyed = true;
        if (!readable(opened)) {
            sqlite3_close(opened);
            notOpened(file, keyFits);
        }
    }
    if (!unkeyed && !key.empty())
        closeBeforeTheCryptoLibrary(); // the key has been used: the crypto library is set up
    if (db) {
        dropKeptStatements();
        sqlite3_close(db);
    }
    db = opened;
    plain = unkeyed;
    dataVersion = -1;
    quiet.reset();
    checked = false;
    wrote = false;
    othersWrote = false;
    damage.clear();
    writtenInTransaction = false;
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

bool Connection::stillAtPath()
{
    int moved = 0;
    return db && sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved == 0;
}

Database Database::openAs(const std::string& path, const std::string& password, bool readOnly)
{
    const std::string readOnlyName = readOnly ? path + "\n(read-only)" : std::string();
    std::string& resolved = resolvedNames()[readOnly ? readOnlyName : path]; // a name seen before is not copied
    if (const auto it = cache().find(resolved); it != cache().end()) {
        Connection& c = *it->second;
        const std::uint64_t run = currentDataRun();
        bool inPlace = run != 0 && (c.lookedInRun == run || c.placeSeenInRun == run);
        if (!inPlace && c.stillQuiet()) {
            inPlace = true;
            c.lookedInRun = run; // neither written nor replaced: the run's look is made
        }
        if (!inPlace && c.stillAtPath()) {
            inPlace = true;
            c.placeSeenInRun = run; // the run's first look need not ask again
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
    Statement st(c.db, sql);
    const bool writes = sqlite3_stmt_readonly(st.st) == 0;
    if (writes)
        c.beforeWrite();
    st.bind(params);
    while (st.step()) {
    }
    if (writes) {
        c.invalidateAll();
        c.writtenInTransaction = true;
        c.afterWrite();
    }
    return sqlite3_changes(c.db);
}

void Database::executeScript(const std::string& sql) const
{
    Connection& c = live(conn_);
    c.beforeWrite();
    c.invalidateAll();
    c.writtenInTransaction = true;
    c.exec(sql);
    c.invalidateAll();
    c.afterWrite();
}

void Database::beginTrans() const
{
    Connection& c = live(conn_);
    c.beforeWrite();
    // The write lock is taken now (waiting for another program's), so what is
    // read inside the transaction stays true until the commit.
    c.exec("BEGIN IMMEDIATE");
    c.writtenInTransaction = false;
    c.lookForOtherWriters();
}

void Database::commitTrans() const
{
    Connection& c = live(conn_);
    c.exec("COMMIT");
    c.writtenInTransaction = false;
    c.afterWrite();
}

void Database::rollback() const
{
    Connection& c = live(conn_);
    // The copies are dropped first: SQLite may have undone the transaction by
    // itself already (a full disk), and then ROLLBACK fails.
    if (c.writtenInTransaction)
        c.invalidateAll();
    c.writtenInTransaction = false;
    c.exec("ROLLBACK");
    c.afterWrite();
}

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
