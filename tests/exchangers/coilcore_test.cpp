// The coil model's shared pieces: circuit rule and counts, effectiveness,
// wet factor, pressure drops, geometry loading, and the records it refuses.
#include "coilfixture.h"
#include "exchangers/coilcore.h"
#include "exchangers/coildp.h"
#include "exchangers/coildx.h"
#include "exchangers/newcoils.h"
#include "support/tempfolder.h"

#include <cmath>
#include <filesystem>

using namespace exchangers;

namespace {

// Opens the coil database as a balance does, on the first geometry row.
struct DatabaseBatterieAperto {
    DatabaseBatterieAperto()
    {
        dbNewCoils = frame::apriDatabase("coils.mdb");
        rsParametriBatterie = dbNewCoils.openTable("ParametriBatterie");
        rsParametriBatterie.setIndex("Primarykey");
        rsMateriali = dbNewCoils.openTable("Materiali");
        rsMateriali.setIndex("Primarykey");
    }
    ~DatabaseBatterieAperto()
    {
        rsParametriBatterie.close();
        rsMateriali.close();
        dbNewCoils.close();
    }
};

} // namespace

TEST(CalcolaCircuiti, CountsForATargetOfTubesPerCircuit)
{
    struct Caso {
        int ranghi, tubi, tubiCircuito, circuiti;
    } casi[] = {{8, 10, 4, 20}, {4, 13, 2, 26}, {3, 5, 4, 3}, {1, 3, 4, 4}, {2, 10, 0, 20}};
    for (const auto& c : casi)
        EXPECT_EQ(calcolaCircuiti(c.ranghi, c.tubi, c.tubiCircuito), c.circuiti)
            << c.ranghi << "x" << c.tubi << " / " << c.tubiCircuito;
}

TEST(VerificaCircuiti, RuleOfEachGeometry)
{
    struct Caso {
        const char* geometria;
        const char* tipo;
        int ranghi, tubi, circuiti, attesi;
    } casi[] = {
        {"36", "BFA", 3, 20, 40, 20}, {"20", "BFA", 8, 10, 40, 20}, {"20", "BCV", 8, 10, 40, 40},
        {"52", "BFA", 6, 10, 40, 40}, {"52", "BFA", 12, 10, 30, 20}, {"20", "BFA", 4, 10, 40, 40},
        {"99", "BFA", 12, 10, 120, 120},
    };
    for (const auto& c : casi) {
        DatiBatteria b;
        b.Geometria = c.geometria;
        b.tipo = c.tipo;
        b.NRanghi = static_cast<Integer>(c.ranghi);
        b.NTubi = static_cast<Integer>(c.tubi);
        b.NCircuiti = static_cast<Integer>(c.circuiti);
        b.Qt = 1000;
        circuitiCambiati = 0;
        const bool accettato = verificaCircuiti(b);
        EXPECT_EQ(b.NCircuiti, c.attesi) << c.geometria << " " << c.ranghi << " rows";
        EXPECT_EQ(accettato, c.attesi == c.circuiti) << c.geometria;
        EXPECT_EQ(circuitiCambiati != 0, c.attesi != c.circuiti) << c.geometria;
    }
}

TEST(Efficienza, CounterFlowAndItsLimitAtEqualCapacityRates)
{
    EXPECT_NEAR(efficienzaControcorrente(1.0, 0.5), (1 - std::exp(-0.5)) / (1 - 0.5 * std::exp(-0.5)), 1e-12);
    EXPECT_DOUBLE_EQ(efficienzaControcorrente(2.0, 1.0), 2.0 / 3.0);
    EXPECT_NEAR(efficienzaControcorrente(2.0, 1.0 - 1e-7), 2.0 / 3.0, 1e-6); // continuous at the limit
}

TEST(FattoreUmido, MoistureRemovedOrNot)
{
    double xOut = 0.008;
    EXPECT_FLOAT_EQ(fattoreUmido(0.010, xOut), 0.986f);
    xOut = 0.011;
    EXPECT_EQ(fattoreUmido(0.010, xOut), 1.0f);
    EXPECT_EQ(xOut, 0.010);
}

TEST_F(CoilTest, AirDropUsesTheRatedCoilsOwnWetFactor)
{
    DatabaseBatterieAperto db;
    rsParametriBatterie.seek("=", {"20"});
    Batteria.Qt = 1000; // a main record that removed much moisture
    Batteria.Qs = 500;
    const Single secca = getDpAria(4, 2.5, 2.1, 0, 0);
    EXPECT_GT(secca, 0);
    EXPECT_FLOAT_EQ(getDpAria(4, 2.5, 2.1, 1000, 1000), secca);
    EXPECT_FLOAT_EQ(getDpAria(4, 2.5, 2.1, 1000, 800), 1.2f * secca);
    EXPECT_FLOAT_EQ(getDpAria(4, 2.5, 4.2, 0, 0), secca / 2);
}

