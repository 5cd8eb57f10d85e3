// The additional water coils of the special variants, the unit water-coil
// class and the free-cooling coils of a chiller, on the shipped catalogue.
#include "catalogo.h"
#include "engine/batterieaggiuntive.h"
#include "engine/caricabatterie.h"
#include "engine/freecooling.h"
#include "exchangers/bfacqua.h"
#include "exchangers/coils.h"
#include "exchangers/datibatteria.h"
#include "fakeui.h"
#include "properties/clsaria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using exchangers::Batteria;
using exchangers::BatteriaBCAgg;
using exchangers::BatteriaBFAgg;

class BatterieAggiuntive : public ::testing::Test {
protected:
    void SetUp() override
    {
        Batteria = {};
        BatteriaBCAgg = {};
        BatteriaBFAgg = {};
    }
    CatalogoSpedito catalogo;
    UiDiProva ui;
};

// One coil rated alone by the physical model, as the wrappers rate it.
static exchangers::cls_Coils& unaBatteria(exchangers::cls_Coils& c, const char* geometria, int ranghi, int circuiti,
                                          int a, int b)
{
    c.tipoBatteria = "BAF";
    c.Geometria.kCorrKi = 1;
    c.Geometria.kCorrKe = 1;
    c.Geometria.spTubi = 1;
    c.Geometria.PA = 2.1F;
    c.Geometria.set_Geometria(geometria);
    c.NRanghi = static_cast<exchangers::Integer>(ranghi);
    c.NCircuiti = static_cast<exchangers::Integer>(circuiti);
    c.Lunghezza = a;
    c.Altezza = b;
    return c;
}

TEST_F(BatterieAggiuntive, DualFluidCoilRatesEveryCoilOfTheUnit)
{
    // Two BFAVKW12 coils (5 rows, 8 circuits, 1000 x 350) share 6000 m³/h.
    engine::calcoloBFAggiuntiva(7, 12, 27, 0, "BFAVKW12", 2, 6000, 50);
    EXPECT_EQ(BatteriaBFAgg.tipo, "BFA");
    EXPECT_EQ(BatteriaBFAgg.qAria, 3000);
    EXPECT_EQ(BatteriaBFAgg.qw, 0);

    exchangers::cls_Coils una;
    unaBatteria(una, "20", 5, 8, 1000, 350);
    una.qAria = 3000;
    una.Tain = una.refTain = 27;
    una.URin = 50;
    una.refURin = 50;
    una.Twin = 7;
    una.Twout = 12;
    ASSERT_TRUE(una.Calcolo());
    EXPECT_NEAR(BatteriaBFAgg.QtBFAgg, 2 * una.Qt, 1e-3);
    EXPECT_NEAR(BatteriaBFAgg.QsBFAgg, 2 * una.Qs, 1e-3);
    EXPECT_NEAR(BatteriaBFAgg.qwBFAgg, 2 * una.qw, 1e-1);
    EXPECT_NEAR(BatteriaBFAgg.dpwBFAgg, una.dpWater, 1e-4); // one coil: the coils lie in parallel
    EXPECT_GT(BatteriaBFAgg.QtBFAgg, BatteriaBFAgg.QsBFAgg);
    EXPECT_TRUE(ui.ui->messaggi.empty());
}

TEST_F(BatterieAggiuntive, FreeCoolingCoilTakesTheMainCoilsAirAndAGivenFlow)
{
    Batteria.Tain = 26;
    engine::calcoloBCAggiuntiva(12, 0, "BFAVKW20", 3, 15000, 1.2, 50);
    EXPECT_EQ(BatteriaBCAgg.tipo, "BCA");
    EXPECT_EQ(BatteriaBCAgg.Tain, 26);
    EXPECT_DOUBLE_EQ(BatteriaBCAgg.qw, 1200);
    EXPECT_EQ(BatteriaBCAgg.qAria, 5000);
    EXPECT_EQ(BatteriaBCAgg.Twout, 0);
    EXPECT_GT(BatteriaBCAgg.QtBCAgg, 0);
    EXPECT_NEAR(BatteriaBCAgg.qwBCAgg, 3 * 1200, 1e-3);
    EXPECT_GT(BatteriaBCAgg.dpwBCAgg, 0);
}

