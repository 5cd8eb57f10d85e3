// Procedures of the air-conditioner forms that no command reaches: the
// paragraph table builder, the second grid set-up, the humidifier family of
// the picked row, the free-cooling air and the chart saved as a picture.
#include "aircond/frmcondizionatori.h"
#include "aircond/frmcondizionatori_lumidar.h"
#include "aircond/frmcondizionatori_m.h"
#include "aircond/frmgrafico.h"
#include "aircond/modpsycro.h"

#include "engine/fakeui.h"
#include "engine/risultati.h"
#include "exchangers/datibatteria.h"
#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "offers/modofferte.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "support/programma.h"
#include "support/tempfolder.h"

#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace {

// A copy of the built program folder, opened as the program opens it.
class ProcedureCondizionatori : public ::testing::Test {
protected:
    void SetUp() override
    {
        copiaProgramma(dir.path());
        regionale = platform::Regional::current();
        platform::Regional::setCurrent({'.', ','});
        ui = std::make_shared<FakeUi>();
        platform::setUi(ui);
        programma.emplace(dir.path().string());
        platform::forms::Form::setModalRunner([this](platform::forms::Form&) { ++finestre; });
    }
    void TearDown() override
    {
        platform::forms::Form::setModalRunner(nullptr);
        platform::forms::SharedForm<aircond::frmgrafico>::unload();
        offers::chiudiOfferte(true);
        programma.reset();
        platform::setUi(nullptr);
        platform::Regional::setCurrent(regionale);
    }
    static void scegliSerie(aircond::frmCondizionatoriBase& f, const std::string& nome)
    {
        for (int i = 0; i < f.lstSerie->listCount(); ++i)
            if (f.lstSerie->listText(i) == nome)
                f.lstSerie->setListIndex(i);
    }

    TempFolder dir;
    platform::Regional regionale;
    std::shared_ptr<FakeUi> ui;
    std::optional<ProgrammaAperto> programma;
    int finestre = 0;
};

using Paragrafo = std::tuple<std::string, std::string, long>;

std::vector<Paragrafo> paragrafi()
{
    std::vector<Paragrafo> out;
    const auto db = frame::apriDatabase("testi.mdb");
    auto rs = db.openQuery("select * from Paragrafi_2015 order by Codice, Ordinamento");
    for (; !rs.eof(); rs.moveNext())
        out.emplace_back(frame::leggiCampoTesto(rs, "Codice"), frame::leggiCampoTesto(rs, "CodParagrafi"),
                         static_cast<long>(frame::leggiCampoNumero(rs, "Ordinamento")));
    return out;
}

} // namespace

// Every paragraph of every sequence, numbered in its order from 1; one that
// the table holds already (also twice in one sequence) only beeps.
TEST_F(ProcedureCondizionatori, GeneraParagrafiFillsTheTableFromTheSequences)
{
    {
        const auto db = frame::apriDatabase("testi.mdb");
        db.execute("DELETE FROM Paragrafi_2015");
        db.execute("DELETE FROM SequenzaParagrafi");
        db.execute("INSERT INTO SequenzaParagrafi (CodDescr, LinguaStampa, Par01, Par02, Par10, Par15) "
                   "VALUES ('A1', 0, 'STRUTTURA', 'COMPRESSORI', 'QUADRO', 'O''NEIL')");
        db.execute("INSERT INTO SequenzaParagrafi (CodDescr, LinguaStampa, Par01, Par02, Par03) "
                   "VALUES ('B2', 0, 'VENTILATORI', '', 'VENTILATORI')");
    }
    aircond::frmCondizionatori::generaParagrafi();
    const std::vector<Paragrafo> attesi = {{"A1", "STRUTTURA", 1},   {"A1", "COMPRESSORI", 2}, {"A1", "QUADRO", 3},
                                           {"A1", "O'NEIL", 4},      {"B2", "VENTILATORI", 1}};
    EXPECT_EQ(paragrafi(), attesi);
    EXPECT_EQ(ui->beep_, 1);

    aircond::frmCondizionatori::generaParagrafi(); // all there: a beep each, nothing added
    EXPECT_EQ(paragrafi(), attesi);
    EXPECT_EQ(ui->beep_, 1 + 6);
}

// The second set-up empties the grid and lays its columns out as the first
// does, but keeps the picked row's details and the series being rated, and
// aligns column 1 left; the monoblock form has it too.
TEST_F(ProcedureCondizionatori, InitGrigliaBaseEmptiesTheGridAndKeepsTheDetails)
{
    aircond::frmCondizionatori f;
    f.BelvantaAria = true;
    f.load();
    scegliSerie(f, "VKA");
    f.txtPfnom->setText("");
    f.cmdSeleziona_Click();
    auto& g = f.flxResa->grid();
    ASSERT_GE(g.rows(), 1);
    const std::string te = f.lbRis(0)->caption();
    ASSERT_FALSE(te.empty());
    f.Titoli(2)->setCaption("VKA");
    const int modelli = f.lstModelli->listCount();
    ASSERT_GT(modelli, 0);
    g.setColAlignment(8, 7);

    f.initGrigliaBase(false);
    EXPECT_EQ(g.rows(), 0);
    EXPECT_EQ(f.lbRis(0)->caption(), te);
    EXPECT_EQ(f.Titoli(2)->caption(), "VKA");
    EXPECT_EQ(f.lstModelli->listCount(), modelli);
    const int larghezze[] = {2280, 480, 480, 480, 480, 480, 600, 300, 765};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(g.colWidth(i), larghezze[i]) << i;
        EXPECT_EQ(g.colAlignment(i), i <= 1 ? 1 : i <= 7 ? 4 : 7) << i;
    }
    f.initGrigliaBase(true);
    EXPECT_EQ(f.lstModelli->listCount(), 0);

    aircond::frmCondizionatori_M m;
    m.load();
    ASSERT_GT(m.lstModelli->listCount() + m.lstSerie->listCount(), 0);
    m.initGrigliaBase(true);
    EXPECT_EQ(m.flxResa->grid().rows(), 0);
    EXPECT_EQ(m.lstModelli->listCount(), 0);
    EXPECT_EQ(m.flxResa->grid().colAlignment(1), 1);
}

