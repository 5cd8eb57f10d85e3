#pragma once
#include "formrefrigeratori.h"

#include <string>

// The range checks of the chiller selection: the allowed ranges are the VMin
// and VMax of rows of table Messaggi (texts database, current language), next
// to the message that explains them.
namespace engine {

// Message keys of the checked conditions.
inline const std::string chiaveAriaEsterna = "1";      // outdoor air, cooling
inline const std::string chiaveUscitaAcqua = "2";      // user water out
inline const std::string chiaveSaltoTermico = "3";     // user water in - out
inline const std::string chiaveUscitaAltaTemp = "7";   // user water out, high-temperature types
inline const std::string chiaveTcData = "2820";        // condensing temperature given
inline const std::string chiaveTeData = "2821";        // evaporating temperature given
inline const std::string chiaveUmidita = "2822";       // outdoor relative humidity, heating

// True when `valore` lies outside the range of message `chiave`: then a beep
// and the critical message box with the row's title and text followed by
// `extra`, or by the range "[min÷max]" when `extra` is empty. False in range
// (bounds included) or when the key has no row in the current language.
bool verificaLimite(double valore, const std::string& chiave, const std::string& extra);

// Checks the visible condition boxes: outdoor air (18), user water out (1)
// and the difference in (0) - out (1), the evaporating (21, 22) and
// condensing (24, 26) temperatures given and the humidity (27); each check
// shows its own message.
// A box that is blank or not a number is refused with a message naming it.
// True when every visible condition is acceptable.
bool verificaCondizioni(const FormRefrigeratori& frm);

// The water leaving the cooled side must stay above the lowest temperature
// its fluid is known at: the user water out in cooling (box 1, user fluid)
// and the source water out in heating (box 9, primary fluid), where shown.
// Otherwise a message naming the box; false.
bool verificaFluidi(const FormRefrigeratori& frm, double tMinUtente, double tMinPrimario);

} // namespace engine