TEST_F(CoilTest, WaterDropOfTheTubes)
{
    DiCorrente = 8.92;
    properties::caricaFluido(0);
    double l = 0;
    properties::getProprietaFluido(10, l, properties::cpFluido, properties::densitaFluido, properties::viscositaFluido);
    EXPECT_EQ(getDpAcquaBatteria(1000, 10, 1, 4, 800, 2), 10000); // more circuits than tubes
    EXPECT_EQ(getDpAcquaBatteria(1000, 10, 4, 0, 800, 10), 10000);
    const Single corti = getDpAcquaBatteria(1500, 10, 4, 8, 800, 13);
    const Single lunghi = getDpAcquaBatteria(1500, 10, 4, 4, 800, 13);
    EXPECT_GT(corti, 0);
    EXPECT_GT(lunghi, 4 * corti); // twice the velocity over twice the length
}

TEST_F(CoilTest, LoaderCoefficientsComeFromTheCoilsOwnGeometry)
{
    DatabaseBatterieAperto db; // on the first row, geometry "20"
    Batteria.Refrigerante = "R410A";
    caricaCoeffBatteria("32", tipoBED);
    EXPECT_FLOAT_EQ(getDi(), 11.9f);
    EXPECT_FLOAT_EQ(getPassoTubi(), 31.75f);
    EXPECT_FLOAT_EQ(FCorr, 0.9f);
    Batteria.Refrigerante = "R717";
    caricaCoeffBatteria("20", tipoBCC);
    EXPECT_FLOAT_EQ(FCorr, 0.95f * 1.16f);
    EXPECT_FLOAT_EQ(getDi(), 8.92f);
}

// The fins' efficiency falls as the air-side coefficient grows, over the
// whole range and on every geometry; the fifth-degree fit it replaced turned
// down past x = 1.34 and, floored by a constant, rose again. A fin wet only
// near its root lies between the dry fin and the wholly wet one, without a
// step: the dry fin where the root just reaches the dew point, the wet fin
// (its coefficient times the saturation slope) once the tip is below it too.
TEST_F(CoilTest, FinEfficiencyFallsAsTheCoefficientGrowsAndAPartlyWetFinLiesBetween)
{
    DatabaseBatterieAperto db;
    const Single kPrima = kAlette;
    kAlette = 204; // aluminium
    for (const char* geometria : {"20", "32", "52"}) {
        SCOPED_TRACE(geometria);
        caricaCoeffBatteria(geometria, tipoBFA);
        rsParametriBatterie.seek("=", {geometria});
        const double sp = geometria[0] == '2' ? 0.12 : 0.15;
        double prima = 1;
        for (double alfa = 1; alfa < 5000; alfa *= 1.01) {
            const double eta = efficienzaAletta(alfa, sp);
            EXPECT_LT(eta, prima) << alfa << " W/m²K";
            EXPECT_GT(eta, 0) << alfa << " W/m²K";
            prima = eta;
        }
        for (const double alfa : {40.0, 80.0, 150.0}) {
            for (const double beta : {1.5, 2.5, 3.5}) {
                const double secca = efficienzaAletta(alfa, sp), bagnata = efficienzaAletta(alfa * beta, sp);
                EXPECT_DOUBLE_EQ(efficienzaAlettaUmida(alfa, beta, 1, sp), secca);
                EXPECT_DOUBLE_EQ(efficienzaAlettaUmida(alfa, beta, 0.01, sp), bagnata);
                double precedente = secca;
                for (int i = 999; i >= 1; --i) {
                    const double eta = efficienzaAlettaUmida(alfa, beta, i / 1000.0, sp);
                    EXPECT_LE(eta, precedente + 1e-12) << alfa << " " << beta << " " << i;
                    EXPECT_LE(precedente - eta, 0.002) << alfa << " " << beta << " " << i;
                    EXPECT_GE(eta, bagnata - 1e-12);
                    precedente = eta;
                }
            }
        }
    }
    kAlette = kPrima;
}

