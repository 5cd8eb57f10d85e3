// The psychrometric chart: its grid as drawn, the treatments, the chart
// command of the selection form, and the rendered picture.
#include "aircond/clspsycro.h"
#include "aircond/diagrammascheda.h"
#include "aircond/frmcondizionatori.h"
#include "aircond/frmgrafico.h"
#include "aircond/modpsycro.h"

#include "engine/risultati.h"
#include "frame/core/globals.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "platform/cad/drawing.h"
#include "platform/dao/database.h"
#include "platform/report/renderer.h"
#include "properties/psy.h"
#include "support/dialoghiveri.h"
#include "support/discopieno.h"
#include "support/syncfallito.h"
#include "support/pdftext.h"
#include "support/programma.h"
#include "support/tempfolder.h"

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

using aircond::clsPsycro;
using platform::cad::Drawing;
using platform::cad::Entity;

namespace {

// Humidity ratio in g/kg at 101325 Pa from the moist-air procedures.
double xPsy(double t, double ur)
{
    double rh = ur, x = 0;
    properties::psyEntalpia(t, properties::psyNonDato, rh, x);
    return 1000 * x;
}

bool vicino(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

// Pixels of two pictures of one size that differ by more than a quarter of
// the scale in some channel.
int pixelDiversi(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += std::abs(qRed(p) - qRed(q)) > 64 || std::abs(qGreen(p) - qGreen(q)) > 64 ||
                 std::abs(qBlue(p) - qBlue(q)) > 64;
        }
    return n;
}

// The chart drawn as the drivers draw it, on a drawing of its own.
struct Grafico {
    Drawing disegno;
    clsPsycro psy;
    explicit Grafico(double umEntalpia = 1, double altitudine = 0)
    {
        psy.diagramma = &disegno;
        psy.UMEntalpia = umEntalpia;
        psy.Altitude = altitudine;
        psy.ApriFoglioSchema("Psycro1", 255, 255, 255);
        disegno.setDrawMode(1);
        psy.drawDiagramma();
    }
    std::vector<Entity> di(Entity::Kind k, int foglio) const
    {
        std::vector<Entity> out;
        for (const Entity& e : disegno.entities(foglio))
            if (e.kind == k)
                out.push_back(e);
        return out;
    }
    std::vector<Entity> linee(int foglio = 1) const { return di(Entity::Kind::Line, foglio); }
    std::vector<Entity> testi() const { return di(Entity::Kind::Text, 1); }
    // The text entity, copied.
    std::optional<Entity> cercaTesto(const std::string& t) const
    {
        for (const Entity& e : testi())
            if (e.text == t)
                return e;
        return std::nullopt;
    }
    // A line from (x1, y1) to (x2, y2) within `tol`.
    bool haLinea(double x1, double y1, double x2, double y2, double tol) const
    {
        for (const Entity& e : linee())
            if (vicino(e.x1, x1, tol) && vicino(e.y1, y1, tol) && vicino(e.x2, x2, tol) && vicino(e.y2, y2, tol))
                return true;
        return false;
    }
    // Lines ending at the top of the chart (y 60) away from whole degrees: the curves' last pieces.
    std::vector<double> fineCurveInAlto() const
    {
        std::vector<double> t;
        for (const Entity& e : linee())
            if (e.y2 == 60 && e.y1 < 60 && e.x2 != std::round(e.x2) && e.colour == 0)
                t.push_back(e.x2);
        return t;
    }
};

bool contiene(const std::vector<double>& v, double x, double tol)
{
    for (double a : v)
        if (vicino(a, x, tol))
            return true;
    return false;
}

} // namespace

