// The refrigerant coils of the physical coil model: one direct-expansion
// coil and one condensing coil rated at given rows and circuits on the
// refrigerant tables (the object and the tables already loaded, as a caller
// rates a coil again).
#include "exchangers/coils.h"
#include "frame/core/globals.h"

#include <benchmark/benchmark.h>

namespace {

using namespace exchangers;

std::unique_ptr<cls_Coils> batteria(const char* tipo, Integer ranghi, Integer circuiti, Long lunghezza, Long altezza)
{
    frame::percorsoApp = std::string(ORVISEL_APP_DIR) + "/";
    static auto tabelle = std::make_shared<properties::cls_Refr>();
    auto c = std::make_unique<cls_Coils>();
    c->tipoBatteria = tipo;
    c->Geometria.kCorrKi = 1;
    c->Geometria.kCorrKe = 1;
    c->Geometria.spTubi = 0.3F;
    c->Geometria.PA = 2.1F;
    c->Geometria.set_Geometria("20");
    c->NRanghi = ranghi;
    c->NCircuiti = circuiti;
    c->Lunghezza = lunghezza;
    c->Altezza = altezza;
    c->Refr = tabelle;
    c->Refrigerante = "R410A";
    return c;
}

// 4 rows, 6 circuits, 800 x 325 mm, 2300 m³/h at 27 °C / 50 %, Te 7 °C,
// 4 K of superheat, liquid at 47 °C.
void BM_CoilsEspansioneDiretta(benchmark::State& state)
{
    auto c = batteria("BED", 4, 6, 800, 325);
    c->qAria = 2300;
    c->Tain = c->refTain = 27;
    c->URin = c->refURin = 50;
    c->Te = 7;
    c->TSurr = 11;
    c->Tc = 50;
    c->TSub = 47;
    for (auto _ : state)
        benchmark::DoNotOptimize(c->Calcolo());
}
BENCHMARK(BM_CoilsEspansioneDiretta)->Unit(benchmark::kMicrosecond);

// 3 rows, 8 circuits, 1200 x 700 mm, 7000 m³/h at 35 °C, Tc 50 °C, gas in
// at 75 °C, liquid out at 47 °C.
void BM_CoilsCondensante(benchmark::State& state)
{
    auto c = batteria("BCC", 3, 8, 1200, 700);
    c->qAria = 7000;
    c->Tain = c->refTain = 35;
    c->URin = c->refURin = 40;
    c->Tc = 50;
    c->TSurr = 75;
    c->TSub = 47;
    c->Te = 7;
    for (auto _ : state) {
        c->TSub = 47;
        benchmark::DoNotOptimize(c->Calcolo());
    }
}
BENCHMARK(BM_CoilsCondensante)->Unit(benchmark::kMicrosecond);

} // namespace
