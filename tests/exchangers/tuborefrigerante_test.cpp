// Refrigerant and steam side of finned-coil tubes.
#include "exchangers/datibatteria.h"
#include "exchangers/tuborefrigerante.h"
#include "frame/core/globals.h"
#include "properties/modrefr.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace exchangers;
using namespace properties;

namespace {

class LatoTubi : public testing::Test {
protected:
    void SetUp() override
    {
        frame::percorsoApp = ORVISEL_APP_DIR "/";
        apriPropMiscele();
        DiCorrente = 8.92f;
        KRigaturaTubo = 120;
        ERigaturaTubo = 0.8;
        Batteria = {};
        Batteria.Refrigerante = "R410A";
        Batteria.effettoFrigorifero = getEffettoFrigorifero("R410A", 5, 5, 45, 3);
        Batteria.caloreLatente = caloreLatenteRefr;
        Batteria.nCircolazione = 1;
    }
    void TearDown() override { chiudiPropMiscele(); }

    static float base(double G, int n) { return static_cast<float>(8.92f / 11.9 * std::pow(G / n, 0.8) * 120); }
};

} // namespace

TEST_F(LatoTubi, EvaporatingCoefficient)
{
    const double a = getAlfaEvaporazione(-5, 300, 0, 6);
    EXPECT_EQ(getAlfaEvaporazione(25, 300, 7, 6), a); // temperature and tube count not read
    EXPECT_EQ(Batteria.alfaInterno, a);
    EXPECT_NEAR(a, base(300, 6) * 1.18, 0.01);
    EXPECT_GT(a, 1000);
    EXPECT_LT(a, 5000);
    Batteria.nCircolazione = 2;
    EXPECT_EQ(getAlfaEvaporazione(0, 300, 0, 6), 2 * a);
    Batteria.nCircolazione = 1;
    Batteria.Refrigerante = "R717";
    EXPECT_NEAR(getAlfaEvaporazione(0, 300, 0, 6), a * 5.5, a * 1e-6);
}

TEST_F(LatoTubi, CondensingCoefficient)
{
    const double a = getAlfaCondensazione(300, 0, 6);
    EXPECT_NEAR(a, base(300, 6) * 0.75, 0.01);
    Batteria.Refrigerante = "R404A";
    EXPECT_NEAR(getAlfaCondensazione(300, 0, 6), a * 0.75, a * 1e-6);
    Batteria.Refrigerante = "R717";
    EXPECT_NEAR(getAlfaCondensazione(300, 0, 6), a * 5.5, a * 1e-6);
    EXPECT_EQ(Batteria.alfaInterno, getAlfaCondensazione(300, 0, 6));
}

TEST_F(LatoTubi, VelocitiesInOneTube)
{
    const double A = 3.1415926 * std::pow(8.92 / 2000, 2);
    EXPECT_NEAR(getVelGas(360, 6), 60 / (DVRefr * A * 3600), 1e-5);
    EXPECT_NEAR(getVelLiquido(360, 6), 60 / (DLRefr * A * 3600), 1e-6);
    EXPECT_NEAR(velocitaTubi(0.1f, 2), 0.05 / 1000 / A, 1e-4);
}

TEST_F(LatoTubi, TwoPhasePressureDrop)
{
    Batteria.nCircolazione = 0;
    const float dp = getDpRefrigerante(300, 4, 6, 1500, 24);
    EXPECT_EQ(Batteria.nCircolazione, 1); // 0 reads as 1 and stays
    EXPECT_TRUE(std::isfinite(dp));
    EXPECT_GT(dp, 0);
    EXPECT_GT(getDpRefrigerante(450, 4, 6, 1500, 24), dp); // more flow, more drop
    EXPECT_GT(getDpRefrigerante(300, 4, 6, 2500, 24), dp); // longer circuits too
    // The bend length steps up at 11 mm: a wider tube with the same flow loses less.
    DiCorrente = 11;
    EXPECT_LT(getDpRefrigerante(300, 4, 6, 1500, 24), dp);
}

TEST_F(LatoTubi, NoFlowNoPressureDrop)
{
    EXPECT_EQ(getDpRefrigerante(0, 4, 6, 1500, 24), 0);
}

TEST_F(LatoTubi, SteamPressureDropGrowsWithFlow)
{
    const float a = getDpVapore(20000, 1500, 4, 8, 150);
    EXPECT_GT(a, 0);
    EXPECT_NEAR(getDpVapore(40000, 1500, 4, 8, 150) / a, std::pow(2.0, 1.7762), 1e-3);
}
