#pragma once
#include "platform/basic/controls.h"
#include "platform/dao/recordset.h"

#include <optional>
#include <string>

// Readers that never fail: empty, null, missing and unreadable values read
// as "" or 0. Numbers stored as text and control texts follow the user's
// regional rules.
namespace frame {

std::string leggiCampoTesto(const platform::dao::Recordset& rs, const std::string& campo);
float leggiCampoNumero(const platform::dao::Recordset& rs, const std::string& campo);
float valoreControllo(const platform::ValueControl& ctl);
// The number typed into a box, as the box accepts it (a grouping mark only
// where grouping puts it); nothing for a blank box or a text it refuses, so
// that a refused text never acts as a value.
std::optional<float> valoreDigitato(const platform::ValueControl& ctl);
// A number written as text (a catalogue field read as text); empty or not a
// number reads as `vuoto`.
double numeroDaTesto(const std::string& testo, double vuoto = 0.0);
// True when `rs` has a field named exactly `nome` (case counts).
bool esisteCampoRecordset(const platform::dao::Recordset& rs, const std::string& nome);

} // namespace frame
