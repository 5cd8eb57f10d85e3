#include "exchangers/condensatoriacqua.h"
#include "exchangers/evaporatori.h"
#include "exchangers/scambiatoriacqua.h"
#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "platform/basic/settings.h"
#include "properties/modfluidi.h"
#include "properties/modrefr.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

using namespace exchangers;

namespace {

// The shipped catalogue's exchanger tables, kept open as the main menu keeps
// them, with the fluid and refrigerant tables.
class ScambiatoriTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        frame::percorsoApp = std::string(ORVISEL_APP_DIR) + "/";
        frame::dbRefrigeratori = frame::apriDatabase("Refrigeratori.mdb");
        apri(frame::dbRefrigeratori);
        properties::apriCoeffFluidi();
        properties::apriPropMiscele();
    }
    static void TearDownTestSuite()
    {
        properties::chiudiPropMiscele();
        properties::chiudiCoeffFluidi();
        for (auto* rs : tabelle())
            rs->close();
        frame::dbRefrigeratori.close();
    }
    void SetUp() override { kCorrPfCorrente = 1; }

    static std::array<platform::dao::Recordset*, 4> tabelle()
    {
        return {&frame::rsCondensatoriPiastre, &frame::rsCondensatoriFT, &frame::rsEvaporatori,
                &frame::rsEvaporatoriPiastre};
    }
    static void apri(const platform::dao::Database& db)
    {
        const char* nomi[] = {"CondensatoriPiastre", "CondensatoriFT", "Evaporatori", "EvaporatoriPiastre"};
        int i = 0;
        for (auto* rs : tabelle()) {
            *rs = db.openTable(nomi[i++]);
            rs->setIndex("PrimaryKey");
        }
    }

    // A field of a catalogue row.
    static double campo(platform::dao::Recordset& rs, const std::string& cod, const char* nome)
    {
        rs.seek("=", {cod});
        return frame::leggiCampoNumero(rs, nome);
    }

    // Water at the mean temperature: cp × ρ, J/m³K.
    static double cpRho(double tm)
    {
        properties::caricaFluido(0);
        double l, cp, rho, mu;
        properties::getProprietaFluido(static_cast<float>(tm), l, cp, rho, mu);
        return cp * rho;
    }
};

struct PuntoDocumentato {
    const char* tabella;
    const char* codice;
    int piastre;
    double twIn, twOut, te, tc;
    double resa; // kW
};

const PuntoDocumentato puntiDocumentati[] = {
#include "scambiatori_punti.inc"
};

} // namespace

// Every exchanger of the catalogue, rated at its catalogue point and at an
// off-design point, lands within 10 % of the rating that the published
// correlations give for its geometry.
TEST_F(ScambiatoriTest, OgniScambiatoreSiAvvicinaAlPuntoDocumentato)
{
    for (const auto& p : puntiDocumentati) {
        SCOPED_TRACE(std::string(p.tabella) + " " + p.codice + " twIn " + std::to_string(p.twIn) + " tc " +
                     std::to_string(p.tc));
        const std::string tab = p.tabella;
        double qw = 0, vw = 0, dpw = 0, velR = 0;
        const auto n = static_cast<Integer>(p.piastre);
        double q = 0;
        if (tab == "EvaporatoriPiastre")
            q = calcoloEvapPiastre(p.codice, n, "R22", p.te, p.tc, p.twIn, p.twOut, qw, dpw, 0, 0.000022, 0);
        else if (tab == "Evaporatori")
            q = calcoloEvapFT(p.codice, "R22", p.te, p.tc, p.twIn, p.twOut, qw, dpw, 0, 0.000022, velR, 0);
        else if (tab == "CondensatoriPiastre")
            q = calcoloCondPiastre(p.codice, "R22", p.te, p.tc, p.twIn, p.twOut, qw, vw, dpw, 0, 0.000022, n, 0);
        else
            q = calcoloCondFT(p.codice, "R22", p.te, p.tc, p.twIn, p.twOut, qw, vw, dpw, 0, 0.000022, 2, 0);
        EXPECT_NEAR(q, p.resa, 0.1 * p.resa);
        EXPECT_GT(qw, 0);
        EXPECT_GT(dpw, 0);
    }
}

