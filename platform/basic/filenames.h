#pragma once
#include <cstring>
#include <string>
#include <vector>

namespace platform {

// The last part of a path written with "\", "/" or a drive's ":"; "" when
// that part is empty, "." or "..". Names read from databases and layouts are
// cut to it so that they can only name a file inside the program's folders.
inline std::string lastPathPart(const std::string& path)
{
    const auto cut = path.find_last_of("\\/:");
    std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    return name == "." || name == ".." ? std::string() : name;
}

// True when `name` is a file name with no folder in it.
inline bool isPlainFileName(const std::string& name) { return !name.empty() && lastPathPart(name) == name; }

// A file name made of `parts` (an offer and a position, say), the blank ones
// left out, joined by " - ": a character that no file name may hold on the
// desktops (a folder separator, : * ? " < > |, a control character) becomes
// "_", spaces and dots at the ends go, and the name is cut on a whole
// character to `maxBytes` bytes, so that an ending still fits the folder's
// limit. "" when nothing is left.
inline std::string documentFileName(const std::vector<std::string>& parts, std::size_t maxBytes = 200)
{
    const auto trimmed = [](const std::string& s) {
        const auto first = s.find_first_not_of(" .");
        return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(" .") - first + 1);
    };
    std::string name;
    for (const std::string& part : parts) {
        std::string p;
        for (const char c : part) {
            const auto u = static_cast<unsigned char>(c);
            p += u < 0x20 || u == 0x7f || std::strchr("/\\:*?\"<>|", c) ? '_' : c;
        }
        p = trimmed(p);
        if (!p.empty())
            name += (name.empty() ? "" : " - ") + p;
    }
    if (name.size() > maxBytes) {
        std::size_t cut = maxBytes;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xc0) == 0x80)
            --cut; // not inside a character
        name = trimmed(name.substr(0, cut));
    }
    return name;
}

} // namespace platform
