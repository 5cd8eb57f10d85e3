#include "connection.h"
#include "asciicase.h"
#include "daoerror.h"
#include "datarun.h"
#include "platform/basic/quoting.h"

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <cerrno>

namespace platform::dao {

std::string lower(std::string s) { return lowerAscii(std::move(s)); }

std::string quoted(const std::string& name) { return quotedText(name, '"'); }

std::string fileOf(sqlite3* db)
{
    const char* f = db ? sqlite3_db_filename(db, "main") : nullptr;
    return f && *f ? f : "(memory)";
}

void fail(sqlite3* db, const std::string& what)
{
    if (!db)
        throw DaoError(VbError::DatabaseError, what + ": no database");
    const int rc = sqlite3_extended_errcode(db);
    const std::string file = fileOf(db);
    const std::string cause = std::string(" (") + sqlite3_errmsg(db) + ")";
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw DaoError(VbError::DatabaseLocked, "The database " + file + " is in use by another program: it stayed locked for " +
                                                    std::to_string(busyTimeoutMs / 1000) + " s" + cause, file);
    case SQLITE_READONLY:
        if (rc == SQLITE_READONLY_DBMOVED)
            throw DaoError(VbError::DatabaseReplaced,
                           "The database " + file + " was replaced or moved while in use: nothing was written to it" +
                               cause,
                           file);
        throw DaoError(VbError::ReadOnlyDatabase, "The database " + file + " is read-only" + cause, file);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        throw DaoError(VbError::DamagedDatabase, "The database " + file + " is damaged" + cause, file);
    case SQLITE_FULL:
        throw DaoError(VbError::DiskFull, "The disk holding the database " + file + " is full" + cause, file);
    case SQLITE_IOERR:
        // A write refused for want of room (a full disk, a file-size limit) is no failing disk.
        if (const int e = sqlite3_system_errno(db); e == ENOSPC || e == EFBIG)
            throw DaoError(VbError::DiskFull, "There is no room to write the database " + file + cause, file);
        throw DaoError(VbError::DeviceIOError,
                       "The disk holding the database " + file + " failed to read or write" + cause, file);
    default:
        throw DaoError(VbError::DatabaseError, what + ": " + sqlite3_errmsg(db) + " (" + file + ")", file);
    }
}

FieldType fieldTypeOf(const std::string& declared)
{
    const std::string t = lower(declared);
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (t.rfind(n, 0) == 0)
                return true;
        return false;
    };
    if (is({"bool", "bit", "yesno"}))
        return FieldType::Boolean;
    if (is({"byte"}))
        return FieldType::Byte;
    if (is({"short", "smallint", "integer16"}))
        return FieldType::Integer;
    if (is({"long", "int", "counter", "autoincrement"}))
        return FieldType::Long;
    if (is({"currency", "money"}))
        return FieldType::Currency;
    if (is({"single", "float4", "real4"}))
        return FieldType::Single;
    if (is({"double", "real", "float", "numeric"}))
        return FieldType::Double;
    if (is({"date", "time"}))
        return FieldType::Date;
    if (is({"memo", "longtext"}))
        return FieldType::Memo;
    return FieldType::Text;
}

// A value as the engine keeps it in a column of that type: single columns
// hold single-precision numbers and booleans are -1 or 0.
Value normalise(const Value& v, FieldType type)
{
    if (v.isNull())
        return v;
    switch (type) {
    case FieldType::Single:
        return v.isText() ? v : Value(static_cast<float>(v.toDouble()));
    case FieldType::Boolean:
        return v.isText() ? v : Value(v.toDouble() != 0.0);
    default:
        return v;
    }
}

Connection::~Connection() { close(); }

void Connection::close() noexcept
{
    if (!db)
        return;
    // Nothing waits for another program's lock here: the last files are
    // closed at exit, after the user interface has gone. A file that cannot
    // be looked at at once is simply not remembered.
    sqlite3_busy_handler(db, nullptr, nullptr);
    // Sound only while nothing but this run's own writes touched the file
    // since it was found so: another program's commit shows in the data
    // version, any other change in the fingerprint of the file open.
    const auto print = openFilePrint();
    const bool sound = check.wrote && check.checked && check.damage.empty() && !check.othersWrote &&
                       sqlite3_get_autocommit(db) && print && print == check.ownPrint && check.checkedVersion >= 0 &&
                       readDataVersion() == check.checkedVersion;
    dropKeptStatements();
    // A recordset still open keeps the file open until it ends.
    sqlite3_close_v2(db);
    db = nullptr;
    if (sound)
        rememberSound(file, key, *print, check.runsSinceCheck); // the next run need not read it whole
    else if (check.wrote && print && print == check.ownPrint)
        forgetSound(file); // what our last commit remembered, which cannot be looked at now
}

void Connection::exec(const std::string& sql)
{
    const LockWaitScope wait;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db, "SQL error");
}

namespace {
int runDepth = 0;
std::uint64_t runsBegun = 0;
} // namespace

DataRun::DataRun()
{
    if (runDepth++ == 0)
        ++runsBegun;
}

DataRun::~DataRun() { --runDepth; }

std::uint64_t newStamp()
{
    static std::uint64_t last = 0;
    return ++last;
}

std::uint64_t currentDataRun() { return runDepth > 0 ? runsBegun : 0; }

} // namespace platform::dao
