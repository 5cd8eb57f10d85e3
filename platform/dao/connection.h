#pragma once
// Internal to the data-access layer: the shared connection of one file, its
// copies of tables and its kept queries.
#include "daoerror.h"
#include "filecheck.h"
#include "lockwait.h"
#include "quietfile.h"
#include "statement.h"
#include "tablecopy.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::dao {

struct Connection {
    // The file (opening it: openfile.cpp).
    sqlite3* db = nullptr;
    std::string file; // the path it was opened by: another file may stand there since
    std::string key;
    bool plain = false;    // opened without a key
    bool readOnly = false; // opened for reading only, whatever the file allows

    ~Connection();
    // Closes the file, remembering it as sound when this run left it so; a
    // closed connection reads nothing more.
    void close() noexcept;
    void exec(const std::string& sql);
    // Opens `file` with `key` (or without one, for a file that has none),
    // in place of any file open before; throws DaoError naming the cause.
    void connect();
    // When the file at the path is no longer the one open (a restore, a
    // synchronisation replaced it), opens the new one, outside a
    // transaction; every copy goes stale.
    void followReplacement();
    // The file at the path is still the one open, by device and inode (one
    // look at the file system): a file put back with the inode number of the
    // one it replaces, on another device (a snapshot restored), is another.
    bool stillAtPath();
    // Another file than the one open stands at the path, for
    // followReplacement to open.
    bool replacementAtPath();
    // The device and inode of the file open, as the path named it just before
    // and just after it was opened; empty when the path changed meanwhile.
    std::optional<FileStamp> openedFile;
    // The fingerprint of the file open; empty when the path no longer names
    // it (or never surely did).
    std::optional<OpenFilePrint> openFilePrint();
    std::uint64_t opens = 0; // files opened so far: a replaced file is another

    // The copies of its tables (tablecopy.cpp).
    std::map<std::string, std::shared_ptr<TableData>> tables; // by lower-case name
    bool writtenInTransaction = false;
    std::uint64_t invalidations = 0; // counts invalidateAll

    std::shared_ptr<TableData> table(const std::string& name);
    // The copy of `name` as held, stale or not: a table recordset reads a
    // stale copy afresh only when it moves, so that a seek for one row and
    // a write need not read a large table whole after another program wrote.
    // A copy that another program has given other fields or indexes (its
    // schema changed, or the file was replaced) is read afresh all the same.
    std::shared_ptr<TableData> heldTable(const std::string& name);
    // The file's schema cookie, which every change of a table's fields or
    // indexes moves; -1 when it cannot be read.
    std::int64_t schemaVersion();
    // The copy `t` has the fields and indexes the file now has.
    bool sameStructure(const TableData& t);
    // The fields of `row` of `t`, read from the file the first time in a
    // keys-only copy (a row another program has removed reads as its keys).
    const std::vector<Value>& values(TableData& t, Row& row);
    void invalidateAll(); // any statement, a rollback, another program's write
    // The row `rowid` of `table` as stored now, read back after a write of the
    // layer, and put into the table's copy when one is loaded; nullopt when
    // the row is gone.
    std::optional<Row> rowWritten(const std::string& table, std::int64_t rowid);
    // TableData::identifyingColumns of `table`.
    std::vector<int> identifyingColumns(const std::string& table);
    // Throws unless the row `rowid` of `table` still holds `read` in those
    // fields: another program may have deleted the row read, and given its
    // row id to a row of its own.
    void checkSameRow(const std::string& table, std::int64_t rowid, const std::vector<Value>& read);

    // The looks for another program's hand (otherwriters.cpp).
    OthersLook look;
    // "PRAGMA data_version", asked at every look for another program's write
    // and around our own writes; finalised with the kept statements.
    sqlite3_stmt* dataVersionQuery = nullptr;
    // "PRAGMA schema_version", asked where a stale table copy may be kept.
    sqlite3_stmt* schemaVersionQuery = nullptr;

