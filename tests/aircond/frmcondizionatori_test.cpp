#include "aircond/frmcondizionatori.h"
#include "aircond/valoriofferta.h"
#include "didascalie.h"

#include "engine/risultati.h"
#include "frame/core/clsutilities.h"
#include "frame/core/globals.h"
#include "frame/core/messaggi.h"
#include "frame/core/mod_units.h"
#include "platform/basic/regional.h"
#include "platform/basic/settings.h"
#include "platform/basic/ui.h"
#include "platform/dao/database.h"
#include "properties/modfluidi.h"
#include "platform/forms/application.h"
#include "support/boxannotati.h"
#include "support/programma.h"
#include "support/tempfolder.h"
#include "support/terminazione.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>

using aircond::frmCondizionatori;

namespace {

// Message boxes answered at once and recorded; the hourglass counted, and
// whether it was on while each message waited.
struct UiProva : platform::UiService {
    std::vector<platform::MessageRequest> messaggi;
    std::vector<bool> clessidraAlMessaggio;
    int clessidre = 0;
    int accese = 0;
    int msgBox(const platform::MessageRequest& m) override
    {
        messaggi.push_back(m);
        clessidraAlMessaggio.push_back(accese > 0);
        return platform::defaultAnswer(m.code);
    }
    void setBusy(bool on) override
    {
        clessidre += on ? 1 : 0;
        accese += on ? 1 : (accese > 0 ? -1 : 0);
    }
};

enum class Modo { Aria, Acqua, AcquaRef };

// The shipped program folder, opened as the main menu opens it, with the
// units in °C and kW unless a test asks otherwise.
class FrmCondizionatori : public ::testing::Test {
protected:
    void SetUp() override
    {
        regionale = platform::Regional::current();
        platform::Regional::setCurrent({'.', ','});
        ui = std::make_shared<UiProva>();
        platform::setUi(ui);
        programma.emplace(ORVISEL_APP_DIR);
    }
    void TearDown() override
    {
        form.reset();
        programma.reset();
        platform::setUi(nullptr);
        platform::Regional::setCurrent(regionale);
    }

    frmCondizionatori& apri(Modo m)
    {
        form = std::make_unique<frmCondizionatori>();
        form->BelvantaAria = m == Modo::Aria;
        form->BelvantaAcqua = m == Modo::Acqua;
        form->BelvantaAcquaRef = m == Modo::AcquaRef;
        form->load();
        return *form;
    }

    std::set<int> boxVisibili() const
    {
        std::set<int> v;
        for (auto& [i, t] : form->txtCondizioni.items())
            if (!t->isHidden())
                v.insert(i);
        return v;
    }

    void scegliSerie(const std::string& nome)
    {
        for (int i = 0; i < form->lstSerie->listCount(); ++i)
            if (form->lstSerie->listText(i) == nome)
                form->lstSerie->setListIndex(i);
    }

    std::string cella(int r, int c) const { return form->flxResa->grid().textMatrix(r, c); }

