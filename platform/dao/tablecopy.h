#pragma once
// Internal to the data-access layer: the in-memory copy of a table that
// table recordsets seek in.
#include "value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
    // The file's fields and indexes as the copy was read: the file open then
    // (Connection::opens) and its schema cookie.
    std::uint64_t opening = 0;
    std::int64_t schema = -1;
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

} // namespace platform::dao
