// The data sheet of every unit kind, from a selection on its real form through
// the save and print commands, read back as the customer reads it: every
// condition it prints is one the rating used, with the value the rating
// used; no two rows are drawn over each other; and the water flows, the
// supply air and the electrical data follow from the printed capacities by a
// mass and energy balance worked out here by plain arithmetic.
#include "aircond/clspsycro.h"
#include "aircond/diagrammascheda.h"
#include "aircond/frmcondizionatori.h"
#include "aircond/frmcondizionatori_lumidar.h"
#include "aircond/frmcondizionatori_m.h"
#include "chillers/frmmotocond.h"
#include "chillers/frmrefrigeratoriage.h"

#include "engine/batterieaggiuntive.h"
#include "engine/caricabatterie.h"
#include "engine/risultati.h"
#include "exchangers/datibatteria.h"
#include "exchangers/newcoils.h"
#include "frame/core/globals.h"
#include "frame/core/messaggi.h"
#include "frame/core/mod_units.h"
#include "frame/core/readers.h"
#include "offers/frmprint.h"
#include "offers/modofferte.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "platform/cad/drawing.h"
#include "platform/dao/database.h"
#include "platform/report/renderer.h"
#include "platform/report/rtfwriter.h"
#include "platform/report/reportviewer.h"
#include "support/pdftext.h"
#include "support/programma.h"
#include "support/suiteoffice.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

struct UiProva : platform::UiService {
    std::vector<std::string> messaggi;
    bool rispondeSi = false; // Yes to a question, which is then not counted; else what Escape gives
    int msgBox(const platform::MessageRequest& m) override
    {
        if (rispondeSi && (m.code & 0xF) == platform::vbYesNo)
            return platform::vbYes;
        messaggi.push_back(m.prompt);
        return platform::defaultAnswer(m.code);
    }
    void beep() override {}
};

// ---- plain arithmetic of water and moist air

// Water's volumetric heat capacity, kJ/(l K), at t °C.
double rhoCpAcqua(double t) { return 4.186 * (1 - (t - 4) * (t - 4) / 180000); }

// Moist air at 101325 Pa: saturation pressure (Magnus), humidity ratio,
// enthalpy in kJ per kg of dry air.
double pSat(double t) { return 610.94 * std::exp(17.625 * t / (t + 243.04)); }
double umiditaAssoluta(double t, double ur)
{
    const double pw = ur / 100 * pSat(t);
    return 0.622 * pw / (101325 - pw);
}
double entalpia(double t, double ur) { return 1.006 * t + umiditaAssoluta(t, ur) * (2501 + 1.86 * t); }
constexpr double cpAria = 1.005; // kJ/(kg K), dry air

// The numbers a printed value holds ("12.0 / 7.0 [°C]" gives 12 and 7).
std::vector<double> numeri(const std::string& s)
{
    std::vector<double> out;
    static const std::regex numero(R"(-?\d+(\.\d+)?)");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), numero); it != std::sregex_iterator(); ++it)
        out.push_back(std::stod(it->str()));
    return out;
}

// A sheet as rows: section heading, label, value.
struct Riga {
    std::string sezione, etichetta, valore;
};

struct Scheda {
    std::vector<Riga> righe;
    std::vector<std::string> titoli;       // section headings, in order
    std::set<std::string> titoliConTesti;  // headings with a text under them
    std::vector<std::string> sovrapposte; // texts drawn over each other

    const Riga* riga(const std::string& etichetta) const
    {
        for (const auto& r : righe)
            if (r.etichetta == etichetta)
                return &r;
        return nullptr;
    }
    bool ha(const std::string& etichetta) const { return riga(etichetta) != nullptr; }
    // The first number of a row's value; fails the test when the row is missing.
    double numero(const std::string& etichetta, size_t i = 0) const
    {
        const Riga* r = riga(etichetta);
        if (!r) {
            ADD_FAILURE() << "no row \"" << etichetta << "\"";
            return std::nan("");
        }
        const auto n = numeri(r->valore);
        if (n.size() <= i) {
            ADD_FAILURE() << "\"" << etichetta << "\" holds " << r->valore;
            return std::nan("");
        }
        return n[i];
    }
    std::vector<std::string> etichette(const std::string& sezione) const
    {
        std::vector<std::string> out;
        for (const auto& r : righe)
            if (r.sezione == sezione)
                out.push_back(r.etichetta);
        return out;
    }
    // Headings with nothing under them.
    std::vector<std::string> titoliSenzaRighe() const
    {
        std::vector<std::string> out;
        for (const auto& t : titoli)
            if (!titoliConTesti.count(t))
                out.push_back(t);
        return out;
    }
};

// Reads the rendered pages: labels stand 2 mm, values 112 mm into the body,
// headings in white; every text is checked against every other that shares
// its columns.
Scheda leggiScheda(const platform::report::RenderedDocument& d)
{
    using platform::report::PageItem;
    Scheda s;
    const double x0 = 15;
    std::string sezione;
    for (const auto& pagina : d.pages) {
        std::vector<const PageItem*> testi;
        for (const auto& it : pagina.items)
            if (it.kind == PageItem::Kind::Text)
                testi.push_back(&it);
        for (size_t i = 0; i < testi.size(); ++i)
            for (size_t j = i + 1; j < testi.size(); ++j) {
                const PageItem& a = *testi[i];
                const PageItem& b = *testi[j];
                const bool colonne = a.x < b.x + b.w - 1e-3 && b.x < a.x + a.w - 1e-3;
                const bool righe = a.y < b.y + b.h - 1e-3 && b.y < a.y + a.h - 1e-3;
                if (colonne && righe)
                    s.sovrapposte.push_back("\"" + a.text + "\" over \"" + b.text + "\"");
            }
        for (const PageItem* t : testi) {
            if (t->colour == "#ffffff") {
                sezione = t->text;
                s.titoli.push_back(sezione);
                continue;
            }
            s.titoliConTesti.insert(sezione);
            if (std::fabs(t->x - (x0 + 2)) > 1e-3)
                continue;
            Riga r{sezione, t->text, ""};
            for (const PageItem* v : testi)
                if (std::fabs(v->x - (x0 + 112)) < 1e-3 && std::fabs(v->y - t->y) < 1e-3)
                    r.valore = v->text;
            s.righe.push_back(r);
        }
    }
    return s;
}

// ---- what each unit kind's rating uses

// A condition row and the value the rating used (one or two numbers, or the
// fluid's name).
struct Condizione {
    Condizione(std::string e, std::vector<double> v, std::string t = {})
        : etichetta(std::move(e)), valori(std::move(v)), testo(std::move(t))
    {
    }
    std::string etichetta;
    std::vector<double> valori;
    std::string testo;
};

class SchedeBilanci : public ::testing::Test {
protected:
    void SetUp() override
    {
        copiaProgramma(dir.path());
        regionale = platform::Regional::current();
        platform::Regional::setCurrent({'.', ','});
        ui = std::make_shared<UiProva>();
        platform::setUi(ui);
        offers::frmPrint::setModalRunner([this](offers::frmPrint& f) { documento = f.crViewer1->document(); });
        frame::linguaCorrente = frame::linguaStampa = 1;
        programma.emplace(dir.path().string());
        frame::umPortataAria = frame::umPerditaAria = frame::umVelocita = 1;
    }
    void TearDown() override
    {
        cdz.reset();
        chiller.reset();
        offers::frmPrint::setModalRunner(nullptr);
        offers::chiudiOfferte(true);
        programma.reset();
        frame::umPortataAria = frame::umPerditaAria = frame::umVelocita = 0;
        frame::filtroCondAria1 = frame::filtroCondAcqua1 = frame::filtroAcquaRef1 = false;
        platform::setUi(nullptr);
        platform::Regional::setCurrent(regionale);
    }

    static void scegliSerie(platform::forms::ListBox& l, const std::string& serie)
    {
        for (int i = 0; i < l.listCount(); ++i)
            if (l.listText(i) == serie) {
                l.setListIndex(i);
                return;
            }
        ADD_FAILURE() << "no series " << serie;
    }

