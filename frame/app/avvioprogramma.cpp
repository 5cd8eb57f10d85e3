#include "frame/app/avvioprogramma.h"
#include "aircond/diagrammascheda.h"
#include "frame/core/avvio.h"
#include "frame/forms/cls_liveupdate.h"
#include "frame/app/frmprincipaleage.h"
#include "frame/core/globals.h"
#include "platform/basic/appenv.h"
#include "properties/modfluidi.h"

namespace frame {

void Main()
{
    livelloUtente = "AGENTE";
    percorsoApp = platform::programFolder() + "/";
    // The language before any data file: one that does not open at start-up
    // is told in the interface language.
    leggiLingua();
    apriTesti();
    liveUpdate = std::make_unique<Cls_liveUpdate>();
    utilitaUM = std::make_shared<cls_UtilitiesUM>();
    marchio = "Orvisel";
    aircond::registraDiagrammaScheda();
    mostraMenuPrincipale();
}

void mostraMenuPrincipale()
{
    apriTesti();
    // The menu's closing for a new user level released the units helper;
    // the conversions need it again.
    if (!utilitaUM)
        utilitaUM = std::make_shared<cls_UtilitiesUM>();
    frmPrincipaleAGE::instance().showModeless();
}

void apriDatabaseTecnici()
{
    apriCatalogo();
    dbDisegni = apriDatabase("Disegni.mdb");
    rsUnitDisegni = dbDisegni.openTable("Unit_Disegni");
    rsUnitDisegni.setIndex("PrimaryKey");
    properties::apriCoeffFluidi();
}

void chiudiDatabaseTecnici()
{
    chiudiCatalogo();
    rsUnitDisegni.close();
    dbDisegni.close();
    properties::chiudiCoeffFluidi();
}

void rilasciaOggetti()
{
    liveUpdate.reset();
    utilitaUM.reset();
}

} // namespace frame
