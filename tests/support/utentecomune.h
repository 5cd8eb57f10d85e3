#pragma once
#include <functional>
#include <string>

// Runs `lavoro` in a process of its own as an ordinary user (an administrator
// may write into any folder, a read-only one too) and returns the text it
// gives back; a process that fails returns how it ended instead.
std::string comeUtenteComune(const std::function<std::string()>& lavoro);
