// The data sheet of a position of each shipped series, from a selection on
// the real air-conditioner form through the save and print commands: every
// line it prints carries a value and the unit that value is in.
#include "aircond/frmcondizionatori.h"

#include "engine/risultati.h"
#include "frame/core/globals.h"
#include "frame/core/mod_units.h"
#include "frame/core/readers.h"
#include "offers/frmprint.h"
#include "offers/modofferte.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "platform/dao/database.h"
#include "platform/report/renderer.h"
#include "platform/report/reportviewer.h"
#include "properties/modfluidi.h"
#include "support/messaggiregistrati.h"
#include "support/programma.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

using aircond::frmCondizionatori;
namespace fs = std::filesystem;

namespace {

class SchedeSerie : public ::testing::Test {
protected:
    void SetUp() override
    {
        copiaProgramma(dir.path());
        regionale = platform::Regional::current();
        platform::Regional::setCurrent({',', '.'});
        ui = std::make_shared<MessaggiRegistrati>();
        platform::setUi(ui);
        offers::frmPrint::setModalRunner([this](offers::frmPrint& f) { documento = f.crViewer1->document(); });
        frame::linguaCorrente = frame::linguaStampa = 1;
        programma.emplace(dir.path().string());
        frame::umPortataAria = frame::umPerditaAria = frame::umVelocita = 1;
    }
    void TearDown() override
    {
        form.reset();
        offers::frmPrint::setModalRunner(nullptr);
        offers::chiudiOfferte(true);
        programma.reset();
        frame::umPortataAria = frame::umPerditaAria = frame::umVelocita = 0;
        frame::filtroCondAria1 = frame::filtroAcquaRef1 = false;
        platform::setUi(nullptr);
        platform::Regional::setCurrent(regionale);
    }

    // Opens the form in a mode, lets `opzioni` set it up, selects `serie` at
    // `richiesta` kW, saves the first row and prints it.
    void scheda(bool acquaRefrigerata, const std::string& serie, const char* richiesta,
                const std::function<void(frmCondizionatori&)>& opzioni)
    {
        frame::filtroCondAria1 = !acquaRefrigerata;
        frame::filtroAcquaRef1 = acquaRefrigerata;
        form = std::make_unique<frmCondizionatori>();
        (acquaRefrigerata ? form->BelvantaAcquaRef : form->BelvantaAria) = true;
        form->load();
        opzioni(*form);
        bool trovata = false;
        for (int i = 0; i < form->lstSerie->listCount(); ++i)
            if (form->lstSerie->listText(i) == serie) {
                form->lstSerie->setListIndex(i);
                trovata = true;
            }
        ASSERT_TRUE(trovata) << serie << " for " << form->lblCodSerie->caption();
        form->txtPfnom->setText(richiesta);
        form->cmdSeleziona_Click();
        ASSERT_GE(form->flxResa->grid().rows(), 1) << serie;
        form->flxResa->grid().setRow(0);
        form->flxResa->grid().click();
        form->cmbOfferte->setEditText("PROVA");
        form->cmbPosizioni->setEditText(QString::fromStdString(serie));
        form->cmdSalvaOfferta_Click();
        form->cmdStampa_Click();
        ASSERT_TRUE(ui->messaggi.empty()) << ui->messaggi.front();
        ASSERT_FALSE(documento.pages.empty());
        testi = documento.texts();
        // Set ORVISEL_SCHEDE to a folder to look at the sheets.
        if (const char* cartella = std::getenv("ORVISEL_SCHEDE"))
            platform::report::writePdf(documento, (fs::path(cartella) / (serie + ".pdf")).string());
    }

    bool mostra(const std::string& cercato) const
    {
        return std::any_of(testi.begin(), testi.end(),
                           [&](const std::string& t) { return t.find(cercato) != std::string::npos; });
    }
    // The value printed on the line after label `etichetta`.
    std::string valore(const std::string& etichetta) const
    {
        const auto it = std::find(testi.begin(), testi.end(), etichetta);
        return it == testi.end() || it + 1 == testi.end() ? std::string() : *(it + 1);
    }