    // The file's data version as this connection sees it, -2 when it cannot
    // be read: another connection's commit changes it, ours do not.
    std::int64_t readDataVersion() noexcept;
    // Marks every copy stale when another connection (another program) has
    // written the file since the last look, or when the file was replaced
    // (then the new one is opened, outside a transaction). Inside a data run
    // the file is looked at once, at its first use in the run.
    void noticeOtherWriters();
    // The same look, inside a data run too: at a transaction's start.
    void lookForOtherWriters();
    // A full look's reading of the data version (noticeWrites), remembering
    // the file's stamp taken before it when the file had been still.
    void noticeWritesAndStamp();
    // Only whether another program wrote (copies go stale), without looking
    // for a replaced file: before a write inside a data run.
    void noticeWrites();
    // Still as the last full look found it (`quiet`), by its stamp and its
    // change counter.
    bool stillQuiet();
    // Bytes 24-39 of the file open, read raw as SQLite reads them at the
    // start of each read; empty when they cannot be read.
    std::optional<ChangeCounter> changeCounter();
    // The file is in write-ahead-log mode (or its mode cannot be read).
    bool writeAheadLog();

    // The check before a first write, and the verdict at close (writecheck.cpp).
    WriteCheck check;

    // Before any write: a read-only or damaged file is refused with a message
    // naming it, and nothing is written; so is a file no longer at the path
    // (DatabaseReplaced: the one there now is to be opened and written), and
    // one that kept changing while it was read whole (DatabaseChanging).
    // Outside a transaction the whole read holds only a read lock, so other
    // programs wait for none of it; begin() then makes sure under the write
    // lock that the file is still the one read.
    void beforeWrite();
    // Once a transaction's write lock is taken, and before its commit or
    // rollback: a change to the file since its verdict that is none of ours
    // (another fingerprint of the file open, or `version`, its data version
    // now, another) leaves no verdict (the next write checks the file again).
    void keepVerdictWhileStill(std::int64_t version);
    // After a write of ours that may have ended its transaction: the file as
    // it then stands is ours, for the verdict remembered at close, when
    // nothing but our writes changed it since the verdict. Bytes that
    // another hand, taking no lock, writes while our commit runs are taken
    // as ours too: see commit().
    void afterWrite();

    // A transaction, taking the write lock at once (waiting for another
    // program's), checked before it as beforeWrite checks: what is read
    // inside it stays true until the commit. A file that another program
    // changed between the check and the lock is checked again outside the
    // lock, a few times, before the last resort of checking it under the
    // lock (the transaction's first write does). A file put in place by
    // another program meanwhile is the one the transaction begins on.
    void begin();
    // The commit, or the rollback, of begin()'s transaction.
    void commit();
    void rollback();
    bool inTransaction() const;
    // Runs `write`, a write outside a transaction, inside one of its own, so
    // that its look at the file comes under its write lock as a
    // transaction's does; inside a transaction only beforeWrite.
    template <class Write>
    auto writeAlone(Write&& write);

    // Queries prepared before, by their text, for the next run of the same
    // text (see KeptStatement); finalised before the file is closed
    // (statement.cpp).
    std::unordered_map<std::string, KeptQuery> keptStatements;
    std::uint64_t keptUses = 0; // hand-backs so far, for KeptQuery::used

    void dropKeptStatements();
};

FieldType fieldTypeOf(const std::string& declaredType);
Value normalise(const Value& v, FieldType type);
std::string lower(std::string s);
// A table or column name quoted for SQL.
std::string quoted(const std::string& name);
// Throws the error of the last call on `db`: locks, read-only and damaged
// files are told in plain words, with the file's name.
[[noreturn]] void fail(sqlite3* db, const std::string& what);
// Opens `file` with `key` (empty: none), for reading only when asked or when
// the file is marked read-only; throws DaoError naming the cause.
sqlite3* openFile(const std::string& file, const std::string& key, bool create, bool readOnly = false);
// Throws DiskFull when a write into `file` could not be undone for want of
// room (roomcheck.cpp).
void refuseWithoutRoom(const std::string& file);
// Has every open file closed at exit before the crypto library cleans up:
// called once a key has been used.
void closeBeforeTheCryptoLibrary();
// A number never handed out before, for TableData::stamp.
std::uint64_t newStamp();
// The number of the data run going on (see DataRun), 0 outside one.
std::uint64_t currentDataRun();

template <class Write>
auto Connection::writeAlone(Write&& write)
{
    if (inTransaction()) {
        beforeWrite();
        return write();
    }
    begin();
    try {
        if constexpr (std::is_void_v<decltype(write())>) {
            write();
            commit();
        } else {
            auto done = write();
            commit();
            return done;
        }
    } catch (...) {
        try {
            rollback();
        } catch (const DaoError&) {
            // undone already (SQLite rolls back by itself on a full disk)
        }
        throw;
    }
}

} // namespace platform::dao
