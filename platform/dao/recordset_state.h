#pragma once
// Internal to the data-access layer: what a recordset holds.
#include "connection.h"

#include <optional>

namespace platform::dao {

struct RecordsetState {
    std::shared_ptr<Connection> conn;
    std::string tableName;           // the table written by AddNew/Edit/Delete
    std::shared_ptr<TableData> table; // table-type recordsets
    std::string indexName;
    const IndexDef* index = nullptr;

    // Query recordsets keep their own rows; `editable` when they are rows of one table.
    std::shared_ptr<const QueryShape> shape;
    std::vector<Row> ownRows;
    bool editable = false;

    long pos = 0; // -1: before the first row; size(): after the last
    std::uint64_t seen = 0;  // generation of the table copy that `pos` is for
    std::int64_t anchor = -1; // row id of the current row, found again after a write
    // The current row was taken from a copy in step with the file (or found
    // in the file): when the copy is read afresh it must still be there under
    // its keys. A row taken from a stale copy is only placed again.
    bool anchorFresh = false;
    bool noMatch = false;
    bool currentDeleted = false;
    // The current row as a seek found it in the file while the table copy
    // was stale, valid until the connection's copies are invalidated again.
    std::optional<Row> found;
    std::uint64_t foundAt = 0; // Connection::invalidations when found

    enum class Mode { None, Edit, AddNew } mode = Mode::None;
    std::vector<Value> buffer;
    std::vector<Value> read; // the row as Edit found it
    std::vector<bool> dirty;

    bool isTable() const { return table != nullptr; }
    const std::vector<Column>& columns() const { return isTable() ? table->columns : shape->columns; }
    std::vector<Row>& rows() { return isTable() ? table->rows : ownRows; }
    long size() const { return static_cast<long>(isTable() ? table->rows.size() : ownRows.size()); }
    int rowAt(long p) const { return index ? index->order[p] : static_cast<int>(p); }
    bool hasCurrent() const { return found || (pos >= 0 && pos < size() && !currentDeleted); }
    Row& current() { return found ? *found : rows()[rowAt(pos)]; }
    // The fields of the current row (read now when only its keys are copied).
    const std::vector<Value>& currentValues()
    {
        Row& r = current();
        return isTable() && !found && r.values.empty() ? conn->values(*table, r) : r.values;
    }

    // The current row as this recordset knows it, its keys as the copy holds
    // them: what a write checks the stored row against.
    std::vector<Value> rowAsRead()
    {
        std::vector<Value> v = currentValues();
        if (isTable() && !found && !current().keys.empty())
            for (size_t k = 0; k < table->keyColumns.size(); ++k)
                v[table->keyColumns[k]] = current().keys[k];
        return v;
    }
    // Brings the recordset in step with its table copy: a fresh copy when it
    // went stale (the current row is then gone unless its row id holds its
    // keys still), the current row found again after rows were written.
    void syncGeneration()
    {
        if (isTable() && (table->stale || seen != table->generation))
            resync();
    }
    void resync(); // the part of syncGeneration that has work to do
    // As syncGeneration, but a stale copy is kept while the caller needs no
    // rows of it (`needsRows` false) and the file's fields and indexes are
    // still the copy's, or while a row found in the file is current.
    void syncUnlessNotNeeded(bool needsRows);
    // Seek "=" answered by the file's index while the copy is stale; false
    // when the keys cannot be compared there as the copy compares them.
    bool seekInFile(const std::vector<Value>& keys);
    // Notes the current row after a move.
    void remember()
    {
        anchor = isTable() && hasCurrent() ? current().rowid : -1;
        anchorFresh = anchor >= 0 && !table->stale;
    }
    void moveToFirst();
    void loadQuery(const std::string& sql, const std::vector<Value>& params, bool withRowid);
    int fieldIndex(const std::string& name) const;
};

} // namespace platform::dao
