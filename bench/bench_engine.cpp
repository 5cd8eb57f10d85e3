// Balance of each shipped air-cooled air conditioner at its nominal
// conditions (indoor air 24 °C / 50 %, outdoor air 35 °C), one benchmark per
// model, and of the whole shipped catalogue: the unit of work of every
// air-conditioner selection. The water-cooled units at indoor air 24 °C /
// 50 % and condenser water 30 -> 35 °C. Two R407C balances far from where
// their search starts: VKC08 at outdoor air 40 °C, indoor 30 °C / 55 %, and
// VKH13 at indoor 30 °C / 40 %, condenser water 27.5 -> 32.5 °C. Every
// water-cooled R410A row one after the other, per balance.
#include "engine/bilanciamento.h"
#include "engine/calcolocdzacqua.h"
#include "engine/calcolocdzaria.h"
#include "engine/tipicdz.h"
#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "properties/modfluidi.h"
#include "properties/modrefr.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

struct Modello {
    std::string cod, serie;
};

// The model's cooling limits, or its series' when the model has none.
void impostaLimiti(const platform::dao::Recordset& riga, platform::dao::Recordset& serie)
{
    const platform::dao::Recordset* da = &riga;
    if (frame::leggiCampoNumero(riga, "TcMaxEst") == 0) {
        serie.seek("=", {frame::leggiCampoTesto(riga, "codSerie"), frame::leggiCampoTesto(riga, "Serie")});
        da = &serie;
    }
    engine::TevMin = frame::leggiCampoNumero(*da, "TevMinEst");
    engine::TevMax = frame::leggiCampoNumero(*da, "TevMaxEst");
    engine::TcMin = frame::leggiCampoNumero(*da, "TcMinEst");
    engine::TcMax = frame::leggiCampoNumero(*da, "TcMaxEst");
}

// Indoor air °C and %, and outdoor air °C or condenser water in and out °C.
struct Condizioni {
    double tai = 24, ur = 50, tae = 35, twIn = 30, twOut = 35;
};

double bilancia(platform::dao::Recordset& righe, platform::dao::Recordset& serie, const Modello& m,
                const Condizioni& c = {})
{
    righe.seek("=", {m.cod});
    impostaLimiti(righe, serie);
    double te = 0, tc = 0, pa = 0, ps = 0;
    return engine::calcoloCDZCondAria(frame::dbRefrigeratori, righe, m.serie, c.tae, c.tai, c.ur, te, tc, pa, ps);
}

double bilanciaAcqua(platform::dao::Recordset& righe, platform::dao::Recordset& serie, const Modello& m,
                     const Condizioni& c = {})
{
    righe.seek("=", {m.cod});
    impostaLimiti(righe, serie);
    double qw = 0, dpw = 0, te = 0, tc = 0, pa = 0, ps = 0;
    return engine::calcoloCDZCondAcqua(frame::dbRefrigeratori, righe, m.serie, c.twIn, c.twOut, 0, 0, c.tai, c.ur, qw,
                                       dpw, te, tc, pa, ps);
}

} // namespace

int main(int argc, char** argv)
{
    frame::percorsoApp = std::string(ORVISEL_APP_DIR) + "/";
    frame::dbRefrigeratori = frame::apriDatabase("Refrigeratori.mdb");
    frame::rsBatterie = frame::dbRefrigeratori.openTable("Batterie");
    frame::rsBatterie.setIndex("PrimaryKey");
    frame::rsCondensatoriPiastre = frame::dbRefrigeratori.openTable("CondensatoriPiastre");
    frame::rsCondensatoriPiastre.setIndex("PrimaryKey");
    frame::rsCondensatoriFT = frame::dbRefrigeratori.openTable("CondensatoriFT");
    frame::rsCondensatoriFT.setIndex("PrimaryKey");
    properties::apriCoeffFluidi();
    properties::apriPropMiscele();

    auto righe = frame::dbRefrigeratori.openTable("Condizionatori");
    righe.setIndex("PrimaryKey");
    auto serie = frame::dbRefrigeratori.openTable("Serie");
    serie.setIndex("PrimaryKey");

    std::vector<Modello> modelli, modelliAcqua, acquaR410A;
    auto elenco = frame::dbRefrigeratori.openQuery(
        "select Cod, Serie, codSerie, Refrigerante from Condizionatori order by Serie, Indice");
    for (; !elenco.eof(); elenco.moveNext()) {
        const auto rating = engine::scegliRatingCDZ(frame::leggiCampoTesto(elenco, "codSerie"));
        const Modello m{frame::leggiCampoTesto(elenco, "Cod"), frame::leggiCampoTesto(elenco, "Serie")};
        if (rating == engine::RatingCDZ::CondAria)
            modelli.push_back(m);
        else if (rating == engine::RatingCDZ::CondAcqua)
            modelliAcqua.push_back(m);
        if (rating == engine::RatingCDZ::CondAcqua && frame::leggiCampoNumero(elenco, "Refrigerante") == 3)
            acquaR410A.push_back(m);
    }

    for (const auto& m : modelli)
        benchmark::RegisterBenchmark(("CondAria/" + m.cod).c_str(), [&, m](benchmark::State& st) {
            for (auto _ : st)
                benchmark::DoNotOptimize(bilancia(righe, serie, m));
        })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CondAria/CatalogoCompleto", [&](benchmark::State& st) {
        for (auto _ : st)
            for (const auto& m : modelli)
                benchmark::DoNotOptimize(bilancia(righe, serie, m));
        st.counters["modelli"] = static_cast<double>(modelli.size());
    })->Unit(benchmark::kMillisecond);

    for (const auto& m : modelliAcqua)
        benchmark::RegisterBenchmark(("CondAcqua/" + m.cod).c_str(), [&, m](benchmark::State& st) {
            for (auto _ : st)
                benchmark::DoNotOptimize(bilanciaAcqua(righe, serie, m));
        })->Unit(benchmark::kMillisecond);

    // Every water-cooled R410A row (VKL, VKFC and their option combinations).
    benchmark::RegisterBenchmark("CondAcqua/R410A", [&](benchmark::State& st) {
        for (auto _ : st)
            for (const auto& m : acquaR410A)
                benchmark::DoNotOptimize(bilanciaAcqua(righe, serie, m));
        st.counters["modelli"] = static_cast<double>(acquaR410A.size());
        st.counters["per_modello"] = benchmark::Counter(static_cast<double>(acquaR410A.size()),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
    })->Unit(benchmark::kMillisecond);

    benchmark::RegisterBenchmark("CondAria/VKC08/A40I30U55", [&](benchmark::State& st) {
        for (auto _ : st)
            benchmark::DoNotOptimize(bilancia(righe, serie, {"VKC08", "VKC"}, {30, 55, 40}));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CondAcqua/VKH13/W32.5I30U40", [&](benchmark::State& st) {
        for (auto _ : st)
            benchmark::DoNotOptimize(bilanciaAcqua(righe, serie, {"VKH13", "VKH"}, {30, 40, 0, 27.5, 32.5}));
    })->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    properties::chiudiPropMiscele();
    properties::chiudiCoeffFluidi();
    return 0;
}
