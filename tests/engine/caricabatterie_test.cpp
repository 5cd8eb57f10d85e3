/*
 * Checks that loading a finned coil by its code turns one table row plus the operating conditions
 * into the global record Batteria, or Batteria2 for a second coil. Each test starts from a small
 * temporary table placed behind frame::rsBatterie and from blank records, calls a loader and reads
 * the globals back. Since those records survive from one load to the next, many tests first plant
 * a stale value to tell a field the loader writes from one it leaves alone. The last test changes
 * the table between loads.
 */
#include "engine/caricabatterie.h"
#include "exchangers/datibatteria.h"
#include "frame/core/globals.h"
#include "platform/dao/database.h"
#include "platform/dao/datarun.h"
#include "properties/modrefr.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>

using namespace engine;
using exchangers::Batteria;
using exchangers::Batteria2;

namespace {

class Caricatori : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = platform::dao::createDatabase(dir.file("c.db"), "");
        // EV has fractional sizes to show rounding, MEZZI has counts ending in one half, and VUOTA
        // exists but holds only NULLs beside its code.
        db.executeScript(R"(
            CREATE TABLE Batterie (Cod TEXT PRIMARY KEY COLLATE NOCASE, NumRanghi DOUBLE, Alim DOUBLE,
                DiamTubi DOUBLE, Geom TEXT, A DOUBLE, B DOUBLE, Kv SINGLE, PassoAlette DOUBLE);
            INSERT INTO Batterie VALUES ('EV', 4, 9, 9.52, '20', 700.4, 450.6, 0.5, 2.1),
                                        ('MEZZI', 2.5, 3.5, 9.52, '32', 600, 500, 0, 2.5),
                                        ('VUOTA', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
        )");
        frame::rsBatterie = db.openTable("Batterie");
        frame::rsBatterie.setIndex("PrimaryKey");
        // The records are globals that outlive a test, so values left by the previous one would
        // otherwise leak into the checks on untouched fields.
        Batteria = {};
        Batteria2 = {};
    }
    // Runs before the fixture's members are destroyed, so the global recordset is closed while db
    // is still open. The members then go in reverse order, db before the folder holding its file.
    void TearDown() override { frame::rsBatterie.close(); }
    TempFolder dir;
    platform::dao::Database db;
};

} // namespace

TEST_F(Caricatori, DirectExpansionCoilTakesGeometryAndConditions)
{
    Batteria.Twin = 7;
    Batteria.qw = 1234;
    // The lower-case code finds row EV because the key column is declared COLLATE NOCASE.
    ASSERT_TRUE(setBatteriaBED("ev", 6.5, 50, 24, 50, 1950, "R410A"));
    EXPECT_EQ(Batteria.tipo, "BED");
    EXPECT_EQ(Batteria.NRanghi, 4);
    EXPECT_EQ(Batteria.NCircuiti, 9);
    // Sizes are rounded to whole numbers, not truncated: 700.4 gives 700 and 450.6 gives 451.
    EXPECT_EQ(Batteria.Lunghezza, 700);
    EXPECT_EQ(Batteria.Altezza, 451);
    EXPECT_EQ(Batteria.Geometria, "20");
    EXPECT_FLOAT_EQ(Batteria.Kv, 0.5f);
    EXPECT_FLOAT_EQ(Batteria.PassoAlette, 2.1);
    EXPECT_EQ(Batteria.matAlette, "Al");
    EXPECT_EQ(Batteria.matTubi, "Cu");
    EXPECT_EQ(Batteria.Te, 6.5);
    EXPECT_EQ(Batteria.Tc, 50);
    // The caller passes neither 4 nor 3; the loader sets both itself.
    EXPECT_EQ(Batteria.TSurr, 4);
    EXPECT_EQ(Batteria.TSub, 3);
    EXPECT_EQ(Batteria.qAria, 1950);
    EXPECT_EQ(Batteria.nCircolazione, 1);
    EXPECT_EQ(Batteria.Refrigerante, "R410A");
    // Besides the record's own field, the load switches this global, so a failed load must leave
    // it alone too.
    EXPECT_EQ(properties::refrigeranteCorrente, "R410A");
    EXPECT_EQ(Batteria.Twin, 7); // water fields untouched
    EXPECT_EQ(Batteria.qw, 1234);
}

