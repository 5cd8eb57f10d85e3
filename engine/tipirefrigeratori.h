#pragma once
#include "formrefrigeratori.h"

#include <string>

// Series-code tests of the chiller forms and the queries of their models.
// Digit 1 of the code is the condensation (0 air, 1 water, 2 none), digit 2
// the unit type (0 chiller, 1 heat pump, 2 unit without condenser, 3
// condensing unit, 4 free cooling, 5 reversible unit without condenser, 6
// reversible condensing unit, 7 high-temperature chiller, 8 high-temperature
// heat pump, 9 chiller of the second line). A code too short for the digit,
// or another character there, satisfies no test.
namespace engine {

bool isCondensazioneAriaRefr(const FormRefrigeratori& frm);
bool isTipoRefrigeratore(const FormRefrigeratori& frm);
bool isTipoPompaCaloreRefr(const FormRefrigeratori& frm);
bool isTipoMotoevaporante(const FormRefrigeratori& frm);
bool isTipoMotocondensante(const FormRefrigeratori& frm);
bool isTipoFreeCooling(const FormRefrigeratori& frm);
bool isTipoMotoevaporantePdc(const FormRefrigeratori& frm);
bool isTipoMotocondReversibile(const FormRefrigeratori& frm);

// The Refrigeratori rows of the form's code, of the series taken (every
// listed series when a required capacity above 0 is given, else the
// selected ones) and of the checked compressor types, ordered by Serie,
// OrdinamentoCompr, Indice; "" when no series or no compressor type is
// taken. The compressor column is TipoCompr for the level "INTERNO" alone,
// TipoCompr_AGE for every other level. Values enter as quoted literals with
// their quotes doubled.
std::string getSQLRefrigeratori(const FormRefrigeratori& frm);
// The older query: always TipoCompr, no "Turbocor" type, ordered by Serie,
// tipocompr, Indice.
std::string getSQLRefrigeratori2(const FormRefrigeratori& frm);

} // namespace engine
