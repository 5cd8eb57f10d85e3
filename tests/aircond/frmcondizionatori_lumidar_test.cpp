// The special-variants form driven headless: its set-up for each variant of
// the chooser, the Dual Coils selection over the shipped VKD series with the
// second coil in both arrangements, its input checks, and the chosen unit
// filed and printed.
#include "aircond/frmcondizionatori_lumidar.h"
#include "aircond/frmgrafico.h"
#include "didascalie.h"

#include "engine/caricabatterie.h"
#include "engine/metodobatteria.h"
#include "engine/risultati.h"
#include "exchangers/datibatteria.h"
#include "exchangers/getkcorr.h"
#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "offers/frmprint.h"
#include "offers/modofferte.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "platform/cad/drawing.h"
#include "platform/dao/database.h"
#include "platform/report/reportviewer.h"
#include "properties/psy.h"
#include "support/programma.h"
#include "support/tempfolder.h"

#include <QPrinter>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <iostream>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

using aircond::frmCondizionatori_Lumidar;

namespace {

struct UiProva : platform::UiService {
    std::vector<platform::MessageRequest> messaggi;
    int beeps = 0;
    void beep() override { ++beeps; }
    int msgBox(const platform::MessageRequest& m) override
    {
        messaggi.push_back(m);
        return platform::defaultAnswer(m.code);
    }
};

struct DialoghiProva : platform::report::ReportDialogs {
    std::string pdf;
    std::string pdfFileName(QWidget*, const std::string&) override { return pdf; }
    bool setupPrinter(QWidget*, QPrinter&) override { return false; }
    void showError(QWidget*, const std::string& t) override { ADD_FAILURE() << t; }
};

enum class Variante { DualFluid, FreeCooling, DualCoils };

// A copy of the built program folder with the units in °C and kW.
class FrmCondizionatoriLumidar : public ::testing::Test {
protected:
    void SetUp() override
    {
        copiaProgramma(dir.path());
        regionale = platform::Regional::current();
        platform::Regional::setCurrent({'.', ','});
        ui = std::make_shared<UiProva>();
        platform::setUi(ui);
        programma.emplace(dir.path().string());
    }
    void TearDown() override
    {
        form.reset();
        offers::chiudiOfferte(true);
        programma.reset();
        platform::setUi(nullptr);
        platform::Regional::setCurrent(regionale);
    }
    frmCondizionatori_Lumidar& apri(Variante v)
    {
        form = std::make_unique<frmCondizionatori_Lumidar>();
        form->DualFluid = v == Variante::DualFluid;
        form->FreeCooling = v == Variante::FreeCooling;
        form->DualCoils = v == Variante::DualCoils;
        form->load();
        serie = v == Variante::DualFluid ? "VKDF" : v == Variante::FreeCooling ? "VKFC" : "VKD";
        return *form;
    }
    // The variant's shipped series picked and selected for `richiesta` kW
    // ("" for every model).
    void seleziona(const char* richiesta)
    {
        ASSERT_EQ(form->lstSerie->listCount(), 1) << form->lblCodSerie->caption();
        ASSERT_EQ(form->lstSerie->listText(0), serie);
        form->lstSerie->setListIndex(0);
        form->txtPfnom->setText(richiesta);
        form->cmdSeleziona_Click();
    }
    std::string cella(int r, int c) const { return form->flxResa->grid().textMatrix(r, c); }
    double numero(int r, int c) const { return std::stod(cella(r, c)); }
    // The coil model has said, and said only, that the water cannot cool the air.
    void expectSoloAcquaInutile() const
    {
        EXPECT_FALSE(ui->messaggi.empty());
        for (const auto& m : ui->messaggi)
            EXPECT_NE(m.prompt.find("differenza utile"), std::string::npos) << m.prompt;
    }
    // A capacity as columns 5 and 6 show it in kW.
    static std::string formatoResa(double v)
    {
        return platform::Regional::current().fixed(v, v >= 100 ? 0 : 1);
    }

    TempFolder dir;
    platform::Regional regionale;
    std::shared_ptr<UiProva> ui;
    std::optional<ProgrammaAperto> programma;
    std::unique_ptr<frmCondizionatori_Lumidar> form;
    std::string serie;
};

} // namespace

