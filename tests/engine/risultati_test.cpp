#include "engine/risultati.h"
#include "fakeui.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Risultati, ArraysHoldTheirRowsAndStartEmpty)
{
    EXPECT_EQ(vRisultati.size(), 101u);
    EXPECT_EQ(vCodRisultati.size(), 201u);
    azzeraRisultati();
    EXPECT_EQ(vRisultati[100].Pf, 0);
    EXPECT_EQ(vCodRisultati[200], "");
}

TEST(Risultati, NoFieldOfAnEarlierRunLeaksIntoANewRow)
{
    UiDiProva ui;
    azzeraRisultati();
    // An air-conditioner run fills six rows with fields of its own.
    for (int i = 0; i < 6; ++i) {
        auto* r = nuovaRigaRisultati(i, "CDZ" + std::to_string(i));
        ASSERT_NE(r, nullptr);
        r->codDescr = "D" + std::to_string(i);
        r->Ps = 10;
        r->PathImageUnita = "/img.png";
    }
    // A chiller run then keeps two models.
    azzeraRisultati();
    for (int i = 0; i < 2; ++i) {
        auto* r = nuovaRigaRisultati(i, "CH" + std::to_string(i));
        r->Pf = 50;
    }
    EXPECT_EQ(vCodRisultati[1], "CH1");
    EXPECT_EQ(vRisultati[1].Pf, 50);
    EXPECT_EQ(vRisultati[1].codDescr, "");
    EXPECT_EQ(vRisultati[1].Ps, 0);
    EXPECT_EQ(vRisultati[3].PathImageUnita, "");
    EXPECT_EQ(vCodRisultati[5], "");
    // A row written twice within a run starts afresh as well.
    vRisultati[0].PaTotale = 3;
    nuovaRigaRisultati(0, "CH0");
    EXPECT_EQ(vRisultati[0].PaTotale, 0);
    EXPECT_TRUE(ui.ui->messaggi.empty());
}

TEST(Risultati, RowsBeyondTheArrayAreRefusedWithOneMessage)
{
    UiDiProva ui;
    azzeraRisultati();
    EXPECT_NE(nuovaRigaRisultati(100, "ULTIMO"), nullptr);
    EXPECT_EQ(nuovaRigaRisultati(101, "OLTRE"), nullptr);
    EXPECT_EQ(nuovaRigaRisultati(150, "OLTRE"), nullptr);
    EXPECT_EQ(nuovaRigaRisultati(-1, "X"), nullptr);
    ASSERT_EQ(ui.ui->messaggi.size(), 1u);
    EXPECT_EQ(ui.ui->messaggi[0].title, "ATTENZIONE");
    EXPECT_NE(ui.ui->messaggi[0].prompt.find("101"), std::string::npos);
    EXPECT_EQ(vCodRisultati[100], "ULTIMO");
    EXPECT_EQ(vCodRisultati[101], ""); // the code array is not written past the rows either
    // The next run may warn again.
    azzeraRisultati();
    EXPECT_EQ(nuovaRigaRisultati(101, "OLTRE"), nullptr);
    EXPECT_EQ(ui.ui->messaggi.size(), 2u);
}

// The selection forms start each run at row 0 without emptying the store
// first: every run that overflows still tells the user.
TEST(Risultati, EveryRunThatOverflowsIsToldSo)
{
    UiDiProva ui;
    azzeraRisultati();
    for (int run = 1; run <= 2; ++run) {
        for (int i = 0;; ++i)
            if (!nuovaRigaRisultati(i, "M" + std::to_string(i)))
                break;
        EXPECT_EQ(ui.ui->messaggi.size(), static_cast<std::size_t>(run));
    }
}
