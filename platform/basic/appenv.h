#pragma once
#include <string>

namespace platform {

// The folder of the running program, without a trailing separator. Tests and
// tools may point it elsewhere.
std::string programFolder();
void setProgramFolder(const std::string& folder);

} // namespace platform