TEST_F(FrmCondizionatoriLumidar, EachVariantChecksItsCoilAndUnitTypeAlone)
{
    const struct {
        Variante v;
        int batt, tipo;
        const char* codice;
        bool box19, box21;
        const char* titolo;
        bool titoliFluido, fluidoCondensatore;
    } casi[] = {
        {Variante::DualFluid, 7, 0, "00463071", true, false, "Batteria Dual Fluid", false, false},
        {Variante::FreeCooling, 8, 1, "41463080", false, true, "Batteria Free Cooling", true, true},
        {Variante::DualCoils, 9, 3, "43361090", true, false, "Seconda batteria", true, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        auto& f = apri(c.v);
        EXPECT_EQ(f.lblCodSerie->caption(), c.codice);
        for (int i = 7; i <= 9; ++i) {
            EXPECT_EQ(f.optBatt(i)->value(), i == c.batt);
            EXPECT_EQ(f.optBatt(i)->isEnabled(), i == c.batt);
        }
        EXPECT_TRUE(f.optTip(c.tipo)->value());
        EXPECT_FALSE(f.optTip(c.tipo)->isHidden());
        EXPECT_TRUE(f.optTip(5)->isHidden());
        EXPECT_EQ(f.txtCondizioni(19)->isHidden(), !c.box19);
        EXPECT_EQ(f.txtCondizioni(21)->isHidden(), !c.box21);
        EXPECT_EQ(f.Titoli(5)->caption(), c.titolo);
        EXPECT_EQ(f.OptTipoBatt(1)->isEnabled(), c.v == Variante::DualCoils);
        EXPECT_FALSE(f.PicFC->isHidden());
        EXPECT_EQ(f.PicAltro->isHidden(), !c.titoliFluido);
        EXPECT_EQ(f.lblrefr(8)->isHidden(), !c.fluidoCondensatore);
        // The chilled-water unit's two lists have their headings; no other
        // variant shows either list.
        EXPECT_EQ(f.lblrefr(9)->isHidden(), c.v != Variante::DualCoils);
        EXPECT_EQ(f.lblrefr(10)->isHidden(), c.v != Variante::DualCoils);
        EXPECT_TRUE(ui->messaggi.empty());
    }
    // Free cooling hides the inverter; its water-cooled types are 1 and 2,
    // and on tower water the condenser's fluid stays in sight.
    auto& fc = apri(Variante::FreeCooling);
    EXPECT_TRUE(fc.optCompr(1)->isHidden());
    EXPECT_FALSE(fc.optTip(2)->isHidden());
    EXPECT_TRUE(fc.optTip(0)->isHidden());
    fc.optTip(2)->setValue(true);
    EXPECT_FALSE(fc.PicFC->isHidden());
    EXPECT_FALSE(fc.cmbFluidoBattAgg->isHidden());
    fc.optTip(1)->setValue(true);
    EXPECT_FALSE(fc.PicFC->isHidden());
    EXPECT_TRUE(fc.PicAltro->isHidden());

    // The hot-water coil brings the fluid titles; no other accessory takes
    // them away. On the Dual Fluid unit none of them titles a list in
    // sight: no strip of headings over nothing.
    auto& dc = apri(Variante::DualCoils);
    dc.optVers(1)->setValue(true);
    dc.OptAcc(1)->setValue(true);
    EXPECT_FALSE(dc.PicAltro->isHidden());
    dc.OptAcc(0)->setValue(true);
    EXPECT_FALSE(dc.PicAltro->isHidden());
    auto& df = apri(Variante::DualFluid);
    df.optVers(1)->setValue(true);
    df.OptAcc(1)->setValue(true);
    EXPECT_TRUE(df.PicAltro->isHidden());
}

// A version with electric heating offers the hot-water coil only where the
// variant's units carry one (the Dual Coils units), and the hot-gas coil
// nowhere: no row lists a coil it cannot rate.
TEST_F(FrmCondizionatoriLumidar, OnlyTheCoilsTheUnitsCarryAreOffered)
{
    const std::pair<Variante, bool> casi[] = {
        {Variante::DualFluid, false}, {Variante::FreeCooling, false}, {Variante::DualCoils, true}};
    for (const auto& [v, acquaCalda] : casi) {
        auto& f = apri(v);
        SCOPED_TRACE(serie);
        f.optVers(1)->setValue(true);
        EXPECT_TRUE(f.OptAcc(0)->isEnabled());
        EXPECT_EQ(f.OptAcc(1)->isEnabled(), acquaCalda);
        EXPECT_FALSE(f.OptAcc(2)->isEnabled());
    }
}

// Every caption of each variant fits its control in Italian and in English;
// the coil headings over the grid take a smaller font where they must.
TEST_F(FrmCondizionatoriLumidar, EveryCaptionFitsItsControlInBothLanguages)
{
    for (const int lingua : {0, 1})
        for (const Variante v : {Variante::DualFluid, Variante::FreeCooling, Variante::DualCoils}) {
            frame::linguaCorrente = lingua;
            auto& f = apri(v);
            f.show();
            QApplication::processEvents();
            const std::string tagliate = didascalieTagliate(f, {"lblTipo"}); // hidden holders of the heading's text
            EXPECT_TRUE(tagliate.empty()) << "language " << lingua << ", " << f.Titoli(5)->text().toStdString()
                                          << ":\n" << tagliate;
        }
    frame::linguaCorrente = 0;
}

TEST_F(FrmCondizionatoriLumidar, DualCoilsRatesTheSecondCoilBesideOrBehindTheFirst)
{
    auto& f = apri(Variante::DualCoils);
    seleziona("20");
    ASSERT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
    ASSERT_EQ(f.flxResa->grid().rows(), 1);
    EXPECT_EQ(engine::vCodRisultati[0], "VKD20-10");
    const auto backup = engine::vRisultati[0];
    // The backup coil is the main coil's twin on the same air and water.
    EXPECT_NEAR(backup.PfDC, backup.Pf, 0.05 * backup.Pf);
    EXPECT_NEAR(numero(0, 5), backup.PfDC, 0.051);
    EXPECT_NEAR(numero(0, 6), backup.PsDC, 0.051);
    EXPECT_LE(backup.PsDC, backup.PfDC);
    EXPECT_NEAR(backup.qwDC, backup.PfDC / (4.19 * 5), 0.1); // l/s for a 5 K rise
    EXPECT_GT(backup.dpwDC, 5);
    EXPECT_EQ(cella(0, 4), "-"); // no accessory
    EXPECT_EQ(engine::vRisultati[0].PfDF, 0);
    EXPECT_EQ(engine::vRisultati[0].Pfc, 0);

    // In series the second coil takes the cold air that the first leaves.
    f.OptTipoBatt(1)->setValue(true);
    seleziona("20");
    ASSERT_EQ(f.flxResa->grid().rows(), 1);
    const auto serie = engine::vRisultati[0];
    EXPECT_NEAR(serie.Pf, backup.Pf, 1e-6);
    EXPECT_GT(serie.PfDC, 0);
    EXPECT_LT(serie.PfDC, 0.6 * backup.PfDC);

    // Water warmer than the air cools nothing: no capacity is made up.
    f.OptTipoBatt(0)->setValue(true);
    f.txtCondizioni(19)->setText("30");
    f.txtCondizioni(20)->setText("35");
    seleziona("20");
    ASSERT_EQ(f.flxResa->grid().rows(), 1);
    EXPECT_EQ(cella(0, 5), "-");
    EXPECT_EQ(engine::vRisultati[0].PfDC, 0);
}

// Dual Coils in series, every VKD size in four rooms, each model rated
// alone: the second coil takes the air that the main coil leaves as the row
// lists it (its correction factors included: where the two coils' shares
// of the unit's capacities put it), and lists within 8 % below to 5 % above
// the catalogue's coil method rated on that air with the same water (box 19
// at the main coil's flow). Measured: 0.934 to 0.975 of the method; fed the
// main coil's raw outlet (up to 0.54 K off the listed one) it listed 0.866 to
// 0.985, every VKD28, VKD42 and VKD57 below 0.92. What keeps the listing
// below the method is the second coil's factor (0.94-0.95 on those sizes),
// calibrated on the room air where the coil model rates above the method.
TEST_F(FrmCondizionatoriLumidar, SeriesSecondCoilTakesTheListedMainCoilsAirAndFollowsTheMethod)
{
    const struct {
        const char *tai, *ur;
    } stanze[] = {{"25", "52"}, {"24", "50"}, {"27", "60"}, {"22", "40"}};
    auto& f = apri(Variante::DualCoils);
    f.OptTipoBatt(1)->setValue(true);
    f.lstSerie->setListIndex(0);
    const int modelli = f.lstModelli->listCount();
    ASSERT_GE(modelli, 2);
    double minimo = 1e9, massimo = -1e9, scartoIngresso = 0;
    for (const auto& s : stanze)
        for (int m = 0; m < modelli; ++m) {
            f.txtCondizioni(10)->setText(s.tai);
            f.txtCondizioni(12)->setText(s.ur);
            f.lstSerie->setListIndex(0);
            f.cmdNoModelli_Click();
            f.lstModelli->setSelected(m, true);
            f.txtPfnom->setText("");
            f.cmdSeleziona_Click();
            ASSERT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
            ASSERT_EQ(f.flxResa->grid().rows(), 1);
            const auto& r = engine::vRisultati[0];
            const std::string nome = engine::vCodRisultati[0] + " " + s.tai + " °C " + s.ur + " %";
            SCOPED_TRACE(nome);
            ASSERT_GT(r.PfDC, 0);
            // The second coil's inlet: the main coil's outlet as the row
            // states it (to its tenth of a degree), and where the listed
            // main coil takes the room air: both coils cool one air flow, so
            // the main coil's share of the unit's sensible and total
            // capacity sets its outlet's dry bulb and enthalpy.
            const auto& b1 = exchangers::Batteria; // the main coil, leaving the listed air
            const auto& b2 = exchangers::Batteria2;
            ASSERT_GT(r.UrOutPrincipale, 0);
            EXPECT_NEAR(b1.Taout, r.TbsOutPrincipale, 0.051);
            EXPECT_NEAR(b1.URout, r.UrOutPrincipale, 1e-4);
            EXPECT_NEAR(b2.Tain, b1.Taout, 1e-4);
            EXPECT_NEAR(b2.URin, b1.URout, 1e-4);
            const double tMedia = r.TbsInBatt - (r.TbsInBatt - r.TbsOutBatt) * r.Ps / (r.Ps + r.PsDC);
            const double hIn = properties::psyEntalpia(r.TbsInBatt, r.UrInBatt);
            const double hOut = properties::psyEntalpia(r.TbsOutBatt, r.UrOutBatt);
            const double hMedia = hIn - (hIn - hOut) * r.Pf / (r.Pf + r.PfDC);
            // Measured up to 0.13 K and 0.036 kcal/kg (VKD06 at 27 °C / 60 %),
            // against 0.2 to 0.7 K off when fed the main coil's raw outlet.
            EXPECT_NEAR(b1.Taout, tMedia, 0.15);
            EXPECT_NEAR(properties::psyEntalpia(b1.Taout, b1.URout), hMedia, 0.04); // kcal/kg
            scartoIngresso = std::max(scartoIngresso, std::fabs(b1.Taout - tMedia));
            auto riga = frame::dbRefrigeratori.openQuery(
                "SELECT * FROM Condizionatori WHERE Cod = ?", {engine::vCodRisultati[0]});
            // The catalogue's method on one coil, on that air and that water.
            exchangers::DatiBatteria g;
            ASSERT_TRUE(engine::leggiGeometria(frame::leggiCampoTesto(riga, "BattAggFcDual"), g, false));
            const metodo::Batteria coil(g.Geometria.c_str(), g.Lunghezza, g.Altezza, g.NRanghi, g.NCircuiti,
                                        g.PassoAlette);
            const auto metodo = metodo::valuta(coil, b2.qAria, b1.Taout, b1.URout, b2.Twin, b2.qw / 1000);
            ASSERT_GT(metodo.Qt, 0);
            // The listing unrounded: the coil's rating with its factor.
            const double elencata = b2.Qt / 1000 * exchangers::getKCorr(riga, "kCorrPfDual");
            EXPECT_NEAR(elencata, r.PfDC, 0.051);
            const double rapporto = elencata / metodo.Qt;
            minimo = std::min(minimo, rapporto);
            massimo = std::max(massimo, rapporto);
            EXPECT_GE(rapporto, 0.92) << elencata << " kW listed, the method " << metodo.Qt;
            EXPECT_LE(rapporto, 1.05) << elencata << " kW listed, the method " << metodo.Qt;
        }
    std::cout << "listed / method: " << minimo << " to " << massimo << "; inlet off the shares by "
              << scartoIngresso << " K at most\n";
}

TEST_F(FrmCondizionatoriLumidar, BadSecondCoilWaterStopsTheRunNamingTheRow)
{
    const struct {
        const char* in;
        const char* out;
        int codice;
    } casi[] = {{"abc", "12", 2301}, {"", "12", 2301}, {"7", "7", 2302}, {"12", "7", 2312}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.in) + "/" + c.out);
        auto& f = apri(Variante::DualCoils);
        f.txtCondizioni(19)->setText(c.in);
        f.txtCondizioni(20)->setText(c.out);
        ui->messaggi.clear();
        seleziona("20");
        ASSERT_EQ(ui->messaggi.size(), 1u);
        EXPECT_NE(ui->messaggi[0].prompt.find("Batteria aggiuntiva Dual"), std::string::npos)
            << ui->messaggi[0].prompt;
        EXPECT_TRUE(f.flxResa->grid().rows() == 0 || cella(0, 0).empty());
    }
}

