#pragma once
#include <exception>
#include <string>

// Lastrivo's own words for a database that cannot be read: the cause and the
// file on disk, so that the user knows which file to restore and why.
namespace printer {

// The cause of `e` and the file it concerns, one line: a failure of the
// data-access layer names the file that failed (else `percorso`, the
// database as the layout or the list names it); any other failure is told
// by its own text.
std::string descriviGuasto(const std::exception& e, const std::string& percorso = {});

} // namespace printer
