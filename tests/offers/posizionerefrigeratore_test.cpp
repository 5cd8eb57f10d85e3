// A chiller selected by the engine on a form without a window, filed as a
// position of an offer and printed: the record, the offer header, the
// overwrite question and the data sheet with its PDF text.
#include "engine/fakeformrefrigeratori.h"
#include "engine/risultati.h"
#include "engine/selezionerefrigeratori.h"
#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "offers/cmdstampa.h"
#include "offers/frmprint.h"
#include "offers/listini.h"
#include "offers/modofferte.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "platform/report/renderer.h"
#include "platform/report/reportviewer.h"
#include "support/pdftext.h"
#include "support/programma.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using platform::dao::Value;

namespace {

// Records every box and answers the overwrite question as told.
struct Risposte : platform::UiService {
    // The prompts are kept in the order shown, so a test can count the boxes as well as read their
    // text.
    std::vector<std::string> mostrati;
    // With the default of Yes a second filing under the same keys goes through; a test sets No to
    // see the record kept.
    int risposta18 = platform::vbYes;
    // Counted apart from the boxes because a refusal may beep without showing one, as filing from
    // an empty grid does.
    int beeps = 0;
    int msgBox(const platform::MessageRequest& m) override
    {
        mostrati.push_back(m.prompt);
        // The whole code is compared, not single bits: a Yes/No box with another icon or an added
        // default button would be answered OK, not with `risposta18`.
        return m.code == (platform::vbYesNo | platform::vbQuestion) ? risposta18 : platform::vbOK;
    }
    void beep() override { ++beeps; }
};

// The chiller form as the selection run and the offer commands see it.
struct FormChiller : FakeFormRefrigeratoriDi<offers::FormRefrigeratoreOfferta> {
    // `quant` starts empty on purpose: filing then has to supply the quantity 1 and write it back
    // through `setTxtQuant`.
    std::string offerta = "PROVA", posizione = "P1", quant;
    std::optional<std::string> refr = "R410A";
    offers::SceltaFluido fluidi{0, "Acqua"}, primario{0, "Acqua"};

