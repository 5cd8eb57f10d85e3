#include "support/bloccoaltroprogramma.h"

#include "platform/basic/quoting.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

BloccoAltroProgramma::BloccoAltroProgramma(const std::string& file, const std::string& chiave)
{
    // Not handed on to the programs a test starts: the lock ends with the test's hold.
    int pronto[2], rilascia[2];
    if (::pipe2(pronto, O_CLOEXEC) != 0)
        return;
    if (::pipe2(rilascia, O_CLOEXEC) != 0) {
        ::close(pronto[0]);
        ::close(pronto[1]);
        return;
    }
    processo_ = ::fork();
    if (processo_ == 0) {
        ::close(pronto[0]);
        ::close(rilascia[1]);
        sqlite3* db = nullptr;
        const std::string pragma = "PRAGMA key = " + platform::quotedText(chiave, '\'');
        const bool preso = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                           (chiave.empty() || sqlite3_exec(db, pragma.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) &&
                           sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
        const char esito = preso ? 'p' : 'x';
        if (::write(pronto[1], &esito, 1) != 1 || !preso)
            ::_exit(1);
        char c = 0;
        [[maybe_unused]] const auto n = ::read(rilascia[0], &c, 1); // 0 once the test lets go
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ::_exit(0);
    }
    ::close(pronto[1]);
    ::close(rilascia[0]);
    rilascia_ = rilascia[1];
    char esito = 0;
    preso_ = processo_ > 0 && ::read(pronto[0], &esito, 1) == 1 && esito == 'p';
    ::close(pronto[0]);
}

BloccoAltroProgramma::~BloccoAltroProgramma()
{
    if (rilascia_ >= 0)
        ::close(rilascia_);
    if (processo_ > 0) {
        int stato = 0;
        ::waitpid(processo_, &stato, 0);
    }
}
