// Heat-transfer fluids on the shipped "fluidi.mdb".
#include "frame/core/globals.h"
#include "platform/basic/vberror.h"
#include "properties/clsfluidi.h"
#include "properties/modfluidi.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace properties;

namespace {

class Fluidi : public testing::Test {
protected:
    void SetUp() override
    {
        frame::percorsoApp = ORVISEL_APP_DIR "/";
        apriCoeffFluidi();
    }
    void TearDown() override { chiudiCoeffFluidi(); }
};

struct Lista : platform::FillableList {
    std::vector<std::string> voci;
    int indice = -1;
    int listCount() const override { return static_cast<int>(voci.size()); }
    std::string listText(int i) const override { return voci.at(i); }
    void clear() override { voci.clear(), indice = -1; }
    void addItem(const std::string& t) override { voci.push_back(t); }
    void setListIndex(int i) override { indice = i; }
};

struct Punto {
    int codice;
    float T, rho, cp, k, mu;
};

// Melinder (2010) as fitted by CoolProp (INCOMP::MEG, INCOMP::MPG) and
// IAPWS-95 water, at 101325 Pa: the published values the table ships (any
// point but a fluid's first, which only bounds the interpolation).
const Punto pubblicati[] = {
    {0, 90, 965.3096f, 4205.206f, 0.6727886f, 0.0003141753f},
    {5, 0, 1044.972f, 3658.089f, 0.4459228f, 0.004297589f}, // ethylene glycol 30 %
    {5, 20, 1038.046f, 3718.251f, 0.4648972f, 0.00216645f},
    {8, -15, 1048.146f, 3592.016f, 0.3789824f, 0.0315583f},   // propylene glycol 40 %
    {8, 60, 1006.314f, 3833.866f, 0.4265103f, 0.00128268f},
};

} // namespace

TEST_F(Fluidi, PropertiesMatchPublishedTablesAtShippedPoints)
{
    for (const auto& p : pubblicati) {
        SCOPED_TRACE(testing::Message() << p.codice << " " << p.T);
        caricaFluido(static_cast<platform::vb::Integer>(p.codice));
        double c = 0, cs = 0, d = 0, v = 0;
        EXPECT_EQ(getProprietaFluido(p.T, c, cs, d, v), static_cast<float>(getTempMinFluido()));
        EXPECT_FLOAT_EQ(static_cast<float>(c), p.k);
        EXPECT_FLOAT_EQ(static_cast<float>(cs), p.cp);
        EXPECT_FLOAT_EQ(static_cast<float>(d), p.rho);
        EXPECT_FLOAT_EQ(static_cast<float>(v), p.mu);
    }
}

TEST_F(Fluidi, InterpolatesAndExtrapolates)
{
    caricaFluido(5);
    double c = 0, cs = 0, d = 0, v = 0;
    getProprietaFluido(12.5, c, cs, d, v); // between the 10 and 15 °C points
    double c10, cs10, d10, v10, c15, cs15, d15, v15;
    getProprietaFluido(10, c10, cs10, d10, v10);
    getProprietaFluido(15, c15, cs15, d15, v15);
    EXPECT_NEAR(d, (d10 + d15) / 2, 1e-9);
    EXPECT_NEAR(v, (v10 + v15) / 2, 1e-12);
    // At the first point: no values and result 0; outputs untouched.
    double k = -1;
    EXPECT_EQ(getProprietaFluido(-10, k, cs, d, v), 0);
    EXPECT_EQ(k, -1);
    EXPECT_NE(getProprietaFluido(-9.99f, k, cs, d, v), 0);
}

TEST_F(Fluidi, LoadingAnotherFluidLeavesNothingOfThePrevious)
{
    caricaFluido(0);
    double c85, cs85, d85, v85, c90, cs90, d90, v90;
    getProprietaFluido(85, c85, cs85, d85, v85);
    getProprietaFluido(90, c90, cs90, d90, v90);

    caricaFluido(9); // ethylene glycol 50 %: more points than water
    caricaFluido(0);
    double c, cs, d, v;
    getProprietaFluido(95, c, cs, d, v); // beyond water's last point: along its last two
    EXPECT_NEAR(d, d90 + (d90 - d85), 1e-3);
    EXPECT_NEAR(getTempMinFluido(), 0, 1e-9);
}

TEST_F(Fluidi, WaterReachesDownToFreezing)
{
    // The water exchangers read water at no less than 0.21 °C.
    caricaFluido(0);
    double c = -1, cs = -1, d = -1, v = -1;
    EXPECT_EQ(getProprietaFluido(0.21f, c, cs, d, v), 0); // the lowest point, 0 °C
    // IAPWS-95 (viscosity 2008, conductivity 2011) at 101325 Pa and 0.21 °C.
    EXPECT_NEAR(d, 999.857, 0.05);
    EXPECT_NEAR(cs, 4218.72, 1);
    EXPECT_NEAR(v, 1.778722e-3, 1.778722e-3 * 5e-3);
    EXPECT_NEAR(c, 0.5561864, 1e-3);
}