    std::string testoOfferta() const override { return offerta; }
    std::string testoPosizione() const override { return posizione; }
    std::optional<std::string> refrigeranteScelto() const override { return refr; }
    offers::SceltaFluido cmbFluidi() const override { return fluidi; }
    offers::SceltaFluido cmbFluidiPrimario() const override { return primario; }
    std::string txtQuant() const override { return quant; }
    void setTxtQuant(const std::string& t) override { quant = t; }
};

// Each test works on its own copy of the program, so it may file offers and even alter the
// catalogue. A test selects with `seleziona`, files with `salvaPosizioneRefrigeratore`, then reads
// the record back with `posizione` or prints it and looks into `documento`. The helpers share the
// engine's global results, where index 0 is the one model selected last.
class PosizioneRefrigeratore : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The copy has to be complete before `programma` opens the same folder further down.
        copiaProgramma(dir.path());
        // The regional settings are global to the process, so the earlier ones are kept here and
        // put back in `TearDown`.
        regionale = platform::Regional::current();
        // The decimal sign is the comma, which the expected texts rely on, such as "12,0 / 7,0
        // [°C]" and the dimensions built with `generalText`.
        platform::Regional::setCurrent({',', '.'});
        ui = std::make_shared<Risposte>();
        platform::setUi(ui);
        // Stands in for showing the print window: the finished document is taken from the viewer
        // and kept in the fixture, so it can be examined after `stampaPosizione` has returned.
        offers::frmPrint::setModalRunner([this](offers::frmPrint& f) { documento = f.crViewer1->document(); });
        programma.emplace(dir.path().string());
        engine::percResa = 10;
    }
    void TearDown() override
    {
        // The runner holds a pointer to this fixture, which is destroyed after the test, so it
        // must not stay registered.
        offers::frmPrint::setModalRunner(nullptr);
        // The offers are closed while the program is still open; `programma.reset()` follows only
        // then.
        offers::chiudiOfferte(true);
        programma.reset();
        platform::setUi(nullptr);
        platform::Regional::setCurrent(regionale);
        // The result arrays are global and outlive the fixture; clearing them keeps the next test
        // from reading this test's model.
        engine::azzeraRisultati();
    }

    // The form showing one series with the boxes of its type's mask; the
    // model at `indice` of the series selected, rated and its row selected.
    void seleziona(const std::string& codice, const std::string& serie, std::initializer_list<int> boxes,
                   int indice = 1)
    {
        form.codice = codice;
        // The form lists just this series and has it ticked, which is why the run below is given
        // index 0.
        form.lista = {serie};
        form.scelte = {true};
        // One of five models is ticked, so `indice` must lie between 0 and 4; the access in the
        // next line is not range-checked.
        form.modelli.assign(5, false);
        form.modelli[indice] = true;
        // Tests call this several times on the same form, so the boxes of the previous unit type
        // have to be hidden first. Otherwise an air temperature shown for one type would still be
        // visible for the next.
        form.visibili.fill(false);
        for (int b : boxes)
            form.visibili[b] = true;
        engine::calcSelezioneRefrigeratori(form, 0, serie);
        // Exactly one row ties grid row 0 to `vRisultati[0]` and `vCodRisultati[0]`, which the
        // tests read as the same model. A failed ASSERT leaves only this helper; the calling test
        // goes on, with no row selected here.
        ASSERT_EQ(form.griglia.rows(), 1) << serie;
        form.griglia.setRowSel(0);
    }

    std::map<std::string, Value> posizione(const std::string& offerta = "PROVA", const std::string& pos = "P1")
    {
        // The order of the values, offer and then position, has to be that of the table's primary
        // key.
        return riga("Posizioni", {offerta, pos});
    }
    // Returns the record as field name and value, or an empty map when the key is not found; the
    // tests use `empty()` to show that nothing was written. Looking up a misspelt field with `[]`
    // yields a default value, not an error.
    std::map<std::string, Value> riga(const std::string& tabella, const std::vector<Value>& chiave)
    {
        // The database is opened anew at each call, so the values come from the table and not from
        // anything the filing code still holds.
        auto db = frame::apriDatabase("Offerte.mdb");
        auto rs = db.openTable(tabella);
        rs.setIndex("PrimaryKey");
        rs.seek("=", chiave);
        std::map<std::string, Value> out;
        if (!rs.noMatch())
            for (int i = 0; i < rs.fieldCount(); ++i)
                out[rs.fieldName(i)] = rs.value(i);
        return out;
    }
    // A catalogue field of the model filed on row 0.
    float catalogo(const std::string& campo)
    {
        // The key is the code of the last selection, so this may be called only after `seleziona`,
        // and its answer changes with each new selection.
        auto rs = frame::dbRefrigeratori.openTable("Refrigeratori");
        rs.setIndex("PrimaryKey");
        rs.seek("=", {engine::vCodRisultati[0]});
        return frame::leggiCampoNumero(rs, campo);
    }

    // Declared before `programma` and therefore destroyed after it: the folder outlasts the
    // program opened in it, even if `TearDown` did not get to its end.
    TempFolder dir;
    platform::Regional regionale;
    std::shared_ptr<Risposte> ui;
    // Optional because it can be opened only after the folder has been filled, and has to be
    // closed at a set point of `TearDown`.
    std::optional<ProgrammaAperto> programma;
    FormChiller form;
    // Holds the last printed sheet only; each print replaces it.
    platform::report::RenderedDocument documento;
};

// Boxes 0 and 1 are the user water in and out, filed as 12 and 7, and box 18 is the outdoor air,
// filed as 35.
const std::initializer_list<int> mascheraChiller = {0, 1, 18};