// At the catalogue point a condenser reproduces its row: capacity of the
// catalogue flow, that flow and its pressure drop, in the first pass.
TEST_F(ScambiatoriTest, CondensatoriAlPuntoDiCatalogo)
{
    double qw = 0, vw = 0, dpw = 0;
    const double mnP = campo(frame::rsCondensatoriPiastre, "CP25-A", "Mn");
    const double nP = campo(frame::rsCondensatoriPiastre, "CP25-A", "NPiastreNom");
    const double q = calcoloCondPiastre("CP25-A", "R22", 2, 40, 30, 35, qw, vw, dpw, 0, 0.00005,
                                        static_cast<Integer>(nP), 0);
    EXPECT_NEAR(q, 5 * cpRho(32.5) * mnP / 3.6e6, 0.1);
    EXPECT_NEAR(qw, mnP, 0.02 * mnP);
    EXPECT_NEAR(dpw, campo(frame::rsCondensatoriPiastre, "CP25-A", "Dpn"), 0.05);
    EXPECT_NEAR(vw, campo(frame::rsCondensatoriPiastre, "CP25-A", "vw"), 1e-3);

    const double mnF = campo(frame::rsCondensatoriFT, "CF060", "Mn");
    const double qF = calcoloCondFT("CF060", "R22", 2, 40, 30, 35, qw, vw, dpw, 0, 0.00005, 2, 0);
    EXPECT_NEAR(qF, 5 * cpRho(32.5) * mnF / 3.6e6, 0.1);
    EXPECT_NEAR(dpw, campo(frame::rsCondensatoriFT, "CF060", "Dpn") * 100, 0.5);

    // "R407C" carries its own factor in each kind.
    const double qP407 = calcoloCondPiastre("CP25-A", "R407C", 2, 40, 30, 35, qw, vw, dpw, 0, 0.00005,
                                            static_cast<Integer>(nP), 0);
    const double qF407 = calcoloCondFT("CF060", "R407C", 2, 40, 30, 35, qw, vw, dpw, 0, 0.00005, 2, 0);
    EXPECT_LT(qP407, q);
    EXPECT_LT(qF407 / qF, qP407 / q); // 0.825 against 0.875
}

TEST_F(ScambiatoriTest, CondensatoriR410AEPassanti)
{
    double qw = 0, vw = 0, dpw = 0;
    // "R410A": the heat handed in, with its water flow.
    EXPECT_DOUBLE_EQ(calcoloCondPiastre("CP25-A", "R410A", 7, 45, 30, 35, qw, vw, dpw, 0, 0, 30, 50), 50);
    EXPECT_NEAR(qw, 50 * 3.6e6 / (5 * cpRho(32.5)), 1e-6);
    const double mn = campo(frame::rsCondensatoriPiastre, "CP25-A", "Mn");
    EXPECT_NEAR(dpw, qw * qw * campo(frame::rsCondensatoriPiastre, "CP25-A", "Dpn") / (mn * mn), 1e-6);
    EXPECT_DOUBLE_EQ(calcoloCondFT("CF060", "R410A", 7, 45, 30, 35, qw, vw, dpw, 0, 0, 2, 50), 50);

    // A plate condenser the catalogue does not list passes the heat through
    // and leaves the outputs; an empty code gives nothing.
    qw = vw = dpw = -1;
    EXPECT_DOUBLE_EQ(calcoloCondPiastre("NONCE", "R22", 2, 40, 30, 35, qw, vw, dpw, 0, 0, 30, 42), 42);
    EXPECT_EQ(qw, -1);
    EXPECT_EQ(calcoloCondPiastre("", "R22", 2, 40, 30, 35, qw, vw, dpw, 0, 0, 30, 42), 0);
    EXPECT_EQ(calcoloCondFT("NONCE", "R22", 2, 40, 30, 35, qw, vw, dpw, 0, 0, 2, 42), 0);
}

