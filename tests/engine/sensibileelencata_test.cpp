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
#include "properties/psy.h"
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
    // The coil's coolant inlet, °C, and the air mass flow its total cools, kg/h.
    double tFreddo = 0, massa = 0;
};

// One listing of the model row in room air at tai °C, ur %.
using Via = std::function<Elencata(const Recordset& riga, double tai, double ur)>;

// The chilled-water listings' sensible factors times this, so that a test
// can list a coil whose factor takes more latent load than the shipped one.
double moltiplicaKPs = 1;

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
    e.massa = 1.2 * campo(riga, "PortataAriaIndoor");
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
        const double kPf = exchangers::getKCorr(riga, "kCorrPf"),
                     kPs = moltiplicaKPs * exchangers::getKCorr(riga, "kCorrPs");
        e.pf = exchangers::Batteria.Qt / 1000 * kPf;
        e.ps = exchangers::sensibileCorretta(exchangers::Batteria.Qt / 1000, exchangers::Batteria.Qs / 1000, kPf, kPs,
                                             exchangers::ingressoBatteria(exchangers::Batteria, 1));
        te = 7;
        break;
    }
    default:
        break;
    }
    e.tFreddo = te;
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
    double qt = 0, qs = 0, kPf = 0, tFreddo = 7, massa = 1.2 * aria;
    exchangers::IngressoFreddo ingresso;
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
        ingresso = exchangers::ingressoBatteria(exchangers::Batteria2, 1);
        massa /= n; // the rating is one coil's
    } else {
        if (rating == engine::RatingCDZ::CondRemota) {
            engine::calcoloBFAggiuntiva(7, 12, tai, 0, codice, n, static_cast<exchangers::Integer>(aria), ur);
            qt = exchangers::BatteriaBFAgg.QtBFAgg;
            qs = exchangers::BatteriaBFAgg.QsBFAgg;
            ingresso = exchangers::ingressoBatteria(exchangers::BatteriaBFAgg, n);
        } else {
            exchangers::Batteria.Tain = static_cast<float>(tai);
            engine::calcoloBCAggiuntiva(12, 0, codice, n, aria, 0.2 * campo(riga, "PfNom"), ur);
            tFreddo = 12;
            qt = exchangers::BatteriaBCAgg.QtBCAgg;
            qs = exchangers::BatteriaBCAgg.QsBCAgg;
            ingresso = exchangers::ingressoBatteria(exchangers::BatteriaBCAgg, n);
        }
        kPf = campo(riga, "kCorrPfDual");
    }
    const double kPs = moltiplicaKPs * exchangers::getKCorr(riga, "kCorrPsDual");
    return {kPf * qt, exchangers::sensibileCorretta(qt, qs, kPf, kPs, ingresso), tFreddo, massa};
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

// The least sensible capacity, kW, that a coil whose surface is no colder
// than tFreddo °C can give with the total pf, kW, cooling massa kg/h of room
// air at tai °C, ur %: the air leaves on the line from the room state to
// saturated air at tFreddo, where that line reaches the enthalpy the total
// leaves (found by bisection); its sensible heat is the air's, at the room's
// moisture, cooled to there. The total itself where the line removes no
// moisture.
double sensibileMinimaAttesa(double pf, double tai, double ur, double massa, double tFreddo)
{
    double u = ur, xIn = 0, us = 100, xSat = 0;
    const double hIn = properties::psyEntalpia(tai, properties::psyNonDato, u, xIn);
    properties::psyEntalpia(tFreddo, properties::psyNonDato, us, xSat);
    if (xSat >= xIn)
        return pf;
    const double hOut = hIn - pf * 860 / massa;
    double basso = 0, alto = 10, t = tai;
    for (int i = 0; i < 200; ++i) {
        const double f = (basso + alto) / 2;
        t = tai - f * (tai - tFreddo);
        const double x = xIn - f * (xIn - xSat);
        (properties::psyX_T_H(t, hOut) > x ? alto : basso) = f;
    }
    const double hSensibile = properties::psyEntalpia(t, properties::psyUR_T_X(t, xIn));
    return std::min(pf, massa * (hIn - hSensibile) / 860);
}

// Rooms from 20 to 30 °C and 40 to 70 %: on every road the listed sensible
// capacity lies no lower than that of a coil whose surface is no colder than
// its coolant's inlet (water in, or the evaporating temperature). With the
// coil's latent-to-sensible ratio scaled by the calibrated factor alone,
// VKW57-10 on water 7 -> 12 °C listed 55.23 kW sensible of 109.79 at 27 °C /
// 60 %, where no such coil gives less than 58.43.
TEST_F(SensibileElencata, NeverBelowTheCoolestCoil)
{
    const struct {
        const char* cod;
        Via via;
    } casi[] = {
        {"VKA16", principale},    {"VKH20", principale},    {"VKR16", principale},   {"VKDF25", principale},
        {"VKW06-10", principale}, {"VKW57-10", principale}, {"VKD20-10", principale}, {"VMI12-10", principale},
        {"VKDF10", seconda},      {"VKDF40", seconda},      {"VKD06-10", seconda},    {"VKD57-10", seconda},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cod);
        auto riga = frame::dbRefrigeratori.openQuery("SELECT * FROM Condizionatori WHERE Cod = ?", {std::string(c.cod)});
        ASSERT_FALSE(riga.eof());
        catalogo.impostaLimiti(riga);
        int elencate = 0;
        for (double tai = 20; tai <= 30; tai += 2.5)
            for (double ur = 40; ur <= 70; ur += 7.5) {
                const Elencata e = c.via(riga, tai, ur);
                if (!(e.pf > 0))
                    continue;
                ++elencate;
                const double minima = sensibileMinimaAttesa(e.pf, tai, ur, e.massa, e.tFreddo);
                EXPECT_GE(e.ps, minima - 0.002 * e.pf)
                    << tai << " °C " << ur << " %: " << e.ps << " of " << e.pf << " kW, coolant " << e.tFreddo << " °C";
                EXPECT_LE(e.ps, e.pf);
            }
        EXPECT_GT(elencate, 10);
    }
}

