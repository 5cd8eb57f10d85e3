// The offer commands of the standard air-conditioner form, driven headless
// from a selection of a shipped model to its printed data sheet.
#include "aircond/frmcondizionatori.h"
#include "aircond/frmcondizionatori_lumidar.h"
#include "aircond/frmcondizionatori_m.h"

#include "frame/core/globals.h"
#include "frame/core/messaggi.h"
#include "frame/core/mod_units.h"
#include "offers/frmprint.h"
#include "offers/listini.h"
#include "offers/modofferte.h"
#include "platform/basic/regional.h"
#include "platform/basic/settings.h"
#include "platform/basic/ui.h"
#include "platform/dao/database.h"
#include "platform/dao/lockwait.h"
#include "platform/forms/desktopui.h"
#include "platform/report/reportviewer.h"
#include "properties/modfluidi.h"
#include "support/bloccoaltroprogramma.h"
#include "support/dialoghiveri.h"
#include "support/programma.h"
#include "support/tempfolder.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <set>

using aircond::frmCondizionatori;
namespace fs = std::filesystem;

namespace {

struct UiProva : platform::UiService {
    std::vector<std::string> messaggi;
    int rispostaSiNo = platform::vbYes;
    int beeps = 0;
    int clessidre = 0;
    int msgBox(const platform::MessageRequest& m) override
    {
        messaggi.push_back(m.prompt);
        return (m.code & 7) == platform::vbYesNo ? rispostaSiNo : platform::defaultAnswer(m.code);
    }
    void beep() override { ++beeps; }
    void setBusy(bool on) override
    {
        if (on)
            ++clessidre;
        else if (clessidre > 0)
            --clessidre;
    }
};

// The print and PDF dialogs answer with files of the test folder.
struct DialoghiProva : platform::report::ReportDialogs {
    std::string pdf, stampa;
    std::string pdfFileName(QWidget*, const std::string&) override { return pdf; }
    bool setupPrinter(QWidget*, QPrinter& p) override
    {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(stampa));
        return true;
    }
    void showError(QWidget*, const std::string& t) override { ADD_FAILURE() << t; }
};

bool inizioPdf(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string s(5, '\0');
    in.read(s.data(), 5);
    return s == "%PDF-";
}

// A copy of the built program folder, so the offers written stay in the test.
class OfferteCondizionatori : public ::testing::Test {
protected:
    void SetUp() override
    {
        copiaProgramma(dir.path());
        regionale = platform::Regional::current();
        platform::Regional::setCurrent({',', '.'});
        ui = std::make_shared<UiProva>();
        platform::setUi(ui);
        dialoghi = std::make_shared<DialoghiProva>();
        dialoghi->pdf = dir.file("salvato.pdf");
        dialoghi->stampa = dir.file("stampato.pdf");
        platform::report::setReportDialogs(dialoghi);
        offers::frmPrint::setModalRunner([this](offers::frmPrint& f) {
            ++anteprime;
            auto* v = f.crViewer1;
            testi = v->document().texts();
            EXPECT_TRUE(v->printReport());
            EXPECT_TRUE(v->savePdf());
        });
        frame::filtroCondAria1 = true;
        programma.emplace(dir.path().string());
    }
    void TearDown() override
    {
        form.reset();
        offers::frmPrint::setModalRunner(nullptr);
        platform::report::setReportDialogs(nullptr);
        offers::chiudiOfferte(true);
        programma.reset();
        frame::filtroCondAria1 = false;
        platform::setUi(nullptr);
        platform::Regional::setCurrent(regionale);
    }

    // The air-cooled form with the VKA models rated at VKA10's capacity and
    // the first row picked.
    frmCondizionatori& selezione()
    {
        form = std::make_unique<frmCondizionatori>();
        form->BelvantaAria = true;
        form->load();
        for (int i = 0; i < form->lstSerie->listCount(); ++i)
            if (form->lstSerie->listText(i) == "VKA")
                form->lstSerie->setListIndex(i);
        form->txtPfnom->setText("9,3");
        form->cmdSeleziona_Click();
        EXPECT_GE(form->flxResa->grid().rows(), 1);
        form->flxResa->grid().setRow(0);
        form->flxResa->grid().click();
        return *form;
    }
    void nomi(const std::string& offerta, const std::string& posizione)
    {
        form->cmbOfferte->setEditText(QString::fromStdString(offerta));
        form->cmbPosizioni->setEditText(QString::fromStdString(posizione));
    }
    std::map<std::string, platform::dao::Value> posizione(const std::string& o, const std::string& p)
    {
        auto db = frame::apriDatabase("Offerte.mdb");
        auto rs = db.openTable("Posizioni");
        rs.setIndex("PrimaryKey");
        rs.seek("=", {o, p});
        std::map<std::string, platform::dao::Value> out;
        if (!rs.noMatch())
            for (int i = 0; i < rs.fieldCount(); ++i)
                out[rs.fieldName(i)] = rs.value(i);
        return out;
    }
    bool mostra(const std::string& cercato) const
    {
        return std::any_of(testi.begin(), testi.end(),
                           [&](const std::string& t) { return t.find(cercato) != std::string::npos; });
    }

