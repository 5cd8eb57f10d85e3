// Direct-expansion and condensing coils: the main road of each type, the row
// and circuit searches, and the shipped catalogue coils at their design point.
#include "coilfixture.h"
#include "exchangers/coildx.h"
#include "exchangers/newcoils.h"
#include "frame/core/readers.h"
#include "support/tempfolder.h"

#include <filesystem>

using namespace exchangers;

namespace {

struct Punto {
    double qAria, tAin, urIn, tRefr;
};

} // namespace

TEST_F(CoilTest, EvaporatorCapacityRisesWithAirFlowAndTemperatureDifference)
{
    // Each row raises the air flow or the air-to-refrigerant difference of the one before.
    const Punto punti[] = {{1500, 24, 50, 7}, {2300, 24, 50, 7}, {3000, 24, 50, 7}, {3000, 27, 50, 7}, {3000, 27, 50, 3}};
    double precedente = 0;
    for (const auto& p : punti) {
        auto& b = comePrincipale(evaporatore(p.qAria, p.tAin, p.urIn, p.tRefr));
        calcolaBatteria(b);
        SCOPED_TRACE(testing::Message() << p.qAria << " m3/h " << p.tAin << " C Te " << p.tRefr);
        EXPECT_GT(b.Qt, precedente);
        EXPECT_GE(b.Qt, b.Qs);
        EXPECT_LT(b.Taout, p.tAin);
        EXPECT_GT(b.Taout, p.tRefr);
        EXPECT_GT(b.qRefr, 0);
        EXPECT_GT(b.dpAria, 0);
        EXPECT_EQ(b.MaxDp, 150); // the driver's default stays in the record
        precedente = b.Qt;
    }
}

TEST_F(CoilTest, WetEvaporatorRemovesMoisture)
{
    auto& b = comePrincipale(evaporatore(2300, 27, 50, 5));
    calcolaBatteria(b);
    EXPECT_LT(b.Xout, b.Xin);
    EXPECT_LT(b.Qs, b.Qt);
    EXPECT_LE(b.URout, 100);
    EXPECT_LT(b.Hout, b.Hin);
}

TEST_F(CoilTest, EvaporatorGivesNothingWithAirBarelyAboveEvaporation)
{
    auto& b = comePrincipale(evaporatore(2300, 8, 50, 7));
    calcolaBatteria(b);
    EXPECT_EQ(b.Qt, 0);
}

TEST_F(CoilTest, EvaporatorWithoutSuperheatUsesSaturatedEffect)
{
    auto& conSurr = comePrincipale(evaporatore(2300, 24, 50, 7));
    calcolaBatteria(conSurr);
    const double qtConSurr = conSurr.Qt;
    auto& senza = comePrincipale(evaporatore(2300, 24, 50, 7));
    senza.TSurr = nonDato;
    calcolaBatteria(senza);
    EXPECT_EQ(deltaSurriscaldamento, 4);
    EXPECT_GT(senza.Qt, 0);
    EXPECT_NE(senza.Qt, qtConSurr);
}

TEST_F(CoilTest, EvaporatorSearchesReachTheirTargets)
{
    // Rows searched for 7 kW: the first row count that reaches it.
    auto& righe = comePrincipale(evaporatore(2300, 24, 50, 7));
    righe.NRanghi = 0;
    righe.Qt = 7;
    calcolaBatteria(righe);
    EXPECT_GE(righe.Qt, 7000);
    EXPECT_GT(righe.NRanghi, 0);
    const Integer trovati = righe.NRanghi;
    auto& meno = comePrincipale(evaporatore(2300, 24, 50, 7));
    meno.NRanghi = static_cast<Integer>(trovati - 1);
    meno.NCircuiti = 0;
    calcolaBatteria(meno);
    EXPECT_LT(meno.Qt, 7000);

    // Circuits searched: the refrigerant drop within MaxDp.
    auto& circuiti = comePrincipale(evaporatore(3000, 27, 50, 7));
    circuiti.NCircuiti = 0;
    circuiti.MaxDp = 20;
    calcolaBatteria(circuiti);
    EXPECT_GT(circuiti.NCircuiti, 0);
    EXPECT_GT(circuiti.Qt, 0);
    EXPECT_LE(circuiti.dpRefr, 20);
}

TEST_F(CoilTest, CondenserCapacityRisesWithAirFlowAndTemperatureDifference)
{
    const Punto punti[] = {{3000, 35, 40, 50}, {5000, 35, 40, 50}, {7000, 35, 40, 50}, {7000, 30, 40, 50},
                           {7000, 30, 40, 55}};
    double precedente = 0;
    for (const auto& p : punti) {
        auto& b = comePrincipale(condensatore(p.qAria, p.tAin, p.tRefr));
        calcolaBatteria(b);
        SCOPED_TRACE(testing::Message() << p.qAria << " m3/h " << p.tAin << " C Tc " << p.tRefr);
        EXPECT_GT(b.Qt, precedente);
        EXPECT_EQ(b.Qs, b.Qt); // no latent load on a condenser
        EXPECT_GT(b.Taout, p.tAin);
        EXPECT_LT(b.Taout, p.tRefr);
        EXPECT_EQ(b.MaxDp, 30);
        precedente = b.Qt;
    }
}

