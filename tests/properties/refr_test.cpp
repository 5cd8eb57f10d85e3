// Refrigerant look-ups on the shipped PropMiscele table.
#include "frame/core/globals.h"
#include "platform/dao/daoerror.h"
#include "properties/modrefr.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <map>

using namespace properties;

namespace {

class Refr : public testing::Test {
protected:
    void SetUp() override
    {
        frame::percorsoApp = ORVISEL_APP_DIR "/";
        apriPropMiscele();
    }
    void TearDown() override { chiudiPropMiscele(); }

    // A field of one shipped row, as the look-ups read it (single precision).
    static double riga(const std::string& miscela, double T, const std::string& campo)
    {
        auto rs = dbRefrigeranti.openQuery("SELECT * FROM PropMiscele WHERE Miscela = ? AND T = ?", {miscela, T});
        return static_cast<float>(rs.value(campo).toDouble());
    }
};

} // namespace

TEST_F(Refr, RowsAreReturnedExactly)
{
    for (const char* r : {"R22", "R134a", "R407C", "R410A", "R404A"})
        for (double T : {-40.0, -10.0, 0.0, 7.0, 45.0, 65.0}) {
            SCOPED_TRACE(testing::Message() << r << " " << T);
            const double P = riga(r, T, "P");
            EXPECT_EQ(getPsat_T(r, T), P);
            EXPECT_EQ(getTsat_P(r, P), T);
        }
    // Known saturation pressures (dew point for the blends).
    EXPECT_NEAR(getPsat_T("R134a", 0), 292803, 1);
    EXPECT_NEAR(getPsat_T("R134a", 40), 1016600, 100);
    EXPECT_NEAR(getPsat_T("R22", 0), 497988, 1);
}

TEST_F(Refr, InterpolatesBetweenRows)
{
    const double p0 = riga("R407C", 5, "P"), p1 = riga("R407C", 6, "P");
    EXPECT_NEAR(getPsat_T("R407C", 5.25), p0 + 0.25 * (p1 - p0), 1e-6);
    EXPECT_NEAR(getTsat_P("R407C", p0 + 0.75 * (p1 - p0)), 5.75, 1e-9);
}

TEST_F(Refr, EachRefrigerantUnderItsOwnName)
{
    // R410A has its own rows: about 800 kPa at 0 °C, not R22's 498 kPa.
    EXPECT_NEAR(getPsat_T("R410A", 0), 798083, 1);
    EXPECT_EQ(nomeTabellaRefrigerante("R410A"), "R410A");
    EXPECT_EQ(nomeTabellaRefrigerante("r410a"), "r410a");
    // A name the table lacks falls back to the R22 rows.
    EXPECT_EQ(nomeTabellaRefrigerante("R1234ze"), "R22");
    EXPECT_EQ(getPsat_T("R1234ze", 3.3), getPsat_T("R22", 3.3));
    EXPECT_EQ(getEffettoFrigorifero("R1234ze", 2, 5, 45, 3), getEffettoFrigorifero("R22", 2, 5, 45, 3));
}

TEST_F(Refr, OutsideTheRowsAlongTheRefrigerantsOwnEndRows)
{
    const double a = riga("R134a", -40, "P"), b = riga("R134a", -39, "P");
    EXPECT_NEAR(getPsat_T("R134a", -41), a - (b - a), 1e-6);
    const double y = riga("R134a", 69, "P"), z = riga("R134a", 70, "P");
    EXPECT_NEAR(getPsat_T("R134a", 71), z + (z - y), 1e-6);
    // R22 follows R134a in the index: its first row must not pair with R134a's last.
    const double p0 = riga("R22", -40, "P"), p1 = riga("R22", -39, "P");
    EXPECT_NEAR(getTsat_P("R22", p0 - 0.5 * (p1 - p0)), -40.5, 1e-9);
}

TEST_F(Refr, RefrigeratingEffect)
{
    const double hv = riga("R134a", 0, "HXV"), hl = riga("R134a", 40, "HXL"), hs = riga("R134a", 0, "HSURR");
    EXPECT_NEAR(getEffettoFrigorifero("R134a", 0, 0, 40, 0), (hv - hl) / 4186.8, 1e-9);
    EXPECT_NEAR(getEffettoFrigorifero("R134a", 0, 50, 40, 0), (hs - hl) / 4186.8, 1e-9);
    EXPECT_NEAR(getEffettoFrigorifero("R134a", 0, 10, 40, 0), (hv + (hs - hv) / 5 - hl) / 4186.8, 1e-9);
    // Subcooling between two rows interpolates the liquid enthalpy.
    const double hl37 = riga("R134a", 37, "HXL"), hl38 = riga("R134a", 38, "HXL");
    EXPECT_NEAR(getEffettoFrigorifero("R134a", 0, 0, 40, 2.5), (hv - (hl37 + hl38) / 2) / 4186.8, 1e-9);
    // The properties are left at Te.
    EXPECT_EQ(DLRefr, riga("R134a", 0, "DL"));
    EXPECT_EQ(RMUVRefr, riga("R134a", 0, "RMUV"));
    EXPECT_NEAR(CPLRefr * RMULRefr / CTLRefr, 3.6, 0.5); // liquid Prandtl number of R134a
}

