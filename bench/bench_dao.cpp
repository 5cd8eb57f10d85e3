// Cost of a seek on a kept table recordset, the inner step of every rating.
#include "platform/dao/database.h"

#include <benchmark/benchmark.h>
#include <filesystem>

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
