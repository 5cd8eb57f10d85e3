// Moist air at 101325 Pa against the ASHRAE Handbook of Fundamentals
// (2017, chapter 1, table 2: thermodynamic properties of moist air).
#include "properties/psy.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace properties;

namespace {

struct Saturazione {
    double t;      // °C
    double pws;    // kPa, table value
    double Ws;     // kg/kg, table value (with the enhancement factor, about 0.4 % above ours)
};

// ASHRAE table 2; below 0 °C over ice.
const Saturazione ashrae[] = {
    {-20, 0.10326, 0.000637}, {-10, 0.25987, 0.001606}, {0, 0.61121, 0.003789}, {10, 1.2282, 0.007661},
    {20, 2.3392, 0.014758},   {30, 4.2467, 0.027329},   {40, 7.3844, 0.049141},
};

// Enthalpy of the ASHRAE relations (kJ/kg of dry air), the reference of the handbook's h columns.
double hAshrae(double t, double W) { return 1.006 * t + W * (2501 + 1.86 * t); }

} // namespace

TEST(Psy, SaturationAgreesWithAshraeTable)
{
    for (const auto& s : ashrae) {
        SCOPED_TRACE(s.t);
        // Hyland-Wexler as published: 0.05 % of the table's pressure.
        EXPECT_NEAR(psyPws(s.t + 273.15) / 1000, s.pws, s.pws * 5e-4);
        double ur = 100, x = 0;
        const double h = psyEntalpia(s.t, psyNonDato, ur, x);
        // The table's humidity ratio includes the enhancement factor (about 1.004): 0.6 %.
        EXPECT_NEAR(x, s.Ws, s.Ws * 6e-3);
        // Enthalpy: the procedure's dry-air cp is 1 kJ/(kg K) against ASHRAE's 1.006, and
        // its humidity ratio lacks the enhancement factor: 0.2 kJ/kg + 0.6 %.
        const double hs = hAshrae(s.t, s.Ws);
        EXPECT_NEAR(h * 4.186, hs, 0.2 + std::fabs(hs) * 6e-3);
    }
}

TEST(Psy, DocumentedStates)
{
    double ur = 50, x = 0;
    const double h = psyEntalpia(20, psyNonDato, ur, x);
    EXPECT_NEAR(psyPws(293.15), 2339, 1);
    EXPECT_NEAR(x, 0.007262, 2e-6);
    EXPECT_NEAR(h, 9.179, 1e-3);
    ur = 100;
    EXPECT_NEAR(psyPws(273.15), 611.2, 0.1); // exactly 273.15 K takes the water branch
    EXPECT_NEAR(psyEntalpia(0, psyNonDato, ur, x), 2.255, 1e-3);
}

TEST(Psy, WetBulbBranchWritesHumidityAndRatio)
{
    double ur = 12345, x = -1;
    psyEntalpia(25, 25, ur, x); // wet bulb = dry bulb: saturated
    EXPECT_NEAR(ur, 100, 0.01);
    EXPECT_GT(x, 0.019);

    ur = 50;
    x = -1;
    psyEntalpia(25, std::nextafter(-100.0, 0.0), ur, x); // not the sentinel: wet-bulb branch
    EXPECT_NE(ur, 50);
    EXPECT_NE(x, -1);
}

TEST(Psy, WetBulbFitFollowsThermodynamicWetBulb)
{
    // The fit of psyTBU against the wet bulb that psyEntalpia defines, over
    // the states the ratings meet: within 0.3 K.
    for (double t : {10.0, 20.0, 27.0, 35.0})
        for (double tw : {t - 8, t - 4, t - 1}) {
            double ur = 0, x = 0;
            const double h = psyEntalpia(t, tw, ur, x);
            SCOPED_TRACE(testing::Message() << t << " " << tw);
            EXPECT_NEAR(psyTBU(h), tw, 0.3);
        }
}

TEST(Psy, WetBulbBelowFitUsesSaturationSearch)
{
    const double h = -4.27 - 0.2 / 1.8 - 0.5;
    const double tbu = psyTBU(h);
    ASSERT_NE(tbu, -100);
    EXPECT_NEAR(psyEntalpia(tbu, 100), h, 0.001);
}

TEST(Psy, RelativeHumidityRoundTrips)
{
    double ur = 60, x = 0;
    const double h = psyEntalpia(24, psyNonDato, ur, x);
    EXPECT_NEAR(psyUR_T_X(24, x), 60, 0.01);
    EXPECT_NEAR(psyUR_T_H(24, h), 60, 0.01);
    EXPECT_NEAR(psyX_T_H(24, h), x, 1e-9);
    EXPECT_GT(psyUR_T_H(24, h + 5), 100); // supersaturated: not clamped
}

TEST(Psy, DryBulbSearch)
{
    const double h = 8.5;
    const float t = psyTBS_H_UR(h, 98, -70, 70);
    ASSERT_NE(t, -100);
    EXPECT_NEAR(psyEntalpia(t, 98), h, 0.001);
    EXPECT_EQ(psyTBS_H_UR(psyEntalpia(30, 98), 98, -10, 20), -100); // above the upper bound
}

TEST(Psy, SpecificVolume)
{
    EXPECT_FLOAT_EQ(psyVs(27, 0), 0.85f);
    EXPECT_FLOAT_EQ(psyVs(300, 0), 1.0f);
    // Room states against ASHRAE's ideal-gas volume: the linear fit holds within 1.2 %.
    for (double t : {22.0, 26.0}) {
        double ur = 60, x = 0;
        psyEntalpia(t, psyNonDato, ur, x);
        const double v = 0.287042 * (t + 273.15) * (1 + 1.607858 * x) / 101.325;
        EXPECT_NEAR(psyVs(t, x * 1000), v, v * 1.2e-2);
    }
}

TEST(Psy, VapourPressureAtTotalPressureGivesNoResult)
{
    double ur = 100, x = -1;
    const double h = psyEntalpia(100.5, psyNonDato, ur, x);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(psyUR_T_H(101, 50), 0);
    // A search across that region ends with no result instead of looping.
    EXPECT_EQ(psyTBS_H_UR(1e6, 100, 0, 120), -100);
}
