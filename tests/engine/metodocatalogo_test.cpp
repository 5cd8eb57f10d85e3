// The chilled-water coils listed as the selection lists them (the coil's
// rating with its calibrated factors) against the catalogue's own coil
// method run on the same coils, in dry rooms, at the rating point and in
// wet rooms.
#include "catalogo.h"
#include "metodobatteria.h"
#include "engine/batterieaggiuntive.h"
#include "engine/caricabatterie.h"
#include "exchangers/datibatteria.h"
#include "exchangers/getkcorr.h"
#include "exchangers/newcoils.h"
#include "fakeui.h"
#include "frame/core/readers.h"
#include "properties/modfluidi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using platform::dao::Recordset;

double campo(const Recordset& riga, const char* nome) { return frame::leggiCampoNumero(riga, nome); }
std::string testo(const Recordset& riga, const char* nome) { return frame::leggiCampoTesto(riga, nome); }

// The coil of a catalogue code, as the method takes it.
metodo::Batteria batteriaDelMetodo(const std::string& codice)
{
    exchangers::DatiBatteria b;
    EXPECT_TRUE(engine::leggiGeometria(codice, b, false)) << codice;
    return {b.Geometria.c_str(), static_cast<double>(b.Lunghezza), static_cast<double>(b.Altezza), b.NRanghi,
            b.NCircuiti, b.PassoAlette};
}

struct Elencata {
    double pf = 0, ps = 0; // kW
};

enum class Via { Principale, DualFluid, FreeCooling };

// The listing of a unit's coil in room air tai / ur, water twIn -> twOut; the
// Free Cooling coil takes the water flow qw (m³/h) at twIn, as its form gives it.
Elencata elenca(Via via, const Recordset& riga, double tai, double ur, double twIn, double twOut, double qw)
{
    const double aria = campo(riga, "PortataAriaIndoor");
    if (via == Via::Principale) {
        properties::caricaFluido(0);
        double C = 0;
        properties::getProprietaFluido(9.5f, C, properties::cpFluido, properties::densitaFluido,
                                       properties::viscositaFluido);
        if (!engine::setBatteriaBFA(testo(riga, "BattIndoorW"), twIn, twOut, tai, ur, aria, 0))
            return {};
        exchangers::calcolaBatteria(exchangers::Batteria);
        const double kPf = exchangers::getKCorr(riga, "kCorrPf"), kPs = exchangers::getKCorr(riga, "kCorrPs");
        const auto& b = exchangers::Batteria;
        return {b.Qt / 1000 * kPf,
                exchangers::sensibileCorretta(b.Qt / 1000, b.Qs / 1000, kPf, kPs, exchangers::ingressoBatteria(b, 1))};
    }
    const std::string codice = testo(riga, "BattAggFcDual");
    const auto n = static_cast<exchangers::Integer>(campo(riga, "nBattAggFcDual"));
    double qt = 0, qs = 0;
    exchangers::IngressoFreddo ingresso;
    if (via == Via::DualFluid) {
        engine::calcoloBFAggiuntiva(twIn, twOut, tai, 0, codice, n, static_cast<exchangers::Integer>(aria), ur);
        const auto& b = exchangers::BatteriaBFAgg;
        qt = b.QtBFAgg;
        qs = b.QsBFAgg;
        ingresso = exchangers::ingressoBatteria(b, n);
    } else {
        exchangers::Batteria.Tain = static_cast<float>(tai);
        engine::calcoloBCAggiuntiva(static_cast<float>(twIn), 0, codice, n, aria, qw / n, ur);
        const auto& b = exchangers::BatteriaBCAgg;
        qt = b.QtBCAgg;
        qs = b.QsBCAgg;
        ingresso = exchangers::ingressoBatteria(b, n);
    }
    const double kPf = campo(riga, "kCorrPfDual"), kPs = exchangers::getKCorr(riga, "kCorrPsDual");
    return {kPf * qt, exchangers::sensibileCorretta(qt, qs, kPf, kPs, ingresso)};
}

