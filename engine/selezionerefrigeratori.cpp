#include "selezionerefrigeratori.h"

#include "condizionirefrigeratori.h"

#include "frame/core/messaggi.h"
#include "platform/basic/ui.h"

namespace engine {

double percResa = 10;

void calcSelezioneRefrigeratori(FormRefrigeratori& frm, double, const std::string&)
{
    frm.flxResa().setRows(0);
    if (verificaCondizioni(frm)) {
        // The ratings of the models follow.
    }
    platform::Beep();
    frame::mostraMessaggio(2000);
}

} // namespace engine
