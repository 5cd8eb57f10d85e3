/*
 * Checks correction factors and unit sums against worked numbers: glycol factors by fluid code,
 * fouling factors by resistance, power and current totals, and partial heat recovery. The glycol
 * tests read the fluid table that their fixture opens and closes around each test. The sums read a
 * one-row table built by Riga, while the recovery tests let Recupero build a whole catalogue in a
 * temporary folder. The link between fixtures and tested code is the global frame::percorsoApp, so
 * it must be set before the calls that depend on it.
 */
#include "engine/assorbimenti.h"
#include "engine/curvecorrezione.h"
#include "frame/core/globals.h"
#include "platform/basic/settings.h"
#include "platform/dao/database.h"
#include "properties/modfluidi.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The shipped fluid table: codes 1, 2, 5, 9 hold 10, 20, 30, 50 % of glycol,
// 11 ("Altro") no concentration.
struct Fluidi : ::testing::Test {
    void SetUp() override
    {
        frame::percorsoApp = std::string(ORVISEL_APP_DIR) + "/";
        properties::apriCoeffFluidi();
    }
    void TearDown() override { properties::chiudiCoeffFluidi(); }
};

TEST_F(Fluidi, GlycolCurvesPassThroughTheirPointsAndAreCubicBetween)
{
    // Codes 1, 5 and 9 sit on the curve's own points, code 2 between them. The cubic through 0,
    // 10, 30 and 50 % weighs its points -0.2, 0.75, 0.5 and -0.05 at 20 %, so resaEvap is -0.2 +
    // 0.73125 + 0.465 - 0.044 = 0.95225, where the chord from 10 to 30 % would give 0.9525.
    struct Caso {
        short codice;
        double resaEvap, paEvap, resaCond, paCond;
    } casi[] = {
        {0, 1, 1, 1, 1},
        {1, 0.975, 1.01, 0.975, 1.018},
        {5, 0.93, 0.99, 0.961, 1.029},
        {9, 0.88, 0.975, 0.908, 1.071},
        {2, 0.95225, 1.00375, 0.96635, 1.0262}, // 20 %: on the cubic, not the chord
        {11, 1, 1, 1, 1},                       // "Altro": no concentration
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        EXPECT_NEAR(kResaGlicoleEvap(c.codice), c.resaEvap, 2e-5);
        EXPECT_NEAR(kPaGlicoleEvap(c.codice), c.paEvap, 2e-5);
        EXPECT_NEAR(kResaGlicoleCond(c.codice), c.resaCond, 2e-5);
        if (c.codice != 2) {
            EXPECT_NEAR(kPaGlicoleCond(c.codice), c.paCond, 2e-5);
        }
    }
    // Without glycol the factor has to be exactly 1, not merely within the tolerance used above.
    EXPECT_EQ(kResaGlicoleEvap(0), 1.0);
}

TEST(CurveSporcamento, PointsCapAndExtrapolation)
{
    // The 0.22e-4 row lies between two points and pins the cubic: a straight line from 1 to 0.98
    // would give 0.99, not 0.99016, a gap the 1e-4 tolerance can still tell apart.
    struct Caso {
        double rf, resaEvap, paEvap, resaCond, paCond;
    } casi[] = {
        {0, 1, 1, 1.0186, 0.9852},               // below the condenser curves' first point
        {0.22e-4, 0.99016, 0.99334, -1, -1},
        {0.44e-4, 0.98, 0.99, 1, 1},
        {0.88e-4, 0.96, 0.989, 0.987, 1.021},
        {1.76e-4, 0.93, 0.98, 0.965, 1.064},
        {5e-4, 0.93, 0.98, 0.965, 1.064},        // capped at 1.76e-4
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.rf);
        EXPECT_NEAR(kResaSporcEvap(c.rf), c.resaEvap, 1e-4);
        EXPECT_NEAR(kPaSporcEvap(c.rf), c.paEvap, 1e-4);
        // A resaCond of -1 marks a row without condenser values; it switches off both condenser
        // checks, so such a row leaves out paCond too.
        if (c.resaCond > 0) {
            EXPECT_NEAR(kResaSporcCond(c.rf), c.resaCond, 1e-4);
            EXPECT_NEAR(kPaSporcCond(c.rf), c.paCond, 1e-4);
        }
    }
    EXPECT_EQ(kResaSporcEvap(0), 1.0);
    EXPECT_GT(kResaSporcEvap(-1e-4), 1.0); // no lower bound: the cubic extrapolates
}

// A catalogue row with the fields of the power and current sums.
struct Riga {
    // Members are destroyed in reverse order: the recordset goes first, then the database, and the
    // folder holding the file last. Keep this order.
    TempFolder dir;
    platform::dao::Database db;
    platform::dao::Recordset rs;
    // The text becomes the VALUES list as it stands, so it must follow the column order and may
    // contain NULL.
    explicit Riga(const std::string& valori)
    {
        db = platform::dao::createDatabase(dir.file("Riga.db"), "");
        db.executeScript("CREATE TABLE Refrigeratori (PnVent SINGLE, PotNomPompa SINGLE, PaNom SINGLE, ncompr1 SINGLE,"
                         " ncompr2 SINGLE, CorrenteAssCompr SINGLE, cnVent SINGLE, CorrNomPompa SINGLE);"
                         "INSERT INTO Refrigeratori VALUES (" + valori + ");");
        rs = db.openTable("Refrigeratori");
    }
};

