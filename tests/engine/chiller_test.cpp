#include "catalogochiller.h"
#include "engine/allineamento.h"
#include "engine/calcolochiller.h"
#include "engine/calcolomotocond.h"
#include "engine/calcolopdc.h"
#include "engine/calcolorecupero.h"
#include "engine/curvecorrezione.h"
#include "engine/freecooling.h"
#include "exchangers/evaporatori.h"
#include "fakeformrefrigeratori.h"
#include "frame/core/messaggi.h"
#include "fakeui.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// The outputs of one cooling or heating rating.
struct Esito {
    double q = 0, te = 0, tc = 0, pa = 0, qw = 0, dpw = 0, qw2 = 0, dpw2 = 0, twIn = 0;
};

// Every balance of the engine, driven from the conditions of a chiller form
// as the selection run reads them.
struct Chiller : ::testing::Test {
    CatalogoChiller cat;
    UiDiProva ui;
    FakeFormRefrigeratori form;
    const platform::dao::Database& db = frame::dbRefrigeratori;

    double rfEvap() const { return frame::valoreControllo(form.sporcEvap); }
    double rfCond() const { return frame::valoreControllo(form.sporcCond); }

    // The cooling rating of the model's kind (digits 1 and 2 of its code).
    Esito raffreddamento(const platform::dao::Recordset& rs)
    {
        cat.impostaLimiti(rs);
        const std::string codice = frame::leggiCampoTesto(rs, "codSerie");
        const std::string serie = frame::leggiCampoTesto(rs, "Serie");
        Esito e;
        const char cond = codice[0], tipo = codice[1];
        if (tipo == '3' || tipo == '6') {
            if (cond == '0')
                e.q = calcoloMotocondAria(db, rs, serie, form.get_Ta(), form.get_Te(), e.tc, e.pa);
            else
                e.q = calcoloMotocondAcqua(db, rs, serie, form.codFluidoPrimario(), rfCond(), form.get_TwInCND(),
                                           form.get_TwOutCND(), e.qw, e.dpw, form.get_Te(), e.tc, e.pa);
            e.te = form.get_Te();
        } else if (tipo == '2' || tipo == '5') {
            e.tc = form.get_Tc();
            e.q = calcoloChillerTcImposto(db, rs, serie, form.codFluido(), rfEvap(), form.get_TwIn(), form.get_TwOut(),
                                          e.te, e.tc, e.pa, e.qw, e.dpw);
        } else if (codice[3] == '2') {
            e.q = calcoloRecuperoTotale(db, rs, serie, form.codFluidoPrimario(), rfEvap(), form.get_TwinRec(),
                                        form.get_TwOutRec(), form.get_TwIn(), form.get_TwOut(), e.te, e.tc, e.pa,
                                        e.qw, e.dpw, e.qw2, e.dpw2);
        } else if (cond == '0') {
            e.q = calcoloChillerAria(db, rs, serie, form.codFluido(), rfEvap(), form.get_Ta(), form.get_TwIn(),
                                     form.get_TwOut(), e.te, e.tc, e.pa, e.qw, e.dpw);
        } else {
            e.q = calcoloChillerAcqua(db, rs, serie, form.codFluido(), form.codFluidoPrimario(), rfEvap(), rfCond(),
                                      form.get_TwInCND(), form.get_TwOutCND(), form.get_TwIn(), form.get_TwOut(),
                                      e.te, e.tc, e.pa, e.qw, e.dpw, e.qw2, e.dpw2);
        }
        return e;
    }

