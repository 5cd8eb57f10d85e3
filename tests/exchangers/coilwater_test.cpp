// Chilled- and hot-water coils: main roads, row and circuit searches, the
// range check, and that a coil given too little to rate leaves no capacity behind.
#include "coilfixture.h"
#include "exchangers/coilcore.h"
#include "exchangers/coilwater.h"
#include "exchangers/newcoils.h"
#include "platform/basic/ui.h"
#include "properties/psy.h"

#include <cmath>
#include <memory>

using namespace exchangers;

namespace {

DatiBatteria acquaFredda(double qAria, double tAin, double twIn, double twOut)
{
    auto b = CoilTest::batteria(tipoBFA, 4, 8, 800, 325);
    b.qAria = qAria;
    b.Tain = tAin;
    b.URin = 50;
    b.Twin = twIn;
    b.Twout = twOut;
    return b;
}

DatiBatteria acquaCalda(double qAria, double tAin, double twIn, double twOut)
{
    auto b = CoilTest::batteria(tipoBCA, 2, 4, 800, 325);
    b.qAria = qAria;
    b.Tain = tAin;
    b.URin = 50;
    b.Twin = twIn;
    b.Twout = twOut;
    return b;
}

struct Punto {
    double qAria, tAin, twIn;
};

} // namespace

// Exposes the fixture's coil builder to the helpers above.
class WaterCoilTest : public CoilTest {};

TEST_F(WaterCoilTest, ChilledWaterCapacityRisesAndRemovesMoisture)
{
    const Punto punti[] = {{1500, 27, 7}, {2300, 27, 7}, {3000, 27, 7}, {3000, 27, 5}, {3000, 30, 5}};
    double precedente = 0;
    for (const auto& p : punti) {
        auto b = acquaFredda(p.qAria, p.tAin, p.twIn, p.twIn + 5);
        calcolaBatteria(b);
        SCOPED_TRACE(testing::Message() << p.qAria << " m3/h " << p.tAin << " C water " << p.twIn);
        EXPECT_GT(b.Qt, precedente);
        EXPECT_LT(b.Qs, b.Qt);
        EXPECT_LT(b.Xout, b.Xin);
        EXPECT_LE(b.URout, 100);
        // The flow carries the capacity with the requested 5 K rise.
        EXPECT_NEAR(b.qw, b.Qt * 0.86 / 5, 0.03 * b.qw);
        EXPECT_GT(b.dpw, 0);
        precedente = b.Qt;
    }
}

TEST_F(WaterCoilTest, ChilledWaterWithGivenFlowFindsTheOutlet)
{
    auto b = acquaFredda(2300, 27, 7, nonDato);
    b.qw = 1800;
    calcolaBatteria(b);
    EXPECT_GT(b.Qt, 0);
    EXPECT_GT(b.Twout, 7);
    EXPECT_LT(b.Twout, 27);
    EXPECT_EQ(b.qw, 1800);
}

namespace {

// What the coil gives at its given flow less what that water carries, with
// the water leaving at t: the balance that a given flow's outlet closes.
double scartoCalore(const DatiBatteria& b, double t)
{
    const auto xSatura = [](double ts) {
        double ur = 100, x = 0;
        properties::psyEntalpia(ts, properties::psyNonDato, ur, x);
        return x;
    };
    double ur = b.URin, xIn = 0;
    properties::psyEntalpia(b.Tain, properties::psyNonDato, ur, xIn);
    const ResaFredda r =
        resaFredda(b.Tain, xIn, temperaturaSatura(xSatura, xIn, b.Tain), b.qAria, b.Twin, t, b.qw, b);
    return r.qt - properties::getPotenzaFluido(b.qw, t, b.Twin, properties::cpFluido, properties::densitaFluido);
}

} // namespace

