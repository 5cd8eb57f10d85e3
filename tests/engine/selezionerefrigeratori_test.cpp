#include "engine/condizionirefrigeratori.h"
#include "engine/risultati.h"
#include "engine/selezionerefrigeratori.h"
#include "engine/siglaversione.h"
#include "exchangers/getkcorr.h"
#include "fakeformrefrigeratori.h"
#include "fakeui.h"
#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "platform/basic/regional.h"
#include "platform/basic/settings.h"
#include "support/tempfolder.h"
#include "support/programma.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// A chiller form on the shipped catalogue, with one series of a unit type
// listed, as the form leaves it after the user picked the type.
struct Selezione : ::testing::Test {
    ProgrammaAperto programma{ORVISEL_APP_DIR};
    UiDiProva ui;
    FakeFormRefrigeratori form;

    Selezione()
    {
        platform::Regional::setCurrent(platform::Regional{});
        percResa = 10;
        mostra("0030101", "ORA");
    }
    ~Selezione() override { percResa = 10; }

    // The series of a code listed and, for a run without capacity, its five
    // models in the model list, all selected.
    void mostra(const std::string& codice, const std::string& serie)
    {
        form.codice = codice;
        form.lista = {serie};
        form.scelte = {true};
        form.modelli.assign(5, true);
    }
    void seleziona(double richiesta)
    {
        form.pfnom.t = richiesta > 0 ? platform::vb::generalText(richiesta, '.') : "";
        calcSelezioneRefrigeratori(form, richiesta, form.lista.front());
    }
    std::string cella(int r, int c) const { return form.griglia.textMatrix(r, c); }
    int messaggi(const std::string& inizio) const
    {
        int n = 0;
        for (const auto& m : ui.ui->messaggi)
            n += m.prompt.rfind(inizio, 0) == 0;
        return n;
    }
    static constexpr const char* nessunModello = "Nessun modello";
};

// A capacity keeps the models within the margin of it, row for row in the
// grid and in the result arrays, and shows the first row.
TEST_F(Selezione, RequiredCapacityKeepsTheModelsWithinTheMarginAndShowsTheFirst)
{
    seleziona(0);
    ASSERT_EQ(form.griglia.rows(), 5);
    const double pf = vRisultati[2].Pf; // the middle model at the rating point

    form.modelli.assign(5, false);
    seleziona(pf * 1.05);
    ASSERT_EQ(form.griglia.rows(), 1);
    EXPECT_EQ(form.clickGriglia, 2);
    EXPECT_EQ(form.griglia.row(), 0);
    EXPECT_NEAR(vRisultati[0].Pf, pf, 1e-9);
    EXPECT_EQ(cella(0, 0), "ORA");
    EXPECT_EQ(cella(0, 1), vRisultati[0].Modello);
    EXPECT_EQ(cella(0, 2), platform::vb::formatFixed(pf, pf >= 100 ? 0 : 1, '.'));
    EXPECT_EQ(cella(0, 3), platform::vb::formatFixed(vRisultati[0].PaTot, vRisultati[0].PaTot >= 100 ? 0 : 1, '.'));
    EXPECT_GT(vRisultati[0].PaTot, vRisultati[0].Pa); // fans counted
    EXPECT_GT(vRisultati[0].CorrAssorbita, 0);
    for (int c : {4, 5, 6, 7})
        EXPECT_EQ(cella(0, c), "-") << c;
    EXPECT_EQ(cella(0, 8), "-5");
    EXPECT_FALSE(vCodRisultati[0].empty());
    EXPECT_EQ(messaggi(nessunModello), 0);

    // The deviation is shown signed; a wider margin takes what a narrower
    // one leaves out.
    seleziona(pf * 0.96);
    ASSERT_EQ(form.griglia.rows(), 1);
    EXPECT_EQ(cella(0, 8), "4");
    seleziona(pf * 1.2);
    EXPECT_EQ(form.griglia.rows(), 0);
    percResa = 20;
    seleziona(pf * 1.2);
    ASSERT_GE(form.griglia.rows(), 1);
    EXPECT_EQ(cella(0, 8), "-17");
}

