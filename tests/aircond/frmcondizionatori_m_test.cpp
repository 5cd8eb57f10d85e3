// The monoblock air-conditioner form over the shipped monoblock series:
// its set-up and series code, its unit types, and selections of the
// direct-expansion and chilled-water types with and without the hot-water coil.
#include "aircond/frmcondizionatori_m.h"

#include "engine/risultati.h"
#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "support/programma.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using aircond::frmCondizionatori_M;

namespace {

struct UiMonoblocco : platform::UiService {
    std::vector<std::string> messaggi;
    int beeps = 0;
    int msgBox(const platform::MessageRequest& m) override
    {
        messaggi.push_back(m.prompt);
        return platform::defaultAnswer(m.code);
    }
    void beep() override { ++beeps; }
};

class FrmCondizionatoriM : public ::testing::Test {
protected:
    void SetUp() override
    {
        regionale = platform::Regional::current();
        platform::Regional::setCurrent({'.', ','});
        ui = std::make_shared<UiMonoblocco>();
        platform::setUi(ui);
        programma.emplace(ORVISEL_APP_DIR);
        form = std::make_unique<frmCondizionatori_M>();
        form->load();
    }
    void TearDown() override
    {
        form.reset();
        programma.reset();
        platform::setUi(nullptr);
        platform::Regional::setCurrent(regionale);
    }
    // The form's only series, selected for `richiesta` kW.
    void seleziona(const char* serie, const char* richiesta)
    {
        ASSERT_EQ(form->lstSerie->listCount(), 1) << form->lblCodSerie->caption();
        ASSERT_EQ(form->lstSerie->listText(0), serie);
        form->lstSerie->setListIndex(0);
        form->txtPfnom->setText(richiesta);
        form->cmdSeleziona_Click();
    }
    std::string cella(int r, int c) const { return form->flxResa->grid().textMatrix(r, c); }

    platform::Regional regionale;
    std::shared_ptr<UiMonoblocco> ui;
    std::optional<ProgrammaAperto> programma;
    std::unique_ptr<frmCondizionatori_M> form;
};

} // namespace

TEST_F(FrmCondizionatoriM, LoadsWithItsSevenDigitCodeAndTypesFollow)
{
    auto& f = *form;
    EXPECT_EQ(f.lblCodSerie->caption(), "0026100");
    EXPECT_EQ(f.percResaCdz, 10);
    EXPECT_EQ(f.txtCondizioni(8)->valueText(), "35");
    EXPECT_EQ(f.txtCondizioni(6)->valueText(), "80");
    EXPECT_EQ(f.txtCondizioni(7)->valueText(), "70");
    EXPECT_FALSE(f.picCondensazione->isVisibleTo(&f));
    EXPECT_TRUE(f.chkAggiuntiva->isVisibleTo(&f));
    EXPECT_FALSE(f.txtCondizioni.has(19));
    EXPECT_EQ(f.caption(), "Condizionatori autonomi monoblocco");
    EXPECT_EQ(f.lstSerie->listText(0), "VMP");

    const struct {
        int tipo;
        const char *esterna, *codice, *serie;
    } casi[] = {{1, "35", "0126100", "VMV"}, {2, "46", "0226100", "VMS"}, {3, "46", "0326100", "VMI"}};
    for (const auto& c : casi) {
        f.optTip(c.tipo)->setValue(true);
        EXPECT_EQ(f.txtCondizioni(8)->valueText(), c.esterna);
        EXPECT_EQ(f.lblCodSerie->caption(), c.codice);
        EXPECT_EQ(f.lstSerie->listText(0), c.serie);
    }
    // Chilled water shows the water boxes; every change of a box beeps.
    EXPECT_TRUE(f.txtCondizioni(0)->isVisibleTo(&f));
    const int beeps = ui->beeps;
    f.txtCondizioni(0)->setText("6");
    EXPECT_EQ(ui->beeps, beeps + 1);
    // Discharge and version build the code.
    f.optTip(1)->setValue(true);
    f.optVent(2)->setValue(true);
    f.optVers(3)->setValue(true);
    EXPECT_EQ(f.lblCodSerie->caption(), "0126230");
    EXPECT_FALSE(f.txtCondizioni(0)->isVisibleTo(&f));
    EXPECT_TRUE(ui->messaggi.empty());
}