// A given flow finds its outlet between the water inlet and the air inlet,
// where the water carries the coil's heat: the coil's balance always changes
// sign between them, as the coil rates its ends (at the water inlet the
// coil's heat, positive; at the air inlet less than the flow carries, since
// no coil warms its water up to the air), from a trickle to a flood of
// water and up to hot saturated air, where the wet-coil lines once rated
// coils backwards. Air no warmer than the water is no solution: nothing is
// rated, and the air and water leave as they came.
TEST_F(WaterCoilTest, ChilledWaterGivenFlowFindsItsOutletBetweenTheInlets)
{
    const BatterieTenute tenute; // the coil's row stays loaded for the direct solver calls
    for (const double qw : {60.0, 400.0, 1800.0, 9000.0})
        for (const double tAin : {24.0, 40.0, 55.0, 63.0, 66.0, 70.0})
            for (const double urIn : {20.0, 50.0, 100.0}) {
                SCOPED_TRACE(testing::Message() << qw << " l/h " << tAin << " C " << urIn << " %");
                auto valutata = acquaFredda(2300, tAin, 7, nonDato);
                valutata.URin = urIn;
                valutata.qw = qw;
                calcolaBatteria(valutata);
                auto b = valutata;
                const double sAcqua = scartoCalore(b, b.Twin), sAria = scartoCalore(b, b.Tain);
                ASSERT_TRUE(std::isfinite(sAcqua) && std::isfinite(sAria));
                EXPECT_GT(sAcqua, 0);
                EXPECT_LT(sAria, 0);

                double twOut = nonDato;
                const double qt = risolviBFAPortata(b, twOut);
                EXPECT_GT(qt, 0);
                EXPECT_GT(twOut, b.Twin);
                EXPECT_LT(twOut, b.Tain);
                EXPECT_NEAR(scartoCalore(b, twOut), 0, 1e-3 * std::fabs(qt));
            }
    for (const double tAin : {7.0, 5.0}) {
        SCOPED_TRACE(testing::Message() << "air " << tAin << " C on water at 7 C");
        auto b = acquaFredda(2300, tAin, 7, nonDato);
        b.qw = 1800;
        calcolaBatteria(b);
        EXPECT_EQ(b.Qt, 0);
        EXPECT_EQ(b.Qs, 0);
        EXPECT_EQ(b.Twout, b.Twin);
        EXPECT_NEAR(b.Taout, b.Tain, 1e-6);
        EXPECT_NEAR(b.URout, b.URin, 1e-3);
    }
}

// The chilled-water core's air never leaves with more moisture than it
// brought, and its state carries the coil's heat. Where the wet part's line
// would run the air toward a surface above its dew point, the core keeps the
// air's moisture: the given-flow search rates such states at its air-inlet
// end (the water leaving at the air's temperature, the saturated air's slope
// taken over the whole rise), in rooms of every humidity and from a trickle
// of water, where without that the air left with up to 0.04 g/kg more.
TEST_F(WaterCoilTest, ChilledWaterCoreNeverAddsMoisture)
{
    const BatterieTenute tenute;
    const auto xSatura = [](double t) {
        double ur = 100, x = 0;
        properties::psyEntalpia(t, properties::psyNonDato, ur, x);
        return x;
    };
    int umide = 0;
    for (const double qAria : {800.0, 2300.0, 4000.0})
        for (const double twIn : {3.0, 7.0, 12.0}) {
            auto b = acquaFredda(qAria, 27, twIn, twIn + 5);
            calcolaBatteria(b); // loads the coil's geometry for the core
            ASSERT_GT(b.Qt, 0);
            for (double tAin = 16; tAin <= 36; tAin += 1)
                for (double urIn = 5; urIn <= 100; urIn += 5)
                    for (const double qw : {40.0, 200.0, 990.0}) {
                        double ur = urIn, xIn = 0;
                        const double hIn = properties::psyEntalpia(tAin, properties::psyNonDato, ur, xIn);
                        const double rugiada = temperaturaSatura(xSatura, xIn, tAin);
                        for (const double twOut : {twIn, tAin}) {
                            const ResaFredda r = resaFredda(tAin, xIn, rugiada, qAria, twIn, twOut, qw, b);
                            if (!(r.qt > 0))
                                continue;
                            SCOPED_TRACE(testing::Message() << qAria << " m3/h " << tAin << " C " << urIn << " %, water "
                                                            << twIn << " -> " << twOut << " C " << qw << " l/h");
                            EXPECT_LE(r.xOut, xIn + 1e-7);
                            const double m = portataMassicaAria / 3600;
                            const double hOut = properties::psyEntalpia_T_X(r.tAout, r.xOut);
                            EXPECT_NEAR(4186 * (hIn - hOut) * m, r.qt, 1e-3 * r.qt);
                            umide += r.xOut < xIn - 1e-6;
                        }
                    }
        }
    EXPECT_GT(umide, 100);
}