    TempFolder dir;
    platform::Regional regionale;
    std::shared_ptr<UiProva> ui;
    std::shared_ptr<DialoghiProva> dialoghi;
    std::optional<ProgrammaAperto> programma;
    std::unique_ptr<frmCondizionatori> form;
    int anteprime = 0;
    std::vector<std::string> testi;
};

TEST_F(OfferteCondizionatori, SaveOverwriteOnlyAfterConsentThenPrintTheDataSheet)
{
    auto& f = selezione();
    const auto& g = f.flxResa->grid();
    const std::string designazione = g.textMatrix(0, 0);
    const std::string pf = g.textMatrix(0, 1);
    nomi("ROSSI", "UTA 1");
    QTest::mouseClick(f.cmdSalvaOfferta, Qt::LeftButton);
    EXPECT_TRUE(ui->messaggi.empty());
    auto p = posizione("ROSSI", "UTA 1");
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.at("Tipo").toString(), "Cdz");
    EXPECT_EQ(p.at("Cod").toString(), "VKA10");
    EXPECT_EQ(p.at("SerieMod").toString(), designazione);
    EXPECT_NEAR(p.at("Pf").toDouble(), platform::Regional::current().parse(pf).value(), 1e-4);
    EXPECT_EQ(p.at("Quant").toDouble(), 1);
    EXPECT_GT(p.at("Listino").toDouble(), 0);
    EXPECT_EQ(ui->clessidre, 0);
    // The picked row stays highlighted whole.
    EXPECT_EQ(g.rowSel(), g.row());
    EXPECT_EQ(g.col(), 0);
    EXPECT_EQ(g.colSel(), g.cols() - 1);

    // Saving again asks first; No keeps the stored unit.
    f.txtQuant->setText("3");
    ui->rispostaSiNo = platform::vbNo;
    f.cmdSalvaOfferta_Click();
    EXPECT_EQ(ui->messaggi.size(), 1u);
    EXPECT_EQ(posizione("ROSSI", "UTA 1").at("Quant").toDouble(), 1);
    ui->rispostaSiNo = platform::vbYes;
    f.cmdSalvaOfferta_Click();
    EXPECT_EQ(ui->messaggi.size(), 2u);
    EXPECT_EQ(posizione("ROSSI", "UTA 1").at("Quant").toDouble(), 3);

    // The preview shows the unit; from it the sheet is printed and saved as PDF.
    ui->messaggi.clear();
    QTest::mouseClick(f.cmdStampa, Qt::LeftButton);
    EXPECT_TRUE(ui->messaggi.empty());
    ASSERT_EQ(anteprime, 1);
    for (const std::string& atteso : {designazione, std::string("Scheda tecnica"),
                                      std::string("Potenza frigorifera totale"), pf + "0 [kW]",
                                      std::string("Circuito frigorifero"), std::string("ROSSI")})
        EXPECT_TRUE(mostra(atteso)) << atteso;
    EXPECT_TRUE(inizioPdf(dialoghi->pdf));
    EXPECT_TRUE(inizioPdf(dialoghi->stampa));
    EXPECT_EQ(ui->clessidre, 0);
}

TEST_F(OfferteCondizionatori, CommandsWithoutAResultOrAnOfferOnlyWarn)
{
    form = std::make_unique<frmCondizionatori>();
    form->BelvantaAria = true;
    form->load();
    ASSERT_EQ(form->flxResa->grid().rows(), 0);
    nomi("ROSSI", "1");
    // Save tells the user to pick a unit; copy only beeps.
    form->cmdSalvaOfferta_Click();
    form->cmdCopia_Click();
    EXPECT_EQ(ui->beeps, 1);
    ASSERT_EQ(ui->messaggi.size(), 1u);
    EXPECT_EQ(ui->messaggi[0], frame::testoMessaggio(2352));
    EXPECT_TRUE(posizione("ROSSI", "1").empty());
    ui->messaggi.clear();

    // Print with no offer name: a message, and no preview.
    nomi("  ", "1");
    form->cmdStampa_Click();
    ASSERT_EQ(ui->messaggi.size(), 1u);
    EXPECT_EQ(anteprime, 0);
    // A position that was never saved: a message, and no preview.
    nomi("ROSSI", "1");
    form->cmdStampa_Click();
    EXPECT_EQ(ui->messaggi.size(), 2u);
    EXPECT_EQ(anteprime, 0);
}

