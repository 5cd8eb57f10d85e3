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

// `s` cut to at most `maxBytes` bytes on a whole UTF-8 character.
inline std::string cutOnCharacter(const std::string& s, std::size_t maxBytes)
{
    if (s.size() <= maxBytes)
        return s;
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xc0) == 0x80)
        --cut; // not inside a character
    return s.substr(0, cut);
}

// A file name made of `parts` (an offer and a position, say), the blank ones
// left out, joined by " - ": a character that no file name may hold on the
// desktops (a folder separator, : * ? " < > |, a control character) becomes
// "_", and spaces and dots at the ends go. A name longer than `maxBytes`
// bytes (so that an ending still fits the folder's limit) keeps every part,
// the longer ones cut on a whole character to an even share of the room:
// each position of an offer with a long name still has a name of its own.
// "" when nothing is left.
inline std::string documentFileName(const std::vector<std::string>& parts, std::size_t maxBytes = 200)
{
    const auto trimmed = [](const std::string& s) {
        const auto first = s.find_first_not_of(" .");
        return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(" .") - first + 1);
    };
    const std::string separator = " - ";
    std::vector<std::string> kept;
    for (const std::string& part : parts) {
        std::string p;
        for (const char c : part) {
            const auto u = static_cast<unsigned char>(c);
            p += u < 0x20 || u == 0x7f || std::strchr("/\\:*?\"<>|", c) ? '_' : c;
        }
        p = trimmed(p);
        if (!p.empty())
            kept.push_back(p);
    }
    if (kept.empty())
        return {};
    const std::size_t separators = separator.size() * (kept.size() - 1);
    std::size_t room = maxBytes > separators ? maxBytes - separators : 0;
    // The parts that fit their share stay whole and leave the rest of it to
    // the others.
    std::vector<bool> whole(kept.size(), false);
    std::size_t left = kept.size();
    for (bool changed = true; changed && left > 0;) {
        changed = false;
        for (std::size_t i = 0; i < kept.size(); ++i)
            if (!whole[i] && kept[i].size() <= room / left) {
                whole[i] = true;
                room -= kept[i].size();
                --left;
                changed = true;
            }
    }
    std::string name;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const std::string p = whole[i] ? kept[i] : trimmed(cutOnCharacter(kept[i], room / left));
        if (!p.empty())
            name += (name.empty() ? "" : separator) + p;
    }
    return name;
}

} // namespace platform
