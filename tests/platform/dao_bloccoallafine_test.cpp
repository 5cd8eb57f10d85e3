// The program's files are closed at exit, after the application object has
// gone: nothing then waits for another program's lock or calls the user
// interface.
#include "platform/dao/database.h"
#include "platform/dao/filecheck.h"
#include "platform/dao/lockwait.h"
#include "platform/forms/desktopui.h"
#include "support/improntafile.h"
#include "support/tempfolder.h"
#include "support/terminazione.h"

#include <gtest/gtest.h>

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

using namespace platform::dao;
namespace fs = std::filesystem;

namespace {

const char* kKey = "k3y";
const char* const kScrittoDaSolo = "Scritto.db";
const char* const kScrittoInTransazione = "Transazione.db";
const char* const kLetto = "Letto.db";

bool aspetta(const fs::path& file)
{
    const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(file)) {
        if (std::chrono::steady_clock::now() > fine)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The program: the desktop's services, a write of its own into one file, a
// transaction into another, a third only read; then, once the test holds its
// lock, it ends as the program does (main returns, the application object
// goes, the files are closed).
void programma(const fs::path& cartella)
{
    platform::forms::installDesktopUi();
    Database::open((cartella / kScrittoDaSolo).string(), kKey).execute("INSERT INTO Righe VALUES ('programma')");
    const auto db = Database::open((cartella / kScrittoInTransazione).string(), kKey);
    db.beginTrans();
    db.execute("INSERT INTO Righe VALUES ('programma')");
    db.commitTrans();
    EXPECT_EQ(Database::open((cartella / kLetto).string(), kKey).openTable("Righe").recordCount(), 0);
    std::ofstream(cartella / "pronto");
    ASSERT_TRUE(aspetta(cartella / "bloccato"));
}

// Another program holds SQLite's lock on one of the files (a commit of
// another Orvisel at that moment) when the program ends: it ends by itself
// with status 0, without waiting for the lock, and the locked file is not
// remembered as sound while the ones it wrote and could look at are.
TEST(BloccoAllaFine, TheProgramEndsBesideAnotherProgramsLockOnEachFile)
{
    if (eseguitoDaSolo()) {
        programma(std::getenv("TMPDIR"));
        return;
    }
    for (const char* bloccato : {kScrittoDaSolo, kScrittoInTransazione, kLetto}) {
        SCOPED_TRACE(bloccato);
        TempFolder dir;
        for (const char* nome : {kScrittoDaSolo, kScrittoInTransazione, kLetto})
            createDatabase(dir.file(nome), kKey).executeScript("CREATE TABLE Righe (Chi TEXT)");
        releaseIdleConnections();
        for (const char* nome : {kScrittoDaSolo, kScrittoInTransazione, kLetto})
            fs::remove(verdictFile(dir.file(nome)));

        auto esito = std::async(std::launch::async, [&] { return rieseguiDaSolo(dir.path()); });
        ASSERT_TRUE(aspetta(dir.path() / "pronto"));
        sqlite3* altro = nullptr;
        ASSERT_EQ(sqlite3_open(dir.file(bloccato).c_str(), &altro), SQLITE_OK);
        sqlite3_key(altro, kKey, static_cast<int>(std::strlen(kKey)));
        ASSERT_EQ(sqlite3_exec(altro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        std::ofstream(dir.path() / "bloccato");
        const auto inizio = std::chrono::steady_clock::now();
        const int stato = esito.get();
        const auto durata = std::chrono::steady_clock::now() - inizio;
        sqlite3_exec(altro, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(altro);

        EXPECT_TRUE(finitoDaSe(stato));
        EXPECT_LT(durata, std::chrono::milliseconds(busyTimeoutMs)) << "waited for the lock";
        for (const char* nome : {kScrittoDaSolo, kScrittoInTransazione}) {
            const std::string file = dir.file(nome);
            EXPECT_EQ(knownSound(file, kKey, improntaDi(file)).has_value(), nome != std::string(bloccato)) << nome;
        }
    }
}

} // namespace
