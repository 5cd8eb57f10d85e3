// Every balance of the chiller catalogue against a reference solver on the
// same components: wherever a plain nested bisection of the compressors
// against the unit's exchangers finds a balance point inside the model's
// limits, the engine lists the model at that point; wherever the engine lists
// a model, the reference finds the balance there. The models are rated with
// their correction factors at 1, so that the figures compare whatever the
// catalogue's calibration holds.
#include "catalogochiller.h"
#include "engine/bilanciochiller.h"
#include "engine/calcolochiller.h"
#include "engine/calcolomotocond.h"
#include "engine/calcolopdc.h"
#include "engine/calcolorecupero.h"
#include "engine/caricabatterie.h"
#include "engine/valutascambiatori.h"
#include "exchangers/coildx.h"
#include "exchangers/datibatteria.h"
#include "exchangers/newcoils.h"
#include "fakeui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

using namespace engine;
using platform::dao::Recordset;

namespace {

using Lato = std::function<double(double TE, double TC)>;

// Root of f, monotone on [a, b], by halving to a thousandth of a kelvin;
// nothing when f keeps its sign over the bracket.
std::optional<double> bisezione(const std::function<double(double)>& f, double a, double b)
{
    // A side its exchangers cannot rate at an end of the bracket (NaN)
    // starts where they can.
    while (a < b && std::isnan(f(a)))
        a += 0.01;
    while (a < b && std::isnan(f(b)))
        b -= 0.01;
    if (!(a < b))
        return std::nullopt;
    const double fa = f(a), fb = f(b);
    if ((fa > 0) == (fb > 0))
        return std::nullopt;
    while (b - a > 1e-3)
        ((f((a + b) / 2) > 0) == (fa > 0) ? a : b) = (a + b) / 2;
    return (a + b) / 2;
}

// Exchangers that give nothing cannot be rated at that point: NaN.
double nonValutato(double resa) { return resa > 0 ? resa : std::nan(""); }

// A balance point found by the reference, with what each side still lacks.
struct Punto {
    double te = 0, tc = 0;
};

// The limits of the rating in force.
struct Campo {
    double teMin, teMax, tcMin, tcMax;
};

// What the reference needs of one kind of balance: the evaporating side's
// imbalance (compressors minus evaporating exchangers, rising with TE) and
// the condensing side's (compressors' heat minus condensing exchangers,
// falling with TC); a side given by the customer has no function and its
// temperature is fixed.
struct Bilancio {
    Lato evap, cond;
    std::optional<double> teDato, tcDato;
};

// The nested bisection: TE balanced for each TC (at the end of its range
// where it has no balance), TC bisected on the condensing side; the point
// counts only where both sides balance within a fraction of the tolerance
// the engine keeps (a tenth of it).
std::optional<Punto> riferimento(const Bilancio& b, const Campo& c, double tol)
{
    const auto teDi = [&](double tc) -> double {
        if (b.teDato)
            return *b.teDato;
        if (auto te = bisezione([&](double te) { return b.evap(te, tc); }, c.teMin, c.teMax))
            return *te;
        return b.evap(c.teMin, tc) > 0 ? c.teMin : c.teMax;
    };
    Punto p;
    if (b.tcDato) {
        p.tc = *b.tcDato;
    } else {
        const auto tc = bisezione([&](double tc) { return -b.cond(teDi(tc), tc); }, c.tcMin, c.tcMax);
        if (!tc)
            return std::nullopt;
        p.tc = *tc;
    }
    p.te = teDi(p.tc);
    if (b.evap && std::fabs(b.evap(p.te, p.tc)) > tol)
        return std::nullopt;
    if (b.cond && std::fabs(b.cond(p.te, p.tc)) > tol)
        return std::nullopt;
    return p;
}

// One rating by the engine: capacity (0 = none) and its temperatures.
struct Esito {
    double q = 0, te = 0, tc = 0;
};

// The fouling at which the condenser-side curves give 1.
constexpr double rfCond = 0.44e-4;

struct BilanciInGriglia : ::testing::Test {
    CatalogoChiller cat;
    UiDiProva ui;
    const platform::dao::Database& db = frame::dbRefrigeratori;
    int confronti = 0, trovati = 0;

    // The row with its correction factors at 1.
    static std::unique_ptr<RigaProva> senzaFattori(const std::string& cod)
    {
        std::map<std::string, platform::dao::Value> uno;
        for (const char* k : {"kCorrPf", "kCorrPa", "kCorrPt", "kCorrPat", "kCorrPtr", "kCorrdpEvap", "kCorrdpCond"})
            uno[k] = 1.0;
        return std::make_unique<RigaProva>(cod, uno);
    }