TEST_F(CoilTest, SpTuboSetsTheOuterDiameter)
{
    auto& b = comePrincipale(evaporatore(2300, 24, 50, 7));
    b.spTubo = 0.5;
    calcolaBatteria(b);
    EXPECT_FLOAT_EQ(getDe(), 8.92f + 1.0f);
}

TEST_F(CoilTest, RecordsThatCannotBeRatedGiveNoResult)
{
    struct Caso {
        const char* nome;
        void (*guasta)(DatiBatteria&);
    } casi[] = {
        {"unknown geometry", [](DatiBatteria& b) { b.Geometria = "XX"; }},
        {"zero fin pitch", [](DatiBatteria& b) { b.PassoAlette = 0; }},
        {"fins thicker than their pitch", [](DatiBatteria& b) { b.spAlette = 3; }},
        {"zero length", [](DatiBatteria& b) { b.Lunghezza = 0; }},
        {"height below one tube", [](DatiBatteria& b) { b.Altezza = 5; }},
        {"no air", [](DatiBatteria& b) { b.qAria = 0; b.Va = 0; }},
        {"unknown fin material", [](DatiBatteria& b) { b.matAlette = "Zz"; }},
    };
    for (const auto& c : casi) {
        auto b = evaporatore(2300, 24, 50, 7);
        c.guasta(b);
        auto& m = comePrincipale(b);
        m.Qt = 5000; // a stale capacity must not survive
        m.Qs = 4000;
        calcolaBatteria(m);
        EXPECT_EQ(m.Qt, 0) << c.nome;
        EXPECT_EQ(m.Qs, 0) << c.nome;
    }
}

TEST_F(CoilTest, ZeroCirculationFactorCountsAsOne)
{
    auto& uno = comePrincipale(evaporatore(2300, 24, 50, 7));
    calcolaBatteria(uno);
    const double qt = uno.Qt;
    auto& zero = comePrincipale(evaporatore(2300, 24, 50, 7));
    zero.nCircolazione = 0;
    calcolaBatteria(zero);
    EXPECT_EQ(zero.nCircolazione, 1);
    EXPECT_DOUBLE_EQ(zero.Qt, qt);
}

TEST_F(CoilTest, PitchesFollowTheCurrentGeometryRow)
{
    DatabaseBatterieAperto db;
    struct Caso {
        const char* geometria;
        float tubi, ranghi;
    } casi[] = {{"20", 25, 21.65f}, {"32", 31.75f, 27.5f}, {"20", 25, 21.65f}, {"52", 50, 43.3f}};
    for (const auto& c : casi) {
        rsParametriBatterie.seek("=", {c.geometria});
        EXPECT_FLOAT_EQ(getPassoTubi(), c.tubi) << c.geometria;
        EXPECT_FLOAT_EQ(getPassoRanghi(), c.ranghi) << c.geometria;
    }
    rsParametriBatterie.seek("=", {"99"}); // no current row
    EXPECT_EQ(getPassoTubi(), 0);
}

// The row read is kept while the table stands: a write to it, under the
// same key, is read at the next look-up.
TEST_F(CoilTest, PitchesFollowAWriteToTheCurrentRow)
{
    TempFolder dir;
    std::filesystem::copy_file(ORVISEL_APP_DIR "/coils.db", dir.file("coils.db"));
    frame::percorsoApp = dir.path().string() + "/";
    {
        DatabaseBatterieAperto db;
        rsParametriBatterie.seek("=", {"20"});
        EXPECT_FLOAT_EQ(getPassoTubi(), 25);
        rsParametriBatterie.edit();
        rsParametriBatterie.set("PTubi", 26.0);
        rsParametriBatterie.update();
        rsParametriBatterie.seek("=", {"20"});
        EXPECT_FLOAT_EQ(getPassoTubi(), 26);
        EXPECT_FLOAT_EQ(getPassoRanghi(), 21.65f);
    }
    frame::percorsoApp = std::string(ORVISEL_APP_DIR) + "/";
}

TEST_F(CoilTest, DirectDriverRatesWithTheLoadedGeometry)
{
    // A balance: first rating through the entry, then direct calls on handles
    // it opened, with the loader's coefficients of the coil's own geometry.
    auto& b = comePrincipale(evaporatore(2300, 24, 50, 7));
    calcolaBatteria(b);
    const double qtEntrata = b.Qt;
    DatabaseBatterieAperto db;
    rsParametriBatterie.seek("=", {"36"}); // a balance may leave any row current
    caricaCoeffBatteria(b.Geometria, b.tipo);
    calcolaBED(b);
    EXPECT_NEAR(b.Qt, qtEntrata, 1e-6 * qtEntrata);
}