TEST(Psycro, GridReproducesTheChartTable)
{
    Grafico g;
    const std::string foglio1 = g.disegno.sheetName(1);
    EXPECT_EQ(foglio1.substr(foglio1.size() - std::string("/Archivi/Psycro1_Dgr").size()), "/Archivi/Psycro1_Dgr");
    EXPECT_EQ(g.disegno.sheetName(2), "Psycro1_Trt");
    EXPECT_EQ(g.disegno.sheetDescription(1), "Diagramma");
    EXPECT_EQ(g.disegno.sheetDescription(2), "Trattamenti");
    const auto linee = g.linee();

    // 91 dry-bulb lines first, up to saturation, from 37 °C to the top.
    ASSERT_GE(linee.size(), 91u);
    for (int i = 0; i <= 90; ++i) {
        const Entity& e = linee[static_cast<size_t>(i)];
        const int t = -20 + i;
        EXPECT_EQ(e.x1, t);
        EXPECT_EQ(e.x2, t);
        EXPECT_EQ(e.y1, 0);
        if (t >= 37)
            EXPECT_EQ(e.y2, 60) << t;
        else
            EXPECT_NEAR(e.y2, 1.5 * xPsy(t, 100), 1.5e-3) << t; // a saturation point
    }

    // Saturation curve from (-20, 0.63 g/kg) to the top at 36.5 °C; the 10 %
    // curve ends at the right edge at 19.8 g/kg; the 50 % and 90 % curves
    // meet the top at 49.8 and 38.5 °C.
    bool inizio100 = false;
    for (const Entity& e : linee)
        inizio100 |= e.x1 == -20 && vicino(e.y1, 1.5 * 0.63, 0.015) && e.x2 == -19;
    EXPECT_TRUE(inizio100);
    const auto fini = g.fineCurveInAlto();
    EXPECT_TRUE(contiene(fini, 36.5, 0.05));
    EXPECT_TRUE(contiene(fini, 49.8, 0.05));
    EXPECT_TRUE(contiene(fini, 38.5, 0.05));
    EXPECT_TRUE(g.haLinea(69, 1.5 * xPsy(69, 10), 70, 1.5 * xPsy(70, 10), 2e-3));
    EXPECT_NEAR(xPsy(70, 10), 19.8, 0.05);
    // Odd curves start at -4 °C, even ones at -20 °C.
    EXPECT_TRUE(g.haLinea(-4, 1.5 * xPsy(-4, 30), -3, 1.5 * xPsy(-3, 30), 2e-3));
    EXPECT_FALSE(g.haLinea(-5, 1.5 * xPsy(-5, 30), -4, 1.5 * xPsy(-4, 30), 2e-3));
    EXPECT_TRUE(g.haLinea(-20, 1.5 * xPsy(-20, 20), -19, 1.5 * xPsy(-19, 20), 2e-3));
    // A 50 % point where the moist-air procedures put it.
    EXPECT_TRUE(g.haLinea(20, 1.5 * xPsy(20, 50), 21, 1.5 * xPsy(21, 50), 2e-3));

    // The enthalpy scale line from (-22, 0.575 g/kg) to (34.6 °C, 40 g/kg).
    EXPECT_TRUE(g.haLinea(-22, 1.5 * 0.575, 34.6, 60, 0.06));

    // 49 enthalpy lines, -20 to 172 kJ/kg, each labelled at its scale end; the
    // lower end lies on its enthalpy.
    std::vector<Entity> entalpia;
    for (const Entity& e : linee)
        if (e.colour == 4)
            entalpia.push_back(e);
    ASSERT_EQ(entalpia.size(), 49u);
    for (size_t i = 0; i < entalpia.size(); ++i) {
        const double h = -20 + 4.0 * static_cast<double>(i);
        const Entity& e = entalpia[i];
        const double x = e.y2 / 1.5;
        EXPECT_NEAR(e.x2 + x * (2501 + 1.805 * e.x2) / 1000, h, 1e-3) << h;
        const auto etichetta = g.cercaTesto(platform::vb::formatFixed(h, 0, '.'));
        ASSERT_TRUE(etichetta) << h;
    }
    const auto a = g.cercaTesto("-20"), b = g.cercaTesto("172");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->alignment, "CB");
    EXPECT_FALSE(g.cercaTesto("176"));

    // Titles.
    const auto tH = g.cercaTesto("H kJ/kg");
    ASSERT_TRUE(tH);
    EXPECT_NEAR(tH->x1, -3.2, 0.1);
    EXPECT_NEAR(tH->y1, 33.8, 0.15);
    EXPECT_EQ(tH->height, 1.2);
    const auto tX = g.cercaTesto("X g/kg");
    ASSERT_TRUE(tX);
    EXPECT_EQ(tX->angle, 90);
    EXPECT_EQ(tX->x1, 73);
    EXPECT_EQ(tX->y1, 30);
    ASSERT_TRUE(g.cercaTesto(" °C"));

    // Humidity-ratio labels 0 to 40, dry-bulb labels every 5 °C.
    for (int k = 0; k <= 40; k += 10) {
        bool trovata = false;
        for (const Entity& e : g.testi())
            trovata |= e.text == std::to_string(k) && e.x1 == 72.1 && e.y1 == 1.5 * k && e.alignment == "RM";
        EXPECT_TRUE(trovata) << k;
    }
    bool etichettaMeno20 = false;
    for (const Entity& e : g.testi())
        etichettaMeno20 |= e.text == "-20" && e.x1 == -20 && e.y1 == -0.75 && e.alignment == "CT";
    EXPECT_TRUE(etichettaMeno20);

    // RH labels 10 % to 90 % on their curves at 36 °C, coloured 7; none for 100 %.
    for (int j = 1; j <= 9; ++j) {
        const auto e = g.cercaTesto(std::to_string(10 * j) + "%");
        ASSERT_TRUE(e) << j;
        EXPECT_EQ(e->x1, 36);
        EXPECT_NEAR(e->y1, 1.5 * xPsy(36, 10 * j), 2e-3);
        EXPECT_EQ(e->colour, 7);
    }
    EXPECT_FALSE(g.cercaTesto("100%"));
}