    // The heating rating of a heat pump's model; nothing for other kinds.
    std::optional<Esito> riscaldamento(const platform::dao::Recordset& rs)
    {
        CatalogoChiller::impostaLimitiInv(rs);
        const std::string codice = frame::leggiCampoTesto(rs, "codSerie");
        const std::string serie = frame::leggiCampoTesto(rs, "Serie");
        Esito e;
        e.twIn = form.get_TwInPDC();
        if (codice.substr(0, 2) == "01") {
            e.q = calcoloPdcAriaAcqua(db, rs, serie, form.codFluido(), rfEvap(), form.get_TaPDC(), form.get_UR(),
                                      e.twIn, form.get_TwOutPDC(), e.te, e.tc, e.pa, e.qw, e.dpw);
        } else if (codice.substr(0, 2) == "11") {
            double twInSorg = form.get_TwInCNDPDC();
            e.q = calcoloPdcAcquaAcqua(db, rs, serie, form.codFluidoPrimario(), form.codFluido(), rfEvap(), rfCond(),
                                       e.twIn, form.get_TwOutPDC(), twInSorg, form.get_TwOutCNDPDC(), e.te, e.tc, e.pa,
                                       e.qw2, e.dpw2, e.qw, e.dpw);
        } else if (codice[1] == '5') {
            e.te = form.get_TePDC();
            e.q = calcoloPdcTeImposto(db, rs, serie, form.codFluido(), rfEvap(), e.twIn, form.get_TwOutPDC(), e.te,
                                      e.tc, e.pa, e.qw, e.dpw);
        } else if (codice[1] == '6') {
            e.tc = form.get_TcPDC();
            e.q = calcoloMotocondPdc(db, rs, serie, form.get_TaPDC(), form.get_UR(), e.tc, e.pa);
        } else {
            return std::nullopt;
        }
        return e;
    }

    Chiller()
    {
        // clean exchangers: the catalogue's ratings
        form.sporcEvap.t = "0";
        form.sporcCond.t = "0";
        form.te = 5;
    }
};

// Every shipped model rated at its catalogue point lands within 10 % of its
// catalogue capacity, with plausible temperatures and water flows.
TEST_F(Chiller, EveryShippedModelBalancesAtItsCatalogueCapacity)
{
    // The reversible units without condenser are stated heating at TE 4 °C.
    form.tePdc = 4;
    int modelli = 0, pdc = 0;
    for (auto rs = frame::dbRefrigeratori.openQuery("SELECT * FROM Refrigeratori ORDER BY Serie, Indice");
         !rs.eof(); rs.moveNext(), ++modelli) {
        const std::string cod = frame::leggiCampoTesto(rs, "Cod");
        SCOPED_TRACE(cod);
        const Esito f = raffreddamento(rs);
        // the total recovery gives the condensing heat: capacity plus power
        const bool recupero = frame::leggiCampoTesto(rs, "Serie") == "ORR";
        const double nominale =
            frame::leggiCampoNumero(rs, "PfNom") + (recupero ? frame::leggiCampoNumero(rs, "PaNom") : 0);
        EXPECT_NEAR(f.q / nominale, 1, 0.10) << "TE " << f.te << " TC " << f.tc;
        EXPECT_GT(f.te, -2);
        EXPECT_LT(f.te, 8);
        EXPECT_GT(f.tc, 36);
        EXPECT_LT(f.tc, 60);
        EXPECT_GT(f.pa, 0);
        if (const auto h = riscaldamento(rs)) {
            ++pdc;
            EXPECT_NEAR(h->q / frame::leggiCampoNumero(rs, "PtNom"), 1, 0.10) << "TE " << h->te << " TC " << h->tc;
            EXPECT_GT(h->tc, form.get_TwOutPDC());
            EXPECT_LE(h->tc, 60);
        }
    }
    EXPECT_EQ(modelli, 125);
    EXPECT_EQ(pdc, 30);
    EXPECT_TRUE(ui.ui->messaggi.empty());
}

TEST_F(Chiller, R410AIsRatedAtTheCataloguesOffsets)
{
    auto rs = frame::dbRefrigeratori.openQuery("SELECT * FROM Refrigeratori WHERE Cod = 'ORA22'");
    const Esito e = raffreddamento(rs);
    EXPECT_DOUBLE_EQ(e.te, 7 - 5);
    EXPECT_DOUBLE_EQ(e.tc, 35 + 15);
    // The shipped factor makes up for the fouling of the catalogue's rating
    // (1 %), which these clean exchangers do not have.
    EXPECT_NEAR(e.q / frame::leggiCampoNumero(rs, "PfNom"), 1, 0.015);
    // water 12 -> 7 °C: 3 600 000 × Pf / (5 × cp × density) at 9.5 °C
    EXPECT_NEAR(e.qw, 3600 * e.q / (5 * 4.1906 * 999.73), 0.01);
}

