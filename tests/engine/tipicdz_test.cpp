#include "engine/tipicdz.h"
#include "fakeform.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Caso {
    const char* codice;
    bool remota, espansione, aria, pdc, acqua, dual;
    std::optional<RatingCDZ> rating;
};

// Codes built as the forms build them: condensation, type, refrigerant, 6,
// discharge, version, variant, compressor.
const Caso casi[] = {
    {"00461000", false, true, true, false, false, false, RatingCDZ::CondAria},     // VKT, air-condensed
    {"00463001", false, true, true, false, false, false, RatingCDZ::CondAria},
    {"50461000", false, true, true, false, false, false, RatingCDZ::CondAria},     // VKT (SV), hot climate
    {"41461000", false, true, false, true, false, false, RatingCDZ::CondAcqua},    // no condenser, water-cooled
    {"42461000", false, true, false, false, false, false, RatingCDZ::CondAcqua},
    {"44461000", false, true, false, false, false, true, RatingCDZ::CondAcqua},    // well water
    {"30461000", true, true, false, false, false, false, RatingCDZ::CondRemota},   // customer's condenser
    {"33361000", true, false, false, false, true, false, RatingCDZ::CondRemota},   // remote whatever the type
    {"00461070", true, true, true, false, false, false, RatingCDZ::CondRemota},    // Dual Fluid
    {"43361080", false, true, false, false, true, false, RatingCDZ::CondAcqua},    // Free Cooling: DX first
    {"00461090", false, true, true, false, true, false, RatingCDZ::CondAria},      // Dual Coils, type 0
    {"43361000", false, false, false, false, true, false, RatingCDZ::AcquaRefrigerata},
    {"45361000", false, false, false, false, true, false, RatingCDZ::AcquaRefrigerata},
    {"4", false, false, false, false, false, false, std::nullopt},                // digit 1 = 4 and nothing else
    {"0", false, false, true, false, false, false, std::nullopt},                 // too short for the type
    {"", false, false, false, false, false, false, std::nullopt},
};

} // namespace

TEST(TipiCDZ, TestsAndDispatchBySeriesCode)
{
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        EXPECT_EQ(isCondensazioneRemota(c.codice), c.remota);
        EXPECT_EQ(isTipoEspansioneDiretta(c.codice), c.espansione);
        EXPECT_EQ(isCondensazioneAria(c.codice), c.aria);
        EXPECT_EQ(isTipoPompaCalore(c.codice), c.pdc);
        EXPECT_EQ(isTipoAcquaRefrigerata(c.codice), c.acqua);
        EXPECT_EQ(isTipoDual(c.codice), c.dual);
        EXPECT_EQ(scegliRatingCDZ(c.codice), c.rating);
    }
}

TEST(TipiCDZ, FormReadsItsSeriesLabel)
{
    FakeForm f;
    f.codice = "41461000";
    EXPECT_EQ(scegliRatingCDZ(f), RatingCDZ::CondAcqua);
    EXPECT_TRUE(isTipoPompaCalore(f));
    f.codice = "00461000";
    EXPECT_EQ(scegliRatingCDZ(f), RatingCDZ::CondAria);
}
