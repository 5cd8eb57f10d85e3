// Every balance of the chiller catalogue against a reference solver on the
// same components: wherever a plain nested bisection of the compressors
// against the unit's exchangers finds a balance point inside the model's
// limits, the engine lists the model at that point; wherever the engine lists
// a model, the reference finds the balance there. The models are rated with
// their correction factors at 1, so that the figures compare whatever the
// catalogue's calibration holds.
#include "catalogochiller.h"
#include "engine/bilanciochiller.h"
#include "engine/calcolocdzacqua.h"
#include "engine/calcolocdzaria.h"
#include "engine/calcolocdzremota.h"
#include "engine/calcolochiller.h"
#include "engine/calcolomotocond.h"
#include "engine/calcolopdc.h"
#include "engine/calcolorecupero.h"
#include "engine/caricabatterie.h"
#include "engine/curvecorrezione.h"
#include "engine/valutascambiatori.h"
#include "exchangers/coildx.h"
#include "exchangers/datibatteria.h"
#include "exchangers/getkcorr.h"
#include "exchangers/newcoils.h"
#include "properties/psy.h"
#include "fakeui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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
// counts only where both sides balance within the tolerance the engine
// keeps.
std::optional<Punto> riferimento(const Bilancio& b, const Campo& c, double tol)
{
    const auto teDi = [&](double tc) -> double {
        if (b.teDato)
            return *b.teDato;
        if (auto te = bisezione([&](double te) { return b.evap(te, tc); }, c.teMin, c.teMax))
            return *te;
        return b.evap(c.teMin, tc) > 0 ? c.teMin : c.teMax;
    };
    const auto fuori = [](std::optional<double> t, double min, double max) { return t && (*t < min || *t > max); };
    if (fuori(b.teDato, c.teMin, c.teMax) || fuori(b.tcDato, c.tcMin, c.tcMax))
        return std::nullopt;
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

    // Every grid finds most of its points balanced, and says nothing.
    void TearDown() override
    {
        EXPECT_GT(trovati, confronti / 2);
        EXPECT_TRUE(ui.ui->messaggi.empty());
    }

    // The row with its correction factors at 1.
    static std::unique_ptr<RigaProva> senzaFattori(const std::string& cod)
    {
        std::map<std::string, platform::dao::Value> uno;
        for (const char* k : {"kCorrPf", "kCorrPa", "kCorrPt", "kCorrPat", "kCorrPtr", "kCorrdpEvap", "kCorrdpCond"})
            uno[k] = 1.0;
        return std::make_unique<RigaProva>(cod, uno);
    }

    static Campo campo() { return {TevMin, TevMax, TcMin, TcMax}; }

    // Compares engine and reference at one condition: `frazione` of PfNom is
    // the balance's tolerance; `resa` gives the reference's capacity at its
    // point; `teMax`, `tcMin` the physical edge
    // of the exchangers (the evaporating side at least 1 K below its source,
    // the condensing side above its sink) that the search keeps to.
    void confronta(const std::string& caso, const Recordset& riga, double frazione, const Bilancio& b, double teMax,
                   double tcMin, const std::function<double(const Punto&)>& resa, const Esito& e)
    {
        SCOPED_TRACE(caso);
        const ModelloChiller m(riga, frazione);
        Campo c = campo();
        c.teMax = std::min(c.teMax, teMax);
        c.tcMin = std::max(c.tcMin, tcMin);
        const auto p = riferimento(b, c, m.tolFinale(0));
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
        // The engine may list a point the reference's bisection stepped over
        // (a side whose figures jump), provided both sides close there.
        if (!p) {
            if (e.q > 0) {
                const double te = b.teDato ? *b.teDato : e.te, tc = b.tcDato ? *b.tcDato : e.tc;
                for (const Lato& lato : {b.evap, b.cond})
                    if (lato)
                        EXPECT_LT(std::fabs(lato(te, tc)), m.tolFinale(e.q))
                            << "the engine lists a point that does not balance: TE " << te << " TC " << tc;
            }
            return;
        }
        ++trovati;
        const double q = resa(*p);
        EXPECT_NEAR(e.q, q, m.tolFinale(q)) << "reference TE " << p->te << " TC " << p->tc << "; engine TE " << e.te
                                            << " TC " << e.tc;
        if (e.q > 0) {
            if (!std::isnan(e.te))
                EXPECT_NEAR(e.te, p->te, 0.25);
            EXPECT_NEAR(e.tc, p->tc, 0.25);
        }
    }

    // Where the engine lists a model, both sides close at its point within
    // the tolerance it keeps.
    void latiAlPunto(const std::string& caso, const Recordset& riga, const Bilancio& b, const Esito& e)
    {
        if (e.q <= 0)
            return;
        SCOPED_TRACE(caso);
        const ModelloChiller m(riga, 0.01);
        const double te = b.teDato ? *b.teDato : e.te, tc = b.tcDato ? *b.tcDato : e.tc;
        for (const Lato& lato : {b.evap, b.cond}) {
            if (lato) {
                EXPECT_LT(std::fabs(lato(te, tc)), m.tolFinale(e.q)) << "TE " << te << " TC " << tc;
            }
        }
    }

    void condizionatoriAria(const char* nome, const std::vector<std::pair<double, double>>& aria,
                            const std::vector<double>& esterna, bool aiLimiti = false);
    void condizionatoriAcqua(const char* nome, const std::vector<std::pair<double, double>>& aria,
                             const std::vector<std::pair<double, double>>& acqua);

    // Each model of the series, with its factors at 1.
    template <class F>
    static void perModello(const char* serie, F&& f)
    {
        for (auto s = CatalogoChiller::serie(serie); !s.eof(); s.moveNext()) {
            const auto r = senzaFattori(frame::leggiCampoTesto(s, "Cod"));
            f(r->rs);
        }
    }
};