    // Selects every ticked model of `serie` on `f` (only model `soloModello`
    // of the list when given), files row 0 and prints it.
    template <class Form>
    void selezionaEStampa(Form& f, const std::string& serie, const std::string& nome, int soloModello = -1)
    {
        scegliSerie(*f.lstSerie, serie);
        if (soloModello >= 0) {
            f.cmdNoModelli_Click();
            f.lstModelli->setSelected(soloModello, true);
        }
        f.txtPfnom->setText("");
        f.cmdSeleziona_Click();
        ASSERT_TRUE(ui->messaggi.empty()) << ui->messaggi.front();
        ASSERT_GE(f.flxResa->grid().rows(), 1) << serie;
        ASSERT_FALSE(f.flxResa->grid().textMatrix(0, 0).empty()) << serie;
        f.flxResa->grid().setRow(0);
        f.flxResa->grid().click();
        f.cmbOfferte->setEditText("BILANCI");
        f.cmbPosizioni->setEditText(QString::fromStdString(nome));
        f.cmdSalvaOfferta_Click();
        documento = {};
        f.cmdStampa_Click();
        ASSERT_TRUE(ui->messaggi.empty()) << ui->messaggi.front();
        ASSERT_FALSE(documento.pages.empty());
        scheda = leggiScheda(documento);
        this->nome = nome;
        // What the PDF says is what was read: every row, label and value.
        const char* cartella = std::getenv("ORVISEL_SCHEDE"); // set it to look at the sheets
        const std::string pdf = (cartella ? fs::path(cartella) : dir.path()) / (nome + ".pdf");
        platform::report::writePdf(documento, pdf);
        const std::string testo = pdfText(pdf);
        for (const auto& r : scheda.righe)
            for (const std::string& t : {r.etichetta, r.valore})
                EXPECT_NE(testo.find(noBlanks(t)), std::string::npos) << t;
    }

    aircond::frmCondizionatori& apriCdz(bool aria, bool acqua, bool acquaRef)
    {
        frame::filtroCondAria1 = aria;
        frame::filtroCondAcqua1 = acqua;
        frame::filtroAcquaRef1 = acquaRef;
        cdz = std::make_unique<aircond::frmCondizionatori>();
        cdz->BelvantaAria = aria;
        cdz->BelvantaAcqua = acqua;
        cdz->BelvantaAcquaRef = acquaRef;
        cdz->load();
        return *cdz;
    }
    aircond::frmCondizionatori_Lumidar& apriLumidar(int variante)
    {
        // The unit-type chooser opens this form with no standard opening chosen.
        frame::filtroCondAria1 = frame::filtroCondAcqua1 = frame::filtroAcquaRef1 = false;
        auto f = std::make_unique<aircond::frmCondizionatori_Lumidar>();
        f->DualFluid = variante == 7;
        f->FreeCooling = variante == 8;
        f->DualCoils = variante == 9;
        f->load();
        auto& r = *f;
        cdz = std::move(f);
        return r;
    }
    template <class F>
    F& apriChiller()
    {
        auto f = std::make_unique<F>();
        auto& r = *f;
        r.load();
        chiller = std::move(f);
        return r;
    }
    double box(const aircond::frmCondizionatoriBase& f, int i) const
    {
        return frame::valoreControllo(*f.txtCondizioni(i));
    }
    double box(const chillers::frmRefrigeratoriBase& f, int i) const
    {
        return frame::valoreControllo(*f.txtCondizioni(i));
    }

    // Every row of the design conditions is one of `usate`, with its value.
    void condizioniUsate(const std::vector<Condizione>& usate, const char* sezione = "Design conditions")
    {
        const auto stampate = scheda.etichette(sezione);
        EXPECT_FALSE(stampate.empty());
        for (const auto& e : stampate) {
            const auto c = std::find_if(usate.begin(), usate.end(), [&](const Condizione& u) { return u.etichetta == e; });
            if (c == usate.end()) {
                ADD_FAILURE() << "\"" << e << "\" printed, not used by the rating: " << scheda.riga(e)->valore;
                continue;
            }
            const std::string valore = scheda.riga(e)->valore;
            if (!c->testo.empty()) {
                EXPECT_EQ(valore, c->testo) << e;
                continue;
            }
            const auto n = numeri(valore);
            ASSERT_GE(n.size(), c->valori.size()) << e << ": " << valore;
            for (size_t i = 0; i < c->valori.size(); ++i)
                EXPECT_NEAR(n[i], c->valori[i], 0.051) << e << ": " << valore;
        }
    }

    void nessunaSovrapposizione() const
    {
        for (const auto& s : scheda.sovrapposte)
            ADD_FAILURE() << s;
    }

    // The second coil of a special variant: its capacity carried by its water.
    void bilancioSecondaBatteria()
    {
        bilancioAcqua("second coil", scheda.numero("Second coil cooling capacity"),
                      scheda.numero("Second coil water flow"), scheda.numero("Second coil water in"),
                      scheda.numero("Second coil water out"));
    }
    // A water-cooled condenser: the cooling capacity and the compressors'
    // power carried by the condenser water of boxes 14 and 15.
    void bilancioCondensatore(const aircond::frmCondizionatoriBase& f)
    {
        bilancioAcqua("condenser", scheda.numero("Total cooling capacity") + scheda.numero("Compressor power input"),
                      scheda.numero("Condenser water flow"), box(f, 14), box(f, 15));
    }

    // Capacity (kW) carried by a water flow (l/s) over in/out: within 3 %.
    static void bilancioAcqua(const char* cosa, double potenza, double portata, double tIn, double tOut)
    {
        ASSERT_GT(std::fabs(tOut - tIn), 0.5) << cosa;
        const double attesa = std::fabs(potenza) / (rhoCpAcqua((tIn + tOut) / 2) * std::fabs(tOut - tIn));
        EXPECT_NEAR(portata, attesa, 0.03 * attesa + 0.006)
            << cosa << ": " << potenza << " kW over " << tIn << " -> " << tOut << " °C";
    }

    // The supply air after the cooling coil: the sensible and the total
    // capacity printed take the room air to the supply air printed with one
    // and the same air mass flow, the unit's own.
    // The rows of a balance of the air: total and sensible capacity, supply
    // dry bulb and relative humidity.
    struct RigheAria {
        const char *totale, *sensibile, *temperatura, *umidita;
    };
    static constexpr RigheAria righeUnita{"Total cooling capacity", "Sensible cooling capacity",
                                          "Supply air temperature", "Supply air relative humidity"};
    void bilancioAria(double portataAria, const RigheAria& righe = righeUnita)
    {
        const double Pf = scheda.numero(righe.totale);
        const double Ps = scheda.numero(righe.sensibile);
        const double tIn = scheda.numero("Room air, cooling"), urIn = scheda.numero("Room relative humidity");
        const double tOut = scheda.numero(righe.temperatura), urOut = scheda.numero(righe.umidita);
        EXPECT_LE(Ps, Pf + 0.005);
        const double dh = entalpia(tIn, urIn) - entalpia(tOut, urOut);
        ASSERT_GT(dh, 0);
        const double massaTotale = Pf / dh;                      // kg/s from the total
        const double massaSensibile = Ps / (cpAria * (tIn - tOut)); // kg/s from the sensible
        EXPECT_NEAR(massaSensibile / massaTotale, 1, 0.04)
            << "Pf " << Pf << ", Ps " << Ps << ", " << tIn << " °C " << urIn << " % -> " << tOut << " °C " << urOut << " %";
        // The unit's air flow (m³/h at 1.2 kg/m³).
        const double massaUnita = portataAria * 1.2 / 3600;
        EXPECT_NEAR(massaSensibile / massaUnita, 1, 0.05) << portataAria << " m³/h";
    }

    // A catalogue number of the filed model.
    double catalogo(const std::string& tabella, const std::string& campo)
    {
        const auto db = frame::apriDatabase("Offerte.mdb");
        auto rs = db.openQuery("select Cod from Posizioni where Offerta = ?", {std::string("BILANCI")});
        std::string cod;
        for (; !rs.eof(); rs.moveNext())
            cod = rs.value("Cod").toString();
        const auto cat = frame::apriDatabase("Refrigeratori.mdb");
        auto r = cat.openQuery("select * from " + tabella + " where Cod = ?", {cod});
        return r.eof() ? 0 : frame::leggiCampoNumero(r, campo);
    }

    // Full-load data of an air conditioner: the rated total power input lies
    // within the full-load power input; the full-load current carries the
    // full-load power (at 400 V three-phase, the least current that can: a
    // power factor of at most 1); the start takes at least the running
    // current.
    void bilancioElettricoCdz()
    {
        const double fli = scheda.numero("Full load power input (FLI)");
        const double fla = scheda.numero("Full load current (FLA)");
        const double sa = scheda.numero("Starting current (SA)");
        const double totale = scheda.numero("Total power input");
        ASSERT_GT(fla, 0) << nome << ": the catalogue gives no currents";
        EXPECT_GE(fli, totale * 0.98);
        EXPECT_GE(fla, fli * 1000 / (std::sqrt(3.0) * 400)) << fli << " kW";
        EXPECT_GE(sa, fla);
    }

    // Prints the position typed on `f` again and reads its sheet.
    template <class Form>
    void ristampa(Form& f)
    {
        documento = {};
        f.cmdStampa_Click();
        ASSERT_TRUE(ui->messaggi.empty()) << ui->messaggi.front();
        ASSERT_FALSE(documento.pages.empty());
        scheda = leggiScheda(documento);
    }

    // Types position `posizione` on `f`, prints it again and reads its sheet.
    template <class Form>
    void ristampaPosizione(Form& f, const std::string& posizione)
    {
        f.cmbPosizioni->setEditText(QString::fromStdString(posizione));
        ristampa(f);
    }