    static bool finisceCon(const std::string& s, const std::string& fine)
    {
        return s.size() >= fine.size() && s.compare(s.size() - fine.size(), fine.size(), fine) == 0;
    }

    TempFolder dir;
    platform::Regional regionale;
    std::shared_ptr<MessaggiRegistrati> ui;
    std::optional<ProgrammaAperto> programma;
    std::unique_ptr<frmCondizionatori> form;
    platform::report::RenderedDocument documento;
    std::vector<std::string> testi;
};

} // namespace

// An air-cooled unit: its outdoor air, its refrigerant circuit, no water
// and none of the conditions its form does not ask for.
TEST_F(SchedeSerie, Vka)
{
    scheda(false, "VKA", "9,3", [](frmCondizionatori&) {});
    EXPECT_TRUE(mostra("Compressors: INVERTER"));
    EXPECT_TRUE(mostra("Refrigerant: R410A"));
    EXPECT_EQ(valore("Outdoor air, cooling"), "35,0 [°C]");
    EXPECT_EQ(valore("Room air, cooling"), "24,0 [°C]");
    EXPECT_EQ(valore("Total cooling capacity"), form->flxResa->grid().textMatrix(0, 1) + "0 [kW]");
    for (const char* assente : {"Fluid", "heating", "water", "Water"})
        EXPECT_FALSE(mostra(assente)) << assente;
    EXPECT_TRUE(mostra("No accessories"));
    // One compressor, indoor and condenser fans of the catalogue.
    EXPECT_EQ(valore("Full load power input (FLI)"), "5,20 [kW]");
    EXPECT_EQ(valore("Full load current (FLA)"), "9,7 A");
    EXPECT_EQ(valore("Starting current (SA)"), "48,1 A");
    EXPECT_EQ(valore("Unit list price"), "9750 EUR");
    EXPECT_TRUE(mostra("Refrigerant circuit"));
}

TEST_F(SchedeSerie, Vkb)
{
    scheda(false, "VKB", "40", [](frmCondizionatori& f) {
        f.OptTipoFan(0)->setValue(true);
        f.optCompr(0)->setValue(true);
    });
    EXPECT_TRUE(mostra("Compressors: SCROLL"));
    EXPECT_TRUE(mostra("Refrigerant: R410A"));
    EXPECT_EQ(valore("Outdoor air, cooling"), "35,0 [°C]");
    EXPECT_FALSE(mostra("Water"));
    EXPECT_EQ(valore("Full load current (FLA)"), "38,5 A");
}

TEST_F(SchedeSerie, VkcR407C)
{
    scheda(false, "VKC", "13", [](frmCondizionatori& f) {
        f.optRefr(2)->setValue(true);
        f.OptTipoFan(0)->setValue(true);
        f.optCompr(0)->setValue(true);
    });
    EXPECT_TRUE(mostra("Refrigerant: R407C"));
    EXPECT_TRUE(mostra("charged with R407C"));
    EXPECT_EQ(valore("Full load current (FLA)"), "12,0 A");
}

// A unit for the customer's condenser, VKR06 (one SCA065): its compressor's
// maximum input, 2.54 kW at evaporating 15 / condensing 60 °C times 1.15 =
// 2.92 kW, at 400 V and 0.85 (5.0 A, 30 A locked rotor), and its indoor
// fans, 0.25 kW and 0.46 A; no condenser fans.
TEST_F(SchedeSerie, VkrForTheCustomersCondenser)
{
    scheda(false, "VKR", "", [](frmCondizionatori& f) {
        f.optCondensazione(3)->setValue(true);
        f.txtCondizioni(18)->setText("45");
    });
    EXPECT_EQ(valore("Full load power input (FLI)"), "3,20 [kW]");
    EXPECT_EQ(valore("Full load current (FLA)"), "5,5 A");
    EXPECT_EQ(valore("Starting current (SA)"), "30,5 A");
}

