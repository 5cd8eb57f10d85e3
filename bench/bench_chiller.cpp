// One balance of each kind of chiller, heat pump and condensing unit at the
// catalogue's rating points, and every shipped chiller model rated in
// cooling (and heat pumps in heating too): the unit of work of a chiller
// selection.
#include "engine/bilanciamento.h"
#include "engine/calcolochiller.h"
#include "engine/calcolomotocond.h"
#include "engine/calcolopdc.h"
#include "engine/calcolorecupero.h"
#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "properties/modfluidi.h"
#include "properties/modrefr.h"

#include <benchmark/benchmark.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using platform::dao::Recordset;

// The model's limits of cooling ("Est") or heating ("Inv").
void impostaLimiti(const Recordset& riga, const std::string& stagione)
{
    engine::TevMin = frame::leggiCampoNumero(riga, "TevMin" + stagione);
    engine::TevMax = frame::leggiCampoNumero(riga, "TevMax" + stagione);
    engine::TcMin = frame::leggiCampoNumero(riga, "TcMin" + stagione);
    engine::TcMax = frame::leggiCampoNumero(riga, "TcMax" + stagione);
}

// Rates the model on the current row by its series code; heating too for
// the heat pumps. Water 12/7 °C, air 35 °C, condenser water 30/35 °C,
// recovery water 40/45 °C, given TC 50 °C or TE 5 °C; heating: water 40/45
// °C, air 7 °C / 87 %, source water 15/10 °C, given TE 0 °C or TC 50 °C.
double valuta(const Recordset& rs)
{
    const auto& db = frame::dbRefrigeratori;
    const std::string codice = frame::leggiCampoTesto(rs, "codSerie");
    const std::string serie = frame::leggiCampoTesto(rs, "Serie");
    double te = 0, tc = 50, pa = 0, qw = 0, dp = 0, qw2 = 0, dp2 = 0;
    double q = 0;
    impostaLimiti(rs, "Est");
    switch (codice[1]) {
    case '3':
    case '6':
        q = codice[0] == '0' ? engine::calcoloMotocondAria(db, rs, serie, 35, 5, tc, pa)
                             : engine::calcoloMotocondAcqua(db, rs, serie, 0, 0, 30, 35, qw, dp, 5, tc, pa);
        break;
    case '2':
    case '5':
        q = engine::calcoloChillerTcImposto(db, rs, serie, 0, 0, 12, 7, te, 50, pa, qw, dp);
        break;
    default:
        if (codice[3] == '2')
            q = engine::calcoloRecuperoTotale(db, rs, serie, 0, 0, 40, 45, 12, 7, te, tc, pa, qw, dp, qw2, dp2);
        else if (codice[0] == '0')
            q = engine::calcoloChillerAria(db, rs, serie, 0, 0, 35, 12, 7, te, tc, pa, qw, dp);
        else
            q = engine::calcoloChillerAcqua(db, rs, serie, 0, 0, 0, 0, 30, 35, 12, 7, te, tc, pa, qw, dp, qw2, dp2);
    }
    impostaLimiti(rs, "Inv");
    double twIn = 40, twInSorg = 15;
    qw = qw2 = 0;
    if (codice.substr(0, 2) == "01")
        q += engine::calcoloPdcAriaAcqua(db, rs, serie, 0, 0, 7, 87, twIn, 45, te, tc, pa, qw, dp);
    else if (codice.substr(0, 2) == "11")
        q += engine::calcoloPdcAcquaAcqua(db, rs, serie, 0, 0, 0, 0, twIn, 45, twInSorg, 10, te, tc, pa, qw2, dp2, qw,
                                          dp);
    else if (codice[1] == '5')
        q += engine::calcoloPdcTeImposto(db, rs, serie, 0, 0, twIn, 45, 0, tc, pa, qw, dp);
    else if (codice[1] == '6')
        q += engine::calcoloMotocondPdc(db, rs, serie, 7, 87, 50, pa);
    return q;
}

