// The shipped chilled-water air conditioners: each model's cooling coil, rated
// as the selection run rates it, gives the catalogue's capacity at the
// nominal conditions with a water flow and pressure drop of a real unit, and
// the heating versions' hot-water coil heats.
#include "catalogo.h"
#include "engine/caricabatterie.h"
#include "engine/tipicdz.h"
#include "exchangers/datibatteria.h"
#include "exchangers/newcoils.h"
#include "fakeui.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;
using exchangers::Batteria;

namespace {

class CondAcquaRefrigerata : public ::testing::Test {
protected:
    void SetUp() override { frame::linguaCorrente = 0; }

    // Water properties at the mean of 7 and 12 °C (or of the hot-water coil).
    static void acqua(float tMedia)
    {
        properties::caricaFluido(0);
        double c = 0;
        properties::getProprietaFluido(tMedia, c, properties::cpFluido, properties::densitaFluido,
                                       properties::viscositaFluido);
    }

    CatalogoSpedito catalogo;
    UiDiProva ui;
};

} // namespace

// Indoor air 24 °C / 50 %, chilled water 7 -> 12 °C: the flow is found from
// the outlet, as the form does with its default boxes.
TEST_F(CondAcquaRefrigerata, EveryShippedModelMeetsItsCatalogueAtNominalConditions)
{
    auto rs = frame::dbRefrigeratori.openQuery("select * from Condizionatori order by codSerie, Indice");
    std::set<std::string> codici;
    int modelli = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const std::string codSerie = frame::leggiCampoTesto(rs, "codSerie");
        if (scegliRatingCDZ(codSerie) != RatingCDZ::AcquaRefrigerata)
            continue;
        SCOPED_TRACE(frame::leggiCampoTesto(rs, "Cod"));
        codici.insert(codSerie);
        const double pfNom = frame::leggiCampoNumero(rs, "PfNom");
        const double psNom = frame::leggiCampoNumero(rs, "PsNom");
        const double aria = frame::leggiCampoNumero(rs, "PortataAriaIndoor");

        // High-temperature units (digit 2 = 5) on water 13 -> 18 °C.
        const bool alta = codSerie.size() > 1 && codSerie[1] == '5';
        const double twIn = alta ? 13 : 7, twOut = alta ? 18 : 12;
        acqua(static_cast<float>((twIn + twOut) / 2));
        ASSERT_TRUE(setBatteriaBFA(frame::leggiCampoTesto(rs, "BattIndoorW"), twIn, twOut, 24, 50, aria, 0));
        exchangers::calcolaBatteria(Batteria);
        const double pf = Batteria.Qt / 1000, ps = Batteria.Qs / 1000;
        const double portataNominale = properties::getPortataFluido(pfNom, twOut, twIn, properties::cpFluido,
                                                                    properties::densitaFluido) * 1000;
        EXPECT_NEAR(pf, pfNom, 0.15 * pfNom);
        EXPECT_NEAR(ps, psNom, 0.15 * psNom);
        EXPECT_NEAR(Batteria.qw, portataNominale, 0.15 * portataNominale);
        EXPECT_NEAR(Batteria.Twout, twOut, 0.1);
        EXPECT_GE(Batteria.dpw, 10);
        EXPECT_LE(Batteria.dpw, 80); // VKWT12's 4 circuits carry its 13 -> 18 °C flow at 75 kPa
        EXPECT_GE(Batteria.Vw, 0.5);
        EXPECT_LE(Batteria.Vw * exchangers::getKCorr(rs, "kCorrPf"), 1.5); // the flow the listing shows
        EXPECT_LE(Batteria.Va, 2.8);
        EXPECT_GT(ps, 0.6 * pf);
        EXPECT_LT(Batteria.Taout, alta ? 19 : 16);

        // A blank outlet box: the nominal flow gives the nominal capacity
        // and a rise of about 5 K.
        acqua(static_cast<float>((twIn + twOut) / 2));
        ASSERT_TRUE(setBatteriaBFA(frame::leggiCampoTesto(rs, "BattIndoorW"), twIn, 0, 24, 50, aria, 0));
        Batteria.qw = portataNominale;
        exchangers::calcolaBatteria(Batteria);
        EXPECT_NEAR(Batteria.Qt / 1000, pfNom, 0.15 * pfNom);
        EXPECT_NEAR(Batteria.Twout, twOut, 1);

        // The hot-water coil of the heating versions: water 45 -> 40 °C, air 20 °C.
        const std::string calda = frame::leggiCampoTesto(rs, "BattAgg1");
        if (!calda.empty()) {
            acqua(42.5f);
            ASSERT_TRUE(setBatteriaBCA(calda, 45, 40, 20, 50, aria, 0));
            exchangers::calcolaBatteria(Batteria);
            EXPECT_GT(Batteria.Qt / 1000, 0.3 * pfNom);
            EXPECT_LT(Batteria.Qt / 1000, (alta ? 3 : 1.5) * pfNom); // the VKW coil's, for half the duty
            EXPECT_LE(Batteria.dpw, 80); // VKWT12's 4 circuits carry its 13 -> 18 °C flow at 75 kPa
        }
        ++modelli;
    }
    EXPECT_EQ(codici.size(), 16u + 16u + 4u + 16u); // VKW, VKWT, the monoblock VMI, VKD (Dual Coils)
    EXPECT_GE(modelli, 4 * 16);
    EXPECT_TRUE(ui.ui->messaggi.empty());
}

// A coil rates the same in a fresh run and after a coil of the other fin
// geometry ("20" with 0.12 mm fins, "32" with 0.15 mm) was rated.
TEST_F(CondAcquaRefrigerata, ACoilRatesTheSameWhateverCoilWasRatedBefore)
{
    struct Caso {
        const char* codice;
        bool calda;
        double aria;
        const char* geometria;
    };
    const Caso casi[] = {{"BFAVKW06", false, 1500, "20"},
                         {"BFAVKW57", false, 15000, "32"},
                         {"BCAVKW57", true, 15000, "32"}};
    const auto resa = [](const Caso& c) {
        acqua(c.calda ? 70.f : 9.5f);
        if (c.calda)
            EXPECT_TRUE(setBatteriaBCA(c.codice, 80, 60, 20, 50, c.aria, 0));
        else
            EXPECT_TRUE(setBatteriaBFA(c.codice, 7, 12, 24, 50, c.aria, 0));
        EXPECT_EQ(Batteria.Geometria, c.geometria);
        exchangers::calcolaBatteria(Batteria);
        return Batteria.Qt;
    };
    for (const Caso& c : casi)
        for (const Caso& prima : casi) {
            if (std::string(prima.geometria) == c.geometria)
                continue;
            SCOPED_TRACE(std::string(c.codice) + " after " + prima.codice);
            Batteria = {};
            const double nuova = resa(c);
            ASSERT_GT(nuova, 0);
            Batteria = {};
            resa(prima);
            EXPECT_DOUBLE_EQ(resa(c), nuova);
        }
}