// Every unit with compressors carries their electrical data: a maximum input,
// its running current at 400 V and a starting current some times larger.
TEST_F(SchedeSerie, EveryUnitWithCompressorsHasItsElectricalData)
{
    auto rs = frame::dbRefrigeratori.openQuery("SELECT * FROM Condizionatori WHERE NCompr1 > 0");
    int unita = 0;
    for (; !rs.eof(); rs.moveNext(), ++unita) {
        SCOPED_TRACE(frame::leggiCampoTesto(rs, "Cod"));
        const double pMax = frame::leggiCampoNumero(rs, "PotMaxAssCompr");
        const double iMax = frame::leggiCampoNumero(rs, "IMaxAssCompr");
        EXPECT_GT(pMax, 0);
        EXPECT_NEAR(iMax, pMax * 1000 / (1.7320508 * 400 * 0.85), 0.06);
        EXPECT_GE(frame::leggiCampoNumero(rs, "ISpuntoCompr"), 5 * iMax);
        EXPECT_GT(frame::leggiCampoNumero(rs, "InVenttotIndoor"), 0);
    }
    EXPECT_GT(unita, 100);
}

// A chilled-water unit: its chilled water and fluid, its hot-water coil with
// that coil's own water and fluid; no compressor, refrigerant or condenser.
TEST_F(SchedeSerie, VkwChilledWater)
{
    scheda(true, "VKW", "20", [](frmCondizionatori& f) {
        f.optVers(1)->setValue(true);
        f.OptAcc(1)->setValue(true);
        f.cmbFluidi->setListIndex(2);
    });
    for (const char* assente : {"Compressor", "Refrigerant:", "Condenser", "Outdoor air", "No accessories"})
        EXPECT_FALSE(mostra(assente)) << assente;
    EXPECT_EQ(valore("Chilled water in"), "7,0 [°C]");
    EXPECT_EQ(valore("Chilled water out"), "12,0 [°C]");
    EXPECT_EQ(valore("Fluid"), "Water");
    EXPECT_EQ(valore("Room air, heating"), "20,0 [°C]");
    EXPECT_NE(valore("Hot-water coil water, in / out").find(" / "), std::string::npos);
    const std::string glicole = form->cmbFluidi->listText(2);
    ASSERT_NE(glicole, "Water");
    EXPECT_EQ(valore("Hot-water coil fluid"), glicole);
    EXPECT_EQ(valore("Hot-water coil"), glicole);
    EXPECT_TRUE(mostra("Chilled-water coil"));
    EXPECT_FALSE(mostra("Refrigerant circuit"));
    EXPECT_TRUE(finisceCon(valore("Chilled water flow"), " [l/s]"));
    EXPECT_TRUE(finisceCon(valore("Chilled water pressure drop"), " [kPa]"));
}

// Pressure drops are stored in kPa whatever unit the user shows them in;
// a humidifier without a description prints its power alone.
TEST_F(SchedeSerie, VkwInFahrenheitAndFeetOfWater)
{
    frame::umTemperatura = frame::umPerditaLiquido = 0;
    scheda(true, "VKW", "20", [](frmCondizionatori& f) {
        f.optVers(2)->setValue(true);
        f.OptAcc(0)->setValue(true);
    });
    EXPECT_EQ(valore("Room air, cooling"), "75,2 [°F]");
    EXPECT_TRUE(finisceCon(valore("Chilled water pressure drop"), " [kPa]")) << valore("Chilled water pressure drop");
    const std::string umidificatore = valore("Humidifier");
    EXPECT_FALSE(umidificatore.empty());
    EXPECT_NE(umidificatore.front(), '-');
    EXPECT_FALSE(mostra("No accessories"));
}
