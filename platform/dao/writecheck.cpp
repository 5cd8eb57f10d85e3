// Connection: the check of a file before its first write, and what the verdict at close rests on.
#include "connection.h"
#include "daoerror.h"

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

namespace platform::dao {

namespace {

// Whole reads of a file that another hand keeps changing before its write is
// refused: each read must find the file as it stood when it began.
constexpr int checksWhileChanged = 3;

[[noreturn]] void replacedWhileInUse(const std::string& file)
{
    throw DaoError(VbError::DatabaseReplaced,
                   "The database " + file + " was replaced or moved while in use: nothing was written to it", file);
}

// What SQLite's quick_check finds in the file open on `db`, empty when it is
// sound; throws when the file is locked (no verdict).
std::string quickCheck(sqlite3* db)
{
    std::string found;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &st, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (!t || std::string(t) != "ok")
            found = t ? t : "check failed";
    } else if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
        sqlite3_finalize(st);
        fail(db, "check"); // not a verdict: the file is locked
    } else {
        found = sqlite3_errmsg(db);
    }
    sqlite3_finalize(st);
    return found;
}

// One whole read of the file: what it found, the data version of what it
// read, and the file's fingerprint as the read began and ended.
struct WholeRead {
    std::string damage;
    std::int64_t version = -2;
    std::optional<OpenFilePrint> before;
    std::optional<OpenFilePrint> after;
};

// Outside a transaction the check is a read of its own: its read lock is
// taken with the data version, and held until the fingerprint after it is
// taken, so no other program's commit lands between them (the commit waits
// for the read to end); only a hand that takes no lock can change the file
// meanwhile, and that shows in the fingerprint. Other programs go on
// reading and preparing their saves while it lasts.
WholeRead readWhole(Connection& c)
{
    WholeRead r;
    const LockWaitScope wait;
    // The pages this connection holds are dropped first: SQLite keeps
    // them while bytes 24-39 of the first page stand, which damage
    // written by another hand into any other page leaves as they were.
    // The check reads the file itself.
    sqlite3_db_release_memory(c.db);
    const bool ownRead = sqlite3_get_autocommit(c.db) != 0;
    if (ownRead && sqlite3_exec(c.db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(c.db, "BEGIN");
    try {
        r.version = c.readDataVersion();
        if (r.version == -2)
            fail(c.db, "PRAGMA data_version"); // a lock held too long is told after one wait
        r.before = c.openFilePrint();
        r.damage = quickCheck(c.db);
        r.after = c.openFilePrint();
    } catch (...) {
        if (ownRead)
            sqlite3_exec(c.db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    if (ownRead)
        sqlite3_exec(c.db, "ROLLBACK", nullptr, nullptr, nullptr); // ends the read
    return r;
}

} // namespace

std::optional<OpenFilePrint> Connection::openFilePrint()
{
    return db && openedFile ? OpenFilePrint::of(stampAtPath(file), *openedFile) : std::nullopt;
}

void Connection::beforeWrite()
{
    refuseWithoutRoom(file);
    if (currentDataRun() != 0 && sqlite3_get_autocommit(db))
        noticeWrites(); // a run looks again where it writes
    if (sqlite3_db_readonly(db, "main") == 1)
        throw DaoError(VbError::ReadOnlyDatabase, "The database " + file + " is read-only: nothing was written to it",
                       file);
    if (sqlite3_get_autocommit(db)) {
        const std::int64_t version = readDataVersion();
        if (version == -2)
            fail(db, "PRAGMA data_version"); // a lock held too long is told after one wait
        keepVerdictWhileStill(version);
    }
    for (int look = 1; !check.checked; ++look) {
        // Once per changed file: a write into a damaged file could spread
        // the damage, and only a full read finds pages that no table read
        // touches. A file found sound, or left so by this program, is
        // remembered as it stands and not read whole again until it changes
        // or its turn for a check comes (damage below the file system
        // leaves the file as it stood). The verdict is on the file open, and
        // holds only when that file stood still from the look's start.
        const auto stamp = openFilePrint();
        if (!stamp)
            replacedWhileInUse(file);
        check.runsSinceCheck = 0;
        check.damage.clear();
        std::int64_t version = -2;
        std::optional<OpenFilePrint> seen = stamp;
        if (const auto runs = knownSound(file, key, *stamp)) {
            version = readDataVersion();
            if (version == -2)
                fail(db, "PRAGMA data_version");
            check.runsSinceCheck = *runs;
        } else {
            const WholeRead r = readWhole(*this);
            if (!r.before)
                replacedWhileInUse(file);
            check.damage = r.damage;
            version = r.version;
            seen = r.before;
            if (check.damage.empty() && r.after != r.before) {
                // Written while it was read: pages behind the reading point
                // may be damaged since.
                if (!r.after)
                    replacedWhileInUse(file);
                if (look < checksWhileChanged)
                    continue;
                throw DaoError(VbError::DatabaseChanging,
                               "The database " + file +
                                   " kept changing while it was checked: nothing was written to it",
                               file);
            }
        }
        check.checked = true;
        check.ownPrint = seen;
        check.checkedVersion = version;
        if (check.damage.empty()) {
            check.othersWrote = false;
            if (check.runsSinceCheck == 0)
                rememberSound(file, key, *seen, 0);
        }
    }
    if (!check.damage.empty())
        throw DaoError(VbError::DamagedDatabase,
                       "The database " + file + " is damaged (" + check.damage + "): nothing was written to it", file);
    check.wrote = true;
}

void Connection::keepVerdictWhileStill(std::int64_t version)
{
    // Changed by another hand since the check or our last write: no verdict
    // at close, and the file is looked into before anything is written.
    // Another program's commit says nothing of the pages it did not write: a
    // third hand may have damaged them since. A commit that came while our
    // write waited for its lock shows only in the data version.
    if (check.checked &&
        (!check.ownPrint || openFilePrint() != check.ownPrint || version != check.checkedVersion)) {
        check.othersWrote = true;
        check.checked = false;
    }
}

void Connection::afterWrite()
{
    if (check.checked && sqlite3_get_autocommit(db))
        check.ownPrint = openFilePrint();
}

} // namespace platform::dao