    // Picks the largest entry of each accessory grid showing under the
    // result grid, files the row as position `posizione` and prints it.
    void accessoriMaggiori(aircond::frmCondizionatori& f, const std::string& posizione)
    {
        for (auto* g : {&f.GridBattEL->grid(), &f.GridUmid->grid()})
            if (g->visible()) {
                ASSERT_GT(g->rows(), 1);
                g->setRow(g->rows() - 1);
                g->click();
            }
        f.cmbPosizioni->setEditText(QString::fromStdString(posizione));
        f.cmdSalvaOfferta_Click();
        ristampa(f);
    }

    // The electrical figures of an air conditioner's sheet in English, in
    // its capacity unit: a heater or humidifier that it lacks counts 0.
    struct Elettrici {
        double totale = 0, fli = 0, resistenza = 0, umidificatore = 0;
    };
    Elettrici elettrici() const
    {
        Elettrici e;
        e.totale = scheda.numero("Total power input");
        e.fli = scheda.numero("Full load power input (FLI)");
        if (scheda.ha("Electric heater"))
            e.resistenza = scheda.numero("Electric heater"); // "13.50 [kW] - 19.5 A"
        if (const Riga* r = scheda.riga("Humidifier")) {    // "8 kg/h - 6.0 [kW]", or the power alone
            const auto n = numeri(r->valore);
            e.umidificatore = n.empty() ? std::nan("") : n.back();
        }
        return e;
    }

    TempFolder dir;
    platform::Regional regionale;
    std::shared_ptr<UiProva> ui;
    std::optional<ProgrammaAperto> programma;
    std::unique_ptr<aircond::frmCondizionatori> cdz;
    std::unique_ptr<chillers::frmRefrigeratoriBase> chiller;
    platform::report::RenderedDocument documento;
    Scheda scheda;
    std::string nome; // of the sheet read last
};

} // namespace

// ---- packaged air conditioners

TEST_F(SchedeBilanci, AirCooled)
{
    auto& f = apriCdz(true, false, false);
    selezionaEStampa(f, "VKA", "VKA");
    condizioniUsate({{"Outdoor air, cooling", {box(f, 8)}},
                     {"Room air, cooling", {box(f, 10)}},
                     {"Room relative humidity", {box(f, 12)}}});
    nessunaSovrapposizione();
    bilancioAria(catalogo("Condizionatori", "PortataAriaIndoor"));
    bilancioElettricoCdz();
}

TEST_F(SchedeBilanci, WaterCooled)
{
    auto& f = apriCdz(false, true, false);
    f.lblCodSerie->setCaption("41263000");
    selezionaEStampa(f, "VKH", "VKH");
    condizioniUsate({{"Room air, cooling", {box(f, 10)}},
                     {"Room relative humidity", {box(f, 12)}},
                     {"Condenser water, in / out", {box(f, 14), box(f, 15)}},
                     {"Fluid", {}, "Water"}});
    nessunaSovrapposizione();
    bilancioCondensatore(f);
    bilancioAria(catalogo("Condizionatori", "PortataAriaIndoor"));
    bilancioElettricoCdz();
}

// The customer's condenser at an outdoor air that raises the condensing
// temperature above the one asked: the sheet gives the one rated.
TEST_F(SchedeBilanci, CustomerCondenser)
{
    auto& f = apriCdz(true, false, false);
    f.lblCodSerie->setCaption("30463001");
    f.txtCondizioni(8)->setText("46");
    f.txtCondizioni(18)->setText("45");
    selezionaEStampa(f, "VKR", "VKR");
    const double tc = engine::vRisultati[0].Tc;
    EXPECT_GE(tc, 48 - 1e-6);
    condizioniUsate({{"Outdoor air, cooling", {box(f, 8)}},
                     {"Room air, cooling", {box(f, 10)}},
                     {"Room relative humidity", {box(f, 12)}},
                     {"Condensing temperature", {tc}}});
    EXPECT_TRUE(scheda.ha("Condensing temperature"));
    nessunaSovrapposizione();
    bilancioAria(catalogo("Condizionatori", "PortataAriaIndoor"));
    bilancioElettricoCdz();
}

// A chilled-water unit with the hot-water coil: both waters by balance.
TEST_F(SchedeBilanci, ChilledWaterWithHotWaterCoil)
{
    auto& f = apriCdz(false, false, true);
    f.optVers(1)->setValue(true);
    f.OptAcc(1)->setValue(true);
    selezionaEStampa(f, "VKW", "VKW");
    condizioniUsate({{"Room air, cooling", {box(f, 10)}},
                     {"Room relative humidity", {box(f, 12)}},
                     {"Room air, heating", {box(f, 11)}},
                     {"Chilled water in", {box(f, 0)}},
                     {"Chilled water out", {box(f, 1)}},
                     {"Fluid", {}, "Water"},
                     {"Hot-water coil water, in / out", {box(f, 6), box(f, 7)}},
                     {"Hot-water coil fluid", {}, "Water"}});
    nessunaSovrapposizione();
    bilancioAcqua("chilled water", scheda.numero("Total cooling capacity"), scheda.numero("Chilled water flow"),
                  box(f, 0), box(f, 1));
    bilancioAcqua("hot-water coil", scheda.numero("Hot-water coil capacity"),
                  scheda.numero("Hot-water coil water flow"), box(f, 6), box(f, 7));
    bilancioAria(catalogo("Condizionatori", "PortataAriaIndoor"));
    bilancioElettricoCdz();
}

TEST_F(SchedeBilanci, Monoblock)
{
    auto form = std::make_unique<aircond::frmCondizionatori_M>();
    auto& f = *form;
    f.load();
    selezionaEStampa(f, "VMP", "VMP");
    condizioniUsate({{"Outdoor air, cooling", {box(f, 8)}},
                     {"Room air, cooling", {box(f, 10)}},
                     {"Room relative humidity", {box(f, 12)}}});
    nessunaSovrapposizione();
    // This form works out no supply air: the sheet states none.
    EXPECT_FALSE(scheda.ha("Supply air temperature"));
    bilancioElettricoCdz();
}

// ---- the special variants: the second coil's water by balance as well

TEST_F(SchedeBilanci, DualFluid)
{
    auto& f = apriLumidar(7);
    selezionaEStampa(f, "VKDF", "VKDF");
    const double tc = engine::vRisultati[0].Tc;
    condizioniUsate({{"Outdoor air, cooling", {box(f, 8)}},
                     {"Room air, cooling", {box(f, 10)}},
                     {"Room relative humidity", {box(f, 12)}},
                     {"Condensing temperature", {tc}}});
    EXPECT_TRUE(scheda.ha("Condensing temperature"));
    for (const auto& t : documento.texts())
        EXPECT_FALSE(t.size() >= 5 && t.compare(t.size() - 5, 5, "+VKT ") == 0) << t;
    nessunaSovrapposizione();
    EXPECT_NEAR(scheda.numero("Second coil water in"), box(f, 19), 0.051);
    EXPECT_NEAR(scheda.numero("Second coil water out"), box(f, 20), 0.051);
    bilancioSecondaBatteria();
    bilancioAria(catalogo("Condizionatori", "PortataAriaIndoor"));
    bilancioElettricoCdz();
}

TEST_F(SchedeBilanci, FreeCooling)
{
    auto& f = apriLumidar(8);
    selezionaEStampa(f, "VKFC", "VKFC");
    condizioniUsate({{"Room air, cooling", {box(f, 10)}},
                     {"Room relative humidity", {box(f, 12)}},
                     {"Condenser water, in / out", {box(f, 14), box(f, 15)}},
                     {"Fluid", {}, "Water"}});
    nessunaSovrapposizione();
    bilancioCondensatore(f);
    // The free-cooling coil takes the condenser's water at its own inlet.
    EXPECT_NEAR(scheda.numero("Second coil water flow"), scheda.numero("Condenser water flow"), 0.011);
    EXPECT_NEAR(scheda.numero("Second coil water in"), box(f, 21), 0.051);
    bilancioSecondaBatteria();
    bilancioAria(catalogo("Condizionatori", "PortataAriaIndoor"));
    bilancioElettricoCdz();
}

// Calibrated capacities: the correction factors that move the capacities
// move the supply air and the second coil's water with them.
TEST_F(SchedeBilanci, FreeCoolingCalibrated)
{
    frame::dbRefrigeratori.execute("UPDATE Condizionatori SET kCorrPf = 0.85, kCorrPs = 1.1, kCorrPfDual = 1.2 "
                                   "WHERE Serie = 'VKFC'");
    auto& f = apriLumidar(8);
    selezionaEStampa(f, "VKFC", "VKFC");
    nessunaSovrapposizione();
    bilancioCondensatore(f);
    bilancioSecondaBatteria();
    bilancioAria(catalogo("Condizionatori", "PortataAriaIndoor"));
}

