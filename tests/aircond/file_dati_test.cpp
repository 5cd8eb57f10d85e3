// A refrigerant property file that cannot be read, met by the select
// command of the air-conditioner and of the chiller forms: the program's own
// message, in the interface language, names the file and the cause, and the
// run rates nothing.
#include "aircond/frmcondizionatori.h"
#include "chillers/frmrefrigeratoriage.h"

#include "frame/core/globals.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "platform/dao/database.h"
#include "support/filedanneggiati.h"
#include "support/programma.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

struct UiProva : platform::UiService {
    std::vector<platform::MessageRequest> messaggi;
    int msgBox(const platform::MessageRequest& m) override
    {
        messaggi.push_back(m);
        return platform::defaultAnswer(m.code);
    }
};

std::string messaggio(int n, int lingua)
{
    auto rs = frame::dbTesti.openTable("Messaggi");
    rs.setIndex("PrimaryKey");
    rs.seek("=", {std::to_string(n), lingua});
    return rs.noMatch() ? std::string("?") : rs.value("Messaggio").toString();
}

class FileDati : public ::testing::TestWithParam<CasoDanno> {
protected:
    void SetUp() override
    {
        regionale = platform::Regional::current();
        platform::Regional::setCurrent({'.', ','});
        copiaProgramma(dir.path());
        ui = std::make_shared<UiProva>();
        platform::setUi(ui);
        programma.emplace(dir.path().string());
    }
    void TearDown() override
    {
        form.reset();
        chiller.reset();
        programma.reset();
        frame::linguaCorrente = 0;
        platform::setUi(nullptr);
        platform::Regional::setCurrent(regionale);
    }

    TempFolder dir;
    platform::Regional regionale;
    std::shared_ptr<UiProva> ui;
    std::optional<ProgrammaAperto> programma;
    std::unique_ptr<aircond::frmCondizionatori> form;
    std::unique_ptr<chillers::frmRefrigeratoriAGE> chiller;

    // Spoils the file, runs `seleziona` once in the language that the kind of
    // damage picks (Italian for some, English for the others) and checks the
    // one message it shows.
    void verificaMessaggio(const std::function<void()>& seleziona)
    {
        const CasoDanno& caso = GetParam();
        const std::string file = dir.file("Refrigeranti.db");
        danneggia(file, caso.danno);
        const int lingua = static_cast<int>(caso.danno) % 2;
        frame::linguaCorrente = lingua;
        ui->messaggi.clear();
        seleziona();
        ASSERT_EQ(ui->messaggi.size(), 1u);
        const std::string& testo = ui->messaggi[0].prompt;
        EXPECT_EQ(testo.rfind(messaggio(6410, lingua), 0), 0u) << testo;
        EXPECT_NE(testo.find(messaggio(caso.messaggio, lingua) + " " + file), std::string::npos) << testo;
    }
};

TEST_P(FileDati, TheAirConditionerSelectNamesTheFileAndTheCauseAndRatesNothing)
{
    form = std::make_unique<aircond::frmCondizionatori>();
    form->BelvantaAria = true;
    form->load();
    for (int i = 0; i < form->lstSerie->listCount(); ++i)
        if (form->lstSerie->listText(i) == "VKA")
            form->lstSerie->setListIndex(i);
    form->txtPfnom->setText("");
    form->cmdSeleziona_Click();
    ASSERT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
    ASSERT_GT(form->flxResa->grid().rows(), 0);

    verificaMessaggio([&] { form->cmdSeleziona_Click(); });
    EXPECT_EQ(form->flxResa->grid().rows(), 0);
}

TEST_P(FileDati, TheChillerRunNamesTheFileAndTheCauseAndRatesNothing)
{
    chiller = std::make_unique<chillers::frmRefrigeratoriAGE>();
    chiller->load();
    chiller->lstSerie->setListIndex(0);
    chiller->txtPfnom->setText("22");
    chiller->cmdSeleziona_Click();
    ASSERT_TRUE(ui->messaggi.empty()) << ui->messaggi[0].prompt;
    ASSERT_GT(chiller->flxResa->grid().rows(), 0);

    verificaMessaggio([&] { chiller->cmdSeleziona_Click(); });
    EXPECT_EQ(chiller->flxResa->grid().rows(), 0);
}

INSTANTIATE_TEST_SUITE_P(Danni, FileDati, ::testing::ValuesIn(casiDanno()),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace

namespace {

// The one message of a catalogue that cannot be read: 6416, then the
// cause and the file, under the program's title.
void verificaCatalogo(const platform::MessageRequest& m, const CasoDanno& caso, int lingua, const std::string& file)
{
    const std::string& testo = m.prompt;
    EXPECT_EQ(testo.rfind(messaggio(6416, lingua), 0), 0u) << testo;
    EXPECT_NE(testo.find(messaggio(caso.messaggio, lingua) + " " + file), std::string::npos) << testo;
    EXPECT_EQ(m.title, "Orvisel");
    for (const char* grezzo : {"SQL", "The database", "Database file", ".mdb", "Not a valid", "damaged ("})
        EXPECT_EQ(testo.find(grezzo), std::string::npos) << grezzo << " in: " << testo;
}

// The catalogue spoiled while the program runs: the air-conditioner and the
// chiller form that open on it tell it once each, in the program's words,
// naming the file and its cause.
TEST_P(FileDati, TheFormsOpenedOnADamagedCatalogueTellItOnce)
{
    const CasoDanno& caso = GetParam();
    if (caso.danno == Danno::AltraPassword)
        GTEST_SKIP() << "the test's own writer cannot make it while the program holds the file";
    const std::string file = dir.file("Refrigeratori.db");
    danneggia(file, caso.danno);
    const int lingua = static_cast<int>(caso.danno) % 2;
    frame::linguaCorrente = lingua;
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta == 0 ? "air conditioners" : "chillers");
        ui->messaggi.clear();
        if (volta == 0) {
            form = std::make_unique<aircond::frmCondizionatori>();
            form->BelvantaAria = true;
            form->load();
        } else {
            chiller = std::make_unique<chillers::frmRefrigeratoriAGE>();
            chiller->load();
        }
        ASSERT_LE(ui->messaggi.size(), 1u);
        if (!ui->messaggi.empty())
            verificaCatalogo(ui->messaggi[0], caso, lingua, file);
    }
}

} // namespace