// The humidifier family of the picked row's model as the catalogue has it.
TEST_F(ProcedureCondizionatori, GetCodUmidificatoreReadsThePickedModelsFamily)
{
    aircond::frmCondizionatori f;
    f.BelvantaAcquaRef = true;
    f.load();
    auto& g = f.flxResa->grid();
    EXPECT_EQ(f.getCodUmidificatore(), ""); // no row
    g.setRows(2);
    g.setRow(1);
    g.setRowSel(1);
    engine::vRisultati[1].Serie = "VKW";
    engine::vRisultati[1].Modello = "12";
    // The model's row of the version rated: with a humidifier, or without.
    engine::vCodRisultati[1] = "VKW12-12";
    EXPECT_EQ(f.getCodUmidificatore(), "UMVKW12");
    engine::vCodRisultati[1] = "VKW12-10";
    EXPECT_EQ(f.getCodUmidificatore(), "");
    engine::vRisultati[1].Modello = "99"; // no such model
    EXPECT_EQ(f.getCodUmidificatore(), "");
}

// The free-cooling coil takes the indoor air: that is the air of its getter.
TEST_F(ProcedureCondizionatori, FreeCoolingAirIsTheIndoorAir)
{
    aircond::frmCondizionatori_Lumidar f;
    f.FreeCooling = true;
    f.load();
    f.txtCondizioni(10)->setText("26");
    f.txtCondizioni(21)->setText("12");
    EXPECT_EQ(f.get_TbsInFC(), 26);
    ASSERT_EQ(f.lstSerie->listCount(), 1);
    f.lstSerie->setListIndex(0);
    f.txtPfnom->setText("");
    f.cmdSeleziona_Click();
    ASSERT_GE(f.flxResa->grid().rows(), 1);
    ASSERT_GT(exchangers::BatteriaBCAgg.QtBCAgg, 0);
    EXPECT_FLOAT_EQ(exchangers::BatteriaBCAgg.Tain, f.get_TbsInFC());
}

// Not shown, the chart is saved as the selection's picture, a bitmap that
// shows the treatment it was given; a folder that cannot be made is told.
TEST_F(ProcedureCondizionatori, ChartSavedAsThePictureOfTheSelection)
{
    const aircond::TrattamentoFreddo t{27, 48, 13.5, 92};
    const aircond::TrattamentoFreddo altro{32, 40, 18, 85};
    ASSERT_TRUE(aircond::drawPsycro(false, 7, t));
    ASSERT_TRUE(aircond::drawPsycro(false, 9, altro));
    const fs::path file = dir.path() / "Archivi" / "ImmaginiSelezioni" / "7_Dgr.bmp";
    EXPECT_EQ(aircond::percorsoImmagineSelezione(7), file.string());
    std::ifstream in(file, std::ios::binary);
    std::string firma(2, '\0');
    in.read(firma.data(), 2);
    EXPECT_EQ(firma, "BM");
    const QImage img(QString::fromStdString(file.string()), "BMP");
    const QImage img9(QString::fromStdString(aircond::percorsoImmagineSelezione(9)), "BMP");
    ASSERT_FALSE(img.isNull());
    ASSERT_EQ(img.size(), img9.size());
    EXPECT_GE(img.width(), 1200);
    EXPECT_GT(img.convertToFormat(QImage::Format_Grayscale8).pixelColor(0, 0).value(), 200); // white ground
    // The same chart with another treatment: only the treatment's line
    // differs, in a few hundred pixels; a chart without its treatment
    // would save the same picture twice.
    long diversi = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            diversi += img.pixel(x, y) != img9.pixel(x, y);
    EXPECT_GT(diversi, 200);
    EXPECT_LT(diversi, img.width() * img.height() / 20);
    EXPECT_EQ(finestre, 0);
    EXPECT_TRUE(ui->messaggi.empty());

    fs::remove_all(dir.path() / "Archivi" / "ImmaginiSelezioni");
    { std::ofstream(dir.path() / "Archivi" / "ImmaginiSelezioni") << "x"; }
    EXPECT_FALSE(aircond::drawPsycro(false, 8, t));
    ASSERT_EQ(ui->messaggi.size(), 1u);
    EXPECT_EQ(finestre, 0);
}