// A run that lists nothing leaves no row: none highlighted, nothing to pick,
// no heater grid of the model an earlier run picked, no hint to click a row. Save then files no
// position and tells the user to pick a unit, on every form that saves, in
// both languages.
TEST_F(OfferteCondizionatori, ARunThatListsNothingLeavesNoUnitToFile)
{
    std::unique_ptr<aircond::frmCondizionatoriBase> aperta;
    auto standard = [&](bool acqua, bool acquaRef) -> aircond::frmCondizionatoriBase& {
        auto f = std::make_unique<frmCondizionatori>();
        f->BelvantaAria = !acqua && !acquaRef;
        f->BelvantaAcqua = acqua;
        f->BelvantaAcquaRef = acquaRef;
        f->load();
        if (acqua)
            f->optRefr(2)->setValue(true); // the catalogue's water-cooled units are R407C units
        aperta = std::move(f);
        return *aperta;
    };
    auto varianti = [&](int v) -> aircond::frmCondizionatoriBase& {
        auto f = std::make_unique<aircond::frmCondizionatori_Lumidar>();
        f->DualFluid = v == 0;
        f->FreeCooling = v == 1;
        f->DualCoils = v == 2;
        f->load();
        aperta = std::move(f);
        return *aperta;
    };
    const struct {
        const char* nome;
        std::function<aircond::frmCondizionatoriBase&()> apri;
        int versione; // with electric heating the pick shows the heater grid
    } casi[] = {
        {"air-cooled", [&]() -> aircond::frmCondizionatoriBase& { return standard(false, false); }, 2},
        {"water-cooled", [&]() -> aircond::frmCondizionatoriBase& { return standard(true, false); }, 0},
        {"chilled water", [&]() -> aircond::frmCondizionatoriBase& { return standard(false, true); }, 0},
        {"Dual Fluid", [&]() -> aircond::frmCondizionatoriBase& { return varianti(0); }, 0},
        {"Free Cooling", [&]() -> aircond::frmCondizionatoriBase& { return varianti(1); }, 0},
        {"Dual Coils", [&]() -> aircond::frmCondizionatoriBase& { return varianti(2); }, 0},
        {"monoblock",
         [&]() -> aircond::frmCondizionatoriBase& {
             auto f = std::make_unique<aircond::frmCondizionatori_M>();
             f->load();
             aperta = std::move(f);
             return *aperta;
         },
         0},
    };
    std::set<std::string> testi;
    for (const int lingua : {0, 1})
        for (const auto& c : casi) {
            SCOPED_TRACE(std::string(c.nome) + ", language " + std::to_string(lingua));
            frame::linguaCorrente = lingua;
            auto& f = c.apri();
            f.optVers(c.versione)->setValue(true);
            ASSERT_GT(f.lstSerie->listCount(), 0);
            f.lstSerie->setListIndex(0);
            f.txtPfnom->setText("");
            f.cmdSeleziona_Click();
            auto& g = f.flxResa->grid();
            ASSERT_GE(g.rows(), 1);
            auto* standard = dynamic_cast<frmCondizionatori*>(&f);
            if (c.versione == 2)
                ASSERT_TRUE(standard->GridBattEL->grid().visible());
            ui->messaggi.clear();

            // No model comes near 9999 kW.
            f.txtPfnom->setText("9999");
            f.cmdSeleziona_Click();
            EXPECT_EQ(ui->messaggi.size(), 1u); // no model meets the request
            EXPECT_EQ(g.rows(), 0);
            if (standard) {
                EXPECT_FALSE(standard->GridBattEL->grid().visible());
                EXPECT_FALSE(standard->GridUmid->grid().visible());
                EXPECT_TRUE(standard->lbNota->isHidden()) << "no row to click";
            }
            f.cmbOfferte->setEditText("BIANCHI");
            f.cmbPosizioni->setEditText("VUOTA");
            ui->messaggi.clear();
            f.cmdSalvaOfferta_Click();
            ASSERT_EQ(ui->messaggi.size(), 1u);
            EXPECT_EQ(ui->messaggi[0], frame::testoMessaggio(2352));
            testi.insert(ui->messaggi[0]);
            EXPECT_TRUE(posizione("BIANCHI", "VUOTA").empty());
        }
    frame::linguaCorrente = 0;
    EXPECT_EQ(testi.size(), 2u);
}

