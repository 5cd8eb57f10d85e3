// Compressor polynomials against hand-computed points, the correction-factor
// reader, and the shipped scroll family.
#include "exchangers/getkcorr.h"
#include "exchangers/modcompressori.h"
#include "frame/core/globals.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

using namespace exchangers;
using platform::dao::Database;
using platform::dao::Recordset;

namespace {

// One row per form: coefficients chosen so that each term is visible by hand.
const char* tabellaProva = R"(
CREATE TABLE Compressori (Cod TEXT NOT NULL PRIMARY KEY COLLATE NOCASE, tipoCalcolo TEXT,
  C1 SINGLE, C2 SINGLE, C3 SINGLE, C4 SINGLE, C5 SINGLE, C6 SINGLE, C7 SINGLE, C8 SINGLE, C9 SINGLE, C10 SINGLE,
  A1 SINGLE, A2 SINGLE, A3 SINGLE, A4 SINGLE, A5 SINGLE, A6 SINGLE, A7 SINGLE, A8 SINGLE, A9 SINGLE, A10 SINGLE,
  kCorr SINGLE, kCorrPa SINGLE);
INSERT INTO Compressori VALUES
 ('STD1', 'STD', 10, 0.5, 0.01, -0.1, 0.001, 0.002, 0.0001, 0.00002, 0.000001, NULL,
                  2, 0.01, 0, 0.05, 0.0005, 0, 0, 0, 0, NULL, 1.1, 2),
 ('COP1', 'COP', 10, 0.5, -0.1, 0.01, 0.002, 0.001, 0.0001, 0.00002, 0.00001, 0.000001,
                  2, 0.01, 0.05, 0, 0, 0.0005, 0, 0, 0, 0, 0.9, 2),
 ('XYZ1', 'XYZ', 10, 0.5, -0.1, 0.01, 0.002, 0.001, 0.0001, 0.00002, 0.00001, 0.000001,
                  2, 0.01, 0.05, 0, 0, 0.0005, 0, 0, 0, 0, 0.9, 2),
 ('LOW1', 'std', 10, 0.5, -0.1, 0.01, 0.002, 0.001, 0.0001, 0.00002, 0.00001, 0.000001,
                  2, 0.01, 0.05, 0, 0, 0.0005, 0, 0, 0, 0, 1, 1),
 ('ZERO', 'STD', 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
 ('PREC', 'COP', 1.23456789, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1);
CREATE TABLE Modelli (Cod TEXT, kCorrPf SINGLE, kCorrPa SINGLE, kCorrPt SINGLE, kCorrPat SINGLE, kCorrTesto TEXT);
INSERT INTO Modelli VALUES ('M1', 0.95, 0, NULL, -0.5, 'abc');
)";

class CompressoriTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db_ = platform::dao::createDatabase(cartella_.file("prova.db"), "");
        db_.executeScript(tabellaProva);
        rs_ = db_.openTable("Compressori");
        rs_.setIndex("PrimaryKey");
    }
    TempFolder cartella_;
    Database db_;
    Recordset rs_;
};

double p9(const double k[9], double te, double tc)
{
    return k[0] + k[1] * te + k[2] * te * te + k[3] * tc + k[4] * tc * tc + k[5] * te * tc + k[6] * te * te * tc
           + k[7] * te * tc * tc + k[8] * te * te * tc * tc;
}

} // namespace

TEST_F(CompressoriTest, NineTermFormWithBothFactors)
{
    const double c[9] = {10, 0.5, 0.01, -0.1, 0.001, 0.002, 0.0001, 0.00002, 0.000001};
    double potenza = 0;
    const double resa = getResaCompressore(rs_, "STD1", 2, 7, 50, potenza);
    // 10 + 3.5 + 0.49 - 5 + 2.5 + 0.7 + 0.245 + 0.35 + 0.1225 = 12.9075 per compressor
    EXPECT_NEAR(p9(c, 7, 50), 12.9075, 1e-9);
    EXPECT_NEAR(resa, static_cast<float>(1.1) * 2 * 12.9075, 1e-4);
    EXPECT_NEAR(potenza, 2 * 2 * (2 + 0.07 + 2.5 + 1.25), 1e-4); // kCorrPa 2 doubles it
    // te = tc = 0: the constant terms alone.
    EXPECT_NEAR(getResaCompressore(rs_, "STD1", 1, 0, 0, potenza), static_cast<float>(1.1) * 10, 1e-5);
    EXPECT_NEAR(potenza, 2 * 2, 1e-6);
}

TEST_F(CompressoriTest, TenTermFormsInKilowattAndWatt)
{
    // 10 + 3.5 - 5 + 0.49 + 0.7 + 2.5 + 0.0343 + 0.049 + 0.175 + 0.125 = 12.5733
    double potCop = 0, potXyz = 0;
    const double cop = getResaCompressore(rs_, "COP1", 2, 7, 50, potCop);
    EXPECT_NEAR(cop, static_cast<float>(0.9) * 2 * 12.5733, 1e-4);
    EXPECT_NEAR(potCop, 2 * (2 + 0.07 + 2.5 + 1.25), 1e-5); // kCorrPa not applied
    const double xyz = getResaCompressore(rs_, "XYZ1", 2, 7, 50, potXyz);
    EXPECT_NEAR(xyz, cop / 1000, 1e-12);
    EXPECT_NEAR(potXyz, potCop / 1000, 1e-12);
    double potLow = 0;
    EXPECT_NEAR(getResaCompressore(rs_, "LOW1", 1, 7, 50, potLow), 12.5733 / 1000, 1e-7); // "std" is not "STD"
}

