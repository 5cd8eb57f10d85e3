#include "terminazione.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Whether `pid` catches SIGTERM (its handler is in place), from its status.
bool prendeSigterm(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string riga;
    while (std::getline(in, riga))
        if (riga.rfind("SigCgt:", 0) == 0)
            return (std::stoull(riga.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1u;
    return false;
}

} // namespace

int terminaComeLaSessione(const fs::path& eseguibile, const fs::path& cartella, rlim_t limiteFile)
{
    const fs::path copia = cartella / eseguibile.filename();
    std::error_code ec;
    fs::create_hard_link(eseguibile, copia, ec); // its folder is where it was started from
    if (ec)
        fs::copy_file(eseguibile, copia);
    std::vector<std::string> variabili{"QT_QPA_PLATFORM=offscreen"};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0)
            variabili.emplace_back(*e);
    std::vector<char*> env;
    for (std::string& v : variabili)
        env.push_back(v.data());
    env.push_back(nullptr);
    std::string percorso = copia.string();
    char* argv[] = {percorso.data(), nullptr};
    posix_spawnattr_t attributi;
    posix_spawnattr_init(&attributi);
    sigset_t predefiniti;
    sigemptyset(&predefiniti);
    sigaddset(&predefiniti, SIGXFSZ); // as a program started from a desktop has it
    posix_spawnattr_setsigdefault(&attributi, &predefiniti);
    posix_spawnattr_setflags(&attributi, POSIX_SPAWN_SETSIGDEF);
    rlimit prima{};
    ::getrlimit(RLIMIT_FSIZE, &prima);
    rlimit figlioLimite = prima;
    figlioLimite.rlim_cur = limiteFile;
    ::setrlimit(RLIMIT_FSIZE, &figlioLimite); // inherited by the program
    pid_t figlio = 0;
    const int avvio = ::posix_spawn(&figlio, percorso.c_str(), nullptr, &attributi, argv, env.data());
    ::setrlimit(RLIMIT_FSIZE, &prima);
    posix_spawnattr_destroy(&attributi);
    if (avvio != 0)
        return -1;

    using namespace std::chrono;
    const auto limite = steady_clock::now() + seconds(30);
    int stato = 0;
    bool pronto = false;
    while (steady_clock::now() < limite && !(pronto = prendeSigterm(figlio))) {
        if (::waitpid(figlio, &stato, WNOHANG) == figlio)
            return -1; // ended by itself
        std::this_thread::sleep_for(milliseconds(10));
    }
    if (pronto) {
        ::kill(figlio, SIGTERM);
        while (steady_clock::now() < limite) {
            if (::waitpid(figlio, &stato, WNOHANG) == figlio)
                return stato;
            std::this_thread::sleep_for(milliseconds(10));
        }
    }
    ::kill(figlio, SIGKILL);
    ::waitpid(figlio, &stato, 0);
    return -1;
}
