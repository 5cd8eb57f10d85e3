#include "engine/modellitenuti.h"
#include "platform/dao/statement.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <string>

using engine::ModelliTenuti;

namespace {

// A catalogue of 300 series codes of two models each.
class ModelliTenutiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = platform::dao::createDatabase(dir.file("m.db"), "");
        db.executeScript("CREATE TABLE Condizionatori (Cod TEXT PRIMARY KEY, codSerie TEXT, Indice SHORT);");
        db.beginTrans();
        for (int c = 0; c < codici; ++c)
            for (int m = 0; m < 2; ++m)
                db.execute("INSERT INTO Condizionatori VALUES (?, ?, ?)", {codice(c) + "-" + std::to_string(m), codice(c), m});
        db.commitTrans();
    }
    static std::string codice(int c) { return "S" + std::to_string(1000 + c); }
    static std::string query(int c)
    {
        return "select * from Condizionatori where codSerie = '" + codice(c) + "' order by Indice";
    }
    // The codes of the rows the query gives, from its first row.
    static std::string righe(platform::dao::Recordset& rs)
    {
        std::string s;
        for (; !rs.eof(); rs.moveNext())
            s += rs.value("Cod").text() + " ";
        return s;
    }

    static constexpr int codici = 300;
    TempFolder dir;
    platform::dao::Database db;
};

} // namespace

// A sweep of every code of a catalogue larger than any fixed number of
// queries, twice: each query is read from the file (and prepared) once.
TEST_F(ModelliTenutiTest, EveryQueryOfAWholeCatalogueIsReadOnceOverTwoSweeps)
{
    ModelliTenuti modelli("Condizionatori");
    const std::uint64_t preparati = platform::dao::statementsPrepared();
    for (int giro = 0; giro < 2; ++giro)
        for (int c = 0; c < codici; ++c)
            ASSERT_EQ(righe(*modelli.righe(db, query(c))), codice(c) + "-0 " + codice(c) + "-1 ") << giro << " " << c;
    EXPECT_EQ(modelli.letture(), codici);
    EXPECT_LE(platform::dao::statementsPrepared() - preparati, static_cast<std::uint64_t>(codici) + 5);
}

// What is kept holds at most twice the table's rows: past that the query
// asked for longest ago is read again, the others stay; a write to the
// table drops them all.
TEST_F(ModelliTenutiTest, KeptRowsAreBoundedByTheTableAndDroppedByAWrite)
{
    ModelliTenuti modelli("Condizionatori");
    // Each of these gives the whole table, 600 rows.
    const auto tutte = [](int k) { return "select * from Condizionatori where " + std::to_string(k) + " > 0 order by Cod"; };
    const struct {
        int k;
        long letture; // after asking for it
    } passi[] = {
        {1, 1}, {2, 2}, // 1200 rows: both kept
        {1, 2},         // kept, and now asked for after 2
        {3, 3},         // past 1200: 2 goes
        {1, 3},         // still kept
        {2, 4},         // read again; 3 goes
        {1, 4},
    };
    for (const auto& p : passi) {
        auto rs = modelli.righe(db, tutte(p.k));
        EXPECT_EQ(rs->recordCount(), 2 * codici) << p.k;
        EXPECT_EQ(rs->value("Cod").text(), codice(0) + "-0") << p.k;
        EXPECT_EQ(modelli.letture(), p.letture) << p.k;
    }

    // A write: every query is read again, and gives what the file holds.
    EXPECT_EQ(righe(*modelli.righe(db, query(7))), codice(7) + "-0 " + codice(7) + "-1 ");
    const long prima = modelli.letture();
    db.execute("UPDATE Condizionatori SET Indice = 1 - Indice WHERE codSerie = ?", {codice(7)});
    EXPECT_EQ(righe(*modelli.righe(db, query(7))), codice(7) + "-1 " + codice(7) + "-0 ");
    modelli.righe(db, tutte(1));
    EXPECT_EQ(modelli.letture(), prima + 2);
}
