#include "programma.h"

#include "frame/core/globals.h"
#include "frame/core/mod_units.h"
#include "platform/dao/database.h"
#include "properties/modfluidi.h"

#include <array>
#include <utility>

namespace fs = std::filesystem;

void copiaProgramma(const fs::path& dir)
{
    for (const auto& e : fs::directory_iterator(ORVISEL_APP_DIR))
        if (e.is_directory())
            fs::copy(e.path(), dir / e.path().filename(), fs::copy_options::recursive);
        else if (e.path().extension() == ".db" || e.path().extension() == ".rpt")
            fs::copy_file(e.path(), dir / e.path().filename());
}

namespace {
// The water exchangers the main menu keeps open beside the coils.
std::array<std::pair<platform::dao::Recordset*, const char*>, 4> scambiatori()
{
    return {{{&frame::rsCondensatoriFT, "CondensatoriFT"},
             {&frame::rsCondensatoriPiastre, "CondensatoriPiastre"},
             {&frame::rsEvaporatori, "Evaporatori"},
             {&frame::rsEvaporatoriPiastre, "EvaporatoriPiastre"}}};
}
} // namespace

ProgrammaAperto::ProgrammaAperto(const std::string& cartella)
{
    frame::percorsoApp = cartella + "/";
    frame::livelloUtente = "AGENTE";
    frame::dbTesti = frame::apriDatabase("testi.mdb");
    frame::dbRefrigeratori = frame::apriDatabase("Refrigeratori.mdb");
    frame::rsBatterie = frame::dbRefrigeratori.openTable("Batterie");
    frame::rsBatterie.setIndex("PrimaryKey");
    for (auto [rs, tabella] : scambiatori()) {
        *rs = frame::dbRefrigeratori.openTable(tabella);
        rs->setIndex("PrimaryKey");
    }
    frame::dbDisegni = frame::apriDatabase("Disegni.mdb");
    frame::rsUnitDisegni = frame::dbDisegni.openTable("Unit_Disegni");
    frame::rsUnitDisegni.setIndex("PrimaryKey");
    properties::apriCoeffFluidi();
    frame::umTemperatura = frame::umPotenza = frame::umPortataLiquido = frame::umPerditaLiquido = 1;
}

ProgrammaAperto::~ProgrammaAperto()
{
    std::error_code ec;
    fs::current_path(cartellaDiLavoro_, ec);
    properties::chiudiCoeffFluidi();
    frame::rsUnitDisegni.close();
    frame::dbDisegni.close();
    for (auto [rs, tabella] : scambiatori())
        rs->close();
    frame::rsBatterie.close();
    frame::dbRefrigeratori.close();
    frame::dbTesti.close();
    frame::umTemperatura = frame::umPotenza = frame::umPortataLiquido = frame::umPerditaLiquido = 0;
    frame::linguaCorrente = frame::linguaStampa = 0;
    platform::dao::releaseIdleConnections();
}
