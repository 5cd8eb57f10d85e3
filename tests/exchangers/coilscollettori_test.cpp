// The water headers of the physical coil model and the header quotes of the
// coil geometry class.
#include "coilfixture.h"
#include "frame/core/readers.h"

#include <cmath>

using namespace exchangers;

namespace {

constexpr double pi = 22.0 / 7.0; // as the coil data take it

// Water at 10 °C.
constexpr double densita = 999.7, viscosita = 1.306e-3;

// The water flow l/h that gives Reynolds number `re` in each of n pipes of Dc mm.
double portataPerReynolds(double re, double Dc, int n)
{
    const double v = re * viscosita / (densita * Dc / 1000);
    return v * n * (Dc / 2000) * (Dc / 2000) * pi * 3600 * 1000;
}

} // namespace

using CoilsCollettoriTest = CoilTest;

// Laminar flow follows Hagen-Poiseuille, turbulent flow in a smooth header
// the Blasius law: the header's friction is the largest of the laws, and
// those two are the largest at these Reynolds numbers.
TEST_F(CoilsCollettoriTest, WaterHeaderDropFollowsTheFrictionLaws)
{
    cls_Coils c;
    c.dw = densita;
    c.mw = viscosita;
    c.Altezza = 650; // with the connections, 0.8 m of header
    const double L = 0.8;
    const struct {
        double re, Dc;
        int n;
        bool laminare;
    } casi[] = {{500, 22, 1, true}, {800, 35, 2, true}, {20000, 35, 1, false}, {10000, 35, 2, false},
                {40000, 54, 1, false}};
    for (const auto& k : casi) {
        c.qw = static_cast<Single>(portataPerReynolds(k.re, k.Dc, k.n));
        const double v = k.re * viscosita / (densita * k.Dc / 1000);
        const double D = k.Dc / 1000;
        const double atteso = k.laminare ? 32 * viscosita * L * v / (D * D)
                                         : 0.3164 * std::pow(k.re, -0.25) * L / D * densita * v * v / 2;
        SCOPED_TRACE(k.re);
        EXPECT_NEAR(c.get_dpCollettore(static_cast<Single>(k.Dc), static_cast<Integer>(k.n)) * 1000 / atteso, 1, 2e-3);
    }
    // No pipes, no flow or no fluid: no drop (and no division by zero).
    EXPECT_EQ(c.get_dpCollettore(35, 0), 0);
    EXPECT_EQ(c.get_dpCollettore(0, 1), 0);
    c.mw = 0;
    EXPECT_EQ(c.get_dpCollettore(35, 1), 0);
}

// The quotes of a coil come from the smallest height class that holds it,
// for its own geometry and type only; the depth quote is the geometry's.
TEST_F(CoilsCollettoriTest, QuotesOfTheSmallestHeightClassThatHoldsTheCoil)
{
    auto c = coil("BAF", "20", 4, 8, 1000, 700, 2.1F, 0.3F);
    auto& g = c->Geometria;
    const struct {
        const char* tipo;
        float altezza;
        bool trovata;
        const char* G;
        float KK, AD, RN;
    } casi[] = {
        {"BAF", 700, true, "2''", 60, 725, 30},   // class 750
        {"BAF", 750, true, "2''", 60, 725, 30},   // exactly its class
        {"BAC", 301, true, "1\u00bd''", 48, 425, 18}, // class 450
        {"BAC", 1600, false, "0", 0, 0, 0},      // taller than every class
        {"BED", 300, false, "0", 0, 0, 0},       // no quotes for the type
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(std::string(k.tipo) + " " + std::to_string(k.altezza));
        EXPECT_EQ(g.get_QuoteBatteria(k.tipo, k.altezza, 0), k.trovata);
        EXPECT_EQ(g.G, k.G);
        EXPECT_EQ(g.KK, k.KK);
        EXPECT_EQ(g.AD, k.AD);
        EXPECT_EQ(g.RN, k.RN);
        // (4 - 1) x 21.65 + 22 + 40 = 126.95, raised to 130.
        EXPECT_EQ(g.RT, k.trovata ? 130 : 0);
    }
    auto altra = coil("BAF", "52", 4, 8, 1000, 700, 2.1F, 0.3F); // a geometry without quotes
    EXPECT_FALSE(altra->Geometria.get_QuoteBatteria("BAF", 300, 0));
}

// Every class feeds its circuits at the tube velocity through headers whose
// water keeps within the header velocity: the basis of the sample quotes.
TEST_F(CoilsCollettoriTest, EveryQuotedHeaderCarriesItsCircuits)
{
    const auto db = frame::apriDatabase("coils.mdb");
    auto rs = db.openQuery("SELECT q.*, p.Di, p.PTubi FROM QuoteBatterie q JOIN ParametriBatterie p "
                           "ON p.Geometria = q.Geometria");
    int righe = 0;
    for (; !rs.eof(); rs.moveNext(), ++righe) {
        const double di = frame::leggiCampoNumero(rs, "Di"), passo = frame::leggiCampoNumero(rs, "PTubi");
        const double h = frame::leggiCampoNumero(rs, "AltezzaMax"), kk = frame::leggiCampoNumero(rs, "KK");
        const double rn = frame::leggiCampoNumero(rs, "RN"), kd = frame::leggiCampoNumero(rs, "KD");
        const double parete = kk < 48 ? 1.0 : kk < 76 ? 1.5 : kk < 100 ? 2.0 : 2.5;
        const double interno = kk - 2 * parete;
        SCOPED_TRACE(frame::leggiCampoTesto(rs, "Geometria") + " " + std::to_string(h));
        EXPECT_EQ(rn, std::floor(h / passo));
        EXPECT_NEAR(frame::leggiCampoNumero(rs, "AD"), (rn - 1) * passo, 0.01);
        EXPECT_NEAR(kd, (interno / 2000) * (interno / 2000) * pi * 1.2 * 3600, 0.01);
        EXPECT_LE(rn * (di / 2000) * (di / 2000) * pi * 1.5 * 3600, kd);
    }
    EXPECT_EQ(righe, 48);
}