TEST(Psycro, EnthalpyUnitAndAltitudeMoveTheLines)
{
    // One line every 4.186 kJ/kg labelled in kcal/kg: 47 lines, -5 to 41.
    Grafico kcal(4.186);
    int n = 0;
    for (const Entity& e : kcal.linee())
        n += e.colour == 4;
    EXPECT_EQ(n, 47);
    EXPECT_TRUE(kcal.cercaTesto("-5"));
    EXPECT_TRUE(kcal.cercaTesto("41"));
    EXPECT_FALSE(kcal.cercaTesto("42"));
    const auto tH = kcal.cercaTesto("H kJ/kg");
    ASSERT_TRUE(tH);
    EXPECT_NEAR(tH->x1, 45.6, 0.15);
    EXPECT_NEAR(tH->y1, 71.5, 0.2);

    // Lower pressure: the saturation curve reaches the top sooner.
    auto primaInAlto = [](const Grafico& g) {
        for (const Entity& e : g.linee())
            if (e.x1 == e.x2 && e.y2 == 60)
                return e.x1;
        return 100.0;
    };
    EXPECT_EQ(primaInAlto(Grafico()), 37);
    EXPECT_LT(primaInAlto(Grafico(1, 2000)), 36);

    // Drawing the grid again draws every entity again.
    Grafico due;
    const size_t prima = due.disegno.entities(1).size();
    due.disegno.setDrawMode(1);
    due.psy.drawDiagramma();
    EXPECT_EQ(due.disegno.entities(1).size(), 2 * prima);
}

TEST(Psycro, TreatmentsByTypeColourAndHumidity)
{
    struct Caso {
        int tipo;
        const char* label;
        int colore;
        double fattore; // of the humidity ratios
        Entity::Kind kind;
    } casi[] = {
        {0, "Punto", 3, 1, Entity::Kind::Circle},  {2, "Caldo", 10, 1, Entity::Kind::Line},
        {3, "BCAcqua", 8, 0.98, Entity::Kind::Line}, {3, "MT", 8, 1.02, Entity::Kind::Line},
        {3, "bcacqua", 1, 1, Entity::Kind::Line},  {4, "BCAcqua", 11, 0.98, Entity::Kind::Line},
        {4, "Altro", 11, 1, Entity::Kind::Line},
    };
    for (const auto& c : casi) {
        Grafico g;
        g.psy.addTrattamento(c.tipo, 20, 50, 30, 40, c.label);
        ASSERT_EQ(g.psy.vTrattamenti.size(), 1u);
        const auto& t = g.psy.vTrattamenti[0];
        const auto sul2 = g.disegno.entities(2);
        ASSERT_EQ(sul2.size(), 1u) << c.label;
        const Entity& e = sul2[0];
        EXPECT_EQ(e.kind, c.kind) << c.label;
        EXPECT_EQ(e.handle, t.ID);
        EXPECT_EQ(e.colour, c.colore) << c.label;
        EXPECT_EQ(t.color, c.colore);
        EXPECT_NEAR(t.X1, c.fattore * xPsy(20, 50) / 1000, 2e-6) << c.label;
        EXPECT_EQ(e.x1, 20);
        EXPECT_DOUBLE_EQ(e.y1, 1500 * t.X1);
        if (c.kind == Entity::Kind::Circle) {
            EXPECT_EQ(e.radius, 0.3);
        } else {
            EXPECT_EQ(e.x2, 30);
            EXPECT_NEAR(t.X2, c.fattore * xPsy(30, 40) / 1000, 2e-6) << c.label;
        }
        EXPECT_NEAR(t.Entalpy1, (20 + xPsy(20, 50) / 1000 * (2501 + 1.805 * 20)) / 4.186, 1e-3);
    }

    // Any other type draws nothing and keeps no handle; a redraw draws it
    // as a line with colour 0.
    Grafico g;
    g.psy.addTrattamento(7, 20, 50, 30, 40, "X");
    ASSERT_EQ(g.psy.vTrattamenti.size(), 1u);
    EXPECT_EQ(g.psy.vTrattamenti[0].ID, "");
    EXPECT_TRUE(g.disegno.entities(2).empty());
    g.psy.redraw();
    const auto sul2 = g.disegno.entities(2);
    ASSERT_EQ(sul2.size(), 1u);
    EXPECT_EQ(sul2[0].kind, Entity::Kind::Line);
    EXPECT_EQ(sul2[0].colour, 0);
}

TEST(Psycro, CoolingTreatmentNeverGainsWaterAndShowsItsStates)
{
    platform::Regional regionale = platform::Regional::current();
    platform::Regional::setCurrent({',', '.'});
    Grafico g;
    std::string in, out;
    g.psy.mostraStatiFreddo = [&](const std::string& a, const std::string& b) { in = a, out = b; };
    // The outlet holds more water than the inlet: the line is horizontal.
    g.psy.addTrattamento(1, 27.2, 50, 20, 95, "Freddo");
    const auto& t = g.psy.vTrattamenti[0];
    EXPECT_EQ(t.X2, t.X1);
    const Entity e = g.disegno.entities(2).at(0);
    EXPECT_EQ(e.colour, 5);
    EXPECT_EQ(e.y1, e.y2);
    EXPECT_NEAR(e.y1, 1.5 * xPsy(27.2, 50), 2e-3);
    EXPECT_EQ(in, "27°C \\ 50,0 %");
    EXPECT_EQ(out, "20°C \\ 95,0 %");
    platform::Regional::setCurrent(regionale);
}

