// The refrigerant coils of the physical coil model: condensing and
// direct-expansion coils rated zone by zone on the refrigerant tables.
#include "coilfixture.h"
#include "engine/fakeui.h"
#include "exchangers/coildx.h"
#include "exchangers/newcoils.h"
#include "frame/core/readers.h"

#include <cmath>
#include <memory>

using namespace exchangers;

namespace {

std::shared_ptr<properties::cls_Refr> tabelle()
{
    static auto refr = std::make_shared<properties::cls_Refr>();
    return refr;
}

// The coefficient model's evaporator and condenser of the coil tests, as
// physical coils: R410A, 4 K of superheat, 3 K of subcooling.
std::unique_ptr<cls_Coils> evaporatoreFisico(float qAria, float tain, float urin, float te)
{
    auto c = coil("BED", "20", 4, 6, 800, 325, 2.1F, 0.3F);
    aria(*c, qAria, tain, urin);
    c->Refr = tabelle();
    c->Refrigerante = "R410A";
    c->Te = te;
    c->TSurr = te + 4;
    c->Tc = 50;
    c->TSub = 47;
    return c;
}

std::unique_ptr<cls_Coils> condensatoreFisico(float qAria, float tain, float tc)
{
    auto c = coil("BCC", "20", 3, 8, 1200, 700, 2.1F, 0.3F);
    aria(*c, qAria, tain, 40);
    c->Refr = tabelle();
    c->Refrigerante = "R410A";
    c->Tc = tc;
    c->TSurr = tc + 25;
    c->TSub = tc - 3;
    c->Te = 7;
    return c;
}

} // namespace

class CoilsRefrigeranteTest : public CoilTest {
protected:
    UiDiProva ui_;
};

// Every catalogue coil of the packaged air conditioners at the design point
// of the coefficient model's tests (indoor 24 °C / 50 %, Te 7 °C; outdoor
// 35 °C, Tc 50 °C), rated by both models with the same geometry and fins,
// agrees within 15 %.
TEST_F(CoilsRefrigeranteTest, CatalogueCoilsAgreeWithTheCoefficientModel)
{
    auto db = frame::apriDatabase("Refrigeratori.mdb");
    auto rs = db.openQuery("SELECT * FROM Batterie WHERE Cod LIKE ? OR Cod LIKE ? ORDER BY Cod", {"BED%", "BCC%"});
    int coils = 0;
    for (; !rs.eof(); rs.moveNext(), ++coils) {
        const std::string cod = frame::leggiCampoTesto(rs, "Cod");
        const std::string descr = frame::leggiCampoTesto(rs, "Descrizione");
        const float qAria = std::stof(descr.substr(descr.rfind(", ") + 2));
        const bool interna = cod.rfind("BED", 0) == 0;
        DatiBatteria b = interna ? evaporatore(qAria, 24, 50, 7) : condensatore(qAria, 35, 50);
        b.NRanghi = static_cast<Integer>(frame::leggiCampoNumero(rs, "NumRanghi"));
        b.NCircuiti = static_cast<Integer>(frame::leggiCampoNumero(rs, "Alim"));
        b.Geometria = frame::leggiCampoTesto(rs, "Geom");
        b.Lunghezza = static_cast<Integer>(frame::leggiCampoNumero(rs, "A"));
        b.Altezza = static_cast<Integer>(frame::leggiCampoNumero(rs, "B"));
        b.PassoAlette = frame::leggiCampoNumero(rs, "PassoAlette");
        auto c = interna ? evaporatoreFisico(qAria, 24, 50, 7) : condensatoreFisico(qAria, 35, 50);
        c->NRanghi = b.NRanghi;
        c->NCircuiti = b.NCircuiti;
        c->Lunghezza = b.Lunghezza;
        c->Altezza = b.Altezza;
        c->Geometria.PA = static_cast<float>(b.PassoAlette);
        c->Geometria.spTubi = b.Geometria == "20" ? 0.3F : 0.4F;
        c->Geometria.set_Geometria(b.Geometria);
        SCOPED_TRACE(cod);
        ASSERT_TRUE(c->Calcolo()) << c->Errore;
        auto& m = comePrincipale(b);
        calcolaBatteria(m);
        EXPECT_NEAR(c->Qt * 1000 / m.Qt, 1, 0.15);
        EXPECT_GT(c->dpAria, 0);
        EXPECT_EQ(c->Qs <= c->Qt, true);
    }
    EXPECT_GE(coils, 20);
}