TEST(Assorbimenti, PowerAndCurrentOfTheUnit)
{
    // Power is 20 + 1.5 = 21.5, and 22.25 with the pump's 0.75. Current scales the two
    // compressors' 10 each by 10 / 20 of PaNom, giving 10, then adds cnVent 4 for 14 and the
    // pump's 1.2 for 15.2. That last check is looser because 1.2 has no exact binary form.
    Riga r("1.5, 0.75, 20, 2, 0, 10, 4, 1.2");
    EXPECT_DOUBLE_EQ(getPotenzaAssorbita(r.rs, 20, false), 21.5);
    EXPECT_DOUBLE_EQ(getPotenzaAssorbita(r.rs, 20, true), 22.25);
    EXPECT_NEAR(getCorrenteAssorbita(r.rs, 10, false), 14, 1e-9);
    EXPECT_NEAR(getCorrenteAssorbita(r.rs, 10, true), 15.2, 1e-6);

    Riga senzaNominale("1.5, 0, NULL, 2, 0, 10, 4, 0");
    EXPECT_DOUBLE_EQ(getCorrenteAssorbita(senzaNominale.rs, 10, false), 4); // no division by a missing PaNom
}

// A catalogue in a folder of its own with the recovery curve given.
struct Recupero {
    TempFolder dir;
    // Initialised before the constructor body redirects the global, so the destructor can restore
    // the path it found.
    std::string vecchio = frame::percorsoApp;
    explicit Recupero(const std::string& righe)
    {
        auto db = platform::dao::createDatabase(dir.file("Refrigeratori.db"),
                                                platform::password(platform::PasswordSetting::Database));
        // The columns are TEXT so that a test can store a value that is not a number.
        db.executeScript("CREATE TABLE RecuperoSerie (DT1 TEXT, DT2 TEXT, DT3 TEXT, DT4 TEXT,"
                         " P1 TEXT, P2 TEXT, P3 TEXT, P4 TEXT);" + righe);
        db.close();
        frame::percorsoApp = dir.path().string() + "/";
    }
    ~Recupero() { frame::percorsoApp = vecchio; }
};

TEST(RecuperoParziale, ShareOfTheCondensingHeatFromTheCurve)
{
    // At dT 5, halfway between 0 and 10, the share is halfway between 10 and 20 %, that is 15 %.
    // It applies to 80 + 20 = 100 of condensing heat, and pa is overwritten with its own 15 %, 3.
    Recupero cat("INSERT INTO RecuperoSerie VALUES ('0', '10', '20', '30', '10', '20', '30', '40');");
    double pa = 20, qRec = -1, dpRec = -1;
    float dT = 5;
    const float q = calcoloRecuperoParziale(80, pa, dT, 10, qRec, 30, dpRec);
    EXPECT_NEAR(q, 0.15 * 100, 1e-4);
    EXPECT_NEAR(pa, 0.15 * 20, 1e-9);
    EXPECT_NEAR(qRec, 10 * 0.15, 1e-5);
    EXPECT_NEAR(dpRec, 30 * 0.15, 1e-5);

    struct Caso {
        float dT, clamp;
    } casi[] = {{-3, 0}, {45, 30}, {30, 30}};
    for (const auto& c : casi) {
        // The call changes pa and dT in place, so each round starts from a fresh 20 and hands over
        // a copy of the constant case value.
        pa = 20;
        float d = c.dT;
        calcoloRecuperoParziale(80, pa, d, 10, qRec, 30, dpRec);
        EXPECT_EQ(d, c.clamp);
    }

    // No cooling capacity: nothing is recovered and nothing changes.
    pa = 20, qRec = 7, dT = 50;
    // dT 50 lies beyond the curve's 30 yet stays 50, which shows that the zero-capacity exit comes
    // before the clamping.
    EXPECT_EQ(calcoloRecuperoParziale(0, pa, dT, 10, qRec, 30, dpRec), 0);
    EXPECT_EQ(pa, 20);
    EXPECT_EQ(dT, 50);
    EXPECT_EQ(qRec, 7);
}

TEST(RecuperoParziale, UnreadableCurveOrNoShareRecoversNothing)
{
    // Two equal dT leave no interval to interpolate over, since their difference would be a zero
    // divisor.
    const char* curve[] = {
        "",                                                                             // no row
        "INSERT INTO RecuperoSerie VALUES ('0', '0', '20', '30', '10', '20', '30', '40');", // two equal dT
        "INSERT INTO RecuperoSerie VALUES ('0', '10', 'x', '30', '10', '20', '30', '40');", // not a number
        "INSERT INTO RecuperoSerie VALUES ('0', '10', '20', '30', '0', '0', '0', '0');",    // share 0
    };
    for (const char* c : curve) {
        SCOPED_TRACE(c);
        Recupero cat(c);
        // The outputs start at -1 so that the zeros checked below must have been written by the
        // call, unlike the zero-capacity case, which leaves them alone.
        double pa = 20, qRec = -1, dpRec = -1;
        float dT = 5;
        EXPECT_EQ(calcoloRecuperoParziale(80, pa, dT, 10, qRec, 30, dpRec), 0);
        EXPECT_EQ(qRec, 0);
        EXPECT_EQ(dpRec, 0);
    }
}

} // namespace
