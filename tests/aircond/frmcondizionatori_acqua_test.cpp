// The air-conditioner form in chilled-water mode over the shipped VKW series:
// the series of each code the mode builds, and selections with a required
// capacity and a margin that keep the right models.
#include "aircond/frmcondizionatori.h"
#include "aircond/valoriofferta.h"

#include "engine/risultati.h"
#include "frame/core/globals.h"
#include "frame/core/mod_units.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "properties/modfluidi.h"
#include "properties/psy.h"
#include "support/programma.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using aircond::frmCondizionatori;

namespace {

struct UiProva : platform::UiService {
    std::vector<platform::MessageRequest> messaggi;
    int msgBox(const platform::MessageRequest& m) override
    {
        messaggi.push_back(m);
        return platform::defaultAnswer(m.code);
    }
};

// The shipped program folder with the units in °C and kW, and the form
// opened as the chooser's chilled-water choice opens it.
class FrmCondizionatoriAcqua : public ::testing::Test {
protected:
    void SetUp() override
    {
        regionale = platform::Regional::current();
        platform::Regional::setCurrent({'.', ','});
        ui = std::make_shared<UiProva>();
        platform::setUi(ui);
        programma.emplace(ORVISEL_APP_DIR);

        form = std::make_unique<frmCondizionatori>();
        form->BelvantaAcquaRef = true;
        form->load();
    }
    void TearDown() override
    {
        form.reset();
        programma.reset();
        platform::setUi(nullptr);
        platform::Regional::setCurrent(regionale);
    }

    // Picks the series, then runs a selection for `richiesta` kW.
    void seleziona(const char* richiesta)
    {
        ASSERT_EQ(form->lstSerie->listCount(), 1) << form->lblCodSerie->caption();
        ASSERT_EQ(form->lstSerie->listText(0), "VKW");
        form->lstSerie->setListIndex(0);
        form->txtPfnom->setText(richiesta);
        form->cmdSeleziona_Click();
    }

    std::string cella(int r, int c) const { return form->flxResa->grid().textMatrix(r, c); }

    // VKW20 in version `v`, selected for 20 kW; the run picks its row.
    void versione(int v)
    {
        form->optVers(v)->setValue(true);
        seleziona("20");
        ASSERT_EQ(form->flxResa->grid().rows(), 1);
        ASSERT_EQ(engine::vCodRisultati[0], "VKW20-1" + std::to_string(v));
    }
    platform::GridModel& umid() { return form->GridUmid->grid(); }
    platform::GridModel& batt() { return form->GridBattEL->grid(); }
    static void scegli(platform::GridModel& g, int riga)
    {
        g.setRow(riga);
        g.click();
    }
    double numero(int r, int c) const { return std::stod(cella(r, c)); }

    platform::Regional regionale;
    std::shared_ptr<UiProva> ui;
    std::optional<ProgrammaAperto> programma;
    std::unique_ptr<frmCondizionatori> form;
};

} // namespace

TEST_F(FrmCondizionatoriAcqua, TwentyKilowattsWithTenPerCentKeepsTheTwentyOnly)
{
    auto& f = *form;
    EXPECT_EQ(f.lblCodSerie->caption(), "43361000");
    seleziona("20");
    ASSERT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
    ASSERT_EQ(f.flxResa->grid().rows(), 1);
    EXPECT_EQ(engine::vCodRisultati[0], "VKW20-10");
    EXPECT_EQ(cella(0, 0), "VKW 20 C");
    EXPECT_NEAR(numero(0, 1), 21.9, 0.5); // the catalogue figure, the factors being calibrated
    EXPECT_NEAR(numero(0, 7), (numero(0, 1) - 20) * 5, 1);
    const auto& r = engine::vRisultati[0];
    EXPECT_LT(r.Ps, r.Pf);
    EXPECT_GT(r.Ps, 0.6 * r.Pf);
    EXPECT_EQ(r.Pa, 0);                          // no compressor
    EXPECT_NEAR(r.PaTotale, 1.0, 0.051);         // the fans alone
    EXPECT_NEAR(r.qwCond, r.Pf * 0.86 / 5, 0.2); // m³/h for a 5 K rise
    EXPECT_GT(r.dpwCond, 10);
    EXPECT_LT(r.dpwCond, 60);
    EXPECT_GT(r.TbsOutBatt, 10);
    EXPECT_LT(r.TbsOutBatt, 16);
    EXPECT_LE(r.UrOutBatt, 98);

    // A 30 % margin around 24 kW takes the 20 and the 28 and nothing else.
    f.optResa(2)->setValue(true);
    seleziona("24");
    ASSERT_EQ(f.flxResa->grid().rows(), 2);
    EXPECT_EQ(engine::vCodRisultati[0], "VKW20-10");
    EXPECT_EQ(engine::vCodRisultati[1], "VKW28-10");
    EXPECT_NEAR(numero(1, 7), (numero(1, 1) - 24) * 100 / 24, 1);
}

