// The physical coil model: geometry, air and tube sides, the water solvers
// and searches, checks, price and weight; validated against the exact
// counter-flow solution, a published wet-coil example and the coefficient
// model.
#include "coilfixture.h"
#include "engine/fakeui.h"
#include "exchangers/coils.h"
#include "exchangers/newcoils.h"

#include <cmath>
#include <memory>
#include <vector>

using namespace exchangers;


class CoilsTest : public CoilTest {
protected:
    UiDiProva ui_;
};

struct Catalogo {
    const char* geometria;
    int ranghi, circuiti, lunghezza, altezza;
    float qAria;
};

// The chilled- and hot-water coils of the VKW units.
const Catalogo fredde[] = {{"20", 5, 5, 700, 250, 1500},   {"20", 5, 8, 1000, 350, 3000},
                           {"20", 5, 15, 1300, 450, 5000}, {"32", 4, 12, 1600, 540, 7500},
                           {"32", 4, 15, 2000, 635, 11250}, {"32", 4, 18, 2200, 762, 15000}};
const Catalogo calde[] = {{"20", 2, 3, 700, 250, 1500},   {"20", 2, 6, 1000, 350, 3000},
                          {"20", 2, 9, 1300, 450, 5000},  {"32", 2, 9, 1600, 540, 7500},
                          {"32", 2, 14, 2000, 635, 11250}, {"32", 2, 16, 2200, 762, 15000}};

// The same hot-water coil rated by this model and by the coefficient model:
// capacities within 10 % (room air at 20 °C, water 70 -> 60 °C), both with
// the coil's real tube wall. The chilled-water coils, wet in a room at
// 27 °C / 50 %, are held to the enthalpy-potential method below: there this
// model lies 11-18 % above the coefficient model, which drives the wet coil
// on the temperature difference.
TEST_F(CoilsTest, AgreesWithTheCoefficientModel)
{
    for (const auto& k : calde) {
        SCOPED_TRACE(testing::Message() << k.geometria << " " << k.qAria);
        const float parete = std::string(k.geometria) == "20" ? 0.3F : 0.4F;
        auto c = coil("BAC", k.geometria, k.ranghi, k.circuiti, k.lunghezza, k.altezza, 2.1F, parete);
        aria(*c, k.qAria, 20, 50);
        c->Twin = 70;
        c->Twout = 60;
        ASSERT_TRUE(c->Calcolo()) << c->Errore;
        auto b = batteria(tipoBCA, k.ranghi, k.circuiti, k.lunghezza, k.altezza);
        b.Geometria = k.geometria;
        b.qAria = k.qAria;
        b.Tain = 20;
        b.URin = 50;
        b.Twin = c->Twin;
        b.Twout = c->Twout;
        calcolaBatteria(b);
        EXPECT_NEAR(c->Qt * 1000 / b.Qt, 1, 0.10);
        EXPECT_NEAR(c->Qs * 1000 / b.Qs, 1, 0.10);
    }
}

namespace {

double epsilonNTU(double ntu, double cr, bool controCorrente)
{
    if (!controCorrente)
        return (1 - std::exp(-ntu * (1 + cr))) / (1 + cr);
    if (std::fabs(1 - cr) < 1e-9)
        return ntu / (1 + ntu);
    return (1 - std::exp(-ntu * (1 - cr))) / (1 - cr * std::exp(-ntu * (1 - cr)));
}

// Rw as the solver computes it.
double parete(const cls_Coils& c)
{
    return (c.Geometria.faw() / static_cast<double>(c.Geometria.fi())) * (c.Geometria.spTubi / 1000.0) /
           c.mat_Tubi.KMat;
}

} // namespace