TEST_F(CoilTest, CondenserWithoutAirFlowRatesAtThreeMetresPerSecond)
{
    auto& b = comePrincipale(condensatore(0, 35, 50));
    b.Va = 0;
    calcolaBatteria(b);
    EXPECT_EQ(b.Va, 3);
    EXPECT_GT(b.qAria, 0);
    EXPECT_GT(b.Qt, 0);
}

TEST_F(CoilTest, CondenserRowSearchReachesTargetCapacity)
{
    auto& b = comePrincipale(condensatore(7000, 35, 50));
    b.NRanghi = 0;
    b.Qt = 12;
    calcolaBatteria(b);
    EXPECT_GE(b.Qt, 12000);
    EXPECT_GT(b.NRanghi, 0);
    EXPECT_LE(b.NRanghi, 12);
    EXPECT_NE(b.NRanghi, 7);
}

// Rows searched with neither a target capacity nor an outlet air above the
// inlet: no smaller coil reaches half of that reference, so the search ends at 12 rows.
TEST_F(CoilTest, CondenserRowSearchWithoutAReachableTargetEndsAtTwelveRows)
{
    auto& b = comePrincipale(condensatore(7000, 35, 50));
    b.NRanghi = 0;
    b.Qt = 0;
    b.Taout = nonDato;
    calcolaBatteria(b);
    EXPECT_EQ(b.NRanghi, 12);
    EXPECT_GT(b.Qt, 0);
}

// Every catalogue coil of the packaged air conditioners, at the design point
// its description names: indoor coils about their size's capacity, outdoor
// coils about 1.3 times it.
TEST_F(CoilTest, CatalogueCoilsMatchTheirUnitSizes)
{
    auto db = frame::apriDatabase("Refrigeratori.mdb");
    auto rs = db.openQuery("SELECT * FROM Batterie WHERE Cod LIKE ? OR Cod LIKE ? ORDER BY Cod", {"BED%", "BCC%"});
    int coils = 0;
    for (; !rs.eof(); rs.moveNext(), ++coils) {
        const std::string cod = frame::leggiCampoTesto(rs, "Cod");
        const std::string descr = frame::leggiCampoTesto(rs, "Descrizione");
        const double kw = std::stod(cod.substr(3));
        const double qAria = std::stod(descr.substr(descr.rfind(", ") + 2));
        const bool interna = cod.rfind("BED", 0) == 0;
        DatiBatteria b = interna ? evaporatore(qAria, 24, 50, 7) : condensatore(qAria, 35, 50);
        b.NRanghi = static_cast<Integer>(frame::leggiCampoNumero(rs, "NumRanghi"));
        b.NCircuiti = static_cast<Integer>(frame::leggiCampoNumero(rs, "Alim"));
        b.Geometria = frame::leggiCampoTesto(rs, "Geom");
        b.Lunghezza = static_cast<Integer>(frame::leggiCampoNumero(rs, "A"));
        b.Altezza = static_cast<Integer>(frame::leggiCampoNumero(rs, "B"));
        b.PassoAlette = frame::leggiCampoNumero(rs, "PassoAlette");
        auto& m = comePrincipale(b);
        calcolaBatteria(m);
        const double atteso = interna ? kw : 1.3 * kw;
        EXPECT_NEAR(m.Qt / 1000, atteso, 0.25 * atteso) << cod;
        EXPECT_LT(m.dpAria, 120) << cod;
    }
    EXPECT_GE(coils, 20);
}

// The rating keeps the material rows it read, but a row written since is read
// as it now stands.
TEST_F(CoilTest, AMaterialRowWrittenSinceIsReadAsItNowStands)
{
    TempFolder dir;
    for (const char* f : {"coils.db", "Refrigeranti.db", "fluidi.db"})
        std::filesystem::copy_file(std::filesystem::path(ORVISEL_APP_DIR) / f, dir.path() / f);
    const std::string percorso = frame::percorsoApp;
    frame::percorsoApp = dir.path().string() + "/";
    auto& b = comePrincipale(evaporatore(2300, 24, 50, 7));
    calcolaBatteria(b);
    const double prima = b.Qt;
    calcolaBatteria(comePrincipale(evaporatore(2300, 24, 50, 7)));
    EXPECT_EQ(Batteria.Qt, prima);
    frame::apriDatabase("coils.mdb").execute("UPDATE Materiali SET K = 5 WHERE Codice = 'Al'"); // fins of steel-like conductivity
    calcolaBatteria(comePrincipale(evaporatore(2300, 24, 50, 7)));
    EXPECT_LT(Batteria.Qt, prima * 0.95);
    frame::percorsoApp = percorso;
}
