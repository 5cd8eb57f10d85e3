// Connection: the check of a file before its first write, and what the verdict at close rests on.
#include "connection.h"
#include "daoerror.h"

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

namespace platform::dao {

void Connection::beforeWrite()
{
    refuseWithoutRoom(file);
    if (currentDataRun() != 0 && sqlite3_get_autocommit(db))
        noticeWrites(); // a run looks again where it writes
    if (sqlite3_db_readonly(db, "main") == 1)
        throw DaoError(VbError::ReadOnlyDatabase, "The database " + file + " is read-only: nothing was written to it",
                       file);
    if (check.checked && sqlite3_get_autocommit(db) && fingerprint(file) != check.ownPrint) {
        // Changed by another hand since our last write: no verdict at close,
        // and the file is looked into before anything is written. Another
        // program's commit says nothing of the pages it did not write: a
        // third hand may have damaged them since.
        check.othersWrote = true;
        check.checked = false;
    }
    if (!check.checked) {
        // Taken first, so that a change during the look below is not blessed.
        check.ownVersion = readDataVersion();
        check.ownPrint = fingerprint(file);
        if (const auto runs = knownSound(file, key)) {
            check.checked = true;
            check.damage.clear();
            check.runsSinceCheck = *runs;
            check.othersWrote = false;
            check.checkedVersion = check.ownVersion;
        }
    }
    if (!check.checked) {
        // Once per changed file: a write into a damaged file could spread
        // the damage, and only a full read finds pages that no table read
        // touches. A file found sound, or left so by this program, is
        // remembered as it stands and not read whole again until it changes
        // or its turn for a check comes (damage below the file system
        // leaves the file as it stood).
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
        check.checked = true;
        check.damage = found;
        check.runsSinceCheck = 0;
        if (check.damage.empty()) {
            check.othersWrote = false;
            check.checkedVersion = check.ownVersion;
            rememberSound(file, key, 0);
        }
    }
    if (!check.damage.empty())
        throw DaoError(VbError::DamagedDatabase,
                       "The database " + file + " is damaged (" + check.damage + "): nothing was written to it", file);
    check.wrote = true;
}

void Connection::afterWrite()
{
    if (check.checked && sqlite3_get_autocommit(db))
        check.ownPrint = fingerprint(file);
}

} // namespace platform::dao
