// The offer panel of the chiller forms: the offer and position lists, the
// save of the picked result row as a position, its data sheet, and the copy
// of the result grid.
#include "frmrefrigeratoribase.h"

#include "offers/cmdstampa.h"
#include "offers/listeofferte.h"
#include "offers/modofferte.h"
#include "platform/basic/ui.h"

namespace chillers {

void frmRefrigeratoriBase::loadOfferte() { offers::caricaOfferte(*cmbOfferte); }

void frmRefrigeratoriBase::loadItem(const std::string& nomeOfferta)
{
    const bool scelta = voceScelta(*cmbPosizioni);
    ricaricaConTesto(*cmbPosizioni, [&] { offers::caricaPosizioni(*cmbPosizioni, nomeOfferta); });
    if (scelta)
        cmbPosizioni->setEditText({});
    offertaElencata_ = nomeOfferta;
}

void frmRefrigeratoriBase::aggiornaListeOfferte()
{
    ricaricaConTesto(*cmbOfferte, [this] { loadOfferte(); });
    offertaElencata_ = nomeDigitato(*cmbOfferte);
    ricaricaConTesto(*cmbPosizioni, [this] { offers::caricaPosizioni(*cmbPosizioni, offertaElencata_); });
}

void frmRefrigeratoriBase::cmbOfferte_Click()
{
    if (nomeDigitato(*cmbOfferte) != offertaElencata_)
        loadItem(nomeDigitato(*cmbOfferte));
}

void frmRefrigeratoriBase::cmdSalvaOfferta_Click()
{
    // Nothing is filed from a grid without a result.
    if (flxResa->grid().rows() <= 0) {
        platform::Beep();
        return;
    }
    if (offers::salvaPosizioneRefrigeratore(nomeDigitato(*cmbOfferte), nomeDigitato(*cmbPosizioni), contratto()))
        aggiornaListeOfferte();
    flxResa_Click();
}

void frmRefrigeratoriBase::cmdStampa_Click()
{
    offers::stampaPosizione(nomeDigitato(*cmbOfferte), nomeDigitato(*cmbPosizioni), offers::stampaRefrigeratori);
}

void frmRefrigeratoriBase::cmdCopia_Click() { copiaGriglia(flxResa->grid()); }

} // namespace chillers