// Without a capacity exactly the models selected in the list are rated; a
// negative capacity rates nothing.
TEST_F(Selezione, WithoutCapacityTheSelectedModelsAreRated)
{
    seleziona(0);
    ASSERT_EQ(form.griglia.rows(), 5);
    const std::string secondo = vCodRisultati[1], quarto = vCodRisultati[3];

    form.modelli = {false, true, false, true, false};
    seleziona(0);
    ASSERT_EQ(form.griglia.rows(), 2);
    EXPECT_EQ(vCodRisultati[0], secondo);
    EXPECT_EQ(vCodRisultati[1], quarto);
    EXPECT_EQ(cella(1, 8), "-");

    // A form of another name takes the older query: the same models here.
    form.nome = "frmAltro";
    seleziona(0);
    EXPECT_EQ(form.griglia.rows(), 2);
    form.nome = "frmMotocond";
    seleziona(0);
    EXPECT_EQ(form.griglia.rows(), 2);

    seleziona(-5);
    EXPECT_EQ(form.griglia.rows(), 0);
    EXPECT_EQ(messaggi(nessunModello), 1);
    EXPECT_EQ(ui.ui->beep_, 1);
}

// A run that keeps nothing leaves no row to save and does not click.
TEST_F(Selezione, NothingKeptLeavesTheGridEmpty)
{
    seleziona(5000);
    EXPECT_EQ(form.griglia.rows(), 0);
    EXPECT_EQ(form.clickGriglia, 0);
    EXPECT_EQ(messaggi(nessunModello), 1);

    // A tank version for units that have no tank version.
    mostra("0320100", "OCA");
    form.vers = {1, 0, 0};
    seleziona(0);
    EXPECT_EQ(form.griglia.rows(), 0);
    EXPECT_EQ(messaggi(nessunModello), 2);
}

// Every shipped unit type rates its models at the form's rating points, and
// the heating columns appear exactly for the reversible types.
TEST_F(Selezione, EveryShippedTypeRatesItsModels)
{
    struct Caso {
        const char* codice;
        const char* serie;
        bool riscalda;
        int righe;
    };
    // All five models kept: the heat pumps' heating balances close with the
    // water flows of their cooling ratings, which the run hands over.
    const Caso casi[] = {
        {"0030101", "ORA", false, 5}, {"0130101", "ORH", true, 5},  {"0430101", "ORF", false, 5},
        {"0020101", "ORC", false, 5}, {"0120101", "ORP", true, 5},  {"0022101", "ORR", false, 5},
        {"1020002", "OWC", false, 5}, {"1120001", "OWP", true, 5},  {"2220001", "OME", false, 5},
        {"2520001", "OMP", true, 5},  {"0320100", "OCA", false, 5}, {"0620100", "OCR", true, 5},
        {"1320001", "OCW", false, 5},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.serie);
        mostra(c.codice, c.serie);
        seleziona(0);
        ASSERT_GE(form.griglia.rows(), c.righe);
        for (int r = 0; r < form.griglia.rows(); ++r) {
            EXPECT_GT(vRisultati[r].Pf, 0);
            EXPECT_EQ(cella(r, 0), c.serie);
            EXPECT_EQ(cella(r, 4) != "-", c.riscalda);
            EXPECT_EQ(cella(r, 5) != "-", c.riscalda);
        }
    }
    EXPECT_EQ(messaggi(nessunModello), 0);
}

// Brine below 0 °C: refused with water, rated with an antifreeze that is
// known down there, at a lower capacity than water at 12/7 °C.
TEST_F(Selezione, AntifreezeReachesBelowZero)
{
    form.modelli = {false, false, true, false, false};
    seleziona(0);
    ASSERT_EQ(form.griglia.rows(), 1);
    const double acqua = vRisultati[0].Pf;

    form.twIn = 2;
    form.twOut = -3;
    form.condizioni[0].t = "2";
    form.condizioni[1].t = "-3";
    seleziona(0);
    EXPECT_EQ(form.griglia.rows(), 0);
    EXPECT_EQ(messaggi("Il fluido scelto non arriva"), 1);

    form.fluido = 5; // ethylene glycol 30 %
    seleziona(0);
    ASSERT_EQ(form.griglia.rows(), 1);
    EXPECT_GT(vRisultati[0].Pf, 0);
    EXPECT_LT(vRisultati[0].Pf, acqua);
    EXPECT_LT(vRisultati[0].Te, -3);
}

