/*
 * Runs a program, or the current test once more, as a child process and reports how it ended. Both
 * starters build an environment with ambiente, spawn the child and leave the waiting to attendi,
 * which kills a child that outlives its deadline and gives -1. The end request is sent only after
 * /proc shows that the child catches SIGTERM. The wait status goes back raw, for finitoDaSe to
 * turn into a test result.
 */
#include "terminazione.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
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
    // SigCgt is a hexadecimal mask in which signal n has bit n - 1: SIGTERM is 15, so a mask of
    // 4000 shifted right by 14 gives 1. For a process already gone the file does not open and the
    // answer is false.
    while (std::getline(in, riga))
        if (riga.rfind("SigCgt:", 0) == 0)
            return (std::stoull(riga.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1u;
    return false;
}

// The environment of a program started by a test, headless, with `aggiunte`.
std::vector<std::string> ambiente(const std::vector<std::string>& aggiunte)
{
    std::vector<std::string> variabili{"QT_QPA_PLATFORM=offscreen"};
    for (const std::string& a : aggiunte)
        variabili.push_back(a);
    for (char** e = environ; *e; ++e) {
        const std::string v(*e);
        // The name keeps its "=", so that "TMPDIR=" cannot match an addition that merely starts
        // with the same letters. An inherited variable that is also added is dropped, leaving the
        // child one value for it.
        const auto nome = v.substr(0, v.find('=') + 1);
        bool sostituita = nome == "QT_QPA_PLATFORM=";
        for (const std::string& a : aggiunte)
            sostituita = sostituita || a.rfind(nome, 0) == 0;
        if (!sostituita)
            variabili.push_back(v);
    }
    return variabili;
}

constexpr const char* variabileDaSolo = "ORVISEL_TEST_DA_SOLO";

// The wait status of `figlio` once it ends by `fine`; past it, -1, the
// process killed.
int attendi(pid_t figlio, std::chrono::steady_clock::time_point fine)
{
    int stato = 0;
    // WNOHANG lets the deadline be checked between polls. With a deadline already past, the loop
    // is skipped and the child is killed at once, then reaped so that no zombie stays.
    while (std::chrono::steady_clock::now() < fine) {
        if (::waitpid(figlio, &stato, WNOHANG) == figlio)
            return stato;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(figlio, SIGKILL);
    ::waitpid(figlio, &stato, 0);
    return -1;
}

} // namespace

int terminaComeLaSessione(const fs::path& eseguibile, const fs::path& cartella, rlim_t limiteFile,
                          const std::vector<int>& segnali)
{
    const fs::path copia = cartella / eseguibile.filename();
    std::error_code ec;
    // A hard link fails across file systems, and then the file is copied.
    fs::create_hard_link(eseguibile, copia, ec); // its folder is where it was started from
    if (ec)
        fs::copy_file(eseguibile, copia);
    std::vector<std::string> variabili = ambiente({});
    std::vector<char*> env;
    for (std::string& v : variabili)
        env.push_back(v.data());
    // The array holds pointers into the strings of `variabili`, which must stay unchanged until
    // the spawn.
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
    // Only the soft limit changes: with the hard one left as it was, this process may raise its
    // own back after the spawn.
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
    // A SIGTERM sent before the handler is in place would end the program by the default action,
    // without its own closing steps.
    while (steady_clock::now() < limite && !(pronto = prendeSigterm(figlio))) {
        if (::waitpid(figlio, &stato, WNOHANG) == figlio)
            return -1; // ended by itself
        std::this_thread::sleep_for(milliseconds(10));
    }
    if (pronto)
        for (const int segnale : segnali)
            ::kill(figlio, segnale);
    // The 30 seconds cover both start and end: a program ready after 10 has 20 left to finish. One
    // never ready gets a deadline of now, hence the kill and -1.
    return attendi(figlio, pronto ? limite : steady_clock::now());
}

bool eseguitoDaSolo() { return std::getenv(variabileDaSolo) != nullptr; }

int rieseguiDaSolo(const fs::path& cartella, std::chrono::milliseconds limite)
{
    // Null outside a running test, so this must be called from a test's body.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string programma = fs::read_symlink("/proc/self/exe").string();
    std::string filtro = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    char* argv[] = {programma.data(), filtro.data(), nullptr};
    // TMPDIR is where temp_directory_path looks first, so each TempFolder of the child lands in
    // `cartella`.
    std::vector<std::string> variabili = ambiente({std::string(variabileDaSolo) + "=1", "TMPDIR=" + cartella.string()});
    std::vector<char*> env;
    for (std::string& v : variabili)
        env.push_back(v.data());
    env.push_back(nullptr);
    // Its report of the test it runs is not this test's.
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t figlio = 0;
    const int avvio = ::posix_spawn(&figlio, programma.c_str(), &azioni, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&azioni);
    if (avvio != 0)
        return -1;
    return attendi(figlio, std::chrono::steady_clock::now() + limite);
}

::testing::AssertionResult finitoDaSe(int stato)
{
    // Checked first, as -1 is no wait status and the macros below would misread it.
    if (stato == -1)
        return ::testing::AssertionFailure() << "the program did not end";
    if (!WIFEXITED(stato))
        return ::testing::AssertionFailure() << "ended by signal " << WTERMSIG(stato);
    if (WEXITSTATUS(stato) != 0)
        return ::testing::AssertionFailure() << "ended with status " << WEXITSTATUS(stato);
    return ::testing::AssertionSuccess();
}

fs::path cartellaDelProcesso(const fs::path& cartella)
{
    // Stays empty when no folder matches; with several, the last one listed wins.
    fs::path trovata;
    for (const auto& e : fs::directory_iterator(cartella))
        if (e.is_directory() && e.path().filename().string().rfind("orvisel-test-", 0) == 0)
            trovata = e.path();
    return trovata;
}