TEST(Psycro, TreatmentsAreDeletedByPositionAndLabel)
{
    Grafico g;
    auto etichette = [&g] {
        std::string s;
        for (const auto& t : g.psy.vTrattamenti)
            s += t.Label + ";";
        return s;
    };
    g.psy.addTrattamento(1, 26, 50, 14, 90, "Freddo");
    g.psy.addTrattamento(1, 26, 50, 14, 90, "Freddo");
    g.psy.addTrattamento(2, 10, 50, 30, 20, "Caldo");
    ASSERT_EQ(g.psy.vTrattamenti.size(), 3u);
    EXPECT_NE(g.psy.vTrattamenti[0].ID, g.psy.vTrattamenti[1].ID);

    g.psy.delTrattamento(4); // beyond the count: nothing
    EXPECT_EQ(g.psy.vTrattamenti.size(), 3u);
    g.psy.clearTrattamenti("freddo"); // another letter case matches nothing
    EXPECT_EQ(etichette(), "Freddo;Freddo;Caldo;");
    g.psy.clearTrattamenti("Fre"); // part of a label
    EXPECT_EQ(etichette(), "Caldo;");
    EXPECT_EQ(g.disegno.currentSheet(), 1);
    const auto resta = g.disegno.entities(2);
    ASSERT_EQ(resta.size(), 1u);
    EXPECT_EQ(resta[0].handle, g.psy.vTrattamenti[0].ID);

    // A treatment whose entity is gone is still removed from the list.
    g.psy.redraw();
    g.disegno.selectSheet(2);
    g.disegno.select("E" + g.psy.vTrattamenti[0].ID);
    g.disegno.eraseSelection();
    g.psy.clearTrattamenti("");
    EXPECT_TRUE(g.psy.vTrattamenti.empty());
    g.psy.redraw();
    EXPECT_TRUE(g.disegno.entities(2).empty());

    // A reset starts the treatment sheet afresh under its fixed name.
    g.psy.addTrattamento(0, 20, 50, 0, 0, "P");
    g.psy.resetTrattamenti();
    EXPECT_TRUE(g.psy.vTrattamenti.empty());
    EXPECT_TRUE(g.disegno.entities(2).empty());
    EXPECT_EQ(g.disegno.sheetName(2), "Psycro_Trt");
}

// ---- the chart command

namespace {

struct UiMuta : platform::UiService {
    std::vector<platform::MessageRequest> messaggi;
    int beeps = 0;
    void beep() override { ++beeps; }
    int msgBox(const platform::MessageRequest& m) override
    {
        messaggi.push_back(m);
        return platform::defaultAnswer(m.code);
    }
    void setBusy(bool) override {}
};

// What the chart window held while it was shown.
struct Mostrato {
    std::string form, caption, in, out;
    std::vector<Entity> trattamenti;
    size_t griglia = 0;
};

class ComandoDiagramma : public ::testing::Test {
protected:
    void SetUp() override
    {
        regionale = platform::Regional::current();
        platform::Regional::setCurrent({'.', ','});
        ui = std::make_shared<UiMuta>();
        platform::setUi(ui);
        programma.emplace(ORVISEL_APP_DIR);
        platform::forms::Form::setModalRunner([this](platform::forms::Form& f) {
            auto* g = qobject_cast<aircond::frmgrafico*>(&f);
            if (!g)
                return;
            Mostrato m;
            m.form = g->name();
            m.caption = g->caption();
            m.in = g->LbTbsIn->caption();
            m.out = g->LbTbsOut->caption();
            m.trattamenti = g->dbPsycro->drawing().entities(2);
            m.griglia = g->dbPsycro->drawing().entities(1).size();
            mostrati.push_back(m);
        });
    }
    void TearDown() override
    {
        platform::forms::Form::setModalRunner(nullptr);
        platform::forms::SharedForm<aircond::frmgrafico>::unload();
        programma.reset();
        platform::setUi(nullptr);
        platform::Regional::setCurrent(regionale);
    }
    // The VKA series selected on the loaded form `f` for any capacity; how
    // many rows of results it shows.
    static int selezionaVka(aircond::frmCondizionatori& f)
    {
        for (int i = 0; i < f.lstSerie->listCount(); ++i)
            if (f.lstSerie->listText(i) == "VKA")
                f.lstSerie->setListIndex(i);
        f.txtPfnom->setText("");
        f.cmdSeleziona_Click();
        return f.flxResa->grid().rows();
    }
    // The row `riga` of the results picked, as by a click on it.
    static void scegliRiga(aircond::frmCondizionatori& f, int riga)
    {
        f.flxResa->grid().setRow(riga);
        f.flxResa_Click();
    }
    // The one treatment shown: every entity of sheet 2 is its line.
    static Entity linea(const Mostrato& m)
    {
        EXPECT_FALSE(m.trattamenti.empty());
        for (const Entity& e : m.trattamenti) {
            EXPECT_EQ(e.x1, m.trattamenti[0].x1);
            EXPECT_EQ(e.y1, m.trattamenti[0].y1);
            EXPECT_EQ(e.x2, m.trattamenti[0].x2);
            EXPECT_EQ(e.y2, m.trattamenti[0].y2);
            EXPECT_EQ(e.colour, 5);
        }
        return m.trattamenti.empty() ? Entity{} : m.trattamenti[0];
    }

