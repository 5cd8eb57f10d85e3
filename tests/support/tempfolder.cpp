/*
 * Gives a test a randomly named folder, fills it with files written byte for byte, and removes it
 * with the object.
 */
#include "tempfolder.h"

#include "platform/dao/database.h"

#include <fstream>
#include <random>

TempFolder::TempFolder()
{
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("orvisel-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder()
{
    platform::dao::releaseIdleConnections();
    // With an error code, a failed removal cannot throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::write(const std::string& name, const std::string& text) const
{
    const auto p = path_ / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
}