class MetodoCatalogo : public ::testing::Test {
protected:
    CatalogoSpedito catalogo;
    UiDiProva ui;
};

// Figures that data/Refrigeratori/batteria_umida.py prints for these coils:
// the port the tests compare with is the catalogue's method.
TEST_F(MetodoCatalogo, PortGivesTheMethodsFigures)
{
    const struct {
        metodo::Batteria b;
        double aria, tai, ur, twIn, twOut, qt, qs, portata;
        bool bagnata;
    } casi[] = {
        {{"32", 2200, 762, 4, 11}, 15000, 27, 60, 13, 18, 55.1965, 37.9919, 9.49871, true},
        {{"32", 2200, 762, 4, 18}, 15000, 22, 40, 7, 12, 47.5232, 47.5232, 8.15652, false},
        {{"32", 2200, 762, 4, 18}, 15000, 26, 55, 7, 12, 89.5148, 56.3115, 15.36365, true},
        {{"20", 700, 250, 5, 5}, 1500, 24, 50, 7, 12, 6.2428, 5.0619, 1.07148, true},
        {{"20", 1950, 850, 4, 34}, 7400, 24, 35, 7, 12, 29.6118, 29.6118, 5.08235, false},
    };
    for (const auto& c : casi) {
        const auto r = metodo::valutaATemperature(c.b, c.aria, c.tai, c.ur, c.twIn, c.twOut);
        EXPECT_NEAR(r.Qt, c.qt, 1e-3);
        EXPECT_NEAR(r.Qs, c.qs, 1e-3);
        EXPECT_NEAR(r.portataAcqua, c.portata, 1e-4);
        EXPECT_EQ(r.bagnata, c.bagnata);
    }
    // A given flow: the coil of VKFC06 on 1.6 m³/h of water at 10 °C.
    const auto r = metodo::valuta({"20", 800, 375, 4, 9}, 1250, 27, 50, 10, 1.6);
    EXPECT_NEAR(r.Qt, 6.6042, 1e-3);
    EXPECT_NEAR(r.Qs, 4.9229, 1e-3);
    EXPECT_NEAR(r.TwOut, 13.54585, 1e-4);
}