TEST_F(OfferteCondizionatori, CopyPutsTheWholeGridOnTheClipboard)
{
    auto& f = selezione();
    f.optResa(2)->setValue(true);
    f.txtPfnom->setText("8,5");
    f.cmdSeleziona_Click();
    auto& g = f.flxResa->grid();
    ASSERT_GE(g.rows(), 2);
    g.setRow(1);
    g.click();
    f.cmdCopia_Click();

    const QStringList righe = QApplication::clipboard()->text().split('\r');
    ASSERT_EQ(righe.size(), g.rows());
    for (int r = 0; r < g.rows(); ++r) {
        const QStringList celle = righe[r].split('\t');
        ASSERT_EQ(celle.size(), g.cols()) << r;
        for (int c = 0; c < g.cols(); ++c)
            EXPECT_EQ(celle[c].toStdString(), g.textMatrix(r, c)) << r << "," << c;
    }
    // The row that was current stays highlighted.
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.rowSel(), 1);
    EXPECT_EQ(g.col(), 0);
    EXPECT_EQ(g.colSel(), g.cols() - 1);
}

} // namespace

// A heater and a humidifier picked under the result grid reach the position:
// powers, currents and electrical data, price, and the printed data sheet.
TEST_F(OfferteCondizionatori, PickedHeaterAndHumidifierReachThePositionAndTheSheet)
{
    form = std::make_unique<frmCondizionatori>();
    auto& f = *form;
    f.BelvantaAcquaRef = true;
    f.load();
    f.optVers(2)->setValue(true);
    f.lstSerie->setListIndex(0);
    f.txtPfnom->setText("20");
    f.cmdSeleziona_Click();
    ASSERT_EQ(f.flxResa->grid().rows(), 1);
    for (auto* g : {&f.GridBattEL->grid(), &f.GridUmid->grid()}) {
        g->setRow(3);
        g->click();
    }
    nomi("BIANCHI", "1");
    f.cmdSalvaOfferta_Click();
    EXPECT_TRUE(ui->messaggi.empty());
    auto p = posizione("BIANCHI", "1");
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.at("Cod").toString(), "VKW20-12");
    EXPECT_EQ(p.at("TipoBattAcc").toString(), "EL");
    EXPECT_NEAR(p.at("battEl").toDouble(), 13.5, 1e-4);
    EXPECT_EQ(p.at("Corrassorbita").toString(), "19,5");
    EXPECT_EQ(p.at("Umidificazione").toString(), "12 kg/h");
    EXPECT_EQ(p.at("CorrUM").toString(), "9,0");
    EXPECT_NEAR(p.at("PaTotale").toDouble(), 16 + 4.5 + 3, 1e-4);
    // Fans, the heater and the humidifier picked, with their currents.
    EXPECT_NEAR(p.at("FLI").toDouble(), 23.5, 1e-9);
    EXPECT_NEAR(p.at("FLA").toDouble(), 4.4 + 19.5 + 13, 1e-3);
    EXPECT_EQ(p.at("Listino").toDouble(), offers::getPrezzoListinoCdz("VKW20-12"));
    EXPECT_GT(p.at("Listino").toDouble(), 7120);

    f.cmdStampa_Click();
    ASSERT_EQ(anteprime, 1);
    for (const char* atteso : {"Resistenza elettrica", "13,50 [kW] - 19,5 A", "Umidificatore", "12 kg/h - 9,0 [kW]"})
        EXPECT_TRUE(mostra(atteso)) << atteso;
}