// What the compressors give at a point: their capacity, or their heat.
double frigorifera(Compressori& c, const Punto& p)
{
    double pa = 0;
    return c.resa(p.te, p.tc, pa);
}
double calore(Compressori& c, const Punto& p)
{
    double pa = 0;
    const double pc = c.resa(p.te, p.tc, pa);
    return pc + pa;
}

// The sides of the reference: compressors against water evaporators, water
// condensers, or a capacity given by `scambiatori`.
Lato latoEvaporante(Compressori& c, std::function<double(double, double)> scambiatori)
{
    return [&c, scambiatori](double te, double tc) {
        double pa = 0;
        return c.resa(te, tc, pa) - nonValutato(scambiatori(te, tc));
    };
}
Lato latoCondensante(Compressori& c, std::function<double(double, double)> scambiatori)
{
    return [&c, scambiatori](double te, double tc) {
        double pa = 0;
        const double pc = c.resa(te, tc, pa);
        return pc + pa - nonValutato(scambiatori(te, tc));
    };
}

// Condensing coil `codice` in air at ta, qAria m³/h: its capacity, kW.
double batteriaCondensante(const std::string& codice, double te, double tc, double ta, double qAria,
                           const std::string& refrigerante)
{
    setBatteriaBCC(codice, te, tc, ta, qAria, refrigerante);
    exchangers::calcolaBCC(exchangers::Batteria);
    return exchangers::Batteria.Qt / 1000;
}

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
                confronta(m.modello + " air / water out " + condizioni({ta, twOut}), riga, 0.001, b, ta - 1, twOut + 1,
                          [&](const Punto& p) {
                              double pa = 0;
                              return comp.resa(p.te, p.tc, pa) + pa;
                          },
                          e);
            }
        }
    }
}

// Chillers and heat pumps in cooling: air-cooled (ORC, ORP) at outdoor air 20
// to 43 °C, water-cooled (OWC, OWP) with condenser water 20 -> 25 to
// 40 -> 45 °C; chilled water out 5 to 18 °C, 5 K drop.
TEST_F(BilanciInGriglia, ChillersInCooling)
{
    for (const char* nome : {"ORC", "ORP", "OWC", "OWP"}) {
        const bool aria = nome[1] == 'R';
        perModello(nome, [&](const Recordset& riga) {
            const ModelloChiller m(riga, 0.01);
            Compressori comp(db, riga);
            const Scambiatori evap = scambiatoriEvap(riga);
            const Scambiatori cond(riga, "Cond%", "NCond%", "nPiastreCond%", "tipoCond");
            const std::string cond1 = frame::leggiCampoTesto(riga, "Cond1");
            const int nCond = cond.totale();
            const double qAria = aria ? frame::leggiCampoNumero(riga, "PortataAria") * 3600.0 / nCond : 0;
            const std::vector<std::pair<double, double>> lati =
                aria ? std::vector<std::pair<double, double>>{{20, 0}, {30, 0}, {35, 0}, {43, 0}}
                     : std::vector<std::pair<double, double>>{{20, 25}, {30, 35}, {40, 45}};
            for (const auto& [in, out] : lati) {
                for (const double twOut : {5.0, 7.0, 12.0, 18.0}) {
                    const double twIn = twOut + 5;
                    cat.impostaLimiti(riga);
                    Esito e;
                    double pa = 0, qw = 0, dpw = 0, qwc = 0, dpwc = 0;
                    e.q = aria ? calcoloChillerAria(db, riga, nome, 0, 0, in, twIn, twOut, e.te, e.tc, pa, qw, dpw)
                               : calcoloChillerAcqua(db, riga, nome, 0, 0, 0, rfCond, in, out, twIn, twOut, e.te, e.tc,
                                                     pa, qw, dpw, qwc, dpwc);
                    Bilancio b;
                    b.evap = latoEvaporante(comp, [&](double te, double tc) {
                        return valutaEvaporatori(evap, m.refrigerante, te, tc, twIn, twOut, 0).resa;
                    });
                    std::optional<CoilDbAperto> coilDb;
                    if (aria) {
                        setBatteriaBCC(cond1, twOut - 5.5, (in + 72) / 2, in, qAria, m.refrigerante);
                        exchangers::calcolaBatteria(exchangers::Batteria);
                        coilDb.emplace();
                        b.cond = latoCondensante(comp, [&](double te, double tc) {
                            return nCond * batteriaCondensante(cond1, te, tc, in, qAria, m.refrigerante);
                        });
                    } else {
                        b.cond = latoCondensante(comp, [&](double te, double tc) {
                            return valutaCondensatori(cond, m.refrigerante, te, tc, in, out, 2, 0).resa;
                        });
                    }
                    confronta(m.modello + " condenser / water out " + condizioni({in, twOut}), riga, 0.01, b,
                              twOut - 1, (aria ? in : out) + 2, [&](const Punto& p) { return frigorifera(comp, p); },
                              e);
                }
            }
        });
    }
}

