/*
 * Checks the SQL that selects air-conditioner models from the form's series list, and the
 * designation text built from the form's options. The query tests run the generated SQL on a small
 * catalogue made afresh for each test, so they check the rows and their order as well as the text.
 * The designation test needs only the form.
 */
#include "engine/querycdz.h"
#include "fakeform.h"
#include "platform/basic/regional.h"
#include "platform/dao/database.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class QueryCDZ : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The regional settings are global: they are saved before the change so that TearDown can
        // put them back for later tests.
        saved = platform::Regional::current();
        platform::Regional::setCurrent({',', '.'});
        db = platform::dao::createDatabase(dir.file("c.db"), "");
        // Row 1 goes in before row 3 but has the higher Indice, so insertion order cannot pass for
        // sorting. Row 5 differs by codSerie, and row 7 has the series that O'Hara would become if
        // cut at its quote.
        db.executeScript(R"(
            CREATE TABLE Condizionatori (Cod TEXT PRIMARY KEY, codSerie TEXT COLLATE NOCASE,
                Serie TEXT COLLATE NOCASE, TipoCompr TEXT, Indice LONG);
            INSERT INTO Condizionatori VALUES
              ('1', '00461000', 'VKB', 'S', 2), ('2', '00461000', 'VKA', 'S', 1),
              ('3', '00461000', 'VKB', 'S', 1), ('4', '00461000', 'VKD', 'S', 1),
              ('5', '00261000', 'VKA', 'S', 1), ('6', '00461000', 'O''Hara', 'S', 1),
              ('7', '00461000', 'O', 'S', 1);
        )");
        form.codice = "00461000";
        form.serieLista = {"VKA", "VKB", "VKC", "VKD", "VKE"};
        form.selezione = {false, true, false, true, false};
    }
    void TearDown() override { platform::Regional::setCurrent(saved); }

    std::vector<std::string> codici(const std::string& sql)
    {
        std::vector<std::string> r;
        auto rs = db.openQuery(sql);
        for (; !rs.eof(); rs.moveNext())
            r.push_back(rs.value("Cod").toString());
        return r;
    }

    // Members are destroyed in reverse order, so db goes before dir, whose folder holds its file.
    TempFolder dir;
    platform::Regional saved;
    platform::dao::Database db;
    FakeForm form;
};

} // namespace

TEST_F(QueryCDZ, SelectedSeriesInListOrder)
{
    const auto sql = getSQLCondizionatori(form);
    EXPECT_EQ(sql, "select * from condizionatori where codSerie = '00461000' and (Serie = 'VKB' or Serie = 'VKD') "
                   "order by Serie, TipoCompr, Indice");
    EXPECT_EQ(codici(sql), (std::vector<std::string>{"3", "1", "4"}));
}

TEST_F(QueryCDZ, RequiredCapacityTakesEverySeries)
{
    // With nothing selected, only a readable capacity yields a query, and it takes the listed
    // series: rows 6 and 7 stay out.
    form.selezione.assign(5, false);
    EXPECT_EQ(getSQLCondizionatori(form), "");
    form.pfnom.t = "12,5";
    EXPECT_EQ(codici(getSQLCondizionatori(form)), (std::vector<std::string>{"2", "3", "1", "4"}));
    // Unreadable, or a grouping mark where the box refuses it: no capacity.
    for (const char* t : {"abc", "12.5", "1.2.5"}) {
        form.pfnom.t = t;
        EXPECT_EQ(getSQLCondizionatori(form), "") << t;
    }
    // A valid capacity with no series listed still gives no query.
    form.serieLista.clear();
    form.selezione.clear();
    form.pfnom.t = "20";
    EXPECT_EQ(getSQLCondizionatori(form), "");
}

TEST_F(QueryCDZ, QuotesInNamesStayInsideTheirLiterals)
{
    form.serieLista = {"O'Hara"};
    form.selezione = {true};
    EXPECT_EQ(codici(getSQLCondizionatori(form)), (std::vector<std::string>{"6"}));
    form.serieLista = {"x' or '1'='1"};
    EXPECT_TRUE(codici(getSQLCondizionatori(form)).empty());
    form.serieLista = {"VKA"};
    // Unescaped, this code would close its literal and 1=1 would match every row.
    form.codice = "' or 1=1 or codSerie='";
    EXPECT_TRUE(codici(getSQLCondizionatori(form)).empty());
}

TEST_F(QueryCDZ, DesignationFollowsTheCheckedOptions)
{
    struct Caso {
        int refr, vers, cond;
        const char* sigla;
        const char* atteso;
    } casi[] = {
        {2, 1, 3, "C12", "VKA 08 Z E"},                // customer's condenser: no condenser part
        {0, 0, 0, "C12", "VKA 08 - C +VKT C12"},
        {1, 3, 6, "C30", "VKA 08 Y U +VKT SL (SL) C30"},
        {0, 2, 5, "", "VKA 08 - D +VKT (SV)"},          // empty condenser code: the caption alone
        {-1, -1, 4, "C12", "VKA 08"},
        {-1, 0, -1, "C12", "VKA 08 C"},
    };
    // An index of -1 leaves its part out. For 1, 3, 6 with C30, the parts are Y, U, +VKT SL (SL)
    // and the code.
    for (const auto& c : casi) {
        form.refr = c.refr;
        form.vers = c.vers;
        form.cond = c.cond;
        EXPECT_EQ(getDescrizioneCDZ(form, "VKA", "08", c.sigla), c.atteso);
    }
}
