// The main program asked to end by the system (a desktop that logs out, a
// service manager) ends as closing its main window ends it; a file-size
// limit does not end it.
#include "support/tempfolder.h"
#include "support/terminazione.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
void copiaDatabase(const fs::path& dir)
{
    for (const auto& e : fs::directory_iterator(ORVISEL_APP_DIR))
        if (e.path().extension() == ".db")
            fs::copy_file(e.path(), dir / e.path().filename());
}

// Made with 1 at the start; the closing writes the run's language.
std::string lingua(const fs::path& dir)
{
    std::ifstream in(dir / "lingua.txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

TEST(Terminazione, SigtermEndsTheProgramAsClosingItsMainWindow)
{
    TempFolder dir;
    copiaDatabase(dir.path());
    const int stato = terminaComeLaSessione(fs::path(ORVISEL_APP_DIR) / "Orvisel", dir.path());
    ASSERT_NE(stato, -1) << "the program did not take the request, or did not end";
    ASSERT_TRUE(WIFEXITED(stato)) << "ended by signal " << WTERMSIG(stato);
    EXPECT_EQ(WEXITSTATUS(stato), 0);
    EXPECT_EQ(lingua(dir.path()), "0\r\n");
}

// A service manager ending a user's session may send SIGTERM and SIGHUP at
// once, before the idle program has acted on the first: that one ends it as
// closing its main window does, whatever the second.
TEST(Terminazione, TwoRequestsAtOnceEndTheIdleProgramAsTheFirst)
{
    const std::vector<int> coppie[] = {{SIGTERM, SIGHUP}, {SIGHUP, SIGTERM}, {SIGTERM, SIGINT}};
    for (const auto& segnali : coppie) {
        SCOPED_TRACE(std::string(strsignal(segnali[0])) + ", " + strsignal(segnali[1]));
        TempFolder dir;
        copiaDatabase(dir.path());
        const int stato =
            terminaComeLaSessione(fs::path(ORVISEL_APP_DIR) / "Orvisel", dir.path(), RLIM_INFINITY, segnali);
        ASSERT_NE(stato, -1) << "the program did not take the request, or did not end";
        ASSERT_TRUE(WIFEXITED(stato)) << "ended by signal " << WTERMSIG(stato);
        EXPECT_EQ(WEXITSTATUS(stato), 0);
        EXPECT_EQ(lingua(dir.path()), "0\r\n");
    }
}

// Under a file-size limit below what it writes at start (the language file)
// the write fails and the start-up tells it: the program is not ended by the
// system's signal for the limit.
TEST(Terminazione, AFileSizeLimitIsAFailedWriteNotTheEnd)
{
    TempFolder dir;
    copiaDatabase(dir.path());
    const int stato = terminaComeLaSessione(fs::path(ORVISEL_APP_DIR) / "Orvisel", dir.path(), 2);
    ASSERT_NE(stato, -1) << "the program ended by itself, did not take the request, or did not end";
    EXPECT_TRUE(WIFEXITED(stato)) << "ended by signal " << WTERMSIG(stato);
}
