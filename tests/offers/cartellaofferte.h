#pragma once
// A program folder with the shipped databases, layout and pictures, the
// globals the offer commands use, a selection form stand-in with result rows
// of shipped models, and a message service that records and answers.
#include "engine/risultati.h"
#include "frame/core/globals.h"
#include "frame/core/mod_units.h"
#include "offers/formofferta.h"
#include "offers/frmprint.h"
#include "offers/modofferte.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "platform/dao/database.h"
#include "properties/modfluidi.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace testofferte {

// Records every message box and the pointer; answers the Yes/No question
// (message 18) as told.
struct Risposte : platform::UiService {
    std::vector<std::string> mostrati;
    int risposta18 = platform::vbYes;
    int clessidre = 0; // pointer depth: 0 when every hourglass was released
    int beeps = 0;

    int msgBox(const platform::MessageRequest& m) override
    {
        mostrati.push_back(m.prompt);
        return m.code == (platform::vbYesNo | platform::vbQuestion) ? risposta18 : platform::vbOK;
    }
    void setBusy(bool on) override
    {
        if (on)
            ++clessidre;
        else if (clessidre > 0)
            --clessidre;
    }
    void beep() override { ++beeps; }
};

// A list the offer lists fill.
struct ListaProva : platform::FillableList {
    std::vector<std::string> voci;
    void clear() override { voci.clear(); }
    void addItem(const std::string& t) override { voci.push_back(t); }
    void setListIndex(int) override {}
    int listCount() const override { return static_cast<int>(voci.size()); }
    std::string listText(int i) const override { return voci.at(static_cast<std::size_t>(i)); }
};

struct Casella : platform::ValueControl {
    std::string testo;
    std::string valueText() const override { return testo; }
};

// The air-conditioner form as the offer commands read it.
struct FormFinta : offers::FormCondizionatoreOfferta {
    std::string nome = "frmCondizionatori";
    std::string offerta, posizione;
    platform::GridModel griglia;
    std::string codSerie = "00461000";
    std::map<int, bool> tip;
    std::string refr = "R410A";
    int accessorio = 3;
    bool battAggiuntiva = false;
    offers::SceltaFluido primario{0, "Acqua"}, fluidi{1, "Glicole etilenico 10%"};
    std::optional<offers::SceltaFluido> battAgg;
    std::string quant;
    std::string evaporazione = "7,2";
    std::map<int, Casella> caselle;
    bool riscaldamento = false, umidificazione = false;
    std::map<int, float> deltaBatt, deltaUmid;

    std::string nomeForm() const override { return nome; }
    std::string testoOfferta() const override { return offerta; }
    std::string testoPosizione() const override { return posizione; }
    platform::GridModel& flxResa() override { return griglia; }
    std::string lblCodSerie() const override { return codSerie; }
    bool optTip(int i) const override { return tip.count(i) && tip.at(i); }
    std::string refrigeranteScelto() const override { return refr; }
    bool optAcc(int i) const override { return accessorio == i; }
    bool aggiuntiva() const override { return battAggiuntiva; }
    offers::SceltaFluido cmbFluidoPrimario() const override { return primario; }
    offers::SceltaFluido cmbFluidi() const override { return fluidi; }
    std::optional<offers::SceltaFluido> cmbFluidoBattAgg() const override { return battAgg; }
    std::string txtQuant() const override { return quant; }
    void setTxtQuant(const std::string& t) override { quant = t; }
    std::string lbRis0() const override { return evaporazione; }
    const platform::ValueControl* txtCondizioni(int i) const override
    {
        const auto it = caselle.find(i);
        return it == caselle.end() ? nullptr : &it->second;
    }
    std::string descrizioneCDZ(const std::string& serie, const std::string& modello,
                               const std::string& sigla) const override
    {
        return serie + " " + modello + " " + refr + " + " + sigla;
    }
    bool conRiscaldamento() const override { return riscaldamento; }
    bool conUmidificazione() const override { return umidificazione; }
    float deltaBattEl(int r) const override { return deltaBatt.count(r) ? deltaBatt.at(r) : 0.0f; }
    float deltaUmidificatore(int r) const override { return deltaUmid.count(r) ? deltaUmid.at(r) : 0.0f; }
};

