// The check of the compressor polynomials that no command runs.
#include "chillers/frmrefrigeratoribase.h"

#include "frame/core/globals.h"
#include "support/programma.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

using chillers::frmRefrigeratoriBase;

// The nine-term capacity and power polynomials of the table's first
// compressor at every te -3..10 for every tc 30..50; the power's ninth
// coefficient is CA9, not A9. An empty table gives nothing.
TEST(ProvaPolinomiCompressore, EvaluatesTheFirstCompressorOverTheRange)
{
    TempFolder dir;
    copiaProgramma(dir.path());
    const std::string cartella = frame::percorsoApp;
    frame::percorsoApp = dir.path().string() + "/";
    {
        const auto db = frame::apriDatabase("Refrigeratori.mdb");
        db.execute("DELETE FROM Compressori");
        db.execute("INSERT INTO Compressori (Cod, tipoCalcolo, C1, C2, C3, C4, C5, C6, C7, C8, C9, A1, A4, A6, A9, CA9) "
                   "VALUES ('PROVA', 'STD', 10, 0.5, 0.01, -0.1, 0.002, 0.003, 0.0001, -0.0002, 0.001, "
                   "2, 0.05, 0.01, 99, 0.0001)");
    }
    float te = 0, tc = 0;
    const auto punti = frmRefrigeratoriBase::provaPolinomiCompressore(te, tc);
    ASSERT_EQ(punti.size(), 21u * 14u);
    EXPECT_EQ(te, 10);
    EXPECT_EQ(tc, 50);
    EXPECT_EQ(punti.front().te, -3);
    EXPECT_EQ(punti.front().tc, 30);
    EXPECT_EQ(punti[14].te, -3); // tc is the outer loop
    EXPECT_EQ(punti[14].tc, 31);
    // te 2, tc 40, worked by hand from the coefficients above.
    const auto& p = punti[(40 - 30) * 14 + (2 + 3)];
    ASSERT_EQ(p.te, 2);
    ASSERT_EQ(p.tc, 40);
    const double resa = 10 + 0.5 * 2 + 0.01 * 4 - 0.1 * 40 + 0.002 * 1600 + 0.003 * 80 + 0.0001 * 4 * 40 -
                        0.0002 * 2 * 1600 + 0.001 * 4 * 1600;
    EXPECT_NEAR(p.resa, resa, 1e-4);
    EXPECT_NEAR(p.potenza, 2 + 0.05 * 40 + 0.01 * 80 + 0.0001 * 4 * 1600, 1e-5);

    {
        const auto db = frame::apriDatabase("Refrigeratori.mdb");
        db.execute("DELETE FROM Compressori");
    }
    te = tc = -1;
    EXPECT_TRUE(frmRefrigeratoriBase::provaPolinomiCompressore(te, tc).empty());
    EXPECT_EQ(te, -1);
    frame::percorsoApp = cartella;
}
