#include "value.h"
#include "asciicase.h"
#include "platform/basic/vbnum.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <optional>

namespace platform::dao {

namespace {
// Strips spaces only, so a tab makes the text non-numeric. from_chars ignores the locale: the
// decimal mark is a point.
std::optional<double> numericText(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ')
        ++b;
    while (e > b && s[e - 1] == ' ')
        --e;
    if (b == e)
        return std::nullopt;
    // from_chars takes no plus sign. A lone "+" leaves an empty range, which it rejects.
    if (s[b] == '+')
        ++b;
    double v = 0;
    const auto [p, ec] = std::from_chars(s.data() + b, s.data() + e, v);
    // The whole text must be used up: "12a" stops at the "a" and is no number, nor is "1e999",
    // which is out of range.
    if (ec != std::errc() || p != s.data() + e)
        return std::nullopt;
    return v;
}

int lowerAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

// Text in key order without regard to ASCII letter case, eight bytes at a
// time: the first byte that differs once lowered decides.
int compareText(const std::string& x, const std::string& y)
{
    const size_t n = std::min(x.size(), y.size());
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t a, b;
        std::memcpy(&a, x.data() + i, 8);
        std::memcpy(&b, y.data() + i, 8);
        if (a == b)
            continue;
        a = lowerWord(a);
        b = lowerWord(b);
        if (a != b) {
            // The first differing byte of the text: the lowest one on a
            // little-endian machine, the highest on a big-endian one.
            const int shift = std::endian::native == std::endian::little ? std::countr_zero(a ^ b) & ~7
                                                                          : 56 - (std::countl_zero(a ^ b) & ~7);
            // Example on a little-endian machine: a lowest differing bit of 18 is rounded down to
            // 16, so the third bytes are compared, as unsigned values.
            return ((a >> shift) & 0xff) < ((b >> shift) & 0xff) ? -1 : 1;
        }
    }
    for (; i < n; ++i) {
        const int cx = lowerAscii(static_cast<unsigned char>(x[i]));
        const int cy = lowerAscii(static_cast<unsigned char>(y[i]));
        if (cx != cy)
            return cx < cy ? -1 : 1;
    }
    return x.size() < y.size() ? -1 : (x.size() > y.size() ? 1 : 0);
}
} // namespace

double Value::toDouble() const
{
    if (isInteger())
        return static_cast<double>(integer());
    if (isReal())
        return real();
    if (isText())
        return numericText(text()).value_or(0.0);
    return 0.0;
}

std::string Value::toString() const
{
    if (isInteger())
        return std::to_string(integer());
    if (isReal())
        return vb::cText(real(), std::chars_format::general, 17);
    if (isText())
        return text();
    return {};
}

int compareKeys(const Value& a, const Value& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    if (a.isNumber() && b.isNumber()) {
        // Compared as 64-bit integers, since a double cannot tell neighbours beyond 2^53 apart.
        if (a.isInteger() && b.isInteger())
            return a.integer() < b.integer() ? -1 : (a.integer() > b.integer() ? 1 : 0);
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Neither is Null here, so exactly one is text. 5 against " 12 " compares 5 with 12 and gives
    // -1; 5 against "abc" gives -1 because numbers precede other text.
    if (a.isNumber() != b.isNumber()) {
        const Value& t = a.isText() ? a : b;
        if (auto n = numericText(t.text())) {
            const double x = a.isText() ? *n : a.toDouble();
            const double y = b.isText() ? *n : b.toDouble();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        return a.isNumber() ? -1 : 1;
    }
    return compareText(a.text(), b.text());
}

} // namespace platform::dao