    platform::Regional regionale;
    std::shared_ptr<UiProva> ui;
    std::optional<ProgrammaAperto> programma;
    std::unique_ptr<frmCondizionatori> form;
};

TEST_F(FrmCondizionatori, EachModeOpensWithItsSeriesCodeTypesAndMask)
{
    struct Caso {
        Modo modo;
        const char* codice;
        std::set<int> tipi;
        std::set<int> boxes;
    } casi[] = {
        {Modo::Aria, "00463001", {0}, {8, 10, 12}},
        {Modo::Acqua, "41463000", {1, 2, 4}, {10, 12, 14, 15}},
        {Modo::AcquaRef, "43361000", {3, 5}, {0, 1, 10, 12}},
    };
    for (const auto& c : casi) {
        auto& f = apri(c.modo);
        EXPECT_EQ(f.lblCodSerie->caption(), c.codice);
        EXPECT_EQ(f.GetCodSerie(), c.codice);
        std::set<int> tipi;
        for (auto& [i, o] : f.optTip.items())
            if (!o->isHidden())
                tipi.insert(i);
        EXPECT_EQ(tipi, c.tipi) << c.codice;
        EXPECT_EQ(boxVisibili(), c.boxes) << c.codice;
        EXPECT_EQ(f.objectName(), "frmCondizionatori");
        EXPECT_EQ(f.caption(), "Condizionatori autonomi"); // screen texts of language 0
        EXPECT_TRUE(f.picDati->isHidden());                // an agent does not see the temperatures
    }
    // Water mode: the inverter is hidden, plug fan with scroll.
    auto& f = apri(Modo::Acqua);
    EXPECT_TRUE(f.optCompr(1)->isHidden());
    EXPECT_TRUE(f.OptTipoFan(1)->value());
    EXPECT_TRUE(f.optCompr(0)->value());
    EXPECT_EQ(f.txtCondizioni(14)->text(), "30.0");
    EXPECT_EQ(f.txtCondizioni(15)->text(), "35.0");
}

TEST_F(FrmCondizionatori, InternalLevelsSeeTheTechnicalPanelAndEnglishTextsApply)
{
    for (const char* livello : {"INTERNO", "INTERNO1"}) {
        frame::livelloUtente = livello;
        EXPECT_FALSE(apri(Modo::Aria).picDati->isHidden()) << livello;
    }
    frame::livelloUtente = "";
    EXPECT_TRUE(apri(Modo::Aria).picDati->isHidden());
    frame::linguaCorrente = 1;
    auto& f = apri(Modo::Aria);
    EXPECT_EQ(f.caption(), "Packaged air conditioners");
    EXPECT_EQ(f.Label3->caption(), "Indoor air D.B. [°C] / R.H. [%]");
}

TEST_F(FrmCondizionatori, OptionClicksRebuildTheCode)
{
    auto& f = apri(Modo::Aria);
    // Digit 5: discharge plus 2 for the plug fan; the fan and compressor rules.
    f.OptTipoFan(0)->setValue(true); // centrifugal checks SCROLL
    EXPECT_TRUE(f.optCompr(0)->value());
    EXPECT_EQ(f.lblCodSerie->caption(), "00461000");
    f.optVent(2)->setValue(true);
    EXPECT_EQ(f.lblCodSerie->caption(), "00462000");
    f.optCompr(1)->setValue(true); // inverter checks the plug fan
    EXPECT_TRUE(f.OptTipoFan(1)->value());
    EXPECT_EQ(f.lblCodSerie->caption(), "00464001");
    f.optCompr(0)->setValue(true); // plug fan with scroll stays reachable
    EXPECT_EQ(f.lblCodSerie->caption(), "00464000");

    // Version rules: the heater becomes the additional coil, flags follow.
    f.optVers(1)->setValue(true);
    EXPECT_EQ(f.lblCodSerie->caption(), "00464100");
    EXPECT_TRUE(f.OptAcc(0)->value());
    EXPECT_TRUE(f.OptAcc(0)->isEnabled());
    EXPECT_TRUE(aircond::conRiscaldamento);
    EXPECT_FALSE(aircond::conUmidificazione);
    EXPECT_TRUE(f.lbNota->isHidden()); // no row yet to click
    f.optVers(3)->setValue(true);
    EXPECT_TRUE(f.OptAcc(3)->value());
    EXPECT_FALSE(f.OptAcc(0)->isEnabled());
    EXPECT_FALSE(aircond::conRiscaldamento);
    EXPECT_TRUE(aircond::conUmidificazione);
    f.optVers(0)->setValue(true);
    EXPECT_TRUE(f.lbNota->isHidden());

    // Remote condensers: 5 and 6 write 46 °C outdoors and empty the models.
    f.lblCodSerie->setCaption("00463001");
    scegliSerie("VKA");
    ASSERT_GT(f.lstModelli->listCount(), 0);
    f.optCondensazione(5)->setValue(true);
    EXPECT_EQ(f.txtCondizioni(8)->text(), "46.0");
    EXPECT_EQ(f.lblCodSerie->caption(), "50464000");
    f.optCondensazione(1)->setValue(true);
    EXPECT_EQ(f.txtCondizioni(8)->text(), "35.0");
    EXPECT_EQ(f.lstModelli->listCount(), 0);

    // Another type checks "nessuno"; back to type 0 gives "A cura cliente".
    f.optTip(1)->setValue(true);
    EXPECT_EQ(f.lblCodSerie->caption().substr(0, 2), "41");
    f.optTip(0)->setValue(true);
    EXPECT_EQ(f.lblCodSerie->caption().substr(0, 2), "30");
    EXPECT_EQ(boxVisibili(), (std::set<int>{8, 10, 12, 18})); // the customer's condenser: condensing temperature
}

TEST_F(FrmCondizionatori, ChilledWaterTypesAndTheMargin)
{
    auto& f = apri(Modo::AcquaRef);
    EXPECT_TRUE(f.optRefr(3)->value());
    EXPECT_FALSE(f.optRefr(4)->isEnabled());
    f.optTip(5)->setValue(true); // keeps H2O
    EXPECT_TRUE(f.optRefr(3)->value());
    EXPECT_EQ(f.txtCondizioni(0)->text(), "13.0");
    f.optTip(1)->setValue(true); // water-cooled: R410A checked and enabled again
    EXPECT_TRUE(f.optRefr(4)->value());
    EXPECT_TRUE(f.optRefr(4)->isEnabled());

    EXPECT_EQ(f.percResaCdz, 10);
    f.optResa(2)->setValue(true);
    EXPECT_EQ(f.percResaCdz, 30);
    EXPECT_FLOAT_EQ(f.getpercresa(), 0.3f);
}

TEST_F(FrmCondizionatori, AdditionalCoilInputsOverrideTheMask)
{
    auto& w = apri(Modo::AcquaRef);
    w.optVers(1)->setValue(true);
    w.OptAcc(1)->setValue(true); // hot-water coil
    EXPECT_TRUE(boxVisibili().count(6) && boxVisibili().count(7) && boxVisibili().count(11));
    EXPECT_FALSE(w.cmbFluidi->isHidden());
    w.optVent(2)->setValue(true); // a new code: the coil's inputs stay
    EXPECT_TRUE(w.OptAcc(1)->value());
    EXPECT_TRUE(boxVisibili().count(6) && boxVisibili().count(7) && boxVisibili().count(11));

    auto& f = apri(Modo::Aria);
    f.optVers(1)->setValue(true);
    scegliSerie("VKA");
    f.OptAcc(2)->setValue(true); // hot gas, checked from code: box 11 only, models emptied
    EXPECT_FALSE(boxVisibili().count(6) || boxVisibili().count(7));
    EXPECT_TRUE(boxVisibili().count(11));
    EXPECT_EQ(f.lstModelli->listCount(), 0);
    f.OptAcc(0)->setValue(true);
    EXPECT_FALSE(boxVisibili().count(6) || boxVisibili().count(7) || boxVisibili().count(11));

    f.AttivaBatGas(true);
    EXPECT_FALSE(f.txtCondizioni(19)->isHidden());
    EXPECT_FALSE(f.txtCondizioni(19)->isEnabled());

    f.AttivaBatGas(false);

    // A code the catalogue has no mask for hides boxes 0 to 17, not 18.
    f.txtCondizioni(18)->show();
    f.lblCodSerie->setCaption("99999999");
    EXPECT_EQ(boxVisibili(), (std::set<int>{18}));
    EXPECT_EQ(f.lstSerie->listCount(), 0);
}

TEST_F(FrmCondizionatori, SeriesPickListsItsModelsAllTicked)
{
    auto& f = apri(Modo::Aria);
    ASSERT_EQ(f.lstSerie->listCount(), 1);
    EXPECT_EQ(f.lstSerie->listText(0), "VKA");
    scegliSerie("VKA");
    ASSERT_EQ(f.lstModelli->listCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(f.lstModelli->selected(i));
    EXPECT_EQ(f.lstModelli->listText(0), "06");
    EXPECT_EQ(f.lstModelli->listIndex(), 0);
    f.cmdNoModelli_Click();
    EXPECT_FALSE(f.lstModelli->selected(2));
    f.cmdSiModelli_Click();
    EXPECT_TRUE(f.lstModelli->selected(2));

    // The same pick with the mouse: the models follow the selection.
    f.lstModelli->clear();
    f.lstSerie->clearSelection();
    f.lstSerie->setCurrentRow(-1);
    f.show();
    QTest::mouseClick(f.lstSerie->viewport(), Qt::LeftButton, {},
                      f.lstSerie->visualItemRect(f.lstSerie->item(0)).center());
    EXPECT_EQ(f.lstModelli->listCount(), 5);
}

TEST_F(FrmCondizionatori, DisplayUnitsRoundTrip)
{
    frame::umTemperatura = 0; // °F
    auto& f = apri(Modo::Aria);
    EXPECT_EQ(f.txtCondizioni(8)->text(), "95.0");
    EXPECT_DOUBLE_EQ(f.get_TaEsterna(), 35.0);
    EXPECT_EQ(f.txtCondizioni(12)->text(), "50");
    EXPECT_DOUBLE_EQ(f.get_UREsternaPDC(), 90.0);
    EXPECT_NE(f.Label2->caption().find("[°F]"), std::string::npos);
    f.txtCondizioni(10)->setText("75.27");
    EXPECT_NEAR(f.get_TaInterna(), 24.0, 1e-4); // (75.27 - 32) * 5 / 9 = 24.04, one decimal
    f.unload();
    EXPECT_EQ(f.txtCondizioni(8)->text(), "35");

    frame::umTemperatura = 1;
    auto& c = apri(Modo::Aria);
    EXPECT_EQ(c.txtCondizioni(8)->text(), "35.0");
    c.txtCondizioni(10)->setText("24.46");
    EXPECT_NEAR(c.get_TaInterna(), 24.5, 1e-4);
    // Humidity above 100 comes back to 100 when any box takes the focus.
    c.txtCondizioni(12)->setText("120");
    c.txtCondizioni_GotFocus(8);
    EXPECT_EQ(c.txtCondizioni(12)->text(), "100");
}

TEST_F(FrmCondizionatori, SelectionKeepsTheModelsWithinTheMargin)
{
    auto& f = apri(Modo::Aria);
    scegliSerie("VKA");
    // Without a required capacity only the ticked models are rated.
    f.cmdNoModelli_Click();
    f.lstModelli->setSelected(2, true); // model 10
    f.txtPfnom->setText("");
    f.cmdSeleziona_Click();
    ASSERT_EQ(f.flxResa->grid().rows(), 1);
    EXPECT_EQ(engine::vCodRisultati[0], "VKA10");
    EXPECT_EQ(cella(0, 7), "-");
    EXPECT_GT(ui->clessidre, 0);
    const double pf = std::stod(cella(0, 1));
    EXPECT_NEAR(pf, 9.3, 9.3 * 0.15); // the catalogue's nominal capacity, within the engine's tolerance

    // With that capacity required, the neighbours (20 % and more away) drop out.
    f.txtPfnom->setText(QString::number(pf));
    f.cmdSeleziona_Click();
    ASSERT_EQ(f.flxResa->grid().rows(), 1) << cella(0, 0);
    EXPECT_EQ(engine::vCodRisultati[0], "VKA10");
    EXPECT_EQ(cella(0, 0).rfind("VKA 10", 0), 0u) << cella(0, 0);
    EXPECT_EQ(cella(0, 7), "0");
    EXPECT_EQ(cella(0, 4), "-");
    EXPECT_EQ(cella(0, 5), "-");
    EXPECT_EQ(cella(0, 8), "-");
    const auto& r = engine::vRisultati[0];
    EXPECT_EQ(r.Serie, "VKA");
    EXPECT_EQ(r.Modello, "10");
    EXPECT_GT(r.Ps, 0);
    EXPECT_LE(r.Ps, r.Pf);
    EXPECT_GT(r.Te, 0);
    EXPECT_GT(r.Tc, r.Te);
    EXPECT_LT(r.TbsOutBatt, 24);
    EXPECT_LE(r.UrOutBatt, 98);
    EXPECT_EQ(r.TipoCompr, "INVERTER");
    EXPECT_EQ(r.FlussoAria, "V");
    // PaTotale of cooling only: the indoor fans and the compressors.
    EXPECT_NEAR(r.PaTotale, r.Pa + 0.37, 0.051);
    EXPECT_EQ(cella(0, 3), platform::Regional::current().fixed(r.PaTotale, 1));
    // The pick shows the row's temperatures with one decimal.
    EXPECT_EQ(f.lbRis(0)->caption(), platform::Regional::current().fixed(r.Te, 1));
    EXPECT_EQ(f.lbRis(1)->caption(), platform::Regional::current().fixed(r.Tc, 1));
    EXPECT_EQ(f.lbRis(2)->caption(), "");
    EXPECT_EQ(f.flxResa->grid().colSel(), 8);

    // A 30 % margin takes more of the series.
    f.optResa(2)->setValue(true);
    f.txtPfnom->setText("8.5");
    f.cmdSeleziona_Click();
    EXPECT_GE(f.flxResa->grid().rows(), 2);
    EXPECT_TRUE(ui->messaggi.empty());
}

TEST_F(FrmCondizionatori, GridColumnsFollowTheirHeadings)
{
    auto& f = apri(Modo::Aria);
    // Series and dehumidification wide enough for a remote condenser's name and "Dehum [kg/h]".
    const int larghezze[] = {2280, 480, 480, 480, 480, 480, 600, 300, 765};
    const auto& g = f.flxResa->grid();
    ASSERT_EQ(g.cols(), 9);
    EXPECT_EQ(g.rows(), 0);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(g.colWidth(i), larghezze[i]) << i;
        EXPECT_EQ(g.colAlignment(i), i == 0 ? 1 : 4) << i;
    }
    // Version 1 with the electric heater: the heading names the heater and its unit.
    f.optVers(1)->setValue(true);
    f.lblCodSerie->setCaption("00463001"); // the shipped series is of version 0
    scegliSerie("VKA");
    f.txtPfnom->setText("9.3");
    f.cmdSeleziona_Click();
    ASSERT_GE(g.rows(), 1);
    EXPECT_EQ(f.Titolo(6)->caption(), "Elett. [kW]");
    EXPECT_FALSE(g.textMatrix(0, 6).empty());
    EXPECT_EQ(aircond::deltaBattElRiga(0), 0.0f);

    // In tons the heading and cell follow the unit, and the unpicked heater
    // still differs by nothing from the catalogue's.
    frame::umPotenza = 0;
    f.txtPfnom->setText("2.6");
    f.cmdSeleziona_Click();
    ASSERT_GE(g.rows(), 1);
    EXPECT_EQ(f.Titolo(6)->caption(), "Elett. [Ton]");
    EXPECT_EQ(aircond::deltaBattElRiga(0), 0.0f);
}

TEST_F(FrmCondizionatori, BadInputStopsTheRunWithAMessage)
{
    auto& f = apri(Modo::Aria);
    scegliSerie("VKA");
    f.txtPfnom->setText("9.3");
    f.txtCondizioni(8)->setText("abc");
    f.cmdSeleziona_Click();
    ASSERT_EQ(ui->messaggi.size(), 1u);
    EXPECT_NE(ui->messaggi[0].prompt.find("T.aria esterna"), std::string::npos);
    EXPECT_EQ(f.flxResa->grid().rows(), 0);

    f.txtCondizioni(8)->setText("35");
    f.txtPfnom->setText("9,x");
    f.cmdSeleziona_Click();
    EXPECT_EQ(ui->messaggi.size(), 2u);

    // Chilled water entering and leaving at the same temperature.
    auto& r = apri(Modo::AcquaRef);
    r.txtCondizioni(0)->setText("7");
    r.txtCondizioni(1)->setText("7");
    r.cmdSeleziona_Click();
    ASSERT_EQ(ui->messaggi.size(), 3u);
    EXPECT_NE(ui->messaggi[2].prompt.find("diversa"), std::string::npos);

    // Condenser water entering and leaving at the same temperature.
    auto& w = apri(Modo::Acqua);
    w.txtPfnom->setText("20");
    w.txtCondizioni(14)->setText("30");
    w.txtCondizioni(15)->setText("30");
    w.cmdSeleziona_Click();
    ASSERT_EQ(ui->messaggi.size(), 4u);
    EXPECT_NE(ui->messaggi[3].prompt.find("diversa"), std::string::npos);

    // Condenser water leaving colder than it enters: said, no result, the
    // outlet box ready for a new value.
    w.txtCondizioni(15)->setText("25");
    w.cmdSeleziona_Click();
    ASSERT_EQ(ui->messaggi.size(), 5u);
    EXPECT_NE(ui->messaggi[4].prompt.find("più calda"), std::string::npos) << ui->messaggi[4].prompt;
    EXPECT_NE(ui->messaggi[4].prompt.find(w.Label4->caption()), std::string::npos);
    EXPECT_EQ(w.flxResa->grid().rows(), 0);
    EXPECT_EQ(ui->clessidraAlMessaggio, std::vector<bool>(5, false)); // no hourglass over a message
    EXPECT_EQ(ui->accese, 0);
}

// Numbers the run must not take as typed: a grouping mark out of place, a
// negative humidity, air no air conditioner meets. Each stops the run with
// one message naming the box, in the interface language.
TEST_F(FrmCondizionatori, MisreadOrImpossibleConditionsStopTheRunNamingTheBox)
{
    struct Caso {
        int box; // -1: the required capacity
        const char* testo;
        const char* messaggio;
        const char* riga;
    } casi[] = {
        {-1, "9,3", "Not a valid value", "Required cooling capacity"},
        {-1, "0,10", "Not a valid value", "Required cooling capacity"},
        {12, "-20", "Not a valid value", "Indoor air"},
        {10, "80", "outside the range the unit ratings can compute", "Indoor air"},
        {8, "12345", "outside the range the unit ratings can compute", "Outdoor air"},
    };
    frame::linguaCorrente = 1;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        auto& f = apri(Modo::Aria);
        scegliSerie("VKA");
        f.txtPfnom->setText("9.3");
        (c.box < 0 ? static_cast<QLineEdit*>(f.txtPfnom) : f.txtCondizioni(c.box))->setText(c.testo);
        ui->messaggi.clear();
        f.cmdSeleziona_Click();
        ASSERT_EQ(ui->messaggi.size(), 1u);
        EXPECT_NE(ui->messaggi[0].prompt.find(c.messaggio), std::string::npos) << ui->messaggi[0].prompt;
        EXPECT_NE(ui->messaggi[0].prompt.find(c.riga), std::string::npos) << ui->messaggi[0].prompt;
        EXPECT_EQ(f.flxResa->grid().rows(), 0);
    }
    // The grouping mark where grouping puts it is a number.
    auto& f = apri(Modo::Aria);
    scegliSerie("VKA");
    f.txtPfnom->setText("9.3");
    f.txtCondizioni(8)->setText("35.0");
    ui->messaggi.clear();
    f.cmdSeleziona_Click();
    EXPECT_TRUE(ui->messaggi.empty());
    EXPECT_EQ(f.flxResa->grid().rows(), 1);
}

