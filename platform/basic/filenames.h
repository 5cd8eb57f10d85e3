#pragma once
#include <string>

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

} // namespace platform