// Where the least sensible capacity takes over, the listing goes on without a
// step: by 0.1 % from 40 to 75 % at 27 °C, and by 0.1 K from 20 to 30 °C at
// 65 %, the listed sensible capacity of humid rooms moves by no more than 2 %
// of the total. The shipped factors of these coils, whose ratings follow the
// catalogue's coil method, no longer reach that bound: the coils are listed
// with sensible factors 1.6 times theirs, as a catalogue of a drier rating
// point would set them.
TEST_F(SensibileElencata, NoStepWhereTheCoolestCoilTakesOver)
{
    moltiplicaKPs = 1.6;
    struct Ripristina {
        ~Ripristina() { moltiplicaKPs = 1; }
    } ripristina;
    for (const auto& c : {std::pair<const char*, Via>{"VKW57-10", principale}, {"VKD06-10", principale},
                          {"VMI12-10", principale}, {"VKD57-10", seconda}}) {
        SCOPED_TRACE(c.first);
        auto riga = frame::dbRefrigeratori.openQuery("SELECT * FROM Condizionatori WHERE Cod = ?", {std::string(c.first)});
        ASSERT_FALSE(riga.eof());
        catalogo.impostaLimiti(riga);
        int sulLimite = 0, sopra = 0;
        const auto percorri = [&](const char* cosa, const std::function<Elencata(double, double)>& elenca, double tai0,
                                  double dt, double ur0, double dur, int passi) {
            Elencata prima;
            for (int i = 0; i <= passi; ++i) {
                const double tai = tai0 + dt * i, ur = ur0 + dur * i;
                const Elencata e = elenca(tai, ur);
                ASSERT_GT(e.pf, 0) << cosa << " step " << i;
                if (i > 0) {
                    EXPECT_LE(std::fabs(e.ps - prima.ps), 0.02 * std::max(e.pf, prima.pf))
                        << cosa << " step " << i << ": " << prima.ps << " -> " << e.ps << " kW of " << e.pf;
                }
                const double minima = sensibileMinimaAttesa(e.pf, tai, ur, e.massa, e.tFreddo);
                (e.ps < minima + 0.002 * e.pf ? sulLimite : sopra)++;
                prima = e;
            }
        };
        const auto elenca = [&](double tai, double ur) { return c.second(riga, tai, ur); };
        percorri("humidity", elenca, 27, 0, 40, 0.1, 350);
        percorri("room air", elenca, 20, 0.1, 65, 0, 100);
        EXPECT_GT(sulLimite, 0);
        EXPECT_GT(sopra, 0);
    }
}

// A cooling coil's total never falls as the room air's enthalpy rises: by
// 0.25 % of humidity from 20 to 70 % at 27 °C and at 24 °C, across the
// dry/wet edge, the listed total of the chilled-water coils only grows.
// With the wet fin's efficiency applied from the first wet surface on, where
// only the fins' roots lie below the dew point, VKW57-10 listed 1.14 % less
// at 33 % than at 30 %, VKW06, VKW20 and VKWT20 0.8 to 0.9 % less.
TEST_F(SensibileElencata, TotalNeverFallsAsTheRoomGetsMoreHumid)
{
    for (const auto& c : {std::pair<const char*, Via>{"VKW06-10", principale}, {"VKW20-10", principale},
                          {"VKW57-10", principale}, {"VKWT20-10", principale}, {"VKD06-10", seconda},
                          {"VMI12-10", principale}}) {
        SCOPED_TRACE(c.first);
        auto riga = frame::dbRefrigeratori.openQuery("SELECT * FROM Condizionatori WHERE Cod = ?", {std::string(c.first)});
        ASSERT_FALSE(riga.eof());
        catalogo.impostaLimiti(riga);
        for (const double tai : {27.0, 24.0}) {
            Elencata prima;
            int umide = 0;
            for (int i = 0; i <= 200; ++i) {
                const double ur = 20 + 0.25 * i;
                const Elencata e = c.second(riga, tai, ur);
                ASSERT_GT(e.pf, 0) << tai << " °C / " << ur << " %";
                if (e.ps < e.pf)
                    ++umide;
                if (i > 0) {
                    EXPECT_GE(e.pf, prima.pf * (1 - 1e-5))
                        << tai << " °C: " << prima.pf << " kW at " << ur - 0.25 << " %, " << e.pf << " at " << ur;
                }
                prima = e;
            }
            EXPECT_GT(umide, 10) << tai << " °C";
        }
    }
}

} // namespace
