// The main program asked to end by the system (a desktop that logs out, a
// service manager) ends as closing its main window ends it; a file-size
// limit does not end it.
#include "support/tempfolder.h"
#include "support/terminazione.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
void copiaDatabase(const fs::path& dir)
{
    for (const auto& e : fs::directory_iterator(ORVISEL_APP_DIR))
        if (e.path().extension() == ".db")
            fs::copy_file(e.path(), dir / e.path().filename());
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
    // Made with 1 at the start; the closing writes the run's language.
    std::ifstream in(dir.path() / "lingua.txt", std::ios::binary);
    std::stringstream lingua;
    lingua << in.rdbuf();
    EXPECT_EQ(lingua.str(), "0\r\n");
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