// Each variant's unit filed with its added coil as the position's second
// coil, then printed.
TEST_F(FrmCondizionatoriLumidar, EachVariantsUnitIsFiledWithItsAddedCoilAndPrinted)
{
    auto dialoghi = std::make_shared<DialoghiProva>();
    platform::report::setReportDialogs(dialoghi);
    int anteprime = 0;
    offers::frmPrint::setModalRunner([&](offers::frmPrint& p) {
        ++anteprime;
        EXPECT_TRUE(p.crViewer1->savePdf());
    });
    const struct {
        Variante v;
        const char* richiesta;
        const char* posizione;
        const char* cod;
        const char* uso;
        double engine::RisultatoSelezione::*Pf;
        double engine::RisultatoSelezione::*qw;
        int boxIn;
    } casi[] = {
        {Variante::DualCoils, "20", "DC 1", "VKD20-10", "DC", &engine::RisultatoSelezione::PfDC,
         &engine::RisultatoSelezione::qwDC, 19},
        {Variante::DualFluid, "10", "DF 1", "VKDF10", "DF", &engine::RisultatoSelezione::PfDF,
         &engine::RisultatoSelezione::qwDF, 19},
        {Variante::FreeCooling, "11.6", "FC 1", "VKFC10", "FC", &engine::RisultatoSelezione::Pfc,
         &engine::RisultatoSelezione::qwFC, 21},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.posizione);
        dialoghi->pdf = dir.file(std::string(c.uso) + ".pdf");
        auto& f = apri(c.v);
        seleziona(c.richiesta);
        ASSERT_EQ(f.flxResa->grid().rows(), 1);
        f.flxResa->grid().setRow(0);
        f.flxResa->grid().click();
        f.cmbOfferte->setEditText("BIANCHI");
        f.cmbPosizioni->setEditText(c.posizione);
        f.cmdSalvaOfferta_Click();
        EXPECT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
        const auto& ris = engine::vRisultati[0];
        EXPECT_GT(ris.*c.Pf, 0);
        {
            auto db = frame::apriDatabase("Offerte.mdb");
            auto rs = db.openTable("Posizioni");
            rs.setIndex("PrimaryKey");
            rs.seek("=", {std::string("BIANCHI"), std::string(c.posizione)});
            ASSERT_FALSE(rs.noMatch());
            EXPECT_EQ(rs.value("Cod").toString(), c.cod);
            EXPECT_EQ(rs.value("UsoBattFCdual").toString(), c.uso);
            EXPECT_NEAR(rs.value("PfBattFCdual").toDouble(), ris.*c.Pf, 1e-3);
            EXPECT_NEAR(rs.value("qwBattFCdual").toDouble(), ris.*c.qw, 1e-3);
            EXPECT_NEAR(rs.value("TwinBattAggFCdual").toDouble(), f.txtCondizioni(c.boxIn)->text().toDouble(), 1e-3);
            EXPECT_GT(rs.value("Listino").toDouble(), 0);
        }
        const int prima = anteprime;
        f.cmdStampa_Click();
        EXPECT_EQ(anteprime, prima + 1);
        std::ifstream in(dialoghi->pdf, std::ios::binary);
        std::string testa(5, '\0');
        in.read(testa.data(), 5);
        EXPECT_EQ(testa, "%PDF-");
    }
    offers::frmPrint::setModalRunner(nullptr);
    platform::report::setReportDialogs(nullptr);
}

