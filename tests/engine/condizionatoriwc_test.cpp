#include "catalogo.h"
#include "fakeui.h"

#include "engine/allineamento.h"
#include "engine/calcolocdzacqua.h"
#include "engine/calcolocdzpdc.h"
#include "engine/calcolocdzremota.h"
#include "engine/caricabatterie.h"
#include "exchangers/datibatteria.h"
#include "properties/psy.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Model rows of our own beside the shipped catalogue, which gives the
// compressors, coils and water exchangers: a water-cooled R407C unit on a
// plate condenser, its variants, and the air-cooled VKA10 as a heat pump.
class CondizionatoriWC : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        catalogo = new CatalogoSpedito;
        const char* nomi[] = {"CondensatoriPiastre", "CondensatoriFT", "Evaporatori", "EvaporatoriPiastre"};
        platform::dao::Recordset* tabelle[] = {&frame::rsCondensatoriPiastre, &frame::rsCondensatoriFT,
                                                &frame::rsEvaporatori, &frame::rsEvaporatoriPiastre};
        for (int i = 0; i < 4; ++i) {
            *tabelle[i] = frame::dbRefrigeratori.openTable(nomi[i]);
            tabelle[i]->setIndex("PrimaryKey");
        }
    }
    static void TearDownTestSuite()
    {
        for (auto* rs : {&frame::rsCondensatoriPiastre, &frame::rsCondensatoriFT, &frame::rsEvaporatori,
                         &frame::rsEvaporatoriPiastre})
            rs->close();
        delete catalogo;
    }

    void SetUp() override
    {
        db = platform::dao::createDatabase(dir.file("m.db"), "");
        db.executeScript(R"(
            CREATE TABLE M (Cod TEXT PRIMARY KEY, Modello TEXT, Refrigerante SHORT, PfNom SINGLE, PaNom SINGLE,
                Compr1 TEXT, NCompr1 SHORT, Compr2 TEXT, NCompr2 SHORT,
                BattIndoorED TEXT, nBattIndoorED SHORT, PortataAriaIndoor SINGLE,
                BattOutdoor TEXT, nBattOutdoor SHORT, PortataAriaOutdoor SINGLE,
                tipoCond TEXT, Cond1 TEXT, Cond2 TEXT, NCond1 SHORT, nPiastreCond1 SHORT, nPiastreCond2 SHORT,
                Dtc SINGLE, tipoCompr TEXT, kCorrPf DOUBLE, kCorrPs DOUBLE, kCorrPa DOUBLE, kCorrPt DOUBLE,
                kCorrPat DOUBLE);
            INSERT INTO M VALUES
              ('W', '13', 2, 14.6, 3.03, 'SCC130', 1, NULL, 0, 'VKC13-EV', 1, 2500, NULL, 0, 0,
               'P', 'CP25-A', NULL, 1, 32, 0, 5, 'S', 1, 1, 1, 1, 1),
              ('A', '10', 3, 9.3, 2.8, 'SCA100', 1, NULL, 0, 'VKA10-EV', 1, 1950, 'VKA10-CD', 1, 4300,
               NULL, NULL, NULL, 0, 0, 0, 0, 'S', 1, 1, 1, NULL, NULL);
        )");
        TevMin = -20;
        TevMax = 15;
        TcMin = 20;
        TcMax = 65;
    }
    void TearDown() override { modoAllineamento = false; }

    void variante(const std::string& da, const std::string& cod, const std::string& modifiche)
    {
        db.execute("CREATE TEMP TABLE T AS SELECT * FROM M WHERE Cod = ?", {da});
        db.execute("UPDATE T SET Cod = ?, " + modifiche, {cod});
        db.execute("INSERT INTO M SELECT * FROM T");
        db.execute("DROP TABLE T");
    }
    platform::dao::Recordset riga(const std::string& cod)
    {
        auto rs = db.openTable("M");
        rs.setIndex("PrimaryKey");
        rs.seek("=", {cod});
        return rs;
    }

    struct Esito {
        double pf = 0, qw = 0, dpw = 0, te = 0, tc = 0, pa = 0, ps = 0;
    };
    Esito acqua(const std::string& cod, double twIn = 30, double twOut = 35, platform::vb::Integer fluido = 0)
    {
        Esito e;
        auto rs = riga(cod);
        e.pf = calcoloCDZCondAcqua(frame::dbRefrigeratori, rs, "VKH", twIn, twOut, fluido, 0, 24, 50, e.qw, e.dpw,
                                   e.te, e.tc, e.pa, e.ps);
        return e;
    }

    static inline CatalogoSpedito* catalogo = nullptr;
    TempFolder dir;
    platform::dao::Database db;
    UiDiProva ui;
};

} // namespace

