#pragma once
#include <sys/resource.h>

#include <filesystem>
#include <string>

// Starts the program `eseguibile` from a copy of it in `cartella` (its
// program folder then), headless; once it takes the end request, sends it
// SIGTERM, as a desktop that logs out does, and waits for its end. Returns
// the wait status; -1 when it did not take the request or did not end in
// time (it is then killed). `limiteFile` is the size past which it may
// write no file (ulimit -f), with the system's signal for it as it comes.
int terminaComeLaSessione(const std::filesystem::path& eseguibile, const std::filesystem::path& cartella,
                          rlim_t limiteFile = RLIM_INFINITY);