TEST_F(FrmCondizionatoriLumidar, DualFluidRatesItsChilledWaterCoilOnTheIndoorAir)
{
    auto& f = apri(Variante::DualFluid);
    EXPECT_FALSE(f.txtCondizioni(18)->isHidden()); // the condensing temperature it is rated at
    seleziona("");
    ASSERT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
    const int righe = f.flxResa->grid().rows();
    ASSERT_EQ(righe, 5);
    std::vector<engine::RisultatoSelezione> caldi;
    for (int r = 0; r < righe; ++r) {
        SCOPED_TRACE(engine::vCodRisultati[r]);
        const auto& x = engine::vRisultati[r];
        EXPECT_GT(x.PfDF, 0.6 * x.Pf); // a chilled-water backup for most of the unit
        EXPECT_LE(x.PfDF, 1.05 * x.Pf);
        EXPECT_EQ(cella(r, 5), formatoResa(x.PfDF));
        EXPECT_EQ(cella(r, 6), formatoResa(x.PsDF));
        // Its own water, found from 7 -> 12 °C: l/s for a 5 K rise.
        EXPECT_NEAR(x.qwDF, x.PfDF / (4.19 * 5), 0.03 * x.qwDF + 0.01);
        EXPECT_GT(x.dpwDF, 5);
        for (double zero : {x.Pfc, x.PsFC, x.qwFC, x.dpwFC, x.PfDC, x.PsDC, x.qwDC, x.dpwDC})
            EXPECT_EQ(zero, 0);
        EXPECT_EQ(cella(r, 4), "-"); // no accessory
        EXPECT_EQ(cella(r, 7), "-"); // no capacity required
    }
    const auto primi = std::vector<engine::RisultatoSelezione>(engine::vRisultati.begin(),
                                                               engine::vRisultati.begin() + righe);

    // Colder water cools more; the refrigerant side is not touched.
    f.txtCondizioni(19)->setText("5");
    f.txtCondizioni(20)->setText("10");
    seleziona("");
    ASSERT_EQ(f.flxResa->grid().rows(), righe);
    for (int r = 0; r < righe; ++r) {
        EXPECT_GT(engine::vRisultati[r].PfDF, 1.1 * primi[r].PfDF) << r;
        EXPECT_DOUBLE_EQ(engine::vRisultati[r].Pf, primi[r].Pf) << r;
    }

    // Water warmer than the room cools nothing: the unit is listed, its
    // second coil shows no capacity.
    f.txtCondizioni(19)->setText("26");
    f.txtCondizioni(20)->setText("31");
    seleziona("");
    ASSERT_EQ(f.flxResa->grid().rows(), righe);
    for (int r = 0; r < righe; ++r) {
        EXPECT_EQ(cella(r, 5), "-");
        EXPECT_EQ(cella(r, 6), "-");
        EXPECT_EQ(engine::vRisultati[r].PfDF, 0);
        EXPECT_GT(engine::vRisultati[r].Pf, 0);
    }
    expectSoloAcquaInutile();
}

// An added coil whose surface stays above the room's dew point removes no
// moisture: it lists its sensible capacity at its total, whatever the
// shipped factors of its total and sensible capacity; where it dries the
// air, the sensible capacity stays below the total.
TEST_F(FrmCondizionatoriLumidar, ADryAddedCoilListsNoLatentLoad)
{
    const struct {
        Variante v;
        const char *tai, *ur, *acqua, *uscita; // room °C, %; water in, out °C (Dual Fluid)
        bool secca;
    } casi[] = {
        {Variante::DualFluid, "20", "40", "8", "13", true},   {Variante::DualFluid, "24", "30", "10", "15", true},
        {Variante::DualFluid, "28", "35", "12", "17", true},  {Variante::FreeCooling, "20", "40", "10", "", true},
        {Variante::FreeCooling, "25", "30", "8", "", true},   {Variante::DualFluid, "27", "60", "7", "12", false},
        {Variante::FreeCooling, "26", "65", "8", "", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.tai) + " °C " + c.ur + " % water " + c.acqua);
        auto& f = apri(c.v);
        f.txtCondizioni(10)->setText(c.tai);
        f.txtCondizioni(12)->setText(c.ur);
        if (c.v == Variante::DualFluid) {
            f.txtCondizioni(19)->setText(c.acqua);
            f.txtCondizioni(20)->setText(c.uscita);
        } else {
            f.txtCondizioni(21)->setText(c.acqua);
        }
        seleziona("");
        ASSERT_GT(f.flxResa->grid().rows(), 0);
        for (int r = 0; r < f.flxResa->grid().rows(); ++r) {
            SCOPED_TRACE(engine::vCodRisultati[r]);
            const auto& x = engine::vRisultati[r];
            const double pf = c.v == Variante::DualFluid ? x.PfDF : x.Pfc;
            const double ps = c.v == Variante::DualFluid ? x.PsDF : x.PsFC;
            ASSERT_GT(pf, 0);
            if (c.secca)
                EXPECT_EQ(ps, pf);
            else
                EXPECT_LT(ps, 0.97 * pf);
        }
    }
}

// Free-cooling water warmer than the air cools nothing: the run says so once
// for the cause, in the interface language, naming every model it left out.
TEST_F(FrmCondizionatoriLumidar, ACoilThatCannotBeRatedIsToldOncePerRun)
{
    frame::linguaCorrente = 1;
    auto& f = apri(Variante::FreeCooling);
    f.txtCondizioni(21)->setText("35");
    ui->messaggi.clear();
    seleziona("");
    ASSERT_EQ(ui->messaggi.size(), 1u);
    const auto& m = ui->messaggi[0];
    EXPECT_EQ(m.prompt.rfind("The water and air temperatures leave no difference to exchange heat.\nModels left out: "
                             "VKFC ",
                             0),
              0u)
        << m.prompt;
    EXPECT_EQ(m.title, "Orvisel");
    for (int r = 0; r < f.flxResa->grid().rows(); ++r)
        EXPECT_NE(m.prompt.find("VKFC " + engine::vRisultati[r].Modello), std::string::npos) << r;
}

