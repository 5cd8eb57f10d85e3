// A chilled-water coil given its water flow, as the chilled-water units rate
// their coil when the water outlet box is left empty (the nominal flow) and
// as the Dual Coils units rate their second coil behind the first (the first
// coil's flow): the capacity follows the room air without a step, and the
// water carries just the heat that the coil gives.
#include "catalogo.h"
#include "engine/caricabatterie.h"
#include "exchangers/datibatteria.h"
#include "exchangers/newcoils.h"
#include "fakeui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using exchangers::Batteria;
using exchangers::Batteria2;
using exchangers::DatiBatteria;

namespace {

void acqua(float t)
{
    properties::caricaFluido(0);
    double C = 0;
    properties::getProprietaFluido(t, C, properties::cpFluido, properties::densitaFluido, properties::viscositaFluido);
}

// Heat, W, that a water flow (l/h) takes warming from tIn to tOut, with the
// water's properties at the mean temperature.
double caloreAcqua(double qw, double tIn, double tOut)
{
    properties::caricaFluido(0);
    double C = 0, cp = 0, rho = 0, visc = 0;
    properties::getProprietaFluido(static_cast<float>((tIn + tOut) / 2), C, cp, rho, visc);
    return properties::getPotenzaFluido(qw, tOut, tIn, cp, rho);
}

class PortataData : public ::testing::Test {
protected:
    // The model's coil at water in 7 °C and its nominal flow (its catalogue
    // capacity between 12 and 7 °C), in room air tai °C, ur %; with
    // `seconda`, the second coil behind it on the air it leaves, with its flow.
    const DatiBatteria& valuta(const platform::dao::Recordset& riga, bool seconda, double tai, double ur)
    {
        const double aria = frame::leggiCampoNumero(riga, "PortataAriaIndoor");
        acqua(9.5f);
        EXPECT_TRUE(engine::setBatteriaBFA(frame::leggiCampoTesto(riga, "BattIndoorW"), 7, 0, tai, ur, aria, 0));
        Batteria.qw = properties::getPortataFluido(frame::leggiCampoNumero(riga, "PfNom"), 12, 7,
                                                   properties::cpFluido, properties::densitaFluido) *
                      1000;
        exchangers::calcolaBatteria(Batteria);
        if (!seconda)
            return Batteria;
        EXPECT_TRUE(engine::setBatteriaBFA2(frame::leggiCampoTesto(riga, "BattAggFcDual"), 7, 0, Batteria.Taout,
                                            Batteria.URout, aria, 0, frame::leggiCampoNumero(riga, "nBattAggFcDual"),
                                            Batteria.qw / 1000, "Serie"));
        exchangers::calcolaBatteria(Batteria2);
        return Batteria2;
    }

    CatalogoSpedito catalogo;
    UiDiProva ui;
};

} // namespace