// The first column shows the whole designation, the remote condenser and
// its size included: one too wide for the column goes on to a second line
// of its row, in both languages.
TEST_F(FrmCondizionatori, TheFirstColumnShowsTheWholeDesignation)
{
    for (const int lingua : {0, 1}) {
        SCOPED_TRACE(lingua);
        frame::linguaCorrente = lingua;
        // The form at its design size (a screen smaller than the form would
        // show it smaller, fonts and columns alike).
        auto& f = apri(Modo::Aria);
        // Scroll units, which go with the maker's remote condensers, with the
        // condenser of the longest name.
        f.OptTipoFan(0)->setValue(true);
        f.optCompr(0)->setValue(true);
        f.optCondensazione(6)->setValue(true);
        f.optVers(2)->setValue(true);
        ASSERT_GT(f.lstSerie->listCount(), 0);
        f.lstSerie->setListIndex(0);
        f.txtPfnom->setText("");
        f.cmdSeleziona_Click();
        auto& g = f.flxResa->grid();
        ASSERT_GE(g.rows(), 1);
        const std::string sigla = engine::vRisultati[0].SiglaCondRemoto;
        ASSERT_FALSE(sigla.empty());
        EXPECT_EQ(cella(0, 0).substr(cella(0, 0).size() - sigla.size()), sigla);
        const QFontMetrics fm(f.flxResa->font());
        EXPECT_GT(fm.horizontalAdvance(QString::fromStdString(cella(0, 0))), f.flxResa->columnWidth(0)) << cella(0, 0);
        QApplication::processEvents();
        EXPECT_EQ(celleTagliate(f), "");
    }
    frame::linguaCorrente = 0;
}