TEST_F(FrmCondizionatoriLumidar, FreeCoolingCoilTakesTheCondenserWaterAtItsOwnInlet)
{
    auto& f = apri(Variante::FreeCooling);
    seleziona("");
    ASSERT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
    const int righe = f.flxResa->grid().rows();
    ASSERT_EQ(righe, 4);
    const auto primi = std::vector<engine::RisultatoSelezione>(engine::vRisultati.begin(),
                                                               engine::vRisultati.begin() + righe);
    for (int r = 0; r < righe; ++r) {
        SCOPED_TRACE(engine::vCodRisultati[r]);
        const auto& x = primi[r];
        EXPECT_GT(x.Pfc, 0);
        EXPECT_LT(x.Pfc, x.Pf); // water at 10 °C does less than the compressors
        EXPECT_EQ(cella(r, 5), formatoResa(x.Pfc));
        EXPECT_EQ(cella(r, 6), formatoResa(x.PsFC));
        // The condenser's water: the row's as rated (m³/h), the coil's in the
        // display unit (l/s).
        EXPECT_GT(x.qwCond, 0.3 * 3.6);
        EXPECT_NEAR(x.qwFC, x.qwCond / 3.6, 0.011);
        EXPECT_GT(x.dpwFC, 5);
        for (double zero : {x.PfDF, x.PsDF, x.qwDF, x.PfDC, x.qwDC})
            EXPECT_EQ(zero, 0);
    }

    // Twice the condenser water (half its rise) through the same coil at the
    // same inlet: more capacity.
    f.txtCondizioni(15)->setText("32.5");
    seleziona("");
    ASSERT_EQ(f.flxResa->grid().rows(), righe);
    for (int r = 0; r < righe; ++r) {
        EXPECT_NEAR(engine::vRisultati[r].qwFC, 2 * primi[r].qwFC, 0.1 * primi[r].qwFC) << r;
        EXPECT_GT(engine::vRisultati[r].Pfc, 1.05 * primi[r].Pfc) << r;
    }
    f.txtCondizioni(15)->setText("35");

    // Box 21 sets the inlet alone: warmer water, same flow, less capacity;
    // water warmer than the room cools nothing.
    f.txtCondizioni(21)->setText("14");
    seleziona("");
    ASSERT_EQ(f.flxResa->grid().rows(), righe);
    for (int r = 0; r < righe; ++r) {
        EXPECT_NEAR(engine::vRisultati[r].qwFC, primi[r].qwFC, 0.011) << r;
        EXPECT_LT(engine::vRisultati[r].Pfc, 0.8 * primi[r].Pfc) << r;
    }
    f.txtCondizioni(21)->setText("30");
    seleziona("");
    ASSERT_EQ(f.flxResa->grid().rows(), righe);
    for (int r = 0; r < righe; ++r) {
        EXPECT_EQ(cella(r, 5), "-");
        EXPECT_EQ(engine::vRisultati[r].Pfc, 0);
    }
    expectSoloAcquaInutile();
}

// The condenser of this form takes the added coil's fluid: a glycol mixture
// there changes the unit's rating, one in the main fluid list does not.
// On screen the free-cooling row and the fluid titles lie in the open: no
// other control covers the free-cooling water box or the captions.
TEST_F(FrmCondizionatoriLumidar, FreeCoolingBoxAndFluidTitlesAreNotCovered)
{
    auto& f = apri(Variante::FreeCooling);
    f.show();
    QApplication::processEvents();
    // The strip has the heading of the one list, the condenser's water.
    std::vector<QWidget*> scoperti = {f.txtCondizioni(21), f.lbDescr(0), f.lblrefr(8)};
    // The canvas of the controls, scrolled or not on a small screen.
    QWidget* tela = f.fraCondizioni->parentWidget();
    for (QWidget* w : scoperti) {
        SCOPED_TRACE(w->objectName().toStdString());
        ASSERT_TRUE(w->isVisible());
        EXPECT_EQ(tela->childAt(w->mapTo(tela, w->rect().center())), w);
    }
}

// The added coil's inputs are rated too: changing one empties the grid.
TEST_F(FrmCondizionatoriLumidar, AChangedAddedCoilInputEmptiesTheGrid)
{
    const struct {
        const char* cosa;
        std::function<void(frmCondizionatori_Lumidar&)> cambia;
    } casi[] = {
        {"free-cooling water", [](frmCondizionatori_Lumidar& f) { f.txtCondizioni(21)->setText("12"); }},
        {"added coil's fluid", [](frmCondizionatori_Lumidar& f) { f.cmbFluidoBattAgg->setListIndex(2); }},
        {"hot-water coil", [](frmCondizionatori_Lumidar& f) { f.chkAggiuntiva->setValue(1); }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cosa);
        auto& f = apri(Variante::FreeCooling);
        seleziona("");
        ASSERT_GE(f.flxResa->grid().rows(), 1);
        c.cambia(f);
        EXPECT_EQ(f.flxResa->grid().rows(), 0);
    }
}

TEST_F(FrmCondizionatoriLumidar, FreeCoolingCondenserUsesTheAddedCoilsFluid)
{
    auto& f = apri(Variante::FreeCooling);
    ASSERT_GT(f.cmbFluidoBattAgg->listCount(), 1);
    seleziona("");
    ASSERT_GE(f.flxResa->grid().rows(), 1);
    const auto acqua = engine::vRisultati[0];
    const int glicole = 9; // ethylene glycol 50 %
    f.cmbFluidoPrimario->setListIndex(glicole);
    seleziona("");
    EXPECT_DOUBLE_EQ(engine::vRisultati[0].dpwCond, acqua.dpwCond);
    EXPECT_DOUBLE_EQ(engine::vRisultati[0].Pfc, acqua.Pfc);
    f.cmbFluidoBattAgg->setListIndex(glicole);
    seleziona("");
    ASSERT_GE(f.flxResa->grid().rows(), 1);
    EXPECT_GT(engine::vRisultati[0].qwCond, acqua.qwCond);
    EXPECT_GT(engine::vRisultati[0].dpwFC, 1.1 * acqua.dpwFC);
}

// The added coils' correction factors: as stored for Dual Fluid and free
// cooling (empty or 0 gives 0), 0 or empty counting as 1 for the second
// coil of Dual Coils; columns 5 and 6 show no decimals from 100 up.
TEST_F(FrmCondizionatoriLumidar, AddedCoilFactorsAndTheirFormats)
{
    const struct {
        Variante v;
        const char* cod;
        const char* kPf; // nullptr: empty
        double quota;    // of the rating with factor 1
    } casi[] = {
        {Variante::DualFluid, "VKDF06", "0", 0}, {Variante::DualFluid, "VKDF06", nullptr, 0},
        {Variante::DualFluid, "VKDF40", "3.5", 3.5}, {Variante::FreeCooling, "VKFC10", "0", 0},
        {Variante::FreeCooling, "VKFC25", "6", 6}, {Variante::DualCoils, "VKD20-10", "0", 1},
        {Variante::DualCoils, "VKD20-10", nullptr, 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.cod) + " " + (c.kPf ? c.kPf : "empty"));
        auto& f = apri(c.v);
        auto riga = [&]() -> int {
            for (int r = 0; r < f.flxResa->grid().rows(); ++r)
                if (engine::vCodRisultati[r] == c.cod)
                    return r;
            return -1;
        };
        // The rating with factor 1, whatever the shipped calibration wrote.
        frame::dbRefrigeratori.execute("UPDATE Condizionatori SET kCorrPfDual = 1 WHERE Cod = ?", {std::string(c.cod)});
        seleziona("");
        const int r0 = riga();
        ASSERT_GE(r0, 0);
        const double ps = numero(r0, 6);
        const double pf = numero(r0, 5);
        if (c.kPf)
            frame::dbRefrigeratori.execute("UPDATE Condizionatori SET kCorrPfDual = ? WHERE Cod = ?",
                                           {std::stod(c.kPf), std::string(c.cod)});
        else
            frame::dbRefrigeratori.execute("UPDATE Condizionatori SET kCorrPfDual = NULL WHERE Cod = ?",
                                           {std::string(c.cod)});
        seleziona("");
        const int r = riga();
        ASSERT_GE(r, 0);
        if (c.quota == 0) {
            EXPECT_EQ(cella(r, 5), "0.0");
        } else {
            EXPECT_NEAR(numero(r, 5), c.quota * pf, 0.6 * c.quota);
            EXPECT_EQ(cella(r, 5).find('.') == std::string::npos, numero(r, 5) >= 100);
        }
        if (c.quota > 1)
            EXPECT_GE(numero(r, 5), 100);
        // The sensible capacity keeps its share of the total.
        if (c.quota == 0)
            EXPECT_EQ(cella(r, 6), "0.0");
        else
            EXPECT_NEAR(numero(r, 6), c.quota * ps, 0.6 * c.quota);
        frame::dbRefrigeratori.execute("UPDATE Condizionatori SET kCorrPfDual = 1 WHERE Cod = ?",
                                       {std::string(c.cod)});
    }
}