// A later rating never shows the figures of an earlier coil: a missing code,
// no coils or a coil that cannot be rated (water warmer than the air) leave 0.
TEST_F(BatterieAggiuntive, NoFigureOfAnEarlierCoilSurvives)
{
    engine::calcoloBFAggiuntiva(7, 12, 27, 0, "BFAVKW12", 1, 3000, 50);
    ASSERT_GT(BatteriaBFAgg.QtBFAgg, 0);
    engine::calcoloBFAggiuntiva(7, 12, 27, 0, "NONCE", 1, 3000, 50);
    EXPECT_EQ(BatteriaBFAgg.QtBFAgg, 0);
    EXPECT_EQ(BatteriaBFAgg.qwBFAgg, 0);

    engine::calcoloBFAggiuntiva(7, 12, 27, 0, "BFAVKW12", 1, 3000, 50);
    engine::calcoloBFAggiuntiva(7, 12, 27, 0, "BFAVKW12", 0, 3000, 50);
    EXPECT_EQ(BatteriaBFAgg.QtBFAgg, 0);

    engine::calcoloBFAggiuntiva(7, 12, 27, 0, "BFAVKW12", 1, 3000, 50);
    engine::calcoloBFAggiuntiva(30, 35, 27, 0, "BFAVKW12", 1, 3000, 50);
    EXPECT_EQ(BatteriaBFAgg.QtBFAgg, 0);
    EXPECT_EQ(BatteriaBFAgg.dpwBFAgg, 0);
    ASSERT_EQ(ui.ui->messaggi.size(), 1U);
    EXPECT_EQ(ui.ui->messaggi[0].title, "Orvisel");
}

TEST_F(BatterieAggiuntive, UnitWaterCoilClassRatesOneOfItsCoils)
{
    exchangers::cls_BFAcqua bf;
    bf.dbRefr = frame::dbRefrigeratori;
    bf.Modello = "BFAVKW12";
    bf.TBSin = 27;
    bf.URin = 50;
    bf.qAria = 6000;
    bf.nBF = 2;
    bf.Twin = 7;
    bf.Twout = 12;
    ASSERT_TRUE(bf.setBatteria());
    EXPECT_EQ(bf.Coil->qAria, 3000);
    bf.calcoloBatteria(0);
    engine::calcoloBFAggiuntiva(7, 12, 27, 0, "BFAVKW12", 1, 3000, 50);
    EXPECT_NEAR(bf.Pf, BatteriaBFAgg.QtBFAgg, 1e-3);
    EXPECT_GT(bf.dpa, 0);
    EXPECT_LT(bf.Taout, 27);

    bf.Modello = "NONCE";
    EXPECT_FALSE(bf.setBatteria());
    exchangers::cls_BFAcqua vuota;
    vuota.calcoloBatteria(0); // never loaded: no result
    EXPECT_EQ(vuota.Pf, 0);
}

TEST_F(BatterieAggiuntive, FreeCoolingOfAChiller)
{
    double twOut = -1, dpw = -1;
    // Two BCAVKW20 coils in outdoor air at 5 °C, 10 m³/h of water at 15 °C.
    const float p = engine::calcoloFreeCooling("BCAVKW20", 2, 5, 15, twOut, 10, dpw, 5000, 0, 1);
    EXPECT_GT(p, 0);
    EXPECT_NEAR(p, 2 * Batteria.Qt / 1000, 1e-3);
    EXPECT_EQ(Batteria.qw, 5000);
    EXPECT_NEAR(15 - twOut, p / (10 / 3.6 * 4.19), 0.05 * (15 - twOut));
    EXPECT_EQ(dpw, Batteria.dpw);

    EXPECT_EQ(engine::calcoloFreeCooling("BCAVKW20", 2, 5, 15, twOut, 10, dpw, 5000, 0, 0), 0);
    EXPECT_DOUBLE_EQ(twOut, 15);
    twOut = dpw = -1;
    EXPECT_EQ(engine::calcoloFreeCooling("NONCE", 2, 5, 15, twOut, 10, dpw, 5000, 0, 1), 0);
    EXPECT_EQ(engine::calcoloFreeCooling("BCAVKW20", 0, 5, 15, twOut, 10, dpw, 5000, 0, 1), 0);
    EXPECT_EQ(twOut, -1);
    EXPECT_EQ(dpw, -1);
}

