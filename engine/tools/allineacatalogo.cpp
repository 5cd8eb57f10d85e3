// allineacatalogo <program folder>: runs the catalogue calibration of the
// program on the folder's Refrigeratori.db, as the calibration command does,
// without a screen. The build runs it on the catalogue it has just built, so
// the program folder ships with the factors that its own figures call for.
// Every message of the run goes to the standard error; the exit status is 1
// when the run stopped or left a model with the factors it had.
#include "engine/allineamento.h"
#include "frame/core/avvio.h"
#include "frame/core/globals.h"
#include "platform/basic/appenv.h"
#include "platform/basic/ui.h"
#include "platform/dao/database.h"
#include "properties/modfluidi.h"

#include <iostream>
#include <memory>

namespace {

struct UiSenzaSchermo : platform::UiService {
    int msgBox(const platform::MessageRequest& m) override
    {
        std::cerr << m.prompt << "\n";
        return platform::rispostaSenzaScelta(m.code); // nobody to answer: nothing is chosen
    }
};

bool riuscito(const engine::EsitoAllineamento& e) { return e.errore.empty() && e.nonAllineati.empty(); }

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: allineacatalogo <program folder>\n";
        return 2;
    }
    platform::setProgramFolder(argv[1]);
    frame::percorsoApp = std::string(argv[1]) + "/";
    platform::setUi(std::make_shared<UiSenzaSchermo>());
    bool ok = false;
    try {
        frame::apriTesti();
        frame::apriCatalogo();
        properties::apriCoeffFluidi();
        engine::modoAllineamento = true;
        const auto chiller = engine::allineaRefrigeratori();
        const auto condizionatori = engine::allineaCondizionatori();
        ok = riuscito(chiller) && riuscito(condizionatori);
        std::cerr << "allineacatalogo: " << chiller.modelli << " chillers, " << condizionatori.modelli
                  << " air conditioners calibrated\n";
        properties::chiudiCoeffFluidi();
        frame::chiudiCatalogo();
        frame::chiudiTesti();
    } catch (const std::exception& e) {
        std::cerr << "allineacatalogo: " << e.what() << "\n";
    }
    platform::dao::releaseIdleConnections();
    return ok ? 0 : 1;
}