// A number typed with the other decimal mark than the regional settings
// write: refused naming the box and showing how a number is written here,
// in the interface's language; where the comma is the decimal mark the same
// text is the number it reads as.
TEST_F(FrmCondizionatori, ANumberWithTheOtherDecimalMarkIsRefusedShowingTheFormTaken)
{
    const struct {
        int box; // -1: the required capacity
        const char* testo;
    } casi[] = {{-1, "9,5"}, {10, "24,5"}};
    for (const int lingua : {0, 1})
        for (const auto& c : casi) {
            SCOPED_TRACE(std::string(c.testo) + ", language " + std::to_string(lingua));
            frame::linguaCorrente = lingua;
            auto& f = apri(Modo::Aria);
            scegliSerie("VKA");
            f.txtPfnom->setText("9.3");
            (c.box < 0 ? static_cast<QLineEdit*>(f.txtPfnom) : f.txtCondizioni(c.box))->setText(c.testo);
            ui->messaggi.clear();
            f.cmdSeleziona_Click();
            ASSERT_EQ(ui->messaggi.size(), 1u);
            const std::string& m = ui->messaggi[0].prompt;
            EXPECT_EQ(m.rfind(frame::testoMessaggio(2301), 0), 0u) << m;
            EXPECT_NE(m.find((c.box < 0 ? f.lblPfnom : f.Label3)->caption()), std::string::npos) << m;
            EXPECT_NE(m.find(frame::testoMessaggio(2304) + " 12.5"), std::string::npos) << m;
            EXPECT_EQ(f.flxResa->grid().rows(), 0);
        }
    frame::linguaCorrente = 0;
    platform::Regional::setCurrent({',', '.'});
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        auto& f = apri(Modo::Aria);
        scegliSerie("VKA");
        f.txtPfnom->setText("9,3");
        (c.box < 0 ? static_cast<QLineEdit*>(f.txtPfnom) : f.txtCondizioni(c.box))->setText(c.testo);
        ui->messaggi.clear();
        f.cmdSeleziona_Click();
        EXPECT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
        EXPECT_GE(f.flxResa->grid().rows(), 1);
    }
}

// Without a required capacity the ticked models are rated: with none ticked
// the user is told to tick some (or give a capacity), not that no model
// meets the request; in both languages.
TEST_F(FrmCondizionatori, NoModelTickedAndNoCapacityAsksForModels)
{
    for (const int lingua : {0, 1}) {
        SCOPED_TRACE(lingua);
        frame::linguaCorrente = lingua;
        auto& f = apri(Modo::Aria);
        scegliSerie("VKA");
        ASSERT_GT(f.lstModelli->listCount(), 0);
        f.cmdNoModelli_Click();
        f.txtPfnom->setText("");
        ui->messaggi.clear();
        f.cmdSeleziona_Click();
        ASSERT_EQ(ui->messaggi.size(), 1u);
        EXPECT_EQ(ui->messaggi[0].prompt, frame::testoMessaggio(2350));
        EXPECT_NE(frame::testoMessaggio(2350), frame::testoMessaggio(2000));
        EXPECT_EQ(f.flxResa->grid().rows(), 0);
    }
    frame::linguaCorrente = 0;
}