// More water passes: faster water, more capacity; the pressure drop follows
// the flow only. An antifreeze lowers the capacity and raises the drop.
TEST_F(ScambiatoriTest, PassiEFluidoDelCondensatoreFT)
{
    double qw2 = 0, vw2 = 0, dp2 = 0, qw4 = 0, vw4 = 0, dp4 = 0;
    const double q2 = calcoloCondFT("CF060", "R22", 2, 40, 30, 35, qw2, vw2, dp2, 0, 0.00005, 2, 0);
    const double q4 = calcoloCondFT("CF060", "R22", 2, 40, 30, 35, qw4, vw4, dp4, 0, 0.00005, 4, 0);
    EXPECT_GT(q4, q2);
    EXPECT_GT(vw4, 1.9 * vw2);
    EXPECT_NEAR(dp4 / dp2, (qw4 * qw4) / (qw2 * qw2), 1e-9);

    double qwG = 0, vwG = 0, dpG = 0;
    const double qG = calcoloCondFT("CF060", "R22", 2, 40, 30, 35, qwG, vwG, dpG, 3, 0.00005, 2, 0);
    EXPECT_LT(qG, q2);
    EXPECT_GT(dpG / (qwG * qwG), dp2 / (qw2 * qw2));
}

// A plate evaporator at the catalogue point reproduces its row; a larger
// fouling factor raises the calibration and so the capacity, since the
// iteration works with the plates' own fouling.
TEST_F(ScambiatoriTest, EvaporatoreAPiastreAlPuntoDiCatalogo)
{
    const double mn = campo(frame::rsEvaporatoriPiastre, "EP25-A", "Mn");
    const auto n = static_cast<Integer>(campo(frame::rsEvaporatoriPiastre, "EP25-A", "NPiastreNom"));
    double qw = 0, dpw = 0;
    const double q = calcoloEvapPiastre("EP25-A", n, "R22", 2, 40, 12, 7, qw, dpw, 0, 0.000022, 0);
    EXPECT_NEAR(q, 5 * cpRho(9.5) * mn * 3.6 / 3.6e6, 0.1);
    EXPECT_NEAR(qw, mn * 3.6, 1e-3);
    EXPECT_NEAR(dpw, campo(frame::rsEvaporatoriPiastre, "EP25-A", "Dpn"), 1e-3);
    EXPECT_GT(calcoloEvapPiastre("EP25-A", n, "R22", 2, 40, 12, 7, qw, dpw, 0, 0.000044, 0), q + 0.1);

    // An antifreeze lowers the capacity; "Altro" (code 11) has no properties
    // to rate with.
    EXPECT_LT(calcoloEvapPiastre("EP25-A", n, "R22", 2, 40, 12, 7, qw, dpw, 10, 0.000022, 0), q);
    EXPECT_EQ(calcoloEvapPiastre("EP25-A", n, "R22", 2, 40, 12, 7, qw, dpw, 11, 0.000022, 0), 0);
}

TEST_F(ScambiatoriTest, EvaporatoreFascioTubieroR410AETubi)
{
    double qw = 0, dpw = 0, velR = 0;
    // "R410A": no capacity, only the water side of the capacity handed in.
    EXPECT_EQ(calcoloEvapFT("EF060", "R410A", 2, 40, 12, 7, qw, dpw, 0, 0, velR, 100), 0);
    EXPECT_NEAR(qw, 100 * 3.6e6 / (5 * cpRho(9.5)), 1e-6);
    const double mn = campo(frame::rsEvaporatori, "EF060", "Mn");
    EXPECT_NEAR(dpw, qw * qw * campo(frame::rsEvaporatori, "EF060", "Dpn") * 100 / (mn * mn), 1e-6);

    const double q = calcoloEvapFT("EF060", "R22", 2, 40, 12, 7, qw, dpw, 0, 0.000022, velR, 0);
    EXPECT_GT(q, 0);
    EXPECT_GT(velR, 0);
    const double q10 = calcoloEvapFT("EF060", "R22", 2, 40, 12, 7, qw, dpw, 10, 0.000022, velR, 0);
    EXPECT_LT(q10, q);

    // 360 kg/h through 10 tubes at a vapour density of 20 kg/m³.
    const double dv = properties::DVRefr;
    properties::DVRefr = 20;
    EXPECT_NEAR(velocitaNelTubo(360, 10), 7.02, 0.01);
    properties::DVRefr = dv;
}

