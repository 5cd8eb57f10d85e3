#include "platform/dao/daoerror.h"
#include "platform/dao/database.h"
#include "platform/dao/datarun.h"
#include "platform/dao/quietfile.h"
#include "support/contenutofile.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

using namespace platform::dao;

namespace {

const char* kKey = "k3y";

// A table with a two-field key (Miscela, T), a second index and a mix of types.
Database sample(const TempFolder& dir)
{
    auto db = createDatabase(dir.file("Sample.db"), kKey);
    db.executeScript(R"(
        CREATE TABLE PropMiscele (Miscela TEXT COLLATE NOCASE, T DOUBLE, P SINGLE, Nota TEXT,
                                  Attivo BOOLEAN, PRIMARY KEY (Miscela, T));
        CREATE INDEX "PropMiscele.Pressione" ON PropMiscele (Miscela, P);
        INSERT INTO PropMiscele VALUES ('R22', 0, 4.98, 'a', 1), ('R22', 10, 6.81, NULL, 0),
                                       ('R22', 20, 9.10, 'c', NULL), ('R407C', 0, 5.5, 'd', 1),
                                       ('R407C', 10, 7.4, 'e', 1);
    )");
    return db;
}

} // namespace

TEST(Dao, SeekOnCompositeKeyWithEachComparison)
{
    TempFolder dir;
    auto db = sample(dir);
    auto rs = db.openTable("propmiscele");
    rs.setIndex("Primarykey");

    struct Case {
        const char* cmp;
        std::vector<Value> key;
        bool match;
        const char* miscela;
        double t;
    };
    const Case cases[] = {
        {"=", {"r22", 10}, true, "R22", 10},
        {"=", {"R22", 5}, false, "", 0},
        {">=", {"R22", 5}, true, "R22", 10},
        {">=", {"R22", 25}, true, "R407C", 0},
        {">", {"R22", 10}, true, "R22", 20},
        {">", {"R407C", 10}, false, "", 0},
        {"<=", {"R22", 15}, true, "R22", 10},
        {"<", {"R22", 10}, true, "R22", 0},
        {"<", {"R22", 0}, false, "", 0},
        {"=", {"R407C"}, true, "R407C", 0},  // partial key: first row of the group
        {">", {"R22"}, true, "R407C", 0},    // partial key: past the whole group
        {"<=", {"R22"}, true, "R22", 20},     // partial key: last row of the group
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cmp) + " " + c.key[0].toString());
        rs.seek(c.cmp, c.key);
        EXPECT_EQ(rs.noMatch(), !c.match);
        if (c.match) {
            EXPECT_EQ(rs.value("Miscela").text(), c.miscela);
            EXPECT_EQ(rs.value("T").toDouble(), c.t);
        } else {
            EXPECT_FALSE(rs.hasCurrent());
            EXPECT_THROW(rs.value("T"), DaoError);
        }
    }
}

TEST(Dao, SecondIndexAndNumberAgainstTextKey)
{
    TempFolder dir;
    auto db = sample(dir);
    auto rs = db.openTable("PropMiscele");
    rs.setIndex("PRESSIONE");
    rs.seek(">=", {"R22", 7.0});
    ASSERT_FALSE(rs.noMatch());
    EXPECT_FLOAT_EQ(rs.value("p").toDouble(), 9.10f);
    // A key given as text finds a numeric column's value.
    rs.setIndex("PrimaryKey");
    rs.seek("=", {"R22", "20"});
    EXPECT_FALSE(rs.noMatch());
    EXPECT_THROW(rs.setIndex("Nessuno"), DaoError);
}

TEST(Dao, NavigationAtBothEnds)
{
    TempFolder dir;
    auto db = sample(dir);
    auto rs = db.openTable("PropMiscele");
    rs.setIndex("PrimaryKey");
    EXPECT_EQ(rs.recordCount(), 5);
    EXPECT_FALSE(rs.bof());
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    EXPECT_FALSE(rs.hasCurrent());
    EXPECT_THROW(rs.movePrevious(), DaoError);
    rs.moveLast();
    EXPECT_EQ(rs.value("Nota").text(), "e");
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.moveNext(), DaoError);
    rs.moveFirst();
    int n = 0;
    for (; !rs.eof(); rs.moveNext())
        ++n;
    EXPECT_EQ(n, 5);
}

TEST(Dao, FieldsByNameAndPositionWithTypesAndNull)
{
    TempFolder dir;
    auto db = sample(dir);
    auto rs = db.openTable("PropMiscele");
    ASSERT_EQ(rs.fieldCount(), 5);
    EXPECT_EQ(rs.fieldName(0), "Miscela");
    EXPECT_EQ(rs.fieldType(0), FieldType::Text);
    EXPECT_EQ(rs.fieldType(1), FieldType::Double);
    EXPECT_EQ(rs.fieldType(2), FieldType::Single);
    EXPECT_EQ(rs.fieldType(4), FieldType::Boolean);
    EXPECT_EQ(rs.fieldIndex("NOTA"), 3);
    EXPECT_EQ(rs.fieldIndex("Manca"), -1);
    // Stored order: the second row has a null note; booleans read -1 / 0.
    EXPECT_EQ(rs.value("attivo").integer(), -1);
    rs.moveNext();
    EXPECT_TRUE(rs.value(3).isNull());
    EXPECT_EQ(rs.value("Attivo").integer(), 0);
    // Single columns hold single-precision values.
    EXPECT_EQ(rs.value("P").real(), static_cast<double>(6.81f));
    EXPECT_THROW(rs.value("Manca"), DaoError);

    // Read in place: the same values and types, nothing for what is not there.
    FieldType tipo = FieldType::Text;
    ASSERT_NE(rs.field("p", &tipo), nullptr);
    EXPECT_EQ(*rs.field("p"), rs.value("P"));
    EXPECT_EQ(tipo, FieldType::Single);
    EXPECT_TRUE(rs.field("NOTA")->isNull());
    EXPECT_EQ(rs.field("Manca"), nullptr);
    const int nota = rs.fieldIndex("Nota");
    EXPECT_EQ(rs.field(rs.fieldIndex("P")), rs.field("p"));
    EXPECT_EQ(rs.field(-1), nullptr);
    EXPECT_EQ(rs.field(rs.fieldCount()), nullptr);
    rs.edit();
    rs.set("Nota", "in modifica");
    EXPECT_EQ(rs.field("Nota")->text(), "in modifica");
    EXPECT_EQ(rs.field(nota)->text(), "in modifica");
    rs.cancelUpdate();
    rs.moveLast();
    rs.moveNext();
    EXPECT_EQ(rs.field("Miscela"), nullptr);
    EXPECT_EQ(rs.field(0), nullptr);
    EXPECT_EQ(Recordset().field("Miscela"), nullptr);
    EXPECT_EQ(Recordset().field(0), nullptr);
}

