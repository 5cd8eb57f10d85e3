#pragma once
#include <functional>
#include <string>

namespace platform {

// Opens an address in the user's browser. The program installs the opener
// at start; without one (tests, tools) nothing opens. Only http and https
// addresses are handed on; the result tells whether it was.
bool openUrl(const std::string& address);
void setUrlOpener(std::function<void(const std::string&)> opener);

} // namespace platform