// The added coils of the special variants swept over their water inlet on a
// fine grid: every point where the water is at least 1 K colder than the air
// is rated, and the capacity moves smoothly. A dry coil's capacity goes with
// the gap between the air and its warmest water, so its slope is about
// capacity / gap; a wet coil's latent part adds a few times that; a jump
// between two balances of the coil is tens of times steeper. Free cooling
// takes the condenser's nominal water, 6.2 m³/h for VKFC25 ((29.6 + 6.49) kW
// over 5 K); the Dual Fluid coils find their flow at a 5 K rise.
TEST_F(BatterieAggiuntive, WaterSweepHasNoHolesAndNoSteps)
{
    struct Caso {
        const char* codice;
        bool freeCooling;
        double aria, URin;
    };
    const Caso casi[] = {
        {"BCAVKFC25", true, 4800, 50},  {"BCAVKFC06", true, 1500, 50},  {"BFAVKDF25", false, 4800, 40},
        {"BFAVKDF25", false, 4800, 60}, {"BFAVKDF16", false, 3100, 40}, {"BFAVKDF16", false, 3100, 60},
    };
    constexpr double Tain = 20, passo = 0.01;
    for (const auto& c : casi) {
        auto resa = [&](double tw) {
            if (c.freeCooling) {
                Batteria.Tain = Tain;
                engine::calcoloBCAggiuntiva(static_cast<float>(tw), 0, c.codice, 1, c.aria, 6.2, c.URin);
                return BatteriaBCAgg.QtBCAgg;
            }
            engine::calcoloBFAggiuntiva(tw, tw + 5, Tain, 0, c.codice, 1, static_cast<exchangers::Integer>(c.aria),
                                        c.URin);
            return BatteriaBFAgg.QtBFAgg;
        };
        const double ultima = c.freeCooling ? Tain - 1 : Tain - 5 - 0.2;
        int buchi = 0, gradini = 0;
        double prima = resa(4);
        for (int i = 1; 4 + i * passo <= ultima + 1e-9; ++i) {
            const double tw = 4 + i * passo;
            const double q = resa(tw);
            if (!(q > 0)) {
                ++buchi;
                ADD_FAILURE() << c.codice << " UR " << c.URin << ": no rating at water " << tw;
                continue;
            }
            const double gap = Tain - (c.freeCooling ? tw : tw + 5);
            if (prima > 0 && std::fabs(q - prima) / passo > 8 * std::max(q, prima) / gap) {
                ++gradini;
                ADD_FAILURE() << c.codice << " UR " << c.URin << ": " << prima << " -> " << q << " kW at water " << tw;
            }
            prima = q;
            if (buchi + gradini > 5)
                break;
        }
    }
    EXPECT_TRUE(ui.ui->messaggi.empty());
}