// The plug fan, underfloor discharge and humidification build another code,
// whose models the catalogue has too; a blank outlet box rates the nominal flow.
TEST_F(FrmCondizionatoriAcqua, EveryOptionOfTheModeHasTheSeries)
{
    auto& f = *form;
    for (int mandata : {1, 2})
        for (int fan : {0, 1})
            for (int versione = 0; versione <= 3; ++versione) {
                f.optVent(mandata)->setValue(true);
                f.OptTipoFan(fan)->setValue(true);
                f.optVers(versione)->setValue(true);
                const std::string codice = "4336" + std::to_string(mandata + 2 * fan) + std::to_string(versione) + "00";
                ASSERT_EQ(f.lblCodSerie->caption(), codice);
                ASSERT_EQ(f.lstSerie->listCount(), 1) << codice;
            }

    // Underfloor, plug fan, humidification only: fans and humidifier count.
    f.optVent(2)->setValue(true);
    f.OptTipoFan(1)->setValue(true);
    f.optVers(3)->setValue(true);
    f.txtCondizioni(1)->setText("");
    seleziona("46");
    ASSERT_EQ(f.flxResa->grid().rows(), 1);
    EXPECT_EQ(engine::vCodRisultati[0], "VKW42-43");
    EXPECT_EQ(cella(0, 0), "VKW 42 U");
    const auto& r = engine::vRisultati[0];
    EXPECT_NEAR(r.Pf, 45.7, 45.7 * 0.05);
    // The flow of the catalogue's 45.7 kW, corrected as the capacity is.
    auto k = frame::dbRefrigeratori.openQuery("SELECT kCorrPf FROM Condizionatori WHERE Cod = 'VKW42-43'");
    EXPECT_NEAR(r.qwCond, 45.7 * 0.86 / 5 * k.value("kCorrPf").toDouble(), 0.2);
    EXPECT_NEAR(r.PaTotale, 12 + 2.2 * 0.8, 0.051); // 16 kg/h humidifier, plug fans
    EXPECT_TRUE(ui->messaggi.empty());
}

