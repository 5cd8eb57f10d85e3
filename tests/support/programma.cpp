#include "programma.h"

#include "frame/core/avvio.h"
#include "frame/core/globals.h"
#include "frame/core/mod_units.h"
#include "platform/dao/database.h"
#include "properties/modfluidi.h"

namespace fs = std::filesystem;

void copiaProgramma(const fs::path& dir)
{
    for (const auto& e : fs::directory_iterator(ORVISEL_APP_DIR))
        if (e.is_directory())
            fs::copy(e.path(), dir / e.path().filename(), fs::copy_options::recursive);
        else if (e.path().extension() == ".db" || e.path().extension() == ".rpt")
            fs::copy_file(e.path(), dir / e.path().filename());
}

ProgrammaAperto::ProgrammaAperto(const std::string& cartella)
{
    frame::percorsoApp = cartella + "/";
    frame::livelloUtente = "AGENTE";
    frame::dbTesti = frame::apriDatabase("testi.mdb");
    frame::apriCatalogo();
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
    frame::chiudiCatalogo();
    frame::dbTesti.close();
    frame::umTemperatura = frame::umPotenza = frame::umPortataLiquido = frame::umPerditaLiquido = 0;
    frame::linguaCorrente = frame::linguaStampa = 0;
    platform::dao::releaseIdleConnections();
}