TEST_F(Refr, LatentHeatFromTheUpperRowVapourInterpolated)
{
    getEffettoFrigorifero("R407C", 0.5, 0, 40, 0);
    EXPECT_NEAR(caloreLatenteRefr, (riga("R407C", 1, "HV") - riga("R407C", 1, "HL")) / 4186.8, 1e-9);
    EXPECT_NEAR(DVRefr, (riga("R407C", 0, "DV") + riga("R407C", 1, "DV")) / 2, 1e-5);
}

TEST_F(Refr, LiquidBelowTheFirstRowUsesTheRefrigerantsOwnRows)
{
    const double hv = riga("R22", -40, "HXV");
    const double l0 = riga("R22", -40, "HXL"), l1 = riga("R22", -39, "HXL");
    EXPECT_NEAR(getEffettoFrigorifero("R22", -40, 0, -40, 0.5), (hv - (l0 - 0.5 * (l1 - l0))) / 4186.8, 1e-9);
}

// Opens and closes nest: an inner run's close leaves the outer run's table
// open. A look-up after the last close is an error, never R22's figures or 0.
TEST_F(Refr, OpensNestAndALookUpWithTheTableClosedIsAnError)
{
    const double p = getPsat_T("R410A", 0), t = getTsat_P("R407C", 5e5);
    const double eff = getEffettoFrigorifero("R134a", 0, 5, 40, 3);
    apriPropMiscele();
    apriPropMiscele();
    chiudiPropMiscele();
    chiudiPropMiscele();
    EXPECT_EQ(getPsat_T("R410A", 0), p);
    EXPECT_EQ(getTsat_P("R407C", 5e5), t);
    EXPECT_EQ(getEffettoFrigorifero("R134a", 0, 5, 40, 3), eff);
    EXPECT_EQ(nomeTabellaRefrigerante("R410A"), "R410A");

    chiudiPropMiscele();
    EXPECT_THROW(getPsat_T("R410A", 0), platform::dao::DaoError);
    EXPECT_THROW(getTsat_P("R407C", 5e5), platform::dao::DaoError);
    EXPECT_THROW(getEffettoFrigorifero("R134a", 0, 5, 40, 3), platform::dao::DaoError);
    EXPECT_THROW(nomeTabellaRefrigerante("R410A"), platform::dao::DaoError);
    chiudiPropMiscele(); // one close too many changes nothing

    // Opened again, it gives the same figures.
    apriPropMiscele();
    EXPECT_EQ(getPsat_T("R410A", 0), p);
}

// The rows are taken once per run and kept for the next while the table
// stands; a write to the table reaches the run that opens it next.
TEST_F(Refr, ATableWrittenBetweenRunsIsReadAsItNowStands)
{
    chiudiPropMiscele();
    TempFolder dir;
    std::filesystem::copy_file(ORVISEL_APP_DIR "/Refrigeranti.db", dir.file("Refrigeranti.db"));
    frame::percorsoApp = dir.path().string() + "/";
    apriPropMiscele();
    const double p = getPsat_T("R22", 0);
    chiudiPropMiscele();
    apriPropMiscele();
    EXPECT_EQ(getPsat_T("R22", 0), p);
    dbRefrigeranti.execute("UPDATE PropMiscele SET P = 2 * P WHERE Miscela = 'R22'");
    EXPECT_EQ(getPsat_T("R22", 0), p); // a run reads the table as it opened it
    chiudiPropMiscele();
    apriPropMiscele();
    EXPECT_EQ(getPsat_T("R22", 0), 2 * p);
    chiudiPropMiscele();
    frame::percorsoApp = ORVISEL_APP_DIR "/";
    apriPropMiscele();
}

