#include "connection.h"
#include "asciicase.h"
#include "daoerror.h"
#include "datarun.h"
#include "platform/basic/quoting.h"

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace platform::dao {

std::string lower(std::string s) { return lowerAscii(std::move(s)); }

std::string quoted(const std::string& name) { return quotedText(name, '"'); }

bool sameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

std::string fileOf(sqlite3* db)
{
    const char* f = db ? sqlite3_db_filename(db, "main") : nullptr;
    return f && *f ? f : "(memory)";
}

void fail(sqlite3* db, const std::string& what)
{
    if (!db)
        throw DaoError(VbError::DatabaseError, what + ": no database");
    const int rc = sqlite3_extended_errcode(db);
    const std::string file = fileOf(db);
    const std::string cause = std::string(" (") + sqlite3_errmsg(db) + ")";
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw DaoError(VbError::DatabaseLocked, "The database " + file + " is in use by another program: it stayed locked for " +
                                                    std::to_string(busyTimeoutMs / 1000) + " s" + cause, file);
    case SQLITE_READONLY:
        throw DaoError(VbError::ReadOnlyDatabase,
                       rc == SQLITE_READONLY_DBMOVED ? "The database " + file + " was replaced or moved while in use" + cause
                                                     : "The database " + file + " is read-only" + cause, file);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        throw DaoError(VbError::DamagedDatabase, "The database " + file + " is damaged" + cause, file);
    case SQLITE_FULL:
        throw DaoError(VbError::DiskFull, "The disk holding the database " + file + " is full" + cause, file);
    case SQLITE_IOERR:
        throw DaoError(VbError::DeviceIOError,
                       "The disk holding the database " + file + " failed to read or write" + cause, file);
    default:
        throw DaoError(VbError::DatabaseError, what + ": " + sqlite3_errmsg(db) + " (" + file + ")", file);
    }
}

FieldType fieldTypeOf(const std::string& declared)
{
    const std::string t = lower(declared);
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (t.rfind(n, 0) == 0)
                return true;
        return false;
    };
    if (is({"bool", "bit", "yesno"}))
        return FieldType::Boolean;
    if (is({"byte"}))
        return FieldType::Byte;
    if (is({"short", "smallint", "integer16"}))
        return FieldType::Integer;
    if (is({"long", "int", "counter", "autoincrement"}))
        return FieldType::Long;
    if (is({"currency", "money"}))
        return FieldType::Currency;
    if (is({"single", "float4", "real4"}))
        return FieldType::Single;
    if (is({"double", "real", "float", "numeric"}))
        return FieldType::Double;
    if (is({"date", "time"}))
        return FieldType::Date;
    if (is({"memo", "longtext"}))
        return FieldType::Memo;
    return FieldType::Text;
}

// A value as the engine keeps it in a column of that type: single columns
// hold single-precision numbers and booleans are -1 or 0.
Value normalise(const Value& v, FieldType type)
{
    if (v.isNull())
        return v;
    switch (type) {
    case FieldType::Single:
        return v.isText() ? v : Value(static_cast<float>(v.toDouble()));
    case FieldType::Boolean:
        return v.isText() ? v : Value(v.toDouble() != 0.0);
    default:
        return v;
    }
}

Statement::Statement(sqlite3* db, const std::string& sql)
{
    const LockWaitScope wait;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &st, nullptr) != SQLITE_OK)
        fail(db, "SQL error in \"" + sql + "\"");
}

Statement::~Statement() { sqlite3_finalize(st); }

namespace {
// Enough for every query text a session repeats (one model query per
// series code, the look-ups per model); past it the kept ones start again.
constexpr size_t maxKeptStatements = 256;
} // namespace

KeptStatement::KeptStatement(Connection& c, const std::string& sql) : c_(c), node_(c.keptStatements.extract(sql))
{
    if (!node_.empty()) {
        kept_ = std::move(node_.mapped());
        st_.st = kept_.st;
        return;
    }
    newSql_ = sql;
    const LockWaitScope wait;
    if (sqlite3_prepare_v2(c.db, sql.c_str(), static_cast<int>(sql.size()), &st_.st, nullptr) != SQLITE_OK)
        fail(c.db, "SQL error in \"" + sql + "\"");
}

