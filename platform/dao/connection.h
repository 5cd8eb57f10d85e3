#pragma once
// Internal to the data-access layer: the shared connection of one file and
// the in-memory copy of its tables that table recordsets seek in.
#include "filecheck.h"
#include "lockwait.h"
#include "quietfile.h"
#include "value.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::dao {

struct Column {
    std::string name;
    FieldType type = FieldType::Text;
};

// Positions of columns by name without regard to (ASCII) letter case,
// built at the first look-up: the columns of a table copy or of a query
// never change, and the ratings read hundreds of fields by name.
class ColumnIndex {
public:
    int find(const std::vector<Column>& columns, std::string_view name) const;

private:
    // Open addressing over the column positions: a look-up hashes the name
    // once, copies and lowers nothing, and compares a name only when its
    // hash matches.
    mutable std::vector<int> slots_;          // column positions, -1 empty; a power of two long
    mutable std::vector<std::uint64_t> hash_; // per column
};

// The fields of a query's rows, found once per prepared query: the
// recordsets of every run of the same text share them and their index.
struct QueryShape {
    std::vector<Column> columns;
    std::vector<std::string> declared; // each field's declared type, as SQLite gave it
    ColumnIndex index;
    int first = 0; // columns before the fields (the row id of a dynaset)
};

// A query prepared before, kept for the next run of the same text.
struct KeptQuery {
    sqlite3_stmt* st = nullptr;
    std::shared_ptr<const QueryShape> shape;
};

struct Row {
    std::int64_t rowid = 0;
    std::vector<Value> values; // every column; empty until first read in a keys-only copy
    std::vector<Value> keys;   // keys-only copies: the key columns, in TableData::keyColumns order
};

struct IndexDef {
    std::string name;
    std::vector<int> columns;
    std::vector<int> order; // row positions in index order
};

// One table held in memory, rows in row-id order. A row written through the
// layer is put into the copy in its place (one row read back, no reload), and
// `generation` counts those changes so that every recordset on the copy finds
// its row again. A change the layer cannot follow row by row (any statement,
// a rollback, another program's write) marks the copy stale and the next
// reader that moves loads a fresh one.
//
// A large table with indexes is copied keys only: the row ids and the
// fields of its indexes, read from the smallest index that holds them; a
// row's other fields are read when the row is first read. So opening the
// offer store costs little however many positions it holds.
struct TableData {
    std::string name;
    std::vector<Column> columns;
    ColumnIndex columnIndex;
    std::vector<Row> rows;
    std::vector<IndexDef> indexes;
    std::vector<int> keyColumns; // keys-only copies: the columns in Row::keys
    std::vector<int> keySlot;    // keys-only copies: per column, its place in Row::keys or -1
    bool stale = false;
    std::uint64_t generation = 0;
    std::uint64_t stamp = 0; // unique to this copy as it stands: changes with every row written
    int fieldIndex(const std::string& field) const;
    const IndexDef* findIndex(const std::string& index) const;
    // A key field of a row, whether or not the row was read whole.
    const Value& key(const Row& r, int column) const
    {
        return r.values.empty() ? r.keys[keySlot[column]] : r.values[column];
    }

    // The fields that tell a row from the table's others: those of its
    // indexes, or every field of a table without one.
    std::vector<int> identifyingColumns() const;
    // Position of the row with `rowid` in `rows`, or -1.
    long rowPosition(std::int64_t rowid) const;
    // Position in the order of `index` of the row at `rowPos`.
    long orderPosition(const IndexDef& index, long rowPos) const;
    // The stored row `rowid` as it now is (nullptr: it is gone).
    void putRow(std::int64_t rowid, const std::vector<Value>* values);
};

struct Connection {
    sqlite3* db = nullptr;
    std::string file;
    std::string key;
    bool plain = false; // opened without a key
    bool readOnly = false; // opened for reading only, whatever the file allows
    std::map<std::string, std::shared_ptr<TableData>> tables; // by lower-case name
    bool writtenInTransaction = false;
    std::uint64_t invalidations = 0; // counts invalidateAll
    OthersLook look;   // what the looks for another program's hand found
    WriteCheck check;  // the check before a first write, and the verdict at close
    // Queries prepared before, by their text, for the next run of the same
    // text (see KeptStatement); finalised before the file is closed.
    std::unordered_map<std::string, KeptQuery> keptStatements;
    // "PRAGMA data_version", asked at every look for another program's write
    // and around our own writes; finalised with the kept statements.
    sqlite3_stmt* dataVersionQuery = nullptr;