    platform::Regional regionale;
    std::shared_ptr<UiMuta> ui;
    std::optional<ProgrammaAperto> programma;
    std::vector<Mostrato> mostrati;
};

} // namespace

TEST_F(ComandoDiagramma, ShowsItsTreatmentEachTimeAlone)
{
    const aircond::TrattamentoFreddo t{27, 48, 13.5, 92};
    aircond::drawPsycro(true, 0, t);
    aircond::drawPsycro(true, 0, t);
    ASSERT_EQ(mostrati.size(), 2u);
    for (const Mostrato& m : mostrati) {
        EXPECT_EQ(m.form, "frmgrafico");
        EXPECT_EQ(m.caption, "Diagramma psicrometrico"); // its screen texts applied
        EXPECT_EQ(m.in, "27°C \\ 48.0 %");
        EXPECT_EQ(m.out, "14°C \\ 92.0 %");
        EXPECT_EQ(m.griglia, mostrati[0].griglia);
        const Entity e = linea(m);
        EXPECT_EQ(e.x1, 27);
        EXPECT_NEAR(e.y1, 1.5 * xPsy(27, 48), 2e-3);
        EXPECT_EQ(e.x2, 13.5);
        EXPECT_NEAR(e.y2, 1.5 * std::min(xPsy(13.5, 92), xPsy(27, 48)), 2e-3);
    }
    // Closed, the chart leaves nothing on the window's drawing.
    EXPECT_TRUE(aircond::frmgrafico::instance().dbPsycro->drawing().entities().empty());
    EXPECT_TRUE(ui->messaggi.empty());
}

TEST_F(ComandoDiagramma, FormButtonShowsThePickedRowsTreatment)
{
    aircond::frmCondizionatori f;
    f.BelvantaAria = true;
    f.load();
    EXPECT_FALSE(f.CmdDiagramma->toolTip().isEmpty());
    f.CmdDiagramma->click(); // no results yet: a beep, no chart
    EXPECT_EQ(ui->beeps, 1);
    EXPECT_TRUE(mostrati.empty());

    ASSERT_GE(selezionaVka(f), 2);
    for (int riga : {1, 0}) {
        scegliRiga(f, riga);
        f.CmdDiagramma->click();
        ASSERT_FALSE(mostrati.empty());
        const Entity e = linea(mostrati.back());
        const auto& r = engine::vRisultati[static_cast<size_t>(riga)];
        EXPECT_EQ(e.x1, 24); // the room air enters the coil
        EXPECT_NEAR(e.y1, 1.5 * xPsy(24, 50), 2e-3);
        EXPECT_FLOAT_EQ(e.x2, r.TbsOutBatt) << riga; // to the row's supply air
        EXPECT_NEAR(e.y2, 1.5 * std::min(xPsy(r.TbsOutBatt, r.UrOutBatt), xPsy(24, 50)), 2e-3);
        EXPECT_LT(r.TbsOutBatt, 24);
    }
    ASSERT_EQ(mostrati.size(), 2u);
    EXPECT_NE(mostrati[0].trattamenti.at(0).x2, mostrati[1].trattamenti.at(0).x2);
    EXPECT_EQ(ui->beeps, 1);
}