// Field names match without regard to the case of ASCII letters, wherever
// in a long name the letters differ, and only so: signs one bit apart from
// each other ('[' and '{', '@' and '`'), accented capitals and the first of
// two fields of one name.
TEST(Dao, FieldNamesMatchWithoutRegardToLetterCaseOnly)
{
    TempFolder dir;
    auto db = createDatabase(dir.file("Nomi.db"), kKey);
    db.executeScript(R"(CREATE TABLE N ("PotenzaFrigoriferaNominale" DOUBLE, "Potenza[kW]" DOUBLE, "Potenza{kW}" DOUBLE,
                                        "Q@" DOUBLE, "Portata_m³" DOUBLE, "Ària" DOUBLE, "x" DOUBLE, "Abcdefgh" DOUBLE);
                        INSERT INTO N VALUES (0, 1, 2, 3, 4, 5, 6, 7);)");
    auto tabella = db.openTable("N");
    auto query = db.openQuery("SELECT *, 8 AS X FROM N");
    const struct {
        const char* nome;
        int posizione;
    } casi[] = {
        {"PotenzaFrigoriferaNominale", 0}, {"POTENZAFRIGORIFERANOMINALE", 0}, {"potenzafrigoriferanominalE", 0},
        {"PotenzaFrigoriferaNominali", -1}, {"PotenzaFrigoriferaNominal", -1}, {"potenza[KW]", 1},
        {"POTENZA{kw}", 2},  {"Potenza{kW]", -1}, {"Q@", 3}, {"q`", -1}, {"PORTATA_M³", 4},
        {"Ària", 5}, {"ÀRIA", 5}, {"ària", -1}, {"X", 6}, {"ABCDEFGH", 7}, {"abcdefgh", 7}, {"", -1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(tabella.fieldIndex(c.nome), c.posizione);
        EXPECT_EQ(query.fieldIndex(c.nome), c.posizione); // "X" names the first of the two
        if (c.posizione >= 0) {
            ASSERT_NE(tabella.field(c.nome), nullptr);
            EXPECT_EQ(tabella.field(c.nome)->toDouble(), c.posizione);
        } else {
            EXPECT_EQ(tabella.field(c.nome), nullptr);
        }
    }
}

// Text keys order as their bytes with ASCII capitals lowered, whatever the
// length and wherever the first difference lies (inside or past the first
// eight bytes, on a sign between the capitals and the small letters, on a
// byte of a UTF-8 letter).
TEST(Dao, TextKeysOrderByTheirLoweredBytes)
{
    const std::vector<std::string> testi = {
        "", "a", "A", "_", "[", "`", "{", "z", "Z", "abcdefg", "ABCDEFGH", "abcdefgh", "abcdefgi", "abcdefgH_",
        "abcdefgh[", "ABCDEFGHa", "abcdefghijklmnop", "ABCDEFGHIJKLMNOQ", "abcdefghijklmnopq", "BED-4R-12", "bed-4r-12",
        "BED-4R-1", "bed_4r", "città", "CITTÀ", "cittÀ", "Città", "R410A", "r410a", "R407C", "R32", "R32 ", "R32\x7f",
        "aaaaaaaaZaaaaaaa", "aaaaaaaazaaaaaab", "aaaaaaaa\xc3\xa0", "aaaaaaaa\xc3\x80", "bbcdefga", "Abcdefgz",
        "abcdefgh_bcdefga", "abcdefghAbcdefgz", "\xc3\xa0" "bcdefga", "\xc3\x80" "bcdefgz",
    };
    auto riferimento = [](const std::string& a, const std::string& b) {
        auto basso = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (basso(a[i]) != basso(b[i]))
                return basso(a[i]) < basso(b[i]) ? -1 : 1;
        return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
    };
    for (const std::string& a : testi)
        for (const std::string& b : testi)
            EXPECT_EQ(compareKeys(Value(a), Value(b)), riferimento(a, b)) << '"' << a << "\" and \"" << b << '"';
}

TEST(Dao, FileNamesResolveWithoutRegardToCase)
{
    TempFolder dir;
    sample(dir).close();
    releaseIdleConnections();
    EXPECT_EQ(resolveDatabaseFile(dir.file("SAMPLE.mdb")), dir.file("Sample.db"));
    EXPECT_EQ(resolveDatabaseFile(dir.file("sample.db")), dir.file("Sample.db"));
    EXPECT_EQ(resolveDatabaseFile(dir.file("Altro.mdb")), "");
    EXPECT_NO_THROW(Database::open(dir.file("sample.MDB"), kKey));
    EXPECT_THROW(Database::open(dir.file("Altro.mdb"), kKey), DaoError);
}

TEST(Dao, WrongPasswordIsAClearError)
{
    TempFolder dir;
    sample(dir).close();
    releaseIdleConnections();
    try {
        Database::open(dir.file("Sample.db"), "sbagliata");
        FAIL() << "opened with a wrong password";
    } catch (const DaoError& e) {
        EXPECT_NE(std::string(e.what()).find("password"), std::string::npos);
    }
    // Also while the file is open with the right one.
    auto db = Database::open(dir.file("Sample.db"), kKey);
    EXPECT_THROW(Database::open(dir.file("Sample.db"), "sbagliata"), DaoError);
}

TEST(Dao, PlainFileOpensWithAnyPassword)
{
    TempFolder dir;
    createDatabase(dir.file("Plain.db"), "").executeScript("CREATE TABLE X (a LONG)");
    releaseIdleConnections();
    auto db = Database::open(dir.file("plain.mdb"), "58vqm42");
    EXPECT_EQ(db.openTable("X").recordCount(), 0);
}