TEST_F(Chiller, AntifreezeAndFoulingEnterThroughTheirCurves)
{
    auto rs = frame::dbRefrigeratori.openQuery("SELECT * FROM Refrigeratori WHERE Cod = 'ORC33'");
    const Esito pulita = raffreddamento(rs);
    form.fluido = 5; // ethylene glycol 30 %
    form.sporcEvap.t = "0.000088";
    const Esito glicole = raffreddamento(rs);
    EXPECT_NEAR(glicole.q / pulita.q, kResaGlicoleEvap(5) * kResaSporcEvap(0.88e-4), 1e-9);
    EXPECT_NEAR(glicole.pa / pulita.pa, kPaGlicoleEvap(5) * kPaSporcEvap(0.88e-4), 1e-9);
    EXPECT_GT(glicole.qw, pulita.qw * kResaGlicoleEvap(5) * 0.99); // the glycol's lower heat capacity
}

// Broken catalogue links never rate the unit on what an earlier unit left
// behind: no result, with the message naming the link.
TEST_F(Chiller, BrokenLinksGiveNoResultWithTheirMessage)
{
    const std::int16_t gasAcqua = msgMancaScambiatoreAcqua;
    struct Caso {
        const char* cod;
        std::map<std::string, platform::dao::Value> modifica;
        std::int16_t messaggio;
        bool caldo;
    } casi[] = {
        {"ORC33", {{"Compr1", std::string("NESSUNO")}}, msgMancaCompressore, false},
        {"ORC33", {{"EVAP1", std::string("NESSUNO")}}, msgMancaEvaporatore, false},
        {"ORC33", {{"NEvap1", 0}}, msgMancaEvaporatore, false},
        {"ORC33", {{"Cond1", std::string("NESSUNA")}}, msgMancaCondAria, false},
        {"OWC93", {{"Cond1", std::string("NESSUNO")}}, gasAcqua, false},
        {"ORR33", {{"Rec1", std::string("NESSUNO")}}, msgMancaRecuperatore, false},
        {"OME21", {{"EVAP1", std::string("NESSUNO")}}, msgMancaEvaporatore, false},
        {"OCW26", {{"Cond1", std::string("NESSUNO")}}, gasAcqua, false},
        {"ORP21", {{"Cond1", std::string("NESSUNA")}}, msgMancaGasAria, true},
        {"ORP21", {{"EVAP1", std::string("NESSUNO")}}, gasAcqua, true},
        {"OWP19", {{"EVAP1", std::string("E-OWC56")}}, gasAcqua, true}, // no condenser row for it
        {"OMP13", {{"EVAP1", std::string("NESSUNO")}}, gasAcqua, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cod + (" " + std::to_string(c.messaggio)));
        ui.ui->messaggi.clear();
        RigaProva r(c.cod, c.modifica);
        const double q = c.caldo ? riscaldamento(r.rs)->q : raffreddamento(r.rs).q;
        EXPECT_EQ(q, 0);
        ASSERT_EQ(ui.ui->messaggi.size(), 1u);
        const std::string serie = frame::leggiCampoTesto(r.rs, "Serie");
        EXPECT_EQ(ui.ui->messaggi[0].prompt,
                  frame::testoMessaggio(c.messaggio) + " " + serie + " " + frame::leggiCampoTesto(r.rs, "Modello"));
        EXPECT_EQ(ui.ui->messaggi[0].title, "ATTENZIONE");
    }
}

// Water that does not cool or heat, or no water flow, is no rating and no
// division by zero.
TEST_F(Chiller, WaterWithoutTemperatureDifferenceGivesNoResult)
{
    for (const char* cod : {"ORC33", "OWC93", "ORR33", "OME21", "ORA22"}) {
        SCOPED_TRACE(cod);
        auto rs = frame::dbRefrigeratori.openQuery("SELECT * FROM Refrigeratori WHERE Cod = ?", {std::string(cod)});
        form.twIn = form.twOut = 7;
        form.twInRec = form.twOutRec = 45;
        EXPECT_EQ(raffreddamento(rs).q, 0);
    }
    auto rs = frame::dbRefrigeratori.openQuery("SELECT * FROM Refrigeratori WHERE Cod = 'ORP21'");
    form.twInPdc = form.twOutPdc = 45;
    EXPECT_EQ(riscaldamento(rs)->q, 0);
    EXPECT_TRUE(ui.ui->messaggi.empty());
}

