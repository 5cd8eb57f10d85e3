// The main program asked to end by the system (a desktop that logs out, a
// service manager) ends as closing its main window ends it.
#include "support/tempfolder.h"
#include "support/terminazione.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

TEST(Terminazione, SigtermEndsTheProgramAsClosingItsMainWindow)
{
    TempFolder dir;
    for (const auto& e : fs::directory_iterator(ORVISEL_APP_DIR))
        if (e.path().extension() == ".db")
            fs::copy_file(e.path(), dir.path() / e.path().filename());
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