namespace {
// Names and declared types compared, not built: no allocation when the
// query's fields are those it had.
bool sameShape(sqlite3_stmt* st, const QueryShape& shape, int first)
{
    const int n = sqlite3_column_count(st) - first;
    if (shape.first != first || n != static_cast<int>(shape.columns.size()))
        return false;
    for (int i = 0; i < n; ++i) {
        const char* name = sqlite3_column_name(st, i + first);
        const char* decl = sqlite3_column_decltype(st, i + first);
        if (!name || shape.columns[i].name != name || shape.declared[i] != (decl ? decl : ""))
            return false;
    }
    return true;
}
} // namespace

std::shared_ptr<const QueryShape> KeptStatement::shape(int first)
{
    if (kept_.shape && sameShape(st_.st, *kept_.shape, first))
        return kept_.shape;
    auto shape = std::make_shared<QueryShape>();
    shape->first = first;
    const int n = std::max(sqlite3_column_count(st_.st) - first, 0);
    shape->columns.reserve(n);
    shape->declared.reserve(n);
    for (int i = 0; i < n; ++i) {
        const char* name = sqlite3_column_name(st_.st, i + first);
        const char* decl = sqlite3_column_decltype(st_.st, i + first);
        shape->declared.emplace_back(decl ? decl : "");
        shape->columns.push_back({name ? name : "", fieldTypeOf(shape->declared.back())});
    }
    kept_.shape = std::move(shape);
    return kept_.shape;
}

KeptStatement::~KeptStatement()
{
    sqlite3_stmt* st = st_.st;
    st_.st = nullptr;
    if (!st)
        return;
    const std::string& sql = node_.empty() ? newSql_ : node_.key();
    if (sqlite3_reset(st) != SQLITE_OK || sqlite3_db_handle(st) != c_.db || c_.keptStatements.count(sql)) {
        sqlite3_finalize(st);
        return;
    }
    sqlite3_clear_bindings(st);
    if (c_.keptStatements.size() >= maxKeptStatements)
        c_.dropKeptStatements();
    kept_.st = st;
    if (node_.empty()) {
        c_.keptStatements.emplace(newSql_, std::move(kept_));
    } else {
        node_.mapped() = std::move(kept_);
        c_.keptStatements.insert(std::move(node_));
    }
}

void Connection::dropKeptStatements()
{
    sqlite3_finalize(dataVersionQuery);
    dataVersionQuery = nullptr;
    for (auto& [sql, kept] : keptStatements)
        sqlite3_finalize(kept.st);
    keptStatements.clear();
}

void Statement::bind(const std::vector<Value>& params)
{
    for (size_t i = 0; i < params.size(); ++i) {
        const int n = static_cast<int>(i + 1);
        const Value& p = params[i];
        int rc;
        if (p.isNull())
            rc = sqlite3_bind_null(st, n);
        else if (p.isInteger())
            rc = sqlite3_bind_int64(st, n, p.integer());
        else if (p.isReal())
            rc = sqlite3_bind_double(st, n, p.real());
        else
            rc = sqlite3_bind_text(st, n, p.text().data(), static_cast<int>(p.text().size()), SQLITE_TRANSIENT);
        if (rc != SQLITE_OK)
            fail(sqlite3_db_handle(st), "cannot bind parameter");
    }
}

bool Statement::step()
{
    const LockWaitScope wait;
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(sqlite3_db_handle(st), "SQL error");
}

Value Statement::column(int i, FieldType type) const
{
    const int stored = sqlite3_column_type(st, i);
    switch (stored) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        // As normalise gives it, built in place.
        if (type == FieldType::Single)
            return Value(static_cast<float>(sqlite3_column_double(st, i)));
        if (type == FieldType::Boolean)
            return Value(sqlite3_column_double(st, i) != 0.0);
        if (stored == SQLITE_INTEGER)
            return Value(static_cast<long long>(sqlite3_column_int64(st, i)));
        return Value(sqlite3_column_double(st, i));
    default: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        return Value(std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(st, i))));
    }
    }
}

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

