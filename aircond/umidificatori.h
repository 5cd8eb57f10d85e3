#pragma once
#include <string>

// Look-ups of the humidifier table Umidificazione of the catalogue.
namespace aircond {

// Absorbed power (kW) of the humidifier of family `codice` and size
// `taglia`; 0 when the table has no such row.
float getAssEletUmidificatore(const std::string& codice, const std::string& taglia);

// Size of the humidifier of family `codice` whose absorbed power equals
// `potenza` (compared in single precision); "-" when there is none.
std::string getUmidificatore(const std::string& codice, float potenza);

} // namespace aircond
