// The in-memory copies of tables: loading, finding columns and rows, following the layer's own writes.
#include "connection.h"
#include "platform/basic/asciinames.h"
#include "asciicase.h"
#include "daoerror.h"

// Loads tables from the file into memory, finds columns by hashed name and rows by binary search,
// and carries rows written through the connection into the copies. Connection::table reads the
// fields, then the indexes, then whole rows or just their keys, and sorts the index orders last,
// since sorting compares loaded keys. After a write, rowWritten reads the row back and putRow
// places it. Rows stay in row-id order and each index order lists positions among them, so a
// change to one must be carried into the other.
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace platform::dao {

namespace {

// The last 1 to 7 bytes of a name as the low bytes of a word (a loop the
// compiler keeps inline: a call to memcpy cost more than the rest).
std::uint64_t tailWord(const char* p, size_t n) noexcept
{
    std::uint64_t w = 0;
    for (size_t k = 0; k < n; ++k)
        w |= std::uint64_t(static_cast<unsigned char>(p[k])) << (8 * k);
    return w;
}

// Eight bytes at a time, each with bit 5 set: a letter and its capital hash
// alike (so do a few signs, which the comparison then tells apart).
std::uint64_t nameHash(std::string_view s) noexcept
{
    constexpr std::uint64_t fold = 0x2020202020202020ull;
    std::uint64_t h = s.size() * 0x9e3779b97f4a7c15ull;
    auto mix = [&h](std::uint64_t w) {
        h = (h ^ w) * 0xff51afd7ed558ccdull;
        h ^= h >> 29;
    };
    size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        mix(w | fold);
    }
    // With 3 bytes left the fold is shifted right by 40 bits to 0x202020, so the unused high bytes
    // stay zero. The test for a rest also keeps the shift below 64 bits, which would be undefined.
    if (i < s.size())
        mix(tailWord(s.data() + i, s.size() - i) | (fold >> (8 * (8 - (s.size() - i)))));
    // Every byte into the low bits, which pick the slot.
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

// Eight bytes at a time: the names the ratings ask for are short.
bool sameNameView(std::string_view a, std::string_view b) noexcept
{
    if (a.size() != b.size())
        return false;
    size_t i = 0;
    for (; i + 8 <= a.size(); i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x != y && lowerWord(x) != lowerWord(y))
            return false;
    }
    if (i == a.size())
        return true;
    const std::uint64_t x = tailWord(a.data() + i, a.size() - i), y = tailWord(b.data() + i, a.size() - i);
    return x == y || lowerWord(x) == lowerWord(y);
}

} // namespace

int ColumnIndex::find(const std::vector<Column>& columns, std::string_view name) const
{
    if (slots_.empty()) {
        // The slots number at least twice the columns: 5 columns take 16. At least half stay
        // empty, so a probe ends at a -1. With no columns there are still 8 slots, and the build
        // does not run again.
        size_t size = 8;
        while (size < 2 * columns.size())
            size *= 2;
        slots_.assign(size, -1);
        hash_.resize(columns.size());
        for (size_t c = 0; c < columns.size(); ++c) {
            hash_[c] = nameHash(columns[c].name);
            size_t i = hash_[c] & (size - 1);
            while (slots_[i] >= 0 &&
                   !(hash_[slots_[i]] == hash_[c] && sameNameView(columns[slots_[i]].name, columns[c].name)))
                i = (i + 1) & (size - 1);
            if (slots_[i] < 0) // the first of equal names answers
                slots_[i] = static_cast<int>(c);
        }
    }
    const std::uint64_t h = nameHash(name);
    const size_t mask = slots_.size() - 1;
    for (size_t i = h & mask; slots_[i] >= 0; i = (i + 1) & mask) {
        const int c = slots_[i];
        if (hash_[c] == h && sameNameView(columns[c].name, name))
            return c;
    }
    return -1;
}

int TableData::fieldIndex(const std::string& field) const
{
    return columnIndex.find(columns, field);
}

const IndexDef* TableData::findIndex(const std::string& index) const
{
    for (const IndexDef& d : indexes)
        if (sameName(d.name, index))
            return &d;
    return nullptr;
}

