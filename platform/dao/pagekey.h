#pragma once
#include <string>

namespace platform::dao {

// Whether `key` opens a page after the first of the encrypted database
// `file`: its seal (the library's message code over the page) holds under
// the key derived from the file's salt. A file whose first page does not read
// is then the key's own, and damaged; a file under another password seals no
// page under this key.
bool keyOpensALaterPage(const std::string& file, const std::string& key);

} // namespace platform::dao
