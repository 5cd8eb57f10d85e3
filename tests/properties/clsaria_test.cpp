#include "properties/clsaria.h"
#include "properties/psy.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace properties;

TEST(ClsAria, SeaLevelMatchesStandardPressureModule)
{
    clsAria aria;
    for (double t : {-5.0, 12.0, 30.0}) {
        double ur1 = 55, x1 = 0, ur2 = 55, x2 = 0;
        EXPECT_DOUBLE_EQ(aria.getEntalpia(t, -100, ur1, x1), psyEntalpia(t, -100, ur2, x2));
        EXPECT_DOUBLE_EQ(x1, x2);
    }
}

TEST(ClsAria, PressureFollowsAltitudeAsAshraeStandardAtmosphere)
{
    clsAria aria;
    // ASHRAE Fundamentals, chapter 1, table 1: 89.875 kPa at 1000 m, 79.495 kPa at 2000 m.
    aria.Altitude = 1000;
    EXPECT_NEAR(aria.get_P_by_alt(), 89875, 90);
    aria.Altitude = 2000;
    EXPECT_NEAR(aria.get_P_by_alt(), 79495, 80);
}

TEST(ClsAria, MoistAirAtAltitude)
{
    clsAria aria;
    aria.Altitude = 1000;
    const double p = aria.get_P_by_alt();
    // Saturated at 20 °C: ASHRAE's W = 0.621945 pws / (p - pws), with the table's pws (2.3392 kPa).
    const double Ws = 0.621945 * 2339.2 / (p - 2339.2);
    double ur = 100, x = 0;
    const double h = aria.getEntalpia(20, -100, ur, x);
    EXPECT_NEAR(x, Ws, Ws * 1e-3);
    EXPECT_NEAR(h * 4.186, 1.006 * 20 + Ws * (2501 + 1.86 * 20), 0.3);
    // Round trips at that pressure.
    EXPECT_NEAR(aria.getUR_T_X(20, x), 100, 0.01);
    EXPECT_NEAR(aria.getUr(20, 4.186 * h), 100, 0.01);
    EXPECT_NEAR(aria.getTr_X(x), 20, 0.02);                 // dew point
    EXPECT_NEAR(aria.getTBS_UR_X(100, x), 20, 1e-6);
    EXPECT_NEAR(aria.getTBU2(h), 20, 0.02);
    // Wet bulb of a state at 30 °C, 40 %.
    double ur2 = 40, x2 = 0;
    const double h2 = aria.getEntalpia(30, -100, ur2, x2);
    const double tw = aria.getTBU1(30, h2);
    double urW = 0, xW = 0;
    EXPECT_NEAR(aria.getEntalpia(30, tw, urW, xW), h2, 0.011);
    EXPECT_NEAR(urW, 40, 0.2);
}

TEST(ClsAria, DewPointAgreesWithAshrae)
{
    clsAria aria;
    // The saturation ratio at 10 °C (table pws 1.2282 kPa) has its dew point at 10 °C.
    const double x = 0.62198 * 1228.2 / (101325 - 1228.2);
    EXPECT_NEAR(aria.getTr_X(x), 10, 0.02);
}

TEST(ClsAria, SpecificVolumeAgreesWithAshrae)
{
    clsAria aria;
    // ASHRAE table 2: dry air 0.7734 m³/kg at 0 °C, saturated air 0.8501 at 20 °C: 0.5 %.
    EXPECT_NEAR(aria.get_Vs(0, 0), 0.7734, 0.004);
    EXPECT_NEAR(aria.get_Vs(20, 100), 0.8501, 0.004);
    const float v0 = aria.get_Vs(20, 100);
    aria.Altitude = 1000;
    const float v = aria.get_Vs(20, 100);
    EXPECT_EQ(aria.Altitude, 1000);
    // The volume's own altitude correction (sea-level humidity ratio).
    EXPECT_NEAR(v, v0 / std::pow(1 - 0.0000306 * 1000, 4.256), 1e-5);
    EXPECT_NEAR(aria.getDensita(20, 100), 1 / v, 1e-5);
}

TEST(ClsAria, UnreachableHumidityEndsWithoutResult)
{
    clsAria aria;
    double x = 0;
    EXPECT_EQ(aria.getTBS_TBU_UR(20, 150, x), -100); // above saturation: no dry bulb has it
    const double t = aria.getTBS_TBU_UR(15, 50, x);
    double ur = 0, xx = 0;
    aria.getEntalpia(t, 15, ur, xx);
    EXPECT_NEAR(ur, 50, 0.01);
}

TEST(ClsAria, ChartPointModes)
{
    clsAria aria;
    double tbs = 25, tbu = 0, ur = 120;
    aria.calcoloPuntoDiagramma(tbs, tbu, ur, 2);
    EXPECT_EQ(ur, 100);
    EXPECT_NEAR(tbu, 25, 0.05);
    tbs = 20;
    tbu = 22;
    aria.calcoloPuntoDiagramma(tbs, tbu, ur, 3);
    EXPECT_EQ(tbu, 20);
    EXPECT_NEAR(ur, 100, 0.05);
}

TEST(ClsAria, CoolingLineAndMixing)
{
    clsAria aria;
    EXPECT_EQ(aria.getTBS_ST_X(0, 0.01, 25, 12), 0);
    EXPECT_EQ(aria.getTBS_ST_UR(-1, 90, 25, 12), 0);
    EXPECT_EQ(aria.getUR_ST_TBS(0, 25, 50, 15), 0);
    float tm = 0, urm = 0;
    aria.getMiscela(100, 0, 24, 50, 35, 40, tm, urm);
    EXPECT_EQ(tm, 24);
    EXPECT_NEAR(urm, 50, 0.05);
    aria.getMiscela(100, 100, 20, 50, 30, 50, tm, urm);
    EXPECT_NEAR(tm, 25, 1e-5);
}

TEST(ClsAria, WetBulbFitClampsLowEnthalpy)
{
    clsAria aria;
    EXPECT_NEAR(aria.getTBU(-10), -20.85, 0.01);
}

TEST(ClsAria, VapourPressureAtTotalPressureGivesNoResult)
{
    clsAria aria;
    aria.Altitude = 3000; // about 70 kPa: water boils near 90 °C
    double ur = 100, x = -1;
    EXPECT_EQ(aria.getEntalpia(95, -100, ur, x), 0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(aria.getX_T_Ur(95, 100), 0);
}