class CartellaOfferte : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        const fs::path app(ORVISEL_APP_DIR);
        for (const char* f : {"Offerte.db", "testi.db", "Listino.db", "Refrigeratori.db", "Disegni.db", "fluidi.db",
                              "Condizionatori.rpt"})
            fs::copy_file(app / f, dir.path() / f);
        fs::create_directories(dir.path() / "Archivi");
        for (const char* d : {"Image", "Disegni"})
            fs::copy(app / "Archivi" / d, dir.path() / "Archivi" / d, fs::copy_options::recursive);
        frame::percorsoApp = dir.path().string() + "/";
        platform::Regional::setCurrent({',', '.'});
        frame::linguaCorrente = frame::linguaStampa = 0;
        frame::umPortataAria = 1;
        frame::umPotenza = 1;
        frame::umPortataLiquido = 1;
        frame::umPerditaAria = 1;
        frame::umPerditaLiquido = 1;
        frame::umTemperatura = 1;
        frame::umVelocita = 1;
        frame::filtroCondAria1 = true;
        frame::filtroCondAcqua1 = frame::filtroAcquaRef1 = false;
        frame::dbRefrigeratori = frame::apriDatabase("Refrigeratori.mdb");
        frame::dbTesti = frame::apriDatabase("testi.mdb");
        frame::dbDisegni = frame::apriDatabase("Disegni.mdb");
        frame::rsUnitDisegni = frame::dbDisegni.openTable("Unit_Disegni");
        frame::rsUnitDisegni.setIndex("PrimaryKey");
        properties::dbFluidi = frame::apriDatabase("fluidi.mdb");
        // Electrical data and accessories of the filed model, in round figures.
        frame::dbRefrigeratori.executeScript(R"(
            UPDATE Condizionatori SET NCompr1 = 2, NCompr2 = 0, PotMaxAssCompr = 5, PnVentTotIndoor = 1,
              PnVentOutdoor = 1, Ncond = 2, IMaxAssCompr = 10, ISpuntoCompr = 50, InVenttotIndoor = 3,
              InVentOutdoor = 1.5, CorMaxAssUmidif = 4 WHERE Cod = 'VKB40';
            INSERT INTO BatteriaEL (CodBattEL, CodVideo, AssElet, AssCorr) VALUES ('BE1', '4.5 kW', 4.5, 7), ('BE1', '6 kW', 6, 9), ('BE1', '8 kW', 8, 12);
            INSERT INTO Umidificazione (CodUmidificatore, Umidif, AssElet, AssCorr) VALUES ('U1', '3', 2.25, 5);
        )");
        ui = std::make_shared<Risposte>();
        platform::setUi(ui);
        offers::frmPrint::setModalRunner([this](offers::frmPrint& f) {
            ++anteprime;
            documento = f.crViewer1->document();
        });
        riempiRisultati();
    }

    void TearDown() override
    {
        offers::frmPrint::setModalRunner(nullptr);
        chiudiTenuti();
        platform::setUi(nullptr);
        platform::Regional::useSystemLocale();
        engine::azzeraRisultati();
        // The print command makes the program folder current: that folder
        // is removed with the test.
        std::filesystem::current_path(cartellaDiLavoro);
    }

    // The handles that the program keeps through a session, and the
    // connections left idle by them.
    static void chiudiTenuti()
    {
        offers::chiudiOfferte(true);
        frame::rsUnitDisegni.close();
        frame::dbDisegni.close();
        frame::dbRefrigeratori.close();
        frame::dbTesti.close();
        properties::dbFluidi.close();
        platform::dao::releaseIdleConnections();
    }

    const std::filesystem::path cartellaDiLavoro = std::filesystem::current_path();

    // The text of message n in the current language.
    std::string messaggio(int n) const
    {
        auto db = frame::apriDatabase("testi.mdb");
        auto rs = db.openTable("Messaggi");
        rs.setIndex("PrimaryKey");
        rs.seek("=", {std::to_string(n), frame::linguaCorrente});
        return rs.noMatch() ? std::string() : rs.value("Messaggio").toString();
    }
    // The numbers of the messages shown, in order.
    std::vector<int> messaggiMostrati() const
    {
        std::vector<int> out;
        for (const auto& m : ui->mostrati)
            for (int n : {16, 18, 19, 206, 207, 2401, 2402, 6201, 6202, 6203, 6411, 6412})
                if (m.rfind(messaggio(n), 0) == 0) {
                    out.push_back(n);
                    break;
                }
        return out;
    }

    // Four results of a run over shipped models; the grid shows them as the
    // form does (designation, capacity, sensible capacity, power input, ...,
    // heater power in column 6) and the user dragged from row 1 to row 2.
    void riempiRisultati()
    {
        engine::azzeraRisultati();
        const char* codici[] = {"VKA06", "VKA08", "VKB40", "VKC13"};
        const char* serie[] = {"VKA", "VKA", "VKB", "VKC"};
        const char* modelli[] = {"06", "08", "40", "13"};
        auto& g = form.griglia;
        g.setFixedRows(0);
        g.setFixedCols(0);
        g.setRows(4);
        g.setCols(7);
        for (int i = 0; i < 4; ++i) {
            auto& r = *engine::nuovaRigaRisultati(i, codici[i]);
            r.Serie = serie[i];
            r.Modello = modelli[i];
            r.Pa = 10 + i + 0.25;
            r.qwCond = 3.6 * (i + 1);
            r.dpwCond = 12.5;
            r.qwCondPDC = 720;
            r.dpwCondPDC = 4.5;
            r.dpwEvap = 1.5;
            r.qwEvapPDC = 0.75;
            r.dpwEvapPDC = 2.25;
            r.Pt = 30 + i;
            r.Pat = 9 + i;
            r.battAcqua = 5.5;
            r.SiglaCondRemoto = "VKT" + std::string(modelli[i]);
            r.Disegno = "D-" + std::string(codici[i]);
            r.DisegnoCond = "DC-" + std::string(codici[i]);
            r.PathImageUnita = frame::percorsoApp + "Archivi/Image/" + serie[i] + ".png";
            r.PathImage = frame::percorsoApp + "Archivi/Image/";
            r.CodImage = serie[i];
            r.FlussoAria = "V";
            r.TipoCompr = "SCROLL";
            r.TbsOutBatt = 13.5f;
            r.UrOutBatt = 91;
            r.Potbattelt = 6;
            r.PotbatteltKW = 6;
            r.Codbattelet = "BE1";
            r.PotBattElScelta = 6;
            g.setTextMatrix(i, 0, serie[i] + std::string(" ") + modelli[i]);
            g.setTextMatrix(i, 1, std::to_string(20 + i) + ",5");
            g.setTextMatrix(i, 2, std::to_string(15 + i) + ",25");
            g.setTextMatrix(i, 3, std::to_string(8 + i) + ",75");
            g.setTextMatrix(i, 4, "-");
            g.setTextMatrix(i, 5, "-");
            g.setTextMatrix(i, 6, "6");
        }
        g.setRow(1);
        g.setRowSel(2);
        for (int i = 0; i <= 21; ++i)
            form.caselle[i].testo = std::to_string(i + 1) + ",5";
    }

    // Every field of a stored position, by name.
    std::map<std::string, platform::dao::Value> posizioneSalvata(const std::string& offerta, const std::string& pos)
    {
        auto db = frame::apriDatabase("Offerte.mdb");
        auto rs = db.openTable("Posizioni");
        rs.setIndex("PrimaryKey");
        rs.seek("=", {offerta, pos});
        std::map<std::string, platform::dao::Value> out;
        if (!rs.noMatch())
            for (int i = 0; i < rs.fieldCount(); ++i)
                out[rs.fieldName(i)] = rs.value(i);
        return out;
    }
    std::map<std::string, platform::dao::Value> offertaSalvata(const std::string& offerta)
    {
        auto db = frame::apriDatabase("Offerte.mdb");
        auto rs = db.openTable("Offerte");
        rs.setIndex("PrimaryKey");
        rs.seek("=", {offerta});
        std::map<std::string, platform::dao::Value> out;
        if (!rs.noMatch())
            for (int i = 0; i < rs.fieldCount(); ++i)
                out[rs.fieldName(i)] = rs.value(i);
        return out;
    }
    long righe(const std::string& tabella)
    {
        auto db = frame::apriDatabase("Offerte.mdb");
        auto q = db.openQuery("SELECT COUNT(*) AS n FROM " + tabella);
        return static_cast<long>(q.value("n").toDouble());
    }
    void esegui(const std::string& sql, const std::vector<platform::dao::Value>& p = {})
    {
        frame::apriDatabase("Offerte.mdb").execute(sql, p);
    }

    TempFolder dir;
    std::shared_ptr<Risposte> ui;
    FormFinta form;
    int anteprime = 0;
    platform::report::RenderedDocument documento;
};

} // namespace testofferte