// A text the capacity box refuses is no capacity: the ticks stay, SELEZIONA
// refuses the text naming the box, and once it is cleared the ticked models
// are rated.
TEST_F(FrmCondizionatori, ARefusedCapacityLeavesTheTicks)
{
    const struct {
        platform::Regional regole;
        const char* rifiutato;
    } casi[] = {{{'.', ','}, "9,5"}, {{',', '.'}, "9.5"}};
    for (const auto& c : casi)
        for (const int lingua : {0, 1}) {
            SCOPED_TRACE(std::string(c.rifiutato) + ", language " + std::to_string(lingua));
            platform::Regional::setCurrent(c.regole);
            frame::linguaCorrente = lingua;
            auto& f = apri(Modo::Aria);
            scegliSerie("VKA");
            ASSERT_EQ(f.lstModelli->listCount(), 5);
            f.lstModelli->setSelected(1, false);
            f.txtPfnom->setText(c.rifiutato);
            ui->messaggi.clear();
            f.cmdSeleziona_Click();
            ASSERT_EQ(ui->messaggi.size(), 1u);
            EXPECT_NE(ui->messaggi[0].prompt.find(f.lblPfnom->caption()), std::string::npos) << ui->messaggi[0].prompt;
            EXPECT_EQ(f.lstSerie->listIndex(), 0);
            ASSERT_EQ(f.lstModelli->listCount(), 5);
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(f.lstModelli->selected(i), i != 1) << i;
            f.txtPfnom->setText("");
            ui->messaggi.clear();
            f.cmdSeleziona_Click();
            EXPECT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
            EXPECT_EQ(f.flxResa->grid().rows(), 4);
        }
    frame::linguaCorrente = 0;
}

// Coil water entered the way round the coil cannot move heat, and outdoor
// air wetter than saturated: each stops the run before anything is rated,
// with the chiller run's message naming the row, in the interface language.
TEST_F(FrmCondizionatori, CoilWaterTheWrongWayAndOversaturatedAirAreRefused)
{
    frame::linguaCorrente = 1;
    auto controlla = [&](frmCondizionatori& f, const std::string& atteso) {
        ui->messaggi.clear();
        f.cmdSeleziona_Click();
        ASSERT_EQ(ui->messaggi.size(), 1u);
        EXPECT_EQ(ui->messaggi[0].prompt.rfind(atteso, 0), 0u) << ui->messaggi[0].prompt;
        EXPECT_EQ(f.flxResa->grid().rows(), 0);
    };
    // chilled water 12 -> 7 °C: it would cool through the coil
    auto& r = apri(Modo::AcquaRef);
    r.txtCondizioni(0)->setText("12");
    r.txtCondizioni(1)->setText("7");
    controlla(r, "The water must leave warmer than it enters: " + r.lblEvaporatore->caption());

    // the hot-water coil's water 40 -> 45 °C: it would warm through the coil
    auto& f = apri(Modo::Aria);
    f.optVers(1)->setValue(true);
    f.OptAcc(1)->setValue(true);
    scegliSerie("VKA");
    f.txtPfnom->setText("9.3");
    f.txtCondizioni(6)->setText("40");
    f.txtCondizioni(7)->setText("45");
    controlla(f, "The water must leave colder than it enters: " + f.lblCondensatore->caption());

    // outdoor air in heating at 150 %
    f.txtCondizioni(6)->setText("80");
    f.txtCondizioni(7)->setText("60");
    f.txtCondizioni(13)->show();
    f.txtCondizioni(13)->setText("150");
    controlla(f, "Relative humidity of the air outside the accepted range");
}

// At the internal level the technical panel shows only figures of the run
// just made: a run that lists nothing leaves it empty.
TEST_F(FrmCondizionatori, APanelShowsOnlyFiguresOfTheCurrentRun)
{
    frame::livelloUtente = "INTERNO";
    auto& f = apri(Modo::Aria);
    scegliSerie("VKA");
    f.txtPfnom->setText("9.3");
    f.cmdSeleziona_Click();
    ASSERT_EQ(f.flxResa->grid().rows(), 1);
    EXPECT_FALSE(f.lbRis(0)->caption().empty());
    f.txtPfnom->setText("900");
    f.cmdSeleziona_Click();
    EXPECT_EQ(f.lbRis(0)->caption(), "");
    EXPECT_EQ(f.lbRis(1)->caption(), "");
    frame::livelloUtente = "";
}

// The rows were rated at the conditions and options of their run and would
// be filed with the form's: a change of any of them empties the grid (the
// model list stays), so neither a changed nor a refused selection leaves old
// figures beside new conditions. The margin rates nothing and keeps them.
TEST_F(FrmCondizionatori, AChangeOfWhatTheRatingReadsEmptiesTheGrid)
{
    const struct {
        const char* cosa;
        std::function<void(frmCondizionatori&)> cambia;
        bool svuota;
    } casi[] = {
        {"room air", [](frmCondizionatori& f) { f.txtCondizioni(10)->setText("20"); }, true},
        {"room humidity", [](frmCondizionatori& f) { f.txtCondizioni(12)->setText("80"); }, true},
        {"outdoor air", [](frmCondizionatori& f) { f.txtCondizioni(8)->setText("30"); }, true},
        {"hot-water coil water", [](frmCondizionatori& f) { f.txtCondizioni(6)->setText("50"); }, true},
        {"fluid", [](frmCondizionatori& f) { f.cmbFluidi->setListIndex(2); }, true},
        {"margin", [](frmCondizionatori& f) { f.optResa(2)->setValue(true); }, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cosa);
        auto& f = apri(Modo::Aria);
        scegliSerie("VKA");
        const int modelli = f.lstModelli->listCount();
        f.txtPfnom->setText("");
        f.cmdSeleziona_Click();
        ASSERT_GE(f.flxResa->grid().rows(), 1);
        c.cambia(f);
        EXPECT_EQ(f.flxResa->grid().rows() == 0, c.svuota);
        EXPECT_EQ(f.lstModelli->listCount(), modelli);
    }
    // A refused selection after a change: the message, and nothing to file.
    auto& f = apri(Modo::Aria);
    scegliSerie("VKA");
    f.txtPfnom->setText("");
    f.cmdSeleziona_Click();
    ASSERT_GE(f.flxResa->grid().rows(), 1);
    ASSERT_TRUE(ui->messaggi.empty());
    f.txtCondizioni(10)->setText("abc");
    f.cmdSeleziona_Click();
    EXPECT_EQ(ui->messaggi.size(), 1u);
    EXPECT_EQ(f.flxResa->grid().rows(), 0);
}

TEST_F(FrmCondizionatori, OfferNamesAreTypedInCapitals)
{
    auto& f = apri(Modo::Aria);
    f.show();
    f.cmbOfferte->setFocus();
    QTest::keyClicks(f.cmbOfferte->lineEdit(), "ab1");
    EXPECT_EQ(f.cmbOfferte->currentText(), "AB1");
    QTest::keyClicks(f.cmbPosizioni->lineEdit(), "p'1");
    EXPECT_EQ(f.cmbPosizioni->currentText(), "P'1");
    f.loadItem("O'HARA"); // a quote in the name is a parameter, not SQL
    EXPECT_EQ(f.cmbPosizioni->count(), 0);
    EXPECT_EQ(f.cmbPosizioni->currentText(), "P'1"); // typed, it stays with another offer
}

