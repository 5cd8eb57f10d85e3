// The sensible capacity listed beside the total on every road, with the
// factors as shipped, as the room air crosses the edge where the coil starts
// to remove moisture: the listing follows the room air without a step.
#include "catalogochiller.h"
#include "engine/batterieaggiuntive.h"
#include "engine/calcolocdzacqua.h"
#include "engine/calcolocdzaria.h"
#include "engine/calcolocdzremota.h"
#include "engine/caricabatterie.h"
#include "engine/tipicdz.h"
#include "exchangers/datibatteria.h"
#include "exchangers/getkcorr.h"
#include "exchangers/newcoils.h"
#include "properties/modfluidi.h"
#include "fakeui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using platform::dao::Recordset;

namespace {

struct Elencata {
    double pf = 0, ps = 0;
};

// One listing of the model row in room air at tai °C, ur %.
using Via = std::function<Elencata(const Recordset& riga, double tai, double ur)>;

double campo(const Recordset& riga, const char* nome) { return frame::leggiCampoNumero(riga, nome); }
std::string testo(const Recordset& riga, const char* nome) { return frame::leggiCampoTesto(riga, nome); }

void acquaA(float t)
{
    properties::caricaFluido(0);
    double C = 0;
    properties::getProprietaFluido(t, C, properties::cpFluido, properties::densitaFluido, properties::viscositaFluido);
}

// The unit itself, on the road its series code chooses: outdoor air 35 °C,
// condenser water 30 -> 35 °C, condensing at 45 °C, chilled water 7 -> 12 °C.
Elencata principale(const Recordset& riga, double tai, double ur)
{
    const auto& db = frame::dbRefrigeratori;
    const std::string serie = testo(riga, "Serie");
    double te = 0, tc = 0, pa = 0, qw = 0, dpw = 0;
    Elencata e;
    switch (*engine::scegliRatingCDZ(testo(riga, "codSerie"))) {
    case engine::RatingCDZ::CondAria:
        e.pf = engine::calcoloCDZCondAria(db, riga, serie, 35, tai, ur, te, tc, pa, e.ps);
        break;
    case engine::RatingCDZ::CondAcqua:
        e.pf = engine::calcoloCDZCondAcqua(db, riga, serie, 30, 35, 0, 0, tai, ur, qw, dpw, te, tc, pa, e.ps);
        break;
    case engine::RatingCDZ::CondRemota:
        tc = 45;
        e.pf = engine::calcoloCDZCondRemota(db, riga, serie, 35, tai, ur, te, tc, pa, e.ps);
        break;
    case engine::RatingCDZ::AcquaRefrigerata: {
        acquaA(9.5f);
        if (!engine::setBatteriaBFA(testo(riga, "BattIndoorW"), 7, 12, tai, ur, campo(riga, "PortataAriaIndoor"), 0))
            return e;
        exchangers::calcolaBatteria(exchangers::Batteria);
        const double kPf = exchangers::getKCorr(riga, "kCorrPf"), kPs = exchangers::getKCorr(riga, "kCorrPs");
        e.pf = kPf * exchangers::Batteria.Qt / 1000;
        e.ps = exchangers::sensibileCorretta(exchangers::Batteria.Qt, exchangers::Batteria.Qs, kPf, kPs) / 1000;
        break;
    }
    default:
        break;
    }
    return e;
}

// The added water coil of the special variants, with its factors as the
// selection applies them: the Dual Fluid coil on chilled water 7 -> 12 °C,
// the Free Cooling coil on the condenser's water at 12 °C, the second coil of
// the Dual Coils units beside the main one.
Elencata seconda(const Recordset& riga, double tai, double ur)
{
    const std::string codice = testo(riga, "BattAggFcDual");
    const auto n = static_cast<exchangers::Integer>(campo(riga, "nBattAggFcDual"));
    const double aria = campo(riga, "PortataAriaIndoor");
    double qt = 0, qs = 0, kPf = 0, kPs = 0;
    const std::string codSerie = testo(riga, "codSerie");
    const auto rating = *engine::scegliRatingCDZ(codSerie);
    if (rating == engine::RatingCDZ::AcquaRefrigerata) {
        acquaA(9.5f);
        if (!engine::setBatteriaBFA2(codice, 7, 12, tai, ur, aria, 0, n, 0, "Separate"))
            return {};
        exchangers::calcolaBatteria(exchangers::Batteria2);
        qt = exchangers::Batteria2.Qt / 1000;
        qs = exchangers::Batteria2.Qs / 1000;
        kPf = exchangers::getKCorr(riga, "kCorrPfDual");
        kPs = exchangers::getKCorr(riga, "kCorrPsDual");
    } else {
        if (rating == engine::RatingCDZ::CondRemota) {
            engine::calcoloBFAggiuntiva(7, 12, tai, 0, codice, n, static_cast<exchangers::Integer>(aria), ur);
            qt = exchangers::BatteriaBFAgg.QtBFAgg;
            qs = exchangers::BatteriaBFAgg.QsBFAgg;
        } else {
            exchangers::Batteria.Tain = static_cast<float>(tai);
            engine::calcoloBCAggiuntiva(12, 0, codice, n, aria, 0.2 * campo(riga, "PfNom"), ur);
            qt = exchangers::BatteriaBCAgg.QtBCAgg;
            qs = exchangers::BatteriaBCAgg.QsBCAgg;
        }
        kPf = campo(riga, "kCorrPfDual");
        kPs = campo(riga, "kCorrPsDual");
    }
    return {kPf * qt, exchangers::sensibileCorretta(qt, qs, kPf, kPs)};
}

class SensibileElencata : public ::testing::Test {
protected:
    CatalogoChiller catalogo;
    UiDiProva ui;
};

// Across the dry/wet edge, by 0.1 % of room humidity at 24 °C and by 0.05 K
// of room air at the humidity of the edge, the listed sensible capacity moves
// by no more than 2 % of the listed total from one step to the next; it is
// the total where the coil removes no moisture and never above it. Where a
// dry coil listed its total and a wet one its sensible capacity times a
// factor of 0.93, the listing dropped by 6 to 9 % in 0.1 % of humidity.
TEST_F(SensibileElencata, FollowsTheRoomAirAcrossTheDryWetEdge)
{
    const struct {
        const char* cod;
        Via via;
    } casi[] = {
        {"VKA06", principale},     {"VKA16", principale},     {"VKA06-50463001", principale},
        {"VKB40", principale},     {"VKB25-50461000", principale}, {"VKC20", principale},
        {"VKH20", principale},     {"VKL10-110", principale}, {"VKFC25", principale},
        {"VKR16", principale},     {"VKDF25", principale},    {"VKW12-10", principale},
        {"VKW57-10", principale},  {"VKWT20-10", principale}, {"VKD20-10", principale},
        {"VMI12-10", principale},  {"VMP08-10", principale},  {"VMV32-10", principale},
        {"VMS13-10", principale},  {"VKDF06", seconda},       {"VKDF10", seconda},
        {"VKDF16", seconda},       {"VKDF25", seconda},       {"VKDF40", seconda},
        {"VKDF10-00461070", seconda}, {"VKFC06", seconda},    {"VKFC10", seconda},
        {"VKFC25", seconda},       {"VKD06-10", seconda},     {"VKD20-10", seconda},
        {"VKD57-10", seconda},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cod);
        auto riga = frame::dbRefrigeratori.openQuery("SELECT * FROM Condizionatori WHERE Cod = ?", {std::string(c.cod)});
        ASSERT_FALSE(riga.eof());
        catalogo.impostaLimiti(riga);
        const auto elenca = [&](double tai, double ur) { return c.via(riga, tai, ur); };

        // The edge: the first humidity, by 2 %, at which the listing has a latent load.
        double bordo = 0;
        for (double ur = 10; ur <= 90 && bordo == 0; ur += 2) {
            const Elencata e = elenca(24, ur);
            if (e.pf > 0 && e.ps < e.pf)
                bordo = ur;
        }
        ASSERT_GT(bordo, 10) << "no dry listing at 24 °C";

        const auto percorri = [&](const char* cosa, const std::function<Elencata(int)>& punto, int passi) {
            int secchi = 0, umidi = 0;
            Elencata prima;
            for (int i = 0; i <= passi; ++i) {
                const Elencata e = punto(i);
                ASSERT_GT(e.pf, 0) << cosa << " step " << i;
                EXPECT_LE(e.ps, e.pf) << cosa << " step " << i;
                EXPECT_GT(e.ps, 0) << cosa << " step " << i;
                (e.ps < e.pf ? umidi : secchi)++;
                if (i > 0) {
                    EXPECT_LE(std::fabs(e.ps - prima.ps), 0.02 * std::max(e.pf, prima.pf))
                        << cosa << " step " << i << ": " << prima.ps << " -> " << e.ps << " kW of " << e.pf;
                }
                prima = e;
            }
            EXPECT_GT(secchi, 0) << cosa;
            EXPECT_GT(umidi, 0) << cosa;
        };
        percorri("humidity", [&](int i) { return elenca(24, bordo - 2.5 + 0.1 * i); }, 30);
        percorri("room air", [&](int i) { return elenca(22.5 + 0.05 * i, bordo - 1); }, 60);
    }
}

} // namespace