// An air-cooled chiller filed with its conditions, the grid's capacity, its
// water data in l/s, weights, dimensions, pump head and price, under an
// offer header of the chiller data sheet.
TEST_F(PosizioneRefrigeratore, ChillerFiledFieldByField)
{
    seleziona("0030101", "ORA", mascheraChiller);
    ASSERT_TRUE(offers::salvaPosizioneRefrigeratore("PROVA", "P1", form));
    EXPECT_TRUE(ui->mostrati.empty());

    const auto& ris = engine::vRisultati[0];
    const std::string cod = engine::vCodRisultati[0];
    auto p = posizione();
    ASSERT_FALSE(p.empty());
    // The form left the quantity empty, so the 1 must appear both in the form and in the record.
    EXPECT_EQ(form.quant, "1");
    EXPECT_EQ(p["Quant"].toDouble(), 1);
    EXPECT_EQ(p["codDescr"].toString(), "ORA-STD");
    EXPECT_EQ(p["Cod"].toString(), cod);
    EXPECT_EQ(p["codSerie"].toString(), "0030101");
    EXPECT_EQ(p["Serie"].toString(), "ORA");
    EXPECT_EQ(p["Modello"].toString(), form.griglia.textMatrix(0, 1));
    // The capacity is compared with the text of the grid cell, not with the engine's unrounded
    // result: what is filed is the figure the user saw. The text is turned into a number by the
    // same reader that serves the form's controls, and compared as float because that is its
    // precision.
    FormChiller::Testo cellaPf;
    cellaPf.t = form.griglia.textMatrix(0, 2);
    EXPECT_FLOAT_EQ(static_cast<float>(p["Pf"].toDouble()), frame::valoreControllo(cellaPf));
    EXPECT_TRUE(p["Tipo"].isNull());
    EXPECT_EQ(p["Refr"].toString(), "R410A");
    EXPECT_DOUBLE_EQ(p["Pa"].toDouble(), ris.Pa);
    // The engine gives the flow in m³/h and the record holds l/s; 1 l/s is 3.6 m³/h, so 18 m³/h
    // would be filed as 5 l/s.
    EXPECT_DOUBLE_EQ(p["qwEvap"].toDouble(), ris.qwEvap / 3.6);
    EXPECT_DOUBLE_EQ(p["dpwEvap"].toDouble(), ris.dpwEvap);
    EXPECT_DOUBLE_EQ(p["Corrassorbita"].toDouble(), ris.CorrAssorbita);
    EXPECT_EQ(p["TEstEvapIn"].toDouble(), 12);
    EXPECT_EQ(p["TEstEvapOut"].toDouble(), 7);
    EXPECT_EQ(p["TEstAriaEst"].toDouble(), 35);
    // Conditions whose boxes are not in the mask are filed as 0, whereas the free-cooling
    // capacity, a result this unit does not have, is filed as null.
    for (const char* zero : {"TEvap", "TCond", "TInvEvapIn", "TInvEvapOut", "TInvAriaEst", "TInvCondIn"})
        EXPECT_EQ(p[zero].toDouble(), 0) << zero;
    EXPECT_TRUE(p["Pfc"].isNull());
    EXPECT_EQ(p["Fluido2"].toString(), "Acqua");
    EXPECT_EQ(p["codFluido1"].toDouble(), 0);
    EXPECT_EQ(p["Lingua"].toDouble(), frame::linguaStampa);

    EXPECT_FLOAT_EQ(static_cast<float>(p["pesoTrasp"].toDouble()), catalogo("pesoTrasp"));
    EXPECT_FLOAT_EQ(static_cast<float>(p["pesoFunz"].toDouble()), catalogo("PesoFunzionamento"));
    EXPECT_EQ(p["Dimensioni"].toString(), platform::vb::generalText(catalogo("Lung"), ',') + "x" +
                                              platform::vb::generalText(catalogo("Larg"), ',') + "x" +
                                              platform::vb::generalText(catalogo("Alt"), ','));
    auto modello = frame::dbRefrigeratori.openQuery("SELECT PrevPompa FROM Refrigeratori WHERE Cod = ?", {cod});
    // The filed head is what is left for the plant: the pump's head at the rated flow less the
    // evaporator's own pressure drop. A pump giving 150 kPa over an evaporator that takes 40 would
    // be filed with 110. The pump is looked up with the flow in l/s.
    const double prevalenza =
        offers::getPrevalenzaPompa(static_cast<float>(ris.qwEvap / 3.6), modello.value(0).toString());
    EXPECT_GT(prevalenza, 0);
    EXPECT_NEAR(p["PrevPompa"].toDouble(), prevalenza - ris.dpwEvap, 1e-9);
    // The empty second argument asks for the price without a version. As the quantity is 1, list
    // and net price both equal this unit price.
    const double prezzo = offers::getPrezzoListinoRefrigeratore(cod, "");
    EXPECT_GT(prezzo, 0);
    EXPECT_EQ(p["Listino"].toDouble(), prezzo);
    EXPECT_EQ(p["Netto"].toDouble(), prezzo);

    // The test never creates this header; it comes from filing the position.
    auto o = riga("Offerte", {"PROVA"});
    EXPECT_EQ(o["Report"].toString(), "SchedaTecnica");
    EXPECT_EQ(o["Valuta"].toString(), "EUR");
    EXPECT_EQ(o["Moltiplicatore"].toDouble(), 1);
}