void apri(Recordset& rs, const char* tabella)
{
    rs = frame::dbRefrigeratori.openTable(tabella);
    rs.setIndex("PrimaryKey");
}

} // namespace

int main(int argc, char** argv)
{
    frame::percorsoApp = std::string(ORVISEL_APP_DIR) + "/";
    frame::dbRefrigeratori = frame::apriDatabase("Refrigeratori.mdb");
    apri(frame::rsBatterie, "Batterie");
    apri(frame::rsEvaporatori, "Evaporatori");
    apri(frame::rsEvaporatoriPiastre, "EvaporatoriPiastre");
    apri(frame::rsCondensatoriFT, "CondensatoriFT");
    apri(frame::rsCondensatoriPiastre, "CondensatoriPiastre");
    properties::apriCoeffFluidi();
    properties::apriPropMiscele();

    Recordset righe;
    apri(righe, "Refrigeratori");
    // One model of each kind: series and model code.
    const std::vector<std::pair<std::string, std::string>> tipi = {
        {"ChillerAria/R410A", "ORA50"},   {"ChillerAria/R407C", "ORC66"},   {"ChillerAcqua", "OWC93"},
        {"PdcAriaAcqua", "ORP49"},        {"PdcAcquaAcqua", "OWP56"},       {"RecuperoTotale", "ORR66"},
        {"ChillerTcImposto+PdcTeImposto", "OMP49"}, {"MotocondAria+MotocondPdc", "OCR55"},
        {"MotocondAcqua", "OCW52"},
    };
    for (const auto& [nome, cod] : tipi)
        benchmark::RegisterBenchmark(nome.c_str(), [&, c = cod](benchmark::State& st) {
            righe.seek("=", {c});
            for (auto _ : st)
                benchmark::DoNotOptimize(valuta(righe));
        })->Unit(benchmark::kMillisecond);

    // The air-to-water heat pump's heating balance alone, at the catalogue
    // point and at the mild-air, low-water point where its balance lies far
    // from where the search starts (air 11 °C, water 25 -> 30 °C).
    for (const auto& [nome, cod, ta, twOut] :
         {std::tuple{"PdcAriaAcqua/Riscaldamento/ORP49/A7W45", "ORP49", 7.0, 45.0},
          std::tuple{"PdcAriaAcqua/Riscaldamento/ORP21/A11W30", "ORP21", 11.0, 30.0}})
        benchmark::RegisterBenchmark(nome, [&, cod = cod, ta = ta, twOut = twOut](benchmark::State& st) {
            righe.seek("=", {std::string(cod)});
            impostaLimiti(righe, "Inv");
            for (auto _ : st) {
                double twIn = twOut - 5, te = 0, tc = 0, pa = 0, qw = 0, dp = 0;
                benchmark::DoNotOptimize(engine::calcoloPdcAriaAcqua(frame::dbRefrigeratori, righe, "ORP", 0, 0, ta,
                                                                     87, twIn, twOut, te, tc, pa, qw, dp));
            }
        })->Unit(benchmark::kMillisecond);

    std::vector<std::string> modelli;
    for (auto elenco = frame::dbRefrigeratori.openQuery("select Cod from Refrigeratori order by Serie, Indice");
         !elenco.eof(); elenco.moveNext())
        modelli.push_back(frame::leggiCampoTesto(elenco, "Cod"));
    benchmark::RegisterBenchmark("CatalogoCompleto", [&](benchmark::State& st) {
        for (auto _ : st)
            for (const auto& c : modelli) {
                righe.seek("=", {c});
                benchmark::DoNotOptimize(valuta(righe));
            }
        st.counters["modelli"] = static_cast<double>(modelli.size());
    })->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    properties::chiudiPropMiscele();
    properties::chiudiCoeffFluidi();
    return 0;
}