// A run rates the models as the catalogue file holds them now: a model that
// another program or this one removed since the last run is no longer rated,
// though the form keeps the rows of its earlier queries.
TEST_F(FrmCondizionatori, ARunRatesTheModelsAsTheCatalogueNowStands)
{
    TempFolder dir;
    programma.reset();
    copiaProgramma(dir.path());
    programma.emplace(dir.path().string());
    auto& f = apri(Modo::Aria);
    scegliSerie("VKA");
    f.optResa(2)->setValue(true);
    f.txtPfnom->setText("8.5");
    auto elencati = [&] {
        f.cmdSeleziona_Click();
        std::set<std::string> c;
        for (int r = 0; r < f.flxResa->grid().rows() && !cella(r, 0).empty(); ++r)
            c.insert(engine::vCodRisultati[r]);
        return c;
    };
    const auto prima = elencati();
    ASSERT_TRUE(prima.count("VKA08") && prima.count("VKA10")) << prima.size();
    EXPECT_EQ(elencati(), prima);

    // Another program, on the same file under another name.
    std::filesystem::create_hard_link(dir.file("Refrigeratori.db"), dir.file("Altro.db"));
    auto altro = platform::dao::Database::open(dir.file("Altro.db"),
                                               platform::password(platform::PasswordSetting::Database));
    altro.execute("DELETE FROM Condizionatori WHERE Cod = 'VKA10'");
    auto dopo = elencati();
    EXPECT_FALSE(dopo.count("VKA10"));
    EXPECT_EQ(dopo.size(), prima.size() - 1);

    // This program.
    frame::dbRefrigeratori.execute("DELETE FROM Condizionatori WHERE Cod = 'VKA08'");
    dopo = elencati();
    EXPECT_FALSE(dopo.count("VKA08"));
    EXPECT_EQ(dopo.size(), prima.size() - 2);
    EXPECT_TRUE(ui->messaggi.empty());
}

// An offer store that cannot be read is told when the form lists its offers,
// naming the file, instead of showing an empty list as if there were none.
TEST_F(FrmCondizionatori, AnUnreadableOfferStoreIsToldNotListedEmpty)
{
    TempFolder dir;
    programma.reset();
    copiaProgramma(dir.path());
    std::ofstream(dir.file("Offerte.db"), std::ios::binary | std::ios::trunc); // emptied by a disk fault
    programma.emplace(dir.path().string());
    auto& f = apri(Modo::Aria);
    ASSERT_EQ(ui->messaggi.size(), 1u);
    EXPECT_NE(ui->messaggi[0].prompt.find(dir.file("Offerte.db")), std::string::npos) << ui->messaggi[0].prompt;
    EXPECT_EQ(f.cmbOfferte->count(), 0);
    f.loadItem("OFF");
    EXPECT_EQ(ui->messaggi.size(), 2u);
}

// The form worked from the keyboard: Tab takes the condition boxes in reading
// order and leaves the result grid, Enter on a focused command clicks it;
// Escape leaves the form and its results as they are, the close box closes it.
TEST_F(FrmCondizionatori, KeyboardWorksTheForm)
{
    auto& f = apri(Modo::Aria);
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    auto tab = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    };

    for (auto& [i, t] : f.txtCondizioni.items())
        t->show();
    f.txtCondizioni(0)->setFocus();
    std::vector<int> ordine{0};
    for (int k = 0; k < 20; ++k)
        ordine.push_back(platform::forms::controlIndex(tab()));
    EXPECT_EQ(ordine, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 10, 12, 11, 14, 15, 16, 17, 18, 19, 20}));

    scegliSerie("VKA");
    f.txtPfnom->setText("9.3");
    f.cmdSeleziona->setFocus();
    QTest::keyClick(f.cmdSeleziona, Qt::Key_Return);
    ASSERT_EQ(f.flxResa->grid().rows(), 1);
    EXPECT_EQ(engine::vCodRisultati[0], "VKA10");

    f.flxResa->setFocus();
    EXPECT_EQ(tab(), f.cmbOfferte);

    QTest::keyClick(f.cmbOfferte, Qt::Key_Escape);
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isUnloaded());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.flxResa->grid().rows(), 1);
    f.close();
    EXPECT_TRUE(f.isUnloaded());
}

// The desktop ends the program while a selection runs: the selection finds
// its model, the form then closes and the program ends with status 0.
TEST_F(FrmCondizionatori, TheEndOfTheProgramDuringASelectionWaitsForIt)
{
    namespace fs = std::filesystem;
    if (eseguitoDaSolo()) {
        platform::setUi(std::make_shared<BoxAnnotati>((fs::temp_directory_path() / "messaggi.txt").string()));
        platform::forms::Application::endOnTermination();
        auto& f = apri(Modo::Aria);
        f.showModeless();
        scegliSerie("VKA");
        f.txtPfnom->setText("9.3");
        QTimer::singleShot(0, [&f] {
            ::kill(::getpid(), SIGTERM); // comes as the selection starts
            QTest::mouseClick(f.cmdSeleziona, Qt::LeftButton);
            std::ofstream(fs::temp_directory_path() / "risultati.txt") << engine::vCodRisultati[0];
        });
        std::exit(QApplication::exec());
    }
    TempFolder esterna;
    ASSERT_TRUE(finitoDaSe(rieseguiDaSolo(esterna.path())));
    std::ifstream risultati(esterna.path() / "risultati.txt");
    std::string primo;
    risultati >> primo;
    EXPECT_EQ(primo, "VKA10");
    EXPECT_FALSE(fs::exists(esterna.path() / "messaggi.txt"));
}

// "FLUIDO" is the title of the fluid strip: without the strip it does not show.
TEST_F(FrmCondizionatori, FluidTitleShowsOnItsStripOnly)
{
    auto& f = apri(Modo::AcquaRef);
    EXPECT_TRUE(f.Picture9->isHidden());
    EXPECT_FALSE(f.LbFluido->isVisibleTo(&f));
    f.optVers(1)->setValue(true);
    f.OptAcc(1)->setValue(true); // hot-water coil: the strip over its fluid
    EXPECT_FALSE(f.Picture9->isHidden());
    EXPECT_TRUE(f.LbFluido->isVisibleTo(&f));
}

} // namespace

// An additional coil is on offer only where the code's units carry it, so
// that a coil on offer is rated: the heater with every heating version, the
// hot-water coil on the chilled-water units only, the hot-gas coil nowhere
// in the sample catalogue. A coil that a new code does not carry gives way to
// the heater.
TEST_F(FrmCondizionatori, OnlyTheCoilsTheUnitsCarryAreOffered)
{
    const struct {
        Modo modo;
        bool acquaCalda;
    } casi[] = {{Modo::Aria, false}, {Modo::Acqua, false}, {Modo::AcquaRef, true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.modo));
        auto& f = apri(c.modo);
        for (int v : {1, 2}) {
            f.optVers(v)->setValue(true);
            EXPECT_TRUE(f.OptAcc(0)->isEnabled());
            EXPECT_TRUE(f.OptAcc(0)->value());
            EXPECT_EQ(f.OptAcc(1)->isEnabled(), c.acquaCalda) << v;
            EXPECT_FALSE(f.OptAcc(2)->isEnabled()) << v;
        }
    }
    // The hot-water coil of a chilled-water unit gives its figure.
    auto& w = apri(Modo::AcquaRef);
    w.optVers(1)->setValue(true);
    w.OptAcc(1)->setValue(true);
    scegliSerie("VKW");
    w.txtPfnom->setText("20");
    w.cmdSeleziona_Click();
    ASSERT_EQ(w.flxResa->grid().rows(), 1);
    EXPECT_GT(engine::vRisultati[0].battAcqua, 0);

    // Checked from code on an air-cooled unit, a new code takes it away.
    auto& f = apri(Modo::Aria);
    f.optVers(1)->setValue(true);
    f.OptAcc(1)->setValue(true);
    f.optVent(2)->setValue(true);
    EXPECT_TRUE(f.OptAcc(0)->value());
    EXPECT_FALSE(boxVisibili().count(6) || boxVisibili().count(7));
}