// The Dual Fluid coils at every indoor state of 20-30 °C and 40-70 % and
// every water inlet of 5-15 °C (out 5 K above): every water temperature
// between two that rate rates, and the capacity never jumps between two
// balances of the coil. A wet coil whose water flow (following its
// capacity) nears the laminar range moves steeply but smoothly: on a grid of
// 0.1 K no step exceeds 8 % in 0.05 K where the coil gives a tenth of its
// largest capacity with its water leaving at least 1 K under the air, and
// along the lines where such coils had holes and jumps of 12-21 %, sampled
// every 0.01 K, no step exceeds 3 %.
TEST_F(BatterieAggiuntive, DualFluidCoilsRateEveryWaterTemperatureWithoutJumps)
{
    struct Dual {
        const char* codice;
        exchangers::Integer aria;
    };
    const Dual batterie[] = {
        {"BFAVKDF06", 1250}, {"BFAVKDF10", 1950}, {"BFAVKDF16", 3100}, {"BFAVKDF25", 4800}, {"BFAVKDF40", 7400},
    };
    auto resa = [](const Dual& b, double Tain, double URin, double tw) {
        engine::calcoloBFAggiuntiva(tw, tw + 5, Tain, 0, b.codice, 1, b.aria, URin);
        return BatteriaBFAgg.QtBFAgg;
    };
    // Capacities along the water inlets from `da` to `a`; the holes between
    // the first and the last point that rates, and the largest step, %,
    // between neighbours that both meet `conta`.
    struct Esito {
        int buchi = 0;
        double gradino = 0, dove = 0;
    };
    auto percorri = [&](const Dual& b, double Tain, double URin, double da, double a, double passo, auto conta) {
        std::vector<double> q;
        for (int i = 0; da + i * passo <= a + 1e-9; ++i)
            q.push_back(resa(b, Tain, URin, da + i * passo));
        Esito e;
        const auto primo = std::find_if(q.begin(), q.end(), [](double v) { return v > 0; });
        const auto ultimo = std::find_if(q.rbegin(), q.rend(), [](double v) { return v > 0; });
        if (primo == q.end())
            return e;
        e.buchi = static_cast<int>(std::count_if(primo, ultimo.base(), [](double v) { return !(v > 0); }));
        const double massima = *std::max_element(q.begin(), q.end());
        for (std::size_t i = 1; i < q.size(); ++i) {
            const double tw = da + i * passo;
            if (q[i] > 0 && q[i - 1] > 0 && conta(std::max(q[i], q[i - 1]), massima, tw)) {
                const double g = 100 * std::fabs(q[i] - q[i - 1]) / std::max(q[i], q[i - 1]);
                if (g > e.gradino) {
                    e.gradino = g;
                    e.dove = tw;
                }
            }
        }
        return e;
    };

    for (const auto& b : batterie)
        for (const double Tain : {20.0, 25.0, 30.0})
            for (const double URin : {40.0, 55.0, 62.5, 70.0}) {
                const auto e = percorri(b, Tain, URin, 5, 15, 0.1, [&](double q, double massima, double tw) {
                    return q >= 0.1 * massima && tw + 5 <= Tain - 1;
                });
                EXPECT_EQ(e.buchi, 0) << b.codice << " " << Tain << " °C " << URin << " %";
                EXPECT_LE(e.gradino / 2, 8) << b.codice << " " << Tain << " °C " << URin << " % at water " << e.dove;
            }

    struct Linea {
        int batteria;
        double Tain, URin, da, a;
    };
    const Linea linee[] = {
        {3, 26, 70, 13.60, 13.90}, {2, 24, 70, 12.10, 12.25}, {3, 25, 70, 12.70, 13.10},
        {0, 25, 70, 13.80, 14.10}, {1, 25, 70, 13.20, 13.50}, {4, 25, 70, 13.90, 14.20},
    };
    for (const auto& l : linee) {
        const auto& b = batterie[l.batteria];
        const auto e = percorri(b, l.Tain, l.URin, l.da, l.a, 0.01, [](double, double, double) { return true; });
        EXPECT_EQ(e.buchi, 0) << b.codice << " " << l.Tain << " °C " << l.URin << " %";
        EXPECT_LE(e.gradino, 3) << b.codice << " " << l.Tain << " °C " << l.URin << " % at water " << e.dove;
    }
}

