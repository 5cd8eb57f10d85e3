// Connection: transactions, and the look under the write lock that keeps a
// file's verdict until the commit.
#include "connection.h"
#include "daoerror.h"

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

namespace platform::dao {

namespace {

// Checks of a file made outside the lock, each undone by another program's
// save before the lock came, before the check is made under the lock: other
// programs then wait for it, so only a file that a stream of saves keeps
// changing comes to it.
constexpr int checksBeforeTheLock = 4;
// Files another program put in place while a transaction began, followed
// before it begins on the one found.
constexpr int replacementsFollowed = 3;

} // namespace

bool Connection::inTransaction() const { return db && !sqlite3_get_autocommit(db); }

void Connection::begin()
{
    for (int replaced = 0, checks = 0;;) {
        followReplacement();
        try {
            beforeWrite(); // outside the lock: no other program waits for it
        } catch (const DaoError& e) {
            if (replaced == replacementsFollowed || e.code() != VbError::DatabaseReplaced || !replacementAtPath())
                throw;
            ++replaced;
            continue;
        }
        exec("BEGIN IMMEDIATE");
        if (replaced < replacementsFollowed && replacementAtPath()) {
            exec("ROLLBACK");
            ++replaced;
            continue;
        }
        // What another hand wrote after the check, before the lock was taken,
        // is none of ours: only a file still as the check found it keeps the
        // verdict.
        keepVerdictWhileStill(readDataVersion());
        if (check.checked || ++checks == checksBeforeTheLock)
            break; // at the last resort, the transaction's first write checks it
        exec("ROLLBACK");
    }
    writtenInTransaction = false;
    lookForOtherWriters();
}

void Connection::commit()
{
    keepVerdictWhileStill(readDataVersion());
    // From here to the fingerprint afterWrite takes, the file is written by
    // this commit (its journal, its pages, the syncs: a few milliseconds, tens
    // on a slow disk): bytes that a hand taking no lock writes into it then
    // cannot be told from ours, and the verdict holds them as sound. Every
    // tenth run's whole read finds them.
    exec("COMMIT");
    writtenInTransaction = false;
    afterWrite();
    // Remembered at once, as at close: another program of the user's that
    // finds the file as this commit left it need not read it whole before
    // its own save (it would, after each save of each other program).
    if (check.checked && check.damage.empty() && !check.othersWrote && check.ownPrint)
        rememberSound(file, key, *check.ownPrint, check.runsSinceCheck);
}

void Connection::rollback()
{
    // The copies are dropped first: SQLite may have undone the transaction by
    // itself already (a full disk), and then ROLLBACK fails.
    if (writtenInTransaction)
        invalidateAll();
    writtenInTransaction = false;
    keepVerdictWhileStill(readDataVersion());
    exec("ROLLBACK");
    afterWrite();
}

} // namespace platform::dao
