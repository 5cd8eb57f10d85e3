// Prepared statements, and the queries a connection keeps for the next run of the same text.
#include "connection.h"

// Runs SQL on a SQLite connection, with typed values going in as parameters and coming out by
// field type. A KeptStatement takes its entry out of the connection's map while it runs, and its
// destructor puts the entry back, so the map holds just statements at rest. A caller binds, steps
// and then reads columns, and asks for the shape after the first step.
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <algorithm>

namespace platform::dao {

namespace {
std::uint64_t prepared = 0;
} // namespace

std::uint64_t statementsPrepared() { return prepared; }

Statement::Statement(sqlite3* db, const std::string& sql)
{
    ++prepared;
    const LockWaitScope wait;
    // On an error SQLite leaves st null, so nothing remains to be finalised, although the
    // destructor of a half-built object does not run.
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &st, nullptr) != SQLITE_OK)
        fail(db, "SQL error in \"" + sql + "\"");
}

Statement::~Statement() { sqlite3_finalize(st); }

namespace {
// Past this many kept texts the one used longest ago is finalised: the texts
// run again and again (look-ups, the writes of a table's rows) stay, while a
// sweep of texts each run once (the model query of each series code, which
// its caller keeps the rows of) passes through. A query of many fields holds
// some 50 kB.
constexpr size_t maxKeptStatements = 256;
} // namespace

KeptStatement::KeptStatement(Connection& c, const std::string& sql) : c_(c), node_(c.keptStatements.extract(sql))
{
    // The node keeps its key when its value is moved out, so the destructor can hand the statement
    // back under the same text without copying it.
    if (!node_.empty()) {
        kept_ = std::move(node_.mapped());
        st_.st = kept_.st;
        return;
    }
    newSql_ = sql;
    ++prepared;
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
    // A statement with fewer columns than first gives an empty shape; a negative count would turn
    // into a huge size in reserve.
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
    // The destructor of st_ runs after this body and would finalise a handle that by then rests in
    // the map.
    st_.st = nullptr;
    if (!st)
        return;
    const std::string& sql = node_.empty() ? newSql_ : node_.key();
    // sqlite3_reset returns the error of the last step, so a failed statement ends here. So does
    // one whose database handle is no longer the connection's, and one whose text a nested run has
    // handed back meanwhile, as the map holds one entry per text.
    if (sqlite3_reset(st) != SQLITE_OK || sqlite3_db_handle(st) != c_.db || c_.keptStatements.count(sql)) {
        sqlite3_finalize(st);
        return;
    }
    // A reset alone keeps the bound values, and a later run that binds fewer would still see the
    // old ones.
    sqlite3_clear_bindings(st);
    if (c_.keptStatements.size() >= maxKeptStatements) {
        const auto oldest = std::min_element(c_.keptStatements.begin(), c_.keptStatements.end(),
                                             [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
        sqlite3_finalize(oldest->second.st);
        c_.keptStatements.erase(oldest);
    }
    kept_.st = st;
    kept_.used = ++c_.keptUses;
    if (node_.empty()) {
        c_.keptStatements.emplace(newSql_, std::move(kept_));
    } else {
        node_.mapped() = std::move(kept_);
        c_.keptStatements.insert(std::move(node_));
    }
}

void Connection::dropKeptStatements()
{
    // Statements in use are not in the map and stay with their KeptStatement. Finalising a null
    // handle does nothing, and setting these two to null lets their queries be prepared again.
    sqlite3_finalize(dataVersionQuery);
    dataVersionQuery = nullptr;
    sqlite3_finalize(schemaVersionQuery);
    schemaVersionQuery = nullptr;
    for (auto& [sql, kept] : keptStatements)
        sqlite3_finalize(kept.st);
    keptStatements.clear();
}

void Statement::bind(const std::vector<Value>& params)
{
    for (size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers parameters from 1, so params[0] goes to the first. Text is copied through
        // SQLITE_TRANSIENT, because callers pass temporaries that are gone by the first step.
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
    // Asked before the value is read, because a conversion leaves the result of
    // sqlite3_column_type undefined.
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
        // The text is fetched before its length, so that sqlite3_column_bytes counts the UTF-8
        // form. With the length given, zero bytes inside the text survive.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        return Value(std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(st, i))));
    }
    }
}

} // namespace platform::dao