// The refrigerant side, with its enthalpies taken afresh from the tables,
// carries what the air side takes or gives, and the zone areas fill the coil.
TEST_F(CoilsRefrigeranteTest, EnergyBalancesClose)
{
    auto& r = tabelle()->refrigerante("R410A");
    properties::clsAria aria;
    {
        auto c = condensatoreFisico(7000, 35, 50);
        ASSERT_TRUE(c->Calcolo()) << c->Errore;
        const Single pc = static_cast<Single>(r.PDew(50));
        const double refrigerante = c->qf * (r.HGas(pc, c->TSurr) - r.HLiq(pc, c->TSub)); // kW
        // kghAria is moist air; the enthalpies are per kg of dry air.
        const double secca = c->kghAria / (1 + c->Xin) / 3600.0;
        const double lato = secca * (aria.getH_T_X(c->Taout, c->Xin) - aria.getH_T_X(c->Tain, c->Xin));
        EXPECT_NEAR(refrigerante / lato, 1, 0.02);
        EXPECT_NEAR((c->Aa_Gas + c->Aa_Misc + c->Aa_Liq) / c->Aa, 1, 0.02);
        EXPECT_GT(c->Aa_Gas, 0);
        EXPECT_GT(c->Aa_Liq, 0);
        EXPECT_GT(c->Taout, 35);
        EXPECT_LT(c->Taout, 50);
        EXPECT_EQ(c->condensa, 0);
    }
    {
        auto c = evaporatoreFisico(2300, 27, 50, 7);
        ASSERT_TRUE(c->Calcolo()) << c->Errore;
        const Single pe = static_cast<Single>(r.PDew(7));
        const Single pc = static_cast<Single>(r.PDew(50));
        const double refrigerante = c->qf * (r.HGas(pe, c->TSurr) - r.HLiq(pc, c->TSub));
        const double lato = c->kghAria / (1 + c->Xin) / 3600.0 * (c->Hin - c->Hout) * 4.186;
        EXPECT_NEAR(refrigerante / lato, 1, 0.02);
        EXPECT_NEAR((c->Aa_Gas + c->Aa_Misc) / c->Aa, 1, 0.02);
        // A wet coil: moisture removed, the sensible part below the total.
        EXPECT_LT(c->Xout, c->Xin);
        EXPECT_LT(c->Qs, c->Qt);
        EXPECT_NEAR(c->condensa, (c->Xin - c->Xout) * c->kghAria, 1e-3);
        EXPECT_GT(c->Titolo, 0.2); // liquid from 47 °C flashes at the valve
        EXPECT_LT(c->Titolo, 0.4);
    }
}

// Circuits searched: the search keeps the count before the first whose
// capacity no longer rises. Rows searched: the target capacity is reached.
TEST_F(CoilsRefrigeranteTest, SearchesChooseTheirLayouts)
{
    for (bool condensa : {true, false}) {
        SCOPED_TRACE(condensa ? "BCC" : "BED");
        auto cerca = condensa ? condensatoreFisico(7000, 35, 50) : evaporatoreFisico(2300, 27, 50, 7);
        cerca->NCircuiti = 0;
        ASSERT_TRUE(cerca->Calcolo()) << cerca->Errore;
        ASSERT_GT(cerca->NCircuiti, 0);
        const auto elenco = elencoCircuiti(cerca->NTubi, cerca->NRanghi);
        int i = 0;
        while (elenco.circuiti[i] != cerca->NCircuiti)
            ++i;
        ASSERT_LT(i + 1, elenco.n);
        auto dopo = condensa ? condensatoreFisico(7000, 35, 50) : evaporatoreFisico(2300, 27, 50, 7);
        dopo->NCircuiti = elenco.circuiti[i + 1];
        ASSERT_TRUE(dopo->Calcolo());
        EXPECT_GE(cerca->Qt, dopo->Qt);
        EXPECT_GT(cerca->Qt, 0);

        auto righe = condensa ? condensatoreFisico(7000, 35, 50) : evaporatoreFisico(2300, 27, 50, 7);
        righe->NRanghi = 0;
        righe->QtRic = condensa ? 12 : 8;
        ASSERT_TRUE(righe->Calcolo()) << righe->Errore;
        EXPECT_GT(righe->NRanghi, 0);
        EXPECT_GE(righe->Qt, righe->QtRic);
    }
}