// A table that does not load (here it lost its key) is not left open and
// empty: a look-up says the table is closed instead of giving 0, and the
// next open reads the file once it is mended.
TEST_F(Refr, ATableThatDoesNotLoadIsNotLeftOpen)
{
    chiudiPropMiscele();
    TempFolder dir;
    const std::string file = dir.file("Refrigeranti.db");
    std::filesystem::copy_file(ORVISEL_APP_DIR "/Refrigeranti.db", file);
    frame::percorsoApp = dir.path().string() + "/";
    apriPropMiscele();
    const double p = getPsat_T("R22", 0);
    dbRefrigeranti.executeScript("CREATE TABLE Copia AS SELECT * FROM PropMiscele; DROP TABLE PropMiscele;"
                                 "ALTER TABLE Copia RENAME TO PropMiscele");
    chiudiPropMiscele();
    platform::dao::releaseIdleConnections(); // the next open reads the file afresh
    EXPECT_THROW(apriPropMiscele(), platform::dao::DaoError);
    EXPECT_THROW(getPsat_T("R22", 0), platform::dao::DaoError);
    EXPECT_THROW(apriPropMiscele(), platform::dao::DaoError);
    chiudiPropMiscele();

    platform::dao::releaseIdleConnections();
    std::filesystem::copy_file(ORVISEL_APP_DIR "/Refrigeranti.db", file,
                               std::filesystem::copy_options::overwrite_existing);
    apriPropMiscele();
    EXPECT_EQ(getPsat_T("R22", 0), p);
    chiudiPropMiscele();
    frame::percorsoApp = ORVISEL_APP_DIR "/";
    apriPropMiscele();
}

// A table that did not load (it lost its key) is read again once it is
// mended while the program runs, its connection kept open: mended by another
// program through the database (its key given back), copied over in place,
// or put in its place by a rename. The copy held from before knows the old
// indexes only.
TEST_F(Refr, ATableMendedWhileTheProgramRunsIsReadAgain)
{
    namespace fs = std::filesystem;
    chiudiPropMiscele();
    struct Caso {
        const char* nome;
        void (*ripara)(const std::string& file, const std::string& creazione);
    };
    const Caso casi[] = {
        {"by another program",
         [](const std::string& file, const std::string& creazione) {
             // The other program's own path to the same file: a connection of its own.
             const fs::path altrove = fs::path(file).parent_path() / "altro";
             fs::create_directory(altrove);
             fs::create_hard_link(file, altrove / "Refrigeranti.db");
             const std::string prima = frame::percorsoApp;
             frame::percorsoApp = altrove.string() + "/";
             std::string nuova = creazione;
             nuova.replace(nuova.find("PropMiscele"), std::string("PropMiscele").size(), "Nuova");
             frame::apriDatabase("Refrigeranti.mdb")
                 .executeScript(nuova + "; INSERT INTO Nuova SELECT * FROM PropMiscele; DROP TABLE PropMiscele;"
                                        "ALTER TABLE Nuova RENAME TO PropMiscele");
             frame::percorsoApp = prima;
         }},
        {"copied over in place",
         [](const std::string& file, const std::string&) {
             fs::copy_file(ORVISEL_APP_DIR "/Refrigeranti.db", file, fs::copy_options::overwrite_existing);
         }},
        {"renamed into place",
         [](const std::string& file, const std::string&) {
             fs::copy_file(ORVISEL_APP_DIR "/Refrigeranti.db", file + ".nuovo");
             fs::rename(file + ".nuovo", file);
         }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        TempFolder dir;
        const std::string file = dir.file("Refrigeranti.db");
        fs::copy_file(ORVISEL_APP_DIR "/Refrigeranti.db", file);
        frame::percorsoApp = dir.path().string() + "/";
        apriPropMiscele();
        const double p = getPsat_T("R22", 0);
        const std::string creazione =
            dbRefrigeranti.openQuery("SELECT sql FROM sqlite_master WHERE name = 'PropMiscele'").value("sql").toString();
        dbRefrigeranti.executeScript("CREATE TABLE Copia AS SELECT * FROM PropMiscele; DROP TABLE PropMiscele;"
                                     "ALTER TABLE Copia RENAME TO PropMiscele");
        chiudiPropMiscele();
        platform::dao::releaseIdleConnections(); // the program starts on the file without its key
        for (int volta = 0; volta < 2; ++volta)
            EXPECT_THROW(apriPropMiscele(), platform::dao::DaoError);
        caso.ripara(file, creazione);
        for (int volta = 0; volta < 2; ++volta) {
            try {
                apriPropMiscele();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "still refused: " << e.what();
                break;
            }
            EXPECT_EQ(getPsat_T("R22", 0), p);
            chiudiPropMiscele();
        }
        platform::dao::releaseIdleConnections();
    }
    frame::percorsoApp = ORVISEL_APP_DIR "/";
    apriPropMiscele();
}
