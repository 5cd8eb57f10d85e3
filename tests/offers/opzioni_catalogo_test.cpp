// The option copies of the shipped catalogue are named and priced as their
// options make them: a Dual Fluid unit's remote condenser is the VKT of its
// size, named and priced as the air-cooled unit's, the customer's condenser
// is not; the condenser for 46 °C costs more than the standard one and its
// low-noise kind more again; scroll compressors cost less than the
// inverter-driven ones.
#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "offers/listini.h"
#include "support/programma.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The price of model `modello` in series code `codice`: its own row in the
// series' code `base`, else its copy.
double prezzo(const std::string& modello, const std::string& codice, const std::string& base)
{
    return offers::getPrezzoListinoCdz(codice == base ? modello : modello + "-" + codice);
}

// The Dual Fluid sizes and the air-cooled unit of the same compressors and
// indoor coil, with the plug-fan codes of both (condenser digit left out).
const struct Gemelle {
    const char *dualFluid, *aria, *codiceAria, *baseAria;
} gemelle[] = {{"VKDF06", "VKA06", "0463001", "00463001"}, {"VKDF10", "VKA10", "0463001", "00463001"},
               {"VKDF16", "VKA16", "0463001", "00463001"}, {"VKDF25", "VKB25", "0463000", "00461000"},
               {"VKDF40", "VKB40", "0463000", "00461000"}};

} // namespace

TEST(OpzioniCatalogo, TheMakersCondensersArePricedAlikeOnEveryUnit)
{
    ProgrammaAperto programma(ORVISEL_APP_DIR);
    const auto listino = frame::apriDatabase("Listino.mdb");
    for (const auto& g : gemelle) {
        SCOPED_TRACE(g.dualFluid);
        const auto df = [&](char k) { return prezzo(g.dualFluid, k + std::string("0463071"), "00463071"); };
        const auto aria = [&](char k) { return prezzo(g.aria, k + std::string(g.codiceAria), g.baseAria); };
        ASSERT_GT(df('0'), 0);
        ASSERT_GT(aria('0'), 0);
        for (const char k : {'1', '2', '5', '6'}) {
            EXPECT_GT(df(k), df('0')) << k;
            EXPECT_EQ(df(k) - df('0'), aria(k) - aria('0')) << k;
        }
        // The low-noise condenser for 46 °C above the one for 46 °C.
        EXPECT_GT(df('6'), df('5'));
        // The customer's condenser: the unit without the maker's and its fan speed control.
        auto vkt = listino.openQuery("SELECT Cond_VJQ + RegGiriVent AS c FROM ListinoCdz WHERE Cod = ?", {g.aria});
        ASSERT_FALSE(vkt.eof());
        EXPECT_EQ(df('3'), df('0') - frame::leggiCampoNumero(vkt, "c"));
    }
}

TEST(OpzioniCatalogo, DualFluidUnitsNameTheCondenserOfTheirSize)
{
    ProgrammaAperto programma(ORVISEL_APP_DIR);
    int righe = 0;
    for (const auto& g : gemelle) {
        auto aria = frame::dbRefrigeratori.openQuery("SELECT SiglaCondRemoto FROM Condizionatori WHERE Cod = ?",
                                                     {std::string(g.aria)});
        ASSERT_FALSE(aria.eof());
        const std::string sigla = frame::leggiCampoTesto(aria, "SiglaCondRemoto");
        ASSERT_FALSE(sigla.empty());
        auto rs = frame::dbRefrigeratori.openQuery(
            "SELECT Cod, codSerie, SiglaCondRemoto FROM Condizionatori WHERE Serie = 'VKDF' AND Modello = ?",
            {std::string(g.dualFluid).substr(4)});
        for (; !rs.eof(); rs.moveNext(), ++righe) {
            const std::string cod = frame::leggiCampoTesto(rs, "Cod");
            const bool delCliente = frame::leggiCampoTesto(rs, "codSerie")[0] == '3';
            EXPECT_EQ(frame::leggiCampoTesto(rs, "SiglaCondRemoto"), delCliente ? "" : sigla) << cod;
        }
    }
    EXPECT_EQ(righe, 720);
}

// A scroll copy of a unit whose compressors are inverter-driven (VKR, VKDF)
// costs less than the inverter unit of the same other options.
TEST(OpzioniCatalogo, ScrollCompressorsCostLessThanInverterDrivenOnes)
{
    ProgrammaAperto programma(ORVISEL_APP_DIR);
    auto rs = frame::dbRefrigeratori.openQuery(
        "SELECT Cod, codSerie FROM Condizionatori WHERE Serie IN ('VKR', 'VKDF') AND substr(codSerie, 8, 1) = '0' "
        "AND substr(codSerie, 5, 1) IN ('3', '4')");
    int copie = 0;
    for (; !rs.eof(); rs.moveNext(), ++copie) {
        const std::string cod = frame::leggiCampoTesto(rs, "Cod");
        const std::string codice = frame::leggiCampoTesto(rs, "codSerie");
        const std::string modello = cod.substr(0, cod.find('-'));
        const std::string inverter = codice.substr(0, 7) + "1";
        const std::string base = modello.rfind("VKR", 0) == 0 ? "30463001" : "00463071";
        EXPECT_LT(offers::getPrezzoListinoCdz(cod), prezzo(modello, inverter, base)) << cod;
    }
    EXPECT_EQ(copie, 5 * 8 + 5 * 6 * 8);
}
