// Price lists and catalogue look-ups, on databases of a temporary program folder.
#include "frame/core/globals.h"
#include "offers/listini.h"
#include "platform/basic/regional.h"
#include "platform/basic/settings.h"
#include "platform/basic/vberror.h"
#include "platform/dao/database.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

using namespace offers;

namespace {

// Each test starts on a fresh temporary folder in which SetUp builds three small databases: price
// lists, accessory and pump data, and drawing names. The look-ups under test take only codes and
// values, so they reach these files through the program folder and handles that SetUp puts in
// globals. TearDown closes the handles and restores the number format, which outlive the fixture
// object.
class Listini : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The trailing slash matters because file paths are built by appending to this string, as
        // the drawing paths expected below show.
        frame::percorsoApp = dir.path().string() + "/";
        // The decimal comma is fixed here because the text look-ups format with it: 10.3 must read
        // "10,3" on a machine with any locale.
        platform::Regional::setCurrent({',', '.'});
        const auto pw = platform::password(platform::PasswordSetting::Database);
        auto listino = platform::dao::createDatabase(dir.file("Listino.db"), pw);
        // Each row isolates one case: '1' is all Null, '3' and '4' end on a half, '5' fills all
        // ten columns, '6' is too large for a 32-bit integer and '7' holds text in a numeric
        // column.
        listino.executeScript(R"(
            CREATE TABLE ListinoCdz (Cod TEXT PRIMARY KEY COLLATE NOCASE, Versione_RR DOUBLE, Versione_H DOUBLE,
              Z DOUBLE, Cond_VJQ DOUBLE, Cond_VJQSL DOUBLE, Cond_VJQSSL DOUBLE, RegGiriVent DOUBLE, W_DC DOUBLE,
              ALNOSTD DOUBLE, "Versione R" DOUBLE);
            INSERT INTO ListinoCdz (Cod) VALUES ('1');
            INSERT INTO ListinoCdz (Cod, Z) VALUES ('2', 1500);
            INSERT INTO ListinoCdz (Cod, Versione_RR, "Versione R") VALUES ('3', 200, 0.5);
            INSERT INTO ListinoCdz (Cod, Versione_RR, ALNOSTD) VALUES ('4', 201, 0.5);
            INSERT INTO ListinoCdz (Cod, Versione_RR, Versione_H, Z, Cond_VJQ, Cond_VJQSL, Cond_VJQSSL, RegGiriVent,
              W_DC, ALNOSTD, "Versione R") VALUES ('5', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10.25);
            INSERT INTO ListinoCdz (Cod, Versione_RR) VALUES ('6', 3000000000);
            INSERT INTO ListinoCdz (Cod, Versione_RR, Z) VALUES ('7', 'n.d.', 100);
            CREATE TABLE Listino (Cod TEXT PRIMARY KEY COLLATE NOCASE, Base DOUBLE, HR DOUBLE, "HRT-P" DOUBLE,
              "HRT-S" DOUBLE, SL DOUBLE, SSL DOUBLE, Z DOUBLE, SP DOUBLE, PU DOUBLE, SPU DOUBLE);
            INSERT INTO Listino VALUES ('10', 100, 0.4, NULL, NULL, NULL, NULL, NULL, 0.5, 20, 30);
            INSERT INTO Listino VALUES ('11', 1000, 1, 2, 3, 4, 5, 6, 70, 80, 90);
        )");
        auto cat = platform::dao::createDatabase(dir.file("Refrigeratori.db"), pw);
        // BE1 has two rows at 7.1 with different currents, to show which one is taken, and a row
        // at 9 with a Null current. Both U1 rows share the power 2.25, so only Umidif tells them
        // apart.
        cat.executeScript(R"(
            CREATE TABLE BatteriaEL (CodBattEL TEXT COLLATE NOCASE, CodVideo TEXT, AssElet SINGLE, AssCorr SINGLE);
            INSERT INTO BatteriaEL VALUES ('BE1', 'a', 3, 4.5), ('BE1', 'b', 7.1, 10.3), ('BE1', 'c', 9, NULL),
                                          ('BE1', 'd', 7.1, 99);
            CREATE TABLE Umidificazione (CodUmidificatore TEXT COLLATE NOCASE, Umidif TEXT, AssElet SINGLE,
                                         AssCorr SINGLE);
            INSERT INTO Umidificazione VALUES ('U1', '3', 2.25, 3.3), ('U1', '5', 2.25, 5.5);
            CREATE TABLE CurvePompe (Cod TEXT PRIMARY KEY COLLATE NOCASE, a SINGLE, b SINGLE, c SINGLE, d SINGLE);
            INSERT INTO CurvePompe VALUES ('P1', 0.5, -2, 3, 150);
        )");
        // A row written through the data layer keeps the single-precision 7.1f.
        auto rs = cat.openTable("BatteriaEL");
        // Widened to double, 7.1f is about 7.0999999, while the SQL literal above is stored as
        // 7.1. BE1 and BE2 thus hold the same displayed power as two different numbers, and a
        // look-up has to find both.
        rs.addNew();
        rs.set("CodBattEL", "BE2");
        rs.set("AssElet", 7.1f);
        rs.set("AssCorr", 11.0f);
        rs.update();
        auto dis = platform::dao::createDatabase(dir.file("Disegni.db"), pw);
        dis.executeScript(R"(
            CREATE TABLE Unit_Disegni (Cod TEXT PRIMARY KEY COLLATE NOCASE, FileDisegno TEXT, FileDisegno2 TEXT);
            INSERT INTO Unit_Disegni VALUES ('D1', 'd1.dwg', 'd1_opz.dwg'), ('D2', NULL, 'x.dwg'),
              ('D3', '..\..\segreto.txt', '/etc/passwd');
        )");
        frame::dbDisegni = dis;
        frame::rsUnitDisegni = dis.openTable("Unit_Disegni");
        frame::rsUnitDisegni.setIndex("PrimaryKey");
    }
    void TearDown() override
    {
        // The recordset goes before its database, and both while dir still exists, since members
        // are destroyed only after TearDown.
        frame::rsUnitDisegni.close();
        frame::dbDisegni.close();
        platform::Regional::useSystemLocale();
    }
    TempFolder dir;
};

} // namespace

