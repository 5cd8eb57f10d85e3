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

bool isCondensazioneAriaRefr(const std::string& codiceSerie);
bool isTipoRefrigeratore(const std::string& codiceSerie);
bool isTipoPompaCaloreRefr(const std::string& codiceSerie);
bool isTipoMotoevaporante(const std::string& codiceSerie);
bool isTipoMotocondensante(const std::string& codiceSerie);
bool isTipoFreeCooling(const std::string& codiceSerie);
bool isTipoMotoevaporantePdc(const std::string& codiceSerie);
bool isTipoMotocondReversibile(const std::string& codiceSerie);

// The same tests on the code in the form's lblCodSerie.
inline bool isCondensazioneAriaRefr(const FormRefrigeratori& f) { return isCondensazioneAriaRefr(f.codiceSerie()); }
inline bool isTipoRefrigeratore(const FormRefrigeratori& f) { return isTipoRefrigeratore(f.codiceSerie()); }
inline bool isTipoPompaCaloreRefr(const FormRefrigeratori& f) { return isTipoPompaCaloreRefr(f.codiceSerie()); }
inline bool isTipoMotoevaporante(const FormRefrigeratori& f) { return isTipoMotoevaporante(f.codiceSerie()); }
inline bool isTipoMotocondensante(const FormRefrigeratori& f) { return isTipoMotocondensante(f.codiceSerie()); }
inline bool isTipoFreeCooling(const FormRefrigeratori& f) { return isTipoFreeCooling(f.codiceSerie()); }
inline bool isTipoMotoevaporantePdc(const FormRefrigeratori& f) { return isTipoMotoevaporantePdc(f.codiceSerie()); }
inline bool isTipoMotocondReversibile(const FormRefrigeratori& f)
{
    return isTipoMotocondReversibile(f.codiceSerie());
}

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