// A dry (hot-water) coil against the exact effectiveness of its flow
// arrangement, with the UA of the model's own resistances and the capacity
// rates of the air (0.24 kcal/kg K) and of the water at its mean temperature.
TEST_F(CoilsTest, DryCoilMatchesTheExactEffectiveness)
{
    struct Caso {
        const char* flusso;
        float qAria, twin, twout;
    };
    const Caso casi[] = {{"ControCorrente", 3000, 70, 60}, {"ControCorrente", 1500, 50, 40},
                         {"ControCorrente", 4500, 80, 60}, {"EquiCorrente", 3000, 70, 50}};
    for (const auto& k : casi) {
        SCOPED_TRACE(testing::Message() << k.flusso << " " << k.qAria << " " << k.twin);
        auto c = coil("BAC", "20", 3, 6, 1000, 350);
        c->tipoFlusso = k.flusso;
        aria(*c, k.qAria, 20, 40);
        c->Twin = k.twin;
        c->Twout = k.twout;
        ASSERT_TRUE(c->Calcolo()) << c->Errore;
        const double ua = c->Aa / (c->getRe(0) + c->getRi() + parete(*c));
        const double cAria = c->kghAria / 3600.0 * 0.24 * 4186;
        const double cAcqua = c->qw / 3600.0 / 1000 * c->dw * c->CPw;
        const double cMin = std::min(cAria, cAcqua);
        const double cr = cMin / std::max(cAria, cAcqua);
        const double q = epsilonNTU(ua / cMin, cr, k.flusso == std::string("ControCorrente")) * cMin * (k.twin - 20);
        EXPECT_NEAR(c->Qt * 1000, q, 0.01 * q);
        EXPECT_NEAR(c->Qt, c->Qs, 1e-6);
        EXPECT_NEAR(c->Xout, c->Xin, 1e-7);
    }
}

// A fully wet chilled-water coil against the enthalpy-effectiveness method
// of Braun, Klein and Mitchell ("Effectiveness models for cooling towers and
// cooling coils", ASHRAE Transactions 95(2), 1989; the method of the ASHRAE
// Handbook for wet coils): the air-side resistance weighted by the air's
// specific heat, its fins at the wet fin's efficiency (the film's
// coefficient times the slope of the saturated-air enthalpy over the air's
// specific heat), the tube side and wall by that slope at the mean water
// temperature, in counter-flow: within 3 %, on
// the coil of geometry 20 in three rooms and on the VKW chilled-water coils
// at 27 °C / 50 %. Driven on the dry-bulb difference, the wet part stayed
// 4-11 % below.
TEST_F(CoilsTest, WetCoilMatchesTheEnthalpyEffectivenessMethod)
{
    struct Caso {
        Catalogo coil;
        float tain, urin, twin, twout;
    };
    std::vector<Caso> casi = {{{"20", 5, 8, 1000, 350, 3000}, 27, 50, 7, 12},
                              {{"20", 5, 8, 1000, 350, 2000}, 26, 55, 7, 12},
                              {{"20", 5, 8, 1000, 350, 3000}, 24, 50, 7, 12}};
    for (const auto& k : fredde)
        casi.push_back({k, 27, 50, 7, 12});
    properties::clsAria psy;
    auto hSat = [&](double t) { return psy.getEntalpiaUR(t, 100) * 4186.8; }; // J/kg
    for (const auto& k : casi) {
        const auto& b = k.coil;
        SCOPED_TRACE(testing::Message() << b.geometria << " " << b.qAria << " " << k.tain << " " << k.urin);
        auto c = coil("BAF", b.geometria, b.ranghi, b.circuiti, b.lunghezza, b.altezza, 2.1F,
                      std::string(b.geometria) == "20" ? 0.3F : 0.4F);
        aria(*c, b.qAria, k.tain, k.urin);
        c->Twin = k.twin;
        c->Twout = k.twout;
        ASSERT_TRUE(c->Calcolo()) << c->Errore;
        ASSERT_LT(c->Xout, c->Xin); // wet
        const double tm = (k.twin + k.twout) / 2.0;
        const double cs = (hSat(tm + 0.5) - hSat(tm - 0.5));
        const double cpa = 0.24 * 4186;
        const double ua = c->Aa / (cpa * c->getReBagnata(cs) + cs * (c->getRi() + parete(*c))); // kg/s
        const double ma = c->kghAria / 3600.0;
        const double mw = c->qw / 3600.0 / 1000 * c->dw;
        const double mStar = ma * cs / (mw * c->CPw);
        const double eps = epsilonNTU(ua / ma, mStar, true);
        const double q = eps * ma * (c->Hin * 4186.8 - hSat(k.twin));
        EXPECT_NEAR(c->Qt * 1000, q, 0.03 * q);
    }
}