// The flow-range flag: set when the flow leaves the row's range, cleared by
// the next rating, and never left over from an earlier unit.
TEST_F(ScambiatoriTest, PortataFuoriLimiti)
{
    const auto n = static_cast<Integer>(campo(frame::rsEvaporatoriPiastre, "EP25-A", "NPiastreNom"));
    const double qwMax = campo(frame::rsEvaporatoriPiastre, "EP25-A", "qwMax");
    double qw = 0, dpw = 0;
    // A non-listed capacity far above the exchanger's: its flow is out of range.
    calcoloEvapPiastre("EP25-A", n, "R410A", 2, 40, 12, 7, qw, dpw, 0, 0, qwMax * 3.6 * 5 * cpRho(9.5) / 3.6e6 * 1.5);
    EXPECT_TRUE(portataFuoriLimiti);
    calcoloEvapPiastre("EP25-A", n, "R22", 2, 40, 12, 7, qw, dpw, 0, 0.000022, 0);
    EXPECT_FALSE(portataFuoriLimiti);
    // A scaled model capacity moves the check with it.
    kCorrPfCorrente = 100;
    calcoloEvapPiastre("EP25-A", n, "R22", 2, 40, 12, 7, qw, dpw, 0, 0.000022, 0);
    EXPECT_TRUE(portataFuoriLimiti);
    // A rating that cannot run clears it too.
    double qwF = 0, dpwF = 0, velR = 0;
    EXPECT_EQ(calcoloEvapFT("NONCE", "R22", 2, 40, 12, 7, qwF, dpwF, 0, 0, velR, 0), 0);
    EXPECT_FALSE(portataFuoriLimiti);
}

// The evaporators of a heat pump in heating, at the catalogue condensing point.
TEST_F(ScambiatoriTest, EvaporatoriComeCondensatoriDiPompaDiCalore)
{
    double qw = 0, vw = 0, dpw = 0;
    const double mn = campo(frame::rsEvaporatori, "EF060", "Mn");
    const double q = calcoloEvapFTPdc("EF060", "R22", 2, 40, 30, 35, qw, vw, dpw, 0, 0.00005, 2, 0);
    EXPECT_NEAR(q, 5 * cpRho(32.5) * mn / 3.6e6, 0.1);
    EXPECT_NEAR(qw, mn, 0.02 * mn);
    EXPECT_NEAR(vw, campo(frame::rsEvaporatori, "EF060", "vw"), 0.02);
    double qw4 = 0, vw4 = 0, dpw4 = 0;
    const double q4 = calcoloEvapFTPdc("EF060", "R22", 2, 40, 30, 35, qw4, vw4, dpw4, 0, 0.00005, 4, 0);
    EXPECT_GT(q4, q);
    EXPECT_GT(vw4, 1.9 * vw);

    const double mnP = campo(frame::rsEvaporatoriPiastre, "EP25-A", "Mn");
    const auto n = static_cast<Integer>(campo(frame::rsEvaporatoriPiastre, "EP25-A", "NPiastreNom"));
    const double qP = calcoloEvapPiastrePdc("EP25-A", "R22", 2, 40, 30, 35, qw, vw, dpw, 0, 0.00005, n, 0);
    EXPECT_NEAR(qP, 5 * cpRho(32.5) * mnP * 3.6 / 3.6e6, 0.1);
    EXPECT_NEAR(dpw, campo(frame::rsEvaporatoriPiastre, "EP25-A", "Dpn"), 0.02);
    // Twice the plates: the drop is twice the law's for the final flow.
    double qw2 = 0, vw2 = 0, dpw2 = 0;
    calcoloEvapPiastrePdc("EP25-A", "R22", 2, 40, 30, 35, qw2, vw2, dpw2, 0, 0.00005, static_cast<Integer>(2 * n), 0);
    EXPECT_NEAR(dpw2 / dpw, 2 * (qw2 * qw2) / (qw * qw), 1e-6);
    EXPECT_DOUBLE_EQ(calcoloEvapPiastrePdc("EP25-A", "R410A", 2, 40, 30, 35, qw, vw, dpw, 0, 0, n, 33), 33);
}

