/*
 * Turns a report definition into a single SELECT on a database opened read-only and returns the
 * rows as records keyed by lower-case table and field. Query first matches the layout's table
 * names with the database's, and every column name that the statement takes from the report is
 * then resolved through it, so a misspelt field raises a ReportError before any record is read.
 * The statement is built in the order columns, joins, conditions, sorting. Bound values are
 * collected in the order of their placeholders, and rows are read back in the order the columns
 * were written.
 */
#include "reportdata.h"

#include "platform/dao/daoerror.h"
#include "platform/dao/database.h"
#include "platform/basic/quoting.h"

#include <algorithm>

namespace platform::report {

using platform::dao::Database;
using platform::dao::Value;

namespace {


// Names cannot be bound as parameters, so they go into the SQL text in double quotes.
std::string quoteId(const std::string& id) { return quotedText(id, '"'); }

// One table of the report as the database has it.
struct SourceTable {
    std::string layoutName; // as the layout writes it
    std::string realName;
    std::vector<std::string> columns;
};

// Matches names without regard to ASCII case and hands back the database's own spelling, quoted.
// It keeps a reference to the report, which must outlive it.
class Query {
public:
    Query(const Report& r, const Database& db) : r_(r)
    {
        const auto names = db.tableNames();
        for (const auto& t : r.tables) {
            const auto it = std::find_if(names.begin(), names.end(), [&](const std::string& n) { return lowerAscii(n) == lowerAscii(t.name); });
            // The schema table is refused even if the database lists it among its tables.
            if (it == names.end() || lowerAscii(*it) == "sqlite_master")
                throw ReportError("report " + r.name + ": table " + t.name + " not found in " + db.fileName());
            SourceTable s{t.name, *it, {}};
            // WHERE 0 selects no rows, yet the result still carries the column names.
            const auto rs = db.openQuery("SELECT * FROM " + quoteId(*it) + " WHERE 0");
            for (int i = 0; i < rs.fieldCount(); ++i)
                s.columns.push_back(rs.fieldName(i));
            tables_.push_back(s);
        }
    }

    // The SQL column of a field of the report; unknown names are errors.
    std::string column(const FieldRef& f) const
    {
        for (const auto& t : tables_) {
            if (lowerAscii(t.layoutName) != lowerAscii(f.table))
                continue;
            for (const auto& c : t.columns)
                if (lowerAscii(c) == lowerAscii(f.field))
                    return quoteId(t.realName) + "." + quoteId(c);
            throw ReportError("report " + r_.name + ": table " + f.table + " has no field " + f.field);
        }
        throw ReportError("report " + r_.name + ": {" + f.table + "." + f.field + "} names no table of the report");
    }

    // The reference points into tables_ itself; fetchRecords works out the table's index from its
    // address, so a copy would not do.
    const SourceTable& table(const std::string& name) const
    {
        for (const auto& t : tables_)
            if (lowerAscii(t.layoutName) == lowerAscii(name))
                return t;
        throw ReportError("report " + r_.name + ": join names no table of the report: " + name);
    }

    const std::vector<SourceTable>& tables() const { return tables_; }

private:
    const Report& r_;
    std::vector<SourceTable> tables_;
};

} // namespace

std::string recordKey(const FieldRef& f) { return lowerAscii(f.table) + "." + lowerAscii(f.field); }

// A key the record lacks gives a default Value, not an error.
Value recordValue(const Record& r, const FieldRef& f)
{
    const auto it = r.find(recordKey(f));
    return it == r.end() ? Value() : it->second;
}

std::vector<Record> fetchRecords(const Report& r, const Record* parent)
{
    // Without tables there is still one record, an empty one, and no database is opened.
    if (r.tables.empty())
        return {Record{}};
    const std::string file = r.tables.front().property("Database Name");
    for (const auto& t : r.tables)
        if (lowerAscii(t.property("Database Name")) != lowerAscii(file))
            throw ReportError("report " + r.name + ": its tables lie in different databases");
    if (file.empty())
        throw ReportError("report " + r.name + ": table " + r.tables.front().name + " has no database");

    Database db;
    try {
        db = Database::openReadOnly(file, r.tables.front().property("Database Password"));
    } catch (const platform::dao::DaoError& e) {
        throw ReportError("report " + r.name + ": " + e.what());
    }
    const Query q(r, db);
    // A place naming a field its table lacks would print blank: a layout
    // error, named, rather than a silent gap on the sheet.
    for (const auto& f : fieldsOf(r))
        q.column(f);
    for (const auto& [f, v] : r.givenValues)
        q.column(f);

    // The reading loop below counts through tables and columns in this same order; change both
    // together.
    std::string sql = "SELECT ";
    bool firstCol = true;
    for (const auto& t : q.tables())
        for (const auto& c : t.columns) {
            sql += (firstCol ? "" : ", ") + quoteId(t.realName) + "." + quoteId(c);
            firstCol = false;
        }
    sql += " FROM " + quoteId(q.tables().front().realName);
    // The first table stands in FROM and counts as joined from the start, so a join naming it is
    // refused like a repeated one.
    std::vector<bool> joined(q.tables().size(), false);
    joined[0] = true;
    for (const auto& j : r.joins) {
        const SourceTable& t = q.table(j.table);
        const size_t k = static_cast<size_t>(&t - q.tables().data());
        if (joined[k])
            throw ReportError("report " + r.name + ": table " + j.table + " joined twice");
        joined[k] = true;
        // A left join keeps a row of the tables before it even when this table has no match.
        sql += " LEFT JOIN " + quoteId(t.realName) + " ON ";
        for (size_t i = 0; i < j.on.size(); ++i)
            sql += (i ? " AND " : "") + q.column(j.on[i].first) + " = " + q.column(j.on[i].second);
    }
    if (std::find(joined.begin(), joined.end(), false) != joined.end())
        throw ReportError("report " + r.name + ": every table after the first needs a join");

    // Placeholders are positional: the selection's values come first, then one for each link, as
    // their conditions stand in the SQL.
    std::vector<Value> params;
    std::vector<std::string> where;
    if (r.selection())
        where.push_back(toSql(*r.selection(), [&](const FieldRef& f) { return q.column(f); }, params));
    for (const auto& [own, up] : r.links) {
        if (!parent)
            throw ReportError("report " + r.name + ": linked fields need a parent record");
        where.push_back(q.column(own) + " = ?");
        params.push_back(recordValue(*parent, up));
    }
    for (size_t i = 0; i < where.size(); ++i)
        sql += (i ? " AND " : " WHERE ") + where[i];
    for (size_t i = 0; i < r.order.size(); ++i)
        sql += (i ? ", " : " ORDER BY ") + q.column(r.order[i].first) + (r.order[i].second ? " DESC" : "");

    std::vector<Record> out;
    try {
        auto rs = db.openQuery(sql, params);
        for (; !rs.eof(); rs.moveNext()) {
            Record rec;
            int i = 0;
            for (const auto& t : q.tables())
                for (const auto& c : t.columns)
                    rec[recordKey({t.layoutName, c})] = rs.value(i++);
            // Written after the stored values so that they replace them. Selection, joins and
            // sorting have already run in the database on the stored ones.
            for (const auto& [f, v] : r.givenValues)
                rec[recordKey(f)] = v;
            out.push_back(std::move(rec));
        }
    } catch (const platform::dao::DaoError& e) {
        throw ReportError("report " + r.name + ": " + e.what());
    }
    return out;
}

} // namespace platform::report