TEST_F(CoilsTest, GeometryDerivesItsSurfacesAndHeaders)
{
    auto c = coil("BAF", "20", 4, 8, 1000, 500);
    const auto& g = c->Geometria;
    EXPECT_EQ(g.Geometria, "20");
    EXPECT_FLOAT_EQ(g.Di, 7.52F);
    EXPECT_EQ(g.dMin, g.De);
    EXPECT_DOUBLE_EQ(g.DHidr(), g.Di);
    EXPECT_NEAR(g.faw(), 0.00099932, 2e-8);
    EXPECT_NEAR(g.fi(), 0.000049632, 2e-9);
    EXPECT_FLOAT_EQ(g.fk(1), 1);
    EXPECT_NEAR(g.sezTubi(), g.sezTubo, 1e-10);
    // Admitted rows of the geometry, read with the cursor.
    auto& geo = c->Geometria;
    geo.setCurNR();
    std::vector<int> ranghi;
    for (Integer n = geo.getCurNR(); n != 0; n = geo.getCurNR())
        ranghi.push_back(n);
    EXPECT_EQ(ranghi, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(geo.rangoAmmesso(8));
    EXPECT_FALSE(geo.rangoAmmesso(9));
    geo.loadPassiAlette();
    EXPECT_EQ(geo.nPassi, 5);
    EXPECT_FLOAT_EQ(geo.get_PassoAlette(0), 1.6F);
    EXPECT_FLOAT_EQ(geo.get_PassoAlette(5), 0);
    geo.loadGeometrie("BED");
    EXPECT_EQ(geo.nGeom, 2);
    EXPECT_EQ(geo.get_Geometria(1), "32");
    EXPECT_EQ(geo.get_Geometria(2), "");

    // A code that the table lacks changes nothing; "" loads the first row.
    EXPECT_FALSE(geo.set_Geometria("99"));
    EXPECT_EQ(geo.Geometria, "20");
    EXPECT_TRUE(geo.set_Geometria(""));
    EXPECT_EQ(geo.Geometria, "20");

    struct Collettore {
        const char* diam;
        int mm;
        float parete;
    };
    for (const auto& k : {Collettore{"1''", 35, 1.0F}, {"2''", 60, 1.5F}, {"3''", 89, 2.0F}, {"4''", 114, 2.5F},
                          {"", 22, 1.0F}, {"42", 42, 1.0F}}) {
        geo.diamCollettore = k.diam;
        std::string d;
        EXPECT_EQ(geo.diamCollmm(d), k.mm) << k.diam;
        EXPECT_FLOAT_EQ(geo.spCollettore(), k.parete) << k.diam;
    }
    geo.diamCollettore = "";
    Integer d = 60;
    EXPECT_EQ(geo.diamCollPollici(d), "2''");
    // Depth: 3 × 21.65 + 22 + 40 = 126.95, raised to 130.
    EXPECT_FLOAT_EQ(geo.getRT(), 130);
    EXPECT_FLOAT_EQ(serieKummer(0), 1);
}

TEST_F(CoilsTest, CircuitCandidatesRunFromManyToFew)
{
    struct Caso {
        int tubi, ranghi;
        std::vector<int> attesi;
    };
    const Caso casi[] = {{20, 4, {40, 20, 13, 10, 8, 5, 4, 3, 2, 1}},
                         {10, 1, {5, 1}},
                         {24, 3, {36, 18, 12, 9, 7, 6, 5, 4, 3, 2, 1}},
                         {1, 1, {}}};
    for (const auto& k : casi) {
        const auto e = elencoCircuiti(static_cast<Integer>(k.tubi), static_cast<Integer>(k.ranghi));
        EXPECT_EQ(std::vector<int>(e.circuiti.begin(), e.circuiti.begin() + e.n), k.attesi) << k.tubi << "x" << k.ranghi;
    }
}

TEST_F(CoilsTest, TubeSideNusseltAndLogMeanDifferences)
{
    EXPECT_NEAR(nusseltTubo(1500, 7, 10, 1000), 7.86, 0.01);
    EXPECT_NEAR(nusseltTubo(20000, 7, 10, 1000), 148.2, 0.2);
    EXPECT_NEAR(nusseltTubo(0, 7, 10, 1000), 3.63, 0.01); // no flow: laminar limit, no logarithm of 0
    // From laminar at Re 2300 to turbulent at 10 000 without a jump, and never
    // steeper than the power of Re that joins the two: a water coil whose flow
    // follows its capacity keeps a single balance.
    const double esponente = std::log(nusseltTubo(1e4, 7, 10, 1000) / nusseltTubo(2300, 7, 10, 1000)) / std::log(1e4 / 2300);
    EXPECT_LT(esponente, 2);
    for (double re = 1000; re < 20000; re *= 1.01) {
        const double pendenza = std::log(nusseltTubo(re * 1.01, 7, 10, 1000) / nusseltTubo(re, 7, 10, 1000)) / std::log(1.01);
        EXPECT_LE(pendenza, esponente + 1e-3) << re;
    }
    auto c = coil("BAF", "20", 4, 8, 1000, 500);
    c->Tain = 27;
    c->Taout = 15;
    c->Twin = 7;
    c->Twout = 12;
    EXPECT_NEAR(c->DTMLG(), 7 / std::log(15.0 / 8), 1e-4);
    c->tipoFlusso = "EquiCorrente";
    EXPECT_NEAR(c->DTMLG(), 17 / std::log(20.0 / 3), 1e-4);
}

// Inputs that cannot be rated show the reason and leave no figure behind,
// not even one of an earlier rating of the same object.
TEST_F(CoilsTest, BadInputsGiveTheirMessageAndNoResult)
{
    struct Caso {
        const char* descrizione;
        void (*guasta)(cls_Coils&);
        const char* codice;
    };
    const Caso casi[] = {
        {"water outlet above the air inlet", [](cls_Coils& c) { c.Twout = 28; }, "7;"},
        {"water inlet above the air inlet", [](cls_Coils& c) { c.Twin = 30; }, "7;"},
        {"no air", [](cls_Coils& c) { c.qAria = 0; }, "3;"},
        {"no length", [](cls_Coils& c) { c.Lunghezza = 0; }, "2;"},
        {"rows not admitted", [](cls_Coils& c) { c.NRanghi = 12; }, "6;"},
        {"no fins", [](cls_Coils& c) { c.Geometria.PA = c.Geometria.LD; }, "12;"},
        {"no tube-side correction", [](cls_Coils& c) { c.Geometria.kCorrKi = 0; }, "12;"},
        {"water difference too small", [](cls_Coils& c) { c.Twout = 7.05F; }, "8;"},
        {"water below the fluid's table", [](cls_Coils& c) { c.Twin = -30; c.Twout = 5; }, "10;"},
        {"a fluid without data on a new object", [](cls_Coils& c) { c.codFluidoTubi = 11; c.mw = 0; }, "13;"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.descrizione);
        UiDiProva ui;
        auto c = coil("BAF", "20", 4, 8, 1000, 350);
        aria(*c, 3000, 27, 50);
        c->Twin = 7;
        c->Twout = 12;
        ASSERT_TRUE(c->Calcolo());
        k.guasta(*c);
        EXPECT_FALSE(c->Calcolo());
        EXPECT_NE(c->Errore.find(k.codice), std::string::npos) << c->Errore;
        EXPECT_EQ(c->Qt, 0);
        EXPECT_EQ(c->Qs, 0);
        EXPECT_EQ(c->qw, 0);
        EXPECT_EQ(c->dpWater, 0);
        ASSERT_EQ(ui.ui->messaggi.size(), 1U);
        EXPECT_EQ(ui.ui->messaggi[0].title, "Orvisel");
        EXPECT_EQ(ui.ui->messaggi[0].prompt, testoErroreBatteria(c->Errore));
        EXPECT_FALSE(ui.ui->messaggi[0].prompt.empty());
        EXPECT_EQ(ui.ui->beep_, 1);
    }
    EXPECT_EQ(testoErroreBatteria("100"),
              "Perdite di carico lato refrigerante troppo elevate. Aumentare il numero di circuiti.");
    EXPECT_EQ(testoErroreBatteria("2;3;"), "Lunghezza o altezza della batteria nulla.\nPortata d'aria nulla.");
    frame::linguaCorrente = 1;
    EXPECT_EQ(testoErroreBatteria("3;"), "No air flow.");
}

// While a run lives, coils that cannot be rated are told when it ends: one
// message per cause, in the interface language, naming the models it left
// out, however many of their coils failed.
TEST_F(CoilsTest, ARunTellsEachCauseOnceNamingTheModels)
{
    frame::linguaCorrente = 1;
    UiDiProva ui;
    {
        BatterieEscluse corsa;
        for (const char* modello : {"VKFC 08", "VKFC 13", "VKFC 20"}) {
            BatterieEscluse::modello(modello);
            for (int volte = 0; volte < 2; ++volte) {
                auto c = coil("BAF", "20", 4, 8, 1000, 350);
                aria(*c, std::string(modello) == "VKFC 20" ? 3000 : 0, 27, 50);
                c->Twin = 7;
                c->Twout = std::string(modello) == "VKFC 08" ? 7.05F : 12;
                EXPECT_EQ(c->Calcolo(), std::string(modello) == "VKFC 20");
            }
        }
        EXPECT_TRUE(ui.ui->messaggi.empty());
    }
    ASSERT_EQ(ui.ui->messaggi.size(), 2U);
    // "VKFC 08" has no air and too small a water difference, "VKFC 13" no air.
    EXPECT_EQ(ui.ui->messaggi[0].prompt, "No air flow.\nModels left out: VKFC 08, VKFC 13");
    EXPECT_EQ(ui.ui->messaggi[1].prompt, "Water temperature difference out of range (0.1 to 100 K).\nModels left out: VKFC 08");
    for (const auto& m : ui.ui->messaggi)
        EXPECT_EQ(m.title, "Orvisel");
    EXPECT_EQ(ui.ui->beep_, 1);
}

TEST_F(CoilsTest, GivenFlowFindsTheOutletAndHotWaterStaysDry)
{
    auto c = coil("BAF", "20", 4, 8, 1000, 350);
    aria(*c, 3000, 27, 50);
    c->Twin = 7;
    c->Twout = 0;
    c->qwRic = 2500;
    ASSERT_TRUE(c->Calcolo()) << c->Errore;
    EXPECT_EQ(c->qw, 2500);
    EXPECT_GT(c->Twout, 7);
    EXPECT_NEAR(c->Qt, 2500 / 3600.0 * c->dw / 1000 * c->CPw * (c->Twout - 7) / 1000, 0.01 * c->Qt);
    EXPECT_GT(c->condensa, 0);
    EXPECT_GT(c->dpAria, 0);

    auto h = coil("BAC", "20", 2, 6, 1000, 350);
    aria(*h, 3000, 15, 50);
    h->Twin = 70;
    h->Twout = 60;
    ASSERT_TRUE(h->Calcolo()) << h->Errore;
    EXPECT_EQ(h->condensa, 0);
    EXPECT_GT(h->Taout, 15);
    EXPECT_LT(h->Taout, 70);
    EXPECT_NEAR(h->qw, h->Qt * 860 / 10, 0.03 * h->qw);
}

TEST_F(CoilsTest, SearchesChooseCircuitsAndRows)
{
    // Circuits: the last count whose water pressure drop stays below MaxDpw.
    auto c = coil("BAF", "20", 4, 0, 1000, 350);
    aria(*c, 3000, 27, 50);
    c->Twin = 7;
    c->Twout = 12;
    c->MaxDpw = 40;
    ASSERT_TRUE(c->Calcolo()) << c->Errore;
    EXPECT_GT(c->NCircuiti, 0);
    EXPECT_LT(c->dpWater, 40);
    const auto scelti = c->NCircuiti;
    const auto e = elencoCircuiti(c->NTubi, 4);
    for (Integer i = 0; i + 1 < e.n; ++i)
        if (e.circuiti[i] == scelti) {
            auto meno = coil("BAF", "20", 4, e.circuiti[i + 1], 1000, 350);
            aria(*meno, 3000, 27, 50);
            meno->Twin = 7;
            meno->Twout = 12;
            ASSERT_TRUE(meno->Calcolo());
            EXPECT_GE(meno->dpWater, 40);
        }

    // Rows: admitted rows and circuits that give the capacity.
    auto r = coil("BAF", "20", 0, 0, 1000, 350);
    aria(*r, 3000, 27, 50);
    r->Twin = 7;
    r->Twout = 12;
    r->QtRic = 15;
    ASSERT_TRUE(r->Calcolo()) << r->Errore;
    EXPECT_GE(r->Qt, 15);
    EXPECT_LE(r->dpWater, r->MaxDpw);
    EXPECT_TRUE(r->Geometria.rangoAmmesso(r->NRanghi));
    EXPECT_GT(r->NCircuiti, 0);

    // A capacity that no admitted row count gives: the reason, no result.
    UiDiProva ui;
    r->NRanghi = 0;
    r->NCircuiti = 0;
    r->QtRic = 500;
    EXPECT_FALSE(r->Calcolo());
    EXPECT_NE(r->Errore.find("11;"), std::string::npos);
    EXPECT_EQ(r->Qt, 0);
}

TEST_F(CoilsTest, PriceAndWeight)
{
    auto c = coil("BAF", "20", 4, 8, 1000, 500, 2.5F);
    aria(*c, 3000, 27, 50);
    ASSERT_TRUE(c->Calcolo());
    ASSERT_EQ(c->NTubi, 20);
    // Base 60 + 4 EUR × 80 tubes, plus the price per mm over 1000 mm.
    const long prezzo = c->get_Prezzo();
    EXPECT_GT(prezzo, 380);
    c->Geometria.KPrz = 2;
    EXPECT_NEAR(c->get_Prezzo(), 2 * prezzo, 2);
    c->NTubi = 200; // no row of the price table
    EXPECT_EQ(c->get_Prezzo(), 0);
    c->NTubi = 20;
    // Fins: 21.65 mm × 4 rows × 400 fins × 0.5 m × 2710 kg/m³ × 0.12 mm.
    const double alette = 0.02165 * 4 * 400 * 0.5 * 2710 * 0.00012;
    EXPECT_GT(c->get_Peso(), alette * 1.1);
    EXPECT_LT(c->get_Peso(), 40);
}

TEST_F(CoilsTest, EntryDerivesFaceVelocityTubesAndDispatchesByType)
{
    struct Caso {
        long altezza;
        int tubi;
    };
    for (const auto& k : {Caso{500, 20}, Caso{510, 20}, Caso{540, 22}}) { // 20.4, 21.6 tubes (pitch 25)
        auto c = coil("BAF", "20", 4, 8, 1000, static_cast<int>(k.altezza));
        aria(*c, 3600.0F * k.altezza / 1000, 27, 50);
        c->KdpAria = 2;
        ASSERT_TRUE(c->Calcolo()) << c->Errore;
        EXPECT_EQ(c->NTubi, k.tubi);
        EXPECT_NEAR(c->Va, 1, 1e-6);
        EXPECT_EQ(c->KdpAria, 1);
        EXPECT_NEAR(c->condensa, (c->Xin - c->Xout) * c->kghAria, 1e-4);
    }
    // A type code in another letter case rates nothing; NCircuiti -1 searches the rows.
    auto c = coil("baf", "20", 4, 8, 1000, 350);
    aria(*c, 3000, 27, 50);
    EXPECT_TRUE(c->Calcolo());
    EXPECT_EQ(c->Qt, 0);
    c->tipoBatteria = "BAF";
    c->NRanghi = 3;
    c->NCircuiti = -1;
    c->QtRic = 10;
    ASSERT_TRUE(c->Calcolo()) << c->Errore;
    EXPECT_GE(c->Qt, 10);
    EXPECT_GT(c->NCircuiti, 0);
}
