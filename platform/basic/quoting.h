#pragma once
#include <string>

namespace platform {

// `text` between two `quote` characters, each quote inside doubled: SQL text
// literals ('), SQL names (") and the report formulas' texts (").
inline std::string quotedText(const std::string& text, char quote)
{
    std::string out(1, quote);
    for (char c : text) {
        out += c;
        if (c == quote)
            out += quote;
    }
    return out + quote;
}

// ASCII letters in lower case; names of files, tables, fields and indexes
// compare this way.
inline std::string lowerAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return s;
}

} // namespace platform
