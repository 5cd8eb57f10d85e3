#include "vbnum.h"
#include "vberror.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <limits>

namespace platform::vb {

// Locale-free conversions: the program runs under the user's C library locale.
std::string cText(double v, std::chars_format fmt, int precision)
{
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, fmt, precision);
    return std::string(buf, r.ptr);
}

double cNumber(const std::string& s)
{
    double v = 0;
    const char* b = s.data();
    if (!s.empty() && s[0] == '+')
        ++b;
    std::from_chars(b, s.data() + s.size(), v);
    return v;
}

double roundHalfEven(double v)
{
    return std::nearbyint(v); // the default rounding mode is to nearest, ties to even
}

double roundHalfEven(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(v * scale) / scale;
}

double roundHalfAway(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Scale through the decimal text of the value so that 0.05 (stored as
    // 0.05000000000000000277) and 1.005 round the way a person reads them.
    return std::round(cNumber(cText(v * scale, std::chars_format::general, 15))) / scale;
}

Integer CInt(double v)
{
    if (!std::isfinite(v))
        throw VbError(VbError::Overflow, "Overflow");
    return checkedInteger(static_cast<long long>(roundHalfEven(std::clamp(v, -1e12, 1e12))));
}

Long CLng(double v)
{
    if (!std::isfinite(v))
        throw VbError(VbError::Overflow, "Overflow");
    const double r = roundHalfEven(v);
    if (r < std::numeric_limits<Long>::min() || r > std::numeric_limits<Long>::max())
        throw VbError(VbError::Overflow, "Overflow");
    return static_cast<Long>(r);
}

Integer checkedInteger(long long v)
{
    if (v < std::numeric_limits<Integer>::min() || v > std::numeric_limits<Integer>::max())
        throw VbError(VbError::Overflow, "Overflow");
    return static_cast<Integer>(v);
}

static std::string withSeparator(std::string s, char decimalSeparator)
{
    for (char& c : s)
        if (c == '.')
            c = decimalSeparator;
    return s;
}

std::string formatFixed(double v, int decimals, char decimalSeparator)
{
    const double r = roundHalfAway(v, decimals);
    return withSeparator(cText(r == 0.0 ? 0.0 : r, std::chars_format::fixed, decimals), decimalSeparator); // no "-0"
}

static std::string generalDigits(double v, int digits, char decimalSeparator)
{
    if (v == 0.0)
        return "0";
    const double mag = std::fabs(v);
    if (mag >= 1e-5 && mag < std::pow(10.0, digits)) {
        // Fixed notation with at most `digits` significant digits, trailing zeros dropped.
        const int intDigits = mag >= 1 ? static_cast<int>(std::floor(std::log10(mag))) + 1 : 0;
        int decimals = std::max(0, digits - intDigits);
        if (mag < 1)
            decimals = digits - static_cast<int>(std::floor(std::log10(mag))) - 1;
        std::string s = cText(v, std::chars_format::fixed, decimals);
        if (s.find('.') != std::string::npos) {
            while (!s.empty() && s.back() == '0')
                s.pop_back();
            if (!s.empty() && s.back() == '.')
                s.pop_back();
        }
        return withSeparator(s, decimalSeparator);
    }
    std::string s = cText(v, std::chars_format::scientific, digits - 1);
    for (char& c : s)
        if (c == 'e')
            c = 'E';
    return withSeparator(s, decimalSeparator);
}

std::string generalText(Single v, char decimalSeparator)
{
    return generalDigits(static_cast<double>(v), 7, decimalSeparator);
}

std::string generalText(double v, char decimalSeparator)
{
    return generalDigits(v, 15, decimalSeparator);
}

} // namespace platform::vb
