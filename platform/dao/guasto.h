#pragma once
#include "daoerror.h"

#include <exception>
#include <functional>
#include <string>

namespace platform::dao {

// Why a database file could not be used, as the program's messages tell it.
enum class CausaGuasto {
    Mancante,            // the file is not there
    PasswordErrata,      // an encrypted file that the password does not open
    NonDatabase,         // an empty file, or a file of another kind
    Danneggiato,         // a database with damaged or missing pages
    SolaLettura,         // the file cannot be written
    SenzaPermesso,       // the user may not read the file
    CartellaSenzaPermesso, // the user may not enter a folder on the file's path
    PercorsoTroppoLungo, // the path is longer than the database library takes (longestDatabasePath)
    CartellaSolaLettura, // its folder cannot be written (no journal beside it)
    DiscoPieno,          // the disk is full
    ErroreDisco,         // the disk failed to read or write
    Bloccato,            // another program kept it locked
    StrutturaDiversa,    // it lacks a table or field that the program uses
    Cartella,            // a folder stands in place of the file
    Sostituito,          // another program put a new file in its place while it was in use
    InCambiamento,       // it kept changing while it was checked before a write (another hand kept touching it)
    Altro,               // anything else
};

// The failure `e` of the data-access layer on the database that the program
// names `percorso` ("Refrigeranti.mdb"), told apart by what the file on disk
// holds: an empty file, one whose bytes are plainly not encrypted (text,
// pictures) or one that is no plain file (a pipe, a device) is no database;
// bytes that look encrypted are a wrong password when they are whole pages
// and damage otherwise.
// `chiaveProgramma`, when given, is the key that the program wrote the file
// with: a file whose first page this key decrypts, or whose later pages it
// opens, is the program's own, so what does not hold is damage; a file of
// which it opens no page is still another password. An SQL failure of no
// known kind on a file whose pages do not pass SQLite's check is damage too.
CausaGuasto causaGuasto(const std::exception& e, const std::string& percorso,
                        const std::string& chiaveProgramma = {});

// The file on disk for `percorso`: the one found, or the name it would have
// (the ending ".db") when it is missing.
std::string fileDatabase(const std::string& percorso);

// A failure of the data-access layer on a known file, with its cause.
class GuastoFile : public DaoError {
public:
    GuastoFile(const DaoError& e, std::string file, CausaGuasto causa)
        : DaoError(e), file_(std::move(file)), causa_(causa)
    {
    }
    const std::string& file() const { return file_; }
    CausaGuasto causa() const { return causa_; }

private:
    std::string file_;
    CausaGuasto causa_;
};

// Runs `f`, which uses the database that the program names `percorso`,
// written with the program's key `chiaveProgramma`; a DaoError that it
// throws comes out as a GuastoFile naming the file that failed (the one the
// error names, else that file).
void suFile(const std::string& percorso, const std::function<void()>& f, const std::string& chiaveProgramma = {});

} // namespace platform::dao
