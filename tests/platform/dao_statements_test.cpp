// The queries a connection keeps prepared: what is run again and again is
// prepared once, however many other texts pass through.
#include "platform/dao/database.h"
#include "platform/dao/statement.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform::dao;

namespace {

Database tabella(const TempFolder& dir)
{
    auto db = createDatabase(dir.file("Kept.db"), "k3y");
    db.executeScript(R"(
        CREATE TABLE T (A INTEGER PRIMARY KEY, B TEXT, C DOUBLE);
        INSERT INTO T VALUES (1, 'uno', 1.5), (2, 'due', 2.5), (3, 'tre', 3.5);
    )");
    return db;
}

// Statements prepared while `f` runs.
template <class F>
std::uint64_t preparati(F f)
{
    const std::uint64_t prima = statementsPrepared();
    f();
    return statementsPrepared() - prima;
}

} // namespace

// A look-up run between texts that are each run once (a sweep of the model
// queries of hundreds of series codes) stays prepared, and so do the texts
// run last.
TEST(KeptStatements, ALookUpStaysPreparedThroughASweepOfTextsRunOnce)
{
    TempFolder dir;
    auto db = tabella(dir);
    const auto unaVolta = [](int i) { return "SELECT B FROM T WHERE A = " + std::to_string(i % 3 + 1) + " AND " +
                                             std::to_string(i) + " = " + std::to_string(i); };
    const std::string lookUp = "SELECT C FROM T WHERE A = ?";
    std::uint64_t lookUpPreparati = 0;
    for (int giro = 0; giro < 2; ++giro)
        for (int i = 0; i < 600; ++i) {
            EXPECT_EQ(db.openQuery(unaVolta(i)).value(0).text(), std::string(i % 3 == 0 ? "uno" : i % 3 == 1 ? "due" : "tre"));
            lookUpPreparati += preparati([&] { EXPECT_EQ(db.openQuery(lookUp, {2}).value(0).real(), 2.5); });
        }
    EXPECT_EQ(lookUpPreparati, 1u);
    // The last 200 texts of the sweep are still there.
    EXPECT_EQ(preparati([&] {
                  for (int i = 400; i < 600; ++i)
                      db.openQuery(unaVolta(i));
              }),
              0u);
}

// Writing rows through a recordset prepares its statements (the row check,
// the write, the row read back) once, not at every row.
TEST(KeptStatements, RowWritesArePreparedOnce)
{
    TempFolder dir;
    auto db = tabella(dir);
    auto rs = db.openTable("T");
    rs.setIndex("PrimaryKey");
    const auto scrivi = [&](int a, double c) {
        rs.seek("=", {a});
        rs.edit();
        rs.set("C", c);
        rs.update();
    };
    scrivi(1, 10);
    EXPECT_EQ(preparati([&] {
                  for (int giro = 0; giro < 3; ++giro)
                      for (int a = 1; a <= 3; ++a)
                          scrivi(a, a * 10 + giro);
              }),
              0u);
    auto letto = db.openQuery("SELECT C FROM T ORDER BY A");
    for (double atteso : {12.0, 22.0, 32.0}) {
        EXPECT_EQ(letto.value(0).real(), atteso);
        letto.moveNext();
    }
    // In a transaction likewise, and a new row too.
    db.beginTrans();
    EXPECT_EQ(preparati([&] {
                  for (int a = 1; a <= 3; ++a)
                      scrivi(a, a);
              }),
              0u);
    rs.addNew();
    rs.set("A", 4);
    rs.set("B", "quattro");
    rs.update();
    EXPECT_EQ(preparati([&] {
                  rs.addNew();
                  rs.set("A", 5);
                  rs.set("B", "cinque");
                  rs.update();
              }),
              0u);
    db.commitTrans();
    EXPECT_EQ(db.openQuery("SELECT count(*) FROM T").value(0).toDouble(), 5);
}