// The total heat recovery (ORR): chilled water out 5 to 12 °C, recovery water
// 30 -> 35 to 50 -> 55 °C.
TEST_F(BilanciInGriglia, TotalHeatRecovery)
{
    perModello("ORR", [&](const Recordset& riga) {
        const ModelloChiller m(riga, 0.01);
        Compressori comp(db, riga);
        const Scambiatori evap = scambiatoriEvap(riga);
        const Scambiatori rec(riga, "Rec%", "NRec%", "nPiastreRec%", "tipoRec");
        for (const double recOut : {35.0, 45.0, 55.0}) {
            for (const double twOut : {5.0, 7.0, 12.0}) {
                cat.impostaLimiti(riga);
                Esito e;
                double pa = 0, q1 = 0, d1 = 0, q2 = 0, d2 = 0;
                e.q = calcoloRecuperoTotale(db, riga, "ORR", 0, 0, recOut - 5, recOut, twOut + 5, twOut, e.te, e.tc,
                                            pa, q1, d1, q2, d2);
                Bilancio b;
                b.evap = latoEvaporante(comp, [&](double te, double tc) {
                    return valutaEvaporatori(evap, m.refrigerante, te, tc, twOut + 5, twOut, 0).resa;
                });
                b.cond = latoCondensante(comp, [&](double te, double tc) {
                    return valutaCondensatori(rec, m.refrigerante, te, tc, recOut - 5, recOut, 2, 0).resa;
                });
                // one fouling factor for both sides: the condenser-side curve at 0
                confronta(m.modello + " recovery / water out " + condizioni({recOut, twOut}), riga, 0.01, b,
                          twOut - 1, recOut + 2,
                          [&](const Punto& p) { return calore(comp, p) * kResaSporcCond(0); }, e);
            }
        }
    });
}

// Units without condenser: cooling at TC 35 to 55 °C given (OME, OMP),
// heating at TE -5 to 5 °C given with water out 30 to 50 °C (OMP).
TEST_F(BilanciInGriglia, UnitsWithoutCondenser)
{
    for (const char* nome : {"OME", "OMP"}) {
        perModello(nome, [&](const Recordset& riga) {
            const ModelloChiller m(riga, 0.01);
            Compressori comp(db, riga);
            const Scambiatori evap = scambiatoriEvap(riga);
            for (const double tc : {35.0, 45.0, 55.0}) {
                for (const double twOut : {5.0, 7.0, 12.0}) {
                    cat.impostaLimiti(riga);
                    Esito e;
                    double pa = 0, qw = 0, dpw = 0;
                    e.tc = tc;
                    e.q = calcoloChillerTcImposto(db, riga, nome, 0, 0, twOut + 5, twOut, e.te, tc, pa, qw, dpw);
                    Bilancio b;
                    b.tcDato = tc;
                    b.evap = latoEvaporante(comp, [&](double te, double t) {
                        return valutaEvaporatori(evap, m.refrigerante, te, t, twOut + 5, twOut, 0).resa;
                    });
                    confronta(m.modello + " TC / water out " + condizioni({tc, twOut}), riga, 0.01, b, twOut - 1,
                              -100, [&](const Punto& p) { return frigorifera(comp, p); }, e);
                }
            }
            if (std::string(nome) != "OMP")
                return;
            for (const double te : {-5.0, 0.0, 5.0}) {
                for (const double twOut : {30.0, 40.0, 50.0}) {
                    CatalogoChiller::impostaLimitiInv(riga);
                    Esito e;
                    double twIn = twOut - 5, pa = 0, qw = 0, dpw = 0;
                    e.te = te;
                    e.q = calcoloPdcTeImposto(db, riga, nome, 0, rfCond, twIn, twOut, te, e.tc, pa, qw, dpw);
                    Bilancio b;
                    b.teDato = te;
                    b.cond = latoCondensante(comp, [&](double t, double tc) {
                        return valutaEvaporatoriPdc(evap, m.refrigerante, t, tc, twOut - 5, twOut, 2, 0).resa;
                    });
                    confronta(m.modello + " heating TE / water out " + condizioni({te, twOut}), riga, 0.001, b, 100,
                              twOut + 2, [&](const Punto& p) { return calore(comp, p); }, e);
                }
            }
        });
    }
}