// Every size of VKW and VKWT and the Dual Fluid and Free Cooling added coils,
// water 7 -> 12 °C (VKWT 13 -> 18 °C), listed as the selection lists them,
// in dry rooms, at the rating point, in wet rooms and in rooms between them:
// - where the method's coil is dry, or wet as the program's: within 5 % of
//   the method's total and 0.02 of its sensible share, save where a unit
//   says otherwise in the wet rooms and those between:
//   VKW06, 0.03: its coil's own share follows the method within 0.003, but
//   the catalogue states 6.2 / 5.1 kW at the rating point, a latent load 7 %
//   below the method's 1.18 kW, and the sensible factor that matches it
//   carries that into every room;
//   VKWT06, 7 %: at 20 °C / 70 % its water, 13 -> 18 °C, leaves 2 K below
//   the air at Re 2800, where the method's outlet moves only from 18.15 to
//   17.99 °C between 0.20 and 0.24 m³/h: the slightest difference in the
//   water side moves the flow that leaves at 18 °C, and the 1.4 kW, by a tenth;
//   the Dual Fluid and Free Cooling coils (the physical model), 7 % and
//   0.04: at the method's own water flow they rate within 2.7 % of it where
//   both coils are wet, but at 20 °C / 70 % a listing at 7 -> 12 °C moves
//   28 % per K of outlet water, and the model's 0.1 K cooler outlet takes the
//   Dual Fluid coils 6 to 7 % below; the Free Cooling coils' share there lies
//   3 % RH past the method's switch to its wholly wet coil, up to 0.036
//   apart; the sensible factor, set at the rating point where the program's
//   coil is partly wet, moves the others' share up to 0.023;
// - where the method takes the coil wholly dry, as it rates a coil wholly
//   dry or wholly wet, and the program's coil condenses on its cold part:
//   its total within 7 %, VKWT's within 10 %: at 26 °C / 55 % (dew point
//   16.3 °C, water in at 13) its fins are wet at the roots and dry at the
//   tips, and it lists 7 to 9 % above the method's dry coil, the latent load
//   of its cold part, 13 to 14 % of its total, on top; its share is not
//   comparable (the method's sensible steps at its switch; the program's
//   listing has no step there).
// Before the wet fin's efficiency, the chilled-water coil's counterflow
// correction and the water side fitted to the transition range, VKWT listed
// up to 22 % more than the method in wet rooms, VKW and the Dual Fluid coils
// up to 10 % less in dry ones, and VKW 6 % less total and 0.05 more share in
// wet ones.
TEST_F(MetodoCatalogo, ListingFollowsTheCataloguesMethod)
{
    struct Scarto {
        double totale, quota;
    };
    constexpr Scarto stretto{0.05, 0.02}, fisico{0.07, 0.04};
    const struct {
        const char* cod;
        Via via;
        Scarto umide; // wet rooms and rooms between
    } unita[] = {
        {"VKW06-10", Via::Principale, {0.05, 0.03}},
        {"VKW12-10", Via::Principale, stretto},
        {"VKW20-10", Via::Principale, stretto},
        {"VKW28-10", Via::Principale, stretto},
        {"VKW42-10", Via::Principale, stretto},
        {"VKW57-10", Via::Principale, stretto},
        {"VKWT06-10", Via::Principale, {0.07, 0.02}},
        {"VKWT12-10", Via::Principale, stretto},
        {"VKWT20-10", Via::Principale, stretto},
        {"VKWT28-10", Via::Principale, stretto},
        {"VKWT42-10", Via::Principale, stretto},
        {"VKWT57-10", Via::Principale, stretto},
        {"VKDF06", Via::DualFluid, fisico},
        {"VKDF10", Via::DualFluid, fisico},
        {"VKDF16", Via::DualFluid, fisico},
        {"VKDF25", Via::DualFluid, fisico},
        {"VKDF40", Via::DualFluid, fisico},
        {"VKFC06", Via::FreeCooling, fisico},
        {"VKFC10", Via::FreeCooling, fisico},
        {"VKFC16", Via::FreeCooling, fisico},
        {"VKFC25", Via::FreeCooling, fisico},
    };
    const struct {
        double tai, ur;
        bool stretta; // dry rooms and the rating point
    } stanze[] = {
        {24, 35, true},  {22, 40, true},  {24, 50, true},  {27, 50, false}, {26, 55, false},
        {27, 60, false}, {24, 70, false}, {20, 70, false}, {26, 40, false}, {25, 45, false},
        {22, 55, false}, {28, 65, false}, {30, 50, false}, {21, 60, false},
    };
    for (const auto& u : unita) {
        auto riga = frame::dbRefrigeratori.openQuery("SELECT * FROM Condizionatori WHERE Cod = ?", {std::string(u.cod)});
        ASSERT_FALSE(riga.eof()) << u.cod;
        const bool alta = testo(riga, "Serie") == "VKWT";
        const double twIn = alta ? 13 : 7, twOut = alta ? 18 : 12;
        const double aria = campo(riga, "PortataAriaIndoor");
        const std::string codice = testo(riga, u.via == Via::Principale ? "BattIndoorW" : "BattAggFcDual");
        const double n = u.via == Via::Principale ? 1 : campo(riga, "nBattAggFcDual");
        const auto coil = batteriaDelMetodo(codice);
        for (const auto& k : stanze) {
            SCOPED_TRACE(testing::Message() << u.cod << " " << k.tai << " °C / " << k.ur << " %");
            const auto m = metodo::valutaATemperature(coil, aria / n, k.tai, k.ur, twIn, twOut);
            const Elencata e = elenca(u.via, riga, k.tai, k.ur, twIn, twOut, n * m.portataAcqua);
            ASSERT_GT(e.pf, 0);
            const double qt = n * m.Qt, quota = m.Qs / m.Qt;
            const bool soloSecca = !m.bagnata && e.ps < e.pf;
            const Scarto scarto = soloSecca ? Scarto{alta ? 0.10 : 0.07, 1} : k.stretta ? stretto : u.umide;
            EXPECT_NEAR(e.pf / qt, 1, scarto.totale) << e.pf << " kW against " << qt;
            if (!soloSecca) {
                EXPECT_NEAR(e.ps / e.pf, quota, scarto.quota)
                    << "sensible " << e.ps << " of " << e.pf << " kW against " << m.Qs << " of " << m.Qt;
            }
        }
    }
    EXPECT_TRUE(ui.ui->messaggi.empty());
}