// A row written after a rating is rated as it now stands: each exchanger's
// row is kept only while its table stays as it is.
TEST_F(ScambiatoriTest, ARowWrittenSinceIsRatedAsItNowStands)
{
    TempFolder dir;
    std::filesystem::copy_file(std::string(ORVISEL_APP_DIR) + "/Refrigeratori.db", dir.file("Refrigeratori.db"));
    const auto copia = platform::dao::Database::open(dir.file("Refrigeratori.db"),
                                                     platform::password(platform::PasswordSetting::Database));
    apri(copia);
    double qw = 0, vw = 0, dpw = 0, velR = 0;
    struct Caso {
        const char* tabella;
        const char* codice;
        std::function<double()> valuta;
    };
    const Caso casi[] = {
        {"CondensatoriPiastre", "CP25-A",
         [&] { return calcoloCondPiastre("CP25-A", "R22", 2, 40, 30, 35, qw, vw, dpw, 0, 0.00005, 20, 0); }},
        {"CondensatoriFT", "CF060",
         [&] { return calcoloCondFT("CF060", "R22", 2, 40, 30, 35, qw, vw, dpw, 0, 0.00005, 2, 0); }},
        {"EvaporatoriPiastre", "EP25-A",
         [&] { return calcoloEvapPiastre("EP25-A", 20, "R22", 2, 40, 12, 7, qw, dpw, 0, 0.000022, 0); }},
        {"Evaporatori", "EF060",
         [&] { return calcoloEvapFT("EF060", "R22", 2, 40, 12, 7, qw, dpw, 0, 0.000022, velR, 0); }},
        {"EvaporatoriPiastre", "EP25-A",
         [&] { return calcoloEvapPiastrePdc("EP25-A", "R22", 2, 40, 30, 35, qw, vw, dpw, 0, 0.00005, 20, 0); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.tabella) + " " + c.codice);
        const double prima = c.valuta();
        ASSERT_GT(prima, 0);
        EXPECT_EQ(c.valuta(), prima);
        copia.execute(std::string("UPDATE ") + c.tabella + " SET kCorr = kCorr * 2 WHERE Cod = ?", {c.codice});
        EXPECT_GT(c.valuta(), 1.2 * prima);
    }
    apri(frame::dbRefrigeratori);
}

