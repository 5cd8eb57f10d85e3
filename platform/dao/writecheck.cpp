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
    const LockWaitScope wait;
    // The pages this connection holds are dropped first: SQLite keeps
    // them while bytes 24-39 of the first page stand, which damage
    // written by another hand into any other page leaves as they were.
    // The check reads the file itself.
    sqlite3_db_release_memory(db);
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

} // namespace

std::optional<OpenFilePrint> Connection::openFilePrint()
{
    return db && openedFile ? OpenFilePrint::of(stampAtPath(file), *openedFile) : std::nullopt;
}

void Connection::beforeWrite(bool writeLockFollows)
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
        const auto before = openFilePrint();
        if (!before)
            replacedWhileInUse(file);
        const std::int64_t version = readDataVersion();
        check.runsSinceCheck = 0;
        check.damage.clear();
        if (const auto runs = knownSound(file, key, *before)) {
            check.runsSinceCheck = *runs;
        } else {
            check.damage = quickCheck(db);
            const auto after = openFilePrint();
            if (check.damage.empty() && after != before) {
                // Written while it was read: pages behind the reading point
                // may be damaged since.
                if (!after)
                    replacedWhileInUse(file);
                if (writeLockFollows)
                    return;
                if (look < checksWhileChanged)
                    continue;
                throw DaoError(VbError::DatabaseLocked,
                               "The database " + file +
                                   " was changed by another program while it was checked: nothing was written to it",
                               file);
            }
        }
        check.checked = true;
        check.ownPrint = before;
        check.checkedVersion = version;
        if (check.damage.empty()) {
            check.othersWrote = false;
            if (check.runsSinceCheck == 0)
                rememberSound(file, key, *before, 0);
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
