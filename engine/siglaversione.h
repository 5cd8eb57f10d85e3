#pragma once
#include "formrefrigeratori.h"

#include <string>

// The designation of a chiller model as the chiller forms list it: the model
// name followed by the endings of the versions checked on the form.
namespace engine {

// modello + " SL" or " SSL" (optVers 1, 2) + the ending of the first checked
// of chkvers 0, 1, 2: " SP", " PU", " SPU" with shell-and-tube exchangers
// (optSc 2), else " SI", " PS", " SI+PS".
std::string getSiglaVersione(const FormRefrigeratori& frm, const std::string& modello);

} // namespace engine
