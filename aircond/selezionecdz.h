#pragma once
#include <string>

// What the selection runs of the air-conditioner forms share in rating a
// cooling coil's air side.
namespace aircond {

// A number written in the user's display unit of kind `tipo`, read back from
// its text, so that it carries the rounding the user sees.
double inUnitaUtente(const std::string& tipo, double valore);

// The supply air after a cooling coil, from its inlet air (°C, %), its air
// mass flow (kg/h) and the capacities (kW) the unit is listed with, its
// correction factors included: the dry bulb from the sensible capacity, the
// humidity from the total; above 98 % the humidity is held at 98 % and the
// dry bulb follows from the enthalpy. True when capped.
bool statoMandata(double Tain, double URin, double massa, double Pf, double Ps, double& Taout, double& URout);

} // namespace aircond
