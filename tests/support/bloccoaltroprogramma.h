#pragma once
#include <string>

#include <sys/types.h>

// Another program that holds a database locked (SQLite's exclusive lock: no
// other program reads or writes it) from a process of its own, from its
// making to its end, as a second Orvisel in the middle of a long commit.
class BloccoAltroProgramma {
public:
    // `chiave`: the file's password ("" for a plain file).
    BloccoAltroProgramma(const std::string& file, const std::string& chiave);
    // Lets go of the lock and waits for the process.
    ~BloccoAltroProgramma();
    BloccoAltroProgramma(const BloccoAltroProgramma&) = delete;
    BloccoAltroProgramma& operator=(const BloccoAltroProgramma&) = delete;

    // The process holds the lock.
    bool preso() const { return preso_; }

private:
    pid_t processo_ = -1;
    int rilascia_ = -1; // closed: the process lets go
    bool preso_ = false;
};