// Free cooling: its capacity and the water leaving the coils in columns 6
// and 7.
TEST_F(Selezione, FreeCoolingShowsItsCapacityAndLeavingWater)
{
    mostra("0430101", "ORF");
    seleziona(0);
    ASSERT_GT(form.griglia.rows(), 0);
    const auto& r = vRisultati[0];
    ASSERT_GT(r.Pfc, 0);
    EXPECT_EQ(cella(0, 6), platform::vb::formatFixed(r.Pfc, r.Pfc >= 100 ? 0 : 1, '.'));
    EXPECT_EQ(cella(0, 7), platform::vb::formatFixed(r.TwOutFC, 1, '.'));
    EXPECT_LT(r.TwOutFC, form.twInFC);
    EXPECT_GT(r.TwOutFC, form.taFC);
}

// Partial recovery: a fifth of the condensing heat, its flow over the
// recovery temperatures and its pressure drop; the total recoveries give
// their own heat.
TEST_F(Selezione, HeatRecoveryFillsColumnSix)
{
    form.rec = 1;
    seleziona(0);
    ASSERT_EQ(form.griglia.rows(), 5);
    const auto& r = vRisultati[0];
    auto riga = frame::dbRefrigeratori.openQuery("SELECT * FROM Refrigeratori WHERE Cod = ?", {vCodRisultati[0]});
    EXPECT_NEAR(r.Ptd, (r.Pf + r.Pa) * 0.2 * exchangers::getKCorr(riga, "kCorrPtd"), 1e-9);
    EXPECT_EQ(cella(0, 6), platform::vb::formatFixed(r.Ptd, r.Ptd >= 100 ? 0 : 1, '.'));
    // Water at 40 -> 45 °C carries Ptd: q = P / (cp rho dT).
    EXPECT_NEAR(r.qwRec, r.Ptd / (4.18 * 990 * 5) * 3600, r.qwRec * 0.02);
    EXPECT_GT(r.dpwRec, 0);

    mostra("0022101", "ORR");
    for (int opzione : {2, 3}) {
        SCOPED_TRACE(opzione);
        form.rec = opzione;
        seleziona(0);
        ASSERT_GT(form.griglia.rows(), 0);
        EXPECT_GT(vRisultati[0].Ptr, 0);
        EXPECT_EQ(cella(0, 6), platform::vb::formatFixed(vRisultati[0].Ptr, vRisultati[0].Ptr >= 100 ? 0 : 1, '.'));
    }
}