// Where the Dual Fluid coils move most with the water (a wet coil whose water
// flow, following its capacity, enters the laminar-turbulent range), their
// capacity moves as the coil's physics does: sampled every 0.01 K, no 0.05 K
// of water moves it by more than 5 %. A coil wetted at one mean surface
// temperature moved twice as steeply there: VKDF25 in 25 °C / 70 % from
// 10.12 to 9.19 kW between water at 12.92 and 12.97 °C.
TEST_F(BatterieAggiuntive, DualFluidCoilsMoveWithTheWaterAsTheirPhysicsDoes)
{
    const std::pair<const char*, exchangers::Integer> batterie[] = {
        {"BFAVKDF06", 1250}, {"BFAVKDF10", 1950}, {"BFAVKDF16", 3100}, {"BFAVKDF25", 4800}, {"BFAVKDF40", 7400},
    };
    for (const auto& [codice, aria] : batterie)
        for (const double Tain : {24.0, 25.0, 26.0}) {
            // The water inlets where these coils reach the laminar range in
            // air of 70 %, every 0.01 K.
            const double da = Tain - 12.5;
            std::vector<double> q;
            for (int i = 0; i <= 350; ++i) {
                engine::calcoloBFAggiuntiva(da + 0.01 * i, da + 0.01 * i + 5, Tain, 0, codice, 1, aria, 70);
                q.push_back(BatteriaBFAgg.QtBFAgg);
            }
            double gradino = 0, dove = 0;
            for (std::size_t i = 5; i < q.size(); ++i) {
                ASSERT_GT(q[i], 0) << codice << " " << Tain << " °C, water " << da + 0.01 * i;
                const double g = 100 * std::fabs(q[i] - q[i - 5]) / std::max(q[i], q[i - 5]);
                if (g > gradino) {
                    gradino = g;
                    dove = da + 0.01 * i;
                }
            }
            EXPECT_LE(gradino, 5) << codice << " " << Tain << " °C / 70 %, water " << dove - 0.05 << " -> " << dove;
        }
}

namespace {

// A counter-flow water coil rated slice by slice on the enthalpy potential
// (Threlkeld; Braun, Klein & Mitchell, "Effectiveness models for cooling
// towers and cooling coils", ASHRAE Transactions 95(2), 1989): a slice whose
// surface lies above the air's dew point passes heat on the temperature
// difference through the air film (Ra), the wall and the tube side (Rt); a
// wet one on h_air - h_sat(T_surface) through the air film's mass-transfer
// conductance 1 / (RaBagnata cp), its fins at the wet fin's efficiency, its
// surface where that heat crosses the wall and the tube side. The water (Cw, W/K) enters at the air outlet; its
// temperature at the air inlet is found by shooting. Capacities in kW.
struct Resa {
    double Qt = 0, Qs = 0;
};

Resa potenzialeEntalpia(double Aa, double Ra, double RaBagnata, double Rt, double ma, double Tain, double Xin,
                        double Twin, double Cw)
{
    constexpr int fette = 400;
    properties::clsAria psy;
    auto h = [](double t, double x) { return t + x * (2501 + 1.805 * t); }; // kJ/kg
    const double dA = Aa / fette;
    struct Uscita {
        double t, x, tw;
    };
    auto percorri = [&](double twCaldo) {
        double t = Tain, x = Xin, tw = twCaldo;
        for (int i = 0; i < fette; ++i) {
            const double cp = 1000 * (1 + 1.805 * x);
            const double asciutta = tw + (t - tw) * Rt / (Ra + Rt);
            double q = 0;
            if (psy.getX_T_Ur(asciutta, 100) >= x) {
                q = (t - tw) / (Ra + Rt) * dA;
                t -= q / (ma * cp);
            } else {
                const double ha = h(t, x);
                double lo = tw, hi = t;
                for (int k = 0; k < 50; ++k) {
                    const double ts = (lo + hi) / 2;
                    const double hs = h(ts, psy.getX_T_Ur(ts, 100));
                    ((ha - hs) * 1000 / (cp * RaBagnata) > (ts - tw) / Rt ? lo : hi) = ts;
                }
                const double ts = (lo + hi) / 2;
                q = (ts - tw) / Rt * dA;
                const double hNuova = ha - q / ma / 1000;
                t -= (t - ts) / (RaBagnata * ma * cp) * dA;
                x = (hNuova - t) / (2501 + 1.805 * t);
            }
            tw -= q / Cw;
        }
        return Uscita{t, x, tw};
    };
    double lo = Twin, hi = Tain;
    for (int k = 0; k < 60; ++k) {
        const double tw = (lo + hi) / 2;
        (percorri(tw).tw < Twin ? lo : hi) = tw;
    }
    const auto u = percorri((lo + hi) / 2);
    return {ma * (h(Tain, Xin) - h(u.t, u.x)), ma * (1 + 1.805 * Xin) * (Tain - u.t)};
}

} // namespace