// The water-to-water heat pump in heating (OWP): user water out 35 to 50 °C,
// source water 10 -> 5 to 20 -> 15 °C.
TEST_F(BilanciInGriglia, WaterToWaterHeatPumpInHeating)
{
    perModello("OWP", [&](const Recordset& riga) {
        const ModelloChiller m(riga, 0.01);
        Compressori comp(db, riga);
        const Scambiatori utenza = scambiatoriEvap(riga);
        const Scambiatori sorgente(riga, "Cond%", "NCond%", "nPiastreCond%", "tipoCond");
        for (const double sorgOut : {5.0, 10.0, 15.0}) {
            for (const double twOut : {35.0, 45.0, 50.0}) {
                CatalogoChiller::impostaLimitiInv(riga);
                Esito e;
                double twIn = twOut - 5, sorgIn = sorgOut + 5, pa = 0, q1 = 0, d1 = 0, q2 = 0, d2 = 0;
                e.q = calcoloPdcAcquaAcqua(db, riga, "OWP", 0, 0, rfCond, 0, twIn, twOut, sorgIn, sorgOut, e.te, e.tc,
                                           pa, q1, d1, q2, d2);
                Bilancio b;
                b.evap = latoEvaporante(comp, [&](double te, double tc) {
                    return valutaEvaporatori(sorgente, m.refrigerante, te, tc, sorgOut + 5, sorgOut, 0).resa;
                });
                b.cond = latoCondensante(comp, [&](double te, double tc) {
                    return valutaCondensatori(utenza, m.refrigerante, te, tc, twOut - 5, twOut, 2, 0).resa;
                });
                confronta(m.modello + " source / water out " + condizioni({sorgOut, twOut}), riga, 0.01, b,
                          sorgOut - 1, twOut + 2, [&](const Punto& p) { return calore(comp, p); }, e);
            }
        }
    });
}