namespace {

// Index order: the key fields, then the row's place in the table, so that
// rows with equal keys keep their stored order.
bool before(const TableData& t, const IndexDef& d, int a, int b)
{
    for (int c : d.columns) {
        const int r = compareKeys(t.key(t.rows[a], c), t.key(t.rows[b], c));
        if (r != 0)
            return r < 0;
    }
    return a < b;
}

// Indexes are named "<table>.<index>" in the file; a declared primary key is
// the index "PrimaryKey".
void loadIndexes(sqlite3* db, TableData& t)
{
    std::vector<std::pair<int, int>> pk; // (position in key, column)
    {
        Statement st(db, "PRAGMA table_info(" + quoted(t.name) + ")");
        int col = 0;
        while (st.step()) {
            // Column 5 of table_info is the field's place in the primary key, counted from 1, or 0
            // outside it. A table (a, b) with PRIMARY KEY (b, a) gives the pairs (2, 0) and (1,
            // 1), which sort to the columns 1, 0.
            const int pos = sqlite3_column_int(st.st, 5);
            if (pos > 0)
                pk.emplace_back(pos, col);
            ++col;
        }
    }
    if (!pk.empty()) {
        std::sort(pk.begin(), pk.end());
        IndexDef d{"PrimaryKey", {}, {}};
        for (auto& [pos, col] : pk)
            d.columns.push_back(col);
        t.indexes.push_back(std::move(d));
    }
    const std::string prefix = lower(t.name) + ".";
    Statement list(db, "SELECT name FROM sqlite_master WHERE type='index' AND name IS NOT NULL");
    std::vector<std::string> names;
    while (list.step())
        names.push_back(list.column(0, FieldType::Text).toString());
    for (const std::string& full : names) {
        // rfind from position 0 matches the start alone. For a table Offers, "offers.ByDate" gives
        // the index ByDate in the file's own case, while SQLite's automatic indexes, named
        // sqlite_autoindex_ and so on, are passed over.
        if (lower(full).rfind(prefix, 0) != 0)
            continue;
        IndexDef d{full.substr(prefix.size()), {}, {}};
        Statement info(db, "PRAGMA index_info(" + quoted(full) + ")");
        while (info.step())
            d.columns.push_back(sqlite3_column_int(info.st, 1));
        t.indexes.push_back(std::move(d));
    }
}

// `arrival`: the row positions in the order the file gave them, often the
// order of an index already.
void sortIndexes(TableData& t, const std::vector<int>& arrival)
{
    for (IndexDef& d : t.indexes) {
        d.order = arrival;
        auto less = [&](int a, int b) { return before(t, d, a, b); };
        if (!std::is_sorted(d.order.begin(), d.order.end(), less))
            std::sort(d.order.begin(), d.order.end(), less);
    }
}

// Tables with more rows than this are copied keys only.
constexpr std::int64_t fullCopyRows = 2000;

// The rows of `t`, every field, in row-id order.
void loadRows(Statement& st, TableData& t)
{
    const int n = static_cast<int>(t.columns.size());
    while (st.step()) {
        Row r;
        r.rowid = sqlite3_column_int64(st.st, 0);
        r.values.reserve(n);
        for (int i = 0; i < n; ++i)
            r.values.push_back(st.column(i + 1, t.columns[i].type));
        t.rows.push_back(std::move(r));
    }
}

// The row ids and key fields of `t`, in row-id order; `arrival` gets the
// order in which the file gave them.
void loadKeys(sqlite3* db, TableData& t, std::vector<int>& arrival)
{
    for (const IndexDef& d : t.indexes)
        t.keyColumns.insert(t.keyColumns.end(), d.columns.begin(), d.columns.end());
    // Indexes on the columns (3, 1) and (1) give keyColumns 1, 3, and keySlot 0 for column 1, 1
    // for column 3 and -1 for the rest.
    std::sort(t.keyColumns.begin(), t.keyColumns.end());
    t.keyColumns.erase(std::unique(t.keyColumns.begin(), t.keyColumns.end()), t.keyColumns.end());
    t.keySlot.assign(t.columns.size(), -1);
    std::string sql = "SELECT rowid";
    for (size_t k = 0; k < t.keyColumns.size(); ++k) {
        t.keySlot[t.keyColumns[k]] = static_cast<int>(k);
        sql += ", " + quoted(t.columns[t.keyColumns[k]].name);
    }
    // Without ORDER BY, SQLite is free to walk an index that holds these fields instead of the
    // whole table. The rows can then come in any order and are put into row-id order below.
    Statement st(db, sql + " FROM " + quoted(t.name));
    std::vector<Row> read;
    while (st.step()) {
        Row r;
        r.rowid = sqlite3_column_int64(st.st, 0);
        r.keys.reserve(t.keyColumns.size());
        for (size_t k = 0; k < t.keyColumns.size(); ++k)
            r.keys.push_back(st.column(static_cast<int>(k) + 1, t.columns[t.keyColumns[k]].type));
        read.push_back(std::move(r));
    }
    // Row ids read as 30, 10, 20 give byRowid 1, 2, 0 and place 2, 0, 1: the row read first ends
    // at position 2. Numbers are sorted instead of rows, so each row moves into its place once.
    std::vector<int> byRowid(read.size());
    for (size_t i = 0; i < read.size(); ++i)
        byRowid[i] = static_cast<int>(i);
    std::sort(byRowid.begin(), byRowid.end(), [&](int a, int b) { return read[a].rowid < read[b].rowid; });
    std::vector<int> place(read.size());
    t.rows.reserve(read.size());
    for (size_t p = 0; p < byRowid.size(); ++p) {
        place[byRowid[p]] = static_cast<int>(p);
        t.rows.push_back(std::move(read[byRowid[p]]));
    }
    arrival = std::move(place);
}

} // namespace

