#pragma once

// The supply air of a cooling treatment as the unit is listed: what a result
// row states and the data sheet prints.
namespace engine {

// The air leaving a cooling coil, from its inlet air (°C, %), its air mass
// flow (kg/h) and the capacities (kW) listed, correction factors included,
// with the moist-air relations of psyEntalpia: the dry bulb where the
// sensible capacity, taken as the heat of the air at its inlet moisture,
// brings it; the moisture where the total brings its enthalpy. Above 98 %
// the humidity is held at 98 % along the same enthalpy, and the sensible
// capacity becomes the one that cools the air there. Returns the sensible
// capacity that goes with the state (Ps, never above Pf, unless capped).
double statoMandata(double Tain, double URin, double massa, double Pf, double Ps, double& Taout, double& URout);

} // namespace engine