TEST_F(SchedeBilanci, DualCoils)
{
    auto& f = apriLumidar(9);
    selezionaEStampa(f, "VKD", "VKD");
    condizioniUsate({{"Room air, cooling", {box(f, 10)}},
                     {"Room relative humidity", {box(f, 12)}},
                     {"Chilled water in", {box(f, 0)}},
                     {"Chilled water out", {box(f, 1)}},
                     {"Fluid", {}, "Water"}});
    nessunaSovrapposizione();
    bilancioAcqua("chilled water", scheda.numero("Total cooling capacity"), scheda.numero("Chilled water flow"),
                  box(f, 0), box(f, 1));
    EXPECT_NEAR(scheda.numero("Second coil water in"), box(f, 19), 0.051);
    bilancioSecondaBatteria();
    bilancioAria(catalogo("Condizionatori", "PortataAriaIndoor"));
    bilancioElettricoCdz();
}

// Dual Coils in series (VKD57 at 25 °C / 52 %): the second coil cools on
// the air that the main coil leaves. The sheet lists the main coil, the
// second coil and the unit they make up, whose total and sensible capacity
// take the room air to the supply air it prints with the unit's air flow;
// the second coil took the air that the listed main coil leaves; and the
// chart draws the two coils, one after the other, from the room air to the
// supply air.
TEST_F(SchedeBilanci, DualCoilsInSeries)
{
    aircond::registraDiagrammaScheda(); // the sheet's chart, as the program draws it
    auto& f = apriLumidar(9);
    f.OptTipoBatt(1)->setValue(true);
    f.txtCondizioni(10)->setText("25");
    f.txtCondizioni(12)->setText("52");
    int vkd57 = -1;
    scegliSerie(*f.lstSerie, "VKD");
    for (int i = 0; i < f.lstModelli->listCount(); ++i)
        if (f.lstModelli->listText(i).find("57") != std::string::npos)
            vkd57 = i;
    ASSERT_GE(vkd57, 0);
    selezionaEStampa(f, "VKD", "VKD57 in serie", vkd57);
    ASSERT_EQ(engine::vCodRisultati[0].substr(0, 5), "VKD57");
    nessunaSovrapposizione();
    condizioniUsate({{"Room air, cooling", {25}},
                     {"Room relative humidity", {52}},
                     {"Chilled water in", {box(f, 0)}},
                     {"Chilled water out", {box(f, 1)}},
                     {"Fluid", {}, "Water"}});
    // Which figures are the main coil's, which the unit's.
    EXPECT_FALSE(scheda.ha("Total cooling capacity"));
    EXPECT_FALSE(scheda.ha("Supply air temperature"));
    const double principale = scheda.numero("Main coil cooling capacity");
    const double seconda = scheda.numero("Second coil cooling capacity");
    const double totale = scheda.numero("Unit total cooling capacity");
    EXPECT_NEAR(totale, principale + seconda, 0.011);
    EXPECT_NEAR(scheda.numero("Unit sensible cooling capacity"),
                scheda.numero("Main coil sensible capacity") + scheda.numero("Second coil sensible capacity"), 0.011);
    EXPECT_GT(seconda, 0.2 * principale);
    // The unit's supply air by balance; the main coil's water carries the
    // main coil, the second coil's its own.
    bilancioAria(catalogo("Condizionatori", "PortataAriaIndoor"),
                 {"Unit total cooling capacity", "Unit sensible cooling capacity", "Unit supply air temperature",
                  "Unit supply air relative humidity"});
    bilancioAcqua("chilled water", principale, scheda.numero("Chilled water flow"), box(f, 0), box(f, 1));
    bilancioSecondaBatteria();

    // The chart of the sheet: two cooling lines, the second going on where
    // the first ends, from the room air to the supply air.
    const platform::report::PageItem* disegno = nullptr;
    for (const auto& p : documento.pages)
        for (const auto& it : p.items)
            if (it.kind == platform::report::PageItem::Kind::Drawing)
                disegno = &it;
    ASSERT_TRUE(disegno);
    const auto t = aircond::trattamentoScheda(disegno->values);
    platform::cad::Drawing d;
    {
        aircond::clsPsycro grafico;
        grafico.diagramma = &d;
        grafico.ApriFoglioSchema("Psycro1", 255, 255, 255);
        grafico.drawDiagramma();
        aircond::tracciaTrattamentoFreddo(grafico, t);
        ASSERT_EQ(grafico.vTrattamenti.size(), 2u);
        const auto& a = grafico.vTrattamenti[0];
        const auto& b = grafico.vTrattamenti[1];
        EXPECT_NEAR(a.TBS1, 25, 1e-6);
        EXPECT_NEAR(a.UR1, 52, 1e-6);
        EXPECT_EQ(a.TBS2, b.TBS1);
        EXPECT_EQ(a.UR2, b.UR1);
        EXPECT_NEAR(b.TBS2, scheda.numero("Unit supply air temperature"), 0.051);
        EXPECT_NEAR(b.UR2, scheda.numero("Unit supply air relative humidity"), 0.51);
        EXPECT_LT(b.TBS2, a.TBS2);
        EXPECT_LT(a.TBS2, a.TBS1);
        // The air between the coils, as the chart draws it from the printed
        // capacities, is the air the second coil was rated on.
        EXPECT_NEAR(exchangers::Batteria2.Tain, a.TBS2, 0.1);
        EXPECT_NEAR(exchangers::Batteria2.URin, a.UR2, 1.0);
    }
    // The same figures in Italian, each under its own label.
    const Scheda inglese = scheda;
    frame::linguaCorrente = frame::linguaStampa = 0;
    f.cmbPosizioni->setEditText("VKD57 in serie IT");
    f.cmdSalvaOfferta_Click();
    ristampa(f);
    nessunaSovrapposizione();
    EXPECT_NEAR(scheda.numero("Potenza frigorifera totale dell'unità"), totale, 1e-9);
    EXPECT_NEAR(scheda.numero("Potenza frigorifera batteria principale"), principale, 1e-9);
    EXPECT_NEAR(scheda.numero("Aria di mandata dell'unità"), inglese.numero("Unit supply air temperature"), 1e-9);
    EXPECT_NEAR(scheda.numero("Umidità relativa aria di mandata dell'unità"),
                inglese.numero("Unit supply air relative humidity"), 1e-9);
}

// Dual Coils as backup: the sheet prints what it printed before the series
// arrangement was listed apart, the main coil as the unit and the second
// coil on the room air.
TEST_F(SchedeBilanci, DualCoilsBackupKeepsItsSheet)
{
    auto& f = apriLumidar(9);
    f.txtCondizioni(10)->setText("25");
    f.txtCondizioni(12)->setText("52");
    selezionaEStampa(f, "VKD", "VKD backup");
    nessunaSovrapposizione();
    const std::vector<std::string> prestazioni{"Total cooling capacity", "Sensible cooling capacity",
                                               "Total power input", "Supply air temperature",
                                               "Supply air relative humidity", "Chilled water flow",
                                               "Chilled water pressure drop", "Second coil cooling capacity",
                                               "Second coil sensible capacity", "Second coil water flow",
                                               "Second coil pressure drop", "Second coil water in",
                                               "Second coil water out"};
    EXPECT_EQ(scheda.etichette("Performances"), prestazioni);
    const auto& g = f.flxResa->grid();
    const int r = g.rowSel();
    EXPECT_NEAR(scheda.numero("Total cooling capacity"), std::stod(g.textMatrix(r, 1)), 0.051);
    EXPECT_NEAR(scheda.numero("Second coil cooling capacity"), std::stod(g.textMatrix(r, 5)), 0.051);
    bilancioAria(catalogo("Condizionatori", "PortataAriaIndoor"));
    bilancioSecondaBatteria();
    // The supply air is the main coil's: the second coil stands beside it.
    const auto& x = engine::vRisultati[static_cast<size_t>(r)];
    EXPECT_EQ(x.UrOutPrincipale, 0);
    EXPECT_NEAR(exchangers::Batteria2.Tain, 25, 1e-4);
    EXPECT_NEAR(exchangers::Batteria2.URin, 52, 1e-4);
    // The chart draws the one treatment.
    for (const auto& p : documento.pages)
        for (const auto& it : p.items) {
            if (it.kind == platform::report::PageItem::Kind::Drawing) {
                EXPECT_EQ(aircond::trattamentoScheda(it.values).URPrincipale, 0);
            }
        }
}