std::int64_t Connection::readDataVersion() noexcept
{
    const LockWaitScope wait;
    if (!dataVersionQuery && sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &dataVersionQuery, nullptr) != SQLITE_OK)
        return -2;
    const std::int64_t v = sqlite3_step(dataVersionQuery) == SQLITE_ROW ? sqlite3_column_int64(dataVersionQuery, 0) : -2;
    sqlite3_reset(dataVersionQuery); // ends the read, as finalising would
    return v;
}

Connection::~Connection() { close(); }

void Connection::close() noexcept
{
    if (!db)
        return;
    // Sound only while nothing but this run's own writes touched the file
    // since it was found so: another program's commit shows in the data
    // version, any other change in the fingerprint.
    int moved = 0;
    const bool sound = check.wrote && !check.othersWrote && sqlite3_get_autocommit(db) &&
                       sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && !moved &&
                       check.checkedVersion >= 0 && readDataVersion() == check.checkedVersion && fingerprint(file) == check.ownPrint;
    dropKeptStatements();
    // A recordset still open keeps the file open until it ends.
    sqlite3_close_v2(db);
    db = nullptr;
    if (sound)
        rememberSound(file, key, check.runsSinceCheck); // the next run need not read it whole
}

void Connection::exec(const std::string& sql)
{
    const LockWaitScope wait;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db, "SQL error");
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
    std::sort(t.keyColumns.begin(), t.keyColumns.end());
    t.keyColumns.erase(std::unique(t.keyColumns.begin(), t.keyColumns.end()), t.keyColumns.end());
    t.keySlot.assign(t.columns.size(), -1);
    std::string sql = "SELECT rowid";
    for (size_t k = 0; k < t.keyColumns.size(); ++k) {
        t.keySlot[t.keyColumns[k]] = static_cast<int>(k);
        sql += ", " + quoted(t.columns[t.keyColumns[k]].name);
    }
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
    {
        Statement find(db, "SELECT name FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE");
        find.bind({Value(name)});
        if (!find.step())
            throw DaoError(VbError::ItemNotFound, "Table \"" + name + "\" not found in " + file, file);
        t->name = find.column(0, FieldType::Text).toString();
    }
    Statement st(db, "SELECT rowid, * FROM " + quoted(t->name) + " ORDER BY rowid");
    const int n = sqlite3_column_count(st.st) - 1;
    for (int i = 0; i < n; ++i) {
        const char* decl = sqlite3_column_decltype(st.st, i + 1);
        t->columns.push_back({sqlite3_column_name(st.st, i + 1), fieldTypeOf(decl ? decl : "")});
    }
    loadIndexes(db, *t);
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
    if (const auto it = tables.find(lower(name)); it != tables.end())
        return it->second;
    return table(name);
}