std::shared_ptr<TableData> Connection::table(const std::string& name)
{
    noticeOtherWriters();
    const std::string key = lower(name);
    if (const auto it = tables.find(key); it != tables.end() && !it->second->stale)
        return it->second;
    // The copy enters the map only whole: a load that fails on the way (a
    // damaged page, a lock) leaves the map as it was, for the next try.
    auto t = std::make_shared<TableData>();
    t->stamp = newStamp();
    t->opening = opens;
    t->schema = schemaVersion(); // first: a change during the load is seen at the next look
    {
        Statement find(db, "SELECT name FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE");
        find.bind({Value(name)});
        if (!find.step())
            throw DaoError(VbError::ItemNotFound, "Table \"" + name + "\" not found in " + file, file);
        t->name = find.column(0, FieldType::Text).toString();
    }
    // Prepared for both ways of loading, as the fields are taken from its columns; for a keys-only
    // copy it is never stepped.
    Statement st(db, "SELECT rowid, * FROM " + quoted(t->name) + " ORDER BY rowid");
    const int n = sqlite3_column_count(st.st) - 1;
    for (int i = 0; i < n; ++i) {
        const char* decl = sqlite3_column_decltype(st.st, i + 1);
        t->columns.push_back({sqlite3_column_name(st.st, i + 1), fieldTypeOf(decl ? decl : "")});
    }
    loadIndexes(db, *t);
    // The highest row id stands in for the row count, which would need a walk over the table, so a
    // table of few rows with high ids is copied keys only too. An id of 2000 still means a whole
    // copy, 2001 does not. Without an index this stays 0 and every field is loaded, as there are
    // no keys to hold; an empty table gives null, read as 0.
    std::int64_t lastRowid = 0;
    if (!t->indexes.empty()) {
        Statement last(db, "SELECT max(rowid) FROM " + quoted(t->name));
        if (last.step())
            lastRowid = sqlite3_column_int64(last.st, 0);
    }
    std::vector<int> arrival;
    if (lastRowid > fullCopyRows) {
        loadKeys(db, *t, arrival);
    } else {
        loadRows(st, *t);
        for (size_t i = 0; i < t->rows.size(); ++i)
            arrival.push_back(static_cast<int>(i));
    }
    sortIndexes(*t, arrival);
    tables[key] = t;
    return t;
}

std::shared_ptr<TableData> Connection::heldTable(const std::string& name)
{
    noticeOtherWriters();
    const auto it = tables.find(lower(name));
    // A stale copy will do here while its fields and indexes still match the file. Its rows can be
    // out of date, so a caller that needs current rows goes through table.
    if (it != tables.end() && (!it->second->stale || sameStructure(*it->second)))
        return it->second;
    return table(name);
}