// A stored sensible factor of the added coil of 0 or empty counts as 1, as
// the unit's own does: the coil lists its sensible capacity as rated, on
// every variant (the Dual Fluid and Free Cooling coils listed 0.0 kW).
TEST_F(FrmCondizionatoriLumidar, AnAddedCoilsSensibleFactorOfNothingCountsAsOne)
{
    const struct {
        Variante v;
        const char* cod;
    } casi[] = {{Variante::DualFluid, "VKDF10"}, {Variante::FreeCooling, "VKFC10"}, {Variante::DualCoils, "VKD20-10"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cod);
        auto& f = apri(c.v);
        f.txtCondizioni(10)->setText("27");
        f.txtCondizioni(12)->setText("60");
        const auto sensibile = [&](const char* fattore) {
            frame::dbRefrigeratori.execute(std::string("UPDATE Condizionatori SET kCorrPsDual = ") + fattore +
                                               " WHERE Cod = ?",
                                           {std::string(c.cod)});
            seleziona("");
            for (int r = 0; r < f.flxResa->grid().rows(); ++r)
                if (engine::vCodRisultati[r] == c.cod) {
                    EXPECT_GT(numero(r, 5), 0);
                    return cella(r, 6);
                }
            ADD_FAILURE() << "not listed";
            return std::string();
        };
        const std::string uno = sensibile("1");
        EXPECT_NE(uno, "0.0");
        EXPECT_EQ(sensibile("0"), uno);
        EXPECT_EQ(sensibile("NULL"), uno);
    }
}

// The supply air that a row states (and the sheet prints) against its
// capacities, by a mass and energy balance worked out here with the
// moist-air relations: the unit's air flow takes the listed total as the
// enthalpy the room air loses, and the listed sensible as the heat that the
// room air, at its own moisture, loses down to the supply temperature; both
// within 1 %, in dry and humid rooms, on the direct-expansion road (Dual
// Fluid) and the chilled-water one (Dual Coils), at a supply temperature
// within the 0.1 K that the row rounds it to. Worked out with the heat of
// dry air for the sensible part, the state implied 3 to 10 % less latent
// load than the total less the sensible.
TEST_F(FrmCondizionatoriLumidar, TheSupplyAirCarriesTheListedCapacities)
{
    const struct {
        const char *tai, *ur;
    } stanze[] = {{"24", "50"}, {"27", "60"}, {"22", "40"}, {"26", "90"}};
    for (const auto v : {Variante::DualFluid, Variante::DualCoils})
        for (const auto& s : stanze) {
            SCOPED_TRACE(std::string(v == Variante::DualFluid ? "VKDF " : "VKD ") + s.tai + " °C " + s.ur + " %");
            auto& f = apri(v);
            f.txtCondizioni(10)->setText(s.tai);
            f.txtCondizioni(12)->setText(s.ur);
            seleziona("");
            ASSERT_GT(f.flxResa->grid().rows(), 0);
            for (int r = 0; r < f.flxResa->grid().rows(); ++r) {
                const auto& x = engine::vRisultati[r];
                SCOPED_TRACE(engine::vCodRisultati[r]);
                auto riga = frame::dbRefrigeratori.openQuery("SELECT PortataAriaIndoor FROM Condizionatori WHERE Cod = ?",
                                                             {engine::vCodRisultati[r]});
                const double massa = 1.2 * frame::leggiCampoNumero(riga, "PortataAriaIndoor"); // kg/h
                double ur = x.UrInBatt, xIn = 0;
                const double hIn = properties::psyEntalpia(x.TbsInBatt, properties::psyNonDato, ur, xIn);
                ASSERT_GT(x.Pf, 0);
                // The row states the supply temperature to 0.1 K: the
                // balance holds at some temperature within that rounding.
                const auto entro = [&](double listata, auto resa) {
                    const double a = resa(x.TbsOutBatt - 0.05), b = resa(x.TbsOutBatt + 0.05);
                    return listata >= std::min(a, b) - 0.01 * listata && listata <= std::max(a, b) + 0.01 * listata;
                };
                EXPECT_TRUE(entro(x.Pf, [&](double t) {
                    return massa * (hIn - properties::psyEntalpia(t, x.UrOutBatt)) / 860;
                })) << x.Pf << " kW, " << x.TbsOutBatt << " °C " << x.UrOutBatt << " %";
                EXPECT_TRUE(entro(x.Ps, [&](double t) {
                    return massa * (hIn - properties::psyEntalpia(t, properties::psyUR_T_X(t, xIn))) / 860;
                })) << x.Ps << " kW, " << x.TbsOutBatt << " °C " << x.UrOutBatt << " %";
            }
        }
}

// The total absorbed power of each version: fans and compressors, the
// electric heater with heating, the humidifier's maximum with
// humidification; the accessory grids' first columns 1600 twips wide.
TEST_F(FrmCondizionatoriLumidar, TotalAbsorbedPowerOfEachVersion)
{
    // The humidifier row the model's catalogue value names has a power of its
    // own, which the total leaves out.
    frame::dbRefrigeratori.execute(
        "INSERT INTO Umidificazione (CodUmidificatore, Umidif, AssElet, AssCorr) VALUES ('UMVKW20', '6', 2.5, 4)");
    auto& f = apri(Variante::DualCoils);
    for (int versione = 0; versione <= 3; ++versione) {
        SCOPED_TRACE(versione);
        f.optVers(versione)->setValue(true);
        seleziona("20");
        ASSERT_EQ(f.flxResa->grid().rows(), 1);
        const std::string cod = "VKD20-1" + std::to_string(versione);
        ASSERT_EQ(engine::vCodRisultati[0], cod);
        auto rs = frame::dbRefrigeratori.openQuery(
            "SELECT PnVenttotIndoor, Potbattelt, PotMaxAssUmidif FROM Condizionatori WHERE Cod = ?", {cod});
        ASSERT_TRUE(rs.hasCurrent());
        const bool riscaldamento = versione == 1 || versione == 2;
        const bool umidificazione = versione == 2 || versione == 3;
        double atteso = rs.value("PnVenttotIndoor").toDouble();
        if (riscaldamento)
            atteso += rs.value("Potbattelt").toDouble();
        if (umidificazione)
            atteso += rs.value("PotMaxAssUmidif").toDouble();
        EXPECT_GT(atteso, 0);
        // Each term as the display unit rounds it.
        EXPECT_NEAR(engine::vRisultati[0].PaTotale, atteso, 0.11);
        EXPECT_NEAR(numero(0, 3), atteso, 0.16);
        EXPECT_EQ(engine::vRisultati[0].PotUmidificatore, umidificazione ? 2.5f : 0.0f);
        // Columns wide enough for the sizes and for "Absorbed power [kW]".
        for (platform::FlexGrid* g : {f.GridBattEL, f.GridUmid})
            for (int c = 0; c < 2; ++c)
                EXPECT_EQ(g->grid().colWidth(c), c == 0 ? 1440 : 1890);
    }
}