// The full-load data of an air-cooled unit in every version, at the design
// conditions and at hotter ones, in both languages: the full-load power
// input covers the total input rated there, is printed as its neighbours are
// (two decimals), and counts the loads the full-load current counts: what a
// version adds to one adds to the other, the heater and the humidifier
// being resistive loads at 400 V three-phase.
TEST_F(SchedeBilanci, FullLoadDataCoverEveryVersionAtAnyCondition)
{
    struct Etichette {
        const char *fli, *fla, *totale, *resistenza, *umidificatore;
    };
    const Etichette inglese{"Full load power input (FLI)", "Full load current (FLA)", "Total power input",
                            "Electric heater", "Humidifier"};
    const Etichette italiano{"Potenza assorbita a pieno carico (FLI)", "Corrente a pieno carico (FLA)",
                             "Potenza assorbita totale", "Resistenza elettrica", "Umidificatore"};
    const struct {
        int modello; // in the VKA list: 06 and 16
        const char *esterna, *ambiente, *umidita;
        int lingua;
    } casi[] = {
        {0, "35", "27", "50", 1}, {4, "35", "27", "50", 0}, {0, "42", "30", "60", 0}, {4, "42", "24", "40", 1},
    };
    const std::regex dueDecimali(R"(^\d+\.\d\d \[kW\]$)");
    for (const auto& c : casi) {
        frame::linguaCorrente = frame::linguaStampa = c.lingua;
        const Etichette& e = c.lingua == 0 ? italiano : inglese;
        double fliBase = 0, flaBase = 0;
        for (int versione = 0; versione <= 3; ++versione) {
            const std::string nome = "VKA" + std::to_string(c.modello) + "-" + c.esterna + "-V" +
                                     std::to_string(versione) + "-L" + std::to_string(c.lingua);
            SCOPED_TRACE(nome);
            auto& f = apriCdz(true, false, false);
            f.optVers(versione)->setValue(true);
            f.txtCondizioni(8)->setText(c.esterna);
            f.txtCondizioni(10)->setText(c.ambiente);
            f.txtCondizioni(12)->setText(c.umidita);
            selezionaEStampa(f, "VKA", nome, c.modello);
            if (HasFatalFailure())
                return;
            const bool resistenza = versione == 1 || versione == 2, umidificatore = versione >= 2;
            // The sheet as filed, then with the largest heater and humidifier
            // picked under the grid.
            for (const bool maggiori : {false, true}) {
                SCOPED_TRACE(maggiori ? "largest accessories picked" : "the unit's own accessories");
                if (maggiori) {
                    if (versione != 2)
                        break;
                    for (auto* g : {&f.GridBattEL->grid(), &f.GridUmid->grid()}) {
                        ASSERT_GT(g->rows(), 1);
                        g->setRow(g->rows() - 1);
                        g->click();
                    }
                    f.cmbPosizioni->setEditText(QString::fromStdString(nome + "-MAX"));
                    f.cmdSalvaOfferta_Click();
                    documento = {};
                    f.cmdStampa_Click();
                    ASSERT_TRUE(ui->messaggi.empty()) << ui->messaggi.front();
                    scheda = leggiScheda(documento);
                }
                const double fli = scheda.numero(e.fli), fla = scheda.numero(e.fla);
                EXPECT_GE(fli, scheda.numero(e.totale) - 1e-9);
                EXPECT_TRUE(std::regex_match(scheda.riga(e.fli)->valore, dueDecimali)) << scheda.riga(e.fli)->valore;
                EXPECT_EQ(scheda.ha(e.resistenza), resistenza);
                EXPECT_EQ(scheda.ha(e.umidificatore), umidificatore);
                if (versione == 0) {
                    fliBase = fli;
                    flaBase = fla;
                    continue;
                }
                // "3.00 [kW] - 4.3 A" and "4 kg/h - 3.0 [kW]".
                const double kwResistenza = resistenza ? scheda.numero(e.resistenza) : 0;
                const double kwUmidificatore = umidificatore ? scheda.numero(e.umidificatore, 1) : 0;
                EXPECT_NEAR(fli - fliBase, kwResistenza + kwUmidificatore, 0.051);
                EXPECT_NEAR(fla - flaBase, (fli - fliBase) * 1000 / (std::sqrt(3.0) * 400), 0.25)
                    << fli - fliBase << " kW more";
            }
        }
    }
}

// A unit with two condensers: the catalogue gives their fans' power together
// and each one's current. The full-load figures count the compressors at
// their maximum input and every fan once: the power input as the full-load
// current does.
TEST_F(SchedeBilanci, TwoCondensersCountTheirFansOnce)
{
    auto& f = apriCdz(true, false, false);
    f.OptTipoFan(0)->setValue(true);
    f.optCompr(0)->setValue(true);
    selezionaEStampa(f, "VKB", "VKB50", 2);
    ASSERT_EQ(catalogo("Condizionatori", "Ncond"), 2);
    const double compressori = catalogo("Condizionatori", "NCompr1") + catalogo("Condizionatori", "NCompr2");
    EXPECT_NEAR(scheda.numero("Full load power input (FLI)"),
                compressori * catalogo("Condizionatori", "PotMaxAssCompr") +
                    catalogo("Condizionatori", "PnVenttotIndoor") + catalogo("Condizionatori", "PnVentOutdoor"),
                0.051);
    EXPECT_NEAR(scheda.numero("Full load current (FLA)"),
                compressori * catalogo("Condizionatori", "IMaxAssCompr") +
                    catalogo("Condizionatori", "InVenttotIndoor") + 2 * catalogo("Condizionatori", "InVentOutdoor"),
                0.051);
    bilancioElettricoCdz();
}

// Every sheet names the price list's currency, and an offer holding both
// kinds of unit names the same one: the list's prices are in euro.
TEST_F(SchedeBilanci, EverySheetPricesInTheListsCurrency)
{
    const struct {
        int lingua;
        const char *prezzoCdz, *prezzoChiller;
    } lingue[] = {{0, "Prezzo di listino unitario", "Prezzo di listino della posizione"},
                  {1, "Unit list price", "List price of the position"}};
    const std::regex inEuro(R"(^\d+ EUR$)");
    for (const auto& l : lingue) {
        frame::linguaCorrente = frame::linguaStampa = l.lingua;
        SCOPED_TRACE(l.lingua);
        auto prezzo = [this](const char* etichetta) {
            const Riga* r = scheda.riga(etichetta);
            return r ? r->valore : std::string("no row ") + etichetta;
        };
        auto& cdz = apriCdz(true, false, false);
        selezionaEStampa(cdz, "VKA", "CDZ" + std::to_string(l.lingua), 0);
        EXPECT_TRUE(std::regex_match(prezzo(l.prezzoCdz), inEuro)) << prezzo(l.prezzoCdz);
        auto& chi = apriChiller<chillers::frmRefrigeratoriAGE>();
        selezionaEStampa(chi, "ORA", "ORA" + std::to_string(l.lingua));
        EXPECT_TRUE(std::regex_match(prezzo(l.prezzoChiller), inEuro)) << prezzo(l.prezzoChiller);
        auto& mc = apriChiller<chillers::frmMotocond>();
        mc.optRefr(2)->setValue(true);
        selezionaEStampa(mc, "OCA", "OCA" + std::to_string(l.lingua));
        EXPECT_TRUE(std::regex_match(prezzo(l.prezzoChiller), inEuro)) << prezzo(l.prezzoChiller);
        // The air conditioner of the same offer, printed again.
        cdz.cmbPosizioni->setEditText(QString::fromStdString("CDZ" + std::to_string(l.lingua)));
        documento = {};
        cdz.cmdStampa_Click();
        scheda = leggiScheda(documento);
        EXPECT_TRUE(std::regex_match(prezzo(l.prezzoCdz), inEuro)) << prezzo(l.prezzoCdz);
    }
    const auto db = frame::apriDatabase("Offerte.mdb");
    auto rs = db.openQuery("select Valuta from Offerte");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value("Valuta").toString(), "EUR");
}

// ---- chillers, heat pumps and condensing units

namespace {

// The absorbed current of a chiller carries its total power input (at 400 V
// three-phase, a power factor of at most 1); the total is at least the
// compressors' power.
void bilancioElettricoChiller(const Scheda& s)
{
    const double pa = s.numero("Compressor power input, cooling");
    const double totale = s.numero("Total power input, cooling");
    EXPECT_GE(totale, pa - 0.005);
    const double corrente = s.numero("Absorbed current, cooling");
    ASSERT_GT(corrente, 0) << "the catalogue gives no current";
    EXPECT_GE(corrente, totale * 1000 / (std::sqrt(3.0) * 400)) << totale << " kW";
}

} // namespace

TEST_F(SchedeBilanci, Chiller)
{
    auto& f = apriChiller<chillers::frmRefrigeratoriAGE>();
    selezionaEStampa(f, "ORA", "ORA");
    condizioniUsate({{"User water in / out, cooling", {box(f, 0), box(f, 1)}},
                     {"Outdoor air, cooling", {box(f, 18)}},
                     {"User-side fluid", {}, "Water"}});
    EXPECT_EQ(scheda.titoliSenzaRighe(), std::vector<std::string>{});
    nessunaSovrapposizione();
    bilancioAcqua("user water", scheda.numero("Cooling capacity"), scheda.numero("User water flow, cooling"), box(f, 0),
                  box(f, 1));
    EXPECT_NEAR(scheda.numero("Total power input, cooling"), std::stod(f.flxResa->grid().textMatrix(0, 3)), 0.051);
    bilancioElettricoChiller(scheda);
}