// The compressors meet the indoor coil and the plate condenser: the unit's
// heat leaves in the condenser water between 30 and 35 °C.
TEST_F(CondizionatoriWC, ACondensazioneAdAcquaIlCondensatoreSmaltisceIlCalore)
{
    const auto e = acqua("W");
    ASSERT_GT(e.pf, 0);
    EXPECT_NEAR(e.pf, 14.6, 0.15 * 14.6); // the compressors' rating near TE 7 / TC 40
    EXPECT_GT(e.tc, 36);
    EXPECT_LT(e.tc, 50);
    EXPECT_GT(e.te, 0);
    EXPECT_LT(e.te, 14);
    EXPECT_LE(e.ps, e.pf);
    // The water carries capacity + power from 30 to 35 °C.
    EXPECT_NEAR(e.qw, (e.pf + e.pa) * 3.6e6 / (5 * 4180 * 995.0), 0.02 * e.qw);
    EXPECT_GT(e.dpw, 0);
    EXPECT_NEAR(portataCondNominale, (14.6 + 3.03) * 3.6e6 / (5 * 4180 * 995.0), 0.03 * portataCondNominale);
    // Supply air colder and at most 98 %.
    EXPECT_LT(exchangers::Batteria.Taout, 24);
    EXPECT_LE(exchangers::Batteria.URout, 98);
    EXPECT_TRUE(ui.ui->messaggi.empty());

    // Warmer water: a higher TC and less cooling.
    const auto caldo = acqua("W", 35, 40);
    EXPECT_GT(caldo.tc, e.tc);
    EXPECT_LT(caldo.pf, e.pf);
    // A shell-and-tube condenser balances the same unit.
    variante("W", "F", "tipoCond = 'FT', Cond1 = 'CF030'");
    EXPECT_GT(acqua("F").pf, 0);
    // An antifreeze in the condenser water lowers the capacity by its factor.
    EXPECT_LT(acqua("W", 30, 35, 2).pf, e.pf);
}

// "R410A": TC from the water and Dtc; TE where the compressors meet the
// indoor coil, so that in dry air, where the coil takes far less than the
// compressors give 9.5 K below the wet bulb, the unit lists what its coil
// takes, and a dry coil no latent load.
TEST_F(CondizionatoriWC, R410ALaTCDallAcquaLaTEDallaBatteria)
{
    variante("W", "R", "Refrigerante = 3, Compr1 = 'SCA130', Dtc = 6");
    const struct {
        double tai, ur;
        bool secca;
    } casi[] = {{24, 50, false}, {27, 60, false}, {25, 35, false}, {30, 30, false},
                {22, 25, true},  {26, 20, true},  {30, 15, true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.tai) + " °C " + std::to_string(c.ur) + " %");
        Esito e;
        auto rs = riga("R");
        e.pf = calcoloCDZCondAcqua(frame::dbRefrigeratori, rs, "VKH", 30, 35, 0, 0, c.tai, c.ur, e.qw, e.dpw, e.te,
                                   e.tc, e.pa, e.ps);
        ASSERT_GT(e.pf, 0);
        EXPECT_NEAR(e.tc, 41, 1e-9);
        EXPECT_NEAR(e.qw, (e.pf + e.pa) * 3.6e6 / (5 * 4180 * 995.0), 0.02 * e.qw);
        // The indoor coil at the listed TE takes the listed capacity.
        ASSERT_TRUE(setBatteriaBED("VKC13-EV", e.te, e.tc, c.tai, c.ur, 2500, "R410A"));
        exchangers::calcolaBatteria(exchangers::Batteria);
        EXPECT_NEAR(exchangers::Batteria.Qt / 1000, e.pf, 0.011 * 14.6);
        EXPECT_EQ(exchangers::Batteria.Qs >= exchangers::Batteria.Qt, c.secca);
        if (c.secca)
            EXPECT_EQ(e.ps, e.pf);
        else
            EXPECT_LT(e.ps, 0.95 * e.pf);
    }
    EXPECT_TRUE(ui.ui->messaggi.empty());
}