// The version of the position: its description code, the model text, the
// weights and dimensions with tank and pump, and the option column of the
// price times the quantity.
TEST_F(PosizioneRefrigeratore, VersionDecidesCodeWeightsDimensionsAndPrice)
{
    // `scambiatori` and the three ticks of `vers` together decide the version; `finale` is both
    // the end of the model text and the key of the option price, and its leading blank belongs to
    // it.
    struct Caso {
        int scambiatori;
        std::array<int, 3> vers;
        const char* codDescr;
        const char* finale;
    };
    // The same tick gives another code with one exchanger setting than with the other: {0, 0, 1}
    // is SPU with 2 and SI+PS with 1. The third case has two ticks, {1, 1, 0}, and must come out
    // as SP, the version of the first.
    const Caso casi[] = {
        {2, {0, 0, 1}, "ORA-STDSPU", " SPU"},
        {1, {0, 0, 1}, "ORA-STDSI+PS", " SI+PS"},
        {2, {1, 1, 0}, "ORA-STD.SP", " SP"},
        {1, {0, 1, 0}, "ORA-STD.PS", " PS"},
    };
    int n = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codDescr);
        form.scambiatori = c.scambiatori;
        form.vers = c.vers;
        form.quant = "2";
        seleziona("0030101", "ORA", mascheraChiller);
        // Every case gets a position of its own, V1 to V4, so the overwrite question is never
        // raised.
        const std::string pos = "V" + std::to_string(++n);
        ASSERT_TRUE(offers::salvaPosizioneRefrigeratore("PROVA", pos, form));
        auto p = posizione("PROVA", pos);
        EXPECT_EQ(p["codDescr"].toString(), c.codDescr);
        const std::string modello = p["Modello"].toString();
        EXPECT_EQ(modello.substr(modello.size() - std::string(c.finale).size()), c.finale);
        // The first box ticked is the version.
        const int v = c.vers[0] ? 0 : c.vers[1] ? 1 : 2;
        // Version 0 has the tank alone, 1 the pump alone and 2 both. For {1, 1, 0} `v` is 0, hence
        // a tank and no pump in spite of the second tick.
        const bool serbatoio = v != 1, pompa = v != 0;
        // The unit travels empty, so the tank counts without its water. With 500 for the unit, 300
        // for the tank of which 200 is water, and 20 for the pump, version 2 weighs 500 + 100 + 20
        // = 620.
        const float trasporto = catalogo("pesoTrasp") + (serbatoio ? catalogo("pesoSP") - catalogo("contenutoAcquaSerbatoio") : 0) +
                                (pompa ? catalogo("pesoPU") : 0);
        EXPECT_FLOAT_EQ(static_cast<float>(p["pesoTrasp"].toDouble()), trasporto);
        // Only the tank changes the length; a pump alone leaves the unit's own. The check takes
        // the text up to the first "x", which is the length.
        const char* lung = serbatoio ? "SPLung" : "Lung";
        EXPECT_EQ(p["Dimensioni"].toString().substr(0, p["Dimensioni"].toString().find('x')),
                  platform::vb::generalText(catalogo(lung), ','));
        const double unitario = offers::getPrezzoListinoRefrigeratore(engine::vCodRisultati[0], c.finale);
        // The option must really cost something; otherwise the next check would also hold for a
        // version priced like the bare unit.
        EXPECT_GT(unitario, offers::getPrezzoListinoRefrigeratore(engine::vCodRisultati[0], ""));
        EXPECT_EQ(p["Listino"].toDouble(), 2 * unitario);
    }

    // A model without its weight in service: none for any version.
    frame::dbRefrigeratori.execute("UPDATE Refrigeratori SET PesoFunzionamento = 0 WHERE Serie = 'ORA'");
    // The tank version has a weight of its own to add, and that must not be filed alone as if it
    // were the weight of the whole unit.
    form.vers = {1, 0, 0};
    seleziona("0030101", "ORA", mascheraChiller);
    ASSERT_TRUE(offers::salvaPosizioneRefrigeratore("PROVA", "V0", form));
    EXPECT_EQ(posizione("PROVA", "V0")["pesoFunz"].toDouble(), 0);
}