// Every VKW size on water and on ethylene and propylene glycol at 20 to 40 %,
// listed as the chilled-water form lists it (the fluid chosen on the form,
// the capacity and flow times the calibrated factor), against the method on
// the same coil with the same fluid's properties at the listed flow: within
// 5 % on water, 10 % on the glycols, whose water side runs laminar or
// transitional at Pr 18 to 65. A turbulent power law in Re and Pr^0.4 fitted
// to water listed MPG 40 % up to 44 % above the method.
TEST_F(MetodoCatalogo, AntifreezeListingFollowsTheMethodOnTheSameFluid)
{
    const struct {
        const metodo::Fluido* fluido;
        exchangers::Integer codice; // on the form's list
        double scarto;
    } fluidi[] = {
        {&metodo::acqua, 0, 0.05}, {&metodo::meg20, 2, 0.10}, {&metodo::meg30, 5, 0.10}, {&metodo::meg40, 6, 0.10},
        {&metodo::mpg20, 4, 0.10}, {&metodo::mpg30, 7, 0.10}, {&metodo::mpg40, 8, 0.10},
    };
    const struct {
        double tai, ur, twIn, twOut;
    } condizioni[] = {{24, 50, 7, 12}, {27, 60, 7, 12}, {22, 40, 7, 12}, {24, 50, 5, 10}};
    for (const char* cod : {"VKW06-10", "VKW12-10", "VKW20-10", "VKW28-10", "VKW42-10", "VKW57-10"}) {
        auto riga = frame::dbRefrigeratori.openQuery("SELECT * FROM Condizionatori WHERE Cod = ?", {std::string(cod)});
        ASSERT_FALSE(riga.eof()) << cod;
        const double aria = campo(riga, "PortataAriaIndoor");
        const auto coil = batteriaDelMetodo(testo(riga, "BattIndoorW"));
        const double kPf = exchangers::getKCorr(riga, "kCorrPf");
        for (const auto& f : fluidi) {
            for (const auto& c : condizioni) {
                SCOPED_TRACE(testing::Message() << cod << " on " << f.fluido->nome << ", " << c.twIn << " -> "
                                                << c.twOut << " °C at " << c.tai << " °C / " << c.ur << " %");
                ASSERT_TRUE(engine::setBatteriaBFA(testo(riga, "BattIndoorW"), c.twIn, c.twOut, c.tai, c.ur, aria,
                                                   f.codice));
                exchangers::calcolaBatteria(exchangers::Batteria);
                const double pf = exchangers::Batteria.Qt / 1000 * kPf;
                const double portata = exchangers::Batteria.qw * kPf / 1000; // m³/h
                ASSERT_GT(pf, 0);
                const auto m = metodo::valuta(coil, aria, c.tai, c.ur, c.twIn, portata, *f.fluido);
                EXPECT_NEAR(pf / m.Qt, 1, f.scarto) << pf << " kW against " << m.Qt << " at " << portata << " m³/h";
            }
        }
    }
    EXPECT_TRUE(ui.ui->messaggi.empty());
}