    static Campo campo() { return {TevMin, TevMax, TcMin, TcMax}; }

    // Compares engine and reference at one condition: `resa` gives the
    // reference's capacity at its point; `teMax`, `tcMin` the physical edge
    // of the exchangers (the evaporating side at least 1 K below its source,
    // the condensing side above its sink) that the search keeps to.
    void confronta(const std::string& caso, const Recordset& riga, const Bilancio& b, double teMax, double tcMin,
                   const std::function<double(const Punto&)>& resa, const Esito& e)
    {
        SCOPED_TRACE(caso);
        const ModelloChiller m(riga, 0.01);
        Campo c = campo();
        c.teMax = std::min(c.teMax, teMax);
        c.tcMin = std::max(c.tcMin, tcMin);
        const auto p = riferimento(b, c, m.tolFinale(0) / 10);
        ++confronti;
        // A point within a few hundredths of a kelvin of a limit may fall
        // either side of it.
        const auto alMargine = [&](const Punto& q) {
            const auto vicino = [](double t, double l) { return std::fabs(t - l) < 0.05; };
            return (!b.teDato && (vicino(q.te, c.teMin) || vicino(q.te, c.teMax))) ||
                   (!b.tcDato && (vicino(q.tc, c.tcMin) || vicino(q.tc, c.tcMax)));
        };
        if (p && alMargine(*p))
            return;
        if (!p) {
            EXPECT_EQ(e.q, 0) << "the engine lists a point the reference does not find: TE " << e.te << " TC "
                              << e.tc;
            return;
        }
        ++trovati;
        const double q = resa(*p);
        EXPECT_NEAR(e.q, q, m.tolFinale(q)) << "reference TE " << p->te << " TC " << p->tc << "; engine TE " << e.te
                                            << " TC " << e.tc;
        if (e.q > 0) {
            EXPECT_NEAR(e.te, p->te, 0.25);
            EXPECT_NEAR(e.tc, p->tc, 0.25);
        }
    }
};

std::string condizioni(std::initializer_list<double> v)
{
    std::string s;
    for (const double x : v)
        s += (s.empty() ? "" : " / ") + std::to_string(x).substr(0, std::to_string(x).find('.') + 2);
    return s;
}

// The air-to-water heat pump in heating: outdoor air -10 to 15 °C, water out
// 30 to 50 °C, 5 K rise (the series ORP, R407C).
TEST_F(BilanciInGriglia, AirToWaterHeatPumpInHeating)
{
    for (auto serie = CatalogoChiller::serie("ORP"); !serie.eof(); serie.moveNext()) {
        const auto r = senzaFattori(frame::leggiCampoTesto(serie, "Cod"));
        const Recordset& riga = r->rs;
        const ModelloChiller m(riga, 0.001);
        Compressori comp(db, riga);
        const Scambiatori utenza = scambiatoriEvap(riga);
        const BatterieEsterne esterne(riga);
        const double aria = frame::leggiCampoNumero(riga, "PortataAria") * 3600.0 / esterne.totale();
        for (const double ta : {-10.0, -5.0, 0.0, 7.0, 11.0, 15.0}) {
            for (const double twOut : {30.0, 35.0, 40.0, 45.0, 50.0}) {
                const double twIn = twOut - 5;
                CatalogoChiller::impostaLimitiInv(riga);
                Esito e;
                double tIn = twIn, pa = 0, qw = 0, dpw = 0;
                e.q = calcoloPdcAriaAcqua(db, riga, "ORP", 0, rfCond, ta, 87, tIn, twOut, e.te, e.tc, pa, qw, dpw);
                esterne.valuta(ta - 8, twOut + 6, ta, 87, aria, m.refrigerante, true);
                const CoilDbAperto coilDb;
                Bilancio b;
                b.evap = [&](double te, double tc) {
                    double p = 0;
                    return comp.resa(te, tc, p) -
                           nonValutato(esterne.valuta(te, tc, ta, 87, aria, m.refrigerante, false));
                };
                b.cond = [&](double te, double tc) {
                    double p = 0;
                    const double pc = comp.resa(te, tc, p);
                    return pc + p -
                           nonValutato(valutaEvaporatoriPdc(utenza, m.refrigerante, te, tc, twIn, twOut, 2, 0).resa);
                };
                confronta(m.modello + " air / water out " + condizioni({ta, twOut}), riga, b, ta - 1, twOut + 1,
                          [&](const Punto& p) {
                              double pa = 0;
                              return comp.resa(p.te, p.tc, pa) + pa;
                          },
                          e);
            }
        }
    }
    EXPECT_GT(trovati, confronti / 2);
    EXPECT_TRUE(ui.ui->messaggi.empty());
}

} // namespace