// The conditions each unit type is filed with: the mask's boxes and, for
// heat pumps, the inlet temperatures the heating rating worked out.
TEST_F(PosizioneRefrigeratore, ConditionsFollowTheUnitType)
{
    // Given temperatures told apart from the rating points.
    form.condizioni[26].t = "48";
    form.tePdc = -2;
    form.condizioni[22].t = "-2";
    // This mask has no water boxes, so the water inlet is filed as 0. Boxes 21 and 26 give the
    // evaporating and condensing temperatures, the latter being the 48 set above.
    seleziona("0320100", "OCA", {18, 21, 26});
    ASSERT_TRUE(offers::salvaPosizioneRefrigeratore("PROVA", "OCA", form));
    auto p = posizione("PROVA", "OCA");
    EXPECT_EQ(p["TEstEvapIn"].toDouble(), 0);
    EXPECT_EQ(p["TEvap"].toDouble(), 2);
    EXPECT_EQ(p["TCond"].toDouble(), 48);
    EXPECT_EQ(p["TEstAriaEst"].toDouble(), 35);

    // Here the evaporating and condensing temperatures come from boxes 22 and 24. Box 18 is
    // hidden, so the outdoor air is 0 although the previous unit was filed with 35.
    seleziona("2520001", "OMP", {0, 1, 2, 3, 22, 24});
    ASSERT_TRUE(offers::salvaPosizioneRefrigeratore("PROVA", "OMP", form));
    p = posizione("PROVA", "OMP");
    EXPECT_EQ(p["TEstEvapOut"].toDouble(), 7);
    EXPECT_EQ(p["TEvap"].toDouble(), -2);
    EXPECT_EQ(p["TCond"].toDouble(), 50);
    EXPECT_EQ(p["TEstAriaEst"].toDouble(), 0);
    EXPECT_EQ(p["TInvEvapIn"].toDouble(), 40); // not a heat pump: the box
    EXPECT_EQ(p["TInvEvapOut"].toDouble(), 45);

    seleziona("1120001", "OWP", {0, 1, 2, 3, 6, 7, 8, 9});
    ASSERT_TRUE(offers::salvaPosizioneRefrigeratore("PROVA", "OWP", form));
    p = posizione("PROVA", "OWP");
    // For a heat pump both heating inlets come from the rating, not from the boxes; the outlet of
    // 10 is still the given condition.
    EXPECT_DOUBLE_EQ(p["TInvEvapIn"].toDouble(), engine::vRisultati[0].TwInPDC);
    EXPECT_DOUBLE_EQ(p["TInvCondIn"].toDouble(), engine::vRisultati[0].TwInCNDPDC);
    EXPECT_EQ(p["TInvCondOut"].toDouble(), 10);
    EXPECT_EQ(p["TEstCondIn"].toDouble(), 30);
    EXPECT_GT(p["Pt"].toDouble(), 0);
    EXPECT_DOUBLE_EQ(p["qwCondPDC"].toDouble(), engine::vRisultati[0].qwCondPDC / 3.6);

    seleziona("0430101", "ORF", {0, 1, 4, 5, 18});
    ASSERT_TRUE(offers::salvaPosizioneRefrigeratore("PROVA", "ORF", form));
    p = posizione("PROVA", "ORF");
    EXPECT_DOUBLE_EQ(p["Pfc"].toDouble(), engine::vRisultati[0].Pfc);
    EXPECT_EQ(p["TwInFC"].toDouble(), 15);
    EXPECT_EQ(p["TwOutFC"].toDouble(), 2);
}