// Water that does not change temperature, a condensing temperature not above
// the water, or a row without flow or surface: no result and the outputs
// untouched, never a division by zero.
TEST_F(ScambiatoriTest, CondizioniEDatiCheNonSiPossonoValutare)
{
    double qw = -1, vw = -1, dpw = -1, velR = -1;
    EXPECT_EQ(calcoloCondPiastre("CP25-A", "R22", 2, 40, 30, 30, qw, vw, dpw, 0, 0, 30, 0), 0);
    EXPECT_EQ(calcoloCondFT("CF060", "R22", 2, 40, 30, 30, qw, vw, dpw, 0, 0, 2, 0), 0);
    EXPECT_EQ(calcoloCondFT("CF060", "R410A", 2, 40, 30, 30, qw, vw, dpw, 0, 0, 2, 50), 0);
    EXPECT_EQ(calcoloCondFT("CF060", "R22", 2, 34, 30, 35, qw, vw, dpw, 0, 0, 2, 0), 0);
    EXPECT_EQ(calcoloEvapPiastre("EP25-A", 30, "R22", 2, 40, 7, 7, qw, dpw, 0, 0, 10), 0);
    EXPECT_EQ(calcoloEvapPiastre("EP25-A", 30, "R22", 8, 40, 12, 7, qw, dpw, 0, 0, 0), 0);
    EXPECT_EQ(calcoloEvapFT("EF060", "R22", 2, 40, 7, 7, qw, dpw, 0, 0, velR, 0), 0);
    EXPECT_EQ(calcoloEvapFT("EF060", "R410A", 2, 40, 7, 7, qw, dpw, 0, 0, velR, 10), 0);
    EXPECT_EQ(calcoloEvapFTPdc("EF060", "R22", 2, 40, 35, 35, qw, vw, dpw, 0, 0, 2, 0), 0);
    EXPECT_EQ(calcoloEvapPiastrePdc("EP25-A", "R22", 2, 40, 35, 35, qw, vw, dpw, 0, 0, 30, 0), 0);
    EXPECT_EQ(qw, -1);
    EXPECT_EQ(vw, -1);
    EXPECT_EQ(dpw, -1);
    EXPECT_EQ(velR, -1);

    // Rows without water flow, surface or tubes.
    TempFolder cartella;
    auto db = platform::dao::createDatabase(cartella.file("scambiatori.db"), "");
    db.executeScript("CREATE TABLE CondensatoriPiastre (Cod TEXT PRIMARY KEY, supScambio, NPiastreNom, vw, Mn, Dpn, kCorr);"
                     "CREATE TABLE CondensatoriFT (Cod TEXT PRIMARY KEY, supScambio, nPassiNom, vw, Mn, Dpn, kCorr);"
                     "CREATE TABLE Evaporatori (Cod TEXT PRIMARY KEY, supScambio, NTubiTotale, Lunghezza, "
                     "DiametroTubi, vw, Mn, Dpn, esp, kCorr, qwMin, qwMax);"
                     "CREATE TABLE EvaporatoriPiastre (Cod TEXT PRIMARY KEY, supScambio, NPiastreNom, vw, Mn, Dpn, "
                     "kCorr, qwMin, qwMax);"
                     "INSERT INTO CondensatoriPiastre VALUES ('Q0', 0.06, 30, 0.3, 0, 10, 1), ('A0', 0, 30, 0.3, 4, 10, 1);"
                     "INSERT INTO CondensatoriFT VALUES ('Q0', 6, 2, 1.5, 0, 0.3, 1), ('N0', 6, 0, 1.5, 10, 0.3, 1);"
                     "INSERT INTO Evaporatori VALUES ('Q0', 6, 80, 2000, 9.52, 0.7, 0, 0.3, 0.55, 1, 0, 0),"
                     "('T0', 6, 0, 0, 9.52, 0.7, 10, 0.3, 0.55, 1, 0, 0);"
                     "INSERT INTO EvaporatoriPiastre VALUES ('Q0', 0.06, 30, 0.1, 0, 5, 1, 0, 0), "
                     "('A0', 0, 30, 0.1, 1, 5, 1, 0, 0);");
    apri(db);
    for (const char* cod : {"Q0", "A0", "N0"}) {
        SCOPED_TRACE(cod);
        EXPECT_EQ(calcoloCondPiastre(cod, "R22", 2, 40, 30, 35, qw, vw, dpw, 0, 0, 30, 0), 0);
        EXPECT_EQ(calcoloCondFT(cod, "R22", 2, 40, 30, 35, qw, vw, dpw, 0, 0, 2, 0), 0);
        EXPECT_EQ(calcoloEvapFT(cod, "R22", 2, 40, 12, 7, qw, dpw, 0, 0, velR, 0), 0);
        EXPECT_EQ(calcoloEvapFTPdc(cod, "R22", 2, 40, 30, 35, qw, vw, dpw, 0, 0, 2, 0), 0);
        EXPECT_EQ(calcoloEvapPiastrePdc(cod, "R22", 2, 40, 30, 35, qw, vw, dpw, 0, 0, 30, 0), 0);
    }
    EXPECT_EQ(calcoloEvapFT("T0", "R22", 2, 40, 12, 7, qw, dpw, 0, 0, velR, 0), 0); // no tubes
    EXPECT_EQ(calcoloEvapPiastre("Q0", 30, "R22", 2, 40, 12, 7, qw, dpw, 0, 0, 0), 0);
    EXPECT_EQ(calcoloEvapPiastre("A0", 30, "R22", 2, 40, 12, 7, qw, dpw, 0, 0, 0), 0);
    EXPECT_EQ(qw, -1);
    for (auto* rs : tabelle())
        rs->close();
    db.close();
    apri(frame::dbRefrigeratori);
}
