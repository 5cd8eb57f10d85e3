#pragma once
#include "report.h"

#include "platform/dao/value.h"

#include <map>
#include <string>
#include <vector>

namespace platform::report {

// One record of a report: every field of its tables, by "table.field" in
// lower case (the table as the layout names it).
using Record = std::map<std::string, platform::dao::Value>;

std::string recordKey(const FieldRef& f);
platform::dao::Value recordValue(const Record& r, const FieldRef& f);

// The records of a report: its tables joined as the layout says, filtered by
// the record selection formula and, for an embedded report, by its links to
// the parent record; literals and linked values are bound parameters. Each
// table's database is its "Database Name" opened for reading only with its
// "Database Password"; the tables of one report must share one database.
// The report's given values stand in for the stored ones of their fields
// (a field of none of its tables is a ReportError).
std::vector<Record> fetchRecords(const Report& r, const Record* parent = nullptr);

} // namespace platform::report
