#pragma once
#include <cstdint>
#include <exception>
#include <string>

// The program's own words for a data file that cannot be used: the cause
// (missing, wrong password, not a database, damaged, read-only, full disk,
// disk error) in the interface language, and the file on disk.
namespace frame {

// Messages of the causes; 6409 tells a failure of no known kind, followed
// by the data layer's description.
constexpr std::int16_t msgFileMancante = 6401;
constexpr std::int16_t msgFilePasswordErrata = 6402;
constexpr std::int16_t msgFileNonDatabase = 6403;
constexpr std::int16_t msgFileDanneggiato = 6404;
constexpr std::int16_t msgFileSolaLettura = 6405;
constexpr std::int16_t msgCartellaSolaLettura = 6406;
constexpr std::int16_t msgDiscoPieno = 6407;
constexpr std::int16_t msgErroreDisco = 6408;
constexpr std::int16_t msgErroreFile = 6409;
// A selection run stopped by a data file that cannot be used (the cause follows).
constexpr std::int16_t msgSelezioneNonEseguita = 6410;

// The cause of `e` and the file it concerns, one line: a GuastoFile names
// its own file; any other data-layer failure of a known kind is taken to
// concern `percorso` (the file as the program names it, e.g. the program
// folder's "Offerte.mdb") when it is given. Anything else is described by
// its own text.
std::string descriviGuasto(const std::exception& e, const std::string& percorso = {});

// Shows message `numero` followed by the description of `e`.
void mostraGuasto(std::int16_t numero, const std::exception& e);

} // namespace frame
