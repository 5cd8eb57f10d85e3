// Cost of a seek on a kept table recordset, the inner step of every rating.
#include "platform/dao/database.h"
#include "platform/dao/datarun.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <vector>

using namespace platform::dao;

static void BM_SeekKeptTable(benchmark::State& state)
{
    const auto file = std::filesystem::temp_directory_path() / "orvisel-bench-dao.db";
    std::filesystem::remove(file);
    auto db = createDatabase(file.string(), "bench");
    db.executeScript("CREATE TABLE P (Miscela TEXT COLLATE NOCASE, T DOUBLE, P SINGLE, PRIMARY KEY (Miscela, T))");
    db.beginTrans();
    for (const char* m : {"R134a", "R22", "R404A", "R407C", "R410A"})
        for (int t = -40; t <= 70; ++t)
            db.execute("INSERT INTO P VALUES (?, ?, ?)", {m, t, t * 0.1});
    db.commitTrans();
    auto rs = db.openTable("P");
    rs.setIndex("PrimaryKey");
    double t = -40;
    for (auto _ : state) {
        rs.seek(">=", {"R410A", t});
        benchmark::DoNotOptimize(rs.value(2).real());
        t = t > 69 ? -40 : t + 0.7;
    }
    rs.close();
    db.close();
    releaseIdleConnections();
    std::filesystem::remove(file);
}
BENCHMARK(BM_SeekKeptTable);

namespace {
// A file of one table of `columns` numeric fields and `rows` rows, as the
// catalogue's model table is wide.
std::filesystem::path wideFile(int columns, int rows)
{
    const auto file = std::filesystem::temp_directory_path() / "orvisel-bench-dao-wide.db";
    std::filesystem::remove(file);
    auto db = createDatabase(file.string(), "bench");
    std::string create = "CREATE TABLE M (Codice TEXT PRIMARY KEY";
    std::string insert = "INSERT INTO M VALUES (?";
    for (int c = 0; c < columns; ++c) {
        create += ", Campo" + std::to_string(c) + (c % 3 ? " DOUBLE" : c % 2 ? " SINGLE" : " LONG");
        insert += ", ?";
    }
    db.executeScript(create + ")");
    db.beginTrans();
    for (int r = 0; r < rows; ++r) {
        std::vector<Value> v{Value("M" + std::to_string(r))};
        for (int c = 0; c < columns; ++c)
            v.emplace_back(r * 0.5 + c);
        db.execute(insert + ")", v);
    }
    db.commitTrans();
    return file;
}
} // namespace

// What each run pays per file at its first use: the look for another
// program's write or a replaced file, and the table recordset opened.
static void BM_FirstUseInARun(benchmark::State& state)
{
    const auto file = wideFile(4, 10);
    auto db = Database::open(file.string(), "bench");
    db.openTable("M");
    for (auto _ : state) {
        const DataRun run;
        benchmark::DoNotOptimize(db.openTable("M").recordCount());
    }
    db.close();
    releaseIdleConnections();
    std::filesystem::remove(file);
}
BENCHMARK(BM_FirstUseInARun);

// A query asked again within a run: the model query of a series (150
// fields, a handful of rows) read into the recordset.
static void BM_WideQuery(benchmark::State& state)
{
    const auto file = wideFile(150, 6);
    auto db = Database::open(file.string(), "bench");
    const DataRun run;
    for (auto _ : state)
        benchmark::DoNotOptimize(db.openQuery("SELECT * FROM M WHERE Codice >= ? ORDER BY Codice", {"M"}).recordCount());
    db.close();
    releaseIdleConnections();
    std::filesystem::remove(file);
}
BENCHMARK(BM_WideQuery);

// Fields read by name on the current row, as the ratings read them.
static void BM_FieldByName(benchmark::State& state)
{
    const auto file = wideFile(150, 6);
    auto db = Database::open(file.string(), "bench");
    auto rs = db.openTable("M");
    const std::string names[] = {"Campo7", "campo120", "CODICE", "Campo64"};
    double sum = 0;
    for (auto _ : state)
        for (const std::string& n : names)
            if (const Value* v = rs.field(n); v && v->isNumber())
                sum += v->toDouble();
    benchmark::DoNotOptimize(sum);
    rs.close();
    db.close();
    releaseIdleConnections();
    std::filesystem::remove(file);
}
BENCHMARK(BM_FieldByName);
