#pragma once
#include "platform/basic/wholefile.h"

#include <cstdint>
#include <string>

// The program's own words for a file that could not be written (a document,
// a picture): the cause in the interface language and the file.
namespace frame {

// A folder of a document that is not there (the file follows).
constexpr std::int16_t msgCartellaMancante = 2404;
// A link to a file that is not there; a file that may be written in a folder
// that may not; a name longer than its folder takes (the file follows).
constexpr std::int16_t msgCollegamentoSenzaFile = 6424;
constexpr std::int16_t msgCartellaChiusa = 6425;
constexpr std::int16_t msgNomeTroppoLungo = 6426;
// A folder where the file should be; a link that leads round in a loop (the
// folder or the link follows).
constexpr std::int16_t msgCartellaAlPostoDelDocumento = 6427;
constexpr std::int16_t msgCollegamentoCircolare = 6428;
// A file written whose folder's entry the disk did not confirm: a message of
// its own, not a cause (the file follows).
constexpr std::int16_t msgCartellaNonConfermata = 6429;

// The cause of `f` and its file, one line in the interface language; a
// failure of no known kind adds the system's words after the file.
std::string descriviScrittura(const platform::WriteFailure& f);

// Tells the write `f` that failed: message `numero` (the document, the
// picture was not saved) followed by its cause and file; a file that was
// written, though the disk did not confirm its folder's entry, is told as
// that alone.
void mostraScritturaFallita(std::int16_t numero, const platform::WriteFailure& f);

} // namespace frame