// The chart's "Save picture" dialog proposes the offer and position named
// on the form, in the user's documents folder until a picture is saved,
// then in the folder of that picture, and speaks the interface language; a
// picture that cannot be saved is told in that language with its cause and
// file.
TEST_F(ComandoDiagramma, SavingThePictureProposesTheOfferAndPositionInTheInterfaceLanguage)
{
    struct Visto {
        QStringList proposti, pulsanti;
    };
    std::vector<Visto> visti;
    QString salvaIn; // the file the dialog is answered with; cancelled when empty
    platform::forms::Form::setModalRunner([&visti, &salvaIn](platform::forms::Form& f) {
        auto* g = qobject_cast<aircond::frmgrafico*>(&f);
        if (!g)
            return;
        Visto v;
        QTimer guarda;
        QObject::connect(&guarda, &QTimer::timeout, [&v, &salvaIn] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d || !v.proposti.isEmpty())
                return;
            v.proposti = d->selectedFiles();
            for (const auto* b : d->findChildren<QPushButton*>())
                v.pulsanti << b->text().remove('&');
            if (salvaIn.isEmpty()) {
                d->reject();
                return;
            }
            d->selectFile(salvaIn);
            static_cast<QDialog*>(d)->accept(); // as its Save button does
        });
        guarda.start(10);
        g->cmdSalvaImmagine_Click();
        visti.push_back(v);
    });
    const int lingua = frame::linguaCorrente;
    const QString documenti = QString::fromStdString(cartellaDocumenti());
    // The chart of a picked row, opened once for each position named.
    auto apriDiagrammi = [](const std::vector<std::string>& posizioni) {
        aircond::frmCondizionatori f;
        f.BelvantaAria = true;
        f.load();
        ASSERT_GE(selezionaVka(f), 1);
        scegliRiga(f, 0);
        for (const std::string& posizione : posizioni) {
            f.cmbOfferte->setEditText("ROSSI/SUD");
            f.cmbPosizioni->setEditText(QString::fromStdString(posizione));
            f.CmdDiagramma->click();
        }
    };
    for (const auto& [numero, annulla] : {std::pair{0, "Annulla"}, std::pair{1, "Cancel"}}) {
        frame::linguaCorrente = numero;
        visti.clear();
        apriDiagrammi({"P:1", "P2"});
        ASSERT_EQ(visti.size(), 2u) << numero;
        EXPECT_EQ(visti[0].proposti, QStringList{documenti + "ROSSI_SUD - P_1.png"});
        EXPECT_EQ(visti[1].proposti, QStringList{documenti + "ROSSI_SUD - P2.png"});
        EXPECT_TRUE(visti[0].pulsanti.contains(annulla)) << visti[0].pulsanti.join(", ").toStdString();
    }
    EXPECT_TRUE(ui->messaggi.empty());

    // A picture saved in a folder of the user's: the next one is proposed there.
    TempFolder dir;
    visti.clear();
    salvaIn = QString::fromStdString(dir.file("cliente.png"));
    apriDiagrammi({"P3"});
    salvaIn.clear();
    apriDiagrammi({"P4"});
    ASSERT_EQ(visti.size(), 2u);
    EXPECT_EQ(visti[0].proposti, QStringList{documenti + "ROSSI_SUD - P3.png"});
    int salvate = 0; // the picture, under the name the dialog ends with
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        salvate += e.path().extension() == ".png";
    EXPECT_EQ(salvate, 1);
    EXPECT_EQ(visti[1].proposti, QStringList{QString::fromStdString(dir.file("ROSSI_SUD - P4.png"))});

    // A picture on a full disk.
    const std::string file = dir.file("diagramma.png");
    for (const auto& [numero, atteso] :
         {std::pair{0, "Impossibile salvare l'immagine del diagramma: Il disco è pieno; liberare spazio e riprovare. "
                       "File: "},
          std::pair{1, "The chart picture cannot be saved: The disk is full; free some space and try again. File: "}}) {
        frame::linguaCorrente = numero;
        ui->messaggi.clear();
        {
            const DiscoPieno pieno(64);
            EXPECT_FALSE(aircond::frmgrafico::instance().salvaImmagine(file));
        }
        ASSERT_EQ(ui->messaggi.size(), 1u);
        EXPECT_EQ(ui->messaggi[0].prompt, atteso + file);
    }
    // Saved, though the disk did not confirm its folder's entry: told so, and saved.
    frame::linguaCorrente = 1;
    ui->messaggi.clear();
    {
        const SyncCartellaFallito sync;
        EXPECT_TRUE(aircond::frmgrafico::instance().salvaImmagine(file));
    }
    ASSERT_EQ(ui->messaggi.size(), 1u);
    EXPECT_EQ(ui->messaggi[0].prompt, "The document was written, but the disk did not confirm that its folder records "
                                      "it: if the computer stops now, the earlier file may come back. Save it again "
                                      "to be sure. File: " + file);
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    frame::linguaCorrente = lingua;
}