// Version 2 with the electric heater: the row pick opens the VKW20's heaters
// and humidifiers under the grid; each pick recomputes the absorbed power
// from the rated one.
TEST_F(FrmCondizionatoriAcqua, HeaterAndHumidifierOfAChilledWaterUnit)
{
    auto& f = *form;
    versione(2);
    const auto& ris = engine::vRisultati[0];
    EXPECT_NEAR(ris.PaTotale, 1.0 + 6 + 9, 1e-4); // fans, humidifier, heater
    EXPECT_EQ(cella(0, 3), "16.0");
    EXPECT_EQ(cella(0, 6), "9.0");
    EXPECT_EQ(cella(0, 8), "8 kg/h");

    ASSERT_TRUE(batt().visible());
    ASSERT_TRUE(umid().visible());
    EXPECT_FALSE(f.lbNota->isVisibleTo(&f));
    ASSERT_EQ(batt().rows(), 4);
    EXPECT_EQ(batt().textMatrix(0, 0), "Modello");
    EXPECT_EQ(batt().textMatrix(0, 1), "Assorbimento [kW]");
    EXPECT_EQ(batt().textMatrix(1, 0), "BEVKW20-1");
    EXPECT_EQ(batt().textMatrix(3, 1), "13.5");
    ASSERT_EQ(umid().rows(), 4);
    EXPECT_EQ(umid().textMatrix(0, 0), "Umidificazione");
    EXPECT_EQ(umid().textMatrix(2, 0), "8 kg/h");
    EXPECT_EQ(umid().textMatrix(2, 1), "6.0");

    // The heater the row carries changes nothing.
    aircond::deltaBattEl = 0;
    scegli(batt(), 2);
    EXPECT_EQ(cella(0, 3), "16.0");
    EXPECT_EQ(aircond::deltaBattEl, 0);

    scegli(batt(), 3);
    EXPECT_EQ(cella(0, 3), "20.5");
    EXPECT_EQ(cella(0, 6), "13.5");
    EXPECT_FLOAT_EQ(aircond::deltaBattEl, 4.5f);
    EXPECT_FLOAT_EQ(ris.PotBattElScelta, 13.5f);

    scegli(umid(), 3);
    EXPECT_EQ(cella(0, 3), "23.5");
    EXPECT_EQ(cella(0, 8), "12 kg/h");
    EXPECT_EQ(ris.Umidificazione, "12 kg/h");
    EXPECT_FLOAT_EQ(aircond::deltaUmidificatore, 3);
    EXPECT_FLOAT_EQ(aircond::deltaUmidificatoreRiga(0), 3);

    // Back to the catalogue heater: the humidifier picked stays counted.
    scegli(batt(), 2);
    EXPECT_EQ(cella(0, 3), "19.0");
    EXPECT_EQ(cella(0, 6), "9.0");
    EXPECT_FLOAT_EQ(aircond::deltaBattElRiga(0), 0);

    // The heading row cannot be picked; a change of version hides both grids.
    scegli(umid(), 0);
    EXPECT_EQ(cella(0, 3), "19.0");
    f.optVers(0)->setValue(true);
    EXPECT_FALSE(umid().visible());
    EXPECT_FALSE(batt().visible());
    EXPECT_TRUE(ui->messaggi.empty());
}

// Which grid a row pick and the grid's focus open, by version.
TEST_F(FrmCondizionatoriAcqua, TheVersionDecidesWhichGridOpens)
{
    auto& f = *form;
    versione(1);
    EXPECT_TRUE(umid().visible());
    EXPECT_FALSE(batt().visible());
    EXPECT_EQ(umid().textMatrix(0, 0), "Modello");
    EXPECT_EQ(umid().textMatrix(1, 0), "BEVKW20-1");
    // In version 1 the heater list of GridUmid applies even the same heater.
    aircond::deltaBattEl = 7;
    scegli(umid(), 2);
    EXPECT_EQ(aircond::deltaBattEl, 0);
    scegli(umid(), 1);
    EXPECT_EQ(cella(0, 6), "4.5");
    EXPECT_EQ(cella(0, 3), platform::Regional::current().fixed(engine::vRisultati[0].PaTotale - 4.5, 1));

    versione(3);
    EXPECT_TRUE(umid().visible());
    EXPECT_FALSE(batt().visible());
    EXPECT_EQ(umid().textMatrix(0, 0), "Umidificazione");

    // Version 3: the focus event opens nothing; version 0: no grid, no note.
    umid().setVisible(false);
    f.flxResa_GotFocus();
    EXPECT_FALSE(umid().visible());
    versione(0);
    EXPECT_FALSE(umid().visible());
    EXPECT_FALSE(batt().visible());
    EXPECT_FALSE(f.lbNota->isVisibleTo(&f));

    // Version 2: the focus event reopens the humidifiers only.
    versione(2);
    umid().setVisible(false);
    batt().setVisible(false);
    f.flxResa_GotFocus();
    EXPECT_TRUE(umid().visible());
    EXPECT_FALSE(batt().visible());
    EXPECT_TRUE(ui->messaggi.empty());
}