TEST(Dao, WritesSurviveReopeningAndShowThroughOtherHandles)
{
    TempFolder dir;
    {
        auto db = sample(dir);
        auto kept = db.openTable("PropMiscele");
        kept.setIndex("PrimaryKey");
        kept.seek("=", {"R22", 10});

        auto other = Database::open(dir.file("Sample.db"), kKey);
        auto rs = other.openTable("PropMiscele");
        rs.addNew();
        rs.set("Miscela", "R134a");
        rs.set("T", 0);
        rs.set("Nota", "it's new");
        rs.update();
        rs.setIndex("PrimaryKey");
        rs.seek("=", {"R22", 10});
        rs.edit();
        rs.set("Nota", "changed");
        rs.update();
        EXPECT_EQ(rs.value("Nota").text(), "changed"); // stays on the edited row

        // The kept recordset sees both writes and keeps its row.
        EXPECT_EQ(kept.value("Nota").text(), "changed");
        EXPECT_EQ(kept.recordCount(), 6);
    }
    releaseIdleConnections();
    auto db = Database::open(dir.file("Sample.db"), kKey);
    auto rs = db.openTable("PropMiscele");
    rs.setIndex("PrimaryKey");
    rs.seek("=", {"R134A", 0});
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs.value("Nota").text(), "it's new");
}

TEST(Dao, DeleteLeavesNoCurrentRecordUntilTheNextMove)
{
    TempFolder dir;
    auto db = sample(dir);
    auto rs = db.openTable("PropMiscele");
    rs.setIndex("PrimaryKey");
    rs.seek("=", {"R22", 10});
    rs.deleteRecord();
    EXPECT_FALSE(rs.hasCurrent());
    rs.moveNext();
    EXPECT_EQ(rs.value("T").toDouble(), 20);
    EXPECT_EQ(rs.recordCount(), 4);
}

TEST(Dao, RolledBackTransactionLeavesNothing)
{
    TempFolder dir;
    auto db = sample(dir);
    auto rs = db.openTable("PropMiscele");
    db.beginTrans();
    db.execute("DELETE FROM PropMiscele WHERE Miscela = ?", {"R22"});
    EXPECT_EQ(rs.recordCount(), 2);
    db.rollback();
    EXPECT_EQ(rs.recordCount(), 5);
    db.beginTrans();
    db.execute("DELETE FROM PropMiscele WHERE Miscela = ?", {"R407C"});
    db.commitTrans();
    EXPECT_EQ(rs.recordCount(), 3);
}

TEST(Dao, ParametersHoldQuotesAsPlainText)
{
    TempFolder dir;
    auto db = sample(dir);
    const std::string hostile = "x' OR '1'='1";
    db.execute("INSERT INTO PropMiscele (Miscela, T, Nota) VALUES (?, ?, ?)", {hostile, 1, "l'offerta \"A\""});
    auto q = db.openQuery("SELECT * FROM PropMiscele WHERE Miscela = ?", {hostile});
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.value("Nota").text(), "l'offerta \"A\"");
    q.moveNext();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(db.openQuery("SELECT * FROM PropMiscele WHERE Miscela = ?", {"x"}).recordCount(), 0);
}

TEST(Dao, DynasetRowsAreEditable)
{
    TempFolder dir;
    auto db = sample(dir);
    auto d = db.openDynaset("propmiscele", "Miscela = ?", {"R407C"}, "T");
    ASSERT_EQ(d.recordCount(), 2);
    d.edit();
    d.set("nota", "upd");
    d.update();
    EXPECT_EQ(d.value("Nota").text(), "upd");
    auto rs = db.openTable("PropMiscele");
    rs.setIndex("PrimaryKey");
    rs.seek("=", {"R407C", 0});
    EXPECT_EQ(rs.value("Nota").text(), "upd");
    EXPECT_THROW(db.openQuery("SELECT 1").addNew(), DaoError);
}

TEST(Dao, TableNamesIncludeSystemTables)
{
    TempFolder dir;
    auto db = sample(dir);
    const auto names = db.tableNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "PropMiscele"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "sqlite_master"), names.end());
    EXPECT_THROW(db.openTable("Manca"), DaoError);
}

namespace {

// Rows of table T as a recordset walks them, and as a fresh query orders them.
std::vector<std::string> percorso(Recordset& rs)
{
    std::vector<std::string> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.push_back(rs.value("A").toString() + "/" + rs.value("B").toString() + "/" + rs.value("C").toString());
    return out;
}

std::vector<std::string> letturaFresca(const Database& db, const std::string& ordine)
{
    std::vector<std::string> out;
    auto q = db.openQuery("SELECT A, B, C FROM T ORDER BY " + ordine);
    for (; !q.eof(); q.moveNext())
        out.push_back(q.value("A").toString() + "/" + q.value("B").toString() + "/" + q.value("C").toString());
    return out;
}

void percorsiDopoScritture(int righeIniziali, int passi);

} // namespace

// A row written is put into the table copy in its place, without reading the
// table again: after any mix of additions, edits of key fields and deletions
// every index walks the rows as a fresh read orders them, the stored defaults
// are in the copy, and a recordset kept on another handle stays on its row.
// A large table, copied keys only, keeps to the same rules, and its rows
// read as another program left them.
TEST(Dao, TableCopyFollowsEveryRowWritten)
{
    for (const int grande : {0, 2500})
        percorsiDopoScritture(grande, grande ? 60 : 300);
}

TEST(Dao, AKeysOnlyCopyReadsRowsAsAnotherProgramLeftThem)
{
    TempFolder dir;
    const std::string file = dir.file("Grande.db");
    {
        auto db = createDatabase(file, kKey);
        db.executeScript("CREATE TABLE T (A TEXT COLLATE NOCASE, B LONG, C TEXT, PRIMARY KEY (A, B))");
        db.beginTrans();
        for (int i = 0; i < 2500; ++i)
            db.execute("INSERT INTO T VALUES (?, ?, 'c')", {"a" + std::to_string(i / 10), i % 10});
        db.commitTrans();
    }
    releaseIdleConnections();
    auto db = Database::open(file, kKey);
    auto rs = db.openTable("T");
    rs.setIndex("PrimaryKey");
    rs.seek("=", {"A7", 3});
    ASSERT_FALSE(rs.noMatch());
    // Another program (a second name of the same file) changes the row first read now.
    std::filesystem::create_hard_link(file, dir.file("Altro.db"));
    Database::open(dir.file("Altro.db"), kKey).execute("UPDATE T SET C = 'altro' WHERE A = 'a7' AND B = 3");
    EXPECT_EQ(rs.value("C").text(), "altro");
    EXPECT_EQ(rs.value("A").text(), "a7");
    rs.moveNext();
    EXPECT_EQ(rs.value("B").integer(), 4);
}

