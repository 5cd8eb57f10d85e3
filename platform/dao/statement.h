#pragma once
// Internal to the data-access layer: prepared statements, and the queries a
// connection keeps prepared for the next run of the same text.
#include "tablecopy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::dao {

struct Connection;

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
    std::uint64_t used = 0; // when last handed back, in the connection's count of uses
};

// Statements prepared on every connection since the start: a text that a
// KeptStatement runs again while kept is not prepared again.
std::uint64_t statementsPrepared();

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

} // namespace platform::dao
