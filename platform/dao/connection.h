#pragma once
// Internal to the data-access layer: the shared connection of one file and
// the in-memory copy of its tables that table recordsets seek in.
#include "value.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::dao {

struct Column {
    std::string name;
    FieldType type = FieldType::Text;
};

struct Row {
    std::int64_t rowid = 0;
    std::vector<Value> values;
};

struct IndexDef {
    std::string name;
    std::vector<int> columns;
    std::vector<int> order; // row positions in index order
};

// One table held in memory, never changed once loaded: a write through the
// layer marks it stale and the next reader loads a fresh copy, so a recordset
// always walks a consistent copy and notices the change by one flag.
struct TableData {
    std::string name;
    std::vector<Column> columns;
    std::vector<Row> rows;
    std::vector<IndexDef> indexes;
    bool stale = false;
    int fieldIndex(const std::string& field) const;
    const IndexDef* findIndex(const std::string& index) const;
};

struct Connection {
    sqlite3* db = nullptr;
    std::string file;
    std::string key;
    bool plain = false; // opened without a key
    std::map<std::string, std::shared_ptr<TableData>> tables; // by lower-case name

    ~Connection();
    std::shared_ptr<TableData> table(const std::string& name);
    void invalidate(const std::string& table); // one table written
    void invalidateAll();                      // any statement or rollback
    void exec(const std::string& sql);
};

// A prepared statement that finalises itself.
struct Statement {
    sqlite3_stmt* st = nullptr;
    Statement(sqlite3* db, const std::string& sql);
    ~Statement();
    void bind(const std::vector<Value>& params);
    bool step(); // true while a row is ready
    Value column(int i, FieldType type) const;
};

FieldType fieldTypeOf(const std::string& declaredType);
Value normalise(const Value& v, FieldType type);
std::string lower(std::string s);
// A table or column name quoted for SQL.
std::string quoted(const std::string& name);
// Names compare without regard to (ASCII) letter case, without copying.
bool sameName(const std::string& a, const std::string& b);
// Position of `name` among `columns`, or -1.
int findColumn(const std::vector<Column>& columns, const std::string& name);
[[noreturn]] void fail(sqlite3* db, const std::string& what);

} // namespace platform::dao