// The wall-hung unit in kW without display units: the margin keeps the
// model of the capacity asked; the absorbed power adds the fans; the
// hot-water coil is rated only when its box is checked.
TEST_F(FrmCondizionatoriM, DirectExpansionSelectionWithTheHotWaterCoil)
{
    auto& f = *form;
    f.optResa(2)->setValue(true);
    EXPECT_EQ(f.percResaCdz, 30);
    seleziona("VMP", "8");
    ASSERT_TRUE(ui->messaggi.empty()) << ui->messaggi[0];
    ASSERT_EQ(f.flxResa->grid().rows(), 1);
    EXPECT_EQ(engine::vCodRisultati[0], "VMP08-10");
    EXPECT_EQ(cella(0, 0), "VMP 08 Z C +VKT"); // no condenser code: no blank after the family
    const auto& r = engine::vRisultati[0];
    EXPECT_NEAR(r.Pf, 7.7, 7.7 * 0.15);
    EXPECT_GT(r.Te, 0);
    EXPECT_GT(r.Tc, 35);
    EXPECT_EQ(cella(0, 3), platform::Regional::current().fixed(r.Pa + 0.3 + 0.25, 1));
    EXPECT_EQ(cella(0, 6), "");
    EXPECT_EQ(cella(0, 7), "-");
    EXPECT_EQ(r.battAcqua, 0);
    EXPECT_EQ(r.PaTotale, 0); // the run leaves the accessory fields cleared

    f.chkAggiuntiva->setValue(1);
    EXPECT_TRUE(f.txtCondizioni(6)->isVisibleTo(&f));
    f.optVent(2)->setValue(true); // a new code keeps the coil's boxes
    EXPECT_TRUE(f.txtCondizioni(6)->isVisibleTo(&f));
    seleziona("VMP", "8");
    ASSERT_EQ(f.flxResa->grid().rows(), 1);
    EXPECT_EQ(engine::vCodRisultati[0], "VMP08-20");
    // Water 80 -> 70 °C heating air at 20 °C: several kW and a matching flow.
    EXPECT_GT(r.battAcqua, 5);
    EXPECT_EQ(cella(0, 6), platform::Regional::current().fixed(r.battAcqua, 1));
    EXPECT_NEAR(r.qwCondPDC, r.battAcqua * 860 / 10, r.battAcqua * 860 / 10 * 0.1);

    // No capacity asked: every ticked model; then 10 % around 5 % above the
    // 13's own capacity keeps the 13 alone.
    seleziona("VMP", "0");
    ASSERT_EQ(f.flxResa->grid().rows(), 2);
    EXPECT_EQ(engine::vCodRisultati[1], "VMP13-20");
    const double pf13 = engine::vRisultati[1].Pf;
    f.optResa(0)->setValue(true);
    seleziona("VMP", platform::Regional::current().fixed(pf13 * 1.05, 2).c_str());
    ASSERT_EQ(f.flxResa->grid().rows(), 1);
    EXPECT_EQ(engine::vCodRisultati[0], "VMP13-20");
}

// The indoor unit of the Solvarin line is a chilled-water unit: a blank
// outlet box rates the nominal water flow.
TEST_F(FrmCondizionatoriM, IndoorSolvarinUnitIsRatedOnChilledWater)
{
    auto& f = *form;
    f.optTip(3)->setValue(true);
    f.txtCondizioni(1)->setText("");
    f.txtCondizioni(10)->setText("24"); // the nominal indoor air
    seleziona("VMI", "12.5");
    ASSERT_TRUE(ui->messaggi.empty()) << ui->messaggi[0];
    ASSERT_EQ(f.flxResa->grid().rows(), 1);
    EXPECT_EQ(engine::vCodRisultati[0], "VMI12-10");
    const auto& r = engine::vRisultati[0];
    EXPECT_NEAR(r.Pf, 12.5, 12.5 * 0.1);
    EXPECT_NEAR(r.qwCond, 13.4 * 0.86 / 5, 0.1); // the flow of the catalogue's 13.4 kW, m³/h
    EXPECT_LT(r.Ps, r.Pf);
}

// As on the standard form, a text the capacity box refuses starts no run:
// it is said naming the box, not rated as a capacity it is not.
TEST_F(FrmCondizionatoriM, ARefusedCapacityIsSaidAndRatesNothing)
{
    for (const char* t : {"9,5", "1,2", "5 kW"}) {
        ui->messaggi.clear();
        seleziona("VMP", t);
        ASSERT_EQ(ui->messaggi.size(), 1u) << t;
        EXPECT_NE(ui->messaggi[0].find(form->lblPfnom->caption()), std::string::npos) << ui->messaggi[0];
        EXPECT_EQ(form->flxResa->grid().rows(), 0) << t;
    }
}

// At the catalogue's own conditions (indoor air 24 °C / 50 %, outdoor air
// 35 °C, chilled water 7 -> 12 °C, hot water 80 -> 60 °C) every model of
// every unit type lists its catalogue figures: the total and sensible
// capacity, and the hot-water coil's capacity, as calibrated.
TEST_F(FrmCondizionatoriM, TheCatalogueConditionsListTheCatalogueFigures)
{
    auto& f = *form;
    const char* serie[] = {"VMP", "VMV", "VMS", "VMI"};
    int confronti = 0;
    for (int tipo = 0; tipo < 4; ++tipo) {
        SCOPED_TRACE(serie[tipo]);
        f.optTip(tipo)->setValue(true);
        f.chkAggiuntiva->setValue(1);
        for (const auto& [box, valore] : {std::pair{6, "80"}, {7, "60"}, {8, "35"}, {10, "24"}, {11, "24"}, {12, "50"}})
            f.txtCondizioni(box)->setText(valore);
        if (tipo == 3) {
            f.txtCondizioni(0)->setText("7");
            f.txtCondizioni(1)->setText("12");
        }
        seleziona(serie[tipo], "0");
        ASSERT_TRUE(ui->messaggi.empty()) << ui->messaggi[0];
        const int righe = f.flxResa->grid().rows();
        ASSERT_GT(righe, 0);
        for (int i = 0; i < righe; ++i) {
            const std::string cod = engine::vCodRisultati[i];
            const auto& r = engine::vRisultati[i];
            auto rs = frame::dbRefrigeratori.openQuery("SELECT PfNom, PsNom, PtAggNom FROM Condizionatori WHERE Cod = ?",
                                                       {cod});
            ASSERT_FALSE(rs.eof()) << cod;
            for (const auto& [campo, listata] :
                 {std::pair{"PfNom", r.Pf}, {"PsNom", r.Ps}, {"PtAggNom", r.battAcqua}}) {
                const double catalogo = frame::leggiCampoNumero(rs, campo);
                if (catalogo <= 0)
                    continue;
                EXPECT_NEAR(listata, catalogo, 0.01 * catalogo) << cod << " " << campo;
                ++confronti;
            }
        }
    }
    EXPECT_GT(confronti, 20);
}