// A heater picked on the row files the same electrical data whatever capacity
// unit the form shows. The VKW20-12 (fans 1 kW, 4.4 A; humidifier 6 kW, 8.7 A)
// carries 9 kW (13 A) among heaters of 4.5, 9 and 13.5 kW (6.5, 13, 19.5 A);
// a smaller pick does not lower the figures.
TEST_F(OfferteCondizionatori, PickedHeaterFilesTheSameElectricalDataInAnyCapacityUnit)
{
    struct Caso {
        int riga; // row of the heater grid clicked, 0 for no pick
        const char* fliKW;
        double fla;
        const char* corrente;
    };
    const Caso casi[] = {
        {0, "16,0", 4.4 + 13 + 8.7, "13"},
        {1, "16,0", 4.4 + 13 + 8.7, "6,5"},
        {3, "20,5", 4.4 + 19.5 + 8.7, "19,5"},
    };
    const auto umPrima = frame::umPotenza;
    int n = 0;
    for (const auto& c : casi)
        for (const std::int16_t um : {1, 0}) { // kW, tons
            const std::string pos = std::to_string(++n);
            SCOPED_TRACE("heater row " + std::to_string(c.riga) + ", capacity unit " + std::to_string(um));
            frame::umPotenza = um;
            form = std::make_unique<frmCondizionatori>();
            auto& f = *form;
            f.BelvantaAcquaRef = true;
            f.load();
            f.optVers(2)->setValue(true);
            f.lstSerie->setListIndex(0);
            f.txtPfnom->setText(um == 1 ? "20" : "5,7");
            f.cmdSeleziona_Click();
            ASSERT_EQ(f.flxResa->grid().rows(), 1);
            if (c.riga > 0) {
                f.GridBattEL->grid().setRow(c.riga);
                f.GridBattEL->grid().click();
            }
            nomi("UNITA", pos);
            f.cmdSalvaOfferta_Click();
            EXPECT_TRUE(ui->messaggi.empty());
            const auto p = posizione("UNITA", pos);
            ASSERT_FALSE(p.empty());
            EXPECT_EQ(p.at("Cod").toString(), "VKW20-12");
            // The full-load power is one kW figure, in the unit shown.
            const auto& reg = platform::Regional::current();
            const auto fliKW = reg.parse(c.fliKW);
            ASSERT_TRUE(fliKW);
            EXPECT_NEAR(p.at("FLI").toDouble(), *reg.parse(frame::aUnitaUtente("CAP", static_cast<float>(*fliKW))),
                        1e-9);
            EXPECT_NEAR(p.at("FLA").toDouble(), c.fla, 1e-3);
            EXPECT_NEAR(p.at("SA").toDouble(), c.fla, 1e-3);
            EXPECT_EQ(p.at("Corrassorbita").toString(), c.corrente);
        }
    frame::umPotenza = umPrima;
}

// The monoblock form files its row as an air-conditioner position without an
// additional coil and previews it with its own layout.
TEST_F(OfferteCondizionatori, MonoblockSavesAndPrintsItsPosition)
{
    aircond::frmCondizionatori_M f;
    f.load();
    f.lstSerie->setListIndex(0);
    f.txtPfnom->setText("0");
    f.cmdSeleziona_Click();
    ASSERT_EQ(f.flxResa->grid().rows(), 2);
    const std::string designazione = f.flxResa->grid().textMatrix(0, 0);
    f.cmbOfferte->setEditText("VERDI");
    f.cmbPosizioni->setEditText("M1");
    f.cmdSalvaOfferta_Click();
    EXPECT_TRUE(ui->messaggi.empty());
    auto p = posizione("VERDI", "M1");
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.at("Tipo").toString(), "Cdz");
    EXPECT_EQ(p.at("Cod").toString(), "VMP08-10");
    EXPECT_EQ(p.at("TipoBattAcc").toString(), "-");
    EXPECT_EQ(p.at("SerieMod").toString(), designazione);
    EXPECT_EQ(p.at("Listino").toDouble(), offers::getPrezzoListinoCdz("VMP08-10"));
    EXPECT_GT(p.at("Listino").toDouble(), 0);

    f.cmdStampa_Click();
    ASSERT_EQ(anteprime, 1);
    EXPECT_TRUE(mostra("VMP 08 Z C"));
    EXPECT_TRUE(fs::exists(dir.path() / "Condizionatori_A.rpt"));
    EXPECT_TRUE(ui->messaggi.empty());
}