// A heat pump: its cooling and its heating side, each by balance.
TEST_F(SchedeBilanci, HeatPumpInBothModes)
{
    auto& f = apriChiller<chillers::frmRefrigeratoriAGE>();
    f.lblCodSerie->setCaption("0130101");
    selezionaEStampa(f, "ORH", "ORH");
    const auto& r = engine::vRisultati[0];
    condizioniUsate({{"User water in / out, cooling", {box(f, 0), box(f, 1)}},
                     {"Outdoor air, cooling", {box(f, 18)}},
                     {"User water in / out, heating", {r.TwInPDC, box(f, 3)}},
                     {"Outdoor air, heating", {box(f, 19)}},
                     {"Outdoor relative humidity, heating", {box(f, 27)}},
                     {"User-side fluid", {}, "Water"}});
    nessunaSovrapposizione();
    bilancioAcqua("user water, cooling", scheda.numero("Cooling capacity"), scheda.numero("User water flow, cooling"),
                  box(f, 0), box(f, 1));
    bilancioAcqua("user water, heating", scheda.numero("Heating capacity"), scheda.numero("Water flow, heating"),
                  scheda.numero("User water in / out, heating", 0), scheda.numero("User water in / out, heating", 1));
    bilancioElettricoChiller(scheda);
}

// A condensing unit states its outdoor air and its evaporating temperature,
// and nothing of a condensing temperature or water it does not have.
TEST_F(SchedeBilanci, CondensingUnit)
{
    auto& f = apriChiller<chillers::frmMotocond>();
    f.optRefr(2)->setValue(true);
    f.txtCondizioni(18)->setText("41");
    selezionaEStampa(f, "OCA", "OCA");
    condizioniUsate({{"Outdoor air, cooling", {box(f, 18)}}, {"Evaporating temperature", {box(f, 21)}}});
    EXPECT_FALSE(scheda.ha("Condensing temperature"));
    EXPECT_EQ(scheda.titoliSenzaRighe(), std::vector<std::string>{});
    nessunaSovrapposizione();
    bilancioElettricoChiller(scheda);
}

// The reversible one adds its heating: the outdoor air and the condensing
// temperature given to it, no user water.
TEST_F(SchedeBilanci, ReversibleCondensingUnit)
{
    auto& f = apriChiller<chillers::frmMotocond>();
    f.optRefr(2)->setValue(true);
    f.optTip(6)->setValue(true);
    selezionaEStampa(f, "OCR", "OCR");
    condizioniUsate({{"Outdoor air, cooling", {box(f, 18)}},
                     {"Evaporating temperature", {box(f, 21)}},
                     {"Outdoor air, heating", {box(f, 19)}},
                     {"Outdoor relative humidity, heating", {box(f, 27)}},
                     {"Condensing temperature, heating", {box(f, 26)}}});
    EXPECT_TRUE(scheda.ha("Heating capacity"));
    EXPECT_EQ(scheda.titoliSenzaRighe(), std::vector<std::string>{});
    nessunaSovrapposizione();
    bilancioElettricoChiller(scheda);
}

// ---- the electrical figures as the accessories picked and the units chosen

namespace {

// A kind of air-conditioner form with its accessory grids: 0 air-cooled
// (remote condenser), 1 water-cooled, 2 chilled water, 7, 8, 9 the special
// variants Dual Fluid, Free Cooling and Dual Coils.
struct CasoAccessori {
    const char* nome;
    int forma;
    const char* serie;
    int versione;
    int modello;          // in the series' list; -1 every model
    const char* esterna;  // outdoor air, °C; nullptr as the form opens
};

const CasoAccessori casiAccessori[] = {
    {"air-cooled, humidifier", 0, "VKA", 3, 4, "46"},
    {"air-cooled, heater and humidifier", 0, "VKA", 2, 0, nullptr},
    {"air-cooled, heater in the first grid", 0, "VKA", 1, 4, nullptr},
    {"water-cooled, heater and humidifier", 1, "VKL", 2, -1, nullptr},
    {"chilled water, humidifier", 2, "VKW", 3, -1, nullptr},
    {"chilled water, heater and humidifier", 2, "VKW", 2, -1, nullptr},
    {"Dual Fluid, heater and humidifier", 7, "VKDF", 2, -1, nullptr},
    {"Free Cooling, humidifier", 8, "VKFC", 3, -1, nullptr},
    {"Dual Coils, heater and humidifier", 9, "VKD", 2, -1, nullptr},
};

} // namespace

// Every accessory picked under the result grid, on every form that has the
// grids, moves the grid's and the sheet's total power input by what it adds,
// as it moves the full-load power input; the sheet prints the grid's total.
TEST_F(SchedeBilanci, TotalInputFollowsEveryAccessoryPicked)
{
    for (const auto& c : casiAccessori) {
        SCOPED_TRACE(c.nome);
        auto& f = c.forma >= 7 ? apriLumidar(c.forma) : apriCdz(c.forma == 0, c.forma == 1, c.forma == 2);
        f.optVers(c.versione)->setValue(true);
        if (c.esterna)
            f.txtCondizioni(8)->setText(c.esterna);
        selezionaEStampa(f, c.serie, c.nome, c.modello);
        if (HasFatalFailure())
            return;
        const int riga = f.flxResa->grid().rowSel();
        const Elettrici prima = elettrici();
        EXPECT_NEAR(prima.totale, std::stod(f.flxResa->grid().textMatrix(riga, 3)), 1e-9);
        accessoriMaggiori(f, std::string(c.nome) + " (largest)");
        if (HasFatalFailure())
            return;
        const Elettrici dopo = elettrici();
        const double aggiunti = dopo.resistenza - prima.resistenza + dopo.umidificatore - prima.umidificatore;
        ASSERT_GT(aggiunti, 0.5) << "the grids offer nothing larger";
        EXPECT_NEAR(dopo.totale - prima.totale, aggiunti, 0.051) << prima.totale << " -> " << dopo.totale;
        EXPECT_NEAR(dopo.fli - prima.fli, aggiunti, 0.051) << prima.fli << " -> " << dopo.fli;
        EXPECT_NEAR(dopo.totale, std::stod(f.flxResa->grid().textMatrix(riga, 3)), 1e-9);
        EXPECT_GE(dopo.fli, dopo.totale - 1e-9);
    }
}

// With the capacity in tons, every power on the sheet is its kW figure
// converted once and rounded to the tenth the grid shows: the total power
// input and the full-load power input, as filed and with the largest
// accessories picked, on every form with accessories.
TEST_F(SchedeBilanci, PowersInTonsAreConvertedOnce)
{
    constexpr double kWPerTon = 3.517;
    for (const auto& c : casiAccessori) {
        SCOPED_TRACE(c.nome);
        Elettrici kW[2], ton[2];
        for (const int unita : {1, 0}) {
            frame::umPotenza = static_cast<std::int16_t>(unita);
            auto& f = c.forma >= 7 ? apriLumidar(c.forma) : apriCdz(c.forma == 0, c.forma == 1, c.forma == 2);
            f.optVers(c.versione)->setValue(true);
            if (c.esterna)
                f.txtCondizioni(8)->setText(c.esterna);
            const std::string nome = std::string(c.nome) + (unita ? " kW" : " Ton");
            selezionaEStampa(f, c.serie, nome, c.modello);
            if (HasFatalFailure())
                return;
            const Riga* totale = scheda.riga("Total power input");
            ASSERT_TRUE(totale);
            EXPECT_NE(totale->valore.find(unita ? "[kW]" : "[Ton]"), std::string::npos) << totale->valore;
            (unita ? kW : ton)[0] = elettrici();
            accessoriMaggiori(f, nome + " (largest)");
            if (HasFatalFailure())
                return;
            (unita ? kW : ton)[1] = elettrici();
        }
        frame::umPotenza = 1;
        // Half the tenth of a ton, and what the kW figure's own tenth may hide.
        const double tolleranza = 0.05 + 0.05 / kWPerTon + 1e-6;
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i ? "largest accessories" : "as filed");
            EXPECT_NEAR(ton[i].totale, kW[i].totale / kWPerTon, tolleranza) << kW[i].totale << " kW";
            EXPECT_NEAR(ton[i].fli, kW[i].fli / kWPerTon, tolleranza) << kW[i].fli << " kW";
        }
    }
}

