#pragma once
// Internal to the data-access layer: ASCII letter case folded eight bytes
// at a time, for the names and text keys that are compared most.
#include <cstdint>

namespace platform::dao {

// The eight bytes of `w` with the capitals 'A'..'Z' lowered (bytes from
// 0x80 up, parts of UTF-8 letters, are left as they are).
inline std::uint64_t lowerWord(std::uint64_t w) noexcept
{
    constexpr std::uint64_t ones = 0x0101010101010101ull, high = 0x8080808080808080ull;
    const std::uint64_t low7 = w & ~high;
    const std::uint64_t fromA = low7 + (0x80 - 'A') * ones;     // high bit set where a byte >= 'A'
    const std::uint64_t pastZ = low7 + (0x80 - 'Z' - 1) * ones; // where a byte > 'Z'
    const std::uint64_t capital = fromA & ~pastZ & ~w & high;
    return w | (capital >> 2);
}

} // namespace platform::dao