// "R410A" whose indoor coil never meets its compressors: no result, and in
// calibration mode the box says why, after the condenser loop stopped at the
// first pass that repeated the one before; a unit that balances takes one.
TEST_F(CondizionatoriWC, R410ASenzaBilancioNonRipeteIPassi)
{
    variante("W", "R", "Refrigerante = 3, Compr1 = 'SCA130', Dtc = 6");
    variante("R", "G", "NCompr1 = 6, PortataAriaIndoor = 800");
    modoAllineamento = true;
    EXPECT_EQ(acqua("G").pf, 0);
    EXPECT_LE(passiCondensatoriR410A, 2);
    ASSERT_EQ(ui.ui->messaggi.size(), 1u);
    EXPECT_NE(ui.ui->messaggi[0].prompt.find("Bilanciamento non raggiunto"), std::string::npos);
    EXPECT_GT(acqua("R").pf, 0);
    EXPECT_EQ(passiCondensatoriR410A, 1);
}

// A missing or dead condenser is named; no condensers, or water that does
// not heat, give no result.
TEST_F(CondizionatoriWC, CondensatoreMancanteOAcquaFerma)
{
    variante("W", "X", "Cond1 = 'NONCE', tipoCond = 'FT'");
    EXPECT_EQ(acqua("X").pf, 0);
    ASSERT_EQ(ui.ui->messaggi.size(), 1u);
    EXPECT_NE(ui.ui->messaggi[0].prompt.find("GAS/ACQUA per il modello VKH 13"), std::string::npos);
    variante("W", "N", "NCond1 = 0");
    EXPECT_EQ(acqua("N").pf, 0);
    EXPECT_EQ(acqua("W", 30, 30).pf, 0);
    EXPECT_EQ(acqua("W", 35, 30).pf, 0);
    EXPECT_EQ(ui.ui->messaggi.size(), 1u);
}

// At a given condensing temperature only TE is bisected; a TC below the
// outdoor air + 2 K is raised and handed back.
TEST_F(CondizionatoriWC, CondensazioneRemotaAllaTCData)
{
    auto rs = riga("A");
    double te = 0, tc = 45, pa = 0, ps = 0;
    const double pf = calcoloCDZCondRemota(frame::dbRefrigeratori, rs, "VKR", 35, 24, 50, te, tc, pa, ps);
    ASSERT_GT(pf, 0);
    EXPECT_EQ(tc, 45);
    EXPECT_GT(te, 0);
    EXPECT_LE(ps, pf);
    double te2 = 0, tc2 = 30, pa2 = 0, ps2 = 0;
    const double pf2 = calcoloCDZCondRemota(frame::dbRefrigeratori, rs, "VKR", 35, 24, 50, te2, tc2, pa2, ps2);
    EXPECT_EQ(tc2, 37);
    EXPECT_GT(pf2, pf); // a cooler condenser, more cooling
    // Outside the limits: no result.
    TcMax = 40;
    double tc3 = 45;
    EXPECT_EQ(calcoloCDZCondRemota(frame::dbRefrigeratori, rs, "VKR", 35, 24, 50, te, tc3, pa, ps), 0);
}

// In heating the indoor coil condenses and the outdoor coil evaporates: the
// heat is the compressors' capacity plus power, and falls with the outdoor air.
TEST_F(CondizionatoriWC, PompaDiCaloreInRiscaldamento)
{
    auto rs = riga("A");
    double te = 0, tc = 0, pa = 0, psEst = 0;
    const double pt = calcoloCDZPompaCalore(frame::dbRefrigeratori, rs, "VKA", 7, 80, 20, 50, te, tc, pa, psEst);
    ASSERT_GT(pt, 0);
    EXPECT_LT(te, 7);
    EXPECT_GT(tc, 20);
    EXPECT_GT(pa, 0);
    EXPECT_GT(pt, pa);
    EXPECT_GT(psEst, 0);
    double te2 = 0, tc2 = 0, pa2 = 0, ps2 = 0;
    const double ptFreddo = calcoloCDZPompaCalore(frame::dbRefrigeratori, rs, "VKA", -5, 80, 20, 50, te2, tc2, pa2, ps2);
    EXPECT_LT(ptFreddo, pt);
    EXPECT_LT(te2, te);
    // kCorrPt scales the heat.
    variante("A", "K", "kCorrPt = 1.1");
    auto rk = riga("K");
    double te3 = 0, tc3 = 0, pa3 = 0, ps3 = 0;
    EXPECT_NEAR(calcoloCDZPompaCalore(frame::dbRefrigeratori, rk, "VKA", 7, 80, 20, 50, te3, tc3, pa3, ps3), 1.1 * pt,
                1e-6);
}