const std::vector<Value>& Connection::values(TableData& t, Row& row)
{
    if (!row.values.empty())
        return row.values;
    noticeOtherWriters(); // a copy gone stale is read afresh by the next move
    Statement st(db, "SELECT * FROM " + quoted(t.name) + " WHERE rowid = ?");
    st.bind({Value(static_cast<long long>(row.rowid))});
    const bool found = st.step();
    if (found && sqlite3_column_count(st.st) != static_cast<int>(t.columns.size()))
        throw DaoError(VbError::DatabaseError, "The table " + t.name + " of " + file + " changed its fields", file);
    std::vector<Value> v(t.columns.size());
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = found ? st.column(static_cast<int>(i), t.columns[i].type) : Value();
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

namespace {
int runDepth = 0;
std::uint64_t runsBegun = 0;
} // namespace

DataRun::DataRun()
{
    if (runDepth++ == 0)
        ++runsBegun;
}

DataRun::~DataRun() { --runDepth; }

std::uint64_t newStamp()
{
    static std::uint64_t last = 0;
    return ++last;
}

std::uint64_t currentDataRun() { return runDepth > 0 ? runsBegun : 0; }

void Connection::noticeOtherWriters()
{
    const std::uint64_t run = currentDataRun();
    if (run != 0 && look.lookedInRun == run)
        return;
    if (stillQuiet()) {
        look.lookedInRun = run; // neither written nor replaced since the last full look
        return;
    }
    if (run != 0 && look.placeSeenInRun == run) {
        look.lookedInRun = run; // the open of this run found no replaced file
        noticeWritesAndStamp();
        return;
    }
    lookForOtherWriters();
}

void Connection::lookForOtherWriters()
{
    look.lookedInRun = currentDataRun();
    followReplacement();
    noticeWritesAndStamp();
}

void Connection::noticeWritesAndStamp()
{
    // Taken first: a write during the look leaves another stamp, and the
    // next look reads the file again.
    look.quiet.reset();
    const auto stamp = sqlite3_get_autocommit(db) ? stampOf(file) : std::nullopt;
    noticeWrites();
    // Another program's commits into a write-ahead log beside the file leave
    // the file itself as it was: such a file is read at every look.
    if (stamp && settled(*stamp, file) && stillAtPath() && !writeAheadLog())
        look.quiet = stamp;
}

bool Connection::writeAheadLog()
{
    KeptStatement mode(*this, "PRAGMA journal_mode");
    return !mode->step() || sameName(mode->column(0, FieldType::Text).toString(), "wal");
}

bool Connection::stillQuiet()
{
    return look.quiet && sqlite3_get_autocommit(db) && stampOf(file) == look.quiet;
}

void Connection::noticeWrites()
{
    const std::int64_t v = readDataVersion();
    if (v == -2)
        fail(db, "PRAGMA data_version"); // a lock held too long, a damaged file
    if (v != look.dataVersion && look.dataVersion >= 0)
        invalidateAll();
    look.dataVersion = v;
}

void Connection::beforeWrite()
{
    if (currentDataRun() != 0 && sqlite3_get_autocommit(db))
        noticeWrites(); // a run looks again where it writes
    if (sqlite3_db_readonly(db, "main") == 1)
        throw DaoError(VbError::ReadOnlyDatabase, "The database " + file + " is read-only: nothing was written to it",
                       file);
    if (check.checked && sqlite3_get_autocommit(db) && fingerprint(file) != check.ownPrint) {
        // Changed by another hand since our last write: no verdict at close.
        // A change that no program made through the database (a copying
        // tool, damage) is looked into before anything is written.
        check.othersWrote = true;
        if (readDataVersion() == check.ownVersion)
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
    if (check.checked && sqlite3_get_autocommit(db)) {
        check.ownPrint = fingerprint(file);
        check.ownVersion = readDataVersion();
    }
}

std::optional<Row> Connection::rowWritten(const std::string& table, std::int64_t rowid)
{
    writtenInTransaction = true;
    auto it = tables.find(lower(table));
    std::shared_ptr<TableData> t = it != tables.end() && !it->second->stale ? it->second : nullptr;
    Statement st(db, "SELECT rowid, * FROM " + quoted(table) + " WHERE rowid = ?");
    st.bind({Value(static_cast<long long>(rowid))});
    std::optional<Row> row;
    if (st.step()) {
        const int n = sqlite3_column_count(st.st) - 1;
        row.emplace();
        row->rowid = rowid;
        for (int i = 0; i < n; ++i) {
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
    const std::vector<int> columns = identifyingColumns(table);
    Statement st(db, "SELECT * FROM " + quoted(table) + " WHERE rowid = ?");
    st.bind({Value(static_cast<long long>(rowid))});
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
    const auto it = std::lower_bound(d.order.begin(), d.order.end(), static_cast<int>(rowPos),
                                     [&](int a, int b) { return before(*this, d, a, b); });
    return static_cast<long>(it - d.order.begin());
}

void TableData::putRow(std::int64_t rowid, const std::vector<Value>* values)
{
    ++generation;
    stamp = newStamp();
    long p = rowPosition(rowid);
    if (p >= 0) {
        // Out of every index order, then changed or removed.
        for (IndexDef& d : indexes)
            d.order.erase(d.order.begin() + orderPosition(d, p));
        if (values) {
            rows[p].values = *values;
        } else {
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
        p = static_cast<long>(at - rows.begin());
        rows.insert(at, Row{rowid, *values, {}});
        if (p + 1 < static_cast<long>(rows.size()))
            for (IndexDef& d : indexes)
                for (int& r : d.order)
                    if (r >= p)
                        ++r;
    }
    for (IndexDef& d : indexes)
        d.order.insert(d.order.begin() + orderPosition(d, p), static_cast<int>(p));
}

} // namespace platform::dao