// The Dual Fluid (water 7 -> 12 °C) and Free Cooling (tower water at 10 °C,
// the condenser's nominal flow) coils of the catalogue in warm and humid rooms
// and in a cool humid one: the total they list follows the room's enthalpy as
// the enthalpy-potential rating of the same coil (its geometry, its air-side,
// wall and tube-side resistances at the water flow the rating found) does,
// within 5 %. Rated on one mean temperature potential, the wet part gained
// only 1.06-1.13 times its dry conductance: VKDF25 listed 26.15 kW at
// 27 °C / 50 %, 0.90 of the reference.
TEST_F(BatterieAggiuntive, WaterCoilsFollowTheRoomsEnthalpy)
{
    struct Caso {
        const char* codice;
        double aria, qw; // m³/h; water m³/h for free cooling, 0 for Dual Fluid
    };
    const Caso casi[] = {
        {"BFAVKDF06", 1250, 0}, {"BFAVKDF10", 1950, 0}, {"BFAVKDF16", 3100, 0}, {"BFAVKDF25", 4800, 0},
        {"BFAVKDF40", 7400, 0}, {"BCAVKFC06", 1250, 1.6}, {"BCAVKFC10", 1950, 2.4}, {"BCAVKFC16", 3100, 3.9},
        {"BCAVKFC25", 4800, 6.2},
    };
    const std::pair<double, double> stanze[] = {{27, 50}, {26, 55}, {27, 60}, {20, 70}};
    properties::clsAria psy;
    for (const auto& k : casi)
        for (const auto& [Tain, URin] : stanze) {
            SCOPED_TRACE(testing::Message() << k.codice << " " << Tain << " °C / " << URin << " %");
            const bool freeCooling = k.qw > 0;
            double elencata = 0;
            if (freeCooling) {
                Batteria.Tain = static_cast<float>(Tain);
                engine::calcoloBCAggiuntiva(10, 0, k.codice, 1, k.aria, k.qw, URin);
                elencata = BatteriaBCAgg.QtBCAgg;
            } else {
                engine::calcoloBFAggiuntiva(7, 12, Tain, 0, k.codice, 1, static_cast<exchangers::Integer>(k.aria), URin);
                elencata = BatteriaBFAgg.QtBFAgg;
            }
            exchangers::DatiBatteria riga;
            ASSERT_TRUE(engine::leggiGeometria(k.codice, riga, false));
            exchangers::cls_Coils c;
            unaBatteria(c, riga.Geometria.c_str(), riga.NRanghi, riga.NCircuiti, riga.Lunghezza, riga.Altezza);
            c.qAria = static_cast<float>(k.aria);
            c.Tain = c.refTain = static_cast<float>(Tain);
            c.URin = URin;
            c.refURin = static_cast<float>(URin);
            c.Twin = freeCooling ? 10 : 7;
            c.Twout = freeCooling ? 0 : 12;
            c.qwRic = static_cast<float>(k.qw * 1000);
            ASSERT_TRUE(c.Calcolo());
            ASSERT_NEAR(elencata, c.Qt, 1e-4);
            ASSERT_LT(c.Xout, c.Xin); // the room wets the coil
            const double pareteTubi =
                (c.Geometria.faw() / static_cast<double>(c.Geometria.fi())) * (c.Geometria.spTubi / 1000.0) / c.mat_Tubi.KMat;
            const double Xin = psy.getX_T_Ur(Tain, URin);
            const double ma = c.kghAria / 3600.0;
            const double Cw = c.qw / 3600.0 / 1000 * c.dw * c.CPw;
            // The wet fins at the slope of the saturated air's enthalpy over the water.
            const double pendenza = 4186 * (psy.getEntalpiaUR(c.Twout, 100) - psy.getEntalpiaUR(c.Twin, 100)) /
                                    (c.Twout - c.Twin);
            const auto r = potenzialeEntalpia(c.Aa, c.getRe(1), c.getReBagnata(pendenza), c.getRi() + pareteTubi, ma,
                                              Tain, Xin, c.Twin, Cw);
            EXPECT_NEAR(elencata / r.Qt, 1, 0.05) << elencata << " kW against " << r.Qt;
        }
}