TEST_F(CompressoriTest, MissingCodeZeroCountAndZeroFactors)
{
    double potenza = 99;
    EXPECT_EQ(getResaCompressore(rs_, "NONE", 1, 7, 50, potenza), 0);
    EXPECT_EQ(potenza, 0);
    EXPECT_FALSE(rs_.hasCurrent());
    potenza = 99;
    EXPECT_EQ(getResaCompressore(rs_, "", 1, 7, 50, potenza), 0);
    EXPECT_EQ(getResaCompressore(rs_, "COP1", 0, 7, 50, potenza), 0);
    EXPECT_EQ(potenza, 0);
    EXPECT_EQ(getResaCompressore(rs_, "ZERO", 1, 7, 50, potenza), 0); // factors applied as stored
    EXPECT_EQ(potenza, 0);
}

TEST_F(CompressoriTest, CoefficientsAreSinglePrecision)
{
    double potenza = 0;
    EXPECT_EQ(getResaCompressore(rs_, "PREC", 1, 0, 0, potenza), static_cast<double>(1.23456789f));
}

TEST_F(CompressoriTest, ARowWrittenIsRatedWithItsNewCoefficients)
{
    double potenza = 0;
    const double prima = getResaCompressore(rs_, "PREC", 2, 0, 0, potenza);
    EXPECT_EQ(prima, 2 * static_cast<double>(1.23456789f));
    rs_.seek("=", {"PREC"});
    rs_.edit();
    rs_.set("C1", 3.5);
    rs_.set("A1", 4);
    rs_.update();
    EXPECT_EQ(getResaCompressore(rs_, "PREC", 2, 0, 0, potenza), 7);
    EXPECT_EQ(potenza, 8);
    EXPECT_EQ(getResaCompressore(rs_, "ZERO", 1, 0, 0, potenza), 0); // another row, as stored
    EXPECT_EQ(getResaCompressore(rs_, "PREC", 1, 0, 0, potenza), 3.5);
    // A code found missing, then added: rated from its new row.
    EXPECT_EQ(getResaCompressore(rs_, "NUOVO", 1, 0, 0, potenza), 0);
    EXPECT_FALSE(compressoreInTabella(rs_, "NUOVO"));
    rs_.addNew();
    rs_.set("Cod", "NUOVO");
    rs_.set("tipoCalcolo", "COP");
    rs_.set("C1", 2.5);
    rs_.set("kCorr", 1);
    rs_.update();
    EXPECT_TRUE(compressoreInTabella(rs_, "NUOVO"));
    EXPECT_EQ(getResaCompressore(rs_, "NUOVO", 2, 0, 0, potenza), 5);
}

TEST_F(CompressoriTest, CorrectionFactorReader)
{
    auto riga = db_.openQuery("SELECT * FROM Modelli");
    EXPECT_EQ(getKCorr(riga, "kCorrPf"), static_cast<double>(0.95f));
    EXPECT_EQ(getKCorr(riga, "KCORRPF"), static_cast<double>(0.95f));
    EXPECT_EQ(getKCorr(riga, "kCorrPa"), 1);   // 0
    EXPECT_EQ(getKCorr(riga, "kCorrPt"), 1);   // Null
    EXPECT_EQ(getKCorr(riga, "kCorrTesto"), 1); // not a number
    EXPECT_EQ(getKCorr(riga, "kCorrNone"), 1); // no such field
    EXPECT_EQ(getKCorr(riga, "kCorrPat"), -0.5);
}

// The shipped family: believable capacity and power at te 7 / tc 50, and a
// COP that falls as the lift grows.
TEST(CatalogoCompressori, ScrollFamilyEnvelope)
{
    frame::percorsoApp = std::string(ORVISEL_APP_DIR) + "/";
    auto db = frame::apriDatabase("Refrigeratori.mdb");
    auto rs = db.openTable("Compressori");
    rs.setIndex("PrimaryKey");
    for (const char* codice : {"SCA020", "SCA100", "SCA300", "SCC020", "SCC100", "SCC300"}) {
        const double nominale = std::stod(std::string(codice).substr(3)) / 10;
        double potenza = 0;
        const double resa = getResaCompressore(rs, codice, 1, 7, 50, potenza);
        EXPECT_NEAR(resa, nominale, 0.01 * nominale) << codice;
        EXPECT_GT(resa / potenza, 2.8) << codice;
        EXPECT_LT(resa / potenza, 3.8) << codice;
        double copPrecedente = 100;
        for (double tc : {35.0, 45.0, 55.0}) {
            for (double te : {10.0, 0.0, -10.0}) {
                const double r = getResaCompressore(rs, codice, 1, te, tc, potenza);
                EXPECT_LT(r / potenza, copPrecedente) << codice << " " << te << "/" << tc;
                copPrecedente = r / potenza;
            }
            copPrecedente = getResaCompressore(rs, codice, 1, 10, tc + 10, potenza) / potenza + 1e-9;
        }
    }
}
