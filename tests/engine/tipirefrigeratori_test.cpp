/*
 * Pins the yes/no tests on chiller series codes and the exact SQL text of the two model queries,
 * both fed by a fake form that stands for the user's choices. The query test moves one form
 * through successive states, and each step keeps the fields set before it, so the order of its
 * steps matters. It also changes the global user level and regional settings, which are saved
 * first and put back at the end.
 */
#include "engine/livelloutente.h"
#include "engine/tipirefrigeratori.h"
#include "fakeformrefrigeratori.h"
#include "frame/core/globals.h"
#include "platform/basic/regional.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace engine;

namespace {

// Entries of scelte pair with lista by index. The apostrophe in the second name makes the queries
// prove their quoting: O'Neil must come out as 'O''Neil'.
struct FormProva : FakeFormRefrigeratori {
    FormProva()
    {
        lista = {"VKR", "O'Neil"};
        scelte = {false, false};
    }
};

TEST(TipiRefrigeratori, DigitTests)
{
    FormProva f;
    struct Caso {
        const char* codice;
        // Same order as the calls that fill r below. For "0100000" places 0 and 2 are true: aria
        // and pdc. The code "0" has no second digit, so only the first-digit test holds.
        std::array<bool, 8> atteso; // aria, refr, pdc, motoev, motocond, fc, motoevPdc, motocondRev
    } casi[] = {
        {"0100000", {true, false, true, false, false, false, false, false}},
        {"1600000", {false, false, false, false, true, false, false, true}},
        {"0900000", {true, true, false, false, false, false, false, false}},
        {"0700000", {true, true, false, false, false, false, false, false}},
        {"2800000", {false, false, true, false, false, false, false, false}},
        {"0400000", {true, false, false, false, false, true, false, false}},
        {"0500000", {true, false, false, false, false, false, true, false}},
        {"0", {true, false, false, false, false, false, false, false}},
        {"x2", {false, false, false, true, false, false, false, false}},
    };
    for (const auto& c : casi) {
        f.codice = c.codice;
        const std::array<bool, 8> r = {isCondensazioneAriaRefr(f), isTipoRefrigeratore(f),    isTipoPompaCaloreRefr(f),
                                       isTipoMotoevaporante(f),    isTipoMotocondensante(f), isTipoFreeCooling(f),
                                       isTipoMotoevaporantePdc(f), isTipoMotocondReversibile(f)};
        EXPECT_EQ(r, c.atteso) << c.codice;
    }
}

TEST(TipiRefrigeratori, ModelQueries)
{
    const auto regionale = platform::Regional::current();
    platform::Regional::setCurrent({'.', ','});
    const std::string livello = frame::livelloUtente;
    FormProva f;

    // No capacity and no series chosen: nothing to select.
    EXPECT_EQ(getSQLRefrigeratori(f), "");
    EXPECT_EQ(getSQLRefrigeratori2(f), "");

    f.scelte[1] = true;
    // Begins with INTERNO but isn't equal to it, so the query must use TipoCompr_AGE, not the
    // internal level's TipoCompr.
    frame::livelloUtente = "INTERNO1";
    EXPECT_EQ(getSQLRefrigeratori(f),
              "select * from Refrigeratori where codSerie = '0030101' and (Serie = 'O''Neil') and "
              "(TipoCompr_AGE = 'S' or TipoCompr_AGE = 'B' or TipoCompr_AGE = 'V' or TipoCompr_AGE = 'VV' or "
              "TipoCompr_AGE = 'R' or TipoCompr_AGE = 'T') order by Serie, OrdinamentoCompr, Indice");
    EXPECT_EQ(lenLivelloUtente(), 7);
    // A text the capacity box refuses is no capacity: the chosen series only.
    const std::string scelta = getSQLRefrigeratori(f);
    // Had either text counted as a capacity, VKR would join the series list and the query would
    // differ from scelta.
    for (const char* t : {"2,5", "25 kW"}) {
        f.pfnom.t = t;
        EXPECT_EQ(getSQLRefrigeratori(f), scelta) << t;
    }

    // A capacity takes every series; the internal level its own column.
    f.pfnom.t = "25";
    // The first flag gives type S, the last type T.
    f.comp = {1, 0, 0, 0, 1};
    frame::livelloUtente = "INTERNO";
    EXPECT_EQ(getSQLRefrigeratori(f),
              "select * from Refrigeratori where codSerie = '0030101' and (Serie = 'VKR' or Serie = 'O''Neil') and "
              "(TipoCompr = 'S' or TipoCompr = 'T') order by Serie, OrdinamentoCompr, Indice");
    // The older query ignores the level and the Turbocor type.
    frame::livelloUtente = "AGENTE";
    EXPECT_EQ(getSQLRefrigeratori2(f),
              "select * from Refrigeratori where codSerie = '0030101' and (Serie = 'VKR' or Serie = 'O''Neil') and "
              "(TipoCompr = 'S') order by Serie, tipocompr, Indice");
    // With T alone the older query has no compressor condition left, so it returns empty text
    // instead of an unfiltered query.
    f.comp = {0, 0, 0, 0, 1};
    EXPECT_EQ(getSQLRefrigeratori2(f), "");
    f.comp = {0, 0, 0, 0, 0};
    EXPECT_EQ(getSQLRefrigeratori(f), "");

    frame::livelloUtente = livello;
    platform::Regional::setCurrent(regionale);
}

} // namespace
