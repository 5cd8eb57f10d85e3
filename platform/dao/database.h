#pragma once
#include "recordset.h"
#include "value.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::dao {

struct Connection;

// A database file opened with a password. Files are named as the program
// names them ("Refrigeratori.mdb", "Archivi\\Refrigeranti.mdb"): the name is
// found case-insensitively, with the ending ".db" in place of ".mdb".
//
// Every handle on one file shares one connection, opened once per run, so
// that a write through one handle is seen through all the others and the key
// derivation is paid only once. A file replaced on disk while the program
// runs (a restore) is opened again by the next open or the next table opened
// on any handle, kept ones included. Another program may use
// the same file: a lock is waited for a few seconds, and what it writes is
// seen by the next table opened and inside every transaction.
class Database {
public:
    Database() = default;

    // Opens `path` with `password`; a file without a password opens the same
    // way. Throws DaoError when the file is missing, empty, damaged or not a
    // database, or the password is wrong, naming the file.
    static Database open(const std::string& path, const std::string& password);
    // The same, for reading only: nothing is ever written, and no journal
    // beside the file is rolled back or removed (a file that needs one
    // rolled back does not read).
    static Database openReadOnly(const std::string& path, const std::string& password);

    bool isOpen() const { return conn_ != nullptr; }
    void close() { conn_.reset(); }
    const std::string& fileName() const;

    // Table-type recordset, in stored order until an index is set.
    Recordset openTable(const std::string& table) const;
    // Rows of one table matching `where` (SQL with ? parameters), ordered by
    // `orderBy`; editable. Empty `where` or `orderBy` leave them out.
    Recordset openDynaset(const std::string& table, const std::string& where = {},
                          const std::vector<Value>& params = {}, const std::string& orderBy = {}) const;
    // Any SELECT with ? parameters; read-only.
    Recordset openQuery(const std::string& sql, const std::vector<Value>& params = {}) const;

    // Runs a statement with ? parameters; returns the rows it changed.
    int execute(const std::string& sql, const std::vector<Value>& params = {}) const;

    // Runs several statements separated by semicolons, without parameters
    // (the build's data scripts).
    void executeScript(const std::string& sql) const;

    // A transaction takes the write lock at once; it fails, writing nothing,
    // on a read-only or damaged file (every write does).
    void beginTrans() const;
    void commitTrans() const;
    void rollback() const;

    // The file could be opened only for reading.
    bool isReadOnly() const;

    // Names of every table, system tables included.
    std::vector<std::string> tableNames() const;

private:
    static Database openAs(const std::string& path, const std::string& password, bool readOnly);
    std::shared_ptr<Connection> conn_;
};

// The file that a program-style database name designates, or "" when none.
std::string resolveDatabaseFile(const std::string& path);

// The longest path of a database file, in bytes, that the database library
// opens (its own limit, less the ending of the journal beside the file).
std::size_t longestDatabasePath();

// Closes every cached connection that no handle holds (tests use it to read
// a file back from disk).
void releaseIdleConnections();

// While one lives, a failure is being told: a file whose last wait for
// another program's lock ran out, at its open or at any statement after
// (the texts file open for the run, locked while it runs), is looked at
// without waiting again, and the message told in the words built into the
// program. Every other statement waits for a lock, a user's retry of what
// failed too, and that wait decides afresh.
class FailureTelling {
public:
    FailureTelling();
    ~FailureTelling();
    FailureTelling(const FailureTelling&) = delete;
    FailureTelling& operator=(const FailureTelling&) = delete;
};

// Creates a new database file encrypted with `password` (empty: plain).
// Fails when the file exists.
Database createDatabase(const std::string& file, const std::string& password);

} // namespace platform::dao
