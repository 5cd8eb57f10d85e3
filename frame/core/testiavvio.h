#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The messages that must be told when the texts file itself cannot be used:
// at start-up, the program cannot start and the causes that the opening of
// a file can meet; while it runs (the texts file locked by another program),
// every message that the save of a position, its overwrite question and the
// print can show. In Italian (0) and English (1); all titled "Orvisel".
namespace frame {

struct MessaggioIncorporato {
    std::string testo;
    int symbol; // buttons and icon, as MsgBox takes them
};

// The built-in words, buttons and icon of message `numero` in `lingua`, when
// it is one of them.
std::optional<MessaggioIncorporato> messaggioIncorporato(std::int16_t numero, int lingua);
// Its words alone.
std::optional<std::string> testoIncorporato(std::int16_t numero, int lingua);

// The numbers of the built-in messages.
std::vector<std::int16_t> numeriIncorporati();

} // namespace frame