TEST_F(CoilsRefrigeranteTest, WithoutTheRefrigerantTablesThereIsNoRating)
{
    auto c = condensatoreFisico(7000, 35, 50);
    c->Refrigerante = "R1234yf";
    EXPECT_FALSE(c->Calcolo());
    EXPECT_EQ(c->Errore, "7201;");
    EXPECT_EQ(c->Qt, 0);
    EXPECT_NE(testoErroreBatteria(c->Errore), "");
    auto senza = evaporatoreFisico(2300, 27, 50, 7);
    senza->Refr = nullptr;
    EXPECT_FALSE(senza->Calcolo());
    EXPECT_EQ(senza->Qt, 0);
}

TEST(CoilsAttrito, TheLargestFrictionFactorWins)
{
    struct Caso {
        double rey, atteso;
    };
    // D 8.52 mm, roughness 0.0015 mm: laminar at Re 500, Colebrook at 4000, Blasius at 20000.
    for (const Caso c : {Caso{500, 0.128}, Caso{4000, 0.0401}, Caso{20000, 0.0266}})
        EXPECT_NEAR(fattoreAttrito(c.rey, 8.52, 0.0015), c.atteso, 2e-4) << c.rey;
    EXPECT_EQ(fattoreAttrito(0, 8.52, 0.0015), 0); // no flow, no drop
}

TEST_F(CoilsRefrigeranteTest, FirstEvaporatorPassTakesTheGeometricShares)
{
    auto c = evaporatoreFisico(2300, 27, 50, 7);
    double misc = 0, gas = 0;
    c->getKGE_EVAP(misc, gas);
    const double r = c->Geometria.faw() / static_cast<double>(c->Geometria.fi());
    EXPECT_NEAR(misc, (6.025 * r + 1) / (6.025 * r + 201), 1e-9);
    EXPECT_NEAR(gas, (51.025 * r + 1) / (51.025 * r + 201), 1e-9);
}

// Once a condensing zone's air and refrigerant temperatures cross, every
// condensing zone difference reads 0 until a solver starts again.
TEST_F(CoilsRefrigeranteTest, CrossedCondensingZoneStaysFlagged)
{
    auto c = condensatoreFisico(7000, 35, 50);
    // Fresh object: the zone boundaries TaGas and TaLiq are still 0.
    c->Tc = -5;
    c->Taout = 10;
    c->TSurr = 8;
    EXPECT_NEAR(c->DTMLG_Gas_CND(), (5 - 2) / std::log(2.5), 1e-5);
    c->TSurr = 12; // the gas would leave colder than the air at that end
    EXPECT_EQ(c->DTMLG_Gas_CND(), 0);
    c->TSurr = 8;
    EXPECT_EQ(c->DTMLG_Gas_CND(), 0);
    EXPECT_EQ(c->DTMLG_Misc_CND(), 0);
    // The evaporating differences neither test nor read the flag.
    c->Te = -10;
    c->Tain = 27;
    c->TSurr = 7;
    EXPECT_NEAR(c->DTMLG_Gas_EVAP(), (10 - 20) / std::log(0.5), 1e-5);
}

// The distributor of a rated evaporator: its two-phase drop is positive
// (friction and the acceleration of evaporation), falls as the flow is
// shared among more pipes (by the flux squared and a multiplier that grows
// with the flux) and in wider pipes; before any rating there is none.
TEST_F(CoilsRefrigeranteTest, DistributorDropOfTheTwoPhaseRefrigerant)
{
    auto c = evaporatoreFisico(2300, 27, 50, 7);
    EXPECT_EQ(c->get_dpCollettoreMiscela(12, 1), 0);
    ASSERT_TRUE(c->Calcolo()) << c->Errore;
    const double uno = c->get_dpCollettoreMiscela(12, 1);
    const double due = c->get_dpCollettoreMiscela(12, 2);
    EXPECT_GT(uno, 0);
    EXPECT_LE(due / uno, 0.25);
    EXPECT_GT(due / uno, 0.5 * 0.5 * 0.5 * 0.5); // G^2 times a multiplier below G^2
    EXPECT_LT(c->get_dpCollettoreMiscela(16, 1), uno);
    EXPECT_EQ(c->get_dpCollettoreMiscela(12, 0), 0);
}
