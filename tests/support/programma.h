#pragma once
#include <filesystem>
#include <string>

// Copies the built program folder (databases, report layouts, Archivi) into
// `dir`, so that what a test writes stays in the test.
void copiaProgramma(const std::filesystem::path& dir);

// The program folder opened as start-up and the main menu open it: texts,
// catalogue with its kept coil recordset, drawings with theirs, the fluid
// table; user level "AGENTE" and the units in °C, kW, m³/h and kPa. Closed
// and put back when it ends, with the working directory that the program
// changes (the print command makes the program folder current).
class ProgrammaAperto {
public:
    explicit ProgrammaAperto(const std::string& cartella);
    ~ProgrammaAperto();
    ProgrammaAperto(const ProgrammaAperto&) = delete;
    ProgrammaAperto& operator=(const ProgrammaAperto&) = delete;

private:
    std::filesystem::path cartellaDiLavoro_ = std::filesystem::current_path();
};