    ~Connection();
    // Closes the file, remembering it as sound when this run left it so; a
    // closed connection reads nothing more.
    void close() noexcept;
    void dropKeptStatements();
    // The file's data version as this connection sees it, -2 when it cannot
    // be read: another connection's commit changes it, ours do not.
    std::int64_t readDataVersion() noexcept;
    // Opens `file` with `key` (or without one, for a file that has none),
    // in place of any file open before; throws DaoError naming the cause.
    void connect();
    // When the file at the path is no longer the one open (a restore, a
    // synchronisation replaced it), opens the new one, outside a
    // transaction; every copy goes stale.
    void followReplacement();
    std::shared_ptr<TableData> table(const std::string& name);
    // The copy of `name` as held, stale or not: a table recordset reads a
    // stale copy afresh only when it moves, so that a seek for one row and
    // a write need not read a large table whole after another program wrote.
    std::shared_ptr<TableData> heldTable(const std::string& name);
    // The fields of `row` of `t`, read from the file the first time in a
    // keys-only copy (a row another program has removed reads as its keys).
    const std::vector<Value>& values(TableData& t, Row& row);
    void invalidateAll(); // any statement, a rollback, another program's write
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
    // The file at the path is still the one open (one look at the file system).
    bool stillAtPath();
    // Still as the last full look found it (`quiet`), by its stamp.
    bool stillQuiet();
    // The file is in write-ahead-log mode (or its mode cannot be read).
    bool writeAheadLog();
    // Before any write: a read-only or damaged file is refused with a message
    // naming it, and nothing is written.
    void beforeWrite();
    // After a write of ours that may have ended its transaction: the file as
    // it then stands is ours, for the verdict remembered at close.
    void afterWrite();
    // The row `rowid` of `table` as stored now, read back after a write of the
    // layer, and put into the table's copy when one is loaded; nullopt when
    // the row is gone.
    std::optional<Row> rowWritten(const std::string& table, std::int64_t rowid);
    void exec(const std::string& sql);
    // TableData::identifyingColumns of `table`.
    std::vector<int> identifyingColumns(const std::string& table);
    // Throws unless the row `rowid` of `table` still holds `read` in those
    // fields: another program may have deleted the row read, and given its
    // row id to a row of its own.
    void checkSameRow(const std::string& table, std::int64_t rowid, const std::vector<Value>& read);
};

// A prepared statement that finalises itself.
struct Statement {
    sqlite3_stmt* st = nullptr;
    Statement(sqlite3* db, const std::string& sql);
    ~Statement();
    void bind(const std::vector<Value>& params);
    bool step(); // true while a row is ready
    Value column(int i, FieldType type) const;

private:
    friend class KeptStatement;
    Statement() = default;
};

// A query prepared once per connection and text: taken from the
// connection's kept statements while in use (a nested run of the same text
// prepares its own) and handed back reset, its parameters cleared, which
// ends its read as finalising would. One that failed is finalised.
class KeptStatement {
public:
    KeptStatement(Connection& c, const std::string& sql);
    ~KeptStatement();
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;
    Statement& operator*() { return st_; }
    Statement* operator->() { return &st_; }
    // The fields of the rows from column `first` on, read after the first
    // step: SQLite prepares the query again there when another hand changed
    // the tables' fields, and then they differ from the kept ones.
    std::shared_ptr<const QueryShape> shape(int first);

private:
    using Node = std::unordered_map<std::string, KeptQuery>::node_type;
    Connection& c_;
    Node node_;         // the kept entry, moved back whole when done
    std::string newSql_; // the text of a query prepared now, without an entry
    KeptQuery kept_;
    Statement st_;
};

FieldType fieldTypeOf(const std::string& declaredType);
Value normalise(const Value& v, FieldType type);
std::string lower(std::string s);
// A table or column name quoted for SQL.
std::string quoted(const std::string& name);
// Names compare without regard to (ASCII) letter case, without copying.
bool sameName(const std::string& a, const std::string& b);
// Throws the error of the last call on `db`: locks, read-only and damaged
// files are told in plain words, with the file's name.
[[noreturn]] void fail(sqlite3* db, const std::string& what);
// Opens `file` with `key` (empty: none), for reading only when asked or when
// the file is marked read-only; throws DaoError naming the cause.
sqlite3* openFile(const std::string& file, const std::string& key, bool create, bool readOnly = false);
// Has every open file closed at exit before the crypto library cleans up:
// called once a key has been used.
void closeBeforeTheCryptoLibrary();
// A number never handed out before, for TableData::stamp.
std::uint64_t newStamp();
// The number of the data run going on (see DataRun), 0 outside one.
std::uint64_t currentDataRun();

} // namespace platform::dao
