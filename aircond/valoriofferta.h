#pragma once
#include <string>

// What the air-conditioner forms set for the offer writer: the version flags,
// the electrical-data flag, the accessory differences and the arrangement of
// the two coils of a Dual Coils unit.
namespace aircond {

extern bool conRiscaldamento;  // the version includes electric heating
extern bool conUmidificazione; // the version includes humidification
// Applied minus catalogue power of the heater and of the humidifier of the
// row last changed (display capacity unit); 0 after every select command.
extern float deltaBattEl;
extern float deltaUmidificatore;
extern std::string disposizioneBatterie; // "Separate" or "Serie"

// The same differences of result row r, from the values applied to that row
// (vRisultati): a difference chosen on one row never reaches another, so the
// offer writer and the pickers read these for the row they work on. They are
// in kW as the catalogue gives them, whatever unit the form shows, because
// the offer adds them to kW powers and looks their currents up by kW.
float deltaBattElRiga(int r);
float deltaUmidificatoreRiga(int r);

} // namespace aircond
