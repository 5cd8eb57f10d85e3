// Cost of opening the psychrometric chart: the window, its grid and one
// cooling treatment drawn, and the window painted once.
#include "aircond/clspsycro.h"
#include "aircond/frmgrafico.h"
#include "aircond/modpsycro.h"

#include "frame/core/avvio.h"
#include "frame/core/globals.h"

#include <QPixmap>
#include <benchmark/benchmark.h>

static void BM_ApriDiagramma(benchmark::State& state)
{
    frame::percorsoApp = ORVISEL_APP_DIR "/";
    frame::apriTesti();
    for (auto _ : state) {
        auto* finestra = new aircond::frmgrafico;
        {
            auto grafico = aircond::initPsycro("Psycro1", *finestra);
            aircond::addTrattamentoFreddo(*grafico, {26, 50, 14, 90});
            grafico->redraw();
            benchmark::DoNotOptimize(finestra->grab());
        }
        delete finestra;
    }
    frame::chiudiTesti();
}
BENCHMARK(BM_ApriDiagramma)->Unit(benchmark::kMillisecond);
