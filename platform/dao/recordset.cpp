#include "recordset.h"
#include "daoerror.h"
#include "recordset_state.h"

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <limits>
#include <optional>
#include <utility>

namespace platform::dao {

namespace {
[[noreturn]] void noCurrent() { throw DaoError(VbError::NoCurrentRecord, "No current record"); }

// The fields of `r` that tell it from the table's other rows.
std::vector<Value> identifyingKeys(const TableData& t, const Row& r)
{
    std::vector<Value> keys;
    for (const int c : t.identifyingColumns())
        keys.push_back(t.key(r, c));
    return keys;
}

bool sameKeys(const std::vector<Value>& a, const std::vector<Value>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (compareKeys(a[i], b[i]) != 0)
            return false;
    return true;
}

// Before an edit or a deletion, once the recordset is in step with its
// table: the current row is there to be written.
void needCurrent(RecordsetState& s)
{
    if (s.currentDeleted)
        throw DaoError(VbError::RecordDeleted,
                       "The current row of table " + s.tableName + " of " + s.conn->file +
                           " was deleted, or given other keys by another program: nothing was written to it",
                       s.conn->file);
    if (!s.hasCurrent())
        noCurrent();
}

// Writes `sql` on the row `rowid` only while it is still the row read:
// outside a transaction the check and the write are taken as one, so that
// no other program writes between them.
void writeSameRow(Connection& c, const std::string& table, std::int64_t rowid, const std::vector<Value>& read,
                  const std::string& sql, const std::vector<Value>& params)
{
    const bool alone = sqlite3_get_autocommit(c.db) != 0;
    if (alone)
        c.exec("BEGIN IMMEDIATE");
    try {
        c.checkSameRow(table, rowid, read);
        KeptStatement st(c, sql);
        st->bind(params);
        st->step();
        if (alone)
            c.exec("COMMIT");
    } catch (...) {
        if (alone) {
            const LockWaitScope wait;
            sqlite3_exec(c.db, "ROLLBACK", nullptr, nullptr, nullptr); // SQLite may have undone it already
        }
        throw;
    }
}
} // namespace


void RecordsetState::resync()
{
    if (table->stale) {
        // The current row is told by its keys: in the fresh copy its row id
        // must hold them still, else another program deleted it (and may have
        // given its row id to a row of its own) or gave it other keys.
        std::optional<std::vector<Value>> keysRead;
        if (hasCurrent() && (found || anchorFresh))
            keysRead = identifyingKeys(*table, current());
        table = conn->table(tableName);
        index = indexName.empty() ? nullptr : table->findIndex(indexName);
        if (found) // the row found in the file, now in the fresh copy
            anchor = found->rowid;
        found.reset();
        if (keysRead) {
            const long r = anchor >= 0 ? table->rowPosition(anchor) : -1;
            if (r < 0 || !sameKeys(*keysRead, identifyingKeys(*table, table->rows[r]))) {
                currentDeleted = true;
                anchor = -1;
            }
        }
        anchorFresh = anchor >= 0;
    }
    seen = table->generation;
    // A row that is gone leaves the position where it was.
    if (anchor >= 0) {
        const long r = table->rowPosition(anchor);
        if (r >= 0) {
            pos = index ? table->orderPosition(*index, r) : r;
            return;
        }
    }
    if (pos > size())
        pos = size();
}

void RecordsetState::syncUnlessNotNeeded(bool needsRows)
{
    if (isTable() && table->stale) {
        if (!needsRows && conn->sameStructure(*table))
            return;
        if (found && foundAt == conn->invalidations)
            conn->noticeOtherWriters(); // another program's write invalidates it
        if (found && foundAt == conn->invalidations)
            return;
    }
    syncGeneration();
}

bool RecordsetState::seekInFile(const std::vector<Value>& keys)
{
    // Text keys on fields of text affinity (which store every value as text)
    // compare in the file as in the copy: letter case aside (ASCII), byte
    // by byte. SQLite uses the index when its fields are declared so, and
    // reads the table otherwise.
    if (keys.size() != index->columns.size())
        return false;
    std::string where;
    for (size_t k = 0; k < keys.size(); ++k) {
        if (!keys[k].isText())
            return false;
        where += (k ? " AND " : "") + quoted(table->columns[index->columns[k]].name) + " = ? COLLATE NOCASE";
    }
    Statement st(conn->db, "SELECT rowid, * FROM " + quoted(table->name) + " WHERE " + where + " ORDER BY rowid LIMIT 1");
    if (sqlite3_column_count(st.st) != static_cast<int>(table->columns.size()) + 1)
        return false; // the table changed its fields: a fresh copy tells
    for (const int c : index->columns) {
        const char* decl = sqlite3_column_decltype(st.st, c + 1);
        const std::string t = lower(decl ? decl : "");
        const bool text = t.find("char") != std::string::npos || t.find("clob") != std::string::npos ||
                          t.find("text") != std::string::npos;
        if (!text || t.find("int") != std::string::npos)
            return false;
    }
    st.bind(keys);
    found.reset();
    if (st.step()) {
        Row r;
        r.rowid = sqlite3_column_int64(st.st, 0);
        for (size_t i = 0; i < table->columns.size(); ++i)
            r.values.push_back(st.column(static_cast<int>(i) + 1, table->columns[i].type));
        found = std::move(r);
        foundAt = conn->invalidations;
    }
    noMatch = !found;
    currentDeleted = false;
    pos = std::numeric_limits<long>::max(); // past the copy: the next move reads a fresh one and places it
    anchor = found ? found->rowid : -1;
    return true;
}

void RecordsetState::moveToFirst()
{
    pos = 0; // on an empty table BOF and EOF are both true
    currentDeleted = false;
    remember();
}

int RecordsetState::fieldIndex(const std::string& name) const
{
    return isTable() ? table->fieldIndex(name) : shape->index.find(shape->columns, name);
}

void RecordsetState::loadQuery(const std::string& sql, const std::vector<Value>& params, bool withRowid)
{
    KeptStatement kept(*conn, sql);
    Statement& st = *kept;
    st.bind(params);
    // The fields are taken after the first step: a kept statement is
    // prepared again there when another hand changed the tables' fields.
    bool more = st.step();
    const int first = withRowid ? 1 : 0;
    shape = kept.shape(first);
    const std::vector<Column>& columns = shape->columns;
    const int n = static_cast<int>(columns.size());
    for (; more; more = st.step()) {
        Row& r = ownRows.emplace_back();
        r.rowid = withRowid ? sqlite3_column_int64(st.st, 0) : 0;
        r.values.reserve(n);
        for (int i = 0; i < n; ++i)
            r.values.push_back(st.column(i + first, columns[i].type));
    }
    editable = withRowid;
    pos = 0;
}

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::Recordset(std::unique_ptr<RecordsetState> s) : s_(std::move(s)) {}

static RecordsetState& open(const std::unique_ptr<RecordsetState>& s)
{
    if (!s)
        throw DaoError(VbError::DatabaseError, "Recordset is closed");
    s->syncGeneration();
    return *s;
}

// For calls that need no fresh copy: see syncUnlessNotNeeded.
static RecordsetState& openKept(const std::unique_ptr<RecordsetState>& s, bool needsRows)
{
    if (!s)
        throw DaoError(VbError::DatabaseError, "Recordset is closed");
    s->syncUnlessNotNeeded(needsRows);
    return *s;
}

bool Recordset::isOpen() const { return s_ != nullptr; }
void Recordset::close() { s_.reset(); }

void Recordset::setIndex(const std::string& name)
{
    RecordsetState& s = openKept(s_, false);
    if (!s.isTable())
        throw DaoError(VbError::DatabaseError, "Only table recordsets have an index");
    const IndexDef* d = s.table->findIndex(name);
    if (!d)
        throw DaoError(VbError::ItemNotFound,
                       "Index \"" + name + "\" not found in table " + s.tableName + " of " + s.conn->file, s.conn->file);
    s.index = d;
    s.indexName = d->name;
    s.noMatch = false;
    s.found.reset();
    s.moveToFirst();
}

std::string Recordset::index() const { return s_ ? s_->indexName : std::string(); }

void Recordset::seek(const std::string& comparison, const std::vector<Value>& keys)
{
    RecordsetState& s = openKept(s_, false);
    if (!s.index)
        throw DaoError(VbError::DatabaseError, "Seek needs a current index");
    if (keys.empty() || keys.size() > s.index->columns.size())
        throw DaoError(VbError::DatabaseError, "Seek: wrong number of key values");
    if (s.table->stale) {
        // One row sought after another program wrote: the file's index
        // answers, and the copy is read afresh only when the recordset moves.
        if (comparison == "=" && s.seekInFile(keys))
            return;
        s.syncGeneration();
    }
    s.found.reset();
    const IndexDef& d = *s.index;
    const auto& rows = s.table->rows;
    auto cmp = [&](long p) {
        const Row& r = rows[d.order[p]];
        for (size_t k = 0; k < keys.size(); ++k) {
            const int c = compareKeys(s.table->key(r, d.columns[k]), keys[k]);
            if (c != 0)
                return c;
        }
        return 0;
    };
    // First position whose key compares >= 0 (strict: > 0).
    auto firstAt = [&](bool strict) {
        long lo = 0, hi = s.size();
        while (lo < hi) {
            const long mid = (lo + hi) / 2;
            const int c = cmp(mid);
            if (strict ? c > 0 : c >= 0)
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    long p = -1;
    bool found = false;
    if (comparison == "=") {
        p = firstAt(false);
        found = p < s.size() && cmp(p) == 0;
    } else if (comparison == ">=") {
        p = firstAt(false);
        found = p < s.size();
    } else if (comparison == ">") {
        p = firstAt(true);
        found = p < s.size();
    } else if (comparison == "<=") {
        p = firstAt(true) - 1;
        found = p >= 0;
    } else if (comparison == "<") {
        p = firstAt(false) - 1;
        found = p >= 0;
    } else {
        throw DaoError(VbError::InvalidProcedureCall, "Seek: unknown comparison \"" + comparison + "\"");
    }
    s.noMatch = !found;
    s.currentDeleted = false;
    s.pos = found ? p : s.size();
    s.remember();
}

bool Recordset::noMatch() const { return s_ && s_->noMatch; }

bool Recordset::eof() const
{
    RecordsetState& s = open(s_);
    return s.pos >= s.size();
}

bool Recordset::bof() const
{
    RecordsetState& s = open(s_);
    return s.pos < 0 || s.size() == 0;
}

bool Recordset::hasCurrent() const { return s_ && open(s_).hasCurrent(); }

void Recordset::moveFirst()
{
    RecordsetState& s = open(s_);
    s.moveToFirst();
}

void Recordset::moveLast()
{
    RecordsetState& s = open(s_);
    s.pos = s.size() - 1;
    if (s.pos < 0)
        s.pos = 0;
    s.currentDeleted = false;
    s.remember();
}

void Recordset::moveNext()
{
    RecordsetState& s = open(s_);
    if (s.pos >= s.size())
        noCurrent();
    if (s.currentDeleted)
        s.currentDeleted = false; // the next row has moved into this place
    else
        ++s.pos;
    s.remember();
}

void Recordset::movePrevious()
{
    RecordsetState& s = open(s_);
    if (s.pos < 0 || s.size() == 0)
        noCurrent();
    s.currentDeleted = false;
    --s.pos;
    s.remember();
}

long Recordset::recordCount() const { return open(s_).size(); }

std::uint64_t Recordset::tableStamp() const
{
    if (s_ && s_->isTable() && currentDataRun() != 0)
        s_->conn->noticeOtherWriters(); // once per run: a kept recordset sees what a fresh one would
    RecordsetState& s = open(s_);
    return s.isTable() ? s.table->stamp : newStamp();
}

int Recordset::fieldCount() const { return static_cast<int>(open(s_).columns().size()); }

std::string Recordset::fieldName(int i) const
{
    const auto& c = open(s_).columns();
    if (i < 0 || i >= static_cast<int>(c.size()))
        throw DaoError(VbError::ItemNotFound, "Item not found in this collection");
    return c[i].name;
}

FieldType Recordset::fieldType(int i) const
{
    const auto& c = open(s_).columns();
    if (i < 0 || i >= static_cast<int>(c.size()))
        throw DaoError(VbError::ItemNotFound, "Item not found in this collection");
    return c[i].type;
}

int Recordset::fieldIndex(const std::string& name) const { return openKept(s_, false).fieldIndex(name); }

Value Recordset::value(const std::string& field) const
{
    const int i = fieldIndex(field);
    if (i < 0)
        throw DaoError(VbError::ItemNotFound, "Field \"" + field + "\" not found", s_->conn->file);
    return value(i);
}

Value Recordset::value(int i) const
{
    RecordsetState& s = openKept(s_, s_ && s_->mode == RecordsetState::Mode::None);
    if (i < 0 || i >= static_cast<int>(s.columns().size()))
        throw DaoError(VbError::ItemNotFound, "Item not found in this collection");
    if (s.mode != RecordsetState::Mode::None)
        return s.buffer[i];
    if (!s.hasCurrent())
        noCurrent();
    return s.currentValues()[i];
}

const Value* Recordset::field(const std::string& name, FieldType* type) const
{
    if (!s_)
        return nullptr;
    RecordsetState& s = open(s_);
    if (!s.hasCurrent())
        return nullptr;
    const int i = s.fieldIndex(name);
    if (i < 0)
        return nullptr;
    if (type)
        *type = s.columns()[i].type;
    return s.mode != RecordsetState::Mode::None ? &s.buffer[i] : &s.currentValues()[i];
}

const Value* Recordset::field(int i) const
{
    if (!s_)
        return nullptr;
    RecordsetState& s = open(s_);
    if (!s.hasCurrent() || i < 0 || i >= static_cast<int>(s.columns().size()))
        return nullptr;
    return s.mode != RecordsetState::Mode::None ? &s.buffer[i] : &s.currentValues()[i];
}

void Recordset::addNew()
{
    RecordsetState& s = openKept(s_, false);
    if (s.tableName.empty())
        throw DaoError(VbError::DatabaseError, "This recordset cannot be written");
    s.mode = RecordsetState::Mode::AddNew;
    s.buffer.assign(s.columns().size(), Value());
    s.dirty.assign(s.columns().size(), false);
}

void Recordset::edit()
{
    RecordsetState& s = openKept(s_, true);
    if (s.tableName.empty())
        throw DaoError(VbError::DatabaseError, "This recordset cannot be written");
    needCurrent(s);
    s.mode = RecordsetState::Mode::Edit;
    s.read = s.rowAsRead();
    s.buffer = s.read;
    s.dirty.assign(s.columns().size(), false);
}

void Recordset::set(const std::string& field, const Value& v)
{
    RecordsetState& s = openKept(s_, false);
    if (s.mode == RecordsetState::Mode::None)
        throw DaoError(VbError::DatabaseError, "Update or CancelUpdate without AddNew or Edit");
    const int i = s.fieldIndex(field);
    if (i < 0)
        throw DaoError(VbError::ItemNotFound, "Field \"" + field + "\" not found", s.conn->file);
    s.buffer[i] = normalise(v, s.columns()[i].type);
    s.dirty[i] = true;
}

void Recordset::update()
{
    RecordsetState& s = openKept(s_, false);
    if (s.mode == RecordsetState::Mode::None)
        throw DaoError(VbError::DatabaseError, "Update or CancelUpdate without AddNew or Edit");
    const auto& cols = s.columns();
    std::vector<Value> params;
    std::string sql;
    if (s.mode == RecordsetState::Mode::AddNew) {
        std::string names, marks;
        for (size_t i = 0; i < cols.size(); ++i) {
            if (!s.dirty[i])
                continue;
            names += (names.empty() ? "" : ", ") + quoted(cols[i].name);
            marks += marks.empty() ? "?" : ", ?";
            params.push_back(s.buffer[i]);
        }
        sql = names.empty() ? "INSERT INTO " + quoted(s.tableName) + " DEFAULT VALUES"
                            : "INSERT INTO " + quoted(s.tableName) + " (" + names + ") VALUES (" + marks + ")";
    } else {
        std::string sets;
        for (size_t i = 0; i < cols.size(); ++i) {
            if (!s.dirty[i])
                continue;
            sets += (sets.empty() ? "" : ", ") + quoted(cols[i].name) + " = ?";
            params.push_back(s.buffer[i]);
        }
        if (sets.empty()) {
            s.mode = RecordsetState::Mode::None;
            return;
        }
        params.push_back(Value(static_cast<long long>(s.current().rowid)));
        sql = "UPDATE " + quoted(s.tableName) + " SET " + sets + " WHERE rowid = ?";
    }
    const bool adding = s.mode == RecordsetState::Mode::AddNew;
    const auto [rowid, row] = s.conn->writeAlone([&] {
        if (adding) {
            KeptStatement st(*s.conn, sql);
            st->bind(params);
            st->step();
        } else {
            writeSameRow(*s.conn, s.tableName, s.current().rowid, s.read, sql, params);
        }
        const std::int64_t id = adding ? sqlite3_last_insert_rowid(s.conn->db) : s.current().rowid;
        // The row as stored (defaults, conversions), put in place in the copy.
        return std::pair<std::int64_t, std::optional<Row>>(id, s.conn->rowWritten(s.tableName, id));
    });
    s.mode = RecordsetState::Mode::None;
    if (!row && !adding)
        s.conn->invalidateAll(); // the edit moved the row to another row id
    if (!s.isTable()) {
        Row r = row ? *row : Row{rowid, s.buffer, {}};
        if (adding)
            s.ownRows.push_back(std::move(r));
        else
            s.current() = std::move(r);
        return;
    }
    if (!adding)
        s.anchor = rowid; // an edit stays on its row, an addition where it was
    if (s.table->stale) { // read afresh by the next move
        if (s.found && !adding)
            s.found = row;
        else if (!adding)
            s.anchorFresh = false; // the stale copy holds the row as it was before the edit
        return;
    }
    s.syncGeneration();
}

void Recordset::cancelUpdate()
{
    RecordsetState& s = openKept(s_, false);
    s.mode = RecordsetState::Mode::None;
}

void Recordset::deleteRecord()
{
    RecordsetState& s = open(s_);
    if (s.tableName.empty())
        throw DaoError(VbError::DatabaseError, "This recordset cannot be written");
    needCurrent(s);
    const std::int64_t rowid = s.current().rowid;
    s.conn->writeAlone([&] {
        writeSameRow(*s.conn, s.tableName, rowid, s.rowAsRead(),
                     "DELETE FROM " + quoted(s.tableName) + " WHERE rowid = ?", {Value(static_cast<long long>(rowid))});
        s.conn->rowWritten(s.tableName, rowid);
    });
    if (!s.isTable())
        s.ownRows.erase(s.ownRows.begin() + s.pos);
    if (s.isTable()) {
        s.syncGeneration(); // the next row has moved into this place
        s.anchor = -1;
    }
    s.currentDeleted = true;
}

} // namespace platform::dao
