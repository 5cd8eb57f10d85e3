#pragma once
#include "formcondizionatori.h"

#include <string>

namespace engine {

// The query over the catalogue's Condizionatori rows of the form's series
// code and chosen series (every listed series when a required capacity above
// 0 is given), ordered by Serie, TipoCompr, Indice; "" when no series is
// taken. Every value enters as a quoted literal, so no text changes the
// query's structure.
std::string getSQLCondizionatori(const FormCondizionatori& frm);

// The designation of a rated model: series, model, the refrigerant, version
// and remote-condenser options of the form ("+" the condenser caption and
// its code for the maker's condensers).
std::string getDescrizioneCDZ(const FormCondizionatori& frm, const std::string& serie, const std::string& modello,
                              const std::string& siglaCondRemoto);

} // namespace engine
