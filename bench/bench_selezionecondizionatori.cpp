// A whole air-conditioner selection from the select command to the filled
// grid: with a required capacity every model of every series of the form's
// series code is rated (the model query, each model's balance, its supply
// air and its row). One code of each mode of the form, and every series code
// of the catalogue one after the other in the mode that rates it (the whole
// catalogue, or every second or third code of it). A first selection before
// the timing opens the files, as the program's first selection does once.
#include "aircond/frmcondizionatori.h"

#include "engine/querycdz.h"
#include "frame/core/globals.h"
#include "platform/basic/regional.h"
#include "tests/support/programma.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

enum Modo { Aria, Acqua, AcquaRef };

std::unique_ptr<aircond::frmCondizionatori> apri(Modo m)
{
    auto f = std::make_unique<aircond::frmCondizionatori>();
    f->BelvantaAria = m == Aria;
    f->BelvantaAcqua = m == Acqua;
    f->BelvantaAcquaRef = m == AcquaRef;
    f->load();
    f->optResa(2)->setValue(true);
    f->txtPfnom->setText("20");
    return f;
}

long modelliDelCodice(const std::string& codice)
{
    auto q = frame::dbRefrigeratori.openQuery("SELECT count(*) FROM Condizionatori WHERE codSerie = ?", {codice});
    return static_cast<long>(q.value(0).toDouble());
}

void BM_SelezioneCondizionatori(benchmark::State& state)
{
    platform::Regional::setCurrent({'.', ','});
    ProgrammaAperto programma(ORVISEL_APP_DIR);
    auto form = apri(static_cast<Modo>(state.range(0)));
    static const char* const nomi[] = {"aria", "acqua", "acqua refrigerata"};
    state.SetLabel(nomi[state.range(0)]);
    form->cmdSeleziona_Click();
    for (auto _ : state) {
        form->cmdSeleziona_Click();
        // The grid's rows take their heights once the fill is done.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(form->flxResa->grid().rows());
    }
    state.counters["modelli"] = static_cast<double>(modelliDelCodice(form->lblCodSerie->caption()));
    form.reset();
}
BENCHMARK(BM_SelezioneCondizionatori)->DenseRange(Aria, AcquaRef)->Unit(benchmark::kMillisecond);

// The result grid alone: 100 rows (as many as a run lists) of air-cooled
// selections written again cell by cell, as a run writes them, and laid out
// once the fill is done; with the argument 0 the rows keep one line, so
// that the difference is the pass that makes each row as tall as its text.
void BM_GrigliaRisultati(benchmark::State& state)
{
    platform::Regional::setCurrent({'.', ','});
    ProgrammaAperto programma(ORVISEL_APP_DIR);
    auto form = apri(Aria);
    auto& g = form->flxResa->grid();
    std::vector<std::vector<std::string>> righe; // the rows of every series
    for (int s = 0; s < form->lstSerie->listCount(); ++s) {
        form->lstSerie->setListIndex(s);
        form->txtPfnom->setText("");
        form->cmdSeleziona_Click();
        for (int r = 0; r < g.rows(); ++r) {
            righe.emplace_back();
            for (int c = 0; c < g.cols(); ++c)
                righe.back().push_back(g.textMatrix(r, c));
        }
    }
    for (size_t r = 0; !righe.empty() && righe.size() < 100; ++r)
        righe.push_back(righe[r]);
    form->flxResa->setRigheATesto(state.range(0) != 0);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        g.setRows(0);
        for (const auto& riga : righe) {
            g.setRows(g.rows() + 1);
            for (int c = 0; c < static_cast<int>(riga.size()); ++c)
                g.setTextMatrix(g.rows() - 1, c, riga[static_cast<size_t>(c)]);
        }
        QCoreApplication::processEvents();
    }
    state.counters["righe"] = static_cast<double>(righe.size());
    state.counters["per_riga"] = benchmark::Counter(static_cast<double>(righe.size()),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
    form.reset();
}
BENCHMARK(BM_GrigliaRisultati)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Every series code of the catalogue, in the first mode whose rating takes
// it; with an argument, only every n-th code (a part of the catalogue), so
// that the time per model of a part and of the whole compare.
void BM_SelezioneCatalogo(benchmark::State& state)
{
    platform::Regional::setCurrent({'.', ','});
    ProgrammaAperto programma(ORVISEL_APP_DIR);
    std::vector<std::string> codici;
    long n = 0;
    for (auto q = frame::dbRefrigeratori.openQuery("SELECT DISTINCT codSerie FROM Condizionatori ORDER BY codSerie");
         !q.eof(); q.moveNext())
        if (n++ % state.range(0) == 0)
            codici.push_back(q.value(0).toString());
    std::unique_ptr<aircond::frmCondizionatori> forms[] = {apri(Aria), apri(Acqua), apri(AcquaRef)};
    // Each code with the form of the mode that rates it.
    std::vector<std::pair<aircond::frmCondizionatori*, std::string>> corse;
    long modelli = 0;
    for (const std::string& c : codici)
        for (auto& f : forms) {
            const auto rating = engine::scegliRatingCDZ(c);
            if (!rating || !f->valutabile(*rating))
                continue;
            corse.emplace_back(f.get(), c);
            modelli += modelliDelCodice(c);
            break;
        }
    auto seleziona = [&] {
        for (auto& [f, c] : corse) {
            f->lblCodSerie->setCaption(c);
            f->optResa(2)->setValue(true);
            f->txtPfnom->setText("20");
            f->cmdSeleziona_Click();
            QCoreApplication::processEvents();
        }
    };
    seleziona();
    for (auto _ : state)
        seleziona();
    state.counters["codici"] = static_cast<double>(corse.size());
    state.counters["modelli"] = static_cast<double>(modelli);
    state.counters["per_modello"] = benchmark::Counter(
        static_cast<double>(modelli), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    for (auto& f : forms)
        f.reset();
}
BENCHMARK(BM_SelezioneCatalogo)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