// The conditions are checked before anything is rated; each fault gives its
// own message and the run rates nothing.
TEST_F(Selezione, BadConditionsAreRefusedNamingTheBox)
{
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, const char*>> boxes;
        int tipo;
        const char* atteso; // start of the only message before "no model"; "" none
    };
    const Caso casi[] = {
        {"air above its range", {{18, "47"}}, 0, "Temperatura dell'aria esterna fuori dal campo ammesso [-10.0\u00f746.0]"},
        {"air at its bound", {{18, "46"}}, 0, ""},
        {"outlet above its range", {{1, "21"}, {0, "26"}}, 0, "Temperatura dell'acqua in uscita fuori dal campo ammesso ["},
        {"high-temperature outlet in its range", {{1, "22"}, {0, "27"}}, 7, ""},
        {"high-temperature outlet", {{1, "26"}, {0, "31"}}, 8, "Temperatura dell'acqua in uscita fuori dal campo ammesso per"},
        {"difference too wide", {{0, "25"}}, 0, "Salto termico"},
        {"blank box", {{6, " "}}, 0, "Valore non valido: scrivere un numero in box 6"},
        {"not a number", {{0, "12a"}}, 0, "Valore non valido: scrivere un numero in box 0"},
        {"condenser water cooled", {{7, "29"}}, 0, "L'acqua deve uscire più calda di come entra: box 7"},
        {"recovery water equal", {{13, "40"}}, 0, "L'acqua deve uscire più calda di come entra: box 13"},
        {"water that would freeze", {{1, "0"}, {0, "5"}}, 0, "Il fluido scelto non arriva"},
        {"condensing below evaporating", {{24, "-40"}}, 0, "Temperatura di condensazione fuori dal campo ammesso [25.0"},
        {"heating condensing given", {{26, "70"}}, 0, "Temperatura di condensazione fuori"},
        {"evaporating above its range", {{21, "20"}}, 0, "Temperatura di evaporazione fuori dal campo ammesso [-25.0"},
        {"humidity above saturation", {{27, "150"}}, 0, "Umidit\u00e0 relativa dell'aria fuori dal campo ammesso [0.0\u00f7100.0]"},
        {"humidity at saturation", {{27, "100"}}, 0, ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        FakeFormRefrigeratori buono;
        form.condizioni = buono.condizioni;
        for (const auto& [box, testo] : c.boxes)
            form.condizioni[box].t = testo;
        form.tipo = c.tipo;
        form.modelli.assign(5, false);
        form.modelli[0] = true;
        ui.ui->messaggi.clear();
        seleziona(0);
        if (*c.atteso == '\0') {
            EXPECT_EQ(messaggi("Temperatura"), 0);
            continue;
        }
        EXPECT_EQ(form.griglia.rows(), 0);
        ASSERT_EQ(ui.ui->messaggi.size(), 2u);
        EXPECT_EQ(ui.ui->messaggi[0].prompt.rfind(c.atteso, 0), 0u) << ui.ui->messaggi[0].prompt;
        EXPECT_EQ(messaggi(nessunModello), 1);
    }
}

// A fluid the fluid table holds no properties of is refused, naming its
// code, before anything is rated.
TEST_F(Selezione, AFluidWithoutPropertiesIsRefused)
{
    for (const int fluido : {60, 11}) {
        SCOPED_TRACE(fluido);
        for (int* codice : {&form.fluido, &form.fluidoPrimario}) {
            form.fluido = form.fluidoPrimario = 0;
            *codice = fluido;
            ui.ui->messaggi.clear();
            EXPECT_NO_THROW(seleziona(0));
            EXPECT_EQ(form.griglia.rows(), 0);
            EXPECT_EQ(messaggi("La tabella dei fluidi non ha le propriet\u00e0 del fluido di codice " +
                               std::to_string(fluido)),
                      1);
        }
    }
}

// Hidden boxes are not checked; outlet and difference out together give two
// messages; an antifreeze reaches below 0 °C.
TEST_F(Selezione, ChecksFollowTheMaskAndTheFluid)
{
    form.condizioni[18].t = "60";
    form.visibili[18] = false;
    EXPECT_TRUE(verificaCondizioni(form));

    form.condizioni[1].t = "30";
    form.condizioni[0].t = "50";
    EXPECT_FALSE(verificaCondizioni(form));
    EXPECT_EQ(ui.ui->messaggi.size(), 2u);
    EXPECT_EQ(ui.ui->beep_, 2);

    form.condizioni[1].t = "-3";
    EXPECT_FALSE(verificaFluidi(form, 0, 0));
    EXPECT_TRUE(verificaFluidi(form, -5, 0));
    form.visibili[1] = false;
    EXPECT_TRUE(verificaFluidi(form, 0, 0));
}

// A key without a row in the current language checks nothing; the range
// follows the user's decimal separator.
TEST_F(Selezione, LimitsComeFromTheMessagesOfTheLanguage)
{
    EXPECT_FALSE(verificaLimite(1000, "9999", ""));
    platform::Regional virgola;
    virgola.decimalSeparator = ',';
    virgola.groupSeparator = '.';
    platform::Regional::setCurrent(virgola);
    frame::linguaCorrente = 1;
    EXPECT_TRUE(verificaLimite(-10.5, chiaveAriaEsterna, ""));
    ASSERT_EQ(ui.ui->messaggi.size(), 1u);
    EXPECT_EQ(ui.ui->messaggi[0].prompt, "Outdoor air temperature outside the accepted range [-10,0\u00f746,0]");
    EXPECT_EQ(ui.ui->messaggi[0].code, platform::vbCritical);
    EXPECT_TRUE(verificaLimite(50, chiaveAriaEsterna, " (50)"));
    EXPECT_EQ(ui.ui->messaggi[1].prompt, "Outdoor air temperature outside the accepted range (50)");
    EXPECT_FALSE(verificaLimite(-10, chiaveAriaEsterna, ""));
}