// Whatever the offer and position boxes hold (nothing, blanks, dots,
// folder marks, a path into the program's Archivi), the chart's save box
// proposes a picture in the user's folder under a name the user knows it by:
// the offer and position, else the chart's caption in the interface
// language; never a file of the program's folders. A name typed in the box
// without ".png" gets it, and the next picture is proposed in its folder.
TEST_F(ComandoDiagramma, SavingThePictureNeverProposesTheProgramsFolder)
{
    // The picture is saved as `salvaIn` (a file name) in `cartella`, or the box cancelled.
    QString cartella, salvaIn;
    std::vector<std::string> proposti;
    platform::forms::Form::setModalRunner([&](platform::forms::Form& f) {
        auto* g = qobject_cast<aircond::frmgrafico*>(&f);
        if (!g)
            return;
        const int aperti = rispondiA<QFileDialog>([g] { g->cmdSalvaImmagine_Click(); }, [&](QFileDialog& box) {
            proposti.push_back(propostaDi(box));
            if (salvaIn.isEmpty())
                box.reject();
            else
                salvaCome(box, cartella, salvaIn);
        });
        EXPECT_EQ(aperti, 1);
        g->close(); // its close box: the next chart is loaded in the language of then
    });
    aircond::frmCondizionatori f;
    f.BelvantaAria = true;
    f.load();
    ASSERT_GE(selezionaVka(f), 1);
    scegliRiga(f, 0);
    // What the chart's box proposes with these names on the form.
    auto proposta = [&](const std::string& offerta, const std::string& posizione) {
        proposti.clear();
        f.cmbOfferte->setEditText(QString::fromStdString(offerta));
        f.cmbPosizioni->setEditText(QString::fromStdString(posizione));
        f.CmdDiagramma->click();
        EXPECT_EQ(proposti.size(), 1u);
        return proposti.empty() ? std::string() : proposti[0];
    };
    const std::string documenti = cartellaDocumenti();
    const std::string archivi = frame::percorsoApp + "Archivi/";
    const int lingua = frame::linguaCorrente;
    for (const auto& [numero, diagramma] :
         {std::pair{0, "Diagramma psicrometrico.png"}, std::pair{1, "Psychrometric chart.png"}}) {
        frame::linguaCorrente = numero;
        struct Caso {
            std::string offerta, posizione;
            std::string nome;
        };
        const std::vector<Caso> casi{
            {"", "", diagramma},
            {"   ", "  ", diagramma},
            {"..", "..", diagramma},
            {"../..", "/", "_ - _.png"},
            {"ROSSI", "", "ROSSI.png"},
            {"", "P 1", "P 1.png"},
            {" ROSSI ", "../P2", "ROSSI - _P2.png"},
            {"/", "P3", "_ - P3.png"},
        };
        for (const Caso& c : casi)
            EXPECT_EQ(proposta(c.offerta, c.posizione), documenti + c.nome)
                << numero << " \"" << c.offerta << "\" \"" << c.posizione << "\"";
        // A path, into the program's folder or anywhere: one name in the user's folder.
        for (const std::string& percorso : {archivi + "Psycro1_Dgr", std::string("/etc/passwd")}) {
            const std::string p = proposta(percorso, "");
            EXPECT_TRUE(unFileDi(p, documenti));
            EXPECT_TRUE(p.ends_with(std::filesystem::path(percorso).filename().string() + ".png")) << p;
        }
    }
    EXPECT_TRUE(ui->messaggi.empty());

    // Names typed in the box without the ending; then the caption in that folder.
    TempFolder dir;
    cartella = QString::fromStdString(dir.path().string());
    for (const QString& nome : {QString("cliente"), QString("cliente 2.5"), QString("cliente.PNG")}) {
        salvaIn = nome;
        proposta("ROSSI", "1");
    }
    salvaIn.clear();
    std::set<std::string> salvate;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        salvate.insert(e.path().filename().string());
    EXPECT_EQ(salvate, (std::set<std::string>{"cliente.png", "cliente 2.5.png", "cliente.PNG"}));
    frame::linguaCorrente = 1;
    EXPECT_EQ(proposta("", ""), dir.file("Psychrometric chart.png"));
    EXPECT_EQ(proposta("..", " "), dir.file("Psychrometric chart.png"));
    EXPECT_TRUE(ui->messaggi.empty());
    frame::linguaCorrente = lingua;
}

// With the hot-water coil accessory the coil record ends on that coil's
// winter air; the chart still starts at the room air the row was rated at.
TEST_F(ComandoDiagramma, ChilledWaterUnitWithHotWaterCoilStartsAtTheRoomAir)
{
    frame::filtroAcquaRef1 = true;
    aircond::frmCondizionatori f;
    f.BelvantaAcquaRef = true;
    f.load();
    f.optVers(1)->setValue(true);
    f.OptAcc(1)->setValue(true);
    ASSERT_EQ(f.lstSerie->listCount(), 1);
    f.lstSerie->setListIndex(0);
    f.txtPfnom->setText("");
    f.cmdSeleziona_Click();
    frame::filtroAcquaRef1 = false;
    ASSERT_GE(f.flxResa->grid().rows(), 1);
    ASSERT_GT(engine::vRisultati[0].battAcqua, 0);
    scegliRiga(f, 0);
    f.CmdDiagramma->click();
    ASSERT_EQ(mostrati.size(), 1u);
    const Entity e = linea(mostrati.back());
    EXPECT_EQ(e.x1, 24); // the room air, not the heating box's 20 °C
    EXPECT_NEAR(e.y1, 1.5 * xPsy(24, 50), 2e-3);
    EXPECT_FLOAT_EQ(e.x2, engine::vRisultati[0].TbsOutBatt);
}

// ---- the pictures

