#include "appenv.h"

#include <filesystem>

namespace platform {

namespace {
std::string& slot()
{
    static std::string folder = [] {
        std::error_code ec;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        return ec ? std::filesystem::current_path().string() : exe.parent_path().string();
    }();
    return folder;
}
} // namespace

std::string programFolder() { return slot(); }

void setProgramFolder(const std::string& folder)
{
    std::string f = folder;
    while (f.size() > 1 && (f.back() == '/' || f.back() == '\\'))
        f.pop_back();
    slot() = f;
}

} // namespace platform
