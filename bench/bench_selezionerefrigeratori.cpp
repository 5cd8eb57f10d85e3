// A whole chiller selection from the select command to the filled grid: the
// checks, the model query, every model of the series rated with its unit
// type's balances and written to the grid. One series of each unit type, and
// every shipped series one after the other (the whole catalogue).
#include "engine/selezionerefrigeratori.h"
#include "tests/engine/fakeformrefrigeratori.h"
#include "tests/support/programma.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace {

const std::vector<std::pair<std::string, std::string>> serieSpedite = {
    {"0030101", "ORA"}, {"0130101", "ORH"}, {"0430101", "ORF"}, {"0020101", "ORC"}, {"0120101", "ORP"},
    {"0022101", "ORR"}, {"1020002", "OWC"}, {"1120001", "OWP"}, {"2220001", "OME"}, {"2520001", "OMP"},
    {"0320100", "OCA"}, {"0620100", "OCR"}, {"1320001", "OCW"},
};

// Every model of the series in the list and selected, no capacity given.
int seleziona(FakeFormRefrigeratori& form, const std::pair<std::string, std::string>& serie)
{
    form.codice = serie.first;
    form.lista = {serie.second};
    form.scelte = {true};
    form.modelli.assign(5, true);
    engine::calcSelezioneRefrigeratori(form, 0, serie.second);
    return form.griglia.rows();
}

void BM_SelezioneSerie(benchmark::State& state)
{
    ProgrammaAperto programma(ORVISEL_APP_DIR);
    FakeFormRefrigeratori form;
    const auto& serie = serieSpedite[static_cast<size_t>(state.range(0))];
    state.SetLabel(serie.second);
    for (auto _ : state)
        benchmark::DoNotOptimize(seleziona(form, serie));
}
BENCHMARK(BM_SelezioneSerie)->DenseRange(0, static_cast<int>(serieSpedite.size()) - 1)->Unit(benchmark::kMillisecond);

void BM_SelezioneCatalogo(benchmark::State& state)
{
    ProgrammaAperto programma(ORVISEL_APP_DIR);
    FakeFormRefrigeratori form;
    int righe = 0;
    for (auto _ : state) {
        righe = 0;
        for (const auto& serie : serieSpedite)
            righe += seleziona(form, serie);
    }
    state.counters["modelli"] = righe;
}
BENCHMARK(BM_SelezioneCatalogo)->Unit(benchmark::kMillisecond);

} // namespace