// An evaporator far too small for its compressors: the balance cannot close
// within its brackets, even after the restart, and gives no result; in
// calibration the staff are told.
TEST_F(Chiller, ABalanceThatDoesNotConvergeGivesNoResult)
{
    RigaProva r("ORC33", {{"nPiastreEvap1", 1}});
    EXPECT_EQ(raffreddamento(r.rs).q, 0);
    EXPECT_TRUE(ui.ui->messaggi.empty());
    modoAllineamento = true;
    EXPECT_EQ(raffreddamento(r.rs).q, 0);
    modoAllineamento = false;
    ASSERT_EQ(ui.ui->messaggi.size(), 1u);
    EXPECT_NE(ui.ui->messaggi[0].prompt.find("ORC 33"), std::string::npos);
}

// A fluid code without properties in the fluid table (out of its range, or
// "Altro" with no data) rates nothing, and raises nothing out of the engine.
TEST_F(Chiller, AFluidWithoutPropertiesIsNotRated)
{
    for (const int fluido : {60, -1, 11}) {
        for (const char* cod : {"ORC33", "OWC93", "ORR33", "OME21", "OCW26", "ORP21", "OWP19", "OMP13"}) {
            SCOPED_TRACE(testing::Message() << cod << " fluid " << fluido);
            auto rs =
                frame::dbRefrigeratori.openQuery("SELECT * FROM Refrigeratori WHERE Cod = ?", {std::string(cod)});
            form.fluido = form.fluidoPrimario = 0;
            ASSERT_GT(raffreddamento(rs).q, 0);
            form.fluido = form.fluidoPrimario = fluido;
            Esito e;
            EXPECT_NO_THROW(e = raffreddamento(rs));
            EXPECT_EQ(e.q, 0);
            std::optional<Esito> h;
            EXPECT_NO_THROW(h = riscaldamento(rs));
            if (h)
                EXPECT_EQ(h->q, 0);
        }
        double twOut = 0, dpw = 0;
        EXPECT_EQ(calcoloFreeCooling("F-ORF34", 1, 2, 15, twOut, 5, dpw, 15753, fluido, 1), 0);
    }
    EXPECT_TRUE(ui.ui->messaggi.empty());
}

// A condensing temperature given outside the limits, below TE even, rates
// nothing.
TEST_F(Chiller, AGivenCondensingTemperatureOutsideTheLimitsIsNotRated)
{
    auto rs = frame::dbRefrigeratori.openQuery("SELECT * FROM Refrigeratori WHERE Cod = 'OME21'");
    ASSERT_GT(raffreddamento(rs).q, 0);
    for (const double tc : {-40.0, 90.0}) {
        form.tc = tc;
        const Esito e = raffreddamento(rs);
        EXPECT_EQ(e.q, 0) << tc << ": TE " << e.te;
    }
}

// Outdoor air above saturation in heating rates nothing (it rated a heat
// pump 18 % higher at 150 %).
TEST_F(Chiller, OutdoorAirAboveSaturationIsNotRated)
{
    for (const char* cod : {"ORP21", "OCR55"}) {
        SCOPED_TRACE(cod);
        auto rs = frame::dbRefrigeratori.openQuery("SELECT * FROM Refrigeratori WHERE Cod = ?", {std::string(cod)});
        form.ur = 100;
        ASSERT_GT(riscaldamento(rs)->q, 0);
        form.ur = 150;
        EXPECT_EQ(riscaldamento(rs)->q, 0);
    }
}

TEST_F(Chiller, StoredFactorsOfTheWaterCooledChillerApplyAsTheyAre)
{
    RigaProva zero("OWC93", {{"kCorrPf", 0}});
    EXPECT_EQ(raffreddamento(zero.rs).q, 0);
    RigaProva ariaZero("ORC33", {{"kCorrPf", 0}}); // through getKCorr: 0 counts as 1
    EXPECT_GT(raffreddamento(ariaZero.rs).q, 0);
}

TEST_F(Chiller, AGivenUserFlowMovesTheInletTemperature)
{
    auto rs = frame::dbRefrigeratori.openQuery("SELECT * FROM Refrigeratori WHERE Cod = 'OMP26'");
    const auto libera = riscaldamento(rs);
    ASSERT_GT(libera->q, 0);
    // the flow of the free rating, given: the same heat, and the inlet it gives
    CatalogoChiller::impostaLimitiInv(rs);
    double twIn = 0, tc = 0, pa = 0, qw = libera->qw, dpw = 0;
    const double q = calcoloPdcTeImposto(db, rs, "OMP", 0, 0, twIn, 45, 0, tc, pa, qw, dpw);
    EXPECT_NEAR(q / libera->q, 1, 0.02);
    EXPECT_EQ(qw, libera->qw);
    EXPECT_NEAR(twIn, 40, 0.2);
}

