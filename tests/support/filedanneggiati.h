#pragma once
#include "platform/dao/guasto.h"

#include <ostream>
#include <string>
#include <vector>

// Database files spoiled as they are found in the field, for the tests of
// the messages that tell the user which file failed and why.
enum class Danno {
    PaginaCentrale, // one page in the middle garbled
    UltimaPagina,   // the last page garbled
    Troncato,       // cut short in the middle of a page
    TroncatoAPagina, // cut short after a whole number of pages
    Vuoto,          // zero bytes
    Estraneo,       // a file of another kind under the database's name
    AltraPassword,  // a whole database under another password
    Mancante,       // no file
};

struct CasoDanno {
    Danno danno;
    const char* nome; // a test name
    int messaggio; // the message of the cause (64xx)
    platform::dao::CausaGuasto causa;
};

// Test output names the case.
inline void PrintTo(const CasoDanno& c, std::ostream* os) { *os << c.nome; }

// Every kind of damage, with the message that names its cause.
const std::vector<CasoDanno>& casiDanno();

// Spoils the database file `file` (a copy in a test's folder).
void danneggia(const std::string& file, Danno d);
