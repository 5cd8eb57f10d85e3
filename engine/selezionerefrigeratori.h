#pragma once
#include "formrefrigeratori.h"

#include <string>

// The selection run of the chiller and condensing-unit forms: every catalogue
// model of the form's series code is rated with the balance its unit type
// calls for, recovery and free cooling added as the options ask, and the
// models within the margin are written to the form's grid and to vRisultati
// and vCodRisultati, row for row.
namespace engine {

// The capacity margin of the run, %: the forms set it to 10 when they load
// and to 10, 20 or 30 by their margin options.
extern double percResa;

// Rates the models of the form's code. `richiesta` is the required cooling
// capacity in kW (0: the models selected in the form's model list);
// `serie` goes unchanged into the ratings' messages. The form's conditions
// are checked first (verificaCondizioni). Kept models fill the grid from row
// 0, then row 0 is made current and the form's flxResa_Click is called; with
// no model kept, a beep and message 2000.
void calcSelezioneRefrigeratori(FormRefrigeratori& frm, double richiesta, const std::string& serie);

} // namespace engine