// After another program wrote, a seek for one row is answered by the file
// and the copy is read again only when the recordset moves: the row found,
// edited, added or rolled back reads as the file holds it, and the walk that
// follows matches a fresh read.
TEST(Dao, ASeekAfterAnotherProgramWroteFindsTheFileAsItIs)
{
    TempFolder dir;
    const std::string file = dir.file("Due.db");
    {
        auto db = createDatabase(file, kKey);
        db.executeScript("CREATE TABLE T (A TEXT COLLATE NOCASE, B TEXT COLLATE NOCASE, C TEXT, PRIMARY KEY (A, B));"
                         "INSERT INTO T VALUES ('a', '1', 'c1'), ('a', '2', 'c2'), ('a', '3', 'c3'), ('b', '1', 'c4');");
    }
    std::filesystem::create_hard_link(file, dir.file("Altro.db"));
    auto db = Database::open(file, kKey);
    auto altro = Database::open(dir.file("Altro.db"), kKey);
    db.openTable("T"); // the copy, read before the other program writes
    altro.execute("INSERT INTO T VALUES ('x', '1', 'nuova')");
    altro.execute("DELETE FROM T WHERE A = 'a' AND B = '2'");
    altro.execute("UPDATE T SET C = 'altro' WHERE A = 'a' AND B = '3'");

    auto rs = db.openTable("T");
    rs.setIndex("PrimaryKey");
    rs.seek("=", {"X", "1"});
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs.value("C").text(), "nuova");
    rs.seek("=", {"a", "2"});
    EXPECT_TRUE(rs.noMatch());
    EXPECT_FALSE(rs.hasCurrent());

    rs.seek("=", {"A", "3"});
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs.value("C").text(), "altro");
    db.beginTrans();
    rs.edit();
    rs.set("C", "annullata");
    rs.update();
    EXPECT_EQ(rs.value("C").text(), "annullata");
    db.rollback();
    EXPECT_EQ(rs.value("C").text(), "altro");

    altro.execute("UPDATE T SET C = 'ancora' WHERE A = 'a' AND B = '3'");
    rs = db.openTable("T"); // as a save opens it
    rs.setIndex("PrimaryKey");
    rs.seek("=", {"a", "3"});
    EXPECT_EQ(rs.value("C").text(), "ancora");
    altro.execute("UPDATE T SET C = 'dopo' WHERE A = 'a' AND B = '3'");
    EXPECT_EQ(rs.value("C").text(), "dopo");
    rs.edit();
    rs.set("C", "mia");
    rs.update();
    rs.addNew();
    rs.set("A", "c");
    rs.set("B", "1");
    rs.update();
    EXPECT_EQ(rs.value("C").text(), "mia"); // an addition leaves the current row where it was
    rs.moveNext();
    EXPECT_EQ(rs.value("A").text(), "b");
    EXPECT_EQ(percorso(rs), letturaFresca(db, "A, B"));
    EXPECT_EQ(percorso(rs), (std::vector<std::string>{"a/1/c1", "a/3/mia", "b/1/c4", "c/1/", "x/1/nuova"}));

    altro.execute("INSERT INTO T VALUES ('z', '1', 'c'), ('z', '2', 'c')");
    rs = db.openTable("T");
    rs.setIndex("PrimaryKey");
    rs.seek("=", {"q", "1"});
    EXPECT_TRUE(rs.noMatch());
    EXPECT_TRUE(rs.eof()); // in the fresh copy too, which holds more rows
}

namespace {

void percorsiDopoScritture(int righeIniziali, int passi)
{
    SCOPED_TRACE(righeIniziali);
    TempFolder dir;
    auto db = createDatabase(dir.file("Passi.db"), kKey);
    db.executeScript("CREATE TABLE T (A TEXT COLLATE NOCASE, B LONG, C TEXT DEFAULT 'd', PRIMARY KEY (A, B));"
                     "CREATE INDEX \"T.PerC\" ON T (C);"
                     "INSERT INTO T VALUES ('z', 0, 'tenuta');");
    db.beginTrans();
    for (int i = 0; i < righeIniziali; ++i)
        db.execute("INSERT INTO T VALUES (?, ?, ?)", {"q" + std::to_string(i % 97), i, std::to_string(i % 13)});
    db.commitTrans();
    auto rs = db.openTable("T");
    rs.setIndex("PrimaryKey");
    auto kept = Database::open(dir.file("Passi.db"), kKey).openTable("T");
    kept.setIndex("PerC");
    kept.seek("=", {"tenuta"});
    auto perC = db.openTable("T");
    perC.setIndex("PerC");

    unsigned seme = 7;
    auto caso = [&](unsigned n) {
        seme = seme * 1103515245u + 12345u;
        return (seme >> 16) % n;
    };
    db.beginTrans(); // one commit: the test is about the copy, not the disk
    for (int passo = 0; passo < passi; ++passo) {
        SCOPED_TRACE(passo);
        const std::string a(1, static_cast<char>('a' + caso(5)));
        const int b = static_cast<int>(caso(8));
        rs.seek("=", {a, b});
        if (rs.noMatch()) {
            rs.addNew();
            rs.set("A", a);
            rs.set("B", b);
            if (caso(2))
                rs.set("C", std::to_string(caso(4)));
            rs.update();
        } else if (caso(3) == 0) {
            rs.deleteRecord();
            EXPECT_FALSE(rs.hasCurrent());
        } else {
            rs.edit();
            rs.set("C", std::to_string(caso(4)));
            if (caso(4) == 0)
                rs.set("B", b + 100 * (passo + 1)); // the key moves
            rs.update();
            EXPECT_EQ(rs.value("A").text(), a); // stays on the edited row
        }
        ASSERT_EQ(kept.value("A").text(), "z");
        ASSERT_EQ(percorso(rs), letturaFresca(db, "A COLLATE NOCASE, B, rowid"));
        ASSERT_EQ(percorso(perC), letturaFresca(db, "C, rowid"));
    }
    db.commitTrans();
    EXPECT_EQ(percorso(kept), letturaFresca(db, "C, rowid"));
}

} // namespace

