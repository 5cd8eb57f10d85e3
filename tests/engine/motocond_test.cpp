#include "catalogochiller.h"
#include "engine/bilanciamento.h"
#include "engine/calcolomotocond.h"
#include "engine/curvecorrezione.h"
#include "fakeformrefrigeratori.h"
#include "frame/core/messaggi.h"
#include "fakeui.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Motocond : ::testing::Test {
    CatalogoChiller cat;
    UiDiProva ui;
    FakeFormRefrigeratori form; // conditions at the catalogue's rating points
    Motocond()
    {
        form.te = 5;
        form.tcPdc = 50;
    }
};

// Every shipped air-cooled condensing unit gives its catalogue capacity at
// the rating point (evaporating 5 °C, air 35 °C), and the reversible ones
// their heating capacity (air 7 °C / 87 %, condensing 50 °C).
TEST_F(Motocond, ShippedModelsBalanceAtTheirCatalogueCapacity)
{
    int modelli = 0;
    for (const char* s : {"OCA", "OCR"}) {
        for (auto rs = CatalogoChiller::serie(s); !rs.eof(); rs.moveNext(), ++modelli) {
            const std::string cod = frame::leggiCampoTesto(rs, "Cod");
            SCOPED_TRACE(cod);
            cat.impostaLimiti(rs);
            double tc = 0, pa = 0;
            const double pf = calcoloMotocondAria(frame::dbRefrigeratori, rs, s, form.get_Ta(), form.get_Te(), tc, pa);
            EXPECT_NEAR(pf / frame::leggiCampoNumero(rs, "PfNom"), 1, 0.10);
            EXPECT_GT(tc, form.get_Ta() + 5);
            EXPECT_LT(tc, 60);
            EXPECT_NEAR(pa / frame::leggiCampoNumero(rs, "PaNom"), 1, 0.15);
            if (std::string(s) == "OCR") {
                CatalogoChiller::impostaLimitiInv(rs);
                double paInv = 0;
                const double pt = calcoloMotocondPdc(frame::dbRefrigeratori, rs, s, form.get_TaPDC(), form.get_UR(),
                                                     form.get_TcPDC(), paInv);
                EXPECT_NEAR(pt / frame::leggiCampoNumero(rs, "PtNom"), 1, 0.10);
                EXPECT_GT(paInv, 0);
            }
        }
    }
    EXPECT_EQ(modelli, 10);
    EXPECT_TRUE(ui.ui->messaggi.empty());
}

TEST_F(Motocond, BrokenLinksGiveNoResultWithTheirMessage)
{
    struct Caso {
        std::map<std::string, platform::dao::Value> modifica;
        bool riscaldamento;
        std::int16_t messaggio;
    } casi[] = {
        {{{"Cond1", std::string("NESSUNA")}}, false, msgMancaCondAria},
        {{{"Compr1", std::string("NESSUNO")}}, false, msgMancaCompressore},
        {{{"Cond1", std::string("NESSUNA")}}, true, msgMancaGasAria},
        {{{"Cond2", std::string("NESSUNA")}, {"NCond2", 1}}, true, msgMancaGasAria},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.messaggio);
        ui.ui->messaggi.clear();
        RigaProva r("OCR15", c.modifica);
        double tc = 0, pa = 0;
        double q;
        if (c.riscaldamento) {
            CatalogoChiller::impostaLimitiInv(r.rs);
            q = calcoloMotocondPdc(frame::dbRefrigeratori, r.rs, "OCR", 7, 87, 50, pa);
        } else {
            cat.impostaLimiti(r.rs);
            q = calcoloMotocondAria(frame::dbRefrigeratori, r.rs, "OCR", 35, 5, tc, pa);
        }
        EXPECT_EQ(q, 0);
        ASSERT_EQ(ui.ui->messaggi.size(), 1u);
        EXPECT_EQ(ui.ui->messaggi[0].prompt, frame::testoMessaggio(c.messaggio) + " OCR 15");
        EXPECT_EQ(ui.ui->messaggi[0].title, "ATTENZIONE");
    }
}

// The broken-link box speaks the interface language, title included.
TEST_F(Motocond, ABrokenLinkIsToldInTheInterfaceLanguage)
{
    const struct {
        int lingua;
        const char *testo, *titolo;
    } casi[] = {{0, "Manca il collegamento al compressore per il modello OCR 15", "ATTENZIONE"},
                {1, "The catalogue does not link the compressor of the model OCR 15", "WARNING"}};
    for (const auto& c : casi) {
        frame::linguaCorrente = c.lingua;
        ui.ui->messaggi.clear();
        RigaProva r("OCR15", {{"Compr1", std::string("NESSUNO")}});
        cat.impostaLimiti(r.rs);
        double tc = 0, pa = 0;
        EXPECT_EQ(calcoloMotocondAria(frame::dbRefrigeratori, r.rs, "OCR", 35, 5, tc, pa), 0);
        ASSERT_EQ(ui.ui->messaggi.size(), 1u);
        EXPECT_EQ(ui.ui->messaggi[0].prompt, c.testo);
        EXPECT_EQ(ui.ui->messaggi[0].title, c.titolo);
    }
    frame::linguaCorrente = 0;
}