// A water-cooled unit and a unit for the customer's condenser go from the
// selection to a saved position and to a data sheet that shows the model,
// the conditions it was rated at, its performances, its description and its
// price.
TEST_F(OfferteCondizionatori, WaterCooledAndRemoteCondenserUnitsReachTheSheet)
{
    struct Caso {
        bool acqua;
        const char* codice;
        const char* serie;
        std::vector<std::string> condizioni; // lines the sheet must show
        const char* condensatore;            // its paragraph
        const char* immagine;                // its picture: water or refrigerant connections, no condenser
    } casi[] = {
        {true, "41263000", "VKH", {"Acqua al condensatore, ingresso / uscita", "30,0 / 35,0 [°C]"}, "Condensatore ad acqua",
         "VKH.png"},
        {false, "30463001", "VKR", {"Temperatura di condensazione", "45,0 [°C]", "24,0 [°C]"},
         "Condensatore a cura del cliente", "VKR.png"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.serie);
        form = std::make_unique<frmCondizionatori>();
        auto& f = *form;
        f.BelvantaAcqua = c.acqua;
        f.BelvantaAria = !c.acqua;
        f.load();
        f.lblCodSerie->setCaption(c.codice);
        for (int i = 0; i < f.lstSerie->listCount(); ++i)
            if (f.lstSerie->listText(i) == c.serie)
                f.lstSerie->setListIndex(i);
        f.txtPfnom->setText("");
        f.cmdSeleziona_Click();
        ASSERT_EQ(f.flxResa->grid().rows(), 5);
        f.flxResa->grid().setRow(1);
        f.flxResa->grid().click();
        const auto& g = f.flxResa->grid();
        const std::string designazione = g.textMatrix(1, 0), pf = g.textMatrix(1, 1);
        const std::string cod = engine::vCodRisultati[1];
        nomi("NERI", c.serie);
        f.cmdSalvaOfferta_Click();
        EXPECT_TRUE(ui->messaggi.empty());
        auto p = posizione("NERI", c.serie);
        ASSERT_FALSE(p.empty());
        EXPECT_EQ(p.at("Cod").toString(), cod);
        EXPECT_EQ(p.at("SerieMod").toString(), designazione);
        EXPECT_EQ(p.at("Listino").toDouble(), offers::getPrezzoListinoCdz(cod));
        EXPECT_GT(p.at("Listino").toDouble(), 0);
        EXPECT_EQ(p.at("qwCond").toDouble() > 0, c.acqua);
        const std::string immagine = p.at("PathImageUnita").toString();
        EXPECT_EQ(immagine.substr(immagine.find_last_of('/') + 1), c.immagine);

        testi.clear();
        f.cmdStampa_Click();
        EXPECT_TRUE(ui->messaggi.empty());
        // The sheet prints the designation without the blank that ends it
        // when the condenser has no code of its own.
        const std::string stampata = designazione.substr(0, designazione.find_last_not_of(' ') + 1);
        std::vector<std::string> attesi = {stampata, pf + "0 [kW]", "Potenza assorbita dai compressori",
                                           std::to_string(static_cast<int>(p.at("Listino").toDouble())),
                                           c.condensatore};
        attesi.insert(attesi.end(), c.condizioni.begin(), c.condizioni.end());
        if (c.acqua)
            attesi.push_back("Portata acqua al condensatore");
        for (const auto& atteso : attesi)
            EXPECT_TRUE(mostra(atteso)) << atteso;
        // Neither has a remote air-cooled condenser of its own.
        EXPECT_FALSE(mostra("Condensatore remoto"));
        EXPECT_EQ(mostra("Aria esterna, raffrescamento"), !c.acqua);
        EXPECT_EQ(mostra("Temperatura di condensazione"), !c.acqua);
        EXPECT_TRUE(inizioPdf(dialoghi->pdf));
    }
    EXPECT_EQ(anteprime, 2);
}