// Condensing units: air-cooled in cooling at TE -5 to 5 °C given and air 20
// to 40 °C (OCA, OCR), the reversible ones in heating at TC 35 to 55 °C
// given and air -10 to 12 °C (OCR), water-cooled with condenser water
// 30 -> 35, 40 -> 45 and well water 15 -> 35 °C (OCW).
TEST_F(BilanciInGriglia, CondensingUnits)
{
    for (const char* nome : {"OCA", "OCR"}) {
        perModello(nome, [&](const Recordset& riga) {
            const ModelloChiller m(riga, 0.01);
            Compressori comp(db, riga);
            const std::string cond1 = frame::leggiCampoTesto(riga, "Cond1");
            const double qAria = frame::leggiCampoNumero(riga, "PortataAria") * 3600.0;
            for (const double te : {-5.0, 0.0, 5.0}) {
                for (const double ta : {20.0, 30.0, 40.0}) {
                    cat.impostaLimiti(riga);
                    Esito e;
                    double pa = 0;
                    e.te = te;
                    e.q = calcoloMotocondAria(db, riga, nome, ta, te, e.tc, pa);
                    setBatteriaBCC(cond1, te, (ta + 72) / 2, ta, qAria, m.refrigerante);
                    exchangers::calcolaBatteria(exchangers::Batteria);
                    const CoilDbAperto coilDb;
                    Bilancio b;
                    b.teDato = te;
                    b.cond = latoCondensante(comp, [&](double t, double tc) {
                        return batteriaCondensante(cond1, t, tc, ta, qAria, m.refrigerante);
                    });
                    confronta(m.modello + " TE / air " + condizioni({te, ta}), riga, 0.01, b, 100, ta + 2,
                              [&](const Punto& p) { return frigorifera(comp, p); }, e);
                }
            }
            if (std::string(nome) != "OCR")
                return;
            const BatterieEsterne esterne(riga);
            const double qBatteria = qAria / esterne.totale();
            for (const double tc : {35.0, 45.0, 55.0}) {
                for (const double ta : {-10.0, -5.0, 0.0, 7.0, 12.0}) {
                    CatalogoChiller::impostaLimitiInv(riga);
                    Esito e;
                    double pa = 0;
                    e.tc = tc;
                    e.te = std::nan(""); // kept inside the balance
                    e.q = calcoloMotocondPdc(db, riga, nome, ta, 87, tc, pa);
                    esterne.valuta(ta - 8, tc, ta, 87, qBatteria, m.refrigerante, true);
                    const CoilDbAperto coilDb;
                    Bilancio b;
                    b.tcDato = tc;
                    b.evap = latoEvaporante(comp, [&](double te, double t) {
                        return esterne.valuta(te, t, ta, 87, qBatteria, m.refrigerante, false);
                    });
                    confronta(m.modello + " heating TC / air " + condizioni({tc, ta}), riga, 0.001, b, ta - 1, -100,
                              [&](const Punto& p) { return calore(comp, p); }, e);
                }
            }
        });
    }
    perModello("OCW", [&](const Recordset& riga) {
        const ModelloChiller m(riga, 0.05);
        Compressori comp(db, riga);
        for (const auto& [in, out] : {std::pair{30.0, 35.0}, std::pair{40.0, 45.0}, std::pair{15.0, 35.0}}) {
            const bool pozzo = out - in >= 10;
            const Scambiatori cond = pozzo ? Scambiatori(riga, "Cond%Pozzo", "NCond%Pozzo", "nPiastreCond%Pozzo", "tipoCond")
                                           : Scambiatori(riga, "Cond%", "NCond%", "nPiastreCond%", "tipoCond");
            for (const double te : {-5.0, 0.0, 5.0}) {
                cat.impostaLimiti(riga);
                Esito e;
                double pa = 0, qw = 0, dpw = 0;
                e.te = te;
                e.q = calcoloMotocondAcqua(db, riga, "OCW", 0, rfCond, in, out, qw, dpw, te, e.tc, pa);
                Bilancio b;
                b.teDato = te;
                b.cond = latoCondensante(comp, [&](double t, double tc) {
                    return valutaCondensatori(cond, m.refrigerante, t, tc, in, out, pozzo ? 4 : 2, 0).resa;
                });
                confronta(m.modello + " TE / water out " + condizioni({te, out}), riga, 0.05, b, 100, out + 1,
                          [&](const Punto& p) { return frigorifera(comp, p); }, e);
            }
        }
    });
}

// The cooling limits of an air-conditioner row, or of its series when the
// row has none, as the selection sets them.
void limitiCondizionatore(const Recordset& riga)
{
    auto serie = frame::dbRefrigeratori.openTable("Serie");
    serie.setIndex("PrimaryKey");
    serie.seek("=", {frame::leggiCampoTesto(riga, "codSerie"), frame::leggiCampoTesto(riga, "Serie")});
    const Recordset& da = frame::leggiCampoNumero(riga, "TcMaxEst") == 0 ? serie : riga;
    TevMin = frame::leggiCampoNumero(da, "TevMinEst");
    TevMax = frame::leggiCampoNumero(da, "TevMaxEst");
    TcMin = frame::leggiCampoNumero(da, "TcMinEst");
    TcMax = frame::leggiCampoNumero(da, "TcMaxEst");
}

// The air conditioners of a series, one row for each set of components and
// limits that its versions share, with their correction factors as shipped:
// the engine's capacity is compared without the model's kCorrPf.
Recordset condizionatori(const char* serie)
{
    return frame::dbRefrigeratori.openQuery(
        "SELECT * FROM Condizionatori WHERE Serie = ? GROUP BY Refrigerante, Compr1, NCompr1, Compr2, NCompr2, "
        "BattIndoorED, nBattIndoorED, PortataAriaIndoor, BattOutdoor, nBattOutdoor, PortataAriaOutdoor, tipoCond, "
        "Cond1, NCond1, nPiastreCond1, Dtc, TevMinEst, TevMaxEst, TcMinEst, TcMaxEst ORDER BY Indice",
        {std::string(serie)});
}

// The indoor direct-expansion coils of an air conditioner in indoor air at
// tai, ur %: their cooling, kW, at (TE, TC), once their geometry is loaded
// by a full rating (`prepara`) before the coil database is held open.
struct BatterieInterne {
    std::string codice;
    int n;
    double qAria;
    explicit BatterieInterne(const Recordset& riga)
        : codice(frame::leggiCampoTesto(riga, "BattIndoorED")),
          n(platform::vb::CInt(frame::leggiCampoNumero(riga, "nBattIndoorED"))),
          qAria(frame::leggiCampoNumero(riga, "PortataAriaIndoor") / n)
    {
    }
    void prepara(double tai, double ur, double tc, const std::string& refrigerante) const
    {
        setBatteriaBED(codice, tai - 20, tc, tai, ur, qAria, refrigerante);
        exchangers::calcolaBatteria(exchangers::Batteria);
    }
    double resa(double te, double tc, double tai, double ur, const std::string& refrigerante) const
    {
        setBatteriaBED(codice, te, tc, tai, ur, qAria, refrigerante);
        exchangers::calcolaBED(exchangers::Batteria);
        return n * exchangers::Batteria.Qt / 1000;
    }
};