// The unit types the form does not offer still write their rows: type 4 the
// well water of the condenser, type 5 the high-temperature water of the
// second coil; neither changes the variant.
TEST_F(FrmCondizionatoriLumidar, WellAndHighTemperatureWaterTypesWriteTheirBoxesOnly)
{
    const struct {
        int tipo;
        int boxA, boxB;
        const char* a;
        const char* b;
    } casi[] = {{4, 14, 15, "15.0", "30.0"}, {5, 19, 20, "13.0", "18.0"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        auto& f = apri(Variante::DualCoils);
        f.optTip(c.tipo)->setValue(true);
        EXPECT_EQ(f.txtCondizioni(c.boxA)->text(), c.a);
        EXPECT_EQ(f.txtCondizioni(c.boxB)->text(), c.b);
        EXPECT_TRUE(f.optBatt(9)->value());
        EXPECT_TRUE(f.optBatt(9)->isEnabled());
        EXPECT_FALSE(f.optBatt(7)->isEnabled());
        EXPECT_FALSE(f.OptTipoBatt(1)->isHidden());
    }
}

// Every change of a condition box beeps; the outdoor air follows the
// remote condenser, except with none, which keeps the typed value.
TEST_F(FrmCondizionatoriLumidar, ConditionBoxesBeepAndTheCondenserSetsTheOutdoorAir)
{
    auto& f = apri(Variante::DualFluid);
    ui->beeps = 0;
    f.txtCondizioni(10)->setText("25");
    f.txtCondizioni(10)->setText("25");
    f.txtCondizioni(21)->setText("12");
    EXPECT_EQ(ui->beeps, 2);

    f.txtCondizioni(8)->setText("30");
    const struct {
        int opzione;
        const char* esterna;
    } casi[] = {{4, "30"}, {5, "46.0"}, {4, "46.0"}, {1, "35.0"}, {6, "46.0"}, {3, "35.0"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.opzione);
        f.optCondensazione(c.opzione)->setValue(true);
        EXPECT_EQ(f.txtCondizioni(8)->text(), c.esterna);
        EXPECT_EQ(f.lblCodSerie->caption().substr(0, 1), std::to_string(c.opzione));
    }
}

// In version 3 the focus back on the grid reopens the humidifiers of the
// picked row.
TEST_F(FrmCondizionatoriLumidar, FocusOnTheGridReopensTheHumidifiersInVersion3)
{
    auto& f = apri(Variante::DualCoils);
    f.optVers(3)->setValue(true);
    seleziona("20");
    ASSERT_EQ(f.flxResa->grid().rows(), 1);
    f.GridUmid->grid().setVisible(false);
    f.flxResa->grid().setCol(8);
    f.flxResa_GotFocus();
    EXPECT_TRUE(f.GridUmid->grid().visible());
    EXPECT_GE(f.GridUmid->grid().rows(), 1);
}

// The chart command draws the picked row's cooling: the room air into the
// supply air of the unit's rating.
TEST_F(FrmCondizionatoriLumidar, ChartShowsThePickedRowsTreatment)
{
    std::vector<std::pair<std::string, std::string>> mostrati;
    platform::forms::Form::setModalRunner([&](platform::forms::Form& g) {
        if (auto* grafico = qobject_cast<aircond::frmgrafico*>(&g))
            mostrati.emplace_back(grafico->LbTbsIn->caption(), grafico->LbTbsOut->caption());
    });
    auto& f = apri(Variante::DualFluid);
    seleziona("");
    ASSERT_GE(f.flxResa->grid().rows(), 2);
    for (int riga : {1, 0}) {
        f.flxResa->grid().setRow(riga);
        f.flxResa_Click();
        f.CmdDiagramma->click();
        ASSERT_EQ(mostrati.size(), static_cast<size_t>(2 - riga));
        const auto& r = engine::vRisultati[static_cast<size_t>(riga)];
        EXPECT_LT(r.TbsOutBatt, 20);
        EXPECT_EQ(mostrati.back().first, "24°C \\ 50.0 %");
        EXPECT_EQ(mostrati.back().second.substr(0, mostrati.back().second.find('\\')),
                  std::to_string(std::lround(r.TbsOutBatt)) + "°C ");
    }
    platform::forms::Form::setModalRunner(nullptr);
    platform::forms::SharedForm<aircond::frmgrafico>::unload();
}

// Dual Coils in series: the chart command draws the main coil from the room
// air to the air it leaves and the second coil on from there to the row's
// supply air, and tells the room air and the supply air.
TEST_F(FrmCondizionatoriLumidar, ChartDrawsBothCoilsInSeries)
{
    struct Mostrato {
        std::string in, out;
        std::vector<platform::cad::Entity> linee;
    };
    std::vector<Mostrato> mostrati;
    platform::forms::Form::setModalRunner([&](platform::forms::Form& g) {
        if (auto* grafico = qobject_cast<aircond::frmgrafico*>(&g))
            mostrati.push_back({grafico->LbTbsIn->caption(), grafico->LbTbsOut->caption(),
                                grafico->dbPsycro->drawing().entities(2)});
    });
    auto& f = apri(Variante::DualCoils);
    f.OptTipoBatt(1)->setValue(true);
    seleziona("");
    ASSERT_GE(f.flxResa->grid().rows(), 1);
    f.flxResa->grid().setRow(0);
    f.flxResa_Click();
    f.CmdDiagramma->click();
    platform::forms::Form::setModalRunner(nullptr);
    platform::forms::SharedForm<aircond::frmgrafico>::unload();
    ASSERT_EQ(mostrati.size(), 1u);
    const auto& r = engine::vRisultati[0];
    // Each treatment is drawn when added and again when the chart redraws.
    std::vector<platform::cad::Entity> linee;
    for (const auto& e : mostrati[0].linee)
        if (std::none_of(linee.begin(), linee.end(), [&](const platform::cad::Entity& l) {
                return l.x1 == e.x1 && l.y1 == e.y1 && l.x2 == e.x2 && l.y2 == e.y2;
            }))
            linee.push_back(e);
    ASSERT_EQ(linee.size(), 2u);
    EXPECT_EQ(linee[0].x1, 24);
    EXPECT_FLOAT_EQ(linee[0].x2, r.TbsOutPrincipale);
    EXPECT_EQ(linee[1].x1, linee[0].x2);
    EXPECT_EQ(linee[1].y1, linee[0].y2);
    EXPECT_FLOAT_EQ(linee[1].x2, r.TbsOutBatt);
    EXPECT_LT(r.TbsOutBatt, r.TbsOutPrincipale - 1);
    EXPECT_EQ(mostrati[0].in, "24°C \\ 50.0 %");
    EXPECT_EQ(mostrati[0].out.substr(0, mostrati[0].out.find('\\')), std::to_string(std::lround(r.TbsOutBatt)) + "°C ");
}

// Dual Coils: every version and accessory keeps the second coil's fluid list
// with its heading, and no condenser fluid is titled over the chilled-water
// unit. Dual Fluid: the accessory change that empties the model list leaves
// the series to be picked again.
TEST_F(FrmCondizionatoriLumidar, ChoicesKeepTheVariantsInputsAndTheSeriesPickable)
{
    auto& f = apri(Variante::DualCoils);
    f.show();
    EXPECT_FALSE(f.lblrefr(8)->isVisible());
    for (const int versione : {1, 2, 3, 0, 1}) {
        SCOPED_TRACE("version " + std::to_string(versione));
        f.optVers(versione)->setValue(true);
        for (const int accessorio : {0, 1, 0}) {
            if (versione == 1 || versione == 2)
                f.OptAcc(accessorio)->setValue(true);
            EXPECT_TRUE(f.cmbFluidi->isVisible());
            EXPECT_TRUE(f.lblrefr(9)->isVisible());
            EXPECT_FALSE(f.lblrefr(8)->isVisible());
        }
    }

    auto& d = apri(Variante::DualFluid);
    d.show();
    d.optVers(1)->setValue(true);
    d.OptAcc(1)->setValue(true);
    seleziona("");
    d.OptAcc(0)->setValue(true);
    EXPECT_EQ(d.lstModelli->listCount(), 0);
    EXPECT_TRUE(d.lstSerie->selectedItems().isEmpty());
    QTest::mouseClick(d.lstSerie->viewport(), Qt::LeftButton, {},
                      d.lstSerie->visualItemRect(d.lstSerie->item(0)).center());
    EXPECT_GT(d.lstModelli->listCount(), 0);
}

// The unit-type buttons act as one group of option buttons, apart from the
// coil variant's buttons in their frame: a click on the checked one leaves
// it checked with the variant as it was, so the next option click still
// lists the variant's series.
TEST_F(FrmCondizionatoriLumidar, AClickOnTheCheckedUnitTypeLeavesItChecked)
{
    const struct {
        Variante v;
        int tipo, batt;
    } casi[] = {{Variante::FreeCooling, 1, 8}, {Variante::DualCoils, 3, 9}, {Variante::DualFluid, 0, 7}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        auto& f = apri(c.v);
        f.show();
        QApplication::processEvents();
        const std::string codice = f.lblCodSerie->caption();
        // A click on a button's circle.
        auto clic = [](QWidget* o) { QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2)); };
        clic(f.optTip(c.tipo));
        EXPECT_TRUE(f.optTip(c.tipo)->value());
        EXPECT_TRUE(f.optBatt(c.batt)->value());
        EXPECT_EQ(f.lblCodSerie->caption(), codice);
        clic(f.optVers(1));
        ASSERT_TRUE(f.optVers(1)->value());
        clic(f.optVers(0));
        EXPECT_EQ(f.lblCodSerie->caption(), codice);
        ui->messaggi.clear();
        seleziona("");
        EXPECT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
        EXPECT_GE(f.flxResa->grid().rows(), 1);
    }
}

