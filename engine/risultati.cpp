/*
 * Holds the result rows and model codes of the last selection run and hands them out one at a
 * time, each emptied before use. A flag remembers that the full list has been reported, and row 0
 * or a general reset clears it.
 */
#include "risultati.h"

#include "platform/basic/ui.h"

namespace engine {

std::array<RisultatoSelezione, ultimaRigaRisultati + 1> vRisultati;
std::array<std::string, ultimoCodRisultati + 1> vCodRisultati;

namespace {
bool limiteSegnalato = false;
}

void azzeraRisultati()
{
    vRisultati.fill(RisultatoSelezione{});
    vCodRisultati.fill(std::string{});
    limiteSegnalato = false;
}

RisultatoSelezione* nuovaRigaRisultati(int riga, const std::string& cod)
{
    if (riga < 0)
        return nullptr;
    // Every run fills from row 0: a new run may warn again.
    if (riga == 0)
        limiteSegnalato = false;
    // Row 100 is the last one, so the message names 101 models. Later refusals in the same run are
    // silent.
    if (riga > ultimaRigaRisultati) {
        if (!limiteSegnalato) {
            limiteSegnalato = true;
            platform::MsgBox("Troppi modelli selezionati: sono elencati solo i primi " +
                                 std::to_string(ultimaRigaRisultati + 1) +
                                 ". Restringere la scelta per vedere gli altri.",
                             platform::vbExclamation, "ATTENZIONE");
        }
        return nullptr;
    }
    vRisultati[riga] = RisultatoSelezione{};
    vCodRisultati[riga] = cod;
    return &vRisultati[riga];
}

} // namespace engine