// A condensing temperature the coil cannot reach within its bracket (a
// condenser far too small) is not offered as a result; neither is a point
// outside the limits, and the stored factors apply as they are.
TEST_F(Motocond, UnconvergedOrOutsideTheLimitsGivesNoResult)
{
    double tc = 0, pa = 0;
    RigaProva piccola("OCA30", {{"PortataAria", 0.05}});
    cat.impostaLimiti(piccola.rs);
    EXPECT_EQ(calcoloMotocondAria(frame::dbRefrigeratori, piccola.rs, "OCA", 35, 5, tc, pa), 0);
    EXPECT_GT(tc, 69);

    RigaProva normale("OCA30", {});
    cat.impostaLimiti(normale.rs);
    const double pf = calcoloMotocondAria(frame::dbRefrigeratori, normale.rs, "OCA", 35, 5, tc, pa);
    ASSERT_GT(pf, 0);
    TcMax = tc - 0.01;
    EXPECT_EQ(calcoloMotocondAria(frame::dbRefrigeratori, normale.rs, "OCA", 35, 5, tc, pa), 0);

    RigaProva senzaFattori("OCA30", {{"kCorrPf", 0}, {"kCorrPa", nullptr}});
    cat.impostaLimiti(senzaFattori.rs);
    EXPECT_EQ(calcoloMotocondAria(frame::dbRefrigeratori, senzaFattori.rs, "OCA", 35, 5, tc, pa), 0);
    EXPECT_EQ(pa, 0);
}

TEST_F(Motocond, R410AIsRatedAtTheFixedOffsets)
{
    // the same unit declared "R410A": TC = Ta + Dtc, TE = Ta + Dte in heating
    RigaProva r("OCR15", {{"Refrigerante", 3}, {"Dtc", 15}, {"Dte", -7}, {"Compr1", std::string("SCA160")}});
    cat.impostaLimiti(r.rs);
    double tc = 0, pa = 0;
    EXPECT_GT(calcoloMotocondAria(frame::dbRefrigeratori, r.rs, "OCR", 35, 5, tc, pa), 0);
    EXPECT_DOUBLE_EQ(tc, 50);
    CatalogoChiller::impostaLimitiInv(r.rs);
    EXPECT_GT(calcoloMotocondPdc(frame::dbRefrigeratori, r.rs, "OCR", 7, 87, 50, pa), 0);
}

// Water-cooled "R410A": the condensers take whatever heat they are given, so
// the unit condenses at the row's approach above the leaving water (never
// below the balance's lowest TC, 1 K above it) and the condenser water
// carries the compressors' heat, whatever the water's rise.
TEST_F(Motocond, WaterCooledR410ACondensesAtTheRowsApproach)
{
    struct Caso {
        double twIn, twOut, dtc, tc;
    } casi[] = {{30, 35, 5, 40}, {15, 35, 5, 40}, {40, 45, 8, 53}, {30, 35, 0, 36}};
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.twIn << " -> " << c.twOut << " Dtc " << c.dtc);
        RigaProva r("OKW53", {{"Dtc", c.dtc}, {"kCorrPf", 1}, {"kCorrPa", 1}});
        cat.impostaLimiti(r.rs);
        double tc = 0, pa = 0, qw = 0, dpw = 0;
        const double pf =
            calcoloMotocondAcqua(frame::dbRefrigeratori, r.rs, "OKW", 0, 0, c.twIn, c.twOut, qw, dpw, 5, tc, pa);
        EXPECT_DOUBLE_EQ(tc, c.tc);
        Compressori compressori(frame::dbRefrigeratori, r.rs);
        double paCompr = 0;
        const double pc = compressori.resa(5, c.tc, paCompr);
        // clean water: the fouling curves at 0
        EXPECT_NEAR(pf, pc * kResaSporcCond(0), 1e-9);
        EXPECT_NEAR(pa, paCompr * kPaSporcCond(0), 1e-9);
        // the water carries the compressors' heat; about 35 °C: cp 4.18 kJ/kgK, 994 kg/m³
        EXPECT_NEAR(qw / (3600 * (pc + paCompr) / ((c.twOut - c.twIn) * 4.18 * 994)), 1, 0.01);
        EXPECT_GT(dpw, 0);
    }
    EXPECT_TRUE(ui.ui->messaggi.empty());
}

} // namespace