TEST_F(Listini, AirConditionerPriceSumsTenColumnsRoundingHalfToEven)
{
    // Null and text count as 0, so '7' gives 100. Halves go to the even neighbour: 200 + 0.5 gives
    // 200, 201 + 0.5 gives 202. Code '5' sums to 55.25 and gives 55.
    const struct {
        const char* cod;
        double price;
    } cases[] = {{"missing", 0}, {"1", 0}, {"2", 1500}, {"3", 200}, {"4", 202}, {"5", 55}, {"7", 100}};
    for (const auto& c : cases)
        EXPECT_EQ(getPrezzoListinoCdz(c.cod), c.price) << c.cod;
    try {
        // 3000000000 is above 2147483647, so the call must throw; reaching the next line is itself
        // a failure.
        getPrezzoListinoCdz("6");
        ADD_FAILURE() << "no overflow";
    } catch (const platform::VbError& e) {
        EXPECT_EQ(e.code(), platform::VbError::Overflow);
    }
}

TEST_F(Listini, ChillerPriceAddsTheColumnOfTheVersionEnding)
{
    // The columns from Base to Z are summed and rounded first, then the version's column is added
    // and the result rounded again. For '10' with " SI" a single rounding of 100.9 would give 101,
    // not 100. Code '11' has a base sum of 1021, to which " SP" adds 70, " PU" 80 and " SPU" 90.
    const struct {
        const char* cod;
        const char* versione;
        int price;
    } cases[] = {
        {"10", "", 100},       {"10", " SI", 100}, // 100.4 -> 100, then 100.5 -> 100
        {"10", " PS", 120},    {"10", " SI+PS", 130}, {"10", "SI", 100}, {"10", " si", 100},
        {"10", " SPU", 130},   {"11", " SP", 1091},   {"11", " PU", 1101},  {"11", " SPU", 1111},
        {"missing", " SI", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getPrezzoListinoRefrigeratore(c.cod, c.versione), c.price) << c.cod << "[" << c.versione << "]";

    // A price list without the SPU column adds 0 for " SPU".
    auto db = platform::dao::Database::open(dir.file("Listino.mdb"), platform::password(platform::PasswordSetting::Database));
    // CREATE TABLE AS SELECT does not carry over the primary key, so the rows pass through L2 into
    // a table declared again with its key.
    db.executeScript("CREATE TABLE L2 AS SELECT Cod, Base, HR, \"HRT-P\", \"HRT-S\", SL, SSL, Z, SP, PU FROM Listino;"
                     "DROP TABLE Listino; CREATE TABLE Listino (Cod TEXT PRIMARY KEY COLLATE NOCASE, Base DOUBLE, "
                     "HR DOUBLE, \"HRT-P\" DOUBLE, \"HRT-S\" DOUBLE, SL DOUBLE, SSL DOUBLE, Z DOUBLE, SP DOUBLE, PU DOUBLE);"
                     "INSERT INTO Listino SELECT * FROM L2;");
    EXPECT_EQ(getPrezzoListinoRefrigeratore("11", " SPU"), 1021);
}

TEST_F(Listini, DrawingPathsAcceptPlainNamesOnly)
{
    const std::string disegni = dir.path().string() + "/Archivi/Disegni/";
    EXPECT_EQ(getPathDisegno("D1", "STD"), disegni + "d1.dwg");
    EXPECT_EQ(getPathDisegno("d1", "OPZ"), disegni + "d1_opz.dwg");
    EXPECT_EQ(getPathDisegno("D1", "std"), disegni + "d1_opz.dwg"); // the mode's case counts
    // The first drawing name of D2 is Null; the second one is not used in its place.
    EXPECT_EQ(getPathDisegno("D2", "STD"), "-");
    // Names that carry folder parts, relative or absolute, give the same "-" as a missing drawing.
    EXPECT_EQ(getPathDisegno("D3", "STD"), "-");
    EXPECT_EQ(getPathDisegno("D3", "OPZ"), "-");
    EXPECT_EQ(getPathDisegno("nessuno", "STD"), "-");
}

TEST_F(Listini, AccessoryCurrentsMatchThePowerAsItShows)
{
    EXPECT_FLOAT_EQ(getCorrenteBattEl("BE1", 7.1f), 10.3f); // first row of two
    EXPECT_EQ(getCorrenteBattElTesto("be1", 7.1f), "10,3");
    EXPECT_FLOAT_EQ(getCorrenteBattEl("BE2", 7.1f), 11.0f);
    // A power that no row shows gives 0; the nearest row, 7.1, is not taken.
    EXPECT_EQ(getCorrenteBattEl("BE1", 7.0f), 0.0f);
    EXPECT_EQ(getCorrenteBattElTesto("BE1", 7.0f), "0");
    EXPECT_EQ(getCorrenteBattEl("BE1", 9.0f), 0.0f); // Null current
    EXPECT_EQ(getCorrenteBattElTesto("BE1", 9.0f), "0");
    EXPECT_FLOAT_EQ(getCorrenteUmidificatore("U1", "5", 2.25f), 5.5f);
    EXPECT_EQ(getCorrenteUmidificatore("U1", "4", 2.25f), 0.0f);
    // The whole string, quotes included, is compared as a code, so it matches no row and gives 0.
    EXPECT_EQ(getCorrenteUmidificatore("U1' OR '1'='1", "5", 2.25f), 0.0f);
}

TEST_F(Listini, PumpHeadFromItsCurve)
{
    EXPECT_DOUBLE_EQ(getPrevalenzaPompa(0, "P1"), 150);
    // The curve is a cubic in the flow, a to d from the highest power down: 4 - 8 + 6 + 150 = 152.
    EXPECT_DOUBLE_EQ(getPrevalenzaPompa(2, "P1"), 0.5 * 8 - 2 * 4 + 3 * 2 + 150);
    // An unknown pump gives 0.
    EXPECT_DOUBLE_EQ(getPrevalenzaPompa(2, "P9"), 0);
}

// The currency is the list's own: what its table Valuta states, nothing for
// a list that states none.
TEST_F(Listini, TheCurrencyIsTheOneTheListStates)
{
    EXPECT_EQ(getValutaListino(), "");
    const auto listino = frame::apriDatabase("Listino.mdb");
    listino.executeScript("CREATE TABLE Valuta (Valuta TEXT NOT NULL);");
    // A Valuta table without rows counts as no currency, just as a missing table does.
    EXPECT_EQ(getValutaListino(), "");
    listino.executeScript("INSERT INTO Valuta VALUES ('CHF');");
    EXPECT_EQ(getValutaListino(), "CHF");
}

// The currency table and its field are found by name in any letter case, as
// every other name of the data layer.
TEST_F(Listini, TheCurrencyTableIsFoundInAnyCase)
{
    const auto listino = frame::apriDatabase("Listino.mdb");
    for (const char* nome : {"valuta", "VALUTA", "vAlUtA"}) {
        SCOPED_TRACE(nome);
        listino.executeScript(std::string("CREATE TABLE ") + nome + " (" + nome + " TEXT NOT NULL);" +
                              "INSERT INTO " + nome + " VALUES ('CHF');");
        EXPECT_EQ(getValutaListino(), "CHF");
        // SQLite treats the three spellings as one table name, so the next CREATE TABLE would fail
        // without this drop.
        listino.executeScript(std::string("DROP TABLE ") + nome + ";");
    }
}
