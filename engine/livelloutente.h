#pragma once
#include <cstdint>

namespace engine {

// How many leading characters of the user level to compare with "INTERNO":
// the level's length up to 7, else one less, so "INTERNO" and "INTERNO1"
// both give 7 and "AGENTE" gives 6.
std::int16_t lenLivelloUtente();

} // namespace engine