// A position of one family printed from a form of the other is refused with
// message 207, in both directions, and nothing is shown; a position that a
// chiller form filed over an air conditioner's prints as the chiller it is.
TEST_F(SchedeBilanci, EachFormPrintsOnlyItsOwnFamilysPositions)
{
    auto& cdz = apriCdz(true, false, false);
    selezionaEStampa(cdz, "VKA", "CDZ", 0);
    auto& chi = apriChiller<chillers::frmRefrigeratoriAGE>();
    selezionaEStampa(chi, "ORA", "ORA");
    const std::string rifiuto = frame::testoMessaggio(207);
    auto rifiutata = [&](auto& f, const char* posizione) {
        f.cmbOfferte->setEditText("BILANCI");
        f.cmbPosizioni->setEditText(posizione);
        documento = {};
        ui->messaggi.clear();
        f.cmdStampa_Click();
        EXPECT_TRUE(documento.pages.empty()) << posizione;
        EXPECT_EQ(ui->messaggi, std::vector<std::string>{rifiuto}) << posizione;
    };
    rifiutata(chi, "CDZ");
    rifiutata(cdz, "ORA");
    auto& mc = apriChiller<chillers::frmMotocond>();
    rifiutata(mc, "CDZ");

    // The air conditioner's position filed over from the chiller form.
    ui->messaggi.clear();
    ui->rispondeSi = true;
    auto& chi2 = apriChiller<chillers::frmRefrigeratoriAGE>();
    selezionaEStampa(chi2, "ORA", "CDZ");
    ui->rispondeSi = false;
    EXPECT_TRUE(scheda.ha("User water in / out, cooling"));
    rifiutata(cdz, "CDZ");
}

// A position that a chiller or condensing-unit form filed prints there also
// where an earlier build left the type "Cdz" on it (it replaced an air
// conditioner's position, as the old program did).
TEST_F(SchedeBilanci, AChillerPositionLeftTypedCdzPrintsOnTheChillerForms)
{
    auto tipoCdz = [](const std::string& posizione) {
        offers::chiudiOfferte(true);
        frame::apriDatabase("Offerte.mdb").execute("UPDATE Posizioni SET Tipo = 'Cdz' WHERE Posizione = ?", {posizione});
    };
    auto& chi = apriChiller<chillers::frmRefrigeratoriAGE>();
    selezionaEStampa(chi, "ORA", "ORA");
    tipoCdz("ORA");
    ristampa(chi);
    EXPECT_TRUE(scheda.ha("User water in / out, cooling"));

    auto& mc = apriChiller<chillers::frmMotocond>();
    mc.optRefr(2)->setValue(true);
    selezionaEStampa(mc, "OCA", "OCA");
    tipoCdz("OCA");
    ristampa(mc);
    EXPECT_TRUE(scheda.ha("Evaporating temperature"));
}

// A store the program cannot write prints a position in the language it was
// filed in, the description paragraphs too, whatever the interface
// language: one sheet, one language.
TEST_F(SchedeBilanci, AStoreThatCannotBeWrittenPrintsOneLanguage)
{
    auto& cdz = apriCdz(true, false, false);
    selezionaEStampa(cdz, "VKA", "CDZ", 0);
    auto& chi = apriChiller<chillers::frmRefrigeratoriAGE>();
    selezionaEStampa(chi, "ORA", "ORA");
    offers::chiudiOfferte(true);
    platform::dao::releaseIdleConnections();
    const fs::path store = dir.path() / "Offerte.db";
    fs::permissions(store, fs::perms::owner_read | fs::perms::group_read);
    frame::linguaCorrente = frame::linguaStampa = 0;
    // The titles of the position's paragraphs in each language.
    auto titoli = [](const std::string& posizione, int lingua) {
        const auto offerte = frame::apriDatabase("Offerte.mdb");
        const std::string codDescr =
            offerte.openQuery("SELECT codDescr FROM Posizioni WHERE Posizione = ?", {posizione}).value(0).toString();
        std::set<std::string> t;
        for (auto rs = frame::apriDatabase("testi.mdb")
                           .openQuery("SELECT p.Titolo FROM Paragrafi_2015 s JOIN Paragrafi p"
                                      " ON p.CodParagrafo = s.CodParagrafi WHERE s.Codice = ? AND p.Lingua = ?",
                                      {codDescr, lingua});
             !rs.eof(); rs.moveNext())
            t.insert(rs.value(0).toString());
        return t;
    };
    for (const bool condizionatore : {true, false}) {
        const std::string posizione = condizionatore ? "CDZ" : "ORA";
        SCOPED_TRACE(posizione);
        condizionatore ? ristampaPosizione(cdz, posizione) : ristampaPosizione(chi, posizione);
        if (HasFatalFailure())
            break;
        const auto testi = documento.texts();
        const std::set<std::string> stampati(testi.begin(), testi.end());
        EXPECT_TRUE(stampati.count("Description"));
        const auto inglesi = titoli(posizione, 1), italiani = titoli(posizione, 0);
        ASSERT_FALSE(inglesi.empty());
        for (const auto& t : inglesi)
            EXPECT_TRUE(stampati.count(t)) << t;
        for (const auto& t : italiani) {
            if (!inglesi.count(t)) {
                EXPECT_FALSE(stampati.count(t)) << t;
            }
        }
    }
    offers::chiudiOfferte(true);
    platform::dao::releaseIdleConnections();
    fs::permissions(store, fs::perms::owner_write, fs::perm_options::add);
}