// The air-cooled packaged air conditioners balanced on both sides: each
// model of the series at every indoor air state and outdoor temperature
// given, compared with the reference and, where the engine lists it, with
// both sides meeting at its point. With `aiLimiti` each limit in turn is
// moved to a few hundredths of a kelvin beyond the reference's point: the
// balance still lies inside, and the engine lists it within the limits.
void BilanciInGriglia::condizionatoriAria(const char* nome, const std::vector<std::pair<double, double>>& aria,
                                          const std::vector<double>& esterna, bool aiLimiti)
{
    for (auto riga = condizionatori(nome); !riga.eof(); riga.moveNext()) {
        const ModelloChiller m(riga, 0.01);
        Compressori comp(db, riga);
        const BatterieInterne interne(riga);
        const std::string codEsterna = frame::leggiCampoTesto(riga, "BattOutdoor");
        const int nEst = platform::vb::CInt(frame::leggiCampoNumero(riga, "nBattOutdoor"));
        const double qEst = frame::leggiCampoNumero(riga, "PortataAriaOutdoor") / nEst;
        for (const auto& [tai, ur] : aria) {
            for (const double tae : esterna) {
                const std::string caso = nome + m.modello + " indoor / humidity / outdoor " + condizioni({tai, ur, tae});
                const auto valuta = [&] {
                    Esito e;
                    double pa = 0, ps = 0;
                    e.q = calcoloCDZCondAria(db, riga, nome, tae, tai, ur, e.te, e.tc, pa, ps) /
                          exchangers::getKCorr(riga, "kCorrPf");
                    return e;
                };
                // The reference's coils, rated once through the full entry
                // before the coil database is held open.
                const auto prepara = [&] {
                    setBatteriaBCC(codEsterna, tai - 20, (tae + 72) / 2, tae, qEst, m.refrigerante);
                    exchangers::calcolaBatteria(exchangers::Batteria);
                    interne.prepara(tai, ur, (tae + 72) / 2, m.refrigerante);
                };
                Bilancio b;
                b.evap = latoEvaporante(
                    comp, [&](double te, double tc) { return interne.resa(te, tc, tai, ur, m.refrigerante); });
                b.cond = latoCondensante(comp, [&](double te, double tc) {
                    return nEst * batteriaCondensante(codEsterna, te, tc, tae, qEst, m.refrigerante);
                });
                limitiCondizionatore(riga);
                const Esito e = valuta();
                prepara();
                std::optional<Punto> p;
                {
                    const CoilDbAperto coilDb;
                    if (!aiLimiti) {
                        confronta(caso, riga, 0.01, b, tai - 1, tae + 2,
                                  [&](const Punto& q) { return frigorifera(comp, q); }, e);
                        latiAlPunto(caso, riga, b, e);
                        continue;
                    }
                    Campo c = campo();
                    c.teMax = std::min(c.teMax, tai - 1);
                    c.tcMin = std::max(c.tcMin, tae + 2);
                    p = riferimento(b, c, m.tolFinale(0));
                }
                if (!p)
                    continue;
                for (double* limite : {&TevMin, &TevMax, &TcMin, &TcMax}) {
                    limitiCondizionatore(riga);
                    const bool te = limite == &TevMin || limite == &TevMax;
                    const bool sopra = limite == &TevMax || limite == &TcMax;
                    *limite = (te ? p->te : p->tc) + (sopra ? 0.02 : -0.02);
                    SCOPED_TRACE(caso + " limit moved to " + std::to_string(*limite));
                    const Esito lim = valuta();
                    ++confronti;
                    trovati += lim.q > 0;
                    EXPECT_GT(lim.q, 0) << "reference TE " << p->te << " TC " << p->tc;
                    EXPECT_TRUE(entroLimiti(lim.te, lim.tc)) << "TE " << lim.te << " TC " << lim.tc;
                    prepara();
                    const CoilDbAperto coilDb;
                    latiAlPunto(caso, riga, b, lim);
                }
            }
        }
    }
}

// VKC and the monoblocks VMP, VMV, VMS (R407C): indoor air 20 to 30 °C,
// dry to humid, outdoor air 25 to 46 °C, where the warmest balances lie on
// the condensing limit.
TEST_F(BilanciInGriglia, AirCooledAirConditioners)
{
    for (const char* nome : {"VKC", "VMP", "VMV", "VMS"})
        condizionatoriAria(nome, {{20, 50}, {24, 50}, {25, 50}, {27, 55}, {28, 60}, {30, 50}, {30, 55}, {30, 60}},
                           {25, 35, 40, 43, 46});
}

