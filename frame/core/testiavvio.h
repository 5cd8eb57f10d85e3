#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The few messages that must be told when the texts file itself cannot be
// used (at start-up above all): the program cannot start, and the causes
// that the opening of a file can meet, in Italian (0) and English (1).
namespace frame {

// The built-in text of message `numero` in `lingua`, when it is one of them.
std::optional<std::string> testoIncorporato(std::int16_t numero, int lingua);

// The numbers of the built-in messages.
std::vector<std::int16_t> numeriIncorporati();

} // namespace frame
