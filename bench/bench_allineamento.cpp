// The catalogue calibration of the shipped program folder, as the
// calibration command runs it (both tables, each one transaction), on a
// copy of the folder opened as the program opens it, after a first run: the
// time of a whole run and per model.
#include "engine/allineamento.h"
#include "platform/basic/appenv.h"
#include "platform/basic/ui.h"
#include "support/programma.h"
#include "support/tempfolder.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct UiMuta : platform::UiService {
    int msgBox(const platform::MessageRequest& m) override { return platform::defaultAnswer(m.code); }
};

void BM_Allineamento(benchmark::State& state)
{
    TempFolder cartella;
    copiaProgramma(cartella.path());
    platform::setProgramFolder(cartella.path().string());
    auto programma = std::make_unique<ProgrammaAperto>(cartella.path().string());
    platform::setUi(std::make_shared<UiMuta>());
    engine::modoAllineamento = true;
    const bool soloCondizionatori = state.range(0) == 1;
    // A first run opens the files, as the program has them open.
    engine::allineaCondizionatori();
    long modelli = 0;
    for (auto _ : state) {
        modelli = soloCondizionatori ? 0 : engine::allineaRefrigeratori().modelli;
        modelli += engine::allineaCondizionatori().modelli;
    }
    state.SetLabel(soloCondizionatori ? "air conditioners" : "chillers and air conditioners");
    state.counters["modelli"] = static_cast<double>(modelli);
    state.counters["per_modello"] = benchmark::Counter(
        static_cast<double>(modelli),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::modoAllineamento = false;
    platform::setUi(nullptr);
    programma.reset();
}
BENCHMARK(BM_Allineamento)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