// An existing position: kept on No, rewritten on Yes with the keys as typed;
// blank names and an empty grid write nothing.
TEST_F(PosizioneRefrigeratore, OverwriteQuestionAndBlankNames)
{
    seleziona("0030101", "ORA", mascheraChiller);
    ASSERT_TRUE(offers::salvaPosizioneRefrigeratore("PROVA", "P1", form));

    // The changed quantity shows which filing the record stems from: 1 if it was kept, 3 if it was
    // rewritten.
    form.quant = "3";
    ui->risposta18 = platform::vbNo;
    // The keys differ from the filed ones only in case, and the question is still asked: offer and
    // position names are matched without regard to case.
    EXPECT_FALSE(offers::salvaPosizioneRefrigeratore("prova", "p1", form));
    EXPECT_EQ(ui->mostrati.size(), 1u);
    EXPECT_EQ(posizione()["Quant"].toDouble(), 1);
    EXPECT_EQ(form.griglia.rowSel(), 0);

    ui->risposta18 = platform::vbYes;
    EXPECT_TRUE(offers::salvaPosizioneRefrigeratore("prova", "p1", form));
    // Looked up as PROVA and P1, yet the record now bears the lower-case names: the existing one
    // was rewritten, keys included.
    auto p = posizione();
    EXPECT_EQ(p["Quant"].toDouble(), 3);
    EXPECT_EQ(p["Offerta"].toString(), "prova");
    EXPECT_EQ(p["Posizione"].toString(), "p1");

    // The earlier overwrite questions are dropped so that the count of 1 below is due to the blank
    // name alone.
    ui->mostrati.clear();
    EXPECT_FALSE(offers::salvaPosizioneRefrigeratore("  ", "P2", form));
    EXPECT_EQ(ui->beeps, 1);
    ASSERT_EQ(ui->mostrati.size(), 1u);
    EXPECT_EQ(ui->mostrati[0], "Scrivere il nome dell'offerta e quello della posizione.");
    EXPECT_TRUE(posizione("PROVA", "P2").empty());

    // A run that kept nothing leaves nothing to file.
    form.griglia.setRows(0);
    // The names are valid here, so the refusal is due to the empty grid. It only beeps: the beeps
    // rise to 2 while the boxes stay at 1.
    EXPECT_FALSE(offers::salvaPosizioneRefrigeratore("PROVA", "P3", form));
    EXPECT_EQ(ui->beeps, 2);
    EXPECT_EQ(ui->mostrati.size(), 1u);
    EXPECT_TRUE(posizione("PROVA", "P3").empty());
}

// The data sheet of a filed chiller with tank and pump, in English: the
// model, the conditions, the performances, the water data, the pump head,
// the dimensions, the price and the paragraphs of the version; and the
// same text in its PDF.
TEST_F(PosizioneRefrigeratore, DataSheetHoldsModelConditionsPerformancesAndPrice)
{
    // The third tick is the version with tank and pump, which is what brings the "Buffer tank" and
    // "Pump" paragraphs onto the sheet.
    form.vers = {0, 0, 1};
    form.scambiatori = 1;
    seleziona("0030101", "ORA", mascheraChiller);
    ASSERT_TRUE(offers::salvaPosizioneRefrigeratore("ROSSI", "P1", form));
    frame::linguaCorrente = frame::linguaStampa = 1;
    ASSERT_TRUE(offers::stampaPosizione("ROSSI", "P1", offers::stampaRefrigeratori));
    // The streamed text is evaluated only when the check fails, that is when there is at least one
    // box, so `front()` is never called on an empty list.
    EXPECT_TRUE(ui->mostrati.empty()) << ui->mostrati.front();

    // The expected figures are formatted from the filed record, so the sheet is checked against
    // what was stored and not against the engine's results.
    auto p = posizione("ROSSI", "P1");
    const auto testi = documento.texts();
    // True if any text of the sheet contains the words, so a label or figure may be part of a
    // longer line.
    auto mostra = [&](const std::string& cercato) {
        return std::any_of(testi.begin(), testi.end(),
                           [&](const std::string& t) { return t.find(cercato) != std::string::npos; });
    };
    const std::string modello = p["Modello"].toString();
    auto numero = [](double v, int decimali) { return platform::vb::formatFixed(v, decimali, ','); };
    for (const std::string& atteso : std::vector<std::string>{"Technical data sheet", "ORA " + modello, "Design conditions", "12,0 / 7,0 [°C]", "35,0 [°C]",
          "Cooling capacity", numero(p["Pf"].toDouble(), 1) + " [kW]", numero(p["Pa"].toDouble(), 2) + " [kW]",
          numero(p["qwEvap"].toDouble(), 2) + " [l/s]", numero(p["PrevPompa"].toDouble(), 1) + " [kPa]",
          numero(p["Corrassorbita"].toDouble(), 1) + " [A]", p["Dimensioni"].toString() + " [mm]",
          numero(p["Listino"].toDouble(), 0) + " EUR", "Buffer tank", "Pump", "Refrigerant circuit", "Water"})
        EXPECT_TRUE(mostra(atteso)) << atteso;
    for (const char* assente : {"Heating capacity", "Condenser water flow", "Free-cooling capacity"})
        EXPECT_FALSE(mostra(assente)) << assente;

    const std::string pdf = dir.file("scheda.pdf");
    platform::report::writePdf(documento, pdf);
    const std::string testo = pdfText(pdf);
    // Text taken from a PDF need not keep its blanks, so these are compared without them.
    // `noBlanks` is still needed on the expected side because the model text ends in " SI+PS".
    for (const std::string& atteso : std::vector<std::string>{"ORA" + modello, "12,0/7,0[°C]", numero(p["Pf"].toDouble(), 1) + "[kW]",
                                      numero(p["Listino"].toDouble(), 0) + "EUR"})
        EXPECT_NE(testo.find(noBlanks(atteso)), std::string::npos) << atteso;
}