// The condenser water of a water-cooled unit is checked before the run like
// the air: outside what the series can condense the run stops with a
// message naming the row and the range in the interface language, rather
// than with a broken-link box or a blank row.
TEST_F(FrmCondizionatori, CondenserWaterOutsideTheSeriesRangeIsRefused)
{
    frame::linguaCorrente = 1;
    const struct {
        const char *in, *out;
        bool rifiutata;
    } casi[] = {{"30", "90", true}, {"30", "60", true}, {"2", "20", true}, {"30", "35", false}, {"35", "50", false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.in) + " -> " + c.out);
        auto& f = apri(Modo::Acqua);
        ASSERT_GT(f.lstSerie->listCount(), 0);
        f.lstSerie->setListIndex(0);
        f.txtPfnom->setText("");
        f.txtCondizioni(14)->setText(c.in);
        f.txtCondizioni(15)->setText(c.out);
        ui->messaggi.clear();
        f.cmdSeleziona_Click();
        if (c.rifiutata) {
            ASSERT_EQ(ui->messaggi.size(), 1u);
            const std::string& testo = ui->messaggi[0].prompt;
            EXPECT_NE(testo.find("outside the range the unit ratings can compute"), std::string::npos) << testo;
            EXPECT_NE(testo.find(f.Label4->caption() + ": 5.0 ... 55.0"), std::string::npos) << testo;
            EXPECT_EQ(f.flxResa->grid().rows(), 0);
        } else {
            EXPECT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
            EXPECT_GT(f.flxResa->grid().rows(), 0);
        }
    }
}

// Condenser water the form accepts may still be too cold for the units:
// their condensing temperature falls below their limit, and a run that
// lists nothing says so once, with the water, in the interface language.
// It says so only when the limit is why: when the units it kept out would
// not have lain within the margin of the capacity asked either, the run
// says that no model meets the request. The Free Cooling units condense
// as low as the VKL units, whose compressors and condensers they have.
TEST_F(FrmCondizionatori, CondenserWaterTooColdForTheUnitsIsTold)
{
    frame::linguaCorrente = 1;
    enum class Esito { Elencati, Limite, Margine };
    const struct {
        const char *codice, *serie, *in, *out, *richiesta;
        Esito esito;
    } casi[] = {{"41463000", "VKL", "10", "15", "", Esito::Limite},
                {"41263000", "VKH", "10", "15", "", Esito::Limite},
                {"41463000", "VKL", "15", "20", "", Esito::Elencati},
                {"41263000", "VKH", "15", "20", "", Esito::Elencati},
                {"41463000", "VKL", "5", "12", "", Esito::Limite},
                {"41463080", "VKFC", "15", "20", "", Esito::Elencati},
                {"41463080", "VKFC", "10", "15", "", Esito::Limite},
                // VKH08, VKH32 and VKH40 rate, outside the margin; VKH13
                // and VKH20 are kept out by the limit, 8 kW or not.
                {"41263000", "VKH", "13", "18", "", Esito::Elencati},
                {"41263000", "VKH", "13", "18", "8", Esito::Margine},
                {"41263000", "VKH", "13", "18", "100", Esito::Margine},
                {"41263000", "VKH", "13", "18", "17", Esito::Limite}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.serie) + " " + c.in + " -> " + c.out + ", " + c.richiesta + " kW");
        auto& f = apri(Modo::Acqua);
        f.lblCodSerie->setCaption(c.codice);
        scegliSerie(c.serie);
        ASSERT_GT(f.lstModelli->listCount(), 0);
        f.txtPfnom->setText(c.richiesta);
        f.txtCondizioni(10)->setText("27");
        f.txtCondizioni(12)->setText("50");
        f.txtCondizioni(14)->setText(c.in);
        f.txtCondizioni(15)->setText(c.out);
        ui->messaggi.clear();
        f.cmdSeleziona_Click();
        if (c.esito == Esito::Elencati) {
            EXPECT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
            EXPECT_GT(f.flxResa->grid().rows(), 0);
            EXPECT_NE(cella(0, 0), "");
            continue;
        }
        EXPECT_EQ(f.flxResa->grid().rows(), 0);
        ASSERT_EQ(ui->messaggi.size(), 1u);
        const std::string& testo = ui->messaggi[0].prompt;
        if (c.esito == Esito::Margine) {
            EXPECT_EQ(testo.rfind("No model meets the request", 0), 0u) << testo;
            continue;
        }
        EXPECT_NE(testo.find("the condensing temperature falls below the unit's limit"), std::string::npos) << testo;
        EXPECT_NE(testo.find(std::string(c.in) + ".0 -> " + c.out + ".0 °C"), std::string::npos) << testo;
        EXPECT_NE(testo.find("< 25.0 °C"), std::string::npos) << testo;
    }
}

// Water-cooled units and units for the customer's condenser are rated and
// listed: the condenser water flow of a water-cooled unit reaches its row.
TEST_F(FrmCondizionatori, WaterCooledAndRemoteCondenserUnitsAreRated)
{
    auto& f = apri(Modo::Acqua);
    f.lblCodSerie->setCaption("41263000");
    scegliSerie("VKH");
    ASSERT_EQ(f.lstModelli->listCount(), 5);
    f.txtPfnom->setText("");
    f.cmdSeleziona_Click();
    ASSERT_EQ(f.flxResa->grid().rows(), 5);
    EXPECT_EQ(engine::vCodRisultati[0], "VKH08");
    const auto& r = engine::vRisultati[1];
    EXPECT_EQ(r.Serie, "VKH");
    EXPECT_NEAR(r.Pf, 14.6, 14.6 * 0.15);
    EXPECT_GT(r.qwCond, 0);
    EXPECT_GT(r.dpwCond, 0);
    EXPECT_GT(r.Tc, 35);
    EXPECT_LT(r.TbsOutBatt, 24);

    auto& g = apri(Modo::Aria);
    g.lblCodSerie->setCaption("30463001");
    scegliSerie("VKR");
    ASSERT_EQ(g.lstModelli->listCount(), 5);
    g.txtPfnom->setText("");
    g.cmdSeleziona_Click();
    ASSERT_EQ(g.flxResa->grid().rows(), 5);
    EXPECT_EQ(engine::vRisultati[0].Serie, "VKR");
    EXPECT_GT(engine::vRisultati[0].Pf, 0);
    EXPECT_TRUE(ui->messaggi.empty());
}