// A rating that gives no number (no water inlet, or no air flow to divide
// the heat by) rates nothing, and no number passes for a capacity or an
// outlet.
TEST_F(WaterCoilTest, ChilledWaterGivenFlowWithoutANumberGivesNoResult)
{
    const BatterieTenute tenute;
    auto buona = acquaFredda(2300, 27, 7, nonDato);
    buona.qw = 1800;
    calcolaBatteria(buona);
    ASSERT_GT(buona.Qt, 0);

    auto senzaAcqua = buona;
    senzaAcqua.Twin = std::nan("");
    auto senzaAria = buona;
    senzaAria.qAria = 0;
    for (auto* b : {&senzaAcqua, &senzaAria}) {
        SCOPED_TRACE(testing::Message() << "water in " << b->Twin << ", air " << b->qAria << " m3/h");
        double twOut = nonDato;
        EXPECT_EQ(risolviBFAPortata(*b, twOut), 0);
        EXPECT_EQ(b->Qs, 0);
        EXPECT_EQ(b->Taout, b->Tain);
        EXPECT_EQ(b->URout, b->URin);
    }
}

TEST_F(WaterCoilTest, ChilledWaterSearchesReachTheirTargets)
{
    // Rows for a target outlet air: 15 °C is reached, and the count is never 7.
    auto righe = acquaFredda(2300, 27, 7, 12);
    righe.NRanghi = 0;
    righe.Taout = 15;
    righe.URout = 0;
    calcolaBatteria(righe);
    EXPECT_LE(righe.Taout, 15.01);
    EXPECT_NE(righe.NRanghi, 7);
    EXPECT_GT(righe.Qt, 0);

    // Rows for a target capacity of 8 kW.
    auto resa = acquaFredda(2300, 27, 7, 12);
    resa.NRanghi = 0;
    resa.Qt = 8;
    calcolaBatteria(resa);
    EXPECT_GE(resa.Qt, 8000);

    // Circuits within the water drop.
    auto circuiti = acquaFredda(2300, 27, 7, 12);
    circuiti.NCircuiti = 0;
    circuiti.MaxDp = 20;
    calcolaBatteria(circuiti);
    EXPECT_GT(circuiti.NCircuiti, 0);
    EXPECT_LE(circuiti.dpw, 20);
}

TEST_F(WaterCoilTest, HotWaterCapacityRisesWithAirFlowAndTemperatureDifference)
{
    const Punto punti[] = {{1500, 10, 70}, {2300, 10, 70}, {3000, 10, 70}, {3000, 0, 70}, {3000, 0, 80}};
    double precedente = 0;
    for (const auto& p : punti) {
        auto b = acquaCalda(p.qAria, p.tAin, p.twIn, p.twIn - 10);
        calcolaBatteria(b);
        SCOPED_TRACE(testing::Message() << p.qAria << " m3/h " << p.tAin << " C water " << p.twIn);
        EXPECT_GT(b.Qt, precedente);
        EXPECT_EQ(b.Qs, b.Qt);
        EXPECT_GT(b.Taout, p.tAin);
        EXPECT_LT(b.Taout, p.twIn);
        precedente = b.Qt;
    }
}

TEST_F(WaterCoilTest, HotWaterSearchesReachTheirTargets)
{
    auto righe = acquaCalda(2300, 10, 70, 60);
    righe.NRanghi = 0;
    righe.Taout = 35;
    calcolaBatteria(righe);
    EXPECT_GE(righe.Taout, 35);

    auto resa = acquaCalda(2300, 10, 70, 60);
    resa.NRanghi = 0;
    resa.Qt = 15;
    calcolaBatteria(resa);
    EXPECT_GE(resa.Qt, 15000);
}