TEST_F(Fluidi, CodeOutOfRangeIsAnError)
{
    EXPECT_THROW(caricaFluido(51), platform::VbError);
}

TEST_F(Fluidi, AntifreezeChoiceTakesTheFirstFluidColdEnough)
{
    EXPECT_EQ(getCodiceAnticongelante(7), 0);
    // Water and ethylene glycol 10 % start at 0 °C: strictly below only.
    EXPECT_EQ(getCodiceAnticongelante(0), 2);
    EXPECT_EQ(getCodiceAnticongelante(-12), 6);
    EXPECT_LT(getTempMinFluido(), -12);
    EXPECT_EQ(getCodiceAnticongelante(-60), 9); // none reaches: the one reaching lowest stays current
    EXPECT_NEAR(getTempMinFluido(), -30, 1e-9);
}

TEST_F(Fluidi, NamesConcentrationsAndLists)
{
    EXPECT_EQ(getConcentrazione(5), 30);
    EXPECT_EQ(getConcentrazione(11), 0); // "Altro"
    EXPECT_EQ(getConcentrazione(40), 0); // no row
    EXPECT_EQ(getFluidoLingua(1, "Acqua"), "Water");
    EXPECT_EQ(getFluidoLingua(1, "x' OR 1=1 --"), "");

    frame::linguaCorrente = 1;
    Lista lista;
    loadFluidi(lista);
    ASSERT_EQ(lista.listCount(), 12);
    EXPECT_EQ(lista.voci[5], "Ethylene glycol 30%");
    EXPECT_EQ(lista.indice, 0);
    caricaFluido(5);
    EXPECT_GT(cpfFluido, 3000);
    frame::linguaCorrente = 0;
}

// What the ratings keep of the table (concentrations, which fluids have
// properties) follows a write to it.
TEST_F(Fluidi, ATableWrittenSinceIsReadAsItNowStands)
{
    chiudiCoeffFluidi();
    TempFolder dir;
    std::filesystem::copy_file(ORVISEL_APP_DIR "/fluidi.db", dir.file("fluidi.db"));
    frame::percorsoApp = dir.path().string() + "/";
    apriCoeffFluidi();
    EXPECT_EQ(getConcentrazione(5), 30);
    EXPECT_FALSE(fluidoNoto(11)); // "Altro": no properties
    dbFluidi.execute("UPDATE Concentrazioni SET Concentrazione = '35' WHERE Codice = 5");
    dbFluidi.execute("INSERT INTO CoeffFluidi (Fluido, S, \"0\") VALUES (11, 'F', 0)");
    EXPECT_EQ(getConcentrazione(5), 35);
    EXPECT_TRUE(fluidoNoto(11));
    chiudiCoeffFluidi();
    frame::percorsoApp = ORVISEL_APP_DIR "/";
    apriCoeffFluidi();
}

TEST_F(Fluidi, FlowCapacityAndTemperatureDifference)
{
    const double q = getPortataFluido(10, 12, 7, 4190, 1000);
    EXPECT_NEAR(q, 10 * 3600.0 / (5 * 4190), 1e-12);
    EXPECT_NEAR(getPotenzaFluido(q, 12, 7, 4190, 1000), 10, 1e-12);
    EXPECT_NEAR(getDTFluido(10, q, 0, 4190, 1000), 5, 1e-12);
    EXPECT_LT(getPortataFluido(10, 7, 12, 4190, 1000), 0);
    EXPECT_THROW(getPortataFluido(10, 7, 7, 4190, 1000), platform::VbError);
}

TEST_F(Fluidi, FluidObject)
{
    clsFluidi f;
    EXPECT_EQ(f.descrFluido, "*");
    EXPECT_NEAR(f.getMinTemp(), 0, 1e-9);
    f.initFluido(5);
    EXPECT_NE(f.getParametriFluido(20), 0);
    EXPECT_FLOAT_EQ(static_cast<float>(f.Cp), 3718.251f);
    EXPECT_FLOAT_EQ(static_cast<float>(f.d), 1038.046f);
    EXPECT_GT(f.getQw(10, 7, 12), 0);
    EXPECT_GT(f.getQw(10, 12, 7), 0);
    EXPECT_NEAR(f.getDT(10, f.getQw(10, 12, 7), 0), 5, 1e-3);
    EXPECT_EQ(f.percAnticongelante(9), 50);

    f.initFluido(11); // "Altro": no data, the table stays
    EXPECT_TRUE(f.FluidoNonArchiviato);
    EXPECT_EQ(f.getParametriFluido(33), 33);

    f.lingua = 1;
    f.loadDescrFluidi();
    ASSERT_EQ(f.vDescr->count(), 12);
    EXPECT_EQ(*f.vDescr->item("3"), "Propylene glycol 10%");
}
