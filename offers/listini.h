#pragma once
#include <cstdint>
#include <string>

// Read-only look-ups that the position writers call: list prices from the
// price list, drawing paths, accessory currents and pump heads from the
// catalogue. Each opens its database on every call (getPathDisegno uses the
// kept rsUnitDisegni) and answers a fixed default for a key that is missing.
// Failures of the databases themselves reach the caller.
namespace offers {

// The currency the price list states its prices in (table Valuta), as the
// data sheets print it beside them; "" for a list that states none.
std::string getValutaListino();

// List price of one air conditioner: the ten price columns of ListinoCdz,
// rounded half to even; 0 when the model is missing.
double getPrezzoListinoCdz(const std::string& codice);

// List price of one chiller: Listino's base columns rounded, then the column
// of the version ending (" SI"/" SP" SP, " PS"/" PU" PU, " SI+PS"/" SPU" SPU)
// added and rounded again; 0 when the model is missing.
std::int32_t getPrezzoListinoRefrigeratore(const std::string& codice, const std::string& versione);

// Path of a drawing file in Archivi/Disegni: FileDisegno for the mode "STD",
// FileDisegno2 otherwise; "-" for a missing code, an empty name, or a name
// that is not a plain file name.
std::string getPathDisegno(const std::string& codice, const std::string& modo);

// Absorbed current of an electric heater of the given power (0 / "0" when none).
float getCorrenteBattEl(const std::string& codice, float potenza);
std::string getCorrenteBattElTesto(const std::string& codice, float potenza);

// Absorbed current of a humidifier (0 when none).
float getCorrenteUmidificatore(const std::string& codice, const std::string& umidificazione, float potenza);

// Pump head in kPa at a water flow in l/s: a q^3 + b q^2 + c q + d; 0 for a missing pump.
double getPrevalenzaPompa(float portata, const std::string& codicePompa);

} // namespace offers
