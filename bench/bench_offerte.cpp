// Cost of filing one position in the offer store as the store grows: one save
// (open, transaction, seek, new position, header, commit) with 200, 5 000 and
// 20 000 positions stored, the same save when another program saved into the
// store in between, and the first save of a run, which reads the store's
// tables and, when no verdict on the file can be trusted, the file whole.
#include "frame/core/globals.h"
#include "offers/listini.h"
#include "offers/modofferte.h"
#include "platform/basic/settings.h"
#include "platform/dao/database.h"
#include "platform/dao/filecheck.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using platform::dao::Recordset;

namespace {

// The offer group and grid of a selection form: all a save reads of it.
class FormProva : public offers::FormOfferta {
public:
    std::string nomeForm() const override { return "frmCondizionatori"; }
    std::string testoOfferta() const override { return {}; }
    std::string testoPosizione() const override { return {}; }
    platform::GridModel& flxResa() override { return griglia_; }

private:
    platform::GridModel griglia_;
};

// A record writer that fills what the air-conditioner writer fills, in kind
// and number, its two list prices read from the price list as that writer
// reads them.
void scriviPosizione(Recordset& rs)
{
    rs.set("Listino", offers::getPrezzoListinoCdz("VKA06"));
    rs.set("Netto", offers::getPrezzoListinoCdz("VKA06"));
    for (const char* campo : {"Tipo", "codDescr", "Cod", "codSerie", "Serie", "Modello", "SerieMod", "TipoCompr",
                              "PathDisegno", "PathDisegnoCond", "PathDisegno2", "PathImageUnita", "PathImage",
                              "CodImage", "LogoSW", "Refr", "PathDiagrammaPS", "DescrqaUM", "DescrcapUM"})
        rs.set(campo, std::string("valore di ") + campo);
    for (const char* campo : {"Pf", "Ps", "PaTotale", "Pa", "battAcqua", "battEl", "dpwEvap", "qwCond", "dpwCond",
                              "Pt", "Pat", "Quant", "TEstEvapIn", "TEstEvapOut", "TCond", "TEstAriaEst",
                              "TInvAriaEst", "TEstAriaInt", "TInvAriaInt", "RcIn", "RcOut", "FLI", "FLA", "SA"})
        rs.set(campo, 12.5);
}

// A program folder whose store holds `posizioni` positions, ten per offer.
fs::path negozio(int posizioni)
{
    const fs::path dir = fs::temp_directory_path() / ("orvisel-bench-offerte-" + std::to_string(posizioni));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* f : {"Offerte.db", "testi.db", "Listino.db"})
        fs::copy_file(fs::path(ORVISEL_APP_DIR) / f, dir / f);
    frame::percorsoApp = dir.string() + "/";
    {
        auto db = frame::apriDatabase("Offerte.mdb");
        db.beginTrans();
        auto rs = db.openTable("Posizioni");
        auto offerte = db.openTable("Offerte");
        for (int i = 0; i < posizioni; ++i) {
            if (i % 10 == 0) {
                offerte.addNew();
                offerte.set("Offerta", "OFFERTA " + std::to_string(i / 10));
                offerte.set("Report", "Condizionatori");
                offerte.update();
            }
            rs.addNew();
            rs.set("Offerta", "OFFERTA " + std::to_string(i / 10));
            rs.set("Posizione", "POS " + std::to_string(i % 10));
            scriviPosizione(rs);
            rs.update();
        }
        db.commitTrans();
    }
    platform::dao::releaseIdleConnections();
    return dir;
}

// One save of a new position, timed as it runs; a save that fails stops
// the benchmark with the error, as its time would measure nothing.
bool salva(benchmark::State& state, const std::string& posizione, FormProva& form,
           const offers::SalvataggioFamiglia& f)
{
    if (offers::salvaPosizione("NUOVA", posizione, form, f))
        return true;
    state.SkipWithError("a save failed");
    return false;
}

offers::SalvataggioFamiglia famiglia()
{
    offers::SalvataggioFamiglia f;
    f.nomeMancante = [] {};
    f.scriviPosizione = scriviPosizione;
    f.report = "Condizionatori";
    return f;
}

void BM_SalvaPosizione(benchmark::State& state)
{
    const fs::path dir = negozio(static_cast<int>(state.range(0)));
    FormProva form;
    const auto f = famiglia();
    int n = 0;
    if (salva(state, "P" + std::to_string(n++), form, f)) // the first save reads the tables
        for (auto _ : state)
            if (!salva(state, "P" + std::to_string(n++), form, f))
                break;
    platform::dao::releaseIdleConnections();
    fs::remove_all(dir);
}
BENCHMARK(BM_SalvaPosizione)->Arg(200)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Another program saves into the same store between two saves of ours: each
// of our saves finds the store changed under its copies.
void BM_SalvaPosizioneDueScrittori(benchmark::State& state)
{
    const fs::path dir = negozio(static_cast<int>(state.range(0)));
    // A second name of the same file gives the other writer a connection of its own.
    fs::create_hard_link(dir / "Offerte.db", dir / "Altro.db");
    const auto altro = platform::dao::Database::open((dir / "Altro.db").string(),
                                                     platform::password(platform::PasswordSetting::Database));
    FormProva form;
    const auto f = famiglia();
    int n = 0;
    if (salva(state, "P" + std::to_string(n++), form, f))
        for (auto _ : state) {
            state.PauseTiming();
            altro.beginTrans();
            altro.execute("INSERT INTO Posizioni (Offerta, Posizione) VALUES ('ALTRO', ?)", {"A" + std::to_string(n)});
            altro.commitTrans();
            state.ResumeTiming();
            if (!salva(state, "P" + std::to_string(n++), form, f))
                break;
        }
    platform::dao::releaseIdleConnections();
    fs::remove_all(dir);
}
BENCHMARK(BM_SalvaPosizioneDueScrittori)->Arg(200)->Arg(20000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// As many runs as lie between two full checks of the file: one of them reads
// the file whole, the others trust the verdict their run before left.
void BM_PrimoSalvataggio(benchmark::State& state)
{
    const fs::path dir = negozio(static_cast<int>(state.range(0)));
    FormProva form;
    const auto f = famiglia();
    int n = 0;
    for (auto _ : state) {
        if (!salva(state, "P" + std::to_string(n++), form, f))
            break;
        state.PauseTiming();
        platform::dao::releaseIdleConnections(); // the next save opens the store as a new run does
        state.ResumeTiming();
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_PrimoSalvataggio)
    ->Arg(200)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(platform::dao::runsBetweenChecks)
    ->Repetitions(3);

// The first save of a run that finds no verdict to trust: the file is read
// whole before the write.
void BM_PrimoSalvataggioVerificato(benchmark::State& state)
{
    const fs::path dir = negozio(static_cast<int>(state.range(0)));
    const std::string file = fs::weakly_canonical(dir / "Offerte.db").string();
    FormProva form;
    const auto f = famiglia();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ec;
        fs::remove(platform::dao::verdictFile(file), ec);
        state.ResumeTiming();
        if (!salva(state, "P" + std::to_string(n++), form, f))
            break;
        state.PauseTiming();
        platform::dao::releaseIdleConnections();
        state.ResumeTiming();
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_PrimoSalvataggioVerificato)->Arg(200)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

} // namespace