// A store the program cannot write still prints the price list's currency,
// whatever currency its offer header holds, on both families' sheets.
TEST_F(SchedeBilanci, AStoreThatCannotBeWrittenPrintsTheListsCurrency)
{
    auto& cdz = apriCdz(true, false, false);
    selezionaEStampa(cdz, "VKA", "CDZ", 0);
    auto& chi = apriChiller<chillers::frmRefrigeratoriAGE>();
    selezionaEStampa(chi, "ORA", "ORA");
    offers::chiudiOfferte(true);
    frame::apriDatabase("Offerte.mdb").execute("UPDATE Offerte SET Valuta = 'Lire'");
    platform::dao::releaseIdleConnections();
    const fs::path store = dir.path() / "Offerte.db";
    ASSERT_TRUE(fs::exists(store));
    fs::permissions(store, fs::perms::owner_read | fs::perms::group_read);
    const std::regex inEuro(R"(^\d+ EUR$)");
    for (const bool condizionatore : {true, false}) {
        const std::string posizione = condizionatore ? "CDZ" : "ORA";
        SCOPED_TRACE(posizione);
        condizionatore ? ristampaPosizione(cdz, posizione) : ristampaPosizione(chi, posizione);
        if (HasFatalFailure())
            break;
        const Riga* r = scheda.riga(condizionatore ? "Unit list price" : "List price of the position");
        ASSERT_TRUE(r);
        EXPECT_TRUE(std::regex_match(r->valore, inEuro)) << r->valore;
        const std::string pdf = dir.file(posizione + "-sola-lettura.pdf");
        platform::report::writePdf(documento, pdf);
        const std::string testo = pdfText(pdf);
        EXPECT_NE(testo.find(noBlanks(r->valore)), std::string::npos);
        EXPECT_EQ(testo.find("Lire"), std::string::npos);
    }
    offers::chiudiOfferte(true);
    platform::dao::releaseIdleConnections();
    fs::permissions(store, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(frame::apriDatabase("Offerte.mdb").openQuery("select Valuta from Offerte").value("Valuta").toString(),
              "Lire");
}

// A sheet's documents are titled by the offer and the position, in both
// languages and for both families: the PDF as a reader shows it, and the
// Word document as an office suite prints it.
TEST_F(SchedeBilanci, DocumentsAreTitledByTheOfferAndThePosition)
{
    if (const std::string manca = suiteOfficeMancante(); !manca.empty())
        GTEST_SKIP() << "not checked with an office suite: " << manca;
    std::vector<std::string> word;
    std::vector<std::string> titoli;
    for (const int lingua : {0, 1}) {
        frame::linguaCorrente = frame::linguaStampa = lingua;
        const std::string n = std::to_string(lingua);
        auto& cdz = apriCdz(true, false, false);
        selezionaEStampa(cdz, "VKA", "CDZ " + n, 0);
        const auto docCdz = documento;
        auto& chi = apriChiller<chillers::frmRefrigeratoriAGE>();
        selezionaEStampa(chi, "ORA", "ORA \"" + n + "\"");
        // The names as typed, also where a file name could not hold them.
        for (const auto& [doc, titolo] :
             {std::pair{docCdz, "BILANCI - CDZ " + n}, std::pair{documento, "BILANCI - ORA \"" + n + "\""}}) {
            SCOPED_TRACE(titolo);
            EXPECT_EQ(doc.title, titolo);
            const std::string base = dir.file("titolo" + std::to_string(titoli.size()));
            platform::report::writePdf(doc, base + ".pdf");
            EXPECT_EQ(titoloPdf(base + ".pdf"), titolo);
            platform::report::writeRtf(doc, base + ".doc");
            word.push_back(base + ".doc");
            titoli.push_back(titolo);
        }
    }
    const auto stampe = stampaInPdf(word, dir.file("stampe"));
    for (size_t i = 0; i < stampe.size(); ++i)
        EXPECT_EQ(titoloPdf(stampe[i]), titoli[i]);
}

// ---- the water coils' flows and drops: one rating of each coil

namespace {

// A printed water flow in l/h ("0.132 [l/s]", "1.25 m³/h") and how far the
// printed digits leave it, l/h.
std::pair<double, double> portataStampata(const std::string& valore)
{
    const auto n = numeri(valore);
    if (n.empty())
        return {std::nan(""), 0};
    const auto punto = valore.find('.');
    const auto cifre = punto == std::string::npos ? 0 : valore.find_first_not_of("0123456789", punto + 1) - punto - 1;
    const double mezza = 0.5 * std::pow(10.0, -static_cast<double>(cifre));
    const double k = valore.find("l/s") != std::string::npos ? 3600 : valore.find("l/h") != std::string::npos ? 1 : 1000;
    return {n[0] * k, mezza * k};
}

// The coil of a loader (engine/caricabatterie.h) rated at a given flow, l/h:
// its drop, kPa.
double perditaAllaPortata(exchangers::DatiBatteria& b, double qw)
{
    b.qw = qw;
    exchangers::calcolaBatteria(b);
    return b.dpw;
}

// The drop printed beside a coil's water flow is the coil's at that flow:
// `perdita` rates the coil at a flow (l/h) and gives its drop. Within what
// the printed digits hold: the flow to its last digit (the drop grows at
// most as its square), the drop to 0.05 kPa, and 1 % of the drop.
void stessaValutazione(const Scheda& s, const std::string& portata, const std::string& perdita,
                       const std::function<double(double)>& valuta)
{
    const Riga* rq = s.riga(portata);
    ASSERT_NE(rq, nullptr) << portata;
    const auto [q, dq] = portataStampata(rq->valore);
    ASSERT_GT(q, 0) << rq->valore;
    const double dp = s.numero(perdita);
    const double attesa = valuta(q);
    ASSERT_GT(attesa, 0) << portata << " " << q << " l/h";
    EXPECT_NEAR(dp, attesa, attesa * (2 * dq / q + 0.01) + 0.05)
        << perdita << " printed beside " << rq->valore << "; the coil at that flow drops " << attesa << " kPa";
}

} // namespace

// The standard form's chilled-water unit with its hot-water coil, both
// calibrated (a capacity factor on the unit, the catalogue's on the
// hot-water coil): each flow follows its coil's corrected capacity, and the
// drop printed beside it is that coil's at that flow; the hot-water coil at
// the catalogue's 80 -> 60 °C and at a low-temperature 45 -> 40 °C.
TEST_F(SchedeBilanci, ChilledAndHotWaterCoilsPrintTheDropOfTheFlowTheyPrint)
{
    frame::dbRefrigeratori.execute("UPDATE Condizionatori SET kCorrPf = 1.08 WHERE Serie = 'VKW'");
    for (const auto& [in, out] : {std::pair{"80", "60"}, {"45", "40"}}) {
        auto& f = apriCdz(false, false, true);
        f.optVers(1)->setValue(true);
        f.OptAcc(1)->setValue(true);
        f.txtCondizioni(6)->setText(in);
        f.txtCondizioni(7)->setText(out);
        scegliSerie(*f.lstSerie, "VKW");
        const int modelli = f.lstModelli->listCount();
        ASSERT_GT(modelli, 2);
        for (const int modello : {0, modelli / 2, modelli - 1}) {
            SCOPED_TRACE(std::string(in) + " -> " + out + " °C, model " + std::to_string(modello));
            selezionaEStampa(f, "VKW", "VKW " + std::string(in) + " " + std::to_string(modello), modello);
            const std::string cod = engine::vCodRisultati[0];
            auto rs = frame::dbRefrigeratori.openQuery("SELECT * FROM Condizionatori WHERE Cod = ?", {cod});
            const double aria = frame::leggiCampoNumero(rs, "PortataAriaIndoor");
            ASSERT_GT(frame::numeroDaTesto(frame::leggiCampoTesto(rs, "KcorrptAgg"), 1), 1.02) << cod;
            stessaValutazione(scheda, "Chilled water flow", "Chilled water pressure drop", [&](double qw) {
                EXPECT_TRUE(engine::setBatteriaBFA(frame::leggiCampoTesto(rs, "BattIndoorW"), box(f, 0), box(f, 1),
                                                   box(f, 10), box(f, 12), aria, 0));
                return perditaAllaPortata(exchangers::Batteria, qw);
            });
            stessaValutazione(scheda, "Hot-water coil water flow", "Hot-water coil pressure drop", [&](double qw) {
                EXPECT_TRUE(engine::setBatteriaBCA(frame::leggiCampoTesto(rs, "BattAgg1"), box(f, 6), box(f, 7),
                                                   box(f, 11), 50, aria, 0));
                return perditaAllaPortata(exchangers::Batteria, qw);
            });
        }
    }
}

// The monoblock form's hot-water coil and chilled-water coil, as the
// standard form's: corrected, their drops those of the flows they print.
TEST_F(SchedeBilanci, MonoblockCoilsPrintTheDropOfTheFlowTheyPrint)
{
    frame::dbRefrigeratori.execute("UPDATE Condizionatori SET kCorrPf = 1.08, KcorrptAgg = 1.12 "
                                   "WHERE Serie IN ('VMP', 'VMI')");
    for (const int tipo : {0, 3}) {
        auto form = std::make_unique<aircond::frmCondizionatori_M>();
        auto& f = *form;
        f.load();
        f.optTip(tipo)->setValue(true);
        f.chkAggiuntiva->setValue(1);
        const std::string serie = tipo == 0 ? "VMP" : "VMI";
        SCOPED_TRACE(serie);
        selezionaEStampa(f, serie, serie, 0);
        auto rs = frame::dbRefrigeratori.openQuery("SELECT * FROM Condizionatori WHERE Cod = ?",
                                                   {engine::vCodRisultati[0]});
        const double aria = frame::leggiCampoNumero(rs, "PortataAriaIndoor");
        stessaValutazione(scheda, "Hot-water coil water flow", "Hot-water coil pressure drop", [&](double qw) {
            EXPECT_TRUE(engine::setBatteriaBCA(frame::leggiCampoTesto(rs, "BattAgg1"), box(f, 6), box(f, 7),
                                               box(f, 11), 50, aria, 0));
            return perditaAllaPortata(exchangers::Batteria, qw);
        });
        // The unit's chilled water, under whichever heading the sheet gives it.
        const bool refrigerata = scheda.ha("Chilled water flow");
        if (tipo == 3)
            stessaValutazione(scheda, refrigerata ? "Chilled water flow" : "Condenser water flow",
                              refrigerata ? "Chilled water pressure drop" : "Condenser water pressure drop",
                              [&](double qw) {
                EXPECT_TRUE(engine::setBatteriaBFA(frame::leggiCampoTesto(rs, "BattIndoorW"), box(f, 0), box(f, 1),
                                                   box(f, 10), box(f, 12), aria, 0));
                return perditaAllaPortata(exchangers::Batteria, qw);
            });
    }
}

// The second coil whose flow follows its corrected capacity (the Dual Fluid
// coils, the Dual Coils second coil as a backup): the drop printed beside
// that flow is the coil's at it.
TEST_F(SchedeBilanci, SecondCoilsPrintTheDropOfTheFlowTheyPrint)
{
    frame::dbRefrigeratori.execute("UPDATE Condizionatori SET kCorrPfDual = 1.15 WHERE Serie IN ('VKDF', 'VKD')");
    {
        auto& f = apriLumidar(7);
        selezionaEStampa(f, "VKDF", "VKDF");
        auto rs = frame::dbRefrigeratori.openQuery("SELECT * FROM Condizionatori WHERE Cod = ?",
                                                   {engine::vCodRisultati[0]});
        const auto n = static_cast<platform::vb::Integer>(frame::leggiCampoNumero(rs, "nBattAggFcDual"));
        ASSERT_GT(n, 0);
        stessaValutazione(scheda, "Second coil water flow", "Second coil pressure drop", [&](double qw) {
            engine::setBatteriaBFAggiuntiva(frame::leggiCampoTesto(rs, "BattAggFcDual"), box(f, 10), box(f, 19),
                                            box(f, 20),
                                            static_cast<platform::vb::Integer>(
                                                frame::leggiCampoNumero(rs, "PortataAriaIndoor")),
                                            qw / n, 0, n, box(f, 12));
            return static_cast<double>(exchangers::BatteriaBFAgg.dpwBFAgg);
        });
    }
    {
        auto& f = apriLumidar(9);
        f.OptTipoBatt(0)->setValue(true);
        selezionaEStampa(f, "VKD", "VKD");
        auto rs = frame::dbRefrigeratori.openQuery("SELECT * FROM Condizionatori WHERE Cod = ?",
                                                   {engine::vCodRisultati[0]});
        stessaValutazione(scheda, "Second coil water flow", "Second coil pressure drop", [&](double qw) {
            EXPECT_TRUE(engine::setBatteriaBFA2(frame::leggiCampoTesto(rs, "BattAggFcDual"), box(f, 19), box(f, 20),
                                                box(f, 10), box(f, 12), frame::leggiCampoNumero(rs, "PortataAriaIndoor"),
                                                0, frame::leggiCampoNumero(rs, "nBattAggFcDual"), 0, "Separate"));
            return perditaAllaPortata(exchangers::Batteria2, qw);
        });
    }
}