std::int64_t Connection::schemaVersion()
{
    const LockWaitScope wait;
    if (!schemaVersionQuery &&
        sqlite3_prepare_v2(db, "PRAGMA schema_version", -1, &schemaVersionQuery, nullptr) != SQLITE_OK)
        return -1;
    const std::int64_t v =
        sqlite3_step(schemaVersionQuery) == SQLITE_ROW ? sqlite3_column_int64(schemaVersionQuery, 0) : -1;
    sqlite3_reset(schemaVersionQuery); // ends the read
    return v;
}

bool Connection::sameStructure(const TableData& t)
{
    // A version of -1 means it could not be read, and -1 on both sides would prove nothing. The
    // opening is compared as well because two files can carry the same schema cookie.
    return t.opening == opens && t.schema >= 0 && t.schema == schemaVersion();
}

const std::vector<Value>& Connection::values(TableData& t, Row& row)
{
    // A row read once is answered from memory. The reference returned points into the row and
    // lasts until putRow moves or changes it.
    if (!row.values.empty())
        return row.values;
    noticeOtherWriters(); // a copy gone stale is read afresh by the next move
    KeptStatement kept(*this, "SELECT * FROM " + quoted(t.name) + " WHERE rowid = ?");
    Statement& st = *kept;
    st.bind({Value(static_cast<long long>(row.rowid))});
    const bool found = st.step();
    // Checked after the step, where SQLite prepares the text again if the schema changed, so that
    // the count is the present one.
    if (found && sqlite3_column_count(st.st) != static_cast<int>(t.columns.size()))
        throw DaoError(VbError::DatabaseError, "The table " + t.name + " of " + file + " changed its fields", file);
    std::vector<Value> v(t.columns.size());
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = found ? st.column(static_cast<int>(i), t.columns[i].type) : Value();
    // A row deleted meanwhile reads as nulls, with its key fields kept from the copy.
    // TableData::key turns to values as soon as they are filled, so null keys here would put the
    // row out of its index order.
    if (!found)
        for (size_t k = 0; k < t.keyColumns.size(); ++k)
            v[t.keyColumns[k]] = row.keys[k];
    row.values = std::move(v);
    return row.values;
}

void Connection::invalidateAll()
{
    ++invalidations;
    for (auto& [n, t] : tables)
        t->stale = true; // kept, for recordsets that need no fresh copy yet
}

std::optional<Row> Connection::rowWritten(const std::string& table, std::int64_t rowid)
{
    writtenInTransaction = true;
    auto it = tables.find(lower(table));
    std::shared_ptr<TableData> t = it != tables.end() && !it->second->stale ? it->second : nullptr;
    KeptStatement kept(*this, "SELECT rowid, * FROM " + quoted(table) + " WHERE rowid = ?");
    Statement& st = *kept;
    st.bind({Value(static_cast<long long>(rowid))});
    std::optional<Row> row;
    if (st.step()) {
        const int n = sqlite3_column_count(st.st) - 1;
        row.emplace();
        row->rowid = rowid;
        for (int i = 0; i < n; ++i) {
            // The copy's type comes first, so that the value read back has the type of the others
            // in its column. A field with neither a copy nor a declared type is read as it is
            // stored.
            FieldType type = FieldType::Text;
            if (t && i < static_cast<int>(t->columns.size()))
                type = t->columns[i].type;
            else if (const char* decl = sqlite3_column_decltype(st.st, i + 1))
                type = fieldTypeOf(decl);
            row->values.push_back(st.column(i + 1, type));
        }
    }
    if (t) {
        if (row && row->values.size() != t->columns.size())
            invalidateAll(); // the table changed shape under the copy
        else
            t->putRow(rowid, row ? &row->values : nullptr);
    }
    afterWrite();
    return row;
}

std::vector<int> TableData::identifyingColumns() const
{
    std::vector<int> found;
    for (const IndexDef& d : indexes)
        found.insert(found.end(), d.columns.begin(), d.columns.end());
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    if (found.empty())
        for (size_t i = 0; i < columns.size(); ++i)
            found.push_back(static_cast<int>(i));
    return found;
}