// The same coils swept across the dry/wet edge: by 0.1 % RH around the
// driest room air that wets them (at 20, 24 and 27 °C), and by 0.05 K of
// room air at 50 % from 18 to 30 °C. The total moves as the room does: no
// step over 0.5 % of the capacity per 0.1 % RH (a wet coil gains about
// 0.2 %, a dry one nothing), nor over four times what a dry coil gains per
// 0.05 K (capacity / its gap to the mean water; to the water inlet for free
// cooling): a Dual Fluid coil whose water, following its capacity, nears the
// laminar range gains up to three times that.
TEST_F(BatterieAggiuntive, WaterCoilsCrossTheDryWetEdgeWithoutSteps)
{
    struct Caso {
        const char* codice;
        double aria, qw;
    };
    const Caso casi[] = {
        {"BFAVKDF06", 1250, 0}, {"BFAVKDF16", 3100, 0}, {"BFAVKDF25", 4800, 0}, {"BFAVKDF40", 7400, 0},
        {"BCAVKFC06", 1250, 1.6}, {"BCAVKFC25", 4800, 6.2},
    };
    // Total and sensible capacity, kW.
    auto resa = [&](const Caso& k, double Tain, double URin) {
        if (k.qw > 0) {
            Batteria.Tain = static_cast<float>(Tain);
            engine::calcoloBCAggiuntiva(10, 0, k.codice, 1, k.aria, k.qw, URin);
            return std::pair{BatteriaBCAgg.QtBCAgg, BatteriaBCAgg.QsBCAgg};
        }
        engine::calcoloBFAggiuntiva(7, 12, Tain, 0, k.codice, 1, static_cast<exchangers::Integer>(k.aria), URin);
        return std::pair{BatteriaBFAgg.QtBFAgg, BatteriaBFAgg.QsBFAgg};
    };
    for (const auto& k : casi) {
        for (const double Tain : {20.0, 24.0, 27.0}) {
            SCOPED_TRACE(testing::Message() << k.codice << " " << Tain << " °C");
            double bordo = 0;
            for (int ur = 10; ur <= 90 && bordo == 0; ++ur)
                if (const auto [qt, qs] = resa(k, Tain, ur); qt > qs)
                    bordo = ur;
            ASSERT_GT(bordo, 10);
            double prima = resa(k, Tain, bordo - 3).first, gradino = 0, dove = 0;
            for (int i = 1; i <= 60; ++i) {
                const double ur = bordo - 3 + 0.1 * i;
                const double q = resa(k, Tain, ur).first;
                ASSERT_GT(q, 0) << ur << " %";
                if (const double g = std::fabs(q - prima) / std::max(q, prima); g > gradino) {
                    gradino = g;
                    dove = ur;
                }
                prima = q;
            }
            EXPECT_LE(100 * gradino, 0.5) << "at " << dove << " %";
        }
        int secchi = 0, umidi = 0;
        auto [prima, s] = resa(k, 18, 50);
        for (int i = 1; i <= 240; ++i) {
            const double Tain = 18 + 0.05 * i;
            const auto [q, qs] = resa(k, Tain, 50);
            ASSERT_GT(q, 0) << k.codice << " " << Tain << " °C";
            (q > qs ? umidi : secchi)++;
            const double secco = 0.05 * std::max(q, prima) / (Tain - (k.qw > 0 ? 10 : 9.5));
            EXPECT_LE(std::fabs(q - prima), 4 * secco) << k.codice << " " << prima << " -> " << q << " kW at " << Tain;
            prima = q;
        }
        EXPECT_GT(secchi, 0) << k.codice;
        EXPECT_GT(umidi, 0) << k.codice;
    }
}