TEST_F(Caricatori, MissingCodeLeavesTheRecordAsItWas)
{
    ASSERT_TRUE(setBatteriaBED("EV", 6.5, 50, 24, 50, 1950, "R407C"));
    const auto prima = Batteria;
    // The arguments differ from those of the good load, so a loader that wrote any checked field
    // before finding the code missing would be caught.
    EXPECT_FALSE(setBatteriaBED("NESSUNA", 1, 2, 3, 4, 5, "R22"));
    EXPECT_FALSE(setBatteriaBCC("NESSUNA", 1, 2, 3, 4, "R22"));
    EXPECT_FALSE(setBatteriaBFA("NESSUNA", 7, 12, 24, 50, 1000, 0));
    EXPECT_FALSE(setBatteriaFC("NESSUNA", 5, 15, 1000, 2000, 0));
    EXPECT_EQ(Batteria.tipo, prima.tipo);
    EXPECT_EQ(Batteria.Te, prima.Te);
    EXPECT_EQ(Batteria.qAria, prima.qAria);
    EXPECT_EQ(Batteria.Refrigerante, "R407C");
    EXPECT_EQ(properties::refrigeranteCorrente, "R407C");
}

TEST_F(Caricatori, CountsRoundHalfToEvenAndEmptyFieldsReadAsZero)
{
    ASSERT_TRUE(setBatteriaBCC("MEZZI", 7, 50, 35, 4000, "R407C"));
    EXPECT_EQ(Batteria.tipo, "BCC");
    // 2.5 goes down to 2 and 3.5 up to 4; rounding halves up would give 3 here, and truncation
    // would give 3 circuits below.
    EXPECT_EQ(Batteria.NRanghi, 2);
    EXPECT_EQ(Batteria.NCircuiti, 4);
    EXPECT_EQ(Batteria.Tain, 35);
    // A row full of NULLs still counts as found, so the load returns true.
    ASSERT_TRUE(setBatteriaBCA("VUOTA", 80, 60, 20, 50, 1000, 0));
    EXPECT_EQ(Batteria.NRanghi, 0);
    EXPECT_EQ(Batteria.Geometria, "");
    EXPECT_EQ(Batteria.tipo, "BCA");
}

TEST_F(Caricatori, WaterCoilsLeaveTheFlowToTheRating)
{
    Batteria.qw = 999;
    ASSERT_TRUE(setBatteriaBFA("EV", 7, 12, 24, 50, 1950, 2));
    EXPECT_EQ(Batteria.tipo, "BFA");
    EXPECT_EQ(Batteria.qw, 0);
    EXPECT_EQ(Batteria.Twin, 7);
    EXPECT_EQ(Batteria.Twout, 12);
    EXPECT_EQ(Batteria.URin, 50);
    EXPECT_EQ(Batteria.codFluido, 2);

    Batteria.URin = 63;
    // This loader takes no humidity, and it keeps the given flow of 3600 where the previous one
    // zeroed it.
    ASSERT_TRUE(setBatteriaFC("EV", 5, 15, 3600, 2500, 1));
    EXPECT_EQ(Batteria.tipo, "BCA");
    EXPECT_EQ(Batteria.Twout, -100);
    EXPECT_EQ(Batteria.qw, 3600);
    EXPECT_EQ(Batteria.Fluido, "1");
    EXPECT_EQ(Batteria.URin, 63); // the previous coil's humidity stays
}

TEST_F(Caricatori, SecondCoilOfDualCoilsInParallelOrInSeries)
{
    // The first coil has to be loaded beforehand, because the "Serie" case takes its air from
    // Batteria.
    ASSERT_TRUE(setBatteriaBFA("EV", 7, 12, 24, 50, 3000, 0));
    Batteria2.Kv = 7;
    ASSERT_TRUE(setBatteriaBFA2("MEZZI", 7, 12, 24, 50, 4000, 0, 2, 1.5, "Separate"));
    EXPECT_EQ(Batteria2.qw, 0);
    // In parallel the 4000 passed in is split over 2 coils.
    EXPECT_EQ(Batteria2.qAria, 2000);
    EXPECT_EQ(Batteria2.Kv, 7); // not copied to the second coil
    ASSERT_TRUE(setBatteriaBFA2("MEZZI", 7, 12, 24, 50, 4000, 0, 2, 1.5, "Serie"));
    // The flow argument 1.5 becomes 1500; the equal air figure below has another source, 3000 / 2.
    EXPECT_EQ(Batteria2.qw, 1500);
    EXPECT_EQ(Batteria2.qAria, 1500); // the first coil's air per coil, halved
    EXPECT_EQ(Batteria2.tipo, "BFA");
}