// The model query of a run is kept for the next: a row another program or
// this one writes in between is rated as the catalogue now stands.
TEST(SelezioneRipetuta, ARunRatesTheModelsAsTheCatalogueNowStands)
{
    TempFolder dir;
    copiaProgramma(dir.path());
    ProgrammaAperto programma(dir.path().string());
    UiDiProva ui;
    FakeFormRefrigeratori form;
    platform::Regional::setCurrent(platform::Regional{});
    form.codice = "0030101";
    form.lista = {"ORA"};
    form.scelte = {true};
    form.modelli.assign(5, true);
    auto elencati = [&] {
        calcSelezioneRefrigeratori(form, 0, form.lista.front());
        std::set<std::string> c;
        for (int r = 0; r < form.griglia.rows(); ++r)
            c.insert(vCodRisultati[r]);
        return c;
    };
    const auto prima = elencati();
    ASSERT_EQ(prima.size(), 5u);
    EXPECT_EQ(elencati(), prima);

    // Another program, on the same file under another name.
    std::filesystem::create_hard_link(dir.file("Refrigeratori.db"), dir.file("Altro.db"));
    auto altro = platform::dao::Database::open(dir.file("Altro.db"),
                                               platform::password(platform::PasswordSetting::Database));
    const std::string primo = *prima.begin(), ultimo = *prima.rbegin();
    altro.execute("UPDATE Refrigeratori SET codSerie = 'altro' WHERE Cod = ?", {primo});
    auto dopo = elencati();
    EXPECT_FALSE(dopo.count(primo));
    EXPECT_EQ(dopo.size(), 4u);

    // This program.
    frame::dbRefrigeratori.execute("UPDATE Refrigeratori SET codSerie = 'altro' WHERE Cod = ?", {ultimo});
    dopo = elencati();
    EXPECT_FALSE(dopo.count(ultimo));
    EXPECT_EQ(dopo.size(), 3u);
}

// A limit is read once while the messages stay as they are: one written
// since is checked as it now stands.
TEST(SelezioneRipetuta, ALimitWrittenSinceIsCheckedAsItNowStands)
{
    TempFolder dir;
    copiaProgramma(dir.path());
    ProgrammaAperto programma(dir.path().string());
    UiDiProva ui;
    EXPECT_FALSE(verificaLimite(40, chiaveAriaEsterna, ""));
    frame::dbTesti.execute("UPDATE Messaggi SET VMax = 35 WHERE Codice = ? AND Lingua = ?",
                           {chiaveAriaEsterna, frame::linguaCorrente});
    EXPECT_TRUE(verificaLimite(40, chiaveAriaEsterna, " (40)"));
    ASSERT_EQ(ui.ui->messaggi.size(), 1u);
    EXPECT_NE(ui.ui->messaggi[0].prompt.find(" (40)"), std::string::npos);
}

TEST(SiglaVersione, VersionEndingsFollowTheOptions)
{
    struct Caso {
        int versione, scambiatori;
        std::array<int, 3> vers;
        const char* atteso;
    };
    const Caso casi[] = {
        {0, 1, {0, 0, 0}, "ORA 20"},
        {2, 2, {0, 0, 1}, "ORA 20 SSL SPU"},
        {2, 1, {0, 0, 1}, "ORA 20 SSL SI+PS"},
        {1, 2, {1, 1, 0}, "ORA 20 SL SP"},
        {0, 1, {1, 1, 0}, "ORA 20 SI"},
        {0, 1, {0, 1, 1}, "ORA 20 PS"},
        {0, 2, {0, 1, 0}, "ORA 20 PU"},
    };
    for (const auto& c : casi) {
        FakeFormRefrigeratori f;
        f.versione = c.versione;
        f.scambiatori = c.scambiatori;
        f.vers = c.vers;
        EXPECT_EQ(getSiglaVersione(f, "ORA 20"), c.atteso);
    }
}

} // namespace