// The water flows the selection run hands from a cooling rating to the
// heating balance of a water-to-water heat pump: on the smallest model, flows
// a few parts in ten thousand apart all close, at nearly the same heat. Its
// sides change by about a third of their heat per kelvin, so a bracket that
// counted as closed at a few hundredths of a kelvin, with the side still out
// of balance, was opened again and again until the pass limit.
TEST_F(Chiller, WaterToWaterHeatingClosesForEveryNearbyFlow)
{
    auto rs = frame::dbRefrigeratori.openQuery("SELECT * FROM Refrigeratori WHERE Cod = 'OWP9'");
    const struct {
        double sorgente, utenza; // m³/h
    } portate[] = {{1.9612, 1.54209}, {1.96, 1.54}, {1.9612, 1.54}, {1.96, 1.54209},
                   {1.9512, 1.53209}, {1.9712, 1.55209}, {1.9612, 1.55}, {1.95, 1.54209}};
    double prima = 0;
    for (const auto& p : portate) {
        SCOPED_TRACE(testing::Message() << p.sorgente << " / " << p.utenza);
        CatalogoChiller::impostaLimitiInv(rs);
        double twInUt = 40, twInSorg = 15, te = 0, tc = 0, pa = 0, dpSorg = 0, dpUt = 0;
        double qSorg = p.sorgente, qUt = p.utenza;
        const double q = calcoloPdcAcquaAcqua(db, rs, "OWP", 0, 0, 0, 0, twInUt, 45, twInSorg, 10, te, tc, pa,
                                              qSorg, dpSorg, qUt, dpUt);
        ASSERT_GT(q, 0) << "TE " << te << " TC " << tc;
        EXPECT_NEAR(tc, 50.4, 0.3);
        if (prima == 0)
            prima = q;
        EXPECT_NEAR(q / prima, 1, 0.01);
    }
}

// The free-cooling series rated as the selection run rates it: the chiller
// at the catalogue point, then its free-cooling coils with the chiller's
// water flow at outdoor air 2 °C and water in at 15 °C. The coils land near
// the catalogue's free-cooling capacity (computed from the coil geometry by
// published correlations) and cool the water towards the air.
TEST_F(Chiller, FreeCoolingCoilsMeetTheirCatalogueCapacity)
{
    // The catalogue's free-cooling point: 40 % ethylene glycol 15 -> 10 °C
    // through the unit, air 5 °C at the coils.
    constexpr int glicole40 = 6;
    form.fluido = glicole40;
    form.twIn = 15;
    form.twOut = 10;
    form.taFC = 5;
    int modelli = 0;
    for (auto rs = CatalogoChiller::serie("ORF"); !rs.eof(); rs.moveNext(), ++modelli) {
        SCOPED_TRACE(frame::leggiCampoTesto(rs, "Cod"));
        const Esito f = raffreddamento(rs);
        ASSERT_GT(f.qw, 0);
        double twOut = 0, dpw = 0;
        const double pfc = calcoloFreeCooling(frame::leggiCampoTesto(rs, "BattFC"),
                                              platform::vb::CInt(frame::leggiCampoNumero(rs, "nBattFC")),
                                              form.taFC, form.twInFC, twOut, f.qw, dpw,
                                              frame::leggiCampoNumero(rs, "qAriaFC"), glicole40, 1);
        EXPECT_NEAR(pfc / frame::leggiCampoNumero(rs, "PfcNom"), 1, 0.15);
        // the glycol gives that heat: 15 °C less pfc over the unit's flow
        EXPECT_NEAR(twOut, 15 - pfc * 3600 / (f.qw * 3.488 * 1055.3), 0.3);
        EXPECT_GT(twOut, form.taFC);
        EXPECT_GT(dpw, 0);
    }
    EXPECT_EQ(modelli, 5);
    EXPECT_TRUE(ui.ui->messaggi.empty());
}
} // namespace