// Water that stays above the indoor dew point removes no moisture: the row
// lists its whole capacity as sensible, and the supply air leaves with the
// moisture it came in with, whatever the separate factors of the series say
// (a wet coil keeps its latent load: TwentyKilowattsWithTenPerCentKeepsTheTwentyOnly).
TEST_F(FrmCondizionatoriAcqua, ADryCoilListsNoLatentLoad)
{
    auto& f = *form;
    f.txtCondizioni(0)->setText("5");
    f.txtCondizioni(1)->setText("10");
    f.txtCondizioni(10)->setText("20");
    f.txtCondizioni(12)->setText("40");
    f.optResa(2)->setValue(true);
    seleziona("4.5");
    ASSERT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
    ASSERT_GE(f.flxResa->grid().rows(), 1);
    ASSERT_EQ(engine::vCodRisultati[0], "VKW06-10");
    const auto& r = engine::vRisultati[0];
    EXPECT_GT(r.Pf, 4);
    EXPECT_DOUBLE_EQ(r.Ps, r.Pf);
    EXPECT_EQ(cella(0, 2), cella(0, 1));
    double ur = 40, xIn = 0;
    properties::psyEntalpia(20, properties::psyNonDato, ur, xIn);
    // The supply temperature is listed rounded; a latent load of Pf - Ps
    // would take 1.5 points of humidity off.
    EXPECT_NEAR(r.UrOutBatt, properties::psyUR_T_X(r.TbsOutBatt, xIn), 0.5);
    EXPECT_LT(r.TbsOutBatt, 20);
}

// Water that is to leave no colder than the room air enters cannot cool it:
// a model that would cool nothing is no result. With the high-temperature
// units on water 15 -> 20 °C, from rooms that the water cools to rooms it
// cannot: every listed model cools the air, and where none can the run
// lists nothing and says that no model meets the request.
TEST_F(FrmCondizionatoriAcqua, AModelThatCoolsNothingIsNotListed)
{
    auto& f = *form;
    f.optTip(5)->setValue(true);
    ASSERT_EQ(f.lstSerie->listCount(), 1) << f.lblCodSerie->caption();
    ASSERT_EQ(f.lstSerie->listText(0), "VKWT");
    const struct {
        const char* ambiente;
        bool elencati;
    } casi[] = {{"22", true}, {"20.1", true}, {"20", false}, {"19", false}, {"18", false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string("room ") + c.ambiente + " °C");
        f.lstSerie->setListIndex(0);
        f.txtPfnom->setText("");
        f.txtCondizioni(0)->setText("15");
        f.txtCondizioni(1)->setText("20");
        f.txtCondizioni(10)->setText(c.ambiente);
        f.txtCondizioni(12)->setText("50");
        ui->messaggi.clear();
        f.cmdSeleziona_Click();
        if (!c.elencati) {
            EXPECT_EQ(f.flxResa->grid().rows(), 0);
            EXPECT_EQ(ui->messaggi.size(), 1u);
            continue;
        }
        ASSERT_EQ(f.flxResa->grid().rows(), 6);
        for (int r = 0; r < 6; ++r) {
            EXPECT_GT(numero(r, 1), 0) << cella(r, 0);
            EXPECT_GT(engine::vRisultati[r].qwCond, 0) << cella(r, 0);
        }
        EXPECT_TRUE(ui->messaggi.empty());
    }
}

// Rooms just above the water outlet, capacities shown in tons: a model lists
// only what the grid shows as more than nothing; where none does, the run
// lists nothing and says so. At 0.1 K above the outlet VKW06 and VKW12 were
// listed at "0.0".
TEST_F(FrmCondizionatoriAcqua, ARowShowsMoreThanNothing)
{
    auto& f = *form;
    const auto umPrima = frame::umPotenza;
    frame::umPotenza = 0;
    for (const char* ambiente : {"12.1", "12.3", "13"}) {
        SCOPED_TRACE(std::string("room ") + ambiente + " °C");
        f.lstSerie->setListIndex(0);
        f.txtPfnom->setText("");
        f.txtCondizioni(0)->setText("7");
        f.txtCondizioni(1)->setText("12");
        f.txtCondizioni(10)->setText(ambiente);
        f.txtCondizioni(12)->setText("50");
        ui->messaggi.clear();
        f.cmdSeleziona_Click();
        const int righe = f.flxResa->grid().rows();
        EXPECT_EQ(ui->messaggi.size(), righe == 0 ? 1u : 0u);
        for (int r = 0; r < righe; ++r)
            EXPECT_GT(numero(r, 1), 0) << cella(r, 0) << ": " << cella(r, 1);
    }
    frame::umPotenza = umPrima;
}