// Clicks on Print queued while the first one prints open one preview; the
// next click after it opens the next.
// The form is closed while its print command lets events run before the
// preview: the preview still shows the sheet with the form loaded under it,
// and the form closes once the command has returned. Escape does not close
// a selection form.
TEST_F(OfferteCondizionatori, ClosedWhileItsPrintRunsTheFormWaitsForTheCommand)
{
    const struct {
        const char* modo;
        std::function<void(frmCondizionatori&)> chiudi;
        bool chiusa;
    } casi[] = {
        {"window system", [](frmCondizionatori& f) { f.windowHandle()->close(); }, true},
        {"close event",
         [](frmCondizionatori& f) {
             QCloseEvent e;
             QCoreApplication::sendEvent(f.windowHandle(), &e);
         },
         true},
        {"unload", [](frmCondizionatori& f) { f.unload(); }, true},
        {"Escape", [](frmCondizionatori& f) { QTest::keyClick(&f, Qt::Key_Escape); }, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.modo);
        auto& f = selezione();
        nomi("CHIUSA", c.modo);
        f.cmdSalvaOfferta_Click();
        ui->messaggi.clear();
        f.show();
        bool caricataAllaAnteprima = false;
        offers::frmPrint::setModalRunner([&](offers::frmPrint& p) {
            caricataAllaAnteprima = !f.isUnloaded();
            testi = p.crViewer1->document().texts();
        });
        QTimer::singleShot(0, [&] { c.chiudi(f); });
        QTest::mouseClick(f.cmdStampa, Qt::LeftButton);
        EXPECT_TRUE(caricataAllaAnteprima);
        EXPECT_TRUE(mostra("CHIUSA"));
        EXPECT_EQ(f.isUnloaded(), c.chiusa);
        EXPECT_TRUE(ui->messaggi.empty());
        if (f.isUnloaded()) {
            form.release(); // its deletion is Qt's now
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(OfferteCondizionatori, ClicksQueuedOnPrintOpenOnePreview)
{
    auto& f = selezione();
    nomi("CODA", "1");
    f.cmdSalvaOfferta_Click();
    f.show();
    const QPoint centro = f.cmdStampa->rect().center();
    for (int i = 0; i < 3; ++i)
        for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(f.cmdStampa, new QMouseEvent(t, centro, f.cmdStampa->mapToGlobal(centro),
                                                                     Qt::LeftButton, t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                                     Qt::NoModifier));
    QCoreApplication::processEvents();
    EXPECT_EQ(anteprime, 1);
    QTest::mouseClick(f.cmdStampa, Qt::LeftButton);
    EXPECT_EQ(anteprime, 2);
}

// From the form's print command, the preview's "Save as PDF" box and its
// print dialog's "Print to file" propose the same file: the offer and the
// position made a file name, in the user's documents folder until a document
// is saved or printed to a file, then in that document's folder; whatever the
// names hold, never a file of the program's folders. A name typed in the
// save box without ".pdf" gets it.
TEST_F(OfferteCondizionatori, ThePreviewProposesTheSameFileToSaveAndToPrint)
{
    platform::report::setReportDialogs(nullptr); // the desktop's own boxes
    QString cartella, salvaIn;                   // the name typed in the save box; "" cancels
    QString stampaIn;                            // the file printed to; "" cancels the print dialog
    std::vector<std::string> salvataggi, stampe;              // what each box proposes
    offers::frmPrint::setModalRunner([&](offers::frmPrint& p) {
        ++anteprime;
        auto* v = p.crViewer1;
        EXPECT_EQ(rispondiA<QFileDialog>([v] { v->savePdf(); }, [&](QFileDialog& box) {
            salvataggi.push_back(propostaDi(box));
            if (salvaIn.isEmpty())
                box.reject();
            else
                salvaCome(box, cartella, salvaIn);
        }), 1);
        EXPECT_EQ(rispondiA<QPrintDialog>([v] { v->printReport(); }, [&](QPrintDialog& d) {
            auto* file = d.findChild<QLineEdit*>("filename");
            auto* stampanti = d.findChild<QComboBox*>("printers");
            if (!file || !stampanti) {
                ADD_FAILURE() << "no file box in the print dialog";
                d.reject();
                return;
            }
            stampe.push_back(file->text().toStdString());
            if (stampaIn.isEmpty()) {
                d.reject();
                return;
            }
            stampanti->setCurrentIndex(stampanti->count() - 1); // "Print to file"
            file->setText(stampaIn);
            d.accept();
        }), 1);
    });
    auto& f = selezione();
    // What the two boxes propose for the position of these names.
    auto proposte = [&](const std::string& offerta, const std::string& posizione) {
        nomi(offerta, posizione);
        if (OfferteCondizionatori::posizione(offerta, posizione).empty())
            f.cmdSalvaOfferta_Click();
        salvataggi.clear();
        stampe.clear();
        f.cmdStampa_Click();
        EXPECT_EQ(salvataggi.size(), 1u) << offerta;
        if (salvaIn.isEmpty()) { // else printing proposes the folder just saved in
            EXPECT_EQ(stampe, salvataggi) << offerta;
        }
        return salvataggi.empty() ? std::string() : salvataggi[0];
    };
    const std::string documenti = cartellaDocumenti();
    struct Caso {
        std::string offerta, posizione;
        std::string nome;
    };
    const std::vector<Caso> casi{
        {"ROSSI/SUD", "P:1", "ROSSI_SUD - P_1.pdf"},
        {"ROSSI", " 2 ", "ROSSI - 2.pdf"},
        {"..", "3", "3.pdf"},
        {"../..", "/", "_ - _.pdf"},
        {"/", "..\\4", "_ - _4.pdf"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(proposte(c.offerta, c.posizione), documenti + c.nome) << c.offerta << " " << c.posizione;
    // Paths, into the program's folder or anywhere, and names of dots: a
    // file of the user's folder.
    for (const auto& [offerta, posizione] :
         {std::pair{frame::percorsoApp + "Archivi/Offerte", std::string("5")},
          std::pair{std::string("/etc"), std::string("/passwd")}, std::pair{std::string(".."), std::string("..")}}) {
        const std::string p = proposte(offerta, posizione);
        EXPECT_TRUE(unFileDi(p, documenti));
        EXPECT_TRUE(p.ends_with(".pdf") && p.size() > documenti.size() + 4) << p;
    }
    EXPECT_EQ(anteprime, static_cast<int>(casi.size()) + 3);
    EXPECT_TRUE(ui->messaggi.empty()) << ui->messaggi.front();

    // Names typed without ".pdf" get it; the next proposal is in their folder.
    TempFolder salvati;
    cartella = QString::fromStdString(salvati.path().string());
    for (const QString& nome : {QString("cliente"), QString("cliente 2.5"), QString("cliente.PDF")}) {
        salvaIn = nome;
        proposte("ROSSI", "1");
    }
    salvaIn.clear();
    std::set<std::string> scritti;
    for (const auto& e : fs::directory_iterator(salvati.path())) {
        scritti.insert(e.path().filename().string());
        EXPECT_TRUE(inizioPdf(e.path().string())) << e.path();
    }
    EXPECT_EQ(scritti, (std::set<std::string>{"cliente.pdf", "cliente 2.5.pdf", "cliente.PDF"}));
    EXPECT_EQ(proposte("ROSSI", "1"), salvati.file("ROSSI - 1.pdf"));

    // A sheet printed to a file: the next proposal is in its folder.
    TempFolder stampati;
    stampaIn = QString::fromStdString(stampati.file("stampa.pdf"));
    proposte("ROSSI", "1");
    stampaIn.clear();
    EXPECT_TRUE(inizioPdf(stampati.file("stampa.pdf")));
    EXPECT_EQ(proposte("ROSSI", "2"), stampati.file("ROSSI - 2.pdf"));
    EXPECT_TRUE(ui->messaggi.empty()) << ui->messaggi.front();
}


namespace {
// The desktop's pointer, the test's message boxes.
struct UiPuntatore : UiProva {
    platform::forms::DesktopUi desktop;
    void setBusy(bool on) override
    {
        UiProva::setBusy(on);
        desktop.setBusy(on);
    }
    void waitEvents() override { desktop.waitEvents(); }
};
} // namespace

// Another program, a process of its own, holds the offer store locked: the
// save waits for it with the hourglass on screen all along, then tells the
// lock, and the pointer is back.
TEST_F(OfferteCondizionatori, ASaveWaitingForAnotherProgramsLockShowsTheHourglass)
{
    auto& f = selezione();
    nomi("ROSSI", "UTA 1");
    const std::string file = dir.file("Offerte.db");
    auto altro = std::make_unique<BloccoAltroProgramma>(file, platform::password(platform::PasswordSetting::Database));
    ASSERT_TRUE(altro->preso());

    auto puntatore = std::make_shared<UiPuntatore>();
    platform::setUi(puntatore);
    // What the pointer is, every tenth of a second while the save runs.
    std::vector<Qt::CursorShape> visti;
    QTimer sonda;
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        if (!puntatore->messaggi.empty())
            return; // the save has told its end
        const QCursor* c = QApplication::overrideCursor();
        visti.push_back(c ? c->shape() : Qt::ArrowCursor);
    });
    sonda.start(100);
    const auto inizio = std::chrono::steady_clock::now();
    QTest::mouseClick(f.cmdSalvaOfferta, Qt::LeftButton);
    const auto durata = std::chrono::steady_clock::now() - inizio;
    sonda.stop();
    altro.reset();

    EXPECT_GE(durata, std::chrono::milliseconds(platform::dao::busyTimeoutMs));
    ASSERT_EQ(puntatore->messaggi.size(), 1u);
    EXPECT_NE(puntatore->messaggi[0].find(file), std::string::npos) << puntatore->messaggi[0];
    // Half a second less the tenth the pointer may take to be asked.
    EXPECT_GE(visti.size(), static_cast<size_t>(platform::dao::busyTimeoutMs / 100 - 5));
    EXPECT_EQ(std::count(visti.begin(), visti.end(), Qt::WaitCursor), static_cast<long>(visti.size()));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(puntatore->clessidre, 0);
    EXPECT_TRUE(posizione("ROSSI", "UTA 1").empty());
}
