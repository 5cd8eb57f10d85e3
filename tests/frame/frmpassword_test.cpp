#include "cartellaprogramma.h"
#include "testui.h"
#include "frame/forms/frmpassword.h"
#include "frame/core/avvio.h"
#include "frame/core/globals.h"
#include "engine/allineamento.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace frame;
using platform::forms::ss;

namespace {
struct Password : ::testing::Test {
    CartellaProgramma cartella;
    TestUiScope ui;
    frmPassword* f = nullptr;
    void SetUp() override
    {
        engine::modoAllineamento = false;
        apriTesti(); // open while the menu, which opens this form, is open
        f = &frmPassword::instance();
        f->load();
    }
    void TearDown() override
    {
        platform::forms::SharedForm<frmPassword>::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        engine::modoAllineamento = false;
    }
    // Types `testo` key by key and returns the level after each key.
    std::vector<std::string> digita(const std::string& testo)
    {
        std::vector<std::string> livelli;
        for (char c : testo) {
            QTest::keyClick(f->txtChiave, c);
            livelli.push_back(livelloUtente);
        }
        return livelli;
    }
};
} // namespace

TEST_F(Password, TypedLettersBecomeCapitalsAndTheFirstPasswordGivesInterno)
{
    const auto livelli = digita("orvinterno");
    EXPECT_EQ(ss(f->txtChiave->text()), "ORVINTERNO");
    EXPECT_EQ(f->txtChiave->echoMode(), QLineEdit::Password);
    for (size_t i = 0; i + 1 < livelli.size(); ++i)
        EXPECT_EQ(livelli[i], "");
    EXPECT_EQ(livelli.back(), "INTERNO");
    EXPECT_TRUE(f->cmdAllinea->isHidden());
}

TEST_F(Password, SecondPasswordShowsTheCalibrationOnItsLastKey)
{
    digita("orvtaratur");
    EXPECT_TRUE(f->cmdAllinea->isHidden());
    digita("a");
    EXPECT_EQ(livelloUtente, "INTERNO1");
    EXPECT_FALSE(f->cmdAllinea->isHidden());
    digita("x"); // stays shown once shown
    EXPECT_FALSE(f->cmdAllinea->isHidden());
    EXPECT_EQ(livelloUtente, "");
}

TEST_F(Password, CalibrationChecksTheLevelWhenPressed)
{
    digita("orvtaratura");
    f->txtChiave->setText("ALTRO"); // changed without a key release
    f->cmdAllinea->click();
    EXPECT_FALSE(engine::modoAllineamento);
    EXPECT_TRUE(f->cmdAllinea->isHidden());
    f->txtChiave->setText("ORVTARATURA");
    f->cmdAllinea_Click();
    EXPECT_TRUE(engine::modoAllineamento);
    EXPECT_FALSE(f->isUnloaded()); // the form stays open
}

TEST_F(Password, OkOnAnEmptyBoxDropsAnInternalLevel)
{
    livelloUtente = "INTERNO";
    f->Command1->click();
    EXPECT_EQ(livelloUtente, "");
    EXPECT_TRUE(f->isUnloaded());
    EXPECT_TRUE(ui->messaggi.empty()); // a wrong password is not reported
}

// Told in the interface language.
TEST_F(Password, UnreadableCatalogueIsReportedOnOk)
{
    cartella.sql("Refrigeratori.db", "DROP TABLE Versione;");
    for (const auto& [lingua, parola] : {std::pair(0, "catalogo"), std::pair(1, "catalogue")}) {
        linguaCorrente = lingua;
        ui->messaggi.clear();
        auto& p = frmPassword::instance();
        p.load();
        QTest::keyClicks(p.txtChiave, "orvinterno");
        p.Command1_Click();
        EXPECT_EQ(livelloUtente, "");
        ASSERT_EQ(ui->messaggi.size(), 1u);
        EXPECT_NE(ui->messaggi[0].prompt.find(parola), std::string::npos) << ui->messaggi[0].prompt;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