// A balance a few hundredths of a kelvin inside a limit is listed, at a point
// within the limits: the warm outdoor air puts these units' condensing near
// its limit, the humid indoor air their evaporating.
TEST_F(BilanciInGriglia, AirConditionersBalancedJustInsideALimit)
{
    for (const char* nome : {"VKC", "VMP", "VMV", "VMS"})
        condizionatoriAria(nome, {{24, 50}, {30, 60}}, {35, 43}, true);
}

// Indoor air of the air-conditioner grids, °C and %: dry and humid, cool and
// warm.
constexpr std::pair<double, double> ariaInterna[] = {{18, 50}, {22, 70}, {26, 30}, {26, 50}, {30, 50}, {30, 70}};

// The water-cooled air conditioners balanced on both sides (VKH, R407C):
// indoor air 18 to 30 °C, 30 to 70 %, condenser water 15 -> 20 to 45 -> 50 °C
// and well water 20 -> 35 °C (four passes), each side meeting the other at
// the engine's point. The R410A units (VKL, and VKFC, whose free-cooling coil
// takes the condenser water) condense the row's Dtc above the leaving water,
// TE balanced on the indoor coils there, and their condenser water carries
// the heat they are listed with.
void BilanciInGriglia::condizionatoriAcqua(const char* nome, const std::vector<std::pair<double, double>>& aria,
                                           const std::vector<std::pair<double, double>>& acqua)
{
    for (auto riga = condizionatori(nome); !riga.eof(); riga.moveNext()) {
        const ModelloChiller m(riga, 0.01);
        Compressori comp(db, riga);
        const BatterieInterne interne(riga);
        const Scambiatori cond(riga, "Cond%", "NCond%", "nPiastreCond%", "tipoCond");
        for (const auto& [tai, ur] : aria) {
            for (const auto& [in, out] : acqua) {
                limitiCondizionatore(riga);
                Esito e;
                double pa = 0, ps = 0, qw = 0, dpw = 0;
                e.q = calcoloCDZCondAcqua(db, riga, nome, in, out, 0, 0, tai, ur, qw, dpw, e.te, e.tc, pa, ps) /
                      exchangers::getKCorr(riga, "kCorrPf");
                Bilancio b;
                interne.prepara(tai, ur, out + (m.r410a ? m.dtc : 10), m.refrigerante);
                b.evap = latoEvaporante(
                    comp, [&](double te, double tc) { return interne.resa(te, tc, tai, ur, m.refrigerante); });
                if (m.r410a) {
                    b.tcDato = out + m.dtc;
                    if (e.q > 0) {
                        // the heat the unit is listed with
                        double p = 0;
                        const double calore = exchangers::getKCorr(riga, "kCorrPf") * comp.resa(e.te, *b.tcDato, p) +
                                              exchangers::getKCorr(riga, "kCorrPa") * p;
                        EXPECT_NEAR(qw, calore * 3.6e6 / ((out - in) * 4180 * 995.0), 0.02 * qw)
                            << m.modello << " condenser water " << condizioni({in, out});
                    }
                } else {
                    b.cond = latoCondensante(comp, [&](double te, double tc) {
                        return valutaCondensatori(cond, m.refrigerante, te, tc, in, out, out - in >= 10 ? 4 : 2, 0)
                            .resa;
                    });
                }
                const CoilDbAperto coilDb;
                const std::string caso =
                    nome + m.modello + " indoor / humidity / condenser water out " + condizioni({tai, ur, out});
                confronta(caso, riga, 0.01, b, tai - 1, out + 1, [&](const Punto& p) { return frigorifera(comp, p); },
                          e);
                latiAlPunto(caso, riga, b, e);
            }
        }
    }
}

TEST_F(BilanciInGriglia, WaterCooledAirConditioners)
{
    std::vector<std::pair<double, double>> aria(std::begin(ariaInterna), std::end(ariaInterna));
    aria.insert(aria.end(), {{25, 50}, {30, 40}, {30, 60}});
    for (const char* nome : {"VKH", "VKL", "VKFC"})
        condizionatoriAcqua(nome, aria, {{15, 20}, {20, 25}, {25, 30}, {27.5, 32.5}, {35, 40}, {45, 50}, {20, 35}});
}