// Free Cooling on tower or dry-cooler water: the unit is rated as the
// water-cooled unit with its free-cooling coil at the conditions the form
// shows. The boxes its rating reads, the free-cooling water and the fluid
// stay in sight; boxes out of sight change nothing; the free-cooling figures
// are listed in columns 5 and 6; the position files what was shown.
TEST_F(FrmCondizionatoriLumidar, FreeCoolingOnTowerWaterRatesAndFilesWhatTheFormShows)
{
    auto& f = apri(Variante::FreeCooling);
    f.show();
    QApplication::processEvents();
    QTest::mouseClick(f.optTip(2), Qt::LeftButton, {}, QPoint(6, f.optTip(2)->height() / 2));
    ASSERT_TRUE(f.optTip(2)->value());
    for (int i : {10, 12, 14, 15, 21})
        EXPECT_TRUE(f.txtCondizioni(i)->isVisible()) << i;
    EXPECT_TRUE(f.lbDescr(0)->isVisible());
    EXPECT_TRUE(f.cmbFluidoBattAgg->isVisible());
    EXPECT_FALSE(f.cmbFluidoPrimario->isVisible()); // the condenser takes the added coil's fluid
    EXPECT_EQ(f.txtCondizioni(14)->text(), "35.0");
    EXPECT_EQ(f.txtCondizioni(15)->text(), "40.0");

    seleziona("");
    ASSERT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
    const int righe = f.flxResa->grid().rows();
    ASSERT_GE(righe, 1);
    const std::vector<engine::RisultatoSelezione> primi(engine::vRisultati.begin(), engine::vRisultati.begin() + righe);
    for (int r = 0; r < righe; ++r) {
        SCOPED_TRACE(engine::vCodRisultati[r]);
        EXPECT_GT(primi[r].Pfc, 0);
        EXPECT_GT(primi[r].qwCond, 0);
        EXPECT_EQ(cella(r, 5), formatoResa(primi[r].Pfc));
        EXPECT_EQ(cella(r, 6), formatoResa(primi[r].PsFC));
    }

    // Boxes out of sight are not what the unit is rated at.
    std::vector<int> nascosti;
    for (auto& [i, t] : f.txtCondizioni.items())
        if (!t->isVisible()) {
            nascosti.push_back(i);
            t->setText("3");
        }
    EXPECT_FALSE(nascosti.empty());
    seleziona("");
    ASSERT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
    ASSERT_EQ(f.flxResa->grid().rows(), righe);
    for (int r = 0; r < righe; ++r) {
        EXPECT_EQ(engine::vRisultati[r].Pf, primi[r].Pf) << r;
        EXPECT_EQ(engine::vRisultati[r].Pfc, primi[r].Pfc) << r;
    }
    // The free-cooling water in sight is.
    f.txtCondizioni(21)->setText("14");
    seleziona("");
    ASSERT_EQ(f.flxResa->grid().rows(), righe);
    for (int r = 0; r < righe; ++r)
        EXPECT_LT(engine::vRisultati[r].Pfc, primi[r].Pfc) << r;

    f.flxResa->grid().setRow(0);
    f.flxResa->grid().click();
    f.cmbOfferte->setEditText("BIANCHI");
    f.cmbPosizioni->setEditText("TORRE");
    f.cmdSalvaOfferta_Click();
    EXPECT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
    auto db = frame::apriDatabase("Offerte.mdb");
    auto rs = db.openTable("Posizioni");
    rs.setIndex("PrimaryKey");
    rs.seek("=", {std::string("BIANCHI"), std::string("TORRE")});
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs.value("UsoBattFCdual").toString(), "FC");
    EXPECT_NEAR(rs.value("PfBattFCdual").toDouble(), engine::vRisultati[0].Pfc, 1e-3);
    EXPECT_NEAR(rs.value("TwinBattAggFCdual").toDouble(), 14, 1e-6);
    EXPECT_NEAR(rs.value("TEstCondIn").toDouble(), 35, 1e-6);
    EXPECT_NEAR(rs.value("TEstCondOut").toDouble(), 40, 1e-6);
    EXPECT_EQ(rs.value("Fluido1").toString(), f.cmbFluidoBattAgg->currentText().toStdString());
}