namespace {

// A data sheet of three positions, one a page, each with its chart: in °C,
// the same in °F, and one without a supply state.
platform::report::RenderedDocument schedaConDiagrammi(const TempFolder& dir)
{
    {
        auto db = platform::dao::createDatabase(dir.file("Offerte.db"), "k");
        db.executeScript(R"(
            CREATE TABLE Posizioni (Posizione TEXT, TEstAriaInt SINGLE, RcIn SINGLE, TbsOutBatt SINGLE,
                                    UrOutBatt SINGLE, DescrTempUM TEXT);
            INSERT INTO Posizioni VALUES ('C', 26, 50, 14, 90, '[°C]');
            INSERT INTO Posizioni VALUES ('F', 78.8, 50, 57.2, 90, '[°F]');
            INSERT INTO Posizioni VALUES ('N', 26, 50, 0, 0, '[°C]');
        )");
    }
    aircond::registraDiagrammaScheda();
    auto r = platform::report::parseReport(R"(
report Scheda
table Posizioni
order {Posizioni.Posizione}
section Detail height 100 newpage
  drawing 0 0 150 100 Psycro {Posizioni.TEstAriaInt} {Posizioni.RcIn} {Posizioni.TbsOutBatt} {Posizioni.UrOutBatt} {Posizioni.DescrTempUM}
)");
    r.tables[0].add("Database Name", dir.file("Offerte.mdb"));
    r.tables[0].add("Database Password", "k");
    return platform::report::renderReport(r, dir.path().string());
}

} // namespace

// The data sheet draws each position's own treatment, its temperatures in
// the unit the position was filed with.
TEST(Psycro, DataSheetDrawsThePositionsTreatment)
{
    TempFolder dir;
    const auto doc = schedaConDiagrammi(dir);
    ASSERT_EQ(doc.pages.size(), 3u);
    std::vector<QImage> pagine;
    for (int i = 0; i < 3; ++i) {
        QImage img(420, 594, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        platform::report::paintPage(p, doc, i, 2.0);
        p.end();
        pagine.push_back(img);
    }
    auto blu = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                n += qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60;
            }
        return n;
    };
    EXPECT_GT(blu(pagine[0]), 20);
    EXPECT_LT(pixelDiversi(pagine[0], pagine[1]), 20); // 78.8 °F and 57.2 °F are 26 °C and 14 °C
    int scuri = 0;
    for (int y = 0; y < pagine[2].height(); ++y)
        for (int x = 0; x < pagine[2].width(); ++x)
            scuri += qGray(pagine[2].pixel(x, y)) < 128;
    EXPECT_EQ(scuri, 0); // no supply state, no chart
}

// In the sheet's PDF the chart's grid and treatment are drawn with lines that
// read on paper and in every viewer: the grid a third of a point, the
// treatment line about a point, whatever the resolution the PDF is made at.
TEST(Psycro, DataSheetChartLinesHaveWidthsThatRead)
{
    TempFolder dir;
    const auto doc = schedaConDiagrammi(dir);
    platform::report::writePdf(doc, dir.file("scheda.pdf"));
    const auto larghezze = pdfLineWidths(dir.file("scheda.pdf"));
    std::map<double, int> quante; // width, rounded to a hundredth of a point, and how many strokes
    for (const double w : larghezze)
        ++quante[std::round(w * 100) / 100];
    ASSERT_FALSE(quante.empty());
    std::ostringstream elenco;
    for (const auto& [w, n] : quante)
        elenco << w << " pt: " << n << "\n";
    EXPECT_GE(quante.begin()->first, 0.3) << elenco.str();
    EXPECT_GE(quante.rbegin()->first, 1.0) << elenco.str();
    EXPECT_LE(quante.rbegin()->first, 1.5) << elenco.str();
}

TEST(Psycro, RenderedChartMatchesItsReferencePicture)
{
    Grafico g;
    g.psy.addTrattamento(1, 26, 50, 14, 90, "Freddo");
    g.psy.redraw();
    // Texts hidden: fonts differ from machine to machine, lines do not.
    g.disegno.setTextsVisible(false);
    const QImage img = g.disegno.image(QSize(900, 620));
    const std::string riferimento = std::string(ORVISEL_TEST_SOURCE_DIR) + "/psycro_riferimento.png";
    if (std::getenv("ORVISEL_AGGIORNA_RIFERIMENTI")) {
        ASSERT_TRUE(img.save(QString::fromStdString(riferimento), "PNG"));
    }
    const QImage atteso = QImage(QString::fromStdString(riferimento)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(atteso.isNull()) << riferimento;
    ASSERT_EQ(atteso.size(), img.size());
    const int diversi = pixelDiversi(img, atteso);
    EXPECT_LT(diversi, img.width() * img.height() / 200) << "pixels that differ: " << diversi;

    // The picture holds the treatment in its colour and the grid in black.
    int blu = 0, neri = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            blu += qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60;
            neri += qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60;
        }
    EXPECT_GT(blu, 50);
    EXPECT_GT(neri, 2000);
}