// Every caption of the form fits its control in Italian and in English: an
// option's text beside its button, a label's text on its line (or its lines,
// when it wraps), the grid headings over their columns.
TEST_F(FrmCondizionatori, EveryCaptionFitsItsControlInBothLanguages)
{
    for (const int lingua : {0, 1}) {
        frame::linguaCorrente = lingua;
        const std::string tagliate = didascalieTagliate(apri(Modo::Aria));
        EXPECT_TRUE(tagliate.empty()) << "language " << lingua << ":\n" << tagliate;
    }
}

// A change that empties the model list leaves no series highlighted, so the
// series picked again lists its models again; SELECT with nothing to rate,
// or a run that lists nothing, says why.
TEST_F(FrmCondizionatori, AnEmptiedModelListIsRefilledByPickingTheSeriesAgain)
{
    const struct {
        const char* cosa;
        int versione, prima, dopo; // version, additional coil before and after
    } casi[] = {
        {"heater to hot-water coil", 1, 0, 1},
        {"hot-water coil to heater", 2, 1, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cosa);
        auto& f = apri(Modo::AcquaRef);
        f.show();
        f.optVers(c.versione)->setValue(true);
        f.OptAcc(c.prima)->setValue(true);
        f.lstSerie->setListIndex(0);
        const int modelli = f.lstModelli->listCount();
        ASSERT_GT(modelli, 0);
        f.txtPfnom->setText("");
        f.cmdSeleziona_Click();
        ASSERT_GE(f.flxResa->grid().rows(), 1);
        ui->messaggi.clear();

        f.OptAcc(c.dopo)->setValue(true);
        EXPECT_EQ(f.lstModelli->listCount(), 0);
        EXPECT_TRUE(f.lstSerie->selectedItems().isEmpty());
        f.cmdSeleziona_Click();
        ASSERT_EQ(ui->messaggi.size(), 1u);
        EXPECT_EQ(ui->messaggi[0].prompt, frame::testoMessaggio(2350));

        QTest::mouseClick(f.lstSerie->viewport(), Qt::LeftButton, {},
                          f.lstSerie->visualItemRect(f.lstSerie->item(0)).center());
        EXPECT_EQ(f.lstModelli->listCount(), modelli);
    }

    // Ticked models that none of the run lists: the run says so.
    auto& f = apri(Modo::Aria);
    scegliSerie("VKA");
    ui->messaggi.clear();
    f.txtPfnom->setText("900");
    f.cmdSeleziona_Click();
    ASSERT_EQ(ui->messaggi.size(), 1u);
    EXPECT_EQ(ui->messaggi[0].prompt, frame::testoMessaggio(2000));
}

// Options that list no series of the catalogue: SELECT says so in the
// interface language, not that a series should be picked, though a capacity
// is typed; and the accessory grids keep no entry of the last run highlighted.
TEST_F(FrmCondizionatori, OptionsThatListNoSeriesSaySoAndLeaveNothingHighlighted)
{
    TempFolder dir;
    programma.reset();
    copiaProgramma(dir.path());
    programma.emplace(dir.path().string());
    // A catalogue without the "VKT SL" units with heater and humidifier.
    frame::dbRefrigeratori.execute("DELETE FROM Serie WHERE codSerie = '10463201'");
    std::set<std::string> testi;
    for (const int lingua : {0, 1}) {
        SCOPED_TRACE(lingua);
        frame::linguaCorrente = lingua;
        auto& f = apri(Modo::Aria);
        f.optVers(2)->setValue(true);
        scegliSerie("VKA");
        f.txtPfnom->setText("");
        f.cmdSeleziona_Click();
        ASSERT_GE(f.flxResa->grid().rows(), 1);
        ASSERT_GE(f.GridBattEL->grid().rowSel(), 1);
        ASSERT_GE(f.GridUmid->grid().rowSel(), 1);
        ui->messaggi.clear();

        f.optCondensazione(1)->setValue(true);
        ASSERT_EQ(f.lstSerie->listCount(), 0);
        EXPECT_LT(f.GridBattEL->grid().rowSel(), 1);
        EXPECT_LT(f.GridUmid->grid().rowSel(), 1);
        f.txtPfnom->setText("9");
        f.cmdSeleziona_Click();
        ASSERT_EQ(ui->messaggi.size(), 1u);
        EXPECT_EQ(ui->messaggi[0].prompt, frame::testoMessaggio(2351));
        testi.insert(ui->messaggi[0].prompt);
    }
    frame::linguaCorrente = 0;
    EXPECT_EQ(testi.size(), 2u);
}

// The accessory grids highlight what the picked row carries, and a change of
// accessory leaves no heading or box of the former one.
TEST_F(FrmCondizionatori, AccessoryGridsShowWhatThePickedRowCarries)
{
    auto& f = apri(Modo::Aria);
    const std::string titolo = f.Titolo(6)->caption();
    f.optVers(2)->setValue(true);
    scegliSerie("VKA");
    f.txtPfnom->setText("");
    f.cmdSeleziona_Click();
    auto& g = f.flxResa->grid();
    ASSERT_GE(g.rows(), 2);
    auto& batt = f.GridBattEL->grid();
    auto& umid = f.GridUmid->grid();
    const auto scegli = [](platform::GridModel& griglia, int riga) {
        griglia.setRow(riga);
        griglia.click();
    };
    // The power of the highlighted entry as the grid shows it, "" for none.
    const auto evidenziata = [](const platform::GridModel& griglia) {
        return griglia.rowSel() >= 1 ? griglia.textMatrix(griglia.rowSel(), 1) : std::string();
    };
    // The largest heater and humidifier on the first row, then every other row.
    scegli(g, 0);
    ASSERT_TRUE(batt.visible());
    ASSERT_TRUE(umid.visible());
    scegli(batt, batt.rows() - 1);
    scegli(umid, umid.rows() - 1);
    for (int r = 0; r < g.rows(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        scegli(g, r);
        const auto& ris = engine::vRisultati[r];
        EXPECT_EQ(evidenziata(batt), frame::aUnitaUtente("CAP", ris.PotBattElScelta));
        EXPECT_EQ(evidenziata(umid), frame::aUnitaUtente("CAP", ris.UmidifScelto));
    }
    scegli(g, 0);
    EXPECT_EQ(evidenziata(batt), batt.textMatrix(batt.rows() - 1, 1)) << "the first row keeps its pick";
    EXPECT_EQ(evidenziata(umid), umid.textMatrix(umid.rows() - 1, 1));

    // A hot-water coil, then cooling only: the column heading and the boxes
    // of the coil go.
    auto& r = apri(Modo::AcquaRef);
    r.optVers(1)->setValue(true);
    r.OptAcc(1)->setValue(true);
    r.lstSerie->setListIndex(0);
    r.cmdSeleziona_Click();
    ASSERT_GE(r.flxResa->grid().rows(), 1);
    EXPECT_NE(r.Titolo(6)->caption(), titolo);
    for (const int box : {6, 7, 11})
        EXPECT_FALSE(r.txtCondizioni(box)->isHidden()) << box;
    r.optVers(0)->setValue(true);
    EXPECT_EQ(r.Titolo(6)->caption(), titolo);
    for (const int box : {6, 7, 11})
        EXPECT_TRUE(r.txtCondizioni(box)->isHidden()) << box;
}