// The units for the customer's condenser (VKR) and the Dual Fluid units
// (VKDF), R410A, at a condensing temperature given (raised to the outdoor
// air + 2 K): TE balanced on the indoor coils, indoor air 18 to 30 °C, 30 to
// 70 %, condensing 30 to 58 °C with outdoor air at 25 and 40 °C.
TEST_F(BilanciInGriglia, AirConditionersAtAGivenCondensingTemperature)
{
    for (const char* nome : {"VKR", "VKDF"}) {
        for (auto riga = condizionatori(nome); !riga.eof(); riga.moveNext()) {
            const ModelloChiller m(riga, 0.01);
            Compressori comp(db, riga);
            const BatterieInterne interne(riga);
            for (const auto& [tai, ur] : ariaInterna) {
                for (const auto& [tae, tcData] : {std::pair{25.0, 30.0}, std::pair{40.0, 30.0}, std::pair{25.0, 40.0},
                                                  std::pair{40.0, 50.0}, std::pair{40.0, 58.0}}) {
                    limitiCondizionatore(riga);
                    Esito e;
                    double pa = 0, ps = 0;
                    e.tc = tcData;
                    e.q = calcoloCDZCondRemota(db, riga, nome, tae, tai, ur, e.te, e.tc, pa, ps) /
                          exchangers::getKCorr(riga, "kCorrPf");
                    interne.prepara(tai, ur, tcData, m.refrigerante);
                    const CoilDbAperto coilDb;
                    Bilancio b;
                    b.tcDato = std::max(tcData, tae + 2);
                    b.evap = latoEvaporante(
                        comp, [&](double te, double tc) { return interne.resa(te, tc, tai, ur, m.refrigerante); });
                    confronta(m.modello + " indoor / humidity / outdoor / TC " + condizioni({tai, ur, tae, tcData}),
                              riga, 0.01, b, tai - 1, -100, [&](const Punto& p) { return frigorifera(comp, p); }, e);
                }
            }
        }
    }
}

// What the air conditioners list beside their capacity on every
// direct-expansion road (air-cooled VKA, water-cooled VKL and VKFC, at a
// given condensing temperature VKR and VKDF), with the factors as shipped,
// dry rooms to humid: the sensible capacity of their indoor coils at the
// listed point, split from the listed total at the coil's latent-to-sensible
// ratio times kCorrPs; a coil that removes no moisture there lists its total.
TEST_F(BilanciInGriglia, SensibleCapacityFollowsTheCoilAtTheListedPoint)
{
    enum class Via { Aria, Acqua, Remota };
    const struct {
        const char* serie;
        Via via;
        double esterna; // outdoor air, or condenser water out (in: 5 K below)
    } casi[] = {{"VKA", Via::Aria, 35},   {"VKA", Via::Aria, 25},     {"VKL", Via::Acqua, 35},
                {"VKL", Via::Acqua, 25},  {"VKFC", Via::Acqua, 35},   {"VKR", Via::Remota, 35},
                {"VKDF", Via::Remota, 30}};
    const std::pair<double, double> stanze[] = {{20, 40}, {22, 30}, {25, 35}, {26, 45}, {27, 47}, {30, 60}, {30, 70}};
    int secchi = 0, umidi = 0;
    for (const auto& c : casi) {
        for (auto riga = condizionatori(c.serie); !riga.eof(); riga.moveNext()) {
            const ModelloChiller m(riga, 0.01);
            const BatterieInterne interne(riga);
            const double kPs = exchangers::getKCorr(riga, "kCorrPs");
            for (const auto& [tai, ur] : stanze) {
                limitiCondizionatore(riga);
                double pf = 0, ps = 0, pa = 0, te = 0, tc = 0, qw = 0, dpw = 0;
                if (c.via == Via::Aria) {
                    pf = calcoloCDZCondAria(db, riga, c.serie, c.esterna, tai, ur, te, tc, pa, ps);
                } else if (c.via == Via::Acqua) {
                    pf = calcoloCDZCondAcqua(db, riga, c.serie, c.esterna - 5, c.esterna, 0, 0, tai, ur, qw, dpw, te,
                                             tc, pa, ps);
                } else {
                    tc = 45;
                    pf = calcoloCDZCondRemota(db, riga, c.serie, c.esterna, tai, ur, te, tc, pa, ps);
                }
                ++confronti;
                if (pf <= 0)
                    continue;
                ++trovati;
                SCOPED_TRACE(std::string(c.serie) + m.modello + " room " + condizioni({tai, ur, c.esterna}));
                EXPECT_LE(ps, pf);
                interne.prepara(tai, ur, tc, m.refrigerante);
                const CoilDbAperto coilDb;
                const double qt = interne.resa(te, tc, tai, ur, m.refrigerante);
                const double qs = interne.n * exchangers::Batteria.Qs / 1000;
                if (qs >= qt) {
                    ++secchi;
                    EXPECT_EQ(ps, pf) << "a dry coil at TE " << te;
                } else {
                    ++umidi;
                    EXPECT_NEAR(ps, pf * qs / (qs + kPs * (qt - qs)), 0.01 * pf) << "TE " << te;
                }
            }
        }
    }
    EXPECT_GT(secchi, 10);
    EXPECT_GT(umidi, 10);
}

} // namespace
