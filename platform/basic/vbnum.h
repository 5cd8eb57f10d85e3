#pragma once
#include <charconv>
#include <cstdint>
#include <string>

// Numeric rules of the old runtime, in one place: single precision, 16- and
// 32-bit whole numbers with overflow errors, and its rounding conventions.
namespace platform::vb {

using Single = float;
using Integer = std::int16_t;
using Long = std::int32_t;

// Locale-free number text ("C" rules), for data files and SQL.
std::string cText(double v, std::chars_format fmt, int precision);
// Reads "C" number text; unreadable text gives 0.
double cNumber(const std::string& s);

// Rounds a double to the nearest single-precision value (CSng).
inline Single CSng(double v) { return static_cast<Single>(v); }

// Half to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2 (Round, CInt, CLng).
double roundHalfEven(double v);
// Half to the even neighbour at a number of decimals (Round(v, n)).
double roundHalfEven(double v, int decimals);
// Half away from zero at a number of decimals (the Format patterns).
double roundHalfAway(double v, int decimals);

// Conversions to whole numbers with the runtime's rounding; beyond the range
// they throw VbError(Overflow).
Integer CInt(double v);
Long CLng(double v);

// Int: floor. Fix: toward zero.
inline double Int(double v);
inline double Fix(double v);

// A 16-bit product or sum, raising Overflow beyond -32768..32767.
Integer checkedInteger(long long v);

// Format(v, pattern) for the patterns "0", "0.0", "0.00" ... : half away from
// zero, the given decimal separator, no grouping.
std::string formatFixed(double v, int decimals, char decimalSeparator);

// The general conversion of a number to text: Single with up to 7 significant
// digits, Double with up to 15, no exponent for ordinary magnitudes, trailing
// zeros dropped, the given decimal separator.
std::string generalText(Single v, char decimalSeparator);
std::string generalText(double v, char decimalSeparator);

} // namespace platform::vb

#include <cmath>
namespace platform::vb {
inline double Int(double v) { return std::floor(v); }
inline double Fix(double v) { return std::trunc(v); }
} // namespace platform::vb