// Each unit type's sheet prints the lines of what it was rated with and
// none of the others.
TEST_F(PosizioneRefrigeratore, DataSheetLinesFollowTheUnitType)
{
    struct Caso {
        const char* codice;
        const char* serie;
        std::initializer_list<int> boxes;
        int recupero;
        std::vector<std::string> presenti, assenti;
    };
    // The OCA case has box 26, the condensing temperature, in its mask, and still its sheet must
    // not print that line: a condition can be filed without being shown.
    const Caso casi[] = {
        {"0130101", "ORH", {0, 1, 2, 3, 18, 19, 27}, 0,
         {"Heating capacity", "Outdoor air, heating", "User water in / out, heating", "Water flow, heating"},
         {"Source water in / out, heating", "Condenser water flow"}},
        {"1120001", "OWP", {0, 1, 2, 3, 6, 7, 8, 9}, 0,
         {"Heating capacity", "Condenser water in / out", "30,0 / 35,0 [°C]", "Source water in / out, heating",
          "Condenser water flow", "Source-side fluid"},
         {"Outdoor air, cooling", "Outdoor air, heating"}},
        {"0430101", "ORF", {0, 1, 4, 5, 18}, 0, {"Free-cooling capacity", "Free-cooling water in", "15,0 [°C]"},
         {"Heating capacity"}},
        {"0320100", "OCA", {18, 21, 26}, 0, {"Evaporating temperature"},
         {"Condensing temperature", "User water in / out, cooling", "User water flow, cooling", "User-side fluid"}},
        {"0022101", "ORR", {0, 1, 12, 13, 18}, 3,
         {"Heat recovered (total recovery)", "Recovery water in / out", "40,0 / 45,0 [°C]", "Recovery water flow"},
         {"Heat recovered (partial recovery)"}},
    };
    frame::linguaCorrente = frame::linguaStampa = 1;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.serie);
        // The form is shared by all cases, so the recovery setting is written each time, 0
        // included, and cannot carry over from one unit to the next.
        form.rec = c.recupero;
        seleziona(c.codice, c.serie, c.boxes);
        // The position is named after the series, so the five units stand side by side in one
        // offer without an overwrite question.
        ASSERT_TRUE(offers::salvaPosizioneRefrigeratore("TIPI", c.serie, form));
        ASSERT_TRUE(offers::stampaPosizione("TIPI", c.serie, offers::stampaRefrigeratori));
        // Read after each print, since the next one replaces `documento`.
        const auto testi = documento.texts();
        auto mostra = [&](const std::string& cercato) {
            return std::any_of(testi.begin(), testi.end(),
                               [&](const std::string& t) { return t.find(cercato) != std::string::npos; });
        };
        for (const auto& t : c.presenti)
            EXPECT_TRUE(mostra(t)) << t;
        for (const auto& t : c.assenti)
            EXPECT_FALSE(mostra(t)) << t;
    }
    EXPECT_TRUE(ui->mostrati.empty()) << ui->mostrati.front();
}

} // namespace