// By 0.1 % of room humidity across 40 to 60 % at 24 °C, and by 0.1 K across
// 22 to 28 °C at 50 %: the total and the sensible capacity move by no more
// than 2 % of the total from one step to the next, and the water's heat
// equals the coil's within 1 %. With the outlet closed on a flow within
// 100 l/h of the given one, VKW06 lost 4.6 % of its capacity in 0.1 % of
// humidity, VKWT06 13.7 %, and the water's heat strayed from the coil's by
// up to 9 %.
TEST_F(PortataData, FollowsTheRoomAirAndBalancesTheWater)
{
    const struct {
        const char* cod;
        bool seconda;
    } casi[] = {{"VKW06-10", false}, {"VKWT06-10", false}, {"VKW20-10", false}, {"VKD06-10", false},
                {"VKD06-10", true},  {"VKD20-10", true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.cod) + (c.seconda ? " second coil" : ""));
        auto riga = frame::dbRefrigeratori.openQuery("SELECT * FROM Condizionatori WHERE Cod = ?", {std::string(c.cod)});
        ASSERT_FALSE(riga.eof());
        const auto percorri = [&](const char* cosa, const std::function<const DatiBatteria&(int)>& punto, int passi) {
            double qtPrima = 0, qsPrima = 0;
            for (int i = 0; i <= passi; ++i) {
                const DatiBatteria& b = punto(i);
                const double qt = b.Qt, qs = b.Qs;
                ASSERT_GT(qt, 0) << cosa << " step " << i;
                EXPECT_NEAR(caloreAcqua(b.qw, b.Twin, b.Twout), qt, 0.01 * qt)
                    << cosa << " step " << i << ": " << b.qw << " l/h " << b.Twin << " -> " << b.Twout << " °C";
                if (i > 0) {
                    EXPECT_LE(std::fabs(qt - qtPrima), 0.02 * qt)
                        << cosa << " step " << i << ": " << qtPrima << " -> " << qt << " W";
                    EXPECT_LE(std::fabs(qs - qsPrima), 0.02 * qt)
                        << cosa << " step " << i << ": sensible " << qsPrima << " -> " << qs << " W";
                }
                qtPrima = qt;
                qsPrima = qs;
            }
        };
        percorri("humidity", [&](int i) -> const DatiBatteria& { return valuta(riga, c.seconda, 24, 40 + 0.1 * i); },
                 200);
        percorri("room air", [&](int i) -> const DatiBatteria& { return valuta(riga, c.seconda, 22 + 0.1 * i, 50); },
                 60);
    }
}

// The Dual Coils units in series across the main coil's dry/wet edge, by
// 0.01 K of room air at the humidity that wets it at 26 °C: the main coil's air never leaves with more
// moisture than it brought and leaves with less wherever it lists latent
// heat, and the second coil, on the air the first one leaves, moves by no more than
// 0.3 % of its capacity per step. With the wet coil's outlet taken from the
// apparatus dew point, VKD06-10 left 8.310 g/kg of the 8.264 g/kg it took in
// at 25.78 °C while listing latent heat, and its second coil stepped 1.1 %
// from there to 25.79 °C.
TEST_F(PortataData, CoilsInSeriesNeverAddMoistureAcrossTheEdge)
{
    for (const char* cod : {"VKD06-10", "VKD20-10", "VKD57-10"}) {
        SCOPED_TRACE(cod);
        auto riga = frame::dbRefrigeratori.openQuery("SELECT * FROM Condizionatori WHERE Cod = ?", {std::string(cod)});
        ASSERT_FALSE(riga.eof());
        // The driest room at 26 °C, by 1 %, that wets the main coil.
        double ur = 10;
        while (ur < 90 && !(valuta(riga, false, 26, ur).Qt > Batteria.Qs))
            ++ur;
        int umide = 0, secche = 0;
        double prima = 0, gradino = 0, dove = 0;
        for (int i = 0; i <= 400; ++i) {
            const double tai = 24 + 0.01 * i;
            const DatiBatteria& principale = valuta(riga, false, tai, ur);
            const double xIn = principale.Xin, xOut = principale.Xout;
            ASSERT_GT(xIn, 0);
            EXPECT_LE(xOut, xIn + 1e-7) << tai << " °C: " << 1000 * xIn << " -> " << 1000 * xOut << " g/kg";
            if (principale.Qt > principale.Qs) {
                ++umide;
                EXPECT_LT(xOut, xIn) << tai << " °C: latent " << principale.Qt - principale.Qs << " W";
            } else {
                ++secche;
            }
            const double q = valuta(riga, true, tai, ur).Qt;
            ASSERT_GT(q, 0) << tai << " °C";
            if (i > 0 && std::fabs(q - prima) / q > gradino) {
                gradino = std::fabs(q - prima) / q;
                dove = tai;
            }
            prima = q;
        }
        EXPECT_GT(umide, 0);
        EXPECT_GT(secche, 0);
        EXPECT_LE(100 * gradino, 0.3) << "second coil at " << dove << " °C";
    }
}