TEST_F(WaterCoilTest, HotWaterFlowFarTooSmallGivesNoResult)
{
    auto b = acquaCalda(3000, 10, 70, nonDato);
    b.qw = 2;
    calcolaBatteria(b);
    EXPECT_EQ(b.Qt, 0);
}

TEST_F(WaterCoilTest, WaterRiseOutsideTheRangeGivesNoCapacityButKeepsTheAir)
{
    auto b = acquaFredda(2300, 27, 7, 25); // 18 K rise: above the admitted 15 K
    calcolaBatteria(b);
    EXPECT_EQ(b.Qt, 0);
    EXPECT_LT(b.Taout, 27);

    frame::linguaCorrente = 9; // a language without range rows
    auto senzaRiga = acquaFredda(2300, 27, 7, 12);
    calcolaBatteria(senzaRiga);
    EXPECT_EQ(senzaRiga.Qt, 0);
}

TEST_F(WaterCoilTest, CoilGivenTooLittleLeavesNoStaleCapacity)
{
    // Each record first holds a good rating, then loses what the next needs.
    auto righeSenzaObiettivo = acquaFredda(2300, 27, 7, 12);
    auto senzaUscitaNePortata = acquaCalda(2300, 10, 70, 60);
    auto righeSenzaAcqua = acquaFredda(2300, 27, 7, 12);
    calcolaBatteria(righeSenzaObiettivo);
    calcolaBatteria(senzaUscitaNePortata);
    calcolaBatteria(righeSenzaAcqua);
    ASSERT_GT(righeSenzaObiettivo.Qt, 0);
    ASSERT_GT(senzaUscitaNePortata.Qt, 0);

    righeSenzaObiettivo.NRanghi = 0; // code 3: no outlet air, no capacity
    righeSenzaObiettivo.Taout = nonDato;
    righeSenzaObiettivo.Qt = 0;
    senzaUscitaNePortata.Twout = nonDato; // code 2
    senzaUscitaNePortata.qw = 0;
    righeSenzaAcqua.NRanghi = 0; // code 5
    righeSenzaAcqua.Twout = nonDato;
    righeSenzaAcqua.qw = 0;
    for (auto* b : {&righeSenzaObiettivo, &senzaUscitaNePortata, &righeSenzaAcqua}) {
        b->Qs = 1234;
        calcolaBatteria(*b);
        EXPECT_EQ(b->Qt, 0) << b->tipo;
        EXPECT_EQ(b->Qs, 0) << b->tipo;
    }
}

namespace {

struct ContaBeep : platform::UiService {
    int beep_ = 0;
    void beep() override { ++beep_; }
};

} // namespace

// A water coil given too little to rate says so with a beep; a chilled-water
// coil with its rows but neither outlet nor flow is simply not rated.
TEST_F(WaterCoilTest, CoilGivenTooLittleBeeps)
{
    auto ui = std::make_shared<ContaBeep>();
    platform::setUi(ui);
    struct Caso {
        DatiBatteria b;
        int beep;
    };
    auto codice3 = acquaFredda(2300, 27, 7, 12);
    codice3.NRanghi = 0;
    auto codice4 = acquaCalda(2300, 10, 70, nonDato);
    codice4.NRanghi = 0;
    codice4.qw = 500;
    auto codice5 = acquaFredda(2300, 27, 7, nonDato);
    codice5.NRanghi = 0;
    auto codice2 = acquaCalda(2300, 10, 70, nonDato);
    auto nienteDaValutare = acquaFredda(2300, 27, 7, nonDato);
    const Caso casi[] = {{codice3, 1}, {codice4, 1}, {codice5, 1}, {codice2, 1}, {nienteDaValutare, 0}};
    for (const auto& c : casi) {
        auto b = c.b;
        ui->beep_ = 0;
        calcolaBatteria(b);
        EXPECT_EQ(ui->beep_, c.beep) << b.tipo << " rows " << b.NRanghi;
        EXPECT_EQ(b.Qt, 0);
    }
    platform::setUi(nullptr);
}
