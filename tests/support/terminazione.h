#pragma once
#include <sys/resource.h>

#include <csignal>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

// Starts the program `eseguibile` from a copy of it in `cartella` (its
// program folder then), headless; once it takes the end request, sends it
// `segnali` one right after the other (SIGTERM, as a desktop that logs out
// does), and waits for its end. Returns the wait status; -1 when it did not
// take the request or did not end in time (it is then killed). `limiteFile`
// is the size past which it may write no file (ulimit -f), with the
// system's signal for it as it comes.
int terminaComeLaSessione(const std::filesystem::path& eseguibile, const std::filesystem::path& cartella,
                          rlim_t limiteFile = RLIM_INFINITY, const std::vector<int>& segnali = {SIGTERM});

// Runs the test now running again, alone, in a process of its own, which
// plays the program: the test, seeing itself so run (eseguitoDaSolo), sets
// up the program's own services, does what the user and the system would,
// and ends as the program does. The process makes its temporary folders in
// `cartella` (found there with cartelleDelProcesso once it has ended).
// Returns its wait status; -1 when it did not end within `limite` (it is
// then killed).
int rieseguiDaSolo(const std::filesystem::path& cartella,
                   std::chrono::milliseconds limite = std::chrono::seconds(60));
bool eseguitoDaSolo();
// That a process so run ended by itself with status 0, else how it ended.
::testing::AssertionResult finitoDaSe(int stato);
// The one temporary folder that such a process made in `cartella`.
std::filesystem::path cartellaDelProcesso(const std::filesystem::path& cartella);
