// A program that wrote into an encrypted file ends cleanly however it ends,
// also when another program wrote the same file after it.
#include "platform/dao/database.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

using namespace platform::dao;
namespace fs = std::filesystem;

namespace {

const char* kKey = "k3y";
const char* kFile = "ORVISEL_USCITA_FILE";
const char* kModo = "ORVISEL_USCITA_MODO";

bool aspetta(const std::string& file)
{
    const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(file)) {
        if (std::chrono::steady_clock::now() > fine)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The program keeps handles in globals, made before any file is opened:
// they are closed after everything set up later has been cleaned up.
Database globale;

// The other program, started by the test below: writes into the file, lets
// the test write it too, and ends with its connection still open, the file
// changed since it last read it.
TEST(DaoUscita, DISABLED_Scrittore)
{
    const char* file = std::getenv(kFile);
    const char* modo = std::getenv(kModo);
    ASSERT_TRUE(file && modo);
    auto db = Database::open(file, kKey);
    db.execute("INSERT INTO Righe VALUES ('figlio')");
    std::ofstream(std::string(file) + ".scritto");
    ASSERT_TRUE(aspetta(std::string(file) + ".altro"));
    if (std::string(modo) == "exit") {
        globale = std::move(db);
        std::exit(0);
    } else if (std::string(modo) == "letto") {
        EXPECT_EQ(db.openTable("Righe").recordCount(), 2);
        std::ofstream(std::string(file) + ".letto");
        ASSERT_TRUE(aspetta(std::string(file) + ".ancora"));
    }
}

// The writer ends by returning from main, its handle closed with the
// layer's own, or by exit(), its handle in a global, or returning after it
// read the other's write and was written again: status 0 each time. Each
// crashes when the files are closed only after the crypto library cleaned up.
TEST(DaoUscita, AWriterEndsCleanlyAfterAnotherProgramWroteTheFile)
{
    for (const char* modo : {"ritorno", "exit", "letto"}) {
        SCOPED_TRACE(modo);
        TempFolder dir;
        const std::string file = dir.file("Condiviso.db");
        createDatabase(file, kKey).executeScript("CREATE TABLE Righe (Chi TEXT)");
        releaseIdleConnections();

        const std::string filtro = "--gtest_filter=DaoUscita.DISABLED_Scrittore";
        const std::string envFile = std::string(kFile) + "=" + file, envModo = std::string(kModo) + "=" + modo;
        std::vector<char*> env;
        for (char** e = environ; *e; ++e)
            env.push_back(*e);
        env.push_back(const_cast<char*>(envFile.c_str()));
        env.push_back(const_cast<char*>(envModo.c_str()));
        env.push_back(nullptr);
        char arg1[] = "--gtest_also_run_disabled_tests";
        char* argv[] = {const_cast<char*>("/proc/self/exe"), arg1, const_cast<char*>(filtro.c_str()), nullptr};
        pid_t figlio = 0;
        ASSERT_EQ(::posix_spawn(&figlio, "/proc/self/exe", nullptr, nullptr, argv, env.data()), 0);

        const bool scritto = aspetta(file + ".scritto");
        if (scritto) {
            Database::open(file, kKey).execute("INSERT INTO Righe VALUES ('test')");
            releaseIdleConnections();
        }
        std::ofstream(file + ".altro");
        if (scritto && std::string(modo) == "letto" && aspetta(file + ".letto")) {
            Database::open(file, kKey).execute("INSERT INTO Righe VALUES ('ancora')");
            releaseIdleConnections();
        }
        std::ofstream(file + ".ancora");
        int stato = 0;
        ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
        ASSERT_TRUE(scritto);
        EXPECT_TRUE(WIFEXITED(stato)) << "ended by signal " << (WIFSIGNALED(stato) ? WTERMSIG(stato) : 0);
        EXPECT_EQ(WIFEXITED(stato) ? WEXITSTATUS(stato) : -1, 0);
    }
}

} // namespace
