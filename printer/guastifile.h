#pragma once
#include "platform/basic/wholefile.h"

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

// The cause of a file that could not be written, and the file, one line;
// a failure of no known kind adds the system's words.
std::string descriviScrittura(const platform::WriteFailure& f);

// What made a document (PDF, Word, workbook) or a print fail: a document not
// written (its cause and file), a printer that cannot be used, or the
// failure as descriviGuasto tells it.
std::string descriviErroreDocumento(const std::exception& e);

// The whole text of a document or print that failed: `titolo` ("The document
// was not saved.") over the failure as descriviErroreDocumento tells it; a
// document written whose folder's entry the disk did not confirm is told as
// that alone, under no title that says it was not written.
std::string testoErroreDocumento(const std::string& titolo, const std::exception& e);

} // namespace printer