// A rating writes its geometry's fin thickness into the record; the next
// coil loaded, of any geometry, must not inherit it.
TEST_F(Caricatori, EveryLoaderLeavesFinAndTubeThicknessToTheCoilsGeometry)
{
    const std::pair<const char*, std::function<bool()>> caricatori[] = {
        {"BED", [] { return setBatteriaBED("EV", 6.5, 50, 24, 50, 1950, "R410A"); }},
        {"BCC", [] { return setBatteriaBCC("EV", 7, 50, 35, 4000, "R410A"); }},
        {"BFA", [] { return setBatteriaBFA("EV", 7, 12, 24, 50, 1950, 0); }},
        {"BCA", [] { return setBatteriaBCA("EV", 80, 60, 20, 50, 1950, 0); }},
        {"FC", [] { return setBatteriaFC("EV", 5, 15, 3600, 2500, 0); }},
    };
    for (const auto& [nome, carica] : caricatori) {
        SCOPED_TRACE(nome);
        // Planted again on every pass, since the loader before has just cleared both fields.
        Batteria.spAlette = 0.15;
        Batteria.spTubo = 0.5;
        ASSERT_TRUE(carica());
        EXPECT_EQ(Batteria.spAlette, 0);
        EXPECT_EQ(Batteria.spTubo, 0);
    }
    Batteria2.spAlette = 0.15;
    ASSERT_TRUE(setBatteriaBFA2("MEZZI", 7, 12, 24, 50, 4000, 0, 2, 1.5, "Separate"));
    EXPECT_EQ(Batteria2.spAlette, 0);
}

// The loaders keep the rows they read, but a row written since (by this
// program or another) or a coil added or removed is read as it now stands.
TEST_F(Caricatori, ACoilRowWrittenSinceIsReadAsItNowStands)
{
    ASSERT_TRUE(setBatteriaBED("EV", 6.5, 50, 24, 50, 1950, "R410A"));
    // Asking for NUOVA before it exists makes sure that a remembered miss does not hide the row
    // inserted below.
    EXPECT_FALSE(setBatteriaBED("NUOVA", 6.5, 50, 24, 50, 1950, "R410A"));
    db.execute("UPDATE Batterie SET A = 800, Geom = '25' WHERE Cod = 'EV'");
    db.execute("INSERT INTO Batterie VALUES ('NUOVA', 3, 6, 9.52, '20', 500, 400, 0, 2.1)");
    ASSERT_TRUE(setBatteriaBED("EV", 6.5, 50, 24, 50, 1950, "R410A"));
    EXPECT_EQ(Batteria.Lunghezza, 800);
    EXPECT_EQ(Batteria.Geometria, "25");
    ASSERT_TRUE(setBatteriaBED("NUOVA", 6.5, 50, 24, 50, 1950, "R410A"));
    EXPECT_EQ(Batteria.NRanghi, 3);

    // Another program, on the same file under another name.
    std::filesystem::create_hard_link(dir.file("c.db"), dir.file("altro.db"));
    // The hard link gives the same file a second path, so this deletion does not go through the
    // fixture's own connection.
    platform::dao::Database::open(dir.file("altro.db"), "").execute("DELETE FROM Batterie WHERE Cod = 'NUOVA'");
    const platform::dao::DataRun corsa; // a run looks for it at the first use of the file
    // The result is not needed; opening the table is the first use of the file within the run,
    // which is when the outside change is noticed.
    db.openTable("Batterie");
    EXPECT_FALSE(setBatteriaBED("NUOVA", 6.5, 50, 24, 50, 1950, "R410A"));
}
