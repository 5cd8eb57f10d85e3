// The system asks the program to end (SIGTERM) while a command runs: the
// request waits for the command to return, then the program ends with status
// 0 and its files whole; a second request ends a program whose command never
// returns at once. Each case is the program itself in a process of its own:
// its start-up, its menu, its message boxes, its handling of the signals.
#include "frame/app/frmprincipaleage.h"
#include "frame/core/globals.h"
#include "frame/forms/frmpassword.h"
#include "platform/basic/settings.h"
#include "platform/dao/database.h"
#include "programmaavviato.h"
#include "support/boxannotati.h"
#include "support/tempfolder.h"
#include "support/terminazione.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string contenuto(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Whether the database opens and reads whole, its journal (if any) undone.
std::string verifica(const fs::path& file, const std::string& password)
{
    const auto db = platform::dao::Database::open(file.string(), password);
    const auto q = db.openQuery("PRAGMA integrity_check");
    return q.value(0).toString();
}

} // namespace

// SIGTERM comes during the catalogue calibration, started from the user-level
// form opened from the menu: both calibrations run to their end, the forms
// close after them, the program ends with status 0 and the catalogue is whole.
TEST(RichiestaDiFine, DuringTheCalibrationWaitsForItsEnd)
{
    if (eseguitoDaSolo()) {
        TempFolder cartella;
        avviaIlProgramma(cartella, std::make_shared<BoxAnnotati>(cartella.file("messaggi.txt")));
        QTimer::singleShot(0, [] { frame::frmPrincipaleAGE::instance().Image1_MouseDown(1, 6); });
        QTimer::singleShot(50, [] {
            auto& f = frame::frmPassword::instance();
            QTest::keyClicks(f.txtChiave, "orvtaratura");
            // The first events the calibration lets run take the request.
            QTimer::singleShot(0, [] { ::kill(::getpid(), SIGTERM); });
            QTest::mouseClick(f.cmdAllinea, Qt::LeftButton);
        });
        std::exit(QApplication::exec());
    }
    TempFolder esterna;
    ASSERT_TRUE(finitoDaSe(rieseguiDaSolo(esterna.path())));
    const fs::path programma = cartellaDelProcesso(esterna.path());
    EXPECT_EQ(contenuto(programma / "messaggi.txt"), "CHILLER: Dati aggiornati.\nCONDIZIONATORI: Dati aggiornati.\n");
    EXPECT_EQ(verifica(programma / "Refrigeratori.db", platform::password(platform::PasswordSetting::Database)), "ok");
    EXPECT_EQ(contenuto(programma / "lingua.txt"), "0\r\n"); // the menu's closing wrote it
}

namespace {
// How a command that never returns spends its time.
struct ComandoSenzaFine {
    const char* nome;
    std::function<void()> passo;
};
void PrintTo(const ComandoSenzaFine& c, std::ostream* os) { *os << c.nome; }

const ComandoSenzaFine comandiSenzaFine[] = {
    {"LettingEventsRun", [] { platform::ui().doEvents(); }},
    // The request is never looked at: the second one finds the first
    // not come to long after it came.
    {"LettingNoEventsRun", [] {}},
};

struct SecondaRichiesta : ::testing::TestWithParam<ComandoSenzaFine> {};
} // namespace

// A command that never returns: the first request waits for it, the second
// ends the program at once (128 + the signal's number); what the command had
// begun to write in a database is undone, the file whole.
TEST_P(SecondaRichiesta, EndsARunThatNeverReturns)
{
    const ComandoSenzaFine& comando = GetParam();
    if (eseguitoDaSolo()) {
        TempFolder cartella;
        avviaIlProgramma(cartella, std::make_shared<BoxAnnotati>(cartella.file("messaggi.txt")));
        QTimer::singleShot(0, [&comando] {
            const auto db = frame::apriDatabase("Offerte.mdb");
            db.beginTrans();
            db.execute("INSERT INTO Offerte (Offerta) VALUES ('A METÀ')");
            ::kill(::getpid(), SIGTERM);
            const auto fine = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
            while (std::chrono::steady_clock::now() < fine)
                comando.passo();
            std::ofstream(frame::percorsoApp + "ancora_in_corso.txt") << "1";
            ::kill(::getpid(), SIGHUP);
            for (;;)
                comando.passo();
        });
        std::exit(QApplication::exec());
    }
    TempFolder esterna;
    const int stato = rieseguiDaSolo(esterna.path(), std::chrono::seconds(20));
    ASSERT_NE(stato, -1) << "the program did not end";
    ASSERT_TRUE(WIFEXITED(stato)) << "ended by signal " << WTERMSIG(stato);
    EXPECT_EQ(WEXITSTATUS(stato), 128 + SIGHUP);
    const fs::path programma = cartellaDelProcesso(esterna.path());
    EXPECT_TRUE(fs::exists(programma / "ancora_in_corso.txt")) << "the first request did not wait for the command";
    const std::string password = platform::password(platform::PasswordSetting::Database);
    EXPECT_EQ(verifica(programma / "Offerte.db", password), "ok");
    const auto db = platform::dao::Database::open((programma / "Offerte.db").string(), password);
    EXPECT_EQ(db.openQuery("SELECT COUNT(*) FROM Offerte").value(0).toDouble(), 0);
}

INSTANTIATE_TEST_SUITE_P(RichiestaDiFine, SecondaRichiesta, ::testing::ValuesIn(comandiSenzaFine),
                         [](const auto& info) { return std::string(info.param.nome); });