std::vector<int> Connection::identifyingColumns(const std::string& table)
{
    const auto it = tables.find(lower(table));
    return (it != tables.end() ? it->second : this->table(table))->identifyingColumns();
}

void Connection::checkSameRow(const std::string& table, std::int64_t rowid, const std::vector<Value>& read)
{
    // Comes first because it loads the table if the map has no copy yet, and the field types below
    // are taken from that copy.
    const std::vector<int> columns = identifyingColumns(table);
    KeptStatement kept(*this, "SELECT * FROM " + quoted(table) + " WHERE rowid = ?");
    Statement& st = *kept;
    st.bind({Value(static_cast<long long>(rowid))});
    // The values in read must be every field in table order. A missing row or another field count
    // settles the matter and the loop does not run. With an index on column 2 alone, a value
    // changed in column 5 still passes as the same row.
    bool same = st.step() && sqlite3_column_count(st.st) == static_cast<int>(read.size());
    const auto it = tables.find(lower(table));
    for (size_t k = 0; same && k < columns.size(); ++k) {
        const int c = columns[k];
        const FieldType type = it != tables.end() ? it->second->columns[c].type : FieldType::Text;
        same = compareKeys(st.column(c, type), read[c]) == 0;
    }
    if (!same) {
        invalidateAll(); // the copies are read afresh by the next move
        throw DaoError(VbError::RecordDeleted, "The row being written in table " + table + " of " + file +
                                                   " was deleted or given other keys by another program: "
                                                   "nothing was written to it");
    }
}

long TableData::rowPosition(std::int64_t rowid) const
{
    const auto it = std::lower_bound(rows.begin(), rows.end(), rowid,
                                     [](const Row& r, std::int64_t id) { return r.rowid < id; });
    return it != rows.end() && it->rowid == rowid ? static_cast<long>(it - rows.begin()) : -1;
}

long TableData::orderPosition(const IndexDef& d, long rowPos) const
{
    // The row is compared by its present keys, so the order must be sorted by those same values.
    // For a row not yet in the order, the result is the place where it belongs, which putRow uses
    // to insert it.
    const auto it = std::lower_bound(d.order.begin(), d.order.end(), static_cast<int>(rowPos),
                                     [&](int a, int b) { return before(*this, d, a, b); });
    return static_cast<long>(it - d.order.begin());
}

void TableData::putRow(std::int64_t rowid, const std::vector<Value>* values)
{
    ++generation;
    stamp = newStamp();
    long p = rowPosition(rowid);
    // The places are found while the row still has its old values: once it is changed, the binary
    // search would look for the new key in an order built on the old one.
    if (p >= 0) {
        // Out of every index order, then changed or removed.
        for (IndexDef& d : indexes)
            d.order.erase(d.order.begin() + orderPosition(d, p));
        if (values) {
            // The row is now whole even in a keys-only copy. Its keys stay as they were but are no
            // longer looked at, since key prefers values.
            rows[p].values = *values;
        } else {
            // Rows behind the removed one move up, so their positions drop by one: an order 2, 0,
            // 1 that has lost row 1 is 2, 0 and becomes 1, 0.
            rows.erase(rows.begin() + p);
            for (IndexDef& d : indexes)
                for (int& r : d.order)
                    if (r > p)
                        --r;
            return;
        }
    } else {
        if (!values)
            return;
        const auto at = std::lower_bound(rows.begin(), rows.end(), rowid,
                                         [](const Row& r, std::int64_t id) { return r.rowid < id; });
        // A new id 20 between 10 and 30 takes position 1, and an order 1, 0 becomes 2, 0 before
        // position 1 is put in. A row added at the end shifts nothing, so the loops are skipped.
        p = static_cast<long>(at - rows.begin());
        rows.insert(at, Row{rowid, *values, {}});
        if (p + 1 < static_cast<long>(rows.size()))
            for (IndexDef& d : indexes)
                for (int& r : d.order)
                    if (r >= p)
                        ++r;
    }
    // Comes after the renumbering and with the new values in place, because orderPosition compares
    // rows through both.
    for (IndexDef& d : indexes)
        d.order.insert(d.order.begin() + orderPosition(d, p), static_cast<int>(p));
}

} // namespace platform::dao
