#pragma once
#include <string>

// What the selection runs of the air-conditioner forms share in rating a
// cooling coil's air side.
namespace aircond {

// A number written in the user's display unit of kind `tipo`, read back from
// its text, so that it carries the rounding the user sees.
double inUnitaUtente(const std::string& tipo, double valore);

} // namespace aircond
