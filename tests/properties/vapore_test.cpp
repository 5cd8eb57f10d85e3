// The water-steam table.
#include "frame/core/globals.h"
#include "properties/modrefr.h"

#include <gtest/gtest.h>

using namespace properties;

TEST(TabellaVapore, SaturationStates)
{
    frame::percorsoApp = ORVISEL_APP_DIR "/";
    double T = 150, P = 0, r = 0, v = 0;
    ASSERT_TRUE(getDatiVapore(T, P, r, v));
    // IAPWS-95: 476.16 kPa, latent heat 2113.7 kJ/kg at 150 °C.
    EXPECT_NEAR(P, 4.7616, 1e-4);
    EXPECT_NEAR(r, 2113.7 / 4.1868, 0.05);
    EXPECT_NEAR(v, 0.3924, 0.001);
    double T2 = 0, P2 = P, r2 = 0, v2 = 0;
    ASSERT_TRUE(getDatiVapore(T2, P2, r2, v2)); // by pressure
    EXPECT_NEAR(T2, 150, 1e-4);
    EXPECT_NEAR(r2, r, 1e-3);
    double T3 = 152.5, P3 = 0, r3 = 0, v3 = 0;
    ASSERT_TRUE(getDatiVapore(T3, P3, r3, v3));
    EXPECT_GT(P3, P);
    EXPECT_LT(v3, v);
    double T4 = 100, P4 = 0, r4 = 0, v4 = 0;
    ASSERT_TRUE(getDatiVapore(T4, P4, r4, v4)); // the first row
    EXPECT_NEAR(P4, 1.01418, 1e-5);
    double T5 = 99, P5 = -1, r5 = -1, v5 = -1;
    EXPECT_FALSE(getDatiVapore(T5, P5, r5, v5)); // below the table: nothing written
    EXPECT_EQ(P5, -1);
}