// A save costs the same whatever the table holds: the copy is not read again.
TEST(Dao, WritingARowDoesNotDependOnTheTableSize)
{
    TempFolder dir;
    auto costo = [&](const std::string& nome, int righe) {
        auto db = createDatabase(dir.file(nome), kKey);
        db.executeScript("CREATE TABLE T (A TEXT COLLATE NOCASE, B LONG, C TEXT, D DOUBLE, E TEXT, PRIMARY KEY (A, B))");
        db.beginTrans();
        for (int i = 0; i < righe; ++i)
            db.execute("INSERT INTO T VALUES (?, ?, ?, ?, ?)",
                       {"offerta " + std::to_string(i / 10), i % 10, std::string(200, 'x'), i * 0.5, "e"});
        db.commitTrans();
        auto rs = db.openTable("T");
        rs.setIndex("PrimaryKey");
        // Inside one transaction, so that the disk's flushes, which cost the
        // same at any size, do not hide the cost of keeping the copy.
        std::vector<double> tempi;
        db.beginTrans();
        for (int i = 0; i < 15; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            rs.addNew();
            rs.set("A", "nuova");
            rs.set("B", i);
            rs.set("C", std::string(200, 'y'));
            rs.update();
            rs.seek("=", {"nuova", i});
            rs.edit();
            rs.set("D", 1.5);
            rs.update();
            tempi.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        db.commitTrans();
        std::nth_element(tempi.begin(), tempi.begin() + 7, tempi.end());
        return tempi[7];
    };
    const double piccola = costo("Piccola.db", 100);
    const double grande = costo("Grande.db", 5000);
    EXPECT_LT(grande, 5 * piccola + 0.001) << "100 rows: " << piccola * 1e3 << " ms, 5000 rows: " << grande * 1e3 << " ms";
}

// Outside a transaction, an edit or a deletion of a row that another program
// has since deleted, given other keys, or deleted and given its row id to a
// row of its own, fails and writes nothing; a change of another field alone
// leaves it the row that was read. Table and dynaset recordsets alike, on a
// small table copied whole and a large one copied by its keys, alone
// or in a transaction begun after the other program's write (which reads the
// table afresh).
TEST(Dao, AWriteFailsWhenAnotherProgramRemovedItsRow)
{
    for (const int righe : {3, 2500}) {
    TempFolder modelli;
    const std::string modello = modelli.file("Righe.db");
    createDatabase(modello, kKey).executeScript(
        "CREATE TABLE T (A TEXT COLLATE NOCASE, B LONG, C TEXT, PRIMARY KEY (A, B));"
        "INSERT INTO T VALUES ('a', 1, 'c'), ('b', 2, 'c');");
    {
        auto riempi = Database::open(modello, kKey);
        riempi.beginTrans();
        for (int i = 3; i < righe; ++i)
            riempi.execute("INSERT INTO T VALUES ('f', ?, 'c')", {i});
        riempi.execute("INSERT INTO T VALUES ('c', 3, 'c')");
        riempi.commitTrans();
    }
    releaseIdleConnections();
    for (const bool transazione : {false, true}) {
    SCOPED_TRACE(std::to_string(righe) + " rows" + (transazione ? ", in a transaction" : ""));
    const auto senzaRiempitivo = [](std::vector<std::string> v) {
        v.erase(std::remove_if(v.begin(), v.end(), [](const std::string& r) { return r.rfind("f/", 0) == 0; }),
                v.end());
        return v;
    };
    struct Caso {
        const char* nome;
        const char* altro;        // what the other program does after the row was read
        std::vector<std::string> dopo; // the table after our edit of C, or deletion
    };
    const std::vector<std::string> suo = {"a/1/c", "b/2/c", "x/9/sua"};
    const Caso modifiche[] = {
        {"deleted", "DELETE FROM T WHERE A = 'c'", {"a/1/c", "b/2/c"}},
        {"row id reused", "DELETE FROM T WHERE A = 'c'; INSERT INTO T VALUES ('x', 9, 'sua')", suo},
        {"keys changed", "UPDATE T SET B = 7 WHERE A = 'c'", {"a/1/c", "b/2/c", "c/7/c"}},
        {"other field changed", "UPDATE T SET C = 'sua' WHERE A = 'c'", {"a/1/c", "b/2/c", "c/3/mia"}},
    };
    for (const bool cancella : {false, true})
        for (const bool dynaset : {false, true})
            for (const Caso& caso : modifiche) {
                SCOPED_TRACE(std::string(caso.nome) + (cancella ? ", deletion" : ", edit") +
                             (dynaset ? ", dynaset" : ", table"));
                TempFolder dir;
                const std::string file = dir.file("Righe.db");
                std::filesystem::copy_file(modello, file);
                std::filesystem::create_hard_link(file, dir.file("Altro.db"));
                auto db = Database::open(file, kKey);
                auto altro = Database::open(dir.file("Altro.db"), kKey);
                Recordset rs;
                if (dynaset) {
                    rs = db.openDynaset("T", "A = ?", {"c"});
                } else {
                    rs = db.openTable("T");
                    rs.setIndex("PrimaryKey");
                    rs.seek("=", {"c", 3});
                }
                ASSERT_TRUE(rs.hasCurrent());
                altro.executeScript(caso.altro);

                const bool riga = std::string(caso.nome) == "other field changed";
                if (transazione)
                    db.beginTrans();
                auto scrivi = [&] {
                    if (cancella) {
                        rs.deleteRecord();
                    } else {
                        rs.edit();
                        rs.set("C", "mia");
                        rs.update();
                    }
                };
                if (riga) {
                    EXPECT_NO_THROW(scrivi());
                } else {
                    try {
                        scrivi();
                        ADD_FAILURE() << "written";
                    } catch (const DaoError& e) {
                        EXPECT_EQ(e.code(), DaoError::RecordDeleted);
                        EXPECT_NE(std::string(e.what()).find("Righe.db"), std::string::npos) << e.what();
                    }
                    if (!cancella)
                        rs.cancelUpdate();
                }
                if (transazione)
                    db.commitTrans();
                std::vector<std::string> atteso = caso.dopo;
                if (riga && cancella)
                    atteso.pop_back();
                EXPECT_EQ(senzaRiempitivo(letturaFresca(altro, "rowid")), atteso);
                EXPECT_EQ(senzaRiempitivo(letturaFresca(db, "rowid")), atteso);
                if (!dynaset) // the copy follows the file
                    EXPECT_EQ(percorso(rs), letturaFresca(db, "A, B"));
            }
    }
    }
}

// The recordset is read afresh between another program's write and an edit
// (a field read, EOF, a transaction begun then a field, a field of a row a
// seek found in the file): the edit still fails on a row that program deleted, or deleted
// and gave its row id to a row of its own, and a field change of its alone
// leaves the row ours to write. A table copied whole and one copied by its
// keys.
TEST(Dao, ARowReadAfreshIsStillTheRowRead)
{
    for (const int righe : {1500, 2500}) {
        TempFolder modelli;
        const std::string modello = modelli.file("Righe.db");
        {
            auto db = createDatabase(modello, kKey);
            db.executeScript("CREATE TABLE T (A TEXT COLLATE NOCASE, B TEXT COLLATE NOCASE, C TEXT, PRIMARY KEY (A, B));"
                             "INSERT INTO T VALUES ('a', '1', 'c'), ('b', '2', 'c');");
            db.beginTrans();
            for (int i = 3; i < righe; ++i)
                db.execute("INSERT INTO T VALUES ('f', ?, 'c')", {std::to_string(i)});
            db.execute("INSERT INTO T VALUES ('c', '3', 'c')"); // the last row id: a new row takes it again
            db.commitTrans();
        }
        releaseIdleConnections();
        struct Caso {
            const char* nome;
            const char* altro;
            bool scritta; // our edit goes in
        };
        const Caso casi[] = {
            {"deleted", "DELETE FROM T WHERE A = 'c'", false},
            {"row id reused", "DELETE FROM T WHERE A = 'c'; INSERT INTO T VALUES ('x', '9', 'sua')", false},
            {"other field changed", "UPDATE T SET C = 'sua' WHERE A = 'c'", true},
        };
        enum Lettura { Campo, Fine, TransazioneCampo, CercataNelFile };
        for (const Lettura lettura : {Campo, Fine, TransazioneCampo, CercataNelFile})
            for (const Caso& caso : casi) {
                SCOPED_TRACE(std::to_string(righe) + " rows, " + caso.nome + ", read " + std::to_string(lettura));
                TempFolder dir;
                const std::string file = dir.file("Righe.db");
                std::filesystem::copy_file(modello, file);
                std::filesystem::create_hard_link(file, dir.file("Altro.db"));
                auto db = Database::open(file, kKey);
                auto altro = Database::open(dir.file("Altro.db"), kKey);
                auto rs = db.openTable("T");
                rs.setIndex("PrimaryKey");
                if (lettura == CercataNelFile) {
                    altro.execute("UPDATE T SET C = 'x' WHERE A = 'a'");
                    db.openTable("T"); // the look: the copy goes stale
                }
                rs.seek("=", {"c", "3"});
                ASSERT_TRUE(rs.hasCurrent());
                altro.executeScript(caso.altro);
                db.openTable("T"); // as a save opens its tables: the copy goes stale
                bool transazione = false;
                auto leggi = [&] {
                    switch (lettura) {
                    case Campo:
                    case CercataNelFile:
                        (void)rs.field("C");
                        break;
                    case Fine:
                        (void)rs.eof();
                        break;
                    case TransazioneCampo:
                        db.beginTrans();
                        transazione = true;
                        (void)rs.field("C");
                        break;
                    }
                };
                leggi();
                try {
                    rs.edit();
                    rs.set("C", "mia");
                    rs.update();
                    EXPECT_TRUE(caso.scritta) << "written";
                } catch (const DaoError& e) {
                    EXPECT_FALSE(caso.scritta) << e.what();
                    EXPECT_EQ(e.code(), DaoError::RecordDeleted) << e.what();
                    rs.cancelUpdate();
                }
                if (transazione)
                    db.commitTrans();
                auto mie = altro.openQuery("SELECT A || '/' || B FROM T WHERE C = 'mia'");
                EXPECT_EQ(mie.recordCount(), caso.scritta ? 1 : 0);
                if (caso.scritta)
                    EXPECT_EQ(mie.value(0).text(), "c/3");
            }
    }
}

// A run looks at each file once, at its first use: what another program
// wrote before the run began is read by it, and what it writes during the run
// by the run's transactions and by the next run. A name resolved once is
// resolved again when its file is gone.
TEST(Dao, ARunReadsWhatAnotherProgramWroteBeforeItBegan)
{
    TempFolder dir;
    const std::string file = dir.file("Corse.db");
    createDatabase(file, kKey).executeScript("CREATE TABLE T (A TEXT COLLATE NOCASE PRIMARY KEY, C TEXT);"
                                             "INSERT INTO T VALUES ('a', 'prima');");
    std::filesystem::create_hard_link(file, dir.file("Altro.db"));
    auto altro = Database::open(dir.file("Altro.db"), kKey);
    auto leggi = [&] {
        auto rs = Database::open(file, kKey).openTable("T");
        rs.setIndex("PrimaryKey");
        rs.seek("=", {"a"});
        return rs.value("C").toString();
    };
    {
        const DataRun corsa;
        EXPECT_EQ(leggi(), "prima");
    }
    altro.execute("UPDATE T SET C = 'fra le corse'");
    {
        const DataRun corsa;
        EXPECT_EQ(leggi(), "fra le corse");
        altro.execute("UPDATE T SET C = 'durante'");
        const auto db = Database::open(file, kKey);
        db.beginTrans();
        EXPECT_EQ(leggi(), "durante");
        db.rollback();
    }
    altro.execute("UPDATE T SET C = 'dopo'");
    {
        const DataRun corsa;
        const DataRun annidata;
        EXPECT_EQ(leggi(), "dopo");
    }
    EXPECT_EQ(leggi(), "dopo");

    // A file put in its place between runs (a restore) is the one the next
    // run reads, through a handle kept open as through a new one.
    const std::string copia = dir.file("Copia.db");
    createDatabase(copia, kKey).executeScript("CREATE TABLE T (A TEXT COLLATE NOCASE PRIMARY KEY, C TEXT);"
                                              "INSERT INTO T VALUES ('a', 'ripristinata');");
    const auto aperta = Database::open(file, kKey);
    std::filesystem::rename(copia, file);
    {
        const DataRun corsa;
        EXPECT_EQ(aperta.openTable("T").value("C").toString(), "ripristinata");
        EXPECT_EQ(leggi(), "ripristinata");
    }

    const auto tenuta = Database::open(file, kKey);
    std::filesystem::remove(file);
    try {
        Database::open(file, kKey);
        ADD_FAILURE() << "opened";
    } catch (const DaoError& e) {
        EXPECT_EQ(e.code(), DaoError::FileNotFound) << e.what();
    }
}

// A file still for longer than any file system's time step is looked at by
// its stamp and its change counter alone (the quiet look): whatever another
// program then does to it (a write through another of its names, through a
// fresh shared memory mapping or through one it holds, which sets no time,
// another file put in its place, the folder above moved away and another
// put there, a disk mounted over its folder, commits into a write-ahead log)
// makes the next run take the full look and read it. The time step is
// shortened here, on a disk whose times are fine.
enum class Cambio { Written, Replaced, MovedAwayAndReplaced, WrittenThroughAMapping, WrittenThroughAMappingHeldOpen,
                    FolderAboveReplaced, Mounted, WrittenAheadInALog };

class FileFermo : public testing::TestWithParam<Cambio> {};

TEST_P(FileFermo, AChangeAfterAQuietLookIsRead)
{
    const auto passo = stillFor();
    const std::unique_ptr<const std::chrono::nanoseconds, void (*)(const std::chrono::nanoseconds*)> ripristina(
        &passo, [](const std::chrono::nanoseconds* p) { stillFor() = *p; });
    stillFor() = std::chrono::milliseconds(300);
    auto fermo = [] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); };

    TempFolder dir;
    const std::filesystem::path cartella = dir.path() / "sopra" / "programma";
    std::filesystem::create_directories(cartella);
    const std::string file = (cartella / "Fermo.db").string();
    const std::string schema = "CREATE TABLE T (A TEXT COLLATE NOCASE PRIMARY KEY, C TEXT);";
    createDatabase(file, kKey).executeScript(schema + "INSERT INTO T VALUES ('a', 'prima');");
    releaseIdleConnections();
    // The other version, of the same size and salt: a copy written.
    std::filesystem::copy_file(file, dir.file("Copia.db"));
    Database::open(dir.file("Copia.db"), kKey).execute("UPDATE T SET C = 'dopo!'");
    std::filesystem::create_hard_link(file, dir.file("Altro.db"));
    releaseIdleConnections();
    const std::string copia = leggiFile(dir.file("Copia.db"));
    ASSERT_EQ(copia.size(), std::filesystem::file_size(file));
    // A mapping of another program, every page written once before the file
    // comes to stand: its later writes fault no more.
    std::unique_ptr<char, std::function<void(char*)>> mappa;
    if (GetParam() == Cambio::WrittenThroughAMappingHeldOpen) {
        const int fd = ::open(file.c_str(), O_RDWR);
        ASSERT_GE(fd, 0);
        void* p = ::mmap(nullptr, copia.size(), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ::close(fd);
        ASSERT_NE(p, MAP_FAILED);
        mappa = {static_cast<char*>(p), [n = copia.size()](char* q) { ::munmap(q, n); }};
        for (size_t i = 0; i < copia.size(); i += 512)
            static_cast<volatile char*>(mappa.get())[i] = mappa.get()[i];
    }
    fermo();
    const auto tenuta = Database::open(file, kKey);
    // The row as the table's copy holds it (a seek on a copy gone stale
    // would ask the file).
    auto leggi = [&] {
        const DataRun corsa;
        return Database::open(file, kKey).openTable("T").value("C").toString();
    };
    LooksTaken prima = looksTaken();
    EXPECT_EQ(leggi(), "prima"); // the full look, on a still file
    EXPECT_EQ(looksTaken().full, prima.full + 1);
    prima = looksTaken();
    EXPECT_EQ(leggi(), "prima"); // the quiet look
    EXPECT_EQ(looksTaken().quiet, prima.quiet + 1);
    EXPECT_EQ(looksTaken().full, prima.full);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> altro(nullptr, sqlite3_close); // open to the end: its log stays
    std::string montata;
    const std::unique_ptr<std::string, void (*)(std::string*)> smonta(&montata, [](std::string* m) {
        if (!m->empty())
            ::umount(m->c_str());
    });
    switch (GetParam()) {
    case Cambio::Written: // through another of its names
        Database::open(dir.file("Altro.db"), kKey).execute("UPDATE T SET C = 'dopo!'");
        break;
    case Cambio::Replaced:
        std::filesystem::rename(dir.file("Copia.db"), file);
        break;
    case Cambio::MovedAwayAndReplaced:
        std::filesystem::rename(file, dir.file("Vecchio.db"));
        std::filesystem::rename(dir.file("Copia.db"), file);
        break;
    case Cambio::WrittenThroughAMapping: {
        const int fd = ::open(file.c_str(), O_RDWR);
        ASSERT_GE(fd, 0);
        void* p = ::mmap(nullptr, copia.size(), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ::close(fd);
        ASSERT_NE(p, MAP_FAILED);
        std::memcpy(p, copia.data(), copia.size());
        ::munmap(p, copia.size());
        break;
    }
    case Cambio::WrittenThroughAMappingHeldOpen: {
        struct stat primaDi {}, dopo {};
        ::stat(file.c_str(), &primaDi);
        std::memcpy(mappa.get(), copia.data(), copia.size());
        ::stat(file.c_str(), &dopo);
        const auto stesso = [](const timespec& a, const timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        if (!stesso(primaDi.st_ctim, dopo.st_ctim) || !stesso(primaDi.st_mtim, dopo.st_mtim))
            GTEST_SKIP() << "the write through the held mapping set the file's times on this system (its pages were "
                            "written back meanwhile): it is then the case WrittenThroughAMapping, not one that sets "
                            "no time";
        break;
    }
    case Cambio::FolderAboveReplaced:
        std::filesystem::create_directories(dir.path() / "nuova" / "programma");
        std::filesystem::rename(dir.file("Copia.db"), dir.path() / "nuova" / "programma" / "Fermo.db");
        std::filesystem::rename(dir.path() / "sopra", dir.path() / "vecchia");
        std::filesystem::rename(dir.path() / "nuova", dir.path() / "sopra");
        break;
    case Cambio::Mounted: {
        std::filesystem::create_directories(dir.path() / "disco");
        std::filesystem::rename(dir.file("Copia.db"), dir.path() / "disco" / "Fermo.db");
        if (::mount((dir.path() / "disco").c_str(), cartella.c_str(), nullptr, MS_BIND, nullptr) != 0)
            GTEST_SKIP() << "mounting a folder needs a privilege this test does not have: " << std::strerror(errno);
        montata = cartella.string();
        break;
    }
    case Cambio::WrittenAheadInALog: {
        // Another program switches the file to a write-ahead log (which
        // changes the file) and, once the file is still again, commits into
        // the log alone.
        sqlite3* aperto = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &aperto), SQLITE_OK);
        altro.reset(aperto);
        const std::string chiave = std::string("PRAGMA key = '") + kKey + "'";
        ASSERT_EQ(sqlite3_exec(altro.get(), chiave.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(altro.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_EQ(leggi(), "prima");
        fermo();
        EXPECT_EQ(leggi(), "prima");
        EXPECT_EQ(leggi(), "prima");
        const auto primaDelLog = std::filesystem::last_write_time(file);
        ASSERT_EQ(sqlite3_exec(altro.get(), "UPDATE T SET C = 'dopo!'", nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(std::filesystem::last_write_time(file), primaDelLog) << "the commit went into the file itself";
        break;
    }
    }
    prima = looksTaken();
    EXPECT_EQ(leggi(), "dopo!");
    EXPECT_EQ(looksTaken().quiet, prima.quiet) << "the change was not seen by the quiet look";
    EXPECT_EQ(looksTaken().full, prima.full + 1);
    EXPECT_EQ(tenuta.openTable("T").value("C").toString(), "dopo!");
}

std::string nomeCambio(const testing::TestParamInfo<Cambio>& i)
{
    static const char* const nomi[] = {"Written",
                                       "Replaced",
                                       "MovedAwayAndReplaced",
                                       "WrittenThroughAMapping",
                                       "WrittenThroughAMappingHeldOpen",
                                       "FolderAboveReplaced",
                                       "Mounted",
                                       "WrittenAheadInALog"};
    return nomi[static_cast<int>(i.param)];
}

INSTANTIATE_TEST_SUITE_P(Dao, FileFermo,
                         testing::Values(Cambio::Written, Cambio::Replaced, Cambio::MovedAwayAndReplaced,
                                         Cambio::WrittenThroughAMapping, Cambio::WrittenThroughAMappingHeldOpen,
                                         Cambio::FolderAboveReplaced, Cambio::Mounted,
                                         Cambio::WrittenAheadInALog),
                         nomeCambio);

// A query asked again with the same text reads the file as it now stands:
// rows and fields another program changed in between, and none of the
// parameters of the run before.
TEST(Dao, AQueryAskedAgainReadsTheFileAsItNowStands)
{
    TempFolder dir;
    const std::string file = dir.file("Domande.db");
    createDatabase(file, kKey).executeScript("CREATE TABLE T (A TEXT COLLATE NOCASE PRIMARY KEY, C TEXT);"
                                             "INSERT INTO T VALUES ('a', 'prima'), ('b', NULL);");
    std::filesystem::create_hard_link(file, dir.file("Altro.db"));
    auto altro = Database::open(dir.file("Altro.db"), kKey);
    const auto db = Database::open(file, kKey);
    const std::string tutte = "SELECT * FROM T ORDER BY A";
    auto prima = db.openQuery(tutte);
    ASSERT_EQ(prima.fieldCount(), 2);

    altro.execute("UPDATE T SET C = 'dopo' WHERE A = 'a'");
    altro.execute("ALTER TABLE T ADD COLUMN D TEXT DEFAULT 'nuovo'");
    auto dopo = db.openQuery(tutte);
    EXPECT_EQ(dopo.value("C").text(), "dopo");
    ASSERT_EQ(dopo.fieldCount(), 3);
    EXPECT_EQ(dopo.value("D").text(), "nuovo");
    EXPECT_EQ(prima.value("C").text(), "prima"); // a recordset keeps the rows it read

    const std::string conta = "SELECT count(*) FROM T WHERE A = ? OR C IS ?";
    EXPECT_EQ(db.openQuery(conta, {"z", "dopo"}).value(0).integer(), 1);
    EXPECT_EQ(db.openQuery(conta, {"z"}).value(0).integer(), 1); // the second parameter Null: row b
    {
        const DataRun corsa;
        EXPECT_EQ(db.openQuery(conta, {"a", "x"}).value(0).integer(), 1);
        altro.execute("DELETE FROM T WHERE A = 'a'");
        db.beginTrans();
        EXPECT_EQ(db.openQuery(conta, {"a", "x"}).value(0).integer(), 0);
        db.rollback();
    }

    // As many fields as before, under other names and types.
    altro.executeScript("DROP TABLE T; CREATE TABLE T (A TEXT COLLATE NOCASE PRIMARY KEY, E DOUBLE, D LONG);"
                        "INSERT INTO T VALUES ('a', 2.5, 7)");
    auto rifatta = db.openQuery(tutte);
    ASSERT_EQ(rifatta.fieldCount(), 3);
    EXPECT_EQ(rifatta.fieldName(1), "E");
    EXPECT_EQ(rifatta.fieldIndex("C"), -1);
    EXPECT_EQ(rifatta.fieldType(1), FieldType::Double);
    EXPECT_EQ(rifatta.fieldType(2), FieldType::Long);
    EXPECT_EQ(rifatta.value("E").real(), 2.5);
    EXPECT_EQ(dopo.value("C").text(), "dopo"); // a recordset keeps the fields it read
    EXPECT_EQ(dopo.fieldType(2), FieldType::Text);
}