// A sweep moves one way and without a step: no change between two points
// is more than twice both of its neighbours' and 0.2 % of the capacity
// (the water side's law bends where it enters and leaves the transition,
// but does not jump).
void senzaGradini(const std::vector<double>& q, double verso, const char* cosa)
{
    for (std::size_t i = 1; i < q.size(); ++i) {
        const double d = verso * (q[i] - q[i - 1]);
        EXPECT_GE(d, 0) << cosa << " point " << i << ": " << q[i - 1] << " -> " << q[i];
        const double vicini = std::max(i > 1 ? std::fabs(q[i - 1] - q[i - 2]) : 0.0,
                                       i + 1 < q.size() ? std::fabs(q[i + 1] - q[i]) : 0.0);
        EXPECT_LE(std::fabs(d), 2 * vicini + 0.002 * q[i]) << cosa << " point " << i << ": " << q[i - 1] << " -> "
                                                           << q[i];
    }
}

// On water and on the glycols, through the laminar, transitional and
// turbulent range of the water side: the capacity grows with the flow, by
// 1 % steps from a third of the flow of the rating to three times it, and
// VKW06's falls as the asked outlet rises, by 0.05 K from 8 to 16 °C,
// without a step. At a given flow the coil is rated at that flow: the search
// for the flow of each outlet that it went through before, a fixed-point
// iteration, did not close on a glycol entering the transition and left
// VKW57 on MEG 40 % alternating between 28.1 and 34.1 kW from one flow to
// the next. (Where the water side enters Gnielinski's transition its
// coefficient grows about twice as fast as the flow, and on VKW57's glycols
// the outlet rises with the flow over a tenth of a kelvin: there two flows
// leave at one outlet, and a sweep of the outlet steps from one to the
// other; that coil's outlet is not swept here.)
TEST_F(MetodoCatalogo, AntifreezeSweepsOfTheFlowAndTheOutletHaveNoSteps)
{
    for (const char* cod : {"VKW06-10", "VKW57-10"}) {
        auto riga = frame::dbRefrigeratori.openQuery("SELECT * FROM Condizionatori WHERE Cod = ?", {std::string(cod)});
        ASSERT_FALSE(riga.eof()) << cod;
        const std::string coil = testo(riga, "BattIndoorW");
        const double aria = campo(riga, "PortataAriaIndoor");
        for (const exchangers::Integer fluido : {0, 2, 6, 8}) { // water, MEG 20 and 40 %, MPG 40 %
            SCOPED_TRACE(testing::Message() << cod << ", fluid " << fluido);
            const auto rating = [&](double twOut, double qw) {
                EXPECT_TRUE(engine::setBatteriaBFA(coil, 7, twOut, 24, 50, aria, fluido));
                if (qw > 0) {
                    exchangers::Batteria.Twout = exchangers::nonDato;
                    exchangers::Batteria.qw = qw;
                }
                exchangers::calcolaBatteria(exchangers::Batteria);
                EXPECT_GT(exchangers::Batteria.Qt, 0) << twOut << " °C, " << qw << " l/h";
                return static_cast<double>(exchangers::Batteria.Qt);
            };
            rating(12, 0);
            const double qwNominale = exchangers::Batteria.qw;
            ASSERT_GT(qwNominale, 0);
            std::vector<double> portata, uscita;
            for (int i = 0; i <= 221; ++i)
                portata.push_back(rating(0, qwNominale / 3 * std::pow(1.01, i)));
            senzaGradini(portata, 1, "flow");
            if (std::string(cod) == "VKW06-10") {
                for (int i = 0; i <= 160; ++i)
                    uscita.push_back(rating(8 + 0.05 * i, 0));
                senzaGradini(uscita, -1, "outlet");
            }
        }
    }
    EXPECT_TRUE(ui.ui->messaggi.empty());
}

} // namespace
